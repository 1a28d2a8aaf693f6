#pragma once
// The texts that the figure drawers write into a cell of a printed list (dimensions, hook legs, arc
// chords and rises, legend letters), kept readable: none of them covers another one, the figure's
// lines or the cell's frame. While a TextosDeCelda is alive the surface holds the texts; when it ends
// (Colocar, or its end of life) each text goes where the drawer put it when that place is free, else
// at a smaller size on the same place, else at the nearest free place of the cell, in its own size
// first and then smaller (a text along a slanting piece that finds no room at its angle is set
// upright). A text whose middle lies outside the cell (a note at the foot of the page) is printed
// where it was put, and so is a text for which the whole cell has no free place. Texts printed after
// FijarLosSiguientes (the caption written over the figure) stand where they are put, and the figure's
// texts keep clear of them.
#include <QRectF>
#include <vector>

#include "plataforma/SuperficieImpresion.h"

class TextosDeCelda {
public:
    // The cell in centimetres. When the surface already holds texts (a cell inside a cell), this one
    // leaves them to the outer one and does nothing.
    TextosDeCelda(SuperficieImpresion& superficie, float x1, float x2, float y1, float y2);
    ~TextosDeCelda();
    TextosDeCelda(const TextosDeCelda&) = delete;
    TextosDeCelda& operator=(const TextosDeCelda&) = delete;

    // A part of the cell that the caller will cover afterwards (twips): no text is left there.
    void Reservar(const QRectF& zona) { reservadas_.push_back(zona); }
    // The texts printed from now on are not moved: they are printed where they are put, and the texts
    // held so far are placed clear of them.
    void FijarLosSiguientes();
    // Places and prints the held texts; later calls do nothing.
    void Colocar();

private:
    SuperficieImpresion& s_;
    bool activa_ = false;
    int pagina_ = 0;
    int primerComando_ = 0;
    QRectF celda_;
    std::vector<QRectF> reservadas_;
    // The texts held before FijarLosSiguientes, when it was called.
    std::vector<SuperficieImpresion::TextoRetenido> movibles_;
    bool fijando_ = false;
};
