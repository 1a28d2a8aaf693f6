#pragma once
// Commands of the main window on the schedule's number, its customer data, printing and the
// windows that edit what its lines refer to.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "catalogos/PermisosMallas.h"

// The File menu opens: number command and save-with-number caption (MenusPrincipales).
void archivo_Click();
// "Asignar Número de cartilla".
void AsignarCartilla_Click();
// "Guardar cartilla" / "Guardar cotización".
void GuardarNumeroCotizacion_Click();
// "&Datos del cliente": the Torvalle general-data window with the marker that hides its exit button
// and fills it from the open schedule, then the element window's header labels.
void Datoscliente_Click();
// "&Imprimir".
void Imprimir_Click();
// "&Grupos y cantidades".
void Grupos_Click();
// "&Barras de refuerzo" and "&Mallas Electrosoldadas".
void BarrasDERefuerzo_Click();
void MallasElectrosoldadas_Click();

// The mesh command sets the permissions of the mesh-type windows (catalogos/PermisosMallas.h, where
// those windows read them) before it shows the window.
extern bool PermitirEditarBarras;

// The lines built by the variable-length standard bars window (count 0 when abandoned).
extern QStringList LineasEstandarVariable;
extern int16_t NumeroLineasEstandarVariable;
// Adds the variable-length lines to element e (1..count of the open schedule). Without an element
// (e outside the schedule, as when nothing is selected in the element list) it refuses with a
// message and adds nothing. At 200 lines it stops with the limit message, keeping the lines added.
// Answers whether the element's line list is to be shown again.
bool AgregarLineasEstandarVariable(int16_t elemento);
// The element selected in the element window's list (index + 1; 0 when none), kept by that window.
extern int16_t ElementoSeleccionadoEnEditor;
// "Barras Estandar longitud variables": the window, then the lines into the element selected in
// the element window.
void EstandarVariables_Click();

// The marker that the Torvalle general-data window reads.
extern const QString MarcaDatosClienteCartilla;
