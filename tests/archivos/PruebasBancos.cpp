// The production banks: the banks file, the defaults and the colour of a schedule.
#include <gtest/gtest.h>

#include <QDir>

#include "archivos/Bancos.h"
#include "comun/Entorno.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"

namespace {

class BancosPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        BodegaActual = 0;
        CentroActual = 0;
        carpeta_ = CarpetaTemporal() + QStringLiteral("/bodega");
        QDir().mkpath(carpeta_);
        CarpetasBodega[0][0] = carpeta_;
        BancosProduccion.fill(BancoProduccion{});
    }
    void TearDown() override {
        CarpetasBodega[0][0].clear();
        PruebaKestra::TearDown();
    }
    void EscribirBancos(const QByteArray& texto) {
        ASSERT_TRUE(ReemplazarArchivo(carpeta_ + QStringLiteral("/ArchivoBancos.dat"), texto));
    }
    // A bank of the file: nine values, as a sequential file writes them.
    static QByteArray Banco(int i, int32_t c1 = 0, int32_t c2 = 0, int32_t c3 = 0) {
        return QStringLiteral("%1,%2,%3,%4,%5,\"Linea %6\",%7,%8,%9\r\n")
            .arg(i + 0.5)
            .arg(i + 1)
            .arg(100 + i)
            .arg(200 + i)
            .arg(300 + i)
            .arg(i)
            .arg(c1)
            .arg(c2)
            .arg(c3)
            .toLatin1();
    }
    QString carpeta_;
};

int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

TEST_F(BancosPrueba, SinArchivoSeConstruyenLosBancosPorOmision) {
    LeerBancos(0);
    struct Caso {
        int banco;
        const char* nombre;
        float medida1, medida2;
        int r, g, b;
    };
    const Caso casos[] = {
        {0, "Banco N1", 20, 12, 0, 0, 102},     {6, "Banco N7", 20, 12, 204, 0, 0},
        {7, "Banco N8", 10, 9, 0, 51, 153},     {9, "Banco N10", 10, 9, 156, 102, 51},
        {13, "Banco N14", 10, 9, 255, 0, 0},    {14, "Banco N15", 5, 6, 0, 255, 255},
        {20, "Banco N21", 5, 6, 255, 204, 204},
    };
    for (const Caso& c : casos) {
        const BancoProduccion& b = BancosProduccion[static_cast<size_t>(c.banco)];
        EXPECT_EQ(b.Nombre, QString::fromLatin1(c.nombre));
        EXPECT_EQ(b.Medida1, c.medida1) << c.banco;
        EXPECT_EQ(b.Medida2, c.medida2) << c.banco;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(b.Color[static_cast<size_t>(k)], Rgb(c.r, c.g, c.b)) << c.banco;
            EXPECT_EQ(b.Cartilla[static_cast<size_t>(k)], 0);
            EXPECT_EQ(b.Texto[static_cast<size_t>(k)], QString());
        }
    }
    EXPECT_FALSE(QFile::exists(carpeta_ + QStringLiteral("/ArchivoBancos.dat")));  // the file is not created
}

TEST_F(BancosPrueba, ArchivoLeidoConLasReglasDeInput) {
    // Bank 0 spread over lines with blanks and an unquoted name; the others one per line.
    QByteArray texto = "  12.5 , 20\r\n 65535,\t256 ,1\r\nBanco grande , 0, 0 ,0\r\n";
    // Bank 1: a quoted name holds a comma; a missing value between two commas reads as 0.
    texto += "-1.5,,7,8,9,\"Norte, patio 2\",0,0,0\r\n";
    for (int i = 2; i < NumeroBancos; ++i) texto += Banco(i);
    EscribirBancos(texto);
    LeerBancos(0);
    EXPECT_EQ(BancosProduccion[1].Nombre, QStringLiteral("Norte, patio 2"));
    EXPECT_EQ(BancosProduccion[1].Medida2, -1.5f);
    EXPECT_EQ(BancosProduccion[1].Medida1, 0.f);
    EXPECT_EQ(BancosProduccion[1].Color[3], 9);
    const BancoProduccion& b0 = BancosProduccion[0];
    EXPECT_EQ(b0.Medida2, 12.5f);
    EXPECT_EQ(b0.Medida1, 20.f);
    EXPECT_EQ(b0.Color[1], 65535);
    EXPECT_EQ(b0.Color[2], 256);
    EXPECT_EQ(b0.Color[3], 1);
    EXPECT_EQ(b0.Nombre, QStringLiteral("Banco grande"));
    const BancoProduccion& b20 = BancosProduccion[20];
    EXPECT_EQ(b20.Medida2, 20.5f);
    EXPECT_EQ(b20.Medida1, 21.f);
    EXPECT_EQ(b20.Color[1], 120);
    EXPECT_EQ(b20.Color[2], 220);
    EXPECT_EQ(b20.Color[3], 320);
    EXPECT_EQ(b20.Nombre, QStringLiteral("Linea 20"));
}

TEST_F(BancosPrueba, ArchivoCortoCompletaConLosBancosPorOmision) {
    QByteArray texto;
    for (int i = 0; i < 5; ++i) texto += Banco(i);
    EscribirBancos(texto);
    LeerBancos(0);
    EXPECT_EQ(BancosProduccion[4].Nombre, QStringLiteral("Linea 4"));
    EXPECT_EQ(BancosProduccion[5], BancoPorOmision(5));
    EXPECT_EQ(BancosProduccion[20], BancoPorOmision(20));
}

TEST_F(BancosPrueba, CasillasSinTextoSeLiberanSalvoLaCartillaActual) {
    QByteArray texto;
    for (int i = 0; i < NumeroBancos; ++i) texto += i == 3 ? Banco(i, 1234, 777, 0) : Banco(i);
    EscribirBancos(texto);

    // Schedule 1234 has no pending orders nor recent loads and is not the current one: freed.
    LeerBancos(0);
    EXPECT_EQ(BancosProduccion[3].Cartilla[1], 0);
    EXPECT_EQ(BancosProduccion[3].Texto[1], QString());
    EXPECT_EQ(BancosProduccion[3].Cartilla[2], 0);

    // As the current schedule it keeps its slot and gets its text.
    LeerBancos(1234);
    EXPECT_EQ(BancosProduccion[3].Cartilla[1], 1234);
    EXPECT_EQ(BancosProduccion[3].Texto[1], QStringLiteral(" 1234   N/D   N/D "));
    EXPECT_EQ(BancosProduccion[3].Cartilla[2], 0);
    EXPECT_EQ(BancosProduccion[3].Texto[2], QString());
}

TEST_F(BancosPrueba, ColorDeCartilla) {
    LeerBancos(0);
    BancosProduccion[5].Cartilla[2] = 4321;
    BancosProduccion[5].Color[2] = Rgb(1, 2, 3);
    BancosProduccion[9].Cartilla[1] = 4321;  // a later slot with the same number does not count
    EXPECT_EQ(ColorDeCartilla(4321), Rgb(1, 2, 3));
    EXPECT_EQ(ColorDeCartilla(999), 0);
    // 0 finds the first free slot: bank 0, slot 1.
    EXPECT_EQ(ColorDeCartilla(0), Rgb(0, 0, 102));
}

}  // namespace
