// Merging imported bar and mesh libraries into the working catalogues.
#include <gtest/gtest.h>

#include "catalogos/Barras.h"
#include "catalogos/ImportarBarras.h"
#include "catalogos/ImportarMallas.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"

namespace {

// Every test starts from empty working and imported bar and mesh tables with zero counts, so it
// only fills the entries it uses; these tables and counts are shared by all tests.
class ImportarPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // Bars are cleared by assigning a default TipoBarra, while mesh records go through
        // VaciarRegistroMalla.
        for (TablaBarras* t : {&Barras, &BarrasCopia})
            for (TipoBarra& b : *t) b = TipoBarra();
        for (TablaMallas* t : {&Mallas, &MallasCopia})
            for (TipoMalla& m : *t) VaciarRegistroMalla(m);
        NumeroBarras = NumeroBarrasCopia = NumeroMallas = NumeroMallasCopia = 0;
    }
    // Only the mesh tables are emptied afterwards; the bar tables stay as the test left them until
    // the next SetUp clears them.
    void TearDown() override {
        for (TablaMallas* t : {&Mallas, &MallasCopia})
            for (TipoMalla& m : *t) VaciarRegistroMalla(m);
        NumeroMallas = NumeroMallasCopia = 0;
        PruebaKestra::TearDown();
    }
    // Names fill Nomenclatura from slot 1, and slot 0 stays unused. Area is d² × 0.785398, so d =
    // 9.53 gives about 71.33. Fy and the hooks are fixed, so two bars built with the same diameter
    // agree in every property.
    static TipoBarra Barra(const QStringList& nombres, float d) {
        TipoBarra b;
        for (int k = 0; k < nombres.size(); ++k) b.Nomenclatura[k + 1] = nombres[k];
        b.Diametro = d;
        b.Area = d * d * 0.785398f;
        b.Fy = 420;
        b.L = 0.15f;
        b.U = 0.12f;
        b.G = 0.1f;
        b.W = {0.56f, 0.56f};
        return b;
    }
    // Both directions get the same diameter and spacing; tests change one of them by hand where
    // they need a difference.
    static TipoMalla Malla(const QStringList& nombres, float d, float s) {
        TipoMalla m;
        for (int k = 0; k < nombres.size(); ++k) m.Nomenclatura[k + 1] = nombres[k];
        m.DiametroLongitudinal = m.DiametroTransversal = d;
        m.SeparacionLongitudinal = m.SeparacionTransversal = s;
        return m;
    }
};

TEST_F(ImportarPrueba, ConflictosDeNombresDeBarras) {
    NumeroBarras = 1;
    Barras[1] = Barra({"3/8"}, 9.53f);
    NumeroBarrasCopia = 1;
    struct Caso {
        float dDiametro, dFy, dU, dL, dG;
        QString respuesta;
    } casos[] = {
        {0.25f, 0, 0, 0, 0, "La misma nomenclatura (3/8)  presenta diámetros diferentes"},
        {0.1f, 5, 0, 0, 0, "La misma nomenclatura (3/8)  presenta Fy diferentes"},
        {0, 0, 0.02f, 0, 0, "La misma nomenclatura (3/8)  presenta Ganchos en U diferentes"},
        {0, 0, 0, 0.02f, 0, "La misma nomenclatura (3/8)  presenta Ganchos en L diferentes"},
        {0, 0, 0, 0, 0.02f, "La misma nomenclatura (3/8)  presenta Ganchos flejes diferentes"},
        {0.15f, 0.5f, 0.005f, 0.005f, 0.005f, ""},
    };
    // Each case shifts one property of an imported type that shares the name "3/8" through its
    // second name. The first shifted property names the message; diameter +0.1 is tolerated, so
    // the Fy message wins in the second case. The last case stays inside every tolerance and gives
    // an empty string.
    for (const Caso& c : casos) {
        TipoBarra b = Barra({"#3", "3/8"}, 9.53f + c.dDiametro);
        b.Fy += c.dFy;
        b.U += c.dU;
        b.L += c.dL;
        b.G += c.dG;
        BarrasCopia[1] = b;
        EXPECT_EQ(RevisarNomenclaturasBarras(), c.respuesta);
    }
    // The trailing space makes the name different, so a diameter of 20 raises no conflict.
    BarrasCopia[1] = Barra({"3/8 "}, 20);  // another name: exact comparison
    EXPECT_EQ(RevisarNomenclaturasBarras(), "");
}

TEST_F(ImportarPrueba, BarraConocidaPorNombreTomaLosQueLeFaltan) {
    // The known name may be any of the imported type's names, the first one too.
    for (const QStringList& importados : {QStringList{"#3", "3/8"}, QStringList{"3/8", "#3"}}) {
        for (TipoBarra& b : Barras) b = TipoBarra();
        NumeroBarras = 1;
        Barras[1] = Barra({"3/8"}, 9.53f);
        NumeroBarrasCopia = 1;
        BarrasCopia[1] = Barra(importados, 9.53f);
        BarrasCopia[1].Diametro = 30;  // found by name: the properties do not matter
        BarrasCopia[1].Area = 706.9f;
        // A second import must not append the missing name again: the count stays 1 and slot 3
        // stays empty.
        ImportarTiposDeBarra(-1);
        ImportarTiposDeBarra(-1);
        ASSERT_EQ(NumeroBarras, 1) << importados.join(' ').toStdString();
        EXPECT_EQ(Barras[1].Nomenclatura[1], "3/8");
        EXPECT_EQ(Barras[1].Nomenclatura[2], "#3");
        EXPECT_TRUE(Barras[1].Nomenclatura[3].isEmpty());
    }
}

TEST_F(ImportarPrueba, BarraEquivalenteOAgregada) {
    NumeroBarras = 1;
    Barras[1] = Barra({"3/8"}, 9.53f);
    NumeroBarrasCopia = 3;
    // 9.6 against 9.53 gives an area gap of about 72.38 − 71.33 = 1.05, so N10 is merged as the
    // second name of "3/8".
    BarrasCopia[1] = Barra({"N10"}, 9.6f);  // area within 2, diameter within 0.2, same hooks
    BarrasCopia[2] = Barra({"1/2"}, 12.7f);
    BarrasCopia[2].Precio = 99;
    BarrasCopia[3] = Barra({"", "1/4"}, 6.35f);  // no match and no first name: left out
    ImportarTiposDeBarra(0);
    ASSERT_EQ(NumeroBarras, 2);
    EXPECT_EQ(Barras[1].Nomenclatura[2], "N10");
    EXPECT_EQ(Barras[2].Nomenclatura[1], "1/2");
    EXPECT_EQ(Barras[2].Precio, 99.0f);
    // Imported type 2 now finds its copy at working index 2.
    EXPECT_EQ(BuscarBarraEquivalente(2), 2);
    // A U difference of 0.006 is beyond the hook tolerance, while 0.005 was within it in the
    // conflicts test; 0 means no equivalent.
    BarrasCopia[1].U += 0.006f;
    EXPECT_EQ(BuscarBarraEquivalente(1), 0);
}

TEST_F(ImportarPrueba, TablaDeBarrasLlenaTerminaLaMezcla) {
    NumeroBarras = MaxBarras;
    for (int i = 1; i <= MaxBarras; ++i) Barras[i] = Barra({QString("B%1").arg(i)}, 50.0f + i);
    NumeroBarrasCopia = 2;
    BarrasCopia[1] = Barra({"nueva"}, 9.53f);
    BarrasCopia[2] = Barra({"otro", "B1"}, 51.0f);
    // The first imported type finds no room and ends the merge, so the second never adds "otro" to
    // B1 even though it shares the name B1.
    ImportarTiposDeBarra(-1);
    EXPECT_EQ(NumeroBarras, MaxBarras);
    for (int k = 1; k <= 10; ++k) EXPECT_NE(Barras[1].Nomenclatura[k], "otro");
}

TEST_F(ImportarPrueba, NombreRepetidoDeBarra) {
    NumeroBarras = 2;
    Barras[1] = Barra({"3/8"}, 9.53f);
    Barras[2] = Barra({"1/2", "", "#4", "N4"}, 12.7f);
    // The second argument excludes that working index, and −1 excludes none. The search is case
    // sensitive, and an empty name is never found, even though Barras[2] has an empty slot.
    EXPECT_EQ(BuscarNomenclaturaBarraRepetida("#4", -1), 2);
    EXPECT_EQ(BuscarNomenclaturaBarraRepetida("#4", 2), 0);
    EXPECT_EQ(BuscarNomenclaturaBarraRepetida("3/8", 2), 1);
    EXPECT_EQ(BuscarNomenclaturaBarraRepetida("n4", -1), 0);
    EXPECT_EQ(BuscarNomenclaturaBarraRepetida("", -1), 0);
}

TEST_F(ImportarPrueba, DiezNombresLlenosDeUnaBarra) {
    NumeroBarras = 1;
    QStringList diez;
    for (int k = 1; k <= 10; ++k) diez << QString("N%1").arg(k);
    Barras[1] = Barra(diez, 9.53f);
    int16_t adicionada = -1;
    // With a last argument of 0 a full list fails silently and sets the flag to 0.
    AdicionarNomenclaturaBarra("N11", 1, adicionada, 0);
    EXPECT_EQ(adicionada, 0);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    // The queued answer is for the message that the call with −1 shows.
    dialogos.ResponderMensaje(vbOK);
    AdicionarNomenclaturaBarra("N11", 1, adicionada, -1);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({"No pudo adicionarse la nomenclatura  N11  Debe buscar los elementos que la usen y cambiarlos "}));
    // A name the type already has is not added again and shows nothing.
    AdicionarNomenclaturaBarra("N3", 1, adicionada, -1);  // already there: nothing shown
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
}

TEST_F(ImportarPrueba, ConflictosDeNombresDeMallas) {
    NumeroMallas = 1;
    Mallas[1] = Malla({"M-6"}, 6, 0.15f);
    // 0.2 - 0.15 taken as 32-bit floats is just below 0.05: a clear step beyond it is used here.
    Mallas[1].SeparacionTransversal = 0.21f;
    NumeroMallasCopia = 1;
    MallasCopia[1] = Malla({"M-6"}, 6, 0.15f);
    // Only the transverse spacing differs, 0.21 against 0.15, yet it is reported.
    EXPECT_EQ(RevisarNomenclaturasMallas(), "La misma nomenclatura (M-6)  presenta separaciones diferentes");
    MallasCopia[1] = Malla({"X", "M-6"}, 6.1f, 0.15f);
    EXPECT_EQ(RevisarNomenclaturasMallas(), "La misma nomenclatura (M-6)  presenta diámetros diferentes");
    Mallas[1].SeparacionTransversal = 0.15f;
    // A diameter difference of 0.04 is tolerated, while 0.1 above was not.
    MallasCopia[1] = Malla({"M-6"}, 6.04f, 0.15f);
    EXPECT_EQ(RevisarNomenclaturasMallas(), "");
    MallasCopia[1] = Malla({"m-6"}, 9, 0.3f);  // letter case counts
    EXPECT_EQ(RevisarNomenclaturasMallas(), "");
}

TEST_F(ImportarPrueba, MezclaDeMallas) {
    NumeroMallas = 2;
    Mallas[1] = Malla({"M-6"}, 6, 0.15f);
    Mallas[2] = Malla({"M-8"}, 8, 0.15f);
    NumeroMallasCopia = 4;
    // The four imported types cover a match by name, a match by geometry, a match by a late name
    // and a new type.
    MallasCopia[1] = Malla({"M-6"}, 6.04f, 0.15f);        // by name
    MallasCopia[2] = Malla({"Q-8", "R-8"}, 8, 0.15f);     // by geometry
    QStringList quince;
    for (int k = 1; k <= 14; ++k) quince << QString("Z%1").arg(k);
    quince << "M-8";
    MallasCopia[3] = Malla(quince, 10, 0.3f);             // by its fifteenth name
    MallasCopia[4] = Malla({"N-5"}, 5, 0.1f);             // new
    const TablaMallas antes = Mallas;
    ImportarTiposDeMalla();
    ASSERT_EQ(NumeroMallas, 3);
    // A match by name adds no names.
    EXPECT_EQ(Mallas[1].Nomenclatura[2], "");
    EXPECT_EQ(Mallas[2].Nomenclatura[2], "Q-8");
    EXPECT_EQ(Mallas[2].Nomenclatura[3], "R-8");
    // Z1 to Z14 fill slots 4 to 17 after Q-8 and R-8. M-8 is already there, and the working
    // diameter of 8 is kept instead of the imported 10.
    EXPECT_EQ(Mallas[2].Nomenclatura[4], "Z1");
    EXPECT_EQ(Mallas[2].Nomenclatura[17], "Z14");
    EXPECT_EQ(Mallas[2].Nomenclatura[18], "");
    EXPECT_FLOAT_EQ(Mallas[2].DiametroLongitudinal, 8);
    EXPECT_EQ(Mallas[3].Nomenclatura[1], "N-5");
    // Importing the working catalogue itself changes nothing.
    const TablaMallas despues = Mallas;
    MallasCopia = Mallas;
    NumeroMallasCopia = NumeroMallas;
    ImportarTiposDeMalla();
    EXPECT_EQ(NumeroMallas, 3);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= MaxNombresMalla; ++k) EXPECT_EQ(Mallas[i].Nomenclatura[k], despues[i].Nomenclatura[k]);
}

TEST_F(ImportarPrueba, MallasConTablaCasiLlena) {
    NumeroMallas = 199;
    // With 199 types stored, A takes index 200. B is then not stored at all, and W1 merges by
    // name.
    for (int i = 1; i <= 199; ++i) Mallas[i] = Malla({QString("W%1").arg(i)}, 4, 0.01f * i);
    NumeroMallasCopia = 3;
    MallasCopia[1] = Malla({"A"}, 11, 0.5f);
    MallasCopia[2] = Malla({"B"}, 12, 0.5f);
    MallasCopia[3] = Malla({"W1"}, 4, 0.01f);
    ImportarTiposDeMalla();
    EXPECT_EQ(NumeroMallas, 200);
    EXPECT_EQ(Mallas[200].Nomenclatura[1], "A");
    EXPECT_EQ(BuscarNomenclaturaMallaRepetida("B", -1), 0);
}

TEST_F(ImportarPrueba, TreintaNombresLlenosDeUnaMalla) {
    NumeroMallas = 1;
    QStringList treinta;
    for (int k = 1; k <= 30; ++k) treinta << QString("N%1").arg(k);
    Mallas[1] = Malla(treinta, 6, 0.15f);
    NumeroMallasCopia = 1;
    MallasCopia[1] = Malla({"N1", "NUEVO", "OTRO"}, 6, 0.15f);
    // Two answers are queued, one for each name that cannot fit.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    // N1 matches type 1 by name, and the other two names are refused because the list already
    // holds thirty. Unlike the bar message, this one has no spaces around the name.
    ImportarTiposDeMalla();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({"No pudo adicionarse la nomenclatura NUEVODebe buscar los elementos que la usen y cambiarlos ",
                           "No pudo adicionarse la nomenclatura OTRODebe buscar los elementos que la usen y cambiarlos "}));
    // N30 is found only when type 1 is not excluded.
    EXPECT_EQ(BuscarNomenclaturaMallaRepetida("N30", 1), 0);
    EXPECT_EQ(BuscarNomenclaturaMallaRepetida("N30", -1), 1);
}

}  // namespace
