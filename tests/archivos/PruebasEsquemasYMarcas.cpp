// Scheme lines, the warehouse choice from a schedule's tag, the folder marker and the scrambler of
// the control export.
#include <QFile>

#include "entorno/DialogoDirectorioDatos.h"
#include "cartilla/Bodegas.h"
#include "entorno/DirectorioDatos.h"
#include "comun/EntornoDirectorio.h"
#include "archivos/EsquemasYMarcas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "entorno/Edicion.h"

namespace {
// Empty subclass, so these cases run under their own fixture name with PruebaDirectorio's setup
// and teardown.
class PruebasEsquemasYMarcas : public PruebaDirectorio {};
}  // namespace

// The line holds a name, a variable count, a quoted polyline and a quoted variable list in which
// each variable is a name followed by its default, X and Y. So "A .3 1.5 2" fills Variables[1]
// with A, 0.3, 1.5 and 2, and the second argument 5 picks the slot of Esquemas.
TEST_F(PruebasEsquemasYMarcas, SchemeLineWithVariables) {
    LeerEsquemaDeLinea(QStringLiteral("ESTRIBO1  2  \"A 0 B 90\"  \"A .3 1.5 2 B .25 3 4.5\""), 5);
    const DatosEsquema& e = Esquemas[5];
    EXPECT_EQ(e.Nombre, QStringLiteral("ESTRIBO1"));
    EXPECT_EQ(e.NumeroVariables, 2);
    EXPECT_EQ(e.Polilinea, QStringLiteral("A 0 B 90"));
    EXPECT_EQ(e.Variables[1].Nombre, QStringLiteral("A"));
    EXPECT_FLOAT_EQ(e.Variables[1].ValorOmision, 0.3f);
    EXPECT_FLOAT_EQ(e.Variables[1].PosicionX, 1.5f);
    EXPECT_FLOAT_EQ(e.Variables[1].PosicionY, 2.0f);
    EXPECT_EQ(e.Variables[2].Nombre, QStringLiteral("B"));
    EXPECT_FLOAT_EQ(e.Variables[2].PosicionY, 4.5f);
}

TEST_F(PruebasEsquemasYMarcas, SchemeLineWithoutVariablesOrWithTooMany) {
    // A leftover variable name is planted in slot 1 before a line with zero variables is read into
    // that slot.
    Esquemas[1].Variables[1].Nombre = QStringLiteral("VIEJA");
    LeerEsquemaDeLinea(QStringLiteral("RECTO  0  \"A 0\"  \"\""), 1);
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("RECTO"));
    EXPECT_EQ(Esquemas[1].NumeroVariables, 0);
    EXPECT_EQ(Esquemas[1].Polilinea, QStringLiteral("A 0"));
    // A count beyond the table is held to it; an index beyond the table is ignored.
    LeerEsquemaDeLinea(QStringLiteral("X  999  \"A 0\"  \"\""), 2);
    // 999 is cut down to the table's size rather than refused.
    EXPECT_EQ(Esquemas[2].NumeroVariables, MaxVariablesEsquema);
    // Slot MaxEsquemas + 1 lies past the table; nothing is checked, so the call only has to
    // return.
    LeerEsquemaDeLinea(QStringLiteral("X  1  \"A 0\"  \"\""), MaxEsquemas + 1);
}

// The scheme comes from the file's first line, and the second line is not among the values
// checked; a path that does not exist makes AbrirArchivoEsquema return false.
TEST_F(PruebasEsquemasYMarcas, SchemeFileOfOneLine) {
    const QString ruta = CarpetaTemporal() + QStringLiteral("/gancho.esq");
    Escribir(ruta, {QStringLiteral("GANCHO  1  \"A 0\"  \"L .2 0 0\""), QStringLiteral("otra linea")});
    EXPECT_TRUE(AbrirArchivoEsquema(3, ruta));
    EXPECT_EQ(Esquemas[3].Nombre, QStringLiteral("GANCHO"));
    EXPECT_EQ(Esquemas[3].Variables[1].Nombre, QStringLiteral("L"));
    EXPECT_FALSE(AbrirArchivoEsquema(3, CarpetaTemporal() + QStringLiteral("/no.esq")));
}

TEST_F(PruebasEsquemasYMarcas, WarehouseFromTheScheduleTag) {
    // Torvalle with one warehouse: nothing changes.
    BodegaActual = 0;
    SeleccionarBodega(QStringLiteral("BODEGA1"));
    EXPECT_EQ(BodegaActual, 0);

    // With two warehouses, the tag BODEGA1 moves BodegaActual from 0 to 1 and empties the working
    // state; choosing BODEGA1 again changes nothing.
    EdicionDosBodegas();
    DirectorioAccesible();
    NumeroElementos[0] = 3;
    SeleccionarBodega(QStringLiteral("BODEGA1"));
    EXPECT_EQ(BodegaActual, 1);
    EXPECT_EQ(NumeroElementos[0], 0);  // the working state was set up again
    NumeroElementos[0] = 3;
    SeleccionarBodega(QStringLiteral("BODEGA1"));
    EXPECT_EQ(NumeroElementos[0], 3);  // same warehouse: nothing further

    // No tag: the chooser decides.
    int elegida = 0;
    bool ofrecioAmbas = true;
    // The chooser is replaced by a lambda that counts its calls, records whether both warehouses
    // were offered, and picks warehouse 0.
    MostrarSeleccionBodega = [&](bool ambas) {
        ++elegida;
        ofrecioAmbas = ambas;
        BodegaActual = 0;
    };
    SeleccionarBodega(QStringLiteral("SIN MARCA"));
    EXPECT_EQ(elegida, 1);
    // A new schedule belongs to one warehouse: the chooser does not offer both.
    EXPECT_FALSE(ofrecioAmbas);
    EXPECT_EQ(BodegaActual, 0);
    // NumeroElementos was 3 from the previous step and BodegaActual was 1, so picking 0 reset the
    // working state too.
    EXPECT_EQ(NumeroElementos[0], 0);

    // With Ulmeta active instead of Torvalle, the same BODEGA1 tag takes BodegaActual from 1 back
    // to 0.
    EdicionActiva.Torvalle = false;
    EdicionActiva.Ulmeta = true;
    BodegaActual = 1;
    SeleccionarBodega(QStringLiteral("BODEGA1"));
    EXPECT_EQ(BodegaActual, 0);
}

TEST_F(PruebasEsquemasYMarcas, FolderMarkerOnlyWithTwoWarehouses) {
    CarpetasBodega[1][0] = Carpeta(QStringLiteral("b1"));
    // With one warehouse the call still reports success but writes no marker file.
    EXPECT_TRUE(CrearMarcaDeCarpeta(1));
    EXPECT_FALSE(QFile::exists(RutaMarcaDeCarpeta(1)));
    EdicionDosBodegas();
    ASSERT_TRUE(CrearMarcaDeCarpeta(1));
    // The marker's exact contents, ending in CR LF, are compared byte for byte.
    QFile marca(CarpetasBodega[1][0] + QStringLiteral("/Cartillas_kestra/qrtg.tgt"));
    ASSERT_TRUE(marca.open(QIODevice::ReadOnly));
    EXPECT_EQ(marca.readAll(), QByteArray("wobliryn 50962015366\r\n"));
}

// Positions count from 1. With key 0, "AAA" is raised by 1, 2 and 3, giving "BCD", and position 7
// wraps to 0, so the eighth letter gets +1 again. With key 6, "AB" gets (1+6)%7=0 and (2+6)%7=1,
// giving "AC"; with key -1, (1-1)%7=0 leaves "A" unchanged.
TEST(LineaControl, ScramblesByPositionAndKey) {
    struct Caso {
        QString texto;
        int32_t clave;
        QString esperado;
    };
    // Character k is raised by (k + key) mod 7.
    const Caso casos[] = {
        {QString(), 5, QString()},
        {QStringLiteral("AAA"), 0, QStringLiteral("BCD")},
        {QStringLiteral("AAAAAAAA"), 0, QStringLiteral("BCDEFGAB")},
        {QStringLiteral("AB"), 6, QStringLiteral("AC")},
        {QStringLiteral("A"), -1, QStringLiteral("A")},
    };
    // Calling twice with the same arguments must give the same text, so the scrambler keeps no
    // state between calls.
    for (const Caso& caso : casos) {
        EXPECT_EQ(CodificarLineaControl(caso.texto, caso.clave), caso.esperado) << caso.texto.toStdString();
        EXPECT_EQ(CodificarLineaControl(caso.texto, caso.clave), CodificarLineaControl(caso.texto, caso.clave));
    }
    // The output keeps the length of the input: 16 characters in, 16 out.
    EXPECT_EQ(CodificarLineaControl(QStringLiteral("texto de control"), 3).size(), 16);
}
