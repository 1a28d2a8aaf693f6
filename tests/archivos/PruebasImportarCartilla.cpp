// Import of elements from another schedule: the binary layout with its groups and names, the
// element list, the layouts that cannot be imported, the group limit and damaged files.
#include <gtest/gtest.h>
#include <QFile>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/ImportarCartilla.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"

namespace {

// Fixture for the import tests: each test sets ArchivoImportacion and a working schedule, calls
// ImportarElementos, then checks ErrorCompartido, the texts the dialogs showed and the element and
// group tables.
class PruebasImportarCartilla : public PruebaArchivoCartilla {
protected:
    void TearDown() override {
        // The import path is cleared before the base teardown so that no later test finds this
        // test's file already set as the one to import.
        ArchivoImportacion.clear();
        PruebaArchivoCartilla::TearDown();
    }
    // A schedule file of two elements ("V-1" and "OTRO") in groups "Total" and "Piso 1", written by
    // the program's writer; the open schedule is emptied afterwards.
    QString ArchivoAImportar() {
        // Starts from a default edition with bar 1 defined as 3/8, so that both elements' lines
        // name a bar the writer knows.
        EdicionActiva = Edicion{};
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        PonerElementoPrueba(1, QStringLiteral("V-1"),
                            {QStringLiteral("12 3/8 6 L L"), QStringLiteral("4 E 3/8 .2x.3")});
        PonerElementoPrueba(2, QStringLiteral("OTRO"), {QStringLiteral("2 3/8 9")});
        // Group 1 is "Total" and group 2 "Piso 1", holding 3 of element 1 and 5 of element 2; the
        // first test expects these two quantities to arrive shifted to elements 2 and 3.
        NumeroGrupos = 2;
        Grupos[1].Nombre = QStringLiteral("Total");
        Grupos[2].Nombre = QStringLiteral("Piso 1");
        Grupos[2].Cantidad[1] = 3;
        Grupos[2].Cantidad[2] = 5;
        ArchivoCartilla = Ruta(QStringLiteral("otra.kvz"));
        GuardarCartilla(0, -1, 0, 0);
        // A false error flag after GuardarCartilla is what shows the file was written.
        EXPECT_FALSE(ErrorCompartido);
        VaciarEstadoCartilla();
        // The bar is defined again after the schedule is emptied, so that the importing schedule
        // also knows 3/8 as the file did.
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        return Ruta(QStringLiteral("otra.kvz"));
    }
};

}  // namespace

TEST_F(PruebasImportarCartilla, LosElementosBinariosLleganConNombresUnicosYSusGrupos) {
    ArchivoImportacion = ArchivoAImportar();
    // The working schedule already holds a "V-1", so the file's elements are appended as elements
    // 2 and 3, and the clashing name arrives as "V-1?".
    PonerElementoPrueba(1, QStringLiteral("V-1"), {QStringLiteral("1 3/8 3")});
    NumeroGrupos = 3;
    Grupos[2].Nombre = QStringLiteral("Piso 1");
    Grupos[2].Cantidad[1] = 7;
    // Group 2 starts selected; after the import only "Total" keeps its selection, as the checks on
    // both groups show.
    Grupos[2].Seleccionado = -1;
    Grupos[3].Nombre = QStringLiteral("Piso 2");
    Grupos[3].Cantidad[1] = 1;
    SerieReferencias = QStringLiteral("R05");
    ImportarElementos();
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    ASSERT_EQ(NumeroElementos[0], 3);
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("V-1?"));
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("OTRO"));
    ASSERT_EQ(Elementos(0, 2).NumeroLineas, 2);
    EXPECT_EQ(Elementos(0, 2).Lineas[1], FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0));
    // "Piso 1" is matched by name, so no group is added: its 7 of element 1 stays, and the file's
    // 3 and 5 land on elements 2 and 3.
    EXPECT_EQ(NumeroGrupos, 3);  // "Piso 1" existed: its quantities are added for the new elements
    EXPECT_EQ(Grupos[2].Cantidad[1], 7);
    EXPECT_EQ(Grupos[2].Cantidad[2], 3);
    EXPECT_EQ(Grupos[2].Cantidad[3], 5);
    EXPECT_EQ(Grupos[1].Nombre, QStringLiteral("Total"));
    EXPECT_EQ(Grupos[1].Seleccionado, -1);
    EXPECT_EQ(Grupos[2].Seleccionado, 0);
    // The Total row is checked against the sum of the other groups: element 1 has 7 in "Piso 1"
    // plus 1 in "Piso 2", which gives 8; element 3 has only the 5 from "Piso 1".
    EXPECT_EQ(Grupos[1].Cantidad[1], 8);
    EXPECT_EQ(Grupos[1].Cantidad[3], 5);
    EXPECT_TRUE(SerieReferencias.isEmpty());  // the file has no references
}

TEST_F(PruebasImportarCartilla, UnaCartillaConUnSoloElementoVacioSeReemplaza) {
    ArchivoImportacion = ArchivoAImportar();
    // When the only element has no lines, the schedule is replaced rather than added to: the
    // file's two elements take positions 1 and 2, "V-1" keeps its name, and the groups are the
    // file's two.
    PonerElementoPrueba(1, QStringLiteral("NUEVO"), {});
    ImportarElementos();
    EXPECT_FALSE(ErrorCompartido);
    ASSERT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("V-1"));
    EXPECT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("Piso 1"));
}

TEST_F(PruebasImportarCartilla, ElLimiteDeGruposSeAvisaYNoSeTomaComoExito) {
    ArchivoImportacion = ArchivoAImportar();
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    // Total plus G2..G29 make 29 groups; the file's "Piso 1" would be one more, and the import is
    // refused whole: one message, the error flag set, and neither elements nor groups changed.
    NumeroGrupos = 29;
    for (int g = 2; g <= 29; ++g) Grupos[size_t(g)].Nombre = QStringLiteral("G") + QString::number(g);
    dialogos.ResponderMensaje(vbOK);
    ImportarElementos();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("Se excede la máxima cantidad de grupos")}));
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(NumeroGrupos, 29);
}

TEST_F(PruebasImportarCartilla, UnArchivoBinarioDanadoSeRechazaSinTocarLaCartilla) {
    ArchivoImportacion = ArchivoAImportar();
    QByteArray bytes = LeerBytes(ArchivoImportacion);
    // The element count record says 400 elements.
    const QByteArray cuenta = HaciaWindows1252(QStringLiteral(" 2"));
    // The count record is found by its surrounding bytes; its two text bytes are then overwritten
    // with "99".
    const qsizetype donde = bytes.indexOf(QByteArray("\x02\x00", 2) + cuenta + QByteArray("\x00\x00", 2));
    // indexOf answers -1 when the pattern is missing, so this guards the replacement against
    // writing at a wrong offset.
    ASSERT_GT(donde, 0);
    bytes.replace(donde + 2, 2, QByteArray("99"));
    ASSERT_TRUE(EscribirBytes(ArchivoImportacion, bytes));
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    dialogos.ResponderMensaje(vbOK);
    // A reader that loops on the damaged file fails here instead of hanging.
    ASSERT_TRUE(TerminaAntesDe(20, [] { ImportarElementos(); }));
    // The checks below look at this call: one message that begins with the file's path, the error
    // flag set, and the schedule left with its single element "A".
    ImportarElementos();
    EXPECT_TRUE(ErrorCompartido);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("El archivo ") + ArchivoImportacion));
    EXPECT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("A"));
}

TEST_F(PruebasImportarCartilla, LaListaDeElementosYLosFormatosQueNoSeImportan) {
    EdicionActiva = Edicion{};
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    ArchivoImportacion = Ruta(QStringLiteral("lista.txt"));
    ASSERT_TRUE(EscribirBytes(ArchivoImportacion,
                              QByteArray("2\r\nA\r\n2\r\n3 3/8 6\r\n1 NOEXISTE 4\r\nB\r\n1\r\n2 3/8 9\r\n")));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ImportarElementos();
    EXPECT_FALSE(ErrorCompartido);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    // The unknown line is reported and dropped, so the imported "A?" keeps only its first line;
    // two answers are queued because two messages are shown.
    EXPECT_EQ(dialogos.TextosMostrados()[0],
              QStringLiteral("Error en **1 NOEXISTE 4** del archivo donde se está importando"));
    ASSERT_EQ(NumeroElementos[0], 3);
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("A?"));
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 1);
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("B"));

    const struct {
        const char* primera;
        bool importable;
    } casos[] = {{"12345", true}, {"123456", false}, {"obra", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.primera);
        ASSERT_TRUE(EscribirBytes(ArchivoImportacion, QByteArray(caso.primera) + "\r\n"));
        // The shown texts are cleared so that each case's list holds only its own messages.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        ImportarElementos();
        if (caso.importable) {
            // An element list of 12345 elements: more than the table holds, refused whole.
            ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
            EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("El archivo ")));
            EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("excede")));
        } else {
            EXPECT_EQ(dialogos.TextosMostrados(),
                      QStringList(
                          {QStringLiteral("El archivo \r") + ArchivoImportacion +
                           QStringLiteral("\rPertenece a una versión anterior, Guárdelo en una versión actualizada")}));
        }
        EXPECT_TRUE(ErrorCompartido);
        // Whatever the case, the three elements from the first import stay and the error flag is
        // set.
        EXPECT_EQ(NumeroElementos[0], 3);
    }
}

TEST_F(PruebasImportarCartilla, UnArchivoDeTextoEnLibrasNoSeImportaEnKilogramos) {
    ArchivoImportacion = Ruta(QStringLiteral("libras.kvz"));
    // The "[{lb}]" marker puts the file in pounds while the working schedule is in kilograms, so
    // nothing is imported.
    ASSERT_TRUE(EscribirBytes(ArchivoImportacion, QByteArray("KESTRA    PREFERENCIAS DIBUJOS\r\nA\r\n[{lb}] B\r\n")));
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    dialogos.ResponderMensaje(vbOK);
    ImportarElementos();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({QStringLiteral("No es posible la importación porque las unidades son diferentes")}));
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(NumeroElementos[0], 1);
}

TEST_F(PruebasImportarCartilla, LaDisposicionDeRegistrosDeTextoSeImporta) {
    EdicionActiva = Edicion{};
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    // Fy 420 is set on bar 1; the bar count stays 1 after the import, so the file's bar is matched
    // to the working one and not appended.
    Barras[1].Fy = 420;
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    ArchivoImportacion = Fixture(QStringLiteral("cartilla_texto_registros.kvz"));
    ImportarElementos();
    EXPECT_FALSE(ErrorCompartido) << dialogos.TextosMostrados().join('|').toStdString();
    ASSERT_EQ(NumeroElementos[0], 3);
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("V-1"));
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 2);
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("C-1"));
    EXPECT_EQ(NumeroBarras, 1);
    // The file's group "Piso" becomes group 2 and holds 3 of the second element.
    EXPECT_EQ(IndiceGrupo(QStringLiteral("Piso")), 2);
    EXPECT_EQ(Grupos[2].Cantidad[2], 3);
}

// An import merges the file's mesh types into the working table: while the mesh catalogue could not be
// read nothing is imported (the catalogue read again would take the table's place and drop what was
// merged); the file and the reason are told and the schedule stays as it was. With the folder back the
// catalogue is read again and the import goes ahead.
TEST_F(PruebasImportarCartilla, SinElCatalogoDeMallasLeidoNoSeImportaNada) {
    ArchivoImportacion = ArchivoAImportar();
    PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
    EdicionActiva.Torvalle = true;
    const QString librerias = CarpetaLibrerias;
    // The libraries folder is pointed at the program folder, so that the mesh catalogue is read
    // from the torv.MLL2 there.
    CarpetaLibrerias = programa;
    {
        // Reads of torv.MLL2 are cut at 100 only while this object lives; after the block the same
        // file reads whole.
        const LecturaCortada corte(QStringLiteral("/torv.MLL2"), 100);
        dialogos.ResponderMensaje(vbOK);
        bool leido = true;
        LeerBaseDeDatosMallas(leido);
        ASSERT_FALSE(leido);
        // MallasNoLeidas holds the reason the catalogue was not read; the import's message quotes
        // it after the path and a "\r".
        const QString noLeido = MallasNoLeidas;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        ImportarElementos();
        EXPECT_TRUE(ErrorCompartido);
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No fue posible importar el archivo ") +
                                                          ArchivoImportacion + QStringLiteral("\r") + noLeido});
        EXPECT_EQ(NumeroElementos[0], 1);
    }
    dialogos.Limpiar();
    ImportarElementos();
    EXPECT_FALSE(ErrorCompartido) << dialogos.TextosMostrados().join('|').toStdString();
    // An empty MallasNoLeidas shows that the second import read the catalogue again before
    // merging.
    EXPECT_TRUE(MallasNoLeidas.isEmpty());
    EXPECT_EQ(NumeroElementos[0], 3);
    // Restores the libraries folder for the tests that follow.
    CarpetaLibrerias = librerias;
}
