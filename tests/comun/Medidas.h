#pragma once
// Lengths of the print surface (twips, 1440 to the inch) in centimetres, as the tests state where
// things stand on paper.

inline double CmDeTwips(double twips) {
    return twips / 1440.0 * 2.54;
}
