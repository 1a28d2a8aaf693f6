/*
 * Draws a schedule line's bar schema into a cell of a DXF drawing. DibujarEsquemasDXF parses the
 * line into LineasAnalizadas[0], builds the figure as points in PuntosXPolilinea and
 * PuntosYPolilinea, scales and centres it in the cell's free area, and copies the points to the
 * DXF vertex buffer. Then, depending on the figure kind, GeometriaPolilineaDXF may turn corners
 * into arcs, PolilineaDXF writes the shape, and TextosEstandarDXF or TextosPolilineaDXF label it;
 * kind 7 instead goes to AcotarEsquemaDXF, which draws a mesh grid with its dimensions.
 * NumeroPuntosPolilinea is shared state that these steps read and rewrite, so their order matters.
 */
#include "vista_previa/EsquemasDXF.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Geometria.h"
#include "catalogos/Mallas.h"
#include "dibujo/DefinicionFigura.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EscritorDXF.h"
#include "vista_previa/ExportacionDXF.h"

namespace {

constexpr double PiDXF = 3.14159265358979;
constexpr int MaxPuntosFigura = 50;

float Signo(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Called for its effect on LineasAnalizadas[0], which the callers read afterwards; the output
// string and the column are discarded.
void AnalizarEnRegistro0(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(linea, 0, 0, salida, columna, 0);
}

// Entries of the polyline under edit, reading 0 beyond its arrays.
float PX(int i) {
    return size_t(i) < PuntosXPolilinea.size() && i >= 0 ? PuntosXPolilinea[size_t(i)] : 0.0f;
}
float PY(int i) {
    return size_t(i) < PuntosYPolilinea.size() && i >= 0 ? PuntosYPolilinea[size_t(i)] : 0.0f;
}
float Tramo(const ArregloTramos& t, int i) {
    // Indices 0..MaxTramosPolilinea are read; any other index gives 0.
    return i >= 0 && i <= MaxTramosPolilinea ? t[size_t(i)] : 0.0f;
}

float DiametroBarra(int16_t indice) {
    // An index outside 0..MaxBarras gives a diameter of 0.
    return indice >= 0 && indice <= MaxBarras ? Barras[size_t(indice)].Diametro : 0.0f;
}

void Vertice(int j, float x, float y, float angulo) {
    // Writes outside 1..MaxVerticesDXF are dropped.
    if (j < 1 || j > MaxVerticesDXF) return;
    XVertice[size_t(j)] = x;
    YVertice[size_t(j)] = y;
    AnguloVertice[size_t(j)] = angulo;
}

void Texto(SalidaDXF& archivo, float x, float y, const QString& texto, const QString& estilo, const QString& capa,
           float altura, const QString& justificacion, float rotacion) {
    // The anchor also serves as the second alignment point; the text is written at Z 0 and without
    // underlining.
    TextoDXF(archivo, x, y, x, y, texto, estilo, capa, altura, justificacion, rotacion, 0, 0);
}

}  // namespace

// Rebuilds the DXF vertex buffer from the figure points, rounding sharp corners with radius r. The
// first and last points are kept as they are. A point whose segment has a radius becomes one arc
// vertex, and a point right after an arc is kept plain. Any other interior point becomes two
// tangent points, the first of which carries the turn as an arc. NumeroPuntosPolilinea ends up as
// the vertex count.
void GeometriaPolilineaDXF(float r) {
    // At most 50 figure points are read, whatever the count says.
    const int n = std::clamp<int>(NumeroPuntosPolilinea, 0, MaxPuntosFigura);
    // Clearing every angle makes any vertex that is not set below a straight one.
    AnguloVertice.fill(0);
    Vertice(1, PX(1), PY(1), 0);
    int j = 1;
    // The condition j + 2 <= MaxVerticesDXF keeps room for both points of a rounded corner; once
    // there is no room, no more interior points are read.
    for (int i = 2; i <= n - 1 && j + 2 <= MaxVerticesDXF; ++i) {
        const float radio = Tramo(TramoRadio, i);
        if (radio != 0) {
            const double barrido = std::fabs(double(Tramo(TramoAnguloFinal, i)) - double(Tramo(TramoAnguloInicial, i)));
            // The swept angle is converted to degrees and negated for a positive radius; a sweep
            // of π/2 gives -90 for a positive radius and +90 for a negative one.
            Vertice(j + 1, PX(i), PY(i), -float(barrido * 180.0 / PiDXF) * Signo(radio));
            j += 1;
        } else if (Tramo(TramoRadio, i - 1) != 0) {
            Vertice(j + 1, PX(i), PY(i), 0);
            j += 1;
        } else {
            const float ux = PX(i - 1) - PX(i), uy = PY(i - 1) - PY(i);
            const float vx = PX(i + 1) - PX(i), vy = PY(i + 1) - PY(i);
            const float phi = AnguloEntreVectores(ux, uy, 0, vx, vy, 0);
            const float phiR = GradosARadianes(phi);
            float t = 0;
            // t = r / tan(φ/2) is the distance from the corner to each tangent point; for a right
            // angle tan 45° = 1, so t = r. An angle of 0 or π leaves t at 0, and both tangent
            // points fall on the corner.
            if (phiR != 0 && phiR != 3.1415927f) t = float(double(r) / std::tan(double(phiR) / 2.0));
            const float alfa = AnguloRecta(PX(i), PY(i), PX(i - 1), PY(i - 1));
            const float beta = AnguloRecta(PX(i), PY(i), PX(i + 1), PY(i + 1));
            const float wx = PX(i) - PX(i - 1), wy = PY(i) - PY(i - 1);
            float cx = 0, cy = 0, cz = 0;
            ProductoOstrine(wx, wy, 0, vx, vy, 0, cx, cy, cz);
            // The size of the turn is the angle between the incoming and outgoing directions, and
            // its sign comes from cz, so turns to either side bulge opposite ways.
            const float giro = AnguloEntreVectores(wx, wy, 0, vx, vy, 0) * Signo(cz);
            Vertice(j + 1, float(PX(i) + t * std::cos(double(alfa))), float(PY(i) + t * std::sin(double(alfa))), giro);
            Vertice(j + 2, float(PX(i) + t * std::cos(double(beta))), float(PY(i) + t * std::sin(double(beta))), 0);
            j += 2;
        }
    }
    // The last figure point closes the list. With fewer than two points the count is only clamped.
    if (n >= 2) {
        Vertice(j + 1, PX(n), PY(n), 0);
        // For example, three points with one sharp middle corner give 1 + 2 + 1 = 4 vertices.
        NumeroPuntosPolilinea = int16_t(j + 1);
    } else {
        NumeroPuntosPolilinea = int16_t(n);
    }
}

// Writes the straight length centred below the body and each hook length beside its end. The
// letter height comes from the style's size and the scale; a style with Alineacion 3 writes
// nothing.
void TextosEstandarDXF(const LineaAnalizada& registro, float xL, float xR, float, float, float mL, float mR, float,
                       float, EstiloTexto& estilo, float escala, SuperficieImpresion* superficie, SalidaDXF& archivo) {
    if (estilo.Alineacion == 3) return;
    // The body is the first rightward horizontal segment among the odd vertices.
    const int n = std::clamp<int>(NumeroPuntosPolilinea, 0, MaxVerticesDXF);
    float yb = 0;
    // The pairs (1,2), (3,4) and so on are tried in turn; if no pair qualifies, yb stays 0.
    for (int i = 1; i + 1 <= n; i += 2) {
        const size_t k = size_t(i);
        if (XVertice[k + 1] > float(XVertice[k] + 0.001f) && float(std::fabs(YVertice[k + 1] - YVertice[k])) < 0.001f) {
            yb = YVertice[k];
            break;
        }
    }
    // With a print surface, the style is applied to that surface. Without one, a zero size is set
    // to 10 in the caller's own style.
    if (superficie != nullptr) {
        AplicarEstiloDeTexto(*superficie, estilo, 0);
    } else if (estilo.Tamano == 0) {
        estilo.Tamano = 10;
    }
    // The height a grows with Tamano and escala. p adds a gap of 0.085 at escala 100, so the
    // straight length sits one line below the body.
    const float a = FactorAnchoLetraDXF(estilo.Tamano) / 10.0f * escala / 100.0f;
    const float p = a + 0.85f / 10.0f * escala / 100.0f;
    const float W = xR - xL - mL - mR;
    const QString capa = QStringLiteral("Textosestandar");
    const QString tipo = QStringLiteral("arial");
    Texto(archivo, xL + mL + W / 2, yb - p, Format(registro.LongitudRecta, QStringLiteral("##0.00#")), tipo, capa, a,
          QStringLiteral("C"), 0);
    if (registro.LongitudGancho1 > 0) {
        // A hook whose code begins with "-" has its length lowered by three quarters of a line.
        const float y = registro.CodigoGancho1.startsWith(u'-') ? yb - 0.75f * p : yb;
        // Hook 1's length ends 0.1 left of the free area's left edge, and hook 2's length starts
        // 0.1 right of its right edge.
        Texto(archivo, xL + mL - 0.1f, y, Format(registro.LongitudGancho1, QStringLiteral("##0.00#")), tipo, capa, a,
              QStringLiteral("R"), 0);
    }
    if (registro.LongitudGancho2 > 0) {
        const float y = registro.CodigoGancho2.startsWith(u'-') ? yb - 0.75f * p : yb;
        Texto(archivo, xR - mR + 0.1f, y, Format(registro.LongitudGancho2, QStringLiteral("##0.00#")), tipo, capa, a,
              QStringLiteral("L"), 0);
    }
}

// Labels each segment of the figure at its midpoint, shifted 0.05 to one side and rotated with the
// segment.
void TextosPolilineaDXF(int16_t n, const LineaAnalizada& registro, std::span<const float> radios, SalidaDXF& archivo) {
    const bool u1 = registro.CodigoGancho1 == QLatin1String("U") || registro.CodigoGancho1 == QLatin1String("-U");
    const bool u2 = registro.CodigoGancho2 == QLatin1String("U") || registro.CodigoGancho2 == QLatin1String("-U");
    const int puntos = std::clamp<int>(n, 0, MaxPuntosFigura);
    float d = 0;
    for (int i = 1; i <= puntos - 1; ++i) {
        const float x1 = PX(i), y1 = PY(i), x2 = PX(i + 1), y2 = PY(i + 1);
        // Leftward or downward segments shift by +0.05 and rightward or upward ones by -0.05. A
        // segment of zero length keeps the previous segment's value.
        if (x1 > x2) {
            d = 0.05f;
        } else if (x1 < x2) {
            d = -0.05f;
        } else if (y1 > y2) {
            d = 0.05f;
        } else if (y1 < y2) {
            d = -0.05f;
        }
        float ax = 0, ay = 0, bx = 0, by = 0;
        DesplazarSegmentoParalelo(x1, y1, x2, y2, d, ax, ay, bx, by);
        const float xm = (ax + bx) / 2, ym = (ay + by) / 2;
        const float dx = bx - ax, dy = by - ay;
        // The rotation is the segment's slope in degrees, between -90 and 90, so no label reads
        // upside down; a vertical segment gets 90.
        const float rotacion = dx != 0 ? float(std::atan(double(dy) / double(dx)) * 180.0 / PiDXF) : 90.0f;
        // These radii come in as passed; DibujarEsquemasDXF passes them before scaling, so an "R="
        // label shows the figure's own radius.
        const float radio = i >= 0 && size_t(i) < radios.size() ? radios[size_t(i)] : 0.0f;
        QString etiqueta;
        bool poner = true;
        // A U hook spans two segments: the first gets "U=" with the hook length and the second
        // gets no label. Hook 1 is tested before hook 2.
        if (u1 && i == 1) {
            etiqueta = QStringLiteral("U=") + Format(registro.LongitudGancho1, QStringLiteral("#.00#"));
        } else if (u1 && i == 2) {
            poner = false;
        } else if (u2 && i == puntos - 1) {
            etiqueta = QStringLiteral("U=") + Format(registro.LongitudGancho2, QStringLiteral("#.00#"));
        } else if (u2 && i == puntos - 2) {
            poner = false;
        } else if (registro.LongitudGancho1 > 0 && i == 1) {
            etiqueta = Format(registro.LongitudGancho1, QStringLiteral("#.00#"));
        } else if (registro.LongitudGancho2 > 0 && i == puntos - 1) {
            etiqueta = Format(registro.LongitudGancho2, QStringLiteral("#.00#"));
        } else if (radio != 0) {
            LineaDXF(archivo, x1, y1, x2, y2, QStringLiteral("0"));
            const double barrido =
                std::fabs(double(Tramo(TramoAnguloFinal, i)) - double(Tramo(TramoAnguloInicial, i))) * 180.0 / PiDXF;
            etiqueta = QStringLiteral("R=") + Format(std::fabs(radio), QStringLiteral("##.0##")) + QStringLiteral("(") +
                       Format(float(barrido), QStringLiteral(" ###.#")).trimmed() + QStringLiteral("º)");
        } else if (CInt(double(rotacion)) % 90 != 0) {
            etiqueta = Format(Tramo(TramoLongitud, i), QStringLiteral("#.00#")) + QStringLiteral("(") +
                       Format(std::fabs(rotacion), QStringLiteral("#.##")) + QStringLiteral("º)");
        } else {
            etiqueta = Format(Tramo(TramoLongitud, i), QStringLiteral("#.00#"));
        }
        if (poner) {
            Texto(archivo, xm, ym, etiqueta, QStringLiteral("aa"), QStringLiteral("TextosPolilineas"), 0.1f,
                  QStringLiteral("C"), rotacion);
        }
    }
}

// Draws the mesh kind: an 8 by 8 wire grid scaled to the cell, dimensions for the sheet's width
// and length and for each end value that is set, and a text block with both wire diameters and
// spacings at the cell's right.
void AcotarEsquemaDXF(const LineaAnalizada& registro, float mL, float mR, float mT, float xL, float xR, float yT,
                      float yB, SalidaDXF& archivo, SuperficieImpresion* superficie) {
    const float Wm = xR - xL - mR - mL - 0.6f;
    const float arriba = yT - mT - 0.3f;
    const float abajo = yB + mL + 0.3f;
    const float Hm = arriba - abajo;
    // A mesh index outside 0..MaxMallas falls back to entry 0.
    const int16_t im = registro.IndiceMalla >= 0 && registro.IndiceMalla <= MaxMallas ? registro.IndiceMalla : 0;
    const TipoMalla& malla = Mallas[size_t(im)];
    const float sL = malla.SeparacionLongitudinal;
    const float sT = malla.SeparacionTransversal;
    // The grid of eight by eight spacings as large as the area allows; a type without spacing
    // draws the grid collapsed rather than dividing by nothing.
    const int32_t tH = CmATwips(8 * sT), tW = CmATwips(8 * sL);
    double k = 0;
    // k is the largest factor at which eight spacings fit both ways, computed in twips. For
    // example, a free height of 4 and width of 6 with sT 0.15 and sL 0.2 give 4/1.2 ≈ 3.33 and
    // 6/1.6 = 3.75, so k ≈ 3.33.
    if (tH != 0 && tW != 0) k = std::min(double(CmATwips(Hm)) / double(tH), double(CmATwips(Wm)) / double(tW));
    const float dL = float(double(sL) * k);
    const float dT = float(double(sT) * k);
    // The grid is centred: x0 lies four spacings left of the free area's middle and y0 four
    // spacings above it.
    const float x0 = xL + mL + 0.3f + Wm / 2 - 4 * dL;
    const float x8 = x0 + 8 * dL;
    const float y0 = arriba - Hm / 2 + 4 * dT;
    const float y8 = y0 - 8 * dT;

    const QString alambres = QStringLiteral("1");
    for (int j = 1; j <= 8; ++j) {
        // Wires lie at half-spacing offsets. Extremo4 drops the two top horizontal wires, Extremo3
        // the two bottom ones, Extremo1 the two left vertical wires and Extremo2 the two right
        // ones.
        if (j <= 2 && registro.Extremo4 > 0) continue;
        if (j >= 7 && registro.Extremo3 > 0) continue;
        const float y = y0 - (float(j) - 0.5f) * dT;
        LineaDXF(archivo, x0, y, x8, y, alambres);
    }
    for (int i = 1; i <= 8; ++i) {
        if (i <= 2 && registro.Extremo1 > 0) continue;
        if (i >= 7 && registro.Extremo2 > 0) continue;
        const float x = x0 + (float(i) - 0.5f) * dL;
        LineaDXF(archivo, x, y0, x, y8, alambres);
    }

    const QString cotas = QStringLiteral("cotas");
    const QString tipo = QStringLiteral("f");
    auto texto = [&](float x, float y, const QString& t, float rotacion) {
        Texto(archivo, x, y, t, tipo, cotas, 0.1f, QStringLiteral("C"), rotacion);
    };
    auto linea = [&](float xa, float ya, float xb, float yb) { LineaDXF(archivo, xa, ya, xb, yb, cotas); };

    // The width dimension runs 0.2 below the grid with a tick at each end. The length dimension
    // runs 0.2 left of the grid, with its text turned 90°.
    linea(x0, y8 - 0.2f, x8, y8 - 0.2f);
    linea(x0, y8 - 0.25f, x0, y8 - 0.15f);
    linea(x8, y8 - 0.25f, x8, y8 - 0.15f);
    texto((x0 + x8) / 2, y8 - 0.19f, Format(LongitudEnUnidades(registro.AnchoLamina), QStringLiteral("###0.00")), 0);
    linea(x0 - 0.2f, y8, x0 - 0.2f, y0);
    linea(x0 - 0.25f, y8, x0 - 0.15f, y8);
    linea(x0 - 0.25f, y0, x0 - 0.15f, y0);
    texto(x0 - 0.21f, (y8 + y0) / 2, Format(LongitudEnUnidades(registro.LargoLamina), QStringLiteral("###0.00")), 90);

    auto valor = [](float v) { return Format(LongitudEnUnidades(v), QStringLiteral("###0.00#")); };
    // Each end value that is set gets a dimension 2.5 spacings long from its corner: above the
    // grid for 1 and 2, to the right of it for 3 and 4.
    if (registro.Extremo1 > 0) {
        linea(x0, y0 + 0.2f, x0 + 2.5f * dL, y0 + 0.2f);
        linea(x0, y0 + 0.25f, x0, y0 + 0.15f);
        linea(x0 + 2.5f * dL, y0 + 0.15f, x0 + 2.5f * dL, y0 + 0.25f);
        texto(x0 + 1.25f * dL, y0 + 0.21f, valor(registro.Extremo1), 0);
    }
    if (registro.Extremo2 > 0) {
        linea(x8, y0 + 0.2f, x8 - 2.5f * dL, y0 + 0.2f);
        linea(x8, y0 + 0.25f, x8, y0 + 0.15f);
        linea(x8 - 2.5f * dL, y0 + 0.15f, x8 - 2.5f * dL, y0 + 0.25f);
        texto(x8 - 1.25f * dL, y0 + 0.21f, valor(registro.Extremo2), 0);
    }
    if (registro.Extremo3 > 0) {
        linea(x8 + 0.2f, y8, x8 + 0.2f, y8 + 2.5f * dT);
        linea(x8 + 0.15f, y8, x8 + 0.25f, y8);
        linea(x8 + 0.15f, y8 + 2.5f * dT, x8 + 0.25f, y8 + 2.5f * dT);
        texto(x8 + 0.19f, y8 + 1.25f * dT, valor(registro.Extremo3), 90);
    }
    if (registro.Extremo4 > 0) {
        linea(x8 + 0.2f, y0, x8 + 0.2f, y0 - 2.5f * dT);
        linea(x8 + 0.15f, y0, x8 + 0.25f, y0);
        linea(x8 + 0.15f, y0 - 2.5f * dT, x8 + 0.25f, y0 - 2.5f * dT);
        texto(x8 + 0.19f, y0 - 1.25f * dT, valor(registro.Extremo4), 90);
    }

    auto alambre = [](float diametro, float separacion) {
        return (TextoPlano(diametro) + QStringLiteral("mm/") + Format(separacion, QStringLiteral(".00#"))).trimmed();
    };
    // The block reads: a blank, "Long." and its wire, then a blank, "Trans." and its wire; each
    // wire is its diameter, "mm/" and its spacing.
    const std::array<QString, 6> bloque = {QString(), QStringLiteral("Long."),  alambre(malla.DiametroLongitudinal, sL),
                                           QString(), QStringLiteral("Trans."), alambre(malla.DiametroTransversal, sT)};
    TextoEnCeldaDXF(5, bloque, superficie, archivo, xR - mR, yT, yT - yB, mR, EstilosTexto[6], 100);
}

// mL, mR, mT and mB are the cell margins. Kinds 1 and 15 change mL, mR and mT here, and the caller
// sees the new values.
void DibujarEsquemasDXF(const QString& linea, float& mL, float& mR, float& mT, float& mB, float xL, float xR, float yT,
                        float yB, SalidaDXF& archivo, SuperficieImpresion* superficie) {
    NumeroPuntosPolilinea = 0;
    // The point arrays are reset to MaxPuntosFigura + 1 zeros, so nothing is left over from an
    // earlier figure.
    PuntosXPolilinea.assign(MaxPuntosFigura + 1, 0.0f);
    PuntosYPolilinea.assign(MaxPuntosFigura + 1, 0.0f);
    std::vector<float> radios(31, 0.0f);

    AnalizarEnRegistro0(linea);
    const int16_t tipo = LineasAnalizadas[0].TipoFigura;
    if (tipo == 1 || tipo == 15) {
        // Each side margin becomes a fifth of the cell's width.
        mL = (xR - xL) / 5;
        mR = (xR - xL) / 5;
        mT = 0.1f;
    }
    if (tipo == 7) {
        AcotarEsquemaDXF(LineasAnalizadas[0], mL, mR, mT, xL, xR, yT, yB, archivo, superficie);
        return;
    }
    const float W = xR - xL - mL - mR;
    const float H = yT - yB - mT - mB;

    int16_t n = 0, primero = 0, ultimo = 0;
    // Kind 2 takes the figure from the line itself. Other kinds build a figure definition from the
    // parsed line, shaped for the cell's width-to-height ratio, and write the definition's texts
    // in the right margin.
    if (tipo == 2) {
        HacerPolilineaDeLinea(linea, n, PuntosXPolilinea, PuntosYPolilinea, radios, primero, ultimo);
    } else {
        // For example, a free area 6 wide by 1 high gives 6, and one 2 by 1 gives 3.
        float q = W / H;
        if (!(q >= 3)) q = 3;  // also a cell without height
        std::array<QString, 9> textos;
        int16_t numeroTextos = 0;
        const QString definicion = HacerDefinicionFigura(LineasAnalizadas[0], textos, numeroTextos, q);
        if (!definicion.isEmpty()) {
            HacerPolilineaDeLinea(definicion, n, PuntosXPolilinea, PuntosYPolilinea, radios, primero, ultimo);
        }
        TextoEnCeldaDXF(numeroTextos, textos, superficie, archivo, xR - mR + 0.1f, yT, yT - yB, mR, EstilosTexto[6],
                        100);
        // A kind without a definition has no figure points.
        if (definicion.isEmpty()) n = 0;
    }
    n = int16_t(std::clamp<int>(n, 0, MaxPuntosFigura));
    NumeroPuntosPolilinea = n;
    if (n <= 0) return;
    // Leaves room for at least n + 1 radii and n + 2 points.
    if (radios.size() < size_t(n) + 1) radios.resize(size_t(n) + 1, 0.0f);
    if (PuntosXPolilinea.size() < size_t(n) + 2) PuntosXPolilinea.resize(size_t(n) + 2, 0.0f);
    if (PuntosYPolilinea.size() < size_t(n) + 2) PuntosYPolilinea.resize(size_t(n) + 2, 0.0f);

    // Fitting into the free area.
    float xmin = 0, xmax = 0, ymax = 0, ymin = 0;
    LimitesPolilinea(n, PuntosXPolilinea, PuntosYPolilinea, radios, xmin, xmax, ymax, ymin);
    float w = xmax - xmin, h = ymax - ymin;
    // A flat figure gets an extent of 0.1, so the scale factor stays finite.
    if (w == 0) w = 0.1f;
    if (h == 0) h = 0.1f;
    // The smaller ratio is used so the figure fits both ways; a free area 4 by 2 around a figure 8
    // by 2 gives s = 0.5.
    const float s = W / w < H / h ? W / w : H / h;
    // Kept for the segment labels of kind 2.
    const std::vector<float> radiosSinEscala = radios;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        PuntosXPolilinea[k] *= s;
        PuntosYPolilinea[k] *= s;
        radios[k] *= s;
    }
    // Limits are taken again after scaling, since the scaled radii change the extent; the figure's
    // centre is then moved onto the free area's centre.
    LimitesPolilinea(n, PuntosXPolilinea, PuntosYPolilinea, radios, xmin, xmax, ymax, ymin);
    const float dx = (xL + mL + W / 2) - (xmin + xmax) / 2;
    const float dy = (yB + mB + H / 2) - (ymin + ymax) / 2;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        PuntosXPolilinea[k] += dx;
        PuntosYPolilinea[k] += dy;
        if (i <= MaxVerticesDXF) {
            XVertice[k] = PuntosXPolilinea[k];
            YVertice[k] = PuntosYPolilinea[k];
        }
    }

    const QString capa = QStringLiteral("Esquemas");
    const LineaAnalizada& registro = LineasAnalizadas[0];
    // Kind 14 is written with straight segments only and with the closed flag set.
    if (tipo == 14) {
        AnguloVertice.fill(0);
        PolilineaDXF(archivo, capa, 0, -1, NumeroPuntosPolilinea, 0, 0, 0, 0, 0, 0);
    } else if (tipo == 12) {
        const float r = 1.0f;
        GeometriaPolilineaDXF(r);
        PolilineaDXF(archivo, capa, r, 0, NumeroPuntosPolilinea, 0, 0, 0, 0, 0, 0);
    } else if (tipo == 1 || tipo == 15) {
        // Kinds 1 and 15 use a corner radius of 0.07 scaled by s, and a line width of the bar
        // diameter / 1000. The line is parsed again into LineasAnalizadas[0] before the labels are
        // written from it.
        const float r = 0.07f * s;
        GeometriaPolilineaDXF(r);
        PolilineaDXF(archivo, capa, r, 0, NumeroPuntosPolilinea, DiametroBarra(registro.IndiceBarra) / 1000.0f, 0, 0, 0,
                     0, 0);
        AnalizarEnRegistro0(linea);
        TextosEstandarDXF(LineasAnalizadas[0], xL, xR, yT, yB, mL, mR, mT, mB, EstilosTexto[12], 100, superficie,
                          archivo);
    } else {
        // Other kinds use a corner radius of three bar diameters / 1000, scaled by s, or a third
        // of that for kind 16; the line width is r / 6.
        float r = DiametroBarra(registro.IndiceBarra) / 1000.0f * 3.0f * s;
        if (tipo == 16) r /= 3.0f;
        GeometriaPolilineaDXF(r);
        PolilineaDXF(archivo, capa, r, 0, NumeroPuntosPolilinea, r / 6.0f, 0, 0, 0, 0, 0);
        // Kind 2 labels its segments using n, the point count from before the corners were
        // rounded, and reads the figure points rather than the DXF vertices.
        if (tipo == 2) TextosPolilineaDXF(n, LineasAnalizadas[0], radiosSinEscala, archivo);
    }
}
