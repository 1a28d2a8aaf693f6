/*
 * Builds the element-by-diameter grid in TablaListado from the per-element Acumulado tables that
 * Resumenes.cpp fills. Columns are laid out first and the titles and each element's weights are
 * written. The strength sums and mesh totals are then built by reading those cell texts back with
 * Val, so they carry the cells' rounding. Columns whose sum is not positive and rows of elements
 * with no count are removed, and the SUMAS row is written. The print-settings number formatter and
 * its unit converters are kept here too.
 */
#include "cartilla/ResumenDiametros.h"

#include <algorithm>

#include "cartilla/Cartilla.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/Resumenes.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "especiales/Joist.h"
#include "plataforma/TextoVB.h"

std::function<void(int, int)> AvanceResumenDiametros;

namespace {

void Avance(int valor, int maximo) {
    if (AvanceResumenDiametros) AvanceResumenDiametros(valor, maximo);
}

// Answers 0 for an element or type outside the table, so a table sized for another slot or left
// empty gives zero weights.
template <typename Tabla>
float Acumulado(const Tabla& tabla, int e, int k) {
    if (e < 0 || size_t(e) >= tabla.size()) return 0;
    const auto& fila = tabla[size_t(e)];
    if (k < 0 || size_t(k) >= fila.size()) return 0;
    return fila[size_t(k)];
}

float Acumulado(const std::vector<float>& tabla, int e) {
    if (e < 0 || size_t(e) >= tabla.size()) return 0;
    return tabla[size_t(e)];
}

}  // namespace

float SumaColumnaResumen(int16_t columna) {
    float suma = 0;
    // Rows run to NumeroFilasTabla, so in the grid the SUMAS row is included once it holds a
    // value.
    for (int r = 1; r <= TablaListado.NumeroFilasTabla; ++r) suma += float(Val(TablaListado.Texto(r, columna)));
    return suma;
}

void QuitarColumnaDeTabla(int16_t columna) {
    TablaImpresa& t = TablaListado;
    const int ultima = t.NumeroColumnasTabla;
    // Header row 0 shifts too, so titles stay with their columns. The freed last column is blanked
    // before the count drops by one.
    for (int r = 0; r <= t.NumeroFilasTabla; ++r) {
        for (int c = columna; c < ultima; ++c) t.PonerTexto(r, c, t.Texto(r, c + 1));
        t.PonerTexto(r, ultima, QString());
    }
    t.NumeroColumnasTabla = int16_t(ultima - 1);
}

void QuitarFilaDeTabla(int16_t fila) {
    TablaImpresa& t = TablaListado;
    const int ultima = t.NumeroFilasTabla;
    for (int c = 0; c <= t.NumeroColumnasTabla; ++c) {
        for (int r = fila; r < ultima; ++r) t.PonerTexto(r, c, t.Texto(r + 1, c));
        t.PonerTexto(ultima, c, QString());
    }
    t.NumeroFilasTabla = int16_t(ultima - 1);
}

float ConvertirLongitudAUnidad(float longitud, int16_t unidad) {
    switch (unidad) {
        case 0:
            return longitud * 1000.0f;
        case 1:
            return longitud * 100.0f;
        case 2:
            return longitud;
        case 3:
            return longitud * 10.0f;
        case 4:
            // 1 m is 100 / 2.54 = 39.37 in, and feet divide that by 12, giving 3.281.
            return longitud * 100.0f / 2.54f;
        case 5:
            return longitud * 100.0f / 2.54f / 12.0f;
        default:
            return 0;
    }
}

float RedondearAMultiplo(float valor, float paso) {
    if (!(paso > 0)) return valor;
    // With step 5 mm, 1234 / 5 + 0.1 = 246.9, whose whole part 246 gives 1230. For 1229.95, 245.99
    // + 0.1 = 246.09 also gives 1230, not 1225.
    const float v = float(Int(double(valor / paso + 0.1f))) * paso;
    return float(Val(Format(v, QStringLiteral("###0."))));
}

float ConvertirResistenciaAUnidad(float resistencia, int16_t unidad) {
    switch (unidad) {
        case 0:
            return resistencia;
        case 1:
            return resistencia * 10.0f;
        case 2:
            // For example, 420 MPa / 0.007 = 60000 psi, kept to two decimals.
            return float(Val(Format(resistencia / 0.007f, QStringLiteral("######0.00"))));
        default:
            return 0;
    }
}

QString FormatearValorResumen(float valor, int16_t k) {
    if (k < 0 || k >= NumeroFormatosNumero) return QString();
    FormatoNumero& f = FormatosNumero[size_t(k)];
    if (f.Unidad == 6) return QString();
    float v = 0;
    // Lengths go to millimetres and are rounded to the entry's step. They come back to metres with
    // at most five decimals and only then move to the entry's unit. Entry 4 skips the step.
    if (k != 4) {
        float x = valor * 1000.0f;
        x = RedondearAMultiplo(x, f.AproximacionMilimetros);
        v = float(Val(Format(x / 1000.0f, QStringLiteral("########0.#####"))));
        v = ConvertirLongitudAUnidad(v, f.Unidad);
    } else {
        v = ConvertirResistenciaAUnidad(valor, f.Unidad);
    }
    // This writes into the shared settings entry, raising its maximum decimals to the fixed count
    // for every later use.
    if (f.DecimalesMaximos < f.DecimalesFijos) f.DecimalesMaximos = f.DecimalesFijos;
    // Trailing zeros are dropped down to the fewest decimals.
    QString texto;
    const int maximo = std::clamp<int>(f.DecimalesMaximos, 0, 30);
    const int minimo = std::clamp<int>(f.DecimalesFijos, 0, maximo);
    // Starting from the most decimals, each lower count is tried while the text still ends in 0.
    // The loop stops at the fixed count even if a 0 remains.
    for (int d = maximo; d >= minimo; --d) {
        texto = Format(v, QStringLiteral("########0.") + QString(d, QLatin1Char('0'))).trimmed();
        if (!texto.endsWith(QLatin1Char('0'))) break;
    }
    if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    QString entera = texto;
    QString punto;
    QString decimales;
    const qsizetype p = texto.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        entera = texto.left(p);
        punto = QStringLiteral(".");
        decimales = texto.mid(p + 1);
    }
    // A zero integer part is dropped, so 0.5 prints as .5 unless MinimasCifras pads zeros back on
    // the left.
    if (entera == QLatin1String("0")) entera.clear();
    const int cifras = std::clamp<int>(f.MinimasCifras, 0, 30);
    if (entera.size() < cifras) entera = QString(cifras - entera.size(), QLatin1Char('0')) + entera;
    return f.Prefijo + entera + punto + decimales + f.Sufijo;
}

void LlenarResumenDiametros(int16_t lista) {
    TablaImpresa& t = TablaListado;
    Avance(0, 1);
    // Each count is clamped to its table size, so the loops below stay inside the catalogues and
    // the grid.
    const int slot = std::clamp<int>(lista, 0, MaxListas);
    const int nb = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    const int nm = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    const int nj = std::clamp<int>(CantidadItemsJoist(), 0, MaxItemsResumenJoist);
    const int nf = std::clamp<int>(NumeroValoresFy, 0, MaxValoresFy);
    const int n = std::clamp<int>(NumeroElementos[size_t(slot)], 0, MaxElementos);

    // Columns: bar types, mesh types, joist items, connectors, dowels, piles, one strength sum per
    // yield strength (and one for a strength missing from the list), then the mesh total.
    const int cMallas = nb;
    // For example, with nb = 3, nm = 2, nj = 1 and nf = 2: bars are 1–3, meshes 4–5, joist 6,
    // connectors 7, dowels 8 and piles 9. Strengths take 10–12, with 12 for a missing strength,
    // and the total is 13.
    const int cJoist = nb + nm;
    const int cConectores = cJoist + nj + 1;
    const int cPasajuntas = cJoist + nj + 2;
    const int cPilotes = cJoist + nj + 3;
    const int cResistencias = cPilotes;  // strength i lies in cResistencias + i, i = 1..nf + 1
    const int cTotal = cResistencias + nf + 2;

    t.Dimensionar(n + 1, cTotal);
    t.NumeroColumnasTabla = int16_t(cTotal);
    t.NumeroFilasTabla = int16_t(n + 1);

    t.PonerTexto(0, 0, QStringLiteral("Elemento/Diámetro"));
    for (int b = 1; b <= nb; ++b) t.PonerTexto(0, b, Barras[size_t(b)].Nomenclatura[1]);
    for (int m = 1; m <= nm; ++m) t.PonerTexto(0, cMallas + m, Mallas[size_t(m)].Nomenclatura[1]);
    // Joist, connector, dowel and pile titles are written only in this edition. Their cells are
    // filled either way and removed below when their sum is not above 0.
    if (EdicionActiva.Vimbre) {
        for (int j = 1; j <= nj; ++j) t.PonerTexto(0, cJoist + j, ItemsJoist[size_t(j)].Nombre);
        t.PonerTexto(0, cConectores, QStringLiteral("CONECTORES"));
        t.PonerTexto(0, cPasajuntas, QStringLiteral("PASAJUNTAS"));
        t.PonerTexto(0, cPilotes, QStringLiteral("PILOTES"));
    }
    t.PonerTexto(n + 1, 0, QStringLiteral("SUMAS"));
    for (int i = 1; i <= nf; ++i) {
        t.PonerTexto(0, cResistencias + i, QStringLiteral("Fy=") + FormatearValorResumen(ValoresFy[size_t(i)], 4));
    }
    // The last column adds the element's meshes only (and goes with the mesh columns when no
    // element has meshes): its title says so, so that it is not read as the element's total.
    t.PonerTexto(0, cTotal, QStringLiteral("Total Mallas"));

    for (int e = 1; e <= n; ++e) t.PonerTexto(e, 0, Elementos(slot, e).Nombre.trimmed());

    const QString unDecimal = QStringLiteral("#.0");
    Avance(0, n + 1);
    for (int e = 1; e <= n; ++e) {
        Avance(e, n + 1);
        for (int b = 1; b <= nb; ++b) t.PonerTexto(e, b, Format(Acumulado(AcumuladoBarras, e, b), unDecimal));
        for (int m = 1; m <= nm; ++m) {
            const float w = Acumulado(AcumuladoMallasEstandar, e, m) + Acumulado(AcumuladoMallasEspeciales, e, m) +
                            Acumulado(AcumuladoMallasSuperEspeciales, e, m);
            t.PonerTexto(e, cMallas + m, Format(w, unDecimal));
        }
        for (int j = 1; j <= nj; ++j) t.PonerTexto(e, cJoist + j, Format(Acumulado(AcumuladoJoist, e, j), unDecimal));
        // Connectors are a count times PesoConector, printed with two decimals where the other
        // columns have one.
        const float conectores = float(CantidadConectoresEnElemento(int16_t(slot), int16_t(e), 0)) * PesoConector;
        t.PonerTexto(e, cConectores, Format(conectores, QStringLiteral("#.00")));
        t.PonerTexto(e, cPasajuntas, Format(Acumulado(AcumuladoPasajuntas, e), unDecimal));
        t.PonerTexto(e, cPilotes, Format(Acumulado(AcumuladoPilotes, e), unDecimal));
    }

    // Weight of each element by yield strength.
    for (int b = 1; b <= nb; ++b) {
        // A bar whose strength index falls outside 1..nf lands in column nf + 1, the strength
        // missing from the list. The sum is read back from the texts already written, so it adds
        // their one-decimal values.
        const int i = std::clamp<int>(BuscarIndiceDiametro(int16_t(b)), 1, nf + 1);
        for (int e = 1; e <= n; ++e) {
            const float suma = float(Val(t.Texto(e, b))) + float(Val(t.Texto(e, cResistencias + i)));
            t.PonerTexto(e, cResistencias + i, Str(suma));
        }
    }
    // Mesh weight of each element.
    for (int m = 1; m <= nm; ++m) {
        for (int e = 1; e <= n; ++e) {
            const float suma = float(Val(t.Texto(e, cMallas + m))) + float(Val(t.Texto(e, cTotal)));
            t.PonerTexto(e, cTotal, TextoPlano(suma));
        }
    }

    Avance(0, 2);
    // With no mesh weight at all, the total and every mesh column go first, from last to first, so
    // the columns still to remove keep their indices.
    if (SumaColumnaResumen(int16_t(cTotal)) <= 0) {
        QuitarColumnaDeTabla(int16_t(cTotal));
        for (int c = cMallas + nm; c >= cMallas + 1; --c) QuitarColumnaDeTabla(int16_t(c));
    }
    Avance(1, 2);
    // Walking down from the last column means removals only shift columns already visited. A
    // column with a positive sum gets it in the SUMAS row, written after the sum so it is not
    // counted in it.
    for (int c = t.NumeroColumnasTabla; c >= 1; --c) {
        const float suma = SumaColumnaResumen(int16_t(c));
        if (suma > 0) {
            t.PonerTexto(n + 1, c, Format(suma, unDecimal));
        } else {
            QuitarColumnaDeTabla(int16_t(c));
        }
    }
    // Element rows whose Cantidad in group MaxGrupos is below 1 are removed, bottom up for the
    // same reason.
    for (int r = n; r >= 1; --r) {
        if (Grupos[size_t(MaxGrupos)].Cantidad[size_t(r)] < 1) QuitarFilaDeTabla(int16_t(r));
    }
    // Two rows left means one element plus SUMAS, so the sums row, which would repeat that
    // element, is hidden.
    if (t.NumeroFilasTabla == 2) t.NumeroFilasTabla = 1;
    Avance(2, 2);
}
