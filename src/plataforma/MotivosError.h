#pragma once
// Why a file could not be read or written, in Spanish. The system and Qt give their reasons in
// English ("Read-only file system", "File too large"); every message the program shows about a file
// takes its reason from here, so that the user reads "No queda espacio en el dispositivo" or "La
// unidad es de solo lectura" inside an otherwise Spanish message.
#include <QString>

class QFileDevice;

// The reason of a system error number (errno). An error number the program does not know gives a
// general reason that still names the number.
QString MotivoDelSistema(int numeroError);

// The reason of the last failure of a file: the system error it reported when there is one, else a
// reason by the kind of operation that failed (opening, reading, writing, putting in place).
QString MotivoDeArchivo(const QFileDevice& archivo);

// A reason already given as text by Qt or by the system (strerror, QFileDevice::errorString): its
// Spanish form when it is a system reason the program knows, the empty text otherwise.
QString MotivoEnEspanol(const QString& motivoDelSistema);
