// Predefined schemes: the scheme line and file, the variables taken from the editor's grid, the
// scheme accepted into the table and a folder of scheme files, with the table's limits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "archivos/EsquemasYMarcas.h"
#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Esquemas.h"
#include "editores/EdicionEsquemas.h"

namespace {

class EdicionEsquemasPrueba : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        for (auto& e : Esquemas) e = DatosEsquema{};
        NumeroEsquemas = 0;
    }
    static void PonerU30(DatosEsquema& e) {
        e = DatosEsquema{};
        e.Nombre = QStringLiteral("U30");
        e.Polilinea = QStringLiteral("AY BX -AY");
        e.NumeroVariables = 2;
        e.Variables[1] = {QStringLiteral("A"), 0.3f, 0.25f, 0.5f};
        e.Variables[2] = {QStringLiteral("B"), 0.5f, 0.5f, 0.8f};
    }
    QString Escribir(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = QDir(CarpetaTemporal()).filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
};

// Saves record 0 to a file, checks its exact bytes, then reads it into slot 7, so the caller picks
// the slot a file is read into.
TEST_F(EdicionEsquemasPrueba, ArchivoDeEsquemaIdaYVuelta) {
    PonerU30(Esquemas[0]);
    const QString ruta = QDir(CarpetaTemporal()).filePath(QStringLiteral("u30.esq"));
    ASSERT_TRUE(GuardarArchivoEsquema(0, ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line holds the name, the variable count, the quoted polyline, and one quoted block in
    // which each variable gives its name and three values. Leading zeros are dropped and the line
    // ends in CRLF.
    EXPECT_EQ(f.readAll(),
              QByteArray("U30    2      \"AY BX -AY\"   \"A    .3    .25    .5   B    .5    .5    .8   \"\r\n"));
    ASSERT_TRUE(LeerArchivoEsquema(7, ruta));
    const DatosEsquema& e = Esquemas[7];
    EXPECT_EQ(e.Nombre, QStringLiteral("U30"));
    EXPECT_EQ(e.Polilinea, QStringLiteral("AY BX -AY"));
    ASSERT_EQ(e.NumeroVariables, 2);
    EXPECT_EQ(e.Variables[2].Nombre, QStringLiteral("B"));
    EXPECT_FLOAT_EQ(e.Variables[1].ValorOmision, 0.3f);
    EXPECT_FLOAT_EQ(e.Variables[2].PosicionY, 0.8f);
    // No variables: an empty quoted block, read back with none.
    Esquemas[0] = DatosEsquema{};
    // A record with no variables must still write its empty quoted block, and reading it back
    // gives a count of zero.
    Esquemas[0].Nombre = QStringLiteral("RECTA");
    Esquemas[0].Polilinea = QStringLiteral("1X, 2Y");
    ASSERT_TRUE(GuardarArchivoEsquema(0, ruta));
    ASSERT_TRUE(LeerArchivoEsquema(7, ruta));
    EXPECT_EQ(Esquemas[7].NumeroVariables, 0);
    EXPECT_EQ(Esquemas[7].Polilinea, QStringLiteral("1X, 2Y"));
}

// The first line declares 21 variables, so the read fails and leaves slot 3 as it was. The valid
// second line is not taken either, and exactly one message is shown.
TEST_F(EdicionEsquemasPrueba, ArchivoConMasDeVeinteVariablesRechazado) {
    QByteArray linea = "MUCHAS   21      \"AY\"   \"";
    for (int k = 1; k <= 21; ++k) linea += "V" + QByteArray::number(k) + "   1   .5   .5   ";
    linea += "\"\r\nSEGUNDA   0   \"1X\"   \"\"\r\n";
    const QString ruta = Escribir(QStringLiteral("muchas.esq"), linea);
    Esquemas[3].Nombre = QStringLiteral("PREVIO");
    // Queues the OK answer for the message box the rejected read is expected to show.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(LeerArchivoEsquema(3, ruta));
    EXPECT_EQ(Esquemas[3].Nombre, QStringLiteral("PREVIO"));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("más de 20 variables")));
}

// Copies the grid rows into record 0. The empty row is skipped, so the rows A, B and A give three
// variables, and the names are trimmed.
TEST_F(EdicionEsquemasPrueba, VariablesDeLaGrilla) {
    Esquemas[0].Variables[1].PosicionX = 0.3f;  // kept: inside 0..1
    Esquemas[0].Variables[2].PosicionX = 1.4f;  // a label dragged out: back to the middle
    std::vector<FilaVariable> filas = {{QStringLiteral(" A "), QStringLiteral("-0.3")},
                                       {QString(), QString()},
                                       {QStringLiteral("B"), QStringLiteral("0.5")},
                                       {QStringLiteral("A"), QStringLiteral("9")}};
    // An empty string means the rows were accepted.
    EXPECT_EQ(AplicarVariablesEsquema(filas), QString());
    ASSERT_EQ(Esquemas[0].NumeroVariables, 3);
    EXPECT_FLOAT_EQ(Esquemas[0].Variables[1].PosicionX, 0.3f);
    EXPECT_FLOAT_EQ(Esquemas[0].Variables[2].PosicionX, 0.5f);
    // The repeated name takes the first row's default, and its cell shows it.
    EXPECT_FLOAT_EQ(Esquemas[0].Variables[3].ValorOmision, -0.3f);
    EXPECT_EQ(filas[3].Valor, QStringLiteral("-.3"));
    // Substitution: -A with A = -0.3 gives .3, and B gives .5.
    EXPECT_EQ(TextoConValoresEsquema(QStringLiteral("-AX BY")), QStringLiteral(".3X .5Y"));
    // Names match letter for letter.
    EXPECT_EQ(TextoConValoresEsquema(QStringLiteral("aX")), QStringLiteral("aX"));
    // The check line is the substituted text after a fixed leading part.
    EXPECT_EQ(LineaDeComprobacionEsquema(QStringLiteral("BY")), QStringLiteral("12 P 3/8  .5Y"));

    struct Caso {
        const char* nombre;
        const char* error;
    };
    const Caso malos[] = {{"A B", "La variable no puede contener espacios"},
                          {"12", "La variable no puede ser un número"}};
    // A bad name anywhere rejects the whole grid, and the valid row C before it is not kept, so
    // the count stays 0.
    for (const Caso& c : malos) {
        std::vector<FilaVariable> f = {{QStringLiteral("C"), QStringLiteral("1")},
                                       {QString::fromUtf8(c.nombre), QStringLiteral("1")}};
        EXPECT_EQ(AplicarVariablesEsquema(f), QString::fromUtf8(c.error));
        EXPECT_EQ(Esquemas[0].NumeroVariables, 0);
    }
}

// Each case passes a reference and a verdict. A blank reference, any space (even a leading one) or
// a verdict other than BIEN gives a message; an empty verdict is accepted without one.
TEST_F(EdicionEsquemasPrueba, ListoParaGuardarYNombreDeArchivo) {
    struct Caso {
        const char* referencia;
        const char* veredicto;
        const char* mensaje;  // empty: ready
    };
    const Caso casos[] = {{"  ", "BIEN", "No se encontró referencia"},
                          {"U 30", "BIEN", "La referencia no puede contener espacios"},
                          {" u30", "BIEN", "La referencia no puede contener espacios"},
                          {"u30", "Falta la barra", "No está bien definido el esquema"},
                          {"u30", "", ""},
                          {"u30", "BIEN", ""}};
    for (const Caso& c : casos) {
        dialogos.Limpiar();
        // Answers are queued only for cases that expect a message, so an unexpected dialog would
        // go unanswered.
        if (*c.mensaje) dialogos.ResponderMensaje(vbOK);
        const bool listo = EsquemaCeroListoParaGuardar(QString::fromUtf8(c.referencia), QString::fromUtf8(c.veredicto),
                                                       QStringLiteral("AY"));
        EXPECT_EQ(listo, *c.mensaje == 0) << c.referencia;
        if (*c.mensaje) {
            EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(c.mensaje)});
        }
    }
    // After these calls record 0 carries the reference in upper case, although every case typed it
    // in lower case.
    EXPECT_EQ(Esquemas[0].Nombre, QStringLiteral("U30"));
    // The cases show the file name is compared without case, may have text before the reference,
    // and needs the .esq extension.
    EXPECT_TRUE(NombreArchivoEsquemaValido(QStringLiteral("/t/u30.esq"), QStringLiteral("U30")));
    EXPECT_TRUE(NombreArchivoEsquemaValido(QStringLiteral("/t/OTROU30.ESQ"), QStringLiteral("U30")));
    EXPECT_FALSE(NombreArchivoEsquemaValido(QStringLiteral("U30"), QStringLiteral("U30")));
    EXPECT_FALSE(NombreArchivoEsquemaValido(QStringLiteral("/t/u31.esq"), QStringLiteral("U30")));
}

// Accepting record 0 inserts a copy into the sorted table. U30 lands between A1 and Z9, so Z9
// moves to slot 3 and the call returns the new position, 2.
TEST_F(EdicionEsquemasPrueba, AceptarConservaElEsquemaEnEdicionYElLimite) {
    NumeroEsquemas = 2;
    Esquemas[1].Nombre = QStringLiteral("A1");
    Esquemas[2].Nombre = QStringLiteral("Z9");
    PonerU30(Esquemas[0]);
    EXPECT_EQ(AceptarEsquemaCero(), 2);
    EXPECT_EQ(NumeroEsquemas, 3);
    EXPECT_EQ(Esquemas[3].Nombre, QStringLiteral("Z9"));
    EXPECT_EQ(Esquemas[0].Nombre, QStringLiteral("U30"));
    EXPECT_EQ(Esquemas[0].Polilinea, QStringLiteral("AY BX -AY"));
    // The same name replaces its record in place.
    Esquemas[0].Polilinea = QStringLiteral("AY BX");
    // The same name overwrites slot 2 and leaves the count unchanged.
    EXPECT_EQ(AceptarEsquemaCero(), 2);
    EXPECT_EQ(NumeroEsquemas, 3);
    EXPECT_EQ(Esquemas[2].Polilinea, QStringLiteral("AY BX"));
    // A full table refuses a new name.
    NumeroEsquemas = MaxEsquemas;
    for (int i = 4; i <= MaxEsquemas; ++i)
        Esquemas[size_t(i)].Nombre = QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
    Esquemas[0].Nombre = QStringLiteral("NUEVO");
    dialogos.ResponderMensaje(vbOK);
    // A new name in a full table returns 0 after one message, and lookups still return 0, meaning
    // not found.
    EXPECT_EQ(AceptarEsquemaCero(), 0);
    EXPECT_EQ(NumeroEsquemas, MaxEsquemas);
    EXPECT_EQ(BuscarEsquema(QStringLiteral("NUEVO")), 0);
}

// Only .esq files are read, so notas.txt is ignored. malo.esq declares 21 variables and is refused
// with one message. The two good files end up sorted as A then B, and slot 0 is left alone.
TEST_F(EdicionEsquemasPrueba, CarpetaCuentaSoloLosLeidos) {
    Escribir(QStringLiteral("b.esq"), "B   0      \"1X\"   \"\"\r\n");
    Escribir(QStringLiteral("a.esq"), "A   1      \"AX\"   \"A    .3    .5    .5   \"\r\n");
    QByteArray malo = "MALO   21   \"AX\"   \"\"\r\n";
    Escribir(QStringLiteral("malo.esq"), malo);
    Escribir(QStringLiteral("notas.txt"), "X   0   \"1X\"   \"\"\r\n");
    PonerU30(Esquemas[0]);
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(CargarCarpetaEsquemas(CarpetaTemporal()), 2);
    ASSERT_EQ(NumeroEsquemas, 2);
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("A"));
    EXPECT_EQ(Esquemas[2].Nombre, QStringLiteral("B"));
    EXPECT_EQ(Esquemas[0].Nombre, QStringLiteral("U30"));
    // Loaded again: refreshed from the files, none added.
    Esquemas[1].Polilinea = QStringLiteral("cambiada");
    // malo.esq is refused again on the second load, so its message needs another answer.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_EQ(CargarCarpetaEsquemas(CarpetaTemporal()), 2);
    EXPECT_EQ(NumeroEsquemas, 2);
    // A second load matches records by name and reloads them from disk instead of appending.
    EXPECT_EQ(Esquemas[1].Polilinea, QStringLiteral("AX"));
}

// Instalar only adds the temporary bar when slot 1 is free, and Retirar only removes a bar that
// Instalar put there. The bar count is compared before and after to check this.
TEST_F(EdicionEsquemasPrueba, BarraProvisionalSoloSiSeInstalo) {
    BarraProvisionalEsquemas b;
    const int16_t antes = NumeroBarras;
    b.Instalar();  // type 1 has a name: nothing installed
    EXPECT_FALSE(b.Instalada());
    b.Retirar();
    EXPECT_EQ(NumeroBarras, antes);
    // Emptying slot 1 and the count lets Instalar place its bar, named x.
    Barras[1] = TipoBarra{};
    NumeroBarras = 0;
    b.Instalar();
    EXPECT_EQ(Barras[1].Nomenclatura[1], QStringLiteral("x"));
    EXPECT_EQ(NumeroBarras, 1);
    b.Retirar();
    EXPECT_EQ(NumeroBarras, 0);
}

}  // namespace
