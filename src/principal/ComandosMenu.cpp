/*
 * Keeps the table that links each menu item's control name to its handler and decides from it
 * which items can run. The table is built on first use from the commands of the menus' own files,
 * and RegistrarComandoMenu adds, replaces or removes entries later. AplicarMenusDeInicio rebuilds
 * MenusPrincipales from the start state and applies the edition rules. It then disables every item
 * that is neither a separator nor a menu and has no handler, and applies the production-order rule
 * last. ItemDisponible answers the same question for one item, adding the edition's support check.
 */
#include "principal/ComandosMenu.h"

#include <QHash>

#include "entorno/CentrosOperacion.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "principal/Aprobaciones.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosPrincipal.h"
#include "principal/ComandosVentanas.h"
#include "principal/Exportaciones.h"
#include "principal/OptimizadorYPrecios.h"
#include "principal/ProgramasNegocio.h"
#include "principal/SubirPedido.h"

namespace {

// A function-local static, so the table is built once, on the first lookup or registration, and
// every later call sees the same table with the handlers registered since.
QHash<QString, std::function<void()>>& Comandos() {
    // Keys are exact, case-sensitive control names, including the accented "Presentación" and
    // lower-case names such as "archivoguardar" and "precios". A menu item whose name differs in
    // any character finds no handler and ends disabled.
    static QHash<QString, std::function<void()>> comandos{
        {QStringLiteral("ArchivoNuevo"), ArchivoNuevo_Click},
        {QStringLiteral("ArchivoAbrir"), ArchivoAbrir_Click},
        {QStringLiteral("Importar"), Importar_Click},
        {QStringLiteral("archivoguardar"), archivoguardar_Click},
        {QStringLiteral("ArchivoGuardarComo"), ArchivoGuardarComo_Click},
        {QStringLiteral("ExportarFigurados"), ExportarFigurados_Click},
        {QStringLiteral("ExportarTrefilados"), ExportarTrefilados_Click},
        {QStringLiteral("kilogramos"), kilogramos_Click},
        {QStringLiteral("libras"), libras_Click},
        {QStringLiteral("metros"), metros_Click},
        {QStringLiteral("pies"), pies_Click},
        {QStringLiteral("AsignarCartilla"), AsignarCartilla_Click},
        {QStringLiteral("AprobarCartilla"), AprobarCartilla_Click},
        {QStringLiteral("InformeAprobacion"), InformeAprobacion_Click},
        {QStringLiteral("GuardarNumeroCotizacion"), GuardarNumeroCotizacion_Click},
        {QStringLiteral("ExportarBrontal"), ExportarBrontal_Click},
        {QStringLiteral("ExportarControl"), ExportarControl_Click},
        {QStringLiteral("ExpoComplejidades"), ExpoComplejidades_Click},
        {QStringLiteral("Imprimir"), Imprimir_Click},
        {QStringLiteral("Presentación"), Presentacion_Click},
        {QStringLiteral("VariablesImpresion"), VariablesImpresion_Click},
        {QStringLiteral("Datoscliente"), Datoscliente_Click},
        {QStringLiteral("cambiarCentroDeOperacion"), cambiarCentroDeOperacion_Click},
        {QStringLiteral("directorio"), directorio_Click},
        {QStringLiteral("Complejidades"), Complejidades_Click},
        {QStringLiteral("Editaresquemas"), Editaresquemas_Click},
        {QStringLiteral("DirectorioEsquemas"), DirectorioEsquemas_Click},
        {QStringLiteral("ReferenciasRefuerzo"), ReferenciasRefuerzo_Click},
        {QStringLiteral("BarrasDeRefuerzo"), BarrasDERefuerzo_Click},
        {QStringLiteral("MallasElectrosoldadas"), MallasElectrosoldadas_Click},
        {QStringLiteral("Grupos"), Grupos_Click},
        {QStringLiteral("Produccionsinfecha"), Produccionsinfecha_Click},
        {QStringLiteral("ProduccionConFecha"), ProduccionConFecha_Click},
        {QStringLiteral("quitarunoee"), quitarunoee_Click},
        {QStringLiteral("PedidosERP"), PedidosERP_Click},
        {QStringLiteral("precios"), Precios_Click},
        {QStringLiteral("actualizarprecios"), actualizarprecios_Click},
        {QStringLiteral("EjecutarPedidos"), EjecutarPedidos_Click},
        {QStringLiteral("EjecutarCargue"), EjecutarCargue_Click},
        {QStringLiteral("Informes"), Informes_Click},
        {QStringLiteral("Optimizador"), Optimizador_Click},
        {QStringLiteral("FigurasComunes"), FigurasComunes_Click},
        {QStringLiteral("FigurasABCD"), FigurasABCD_Click},
        {QStringLiteral("FigurasABCDTR"), FigurasABCDTR_Click},
        {QStringLiteral("EstandarVariables"), EstandarVariables_Click},
        {QStringLiteral("Polilineas"), Polilineas_Click},
        {QStringLiteral("calculojoist"), calculojoist_Click},
        {QStringLiteral("Pasajuntas"), Pasajuntas_Click},
        {QStringLiteral("Pilotes"), Pilotes_Click},
    };
    return comandos;
}

// A top-level entry that has items of its own is a menu, not a command.
bool EsMenu(const QString& control) {
    // Scans the whole menu tree on each call. Any entry naming the control as its parent makes it
    // a menu, so a parent is never checked for a handler.
    for (const EntradaMenu& e : ArbolMenus())
        if (e.Padre == control) return true;
    return false;
}

}  // namespace

// An empty function removes the entry, so the item becomes disabled at the next start-up pass. A
// non-empty one replaces any handler already under that name.
void RegistrarComandoMenu(const QString& control, std::function<void()> comando) {
    if (comando)
        Comandos().insert(control, std::move(comando));
    else
        Comandos().remove(control);
}

// A name that is not in the table gives a default-constructed, empty std::function. Callers must
// test it before calling it.
std::function<void()> ComandoMenu(const QString& control) { return Comandos().value(control); }
bool HayComandoMenu(const QString& control) { return Comandos().contains(control); }

void AplicarMenusDeInicio() {
    ContextoMenus contexto;
    // The joist tables count as present only when both CSV files exist in the program folder;
    // either one missing leaves TablasJoist false.
    contexto.TablasJoist = ExisteArchivo(UnirRuta(CarpetaPrograma(), QStringLiteral("\\JOISTSENCILLOS.CSV"))) &&
                           ExisteArchivo(UnirRuta(CarpetaPrograma(), QStringLiteral("\\JoistCompuestos.csv")));
    contexto.NumeroCentros = NumeroCentros;
    // The unit flags are handed to the rules as 0 or 1.
    contexto.PesoEnLibras = PesoEnLibras ? 1 : 0;
    contexto.LongitudEnPies = LongitudEnPies ? 1 : 0;
    // Starting from EstadoInicialMenus discards whatever an earlier pass or the resize handler
    // left in MenusPrincipales.
    MenusPrincipales = EstadoInicialMenus();
    AplicarReglasInicio(MenusPrincipales, EdicionActiva, contexto);
    DeshabilitarComandosSinSoporte(MenusPrincipales, EdicionActiva);
    // This pass can only clear Habilitado, never set it. For example, a command item named in the
    // tree but absent from the table is disabled even if a start-up rule enabled it.
    for (const EntradaMenu& e : ArbolMenus())
        if (!e.Separador() && !EsMenu(e.Control) && !HayComandoMenu(e.Control))
            MenusPrincipales[e.Control].Habilitado = false;
    // Runs last, over the state left by all the earlier steps; the resize handler runs it again on
    // its own.
    AplicarReglaOrdenProduccion(MenusPrincipales, EdicionActiva);
}

bool ItemDisponible(const QString& control) {
    const EntradaMenu* e = EntradaDeMenu(control);
    // A control that is not in the menu tree is never available.
    if (!e) return false;
    if (e->Separador() || EsMenu(control)) return true;
    // A command needs both a handler in the table and the edition's support for it; a handler
    // alone is not enough.
    return HayComandoMenu(control) && SoportePresente(control, EdicionActiva);
}

void MDIForm_Resize() { AplicarReglaOrdenProduccion(MenusPrincipales, EdicionActiva); }
