/*
 * Holds the main window's menu commands that only open a window by name through MostrarVentana, or
 * call a single procedure. Requests to the element editor use the same call with names of the form
 * "FormaElemento.<action>": a redraw after the presentation or reinforcement-reference windows,
 * and a shortened layout before a figure catalogue. A catalogue opens only when its layout file
 * exists under the program folder; otherwise a message is shown and no window opens. The
 * data-directory dialog is chosen by the active edition.
 */
#include "principal/ComandosVentanas.h"

#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "principal/Soportes.h"

namespace {

// The element editor redraws the line being typed and the selected element (when it is open).
void RefrescarEditorElementos() { MostrarVentana(QStringLiteral("FormaElemento.Refrescar")); }

void MostrarCatalogoFiguras(const QString& archivo, const QString& mensaje, const QString& ventana) {
    // The file argument is joined onto the program folder exactly as given, including any
    // warehouse folder prefix the caller put in front of it.
    if (!ExisteArchivo(UnirRuta(CarpetaPrograma(), archivo))) {
        MsgBox(mensaje, vbOKOnly);
        return;
    }
    // The element editor is shortened so that the catalogue window below it stays visible.
    MostrarVentana(QStringLiteral("FormaElemento.AcortarParaCatalogo"));
    // The ABCD and ABCD-TR catalogues open the same window, "FormasABCD"; only the file tested
    // before it differs.
    MostrarVentana(ventana);
}

}  // namespace

void calculojoist_Click() { MostrarVentana(QStringLiteral("FormaJoist")); }
void Pasajuntas_Click() { MostrarVentana(QStringLiteral("FormaPasajuntas")); }
void Pilotes_Click() { MostrarVentana(QStringLiteral("FormaPilotes")); }
void cambiarCentroDeOperacion_Click() { MostrarCentroDeOperacion(); }
void Complejidades_Click() { MostrarVentana(QStringLiteral("FormaComplejidades")); }
void ExpoComplejidades_Click() { MostrarVentana(QStringLiteral("ExportarComplejidades")); }
void actualizarprecios_Click() { RevisarArchivosItems(false); }

void directorio_Click() {
    // Editions with two warehouses of kind B get variant B of the data-directory dialog; every
    // other edition gets variant A.
    MostrarDialogoDirectorioDatos(EdicionActiva.EdicionDosBodegasB ? VarianteDirectorioDatos::B
                                                                   : VarianteDirectorioDatos::A);
}

void DirectorioEsquemas_Click() {
    MostrarVentana(QStringLiteral("FormaDirectorioEsquemas"));
    // Asked for after the scheme-directory window so the editor's auxiliary lists are refilled
    // from the scheme folder then in effect.
    MostrarVentana(QStringLiteral("FormaElemento.LlenarListasAuxiliares"));
}

void Editaresquemas_Click() { MostrarVentana(QStringLiteral("EsquemaPredefinido")); }
void PedidosERP_Click() { MostrarVentana(QStringLiteral("FormaPedidosenelERP")); }
void Polilineas_Click() { MostrarVentana(QStringLiteral("FormaEdicionPolilineas")); }

void Presentacion_Click() {
    MostrarVentana(QStringLiteral("FormaFormas"));
    // The editor is asked to redraw after the presentation window, so the line being typed and the
    // selected element reflect its settings.
    RefrescarEditorElementos();
}

// The print options; the preview is drawn again by the window when it closes.
void VariablesImpresion_Click() { MostrarVentana(QStringLiteral("FormaCarpetaListas")); }

void ReferenciasRefuerzo_Click() {
    MostrarVentana(QStringLiteral("FormaReferencias"));
    RefrescarEditorElementos();
}

void FigurasComunes_Click() {
    MostrarCatalogoFiguras(QStringLiteral("\\FP\\f.dat"), QStringLiteral("No se encontraron figuras predefinidas"),
                           QStringLiteral("FormaFiguras"));
}

void FigurasABCD_Click() {
    MostrarCatalogoFiguras(QStringLiteral("\\FP\\abcd.dat"), QStringLiteral("No se encontraron figuras ABCD"),
                           QStringLiteral("FormasABCD"));
}

void FigurasABCDTR_Click() {
    MostrarCatalogoFiguras(CarpetaBodega() + QStringLiteral("\\FP\\abcd-TR.dat"),
                           QStringLiteral("No se encontraron figuras ABCD-TR"), QStringLiteral("FormasABCD"));
}
