// Header and group lines of the schedule and order files.
#include <gtest/gtest.h>

#include "cartilla/Cartilla.h"
#include "cartilla/LineasCabecera.h"
#include "comun/Entorno.h"
#include "plataforma/SepareCampos.h"

namespace {

class LineasCabeceraPrueba : public PruebaKestra {};

// The empty record fixes the exact layout: the ten-character prefix, two blanks, each quoted text
// followed by three blanks, and the fixed "xx" text between the numbers.
TEST_F(LineasCabeceraPrueba, RegistroConTextosVaciosDaLaLineaExacta) {
    DatosGenerales d;
    d.NumeroDDP = -1;
    d.NumeroDDC = -1;
    QString esperada = QStringLiteral("DDP-1DDC-1  ");
    for (int i = 0; i < 13; ++i) esperada += QStringLiteral("\"\"   ");
    esperada += QStringLiteral(" 0    0   \"xx\"   0  ");
    for (int i = 0; i < 4; ++i) esperada += QStringLiteral("\"\"   ");
    esperada += QStringLiteral("0  \"\"   ");
    EXPECT_EQ(LineaCabecera(d), esperada);

    // The empty texts keep their positions: 24 fields, the numbers at 15, 16, 18 and 23.
    int16_t n = 0;
    // SepareCampos fills the shared CamposTexto and CamposValor arrays from index 1 and leaves the
    // field count in n, so each check below reads those arrays after this call.
    SepareCampos(LineaCabecera(d), n, 0);
    EXPECT_EQ(n, 24);
    // Field 17 is the only text the record does not supply, so it shows whether fields after the
    // numbers kept their places.
    EXPECT_EQ(CamposTexto[17], QStringLiteral("xx"));
    EXPECT_EQ(CamposTexto[15], QStringLiteral("0"));
    // An empty quoted pair still counts as a field, so the last field, the reference, is present
    // but empty rather than missing.
    EXPECT_EQ(CamposTexto[24], QString());
}

TEST_F(LineasCabeceraPrueba, PrefijoDDPYDDCConDosCaracteres) {
    struct Caso {
        int16_t ddp, ddc;
        const char* prefijo;
    };
    // Each number takes exactly two characters: 7 becomes "07", 123 keeps its last two digits
    // "23", and -9 and -1 keep their sign.
    const Caso casos[] = {
        {7, 30, "DDP07DDC30"},  {-1, -1, "DDP-1DDC-1"}, {0, 99, "DDP00DDC99"},
        {123, 5, "DDP23DDC05"}, {-9, 10, "DDP-9DDC10"},
    };
    for (const Caso& c : casos) {
        DatosGenerales d;
        d.NumeroDDP = c.ddp;
        d.NumeroDDC = c.ddc;
        const QString linea = LineaCabecera(d);
        // left(12) covers the ten prefix characters and the two blanks that separate them from the
        // first text.
        EXPECT_EQ(linea.left(12), QString::fromLatin1(c.prefijo) + QStringLiteral("  ")) << c.ddp << " " << c.ddc;
    }
}

TEST_F(LineasCabeceraPrueba, CadaCampoVuelveASuPosicion) {
    DatosGenerales d;
    d.NumeroDDP = 7;
    d.NumeroDDC = 30;
    d.DireccionObra = QStringLiteral("Calle 10 # 4-20");
    d.Nit = QStringLiteral("800.123.456-7");
    d.NombreCliente = QStringLiteral("Constructora Peña");
    d.NombreObra = QStringLiteral("Torre Norte");
    d.NumeroObra = QStringLiteral("OB-12");
    d.TelefonoObra = QStringLiteral("555 1234");
    d.TelefonoOficina = QStringLiteral("555 9876");
    d.DigitadoPor = QStringLiteral("ana");
    d.VendidoPor = QStringLiteral("luis");
    d.PedidoPor = QStringLiteral("ing. ruiz");
    d.DireccionOficina = QStringLiteral("Av. 3, 45");
    d.DireccionFacturacion = QStringLiteral("Cra 7 - 8");
    d.Email = QStringLiteral("obra@ejemplo.co");
    d.Numero1 = 3;
    d.Numero2 = 0;
    d.Aprobada = -1;
    d.Nota = QStringLiteral("entregar lunes");
    d.TextoLibre1 = QStringLiteral("libre uno");
    d.TextoLibre2 = QStringLiteral("libre dos");
    d.NombreCartilla = QStringLiteral("Losa piso 3");
    d.Indicador = 0;
    d.Referencia = QStringLiteral("OC 4471");
    const QString linea = LineaCabecera(d);
    // "Av. 3, 45" holds a comma inside its quotes, and the split below must still read it as one
    // field.
    EXPECT_TRUE(linea.contains(QStringLiteral("\"ing. ruiz\"   \"Av. 3, 45\"")));
    EXPECT_TRUE(linea.contains(QStringLiteral("\"obra@ejemplo.co\"    3    0   \"xx\"   -1  \"entregar lunes\"")));
    EXPECT_TRUE(linea.endsWith(QStringLiteral("0  \"OC 4471\"   ")));

    int16_t n = 0;
    SepareCampos(linea, n, 0);
    ASSERT_EQ(n, 24);
    // Index 0 is unused because the split numbers fields from 1; the four numbers come back as
    // their text.
    const QString esperados[25] = {{},
                                   QStringLiteral("DDP07DDC30"),
                                   d.DireccionObra,
                                   d.Nit,
                                   d.NombreCliente,
                                   d.NombreObra,
                                   d.NumeroObra,
                                   d.TelefonoObra,
                                   d.TelefonoOficina,
                                   d.DigitadoPor,
                                   d.VendidoPor,
                                   d.PedidoPor,
                                   d.DireccionOficina,
                                   d.DireccionFacturacion,
                                   d.Email,
                                   QStringLiteral("3"),
                                   QStringLiteral("0"),
                                   QStringLiteral("xx"),
                                   QStringLiteral("-1"),
                                   d.Nota,
                                   d.TextoLibre1,
                                   d.TextoLibre2,
                                   d.NombreCartilla,
                                   QStringLiteral("0"),
                                   d.Referencia};
    // The message names the field so a shifted layout shows where the first misplaced field is.
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(CamposTexto[static_cast<size_t>(k)], esperados[k]) << "field " << k;
}

// A double quote inside a text would end the field early, so the line writes it as two apostrophes
// and the count stays 24.
TEST_F(LineasCabeceraPrueba, TextoConComillasNoDesplazaLosCampos) {
    DatosGenerales d;
    d.NombreCliente = QStringLiteral("Hierros \"El Puente\"");
    d.Referencia = QStringLiteral("R-1");
    int16_t n = 0;
    SepareCampos(LineaCabecera(d), n, 0);
    EXPECT_EQ(n, 24);
    EXPECT_EQ(CamposTexto[4], QStringLiteral("Hierros ''El Puente''"));
    EXPECT_EQ(CamposTexto[24], QStringLiteral("R-1"));
    // Field 5 staying empty shows the text before it did not spill into the next field.
    EXPECT_EQ(CamposTexto[5], QString());
}

// With no elements in slot 0 the group line is empty, whatever the group's quantities hold.
TEST_F(LineasCabeceraPrueba, LineaDeGrupoCubreLosElementosDeLaCartillaAbierta) {
    NumeroElementos[0] = 0;
    EXPECT_EQ(LineaGrupo(2), QString());

    NumeroElementos[0] = 3;
    NumeroElementos[5] = 1;  // another slot's count does not matter
    Grupos[2].Cantidad[1] = 2;
    Grupos[2].Cantidad[2] = 0;
    Grupos[2].Cantidad[3] = 15;
    Grupos[2].Cantidad[4] = 9;  // beyond the element count
    // Each quantity is written with a sign position, a blank for zero or positive, and a trailing
    // blank: " 2 " + " 0 " + " 15 ".
    EXPECT_EQ(LineaGrupo(2), QStringLiteral(" 2  0  15 "));
    int16_t n = 0;
    SepareCampos(LineaGrupo(2), n, 0);  // a reader takes field e as the quantity of element e
    EXPECT_EQ(n, 3);
    EXPECT_EQ(CamposValor[1], 2.f);
    EXPECT_EQ(CamposValor[2], 0.f);
    EXPECT_EQ(CamposValor[3], 15.f);

    Grupos[3].Cantidad[2] = -4;
    // A negative quantity fills the sign position: " 0 " + "-4 " + " 0 ".
    EXPECT_EQ(LineaGrupo(3), QStringLiteral(" 0 -4  0 "));
    // The counts and groups are shared state, so they are reset here for the tests that run after
    // this one.
    NumeroElementos[0] = 0;
    NumeroElementos[5] = 0;
    Grupos[2] = GrupoCartilla{};
    Grupos[3] = GrupoCartilla{};
}

}  // namespace
