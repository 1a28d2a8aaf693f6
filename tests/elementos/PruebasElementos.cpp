// The element editor's operations on the open schedule: unique names, new, copied, renamed and
// removed elements, lines stored, copied and removed, the limits of 510 elements and 200 lines and
// their messages.
#include <gtest/gtest.h>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "elementos/Elementos.h"

namespace {

// Each test works on the global schedule tables and the CambiosSinGuardar flag, so both are
// emptied before and after every test. Each message a test expects is answered by an answer queued
// with ResponderMensaje, and TextosMostrados lists the texts that were shown.
class OperacionesElementos : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        // The flag starts false so that a test can tell whether the operation under test set it.
        CambiosSinGuardar = false;
    }
    void TearDown() override {
        // Emptying again keeps the elements and lines of one test from reaching the next.
        VaciarCatalogosYCartilla();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }
    // The open schedule holds these elements, without lines.
    static void Cartilla(const QStringList& nombres) {
        // Only slots 1 to n are reset. Slot 0 and the slots above the count keep whatever they
        // held, which some tests use to leave text past the end.
        NumeroElementos[0] = int16_t(nombres.size());
        for (int e = 1; e <= nombres.size(); ++e) {
            // A fresh ElementoCartilla drops the lines and fields an earlier case left in the
            // slot, before the name and quantity 1 are set.
            Elementos(0, e) = ElementoCartilla();
            Elementos(0, e).Nombre = nombres[e - 1];
            Elementos(0, e).Cantidad = 1;
        }
    }
    static QStringList Nombres() {
        QStringList n;
        for (int e = 1; e <= NumeroElementos[0]; ++e) n << Elementos(0, e).Nombre;
        return n;
    }
    // Element e holds lines "1 #3 1", "2 #3 2", ... up to n.
    static void ConLineas(int16_t e, int n) {
        // Lines are indexed from 1. Only slots 1 to n are written, and any text above n stays. For
        // example, n = 3 gives "1 #3 1", "2 #3 2" and "3 #3 3" with NumeroLineas 3.
        ElementoCartilla& el = Elementos(0, e);
        el.NumeroLineas = int16_t(n);
        for (int i = 1; i <= n; ++i)
            el.Lineas[size_t(i)] = QString::number(i) + QStringLiteral(" #3 ") + QString::number(i);
    }
    // Reads only up to NumeroLineas, so text left above the count never shows up in a comparison.
    static QStringList LineasDe(int16_t e) {
        QStringList l;
        for (int i = 1; i <= Elementos(0, e).NumeroLineas; ++i) l << Elementos(0, e).Lineas[size_t(i)];
        return l;
    }
};

TEST_F(OperacionesElementos, PosibleNombreListaBuscaElPrimerNombreLibre) {
    struct Caso {
        QStringList cartilla;
        QString nombre;
        int16_t propio;
        QString esperado;
    };
    // The third field is the element whose own name is left out of the search; 0 leaves none out.
    const Caso casos[] = {
        {{}, QStringLiteral("  Viga 1  "), 0, QStringLiteral("Viga 1")},
        {{QStringLiteral("Nuevo Elemento")}, QStringLiteral("Nuevo Elemento"), 0, QStringLiteral("Nuevo Elemento(1)")},
        {{QStringLiteral("Nuevo Elemento"), QStringLiteral("Nuevo Elemento(1)")},
         QStringLiteral("Nuevo Elemento"),
         0,
         QStringLiteral("Nuevo Elemento(2)")},
        // A name ending in "(n)" counts on from n + 1 with the text before "(" as base.
        {{QStringLiteral("Viga(3)")}, QStringLiteral("Viga(3)"), 0, QStringLiteral("Viga(4)")},
        {{QStringLiteral("Copia de Viga(3)")},
         QStringLiteral("Copia de Viga(3)"),
         0,
         QStringLiteral("Copia de Viga(4)")},
        // No number after "(": counting starts at 1.
        {{QStringLiteral("Viga(a)")}, QStringLiteral("Viga(a)"), 0, QStringLiteral("Viga(1)")},
        // Letter case makes a different name; blanks around do not.
        {{QStringLiteral("VIGA")}, QStringLiteral("viga"), 0, QStringLiteral("viga")},
        {{QStringLiteral(" Viga ")}, QStringLiteral("Viga"), 0, QStringLiteral("Viga(1)")},
        // The element itself does not count.
        {{QStringLiteral("Viga")}, QStringLiteral("Viga"), 1, QStringLiteral("Viga")},
        // Past 10000 the base alone comes back, even though it is in use.
        {{QStringLiteral("Viga(10000)")}, QStringLiteral("Viga(10000)"), 0, QStringLiteral("Viga")},
    };
    for (const Caso& c : casos) {
        // The schedule is rebuilt for each case so that names from an earlier case cannot collide.
        // The streamed name marks which case failed.
        Cartilla(c.cartilla);
        EXPECT_EQ(PosibleNombreLista(c.nombre, c.propio), c.esperado) << c.nombre.toStdString();
    }
}

TEST_F(OperacionesElementos, UnElementoNuevoTieneCantidadUnoSinLineasYNombreLibre) {
    Cartilla({QStringLiteral("Nuevo Elemento")});
    // Slot 2 lies past the count but holds a line. NumeroLineas must still be 0 once the slot is
    // taken.
    Elementos(0, 2).Lineas[1] = QStringLiteral("resto");
    // The returned index is the new element. "Nuevo Elemento" is taken, so the name counts on to
    // "(1)".
    EXPECT_EQ(AdicionarElemento(), 2);
    EXPECT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("Nuevo Elemento(1)"));
    EXPECT_EQ(Elementos(0, 2).Cantidad, 1);
    EXPECT_EQ(Elementos(0, 2).NumeroLineas, 0);
    EXPECT_TRUE(CambiosSinGuardar);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(OperacionesElementos, NoHayElementoQuinientosOnce) {
    Cartilla({});
    // Only the count is raised to the limit. The refusal depends on the count, not on the slots
    // being filled.
    NumeroElementos[0] = MaxElementos;
    dialogos.ResponderMensaje(vbOK);
    // A return of 0 means no element was added. The flag stays false and the queued vbOK answers
    // the limit message.
    EXPECT_EQ(AdicionarElemento(), 0);
    EXPECT_EQ(NumeroElementos[0], MaxElementos);
    EXPECT_FALSE(CambiosSinGuardar);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Se ha sobrepasado el límite de elementos")});
}

TEST_F(OperacionesElementos, CopiarDaNombresDeCopiaYNoCopiaLosGrupos) {
    Cartilla({QStringLiteral("Viga(3)"), QStringLiteral("Columna")});
    ConLineas(1, 3);
    NumeroGrupos = 2;
    // Element 1 holds 5 in group 2. The copy lands in slot 3 and must have 0 there, so group
    // quantities are not copied.
    Grupos[2].Cantidad[1] = 5;
    EXPECT_EQ(CopiarElementos({1}), 1);
    // The second copy finds "Copia de Viga(3)" in use. The "(n)" rule then counts on to "Copia de
    // Viga(4)".
    EXPECT_EQ(CopiarElementos({1}), 1);
    EXPECT_EQ(Nombres(), (QStringList{QStringLiteral("Viga(3)"), QStringLiteral("Columna"),
                                      QStringLiteral("Copia de Viga(3)"), QStringLiteral("Copia de Viga(4)")}));
    EXPECT_EQ(LineasDe(3), LineasDe(1));
    EXPECT_EQ(Grupos[2].Cantidad[3], 0);
    // A deep copy: changing the copy leaves the original.
    Elementos(0, 3).Lineas[1] = QStringLiteral("otra");
    EXPECT_EQ(Elementos(0, 1).Lineas[1], QStringLiteral("1 #3 1"));
    EXPECT_TRUE(CambiosSinGuardar);
}

TEST_F(OperacionesElementos, CopiarDosConQuinientosNueveHaceUnaYAvisa) {
    Cartilla({QStringLiteral("A"), QStringLiteral("B")});
    NumeroElementos[0] = MaxElementos - 1;
    // Slots 3 to 509 get distinct names, because Cartilla only named A and B and these slots may
    // hold old names.
    for (int e = 3; e <= MaxElementos - 1; ++e) Elementos(0, e).Nombre = QStringLiteral("E") + QString::number(e);
    dialogos.ResponderMensaje(vbOK);
    // Although the choice lists 2 first, the new slot 510 holds "Copia de A". The chosen elements
    // are therefore copied in ascending order: A fills the last place, then B does not fit and the
    // limit message is shown, with a return of 1.
    EXPECT_EQ(CopiarElementos({2, 1}), 1);
    EXPECT_EQ(NumeroElementos[0], MaxElementos);
    EXPECT_EQ(Elementos(0, MaxElementos).Nombre, QStringLiteral("Copia de A"));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Se ha sobrepasado el límite de elementos")});
}

TEST_F(OperacionesElementos, EliminarMueveLasCantidadesDeGrupoYBorraLosRegistrosLibres) {
    Cartilla(
        {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"), QStringLiteral("E4"), QStringLiteral("E5")});
    NumeroGrupos = 3;
    for (int e = 1; e <= 5; ++e) {
        Grupos[2].Cantidad[size_t(e)] = int16_t(10 * e);
        Grupos[3].Cantidad[size_t(e)] = int16_t(100 * e);
    }
    // Removing E2 and E4 shifts E3 to slot 2 and E5 to slot 3. Their group quantities move with
    // them: group 2 has 30 at 2 and 50 at 3, and group 3 has 500 at 3.
    EXPECT_EQ(EliminarElementos({4, 2}), 2);
    EXPECT_EQ(Nombres(), (QStringList{QStringLiteral("E1"), QStringLiteral("E3"), QStringLiteral("E5")}));
    EXPECT_EQ(Grupos[2].Cantidad[2], 30);
    EXPECT_EQ(Grupos[2].Cantidad[3], 50);
    EXPECT_EQ(Grupos[3].Cantidad[3], 500);
    // Slots 4 and 5, freed by the shift, must be blank, with quantity 0 and no group quantities.
    for (int e : {4, 5}) {
        EXPECT_TRUE(Elementos(0, e).Nombre.isEmpty());
        EXPECT_EQ(Elementos(0, e).Cantidad, 0);
        EXPECT_EQ(Grupos[2].Cantidad[size_t(e)], 0);
        EXPECT_EQ(Grupos[3].Cantidad[size_t(e)], 0);
    }
    EXPECT_TRUE(CambiosSinGuardar);
}

TEST_F(OperacionesElementos, RenombrarSigueLasReglasDelNombre) {
    struct Caso {
        QString escrito;
        ResultadoNombre resultado;
        QString mostrado;
        QString guardado;
        QString mensaje;
    };
    // The double quote is stored as two single quotes. Blanks typed around a name are kept.
    // "COLUMNA" is accepted because case is compared. A blank entry brings back the old name in
    // the display. " Columna " clashes because blanks are ignored when comparing; the display
    // keeps the typed text while the stored name stays "Viga".
    const Caso casos[] = {
        {QStringLiteral("Viga \"A\""), ResultadoNombre::Aceptado, QStringLiteral("Viga ''A''"),
         QStringLiteral("Viga ''A''"), QString()},
        {QStringLiteral("  Zapata  "), ResultadoNombre::Aceptado, QStringLiteral("  Zapata  "),
         QStringLiteral("  Zapata  "), QString()},
        {QStringLiteral("COLUMNA"), ResultadoNombre::Aceptado, QStringLiteral("COLUMNA"), QStringLiteral("COLUMNA"),
         QString()},
        {QStringLiteral("   "), ResultadoNombre::SinNombre, QStringLiteral("Viga"), QStringLiteral("Viga"),
         QStringLiteral("No hay nombre")},
        {QStringLiteral(" Columna "), ResultadoNombre::Repetido, QStringLiteral(" Columna "), QStringLiteral("Viga"),
         QStringLiteral("El Nombre Ya existe")},
    };
    for (const Caso& c : casos) {
        Cartilla({QStringLiteral("Viga"), QStringLiteral("Columna")});
        dialogos.Limpiar();
        if (!c.mensaje.isEmpty()) dialogos.ResponderMensaje(vbOK);
        // RenombrarElemento writes into this the text the editor should show.
        QString mostrado;
        EXPECT_EQ(RenombrarElemento(1, c.escrito, mostrado), c.resultado) << c.escrito.toStdString();
        EXPECT_EQ(mostrado, c.mostrado);
        EXPECT_EQ(Elementos(0, 1).Nombre, c.guardado);
        EXPECT_EQ(dialogos.TextosMostrados(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
    }
}

TEST_F(OperacionesElementos, AceptarUnaLineaAgregaOReemplaza) {
    Cartilla({QStringLiteral("Viga")});
    ConLineas(1, 2);
    int16_t actual = 0;
    // With false the line is added, and actual moves to the new last line, 3.
    ASSERT_TRUE(AceptarLineaEnElemento(1, false, actual, QStringLiteral("4 E #3 .2x.3")));
    EXPECT_EQ(actual, 3);
    actual = 1;
    // With true, line actual is replaced and actual stays at 1.
    ASSERT_TRUE(AceptarLineaEnElemento(1, true, actual, QStringLiteral("9 #4 6")));
    EXPECT_EQ(actual, 1);
    EXPECT_EQ(LineasDe(1),
              (QStringList{QStringLiteral("9 #4 6"), QStringLiteral("2 #3 2"), QStringLiteral("4 E #3 .2x.3")}));
    EXPECT_TRUE(CambiosSinGuardar);
}

TEST_F(OperacionesElementos, UnaLineaSeGuardaDesdeSuPrimerCaracter) {
    Cartilla({QStringLiteral("Viga")});
    int16_t actual = 0;
    // Leading blanks are dropped. The trailing blanks of the second line are kept, as the expected
    // list shows.
    ASSERT_TRUE(AceptarLineaEnElemento(1, false, actual, QStringLiteral("       12 #3 6 L L")));
    ASSERT_TRUE(AceptarLineaEnElemento(1, false, actual, QStringLiteral(" E #3 .2x.3   ")));
    EXPECT_EQ(LineasDe(1), (QStringList{QStringLiteral("12 #3 6 L L"), QStringLiteral("E #3 .2x.3   ")}));
}

TEST_F(OperacionesElementos, LaLinea200EntraYLa201No) {
    Cartilla({QStringLiteral("Viga")});
    // With 199 lines, one more reaches the limit of 200.
    ConLineas(1, MaxLineas - 1);
    int16_t actual = 0;
    ASSERT_TRUE(AceptarLineaEnElemento(1, false, actual, QStringLiteral("1 #3 3")));
    EXPECT_EQ(actual, MaxLineas);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(AceptarLineaEnElemento(1, false, actual, QStringLiteral("1 #3 4")));
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, MaxLineas);
    EXPECT_EQ(Elementos(0, 1).Lineas[MaxLineas], QStringLiteral("1 #3 3"));
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Se ha sobrepasado el número de lineas de definición por elemento")});
}

TEST_F(OperacionesElementos, SinElementoElegidoNoSeGuardaNingunaLinea) {
    Cartilla({QStringLiteral("Viga")});
    // Element 0 and element 2, which lies past the count of 1, are both refused with
    // MensajeSinElemento.
    for (int16_t elemento : {int16_t(0), int16_t(2)}) {
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        int16_t actual = 0;
        EXPECT_FALSE(AceptarLineaEnElemento(elemento, false, actual, QStringLiteral("4 #3 6")));
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{MensajeSinElemento});
    }
    EXPECT_EQ(Elementos(0, 0).NumeroLineas, 0);
    EXPECT_TRUE(Elementos(0, 0).Lineas[1].isEmpty());
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 0);
    EXPECT_FALSE(CambiosSinGuardar);
}

TEST_F(OperacionesElementos, EditarSinLineaElegidaAgregaLaLinea) {
    // Editing while an element without lines is chosen: the line is kept as a new last line, not
    // put above the count where nothing reads it.
    Cartilla({QStringLiteral("Viga")});
    int16_t actual = 1;
    ASSERT_TRUE(AceptarLineaEnElemento(1, true, actual, QStringLiteral("4 #3 6")));
    EXPECT_EQ(LineasDe(1), QStringList{QStringLiteral("4 #3 6")});
}

TEST_F(OperacionesElementos, CopiarLineasHastaElLimite) {
    struct Caso {
        int lineas;
        std::vector<int16_t> elegidas;
        int copias;
        bool aviso;
    };
    // Each case gives the starting lines, the chosen lines, the copies expected and whether the
    // limit warning appears. With 199 lines one copy fits and a second one warns; with 200 none
    // fit.
    const Caso casos[] = {
        {3, {3, 1}, 2, false},
        {MaxLineas - 1, {1}, 1, false},
        {MaxLineas - 1, {1, 2}, 1, true},
        {MaxLineas, {1}, 0, true},
    };
    for (const Caso& c : casos) {
        Cartilla({QStringLiteral("Viga")});
        ConLineas(1, c.lineas);
        dialogos.Limpiar();
        if (c.aviso) dialogos.ResponderMensaje(vbOK);
        EXPECT_EQ(CopiarLineas(1, c.elegidas), c.copias) << c.lineas;
        // The count grows by the copies made and never passes MaxLineas.
        EXPECT_EQ(Elementos(0, 1).NumeroLineas, std::min(c.lineas + c.copias, MaxLineas));
        EXPECT_EQ(dialogos.TextosMostrados().size(), c.aviso ? 1 : 0);
    }
    Cartilla({QStringLiteral("Viga")});
    ConLineas(1, 3);
    CopiarLineas(1, {3, 1});
    // The copies come after the three originals in ascending order, 1 then 3, whatever order they
    // were chosen in.
    EXPECT_EQ(LineasDe(1).mid(3), (QStringList{QStringLiteral("1 #3 1"), QStringLiteral("3 #3 3")}));
}

TEST_F(OperacionesElementos, EliminarLineasDesdeLaMasAlta) {
    Cartilla({QStringLiteral("Viga")});
    ConLineas(1, 5);
    ElimineLineaDeDEfinicion(1, 3);
    EXPECT_EQ(LineasDe(1), (QStringList{QStringLiteral("1 #3 1"), QStringLiteral("2 #3 2"), QStringLiteral("4 #3 4"),
                                        QStringLiteral("5 #3 5")}));
    // The remaining lines are 1, 2, 4, 5. Removing index 4 ("5 #3 5") before index 1 leaves "2"
    // and "4". Removing 1 first would shift the fifth line to index 3, and index 4 would then be
    // past the end.
    EXPECT_EQ(EliminarLineas(1, {1, 4}), 2);
    EXPECT_EQ(LineasDe(1), (QStringList{QStringLiteral("2 #3 2"), QStringLiteral("4 #3 4")}));
    // An empty choice removes nothing, returns 0 and leaves the count at 2.
    EXPECT_EQ(EliminarLineas(1, {}), 0);
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 2);
}

}  // namespace
