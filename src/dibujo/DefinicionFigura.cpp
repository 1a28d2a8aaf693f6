/*
 * Builds polyline definition lines for the standard bar figures from a LineaAnalizada record,
 * along with the short dimension texts shown beside them. A definition line is a quantity, P, the
 * bar designation and a chain of segment and arc tokens. Every number goes through float-based
 * text helpers. Bar designations and diameters come from the Barras catalogue, with the index kept
 * in range. HacerDefinicionFigura switches on the figure kind and hands kinds 8 and 16 to
 * HacerDefinicionAcordeon and HacerDefinicionEstriboB. NormalizarCodigoFigura works the other way:
 * it reads a hook-coded line into the shared segment arrays and writes each segment back as an
 * explicit token.
 */
#include "dibujo/DefinicionFigura.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Geometria.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// Number texts of the definitions. Every value is taken as a 32-bit float first, so a length that a
// sine or a sum made a double is written with seven significant digits at most.
QString T(double v) {
    return TextoPlano(static_cast<float>(v));
}
QString S(double v) {
    return Str(static_cast<float>(v));
}
// The plain form: the trimmed form with a zero before the point ("0.5", "-0.1").
QString Plano(double v) {
    QString t = T(v);
    if (t.startsWith(QLatin1Char('.'))) return QLatin1Char('0') + t;
    if (t.startsWith(QLatin1String("-."))) return QLatin1String("-0") + t.mid(1);
    return t;
}
// Formats through a float pattern such as "0.0##" and trims surrounding blanks, so a label like
// "B= " is followed directly by the number.
QString P(double v, const char* patron) {
    return Format(static_cast<float>(v), QString::fromLatin1(patron)).trimmed();
}

// Out-of-range indexes are clamped, not rejected: an index below 0 reads entry 0 and one above
// MaxBarras reads entry MaxBarras, so every figure gets some designation and diameter.
const TipoBarra& BarraDe(int16_t indice) {
    return Barras[static_cast<size_t>(std::clamp<int>(indice, 0, MaxBarras))];
}
QString Designacion(int16_t indice) {
    return BarraDe(indice).Nomenclatura[1];
}
// Bar diameter in metres.
double DiametroMetros(int16_t indice) {
    return BarraDe(indice).Diametro / 1000.0;
}

// The length a stirrup's legs gain at a bend of theta degrees: 3 d (1 / sin(theta / 2) - 1). A bend
// whose sine is 0 gains nothing, so no angle divides by zero.
double Ganancia(double d, double theta) {
    // Worked numbers with d = 0.01 m: theta = 90 gives sin 45° ≈ 0.7071 and a gain of 3 × 0.01 ×
    // 0.4142 ≈ 0.0124 m. Theta = 30 gives sin 15° ≈ 0.2588 and ≈ 0.0859 m. Theta = 180 gives sin
    // 90° = 1 and no gain.
    const double s = std::sin(theta / 2 * geometria::Pi / 180);
    if (s == 0) return 0;
    return 3 * d * (1 / s - 1);
}

// The two heads differ only in the blanks after the quantity. The standard one, used by
// HacerDefinicionFigura, puts two; the short one, used by the stirrup, accordion and hook
// builders, puts one.
QString CabezaEstandar(const LineaAnalizada& r) {
    return Str(r.Cantidad) + QLatin1String("  P ") + Designacion(r.IndiceBarra) + QLatin1Char(' ');
}
QString CabezaCorta(const LineaAnalizada& r) {
    return Str(r.Cantidad) + QLatin1String(" P ") + Designacion(r.IndiceBarra) + QLatin1Char(' ');
}

// Hooks of a straight bar drawn 0.4 x proportion long: the start hook is written before the bar and
// the end hook after it.
QString GanchoInicialRecta(const QString& codigo) {
    if (codigo == QLatin1String("L")) return QStringLiteral("-.2y  ");
    if (codigo == QLatin1String("-L")) return QStringLiteral(".2y  ");
    if (codigo == QLatin1String("U")) return QStringLiteral("-.2X -0.15");
    if (codigo == QLatin1String("-U")) return QStringLiteral("-.2X 0.15");
    if (codigo == QLatin1String("G")) return QStringLiteral(".2<-135 ");
    if (codigo == QLatin1String("-G")) return QStringLiteral(".2<135");
    if (codigo == QLatin1String("B")) return QStringLiteral("-.4Y -.2 .2");
    if (codigo == QLatin1String("-B")) return QStringLiteral(".4Y -.2 -.2");
    // Any code other than the eight listed, including an empty one, adds nothing at this end; the
    // same holds for the end hook below.
    return QString();
}
QString GanchoFinalRecta(const QString& codigo) {
    if (codigo == QLatin1String("L")) return QStringLiteral(".2y  ");
    if (codigo == QLatin1String("-L")) return QStringLiteral("-.2y  ");
    if (codigo == QLatin1String("U")) return QStringLiteral("0.15  -.2X ");
    if (codigo == QLatin1String("-U")) return QStringLiteral("-0.15  -.2X ");
    if (codigo == QLatin1String("G")) return QStringLiteral(".2<135 ");
    if (codigo == QLatin1String("-G")) return QStringLiteral(".2<-135");
    if (codigo == QLatin1String("B")) return QStringLiteral("-.2Y -.2 .4");
    if (codigo == QLatin1String("-B")) return QStringLiteral(".2Y -.2 -.4");
    return QString();
}

// The x component of the slanted sides of a trapezoid whose top is 2h wider than its base.
QString TextoInclinacion(double h) {
    // The text is always the negation of h, with the sign written by hand for positive h: h = 0.1
    // gives "-" followed by T(0.1), and h = -0.1 gives T(0.1).
    return h <= 0 ? T(-h) : QLatin1Char('-') + T(h);
}

// Writes only when the index lies inside the span; a higher index is dropped without error, so a
// span shorter than the highest index used loses those texts.
void Texto(std::span<QString> textos, int16_t i, const QString& t) {
    if (static_cast<size_t>(i) < textos.size()) textos[static_cast<size_t>(i)] = t;
}

// Fixed token chains: the spiral of kind 3, the coil of kinds 12, 17 and 18, and the circle arcs
// of kind 4 are the same whatever the record's dimensions; only the surrounding tokens and the
// texts change.
const QString CadenaEspiral =
    QStringLiteral("0.01Y  180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5 -.01Y 0|177|.47 .01Y 180|3|.5");
const QString CadenaRollo = QStringLiteral(
    "0.01Y  180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5 -.01Y 0|177|.48 .01Y 180|3|.5   -.01Y 0|177|.48 .01Y "
    "180|3|.5 ");
const QString ArcosCirculo = QStringLiteral("120|0|.5   0|180|.48  180|60|.46");

}  // namespace

// Reads the diameter, first hook length, first shape parameter, width and height once, builds def
// for the kind and adds the dimension texts through agregar. Only kinds that reach the end of the
// switch set numeroTextos, always to the count of texts added, from 0 to 4. Kinds 5 and 11 also
// write into the record before using it.
QString HacerDefinicionFigura(LineaAnalizada& r, std::span<QString> textos, int16_t& numeroTextos, float proporcion) {
    const double d = DiametroMetros(r.IndiceBarra);
    const QString s6 = T(6 * d);
    const double g1 = r.LongitudGancho1;
    const double a1 = r.ParametroForma1;
    const double B = r.DimensionA;
    const double H = r.Altura;
    QString def;
    int16_t n = 0;
    // Pre-increments n, so the first text lands at index 1 and index 0 of textos is never written;
    // n counts a text even when Texto drops it.
    auto agregar = [&](const QString& t) { Texto(textos, ++n, t); };

    switch (r.TipoFigura) {
        case 1:
        case 15: {
            // The drawn length follows only the drawing area's ratio, not the bar's real length:
            // proporcion = 1.5 gives 0.4 × 1.5 = 0.6.
            const QString largo = T(0.4f * proporcion);
            def = CabezaEstandar(r) + GanchoInicialRecta(r.CodigoGancho1) + QLatin1String("  ") + largo +
                  QLatin1String("X ") + GanchoFinalRecta(r.CodigoGancho2);
            break;
        }
        case 3:
            // A positive hook length puts a short straight piece on both sides of the spiral chain
            // and adds a fourth text, "g= ".
            if (g1 > 0) {
                def = CabezaEstandar(r) + QLatin1String("-.15x ") + CadenaEspiral + QLatin1String("  -.15x");
            } else {
                def = CabezaEstandar(r) + CadenaEspiral;
            }
            agregar(QStringLiteral("Espiral"));
            agregar(QLatin1String("%%c= ") + P(r.DiametroCirculo, "0.0##"));
            agregar(QLatin1String("vueltas= ") + P(r.NumeroVueltas, "0.##"));
            if (g1 > 0) agregar(QLatin1String("g= ") + P(g1, "0.0##"));
            break;
        case 4: {
            const double a2 = r.ParametroForma2;
            // Written as !(g1 > 0) so that a zero, negative or NaN hook length takes the plain
            // circle chain with 0.01 pieces at its ends.
            if (!(g1 > 0)) {
                def = CabezaEstandar(r) + QLatin1String(".01<120  ") + ArcosCirculo + QLatin1String("  .01<-120");
            } else {
                // The hook angles are turned from the shape parameters: a1 = 45 gives 135 at the
                // start and a2 = 45 gives 225 at the end. When either angle is 0, an extra 0.05
                // piece at ±135 degrees goes in before the lap segments.
                const QString t1 = T(180 - a1);
                const QString t2 = T(a2 + 180);
                if (a1 != 0 && a2 != 0) {
                    def = CabezaEstandar(r) + QLatin1String(".2x<") + t1 + QLatin1String("  .05y ") + ArcosCirculo +
                          QLatin1String(" -.05y  .2x<") + t2;
                } else {
                    def = CabezaEstandar(r) + QLatin1String(".2x<") + t1 + QLatin1String("  .05<135 .05y ") +
                          ArcosCirculo + QLatin1String(" -.05y .05<-135 .2x<") + t2;
                }
            }
            agregar(QLatin1String("%%c= ") + P(r.DiametroCirculo, "0.0##"));
            agregar(QLatin1String("tras.= ") + P(r.Traslapo, "0.0##"));
            if (g1 > 0) agregar(QLatin1String("g= ") + P(g1, "0.0##"));
            break;
        }
        case 5: {
            // The default 10 is stored before a2 is read, so both the bend gain and the angles use
            // it: a2 = 10 gives a start angle of 90 − 10 = 80 and a last angle of alfa − 170.
            if (r.ParametroForma2 == 0) r.ParametroForma2 = 10;
            const double a2 = r.ParametroForma2;
            const double e = Ganancia(d, a2);
            // A zero first parameter falls back to 7 degrees for the angle of the last side; the
            // final hook keeps its offset from it, at alfa − 180 + a2.
            const double alfa = a1 == 0 ? 7 : a1;
            // Each piece next to a bend is lengthened by the gain e, so the hooks and their
            // adjoining sides come out as g1 + e, H + e and B + e, while the middle sides keep H
            // and B.
            def = CabezaEstandar(r) + T(g1 + e) + QLatin1Char('<') + T(90 - a2) + QLatin1String(" -") + T(H + e) +
                  QLatin1String("y -") + T(B) + QLatin1String("  ") + T(H) + QLatin1Char(' ') + T(B + e) +
                  QLatin1Char('<') + T(alfa) + QLatin1Char(' ') + T(g1 + e) + QLatin1Char('<') + T(alfa - 180 + a2);
            agregar(QLatin1String("B= ") + P(B, "0.00##"));
            agregar(QLatin1String("H= ") + P(H, "0.00##"));
            agregar(QLatin1String("g= ") + P(g1, "0.00##"));
            break;
        }
        case 6: {
            const double a2 = r.ParametroForma2;
            const QString tg = T(g1);
            // The start angle falls in one of three ranges. Below 90, a 6d piece with negative x
            // follows the hook; above 270, one with positive x. Between them the hook runs
            // straight into the side. For example, a1 = 45 writes 135 and a1 = 300 writes 300 −
            // 270 = 30.
            if (a1 < 90) {
                def = CabezaEstandar(r) + tg + QLatin1Char('<') + T(a1 + 90) + QLatin1String("  -") + s6 +
                      QLatin1String("X  ");
            } else if (a1 <= 270) {
                def = CabezaEstandar(r) + tg + QLatin1Char('<') + T(a1 + 90) + QLatin1String("  ");
            } else {
                def = CabezaEstandar(r) + tg + QLatin1Char('<') + T(a1 - 270) + QLatin1String("  ") + s6 +
                      QLatin1String("X  ");
            }
            def += QLatin1Char('-') + T(H) + QLatin1String("Y  ");
            // The end mirrors this with a2. Below 90, a positive 6d piece precedes angle 90 − a2;
            // above 270, a negative one precedes 450 − a2, so a2 = 300 gives 150.
            if (a2 < 90) {
                def += s6 + QLatin1String("X  ") + tg + QLatin1Char('<') + T(90 - a2) + QLatin1String("  ");
            } else if (a2 <= 270) {
                def += tg + QLatin1Char('<') + T(90 - a2) + QLatin1String("  ");
            } else {
                def += QLatin1Char('-') + s6 + QLatin1String("X  ") + tg + QLatin1Char('<') + T(450 - a2) +
                       QLatin1String("  ");
            }
            agregar(QLatin1String("H= ") + P(H, "0.0##"));
            agregar(QLatin1String("g= ") + P(g1, "0.0##"));
            break;
        }
        case 8:
            def = HacerDefinicionAcordeon(r);
            agregar(QLatin1String("h=") + P(H, "0.00#"));
            agregar(Format(int32_t(r.RamasSeparacion1), QStringLiteral("#")) + QLatin1String(" ramas c/ ") +
                    P(r.Separacion1, "0.00#"));
            if (r.RamasSeparacion2 > 0) {
                agregar(Format(int32_t(r.RamasSeparacion2), QStringLiteral("#")) + QLatin1String(" ramas c/ ") +
                        P(r.Separacion2, "0.00#"));
            }
            if (g1 > 0) agregar(QLatin1String("g=") + P(g1, "0.00#"));
            break;
        case 9: {
            // Both bends take the gain of a 45-degree bend, and h is half the width difference: b1
            // = 0.2 and b2 = 0.4 give h = 0.1, so th is "-" followed by T(0.1).
            const double e = Ganancia(d, 45);
            const double b1 = r.DimensionA;
            const double b2 = r.DimensionB;
            const double h = (b2 - b1) / 2;
            const QString th = TextoInclinacion(h);
            // With a nonzero first parameter, the first slanted side takes twice the x component
            // and the second is vertical (0/), putting the whole width difference on one side.
            // With h = 0.1 that doubled value is −0.2. Otherwise both sides share it equally.
            if (a1 != 0) {
                def = CabezaEstandar(r) + T(g1 + e) + QLatin1String("<45 ") + Plano(2 * Val(th)) + QLatin1String("/-") +
                      T(H + e) + QLatin1String(" -") + T(b1) + QLatin1String("  0/") + T(H) + QLatin1String("  ") +
                      T(b2 + e) + QLatin1String("<7  ") + T(g1 + e) + QLatin1String("<245");
            } else {
                def = CabezaEstandar(r) + T(g1 + e) + QLatin1String("<45 ") + th + QLatin1String("/-") + T(H + e) +
                      QLatin1String(" -") + T(b1) + QLatin1String("  ") + th + QLatin1Char('/') + T(H) +
                      QLatin1String("  ") + T(b2 + e) + QLatin1String("<7  ") + T(g1 + e) + QLatin1String("<245");
            }
            agregar(QLatin1String("B1= ") + P(b1, "0.0##"));
            agregar(QLatin1String("B2= ") + P(b2, "0.0##"));
            agregar(QLatin1String("H= ") + P(H, "0.0##"));
            agregar(QLatin1String("g= ") + P(g1, "0.0##"));
            break;
        }
        case 11: {
            // The stored second size is the 6d text read back with Val, so it carries the rounding
            // of T rather than the exact 6 × d. The slant uses half the difference between that
            // width and B, and the quantity is a fixed 3, not the record's.
            r.DimensionB = static_cast<float>(Val(s6));
            const QString th = TextoInclinacion((Val(s6) - B) / 2);
            def = QLatin1String("3 P ") + Designacion(r.IndiceBarra) + QLatin1Char(' ') + T(g1) + QLatin1String("Y ") +
                  s6 + QLatin1String("X ") + th + QLatin1String("/-") + T(H) + QLatin1String(" -") + T(B) +
                  QLatin1String("X  ") + th + QLatin1Char('/') + T(H) + QLatin1String("  ") + s6 +
                  QLatin1String("<0  ") + T(g1) + QLatin1String("<270");
            agregar(QLatin1String("B= ") + P(B, "0.00##"));
            agregar(QLatin1String("H= ") + P(H, "0.00##"));
            agregar(QLatin1String("g= ") + P(g1, "0.00##"));
            break;
        }
        case 12:
        case 17:
        case 18:
            // Kinds 12, 17 and 18 share one fixed coil drawing, at quantity 1000 with catalogue
            // bar 1 whatever the record's bar; only the texts tell them apart.
            def = QLatin1String("1000  P ") + Designacion(1) + QLatin1Char(' ') + CadenaRollo;
            if (r.TipoFigura == 12) {
                agregar(QStringLiteral("CHIPA"));
                agregar(QLatin1String("W=") + P(r.Peso, "###,##0.0 kg"));
            } else if (r.TipoFigura == 17) {
                agregar(QStringLiteral("JOIST"));
                agregar(QLatin1String("L=") + P(r.LongitudCorte, "###,##0.0 m"));
            } else {
                agregar(QStringLiteral("CONECTOR"));
                agregar(QStringLiteral("ESTANDAR"));
            }
            break;
        case 13: {
            const float a = r.Lado1, b = r.Lado2, c = r.Lado3;
            const float alto = r.DimensionY;
            // The abscissa passes through Plano and Val, so the tokens use its rounded text value.
            // The second slanted side ends at m − alto in y, with m = min(c / 7, 0.05): c = 0.21
            // gives 0.03 and c = 0.7 gives 0.05.
            const double tx = Val(Plano(AbscisaVerticeTriangulo(a, b, c)));
            const float m = std::min(c / 7.0f, 0.05f);
            def = QLatin1String("3 P ") + Designacion(r.IndiceBarra) + QLatin1String(" U") + T(g1) +
                  QLatin1String("  ") + Str(a) + QLatin1String("X  ") + S(-tx) + QLatin1Char('/') + T(alto) +
                  QLatin1String("  ") + S(tx - a) + QLatin1Char('/') + T(static_cast<float>(m - alto)) +
                  QLatin1String("  U") + T(g1);
            agregar(QLatin1String("L1=") + P(a, "##0.00#"));
            agregar(QLatin1String("L2=") + P(b, "##0.00#"));
            agregar(QLatin1String("L3=") + P(c, "##0.00#"));
            agregar(QLatin1String("g=") + P(g1, "###0.00"));
            break;
        }
        case 14:
            def = QLatin1String("1 P  ") + Designacion(1) + QLatin1String("  .1 -.2 -.1 .2 .1/-.2 .2y -.1/-.2 ");
            agregar(QStringLiteral("PAQUETE"));
            agregar(QLatin1String("W=") + P(r.Peso, "###,##0.0 kg"));
            break;
        case 16:
            def = HacerDefinicionEstriboB(r);
            agregar(QLatin1String("B= ") + P(B, "0.00##"));
            agregar(QLatin1String("H= ") + P(H, "0.00##"));
            agregar(QLatin1String("g= ") + P(g1, "0.00##"));
            break;
        default:
            // Kinds with no case, such as 2, 7 and 10, return an empty text before numeroTextos is
            // set, leaving the caller's count and texts as they were.
            return QString();
    }
    numeroTextos = n;
    return def;
}

// Writes the height and the width twice each with opposite signs, the last width at angle a1,
// between two hooks. a2 picks the hook form: exactly 90 writes the -L code and exactly 0 the -U
// code. Anything else writes angled pieces: a2 = 45 with a1 = 0 starts at 90 − 45 = 45 and ends at
// 225.
QString HacerDefinicionEstribo(const LineaAnalizada& r) {
    const double a1 = r.ParametroForma1;
    const double a2 = r.ParametroForma2;
    const double g1 = r.LongitudGancho1;
    const double g2 = r.LongitudGancho2;
    QString inicio, fin;
    if (a2 == 90) {
        inicio = QLatin1String("-L") + T(g1) + QLatin1Char(' ');
        fin = QLatin1String("-L") + T(g2);
    } else if (a2 == 0) {
        inicio = QLatin1String("-U") + T(g1) + QLatin1Char(' ');
        fin = QLatin1String("-U") + T(g2);
    } else {
        inicio = T(g1) + QLatin1Char('<') + T(90 - a2) + QLatin1Char(' ');
        fin = T(g2) + QLatin1Char('<') + T(a1 + 180 + a2);
    }
    return CabezaCorta(r) + inicio + Str(-r.Altura) + QLatin1String("Y  ") + Str(-r.DimensionA) + QLatin1String("  ") +
           Str(r.Altura) + QLatin1String("  ") + Str(r.DimensionA) + QLatin1Char('<') + Plano(a1) + QLatin1Char(' ') +
           fin;
}

// Writes the g2 hook at 45 degrees, then the height, the width and the negated height, then a last
// piece at 60 degrees lengthened by the gain of a 30-degree bend. With d = 0.01 m that gain is
// about 0.0859.
QString HacerDefinicionEstriboB(const LineaAnalizada& r) {
    const double e = Ganancia(DiametroMetros(r.IndiceBarra), 30);
    const float g2 = r.LongitudGancho2;
    return CabezaCorta(r) + Str(g2) + QLatin1String("<45  ") + Str(r.Altura) + QLatin1String("Y  ") +
           Str(r.DimensionA) + QLatin1String("X ") + Str(-r.Altura) + QLatin1String("Y  ") + S(e + g2) +
           QLatin1String("<60  ");
}

// Legs alternate in sign, starting positive. The first group puts Separacion1 between its legs;
// the second group puts Separacion2 before each of its legs, which also joins it to the first.
// RamasSeparacion1 = 2 and RamasSeparacion2 = 1 give +H, S1, −H, S2, +H. With no first-group legs,
// the chain opens with S2.
QString HacerDefinicionAcordeon(const LineaAnalizada& r) {
    QString def = CabezaCorta(r);
    if (r.LongitudGancho1 > 0) def += T(r.LongitudGancho1) + QLatin1String("x ");
    double signo = 1;
    bool primera = true;
    auto rama = [&] {
        if (!primera) signo = -signo;
        primera = false;
        def += T(signo * r.Altura) + QLatin1String("y ");
    };
    for (int i = 1; i <= r.RamasSeparacion1; ++i) {
        rama();
        if (i < r.RamasSeparacion1) def += T(r.Separacion1) + QLatin1String("x ");
    }
    for (int j = 1; j <= r.RamasSeparacion2; ++j) {
        def += T(r.Separacion2) + QLatin1String("x ");
        rama();
    }
    if (r.LongitudGancho2 > 0) def += T(r.LongitudGancho2) + QLatin1String("x ");
    return def;
}

// A hook angle up to 20 becomes the U code and one of 340 or more becomes -U, each with its hook
// length. Between them an angled piece is written, at a1 + 90 for the start and 90 − a2 for the
// end, so a1 = a2 = 90 give 180 and 0.
QString HacerDefinicionGancho(const LineaAnalizada& r) {
    const double a1 = r.ParametroForma1;
    const double a2 = r.ParametroForma2;
    const double g1 = r.LongitudGancho1;
    const double g2 = r.LongitudGancho2;
    QString primero, segundo;
    if (a1 <= 20) {
        primero = QLatin1Char('U') + T(g1);
    } else if (a1 < 340) {
        primero = T(g1) + QLatin1Char('<') + T(a1 + 90);
    } else {
        primero = QLatin1String("-U") + T(g1);
    }
    if (a2 <= 20) {
        segundo = QLatin1Char('U') + T(g2);
    } else if (a2 < 340) {
        segundo = T(g2) + QLatin1Char('<') + T(90 - a2);
    } else {
        segundo = QLatin1String("-U") + T(g2);
    }
    return CabezaCorta(r) + primero + QLatin1String("  ") + T(-r.Altura) + QLatin1String("Y ") + segundo;
}

namespace {

// An angle in radians as degrees turned a quarter turn clockwise, within 0 and 360.
double GradosGirados(float radianes) {
    // fmod keeps the sign of its argument, hence the +360: 0 rad gives −90 and then 270, π/2 gives
    // 0, and π gives 90.
    double g = radianes * 180 / geometria::Pi - 90;
    g = std::fmod(g, 360.0);
    if (g < 0) g += 360;
    return g;
}
// The negated component, without writing a negative zero.
float Opuesto(float v) {
    return v == 0 ? 0.0f : -v;
}

}  // namespace

// Splits off a start code and an end code, reads the rest as a polyline without hooks, then
// rebuilds the line from the first three fields of the original text and the segment arrays. The
// start code is one letter of BUGL or a two-character negative code; the two-character code wins
// if both are present. For the end code, two characters are tried first.
QString NormalizarCodigoFigura(const QString& linea) {
    QString resto = linea.toUpper().trimmed();
    QString inicio, fin;
    static const QString letras = QStringLiteral("BUGL");
    if (!resto.isEmpty() && letras.contains(resto.at(0))) {
        inicio = resto.left(1);
        resto = resto.mid(1).trimmed();
    }
    static const QStringList pares = {QStringLiteral("-B"), QStringLiteral("-U"), QStringLiteral("-L"),
                                      QStringLiteral("-G")};
    if (pares.contains(resto.left(2))) {
        inicio = resto.left(2);
        resto = resto.mid(2).trimmed();
    }
    if (resto.size() >= 2 && pares.contains(resto.right(2))) {
        fin = resto.right(2);
        resto.chop(2);
    } else if (!resto.isEmpty() && letras.contains(resto.back())) {
        fin = resto.right(1);
        resto.chop(1);
        resto = resto.trimmed();
    }

    ResultadoPolilinea r;
    // Empty hook codes and zero lengths leave only the body in the segment arrays; the codes go
    // back into the text at either end.
    InterpretarPolilineaConGanchos(resto, QString(), 0, QString(), 0, r);

    int16_t n = 0;
    // The header fields come from the original line, not the uppercased copy; SepareCampos fills
    // the shared CamposTexto.
    SepareCampos(linea, n, 0);
    QString salida = CamposTexto[1] + QLatin1String("  ") + CamposTexto[2] + QLatin1String("  ") + CamposTexto[3] +
                     QLatin1String("  ") + inicio + QLatin1String("  ");
    const QString dosBlancos = QStringLiteral("  ");
    // Bounds are clamped to 0 and MaxTramosPolilinea; if the reader left Ultimo below Primero, no
    // segment is written.
    for (int i = std::max<int>(r.Primero, 0); i <= std::min<int>(r.Ultimo, MaxTramosPolilinea); ++i) {
        const size_t e = static_cast<size_t>(i);
        // A radius of either sign is an arc; only 0 marks a straight segment.
        if (TramoRadio[e] == 0) {
            // DY followed by the negated DX is the piece turned a quarter turn clockwise; arcs
            // write both angles through GradosGirados and then the radius.
            salida += Format(TramoDY[e], QStringLiteral("###.###")) + QLatin1Char('/') +
                      Format(Opuesto(TramoDX[e]), QStringLiteral("###.###")) + dosBlancos;
        } else {
            salida += Format(GradosGirados(TramoAnguloInicial[e]), QStringLiteral("###.###")) + QLatin1Char('|') +
                      Format(GradosGirados(TramoAnguloFinal[e]), QStringLiteral("###.###")) + QLatin1Char('|') +
                      T(TramoRadio[e]) + dosBlancos;
        }
    }
    while (salida.startsWith(QLatin1Char(' '))) salida.remove(0, 1);
    return salida + fin;
}
