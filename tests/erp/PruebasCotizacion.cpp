// The quotation file, byte for byte, and its refusals.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/Entorno.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/Cotizacion.h"
#include "erp/Precios.h"

namespace {

// Fixture that points store 0, centre 0 at a temporary data folder and fills list 0's header and
// price rows. GrabarCotizacion reads these globals, so TearDown resets each one for the tests that
// follow.
class Cotizacion : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        datos = CarpetaTemporal() + QStringLiteral("/datos");
        QDir().mkpath(datos);
        BodegaActual = 0;
        CentroActual = 0;
        CarpetasBodega[0][0] = datos;
        // The file of list 0 is named after this consecutive, so the first test expects
        // 321.Cotizacion.
        ConsecutivoCartilla[0][0] = 321;
        // With every slot number 0, list 0 falls back to the consecutive; a later test gives slot
        // 3 its own number.
        NumerosDeCartillas.fill(0);
        // The date names the subfolder (month, day, two-digit year) and fills the day, month and
        // year lines of the file.
        FechaCotizacion = QDate(2026, 3, 7);
        DatosGenerales& d = Cabeceras[0];
        d = DatosGenerales{};
        d.Nit = QStringLiteral("900123");
        d.NombreCliente = QStringLiteral("Constructora Andina");
        d.DireccionOficina = QStringLiteral("Calle 1");
        d.DireccionFacturacion = QStringLiteral("Calle 2");
        d.Email = QStringLiteral("obra@andina.co");
        d.NumeroObra = QStringLiteral("45");
        // Longer than 30 characters, yet the expected header line keeps it whole: header values
        // are not cut to a width.
        d.NombreObra = QStringLiteral("Torre Norte, fase 2 con un nombre largo de verdad");
        d.DireccionObra = QStringLiteral("Km 3");
        d.TelefonoOficina = QStringLiteral("111");
        d.TelefonoObra = QStringLiteral("222");
        d.VendidoPor = QStringLiteral("Luis");
        d.PedidoPor = QStringLiteral("Marta");
        d.DigitadoPor = QStringLiteral("Ana");
        d.Cabecera1 = QStringLiteral("Piso 1");
        // An empty second remark still gives its line, the label padded and nothing after it.
        d.Cabecera2 = QString();
        DatosCotizacion& r = PreciosDeLaCartilla[0];
        r = DatosCotizacion{};
        // Slot 0 of each array is unused and items run 1 to NumeroItems. Item 3 has quantity 0,
        // and the expected file has no line for it.
        r.NumeroItems = 3;
        // In the expected file the long code is cut to its first 20 characters and the long
        // description to its first 30.
        r.Codigo = {QString(), QStringLiteral("1001"), QStringLiteral("CODIGO-MAS-LARGO-QUE-VEINTE"), QStringLiteral("7")};
        r.Descripcion = {QString(), QStringLiteral("Barra figurada 1/2"),
                         QStringLiteral("Una descripción de más de treinta caracteres"), QStringLiteral("Sin uso")};
        // 1234.567 is written 1234.57 and 0.5 is written .50: two decimals, with no zero before
        // the point.
        r.Cantidad = {0, 1234.567, 0.5, 0};
        r.Precio = {0, 4.1f, 12, 3};
        // The trailing blank fills the four-column unit field.
        r.Unidad = {QString(), QStringLiteral("KGS "), QStringLiteral("UND "), QStringLiteral("KGS ")};
    }
    void TearDown() override {
        Cabeceras[0] = DatosGenerales{};
        PreciosDeLaCartilla[0] = DatosCotizacion{};
        CarpetasBodega[0][0].clear();
        ConsecutivoCartilla = {};
        FechaCotizacion = QDate();
        CarpetaCargueActual.clear();
        PruebaKestra::TearDown();
    }
    QString datos;
};

// Labels are padded to 30 columns, accented ones are written as single bytes rather than UTF-8,
// and every line ends in CR LF.
TEST_F(Cotizacion, ArchivoByteAByte) {
    ASSERT_TRUE(GrabarCotizacion(0));
    // Saving also records the dated subfolder as the current load folder.
    EXPECT_EQ(CarpetaCargueActual, datos + QStringLiteral("/03-07-26"));
    QFile f(datos + QStringLiteral("/03-07-26/321.Cotizacion"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray esperado =
        "DIA                           07\r\n"
        "MES                           03\r\n"
        "A\xd1O                           2026\r\n"
        "NIT                           900123\r\n"
        "Nombre cliente                Constructora Andina\r\n"
        "Direccion oficina             Calle 1\r\n"
        "Direccion facturaci\xf3n         Calle 2\r\n"
        "Email                         obra@andina.co\r\n"
        "N\xfamero de obra                45\r\n"
        "Nombre de la obra             Torre Norte, fase 2 con un nombre largo de verdad\r\n"
        "Direccion obra                Km 3\r\n"
        "Tel\xe9"
        "fono oficina              111\r\n"
        "Tel\xe9"
        "fono obra                 222\r\n"
        "Vendedor                      Luis\r\n"
        "Pedido Por                    Marta\r\n"
        "Digitador                     Ana\r\n"
        "Observacion 1                 Piso 1\r\n"
        "Observacion 2                 \r\n"
        // code 20, description 30, quantity 13, price 13, unit 4
        "1001                Barra figurada 1/2            1234.57      4.1          KGS \r\n"
        "CODIGO-MAS-LARGO-QUEUna descripci\xf3n de m\xe1s de trei.50          12           UND \r\n";
    const QByteArray real = f.readAll();
    EXPECT_EQ(real, esperado);
}

TEST_F(Cotizacion, FechaDeLaPrimeraYNumeros) {
    // A list slot with its own number and sub-number is written under its consecutive name.
    NumerosDeCartillas[3] = 88;
    ASSERT_TRUE(GrabarCotizacion(3));
    EXPECT_TRUE(QFile::exists(datos + QStringLiteral("/03-07-26/88.Cotizacion")));
    // The open list without a number is refused and nothing is written.
    ConsecutivoCartilla[0][0] = 0;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GrabarCotizacion(0));
    // The refusal shows one message and returns false.
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Error en número de cotización (9845)")});
    // Only slot 3's file is in the folder, so the refused save wrote nothing.
    EXPECT_EQ(QDir(datos + QStringLiteral("/03-07-26")).entryList(QDir::Files), QStringList{QStringLiteral("88.Cotizacion")});
}

// An empty date is replaced by today's on the first save, and the second save leaves it as it is.
TEST_F(Cotizacion, FechaVaciaTomaLaDeHoyUnaVez) {
    FechaCotizacion = QDate();
    ASSERT_TRUE(GrabarCotizacion(0));
    ASSERT_TRUE(FechaCotizacion.isValid());
    const QDate primera = FechaCotizacion;
    ASSERT_TRUE(GrabarCotizacion(0));
    EXPECT_EQ(FechaCotizacion, primera);
}

}  // namespace
