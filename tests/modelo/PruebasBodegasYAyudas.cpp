// Warehouse of lines and schedules, catalogue use checks and the small schedule helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EntornoModelo.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Grupos.h"
#include "cartilla/UsoCatalogos.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "comun/LecturaCortada.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/TextoVB.h"

namespace {

// Gives bar 1 three standard lengths (6, 9 and 12 m) and mesh 1 its kinds, spread over warehouses
// 0 and 1, so each line kind in the tests lands in a known warehouse.
class BodegasYAyudas : public PruebaModelo {
protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        DefinirBarra38(1);
        Barras[1].NumeroLongitudes = 3;
        Barras[1].LongitudEstandar = {0, 6, 9, 12};
        // Indexed like LongitudEstandar, so only the 12 m length (entry 3) belongs to warehouse 1.
        Barras[1].BodegaLongitud = {0, 0, 0, 1};
        Barras[1].BodegaFigurada = 0;
        Barras[1].BodegaChipa = QStringLiteral("1");
        DefinirMalla188();
        // Standard and super-special sheets go to warehouse 1, special sheets to warehouse 0.
        Mallas[1].BodegaEstandar = 1;
        Mallas[1].BodegaEspecial = 0;
        Mallas[1].BodegaSuperespecial = 1;
        BodegaActual = 0;
        NumeroCentros = 0;
    }
    // Puts back every global the tests change (warehouses, the chooser callback, centres and
    // header 0) before the base teardown empties the tables.
    void TearDown() override {
        BodegaActual = 0;
        BodegaDelArchivo = 0;
        MostrarSeleccionBodega = nullptr;
        CentrosOperacion.fill(CentroOperacion{});
        NumeroCentros = 0;
        Cabeceras[0] = DatosGenerales{};
        PruebaModelo::TearDown();
    }
};

TEST_F(BodegasYAyudas, BodegaDeCadaLinea) {
    struct Caso {
        const char* linea;
        int16_t bodega;
    } casos[] = {
        {"1 CH 3/8 250", 1},                       // coils take BodegaChipa even when bent bars are made in warehouse 0
        {"1 3/8 12", 1},                           // the third standard length
        {"1 3/8 6", 0},           {"1 3/8 7", 0},  // cut to length: the bent-bar warehouse
        {"2 E 3/8 .2X.3 G.1", 0}, {"20 M M188 2.35X6", 1},  // a standard sheet
        {"2 M M188 2X6", 0},                                // a special sheet
    };
    // Only lines that match a standard length exactly take BodegaLongitud: 7 m is not a standard
    // length and falls to the bent-bar warehouse, like 6 m, whose entry is 0.
    for (const Caso& c : casos) EXPECT_EQ(BodegaDeLinea(QString::fromLatin1(c.linea)), c.bodega) << c.linea;
    // A standard sheet of a type made to order is not standard.
    Mallas[1].FabricacionEspecial = -1;
    // The same 2.35 x 6 sheet leaves warehouse 1 once mesh 1 is marked FabricacionEspecial.
    EXPECT_NE(BodegaDeLinea(QStringLiteral("20 M M188 2.35X6")), 1);
    // IndiceBodega gives 1 while BodegaActual is 0 and 0 while it is 1.
    EXPECT_EQ(IndiceBodega(), 1);
    BodegaActual = 1;
    EXPECT_EQ(IndiceBodega(), 0);
}

TEST_F(BodegasYAyudas, PrimeraLineaDeOtraBodegaYBodegaDeLaCartilla) {
    QString texto = QStringLiteral("x");
    // On an empty schedule the call returns false and clears the text it was given.
    EXPECT_FALSE(PrimeraLineaDeOtraBodega(texto));
    EXPECT_TRUE(texto.isEmpty());
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("1 3/8 6"), QStringLiteral("1 3/8 7")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 1, {QStringLiteral("1 3/8 6"), QStringLiteral("1 CH 3/8 250")});
    // The coil line is the only line outside warehouse 0 (BodegaActual): BodegaChipa puts it in
    // warehouse 1, and the text comes back holding it.
    EXPECT_TRUE(PrimeraLineaDeOtraBodega(texto));
    EXPECT_EQ(texto, QStringLiteral("1 CH 3/8 250"));

    // Without the two-warehouse flags the file's warehouse answers, without looking at the lines.
    EdicionActiva.EdicionDosBodegasA = false;
    EdicionActiva.EdicionDosBodegasB = false;
    BodegaDelArchivo = 1;
    EXPECT_EQ(DeterminarBodegaCartilla(), 1);
    // Mixed lines: the chooser decides.
    EdicionActiva.EdicionDosBodegasA = true;
    bool ofrecioAmbas = false;
    // The chooser is told whether both warehouses may be offered; setting BodegaActual is how it
    // answers, and DeterminarBodegaCartilla returns that choice.
    MostrarSeleccionBodega = [&](bool ambas) {
        ofrecioAmbas = ambas;
        BodegaActual = 1;
    };
    EXPECT_EQ(DeterminarBodegaCartilla(), 1);
    // A schedule read with lines of both warehouses may keep both.
    EXPECT_TRUE(ofrecioAmbas);
    MostrarSeleccionBodega = nullptr;
    // With mixed lines and no chooser, the result is -1.
    EXPECT_EQ(DeterminarBodegaCartilla(), -1);
    // Cutting V-2 to its first line drops the coil line, so every line is in warehouse 0 and the
    // answer comes without asking.
    Elementos(0, 2).NumeroLineas = 1;
    EXPECT_EQ(DeterminarBodegaCartilla(), 0);
}

TEST_F(BodegasYAyudas, CentrosYTiemposDeEntrega) {
    NumeroCentros = 2;
    CentrosOperacion[1].Codigo = QStringLiteral("1");
    CentrosOperacion[2].Codigo = QStringLiteral(" 01");
    // Codes are compared as written: "01" matches neither "1" nor " 01" and gives 0, while " 01"
    // finds centre 2.
    EXPECT_EQ(IndiceCentroProduccion(QStringLiteral("01")), 0);
    EXPECT_EQ(IndiceCentroProduccion(QStringLiteral(" 01")), 2);
    CentrosOperacion[1].Valores = {0, 3, 5, 0, 0, 10, 12, 15};
    Barras[1].RefFigurada[0] = QStringLiteral("FIG38");
    Barras[1].RefLongitud[1][2] = QStringLiteral("R9M");
    // FIG38 is also mesh 1's standard reference, yet the case below expects 5, the bent-bar entry,
    // and not the standard-sheet 10.
    Mallas[1].ReferenciaEstandar = QStringLiteral("FIG38");
    Mallas[1].ReferenciaSuperEspecial = QStringLiteral("MSE");
    // Special sheets take value 6 and standard sheets value 5. A reference that is one type's
    // special sheet and another's super-special sheet is super-special: every type is searched for
    // that kind first.
    Mallas[1].ReferenciaEspecial = QStringLiteral("MAMBAS");
    NumeroMallas = 2;
    Mallas[2].ReferenciaSuperEspecial = QStringLiteral("MAMBAS");
    Mallas[2].ReferenciaEspecial = QStringLiteral("MESP");
    Mallas[2].ReferenciaEstandar = QStringLiteral("MEST");
    struct Caso {
        const char* referencia;
        int16_t dias;
    } casos[] = {{"FIG38", 5}, {"R9M", 3}, {"MSE", 15}, {"MESP", 12}, {"MEST", 10}, {"MAMBAS", 15}, {"NADA", 8}};
    // The expected days are entries of CentrosOperacion[1].Valores: R9M 3 (entry 1), FIG38 5
    // (entry 2), MEST 10 (entry 5), MESP 12 (entry 6), MSE 15 (entry 7).
    for (const Caso& c : casos)
        EXPECT_EQ(BuscarBarraPorReferencia(1, QString::fromLatin1(c.referencia)), c.dias) << c.referencia;
}

// NomenclaturaEnUso returns the name of the element that uses the name. Stirrup V-1 counts for
// 3/8. The second nomenclature, #3, finds V-2. The dimension field .2x.3 finds nothing. The
// lower-case q188 still counts mesh 1 as used in V-2.
TEST_F(BodegasYAyudas, NombresEnUso) {
    Barras[1].Nomenclatura[2] = QStringLiteral("#3");
    Mallas[1].Nomenclatura[2] = QStringLiteral("Q188");
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("1 E 3/8 .2X.3 G.1")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 1, {QStringLiteral("1 #3 6"), QStringLiteral("2 M q188 2x6")});
    PonerElemento(1, 1, QStringLiteral("Otra"), 1, {QStringLiteral("1 5/8 6")});
    DefinirBarra(2, QStringLiteral("5/8"), 15.875f, 1.552f);
    EXPECT_EQ(NomenclaturaEnUso(QStringLiteral("3/8")), QStringLiteral("V-1"));
    EXPECT_EQ(NomenclaturaEnUso(QStringLiteral("#3")), QStringLiteral("V-2"));  // field 2 counts
    EXPECT_EQ(NomenclaturaEnUso(QStringLiteral(".2x.3")), QString());           // field 4 does not
    EXPECT_EQ(BarraEnUso(1), QStringLiteral("V-1"));
    EXPECT_EQ(BarraEnUso(2), QString());  // used only in a schedule read for import
    EXPECT_EQ(MallaEnUso(1), QStringLiteral("V-2"));
}

TEST_F(BodegasYAyudas, VerificarCarpetaNoTocaArchivosDelUsuario) {
    const QString carpeta = CarpetaTemporal();
    QFile propio(carpeta + QStringLiteral("/prueba.txt"));
    ASSERT_TRUE(propio.open(QIODevice::WriteOnly));
    propio.write("mis datos");
    propio.close();
    // A writable folder passes, and afterwards it holds exactly the user's file, under the same
    // name.
    EXPECT_TRUE(VerificarCarpeta(carpeta, true, false));
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/prueba.txt")));
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("prueba.txt")});

    // One answer for each of the two messages the failing calls below raise.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(VerificarCarpeta(QString(), true, false));
    EXPECT_FALSE(VerificarCarpeta(carpeta + QStringLiteral("/no"), true, true));
    EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{QStringLiteral("El nombre de la carpeta es nulo"),
                                                       QStringLiteral("La carpeta ") + carpeta +
                                                           QStringLiteral("/no  no existe o no es accesible")}));
}

// A folder the system could not look at is told with the reason, and nothing is written in it.
TEST_F(BodegasYAyudas, VerificarCarpetaQueNoSePudoVerDiceElMotivo) {
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/compartida");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Each failure with a look code is made to hit lookups of the folder. The MiradaQueFalla
    // object lasts only for the inner block, so the checks after it see the real file system.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        bool verificada = true;
        {
            const MiradaQueFalla mirada(QStringLiteral("/compartida"), falla.mirada);
            verificada = VerificarCarpeta(carpeta, true, false);
        }
        EXPECT_FALSE(verificada);
        // The message is the usual missing-folder text, followed after a carriage return by the
        // failure's own reason.
        EXPECT_EQ(dialogos.TextosMostrados(),
                  QStringList{QStringLiteral("La carpeta ") + carpeta +
                              QStringLiteral("  no existe o no es accesible\r") + falla.motivo});
        // The failed check leaves the folder empty.
        EXPECT_TRUE(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(BodegasYAyudas, VerificarCarpetaDondeNoSePuedeEscribir) {
    // The process file system exists for everyone and accepts no new file, whatever the user.
    EXPECT_TRUE(VerificarCarpeta(QStringLiteral("/proc"), true, true));
    EXPECT_FALSE(VerificarCarpeta(QStringLiteral("/proc"), false, false));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(VerificarCarpeta(QStringLiteral("/proc"), true, false));
    EXPECT_EQ(
        dialogos.TextosMostrados(),
        QStringList{QStringLiteral("En la carpeta   /proc  no es posible crear o eliminar archivos, o la carpeta no "
                                   "es accesible")});
}

TEST_F(BodegasYAyudas, VerificarCarpetaDeSoloLectura) {
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/solo");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Takes away the owner's write right. The probe below then tells whether the rights are
    // enforced for the user running the test.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile prueba(carpeta + QStringLiteral("/x"));
    if (prueba.open(QIODevice::WriteOnly)) {  // running with rights that ignore permissions
        prueba.remove();
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    // The third argument of true only needs the folder to exist, so the read-only folder passes.
    // Checking it for writing fails and shows one message.
    EXPECT_TRUE(VerificarCarpeta(carpeta, true, true));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(VerificarCarpeta(carpeta, true, false));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
    // Gives back the write right removed at the top of the test.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(BodegasYAyudas, AyudasDeLinea) {
    PonerElemento(0, 1, QStringLiteral("V-1"), 1, {QStringLiteral("2 3/8 6"), QStringLiteral("1 E 3/8 .2X.3 G.1")});
    PonerElemento(0, 2, QStringLiteral("V-2"), 1, {});
    // 2 x 6 m and one stirrup, each at 0.56 kg/m.
    QString salida;
    int16_t columna = -1;
    // The stirrup's weight and length are taken from the analyser's own result instead of being
    // worked out by hand.
    ASSERT_EQ(AnalizarLinea(QStringLiteral("1 E 3/8 .2X.3 G.1"), 0, 0, salida, columna, 0), QStringLiteral("BIEN"));
    const double estribo = LineasAnalizadas[0].Peso;
    const float longitudEstribo = LineasAnalizadas[0].Longitud;
    // Element 1 gives 2 x 6 m x 0.56 = 6.72 kg plus the stirrup. An element with no lines sums to
    // 0.
    EXPECT_NEAR(SumarLineasElemento(0, 1), 0.56 * 12 + estribo, 1e-4);
    EXPECT_EQ(SumarLineasElemento(0, 2), 0.0f);
    // A straight bar line yields an empty text, even at 13 m.
    EXPECT_EQ(RevisarLinea(QStringLiteral("1 3/8 13")), QString());
    // The straight bar of the figure's total length, followed by its fields from the fifth on.
    EXPECT_EQ(RevisarLinea(QStringLiteral("1 E 3/8 .2X.3 G.1")),
              QStringLiteral("1 3/8 ") + Str(longitudEstribo) + QStringLiteral(" G.1"));

    QString texto = QStringLiteral("  [{lb}] precios ");
    int16_t unidad = 9;
    // Surrounding spaces are trimmed, and a leading [{lb}] tag gives unit 1. A text without a tag
    // gets unit 0 and the [{kg}] prefix.
    MarcarUnidadPrecios(texto, unidad);
    EXPECT_EQ(unidad, 1);
    EXPECT_EQ(texto, QStringLiteral("[{lb}] precios"));
    texto = QStringLiteral("precios");
    MarcarUnidadPrecios(texto, unidad);
    EXPECT_EQ(unidad, 0);
    EXPECT_EQ(texto, QStringLiteral("[{kg}]   precios"));
}

TEST_F(BodegasYAyudas, CabeceraCompletaYBorrada) {
    DatosGenerales& c = Cabeceras[0];
    for (QString* t : {&c.Cabecera1, &c.Cabecera2, &c.DigitadoPor, &c.DireccionObra, &c.PedidoPor, &c.Nit,
                       &c.NombreCliente, &c.NombreObra, &c.TelefonoObra}) {
        *t = QStringLiteral("x");
    }
    c.NumeroObra = QStringLiteral("   ");
    // A number made only of spaces counts as missing, so the header is incomplete.
    EXPECT_FALSE(CabeceraCompleta(0));
    c.NumeroObra = QStringLiteral("7");
    EXPECT_TRUE(CabeceraCompleta(0));
    c.Email = QStringLiteral("a@b");
    c.Aprobada = -1;
    // Texts are cleared, NumeroDDP and Numero1 become -1 and Aprobada 0, but Email keeps its
    // value.
    BorrarCabecera(0);
    EXPECT_TRUE(c.Nit.isEmpty());
    EXPECT_TRUE(c.Cabecera1.isEmpty());
    EXPECT_EQ(c.NumeroDDP, -1);
    EXPECT_EQ(c.Numero1, -1);
    EXPECT_EQ(c.Aprobada, 0);
    EXPECT_EQ(c.Email, QStringLiteral("a@b"));
    EXPECT_FALSE(CabeceraCompleta(0));
}

}  // namespace
