// Dowel-basket lines: checks, the basket's bars and weights, the canonical text, the counts and the
// dowel table.
#include <gtest/gtest.h>

#include <cmath>

#include "EntornoEspeciales.h"
#include "especiales/Pasajuntas.h"
#include "plataforma/Dialogos.h"

namespace {

// Fixture for the dowel-basket tests: on top of the shared special-items environment it defines
// the three bar types the lines below name, bar 1 as "1" or "#8" and bar 2 as "3/8" or "#3".
class Pasajuntas : public PruebaEspeciales {
protected:
    void SetUp() override {
        PruebaEspeciales::SetUp();
        // Arguments are the bar index, the names the bar answers to, the diameter and two weights
        // per metre; the first weight is used by default and the second when BaseDePesos is 1, so
        // the 4.05 m of dowel bar weighs 4.05 × 3.973 = 16.09 or 4.05 × 4.0 = 16.2.
        DefinirBarra(1, {"1", "#8"}, 25.4f, 3.973f, 4.0f);
        DefinirBarra(2, {"3/8", "#3"}, 9.5f, 0.56f, 0.56f);
        DefinirBarra(3, {"1/2"}, 12.7f, 0.994f, 0.994f);
    }
};

// Fields in order: quantity 12, the keyword, the bar names for Pasadores, Bastones, Laterales and
// Rigidizadores, then length 3, height 0.11, width 0.45, dowel spacing 0.35, stiffener spacing
// 0.75, leg hook 0.07 and waste 2.5 percent.
const char* const LineaEjemplo = "12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5";

TEST_F(Pasajuntas, CanastaDelEjemplo) {
    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, LineaEjemplo, mensaje, cantidad);
    ASSERT_EQ(mensaje, "BIEN");
    EXPECT_EQ(cantidad, 12);
    EXPECT_EQ(d.BarraPasadores, 1);
    EXPECT_EQ(d.BarraBastones, 2);
    EXPECT_EQ(d.BarraLaterales, 2);
    EXPECT_EQ(d.BarraRigidizadores, 2);
    EXPECT_FLOAT_EQ(d.Longitud, 3);
    EXPECT_FLOAT_EQ(d.Altura, 0.11f);
    EXPECT_FLOAT_EQ(d.Ancho, 0.45f);
    EXPECT_FLOAT_EQ(d.SeparacionPasadores, 0.35f);
    EXPECT_FLOAT_EQ(d.SeparacionRigidizadores, 0.75f);
    EXPECT_FLOAT_EQ(d.GanchoBaston, 0.07f);
    EXPECT_FLOAT_EQ(d.Desperdicio, 2.5f);
    // 3 / 0.35 = 8.57 holds 8 whole spaces, so 9 dowels with one at each end; each dowel gets two
    // Bastones, hence 18.
    EXPECT_EQ(d.NumeroPasadores, 9);
    EXPECT_EQ(d.NumeroBastones, 18);
    EXPECT_EQ(d.NumeroLaterales, 4);
    // 3 / 0.75 = 4 spaces, so 5 stiffeners counting both ends.
    EXPECT_EQ(d.NumeroRigidizadores, 5);
    EXPECT_FLOAT_EQ(d.LongitudBaston, 0.242f);
    EXPECT_FLOAT_EQ(d.LongitudPasador, 0.45f);
    EXPECT_FLOAT_EQ(d.LongitudRigidizador, 0.45f);
    EXPECT_FLOAT_EQ(d.LongitudLateral, 3);
    // The dowel total keeps its decimals: 9 × 0.45 = 4.05.
    EXPECT_FLOAT_EQ(d.LongitudTotalPasadores, 4.05f);
    // The other totals come out in whole metres: 5 × 0.45 = 2.25 gives 2, 4 × 3 = 12 and 18 ×
    // 0.242 = 4.356 gives 4.
    EXPECT_EQ(d.LongitudTotalRigidizadores, 2);
    EXPECT_EQ(d.LongitudTotalLaterales, 12);
    EXPECT_EQ(d.LongitudTotalBastones, 4);
    // Weights use the whole-metre totals and the default weight column: 4.05 × 3.973 = 16.09, then
    // 2, 12 and 4 metres × 0.56.
    EXPECT_FLOAT_EQ(d.PesoPasadores, 16.09f);
    EXPECT_FLOAT_EQ(d.PesoRigidizadores, 1.12f);
    EXPECT_FLOAT_EQ(d.PesoLaterales, 6.72f);
    EXPECT_FLOAT_EQ(d.PesoBastones, 2.24f);
    // Waste of 2.5 percent multiplies by 1.025 and rounds to two decimals: 1.148 gives 1.15, 6.888
    // gives 6.89, 2.296 gives 2.3.
    EXPECT_FLOAT_EQ(d.PesoRigidizadoresConDesperdicio, 1.15f);
    EXPECT_FLOAT_EQ(d.PesoLateralesConDesperdicio, 6.89f);
    EXPECT_FLOAT_EQ(d.PesoBastonesConDesperdicio, 2.3f);
    // 16.09 + 1.12 + 6.72 + 2.24 = 26.17; the total with waste adds the dowels without waste:
    // 16.09 + 1.15 + 6.89 + 2.3 = 26.43.
    EXPECT_FLOAT_EQ(d.PesoTotal, 26.17f);
    EXPECT_FLOAT_EQ(d.PesoTotalConDesperdicio, 26.43f);
}

TEST_F(Pasajuntas, PesosSegunLaBaseDePesos) {
    BaseDePesos = 1;  // standard weights: 4.0 kg/m for the dowel type
    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, LineaEjemplo, mensaje, cantidad);
    ASSERT_EQ(mensaje, "BIEN");
    // Same 4.05 m of dowel bar, now times the second weight column: 4.05 × 4.0 = 16.2.
    EXPECT_FLOAT_EQ(d.PesoPasadores, 16.2f);
}

TEST_F(Pasajuntas, NumeroDePasadoresEnPrecisionSencilla) {
    struct Caso {
        float longitud, separacion;
        int16_t pasadores;
    } casos[] = {{3, 0.35f, 9}, {3, 0.25f, 13}, {3, 0.3f, 10}, {12, 1, 13}, {0.3f, 0.3f, 2}};
    for (const Caso& c : casos) {
        DatosPasajuntas d;
        QString mensaje;
        // Argument order: record, length, height, dowel spacing, width, the four bar indices,
        // waste, stiffener spacing, leg hook and the message.
        CalcularBarrasPasajuntas(d, c.longitud, 0.11f, c.separacion, 0.45f, 1, 2, 2, 2, 0, 0.75f, 0.07f, mensaje);
        EXPECT_EQ(mensaje, "BIEN") << c.longitud << " / " << c.separacion;
        EXPECT_EQ(d.NumeroPasadores, c.pasadores) << c.longitud << " / " << c.separacion;
        EXPECT_EQ(d.NumeroBastones, 2 * c.pasadores);
    }
}

TEST_F(Pasajuntas, RigidizadoresConSeparacionIgualOMayorQueLaLongitud) {
    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = 0;
    // A stiffener spacing equal to the length passes the line check, which refuses one above it
    // (the 3.5 case in MensajesDeLaLinea).
    RevisarLineaPasajuntas(d, "4 PASAJUNTA 1 3/8 3/8 3/8 3 0.11 0.45 0.35 3 0.07 2.5", mensaje, cantidad);
    ASSERT_EQ(mensaje, "BIEN");
    // 3 / 3 is a single space, so one stiffener at each end.
    EXPECT_EQ(d.NumeroRigidizadores, 2);
    // Called directly, a spacing above the length is taken as the length.
    CalcularBarrasPasajuntas(d, 3, 0.11f, 0.35f, 0.45f, 1, 2, 2, 2, 2.5f, 4, 0.07f, mensaje);
    EXPECT_EQ(mensaje, "BIEN");
    EXPECT_FLOAT_EQ(d.SeparacionRigidizadores, 3);
    EXPECT_EQ(d.NumeroRigidizadores, 2);
}

TEST_F(Pasajuntas, MensajesDeLaLinea) {
    // Every unknown-bar message is this prefix, the name as written, two spaces and the bar's
    // role; with two unknown names only the first one checked is reported.
    const QString para = QString::fromUtf8("No está definida la barra ");
    struct Caso {
        const char* linea;
        QString mensaje;
    } casos[] = {
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07", "No hay datos para definir un pasajuntas"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3,00 0.11 0.45 0.35 0.75 0.07 2.5", "No hay datos para definir un pasajuntas"},
        {"0 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5",
         "La cantidad de pasajuntas debe ser mayor que cero"},
        {"-2 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5",
         "La cantidad de pasajuntas debe ser mayor que cero"},
        {"2.5 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", "La cantidad debe ser un entero"},
        {"12 PASAJUNTAS 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5",
         QString::fromUtf8("El segundo término debe ser PASAJUNTA")},
        {"12 PASAJUNTA 9/8 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", para + "9/8  para los pasadores"},
        {"12 PASAJUNTA 1 Q Z 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", para + "Q  para los bastones"},
        {"12 PASAJUNTA 1 3/8 Z 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", para + "Z  para los laterales"},
        {"12 PASAJUNTA 1 3/8 3/8 X 3.00 0.11 0.45 0.35 0.75 0.07 2.5", para + "X  para los rigidizadores"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 0.2 0.11 0.45 0.35 0.2 0.07 2.5",
         "La longitud debe ser mayor que 0.2 y menor que 12 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 12.01 0.11 0.45 0.35 0.75 0.07 2.5",
         "La longitud debe ser mayor que 0.2 y menor que 12 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0 0.45 0.35 0.75 0.07 2.5", "La altura debe ser menor que 1.0 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 1.01 0.45 0.35 0.75 0.07 2.5", "La altura debe ser menor que 1.0 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0 0.35 0.75 0.07 2.5", "La base debe ser menor que 1.0 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 1.5 0.35 0.75 0.07 2.5", "La base debe ser menor que 1.0 metros"},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0 0.75 0.07 2.5",
         QString::fromUtf8("La separación entre pasadores debe ser menor que 1.0 metros")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 1.01 0.75 0.07 2.5",
         QString::fromUtf8("La separación entre pasadores debe ser menor que 1.0 metros")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 6 0.11 0.45 0.35 5.01 0.07 2.5",
         QString::fromUtf8("La separación entre rigidizadores debe ser menor que 5.0 metros")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0 0.07 2.5",
         QString::fromUtf8("La separación entre rigidizadores debe ser menor que 5.0 metros")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 3.5 0.07 2.5",
         QString::fromUtf8("La separación entre rigidizadores no puede ser mayor que la longitud")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0 2.5",
         QString::fromUtf8("La longitud del gancho en el bastón es erronea")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 1.01 2.5",
         QString::fromUtf8("La longitud del gancho en el bastón es erronea")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 -0.5",
         QString::fromUtf8("El desperdicio esperado no es válido")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 100.5",
         QString::fromUtf8("El desperdicio esperado no es válido")},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 0.5 0.11 0.45 0.8 0.5 0.07 2.5",
         QString::fromUtf8("El número de pasadores no es válido  1")},
    };
    // Each line fails exactly one check, and the message of the first failing check is the one
    // delivered.
    for (const Caso& c : casos) {
        DatosPasajuntas d;
        QString mensaje;
        // The quantity starts at a value no line produces, so these cases do not depend on it.
        int32_t cantidad = -7;
        RevisarLineaPasajuntas(d, c.linea, mensaje, cantidad);
        EXPECT_EQ(mensaje, c.mensaje) << c.linea;
    }
}

// Edges accepted: length 12, height, width, dowel spacing and hook of 1, waste of 0 and 100,
// stiffener spacing 5 on a length of 6, a lowercase keyword, alias bar names and commas as field
// separators.
TEST_F(Pasajuntas, LimitesAceptados) {
    const char* const lineas[] = {
        "1 PASAJUNTA 1 3/8 3/8 3/8 12 0.11 0.45 0.35 0.75 0.07 2.5",
        "1 PASAJUNTA 1 3/8 3/8 3/8 3 1 1 1 0.75 1 0",
        "1 PASAJUNTA 1 3/8 3/8 3/8 6 0.11 0.45 0.35 5 0.07 100",
        "1 pasajunta #8 #3 3/8 1/2 3 0.11 0.45 0.35 0.75 0.07 2.5",
        "1,PASAJUNTA,1,3/8,3/8,3/8,3,0.11,0.45,0.35,0.75,0.07,2.5",
    };
    for (const char* linea : lineas) {
        DatosPasajuntas d;
        QString mensaje;
        int32_t cantidad = 0;
        RevisarLineaPasajuntas(d, linea, mensaje, cantidad);
        EXPECT_EQ(mensaje, "BIEN") << linea;
        EXPECT_EQ(cantidad, 1) << linea;
    }
}

TEST_F(Pasajuntas, RegistroYCantidadTrasUnaFalla) {
    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = -7;
    // A later check fails: the quantity was already delivered, the record is all zero.
    RevisarLineaPasajuntas(d, "5 PASAJUNTA 1 3/8 3/8 3/8 3.00 0 0.45 0.35 0.75 0.07 2.5", mensaje, cantidad);
    EXPECT_EQ(cantidad, 5);
    EXPECT_FLOAT_EQ(d.Longitud, 0);
    EXPECT_EQ(d.BarraPasadores, 0);
    // The quantity checks fail: the caller's quantity stays.
    cantidad = -7;
    RevisarLineaPasajuntas(d, "2.5 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5", mensaje, cantidad);
    EXPECT_EQ(cantidad, -7);
    // Too few dowels: the inputs and the count are kept.
    RevisarLineaPasajuntas(d, "3 PASAJUNTA 1 3/8 3/8 3/8 0.5 0.11 0.45 0.8 0.5 0.07 2.5", mensaje, cantidad);
    // One dowel from 0.5 / 0.8 is refused, yet the inputs and that count stay in the record while
    // the Bastones and the weights remain zero.
    EXPECT_EQ(d.NumeroPasadores, 1);
    EXPECT_FLOAT_EQ(d.Longitud, 0.5f);
    EXPECT_FLOAT_EQ(d.SeparacionPasadores, 0.8f);
    EXPECT_EQ(d.BarraPasadores, 1);
    EXPECT_EQ(d.NumeroBastones, 0);
    EXPECT_FLOAT_EQ(d.PesoTotalConDesperdicio, 0);
}

TEST_F(Pasajuntas, CuentasQueNoCabenSeRechazan) {
    DatosPasajuntas d;
    QString mensaje;
    // A spacing of a tenth of a millimetre: 30000 dowels and 60000 legs do not fit the counts.
    CalcularBarrasPasajuntas(d, 3, 0.11f, 0.0001f, 0.45f, 1, 2, 2, 2, 0, 0.75f, 0.07f, mensaje);
    EXPECT_TRUE(mensaje.startsWith(QString::fromUtf8("El número de pasadores no es válido  ")))
        << mensaje.toStdString();
    EXPECT_EQ(d.NumeroBastones, 0);
    EXPECT_FLOAT_EQ(d.PesoTotal, 0);
    // A stiffener spacing of 0.00001 on 3 m gives 300000 stiffeners and is refused with the
    // stiffener message, leaving their count zero.
    CalcularBarrasPasajuntas(d, 3, 0.11f, 0.35f, 0.45f, 1, 2, 2, 2, 0, 0.00001f, 0.07f, mensaje);
    EXPECT_TRUE(mensaje.startsWith(QString::fromUtf8("El número de rigidizadores no es válido  ")))
        << mensaje.toStdString();
    EXPECT_EQ(d.NumeroRigidizadores, 0);
    // A NaN spacing yields no usable count and is refused by the same check.
    CalcularBarrasPasajuntas(d, 3, 0.11f, 0.35f, 0.45f, 1, 2, 2, 2, 0, std::nanf(""), 0.07f, mensaje);
    EXPECT_TRUE(mensaje.startsWith(QString::fromUtf8("El número de rigidizadores no es válido  ")))
        << mensaje.toStdString();
    // Through the line the same spacing is refused with the dowel message.
    int32_t cantidad = 0;
    // A dowel spacing of 0.0001 lies inside the line's accepted range up to 1, so here the refusal
    // comes from the calculation's count check.
    RevisarLineaPasajuntas(d, "1 PASAJUNTA 1 3/8 3/8 3/8 12 1 0.45 0.0001 0.75 0.07 0", mensaje, cantidad);
    EXPECT_TRUE(mensaje.startsWith(QString::fromUtf8("El número de pasadores no es válido  ")))
        << mensaje.toStdString();
}

TEST_F(Pasajuntas, TextoCanonico) {
    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, LineaEjemplo, mensaje, cantidad);
    ASSERT_EQ(mensaje, "BIEN");
    // Canonical body: uppercase keyword, each bar by its first name, and numbers in the fixed
    // format shown here.
    const QString cuerpo = "PASAJUNTA 1 3/8 3/8 3/8  3  .11  .45  .35 0.75  .07  2.5";
    // A positive quantity is written with a space on each side before the body; zero or a negative
    // quantity leaves it out.
    EXPECT_EQ(ArmarTextoPasajuntas(12, d), " 12 " + cuerpo);
    EXPECT_EQ(ArmarTextoPasajuntas(0, d), cuerpo);
    EXPECT_EQ(ArmarTextoPasajuntas(-3, d), cuerpo);
    struct Caso {
        const char* linea;
        int16_t conCantidad;
        QString texto;
    } casos[] = {
        {LineaEjemplo, 0, cuerpo},
        {LineaEjemplo, -1, " 12 " + cuerpo},
        {"12 pasajunta #8 #3 3/8 #3 3 .11 .45 .35 .75 .07 2.5", 0, cuerpo},
        {"12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0 0.45 0.35 0.75 0.07 2.5", 0, ""},
    };
    // A second argument of 0 writes the body alone and -1 adds the line's quantity; alias names
    // such as "#8" and "#3" come back as "1" and "3/8", and a line that fails its checks gives an
    // empty text.
    for (const Caso& c : casos) EXPECT_EQ(TextoDeLineaPasajuntas(c.linea, c.conCantidad), c.texto) << c.linea;
    // The text reads back into the same basket.
    EXPECT_EQ(TextoDeLineaPasajuntas(ArmarTextoPasajuntas(12, d), -1), " 12 " + cuerpo);
}

TEST_F(Pasajuntas, CuentasPorLineaElementoYLista) {
    // The second argument multiplies the element's line quantities: (4 + 2) × 3 = 18; the list
    // then adds element 2's 1 × 2 for 20, so "1 PASAJUNTA" counts even without its other fields.
    PonerElemento(1, 3,
                  {"4 PASAJUNTA 1 3/8 3/8 3/8 3 0.11 0.45 0.35 0.75 0.07 2.5", "5 3/8 6",
                   "2 pasajunta 1 3/8 3/8 3/8 3 0.11 0.45 0.35 0.75 0.07 2.5"});
    PonerElemento(2, 2, {"1 PASAJUNTA"});
    // Lines whose second term is not the keyword, empty lines and a lone number all count zero.
    EXPECT_EQ(CantidadPasajuntasEnLinea("5 3/8 6"), 0);
    EXPECT_EQ(CantidadPasajuntasEnLinea(""), 0);
    EXPECT_EQ(CantidadPasajuntasEnLinea("7"), 0);
    EXPECT_EQ(CantidadPasajuntasEnElemento(0, 1), 18);
    EXPECT_EQ(CantidadPasajuntasEnLista(0), 20);
}

TEST_F(Pasajuntas, TablaDePasadores) {
    // Queues the OK reply for the message box that the missing file raises.
    dialogos.ResponderMensaje(vbOK);
    LeerPasadoresPasajuntas();
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_EQ(dialogos.TextosMostrados()[0],
              QString::fromUtf8("No se encontró el archivo ") + programa + "/pasadores_pasajuntas.csv");
    EXPECT_EQ(NumeroPasadoresPasajuntas, 0);
    // With no rows loaded every lookup gives -1.
    EXPECT_EQ(IndicePasadorPorDiametro(1, 0.45f), -1);

    // Each row holds length, diameter, item and value, split by commas or spaces; the blank line
    // is skipped, so two rows load, numbered from 1.
    EscribirArchivoPrograma("pasadores_pasajuntas.csv", "45,254,PAS-1-45,1.5\r\n\r\n35 191 PAS-34-35 2\r\n");
    LeerPasadoresPasajuntas();
    ASSERT_EQ(NumeroPasadoresPasajuntas, 2);
    // Lengths are read times 10 (45 gives 450) and diameters divided by 10 (254 gives 25.4).
    EXPECT_FLOAT_EQ(PasadoresPasajuntas[1].Longitud, 450);
    EXPECT_FLOAT_EQ(PasadoresPasajuntas[1].Diametro, 25.4f);
    EXPECT_EQ(PasadoresPasajuntas[1].Item, "PAS-1-45");
    EXPECT_FLOAT_EQ(PasadoresPasajuntas[1].Valor, 1.5f);
    EXPECT_FLOAT_EQ(PasadoresPasajuntas[2].Longitud, 350);

    // Extra bars to probe the diameter match: 23.5 is 1.9 from the row's 25.4, 27.5 is 2.1 from
    // it.
    DefinirBarra(4, {"X1"}, 23.5f, 1, 1);
    DefinirBarra(5, {"X2"}, 27.5f, 1, 1);
    struct Caso {
        int16_t barra;
        float longitud;
        int16_t fila;
    } casos[] = {{1, 0.45f, 1},   {1, 0.446f, 1}, {1, 0.454f, 1}, {1, 0.444f, -1},
                 {1, 0.456f, -1}, {4, 0.45f, 1},  {5, 0.45f, -1}, {2, 0.35f, -1}};
    for (const Caso& c : casos)
        EXPECT_EQ(IndicePasadorPorDiametro(c.barra, c.longitud), c.fila) << c.barra << " " << c.longitud;

    // A later missing file leaves the table as it was.
    BorrarArchivoPrograma("pasadores_pasajuntas.csv");
    dialogos.ResponderMensaje(vbOK);
    LeerPasadoresPasajuntas();
    // Both rows are still there after the failed read.
    EXPECT_EQ(NumeroPasadoresPasajuntas, 2);
}

}  // namespace
