/*
 * Paints the current page of the surface on a grey background inside a 10-pixel margin. The
 * setters clamp the page or store the zoom and then ask for a repaint.
 */
#include "plataforma/VistaPreviaWidget.h"

#include <QPainter>

#include "plataforma/SuperficieImpresion.h"

VistaPreviaWidget::VistaPreviaWidget(QWidget* padre) : QWidget(padre) {}

void VistaPreviaWidget::Documento(const SuperficieImpresion* superficie) {
    superficie_ = superficie;
    // Re-clamps the current page against the new document, so a page number beyond a shorter
    // document drops to its last page, and a null or empty one gives page 1.
    Pagina(pagina_);
}

void VistaPreviaWidget::Pagina(int pagina) {
    const int total = superficie_ ? superficie_->PageCount() : 0;
    pagina_ = std::clamp(pagina, 1, std::max(1, total));
    update();
}

void VistaPreviaWidget::Zoom(int porcentaje) {
    zoom_ = std::max(0, porcentaje);
    update();
}

void VistaPreviaWidget::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), QColor(128, 128, 128));
    if (!superficie_ || superficie_->PageCount() == 0) return;
    const double ancho = superficie_->AnchoPagina(pagina_);
    const double alto = superficie_->AltoPagina(pagina_);
    if (!(ancho > 0) || !(alto > 0)) return;
    const double margen = 10;
    // Page units are 1/1440 inch here: zoom 100 on a 96 dpi screen gives 96/1440 ≈ 0.067 pixels
    // per unit. Zoom 0 fits the widget width less both margins.
    double escala = zoom_ > 0 ? zoom_ / 100.0 * logicalDpiX() / 1440.0 : (width() - 2 * margen) / ancho;
    if (!(escala > 0)) return;
    pintor.translate(margen, margen);
    pintor.fillRect(QRectF(0, 0, ancho * escala, alto * escala), Qt::white);
    superficie_->DibujarPagina(pintor, pagina_, escala);
}
