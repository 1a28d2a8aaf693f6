#pragma once
// Price sheets: the price record of a schedule (its items with code, description, unit, unit price
// and quantity, and the sheet's date, tax rates, payment terms and currency), the ".precio" files of
// numbered lists, quotations and the last prices, the look-ups and additions on records and on the
// price table, where the price table comes from, and the pricing of a schedule.
#include <QString>
#include <array>
#include <cstdint>

constexpr int MaxItemsPrecio = 100;  // entries 1..100 of a price record; entry 0 takes unknown items

struct DatosCotizacion {
    int16_t NumeroItems = 0;
    std::array<double, MaxItemsPrecio + 1> Cantidad{};  // kg when the unit begins with "KG", else pieces
    std::array<QString, MaxItemsPrecio + 1> Unidad;     // 4 characters, blank-padded
    std::array<QString, MaxItemsPrecio + 1> Codigo;
    std::array<QString, MaxItemsPrecio + 1> Descripcion;
    std::array<float, MaxItemsPrecio + 1> Precio{};
    int16_t Dia = 0;
    int16_t Mes = 0;
    int16_t Anio = 0;
    float PorcentajeIVA = 0;
    float PorcentajeRetencion = 0;
    int16_t FormaDePago = 0;  // 200 cash, 201 advance, 202 on delivery, 208/215/230/260 days, 222 credit
    QString Moneda;
    // Set when the record's file is there but could not be read whole: the message that names the file
    // and the system's reason. Such a record is not the stored one: pricing, the quotation and the
    // price file refuse it with that message until a read of the file succeeds.
    QString NoLeido;
};

// The price record of the open list (one entry: every list slot shares it), and that of the open list
// while it has no list number (a quotation).
extern std::array<DatosCotizacion, 1> PreciosDeLaCartilla;
extern DatosCotizacion PreciosCotizacion;
// The currency of a price record that names none: "RD" in the Curvane edition, else "$".
QString MonedaPorOmision();
// Path of the last-prices file ("\precios\Ultimos.precio" in the current data folder).
extern QString RutaUltimos;

// Writes the ".precio" file of the slot's record (the quotation file when the slot has no list
// number), or with slot -1 the last-prices file from ListaPrecios. Replaces the file safely; false
// (after a message) when it could not be written.
bool GrabarArchivoPrecios(int16_t lista);
// Reads a ".precio" file into the record; `encontrado` true when the file was there. A missing file
// empties the record (RutaUltimos: a message, the record kept). A file with fewer entry lines than its
// header counts is read as far as it goes, with one message naming it. A file that is there but could
// not be looked at or read whole is told with its reason, sets OperacionCancelada and leaves the
// record empty and marked not read (NoLeido).
void LeerArchivoPrecios(const QString& ruta, DatosCotizacion& registro, bool& encontrado);
// Reads a last-prices file (RutaUltimos when `ruta` names no file) into ListaPrecios. One that could
// not be read is told with its reason, sets OperacionCancelada and leaves the table marked not read.
void LeerPreciosUltimos(const QString& ruta);
// Reads the quotation price file of that number into PreciosCotizacion.
void LeerPreciosCotizacion(int32_t numero);
// Loads the record of a list slot from its file (pricing a numbered list first when it surely has
// none); a negative slot loads the last prices into the price table. A file that could not be looked
// at or read stops here with its reason and OperacionCancelada set: nothing is priced.
void CargarPreciosDeLaLista(int16_t lista, bool& encontrado);
// Index of the first entry with the code: slot -1 in ListaPrecios, a list slot in its record
// (PreciosCotizacion without list number); 0 when none matches.
int16_t IndicePrecioItem(int16_t lista, const QString& codigo);
// Adds an entry (or with `reemplazar` overwrites the one with the code): slot -1 the price table, a
// list slot its record, -9999 PreciosCotizacion. False when nothing was added or changed (an existing
// code without `reemplazar`, a full record, a bad slot: "Error en número de pedido (error 2396)").
bool AgregarPrecioItem(int16_t lista, const QString& codigo, const QString& descripcion, float precio,
                       bool reemplazar, const QString& unidad);
// Prepares the price folders and the price table: the business's file (editions with
// PreciosDeEmpresa), else the last prices, else the program folder's "figurador.precio", else a
// fictitious list from the bar and mesh catalogues.
void CrearArchivosDePrecios();

// Prices a list slot (0 the open list) into its record: the distinct item codes of its rows, their
// descriptions, prices and units (from the stored record, then the price table, else fictitious), and
// the quantities. `segundo` is unused (rows are always recomputed); `modo` is 1 for every outside
// call. Afterwards OperacionCancelada is true when pricing stopped with a message; nothing was stored
// then.
void CalcularPreciosDeLaLista(int16_t lista, int16_t segundo, int16_t modo);
