#pragma once
// The schedule file (.kvz): variable-length text records chained by stored byte positions. Each
// record at the 1-based byte position P holds the position of the next record (a little-endian
// 64-bit float), the length L of its text (little-endian 16-bit integer) and the L bytes of the text
// (Windows-1252); two unused bytes follow, so the writer puts the next record at P + 12 + L. The
// file starts with the format record and ends with the end record, whose next is its own position.
//
// The writer builds the whole file in memory and replaces the target only when it is complete. The
// reader takes the whole file in, follows the chain once and refuses a file whose chain, counts or
// lengths do not fit before anything of the open schedule changes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "archivos/SesionDeListas.h"

// The first record's text, by which the binary layout is told from the text layouts.
extern const QString MarcaFormatoCartilla;  // "norvk-quantelo"
// The end record's text.
extern const QString TextoFinDeArchivo;  // "FINALDEARCHIVORANDOM"

// The record layer: one schedule file at a time.
struct RegistroCartilla {
    double Siguiente = 0;  // 1-based position of the following record
    QString Texto;
};
extern double PosicionArchivo;  // 1-based position of the current record
extern RegistroCartilla RegistroArchivo;

// The open schedule's file and marks.
extern QString& ArchivoCartilla;  // the path of the open schedule file (NombreArchivoCartilla)
extern QString ArchivoCartillaAbierto;
extern QString Cabecera1;
extern QString Cabecera2;
extern FechaSubidaCartilla FechaAprobacion;
extern QString TextoAprobacion;  // approver, 10 characters
extern QString HoraAprobacion;   // hh:mm
// Which of the two weights per metre of the bar types is in force: the weights basis.
extern int16_t& ColumnaPesoBarras;
// The second number of the mesh-type count record.
extern int16_t AjusteMallasCartilla;
// The line errors found while a schedule was read. They are counted in 32 bits: a schedule holds up
// to 102,000 lines (510 elements of 200), any of which may be refused.
extern QStringList ErroresLectura;
extern int32_t NumeroErroresLectura;
// The error-list window registers itself here; the reader shows it when lines had errors.
extern std::function<void()> MostrarFormaErrores;

// Writing: starts an empty file in memory at position 1; each record is written at PosicionArchivo,
// which advances by 12 + the text's length, and the end record is written after it.
void IniciarEscrituraCartilla();
// False when the text cannot be stored in a record (longer than 32767 bytes); nothing is written.
bool EscribirRegistro(const QString& texto);
// The bytes written since IniciarEscrituraCartilla.
QByteArray ContenidoEscritoCartilla();

// Reading: takes the file in and follows its chain of records. A file whose chain leaves the file,
// goes backwards, or lacks the end record is refused: a message naming it, and false.
bool AbrirArchivoCartillaLectura(const QString& ruta);
bool AbrirCartillaDeBytes(const QByteArray& bytes, const QString& nombre);
// The text of the record at PosicionArchivo; PosicionArchivo moves to its next. On the end record it
// stays there and answers "FINALDEARCHIVORANDOM".
QString LeerRegistro();
// True when no record lies ahead of the one to be read next (there is no file open).
bool FinArchivoCartilla();
void CerrarArchivoCartilla();

// Writes the open schedule to ArchivoCartilla: all groups (grupoSolo 0) or group 1..31 alone, the
// whole schedule (bodega -1) or the lines of one warehouse. revisarSubida non-zero applies the
// upload protection. A save that is stopped or fails sets ErrorCompartido (with its message) and
// leaves the previous file as it was.
void GuardarCartilla(int16_t grupoSolo, int16_t bodega, int16_t revisarSubida, int16_t reservado);
// The records of the working bar and mesh types.
void GuardarTiposDeBarra();
void GuardarTiposDeMalla();
// The save-permission test: it always grants.
bool PuedeGuardarArchivo(const QString& ruta);

// Reads records 2 to 17 of the open file into the working state; the caller has read record 1.
// A file whose counts exceed the tables or run past its end is refused with a message naming it:
// false, and nothing of the open schedule has changed.
bool LeerCartilla(int32_t& numeroErrores, QStringList& errores);
// Checks the counts of the open file from the reader's position against the tables they fill, as
// LeerCartilla does first: false after a message naming the file.
bool RevisarCartillaAbierta();
// Opens a schedule file, checks its format record, reads it with LeerCartilla and closes it. False
// when the file was refused (nothing changed).
bool AbrirCartillaBinaria(const QString& ruta);

// Brings the open schedule to metres and kilograms, each conversion with its notice: through the main
// window's SeleccionarMetros and SeleccionarKilogramos when it registered them (they also move the
// unit checkmarks and refresh the element editor), else by converting the schedule here.
void LlevarCartillaAMetrosYKilogramos();
extern std::function<void(int16_t avisar)> SeleccionarMetrosPrincipal;
extern std::function<void(int16_t avisar)> SeleccionarKilogramosPrincipal;
