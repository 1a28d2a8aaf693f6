#pragma once
// The work of the predefined-scheme editor and of the scheme folder loader on the table Esquemas:
// the variables taken from the editor's grid, the check line, the readiness to save, the scheme file
// written and read, the scheme accepted into the table and a folder of scheme files loaded.
#include <QString>
#include <cstdint>
#include <vector>

// One row of the variables grid: name and default value as typed.
struct FilaVariable {
    QString Nombre;
    QString Valor;
};

// Rebuilds the variables of entry 0 from the grid rows (at most 20 are read). Empty names are
// skipped; a repeated name takes the default of its first row (the row's value text is rewritten
// with the default as a number). Label positions outside 0..1 become 0.5. Returns the error shown
// in the verdict label ("La variable no puede contener espacios", "La variable no puede ser un
// número"), which leaves entry 0 without variables, or an empty text.
QString AplicarVariablesEsquema(std::vector<FilaVariable>& filas);

// The polyline text of entry 0 with the defaults in place of the names.
QString TextoConValoresEsquema(const QString& polilinea);
// "12 P " + first name of bar type 1 + two blanks + the text with values.
QString LineaDeComprobacionEsquema(const QString& polilinea);

// The reference and the verdict of the check line are fit to save or accept: otherwise the message
// is shown and false returned. On success entry 0 takes the reference (trimmed, upper case) and the
// polyline text.
bool EsquemaCeroListoParaGuardar(const QString& referencia, const QString& veredicto, const QString& polilinea);

// The chosen path ends, letter case aside, in the scheme's name followed by ".ESQ".
bool NombreArchivoEsquemaValido(const QString& ruta, const QString& nombre);
// Writes the line of entry i as the whole scheme file (safe replacement). False when it failed.
bool GuardarArchivoEsquema(int16_t i, const QString& ruta);
// Reads a scheme file into entry i. A file declaring more than 20 variables is refused with a
// message and the entry kept. False when nothing was read.
bool LeerArchivoEsquema(int16_t i, const QString& ruta);

// Puts entry 0 into the table: over the scheme of the same name, or as a new scheme in name order.
// A new scheme beyond 100 is refused with a message (0 returned). Entry 0 is kept as it was.
// Returns the table index of the scheme.
int16_t AceptarEsquemaCero();

// Loads every "*.esq" file of the folder into the table (a file whose name is already there
// refreshes that scheme) and sorts it. Files that cannot be read, or that would go beyond 100
// schemes, are left out (the latter with a message). Returns the number of schemes read.
int CargarCarpetaEsquemas(const QString& carpeta);

// The placeholder bar type that lets the editor analyse its check line with an empty bar table:
// installed only when the first name of type 1 is empty; undone only when it was installed here.
class BarraProvisionalEsquemas {
public:
    void Instalar();
    void Retirar();
    bool Instalada() const { return instalada_; }

private:
    bool instalada_ = false;
};
