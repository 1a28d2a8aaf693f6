// The binary schedule file: the record layer byte by byte, a file built by hand read into the
// schedule and written back identically, round trips, the variants of the writer and malformed
// files that are refused without touching the open schedule.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <vector>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CartillaTexto.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CartillaConErrores.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "editores/EdicionEsquemas.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"

namespace {

QByteArray Hex(const char* texto) {
    return QByteArray::fromHex(texto);
}

class PruebasArchivoCartilla : public PruebaArchivoCartilla {};

// The records of a small schedule as the layout fixes them, for the general edition (working
// types replaced by the file's). Record 2 is the hand-written preferences line.
QStringList RegistrosDeEjemplo(const QStringList& lineas, const QString& lineaBarra) {
    QStringList r;
    r << QStringLiteral("norvk-quantelo")
      << QStringLiteral(
             "KESTRA    PREFERENCIAS DIBUJOS   10   30   5   350   15   20   1   57   57  -1  -1   0  0  0  "
             "0  0  0   3  ")
      << QStringLiteral("EDIFICIO TORRE") << QStringLiteral("PLANTA 2")
      << QStringLiteral(
             "DDP07DDC03  \"Calle 5\"   \"900123\"   \"Constructora Alfa\"   \"Torre Norte\"   \"OB-17\"   "
             "\"555-1\"   \"555-2\"   \"Ana\"   \"12\"   \"Luis\"   \"Carrera 9\"   \"Factura 1\"   "
             "\"a@b.co\"    4    2   \"xx\"   -1  \"Nota\"   \"L1\"   \"L2\"   \"Cart\"   -1  \"OC-9\"   ")
      << QStringLiteral("  { 0 }") << QStringLiteral("UNOEE_20261105APR_20261104JPEREZ    14:30")
      << QStringLiteral(" 13") << QStringLiteral(" 12") << QStringLiteral(" 2026") << QStringLiteral(" 1 + 1")
      << lineaBarra
      << QStringLiteral(" 0 + 0")
      // elements
      << QStringLiteral(" 2") << QStringLiteral("V-1") << QStringLiteral(" 2") << lineas[0] << lineas[1]
      << QStringLiteral("C-1") << QStringLiteral(" 1")
      << lineas[2]
      // groups
      << QStringLiteral(" 2") << QStringLiteral("Total") << QStringLiteral(" -1") << QStringLiteral(" 3  1 ")
      << QStringLiteral("Piso 1") << QStringLiteral(" 0")
      << QStringLiteral(" 3  1 ")
      // schemes, references, extra texts 1..10 and 0
      << QStringLiteral(" 0") << QStringLiteral(" 1") << QStringLiteral("R00") << QStringLiteral("3/8  6.00");
    r << QStringLiteral(" 2.5    1.5   \"Obra\"   ");
    for (int i = 2; i <= 10; ++i) r << QStringLiteral(" 0    0   \"\"   ");
    r << QStringLiteral(" 1    2   \"Hoja\"   ");
    return r;
}

}  // namespace

TEST_F(PruebasArchivoCartilla, CadaRegistroLlevaPosicionSiguienteLongitudYTextoYElFinalApuntaASiMismo) {
    IniciarEscrituraCartilla();
    ASSERT_TRUE(EscribirRegistro(QStringLiteral("AB")));
    EXPECT_EQ(PosicionArchivo, 15.0);
    ASSERT_TRUE(EscribirRegistro(QString()));
    EXPECT_EQ(PosicionArchivo, 27.0);
    const QByteArray esperado = Hex("0000000000002E40"
                                    "0200"
                                    "4142"
                                    "0000"  // at 1: next 15, L 2, "AB", two unused bytes
                                    "0000000000003B40"
                                    "0000"
                                    "0000"  // at 15: next 27, L 0
                                    "0000000000003B40"
                                    "1400") +  // at 27: next 27 (itself), L 20
                                QByteArray("FINALDEARCHIVORANDOM");
    EXPECT_EQ(ContenidoEscritoCartilla().toHex(), esperado.toHex());

    ASSERT_TRUE(AbrirCartillaDeBytes(esperado, QStringLiteral("x.kvz")));
    EXPECT_EQ(LeerRegistro(), QStringLiteral("AB"));
    EXPECT_EQ(PosicionArchivo, 15.0);
    EXPECT_EQ(LeerRegistro(), QString());
    EXPECT_EQ(PosicionArchivo, 27.0);
    // The end record is where reading stays.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(LeerRegistro(), QStringLiteral("FINALDEARCHIVORANDOM"));
        EXPECT_EQ(PosicionArchivo, 27.0);
    }
}

TEST_F(PruebasArchivoCartilla, UnaCartillaQueNoSePuedeAbrirDiceLaCausaEnEspanol) {
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/obra.kvz");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const struct {
        QString ruta;
        QString motivo;
    } casos[] = {
        {CarpetaTemporal() + QStringLiteral("/no_esta.kvz"), QStringLiteral("No existe el archivo o la carpeta")},
        {carpeta, QStringLiteral("Es una carpeta, no un archivo")},
    };
    for (const auto& c : casos) {
        // The binary reader and the text reader say the same.
        for (int lector = 0; lector < 2; ++lector) {
            dialogos.Limpiar();
            dialogos.ResponderMensaje(vbOK);
            ArchivoCartilla = c.ruta;
            EXPECT_FALSE(lector == 0 ? AbrirArchivoCartillaLectura(c.ruta) : AbrirCartillaTexto());
            EXPECT_EQ(dialogos.TextosMostrados(),
                      QStringList{QStringLiteral("No fue posible abrir el archivo ") + c.ruta + QStringLiteral("\r") +
                                  c.motivo})
                << lector;
        }
    }
}

TEST_F(PruebasArchivoCartilla, UnTextoDeMasDe32767BytesNoCabeEnUnRegistro) {
    IniciarEscrituraCartilla();
    EXPECT_TRUE(EscribirRegistro(QString(32767, QLatin1Char('a'))));
    const QByteArray antes = ContenidoEscritoCartilla();
    EXPECT_FALSE(EscribirRegistro(QString(32768, QLatin1Char('a'))));
    EXPECT_EQ(ContenidoEscritoCartilla(), antes);
}

TEST_F(PruebasArchivoCartilla, UnArchivoArmadoByteAByteSeLeeEnLaCartillaYSeReescribeIgual) {
    EdicionActiva = Edicion{};  // the general edition: the file's types replace the working ones
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    // The bar-type record as the bar-type line writes a type read from such a line.
    TipoBarra leida;
    LeerRenglonBarra(leida, LineaTipoBarra(Barras[1]));
    const QString lineaBarra = LineaTipoBarra(leida);
    const QStringList lineas = {FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0),
                                FormatearLinea(QStringLiteral("4 E 3/8 .2x.3"), 0, 0),
                                FormatearLinea(QStringLiteral("2 3/8 9"), 0, 0)};
    for (const QString& l : lineas) ASSERT_TRUE(EsLineaValida(l)) << l.toStdString();
    QStringList registros = RegistrosDeEjemplo(lineas, lineaBarra);
    VaciarEstadoCartilla();
    PonerElementoPrueba(1, QStringLiteral("VIEJO"), {QStringLiteral("1 X 9")});
    ColumnaPesoBarras = -1;  // as the open command leaves it

    const QString ruta = Ruta(QStringLiteral("hecha.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(registros)));
    ASSERT_TRUE(AbrirCartillaBinaria(ruta));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();

    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloCierreEstribos, 10);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 30);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloArribaGanchos, 5);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloAbajoGanchos, 350);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.Angulo1Circulos, 15);
    EXPECT_FLOAT_EQ(PreferenciasDibujo.Angulo2Circulos, 20);
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 1);
    EXPECT_EQ(CentroActual, 3);
    EXPECT_EQ(ConsecutivoCartilla[0][3], 57);
    EXPECT_EQ(ConsecutivoCartilla[1][3], -1);

    EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO TORRE"));
    EXPECT_EQ(Cabecera2, QStringLiteral("PLANTA 2"));
    const DatosGenerales& d = Cabeceras[0];
    EXPECT_EQ(d.Cabecera1, QStringLiteral("EDIFICIO TORRE"));
    EXPECT_EQ(d.Cabecera2, QStringLiteral("PLANTA 2"));
    EXPECT_EQ(d.NumeroDDP, 7);
    EXPECT_EQ(d.NumeroDDC, 3);
    EXPECT_EQ(d.DireccionObra, QStringLiteral("Calle 5"));
    EXPECT_EQ(d.Nit, QStringLiteral("900123"));
    EXPECT_EQ(d.NombreCliente, QStringLiteral("Constructora Alfa"));
    EXPECT_EQ(d.NombreObra, QStringLiteral("Torre Norte"));
    EXPECT_EQ(d.NumeroObra, QStringLiteral("OB-17"));
    EXPECT_EQ(d.TelefonoObra, QStringLiteral("555-1"));
    EXPECT_EQ(d.TelefonoOficina, QStringLiteral("555-2"));
    EXPECT_EQ(d.DigitadoPor, QStringLiteral("Ana"));
    EXPECT_EQ(d.VendidoPor, QStringLiteral("12"));
    EXPECT_EQ(d.PedidoPor, QStringLiteral("Luis"));
    EXPECT_EQ(d.DireccionOficina, QStringLiteral("Carrera 9"));
    EXPECT_EQ(d.DireccionFacturacion, QStringLiteral("Factura 1"));
    EXPECT_EQ(d.Email, QStringLiteral("a@b.co"));
    EXPECT_EQ(d.Numero1, 4);
    EXPECT_EQ(d.Numero2, 2);
    EXPECT_EQ(d.Aprobada, -1);
    EXPECT_EQ(d.Nota, QStringLiteral("Nota"));
    EXPECT_EQ(d.TextoLibre1, QStringLiteral("L1"));
    EXPECT_EQ(d.TextoLibre2, QStringLiteral("L2"));
    EXPECT_EQ(d.NombreCartilla, QStringLiteral("Cart"));
    EXPECT_EQ(d.Indicador, -1);  // its own field, not the approval flag before the note
    EXPECT_EQ(d.Referencia, QStringLiteral("OC-9"));

    EXPECT_FALSE(PesoEnLibras);
    EXPECT_EQ(FechaSubida.Ano, 2026);
    EXPECT_EQ(FechaSubida.Mes, 11);
    EXPECT_EQ(FechaSubida.Dia, 5);
    EXPECT_EQ(FechaAprobacion.Ano, 2026);
    EXPECT_EQ(FechaAprobacion.Mes, 11);
    EXPECT_EQ(FechaAprobacion.Dia, 4);
    EXPECT_EQ(TextoAprobacion, QStringLiteral("JPEREZ    "));
    EXPECT_EQ(HoraAprobacion, QStringLiteral("14:30"));
    EXPECT_EQ(FechaCartilla.Dia, 13);
    EXPECT_EQ(FechaCartilla.Mes, 12);
    EXPECT_EQ(FechaCartilla.Ano, 2026);

    EXPECT_EQ(NumeroBarras, 1);
    EXPECT_EQ(ColumnaPesoBarras, 1);
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("3/8"));
    EXPECT_FLOAT_EQ(Barras[1].Diametro, 9.525f);
    EXPECT_EQ(NumeroMallas, 0);

    ASSERT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("V-1"));
    ASSERT_EQ(Elementos(0, 1).NumeroLineas, 2);
    EXPECT_EQ(Elementos(0, 1).Lineas[1], lineas[0]);
    EXPECT_EQ(Elementos(0, 1).Lineas[2], lineas[1]);
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("C-1"));
    ASSERT_EQ(Elementos(0, 2).NumeroLineas, 1);
    EXPECT_EQ(Elementos(0, 2).Lineas[1], lineas[2]);
    EXPECT_EQ(NumeroErroresLectura, 0);

    ASSERT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[1].Nombre, QStringLiteral("Total"));
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("Piso 1"));
    EXPECT_EQ(Grupos[2].Cantidad[1], 3);
    EXPECT_EQ(Grupos[2].Cantidad[2], 1);
    EXPECT_EQ(NumeroEsquemas, 0);
    ASSERT_EQ(NumeroReferencias, 1);
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("R00"));
    EXPECT_EQ(ReferenciasDefinicion[1].Definicion, QStringLiteral("3/8  6.00"));
    EXPECT_FLOAT_EQ(TextosAdicionales[1].X, 2.5f);
    EXPECT_FLOAT_EQ(TextosAdicionales[1].Y, 1.5f);
    EXPECT_EQ(TextosAdicionales[1].Texto, QStringLiteral("Obra"));
    EXPECT_FLOAT_EQ(TextosAdicionales[0].X, 1);
    EXPECT_FLOAT_EQ(TextosAdicionales[0].Y, 2);
    EXPECT_EQ(TextosAdicionales[0].Texto, QStringLiteral("Hoja"));

    // Written back, the file is the same byte for byte; the preferences record carries the weight
    // totals of the schedule as the preferences line computes them.
    registros[1] = PreferenciasDibujosComoTexto(-1);
    // The selection flags are read and not applied: the groups keep the flags they had.
    registros[registros.indexOf(QStringLiteral("Total")) + 1] = QStringLiteral(" 0");
    ArchivoCartilla = Ruta(QStringLiteral("copia.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_FALSE(ErrorCompartido);
    const QByteArray escritos = LeerBytes(ArchivoCartilla);
    EXPECT_EQ(escritos.toHex(), ArmarArchivoCartilla(registros).toHex());
    // Record by record, to tell which one differs.
    ASSERT_TRUE(AbrirCartillaDeBytes(escritos, QStringLiteral("copia")));
    for (const QString& r : registros) EXPECT_EQ(LeerRegistro(), r);
    CerrarArchivoCartilla();
    // The save leaves the schedule numbers as they were.
    EXPECT_EQ(ConsecutivoCartilla[0][3], 57);
}

// A scheme file that is there but could not be looked at or read whole is told with its reason, and the
// scheme of that name stays as it was: it is not taken for an empty one, and the schedule that carries
// it is written with it whole, byte for byte as before the folder of schemes was loaded again.
TEST_F(PruebasArchivoCartilla, UnEsquemaQueNoSeLeyoNoSeGuardaVacioConLaCartilla) {
    EdicionActiva = Edicion{};
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    PonerElementoPrueba(1, QStringLiteral("V-1"), {FormatearLinea(QStringLiteral("2 3/8 6"), 0, 0)});
    const QString carpeta = Ruta(QStringLiteral("esquemas"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString esquema = QDir(carpeta).filePath(QStringLiteral("U30.esq"));
    const QByteArray contenido = "U30    2      \"AY BX -AY\"   \"A    .3    .25    .5   B    .5    .5    .8   \"\r\n";
    ASSERT_TRUE(EscribirBytes(esquema, contenido));
    ASSERT_EQ(CargarCarpetaEsquemas(carpeta), 1);
    ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    ASSERT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    const QByteArray antes = LeerBytes(ArchivoCartilla);
    ASSERT_TRUE(antes.contains("AY BX -AY"));
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        {
            const ArchivoQueFalla archivo(falla, QStringLiteral("/U30.esq"), contenido.size());
            dialogos.ResponderMensaje(vbOK);
            EXPECT_EQ(CargarCarpetaEsquemas(carpeta), 0);
        }
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{MensajeNoSePudoLeer(esquema, falla.motivo)});
        EXPECT_EQ(NumeroEsquemas, 1);
        GuardarCartilla(0, -1, 0, 0);
        EXPECT_FALSE(ErrorCompartido);
        EXPECT_EQ(LeerBytes(ArchivoCartilla), antes);
        EXPECT_EQ(LeerBytes(esquema), contenido);
    }
}

// Drawing preferences that stand in for a preferencias.txt that could not be read are not written into
// a schedule as its own: the save reads the file again, is refused with the file and the reason while
// it still cannot be read, and once it reads the schedule carries the file's preferences.
TEST_F(PruebasArchivoCartilla, LasPreferenciasQueNoSeLeyeronNoSeGuardanConLaCartilla) {
    EdicionActiva = Edicion{};
    const QString preferencias = RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\preferencias.txt")));
    const QByteArray contenido = "KESTRA    PREFERENCIAS DIBUJOS  10   30   5   350   15   20   1\r\n";
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        VaciarEstadoCartilla();
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        PonerElementoPrueba(1, QStringLiteral("V-1"), {FormatearLinea(QStringLiteral("2 3/8 6"), 0, 0)});
        ASSERT_TRUE(EscribirBytes(preferencias, contenido));
        ArchivoCartilla = Ruta(QStringLiteral("obra.kvz"));
        const QByteArray previo = "una cartilla anterior";
        ASSERT_TRUE(EscribirBytes(ArchivoCartilla, previo));
        dialogos.Limpiar();
        {
            const ArchivoQueFalla archivo(falla, QStringLiteral("/preferencias.txt"), contenido.size());
            dialogos.ResponderMensaje(vbOK);
            LeerPreferenciasDibujos();
            dialogos.ResponderMensaje(vbOK);
            GuardarCartilla(0, -1, 0, 0);
        }
        const QString noLeido = MensajeNoSePudoLeer(preferencias, falla.motivo);
        EXPECT_TRUE(ErrorCompartido);
        EXPECT_EQ(dialogos.TextosMostrados(),
                  (QStringList{noLeido, QStringLiteral("No fue posible guardar el archivo ") + ArchivoCartilla +
                                            QLatin1Char('\r') + noLeido}));
        EXPECT_EQ(LeerBytes(ArchivoCartilla), previo);

        // The folder is back: the save reads the preferences again and writes them with the schedule.
        dialogos.Limpiar();
        GuardarCartilla(0, -1, 0, 0);
        EXPECT_FALSE(ErrorCompartido);
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
        EXPECT_EQ(LeerBytes(preferencias), contenido);
        PreferenciasDibujo = TipoPreferenciasDibujo{};
        ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
        EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 30);
        EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloAbajoGanchos, 350);
        EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 1);
    }
}

TEST_F(PruebasArchivoCartilla, UnArchivoNumeradoParaLaBodega1SeAbreEnLaBodega1) {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    TipoBarra leida;
    LeerRenglonBarra(leida, LineaTipoBarra(Barras[1]));
    const QStringList lineas = {FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0),
                                FormatearLinea(QStringLiteral("4 E 3/8 .2x.3"), 0, 0),
                                FormatearLinea(QStringLiteral("2 3/8 9"), 0, 0)};
    struct Caso {
        const char* nombre;
        bool numeracionLocal;
        const char* numeroBodega1;  // field 14 of the preferences record
        int16_t esperada;
    };
    const Caso casos[] = {
        {"numbered for warehouse 1", false, "  5", 1},
        {"no number for warehouse 1", false, " -1", 0},
        {"number 0 for warehouse 1", false, "  0", 0},
        // Where numbers are not taken from schedule files the file never decides the warehouse.
        {"local numbering", true, "  5", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdicionActiva = Edicion{};
        EdicionActiva.EdicionNumeracionLocal = c.numeracionLocal;
        QStringList registros = RegistrosDeEjemplo(lineas, LineaTipoBarra(leida));
        registros[1].replace(QStringLiteral("57   57  -1  -1"),
                             QStringLiteral("57   57  -1 ") + QString::fromLatin1(c.numeroBodega1));
        VaciarEstadoCartilla();
        BodegaDelArchivo = c.esperada == 1 ? 0 : 1;  // the opposite of what the file says
        ColumnaPesoBarras = -1;
        const QString ruta = Ruta(QStringLiteral("bodega.kvz"));
        ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(registros)));
        ASSERT_TRUE(AbrirCartillaBinaria(ruta));
        EXPECT_EQ(BodegaDelArchivo, c.esperada);
        // Without the two-warehouse flags the schedule takes the file's warehouse.
        EXPECT_EQ(DeterminarBodegaCartilla(), c.esperada);
        dialogos.Limpiar();
    }
    BodegaDelArchivo = 0;
}

TEST_F(PruebasArchivoCartilla, UnaCartillaSinSeccionesFinalesLeeCerosYElTextoDePagina) {
    EdicionActiva = Edicion{};
    ColumnaPesoBarras = -1;
    ImprimirReferencias = -1;
    TextosAdicionales[3].Texto = QStringLiteral("viejo");
    QStringList r = {QStringLiteral("norvk-quantelo"),
                     QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS"),
                     QStringLiteral("A"),
                     QStringLiteral("B"),
                     QStringLiteral("\"x\""),
                     QString(),
                     QStringLiteral("NADA"),
                     QStringLiteral(" 1"),
                     QStringLiteral(" 2"),
                     QStringLiteral(" 2020"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 0"),
                     QStringLiteral(" 1"),
                     QStringLiteral("Total"),
                     QStringLiteral(" -1"),
                     QString()};
    const QString ruta = Ruta(QStringLiteral("vieja.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(r)));
    PesoEnLibras = false;
    ASSERT_TRUE(AbrirCartillaBinaria(ruta));
    EXPECT_EQ(NumeroElementos[0], 0);
    EXPECT_EQ(NumeroGrupos, 1);
    EXPECT_EQ(NumeroEsquemas, 0);
    EXPECT_EQ(NumeroReferencias, 0);
    EXPECT_EQ(ImprimirReferencias, 0);
    EXPECT_EQ(TextosAdicionales[3].Texto, QString());
    EXPECT_FLOAT_EQ(TextosAdicionales[0].X, 2.0f);
    EXPECT_FLOAT_EQ(TextosAdicionales[0].Y, 4.2f);
    EXPECT_EQ(TextosAdicionales[0].Texto, QStringLiteral("Página"));
    // A record 7 without the upload tag clears the upload date, and without "APR_" the approval.
    EXPECT_EQ(FechaSubida.Dia, 0);
    EXPECT_EQ(FechaAprobacion.Ano, 0);
    EXPECT_EQ(TextoAprobacion, QStringLiteral("          "));
    // An empty record 6 leaves the weight unit as it was; the first prefix number is -1.
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_EQ(Cabeceras[0].NumeroDDP, -1);
    EXPECT_EQ(Cabeceras[0].DireccionObra, QStringLiteral("x"));
}

TEST_F(PruebasArchivoCartilla, ElRegistroDeUnidadesEnLibrasConvierteLasTablasYUnNombreEntreComillasLasPierde) {
    EdicionActiva = Edicion{};
    ColumnaPesoBarras = -1;
    QStringList r = {QStringLiteral("norvk-quantelo"),
                     QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS"),
                     QStringLiteral("A"),
                     QStringLiteral("B"),
                     QStringLiteral("\"x\""),
                     QStringLiteral("  { -1 }"),
                     QStringLiteral("DOSEE_20250102APR_20250103ABC       09:05"),
                     QStringLiteral(" 1"),
                     QStringLiteral(" 2"),
                     QStringLiteral(" 2020"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 1"),
                     QStringLiteral("\"V \"1\"\""),
                     QStringLiteral(" 0"),
                     QStringLiteral(" 0")};
    const QString ruta = Ruta(QStringLiteral("libras.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(r)));
    ASSERT_TRUE(AbrirCartillaBinaria(ruta));
    EXPECT_TRUE(PesoEnLibras);
    EXPECT_EQ(UnidadTablasBarras, 1);
    EXPECT_EQ(UnidadTablaMallas, 1);
    EXPECT_EQ(FechaSubida.Ano, 2025);
    EXPECT_EQ(FechaSubida.Dia, 2);
    EXPECT_EQ(FechaAprobacion.Dia, 3);
    EXPECT_EQ(HoraAprobacion, QStringLiteral("09:05"));
    ASSERT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("V \"1\""));
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 0);
}

TEST_F(PruebasArchivoCartilla, UnaLineaConErrorSeAvisaSeGuardaComoSeLeyoYSeCuenta) {
    EdicionActiva = Edicion{};
    ColumnaPesoBarras = -1;
    QStringList r = {QStringLiteral("norvk-quantelo"),
                     QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS"),
                     QStringLiteral("A"),
                     QStringLiteral("B"),
                     QStringLiteral("\"x\""),
                     QString(),
                     QStringLiteral(""),
                     QStringLiteral(" 1"),
                     QStringLiteral(" 2"),
                     QStringLiteral(" 2020"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 0 + 0"),
                     QStringLiteral(" 1"),
                     QStringLiteral("V-9"),
                     QStringLiteral(" 1"),
                     QStringLiteral("3  NOEXISTE  6"),
                     QStringLiteral(" 0")};
    const QString ruta = Ruta(QStringLiteral("errores.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(r)));
    int vecesVentana = 0;
    MostrarFormaErrores = [&] { ++vecesVentana; };
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(AbrirCartillaBinaria(ruta));
    MostrarFormaErrores = nullptr;
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(
        QStringLiteral("En el elemento V-9  en la linea \r\n3  NOEXISTE  6\r\nHay un error\r\n")));
    EXPECT_EQ(NumeroErroresLectura, 1);
    ASSERT_EQ(ErroresLectura.size(), 1);
    EXPECT_EQ(ErroresLectura[0], dialogos.TextosMostrados()[0] + QStringLiteral("\r\n"));
    EXPECT_EQ(vecesVentana, 1);
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("3  NOEXISTE  6"));

    // Saved again, the refused line is written as it stands, not cut down to its quantity, and the
    // next open finds it whole.
    ArchivoCartilla = Ruta(QStringLiteral("errores-otra-vez.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("3  NOEXISTE  6"));
}

// A schedule as large as the tables allow, 510 elements of 200 lines, whose every line is refused:
// far more errors than a 16-bit count holds. Each one is told and counted, and the errors window
// opens once, with the whole count in force.
TEST_F(PruebasArchivoCartilla, UnaCartillaLlenaDeLineasConErrorLasCuentaTodas) {
    EdicionActiva = Edicion{};
    ColumnaPesoBarras = -1;
    const QStringList r = RegistrosDeCartillaConErrores(MaxElementos);
    const int todas = MaxElementos * MaxLineas;
    ASSERT_EQ(todas, 102000);
    const QString ruta = Ruta(QStringLiteral("todas con error.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(r)));
    int vecesVentana = 0;
    int64_t contadasAlMostrar = -1;
    MostrarFormaErrores = [&] {
        ++vecesVentana;
        contadasAlMostrar = NumeroErroresLectura;
    };
    for (int k = 0; k < todas; ++k) dialogos.ResponderMensaje(vbOK);
    const bool abierta = AbrirCartillaBinaria(ruta);
    MostrarFormaErrores = nullptr;
    ASSERT_TRUE(abierta);
    EXPECT_EQ(dialogos.Mostrados().size(), todas);
    EXPECT_EQ(NumeroErroresLectura, todas);
    EXPECT_EQ(ErroresLectura.size(), todas);
    EXPECT_EQ(vecesVentana, 1);
    EXPECT_EQ(contadasAlMostrar, todas);
    EXPECT_TRUE(ErroresLectura.last().startsWith(QStringLiteral("En el elemento V-510  en la linea \r\n")));
    EXPECT_EQ(NumeroElementos[0], MaxElementos);
}

// A mesh whose type asks for a least quantity refuses a sheet below it, even where the same sheet
// stands before in a larger quantity: the open tells that line and no other. The lines are in the
// stored form of their definition, as a file written before the type asked for a least quantity
// holds them.
TEST_F(PruebasArchivoCartilla, UnaMallaBajoSuCantidadMinimaSeAvisaAunqueAntesSeLeyoConMas) {
    EdicionActiva = Edicion{};  // the general edition: the file's types replace the working ones
    DefinirMallaPrueba(1, QStringLiteral("M188"), 6, 0.15f, 3.02f);
    Mallas[1].FabricacionEspecial = -1;
    Mallas[1].CantidadEspeciales = 5;
    const QString guardada = FormatearLinea(QStringLiteral("10 M M188 2X5"), 0, 0);
    ASSERT_TRUE(guardada.startsWith(QStringLiteral("10  M  "))) << guardada.toStdString();
    const QString definicion = guardada.mid(2);
    PonerElementoPrueba(1, QStringLiteral("LOSA"),
                        {guardada, QStringLiteral("2") + definicion, QStringLiteral("7") + definicion});
    ArchivoCartilla = Ruta(QStringLiteral("minima.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    ColumnaPesoBarras = -1;
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
    EXPECT_EQ(NumeroErroresLectura, 1);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("En el elemento LOSA  en la linea \r\n2") +
                                                         definicion + QStringLiteral("\r\nHay un error\r\n")))
        << dialogos.TextosMostrados()[0].toStdString();
}

// In the Pellux edition every lookup of a mesh type by one of its names makes that name the main one
// and gives the former main name the found one's place. Opening a schedule analyses each of its
// lines, and so does saving it: afterwards the names stand as analysing each line on its own leaves
// them, however often a definition repeats, with the same quantity or another, typed or read back in
// its stored form, accepted or refused. Each case is one whose lines, analysed once more, leave the
// names as they are, so the answer does not depend on how many times the open or the save walks them.
TEST_F(PruebasArchivoCartilla, LosNombresDeMallaQuedanComoAlAnalizarCadaLineaEnPellux) {
    struct Caso {
        const char* nombre;
        std::vector<std::vector<const char*>> elementos;  // the lines as typed, by element
        bool abrir;             // saved first, then opened from its file and saved again
        int refusadas;          // lines the open tells as errors
        const char* esperados;  // the names of type 1 after the lines, main name first
    };
    const Caso casos[] = {
        {"a definition met again with another quantity",
         {{"5 M X188 2X6", "5 M M188 2X6", "6 M X188 2X6"}}, true, 0, "X188 Q188 M188"},
        {"the standard size written and left out: one stored text",
         {{"5 M Q188", "5 M X188", "5 M Q188", "5 M X188 2.35X6", "5 M Q188"}}, true, 0, "Q188 M188 X188"},
        {"lines typed and saved without opening", {{"5 M X188 2X6", "5 M M188 2X6", "5 M X188 2X6"}}, false, 0,
         "X188 Q188 M188"},
        {"over two elements, with a second type between",
         {{"3 M Q188 2X6", "2 M Q131", "4 M M188"}, {"3 M Q188 2X6", "2 M M131", "1 M X188"}}, true, 0,
         "X188 M188 Q188"},
        {"a line refused after its type was found",
         {{"1 M X188 2.6X6", "1 M M188 2X6", "1 M X188 2.6X6"}}, true, 2, "X188 Q188 M188"},
    };
    // The names of every mesh type, main name first.
    const auto nombres = [] {
        QStringList t;
        for (int i = 1; i <= NumeroMallas; ++i) {
            const TipoMalla& m = Mallas[size_t(i)];
            t << m.Nomenclatura[1] + QLatin1Char(' ') + m.Nomenclatura[2] + QLatin1Char(' ') + m.Nomenclatura[3];
        }
        return t.join(QStringLiteral(" | "));
    };
    // The Pellux edition reads its shared bar catalogue from the data folder on every open.
    CarpetaBodegaActual() = programa;
    ASSERT_TRUE(QFile::copy(programa + QStringLiteral("/torv.BRR2"), programa + QStringLiteral("/Pellux.brr2")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        VaciarEstadoCartilla();
        EdicionActiva = Edicion{};  // the general edition writes the file: no name moves
        DefinirMallaPrueba(1, QStringLiteral("M188"), 6, 0.15f, 3.02f);
        Mallas[1].Nomenclatura[2] = QStringLiteral("Q188");
        Mallas[1].Nomenclatura[3] = QStringLiteral("X188");
        DefinirMallaPrueba(2, QStringLiteral("M131"), 5, 0.15f, 2.08f);
        Mallas[2].Nomenclatura[2] = QStringLiteral("Q131");
        int e = 0;
        for (const auto& lineas : c.elementos) {
            QStringList t;
            for (const char* l : lineas) t << QString::fromLatin1(l);
            ++e;
            PonerElementoPrueba(e, QStringLiteral("LOSA %1").arg(e), t);
        }
        ArchivoCartilla = Ruta(QStringLiteral("mallas.kvz"));
        if (c.abrir) {
            // Written and read back in the general edition, so that the schedule holds its lines as
            // the file stores them.
            GuardarCartilla(0, -1, 0, 0);
            ASSERT_FALSE(ErrorCompartido);
            ColumnaPesoBarras = -1;  // the file's types replace the working ones
            for (int k = 0; k < c.refusadas; ++k) dialogos.ResponderMensaje(vbOK);
            ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
            ASSERT_EQ(NumeroErroresLectura, c.refusadas);
        }

        // Each line of the schedule as it is opened or saved, analysed on its own: once, and
        // once more to check that a second walk over the lines changes nothing.
        const auto tiposAntes = Mallas;
        EdicionActiva.Pellux = true;
        int refusadas = 0;
        const auto analizarCadaLinea = [&] {
            for (int k = 1; k <= NumeroElementos[0]; ++k) {
                const ElementoCartilla& el = Elementos(0, k);
                for (int j = 1; j <= el.NumeroLineas; ++j) {
                    QString salida;
                    int16_t columna = -1;
                    if (AnalizarLinea(el.Lineas[size_t(j)], 0, 0, salida, columna, 0) != QLatin1String("BIEN"))
                        ++refusadas;
                }
            }
        };
        analizarCadaLinea();
        const QString esperados = nombres();
        EXPECT_TRUE(esperados.startsWith(QString::fromLatin1(c.esperados) + QStringLiteral(" |")))
            << esperados.toStdString();
        EXPECT_EQ(refusadas, c.refusadas);
        analizarCadaLinea();
        ASSERT_EQ(nombres(), esperados) << "the case depends on how often the lines are walked";
        Mallas = tiposAntes;

        if (c.abrir) {
            ColumnaPesoBarras = -1;
            for (int k = 0; k < c.refusadas; ++k) dialogos.ResponderMensaje(vbOK);
            ASSERT_TRUE(AbrirCartillaBinaria(ArchivoCartilla));
            EXPECT_EQ(nombres(), esperados) << "after the open";
        }
        GuardarCartilla(0, -1, 0, 0);
        ASSERT_FALSE(ErrorCompartido);
        EXPECT_EQ(nombres(), esperados) << "after the save";
    }
}

// ---- Malformed files --------------------------------------------------------------------------------

namespace {

QStringList RegistrosMinimos() {
    return {QStringLiteral("norvk-quantelo"),
            QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS"),
            QStringLiteral("A"),
            QStringLiteral("B"),
            QStringLiteral("\"x\""),
            QString(),
            QString(),
            QStringLiteral(" 1"),
            QStringLiteral(" 2"),
            QStringLiteral(" 2020"),
            QStringLiteral(" 0 + 0"),
            QStringLiteral(" 0 + 0"),
            QStringLiteral(" 1"),
            QStringLiteral("E"),
            QStringLiteral(" 0"),
            QStringLiteral(" 1"),
            QStringLiteral("Total"),
            QStringLiteral(" -1"),
            QStringLiteral(" 1 ")};
}

struct CasoDanado {
    const char* nombre;
    QByteArray (*armar)();
};

QByteArray ConRegistro(int indice, const QString& texto) {
    QStringList r = RegistrosMinimos();
    r[indice] = texto;
    return ArmarArchivoCartilla(r);
}

QByteArray ConCambioDeBytes(qsizetype desde, const QByteArray& bytes) {
    QByteArray b = ArmarArchivoCartilla(RegistrosMinimos());
    b.replace(desde, bytes.size(), bytes);
    return b;
}

const CasoDanado casosDanados[] = {
    {"cortado a la mitad", [] { return ArmarArchivoCartilla(RegistrosMinimos()).left(150); }},
    {"sin el ultimo byte", [] { return ArmarArchivoCartilla(RegistrosMinimos()).chopped(1); }},
    {"sin registro final",
     [] {
         QByteArray b = ArmarArchivoCartilla(RegistrosMinimos());
         return b.left(b.size() - 30);
     }},
    {"posicion siguiente fuera del archivo", [] { return ConCambioDeBytes(0, Hex("0000000000408F40")); }},  // 1000
    {"posicion siguiente hacia atras", [] { return ConCambioDeBytes(26, Hex("000000000000F03F")); }},       // 1
    {"posicion siguiente no entera", [] { return ConCambioDeBytes(0, Hex("0000000000803B40")); }},          // 27.5
    {"posicion que no es un numero", [] { return ConCambioDeBytes(0, Hex("000000000000F87F")); }},          // NaN
    {"registro que apunta a si mismo", [] { return ConCambioDeBytes(0, Hex("000000000000F03F")); }},
    {"longitud negativa", [] { return ConCambioDeBytes(8, Hex("FFFF")); }},
    {"longitud mas alla del final", [] { return ConCambioDeBytes(8, Hex("FF7F")); }},
    {"archivo vacio", [] { return QByteArray(); }},
    {"demasiados elementos", [] { return ConRegistro(12, QStringLiteral(" 511")); }},
    {"elementos negativos", [] { return ConRegistro(12, QStringLiteral(" -3")); }},
    {"mas elementos que registros", [] { return ConRegistro(12, QStringLiteral(" 5")); }},
    {"demasiadas lineas", [] { return ConRegistro(14, QStringLiteral(" 201")); }},
    {"mas lineas que registros", [] { return ConRegistro(14, QStringLiteral(" 30")); }},
    {"demasiados grupos", [] { return ConRegistro(15, QStringLiteral(" 31")); }},
    {"mas grupos que registros", [] { return ConRegistro(15, QStringLiteral(" 2")); }},
    {"demasiadas barras", [] { return ConRegistro(10, QStringLiteral(" 71 + 0")); }},
    {"demasiadas mallas", [] { return ConRegistro(11, QStringLiteral(" 201 + 0")); }},
    {"cantidad enorme", [] { return ConRegistro(12, QStringLiteral(" 1E+30")); }},
    {"demasiados esquemas",
     [] {
         QStringList r = RegistrosMinimos();
         r << QStringLiteral(" 101");
         return ArmarArchivoCartilla(r);
     }},
    {"demasiadas referencias",
     [] {
         QStringList r = RegistrosMinimos();
         r << QStringLiteral(" 0") << QStringLiteral(" 601");
         return ArmarArchivoCartilla(r);
     }},
    {"mas referencias que registros",
     [] {
         QStringList r = RegistrosMinimos();
         r << QStringLiteral(" 0") << QStringLiteral(" 2") << QStringLiteral("R1");
         return ArmarArchivoCartilla(r);
     }},
    {"centro de operacion inexistente",
     [] { return ConRegistro(1, QStringLiteral("K P D 0 0 0 0 0 0 0 1 1 1 1 0 0 0 0 0 0 21")); }},
};

}  // namespace

TEST_F(PruebasArchivoCartilla, UnArchivoDanadoSeRechazaConSuNombreYLaCartillaQuedaIntacta) {
    EdicionActiva = Edicion{};
    // The minimal file itself reads.
    {
        const QString ruta = Ruta(QStringLiteral("minima.kvz"));
        ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla(RegistrosMinimos())));
        ColumnaPesoBarras = -1;
        ASSERT_TRUE(AbrirCartillaBinaria(ruta));
        ASSERT_EQ(NumeroElementos[0], 1);
        EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("E"));
    }
    for (const CasoDanado& caso : casosDanados) {
        SCOPED_TRACE(caso.nombre);
        VaciarEstadoCartilla();
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        PonerElementoPrueba(1, QStringLiteral("ABIERTO"), {QStringLiteral("1 3/8 6")});
        NumeroGrupos = 2;
        Grupos[2].Nombre = QStringLiteral("G");
        Grupos[2].Cantidad[1] = 4;
        Cabecera1 = QStringLiteral("MIO");
        PreferenciasDibujo.AnguloGanchoEstribos = 33;
        ColumnaPesoBarras = -1;
        const QString ruta = Ruta(QStringLiteral("danado.kvz"));
        ASSERT_TRUE(EscribirBytes(ruta, caso.armar()));
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        // A reader that loops on the damaged file fails here, naming the case, instead of hanging.
        ASSERT_TRUE(TerminaAntesDe(20, [&] { AbrirCartillaBinaria(ruta); }));
        EXPECT_FALSE(AbrirCartillaBinaria(ruta));
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("El archivo ") + ruta))
            << dialogos.TextosMostrados()[0].toStdString();
        EXPECT_EQ(NumeroElementos[0], 1);
        EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("ABIERTO"));
        EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("1 3/8 6"));
        EXPECT_EQ(NumeroGrupos, 2);
        EXPECT_EQ(Grupos[2].Cantidad[1], 4);
        EXPECT_EQ(NumeroBarras, 1);
        EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("3/8"));
        EXPECT_EQ(Cabecera1, QStringLiteral("MIO"));
        EXPECT_FLOAT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 33);
        EXPECT_EQ(ColumnaPesoBarras, -1);
    }
}

TEST_F(PruebasArchivoCartilla, UnArchivoQueNoEsCartillaSeRechaza) {
    const QString ruta = Ruta(QStringLiteral("otro.kvz"));
    ASSERT_TRUE(EscribirBytes(ruta, ArmarArchivoCartilla({QStringLiteral("KESTRA")})));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(AbrirCartillaBinaria(ruta));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("El archivo ") + ruta));
}

// ---- Round trips and the writer's variants -----------------------------------------------------------

namespace {

// Lines of every kind the catalogues of the test allow: straight bars with and without hooks,
// stirrups, circles, spirals, triangles, bent bars by segments, coils, packages, variable lengths,
// meshes and polylines.
const QStringList lineasDeTodoTipo = {
    QStringLiteral("12 3/8 6 L L"),     QStringLiteral("3 1/2 9"),           QStringLiteral("4 E 3/8 .2x.3"),
    QStringLiteral("2 C 1/2 .5/.1"),    QStringLiteral("1 R 1/2 3/.3"),      QStringLiteral("6 T 3/8 .2x.3"),
    QStringLiteral("1 X 3/8 9 2"),      QStringLiteral("1 CH 3/8 9"),        QStringLiteral("1 PQ 1/2 5000"),
    QStringLiteral("12 V 3/8 5.4 L L"), QStringLiteral("1 P 3/8 L 1X 1Y U"), QStringLiteral("1 P 3/8 .2<135"),
    QStringLiteral("2 M M188 2X6"),     QStringLiteral("5 3/8 6 -L0.1"),
};

void CatalogosDePrueba() {
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    DefinirBarraPrueba(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    DefinirMallaPrueba(1, QStringLiteral("M188"), 6, 0.15f, 3.02f);
}

void CartillaDePrueba(const QStringList& lineas = lineasDeTodoTipo) {
    CatalogosDePrueba();
    PonerElementoPrueba(1, QStringLiteral("VIGA 1"), lineas.mid(0, 8));
    PonerElementoPrueba(2, QStringLiteral("COLUMNA 1"), lineas.mid(8));
    PonerElementoPrueba(3, QStringLiteral("VACIO"), {});
    NumeroGrupos = 3;
    Grupos[1].Nombre = QStringLiteral("Total");
    Grupos[2].Nombre = QStringLiteral("Piso 1");
    Grupos[3].Nombre = QStringLiteral("Piso 2");
    for (int e = 1; e <= 3; ++e) {
        Grupos[2].Cantidad[size_t(e)] = int16_t(e);
        Grupos[3].Cantidad[size_t(e)] = int16_t(10 * e);
        Grupos[1].Cantidad[size_t(e)] = int16_t(11 * e);
    }
    Grupos[3].Seleccionado = -1;
    NumeroEsquemas = 1;
    Esquemas[1].Nombre = QStringLiteral("GANCHO");
    Esquemas[1].NumeroVariables = 1;
    Esquemas[1].Variables[1].Nombre = QStringLiteral("A");
    Esquemas[1].Variables[1].ValorOmision = 0.5f;
    Esquemas[1].Polilinea = QStringLiteral("A 0.2");
    NumeroReferencias = 2;
    ReferenciasDefinicion[1] = {QStringLiteral("R00"), QStringLiteral("3/8  6.00")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("E  3/8  .2x.3")};
    ImprimirReferencias = -1;
    Cabecera1 = QStringLiteral("EDIFICIO ÁLAMO");
    Cabecera2 = QStringLiteral("CIMENTACIÓN");
    Cabeceras[0].NombreCliente = QStringLiteral("Constructora \"Beta\"");
    Cabeceras[0].NombreObra = QStringLiteral("Torre, Sur");
    FechaCartilla = {13, 12, 2026};
    TextosAdicionales[0] = {2, 4.2f, QStringLiteral("Página")};
    TextosAdicionales[4] = {10, 1.25f, QStringLiteral("Revisó")};
}

}  // namespace

TEST_F(PruebasArchivoCartilla, IdaYVueltaConCadaTipoDeLineaGruposEsquemasYReferencias) {
    for (bool general : {true, false}) {
        SCOPED_TRACE(general ? "general" : "Torvalle");
        VaciarEstadoCartilla();
        EdicionActiva = general ? Edicion{} : EdicionDeLaCompilacion();
        CarpetaLibrerias = programa;  // the shipped catalogues
        CatalogosDePrueba();
        // Every kind analyses in the general edition; the local-numbering edition refuses spirals.
        QStringList validas;
        for (const QString& l : lineasDeTodoTipo) {
            if (EsLineaValida(l))
                validas << l;
            else
                ASSERT_TRUE(!general && l.contains(QLatin1String(" R "))) << l.toStdString();
        }
        CartillaDePrueba(validas);
        QStringList canonicas;
        for (const QString& l : validas) canonicas << FormatearLinea(l, 0, 0);

        ArchivoCartilla = Ruta(QStringLiteral("ida.kvz"));
        GuardarCartilla(0, -1, 0, 0);
        ASSERT_FALSE(ErrorCompartido);

        VaciarEstadoCartilla();
        CatalogosDePrueba();  // the working catalogues of the installation
        ColumnaPesoBarras = -1;
        if (general) NumeroMallas = 0;  // replaced by the file's
        ASSERT_TRUE(AbrirCartillaBinaria(Ruta(QStringLiteral("ida.kvz"))));
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
        EXPECT_EQ(NumeroErroresLectura, 0);
        ASSERT_EQ(NumeroElementos[0], 3);
        EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("VIGA 1"));
        EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("COLUMNA 1"));
        EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("VACIO"));
        EXPECT_EQ(Elementos(0, 3).NumeroLineas, 0);
        QStringList leidas;
        for (int e = 1; e <= 2; ++e)
            for (int j = 1; j <= Elementos(0, e).NumeroLineas; ++j) leidas << Elementos(0, e).Lineas[size_t(j)];
        EXPECT_EQ(leidas, canonicas);
        ASSERT_EQ(NumeroGrupos, 3);
        EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("Piso 2"));
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(Grupos[1].Cantidad[size_t(e)], 11 * e);
            EXPECT_EQ(Grupos[2].Cantidad[size_t(e)], e);
            EXPECT_EQ(Grupos[3].Cantidad[size_t(e)], 10 * e);
        }
        ASSERT_EQ(NumeroEsquemas, 1);
        EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("GANCHO"));
        EXPECT_EQ(Esquemas[1].Polilinea, QStringLiteral("A 0.2"));
        ASSERT_EQ(NumeroReferencias, 2);
        EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("R01"));
        EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("E  3/8  .2x.3"));
        EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO ÁLAMO"));
        EXPECT_EQ(Cabecera2, QStringLiteral("CIMENTACIÓN"));
        EXPECT_EQ(Cabeceras[0].NombreCliente, QStringLiteral("Constructora ''Beta''"));
        EXPECT_EQ(Cabeceras[0].NombreObra, QStringLiteral("Torre, Sur"));
        EXPECT_EQ(FechaCartilla.Ano, 2026);
        EXPECT_EQ(TextosAdicionales[4].Texto, QStringLiteral("Revisó"));
        EXPECT_FLOAT_EQ(TextosAdicionales[4].Y, 1.25f);
        // The stored catalogues: the working tables in the general edition, the from-list tables in
        // the local-numbering edition.
        if (general) {
            EXPECT_EQ(NumeroBarras, 2);
            EXPECT_EQ(Barras[2].Nomenclatura[1], QStringLiteral("1/2"));
            ASSERT_EQ(NumeroMallas, 1);
            EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("M188"));
            EXPECT_FLOAT_EQ(Mallas[1].PesoPorMetroCuadrado, 3.02f);
            EXPECT_FLOAT_EQ(Mallas[1].SeparacionTransversal, 0.15f);
        } else {
            EXPECT_EQ(NumeroBarrasCartilla, 2);
            EXPECT_EQ(BarrasCartilla[2].Nomenclatura[1], QStringLiteral("1/2"));
            ASSERT_EQ(NumeroMallasCartilla, 1);
            EXPECT_EQ(MallasCartilla[1].Nomenclatura[1], QStringLiteral("M188"));
        }
    }
}

TEST_F(PruebasArchivoCartilla, UnaCartillaEnPiesYLibrasSeGuardaEnMetrosYKilogramosConSusAvisos) {
    EdicionActiva = Edicion{};
    CatalogosDePrueba();
    PonerElementoPrueba(1, QStringLiteral("VIGA 1"),
                        {QStringLiteral("3 1/2 9"), QStringLiteral("1 3/8 6.5"), QStringLiteral("2 M M188 2X6")});
    QStringList metricas;
    for (int j = 1; j <= Elementos(0, 1).NumeroLineas; ++j)
        metricas << FormatearLinea(Elementos(0, 1).Lineas[size_t(j)], 0, 0);
    EstablecerLongitudEnPies(true);
    EstablecerPesoEnLibras(true);
    ASSERT_NE(Elementos(0, 1).Lineas[1], QStringLiteral("3 1/2 9"));  // the lengths are in feet now

    ArchivoCartilla = Ruta(QStringLiteral("pies.kvz"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("Las unidades fueron cambiadas a METROS"),
                                                       QStringLiteral("Las unidades fueron cambiadas a KILOGRAMOS")}));
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_FALSE(PesoEnLibras);

    ASSERT_TRUE(AbrirArchivoCartillaLectura(ArchivoCartilla));
    for (int k = 0; k < 5; ++k) LeerRegistro();
    EXPECT_EQ(LeerRegistro(), QStringLiteral("  { 0 }"));
    CerrarArchivoCartilla();

    VaciarEstadoCartilla();
    ColumnaPesoBarras = -1;
    ASSERT_TRUE(AbrirCartillaBinaria(Ruta(QStringLiteral("pies.kvz"))));
    ASSERT_EQ(Elementos(0, 1).NumeroLineas, metricas.size());
    for (int j = 1; j <= Elementos(0, 1).NumeroLineas; ++j)
        EXPECT_EQ(Elementos(0, 1).Lineas[size_t(j)], metricas[j - 1]);
    EXPECT_FLOAT_EQ(Barras[1].W[0], 0.56f);
}

namespace {
QStringList RegistrosDelArchivo(const QString& ruta) {
    QStringList r;
    if (!AbrirArchivoCartillaLectura(ruta)) return r;
    for (QString t = LeerRegistro(); t != QLatin1String("FINALDEARCHIVORANDOM"); t = LeerRegistro()) r << t;
    CerrarArchivoCartilla();
    return r;
}
}  // namespace

TEST_F(PruebasArchivoCartilla, ElVendedorVuelveComoSeEscribioTrasGuardarYAbrir) {
    // The seller is free text: a name (accents included), letters and digits, or a seller number.
    const QStringList vendedores = {QStringLiteral("José Núñez"), QStringLiteral("ANA-B 7"), QStringLiteral("12"),
                                    QStringLiteral("007"), QString()};
    for (const QString& vendedor : vendedores) {
        SCOPED_TRACE(vendedor.toStdString());
        VaciarEstadoCartilla();
        EdicionActiva = Edicion{};
        CartillaDePrueba();
        Cabeceras[0].VendidoPor = vendedor;
        const QString ruta = Ruta(QStringLiteral("vendedor.kvz"));
        ArchivoCartilla = ruta;
        GuardarCartilla(0, -1, 0, 0);
        ASSERT_FALSE(ErrorCompartido);
        // The general-data record keeps its layout: the seller quoted, between typed-by and ordered-by.
        const QStringList r = RegistrosDelArchivo(ruta);
        ASSERT_GT(r.size(), 4);
        EXPECT_TRUE(r[4].contains(QStringLiteral("\"\"   \"") + vendedor + QStringLiteral("\"   \"\"   ")))
            << r[4].toStdString();

        VaciarEstadoCartilla();
        CatalogosDePrueba();
        ColumnaPesoBarras = -1;
        ASSERT_TRUE(AbrirCartillaBinaria(ruta));
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
        EXPECT_EQ(Cabeceras[0].VendidoPor, vendedor);
        // The fields around it keep their places.
        EXPECT_EQ(Cabeceras[0].NombreObra, QStringLiteral("Torre, Sur"));
        EXPECT_EQ(Cabeceras[0].PedidoPor, QString());
    }
}

TEST_F(PruebasArchivoCartilla, UnSoloGrupoEscribeTotalYElGrupoConSusCantidades) {
    EdicionActiva = Edicion{};
    CartillaDePrueba();
    ArchivoCartilla = Ruta(QStringLiteral("grupo.kvz"));
    GuardarCartilla(2, -1, 0, 0);
    const QStringList r = RegistrosDelArchivo(ArchivoCartilla);
    const qsizetype g = r.indexOf(QStringLiteral("VACIO")) + 2;
    ASSERT_GT(g, 2);
    EXPECT_EQ(r.mid(g, 7), QStringList({QStringLiteral(" 2"), QStringLiteral("Total"), QStringLiteral("-1"),
                                        QStringLiteral(" 1  2  3 "), QStringLiteral("Piso 1"), QStringLiteral("-1"),
                                        QStringLiteral(" 1  2  3 ")}));
}

TEST_F(PruebasArchivoCartilla, UnaBodegaSinLineasEscribeCeroElementosYGruposVacios) {
    EdicionActiva = Edicion{};
    CatalogosDePrueba();
    PonerElementoPrueba(1, QStringLiteral("V"), {QStringLiteral("12 3/8 6 L L")});
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("G");
    Grupos[2].Seleccionado = -1;
    Grupos[2].Cantidad[1] = 5;
    ASSERT_EQ(BodegaDeLinea(QStringLiteral("12 3/8 6 L L")), 0);
    ArchivoCartilla = Ruta(QStringLiteral("bodega1.kvz"));
    GuardarCartilla(0, 1, 0, 0);
    QStringList r = RegistrosDelArchivo(ArchivoCartilla);
    const qsizetype e = r.indexOf(LineaTipoMalla(1)) + 1;  // the element count follows the mesh types
    ASSERT_GT(e, 0);
    EXPECT_EQ(r.mid(e, 8),
              QStringList({QStringLiteral(" 0"), QStringLiteral(" 2"), QStringLiteral("Total"), QStringLiteral(" 0"),
                           QString(), QStringLiteral("G"), QStringLiteral("-1"), QString()}));
    // Warehouse 0 keeps the element with its quantities.
    GuardarCartilla(0, 0, 0, 0);
    r = RegistrosDelArchivo(ArchivoCartilla);
    EXPECT_EQ(r.mid(e, 4), QStringList({QStringLiteral(" 1"), QStringLiteral("V"), QStringLiteral(" 1"),
                                        FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0)}));
    EXPECT_EQ(r.mid(e + 8, 3), QStringList({QStringLiteral("G"), QStringLiteral("-1"), QStringLiteral(" 5 ")}));
}

TEST_F(PruebasArchivoCartilla, UnaCartillaSubidaNoSeGuardaYElErrorQuedaMarcado) {
    CartillaDePrueba();
    ConsecutivoCartilla[0][0] = 57;
    FechaSubida = {5, 11, 2026};
    ArchivoCartilla = Ruta(QStringLiteral("subida.kvz"));
    ASSERT_TRUE(EscribirBytes(ArchivoCartilla, QByteArray("previo")));
    dialogos.ResponderMensaje(vbOK);
    GuardarCartilla(0, -1, -1, 0);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({QStringLiteral(
                  "La cartilla fue subida a producción el   11- 5- 2026   No puede ser guardada nuevamente")}));
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(LeerBytes(ArchivoCartilla), QByteArray("previo"));
    // Without the upload check it is written.
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_NE(LeerBytes(ArchivoCartilla), QByteArray("previo"));
}

TEST_F(PruebasArchivoCartilla, UnGuardadoQueFallaLoDiceMarcaElErrorYDejaElArchivoAnterior) {
    CartillaDePrueba();
    // A folder that does not exist.
    ArchivoCartilla = Ruta(QStringLiteral("no/existe/x.kvz"));
    dialogos.ResponderMensaje(vbOK);
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_TRUE(ErrorCompartido);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("No fue posible guardar el archivo ") +
                                                         ArchivoCartilla));
    // A record that cannot be stored stops the save before the previous file is touched.
    ArchivoCartilla = Ruta(QStringLiteral("previo.kvz"));
    ASSERT_TRUE(EscribirBytes(ArchivoCartilla, QByteArray("previo")));
    Cabecera1 = QString(40000, QLatin1Char('x'));
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_EQ(LeerBytes(ArchivoCartilla), QByteArray("previo"));
    // A save that goes through clears the error.
    Cabecera1 = QStringLiteral("x");
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_FALSE(ErrorCompartido);
}

// A disk that fills up while the schedule is written: the file would grow past the space left. The
// previous file stays byte for byte, no temporary file is left beside it, the message names the file
// and gives the system's reason, and the save is marked as failed.
TEST_F(PruebasArchivoCartilla, UnDiscoLlenoAlGuardarDejaElArchivoAnteriorYDiceLaCausa) {
    CartillaDePrueba();
    const QString carpeta = Ruta(QStringLiteral("llena"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // The size of the schedule as written, measured on a separate file.
    ArchivoCartilla = Ruta(QStringLiteral("medida.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    const qint64 tamano = LeerBytes(ArchivoCartilla).size();
    ASSERT_GT(tamano, 200);
    QFile::remove(ArchivoCartilla);

    ArchivoCartilla = carpeta + QStringLiteral("/obra.kvz");
    const QByteArray previo("contenido anterior de la cartilla");
    ASSERT_TRUE(EscribirBytes(ArchivoCartilla, previo));
    for (const long limite : {long(previo.size()), long(tamano / 2), long(tamano - 1)}) {
        const QByteArray respuesta = EnProcesoConLimiteDeArchivo(limite, [this] {
            dialogos.ResponderMensaje(vbOK);
            GuardarCartilla(0, -1, 0, 0);
            return QByteArray(ErrorCompartido ? "error|" : "sin error|") +
                   dialogos.TextosMostrados().join(QLatin1Char('|')).toUtf8();
        });
        EXPECT_EQ(QString::fromUtf8(respuesta),
                  QStringLiteral("error|No fue posible guardar el archivo ") + ArchivoCartilla + QStringLiteral("\r") +
                      QStringLiteral("El archivo es demasiado grande"))
            << "límite " << limite;
        EXPECT_EQ(LeerBytes(ArchivoCartilla), previo) << "límite " << limite;
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("obra.kvz")});
    }
    // With room enough the same save goes through.
    EXPECT_EQ(EnProcesoConLimiteDeArchivo(long(tamano), [this] {
                  dialogos.ResponderMensaje(vbOK);  // for the print settings saved after it, if they do not fit
                  GuardarCartilla(0, -1, 0, 0);
                  return QByteArray(ErrorCompartido ? "error" : "sin error");
              }),
              QByteArray("sin error"));
    EXPECT_EQ(LeerBytes(ArchivoCartilla).size(), tamano);
}
