// The reinforcement references as the references window edits them, and the references file.
#include <gtest/gtest.h>

#include <QFile>

#include "cartilla/Referencias.h"
#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "editores/ReferenciasRefuerzo.h"
#include "plataforma/LecturaArchivo.h"

namespace {

class ReferenciasRefuerzoPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        Poner({{"R00", "3/8 6"}, {"R01", "1/2 L 6 .3"}});
        ArchivoReferencias.clear();
        HuboError = 0;
    }
    void TearDown() override {
        NumeroReferencias = 0;
        PruebaKestra::TearDown();
    }
    static void Poner(std::initializer_list<std::pair<const char*, const char*>> r) {
        NumeroReferencias = 0;
        for (const auto& [c, d] : r)
            ReferenciasDefinicion[size_t(++NumeroReferencias)] = {QString::fromLatin1(c), QString::fromLatin1(d)};
    }
};

TEST_F(ReferenciasRefuerzoPrueba, LosCodigosDelaGrilla) {
    struct Caso {
        QStringList codigos;
        const char* mensaje;  // "" accepted
    } casos[] = {
        {{"A", "   "}, "No puede haber referencias nulas"},
        {{" B", "B "}, "No puede haber dos referencias iguales"},
        {{"", "B"}, "No puede haber referencias nulas"},
        {{" b ", "B"}, ""},  // letter case makes them different
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.Limpiar();
        if (*c.mensaje) dialogos.ResponderMensaje(vbOK);
        EXPECT_EQ(AceptarCodigosReferencias(c.codigos), !*c.mensaje);
        EXPECT_EQ(HuboError != 0, *c.mensaje != 0);
        EXPECT_EQ(dialogos.TextosMostrados(), *c.mensaje ? QStringList{QString::fromLatin1(c.mensaje)} : QStringList{});
        if (*c.mensaje) {
            EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("R00"));
        }
    }
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("b"));
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("B"));
    EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("1/2 L 6 .3"));
}

TEST_F(ReferenciasRefuerzoPrueba, ArchivoIdaYVuelta) {
    const QString ruta = CarpetaTemporal() + "/mias.RefRef";
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(GuardarArchivoReferencias());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 2 \r\nR00\r\n3/8 6\r\nR01\r\n1/2 L 6 .3\r\n"));
    f.close();
    EXPECT_EQ(ArchivoReferencias, ruta);

    // Added back to a table that holds one of the pairs and another code for the second definition.
    Poner({{"R00", "3/8 6"}, {"X1", "1/2 L 6 .3"}, {"R05", "5/8 9"}});
    dialogos.ResponderArchivo(ruta);
    EXPECT_TRUE(AdicionarArchivoReferencias());
    EXPECT_EQ(NumeroReferencias, 3);
    // Into an empty table both come back.
    NumeroReferencias = 0;
    dialogos.ResponderArchivo(ruta);
    EXPECT_TRUE(AdicionarArchivoReferencias());
    ASSERT_EQ(NumeroReferencias, 2);
    EXPECT_EQ(ReferenciasDefinicion[2].Referencia, QStringLiteral("R01"));
    EXPECT_EQ(ReferenciasDefinicion[2].Definicion, QStringLiteral("1/2 L 6 .3"));
}

// A chosen file that could not be looked at or read is told with its reason, never passed over in
// silence as a missing one; nothing is added.
TEST_F(ReferenciasRefuerzoPrueba, UnArchivoQueNoSePudoLeerSeDiceConSuMotivo) {
    const QString ruta = CarpetaTemporal() + "/mias.RefRef";
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(GuardarArchivoReferencias());
    const qint64 bytes = QFile(ruta).size();
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        NumeroReferencias = 0;
        dialogos.Limpiar();
        dialogos.ResponderArchivo(ruta);
        dialogos.ResponderMensaje(vbOK);
        bool adicionado = true;
        {
            const ArchivoQueFalla archivo(falla, "/mias.RefRef", bytes);
            adicionado = AdicionarArchivoReferencias();
        }
        EXPECT_FALSE(adicionado);
        EXPECT_TRUE(HuboError);
        EXPECT_EQ(NumeroReferencias, 0);
        // The open dialog, then the message.
        EXPECT_EQ(dialogos.TextosMostrados().mid(1), QStringList{MensajeNoSePudoLeer(ruta, falla.motivo)});
    }
}

TEST_F(ReferenciasRefuerzoPrueba, ErroresDelArchivo) {
    NumeroReferencias = 0;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GuardarArchivoReferencias());
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{"No se han creado referencias"});
    // A cancelled or missing file is an error and adds nothing.
    dialogos.ResponderArchivo(QString());
    EXPECT_FALSE(AdicionarArchivoReferencias());
    EXPECT_TRUE(HuboError);
    dialogos.ResponderArchivo(CarpetaTemporal() + "/no.RefRef");
    EXPECT_FALSE(AdicionarArchivoReferencias());
    EXPECT_TRUE(HuboError);
    // A file that announces more pairs than it holds: the pairs read stay, the reading stops.
    EXPECT_FALSE(AdicionarReferenciasDeLineas({" 3 ", "A1", "3/8 6", "A2"}));
    ASSERT_EQ(NumeroReferencias, 1);
    EXPECT_EQ(ReferenciasDefinicion[1].Referencia, QStringLiteral("A1"));
    // A full table stops the reading.
    NumeroReferencias = MaxReferencias;
    EXPECT_FALSE(AdicionarReferenciasDeLineas({" 1 ", "Z9", "7/8 12"}));
    EXPECT_EQ(NumeroReferencias, MaxReferencias);
}

}  // namespace
