/*
 * Finds, for the active edition, the file names of the production-order, truck-loading and report
 * programs, then checks and starts the chosen one from the program folder. Each Programa* function
 * passes an ordered table to PrimeraQueAplica, which returns the first row whose flag is set.
 * EntregarAPrograma wraps the start for orders and loading: it asks SePuedeSalir first and calls
 * DescargarVentanaPrincipal afterwards. Informes_Click starts its program without either step.
 */
#include "principal/ProgramasNegocio.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Escritorio.h"
#include "principal/ComandosPrincipal.h"

// Empty until the main window registers it; EntregarAPrograma checks for that and skips the call.
std::function<void()> DescargarVentanaPrincipal;

namespace {

// One table row: `aplica` is evaluated when the table is built, and `programa` is the file name
// returned when it is the first true row.
struct Fila {
    bool aplica;
    const char* programa;
};

// Row order decides the result when more than one flag is set. With no flag set, the result is an
// empty string.
QString PrimeraQueAplica(std::initializer_list<Fila> filas) {
    for (const Fila& f : filas)
        if (f.aplica) return QString::fromUtf8(f.programa);
    return {};
}

// Each step runs only when the one before succeeded, so the main window is closed only after the
// program has actually started.
void EntregarAPrograma(const QString& nombre) {
    if (!SePuedeSalir()) return;
    if (nombre.isEmpty()) return;
    if (!IniciarPrograma(nombre)) return;
    if (DescargarVentanaPrincipal) DescargarVentanaPrincipal();
}

}  // namespace

// The conditioned Ulmeta row must come before the plain one. With SubCodigo 0 the first row gives
// pedidosulmeta.exe; with SubCodigo 2 it fails and the next row gives pedidosZabrel.exe.
QString ProgramaPedidos(const Edicion& d) {
    return PrimeraQueAplica({{d.Vastrel, "pedidosvastrel.exe"},
                             {d.Vimbre, "pedidosR&W_Vimbre.exe"},
                             {d.Brontal, "pedidosBRontaL.exe"},
                             {d.Quillon, "pedidosQuillon.exe"},
                             {d.Marbeta, "pedidosMaBe.exe"},
                             {d.Pellux, "pedidosPellux.exe"},
                             {d.Ostrine, "pedidosOstrine.exe"},
                             {d.Torvalle, "pedidosTorvalle.exe"},
                             {d.Curvane, "pedidosCurvane.exe"},
                             {d.Oxtal, "pedidosOxtal.exe"},
                             {d.QW, "kestra_pedidos.exe"},
                             {d.Tesmar, "pedidosTesmar.exe"},
                             {d.Halvern, "pedidosHalvern.exe"},
                             {d.Dravon, "pedidosDravon.exe"},
                             {d.Quenzel, "pedidosQuenzel.exe"},
                             {d.Krastel, "pedidosKrastel.exe"},
                             {d.Ulmeta && d.SubCodigo == 0, "pedidosulmeta.exe"},
                             {d.Ulmeta, "pedidosZabrel.exe"}});
}

// Ulmeta has only one loading program, whatever SubCodigo is. The row order here differs from the
// other tables, which matters only when several flags are set.
QString ProgramaCargue(const Edicion& d) {
    return PrimeraQueAplica({{d.Vastrel, "cargue.exe"},
                             {d.Vimbre, "cargueR&W_Vimbre.exe"},
                             {d.Brontal, "cargueBrontal.exe"},
                             {d.Marbeta, "cargueMaBe.exe"},
                             {d.Ostrine, "cargueOstrine.exe"},
                             {d.Torvalle, "cargueTorvalle.exe"},
                             {d.Curvane, "carguecURVANE.exe"},
                             {d.QW, "kestra_cargue.exe"},
                             {d.Oxtal, "cargueOxtal.exe"},
                             {d.Tesmar, "cargueTesmar.exe"},
                             {d.Halvern, "cargueHalvern.exe"},
                             {d.Dravon, "carguedravon.exe"},
                             {d.Pellux, "carguePellux.exe"},
                             {d.Quenzel, "cargueQuenzel.exe"},
                             {d.Quillon, "cargueQuillon.exe"},
                             {d.Krastel, "cargueKrastel.exe"},
                             {d.Ulmeta, "cargueulmeta.exe"}});
}

QString ProgramaInformes(const Edicion& d) {
    return PrimeraQueAplica({{d.Vastrel, "informes.exe"},
                             {d.Brontal, "informesbrontal.exe"},
                             {d.Vimbre, "informesR&W_Vimbre.exe"},
                             {d.Quillon, "informesQuillon.exe"},
                             {d.Marbeta, "informesMaBe.exe"},
                             {d.Pellux, "informesPellux.exe"},
                             {d.Ostrine, "informesOstrine.exe"},
                             {d.Torvalle, "informesTorvalle.exe"},
                             {d.Curvane, "informesCurvane.exe"},
                             {d.Oxtal, "informesOxtal.exe"},
                             {d.QW, "kestra_informes.exe"},
                             {d.Tesmar, "informesTesmar.exe"},
                             {d.Halvern, "informesHalvern.exe"},
                             {d.Dravon, "informesDravon.exe"},
                             {d.Quenzel, "informesQuenzel.exe"},
                             {d.Krastel, "informeskRASTEL.exe"},
                             {d.Ulmeta && d.SubCodigo == 0, "informesulmeta.exe"},
                             {d.Ulmeta, "informesZabrel.exe"}});
}

bool IniciarPrograma(const QString& nombre) {
    // The name must exist exactly as written, letter case included: each edition's programs differ
    // only in the case of some letters.
    const QFileInfo exacto(QDir(CarpetaPrograma()).filePath(nombre));
    // On a file system that ignores letter case, isFile alone would accept a differently cased
    // name. Comparing against the folder listing, which is case-sensitive, rejects it.
    if (!exacto.isFile() || !QDir(CarpetaPrograma()).entryList(QDir::Files).contains(nombre)) {
        MsgBox(QStringLiteral("No se encontró el programa ") + nombre, vbOKOnly + vbExclamation);
        return false;
    }
    QString error;
    // A reason given by the starter is shown as it stands; only when none is given does the
    // generic message name the program.
    if (!IniciarProgramaDelNegocio(nombre, QStringList(), &error)) {
        MsgBox(error.isEmpty() ? QStringLiteral("No fue posible iniciar el programa ") + nombre : error,
               vbOKOnly + vbExclamation);
        return false;
    }
    return true;
}

void EjecutarPedidos_Click() { EntregarAPrograma(ProgramaPedidos(EdicionActiva)); }
void EjecutarCargue_Click() { EntregarAPrograma(ProgramaCargue(EdicionActiva)); }

// An edition with no report program gets neither a message nor a start. The main window stays open
// either way.
void Informes_Click() {
    const QString nombre = ProgramaInformes(EdicionActiva);
    if (!nombre.isEmpty()) IniciarPrograma(nombre);
}
