#include <QApplication>

#include "catalogos/Edicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/DialogosQt.h"
#include "principal/FormaBasicakestra.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestra"));
    static DialogosQt dialogos;
    EstablecerDialogos(&dialogos);
    if (!PrepararCarpetaPrograma()) {
        MsgBox(QStringLiteral("No fue posible preparar la carpeta del programa"), vbCritical);
        return 1;
    }
    EstablecerEdicionYFormatos();
    Basicakestra()->show();
    return QApplication::exec();
}
