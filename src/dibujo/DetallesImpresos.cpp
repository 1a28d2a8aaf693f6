// Workshop details of joists, dowel baskets and pile cages for the production sheets: the item to
// scale in the cell with coloured members, dimension lines with their texts and a bill of parts.
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Edicion.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::Pi;
using marco::T;

namespace {

QString Nombre(int16_t indice) {
    // An index outside 0..MaxBarras falls back to entry 0, not to the nearest end of the
    // catalogue.
    return Barras[size_t(indice >= 0 && indice <= MaxBarras ? indice : 0)].Nomenclatura[1];
}

QString Fmt(double v, const char* patron) {
    return Format(v, QString::fromUtf8(patron));
}

void PlumaCota(SuperficieImpresion& s) {
    s.PenColor(RGB(100, 100, 100));
    s.PenWidth(1);
}

// Dimension texts are plain black at size 7 unless another size is given; the pile detail passes
// 6.
void FuenteCota(SuperficieImpresion& s, double tamano = 7) {
    s.FontSize(tamano);
    s.FontBold(false);
    s.TextColor(RGB(0, 0, 0));
}

// A dimension text centred on x with its bottom on the line y.
void TextoSobre(SuperficieImpresion& s, const QString& texto, double x, double y) {
    s.CurrentX(x - s.TextWidth(texto) / 2);
    s.CurrentY(y - s.TextHeight(texto));
    s.Print(texto);
}

// A text reading upwards, left of the line x and centred on y.
void TextoVertical(SuperficieImpresion& s, const QString& texto, double x, double y) {
    s.CurrentX(x - s.TextHeight(texto));
    s.CurrentY(y + s.TextWidth(texto) / 2);
    // The angle is set only for this one print and reset to 0, so later texts stay horizontal.
    s.TextAngle(900);
    s.Print(texto);
    s.TextAngle(0);
}

// The drawing frame of a detail: width, scale, top-left corner of the item and the cell's middle.
struct Marco {
    double W, S, X0, Y0, XM;
};

// The item spans the cell width less 1 on each side and starts 3 below the cell top, and the scale
// maps the reference length onto that width. The reference must be positive; each caller here
// returns before calling when it is not.
Marco MarcoDetalle(float x1, float x2, float y1, double longitudReferencia) {
    Marco m;
    m.W = T(x2 - x1 - 2.0f);
    m.S = m.W / longitudReferencia;
    m.X0 = T(x1 + 1.0f);
    m.Y0 = T(y1 + 3.0f);
    m.XM = T((x1 + x2) / 2);
    return m;
}

}  // namespace

void DibujarDetalleJoist(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    (void)y2;
    // Works on a copy of the first analysed record; y2 is not used.
    const LineaAnalizada r = LineasAnalizadas[0];
    const bool componentes = EdicionActiva.EdicionComponentesJoist;
    // Components are read once, when the edition flag is on and none are loaded yet.
    if (componentes && NumeroComponentesBasicos == 0) LeerComponentesJoist();
    // Row 0 of JoistSencillos is never used: the index must be at least 1 and inside the table.
    if (r.IndiceJoist < 1 || size_t(r.IndiceJoist) >= JoistSencillos.size()) return;
    const FilaJoistSencillo fila = JoistSencillos[size_t(r.IndiceJoist)];
    const int16_t item = IndiceItemJoist(fila.Referencia);
    // An item index out of range reads entry 0.
    const ItemJoist& componentes_ = ItemsJoist[size_t(item >= 0 && item <= MaxItemsJoist ? item : 0)];
    const DisenoJoist d = CalcularDespieceJoist(r.Longitud, fila.Altura, componentes_.ItemAngulo,
                                                componentes_.ItemVarilla, 0.1f, 0.1f, 0.1f, 0.08f);
    // A joist without a top chord has nothing to draw to scale.
    if (!(d.LongitudCordonSuperior > 0)) return;
    const Marco m = MarcoDetalle(x1, x2, y1, d.LongitudCordonSuperior);
    const double S = m.S, X0 = m.X0, Y0 = m.Y0;
    const double sup = d.LongitudCordonSuperior, inf = d.LongitudCordonInferior;
    const double Xe = X0 + S * sup;
    // Chords are drawn a tenth of the height thick, and the shorter bottom chord is centred under
    // the top one: sup = 10 and inf = 9 shift it in by 0.5 × S.
    const double t = S * d.Altura / 10;
    const double XB = X0 + S * (sup - inf) / 2;
    const double YB = Y0 + S * d.Altura;

    s.BrushStyle(bsSolid);
    s.BrushColor(RGB(170, 170, 170));
    s.PenWidth(20);
    s.DrawRectangle(X0, Y0, Xe, Y0 + t);
    s.DrawRectangle(XB, YB, XB + S * inf, YB - t);
    s.BrushStyle(bsTransparent);
    const double YT = (Y0 + (Y0 + t)) / 2;
    const double YBm = ((YB - t) + YB) / 2;
    const double a = d.ExtremoCordonSuperior, b = d.ExtremoCordonInferior, c = d.ExtremoCordonSuplementario;
    const double xa = X0 + S * a;
    // The supplementary pieces, in red, appear only when their spacing is positive: one diagonal
    // and one short top piece at each end of the top chord.
    if (d.SeparacionCordonSuplementario > 0) {
        s.PenColor(RGB(255, 0, 0));
        s.PenWidth(30);
        s.DrawLine(xa, YT, XB + S * b, YBm);
        s.DrawLine(xa, YT, xa - S * c, YT);
        const double xa2 = Xe - S * a;
        s.DrawLine(xa2, YT, XB + S * inf - S * b, YBm);
        s.DrawLine(xa2, YT, xa2 + S * c, YT);
    }
    s.PenColor(RGB(0, 0, 255));
    s.PenWidth(20);
    const double paso = S * d.SeparacionCimas;
    // Waves start at the bottom chord's end offset b. Each is a V from the top chord's centre line
    // down to the bottom chord's and back, paso wide, so CantidadOndas waves span CantidadOndas ×
    // paso.
    double x = XB + S * b;
    for (int i = 1; i <= d.CantidadOndas; ++i) {
        s.DrawLine(x - paso / 2, YT, x, YBm);
        s.DrawLine(x + paso / 2, YT, x, YBm);
        x += paso;
    }

    PlumaCota(s);
    const double yd = T(y1 + 3.0f - 0.3f);
    const double xc = X0 + S * d.DistanciaPrimeraCima;
    s.DrawLine(xc, yd, xc + d.CantidadOndas * paso, yd);
    // One tick at every wave boundary, CantidadOndas + 1 in all.
    for (int i = 0; i <= d.CantidadOndas; ++i) s.DrawLine(xc + i * paso, yd - T(0.05f), xc + i * paso, yd + T(0.2f));
    FuenteCota(s);
    TextoSobre(
        s, Str(d.CantidadOndas) + QStringLiteral(" cada ") + Fmt(d.SeparacionCimas, " ###0.00#") + QStringLiteral(" m"),
        m.XM, yd);
    // Three dimension lines stack on the top side, each offset 0.4 further out: wave count with
    // spacing, clear span, then top chord length.
    const double yd2 = yd - T(0.4f);
    s.DrawLine(xa, yd2, xa + S * d.Longitud, yd2);
    // The clear span starts at the end offset a and runs d.Longitud, so it lies inside the top
    // chord.
    s.DrawLine(xa, yd2 - T(0.05f), xa, yd2 + T(1.0f));
    s.DrawLine(xa + S * d.Longitud, yd2 - T(0.05f), xa + S * d.Longitud, yd2 + T(1.0f));
    TextoSobre(s, QStringLiteral("Luz libre =") + Fmt(d.Longitud, " ###0.00#") + QStringLiteral(" m"), m.XM, yd2);
    const double yd3 = yd2 - T(0.4f);
    s.DrawLine(X0, yd3, Xe, yd3);
    s.DrawLine(X0, yd3 + T(1.0f), X0, yd3 - T(0.05f));
    s.DrawLine(Xe, yd3 + T(1.0f), Xe, yd3 - T(0.05f));
    TextoSobre(s, QString::fromUtf8("Cordón superior =") + Fmt(sup, " ###0.00#") + QStringLiteral(" m"), m.XM, yd3);
    // The bottom chord's dimension sits 0.4 beyond the bottom chord, centred on the cell's middle.
    const double yd4 = YB + T(0.4f);
    s.DrawLine(m.XM - S * inf / 2, yd4, m.XM + S * inf / 2, yd4);
    s.DrawLine(m.XM - S * inf / 2, yd4 - T(0.5f), m.XM - S * inf / 2, yd4 + T(0.05f));
    s.DrawLine(m.XM + S * inf / 2, yd4 - T(0.5f), m.XM + S * inf / 2, yd4 + T(0.05f));
    TextoSobre(s, QString::fromUtf8("Cordón inferior =") + Fmt(inf, " ###0.00#") + QStringLiteral(" m"), m.XM, yd4);
    const double xh = T(x1 + 1.0f - 0.2f);
    // The height dimension is drawn left of the item, with its text reading upwards.
    s.DrawLine(xh, T(y1 + 3.0f) - T(0.07f), xh, YB + T(0.07f));
    s.DrawLine(xh - T(0.1f), Y0, xh + T(1.0f), Y0);
    s.DrawLine(xh - T(0.1f), YB, xh + T(1.0f), YB);
    TextoVertical(s, QStringLiteral("h= ") + Fmt(d.Altura, "###0.00#") + QStringLiteral(" m"), xh, (Y0 + YB) / 2);

    s.CurrentY(yd4 + T(2.0f));
    s.FontSize(8);
    s.CurrentX(X0);
    const bool suplementario = d.LongitudCordonSuplementario > 0;
    // The value column moves further right when the longer supplementary label is printed.
    const double columna = suplementario ? T(14.0f) : T(10.5f);
    s.Print(componentes ? QStringLiteral("CORDONES EN ") + d.DescripcionAngulo : QStringLiteral("CORDONES EN ANGULO"));
    s.CurrentX(columna);
    // The angle length counts two top and two bottom chords: sup = 10 and inf = 9 give 38 m.
    s.Print(QStringLiteral("Longitud=") + Fmt(2.0 * sup + 2.0 * inf, "###0.00#") + QStringLiteral(" m") +
            QStringLiteral("    Peso= ") + Fmt(d.PesosAngulos[1], "###0.00 kg") + QStringLiteral("\r\n"));
    s.CurrentX(X0);
    if (suplementario) {
        s.Print(componentes ? QString::fromUtf8("DIAGONALES Y CORDÓN ADICIONAL EN ") + d.DescripcionVarilla
                            : QString::fromUtf8("DIAGONALES Y CORDÓN ADICIONAL EN BARRA LISA"));
        s.CurrentX(columna);
        // The bar length adds two supplementary chords to the total length of the waves.
        s.Print(QStringLiteral("Longitud=") +
                Fmt(2.0 * d.LongitudCordonSuplementario + d.LongitudTotalOndas, "###0.00#") + QStringLiteral(" m") +
                QStringLiteral("    Peso= ") + Fmt(d.PesosBarras[1], "###0.00 kg") + QStringLiteral("\r\n"));
    } else {
        s.Print(componentes ? QStringLiteral("DIAGONALES EN ") + d.DescripcionVarilla
                            : QStringLiteral("DIAGONALES EN BARRA LISA"));
        s.CurrentX(columna);
        s.Print(QStringLiteral("Longitud=") + Fmt(d.LongitudTotalOndas, "###0.00#") + QStringLiteral(" m") +
                QStringLiteral("    Peso= ") + Fmt(d.PesosBarras[1], "###0.00 kg") + QStringLiteral("\r\n"));
    }
    s.Print(QStringLiteral("\r\n"));
    s.CurrentX(X0);
    s.Print(QStringLiteral("PESO TOTAL DE TALLER =") + Fmt(d.PesoTotal, "###0.00 kg"));
}

void DibujarDetallePasajuntas(const QString& linea, SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    (void)y2;
    DatosPasajuntas d;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, linea, respuesta, cantidad);
    // Draws only when the check answers BIEN and the length is positive.
    if (respuesta != QLatin1String("BIEN") || !(d.Longitud > 0)) return;
    const Marco m = MarcoDetalle(x1, x2, y1, d.Longitud);
    const double S = m.S, X0 = m.X0, Y0 = m.Y0;
    const double Xe = X0 + S * d.Longitud;
    const double XC = (X0 + Xe) / 2;
    // The vertical distance between the two rails is 1.5 times the scaled height.
    const double Y1 = Y0 + 1.5 * d.Altura * S;
    const int n = d.NumeroPasadores, mr = d.NumeroRigidizadores;

    s.BrushStyle(bsSolid);
    s.BrushColor(RGB(170, 170, 170));
    s.PenWidth(5);
    s.DrawRectangle(X0, Y0, Xe, Y0 + T(0.05f));
    s.DrawRectangle(X0, Y1, Xe, Y1 - T(0.05f));
    s.BrushColor(RGB(255, 0, 0));
    const double pasoP = d.SeparacionPasadores * S;
    // Circles are centred about the middle: n = 3 puts them at XC − paso, XC and XC + paso, and n
    // = 0 draws none. Stiffeners below follow the same rule.
    const double XD0 = XC - (n / 2.0 - 0.5) * pasoP;
    for (int i = 0; i < n; ++i) s.DrawCircle(XD0 + i * pasoP, Y0 - T(0.08f), T(0.08f));
    s.BrushColor(RGB(0, 255, 0));
    const double pasoR = d.SeparacionRigidizadores * S;
    const double XR0 = XC - (mr / 2.0 - 0.5) * pasoR;
    for (int j = 0; j < mr; ++j) s.DrawCircle(XR0 + j * pasoR, Y1 - T(0.05f) - T(0.06f), T(0.06f));

    s.PenWidth(25);
    s.PenColor(RGB(0, 0, 255));
    s.BrushStyle(bsTransparent);
    const double r2 = std::sqrt(2.0) / 2;
    // Each dowel is a vertical line from the Y1 rail to its circle, an arc, and a hook leg
    // GanchoBaston long at 45 degrees, r2 being √2 / 2.
    for (int i = 0; i < n; ++i) {
        const double xd = XD0 + i * pasoP, yd = Y0 - T(0.08f), xl = xd + T(0.1f);
        s.DrawLine(xl, Y1, xl, yd);
        s.DrawCircle(xl - T(0.1f), yd, T(0.1f), 0, 424.11492 / 180);
        const double hx = xl - (r2 + 1) * T(0.1f), hy = Y0 - (r2 + 1) * T(0.1f);
        s.DrawLine(hx, hy, hx - S * d.GanchoBaston * r2, hy + S * d.GanchoBaston * r2);
    }

    PlumaCota(s);
    const double yd = T(y1 + 3.0f - 0.3f);
    s.DrawLine(XD0, yd, XD0 + n * pasoP, yd);
    // One tick at every dowel spacing, n + 1 in all.
    for (int i = 0; i <= n; ++i) s.DrawLine(XD0 + i * pasoP, yd - T(0.05f), XD0 + i * pasoP, yd + T(0.2f));
    FuenteCota(s);
    TextoSobre(s,
               Str(d.NumeroPasadores) + QStringLiteral(" Pasadores cada ") + Fmt(d.SeparacionPasadores, " ###0.00#") +
                   QString::fromUtf8(" m    Diámetro ") + Nombre(d.BarraPasadores) + QStringLiteral("   Longitud=") +
                   Fmt(d.LongitudPasador, "###0.00# m"),
               m.XM, yd);
    const double yl = yd - T(0.5f);
    s.DrawLine(X0, yl, Xe, yl);
    s.DrawLine(X0, yl + T(1.0f), X0, yl - T(0.1f));
    s.DrawLine(Xe, yl + T(1.0f), Xe, yl - T(0.1f));
    TextoSobre(s, QStringLiteral("Longitud del pasajuntas = ") + Fmt(d.Longitud, " ###0.00# m"), m.XM, yl);
    const double yr = Y1 + T(0.5f);
    s.DrawLine(XR0, yr, XR0 + mr * pasoR, yr);
    for (int j = 0; j <= mr; ++j) s.DrawLine(XR0 + j * pasoR, yr + T(0.05f), XR0 + j * pasoR, yr - T(0.6f));
    FuenteCota(s);
    const QString rig = Str(d.NumeroRigidizadores) + QStringLiteral(" Rigidizadores cada ") +
                        Fmt(d.SeparacionRigidizadores, " ###0.00#") + QString::fromUtf8(" m    Diámetro ") +
                        Nombre(d.BarraRigidizadores) + QStringLiteral("   Longitud=") +
                        Fmt(d.LongitudRigidizador, "###0.00# m");
    // This text hangs below its line yr instead of sitting on it as TextoSobre places texts.
    s.CurrentX(m.XM - s.TextWidth(rig) / 2);
    s.CurrentY(yr);
    s.Print(rig);
    const double xh = T(x1 + 1.0f - 0.2f);
    const double abajo = Y1 + T(0.08f);
    s.DrawLine(xh, Y0 - T(0.07f), xh, abajo + T(0.07f));
    s.DrawLine(xh - T(0.1f), Y0, xh + T(1.0f), Y0);
    s.DrawLine(xh - T(0.1f), abajo, xh + T(1.0f), abajo);
    TextoVertical(s, QStringLiteral("h= ") + Fmt(d.Altura, "###0.00#") + QStringLiteral(" m"), xh, (Y0 + abajo) / 2);

    s.CurrentY(abajo + T(1.5f));
    s.FontSize(8);
    s.CurrentX(X0);
    s.Print(QStringLiteral("Altura del centro del pasador al nivel inferior= ") + Fmt(d.Altura, " ###0.00#") +
            QStringLiteral(" m\r\n\r\n"));
    const QString diametro = QString::fromUtf8("Diámetro ");
    const struct {
        QString primera;
        int16_t barra;
        float longitud;
    } filas[] = {
        {Str(d.NumeroPasadores).trimmed() + QStringLiteral(" Pasadores cada ") +
             Fmt(d.SeparacionPasadores, " ###0.00#") + QStringLiteral(" m"),
         d.BarraPasadores, d.LongitudPasador},
        {QString::number(d.NumeroBastones) + QStringLiteral(" Bastones (2 por pasador)"), d.BarraBastones,
         d.LongitudBaston},
        {Str(d.NumeroRigidizadores).trimmed() + QStringLiteral(" Rigidizadores cada ") +
             Fmt(d.SeparacionRigidizadores, " ###0.00#") + QStringLiteral(" m"),
         d.BarraRigidizadores, d.LongitudRigidizador},
        {QStringLiteral("4 laterales"), d.BarraLaterales, d.LongitudLateral},
    };
    // Each bill row prints its label, then the diameter at offset 5 and the length at offset 8
    // from X0.
    for (const auto& f : filas) {
        s.CurrentX(X0);
        s.Print(f.primera);
        s.CurrentX(X0 + T(5.0f));
        s.Print(diametro + Nombre(f.barra));
        s.CurrentX(X0 + T(8.0f));
        s.Print(QStringLiteral("Longitud=") + Fmt(f.longitud, "###0.00# m") + QStringLiteral("\r\n"));
    }
    s.Print(QStringLiteral("\r\n"));
    s.CurrentX(X0);
    s.Print(QStringLiteral("PESO TOTAL DE TALLER =") + Fmt(d.PesoTotal, "###0.00 kg"));
}

void DibujarDetallePilote(const QString& linea, SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    (void)y2;
    DatosPilote p;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPilote(p, linea, respuesta, cantidad);
    // Draws only when the check answers BIEN and the total length is positive; the cage is drawn
    // 1.5 times its scaled diameter tall.
    if (respuesta != QLatin1String("BIEN") || !(p.LongitudTotal > 0)) return;
    const Marco m = MarcoDetalle(x1, x2, y1, p.LongitudTotal);
    const double S = m.S, X0 = m.X0, Y0 = m.Y0;
    const double H = 1.5 * S * p.Diametro;
    const bool espiral = p.TipoTransversal == QLatin1String("E");
    // Tramo and spiral counts are clamped to their array sizes before any indexing.
    const int tramos = std::clamp<int>(p.NumeroTramos, 0, MaxTramosPilote);
    const int espirales = std::clamp<int>(p.NumeroEspirales, 0, MaxEspiralesPilote);
    s.PenWidth(20);
    const double yt = T(y1 + 3.0f) - T(0.05f), yb = yt + H + T(0.1f);
    // Spirals are drawn in two passes. The lighter first pass, before the bars, strokes from each
    // turn's start half a pitch forward; the darker second pass, after the bars, strokes from the
    // turn's end half a pitch back, so each pair meets at the bottom line. Hoops get only the
    // second pass, as one vertical line per turn.
    if (espiral) {
        s.PenColor(RGB(125, 125, 125));
        for (int k = 0; k < espirales; ++k) {
            const TramoEspiral& e = p.Espirales[size_t(k)];
            // Turns are rounded to an integer by CInt before strokes are counted.
            const int vueltas = CInt(e.Vueltas);
            for (int j = 0; j < vueltas; ++j) {
                const double x = X0 + S * e.ZInicial + j * e.Paso * S;
                s.DrawLine(x, yt, x + S * e.Paso / 2, yb);
            }
        }
    }
    s.PenWidth(25);
    double yT = Y0;
    for (int k = 0; k < tramos; ++k) {
        const TramoBarras& b = p.Tramos[size_t(k)];
        // Tramos alternate between black and red. The top line's offset accumulates, moving −0.06
        // then +0.06, so even and odd tramos sit at two levels. The bottom copy alternates ±0.03
        // about a fixed level and is shifted 0.06 left.
        const bool par = k % 2 == 0;
        s.PenColor(par ? RGB(0, 0, 0) : RGB(255, 0, 0));
        yT += par ? -T(0.06f) : T(0.06f);
        const double xs = X0 + S * b.Z, xe = xs + S * b.LongitudRecta;
        const double as = b.AnguloSuperior * Pi / 180, ai = b.AnguloInferior * Pi / 180;
        s.DrawLine(xs, yT, xe, yT);
        // Hook legs follow their angle with the vertical part stretched by 1.5, like the diameter;
        // the bottom copy negates that part, mirroring the hooks.
        s.DrawLine(xs - S * b.GanchoSuperior * std::cos(as), yT + 1.5 * S * b.GanchoSuperior * std::sin(as), xs, yT);
        s.DrawLine(xe, yT, xe + S * b.GanchoInferior * std::cos(ai), yT + 1.5 * S * b.GanchoInferior * std::sin(ai));
        const double yB = T(y1 + 3.0f) + H + (par ? T(0.03f) : -T(0.03f));
        const double xs2 = xs - T(0.06f), xe2 = xe - T(0.06f);
        s.DrawLine(xs2, yB, xe2, yB);
        s.DrawLine(xs2 - S * b.GanchoSuperior * std::cos(as), yB - 1.5 * S * b.GanchoSuperior * std::sin(as), xs2, yB);
        s.DrawLine(xe2, yB, xe2 + S * b.GanchoInferior * std::cos(ai), yB - 1.5 * S * b.GanchoInferior * std::sin(ai));
    }
    s.PenColor(RGB(90, 90, 90));
    for (int k = 0; k < espirales; ++k) {
        const TramoEspiral& e = p.Espirales[size_t(k)];
        const int vueltas = CInt(e.Vueltas);
        for (int j = 0; j < vueltas; ++j) {
            if (espiral) {
                const double x = X0 + S * e.ZInicial + (j + 1) * e.Paso * S;
                s.DrawLine(x, yt, x - S * e.Paso / 2, yb);
            } else {
                const double x = X0 + S * e.ZInicial + j * e.Paso * S;
                s.DrawLine(x, yt, x, yb);
            }
        }
    }

    FuenteCota(s, 6);
    s.PenWidth(1);
    const auto marca = [&](double x, double y) { s.DrawLine(x, y - T(0.05f), x, y + T(0.05f)); };
    for (int k = 0; k < espirales; ++k) {
        const TramoEspiral& e = p.Espirales[size_t(k)];
        // Spiral dimension rows stack above the cage, one 0.3 step per spiral.
        const double yk = T(y1 + 3.0f) - T(0.3f * float(k + 1));
        s.DrawLine(X0, yk, X0 + S * e.ZFinal, yk);
        marca(X0, yk);
        marca(X0 + S * e.ZFinal, yk);
        double xa = X0;
        if (e.ZInicial > 0) {
            marca(X0, yk);
            marca(X0 + S * e.ZInicial, yk);
            TextoSobre(s, QStringLiteral("Z= ") + Fmt(e.ZInicial, "###0.00 m"), X0 + S * e.ZInicial / 2, yk);
            xa = X0 + S * e.ZInicial;
        }
        // The text is centred over the pitches covered: a spiral covers all its turns, hoops one
        // fewer gap, so five hoops at 0.2 span 0.8.
        const double xb = xa + (espiral ? e.Vueltas : e.Vueltas - 1) * e.Paso * S;
        TextoSobre(s, Str(e.Vueltas) + Nombre(e.IndiceBarra) + QStringLiteral(" Cada ") + Fmt(e.Paso, "###0.00# m"),
                   (xa + xb) / 2, yk);
    }
    double ultimo = T(y1 + 3.0f) + H;
    for (int k = 0; k < tramos; ++k) {
        const TramoBarras& b = p.Tramos[size_t(k)];
        // Bar rows go below the cage, the first at 0.6 (0.3 × 1 + 0.3) and each next one 0.3
        // further; ultimo keeps the last so the general data follow it.
        const double yk = T(y1 + 3.0f) + H + T(0.3f * float(k + 1) + 0.3f);
        ultimo = yk;
        s.DrawLine(X0, yk, X0 + S * b.ZInferior, yk);
        marca(X0, yk);
        marca(X0 + S * b.ZInferior, yk);
        double xa = X0;
        if (b.ZSuperior > 0) {
            marca(X0, yk);
            marca(X0 + S * b.Z, yk);
            TextoSobre(s, QStringLiteral("Z= ") + Fmt(b.Z, "###0.00 m"), X0 + S * b.Z / 2, yk);
            xa = X0 + S * b.Z;
        }
        marca(xa + S * b.LongitudRecta, yk);
        QString texto = Str(b.Cantidad) + Nombre(b.IndiceBarra) + QStringLiteral(" ");
        // Hooks are listed only when their lengths are positive, each with its angle in degrees.
        if (b.GanchoSuperior > 0)
            texto += QStringLiteral("Gancho=") + Fmt(b.GanchoSuperior, " ###0.00m  ") + QStringLiteral("(") +
                     TextoPlano(b.AnguloSuperior) + QString::fromUtf8("º)  ");
        texto += QStringLiteral("L recta= ") + Fmt(b.LongitudRecta, "###0.00# m");
        if (b.GanchoInferior > 0)
            texto += QStringLiteral("  Gancho=") + Fmt(b.GanchoInferior, " ###0.00m  ") + QStringLiteral("(") +
                     TextoPlano(b.AnguloInferior) + QString::fromUtf8("º)");
        TextoSobre(s, texto, xa + S * b.LongitudRecta / 2, yk);
    }
    // The general data start 0.5 below the last bar row, or below the cage when there are no
    // tramos.
    s.CurrentY(ultimo + T(0.5f));
    s.FontSize(6);
    s.FontBold(true);
    const double xg = T(x1 + 1.0f);
    s.CurrentX(xg);
    s.Print(QStringLiteral("DATOS GENERALES DEL PILOTE\r\n"));
    s.FontBold(false);
    const QStringList datos = {
        QString::fromUtf8("Diámetro = ") + Fmt(p.Diametro, " ###0.00# m"),
        QStringLiteral("Longitud vertical total = ") + Fmt(p.LongitudTotal, " ###0.00# m"),
        QStringLiteral("Peso del refuerzo vertical = ") + Fmt(p.PesoLongitudinal, "###0.00 kg"),
        QStringLiteral("Peso del refuerzo tranversal = ") + Fmt(p.PesoEspirales, "###0.00 kg") +
            (espiral ? QStringLiteral("  (En espiral)") : QString::fromUtf8("   (En círculos)")),
        QStringLiteral("Peso aros constructivos = ") + Fmt(p.PesoAros, "###0.00 kg"),
        QStringLiteral("Peso total = ") + Fmt(p.PesoTotal, "###0.00 kg"),
    };
    for (const QString& t : datos) {
        s.CurrentX(xg);
        s.Print(t + QStringLiteral("\r\n"));
    }
}
