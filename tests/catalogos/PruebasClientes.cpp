// The customer table and the customers file of each edition.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "catalogos/Clientes.h"
#include "comun/Entorno.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Terminar.h"

#include <memory>

namespace {

class ClientesPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        BodegaActual = 0;
        CentroActual = 0;
        comun_ = CarpetaTemporal() + QStringLiteral("/comun");
        bodega_ = CarpetaTemporal() + QStringLiteral("/bodega0");
        QDir().mkpath(comun_);
        QDir().mkpath(bodega_);
        for (auto& fila : CarpetasBodega) fila.fill(QString());
        CarpetaDatosComunes.fill(QString());
        CarpetaDatosComunes[0] = comun_;
        CarpetasBodega[0][0] = bodega_;
        Clientes.assign(1, DatosGenerales{});
        NumeroClientes = 0;
    }

    static DatosGenerales Cliente(const QString& nit, const QString& obra, const QString& nombre = QString()) {
        DatosGenerales c;
        c.Nit = nit;
        c.NumeroObra = obra;
        c.NombreCliente = nombre.isEmpty() ? QStringLiteral("Cliente ") + nit : nombre;
        return c;
    }

    // Every field the customer line carries, all different.
    static DatosGenerales ClienteCompleto() {
        DatosGenerales c;
        c.Nit = QStringLiteral("860.001.234-5");
        c.NombreCliente = QStringLiteral("Acerías del Valle");
        c.TelefonoOficina = QStringLiteral("601 555 0101");
        c.NumeroObra = QStringLiteral("OB-7");
        c.NombreObra = QStringLiteral("Puente Río Claro");
        c.DireccionObra = QStringLiteral("Km 14 vía norte");
        c.TelefonoObra = QStringLiteral("310 555 0202");
        c.DireccionOficina = QStringLiteral("Calle 80, 12-34");
        c.DireccionFacturacion = QStringLiteral("Cra 15 # 90-12");
        c.Email = QStringLiteral("compras@acerias.co");
        c.PedidoPor = QStringLiteral("Ing. Rojas");
        c.DigitadoPor = QStringLiteral("marta");
        c.VendidoPor = QStringLiteral("pablo");
        c.Nota = QStringLiteral("entrega en obra");
        c.TextoLibre1 = QStringLiteral("libre 1");
        c.TextoLibre2 = QStringLiteral("libre 2");
        c.NombreCartilla = QStringLiteral("Pilas eje A");
        c.Referencia = QStringLiteral("OC-2291");
        return c;
    }

    QString ArchivoTorvalle() const { return comun_ + QStringLiteral("/CLIENTESTorv.TXT"); }

    static QByteArray Contenido(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QStringList Nits() {
        QStringList nits;
        for (int32_t i = 1; i <= NumeroClientes; ++i)
            nits << Clientes[static_cast<size_t>(i)].Nit + QLatin1Char('/') +
                        Clientes[static_cast<size_t>(i)].NumeroObra;
        return nits;
    }

    QString comun_;
    QString bodega_;
};

TEST_F(ClientesPrueba, LineaDeClienteTieneVeintiunCamposEntreComillas) {
    const DatosGenerales c = ClienteCompleto();
    const QString esperada = QStringLiteral(
        "\"860.001.234-5\"   \"Acerías del Valle\"   \"601 555 0101\"   \"OB-7\"   \"Puente Río Claro\"   "
        "\"Km 14 vía norte\"   \"310 555 0202\"   \"Calle 80, 12-34\"   \"Cra 15 # 90-12\"   \"compras@acerias.co\"   "
        "\"Ing. Rojas\"   \"marta\"   \"pablo\"   \"B\"   \"SB\"   \"sb2\"   \"entrega en obra\"   \"libre 1\"   "
        "\"libre 2\"   \"Pilas eje A\"   \"OC-2291\"   ");
    EXPECT_EQ(LineaCliente(c), esperada);
    EXPECT_EQ(LineaCliente(DatosGenerales{}).count(QStringLiteral("\"\"   ")), 18);
}

TEST_F(ClientesPrueba, ArchivoEscritoLeidoYEscritoDeNuevoNoCambia) {
    DatosGenerales completo = ClienteCompleto();
    DatosGenerales sinNombre = Cliente(QStringLiteral("700"), QStringLiteral("1"));
    sinNombre.NombreCliente.clear();
    sinNombre.Email = QStringLiteral("despues@vacio.co");
    ASSERT_TRUE(GuardarCliente(completo));
    ASSERT_TRUE(GuardarCliente(sinNombre));
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("900"), QString())));
    const QByteArray primero = Contenido(ArchivoTorvalle());
    ASSERT_FALSE(primero.isEmpty());
    EXPECT_EQ(primero.count("\r\n"), 3);

    Clientes.assign(1, DatosGenerales{});
    NumeroClientes = 0;
    LeerClientes();
    ASSERT_EQ(NumeroClientes, 3);
    // Lines written by this program carry "B" and "SB" where older files kept two numbers: 0 and 0.
    completo.Numero1 = 0;
    completo.Numero2 = 0;
    const int32_t p = PosicionCliente(completo.Nit, completo.NumeroObra);
    ASSERT_GT(p, 0);
    EXPECT_EQ(Clientes[static_cast<size_t>(p)], completo);  // free texts, schedule name and reference too
    const DatosGenerales& leido =
        Clientes[static_cast<size_t>(PosicionCliente(QStringLiteral("700"), QStringLiteral("1")))];
    EXPECT_EQ(leido.NombreCliente, QString());
    EXPECT_EQ(leido.Email, QStringLiteral("despues@vacio.co"));

    // Saving a known customer unchanged writes the same file again.
    ASSERT_TRUE(GuardarCliente(Clientes[static_cast<size_t>(p)]));
    EXPECT_EQ(Contenido(ArchivoTorvalle()), primero);
    EXPECT_EQ(NumeroClientes, 3);
}

TEST_F(ClientesPrueba, OrdenDeInsercionYReemplazo) {
    for (const char* nit : {"700", "900", "1000"})
        ASSERT_TRUE(GuardarCliente(Cliente(QString::fromLatin1(nit), QStringLiteral("A"))));
    // Tax identifiers compare as texts: 1000 sorts before 700.
    EXPECT_EQ(Nits(), (QStringList{"1000/A", "700/A", "900/A"}));

    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("800"), QStringLiteral("A"))));
    EXPECT_EQ(Nits(), (QStringList{"1000/A", "700/A", "800/A", "900/A"}));

    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("700"), QStringLiteral("B"))));
    EXPECT_EQ(Nits(), (QStringList{"1000/A", "700/A", "700/B", "800/A", "900/A"}));

    // Both keys known: replaced in place, order and count kept.
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("700"), QStringLiteral("B"), QStringLiteral("Nuevo nombre"))));
    EXPECT_EQ(Nits(), (QStringList{"1000/A", "700/A", "700/B", "800/A", "900/A"}));
    EXPECT_EQ(Clientes[3].NombreCliente, QStringLiteral("Nuevo nombre"));

    // Empty work number and a known tax identifier: the first customer with that identifier.
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("700"), QString(), QStringLiteral("Sin obra"))));
    EXPECT_EQ(Nits(), (QStringList{"1000/A", "700/", "700/B", "800/A", "900/A"}));
    EXPECT_EQ(Clientes[2].NombreCliente, QStringLiteral("Sin obra"));

    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 5);
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("\"1000\"")));
    EXPECT_TRUE(lineas[4].startsWith(QStringLiteral("\"900\"")));
}

TEST_F(ClientesPrueba, PosicionYCompletadoDelNit) {
    for (const char* nit : {"800123", "800999", "805", "900"})
        ASSERT_TRUE(GuardarCliente(Cliente(QString::fromLatin1(nit), QStringLiteral("1"))));
    EXPECT_EQ(PosicionCliente(QStringLiteral("805"), QStringLiteral("1")), 3);
    EXPECT_EQ(PosicionCliente(QStringLiteral("805"), QString()), 3);
    EXPECT_EQ(PosicionCliente(QStringLiteral("805"), QStringLiteral("2")), 0);
    EXPECT_EQ(PosicionCliente(QStringLiteral("80"), QString()), 0);

    struct Caso {
        const char* tecleado;
        const char* respuesta;
    };
    const Caso casos[] = {
        {"80", "800123"}, {"8009", "800999"}, {"  805 ", "805"}, {"5", "5"}, {"   ", ""}, {"9001", "9001"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BuscarClienteSegunInicio(QString::fromLatin1(c.tecleado)), QString::fromLatin1(c.respuesta))
            << c.tecleado;
    }
    NumeroClientes = 0;
    EXPECT_EQ(PosicionCliente(QStringLiteral("805"), QString()), 0);
}

TEST_F(ClientesPrueba, TextoConComillasNoCorrompeElCliente) {
    DatosGenerales c = ClienteCompleto();
    c.NombreCliente = QStringLiteral("Hierros \"El Puente\" S.A.");
    ASSERT_TRUE(GuardarCliente(c));
    Clientes.assign(1, DatosGenerales{});
    NumeroClientes = 0;
    LeerClientes();
    ASSERT_EQ(NumeroClientes, 1);
    const DatosGenerales& leido = Clientes[1];
    EXPECT_EQ(leido.NombreCliente, QStringLiteral("Hierros ''El Puente'' S.A."));
    EXPECT_EQ(leido.TelefonoOficina, c.TelefonoOficina);
    EXPECT_EQ(leido.NumeroObra, c.NumeroObra);
    EXPECT_EQ(leido.Referencia, c.Referencia);
}

TEST_F(ClientesPrueba, NumerosDeLosCampos14Y15) {
    const QByteArray lineas =
        "\"1\"  \"a\"  \"\"  \"o\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  25  4  \"x\"  \"nota\"\r\n"
        "\"2\"  \"b\"  \"\"  \"o\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  7  3\r\n"
        "\"3\"  \"c\"  \"\"  \"o\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"\"  \"B\"  \"SB\"\r\n";
    ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(), lineas));
    LeerClientes();
    ASSERT_EQ(NumeroClientes, 3);
    EXPECT_EQ(Clientes[1].Numero1, -1);
    EXPECT_EQ(Clientes[1].Numero2, 0);
    EXPECT_EQ(Clientes[1].Nota, QStringLiteral("nota"));
    EXPECT_EQ(Clientes[2].Numero1, 7);
    EXPECT_EQ(Clientes[2].Numero2, 3);
    EXPECT_EQ(Clientes[3].Numero1, 0);
    EXPECT_EQ(Clientes[3].Numero2, 0);
    // Room for 20 insertions after a read.
    EXPECT_GE(Clientes.size(), static_cast<size_t>(NumeroClientes) + 21);
}

TEST_F(ClientesPrueba, ArchivoFaltante) {
    // Torvalle creates it empty and says nothing.
    LeerClientes();
    EXPECT_EQ(NumeroClientes, 0);
    EXPECT_TRUE(QFile::exists(ArchivoTorvalle()));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());

    // Quillon neither creates it nor keeps quiet.
    EdicionActiva = Edicion{};
    EdicionActiva.Quillon = true;
    dialogos.ResponderMensaje(vbOK);
    LeerClientes();
    EXPECT_EQ(NumeroClientes, 0);
    EXPECT_FALSE(QFile::exists(bodega_ + QStringLiteral("/CLIENTESQuillon.TXT")));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_EQ(dialogos.TextosMostrados()[0],
              QStringLiteral("el archivo  ") + bodega_ +
                  QStringLiteral("\\CLIENTESQuillon.TXT  No existe, debe configurar el programa"));
}

TEST_F(ClientesPrueba, CadaEdicionGuardaDondeLee) {
    struct Caso {
        bool Edicion::*bandera;
        const char* nombre;
        bool comun;
    };
    const Caso casos[] = {
        {&Edicion::Ulmeta, "CLIENTESUlmeta.TXT", false},  {&Edicion::Vimbre, "CLIENTESRYWVimbre.TXT", true},
        {&Edicion::Brontal, "CLIENTESBrontal.TXT", true}, {&Edicion::Marbeta, "CLIENTESMaBe.TXT", false},
        {&Edicion::QW, "CLIENTESQW.TXT", true},           {&Edicion::Krastel, "CLIENTESKrastel.TXT", false},
        {&Edicion::Torvalle, "CLIENTESTorv.TXT", true},
    };
    for (const Caso& c : casos) {
        EdicionActiva = Edicion{};
        EdicionActiva.*c.bandera = true;
        Clientes.assign(1, DatosGenerales{});
        NumeroClientes = 0;
        ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("123"), QStringLiteral("9")))) << c.nombre;
        const QString ruta = (c.comun ? comun_ : bodega_) + QLatin1Char('/') + QString::fromLatin1(c.nombre);
        EXPECT_TRUE(QFile::exists(ruta)) << c.nombre;
        Clientes.assign(1, DatosGenerales{});
        NumeroClientes = 0;
        LeerClientes();
        EXPECT_EQ(PosicionCliente(QStringLiteral("123"), QStringLiteral("9")), 1) << c.nombre;
        QFile::remove(ruta);
    }
}

TEST_F(ClientesPrueba, EdicionGeneralUsaLaCarpetaDelProgramaSiNoHayCarpetaDeBodega) {
    const QString programa = UsarCarpetaProgramaTemporal();
    EdicionActiva = Edicion{};
    CarpetasBodega[0][0].clear();
    LeerClientes();
    EXPECT_EQ(CarpetasBodega[0][0], CarpetaPrograma());
    EXPECT_TRUE(QFile::exists(programa + QStringLiteral("/CLIENTESkestra.TXT")));
    EXPECT_EQ(NumeroClientes, 0);
}

TEST_F(ClientesPrueba, ClienteNuevoNoBorraLosQueOtroPuestoAgrego) {
    LeerClientes();  // this installation reads an empty file
    ASSERT_EQ(NumeroClientes, 0);
    // Meanwhile another installation adds a customer to the shared file.
    DatosGenerales otro = Cliente(QStringLiteral("500"), QStringLiteral("1"));
    ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(), HaciaWindows1252(LineaCliente(otro) + QStringLiteral("\r\n"))));

    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("600"), QStringLiteral("1"))));
    EXPECT_EQ(Nits(), (QStringList{"500/1", "600/1"}));
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0], LineaCliente(otro));
}

TEST_F(ClientesPrueba, ArchivoMuyGrandeNoPierdeClientesAlGuardar) {
    // More lines than the usual table of 50000: every one is read and written back.
    QByteArray texto;
    for (int i = 1; i <= 50001; ++i) texto += "\"" + QByteArray::number(100000 + i) + "\"   \"c\"\r\n";
    ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(), texto));
    LeerClientes();
    ASSERT_EQ(NumeroClientes, 50001);
    EXPECT_EQ(Clientes[50001].Nit, QStringLiteral("150001"));
    EXPECT_GE(Clientes.size(), static_cast<size_t>(50001 + 21));
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("2"), QStringLiteral("1"))));
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 50002);
    EXPECT_TRUE(lineas.last().startsWith(QStringLiteral("\"2\"")));
    EXPECT_TRUE(lineas[50000].startsWith(QStringLiteral("\"150001\"")));
}

TEST_F(ClientesPrueba, ConElArchivoBloqueadoPorOtroPuestoNoSeEscribe) {
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("100"), QStringLiteral("1"))));
    QByteArray antes;
    {
        QFile f(ArchivoTorvalle());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        antes = f.readAll();
    }
    {
        CandadoArchivo otroPuesto(ArchivoTorvalle());
        ASSERT_TRUE(otroPuesto.Tomado());
        EXPECT_FALSE(GuardarCliente(Cliente(QStringLiteral("200"), QStringLiteral("1"))));
        EXPECT_EQ(Contenido(ArchivoTorvalle()), antes);
        EXPECT_EQ(Nits(), (QStringList{"100/1", "200/1"}));  // kept in memory
    }
    // Reading the file again keeps the customer that is not saved yet, and the next save that gets
    // the lock writes it with the new one.
    LeerClientes();
    EXPECT_EQ(Nits(), (QStringList{"100/1", "200/1"}));
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("300"), QStringLiteral("1"))));
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, (QStringList{LineaCliente(Cliente(QStringLiteral("100"), QStringLiteral("1"))),
                                   LineaCliente(Cliente(QStringLiteral("200"), QStringLiteral("1"))),
                                   LineaCliente(Cliente(QStringLiteral("300"), QStringLiteral("1")))}));
}

TEST_F(ClientesPrueba, ClienteQueNoSePudoEscribirSeEscribeConElSiguiente) {
    // The file cannot be written (a folder stands in its place): the save fails.
    ASSERT_TRUE(QDir().mkdir(ArchivoTorvalle()));
    EXPECT_FALSE(GuardarCliente(Cliente(QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("Primero"))));
    // A later change of the same customer replaces the one kept.
    EXPECT_FALSE(GuardarCliente(Cliente(QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("Segundo"))));
    ASSERT_TRUE(QDir().rmdir(ArchivoTorvalle()));
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("300"), QStringLiteral("1"))));
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas,
              (QStringList{LineaCliente(Cliente(QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("Segundo"))),
                           LineaCliente(Cliente(QStringLiteral("300"), QStringLiteral("1")))}));
    // Written once, it is not written again into another file.
    const QString otro = bodega_ + QStringLiteral("/otro");
    QDir().mkpath(otro);
    CarpetaDatosComunes[0] = otro;
    ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("400"), QStringLiteral("1"))));
    ASSERT_EQ(LeerLineasDeArchivo(otro + QStringLiteral("/CLIENTESTorv.TXT"), lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, QStringList{LineaCliente(Cliente(QStringLiteral("400"), QStringLiteral("1")))});
}

// A customer whose save failed (the file was locked by another installation) is kept and written with
// the next save that succeeds, but only while the file still holds that customer's record as this
// program read it before the change. When another installation changed that customer meanwhile, the
// file keeps its record and the user is told which customer's change was not saved. Each customer
// and work is kept apart.
TEST_F(ClientesPrueba, ClienteQueNoSePudoGuardarVuelveSoloSiNadieLoCambio) {
    const auto C = [](const char* nit, const char* obra, const char* nombre) {
        return Cliente(QString::fromLatin1(nit), QString::fromLatin1(obra), QString::fromLatin1(nombre));
    };
    const DatosGenerales z = C("100", "1", "Zeta"), zOtro = C("100", "1", "Zeta cambiado por otro");
    const DatosGenerales x1 = C("900", "1", "Equis"), x1Mio = C("900", "1", "Equis cambiado aqui"),
                         x1Otro = C("900", "1", "Equis cambiado por otro");
    const DatosGenerales x2 = C("900", "2", "Equis"), x2Mio = C("900", "2", "Equis obra 2 aqui"),
                         x2Otro = C("900", "2", "Equis obra 2 por otro");
    const DatosGenerales siguiente = C("500", "1", "Siguiente");
    struct Caso {
        const char* caso;
        QList<DatosGenerales> leido;     // the file when this installation reads it
        QList<DatosGenerales> fallidos;  // saved while another installation holds the lock
        QList<DatosGenerales> delOtro;   // the file the other installation leaves meanwhile (empty: none)
        QList<DatosGenerales> quedan;    // the file after the next save, of `siguiente`
        QString avisados;                // the customers named as not saved
        bool sinLeer = false;            // the table was not read before the failed saves (it is emptied
                                         // after each save in every edition but Torvalle)
    };
    const Caso casos[] = {
        {"nadie lo cambió", {z, x1}, {x1Mio}, {}, {z, siguiente, x1Mio}, {}},
        {"otro lo cambió", {z, x1}, {x1Mio}, {z, x1Otro}, {z, siguiente, x1Otro}, "900  Equis cambiado aqui  obra 1"},
        {"otro lo agregó", {z}, {x1Mio}, {z, x1Otro}, {z, siguiente, x1Otro}, "900  Equis cambiado aqui  obra 1"},
        {"otro cambió otro cliente", {z, x1}, {x1Mio}, {zOtro, x1}, {zOtro, siguiente, x1Mio}, {}},
        {"dos obras de un cliente", {z}, {x1Mio, x2Mio}, {}, {z, siguiente, x1Mio, x2Mio}, {}},
        {"dos obras, otro cambió una",
         {z, x1, x2},
         {x1Mio, x2Mio},
         {z, x1, x2Otro},
         {z, siguiente, x1Mio, x2Otro},
         "900  Equis obra 2 aqui  obra 2"},
        // Without the table, what this program read before the change is the file's record.
        {"nadie lo cambió, sin leer la tabla", {z, x1}, {x1Mio}, {}, {z, siguiente, x1Mio}, {}, true},
        {"otro lo cambió, sin leer la tabla",
         {z, x1},
         {x1Mio},
         {z, x1Otro},
         {z, siguiente, x1Otro},
         "900  Equis cambiado aqui  obra 1",
         true},
        {"otro lo agregó, sin leer la tabla",
         {z},
         {x1Mio},
         {z, x1Otro},
         {z, siguiente, x1Otro},
         "900  Equis cambiado aqui  obra 1",
         true},
        {"dos obras, sin leer la tabla", {z, x1, x2}, {x1Mio, x2Mio}, {}, {z, siguiente, x1Mio, x2Mio}, {}, true},
    };
    const auto Lineas = [](const QList<DatosGenerales>& clientes) {
        QStringList lineas;
        for (const DatosGenerales& c : clientes) lineas << LineaCliente(c);
        return lineas;
    };
    EsperaCandadoClientes = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        dialogos.Limpiar();
        ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(),
                                      HaciaWindows1252(Lineas(caso.leido).join(QStringLiteral("\r\n")) + "\r\n")));
        LeerClientes();
        if (caso.sinLeer) {
            Clientes.assign(1, DatosGenerales{});
            NumeroClientes = 0;
        }
        {
            CandadoArchivo otroPuesto(ArchivoTorvalle());
            ASSERT_TRUE(otroPuesto.Tomado());
            for (const DatosGenerales& c : caso.fallidos) EXPECT_FALSE(GuardarCliente(c));
            if (!caso.delOtro.isEmpty()) {
                ASSERT_TRUE(ReemplazarArchivo(
                    ArchivoTorvalle(), HaciaWindows1252(Lineas(caso.delOtro).join(QStringLiteral("\r\n")) + "\r\n")));
            }
        }
        if (!caso.avisados.isEmpty()) dialogos.ResponderMensaje(vbOK);
        ASSERT_TRUE(GuardarCliente(siguiente));
        QStringList lineas;
        ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
        EXPECT_EQ(lineas, Lineas(caso.quedan));
        if (caso.avisados.isEmpty()) {
            EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join(u'|').toStdString();
        } else {
            EXPECT_EQ(dialogos.TextosMostrados(),
                      QStringList{QStringLiteral("Otro usuario cambió en el archivo de clientes estos clientes mientras "
                                                 "no se podían guardar; se conserva lo que tiene el archivo y estos "
                                                 "cambios no fueron guardados:\r") +
                                  caso.avisados});
        }
        // Decided once: a later save neither writes the change given up nor names it again.
        ASSERT_TRUE(GuardarCliente(siguiente));
        ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
        EXPECT_EQ(lineas, Lineas(caso.quedan));
    }
    EsperaCandadoClientes = 10000;
}

// When the program ends with customers still kept, it tries once more to save them, and names each
// one that still could not be saved.
TEST_F(ClientesPrueba, AlTerminarSeGuardanLosPendientesOSeNombranLosQueNo) {
    const DatosGenerales a = Cliente(QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("Ana"));
    const DatosGenerales b = Cliente(QStringLiteral("300"), QStringLiteral("2"), QStringLiteral("Ana"));
    EsperaCandadoClientes = 0;
    for (bool sigueBloqueado : {true, false}) {
        SCOPED_TRACE(sigueBloqueado);
        dialogos.Limpiar();
        ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(), QByteArray()));
        LeerClientes();
        auto otroPuesto = std::make_unique<CandadoArchivo>(ArchivoTorvalle());
        ASSERT_TRUE(otroPuesto->Tomado());
        EXPECT_FALSE(GuardarCliente(a));
        EXPECT_FALSE(GuardarCliente(b));
        if (!sigueBloqueado) otroPuesto.reset();
        if (sigueBloqueado) dialogos.ResponderMensaje(vbOK);
        EXPECT_THROW(TerminarPrograma(), ProgramaTerminado);
        otroPuesto.reset();
        QStringList lineas;
        ASSERT_EQ(LeerLineasDeArchivo(ArchivoTorvalle(), lineas), LecturaOpcional::Leido);
        if (sigueBloqueado) {
            EXPECT_TRUE(lineas.isEmpty());
            EXPECT_EQ(dialogos.TextosMostrados(),
                      QStringList{QStringLiteral("No fue posible guardar estos clientes en el archivo de clientes:\r"
                                                 "300  Ana  obra 1\r300  Ana  obra 2\r"
                                                 "El archivo está en uso por otro usuario")});
        } else {
            EXPECT_EQ(lineas, (QStringList{LineaCliente(a), LineaCliente(b)}));
            EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
        }
    }
    EsperaCandadoClientes = 10000;
}

// A customer that cannot be saved says why, when it is saved and when the program ends: a full disk, a
// read-only folder (the lock file cannot be written), a read-only file, a file this user may not read
// (it may be written: only the read stops the save), a file locked by another installation. The file
// keeps what it had.
TEST_F(ClientesPrueba, ClienteQueNoSePuedeGuardarDiceElMotivo) {
    // More customers than the file-size limit of the full-disk case takes, which any lock file fits in.
    QStringList lineas;
    for (int i = 0; i < 60; ++i)
        lineas << LineaCliente(Cliente(QString::number(100 + i), QStringLiteral("1"), QStringLiteral("Cliente antiguo")));
    const QByteArray antes = HaciaWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_GT(antes.size(), 4096);
    // The test's folders can be entered by anyone: the read-only cases run without the administrator's
    // rights, who may write anywhere.
    const auto Permisos = [](const QString& ruta, QFileDevice::Permissions p) { ASSERT_TRUE(QFile::setPermissions(ruta, p)); };
    const QFileDevice::Permissions entrar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther;
    const QFileDevice::Permissions soloLeer = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions todos = entrar | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileDevice::Permissions archivoDeLectura =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions archivoSinLectura =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    Permisos(CarpetaTemporal(), entrar);
    const DatosGenerales nuevo = Cliente(QStringLiteral("700"), QStringLiteral("2"), QStringLiteral("Nuevo"));
    const struct {
        const char* caso;
        long limite;       // the file-size limit (as on a full disk)
        bool sinPrivilegios;
        QFileDevice::Permissions carpeta, archivo;
        bool bloqueado;    // another installation holds the file's lock
        QString motivo;
    } casos[] = {
        {"disco lleno", 4096, false, entrar, entrar, false, QStringLiteral("El archivo es demasiado grande")},
        {"carpeta de solo lectura", 1L << 30, true, soloLeer, entrar, false,
         QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo")},
        {"archivo de solo lectura", 1L << 30, true, todos, archivoDeLectura, false,
         QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo")},
        {"archivo que no se puede leer", 1L << 30, true, todos, archivoSinLectura, false,
         QStringLiteral("No tiene permiso para hacerlo en esa carpeta o archivo")},
        {"bloqueado por otro puesto", 1L << 30, false, entrar, entrar, true,
         QStringLiteral("El archivo está en uso por otro usuario")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Permisos(comun_, entrar);
        ASSERT_TRUE(ReemplazarArchivo(ArchivoTorvalle(), antes));
        Permisos(ArchivoTorvalle(), caso.archivo);
        Permisos(comun_, caso.carpeta);
        // In a child process: the limit, the user and what the program keeps stay there.
        const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(caso.limite, [&] {
            if (caso.sinPrivilegios && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return QByteArray("<sin cambiar de usuario>");
            std::unique_ptr<CandadoArchivo> otroPuesto;
            if (caso.bloqueado) otroPuesto = std::make_unique<CandadoArchivo>(ArchivoTorvalle());
            EsperaCandadoClientes = 0;
            // A file this user may not read is said so as it is read, not shown as no customers.
            if (caso.archivo == archivoSinLectura) dialogos.ResponderMensaje(vbOK);
            LeerClientes();
            QString motivo = QStringLiteral("<sin motivo>");
            const bool guardado = GuardarCliente(nuevo, &motivo);
            dialogos.ResponderMensaje(vbOK);
            GuardarClientesPendientes();  // as the program ends
            return ((guardado ? QStringLiteral("<guardado>") : QString()) + motivo + QLatin1Char('|') +
                    dialogos.TextosMostrados().join(QLatin1Char('|')))
                .toUtf8();
        }));
        Permisos(comun_, entrar);
        const QString lectura = caso.archivo == archivoSinLectura
                                    ? QStringLiteral("No fue posible leer el archivo ") + ArchivoTorvalle() +
                                          QLatin1Char('\r') + caso.motivo + QLatin1Char('|')
                                    : QString();
        EXPECT_EQ(visto, caso.motivo + QLatin1Char('|') + lectura +
                             QStringLiteral("No fue posible guardar estos clientes en el archivo de "
                                            "clientes:\r700  Nuevo  obra 2\r") +
                             caso.motivo);
        EXPECT_EQ(Contenido(ArchivoTorvalle()), antes);
    }
    Permisos(CarpetaTemporal(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
