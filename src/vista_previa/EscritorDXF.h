#pragma once
// The DXF writer: polylines with their vertices and bulges, texts and lines put into an open DXF
// drawing of an ENTITIES section (layers are named, not defined) preceded by the table of the text
// styles its texts name, and the dialog that chooses the file. Every item is a group-code line and a value line;
// numbers are written in their printed form (a blank or "-", the digits, a blank), so that the same drawing always
// gives the same bytes.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "plataforma/ArchivoTexto.h"

// An open DXF drawing. It is written beside its target and replaces it only when Cerrar succeeds,
// so a failed export leaves the previous file; an unclosed drawing is discarded when it goes away.
class SalidaDXF {
public:
    // Opens the drawing anew, or with agregar set keeps what the file already holds and goes on
    // after it. False when it cannot be opened; Error() then says why.
    bool Abrir(const QString& ruta, bool agregar);
    void Linea(const QString& texto);
    // Marks the place of the table of text styles: when the drawing is completed, a TABLES section
    // defining every style named by the texts written after the mark goes there (nothing when no
    // text was written). Without a mark no table is written.
    void LugarDeEstilos();
    // A text style named by a text of the drawing.
    void UsarEstilo(const QString& nombre);
    void Numero(float valor);   // single precision: 7 significant digits
    void Numero(double valor);  // double precision: 15 significant digits
    // Completes the file; false when anything failed (the previous file is kept).
    bool Cerrar();
    void Descartar();
    bool Abierta() const { return abierta_; }
    QString Error() const { return error_.isEmpty() ? escritor_.Error() : error_; }

private:
    EscritorTexto escritor_;
    QString error_;
    bool conEstilos_ = false;
    QString despuesDeEstilos_;  // the lines after the mark, kept until the styles are known
    QStringList estilos_;       // in the order of first use
    bool abierta_ = false;
};

// The printed form of a number line: " 12.5 ", " .25 ", "-3 ", " 0 ".
QString NumeroDXF(float valor);
QString NumeroDXF(double valor);

// The polyline to write: vertices 1..n; AnguloVertice is the arc angle in degrees of the segment
// that leaves the vertex, 0 for a straight one.
constexpr int MaxVerticesDXF = 1001;
extern std::array<float, MaxVerticesDXF + 1> XVertice;
extern std::array<float, MaxVerticesDXF + 1> YVertice;
extern std::array<float, MaxVerticesDXF + 1> AnguloVertice;

// Path of the DXF file, kept between exports; set when the last dialog gave no file.
extern QString ArchivoDXF;
extern bool DXFCancelado;
// The text style every DXF drawing defines, written for texts whose settings name none.
extern const QString EstiloEstandarDXF;

// A POLYLINE with the vertices 1..vertices of the vertex buffer and its SEQEND. Only the sign of
// sentido is used: it turns every arc. A vertex count outside 0..1001 writes no vertex.
void PolilineaDXF(SalidaDXF& archivo, const QString& capa, float sentido, int16_t cerrada, int16_t vertices,
                  float ancho, float espesor, float elevacion, double extrusionX, double extrusionY, double extrusionZ);
// A TEXT; the diameter sign becomes "%%c". justificacion "L", "C", "R", "M" or anything else (no
// horizontal justification); the second alignment point is written unless it is "L". A text that
// is empty or only blanks is not written; an empty style name is written as EstiloEstandarDXF.
void TextoDXF(SalidaDXF& archivo, float x2, float y2, float x, float y, const QString& texto, const QString& estilo,
              const QString& capa, float altura, const QString& justificacion, float rotacion, float z,
              int16_t subrayado);
void LineaDXF(SalidaDXF& archivo, float x1, float y1, float x2, float y2, const QString& capa);

// The save dialog of the DXF file: sets ArchivoDXF, DXFCancelado and HuboError.
void NombreArchivoDXF();
