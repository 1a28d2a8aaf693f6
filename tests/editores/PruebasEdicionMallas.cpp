// The mesh-type catalogue as the user edits it: the record check, the sheet-size check, the sorts,
// capacity and deletion of used types.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <functional>
#include <memory>

#include "archivos/CatalogosEdicion.h"
#include "cartilla/Cartilla.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "editores/EdicionMallas.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/DialogosGuionados.h"
#include "plataforma/Rutas.h"

namespace {

// Builds a record that passes every check in the standard edition, as the first case below shows:
// diameters of 5 mm and spacings of 0.15 m sit inside 3–9 mm and 0.05–0.30 m and on the 0.5 mm and
// 5 cm steps, and the 2.35 by 6 standard sheet fits under the 2.5 by 12 fabrication and transport
// limits. Only Nomenclatura[1], the first name, is set.
TipoMalla MallaValida(const QString& nombre = QStringLiteral("M1"), float diametro = 5, float separacion = 0.15f) {
    TipoMalla m;
    m.Nomenclatura[1] = nombre;
    m.DiametroLongitudinal = diametro;
    m.DiametroTransversal = diametro;
    m.SeparacionLongitudinal = separacion;
    m.SeparacionTransversal = separacion;
    m.PesoPorMetroCuadrado = 2;
    m.Fy = 420;
    // With -1 the diameter and spacing rules stay on; the case that sets this to 0 shows them
    // skipped.
    m.PermitirEdicionDiametros = -1;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 2.5f;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    return m;
}

// SetUp empties the global catalogues and schedule and resets the edition and the edited-type
// index, so each test starts from the same globals. TearDown empties them again so a later test
// does not see this one's entries.
class EdicionMallasPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        VaciarCatalogosYCartilla();
        EdicionActiva = Edicion();
        MallaEditada = 0;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaKestra::TearDown();
    }
    // Collects the first names of entries 1 to NumeroMallas only; slot 0 is left out because the
    // name-grid tests use it as the working copy of the type being edited.
    static QStringList Nombres() {
        QStringList n;
        for (int i = 1; i <= NumeroMallas; ++i) n << Mallas[size_t(i)].Nomenclatura[1];
        return n;
    }
};

// Each case sets the three edition flags, applies one change to a valid record and expects the
// exact text ErrorDatosMalla returns. When two fields are bad, the first rule checked decides the
// message: Fy 0 with diameter 0 reports Fy, and spacing 0 with no name reports "Dato Incorrecto"
// before the missing name.
TEST_F(EdicionMallasPrueba, ReglasDelRegistroEnSuOrden) {
    struct Caso {
        bool estandar;
        bool dosBodegas;
        bool produccion;
        // Mutates a copy of MallaValida() so that only the fields it touches differ from a passing
        // record.
        std::function<void(TipoMalla&)> cambio;
        const char* mensaje;  // "" when the record is accepted
    };
    const Caso casos[] = {
        {true, false, false, [](TipoMalla&) {}, ""},
        {true, false, false,
         [](TipoMalla& m) {
             // A zero diameter would also fail, but the Fy message comes out, so Fy is checked
             // before the diameter bounds.
             m.Fy = 0;
             m.DiametroLongitudinal = 0;
         },
         "Error en la resistencia Fy"},
        {true, false, false,
         [](TipoMalla& m) {
             m.SeparacionTransversal = 0;
             m.Nomenclatura[1].clear();
         },
         "Dato Incorrecto"},
        {true, false, false, [](TipoMalla& m) { m.PesoPorMetroCuadrado = -1; }, "Dato Incorrecto"},
        {true, false, false, [](TipoMalla& m) { m.PesoPorMetroCuadrado = 0; }, ""},
        {true, false, false, [](TipoMalla& m) { m.Nomenclatura[1].clear(); }, "No hay nomenclatura"},
        {true, false, false,
         [](TipoMalla& m) {
             // Both bounds are inclusive: 3 and 9 pass, while 2.9 and 9.1 in the cases below fail.
             m.DiametroLongitudinal = 3;
             m.DiametroTransversal = 9;
         },
         ""},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 2.9f; },
         "El diámetro longitudinal no puede ser menor a 3.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 2.9f; },
         "El diámetro transversal no puede ser menor a 3.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 9.1f; },
         "El diámetro longitudinal no puede ser mayor a 9.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 9.1f; },
         "El diámetro transversal no puede ser mayor a 9.0 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 3.5f; },
         "Los diámetros no pueden ser de 3.5 mm"},
        {true, true, false,
         [](TipoMalla& m) {
             // With the two-warehouse flag, a 12 mm diameter above the 9 mm bound and a 0.12 m
             // spacing off the 5 cm step are both accepted, so those rules do not run in that
             // edition.
             m.DiametroLongitudinal = 12;
             m.SeparacionLongitudinal = 0.12f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             // The spacing bounds are inclusive: 0.05 and 0.3 pass, while 0.04 and 0.31 fail in
             // the next cases.
             m.SeparacionLongitudinal = 0.05f;
             m.SeparacionTransversal = 0.3f;
         },
         ""},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.04f; },
         "La separación longitudinal mínima es de 0.05 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.04f; },
         "La separación transversal mínima es de 0.05 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.31f; },
         "La separación longitudinal máxima es de 0.30 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.31f; },
         "La separación transversal máxima es de 0.30 metros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionLongitudinal = 0.12f; },
         "Las separaciones longitudinales deben ser múltiplos de 5 centímetros"},
        {true, false, false, [](TipoMalla& m) { m.SeparacionTransversal = 0.175f; },
         "Las separaciones transversales deben ser múltiplos de 5 centímetros"},
        {true, false, false, [](TipoMalla& m) { m.DiametroLongitudinal = 4.2f; },
         "Los diámetros permitidos deben ser múltiplos de 0.5 mm"},
        {true, false, false, [](TipoMalla& m) { m.DiametroTransversal = 4.25f; },
         "Los diámetros permitidos sdeben ser múltiplos de 0.5 mm"},
        // Spacing and diameter steps apply only in the standard edition with diameters editable.
        {false, false, false,
         [](TipoMalla& m) {
             // With the standard flag off, the same 0.12 spacing and 4.2 diameter that fail above
             // are accepted.
             m.SeparacionLongitudinal = 0.12f;
             m.DiametroLongitudinal = 4.2f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             // With diameter editing off, a 0.5 spacing is accepted even though it is above the
             // 0.30 maximum, so the range checks are skipped as well as the step checks.
             m.PermitirEdicionDiametros = 0;
             m.SeparacionLongitudinal = 0.5f;
         },
         ""},
        // Sheet limits, with their 0.01 tolerance, in production editions only.
        {true, false, true,
         [](TipoMalla& m) {
             // 2.39 is 0.01 short of 2.4, which is within the tolerance, so the production check
             // accepts it.
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.39f;
         },
         ""},
        {true, false, false,
         [](TipoMalla& m) {
             // 2.38 is 0.02 short of 2.4, but with production off the sheet limits are not
             // checked.
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.38f;
         },
         ""},
        {true, false, true,
         [](TipoMalla& m) {
             // The same 0.02 shortfall in production is past the 0.01 tolerance and is rejected.
             // The transport-width case below is rejected in the two-warehouse edition without
             // production, so that edition checks the sheet limits too.
             m.AnchoEstandar = 2.4f;
             m.AnchoMaximoFabricacion = 2.38f;
         },
         "El ancho máximo de fabricación no puede ser menor que el ancho estándar"},
        {true, false, true, [](TipoMalla& m) { m.LongitudMaximaFabricacion = 5; },
         "La longitud máxima de fabricación no puede ser menor que la estándar"},
        {true, true, false, [](TipoMalla& m) { m.AnchoMaximoTransporte = 2; },
         "El ancho máximo de transporte no puede ser menor que el ancho estándar"},
        {true, false, true, [](TipoMalla& m) { m.LongitudMaximaTransporte = 5.98f; },
         "La longitud máxima de transporte no puede ser menor que la estándar"},
    };
    // A running index in SCOPED_TRACE identifies the failing case, since the messages repeat
    // across cases.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n++);
        // The edition is rebuilt for each case so that flags from the previous case do not carry
        // over.
        EdicionActiva = Edicion();
        EdicionActiva.EdicionEstandar = c.estandar;
        EdicionActiva.EdicionDosBodegas = c.dosBodegas;
        EdicionActiva.EdicionProduccion = c.produccion;
        TipoMalla m = MallaValida();
        c.cambio(m);
        EXPECT_EQ(ErrorDatosMalla(m), QString::fromUtf8(c.mensaje));
    }
}

TEST_F(EdicionMallasPrueba, TamanosDeLaminaDelCatalogo) {
    struct Caso {
        const char* ancho;
        const char* longitud;
        const char* anchoMaximo;
        const char* longitudMaxima;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"2.35", "6", "2.8", "7", ""},
        {"2.4", "6", "2.39", "5.99", ""},  // within the 0.01 tolerance
        {"0", "6", "2.8", "7", "El ancho por omisión de las mallas no es válido"},
        {"abc", "6", "2.8", "7", "El ancho por omisión de las mallas no es válido"},
        {"2.35", "100", "2.8", "7", "La longitud por omisión de las mallas no es válida"},
        {"2.35", "6", "-1", "7", "El ancho máximo de las mallas no es válido"},
        {"2.4", "6", "2.38", "7", "El ancho máximo no puede ser menor al estándar"},
        {"2.35", "6", "2.8", "", "La longitud máxima de las mallas no es válida"},
        {"2.35", "6", "2.8", "5.98", "La longitud máxima no puede ser menor a la estándar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // All four globals are set to 1 before each case, so that sizes stored by an earlier case
        // cannot affect this one.
        AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 1;
        EXPECT_EQ(RevisarDimensionesMallas(QString::fromUtf8(c.ancho), QString::fromUtf8(c.longitud),
                                           QString::fromUtf8(c.anchoMaximo), QString::fromUtf8(c.longitudMaxima)),
                  QString::fromUtf8(c.mensaje));
    }
    // Each size is stored as soon as its own test passes: a failure keeps those before it.
    AnchoEstandarMallas = LongitudEstandarMallas = AnchoMaximoMallas = LongitudMaximaMallas = 1;
    // Worked example: "2.5" and "6.5" pass and are stored, and "0" fails the maximum-width test,
    // so that size and the maximum length after it keep the 1 set above.
    RevisarDimensionesMallas(QStringLiteral("2.5"), QStringLiteral("6.5"), QStringLiteral("0"), QStringLiteral("9"));
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.5f);
    EXPECT_FLOAT_EQ(LongitudEstandarMallas, 6.5f);
    EXPECT_FLOAT_EQ(AnchoMaximoMallas, 1);
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 1);
}

// Data: "b" with 6 mm and weight 3, "B" with 4 mm and weight 1, "a" with 8 mm and weight 2. By
// weight ascending this gives B(1), a(2), b(3); by diameter it gives B(4), b(6), a(8). By name,
// 'B' (66) comes before 'a' (97) and 'b' (98). The descending order is each of these reversed.
TEST_F(EdicionMallasPrueba, OrdenesPorNombrePesoYDiametro) {
    const struct {
        const char* nombre;
        float diametro;
        float peso;
    } datos[] = {{"b", 6, 3}, {"B", 4, 1}, {"a", 8, 2}};
    for (int i = 0; i < 3; ++i) {
        // Types go in slots 1 to 3, because the catalogue is indexed from 1.
        Mallas[size_t(i + 1)] = MallaValida(QString::fromLatin1(datos[i].nombre), datos[i].diametro);
        Mallas[size_t(i + 1)].PesoPorMetroCuadrado = datos[i].peso;
    }
    NumeroMallas = 3;
    // Names compare by character codes: capitals come first.
    OrdenarMallas(ClaveMallas::Nombre, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "a", "b"}));
    OrdenarMallas(ClaveMallas::Nombre, false);
    EXPECT_EQ(Nombres(), (QStringList{"b", "a", "B"}));
    OrdenarMallas(ClaveMallas::Peso, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "a", "b"}));
    OrdenarMallas(ClaveMallas::Peso, false);
    EXPECT_EQ(Nombres(), (QStringList{"b", "a", "B"}));
    OrdenarMallas(ClaveMallas::Diametro, true);
    EXPECT_EQ(Nombres(), (QStringList{"B", "b", "a"}));
    OrdenarMallas(ClaveMallas::Diametro, false);
    EXPECT_EQ(Nombres(), (QStringList{"a", "b", "B"}));
    // Sorting only reorders entries 1 to NumeroMallas; the count does not change.
    EXPECT_EQ(NumeroMallas, 3);
}

// At MaxMallas, PuedeCrearMalla shows a message naming 200 as the limit and returns false; one
// type fewer returns true.
TEST_F(EdicionMallasPrueba, CapacidadYEliminacion) {
    NumeroMallas = MaxMallas;
    // The scripted dialogs take their answers in advance; this OK closes the refusal message.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(PuedeCrearMalla());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No se pueden crear más de 200 tipos de malla"));
    NumeroMallas = MaxMallas - 1;
    EXPECT_TRUE(PuedeCrearMalla());

    // Starts again from empty tables so that the capacity values above do not affect the deletion
    // checks.
    VaciarCatalogosYCartilla();
    Mallas[1] = MallaValida(QStringLiteral("M1"));
    Mallas[2] = MallaValida(QStringLiteral("M2"), 6);
    NumeroMallas = 2;
    // No keeps the type; Yes removes it and the next type moves up.
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(NumeroMallas, 2);
    dialogos.ResponderMensaje(vbYes);
    // On Yes the confirmation names the first name. The following entry moves up to slot 1, and
    // the freed last slot is cleared, as the check on Mallas[2] shows.
    EXPECT_TRUE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de eliminar la Malla M1"));
    EXPECT_EQ(Nombres(), QStringList{"M2"});
    EXPECT_TRUE(Mallas[2].Nomenclatura[1].isEmpty());

    // A type whose later name a line of the schedule uses is kept.
    Mallas[1].Nomenclatura[2] = QStringLiteral("M2B");
    // Elementos(0, 1) is element 1 of schedule 0; the count set below makes it visible to the
    // in-use search.
    ElementoCartilla& el = Elementos(0, 1);
    el.Nombre = QStringLiteral("L-1");
    el.NumeroLineas = 1;
    el.Lineas[1] = QStringLiteral("1 M2B 6");
    NumeroElementos[0] = 1;
    // Yes answers the confirmation and OK answers the message that names the type's first name and
    // the element using it. The type stays, so the count remains 1.
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(EliminarMallaDelCatalogo(1));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La Malla M2  se está utilizando en L-1"));
    EXPECT_EQ(NumeroMallas, 1);
    // Index 0 is not a catalogue entry, so deleting it returns false; no dialog answer is queued
    // for it.
    EXPECT_FALSE(EliminarMallaDelCatalogo(0));
}

}  // namespace

namespace {

// A line of element `nombre` in the open schedule.
void PonerLinea(int elemento, const QString& nombre, const QString& linea) {
    // Each call appends one line: the element's line count goes up and the text goes into that
    // 1-based slot.
    ElementoCartilla& el = Elementos(0, elemento);
    el.Nombre = nombre;
    el.NumeroLineas = static_cast<int16_t>(el.NumeroLineas + 1);
    el.Lineas[size_t(el.NumeroLineas)] = linea;
    // Taking the maximum keeps the element count from shrinking when a lower-numbered element is
    // filled after a higher one.
    NumeroElementos[0] = std::max<int16_t>(NumeroElementos[0], static_cast<int16_t>(elemento));
}

// EditarNomenclaturaMalla(row, text) returns what the cell shows and writes the accepted name into
// the working copy Mallas[0]. In the setup, type 1 has Q188, Q188B in row 2 and X1 in row 4, and
// type 2 has Q131. L-1 uses Q188B, and L-2's single line "5" has fewer than three fields.
TEST_F(EdicionMallasPrueba, ReglasDeLaGrillaDeNombres) {
    struct Caso {
        int fila;
        const char* tecleado;
        const char* celda;     // what the cell shows afterwards
        const char* guardado;  // the name the working copy keeps in that row
        const char* mensaje;   // "" when nothing is said
    };
    const Caso casos[] = {
        // Capitals, no blank anywhere, fi as the diameter sign, quotes as two apostrophes.
        {3, " q 2 fi\"", "Q2ø''", "Q2ø''", ""},
        // A name that a line of the schedule uses keeps its text.
        {2, "Q999", "Q188B", "Q188B",
         "La nomenclatura  Q188B   está siendo usada en   L-1    Y no puede ser modificada"},
        {2, "", "Q188B", "Q188B", "La nomenclatura  Q188B   está siendo usada en   L-1    Y no puede ser modificada"},
        // The first name cannot be emptied; another one can.
        {1, "  ", "Q188", "Q188", "La primera nomenclatura no puede ser eliminada"},
        {4, "", "", "", ""},
        {5, "", "", "", ""},
        // A name of another type: the cell keeps the text, the type does not take it.
        {3, "q131", "Q131", "", "La nomenclatura  Q131   está siendo usada en Q131"},
        // An empty row takes a name although a line of the schedule has fewer than three fields.
        {6, "nueva", "NUEVA", "NUEVA", ""},
        // An unused first name may change.
        {1, "q188x", "Q188X", "Q188X", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "fila " << c.fila << " «" << c.tecleado << "»");
        VaciarCatalogosYCartilla();
        Mallas[1] = MallaValida(QStringLiteral("Q188"), 6);
        Mallas[1].Nomenclatura[2] = QStringLiteral("Q188B");
        Mallas[1].Nomenclatura[4] = QStringLiteral("X1");
        Mallas[2] = MallaValida(QStringLiteral("Q131"), 5);
        NumeroMallas = 2;
        MallaEditada = 1;
        // Mallas[0] is the working copy the grid edits and MallaEditada marks entry 1 as its
        // source. The check at the end of the loop confirms that entry 1 itself is never changed
        // by the grid.
        Mallas[0] = Mallas[1];
        PonerLinea(1, QStringLiteral("L-1"), QStringLiteral("1 Q188B 6"));
        PonerLinea(2, QStringLiteral("L-2"), QStringLiteral("5"));
        // An OK is queued only for the cases that expect a message, so each message box shown has
        // an answer.
        if (*c.mensaje) dialogos.ResponderMensaje(vbOK);
        // The count of dialogs before the call lets the check below compare only the messages this
        // edit produced.
        const qsizetype antes = dialogos.TextosMostrados().size();
        EXPECT_EQ(EditarNomenclaturaMalla(static_cast<int16_t>(c.fila), QString::fromUtf8(c.tecleado)),
                  QString::fromUtf8(c.celda));
        EXPECT_EQ(Mallas[0].Nomenclatura[size_t(c.fila)], QString::fromUtf8(c.guardado));
        const QStringList dichos = dialogos.TextosMostrados().mid(antes);
        // Cases with a message expect exactly that one text; the others expect nothing shown.
        EXPECT_EQ(dichos, *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        // The type itself changes only when the editor is accepted.
        EXPECT_EQ(Mallas[1].Nomenclatura[1], QStringLiteral("Q188"));
    }
}

// HacerNomenclaturaMallaPrincipal(row) swaps that row's name with row 1 in the working copy and
// returns true. An empty row or row 0 returns false and leaves row 1 as it was.
TEST_F(EdicionMallasPrueba, HacerPrincipalCambiaDeLugarLosNombres) {
    Mallas[0] = MallaValida(QStringLiteral("A"));
    Mallas[0].Nomenclatura[3] = QStringLiteral("C");
    EXPECT_FALSE(HacerNomenclaturaMallaPrincipal(2));  // an empty row
    EXPECT_FALSE(HacerNomenclaturaMallaPrincipal(0));  // no row entered yet
    EXPECT_EQ(Mallas[0].Nomenclatura[1], QStringLiteral("A"));
    EXPECT_TRUE(HacerNomenclaturaMallaPrincipal(3));
    EXPECT_EQ(Mallas[0].Nomenclatura[1], QStringLiteral("C"));
    EXPECT_EQ(Mallas[0].Nomenclatura[3], QStringLiteral("A"));
}

// The shared mesh catalogue of the build's edition, written into the data folder that the other
// installations read as their libraries folder.
class GuardarMallasParaTodosPrueba : public EdicionMallasPrueba {
protected:
    // Saves the global folder tables so TearDown can restore them, and points warehouse 0, centre
    // 0 and the network libraries of centre 0 at a fresh data folder under a temporary program
    // folder. It then fills two types, two titles and the four sheet sizes that the saves write.
    void SetUp() override {
        EdicionMallasPrueba::SetUp();
        bodegas_ = CarpetasBodega;
        red_ = CarpetaLibreriasRed;
        librerias_ = CarpetaLibrerias;
        UsarCarpetaProgramaTemporal();
        datos_ = CarpetaTemporal() + "/datos";
        QDir().mkpath(datos_);
        // With the build's edition, the shared catalogue is datos_/Torv.mll2, as the first case of
        // DondeSeEscribeSegunLaEdicion expects.
        EdicionActiva = EdicionDeLaCompilacion();
        BodegaActual = 0;
        CentroActual = 0;
        CarpetasBodega[0][0] = datos_;
        CarpetaLibreriasRed[0] = datos_;
        Mallas[1] = MallaValida(QStringLiteral("Q188"), 6);
        Mallas[1].Nomenclatura[2] = QStringLiteral("Q-188");
        Mallas[2] = MallaValida(QStringLiteral("Q131"), 5);
        NumeroMallas = 2;
        TituloMallas1 = QStringLiteral("Mallas de la planta");
        TituloMallas2 = QStringLiteral("segunda");
        AnchoEstandarMallas = 2.35f;
        LongitudEstandarMallas = 6;
        AnchoMaximoMallas = 2.8f;
        LongitudMaximaMallas = 7;
    }
    // The folder globals are restored before the base TearDown so that later tests see the
    // original paths.
    void TearDown() override {
        CarpetasBodega = bodegas_;
        CarpetaLibreriasRed = red_;
        CarpetaLibrerias = librerias_;
        EdicionMallasPrueba::TearDown();
    }
    // A missing file gives the marker "<no existe>" instead of empty bytes, so a test can expect
    // absence explicitly and tell it apart from an empty file.
    static QByteArray Contenido(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // The previous catalogue, on disk and in memory.
    void PonerAnterior() {
        // The previous catalogue holds two title lines and a sizes line but no types, while the
        // base table in memory holds one type, VIEJA. A failed save must leave both of these as
        // they are.
        QFile f(datos_ + "/Torv.mll2");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\nsegunda\r\nDimensiones_Mallas 2  5  2  5 \r\n");
        f.close();
        MallasBase[1] = MallaValida(QStringLiteral("VIEJA"));
        NumeroMallasBase = 1;
    }
    void EsperarAnterior() {
        EXPECT_EQ(Contenido(datos_ + "/Torv.mll2"),
                  QByteArray("anterior\r\nsegunda\r\nDimensiones_Mallas 2  5  2  5 \r\n"));
        // Only the catalogue is left in the folder, so a refused or failed save leaves no
        // temporary or lock file behind.
        EXPECT_EQ(QDir(datos_).entryList(QDir::Files), QStringList{"Torv.mll2"});
        EXPECT_EQ(NumeroMallasBase, 1);
        EXPECT_EQ(MallasBase[1].Nomenclatura[1], QStringLiteral("VIEJA"));
        EXPECT_EQ(NumeroMallas, 2);
    }
    QString datos_;
    CarpetasPorBodegaYCentro bodegas_;
    CarpetasPorCentro red_;
    QString librerias_;
};

TEST_F(GuardarMallasParaTodosPrueba, SiEscribeElCatalogoYLoCopiaALaInstalacion) {
    dialogos.ResponderMensaje(vbYes);
    // On Yes, the save writes the shared catalogue, copies the working table into the base table
    // (count 2) and copies the file to this installation's libraries.
    ASSERT_TRUE(GuardarMallasParaTodos());
    EXPECT_EQ(dialogos.Mostrados().first().texto,
              QStringLiteral("Desea cambiar la informacion para todos los usuarios"));
    // The question offers Yes and No with No as the default button.
    EXPECT_EQ(dialogos.Mostrados().first().botones, vbYesNo | vbDefaultButton2);
    EXPECT_EQ(NumeroMallasBase, 2);
    const QByteArray escrito = Contenido(datos_ + "/Torv.mll2");
    // The file uses CRLF line ends. Its lines are the two titles, one line per type, and the sizes
    // line with two spaces after each value.
    const QList<QByteArray> lineas = escrito.split('\n');
    ASSERT_EQ(lineas.size(), 6);  // two titles, two types, the sizes and the end of the last line
    EXPECT_EQ(lineas[0], "Mallas de la planta\r");
    EXPECT_EQ(lineas[1], "segunda\r");
    EXPECT_EQ(lineas[4], "Dimensiones_Mallas 2.35  6  2.8  7 \r");
    // This installation's libraries take the same file.
    EXPECT_EQ(Contenido(RutaLocal(CarpetaLibrerias) + "/torv.mll2"), escrito);

    // Read back as a library: the same types and sizes.
    VaciarCatalogosYCartilla();
    // The width is set to 1 so that the read must restore 2.35 from the sizes line.
    AnchoEstandarMallas = 1;
    // LeerLibreriaMallas reads the file named in ArchivoLibreriaMallas.
    ArchivoLibreriaMallas = datos_ + "/Torv.mll2";
    ASSERT_TRUE(LeerLibreriaMallas(-1));
    EXPECT_EQ(Nombres(), QStringList({"Q188", "Q131"}));
    EXPECT_EQ(Mallas[1].Nomenclatura[2], QStringLiteral("Q-188"));
    EXPECT_FLOAT_EQ(Mallas[1].DiametroLongitudinal, 6);
    EXPECT_FLOAT_EQ(Mallas[2].SeparacionTransversal, 0.15f);
    EXPECT_FLOAT_EQ(AnchoEstandarMallas, 2.35f);
    EXPECT_FLOAT_EQ(LongitudMaximaMallas, 7);
}

// Answering No returns false before anything is written, and both the disk file and the base table
// stay as they were.
TEST_F(GuardarMallasParaTodosPrueba, NoNoCambiaNada) {
    PonerAnterior();
    dialogos.ResponderMensaje(vbNo);
    EXPECT_FALSE(GuardarMallasParaTodos());
    EsperarAnterior();
}

// A QLockFile on the catalogue path plus ".lock" is held elsewhere, so the save shows the server
// message, returns false and keeps the previous catalogue.
TEST_F(GuardarMallasParaTodosPrueba, UnArchivoBloqueadoSeDiceYNoPierdeNada) {
    PonerAnterior();
    // Another installation is writing the catalogue.
    QLockFile otro(datos_ + "/Torv.mll2.lock");
    // A timeout of 0 takes the lock at once or fails the test, without waiting.
    ASSERT_TRUE(otro.tryLock(0));
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GuardarMallasParaTodos());
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor"));
    // The lock is released before the check, so its file is gone when EsperarAnterior expects a
    // single file.
    otro.unlock();
    EsperarAnterior();
}

TEST_F(GuardarMallasParaTodosPrueba, UnDiscoLlenoSeDiceYNoPierdeNada) {
    PonerAnterior();
    // The save runs under the helper with a limit of 100. Its outcome, last message, base count
    // and first base name come back as one text joined with '|' and are compared whole. The disk
    // check afterwards confirms the old file survived.
    const QByteArray respuesta = EnProcesoConLimiteDeArchivo(100, [this] {
        dialogos.ResponderMensaje(vbYes);
        dialogos.ResponderMensaje(vbOK);
        const bool escrito = GuardarMallasParaTodos();
        return QByteArray(escrito ? "escribió|" : "falló|") + dialogos.TextosMostrados().last().toUtf8() + "|" +
               QByteArray::number(NumeroMallasBase) + "|" + MallasBase[1].Nomenclatura[1].toUtf8();
    });
    EXPECT_EQ(QString::fromUtf8(respuesta),
              QStringLiteral("falló|No fue posible guardar el archivo, posiblemente no hay comunicación con el "
                             "servidor|1|VIEJA"));
    EsperarAnterior();
}

TEST_F(GuardarMallasParaTodosPrueba, DondeSeEscribeSegunLaEdicion) {
    // Centre 2 gets its own network libraries folder and warehouse folder, so the per-centre case
    // shows which of the two is used.
    const QString red2 = CarpetaTemporal() + "/red2";
    CarpetaLibreriasRed[2] = red2;
    CarpetasBodega[0][2] = datos_ + "2";
    struct Caso {
        const char* nombre;
        std::function<void(Edicion&)> edicion;
        QString esperada;
    };
    const QString programa = CarpetaPrograma();
    // Most cases start from the build's edition. The Vimbre, two-warehouse, Marbeta and Brontal
    // cases reset to a default Edicion first, so only the flags they set count. Only the Brontal
    // case leaves the data folder and writes "ultimo.mll" in the program folder.
    const Caso casos[] = {
        {"Torvalle", [](Edicion&) {}, datos_ + "/Torv.mll2"},
        {"Torvalle por centro", [](Edicion& e) { e.EdicionLibreriasPorCentro = true; }, red2 + "/Torv.mll2"},
        {"Vimbre 206",
         [](Edicion& e) {
             e = Edicion();
             e.Vimbre = true;
             e.SubCodigo = 206;
         },
         datos_ + "/RYWVimbre.MLL2"},
        {"dos bodegas",
         [](Edicion& e) {
             e = Edicion();
             e.Marbeta = true;
             e.EdicionDosBodegas = true;
             e.SubCodigo = 3;
         },
         datos_ + "/RYW.MLL2"},
        {"Marbeta",
         [](Edicion& e) {
             e = Edicion();
             e.Marbeta = true;
         },
         datos_ + "/MaBe.mll2"},
        {"Brontal",
         [](Edicion& e) {
             e = Edicion();
             e.Brontal = true;
         },
         programa + "/ultimo.mll"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EdicionActiva = EdicionDeLaCompilacion();
        c.edicion(EdicionActiva);
        // Centre 2 is chosen only for per-centre libraries. Its expected path is red2, not the
        // centre-2 warehouse folder, so the network libraries folder decides.
        CentroActual = EdicionActiva.EdicionLibreriasPorCentro ? 2 : 0;
        // Both sides go through path normalisation, so differences in separators or redundant
        // parts do not matter.
        EXPECT_EQ(RutaLocal(RutaBaseDeDatosMallasEdicion()), QDir::cleanPath(c.esperada));
    }
}

TEST_F(GuardarMallasParaTodosPrueba, SinElCatalogoCompartidoLaRecargaConservaLaTabla) {
    // The shared folder exists but holds no catalogue.
    CarpetaLibreriasRed[0] = CarpetaTemporal() + "/sin_catalogo";
    QDir().mkpath(CarpetaLibreriasRed[0]);
    // Two OK answers are queued because the update may show more than one message; only the last
    // text is checked.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    // The update fails and the working table keeps its two types.
    EXPECT_FALSE(ActualizarMallasDesdeCatalogoCompartido());
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral(
                  "No hay comunicación con el directorio de datos comunes, o no existe la base de datos de mallas"));
    EXPECT_EQ(Nombres(), QStringList({"Q188", "Q131"}));

    // With the catalogue there, the working table becomes the shared one.
    CarpetaLibreriasRed[0] = datos_;
    // The save creates the shared catalogue with Q188 and Q131. The LOCAL type added afterwards is
    // then dropped by the update, which replaces the whole working table and clears slot 3.
    dialogos.ResponderMensaje(vbYes);
    ASSERT_TRUE(GuardarMallasParaTodos());
    Mallas[3] = MallaValida(QStringLiteral("LOCAL"), 7);
    NumeroMallas = 3;
    ASSERT_TRUE(ActualizarMallasDesdeCatalogoCompartido());
    EXPECT_EQ(Nombres(), QStringList({"Q188", "Q131"}));
    EXPECT_TRUE(Mallas[3].Nomenclatura[1].isEmpty());
}

// The mesh catalogue, where this installation reads it, could not be read at start, and the user
// edited the table shown (empty). Each failure of a share, for each save of the mesh window.
class MallasNoLeidasPrueba : public GuardarMallasParaTodosPrueba {
protected:
    // The program folder's torv.MLL2 is copied to a temporary libraries folder as this
    // installation's catalogue and also serves as the shared one. Its bytes are kept for the
    // failing-file helper, and the size check confirms a real catalogue was copied.
    void SetUp() override {
        GuardarMallasParaTodosPrueba::SetUp();
        CarpetaLibrerias = CarpetaTemporal() + "/librerias";
        QDir().mkpath(CarpetaLibrerias);
        catalogo_ = CarpetaLibrerias + "/torv.MLL2";
        ASSERT_TRUE(QFile::copy(CarpetaPrograma() + "/torv.MLL2", catalogo_));
        // The shared catalogue the save copies back to this installation.
        ASSERT_TRUE(QFile::copy(catalogo_, datos_ + "/Torv.mll2"));
        bytes_ = Contenido(catalogo_);
        ASSERT_GT(bytes_.size(), 1000);
    }
    // The start, with the catalogue failing as `falla` says, then the edits on the empty table.
    void ArrancarSinCatalogo(const FallaDeArchivo& falla) {
        VaciarCatalogosYCartilla();
        // The ArchivoQueFalla lives only until this function returns. The startup read fails as
        // falla says, the OK answers its message, and the empty table then gets the one edited
        // type.
        const ArchivoQueFalla archivo(falla, "/torv.MLL2", bytes_.size());
        dialogos.ResponderMensaje(vbOK);
        bool leido = true;
        LeerBaseDeDatosMallas(leido);
        Mallas[1] = MallaValida(QStringLiteral("EDITADA"), 7);
        NumeroMallas = 1;
    }
    // The messages shown, then the names in the working table.
    QString Visto() const {
        QStringList textos;
        for (const auto& m : dialogos.Mostrados())
            if (m.tipo == DialogosGuionados::Tipo::Mensaje) textos << m.texto;
        return textos.join(u'|') + QStringLiteral("<") + Nombres().join(u' ') + QStringLiteral(">");
    }
    QString NoLeido(const FallaDeArchivo& falla) const {
        // The expected read-failure text is the prefix, the catalogue path, a carriage return and
        // the failure's own motivo.
        return QStringLiteral("No fue posible leer el archivo ") + catalogo_ + QLatin1Char('\r') + falla.motivo;
    }
    QString catalogo_;
    QByteArray bytes_;
};

// These are the first names of the program folder's catalogue in table order, which the re-read
// and the written files must show.
const QString NombresDelCatalogo = QStringLiteral("M-084 M-106 M-131 M-158 M-188 M-221 M-257 M-295 M-335");

// A save refused while the catalogue could not be read reads it again: with the folder back the
// table becomes the catalogue as read (not the one the edits were made on) and the next save goes
// ahead, without a restart.
TEST_F(MallasNoLeidasPrueba, ConLaCarpetaDeVueltaElSiguienteGuardadoSigue) {
    // For each failure kind and each save, the first save runs while the catalogue still fails and
    // is refused. The second save, with the folder back, is also refused but re-reads the
    // catalogue and shows it. The third save goes ahead with the catalogue's types.
    const QString libreria = CarpetaTemporal() + "/mia.mll";
    struct Guardado {
        const char* caso;
        std::function<bool()> guardar;  // the save, its question or dialog answered
        // The library save asks no message question, so its expected question is empty.
        QString pregunta;               // the question the save asks when it goes ahead
        QString destino;                // the file it writes
    };
    const Guardado guardados[] = {
        {"guardar para todos los usuarios",
         [this] {
             dialogos.ResponderMensaje(vbYes);
             return GuardarMallasParaTodos();
         },
         QStringLiteral("Desea cambiar la informacion para todos los usuarios"), datos_ + "/Torv.mll2"},
        {"guardar la librería",
         [&] {
             dialogos.ResponderArchivo(libreria);
             return GuardarLibreriaDeMallas();
         },
         QString(), libreria},
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        for (const Guardado& g : guardados) {
            SCOPED_TRACE(std::string(falla.caso) + ", " + g.caso);
            // Removing the library first lets the check below expect "<no existe>" after a refused
            // library save in every round.
            QFile::remove(libreria);
            // The shared bytes are taken before the run, so the first, refused save must leave
            // them byte for byte.
            const QByteArray compartido = Contenido(datos_ + "/Torv.mll2");
            // The limit 1L << 30 is 1073741824. Everything inside runs under the helper and
            // returns a single text built from " ; "-joined parts.
            const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
                QStringList partes;
                {
                    ArrancarSinCatalogo(falla);
                    const ArchivoQueFalla archivo(falla, "/torv.MLL2", bytes_.size());
                    dialogos.ResponderMensaje(vbOK);
                    partes << (g.guardar() ? QStringLiteral("escrito") : QStringLiteral("rechazado")) << Visto();
                    // A refused library save must not create the file, and a refused shared save
                    // must leave the shared file unchanged.
                    partes << (Contenido(g.destino) == (g.destino == libreria ? QByteArray("<no existe>") : compartido)
                                   ? QStringLiteral("igual")
                                   : QStringLiteral("cambiado"));
                }
                // Clearing the recorded dialogs between saves limits Visto to the messages of the
                // next save.
                dialogos.Limpiar();
                partes << (g.guardar() ? QStringLiteral("escrito") : QStringLiteral("rechazado")) << Visto();
                dialogos.Limpiar();
                partes << (g.guardar() ? QStringLiteral("escrito") : QStringLiteral("rechazado")) << Visto();
                return partes.join(QStringLiteral(" ; ")).toUtf8();
            }));
            EXPECT_EQ(visto, QStringLiteral("rechazado ; ") + NoLeido(falla) + QLatin1Char('|') + NoLeido(falla) +
                                 QStringLiteral("<EDITADA> ; igual ; rechazado ; Se leyó de nuevo el archivo ") +
                                 catalogo_ + QStringLiteral(": se muestran sus mallas y los cambios no se guardaron<") +
                                 NombresDelCatalogo + QStringLiteral("> ; escrito ; ") + g.pregunta +
                                 QStringLiteral("<") + NombresDelCatalogo + QStringLiteral(">"));
            // What was written is the catalogue as read, not the edited table.
            VaciarCatalogosYCartilla();
            ArchivoLibreriaMallas = g.destino;
            ASSERT_TRUE(LeerLibreriaMallas(-1));
            EXPECT_EQ(Nombres().join(u' '), NombresDelCatalogo);
        }
    }
}

// The catalogue read whole again later, by the window's "Abrir" of the shared catalogue or by
// "Actualizar", is no longer marked not read: the save goes ahead at once.
TEST_F(MallasNoLeidasPrueba, UnaLecturaEnteraPosteriorQuitaLaMarca) {
    // After a failed start, reading the catalogue whole again, by opening it in the file dialog or
    // by the update, lets the next save go ahead at once with only its question.
    struct Lectura {
        const char* caso;
        std::function<bool()> leer;
    };
    const Lectura lecturas[] = {
        {"abrir el catálogo compartido",
         [this] {
             dialogos.ResponderArchivo(catalogo_);
             return AbrirLibreriaDeMallas();
         }},
        {"actualizar desde el catálogo compartido", [] { return ActualizarMallasDesdeCatalogoCompartido(); }},
    };
    // One failure kind, the last listed, is enough here because the subject is the later read and
    // not the failure itself.
    const FallaDeArchivo& falla = FallasDeArchivo().back();
    for (const Lectura& l : lecturas) {
        SCOPED_TRACE(l.caso);
        const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
            ArrancarSinCatalogo(falla);
            const bool leido = l.leer();
            // Clearing after the read leaves only the save's question in Visto.
            dialogos.Limpiar();
            dialogos.ResponderMensaje(vbYes);
            const bool escrito = GuardarMallasParaTodos();
            return ((leido ? QStringLiteral("leído ; ") : QStringLiteral("no leído ; ")) +
                    (escrito ? QStringLiteral("escrito ; ") : QStringLiteral("rechazado ; ")) + Visto())
                .toUtf8();
        }));
        EXPECT_EQ(visto, QStringLiteral("leído ; escrito ; Desea cambiar la informacion para todos los usuarios<") +
                             NombresDelCatalogo + QStringLiteral(">"));
    }
}

// A library the user opens in the window while the catalogue could not be read takes the table's place
// whatever the catalogue holds, as it does with the catalogue read: reading the catalogue again keeps
// it, shows it, and the next save for all users writes it.
TEST_F(MallasNoLeidasPrueba, UnaLibreriaAbiertaSinElCatalogoLeidoSeConservaAlLeerloDeNuevo) {
    // A library holding only MIA is written first, with no failure active, so that it can be
    // opened after the failed start.
    const QString libreria = CarpetaTemporal() + "/mia.mll";
    VaciarCatalogosYCartilla();
    Mallas[1] = MallaValida(QStringLiteral("MIA"), 7);
    NumeroMallas = 1;
    ArchivoLibreriaMallas = libreria;
    // GuardarLibreriaMallas writes to ArchivoLibreriaMallas without a file dialog.
    ASSERT_TRUE(GuardarLibreriaMallas());
    const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
        ArrancarSinCatalogo(FallasDeArchivo().back());
        dialogos.ResponderArchivo(libreria);
        const bool abierta = AbrirLibreriaDeMallas();
        dialogos.Limpiar();
        QStringList partes{abierta ? QStringLiteral("abierta") : QStringLiteral("no abierta")};
        // Only the second save gets a Yes. The first save is refused after re-reading the
        // catalogue, yet the table still shows MIA and the second save writes MIA for all users.
        for (int vez = 0; vez < 2; ++vez) {
            if (vez == 1) dialogos.ResponderMensaje(vbYes);
            partes << (GuardarMallasParaTodos() ? QStringLiteral("escrito") : QStringLiteral("rechazado")) << Visto();
            dialogos.Limpiar();
        }
        return partes.join(QStringLiteral(" ; ")).toUtf8();
    }));
    EXPECT_EQ(visto, QStringLiteral("abierta ; rechazado ; Se leyó de nuevo el archivo ") + catalogo_ +
                         QStringLiteral(": se muestran sus mallas y los cambios no se guardaron<MIA> ; escrito ; "
                                        "Desea cambiar la informacion para todos los usuarios<MIA>"));
}

// A library typed in the open dialog that is not there is said so; nothing changes.
TEST_F(EdicionMallasPrueba, UnaLibreriaQueNoEstaSeDice) {
    // The missing name contains a space, and the library in use is set to another path so the test
    // can check it is not replaced.
    const QString ruta = CarpetaTemporal() + "/no esta.mll";
    Mallas[1] = MallaValida(QStringLiteral("M1"));
    NumeroMallas = 1;
    ArchivoLibreriaMallas = CarpetaTemporal() + "/en uso.mll";
    // Opening and importing are each run with a fresh dialog script: the file dialog returns the
    // missing path and the OK closes the not-found message.
    for (const auto& abrir : {AbrirLibreriaDeMallas, ImportarLibreriaDeMallas}) {
        dialogos.Limpiar();
        dialogos.ResponderArchivo(ruta);
        dialogos.ResponderMensaje(vbOK);
        // Each call returns false, the message names the missing path, and neither the table nor
        // the library path changes.
        EXPECT_FALSE(abrir());
        EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("No se encontró el archivo ") + ruta);
        EXPECT_EQ(Nombres(), QStringList{"M1"});
        EXPECT_EQ(ArchivoLibreriaMallas, CarpetaTemporal() + "/en uso.mll");
    }
}

}  // namespace
