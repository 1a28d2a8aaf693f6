// The preview's output commands on the shipped sample schedule, driven by their controls' names: the
// billing files, the ERP order before labels, metric units before the quotation, the cutting orders,
// heat numbers and suppliers, the label quantities and the picture holders.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <functional>
#include <vector>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Coladas.h"
#include "cartilla/Grupos.h"
#include "cartilla/LineasCabecera.h"
#include "catalogos/Barras.h"
#include "comun/AlAparecer.h"
#include "comun/LecturaCortada.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "erp/Cotizacion.h"
#include "paginas/EntornoPaginas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/ResumenPesos.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "principal/FormaResultadoOptimizador.h"
#include "vista_previa/FormaCantidadesEspecificas.h"
#include "vista_previa/FormaColadaProveedor.h"
#include "vista_previa/FormaVistaPrevia.h"
#include "vista_previa/ImagenesVistaPrevia.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/SalidasVistaPrevia.h"

namespace {

// Reads the whole file, giving an empty array when it cannot be opened, so a missing file and an
// empty one look the same; the polling loop in the billing-program test relies on this to wait for
// the marker file.
QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns true only when the file opened and every byte was written, so an ASSERT on it catches a
// short write as well as a failed open.
bool EscribirArchivo(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(datos) == datos.size();
}

// Fixture shared by the tests below: each test starts from the shipped sample schedule, opened and
// grouped for printing, with the recorded dialogs, billing items, load folder and cut-order window
// hook cleared.
class SalidasVistaPrevia : public PruebaPaginas {
protected:
    // The order matters: the build's edition is set before the initial configuration check, the
    // list session must report exito as -1, and the sample file must be open before
    // HacerGrupoImpresion groups it.
    void SetUp() override {
        PruebaPaginas::SetUp();
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
        ASSERT_TRUE(HacerGrupoImpresion());
        dialogos.Limpiar();
        ItemsFactura.clear();
        CarpetaCargueActual.clear();
        ArchivoCargue.clear();
        // Clears the cut-order window hook so a hook left by an earlier test cannot run here.
        MostrarVentanaOrdenDeCorte = nullptr;
    }
    // These globals outlive each form, so the holder pictures, edition images and order folder are
    // reset here to keep one test's state out of the next.
    void TearDown() override {
        ItemsFactura.clear();
        CarpetaCargueActual.clear();
        MostrarVentanaOrdenDeCorte = nullptr;
        for (SoporteImagen& s : SoportesImagen()) s.Imagen = QImage();
        ImagenesDeEdicion = ImagenesEdicion();
        CarpetaPedido.clear();
        PruebaPaginas::TearDown();
    }
    template <typename T>
    static T* Control(QWidget& forma, const QString& nombre) {
        T* c = forma.findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // A folder of the test as the data folder of warehouse 0, centre 0.
    QString CarpetaDeDatos() {
        // Sets both the warehouse 0, centre 0 folder and BodegaActual to 0, so a lookup of the
        // current warehouse's data folder resolves to this temporary folder.
        const QString carpeta = CarpetaTemporal() + QStringLiteral("/bodega0");
        QDir().mkpath(carpeta);
        CarpetasBodega[0][0] = carpeta;
        BodegaActual = 0;
        return carpeta;
    }
};

}  // namespace

TEST_F(SalidasVistaPrevia, ArchivoDeFacturacionFendraByteAByteConYSinItems) {
    EdicionActiva = Edicion();
    EdicionActiva.Fendra = true;
    const QString carpeta = CarpetaDeDatos();
    ConsecutivoCartilla[0][0] = 4321;
    Cabeceras[0].Cabecera1 = QStringLiteral("PEDIDO 77");
    Cabeceras[0].Cabecera2 = QStringLiteral("OBRA \"NORTE\"");
    // The view is chosen before the form is built, so the form opens on view 1.
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    auto* archivo = Control<QPushButton>(forma, QStringLiteral("ComArchivo"));
    ASSERT_TRUE(archivo->isEnabled());
    // Expected start of the file, all lines ending in CRLF: the consecutive padded with spaces ("
    // 4321 "), the header line, then both headers quoted and comma-separated, with each double
    // quote inside a header written as two single quotes ("OBRA \"NORTE\"" becomes "OBRA
    // ''NORTE''").
    const QByteArray cabecera = QByteArrayLiteral(" 4321 \r\n") + LineaCabecera(Cabeceras[0]).toLatin1() +
                                QByteArrayLiteral("\r\n\"PEDIDO 77\",\"OBRA ''NORTE''\"\r\n");
    const QString ruta = carpeta + QStringLiteral("/Ultimo.factura");

    // No weight summary with prices: the four header lines and a count of 0.
    dialogos.ResponderMensaje(vbNo);
    archivo->click();
    EXPECT_EQ(Contenido(ruta), cabecera + QByteArrayLiteral(" 0 \r\n"));
    ASSERT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Desea editar la factura ")});
    // Masking with 7 keeps only the button-set bits of the message style, which must be Yes/No.
    EXPECT_EQ(dialogos.Mostrados().first().botones & 7, vbYesNo);

    // A second click replaces the file with the items of the last priced summary.
    ItemsFactura = {{QStringLiteral("Barra 1/2"), 1234, 3500}, {QStringLiteral("Malla M-131"), 80.5, 4100.25}};
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbNo);
    archivo->click();
    EXPECT_EQ(Contenido(ruta), cabecera + QByteArrayLiteral(" 2 \r\n"
                                                            "\"Barra 1/2\",1234,\"   kg  \",3500\r\n"
                                                            "\"Malla M-131\",80.5,\"   kg  \",4100.25\r\n"));
}

TEST_F(SalidasVistaPrevia, FacturacionFendraAbreElProgramaDeLaCarpetaDelProgramaSinArgumentos) {
    EdicionActiva = Edicion();
    EdicionActiva.Fendra = true;
    CarpetaDeDatos();
    // A stand-in billing program that records how many arguments it was given.
    const QString marca = CarpetaTemporal() + QStringLiteral("/argumentos.txt");
    const QString programa = CarpetaPrograma() + QStringLiteral("/facturacionFendra.exe");
    ASSERT_TRUE(EscribirArchivo(programa, QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marca).toUtf8()));
    // Without the owner-execute bit the script could not be launched.
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
    // View 9 is used here to show that the billing command also works outside view 1.
    VistaActual = 9;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    // Yes to the edit question is what launches the program.
    dialogos.ResponderMensaje(vbYes);
    Control<QPushButton>(forma, QStringLiteral("ComArchivo"))->click();
    // The program runs on its own, so the marker is polled for up to 200 × 25 ms = 5 s before the
    // check.
    for (int i = 0; i < 200 && Contenido(marca).isEmpty(); ++i) QThread::msleep(25);
    EXPECT_EQ(Contenido(marca), QByteArrayLiteral("0\n"));
    // Only the edit question is shown when the program exists.
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);

    // Without the program the user is told; the file was written all the same.
    QFile::remove(programa);
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    Control<QPushButton>(forma, QStringLiteral("ComArchivo"))->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(dialogos.TextosMostrados()[1].contains(QStringLiteral("facturacionFendra.exe")));
}

TEST_F(SalidasVistaPrevia, FacturacionFendraSinCarpetaDeDatosNoEscribeNiPregunta) {
    EdicionActiva = Edicion();
    EdicionActiva.Fendra = true;
    // An empty data folder for the current warehouse and centre.
    CarpetasBodega[0][0].clear();
    BodegaActual = 0;
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    dialogos.ResponderMensaje(vbOK);
    Control<QPushButton>(forma, QStringLiteral("ComArchivo"))->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    // Only the write failure is shown; the edit question never comes.
    EXPECT_TRUE(dialogos.TextosMostrados().first().startsWith(QStringLiteral("No se pudo escribir")));
    // An empty folder must not make the file land at the filesystem root.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/Ultimo.factura")));
}

TEST_F(SalidasVistaPrevia, RegistrosDeFacturacionEnLaCarpetaDeCargueYSoloEntoncesElAviso) {
    NumerosDeCartillas[0] = 57;
    // The consecutive is stored in row 1 only for warehouse 1, otherwise row 0, under the current
    // centre.
    ConsecutivoCartilla[size_t(BodegaActual == 1 ? 1 : 0)][size_t(CentroActual)] = 57;
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    auto* archivo = Control<QPushButton>(forma, QStringLiteral("ComArchivo"));

    // A load folder that does not exist: the failure names the file and no success is shown.
    CarpetaCargueActual = CarpetaTemporal() + QStringLiteral("/no-existe/cargue");
    dialogos.ResponderMensaje(vbOK);
    archivo->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados().first().startsWith(QStringLiteral("No se pudo escribir")));

    // The load folder of the saved quotation receives the records file.
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/cargue");
    QDir().mkpath(carpeta);
    CarpetaCargueActual = carpeta;
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    archivo->click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Ya se crearon los archivos para facturación")});
    // Exactly one file is written, named by NumeroConsecutivo(0) plus ".pe".
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{NumeroConsecutivo(0) + QStringLiteral(".pe")});
}

// The labels view needs an ERP order in the first header's NombreCartilla; clearing it forces the
// prompt.
TEST_F(SalidasVistaPrevia, EtiquetasPidenLaOrdenERPYSinEllaNoCambianLaVista) {
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    // Renders the lists once so the page count can be compared after a cancelled switch.
    ASSERT_TRUE(forma.actualizar_listas_22(false));
    const int paginas = forma.Superficie().PageCount();
    Cabeceras[0].NombreCartilla.clear();
    auto* etiquetas = Control<QRadioButton>(forma, QStringLiteral("OpcionVista_5"));

    // Cancelled box: the message, and the view and the document stay as they were.
    dialogos.ResponderEntrada(QString());
    dialogos.ResponderMensaje(vbOK);
    etiquetas->click();
    ASSERT_EQ(dialogos.Mostrados().size(), 2);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("Orden UNOEE"));
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, QStringLiteral("Orden UNOEE"));
    EXPECT_EQ(dialogos.Mostrados()[1].texto, QStringLiteral("Debe ingresar un dato válido"));
    EXPECT_EQ(VistaActual, 1);
    EXPECT_EQ(forma.Superficie().PageCount(), paginas);

    // Blanks only count as nothing; a typed order is kept trimmed and the labels are shown.
    dialogos.Limpiar();
    // A reply of blanks only is treated like an empty one and the view stays at 1.
    dialogos.ResponderEntrada(QStringLiteral("   "));
    dialogos.ResponderMensaje(vbOK);
    etiquetas->click();
    EXPECT_EQ(VistaActual, 1);
    dialogos.Limpiar();
    // The reply is stored trimmed ("  OV-4411 " becomes "OV-4411") and the view switches to 5.
    dialogos.ResponderEntrada(QStringLiteral("  OV-4411 "));
    etiquetas->click();
    EXPECT_EQ(Cabeceras[0].NombreCartilla, QStringLiteral("OV-4411"));
    EXPECT_EQ(VistaActual, 5);

    // With an order nothing is asked.
    dialogos.Limpiar();
    // Leaving the view and coming back shows the stored order is reused without asking.
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_1"))->click();
    etiquetas->click();
    EXPECT_TRUE(dialogos.Mostrados().isEmpty());
    EXPECT_EQ(VistaActual, 5);
}

TEST_F(SalidasVistaPrevia, LaCotizacionLlevaLaCartillaAMetrosYKilogramos) {
    ConsecutivoCartilla[size_t(BodegaActual == 1 ? 1 : 0)][size_t(CentroActual)] = 57;
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    // Feet and pounds are both set so that view 9 must convert each one, giving one message per
    // unit in this order: metres, then kilograms.
    EstablecerLongitudEnPies(true);
    EstablecerPesoEnLibras(true);
    ASSERT_TRUE(LongitudEnPies);
    ASSERT_TRUE(PesoEnLibras);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_9"))->click();
    ASSERT_GE(dialogos.TextosMostrados().size(), 2);
    EXPECT_EQ(dialogos.TextosMostrados()[0], QStringLiteral("Las unidades fueron cambiadas a METROS"));
    EXPECT_EQ(dialogos.TextosMostrados()[1], QStringLiteral("Las unidades fueron cambiadas a KILOGRAMOS"));
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_EQ(VistaActual, 9);
    // The quotation's save button is shown once view 9 is active.
    EXPECT_FALSE(Control<QPushButton>(forma, QStringLiteral("cOMgUARDARcOTIZACION"))->isHidden());

    // A metric schedule is left alone, without a message.
    const int mostrados = dialogos.TextosMostrados().size();
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_1"))->click();
    Control<QRadioButton>(forma, QStringLiteral("OpcionVista_9"))->click();
    EXPECT_EQ(dialogos.TextosMostrados().size(), mostrados);

    // "GUARDAR" writes the quotation file in the load folder of its date and says so; the billing
    // records then go to the same folder.
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    Control<QPushButton>(forma, QStringLiteral("cOMgUARDARcOTIZACION"))->click();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    // The message ends with three spaces and today's date as dd/MM/yyyy.
    EXPECT_EQ(dialogos.TextosMostrados().first(), QStringLiteral("Ya se creó el archivo de cotización para el día   ") +
                                                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_FALSE(CarpetaCargueActual.isEmpty());
    // The quotation file is named from consecutive 57, set at the start of the test, inside the
    // load folder that saving chose.
    EXPECT_TRUE(ExisteArchivo(UnirRuta(CarpetaCargueActual, QStringLiteral("\\57.Cotizacion"))));
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    // Billing after saving writes its .pe records into that same load folder.
    Control<QPushButton>(forma, QStringLiteral("ComArchivo"))->click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Ya se crearon los archivos para facturación")});
    EXPECT_TRUE(ExisteArchivo(
        UnirRuta(CarpetaCargueActual, QStringLiteral("\\") + NumeroConsecutivo(0) + QStringLiteral(".pe"))));
}

// A group counts as chosen when its Seleccionado is -1 and its number is from 1 up to
// NumeroGrupos; flags outside that range are ignored, as the cases with 0 groups and with group 3
// of 2 show.
TEST_F(SalidasVistaPrevia, HayGruposSeleccionadosMiraLosGruposUnoEnAdelante) {
    const struct {
        int16_t numeroGrupos;
        std::vector<int> seleccionados;
        bool esperado;
    } casos[] = {
        {0, {1}, false},  // no groups: a stray flag does not count
        {3, {}, false},   // none chosen
        {3, {1}, true},   // the first group
        {3, {3}, true},   // the last group
        {2, {3}, false},  // a group beyond the count
    };
    for (const auto& c : casos) {
        // Grupos is global, so every flag is cleared before each case to stop one case's choices
        // leaking into the next.
        for (GrupoCartilla& g : Grupos) g.Seleccionado = 0;
        for (int g : c.seleccionados) Grupos[size_t(g)].Seleccionado = -1;
        NumeroGrupos = c.numeroGrupos;
        EXPECT_EQ(hayGruposSeleccionados(), c.esperado) << c.numeroGrupos;
    }
}

TEST_F(SalidasVistaPrevia, OrdenDeCorteOptimizaMuestraElResultadoYLaVistaSiete) {
    EdicionActiva.EdicionProduccion = true;
    const QString datos = CarpetaDeDatos();
    // Clearing first drops any earlier registration; the local widget is unregistered at the end
    // so no pointer to it outlives the test.
    RegistrarFormaResultadoOptimizador(nullptr);
    QWidget principal;
    RegistrarFormaResultadoOptimizador(&principal);
    VistaActual = 1;
    FormaVistaPrevia forma;
    // The form is shown because the visibility checks below need it on screen.
    forma.show();
    forma.AnteriorResize();
    auto* cortes = Control<QPushButton>(forma, QStringLiteral("ComCortes"));
    ASSERT_TRUE(cortes->isVisible()) << "shown in production editions";

    // With a stock file the optimiser's result lists it.
    const QString nombre = Barras[1].Nomenclatura[1];
    ASSERT_TRUE(EscribirArchivo(CarpetaPrograma() + QStringLiteral("/ALMACEN.ALM"),
                                ("EXISTENCIAS PLANTA NORTE\r\n" + nombre.toUtf8() + " 6 12 9 5\r\n")));
    int filas = -1;
    // Runs when the optimiser's result window appears: counts the appearance, records the stock
    // grid's row count and accepts the window so the click returns.
    AlAparecer<FormaResultadoOptimizador> resultado([&](FormaResultadoOptimizador& f) {
        filas = Control<QTableWidget>(f, QStringLiteral("GrillaExistencias"))->rowCount();
        f.accept();
    });
    cortes->click();
    EXPECT_EQ(resultado.veces, 1);
    EXPECT_GE(filas, 1);
    EXPECT_EQ(VistaActual, 7);
    EXPECT_TRUE(Control<QRadioButton>(forma, QStringLiteral("OpcionVista_7"))->isChecked());
    EXPECT_TRUE(Control<QFrame>(forma, QStringLiteral("FrameOrdenDeCorte"))->isVisible());
    // The data folder of the warehouse is the configured one again.
    EXPECT_EQ(CarpetasBodega[0][0], datos);

    // Without a stock file the window and the view come all the same; each option renders view 7.
    QFile::remove(CarpetaPrograma() + QStringLiteral("/ALMACEN.ALM"));
    VistaActual = 1;
    cortes->click();
    EXPECT_EQ(resultado.veces, 2);
    EXPECT_EQ(VistaActual, 7);
    // Each cut option stores its mode (here 1) and keeps view 7.
    Control<QRadioButton>(forma, QStringLiteral("OptionCorte_1"))->click();
    EXPECT_EQ(ModoOrdenDeCorte, 1);
    EXPECT_EQ(VistaActual, 7);
    RegistrarFormaResultadoOptimizador(nullptr);
}

// A stock file that could not be looked at or read stops the cut order: the file and the reason are told,
// and neither the optimiser's result nor the cut-order view follows (nothing ran without stock).
TEST_F(SalidasVistaPrevia, OrdenDeCorteSinExistenciasLeidasSeDetieneConElMotivo) {
    EdicionActiva.EdicionProduccion = true;
    const QString datos = CarpetaDeDatos();
    QWidget principal;
    RegistrarFormaResultadoOptimizador(&principal);
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.show();
    forma.AnteriorResize();
    auto* cortes = Control<QPushButton>(forma, QStringLiteral("ComCortes"));
    const QString ruta = CarpetaPrograma() + QStringLiteral("/ALMACEN.ALM");
    const QByteArray contenido = "EXISTENCIAS PLANTA NORTE\r\n" + Barras[1].Nomenclatura[1].toUtf8() + " 6 12 9 5\r\n";
    ASSERT_TRUE(EscribirArchivo(ruta, contenido));
    AlAparecer<FormaResultadoOptimizador> resultado([&](FormaResultadoOptimizador& f) { f.accept(); });
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        {
            const ArchivoQueFalla archivo(falla, QStringLiteral("/ALMACEN.ALM"), contenido.size());
            cortes->click();
        }
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{MensajeNoSePudoLeer(ruta, falla.motivo)});
        // No result window ever appears, and the view stays at 1 after every failure.
        EXPECT_EQ(resultado.veces, 0);
        EXPECT_EQ(VistaActual, 1);
        EXPECT_EQ(CarpetasBodega[0][0], datos);
    }
    RegistrarFormaResultadoOptimizador(nullptr);
}

TEST_F(SalidasVistaPrevia, ColadaYProveedorMuestraLosTextosDeLaOficinaYVuelveADibujar) {
    // The heat and supplier files are named by schedule number 88 inside the order folder: the
    // heats follow the bar name, and the supplier follows it in the .PROVEEDOR file.
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/pedido");
    QDir().mkpath(carpeta);
    CarpetaPedido = carpeta;
    NumerosDeCartillas[0] = 88;
    SubnumerosDeCartillas[0] = 0;
    const QString nombre = Barras[1].Nomenclatura[1];
    ASSERT_TRUE(EscribirArchivo(carpeta + QStringLiteral("/88.colada"), nombre.toUtf8() + " C-771 C-772 C-RP\r\n"));
    ASSERT_TRUE(EscribirArchivo(carpeta + QStringLiteral("/88.PROVEEDOR"), nombre.toUtf8() + " ACERIAS\r\n"));
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    // An empty document is started and ended so page 1 has no text; text found after the window
    // closes then proves the view was drawn again.
    forma.Superficie().StartDoc();
    forma.Superficie().EndDoc();
    ASSERT_TRUE(SoloTextos(forma.Superficie(), 1).isEmpty());
    QStringList primeraFila;
    AlAparecer<FormaColadaProveedor> ventana([&](FormaColadaProveedor& f) {
        auto* g = Control<QTableWidget>(f, QStringLiteral("GrillaColadas"));
        // Rows and cells are checked first, so an empty grid leaves the list empty instead of
        // crashing the callback.
        if (g->rowCount() > 0)
            for (int c = 0; c < 4; ++c) primeraFila << (g->item(0, c) ? g->item(0, c)->text() : QString());
        f.accept();
    });
    auto* colada = Control<QPushButton>(forma, QStringLiteral("ComColada"));
    EXPECT_FALSE(colada->isHidden());
    EXPECT_TRUE(colada->isEnabled()) << "enabled with the weight summary";
    colada->click();
    EXPECT_EQ(ventana.veces, 1);
    // The first row pairs the bar name with "Figurada", the first heat C-771 and the supplier
    // ACERIAS.
    EXPECT_EQ(primeraFila,
              (QStringList{nombre, QStringLiteral("Figurada"), QStringLiteral("C-771"), QStringLiteral("ACERIAS")}));
    EXPECT_FALSE(SoloTextos(forma.Superficie(), 1).isEmpty()) << "the view is rendered again after the window closes";
}

TEST_F(SalidasVistaPrevia, CantidadesEspecificasMuestraLosElementosConSuCantidadDeImpresion) {
    // Production labels are switched on (-1) for the quantities action; the flag is put back to 0
    // right after the trigger because TearDown does not reset it.
    EtiquetasProduccionActivas = -1;
    VistaActual = 1;
    FormaVistaPrevia forma;
    forma.AnteriorResize();
    // The object name is looked up as the form spells it.
    auto* accion = forma.findChild<QAction*>(QStringLiteral("CantidadesEspeficicas"));
    ASSERT_NE(accion, nullptr);
    // Element 1 of schedule 0 gets quantity 7, which the grid's first row must show as "7".
    Elementos(0, 1).Cantidad = 7;
    int filas = -1;
    QString primera, cantidad;
    AlAparecer<FormaCantidadesEspecificas> ventana([&](FormaCantidadesEspecificas& f) {
        auto* g = Control<QTableWidget>(f, QStringLiteral("GrillaCantidades"));
        filas = g->rowCount();
        primera = g->item(0, 0)->text();
        cantidad = g->item(0, 1)->text();
        f.accept();
    });
    accion->trigger();
    EtiquetasProduccionActivas = 0;
    EXPECT_EQ(ventana.veces, 1);
    EXPECT_EQ(filas, NumeroElementos[0]);
    EXPECT_EQ(primera, Elementos(0, 1).Nombre);
    EXPECT_EQ(cantidad, QStringLiteral("7"));
}

TEST_F(SalidasVistaPrevia, SoportesDeImagenDeLaVentana) {
    // Pictures are read from this folder under the program folder: small.dat is the logo, and
    // tag.dat, removed here, is the labels picture.
    const QString diseno = CarpetaPrograma() + QStringLiteral("/scandisk/cookies/datos/files");
    QDir().mkpath(diseno);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(diseno + QStringLiteral("/small.dat"), "PNG"));
    QFile::remove(diseno + QStringLiteral("/tag.dat"));
    {
        // Without "tag.dat" the label holder is 0 x 0; the production edition prints small.dat as
        // its list logo.
        EdicionActiva.EdicionProduccion = true;
        FormaVistaPrevia forma;
        int ocultos = 0;
        for (const SoporteImagen& s : SoportesImagen()) {
            auto* l = forma.findChild<QLabel*>(s.Nombre);
            ASSERT_NE(l, nullptr) << s.Nombre.toStdString();
            ocultos += l->isHidden() ? 1 : 0;
        }
        // All 45 holders exist as labels on the form and all start hidden.
        EXPECT_EQ(int(SoportesImagen().size()), 45);
        EXPECT_EQ(ocultos, 45);
        EXPECT_EQ(Soporte(QStringLiteral("ImagenEtiquetasX")).Ancho, 0);
        EXPECT_EQ(Soporte(QStringLiteral("ImagenEtiquetasX")).Alto, 0);
        EXPECT_EQ(Soporte(QStringLiteral("ImagenConLogoX")).Imagen.size(), QSize(40, 20));
        // This holder's width is fixed at 4215 whatever pictures are found.
        EXPECT_EQ(Soporte(QStringLiteral("ImagenVastrelEstandar")).Ancho, 4215);
        EXPECT_EQ(ImagenesDeEdicion.Logo(0).size(), QSize(40, 20));
    }
    {
        // "tag.dat" sizes its holder by the picture; without production this edition prints no logo.
        QImage tag(30, 12, QImage::Format_RGB32);
        tag.fill(Qt::blue);
        ASSERT_TRUE(tag.save(diseno + QStringLiteral("/tag.dat"), "PNG"));
        EdicionActiva.EdicionProduccion = false;
        FormaVistaPrevia forma;
        // With tag.dat present the labels holder takes the picture's own size, 30 × 12.
        EXPECT_EQ(Soporte(QStringLiteral("ImagenEtiquetasX")).Ancho, 30);
        EXPECT_EQ(Soporte(QStringLiteral("ImagenEtiquetasX")).Alto, 12);
        EXPECT_TRUE(ImagenesDeEdicion.Logo(0).isNull());
    }
}
