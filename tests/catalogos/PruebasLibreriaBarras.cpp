// Bar library files: the type line written and read back, the older short layouts, the title line
// with its unit codes, the shared catalogue and the weights basis.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "comun/Entorno.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/SepareCampos.h"

namespace {

// Tests for reading and writing bar library files and the shared bar catalogue. The fixture
// empties the three bar tables, their counts, the unit flags and the titles before each test, and
// clears file and folder paths afterwards so later tests do not reach this test's temporary files.
// TipoCompleto builds a record with every field set and EsperarIguales compares two records field
// by field. A record goes through LineaTipoBarra, is counted with SepareCampos and is read back
// with LeerRenglonBarra, while whole files written by Escribir are loaded with LeerLibreriaBarras.
// The last tests cover NombreArchivoBaseDeDatosBarras, which picks the file and the weights basis,
// and GuardarBaseDeDatosBarrasEdicion, which saves the shared catalogue.
class LibreriaBarrasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // Each slot of Barras, BarrasCopia and BarrasBase is reset, not just the counted ones, so
        // records left by an earlier test cannot pass as read.
        for (TablaBarras* t : {&Barras, &BarrasCopia, &BarrasBase})
            for (TipoBarra& b : *t) b = TipoBarra();
        NumeroBarras = NumeroBarrasCopia = NumeroBarrasBase = 0;
        PesoEnLibras = false;
        LongitudEnPies = false;
        RevisarGanchosMinimos = 0;
        TituloBarras1 = TituloBarras2 = QString();
    }
    void TearDown() override {
        ArchivoLibreriaBarras.clear();
        PesoEnLibras = false;
        LongitudEnPies = false;
        CarpetaLibrerias.clear();
        CarpetaLibreriasRed[0].clear();
        CarpetasBodega[0][0].clear();
        PruebaKestra::TearDown();
    }
    // Joins the lines with CRLF and adds a final CRLF, encodes the text as Windows-1252 and
    // returns the full path. EXPECT rather than ASSERT is used so the helper can return a value; a
    // failed open still fails the test.
    QString Escribir(const QString& nombre, const QStringList& lineas) {
        const QString ruta = CarpetaTemporal() + "/" + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(HaciaWindows1252(lineas.join("\r\n") + "\r\n"));
        return ruta;
    }
};

// A type with every field of the line set to its own value.
TipoBarra TipoCompleto(int longitudes) {
    // Every field gets a distinct value so a field read into the wrong slot shows. The count sets
    // how many standard lengths are filled: with 3, the lengths are 6, 7 and 8, the references are
    // R0-1 to R0-3 and R1-1 to R1-3, and the warehouses are 1, 0, 1.
    TipoBarra b;
    // Name 4 is left empty to check that an empty quoted name keeps its place on the line. Name 1
    // is then overwritten with a real bar size.
    for (int k = 1; k <= 10; ++k) b.Nomenclatura[k] = k == 4 ? QString() : QString("N%1").arg(k);
    b.Nomenclatura[1] = "3/8";
    b.W = {0.56f, 0.557f};
    b.L = 0.15f;
    b.U = 0.12f;
    b.G = 0.1f;
    b.Area = 71.4f;
    b.Diametro = 9.53f;
    b.Fy = 420;
    b.Precio = 1234.5f;
    b.Gananciadoblez = 0.005f;
    b.Chatarra = 20;
    b.NumeroLongitudes = static_cast<int16_t>(longitudes);
    for (int k = 1; k <= longitudes; ++k) {
        b.LongitudEstandar[k] = 5.0f + k;
        b.RefLongitud[0][k] = QString("R0-%1").arg(k);
        b.RefLongitud[1][k] = QString("R1-%1").arg(k);
        b.BodegaLongitud[k] = static_cast<int16_t>(k % 2);
    }
    // Bending lengths 0.5, 1.0, 1.5 and 2.0.
    for (int k = 1; k <= 4; ++k) b.LongitudFiguracion[k] = 0.5f * k;
    b.Gmin180 = {0.11f, 0.12f};
    b.Gmin90 = {0.13f, 0.14f};
    b.GminFleje = {0.06f, 0.07f};
    b.RefFigurada = {"FIG0", "FIG1"};
    b.Reutilizable = 25;
    b.LongitudMaximaFabricacion = 12;
    b.Estribadora = -1;
    b.SoloEstandar = 0;
    b.SoloPeso = -1;
    b.Norma = "NTC 2289";
    b.PesoPaquete = 2000;
    b.UnidadEstandar = "UND";
    b.UnidadEstandarAlterna = "ROL";
    b.UnidadFigurado = "KG";
    b.BodegaFigurada = 1;
    b.BodegaChipa = "1";
    b.ReferenciaChipa = "CHIPA38";
    b.UnidadChipa = "KGS";
    b.LongitudMaximaComercial = 9;
    b.FabricacionEspecial = -1;
    b.Cuerpominimo = 0.08f;
    b.RefPosformados = "POS";
    return b;
}

// Norma, PesoPaquete and the three unit fields are left out because they come back padded or
// truncated, and the tests check them on their own. Length slots are compared up to
// MaxLongitudesBarra, so unused slots must also match.
void EsperarIguales(const TipoBarra& a, const TipoBarra& b) {
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(a.Nomenclatura[k], b.Nomenclatura[k]) << k;
    EXPECT_FLOAT_EQ(a.W[0], b.W[0]);
    EXPECT_FLOAT_EQ(a.W[1], b.W[1]);
    EXPECT_FLOAT_EQ(a.L, b.L);
    EXPECT_FLOAT_EQ(a.U, b.U);
    EXPECT_FLOAT_EQ(a.G, b.G);
    EXPECT_FLOAT_EQ(a.Area, b.Area);
    EXPECT_FLOAT_EQ(a.Diametro, b.Diametro);
    EXPECT_FLOAT_EQ(a.Fy, b.Fy);
    EXPECT_FLOAT_EQ(a.Precio, b.Precio);
    EXPECT_FLOAT_EQ(a.Gananciadoblez, b.Gananciadoblez);
    EXPECT_FLOAT_EQ(a.Chatarra, b.Chatarra);
    EXPECT_EQ(a.NumeroLongitudes, b.NumeroLongitudes);
    for (int k = 1; k <= MaxLongitudesBarra; ++k) {
        EXPECT_FLOAT_EQ(a.LongitudEstandar[k], b.LongitudEstandar[k]) << k;
        EXPECT_EQ(a.RefLongitud[0][k], b.RefLongitud[0][k]) << k;
        EXPECT_EQ(a.RefLongitud[1][k], b.RefLongitud[1][k]) << k;
        EXPECT_EQ(a.BodegaLongitud[k], b.BodegaLongitud[k]) << k;
    }
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(a.LongitudFiguracion[k], b.LongitudFiguracion[k]);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_FLOAT_EQ(a.Gmin180[i], b.Gmin180[i]);
        EXPECT_FLOAT_EQ(a.Gmin90[i], b.Gmin90[i]);
        EXPECT_FLOAT_EQ(a.GminFleje[i], b.GminFleje[i]);
        EXPECT_EQ(a.RefFigurada[i], b.RefFigurada[i]);
    }
    EXPECT_FLOAT_EQ(a.Reutilizable, b.Reutilizable);
    EXPECT_FLOAT_EQ(a.LongitudMaximaFabricacion, b.LongitudMaximaFabricacion);
    EXPECT_EQ(a.Estribadora, b.Estribadora);
    EXPECT_EQ(a.SoloEstandar, b.SoloEstandar);
    EXPECT_EQ(a.SoloPeso, b.SoloPeso);
    EXPECT_EQ(a.BodegaFigurada, b.BodegaFigurada);
    EXPECT_EQ(a.BodegaChipa, b.BodegaChipa);
    EXPECT_EQ(a.ReferenciaChipa, b.ReferenciaChipa);
    EXPECT_EQ(a.UnidadChipa, b.UnidadChipa);
    EXPECT_FLOAT_EQ(a.LongitudMaximaComercial, b.LongitudMaximaComercial);
    EXPECT_EQ(a.FabricacionEspecial, b.FabricacionEspecial);
    EXPECT_FLOAT_EQ(a.Cuerpominimo, b.Cuerpominimo);
    EXPECT_EQ(a.RefPosformados, b.RefPosformados);
}

// With fewer than 5 lengths the line keeps 4 length slots, and each extra length adds 4 fields. So
// 2 or 4 lengths give 68 fields, 6 give 76 and 13 give 68 + 4 × 9 = 104.
TEST_F(LibreriaBarrasPrueba, LineaCompletaIdaYVuelta) {
    for (int longitudes : {2, 4, 6, 13}) {
        SCOPED_TRACE(longitudes);
        const TipoBarra escrito = TipoCompleto(longitudes);
        const QString linea = LineaTipoBarra(escrito);
        int16_t n = 0;
        SepareCampos(linea, n, 0);
        EXPECT_EQ(n, 68 + 4 * std::max(0, longitudes - 4));
        TipoBarra leido;
        LeerRenglonBarra(leido, linea);
        EsperarIguales(leido, escrito);
        // Fixed texts come back at their length; the bundle weight as its whole part.
        EXPECT_EQ(leido.Norma, "NTC 2289            ");
        EXPECT_EQ(leido.UnidadEstandar, "UND ");
        EXPECT_EQ(leido.UnidadFigurado, "KG  ");
        EXPECT_FLOAT_EQ(leido.PesoPaquete, 2000);
    }
    // The bundle weight is truncated, not rounded: 1999.8 is read as 1999.
    TipoBarra conDecimales = TipoCompleto(4);
    conDecimales.PesoPaquete = 1999.8f;
    TipoBarra leido;
    LeerRenglonBarra(leido, LineaTipoBarra(conDecimales));
    EXPECT_FLOAT_EQ(leido.PesoPaquete, 1999);
}

// Values written out of range or empty are replaced on reading: Fy 0 becomes 420, scrap 3 becomes
// 20, reusable 2 becomes 20.01, maximum lengths 0 become 14, and blank units become "KGS ". A
// negative warehouse becomes 0, a zero second weight takes the first, and empty second references
// take the first ones. The alternate unit "ROL " is kept as written.
TEST_F(LibreriaBarrasPrueba, CorreccionesAlLeer) {
    TipoBarra b = TipoCompleto(4);
    b.Fy = 0;
    b.Chatarra = 3;
    b.Reutilizable = 2;
    b.LongitudMaximaFabricacion = 0;
    b.LongitudMaximaComercial = 0;
    b.UnidadEstandar = "    ";
    b.UnidadFigurado = "";
    b.BodegaLongitud[2] = -1;
    b.BodegaFigurada = -2;
    b.W[1] = 0;
    b.RefLongitud[1][3] = "";
    b.RefFigurada[1] = "";
    const QString linea = LineaTipoBarra(b);
    TipoBarra leido;
    LeerRenglonBarra(leido, linea);
    EXPECT_EQ(leido.Fy, 420.0f);
    EXPECT_EQ(leido.Chatarra, 20.0f);  // one warehouse: always 20
    EXPECT_FLOAT_EQ(leido.Reutilizable, 20.01f);
    EXPECT_EQ(leido.LongitudMaximaFabricacion, 14.0f);
    EXPECT_EQ(leido.LongitudMaximaComercial, 14.0f);
    EXPECT_EQ(leido.UnidadEstandar, "KGS ");
    EXPECT_EQ(leido.UnidadFigurado, "KGS ");
    EXPECT_EQ(leido.UnidadEstandarAlterna, "ROL ");
    EXPECT_EQ(leido.BodegaLongitud[2], 0);
    EXPECT_EQ(leido.BodegaFigurada, 0);
    EXPECT_FLOAT_EQ(leido.W[1], 0.56f);
    EXPECT_EQ(leido.RefLongitud[1][3], "R0-3");
    EXPECT_EQ(leido.RefFigurada[1], "FIG0");

    // With this two-warehouse edition, scrap 0 becomes 1, a reusable value of 5 stays, and a
    // missing maximum manufacturing length becomes 12 instead of 14.
    EdicionActiva = Edicion();
    EdicionActiva.Quillon = true;
    EdicionActiva.EdicionDosBodegas = true;
    b.Chatarra = 0;
    b.Reutilizable = 5;
    LeerRenglonBarra(leido, LineaTipoBarra(b));
    EXPECT_EQ(leido.Chatarra, 1.0f);
    EXPECT_EQ(leido.Reutilizable, 5.0f);
    EXPECT_EQ(leido.LongitudMaximaFabricacion, 12.0f);
}

// A double quote inside a text field is written as two single quotes. The field count stays 68 and
// the last field, RefPosformados, still reads "POS", so no field after the quote shifts.
TEST_F(LibreriaBarrasPrueba, UnaComillaEscritaNoCorreLosCampos) {
    TipoBarra b = TipoCompleto(4);
    b.Nomenclatura[2] = "1\"";
    b.Norma = "ASTM \"A706\"";
    const QString linea = LineaTipoBarra(b);
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    EXPECT_EQ(n, 68);
    EXPECT_EQ(CamposTexto[2], "1''");
    TipoBarra leido;
    LeerRenglonBarra(leido, linea);
    EXPECT_EQ(leido.Norma.trimmed(), "ASTM ''A706''");
    EXPECT_EQ(leido.RefPosformados, "POS");
}

// The first line holds a title, the marker, then three numbers: hooks check, weight in pounds,
// length in feet. Here "-1 1 0" turns pounds on and feet off. A read with -1 loads into Barras,
// the title is trimmed, and the copy buffer is not touched.
TEST_F(LibreriaBarrasPrueba, LeeUnaLibreriaConTitulos) {
    TipoBarra a = TipoCompleto(4);
    TipoBarra b = TipoCompleto(6);
    b.Nomenclatura[1] = "1/2";
    ArchivoLibreriaBarras = Escribir("ultimo.brr", {"CATALOGO    \\|/  -1   1    0", "Segunda linea",
                                                    LineaTipoBarra(a), LineaTipoBarra(b)});
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(TituloBarras1, "CATALOGO");
    EXPECT_EQ(TituloBarras2, "Segunda linea");
    EXPECT_TRUE(PesoEnLibras);
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_NE(RevisarGanchosMinimos, 0);
    ASSERT_EQ(NumeroBarras, 2);
    EsperarIguales(Barras[1], a);
    EsperarIguales(Barras[2], b);
    EXPECT_EQ(NumeroBarrasCopia, 0);
}

// A first line without the marker is taken whole as the title, and the hooks check is still turned
// on.
TEST_F(LibreriaBarrasPrueba, TituloSinMarcaYLibreriaSinTitulos) {
    ArchivoLibreriaBarras = Escribir("otra.brr", {"Viejo catalogo", "x", "\"3/8\"  0.56  0.15  0.12  0.1"});
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(TituloBarras1, "Viejo catalogo");
    EXPECT_NE(RevisarGanchosMinimos, 0);

    // A read with 0 loads into the copy buffer. It leaves the titles, both unit flags, the hooks
    // check and the main table as they were, even though this header carries the marker and "-1 -1
    // -1".
    RevisarGanchosMinimos = 0;
    ArchivoLibreriaBarras = Escribir("importar.brr", {"OTRO    \\|/  -1   -1    -1", "y",
                                                      LineaTipoBarra(TipoCompleto(4)), "\"#4\"  0.994  0.2  0.15  0.12"});
    ASSERT_TRUE(LeerLibreriaBarras(0));
    EXPECT_EQ(TituloBarras1, "Viejo catalogo");  // titles and units untouched
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_EQ(RevisarGanchosMinimos, 0);
    EXPECT_EQ(NumeroBarras, 1);
    ASSERT_EQ(NumeroBarrasCopia, 2);
    // The import buffer takes only the first 18 fields of a full line.
    const TipoBarra& c = BarrasCopia[1];
    EXPECT_EQ(c.Nomenclatura[1], "3/8");
    EXPECT_EQ(c.Nomenclatura[10], "N10");
    EXPECT_FLOAT_EQ(c.W[0], 0.56f);
    EXPECT_FLOAT_EQ(c.W[1], 0.56f);
    EXPECT_FLOAT_EQ(c.Precio, 1234.5f);
    // Fields after the 18th, such as the lengths, the bending references and the scrap, stay at
    // their defaults in the copy.
    EXPECT_EQ(c.NumeroLongitudes, 0);
    EXPECT_TRUE(c.RefFigurada[0].isEmpty());
    EXPECT_EQ(c.Chatarra, 0.0f);
    EXPECT_EQ(BarrasCopia[2].Nomenclatura[1], "#4");
}

// Short layouts are told apart by their field count. Five fields are name, weight, L, U and G;
// area, diameter, Fy and the second weight are filled in. Eight fields start with diameter and
// area. A six-field line is counted but left empty, and a 21-field line still gives its name.
TEST_F(LibreriaBarrasPrueba, DisposicionesCortas) {
    ArchivoLibreriaBarras = Escribir("corta.brr", {
        "T", "T2",
        "\"3/8\"  0.56  0.15  0.12  0.1",
        "\"1/2\"  12.7  126.7  0  0.994  0.2  0.15  0.12",
        "A B C D E F",
        "\"5/8\"  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  20",
    });
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    ASSERT_EQ(NumeroBarras, 4);
    const TipoBarra& a = Barras[1];
    EXPECT_NEAR(a.Area, 71.4f, 1e-4);
    EXPECT_NEAR(a.Diametro, 9.535f, 0.001);
    EXPECT_EQ(a.Fy, 420.0f);
    EXPECT_FLOAT_EQ(a.W[0], 0.56f);
    EXPECT_FLOAT_EQ(a.W[1], 0.56f);
    EXPECT_FLOAT_EQ(a.G, 0.1f);
    const TipoBarra& b = Barras[2];
    EXPECT_EQ(b.Nomenclatura[1], "1/2");
    EXPECT_FLOAT_EQ(b.Diametro, 12.7f);
    EXPECT_FLOAT_EQ(b.Area, 126.7f);
    EXPECT_FLOAT_EQ(b.W[1], 0.994f);
    EXPECT_FLOAT_EQ(b.L, 0.2f);
    EXPECT_FLOAT_EQ(b.G, 0.12f);
    EXPECT_EQ(b.Fy, 420.0f);
    EXPECT_TRUE(Barras[3].Nomenclatura[1].isEmpty());  // 6 fields: counted, left empty
    EXPECT_EQ(Barras[3].Diametro, 0.0f);
    EXPECT_EQ(Barras[4].Nomenclatura[1], "5/8");
}

// Reading stops at a line "libre" and at a type with an empty name, and neither is counted. A file
// with 75 types stops at 70, so B70 is the last one loaded.
TEST_F(LibreriaBarrasPrueba, ParaEnLibreOEnCampoVacioYEnSetenta) {
    ArchivoLibreriaBarras = Escribir("libre.brr", {"T", "T2", "\"A\" 1 0 0 0", "libre", "\"B\" 1 0 0 0"});
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(NumeroBarras, 1);
    ArchivoLibreriaBarras = Escribir("vacio.brr", {"T", "T2", "\"\" 1 0 0 0", "\"B\" 1 0 0 0"});
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(NumeroBarras, 0);
    QStringList muchas{"T", "T2"};
    for (int i = 1; i <= 75; ++i) muchas << QString("\"B%1\" 1 0 0 0").arg(i);
    ArchivoLibreriaBarras = Escribir("muchas.brr", muchas);
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(NumeroBarras, 70);
    EXPECT_EQ(Barras[70].Nomenclatura[1], "B70");
}

// The queued OK answers the "not found" message. The read returns false and leaves the existing
// table as it was.
TEST_F(LibreriaBarrasPrueba, ArchivoQueFaltaDejaLaTabla) {
    NumeroBarras = 1;
    Barras[1].Nomenclatura[1] = "3/8";
    ArchivoLibreriaBarras = CarpetaTemporal() + "/no_existe.brr";
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(LeerLibreriaBarras(-1));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"No se encontró el archivo " + ArchivoLibreriaBarras});
    EXPECT_EQ(NumeroBarras, 1);
    EXPECT_EQ(Barras[1].Nomenclatura[1], "3/8");
}

// Without NLIB.TXT in the program folder, the question flag and the weights basis are both set to
// 0. With NLIB.TXT holding "1", the basis becomes 1 even though the flag is now 0 and no question
// is asked.
TEST_F(LibreriaBarrasPrueba, BaseDePesosDeNlib) {
    const QString programa = UsarCarpetaProgramaTemporal();
    QFile::remove(programa + "/NLIB.TXT");
    int16_t preguntar = -1;
    BaseDePesos = 1;
    EXPECT_EQ(NombreArchivoBaseDeDatosBarras(preguntar), "\\torv.BRR2");
    EXPECT_EQ(preguntar, 0);
    EXPECT_EQ(BaseDePesos, 0);
    QFile f(programa + "/NLIB.TXT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\r\n");
    f.close();
    EXPECT_EQ(NombreArchivoBaseDeDatosBarras(preguntar), "\\torv.BRR2");
    EXPECT_EQ(BaseDePesos, 1);
}

// In this edition the answer is clamped: 7 gives 1, while -3 and an empty answer give 0. The
// question's text is also used as its title.
TEST_F(LibreriaBarrasPrueba, BaseDePesosPreguntada) {
    EdicionActiva = Edicion();
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 3;
    const QString pregunta = "Libreria de barras a utilizar 0=Pesos Comerciales  1=Pesos de Norma";
    struct Caso {
        QString respuesta;
        int16_t base;
    } casos[] = {{"7", 1}, {"-3", 0}, {"", 0}, {"1", 1}};
    for (const Caso& c : casos) {
        dialogos.ResponderEntrada(c.respuesta);
        int16_t preguntar = -1;
        BaseDePesos = 5;
        EXPECT_EQ(NombreArchivoBaseDeDatosBarras(preguntar), "\\RYW.BRR2");
        EXPECT_EQ(BaseDePesos, c.base) << c.respuesta.toStdString();
        ASSERT_FALSE(dialogos.Mostrados().isEmpty());
        EXPECT_EQ(dialogos.Mostrados().last().texto, pregunta);
        EXPECT_EQ(dialogos.Mostrados().last().titulo, pregunta);
    }
    // A zero flag skips the question. With sub-code 206 the file name changes and no question is
    // asked even with the flag at -1, so the dialog count stays at the 4 answers above.
    int16_t noPreguntar = 0;
    EXPECT_EQ(NombreArchivoBaseDeDatosBarras(noPreguntar), "\\RYW.BRR2");
    EdicionActiva.SubCodigo = 206;
    int16_t preguntar = -1;
    EXPECT_EQ(NombreArchivoBaseDeDatosBarras(preguntar), "\\RYWVimbre.BRR2");
    EXPECT_EQ(dialogos.Mostrados().size(), 4);  // asked once per answer above, never again

    // The default edition gets an empty file name and keeps the basis as it was.
    EdicionActiva = Edicion();
    BaseDePesos = 1;
    EXPECT_EQ(NombreArchivoBaseDeDatosBarras(preguntar), "");
    EXPECT_EQ(BaseDePesos, 1);
}

// Saving writes to the network folder of centre 0 and leaves the installation's own folder empty.
// The file holds the header, the second title and one line per type. The header writes the flags
// in the same order the reader expects, -1 for true and 0 for false, and lines end in CRLF.
TEST_F(LibreriaBarrasPrueba, GuardaElCatalogoCompartidoYLoLeeIgual) {
    UsarCarpetaProgramaTemporal();
    // The centre's libraries folder, which every installation copies; this installation's own copy
    // is elsewhere and is not written.
    const QString librerias = CarpetaTemporal() + "/Librerias";
    QDir().mkpath(librerias);
    CarpetaLibreriasRed[0] = librerias;
    const QString propia = CarpetaTemporal() + "/Propia";
    QDir().mkpath(propia);
    CarpetaLibrerias = propia;
    CentroActual = 0;
    BodegaActual = 0;
    TituloBarras1 = "CATALOGO TORVALLE";
    TituloBarras2 = "segunda";
    RevisarGanchosMinimos = -1;
    PesoEnLibras = false;
    LongitudEnPies = true;
    NumeroBarrasBase = 2;
    BarrasBase[1] = TipoCompleto(4);
    BarrasBase[2] = TipoCompleto(7);
    BarrasBase[2].Nomenclatura[1] = "1/2";
    ASSERT_TRUE(GuardarBaseDeDatosBarrasEdicion());
    EXPECT_TRUE(QDir(propia).isEmpty());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(librerias + "/torv.BRR2", lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_EQ(lineas[0], "CATALOGO TORVALLE    \\|/  -1    0   -1");
    EXPECT_EQ(lineas[1], "segunda");
    QFile crudo(librerias + "/torv.BRR2");
    ASSERT_TRUE(crudo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(crudo.readAll().contains("segunda\r\n"));
    crudo.close();

    // LongitudEnPies is turned off before reading so that reading it back as true proves the
    // header flag was read.
    LongitudEnPies = false;
    ArchivoLibreriaBarras = librerias + "/torv.BRR2";
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_TRUE(LongitudEnPies);
    EXPECT_EQ(TituloBarras1, "CATALOGO TORVALLE");
    ASSERT_EQ(NumeroBarras, 2);
    EsperarIguales(Barras[1], BarrasBase[1]);
    EsperarIguales(Barras[2], BarrasBase[2]);
}

// The shared catalogue is read back whole too: a type with no name or named "LIBRE" would end the
// reading of a library, so it is left out and the types after it stay. A lock left empty beside it
// is taken over.
TEST_F(LibreriaBarrasPrueba, ElCatalogoCompartidoSeLeeEnteroComoLibreria) {
    UsarCarpetaProgramaTemporal();
    EdicionActiva = EdicionDeLaCompilacion();
    CentroActual = 0;
    BodegaActual = 0;
    CarpetaLibreriasRed[0] = CarpetaTemporal();
    const char* nombres[] = {"#3", "", "#5", "Libre", "#7"};
    for (int i = 1; i <= 5; ++i) {
        BarrasBase[size_t(i)] = TipoCompleto(0);
        BarrasBase[size_t(i)].Nomenclatura[1] = nombres[i - 1];
    }
    NumeroBarrasBase = 5;
    int16_t preguntar = 0;
    // The file name comes from the edition of this build; backslashes become slashes to form a
    // usable path.
    ArchivoLibreriaBarras = CarpetaTemporal() + NombreArchivoBaseDeDatosBarras(preguntar).replace('\\', '/');
    // An empty lock file left by a program killed while saving (half a minute ago) does not stop the save.
    QFile candado(ArchivoLibreriaBarras + ".lock");
    ASSERT_TRUE(candado.open(QIODevice::WriteOnly));
    // The lock file is dated 30 seconds back and left empty, so the save must take it over.
    ASSERT_TRUE(candado.setFileTime(QDateTime::currentDateTime().addSecs(-30), QFileDevice::FileModificationTime));
    candado.close();
    ASSERT_TRUE(GuardarBaseDeDatosBarrasEdicion());
    // The save deletes the lock when it ends.
    EXPECT_FALSE(QFile::exists(ArchivoLibreriaBarras + ".lock"));
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    QStringList leidos;
    for (int i = 1; i <= NumeroBarras; ++i) leidos << Barras[size_t(i)].Nomenclatura[1];
    EXPECT_EQ(leidos, (QStringList{"#3", "#5", "#7"}));
}

// A missing network folder makes the save return false and show the server message, answered by
// the queued OK.
TEST_F(LibreriaBarrasPrueba, FalloAlGuardarElCatalogoCompartidoSeDice) {
    UsarCarpetaProgramaTemporal();
    CarpetaLibreriasRed[0] = CarpetaTemporal() + "/no/existe";
    CentroActual = 0;
    NumeroBarrasBase = 1;
    BarrasBase[1] = TipoCompleto(4);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GuardarBaseDeDatosBarrasEdicion());
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({"No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor"}));
}

// This edition saves its catalogue to warehouse folder [0][0] as MABE.brr2, even with no types.
TEST_F(LibreriaBarrasPrueba, CarpetaDelCatalogoSegunLaEdicion) {
    const QString datos = CarpetaTemporal() + "/Bodega";
    QDir().mkpath(datos);
    CarpetasBodega[0][0] = datos;
    EdicionActiva = Edicion();
    EdicionActiva.Marbeta = true;
    NumeroBarrasBase = 0;
    ASSERT_TRUE(GuardarBaseDeDatosBarrasEdicion());
    EXPECT_TRUE(QFile::exists(datos + "/MABE.brr2"));
}

}  // namespace

namespace {

// Each of these lines has 1200 fields with huge, negative or moderate values. The length count
// read must stay between 0 and MaxLongitudesBarra, and the written line must hold exactly the
// lengths the record keeps.
TEST_F(LibreriaBarrasPrueba, LineasHostilesNoSalenDeLaTabla) {
    const QString numeros[] = {"99999", "-99999", "1E+30", "40"};
    for (const QString& valor : numeros) {
        QStringList campos;
        for (int i = 0; i < 1200; ++i) campos << valor;
        TipoBarra b;
        LeerRenglonBarra(b, campos.join(' '));
        EXPECT_GE(b.NumeroLongitudes, 0) << valor.toStdString();
        EXPECT_LE(b.NumeroLongitudes, MaxLongitudesBarra) << valor.toStdString();
        // The written line then holds at most the lengths the record has.
        int16_t n = 0;
        SepareCampos(LineaTipoBarra(b), n, 0);
        EXPECT_EQ(n, 68 + 4 * std::max(0, b.NumeroLongitudes - 4));
    }
}

}  // namespace
