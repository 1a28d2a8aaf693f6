// The polyline figure language: number texts, the segment-field check, the token forms, hook legs,
// lengths, extents and the limits of the working arrays; the chord-and-rise rewriting and the box
// of an arc by angles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "comun/Entorno.h"
#include "plataforma/SepareCampos.h"

namespace {

constexpr double kPiPolilinea = 3.14159265358979;

class Polilineas : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        guardada_ = Barras[1];
        numero_ = NumeroBarras;
        Barras[1] = TipoBarra{};
        Barras[1].Nomenclatura[1] = QStringLiteral("3/8");
        Barras[1].Gananciadoblez = 0.02f;
        NumeroBarras = 1;
    }
    void TearDown() override {
        Barras[1] = guardada_;
        NumeroBarras = numero_;
        PruebaKestra::TearDown();
    }
    static ResultadoPolilinea Interpretar(const QString& linea, const QString& g1 = QStringLiteral("X"), float l1 = 0,
                                          const QString& g2 = QStringLiteral("X"), float l2 = 0) {
        ResultadoPolilinea r;
        InterpretarPolilineaConGanchos(linea, g1, l1, g2, l2, r);
        return r;
    }

private:
    TipoBarra guardada_;
    int16_t numero_ = 0;
};

struct Componentes {
    int entrada;
    float dx, dy;
};

void RevisarComponentes(std::initializer_list<Componentes> esperadas) {
    for (const Componentes& c : esperadas) {
        EXPECT_NEAR(TramoDX[static_cast<size_t>(c.entrada)], c.dx, 1e-4) << "entrada " << c.entrada;
        EXPECT_NEAR(TramoDY[static_cast<size_t>(c.entrada)], c.dy, 1e-4) << "entrada " << c.entrada;
    }
}

TEST_F(Polilineas, TextosQueSonNumeros) {
    for (const char* si : {"12", "-12", "+-5", "--5", ".5", "1E5", "1E+5", "1.5E-3", "00", "0.000", "1E", " 7 ", "5."})
        EXPECT_TRUE(EsNumero(QString::fromLatin1(si))) << si;
    for (const char* no : {"", "-", ".", "E5", "1.2.3", "1 2", "1D5", "&H10", "A", "3X", "1/2", "+"})
        EXPECT_FALSE(EsNumero(QString::fromLatin1(no))) << no;
}

TEST_F(Polilineas, CamposDeSegmentoBienFormados) {
    for (const char* si : {".3", "-.3Y", "-150X", "3/4", "2<45", "3R2", "3/4R2.5", "180|0|.5", "3F.5", "2XR1",
                           "1.5YR.75", "-.2y", "100X"})
        EXPECT_TRUE(ValidarDatoPolilinea(QString::fromLatin1(si))) << si;
    for (const char* no :
         {"150X", "3/400", "A/4", "3/4R2", "180|0", "180|0|.5|2", "3F2", "3F0", "G", "", "L", "2<A", "101Y", "1|2|200"})
        EXPECT_FALSE(ValidarDatoPolilinea(QString::fromLatin1(no))) << no;
}

// The check of a field of the last split answers as the check of its text, around the limit of
// 100, for numbers too long for the split's value and for every other form.
TEST_F(Polilineas, CampoSeparadoSeRevisaComoSuTexto) {
    std::vector<QString> campos;
    for (const char* numero : {"100",
                               "100.",
                               "100.0",
                               "0100",
                               "100.000001",
                               "100.0000000000000001",
                               "99.99999999",
                               "99.999999999999999",
                               "100.00000762939453",
                               "100.0000076293945",
                               "1E2",
                               "0",
                               ".0",
                               ".000",
                               ".0001",
                               "00.5",
                               "5..",
                               "0.",
                               ".",
                               "5",
                               ".15",
                               "1.5.",
                               "12345678901234567890123456789",
                               "1000000000000000000000000000.5",
                               "100000000000000000000000000.00",
                               "-5",
                               "+5",
                               "1/2",
                               "150"}) {
        campos.push_back(QString::fromLatin1(numero));
        for (const char* eje : {"X", "Y", "x", "Z"}) campos.push_back(QString::fromLatin1(numero) + QLatin1String(eje));
    }
    for (int entero = 0; entero <= 1200; ++entero) {
        for (const char* forma : {"%1X", "%1Y", ".%1X", "%1.Y", "%1.05X"})
            campos.push_back(QString::fromLatin1(forma).arg(entero / 10.0));
    }
    for (const QString& campo : campos) {
        int16_t n = 0;
        SepareCampos(QStringLiteral("2 P 3/8 ") + campo + QStringLiteral(" 1Y"), n, 0);
        ASSERT_EQ(n, 5) << campo.toStdString();
        ASSERT_EQ(CamposTexto[4], campo);
        EXPECT_EQ(ValidarCampoPolilinea(4), ValidarDatoPolilinea(campo)) << campo.toStdString();
    }
    EXPECT_TRUE(ValidarCampoPolilinea(5));
}

TEST_F(Polilineas, FlechaARadio) {
    struct Caso {
        const char *campo, *esperado;
    } casos[] = {
        {"2/0F0.5", "2/0R1.25"}, {"2/0F0", "2/0R"},  {"2/0F1.5", "2/0R0"},
        {"3F.5", "3R2.5"},       {"4yf1", "4YR2.5"}, {"3F-.5", "3R-2.5"},
    };
    for (const Caso& c : casos) {
        QString campo = QString::fromLatin1(c.campo);
        EXPECT_EQ(ConvertirFlechaARadio(campo), QString::fromLatin1(c.esperado)) << c.campo;
        EXPECT_EQ(campo, campo.toUpper());
    }
}

TEST_F(Polilineas, CajaDeUnArcoPorAngulos) {
    float ymax, ymin, xmax, xmin;
    InterpretarAngulos(QStringLiteral("0|90|1"), ymax, ymin, xmax, xmin, -1);
    EXPECT_NEAR(xmax, 1.0f, 1e-6);
    EXPECT_EQ(xmin, 0.0f);
    EXPECT_EQ(ymin, 0.0f);
    EXPECT_GE(ymax, 0.99998f);
    EXPECT_LE(ymax, 1.0f);
    // A negative radius sweeps from 0 to 450 degrees: the whole circle.
    InterpretarAngulos(QStringLiteral("0|90|-1"), ymax, ymin, xmax, xmin, 0);
    EXPECT_NEAR(xmax, 1.0f, 1e-4);
    EXPECT_NEAR(xmin, -1.0f, 1e-4);
    EXPECT_NEAR(ymax, 1.0f, 1e-4);
    EXPECT_NEAR(ymin, -1.0f, 1e-4);
    // Without the origin the box is that of the arc's points only.
    InterpretarAngulos(QStringLiteral("90|180|2"), ymax, ymin, xmax, xmin, 0);
    EXPECT_NEAR(ymax, 2.0f, 1e-4);
    EXPECT_NEAR(xmin, -2.0f, 1e-4);
    EXPECT_GT(ymin, 0.0f);
    EXPECT_LT(xmax, 0.0001f);
    // An absurd angle ends all the same.
    InterpretarAngulos(QStringLiteral("0|1E30|1"), ymax, ymin, xmax, xmin, 0);
    EXPECT_NEAR(ymax, 1.0f, 1e-4);
}

TEST_F(Polilineas, Triangulos) {
    EXPECT_FLOAT_EQ(AbscisaVerticeTriangulo(3, 4, 5), 0.0f);
    EXPECT_FLOAT_EQ(AlturaTriangulo(3, 4, 5), 4.0f);
    EXPECT_FLOAT_EQ(AbscisaVerticeTriangulo(4, 3, 3), 2.0f);
}

TEST_F(Polilineas, FormasDeLosCampos) {
    Interpretar(QStringLiteral("1 P 3/8 -.4Y -.2 .2"));
    RevisarComponentes({{4, 0, -0.4f}, {5, -0.2f, 0}, {6, 0, 0.2f}});
    Interpretar(QStringLiteral("1 P 3/8 .2<135"));
    RevisarComponentes({{4, -0.1414f, 0.1414f}});
    Interpretar(QStringLiteral("1 p 3/8 .1 -.2 -.1 .2 .1/-.2 .2y -.1/-.2"));
    RevisarComponentes(
        {{4, 0.1f, 0}, {5, 0, -0.2f}, {6, -0.1f, 0}, {7, 0, 0.2f}, {8, 0.1f, -0.2f}, {9, 0, 0.2f}, {10, -0.1f, -0.2f}});
    // A polar field leaves the axis as it was; a field ending in X moves it to Y.
    Interpretar(QStringLiteral("1 P 3/8 .2x< .3"));
    RevisarComponentes({{4, 0.2f, 0}, {5, 0.3f, 0}});
    Interpretar(QStringLiteral("1 P 3/8 .2x .3"));
    RevisarComponentes({{4, 0.2f, 0}, {5, 0, 0.3f}});
    Interpretar(QStringLiteral("2 P 3/8 3 4 5"));
    RevisarComponentes({{4, 3, 0}, {5, 0, 4}, {6, 5, 0}});
}

TEST_F(Polilineas, LongitudYCorteDeUnaEscuadra) {
    const ResultadoPolilinea r = Interpretar(QStringLiteral("2 P 3/8 1X 1Y"));
    EXPECT_FLOAT_EQ(r.Longitud, 2.0f);
    EXPECT_FLOAT_EQ(r.LongitudCorte, 1.98f);
    EXPECT_EQ(r.XMinimo, 0.0f);
    EXPECT_EQ(r.XMaximo, 1.0f);
    EXPECT_EQ(r.YMinimo, 0.0f);
    EXPECT_EQ(r.YMaximo, 1.0f);
    EXPECT_EQ(r.Primero, 4);
    EXPECT_EQ(r.Ultimo, 5);
    EXPECT_EQ(r.Arcos, 0);
    // Only a right angle takes the bend gain; 89 and 91 degrees exactly take nothing.
    struct Caso {
        const char* linea;
        float corte;
    } casos[] = {
        {"1 P 3/8 1X 1<90", 1.98f}, {"1 P 3/8 1X 1<89", 2.0f}, {"1 P 3/8 1X 1<91", 2.0f}, {"1 P 3/8 1X 1<89.5", 1.98f}};
    for (const Caso& c : casos)
        EXPECT_NEAR(Interpretar(QString::fromLatin1(c.linea)).LongitudCorte, c.corte, 1e-6) << c.linea;
}

TEST_F(Polilineas, ArcosPorAngulosYPorRadio) {
    ResultadoPolilinea r = Interpretar(QStringLiteral("1 P 3/8 0.01Y  180|3|.5 -.01Y 0|177|.47"));
    EXPECT_EQ(r.Arcos, 2);
    RevisarComponentes({{4, 0, 0.01f}, {5, 0.9993f, 0.0262f}, {6, 0, -0.01f}, {7, -0.9394f, 0.0246f}});
    EXPECT_NEAR(TramoLongitud[5], 1.5970f, 1e-4);
    EXPECT_NEAR(TramoLongitud[7], 1.4519f, 1e-4);
    EXPECT_NEAR(r.Longitud, 0.01f + 1.5970f + 0.01f + 1.4519f, 2e-4);

    // Chord (1, 1) and radius 1: start angle -pi/2, end angle 0, a quarter turn; the centre follows
    // the drawing's convention (to the right of the chord for a positive radius).
    r = Interpretar(QStringLiteral("1 P 3/8 1/1R1"));
    EXPECT_EQ(r.Arcos, 1);
    EXPECT_NEAR(TramoAnguloInicial[4], -kPiPolilinea / 2, 1e-5);
    EXPECT_NEAR(TramoAnguloFinal[4], 0, 1e-5);
    EXPECT_NEAR(r.Longitud, kPiPolilinea / 2, 1e-5);
    EXPECT_NEAR(TramoCentroX[4], 1, 1e-5);
    EXPECT_NEAR(TramoCentroY[4], 0, 1e-5);
    EXPECT_EQ(TramoRadio[4], 1.0f);

    // A chord-and-radius field takes its chord along the current axis, or along the letter it holds.
    Interpretar(QStringLiteral("1 P 3/8 2R1"));
    RevisarComponentes({{4, 2, 0}});
    Interpretar(QStringLiteral("1 P 3/8 1.5YR.75"));
    RevisarComponentes({{4, 0, 1.5f}});
    // Chord and rise become chord and radius: a rise of 1 on a chord of 2 is a half circle.
    r = Interpretar(QStringLiteral("1 P 3/8 2F1"));
    EXPECT_EQ(r.Arcos, 1);
    EXPECT_NEAR(r.Longitud, kPiPolilinea, 1e-5);
    // A rise of 0 is a straight segment.
    r = Interpretar(QStringLiteral("1 P 3/8 2F0"));
    EXPECT_EQ(TramoRadio[4], 0.0f);
    EXPECT_NEAR(r.Longitud, 2, 1e-6);
}

TEST_F(Polilineas, ExtensionVerdaderaDeLosArcos) {
    struct Caso {
        const char* linea;
        float xmin, xmax, ymin, ymax;
    } casos[] = {
        // Chord and radius: a positive radius bulges to the left of the chord's direction, as drawn.
        {"1 P 3/8 2R1", 0, 2, 0, 1},
        {"1 P 3/8 2R-1", 0, 2, -1, 0},
        {"1 P 3/8 1X 2XR1", 0, 3, 0, 1},
        // Arc by angles: counter-clockwise from a to b for a positive radius, clockwise for a
        // negative one, about the centre the field states.
        {"1 P 3/8 180|0|1", 0, 2, -1, 0},
        {"1 P 3/8 180|0|-1", 0, 2, 0, 1},
        {"1 P 3/8 0|270|1", -2, 0, -1, 1},
    };
    for (const Caso& c : casos) {
        const ResultadoPolilinea r = Interpretar(QString::fromLatin1(c.linea));
        SCOPED_TRACE(c.linea);
        EXPECT_NEAR(r.XMinimo, c.xmin, 1e-4);
        EXPECT_NEAR(r.XMaximo, c.xmax, 1e-4);
        EXPECT_NEAR(r.YMinimo, c.ymin, 1e-4);
        EXPECT_NEAR(r.YMaximo, c.ymax, 1e-4);
    }
}

TEST_F(Polilineas, CuerdaMasLargaQueElDiametro) {
    // The line check refuses such a field; interpreted all the same, it keeps its chord and radius,
    // counts as half a turn, and its box is that of its end points (the arc cannot be fitted).
    const ResultadoPolilinea r = Interpretar(QStringLiteral("1 P 3/8 3R1"));
    EXPECT_EQ(r.Arcos, 1);
    RevisarComponentes({{4, 3, 0}});
    EXPECT_EQ(TramoRadio[4], 1.0f);
    EXPECT_NEAR(r.Longitud, kPiPolilinea, 1e-5);
    EXPECT_EQ(TramoCentroX[4], -999.0f);
    EXPECT_EQ(r.XMinimo, 0.0f);
    EXPECT_EQ(r.XMaximo, 3.0f);
    EXPECT_EQ(r.YMinimo, 0.0f);
    EXPECT_EQ(r.YMaximo, 0.0f);
    EXPECT_FALSE(ValidarDatoPolilinea(QStringLiteral("3R1")));
}

TEST_F(Polilineas, PatasDeLosGanchos) {
    // L hooks of 0.3 at both ends: one leg each, to the left of the chain; legs are outside the
    // extents; each L hook takes one more bend gain off the cut length.
    ResultadoPolilinea r =
        Interpretar(QStringLiteral("3 P 3/8 L .3Y .5X -.3Y L"), QStringLiteral("L"), 0.3f, QStringLiteral("L"), 0.3f);
    EXPECT_EQ(r.PrimerCampo, 5);
    EXPECT_EQ(r.Primero, 4);
    EXPECT_EQ(r.Ultimo, 8);
    RevisarComponentes({{4, 0.3f, 0}, {8, 0.3f, 0}});
    EXPECT_NEAR(r.Longitud, 1.7f, 1e-6);
    EXPECT_NEAR(r.LongitudCorte, 1.7f - 4 * 0.02f, 1e-6);
    EXPECT_EQ(r.XMaximo, 0.5f);
    EXPECT_NEAR(r.YMaximo, 0.3f, 1e-6);
    EXPECT_EQ(r.XMinimo, 0.0f);

    // U hooks: half the length sideways, then 1.125 times it back; no extra bend gain.
    r = Interpretar(QStringLiteral("1 P 3/8 U 1X U"), QStringLiteral("U"), 0.2f, QStringLiteral("U"), 0.2f);
    EXPECT_EQ(r.Primero, 3);
    EXPECT_EQ(r.Ultimo, 7);
    RevisarComponentes({{3, -0.225f, 0}, {4, 0, -0.1f}, {6, 0, 0.1f}, {7, -0.225f, 0}});
    EXPECT_NEAR(r.LongitudCorte, 1.4f, 1e-6);

    // "-L" turns the leg to the other side; B hooks have three legs.
    r = Interpretar(QStringLiteral("1 P 3/8 -L 1X B"), QStringLiteral("-L"), 0.3f, QStringLiteral("B"), 0.4f);
    EXPECT_EQ(r.Primero, 4);
    EXPECT_EQ(r.Ultimo, 8);
    RevisarComponentes({{4, 0, 0.3f}, {6, 0, 0.1f}, {7, -0.1f, 0}, {8, 0, -0.2f}});
    EXPECT_NEAR(r.LongitudCorte, 1.0f + 0.7f - 0.02f, 1e-6);

    // Start hook L and end hook U: one leg before, two after.
    r = Interpretar(QStringLiteral("1 P 3/8 L 1X 1Y U"), QStringLiteral("L"), 0.3f, QStringLiteral("U"), 0.2f);
    EXPECT_EQ(r.Primero, 4);
    EXPECT_EQ(r.Ultimo, 8);
    // A hook code that is none of L, U, B adds no leg.
    r = Interpretar(QStringLiteral("1 P 3/8 1X L"), QStringLiteral("X"), 0, QStringLiteral("G"), 0.1f);
    EXPECT_EQ(r.Ultimo, 4);
}

TEST_F(Polilineas, NadaSeEscribeMasAllaDeLosArreglos) {
    QString linea = QStringLiteral("1 P 3/8");
    for (int i = 0; i < 60; ++i) linea += QStringLiteral(" 1");
    ResultadoPolilinea r = Interpretar(linea);
    EXPECT_EQ(r.Ultimo, MaxTramosPolilinea);
    EXPECT_NEAR(r.Longitud, 47.0f, 1e-5);  // fields 4 to 50

    // An end hook whose legs would pass entry 50 keeps only the legs that fit.
    linea = QStringLiteral("1 P 3/8");
    for (int i = 0; i < 46; ++i) linea += QStringLiteral(" 1");
    linea += QStringLiteral(" B");
    r = Interpretar(linea, QStringLiteral("X"), 0, QStringLiteral("B"), 0.4f);
    EXPECT_EQ(r.Ultimo, MaxTramosPolilinea);
    EXPECT_EQ(PatasDeGancho(QStringLiteral("-B")), 3);
    EXPECT_EQ(PatasDeGancho(QStringLiteral("U")), 2);
    EXPECT_EQ(PatasDeGancho(QStringLiteral("G")), 0);
}

}  // namespace
