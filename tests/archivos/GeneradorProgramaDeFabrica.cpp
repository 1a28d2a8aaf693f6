// Generates the catalogues and settings of the shipped program folder (datos/programa) with the
// program's own writers. It does not run with the tests; run it by hand after a change of a file
// layout:
//   KESTRA_GENERAR=$PWD/datos/programa build/test/tests/pruebas_archivos
//       --gtest_also_run_disabled_tests --gtest_filter='GeneradorProgramaDeFabrica.*'
// (one command line).
#include <QDir>
#include <QtMath>
#include <cmath>

#include "archivos/ArchivoVariablesImpresion.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/TextoVB.h"

namespace {
struct BarraUsual {
    const char* nombre;   // main name
    const char* numero;   // the bar number as also written in lines
    float diametro;       // mm
    float masa;           // nominal kg/m of the bar standard; 0: computed from the diameter
};

// The usual reinforcing bars, 6 mm to 1-3/8". The inch bars #3 to #11 weigh the nominal masses of
// the bar standard the business weighs by (NTC 2289, as ASTM A615/A706): a list is charged by
// these, not by the density times the section of the literal fraction.
const BarraUsual kBarras[] = {
    {"6MM", "6MM", 6.0f, 0},          {"1/4", "#2", 6.35f, 0},          {"3/8", "#3", 9.53f, 0.560f},
    {"1/2", "#4", 12.7f, 0.994f},     {"5/8", "#5", 15.88f, 1.552f},    {"3/4", "#6", 19.05f, 2.235f},
    {"7/8", "#7", 22.23f, 3.042f},    {"1", "#8", 25.4f, 3.973f},       {"11/8", "#9", 28.65f, 5.060f},
    {"11/4", "#10", 31.75f, 6.404f},  {"13/8", "#11", 34.93f, 7.907f},
};

struct MallaUsual {
    const char* nombre;
    float diametro;    // mm, both directions
    float separacion;  // m, both directions
};

// Usual welded meshes of 15 x 15 cm, named by their steel area in mm2 per metre.
const MallaUsual kMallas[] = {
    {"M-084", 4.0f, 0.15f}, {"M-106", 4.5f, 0.15f}, {"M-131", 5.0f, 0.15f}, {"M-158", 5.5f, 0.15f},
    {"M-188", 6.0f, 0.15f}, {"M-221", 6.5f, 0.15f}, {"M-257", 7.0f, 0.15f}, {"M-295", 7.5f, 0.15f},
    {"M-335", 8.0f, 0.15f},
};

float Centimetros(float metros) { return std::ceil(metros * 100.0f - 0.001f) / 100.0f; }

void EscribirLineas(const QString& ruta, const QStringList& lineas) {
    EscritorTexto archivo;
    ASSERT_TRUE(archivo.Abrir(ruta));
    for (const QString& l : lineas) archivo.EscribirLinea(l);
    ASSERT_TRUE(archivo.Cerrar());
}
}  // namespace

TEST(GeneradorProgramaDeFabrica, DISABLED_Generar) {
    const QString destino = qEnvironmentVariable("KESTRA_GENERAR");
    ASSERT_FALSE(destino.isEmpty()) << "KESTRA_GENERAR must name the program folder to write";
    qputenv("KESTRA_HOME", destino.toLocal8Bit());
    OlvidarCarpetaPrograma();
    PesoEnLibras = false;
    LongitudEnPies = false;

    // Bar catalogue of the edition.
    NumeroBarras = 0;
    for (const BarraUsual& u : kBarras) {
        TipoBarra& b = Barras[static_cast<size_t>(++NumeroBarras)];
        b = TipoBarra();
        b.Nomenclatura[1] = QString::fromLatin1(u.nombre);
        b.Nomenclatura[2] = QString::fromLatin1(u.numero);
        b.Diametro = u.diametro;
        b.Area = static_cast<float>(M_PI * u.diametro * u.diametro / 4.0);
        b.W[0] = u.masa > 0 ? u.masa : PesoPorMetro(u.diametro);
        b.W[1] = b.W[0];
        // Standard hooks: 12 bar diameters for L, 6 for U and G, rounded up to whole centimetres.
        b.L = Centimetros(12.0f * u.diametro / 1000.0f);
        b.U = Centimetros(6.0f * u.diametro / 1000.0f);
        b.G = Centimetros(6.0f * u.diametro / 1000.0f);
        b.Fy = 420;
        b.RefFigurada[0] = QStringLiteral("FIG-") + b.Nomenclatura[1];
        b.RefFigurada[1] = b.RefFigurada[0];
        b.NumeroLongitudes = 3;
        const float longitudes[] = {6.0f, 9.0f, 12.0f};
        for (int k = 1; k <= 3; ++k) {
            b.LongitudEstandar[static_cast<size_t>(k)] = longitudes[k - 1];
            for (size_t base = 0; base < 2; ++base)
                b.RefLongitud[base][static_cast<size_t>(k)] =
                    QStringLiteral("REC-") + b.Nomenclatura[1] + QLatin1Char('-') + TextoPlano(longitudes[k - 1]);
        }
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        b.Norma = TextoFijo(QStringLiteral("NTC 2289"), 20);
        b.UnidadEstandar = QStringLiteral("KGS ");
        b.UnidadEstandarAlterna = QStringLiteral("KGS ");
        b.UnidadFigurado = QStringLiteral("KGS ");
    }
    RevisarGanchosMinimos = -1;
    TituloBarras1 = QStringLiteral("BARRAS DE REFUERZO TORVALLE");
    TituloBarras2 = QStringLiteral("Pesos por metro de la tabla de pesos; ganchos estandar");
    {
        EscritorTexto archivo;
        ASSERT_TRUE(archivo.Abrir(destino + QStringLiteral("/torv.BRR2")));
        archivo.EscribirLinea(LineaTituloBarras(TituloBarras1));
        archivo.EscribirLinea(TituloBarras2);
        EscribirTiposDeBarra(archivo);
        ASSERT_TRUE(archivo.Cerrar());
    }

    // Mesh catalogue of the edition.
    NumeroMallas = 0;
    for (const MallaUsual& u : kMallas) {
        const float peso = PesoMallaPorMetroCuadrado(u.diametro, u.separacion, u.diametro, u.separacion, 2.35f, 6.0f);
        AdicionarMalla(QString::fromLatin1(u.nombre), u.diametro, u.diametro, u.separacion, u.separacion, peso, 2.35f,
                       6.0f, 490.0f);
    }
    ASSERT_EQ(NumeroMallas, 9);
    AnchoEstandarMallas = 2.35f;
    LongitudEstandarMallas = 6.0f;
    AnchoMaximoMallas = 2.8f;
    LongitudMaximaMallas = 7.0f;
    TituloMallas1 = QStringLiteral("MALLAS ELECTROSOLDADAS TORVALLE");
    TituloMallas2 = QStringLiteral("Mallas usuales de 15 x 15 cm, laminas de 2.35 x 6.00 m");
    ArchivoLibreriaMallas = destino + QStringLiteral("/torv.MLL2");
    ASSERT_TRUE(GuardarLibreriaMallas());

    // Print settings: Arial 10, margins of 1.5 cm, page formats and cell sizes that fit a letter page.
    for (EstiloTexto& e : EstilosTexto) {
        e = EstiloTexto();
        e.Fuente = QStringLiteral("Arial");
        e.Tamano = 10;
    }
    MargenIzquierdoPagina = MargenDerechoPagina = MargenSuperiorPagina = MargenInferiorPagina = 1.5f;
    // Titles bold; titles and cells centred in their boxes, 0.15 cm above the bottom edge; texts
    // beside the figures in 8 points, dimension texts in 7.
    for (int k : {4, 5}) {
        EstilosTexto[size_t(k)].Alineacion = 2;
        EstilosTexto[size_t(k)].MargenInferiorTexto = 0.15f;
    }
    EstilosTexto[4].Negrita = -1;
    EstilosTexto[6].Tamano = 8;
    EstilosTexto[12].Tamano = 7;
    // Every list kind: the bar-list columns fill the 18.59 cm between the margins of a letter page.
    for (FormatoPagina& f : FormatosPagina) {
        f.AlturaFilaTitulos = 0.8f;
        f.AlturaFilaFigurasBasicas = 1.2f;
        f.AlturaFilaPolilineas = 3.0f;
        f.AlturaFilaOtros = 2.5f;
        f.AnchoDiagrama = 5.5f;
        f.AnchoCantidad = 2;
        f.AnchoDiametro = 2;
        f.AnchoLongitud = 2.5f;
        f.AnchoPesoTotal = 2;
        f.AnchoPesoBascula = 2;
        f.AnchoUbicacion = 2.5f;
        f.MargenInferior = f.MargenIzquierdo = f.MargenDerecho = 1.5f;
        // The lists set in columns start their column titles 2.5 cm below it, under the header box
        // and the list header block.
        f.MargenSuperior = 3.8f;
    }
    // Element-by-element lists: two cells across the page, wide enough for a line's caption; the
    // summary by diameter.
    Cabecera3ElementoPorElemento = QStringLiteral("DESPIECE POR ELEMENTO");
    AnchoRectangulo = 8.5f;
    AlturaRectangulo = 4;
    SeparacionHorizontalRectangulos = SeparacionVerticalRectangulos = 0.3f;
    AnchoRectanguloPolilineas = 8;
    AlturaRectanguloPolilineas = 6;
    Cabecera3ResumenElementos = QStringLiteral("RESUMEN POR DIAMETRO");
    AnchoNombreResumenElementos = 4.5f;
    AnchoDatosResumenElementos = 2;
    AlturaFilaResumenElementos = 0.6f;
    // Weight summary: rows of 0.6 cm under titles of 0.8 cm, a table of 16.8 cm without prices.
    ResumenPesoFilaDatos = 0.6f;
    ResumenPesoFilaTitulos = 0.8f;
    ResumenPesoDiametro = 2;
    ResumenPesoCantidad = 1.9f;
    ResumenPesoColada = 4;
    ResumenPesoLongitud = 2.6f;
    ResumenPesoPeso = 2.2f;
    ResumenPesoReferencia = 2.5f;
    ResumenPesoResistencia = 1.6f;
    ResumenPesoVUnitario = ResumenPesoVTotal = 0;
    DisenoEtiquetaProduccion = DisenoEtiquetaPorOmision();
    // The default names the picture inside the folder being generated, which is not where the program
    // runs; the shipped settings name none, so the labels take the program folder's label logo.
    DisenoEtiquetaProduccion.ArchivoImagen.clear();
    // Bar labels: 9 x 6 cm labels with 0.5 cm gaps and 1 cm sheet margins (2 x 4 on a letter sheet),
    // a 1 cm location band, the barcode band at its least, at most 1000 kg and 100 pieces a label.
    AnchoEtiqueta = 9;
    AlturaEtiqueta = 6;
    SeparacionHorizontalEtiquetas = SeparacionVerticalEtiquetas = 0.5f;
    MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = MargenSuperiorEtiquetas = MargenInferiorEtiquetas = 1;
    AlturaUbicacionEtiqueta = 1;
    AlturaCodigoDeBarras = 1;
    AlturaLogoEtiquetas = 1.3f;
    PesoMaximoPorEtiqueta = 1000;
    CantidadMaximaPorEtiqueta = 100;
    for (const char* nombre : {"/Torv.KstImp", "/ultimo.KstImp"}) {
        ArchivoVariablesImpresion = destino + QString::fromLatin1(nombre);
        ASSERT_TRUE(GuardarVariablesImpresion());
    }

    // Drawing preferences at their defaults, no schedule numbers, no totals, centre 0.
    QString preferencias = QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS  ");
    for (float v : {0.0f, 45.0f, 0.0f, 360.0f, 0.0f, 0.0f, 0.0f}) preferencias += Str(v) + QStringLiteral("   ");
    for (int i = 0; i < 4; ++i) preferencias += Str(0.0f) + QStringLiteral("   ");
    for (int i = 0; i < 7; ++i) preferencias += Str(0.0f) + QStringLiteral("  ");
    EscribirLineas(destino + QStringLiteral("/preferencias.txt"), {preferencias});

    // The installation's own operation centre, with its delivery lead times.
    EscribirLineas(destino + QStringLiteral("/centrosdeoperacion.txt"),
                   {QStringLiteral("01        PLANTA PRINCIPAL                                  2    3    0    0    5    8   10")});
    // Standard weights for the bar catalogue; the first schedule number.
    EscribirLineas(destino + QStringLiteral("/NLIB.TXT"), {QStringLiteral(" 1 ")});
    EscribirLineas(destino + QStringLiteral("/Secuencia.dat"), {QStringLiteral(" 1 ")});

    // The data-directory configuration of the edition, written by the program itself.
    LeaCentrosDeOperacion();
    LeerDirectorioDeDatos();
    EXPECT_TRUE(QDir(destino + QLatin1Char('/') + NombreCarpetaConfiguracionFija).exists());
}
