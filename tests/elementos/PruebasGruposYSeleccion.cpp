// The group table as the groups window and the element selection change it: groups created,
// copied, deleted and renamed, quantities typed, the check of repeated names on leaving, the limit
// of 30 user groups (slot 31 is the print group) and of 32767 per quantity and total, and the print
// group built from the chosen groups with the element quantities that follow it.
#include <gtest/gtest.h>

#include <vector>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "elementos/GruposElementos.h"
#include "elementos/SeleccionElementos.h"
#include "entorno/Compartido.h"

namespace {

const QString Excede1 =
    QStringLiteral("La suma de las cantidades del elemento E1 pasa de 32767 y no se puede guardar en los grupos");

class GruposYSeleccion : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        CambiosSinGuardar = false;
        ErrorCompartido = false;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        CambiosSinGuardar = false;
        ErrorCompartido = false;
        PruebaKestra::TearDown();
    }
    // Elements E1..En; group 1 "Total" and the user groups with their quantities per element. The
    // total is written by hand, as the rules give it, not summed by the code under test.
    static void Tabla(int elementos, const std::vector<std::pair<QString, std::vector<int>>>& usuarios) {
        NumeroElementos[0] = int16_t(elementos);
        for (int e = 1; e <= elementos; ++e) {
            Elementos(0, e) = ElementoCartilla();
            Elementos(0, e).Nombre = QStringLiteral("E") + QString::number(e);
        }
        for (auto& g : Grupos) g = GrupoCartilla();
        NumeroGrupos = int16_t(1 + usuarios.size());
        Grupos[1].Nombre = QStringLiteral("Total");
        Grupos[1].Seleccionado = -1;
        for (size_t u = 0; u < usuarios.size(); ++u) {
            GrupoCartilla& g = Grupos[u + 2];
            g.Nombre = usuarios[u].first;
            for (int e = 1; e <= elementos; ++e) {
                g.Cantidad[size_t(e)] = int16_t(usuarios[u].second[size_t(e - 1)]);
                Grupos[1].Cantidad[size_t(e)] =
                    int16_t(Grupos[1].Cantidad[size_t(e)] + usuarios[u].second[size_t(e - 1)]);
            }
        }
    }
    static std::vector<int> Columna(int g) {
        std::vector<int> c;
        for (int e = 1; e <= NumeroElementos[0]; ++e) c.push_back(Grupos[size_t(g)].Cantidad[size_t(e)]);
        return c;
    }
    static std::vector<int> CantidadesElementos() {
        std::vector<int> c;
        for (int e = 1; e <= NumeroElementos[0]; ++e) c.push_back(Elementos(0, e).Cantidad);
        return c;
    }
    // Fills the unused slots, the print group among them, with a mark that must survive.
    static void MarcarLibres() {
        for (int g = NumeroGrupos + 1; g <= MaxGrupos; ++g) {
            Grupos[size_t(g)].Nombre = QStringLiteral("libre");
            Grupos[size_t(g)].Cantidad[1] = 77;
        }
    }
};

// ---- Groups window.

TEST_F(GruposYSeleccion, CrearPreguntaSoloConUnGrupoDeUsuarioYTomaLaCantidadPorOmision) {
    struct Caso {
        int usuarios;         // user groups before the create
        bool pregunta;        // the "several groups" question is asked
        const char* entrada;  // the default quantity typed
        int cantidad;         // what each element gets
        bool muyGrande;
    };
    const Caso casos[] = {
        {0, false, "10000", 10000, false}, {1, true, "10001", 0, true}, {2, false, "-7.9", 8, false},
        {3, false, "abc", 0, false},       {1, true, "3", 3, false},
    };
    for (const Caso& c : casos) {
        std::vector<std::pair<QString, std::vector<int>>> usuarios;
        for (int u = 0; u < c.usuarios; ++u) usuarios.push_back({QStringLiteral("G") + QString::number(u + 2), {1, 2}});
        Tabla(2, usuarios);
        dialogos.Limpiar();
        if (c.pregunta) dialogos.ResponderMensaje(vbYes);
        dialogos.ResponderEntrada(QString::fromUtf8(c.entrada));
        if (c.muyGrande) dialogos.ResponderMensaje(vbOK);
        const int16_t n = CrearGrupo();
        const int slot = c.usuarios + 2;
        ASSERT_EQ(n, slot) << c.entrada;
        EXPECT_EQ(NumeroGrupos, slot);
        QStringList esperados;
        if (c.pregunta)
            esperados << QStringLiteral(
                "Crear varios grupos puede producir confusiones al figurador, desea continuar?");
        esperados << QStringLiteral("Cantidad de elementos por omision");
        if (c.muyGrande) esperados << QStringLiteral("Muy grande el número de elemento");
        EXPECT_EQ(dialogos.TextosMostrados(), esperados) << c.entrada;
        EXPECT_EQ(dialogos.Mostrados().at(c.pregunta ? 1 : 0).titulo, QStringLiteral("Pravex"));
        EXPECT_EQ(Grupos[size_t(slot)].Nombre, QStringLiteral("Nuevo ") + QString::number(slot));
        EXPECT_EQ(Columna(slot), (std::vector<int>{c.cantidad, c.cantidad})) << c.entrada;
        // The total follows: every user group has 1 and 2.
        EXPECT_EQ(Columna(1), (std::vector<int>{c.usuarios + c.cantidad, 2 * c.usuarios + c.cantidad})) << c.entrada;
    }
}

TEST_F(GruposYSeleccion, CrearRespondidoNoNoCambiaNada) {
    Tabla(2, {{QStringLiteral("A"), {1, 2}}});
    dialogos.ResponderMensaje(vbNo);
    EXPECT_EQ(CrearGrupo(), 0);
    EXPECT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
    EXPECT_EQ(dialogos.Mostrados().at(0).botones, vbYesNo + vbDefaultButton2);
}

TEST_F(GruposYSeleccion, ConTreintaGruposCrearYCopiarSeNieganSinTocarElGrupoDeImpresion) {
    const QString lleno =
        QStringLiteral("No se pueden crear más grupos: el último lugar está reservado para el grupo de impresión");
    std::vector<std::pair<QString, std::vector<int>>> usuarios;
    for (int g = 2; g <= 29; ++g) usuarios.push_back({QStringLiteral("G") + QString::number(g), {1}});
    Tabla(1, usuarios);
    MarcarLibres();
    // 29 groups: the 30th still fits, in slot 30.
    dialogos.ResponderEntrada(QStringLiteral("1"));
    EXPECT_EQ(CrearGrupo(), 30);
    EXPECT_EQ(Grupos[1].Cantidad[1], 29);
    // 30 groups: both refused, nothing asked beyond the message, slot 31 as it was.
    for (int intento = 0; intento < 2; ++intento) {
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_EQ(intento == 0 ? CrearGrupo() : CopiarGrupo(2), 0);
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{lleno});
        EXPECT_EQ(NumeroGrupos, 30);
        EXPECT_EQ(Grupos[GrupoImpresion].Nombre, QStringLiteral("libre"));
        EXPECT_EQ(Grupos[GrupoImpresion].Cantidad[1], 77);
        EXPECT_EQ(Grupos[1].Cantidad[1], 29);
    }
}

TEST_F(GruposYSeleccion, UnTotalQuePasaDe32767NiseCreaNiSeCopia) {
    Tabla(2, {{QStringLiteral("A"), {30000, 1}}, {QStringLiteral("B"), {0, 1}}});
    MarcarLibres();
    // A new group of 5000 would make 35000 for E1.
    dialogos.ResponderEntrada(QStringLiteral("5000"));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(CrearGrupo(), 0);
    EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{QStringLiteral("Cantidad de elementos por omision"), Excede1}));
    EXPECT_EQ(NumeroGrupos, 3);
    EXPECT_EQ(Columna(1), (std::vector<int>{30000, 2}));
    // The slot is left empty, not with the refused group.
    EXPECT_TRUE(Grupos[4].Nombre.isEmpty());
    EXPECT_EQ(Grupos[4].Cantidad[1], 0);
    // A copy of A would make 60000.
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(CopiarGrupo(2), 0);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{Excede1});
    EXPECT_EQ(NumeroGrupos, 3);
    EXPECT_EQ(Columna(1), (std::vector<int>{30000, 2}));
    // 2767 more is exactly 32767: accepted.
    dialogos.Limpiar();
    dialogos.ResponderEntrada(QStringLiteral("2767"));
    EXPECT_EQ(CrearGrupo(), 4);
    EXPECT_EQ(Columna(1), (std::vector<int>{32767, 2769}));
}

TEST_F(GruposYSeleccion, CopiarLlevaNombreCantidadesYMarcaYSumaElTotal) {
    Tabla(2, {{QStringLiteral("PISO 1"), {2, 1}}, {QStringLiteral("PISO 2"), {2, 3}}});
    Grupos[2].Seleccionado = -1;
    // The element-name column is no group: nothing happens, nothing is asked.
    EXPECT_EQ(CopiarGrupo(0), 0);
    EXPECT_EQ(NumeroGrupos, 3);
    EXPECT_EQ(CopiarGrupo(2), 4);
    EXPECT_EQ(Grupos[4].Nombre, QStringLiteral("Copia de PISO 1"));
    EXPECT_EQ(Columna(4), (std::vector<int>{2, 1}));
    EXPECT_NE(Grupos[4].Seleccionado, 0);
    EXPECT_EQ(Columna(1), (std::vector<int>{6, 5}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(GruposYSeleccion, EliminarPreguntaSoloPorGruposDeUsuario) {
    Tabla(2, {{QStringLiteral("A"), {2, 1}}, {QStringLiteral("B"), {2, 3}}, {QStringLiteral("C"), {5, 5}}});
    MarcarLibres();
    // The name column and the total: nothing asked, nothing removed.
    EXPECT_FALSE(EliminarGrupoPreguntando(0));
    EXPECT_FALSE(EliminarGrupoPreguntando(1));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(EliminarGrupoPreguntando(3));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Está seguro de eliminar el grupo B")});
    EXPECT_EQ(dialogos.Mostrados().at(0).botones, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(NumeroGrupos, 4);
    dialogos.ResponderMensaje(vbYes);
    EXPECT_TRUE(EliminarGrupoPreguntando(3));
    EXPECT_EQ(NumeroGrupos, 3);
    EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("C"));
    EXPECT_EQ(Columna(3), (std::vector<int>{5, 5}));
    EXPECT_EQ(Columna(1), (std::vector<int>{7, 6}));
    EXPECT_TRUE(Grupos[4].Nombre.isEmpty());
}

TEST_F(GruposYSeleccion, CantidadesEscritasEnLaGrilla) {
    struct Caso {
        int grupo;
        const char* texto;
        bool aceptada;
        int guardada;  // in the group after the edit
        int total;     // of E1 after the edit
    };
    // A has 30000 for E1, B 0; the total is 30000.
    const Caso casos[] = {
        {3, "5", true, 5, 30005},
        {3, "-7.9", true, 7, 30007},
        {3, "abc", true, 0, 30000},
        {3, "2767", true, 2767, 32767},
        {3, "2768", false, 0, 30000},
        {2, "40000", false, 30000, 30000},
        {2, "1e30", false, 30000, 30000},
        {2, "32767", true, 32767, 32767},
        // Typed into the total, the quantity gives way to the sum of the groups.
        {1, "5", true, 30000, 30000},
        {1, "99999", false, 30000, 30000},
    };
    for (const Caso& c : casos) {
        Tabla(2, {{QStringLiteral("A"), {30000, 4}}, {QStringLiteral("B"), {0, 8}}});
        dialogos.Limpiar();
        if (!c.aceptada) dialogos.ResponderMensaje(vbOK);
        EXPECT_EQ(CambiarCantidadGrupo(int16_t(c.grupo), 1, QString::fromUtf8(c.texto)), c.aceptada) << c.texto;
        EXPECT_EQ(dialogos.TextosMostrados(), c.aceptada ? QStringList{} : QStringList{Excede1}) << c.texto;
        EXPECT_EQ(Grupos[size_t(c.grupo)].Cantidad[1], c.guardada) << c.texto;
        EXPECT_EQ(Grupos[1].Cantidad[1], c.total) << c.texto;
        // Only the edited element's total is summed again.
        EXPECT_EQ(Grupos[1].Cantidad[2], 12) << c.texto;
    }
}

TEST_F(GruposYSeleccion, UnNombreRepetidoSeGuardaPeroNoDejaSalir) {
    Tabla(1, {{QStringLiteral("PISO 1"), {1}}, {QStringLiteral("PISO 2"), {1}}});
    // Letter case counts: no warning.
    CambiarNombreGrupo(3, QStringLiteral("piso 1"));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    dialogos.ResponderMensaje(vbOK);
    CambiarNombreGrupo(3, QStringLiteral("PISO 1"));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("El grupo Ya existe")});
    EXPECT_EQ(Grupos[3].Nombre, QStringLiteral("PISO 1"));
    // Leaving names the first of the two and stays; nothing marked as changed.
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(SalirDeGrupos());
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("El grupo PISO 1 Está repetido")});
    EXPECT_FALSE(CambiosSinGuardar);
    // Corrected, leaving always counts as a change.
    CambiarNombreGrupo(3, QStringLiteral("PISO 3"));
    EXPECT_TRUE(SalirDeGrupos());
    EXPECT_TRUE(CambiosSinGuardar);
}

// ---- Element selection and print group.

TEST_F(GruposYSeleccion, ElGrupoDeImpresionEsLaSumaDeLosGruposElegidos) {
    struct Caso {
        const char* nombre;
        std::vector<bool> items;      // the group list's selection: Total, A, B
        std::vector<bool> banderas;   // Seleccionado of Total, A, B afterwards
        std::vector<int> cantidades;  // print group = element quantities
        QStringList lista;
    };
    // E2 is in no group; E4 has 0 in A; E5 has a negative quantity in B.
    const Caso casos[] = {
        {"total", {true, false, false}, {true, false, false}, {3, 0, 5, 3, 0}, {"{0003}E1", "{0005}E3", "{0003}E4"}},
        {"A y B", {false, true, true}, {false, true, true}, {3, 0, 5, 3, 0}, {"{0003}E1", "{0005}E3", "{0003}E4"}},
        {"solo B", {false, false, true}, {false, false, true}, {1, 0, 0, 3, -2}, {"{0001}E1", "{0003}E4"}},
        {"total con A",
         {true, true, false},
         {true, false, false},
         {3, 0, 5, 3, 0},
         {"{0003}E1", "{0005}E3", "{0003}E4"}},
        {"ninguno", {false, false, false}, {false, false, false}, {0, 0, 0, 0, 0}, {}},
        {"lista corta", {false, true}, {false, true, false}, {2, 0, 5, 0, 2}, {"{0002}E1", "{0005}E3", "{0002}E5"}},
    };
    for (const Caso& c : casos) {
        Tabla(5, {{QStringLiteral("A"), {2, 0, 5, 0, 2}}, {QStringLiteral("B"), {1, 0, 0, 3, -2}}});
        for (int e = 1; e <= 5; ++e) Elementos(0, e).Cantidad = 9;
        MarcarLibres();
        SeleccioneElementosPorGrupos(QList<bool>(c.items.begin(), c.items.end()));
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(Grupos[size_t(g)].Seleccionado != 0, c.banderas[size_t(g - 1)]) << c.nombre << g;
        QStringList lista;
        ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(lista)) << c.nombre;
        std::vector<int> impresion;
        for (int e = 1; e <= 5; ++e) impresion.push_back(Grupos[GrupoImpresion].Cantidad[size_t(e)]);
        EXPECT_EQ(impresion, c.cantidades) << c.nombre;
        // Elements follow the print group, 0 where it is not above 0.
        std::vector<int> esperadas;
        for (int q : c.cantidades) esperadas.push_back(q > 0 ? q : 0);
        EXPECT_EQ(CantidadesElementos(), esperadas) << c.nombre;
        EXPECT_EQ(lista, c.lista) << c.nombre;
        EXPECT_TRUE(Grupos[GrupoImpresion].Nombre.isEmpty()) << c.nombre;
        EXPECT_EQ(Grupos[GrupoImpresion].Seleccionado, 0) << c.nombre;
        // The same choice again gives the same print group: it is cleared before it is summed.
        QStringList otra;
        ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(otra));
        EXPECT_EQ(otra, c.lista) << c.nombre;
        EXPECT_EQ(Grupos[GrupoImpresion].Cantidad[1], c.cantidades[0]) << c.nombre;
    }
}

TEST_F(GruposYSeleccion, ElementosDeLaListaConCuatroCifrasOMas) {
    struct Caso {
        int cantidad;
        const char* item;
    };
    for (const Caso& c : {Caso{7, "{0007}VIGA 3"}, Caso{12, "{0012}VIGA 3"}, Caso{12345, "{12345}VIGA 3"}})
        EXPECT_EQ(ItemElementoElegido(c.cantidad, QStringLiteral("VIGA 3")), QString::fromUtf8(c.item));
    Tabla(1, {{QStringLiteral("A"), {12345}}});
    QStringList lista;
    ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(lista));
    EXPECT_EQ(lista, QStringList{QStringLiteral("{12345}E1")});
}

TEST_F(GruposYSeleccion, UnaSumaElegidaQuePasaDe32767SeNiegaSinCantidades) {
    // As a file may keep it: the total chosen together with A.
    Tabla(2, {{QStringLiteral("A"), {20000, 1}}, {QStringLiteral("B"), {10000, 1}}});
    Grupos[2].Seleccionado = -1;
    for (int e = 1; e <= 2; ++e) Elementos(0, e).Cantidad = 9;
    dialogos.ResponderMensaje(vbOK);
    QStringList lista{QStringLiteral("antes")};
    EXPECT_FALSE(LlenarElementosYHacerGrupoImpresion(lista));
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{Excede1});
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(CantidadesElementos(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Grupos[GrupoImpresion].Cantidad[1], 0);
    // The list's choice (the total excludes A) then gives the total alone.
    ErrorCompartido = false;
    SeleccioneElementosPorGrupos({true, true, false});
    ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(lista));
    EXPECT_EQ(CantidadesElementos(), (std::vector<int>{30000, 2}));
    EXPECT_FALSE(ErrorCompartido);
}

TEST_F(GruposYSeleccion, ElBloqueoDeLaOrdenDiariaNoCambiaLaSeleccion) {
    Tabla(2, {{QStringLiteral("A"), {2, 0}}, {QStringLiteral("B"), {1, 4}}});
    SeleccioneElementosPorGrupos({false, false, true});
    QStringList lista;
    ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(lista));
    const auto grupos = Grupos;
    const auto cantidades = CantidadesElementos();
    BloquearOrdenDiaria();
    for (int g = 1; g <= MaxGrupos; ++g) {
        EXPECT_EQ(Grupos[size_t(g)].Seleccionado, grupos[size_t(g)].Seleccionado) << g;
        EXPECT_EQ(Grupos[size_t(g)].Cantidad, grupos[size_t(g)].Cantidad) << g;
    }
    EXPECT_EQ(CantidadesElementos(), cantidades);
    EXPECT_EQ(cantidades, (std::vector<int>{1, 4}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(GruposYSeleccion, SinGruposNadaQuedaElegido) {
    Tabla(2, {});
    NumeroGrupos = 0;
    for (int e = 1; e <= 2; ++e) Elementos(0, e).Cantidad = 9;
    EXPECT_TRUE(GruposParaElegir().isEmpty());
    SeleccioneElementosPorGrupos({});
    QStringList lista;
    ASSERT_TRUE(LlenarElementosYHacerGrupoImpresion(lista));
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(CantidadesElementos(), (std::vector<int>{0, 0}));
}

TEST_F(GruposYSeleccion, LaListaDeGruposMuestraNombresYMarcas) {
    Tabla(1, {{QStringLiteral("A"), {1}}, {QStringLiteral("B"), {1}}});
    Grupos[1].Seleccionado = 0;
    Grupos[3].Seleccionado = -1;
    const QList<GrupoElegible> g = GruposParaElegir();
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].Nombre, QStringLiteral("Total"));
    EXPECT_FALSE(g[0].Elegido);
    EXPECT_EQ(g[1].Nombre, QStringLiteral("A"));
    EXPECT_FALSE(g[1].Elegido);
    EXPECT_TRUE(g[2].Elegido);
}

}  // namespace
