#pragma once
// The main window: an MDI frame whose caption is "Listas de Figuración".
#include <QMainWindow>

class QMdiArea;

class FormaBasicakestra : public QMainWindow {
    Q_OBJECT
public:
    explicit FormaBasicakestra(QWidget* parent = nullptr);
    QMdiArea* Area() const { return area_; }

private:
    QMdiArea* area_;
};

// The one main window of the program, created on first use.
FormaBasicakestra* Basicakestra();
