// Three-sided figures (T2): a closed bar of three sides with a hook at each end, written as a figure
// definition and drawn by the definition renderers, with the three sides and the hook beside it.
#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::T;

namespace {

QString Medida(const char* nombre, float valor) {
    return QString::fromUtf8(nombre) + Format(valor, QStringLiteral("0.00#")).trimmed();
}

// The definition: side L1 along X, L2 up to the apex, L3 back towards the start; in a list cell L3
// stops V above the start so that the two hooks do not lie on each other. The hook letter is U in a
// cell and G in a label.
QString Definicion(const LineaAnalizada& r, bool enLista) {
    const QString barra =
        Barras[size_t(r.IndiceBarra >= 0 && r.IndiceBarra <= MaxBarras ? r.IndiceBarra : 0)].Nomenclatura[1];
    const float L1 = r.Lado1, L2 = r.Lado2, L3 = r.Lado3, h = r.DimensionY;
    // The apex abscissa goes through its text, as the definition holds it.
    const double x = Val(Str(AbscisaVerticeTriangulo(L1, L2, L3)));
    const QString g = Str(r.LongitudGancho1).trimmed();
    const QString letra = enLista ? QStringLiteral("U") : QStringLiteral("G");
    const float V = std::min(L3 / 7, 0.05f);
    const QString alturaFinal = enLista ? Str(V - h).trimmed() : Str(-h).trimmed();
    return QStringLiteral("3 P ") + barra + QStringLiteral(" ") + letra + g + QStringLiteral("  ") + Str(L1) +
           QStringLiteral("X  ") + Str(-x) + QStringLiteral("/") + Str(h).trimmed() + QStringLiteral("  ") +
           Str(-(double(L1) - x)) + QStringLiteral("/") + alturaFinal + QStringLiteral("  ") + letra + g;
}

QString TextoGancho(SuperficieImpresion& s, const LineaAnalizada& r) {
    return marco::MarcarGancho(s, Medida("g=", r.LongitudGancho1), r.LongitudGancho1, r.IndiceBarra,
                               QStringLiteral("G"));
}

}  // namespace

// Kept for the tests of the definitions.
QString DefinicionTriangulo2(const LineaAnalizada& r, bool enLista) {
    return Definicion(r, enLista);
}

void DibujarTriangulo2EnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const float w = marco::ZonaDeTextos(s, QStringLiteral("b1=9.9999"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const LineaAnalizada r = LineasAnalizadas[0];
    const QString definicion = Definicion(r, true);
    const double X0 = T(x2 - w);
    const double Ym = T((y1 + y2) / 2);
    const QString l1 = Medida("L1=", r.Lado1);
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.CurrentY(Ym - 2 * s.TextHeight(l1));
    s.Print(l1 + QStringLiteral("\r\n"));
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(Medida("L2=", r.Lado2) + QStringLiteral("\r\n"));
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(Medida("L3=", r.Lado3) + QStringLiteral("\r\n"));
    const QString g = TextoGancho(s, r);
    s.CurrentX(X0 + s.TextHeight(QStringLiteral(" ")));
    s.Print(g);
    DibujarDefinicionEnImpresora(definicion, s, 0.5f, w, 0.5f, x1, x2, y1, y2, 0, 13, -1);
}

void DibujarTriangulo2EnEtiqueta(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    DibujarFiguraConArcos(Definicion(r, false), s, x1, (x1 + x2) / 2, y1, y2, -1);
    // The figure's dimension texts leave the text angle at 0; the side texts read downwards like the
    // rest of the label.
    AplicarEstiloDeTexto(s, EstilosTexto[6], -900);
    const double Xm = T((x1 + (x2 - 0.3f)) / 2);
    const double Yt = T((y1 + y2) / 2) + s.TextHeight(QStringLiteral(" "));
    const QString l1 = Medida("L1=", r.Lado1), l2 = Medida("L2=", r.Lado2), l3 = Medida("L3=", r.Lado3);
    s.CurrentY(Yt);
    s.CurrentX(Xm + 2 * s.TextHeight(l1));
    s.Print(l1);
    s.CurrentY(Yt);
    s.CurrentX(Xm + s.TextHeight(l2));
    s.Print(l2);
    s.CurrentY(Yt);
    s.CurrentX(Xm);
    s.Print(l3);
    const QString g = TextoGancho(s, r);
    s.CurrentY(Yt);
    s.CurrentX(Xm - s.TextHeight(g));
    s.Print(g);
}
