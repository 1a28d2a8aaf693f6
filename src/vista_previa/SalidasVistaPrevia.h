#pragma once
// What the preview's output commands do outside the window: the billing files, the question for the
// ERP order before labels, the cutting optimisation before the cutting orders, and the settings the
// option boxes keep while the program runs.
#include <QString>
#include <cstdint>
#include <functional>

// "AGRUPAR PEDIDOS": orders of several schedules are grouped in one output.
extern int16_t AgruparPedidos;
// "Cortar mallas posteriormente": meshes are cut in a later step.
extern int16_t CortarMallasPosteriormente;
// The cutting-order option last chosen: 0 "Longitudes (Varios cortes)", 1 "Pedidos (Varios cortes)",
// 2 "Longitudes (Un corte)", 3 "Pedidos (Un corte)".
extern int16_t ModoOrdenDeCorte;

// The billing file of the Fendra edition, "\Ultimo.factura" in the data folder of the current
// warehouse at operation centre 0: the schedule number, the header line of the open schedule, its
// two list header lines, the count of invoice items and one line per item of the last weight summary
// that showed prices. The previous file is replaced only when the new one is complete. Without a data
// folder nothing is written (the file would land at the root of the drive). `ruta` receives the
// stored path of the file. False when nothing was written.
bool EscribirFacturaFendra(QString* ruta = nullptr);

// The billing command of the preview. In the Fendra edition: the billing file, then the question
// "Desea editar la factura " and, on Yes, the billing program "facturacionFendra.exe" of the program
// folder, without arguments. In the others: the records files of the open schedule in the load
// folder of the current orders; without a load folder nothing is written. Success is shown only
// when every file was written; a failure says which file or program.
void ArchivoFacturacionVistaPrevia();

// The load folder of the current orders: the one the last saved quotation set, else the folder of
// the last load file; empty when neither was set in this run.
QString CarpetaDeCargueEnUso();

// Before the labels view: the ERP order number of the open schedule, asked for when it is empty.
// False, after "Debe ingresar un dato válido", when it is still empty (the labels are not shown).
bool RevisarOrdenERPParaEtiquetas();

// The cutting optimisation of the cutting-order command: the stock file "ALMACEN.ALM" of the program
// folder is read by the optimiser when it exists (else the special hook runs and nothing is
// optimised). The optimiser works with the data folder of the current warehouse at centre 0 set to
// the program folder; the configured folder is given back afterwards so that schedules, numbers and
// billing files keep going to the data directory. False when the stock file could not be looked at
// or read (the user has been told the file and the reason): nothing was optimised.
bool OptimizarParaOrdenDeCorte();
// The cutting-order window, shown modally after the optimisation; registered by the main window.
extern std::function<void()> MostrarVentanaOrdenDeCorte;

// Whether any group 1..NumeroGrupos of the open schedule is chosen for printing.
bool hayGruposSeleccionados();
