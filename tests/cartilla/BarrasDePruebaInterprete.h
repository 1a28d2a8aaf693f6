#pragma once
// A small bar catalogue for the interpreter's tests, built in memory, and a fixture that installs it
// with the general edition, metric units, default drawing preferences and hook minimums off.
#include <QString>
#include <initializer_list>
#include <ostream>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/Barras.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"

// Indexes of the types in Barras.
enum IndiceDePrueba : int16_t {
    Barra3_8 = 1,   // "3/8" (also "#3"): L 0.3, U 0.2, G 0.15, gain 0.02, 0.56 kg/m, maximum 12, stock 6 and 12
    Barra1_2 = 2,   // "1/2": 12.7 mm, L 0.4, U 0.3, G 0.2, gain 0.03, 0.994 kg/m, no maximum
    BarraE10 = 3,   // "E10": 9.53 mm, G 0.1, gain 0.01, 1 kg/m, maximum 12
    Barra1_4 = 4,   // "1/4": sold by weight in bundles of 2000
    BarraStd = 5,   // "STD": sold only in its standard lengths 6 and 12
    BarraCero = 6,  // "CERO": no weight per unit length
    Barra8mm = 7,   // "8MM": 8 mm, G 0.1
    Barra10mm = 8,  // "10MM": 10 mm, G 0.1
};

inline void PonerBarra(int16_t i, std::initializer_list<const char*> nombres, float diametro, float w0, float w1,
                       float l, float u, float g, float ganancia, float maxima) {
    TipoBarra b;
    int k = 1;
    for (const char* n : nombres) {
        b.Nomenclatura[k++] = QString::fromUtf8(n);
    }
    b.Diametro = diametro;
    b.W = {w0, w1};
    b.L = l;
    b.U = u;
    b.G = g;
    b.Gananciadoblez = ganancia;
    b.LongitudMaximaFabricacion = maxima;
    Barras[i] = b;
}

inline void InstalarBarrasDePrueba() {
    for (auto& b : Barras) {
        b = TipoBarra{};
    }
    for (auto& b : BarrasBase) {
        b = TipoBarra{};
    }
    PonerBarra(Barra3_8, {"3/8", "#3"}, 9.53f, 0.56f, 0.6f, 0.3f, 0.2f, 0.15f, 0.02f, 12);
    Barras[Barra3_8].NumeroLongitudes = 2;
    Barras[Barra3_8].LongitudEstandar[1] = 6;
    Barras[Barra3_8].LongitudEstandar[2] = 12;
    PonerBarra(Barra1_2, {"1/2"}, 12.7f, 0.994f, 0.994f, 0.4f, 0.3f, 0.2f, 0.03f, 0);
    PonerBarra(BarraE10, {"E10"}, 9.53f, 1, 1, 0.2f, 0.2f, 0.1f, 0.01f, 12);
    PonerBarra(Barra1_4, {"1/4"}, 6.35f, 0.249f, 0.249f, 0.1f, 0.1f, 0.1f, 0.01f, 12);
    Barras[Barra1_4].SoloPeso = -1;
    Barras[Barra1_4].PesoPaquete = 2000;
    PonerBarra(BarraStd, {"STD"}, 16, 1.552f, 1.552f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
    Barras[BarraStd].SoloEstandar = -1;
    Barras[BarraStd].NumeroLongitudes = 2;
    Barras[BarraStd].LongitudEstandar[1] = 6;
    Barras[BarraStd].LongitudEstandar[2] = 12;
    PonerBarra(BarraCero, {"CERO"}, 20, 0, 0, 0.3f, 0.3f, 0.3f, 0.02f, 12);
    PonerBarra(Barra8mm, {"8MM"}, 8, 0.395f, 0.395f, 0.1f, 0.1f, 0.1f, 0.01f, 12);
    PonerBarra(Barra10mm, {"10MM"}, 10, 0.617f, 0.617f, 0.1f, 0.1f, 0.1f, 0.01f, 12);
    NumeroBarras = 8;
    // The shared catalogue knows only the 9.53 mm diameter, with its hook minimums.
    BarrasBase[1] = Barras[Barra3_8];
    BarrasBase[1].Gmin90 = {0.1f, 0.15f};
    BarrasBase[1].Gmin180 = {0.2f, 0.25f};
    BarrasBase[1].GminFleje = {0.05f, 0.08f};
    NumeroBarrasBase = 1;
    BaseDePesos = 0;
    RevisarGanchosMinimos = 0;
    ConjuntoReglasEstribadora = 5;
    PesoEnLibras = false;
    LongitudEnPies = false;
    PreferenciasDibujo = TipoPreferenciasDibujo{};
}

class PruebaInterprete : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        EdicionActiva = Edicion{};  // the general edition unless a test says otherwise
        InstalarBarrasDePrueba();
    }
    void TearDown() override {
        PesoEnLibras = false;
        LongitudEnPies = false;
        PruebaKestra::TearDown();
    }
    // Analyses into record 0, stopping at the first failure, weights basis column, no conversion.
    static QString Analizar(const QString& linea, int16_t continuar = 0) {
        QString textoSalida = QStringLiteral("sin tocar");
        int16_t columna = -1;
        return AnalizarLinea(linea, 0, continuar, textoSalida, columna, 0);
    }
    static const LineaAnalizada& R0() { return LineasAnalizadas[0]; }
};
