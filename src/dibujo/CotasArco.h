#pragma once
// The dimension text of one segment or arc of a printed figure, written along its chord.
#include <QString>
#include <cstdint>

class SuperficieImpresion;

// Text: a value of 0 or more as "0.0##" (trimmed); with `arco` set it becomes "Sec.=" chord
// "  Flecha=" rise (both "0.0##") when chord and rise are above 0, else "R=" and the value's text; a
// negative value gives no text of its own. A non-zero angle (degrees) appends "(" angle "##º" ")",
// then the extra text is appended.
QString TextoCotaArco(float valor, int16_t arco, const QString& extra, float angulo, float cuerda, float flecha);

// Prints that text along the chord from (x1, y1) to (x2, y2) (page twips, y downwards): turned to the
// chord's direction, centred on its midpoint and set off from it, on the side that is up for the
// turned text, by the text height plus the bottom margin of text style 6. The text angle is back at 0
// afterwards; font and colour are the caller's.
//
// Given the arc's middle point (page twips), a chord-and-rise text is set as two lines, "Sec.=" over
// "Flecha=", each centred on the chord, on the side the arc bulges to and clear of the arc by that
// margin: the one-line text is much wider than most chords and would lie across the bar and the
// labels of the segments beside it.
void EscribirCotasArco(SuperficieImpresion& superficie, float valor, float x1, float y1, float x2, float y2,
                       int16_t arco, const QString& extra, float angulo, float cuerda, float flecha,
                       const double* verticeX = nullptr, const double* verticeY = nullptr);
