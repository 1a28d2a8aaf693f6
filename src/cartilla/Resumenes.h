#pragma once
// Weight summaries of a list slot by type and by production line: bar lengths and weights per bar
// type, standard stock per standard length, coils and packages, stirrup-machine work, bent bars,
// bars cut to length, joists per item, mesh areas and weights by sheet class, connectors, dowel
// baskets and pile cages. Tables are indexed first by list slot.
#include <array>
#include <cstdint>
#include <vector>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"

constexpr int MaxItemsResumenJoist = 30;

template <typename T, size_t N>
using PorLista = std::array<std::array<T, N>, MaxListas + 1>;

using TablaResumenBarras = PorLista<float, MaxBarras + 1>;
using TablaResumenMallas = PorLista<float, MaxMallas + 1>;
// Standard stock by bar type and standard length: entry 0 holds every standard line of the type,
// entries 1..13 the lines of each standard length.
using TablaResumenEstandar =
    std::array<std::array<std::array<float, MaxLongitudesBarra + 1>, MaxBarras + 1>, MaxListas + 1>;

extern TablaResumenBarras ResumenLongitud;
extern TablaResumenBarras ResumenPeso;  // index 0 = total (from elements)
extern TablaResumenBarras ResumenComercialesLongitud;
extern TablaResumenBarras ResumenComercialesPeso;
extern TablaResumenEstandar ResumenEstandarLongitud;
extern TablaResumenEstandar ResumenEstandarPeso;
extern TablaResumenBarras ResumenPaquetesLongitud;
extern TablaResumenBarras ResumenPaquetesPeso;
extern TablaResumenBarras ResumenFiguradasLongitud;
extern TablaResumenBarras ResumenFiguradasPeso;
extern TablaResumenBarras ResumenPorPesoLongitud;
extern TablaResumenBarras ResumenPorPesoPeso;
extern PorLista<float, MaxItemsResumenJoist + 1> ResumenJoist;  // index 0 = total (from elements)
extern TablaResumenMallas ResumenMallasEstandarArea;
extern TablaResumenMallas ResumenMallasEspecialesArea;
extern TablaResumenMallas ResumenMallasSuperEspecialesArea;
extern TablaResumenMallas ResumenMallasEstandarPeso;  // index 0 = total (from elements)
extern TablaResumenMallas ResumenMallasEspecialesPeso;
extern TablaResumenMallas ResumenMallasSuperEspecialesPeso;
extern std::array<int32_t, MaxListas + 1> ResumenConectores;
extern std::array<double, MaxListas + 1> ResumenPasajuntas;
extern std::array<double, MaxListas + 1> ResumenPilotes;

// Per-element tables of the last AcumularResumen, by element 0..count of the slot.
extern std::vector<std::array<float, MaxBarras + 1>> AcumuladoBarras;
extern std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasEstandar;
extern std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasEspeciales;
extern std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasSuperEspeciales;
extern std::vector<std::array<float, MaxItemsResumenJoist + 1>> AcumuladoJoist;
extern std::vector<float> AcumuladoConectores;
extern std::vector<float> AcumuladoPasajuntas;
extern std::vector<float> AcumuladoPilotes;

// bodega: -1 every line, 0 or 1 the lines of that warehouse (summaries from elements only).
// desdeFilas: build from the rows of the current listing (Filas) instead of the slot's elements.
void CalcularResumen(int16_t lista, bool desdeFilas, int16_t bodega);
void CalcularResumenComerciales(int16_t lista, bool desdeFilas, int16_t bodega);
void CalcularResumenEstandar(int16_t lista, bool desdeFilas, int16_t bodega);
void CalcularResumenFiguradas(int16_t lista, bool desdeFilas, int16_t bodega, bool excluirPorPeso);
void CalcularResumenPorPeso(int16_t lista, bool desdeFilas, int16_t bodega);
void AcumularResumen(int16_t lista, bool saltarEstandar, bool longitudes, bool excluirComerciales, bool soloComerciales,
                     bool excluirFiguradas, int16_t bodega, bool excluirFiguradasPropias, bool excluirPorPeso);
