#pragma once
// Test support of the DXF drawing: writing into a temporary file and reading its lines back, and
// reading a drawing with the ezdxf package of the system's Python.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

class SalidaDXF;

// The lines (without CR LF) that the writing gives, written through a drawing in `carpeta`.
QStringList LineasEscritas(const QString& carpeta, const std::function<void(SalidaDXF&)>& escribir);
// The file's lines; checks that every line ends with CR LF.
QStringList LineasDeArchivoDXF(const QString& ruta);
// The drawing's entities as ezdxf reads them: one object per entity with "tipo", "capa" and the
// fields of its kind (texts: texto, x, y, x2, y2, altura, rotacion, estilo, halign; lines: x1, y1,
// x2, y2; polylines: cerrada, ancho, vertices [[x, y, bulge], ...]). Empty when ezdxf refuses it,
// with the reason in `error`.
QJsonArray EntidadesSegunEzdxf(const QString& ruta, QString* error = nullptr);
// ezdxf's audit of the drawing: "arreglos" and "errores" (the messages of what it had to repair
// and of what it could not), "estilos" (the text styles the drawing holds once read) and
// "textosVacios" (TEXT entities with nothing to show). Empty when ezdxf refuses the file, with the
// reason in `error`.
QJsonObject AuditoriaEzdxf(const QString& ruta, QString* error = nullptr);

#include <ostream>

#include "comun/ImprimirTexto.h"
// One entity of a DXF file as written: its kind and its group pairs in order.
struct EntidadDXF {
    QString tipo;
    QList<QPair<QString, QString>> pares;
    // The first value of a group code ("  8", " 10"...), "" when absent.
    QString Valor(const char* codigo) const;
    double Numero(const char* codigo) const;
    bool Tiene(const char* codigo) const;
};
// The entities between the ENTITIES section's head and its end (the whole list when the lines hold
// no section head); VERTEX and SEQEND are entities of their own.
QList<EntidadDXF> EntidadesDXF(const QStringList& lineas);
QList<EntidadDXF> EntidadesDeTipo(const QList<EntidadDXF>& todas, const QString& tipo, const QString& capa = {});
