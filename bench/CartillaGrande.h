/*
 * Sets up program-wide catalogue and print state, then fills schedule 0 with generated lines for
 * the page benchmarks. PrepararCatalogo must run before LlenarCartilla: the generated lines name
 * the seven bar types and the mesh M188 it registers, and LlenarCartilla only writes element
 * names, quantities and lines. LeerImpresionDeFabrica can then read the shipped print-settings
 * file after the hard-coded ones. Every function here writes globals, so each call overwrites what
 * an earlier one left.
 */
#pragma once
// The largest schedule the program allows (510 elements of 200 lines of every kind) and the print
// settings of the shipped program folder, shared by the page benchmarks.
#include <QString>
#include <vector>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"

inline void PrepararCatalogo() {
    EstablecerEdicionYFormatos();
    // Points KESTRA_HOME at the data folder fixed at build time (KESTRA_DATOS_FUENTE), the same
    // folder LeerImpresionDeFabrica reads its file from.
    qputenv("KESTRA_HOME", QByteArray(KESTRA_DATOS_FUENTE));
    const char* nombres[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    const float diametros[] = {6.35f, 9.53f, 12.7f, 15.88f, 19.05f, 22.23f, 25.4f};
    // Fills slots 1 to 7 of both the working and the base catalogue with identical types, leaving
    // slot 0 unused. W is diameter squared times 0.00617; for 12.7 that is 161.29 × 0.00617 ≈
    // 0.995.
    for (int i = 0; i < 7; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        Barras[size_t(i + 1)] = b;
        BarrasBase[size_t(i + 1)] = b;
    }
    // Both counts must equal the number of slots just filled.
    NumeroBarras = NumeroBarrasBase = 7;
    BaseDePesos = 0;
    // Edited in place through a reference, so any mesh field not set below keeps whatever value it
    // already held.
    TipoMalla& m = Mallas[1];
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3.0f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 3;
    m.LongitudMaximaTransporte = 12;
    NumeroMallas = 1;

    // Print settings of the shipped program folder.
    for (EstiloTexto& e : EstilosTexto) {
        e = EstiloTexto{};
        e.Fuente = QStringLiteral("Arial");
        e.Tamano = 10;
    }
    EstilosTexto[4].Negrita = -1;
    EstilosTexto[4].Alineacion = EstilosTexto[5].Alineacion = 2;
    EstilosTexto[6].Tamano = 8;
    EstilosTexto[12].Tamano = 7;
    MargenIzquierdoPagina = MargenDerechoPagina = MargenSuperiorPagina = MargenInferiorPagina = 1.5f;
    // Every page format gets the same row heights and column widths.
    for (FormatoPagina& f : FormatosPagina) {
        f.AlturaFilaTitulos = 0.8f;
        f.AlturaFilaFigurasBasicas = 1.2f;
        f.AlturaFilaPolilineas = 3.0f;
        f.AlturaFilaOtros = 2.5f;
        f.AnchoDiagrama = 5.5f;
        f.AnchoCantidad = f.AnchoDiametro = f.AnchoPesoTotal = f.AnchoPesoBascula = 2;
        f.AnchoLongitud = f.AnchoUbicacion = 2.5f;
        f.MargenInferior = 1.5f;
    }
    Cabecera3ElementoPorElemento = QStringLiteral("DESPIECE POR ELEMENTO");
    AnchoRectangulo = 5.5f;
    AlturaRectangulo = 4;
    SeparacionHorizontalRectangulos = SeparacionVerticalRectangulos = 0.3f;
}

// The shipped print-settings file read as the program reads it: text styles, number formats and
// the page formats with their column orders, which the lists laid out in columns need (the dispatch
// list draws no column without them). False when the file is missing or refused.
inline bool LeerImpresionDeFabrica() {
    LectorTexto archivo;
    // Gives false unless the file opens as Leido and its first line matches the expected header;
    // only then is the rest parsed.
    if (archivo.Abrir(QStringLiteral(KESTRA_DATOS_FUENTE "/ultimo.KstImp")) != LecturaOpcional::Leido) return false;
    if (archivo.LeerLinea() != PrimeraLineaVariablesImpresion) return false;
    return LeerVariablesImpresion(archivo);
}

inline std::vector<QString> Conjunto() {
    const char* barras[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    std::vector<QString> lineas;
    // Builds 70 rounds of 12 lines, 840 in all. The bar cycles through the seven names, l through
    // 1.00 to 6.00 in steps of 0.5, d through 0.15 to 0.55. For i = 10: bar "5/8", l = 1 + 10 ×
    // 0.5 = 6.00, d = 0.15 + 1 × 0.05 = 0.20.
    for (int i = 0; i < 70; ++i) {
        const QString b = QString::fromLatin1(barras[i % 7]);
        const QString l = QString::number(1 + (i % 11) * 0.5, 'f', 2);
        const QString d = QString::number(0.15 + (i % 9) * 0.05, 'f', 2);
        lineas.push_back(QStringLiteral("4 ") + b + QLatin1Char(' ') + l);
        lineas.push_back(QStringLiteral("2 ") + b + QLatin1Char(' ') + l + QStringLiteral(" L L"));
        lineas.push_back(QStringLiteral("3 V ") + b + QLatin1Char(' ') + l + QStringLiteral(" L"));
        lineas.push_back(QStringLiteral("10 E ") + b + QLatin1Char(' ') + d + QStringLiteral("X.3 G"));
        lineas.push_back(QStringLiteral("6 G ") + b + QLatin1Char(' ') + d + QStringLiteral(" G.1/.15"));
        // This length grows with i alone, from 0.80 to 1.49, so no two rounds repeat it.
        lineas.push_back(QStringLiteral("2 C ") + b + QLatin1Char(' ') + QString::number(0.8 + i * 0.01, 'f', 2) +
                         QStringLiteral("/.3"));
        lineas.push_back(QStringLiteral("2 A ") + b + QStringLiteral(" .5 4/") + d);
        lineas.push_back(QStringLiteral("3 T2 ") + b + QStringLiteral(" .5 .4 ") + d);
        lineas.push_back(QStringLiteral("2 X ") + b + QLatin1Char(' ') + l + QStringLiteral(" 3"));
        lineas.push_back(QStringLiteral("1 CH ") + b + QLatin1Char(' ') + QString::number(100 + i * 10));
        lineas.push_back(QStringLiteral("2 P ") + b + QLatin1Char(' ') + d + QStringLiteral("X 1Y ") + d +
                         QStringLiteral("X"));
        // The twelfth line of each round is a mesh line naming M188, so one line in twelve is a
        // mesh line.
        lineas.push_back(QStringLiteral("4 M M188 2X") + QString::number(2 + (i % 8), 'f', 1));
    }
    return lineas;
}

inline void LlenarCartilla(int elementos) {
    const std::vector<QString> lineas = Conjunto();
    for (int e = 1; e <= elementos; ++e) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QStringLiteral("E-%1").arg(e);
        el.Cantidad = 1 + e % 4;
        el.NumeroLineas = MaxLineas;
        // Line j of element e is set entry (e × 37 + j) mod 840, so an element's lines are
        // consecutive entries and each element starts 37 further on; e = 1, j = 1 takes entry 38.
        // Slot 0 of Lineas is left unused.
        for (int j = 1; j <= MaxLineas; ++j) el.Lineas[size_t(j)] = lineas[size_t((e * 37 + j) % lineas.size())];
    }
    // The count is set only after the lines exist; elements past elementos are left as they were
    // but are not counted.
    NumeroElementos[0] = int16_t(elementos);
}

