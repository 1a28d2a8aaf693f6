// Reference codes of definition lines as the lists look them up: found, missing, created.
#include <gtest/gtest.h>

#include "EntornoListados.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Recalculo.h"
#include "cartilla/Referencias.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Barras.h"
#include "catalogos/VariablesImpresion.h"
#include "plataforma/SuperficieImpresion.h"

// With a second argument of 0 and an empty table, the lookup returns "N/D", adds no entry and
// shows no dialog. The second call passes 1, and the lookup then creates the missing entry.
TEST_F(PruebaListados, BuscarReferenciaEnTablaVacia) {
    EXPECT_EQ(BuscarReferencia(QStringLiteral("3/8 6"), 0), QStringLiteral("N/D"));
    EXPECT_EQ(NumeroReferencias, 0);
    EXPECT_TRUE(dialogos.Mostrados().isEmpty());

    // Creating in an empty table asks for the series first.
    dialogos.ResponderEntrada(QStringLiteral("A1"));
    // The definition is stored trimmed: "  3/8 6  " is saved as "3/8 6". The new entry takes the
    // code answered to the one dialog, "A1", and the count goes from 0 to 1.
    EXPECT_EQ(BuscarReferencia(QStringLiteral("  3/8 6  "), 1), QStringLiteral("A1"));
    EXPECT_EQ(NumeroReferencias, 1);
    EXPECT_EQ(ReferenciasDefinicion[1].Definicion, QStringLiteral("3/8 6"));
    EXPECT_EQ(dialogos.Mostrados().size(), 1);
}

// The first three cases show that a field starting with a capital F is dropped before matching, so
// "F0/45" and "F1" both find R00. The last case shows that the comparison is case-sensitive: "g"
// does not match the stored "G" and gives "N/D".
TEST_F(PruebaListados, BuscarReferenciaCortaSoloEnLaEfeMayuscula) {
    ReferenciasDefinicion[1] = {QStringLiteral("R00"), QStringLiteral("E 3/8 .2x.3 G")};
    ReferenciasDefinicion[2] = {QStringLiteral("R01"), QStringLiteral("E 3/8 .2x.3 G f1")};
    NumeroReferencias = 2;
    const struct {
        const char* definicion;
        const char* codigo;
    } casos[] = {
        {"E 3/8 .2x.3 G F0/45", "R00"},
        {"E 3/8 .2x.3 G F1", "R00"},
        {"E 3/8 .2x.3 G f1", "R01"},  // a small f is part of the definition
        {"E 3/8 .2x.3 g", "N/D"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(BuscarReferencia(QString::fromLatin1(c.definicion), 0), QString::fromLatin1(c.codigo))
            << c.definicion;
    }
    // Lookups with a second argument of 0 never add entries, so four lookups leave the count at 2.
    EXPECT_EQ(NumeroReferencias, 2);
}

TEST_F(PruebaListados, ListadoConReferenciasCreaLasQueFaltan) {
    PonerBarraListado(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    FormatoPagina& f = FormatosPagina[1];
    f.AnchoCantidad = 1;
    f.OrdenCantidad = 1;
    f.AnchoReferencia = 1.2f;
    f.OrdenReferencia = 2;
    // A width of -1 leaves a column out of the table, so only quantity and reference remain, as
    // the later check for two columns shows.
    for (float* ancho :
         {&f.AnchoDiagrama, &f.AnchoDiametro, &f.AnchoLongitud, &f.AnchoLongitudCorte, &f.AnchoLongitudTotal,
          &f.AnchoPesoTotal, &f.AnchoPesoBascula, &f.AnchoPesoUnitario, &f.AnchoUbicacion}) {
        *ancho = -1;
    }
    // Each column gets its own order number, starting after quantity (1) and reference (2), so no
    // two columns share a place.
    int16_t orden = 3;
    for (int16_t* o :
         {&f.OrdenDiagrama, &f.OrdenDiametro, &f.OrdenLongitud, &f.OrdenLongitudCorte, &f.OrdenLongitudTotal,
          &f.OrdenPesoTotal, &f.OrdenPesoBascula, &f.OrdenPesoUnitario, &f.OrdenUbicacion}) {
        *o = orden++;
    }
    for (auto& r : f.Rayados) {
        r.Ancho = -1;
        r.Orden = orden++;
    }
    FormatoActual = 1;
    // With this at -1 the listing fills the reference column and creates the definitions it lacks.
    ImprimirReferencias = -1;
    ReferenciasDefinicion[1] = {QStringLiteral("R07"), QStringLiteral("3/8 6")};
    NumeroReferencias = 1;
    // A series is already set, so row 1's new definition "3/8 4" gets "R00" without an answer
    // being queued. Row 2 reuses the existing "R07".
    SerieReferencias = QStringLiteral("R00");
    // Rows are cleared first so that only the two rows set below reach the listing.
    BorrarFilasElemento();
    Filas.TextoFila[1] = QStringLiteral("3/8 4");
    Filas.TextoFila[2] = QStringLiteral("3/8 6");
    Filas.CantidadFila[1] = 1;
    Filas.CantidadFila[2] = 1;
    Filas.NumeroFilas = 2;

    SuperficieImpresion superficie;
    LlenarFilasListado(superficie, 0);

    // The missing definition "3/8 4" is appended as entry 2. The existing entry 1 keeps its code,
    // which shows that creation adds entries and never overwrites them.
    EXPECT_EQ(TablaListado.NumeroColumnasTabla, 2);
    EXPECT_EQ(TablaListado.Texto(1, IndiceColumna(QStringLiteral("REFERENCIA"))), QStringLiteral("R00"));
    EXPECT_EQ(TablaListado.Texto(2, IndiceColumna(QStringLiteral("REFERENCIA"))), QStringLiteral("R07"));
    EXPECT_EQ(NumeroReferencias, 2);
    EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("3/8 4"));
}
