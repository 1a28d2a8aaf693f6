#pragma once
// The main window: an MDI frame whose caption is "Listas de Figuración".
#include <QMainWindow>

class QMdiArea;

class FormaBasicakestra : public QMainWindow {
    Q_OBJECT
public:
    explicit FormaBasicakestra(QWidget* parent = nullptr);
    QMdiArea* Area() const { return area_; }

protected:
    // MDIForm_Resize: the production-order menu follows the edition at every resize.
    void resizeEvent(QResizeEvent* evento) override;

private:
    QMdiArea* area_;
};

// The one main window of the program, created on first use.
FormaBasicakestra* Basicakestra();
