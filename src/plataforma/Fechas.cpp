#include "plataforma/Fechas.h"

#include <QStringList>

QDate Hoy() {
    return QDate::currentDate();
}

QString TextoFecha(const QDate& fecha) {
    if (!fecha.isValid()) return QString();
    return QString::asprintf("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

namespace {

// A whole number of one to four digits and nothing else; -1 otherwise.
int Numero(const QString& parte, int maximoDigitos) {
    if (parte.isEmpty() || parte.size() > maximoDigitos) return -1;
    int n = 0;
    for (const QChar c : parte) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

}  // namespace

// Day, month and year separated by "/" or "-" (the same separator both times). A year of one or
// two digits belongs to this century (2000 + the year), as the program's two-digit years do.
QDate FechaDeTexto(const QString& texto) {
    const QString limpio = texto.trimmed();
    const QChar separador = limpio.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('-');
    const QStringList partes = limpio.split(separador);
    if (partes.size() != 3) return QDate();
    const int dia = Numero(partes[0], 2);
    const int mes = Numero(partes[1], 2);
    int anio = Numero(partes[2], 4);
    if (dia < 0 || mes < 0 || anio < 0 || partes[2].size() == 3) return QDate();
    if (partes[2].size() <= 2) anio += 2000;
    return QDate(anio, mes, dia);  // invalid when the day or month does not exist
}

QString NombreMes(int mes) {
    static const char* const kMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (mes < 1 || mes > 12) return QString();
    return QString::fromLatin1(kMeses[mes - 1]);
}

QString NombreDia(int dia) {
    static const char16_t* const kDias[7] = {u"Lunes",   u"Martes", u"Miércoles", u"Jueves",
                                             u"Viernes", u"Sábado", u"Domingo"};
    if (dia < 1 || dia > 7) return QString();
    return QString::fromUtf16(kDias[dia - 1]);
}

QDate SumarDias(const QDate& fecha, int dias) {
    return fecha.addDays(dias);
}
