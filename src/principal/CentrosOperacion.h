#pragma once
// The operation centres (production sites): entry 0 is the installation's own centre, entries
// 1..NumeroCentros the centres that can be chosen. The reader of centrosdeoperacion.txt fills it.
#include <QString>
#include <array>
#include <cstdint>

#include "archivos/DirectorioDatos.h"


struct CentroOperacion {
    QString Codigo;                 // compared exactly (case and blanks count)
    QString Nombre;
    std::array<float, 8> Valores{};  // 1..7: delivery lead times in days by product kind
};

extern std::array<CentroOperacion, MaxCentros + 1> CentrosOperacion;
extern int16_t NumeroCentros;
