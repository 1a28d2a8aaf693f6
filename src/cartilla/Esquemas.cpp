/*
 * Keeps the scheme catalogue in entries 1..NumeroEsquemas, with entry 0 left for the scheme under
 * edit. Lookup ignores case and an ".ESQ" suffix, sorting orders the used entries by name, and
 * LineaDeEsquema writes one entry as a text line. TextoPolilineaEsquema fills a scheme's polyline
 * with variable values given as name and value pairs.
 */
#include "cartilla/Esquemas.h"

#include <algorithm>
#include <utility>

#include "catalogos/Ayudas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

std::array<DatosEsquema, MaxEsquemas + 1> Esquemas;
int16_t NumeroEsquemas = 0;
QString CarpetaEsquemas;

namespace {
int EsquemasEnUso() {
    return std::clamp<int>(NumeroEsquemas, 0, MaxEsquemas);
}
}  // namespace

int16_t BuscarEsquema(const QString& nombre) {
    QString buscado = nombre.toUpper();
    // "marco.esq" is searched as "MARCO". A bare ".ESQ" keeps its text because the name must be
    // longer than 4 characters.
    if (buscado.size() > 4 && buscado.endsWith(QStringLiteral(".ESQ"))) buscado.chop(4);
    for (int i = 1; i <= EsquemasEnUso(); ++i) {
        if (Esquemas[size_t(i)].Nombre.toUpper() == buscado) return int16_t(i);
    }
    return 0;
}

void OrdenarEsquemas() {
    const int n = EsquemasEnUso();
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i; j <= n; ++j) {
            // The comparison is case-sensitive, unlike BuscarEsquema.
            if (Esquemas[size_t(i)].Nombre > Esquemas[size_t(j)].Nombre) {
                // Swapped directly: entry 0 holds the scheme under edit and is never touched here.
                std::swap(Esquemas[size_t(i)], Esquemas[size_t(j)]);
            }
        }
    }
}

QString LineaDeEsquema(int16_t indice) {
    if (indice < 0 || indice > MaxEsquemas) return QString();
    const DatosEsquema& e = Esquemas[size_t(indice)];
    const QString tres = QStringLiteral("   ");
    // The entry is written as name, variable count, the quoted polyline, and then one quoted list
    // of name, default, x and y for each variable, all separated by three spaces.
    QString t = e.Nombre + tres + Str(e.NumeroVariables) + tres;
    t += tres + QLatin1Char('"') + e.Polilinea + QLatin1Char('"') + tres;
    t += QLatin1Char('"');
    const int n = std::clamp<int>(e.NumeroVariables, 0, MaxVariablesEsquema);
    for (int k = 1; k <= n; ++k) {
        const VariableEsquema& v = e.Variables[size_t(k)];
        t += v.Nombre + tres + Str(v.ValorOmision) + tres + Str(v.PosicionX) + tres + Str(v.PosicionY) + tres;
    }
    t += QLatin1Char('"');
    return t;
}

QString TextoPolilineaEsquema(const QString& polilinea, const QString& valores) {
    int16_t campos = 0;
    SepareCampos(valores, campos);
    const int pares = CInt(campos / 2.0);
    QString nombres[MaxCampos / 2 + 1];
    float numeros[MaxCampos / 2 + 1];
    // The fields alternate name and value: pair k takes its name from field 2k − 1 and its number
    // from field 2k.
    for (int k = 1; k <= pares; ++k) {
        nombres[k] = CamposTexto[size_t(2 * k - 1)];
        numeros[k] = CamposValor[size_t(2 * k)];
    }
    QString resultado = polilinea;
    // Names are replaced in pair order, so an earlier name contained in a later one, such as A
    // before AB, also alters the later name's text.
    for (int k = 1; k <= pares; ++k) {
        if (!nombres[k].isEmpty() && resultado.contains(nombres[k])) {
            resultado = Reemplace(resultado, nombres[k], TextoPlano(numeros[k]));
        }
    }
    // Every "--" left after substitution is removed.
    return Reemplace(resultado, QStringLiteral("--"), QString());
}
