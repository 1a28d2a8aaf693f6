// Text styles applied to the print surface and the conversions between centimetres and twips.
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>

#include "catalogos/EstilosTexto.h"
#include "comun/Entorno.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class EstilosDeTexto : public PruebaKestra {};

TEST_F(EstilosDeTexto, CentimetrosATwips) {
    struct Caso {
        float cm;
        int32_t twips;
    } casos[] = {
        {1.0f, 567},
        {2.54f, 1440},
        {0.1f, 57},
        {0.05f, 28},
        {-1.0f, -567},
        {0.0f, 0},
        {21.59f, 12240},
        // Exactly half way: 562.5 goes down to the even 562, 1687.5 up to the even 1688.
        {0.9921875f, 562},
        {2.9765625f, 1688},
        {-0.9921875f, -562},
    };
    for (const Caso& c : casos) EXPECT_EQ(CmATwips(c.cm), c.twips) << c.cm;
    // Beyond the 32-bit range the result stays at the range's end.
    EXPECT_EQ(CmATwips(1e10f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CmATwips(-1e10f), std::numeric_limits<int32_t>::min());
}

TEST_F(EstilosDeTexto, TwipsACentimetros) {
    EXPECT_EQ(TwipsACm(1440), 2.54f);
    EXPECT_EQ(TwipsACm(567), 1.000125f);
    // There and back is not exact.
    EXPECT_EQ(TwipsACm(float(CmATwips(1.0f))), 1.000125f);
    EXPECT_EQ(TwipsACm(0), 0.0f);
}

TEST_F(EstilosDeTexto, AplicarEstiloPoneCadaPropiedad) {
    SuperficieImpresion s;
    s.TextAlign(11);
    s.TextAngle(900);
    s.PenColor(RGB(1, 2, 3));
    s.PenWidth(45);
    EstiloTexto estilo;
    estilo.Fuente = "Times New Roman";
    estilo.Tamano = 9.5f;
    estilo.Color = RGB(0, 128, 255);
    estilo.Negrita = -1;
    estilo.Cursiva = 0;
    estilo.Subrayado = -1;
    estilo.Tachado = 1;  // any value other than 0 is true
    AplicarEstiloDeTexto(s, estilo, 0);
    EXPECT_EQ(s.TextAlign(), 0);
    EXPECT_EQ(s.TextAngle(), 0);
    EXPECT_EQ(s.TextColor(), RGB(0, 128, 255));
    EXPECT_TRUE(s.FontBold());
    EXPECT_FALSE(s.FontItalic());
    EXPECT_TRUE(s.FontUnderline());
    EXPECT_TRUE(s.FontStrikethru());
    EXPECT_EQ(s.FontName(), "Times New Roman");
    EXPECT_FLOAT_EQ(float(s.FontSize()), 9.5f);
    // The pen is not touched.
    EXPECT_EQ(s.PenColor(), RGB(1, 2, 3));
    EXPECT_EQ(s.PenWidth(), 45);
}

TEST_F(EstilosDeTexto, TamanoCeroSeVuelveDiezTambienEnElEstilo) {
    SuperficieImpresion s;
    EstilosTexto[6] = EstiloTexto();
    EstilosTexto[6].Fuente = "Arial";
    EstilosTexto[6].Tamano = 0;
    AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
    EXPECT_EQ(s.FontSize(), 10);
    EXPECT_EQ(EstilosTexto[6].Tamano, 10.0f);
    // Negative and fractional sizes pass unchanged.
    for (float tamano : {-3.0f, 7.25f}) {
        EstiloTexto e;
        e.Tamano = tamano;
        AplicarEstiloDeTexto(s, e, 0);
        EXPECT_EQ(e.Tamano, tamano);
        EXPECT_FLOAT_EQ(float(s.FontSize()), tamano);
    }
    EstilosTexto[6] = EstiloTexto();
}

TEST_F(EstilosDeTexto, AnguloRedondeadoAlPar) {
    struct Caso {
        float angulo;
        int aplicado;
    } casos[] = {{0, 0}, {4.5f, 4}, {5.5f, 6}, {-900, -900}, {900, 900}, {899.6f, 900}, {-4.5f, -4}};
    for (const Caso& c : casos) {
        SuperficieImpresion s;
        s.TextAngle(123);
        EstiloTexto e;
        AplicarEstiloDeTexto(s, e, c.angulo);
        EXPECT_EQ(s.TextAngle(), c.aplicado) << c.angulo;
    }
}

}  // namespace
