// The stored text of each line of a save: the line's canonical form, the line as it stands when the
// interpreter refuses it, and a definition formatted once however often it is met, typed or read
// back already in its stored form.
#include <gtest/gtest.h>

#include "EntornoArchivoCartilla.h"
#include "archivos/CanonicasDeGuardado.h"
#include "cartilla/AyudasCartilla.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"

namespace {

class PruebasCanonicasDeGuardado : public PruebaArchivoCartilla {
protected:
    void SetUp() override {
        PruebaArchivoCartilla::SetUp();
        EdicionActiva = Edicion{};
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        DefinirBarraPrueba(2, QStringLiteral("1/2"), 12.7f, 0.994f);
        // A mesh made to special sizes from 5 sheets up: below that its lines are refused.
        DefinirMallaPrueba(1, QStringLiteral("M188"), 6, 0.15f, 3.02f);
        DefinirMallaPrueba(2, QStringLiteral("M131"), 5, 0.15f, 2.08f);
        Mallas[1].FabricacionEspecial = -1;
        Mallas[1].CantidadEspeciales = 5;
    }
};

// Each case is met after its definition was stored from another line: the answer must be the one
// the interpreter gives the line alone.
TEST_F(PruebasCanonicasDeGuardado, CadaLineaSeGuardaComoLaFormateaElInterpreteAunqueSuDefinicionYaSeVio) {
    struct Caso {
        const char* antes;  // met first: its definition goes into the table
        const char* linea;
        bool refusada;  // the interpreter refuses the line: it is stored as it stands
    };
    const Caso casos[] = {
        {"12 3/8 6 L L", "7 3/8 6 L L", false},
        {"12 3/8 6 L L", "0 3/8 6 L L", true},        // quantity 0
        {"12 3/8 6 L L", "0000 3/8 6 L L", true},     // quantity 0 written in four digits
        {"12 3/8 6 L L", "0012 3/8 6 L L", false},    // leading zeros kept in the quantity
        {"4 E 3/8 .2x.3", "  9 E 3/8 .2x.3", false},  // leading blanks
        {"1 3/8 9", "99999999 3/8 9", true},          // beyond the interpreter's quantity limit
        {"10 M M188 2X5", "2 M M188 2X5", true},      // below the mesh's least quantity
        {"10 M M188 2X5", "7 M M188 2X5", false},
        {"10 M M131 2X5", "2 M M131 2X5", false},  // a mesh without a least quantity
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const QString linea = QString::fromLatin1(c.linea);
        const QString esperada = FormatearLinea(linea, 0, 0);
        ASSERT_EQ(esperada.trimmed().contains(QLatin1Char(' ')), !c.refusada) << esperada.toStdString();
        // The first meeting of the definition, typed and in its stored form, then the line.
        CanonicasDeGuardado canonicas;
        const QString antes = QString::fromLatin1(c.antes);
        EXPECT_EQ(canonicas.Formatear(antes), FormatearLinea(antes, 0, 0));
        const QString guardada = FormatearLinea(antes, 0, 0);
        EXPECT_EQ(canonicas.Formatear(guardada), guardada);
        EXPECT_EQ(canonicas.Formatear(linea), c.refusada ? linea : esperada);
        // The same line in its stored form, after the table holds it.
        if (!c.refusada) {
            EXPECT_EQ(canonicas.Formatear(esperada), esperada);
        }
    }
}

// A schedule read back from its file holds its lines in their stored form. Its definitions repeat
// with other quantities: each is formatted once, and the table is not given up after the first
// stretch of lines.
TEST_F(PruebasCanonicasDeGuardado, UnaCartillaLeidaDeSuArchivoFormateaCadaDefinicionUnaVez) {
    const QStringList definiciones = {QStringLiteral("3/8 6 L L"), QStringLiteral("E 3/8 .2x.3"),
                                      QStringLiteral("1/2 4.5"), QStringLiteral("C 1/2 1.2/.3")};
    for (bool guardadas : {false, true}) {
        SCOPED_TRACE(guardadas ? "lines in their stored form" : "lines as typed");
        CanonicasDeGuardado canonicas;
        for (int i = 0; i < 10000; ++i) {
            const QString tecleada = QString::number(1 + i % 97) + QLatin1Char(' ') + definiciones[i % 4];
            const QString esperada = FormatearLinea(tecleada, 0, 0);
            ASSERT_NE(esperada, tecleada);
            const QString linea = guardadas ? esperada : tecleada;
            ASSERT_EQ(canonicas.Formatear(linea), esperada) << i;
        }
        EXPECT_EQ(canonicas.Formateadas(), 4);
    }
}

}  // namespace
