// Polyline lines: quantity, "P", the bar type, an optional start hook, the segment fields and an
// optional end hook. Every field is checked here; the polyline interpreter turns them into the
// figure, its lengths and its extents.
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "cartilla/RamasAnalisis.h"
#include "cartilla/RamasMallaPolilinea.h"
#include "catalogos/Barras.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

QString DatoNoValido(const QString& campo) {
    return QStringLiteral("El dato ") + campo + QStringLiteral("  no es válido");
}

// The code the hook reader gives a field that cannot be a hook, without reading it: a field of
// plain characters without small letters whose first character (after a leading "-") is none of
// the hook letters G, L, U, M and B. The reader gives such a field no length and the code "X", or
// "-X" after a "-" (but "X" for a sign and one character when no bar type was found). Answers
// false, leaving the code as it was, for any other field.
bool CodigoDeCampoSinGancho(const QString& texto, int16_t indiceBarra, QString& codigo) {
    const qsizetype n = texto.size();
    const QChar* datos = texto.constData();
    if (n == 0) return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) return false;
    }
    const bool menos = datos[0].unicode() == u'-';
    if (menos && n == 1) return false;
    const char16_t letra = datos[menos ? 1 : 0].unicode();
    if (letra == u'G' || letra == u'L' || letra == u'U' || letra == u'M' || letra == u'B') return false;
    // Literal texts, moved in without a call or a count of references.
    if (menos && !(n == 2 && indiceBarra == 0)) {
        codigo = QStringLiteral("-X");
    } else {
        codigo = QStringLiteral("X");
    }
    return true;
}

// Reads a hook field into the code and length of one end; a field that is not a hook must be a
// segment field. `numeroConEje` tells whether the field is a number and its axis. Answers false
// when a refusal ends the analysis.
bool LeerExtremo(EstadoAnalisis& a, int campo, QString& codigo, float& longitud, bool& numeroConEje) {
    longitud = 0;
    const QString& texto = CamposTexto[static_cast<size_t>(campo)];
    numeroConEje = EsNumeroConEje(texto);
    if (numeroConEje) {
        // The commonest end field, a segment ("0.15X"): it starts with a digit or a point, so the
        // hook reader gives it the code "X" and no length.
        codigo = QStringLiteral("X");
        return ValidarNumeroConEje(campo) || !a.Rechazar(DatoNoValido(texto));
    }
    if (!CodigoDeCampoSinGancho(texto, a.R.IndiceBarra, codigo)) {
        float segundo = 0;
        LeerGanchoDeBarra(texto, codigo, longitud, a.R.IndiceBarra, segundo);
    }
    if (!(longitud > 0) && !ValidarCampoPolilinea(campo) && a.Rechazar(DatoNoValido(texto))) return false;
    return true;
}

// Hook legs at one end: 1 for L, 2 for U, 3 for B.
int PatasHaciaAdentro(const QString& codigo) {
    return PatasDeGancho(codigo);
}

bool EsGanchoU(const QString& codigo) {
    return LetraDeCodigoGancho(codigo) == u'U';
}

void RevisarGanchoExtremo(EstadoAnalisis& a, float longitud, const QString& codigo, float& minimo) {
    if (codigo.isEmpty()) return;
    if (ReviseGanchoMinimoAlterno(longitud, a.R.IndiceBarra, codigo, minimo))
        a.Anotar(QStringLiteral("El gancho de  ") + TextoPlano(longitud) + QStringLiteral("  no se puede elaborar (<") +
                 TextoPlano(minimo) + QStringLiteral(")"));
}

}  // namespace

FinRama RamaPolilinea(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    const int n = a.NumeroCampos;
    if (n < 4 && a.Rechazar(QStringLiteral("No existe el número de datos para definir una polilinea")))
        return FinRama::Terminar;
    r.TipoFigura = 2;

    bool numero1 = false, numero2 = false;
    if (!LeerExtremo(a, 4, r.CodigoGancho1, r.LongitudGancho1, numero1)) return FinRama::Terminar;
    if (!LeerExtremo(a, std::max(n, 4), r.CodigoGancho2, r.LongitudGancho2, numero2)) return FinRama::Terminar;
    for (int i = 5; i <= n - 1; ++i) {
        if (!ValidarCampoPolilinea(i) && a.Rechazar(DatoNoValido(CamposTexto[static_cast<size_t>(i)])))
            return FinRama::Terminar;
    }
    // The working arrays hold entries up to 50: the last segment field and the legs of the end hook
    // must fall within them.
    // End fields written as numbers with their axis hold no hook letter: the segments run from field
    // 4 to the last one.
    int16_t primerCampo = 4, ultimoCampo = static_cast<int16_t>(n);
    if (!(numero1 && numero2)) UbicarCampoGancho(primerCampo, ultimoCampo, static_cast<int16_t>(n));
    const int patasFinales = ultimoCampo < n ? PatasDeGancho(r.CodigoGancho2) : 0;
    if (ultimoCampo + patasFinales > MaxTramosPolilinea &&
        a.Rechazar(QStringLiteral("La polilinea tiene demasiados segmentos: los segmentos y los ganchos deben "
                                  "caber en los primeros ") +
                   TextoPlano(static_cast<int16_t>(MaxTramosPolilinea)) + QStringLiteral(" campos")))
        return FinRama::Terminar;

    // One reading of the polyline, on the fields split above and with the bar type found, gives its
    // lengths and its extents.
    ResultadoPolilinea leida;
    InterpretarPolilineaSeparada(a.Linea, a.NumeroCampos, r.IndiceBarra, primerCampo, ultimoCampo, r.CodigoGancho1,
                                 r.LongitudGancho1, r.CodigoGancho2, r.LongitudGancho2, leida);
    const float xMaximo = leida.XMaximo, xMinimo = leida.XMinimo, yMaximo = leida.YMaximo, yMinimo = leida.YMinimo;
    const int16_t primero = leida.Primero, ultimo = leida.Ultimo, arcos = leida.Arcos;
    r.Longitud = leida.Longitud;
    r.LongitudCorte = leida.LongitudCorte;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.ContadorTramos = arcos;
    r.NumeroSegmentos = static_cast<int16_t>(ultimo - primero + 1 - (EsGanchoU(r.CodigoGancho1) ? 1 : 0) -
                                             (EsGanchoU(r.CodigoGancho2) ? 1 : 0));
    r.DimensionMayor = std::max(std::fabs(xMaximo - xMinimo), std::fabs(yMaximo - yMinimo));

    // The smallest segment, hook legs left out.
    r.DimensionMenor = r.DimensionMayor;
    const int desde = std::max(0, primero + PatasHaciaAdentro(r.CodigoGancho1));
    const int hasta = std::min(MaxTramosPolilinea, ultimo - PatasHaciaAdentro(r.CodigoGancho2));
    for (int i = desde; i <= hasta; ++i) {
        const size_t e = static_cast<size_t>(i);
        // A straight segment of a field has its length from the reading, worked out the same way.
        const bool recta = i >= leida.PrimerCampo && i <= leida.UltimoCampo && TramoRadio[e] == 0;
        const float largo = recta ? TramoLongitud[e]
                                  : static_cast<float>(std::sqrt(static_cast<double>(TramoDX[e]) * TramoDX[e] +
                                                                 static_cast<double>(TramoDY[e]) * TramoDY[e]));
        if (largo > 0 && largo < r.DimensionMenor) r.DimensionMenor = largo;
    }

    if (RevisarGanchosMinimos != 0) {
        float minimo = 0;
        RevisarGanchoExtremo(a, r.LongitudGancho1, r.CodigoGancho1, minimo);
        RevisarGanchoExtremo(a, r.LongitudGancho2, r.CodigoGancho2, minimo);
        const float cuerpo = Barras[static_cast<size_t>(r.IndiceBarra)].Cuerpominimo;
        if (r.DimensionMenor < cuerpo)
            a.Anotar(QStringLiteral("La menor dimensión permitida es ") + TextoPlano(cuerpo));
    }
    return FinRama::Cola;
}
