// Polyline figures on paper with their dimension labels and legends.
#include "dibujo/CotasPolilinea.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "cartilla/GanchosMinimos.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Geometria.h"
#include "dibujo/CotasArco.h"
#include "entorno/Compartido.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

// Printer of the line notes that RegistrarImpresorNotasDeLinea stores; it stays null until
// something is registered, and both LlamarImpresorNotasDeLinea and the hook-text step of
// AcotarPolilinea check it before calling.
ImpresorNotasDeLinea impresorNotas = nullptr;

float F(double v) {
    return static_cast<float>(v);
}

// An index outside the span reads as 0, so a radii or chords span shorter than the chain makes the
// missing segments read as straight, with a chord of 0.
float En(std::span<const float> v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : 0.0f;
}

double T(float cm) {
    return static_cast<double>(CmATwips(cm));
}

using PuntosPapel = std::array<float, MaximoPuntosAcotados + 2>;

void Linea(SuperficieImpresion& s, float x1, float y1, float x2, float y2) {
    s.DrawLine(T(x1), T(y1), T(x2), T(y2));
}

// Arc on paper (cm, y downwards) as the geometry gives it for the y-upwards convention: the arc that
// runs counter-clockwise from inicio to fin there runs counter-clockwise on the page from -fin to
// -inicio.
void Arco(SuperficieImpresion& s, float cx, float cy, float radio, float inicio, float fin) {
    // The radius is taken as its absolute value because the callers pass signed radii; the angles
    // are negated and swapped to turn the y-upwards arc into its page equivalent.
    s.DrawCircle(T(cx), T(cy), T(std::fabs(radio)), -static_cast<double>(fin), -static_cast<double>(inicio));
}

// A horizontal dimension between xa and xb: the line at yLinea, ticks from yTick1 to yTick2 at both
// ends, the letter centred with its bottom at yLetra (cm).
void CotaHorizontal(SuperficieImpresion& s, float xa, float xb, float yLinea, float yTick1, float yTick2, float yLetra,
                    const QString& letra) {
    Linea(s, xa, yLinea, xb, yLinea);
    Linea(s, xa, yTick1, xa, yTick2);
    Linea(s, xb, yTick1, xb, yTick2);
    // The centre is taken in twips so that the letter, measured in twips, can be centred on it.
    const double centro = (T(xa) + T(xb)) / 2.0;
    s.CurrentX(centro - s.TextWidth(letra) / 2.0);
    s.CurrentY(T(yLetra) - s.TextHeight(letra));
    s.Print(letra);
}

// A vertical dimension between ya and yb: the line at xLinea, ticks from xTick1 to xTick2 at both
// ends, the letter left of the line (one blank's width away) and centred on it vertically (cm).
void CotaVertical(SuperficieImpresion& s, float ya, float yb, float xLinea, float xTick1, float xTick2,
                  const QString& letra) {
    Linea(s, xLinea, ya, xLinea, yb);
    Linea(s, xTick1, ya, xTick2, ya);
    Linea(s, xTick1, yb, xTick2, yb);
    // Moving left by the width of the letter plus a blank leaves exactly one blank between the
    // letter's right end and the dimension line.
    s.CurrentX(T(xLinea) - s.TextWidth(letra + QStringLiteral(" ")));
    s.CurrentY((T(ya) + T(yb)) / 2.0 - s.TextHeight(letra) / 2.0);
    s.Print(letra);
}

// Draws the letter legend of a standard figure from the paper points (cm, y downwards). Each
// dimension is skipped when any of its points lies outside 1..n, so the wrap-around copies at 0
// and n + 1 are never read as figure points.
void Leyenda(SuperficieImpresion& s, int16_t tipo, int n, const PuntosPapel& x, const PuntosPapel& y,
             const QString& gancho1) {
    auto hay = [&](std::initializer_list<int> puntos) {
        for (int p : puntos)
            if (p < 1 || p > n) return false;
        return true;
    };
    auto X = [&](int i) { return x[static_cast<size_t>(i)]; };
    auto Y = [&](int i) { return y[static_cast<size_t>(i)]; };
    // Because y grows downwards, the positive offsets put the dimension under point a: the line is
    // 0.3 cm below it, the ticks run from 0.2 to 0.4 cm below, and the letter's bottom sits
    // bajoLetra below it.
    auto abajo = [&](int a, int b, const QString& letra, float bajoLetra) {
        if (!hay({a, b})) return;
        const float borde = Y(a);
        CotaHorizontal(s, X(a), X(b), F(borde + 0.3), F(borde + 0.2), F(borde + 0.4), F(borde + bajoLetra), letra);
    };
    // Puts the vertical dimension left of point lado's x, with the line linea cm away and the
    // ticks running from tick1 to tick2 cm away.
    auto alto = [&](int a, int b, int lado, float linea, float tick1, float tick2, const QString& letra) {
        if (!hay({a, b, lado})) return;
        const float borde = X(lado);
        CotaVertical(s, Y(a), Y(b), F(borde - linea), F(borde - tick1), F(borde - tick2), letra);
    };
    // When the start hook code contains "U", every stirrup point number below is read one index
    // later.
    const int sg = gancho1.contains(QLatin1Char('U')) ? 1 : 0;
    switch (tipo) {
        case LeyendaTriangulo:
            abajo(4, 5, QStringLiteral("b"), 0.3f);
            alto(5, 6, 5, 0.3f, 0.2f, 0.4f, QStringLiteral("h"));
            break;
        case LeyendaTrianguloEscaleno: {
            const std::array<QString, 3> lados{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};
            for (int k = 0; k < 3; ++k) {
                const int i = 3 + k;
                if (!hay({i, i + 1})) continue;
                // The points are turned into twips for EscribirCotasArco. A value of -1 gives no
                // number of its own, so each of the sides 3-4, 4-5 and 5-6 is labelled only with
                // L1, L2 or L3.
                EscribirCotasArco(s, -1.0f, F(T(X(i))), F(T(Y(i))), F(T(X(i + 1))), F(T(Y(i + 1))), 0,
                                  lados[static_cast<size_t>(k)], 0.0f, 0.0f, 0.0f);
            }
            break;
        }
        case LeyendaEstribo:
        case LeyendaEstriboTrapecio:
            abajo(sg + 4, sg + 3, tipo == LeyendaEstribo ? QStringLiteral("b") : QStringLiteral("b1"), 0.3f);
            if (tipo == LeyendaEstriboTrapecio && hay({sg + 5, sg + 6})) {
                // The negative offsets put b2 above point sg + 5 on the page, opposite to b, which
                // is placed below its edge.
                const float borde = Y(sg + 5);
                CotaHorizontal(s, X(sg + 5), X(sg + 6), F(borde - 0.2), F(borde - 0.1), F(borde - 0.3), F(borde - 0.2),
                               QStringLiteral("b2"));
            }
            alto(sg + 3, sg + 5, sg + 4, 0.2f, 0.1f, 0.3f, QStringLiteral("h"));
            break;
        case LeyendaGancho:
            if (gancho1 == QStringLiteral("U") || gancho1 == QStringLiteral("-U"))
                alto(3, 4, 3, 0.2f, 0.1f, 0.3f, QStringLiteral("h"));
            else
                alto(2, 3, 3, 0.2f, 0.1f, 0.3f, QStringLiteral("h"));
            break;
        case LeyendaAcordeon:
            alto(3, 1, 1, 0.2f, 0.1f, 0.3f, QStringLiteral("h"));
            break;
        case LeyendaEstriboAbierto:
            abajo(4, 3, QStringLiteral("b"), 0.6f);
            alto(3, 5, 2, 0.2f, 0.1f, 0.3f, QStringLiteral("h"));
            break;
        default:
            break;
    }
}

}  // namespace

void RegistrarImpresorNotasDeLinea(ImpresorNotasDeLinea impresor) {
    impresorNotas = impresor;
}

void LlamarImpresorNotasDeLinea(SuperficieImpresion& superficie) {
    if (impresorNotas != nullptr) impresorNotas(superficie);
}

// AnguloRecta's result is converted to degrees and then folded onto the acute angle with the
// horizontal. For example, 135 gives 45, 200 gives 20 and 300 gives 60. The result is rounded to
// one decimal by formatting it with "#.0" and reading it back.
float PendienteDeSegmento(float x1, float y1, float x2, float y2) {
    const double grados = static_cast<double>(AnguloRecta(x1, y1, x2, y2)) * 180.0 / geometria::Pi;
    // A direction that is a multiple of 90 degrees, give or take 0.00001, counts as parallel to an
    // axis.
    if (std::fmod(grados, 90.0) <= 0.00001) return 0.0f;
    double agudo;
    if (grados < 90)
        agudo = grados;
    else if (grados < 180)
        agudo = 180 - grados;
    else if (grados < 270)
        agudo = grados - 180;
    else
        agudo = 360 - grados;
    return F(Val(Format(agudo, QStringLiteral("#.0"))));
}

void AcotarPolilinea(SuperficieImpresion& s, int16_t indiceBarra, int16_t n, std::span<const float> x,
                     std::span<const float> y, int16_t puntoAncla, float anclaX, float anclaY, float escala,
                     int32_t colorBarra, int16_t anchoBarra, float radioDoblez, int16_t cerrar, int16_t contorno,
                     int32_t colorContorno, int16_t anchoContorno, int16_t acotar, const QString& gancho1,
                     const QString& gancho2, float textoX, float textoY, float longitudGancho1, float longitudGancho2,
                     int16_t tipoFigura, std::span<const float> cuerdas, std::span<const float> radios) {
    (void)cerrar;
    // The paper points and their wrap-around copy fill entries 0..n + 1: a longer chain is refused
    // rather than written past them.
    if (n < 1 || n > MaximoPuntosAcotados) return;
    // Without a positive scale there is no figure to map onto the page.
    if (!(escala > 0.0f) || !std::isfinite(escala)) return;
    // m is the number of segments; segment i joins point i to point i + 1.
    const int m = n - 1;

    PuntosPapel xp{}, yp{};
    // Point 0 stands for the origin. A point number past the end of the span also reads as 0.
    const float x0 = puntoAncla == 0 ? 0.0f : En(x, puntoAncla);
    const float y0 = puntoAncla == 0 ? 0.0f : En(y, puntoAncla);
    for (int i = 1; i <= n; ++i) {
        // Worked example: with escala 50, x0 0 and anclaX 3, a point at x = 2 lands at 2 × 100 /
        // 50 + 3 = 7 cm. For y, the subtraction is reversed so that the page's downward y grows as
        // the figure's y falls.
        xp[static_cast<size_t>(i)] = F((static_cast<double>(En(x, i)) - x0) * 100.0 / escala + anclaX);
        yp[static_cast<size_t>(i)] = F((static_cast<double>(y0) - En(y, i)) * 100.0 / escala + anclaY);
    }
    const float radioPapel = F(static_cast<double>(radioDoblez) * 100.0 / escala);
    const size_t un = static_cast<size_t>(n);
    // Entry 0 repeats point n and entry n + 1 repeats point 1, so reading the neighbour on either
    // side of an end point stays inside the arrays.
    xp[0] = xp[un];
    yp[0] = yp[un];
    xp[un + 1] = xp[1];
    yp[un + 1] = yp[1];
    auto X = [&](int i) { return xp[static_cast<size_t>(i)]; };
    auto Y = [&](int i) { return yp[static_cast<size_t>(i)]; };

    // The outline is drawn first so that the bar drawn afterwards lies over it.
    if (contorno != 0) {
        s.PenStyle(psSolid);
        s.PenColor(colorContorno);
        s.PenWidth(anchoContorno);
        for (int i = 1; i <= m; ++i) Linea(s, X(i), Y(i), X(i + 1), Y(i + 1));
    }

    s.PenStyle(psSolid);
    s.PenColor(colorBarra);
    s.PenWidth(anchoBarra);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0.0f);
    bool patasInicio = false, patasFin = false;
    // The pen position is where the bar drawn so far ends. After a rounded corner it sits at the
    // tangent point t2 rather than at the vertex, so the next straight piece starts there.
    float plumaX = X(1), plumaY = Y(1);
    float cx, cy, inicio, fin, t1x, t1y, t2x, t2y, radioUsado;
    for (int i = 1; i <= m; ++i) {
        const float radio = En(radios, i);
        if (radio != 0.0f) {
            float longitud = 0.0f;
            // The radius is negated and scaled for the y-downwards page. The arc is drawn only
            // when the geometry leaves HayError at 0, yet the pen moves to the segment's end in
            // either case.
            CalcularArcoPorDosPuntos(X(i), Y(i), X(i + 1), Y(i + 1), F(-static_cast<double>(radio) * 100.0 / escala),
                                     cx, cy, inicio, fin, longitud);
            if (HayError == 0) Arco(s, cx, cy, F(static_cast<double>(radio) * 100.0 / escala), inicio, fin);
            plumaX = X(i + 1);
            plumaY = Y(i + 1);
        } else if (En(radios, i + 1) != 0.0f) {
            Linea(s, plumaX, plumaY, X(i + 1), Y(i + 1));
            plumaX = X(i + 1);
            plumaY = Y(i + 1);
        } else if (i < m) {
            // A straight segment followed by another straight segment gets a rounded corner: the
            // line runs to t1, the arc is drawn with radius radioUsado, and the pen carries on
            // from t2.
            CalcularDoblezEnVertice(n, xp, yp, static_cast<int16_t>(i), radioPapel, cx, cy, t1x, t1y, t2x, t2y, inicio,
                                    fin, radioUsado);
            Linea(s, plumaX, plumaY, t1x, t1y);
            Arco(s, cx, cy, radioUsado, inicio, fin);
            plumaX = t2x;
            plumaY = t2y;
        } else {
            Linea(s, plumaX, plumaY, X(n), Y(n));
        }

        // With acotar at 0 the figure is still drawn in full; only the labels are skipped.
        if (acotar == 0) continue;
        const float ax = F(T(X(i))), ay = F(T(Y(i))), bx = F(T(X(i + 1))), by = F(T(Y(i + 1)));
        if (radio != 0.0f) {
            // The chord is measured from the figure's own coordinates, in the length unit rather
            // than on paper.
            const float cuerda = F(DistanciaEntrePuntos(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1), 0, 0));
            // A chord longer than the diameter has no rise; the label then gives the radius.
            const double bajoRaiz = 4.0 * radio * radio - static_cast<double>(cuerda) * cuerda;
            // Rise = (2r − √(4r² − c²)) / 2. For example, with r = 5 and c = 8 the root is √36 =
            // 6, so the rise is (10 − 6) / 2 = 2.
            const float flecha = bajoRaiz >= 0 ? F((2.0 * radio - std::sqrt(bajoRaiz)) / 2.0) : 0.0f;
            if (HayError == 0) {
                // The middle of the arc as drawn: from -fin counter-clockwise to -inicio on the page.
                const double desde = -static_cast<double>(fin);
                // Adding 4π before the fmod brings the sweep into 0..2π even when fin is below
                // inicio. For example, inicio 5.5 and fin 0.5 give (0.5 − 5.5 + 12.566) mod 6.283
                // ≈ 1.283.
                const double barrido = std::fmod(static_cast<double>(fin) - inicio + 4.0 * geometria::Pi,
                                                 2.0 * geometria::Pi);
                const double medio = desde + barrido / 2.0;
                const double r = std::fabs(static_cast<double>(radio) * 100.0 / escala);
                // The sine is subtracted because the page's y grows downwards. The point is
                // converted to twips so that EscribirCotasArco can stack "Sec.=" and "Flecha=" on
                // the side the arc bulges to.
                const double vx = T(F(cx + r * std::cos(medio))), vy = T(F(cy - r * std::sin(medio)));
                EscribirCotasArco(s, radio, ax, ay, bx, by, -1, QString(), 0.0f, cuerda, flecha, &vx, &vy);
            } else {
                EscribirCotasArco(s, radio, ax, ay, bx, by, -1, QString(), 0.0f, cuerda, flecha);
            }
            continue;
        }
        // A hook's leg is segment 1 (or m) for an "L" code and segments 1 and 2 (or m − 1 and m)
        // for a "U" code. Legs get no length label; the latched flags instead put "G1" on the
        // first segment and "G2" on the last.
        const bool pataInicio = (gancho1.contains(QLatin1Char('L')) && i == 1) ||
                                (gancho1.contains(QLatin1Char('U')) && (i == 1 || i == 2));
        const bool pataFin = (gancho2.contains(QLatin1Char('L')) && i == m) ||
                             (gancho2.contains(QLatin1Char('U')) && (i == m - 1 || i == m));
        if (pataInicio) patasInicio = true;
        if (pataFin) patasFin = true;
        if (!pataInicio && !pataFin) {
            // The slope is worked out from the figure's coordinates; the printed length comes from
            // cuerdas.
            const float pendiente = PendienteDeSegmento(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1));
            EscribirCotasArco(s, En(cuerdas, i), ax, ay, bx, by, 0, QString(), pendiente, 0.0f, 0.0f);
        }
        if (i == 1 && patasInicio) EscribirCotasArco(s, -1.0f, ax, ay, bx, by, 0, QStringLiteral("G1"), 0, 0, 0);
        if (i == m && patasFin) EscribirCotasArco(s, -1.0f, ax, ay, bx, by, 0, QStringLiteral("G2"), 0, 0, 0);
    }

    if (acotar != 0) {
        AplicarEstiloDeTexto(s, EstilosTexto[6], 0.0f);
        // The hook text is the name, then "(90º)" for a code containing "L" (otherwise "(180º)"),
        // then "=" and the length.
        auto textoGancho = [&](const QString& nombre, const QString& codigo, float longitud) {
            QString texto = nombre +
                            (codigo.contains(QLatin1Char('L')) ? QStringLiteral("(90º)") : QStringLiteral("(180º)")) +
                            QStringLiteral("=") + Format(longitud, QStringLiteral("0.00#m"));
            float minimo = 0.0f;
            // When ReviseGanchoMinimo reports the hook length, it is marked "**" and the
            // registered line notes are printed; the minimum it returns is not used here.
            if (ReviseGanchoMinimo(longitud, indiceBarra, codigo, minimo)) {
                texto += QStringLiteral("**");
                if (impresorNotas != nullptr) impresorNotas(s);
            }
            return texto;
        };
        if (patasInicio) {
            const QString texto = textoGancho(QStringLiteral("G1"), gancho1, longitudGancho1);
            s.CurrentX(textoX);
            s.CurrentY(textoY);
            s.Print(texto + QStringLiteral("\r"));
        }
        if (patasFin) {
            const QString texto = textoGancho(QStringLiteral("G2"), gancho2, longitudGancho2);
            s.CurrentX(textoX);
            // G2 always goes one text height below textoY, whether or not a G1 text was printed.
            s.CurrentY(textoY + s.TextHeight(texto));
            s.Print(texto + QStringLiteral("\r"));
        }
    }

    // The legend is drawn with a thin grey pen and text style 12, using the paper points in cm.
    s.PenColor(RGB(100, 100, 100));
    s.PenWidth(1);
    AplicarEstiloDeTexto(s, EstilosTexto[12], 0.0f);
    Leyenda(s, tipoFigura, n, xp, yp, gancho1);
}
