// The element-by-diameter summary grid: columns with weight only, strength sums and the mesh total
// in columns of their own, rows of the print group only, the sum row.
#include <gtest/gtest.h>

#include "EntornoListados.h"
#include "cartilla/ResumenDiametros.h"
#include "cartilla/Resumenes.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"

namespace {

QStringList Fila(int r) {
    QStringList textos;
    for (int c = 0; c <= TablaListado.NumeroColumnasTabla; ++c) textos << TablaListado.Texto(r, c);
    return textos;
}

void DimensionarAcumulados(int elementos) {
    const size_t n = size_t(elementos) + 1;
    AcumuladoBarras.assign(n, {});
    AcumuladoMallasEstandar.assign(n, {});
    AcumuladoMallasEspeciales.assign(n, {});
    AcumuladoMallasSuperEspeciales.assign(n, {});
    AcumuladoJoist.assign(n, {});
    AcumuladoConectores.assign(n, 0);
    AcumuladoPasajuntas.assign(n, 0);
    AcumuladoPilotes.assign(n, 0);
}

}  // namespace

TEST_F(PruebaListados, ResumenDiametrosQuitaColumnasSinPesoYFilasFueraDeImpresion) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    PonerBarraListado(2, QStringLiteral("1/2"), 12.7f, 0.994f, 420);
    PonerBarraListado(3, QStringLiteral("E10"), 9.53f, 1, 280);
    PonerMallaListado(1, QStringLiteral("M188"), 3);
    ValoresFy[1] = 280;
    ValoresFy[2] = 420;
    NumeroValoresFy = 2;
    PonerElementoListado(1, QStringLiteral("  V-1 "), 1, {}, 1);
    PonerElementoListado(2, QStringLiteral("V-2"), 1, {}, 2);
    PonerElementoListado(3, QStringLiteral("V-3"), 1, {}, 0);
    DimensionarAcumulados(3);
    AcumuladoBarras[1][1] = 10;
    AcumuladoBarras[1][3] = 5;
    AcumuladoBarras[2][1] = 2.5f;
    AcumuladoBarras[3][1] = 1;

    LlenarResumenDiametros(0);

    // "1/2" carries no weight and the mesh neither: their columns and the mesh total are gone; V-3
    // is not in the print group. Column sums count every element, printed or not.
    EXPECT_EQ(TablaListado.NumeroColumnasTabla, 4);
    EXPECT_EQ(TablaListado.NumeroFilasTabla, 3);
    EXPECT_EQ(Fila(0), QStringList({"Elemento/Diámetro", "3/8", "E10", "Fy=280", "Fy=420"}));
    EXPECT_EQ(Fila(1), QStringList({"V-1", "10.0", "5.0", " 5", " 10"}));
    EXPECT_EQ(Fila(2), QStringList({"V-2", "2.5", ".0", " 0", " 2.5"}));
    EXPECT_EQ(Fila(3), QStringList({"SUMAS", "13.5", "5.0", "5.0", "13.5"}));
}

TEST_F(PruebaListados, ResumenDiametrosDaColumnasPropiasALasResistenciasYAlTotal) {
    EdicionActiva.Vimbre = true;
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    PonerMallaListado(1, QStringLiteral("M188"), 3);
    PonerMallaListado(2, QStringLiteral("Q4"), 2);
    ValoresFy[1] = 420;
    NumeroValoresFy = 1;
    PonerElementoListado(1, QStringLiteral("E1"), 1, {}, 1);
    PonerElementoListado(2, QStringLiteral("E2"), 1, {}, 1);
    DimensionarAcumulados(2);
    AcumuladoBarras[1][1] = 10;
    AcumuladoMallasEstandar[1][1] = 3;
    AcumuladoMallasEspeciales[1][1] = 1.5f;
    AcumuladoPasajuntas[1] = 2;
    AcumuladoBarras[2][1] = 4;
    AcumuladoMallasSuperEspeciales[2][1] = 2;
    AcumuladoPilotes[2] = 6;

    LlenarResumenDiametros(0);

    // The dowel and pile columns keep their weights; the strength sum and the mesh total come after
    // them, each in a column of its own.
    EXPECT_EQ(Fila(0),
              QStringList({"Elemento/Diámetro", "3/8", "M188", "PASAJUNTAS", "PILOTES", "Fy=420", "Total Mallas"}));
    EXPECT_EQ(Fila(1), QStringList({"E1", "10.0", "4.5", "2.0", ".0", " 10", "4.5"}));
    EXPECT_EQ(Fila(2), QStringList({"E2", "4.0", "2.0", ".0", "6.0", " 4", "2"}));
    EXPECT_EQ(Fila(3), QStringList({"SUMAS", "14.0", "6.5", "2.0", "6.0", "14.0", "6.5"}));
}

TEST_F(PruebaListados, LaUltimaColumnaSumaSoloLasMallasYLoDiceSuTitulo) {
    // A beam with bars of two diameters and a mesh, and a column with bars only.
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    PonerBarraListado(2, QStringLiteral("1/2"), 12.7f, 0.994f, 420);
    PonerMallaListado(1, QStringLiteral("M188"), 3);
    ValoresFy[1] = 420;
    NumeroValoresFy = 1;
    PonerElementoListado(1, QStringLiteral("VIGA"), 1, {}, 1);
    PonerElementoListado(2, QStringLiteral("COLUMNA"), 1, {}, 1);
    DimensionarAcumulados(2);
    AcumuladoBarras[1][1] = 50;
    AcumuladoBarras[1][2] = 30;
    AcumuladoMallasEstandar[1][1] = 175.6f;
    AcumuladoBarras[2][1] = 80.5f;

    LlenarResumenDiametros(0);

    // Bars by strength: 50 + 30 = 80 for the beam, 80.5 for the column. The last column holds the
    // meshes: 175.6 for the beam, nothing for the column; titled for what it adds.
    EXPECT_EQ(Fila(0), QStringList({"Elemento/Diámetro", "3/8", "1/2", "M188", "Fy=420", "Total Mallas"}));
    EXPECT_EQ(Fila(1), QStringList({"VIGA", "50.0", "30.0", "175.6", " 80", "175.6"}));
    EXPECT_EQ(Fila(2), QStringList({"COLUMNA", "80.5", ".0", ".0", " 80.5", "0"}));
    EXPECT_EQ(Fila(3), QStringList({"SUMAS", "130.5", "30.0", "175.6", "160.5", "175.6"}));
}

TEST_F(PruebaListados, ResumenDiametrosSinMallasNiSegundoElemento) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    PonerMallaListado(1, QStringLiteral("M188"), 3);
    ValoresFy[1] = 420;
    NumeroValoresFy = 1;
    PonerElementoListado(1, QStringLiteral("V-1"), 1, {}, 1);
    PonerElementoListado(2, QStringLiteral("V-2"), 1, {}, 0);
    DimensionarAcumulados(2);
    AcumuladoBarras[1][1] = 3;
    AcumuladoBarras[2][1] = 1;

    LlenarResumenDiametros(0);

    // One printed element: the sum row is left out of the printed rows.
    EXPECT_EQ(TablaListado.NumeroFilasTabla, 1);
    EXPECT_EQ(Fila(0), QStringList({"Elemento/Diámetro", "3/8", "Fy=420"}));
    EXPECT_EQ(Fila(1), QStringList({"V-1", "3.0", " 3"}));
}

TEST_F(PruebaListados, ResumenDiametrosDeUnaListaVacia) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    LlenarResumenDiametros(0);
    EXPECT_EQ(TablaListado.NumeroColumnasTabla, 0);
    EXPECT_EQ(TablaListado.NumeroFilasTabla, 1);
    EXPECT_EQ(TablaListado.Texto(0, 0), QStringLiteral("Elemento/Diámetro"));
    EXPECT_EQ(TablaListado.Texto(1, 0), QStringLiteral("SUMAS"));
}

TEST_F(PruebaListados, SumaColumnaResumenLeeElNumeroDelComienzo) {
    TablaListado.Dimensionar(4, 2);
    TablaListado.NumeroColumnasTabla = 2;
    TablaListado.NumeroFilasTabla = 4;
    TablaListado.PonerTexto(0, 1, QStringLiteral("99"));  // titles do not count
    TablaListado.PonerTexto(1, 1, QStringLiteral(" 2.5 kg"));
    TablaListado.PonerTexto(2, 1, QStringLiteral("abc"));
    TablaListado.PonerTexto(3, 1, QStringLiteral(".5"));
    TablaListado.PonerTexto(4, 1, QStringLiteral("-1"));
    EXPECT_FLOAT_EQ(SumaColumnaResumen(1), 2);
    EXPECT_FLOAT_EQ(SumaColumnaResumen(2), 0);
}

TEST_F(PruebaListados, ResumenDiametrosDesdeLosPesosAcumuladosDeLaLista) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f, 420);
    PonerBarraListado(2, QStringLiteral("1/2"), 12.7f, 1, 420);
    LlenarListaFy();
    // V-1 twice: 3 bars of 6 m of 3/8 each time (20.16 kg); V-2 once: 1 bar of 2.5 m of 1/2. The
    // strength sum adds the printed one-decimal texts.
    PonerElementoListado(1, QStringLiteral("V-1"), 2, {QStringLiteral("3 3/8 6")}, 2);
    PonerElementoListado(2, QStringLiteral("V-2"), 1, {QStringLiteral("1 1/2 2.5")}, 1);

    AcumularResumen(0, false, false, false, false, false, -1, false, false);
    LlenarResumenDiametros(0);

    EXPECT_EQ(Fila(0), QStringList({"Elemento/Diámetro", "3/8", "1/2", "Fy=420"}));
    EXPECT_EQ(Fila(1), QStringList({"V-1", "20.2", ".0", " 20.2"}));
    EXPECT_EQ(Fila(2), QStringList({"V-2", ".0", "2.5", " 2.5"}));
    EXPECT_EQ(Fila(3), QStringList({"SUMAS", "20.2", "2.5", "22.7"}));
}
