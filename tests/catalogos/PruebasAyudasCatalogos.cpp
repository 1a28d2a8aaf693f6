// Date stepping and texts, rounding, text search and replacement, the PDF opener and the edition
// hooks.
#include <gtest/gtest.h>

#include "catalogos/Ayudas.h"
#include "catalogos/OperacionesEspeciales.h"
#include "comun/Entorno.h"

namespace {

// Fixture for the helper tests; it adds nothing to PruebaKestra.
class AyudasPrueba : public PruebaKestra {};

// The cases cover the leap-year rules: 2024 and 2000 get a 29 February, 2023 and 1900 do not, so
// the century rule is kept.
TEST_F(AyudasPrueba, DiaSiguienteYAnteriorEnElCalendarioReal) {
    struct Caso {
        int d, m, a, ds, ms, as;
    } siguientes[] = {
        {28, 2, 2023, 1, 3, 2023}, {28, 2, 2024, 29, 2, 2024}, {29, 2, 2024, 1, 3, 2024},
        {30, 4, 2026, 1, 5, 2026}, {30, 5, 2026, 31, 5, 2026}, {31, 12, 1999, 1, 1, 2000},
        {28, 2, 1900, 1, 3, 1900}, {28, 2, 2000, 29, 2, 2000},
    };
    for (const Caso& c : siguientes) {
        // Outputs start at zero so a call that writes nothing fails the test.
        int16_t d = 0, m = 0, a = 0;
        DiaSiguiente(c.d, c.m, c.a, d, m, a);
        EXPECT_EQ(d, c.ds) << c.d << "/" << c.m << "/" << c.a;
        EXPECT_EQ(m, c.ms);
        EXPECT_EQ(a, c.as);
    }
    // Stepping back is checked across month and year ends, including the 29 February of a leap
    // year.
    Caso anteriores[] = {
        {1, 3, 2023, 28, 2, 2023}, {1, 3, 2024, 29, 2, 2024}, {1, 1, 2001, 31, 12, 2000},
        {1, 5, 2026, 30, 4, 2026}, {15, 6, 2026, 14, 6, 2026},
    };
    for (const Caso& c : anteriores) {
        int16_t d = 0, m = 0, a = 0;
        DiaAnterior(c.d, c.m, c.a, d, m, a);
        EXPECT_EQ(d, c.ds) << c.d << "/" << c.m << "/" << c.a;
        EXPECT_EQ(m, c.ms);
        EXPECT_EQ(a, c.as);
    }
}

// FechaMasDias gets month, day and a count of days, with no year; it answers with the upper-case
// month abbreviation, a dash and the unpadded day, and counts from 10 June plus 365 days land on
// 10 June again.
TEST_F(AyudasPrueba, FechaMasDias) {
    struct Caso {
        int16_t mes, dia, dias;
        QString texto;
    } casos[] = {
        {1, 30, 3, "FEB-2"}, {1, 30, -30, "DIC-31"}, {2, 28, 1, "FEB-29"},  // the year 2000 is a leap year
        {3, 1, -1, "FEB-29"}, {12, 31, 1, "ENE-1"}, {5, 7, 0, "MAY-7"}, {6, 10, 365, "JUN-10"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FechaMasDias(c.mes, c.dia, c.dias), c.texto) << c.mes << " " << c.dia << " " << c.dias;
}

// FechaLarga takes day, month and year; a two-digit year is printed with its century added.
TEST_F(AyudasPrueba, FechaLarga) {
    EXPECT_EQ(FechaLarga(5, 3, 15), "jueves, 5 marzo 2015");
    EXPECT_EQ(FechaLarga(13, 12, 2026), "domingo, 13 diciembre 2026");
}

// Halves are rounded up, not to even: 7.125 with two decimals gives 7.13 and 2.5 with none gives
// 3; the decimal count is passed as text.
TEST_F(AyudasPrueba, Redondeos) {
    EXPECT_FLOAT_EQ(Redondee3(1.2346f), 1.235f);
    EXPECT_FLOAT_EQ(Redondee3(-0.0004f), 0.0f);
    EXPECT_FLOAT_EQ(Redondee3(2.4000001f), 2.4f);
    EXPECT_FLOAT_EQ(RedondeeDecimales(1.23456f, "2"), 1.23f);
    EXPECT_FLOAT_EQ(RedondeeDecimales(2.5f, "0"), 3.0f);
    EXPECT_FLOAT_EQ(RedondeeDecimales(7.125f, "2"), 7.13f);
}

// Matches are counted without overlap, so "aaaa" holds "aa" twice; an empty pattern counts as the
// length of the text, 3 for "abc".
TEST_F(AyudasPrueba, BusquedaYReemplazoDeTextos) {
    EXPECT_EQ(CuenteOcurrencias("aaaa", "aa"), 2);
    EXPECT_EQ(CuenteOcurrencias("abc", "x"), 0);
    EXPECT_EQ(CuenteOcurrencias("abc", ""), 3);
    EXPECT_EQ(CuenteOcurrencias("", "a"), 0);
    EXPECT_EQ(Reemplace("12 L 3", "L ", ""), "12 3");
    EXPECT_EQ(Reemplace("aaa", "a", "aa"), "aaaaaa");  // replacements are not scanned again
    EXPECT_EQ(Reemplace("abc", "", "x"), "abc");
    QString texto = "a  b     c";
    // Five blanks must end as one, which a single left-to-right pass would not give.
    ReemplaceTextoEn(texto, "  ", " ");
    EXPECT_EQ(texto, "a b c");
    QString crece = "xa";
    ReemplaceTextoEn(crece, "a", "aa");  // would never end when replaced from the beginning again
    EXPECT_EQ(crece, "xaa");
    EXPECT_EQ(QuiteNumeros("M2B10"), "MB");
}

// The cases expect a positive code to swap its character for another text and a negative code to
// delete it, as the comma in "1,5" is dropped.
TEST_F(AyudasPrueba, ReemplazoDeCaracteres) {
    const QChar diametro(0x00F8);
    struct Caso {
        int16_t codigo;
        QString texto, esperado;
    } casos[] = {
        {34, "1\"", "1''"},
        {44, "1,5", "1\" \"5"},
        {-44, "1,5", "15"},
        {65, "ABACA", "BC"},
        {9, "a\tb", "a b"},
        {248, QString("10") + diametro, "10%%c"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ReemplaceCaracter(c.codigo, c.texto), c.esperado) << c.codigo;
    // "Fi" is matched in either letter case and replaced by the 0x00F8 sign.
    EXPECT_EQ(CambieFIporDiametro("Fi 12 y fi 8"), QString(diametro) + " 12 y " + diametro + " 8");
}

// CopieArreglo(3, ...) is expected to copy elements 1 to 3 only: elements 0 and 4 keep the
// destination's values.
TEST_F(AyudasPrueba, CopiaDeArreglos) {
    float origen[5] = {9, 1, 2, 3, 4};
    float destino[5] = {0, 0, 0, 0, 7};
    CopieArreglo(3, origen, destino);
    EXPECT_EQ(destino[0], 0.0f);
    EXPECT_EQ(destino[3], 3.0f);
    EXPECT_EQ(destino[4], 7.0f);
}

// The dialog is answered with OK in advance; the only message shown names the missing path.
TEST_F(AyudasPrueba, PdfQueNoExisteSeDice) {
    const QString ruta = CarpetaTemporal() + "/manual.pdf";
    dialogos.ResponderMensaje(vbOK);
    AbrirArchivoPDF(ruta);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({"No se encontró el archivo " + ruta}));
}

// The edition hooks are expected to show no dialog, and the partial weight returns 0.
TEST_F(AyudasPrueba, LosGanchosDeEdicionNoHacenNada) {
    InicializarVariablesEspeciales();
    ProcesarPedidoEspecial();
    PrepararListadosMallasEspecial();
    PrepararOrdenDeCorteEspecial(-1);
    OptimizarCortesEspecial(-1);
    EXPECT_EQ(PesoParcialEspecial(0, 2), 0.0f);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

}  // namespace
