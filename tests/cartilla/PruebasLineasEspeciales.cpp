// The interpreter on joist, connector, dowel-basket and pile-cage lines: the record it fills and
// every message of these four kinds.
#include <gtest/gtest.h>
#include <QFile>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "comun/Entorno.h"
#include "entorno/Edicion.h"
#include "especiales/Joist.h"

namespace {

// Fixture that points the program folder at a temporary directory and writes there the joist,
// component and connector files these lines read. It also replaces the global bar table with five
// made-up types. TearDown restores the saved table, count and base, and empties the joist tables
// again, so no test sees another's data.
class LineasEspeciales : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa_ = UsarCarpetaProgramaTemporal();
        // One joist reference, J45A1, in three rows that differ only in span and loads; the weight
        // column is the same 6.1 in every row.
        Escribir("JoistSencillos.csv",
                 "REFERENCIA,ALTURA,LUZ,CARGA TOTAL,CARGA VIVA,PESO\r\n"
                 "J45A1,0.45,4.00,900,540,6.1\r\n"
                 "J45A1,0.45,5.30,700,420,6.1\r\n"
                 "J45A1,0.45,6.00,600,360,6.1\r\n");
        Escribir("COMPONENTES BASICOS.csv",
                 "ITEM,REFERENCIA,DESCRIPCION,UNIDAD,BODEGA,COSTO,PESO\r\n"
                 "A11,L1.5,ANGULO,ML,1,0,1.1\r\n"
                 "V56,VL3/8,VARILLA,ML,1,0,0.56\r\n");
        // Lists the two items of the basic components file, A11 and V56, against the reference
        // J45A1.
        Escribir("COMPONENTES JOIST.csv", "J45A1,A11,V56\r\n");
        Escribir("conectoresestandar.csv", "PESO,PRECIO,SEPARACION\r\n0.07,1200,0.3\r\n");
        // Emptied after the files are written, so the joist and connector tables are filled from
        // the files above and not from whatever an earlier test loaded; the connector weight of
        // 0.07 that the tests expect comes from that file.
        VaciarTablasJoist();

        // The real table, count and base are kept aside here and put back in TearDown. Every slot
        // is then reset, so only indices 1 to 5 hold types and slot 0 stays empty.
        barras_ = Barras;
        numeroBarras_ = NumeroBarras;
        base_ = BaseDePesos;
        for (TipoBarra& b : Barras) b = TipoBarra{};
        Barra(1, "1", 25.4f, 3.973f);
        Barra(2, "3/8", 9.5f, 0.56f);
        Barra(3, "T1", 25.4f, 1.0f);
        Barra(4, "T2", 9.5f, 0.5f);
        // E1 is flagged as sold only in straight standard lengths (-1 as true). The dowel-basket
        // messages test refuses it unless Continuar is set.
        Barra(5, "E1", 25.4f, 3.973f).SoloEstandar = -1;
        for (TipoBarra& b : Barras) b.LongitudMaximaFabricacion = 6;  // shorter than any cage here
        NumeroBarras = 5;
        BaseDePesos = 0;
    }
    void TearDown() override {
        Barras = barras_;
        NumeroBarras = numeroBarras_;
        BaseDePesos = base_;
        VaciarTablasJoist();
        PruebaKestra::TearDown();
    }

    // Writes the raw bytes, CRLF endings included. ASSERT_TRUE in a void helper only returns from
    // this helper, so a failed open lets SetUp carry on with the file missing.
    void Escribir(const QString& nombre, const QByteArray& contenido) {
        QFile f(programa_ + "/" + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    // Sets only the name in the first nomenclature slot, the diameter and both weight entries. It
    // returns the slot so a caller can set more, as E1 does.
    static TipoBarra& Barra(int k, const QString& nombre, float diametro, float peso) {
        TipoBarra& b = Barras[k];
        b.Nomenclatura[1] = nombre;
        b.Diametro = diametro;
        b.W = {peso, peso};
        return b;
    }
    // Runs the interpreter on one line into record slot 0, with a fresh output string and column
    // -1. With continuar 0 the answer is the first refusal; with 1 the tests show the record still
    // being filled after a refusal.
    static QString Analizar(const QString& linea, int16_t continuar = 0) {
        QString salida;
        int16_t columna = -1;
        return AnalizarLinea(linea, 0, continuar, salida, columna, 0);
    }
    // Slot 0 is the record that the last Analizar call filled, since Analizar always passes index
    // 0.
    static const LineaAnalizada& R() { return LineasAnalizadas[0]; }

private:
    QString programa_;
    TablaBarras barras_;
    int16_t numeroBarras_ = 0;
    int16_t base_ = 0;
};

TEST_F(LineasEspeciales, Joist) {
    // The line has quantity, keyword, reference and length, and no fifth field. So the hook code
    // stays empty and connectors stay off.
    ASSERT_EQ(Analizar("21 JOIST J45A1 5.30"), "BIEN");
    EXPECT_EQ(R().Cantidad, 21);
    EXPECT_EQ(R().TipoFigura, 17);
    for (float v : {R().Longitud, R().LongitudCorte, R().LongitudRecta, R().DimensionMayor, R().DimensionMenor})
        EXPECT_FLOAT_EQ(v, 5.3f);
    EXPECT_TRUE(R().CodigoGancho1.isEmpty());
    EXPECT_EQ(R().ConConectores, 0);
    EXPECT_FLOAT_EQ(R().Peso, 26.94f);
    EXPECT_EQ(R().IndiceJoist, 1);  // the row found from a length of 1 upwards
    EXPECT_EQ(R().IndiceBarra, 0);

    // A trailing C in either case is stored upper-cased as the hook code and turns connectors on.
    for (const char* linea : {"21 JOIST J45A1 5.30 C", "21 joist j45a1 5.30 c"}) {
        ASSERT_EQ(Analizar(linea), "BIEN") << linea;
        EXPECT_EQ(R().CodigoGancho1, "C");
        EXPECT_EQ(R().ConConectores, 1);
    }
    // Never rounded nor compared with a bar type's maximum length, in this edition too.
    ASSERT_TRUE(EdicionActiva.Torvalle);
    // The five decimals are kept as given. 12 itself is accepted, while the messages test refuses
    // 12.01, so the upper bound is inclusive.
    ASSERT_EQ(Analizar("2 JOIST J45A1 5.12345"), "BIEN");
    EXPECT_FLOAT_EQ(R().Longitud, 5.12345f);
    EXPECT_EQ(Analizar("2 JOIST J45A1 12"), "BIEN");
}

TEST_F(LineasEspeciales, MensajesDeJoistYConector) {
    struct Caso {
        const char* linea;
        QString mensaje;
    } casos[] = {
        {"21 JOIST J45A1", "Los datos de JOIST son: Cantidad - JOIST - Referencia - Longitud -'C' "},
        {"21 JOIST J45A1 5.30 C X", "Los datos de JOIST son: Cantidad - JOIST - Referencia - Longitud -'C' "},
        {"21 JOIST J45A1 12.01", "La longitud debe ser mayor que cero y menor que 12"},
        {"21 JOIST J45A1 0", "La longitud debe ser mayor que cero y menor que 12"},
        {"21 JOIST J45A1 5.30 X", QString::fromUtf8("El quinto dato debe ser nulo o una ''C'' para sección compuesta")},
        {"21 JOIST J99 5.30", QString::fromUtf8("No está definido el joist J99")},
        {"40 CONECTOR 3", "Los datos de conector son: Cantidad - CONECTOR"},
    };
    // Every case runs with Continuar 0. The first two show that too few and too many fields give
    // the same usage text.
    for (const Caso& c : casos) EXPECT_EQ(Analizar(c.linea), c.mensaje) << c.linea;
}

TEST_F(LineasEspeciales, JoistYConectorSiguenTrasUnaFallaConContinuar) {
    // With Continuar, the bad fifth field is reported, but the record is still built with
    // connectors and the same 26.94 weight as the plain line.
    EXPECT_EQ(Analizar("21 JOIST J45A1 5.30 X", 1),
              QString::fromUtf8("El quinto dato debe ser nulo o una ''C'' para sección compuesta"));
    EXPECT_EQ(R().TipoFigura, 17);
    EXPECT_EQ(R().ConConectores, 1);
    EXPECT_EQ(R().IndiceJoist, 1);
    EXPECT_FLOAT_EQ(R().Peso, 26.94f);

    // A length beyond the float range goes on to an empty design.
    EXPECT_EQ(Analizar("21 JOIST J45A1 1E40", 1), "La longitud debe ser mayor que cero y menor que 12");
    EXPECT_FLOAT_EQ(R().Peso, 0);

    // The extra field is refused, yet the record still gets the connector kind and the weight from
    // the connector file.
    EXPECT_EQ(Analizar("40 CONECTOR 3", 1), "Los datos de conector son: Cantidad - CONECTOR");
    EXPECT_EQ(R().TipoFigura, 18);
    EXPECT_FLOAT_EQ(R().Peso, 0.07f);
}

TEST_F(LineasEspeciales, Conector) {
    // A connector line holds only quantity and keyword, so its length stays zero.
    ASSERT_EQ(Analizar("40 CONECTOR"), "BIEN");
    EXPECT_EQ(R().Cantidad, 40);
    EXPECT_EQ(R().TipoFigura, 18);
    EXPECT_EQ(R().ConConectores, 1);
    EXPECT_FLOAT_EQ(R().Peso, 0.07f);  // read from the connector file before the first use
    EXPECT_FLOAT_EQ(R().Longitud, 0);
}

TEST_F(LineasEspeciales, Pasajunta) {
    // After the keyword come the dowel bar type, three 3/8 types, the length 3.00, the height
    // 0.11, then 0.45, 0.35, 0.75, 0.07 and 2.5. The length is copied into four fields and the
    // height into two.
    ASSERT_EQ(Analizar("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"), "BIEN");
    EXPECT_EQ(R().Cantidad, 12);
    EXPECT_EQ(R().TipoFigura, 19);
    for (float v : {R().Longitud, R().LongitudCorte, R().LongitudRecta, R().DimensionMayor}) EXPECT_FLOAT_EQ(v, 3);
    EXPECT_FLOAT_EQ(R().DimensionY, 0.11f);
    EXPECT_FLOAT_EQ(R().Altura, 0.11f);
    EXPECT_FLOAT_EQ(R().Lado1, 0.45f);
    EXPECT_FLOAT_EQ(R().Lado2, 0.35f);
    EXPECT_FLOAT_EQ(R().Lado3, 1);  // the dowel bar type's index
    EXPECT_EQ(R().IndiceBarra, 0);
    EXPECT_EQ(R().MarcaPasajunta, 1);
    EXPECT_FLOAT_EQ(R().Peso, 26.43f);  // one basket with waste
}

TEST_F(LineasEspeciales, MensajesDePasajuntaYPilote) {
    struct Caso {
        const char* linea;
        int16_t continuar;
        QString mensaje;
    } casos[] = {
        // The preamble looks the dowel type up before the basket check sees the line.
        {"12 PASAJUNTA 9/8 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", 0,
         QString::fromUtf8("No está definida la barra 9/8")},
        {"12 PASAJUNTA 1 Q 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", 0,
         QString::fromUtf8("No está definida la barra Q  para los bastones")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0 0.45 0.35 0.75 0.07 2.5", 1, "La altura debe ser menor que 1.0 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07", 0, "No hay datos para definir un pasajuntas"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 0.5 0.11 0.45 0.8 0.5 0.07 2.5", 0,
         QString::fromUtf8("El número de pasadores no es válido  1")},
        // With Continuar the basket check has the last word: its refusal, or "BIEN" after a refused
        // preamble.
        {"2.5 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", 1, "La cantidad debe ser un entero"},
        {"12 PASAJUNTA E1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", 0,
         QString::fromUtf8("El diámetro E1  Solo se distribuye en longitudes rectas estándar")},
        {"12 PASAJUNTA E1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", 1, "BIEN"},
        {"2 PILOTE 0.6 1 T1 3 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", 1, "La cantidad de barras debe ser 4 o mayor"},
        {"2 PILOTE 0 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", 0,
         QString::fromUtf8("Error en el diámetro del pilote")},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 H 0.1 T2 1 10 0.15", 0,
         QString::fromUtf8("El tipo de reefuerzo transversal debe ser ''E'' ó ''C''")},
        {"2 PILOTE 0.6 7 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", 0, "Solo se permiten 6 secciones de barras"},
        {"2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 11 E 0.1 T2 1 10 0.15", 1, "Solo se permiten 10 secciones de espirales"},
    };
    // Continuar varies by case. The two E1 lines differ only in that flag: 0 stops at the bar
    // refusal, 1 lets the basket check answer BIEN.
    for (const Caso& c : casos) EXPECT_EQ(Analizar(c.linea, c.continuar), c.mensaje) << c.linea;
}

TEST_F(LineasEspeciales, Pilote) {
    // The accepted pile line keeps its diameter of 0.6 in three fields and stores the transverse
    // kind E as the first hook code.
    ASSERT_EQ(Analizar("2 PILOTE 0.6 1 T1 8 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15"), "BIEN");
    EXPECT_EQ(R().Cantidad, 2);
    EXPECT_EQ(R().TipoFigura, 20);
    for (float v : {R().Longitud, R().LongitudCorte, R().LongitudRecta, R().DimensionMayor}) EXPECT_FLOAT_EQ(v, 12.3f);
    for (float v : {R().DimensionY, R().Altura, R().DiametroCirculo}) EXPECT_FLOAT_EQ(v, 0.6f);
    EXPECT_EQ(R().CodigoGancho1, "E");
    EXPECT_EQ(R().MarcaPilote, 1);
    EXPECT_EQ(R().IndiceBarra, 0);
    // 8 bars of 12.3 m at 1 kg/m, 10 turns of 0.602 m at 0.5 kg/m and 4 rings of 0.6 m at 0.5 kg/m.
    const double pi = 3.14159265358979;
    EXPECT_NEAR(R().Peso, 98.4 + 0.5 * 0.602 * pi * 10 + 0.5 * 4 * pi * 0.6, 1e-3);

    // Lower-case keyword, bar types and transverse kind are accepted, and the kind is stored
    // upper-cased.
    ASSERT_EQ(Analizar("1 pilote 0.6 1 t1 8 0 12 0 0 0.3 0 1 c 0.1 t2 1 10 0.15"), "BIEN");
    EXPECT_EQ(R().CodigoGancho1, "C");

    // Refused by the cage check even with Continuar: the mark is set, the kind is not.
    EXPECT_EQ(Analizar("2 PILOTE 0.6 1 T1 3 0 12 0 0 0.3 0 1 E 0.1 T2 1 10 0.15", 1),
              "La cantidad de barras debe ser 4 o mayor");
    EXPECT_EQ(R().MarcaPilote, 1);
    EXPECT_EQ(R().TipoFigura, 0);
}

}  // namespace
