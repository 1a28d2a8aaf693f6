// The icon catalogues of the figure windows: what is shown, what is kept, when and how the file is
// written back; and the ABCD schemes' conversion of a short line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogos/Barras.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "editores/CatalogoIconos.h"
#include "editores/LineasABCD.h"
#include "entorno/Compartido.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/DialogosGuionados.h"

namespace {

void Escriba(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Lea(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CatalogoIconosPrueba : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString fp;
    QString archivo;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fp = dir.filePath(QStringLiteral("FP"));
        ASSERT_TRUE(QDir().mkpath(fp));
        archivo = fp + QStringLiteral("/f.dat");
        for (const char* icono : {"uno", "tres", "cinco", "seis"}) Escriba(fp + "/" + icono + ".grf", "x");
        Escriba(fp + "/Xtres.grf", "x");
        // Lines two and four have no icon.
        Escriba(archivo, "uno B L L\ndos E\ntres C G\ncuatro M\ncinco P\nseis V L\n");
    }
};

TEST_F(CatalogoIconosPrueba, IconosAusentesYCapacidadNoPierdenLineas) {
    CatalogoIconos c;
    ASSERT_TRUE(LeerCatalogoIconos(archivo, fp, QStringLiteral(".grf"), 2, c));
    ASSERT_EQ(c.Entradas.size(), 2u);
    EXPECT_EQ(c.Entradas[0].Linea, QStringLiteral("uno B L L"));
    EXPECT_EQ(c.Entradas[1].Linea, QStringLiteral("tres C G"));
    // The preview is the X picture when there is one, else the icon.
    EXPECT_TRUE(c.Entradas[1].Vista.endsWith(QStringLiteral("/Xtres.grf")));
    EXPECT_EQ(c.Entradas[0].Vista, c.Entradas[0].Icono);
    EXPECT_EQ(c.Ocultas, QStringList({"dos E", "cuatro M", "cinco P", "seis V L"}));

    // Unarranged, closing leaves the file exactly as it was.
    const QByteArray antes = Lea(archivo);
    ASSERT_TRUE(GuardarCatalogoIconos(c));
    EXPECT_EQ(Lea(archivo), antes);

    // Arranged, the shown lines come first in their new order, then every line not shown.
    IntercambieEntradas(c, 1, 2);
    ASSERT_TRUE(GuardarCatalogoIconos(c));
    EXPECT_EQ(Lea(archivo), QByteArray("tres C G\r\nuno B L L\r\ndos E\r\ncuatro M\r\ncinco P\r\nseis V L\r\n"));

    // Read again with room for all: the four with icons show, in the arranged order.
    CatalogoIconos otra;
    ASSERT_TRUE(LeerCatalogoIconos(archivo, fp, QStringLiteral(".grf"), CapacidadFiguras, otra));
    ASSERT_EQ(otra.Entradas.size(), 4u);
    EXPECT_EQ(otra.Entradas[0].Linea, QStringLiteral("tres C G"));
    EXPECT_EQ(otra.Entradas[2].Linea, QStringLiteral("cinco P"));
    EXPECT_EQ(otra.Ocultas, QStringList({"dos E", "cuatro M"}));
}

TEST_F(CatalogoIconosPrueba, EscrituraFallidaConservaElArchivo) {
    CatalogoIconos c;
    ASSERT_TRUE(LeerCatalogoIconos(archivo, fp, QStringLiteral(".grf"), CapacidadFiguras, c));
    IntercambieEntradas(c, 1, 3);
    const QByteArray antes = Lea(archivo);
    c.Archivo = dir.filePath(QStringLiteral("no/existe/f.dat"));
    EXPECT_FALSE(GuardarCatalogoIconos(c));
    EXPECT_TRUE(c.Reordenado);
    EXPECT_EQ(Lea(archivo), antes);
    // Swaps outside the grid change nothing.
    CatalogoIconos d;
    ASSERT_TRUE(LeerCatalogoIconos(archivo, fp, QStringLiteral(".grf"), CapacidadFiguras, d));
    IntercambieEntradas(d, 0, 9);
    EXPECT_FALSE(d.Reordenado);
}

TEST_F(CatalogoIconosPrueba, CatalogoDanadoMuestraLoLegibleYLoDiceUnaVez) {
    // A catalogue cut and overwritten: NUL bytes, stray control bytes and a line of binary garbage
    // among the good lines.
    Escriba(archivo, QByteArray("uno B L L\n", 10) + QByteArray("\0\0\0\0 \0\0\n", 8) + "tres C G\n" +
                         QByteArray("c\x01\x02in\x7f\xff\x81"
                                    "co P\n",
                                    13) +
                         "cinco P\n" + QByteArray("\0\0\0\0\0\0\0\0", 8));
    DialogosGuionados dialogos;
    EstablecerDialogos(&dialogos);
    dialogos.ResponderMensaje(vbOK);
    // Qt must print nothing (a path with a NUL is "Broken filename passed to function").
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texto) { avisos << texto; });
    CatalogoIconos c;
    const bool leido = LeerCatalogoIconos(archivo, fp, QStringLiteral(".grf"), CapacidadFiguras, c);
    qInstallMessageHandler(anterior);
    EstablecerDialogos(nullptr);
    EXPECT_TRUE(leido);
    EXPECT_EQ(avisos, QStringList());
    // What can be read is shown.
    ASSERT_EQ(c.Entradas.size(), 3u);
    EXPECT_EQ(c.Entradas[0].Linea, QStringLiteral("uno B L L"));
    EXPECT_EQ(c.Entradas[1].Linea, QStringLiteral("tres C G"));
    EXPECT_EQ(c.Entradas[2].Linea, QStringLiteral("cinco P"));
    EXPECT_EQ(c.LineasDanadas, 3);
    // One message naming the file.
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(archivo)) << dialogos.TextosMostrados()[0].toStdString();
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("dañado")));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    // The damaged lines are kept: arranging the icons writes them back after the shown ones.
    IntercambieEntradas(c, 1, 2);
    ASSERT_TRUE(GuardarCatalogoIconos(c));
    EXPECT_EQ(LineasDeBytes(Lea(archivo)).size(), 6);
}

TEST(CatalogoIconos, EntradaEditorPorNombrePropio) {
    const struct {
        const char* vista;
        bool editor;
    } casos[] = {
        {"/p/FP/XEditor.grf", true},
        {"/p/FP/editorpol.grf", true},
        {"/home/EDITOR/FP/Xuno.grf", false},
        {"/p/FP/Xuno.grf", false},
    };
    for (const auto& c : casos) EXPECT_EQ(EsEntradaEditor(QString::fromUtf8(c.vista)), c.editor) << c.vista;
}

class ABCD : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CatalogoIconos c;
    void SetUp() override {
        VaciarCatalogosYCartilla();
        NumeroBarras = 1;
        Barras[1].Nomenclatura[1] = QStringLiteral("1/2");
        ASSERT_TRUE(dir.isValid());
        const QString fp = dir.path();
        for (const char* icono : {"7A", "7", "12"}) Escriba(fp + "/" + icono + ".ABCD", "x");
        Escriba(fp + "/ABCD.dat", "7A E a b\n7 b c\n12 B a\n");
        ASSERT_TRUE(LeerCatalogoIconos(fp + "/ABCD.dat", fp, QStringLiteral(".ABCD"), CapacidadABCD, c));
        ASSERT_EQ(c.Entradas.size(), 3u);
    }
};

TEST_F(ABCD, Conversion) {
    const std::array<bool, 5> ab{true, true, false, false, false};
    const QString corta = ConstruyaLineaABCD(QStringLiteral("4"), QStringLiteral("7a"), QStringLiteral("1/2"),
                                             {QStringLiteral("0.30"), QStringLiteral("0.50")}, ab);
    EXPECT_EQ(corta, QStringLiteral("4 7a 1/2  0.30 0.50 ?  ?  ? "));
    QString r;
    EXPECT_TRUE(RevisionLineaEsquemasNumerados(c, corta, r));
    EXPECT_EQ(r, QStringLiteral("4 E 1/2 0.30  0.50  "));
    EXPECT_EQ(HayError, 0);

    const struct {
        const char* linea;
        bool bien;
        const char* resultado;
    } casos[] = {
        {"4 12 1/2 2.5", true, "4  1/2 2.5  "},  // a code B gives no code
        {"4 7", false, "Faltan datos"},
        {"2.5 7A 1/2 1 2", false, "La Cantidad debe ser un entero"},
        {"4 0 1/2", false, "El esquema numerado  0  No está definido"},
        {"4 7A 9/9 1 2", false, "No está definida la barra 9/9"},
        // A value for A holding the letter b is replaced again by B's value.
        {"4 7A 1/2 xb 5", true, "4 E 1/2 x5  5  "},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(RevisionLineaEsquemasNumerados(c, QString::fromUtf8(k.linea), r), k.bien) << k.linea;
        EXPECT_EQ(r, QString::fromUtf8(k.resultado)) << k.linea;
        EXPECT_EQ(HayError != 0, !k.bien) << k.linea;
    }
    EXPECT_EQ(LetrasUsadas(c.Entradas[1].Linea), (std::array<bool, 5>{false, true, true, false, false}));
    // Scheme numbers match without regard to letter case.
    EXPECT_EQ(NFiguraSegunDefinicion(c, QStringLiteral("7a")), 1);
    EXPECT_EQ(NFiguraSegunDefinicion(c, QStringLiteral("99")), 0);
}

}  // namespace
