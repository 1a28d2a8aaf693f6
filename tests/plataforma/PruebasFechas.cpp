// Dates: the day/month/year text, Spanish names and steps on the real calendar.
#include <gtest/gtest.h>

#include "plataforma/Fechas.h"

namespace {

// TextoFecha pads the day and month to two digits and the year to four, so the year 987 comes out
// as 0987; an invalid QDate gives an empty text rather than a placeholder.
TEST(Fechas, TextoDiaMesAnio) {
    EXPECT_EQ(TextoFecha(QDate(2026, 3, 5)), "05/03/2026");
    EXPECT_EQ(TextoFecha(QDate(2028, 12, 31)), "31/12/2028");
    EXPECT_EQ(TextoFecha(QDate(987, 1, 2)), "02/01/0987");
    EXPECT_EQ(TextoFecha(QDate()), "");
}

// FechaDeTexto accepts a one- or two-digit day and month, a four- or two-digit year (26 is read as
// 2026), one separator used throughout (slash or dash) and spaces around the whole; any other
// shape, or a day missing from the real calendar, gives an invalid QDate.
TEST(Fechas, FechaDeTexto) {
    struct Caso {
        const char* texto;
        QDate esperada;
    } casos[] = {
        {"05/03/2026", QDate(2026, 3, 5)},
        {"5/3/2026", QDate(2026, 3, 5)},
        {"05/03/26", QDate(2026, 3, 5)},
        {"29-02-2028", QDate(2028, 2, 29)},
        {" 1/12/2030 ", QDate(2030, 12, 1)},
        {"29/02/2027", QDate()},  // 2027 is not a leap year
        {"31/04/2026", QDate()},
        {"00/01/2026", QDate()},
        {"12/13/2026", QDate()},
        {"05/03", QDate()},
        {"05/03/2026/1", QDate()},
        {"05-03/2026", QDate()},
        {"a5/03/2026", QDate()},
        {"05/03/026", QDate()},
        {"", QDate()},
    };
    // The text streamed after the check names the failing case, since several cases share the same
    // expected invalid date.
    for (const Caso& c : casos) EXPECT_EQ(FechaDeTexto(c.texto), c.esperada) << c.texto;
    // A round trip through both functions must give back the same day, so the written format is
    // always one the reader accepts.
    EXPECT_EQ(FechaDeTexto(TextoFecha(QDate(2026, 12, 13))), QDate(2026, 12, 13));
}

TEST(Fechas, NombresDeMesesYDias) {
    const char* meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // Months are numbered 1 to 12, so the table is read at m - 1; 0 and 13 just outside the range
    // must give an empty name, not a neighbour's.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NombreMes(m), QString(meses[m - 1]));
    EXPECT_EQ(NombreMes(0), "");
    EXPECT_EQ(NombreMes(13), "");

    const char* dias[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
    // NombreDia counts from Monday as 1 to Sunday as 7, the numbering QDate::dayOfWeek uses, so a
    // dayOfWeek result can be passed straight to it.
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(NombreDia(d), QString::fromUtf8(dias[d - 1]));
    EXPECT_EQ(NombreDia(0), "");
    EXPECT_EQ(NombreDia(8), "");
    // 13 December 2026 is a Sunday.
    EXPECT_EQ(NombreDia(QDate(2026, 12, 13).dayOfWeek()), "Domingo");
}

// The cases cross a leap day (2028), a non-leap February (2027), year ends in both directions, a
// zero step and 20 days over New Year; 2000-02-28 plus 366 lands on 2001-02-28 only because 2000
// has a 29 February.
TEST(Fechas, SumarDiasEnElCalendarioReal) {
    struct Caso {
        QDate desde;
        int dias;
        QDate esperada;
    } casos[] = {
        {QDate(2028, 2, 28), 1, QDate(2028, 2, 29)},   {QDate(2028, 2, 29), 1, QDate(2028, 3, 1)},
        {QDate(2027, 2, 28), 1, QDate(2027, 3, 1)},    {QDate(2026, 12, 31), 1, QDate(2027, 1, 1)},
        {QDate(2027, 1, 1), -1, QDate(2026, 12, 31)},  {QDate(2028, 3, 1), -1, QDate(2028, 2, 29)},
        {QDate(2026, 12, 13), 0, QDate(2026, 12, 13)}, {QDate(2026, 12, 13), 20, QDate(2027, 1, 2)},
        {QDate(2000, 2, 28), 366, QDate(2001, 2, 28)},
    };
    // The start date is streamed on failure because several cases share it.
    for (const Caso& c : casos) EXPECT_EQ(SumarDias(c.desde, c.dias), c.esperada) << c.desde.toString().toStdString();
}

}  // namespace
