#pragma once
// The records of a schedule file whose every line is refused as it is read: `elementos` full elements
// of lines that name a bar type no catalogue has, for the tests of very many line errors.
#include <QString>
#include <QStringList>

#include "cartilla/Cartilla.h"

inline QStringList RegistrosDeCartillaConErrores(int elementos) {
    QStringList registros = {QStringLiteral("norvk-quantelo"),
                             QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS"),
                             QStringLiteral("A"),
                             QStringLiteral("B"),
                             QStringLiteral("\"x\""),
                             QString(),
                             QString(),
                             QStringLiteral(" 1"),
                             QStringLiteral(" 2"),
                             QStringLiteral(" 2020"),
                             QStringLiteral(" 0 + 0"),
                             QStringLiteral(" 0 + 0"),
                             QStringLiteral(" %1").arg(elementos)};
    for (int e = 1; e <= elementos; ++e) {
        registros << QStringLiteral("V-%1").arg(e) << QStringLiteral(" %1").arg(MaxLineas);
        for (int j = 1; j <= MaxLineas; ++j) registros << QStringLiteral("3  NOEXISTE  6");
    }
    registros << QStringLiteral(" 0");
    return registros;
}
