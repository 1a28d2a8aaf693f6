// The complexity tables: their row texts, the file and its damaged forms, and the grade of a line.
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <csignal>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "catalogos/Mallas.h"
#include "erp/Complejidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class TablasComplejidad : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        UsarCarpetaProgramaTemporal();
        VaciarComplejidades();
    }
    void TearDown() override {
        VaciarComplejidades();
        PruebaInterprete::TearDown();
    }
    static QString Archivo() { return CarpetaPrograma() + QStringLiteral("/complejidades.txt"); }
    static void Escribir(const QByteArray& contenido) {
        QFile f(Archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    static QByteArray Leer() {
        QFile f(Archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TablasComplejidad, TextosDeFilaEnElOrdenDelArchivo) {
    FilaComplejidadBarrasEstandar barras;
    barras.Dobleces = 0;
    barras.DiametroMenor = 6;
    barras.DiametroMayor = 12;
    barras.LongitudMenor = 0;
    barras.LongitudMayor = 6;
    barras.Complejidad = 1.5f;
    FilaComplejidadBarrasEstandar otra{2, 1, 12, 8, 16, 3};  // bends, lengths 1-12, diameters 8-16
    FilaComplejidadEspirales espiral;
    espiral.VueltasMenor = 2;
    espiral.VueltasMayor = 10;
    FilaComplejidadGanchos gancho{0.25f, -1, 6, 12, 2};
    const struct {
        QString obtenido;
        const char* esperado;
    } casos[] = {
        {TextoFilaComplejidadBarrasEstandar(barras), " 0  6  12  0  6  1.5 "},
        // The diameters are written before the lengths.
        {TextoFilaComplejidadBarrasEstandar(otra), " 2  8  16  1  12  3 "},
        // The lower bound of the turns first, although the upper one comes first in memory.
        {TextoFilaComplejidadEspirales(espiral), " 2  10  0  0  0  0  0 "},
        // No zero before the point; a negative value has no blank before its sign.
        {TextoFilaComplejidadGanchos(gancho), " .25 -1  6  12  2 "},
        {TextoFilaComplejidadMallas(FilaComplejidadMallas{}), " 0  0  0  0  0 "},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, QString::fromUtf8(c.esperado));

    const FilaComplejidadBarrasEstandar leida =
        LeerFilaComplejidadBarrasEstandar(QStringLiteral(" 2  8  16  1  12  3 "));
    EXPECT_EQ(leida.Dobleces, 2);
    EXPECT_EQ(leida.DiametroMenor, 8);
    EXPECT_EQ(leida.DiametroMayor, 16);
    EXPECT_EQ(leida.LongitudMenor, 1);
    EXPECT_EQ(leida.LongitudMayor, 12);
    EXPECT_EQ(leida.Complejidad, 3);
    const FilaComplejidadEspirales e = LeerFilaComplejidadEspirales(QStringLiteral(" 2  10  .5  1  6  12  4 "));
    EXPECT_EQ(e.VueltasMenor, 2);
    EXPECT_EQ(e.VueltasMayor, 10);
    // Commas read as blanks; missing fields read 0; integer fields round halves to even.
    const FilaComplejidadChipa chipa = LeerFilaComplejidadChipa(QStringLiteral("2.5,100.5,6"));
    EXPECT_EQ(chipa.PesoMenor, 2);
    EXPECT_EQ(chipa.PesoMayor, 100);
    EXPECT_EQ(chipa.DiametroMenor, 6);
    EXPECT_EQ(chipa.DiametroMayor, 0);
    EXPECT_EQ(chipa.Complejidad, 0);
}

TEST_F(TablasComplejidad, ElArchivoIdaYVuelta) {
    ComplejidadesBarrasEstandar.Filas.push_back({0, 0, 6, 6, 12, 1.5f});
    ComplejidadesBarrasEstandar.Filas.push_back({1, 0.5f, 12, 6, 32, 2});
    ComplejidadesBarrasEstandar.NumeroFilas = 2;
    ComplejidadesBarrasEstandar.ComplejidadPorOmision = 0.5f;
    ComplejidadesEspirales.Filas.push_back(LeerFilaComplejidadEspirales(QStringLiteral("2 10 .2 1 6 12.7 3.5")));
    ComplejidadesEspirales.NumeroFilas = 1;
    ComplejidadesMallasSuperEspeciales.ComplejidadPorOmision = 3;
    ComplejidadesPolilineas.Filas.push_back(LeerFilaComplejidadPolilineas(QStringLiteral("1 4 0 0 0 12 6 19 3")));
    ComplejidadesPolilineas.NumeroFilas = 1;
    ASSERT_TRUE(GuardarComplejidades());
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());

    const QByteArray bytes = Leer();
    // Count and default lines carry a leading and a trailing blank; every line ends in CR LF.
    EXPECT_TRUE(bytes.startsWith(" 2 \r\n .5 \r\n 0  6  12  0  6  1.5 \r\n 1  6  32  .5  12  2 \r\n 0 \r\n 0 \r\n"))
        << bytes.constData();
    EXPECT_TRUE(bytes.endsWith(" 1 \r\n 0 \r\n 1  4  0  0  0  12  6  19  3 \r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2 * 13 + 4);

    VaciarComplejidades();
    LeerComplejidades();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    ASSERT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, 2);
    EXPECT_EQ(ComplejidadesBarrasEstandar.ComplejidadPorOmision, 0.5f);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[2].Dobleces, 1);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[2].LongitudMenor, 0.5f);
    EXPECT_EQ(ComplejidadesBarrasEstandar.Filas[2].DiametroMayor, 32);
    ASSERT_EQ(ComplejidadesEspirales.NumeroFilas, 1);
    EXPECT_EQ(ComplejidadesEspirales.Filas[1].VueltasMayor, 10);
    EXPECT_EQ(ComplejidadesEspirales.Filas[1].DiametroMayor, 12.7f);
    EXPECT_EQ(ComplejidadesMallasSuperEspeciales.NumeroFilas, 0);
    EXPECT_EQ(ComplejidadesMallasSuperEspeciales.ComplejidadPorOmision, 3);
    EXPECT_EQ(ComplejidadesPolilineas.Filas[1].LongitudTotalMayor, 12);
    // Written again, the file is the same byte for byte.
    ASSERT_TRUE(GuardarComplejidades());
    EXPECT_EQ(Leer(), bytes);
}

TEST_F(TablasComplejidad, SinArchivoNadaCambiaYNadaSeDice) {
    ASSERT_TRUE(QFile::remove(Archivo()));
    ComplejidadesGanchos.ComplejidadPorOmision = 7;
    LeerComplejidades();
    EXPECT_EQ(ComplejidadesGanchos.ComplejidadPorOmision, 7);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(TablasComplejidad, ElArchivoQueSeEntregaSeLeeEntero) {
    LeerComplejidades();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_GT(ComplejidadesBarrasEstandar.NumeroFilas, 0);
    EXPECT_GT(ComplejidadesPolilineas.NumeroFilas, 0);
    EXPECT_GT(ComplejidadesPolilineas.ComplejidadPorOmision, 0);
}

TEST_F(TablasComplejidad, UnArchivoDanadoSeLeeHastaDondeVa) {
    // Standard bars whole (1 row, default 2), stirrups with 3 rows announced and 1 present.
    const QByteArray inicio = " 1 \r\n 2 \r\n 0  6  12  0  6  1 \r\n";
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        int filasEstribos;
    };
    const Caso casos[] = {
        {"ends inside a table", inicio + " 3 \r\n 4 \r\n 0  1  0  1  6  12  2 \r\n", 1},
        {"ends after a count", inicio + " 3 \r\n", 0},
        {"count is not a number", inicio + " tres \r\n 4 \r\n", 0},
        {"negative count", inicio + "-2 \r\n 4 \r\n", 0},
        {"integer field too large",
         inicio + " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 99999 1 .5 1 6 12 3 \r\n", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.Limpiar();
        VaciarComplejidades();
        ComplejidadesPolilineas.ComplejidadPorOmision = 9;  // a later table: left empty
        Escribir(c.contenido);
        dialogos.ResponderMensaje(vbOK);
        LeerComplejidades();
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados().first().contains(QStringLiteral("complejidades.txt")));
        EXPECT_EQ(ComplejidadesBarrasEstandar.NumeroFilas, 1);
        EXPECT_EQ(ComplejidadesBarrasEstandar.ComplejidadPorOmision, 2);
        if (c.filasEstribos >= 0) {
            EXPECT_EQ(ComplejidadesEstribos.NumeroFilas, c.filasEstribos);
        } else {
            EXPECT_EQ(ComplejidadesEspirales.NumeroFilas, 0);  // the row that did not fit is not kept
        }
        EXPECT_EQ(ComplejidadesPolilineas.NumeroFilas, 0);
        EXPECT_EQ(ComplejidadesPolilineas.ComplejidadPorOmision, 0);
    }
}

TEST_F(TablasComplejidad, GuardarQueFallaConservaElArchivoAnterior) {
    const QByteArray antes = Leer();
    ASSERT_GT(antes.size(), 100);
    // A file-size limit below the new file: the write fails part way.
    struct rlimit anterior {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    const auto senal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = anterior;
    limite.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    ComplejidadesChipa.ComplejidadPorOmision = 5;
    dialogos.ResponderMensaje(vbOK);
    const bool guardado = GuardarComplejidades();
    setrlimit(RLIMIT_FSIZE, &anterior);
    signal(SIGXFSZ, senal);
    EXPECT_FALSE(guardado);
    EXPECT_EQ(Leer(), antes);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().first().startsWith(QStringLiteral("No se pudo guardar el archivo ")));
}

// ---------------------------------------------------------------- the grade of a line

TEST_F(TablasComplejidad, GradoDeUnaLinea) {
    ComplejidadesBarrasEstandar.Filas.push_back({0, 0, 6, 6, 12.7f, 1});
    ComplejidadesBarrasEstandar.Filas.push_back({1, 0, 12, 6, 12.7f, 2.5f});
    ComplejidadesBarrasEstandar.Filas.push_back({1, 0, 12, 0, 40, 9});  // also fits, never reached
    ComplejidadesBarrasEstandar.NumeroFilas = 3;
    ComplejidadesBarrasEstandar.ComplejidadPorOmision = 4;
    ComplejidadesEspirales.Filas.push_back(LeerFilaComplejidadEspirales(QStringLiteral("2 10 .4 .6 12 13 3.5")));
    ComplejidadesEspirales.NumeroFilas = 1;
    ComplejidadesEspirales.ComplejidadPorOmision = 6;
    ComplejidadesEstribos.Filas.push_back(LeerFilaComplejidadEstribos(QStringLiteral(".2 .2 .3 .3 9 10 1.25")));
    ComplejidadesEstribos.NumeroFilas = 1;
    ComplejidadesAcordeones.Filas.push_back(LeerFilaComplejidadAcordeones(QStringLiteral("8 8 0 5 .5 .5 9 10 7")));
    ComplejidadesAcordeones.NumeroFilas = 1;
    ComplejidadesAcordeones.ComplejidadPorOmision = 1;
    ComplejidadesCirculos.ComplejidadPorOmision = 0.5f;
    const struct {
        const char* linea;
        float grado;
    } casos[] = {
        {"1 1/2 6", 1},       // 12.7 mm, 6 m, no hooks: both ranges include their ends
        {"1 1/2 6 L", 2.5f},  // one hook: one bend, the first row with bends 1 wins over a later one
        {"1 1/2 6 L L", 4},   // two bends: no row, the default
        {"1 1/2 7", 4},       // longer than every range with no bends
        {"1 R 1/2 2/.5", 3.5f},
        {"1 R 1/2 10/.5", 3.5f},
        {"1 R 1/2 11/.5", 6},
        {"4 E E10 .2x.3", 1.25f},
        {"4 E E10 .2x.31", 0},             // the stirrups' default is 0
        {"2 A 3/8 .5 5/.2 3/.3 G0.1", 7},  // 5 + 3 branches
        {"2 A 3/8 .5 5/.2 2/.3 G0.1", 1},
        {"1 C 1/2 .5/.5", 0.5f},    // an empty table gives its default
        {"1 JOIST J45A1 5.30", 2},  // joists are no family of the tables
        {"1 PILOTE X", 2},
    };
    for (const auto& c : casos) EXPECT_FLOAT_EQ(ComplejidadDeLaBarra(QString::fromUtf8(c.linea)), c.grado) << c.linea;
}

}  // namespace

namespace {

TEST_F(TablasComplejidad, LasMallasSeGraduanPorLaClaseDeLamina) {
    TipoMalla m;
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    Mallas[1] = m;
    NumeroMallas = 1;
    ComplejidadesMallasEstandar.ComplejidadPorOmision = 1;
    ComplejidadesMallasEspeciales.ComplejidadPorOmision = 2;
    ComplejidadesMallasEspeciales.Filas.push_back(LeerFilaComplejidadMallas(QStringLiteral("0 2.2 0 6 2.5")));
    ComplejidadesMallasEspeciales.NumeroFilas = 1;
    ComplejidadesMallasSuperEspeciales.ComplejidadPorOmision = 3;
    const struct {
        bool superEspeciales;  // the edition tells super-special sheets apart
        const char* linea;
        float grado;
    } casos[] = {
        {false, "20 M M188 2.35x6", 1},         // the standard sheet
        {false, "1 M M188 2x5", 2.5f},          // a special sheet within the row's ranges
        {false, "1 M M188 2.3x5", 2},           // wider than the row: the special default
        {false, "5 M M188 2x5 .05 .03", 2.5f},  // overhangs given, but the edition has no super-special sheets
        {true, "5 M M188 2x5 .05 .03", 3},     {true, "1 M M188 2x5", 2.5f},
    };
    for (const auto& c : casos) {
        EdicionActiva.EdicionProtegeSubidas = c.superEspeciales;
        EXPECT_FLOAT_EQ(ComplejidadDeLaBarra(QString::fromUtf8(c.linea)), c.grado) << c.linea;
    }
    Mallas[1] = TipoMalla{};
    NumeroMallas = 0;
}

}  // namespace
