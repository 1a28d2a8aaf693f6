/*
 * Works out which warehouse produces a definition line and, from that, whether the open schedule
 * (list 0) belongs to one warehouse or mixes both. BodegaDeLinea analyses a line and picks the
 * warehouse from its mesh or bar catalogue entry. PrimeraLineaDeOtraBodega and
 * DeterminarBodegaCartilla pass every line of every element through it, in element order and then
 * line order. BodegaActual and the chooser callback are the shared state, and the chooser decides
 * when lines disagree. IndiceCentroProduccion and BuscarBarraPorReferencia search the
 * operation-centre and catalogue tables by code and by reference.
 */
#include "cartilla/Bodegas.h"

#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/TextoVB.h"

int16_t BodegaDelArchivo = 0;
std::function<void(bool)> MostrarSeleccionBodega;

int16_t BodegaDeLinea(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(linea, 4, 0, salida, columna, 0);
    const LineaAnalizada& r = LineasAnalizadas[4];
    // A mesh index inside the table takes precedence over the bar fields. The class is tested
    // standard first, then special, and any other mesh line goes to the super-special warehouse.
    if (r.IndiceMalla > 0 && r.IndiceMalla <= MaxMallas) {
        const TipoMalla& m = Mallas[size_t(r.IndiceMalla)];
        if (EsMallaEstandar(linea)) return m.BodegaEstandar;
        if (EsMallaEspecial(linea)) return m.BodegaEspecial;
        return m.BodegaSuperespecial;
    }
    // The bar index is clamped, so a line with no bar reads slot 0 rather than leaving the table.
    const TipoBarra& b = Barras[size_t(std::clamp<int>(r.IndiceBarra, 0, MaxBarras))];
    float k = 0;
    if (EsBarraRectaEstandar(linea, k)) {
        // A negative k from EsBarraRectaEstandar selects the coil warehouse, which is stored as
        // text and read as a number. Otherwise k picks the standard-length slot.
        if (k < 0) return CInt(Val(b.BodegaChipa));
        return b.BodegaLongitud[size_t(std::clamp<int>(CInt(k), 0, MaxLongitudesBarra))];
    }
    return b.BodegaFigurada;
}

int16_t IndiceBodega() {
    // 0 maps to 1 and 1 maps to 0.
    return int16_t(std::abs(BodegaActual - 1));
}

bool PrimeraLineaDeOtraBodega(QString& texto) {
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            // Lines are compared with BodegaActual as it stands, and the first differing line in
            // element-then-line order is returned.
            if (BodegaDeLinea(el.Lineas[size_t(j)]) != BodegaActual) {
                texto = el.Lineas[size_t(j)];
                return true;
            }
        }
    }
    texto.clear();
    return false;
}

int16_t DeterminarBodegaCartilla() {
    const bool aplica =
        EdicionActiva.EdicionDosBodegasA || (EdicionActiva.EdicionDosBodegasB && NumeroElementos[0] >= 1);
    if (!aplica) return BodegaDelArchivo;
    const int16_t primera = BodegaDeLinea(Elementos(0, 1).Lineas[1]);
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            if (BodegaDeLinea(el.Lineas[size_t(j)]) != primera) {
                // The first disagreeing line stops the scan. The chooser is offered the
                // both-warehouses option, and the choice it leaves in BodegaActual is returned.
                if (MostrarSeleccionBodega) {
                    MostrarSeleccionBodega(true);
                } else {
                    BodegaActual = -1;
                }
                return BodegaActual;
            }
        }
    }
    // When all lines agree, BodegaActual is left untouched and the common warehouse is returned.
    return primera;
}

int16_t IndiceCentroProduccion(const QString& codigo) {
    const int n = std::clamp<int>(NumeroCentros, 0, MaxCentros);
    for (int i = 1; i <= n; ++i) {
        // The first match wins, so a duplicated code resolves to its lower index.
        if (CentrosOperacion[size_t(i)].Codigo == codigo) return int16_t(i);
    }
    return 0;
}

int16_t BuscarBarraPorReferencia(int16_t centro, const QString& referencia) {
    // The centre index is clamped, so an out-of-range centre reads slot 0 or the last slot.
    const CentroOperacion& c = CentrosOperacion[size_t(std::clamp<int>(centro, 0, MaxCentros))];
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= barras; ++b) {
        // The search order settles duplicates. Figured-bar references come first (value 2), then
        // coil and standard-length references (value 1), then super-special, special and standard
        // mesh references (values 7, 6, 5). A reference found in two tables takes the first of
        // these.
        if (referencia == Barras[size_t(b)].RefFigurada[0] || referencia == Barras[size_t(b)].RefFigurada[1]) {
            return CInt(double(c.Valores[2]));
        }
    }
    for (int b = 1; b <= barras; ++b) {
        const TipoBarra& t = Barras[size_t(b)];
        if (referencia == t.ReferenciaChipa) return CInt(double(c.Valores[1]));
        const int longitudes = std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra);
        for (int k = 1; k <= longitudes; ++k) {
            if (referencia == t.RefLongitud[0][size_t(k)] || referencia == t.RefLongitud[1][size_t(k)]) {
                return CInt(double(c.Valores[1]));
            }
        }
    }
    const int mallas = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    for (int m = 1; m <= mallas; ++m) {
        if (referencia == Mallas[size_t(m)].ReferenciaSuperEspecial) return CInt(double(c.Valores[7]));
    }
    for (int m = 1; m <= mallas; ++m) {
        if (referencia == Mallas[size_t(m)].ReferenciaEspecial) return CInt(double(c.Valores[6]));
    }
    for (int m = 1; m <= mallas; ++m) {
        if (referencia == Mallas[size_t(m)].ReferenciaEstandar) return CInt(double(c.Valores[5]));
    }
    return 8;
}
