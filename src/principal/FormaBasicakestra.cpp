#include "principal/FormaBasicakestra.h"

#include <QMdiArea>

FormaBasicakestra::FormaBasicakestra(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("FormaBasicakestra"));
    setWindowTitle(QStringLiteral("Listas de Figuración"));
    area_->setObjectName(QStringLiteral("AreaMDI"));
    setCentralWidget(area_);
    resize(1024, 720);
}

FormaBasicakestra* Basicakestra() {
    static FormaBasicakestra* forma = new FormaBasicakestra;
    return forma;
}
