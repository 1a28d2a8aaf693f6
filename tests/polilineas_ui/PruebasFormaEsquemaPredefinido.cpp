// The predefined-scheme editor offscreen: a scheme typed, checked, accepted into the table and saved
// to its file; a save under another name refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Esquemas.h"
#include "editores/FormaEsquemaPredefinido.h"

namespace {

class FormaEsquemaPrueba : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        for (auto& e : Esquemas) e = DatosEsquema{};
        NumeroEsquemas = 0;
    }
    static void Celda(QTableWidget* t, int fila, int columna, const char* texto) {
        t->setItem(fila, columna, new QTableWidgetItem(QString::fromLatin1(texto)));
    }
};

TEST_F(FormaEsquemaPrueba, EsquemaEscritoAceptadoYGuardado) {
    EsquemaPredefinido f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esquemas Predefinidos"));
    f.TextoReferencia->setText(QStringLiteral("u30"));
    Celda(f.VsVariables, 0, 0, "A");
    Celda(f.VsVariables, 0, 1, "0.3");
    Celda(f.VsVariables, 1, 0, "B");
    Celda(f.VsVariables, 1, 1, "0.5");
    f.ComAplicar->click();
    f.TextoPolilinea->setText(QStringLiteral("AY BX -AY"));
    EXPECT_EQ(f.LabelPOlilinea->text(), QStringLiteral("BIEN"));

    f.ComAceptarEsquema->click();
    ASSERT_EQ(NumeroEsquemas, 1);
    EXPECT_EQ(Esquemas[1].Nombre, QStringLiteral("U30"));
    EXPECT_EQ(Esquemas[1].NumeroVariables, 2);

    // Saved under another name: refused, nothing written.
    const QString otro = QDir(CarpetaTemporal()).filePath(QStringLiteral("otro.esq"));
    dialogos.ResponderArchivo(otro);
    dialogos.ResponderMensaje(vbOK);
    f.ComGuardar->click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("EL NOMBRE DEL ARCHIVO DEBE SER U30"));
    EXPECT_FALSE(QFile::exists(otro));

    const QString ruta = QDir(CarpetaTemporal()).filePath(QStringLiteral("u30.esq"));
    dialogos.ResponderArchivo(ruta);
    f.ComGuardar->click();
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(),
              QByteArray("U30    2      \"AY BX -AY\"   \"A    .3    .5    .5   B    .5    .5    .5   \"\r\n"));
}

TEST_F(FormaEsquemaPrueba, ReferenciaConEspacioNoSeAcepta) {
    EsquemaPredefinido f;
    f.TextoReferencia->setText(QStringLiteral("U 30"));
    f.TextoPolilinea->setText(QStringLiteral("1X"));
    dialogos.ResponderMensaje(vbOK);
    f.ComAceptarEsquema->click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("La referencia no puede contener espacios")});
    EXPECT_EQ(NumeroEsquemas, 0);
}

}  // namespace
