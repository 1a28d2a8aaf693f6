// Pile lines and pile cages: checks, the cage calculation, the canonical text, the counts and the
// coil table.
#include <gtest/gtest.h>

#include <cmath>

#include "EntornoEspeciales.h"
#include "especiales/Pilotes.h"
#include "plataforma/Dialogos.h"

namespace {

// Reference value for building the expected spiral and hoop lengths, compared with a tolerance of
// 1e-4.
constexpr double Pi = 3.14159265358979;

// Fixture for the pile tests; the helpers below build bar and spiral sections for calling the cage
// calculation directly.
class Pilotes : public PruebaEspeciales {
protected:
    void SetUp() override {
        PruebaEspeciales::SetUp();
        // Commercial weights 1.0 and 0.5 kg/m; the standard column differs so a wrong column shows.
        DefinirBarra(1, {"T1", "#8"}, 25.4f, 1.0f, 9.0f);
        DefinirBarra(2, {"T2"}, 9.5f, 0.5f, 9.0f);
    }

    // One bar section of 8 bars of type 1.
    static TramoBarras Tramo(float z, float recta, float gancho1 = 0, float angulo1 = 0, float gancho2 = 0,
                             float angulo2 = 0) {
        // gancho1 and angulo1 are the top hook and gancho2 and angulo2 the bottom one, so the
        // defaults give a straight bar.
        TramoBarras t;
        t.Cantidad = 8;
        t.IndiceBarra = 1;
        t.Z = z;
        t.LongitudRecta = recta;
        t.GanchoSuperior = gancho1;
        t.AnguloSuperior = angulo1;
        t.GanchoInferior = gancho2;
        t.AnguloInferior = angulo2;
        return t;
    }
    // A spiral section of bar type 2 starting at depth z; with type "E" it ends at z + vueltas ×
    // paso.
    static TramoEspiral Espiral(float z, float vueltas, float paso) {
        TramoEspiral e;
        e.IndiceBarra = 2;
        e.ZInicial = z;
        e.Vueltas = vueltas;
        e.Paso = paso;
        return e;
    }
};

// Fields: quantity 2, keyword, pile diameter 0.6, one bar section (bar, count 8, depth 0, straight
// length 12, top angle, bottom angle, top hook 0.3, bottom hook), then one spiral section of type
// E with overlap 0.1 (bar, start depth 1, 10 turns, pitch 0.15).
const char* const LineaEjemploPilote = "2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15";
// The same line in canonical form, with padded fields and leading zeros dropped.
const char* const TextoEjemplo = " 2 PILOTE  .6  1 T1 8  0  12  0  0  .3  0  1 E  .1 T2  1  10  .15 ";

TEST_F(Pilotes, JaulaDelEjemplo) {
    DatosPilote p;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(p, LineaEjemploPilote, mensaje, cantidad);
    ASSERT_EQ(mensaje, "BIEN");
    EXPECT_EQ(cantidad, 2);
    EXPECT_FLOAT_EQ(p.Diametro, 0.6f);
    EXPECT_EQ(p.NumeroTramos, 1);
    // The 0.3 top hook at 0 degrees continues upwards, so the bar rises 0.3 above depth 0 and
    // measures 12 + 0.3.
    EXPECT_FLOAT_EQ(p.Tramos[0].ZSuperior, -0.3f);
    EXPECT_FLOAT_EQ(p.Tramos[0].ZInferior, 12);
    EXPECT_FLOAT_EQ(p.LongitudBarra[0], 12.3f);
    EXPECT_FLOAT_EQ(p.LongitudTotal, 12.3f);
    EXPECT_EQ(p.TipoTransversal, "E");
    EXPECT_FLOAT_EQ(p.TraslapoCirculo, 0.1f);
    EXPECT_EQ(p.NumeroEspirales, 1);
    // 1 + 10 × 0.15 = 2.5.
    EXPECT_FLOAT_EQ(p.Espirales[0].ZFinal, 2.5f);
    EXPECT_FLOAT_EQ(p.DiametroEspira[0], 0.602f);
    // Spiral length is the coil diameter times Pi times the turns.
    const double espiral = 0.602 * Pi * 10;
    // Four hoops, each the perimeter of the 0.6 pile.
    const double aros = 4 * Pi * 0.6;
    EXPECT_NEAR(p.LongitudEspiral[0], espiral, 1e-4);
    // 8 bars × 12.3 m use the first weight column, 1.0, not the 9.0 standard weight.
    EXPECT_NEAR(p.PesoLongitudinal, 8 * 12.3 * 1.0, 1e-4);
    EXPECT_NEAR(p.PesoEspirales, 0.5 * espiral, 1e-4);
    EXPECT_NEAR(p.LongitudAros, aros, 1e-4);
    EXPECT_NEAR(p.PesoAros, 0.5 * aros, 1e-4);
    EXPECT_NEAR(p.PesoTotal, 98.4 + 0.5 * espiral + 0.5 * aros, 1e-3);
    // Only the longitudinal 98.4 is raised by 2.5 percent; the spiral and hoop weights enter
    // unchanged.
    EXPECT_NEAR(p.PesoTotalAjustado, 98.4 * 1.025 + 0.5 * espiral + 0.5 * aros, 1e-3);
}

TEST_F(Pilotes, TextoCanonico) {
    EXPECT_EQ(TextoDeLineaPilote(LineaEjemploPilote, -1), TextoEjemplo);
    EXPECT_EQ(TextoDeLineaPilote(TextoEjemplo, -1), TextoEjemplo);  // reads back the same
    // mid(3) drops the leading " 2 ", which is what a second argument of 0 leaves out.
    EXPECT_EQ(TextoDeLineaPilote(LineaEjemploPilote, 0), QString(TextoEjemplo).mid(3));
    // Letter case and other names of the bar types give the same text.
    EXPECT_EQ(TextoDeLineaPilote("2 pilote 0.6 1 #8 8 0 12 0 0 0.3 0 1 e 0.1 t2 1 10 0.15", -1), TextoEjemplo);
    // Three bars fail the calculation's four-bar minimum, so no text comes back.
    EXPECT_EQ(TextoDeLineaPilote("2 PILOTE 0.6 1 T1 3 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", -1), "");
    DatosPilote p;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(p, LineaEjemploPilote, mensaje, cantidad);
    EXPECT_EQ(ArmarTextoPilote(0, p), QString(TextoEjemplo).mid(3));
}

TEST_F(Pilotes, MensajesDeLaLinea) {
    // Checks on the line come first, in the order of the cases, and the calculation's own checks
    // after them; the first failure is the message delivered.
    const QString barra = QString::fromUtf8("No está definida la barra ");
    struct Caso {
        const char* linea;
        QString mensaje;
    } casos[] = {
        {"0 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", "La cantidad de pilotes debe ser mayor que cero"},
        {"-1 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", "La cantidad de pilotes debe ser mayor que cero"},
        {"2.5 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", "La cantidad debe ser un entero"},
        {"2 PILOTES 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("El segundo término debe ser PILOTE")},
        {"2 PILOTE 0 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", QString::fromUtf8("Error en el diámetro del pilote")},
        {"2 PILOTE 0.6 0 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("Debe haber al menor una sección de barras")},
        {"2 PILOTE 0.6 1", barra},
        {"2 PILOTE 0.6 1 T9 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", barra + "T9"},
        // Two sections declared, one given: the transverse count is read as the second bar name.
        {"2 PILOTE 0.6 2 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", barra + "1"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 H 0.1 T2 1 10 0.15",
         QString::fromUtf8("El tipo de reefuerzo transversal debe ser ''E'' ó ''C''")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 0 H 0.1",
         QString::fromUtf8("El tipo de reefuerzo transversal debe ser ''E'' ó ''C''")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 0 E 0.1",
         QString::fromUtf8("Debe haber al menor una sección de espirales")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T7 1 10 0.15", barra + "T7"},
        // Checks of the cage calculation.
        {"2 PILOTE 0.6 1 T1 8 0 12.01 0 0 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("La longitud de la barra no es válida")},
        {"2 PILOTE 0.6 1 T1 8 0 0.2 0 0 0.3 0 1 E 0.1 T2 0 1 0.15",
         QString::fromUtf8("La longitud de la barra no es válida")},
        {"2 PILOTE 0.6 1 T1 3 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", "La cantidad de barras debe ser 4 o mayor"},
        {"2 PILOTE 0.6 1 T1 8 -0.1 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("La profundidad debe ser mayor ó igual a cero")},
        {"2 PILOTE 0.6 1 T1 8 0 12 91 0 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("Los ganchos superiores deben estar entre -90º y 90º")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 -91 0.3 0 1 E 0.1 T2 1 10 0.15",
         QString::fromUtf8("Los ganchos inferiores deben estar entre -90º y 90º")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 0 0.15", "La espiral debe tener por lo menos un paso"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 -1 10 0.15", "Error en la Zinicial de la espiral"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.005", "Error en el paso de la espiral"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 2.01", "Error en el paso de la espiral"},
        {"2 PILOTE 0.6 1 T1 8 0 3 0 0 0.3 0 1 E 0.1 T2 1 20 0.15",
         "Las espirales quedan por fuera de la parte inferior de las barras"},
        {"2 PILOTE 0.6 2 T1 8 0 6 0 0 0.3 0 T1 8 6 6 0 0 0 0 1 E 0.1 T2 1 10 0.15",
         "El traslapo de las barras es incorrecto"},
        {"2 PILOTE 0.6 2 T1 8 0 6 0 0 0.3 0 T1 8 0.5 1 0 0 0 0 1 E 0.1 T2 0 5 0.2",
         "Los traslapos no pueden ser mayores que la longitud de la barra"},
        // Beyond the sections a pile holds.
        {"2 PILOTE 0.6 7 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", "Solo se permiten 6 secciones de barras"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 11 E 0.1 T2 1 10 0.15", "Solo se permiten 10 secciones de espirales"},
    };
    for (const Caso& c : casos) {
        DatosPilote p;
        QString mensaje;
        int32_t cantidad = 0;
        RevisarLineaPilote(p, c.linea, mensaje, cantidad);
        // A line cut short after the section count still reaches the bar-name check, which then
        // reports an empty name.
        EXPECT_EQ(mensaje, c.mensaje) << c.linea;
    }
}

TEST_F(Pilotes, CantidadYRegistroTrasUnaFalla) {
    DatosPilote p;
    QString mensaje;
    int32_t cantidad = -7;
    RevisarLineaPilote(p, "2.5 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", mensaje, cantidad);
    // A failed quantity check leaves the caller's quantity untouched.
    EXPECT_EQ(cantidad, -7);
    // A line check fails after the quantity: quantity delivered, record all zero.
    RevisarLineaPilote(p, "3 PILOTE 0.6 1 T9 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", mensaje, cantidad);
    EXPECT_EQ(cantidad, 3);
    EXPECT_FLOAT_EQ(p.Diametro, 0);
    EXPECT_TRUE(p.TipoTransversal.isEmpty());
    // An overlap fails in the calculation: the bars and all weights are already filled.
    RevisarLineaPilote(p, "2 PILOTE 0.6 2 T1 8 0 6 0 0 0.3 0 T1 8 6 6 0 0 0 0 1 E 0.1 T2 1 10 0.15", mensaje, cantidad);
    EXPECT_EQ(mensaje, "El traslapo de las barras es incorrecto");
    EXPECT_FLOAT_EQ(p.Diametro, 0.6f);
    EXPECT_NEAR(p.PesoLongitudinal, 8 * 6.3 + 8 * 6.0, 1e-4);
    EXPECT_GT(p.PesoTotal, p.PesoLongitudinal);
}

TEST_F(Pilotes, LimitesDeLaJaula) {
    struct Caso {
        TramoBarras tramo;
        TramoEspiral espiral;
        bool valido;
    } casos[] = {
        {Tramo(0, 12), Espiral(1, 10, 0.15f), true},
        {Tramo(0, 12.01f), Espiral(1, 10, 0.15f), false},
        {Tramo(0, 0.2f), Espiral(0, 1, 0.1f), false},
        {Tramo(0, 0.21f), Espiral(0, 1, 0.01f), true},
        {Tramo(0, 12), Espiral(1, 1, 2), true},
        {Tramo(0, 2.49f), Espiral(1, 10, 0.15f), true},   // the spiral ends 0.01 below the bars
        {Tramo(0, 2.48f), Espiral(1, 10, 0.15f), false},  // 0.02 below
        {Tramo(0, 12, 0.3f, 90), Espiral(1, 10, 0.15f), true},
        {Tramo(0, 12, 0.3f, -90), Espiral(1, 10, 0.15f), true},
        {Tramo(0, 12, 0, 0, 0.3f, 90), Espiral(1, 10, 0.15f), true},
    };
    for (const Caso& c : casos) {
        TramoBarras tramos[1] = {c.tramo};
        const TramoEspiral espirales[1] = {c.espiral};
        DatosPilote p;
        QString mensaje;
        // Arguments: record, pile diameter, bar section count, bar sections, spiral section count,
        // transverse type, circle overlap, spirals and message; the bar sections are not const
        // because the calculation can alter them.
        CalcularBarrasPilote(p, 0.6f, 1, tramos, 1, "E", 0.1f, espirales, mensaje);
        EXPECT_EQ(mensaje == "BIEN", c.valido)
            << c.tramo.LongitudRecta << " " << c.espiral.Paso << " " << mensaje.toStdString();
    }
}

TEST_F(Pilotes, GanchosYTraslapos) {
    // Top hook at 90 degrees is horizontal: the bar starts at Z; at 0 degrees it continues upwards.
    TramoBarras tramos[2] = {Tramo(0.5f, 6, 0.4f, 90, 0.3f, 45), Tramo(5, 6, 0.4f, 0, 0.25f, 60)};
    const TramoEspiral espirales[1] = {Espiral(1, 10, 0.15f)};
    DatosPilote p;
    QString mensaje;
    CalcularBarrasPilote(p, 0.6f, 2, tramos, 1, "E", 0, espirales, mensaje);
    ASSERT_EQ(mensaje, "BIEN");
    // The 90 degree top hook is horizontal, so the top stays at Z = 0.5.
    EXPECT_NEAR(p.Tramos[0].ZSuperior, 0.5, 1e-6);
    // The 0 degree top hook rises 0.4 above Z = 5, giving 4.6.
    EXPECT_NEAR(p.Tramos[1].ZSuperior, 5 - 0.4, 1e-6);
    // The upper section's bottom hook is cleared, in the caller's sections too.
    EXPECT_FLOAT_EQ(tramos[0].GanchoInferior, 0);
    EXPECT_FLOAT_EQ(tramos[0].AnguloInferior, 0);
    // 6 straight + 0.4 top hook; the bottom hook no longer counts once cleared.
    EXPECT_NEAR(p.LongitudBarra[0], 6.4, 1e-6);
    // 0.5 + 6.
    EXPECT_NEAR(p.Tramos[0].ZInferior, 6.5, 1e-6);
    // The lowest section keeps its bottom hook: 0.25 at 60 degrees adds 0.125 of depth.
    EXPECT_NEAR(p.LongitudBarra[1], 6.65, 1e-6);
    // 5 + 6 + 0.125.
    EXPECT_NEAR(p.Tramos[1].ZInferior, 11.125, 1e-5);
    // Bottom of the upper section 6.5 minus top of the lower one 4.6 gives an overlap of 1.9.
    EXPECT_NEAR(p.Traslapo[0], 6.5 - 4.6, 1e-5);
    EXPECT_FLOAT_EQ(p.LongitudTotal, 10.63f);  // 11.125 - 0.5 to two decimals
    // Eight hoops here against four in the one-section example.
    EXPECT_NEAR(p.LongitudAros, 8 * Pi * 0.6, 1e-4);
}

TEST_F(Pilotes, CirculosYEspirales) {
    TramoBarras tramos[1] = {Tramo(0, 12)};
    const TramoEspiral espirales[1] = {Espiral(1, 10, 0.15f)};
    DatosPilote p;
    QString mensaje;
    CalcularBarrasPilote(p, 0.6f, 1, tramos, 1, "C", 0.2f, espirales, mensaje);
    ASSERT_EQ(mensaje, "BIEN");
    // With circles, 10 of them 0.15 apart span 9 spaces: 1 + 9 × 0.15 = 2.35.
    EXPECT_FLOAT_EQ(p.Espirales[0].ZFinal, 2.35f);
    EXPECT_FLOAT_EQ(p.DiametroEspira[0], 0.6f);
    // Each circle is the pile perimeter plus the 0.2 overlap; the coil diameter is the pile
    // diameter itself.
    EXPECT_NEAR(p.LongitudEspiral[0], (0.6 * Pi + 0.2) * 10, 1e-4);
    CalcularBarrasPilote(p, 0.6f, 1, tramos, 1, "E", 0.2f, espirales, mensaje);
    ASSERT_EQ(mensaje, "BIEN");
    // Back to spirals the end is 1 + 10 × 0.15 again and the diameter 0.602.
    EXPECT_FLOAT_EQ(p.Espirales[0].ZFinal, 2.5f);
    EXPECT_FLOAT_EQ(p.DiametroEspira[0], 0.602f);
}

TEST_F(Pilotes, SeccionesDeMasEnElCalculo) {
    TramoBarras tramos[7];
    for (TramoBarras& t : tramos) t = Tramo(0, 6);
    TramoEspiral espirales[11];
    for (TramoEspiral& e : espirales) e = Espiral(1, 10, 0.15f);
    DatosPilote p;
    QString mensaje;
    CalcularBarrasPilote(p, 0.6f, 7, tramos, 1, "E", 0, espirales, mensaje);
    EXPECT_EQ(mensaje, "Solo se permiten 6 secciones de barras");
    CalcularBarrasPilote(p, 0.6f, 1, tramos, 11, "E", 0, espirales, mensaje);
    EXPECT_EQ(mensaje, "Solo se permiten 10 secciones de espirales");
    // More sections than the caller's array holds are refused too.
    CalcularBarrasPilote(p, 0.6f, 3, std::span<TramoBarras>(tramos, 2), 1, "E", 0, espirales, mensaje);
    EXPECT_EQ(mensaje, "Solo se permiten 6 secciones de barras");
    CalcularBarrasPilote(p, 0.6f, 0, tramos, 1, "E", 0, espirales, mensaje);
    // Called directly, zero sections give this wording, not the line check's message for the same
    // case.
    EXPECT_EQ(mensaje, QString::fromUtf8("Debe haber por lo menos una sección de barras"));
}

TEST_F(Pilotes, CuentasPorLineaElementoYLista) {
    PonerElemento(1, 3, {LineaEjemploPilote, "4 3/8 6", "3 PILOTE"});
    PonerElemento(2, 1, {"1 pilote"});
    // A quantity followed by the keyword counts even without the other fields; the keyword alone
    // counts zero.
    EXPECT_EQ(CantidadPilotesEnLinea("3 PILOTE"), 3);
    EXPECT_EQ(CantidadPilotesEnLinea("PILOTE"), 0);
    // (2 + 3) × 3 = 15 for element 1; the list adds element 2's 1 × 1 for 16.
    EXPECT_EQ(CantidadPilotesEnElemento(0, 1), 15);
    EXPECT_EQ(CantidadPilotesEnLista(0), 16);
}

TEST_F(Pilotes, TablaDeRollos) {
    dialogos.ResponderMensaje(vbOK);
    // A lookup with no rows loaded tries the file and reports its absence through the dialog,
    // returning an empty item.
    EXPECT_EQ(ItemChipaPorDiametro(9.5f), "");
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_EQ(dialogos.TextosMostrados()[0], "Falta el achivo " + programa + "/ChipaParaPilotes.csv");

    QByteArray texto = "DIAMETRO,ITEM\r\n\r\n";
    // Ten rows R1 to R10 with diameters 610 to 700, after a title and a blank line.
    for (int i = 1; i <= 10; ++i) texto += QByteArray::number(600 + 10 * i) + ",R" + QByteArray::number(i) + "\r\n";
    EscribirArchivoPrograma("ChipaParaPilotes.csv", texto);
    dialogos.ResponderMensaje(vbOK);
    LeerChipaParaPilotes();
    // The blank line is skipped but the title takes row 1, so R1 to R9 fill rows 2 to 10, R10 is
    // dropped and the limit message is shown.
    EXPECT_EQ(dialogos.TextosMostrados().last(), "Solo se permiten 10 rollos");
    ASSERT_EQ(NumeroChipas, 10);
    EXPECT_FLOAT_EQ(TablaChipas[1].Diametro, 0);  // the title line is a row
    EXPECT_EQ(TablaChipas[1].Item, "ITEM");
    // Diameters are read divided by 100: 690 gives 6.9.
    EXPECT_FLOAT_EQ(TablaChipas[10].Diametro, 6.9f);
    EXPECT_EQ(TablaChipas[10].Item, "R9");

    EscribirArchivoPrograma("ChipaParaPilotes.csv", "900,CH-9\r\n952 CH-38\r\n");
    LeerChipaParaPilotes();
    EXPECT_EQ(NumeroChipas, 2);
    // A space separates the fields as well as a comma; 952 gives 9.52.
    EXPECT_FLOAT_EQ(TablaChipas[2].Diametro, 9.52f);
    EXPECT_EQ(ItemChipaPorDiametro(9.5f), "CH-38");
    // 9.4 gets CH-9 although 9.52 is nearer, so the lookup is not nearest-match; these cases fit
    // taking the first row, in table order, strictly less than 0.5 away.
    EXPECT_EQ(ItemChipaPorDiametro(9.4f), "CH-9");
    EscribirArchivoPrograma("ChipaParaPilotes.csv", "900,CH-9\r\n");
    LeerChipaParaPilotes();
    EXPECT_EQ(ItemChipaPorDiametro(9.5f), "");  // exactly 0.5 away does not match
    EscribirArchivoPrograma("ChipaParaPilotes.csv", "910,CH-91\r\n");
    LeerChipaParaPilotes();
    // 9.1 is 0.4 from 9.5, inside the limit.
    EXPECT_EQ(ItemChipaPorDiametro(9.5f), "CH-91");
}

}  // namespace
