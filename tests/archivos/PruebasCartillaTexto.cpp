// The two text layouts of earlier versions, each from a small fixture, and a text file whose counts
// exceed the tables, which is refused without touching the open schedule.
#include <gtest/gtest.h>
#include <QFile>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CartillaTexto.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"

namespace {
// Adds nothing to the schedule-file fixture: the tests use its scripted dialogs and its Fixture
// and Ruta helpers.
class PruebasCartillaTexto : public PruebaArchivoCartilla {};
}  // namespace

// Opens the record layout from its fixture and checks each part it holds: the drawing preferences,
// the header fields, the date, one bar type, no mesh type, two elements, the groups and one
// schema.
TEST_F(PruebasCartillaTexto, LaDisposicionDeRegistrosDeTexto) {
    ArchivoCartilla = Fixture(QStringLiteral("cartilla_texto_registros.kvz"));
    ASSERT_TRUE(AbrirCartillaTexto());
    // No dialog text means nothing was refused. A refused line or an element with no reinforcement
    // would add a message here, as the block layout test shows.
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloCierreEstribos, 5);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 40);
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 1);
    EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO VIEJO"));
    // The bracketed prefix is kept as part of the second header's text.
    EXPECT_EQ(Cabeceras[0].Cabecera2, QStringLiteral("[{kg}] PISO 1"));
    EXPECT_EQ(Cabeceras[0].DireccionObra, QStringLiteral("Calle 1"));
    EXPECT_EQ(Cabeceras[0].NombreCliente, QStringLiteral("Cliente Uno"));
    // The seller is read back as the text "3", not as a number.
    EXPECT_EQ(Cabeceras[0].VendidoPor, QStringLiteral("3"));
    EXPECT_EQ(Cabeceras[0].Email, QStringLiteral("e@x.co"));
    EXPECT_EQ(Cabeceras[0].Numero1, 4);
    EXPECT_EQ(Cabeceras[0].Aprobada, -1);
    EXPECT_EQ(Cabeceras[0].NombreCartilla, QStringLiteral("OC-3"));
    EXPECT_EQ(Cabeceras[0].Referencia, QStringLiteral("Ref"));
    EXPECT_EQ(FechaCartilla.Dia, 1);
    EXPECT_EQ(FechaCartilla.Mes, 2);
    EXPECT_EQ(FechaCartilla.Ano, 2001);
    ASSERT_EQ(NumeroBarras, 1);
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("3/8"));
    EXPECT_EQ(NumeroMallas, 0);
    ASSERT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("V-1"));
    EXPECT_EQ(Elementos(0, 1).Lineas[2], QStringLiteral("4 E 3/8 .2x.3"));
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("C-1"));  // the quotes are dropped
    EXPECT_EQ(Elementos(0, 2).Lineas[1], QStringLiteral("2 3/8 9"));
    ASSERT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("Piso"));
    // Group 2 counts element 1 three times and element 2 once.
    EXPECT_EQ(Grupos[2].Cantidad[1], 3);
    EXPECT_EQ(Grupos[2].Cantidad[2], 1);
    ASSERT_EQ(NumeroEsquemas, 1);
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("GANCHO"));
}

// The block layout also carries mesh types, references and group totals, and reports each problem
// it meets while it goes on reading.
TEST_F(PruebasCartillaTexto, LaDisposicionEnBloques) {
    ArchivoCartilla = Fixture(QStringLiteral("cartilla_bloques.kvz"));
    // A client name set before the open: it must come out empty, because the file has none to
    // give.
    Cabeceras[0].NombreCliente = QStringLiteral("anterior");
    // Two answers are queued, one for each of the two messages expected below.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(AbrirCartillaTexto());
    // The refused line is reported and dropped. The element left with no lines is reported and
    // still kept as element 3, with 0 lines.
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({QStringLiteral("La línea     1 NOEXISTE 9     Presenta un error y no se tendrá en cuenta"),
                           QStringLiteral("El elemento VACIO  no tiene refuerzo")}));
    ASSERT_EQ(NumeroBarras, 1);
    ASSERT_EQ(NumeroMallas, 2);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("M188"));
    EXPECT_FLOAT_EQ(Mallas[1].PesoPorMetroCuadrado, 3.02f);
    EXPECT_FLOAT_EQ(Mallas[1].DiametroTransversal, 6);
    EXPECT_FLOAT_EQ(Mallas[1].Fy, 420);
    EXPECT_EQ(Mallas[1].MallasPorPaquete, 9999);
    EXPECT_EQ(Mallas[2].Nomenclatura[1], QStringLiteral("M131"));  // the ten-field line takes no slot
    // Seven fields are still the short form: weight, then diameter and spacing of each direction.
    EXPECT_FLOAT_EQ(Mallas[2].PesoPorMetroCuadrado, 2.08f);
    EXPECT_FLOAT_EQ(Mallas[2].DiametroLongitudinal, 5);
    EXPECT_FLOAT_EQ(Mallas[2].SeparacionLongitudinal, 0.15f);
    EXPECT_FLOAT_EQ(Mallas[2].DiametroTransversal, 5);
    EXPECT_FLOAT_EQ(Mallas[2].SeparacionTransversal, 0.15f);
    EXPECT_FLOAT_EQ(Mallas[2].Fy, 420);
    EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO DE BLOQUES"));
    EXPECT_EQ(Cabecera2, QStringLiteral("NIVEL 3"));
    EXPECT_TRUE(Cabeceras[0].NombreCliente.isEmpty());
    ASSERT_EQ(NumeroElementos[0], 3);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("V-1"));
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 2);
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 1);
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("VACIO"));
    EXPECT_EQ(Elementos(0, 3).NumeroLineas, 0);
    ASSERT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("Unico"));
    EXPECT_EQ(Grupos[2].Cantidad[1], 3);
    EXPECT_EQ(Grupos[2].Cantidad[2], 2);
    // Group 1 is checked apart from group 2. The element without lines still has a quantity of 1
    // there.
    EXPECT_EQ(Grupos[1].Cantidad[1], 3);
    EXPECT_EQ(Grupos[1].Cantidad[3], 1);
    ASSERT_EQ(NumeroReferencias, 1);
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("R07"));
    EXPECT_FALSE(ReferenciasDefinicion[1].Definicion.isEmpty());
    // The reference series holds the schedule's one reference, and printing of references is off.
    EXPECT_EQ(SerieReferencias, QStringLiteral("R07"));
    EXPECT_EQ(ImprimirReferencias, 0);
}

// Each case alters one line of the record fixture so that a count goes past its table. The open
// must fail with a single message and leave the open schedule as it was.
TEST_F(PruebasCartillaTexto, ConteosQueExcedenLasTablasSeRechazanSinTocarLaCartilla) {
    QStringList base;
    ASSERT_EQ(LeerLineasDeArchivo(Fixture(QStringLiteral("cartilla_texto_registros.kvz")), base), LecturaOpcional::Leido);
    const struct {
        int linea;
        const char* texto;
    } casos[] = {{10, " 511"}, {12, " 201"}, {7, " 71"}, {9, " 201"}, {18, " 31"}, {23, " 101"}, {10, " 9"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        QStringList lineas = base;
        lineas[caso.linea] = QString::fromLatin1(caso.texto);
        const QString ruta = Ruta(QStringLiteral("mala.kvz"));
        // Rebuilt as a text file with CRLF line ends, encoded in Windows-1252.
        ASSERT_TRUE(EscribirBytes(ruta, HaciaWindows1252(lineas.join(QStringLiteral("\r\n")))));
        // An open schedule is set up: one element named "ABIERTO" and the header "MIO". The test
        // later checks that neither was touched.
        VaciarEstadoCartilla();
        PonerElementoPrueba(1, QStringLiteral("ABIERTO"), {QStringLiteral("1 3/8 6")});
        Cabecera1 = QStringLiteral("MIO");
        ArchivoCartilla = ruta;
        // Dialogs are cleared on every pass, so the count of one message holds for each case on
        // its own.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(AbrirCartillaTexto());
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        // The message names the file: it starts with "El archivo " and then the path that was
        // opened.
        EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("El archivo ") + ruta));
        EXPECT_EQ(NumeroElementos[0], 1);
        EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("ABIERTO"));
        EXPECT_EQ(Cabecera1, QStringLiteral("MIO"));
    }
}
