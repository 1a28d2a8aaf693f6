/*
 * Fills the printed listing table from the current element's rows. It places the current page
 * format's columns by their order numbers and drops the rows whose class the list does not ask
 * for. It then writes each row's cells, sums the total weights into shared globals together with
 * per-catalogue-entry subtotals, and sets each row's height. LlenarFilasListado drives the work:
 * it uses the column helpers to place columns and QuitarFila to remove rows. It runs AnalizarLinea
 * for each row and reads analysed record 0 right after, before any later analysis overwrites it.
 */
#include "cartilla/FilasListado.h"

#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Referencias.h"
#include "cartilla/TablaListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

// Each subtotal is indexed by catalogue entry. Consecutive rows of the same entry add up, and a
// row of a different entry restarts that entry's value. So an entry that appears again after
// another is reset to that row's weight.
std::array<float, MaxBarras + 1> SubtotalPesoBarras{};
std::array<float, MaxBarras + 1> SubtotalPesoBasculaBarras{};
std::array<float, MaxMallas + 1> SubtotalPesoMallas{};
// Resized on every fill to the joist table's length plus one, all zero.
std::vector<float> SubtotalPesoJoist;

namespace {

// A column of a page format: its name in the printed table, its width (negative: not printed), its
// order number and its title.
struct ColumnaFormato {
    QString nombre;
    float ancho = 0;
    int16_t orden = 0;
    QString titulo;
};

// Eleven named columns followed by six ruled columns.
constexpr int NumeroColumnasFormato = 17;

// The named columns fill positions 0 to 10, and ruled columns RAYA0 to RAYA5 fill 11 to 16.
std::array<ColumnaFormato, NumeroColumnasFormato> ColumnasDeFormato(const FormatoPagina& f) {
    std::array<ColumnaFormato, NumeroColumnasFormato> c{{
        {QStringLiteral("CANTIDAD"), f.AnchoCantidad, f.OrdenCantidad, f.TituloCantidad},
        {QStringLiteral("DIAGRAMA"), f.AnchoDiagrama, f.OrdenDiagrama, f.TituloDiagrama},
        {QStringLiteral("DIAMETRO"), f.AnchoDiametro, f.OrdenDiametro, f.TituloDiametro},
        {QStringLiteral("LONGITUD"), f.AnchoLongitud, f.OrdenLongitud, f.TituloLongitud},
        {QStringLiteral("LONGITUDCORTE"), f.AnchoLongitudCorte, f.OrdenLongitudCorte, f.TituloLongitudCorte},
        {QStringLiteral("LONGITUDTOTAL"), f.AnchoLongitudTotal, f.OrdenLongitudTotal, f.TituloLongitudTotal},
        {QStringLiteral("PESOTOTAL"), f.AnchoPesoTotal, f.OrdenPesoTotal, f.TituloPesoTotal},
        {QStringLiteral("PESOBASCULA"), f.AnchoPesoBascula, f.OrdenPesoBascula, f.TituloPesoBascula},
        {QStringLiteral("PESOUNITARIO"), f.AnchoPesoUnitario, f.OrdenPesoUnitario, f.TituloPesoUnitario},
        {QStringLiteral("REFERENCIA"), f.AnchoReferencia, f.OrdenReferencia, f.TituloReferencia},
        {QStringLiteral("UBICACION"), f.AnchoUbicacion, f.OrdenUbicacion, f.TituloUbicacion},
    }};
    for (int i = 0; i < 6; ++i) {
        const ColumnaRayada& r = f.Rayados[size_t(i)];
        c[size_t(11 + i)] = {QStringLiteral("RAYA") + QString::number(i), r.Ancho, r.Orden, r.Titulo};
    }
    return c;
}

// An out-of-range format number uses the first or last format.
const FormatoPagina& Formato(int16_t formato) {
    return FormatosPagina[size_t(std::clamp<int>(formato, 0, NumeroFormatosPagina - 1))];
}

void Escribir(const QString& columna, int fila, const QString& texto) {
    TablaListado.PonerTexto(fila, IndiceColumna(columna), texto);
}

// The style number is clamped to 0..50, and a style without a size prints at 10.
float TamanoEstilo(int16_t estilo) {
    const float t = EstilosTexto[size_t(std::clamp<int>(estilo, 0, 50))].Tamano;
    return t == 0 ? 10.0f : t;
}

}  // namespace

// Answers the first table column with that name, or ColumnaOculta when no placed column has it.
int16_t IndiceColumna(const QString& nombre) {
    for (int i = 0; i < MaxColumnasListado; ++i) {
        if (TablaListado.Columnas[size_t(i)].Nombre == nombre) return int16_t(i);
    }
    return ColumnaOculta;
}

// A column's printed position is its order minus the hidden columns ordered before it. For
// example, order 5 with hidden columns at orders 2 and 3 gives position 3.
int16_t NumeroColumnasListado(int16_t orden, int16_t formato) {
    int ocultas = 0;
    for (const ColumnaFormato& c : ColumnasDeFormato(Formato(formato))) {
        if (c.orden < orden && c.ancho < 0) ++ocultas;
    }
    return int16_t(orden - ocultas);
}

// For example, order 4 with printed columns of widths 2 and 3 at orders 1 and 3, and a hidden
// column at order 2, gives 5.
float AnchoColumnasAdicionales(int16_t orden, int16_t formato) {
    // Only printed columns take room: a hidden column ordered before this one adds nothing.
    float ancho = 0;
    for (const ColumnaFormato& c : ColumnasDeFormato(Formato(formato))) {
        if (c.orden < orden && c.ancho >= 0) ancho += c.ancho;
    }
    return ancho;
}

// With a separator and a per-line count, the line count is the number of separators divided by
// porLinea, rounded up by adding 0.999. For example, 5 separators at 2 per line give Int(3.499),
// which is 3. Text with no separator falls through to the width rule: text width over column
// width, rounded up by adding 0.99 and clamped to the 16-bit range.
int16_t AjustarTextoAncho(SuperficieImpresion& superficie, const QString& texto, float ancho, int16_t porLinea,
                          const QString& separador, int16_t estilo) {
    if (porLinea >= 1 && !separador.isEmpty()) {
        const qsizetype cuenta = texto.count(separador);
        if (cuenta >= 1) return int16_t(Int(double(cuenta) / double(porLinea) + 0.999));
    }
    superficie.FontSize(TamanoEstilo(estilo));
    const double anchoTexto = superficie.TextWidth(texto);
    const int32_t anchoTwips = CmATwips(ancho);
    // A column without width holds one line of whatever it is given.
    if (anchoTwips <= 0) return 1;
    return int16_t(std::clamp(Int(anchoTexto / double(anchoTwips) + 0.99), 0.0, 32767.0));
}

// Answers a row height in centimetres. The location text is wrapped at "]." into the location
// column less 0.8 cm, and the height is the line count plus two, times the height of a letter in
// style 7.
float AnchoTextoListado(SuperficieImpresion& superficie, const QString& texto, int16_t formato) {
    const FormatoPagina& f = Formato(formato);
    superficie.FontSize(TamanoEstilo(7));
    const float alto = TwipsACm(float(superficie.TextHeight(QStringLiteral("A"))));
    const int16_t n =
        AjustarTextoAncho(superficie, texto, f.AnchoUbicacion - 0.8f, f.ColumnasUbicacion, QStringLiteral("]."), 7);
    return float(n + 2) * alto;
}

// A row number outside 0..MaxFilas on either side makes the call do nothing.
void CopiarFila(const FilasElemento& origen, int16_t filaOrigen, FilasElemento& destino, int16_t filaDestino) {
    if (filaOrigen < 0 || filaOrigen > MaxFilas || filaDestino < 0 || filaDestino > MaxFilas) return;
    const size_t o = size_t(filaOrigen);
    const size_t d = size_t(filaDestino);
    destino.TextoFila[d] = origen.TextoFila[o];
    destino.CantidadFila[d] = origen.CantidadFila[o];
    destino.CantidadFila2[d] = origen.CantidadFila2[o];
    destino.DescripcionFila[d] = origen.DescripcionFila[o];
    destino.AltoFila[d] = origen.AltoFila[o];
    destino.IndiceFila[d] = origen.IndiceFila[o];
    destino.TipoFila[d] = origen.TipoFila[o];
    destino.MedidaFila[d] = origen.MedidaFila[o];
    destino.LongitudCorteFila[d] = origen.LongitudCorteFila[o];
    destino.PesoFila[d] = origen.PesoFila[o];
}

// Moves rows r+1..n up by one and lowers the count. The old last row stays in its slot, but it now
// lies beyond the count.
void SubirFilas(FilasElemento& filas, int16_t r) {
    if (r < 1) return;
    const int n = std::min<int>(filas.NumeroFilas, MaxFilas);
    for (int i = r; i < n; ++i) CopiarFilaEnConjunto(filas, int16_t(i + 1), int16_t(i));
    if (filas.NumeroFilas > 0) filas.NumeroFilas = int16_t(filas.NumeroFilas - 1);
}

// The original row numbers in OrdenFilas are shifted the same way, so each remaining row keeps the
// number step 5 gave it.
void QuitarFila(FilasElemento& filas, int16_t r) {
    if (r < 1) return;
    auto& orden = TablaListado.OrdenFilas;
    const int n = std::min<int>(filas.NumeroFilas, MaxFilas);
    for (int i = r; i < n; ++i) {
        if (size_t(i + 1) < orden.size()) orden[size_t(i)] = orden[size_t(i + 1)];
    }
    SubirFilas(filas, r);
}

void LlenarFilasListado(SuperficieImpresion& superficie, int16_t tipo) {
    FilasElemento& filas = Filas;
    TablaImpresa& t = TablaListado;
    const int16_t formato = int16_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1));
    const FormatoPagina& f = Formato(formato);

    // 1. Wanted classes.
    std::array<bool, 6> q{};
    // A tipo of 0 to 5 asks for one class. Above 1000, each decimal digit position switches a
    // class on. For example, 11245: 1245 ≥ 1000 turns on 1, 245 ≥ 200 turns on 2, 45 ≥ 40 turns on
    // 4, and 5 ≥ 5 turns on 5.
    for (int i = 0; i <= 5; ++i) q[size_t(i)] = tipo == i;
    if (tipo > 1000) {
        if (tipo % 10000 >= 1000) q[1] = true;
        if (tipo % 1000 >= 200) q[2] = true;
        if (tipo % 100 >= 40) q[4] = true;
        if (tipo % 10 >= 5) q[5] = true;
    }

    // 2. Table sized from the rows.
    filas.NumeroFilas = int16_t(std::clamp<int>(filas.NumeroFilas, 0, MaxFilas));
    t.Dimensionar(filas.NumeroFilas, ColumnaOculta);
    t.NumeroColumnasTabla = 0;
    t.NumeroFilasTabla = filas.NumeroFilas;

    // 3. The printed columns of the format.
    for (const ColumnaFormato& c : ColumnasDeFormato(f)) {
        // A negative width means the column is not printed. The negated test also skips a width
        // that is not a number.
        if (!(c.ancho >= 0)) continue;
        const int p = NumeroColumnasListado(c.orden, formato) - 1;
        // A column whose computed position falls outside the table is left out.
        if (p < 0 || p >= MaxColumnasListado) continue;  // an order outside 1..17 is not printed
        t.PonerTexto(0, p, c.titulo);
        ColumnaListado& col = t.Columnas[size_t(p)];
        col.Ancho = c.ancho;
        col.Posicion = AnchoColumnasAdicionales(c.orden, formato);
        col.Nombre = c.nombre;
        t.NumeroColumnasTabla = int16_t(t.NumeroColumnasTabla + 1);
    }

    // 4. Totals and subtotals start from zero.
    QString salida;
    int16_t columnaPeso = -1;
    // Analyses row 1 first so previaBarra starts at its bar. The first bar row then adds onto its
    // entry, which was zeroed just below.
    AnalizarLinea(QStringLiteral("1000  ") + filas.TextoFila[1], 0, 0, salida, columnaPeso, 0);
    int previaBarra = LineasAnalizadas[0].IndiceBarra;
    TotalPesoListado = 0;
    TotalPesoBasculaListado = 0;
    SubtotalPesoBarras.fill(0);
    SubtotalPesoBasculaBarras.fill(0);
    SubtotalPesoMallas.fill(0);
    SubtotalPesoJoist.assign(size_t(std::max<int>(NumeroJoistSencillos, 0)) + 1, 0.0f);
    TotalPesoConectores = 0;
    TotalPesoPasajuntas = 0;
    TotalPesoPilotes = 0;
    int previaMalla = 0;
    int previoJoist = 0;

    // 5. Each row's number before rows are dropped.
    for (int r = 1; r <= filas.NumeroFilas; ++r) t.OrdenFilas[size_t(r)] = int16_t(r);

    // 6. Rows that do not belong to the list kind.
    if (tipo != ListadoDespacho) {
        int r = 1;
        // After a removal, r does not advance, because the next row has moved into slot r.
        while (r <= filas.NumeroFilas) {
            const QString& texto = filas.TextoFila[size_t(r)];
            const QString linea = QStringLiteral("1  ") + texto;
            float k = 0;
            bool quitar = false;
            // The first matching test decides: mesh rows start with "M ", then come standard
            // straight bars, figured bars and commercial bars, each dropped when its class is not
            // wanted.
            if (!q[5] && texto.left(2) == QLatin1String("M ")) {
                quitar = true;
            } else if (!q[4] && EsBarraRectaEstandar(linea, k)) {
                quitar = true;
            } else if (!q[1] && EsBarraFigurada(linea, false)) {
                quitar = true;
            } else if (!q[2] && EsBarraComercial(linea)) {
                quitar = true;
            }
            if (quitar) {
                QuitarFila(filas, int16_t(r));
            } else {
                ++r;
            }
        }
        t.NumeroFilasTabla = filas.NumeroFilas;
    }

    // 7. Cells, totals, subtotals and heights.
    const QString fmt2 = FormatoDosDecimales;
    const int basePeso = std::clamp<int>(BaseDePesos, 0, 1);
    for (int r = 1; r <= filas.NumeroFilas; ++r) {
        const size_t fr = size_t(r);
        for (int i = 0; i <= 5; ++i) {
            // Each ruled column gets the placeholder text "RAYA" and its number.
            Escribir(QStringLiteral("RAYA") + QString::number(i), r, QStringLiteral("RAYA ") + QString::number(i));
        }
        const QString linea = QStringLiteral("1000  ") + filas.TextoFila[fr];
        columnaPeso = -1;
        AnalizarLinea(linea, 0, 0, salida, columnaPeso, 0);
        // A copy, so this row's values stay fixed for the rest of the loop body.
        const LineaAnalizada reg = LineasAnalizadas[0];
        const int32_t cantidad = filas.CantidadFila[fr];
        const float qf = float(cantidad);

        QString textoCantidad = Str(cantidad);
        const int32_t total = filas.CantidadFila2[fr];
        // A partial quantity reads like "5 de 12" when the second quantity is positive and
        // different.
        if (total > 0 && total != cantidad) textoCantidad += QStringLiteral(" de ") + Str(total);
        Escribir(QStringLiteral("CANTIDAD"), r, textoCantidad);
        Escribir(QStringLiteral("UBICACION"), r, filas.DescripcionFila[fr]);
        if (ImprimirReferencias != 0)
            Escribir(QStringLiteral("REFERENCIA"), r, BuscarReferencia(filas.TextoFila[fr], 1));

        const QString largo = Format(reg.Longitud, QStringLiteral("#0.00#"));
        // A tiny amount is added so a cut length stored just below a rounding boundary rounds up.
        const QString corte = Format(reg.LongitudCorte + 0.00001f, QStringLiteral("#0.00"));
        switch (reg.TipoFigura) {
            case 18: {  // shear connectors
                // Connector weight is the quantity times the single PesoConector value.
                const float peso = qf * PesoConector;
                Escribir(QStringLiteral("DIAMETRO"), r, QStringLiteral("Estandar"));
                Escribir(QStringLiteral("LONGITUD"), r, QString());
                Escribir(QStringLiteral("LONGITUDCORTE"), r, QString());
                Escribir(QStringLiteral("LONGITUDTOTAL"), r, QString());
                Escribir(QStringLiteral("PESOTOTAL"), r, Format(peso, fmt2));
                Escribir(QStringLiteral("PESOUNITARIO"), r, Format(PesoConector, fmt2));
                filas.AltoFila[fr] = f.AlturaFilaOtros;
                TotalPesoListado += peso;
                TotalPesoConectores = peso;
                break;
            }
            case 19:    // dowel baskets
            case 20: {  // pile cages
                // These kinds use the row's own stored weight and have no unit weight.
                const float peso = filas.PesoFila[fr];
                Escribir(QStringLiteral("DIAMETRO"), r,
                         reg.TipoFigura == 19 ? QStringLiteral("Pasajuntas") : QStringLiteral("Pilote"));
                Escribir(QStringLiteral("LONGITUD"), r, largo);
                Escribir(QStringLiteral("LONGITUDCORTE"), r, largo);
                Escribir(QStringLiteral("LONGITUDTOTAL"), r, largo);
                Escribir(QStringLiteral("PESOTOTAL"), r, Format(peso, fmt2));
                Escribir(QStringLiteral("PESOUNITARIO"), r, QString());
                filas.AltoFila[fr] = f.AlturaFilaOtros;
                TotalPesoListado += peso;
                if (reg.TipoFigura == 19) {
                    TotalPesoPasajuntas += peso;
                } else {
                    TotalPesoPilotes += peso;
                }
                break;
            }
            case 17: {  // joists
                const float peso = filas.PesoFila[fr];
                const int fila = reg.IndiceJoist;
                // A joist outside the table gets no name and no subtotal, but its weight still
                // counts in the list total.
                const bool enTabla = fila >= 1 && size_t(fila) < JoistSencillos.size();
                Escribir(QStringLiteral("DIAMETRO"), r, enTabla ? JoistSencillos[size_t(fila)].Referencia : QString());
                Escribir(QStringLiteral("LONGITUD"), r, largo);
                Escribir(QStringLiteral("LONGITUDCORTE"), r, corte);
                Escribir(QStringLiteral("PESOTOTAL"), r, Format(peso, fmt2));
                filas.AltoFila[fr] = f.AlturaFilaOtros;
                TotalPesoListado += peso;
                if (enTabla && size_t(fila) < SubtotalPesoJoist.size()) {
                    if (fila == previoJoist) {
                        SubtotalPesoJoist[size_t(fila)] += peso;
                    } else {
                        previoJoist = fila;
                        SubtotalPesoJoist[size_t(fila)] = peso;
                    }
                }
                break;
            }
            case 7: {  // welded mesh
                int16_t campos = 0;
                SepareCampos(linea, campos);
                // The mesh name is the third field of the line as split by SepareCampos.
                Escribir(QStringLiteral("DIAMETRO"), r, CamposTexto[3]);
                // With all four ends at zero, the cell shows length × width in the current units;
                // otherwise it shows "ESPECIAL".
                if (reg.Extremo1 + reg.Extremo2 + reg.Extremo3 + reg.Extremo4 == 0) {
                    Escribir(QStringLiteral("LONGITUD"), r,
                             Format(LongitudEnUnidades(reg.LargoLamina), QStringLiteral("#0.00#")) +
                                 QStringLiteral(" x ") +
                                 Format(LongitudEnUnidades(reg.AnchoLamina), QStringLiteral("#0.00#")));
                } else {
                    Escribir(QStringLiteral("LONGITUD"), r, QStringLiteral("ESPECIAL"));
                }
                Escribir(QStringLiteral("LONGITUDCORTE"), r, QString());
                Escribir(QStringLiteral("LONGITUDTOTAL"), r, QString());
                const int m = reg.IndiceMalla;
                const bool enCatalogo = m >= 1 && m <= MaxMallas;
                const float pesoMetro = enCatalogo ? Mallas[size_t(m)].PesoPorMetroCuadrado : 0.0f;
                float peso = AreaEnUnidades(reg.AreaMalla) * pesoMetro * qf;
                Escribir(QStringLiteral("PESOTOTAL"), r, Format(peso, fmt2));
                // The printed weight has two decimals, but the totals get the weight rounded to
                // nine decimals.
                peso = float(Val(Format(peso, FormatoNueveDecimales)));
                filas.AltoFila[fr] = f.AlturaFilaOtros;
                TotalPesoListado += peso;
                if (enCatalogo) {
                    if (m == previaMalla) {
                        SubtotalPesoMallas[size_t(m)] += peso;
                    } else {
                        previaMalla = m;
                        SubtotalPesoMallas[size_t(m)] = peso;
                    }
                }
                break;
            }
            default: {  // bars
                const int b = reg.IndiceBarra;
                const bool enCatalogo = b >= 1 && b <= MaxBarras;
                // BaseDePesos is clamped to 0 or 1 to pick one of the bar's two unit weights. A
                // bar outside the catalogue weighs 0.
                const float w = enCatalogo ? Barras[size_t(b)].W[size_t(basePeso)] : 0.0f;
                Escribir(QStringLiteral("DIAMETRO"), r, enCatalogo ? Barras[size_t(b)].Nomenclatura[1] : QString());
                QString textoLargo = largo;
                // An over-maximum length is marked between "¡¡¡" and "!!!", except for kinds 12
                // and 14.
                if (LongitudExcedeMaxima(reg.Longitud, int16_t(b), 1) && reg.TipoFigura != 12 && reg.TipoFigura != 14) {
                    textoLargo = QStringLiteral("¡¡¡ ") + largo + QStringLiteral(" !!!");
                }
                Escribir(QStringLiteral("LONGITUD"), r, textoLargo);
                Escribir(QStringLiteral("LONGITUDCORTE"), r, corte);
                Escribir(QStringLiteral("LONGITUDTOTAL"), r, Format(reg.Longitud * qf, QStringLiteral("#,##0.0")));
                // Total weight uses the bar's length, while scale weight uses its cut length.
                const float peso = w * reg.Longitud * qf;
                const float pesoBascula = reg.LongitudCorte * qf * w;
                Escribir(QStringLiteral("PESOTOTAL"), r, Format(peso, fmt2));
                Escribir(QStringLiteral("PESOBASCULA"), r, Format(pesoBascula, fmt2));
                Escribir(QStringLiteral("PESOUNITARIO"), r, Format(w * reg.Longitud, fmt2));
                if (reg.TipoFigura == 1 || reg.TipoFigura == 15) {
                    filas.AltoFila[fr] = f.AlturaFilaFigurasBasicas;
                } else if (reg.TipoFigura == 2) {
                    filas.AltoFila[fr] = f.AlturaFilaPolilineas;
                } else {
                    filas.AltoFila[fr] = f.AlturaFilaOtros;
                }
                TotalPesoListado += peso;
                TotalPesoBasculaListado += pesoBascula;
                if (enCatalogo) {
                    if (b == previaBarra) {
                        SubtotalPesoBarras[size_t(b)] += peso;
                        // Scale subtotals are kept only when the scale-weight column is printed.
                        if (f.AnchoPesoBascula > 0) SubtotalPesoBasculaBarras[size_t(b)] += pesoBascula;
                    } else {
                        previaBarra = b;
                        SubtotalPesoBarras[size_t(b)] = peso;
                        if (f.AnchoPesoBascula > 0) SubtotalPesoBasculaBarras[size_t(b)] = pesoBascula;
                    }
                }
                break;
            }
        }

        // When the format places the reinforcement location, a row grows to fit the wrapped
        // location text, but never shrinks.
        if (f.UbicarRefuerzo != 0) {
            const float alto = AnchoTextoListado(superficie, filas.DescripcionFila[fr], formato);
            if (alto > filas.AltoFila[fr]) filas.AltoFila[fr] = alto;
        }
    }
}
