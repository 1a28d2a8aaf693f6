#pragma once
// The price table and the files it is read from: the business's price list "LISTA DE PRECIOS.TXT"
// or the edition's items file exported by the ERP system, both in the common-data folder of the
// current operation centre, one item a line in fixed columns. The first read of a delivered file
// replaces its title line by "LEIDO" and the date, and drops its blank lines.
#include <QString>
#include <cstdint>
#include <vector>

// The most entries the table holds: its count is a 16-bit integer.
constexpr int16_t MaxPrecios = 32767;

struct TablaPrecios {
    int16_t NumeroPrecios = 0;  // entries 1..NumeroPrecios; entry 0 holds none
    int16_t Dia = 0;            // date of the "LEIDO" line
    int16_t Mes = 0;
    int16_t Anio = 0;
    float PorcentajeIVA = 0;  // carried only through the last-prices file
    float PorcentajeRetencion = 0;
    int16_t FormaDePago = 0;
    std::vector<QString> Codigo;       // numeric item code written without leading zeros
    std::vector<QString> Descripcion;
    std::vector<QString> Unidad;       // 4 characters, blank-padded
    std::vector<float> Precio;
    // Set when the last-prices file is there but could not be read whole: the message naming the file
    // and the reason. Pricing refuses such a table, and it is never written back.
    QString NoLeida;

    // Drops every entry and gives room for entries 0..ultimo.
    void Redimensionar(int ultimo);
    // Makes room for entry i, keeping the entries held.
    void Asegurar(int i);
};

extern TablaPrecios ListaPrecios;

// Chooses the file by the edition and fills ListaPrecios: nothing for Dravon, QW, Vastrel and Oxtal;
// the items file of Torvalle, Curvane, Tesmar, or of a numeric sub-code other than 0 and 206; the
// price list otherwise. A file missing from the common-data folder is copied from the items source
// folder; when that fails the user has been told, OperacionCancelada is set and the table is kept.
void LeerListaDePrecios();
void LeerItemsTorv();
void LeerItemsCurvane();
void LeerItemsTesmar();
void LeerItemsRYW();
void LeerItemsQW();

// The item code (columns 1-7, trimmed) of the first line of the Vimbre items file whose item
// reference (columns 8-57, trimmed) is exactly `referencia`; empty when none is. A file that is there
// but could not be read is told with its reason and sets OperacionCancelada.
QString BuscarCodigoEnArchivoItems(const QString& referencia);
