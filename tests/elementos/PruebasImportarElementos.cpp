// Chosen elements of another schedule imported into the open one: from the shipped sample, into a
// schedule with a name in common, up to the 510-element limit, and from damaged files that must
// leave the open schedule as it was.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "elementos/ImportarElementos.h"
#include "elementos/RevisionLinea.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"

namespace {

// Each test starts from an empty catalogue and schedule in a temporary program folder. Operation
// centres are read and the initial configuration is checked with ErrorCompartido cleared. A list
// session must start, or the test stops before any import. The sample path is resolved inside that
// temporary program folder, so it must be set first.
class ImportarElementos : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        programa = UsarCarpetaProgramaTemporal();
        LeaCentrosDeOperacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        // IniciarSesionDeListas reports success as -1 in exito, so any other value ends the test
        // here.
        ASSERT_EQ(exito, -1);
        ejemplo = QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"));
        // Cleared so each test can tell whether the import itself marked the schedule as changed.
        CambiosSinGuardar = false;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }
    static void Cartilla(int n, const QString& primero = QString()) {
        NumeroElementos[0] = int16_t(n);
        for (int e = 1; e <= n; ++e) {
            Elementos(0, e) = ElementoCartilla();
            Elementos(0, e).Nombre = e == 1 && !primero.isEmpty() ? primero : QStringLiteral("E") + QString::number(e);
            Elementos(0, e).Cantidad = 3;
            Elementos(0, e).NumeroLineas = 1;
            Elementos(0, e).Lineas[1] = QStringLiteral("4  \"5/8\"  9.5");
        }
    }
    // One flag per element of the five-element sample, counted from 1: Marcas({1, 3}) gives true,
    // false, true, false, false.
    static std::vector<bool> Marcas(std::initializer_list<int> elegidos) {
        std::vector<bool> m(5, false);
        for (int e : elegidos) m[size_t(e - 1)] = true;
        return m;
    }
    QString programa;
    QString ejemplo;
};

TEST_F(ImportarElementos, LosNombresDelEjemploSeListanEnSuOrden) {
    QStringList nombres;
    ASSERT_TRUE(LeerNombresElementosImportar(ejemplo, nombres));
    EXPECT_EQ(nombres, (QStringList{"VIGA V-101 (30x45)", "VIGA V-102 (25x40)", "COLUMNA C-1 (40x40)",
                                    "COLUMNA C-2 (30x50)", "LOSA ENTREPISO"}));
}

TEST_F(ImportarElementos, LosElegidosSeAgreganComoElementosNuevos) {
    Cartilla(1, QStringLiteral("VIGA V-101 (30x45)"));
    NumeroGrupos = 2;
    // Group 2 already holds a quantity for element slot 2, which the import is about to fill. The
    // loop below expects it reset to 0.
    Grupos[2].Cantidad[2] = 9;  // a leftover beyond the schedule
    ASSERT_TRUE(ImporteElementosSeleccionados(ejemplo, Marcas({1, 3})));
    EXPECT_EQ(HayError, 0);
    ASSERT_EQ(NumeroElementos[0], 3);
    // The name already in the schedule gets a question mark appended instead of being replaced or
    // skipped.
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("VIGA V-101 (30x45)?"));
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("COLUMNA C-1 (40x40)"));
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 6);
    EXPECT_EQ(Elementos(0, 3).NumeroLineas, 5);
    for (int e : {2, 3}) {
        EXPECT_EQ(Elementos(0, e).Cantidad, 1);
        EXPECT_EQ(Grupos[2].Cantidad[size_t(e)], 0);
        // Every line: its quantity, two blanks and the rest.
        for (int i = 1; i <= Elementos(0, e).NumeroLineas; ++i) {
            const QString& l = Elementos(0, e).Lineas[size_t(i)];
            // The first blank ends the quantity. For 4  "5/8"  9.5, blanco is 1, mid(1, 3).left(2)
            // is two blanks and position 3 is not a blank. So there are exactly two blanks after
            // the quantity.
            const int blanco = int(l.indexOf(QLatin1Char(' ')));
            EXPECT_EQ(l.mid(blanco, 3).left(2), QStringLiteral("  ")) << l.toStdString();
            EXPECT_NE(l.at(blanco + 2), QLatin1Char(' ')) << l.toStdString();
        }
    }
    EXPECT_TRUE(Elementos(0, 2).Lineas[1].startsWith(QStringLiteral("4  ")));
    EXPECT_TRUE(CambiosSinGuardar);
    // Imported again, the name gets one more mark.
    ASSERT_TRUE(ImporteElementosSeleccionados(ejemplo, Marcas({1})));
    EXPECT_EQ(Elementos(0, 4).Nombre, QStringLiteral("VIGA V-101 (30x45)??"));
}

TEST_F(ImportarElementos, ElLimiteDeQuinientosDiezSeRespetaSinCambiarNada) {
    // MaxElementos - 5 plus the five chosen lands exactly on MaxElementos, so the limit itself is
    // accepted.
    Cartilla(MaxElementos - 5);
    ASSERT_TRUE(ImporteElementosSeleccionados(ejemplo, Marcas({1, 2, 3, 4, 5})));
    EXPECT_EQ(NumeroElementos[0], MaxElementos);
    // With one element more in the schedule the five do not fit.
    Cartilla(MaxElementos - 4);
    CambiosSinGuardar = false;
    dialogos.ResponderMensaje(vbOK);
    // MaxElementos - 4 plus five would be one over the limit. The whole import is refused, with no
    // partial add, no change flag and one message answered by the queued OK.
    EXPECT_FALSE(ImporteElementosSeleccionados(ejemplo, Marcas({1, 2, 3, 4, 5})));
    EXPECT_NE(HayError, 0);
    EXPECT_EQ(NumeroElementos[0], MaxElementos - 4);
    EXPECT_FALSE(CambiosSinGuardar);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Al importar se excede el máximo número de elementos")});
}

// Each damaged file is written to the temporary folder and imported alone. The import must fail
// with one message naming that path. Listing its names must also fail and leave the list empty,
// while the two-element schedule stays untouched.
TEST_F(ImportarElementos, UnArchivoDanadoSeRechazaYLaCartillaQuedaIgual) {
    Cartilla(2);
    QFile f(ejemplo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    struct Caso {
        const char* nombre;
        QByteArray contenido;
    };
    const Caso casos[] = {
        {"cortado.kvz", bytes.left(bytes.size() * 6 / 10)},
        {"texto.kvz", QByteArray("VIGA 1\r\n4 5/8 6\r\n")},
    };
    for (const Caso& c : casos) {
        const QString ruta = QDir(CarpetaTemporal()).filePath(QString::fromLatin1(c.nombre));
        QFile s(ruta);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(c.contenido);
        s.close();
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(ImporteElementosSeleccionados(ruta, Marcas({1})));
        EXPECT_NE(HayError, 0);
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1) << c.nombre;
        EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(ruta)) << dialogos.TextosMostrados()[0].toStdString();
        // A fresh answer is queued for the name-listing call that follows the import.
        dialogos.ResponderMensaje(vbOK);
        QStringList nombres;
        EXPECT_FALSE(LeerNombresElementosImportar(ruta, nombres));
        EXPECT_TRUE(nombres.isEmpty());
        EXPECT_EQ(NumeroElementos[0], 2);
        EXPECT_FALSE(CambiosSinGuardar);
    }
}

TEST_F(ImportarElementos, UnaLineaQueSigueRechazadaSeConservaEntera) {
    // A schedule saved with a line its catalogue refuses: the line comes back as it was written,
    // never cut down to its quantity.
    Cartilla(1);
    Elementos(0, 1).NumeroLineas = 2;
    Elementos(0, 1).Lineas[2] = QStringLiteral("4 E 5/8 .2*.3*.4*.5 ZZ");
    // Guards the premise that the catalogue refuses this second line; without it the test would
    // prove nothing about rejected lines.
    ASSERT_FALSE(RevisarLineaDefinicion(Elementos(0, 1).Lineas[2]).Valida);
    ArchivoCartilla = QDir(CarpetaTemporal()).filePath(QStringLiteral("rechazada.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    // The saved path is kept before ArchivoCartilla is cleared, so the file is read back only as
    // an import source.
    const QString ruta = ArchivoCartilla;
    ArchivoCartilla.clear();
    Cartilla(1, QStringLiteral("OTRO"));
    // The saved file holds a single element, so one flag selects it.
    ASSERT_TRUE(ImporteElementosSeleccionados(ruta, {true}));
    ASSERT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 2);
    // Compared after simplified() because the import may respace the line; only its words must
    // survive.
    EXPECT_EQ(Elementos(0, 2).Lineas[2].simplified(), QStringLiteral("4 E 5/8 .2*.3*.4*.5 ZZ"));
    EXPECT_TRUE(Elementos(0, 2).Lineas[1].startsWith(QStringLiteral("4  ")));
}

TEST_F(ImportarElementos, ElPrimerElementoVacioSeVaConSusCantidades) {
    Cartilla(2);
    Elementos(0, 1).NumeroLineas = 0;
    NumeroGrupos = 2;
    Grupos[2].Cantidad[1] = 4;
    Grupos[2].Cantidad[2] = 7;
    // Element 1 has no lines, so it is dropped and E2 moves to slot 1. Its group quantity moves
    // with it: Grupos[2].Cantidad[1] goes from 4 to 7.
    QuitarPrimerElementoVacioImportado();
    EXPECT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("E2"));
    EXPECT_EQ(Grupos[2].Cantidad[1], 7);
    // An element with lines stays.
    QuitarPrimerElementoVacioImportado();
    EXPECT_EQ(NumeroElementos[0], 1);
}

}  // namespace
