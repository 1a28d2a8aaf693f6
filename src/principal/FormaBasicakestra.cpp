#include "principal/FormaBasicakestra.h"

#include <QMdiArea>
#include <QResizeEvent>

#include "principal/ComandosMenu.h"
#include "principal/FormaBasicakestraMenus.h"
#include "principal/ProgramasNegocio.h"

FormaBasicakestra::FormaBasicakestra(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("FormaBasicakestra"));
    setWindowTitle(QStringLiteral("Listas de Figuración"));
    area_->setObjectName(QStringLiteral("AreaMDI"));
    setCentralWidget(area_);
    resize(1024, 720);
    ConstruirMenusPrincipales(this);
    AplicarMenusDeInicio();
    MostrarMenusPrincipales(this);
    DescargarVentanaPrincipal = [this]() { close(); };
}

void FormaBasicakestra::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    MDIForm_Resize();
    MostrarMenusPrincipales(this);
}

FormaBasicakestra* Basicakestra() {
    static FormaBasicakestra* forma = new FormaBasicakestra;
    return forma;
}
