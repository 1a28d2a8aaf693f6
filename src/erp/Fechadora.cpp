/*
 * Keeps the date passed between the answers viewer and the picker. PrepararFechadora sets the
 * starting date before the picker opens, and AceptarFecha or AbandonarFecha then fill the chosen
 * day, month and two-digit year.
 */
#include "erp/Fechadora.h"

#include "entorno/Compartido.h"
#include "plataforma/Dialogos.h"

int16_t DiaInicial = 0;
int16_t MesInicial = 0;
int16_t AnoInicial = 0;
int16_t DiaElegido = 0;
int16_t MesElegido = 0;
int16_t AnoElegido = 0;
QDate FechaCalendario;

void PrepararFechadora(const QDate& hoy) {
    DiaInicial = static_cast<int16_t>(hoy.day());
    MesInicial = static_cast<int16_t>(hoy.month());
    AnoInicial = static_cast<int16_t>(hoy.year() % 100);
    FechaCalendario = hoy;
}

bool AceptarFecha(const QDate& fecha) {
    // An invalid date is stored as zeros, which the day check below then refuses.
    DiaElegido = static_cast<int16_t>(fecha.isValid() ? fecha.day() : 0);
    MesElegido = static_cast<int16_t>(fecha.isValid() ? fecha.month() : 0);
    AnoElegido = static_cast<int16_t>(fecha.isValid() ? fecha.year() % 100 : 0);
    if (AnoInicial != 99) {
        if (DiaElegido <= 0) {
            MsgBox(QStringLiteral("La fecha no es correcta"));
            return false;
        }
        // With AnoInicial 25, years 24 to 26 pass and 27 is refused.
        if (AnoElegido < AnoInicial - 1 || AnoElegido > AnoInicial + 1) {
            MsgBox(QStringLiteral("La fecha no es correcta (Ver año)"));
            return false;
        }
    }
    FechaCalendario = fecha;
    return true;
}

void AbandonarFecha() {
    DiaElegido = DiaInicial;
    MesElegido = MesInicial;
    AnoElegido = AnoInicial;
    ErrorCompartido = true;
}
