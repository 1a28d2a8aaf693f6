// Choosing catalogue joists for a span and its loads: which rows qualify, one row per reference,
// and the order of the lists (lightest simple section first, best-ranked compound section first).
#include <gtest/gtest.h>

#include "EntornoEspeciales.h"
#include "especiales/Joist.h"
#include "especiales/SeccionesJoist.h"

namespace {

class SeccionesJoist : public PruebaEspeciales {
protected:
    QStringList Referencias(const std::vector<int16_t>& lista, int16_t cantidad, bool compuestas) {
        QStringList r;
        for (int k = 1; k <= cantidad; ++k)
            r << (compuestas ? JoistCompuestos[size_t(lista[size_t(k)])].Referencia
                             : JoistSencillos[size_t(lista[size_t(k)])].Referencia);
        return r;
    }
};

TEST_F(SeccionesJoist, SencillasQueCumplenUnaVezPorReferenciaLaMasLivianaPrimero) {
    // J45A1 weighs through its components (26.94 kg at 5.30); J45A2 has none and weighs 0.
    EscribirArchivoPrograma("JoistSencillos.csv",
                            "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\n"
                            "J45A1,0.45,4.00,900,540,6.1\r\n"
                            "J45A1,0.45,6.00,700,420,6.1\r\n"
                            "J45A2,0.455,5.295,950,570,7.0\r\n"
                            "J45B1,0.465,6.00,950,570,7.0\r\n"
                            "J45C1,0.45,5.285,950,570,7.0\r\n"
                            "J45D1,0.40,6.00,500,300,7.0\r\n");
    EscribirArchivoPrograma("COMPONENTES BASICOS.csv",
                            "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                            "A11,L1.5,ANGULO DE CORDON,ML,1,0,1.1\r\n"
                            "V56,VL3/8,VARILLA DE ONDA,ML,1,0,0.56\r\n");
    EscribirArchivoPrograma("COMPONENTES JOIST.csv", "J45A1,A11,V56\r\n");
    struct Caso {
        float total, viva, luz, altura;
        QStringList esperadas;
    };
    const std::vector<Caso> casos{
        // Span 5.295 passes for 5.30, 5.285 does not; height 0.455 passes under 0.45, 0.465 does not;
        // J45A1 is listed once, after the lighter J45A2.
        {600, 360, 5.30f, 0.45f, {"J45A2", "J45A1"}},
        // The loads exclude the rows that cannot carry them.
        {800, 360, 5.30f, 0.45f, {"J45A2"}},
        {600, 560, 5.30f, 0.45f, {"J45A2"}},
        // Empty loads: every row whose span and height fit.
        {0, 0, 5.30f, 0.45f, {"J45A2", "J45D1", "J45A1"}},
        {0, 0, 3.5f, 0.50f, {"J45A2", "J45B1", "J45C1", "J45D1", "J45A1"}},
        {0, 0, 6.5f, 0.50f, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperadas.join(QLatin1Char(',')).toStdString());
        std::vector<int16_t> lista;
        int16_t cantidad = -1;
        BuscarSeccionesSencillas(c.total, c.viva, c.luz, c.altura, lista, cantidad);
        EXPECT_EQ(lista.size(), 7u);
        EXPECT_EQ(Referencias(lista, cantidad, false), c.esperadas);
    }
}

TEST_F(SeccionesJoist, CompuestasQueCumplenPorOrdenSinCambiarIguales) {
    EscribirArchivoPrograma("JoistSencillos.csv", "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\n"
                                                  "J45A1,0.45,4.00,900,540,6.1\r\n");
    EscribirArchivoPrograma("JoistCompuestos.csv",
                            "REF,ALTURA,LUZ,SEPARACION,QU,LOSA,CONCRETO,ORDEN\r\n"
                            "A,0.45,6.00,1.50,850,8,21,5\r\n"
                            "B,.5,6.00,1.50,850,8,21,5\r\n"
                            "C,0.45,6.00,1.50,850,8,21,1\r\n"
                            "A,0.45,7.00,1.50,850,8,21,0.5\r\n"
                            "D,0.515,6.00,1.50,850,8,21,0\r\n"
                            "E,0.45,6.00,1.00,850,8,21,0\r\n"
                            "F,0.45,6.00,1.50,700,8,21,0\r\n");
    struct Caso {
        float qu, separacion, luz, altura;
        QStringList esperadas;
    };
    const std::vector<Caso> casos{
        // A, B, C with ranking 5, 5, 1 come out C, B, A: A and C swap, equal values never do.
        {800, 1.2f, 6, 0.50f, {"C", "B", "A"}},
        // Heights above the maximum and the spacing and load limits leave rows out; A once.
        {800, 1.2f, 6, 0.45f, {"C", "A"}},
        {0, 0, 6, 0.45f, {"E", "F", "C", "A"}},
        {900, 0, 6, 0.45f, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperadas.join(QLatin1Char(',')).toStdString());
        std::vector<int16_t> lista;
        int16_t cantidad = -1;
        BuscarSeccionesCompuestas(c.qu, c.separacion, c.luz, c.altura, lista, cantidad);
        EXPECT_EQ(lista.size(), 8u);
        EXPECT_EQ(Referencias(lista, cantidad, true), c.esperadas);
    }
}

}  // namespace
