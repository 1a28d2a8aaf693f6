#pragma once
// The general data of a schedule (customer, work site, people, dates) and the customer table that
// shares its record. Every list slot keeps its general data in Cabeceras (cartilla/Cartilla.h); the
// customers the business has served live in the customers file of the edition, one line per
// customer, in key order.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct DatosGenerales {
    QString Nit;         // tax identifier; first key of the customer table
    QString NumeroObra;  // work number; second key
    QString NombreCliente;
    QString DireccionOficina;
    QString NombreObra;
    QString DireccionObra;
    QString TelefonoOficina;
    QString TelefonoObra;
    QString DigitadoPor;
    QString VendidoPor;
    QString PedidoPor;
    int16_t MarcaVistaPrevia = 0;  // set by the print preview when it renders the open schedule
    QString Cabecera1;             // first and second header line of the printed lists
    QString Cabecera2;
    QString Nota;
    QString Referencia;  // purchase-order number
    QString TextoLibre1;
    QString TextoLibre2;
    QString NombreCartilla;
    int32_t NumeroLibre1 = 0;
    int16_t NumeroLibre2 = 0;
    int16_t NumeroLibre3 = 0;
    int16_t NumeroLibre4 = 0;
    int16_t NumeroLibre5 = 0;
    std::array<QString, 11> TextosAdicionales;
    float PesoCartilla = 0;
    int32_t NumeroLibre6 = 0;
    QString DireccionFacturacion;
    QString Email;
    int32_t NumeroLibre7 = 0;
    int16_t Numero1 = 0;  // -1 when not set
    int16_t Numero2 = 0;
    int16_t DiaProgramado = 0;
    int16_t MesProgramado = 0;
    int16_t AnoProgramado = 0;
    int16_t DiaDigitado = 0;
    int16_t MesDigitado = 0;
    int16_t AnoDigitado = 0;
    int16_t NumeroDDP = 0;  // -1 when not set
    int16_t NumeroDDC = 0;  // -1 when not set
    int16_t Indicador = 0;
    int16_t Aprobada = 0;

    bool operator==(const DatosGenerales&) const = default;
};


// The customer table: customers 1..NumeroClientes in ascending order of Nit and, for equal Nit, of
// NumeroObra (character codes). Entry 0 is not a customer.
extern std::vector<DatosGenerales> Clientes;
extern int32_t NumeroClientes;

// The customer line: 21 quoted fields, each followed by three blanks.
QString LineaCliente(const DatosGenerales& cliente);
// Path (as stored, with backslashes) of the edition's customers file, and whether the edition creates
// it empty when it is missing.
QString RutaArchivoClientes();
bool EdicionCreaArchivoClientes();
// Fills Clientes and NumeroClientes from the customers file (every line, leaving room for 20 more
// customers). A missing file gives an empty table
// (and an empty file in the editions that create it); the message about it is shown when the
// edition warns about it.
void LeerClientes();
// Stores the record as a customer (replacing the one with the same keys, or inserted at its sorted
// place) and rewrites the customers file. The file is shared: the change is made under its lock on
// the file's current content, and the file is replaced only when written whole. False when the lock
// could not be taken or the file could not be written (the previous file is then left as it was);
// the customer is then kept and written with the next save to that file that succeeds, unless
// another installation changed that customer in the file meanwhile. Shows no message of its own
// failure (`motivo`, when given, then says why: the lock's reason or the system's); it names the kept
// customers given up because another installation changed them.
bool GuardarCliente(const DatosGenerales& cliente, QString* motivo = nullptr);
// How long a save waits for another installation to release the customers file (ms).
extern int EsperaCandadoClientes;
// Tries once more to write the customers kept after failed saves (run when the program ends), and
// names in a message each customer that still could not be saved, followed by the reason.
void GuardarClientesPendientes();
// Index 1..NumeroClientes of the customer with that tax identifier and work number (any work number
// when the given one is empty); 0 when none.
int32_t PosicionCliente(const QString& nit, const QString& obra);
// The smallest known tax identifier that begins with the typed text (trimmed); else the typed text
// trimmed.
QString BuscarClienteSegunInicio(const QString& texto);
