#pragma once
// The line panel of the element editor without its window: the check of the definition line being
// typed, and the five parts of a line (quantity, figure, diameter, dimensions, ends) taken apart for
// editing and joined again.
#include <QString>
#include <cstdint>
#include <functional>

// What the panel shows for the line being typed.
struct RevisionLinea {
    QString Mensaje;         // caption of the message label: "BIEN", the error or "Introduzca definición"
    bool Rojo = false;       // the interpreter refused the line
    bool Vacia = false;      // blanks only: nothing was analysed, pictures and buttons stay as they are
    bool Valida = false;     // the caption begins with "BIEN", so the line may be accepted
    bool Polilinea = false;  // a valid polyline line (figure number 2)
    bool Pilote = false;     // a valid pile line (figure number 20)
    int32_t Cantidad = 0;    // quantity of the analysed line
};

// The bending-complexity grade of a line, in the editions that grade bending complexity: the
// complexity tables register it; while nothing is registered no grade is shown.
extern std::function<float(const QString&)> ComplejidadDeLaBarraRegistrada;

// Analyses the line into record 0 (stop at the first error, weights basis column, no conversion).
// In an edition with two warehouses a valid line of the other warehouse answers "El producto no es
// de la bodega seleccionada"; with a complexity grader the answer "BIEN" carries the grade. A valid
// pile line also fills DatosConstructivosPilote.
RevisionLinea RevisarLineaDefinicion(const QString& texto);

// The five parts of a definition line and the trailing field set aside (it begins with "F").
struct PartesLinea {
    QString Cantidad;
    QString Figura;
    QString Diametro;
    QString Dimensiones;
    QString Finales;
    QString Complemento;
};

// A stored line taken apart for editing: upper-cased and split into fields; the quantity as a plain
// number; the figure when field 2 is a piece of "PEGCRAMET" (else the figure is empty and field 2 is
// the diameter); a last field beginning with "F" set aside, then a last field beginning with "G" as
// the ends; the remaining fields as the dimensions, each followed by one blank.
PartesLinea SepararLineaParaEditar(const QString& linea);
// The line the parts make, exactly as they stand: quantity, figure, diameter, dimensions and ends
// separated by one blank, three blanks and the set-aside field. For a predefined scheme the figure
// is replaced by " P " between quantity and diameter.
QString ComponerLinea(const PartesLinea& partes, bool esPolilinea);
