// The line panel without its window: the answer shown for a typed line against the shipped
// catalogues, and a stored line taken apart into its five parts for editing and joined again.
#include <gtest/gtest.h>

#include "entorno/DirectorioDatos.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "elementos/Elementos.h"
#include "elementos/RevisionLinea.h"
#include "especiales/Pilotes.h"
#include "entorno/CentrosOperacion.h"

namespace {

// The shipped program folder's working state: its bar and mesh catalogues are loaded.
class PanelDeLinea : public PruebaKestra {
protected:
    // The fixture loads the shipped catalogues. It reads the operation centres, checks the initial
    // configuration and then opens a list session, whose success flag must come back as -1 or the
    // test stops there.
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        UsarCarpetaProgramaTemporal();
        LeaCentrosDeOperacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        BodegaActual = 0;
    }
    void TearDown() override {
        // The complexity hook is cleared so that a grade set by one test does not show up in the
        // messages of later tests.
        ComplejidadDeLaBarraRegistrada = nullptr;
        BodegaActual = 0;
        VaciarCatalogosYCartilla();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }
};

TEST_F(PanelDeLinea, LaRespuestaDelInterpreteSeMuestraTalCual) {
    struct Caso {
        QString linea;
        bool vacia, valida, rojo, polilinea;
    };
    // The valid cases are a straight bar, a stirrup, a polyline "P" and a mesh. The unknown figure
    // ZZZ and the stirrup "4 E", which lacks a bar and sizes, fail and show red.
    const Caso casos[] = {
        {QStringLiteral("4  \"5/8\"  9.5   L.2   L.2"), false, true, false, false},
        {QStringLiteral("38  E  \"3/8\"  .22*.37   G.06   F0/45"), false, true, false, false},
        {QStringLiteral("1  P 3/8 L.12 1X 1Y U.06"), false, true, false, true},
        {QStringLiteral("6  M  \"M-131\"  2.35*6.0"), false, true, false, false},
        {QStringLiteral("4 ZZZ 6"), false, false, true, false},
        {QStringLiteral("4 E"), false, false, true, false},
    };
    for (const Caso& c : casos) {
        const RevisionLinea r = RevisarLineaDefinicion(c.linea);
        EXPECT_EQ(r.Vacia, c.vacia) << c.linea.toStdString();
        EXPECT_EQ(r.Valida, c.valida) << c.linea.toStdString() << " " << r.Mensaje.toStdString();
        EXPECT_EQ(r.Rojo, c.rojo) << c.linea.toStdString();
        EXPECT_EQ(r.Polilinea, c.polilinea) << c.linea.toStdString();
        // With no complexity hook, a valid line shows exactly "BIEN".
        if (c.valida)
            EXPECT_EQ(r.Mensaje, QStringLiteral("BIEN"));
        else
            EXPECT_FALSE(r.Mensaje.startsWith(QStringLiteral("BIEN")));
    }
    EXPECT_EQ(RevisarLineaDefinicion(QStringLiteral("4  \"5/8\"  9.5")).Cantidad, 4);
}

TEST_F(PanelDeLinea, UnaLineaEnBlancoPideLaDefinicionEnNegro) {
    // A null string and a string of only spaces are both empty: they get a black prompt, are not
    // valid and are not red.
    for (const QString& t : {QString(), QStringLiteral("    ")}) {
        const RevisionLinea r = RevisarLineaDefinicion(t);
        EXPECT_EQ(r.Mensaje, QStringLiteral("Introduzca definición"));
        EXPECT_TRUE(r.Vacia);
        EXPECT_FALSE(r.Rojo);
        EXPECT_FALSE(r.Valida);
    }
}

TEST_F(PanelDeLinea, LaComplejidadAcompanaAlBienYSePuedeAceptar) {
    // The hook returns 2.5 for any bar, and that value is appended to the BIEN message.
    ComplejidadDeLaBarraRegistrada = [](const QString&) { return 2.5f; };
    const RevisionLinea r = RevisarLineaDefinicion(QStringLiteral("4  \"5/8\"  9.5"));
    EXPECT_EQ(r.Mensaje, QStringLiteral("BIEN Complejidad = 2.5"));
    EXPECT_TRUE(r.Valida);
    EXPECT_FALSE(r.Rojo);
    // A refused line gets no grade.
    EXPECT_FALSE(RevisarLineaDefinicion(QStringLiteral("4 ZZZ 6")).Mensaje.startsWith(QStringLiteral("BIEN")));
}

TEST_F(PanelDeLinea, ConDosBodegasUnaLineaDeLaOtraBodegaNoSeAcepta) {
    // In the two-warehouse edition, a bar from another warehouse is refused with a black message,
    // not a red one.
    EdicionActiva.EdicionDosBodegas = true;
    // The shipped catalogues bend every bar in warehouse 0.
    const QString linea = QStringLiteral("4  \"5/8\"  9.5");
    BodegaActual = 1;
    const RevisionLinea otra = RevisarLineaDefinicion(linea);
    EXPECT_EQ(otra.Mensaje, QStringLiteral("El producto no es de la bodega seleccionada"));
    EXPECT_FALSE(otra.Valida);
    EXPECT_FALSE(otra.Rojo);
    BodegaActual = 0;
    EXPECT_EQ(RevisarLineaDefinicion(linea).Mensaje, QStringLiteral("BIEN"));
    // Without two warehouses the warehouse is not asked.
    EdicionActiva.EdicionDosBodegas = false;
    BodegaActual = 1;
    EXPECT_TRUE(RevisarLineaDefinicion(linea).Valida);
}

TEST_F(PanelDeLinea, EnLaEdicionUlmetaSeGuardaLaFormaCanonica) {
    // The edition is reset before Ulmeta is turned on, so no other edition flag affects
    // formatting.
    EdicionActiva = Edicion();
    EdicionActiva.Ulmeta = true;
    NumeroElementos[0] = 1;
    Elementos(0, 1).Nombre = QStringLiteral("Viga");
    const QString escrita = QStringLiteral("38  e  \"3/8\"  .22*.37   g.06");
    ASSERT_TRUE(RevisarLineaDefinicion(escrita).Valida);
    int16_t actual = 0;
    ASSERT_TRUE(AceptarLineaEnElemento(1, false, actual, escrita));
    // The stored line is FormatearLinea of the typed line, so the lowercase input differs from
    // what is kept.
    EXPECT_EQ(Elementos(0, 1).Lineas[1], FormatearLinea(escrita, 0, 0));
    EXPECT_NE(Elementos(0, 1).Lineas[1], escrita);
}

TEST_F(PanelDeLinea, UnaLineaSeParteEnSusCincoPartes) {
    struct Caso {
        QString linea;
        PartesLinea partes;
    };
    // Dimensions keep a trailing space, and letters are upper-cased. The quotes around the bar are
    // dropped, and runs of spaces inside dimensions shrink to one.
    const Caso casos[] = {
        {QStringLiteral("10 E #3 0.20 0.30 L L"),
         {QStringLiteral("10"), QStringLiteral("E"), QStringLiteral("#3"), QStringLiteral("0.20 0.30 L L "), QString(),
          QString()}},
        // EB is no piece of PEGCRAMET: it goes to the diameter box.
        {QStringLiteral("2 EB 3/8 .2*.3*.4"),
         {QStringLiteral("2"), QString(), QStringLiteral("EB"), QStringLiteral("3/8 .2*.3*.4 "), QString(), QString()}},
        {QStringLiteral("38  e  \"3/8\"  .22*.37   g.06   f0/45"),
         {QStringLiteral("38"), QStringLiteral("E"), QStringLiteral("3/8"), QStringLiteral(".22*.37 "),
          QStringLiteral("G.06"), QStringLiteral("F0/45")}},
        // A straight bar: no figure, the bar in the diameter box.
        {QStringLiteral("4  \"5/8\"  9.5   L.2   L.2"),
         {QStringLiteral("4"), QString(), QStringLiteral("5/8"), QStringLiteral("9.5 L.2 L.2 "), QString(), QString()}},
        // ET is a piece of PEGCRAMET.
        {QStringLiteral("3 ET 1/2 .1/.2 .3 G.05"),
         {QStringLiteral("3"), QStringLiteral("ET"), QStringLiteral("1/2"), QStringLiteral(".1/.2 .3 "),
          QStringLiteral("G.05"), QString()}},
        {QStringLiteral("2.5 C 1/2 1.2/.3"),
         {QStringLiteral("2.5"), QStringLiteral("C"), QStringLiteral("1/2"), QStringLiteral("1.2/.3 "), QString(),
          QString()}},
    };
    for (const Caso& c : casos) {
        const PartesLinea p = SepararLineaParaEditar(c.linea);
        const std::string t = c.linea.toStdString();
        EXPECT_EQ(p.Cantidad, c.partes.Cantidad) << t;
        EXPECT_EQ(p.Figura, c.partes.Figura) << t;
        EXPECT_EQ(p.Diametro, c.partes.Diametro) << t;
        EXPECT_EQ(p.Dimensiones, c.partes.Dimensiones) << t;
        EXPECT_EQ(p.Finales, c.partes.Finales) << t;
        EXPECT_EQ(p.Complemento, c.partes.Complemento) << t;
    }
}

TEST_F(PanelDeLinea, LasPartesSeJuntanConSusSeparadores) {
    const QString b = QStringLiteral(" ");
    // With nothing filled, the result is still seven spaces of separators, four and then three.
    EXPECT_EQ(ComponerLinea(PartesLinea{}, false), QStringLiteral("    ") + QStringLiteral("   "));
    EXPECT_EQ(ComponerLinea({QStringLiteral("5"), QStringLiteral("E"), QStringLiteral("1/2"), {}, {}, {}}, false),
              QStringLiteral("5 E 1/2") + b + b + QStringLiteral("   "));
    EXPECT_EQ(ComponerLinea({{}, {}, {}, {}, {}, QStringLiteral("F12")}, false), QStringLiteral("       F12"));
    // With the polyline flag set, the figure is written as P whatever its box holds, here VIGA1.
    EXPECT_EQ(ComponerLinea({QStringLiteral("1"),
                             QStringLiteral("VIGA1"),
                             QStringLiteral("3/8"),
                             QStringLiteral("1X 1Y "),
                             QStringLiteral("U"),
                             {}},
                            true),
              QStringLiteral("1 P 3/8 1X 1Y  U   "));
    // The stored line, taken apart and joined again, still reads as the same line.
    const QString guardada = QStringLiteral("38  E  \"3/8\"  .22*.37   G.06   F0/45");
    const QString recompuesta = ComponerLinea(SepararLineaParaEditar(guardada), false);
    // Separating the line and joining it again shortens the spacing, but the result still reads as
    // a valid line.
    EXPECT_EQ(recompuesta, QStringLiteral("38 E 3/8 .22*.37  G.06   F0/45"));
    EXPECT_TRUE(RevisarLineaDefinicion(recompuesta).Valida);
}

TEST_F(PanelDeLinea, UnPiloteValidoQuedaComoDatosConstructivos) {
    // The pile data is reset first, so a non-pile line can be shown to leave its diameter at 0.
    DatosConstructivosPilote = DatosPilote();
    EXPECT_FALSE(RevisarLineaDefinicion(QStringLiteral("4  \"5/8\"  9.5")).Pilote);
    EXPECT_EQ(DatosConstructivosPilote.Diametro, 0.0f);
    // Diameter 0.6, one section of 8 bars 5/8 from 0 to 12, one spiral of 3/8.
    const RevisionLinea r =
        RevisarLineaDefinicion(QStringLiteral("2 PILOTE 0.6 1 5/8 8 0 12 0 0 0.3 0 1 E 0.1 3/8 1 10 0.15"));
    ASSERT_TRUE(r.Valida) << r.Mensaje.toStdString();
    EXPECT_TRUE(r.Pilote);
    EXPECT_EQ(r.Cantidad, 2);
    EXPECT_FLOAT_EQ(DatosConstructivosPilote.Diametro, 0.6f);
    EXPECT_EQ(DatosConstructivosPilote.TipoTransversal, QStringLiteral("E"));
    EXPECT_EQ(DatosConstructivosPilote.NumeroTramos, 1);
}

}  // namespace
