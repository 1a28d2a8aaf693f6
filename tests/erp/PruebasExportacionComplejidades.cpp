// The complexity export: grading, merging and the CSV file, new and appended, byte for byte.
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <QFile>
#include <csignal>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/EstadoCartilla.h"
#include "erp/Complejidades.h"
#include "erp/ExportacionComplejidades.h"

namespace {

class ExportacionComplejidades : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        VaciarComplejidades();
        for (int l = 0; l <= MaxListas; ++l) {
            Elementos.VaciarLista(l);
            NumeroElementos[size_t(l)] = 0;
        }
        Grupos.fill(GrupoCartilla{});
        Barras[Barra1_2].RefFigurada[0] = QStringLiteral("FIG12");
        // Bends 0, 12 to 13 mm and 6.5 to 12 m grade 2; everything else the default 1.
        ComplejidadesBarrasEstandar.Filas.push_back({0, 6.5f, 12, 12, 13, 2});
        ComplejidadesBarrasEstandar.NumeroFilas = 1;
        ComplejidadesBarrasEstandar.ComplejidadPorOmision = 1;
        Cabeceras[0] = DatosGenerales{};
        Cabeceras[0].Nit = QStringLiteral("900123");
        Cabeceras[0].NombreCliente = QStringLiteral("Aceros A, B");
        Cabeceras[0].NombreObra = QStringLiteral("Torre 1");
        Cabeceras[0].NumeroObra = QStringLiteral("OB-7");
        Cabeceras[0].DireccionObra = QStringLiteral("Calle 5, 10");
        Cabeceras[0].Cabecera1 = QStringLiteral("Piso 1");
        Cabeceras[0].Cabecera2 = QStringLiteral("Vigas");
        Elemento(1, "V1", 1, {"2 1/2 6"});
        Elemento(2, "V2", 3, {"2 1/2 6", "1 1/2 7", "1 E E10 .2x.3"});
        Elemento(3, "V3", 0, {"5 1/2 6"});
        NumeroGrupos = 2;
        ruta = CarpetaTemporal() + QStringLiteral("/complejidades.csv");
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        VaciarComplejidades();
        Cabeceras[0] = DatosGenerales{};
        PruebaInterprete::TearDown();
    }
    static void Elemento(int e, const char* nombre, int cantidad, std::initializer_list<const char*> lineas) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QString::fromUtf8(nombre);
        el.Cantidad = cantidad;
        el.NumeroLineas = 0;
        for (const char* l : lineas) el.Lineas[size_t(++el.NumeroLineas)] = QString::fromUtf8(l);
        Grupos[1].Cantidad[size_t(e)] = static_cast<int16_t>(cantidad);
        Grupos[2].Cantidad[size_t(e)] = static_cast<int16_t>(cantidad);
        NumeroElementos[0] = static_cast<int16_t>(std::max<int>(NumeroElementos[0], e));
    }
    QByteArray Contenido() const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The answers of one export: keep the element without quantity, the file, and not open it.
    void Exportar(bool existe) {
        dialogos.ResponderMensaje(vbNo);
        dialogos.ResponderArchivo(ruta);
        if (existe) dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbNo);
        ExportarComplejidades([] { ADD_FAILURE() << "the groups window was not asked for"; });
    }
    QString ruta;
    // The first six fields of every line: customer, work and element header, commas replaced.
    const QByteArray comun = "900123,Aceros A\" \" B,Torre 1,OB-7,Calle 5\" \" 10,Piso 1 / Vigas,";
    const QByteArray titulos =
        "Nit,Nombre cliente,Nombre de la obra, C\xf3"
        "digo de obra, Direcci\xf3n Obra, Elemento, "
        "C\xf3"
        "digo del material, Descripci\xf3n, Cantidad, Complejidad, Tipo figura kestra\r\n";
};

TEST_F(ExportacionComplejidades, ArchivoNuevoYLuegoAgregado) {
    Elemento(4, "V4", 1, {"1 3/8 0.45"});
    Exportar(false);
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    // The same 12.7 mm bar of V1 (2 x 1) and V2 (2 x 3) merge: 8 pieces of 6 m at 0.994 kg/m. The
    // 7 m bar grades 2; the stirrup has no material code; V3 (quantity 0) gives nothing. V4's bar
    // weighs under 1 kg (0.45 m at 0.56 kg/m): written with its leading zero.
    const QByteArray datos = comun + "FIG12,1/2,47.71,1,BARRAS\r\n" + comun + "FIG12,1/2,20.87,2,BARRAS\r\n" + comun +
                             ",E10,3.60,0,ESTRIBOS\r\n" + comun + ",3/8,0.25,1,BARRAS\r\n";
    EXPECT_EQ(Contenido(), titulos + datos);
    EXPECT_EQ(dialogos.TextosMostrados().first(),
              QStringLiteral("El elemento V3  tiene cantidad CERO, desea modificarlo"));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Desea ver el archivo "));

    Exportar(true);
    EXPECT_EQ(Contenido(), titulos + datos + "\r\n" + datos);
    EXPECT_TRUE(dialogos.TextosMostrados().contains(QStringLiteral("Se adicionarán datos a los existentes ")));
}

TEST_F(ExportacionComplejidades, LasSalidasSinEscribir) {
    // A cancelled dialog.
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderArchivo(QString());
    ExportarComplejidades({});
    EXPECT_FALSE(QFile::exists(ruta));
    // Cancel on the append question.
    ASSERT_TRUE(QFile(ruta).open(QIODevice::WriteOnly));
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbCancel);
    ExportarComplejidades({});
    EXPECT_EQ(Contenido(), QByteArray());
    // Yes to the element without quantity: the groups window, and the export ends.
    int grupos = 0;
    dialogos.ResponderMensaje(vbYes);
    ExportarComplejidades([&] { ++grupos; });
    EXPECT_EQ(grupos, 1);
    // A single group: the single group is offered; declined, nothing happens.
    NumeroGrupos = 1;
    dialogos.ResponderMensaje(vbCancel);
    ExportarComplejidades({});
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Desea Crear un grupo UNICO de elementos con cantidades de UNO"));
    EXPECT_TRUE(dialogos.Inesperados().isEmpty());
    EXPECT_EQ(Contenido(), QByteArray());
}

TEST_F(ExportacionComplejidades, UnaEscrituraQueFallaConservaElArchivo) {
    const QByteArray anterior = titulos + comun + "X,1/2,1.00,1,BARRAS\r\n";
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    rlimit limite{};
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    limite = original;
    limite.rlim_cur = static_cast<rlim_t>(anterior.size() + 20);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);  // the failure
    dialogos.ResponderMensaje(vbNo);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    ExportarComplejidades({});
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, senal);
    EXPECT_TRUE(
        dialogos.TextosMostrados().contains(QStringLiteral("Ocurrió un error, posiblemente el archivo está abierto")));
    EXPECT_EQ(Contenido(), anterior);
}

TEST_F(ExportacionComplejidades, TextosDeLasFamilias) {
    const struct {
        int16_t tipo;
        const char* texto;
    } casos[] = {{1, "BARRAS"},
                 {6, "BARRAS"},
                 {15, "BARRAS"},
                 {2, "Polilineas"},
                 {3, "Resortes - espirales"},
                 {4, "CIRCULARES"},
                 {5, "ESTRIBOS"},
                 {9, "ESTRIBOS"},
                 {11, "ESTRIBOS"},
                 {13, "ESTRIBOS"},
                 {7, "MALLAS"},
                 {8, "Acordeones"},
                 {10, "Figura sin definir"},
                 {12, "Chipa"},
                 {14, "Paquetes"},
                 {16, "Burrito tridimensional"},
                 {17, "Joist"},
                 {18, "Figura sin definir"},
                 {19, "Pasajunta"},
                 {20, "Pilote"},
                 {0, "Figura sin definir"}};
    for (const auto& c : casos) EXPECT_EQ(MensajesegunNfigura(c.tipo), QString::fromUtf8(c.texto)) << c.tipo;
}

}  // namespace
