#pragma once
// The ERP items that the chosen elements need and that the business's ERP does not know yet:
// welded meshes, joists, dowel baskets and pile cages are compared with the edition's items file,
// and the missing ones are written as one batch of item-creation files per kind, each in a new
// dated folder of the ERP's input folder. Run before an approval and before a production order in
// the Vimbre edition.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "plataforma/LecturaArchivo.h"

// The kinds, in the order they are checked.
enum class TipoItemERP { Malla, Joist, Pasajunta, Pilote };

// The edition's items file in the common-data folder of the current centre.
QString RutaArchivoItemsERP();
// The item codes of that file (every line after the heading of at least 8 characters), in file
// order, with the reader's three answers (the reason in `motivo`).
LecturaOpcional LeerCodigosDeItems(const QString& ruta, QStringList& codigos, QString* motivo = nullptr);
// The folder of a batch: the ERP input folder, the kind's prefix ("\Mallas_", ...) and the date as
// day_month_year without leading zeros; the first of that name, "-1", "-2", ... up to "-1000" that
// does not exist yet.
QString CarpetaNuevaDeItems(TipoItemERP tipo, const QDate& fecha);

// One kind. Mode 1 checks and, when items are missing, fetches the items file afresh and checks again
// (mode 2), then writes the batch. On return `cuenta` and the two lists hold the missing items (the
// definition line, "1 " and the row's text, and its item code); `cuenta` is made negative when the
// batch could not be written (a folder that cannot be used, a folder already holding files, a writer
// that stopped: whatever of the batch was written is removed again). False when the items file could
// not be had (the reason has been shown): the caller's operation is to stop.
bool crearitemsfaltantes(TipoItemERP tipo, int16_t& cuenta, QStringList& definiciones, QStringList& codigos,
                         int16_t modo);
// All four kinds, one summary message per kind that has missing items; `resultado` true when any had.
// False, as above, when the items file could not be had.
bool RevisarSiFaltanItmesYCrearlos(bool& resultado);
