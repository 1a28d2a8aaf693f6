// The bar-type table: look-ups by name and by diameter, inch names, choice lists, weight per metre,
// yield strengths and removal.
#include <gtest/gtest.h>

#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "entorno/Edicion.h"

namespace {

// The fixture empties the bar table before each test; Agregar fills the next one-based slot with
// the first name, diameter and Fy and returns that index.
class TablaBarrasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        for (TipoBarra& b : Barras) b = TipoBarra();
        NumeroBarras = 0;
    }
    static int16_t Agregar(const QString& nombre, float diametro, float fy = 420) {
        ++NumeroBarras;
        Barras[NumeroBarras].Nomenclatura[1] = nombre;
        Barras[NumeroBarras].Diametro = diametro;
        Barras[NumeroBarras].Fy = fy;
        return NumeroBarras;
    }
};

// List control double: it keeps the added texts and the last selected position; the "basura" start
// shows Limpiar runs before the list is filled.
class ListaGrabada : public ControlLista {
public:
    void Limpiar() override { textos.clear(); }
    void Agregar(const QString& texto) override { textos << texto; }
    void Seleccionar(int posicion) override { seleccion = posicion; }
    QStringList textos{"basura"};
    int seleccion = -1;
};

// IndiceBarraPorNomenclatura takes up to three names and returns the index of a type whose names
// match one of them, or 0.
TEST_F(TablaBarrasPrueba, BuscaPorNombre) {
    Agregar("#2", 6.35f);
    Agregar("#5", 15.88f);
    Agregar("#4", 12.7f);
    Agregar("#3", 9.53f);
    // The renames leave no type called "#3" and give type 4 "3/8" as its second name.
    Barras[1].Nomenclatura[1] = "1/4";
    Barras[4].Nomenclatura[1] = "N3";
    Barras[4].Nomenclatura[2] = "3/8";
    Barras[3].Nomenclatura[10] = "1/2";
    struct Caso {
        QString a, b, c;
        int16_t esperado;
    } casos[] = {
        {"#3", "3/8", "", 4},  // no type is named #3 any more: the second name decides
        {"3/8 ", "", "", 0},   // compared as given, blanks included
        {"n3", "", "", 4},     // letter case does not count
        {"1/2", "", "", 3},    // the tenth name counts
        {"", "  ", "1/4", 1},  // blank names are skipped
        {"", " ", "", 0},     {"9/8", "7/8", "", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(IndiceBarraPorNomenclatura(c.a, c.b, c.c), c.esperado) << c.a.toStdString();
    }
}

// The search reads BarrasCartilla, not Barras: "5/8" is found at index 2 there although Barras has
// it at index 1.
TEST_F(TablaBarrasPrueba, BuscaLeidaPorNombreEnLaTablaDeLaCartilla) {
    for (TipoBarra& b : BarrasCartilla) b = TipoBarra();
    NumeroBarrasCartilla = 2;
    BarrasCartilla[2].Nomenclatura[3] = "5/8";
    Agregar("5/8", 15.88f);
    EXPECT_EQ(IndiceBarraLeidaPorNomenclatura("5/8"), 2);
    EXPECT_EQ(IndiceBarraLeidaPorNomenclatura(" "), 0);
    EXPECT_EQ(IndiceBarraLeidaPorNomenclatura("3/8"), 0);
}

// IndiceBarraPorDiametro(diameter, tolerance, fy) picks the nearest type, a Fy of 0 accepting any
// strength; 9.52 is 0.01 from both B and D, so the tie goes to D, and 11.0 lies 0.5 from C,
// outside a tolerance of 0.1.
TEST_F(TablaBarrasPrueba, BuscaPorDiametro) {
    Agregar("A", 9.5f);
    Agregar("B", 9.53f);
    Agregar("C", 10.5f);
    Agregar("D", 9.53f, 280);
    EXPECT_EQ(IndiceBarraPorDiametro(9.52f, 0, 0), 4);    // same distance: the later type
    EXPECT_EQ(IndiceBarraPorDiametro(9.52f, 0, 420), 2);  // another Fy is passed over
    EXPECT_EQ(IndiceBarraPorDiametro(9.49f, 0, 0), 1);
    EXPECT_EQ(IndiceBarraPorDiametro(11.0f, 0.1f, 0), 0);
    EXPECT_EQ(IndiceBarraPorDiametro(12.0f, 0, 0), 0);  // 1.5 away, beyond 0.3
}

// 10.0 lies 0.5 from both types: the default window rejects both, a tolerance of 0.6 admits them
// and the tie again goes to the later one.
TEST_F(TablaBarrasPrueba, EntreDosVecinosIgualDeLejosDentroDeLaTolerancia) {
    Agregar("A", 9.5f);
    Agregar("C", 10.5f);
    EXPECT_EQ(IndiceBarraPorDiametro(10.0f, 0, 0), 0);
    EXPECT_EQ(IndiceBarraPorDiametro(10.0f, 0.6f, 0), 2);
}

// 9.53 and 9.525 both give 3/8 while 9.5 gives no name, so only a narrow band around each inch
// size is named; 31.75 is written 11/4.
TEST_F(TablaBarrasPrueba, DiametroEnPulgadas) {
    struct Caso {
        float d;
        QString nombre;
    } casos[] = {{9.53f, "3/8"}, {9.525f, "3/8"},  {9.5f, ""},      {6.35f, "1/4"}, {22.23f, "7/8"},
                 {25.4f, "1"},   {31.75f, "11/4"}, {1.0f, "ARC18"}, {12.7f, "1/2"}, {40.0f, ""}};
    for (const Caso& c : casos) {
        Barras[1].Diametro = c.d;
        EXPECT_EQ(DiametroEnPulgadas(1), c.nombre) << c.d;
    }
}

// The first call lists every type and selects position 0; with Fy 420 the 280 type is left out and
// the first text leads the list; in the third call the other text leads and the expected list has
// no 1/4.
TEST_F(TablaBarrasPrueba, LlenaLaListaDeEleccion) {
    Agregar("1/4", 6.35f, 280);
    Agregar("3/8", 9.53f);
    Agregar("1/2", 12.7f);
    ListaGrabada lista;
    LlenarComboBarras(lista, "", "", 0, 0, 0);
    EXPECT_EQ(lista.textos, QStringList({"1/4", "3/8", "1/2"}));
    EXPECT_EQ(lista.seleccion, 0);
    LlenarComboBarras(lista, "Ninguna", "", 420, 0, 10);
    EXPECT_EQ(lista.textos, QStringList({"Ninguna", "3/8"}));
    LlenarComboBarras(lista, "", "Otra", 0, 9.53f, 0);
    EXPECT_EQ(lista.textos, QStringList({"Otra", "3/8", "1/2"}));
}

// Outside Vimbre the weight comes from a table by diameter: within 0.01 of an entry its weight is
// used (10.005 gives 0.617), between entries it is interpolated (7.25 gives about 0.32489), and
// just past either end it is extrapolated (3.98 gives 0.09791, 12.02 gives 0.89305).
TEST_F(TablaBarrasPrueba, PesoPorMetroFueraDeVimbre) {
    EdicionActiva = Edicion();
    struct Caso {
        float d;
        float peso;
        float tolerancia;
    } casos[] = {{10.0f, 0.617f, 1e-6f},
                 {10.005f, 0.617f, 1e-6f},
                 {13.0f, 1.0446f, 0.00005f},
                 {12.7f, 0.9969f, 0.00005f},
                 {4.0f, 0.099f, 1e-6f},
                 {12.0f, 0.888f, 1e-6f},
                 {6.5f, 0.260f, 1e-6f},
                 {10.02f, 0.6205f, 0.0001f},
                 // Within 0.01 of the two ends of the table, just past them, and between two entries.
                 {3.991f, 0.099f, 1e-6f},
                 {12.009f, 0.888f, 1e-6f},
                 {3.98f, 0.09791f, 0.00001f},
                 {12.02f, 0.89305f, 0.00001f},
                 {7.25f, 0.32489f, 0.00001f}};
    for (const Caso& c : casos) EXPECT_NEAR(PesoPorMetro(c.d), c.peso, c.tolerancia) << c.d;
}

// In Vimbre the weight is a factor times the diameter squared, factor and rounding set by
// SubCodigo.
TEST_F(TablaBarrasPrueba, PesoPorMetroEnVimbre) {
    EdicionActiva = Edicion();
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 5;
    // 0.00617 x 100 = 0.617; 0.00617 x 12.7^2 = 0.99515... -> 0.995
    EXPECT_FLOAT_EQ(PesoPorMetro(10.0f), 0.617f);
    EXPECT_FLOAT_EQ(PesoPorMetro(12.7f), 0.995f);
    EdicionActiva.SubCodigo = 206;
    // 0.006174 x 12.7^2 = 0.99580... -> 0.9958
    EXPECT_FLOAT_EQ(PesoPorMetro(12.7f), 0.9958f);
    EdicionActiva.SubCodigo = 0;
    // With SubCodigo 0 the 0.006174 factor is used: 0.006174 x 100 = 0.6174.
    EXPECT_FLOAT_EQ(PesoPorMetro(10.0f), 0.6174f);
}

// LlenarListaFy keeps each distinct Fy once, in ascending order from index 1; the two 420 types
// give one entry.
TEST_F(TablaBarrasPrueba, ListaDeFyDistintosEnOrden) {
    Agregar("a", 6, 420);
    Agregar("b", 8, 280);
    Agregar("c", 10, 420);
    Agregar("d", 12, 500);
    Agregar("e", 14, 60);
    LlenarListaFy();
    ASSERT_EQ(NumeroValoresFy, 4);
    EXPECT_EQ(ValoresFy[1], 60.0f);
    EXPECT_EQ(ValoresFy[2], 280.0f);
    EXPECT_EQ(ValoresFy[3], 420.0f);
    EXPECT_EQ(ValoresFy[4], 500.0f);
}

// Thirty types from 999 down to 970: the list holds twenty, and its first value 980 shows the
// first twenty types met are kept (999 to 980) and then sorted.
TEST_F(TablaBarrasPrueba, MasDeVeinteFyNoPasanDeLaLista) {
    for (int i = 1; i <= 30; ++i) Agregar(QString::number(i), 10, 1000 - i);
    LlenarListaFy();
    EXPECT_EQ(NumeroValoresFy, 20);
    EXPECT_EQ(ValoresFy[1], 980.0f);
}

// QuitarBarraDeTabla(1) moves the later types down one place with all their lengths and
// references, lowers the count and clears the freed last slot.
TEST_F(TablaBarrasPrueba, QuitarLaPrimeraDeTres) {
    Agregar("1/4", 6.35f);
    Agregar("3/8", 9.53f);
    Agregar("1/2", 12.7f);
    Barras[3].NumeroLongitudes = 2;
    Barras[3].LongitudEstandar[1] = 6;
    Barras[3].RefLongitud[1][1] = "R";
    Barras[3].Norma = "NTC";
    Barras[3].LongitudFiguracion[2] = 4;
    QuitarBarraDeTabla(1);
    ASSERT_EQ(NumeroBarras, 2);
    EXPECT_EQ(Barras[1].Nomenclatura[1], "3/8");
    EXPECT_EQ(Barras[2].Nomenclatura[1], "1/2");
    EXPECT_EQ(Barras[2].LongitudEstandar[1], 6.0f);
    const TipoBarra& libre = Barras[3];
    EXPECT_TRUE(libre.Nomenclatura[1].isEmpty());
    EXPECT_EQ(libre.Diametro, 0.0f);
    EXPECT_EQ(libre.Fy, 0.0f);
    EXPECT_EQ(libre.NumeroLongitudes, 0);
    EXPECT_EQ(libre.LongitudEstandar[1], 0.0f);
    EXPECT_TRUE(libre.RefLongitud[1][1].isEmpty());
    EXPECT_EQ(libre.LongitudFiguracion[2], 0.0f);
    EXPECT_EQ(libre.Norma, "NTC");  // not among the fields that are cleared
}

// CopiarTablasABaseDeDatos copies the working bar and mesh tables and their counts into the base
// tables.
TEST_F(TablaBarrasPrueba, CopiaLasTablasDeTrabajoALaBase) {
    Agregar("3/8", 9.53f);
    NumeroMallas = 1;
    Mallas[1].Nomenclatura[1] = "M-6";
    NumeroBarrasBase = 0;
    NumeroMallasBase = 0;
    CopiarTablasABaseDeDatos();
    EXPECT_EQ(NumeroBarrasBase, 1);
    EXPECT_EQ(BarrasBase[1].Nomenclatura[1], "3/8");
    EXPECT_EQ(NumeroMallasBase, 1);
    EXPECT_EQ(MallasBase[1].Nomenclatura[1], "M-6");
    // The mesh table is shared by all tests, so it is emptied again here.
    NumeroMallas = 0;
    Mallas[1] = TipoMalla();
}

}  // namespace
