// Joist catalogue files, the joist design and the joist and connector counts.
#include <gtest/gtest.h>

#include "EntornoEspeciales.h"
#include "cartilla/Cartilla.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/Dialogos.h"

namespace {

// Each test starts from the deleted catalogues of the fixture and writes only the files it needs.
class Joist : public PruebaEspeciales {
protected:
    // J45A1 with spans 4.00, 5.30 and 6.00 (height 0.45), J45A2 with one span; components of
    // 1.1 kg/m (chord angle) and 0.56 kg/m (web bar) for J45A1.
    void CatalogoDeEjemplo() {
        // The blank and whitespace-only lines are skipped, giving four rows. J45A1 is split by
        // J45A2, so its rows are 1, 2 and 4.
        EscribirArchivoPrograma("JoistSencillos.csv",
                                "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\n"
                                "J45A1,0.45,4.00,900,540,6.1\r\n"
                                "\r\n"
                                "J45A1,0.45,5.30,700,420,6.1\r\n"
                                "   \r\n"
                                "J45A2,0.50,4.00,950,570,7.0\r\n"
                                "J45A1,0.45,6.00,600,360,6.1\r\n");
        EscribirArchivoPrograma("COMPONENTES BASICOS.csv",
                                "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                                "A11,L1.5,ANGULO DE CORDON,ML,1,0,1.1\r\n"
                                "V56,VL3/8,VARILLA DE ONDA,ML,1,0,0.56\r\n");
        // The assignment file has no header, and its first line is already data (item, angle
        // component, bar component).
        EscribirArchivoPrograma("COMPONENTES JOIST.csv", "J45A1,A11,V56\r\n");
    }
};

// The files were deleted in SetUp, so these are the defaults used without conectoresestandar.csv.
TEST_F(Joist, ConstantesDelConector) {
    LeerConectoresYJoistSencillos();
    EXPECT_FLOAT_EQ(PesoConector, 0.05f);
    EXPECT_FLOAT_EQ(PrecioConector, 1000);
    EXPECT_FLOAT_EQ(SeparacionConectores, 0.3f);

    // Both a comma-separated and a space-separated data line must give the same three values.
    for (const char* segunda : {"0.07,1200,0.25\r\n", "0.07 1200 0.25\r\n"}) {
        EscribirArchivoPrograma("conectoresestandar.csv", QByteArray("PESO,PRECIO,SEPARACION\r\n") + segunda);
        LeerConectoresYJoistSencillos();
        EXPECT_FLOAT_EQ(PesoConector, 0.07f) << segunda;
        EXPECT_FLOAT_EQ(PrecioConector, 1200) << segunda;
        EXPECT_FLOAT_EQ(SeparacionConectores, 0.25f) << segunda;
    }
}

TEST_F(Joist, TablaSencillaSaltaLineasEnBlancoYFormaItemsEnOrden) {
    CatalogoDeEjemplo();
    LeerConectoresYJoistSencillos();
    ASSERT_EQ(NumeroJoistSencillos, 4);
    EXPECT_EQ(JoistSencillos[1].Referencia, "J45A1");
    EXPECT_FLOAT_EQ(JoistSencillos[2].Luz, 5.30f);
    EXPECT_EQ(JoistSencillos[3].Referencia, "J45A2");
    EXPECT_FLOAT_EQ(JoistSencillos[3].Altura, 0.50f);
    EXPECT_FLOAT_EQ(JoistSencillos[3].CargaTotal, 950);
    EXPECT_FLOAT_EQ(JoistSencillos[3].CargaViva, 570);
    EXPECT_FLOAT_EQ(JoistSencillos[3].ValorAdicional, 7.0f);
    EXPECT_EQ(CantidadItemsJoist(), 2);
    EXPECT_EQ(ItemsJoist[1].Nombre, "J45A1");
    EXPECT_EQ(ItemsJoist[2].Nombre, "J45A2");
    EXPECT_EQ(IndiceItemJoist("J45A2"), 2);
    EXPECT_EQ(IndiceItemJoist("j45a1"), 0);  // letter case counts
}

// Direction 0 takes the longest span not above the length, and direction 1 the shortest span not
// below it. 5.305 still matches 5.30 and 4.005 matches 4.00, so a small tolerance applies. Going
// down from 3.00 finds nothing (0), going down from 100 stops at the 6.00 row (4), and going up
// from 1 finds 4.00 (1). The lowercase j45a1 still finds row 4, unlike IndiceItemJoist.
TEST_F(Joist, FilaSencillaPorLongitudYDireccion) {
    CatalogoDeEjemplo();
    struct Caso {
        const char* referencia;
        float longitud;
        int16_t direccion;
        int16_t fila;
    } casos[] = {
        {"J45A1", 5.305f, 0, 2}, {"J45A1", 5.305f, 1, 2}, {"J45A1", 5.00f, 1, 2},  {"J45A1", 5.00f, 0, 1},
        {"J45A1", 3.00f, 0, 0},  {"J45A1", 3.00f, 1, 1},  {"j45a1", 6.00f, 0, 4},  {"J45A1", 100, 0, 4},
        {"J45A1", 1, 1, 1},      {"J99", 5.30f, 1, 0},    {"J45A2", 4.005f, 0, 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BuscarFilaJoistSencillo(c.referencia, c.longitud, c.direccion), c.fila)
            << c.referencia << " " << c.longitud << " " << c.direccion;
}

// With height 0.45 the crest spacing is 0.675 = 1.5 × 0.45. The top chord is 5.30 + 2 × 0.1 = 5.5,
// and 7 whole crests fit in 5.30. The first crest sits at (5.5 − 7 × 0.675) / 2 = 0.3875, and the
// supplementary chord spacing is half the 0.575 remainder, 0.2875, shown as 0.288. The bottom
// chord is 7 × 0.675 − 0.475 = 4.25.
TEST_F(Joist, DisenoDelEjemplo) {
    CatalogoDeEjemplo();
    const DisenoJoist d = CalcularJoist("J45A1", 5.30f);
    EXPECT_FLOAT_EQ(d.Altura, 0.45f);
    EXPECT_FLOAT_EQ(d.Longitud, 5.30f);
    EXPECT_FLOAT_EQ(d.SeparacionCimas, 0.675f);
    EXPECT_FLOAT_EQ(d.LongitudCordonSuperior, 5.5f);
    EXPECT_EQ(d.CantidadOndas, 7);
    EXPECT_FLOAT_EQ(d.DistanciaPrimeraCima, 0.3875f);
    EXPECT_FLOAT_EQ(d.SeparacionCordonSuplementario, 0.288f);
    EXPECT_FLOAT_EQ(d.LongitudCordonInferior, 4.25f);
    EXPECT_FLOAT_EQ(d.LongitudCordonSuplementario, 0.871f);
    EXPECT_FLOAT_EQ(d.LongitudTotalOndas, 8.07f);  // the diagonal rounds to 0.562, not 0.563
    // 21.45 matches 1.1 kg/m × 2 × (5.5 + 4.25).
    EXPECT_FLOAT_EQ(d.PesosAngulos[1], 21.45f);
    EXPECT_FLOAT_EQ(d.PesosBarras[1], 5.49f);
    EXPECT_FLOAT_EQ(d.PesoAngulos, 21.45f);
    EXPECT_FLOAT_EQ(d.PesoBarras, 5.49f);
    EXPECT_FLOAT_EQ(d.PesoTotal, 26.94f);
    EXPECT_EQ(d.DescripcionAngulo, "ANGULO DE CORDON");
    EXPECT_EQ(d.DescripcionVarilla, "VARILLA DE ONDA");
    EXPECT_EQ(d.ReferenciasAngulos[1], "L1.5");
    EXPECT_EQ(d.ReferenciasBarras[1], "VL3/8");
    EXPECT_FLOAT_EQ(d.ExtremoCordonSuperior, 0.1f);
    EXPECT_TRUE(d.Referencia.isEmpty());
    EXPECT_FLOAT_EQ(d.SeparacionCimaInicial, 0);

    // The same weight must come from the reference and length, from catalogue row 2, and from a
    // catalogue line ending in C.
    EXPECT_FLOAT_EQ(PesoJoist("J45A1", 5.30f), 26.94f);
    EXPECT_FLOAT_EQ(PesoSeccionSencilla(2, 5.30f), 26.94f);
    EXPECT_FLOAT_EQ(CalcularJoistDeLinea("21 JOIST J45A1 5.30 C").PesoTotal, 26.94f);
}

// The design from a line while the joist tables are still unread: reading them splits their own
// lines, which must not change the reference and length taken from the line.
TEST_F(Joist, DisenoDeUnaLineaAntesDeLeerLasTablas) {
    CatalogoDeEjemplo();
    // Zeroed counts make the design from a line read both tables itself.
    NumeroJoistSencillos = 0;
    NumeroComponentesBasicos = 0;
    const DisenoJoist d = CalcularJoistDeLinea("21 JOIST J45A1 5.30 C");
    EXPECT_FLOAT_EQ(d.Altura, 0.45f);
    EXPECT_FLOAT_EQ(d.Longitud, 5.30f);
    EXPECT_FLOAT_EQ(d.PesoTotal, 26.94f);
}

TEST_F(Joist, SinCordonSuplementarioYJoistCorto) {
    CatalogoDeEjemplo();
    // 5.41 = 8 crests of 0.675 and a remainder of 0.01, below 2 x 0.08.
    const DisenoJoist sinSuplemento = CalcularJoist("J45A1", 5.41f);
    EXPECT_EQ(sinSuplemento.CantidadOndas, 8);
    EXPECT_FLOAT_EQ(sinSuplemento.LongitudCordonSuplementario, 0);
    EXPECT_FLOAT_EQ(sinSuplemento.SeparacionCordonSuplementario, 0);
    // 0.105 = (5.61 top chord − 8 × 0.675) / 2.
    EXPECT_FLOAT_EQ(sinSuplemento.DistanciaPrimeraCima, 0.105f);
    // Shorter than one crest spacing: no waves and a negative bottom chord, weighed as it falls.
    const DisenoJoist corto = CalcularJoist("J45A1", 0.5f);
    EXPECT_EQ(corto.CantidadOndas, 0);
    // −0.475 is the bottom chord with 0 waves. The top chord is 0.5 + 2 × 0.1 and the spacing is
    // half the 0.5 remainder.
    EXPECT_FLOAT_EQ(corto.LongitudCordonInferior, -0.475f);
    EXPECT_FLOAT_EQ(corto.LongitudCordonSuperior, 0.7f);
    EXPECT_FLOAT_EQ(corto.SeparacionCordonSuplementario, 0.25f);
}

// A length of 0 or below returns before any table is read, so both counts stay 0.
TEST_F(Joist, PesoDeLongitudNulaONegativaNoCargaNada) {
    CatalogoDeEjemplo();
    EXPECT_FLOAT_EQ(PesoJoist("J45A1", 0), 0);
    EXPECT_FLOAT_EQ(PesoJoist("J45A1", -2), 0);
    EXPECT_EQ(NumeroJoistSencillos, 0);
    EXPECT_EQ(NumeroComponentesBasicos, 0);
    // A reference without rows designs nothing and weighs 0.
    EXPECT_FLOAT_EQ(PesoJoist("J99", 5), 0);
}

// Slot 0 of each array is left empty. The angles weigh 1.1 × 12.2 = 13.42 and the bars 0.56 × 15 =
// 8.4, while the 0.001 m bar in slot 2 adds nothing, giving 21.82 in total.
TEST_F(Joist, JoistEspecialDeComponentes) {
    CatalogoDeEjemplo();
    LeerComponentesJoist();
    const DisenoJoist d = CalcularJoistEspecial({"", "A11", "", ""}, {"", "V56", "V56", ""}, {0, 12.2f, 0, 0},
                                                {0, 15, 0.001f, 0}, 6, "ESPECIAL-1");
    EXPECT_FLOAT_EQ(d.PesoAngulos, 13.42f);
    EXPECT_FLOAT_EQ(d.PesoBarras, 8.4f);
    EXPECT_FLOAT_EQ(d.PesoTotal, 21.82f);
    EXPECT_EQ(d.ReferenciasAngulos[1], "L1.5");
    EXPECT_TRUE(d.ReferenciasBarras[2].isEmpty());  // 0.001 m or less is skipped
    EXPECT_FLOAT_EQ(d.Longitud, 6);
    EXPECT_EQ(d.Referencia, "ESPECIAL-1");
    EXPECT_FLOAT_EQ(d.SeparacionCimas, 0);
    EXPECT_FLOAT_EQ(d.LongitudCordonSuperior, 0);
}

// Each doubled quote inside the quoted field comes out as the accent in the expected text.
TEST_F(Joist, ComponentesConComillasYAsignacionSinEncabezado) {
    CatalogoDeEjemplo();
    EscribirArchivoPrograma("COMPONENTES BASICOS.csv",
                            "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                            "A11,L1.5,\"ANGULO 1-1/2\"\" X 1/8\"\"\",ML,1,0,1.83\r\n"
                            "\r\n"
                            "V56,VL3/8,\"VARILLA, LISA\",ML,1,0,0.56\r\n");
    // J45A2 swaps its components, showing the columns are read by position. J99 has no row in the
    // joist table.
    EscribirArchivoPrograma("COMPONENTES JOIST.csv", "J45A2,V56,A11\r\nJ45A1,A11,V56\r\nJ99,A11,A11\r\n");
    LeerComponentesJoist();
    // The blank line is kept as component 2 with an empty item.
    ASSERT_EQ(NumeroComponentesBasicos, 3);  // the blank line is an empty component
    EXPECT_EQ(ComponentesBasicos[1].Descripcion, QString::fromUtf8("ANGULO 1-1/2´´ X 1/8´´"));
    EXPECT_FLOAT_EQ(ComponentesBasicos[1].PesoUnitario, 1.83f);
    EXPECT_TRUE(ComponentesBasicos[2].Item.isEmpty());
    // Commas inside quotes still separate: the description is cut at the comma.
    EXPECT_EQ(ComponentesBasicos[3].Descripcion, "VARILLA");
    // Component look-up is case-sensitive, like the item look-up.
    EXPECT_EQ(IndiceComponenteBasico("V56"), 3);
    EXPECT_EQ(IndiceComponenteBasico("v56"), 0);
    EXPECT_EQ(ItemsJoist[IndiceItemJoist("J45A2")].ItemAngulo, "V56");  // first line is data
    EXPECT_EQ(ItemsJoist[IndiceItemJoist("J45A1")].ItemVarilla, "V56");
}

// The blank line is skipped. The height is also kept as text, where .5 reads back as 0.5.
TEST_F(Joist, TablaCompuesta) {
    EscribirArchivoPrograma("JoistCompuestos.csv",
                            "REF,ALTURA,LUZ,SEPARACION,QU,LOSA,CONCRETO,ORDEN\r\n"
                            "J45A1,0.45,6.00,1.50,850,8,21,12.5\r\n\r\n"
                            "J50A1,.5,7.00,1.00,900,8,21,9\r\n");
    LeerJoistCompuestos();
    ASSERT_EQ(NumeroJoistCompuestos, 2);
    EXPECT_EQ(JoistCompuestos[1].AlturaTexto, "0.45");
    EXPECT_EQ(JoistCompuestos[2].AlturaTexto, "0.5");
    EXPECT_FLOAT_EQ(JoistCompuestos[1].Luz, 6);
    EXPECT_FLOAT_EQ(JoistCompuestos[1].SeparacionMaxima, 1.5f);
    EXPECT_FLOAT_EQ(JoistCompuestos[1].CargaUltima, 850);
    EXPECT_FLOAT_EQ(JoistCompuestos[1].ValorOrden, 12.5f);
}

// A trailing C gives 21 × 5.30 / 0.3 = 371 connectors. Without it a joist line gives none, and so
// does ",C" joined to the length. Loose CONECTOR lines count only when soloJoist is 0, and letter
// case does not matter.
TEST_F(Joist, ConectoresPorLinea) {
    struct Caso {
        const char* linea;
        int16_t soloJoist;
        int32_t conectores;
    } casos[] = {
        {"21 JOIST J45A1 5.30 C", 0, 371},
        {"21 JOIST J45A1 5.30 C", 1, 371},
        {"21 joist j45a1 5.30 c", 1, 371},
        {"21 JOIST J45A1 5.30", 0, 0},
        {"12 CONECTOR", 0, 12},
        {"12 CONECTOR", 1, 0},
        {"21 JOIST J45A1 5.30,C", 0, 0},
        {"4 3/8 6", 0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CantidadConectoresEnLinea(c.linea, c.soloJoist), c.conectores) << c.linea << " " << c.soloJoist;

    // A spacing of 0 in the file becomes 0.3 when connectors are counted.
    EscribirArchivoPrograma("conectoresestandar.csv", "PESO,PRECIO,SEPARACION\r\n0.05,1000,0\r\n");
    LeerConectoresYJoistSencillos();
    EXPECT_FLOAT_EQ(SeparacionConectores, 0);
    EXPECT_EQ(CantidadConectoresEnLinea("21 JOIST J45A1 5.30 C", 1), 371);
    EXPECT_FLOAT_EQ(SeparacionConectores, 0.3f);
}

// Element 1 has (21 + 10) × 3 = 93 joists and element 2 has 5 × 2 = 10, so list 0 has 103.
TEST_F(Joist, CuentasPorElementoYLista) {
    PonerElemento(1, 3, {"21 JOIST J45A1 5.30", "10 JOIST J45A2 4.00"});
    PonerElemento(2, 2, {"5 JOIST J45A1 6 C", "4 3/8 6", "12 CONECTOR"});
    EXPECT_EQ(CantidadJoistEnLinea("21 JOIST J45A1 5.30"), 21);
    EXPECT_EQ(CantidadJoistEnLinea("12 CONECTOR"), 0);
    EXPECT_EQ(CantidadJoistEnElemento(0, 1), 93);
    EXPECT_EQ(CantidadJoistEnLista(0), 103);
    // 5 x 6 / 0.3 = 100 connectors per joist line, plus the 12 loose ones.
    EXPECT_EQ(CantidadConectoresEnElemento(0, 2, 1), 200);
    // (100 + 12) × 2 = 224. Element 1 has no C lines, so the list total is the same.
    EXPECT_EQ(CantidadConectoresEnElemento(0, 2, 0), 224);
    EXPECT_EQ(CantidadConectoresEnLista(0, 0), 224);
    // An element number beyond the table gives 0 rather than failing.
    EXPECT_EQ(CantidadJoistEnElemento(0, 511), 0);  // outside the table
}

// 31 distinct references exceed the limit, so the file is refused with one message and the tables
// stay empty.
TEST_F(Joist, CatalogoConMasDe30ReferenciasSeRechaza) {
    QByteArray texto = "REFERENCIA,ALTURA,LUZ,CT,CV,X\r\n";
    for (int i = 1; i <= 31; ++i) texto += "J" + QByteArray::number(i) + ",0.45,6,600,360,1\r\n";
    EscribirArchivoPrograma("JoistSencillos.csv", texto);
    // The prepared answer lets the message box return without a user.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(BuscarFilaJoistSencillo("J1", 6, 1), 0);
    EXPECT_EQ(NumeroJoistSencillos, 0);
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains("JoistSencillos.csv"));
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QString::fromUtf8("más de 30 referencias")));
    // Refused once per run: later look-ups neither read it again nor repeat the message.
    EXPECT_EQ(CantidadItemsJoist(), 0);
    EXPECT_FLOAT_EQ(PesoJoist("J1", 6), 0);
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);

    // Exactly 30 references are accepted.
    VaciarTablasJoist();
    texto = "REFERENCIA,ALTURA,LUZ,CT,CV,X\r\n";
    for (int i = 1; i <= 30; ++i) texto += "J" + QByteArray::number(i) + ",0.45,6,600,360,1\r\n";
    EscribirArchivoPrograma("JoistSencillos.csv", texto);
    EXPECT_EQ(BuscarFilaJoistSencillo("J30", 6, 1), 30);
    EXPECT_EQ(CantidadItemsJoist(), 30);
}

}  // namespace

namespace {

// The catalogues shipped in the program folder load without messages and serve the lines.
TEST_F(Joist, CatalogosDeFabrica) {
    // Called again so the folder holds the shipped catalogues that SetUp removed. Its result is
    // not stored in programa.
    UsarCarpetaProgramaTemporal();
    // Emptied tables force the reads below to load the shipped files.
    VaciarTablasJoist();
    LeerConectoresYJoistSencillos();
    EXPECT_FLOAT_EQ(PesoConector, 0.05f);
    EXPECT_FLOAT_EQ(SeparacionConectores, 0.3f);
    ASSERT_GT(NumeroJoistSencillos, 0);
    const int16_t items = CantidadItemsJoist();
    EXPECT_GE(items, 1);
    EXPECT_LE(items, MaxItemsJoist);
    LeerComponentesJoist();
    // Every item must name an angle and a bar component that exist and have a positive weight.
    for (int k = 1; k <= items; ++k) {
        const int16_t angulo = IndiceComponenteBasico(ItemsJoist[k].ItemAngulo);
        const int16_t varilla = IndiceComponenteBasico(ItemsJoist[k].ItemVarilla);
        EXPECT_GT(angulo, 0) << ItemsJoist[k].Nombre.toStdString();
        EXPECT_GT(varilla, 0) << ItemsJoist[k].Nombre.toStdString();
        EXPECT_GT(ComponentesBasicos[angulo].PesoUnitario, 0);
        EXPECT_GT(ComponentesBasicos[varilla].PesoUnitario, 0);
    }
    // The shipped J45A1 must agree with the example catalogue on height and wave count.
    const DisenoJoist d = CalcularJoist("J45A1", 5.30f);
    EXPECT_FLOAT_EQ(d.Altura, 0.45f);
    EXPECT_EQ(d.CantidadOndas, 7);
    EXPECT_GT(d.PesoTotal, 0);
    EXPECT_GT(BuscarFilaJoistSencillo("J45A1", 1, 1), 0);
    LeerJoistCompuestos();
    EXPECT_GT(NumeroJoistCompuestos, 0);

    LeerPasadoresPasajuntas();
    EXPECT_GT(NumeroPasadoresPasajuntas, 0);
    // Bar 1 is given a 25.4 mm diameter so the dowel look-up by bar and 0.45 has a diameter to
    // match.
    DefinirBarra(1, {"1"}, 25.4f, 3.973f, 3.973f);
    EXPECT_GE(IndicePasadorPorDiametro(1, 0.45f), 1);
    EXPECT_FALSE(ItemChipaPorDiametro(9.52f).isEmpty());
    // None of the shipped files may cause a message.
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

}  // namespace
