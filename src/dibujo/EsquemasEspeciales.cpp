// Joists, connectors, dowel baskets and pile cages on a picture box: the kind's scheme picture from
// the program folder with a short column of texts at its right.
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "dibujo/AyudasPantalla.h"
#include "dibujo/FigurasPantalla.h"
#include "especiales/Joist.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

using namespace pantalla;

namespace {

// The picture, found in the program folder whatever the letter case of its name, read by its content
// (the format is not taken from the name). A missing or unreadable file gives a null picture.
QImage CargarEsquema(const QString& nombre) {
    const QString ruta = BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), nombre));
    if (ruta.isEmpty()) return QImage();
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    return lector.read();
}

// In the box's natural scale: the picture stretched into the largest square that leaves room for the
// texts at the right, centred on the height; the first text ends at mid-height, the second starts
// there and the third follows it. The two underscores only widen the text column.
void DibujarEsquema(LienzoPantalla& caja, int32_t colorTexto, const QString& archivo, const QString& texto1,
                    const QString& texto2, const QString& texto3, bool esJoist) {
    caja.ResetScale();
    const double W = caja.AnchoExterior(), H = caja.AltoExterior();
    caja.FillStyle(vbFSTransparent);
    caja.ForeColor(colorTexto);
    const QString margen = QStringLiteral("__");
    double w = std::max(caja.TextWidth(margen + texto1), caja.TextWidth(margen + texto2));
    // A joist keeps room for its connector line, written or not.
    if (esJoist) w = std::max(w, caja.TextWidth(QStringLiteral("Conector")));
    const double lado = std::min(W - w, H);
    if (lado > 0) {
        const double arriba = std::round(H / 2 - lado / 2);
        caja.PaintPicture(CargarEsquema(archivo), 0, arriba, lado, lado);
    }
    Escribir(caja, W - w, H / 2 - caja.TextHeight(texto1), texto1);
    Escribir(caja, W - w, H / 2, texto2);
    if (!texto3.isEmpty()) {
        caja.CurrentX(W - w);
        caja.Print(texto3);
    }
}

}  // namespace

void DibujarJoistEnPicture(LienzoPantalla& caja, int32_t colorTexto) {
    const LineaAnalizada& r = Registro();
    const bool conConectores = r.CodigoGancho1 == QLatin1String("C");
    QString referencia;
    if (r.IndiceJoist >= 1 && static_cast<size_t>(r.IndiceJoist) < JoistSencillos.size()) {
        referencia = JoistSencillos[static_cast<size_t>(r.IndiceJoist)].Referencia;
    }
    DibujarEsquema(caja, colorTexto,
                   conConectores ? QStringLiteral("\\EsquemaJoistCC.jpg") : QStringLiteral("\\EsquemaJoist.jpg"),
                   referencia, QStringLiteral("L=") + Format(r.LongitudCorte, QStringLiteral("###.00 m")),
                   conConectores ? QStringLiteral("Conector") : QString(), true);
}

void DibujarConectorEnPicture(LienzoPantalla& caja, int32_t colorTexto) {
    DibujarEsquema(caja, colorTexto, QStringLiteral("\\EsquemaConector.jpg"), QStringLiteral("Conector"),
                   QStringLiteral("Estándar"), QString(), false);
}

void DibujarPasajuntaEnPicture(LienzoPantalla& caja, int32_t colorTexto) {
    DibujarEsquema(caja, colorTexto, QStringLiteral("\\EsquemaPasajunta.jpg"), QString(), QString(), QString(), false);
}

void DibujarPiloteEnPicture(LienzoPantalla& caja, int32_t colorTexto) {
    const bool espiral = Registro().CodigoGancho1 == QLatin1String("E");
    DibujarEsquema(caja, colorTexto,
                   espiral ? QStringLiteral("\\EsquemaPiloteE.jpg") : QStringLiteral("\\EsquemaPiloteC.jpg"), QString(),
                   QString(), QString(), false);
}
