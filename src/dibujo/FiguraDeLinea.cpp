// The figure of a schedule line in a cell of a printed list: validity, pen, dispatch to the drawer of
// the line's kind, the straight bar with its hook symbols, and the caption beside the figure.
#include <cmath>
#include <exception>
#include <optional>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Clasificacion.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "plataforma/SepareCampos.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "dibujo/TextosDeCelda.h"
#include "especiales/Joist.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::Pi;
using marco::T;

namespace {

// Hook symbol of one end of a straight bar: the arc (centre, angles in degrees), the leg and the
// height of the hook text relative to the bar line, in units of r, k and h.
struct SimboloGancho {
    double cx, cy;          // centre, offsets from the bar end
    double desde, hasta;    // degrees
    double px, py, qx, qy;  // leg from (px, py) to (qx, qy), offsets from the bar end
    // Only textoY depends on h, which is why Simbolo runs a second time once the text height is
    // known.
    double textoY;          // offset of the text's top from the bar line
};

// The hook symbol of the letter at one end; `izquierda` picks the left (first) end. Answers false
// for a letter that draws no symbol.
bool Simbolo(QChar letra, bool abajo, bool izquierda, double r, double k, double h, SimboloGancho& g) {
    // s is sin 45°, used for the diagonal leg of G.
    const double s = std::sin(Pi / 4);
    const double v = abajo ? 1 : -1;  // downwards on the page
    // Text heights of the three families of symbols.
    const double textoLargo = v * (r / 2 + k / 2) - h / 2;
    const double textoCorto = v * r - h / 2;
    const double m = izquierda ? -1 : 1;  // outwards along the bar
    switch (letra.unicode()) {
        // L: a quarter arc turning away from the bar and a straight leg k long, perpendicular to
        // the bar, from r to r + k.
        case 'L':
            if (izquierda)
                g = abajo ? SimboloGancho{0, r, 90, 180, -r, r, -r, r + k, textoLargo}
                          : SimboloGancho{0, -r, 180, 270, -r, -r, -r, -r - k, textoLargo};
            else
                g = abajo ? SimboloGancho{0, r, 0, 90, r, r, r, r + k, textoLargo}
                          : SimboloGancho{0, -r, 270, 360, r, -r, r, -r - k, textoLargo};
            return true;
        case 'G': {
            // The leg starts 45° round the arc and runs diagonally, k long, back towards the bar's
            // middle and further from the bar line.
            const double px = m * r * s;
            const double py = v * (r + r * s);
            const double qx = px - m * k * s;
            const double qy = py + v * k * s;
            if (izquierda)
                g = abajo ? SimboloGancho{0, r, 90, 225, px, py, qx, qy, textoLargo}
                          : SimboloGancho{0, -r, 135, 270, px, py, qx, qy, textoLargo};
            else
                g = abajo ? SimboloGancho{0, r, -45, 90, px, py, qx, qy, textoLargo}
                          : SimboloGancho{0, -r, -90, 45, px, py, qx, qy, textoLargo};
            return true;
        }
        // U and M: a half circle on the chosen side with a leg k long running back along the bar
        // at 2r from it.
        case 'U':
        case 'M':
            if (izquierda)
                g = SimboloGancho{0, v * r, 90, 270, 0, v * 2 * r, k, v * 2 * r, textoCorto};
            else
                g = SimboloGancho{0, v * r, 270, 90, 0, v * 2 * r, -k, v * 2 * r, textoCorto};
            return true;
        // B: a three-quarter arc with a leg k long turning back towards the bar line.
        case 'B':
            if (izquierda)
                g = abajo ? SimboloGancho{0, r, 90, 360, r, r, r, r - k, textoCorto}
                          : SimboloGancho{0, -r, 0, 270, r, -r, r, -r + k, textoCorto};
            else
                g = abajo ? SimboloGancho{0, r, 180, 90, -r, r, -r, r - k, textoCorto}
                          : SimboloGancho{0, -r, 270, 180, -r, -r, -r, -r + k, textoCorto};
            return true;
        // An empty field, a lone minus or any other letter gives a null or unhandled QChar, and so
        // no symbol and no text.
        default:
            return false;
    }
}

// Reads a hook field: the letter, and whether the symbol hangs below the bar ("-" first).
QChar LetraGancho(const QString& campo, bool& abajo) {
    // "-G" gives G with abajo true; "G" gives G with abajo false.
    abajo = campo.startsWith(QLatin1Char('-'));
    const int i = abajo ? 1 : 0;
    return i < campo.size() ? campo.at(i) : QChar();
}

// A straight bar in the middle two thirds of the inner rectangle, its length under it and a hook
// symbol at each end chosen by the line's hook fields 4 and 5.
void DibujarRectaConGanchos(SuperficieImpresion& s, const LineaAnalizada& r0, const QString& campo1,
                            const QString& campo2, int32_t colorLapiz, float anchoLapiz, float y1, float y2, float ix1,
                            float ix2, float iy1, float iy2) {
    // r and k are the arc radius and leg length; when alto/2.5 is below k, k becomes a third of
    // the height and r 0.4·k: alto = 0.6 with k = 0.4 gives k = 0.2, r = 0.08.
    double r = T(0.2f);
    double k = T(0.4f);
    const double alto = T(y2 - y1);
    if (alto / 2.5 < k) {
        k = alto / 3;
        r = 0.4 * k;
    }
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
    // The bar takes two thirds of the inner width, centred: width 6 gives b = 4 and X1 a sixth of
    // the width, 1, in from ix1.
    const float b = (ix2 - ix1) / 1.5f;
    const double X1 = T(ix1 + (ix2 - ix1 - b) / 2);
    const double X2 = X1 + T(b);
    const double Y = T(iy1 + (iy2 - iy1) / 2);
    s.DrawLine(X1, Y, X2, Y);

    const QString longitud = Format(r0.Longitud, QStringLiteral("##0.00#")).trimmed();
    // The length text starts on the bar line, centred on the bar's middle.
    s.CurrentY(Y);
    s.CurrentX((X1 + X2) / 2 - s.TextWidth(longitud) / 2);
    s.Print(longitud);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0);

    // Pass 1 handles the left end from field 4 and LongitudGancho1, pass 2 the right end from
    // field 5 and LongitudGancho2.
    for (int extremo = 1; extremo <= 2; ++extremo) {
        const bool izquierda = extremo == 1;
        bool abajo = false;
        const QChar letra = LetraGancho(izquierda ? campo1 : campo2, abajo);
        const float largo = izquierda ? r0.LongitudGancho1 : r0.LongitudGancho2;
        const QString& codigo = izquierda ? r0.CodigoGancho1 : r0.CodigoGancho2;
        SimboloGancho g{};
        // The first call passes h = 0 only to get the arc and leg; the text offset is filled by
        // the second call once the marked text's height is known.
        if (Simbolo(letra, abajo, izquierda, r, k, 0, g)) {
            const double ex = izquierda ? X1 : X2;
            s.DrawCircle(ex + g.cx, Y + g.cy, r, marco::Radianes(g.desde), marco::Radianes(g.hasta));
            s.DrawLine(ex + g.px, Y + g.py, ex + g.qx, Y + g.qy);
            QString texto = Format(largo, QStringLiteral("##0.00#")).trimmed();
            // The mark uses the hook code of this end, not the fixed G of the label drawers.
            texto = marco::MarcarGancho(s, texto, largo, r0.IndiceBarra, codigo);
            AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
            const double h = s.TextHeight(texto);
            Simbolo(letra, abajo, izquierda, r, k, h, g);
            if (izquierda) {
                // The left text ends a space short of r left of the bar; the right text starts r
                // right of it.
                s.CurrentX((X1 - r) - s.TextWidth(texto + QStringLiteral(" ")));
                s.CurrentY(Y + g.textoY);
                s.Print(texto);
            } else {
                s.CurrentX(X2 + r);
                s.CurrentY(Y + g.textoY);
                s.Print(texto + QStringLiteral(" "));
            }
        }
        // After the left end the pen width and colour from the arguments and style 12 are set
        // again, so the right end is drawn with them whatever the left end changed.
        if (izquierda) {
            s.PenWidth(anchoLapiz);
            s.PenColor(colorLapiz);
            AplicarEstiloDeTexto(s, EstilosTexto[12], 0);
        }
    }
}

QString Cantidad(int32_t n) {
    return QString::number(n);
}

// " (Total=" and the pieces of all elements, when there are several elements.
QString ParteTotal(int32_t cantidad, int32_t elementos) {
    // One element or none gives no total; otherwise the product is taken in 64 bits and clamped to
    // the 32-bit range: 12 pieces in 3 elements give " (Total=36)".
    if (elementos <= 1) return QString();
    const int64_t total = static_cast<int64_t>(cantidad) * elementos;
    const int32_t acotado = total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : int32_t(total));
    return QStringLiteral(" (Total=") + Format(acotado, QStringLiteral("#####")) + QStringLiteral(")");
}

const TipoBarra& BarraDe(int16_t i) {
    // Negative indices or ones above MaxBarras fall back to entry 0; MallaDe does the same with
    // MaxMallas.
    return Barras[size_t(i >= 0 && i <= MaxBarras ? i : 0)];
}

const TipoMalla& MallaDe(int16_t i) {
    return Mallas[size_t(i >= 0 && i <= MaxMallas ? i : 0)];
}

QString ReferenciaJoist(int16_t i) {
    // An index outside JoistSencillos gives an empty reference.
    if (i < 0 || size_t(i) >= JoistSencillos.size()) return QString();
    return JoistSencillos[size_t(i)].Referencia;
}

// Hands the figure to the drawer of the line's kind; answers false when field 2 is no figure code
// of a drawer (a straight bar).
bool DibujarPorTipo(SuperficieImpresion& s, const QString& codigo, const QString& linea, float x1, float x2, float y1,
                    float y2, float ix1, float ix2, float iy1, float iy2, float margenH, float margenV,
                    int16_t detalleJoist, int16_t detallePasajuntas, int16_t detallePilote) {
    // The code is compared exactly and the line is upper-cased before it is split. Only X receives
    // the inner rectangle; every other drawer gets the whole cell.
    if (codigo == QLatin1String("A")) {
        DibujarAcordeonEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("P")) {
        // P draws the definition half the cell wide when the cell is narrower than 6, else 3 wide:
        // width 4 gives 2.
        const float ancho = (x2 - x1) < 6 ? (x2 - x1) / 2 : 3.0f;
        DibujarDefinicionEnImpresora(linea, s, margenH, ancho, margenV, x1, x2, y1, y2, -1, 2, -1);
    } else if (codigo == QLatin1String("E")) {
        DibujarEstriboEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("EB")) {
        DibujarEstriboBEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("ET")) {
        DibujarTrapecioEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("CH")) {
        DibujarChipaEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("PQ")) {
        DibujarPaqueteEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("G")) {
        DibujarGanchoEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("R")) {
        DibujarEspiralEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("C")) {
        DibujarCirculoEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("M")) {
        DibujarMallaEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("X")) {
        DibujarRectaEnLista(s, ix1, ix2, iy1, iy2);
    } else if (codigo == QLatin1String("T")) {
        DibujarTrianguloEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("T2")) {
        DibujarTriangulo2EnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("JOIST")) {
        // The detail flags choose between the detail drawing and the list drawing for JOIST,
        // PASAJUNTA and PILOTE.
        if (detalleJoist != 0)
            DibujarDetalleJoist(s, x1, x2, y1, y2);
        else
            DibujarJoistEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("CONECTOR")) {
        DibujarConectorEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("PASAJUNTA")) {
        if (detallePasajuntas != 0)
            DibujarDetallePasajuntas(linea, s, x1, x2, y1, y2);
        else
            DibujarPasajuntaEnLista(s, x1, x2, y1, y2);
    } else if (codigo == QLatin1String("PILOTE")) {
        if (detallePilote != 0)
            DibujarDetallePilote(linea, s, x1, x2, y1, y2);
        else
            DibujarPiloteEnLista(s, x1, x2, y1, y2);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void DibujarFiguraDeLinea(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                          int32_t colorTexto, float x1, float x2, float y1, float y2, float margenHorizontal,
                          float margenVertical, int16_t escribirTextos, int32_t numeroElementos,
                          const QString& textoAdicional, int16_t mostrarNorma, int16_t mostrarPesos,
                          int16_t detalleJoist, int16_t detallePasajuntas, int16_t detallePilote, int32_t numeroDe,
                          int16_t dibujarFigura) {
    // An invalid line draws and writes nothing, not even the additional text.
    if (!EsLineaValida(linea)) return;
    int16_t campos = 0;
    // Fields land in CamposTexto: field 2 is the figure code, fields 4 and 5 the hook codes of the
    // two ends.
    SepareCampos(linea.toUpper(), campos, 0);
    const QString codigo = CamposTexto[2];
    const QString campo4 = CamposTexto[4];
    const QString campo5 = CamposTexto[5];
    s.PenWidth(anchoLapiz);
    s.PenColor(colorLapiz);
    s.TextColor(colorTexto);
    const float ix1 = x1 + margenHorizontal;
    const float ix2 = x2 - margenHorizontal;
    const float iy1 = y1 + margenVertical;
    const float iy2 = y2 - margenVertical;
    // The analysed line in slot 0 is copied before any drawing and put back before the caption, so
    // the caption and the straight bar read it as it was on entry.
    const LineaAnalizada copia = LineasAnalizadas[0];
    // The figure's texts are placed once the whole figure and its caption are drawn: where they cover
    // neither the figure nor the caption, which stands where it is written.
    std::optional<TextosDeCelda> textos;

    if (dibujarFigura != 0) {
        if (codigo == QLatin1String("V")) {
            // The equivalent straight bar, with weights and without the standard; the inner call
            // writes every text.
            const QString recta = RevisarLinea(linea);
            // Beyond the comment above, the recursion passes no details, numeroDe 0 and a non-zero
            // dibujarFigura, and this call returns without writing anything itself.
            DibujarFiguraDeLinea(s, recta, colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2, margenHorizontal,
                                 margenVertical, escribirTextos, numeroElementos, textoAdicional, 0, -1, 0, 0, 0, 0,
                                 -1);
            return;
        }
        // TextosDeCelda is created only when a figure is drawn; without a figure it stays empty
        // and nothing is placed at the end.
        textos.emplace(s, x1, x2, y1, y2);
        // A fault in one figure leaves the cell with its texts; the page goes on.
        try {
            // Codes with no drawer, including an empty field 2, fall back to the straight bar with
            // hook symbols from the saved copy.
            if (!DibujarPorTipo(s, codigo, linea, x1, x2, y1, y2, ix1, ix2, iy1, iy2, margenHorizontal, margenVertical,
                                detalleJoist, detallePasajuntas, detallePilote)) {
                DibujarRectaConGanchos(s, copia, campo4, campo5, colorLapiz, anchoLapiz, y1, y2, ix1, ix2, iy1, iy2);
            }
        } catch (const std::exception&) {
        }
        // Called after the figure and before any caption text is printed.
        textos->FijarLosSiguientes();
    }

    LineasAnalizadas[0] = copia;
    const LineaAnalizada& r = LineasAnalizadas[0];
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    s.BrushStyle(bsTransparent);
    // Without texts only the figure's own texts are placed, and only when a figure was drawn.
    if (escribirTextos == 0) {
        if (textos) textos->Colocar();
        return;
    }

    s.CurrentX(T(x1));
    s.CurrentY(T(y1));
    QString titulo;
    enum class Clase { Barra, Especial, Malla } clase;
    // The first match decides the class: a bar index, a joist, a pasajunta or pilote mark,
    // conectores, and otherwise a mesh.
    if (r.IndiceBarra > 0) {
        clase = Clase::Barra;
        const TipoBarra& barra = BarraDe(r.IndiceBarra);
        titulo = QStringLiteral("   ") + Cantidad(r.Cantidad) + QStringLiteral("   ") + barra.Nomenclatura[1];
        const QString largo = Format(r.Longitud, QStringLiteral("###0.00#"));
        // A length above the bar's maximum is framed by !!! and ¡¡¡, except for TipoFigura 12 and
        // 14.
        if (LongitudExcedeMaxima(r.Longitud, r.IndiceBarra, -1) && r.TipoFigura != 12 && r.TipoFigura != 14)
            titulo += QStringLiteral(" !!! L=") + largo + QString::fromUtf8(" ¡¡¡");
        else
            titulo += QStringLiteral("  L=") + largo;
        titulo += ParteTotal(r.Cantidad, numeroElementos);
        const QString norma = barra.Norma.trimmed();
        if (mostrarNorma != 0 && !norma.isEmpty()) titulo += QStringLiteral("  (") + norma + QStringLiteral(")");
    } else if (r.IndiceJoist > 0) {
        clase = Clase::Especial;
        titulo = QStringLiteral("   ") + Cantidad(r.Cantidad) + QStringLiteral("   ") + ReferenciaJoist(r.IndiceJoist) +
                 QStringLiteral("  L=") + Format(r.Longitud, QStringLiteral("###0.00#")) +
                 ParteTotal(r.Cantidad, numeroElementos);
    } else if (r.MarcaPasajunta > 0 || r.MarcaPilote > 0) {
        clase = Clase::Especial;
        titulo = QStringLiteral("   ") + Cantidad(r.Cantidad) +
                 (r.MarcaPasajunta > 0 ? QStringLiteral("   Pasajuntas") : QStringLiteral("   Pilote")) +
                 ParteTotal(r.Cantidad, numeroElementos);
    } else if (r.ConConectores > 0) {
        clase = Clase::Especial;
        titulo = QStringLiteral("   ") + Cantidad(r.Cantidad) + QStringLiteral("   Conectores") +
                 ParteTotal(r.Cantidad, numeroElementos);
    } else {
        clase = Clase::Malla;
        const TipoMalla& malla = MallaDe(r.IndiceMalla);
        // The mesh's own name from the line wins over the catalogue name.
        const QString nombre = r.NombreMalla.isEmpty() ? malla.Nomenclatura[1] : r.NombreMalla;
        titulo = QStringLiteral("   ") + Cantidad(r.Cantidad) + QStringLiteral("   ") + nombre;
        // Sheet sizes are shown only when the four end values add up to zero; any other sum prints
        // (ESPECIAL).
        if (r.Extremo1 + r.Extremo2 + r.Extremo3 + r.Extremo4 == 0)
            titulo += QStringLiteral("   (") + Format(LongitudEnUnidades(r.LargoLamina), QStringLiteral("###0.00")) +
                      QStringLiteral("x") + Format(LongitudEnUnidades(r.AnchoLamina), QStringLiteral("###0.00")) +
                      QStringLiteral(")");
        else
            titulo += QStringLiteral("  (ESPECIAL)");
        if (mostrarNorma != 0 && !malla.Norma.isEmpty())
            titulo += QStringLiteral("  (") + malla.Norma + QStringLiteral(")");
    }

    if (mostrarPesos != 0) {
        const float w = r.Peso;
        // The total weight is the unit weight times Cantidad in double: 2.5 and 4 give 10.
        const double W = static_cast<double>(w) * r.Cantidad;
        const QString u = UnidadPeso(0);
        // The Curvane edition uses long labels and adds a Cantidad line for bars when numeroDe is
        // positive, and for meshes.
        if (EdicionActiva.Curvane) {
            titulo += QStringLiteral("  Peso=") + Format(w, QStringLiteral("0.00")) + QStringLiteral(" Peso total=") +
                      Format(W, QStringLiteral("0.00") + u);
            s.Print(titulo);
            if (clase == Clase::Barra && numeroDe > 0) {
                s.Print(QStringLiteral("\r\n"));
                s.CurrentX(T(x1));
                s.Print(QStringLiteral("   Cantidad= ") + Cantidad(r.Cantidad) + QStringLiteral("  de ") +
                        Str(numeroDe));
            } else if (clase == Clase::Malla) {
                s.Print(QStringLiteral("\r\n"));
                s.CurrentX(T(x1));
                s.Print(QStringLiteral("   Cantidad= ") + Cantidad(r.Cantidad));
            }
        } else {
            titulo += QStringLiteral("  W=") + Format(w, QStringLiteral("0.00")) + QStringLiteral(" WT=") +
                      Format(W, QStringLiteral("0.00") + u);
            s.Print(titulo);
        }
    } else if (clase == Clase::Especial) {
        s.Print(titulo);
    }

    // The additional text goes one text height below y1, on the second caption line.
    const QString adicional = QStringLiteral("   ") + textoAdicional;
    s.CurrentX(T(x1));
    s.CurrentY(T(y1) + s.TextHeight(adicional));
    s.Print(adicional);
    // The figure's texts are placed last, around the figure and the caption already drawn.
    if (textos) textos->Colocar();
}
