#include "plataforma/CajaDibujoWidget.h"

#include <QPainter>
#include <QResizeEvent>

CajaDibujoWidget::CajaDibujoWidget(QWidget* padre)
    : QWidget(padre), lienzo_(std::max(1, width()), std::max(1, height())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LienzoPantalla& CajaDibujoWidget::Lienzo() {
    // A box placed while its window is hidden receives its resize event only when shown: the drawing
    // takes the box's size now, so that what is drawn before the showing fills the whole box.
    if (lienzo_.Imagen().size() != size()) lienzo_.Redimensionar(std::max(1, width()), std::max(1, height()));
    update();
    return lienzo_;
}

void CajaDibujoWidget::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawImage(0, 0, lienzo_.Imagen());
}

void CajaDibujoWidget::resizeEvent(QResizeEvent* evento) {
    lienzo_.Redimensionar(evento->size().width(), evento->size().height());
    QWidget::resizeEvent(evento);
}
