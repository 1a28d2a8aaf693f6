// The drawing preferences and preferencias.txt.
#include <gtest/gtest.h>

#include <QFile>

#include "cartilla/PreferenciasDibujos.h"
#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"

namespace {

class PreferenciasDibujosPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa_ = UsarCarpetaProgramaTemporal();
        QFile::remove(programa_ + QStringLiteral("/preferencias.txt"));
        CentroActual = 0;
        for (auto& fila : ConsecutivoCartilla) fila.fill(0);
    }
    void TearDown() override {
        for (auto& fila : ConsecutivoCartilla) fila.fill(0);
        CentroActual = 0;
        PreferenciasDibujo = TipoPreferenciasDibujo{};
        PruebaKestra::TearDown();
    }
    void Escribir(const QByteArray& texto) {
        ASSERT_TRUE(ReemplazarArchivo(programa_ + QStringLiteral("/preferencias.txt"), texto));
    }
    static QList<float> Valores(const TipoPreferenciasDibujo& p) {
        return {p.AnguloCierreEstribos,
                p.AnguloGanchoEstribos,
                p.AnguloArribaGanchos,
                p.AnguloAbajoGanchos,
                p.Angulo1Circulos,
                p.Angulo2Circulos,
                static_cast<float>(p.FormaTrapecio)};
    }
    QByteArray Archivo() const {
        QFile f(programa_ + QStringLiteral("/preferencias.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin archivo>");
    }
    QString NoLeido(const FallaDeArchivo& falla) const {
        return QStringLiteral("No fue posible leer el archivo ") + programa_ + QStringLiteral("/preferencias.txt\r") +
               falla.motivo;
    }
    // The office's preferences, and the failed read of them at a new schedule.
    void FallaAlEmpezar(const FallaDeArchivo& falla) {
        Escribir(oficina_);
        const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/preferencias.txt"), oficina_.size());
        dialogos.ResponderMensaje(vbOK);
        LeerPreferenciasDibujos();
    }
    QString programa_;
    const QByteArray oficina_ =
        "KESTRA    PREFERENCIAS DIBUJOS   10   30   5   350   15   20   1   0   0   0   0   \r\n";
};

TEST_F(PreferenciasDibujosPrueba, SinArchivoLosValoresPorOmision) {
    PreferenciasDibujo.AnguloGanchoEstribos = 90;
    PreferenciasDibujo.FormaTrapecio = 1;
    LeerPreferenciasDibujos();
    EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{0, 45, 0, 360, 0, 0, 0}));
}

TEST_F(PreferenciasDibujosPrueba, LineaCortaDaCeroALoQueFalta) {
    Escribir("KESTRA    PREFERENCIAS DIBUJOS   10   30   5\r\nsegunda linea 1 2 3 4 5 6 7 8\r\n");
    LeerPreferenciasDibujos();
    EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{10, 30, 5, 0, 0, 0, 0}));
}

TEST_F(PreferenciasDibujosPrueba, FormaTrapecioRedondeadaAlParMasCercano) {
    Escribir("KESTRA    PREFERENCIAS DIBUJOS   0   45   0   360   0   0   2.5\r\n");
    LeerPreferenciasDibujos();
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 2);
    Escribir("KESTRA    PREFERENCIAS DIBUJOS   0   45   0   360   0   0   .5\r\n");
    LeerPreferenciasDibujos();
    EXPECT_EQ(PreferenciasDibujo.FormaTrapecio, 0);
}

TEST_F(PreferenciasDibujosPrueba, LineaDeLasPreferenciasPorOmision) {
    const QString linea = PreferenciasDibujosComoTexto(-1);
    EXPECT_EQ(linea, QStringLiteral(
                         "KESTRA    PREFERENCIAS DIBUJOS   0    45    0    360    0    0    0    0    0    0    0   "
                         " 0   0   0   0   0   0   0  "));
    EXPECT_EQ(QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS  ").size(), 32);
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    EXPECT_EQ(n, 21);
}

TEST_F(PreferenciasDibujosPrueba, NumerosDeCartillaSegunLaBodega) {
    CentroActual = 3;
    ConsecutivoCartilla[0][3] = 15;
    ConsecutivoCartilla[1][3] = 16;
    ConsecutivoCartilla[0][0] = 99;  // another centre
    struct Caso {
        int16_t bodega;
        float n11, n12, n13, n14;
    };
    const Caso casos[] = {{-1, 15, 15, 16, 16}, {0, 15, 15, -1, -1}, {1, -1, -1, 16, 16}, {7, 15, 15, 16, 16}};
    for (const Caso& c : casos) {
        int16_t n = 0;
        SepareCampos(PreferenciasDibujosComoTexto(c.bodega), n, 0);
        EXPECT_EQ(n, 21);
        EXPECT_EQ(CamposValor[11], c.n11) << c.bodega;
        EXPECT_EQ(CamposValor[12], c.n12) << c.bodega;
        EXPECT_EQ(CamposValor[13], c.n13) << c.bodega;
        EXPECT_EQ(CamposValor[14], c.n14) << c.bodega;
        EXPECT_EQ(CamposValor[21], 3.f);
    }
    EXPECT_TRUE(PreferenciasDibujosComoTexto(1).contains(QStringLiteral("   -1   -1    16    16   ")));
}

TEST_F(PreferenciasDibujosPrueba, GuardadasYLeidasDeNuevo) {
    PreferenciasDibujo = {12.5f, 30, -15, 270, 90, 180, 1, {}};
    ASSERT_TRUE(GuardarPreferenciasDibujos());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(programa_ + QStringLiteral("/preferencias.txt"), lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0], PreferenciasDibujosComoTexto(-1));
    PreferenciasDibujo = TipoPreferenciasDibujo{};
    LeerPreferenciasDibujos();
    EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{12.5f, 30, -15, 270, 90, 180, 1}));
}

// Preferences that stand in for a file that could not be read are the defaults and are never written;
// once the file is surely gone (a read at a new schedule, or the save's own read) there is nothing to
// lose and the preferences are written as for a missing file.
TEST_F(PreferenciasDibujosPrueba, UnArchivoQueYaNoEstaSeEscribeComoSiFaltara) {
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        FallaAlEmpezar(falla);
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{NoLeido(falla)});
        EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{0, 45, 0, 360, 0, 0, 0}));

        // The file gone before the save: the save's own read finds it missing and writes.
        ASSERT_TRUE(QFile::remove(programa_ + QStringLiteral("/preferencias.txt")));
        PreferenciasDibujo.AnguloGanchoEstribos = 60;
        EXPECT_TRUE(GuardarPreferenciasDibujos());
        EXPECT_EQ(Archivo(), HaciaWindows1252(PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n")));
        // That read cleared the mark: the next save writes at once.
        PreferenciasDibujo.AnguloGanchoEstribos = 65;
        EXPECT_TRUE(GuardarPreferenciasDibujos());
        EXPECT_EQ(Archivo(), HaciaWindows1252(PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n")));

        // The file gone before a new schedule: the read there clears the mark, and a file another
        // installation writes afterwards is written over as before.
        FallaAlEmpezar(falla);
        ASSERT_TRUE(QFile::remove(programa_ + QStringLiteral("/preferencias.txt")));
        LeerPreferenciasDibujos();
        Escribir(oficina_);
        PreferenciasDibujo.AnguloGanchoEstribos = 70;
        EXPECT_TRUE(GuardarPreferenciasDibujos());
        EXPECT_EQ(Archivo(), HaciaWindows1252(PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n")));
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{NoLeido(falla), NoLeido(falla)}));
    }
}

// Preferences taken from a schedule's record after the file could not be read are real values and are
// written; a copy of the stand-ins put back after a file's own preferences were used (as an import does)
// brings their mark back with them.
TEST_F(PreferenciasDibujosPrueba, LasDeUnaCartillaSeEscribenLasPuestasDeVueltaNo) {
    const QString deCartilla = QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS   5   40   0   360   0   0   1   ");
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        dialogos.Limpiar();
        FallaAlEmpezar(falla);
        const TipoPreferenciasDibujo guardadas = PreferenciasDibujo;
        PreferenciasDibujosDeLinea(deCartilla);
        PreferenciasDibujo = guardadas;
        {
            const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/preferencias.txt"), oficina_.size());
            dialogos.ResponderMensaje(vbOK);
            EXPECT_FALSE(GuardarPreferenciasDibujos());
        }
        EXPECT_EQ(Archivo(), oficina_);
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{NoLeido(falla), NoLeido(falla)}));
        {
            // With the folder still down, the schedule's preferences are written without reading the file.
            const ArchivoQueFalla carpetaCaida(falla, QStringLiteral("/preferencias.txt"), oficina_.size());
            PreferenciasDibujosDeLinea(deCartilla);
            EXPECT_TRUE(GuardarPreferenciasDibujos());
        }
        EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{5, 40, 0, 360, 0, 0, 1}));
        EXPECT_EQ(Archivo(), HaciaWindows1252(PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n")));
        EXPECT_EQ(dialogos.TextosMostrados().size(), 2);
    }
}

// A write that fails (a full disk) says so, naming the file and the reason, and keeps the former file.
TEST_F(PreferenciasDibujosPrueba, UnaEscrituraFallidaLoDiceYConservaElArchivo) {
    Escribir(oficina_);
    PreferenciasDibujo.AnguloGanchoEstribos = 60;
    const QString mostrado = QString::fromUtf8(EnProcesoConLimiteDeArchivo(64, [&] {
        dialogos.ResponderMensaje(vbOK);
        const bool escrito = GuardarPreferenciasDibujos();
        return ((escrito ? QStringLiteral("<escrito>") : QString()) + dialogos.TextosMostrados().join(u'|')).toUtf8();
    }));
    EXPECT_EQ(mostrado, QStringLiteral("No fue posible guardar el archivo ") + programa_ +
                            QStringLiteral("/preferencias.txt\rEl archivo es demasiado grande"));
    EXPECT_EQ(Archivo(), oficina_);
}

}  // namespace
