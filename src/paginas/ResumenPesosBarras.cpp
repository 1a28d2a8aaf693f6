// The bar tables of the weight summary, one per production line: bent and stirrup bars together or
// apart, standard stock, grafiles, package elements and cut bars sold by weight. Every row is valued
// with the weight that its own table shows.
#include <algorithm>

#include "cartilla/Coladas.h"
#include "cartilla/Resumenes.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/ResumenPesosInterno.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// The number of bar types clamped to 0..MaxBarras, so the loops that run from 1 never index past
// the catalogue. A negative count gives no iterations.
int NumeroDeBarras() {
    return std::clamp<int>(NumeroBarras, 0, MaxBarras);
}

// A bar type's length count clamped to 0..MaxLongitudesBarra. With 0 lengths, HayEstandar still
// checks slot 0 of the standard table.
int LongitudesDe(const TipoBarra& b) {
    return std::clamp<int>(b.NumeroLongitudes, 0, MaxLongitudesBarra);
}

// Index into the per-base fields RefFigurada, RefLongitud and W. Any value outside 0..1 is clamped
// to the nearer end.
int Base() {
    return std::clamp<int>(BaseDePesos, 0, 1);
}

// Which bar tables have content in the list slot. It is computed once per summary and used to skip
// empty tables.
struct Presencia {
    bool barras = false, estribadora = false, dobladora = false, porPeso = false;
    bool grafiles = false, paquetes = false, estandar = false;
};

// True when any standard-length cell 0..LongitudesDe of this bar type holds a positive amount in
// the slot.
bool HayEstandar(size_t lista, int b) {
    const TipoBarra& t = Barras[size_t(b)];
    for (int k = 0; k <= LongitudesDe(t); ++k)
        if (ResumenEstandarLongitud[lista][size_t(b)][size_t(k)] > 0) return true;
    return false;
}

// Each bar type feeds exactly one of three flags: grafiles when SoloEstandar is set, packages when
// only SoloPeso is set, otherwise standard. A package type also counts when it is marked in use
// (MarcaUso > 0), even with no package length in the slot.
Presencia Presentes(int16_t lista) {
    const size_t l = size_t(lista);
    Presencia p;
    for (int b = 1; b <= NumeroDeBarras(); ++b) {
        const size_t i = size_t(b);
        const TipoBarra& t = Barras[i];
        p.barras |= ResumenLongitud[l][i] > 0;
        p.estribadora |= ResumenComercialesLongitud[l][i] > 0;
        p.dobladora |= ResumenFiguradasLongitud[l][i] > 0;
        p.porPeso |= ResumenPorPesoLongitud[l][i] > 0;
        const bool paquetes = ResumenPaquetesLongitud[l][i] > 0;
        if (t.SoloEstandar != 0)
            p.grafiles |= HayEstandar(l, b);
        else if (t.SoloPeso != 0)
            p.paquetes |= t.MarcaUso > 0 || paquetes;
        else
            p.estandar |= HayEstandar(l, b) || paquetes;
    }
    // The stirrup, bent and cut-by-weight flags hold only when the combined length table also has
    // a positive entry. A positive machine table with all combined lengths at zero prints nothing.
    p.estribadora &= p.barras;
    p.dobladora &= p.barras;
    p.porPeso &= p.barras;
    return p;
}

// The cells of one row, left to right over the visible columns.
struct Fila {
    EstadoResumen& r;
    float x;
    float y1, y2;
    // Cells are always laid left to right in column order, matching the order that Columnas lists.
    // A hidden column (width 0 or less) draws nothing and does not advance x, so the next visible
    // cell closes the gap.
    void Celda(float ancho, const QString& texto) {
        if (ancho <= 0) return;
        r.Celda(x, y1, x + ancho, y2, texto);
        x += ancho;
    }
};

// The diameter text is the second nomenclature entry, with "***" appended for bar types of special
// fabrication.
QString Diametro(const TipoBarra& t) {
    return t.Nomenclatura[1] + (t.FabricacionEspecial != 0 ? QStringLiteral("***") : QString());
}

// Value of a bar type's row or block from the weight its table shows; recorded as an invoice item.
double Valorar(EstadoResumen& r, const TipoBarra& t, double peso) {
    // Weight and price are each rounded to whole units through the "0" pattern before multiplying;
    // for example 12.6 kg at 1500.4 gives 13 × 1500 = 19500. The invoice item keeps the unrounded
    // price.
    const double kg = Redondeado(EnKilogramos(peso), QStringLiteral("0"));
    const double valor = Redondeado(double(t.Precio), QStringLiteral("0")) * kg;
    // valorBarras is a single running value across all bar tables of the summary. Each Totales row
    // therefore shows the value accumulated up to and including its table.
    r.valorBarras += valor;
    AgregarItemFactura(QStringLiteral("Barra ") + t.Nomenclatura[1], kg, double(t.Precio));
    return valor;
}

struct Seccion {
    QString titulo;
    QString total;
    bool estandar;  // a block of sub-rows per bar type, with the quantity column
};

// The label sits in an unframed 5 cm cell just left of the weight column. xP, the weight column's
// left edge, is found by stepping back from the table's right edge past the visible value columns.
void Totales(EstadoResumen& r, const QString& etiqueta, double peso, float anchoTabla) {
    r.AsegurarFila(ResumenPesoFilaDatos);
    const float y1 = r.y, y2 = r.y + ResumenPesoFilaDatos;
    const float pesoAncho = std::max(0.0f, ResumenPesoPeso);
    const float xP =
        r.x0 + anchoTabla - pesoAncho - std::max(0.0f, ResumenPesoVTotal) - std::max(0.0f, ResumenPesoVUnitario);
    if (ResumenPesoPeso > 0) {
        r.Celda(xP - 5.0f, y1, xP, y2, etiqueta, 5, false);
        r.Celda(xP, y1, xP + pesoAncho, y2, Format(peso, QStringLiteral("#####.00")).trimmed());
    }
    // The value shown is the cumulative valorBarras, not only this table's share.
    if (ResumenPesoVTotal > 0)
        r.Celda(r.x0 + anchoTabla - ResumenPesoVTotal, y1, r.x0 + anchoTabla, y2,
                Format(r.valorBarras, QStringLiteral("$###,###,##0")).trimmed());
    // Leaves a 0.7 cm gap after the totals row before the next table.
    r.y = y2 + 0.7f;
}

// The order here must match the order of the Fila cells in both table printers. Only standard
// tables get the quantity column, and the length column is titled PAQUETE in the package table.
std::vector<ColumnaResumen> Columnas(bool estandar, bool paquetes) {
    std::vector<ColumnaResumen> c{
        {ResumenPesoReferencia, QStringLiteral("REFERENCIA")},
        {ResumenPesoColada, QStringLiteral("COLADA/PROVEEDOR")},
        {ResumenPesoDiametro, QStringLiteral("DIAMETRO")},
        {ResumenPesoResistencia, QStringLiteral("Fy (Mpa)")},
        {ResumenPesoLongitud, paquetes ? QStringLiteral("PAQUETE") : QStringLiteral("LONGITUD ") + UnidadLongitud(-1)},
    };
    if (estandar) c.push_back({ResumenPesoCantidad, QStringLiteral("CANTIDAD")});
    c.push_back({ResumenPesoPeso, QStringLiteral("PESO ") + UnidadPeso(-1)});
    c.push_back({ResumenPesoVUnitario, QStringLiteral("V. Unitario($)")});
    c.push_back({ResumenPesoVTotal, QStringLiteral("V. Total($)")});
    return c;
}

// A table of one row per bar type: its length and weight tables and the length pattern.
void SeccionSencilla(EstadoResumen& r, int numero, const Seccion& sec, const TablaResumenBarras& longitudes,
                     const TablaResumenBarras& pesos, const QString& patron) {
    const size_t l = size_t(r.lista);
    SuperficieImpresion& s = *r.s;
    const std::vector<ColumnaResumen> cols = Columnas(false, false);
    float ancho = 0;
    for (const ColumnaResumen& c : cols) ancho += std::max(0.0f, c.Ancho);
    r.y += 0.1f;
    // Centres the table: the page width is converted from twips to cm, and half the visible column
    // width is subtracted.
    r.IniciarTabla(sec.titulo, TwipsACm(float(s.PageWidth())) / 2 - ancho / 2, cols);
    MostrarAvancePaginas(0, NumeroDeBarras());
    const size_t base = size_t(Base());
    for (int b = 1; b <= NumeroDeBarras(); ++b) {
        MostrarAvancePaginas(b, NumeroDeBarras());
        const TipoBarra& t = Barras[size_t(b)];
        // Only bar types with a positive length in this table get a row. The negated comparison
        // also skips NaN.
        const float longitud = longitudes[l][size_t(b)];
        if (!(longitud > 0)) continue;
        const double peso = double(pesos[l][size_t(b)]);
        r.AsegurarFila(ResumenPesoFilaDatos);
        Fila f{r, r.x0, r.y, r.y + ResumenPesoFilaDatos};
        f.Celda(ResumenPesoReferencia, t.RefFigurada[base].trimmed());
        // Bent and simple rows use supplier slot 0 of the bar type.
        f.Celda(ResumenPesoColada, t.ColadaFigurada + QStringLiteral("/") + Proveedores[size_t(b)][0]);
        f.Celda(ResumenPesoDiametro, Diametro(t));
        f.Celda(ResumenPesoResistencia, Format(double(t.Fy), QStringLiteral("#####")));
        f.Celda(ResumenPesoLongitud, Format(double(longitud), patron).trimmed());
        if (ResumenPesoPeso > 0) {
            f.Celda(ResumenPesoPeso, Format(peso, QStringLiteral("#####.00")).trimmed());
            // The section weight accumulates each row's weight rounded to 8 decimals, while the
            // row itself shows 2.
            r.pesoBarras[numero] += Redondeado(peso, QStringLiteral("#####.00000000"));
        }
        // The unit price is printed in both branches. Valorar, and so the invoice item, runs only
        // when the value column is visible.
        if (ResumenPesoVTotal > 0) {
            const double valor = Valorar(r, t, peso);
            f.Celda(ResumenPesoVUnitario, Format(double(t.Precio), QStringLiteral("$###,##0")).trimmed());
            f.Celda(ResumenPesoVTotal, Format(valor, QStringLiteral("$###,###,##0")).trimmed());
        } else {
            f.Celda(ResumenPesoVUnitario, Format(double(t.Precio), QStringLiteral("$###,##0")).trimmed());
        }
        r.y += ResumenPesoFilaDatos;
    }
    // The totals row uses this section's own weight sum.
    Totales(r, sec.total, r.pesoBarras[numero], ancho);
}

// One sub-row of a standard block.
struct SubFila {
    QString referencia, colada, longitud, cantidad;
    double peso = 0;
};

// A table of standard stock: per bar type a block of one sub-row per standard length it uses and one
// of its coils and packages.
void SeccionEstandar(EstadoResumen& r, int numero, const Seccion& sec, bool (*toma)(const TipoBarra&)) {
    const size_t l = size_t(r.lista);
    SuperficieImpresion& s = *r.s;
    // Section number 5 is the package table, which switches the length column to packages and
    // enables the package count.
    const bool paquetes = numero == 5;
    const std::vector<ColumnaResumen> cols = Columnas(true, paquetes);
    float ancho = 0;
    for (const ColumnaResumen& c : cols) ancho += std::max(0.0f, c.Ancho);
    r.y += 0.1f;
    r.IniciarTabla(sec.titulo, TwipsACm(float(s.PageWidth())) / 2 - ancho / 2, cols);
    MostrarAvancePaginas(0, NumeroDeBarras());
    const size_t base = size_t(Base());
    for (int b = 1; b <= NumeroDeBarras(); ++b) {
        MostrarAvancePaginas(b, NumeroDeBarras());
        const TipoBarra& t = Barras[size_t(b)];
        if (!toma(t)) continue;
        // A bar type enters only if the slot has a positive standard slot 0 or package length. The
        // sub-rows themselves come from the bar type's own counters, not from the slot's tables.
        if (!(ResumenEstandarLongitud[l][size_t(b)][0] > 0 || ResumenPaquetesLongitud[l][size_t(b)] > 0)) continue;
        std::vector<SubFila> sub;
        const float w = t.W[base];
        // One sub-row per length 1..n with a positive piece count. Its weight is pieces × standard
        // length × W of the base; for example 10 × 6.00 × 0.994 = 59.64.
        for (int k = 1; k <= LongitudesDe(t); ++k) {
            const int32_t piezas = t.ContadorLongitud[size_t(k)];
            if (piezas <= 0) continue;
            SubFila f;
            f.referencia = t.RefLongitud[base][size_t(k)];
            // The supplier for length k is taken from slot k + 1; the coil row uses slot 15.
            f.colada = t.ColadaLongitud[size_t(k)] + QStringLiteral("/") + Proveedores[size_t(b)][size_t(k + 1)];
            f.longitud = Format(double(t.LongitudEstandar[size_t(k)]), QStringLiteral("###.00")).trimmed();
            f.cantidad = Format(double(piezas), QStringLiteral("#####0.0")).trimmed();
            f.peso = double(float(piezas) * t.LongitudEstandar[size_t(k)] * w);
            sub.push_back(f);
        }
        // A type marked in use gets a coil/package sub-row whose weight is ContadorPiezas taken
        // directly.
        if (t.MarcaUso > 0) {
            SubFila f;
            f.referencia = t.ReferenciaChipa;
            f.colada = t.ColadaChipa + QStringLiteral("/") + Proveedores[size_t(b)][15];
            f.longitud = QStringLiteral("Paq/chipa");
            // In the package table, with a package weight set, the quantity is the number of whole
            // packages truncated with a 0.001 tolerance; for example 2000 / 500 → 4. Otherwise the
            // quantity stays blank.
            if (paquetes && t.PesoPaquete > 0 && t.SoloPeso != 0) {
                f.longitud = QStringLiteral("Paq/") + TextoPlano(t.PesoPaquete) + QStringLiteral("  ") + UnidadPeso(0);
                f.cantidad = TextoPlano(Int(double(t.ContadorPiezas) / double(t.PesoPaquete) + 0.001));
            }
            f.peso = double(t.ContadorPiezas);
            sub.push_back(f);
        }
        // A bar type with no sub-rows prints nothing, not even an empty block.
        if (sub.empty()) continue;
        double pesoPropio = 0;
        for (size_t i = 0; i < sub.size(); ++i) {
            const SubFila& d = sub[i];
            r.AsegurarFila(ResumenPesoFilaDatos);
            Fila f{r, r.x0, r.y, r.y + ResumenPesoFilaDatos};
            f.Celda(ResumenPesoReferencia, d.referencia);
            f.Celda(ResumenPesoColada, d.colada);
            f.Celda(ResumenPesoDiametro, Diametro(t));
            f.Celda(ResumenPesoResistencia, Format(double(t.Fy), QStringLiteral("#####")));
            f.Celda(ResumenPesoLongitud, d.longitud);
            f.Celda(ResumenPesoCantidad, d.cantidad);
            pesoPropio += d.peso;
            if (ResumenPesoPeso > 0) {
                f.Celda(ResumenPesoPeso, Format(d.peso, QStringLiteral("#####.00")).trimmed());
                // Each sub-row is added to the section total rounded to one decimal, while the row
                // shows two.
                r.pesoBarras[numero] += Redondeado(d.peso, QStringLiteral("#####0.0"));
            }
            // The price and the value of the bar type stand on its block's last sub-row.
            const bool ultima = i + 1 == sub.size();
            // Earlier sub-rows leave both price cells empty, but the cells are still drawn so that
            // the frames line up.
            QString unitario, valor;
            if (ultima) {
                unitario = Format(double(t.Precio), QStringLiteral("$###,##0")).trimmed();
                if (ResumenPesoVTotal > 0)
                    valor = Format(Valorar(r, t, pesoPropio), QStringLiteral("$###,###,##0")).trimmed();
            }
            f.Celda(ResumenPesoVUnitario, unitario);
            f.Celda(ResumenPesoVTotal, valor);
            r.y += ResumenPesoFilaDatos;
        }
    }
    // The section total is the one-decimal sum built above.
    Totales(r, sec.total, r.pesoBarras[numero], ancho);
}

// The three predicates split the bar types the same way Presentes does, so each type lands in
// exactly one standard-kind table.
bool TomaEstandar(const TipoBarra& t) {
    return t.SoloEstandar == 0 && t.SoloPeso == 0;
}
bool TomaGrafiles(const TipoBarra& t) {
    return t.SoloEstandar != 0;
}
bool TomaPaquetes(const TipoBarra& t) {
    return t.SoloPeso != 0 && t.SoloEstandar == 0;
}

}  // namespace

// Tables print in a fixed order: combined or stirrup and bent, standard, grafiles, packages, cut.
// Nothing prints when no flag is set.
void ImprimirSeccionesDeBarras(EstadoResumen& r) {
    const Presencia p = Presentes(r.lista);
    if (!(p.barras || p.estandar || p.grafiles || p.estribadora || p.dobladora || p.paquetes || p.porPeso)) return;
    const OpcionesResumenPesos& o = *r.opciones;
    const bool juntas = o.FiguradasJuntas;
    // Combined mode prints the combined tables as section 0 and skips the stirrup, bent and cut
    // tables, whatever ConEstribadora and ConDobladora say.
    if (juntas && (p.estribadora || p.dobladora))
        SeccionSencilla(
            r, 0,
            {QStringLiteral("RESUMEN DE PESOS BARRAS FIGURADAS"), QStringLiteral("TOTAL BARRAS FIGURADAS"), false},
            ResumenLongitud, ResumenPeso, QStringLiteral("###,##0.00"));
    if (!juntas && o.ConEstribadora && p.estribadora)
        SeccionSencilla(r, 1,
                        {QStringLiteral("RESUMEN DE PESOS ESTRIBADORA"), QStringLiteral("TOTAL ESTRIBADORA"), false},
                        ResumenComercialesLongitud, ResumenComercialesPeso, QStringLiteral("###,##0"));
    if (!juntas && o.ConDobladora && p.dobladora)
        SeccionSencilla(r, 2, {QStringLiteral("RESUMEN DE PESOS DOBLADORA"), QStringLiteral("TOTAL DOBLADORA"), false},
                        ResumenFiguradasLongitud, ResumenFiguradasPeso, QStringLiteral("###,##0.0"));
    // All three standard-kind tables depend on ConEstandar alone.
    if (o.ConEstandar && p.estandar)
        SeccionEstandar(r, 3,
                        {QStringLiteral("RESUMEN DE PESOS BARRAS ESTANDAR"), QStringLiteral("TOTAL ESTANDAR"), true},
                        TomaEstandar);
    if (o.ConEstandar && p.grafiles)
        SeccionEstandar(r, 4, {QStringLiteral("RESUMEN DE PESOS GRAFILES"), QStringLiteral("TOTAL GRAFILES"), true},
                        TomaGrafiles);
    if (o.ConEstandar && p.paquetes)
        SeccionEstandar(
            r, 5,
            {QStringLiteral("RESUMEN DE PESOS ELEMENTOS DE PAQUETE"), QStringLiteral("TOTAL PESO PAQUETES"), true},
            TomaPaquetes);
    // Cut bars sold by weight depend on ConDobladora and are hidden in combined mode.
    if (!juntas && o.ConDobladora && p.porPeso)
        SeccionSencilla(r, 6, {QStringLiteral("RESUMEN DE PESOS CIZALLA"), QStringLiteral("TOTAL CIZALLA"), false},
                        ResumenPorPesoLongitud, ResumenPorPesoPeso, QStringLiteral("###,##0.0"));
}
