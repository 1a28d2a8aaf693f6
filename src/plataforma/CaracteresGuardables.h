#pragma once
// Which typed characters the stored files (Windows-1252, see ArchivoTexto.h) can hold. The windows
// refuse the others where they are typed, so that no stored text is changed into "?" when the file
// is written.
#include <QString>

// The first character of the text that Windows-1252 cannot hold (whole, also when it takes two
// UTF-16 units); empty when every character can be stored.
QString CaracterNoGuardable(const QString& texto);
// The message that refuses that character, naming it and its code.
QString MensajeCaracterNoGuardable(const QString& caracter);
