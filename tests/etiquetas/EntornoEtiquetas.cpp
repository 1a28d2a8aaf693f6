/*
 * Resets every label, catalogue and schedule global to fixed defaults around each label test, and
 * gives tests ways to read back what was printed. The fixture's SetUp and TearDown both call
 * VaciarEtiquetas, so no test sees another's settings or counters. The readers filter the drawing
 * commands a SuperficieImpresion recorded per page, converting text positions from twips to cm.
 * CodigosDePdf instead works on a written PDF, rasterising one page and decoding its Code 39
 * barcodes with the external pdftoppm and zbarimg tools.
 */
#include "EntornoEtiquetas.h"

#include <QDir>
#include <QProcess>
#include <algorithm>

#include "entorno/Consecutivos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"

// Tests may also call this mid-test to start each case of a loop from the same defaults.
void VaciarEtiquetas() {
    VaciarCatalogosYCartilla();
    EdicionActiva = EdicionDeLaCompilacion();
    Filas.NumeroFilas = 0;
    // Each style is first cleared to its default-constructed value, so only font and size are set
    // explicitly afterwards.
    for (EstiloTexto& e : EstilosTexto) {
        e = EstiloTexto{};
        e.Fuente = QStringLiteral("Arial");
        e.Tamano = 10;
    }
    Cabeceras.fill(DatosGenerales{});
    NumerosDeCartillas.fill(0);
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    AnchoEtiqueta = 9;
    AlturaEtiqueta = 6;
    SeparacionHorizontalEtiquetas = 0.5f;
    SeparacionVerticalEtiquetas = 0.5f;
    MargenIzquierdoEtiquetas = MargenDerechoEtiquetas = MargenSuperiorEtiquetas = MargenInferiorEtiquetas = 1;
    AlturaUbicacionEtiqueta = 1;
    AlturaCodigoDeBarras = 1.5f;
    AlturaLogoEtiquetas = 1.3f;
    AlturaLogoEtiquetasAlterna = 0;
    EtiquetasVerticalContinuo = 0;
    ImprimirEtiquetasEstandar = 0;
    ImprimirCodigosDeBarras = 0;
    LogoEnEtiquetas = 0;
    ImprimirDiagramaEnEtiquetas = -1;
    TextoAdicionalEtiquetas.clear();
    XTextoAdicionalEtiquetas = YTextoAdicionalEtiquetas = 0;
    PesoMaximoPorEtiqueta = 1000;
    CantidadMaximaPorEtiqueta = 100;
    ColorCuadros = 0;
    ColorDiagramas = 0;
    DisenoEtiquetaProduccion = DisenoEtiqueta{};
    DividirEtiquetas = false;
    // Label placement starts at place 1 of sheet 1, and the per-row and per-sheet counts start at
    // 1.
    NumeroEtiquetaEnHoja = 1;
    NumeroHojaEtiquetas = 1;
    EtiquetasPorFila = FilasPorHoja = EtiquetasPorHoja = 1;
    ImagenesEtiquetas = ImagenesDeEtiquetas{};
    RegistrarEtiquetasProduccion(nullptr);
    ReiniciarEstadoDePaginas();
}

// The base fixture runs first, then the program folder is switched to a temporary one before the
// reset, so files such as tag.dat written by a test land there.
void PruebaEtiquetas::SetUp() {
    PruebaKestra::SetUp();
    UsarCarpetaProgramaTemporal();
    VaciarEtiquetas();
}

void PruebaEtiquetas::TearDown() {
    VaciarEtiquetas();
    EdicionActiva = EdicionDeLaCompilacion();
    PruebaKestra::TearDown();
}

// Only text commands are kept, with x1 and y1 converted from twips to cm.
std::vector<TextoEtiqueta> TextosEnPagina(const SuperficieImpresion& s, int pagina) {
    std::vector<TextoEtiqueta> r;
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Texto) continue;
        r.push_back({c.texto, CmDeTwips(c.x1), CmDeTwips(c.y1), c.fuente.tamano, c.angulo});
    }
    return r;
}

QStringList TextosDePagina(const SuperficieImpresion& s, int pagina) {
    QStringList r;
    for (const TextoEtiqueta& t : TextosEnPagina(s, pagina)) r << t.texto;
    return r;
}

QStringList TodosLosTextos(const SuperficieImpresion& s) {
    QStringList r;
    // Pages are numbered from 1 through PageCount, and texts are appended page by page in recorded
    // order.
    for (int p = 1; p <= s.PageCount(); ++p) r << TextosDePagina(s, p);
    return r;
}

std::vector<ComandoDibujo> ComandosDeTipo(const SuperficieImpresion& s, int pagina, TipoComando tipo) {
    std::vector<ComandoDibujo> r;
    for (const ComandoDibujo& c : s.Comandos(pagina))
        if (c.tipo == tipo) r.push_back(c);
    return r;
}

void PonerBarraEtiquetas(int k, const QString& nombre, float diametro, float peso) {
    PonerTipoBarra(k, nombre, diametro, peso, 420, 0, 0);
}

void PonerMallaEtiquetas(int k, const QString& nombre, float diametroLongitudinal, float diametroTransversal,
                         float pesoMetroCuadrado) {
    MallaPrueba datos;
    datos.diametroLongitudinal = diametroLongitudinal;
    datos.diametroTransversal = diametroTransversal;
    datos.anchoTransporte = 3;
    PonerTipoMalla(k, nombre, pesoMetroCuadrado, datos);
}

void PonerElementoEtiquetas(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas) {
    PonerElementoDeLista(lista, e, nombre, cantidad, lineas);
}

// With -singlefile the image is written as base plus ".png" with no page suffix, which is the path
// zbarimg reads next.
QStringList CodigosDePdf(const QString& ruta, int pagina, const QString& carpeta) {
    const QString base = QDir(carpeta).filePath(QStringLiteral("pagina"));
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                                           QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                           QStringLiteral("-singlefile"), QStringLiteral("-png"), ruta, base});
    ppm.waitForFinished(120000);
    QProcess zbar;
    // Every symbology is disabled and only Code 39 is re-enabled; --raw prints each decoded value
    // alone on its own line.
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                QStringLiteral("-Scode39.enable"), base + QStringLiteral(".png")});
    zbar.waitForFinished(120000);
    // If either tool is missing or decodes nothing, the output is empty and so is the list;
    // SkipEmptyParts drops the trailing newline.
    QStringList r = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& t : r) t = t.trimmed();
    // Sorting lets callers compare against a sorted expected list regardless of the order zbarimg
    // scans the symbols.
    r.sort();
    return r;
}
