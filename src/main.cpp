#include <QApplication>
#include <QStringList>

#include "cartilla/SistemaUnidades.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/DialogosQt.h"
#include "plataforma/TraduccionesQt.h"
#include "principal/FormaBasicakestra.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestra"));
    // Standard dialogs and buttons in Spanish; without the translations they stay in English.
    CargarTraduccionesQt();
    static DialogosQt dialogos;
    EstablecerDialogos(&dialogos);
    if (!PrepararCarpetaPrograma()) {
        MsgBox(QStringLiteral("No fue posible preparar la carpeta del programa"), vbCritical);
        return 1;
    }
    EstablecerEdicionYFormatos();
    RegistrarAjusteDeUnidades(ActualizarSistemaDeUnidades);
    // The figure drawers print the line notes through page composition.
    InstalarNotasDeLinea();
    // The command line is one text, the path of a schedule file (a path with blanks may arrive in
    // pieces when it was not quoted).
    const QString argumento = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    FormaBasicakestra* forma = Basicakestra();
    forma->MDIForm_Load(argumento);
    forma->show();
    return QApplication::exec();
}
