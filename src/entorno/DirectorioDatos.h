#pragma once
// The data directory: several installations share one data directory organised by operation centre
// (0..20) and, inside each centre, by warehouse (0 bending, 1 wire drawing and welded mesh). For
// every centre the installation keeps the data folder of each warehouse, the common-data folder,
// the libraries folder and the folders of the exchange with the ERP system. They are stored in
// "adato.txt" (first line "VERSION 11") with an encoded copy "adato.kst".
//
// Folders are kept without a trailing backslash. In the configuration files a folder inside the
// program folder is written relative to it, starting with ".\" (".\datos\bodega0"); the reader
// turns such a name back into the full path, so the tables always hold full paths and a program
// folder can be moved or copied with its configuration. The root of the program's drive, where
// the original keeps its auxiliary tree and its fixed configuration folder, is the program folder
// itself here, so an installation never writes outside its own folder.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxCentros = 20;  // operation centres 0..20

using CarpetasPorCentro = std::array<QString, MaxCentros + 1>;
using CarpetasPorBodegaYCentro = std::array<CarpetasPorCentro, 2>;  // [warehouse][centre]

// Data folder of warehouse w at centre c: CarpetasBodega[w][c].
extern CarpetasPorBodegaYCentro CarpetasBodega;
// Local common-data folder of each centre (local copies of customers, items and price list).
extern CarpetasPorCentro CarpetaDatosComunes;
// Configured common-data folder of each centre (the shared copies).
extern CarpetasPorCentro CarpetaDatosComunesRed;
// Local libraries folder (local copies of the shared catalogues).
extern QString CarpetaLibrerias;
// Configured libraries folder of each centre (the shared bar and mesh catalogues).
extern CarpetasPorCentro CarpetaLibreriasRed;
// Folders of the exchange with the ERP system.
extern QString CarpetaERPEntrada;
extern QString CarpetaERPExitosos;
extern QString CarpetaERPErrores;
extern CarpetasPorBodegaYCentro CarpetasEstructuras;
extern CarpetasPorBodegaYCentro CarpetasRespuestasERP;
extern CarpetasPorBodegaYCentro CarpetasRespaldoEstructuras;
// One schedule numbering serves all operation centres.
extern bool NumeracionComun;

// The current warehouse (0 bending, 1 wire drawing and welded mesh) and operation centre.
extern int16_t BodegaActual;
extern int16_t CentroActual;

// The data folder of the current warehouse and centre (warehouse and centre taken within their
// ranges, so a stray value never reads outside the tables).
QString& CarpetaBodegaActual();

// Fills the folder tables for the edition (from the configuration file or with the defaults),
// rewrites both configuration files and checks the folders.
void LeerDirectorioDeDatos();
// Checks the configured folders (some editions) and writes "adato.kst" and "adato.txt". False when
// a folder failed or a file could not be written (the previous files are then kept).
bool GrabarDirectorioDeDatos();
// The program-folder defaults of the current centre (editions without a shared directory).
void DirectorioAccesible();
// Creates the auxiliary folder tree when missing and sets CarpetaDatosComunes of the current centre
// and CarpetaLibrerias.
void CarpetaAuxiliar();
// Checks every configured folder and sends the user to the data-directory dialog until all are
// reachable or the user declines.
void RevisarAccesibilidadCarpetas(bool preguntarPrimero);

// The auxiliary folder of the edition ("\Auxiliar_KESTRA_STD", ...); with `reglaLocal` off the
// "_STD" rule of the local-numbering variant does not apply. Empty for an edition without one.
QString NombreCarpetaAuxiliar(bool reglaLocal);
// Where the configuration files are written for the edition.
QString CarpetaConfiguracionEscritura();
// Where "adato.txt" is read for the shared-directory editions.
QString CarpetaConfiguracionLectura();
// The name of the fixed configuration folder of the local-numbering variant.
extern const QString NombreCarpetaConfiguracionFija;

// A stored folder name as a full path (".\x" is inside the program folder), and back.
QString CarpetaDesdeArchivo(const QString& almacenada);
QString CarpetaHaciaArchivo(const QString& carpeta);

// The text encoding of the encoded configuration copy and of the approvals log.
QString CodifiqueTexto(const QString& texto);
QString DecodifiqueTexto(const QString& texto);

// The folder exists and, unless soloExistencia, accepts creating and deleting a file. The write test
// uses a temporary file of its own, so no file of the user's is touched. With mostrar, a failure is
// told by message.
bool VerificarCarpeta(const QString& carpeta, bool mostrar, bool soloExistencia);
// The last centre index in use (NumeroCentros of the operation-centre table, within 0..20).
int UltimoCentro();
