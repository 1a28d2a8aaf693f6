// The number formatter of the print settings and its unit helpers.
#include <gtest/gtest.h>

#include "EntornoListados.h"
#include "cartilla/ResumenDiametros.h"
#include "catalogos/VariablesImpresion.h"

namespace {

struct CasoFormato {
    float valor;
    int16_t entrada;
    int16_t unidad;
    int16_t minimos, maximos;
    float paso;
    const char* prefijo;
    const char* sufijo;
    int16_t cifras;
    const char* esperado;
};

}  // namespace

TEST_F(PruebaListados, FormatearValorResumenPorUnidadDecimalesYRelleno) {
    const CasoFormato casos[] = {
        // 0.25 m in centimetres with 0 to 2 decimals: trailing zeros dropped, then the point.
        {0.25f, 0, 1, 0, 2, 0, "", "", 0, "25"},
        // 1.5 m in millimetres, five integer digits, prefix and suffix.
        {1.5f, 1, 0, 0, 0, 0, "L=", " mm", 5, "L=01500 mm"},
        // Below one: no zero before the point.
        {0.005f, 2, 2, 1, 3, 0, "", "", 0, ".005"},
        // Zeros are dropped only down to the fewest decimals.
        {1.2f, 3, 2, 2, 3, 0, "", "", 0, "1.20"},
        {1.2f, 3, 2, 0, 3, 0, "", "", 0, "1.2"},
        // Decimetres, inches and feet.
        {1.5f, 5, 3, 0, 2, 0, "", "", 0, "15"},
        {0.254f, 6, 4, 0, 2, 0, "", "", 0, "10"},
        {0.6096f, 7, 5, 0, 2, 0, "", "", 0, "2"},
        // Rounding step in millimetres: 1244 mm to 1200, 1246 mm to 1250.
        {1.244f, 8, 0, 0, 0, 50, "", "", 0, "1200"},
        {1.246f, 8, 0, 0, 0, 50, "", "", 0, "1250"},
        // An unknown unit gives 0, which prints as nothing before the point.
        {1.5f, 9, 7, 0, 2, 0, "", "", 0, ""},
        {1.5f, 9, 7, 0, 2, 0, "", "", 3, "000"},
        // Unit 6 prints nothing at all, prefix and suffix included.
        {1.5f, 10, 6, 0, 2, 0, "L=", " m", 0, ""},
        // Entry 4 is a steel strength: MPa, kg/cm2 (x 10), psi (/ 0.007).
        {420, 4, 0, 0, 0, 0, "", "", 0, "420"},
        {420, 4, 1, 0, 0, 0, "", "", 0, "4200"},
        {420, 4, 2, 0, 0, 0, "", " psi", 0, "60000 psi"},
    };
    for (const CasoFormato& c : casos) {
        FormatoNumero& f = FormatosNumero[size_t(c.entrada)];
        f = FormatoNumero{};
        f.Unidad = c.unidad;
        f.DecimalesFijos = c.minimos;
        f.DecimalesMaximos = c.maximos;
        f.AproximacionMilimetros = c.paso;
        f.Prefijo = QString::fromUtf8(c.prefijo);
        f.Sufijo = QString::fromUtf8(c.sufijo);
        f.MinimasCifras = c.cifras;
        EXPECT_EQ(FormatearValorResumen(c.valor, c.entrada), QString::fromUtf8(c.esperado))
            << c.valor << " entry " << c.entrada << " unit " << c.unidad;
    }
}

TEST_F(PruebaListados, FormatearValorResumenSubeLosDecimalesMaximosAlMinimo) {
    FormatoNumero& f = FormatosNumero[2];
    f.Unidad = 2;
    f.DecimalesFijos = 2;
    f.DecimalesMaximos = 0;
    EXPECT_EQ(FormatearValorResumen(3, 2), QStringLiteral("3.00"));
    EXPECT_EQ(f.DecimalesMaximos, 2);
}

TEST_F(PruebaListados, RedondearAMultiploConLaHolguraDeUnDecimoDePaso) {
    EXPECT_FLOAT_EQ(RedondearAMultiplo(1244, 50), 1200);
    EXPECT_FLOAT_EQ(RedondearAMultiplo(1246, 50), 1250);
    EXPECT_FLOAT_EQ(RedondearAMultiplo(1250, 50), 1250);
    EXPECT_FLOAT_EQ(RedondearAMultiplo(1234.5f, 0), 1234.5f);
    EXPECT_FLOAT_EQ(RedondearAMultiplo(1234.5f, -5), 1234.5f);
}

TEST_F(PruebaListados, ConversionesDeLongitudYResistencia) {
    const struct {
        int16_t unidad;
        float metros;
        float esperado;
    } longitudes[] = {{0, 2, 2000},    {1, 2, 200},     {2, 2, 2}, {3, 2, 20},
                      {4, 2.54f, 100}, {5, 3.048f, 10}, {6, 2, 0}, {-1, 2, 0}};
    for (const auto& c : longitudes) {
        EXPECT_NEAR(ConvertirLongitudAUnidad(c.metros, c.unidad), c.esperado, 1e-3) << "unit " << c.unidad;
    }
    EXPECT_FLOAT_EQ(ConvertirResistenciaAUnidad(420, 0), 420);
    EXPECT_FLOAT_EQ(ConvertirResistenciaAUnidad(420, 1), 4200);
    EXPECT_FLOAT_EQ(ConvertirResistenciaAUnidad(280, 2), 40000);
    EXPECT_FLOAT_EQ(ConvertirResistenciaAUnidad(1, 2), 142.86f);
    EXPECT_FLOAT_EQ(ConvertirResistenciaAUnidad(420, 3), 0);
}
