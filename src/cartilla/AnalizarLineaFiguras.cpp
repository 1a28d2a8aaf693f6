// Bent figures given by a few sizes: accordion, hook figure, stirrups, spring, circle, triangles
// and the free figure.
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/MedidasFigura.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/RamasAnalisis.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// Whether the text begins with the given character (what startsWith answers), looked at in place.
bool EmpiezaCon(const QString& texto, char16_t letra) {
    // The comparison is on the UTF-16 code unit, so it is case-sensitive: a field written "f1"
    // does not count as a drawing-form field.
    return !texto.isEmpty() && texto.front().unicode() == letra;
}

constexpr double Pi = 3.14159265358979;

const TipoBarra& BarraDeLinea(const EstadoAnalisis& a) {
    return Barras[a.R.IndiceBarra];
}

// Both limits are inclusive: with 5 and 7, lines of 5, 6 or 7 fields pass.
bool FueraDeRango(const EstadoAnalisis& a, int minimo, int maximo) {
    return a.NumeroCampos < minimo || a.NumeroCampos > maximo;
}

QString TextoNumeroDatos(const char* sustantivo) {
    return QStringLiteral("No existe el número de datos para definir ") + QString::fromUtf8(sustantivo);
}

QString TextoDimensiones(const char* sustantivo) {
    return QStringLiteral("No están bien definidas las dimensiones del ") + QString::fromUtf8(sustantivo);
}

// The end hooks of a bent figure: the field at `posicion` when the field count is exactly that,
// which must be a "G" hook of length 0 or more; else the bar type's G. Both ends carry the same
// hook. Answers false when a refusal ends the analysis.
bool LeerGanchosFigura(EstadoAnalisis& a, int posicion, const QString& mensaje) {
    LineaAnalizada& r = a.R;
    // The hook field is recognised only as the last field. With posicion 5, a five-field line
    // reads field 5, while a four-field line takes the bar type's standard G.
    if (a.NumeroCampos == posicion) {
        QString codigo;
        float largo = 0;
        float segundo = 0;
        LeerGanchoDeBarra(CamposTexto[posicion], codigo, largo, r.IndiceBarra, segundo);
        // An L hook, an invalid field (code "X") or a negative length is refused. When the
        // analysis goes on past the refusal, the length that was read is still stored.
        if ((!EsTexto(codigo, u"G") || largo < 0) && a.Rechazar(mensaje)) {
            return false;
        }
        r.LongitudGancho1 = largo;
    } else {
        r.LongitudGancho1 = BarraDeLinea(a).G;
    }
    // End 2 copies end 1, so a second value written after "/" has no effect on these figures.
    r.LongitudGancho2 = r.LongitudGancho1;
    return true;
}

// Every caller passes at least one value, and the first seeds both extremes. For example, {0.3,
// 0.5} gives DimensionMayor 0.5 and DimensionMenor 0.3.
void Extremos(LineaAnalizada& r, std::initializer_list<float> valores) {
    r.DimensionMayor = *valores.begin();
    r.DimensionMenor = *valores.begin();
    for (float v : valores) {
        if (v > r.DimensionMayor) {
            r.DimensionMayor = v;
        }
        if (v < r.DimensionMenor) {
            r.DimensionMenor = v;
        }
    }
}

// The interval is open, so the limits themselves fail: a height of exactly 100 is out of range.
bool EntreAbierto(float v, float desde, float hasta) {
    return v > desde && v < hasta;
}

// The spring and circle diameter check. Answers false when its refusal ends the analysis.
bool RevisarDiametro(EstadoAnalisis& a) {
    QString mensaje;
    if (!RevisarDiametroCirculo(a.R.IndiceBarra, a.R.DiametroCirculo, mensaje) && a.Rechazar(mensaje)) {
        return false;
    }
    return true;
}

}  // namespace

// Answers 0 when the last field is not a form field, 1 when it was read, and -1 when it was
// refused. Only the last field is looked at, and consuming it lets the caller find the hook field
// in the new last position.
int LeerFormaDibujo(EstadoAnalisis& a, const QString& codigo, bool& debeTerminar) {
    debeTerminar = false;
    const QString& campo = CamposTexto[a.NumeroCampos];
    if (!EmpiezaCon(campo, u'F')) {
        return 0;
    }
    // A first value that is still negative after LeerParametrosFigura, as the -999 start is, marks
    // the form as invalid.
    float primero = -999;
    float segundo = 0;
    LeerParametrosFigura(codigo, campo, primero, segundo);
    if (primero >= 0) {
        a.R.ParametroForma1 = primero;
        a.R.ParametroForma2 = segundo;
        --a.NumeroCampos;
        return 1;
    }
    // On -1 with the analysis going on, the callers set no defaults, so the record keeps the
    // drawing-form values it already had; BorrarRegistroLinea does not clear them.
    debeTerminar = a.Rechazar(QStringLiteral("No está bien definida la forma de dibujo"));
    return -1;
}

FinRama RamaAcordeon(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 5, 7) && a.Rechazar(TextoNumeroDatos("un Acordeon"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 8;
    const float altura = CamposValor[4];
    // This is only a note, not a refusal, so an out-of-range accordion height is still used in
    // every length below.
    if (!EntreAbierto(altura, 0, 100)) {
        a.Anotar(QStringLiteral("La altura del acordeon no es válida"));
    }
    r.Altura = altura;

    const TipoBarra& barra = BarraDeLinea(a);
    float h = barra.G;
    // Unlike the other figures, the accordion's hook is any last field starting with G, and it is
    // consumed. A seven-field line thus reads spacings from fields 5 and 6 and the hook from field
    // 7.
    if (EmpiezaCon(CamposTexto[a.NumeroCampos], u'G')) {
        QString codigo;
        float largo = 0;
        float segundo = 0;
        LeerGanchoDeBarra(CamposTexto[a.NumeroCampos], codigo, largo, r.IndiceBarra, segundo);
        if ((!EsTexto(codigo, u"G") || largo < 0) &&
            a.Rechazar(QStringLiteral("El Gancho estándar está mal definido"))) {
            return FinRama::Terminar;
        }
        h = largo;
        --a.NumeroCampos;
    }
    r.LongitudGancho1 = h;
    r.LongitudGancho2 = h;

    float cantidad1 = 0;
    float separacion1 = 0;
    LeerCantidadYSeparacion(CamposTexto[5], CamposValor[5], cantidad1, separacion1);
    // Int takes the whole part, so a count of 3.7 branches counts as 3, which must lie between 2
    // and 1000.
    const double ramas1 = Int(cantidad1);
    if ((ramas1 < 2 || ramas1 > 1000) &&
        a.Rechazar(QStringLiteral("Debe Haber al menos 2 ramas en la primera separación"))) {
        return FinRama::Terminar;
    }
    r.RamasSeparacion1 = static_cast<int16_t>(ramas1);
    r.Separacion1 = separacion1;
    r.RamasSeparacion2 = 0;
    r.Separacion2 = 0;
    // This is tested after the hook field was consumed. A six-field line whose field 6 was the
    // hook falls to 5 here and gets no second spacing.
    if (a.NumeroCampos == 6) {
        float cantidad2 = 0;
        float separacion2 = 0;
        LeerCantidadYSeparacion(CamposTexto[6], CamposValor[6], cantidad2, separacion2);
        const double ramas2 = Int(cantidad2);
        if ((ramas2 < 1 || ramas2 > 1000) &&
            a.Rechazar(QStringLiteral("Debe Haber al menos 1 ramas en la segunda separación"))) {
            return FinRama::Terminar;
        }
        r.RamasSeparacion2 = static_cast<int16_t>(ramas2);
        r.Separacion2 = separacion2;
    }
    const float c1 = r.RamasSeparacion1;
    const float c2 = r.RamasSeparacion2;
    const float s1 = r.Separacion1;
    const float s2 = r.Separacion2;
    const float g = barra.Gananciadoblez;
    const float h1 = r.LongitudGancho1;
    const float h2 = r.LongitudGancho2;

    // Each branch contributes one height, and spacings lie between branches. For example, with 3
    // branches, spacing 0.2, no second spacing, height 0.5 and hooks of 0.1, this gives 0.2 + 1.5
    // + 0.4 = 2.1.
    r.Longitud = h1 + h2 + (c1 + c2) * altura + (c1 - 1) * s1 + c2 * s2;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.DimensionY = altura;
    // Two bend gains are taken off per branch, and one is given back for each end that carries a
    // hook. With the numbers above and a gain of 0.01, the cut length is 2.1 - 0.06 + 0.02 = 2.06.
    r.LongitudCorte = r.Longitud - 2 * (c1 + c2) * g;
    if (h1 > 0) {
        r.LongitudCorte += g;
    }
    if (h2 > 0) {
        r.LongitudCorte += g;
    }
    r.DimensionX = c1 * s1 + c2 * s2;
    r.DimensionMayor = r.DimensionX > altura ? r.DimensionX : altura;
    r.DimensionMenor = altura;
    if (s1 < r.DimensionMenor) {
        r.DimensionMenor = s1;
    }
    // The s2 > 0 test keeps a missing second spacing from making the smallest dimension 0.
    if (s2 > 0 && s2 < r.DimensionMenor) {
        r.DimensionMenor = s2;
    }
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaGancho(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 6) && a.Rechazar(TextoNumeroDatos("un Gancho"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 6;
    const float altura = CamposValor[4];
    // Here the height is refused outright, with both limits open.
    if (!EntreAbierto(altura, 0, 100) && a.Rechazar(QStringLiteral("La altura del gancho no es válida"))) {
        return FinRama::Terminar;
    }
    r.Altura = altura;

    bool terminar = false;
    const int forma = LeerFormaDibujo(a, QStringLiteral("G"), terminar);
    if (terminar) {
        return FinRama::Terminar;
    }
    if (forma == 0) {
        r.ParametroForma1 = PreferenciasDibujo.AnguloArribaGanchos;
        r.ParametroForma2 = PreferenciasDibujo.AnguloAbajoGanchos;
    }

    const TipoBarra& barra = BarraDeLinea(a);
    float h1 = barra.G;
    float h2 = barra.G;
    // The form field, if there was one, has already been consumed, so a field count of 5 means
    // field 5 is the hook. Zero-length hooks are refused here, whereas the other figures accept
    // them.
    if (a.NumeroCampos == 5) {
        QString codigo;
        float largo = 0;
        float segundo = 0;
        LeerGanchoDeBarra(CamposTexto[5], codigo, largo, r.IndiceBarra, segundo);
        if ((!EsTexto(codigo, u"G") || largo <= 0) &&
            a.Rechazar(QStringLiteral("El Gancho estándar está mal definido"))) {
            return FinRama::Terminar;
        }
        h1 = largo;
        // A value after "/" gives end 2 its own length; otherwise end 2 copies end 1.
        h2 = segundo > 0 ? segundo : h1;
    }
    r.LongitudGancho1 = h1;
    r.LongitudGancho2 = h2;

    r.Longitud = altura + h1 + h2;
    r.LongitudCorte = r.Longitud;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    // Each drawing angle near a right angle (80 to 100 or 260 to 280) takes off one bend gain.
    // Angles of 90 and 270 take off two gains; angles of 0 and 180 take off none.
    for (float angulo : {r.ParametroForma1, r.ParametroForma2}) {
        if (EntreAbierto(angulo, 80, 100) || EntreAbierto(angulo, 260, 280)) {
            r.LongitudCorte -= barra.Gananciadoblez;
        }
    }
    r.DimensionMayor = altura;
    r.DimensionMenor = altura;
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));

    if (EdicionActiva.Torvalle) {
        // The first leg is opened when the two legs would meet in the drawing.
        const float alcance = 2 * h1 + 0.02f;
        // For example, with h1 0.1 and a height of 0.2, the reach is 0.22, which is at least 0.2,
        // so the legs touch and both angles at 10 or below move the first angle to 45.
        const bool seTocan = alcance >= altura;
        float& a1 = r.ParametroForma1;
        const float a2 = r.ParametroForma2;
        if (a1 <= 10 && a2 <= 10 && seTocan) {
            a1 = 45;
        }
        if (a1 >= 350 && a2 >= 350 && seTocan) {
            a1 = 315;
        }
        // Legs pointing opposite ways (one angle near 0, the other near 360) are opened only when
        // the height is no more than the first hook.
        if (a1 <= 10 && a2 >= 350 && altura <= h1) {
            a1 = 45;
        }
        if (a2 <= 10 && a1 >= 350 && altura <= h1) {
            a1 = 315;
        }
    }
    return FinRama::Cola;
}

FinRama RamaEstribo(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 6) && a.Rechazar(TextoNumeroDatos("un estribo"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 5;
    float lado = 0;
    float altura = 0;
    // Only the first size is checked here. A height of zero or below is not refused by this
    // branch.
    LeerMedidasEstribo(CamposTexto[4], CamposValor[4], lado, altura);
    if (!(lado > 0) && a.Rechazar(TextoDimensiones("estribo"))) {
        return FinRama::Terminar;
    }
    r.DimensionA = lado;
    r.Altura = altura;

    bool terminar = false;
    const int forma = LeerFormaDibujo(a, QStringLiteral("E"), terminar);
    if (terminar) {
        return FinRama::Terminar;
    }
    // Torvalle keeps the preference for the closing angle but always puts the hook angle at 45.
    if (forma == 0) {
        r.ParametroForma1 = PreferenciasDibujo.AnguloCierreEstribos;
        r.ParametroForma2 = PreferenciasDibujo.AnguloGanchoEstribos;
        if (EdicionActiva.Torvalle) {
            r.ParametroForma2 = 45;
        }
    }
    // The form field is read first, so a five-field line that still has five fields after it
    // carries the end hook in field 5.
    if (!LeerGanchosFigura(a, 5, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    const TipoBarra& barra = BarraDeLinea(a);
    const float g = barra.Gananciadoblez;
    // For example, sides 0.2 and 0.3 with hooks of 0.08 give 2 * 0.5 + 0.16 = 1.16. The cut length
    // takes off 3 gains, plus 2 more when the hook angle lies between 85 and 95.
    r.Longitud = 2 * (lado + altura) + r.LongitudGancho1 + r.LongitudGancho2;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud - 3 * g;
    if (EntreAbierto(r.ParametroForma2, 85, 95)) {
        r.LongitudCorte -= 2 * g;
    }
    Extremos(r, {lado, altura});
    // The minimum-size checks run only when RevisarGanchosMinimos is non-zero.
    if (RevisarGanchosMinimos != 0) {
        RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"), QStringLiteral("Mínima dimensión permitida es "));
        if (EdicionActiva.Torvalle) {
            const float d = barra.Diametro;
            const float cuerpo = barra.Cuerpominimo + 0.001f;
            // The thresholds 0.14, 0.15 and 0.20 are compared directly with the piece's
            // dimensions. The split is at a bar diameter of 10, and both checks only add notes.
            if (d <= 10 && r.DimensionMenor <= cuerpo && r.DimensionMayor < 0.14f) {
                a.Anotar(QStringLiteral("Las mínimas dimensiones de un estribo son 8*14 cm"));
            }
            if (d > 10 && r.DimensionMenor < 0.15f && r.DimensionMayor < 0.20f) {
                a.Anotar(QStringLiteral("Las mínimas dimensiones de un estribo para este diámetro son 15*20 cm"));
            }
        }
    }
    return FinRama::Cola;
}

FinRama RamaBurrito(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    // The burrito takes no drawing-form field, so the hook can only be field 5.
    if (FueraDeRango(a, 4, 5) && a.Rechazar(TextoNumeroDatos("un burrito"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 16;
    float lado = 0;
    float altura = 0;
    LeerMedidasEstribo(CamposTexto[4], CamposValor[4], lado, altura);
    if (!(lado > 0) && a.Rechazar(TextoDimensiones("burrito"))) {
        return FinRama::Terminar;
    }
    r.DimensionA = lado;
    r.Altura = altura;
    if (!LeerGanchosFigura(a, 5, QStringLiteral("El Gancho está mal definido"))) {
        return FinRama::Terminar;
    }
    // There is one base, two legs of the given height and the two hooks. Four bend gains come off
    // the cut length, and the hooks are checked with the letter "L" instead of "G".
    r.Longitud = lado + 2 * altura + r.LongitudGancho1 + r.LongitudGancho2;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud - 4 * BarraDeLinea(a).Gananciadoblez;
    Extremos(r, {lado, altura});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("L"));
    return FinRama::Cola;
}

FinRama RamaTrapecio(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 5, 7) && a.Rechazar(TextoNumeroDatos("un estribo Trapezolidal"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 9;
    float baseA = 0;
    float baseB = 0;
    LeerMedidasTrapecio(CamposTexto[4], CamposValor[4], baseA, baseB);
    if (!(baseA > 0) && a.Rechazar(TextoDimensiones("estribo trapezoidal"))) {
        return FinRama::Terminar;
    }
    r.DimensionA = baseA;
    r.DimensionB = baseB;
    const float altura = CamposValor[5];
    // The upper limit is closed here: a height of exactly 100 passes.
    if (!(altura > 0 && altura <= 100) &&
        a.Rechazar(QStringLiteral("La altura debe ser mayor que Cero y Menor que 100 metros"))) {
        return FinRama::Terminar;
    }
    r.Altura = altura;

    const QString& forma = CamposTexto[a.NumeroCampos];
    // The trapezoid's form field is not read by LeerFormaDibujo. It must be exactly "F0" or "F1"
    // and stores 0 or 1 as the first form value.
    if (EmpiezaCon(forma, u'F')) {
        const QString textoForma = QStringLiteral("No está bien definida la forma de dibujo");
        // When the analysis goes on past a wrong-sized form field, the field is not consumed, so
        // it may then be read as the hook field.
        if (forma.size() != 2) {
            if (a.Rechazar(textoForma)) {
                return FinRama::Terminar;
            }
        } else {
            if (forma.at(1) == QLatin1Char('0')) {
                r.ParametroForma1 = 0;
            } else if (forma.at(1) == QLatin1Char('1')) {
                r.ParametroForma1 = 1;
            } else if (a.Rechazar(textoForma)) {
                return FinRama::Terminar;
            }
            --a.NumeroCampos;
        }
    } else {
        r.ParametroForma1 = PreferenciasDibujo.FormaTrapecio;
    }
    if (!LeerGanchosFigura(a, 6, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    // The half difference of the bases may be negative when B is larger; squaring removes the
    // sign. For example, bases 0.4 and 0.2 with height 0.3 give a slanted side of sqrt(0.01 +
    // 0.09), about 0.316.
    const double mitad = (static_cast<double>(baseA) - baseB) / 2;
    const float inclinado = static_cast<float>(std::sqrt(mitad * mitad + static_cast<double>(altura) * altura));
    // Continuing that example, the length is 0.6 + 0.632 plus the two hooks. Three bend gains come
    // off the cut length.
    r.Longitud = baseA + baseB + 2 * inclinado + r.LongitudGancho1 + r.LongitudGancho2;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud - 3 * BarraDeLinea(a).Gananciadoblez;
    Extremos(r, {baseA, baseB, altura});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaResorte(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 5) && a.Rechazar(TextoNumeroDatos("un resorte"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 3;
    float vueltas = 0;
    float diametro = 0;
    // Field 4 gives the number of turns and the diameter, read with the same helper as the
    // accordion's count and spacing.
    LeerCantidadYSeparacion(CamposTexto[4], CamposValor[4], vueltas, diametro);
    if (!(vueltas > 0) && a.Rechazar(TextoDimensiones("resorte"))) {
        return FinRama::Terminar;
    }
    r.NumeroVueltas = vueltas;
    r.DiametroCirculo = diametro;
    if (!RevisarDiametro(a)) {
        return FinRama::Terminar;
    }
    if (!LeerGanchosFigura(a, 5, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    // For example, 5 turns of diameter 0.3 with hooks of 0.1 give about 4.712 + 0.2 = 4.912. The
    // cut length keeps this value with no bend gains.
    r.Longitud = static_cast<float>(vueltas * Pi * diametro + 2 * r.LongitudGancho1);
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    if (EdicionActiva.Torvalle && r.Longitud > 12 &&
        a.Rechazar(QStringLiteral("La longitud del resorte es mayor a la permitida (12m)"))) {
        return FinRama::Terminar;
    }
    r.LongitudCorte = r.Longitud;
    Extremos(r, {diametro});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaCirculo(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 6) && a.Rechazar(TextoNumeroDatos("un círculo"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 4;
    float diametro = 0;
    float traslapo = 0;
    // For a circle, only the diameter is refused when it is not positive; the overlap is taken as
    // read.
    LeerMedidasCirculo(CamposTexto[4], CamposValor[4], diametro, traslapo);
    if (!(diametro > 0) && a.Rechazar(TextoDimensiones("círculo"))) {
        return FinRama::Terminar;
    }
    r.DiametroCirculo = diametro;
    r.Traslapo = traslapo;
    if (!RevisarDiametro(a)) {
        return FinRama::Terminar;
    }
    bool terminar = false;
    const int forma = LeerFormaDibujo(a, QStringLiteral("C"), terminar);
    if (terminar) {
        return FinRama::Terminar;
    }
    if (forma == 0) {
        r.ParametroForma1 = PreferenciasDibujo.Angulo1Circulos;
        r.ParametroForma2 = PreferenciasDibujo.Angulo2Circulos;
    }
    if (!LeerGanchosFigura(a, 5, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    // For example, a diameter of 0.5 with an overlap of 0.3 and no hooks gives about 1.571 + 0.3 =
    // 1.871.
    r.Longitud = static_cast<float>(Pi * diametro + traslapo + 2 * r.LongitudGancho1);
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud;
    // Only angles between 85 and 95 take off a bend gain here; the ranges are narrower than the
    // hook figure's.
    for (float angulo : {r.ParametroForma1, r.ParametroForma2}) {
        if (EntreAbierto(angulo, 85, 95)) {
            r.LongitudCorte -= BarraDeLinea(a).Gananciadoblez;
        }
    }
    Extremos(r, {diametro});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaTriangulo(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 5) && a.Rechazar(TextoNumeroDatos("un triángulo"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 11;
    float base = 0;
    float altura = 0;
    LeerMedidasTriangulo(CamposTexto[4], CamposValor[4], base, altura);
    if (!(base > 0) && a.Rechazar(TextoDimensiones("triángulo"))) {
        return FinRama::Terminar;
    }
    r.DimensionA = base;
    r.Altura = altura;
    // The drawing extents are set before the hooks are read, so they hold even when a bad hook
    // then ends the analysis.
    r.DimensionX = base;
    r.DimensionY = altura;
    if (!LeerGanchosFigura(a, 5, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    // The triangle is isosceles: each slanted side runs from mid-base to the apex. For example,
    // base 0.6 and height 0.4 give two sides of 0.5 and a length of 1.6 plus the hooks.
    const double mitad = static_cast<double>(base) / 2;
    const double lado = std::sqrt(mitad * mitad + static_cast<double>(altura) * altura);
    r.Longitud = static_cast<float>(base + 2 * lado + r.LongitudGancho1 + r.LongitudGancho2);
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud;
    Extremos(r, {base, altura});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaTrianguloEscaleno(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 6, 7) && a.Rechazar(TextoNumeroDatos("un triángulo escaleno"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 13;
    const float ladoA = CamposValor[4];
    const float ladoB = CamposValor[5];
    const float ladoC = CamposValor[6];
    const float suma = ladoB + ladoC;
    const float diferencia = std::fabs(ladoB - ladoC);
    // Only side A is tested against the other two. For example, sides 3, 4 and 5 pass because 9 >
    // 3 and 1 < 3.
    if (!(suma > ladoA && diferencia < ladoA) && a.Rechazar(TextoDimensiones("triángulo"))) {
        return FinRama::Terminar;
    }
    r.Lado1 = ladoA;
    r.Lado2 = ladoB;
    r.Lado3 = ladoC;
    r.DimensionX = ladoA;
    // Side A can still be 0 here when the analysis went on past the refusal, and the division
    // below needs it non-zero.
    if (ladoA != 0) {
        const double da = ladoA;
        const double db = ladoB;
        const double dc = ladoC;
        // x is the foot of the height on side A, measured from the vertex shared by sides A and B.
        // For sides 5, 4 and 3, x = (25 + 16 - 9) / 10 = 3.2, and the height is sqrt(16 - 10.24) =
        // 2.4.
        const double x = (da * da + db * db - dc * dc) / 2 / da;
        // A triangle that passes the side check only by rounding could leave a negative square.
        const double cuadrado = db * db - x * x;
        r.DimensionY = static_cast<float>(std::sqrt(cuadrado > 0 ? cuadrado : 0));
    }
    // Side C occupies field 6, so the hook can only be field 7.
    if (!LeerGanchosFigura(a, 7, QStringLiteral("El Gancho final está mal definido"))) {
        return FinRama::Terminar;
    }
    r.Longitud = ladoA + ladoB + ladoC + 2 * r.LongitudGancho1;
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    r.LongitudCorte = r.Longitud;
    Extremos(r, {ladoA, ladoB, ladoC});
    RevisarGanchosYCuerpoFigura(a, QStringLiteral("G"));
    return FinRama::Cola;
}

FinRama RamaFiguraLibre(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    if (FueraDeRango(a, 4, 5) && a.Rechazar(TextoNumeroDatos("una figura libre"))) {
        return FinRama::Terminar;
    }
    r.TipoFigura = 10;
    const float longitud = CamposValor[4];
    if (!(longitud > 0 && longitud <= 20) &&
        a.Rechazar(QStringLiteral("No está bien definida la longitud de la figura libre"))) {
        return FinRama::Terminar;
    }
    r.Longitud = longitud;
    // The number of bends is the whole part of field 5, taken without its sign and capped to fit
    // int16_t. It is 0 when the field is absent.
    const double dobleces = a.NumeroCampos >= 5 ? std::fabs(Int(CamposValor[5])) : 0.0;
    r.NumeroSegmentos = static_cast<int16_t>(dobleces > 32767 ? 32767 : dobleces);
    r.Peso = r.Longitud * PesoUnitarioBarra(a);
    // For example, a length of 2.0 with 3 bends and a gain of 0.01 gives a cut length of 1.97. No
    // hook is read and the hook and body check is not run for this figure.
    r.LongitudCorte = longitud - r.NumeroSegmentos * BarraDeLinea(a).Gananciadoblez;
    Extremos(r, {longitud});
    return FinRama::Cola;
}
