/*
 * Fills the program's global tables of bar types, mesh types and schedule element lists with test
 * data, and reads the text of a PDF through the pdftotext tool. Each type filler resets entry k to
 * a default-built record before setting its fields, so nothing from an earlier test survives in
 * it. Every filler raises the matching count when k lies beyond it and never lowers it.
 */
#include "comun/CatalogoPrueba.h"

#include <QProcess>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"

void PonerTipoBarra(int k, const QString& nombre, float diametro, float peso, float fy, float maxima,
                    float gananciaDoblez) {
    TipoBarra& b = Barras[size_t(k)];
    b = TipoBarra{};
    // Names are kept 1-based, in Nomenclatura[1].
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    b.W = {peso, peso};
    // L, U and G take the same fixed values for every test bar.
    b.L = 0.3f;
    b.U = 0.25f;
    b.G = 0.15f;
    b.Fy = fy;
    b.Gananciadoblez = gananciaDoblez;
    b.LongitudMaximaFabricacion = maxima;
    b.LongitudMaximaComercial = maxima;
    if (NumeroBarras < k) NumeroBarras = int16_t(k);
}

void PonerTipoMalla(int k, const QString& nombre, float pesoMetroCuadrado, const MallaPrueba& datos) {
    TipoMalla& m = Mallas[size_t(k)];
    m = TipoMalla{};
    m.Nomenclatura[1] = nombre;
    // The same separation is used in both directions.
    m.SeparacionLongitudinal = m.SeparacionTransversal = datos.separacion;
    m.DiametroLongitudinal = datos.diametroLongitudinal;
    m.DiametroTransversal = datos.diametroTransversal;
    m.PesoPorMetroCuadrado = pesoMetroCuadrado;
    m.Fy = datos.fy;
    // Standard and transport lengths and the standard width are fixed; only the widths given in
    // datos vary.
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = datos.anchoFabricacion;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = datos.anchoTransporte;
    m.LongitudMaximaTransporte = 12;
    m.MallasPorPaquete = datos.mallasPorPaquete;
    if (NumeroMallas < k) NumeroMallas = int16_t(k);
}

void PonerElementoDeLista(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas) {
    // The element is not reset first: Lineas entries past the new count keep what they held.
    ElementoCartilla& el = Elementos(lista, e);
    el.Nombre = nombre;
    el.Cantidad = cantidad;
    el.NumeroLineas = int16_t(lineas.size());
    // Lines are stored from 1: lineas[0] goes to Lineas[1].
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
    if (NumeroElementos[size_t(lista)] < e) NumeroElementos[size_t(lista)] = int16_t(e);
}

QString TextoDePdf(const QString& ruta, int primera, int ultima) {
    QStringList argumentos{QStringLiteral("-layout")};
    // A page number of 0 or less leaves that end of the range open.
    if (primera > 0) argumentos << QStringLiteral("-f") << QString::number(primera);
    if (ultima > 0) argumentos << QStringLiteral("-l") << QString::number(ultima);
    // "-" makes pdftotext write the text to its standard output.
    argumentos << ruta << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentos);
    p.waitForFinished(60000);
    // simplified collapses each run of blanks and line breaks to one space, so tests match words
    // regardless of the page layout; if the tool cannot run, the result is empty.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
