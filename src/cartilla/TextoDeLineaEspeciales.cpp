// The canonical text of the kinds whose text is not rebuilt from the record alone: polylines are
// rebuilt from their own fields, joists name their reference, dowel baskets and pile cages are
// written by their own parsers.
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Polilinea.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Geometria.h"
#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// Joins a length with up to three decimals and an angle in degrees with up to one, as
// "length<angle".
QString LongitudAngulo(double longitud, double angulo) {
    return Format(longitud, QStringLiteral("##.###")) + QStringLiteral("<") + Format(angulo, QStringLiteral("####.#"));
}

}  // namespace

QString TextoPolilineaCanonico(const QString& Linea, int16_t NormalizarPolilinea, int16_t SoloSegmentos) {
    const LineaAnalizada& r = LineasAnalizadas[0];
    const TipoBarra& barra = Barras[size_t(std::clamp<int>(r.IndiceBarra, 0, MaxBarras))];
    // The text is uppercased and padded so that a bare "L" or "U" at the end also matches with a
    // trailing space; each such token gets the bar type's L or U value written after it.
    QString trabajo = Linea.toUpper() + QStringLiteral("  ");
    if (trabajo.contains(QStringLiteral("L "))) {
        trabajo =
            Reemplace(trabajo, QStringLiteral("L "), QStringLiteral("L") + TextoPlano(barra.L) + QStringLiteral(" "));
    }
    if (trabajo.contains(QStringLiteral("U "))) {
        trabajo =
            Reemplace(trabajo, QStringLiteral("U "), QStringLiteral("U") + TextoPlano(barra.U) + QStringLiteral(" "));
    }
    int16_t n = 0;
    // Fields 0..n are copied into the list; no output ever starts before field 2.
    SepareCampos(trabajo, n, 0);
    QStringList campos;
    std::vector<float> valores;
    for (int i = 0; i <= n; ++i) {
        campos << CamposTexto[size_t(i)];
        valores.push_back(CamposValor[size_t(i)]);
    }
    QString resultado;
    // A text with an "R" or a "|" anywhere, or a call without normalization, keeps fields 2..n as
    // written, each followed by a space.
    if (trabajo.contains(QLatin1Char('R')) || trabajo.contains(QLatin1Char('|')) || NormalizarPolilinea == 0) {
        for (int i = 2; i <= n; ++i) resultado += campos[i] + QLatin1Char(' ');
        return resultado;
    }
    // Bare numbers take alternating axes starting at X. A field ending in X makes the next bare
    // number Y, and one ending in Y makes it X, so "3 4 5" becomes "3X 4Y 5X".
    QString eje = QStringLiteral("X");
    // Without SoloSegmentos, fields 2 and 3 lead the output, followed by two spaces.
    if (SoloSegmentos == 0) resultado = campos.value(2) + QLatin1Char(' ') + campos.value(3) + QStringLiteral("  ");
    for (int i = 4; i <= n; ++i) {
        QString campo = campos[i];
        if (campo.endsWith(QLatin1Char('X'))) {
            eje = QStringLiteral("Y");
        } else if (campo.endsWith(QLatin1Char('Y'))) {
            eje = QStringLiteral("X");
        }
        if (EsNumero(campo)) {
            campo += eje;
            eje = eje == QStringLiteral("X") ? QStringLiteral("Y") : QStringLiteral("X");
        } else if (campo.contains(QLatin1Char('/'))) {
            const float a = valores[size_t(i)];
            const float b = float(Val(campo.mid(campo.indexOf(QLatin1Char('/')) + 1)));
            const double longitud = std::sqrt(double(a) * a + double(b) * b);
            double angulo = double(AnguloRecta(0, 0, a, b)) * 180.0 / M_PI;
            if (angulo < 0) angulo += 360;
            campo = LongitudAngulo(longitud, angulo);
        } else if (valores[size_t(i)] < 0 && campo.contains(QLatin1Char('<'))) {
            const double longitud = -double(valores[size_t(i)]);
            double angulo = Val(campo.mid(campo.indexOf(QLatin1Char('<')) + 1)) + 180;
            if (angulo >= 360) angulo -= 360;
            campo = LongitudAngulo(longitud, angulo);
        }
        resultado += campo + QLatin1Char(' ');
    }
    return resultado;
}

QString TextoJoistCanonico() {
    const LineaAnalizada& r = LineasAnalizadas[0];
    QString referencia;
    // An index outside JoistSencillos leaves the reference empty, giving JOIST "" followed by the
    // length and hook code.
    if (r.IndiceJoist >= 0 && size_t(r.IndiceJoist) < JoistSencillos.size()) {
        referencia = JoistSencillos[size_t(r.IndiceJoist)].Referencia;
    }
    return QStringLiteral("JOIST \"") + referencia + QStringLiteral("\"  ") + TextoPlano(r.Longitud) +
           QLatin1Char(' ') + r.CodigoGancho1 + QLatin1Char(' ');
}

QString TextoPasajuntaCanonico(const QString& Linea) {
    return TextoDeLineaPasajuntas(Linea, 0);
}

QString TextoPiloteCanonico(const QString& Linea) {
    return TextoDeLineaPilote(Linea, 0);
}
