// The sample schedule shipped in the program folder ("ejemplo vigas y columnas.kvz"): a
// beam-and-column schedule with every line kind the shipped catalogues allow, written by the
// program's own writer. The generator does not run with the tests; run it by hand after a change of
// the file layout or of the catalogues:
//   KESTRA_GENERAR=$PWD/datos/programa build/test/tests/pruebas_archivos
//       --gtest_also_run_disabled_tests --gtest_filter='*GenerarCartillaDeEjemplo*'
// (one command line). The ordinary tests open the shipped file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <iostream>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "editores/DatosGeneralesCliente.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"

namespace {

const QString NombreEjemplo = QStringLiteral("ejemplo vigas y columnas.kvz");

// The working tables of the build's edition from the shipped catalogues.
void CatalogosDeFabrica(const QString& programa) {
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
}

struct ElementoEjemplo {
    const char* nombre;
    int cantidadPiso1;
    int cantidadPiso2;
    QStringList lineas;
};

class PruebasCartillaDeEjemplo : public PruebaArchivoCartilla {};

}  // namespace

TEST_F(PruebasCartillaDeEjemplo, DISABLED_GenerarCartillaDeEjemplo) {
    const QString destino = qEnvironmentVariable("KESTRA_GENERAR");
    ASSERT_FALSE(destino.isEmpty()) << "KESTRA_GENERAR names the folder to write into";
    CatalogosDeFabrica(programa);
    const std::vector<ElementoEjemplo> elementos = {
        {"VIGA V-101 (30x45)",
         2,
         2,
         {QStringLiteral("4 5/8 9.50 L L"), QStringLiteral("3 1/2 6.20 L"), QStringLiteral("2 1/2 3.10 -L"),
          QStringLiteral("38 E 3/8 .22x.37"), QStringLiteral("6 3/8 2.40 L0.25 L0.25"),
          QStringLiteral("2 V 5/8 5.4 L L")}},
        {"VIGA V-102 (25x40)",
         1,
         3,
         {QStringLiteral("3 5/8 12"), QStringLiteral("2 1/2 4.80 U"), QStringLiteral("30 E 3/8 .17x.32"),
          QStringLiteral("4 G 1/2 .6 G"), QStringLiteral("2 X 1/2 6 3"), QStringLiteral("1 PQ 3/8 850")}},
        {"COLUMNA C-1 (40x40)",
         4,
         4,
         {QStringLiteral("8 3/4 3.40 L"), QStringLiteral("24 E 3/8 .32x.32"), QStringLiteral("12 T 3/8 .30x.30"),
          QStringLiteral("1 C 1/2 1.2/.3"), QStringLiteral("1 R 3/8 5/.4")}},
        {"COLUMNA C-2 (30x50)",
         2,
         2,
         {QStringLiteral("10 5/8 3.40 L"), QStringLiteral("26 E 3/8 .22x.42"), QStringLiteral("2 A 3/8 .5 5/.2"),
          QStringLiteral("1 P 3/8 L 1X 1Y U"), QStringLiteral("1 CH 3/8 9")}},
        {"LOSA ENTREPISO",
         1,
         1,
         {QStringLiteral("6 M M-131 2.35X6"), QStringLiteral("2 M M-188 2.35X6 0.1 0.1 0.1 0.1"),
          QStringLiteral("40 3/8 6.00")}},
    };
    int e = 0;
    QStringList rechazadas;
    for (const ElementoEjemplo& el : elementos) {
        QStringList validas;
        for (const QString& l : el.lineas) {
            if (EsLineaValida(l))
                validas << l;
            else
                rechazadas << l;
        }
        PonerElementoPrueba(++e, QString::fromUtf8(el.nombre), validas);
        Grupos[2].Cantidad[size_t(e)] = int16_t(el.cantidadPiso1);
        Grupos[3].Cantidad[size_t(e)] = int16_t(el.cantidadPiso2);
    }
    NumeroGrupos = 3;
    Grupos[2].Nombre = QStringLiteral("PISO 1");
    Grupos[3].Nombre = QStringLiteral("PISO 2");
    ASSERT_TRUE(SumarGrupos());
    Cabecera1 = QStringLiteral("EDIFICIO RESIDENCIAL LOS ALAMOS");
    Cabecera2 = QStringLiteral("VIGAS Y COLUMNAS PISOS 1 Y 2");
    // Every field the general-data window requires is filled, so the sample is accepted as it opens.
    Cabeceras[0].Nit = QStringLiteral("900000001-0");
    Cabeceras[0].NombreCliente = QStringLiteral("CONSTRUCTORA DE EJEMPLO");
    Cabeceras[0].DireccionOficina = QStringLiteral("CARRERA 7 # 70-10 OFICINA 301");
    Cabeceras[0].DireccionFacturacion = QStringLiteral("CARRERA 7 # 70-10 OFICINA 301");
    Cabeceras[0].TelefonoOficina = QStringLiteral("601 555 0100");
    Cabeceras[0].Email = QStringLiteral("compras@constructora.example");
    Cabeceras[0].NombreObra = QStringLiteral("LOS ALAMOS");
    Cabeceras[0].DireccionObra = QStringLiteral("CALLE 10 # 20-30");
    Cabeceras[0].TelefonoObra = QStringLiteral("601 555 0199");
    Cabeceras[0].PedidoPor = QStringLiteral("RESIDENTE DE OBRA");
    Cabeceras[0].Cabecera1 = Cabecera1;
    Cabeceras[0].Cabecera2 = Cabecera2;
    Cabeceras[0].DigitadoPor = QStringLiteral("KESTRA");
    Cabeceras[0].VendidoPor = QStringLiteral("3");  // a seller number: the file keeps it as a number
    FechaCartilla = {13, 12, 2026};
    TextosAdicionales[0] = {2.0f, 4.2f, QStringLiteral("Página")};
    ArchivoCartilla = QDir(destino).filePath(NombreEjemplo);
    GuardarCartilla(0, -1, 0, 0);
    ASSERT_FALSE(ErrorCompartido);
    // The lines the catalogues of the edition refuse are left out; they are listed here.
    RecordProperty("rechazadas", rechazadas.join(QStringLiteral(" | ")).toStdString());
    std::cout << "left out: " << rechazadas.join(QStringLiteral(" | ")).toStdString() << "\n";
}

TEST_F(PruebasCartillaDeEjemplo, LaCartillaDeEjemploSeAbreSinErrores) {
    const QString ruta = QDir(programa).filePath(NombreEjemplo);
    ASSERT_TRUE(QFile::exists(ruta)) << "the program folder ships the sample schedule";
    CatalogosDeFabrica(programa);
    ASSERT_TRUE(AbrirCartillaBinaria(ruta));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
    EXPECT_EQ(NumeroErroresLectura, 0);
    ASSERT_EQ(NumeroElementos[0], 5);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("VIGA V-101 (30x45)"));
    EXPECT_EQ(Elementos(0, 3).Nombre, QStringLiteral("COLUMNA C-1 (40x40)"));
    int lineas = 0;
    for (int e = 1; e <= 5; ++e) lineas += Elementos(0, e).NumeroLineas;
    EXPECT_GE(lineas, 20);
    ASSERT_EQ(NumeroGrupos, 3);
    EXPECT_EQ(Grupos[1].Cantidad[3], 8);
    EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO RESIDENCIAL LOS ALAMOS"));
    // Its general data hold every field the general-data window requires.
    EXPECT_EQ(CampoFaltante(Cabeceras[0]), -1);
    EXPECT_EQ(Cabeceras[0].Email, QStringLiteral("compras@constructora.example"));
    // Written again, the schedule gives the same records (the preferences record also carries the
    // weight totals, which follow the totals' computation).
    auto registros = [](const QByteArray& bytes) {
        QStringList r;
        if (!AbrirCartillaDeBytes(bytes, QStringLiteral("x"))) return r;
        for (QString t = LeerRegistro(); t != QLatin1String("FINALDEARCHIVORANDOM"); t = LeerRegistro()) r << t;
        CerrarArchivoCartilla();
        r.removeAt(1);
        return r;
    };
    const QStringList original = registros(LeerBytes(ruta));
    ArchivoCartilla = Ruta(QStringLiteral("copia.kvz"));
    GuardarCartilla(0, -1, 0, 0);
    EXPECT_EQ(registros(LeerBytes(ArchivoCartilla)), original);
    EXPECT_GT(original.size(), 40);
}
