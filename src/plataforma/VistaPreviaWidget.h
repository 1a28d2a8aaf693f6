#pragma once
// Shows one page of a print surface's document, scaled to the widget's width, on a grey desk.
#include <QWidget>

class SuperficieImpresion;

class VistaPreviaWidget : public QWidget {
    Q_OBJECT
public:
    explicit VistaPreviaWidget(QWidget* padre = nullptr);
    // The document shown (not owned; it must outlive the widget or be replaced first).
    void Documento(const SuperficieImpresion* superficie);
    // Page shown, 1-based; kept within the document.
    void Pagina(int pagina);
    int Pagina() const { return pagina_; }
    // Zoom in percent of the page's natural size at the screen's resolution; 0 fits the width.
    void Zoom(int porcentaje);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const SuperficieImpresion* superficie_ = nullptr;
    int pagina_ = 1;
    int zoom_ = 0;
};
