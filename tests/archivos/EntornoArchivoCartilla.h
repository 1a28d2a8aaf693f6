#pragma once
// Fixture of the schedule-file tests: a temporary program folder, empty catalogues and schedule,
// metric units, and a builder of schedule files made byte by byte from the record layout.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"

class PruebaArchivoCartilla : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file path inside the test's temporary folder.
    QString Ruta(const QString& nombre);

    QString programa;
};

// Empties the schedule, the catalogues and the marks the schedule file carries.
void VaciarEstadoCartilla();

// The bytes of a schedule file holding these record texts in order and then the end record: each
// record at its 1-based position P holds next = P + 12 + L as a little-endian 64-bit float, L as a
// little-endian 16-bit integer, the L bytes of the text and two zero bytes; the end record's next is
// its own position and nothing follows it.
QByteArray ArmarArchivoCartilla(const QStringList& textos);

// Writes bytes to a file (true when written whole).
bool EscribirBytes(const QString& ruta, const QByteArray& bytes);
QByteArray LeerBytes(const QString& ruta);

// Bar type k of Barras with a main name, diameter (mm) and weight per metre; hooks L 0.3, U 0.25,
// G 0.15, Fy 420, bend gain 0.02, at most 12 m. Raises NumeroBarras to k.
void DefinirBarraPrueba(int k, const QString& nombre, float diametro, float peso);
// Mesh type k of Mallas: name, wire diameters and spacings, weight per square metre, standard sheet.
void DefinirMallaPrueba(int k, const QString& nombre, float diametro, float separacion, float peso);
// Element e of the open schedule with name and lines; raises the element count to e.
void PonerElementoPrueba(int e, const QString& nombre, const QStringList& lineas);
