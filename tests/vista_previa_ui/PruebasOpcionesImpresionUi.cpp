// The print-options window and the figure presentation window, driven by their controls' names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/Cartilla.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/Dialogos.h"
#include "vista_previa/EstadoCompartido.h"
#include "vista_previa/FormaCarpetaListas.h"
#include "vista_previa/FormaFormas.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"

namespace {

class VentanasOpciones : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        formatos = FormatosPagina;
        estilos = EstilosTexto;
        preferencias = PreferenciasDibujo;
        cabecera1 = Cabecera1;
        cabecera2 = Cabecera2;
        cabecera = Cabeceras[0];
        produccionActivas = EtiquetasProduccionActivas;
        cortesActivas = OrdenesDeCorteActivas;
        FormatoActual = 0;
    }
    void TearDown() override {
        FormatosPagina = formatos;
        EstilosTexto = estilos;
        PreferenciasDibujo = preferencias;
        Cabecera1 = cabecera1;
        Cabecera2 = cabecera2;
        Cabeceras[0] = cabecera;
        EtiquetasProduccionActivas = produccionActivas;
        OrdenesDeCorteActivas = cortesActivas;
        EdicionActiva = EdicionDeLaCompilacion();
        PruebaKestra::TearDown();
    }
    template <typename T>
    static T* Control(QWidget& forma, const char* nombre) {
        T* c = forma.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    std::array<FormatoPagina, NumeroFormatosPagina> formatos;
    std::array<EstiloTexto, 51> estilos;
    TipoPreferenciasDibujo preferencias;
    QString cabecera1, cabecera2;
    DatosGenerales cabecera;
    int16_t produccionActivas = 0;
    int16_t cortesActivas = 0;
    QString programa;
};

}  // namespace

TEST_F(VentanasOpciones, OpcionesDeImpresionEscribenLosAjustesAlMomento) {
    FormatosPagina[3].Cabecera3 = QStringLiteral("FORMATO TRES");
    FormatosPagina[3].UbicarRefuerzo = 0;
    FormatoActual = 3;
    bool refrescada = false;
    RefrescarVistaPrevia = [&] { refrescada = true; };
    FormaCarpetaListas forma;
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Opciones De Impresion"));
    auto* pestanas = Control<QTabWidget>(forma, "SSTAB1");
    ASSERT_EQ(pestanas->count(), 8);
    EXPECT_EQ(pestanas->tabText(0), QStringLiteral("LISTADO DE DESPACHO"));
    EXPECT_EQ(pestanas->tabText(7), QStringLiteral("ETIQUETAS PRODUCCION"));

    // The format in force is selected and shown; without location the columns box is hidden.
    EXPECT_TRUE(Control<QRadioButton>(forma, "PoGenerales_3")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(forma, "Textocabecera3General")->text(), QStringLiteral("FORMATO TRES"));
    EXPECT_TRUE(Control<QLineEdit>(forma, "TextoGE12")->isHidden());

    // Typing writes the setting at once, through its bound.
    Control<QLineEdit>(forma, "TextoGE6")->setText(QStringLiteral("0.2"));
    EXPECT_EQ(FormatosPagina[3].AlturaFilaTitulos, 0.5f);
    Control<QLineEdit>(forma, "TextoAnchoEtiquetas")->setText(QStringLiteral("7.25"));
    EXPECT_EQ(AnchoEtiqueta, 7.25f);
    Control<QCheckBox>(forma, "ChUbicarGenerales")->setChecked(true);
    EXPECT_EQ(FormatosPagina[3].UbicarRefuerzo, -1);
    EXPECT_FALSE(Control<QLineEdit>(forma, "TextoGE12")->isHidden());

    // Another page format fills the tab with its values.
    FormatosPagina[1].Cabecera3 = QStringLiteral("FORMATO UNO");
    Control<QRadioButton>(forma, "PoGenerales_1")->click();
    EXPECT_EQ(FormatoActual, 1);
    EXPECT_EQ(Control<QLineEdit>(forma, "Textocabecera3General")->text(), QStringLiteral("FORMATO UNO"));

    // The logo boxes show Str's form; the other number boxes the plain one.
    PosicionXLogo = 1.5f;
    forma.LlenarTodo();
    EXPECT_EQ(Control<QLineEdit>(forma, "TextoLogox1")->text(), QStringLiteral(" 1.5"));

    Control<QPushButton>(forma, "Command4")->click();
    EXPECT_TRUE(refrescada);
    RefrescarVistaPrevia = nullptr;
}

TEST_F(VentanasOpciones, EstilosDeTextoYSuEjemplo) {
    EdicionActiva = EdicionDeLaCompilacion();
    EstilosTexto[10].Tamano = 0;
    EstilosTexto[10].Alineacion = 0;
    EstilosTexto[6].Tamano = 12;
    EstilosTexto[6].Alineacion = 3;
    FormaCarpetaListas forma;
    auto* lista = Control<QListWidget>(forma, "ListaTextos");
    ASSERT_EQ(lista->count(), EtiquetasProduccionActivas != 0 || EdicionActiva.EdicionProduccion ? 18 : 12);
    EXPECT_EQ(lista->item(9)->text(), QStringLiteral("Código de barras"));

    // "Código de barras": no margins, no alignment; a style of size 0 shows ARIAL 8.
    lista->setCurrentRow(9);
    EXPECT_EQ(EstiloActual, 10);
    EXPECT_TRUE(Control<QLineEdit>(forma, "TextoMargenInferiorTexto")->isHidden());
    EXPECT_TRUE(Control<QWidget>(forma, "FrAlineacion")->isHidden());
    EXPECT_EQ(forma.LbEjemplo->text(), QStringLiteral("Ejemplo"));
    EXPECT_EQ(forma.LbEjemplo->font().pointSize(), 8);

    // "Datos en esquemas": margins, no alignment; alignment "none" shows NO.
    lista->setCurrentRow(5);
    EXPECT_FALSE(Control<QLineEdit>(forma, "TextoMargenInferiorTexto")->isHidden());
    EXPECT_TRUE(Control<QWidget>(forma, "FrAlineacion")->isHidden());
    EXPECT_EQ(forma.LbEjemplo->text(), QStringLiteral("NO"));

    // The bottom margin is stored while typing.
    Control<QLineEdit>(forma, "TextoMargenInferiorTexto")->setText(QStringLiteral("1.5"));
    EXPECT_EQ(EstilosTexto[6].MargenInferiorTexto, 1.5f);

    // "Datos de tablas": the alignment options write the style.
    lista->setCurrentRow(4);
    Control<QRadioButton>(forma, "OptalineacionTexto_2")->click();
    EXPECT_EQ(EstilosTexto[5].Alineacion, 2);
}

TEST_F(VentanasOpciones, CuadriculaDeColumnasSeAplicaAlFormato) {
    FormatosPagina[0].AnchoDiagrama = 3;
    // Orders 1..17, each once.
    int16_t orden = 1;
    for (int16_t* o :
         {&FormatosPagina[0].OrdenDiagrama, &FormatosPagina[0].OrdenCantidad, &FormatosPagina[0].OrdenDiametro,
          &FormatosPagina[0].OrdenLongitud, &FormatosPagina[0].OrdenPesoTotal, &FormatosPagina[0].OrdenUbicacion,
          &FormatosPagina[0].OrdenReferencia, &FormatosPagina[0].OrdenLongitudTotal,
          &FormatosPagina[0].OrdenLongitudCorte, &FormatosPagina[0].OrdenPesoUnitario,
          &FormatosPagina[0].OrdenPesoBascula})
        *o = orden++;
    for (auto& r : FormatosPagina[0].Rayados) r.Orden = orden++;
    FormaCarpetaListas forma;
    QTableWidget* g = forma.vsColumnasGenerales;
    ASSERT_EQ(g->rowCount(), 18);
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("DIAGRAMA"));
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(g->item(12, 0)->text(), QStringLiteral("RAYADO 1"));
    g->item(1, 1)->setText(QStringLiteral("4.5"));
    g->item(1, 3)->setText(QStringLiteral("FIG\"URA"));
    Control<QPushButton>(forma, "ComAplicarColumnas")->click();
    EXPECT_EQ(FormatosPagina[0].AnchoDiagrama, 4.5f);
    EXPECT_EQ(FormatosPagina[0].TituloDiagrama, QStringLiteral("FIG\"URA"));
}

TEST_F(VentanasOpciones, PresentacionDeFiguras) {
    PreferenciasDibujo = TipoPreferenciasDibujo{};
    // The samples are drawn with the first bar type of the shipped catalogue.
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
    FormaFormas forma;
    forma.show();
    QApplication::processEvents();
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Formas de Presentación"));
    EXPECT_EQ(Control<QLabel>(forma, "LabelEstribo")->text(), QStringLiteral("F0/45"));
    EXPECT_EQ(Control<QLabel>(forma, "LabelGancho")->text(), QStringLiteral("F0/360"));

    const struct {
        const char* caja;
        const char* texto;
        const char* etiqueta;
        const char* etiquetaEsperada;
    } casos[] = {
        // Out of range: the previous angle and label stay.
        {"TextoAnguloCierreEstribos", "95", "LabelEstribo", "F0/45"},
        {"TextoAnguloCierreEstribos", "22.5", "LabelEstribo", "F22.5/45"},
        // The hook boxes go to 360.
        {"textoAnguloArribaGanchos", "95", "LabelGancho", "F95/360"},
        // A text that does not begin with a number is 0.
        {"TextoAngulo2Circulos", "abc", "LabelCirculo", "F0/0"},
        {"TextoAngulo1Circulos", ".5", "LabelCirculo", "F.5/0"},
    };
    for (const auto& c : casos) {
        Control<QLineEdit>(forma, c.caja)->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(Control<QLabel>(forma, c.etiqueta)->text(), QString::fromLatin1(c.etiquetaEsperada)) << c.texto;
    }
    EXPECT_EQ(PreferenciasDibujo.AnguloCierreEstribos, 22.5f);
    EXPECT_EQ(PreferenciasDibujo.AnguloArribaGanchos, 95);

    Control<QRadioButton>(forma, "OpcionTrapecio_1")->click();
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 1);
    EXPECT_EQ(Control<QLabel>(forma, "LabelTrapecio")->text(), QStringLiteral("F1"));

    // The arrows step by 5 within the range.
    Control<QToolButton>(forma, "TextoAnguloGanchoEstribosArriba")->click();
    EXPECT_EQ(PreferenciasDibujo.AnguloGanchoEstribos, 50);

    // The samples are drawn.
    const QImage muestra = Control<CajaDibujoWidget>(forma, "PicEstribo")->grab().toImage();
    bool dibujado = false;
    for (int y = 0; y < muestra.height() && !dibujado; ++y)
        for (int x = 0; x < muestra.width(); ++x)
            if (muestra.pixelColor(x, y) != muestra.pixelColor(0, 0)) {
                dibujado = true;
                break;
            }
    EXPECT_TRUE(dibujado);

    // Leaving through the exit button saves the preferences.
    Control<QPushButton>(forma, "ComSalir")->click();
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(programa + QStringLiteral("/preferencias.txt"), lineas), LecturaOpcional::Leido);
    EXPECT_TRUE(lineas.value(0).startsWith(QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS")));
    EXPECT_TRUE(lineas.value(0).contains(QStringLiteral("22.5")));
}

namespace {

class PreferenciasNoLeidas : public VentanasOpciones {
protected:
    void SetUp() override {
        VentanasOpciones::SetUp();
        // The samples are drawn with the first bar type of the shipped catalogue.
        EdicionActiva = EdicionDeLaCompilacion();
        CarpetaLibrerias = programa;
        LeerBaseDeDatosBarras(0);
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        RestaurarTablasOriginales();
        ruta = programa + QStringLiteral("/preferencias.txt");
        centro = CentroActual;
        consecutivos = ConsecutivoCartilla;
    }
    void TearDown() override {
        // The opened schedule and the catalogues are not left to the tests that follow.
        VaciarCatalogosYCartilla();
        CentroActual = centro;
        ConsecutivoCartilla = consecutivos;
        VentanasOpciones::TearDown();
    }
    QByteArray Archivo() const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin archivo>");
    }
    QString NoLeido(const FallaDeArchivo& falla) const {
        return QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + falla.motivo;
    }
    // What the window shows: the six boxes, the four labels and the trapezoid option.
    QStringList Mostrado(QWidget& forma) {
        QStringList v;
        for (const char* caja : {"TextoAnguloCierreEstribos", "TextoAnguloGanchoEstribos", "textoAnguloArribaGanchos",
                                 "TextoAnguloAbajoGanchos", "TextoAngulo1Circulos", "TextoAngulo2Circulos"})
            v << Control<QLineEdit>(forma, caja)->text();
        for (const char* etiqueta : {"LabelEstribo", "LabelGancho", "LabelCirculo", "LabelTrapecio"})
            v << Control<QLabel>(forma, etiqueta)->text();
        v << QString::number(Control<QRadioButton>(forma, "OpcionTrapecio_1")->isChecked());
        return v;
    }
    // The four samples as drawn.
    QList<QImage> Muestras(QWidget& forma) {
        QList<QImage> m;
        for (const char* caja : {"PicEstribo", "PicGancho", "PicCirculo", "PicTRapecio"})
            m << Control<CajaDibujoWidget>(forma, caja)->grab().toImage();
        return m;
    }
    QString ruta;
    int16_t centro = 0;
    decltype(ConsecutivoCartilla) consecutivos{};
    const QByteArray oficina =
        "KESTRA    PREFERENCIAS DIBUJOS   10   30   5   350   15   20   1   0   0   0   0   \r\n";
};

}  // namespace

// preferencias.txt could not be read at a new schedule: the window's exit leaves it byte for byte and
// says why. With the folder back, the exit reads it instead of writing: the window stays open showing
// the office's preferences, and the next exit writes them with what was typed since.
TEST_F(PreferenciasNoLeidas, LaSalidaNoEscribeLosValoresPorOmisionYLeeElArchivoDeNuevo) {
    // The office's preferences as the window shows them when the file reads.
    ASSERT_TRUE(ReemplazarArchivo(ruta, oficina));
    LeerPreferenciasDibujos();
    QStringList deLaOficina;
    QList<QImage> muestrasDeLaOficina;
    {
        FormaFormas forma;
        forma.show();
        QApplication::processEvents();
        deLaOficina = Mostrado(forma);
        muestrasDeLaOficina = Muestras(forma);
    }
    ASSERT_EQ(deLaOficina, (QStringList{"10", "30", "5", "350", "15", "20", "F10/30", "F5/350", "F15/20", "F1", "1"}));

    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        ASSERT_TRUE(ReemplazarArchivo(ruta, oficina));
        dialogos.Limpiar();
        std::optional<ArchivoQueFalla> carpetaCaida(std::in_place, falla, QStringLiteral("/preferencias.txt"),
                                                    oficina.size());
        dialogos.ResponderMensaje(vbOK);
        LeerPreferenciasDibujos();  // a new schedule
        {
            FormaFormas forma;
            forma.show();
            QApplication::processEvents();
            EXPECT_EQ(Control<QLabel>(forma, "LabelEstribo")->text(), QStringLiteral("F0/45"));
            Control<QLineEdit>(forma, "TextoAnguloCierreEstribos")->setText(QStringLiteral("20"));
            dialogos.ResponderMensaje(vbOK);
            Control<QPushButton>(forma, "ComSalir")->click();
            EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{NoLeido(falla), NoLeido(falla)}));
        }

        // The folder is back: the exit reads the file and shows its preferences, writing nothing.
        carpetaCaida.reset();
        EXPECT_EQ(Archivo(), oficina);
        FormaFormas forma;
        forma.show();
        QApplication::processEvents();
        Control<QLineEdit>(forma, "TextoAnguloAbajoGanchos")->setText(QStringLiteral("300"));
        dialogos.ResponderMensaje(vbOK);
        Control<QPushButton>(forma, "ComSalir")->click();
        EXPECT_TRUE(forma.isVisible());
        EXPECT_EQ(Archivo(), oficina);
        EXPECT_EQ(dialogos.TextosMostrados().value(2),
                  QStringLiteral("Se leyó de nuevo el archivo ") + ruta +
                      QStringLiteral(": se muestran sus valores y los cambios no se guardaron"));
        EXPECT_EQ(Mostrado(forma), deLaOficina);
        EXPECT_EQ(Muestras(forma), muestrasDeLaOficina);

        // The next exit writes.
        Control<QLineEdit>(forma, "TextoAnguloGanchoEstribos")->setText(QStringLiteral("35"));
        Control<QPushButton>(forma, "ComSalir")->click();
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(dialogos.TextosMostrados().size(), 3);
        EXPECT_TRUE(Archivo().startsWith("KESTRA    PREFERENCIAS DIBUJOS   10    35    5    350    15    20    1    "))
            << Archivo().toStdString();
    }
}

// A schedule opened after preferencias.txt could not be read brings its own preferences: those are
// real values, and the window's exit writes them.
TEST_F(PreferenciasNoLeidas, LasDeUnaCartillaAbiertaSeGuardan) {
    const QString ejemplo = programa + QStringLiteral("/ejemplo vigas y columnas.kvz");
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        ASSERT_TRUE(ReemplazarArchivo(ruta, oficina));
        dialogos.Limpiar();
        {
            // The folder stays down: the exit writes without reading the file again.
            const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/preferencias.txt"), oficina.size());
            dialogos.ResponderMensaje(vbOK);
            LeerPreferenciasDibujos();
            PreferenciasDibujo.AnguloCierreEstribos = 20;  // not the schedule's
            ASSERT_TRUE(AbrirCartillaBinaria(ejemplo));
            FormaFormas forma;
            forma.show();
            QApplication::processEvents();
            EXPECT_EQ(Control<QLabel>(forma, "LabelEstribo")->text(), QStringLiteral("F0/45"));
            Control<QPushButton>(forma, "ComSalir")->click();
            EXPECT_FALSE(forma.isVisible());
        }
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{NoLeido(falla)});
        EXPECT_TRUE(Archivo().startsWith("KESTRA    PREFERENCIAS DIBUJOS   0    45    0    360    0    0    0    "))
            << Archivo().toStdString();
    }
}

TEST_F(VentanasOpciones, UnValorCargadoFueraDeSuLimiteSeMuestraComoEstabaYSeGuardaLimitado) {
    FormatosPagina[0].AlturaFilaTitulos = 0;
    AnchoEtiqueta = 1.5f;
    FormaCarpetaListas forma;
    EXPECT_EQ(Control<QLineEdit>(forma, "TextoGE6")->text(), QStringLiteral("0"));
    EXPECT_EQ(FormatosPagina[0].AlturaFilaTitulos, 0.5f);
    EXPECT_EQ(Control<QLineEdit>(forma, "TextoAnchoEtiquetas")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(AnchoEtiqueta, 2);
}

TEST_F(VentanasOpciones, LasCabecerasEscritasPasanTambienALaCartillaAbierta) {
    // The page headers read the open schedule's header record: what is typed goes there too, a
    // double quote as two apostrophes.
    FormaCarpetaListas forma;
    Control<QLineEdit>(forma, "TextCabecera1")->setText(QStringLiteral("OBRA \"NORTE\""));
    Control<QLineEdit>(forma, "TextCabecera2")->setText(QStringLiteral("TORRE 2"));
    EXPECT_EQ(Cabecera1, QStringLiteral("OBRA ''NORTE''"));
    EXPECT_EQ(Cabeceras[0].Cabecera1, QStringLiteral("OBRA ''NORTE''"));
    EXPECT_EQ(Cabecera2, QStringLiteral("TORRE 2"));
    EXPECT_EQ(Cabeceras[0].Cabecera2, QStringLiteral("TORRE 2"));
}

TEST_F(VentanasOpciones, ConfigurarImpresoraAbreLaImpresoraSinVistaPreviaAbierta) {
    // Opened from the main menu no preview exists; the button still opens the printer set-up.
    ImpresoraElegida elegida;
    elegida.nombre = QStringLiteral("OFICINA");
    elegida.horizontal = true;
    dialogos.ResponderImpresora(elegida);
    FormaCarpetaListas forma;
    Control<QPushButton>(forma, "ComConfigurarImpresora")->click();
    int impresoras = 0;
    for (const auto& m : dialogos.Mostrados())
        if (m.tipo == DialogosGuionados::Tipo::ElegirImpresora) ++impresoras;
    EXPECT_EQ(impresoras, 1);
    EXPECT_FALSE(dialogos.QuedanRespuestas());
    // The choice is kept for the preview's print commands.
    EXPECT_EQ(ImpresoraConfigurada.nombre, QStringLiteral("OFICINA"));
    EXPECT_TRUE(ImpresoraConfigurada.horizontal);
    ImpresoraConfigurada = ImpresoraElegida{};
}

TEST_F(VentanasOpciones, EstilosLogoYAlturasDeEtiquetasSegunLaEdicion) {
    struct Caso {
        const char* nombre;
        bool Torvalle, Halvern, Dravon, Marbeta, produccion;
        int16_t etiquetasProduccion;
        int estilos;
        bool logoEtiquetas;  // "Cambiar Logotipo Etiquetas" shown
        bool alturaCodigos;  // the barcode-height box and its label shown
    };
    const Caso casos[] = {
        {"general sin etiquetas de produccion", false, false, false, false, false, 0, 12, true, true},
        {"general con etiquetas de produccion", false, false, false, false, false, -1, 18, true, true},
        {"edicion de produccion", false, false, false, false, true, 0, 18, false, true},
        {"Torvalle", true, false, false, false, false, 0, 12, true, false},
        {"Halvern", false, true, false, false, false, 0, 12, true, true},
        {"Dravon", false, false, true, false, false, 0, 12, true, true},
        {"Marbeta", false, false, false, true, false, 0, 12, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdicionActiva = Edicion{};
        EdicionActiva.Torvalle = c.Torvalle;
        EdicionActiva.Halvern = c.Halvern;
        EdicionActiva.Dravon = c.Dravon;
        EdicionActiva.Marbeta = c.Marbeta;
        EdicionActiva.EdicionProduccion = c.produccion;
        EtiquetasProduccionActivas = c.etiquetasProduccion;
        FormaCarpetaListas forma;
        EXPECT_EQ(Control<QListWidget>(forma, "ListaTextos")->count(), c.estilos);
        EXPECT_EQ(!Control<QPushButton>(forma, "ComLogoEtiquetas")->isHidden(), c.logoEtiquetas);
        EXPECT_EQ(!Control<QLineEdit>(forma, "Textoee6")->isHidden(), c.alturaCodigos);
        EXPECT_EQ(!Control<QLabel>(forma, "Labelee6")->isHidden(), c.alturaCodigos);
        // The location and logo heights stay hidden wherever the edition hides them.
        const bool sinAlturas = c.Torvalle || c.Halvern || c.Dravon || c.Marbeta;
        EXPECT_EQ(Control<QLineEdit>(forma, "Textoee5")->isHidden(), sinAlturas);
        EXPECT_EQ(Control<QLineEdit>(forma, "TextoAlturaLogo")->isHidden(), sinAlturas);
    }
}

// The cutting orders' extra text stands in its own frame on the element-summary tab, shown only
// when cutting orders are on or the edition is a production one.
TEST_F(VentanasOpciones, ElMarcoDeCortesSoloConOrdenesDeCorteOEdicionDeProduccion) {
    struct Caso {
        int16_t ordenesDeCorte;
        bool produccion;
        bool visible;
    };
    const Caso casos[] = {{0, false, false}, {-1, false, true}, {0, true, true}, {-1, true, true}};
    const TituloProyecto antes = TextoAdicionalCortes;
    TextoAdicionalCortes = {3.5f, 2, QStringLiteral("CORTE NORTE")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "ordenes de corte " << c.ordenesDeCorte << ", produccion " << c.produccion);
        EdicionActiva = EdicionDeLaCompilacion();
        EdicionActiva.EdicionProduccion = c.produccion;
        OrdenesDeCorteActivas = c.ordenesDeCorte;
        FormaCarpetaListas forma;
        auto* marco = Control<QGroupBox>(forma, "frCortes");
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(marco->title(), QStringLiteral("Textos adicionales en cortes"));
        EXPECT_EQ(!marco->isHidden(), c.visible);
        for (const char* caja : {"TextoAdicional_cortes", "XTextoAdicional_cortes", "YTextoAdicional_cortes"}) {
            auto* b = Control<QLineEdit>(forma, caja);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(marco->isAncestorOf(b)) << caja;
        }
        EXPECT_EQ(Control<QLineEdit>(forma, "TextoAdicional_cortes")->text(), QStringLiteral("CORTE NORTE"));
        // The frame is on the element-summary tab.
        auto* pestanas = Control<QTabWidget>(forma, "SSTAB1");
        EXPECT_TRUE(pestanas->widget(3)->isAncestorOf(marco));
    }
    TextoAdicionalCortes = antes;
}

TEST_F(VentanasOpciones, AbrirLaVentanaNoApagaElLogoDeEtiquetas) {
    // This edition shows the label-logo height; an alternative height of 0 does not concern it.
    EdicionActiva = EdicionDeLaCompilacion();
    const float altura = AlturaLogoEtiquetas, alterna = AlturaLogoEtiquetasAlterna;
    const int16_t logo = LogoEnEtiquetas;
    AlturaLogoEtiquetas = 1.3f;
    AlturaLogoEtiquetasAlterna = 0;
    LogoEnEtiquetas = -1;
    {
        FormaCarpetaListas forma;
        EXPECT_EQ(Control<QLineEdit>(forma, "TextoAlturaLogo")->text(), QStringLiteral("1.3"));
        EXPECT_EQ(LogoEnEtiquetas, -1);
        EXPECT_TRUE(Control<QCheckBox>(forma, "ChLogoEnEtiquetas")->isChecked());
    }
    AlturaLogoEtiquetas = altura;
    AlturaLogoEtiquetasAlterna = alterna;
    LogoEnEtiquetas = logo;
}
