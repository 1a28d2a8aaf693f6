// The numbered save: the provisional companion file, the numbered-file test, the save into the
// warehouse's schedules folder and the number labels.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "comun/LecturaCortada.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"

namespace {

// Fixture for the numbered save; its helpers build files and the two-warehouse edition.
class PruebasGuardarCartillaNumerada : public PruebaArchivoCartilla {
protected:
    // Every warehouse folder and the open schedule's name are emptied so that the next case starts
    // without them.
    void TearDown() override {
        for (auto& b : CarpetasBodega) b.fill(QString());
        ArchivoCartillaAbierto.clear();
        PruebaArchivoCartilla::TearDown();
    }
    // Creates the parent folders and an empty file; an ASSERT failure inside this void helper ends
    // only the helper, not the case.
    void Tocar(const QString& ruta) {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Starts from the build's edition, then turns off local numbering and turns on two-warehouse
    // mode A.
    static void EdicionDosBodegas() {
        EdicionActiva = EdicionDeLaCompilacion();
        EdicionActiva.EdicionNumeracionLocal = false;
        EdicionActiva.EdicionDosBodegasA = true;
    }
};

}  // namespace

// An empty name, a blank name and a schedule file that does not exist all give no companion; once
// obra.kvz exists its companion is obra.pkvz, and ExisteArchivoProvisional tells whether that file
// is present.
TEST_F(PruebasGuardarCartillaNumerada, ElArchivoProvisionalSeNombraYSeBorra) {
    const QString obra = Ruta(QStringLiteral("obra.kvz"));
    EXPECT_TRUE(NombreArchivoProvisional().isEmpty());
    ArchivoCartilla = QStringLiteral("   ");
    EXPECT_TRUE(NombreArchivoProvisional().isEmpty());
    ArchivoCartilla = obra;
    EXPECT_TRUE(NombreArchivoProvisional().isEmpty());  // the schedule file does not exist
    Tocar(obra);
    EXPECT_EQ(NombreArchivoProvisional(), Ruta(QStringLiteral("obra.pkvz")));
    EXPECT_FALSE(ExisteArchivoProvisional());
    Tocar(Ruta(QStringLiteral("obra.pkvz")));
    EXPECT_TRUE(ExisteArchivoProvisional());

    const QString otra = Ruta(QStringLiteral("abierta.kvz"));
    Tocar(otra);
    Tocar(Ruta(QStringLiteral("abierta.pkvz")));
    // BorrarArchivoProvisional deletes the companion of ArchivoCartilla and that of
    // ArchivoCartillaAbierto alike, keeping the schedule file and leaving ArchivoCartilla
    // unchanged.
    ArchivoCartillaAbierto = otra;
    BorrarArchivoProvisional();
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("obra.pkvz"))));
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("abierta.pkvz"))));
    EXPECT_TRUE(QFile::exists(obra));
    EXPECT_EQ(ArchivoCartilla, obra);
}

// The companion takes the schedule file's place with only its extension replaced: a name without one
// (or with a dot only in a folder's name) gets ".pkvz" added, and deleting the companion never
// deletes another file of the folder above, nor the schedule file itself.
TEST_F(PruebasGuardarCartillaNumerada, ElArchivoProvisionalSoloCambiaLaExtension) {
    struct Caso {
        QString cartilla, provisional;  // relative to the test folder; "" for no companion
    };
    const Caso casos[] = {
        {QStringLiteral("sub/ab"), QStringLiteral("sub/ab.pkvz")},
        {QStringLiteral("v1.2/obra"), QStringLiteral("v1.2/obra.pkvz")},
        {QStringLiteral("obra.KVZ"), QStringLiteral("obra.pkvz")},
        {QStringLiteral("lista.de.obra.kvz"), QStringLiteral("lista.de.obra.pkvz")},
        {QStringLiteral("otra.pkvz"), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cartilla.toStdString());
        // Files that a cut of the last four characters would name.
        const QString vecino = Ruta(caso.cartilla.left(caso.cartilla.size() - 4) + QStringLiteral(".pkvz"));
        Tocar(vecino);
        ArchivoCartilla = Ruta(caso.cartilla);
        Tocar(ArchivoCartilla);
        // A file that already carries the companion extension gets no companion.
        EXPECT_EQ(NombreArchivoProvisional(), caso.provisional.isEmpty() ? QString() : Ruta(caso.provisional));
        if (!caso.provisional.isEmpty()) Tocar(Ruta(caso.provisional));
        BorrarArchivoProvisional();
        EXPECT_TRUE(QFile::exists(ArchivoCartilla));
        if (vecino != ArchivoCartilla && vecino != Ruta(caso.provisional)) {
            EXPECT_TRUE(QFile::exists(vecino));
        }
        if (!caso.provisional.isEmpty()) {
            EXPECT_FALSE(QFile::exists(Ruta(caso.provisional)));
        }
    }
}

// Both conditions are needed: the marker qrtg.tgt must sit in the file's folder, and the number in
// ConsecutivoCartilla[0][0] must match the name. 57 with 57.kvz counts, while 58 does not, and
// neither does 0.
TEST_F(PruebasGuardarCartillaNumerada, ElArchivoEsDelConsecutivoConMarcaYNumero) {
    const QString carpeta = Ruta(QStringLiteral("numeradas"));
    ArchivoCartilla = carpeta + QStringLiteral("/57.kvz");
    ConsecutivoCartilla[0][0] = 57;
    EXPECT_FALSE(ArchivoEsDelConsecutivo());  // no marker
    Tocar(carpeta + QStringLiteral("/qrtg.tgt"));
    EXPECT_TRUE(ArchivoEsDelConsecutivo());
    ConsecutivoCartilla[0][0] = 58;
    EXPECT_FALSE(ArchivoEsDelConsecutivo());
    ConsecutivoCartilla[0][0] = 0;
    EXPECT_FALSE(ArchivoEsDelConsecutivo());
}

// A marker that could not be looked at is told with its reason, never taken for a plain file's folder.
TEST_F(PruebasGuardarCartillaNumerada, UnaMarcaQueNoSePudoVerSeDiceConSuMotivo) {
    const QString carpeta = Ruta(QStringLiteral("numeradas"));
    ArchivoCartilla = carpeta + QStringLiteral("/57.kvz");
    ConsecutivoCartilla[0][0] = 57;
    Tocar(carpeta + QStringLiteral("/qrtg.tgt"));
    // Only the failures with a non-zero look are replayed; each is in place only inside the braces
    // around the one call, and the warning must equal MensajeNoSePudoLeer for the marker's path
    // and that failure's reason.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        QString aviso;
        bool numerada = true;
        {
            const MiradaQueFalla mirada(QStringLiteral("/qrtg.tgt"), falla.mirada);
            numerada = ArchivoEsDelConsecutivo(&aviso);
        }
        EXPECT_FALSE(numerada);
        EXPECT_EQ(aviso, MensajeNoSePudoLeer(carpeta + QStringLiteral("/qrtg.tgt"), falla.motivo));
    }
    // With no failure in place the marker is found and the warning, which starts as "x", is
    // cleared.
    QString aviso = QStringLiteral("x");
    EXPECT_TRUE(ArchivoEsDelConsecutivo(&aviso));
    EXPECT_TRUE(aviso.isEmpty());
}

TEST_F(PruebasGuardarCartillaNumerada, LaCartillaNumeradaSeGuardaEnLaCarpetaDeSuBodega) {
    EdicionDosBodegas();
    const QString datos = Ruta(QStringLiteral("bodega0"));
    QDir().mkpath(datos);
    CarpetasBodega[0][0] = datos;
    PonerElementoPrueba(1, QStringLiteral("V"), {});
    ConsecutivoCartilla[0][0] = 57;
    ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
    // Answering No to the question about complete typing leaves Aprobada at 0. The save still goes
    // into the warehouse's Cartillas_KESTRA folder under the number, points ArchivoCartilla at it,
    // and leaves the number unchanged.
    dialogos.ResponderMensaje(vbNo);
    GuardarCartillaEnCarpeta(0);
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("La cartilla  57 está digitada totalmente?")}));
    EXPECT_EQ(Cabeceras[0].Aprobada, 0);
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/Cartillas_KESTRA/57.kvz")));
    EXPECT_TRUE(ArchivoCartilla.endsWith(QStringLiteral("57.kvz")));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
    // The warehouse save left the folder marker: the file is now the numbered file of the schedule.
    EXPECT_TRUE(ArchivoEsDelConsecutivo());
}

TEST_F(PruebasGuardarCartillaNumerada, UnaCarpetaQueNoSePuedeCrearSeAvisaYNadaCambia) {
    EdicionDosBodegas();
    CarpetasBodega[0][0] = Ruta(QStringLiteral("no/existe"));
    // Aprobada of -1 skips the question about complete typing, so the one message shown is the
    // folder warning, answered with OK. ErrorCompartido is set, and the name and number stay as
    // they were.
    Cabeceras[0].Aprobada = -1;
    ConsecutivoCartilla[0][0] = 57;
    ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
    dialogos.ResponderMensaje(vbOK);
    GuardarCartillaEnCarpeta(0);
    EXPECT_TRUE(ErrorCompartido);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("No fue posible crear la carpeta ")));
    EXPECT_EQ(ArchivoCartilla, Ruta(QStringLiteral("obra.kvz")));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
}

// No consecutive number is set here, so the folder b is never created and the schedule's name
// stays the same.
TEST_F(PruebasGuardarCartillaNumerada, SinNumeroNoSeGuardaNada) {
    EdicionDosBodegas();
    CarpetasBodega[0][0] = Ruta(QStringLiteral("b"));
    ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
    GuardarCartillaEnCarpeta(0);
    EXPECT_EQ(ArchivoCartilla, Ruta(QStringLiteral("obra.kvz")));
    EXPECT_FALSE(QDir(Ruta(QStringLiteral("b"))).exists());
    // Nothing was saved, and the callers (approval, upload) are told so.
    EXPECT_TRUE(ErrorCompartido);
}

TEST_F(PruebasGuardarCartillaNumerada, ConLineasDeLasDosBodegasNoSeGuardaYSeDice) {
    EdicionDosBodegas();
    const QString datos = Ruta(QStringLiteral("bodega0"));
    QDir().mkpath(datos);
    CarpetasBodega[0][0] = datos;
    // Coils of this bar belong to the other warehouse.
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    // Bar 1's figured lines belong to warehouse 0 and its coil lines to warehouse "1"; one figured
    // line plus one coil line mixes both warehouses, so the save is refused.
    Barras[1].BodegaFigurada = 0;
    Barras[1].BodegaChipa = QStringLiteral("1");
    PonerElementoPrueba(1, QStringLiteral("V"), {QStringLiteral("1 3/8 6"), QStringLiteral("1 CH 3/8 250")});
    Cabeceras[0].Aprobada = -1;
    ConsecutivoCartilla[0][0] = 57;
    ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
    dialogos.ResponderMensaje(vbOK);
    GuardarCartillaEnCarpeta(0);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({QStringLiteral("no se guardará porque hay figuración y trefilación")}));
    EXPECT_TRUE(ErrorCompartido);  // the approval and the upload must not count it as saved
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("/Cartillas_KESTRA/57.kvz")));
    EXPECT_EQ(ArchivoCartilla, Ruta(QStringLiteral("obra.kvz")));
}

TEST_F(PruebasGuardarCartillaNumerada, LasEtiquetasDelNumeroSegunLaEdicion) {
    ConsecutivoCartilla[0][0] = 57;
    ConsecutivoCartilla[1][0] = 3;
    Cabeceras[0].NombreCartilla = QStringLiteral(" OC-1 ");
    // Under the build's edition the order labels are empty.
    EXPECT_TRUE(CalcularTitulosCartilla().Pedido[0].isEmpty());  // local numbering shows nothing
    EdicionDosBodegas();
    TitulosCartilla t = CalcularTitulosCartilla();
    // With two warehouses each label shows its warehouse's number and the schedule name without
    // its spaces, the quotation labels stay empty, and the colour is 200.
    EXPECT_EQ(t.Pedido[0], QStringLiteral("Cartilla Figuración  57        Pedido No OC-1"));
    EXPECT_EQ(t.Pedido[1], QStringLiteral("Cartilla Trefilación  3        Pedido No OC-1"));
    EXPECT_TRUE(t.Cotizacion[0].isEmpty());
    EXPECT_EQ(t.Color[0], 200);
    // Without upload protection the labels switch to the short order and quotation forms.
    EdicionActiva.EdicionProtegeSubidas = false;
    t = CalcularTitulosCartilla();
    EXPECT_EQ(t.Pedido[0], QStringLiteral("Pedido   57    "));
    EXPECT_EQ(t.Cotizacion[1], QStringLiteral("Cotización   3    "));
}

TEST_F(PruebasGuardarCartillaNumerada, AsignarNumeroSinElementosNoPregunta) {
    EdicionDosBodegas();
    NumeroCentros = 0;
    // With no elements and no centres, assigning a number asks nothing and reports no error.
    AsignarNumeroCartilla(-1);
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(PruebasGuardarCartillaNumerada, AsignarNumeroConNumeroNoPreguntaYGuardaEnLaCarpeta) {
    EdicionDosBodegas();
    NumeroCentros = 0;
    const QString datos = Ruta(QStringLiteral("bodega0"));
    QDir().mkpath(datos);
    CarpetasBodega[0][0] = datos;
    PonerElementoPrueba(1, QStringLiteral("V"), {});
    // Aprobada of -1 means no question is asked, so the number 57 is saved straight into the
    // folder and recorded in NumerosDeCartillas[0].
    Cabeceras[0].Aprobada = -1;  // already confirmed as completely typed
    ConsecutivoCartilla[0][0] = 57;
    AsignarNumeroCartilla(0);
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/Cartillas_KESTRA/57.kvz")));
    EXPECT_EQ(NumerosDeCartillas[0], 57);
    // Put back to 0 so the recorded number does not carry into later cases.
    NumerosDeCartillas[0] = 0;
}
