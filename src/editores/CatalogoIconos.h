#pragma once
// The icon catalogues of the figure windows (the common figures of FP\f.dat and the ABCD schemes):
// one entry a line, field 1 the icon name, read in grid order; an entry is shown when its icon
// file exists, up to the window's capacity.
//
// Lines that are not shown (a missing icon, beyond the capacity) are kept as read and written back
// after the shown ones, so that no catalogue line is ever lost. The file is rewritten only when
// the user rearranged the icons, and then through the safe replacement.
#include <QString>
#include <QStringList>
#include <vector>

struct EntradaIcono {
    QString Linea;  // the catalogue line exactly as read
    QString Icono;  // path of the icon picture
    QString Vista;  // path of the preview picture (the icon when it has none)
};

struct CatalogoIconos {
    QString Archivo;                     // full path of the catalogue file
    std::vector<EntradaIcono> Entradas;  // shown entries, in grid order
    QStringList Ocultas;                 // lines not shown, in file order
    int LineasDanadas = 0;               // lines with control characters: kept, never shown
    bool Reordenado = false;
};

constexpr int CapacidadFiguras = 200;
constexpr int CapacidadABCD = 300;

// Reads the catalogue file; icons are carpeta\<field 1><extension>, previews carpeta\X<field
// 1><extension>. False (and an empty catalogue) when the file cannot be read. A damaged file (lines
// with control characters) shows what can be read and says so once, naming the file; its damaged
// lines are kept among the lines not shown and build no path.
bool LeerCatalogoIconos(const QString& archivo, const QString& carpeta, const QString& extension, int capacidad,
                        CatalogoIconos& catalogo);
// Swaps two shown entries (1-based, as the grid counts them); marks the catalogue rearranged.
void IntercambieEntradas(CatalogoIconos& catalogo, int a, int b);
// The lines in the order a rewrite stores them: the shown entries, then the lines not shown.
QStringList LineasParaGuardar(const CatalogoIconos& catalogo);
// Rewrites the file when the catalogue was rearranged, safely: a failed write keeps the former
// file. True when nothing had to be written or the write succeeded.
bool GuardarCatalogoIconos(CatalogoIconos& catalogo);
// An entry whose preview picture's own file name holds "EDITOR" (any letter case) opens the
// polyline editor instead of being a figure; the folders of the path do not count.
bool EsEntradaEditor(const QString& vista);
