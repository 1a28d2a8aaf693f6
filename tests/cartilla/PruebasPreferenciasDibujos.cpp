// The drawing preferences and preferencias.txt.
#include <gtest/gtest.h>

#include <QFile>

#include "cartilla/PreferenciasDibujos.h"
#include "comun/Entorno.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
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
    QString programa_;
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
    PreferenciasDibujo = {12.5f, 30, -15, 270, 90, 180, 1};
    ASSERT_TRUE(GuardarPreferenciasDibujos());
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(programa_ + QStringLiteral("/preferencias.txt"), lineas), LecturaOpcional::Leido);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0], PreferenciasDibujosComoTexto(-1));
    PreferenciasDibujo = TipoPreferenciasDibujo{};
    LeerPreferenciasDibujos();
    EXPECT_EQ(Valores(PreferenciasDibujo), (QList<float>{12.5f, 30, -15, 270, 90, 180, 1}));
}

}  // namespace
