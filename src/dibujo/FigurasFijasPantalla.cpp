// Accordions, hook bars, springs, coils and bundles on a picture box. The hook bar is fitted to the
// box; the others are fixed schematics whose texts carry the line's values.
#include <cmath>

#include "dibujo/AyudasPantalla.h"
#include "dibujo/FigurasPantalla.h"

using namespace pantalla;

namespace {

// A scale in which the centre (0, 0) stands one unit from the left edge and halfway up, y upwards,
// one unit equally long on both axes, at least two units high and four wide.
void EscalaUnitaria(LienzoPantalla& caja) {
    const double W = caja.AnchoExterior(), H = caja.AltoExterior();
    if (W / 2 > H) {
        caja.ScaleHeight(-2);
        caja.ScaleWidth(2 * W / H);
        caja.ScaleLeft(-1);
        caja.ScaleTop(1);
    } else {
        caja.ScaleWidth(4);
        caja.ScaleHeight(-4 * H / W);
        caja.ScaleLeft(-1);
        caja.ScaleTop(2 * H / W);
    }
}

// The three arcs of a coil: an outer turn, a middle one and an inner one.
void ArcosDeRollo(LienzoPantalla& caja, int32_t colorLinea) {
    caja.ForeColor(colorLinea);
    caja.Circle(0, 0, 0.9, colorLinea, Radianes(270), Radianes(180));
    caja.Circle(0, -0.1, 0.8, colorLinea, Radianes(0), Radianes(270));
    caja.Circle(0.1, -0.1, 0.7, colorLinea, Radianes(270), Radianes(0));
}

// Lines of text one below the other at x = 1, the first one and a half lines above the centre.
void BloqueDeTexto(LienzoPantalla& caja, int32_t colorTexto, std::initializer_list<QString> lineas) {
    caja.ForeColor(colorTexto);
    caja.CurrentY(-1.5 * caja.TextHeight(QStringLiteral("A")));
    for (const QString& l : lineas) {
        caja.CurrentX(1);
        caja.Print(l);
    }
}

QString TextoPeso(float peso) {
    return QStringLiteral("PESO= ") + Formato(peso, "###,##0.0 kg");
}

}  // namespace

void DibujarAcordeonEnPicture(LienzoPantalla& caja) {
    const LineaAnalizada& r = Registro();
    caja.ScaleWidth(20);
    caja.ScaleHeight(-1);
    caja.ScaleLeft(1);
    caja.ScaleTop(1);
    caja.Line(3, 0.1, 4, 0.1);
    caja.Line(5, 0.1, 7, 0.1);
    caja.Line(2, 0.9, 3, 0.9);
    caja.Line(4, 0.9, 5, 0.9);
    caja.Line(7, 0.9, 9, 0.9);
    for (double x : {2.0, 3.0, 4.0, 5.0, 7.0, 9.0}) caja.Line(x, 0.1, x, 0.9);
    const bool conGancho = r.LongitudGancho1 > 0;
    if (conGancho) {
        caja.Line(1.5, 0.1, 2, 0.1);
        caja.Line(9, 0.1, 9.5, 0.1);
    }
    Escribir(caja, 9.5, 0.8, QStringLiteral("  h=") + Cadena(r.Altura));
    Escribir(caja, 9.5, 0.65,
             QStringLiteral("  ") + Format(int32_t(r.RamasSeparacion1), QStringLiteral("###")).trimmed() +
                 QStringLiteral(" c/ ") + Cadena(r.Separacion1));
    if (r.RamasSeparacion2 > 0) {
        Escribir(caja, 9.5, 0.5,
                 QStringLiteral("  ") + Format(int32_t(r.RamasSeparacion2), QStringLiteral("###")).trimmed() +
                     QStringLiteral(" c/ ") + Cadena(r.Separacion2));
    }
    if (conGancho) {
        Escribir(caja, 9.5, 0.35,
                 QStringLiteral("  g=") + Formato(r.LongitudGancho1, "###0.00") +
                     MarcaGancho(r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G")));
    }
}

void DibujarGanchoEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto, bool escribirTextos) {
    const LineaAnalizada& r = Registro();
    const double h = r.Altura;
    const double g1 = r.LongitudGancho1, g2 = r.LongitudGancho2;
    const double a1 = r.ParametroForma1, a2 = r.ParametroForma2;
    caja.ForeColor(colorLinea);
    // Rise of each hook beyond the end of the bar.
    const double d1 = (a1 > 90 && a1 < 270) ? g1 * std::sin(Radianes(a1 - 90)) : 0;
    const double d2 = (a2 > 90 && a2 < 270) ? g2 * std::sin(Radianes(a2 - 90)) : 0;
    const double H = h + d1 + d2;
    // A figure without height cannot be fitted: nothing is drawn.
    if (!(H > 0)) return;
    caja.ScaleHeight(-1.2 * H);
    caja.ScaleWidth(caja.AnchoExterior() / caja.AltoExterior() * (-caja.ScaleHeight()));
    caja.ScaleLeft(-caja.ScaleWidth() / 3);
    caja.ScaleTop(h + d1 + 0.1 * H);

    caja.Line(0, 0, 0, h);
    // Top hook from (0, h).
    if (a1 >= 90 && a1 < 270) {
        caja.Line(0, h, g1 * std::cos(Radianes(a1 - 90)), h + g1 * std::sin(Radianes(a1 - 90)));
    } else if (a1 < 90) {
        caja.Line(0, h, 0.03, h);
        caja.Line(0.03, h, 0.03 + g1 * std::sin(Radianes(a1)), h - g1 * std::cos(Radianes(a1)));
    } else {
        caja.Line(0, h, -0.03, h);
        caja.Line(-0.03, h, -0.03 - g1 * std::sin(Radianes(360 - a1)), h - g1 * std::cos(Radianes(360 - a1)));
    }
    // Bottom hook from (0, 0), the mirror image.
    if (a2 >= 90 && a2 < 270) {
        caja.Line(0, 0, g2 * std::cos(Radianes(a2 - 90)), -g2 * std::sin(Radianes(a2 - 90)));
    } else if (a2 < 90) {
        caja.Line(0, 0, 0.03, 0);
        caja.Line(0.03, 0, 0.03 + g2 * std::sin(Radianes(a2)), g2 * std::cos(Radianes(a2)));
    } else {
        caja.Line(0, 0, -0.03, 0);
        caja.Line(-0.03, 0, -0.03 - g2 * std::sin(Radianes(360 - a2)), g2 * std::cos(Radianes(360 - a2)));
    }
    if (!escribirTextos) return;

    caja.ForeColor(colorTexto);
    const double x = 0.15 * caja.ScaleWidth();
    Escribir(caja, x, -caja.ScaleHeight() / 2, QStringLiteral("h=") + Cadena(r.Altura));
    const QString G = QStringLiteral("G");
    if (r.LongitudGancho1 == r.LongitudGancho2) {
        caja.CurrentX(x);
        caja.Print(QStringLiteral("g=") + Cadena(r.LongitudGancho1) + MarcaGancho(r.LongitudGancho1, r.IndiceBarra, G));
    } else {
        caja.CurrentX(x);
        caja.Print(QStringLiteral("g(sup)=") + Cadena(r.LongitudGancho1) +
                   MarcaGancho(r.LongitudGancho1, r.IndiceBarra, G));
        caja.CurrentX(x);
        caja.Print(QStringLiteral("g(inf)=") + Cadena(r.LongitudGancho2) +
                   MarcaGancho(r.LongitudGancho2, r.IndiceBarra, G));
    }
}

void DibujarEspiralEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto) {
    const LineaAnalizada& r = Registro();
    EscalaUnitaria(caja);
    ArcosDeRollo(caja, colorLinea);
    const bool conGancho = r.LongitudGancho1 > 0;
    if (conGancho) {
        caja.Line(-0.9, 0, -0.6, 0);
        caja.Line(0.1, -0.8, 0.1, -0.5);
        BloqueDeTexto(
            caja, colorTexto,
            {QStringLiteral("Vueltas=") + Cadena(r.NumeroVueltas), QStringLiteral("ø=") + Cadena(r.DiametroCirculo),
             QStringLiteral("g=") + Cadena(r.LongitudGancho1) +
                 MarcaGancho(r.LongitudGancho1, r.IndiceBarra, QStringLiteral("G"))});
    } else {
        BloqueDeTexto(
            caja, colorTexto,
            {QStringLiteral("Vueltas=") + Cadena(r.NumeroVueltas), QStringLiteral("ø=") + Cadena(r.DiametroCirculo)});
    }
}

void DibujarChipaEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto) {
    EscalaUnitaria(caja);
    ArcosDeRollo(caja, colorLinea);
    BloqueDeTexto(caja, colorTexto, {TextoPeso(Registro().Peso)});
}

void DibujarPaqueteEnPicture(LienzoPantalla& caja, int32_t colorLinea, int32_t colorTexto) {
    EscalaUnitaria(caja);
    caja.ForeColor(colorLinea);
    caja.Line(-0.6, -0.8, 0.6, 0.8, colorLinea, true);
    BloqueDeTexto(caja, colorTexto, {TextoPeso(Registro().Peso)});
}
