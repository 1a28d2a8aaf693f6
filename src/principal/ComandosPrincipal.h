#pragma once
// The commands of the main window that create, open, import, save and leave a schedule and switch
// its units, and the start-up of the program. The windows (main window, element editor, general
// data, start dialog) register what these commands need of them in VentanasPrincipal; a window that
// is not registered is skipped, so the commands run the same under test without windows.
#include <QString>
#include <cstdint>
#include <functional>

class SuperficieImpresion;

// The answer of the last question box (the numbers 2 Cancel, 6 Yes, 7 No written as text) or a
// one-shot marker for the next command ("no pregunte", "OculteSalirYlleneconcliente0"); 999 when a
// caller wants to know that no question was asked.
extern QString RespuestaCompartida;
// The command-line path with its enclosing quotes removed; the open command takes it and empties it.
extern QString RutaLineaComandos;
// Whether the print command prints by warehouse.
extern bool ImprimirPorBodegas;
// The main window's caption as the commands left it.
extern QString TituloVentanaPrincipal;
// The caption of the main window when no schedule file is open.
extern const QString TituloPrograma;  // "Listas de Figuración"

struct VentanasPrincipal {
    // Main window: caption, and the menu items by their names (an item that does not exist is
    // ignored).
    std::function<void(const QString&)> PonerTitulo;
    std::function<void(const QString& item, bool marcado)> MarcarItem;
    std::function<void(const QString& item, bool visible)> MostrarItem;
    std::function<void(const QString& item, bool habilitado)> HabilitarItem;
    std::function<void(const QString& item, const QString& titulo)> TitularItem;
    std::function<void(const QString& ruta)> PonerImagenFondo;
    std::function<void(int r, int g, int b)> PonerColorFondo;
    // Start dialog (modal).
    std::function<void()> MostrarFormaInicial;
    // General-data window of the new schedule (modal).
    std::function<void()> MostrarDatosGenerales;
    // Element editor: unload, clear its lists and collapse it, refill its element list, select the
    // first element and clear the scheme picture, show the lines frame, add a new element.
    std::function<void()> DescargarFormaElemento;
    std::function<void()> LimpiarFormaElemento;
    std::function<void()> LlenarListaElementos;
    std::function<void()> SeleccionarPrimerElemento;
    std::function<void()> MostrarFrRefuerzo;
    std::function<void()> ComAdicionarElemento;
};
VentanasPrincipal& Ventanas();

// ---- Units ----
// Bring weights to kilograms / lengths to metres; avisar non-zero shows the notice after a switch.
void SeleccionarKilogramos(int16_t avisar);
void SeleccionarMetros(int16_t avisar);
void kilogramos_Click();
void libras_Click();
void metros_Click();
void pies_Click();
// The four unit checkmarks from the unit flags.
void MarcarUnidades();

// ---- Leaving ----
void RevisionDeSalidaOportuna();
bool SePuedeSalir();
// The close request of the main window: true when the window must stay open.
bool MDIForm_QueryUnload();

// ---- New schedule ----
void iNICIONUEVO(int16_t opcionLibreria);
void LimpiarDatosElementos();
void ArchivoNuevo_Click();
// The main window's caption for a new schedule: the program's title, and the work's name once given.
void TitularCartillaNueva();
int32_t CartillaConDatosSimilares(int32_t numero);
// Copies the agreed prices of schedule `numero` to the current schedule number. True when they were
// copied or are surely not there; false, after a message naming the file and the reason, when they
// could not be looked at or read whole, or the copy could not be written (nothing is written then).
bool CopiarArchivosDePreciosyotros(int32_t numero);
// Removes the prices of schedule `numero`. True when they are gone or were surely not there; false,
// after a message naming the file and the reason, when they could not be looked at or removed.
bool ElimineArchivosDePreciosyotros(int32_t numero);
// Adds the first element of a new schedule: through the element editor when it is registered,
// else directly ("Nuevo Elemento", quantity 1, no lines; the schedule is marked as changed).
void AdicionarElementoNuevo();

// ---- Opening ----
void ArchivoAbrir_Click();
// Reads ArchivoCartilla, binary or text layout. False when it could not be read: the reader has
// said why.
// Read ArchivoCartilla (either layout; the second only the binary one). In the Torvalle edition a
// schedule read from a text layout, or a binary one without a schedule number yet, is then shown
// in the general-data window with the marker MarcaCartillaLeida in RespuestaCompartida.
bool RutinaAbrirArchivoKVZ();
bool RutinaAbrirArchivoKVZRandom();
extern const QString MarcaCartillaLeida;  // "LLENEME"
void ActualizarGanchosEstandarSegunDatosDelCliente();
int16_t BarraListasSegunDiametroImportado(int16_t indice, int16_t porNombre);
void LeerCabeceraDeUnaCartilla(const QString& ruta, QString& nit, float& pesoA, float& pesoB, int32_t& numero);

// ---- Saving ----
void archivoguardar_Click();
void ArchivoGuardarComo_Click();
void GuardarComo(int16_t bodega);
void ExportarFigurados_Click();
void ExportarTrefilados_Click();
// Where the schedule file dialogs start: the folder of the open schedule file, else the schedules
// folder of the current warehouse in the data directory, else that data folder, else the program
// folder.
QString CarpetaInicialDialogos();
// The file name Save As proposes for a schedule without file: the work name and header line 1
// joined by "_", with every character a file name cannot hold replaced by "_".
QString NombrePropuestoCartilla();

// ---- Import ----
void Importar_Click();
// Removes element 1 of the open schedule when it has no lines; the following elements and their
// group quantities move up.
void QuitarPrimerElementoVacio();

// ---- Start-up ----
// The start-up of the whole program: argumento is the command-line argument text ("" for none).
void MDIForm_Load(const QString& argumento);
// The command-line argument with one trailing, then one leading double quote removed.
QString QuitarComillasLineaComandos(const QString& argumento);
// The regional format check of the start dialog; ends the program when numbers are not written with
// a point for decimals and a comma for thousands.
void ReviseLaConfiguracionRegional();
// The start dialog's load and commands.
void FormaInicial_Load();
void E_Click();
void N_Click();
void S_Click();

// The file association of the .kvz schedule files for the user: a freedesktop desktop entry and MIME
// type in the user's data folder, with the program's icon when its icon file can be read; then the
// desktop's MIME and application databases are updated and the program becomes the type's default
// application (each tool only when it is installed). False, with the reason, when a file could not
// be written or a tool failed.
bool Asociar(const QString& carpetaPrograma, const QString& archivoIcono, const QString& tipo,
             const QString& extension, QString* motivo = nullptr);
// Where the association goes: $XDG_DATA_HOME, else ~/.local/share.
QString CarpetaDatosUsuario();

// ---- Small windows ----
// Stores the two header lines typed in the header window (trimmed, double quotes as two apostrophes).
void GuardarCabecerasLeidas(const QString& texto1, const QString& texto2);
// Primes a print surface by printing blanks under each font variation the page builders use.
void PrepararImpresora(SuperficieImpresion& superficie);
