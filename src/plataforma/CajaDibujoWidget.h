#pragma once
// A picture box: shows the drawing of a LienzoPantalla, which keeps it across repaints. The forms
// draw through Lienzo(); every access schedules a repaint.
#include <QWidget>

#include "plataforma/LienzoPantalla.h"

class CajaDibujoWidget : public QWidget {
    Q_OBJECT
public:
    explicit CajaDibujoWidget(QWidget* padre = nullptr);
    LienzoPantalla& Lienzo();
    const LienzoPantalla& Lienzo() const { return lienzo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    LienzoPantalla lienzo_;
};
