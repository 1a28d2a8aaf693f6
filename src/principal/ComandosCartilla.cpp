/*
 * Handlers for the main menu's sheet commands. They assign or save the sheet number, open client
 * data, print, and open the bar and mesh catalogues, with edit permissions set before each
 * catalogue window is shown. Windows are opened by name through MostrarVentana. Each handler then
 * refreshes references and element lists in a fixed order. Global state connects the steps: the
 * standard-variable window fills LineasEstandarVariable and its count, and
 * AgregarLineasEstandarVariable appends those lines to the element selected in the editor.
 */
#include "principal/ComandosCartilla.h"

#include <QStringList>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "cartilla/Grupos.h"
#include "elementos/SeleccionElementos.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "plataforma/Dialogos.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"
#include "vista_previa/EstadoVistaPrevia.h"

// Both catalogue commands set this to true before showing their window, and nothing here clears it
// again.
bool PermitirEditarBarras = false;
QStringList LineasEstandarVariable;
// Reset to 0 before the standard-variable window opens, so a value still below 1 afterwards means
// there is nothing to add.
int16_t NumeroLineasEstandarVariable = 0;

// Placed in RespuestaCompartida before the general-data window opens, so that window receives this
// marker as the shared answer.
const QString MarcaDatosClienteCartilla = QStringLiteral("OculteSalirYlleneconcliente0");

namespace {

// The element window's refreshes; each runs only when that window registered it.
void RefrescarElementoTrasCatalogo(int16_t tipoLista) {
    // The auxiliary lists are refilled first, then the bar combo (list type -1) or mesh combo (any
    // other value), and the window is refreshed last.
    MostrarVentana(QStringLiteral("FormaElemento.LlenarListasAuxiliares"));
    MostrarVentana(tipoLista == -1 ? QStringLiteral("FormaElemento.LlenarComboBarras")
                                   : QStringLiteral("FormaElemento.LlenarComboMallas"));
    MostrarVentana(QStringLiteral("FormaElemento.Refrescar"));
}

int32_t NumeroActual() {
    // Out-of-range warehouse or centre values give 0 rather than being passed to NumeroDeCartilla;
    // only warehouses 0 and 1 are valid.
    if (BodegaActual < 0 || BodegaActual > 1 || CentroActual < 0 || CentroActual > MaxCentros) return 0;
    return NumeroDeCartilla(BodegaActual, CentroActual);
}

}  // namespace

void archivo_Click() { ActualizarMenuArchivo(MenusPrincipales, EdicionActiva); }

void AsignarCartilla_Click() {
    if (BodegaActual < 0 || BodegaActual > 1 || CentroActual < 0 || CentroActual > MaxCentros) return;
    // When a number already exists, answering No keeps it. Answering Yes zeroes the warehouse's
    // entry 0 and the current centre's entry before renumbering.
    if (NumeroActual() > 0) {
        if (MsgBox(QStringLiteral("Desea asigar un nuevo número de cartilla"), vbYesNo) == vbNo) return;
        ConsecutivoCartilla[size_t(BodegaActual)][0] = 0;
        ConsecutivoCartilla[size_t(BodegaActual)][size_t(CentroActual)] = 0;
    }
    AsignarNumeroCartilla(0);
    // Only two-warehouse editions show and enable the save-with-number entry, with its title
    // rebuilt for the active edition.
    if (EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB) {
        EstadoEntrada& item = MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")];
        item.Visible = true;
        item.Habilitado = true;
        item.Titulo = TituloGuardarConNumero(EdicionActiva, false);
    }
}

void GuardarNumeroCotizacion_Click() {
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    AsignarNumeroCartilla(0);
    MostrarTituloCartilla();
}

void Datoscliente_Click() {
    if (EdicionActiva.Torvalle) {
        RespuestaCompartida = MarcaDatosClienteCartilla;
        // The window registered for the command, else the general-data window of the main window.
        if (!MostrarVentana(QStringLiteral("FormaDatosGeneralesTorv")) && Ventanas().MostrarDatosGenerales)
            Ventanas().MostrarDatosGenerales();
    }
    MostrarVentana(QStringLiteral("FormaElemento.llenarcabeceras"));
}

void Imprimir_Click() {
    // Printing needs at least one element in list 0.
    if (NumeroElementos[0] < 1) return;
    if (NumeroGrupos < 2) {
        // Cleared first so that only an error raised by CrearGrupoUnico stops printing, not a
        // leftover one.
        ErrorCompartido = false;
        CrearGrupoUnico();
        if (ErrorCompartido) return;
    }
    const QString sinCantidad = PrimerElementoSinCantidad();
    // Yes sends the user to the groups window and abandons printing; No prints with the zero
    // quantity.
    if (!sinCantidad.isEmpty()) {
        if (MsgBox(QStringLiteral("El elemento ") + sinCantidad + QStringLiteral("  tiene cantidad CERO, desea modificarlo"),
                   vbYesNo) == vbYes) {
            MostrarVentana(QStringLiteral("FormaGrupos"));
            return;
        }
    }
    LlenarListaFy();
    // An incomplete header for list 0 asks for client data before elements are selected.
    if ((EdicionActiva.EdicionDosBodegasA || ImprimirPorBodegas) && !CabeceraCompleta(0)) Datoscliente_Click();
    MostrarVentana(QStringLiteral("FormaSeleccionDeElementos"));
    AsignarCantidadesImpresion();
    MostrarSeleccionEnVistaPrevia = true;
    // The preview registers itself as the step after the selection; without it printing ends here,
    // with the chosen quantities in the elements.
    if (PasosDeSeleccion().VistaPrevia) PasosDeSeleccion().VistaPrevia();
    MostrarVentana(QStringLiteral("FormaElemento.llenarcabeceras"));
    MostrarTituloCartilla();
}

void Grupos_Click() {
    if (NumeroElementos[0] < 1) {
        MsgBox(QStringLiteral("No hay datos"), vbOKOnly);
        return;
    }
    MostrarVentana(QStringLiteral("FormaGrupos"));
}

void BarrasDERefuerzo_Click() {
    PermitirEditarBarras = true;
    MostrarVentana(QStringLiteral("FormaBarras"));
    ActualizarReferencias();
    RefrescarElementoTrasCatalogo(-1);
}

void MallasElectrosoldadas_Click() {
    PermitirGuardarMallas = true;
    PermitirImportarMallas = true;
    // Another mesh library would change the types that existing lines refer to.
    PermitirAbrirMallas = NumeroElementos[0] <= 1 && (NumeroElementos[0] < 1 || Elementos(0, 1).NumeroLineas == 0);
    const Edicion& e = EdicionActiva;
    const bool dosBodegas = e.EdicionDosBodegas || e.EdicionDosBodegasA || e.EdicionDosBodegasB;
    // Saving for all is allowed in production editions and in any of the three two-warehouse
    // variants.
    PermitirGuardarMallasTodos = e.EdicionProduccion || dosBodegas;
    // A production edition whose catalogues are locked shows the types without changing them.
    PermitirEditarMallas = e.EdicionProduccion ? !e.CatalogosBloqueados : true;
    PermitirEditarBarras = true;
    MostrarVentana(QStringLiteral("FormaMallas"));
    ActualizarReferencias();
    RefrescarElementoTrasCatalogo(0);
}

bool AgregarLineasEstandarVariable(int16_t e) {
    if (NumeroLineasEstandarVariable < 1) return false;
    // Element indexes are 1-based and must fit both the element count and MaxElementos. The
    // editor's 0 ("none selected") shows the message.
    if (e < 1 || e > NumeroElementos[0] || e > MaxElementos) {
        MsgBox(QStringLiteral("Debe seleccionar el elemento al que se agregan las barras"), vbOKOnly);
        return false;
    }
    ElementoCartilla& el = Elementos(0, e);
    // The count may disagree with the list size, so the smaller is used; a count of 5 with 3
    // stored lines copies 3.
    const int n = std::min<int>(NumeroLineasEstandarVariable, int(LineasEstandarVariable.size()));
    for (int i = 1; i <= n; ++i) {
        // Lines are stored 1-based after the last one. If the element fills up midway, lines
        // already copied remain but CambiosSinGuardar is not set.
        if (el.NumeroLineas >= MaxLineas) {
            MsgBox(QStringLiteral("Se ha sobrepasado el número de lineas de definición por elemento"), vbOKOnly);
            return false;
        }
        el.NumeroLineas = int16_t(el.NumeroLineas + 1);
        el.Lineas[size_t(el.NumeroLineas)] = LineasEstandarVariable[i - 1];
    }
    CambiosSinGuardar = true;
    return true;
}

// The element selected in the element window, registered by that window (0 when none).
int16_t ElementoSeleccionadoEnEditor = 0;

void EstandarVariables_Click() {
    NumeroLineasEstandarVariable = 0;
    MostrarVentana(QStringLiteral("FormaEstandarVariable"));
    if (NumeroLineasEstandarVariable < 1) return;
    // The reinforcement list is refilled only when the lines were actually added.
    if (AgregarLineasEstandarVariable(ElementoSeleccionadoEnEditor))
        MostrarVentana(QStringLiteral("FormaElemento.LlenarListaRefuerzo"));
}
