// The mesh-type table: look-ups, look-up or creation by geometry, removal, sheet weights.
#include <gtest/gtest.h>

#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"

namespace {

// Mallas is a shared table with 1-based indices, so every test empties all records and the count
// and clears HayError. It also fixes metric lengths and the catalogue's standard and maximum sheet
// sizes that a newly created type takes.
class TablaMallasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = 0;
        HayError = 0;
        LongitudEnPies = false;
        AnchoEstandarMallas = 2.4f;
        LongitudEstandarMallas = 6.5f;
        AnchoMaximoMallas = 2.8f;
        LongitudMaximaMallas = 7.0f;
    }
    // Empties the table again so that no types are left over for later tests.
    void TearDown() override {
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = 0;
        PruebaKestra::TearDown();
    }
    // Appends at NumeroMallas + 1 without checking MaxMallas. The type gets name slot 1, the same
    // diameter and spacing in both directions, a 2.35 by 6.0 sheet and the given Fy. Returns the
    // new index.
    static int16_t Agregar(const QString& nombre, float d, float s, float fy = 420) {
        ++NumeroMallas;
        TipoMalla& m = Mallas[NumeroMallas];
        m.Nomenclatura[1] = nombre;
        m.DiametroLongitudinal = d;
        m.DiametroTransversal = d;
        m.SeparacionLongitudinal = s;
        m.SeparacionTransversal = s;
        m.AnchoEstandar = 2.35f;
        m.LongitudEstandar = 6.0f;
        m.Fy = fy;
        return NumeroMallas;
    }
};

// Lookup ignores surrounding blanks and case and searches every name slot (slot 30 of type 2
// here). A blank name finds nothing even where a slot is empty. promovida is set to 0 when no name
// moves.
TEST_F(TablaMallasPrueba, BuscaPorNombreSinBlancosNiMayusculas) {
    Agregar("M-6", 6, 0.15f);
    Agregar("", 7, 0.15f);
    Mallas[2].Nomenclatura[30] = "Q-7";
    int16_t promovida = 5;
    EXPECT_EQ(IndiceMallaPorNomenclatura(" m-6 ", promovida), 1);
    EXPECT_EQ(promovida, 0);
    EXPECT_EQ(IndiceMallaPorNomenclatura("q-7"), 2);
    EXPECT_EQ(IndiceMallaPorNomenclatura("   "), 0);  // even though type 2 has an empty first name
    EXPECT_EQ(IndiceMallaPorNomenclatura("M-7"), 0);
}

// In the Pellux edition the name found trades places with name 1, so A, B, C becomes C, B, A, and
// promovida is nonzero. Finding the name already in slot 1 moves nothing more.
TEST_F(TablaMallasPrueba, PromocionDelNombreSoloEnPellux) {
    Agregar("A", 6, 0.15f);
    Mallas[1].Nomenclatura[2] = "B";
    Mallas[1].Nomenclatura[3] = "C";
    IndiceMallaPorNomenclatura("C");
    EXPECT_EQ(Mallas[1].Nomenclatura[1], "A");  // other editions never move names

    EdicionActiva = Edicion();
    EdicionActiva.Pellux = true;
    int16_t promovida = 0;
    EXPECT_EQ(IndiceMallaPorNomenclatura("c", promovida), 1);
    EXPECT_NE(promovida, 0);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], "C");
    EXPECT_EQ(Mallas[1].Nomenclatura[2], "B");
    EXPECT_EQ(Mallas[1].Nomenclatura[3], "A");
    EXPECT_EQ(IndiceMallaPorNomenclatura("C"), 1);
    EXPECT_EQ(Mallas[1].Nomenclatura[1], "C");
    EXPECT_EQ(Mallas[1].Nomenclatura[3], "A");
}

// What an analysis looked up, kept and looked up again on the catalogue as it stood before, leaves
// the names as the lookups themselves did: in the Pellux edition the names found, in order, a name
// found again straight after itself once, those of a recorder made inside another in the outer one
// too; a name found nowhere moves nothing and is not kept. Other editions move no name and keep none.
TEST_F(TablaMallasPrueba, LasBusquedasAnotadasRepetidasDejanLosNombresComoLasBusquedas) {
    for (const bool pellux : {false, true}) {
        SCOPED_TRACE(pellux ? "Pellux" : "general");
        EdicionActiva = Edicion();
        EdicionActiva.Pellux = pellux;
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = 0;
        Agregar("A", 6, 0.15f);
        Mallas[1].Nomenclatura[2] = "B";
        Mallas[1].Nomenclatura[3] = "C";
        Agregar("D", 5, 0.15f);
        Mallas[2].Nomenclatura[2] = "E";
        // Snapshot of the catalogue, so that replaying the kept names on it can be compared with
        // the state the live lookups left.
        const TablaMallas antes = Mallas;
        QStringList anotadas;
        QStringList interiores;
        {
            BusquedasMallaAnotadas busquedas;
            // Tracing Pellux on type 1: B gives B, A, C, and C gives C, A, B. The inner A then
            // gives A, C, B. ZZ is found nowhere and the repeated C is kept only once, which
            // yields B, E, C, A.
            for (const char* nombre : {"B", "ZZ", "E", "C", "C"}) IndiceMallaPorNomenclatura(nombre);
            {
                BusquedasMallaAnotadas dentro;
                IndiceMallaPorNomenclatura("A");
                interiores = dentro.Nombres();
            }
            anotadas = busquedas.Nombres();
        }
        EXPECT_EQ(interiores, pellux ? QStringList{"A"} : QStringList{});
        EXPECT_EQ(anotadas, pellux ? (QStringList{"B", "E", "C", "A"}) : QStringList{});
        EXPECT_EQ(Mallas[1].Nomenclatura[2], pellux ? "C" : "B");  // A, C, B after B, C and A
        EXPECT_EQ(Mallas[2].Nomenclatura[1], pellux ? "E" : "D");
        const TablaMallas despues = Mallas;
        // Restore the earlier catalogue, then replay the kept names; each name slot must end as
        // the live lookups left it.
        Mallas = antes;
        RepetirBusquedasMalla(anotadas);
        for (int i = 1; i <= 2; ++i) {
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(Mallas[i].Nomenclatura[k], despues[i].Nomenclatura[k]) << i << k;
        }
    }
}

// The reading table matches by case but not by blanks: "m-8" finds the name in slot 4 and " M-8"
// does not.
TEST_F(TablaMallasPrueba, BuscaLeidaEnLaTablaDeLaCartilla) {
    for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
    NumeroMallasCartilla = 1;
    MallasCartilla[1].Nomenclatura[4] = "M-8";
    EXPECT_EQ(IndiceMallaLeidaPorNomenclatura("m-8"), 1);
    EXPECT_EQ(IndiceMallaLeidaPorNomenclatura(" M-8"), 0);  // nothing trimmed
    EXPECT_EQ(IndiceMallaLeidaPorNomenclatura(" "), 0);
    NumeroMallasCartilla = 0;
}

// A diameter 0.005 away still matches, but 0.02 away or a spacing 0.006 away does not. Sheet size
// is compared only when both width and length are given. Fy 0 skips the check, and 420 matches a
// stored 420.9 but 422 does not.
TEST_F(TablaMallasPrueba, BuscaPorGeometria) {
    Agregar("A", 6.0f, 0.15f, 420.9f);
    struct Caso {
        float dL, sL, dT, sT, ancho, largo, fy;
        int16_t esperado;
    } casos[] = {
        {6.005f, 0.15f, 6.0f, 0.15f, 0, 0, 0, 1},
        {6.0f, 0.156f, 6.0f, 0.15f, 0, 0, 0, 0},
        {6.0f, 0.15f, 6.02f, 0.15f, 0, 0, 0, 0},
        {6.0f, 0.15f, 6.0f, 0.15f, 2.35f, 6.0f, 0, 1},
        {6.0f, 0.15f, 6.0f, 0.15f, 2.5f, 6.0f, 0, 0},
        {6.0f, 0.15f, 6.0f, 0.15f, 2.5f, 0, 0, 1},  // a size is compared only when both are given
        {6.0f, 0.15f, 6.0f, 0.15f, 0, 0, 420, 1},
        {6.0f, 0.15f, 6.0f, 0.15f, 0, 0, 422, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BuscarOCrearMalla(c.dL, c.sL, c.dT, c.sT, 0, c.ancho, c.largo, c.fy), c.esperado)
            << c.dL << " " << c.sL << " " << c.dT << " " << c.ancho << " " << c.fy;
    }
    // A stored Fy of 421 does not match 420. With the fifth argument 0, a miss returns 0 and adds
    // no type, whereas the creation tests pass -1.
    Mallas[1].Fy = 421;
    EXPECT_EQ(BuscarOCrearMalla(6, 0.15f, 6, 0.15f, 0, 0, 0, 420), 0);
    EXPECT_EQ(NumeroMallas, 1);
}

TEST_F(TablaMallasPrueba, CreaConElPrimerNombreLibre) {
    Agregar("Malla#1", 5, 0.2f);
    Agregar("MALLA#2", 5.5f, 0.2f);
    // The new name is the first free one, "Malla#3", because "MALLA#2" already takes number 2
    // regardless of case. The weight is worked out on the 2.35 by 6.0 sheet, while the stored
    // sizes are the catalogue defaults.
    const int16_t i = BuscarOCrearMalla(10, 0.15f, 10, 0.15f, -1, 2.0f, 5.0f, 500);
    ASSERT_EQ(i, 3);
    EXPECT_EQ(HayError, 0);
    const TipoMalla& m = Mallas[3];
    EXPECT_EQ(m.Nomenclatura[1], "Malla#3");
    // 16 wires across 2.35 and 40 along 6.0 with 0.01 overhangs, at 0.617 kg/m, over 14.1 m2.
    EXPECT_NEAR(m.PesoPorMetroCuadrado, (16 * 6.0 + 40 * 2.35) * 0.617 / 14.1, 0.0005);
    EXPECT_FLOAT_EQ(m.AnchoEstandar, 2.4f);  // the catalogue defaults, not the asked size
    EXPECT_FLOAT_EQ(m.LongitudEstandar, 6.5f);
    EXPECT_FLOAT_EQ(m.AnchoMaximoFabricacion, 2.8f);
    EXPECT_FLOAT_EQ(m.LongitudMaximaTransporte, 7.0f);
    EXPECT_FLOAT_EQ(m.Longitud50DiametrosLongitudinal, 0.5f);
    EXPECT_EQ(m.Fy, 500.0f);
    EXPECT_EQ(m.MallasPorPaquete, 9999);
    EXPECT_EQ(m.Marca, 0);
}

TEST_F(TablaMallasPrueba, NoCreaConTablaLlenaNiConGeometriaNula) {
    // A spacing of 0.001 is refused: 0 is returned, HayError is set and nothing is added. A full
    // table is refused in the same way.
    EXPECT_EQ(BuscarOCrearMalla(6, 0.001f, 6, 0.15f, -1, 0, 0, 0), 0);
    EXPECT_NE(HayError, 0);
    EXPECT_EQ(NumeroMallas, 0);
    for (int i = 1; i <= MaxMallas; ++i) Agregar("X" + QString::number(i), 4, 0.1f + i * 0.01f);
    HayError = 0;
    EXPECT_EQ(BuscarOCrearMalla(6, 0.15f, 6, 0.15f, -1, 0, 0, 0), 0);
    EXPECT_NE(HayError, 0);
    EXPECT_EQ(NumeroMallas, MaxMallas);
}

TEST_F(TablaMallasPrueba, AdicionarEnPiesConvierteLasMedidas) {
    LongitudEnPies = true;
    AnchoEstandarMallas = 0;
    LongitudEstandarMallas = 0;
    AnchoMaximoMallas = 0;
    LongitudMaximaMallas = 0;
    // With lengths in feet, the spacings given in metres are stored in feet (0.3048 becomes 1),
    // and so are the standard sizes. With the catalogue maxima at zero, each maximum equals its
    // standard size.
    AdicionarMalla("P", 6, 6, 0.3048f, 0.6096f, 1, 0, 0, 420);
    const TipoMalla& m = Mallas[1];
    EXPECT_NEAR(m.SeparacionLongitudinal, 1.0f, 1e-5);
    EXPECT_NEAR(m.SeparacionTransversal, 2.0f, 1e-5);
    EXPECT_NEAR(m.AnchoEstandar, 2.35f / 0.3048f, 1e-4);
    EXPECT_NEAR(m.LongitudEstandar, 6.0f / 0.3048f, 1e-4);
    EXPECT_FLOAT_EQ(m.AnchoMaximoFabricacion, m.AnchoEstandar);
    EXPECT_FLOAT_EQ(m.LongitudMaximaTransporte, m.LongitudEstandar);
    LongitudEnPies = false;
}

TEST_F(TablaMallasPrueba, PesoDeUnaLamina) {
    Agregar("A", 10, 0.15f);
    Mallas[1].PesoPorMetroCuadrado = 99;
    // A plain sheet of the type's own standard size with no overhang is weighed from the stored
    // weight per square metre times its area.
    EXPECT_FLOAT_EQ(PesoLaminaMalla(2.35f, 6.0f, 1, 0, 0, 0, 0), 99 * 2.35f * 6.0f);
    // One overhang, or a sheet 0.002 wider: the wires are laid out and weighed.
    const float detallado = (16 * 6.0f + 40 * 2.35f) * 0.617f;
    EXPECT_NEAR(PesoLaminaMalla(2.35f, 6.0f, 1, 0.05f, 0, 0, 0), detallado, 0.01);
    EXPECT_NEAR(PesoLaminaMalla(2.352f, 6.0f, 1, 0, 0, 0, 0), (16 * 6.0f + 40 * 2.352f) * 0.617f, 0.01);
    // A zero longitudinal diameter gives zero weight per square metre.
    EXPECT_EQ(PesoMallaPorMetroCuadrado(0, 0.15f, 10, 0.15f, 2.35f, 6), 0.0f);
}

TEST_F(TablaMallasPrueba, QuitarLaTerceraDeCinco) {
    for (int i = 1; i <= 5; ++i) Agregar(QString("M%1").arg(i), 4 + i, 0.15f);
    Mallas[5].Nomenclatura[0] = "trabajo";
    // The types after the removed one move down one place. The freed last record gets empty
    // defaults (9999 per bundle, FabricacionEspecial -1, a four-blank reference unit), except name
    // 0.
    QuitarMallaDeTabla(3);
    ASSERT_EQ(NumeroMallas, 4);
    EXPECT_EQ(Mallas[3].Nomenclatura[1], "M4");
    EXPECT_EQ(Mallas[4].Nomenclatura[1], "M5");
    const TipoMalla& libre = Mallas[5];
    EXPECT_TRUE(libre.Nomenclatura[1].isEmpty());
    EXPECT_EQ(libre.Nomenclatura[0], "trabajo");  // name 0 is not cleared
    EXPECT_EQ(libre.MallasPorPaquete, 9999);
    EXPECT_EQ(libre.FabricacionEspecial, -1);
    EXPECT_EQ(libre.DiametroLongitudinal, 0.0f);
    EXPECT_EQ(libre.UnidadReferenciaEstandar, "    ");
}

TEST_F(TablaMallasPrueba, LongitudEnUnidades) {
    EXPECT_FLOAT_EQ(LongitudEnUnidades(3.048f), 3.048f);
    LongitudEnPies = true;
    // In feet, a length in metres is divided by 0.3048, so 3.048 becomes 10. In metres it is
    // returned unchanged.
    EXPECT_NEAR(LongitudEnUnidades(3.048f), 10.0f, 1e-5);
    LongitudEnPies = false;
}

}  // namespace
