// The ERP answers viewer without its window, and the date picker's checks.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "entorno/DirectorioDatos.h"
#include "entorno/Compartido.h"
#include "comun/Entorno.h"
#include "erp/Fechadora.h"
#include "erp/PedidosERP.h"

namespace {

// Each test gets a fresh global viewer whose backup and answers folders are two new, empty
// subfolders of the test's temporary folder. The free functions under test read and write that
// global viewer.
class VisorERPPrueba : public PruebaKestra {
protected:
    // The base SetUp runs first so that CarpetaTemporal is ready. A failed mkpath stops the test
    // before any folder is used.
    void SetUp() override {
        PruebaKestra::SetUp();
        // Resetting the global viewer keeps rows, limits and folders from an earlier test out of
        // this one.
        VisorERP = VisorPedidosERP{};
        respaldo = CarpetaTemporal() + QStringLiteral("/respaldo");
        respuestas = CarpetaTemporal() + QStringLiteral("/respuestas");
        ASSERT_TRUE(QDir().mkpath(respaldo));
        ASSERT_TRUE(QDir().mkpath(respuestas));
        VisorERP.CarpetaRespaldo = respaldo;
        VisorERP.CarpetaRespuestas = respuestas;
    }
    void TearDown() override {
        // The viewer is reset before the base TearDown so that no folder path outlives the
        // temporary folder.
        VisorERP = VisorPedidosERP{};
        PruebaKestra::TearDown();
    }
    // A failed open ends only this helper, since a gtest ASSERT returns from the function it is
    // in. The test goes on with the file missing.
    static void Escribir(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // The file name is the schedule number zero-padded to 10 digits, followed by the stamp. For
    // example, 120 with "20160815102233" gives "000000012020160815102233.txt". The tab-separated
    // line is read as: a first field, the order number, the state and the message.
    void Respuesta(int32_t cartilla, const char* sello, const QByteArray& linea = "x\t4500001\tOK\tCreado\r\n") {
        Escribir(
            respuestas + QStringLiteral("/%1%2.txt").arg(cartilla, 10, 10, QLatin1Char('0')).arg(QLatin1String(sello)),
            linea);
    }
    // In the listing, the second tab field of a backup line becomes the Nit column, the third
    // becomes N obra, and the trimmed fourth becomes Centro.
    void Respaldo(const QString& nombre, const QByteArray& linea = "E\t900123\tOB-7\t 001 \r\n") {
        Escribir(respaldo + QLatin1Char('/') + nombre, linea);
    }
    QString respaldo, respuestas;
};

// The first 10 characters of the name give the schedule number, and the 14 digits after them give
// the date. The date is rebuilt as "yyyy\mm\dd  hh:mm:ss" with two blanks, and the day, month and
// year are also stored in the three output parameters.
TEST_F(VisorERPPrueba, NumeroYFechaDelNombreDeUnaRespuesta) {
    int16_t dia = -1, mes = -1, ano = -1;
    EXPECT_EQ(NumeroDeCartillaRespuestaSegunNombreDeArchivo(QStringLiteral("000001234520160815102233.txt")), 12345);
    EXPECT_EQ(
        FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(QStringLiteral("000001234520160815102233.txt"), dia, mes, ano),
        QStringLiteral("2016\\08\\15  10:22:33"));
    EXPECT_EQ(dia, 15);
    EXPECT_EQ(mes, 8);
    EXPECT_EQ(ano, 2016);
    // 18 characters or fewer: no number and no date; the day, month and year stay as they were.
    dia = mes = ano = -1;
    EXPECT_EQ(NumeroDeCartillaRespuestaSegunNombreDeArchivo(QStringLiteral("20160815102233.txt")), 0);
    // The 19-character name still yields the date. In both names the 14 date digits sit right
    // before ".txt", while the number needs the 10 leading digits.
    EXPECT_EQ(FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(QStringLiteral("520160815102233.txt"), dia, mes, ano),
              QStringLiteral("2016\\08\\15  10:22:33"));
    dia = mes = ano = -1;
    EXPECT_EQ(FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(QStringLiteral("20160815102233.txt"), dia, mes, ano),
              QString());
    // When the date cannot be found, the output parameters keep the -1 they were given.
    EXPECT_EQ(dia, -1);
    EXPECT_EQ(ano, -1);
}

TEST_F(VisorERPPrueba, RangosYLimitesPorOmision) {
    const struct {
        std::vector<int> respuestas;
        std::vector<int> respaldos;
        int mayor, menor;
    } casos[] = {
        {{100, 300, 450}, {50, 200, 460}, 450, 250},   // 200 below the highest answer
        {{300, 310, 320}, {310, 400, 500}, 320, 310},  // never below the lowest number present
    };
    // In the first case 450 - 200 = 250 is kept. In the second case 320 - 200 = 120 is raised to
    // 310, the lowest backup number.
    for (const auto& c : casos) {
        // Both folders are emptied before each case, so files from the previous case do not move
        // the limits.
        for (const QString& f : QDir(respuestas).entryList(QDir::Files)) QFile::remove(respuestas + "/" + f);
        for (const QString& f : QDir(respaldo).entryList(QDir::Files)) QFile::remove(respaldo + "/" + f);
        for (int n : c.respuestas) Respuesta(n, "20160815102233");
        for (int n : c.respaldos) Respaldo(QStringLiteral("%1.txt").arg(n, 10, 10, QLatin1Char('0')));
        ASSERT_TRUE(LeerInformacion());
        EXPECT_EQ(VisorERP.CartillaMayor, c.mayor);
        EXPECT_EQ(VisorERP.CartillaMenor, c.menor);
    }
    // The texts describe the folders as the last case left them: backups 310 to 500, answers 300
    // to 320.
    EXPECT_EQ(TextoInformacionRespaldo(), QStringLiteral("Cartillas en respaldo:   De la 310  a la  500"));
    EXPECT_EQ(TextoInformacionRespuestas(), QStringLiteral("Cartillas con respuestas SAP:   De la 300  a la  320"));

    // Backup names: leading zeros, a short name, and a name with no number pulling the minimum to 0.
    Respaldo(QStringLiteral("12.txt"));
    // "12.txt" is far shorter than the 10-digit names, yet it is still read as 12 and becomes the
    // new minimum.
    BuscarMenoryMayorCartillaEnRespaldo();
    EXPECT_EQ(VisorERP.MenorCartillaRespaldo, 12);
    Respaldo(QStringLiteral("copia.txt"));
    // The upper-case extension still counts, so 99999 becomes the maximum. "copia.txt", which
    // holds no number, brings the minimum down to 0.
    Respaldo(QStringLiteral("0000099999.TXT"));
    BuscarMenoryMayorCartillaEnRespaldo();
    EXPECT_EQ(VisorERP.MenorCartillaRespaldo, 0);
    EXPECT_EQ(VisorERP.MayorCartillaRespaldo, 99999);
}

TEST_F(VisorERPPrueba, CarpetasQueFaltan) {
    const struct {
        QString respaldo, respuestas;
        const char* mensaje;
    } casos[] = {
        {QString(), respuestas, "La carpeta de respaldo no existe ó no es accesible"},
        {respaldo + "/no", respuestas, "La carpeta de respaldo no existe ó no es accesible"},
        {respaldo, respuestas + "/no", "La carpeta con respuestas no existe ó no es accesible"},
    };
    // Each missing folder makes LeerInformacion return false and show its own message. The limits
    // stay as they were, which the preset 77 shows. An empty path counts as a missing folder.
    for (const auto& c : casos) {
        VisorERP.CarpetaRespaldo = c.respaldo;
        VisorERP.CarpetaRespuestas = c.respuestas;
        VisorERP.CartillaMayor = 77;
        // One OK is queued because each message shown needs a scripted answer.
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(LeerInformacion());
        EXPECT_EQ(dialogos.TextosMostrados().last(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(VisorERP.CartillaMayor, 77);
    }
}

// Row 0 of Filas is the header, and NumeroFilasListadas counts only data rows. Answer 90 lies
// below CartillaMenor, which is 100, so it is left out.
TEST_F(VisorERPPrueba, ListadoDeRespuestas) {
    Respuesta(120, "20160815102233", "x\t4500120\tOK\tCreado, con 2, avisos\r\nsegunda linea\r\n");
    Respuesta(130, "20160814090000", "x\t4500130\tE\tRechazado\t\r\n");
    // An empty answer file still gives a row, with empty answer fields.
    Respuesta(130, "20160815110000", "");  // empty answer: empty fields
    Respuesta(90, "20160815080000");       // below the range
    Respaldo(QStringLiteral("0000000120.txt"), "E\t900,123\tOB-7\t  C01  \textra\r\n");
    Respaldo(QStringLiteral("0000000130.txt"), "");
    VisorERP.CartillaMenor = 100;
    VisorERP.CartillaMayor = 200;
    // The argument false lists every date in the range. The later call with true keeps only the
    // chosen day.
    ASSERT_TRUE(ListarRespuestas(false));
    ASSERT_EQ(VisorERP.NumeroFilasListadas, 3);
    const auto& f = VisorERP.Filas;
    EXPECT_EQ(f[0][0], QStringLiteral("Cartilla"));
    // Highest schedule first; both answers of schedule 130 are listed.
    EXPECT_EQ(f[1][0], QStringLiteral("130"));
    EXPECT_EQ(f[2][0], QStringLiteral("130"));
    EXPECT_EQ(f[3][0], QStringLiteral("120"));
    EXPECT_EQ(f[3][1], QStringLiteral("4500120"));
    EXPECT_EQ(f[3][2], QStringLiteral("OK"));
    // Each comma in the message becomes a quote, a blank and a quote, so the message stays one CSV
    // field. The answer's second line adds no row, since three rows are listed.
    EXPECT_EQ(f[3][3], QStringLiteral("Creado\" \" con 2\" \" avisos"));
    // The Centro field loses its surrounding blanks, and the fifth backup field is not shown.
    EXPECT_EQ(f[3][4], QStringLiteral("C01"));
    EXPECT_EQ(f[3][5], QStringLiteral("2016\\08\\15  10:22:33"));
    EXPECT_EQ(f[3][6], QStringLiteral("900,123"));
    EXPECT_EQ(f[3][7], QStringLiteral("OB-7"));
    EXPECT_EQ(VisorERP.LineasCSV[0],
              QStringLiteral("Cartilla,Pedido Sap,Estado,Mensaje,Centro,Fecha - Hora,Nit,N obra"));
    EXPECT_EQ(VisorERP.LineasCSV[3].count(QLatin1Char(',')), 8);  // the tax identifier's own comma splits it
    for (int r = 1; r <= 2; ++r) {
        // The backup copy of 130 is empty: its fields are empty, not "N/D".
        EXPECT_EQ(f[size_t(r)][4], QString());
        EXPECT_EQ(f[size_t(r)][6], QString());
    }
    // The test does not fix the order of the two rows for schedule 130, so the empty answer is
    // found by its time, 11:00:00.
    const int vacia = f[1][5].endsWith(QStringLiteral("11:00:00")) ? 1 : 2;
    EXPECT_EQ(f[size_t(vacia)][1], QString());
    EXPECT_EQ(f[size_t(3 - vacia)][2], QStringLiteral("E"));

    // Without its backup copy a row shows N/D.
    QFile::remove(respaldo + QStringLiteral("/0000000120.txt"));
    ASSERT_TRUE(ListarRespuestas(false));
    EXPECT_EQ(VisorERP.LineasCSV[3],
              QStringLiteral("120,4500120,OK,Creado\" \" con 2\" \" avisos,N/D,2016\\08\\15  10:22:33,N/D,N/D"));

    // One day only: 15 August 2016.
    DiaElegido = 15;
    MesElegido = 8;
    AnoElegido = 16;
    ASSERT_TRUE(ListarRespuestas(true));
    EXPECT_EQ(VisorERP.NumeroFilasListadas, 2);
    EXPECT_TRUE(VisorERP.Filas[1][5].startsWith(QStringLiteral("2016\\08\\15")));
    EXPECT_TRUE(VisorERP.Filas[2][5].startsWith(QStringLiteral("2016\\08\\15")));

    // An answers folder without files lists nothing and changes nothing.
    VisorERP.CarpetaRespuestas = CarpetaTemporal() + QStringLiteral("/vacia");
    QDir().mkpath(VisorERP.CarpetaRespuestas);
    // A listing with nothing to show returns false and leaves the previous rows and their count
    // (2) in place.
    EXPECT_FALSE(ListarRespuestas(false));
    EXPECT_EQ(VisorERP.NumeroFilasListadas, 2);
}

TEST_F(VisorERPPrueba, MilRespuestasSeListanConElAviso) {
    // Numbers 1 to 1000 all fall inside the range 1 to 5000. Reaching 1000 rows shows the single
    // notice, and the listing still returns true with all 1000 rows.
    for (int n = 1; n <= 1000; ++n) Respuesta(n, "20160815102233");
    VisorERP.CartillaMenor = 1;
    VisorERP.CartillaMayor = 5000;
    dialogos.ResponderMensaje(vbOK);
    ASSERT_TRUE(ListarRespuestas(false));
    EXPECT_EQ(VisorERP.NumeroFilasListadas, 1000);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Se ha superado la máxima cantidad (1000)")});
    // Rows run from the highest schedule down, so row 1 holds 1000 and the last row holds 1.
    EXPECT_EQ(VisorERP.Filas[1][0], QStringLiteral("1000"));
    EXPECT_EQ(VisorERP.Filas[1000][0], QStringLiteral("1"));
}

TEST_F(VisorERPPrueba, ExportacionCSV) {
    const QString csv = CarpetaTemporal() + QStringLiteral("/pedidos.csv");
    // Before any listing: one empty line.
    dialogos.ResponderArchivo(csv);
    dialogos.ResponderMensaje(vbNo);
    ExportarPedidosERP(QString());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Before any listing there are no CSV lines, and the file gets a single CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("\r\n"));
    f.close();

    Respuesta(120, "20160815102233", "x\t4500120\tOK\tCreado\r\n");
    VisorERP.CartillaMenor = 0;
    VisorERP.CartillaMayor = 500;
    ASSERT_TRUE(ListarRespuestas(false));
    dialogos.ResponderArchivo(csv);
    dialogos.ResponderMensaje(vbNo);
    ExportarPedidosERP(QStringLiteral("anterior.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is LineasCSV written line by line, each ending in CRLF, starting with the header
    // line.
    EXPECT_EQ(f.readAll(), QByteArray("Cartilla,Pedido Sap,Estado,Mensaje,Centro,Fecha - Hora,Nit,N obra\r\n"
                                      "120,4500120,OK,Creado,N/D,2016\\08\\15  10:22:33,N/D,N/D\r\n"));
    f.close();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Desea ver el archivo"));
    // A cancelled dialog writes nothing and asks nothing.
    const int mostrados = static_cast<int>(dialogos.TextosMostrados().size());
    dialogos.ResponderArchivo(QString());
    QFile::remove(csv);
    ExportarPedidosERP(QString());
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_EQ(dialogos.TextosMostrados().size(), mostrados + 1);
}

TEST_F(VisorERPPrueba, ListasDeCarpetasDeCadaCentro) {
    CarpetasRespaldoEstructuras[0][0] = QStringLiteral("C:\\A");
    CarpetasRespaldoEstructuras[1][0] = QStringLiteral("C:\\B");
    CarpetasRespuestasERP[0][0] = QStringLiteral("C:\\R");
    CarpetasRespuestasERP[1][0] = QStringLiteral("C:\\R");
    // A folder named by two centres appears once in the list, and distinct folders keep their
    // table order.
    EXPECT_EQ(CarpetasRespaldoDistintas(), (QStringList{QStringLiteral("C:\\A"), QStringLiteral("C:\\B")}));
    EXPECT_EQ(CarpetasRespuestasDistintas(), QStringList{QStringLiteral("C:\\R")});
    // Both tables are emptied so that these paths do not reach other tests.
    for (auto* t : {&CarpetasRespaldoEstructuras, &CarpetasRespuestasERP})
        for (auto& b : *t) b.fill(QString());
    // With every entry empty, the result is one empty string rather than an empty list.
    EXPECT_EQ(CarpetasRespaldoDistintas(), QStringList{QString()});
}

// ---------------------------------------------------------------- the date picker

TEST(Fechadora, AceptarRevisaElAno) {
    // With start year 16, 2015 to 2017 are accepted and 2014 and 2018 refused. With start year 0,
    // 1999 is refused. With start year 99, 2040 is accepted. An invalid date gets its own message
    // without the year hint.
    const struct {
        int16_t inicial;
        QDate fecha;
        const char* mensaje;  // nullptr: accepted
    } casos[] = {
        {16, QDate(2015, 3, 1), nullptr},
        {16, QDate(2016, 8, 15), nullptr},
        {16, QDate(2017, 12, 31), nullptr},
        {16, QDate(2014, 8, 15), "La fecha no es correcta (Ver año)"},
        {16, QDate(2018, 1, 1), "La fecha no es correcta (Ver año)"},
        {0, QDate(2000, 5, 5), nullptr},
        {0, QDate(2001, 5, 5), nullptr},
        {0, QDate(1999, 5, 5), "La fecha no es correcta (Ver año)"},
        {99, QDate(2040, 5, 5), nullptr},
        {16, QDate(), "La fecha no es correcta"},
    };
    DialogosGuionados dialogos;
    EstablecerDialogos(&dialogos);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString());
        // Each case starts from the same prepared date, 1 June 2016, and then sets its own start
        // year.
        PrepararFechadora(QDate(2016, 6, 1));
        AnoInicial = c.inicial;
        FechaCalendario = QDate(2016, 6, 1);
        dialogos.Limpiar();
        // An OK is queued only when a message is expected, so an unexpected message shows up as a
        // failure.
        if (c.mensaje) dialogos.ResponderMensaje(vbOK);
        EXPECT_EQ(AceptarFecha(c.fecha), c.mensaje == nullptr);
        if (c.mensaje) {
            EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(c.mensaje)});
            // A refused date leaves FechaCalendario at the prepared date.
            EXPECT_EQ(FechaCalendario, QDate(2016, 6, 1));
        } else {
            EXPECT_EQ(FechaCalendario, c.fecha);
            EXPECT_EQ(DiaElegido, c.fecha.day());
            // The chosen year is kept as two digits, so 2016 gives 16.
            EXPECT_EQ(AnoElegido, c.fecha.year() % 100);
        }
    }
    // ABANDONAR after a refused date gives back the starting date and raises the cancel flag.
    PrepararFechadora(QDate(2016, 6, 1));
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(AceptarFecha(QDate(2030, 1, 2)));
    // A refused date still leaves its day in DiaElegido. Only AbandonarFecha brings back the
    // prepared 1/6/16.
    EXPECT_EQ(DiaElegido, 2);
    ErrorCompartido = false;
    AbandonarFecha();
    EXPECT_EQ(DiaElegido, 1);
    EXPECT_EQ(MesElegido, 6);
    EXPECT_EQ(AnoElegido, 16);
    EXPECT_TRUE(ErrorCompartido);
    ErrorCompartido = false;
    // The scripted dialogs are local to this test, so they are unregistered before they go out of
    // scope.
    EstablecerDialogos(nullptr);
}

}  // namespace
