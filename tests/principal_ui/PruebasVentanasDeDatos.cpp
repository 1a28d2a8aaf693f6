// The windows behind the data directory, the warehouse, the operation centre, the optimiser and the
// upload: real windows registered by the main window, answered by their controls' names while the
// logic that asks for them waits.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "archivos/ArchivoCartilla.h"
#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/Almacen.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Cartilla.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Rutas.h"
#include "entorno/CentrosOperacion.h"
#include "principal/ComandosPrincipal.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaCentroOperacion.h"
#include "principal/FormaDirectorioDatos.h"
#include "principal/FormaPedidoExistente.h"
#include "principal/FormaResultadoOptimizador.h"
#include "principal/FormaSeleccionBodega.h"
#include "principal/OptimizadorYPrecios.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"

namespace {

// Finds a child of the window by object name. A missing control is a non-fatal failure that names
// it, and the caller receives null.
template <class C>
C* Control(QWidget& forma, const char* nombre) {
    C* c = forma.findChild<C*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

// Clicks the named button only if it was found; a missing one has already been reported by
// Control.
void Pulsar(QWidget& forma, const char* nombre) {
    if (QPushButton* b = Control<QPushButton>(forma, nombre)) b->click();
}

// Creates the parent folder, then writes the lines joined by CRLF with a final CRLF, encoded as
// Latin-1. A failed write aborts only this helper.
void Escribir(const QString& ruta, const QStringList& lineas) {
    QDir().mkpath(QFileInfo(ruta).path());
    ASSERT_TRUE(ReemplazarArchivo(ruta, (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()));
}

// Reads a file as Latin-1 and splits it on CRLF. Empty parts are dropped, so the final CRLF leaves
// no empty last line, and blank lines are not counted. A file that cannot be opened gives an empty
// list.
QStringList Lineas(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Fixture for the data windows. Each test starts and ends with every folder table, centre,
// consecutive and schedule field emptied by Vaciar.
class VentanasDeDatos : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        Vaciar();
    }
    void TearDown() override {
        DescargarBasicakestra();
        Vaciar();
        PruebaKestra::TearDown();
    }
    // Vaciar resets every table and flag the data windows read or write, so each test begins with
    // no folders, no centres, zero consecutives and no open schedule.
    void Vaciar() {
        DescargarBasicakestra();
        OlvidarVentanas();
        VaciarCatalogosYCartilla();
        for (auto* t : {&CarpetasBodega, &CarpetasEstructuras, &CarpetasRespuestasERP, &CarpetasRespaldoEstructuras})
            for (auto& b : *t) b.fill(QString());
        CarpetaDatosComunesRed.fill(QString());
        CarpetaLibreriasRed.fill(QString());
        CarpetaDatosComunes.fill(QString());
        CarpetaERPEntrada.clear();
        CarpetaERPExitosos.clear();
        CarpetaERPErrores.clear();
        NumeracionComun = false;
        for (auto& b : ConsecutivoCartilla) b.fill(0);
        CentrosOperacion.fill(CentroOperacion{});
        NumeroCentros = 0;
        CentroActual = 0;
        // Together with CentroActual this selects the first warehouse of the first centre, the
        // indices the folder tables are read with.
        BodegaActual = 0;
        CamposTexto[0] = QStringLiteral("0");
        Cabeceras[0] = DatosGenerales{};
        TextoAprobacion = QString(10, QLatin1Char(' '));
        FechaSubida = FechaSubidaCartilla{};
        ArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        RespuestaCompartida.clear();
        ErrorCompartido = false;
        CambiosSinGuardar = false;
    }
    // The shared-directory edition: the build's edition with the first two-warehouse flag and the
    // numbering taken from the data directory.
    static void EdicionDosBodegas() {
        // Turns on the first two-warehouse flag and turns off local numbering, so the numbering is
        // read from the data directory.
        EdicionActiva.EdicionDosBodegasA = true;
        EdicionActiva.EdicionNumeracionLocal = false;
    }
    // Creates the named folder under the temporary folder and returns its path, so every folder
    // handed to the program exists.
    QString Carpeta(const QString& nombre) {
        const QString ruta = QDir(CarpetaTemporal()).filePath(nombre);
        QDir().mkpath(ruta);
        return ruta;
    }
    // Every folder of centre c, all existing.
    void LlenarCentro(int c) {
        // Fills every folder of centre c, each name suffixed with the centre, so centre 1's
        // warehouse 0 folder is "bodega0-1". The three ERP folders are shared by all centres and
        // get the same path on every call.
        const size_t i = size_t(c);
        auto f = [&](const char* n) { return Carpeta(QString::fromLatin1(n) + QString::number(c)); };
        CarpetasBodega[0][i] = f("bodega0-");
        CarpetasBodega[1][i] = f("bodega1-");
        CarpetaDatosComunesRed[i] = f("comunes-");
        CarpetaLibreriasRed[i] = f("librerias-");
        CarpetasEstructuras[0][i] = f("estructuras0-");
        CarpetasEstructuras[1][i] = f("estructuras1-");
        CarpetasRespuestasERP[0][i] = f("respuestas0-");
        CarpetasRespuestasERP[1][i] = f("respuestas1-");
        CarpetasRespaldoEstructuras[0][i] = f("respaldo0-");
        CarpetasRespaldoEstructuras[1][i] = f("respaldo1-");
        CarpetaERPEntrada = Carpeta(QStringLiteral("erp-entrada"));
        CarpetaERPExitosos = Carpeta(QStringLiteral("erp-exitosos"));
        CarpetaERPErrores = Carpeta(QStringLiteral("erp-errores"));
    }
    // The fourteen lines of one centre in the configuration file, in the order this test writes
    // them. After a "VERSION 11" line, index 1 of the file is warehouse 0 and index 2 is warehouse
    // 1.
    QStringList Bloque(int c) {
        const size_t i = size_t(c);
        return {CarpetasBodega[0][i],
                CarpetasBodega[1][i],
                QStringLiteral(" 0 "),
                CarpetaDatosComunesRed[i],
                CarpetaERPEntrada,
                CarpetaERPExitosos,
                CarpetaERPErrores,
                CarpetasEstructuras[0][i],
                CarpetasEstructuras[1][i],
                CarpetaLibreriasRed[i],
                CarpetasRespuestasERP[0][i],
                CarpetasRespuestasERP[1][i],
                CarpetasRespaldoEstructuras[0][i],
                CarpetasRespaldoEstructuras[1][i]};
    }
    // Gives centre i the code codigos[i] and the name "PLANTA " followed by that code.
    // NumeroCentros holds the last index, so three codes give 2.
    static void Centros(const QStringList& codigos) {
        for (int i = 0; i < codigos.size(); ++i) {
            CentrosOperacion[size_t(i)].Codigo = codigos[i];
            CentrosOperacion[size_t(i)].Nombre = QStringLiteral("PLANTA ") + codigos[i];
        }
        NumeroCentros = int16_t(codigos.size() - 1);
    }

    QString programa;
};

// The configuration file names a warehouse-1 folder that does not exist. The startup check must
// report it, open the directory window in revision mode, and store the folder typed there.
TEST_F(VentanasDeDatos, LaRevisionDeArranqueOfreceElDirectorioYGuardaLaCarpetaCorregida) {
    EdicionDosBodegas();
    Basicakestra();
    LlenarCentro(0);
    const QString perdida = CarpetaTemporal() + QStringLiteral("/servidor/bodega1");
    CarpetasBodega[1][0] = perdida;
    const QString adato = CarpetaConfiguracionLectura() + QStringLiteral("/adato.txt");
    Escribir(adato, QStringList{QStringLiteral("VERSION 11")} + Bloque(0));
    // The catalogues are already in the local libraries folder: no copy, no message of their own.
    CarpetaAuxiliar();
    // Both catalogues are placed in the local libraries folder beforehand, so the only messages
    // are the two about the missing folder.
    for (const char* n : {"torv.BRR2", "torv.MLL2"})
        ASSERT_TRUE(QFile::copy(QDir(programa).filePath(QString::fromLatin1(n)),
                                RutaLocal(CarpetaLibrerias) + QLatin1Char('/') + QString::fromLatin1(n)));
    const QString nueva = Carpeta(QStringLiteral("bodega1-nueva"));

    bool avisoVisible = false;
    QString mostrada;
    bool senalada = true;
    // In the window, the revision label must be visible and the warehouse-1 box must show the lost
    // folder marked as not accessible. Typing an existing folder flips the "accesible" property
    // before Aceptar is pressed.
    AlAparecer<FormaDirectorioDatos> respuesta([&](FormaDirectorioDatos& f) {
        EXPECT_EQ(f.Variante(), VarianteDirectorioDatos::A);
        avisoVisible = Control<QLabel>(f, "LabelRevision")->isVisible();
        QLineEdit* bodega1 = Control<QLineEdit>(f, "TextoBodega1");
        mostrada = bodega1->text();
        senalada = !bodega1->property("accesible").toBool();
        bodega1->setText(nueva);
        EXPECT_TRUE(bodega1->property("accesible").toBool());
        Pulsar(f, "ComAceptar");
    });
    // One OK for each of the two messages about the missing folder.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    RevisarConfiguracionInicial();

    EXPECT_EQ(respuesta.veces, 1);
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{QStringLiteral("La carpeta ") + perdida + QStringLiteral("  no existe o no es accesible"),
                           QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de la "
                                          "bodega 1\n") +
                               perdida}));
    EXPECT_TRUE(avisoVisible);
    EXPECT_EQ(mostrada, perdida);
    EXPECT_TRUE(senalada);
    // The corrected folder is in the tables and in the configuration file, and the start goes on.
    EXPECT_EQ(CarpetasBodega[1][0], nueva);
    EXPECT_EQ(Lineas(adato).value(2), nueva);
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_EQ(CamposTexto[0], QStringLiteral("0"));
}

// Variant A lists both centres in a combo. Switching to centre 1 shows that centre's folders. The
// typed folder's trailing "/" is removed when stored, and the common-numbering check is written to
// the file.
TEST_F(VentanasDeDatos, ElDirectorioDeLaPrimeraVarianteEligeCentroYNumeracionComun) {
    EdicionDosBodegas();
    Centros({QStringLiteral("00"), QStringLiteral("01")});
    LlenarCentro(0);
    LlenarCentro(1);
    const QString bodega0Centro0 = CarpetasBodega[0][0];
    FormaBasicakestra* forma = Basicakestra();
    QAction* item = forma->Item(QStringLiteral("directorio"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    const QString nueva = Carpeta(QStringLiteral("bodega1-centro1-nueva"));
    QString vistaCentro1;
    AlAparecer<FormaDirectorioDatos> respuesta([&](FormaDirectorioDatos& f) {
        EXPECT_EQ(f.Variante(), VarianteDirectorioDatos::A);
        EXPECT_FALSE(Control<QLabel>(f, "LabelRevision")->isVisible());
        QComboBox* centro = Control<QComboBox>(f, "ComboCentro");
        EXPECT_TRUE(centro->isVisible());
        EXPECT_EQ(centro->count(), 2);
        EXPECT_EQ(Control<QLineEdit>(f, "TextoBodega0")->text(), bodega0Centro0);
        centro->setCurrentIndex(1);
        vistaCentro1 = Control<QLineEdit>(f, "TextoBodega0")->text();
        Control<QLineEdit>(f, "TextoBodega1")->setText(nueva + QStringLiteral("/"));
        Control<QCheckBox>(f, "ChequeNumeracionComun")->setChecked(true);
        Pulsar(f, "ComAceptar");
    });
    item->trigger();
    EXPECT_EQ(respuesta.veces, 1);
    EXPECT_EQ(vistaCentro1, CarpetasBodega[0][1]);
    // Stored without the trailing separator; centre 0 untouched.
    EXPECT_EQ(CarpetasBodega[1][1], nueva);
    EXPECT_EQ(CarpetasBodega[0][0], bodega0Centro0);
    EXPECT_TRUE(NumeracionComun);
    const QStringList escrito = Lineas(CarpetaConfiguracionEscritura() + QStringLiteral("/adato.txt"));
    // Thirty lines: two header lines, then one fourteen-line block per centre. Centre 0 takes
    // indices 2 to 15 and centre 1 indices 16 to 29.
    ASSERT_EQ(escrito.size(), 2 + 2 * 14);
    // The checked common numbering is written as "-1 " on the second header line.
    EXPECT_EQ(escrito[1], QStringLiteral("-1 "));
    // Index 2 + 14 + 1 = 17 is the second line of centre 1's block, its warehouse-1 folder.
    EXPECT_EQ(escrito[2 + 14 + 1], nueva);
}

// Variant B edits only the current centre, here centre 2, with no combo and no numbering check. An
// inaccessible folder makes Aceptar show a message and keep the window open, and Cancelar leaves
// the tables untouched.
TEST_F(VentanasDeDatos, LaSegundaVarianteEditaUnCentroYUnaCarpetaInaccesibleNoSeGuarda) {
    EdicionActiva.EdicionDosBodegasB = true;
    EdicionActiva.EdicionNumeracionLocal = false;
    Centros({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02")});
    for (int c = 0; c <= 2; ++c) LlenarCentro(c);
    CentroActual = 2;
    // A copy of the whole warehouse table, to prove afterwards that nothing was written.
    const auto antes = CarpetasBodega;
    FormaBasicakestra* forma = Basicakestra();
    QAction* item = forma->Item(QStringLiteral("directorio"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    const QString perdida = CarpetaTemporal() + QStringLiteral("/no/existe");
    bool seguiaAbierta = false;
    QString centroMostrado;
    AlAparecer<FormaDirectorioDatos> respuesta([&](FormaDirectorioDatos& f) {
        EXPECT_EQ(f.Variante(), VarianteDirectorioDatos::B);
        EXPECT_FALSE(Control<QComboBox>(f, "ComboCentro")->isVisible());
        EXPECT_FALSE(Control<QCheckBox>(f, "ChequeNumeracionComun")->isVisible());
        centroMostrado = Control<QLabel>(f, "LabelCentro")->text();
        EXPECT_EQ(Control<QLineEdit>(f, "TextoBodega1")->text(), CarpetasBodega[1][2]);
        Control<QLineEdit>(f, "TextoBodega0")->setText(perdida);
        // The OK is queued before the click because the message appears while Aceptar is being
        // handled.
        dialogos.ResponderMensaje(vbOK);
        Pulsar(f, "ComAceptar");
        seguiaAbierta = f.isVisible();
        Pulsar(f, "ComCancelar");
    });
    item->trigger();
    EXPECT_EQ(respuesta.veces, 1);
    EXPECT_TRUE(centroMostrado.contains(QStringLiteral("02")));
    EXPECT_TRUE(seguiaAbierta);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("La carpeta ") + perdida + QStringLiteral("  no existe o no es accesible")});
    EXPECT_EQ(CarpetasBodega, antes);
}

// A folder picked with the browse button whose name holds Ω is refused with the
// unsaveable-character message, and the box keeps its previous folder. A name with Ñ goes in and
// is what the tables and the file get.
TEST_F(VentanasDeDatos, UnaCarpetaElegidaCuyoNombreLosArchivosNoGuardanSeRehusa) {
    EdicionDosBodegas();
    LlenarCentro(0);
    const QString anterior = CarpetasBodega[0][0];
    const QString rehusada = Carpeta(QStringLiteral("bodega Ω"));
    const QString buena = Carpeta(QStringLiteral("bodega Ñ"));
    FormaDirectorioDatos forma(VarianteDirectorioDatos::A, nullptr);
    QLineEdit* caja = Control<QLineEdit>(forma, "TextoBodega0");
    ASSERT_NE(caja, nullptr);
    dialogos.ResponderCarpeta(rehusada);
    dialogos.ResponderMensaje(vbOK);
    Pulsar(forma, "ComBuscarBodega0");
    EXPECT_EQ(dialogos.TextosMostrados().value(1), MensajeCaracterNoGuardable(QStringLiteral("Ω")));
    EXPECT_EQ(caja->text(), anterior);
    // A folder of the code page's own letters goes in without a word, and is what is stored.
    dialogos.Limpiar();
    dialogos.ResponderCarpeta(buena);
    Pulsar(forma, "ComBuscarBodega0");
    // Only one text is recorded, one fewer than with the refused name, so no refusal message
    // followed.
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
    // The box shows the folder with native separators, while the table receives it as chosen.
    EXPECT_EQ(caja->text(), QDir::toNativeSeparators(buena));
    Pulsar(forma, "ComAceptar");
    EXPECT_EQ(CarpetasBodega[0][0], buena);
    const QStringList escrito = Lineas(CarpetaConfiguracionEscritura() + QStringLiteral("/adato.txt"));
    EXPECT_TRUE(escrito.contains(buena)) << escrito.join(QLatin1Char('|')).toStdString();
    // No "?" may appear in the file, the mark a character Latin-1 cannot hold would leave when
    // converted.
    EXPECT_FALSE(escrito.join(QString()).contains(QLatin1Char('?')));
}

// The warehouse selector offers "both" only when asked to. Choosing it stores -1, and each single
// option stores its own index.
TEST_F(VentanasDeDatos, ElSelectorDeBodegaOfreceLasDosSoloParaUnaCartillaLeida) {
    Basicakestra();
    ASSERT_TRUE(MostrarSeleccionBodega);
    struct Caso {
        bool ambas;
        const char* opcion;
        int16_t esperada;
    };
    for (const Caso c :
         {Caso{false, "OpcionBodega1", 1}, Caso{false, "OpcionBodega0", 0}, Caso{true, "OpcionAmbas", -1}}) {
        SCOPED_TRACE(c.opcion);
        // BodegaActual is preset to a value other than the expected one, so a selector that
        // changes nothing fails. An expected 0 presets 1, and an expected 1 or -1 presets 0.
        BodegaActual = c.esperada == 0 ? 1 : 0;
        bool ambasVisible = !c.ambas;
        AlAparecer<FormaSeleccionBodega> respuesta([&](FormaSeleccionBodega& f) {
            ambasVisible = Control<QRadioButton>(f, "OpcionAmbas")->isVisible();
            Control<QRadioButton>(f, c.opcion)->setChecked(true);
            Pulsar(f, "ComAceptar");
        });
        MostrarSeleccionBodega(c.ambas);
        EXPECT_EQ(respuesta.veces, 1);
        EXPECT_EQ(ambasVisible, c.ambas);
        EXPECT_EQ(BodegaActual, c.esperada);
    }
}

// The warehouse and centre chosen decide where the numbered save goes: the number comes from that
// warehouse's consecutive in that centre, and the schedule is written to that warehouse's folder
// in that centre and in centre 0.
TEST_F(VentanasDeDatos, BodegaYCentroElegidosDecidenLaCarpetaDeLaCartillaNumerada) {
    EdicionDosBodegas();
    Centros({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02")});
    for (int c = 0; c <= 2; ++c) LlenarCentro(c);
    // Centre 0's schedules folder is written into but never created by the numbered save.
    for (size_t w = 0; w < 2; ++w) QDir().mkpath(CarpetasBodega[w][0] + QStringLiteral("/Cartillas_KESTRA"));
    Basicakestra();
    // A schedule of one element without lines belongs to whichever warehouse is chosen.
    NumeroElementos[0] = 1;
    Elementos(0, 1).Nombre = QStringLiteral("VIGA");
    Elementos(0, 1).Cantidad = 1;
    AlAparecer<FormaSeleccionBodega> bodega([](FormaSeleccionBodega& f) {
        Control<QRadioButton>(f, "OpcionBodega1")->setChecked(true);
        Pulsar(f, "ComAceptar");
    });
    MostrarSeleccionBodega(false);
    ASSERT_EQ(BodegaActual, 1);

    int centrosListados = 0;
    AlAparecer<FormaCentroOperacion> centro([&](FormaCentroOperacion& f) {
        QListWidget* lista = Control<QListWidget>(f, "ListaCentros");
        centrosListados = lista->count();
        // Only two of the three centres are listed, and row 1 is "02", so CentroActual becomes 2.
        lista->setCurrentRow(1);  // the second centre that can be chosen: "02"
        Pulsar(f, "ComAceptar");
    });
    // The three answers are queued in the order the prompts appear during AsignarNumeroCartilla.
    dialogos.ResponderMensaje(vbNo);   // not the installation's own centre
    dialogos.ResponderMensaje(vbYes);  // number generated
    dialogos.ResponderMensaje(vbNo);   // not typed completely yet
    AsignarNumeroCartilla(0);
    EXPECT_EQ(centro.veces, 1);
    EXPECT_EQ(centrosListados, 2);
    EXPECT_EQ(CentroActual, 2);
    // The chosen centre's code is also written into the schedule's header.
    EXPECT_EQ(Cabeceras[0].DireccionFacturacion, QStringLiteral("02"));
    // The number came from warehouse 1 of centre 2, and the schedule went to its folder (and to
    // centre 0's); warehouse 0 got nothing.
    EXPECT_EQ(ConsecutivoCartilla[1][2], 1);
    EXPECT_EQ(Lineas(CarpetasBodega[1][2] + QStringLiteral("/Secuencia.dat")), QStringList{QStringLiteral(" 2 ")});
    EXPECT_TRUE(QFile::exists(CarpetasBodega[1][2] + QStringLiteral("/Cartillas_KESTRA/1.kvz")));
    EXPECT_TRUE(QFile::exists(CarpetasBodega[1][0] + QStringLiteral("/Cartillas_KESTRA/1.kvz")));
    // Warehouse 0 of centres 1 and 2 gets no schedules folder at all.
    for (int c = 1; c <= 2; ++c)
        EXPECT_FALSE(QDir(CarpetasBodega[0][size_t(c)] + QStringLiteral("/Cartillas_KESTRA")).exists()) << c;
    EXPECT_FALSE(QFile::exists(CarpetasBodega[0][0] + QStringLiteral("/Cartillas_KESTRA/1.kvz")));
    EXPECT_FALSE(QFile::exists(CarpetasBodega[0][2] + QStringLiteral("/Secuencia.dat")));
}

// An order for schedule 57 already waits in the warehouse's PedidosSinFecha folder. The upload
// first asks about the current production centre "01", then reaches the existing-order window, and
// cancelling that window stops the upload.
TEST_F(VentanasDeDatos, LaSubidaLlegaAlCentroYAlPedidoExistente) {
    Centros({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02")});
    const QString bodega = Carpeta(QStringLiteral("bodega0"));
    CarpetasBodega[0][0] = bodega;
    NumeroElementos[0] = 1;
    Elementos(0, 1).Nombre = QStringLiteral("V-1");
    Elementos(0, 1).Cantidad = 2;
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("G1");
    Grupos[1].Cantidad[1] = 2;
    Grupos[2].Cantidad[1] = 2;
    Cabeceras[0].Nit = QStringLiteral("900123");
    Cabeceras[0].DireccionFacturacion = QStringLiteral("01");
    // The approval text is padded to ten characters, the same width as the blank text Vaciar sets.
    TextoAprobacion = QStringLiteral("Ana       ");
    ConsecutivoCartilla[0][0] = 57;
    // The order file name is the number padded with zeros to ten digits: 57 gives 0000000057.
    Escribir(bodega + QStringLiteral("/PedidosSinFecha/0000000057.PEDIDO"), {QStringLiteral("x")});
    Basicakestra();
    QString listado;
    AlAparecer<FormaCentroOperacion> centro([&](FormaCentroOperacion& f) {
        listado = Control<QListWidget>(f, "ListaCentros")->item(0)->text();
        Pulsar(f, "ComCancelar");
    });
    QString mensaje;
    AlAparecer<FormaPedidoExistente> existente([&](FormaPedidoExistente& f) {
        mensaje = Control<QLabel>(f, "LabelMensaje")->text();
        Pulsar(f, "ComCancelar");
    });
    // Yes asks to change the centre, which opens the chooser. The chooser is then cancelled, so
    // CentroActual stays 0.
    dialogos.ResponderMensaje(vbYes);  // change the production centre
    ProduccionConFecha_Click();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("El centro de producción es el   01   desea modificarlo")});
    EXPECT_EQ(centro.veces, 1);
    EXPECT_TRUE(listado.startsWith(QStringLiteral("01")));
    EXPECT_EQ(CentroActual, 0);  // the chooser was cancelled
    EXPECT_EQ(existente.veces, 1);
    EXPECT_TRUE(mensaje.contains(QStringLiteral("57")));
    // Cancelling the existing order's window cancels the upload: the number stays.
    EXPECT_TRUE(PedidoCancelado);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
}

// With the shared-directory edition and three centres, the three commands are visible and enabled.
// Choosing row 0 of the centre chooser makes CentroActual 1, so row 0 is centre 1.
TEST_F(VentanasDeDatos, LosComandosDeEstasVentanasQuedanHabilitadosYLasAbren) {
    EdicionDosBodegas();
    Centros({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02")});
    FormaBasicakestra* forma = Basicakestra();
    forma->resize(900, 600);
    for (const char* item : {"cambiarCentroDeOperacion", "directorio", "Optimizador"}) {
        SCOPED_TRACE(item);
        QAction* a = forma->Item(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled());
    }
    AlAparecer<FormaCentroOperacion> centro([](FormaCentroOperacion& f) {
        Control<QListWidget>(f, "ListaCentros")->setCurrentRow(0);
        Pulsar(f, "ComAceptar");
    });
    forma->Item(QStringLiteral("cambiarCentroDeOperacion"))->trigger();
    EXPECT_EQ(centro.veces, 1);
    EXPECT_EQ(CentroActual, 1);
}

// The optimiser reads ALMACEN.ALM from the program folder. Without the file its grid is empty and
// the label starts with "No se encontró"; either way the label ends with the file name.
TEST_F(VentanasDeDatos, ElOptimizadorMuestraLasExistenciasLeidas) {
    Barras[1] = TipoBarra{};
    Barras[1].Nomenclatura[1] = QStringLiteral("12M");
    Barras[1].Diametro = 12;
    Barras[1].Fy = 420;
    NumeroBarras = 1;
    const QString bodega = Carpeta(QStringLiteral("bodega0"));
    CarpetasBodega[0][0] = bodega;
    Basicakestra();
    // The result window is registered as soon as the main window is loaded.
    ASSERT_TRUE(HayVentana(QStringLiteral("FormaResultadoOptimizador")));
    struct Caso {
        bool conArchivo;
        QStringList filas;
    };
    // The case without the file must run first, since the second case writes the file and nothing
    // deletes it.
    const Caso casos[] = {
        {false, {}},
        // Diameter 12, then 6 m x 10 and 9 m x 4: the 12 mm type of 420 gets two pieces.
        {true, {QStringLiteral("12M|12.0|6.00|10"), QStringLiteral("12M|12.0|9.00|4")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conArchivo);
        // "12 6 10 9 4" is diameter 12, then length-and-count pairs 6 x 10 and 9 x 4. They give
        // rows "12M|12.0|6.00|10" and "12M|12.0|9.00|4" for the one bar type with diameter 12.
        if (c.conArchivo)
            Escribir(QDir(programa).filePath(QStringLiteral("ALMACEN.ALM")),
                     {QStringLiteral("EXISTENCIAS PLANTA 1"), QStringLiteral("12 6 10 9 4")});
        QStringList filas;
        QString archivo;
        AlAparecer<FormaResultadoOptimizador> resultado([&](FormaResultadoOptimizador& f) {
            archivo = Control<QLabel>(f, "LabelArchivo")->text();
            QTableWidget* grilla = Control<QTableWidget>(f, "GrillaExistencias");
            for (int r = 0; r < grilla->rowCount(); ++r) {
                QStringList celdas;
                for (int k = 0; k < grilla->columnCount(); ++k) celdas << grilla->item(r, k)->text();
                filas << celdas.join(QLatin1Char('|'));
            }
            Pulsar(f, "ComCerrar");
        });
        Optimizador_Click();
        EXPECT_EQ(resultado.veces, 1);
        EXPECT_EQ(filas, c.filas);
        EXPECT_EQ(archivo.startsWith(QStringLiteral("No se encontró")), !c.conArchivo);
        EXPECT_TRUE(archivo.endsWith(QStringLiteral("ALMACEN.ALM")));
    }
    // The warehouse folder table is left as the test set it.
    EXPECT_EQ(CarpetasBodega[0][0], bodega);
}

}  // namespace
