#pragma once
// Readers of the size fields of figure lines (‹.2x.3›, ‹5/.3›), of the drawing-form field, and the
// check of the smallest circle a bar can be bent to.
#include <QString>
#include <cstdint>

// Each reader takes a field and gives two values; a field without its separator, or with a value
// outside the reader's bounds, gives 0 and 0 (so a caller tests the first value for > 0).
// "X" (else "*") separated; both above 0 and below 100. Stirrups E and EB.
void LeerMedidasEstribo(const QString& campo, float& primero, float& segundo);
// "X" (else "*") separated; both above 0 and below 100. Triangles T.
void LeerMedidasTriangulo(const QString& campo, float& primero, float& segundo);
// "X" (else "*") separated; both above 0 and below 100 m expressed in the current length unit.
void LeerMedidasMalla(const QString& campo, float& primero, float& segundo);
// "/" separated; count above 0 and below 1000, spacing above 0 and below 100. Springs, accordions.
void LeerCantidadYSeparacion(const QString& campo, float& primero, float& segundo);
// "/" separated; diameter above 0 and below 100, overlap from 0 to the diameter. Circles.
void LeerMedidasCirculo(const QString& campo, float& primero, float& segundo);
// "/" separated; both above 0 and below 100. Trapezoidal stirrups.
void LeerMedidasTrapecio(const QString& campo, float& primero, float& segundo);

// The same readers for a field of the line's split, given with the value the split read from it
// (CamposValor beside the field, both from the same split): the first value is not read again.
void LeerMedidasEstribo(const QString& campo, float valorDelCampo, float& primero, float& segundo);
void LeerMedidasMalla(const QString& campo, float valorDelCampo, float& primero, float& segundo);
void LeerMedidasTriangulo(const QString& campo, float valorDelCampo, float& primero, float& segundo);
void LeerCantidadYSeparacion(const QString& campo, float valorDelCampo, float& primero, float& segundo);
void LeerMedidasCirculo(const QString& campo, float valorDelCampo, float& primero, float& segundo);
void LeerMedidasTrapecio(const QString& campo, float valorDelCampo, float& primero, float& segundo);

// The drawing-form field of "G", "E" and "C": "F", a value, "/", a value. The first value starts at
// -999 and stays so for any other code, a field that does not begin with "F", is shorter than three
// characters or holds no "/", or a value outside 0..360 ("G") or 0..90 ("E", "C"). The second
// value is written only when the field has the form.
void LeerParametrosFigura(const QString& codigo, const QString& campo, float& primero, float& segundo);

// The smallest diameter a bar of type indiceBarra can be bent to (Torvalle edition only; every other
// edition answers true). False with the band's message in `mensaje` when `diametro` is smaller.
bool RevisarDiametroCirculo(int16_t indiceBarra, float diametro, QString& mensaje);
