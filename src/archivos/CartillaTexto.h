#pragma once
// The two text layouts of schedules saved by earlier versions, which are only read: the text record
// layout (first line "KESTRA..." with the drawing preferences, then the content in the order of the
// binary file) and the block layout (a bar-type section from line 1, a mesh section from line 21,
// the header lines 41 and 42 and the elements from line 43). Both are read whole into a staging copy
// and checked against the tables before the open schedule changes.
#include <QByteArray>
#include <QString>
#include <cstdint>

class LectorTexto;

// Reads ArchivoCartilla in the layout its first line names, then rebuilds the yield-strength list
// and the print group. False (after a message naming the file) when the file was refused.
bool AbrirCartillaTexto();
// The same from bytes already in memory (nombre names the file in messages).
bool AbrirCartillaTextoDeBytes(const QByteArray& bytes, const QString& nombre);
// The text record layout and the block layout, from ArchivoCartilla.
bool LeerCartillaTextoAntigua();
bool LeerCartillaTexto();
