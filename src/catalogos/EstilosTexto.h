#pragma once
// The user's text styles for printing (entries 0..50 of EstilosTexto).
#include <QString>
#include <array>
#include <cstdint>

struct EstiloTexto {
    QString Fuente;                 // font name
    float Tamano = 0;               // points; 0 means not set (10 when applied)
    int32_t Color = 0;              // RGB
    int16_t Negrita = 0;
    int16_t Cursiva = 0;
    int16_t Subrayado = 0;
    int16_t Tachado = 0;
    float MargenLateral = 0;        // cm
    float MargenInferiorTexto = 0;  // cm
    int16_t Alineacion = 0;         // 0 left, 1 right, 2 centred, 3 not printed
    QString TextoLibre1;
    QString TextoLibre2;
    bool operator==(const EstiloTexto&) const = default;
};

extern std::array<EstiloTexto, 51> EstilosTexto;
