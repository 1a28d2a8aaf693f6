/*
 * Collects a predefined scheme's distinct variables with their default values and writes them as a
 * name and value text. That text and the scheme's polyline go to TextoPolilineaEsquema, which
 * gives the dimension text the line panel shows.
 */
#include "elementos/EsquemasEditor.h"

#include <algorithm>

#include "plataforma/TextoVB.h"

VariablesEsquemaEditor OrdenedatosEsquema(int16_t esquema) {
    VariablesEsquemaEditor v;
    if (esquema < 0 || esquema > MaxEsquemas) return v;
    const DatosEsquema& e = Esquemas[size_t(esquema)];
    // The stored count is clamped to 0..MaxVariablesEsquema, so the 1-based loop never indexes
    // past the arrays.
    const int n = std::clamp<int>(e.NumeroVariables, 0, MaxVariablesEsquema);
    for (int i = 1; i <= n; ++i) {
        const QString& nombre = e.Variables[size_t(i)].Nombre;
        // Only the names already kept (slots 1..Numero) are searched. For example, the variables
        // A, B, A keep A and B, Numero ends at 2, and A keeps its first default.
        if (std::find(v.Nombres.begin() + 1, v.Nombres.begin() + 1 + v.Numero, nombre) !=
            v.Nombres.begin() + 1 + v.Numero)
            continue;
        ++v.Numero;
        v.Nombres[size_t(v.Numero)] = nombre;
        v.Valores[size_t(v.Numero)] = e.Variables[size_t(i)].ValorOmision;
    }
    return v;
}

QString valorVariables(const VariablesEsquemaEditor& v) {
    QString texto;
    for (int i = 1; i <= v.Numero; ++i)
        texto += v.Nombres[size_t(i)] + QStringLiteral("   ") + Str(v.Valores[size_t(i)]) + QStringLiteral("  ");
    return texto;
}

QString DimensionesDeEsquema(int16_t esquema, const VariablesEsquemaEditor& v) {
    if (esquema < 1 || esquema > MaxEsquemas) return QString();
    return TextoPolilineaEsquema(Esquemas[size_t(esquema)].Polilinea, valorVariables(v));
}
