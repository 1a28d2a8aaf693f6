/*
 * Holds the summary tables of each list slot, indexed by slot and type, and fills them in one of
 * two ways. From elements, AcumularResumen recalculates each element with a positive quantity
 * through RecalcularElemento and scales its per-type sums into the per-element Acumulado vectors.
 * The Calcular functions then add those up per type, and the vectors stay for the diameter grid.
 * From rows, each row of Filas is re-parsed with its quantity and classed by its text. The rows
 * read are whatever Filas holds; the slot only chooses where results go.
 */
#include "cartilla/Resumenes.h"

#include <QString>
#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/Recalculo.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// Tables are indexed by slot and type. CalcularResumen also keeps a slot's total weight in entry 0
// of the weight tables it fills.
TablaResumenBarras ResumenLongitud{};
TablaResumenBarras ResumenPeso{};
TablaResumenBarras ResumenComercialesLongitud{};
TablaResumenBarras ResumenComercialesPeso{};
TablaResumenEstandar ResumenEstandarLongitud{};
TablaResumenEstandar ResumenEstandarPeso{};
TablaResumenBarras ResumenPaquetesLongitud{};
TablaResumenBarras ResumenPaquetesPeso{};
TablaResumenBarras ResumenFiguradasLongitud{};
TablaResumenBarras ResumenFiguradasPeso{};
TablaResumenBarras ResumenPorPesoLongitud{};
TablaResumenBarras ResumenPorPesoPeso{};
PorLista<float, MaxItemsResumenJoist + 1> ResumenJoist{};
TablaResumenMallas ResumenMallasEstandarArea{};
TablaResumenMallas ResumenMallasEspecialesArea{};
TablaResumenMallas ResumenMallasSuperEspecialesArea{};
TablaResumenMallas ResumenMallasEstandarPeso{};
TablaResumenMallas ResumenMallasEspecialesPeso{};
TablaResumenMallas ResumenMallasSuperEspecialesPeso{};
std::array<int32_t, MaxListas + 1> ResumenConectores{};
std::array<double, MaxListas + 1> ResumenPasajuntas{};
std::array<double, MaxListas + 1> ResumenPilotes{};

// Per-element tables from the last AcumularResumen call, indexed by element and type with row 0
// unused. They hold bar lengths or weights, mesh areas or weights, joist item weights, the
// connector count, and dowel and pile weights, each already multiplied by the element's quantity.
std::vector<std::array<float, MaxBarras + 1>> AcumuladoBarras;
std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasEstandar;
std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasEspeciales;
std::vector<std::array<float, MaxMallas + 1>> AcumuladoMallasSuperEspeciales;
std::vector<std::array<float, MaxItemsResumenJoist + 1>> AcumuladoJoist;
std::vector<float> AcumuladoConectores;
std::vector<float> AcumuladoPasajuntas;
std::vector<float> AcumuladoPilotes;

namespace {

bool ListaValida(int16_t lista) {
    return lista >= 0 && lista <= MaxListas;
}
int ElementosDe(int16_t lista) {
    return std::clamp<int>(NumeroElementos[size_t(lista)], 0, MaxElementos);
}
int BarrasEnUso() {
    return std::clamp<int>(NumeroBarras, 0, MaxBarras);
}
int MallasEnUso() {
    return std::clamp<int>(NumeroMallas, 0, MaxMallas);
}
int ItemsEnResumen() {
    return std::clamp<int>(CantidadItemsJoist(), 0, MaxItemsResumenJoist);
}
// BaseDePesos is clamped to 0 or 1 and picks which of a bar's two unit weights W every weight here
// uses.
int Columna() {
    return std::clamp<int>(BaseDePesos, 0, 1);
}
float PesoBarra(int b) {
    return Barras[size_t(b)].W[size_t(Columna())];
}

template <typename Tabla>
void Vaciar(Tabla& tabla) {
    for (auto& fila : tabla) fila.fill(0);
}

void VaciarEstandar() {
    for (auto& lista : ResumenEstandarLongitud)
        for (auto& barra : lista) barra.fill(0);
    for (auto& lista : ResumenEstandarPeso)
        for (auto& barra : lista) barra.fill(0);
}

// Sum over the elements of the per-element bar table into a length table and its weights.
void SumarBarras(int16_t lista, TablaResumenBarras& longitud, TablaResumenBarras& peso) {
    // AcumuladoBarras must come from an AcumularResumen call on this same slot just before. Only
    // bars 1..BarrasEnUso() are rewritten.
    const int elementos = ElementosDe(lista);
    for (int b = 1; b <= BarrasEnUso(); ++b) {
        float suma = 0;
        for (int e = 1; e <= elementos; ++e) suma += AcumuladoBarras[size_t(e)][size_t(b)];
        longitud[size_t(lista)][size_t(b)] = suma;
        peso[size_t(lista)][size_t(b)] = PesoBarra(b) * suma;
    }
}

// One row of the current listing, analysed with its total quantity into record 2.
struct FilaAnalizada {
    QString linea;
    QString texto;
    LineaAnalizada registro;
};

// The stored row text has no quantity, so the quantity is put in front to give AnalizarLinea a
// whole line. Record 2 is copied out at once because the next analysis overwrites it.
FilaAnalizada AnalizarFila(int r) {
    FilaAnalizada f;
    f.texto = Filas.TextoFila[size_t(r)];
    f.linea = Str(Filas.CantidadFila[size_t(r)]) + QStringLiteral("  ") + f.texto;
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(f.linea, 2, 0, salida, columna, 0);
    f.registro = LineasAnalizadas[2];
    return f;
}

int FilasEnUso() {
    return std::clamp<int>(Filas.NumeroFilas, 0, MaxFilas);
}

bool BarraValida(int b) {
    return b >= 1 && b <= MaxBarras;
}

// Weight is recomputed from the running length rather than added. For example, rows of 12 m and 6
// m of one bar with unit weight 0.56 leave 18 m and 10.08.
void SumarLongitudFila(int16_t lista, const FilaAnalizada& f, TablaResumenBarras& longitud, TablaResumenBarras& peso) {
    const int b = f.registro.IndiceBarra;
    // Joist, connector, dowel and pile rows are not bar lengths, whatever bar type they name.
    if (!BarraValida(b) || f.registro.TipoFigura >= 17) return;
    longitud[size_t(lista)][size_t(b)] += f.registro.Longitud * float(f.registro.Cantidad);
    peso[size_t(lista)][size_t(b)] = PesoBarra(b) * longitud[size_t(lista)][size_t(b)];
}

// Counts a standard stock row toward the counters of its bar type, with the row's quantity.
void ContarFilaEstandar(const FilaAnalizada& f, float k) {
    // Field 1 is the quantity. For k of 1 or more, the bar name is field 2, or field 3 when field
    // 2 is V. For k below 0 the bar is named in field 3, and the quantity is multiplied by field
    // 4.
    int16_t n = 0;
    SepareCampos(f.linea, n);
    const double cantidad = CamposValor[1];
    if (k >= 1) {
        const QString nombre = CamposTexto[2].toUpper() == QStringLiteral("V") ? CamposTexto[3] : CamposTexto[2];
        const int16_t b = IndiceBarraPorNomenclatura(nombre);
        // k is rounded to an index of the bar's stock lengths. An index above MaxLongitudesBarra
        // or an unknown bar name is not counted.
        const int kk = CInt(double(k));
        if (BarraValida(b) && kk <= MaxLongitudesBarra)
            Barras[size_t(b)].ContadorLongitud[size_t(kk)] += CLng(cantidad);
    } else if (k < 0) {
        const int16_t b = IndiceBarraPorNomenclatura(CamposTexto[3]);
        if (BarraValida(b)) {
            Barras[size_t(b)].MarcaUso = 1;
            Barras[size_t(b)].ContadorPiezas =
                CLng(double(Barras[size_t(b)].ContadorPiezas) + cantidad * double(CamposValor[4]));
        }
    }
}

void SumarMallaFila(int16_t lista, const FilaAnalizada& f) {
    const int m = f.registro.IndiceMalla;
    if (m < 1 || m > MaxMallas) return;
    const float area = AreaEnUnidades(f.registro.AreaMalla) * float(f.registro.Cantidad);
    const float w = Mallas[size_t(m)].PesoPorMetroCuadrado;
    // Any mesh line that is neither standard nor special counts as super-special. As with bars,
    // the weight is recomputed from the running area.
    TablaResumenMallas* areas = &ResumenMallasSuperEspecialesArea;
    TablaResumenMallas* pesos = &ResumenMallasSuperEspecialesPeso;
    if (EsMallaEstandar(f.linea)) {
        areas = &ResumenMallasEstandarArea;
        pesos = &ResumenMallasEstandarPeso;
    } else if (EsMallaEspecial(f.linea)) {
        areas = &ResumenMallasEspecialesArea;
        pesos = &ResumenMallasEspecialesPeso;
    }
    (*areas)[size_t(lista)][size_t(m)] += area;
    (*pesos)[size_t(lista)][size_t(m)] = (*areas)[size_t(lista)][size_t(m)] * w;
}

void ResumenDesdeFilas(int16_t lista) {
    // Vaciar and fill clear these tables for every slot, not only this one, before the rows are
    // added in.
    for (auto* t : {&ResumenLongitud, &ResumenPeso}) Vaciar(*t);
    Vaciar(ResumenJoist);
    for (auto* t : {&ResumenMallasEstandarArea, &ResumenMallasEspecialesArea, &ResumenMallasSuperEspecialesArea,
                    &ResumenMallasEstandarPeso, &ResumenMallasEspecialesPeso, &ResumenMallasSuperEspecialesPeso}) {
        Vaciar(*t);
    }
    ResumenConectores.fill(0);
    ResumenPasajuntas.fill(0);
    ResumenPilotes.fill(0);
    // Resets the stock counters that ContarFilaEstandar then increments.
    ReiniciarContadoresLongitudes();
    for (int r = 1; r <= FilasEnUso(); ++r) {
        const FilaAnalizada f = AnalizarFila(r);
        const QString inicio = f.texto.toUpper();
        const double q = f.registro.Cantidad;
        float k = 0;
        // Joist, connector, dowel and pile rows are told by their kind before the bar classes: the
        // bent-bar test answers true for any line that is not mesh, coil, bundle or stock, these
        // included, and their weights would otherwise be lost.
        if (inicio.startsWith(QStringLiteral("JOIST"))) {
            const int fila = f.registro.IndiceJoist;
            // A joist row whose index lies outside JoistSencillos is skipped whole.
            if (fila < 1 || size_t(fila) >= JoistSencillos.size()) continue;
            const int item = IndiceItemJoist(JoistSencillos[size_t(fila)].Referencia);
            if (item >= 1 && item <= MaxItemsResumenJoist) {
                ResumenJoist[size_t(lista)][size_t(item)] += float(double(f.registro.Peso) * q);
            }
        } else if (inicio.startsWith(QStringLiteral("CONECTOR"))) {
            // Connectors are summed as pieces, while dowels and piles are summed as weight, the
            // row's weight times its quantity.
            ResumenConectores[size_t(lista)] += int32_t(q);
        } else if (inicio.startsWith(QStringLiteral("PASAJUNTA"))) {
            ResumenPasajuntas[size_t(lista)] += double(f.registro.Peso) * q;
        } else if (inicio.startsWith(QStringLiteral("PILOTE"))) {
            ResumenPilotes[size_t(lista)] += double(f.registro.Peso) * q;
        } else if (inicio.startsWith(QStringLiteral("M "))) {
            SumarMallaFila(lista, f);
        } else if (EsBarraComercial(f.linea) || EsBarraFigurada(f.linea, false)) {
            // Commercial and bent bars are tested before standard straight bars, so a line
            // matching both is counted once, as a length.
            SumarLongitudFila(lista, f, ResumenLongitud, ResumenPeso);
        } else if (EsBarraRectaEstandar(f.linea, k)) {
            ContarFilaEstandar(f, k);
        }
    }
}

}  // namespace

void AcumularResumen(int16_t lista, bool saltarEstandar, bool longitudes, bool excluirComerciales, bool soloComerciales,
                     bool excluirFiguradas, int16_t bodega, bool excluirFiguradasPropias, bool excluirPorPeso) {
    // An invalid slot leaves every vector with only the unused row 0, and no element is
    // recalculated. Each call rebuilds the vectors, so they match the last slot asked for.
    const int elementos = ListaValida(lista) ? ElementosDe(lista) : 0;
    const size_t n = size_t(elementos) + 1;
    AcumuladoBarras.assign(n, {});
    AcumuladoMallasEstandar.assign(n, {});
    AcumuladoMallasEspeciales.assign(n, {});
    AcumuladoMallasSuperEspeciales.assign(n, {});
    AcumuladoJoist.assign(n, {});
    AcumuladoConectores.assign(n, 0);
    AcumuladoPasajuntas.assign(n, 0);
    AcumuladoPilotes.assign(n, 0);
    ReiniciarContadoresLongitudes();
    // The session lets each distinct line text be analysed once across all elements. Both guards
    // end with this function.
    SesionRecalculo sesion;
    SoloSumas soloSumas;  // the summary reads the sums of each element, not its entries
    for (int e = 1; e <= elementos; ++e) {
        const int32_t cantidad = Elementos(lista, e).Cantidad;
        // Elements with no pieces keep their zero rows and are never recalculated.
        if (cantidad <= 0) continue;
        // Each true flag goes in as -1 and each false one as 0. PorTipo is -1, and the sums by
        // type read below are what this call leaves.
        RecalcularElemento(int16_t(e), -1, saltarEstandar ? -1 : 0, excluirComerciales ? -1 : 0,
                           soloComerciales ? -1 : 0, lista, excluirFiguradas ? -1 : 0, bodega, 0,
                           excluirFiguradasPropias ? -1 : 0, excluirPorPeso ? -1 : 0, 0, 0);
        const float q = float(cantidad);
        const size_t i = size_t(e);
        for (int b = 1; b <= BarrasEnUso(); ++b) {
            const float l = LongitudPorBarra[size_t(b)] * q;
            // For example, element quantity 3 and 10 m of bar 4 per element give 30 m, or 30 times
            // the bar's unit weight when longitudes is false.
            AcumuladoBarras[i][size_t(b)] = longitudes ? l : PesoBarra(b) * l;
        }
        for (int m = 1; m <= MallasEnUso(); ++m) {
            // A factor of 1 keeps the mesh area; otherwise the mass per square metre turns it into
            // weight.
            const float w = longitudes ? 1.0f : Mallas[size_t(m)].PesoPorMetroCuadrado;
            AcumuladoMallasEstandar[i][size_t(m)] = w * AreaMallasEstandar[size_t(m)] * q;
            AcumuladoMallasEspeciales[i][size_t(m)] = w * AreaMallasEspeciales[size_t(m)] * q;
            AcumuladoMallasSuperEspeciales[i][size_t(m)] = w * AreaMallasSuperEspeciales[size_t(m)] * q;
        }
        for (int j = 1; j <= ItemsEnResumen(); ++j) AcumuladoJoist[i][size_t(j)] = PesoPorItemJoist[size_t(j)] * q;
        AcumuladoConectores[i] = ConectoresAcumulados * q;
        AcumuladoPasajuntas[i] = PesoPasajuntas * q;
        AcumuladoPilotes[i] = PesoPilotes * q;
    }
}

void CalcularResumen(int16_t lista, bool desdeFilas, int16_t bodega) {
    if (!ListaValida(lista)) return;
    if (desdeFilas) {
        ResumenDesdeFilas(lista);
        return;
    }
    // Standard straight bars are left out of the accumulation. The bars, joist items and meshes
    // are then summed per type below.
    AcumularResumen(lista, true, true, false, false, false, bodega, false, false);
    const size_t s = size_t(lista);
    const int elementos = ElementosDe(lista);
    ResumenConectores[s] = 0;
    ResumenPasajuntas[s] = 0;
    ResumenPilotes[s] = 0;
    for (int e = 1; e <= elementos; ++e) {
        // The connector total is rounded to a whole count at each addition, since the per-element
        // values are floats.
        ResumenConectores[s] = CLng(double(ResumenConectores[s]) + double(AcumuladoConectores[size_t(e)]));
        ResumenPasajuntas[s] += AcumuladoPasajuntas[size_t(e)];
        ResumenPilotes[s] += AcumuladoPilotes[size_t(e)];
    }
    ResumenPeso[s][0] = 0;
    for (int b = 1; b <= BarrasEnUso(); ++b) {
        ResumenLongitud[s][size_t(b)] = 0;
        ResumenPeso[s][size_t(b)] = 0;
        for (int e = 1; e <= elementos; ++e) {
            ResumenLongitud[s][size_t(b)] += AcumuladoBarras[size_t(e)][size_t(b)];
            ResumenPeso[s][size_t(b)] += PesoBarra(b) * AcumuladoBarras[size_t(e)][size_t(b)];
        }
        ResumenPeso[s][0] += ResumenPeso[s][size_t(b)];
    }
    ResumenJoist[s][0] = 0;
    for (int j = 1; j <= ItemsEnResumen(); ++j) {
        ResumenJoist[s][size_t(j)] = 0;
        for (int e = 1; e <= elementos; ++e) ResumenJoist[s][size_t(j)] += AcumuladoJoist[size_t(e)][size_t(j)];
        ResumenJoist[s][0] += ResumenJoist[s][size_t(j)];
    }
    struct Clase {
        std::vector<std::array<float, MaxMallas + 1>>* acumulado;
        TablaResumenMallas* area;
        TablaResumenMallas* peso;
    };
    const Clase clases[] = {
        {&AcumuladoMallasEstandar, &ResumenMallasEstandarArea, &ResumenMallasEstandarPeso},
        {&AcumuladoMallasEspeciales, &ResumenMallasEspecialesArea, &ResumenMallasEspecialesPeso},
        {&AcumuladoMallasSuperEspeciales, &ResumenMallasSuperEspecialesArea, &ResumenMallasSuperEspecialesPeso},
    };
    // The three mesh classes are handled alike. Area is summed over elements, weight comes from
    // the mesh's mass per square metre, and entry 0 collects the class's total weight.
    for (const Clase& c : clases) {
        (*c.peso)[s][0] = 0;
        for (int m = 1; m <= MallasEnUso(); ++m) {
            float area = 0;
            for (int e = 1; e <= elementos; ++e) area += (*c.acumulado)[size_t(e)][size_t(m)];
            (*c.area)[s][size_t(m)] = area;
            (*c.peso)[s][size_t(m)] = area * Mallas[size_t(m)].PesoPorMetroCuadrado;
            (*c.peso)[s][0] += (*c.peso)[s][size_t(m)];
        }
    }
}

void CalcularResumenComerciales(int16_t lista, bool desdeFilas, int16_t bodega) {
    if (!ListaValida(lista)) return;
    if (!desdeFilas) {
        // Only commercial bars are asked for, with standard straight bars kept in.
        AcumularResumen(lista, false, true, false, true, false, bodega, false, false);
        SumarBarras(lista, ResumenComercialesLongitud, ResumenComercialesPeso);
        return;
    }
    // The rows path reads every row of Filas but adds only those that EsBarraComercial accepts.
    Vaciar(ResumenComercialesLongitud);
    Vaciar(ResumenComercialesPeso);
    for (int r = 1; r <= FilasEnUso(); ++r) {
        const FilaAnalizada f = AnalizarFila(r);
        if (EsBarraComercial(f.linea)) SumarLongitudFila(lista, f, ResumenComercialesLongitud, ResumenComercialesPeso);
    }
}

void CalcularResumenEstandar(int16_t lista, bool desdeFilas, int16_t bodega) {
    if (!ListaValida(lista)) return;
    const size_t s = size_t(lista);
    if (!desdeFilas) {
        // Commercial and bent bars are excluded. From elements, only entry 0 of each bar gets its
        // total, and the per-length and Paquetes entries of the bars in use are zeroed.
        AcumularResumen(lista, false, true, true, false, true, bodega, false, false);
        const int elementos = ElementosDe(lista);
        for (int b = 1; b <= BarrasEnUso(); ++b) {
            ResumenEstandarLongitud[s][size_t(b)].fill(0);
            ResumenEstandarPeso[s][size_t(b)].fill(0);
            ResumenPaquetesLongitud[s][size_t(b)] = 0;
            ResumenPaquetesPeso[s][size_t(b)] = 0;
            float suma = 0;
            for (int e = 1; e <= elementos; ++e) suma += AcumuladoBarras[size_t(e)][size_t(b)];
            ResumenEstandarLongitud[s][size_t(b)][0] = suma;
            ResumenEstandarPeso[s][size_t(b)][0] = PesoBarra(b) * suma;
        }
        return;
    }
    // All slots of the standard and Paquetes tables are cleared here.
    VaciarEstandar();
    Vaciar(ResumenPaquetesLongitud);
    Vaciar(ResumenPaquetesPeso);
    for (int r = 1; r <= FilasEnUso(); ++r) {
        const FilaAnalizada f = AnalizarFila(r);
        float k = 0;
        if (!EsBarraRectaEstandar(f.linea, k)) continue;
        const int b = f.registro.IndiceBarra;
        if (!BarraValida(b)) continue;
        const float l = f.registro.Longitud * float(f.registro.Cantidad);
        // k picks the column: 1 and up is a stock length index, so k = 2 adds to column 2, and
        // below 0 goes to Paquetes. Every accepted row also adds to entry 0, so a k between 0 and
        // 1 or beyond MaxLongitudesBarra reaches entry 0 only.
        const int kk = CInt(double(k));
        if (k >= 1 && kk <= MaxLongitudesBarra) {
            ResumenEstandarLongitud[s][size_t(b)][size_t(kk)] += l;
            ResumenEstandarPeso[s][size_t(b)][size_t(kk)] =
                PesoBarra(b) * ResumenEstandarLongitud[s][size_t(b)][size_t(kk)];
        } else if (k < 0) {
            ResumenPaquetesLongitud[s][size_t(b)] += l;
            ResumenPaquetesPeso[s][size_t(b)] = PesoBarra(b) * ResumenPaquetesLongitud[s][size_t(b)];
        }
        ResumenEstandarLongitud[s][size_t(b)][0] += l;
        ResumenEstandarPeso[s][size_t(b)][0] = PesoBarra(b) * ResumenEstandarLongitud[s][size_t(b)][0];
    }
}

void CalcularResumenFiguradas(int16_t lista, bool desdeFilas, int16_t bodega, bool excluirPorPeso) {
    if (!ListaValida(lista)) return;
    if (!desdeFilas) {
        // excluirPorPeso reaches both paths: as OmitirPorPeso from elements, and as
        // EsBarraFigurada's second argument from rows.
        AcumularResumen(lista, true, true, true, false, false, bodega, false, excluirPorPeso);
        SumarBarras(lista, ResumenFiguradasLongitud, ResumenFiguradasPeso);
        return;
    }
    Vaciar(ResumenFiguradasLongitud);
    Vaciar(ResumenFiguradasPeso);
    for (int r = 1; r <= FilasEnUso(); ++r) {
        const FilaAnalizada f = AnalizarFila(r);
        if (EsBarraFigurada(f.linea, excluirPorPeso)) {
            SumarLongitudFila(lista, f, ResumenFiguradasLongitud, ResumenFiguradasPeso);
        }
    }
}

void CalcularResumenPorPeso(int16_t lista, bool desdeFilas, int16_t bodega) {
    if (!ListaValida(lista)) return;
    if (!desdeFilas) {
        // Standard straight and commercial bars are excluded, and OmitirFiguradasSinPeso is set.
        AcumularResumen(lista, true, true, true, false, false, bodega, true, false);
        SumarBarras(lista, ResumenPorPesoLongitud, ResumenPorPesoPeso);
        return;
    }
    Vaciar(ResumenPorPesoLongitud);
    Vaciar(ResumenPorPesoPeso);
    for (int r = 1; r <= FilasEnUso(); ++r) {
        const FilaAnalizada f = AnalizarFila(r);
        if (EsBarraPorPeso(f.linea)) SumarLongitudFila(lista, f, ResumenPorPesoLongitud, ResumenPorPesoPeso);
    }
}
