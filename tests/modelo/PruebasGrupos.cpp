// Groups of elements: the total, the single group, the print group, removals and the limits of the
// table and of the 16-bit quantities.
#include <gtest/gtest.h>

#include "EntornoModelo.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "entorno/Compartido.h"

namespace {

// Writes straight into the shared element and group tables. Group 1 is the total, and the tests
// fill only groups 2 and up.
class GruposDeElementos : public PruebaModelo {
protected:
    // Elements A..n with the quantities of groups 2.. given per element.
    void Preparar(const std::vector<std::vector<int16_t>>& cantidades) {
        // The number of user groups is taken from the first element's row, so every row must be
        // that long. An empty vector leaves only the total.
        const int grupos = int(cantidades.empty() ? 0 : cantidades[0].size());
        NumeroGrupos = int16_t(1 + grupos);
        for (int g = 2; g <= NumeroGrupos; ++g) Grupos[size_t(g)].Nombre = QStringLiteral("G%1").arg(g);
        for (size_t e = 0; e < cantidades.size(); ++e) {
            // Elements are named A, B, … in list 0, each with quantity 1 and no lines.
            PonerElemento(0, int(e + 1), QString(QChar('A' + int(e))), 1, {});
            // Cantidad is indexed by element number from 1, matching PonerElemento's numbering.
            for (int g = 0; g < grupos; ++g) Grupos[size_t(g + 2)].Cantidad[e + 1] = cantidades[e][size_t(g)];
        }
    }
};

TEST_F(GruposDeElementos, ElTotalEsLaSumaDeLosDemas) {
    // The stale 99 is overwritten: element A gets 2+3+0 = 5 and element B gets 0+0+7 = 7.
    Preparar({{2, 3, 0}, {0, 0, 7}});
    Grupos[1].Cantidad[1] = 99;
    EXPECT_TRUE(SumarGrupos());
    EXPECT_EQ(Grupos[1].Cantidad[1], 5);
    EXPECT_EQ(Grupos[1].Cantidad[2], 7);
    // With the total alone every element gets 0.
    NumeroGrupos = 1;
    EXPECT_TRUE(SumarGrupos());
    EXPECT_EQ(Grupos[1].Cantidad[1], 0);
    EXPECT_EQ(Grupos[1].Cantidad[2], 0);
}

TEST_F(GruposDeElementos, UnaSumaQueNoCabeEnDieciseisBitsSeRechaza) {
    // Element B sums 30000+2768 = 32768, one past the 16-bit limit, while A's 1+1 fits. The two
    // queued OK answers cover the warning dialogs.
    Preparar({{1, 1}, {30000, 2768}});
    Grupos[1].Cantidad[1] = 4;
    Grupos[1].Cantidad[2] = 11;
    ErrorCompartido = false;
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(SumarGrupos());
    EXPECT_TRUE(ErrorCompartido);
    // Nothing changes, not even the elements whose sum fits.
    EXPECT_EQ(Grupos[1].Cantidad[1], 4);
    EXPECT_EQ(Grupos[1].Cantidad[2], 11);
    ASSERT_GE(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("elemento B")));

    // The print group is refused the same way and leaves the element quantities alone.
    Elementos(0, 1).Cantidad = 9;
    EXPECT_FALSE(HacerGrupoImpresion());
    EXPECT_EQ(Elementos(0, 1).Cantidad, 9);
    // 32767 itself fits.
    Grupos[3].Cantidad[2] = 2767;
    EXPECT_TRUE(SumarGrupos());
    EXPECT_EQ(Grupos[1].Cantidad[2], 32767);
}

TEST_F(GruposDeElementos, GrupoUnicoConAceptarYCancelar) {
    Preparar({{2, 3, 4, 5}, {1, 1, 1, 1}, {0, 0, 0, 0}});
    // Cancel sets ErrorCompartido and leaves the five groups as they were.
    dialogos.ResponderMensaje(vbCancel);
    CrearGrupoUnico();
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_EQ(NumeroGrupos, 5);
    EXPECT_EQ(Grupos[2].Cantidad[1], 2);

    // On OK every element gets quantity 1, including element 3, whose quantities were all 0. The
    // total becomes 1 as well.
    dialogos.ResponderMensaje(vbOK);
    CrearGrupoUnico();
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("UNICO"));
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(Grupos[1].Cantidad[size_t(e)], 1);
        EXPECT_EQ(Grupos[2].Cantidad[size_t(e)], 1);
    }
    EXPECT_EQ(dialogos.TextosMostrados().value(0),
              QStringLiteral("Desea Crear un grupo UNICO de elementos con cantidades de UNO"));
}

TEST_F(GruposDeElementos, GrupoDeImpresionYCantidadesDeImpresion) {
    Preparar({{2, 3}, {0, 0}});
    // The print group sums the user groups (2+3 = 5 for A) and copies the result into each
    // element's Cantidad.
    EXPECT_TRUE(HacerGrupoImpresion());
    EXPECT_EQ(Grupos[GrupoImpresion].Cantidad[1], 5);
    EXPECT_EQ(Elementos(0, 1).Cantidad, 5);
    EXPECT_EQ(Elementos(0, 2).Cantidad, 0);
    // A print group built from a selection: negative quantities print as 0.
    Grupos[GrupoImpresion].Cantidad[1] = -3;
    Grupos[GrupoImpresion].Cantidad[2] = 4;
    AsignarCantidadesImpresion();
    EXPECT_EQ(Elementos(0, 1).Cantidad, 0);
    EXPECT_EQ(Elementos(0, 2).Cantidad, 4);
    // With the total alone the print group is all zeros.
    NumeroGrupos = 1;
    EXPECT_TRUE(HacerGrupoImpresion());
    EXPECT_EQ(Elementos(0, 1).Cantidad, 0);
    EXPECT_EQ(Elementos(0, 2).Cantidad, 0);
}

// Groups 4 and 5 shift down one slot, and the freed slot 5 is cleared. The total is not
// recomputed.
TEST_F(GruposDeElementos, EliminarUnGrupoCierraElHueco) {
    Preparar({{2, 3, 4, 5}});
    Grupos[1].Cantidad[1] = 14;
    EliminarGrupo(3);
    EXPECT_EQ(NumeroGrupos, 4);
    EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("G4"));
    EXPECT_EQ(Grupos[3].Cantidad[1], 4);
    EXPECT_EQ(Grupos[4].Nombre, QStringLiteral("G5"));
    EXPECT_TRUE(Grupos[5].Nombre.isEmpty());
    EXPECT_EQ(Grupos[5].Cantidad[1], 0);
    EXPECT_EQ(Grupos[1].Cantidad[1], 14);  // the caller sums again
    // Group 1, the total, cannot be removed, so the count stays 4.
    EliminarGrupo(1);
    EXPECT_EQ(NumeroGrupos, 4);
}

TEST_F(GruposDeElementos, ElUltimoLugarQuedaParaElGrupoDeImpresion) {
    NumeroGrupos = 29;
    // At 29 groups there is still room, but at 30 there is none. The argument decides whether the
    // refusal shows a message.
    EXPECT_TRUE(HayLugarParaOtroGrupo(true));
    NumeroGrupos = 30;
    EXPECT_FALSE(HayLugarParaOtroGrupo(false));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(HayLugarParaOtroGrupo(true));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
}

TEST_F(GruposDeElementos, ElGrupoDeImpresionNoSeSumaComoGrupoDeUsuario) {
    Preparar({{1}});
    // SumarGrupos skips the print group's slot even when NumeroGrupos reaches it. The total
    // therefore stays G2's 1, not 501.
    NumeroGrupos = 31;  // as a file might claim
    Grupos[GrupoImpresion].Cantidad[1] = 500;
    EXPECT_TRUE(SumarGrupos());
    EXPECT_EQ(Grupos[1].Cantidad[1], 1);
}

TEST_F(GruposDeElementos, CantidadTecleadaQueNoCabe) {
    Preparar({{30000, 2000}});
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    // Element A already holds 30000 in group 2, so 2767 in group 3 reaches exactly 32767 and is
    // accepted, while 2768 overflows. 40000 is out of 16-bit range by itself, and each refusal
    // shows one message.
    EXPECT_TRUE(CantidadDeGrupoAceptable(3, 1, 2767));
    EXPECT_FALSE(CantidadDeGrupoAceptable(3, 1, 2768));
    EXPECT_FALSE(CantidadDeGrupoAceptable(2, 1, 40000));
    EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
}

TEST_F(GruposDeElementos, NombresYElementos) {
    Preparar({{1, 1}, {1, 1}, {0, 0}});
    Elementos(0, 1).Nombre = QStringLiteral("  V-1 ");
    Elementos(0, 2).Nombre = QStringLiteral("v-1");
    Grupos[1].Cantidad[1] = 2;
    Grupos[1].Cantidad[2] = 0;
    struct Caso {
        const char* nombre;
        int16_t propio;
        bool repetido;
    } casos[] = {{"V-1", 0, true}, {"V-1", 1, false}, {" V-1", 2, true}, {"V-1 ", 1, false}, {"v-1", 1, true}};
    for (const Caso& c : casos) {
        EXPECT_EQ(NombreElementoRepetido(QString::fromLatin1(c.nombre), c.propio), c.repetido) << c.nombre;
    }
    // Element 2 is the first whose total is 0; element 3 is also 0 but comes later.
    EXPECT_EQ(PrimerElementoSinCantidad(), QStringLiteral("v-1"));
    // Group names, unlike element names, are matched exactly, spaces included.
    EXPECT_EQ(IndiceGrupo(QStringLiteral("G3")), 3);
    EXPECT_EQ(IndiceGrupo(QStringLiteral("g3")), 0);
    EXPECT_TRUE(NombreGrupoRepetido(QStringLiteral("G2"), 3));
    EXPECT_FALSE(NombreGrupoRepetido(QStringLiteral("G2"), 2));
    NumeroElementos[0] = 0;
    EXPECT_TRUE(PrimerElementoSinCantidad().isEmpty());
}

TEST_F(GruposDeElementos, BorrarYQuitarElementos) {
    Preparar({{2, 3}, {4, 5}, {6, 7}});
    Elementos(0, 2).NumeroLineas = 1;
    Elementos(0, 2).Lineas[1] = QStringLiteral("1 3/8 6");
    // Deleting an element clears its name and line count but keeps the line text. It also zeroes
    // its quantity in every group.
    BorrarElemento(2);
    EXPECT_TRUE(Elementos(0, 2).Nombre.isEmpty());
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 0);
    EXPECT_EQ(Elementos(0, 2).Lineas[1], QStringLiteral("1 3/8 6"));
    EXPECT_EQ(Grupos[2].Cantidad[2], 0);
    EXPECT_EQ(Grupos[3].Cantidad[2], 0);

    PonerElemento(5, 1, QStringLiteral("X"), 1, {QStringLiteral("1 3/8 1")});
    PonerElemento(5, 2, QStringLiteral("Y"), 2, {QStringLiteral("1 3/8 2")});
    PonerElemento(5, 3, QStringLiteral("Z"), 3, {QStringLiteral("1 3/8 3")});
    // Later elements move up one place and the count drops. An index beyond the count, as in the
    // call with 7, changes nothing.
    QuitarElementoDeLista(5, 1);
    EXPECT_EQ(NumeroElementos[5], 2);
    EXPECT_EQ(Elementos(5, 1).Nombre, QStringLiteral("Y"));
    EXPECT_EQ(Elementos(5, 2).Lineas[1], QStringLiteral("1 3/8 3"));
    QuitarElementoDeLista(5, 7);
    EXPECT_EQ(NumeroElementos[5], 2);
}

}  // namespace
