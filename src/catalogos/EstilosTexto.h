#pragma once
// Text styles of the print settings and the conversions between centimetres, in which every print
// layout is computed, and twips, the unit of the print surface.
#include <QString>
#include <array>
#include <cstdint>

class SuperficieImpresion;

// One text style of the print settings.
struct EstiloTexto {
    QString Fuente;       // font name
    float Tamano = 0;     // points; 0 means not set (10 is used and written back when applied)
    int32_t Color = 0;    // RGB, red in the low byte
    int16_t Negrita = 0;  // -1 true, 0 false
    int16_t Cursiva = 0;
    int16_t Subrayado = 0;
    int16_t Tachado = 0;
    float MargenLateral = 0;        // cm
    float MargenInferiorTexto = 0;  // cm, -50 to 50
    int16_t Alineacion = 0;         // 0 left, 1 right, 2 centred, 3 none (the text is left out)
    QString CapaDXF;                // DXF layer of the style's texts
    QString EstiloDXF;              // DXF text style name
    bool operator==(const EstiloTexto&) const = default;
};

// The 51 text styles (0..50) of the print settings.
extern std::array<EstiloTexto, 51> EstilosTexto;

// Puts a text style onto the print surface, in this order: placement code 0, text angle (the angle
// in tenths of a degree, to the nearest whole number, halves to even), text colour, bold, italic,
// font name, font size (a size of 0 becomes 10, also in the caller's style), strikethrough,
// underline. The pen is not touched.
void AplicarEstiloDeTexto(SuperficieImpresion& superficie, EstiloTexto& estilo, float angulo);

// Centimetres to twips: cm / 2.54 * 1440 in double precision, to the nearest whole number with
// halves to the even one. A value beyond the 32-bit range gives the range's end (NaN gives 0).
int32_t CmATwips(float cm);

// Twips to centimetres: twips / 1440 * 2.54, as a 32-bit float.
float TwipsACm(float twips);
