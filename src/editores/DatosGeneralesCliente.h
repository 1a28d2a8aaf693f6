#pragma once
// The general data of the open schedule (slot 0 of Cabeceras) as the general-data window edits
// them: the storable form of the typed texts, the required fields, and the acceptance that keeps
// the customer and the header lines of the printed lists.
#include <QString>

struct DatosGenerales;

// A typed text as stored: every double quote becomes two apostrophes.
QString TextoDatoGeneral(const QString& texto);
// The purchase-order reference as stored: the stored text cut or padded to 15 characters.
QString ReferenciaDatoGeneral(const QString& texto);
// Index (0..10) of the first required field left empty, in the order Nit, customer name, office
// address, work name, work address, e-mail, office phone, work phone, header 1, header 2, typed
// by; -1 when none is missing.
int CampoFaltante(const DatosGenerales& datos);
// The refusal of incomplete general data, naming the missing field (`campo` as CampoFaltante
// answers it) by the label the window shows beside its box.
QString MensajeDatosFaltantes(int campo);
// Gives back the customer table's memory: only entry 0 stays, and no customer is counted.
void LiberarClientes();
// Keeps the general data of the open schedule as a customer and makes its header lines those of
// the printed lists; the customer table is then released. A customers file that cannot be written
// is reported; the schedule's data stay as typed.
void AceptarDatosGenerales();
