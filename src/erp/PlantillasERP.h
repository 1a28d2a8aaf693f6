#pragma once
// The fixed-width records handed to the ERP system: the field formatters, the template folders of
// each product kind, reading a template into a record of numbered fields, and the check that every
// template a writer needs is usable before any output file is created.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "plataforma/LecturaArchivo.h"

// Fixed-width number: the plain decimal text of the value (single precision), its fraction digits
// cut (never rounded) or filled with zeros to `decimales`, a point between the parts when `conPunto`
// is non-zero, then zeros in front and the last `ancho` characters kept. A width below 1 gives the
// empty text.
QString FormatoNumerico(float valor, float ancho, int16_t decimales, int16_t conPunto);
// The text followed by `ancho` blanks, cut to its first `ancho` characters (leading blanks stay).
QString CampoTexto(const QString& texto, int16_t ancho);
// The trimmed text in a field of `ancho` characters: right-aligned (losing its first characters
// when longer) when `derecha` is non-zero, else left-aligned (losing its last characters).
QString AjusteTexto(const QString& texto, int16_t ancho, int16_t derecha);

// The product kinds, each with its own template folder in the data folder of the current warehouse
// and operation centre.
enum class TipoEstructura { Refuerzo, Joist, Pasajuntas, Pilotes };
// "\Estructuras" (followed by the edition's sub-code when it is not 0), "\Estructuras_Joist",
// "\Estructuras_Pasajuntas" or "\Estructuras_Pilotes" in the current data folder.
QString CarpetaPlantillas(TipoEstructura tipo);

// A record: fields 1..N (entry 0 is never written).
using RegistroERP = std::vector<QString>;
// Called for a line holding "CENTRO_OPERACIONES" (and no "SPC") by a writer that gives the keyword a
// meaning: field number and the whole line.
using AlLeerCentro = std::function<void(int campo, const QString& linea)>;

// The most blanks an "SPC" line gives: the widest field a record writer lays out (a 16-bit width).
constexpr int MaxEspaciosPlantilla = 32767;

// One template line into field `campo` of the record: a line starting with "KESTRA" leaves the field
// as it is; a line holding "SPC" gives as many blanks as the number it starts with; a keyword line
// goes to `alCentro` when given; any other line gives the line without its first and last
// character. An "SPC" line gives at most MaxEspaciosPlantilla blanks.
void CampoDePlantilla(const QString& linea, int campo, RegistroERP& registro, const AlLeerCentro& alCentro = {});
// Reads the first `lineas` lines of a template into fields 1..lineas of the record (the record is
// grown to hold them; fields the template leaves untouched keep their value).
// Answers whether it was read, is not there, or could not be read (the reason in `motivo`); the record
// is unchanged unless it was read.
LecturaOpcional LeerPlantilla(const QString& ruta, int lineas, RegistroERP& registro, const AlLeerCentro& alCentro = {},
                              QString* motivo = nullptr);
// "No se puede usar la plantilla <ruta>: " and why: "no se encontró el archivo" when it is not there,
// "no se pudo leer el archivo" and the reason when it could not be read.
QString MensajePlantillaNoLeida(const QString& ruta, LecturaOpcional lectura, const QString& motivo);
// Fields 1..N joined with nothing between them.
QString UnirRegistro(const RegistroERP& registro);
// The running record number of a structure file, seven digits with leading zeros.
QString NumeroDeRegistro(float numero);

// A template a writer needs and the number of lines it reads.
struct PlantillaRequerida {
    QString ruta;
    int lineas = 0;
};
// Checks that each template exists, has the lines its record reads and that each of those lines is
// a marker, "SPC" or keyword line or has at least two characters, and that no "SPC" line asks for
// more than MaxEspaciosPlantilla blanks. At the first that fails it shows one message naming the file
// and answers false.
bool RevisarPlantillas(const std::vector<PlantillaRequerida>& plantillas);
