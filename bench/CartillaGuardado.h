#pragma once
// The largest schedule the program allows, as the save and open benchmarks use it: 510 elements of
// 200 lines, 30 groups, bar and mesh types built in memory (the file's types replace the working
// ones, so no catalogue files are needed). The lines repeat some 5600 distinct definitions; with
// todasDistintas every line is a straight bar of its own length. The save test compares the bytes
// written for this schedule with those of an earlier build, so change it only with that test.
#include <QRegularExpression>
#include <QString>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"

inline void LlenarCartillaMayorParaGuardar(bool todasDistintas) {
    EstablecerEdicionYFormatos();
    EdicionActiva = Edicion{};  // the file's types replace the working ones: no catalogue files needed
    const char* nombres[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    const float diametros[] = {6.35f, 9.53f, 12.7f, 15.88f, 19.05f, 22.23f, 25.4f};
    for (int i = 0; i < 7; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Fy = 420;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        Barras[size_t(i + 1)] = b;
    }
    NumeroBarras = 7;
    TipoMalla m;
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.PesoPorMetroCuadrado = 3.02f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaFabricacion = m.LongitudMaximaTransporte = 12;
    Mallas[1] = m;
    NumeroMallas = 1;
    const QString lineas[] = {
        QStringLiteral("12 3/8 6"),          QStringLiteral("12 1/2 6.00 L L"), QStringLiteral("4 5/8 9.35 L0.25 -L"),
        QStringLiteral("8 V 3/4 5.4 L L"),   QStringLiteral("4 E 3/8 .2x.3"),   QStringLiteral("2 C 5/8 1.2/.3"),
        QStringLiteral("1 R 3/8 5/.4"),      QStringLiteral("6 T 1/2 .6x.4"),   QStringLiteral("2 X 1/2 6 3"),
        QStringLiteral("1 PQ 1/2 850"),      QStringLiteral("1 CH 3/8 9"),      QStringLiteral("2 M M188 2X6"),
        QStringLiteral("1 P 3/8 L 1X 1Y U"),
    };
    NumeroElementos[0] = MaxElementos;
    for (int e = 1; e <= MaxElementos; ++e) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = QStringLiteral("ELEMENTO ") + QString::number(e);
        el.NumeroLineas = MaxLineas;
        // Quantities differ from element to element, and the straight bars' lengths run over 400
        // values (2 to 7 m, so that with their hooks they stay within the 12 m bar), so some 5600 distinct
        // definitions are met; with todasDistintas every line of the
        // schedule is a straight bar of its own length.
        for (int j = 1; j <= MaxLineas; ++j) {
            const QString& base = lineas[(e + j) % 13];
            QString linea = QString::number(1 + (e * 7 + j) % 97) + base.mid(base.indexOf(QLatin1Char(' ')));
            if (todasDistintas)
                linea = QString::number(1 + (e * 7 + j) % 97) + QStringLiteral(" 1/2 ") +
                        QString::number(1 + (e * MaxLineas + j) / 10000.0, 'f', 4) + QStringLiteral(" L");
            else if ((e + j) % 13 < 4)
                linea.replace(
                    QRegularExpression(QStringLiteral(" [0-9.]+( |$)")),
                    QStringLiteral(" ") + QString::number(2 + (e * 31 + j) % 400 / 80.0) + QStringLiteral("\\1"));
            el.Lineas[size_t(j)] = linea;
        }
    }
    NumeroGrupos = 30;
    for (int g = 1; g <= 30; ++g) {
        Grupos[size_t(g)].Nombre = QStringLiteral("GRUPO ") + QString::number(g);
        for (int e = 1; e <= MaxElementos; ++e) Grupos[size_t(g)].Cantidad[size_t(e)] = int16_t(g + e % 7);
    }
}
