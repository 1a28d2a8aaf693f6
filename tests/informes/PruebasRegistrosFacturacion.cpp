// The invoicing records of a small schedule byte for byte in both layouts, in kilograms and with the
// schedule in pounds, and the billing files that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EntornoInformes.h"
#include "archivos/ArchivosPedido.h"
#include "entorno/Consecutivos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Coladas.h"
#include "cartilla/Resumenes.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "paginas/RegistrosFacturacion.h"

namespace {

class PruebasRegistrosFacturacion : public PruebaInformes {
protected:
    // Bar 1/2 at 1 (kg or lb) per metre with stock of 6 and 12 m; in slot `lista` an element with
    // 3 pieces of the 12 m stock and 2 bars of 5 m (10 weight units), schedule 345, ordered 7 May 2016.
    void Cartilla(int lista) {
        PonerBarra(1, QStringLiteral("1/2"), 12.7f, 1.0f);
        TipoBarra& b = Barras[1];
        b.NumeroLongitudes = 2;
        b.LongitudEstandar[1] = 6;
        b.LongitudEstandar[2] = 12;
        b.RefFigurada[0] = QStringLiteral("FIGURADO-1/2-LARGO");
        b.RefFigurada[1] = QStringLiteral("NORMA-1/2");
        b.RefLongitud[0][2] = QStringLiteral("EST-12");
        PonerElemento(lista, 1, QStringLiteral("VIGA"), 1, {QStringLiteral("3 1/2 12"), QStringLiteral("2 1/2 5")});
        NumerosDeCartillas[size_t(lista)] = 345;
        Cabeceras[size_t(lista)].Nit = QStringLiteral("900123456-78901");
        Cabeceras[size_t(lista)].NumeroObra = QStringLiteral(" 5 ");
        FechaCreacionPedido = {7, 5, 2016};
    }
    // A file that can't be opened reads as "<missing>", which differs from any expected content,
    // including an empty file.
    QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Message shown after a successful run.
const QString Listo = QStringLiteral("Ya se crearon los archivos para facturación");

}  // namespace

TEST_F(PruebasRegistrosFacturacion, FormatoBEnKilogramosYEnLibras) {
    struct Caso {
        bool libras;
        const char* peso;
    };
    // 10 kg; 10 lb are 4.54 kg.
    const Caso casos[] = {{false, "10           "}, {true, "5            "}};
    // Each case rebuilds the schedule and writes into a fresh folder, so the kilogram file cannot
    // satisfy the pound case.
    for (const Caso& c : casos) {
        PesoEnLibras = c.libras;
        Cartilla(0);
        const QString carpeta = CarpetaTemporal();
        // The answer is queued before the run, which ends by showing a message.
        dialogos.ResponderMensaje(vbOK);
        ASSERT_TRUE(CrearArchivosFacturacion(carpeta, 0));
        EXPECT_EQ(dialogos.TextosMostrados().last(), Listo);
        // Two records: the bent bars by weight under their figured reference, then the 3 pieces of
        // 12 m stock counted in units under EST-12.
        const QByteArray esperado =
            QByteArray("345       900123456-78905           20160507     FIGURADO-1/2-KG           ") + c.peso +
            "\r\n" + "345       900123456-78905           20160507     EST-12       UND          3            \r\n";
        const QByteArray leido = Leer(carpeta + QStringLiteral("/345.pe"));
        EXPECT_EQ(leido, esperado) << "pounds " << c.libras;
        // Splitting on '\n' leaves the CR on each record, and the empty piece after the last LF is
        // skipped.
        for (const QByteArray& linea : leido.split('\n'))
            if (!linea.isEmpty()) {
                EXPECT_EQ(linea.size(), 89) << "88 characters and CR";
            }
    }
}

TEST_F(PruebasRegistrosFacturacion, FormatoAEnLasEdicionesQueLoUsan) {
    // In this edition the records use the fixed layout that is 150 bytes long.
    EdicionActiva.Esvar = true;
    BaseDePesos = 1;
    Cartilla(0);
    Barras[1].RefLongitud[1][2] = QStringLiteral("EST-12-NORMA");
    // Subnumber 2 names the file 345_2.pe and begins each record with 345_2.
    SubnumerosDeCartillas[0] = 2;
    const QString carpeta = CarpetaTemporal();
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(CrearArchivosFacturacion(carpeta, 0));
    // The expected records carry the index-1 references NORMA-1/2 and EST-12-NORMA, and quantities
    // with three implied decimals: 10 is 000000010000 and 3 is 000000003000.
    const QByteArray peso =
        "345_2     2                    900123456-78905201605070010"
        "1R               NORMA-1/2      "
        "   20160507KG 000000010000+000000000000+1001  00000000000+\r\n";
    const QByteArray piezas =
        "345_2     2                    900123456-78905201605070010"
        "1R               EST-12-NORMA   "
        "   20160507UND000000003000+000000000000+1001  00000000000+\r\n";
    const QByteArray leido = Leer(carpeta + QStringLiteral("/345_2.pe"));
    EXPECT_EQ(leido, peso + piezas);
    EXPECT_EQ(peso.size(), 150);
}

TEST_F(PruebasRegistrosFacturacion, UnaListaSinBarrasDaUnArchivoVacio) {
    NumerosDeCartillas[0] = 9;
    const QString carpeta = CarpetaTemporal();
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(CrearArchivosFacturacion(carpeta, 0));
    // An empty array rather than "<missing>" shows that the file was created even though it has no
    // records.
    EXPECT_EQ(Leer(carpeta + QStringLiteral("/9.pe")), QByteArray());
}

// A file that cannot be written is named, the run stops, and the closing message is not shown; the
// files already written stay.
TEST_F(PruebasRegistrosFacturacion, UnArchivoQueNoSePuedeEscribirSeNombraYNoHayMensajeDeExito) {
    // Slots 1 and 2 both get schedule 345, and then slot 2 is renumbered 346, so the run writes
    // two files.
    Cartilla(1);
    Cartilla(2);
    NumerosDeCartillas[2] = 346;
    Cabeceras[1].MarcaVistaPrevia = -1;
    Cabeceras[2].MarcaVistaPrevia = -1;
    const QString carpeta = CarpetaTemporal();
    // A folder named 346.pe takes the place where the second file would go, so that file cannot be
    // written.
    ASSERT_TRUE(QDir(carpeta).mkdir(QStringLiteral("346.pe")));
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(CrearArchivosFacturacion(carpeta, 2));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    const QString mensaje = dialogos.TextosMostrados()[0];
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No se pudo escribir el archivo para facturación ")));
    EXPECT_TRUE(mensaje.contains(QStringLiteral("346.pe")));
    // 345.pe, written before the failure, is still there.
    EXPECT_NE(Leer(carpeta + QStringLiteral("/345.pe")), QByteArray("<missing>"));

    // The recorded messages are cleared so that the second count starts from zero, and a new
    // answer is queued.
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    const QString falta = carpeta + QStringLiteral("/no-existe");
    // A folder that doesn't exist fails in the same way: one message naming the path, and no
    // success message.
    EXPECT_FALSE(CrearArchivosFacturacion(falta, 0 /* the open schedule */));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].contains(QStringLiteral("no-existe")));
    EXPECT_FALSE(dialogos.TextosMostrados()[0].contains(Listo));
}
