// The mesh tables of the weight summary (standard, special and super-special sheets) and the tables
// of joists, shear connectors, dowel baskets and pile cages.
#include <algorithm>

#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Resumenes.h"
#include "entorno/Unidades.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "paginas/ModeloPagina.h"
#include "paginas/ResumenPesosInterno.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Mesh and special tables have no resistance or quantity column. The diameter slot carries the
// item-name column and the length slot carries the quantity column.
std::vector<ColumnaResumen> Columnas(const QString& nombre, const QString& cantidad) {
    return {
        {ResumenPesoReferencia, QStringLiteral("REFERENCIA")},
        {ResumenPesoColada, QStringLiteral("COLADA/PROVEEDOR")},
        {ResumenPesoDiametro, nombre},
        {ResumenPesoLongitud, cantidad},
        {ResumenPesoPeso, QStringLiteral("PESO ") + UnidadPeso(-1)},
        {ResumenPesoVUnitario, QStringLiteral("V. Unitario($)")},
        {ResumenPesoVTotal, QStringLiteral("V. Total($)")},
    };
}

// The total width of the visible columns; hidden columns add nothing.
float AnchoDe(const std::vector<ColumnaResumen>& cols) {
    float a = 0;
    for (const ColumnaResumen& c : cols) a += std::max(0.0f, c.Ancho);
    return a;
}

struct Fila {
    EstadoResumen& r;
    float x;
    float y1, y2;
    // Hidden columns are skipped without advancing x, as in the bar tables.
    void Celda(float ancho, const QString& texto) {
        if (ancho <= 0) return;
        r.Celda(x, y1, x + ancho, y2, texto);
        x += ancho;
    }
};

// Special sheets of a mesh type in the elements of list slot `lista`, each line's count times its
// element's quantity.
int32_t MallasEspecialesEnLista(int16_t lista, int16_t malla) {
    // The sum is kept in 64 bits and clamped into the int32 range at the end, so an overflowing
    // total saturates instead of wrapping. Element and line counts are clamped to their table
    // sizes.
    int64_t suma = 0;
    const int elementos = std::clamp<int>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(lista, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        int64_t enElemento = 0;
        for (int i = 1; i <= lineas; ++i) enElemento += CantidadDeMallaEnRenglon(el.Lineas[size_t(i)], malla);
        suma += enElemento * int64_t(el.Cantidad);
    }
    return int32_t(std::clamp<int64_t>(suma, INT32_MIN, INT32_MAX));
}

// The totals row of a mesh or special-item table (the label 6 cm wide left of the weight column).
void Totales(EstadoResumen& r, const QString& etiqueta, double peso, const QString& valor, float ancho) {
    r.AsegurarFila(ResumenPesoFilaDatos);
    const float y1 = r.y, y2 = r.y + ResumenPesoFilaDatos;
    const float pesoAncho = std::max(0.0f, ResumenPesoPeso);
    const float xP =
        r.x0 + ancho - pesoAncho - std::max(0.0f, ResumenPesoVTotal) - std::max(0.0f, ResumenPesoVUnitario);
    r.Celda(xP - 6.0f, y1, xP, y2, etiqueta, 5, false);
    if (ResumenPesoPeso > 0) r.Celda(xP, y1, xP + pesoAncho, y2, Format(peso, QStringLiteral("#####.00")).trimmed());
    if (ResumenPesoVTotal > 0) r.Celda(r.x0 + ancho - ResumenPesoVTotal, y1, r.x0 + ancho, y2, valor);
    r.y = y2;
}

QString Pesos(double v) {
    return Format(v, QStringLiteral("$###,###,##0")).trimmed();
}

}  // namespace

void ImprimirSeccionesDeMallas(EstadoResumen& r) {
    const size_t l = size_t(r.lista);
    const int mallas = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    struct Clase {
        QString titulo, cantidad, total;
        const TablaResumenMallas* area;
    };
    // The three kinds, in print order. Index c selects the pesoMallas and valorMallas slot, the
    // reference field and the quantity layout.
    const Clase clases[3] = {
        {QStringLiteral("RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESTANDAR"), QStringLiteral("CANTIDAD"),
         QStringLiteral("TOTAL MALLAS ESTANDAR"), &ResumenMallasEstandarArea},
        {QStringLiteral("RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESPECIALES"), QStringLiteral("(Cantidad) Area"),
         QStringLiteral("TOTAL MALLAS ESPECIALES"), &ResumenMallasEspecialesArea},
        {QStringLiteral("RESUMEN DE PESOS MALLAS ELECTROSOLDADAS SUPER-ESPECIALES"), QStringLiteral("(Cantidad) Area"),
         QStringLiteral("TOTAL MALLAS SUPER-ESPECIALES"), &ResumenMallasSuperEspecialesArea},
    };
    for (int c = 0; c < 3; ++c) {
        const Clase& k = clases[c];
        bool hay = false;
        // A kind is skipped when no mesh type has a positive area in the slot.
        for (int m = 1; m <= mallas; ++m) hay |= (*k.area)[l][size_t(m)] > 0;
        if (!hay) continue;
        const auto cols = Columnas(QStringLiteral("MALLA"), k.cantidad);
        const float ancho = AnchoDe(cols);
        // Leaves a 0.7 cm gap before each mesh table.
        r.y += 0.7f;
        r.IniciarTabla(k.titulo, TwipsACm(float(r.s->PageWidth())) / 2 - ancho / 2, cols);
        MostrarAvancePaginas(0, mallas);
        for (int m = 1; m <= mallas; ++m) {
            MostrarAvancePaginas(m, mallas);
            const float area = (*k.area)[l][size_t(m)];
            if (!(area > 0)) continue;
            const TipoMalla& t = Mallas[size_t(m)];
            QString cantidad;
            if (c == 0) {
                const float hoja = t.LongitudEstandar * t.AnchoEstandar;
                // Standard sheets: count = area / (length × width), truncated with a 0.001
                // tolerance; for example 43.2 m² of 6 × 2.4 sheets gives 3. A sheet of zero area
                // gives 0 instead of dividing.
                const double n = hoja > 0 ? Int(double(area / t.LongitudEstandar / t.AnchoEstandar) + 0.001) : 0;
                cantidad = Format(n, QStringLiteral("#####")).trimmed();
            } else if (c == 1) {
                // Special sheets show the sheet count over the slot's elements in brackets,
                // followed by the area.
                cantidad = QStringLiteral("(") + Str(MallasEspecialesEnLista(r.lista, int16_t(m))) +
                           QStringLiteral(")   ") + Format(double(area), QStringLiteral("#####.00")).trimmed();
            } else {
                cantidad = Format(double(area), QStringLiteral("#####.00")).trimmed();
            }
            const QString referencia =
                c == 0 ? t.ReferenciaEstandar : (c == 1 ? t.ReferenciaEspecial : t.ReferenciaSuperEspecial);
            r.AsegurarFila(ResumenPesoFilaDatos);
            Fila f{r, r.x0, r.y, r.y + ResumenPesoFilaDatos};
            f.Celda(ResumenPesoReferencia, referencia);
            f.Celda(ResumenPesoColada, t.Reservado1);
            f.Celda(ResumenPesoDiametro, t.Nomenclatura[1]);
            f.Celda(ResumenPesoLongitud, cantidad);
            // Weight = area × weight per square metre.
            const double w = double(area * t.PesoPorMetroCuadrado);
            if (ResumenPesoPeso > 0) {
                f.Celda(ResumenPesoPeso, Format(w, QStringLiteral("#####.00")).trimmed());
                r.pesoMallas[c] += Redondeado(w, QStringLiteral("#####.00000000"));
            }
            f.Celda(ResumenPesoVUnitario, Format(double(t.Precio), QStringLiteral("$###,##0")).trimmed());
            if (ResumenPesoVTotal > 0) {
                // The value uses kilograms rounded to 9 decimals, and the raw price, rather than
                // whole units as in the bar tables.
                const double kg = Redondeado(EnKilogramos(w), QStringLiteral("#####.000000000"));
                const double valor = double(t.Precio) * kg;
                f.Celda(ResumenPesoVTotal, Pesos(valor));
                r.valorMallas[c] += valor;
                AgregarItemFactura(QStringLiteral("Malla ") + t.Nomenclatura[1], kg, double(t.Precio));
            }
            r.y += ResumenPesoFilaDatos;
        }
        // Each kind's totals row shows that kind's own weight and value sums.
        Totales(r, k.total, r.pesoMallas[c], Pesos(r.valorMallas[c]), ancho);
    }
}

void ImprimirSeccionesEspeciales(EstadoResumen& r) {
    const size_t l = size_t(r.lista);
    // Joist items are clamped to the size of ResumenJoist.
    const int items = std::clamp<int>(CantidadItemsJoist(), 0, MaxItemsResumenJoist);
    bool hayJoist = false;
    for (int i = 1; i <= items; ++i) hayJoist |= ResumenJoist[l][size_t(i)] > 0;
    const bool hayConectores = ResumenConectores[l] > 0;
    const bool hayPasajuntas = ResumenPasajuntas[l] > 0;
    const bool hayPilotes = ResumenPilotes[l] > 0;
    // Nothing prints when no special kind has weight in the slot.
    if (!(hayJoist || hayConectores || hayPasajuntas || hayPilotes)) return;

    // Piece counts for the slot are computed once and shown as the quantity of every row of their
    // table.
    const int32_t conectores = CantidadConectoresEnLista(r.lista, 0);
    const int32_t pasajuntas = CantidadPasajuntasEnLista(r.lista);
    const int32_t pilotes = CantidadPilotesEnLista(r.lista);
    const int32_t joist = CantidadJoistEnLista(r.lista);
    // Warning flags local to this call, so each missing-price warning shows at most once per
    // summary.
    bool avisoJoist = false, avisoPasajuntas = false, avisoPilotes = false;
    const QString nd = QStringLiteral("N/D");
    const bool conValor = ResumenPesoVTotal > 0;

    struct Renglon {
        QString nombre;
        int32_t cantidad;
        double peso;
        float precio;  // 0 or less: missing
        QString item;  // invoice description
    };
    struct Tabla {
        int clase;
        QString titulo, columna, total, aviso;
        bool* avisado;
        bool imprimir;
        std::vector<Renglon> renglones;
    };
    std::vector<Tabla> tablas;
    {
        // The joist table has one row per item with positive weight. Every row shows the slot's
        // total joist count, and its price comes from PrecioJoistDeItem.
        Tabla t{0,
                QStringLiteral("RESUMEN DE PESOS JOIST"),
                QStringLiteral("JOIST"),
                QStringLiteral("TOTAL JOIST"),
                QStringLiteral("Faltan precios joist"),
                &avisoJoist,
                hayJoist,
                {}};
        for (int i = 1; i <= items; ++i) {
            const float w = ResumenJoist[l][size_t(i)];
            if (!(w > 0)) continue;
            const QString ref = ItemsJoist[size_t(i)].Nombre;
            t.renglones.push_back(
                {ref, joist, double(w), PrecioJoistDeItem(int16_t(i)), QStringLiteral("Joist ") + ref});
        }
        tablas.push_back(t);
    }
    // The connector table prints when the piece count is nonzero, whatever ResumenConectores
    // holds. Its weight is PesoConector × count, and with no warning text its row is valued even
    // at a zero price.
    tablas.push_back({1,
                      QStringLiteral("RESUMEN DE PESOS CONECTORES DE CORTANTE"),
                      QStringLiteral("CONECTOR"),
                      QStringLiteral("TOTAL CONECTORES"),
                      QString(),
                      nullptr,
                      conectores != 0,
                      {{QStringLiteral("Estándar"), conectores, double(PesoConector) * double(conectores),
                        PrecioConector, QStringLiteral("Conector de cortante")}}});
    // Dowel and pile rows carry price 0. With the value column shown they are never valued and
    // raise their warning instead.
    tablas.push_back({2,
                      QStringLiteral("RESUMEN DE PESOS PASAJUNTAS"),
                      QStringLiteral("PASAJUNTAS"),
                      QStringLiteral("TOTAL PASAJUNTAS"),
                      QStringLiteral("Faltan precios pasajuntas"),
                      &avisoPasajuntas,
                      hayPasajuntas,
                      {{QStringLiteral("Pasajunta"), pasajuntas, ResumenPasajuntas[l], 0, QString()}}});
    tablas.push_back({3,
                      QStringLiteral("RESUMEN DE PESOS PILOTES"),
                      QStringLiteral("PILOTE"),
                      QStringLiteral("TOTAL PILOTES"),
                      QStringLiteral("Faltan precios pILOTES"),
                      &avisoPilotes,
                      hayPilotes,
                      {{QStringLiteral("Pilote"), pilotes, ResumenPilotes[l], 0, QString()}}});

    for (Tabla& t : tablas) {
        if (!t.imprimir) continue;
        const auto cols = Columnas(t.columna, QStringLiteral("CANTIDAD"));
        const float ancho = AnchoDe(cols);
        r.y += 0.7f;
        r.IniciarTabla(t.titulo, TwipsACm(float(r.s->PageWidth())) / 2 - ancho / 2, cols);
        const int n = int(t.renglones.size());
        MostrarAvancePaginas(0, n);
        // References into the summary state, so the totals stay available after this call.
        float& pesoTotal = r.pesoEspeciales[t.clase];
        float& valorTotal = r.valorEspeciales[t.clase];
        for (int i = 0; i < n; ++i) {
            MostrarAvancePaginas(i + 1, n);
            const Renglon& d = t.renglones[size_t(i)];
            r.AsegurarFila(ResumenPesoFilaDatos);
            Fila f{r, r.x0, r.y, r.y + ResumenPesoFilaDatos};
            f.Celda(ResumenPesoReferencia, nd);
            f.Celda(ResumenPesoColada, nd);
            f.Celda(ResumenPesoDiametro, d.nombre);
            f.Celda(ResumenPesoLongitud, Format(double(d.cantidad), QStringLiteral(" ######")).trimmed());
            if (ResumenPesoPeso > 0) {
                f.Celda(ResumenPesoPeso, Format(d.peso, QStringLiteral("#####.00")).trimmed());
                const float w8 = float(Redondeado(d.peso, QStringLiteral("#####.00000000")));
                // Joist rows accumulate. The other kinds have a single row, so assigning sets
                // their total.
                pesoTotal = t.clase == 0 ? pesoTotal + w8 : w8;
            }
            f.Celda(ResumenPesoVUnitario, nd);
            QString valor;
            if (conValor) {
                // A row is valued when its price is positive, or when its table has no warning
                // text (connectors).
                if (d.precio > 0 || t.aviso.isEmpty()) {
                    const double kg = Redondeado(EnKilogramos(d.peso), QStringLiteral("#####.000000000"));
                    const double v = double(d.precio) * kg;
                    valor = Pesos(v);
                    valorTotal += float(v);
                    AgregarItemFactura(d.item, kg, double(d.precio));
                } else {
                    AvisoUnaVez(t.aviso, *t.avisado);
                }
            }
            f.Celda(ResumenPesoVTotal, valor);
            r.y += ResumenPesoFilaDatos;
        }
        // Each table's totals row shows its own kind's weight and value.
        Totales(r, t.total, double(pesoTotal), Pesos(double(valorTotal)), ancho);
    }
}
