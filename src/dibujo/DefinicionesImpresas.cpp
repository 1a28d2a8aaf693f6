// Figure definitions (P lines) on the print surface: through the polyline renderer in list cells,
// and piece by piece with arcs in label areas.
#include <cmath>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/CotasArco.h"
#include "dibujo/DefinicionFigura.h"
#include "dibujo/DibujoPolilinea.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

// Follows the screen version's path, with differences. A one-point chain still reaches the
// renderer, since only n <= 0 returns. The hook data come from LineasAnalizadas[0]. The print
// surface, the cell bounds and the acotar, tipoFigura and contorno values go in place of a box.
void DibujarDefinicionEnImpresora(const QString& definicion, SuperficieImpresion& s, float margen, float anchoTextos,
                                  float margenInferior, float x1, float x2, float y1, float y2, int16_t acotar,
                                  int16_t tipoFigura, int16_t contorno) {
    int16_t n = 0, primero = 0, ultimo = 0;
    std::vector<float> x, y, r;
    HacerPolilineaDeLinea(definicion, n, x, y, r, primero, ultimo);
    if (n <= 0) return;
    QString respuesta;
    int16_t columna = -1;
    AnalizarLinea(definicion, 0, 0, respuesta, columna, 0);
    const LineaAnalizada& g = LineasAnalizadas[0];
    DibujarPolilinea(-1, n, x, y, r, g.IndiceBarra, g.CodigoGancho1, g.CodigoGancho2, g.LongitudGancho1,
                     g.LongitudGancho2, 1, n, -1, 1, RGB(90, 90, 90), -1, 3, RGB(0, 0, 0), 0.05f, -1, margen,
                     anchoTextos, margenInferior, nullptr, &s, x1, x2, y1, y2, acotar, tipoFigura, contorno);
}

namespace {

bool EsGanchoDoblado(const QString& codigo) {
    return codigo == QLatin1String("U") || codigo == QLatin1String("-U") || codigo == QLatin1String("B") ||
           codigo == QLatin1String("-B");
}

bool EsGanchoB(const QString& codigo) {
    return codigo == QLatin1String("B") || codigo == QLatin1String("-B");
}

// The piece belongs to the bend of a U or B hook: it carries no dimension text.
bool EnDobleces(int i, int primero, int ultimo, const QString& gancho1, const QString& gancho2) {
    // U and B hooks each take the piece right after the start or right before the end, and a B
    // hook also takes the next one in: with primero = 0, a B start hook marks pieces 1 and 2.
    if (i == primero + 1 && EsGanchoDoblado(gancho1)) return true;
    if (i == ultimo - 1 && EsGanchoDoblado(gancho2)) return true;
    if (i == primero + 2 && EsGanchoB(gancho1)) return true;
    if (i == ultimo - 2 && EsGanchoB(gancho2)) return true;
    return false;
}

}  // namespace

void DibujarFiguraConArcos(const QString& definicion, SuperficieImpresion& s, float x1, float x2, float y1, float y2,
                           int16_t escribirCotas) {
    // Reads the definition into the shared segment arrays and fits its extent into the cell below
    // a 0.3 band. It scales the arrays in place with y flipped, then walks the pieces from a
    // running pen position, drawing lines and arcs and, when escribirCotas is set, their dimension
    // texts.
    const float arriba = y1 + 0.3f;
    float maxX = 0, minX = 0, maxY = 0, minY = 0, longitud = 0, longitudCorte = 0;
    int16_t primero = 0, ultimo = -1, sinUso1 = 0, sinUso2 = 0, arcos = 0;
    InterpretarPolilinea(0, definicion, maxX, minX, maxY, minY, primero, ultimo, longitud, longitudCorte, sinUso1,
                         sinUso2, arcos);
    const double H = CmATwips(y2 - arriba);
    const double W = CmATwips(x2 - x1);
    // Adds a 10% margin to the extent, and a flat figure gets 0.1 so nothing divides by zero. The
    // scale fits the width first and falls back to the height: W = 4000, H = 1000, ex = 2 and ey =
    // 1 give 2000, whose height of 2000 exceeds H, so the scale becomes 500.
    double ex = 1.1 * std::fabs(double(maxX) - minX);
    double ey = 1.1 * std::fabs(double(maxY) - minY);
    if (ex == 0) ex = 0.1;
    if (ey == 0) ey = 0.1;
    double escala = W / ex;
    if (static_cast<float>(escala * ey) > H) escala = H / ey;
    // A cell with no room, or a figure that reads to nothing measurable, draws nothing.
    if (!(escala > 0) || !marco::Finito(escala)) return;
    const double mxX = maxX * escala, mnX = minX * escala;
    const double mxY = -maxY * escala, mnY = -minY * escala;
    // Centres the scaled figure in the cell on each axis.
    const double offX = (W - std::fabs(mxX - mnX)) / 2;
    const double offY = (H - std::fabs(mxY - mnY)) / 2;

    const int desde = std::max<int>(primero, 0);
    const int hasta = std::min<int>(ultimo, MaxTramosPolilinea);
    // After this loop the arrays hold scaled and flipped values, so they must be read afresh
    // before they are drawn again.
    for (int i = desde; i <= hasta; ++i) {
        const size_t k = size_t(i);
        TramoDX[k] = float(TramoDX[k] * escala);
        TramoRadio[k] = float(TramoRadio[k] * escala);
        TramoCentroX[k] = float(TramoCentroX[k] * escala);
        TramoDY[k] = float(-TramoDY[k] * escala);
        TramoCentroY[k] = float(-TramoCentroY[k] * escala);
    }

    const LineaAnalizada& g = LineasAnalizadas[0];
    double px = CmATwips(x1) + offX - mnX;
    double py = CmATwips(arriba) + offY - mxY;
    for (int i = desde; i <= hasta; ++i) {
        const size_t k = size_t(i);
        const double dx = TramoDX[k], dy = TramoDY[k], radio = TramoRadio[k];
        const bool esArco = radio != 0;
        if (!esArco) {
            s.DrawLine(px, py, px + dx, py + dy);
        } else {
            const double a1 = TramoAnguloInicial[k], a2 = TramoAnguloFinal[k];
            const double cx = px + TramoCentroX[k], cy = py + TramoCentroY[k];
            // A negative radius draws the arc with its two angles swapped.
            if (radio > 0)
                s.DrawCircle(cx, cy, std::fabs(radio), a1, a2);
            else
                s.DrawCircle(cx, cy, std::fabs(radio), a2, a1);
        }
        if (escribirCotas != 0 && !EnDobleces(i, desde, hasta, g.CodigoGancho1, g.CodigoGancho2)) {
            float minimo = 0;
            if (esArco) {
                const float cx = float(px + TramoCentroX[k]), cy = float(py + TramoCentroY[k]);
                // Dividing the scaled radius by escala gives back the figure's own radius for the
                // text.
                EscribirCotasArco(s, float(std::fabs(radio) / escala), cx, cy, cx, cy, -1, QString(), 0, 0, 0);
            } else {
                float valor = TramoLongitud[k];
                QString marca;
                // The first and last straight pieces show the hook length instead of their own
                // length, unless the hook code ends in X. ** marks a length that
                // ReviseGanchoMinimo flags. A single-piece figure shows only the start hook.
                if (i == desde && !g.CodigoGancho1.endsWith(QLatin1Char('X'))) {
                    valor = g.LongitudGancho1;
                    if (ReviseGanchoMinimo(g.LongitudGancho1, g.IndiceBarra, g.CodigoGancho1, minimo))
                        marca = QStringLiteral("**");
                } else if (i == hasta && i != desde && !g.CodigoGancho2.endsWith(QLatin1Char('X'))) {
                    valor = g.LongitudGancho2;
                    if (ReviseGanchoMinimo(g.LongitudGancho2, g.IndiceBarra, g.CodigoGancho2, minimo))
                        marca = QStringLiteral("**");
                }
                EscribirCotasArco(s, valor, float(px), float(py), float(px + dx), float(py + dy), 0, marca, 0, 0, 0);
            }
        }
        px += dx;
        py += dy;
    }
}

void DibujarFiguraCodificada(const QString& linea, SuperficieImpresion& s, float x1, float x2, float y1, float y2,
                             int16_t escribirCotas) {
    const QString codigo = NormalizarCodigoFigura(linea);
    // The band cancels out: y1 − 0.3 plus the 0.3 inside DibujarFiguraConArcos puts the figure's
    // top at y1, while the right edge moves in by 0.3.
    DibujarFiguraConArcos(codigo, s, x1, x2 - 0.3f, y1 - 0.3f, y2, escribirCotas);
}
