/*
 * Shows one picture, read from a file under the program and warehouse folders, at the picture's
 * size. The window closes on the first mouse release or key press.
 */
#include "principal/FormaPedidosPorInternet.h"

#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

#include "archivos/SesionDeListas.h"
#include "catalogos/AyudasQt.h"
#include "entorno/Compartido.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

FormaPedidosPorInternet::FormaPedidosPorInternet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaPedidosPorInternet"));
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    Imagen = new QLabel(this);
    Imagen->setObjectName(QStringLiteral("Imagen"));
    caja->addWidget(Imagen);
    const QString ruta = UnirRuta(CarpetaPrograma(), CarpetaBodega() + QStringLiteral("\\scandisk\\cookies\\datos\\files\\intranet.dat"));
    QImageReader lector(BuscarSinMayusculas(RutaLocal(ruta)));
    // The format is taken from the file's bytes, because the file's extension does not name an
    // image type.
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    // Without its picture the window stays empty; a click or a key still closes it.
    if (!imagen.isNull()) Imagen->setPixmap(QPixmap::fromImage(imagen));
    else resize(320, 200);
    CentrarForma(*this);
}

void FormaPedidosPorInternet::mouseReleaseEvent(QMouseEvent*) {
    // Only the mouse path clears ErrorCompartido; a key closes the window without touching it.
    ErrorCompartido = false;
    accept();
}

void FormaPedidosPorInternet::keyPressEvent(QKeyEvent*) { accept(); }
