// How a printed row is spread over labels (by element and by weight) and the labelling order of the
// wire groups of mesh rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "EntornoEtiquetas.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/TextosEtiquetas.h"

namespace {

class PruebasTextosEtiquetas : public PruebaEtiquetas {};

// Row 1 of the rows: a bar row of type 1 (1 kg per metre) whose pieces weigh `kgPorPieza`.
void FilaDeBarra(int32_t cantidad, float kgPorPieza, const QString& descripcion = QString(), int16_t tipo = 1) {
    PonerBarraEtiquetas(1, QStringLiteral("1/2"), 12.7f, 1);
    Filas.NumeroFilas = 1;
    Filas.TextoFila[1] = QStringLiteral("1/2 10");
    Filas.CantidadFila[1] = cantidad;
    Filas.DescripcionFila[1] = descripcion;
    Filas.IndiceFila[1] = 1;
    Filas.TipoFila[1] = tipo;
    Filas.MedidaFila[1] = kgPorPieza;
}

std::vector<QString> Repartir(int32_t& limite) {
    std::vector<QString> textos;
    int16_t cuenta = -1;
    RepartirLineaEnEtiquetas(cuenta, textos, 1, limite);
    EXPECT_EQ(size_t(cuenta) + 1, textos.size());
    return std::vector<QString>(textos.begin() + 1, textos.end());
}

int32_t Suma(const std::vector<QString>& textos) {
    int32_t s = 0;
    for (const QString& t : textos) s += CantidadDeTextoEtiqueta(t);
    return s;
}

}  // namespace

TEST_F(PruebasTextosEtiquetas, UnaFilaSeReparteSegunElPesoMaximo) {
    struct Caso {
        const char* nombre;
        int32_t cantidad;
        float kgPorPieza;
        int32_t limite;
        std::vector<QString> textos;
    };
    const Caso casos[] = {
        // 10 bars of 10 kg, at most 35 kg: n = 3, a = 3 > b = 2, 10 mod 3 = 1: three labels of 3 and
        // the first with the one piece left.
        {"tres de 3 y uno de 1",
         10,
         10,
         35,
         {QStringLiteral("[ 1 "), QStringLiteral("[ 3 "), QStringLiteral("[ 3 "), QStringLiteral("[ 3 ")}},
        // 100 kg, exactly twice the limit: two labels of 5.
        {"dos de 5", 10, 10, 50, {QStringLiteral("[ 5 "), QStringLiteral("[ 5 ")}},
        {"peso igual al maximo", 5, 10, 50, {QStringLiteral("{ 5")}},
        {"una sola pieza", 1, 100, 35, {QStringLiteral("{ 1")}},
        // Every piece heavier than the limit: one piece per label, four labels for four pieces.
        {"piezas pesadas",
         4,
         50,
         35,
         {QStringLiteral("[ 1 "), QStringLiteral("[ 1 "), QStringLiteral("[ 1 "), QStringLiteral("[ 1 ")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FilaDeBarra(c.cantidad, c.kgPorPieza);
        int32_t limite = c.limite;
        const auto textos = Repartir(limite);
        EXPECT_EQ(textos, c.textos);
        EXPECT_EQ(Suma(textos), c.cantidad);
        // The caller's limit is left as it was.
        EXPECT_EQ(limite, c.limite);
    }
}

TEST_F(PruebasTextosEtiquetas, MuchasPiezasPesadasDanUnaEtiquetaPorPiezaSinLimiteDeTabla) {
    FilaDeBarra(600, 50);
    int32_t limite = 35;
    const auto textos = Repartir(limite);
    ASSERT_EQ(textos.size(), 600u);
    for (const QString& t : textos) EXPECT_EQ(CantidadDeTextoEtiqueta(t), 1);
    EXPECT_EQ(limite, 35);
}

TEST_F(PruebasTextosEtiquetas, CadaElementoDeUnaFilaGrandeSeParteSinPerderPiezas) {
    // 300 elements holding 3 pieces of 50 kg each, at most 35 kg a label: 900 labels of one piece.
    DividirEtiquetas = true;
    QString descripcion;
    for (int e = 1; e <= 300; ++e) descripcion += QStringLiteral("[  3 En E%1  ].").arg(e);
    FilaDeBarra(900, 50, descripcion);
    int32_t limite = 35;
    const auto textos = Repartir(limite);
    ASSERT_EQ(textos.size(), 900u);
    EXPECT_EQ(Suma(textos), 900);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), QStringLiteral("[ 1 En E300 ] ")), 3);
}

TEST_F(PruebasTextosEtiquetas, JoistsConectoresPasajuntasYPilotesNuncaSeParten) {
    for (int16_t tipo : {int16_t(17), int16_t(18), int16_t(19), int16_t(20)}) {
        SCOPED_TRACE(tipo);
        FilaDeBarra(3, 500, QString(), tipo);
        int32_t limite = 35;
        EXPECT_EQ(Repartir(limite), std::vector<QString>{QStringLiteral("{ 3")});
    }
}

TEST_F(PruebasTextosEtiquetas, DivididasUnTextoPorElementoYPartidasPorPeso) {
    DividirEtiquetas = true;
    // Three elements, light pieces: one text per element in element order, names with blanks kept.
    FilaDeBarra(10, 1, QStringLiteral("[  5 En V-1  ].[  3 En V-2  ].[  2 En C 1  ]."));
    int32_t limite = 1000;
    EXPECT_EQ(Repartir(limite),
              (std::vector<QString>{QStringLiteral("[  5 En V-1  ]"), QStringLiteral("[  3 En V-2  ]"),
                                    QStringLiteral("[  2 En C 1  ]")}));

    // 5 pieces of 10 kg with at most 21 kg: labels of 2, the first keeps the 1 left over; the words
    // of the element are rejoined with single blanks.
    FilaDeBarra(5, 10, QStringLiteral("[  5 En C 1  ]."));
    EXPECT_EQ(Repartir(limite = 21),
              (std::vector<QString>{QStringLiteral("[ 1 En C 1 ] "), QStringLiteral("[ 2 En C 1 ] "),
                                    QStringLiteral("[ 2 En C 1 ] ")}));

    // A following text moves to the end of the list; none is lost.
    FilaDeBarra(6, 10, QStringLiteral("[  5 En V-1  ].[  1 En V-2  ]."));
    const auto textos = Repartir(limite = 21);
    EXPECT_EQ(textos, (std::vector<QString>{QStringLiteral("[ 1 En V-1 ] "), QStringLiteral("[ 2 En V-1 ] "),
                                            QStringLiteral("[ 2 En V-1 ] "), QStringLiteral("[  1 En V-2  ]")}));
    EXPECT_EQ(Suma(textos), 6);

    // 7 pieces of 10 kg with at most 35 kg: the first split leaves 4 pieces (40 kg) on the first text,
    // so the scan takes the texts again from the first: labels of 1, 3 and 3, none above the limit.
    FilaDeBarra(7, 10, QStringLiteral("[  7 En VIGA NORTE ]."));
    const auto viga = Repartir(limite = 35);
    EXPECT_EQ(viga,
              (std::vector<QString>{QStringLiteral("[ 1 En VIGA NORTE ] "), QStringLiteral("[ 3 En VIGA NORTE ] "),
                                    QStringLiteral("[ 3 En VIGA NORTE ] ")}));
    for (const QString& t : viga) EXPECT_LE(CantidadDeTextoEtiqueta(t) * 10, 35) << t.toStdString();

    // Without any "]." there is no text, so no label.
    FilaDeBarra(5, 1, QStringLiteral("[  5 En V-1  ]"));
    EXPECT_TRUE(Repartir(limite = 1000).empty());
}

TEST_F(PruebasTextosEtiquetas, MallasEnPaquetesTomanElPesoDeUnPaqueteComoLimite) {
    // 12 sheets of 14.1 m2 at 2 kg/m2 in bundles of 5: the limit becomes 2 x 5 x 14.1 + 1 = 142 kg,
    // labels of 5 sheets and the 2 left over.
    PonerMallaEtiquetas(1, QStringLiteral("M-131"), 6, 6, 2);
    Mallas[1].MallasPorPaquete = 5;
    Filas.NumeroFilas = 1;
    Filas.TextoFila[1] = QStringLiteral("M M-131 2.35X6");
    Filas.CantidadFila[1] = 12;
    Filas.IndiceFila[1] = 1;
    Filas.TipoFila[1] = 7;
    Filas.MedidaFila[1] = 14.1f;
    int32_t limite = 1001;
    const auto textos = Repartir(limite);
    EXPECT_EQ(limite, 142);
    EXPECT_EQ(textos, (std::vector<QString>{QStringLiteral("[ 2 "), QStringLiteral("[ 5 "), QStringLiteral("[ 5 ")}));
}

TEST_F(PruebasTextosEtiquetas, OrdenDeLosGruposDeAlambresDeLasMallas) {
    // Row 1: 6 mm both ways on a 2.35 x 6 sheet; row 2: 8 mm longitudinal and 5 mm transversal
    // wires on a 2 x 3 sheet. Thickest first, then the longest wires: +2 (8, 3 m), +1 (6, 6 m),
    // -1 (6, 2.35 m), -2 (5, 2 m).
    PonerMallaEtiquetas(1, QStringLiteral("MA"), 6, 6, 2);
    PonerMallaEtiquetas(2, QStringLiteral("MB"), 8, 5, 3);
    Filas.NumeroFilas = 2;
    Filas.TextoFila[1] = QStringLiteral("M MA 2.35X6");
    Filas.TextoFila[2] = QStringLiteral("M MB 2X3");
    for (int r = 1; r <= 2; ++r) {
        Filas.IndiceFila[size_t(r)] = int16_t(r);
        Filas.TipoFila[size_t(r)] = 7;
        Filas.CantidadFila[size_t(r)] = 1;
    }
    std::vector<int16_t> orden;
    CalcularDatosEtiquetasDeLineas(orden);
    EXPECT_EQ(orden, (std::vector<int16_t>{0, 2, 1, -1, -2}));
}
