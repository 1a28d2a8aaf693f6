// The edition's shared catalogues: reading into the base tables, the bar library, the snapshots and
// the merge of a schedule's meshes into the working table.
#include <QFile>

#include "archivos/CatalogosEdicion.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/SistemaUnidades.h"
#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/Mallas.h"
#include "comun/EntornoDirectorio.h"
#include "comun/LecturaCortada.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Terminar.h"

namespace {
class PruebasCatalogosEdicion : public PruebaDirectorio {
protected:
    void SetUp() override {
        PruebaDirectorio::SetUp();
        DirectorioAccesible();
        PesoEnLibras = false;
        LongitudEnPies = false;
        NumeroElementos[0] = 0;
    }
    void TearDown() override {
        PesoEnLibras = false;
        LongitudEnPies = false;
        PruebaDirectorio::TearDown();
    }
    QString Barras2() { return programa + QStringLiteral("/torv.BRR2"); }
    QString Mallas2() { return programa + QStringLiteral("/torv.MLL2"); }

    // A working mesh type with one geometry and the given names.
    static TipoMalla Malla(float d, float s, const QStringList& nombres) {
        TipoMalla m;
        VaciarRegistroMalla(m);
        m.DiametroLongitudinal = m.DiametroTransversal = d;
        m.SeparacionLongitudinal = m.SeparacionTransversal = s;
        m.AnchoEstandar = 2.35f;
        m.LongitudEstandar = 6.0f;
        for (int k = 0; k < nombres.size(); ++k) m.Nomenclatura[size_t(k + 1)] = nombres[k];
        return m;
    }
};
}  // namespace

TEST_F(PruebasCatalogosEdicion, BarCatalogueIntoTheBaseTable) {
    LeerBaseDeDatosBarras(0);
    EXPECT_EQ(NumeroBarrasBase, 11);
    EXPECT_EQ(TituloBarras1, QStringLiteral("BARRAS DE REFUERZO TORVALLE"));
    EXPECT_EQ(BarrasBase[3].Nomenclatura[1], QStringLiteral("3/8"));
    EXPECT_NE(RevisarGanchosMinimos, 0);
    EXPECT_FALSE(PesoEnLibras);
}

TEST_F(PruebasCatalogosEdicion, TitleWithoutUnitsKeepsTheUnits) {
    QStringList lineas = Lineas(Barras2());
    lineas[0] = QStringLiteral("  SOLO TITULO  ");
    Escribir(Barras2(), lineas);
    LongitudEnPies = true;
    LeerBaseDeDatosBarras(0);
    EXPECT_EQ(TituloBarras1, QStringLiteral("  SOLO TITULO  "));
    EXPECT_TRUE(LongitudEnPies);
    EXPECT_EQ(NumeroBarrasBase, 11);
}

TEST_F(PruebasCatalogosEdicion, AtMostSeventyBarTypes) {
    QStringList lineas = Lineas(Barras2());
    const QString tipo = lineas[2];
    while (lineas.size() < 2 + 80) lineas << tipo;
    Escribir(Barras2(), lineas);
    LeerBaseDeDatosBarras(0);
    EXPECT_EQ(NumeroBarrasBase, MaxBarras);
}

TEST_F(PruebasCatalogosEdicion, MissingBarCatalogueEndsTheProgram) {
    QFile::remove(Barras2());
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_THROW(LeerBaseDeDatosBarras(0), ProgramaTerminado);
    EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{QStringLiteral("Falta el archivo  ") + programa + QStringLiteral("/torv.BRR2"),
                                                       QStringLiteral("El programa debe cerrarse")}));
}

TEST_F(PruebasCatalogosEdicion, MeshCatalogueAndItsSheetSizes) {
    struct Caso {
        QString cierre;
        float esperados[4];
    };
    const Caso casos[] = {
        {QStringLiteral("Dimensiones_Mallas 2.35  6  2.8  7 "), {2.35f, 6.0f, 2.8f, 7.0f}},
        {QStringLiteral("Dimensiones_Mallas 2.4  5  0  0 "), {2.4f, 5.0f, 2.4f, 5.0f}},
    };
    const QStringList originales = Lineas(Mallas2());
    for (const Caso& caso : casos) {
        QStringList lineas = originales;
        lineas.last() = caso.cierre;
        Escribir(Mallas2(), lineas);
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        EXPECT_TRUE(leido);
        EXPECT_EQ(NumeroMallasBase, 9);
        EXPECT_EQ(MallasBase[1].Nomenclatura[1], QStringLiteral("M-084"));
        EXPECT_FLOAT_EQ(AnchoEstandarMallas, caso.esperados[0]);
        EXPECT_FLOAT_EQ(LongitudEstandarMallas, caso.esperados[1]);
        EXPECT_FLOAT_EQ(AnchoMaximoMallas, caso.esperados[2]);
        EXPECT_FLOAT_EQ(LongitudMaximaMallas, caso.esperados[3]);
    }
}

TEST_F(PruebasCatalogosEdicion, MissingMeshCatalogueLeavesTheTables) {
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    ASSERT_TRUE(leido);
    QFile::remove(Mallas2());
    dialogos.ResponderMensaje(vbOK);
    LeerBaseDeDatosMallas(leido);
    EXPECT_FALSE(leido);
    EXPECT_EQ(NumeroMallasBase, 9);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Debe configurar el kestra")});
}

TEST_F(PruebasCatalogosEdicion, BarLibraryWrittenAndReadBack) {
    LeerBaseDeDatosBarras(0);
    RestaurarTablasOriginales();
    Barras[2].L = 0.33f;
    ArchivoLibreriaBarras = CarpetaTemporal() + QStringLiteral("/mia.brr");
    ASSERT_TRUE(GuardarLibreriaBarras());
    const QStringList lineas = Lineas(ArchivoLibreriaBarras);
    ASSERT_EQ(lineas.size(), 2 + 11);
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("BARRAS DE REFUERZO TORVALLE    \\|/  ")));
    const TipoBarra escrita = Barras[2];
    NumeroBarras = 0;
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    EXPECT_EQ(NumeroBarras, 11);
    EXPECT_EQ(Barras[2].Nomenclatura[1], escrita.Nomenclatura[1]);
    EXPECT_FLOAT_EQ(Barras[2].L, 0.33f);
}

// A library line with too few fields is read as a type with no name; saving the library must not
// write it back as a line that ends the library, nor a type named "LIBRE": every named type after
// them is read back.
TEST_F(PruebasCatalogosEdicion, BarLibraryWithAShortLineKeepsEveryTypeAfterASave) {
    ArchivoLibreriaBarras = CarpetaTemporal() + QStringLiteral("/ultimo.brr");
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("libreria_barras_linea_corta.brr")), ArchivoLibreriaBarras));
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    ASSERT_EQ(NumeroBarras, 7);
    EXPECT_TRUE(Barras[4].Nomenclatura[1].isEmpty());
    Barras[6].Nomenclatura[1] = QStringLiteral("libre");
    ASSERT_TRUE(GuardarLibreriaBarras());
    NumeroBarras = 0;
    ASSERT_TRUE(LeerLibreriaBarras(-1));
    QStringList nombres;
    for (int i = 1; i <= NumeroBarras; ++i) nombres << Barras[size_t(i)].Nomenclatura[1];
    EXPECT_EQ(nombres, (QStringList{"#3", "#4", "#5", "#7", "#10"}));
    EXPECT_FLOAT_EQ(Barras[5].W[0], 6.404f);
}

TEST_F(PruebasCatalogosEdicion, SnapshotRestoredUnchanged) {
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
    const TablaBarras barras = Barras;
    const int16_t nb = NumeroBarras;
    GuardarCopiaDeTablas();
    RestaurarCopiaDeTablas();
    EXPECT_EQ(NumeroBarras, nb);
    EXPECT_EQ(NumeroMallas, 9);
    for (int i = 1; i <= nb; ++i) EXPECT_EQ(Barras[size_t(i)].Nomenclatura[1], barras[size_t(i)].Nomenclatura[1]);
    // After a change the snapshot brings the tables back.
    GuardarCopiaDeTablas();
    NumeroBarras = 2;
    Barras[1].Diametro = 99;
    RestaurarCopiaDeTablas();
    EXPECT_EQ(NumeroBarras, nb);
    EXPECT_EQ(Barras[1].Diametro, barras[1].Diametro);
}

TEST_F(PruebasCatalogosEdicion, RestartKeepsTheUserHookLengths) {
    LeerBaseDeDatosBarras(0);
    RestaurarTablasOriginales();
    const float original = Barras[4].L;
    Barras[4].L = 0.5f;         // found by name
    Barras[5].Nomenclatura.fill(QString());
    Barras[5].Nomenclatura[1] = QStringLiteral("OTRA");
    Barras[5].U = 0.44f;        // found by diameter (Fy 420)
    ReiniciarTablasDesdeBasesDeDatos();
    EXPECT_FLOAT_EQ(Barras[4].L, 0.5f);
    EXPECT_FLOAT_EQ(Barras[5].U, 0.44f);
    EXPECT_EQ(Barras[5].Nomenclatura[1], QStringLiteral("5/8"));
    EXPECT_NE(original, 0.5f);
    // The base table holds the file again.
    EXPECT_FLOAT_EQ(BarrasBase[4].L, original);
}

TEST_F(PruebasCatalogosEdicion, ScheduleMeshesMergedIntoTheWorkingTable) {
    for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
    Mallas[1] = Malla(5, 0.15f, {QStringLiteral("M-131")});
    Mallas[2] = Malla(6, 0.15f, {QStringLiteral("M-188"), QStringLiteral("Q6")});
    NumeroMallas = 2;
    MallasCartilla[1] = Malla(5, 0.15f, {QStringLiteral("R5"), QStringLiteral("M-131"), QStringLiteral("R5B")});  // new names
    MallasCartilla[2] = Malla(5, 0.15f, {QStringLiteral("X1"), QStringLiteral("Q6"), QStringLiteral("X2")});     // Q6 clashes
    MallasCartilla[3] = Malla(7, 0.15f, {QStringLiteral("M-257")});                                           // new geometry
    MallasCartilla[4] = Malla(8, 0.15f, {QStringLiteral("M-188")});                                           // name taken
    NumeroMallasCartilla = 4;
    bool cambio = false;
    int16_t cantidad = 0;
    QStringList nombres;
    AgregarMallaABaseDeDatos(cambio, cantidad, nombres);
    EXPECT_TRUE(cambio);
    EXPECT_EQ(cantidad, 1);
    EXPECT_EQ(nombres, QStringList{QStringLiteral("Q6")});
    const QStringList esperados = {QStringLiteral("M-131"), QStringLiteral("R5"), QStringLiteral("R5B"), QStringLiteral("X1")};
    for (int k = 0; k < esperados.size(); ++k) EXPECT_EQ(Mallas[1].Nomenclatura[size_t(k + 1)], esperados[k]);
    EXPECT_TRUE(Mallas[1].Nomenclatura[5].isEmpty());
    EXPECT_EQ(NumeroMallas, 3);
    EXPECT_EQ(Mallas[3].Nomenclatura[1], QStringLiteral("M-257"));
}

TEST_F(PruebasCatalogosEdicion, MeshWithoutAFreeNameSlotIsReported) {
    for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
    QStringList llenos;
    for (int k = 1; k <= MaxNombresMalla; ++k) llenos << QStringLiteral("N%1").arg(k);
    Mallas[1] = Malla(5, 0.15f, llenos);
    NumeroMallas = 1;
    MallasCartilla[1] = Malla(5, 0.15f, {QStringLiteral("R5")});
    NumeroMallasCartilla = 1;
    dialogos.ResponderMensaje(vbOK);
    bool cambio = true;
    int16_t cantidad = 0;
    QStringList nombres;
    AgregarMallaABaseDeDatos(cambio, cantidad, nombres);
    EXPECT_FALSE(cambio);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("La malla R5  Ya existe en la base de datos primaria y no puede ser agregada, debe "
                                         "cambiar la nomenclatura por N1 en los elementos que la contengan")});
}

TEST_F(PruebasCatalogosEdicion, TablesBroughtToTheWeightUnit) {
    LeerBaseDeDatosBarras(0);
    RestaurarTablasOriginales();
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    const float barra = Barras[4].W[1];
    const float malla = MallasBase[1].PesoPorMetroCuadrado;
    // With elements both tables are converted once, however often it is called.
    NumeroElementos[0] = 1;
    PesoEnLibras = true;
    ActualizarSistemaDeUnidades();
    ActualizarSistemaDeUnidades();
    EXPECT_NEAR(Barras[4].W[1], barra / 0.453592f, 0.01f);
    EXPECT_NEAR(MallasBase[1].PesoPorMetroCuadrado, malla / 0.453592f, 0.01f);
    // Without elements the bar tables are only marked as being in the unit.
    NumeroElementos[0] = 0;
    PesoEnLibras = false;
    ActualizarSistemaDeUnidades();
    EXPECT_NEAR(Barras[4].W[1], barra / 0.453592f, 0.01f);
    EXPECT_NEAR(MallasBase[1].PesoPorMetroCuadrado, malla, 0.01f);
}

// The mesh catalogue could not be read as the session started, and a schedule whose own type M-139 has
// the geometry of the catalogue's M-131 was opened on the table without it; then the folder is back.
// The catalogue read again leaves the working table that the same steps leave with it read all along:
// the schedule's types merged where the edition merges them, the names its lines looked up made main
// names in Pellux, the catalogue's alone after Torvalle's open puts them back, and a table taken whole
// from the schedule's file as it is.
TEST_F(PruebasCatalogosEdicion, ElCatalogoLeidoDeNuevoDejaLaTablaDeLosMismosPasosSinFalla) {
    struct Caso {
        const char* edicion;
        std::function<void(Edicion&)> poner;
        bool restaura;         // the open puts the catalogue's types back (Torvalle)
        bool entera;           // the schedule's types are taken whole from its file
        QStringList nombres;   // the names of the type of M-131's geometry at the end
        bool despues = false;  // the catalogue read at start, and its read failing only after the steps
    };
    const Caso casos[] = {
        {"Pellux", [](Edicion& e) { e.Pellux = true; }, false, false, {"M-139", "M-131"}},
        {"Vimbre", [](Edicion& e) { e.Vimbre = true; }, false, false, {"M-131", "M-139"}},
        {"Torvalle", [](Edicion& e) { e.Torvalle = true; }, true, false, {"M-131"}},
        {"Pellux con la tabla de la cartilla", [](Edicion& e) { e.Pellux = true; }, false, true, {"M-139"}},
        {"Pellux con el catálogo leído al empezar",
         [](Edicion& e) { e.Pellux = true; },
         false,
         false,
         {"M-139", "M-131"},
         true},
    };
    const QStringList catalogo = Lineas(Mallas2());
    ASSERT_FALSE(catalogo.isEmpty());
    // The types of the working table, one text each: names and geometry.
    const auto tabla = [] {
        QStringList t;
        for (int i = 1; i <= NumeroMallas; ++i) {
            const TipoMalla& m = Mallas[size_t(i)];
            QStringList nombres;
            for (int k = 1; k <= MaxNombresMalla; ++k)
                if (!m.Nomenclatura[size_t(k)].isEmpty()) nombres << m.Nomenclatura[size_t(k)];
            t << nombres.join(u',') +
                     QStringLiteral(" %1/%2").arg(m.DiametroLongitudinal).arg(m.SeparacionLongitudinal);
        }
        return t;
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.edicion);
        Edicion edicion;
        edicion.EdicionNumeracionLocal = true;
        caso.poner(edicion);
        EdicionActiva = edicion;
        CarpetaLibrerias = programa;
        const QString ruta = RutaBaseDeDatosMallas();
        QFile::remove(ruta);
        Escribir(ruta, catalogo);
        // The schedule's own type.
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        ASSERT_TRUE(leido);
        int16_t m131 = 0;
        for (int i = 1; i <= NumeroMallasBase && m131 == 0; ++i)
            if (MallasBase[size_t(i)].Nomenclatura[1] == QStringLiteral("M-131")) m131 = int16_t(i);
        ASSERT_GT(m131, 0);
        TipoMalla propia = MallasBase[size_t(m131)];
        for (QString& n : propia.Nomenclatura) n.clear();
        propia.Nomenclatura[1] = QStringLiteral("M-139");
        // The session, the open of the schedule and its lines, on whatever the catalogue gave.
        const auto pasos = [&] {
            for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
            NumeroMallas = NumeroMallasBase;
            for (int i = 1; i <= NumeroMallas; ++i) Mallas[size_t(i)] = MallasBase[size_t(i)];
            EmpezarHistoriaMallas();
            for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
            MallasCartilla[1] = propia;
            NumeroMallasCartilla = 1;
            if (caso.entera) {
                for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
                Mallas[1] = propia;
                NumeroMallas = 1;
                MallasTomadasDeCartilla = true;
            } else {
                AgregarMallasDeLaCartilla();
            }
            IndiceMallaPorNomenclatura(QStringLiteral("M-131"));
            IndiceMallaPorNomenclatura(QStringLiteral("M-139"));
            if (caso.restaura) RestaurarTablasOriginales();
            // Another schedule read later does not change what was merged.
            VaciarRegistroMalla(MallasCartilla[1]);
            NumeroMallasCartilla = 0;
        };
        pasos();
        const QStringList sinFalla = tabla();
        bool hallada = false;
        for (const QString& tipo : sinFalla)
            if (tipo.endsWith(QStringLiteral(" 5/0.15")) && tipo.startsWith(caso.nombres.join(u',') + u' '))
                hallada = true;
        EXPECT_TRUE(hallada) << sinFalla.join(QStringLiteral(" | ")).toStdString();

        if (!caso.despues) {
            for (TipoMalla& m : MallasBase) VaciarRegistroMalla(m);
            NumeroMallasBase = 0;
        }
        {
            const LecturaCortada corte(QFileInfo(ruta).fileName(), 100);
            if (caso.despues) pasos();
            dialogos.ResponderMensaje(vbOK);
            LeerBaseDeDatosMallas(leido);
            ASSERT_FALSE(leido);
            if (!caso.despues) pasos();
            EXPECT_EQ(ReleerMallasNoLeidas(), LecturaMallas::NoLeidas);
        }
        EXPECT_EQ(ReleerMallasNoLeidas(), LecturaMallas::LeidasAhora);
        EXPECT_EQ(tabla(), sinFalla);
        EXPECT_TRUE(MallasNoLeidas.isEmpty());
        // A table that was read is left alone.
        EXPECT_EQ(ReleerMallasNoLeidas(), LecturaMallas::Leidas);
        EXPECT_EQ(tabla(), sinFalla);
        dialogos.Limpiar();
    }
}

// A Pellux session looks names up all day. On a table made from the catalogue read, the steps kept for
// a later read again are bounded: past them the table is kept as it is (it is what the steps made on
// the catalogue read). On a table made while the catalogue could not be read every step is kept, and
// the catalogue read again gives what the same lookups give on it.
TEST_F(PruebasCatalogosEdicion, LosPasosDeUnaSesionLargaQuedanAcotadosSinPerderLaTabla) {
    EdicionActiva = Edicion();
    EdicionActiva.Pellux = EdicionActiva.EdicionNumeracionLocal = true;
    CarpetaLibrerias = programa;
    const QString ruta = RutaBaseDeDatosMallas();
    Escribir(ruta, Lineas(Mallas2()));
    TipoMalla m131;
    const auto hacer = [&m131] {
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = NumeroMallasBase;
        for (int i = 1; i <= NumeroMallas; ++i) Mallas[size_t(i)] = MallasBase[size_t(i)];
        EmpezarHistoriaMallas();
        // A second name for M-131, and lookups that move it to the front and back, ending in front.
        MallasCartilla[1] = m131;
        for (QString& n : MallasCartilla[1].Nomenclatura) n.clear();
        MallasCartilla[1].Nomenclatura[1] = QStringLiteral("M-139");
        NumeroMallasCartilla = 1;
        AgregarMallasDeLaCartilla();
        for (size_t i = 0; i <= MaxPasosMallas; ++i) {
            IndiceMallaPorNomenclatura(QStringLiteral("M-131"));
            IndiceMallaPorNomenclatura(QStringLiteral("M-139"));
        }
    };
    const auto nombres = [] { return Mallas[3].Nomenclatura[1] + u',' + Mallas[3].Nomenclatura[2]; };
    for (const bool fallaAlEmpezar : {false, true}) {
        SCOPED_TRACE(fallaAlEmpezar ? "catálogo sin leer al empezar" : "catálogo leído al empezar");
        bool leido = false;
        LeerBaseDeDatosMallas(leido);
        ASSERT_TRUE(leido);
        ASSERT_EQ(MallasBase[3].Nomenclatura[1], QStringLiteral("M-131"));
        m131 = MallasBase[3];
        if (!fallaAlEmpezar) hacer();
        {
            const LecturaCortada corte(QFileInfo(ruta).fileName(), 100);
            dialogos.ResponderMensaje(vbOK);
            LeerBaseDeDatosMallas(leido);
            ASSERT_FALSE(leido);
            if (fallaAlEmpezar) {
                for (TipoMalla& m : MallasBase) VaciarRegistroMalla(m);
                NumeroMallasBase = 0;
                hacer();
            }
        }
        EXPECT_EQ(PasosMallasCompletos, fallaAlEmpezar);
        EXPECT_EQ(PasosMallas.size() > MaxPasosMallas, fallaAlEmpezar);
        EXPECT_EQ(ReleerMallasNoLeidas(), LecturaMallas::LeidasAhora);
        EXPECT_EQ(NumeroMallas, 9);
        EXPECT_EQ(nombres(), QStringLiteral("M-139,M-131"));
        dialogos.Limpiar();
    }
}
