/*
 * Decides whether a text is a plain number: it is read with Val, and when its printed form
 * differs, only digits may remain once one point and one exponent mark are taken out.
 */
#include "cartilla/NumeroPlano.h"

#include "plataforma/TextoVB.h"

bool EsNumeroPlano(const QString& texto) {
    QString t = texto.trimmed().toUpper();
    if (t.isEmpty()) return false;
    if (t.startsWith(QLatin1Char('-'))) t = t.mid(1).trimmed();
    if (t.startsWith(QLatin1Char('+'))) t = t.mid(1).trimmed();
    if (t.isEmpty()) return false;
    const double v = Val(t);
    if (t == TextoPlano(v)) return true;
    if (v == 0 && t.at(0) != QLatin1Char('0')) return false;
    if (t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char('E'))) t.prepend(QLatin1Char('0'));
    // Only the first of each mark is removed, so "1.2.3" keeps a point and fails below.
    for (const QString& quitar : {QStringLiteral("."), QStringLiteral("E+"), QStringLiteral("E-"), QStringLiteral("E")}) {
        const qsizetype p = t.indexOf(quitar);
        if (p >= 0) t.remove(p, quitar.size());
    }
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}
