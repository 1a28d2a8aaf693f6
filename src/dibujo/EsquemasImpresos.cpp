// Joists, shear connectors, dowel baskets and pile cages in a list cell: a scheme picture from the
// program folder at the left of the cell and the line's own values in the text zone at the right.
#include <QImage>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "dibujo/FigurasImpresion.h"
#include "dibujo/MarcoImpresion.h"
#include "especiales/Joist.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

using marco::T;

namespace {

// The text zone and the scheme picture, a square beside it, 0.25 cm from the cell's left edge and
// centred vertically; a missing or unreadable picture is left out. Answers the zone's width.
float Esquema(SuperficieImpresion& s, float x1, float x2, float y1, float y2, const QString& muestra, float m,
              const QString& archivo) {
    // The zone is measured on the sample text, so the layout does not depend on the line's actual
    // values.
    const float w = marco::ZonaDeTextos(s, muestra);
    // The picture side is the room beside the zone, limited to the cell height less m. For
    // example, a 6 × 3 cm cell with a 2 cm zone and m = 0.5 gives min(4, 2.5) = 2.5 cm.
    float lado = x2 - x1 - w;
    if ((y2 - y1 - m) < lado) lado = y2 - y1 - m;
    // X1..Y2 hold the picture's square in twips, and DrawPicture reads X1 and Y1 back from them.
    const double izquierda = T(x1 + 0.25f);
    s.X1(izquierda);
    s.X2(izquierda + T(lado));
    s.Y1(T((y1 + y2) / 2 - lado / 2));
    s.Y2(T((y1 + y2) / 2 + lado / 2));
    const QString ruta = BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), archivo));
    const QImage imagen = ruta.isEmpty() ? QImage() : CargarImagen(ruta);
    // A missing file or a side of 0 or less leaves the square set on the surface but draws no
    // picture.
    if (!imagen.isNull() && lado > 0) s.DrawPicture(imagen, s.X1(), s.Y1(), T(lado), T(lado));
    return w;
}

// A text of the column at Y = ym + k x its own height.
void Linea(SuperficieImpresion& s, const QString& texto, double x, double ym, double k) {
    s.CurrentX(x);
    // k counts in the text's own heights from the mid-height ym, so -1.5, -0.5 and 0.5 stack three
    // lines around it.
    s.CurrentY(ym + k * s.TextHeight(texto));
    s.Print(texto);
}

}  // namespace

void DibujarConectorEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const float w =
        Esquema(s, x1, x2, y1, y2, QStringLiteral("L=12.20   "), 0.5f, QStringLiteral("\\EsquemaConector.jpg"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const double x = T(x2 - w), ym = T((y1 + y2) / 2);
    // CurrentY is set once, 1.5 text heights above mid-height. The second line is placed wherever
    // the first Print leaves the position, and CurrentX is reset before each line.
    s.CurrentY(ym - 1.5 * s.TextHeight(QStringLiteral("Conector")));
    s.CurrentX(x);
    s.Print(QStringLiteral("Conector\r"));
    s.CurrentX(x);
    s.Print(QStringLiteral("De cortante\r"));
}

void DibujarPasajuntaEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    // Values come from a copy of the first analysed line.
    const LineaAnalizada r = LineasAnalizadas[0];
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const float w = Esquema(s, x1, x2, y1, y2, QStringLiteral("12 "), 0.2f, QStringLiteral("\\Esquemapasajunta.jpg"));
    s.PenWidth(1);
    // Lado3 carries the bar index here. An index outside 0..MaxBarras falls back to entry 0, and
    // the second nomenclature form is printed.
    const int indice = CInt(r.Lado3);
    const QString barra = Barras[size_t(indice >= 0 && indice <= MaxBarras ? indice : 0)].Nomenclatura[1];
    const double x = T(x2 - w), ym = T((y1 + y2) / 2);
    // Five lines from -2.5 to 1.5 text heights are spread around mid-height.
    Linea(s, barra, x, ym, -2.5);
    // L keeps its format padding, while H, B and S are trimmed, so their values start right after
    // the sign.
    Linea(s, QStringLiteral("L= ") + Format(r.Longitud, QStringLiteral(" ###0.00m")), x, ym, -1.5);
    Linea(s, QStringLiteral("H=") + Format(r.Altura, QStringLiteral("####0.00m")).trimmed(), x, ym, -0.5);
    Linea(s, QStringLiteral("B=") + Format(r.Lado1, QStringLiteral("####0.00m")).trimmed(), x, ym, 0.5);
    Linea(s, QStringLiteral("S=") + Format(r.Lado2, QStringLiteral("####0.00m")).trimmed(), x, ym, 1.5);
}

void DibujarPiloteEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    // Code E chooses the E picture; any other code chooses the C one.
    const QString archivo = r.CodigoGancho1 == QLatin1String("E") ? QStringLiteral("\\EsquemapiloteE.jpg")
                                                                  : QStringLiteral("\\EsquemapiloteC.jpg");
    const float w = Esquema(s, x1, x2, y1, y2, QStringLiteral("w=123.56 kg"), 0.2f, archivo);
    s.PenWidth(1);
    const double x = T(x2 - w), ym = T((y1 + y2) / 2);
    // The three lines at -1.5, -0.5 and 0.5 heights are spread around mid-height.
    Linea(s, QStringLiteral("L= ") + Format(r.Longitud, QStringLiteral(" ###0.00m")), x, ym, -1.5);
    Linea(
        s,
        QString(QChar(0x00F8)) + QStringLiteral("=") + Format(r.DiametroCirculo, QStringLiteral("####0.00m")).trimmed(),
        x, ym, -0.5);
    Linea(s, QStringLiteral("W=") + Format(r.Peso, QStringLiteral("####0.00 kg")).trimmed(), x, ym, 0.5);
}

void DibujarJoistEnLista(SuperficieImpresion& s, float x1, float x2, float y1, float y2) {
    const LineaAnalizada r = LineasAnalizadas[0];
    const bool conectores = r.CodigoGancho1 == QLatin1String("C");
    const float w = Esquema(s, x1, x2, y1, y2, QStringLiteral("CON CONECTORES"), 0.5f,
                            conectores ? QStringLiteral("\\EsquemaJoistCC.jpg") : QStringLiteral("\\EsquemaJoist.jpg"));
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    const double x = T(x2 - w), ym = T((y1 + y2) / 2);
    // An index outside the joist catalogue prints an empty reference line.
    const QString referencia = r.IndiceJoist >= 0 && size_t(r.IndiceJoist) < JoistSencillos.size()
                                   ? JoistSencillos[size_t(r.IndiceJoist)].Referencia
                                   : QString();
    s.CurrentX(x);
    // CurrentY is set once here; the L line and the optional connector line follow the reference.
    s.CurrentY(ym - 1.5 * s.TextHeight(referencia));
    s.Print(referencia + QStringLiteral("\r"));
    s.CurrentX(x);
    s.Print(QStringLiteral("L=") + Format(r.LongitudCorte, QStringLiteral("###.00 m")) + QStringLiteral("\r"));
    // Only code C adds the third line, matching the CC picture chosen above.
    if (conectores) {
        s.CurrentX(x);
        s.Print(QStringLiteral("CON CONECTORES\r"));
    }
}
