#include "cartilla/Polilinea.h"

#include <QStringList>
#include <cmath>
#include <cstring>

#include "cartilla/GeometriaLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Geometria.h"
#include "entorno/Compartido.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

using geometria::DosPi;
using geometria::Pi;

ArregloTramos TramoDX{};
ArregloTramos TramoDY{};
ArregloTramos TramoLongitud{};
ArregloTramos TramoLongitudCorte{};
ArregloTramos TramoCentroX{};
ArregloTramos TramoCentroY{};
ArregloTramos TramoRadio{};
ArregloTramos TramoAnguloInicial{};
ArregloTramos TramoAnguloFinal{};

namespace {

float F(double v) {
    return static_cast<float>(v);
}

// Numeric prefix of the text after position p (0-based); the whole text when p is -1, as a search
// that found nothing leaves it.
double ValorDespues(const QString& t, qsizetype p) {
    return Val(t.mid(p + 1));
}

// The text has only plain characters and no small letter (looked over without a branch per
// character).
bool SinMinusculas(const QString& texto) {
    const QChar* datos = texto.constData();
    const qsizetype n = texto.size();
    unsigned pide = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = datos[i].unicode();
        pide |= unsigned(c >= 0x80) | unsigned(c - u'a' < 26u);
    }
    return pide == 0;
}

bool FinitoNoNulo(float v) {
    return std::isfinite(v) && v != 0;
}

// The text upper-cased; a text of plain characters without small letters is shared as it is.
QString EnMayusculas(const QString& texto) {
    return SinMinusculas(texto) ? texto : texto.toUpper();
}

bool EnTabla(int i) {
    return i >= 0 && i <= MaxTramosPolilinea;
}

bool TieneLetraDeGancho(const QString& texto) {
    const QChar* datos = texto.constData();
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c == u'L' || c == u'U' || c == u'B') return true;
    }
    return false;
}

bool NumeroHasta100(const QString& texto) {
    return EsNumero(texto) && Val(texto) <= 100;
}

// Direction of the segment next to a hook, from its components.
double DireccionJuntoAlGancho(int entrada) {
    const float dx = TramoDX[static_cast<size_t>(entrada)];
    const float dy = TramoDY[static_cast<size_t>(entrada)];
    if (dy == 0) return dx > 0 ? 0.0 : Pi;
    if (dx == 0) return dy > 0 ? Pi / 2 : -Pi / 2;
    const double signo = dy > 0 ? 1.0 : -1.0;
    const double a = std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx)));
    return dx > 0 ? signo * a : Pi - signo * a;
}

void Pata(int entrada, double largo, double angulo) {
    if (!EnTabla(entrada)) return;
    TramoDX[static_cast<size_t>(entrada)] = F(largo * std::cos(angulo));
    TramoDY[static_cast<size_t>(entrada)] = F(largo * std::sin(angulo));
}

// Splits a hook code into its letter and the sign of its length.
QString LetraDeGancho(const QString& codigo, float longitud, double& h) {
    h = longitud;
    if (codigo.startsWith(QLatin1Char('-'))) {
        h = -h;
        return codigo.mid(1);
    }
    return codigo;
}

void Ampliar(double x, double y, float& xMaximo, float& xMinimo, float& yMaximo, float& yMinimo) {
    const float fx = F(x), fy = F(y);
    xMaximo = std::max(xMaximo, fx);
    xMinimo = std::min(xMinimo, fx);
    yMaximo = std::max(yMaximo, fy);
    yMinimo = std::min(yMinimo, fy);
}

// Widens the box by an arc of the given centre and radius that runs counter-clockwise from angle
// `desde` through `barrido` radians: its two ends and every quarter point (0, 90, 180, 270
// degrees) it passes.
void AmpliarPorArco(double cx, double cy, double radio, double desde, double barrido, float& xMaximo, float& xMinimo,
                    float& yMaximo, float& yMinimo) {
    Ampliar(cx + radio * std::cos(desde), cy + radio * std::sin(desde), xMaximo, xMinimo, yMaximo, yMinimo);
    Ampliar(cx + radio * std::cos(desde + barrido), cy + radio * std::sin(desde + barrido), xMaximo, xMinimo, yMaximo,
            yMinimo);
    if (!(barrido > 0) || !std::isfinite(barrido) || !std::isfinite(desde)) return;
    double inicio = std::fmod(desde, DosPi);
    if (inicio < 0) inicio += DosPi;
    const double fin = inicio + std::min(barrido, DosPi);
    for (int cuarto = 0; cuarto <= 8; ++cuarto) {
        const double angulo = cuarto * Pi / 2;
        if (angulo >= inicio && angulo <= fin)
            Ampliar(cx + radio * std::cos(angulo), cy + radio * std::sin(angulo), xMaximo, xMinimo, yMaximo, yMinimo);
    }
}

// The box of the arc of entry i, which starts at (x, y). An arc by angles (a|b|r) is the arc the
// field states: centre at the start point less |r| (cos a, sin a), from angle a to angle b,
// counter-clockwise for a positive radius and clockwise for a negative one, the sweep its
// developed length counts. A chord-and-radius arc is the one its stored centre describes, at most
// half a turn, as every drawing of the polyline draws it. An arc that cannot be fitted adds only
// its end points.
void AmpliarPorEntradaArco(int i, const QString& texto, double x, double y, float& xMaximo, float& xMinimo,
                           float& yMaximo, float& yMinimo) {
    const size_t e = static_cast<size_t>(i);
    const double radio = TramoRadio[e];
    Ampliar(x, y, xMaximo, xMinimo, yMaximo, yMinimo);
    Ampliar(x + TramoDX[e], y + TramoDY[e], xMaximo, xMinimo, yMaximo, yMinimo);
    if (texto.contains(QLatin1Char('|'))) {
        const double a = TramoAnguloInicial[e], b = TramoAnguloFinal[e];
        const double r = std::fabs(radio);
        const double cx = x - r * std::cos(a), cy = y - r * std::sin(a);
        double barrido = radio > 0 ? b - a : a - b;
        if (barrido < 0) barrido += DosPi;
        AmpliarPorArco(cx, cy, r, radio > 0 ? a : b, barrido, xMaximo, xMinimo, yMaximo, yMinimo);
        return;
    }
    float cx, cy, inicio, fin, longitud = 0;
    CalcularArcoPorDosPuntos(F(x), F(y), F(x + TramoDX[e]), F(y + TramoDY[e]), TramoRadio[e], cx, cy, inicio, fin,
                             longitud);
    if (HayError != 0) return;
    double barrido = static_cast<double>(fin) - inicio;
    if (barrido < 0) barrido += DosPi;
    AmpliarPorArco(cx, cy, std::fabs(radio), inicio, barrido, xMaximo, xMinimo, yMaximo, yMinimo);
}

}  // namespace

namespace {

// EsNumero of a text made only of digits and at most one point, with at least one digit: 1 or 0.
// Such a text, without its point, is all digits; it is not a number only when it reads as zero and
// does not start with a digit (".0"). Answers -1 for any other text.
int EsNumeroSencillo(const QChar* datos, qsizetype n) {
    bool hayDigito = false;
    bool hayPunto = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c >= u'0' && c <= u'9') {
            hayDigito = true;
        } else if (c == u'.' && !hayPunto) {
            hayPunto = true;
        } else {
            return -1;
        }
    }
    if (!hayDigito) return -1;
    if (datos[0].unicode() != u'.') return 1;
    return Val(QString::fromRawData(datos, n)) != 0 ? 1 : 0;
}

}  // namespace

bool EsNumero(const QString& texto) {
    if (const int sencillo = EsNumeroSencillo(texto.constData(), texto.size()); sencillo >= 0) return sencillo == 1;
    QString t = texto.trimmed().toUpper();
    if (t.isEmpty()) return false;
    if (t.startsWith(QLatin1Char('-'))) t = t.mid(1).trimmed();
    if (t.startsWith(QLatin1Char('+'))) t = t.mid(1).trimmed();
    const double valor = Val(t);
    if (t == TextoPlano(valor)) return true;
    if (valor == 0 && !t.startsWith(QLatin1Char('0'))) return false;
    if (t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char('E'))) t.prepend(QLatin1Char('0'));
    for (const char* quitar : {".", "E+", "E-", "E"}) {
        const qsizetype p = t.indexOf(QLatin1String(quitar));
        if (p >= 0) t.remove(p, static_cast<qsizetype>(std::strlen(quitar)));
    }
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

void UbicarCampoGancho(int16_t& primero, int16_t& ultimo, int16_t numeroCampos) {
    primero = TieneLetraDeGancho(CamposTexto[4]) ? 5 : 4;
    const int n = std::clamp<int>(numeroCampos, 0, MaxCampos);
    ultimo =
        TieneLetraDeGancho(CamposTexto[static_cast<size_t>(n)]) ? static_cast<int16_t>(n - 1) : static_cast<int16_t>(n);
}

bool ValidarDatoPolilinea(const QString& campo) {
    // The commonest segment fields, a number or a number followed by its axis ("1.20", ".5X"), are
    // checked on their own characters.
    const qsizetype n = campo.size();
    if (n > 0) {
        const QChar* datos = campo.constData();
        const char16_t ultimo = datos[n - 1].unicode();
        if (ultimo == u'X' || ultimo == u'Y') {
            if (EsNumeroSencillo(datos, n - 1) == 1) return Val(QString::fromRawData(datos, n - 1)) <= 100;
        } else if (const int sencillo = EsNumeroSencillo(datos, n); sencillo >= 0) {
            return sencillo == 1;
        }
    }
    const QString t = campo.trimmed().toUpper();
    if (EsNumero(t)) return true;
    if (t.endsWith(QLatin1Char('X')) || t.endsWith(QLatin1Char('Y'))) return NumeroHasta100(t.chopped(1));
    const qsizetype pr = t.indexOf(QLatin1Char('R'));
    if (pr >= 0) {
        // The chord part is shorter than the field, so this check always comes to an end.
        const QString cuerda = t.left(pr);
        const float radio = F(Val(t.mid(pr + 1)));
        if (!ValidarDatoPolilinea(cuerda)) return false;
        double c;
        const qsizetype barra = cuerda.indexOf(QLatin1Char('/'));
        if (barra >= 0) {
            const double a = Val(cuerda), b = ValorDespues(cuerda, barra);
            c = std::sqrt(a * a + b * b);
        } else {
            c = std::fabs(Val(cuerda));
        }
        return F(c / 2) <= std::fabs(radio);
    }
    if (t.contains(QLatin1Char('F'))) {
        QString copia = t;
        return ValidarDatoPolilinea(ConvertirFlechaARadio(copia));
    }
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    if (barra >= 0) return NumeroHasta100(t.left(barra)) && NumeroHasta100(t.mid(barra + 1));
    const qsizetype menor = t.indexOf(QLatin1Char('<'));
    if (menor >= 0) return NumeroHasta100(t.left(menor)) && EsNumero(t.mid(menor + 1));
    if (t.contains(QLatin1Char('|'))) {
        const QStringList partes = t.split(QLatin1Char('|'));
        return partes.size() == 3 && EsNumero(partes[0]) && EsNumero(partes[1]) && NumeroHasta100(partes[2]);
    }
    return false;
}

bool EsNumeroConEje(const QString& campo) {
    const qsizetype n = campo.size();
    if (n < 2 || n > 30) return false;
    const QChar* datos = campo.constData();
    const char16_t ultimo = datos[n - 1].unicode();
    if (ultimo != u'X' && ultimo != u'Y') return false;
    // A number that starts with its point is a number only when it does not read as zero.
    if (datos[0].unicode() == u'.') return EsNumeroSencillo(datos, n - 1) == 1;
    if (datos[0].unicode() < u'0' || datos[0].unicode() > u'9') return false;
    bool hayPunto = false;
    for (qsizetype i = 1; i < n - 1; ++i) {
        const char16_t c = datos[i].unicode();
        if (c == u'.') {
            if (hayPunto) return false;
            hayPunto = true;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

bool ValidarNumeroConEje(int campo) {
    // The split reads the numeric prefix of the field's first 30 characters, which for such a field
    // is the number before the axis letter; a float rounded from a double is below (above) 100 only
    // when the double is. A value of exactly 100 is read again.
    const float valor = CamposValor[static_cast<size_t>(campo)];
    if (valor < 100) return true;
    if (valor > 100) return false;
    return ValidarDatoPolilinea(CamposTexto[static_cast<size_t>(campo)]);
}

bool ValidarCampoPolilinea(int campo) {
    const QString& texto = CamposTexto[static_cast<size_t>(campo)];
    return EsNumeroConEje(texto) ? ValidarNumeroConEje(campo) : ValidarDatoPolilinea(texto);
}

void LeerArcoPorAngulos(const QString& campo, float& dx, float& dy, float& centroX, float& centroY, float& radio,
                        float& anguloInicial, float& anguloFinal) {
    const qsizetype p1 = campo.indexOf(QLatin1Char('|'));
    const qsizetype p2 = p1 < 0 ? -1 : campo.indexOf(QLatin1Char('|'), p1 + 1);
    const double a = Val(campo);
    const double b = ValorDespues(campo, p1);
    const double r = F(ValorDespues(campo, p2));
    // Whole degrees in 0..359 (the remainder keeps the sign of a negative angle), then radians.
    auto angulo = [](double grados) {
        const int32_t entero = CLng(grados + 360);
        return GradosARadianes(static_cast<float>(entero % 360));
    };
    const double ra = angulo(a), rb = angulo(b);
    const double ar = std::fabs(r);
    dx = F(ar * (std::cos(rb) - std::cos(ra)));
    dy = F(ar * (std::sin(rb) - std::sin(ra)));
    centroX = F(-ar * std::cos(ra));
    centroY = F(-ar * std::sin(ra));
    radio = F(r);
    anguloInicial = F(ra);
    anguloFinal = F(rb);
}

void LeerArcoPorRadio(QString& campo, float& dx, float& dy, float& centroX, float& centroY, float& radio,
                      float& angulo1, float& angulo2) {
    campo = campo.toUpper();
    const QString& t = campo;
    qsizetype p = -1;
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    const qsizetype ye = t.indexOf(QLatin1Char('Y'));
    if (barra >= 0) {
        dx = F(Val(t));
        dy = F(ValorDespues(t, barra));
        p = barra;
    } else if (ye >= 0) {
        dy = F(Val(t));
        dx = 0;
        p = ye;
    } else {
        dx = F(Val(t));
        dy = 0;
    }
    const qsizetype pr = t.indexOf(QLatin1Char('R'), p + 1);
    const float r = F(ValorDespues(t, pr));
    if (r == 0) return;
    radio = r;
    const double c = AnguloRecta(0, 0, dx, dy);
    const double l = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double s = (l / 2) / r;
    double phi;
    if (std::fabs(F(s)) == 1.0f) {
        phi = Pi;
    } else if (1 - s * s > 0) {
        phi = 2 * std::atan(s / std::sqrt(1 - s * s));
    } else {
        // A chord longer than the diameter (the line check refuses it): the arc is taken as the
        // half turn that the radius allows, on the side the radius' sign gives.
        phi = r > 0 ? Pi : -Pi;
    }
    const double a1 = Pi / 2 - phi / 2 - c;
    angulo1 = F(a1);
    angulo2 = F(a1 - phi);
    centroX = F(-std::fabs(r) * std::cos(a1));
    centroY = F(-std::fabs(r) * std::sin(a1));
}

// Legs of a start hook before entry `primero`, which moves back by the number of legs.
void AgregarPatasGanchoInicial(const QString& codigo, float longitud, int16_t& primero) {
    double h;
    const QString letra = LetraDeGancho(codigo, longitud, h);
    if (!EnTabla(primero)) return;
    const double theta = DireccionJuntoAlGancho(primero);
    const int f = primero;
    if (letra == QLatin1String("L")) {
        Pata(f - 1, h, theta - Pi / 2);
        primero = static_cast<int16_t>(f - 1);
    } else if (letra == QLatin1String("U")) {
        Pata(f - 1, h / 2, theta - Pi / 2);
        Pata(f - 2, 1.125 * std::fabs(h), theta + Pi);
        primero = static_cast<int16_t>(f - 2);
    } else if (letra == QLatin1String("B")) {
        Pata(f - 1, h / 4, theta - Pi / 2);
        Pata(f - 2, std::fabs(h) / 4, theta + Pi);
        Pata(f - 3, -h / 2, theta - Pi / 2);
        primero = static_cast<int16_t>(f - 3);
    }
    if (primero < 0) primero = 0;
}

// Legs of an end hook after entry `ultimo`, which moves on by the number of legs that fit.
void AgregarPatasGanchoFinal(const QString& codigo, float longitud, int16_t& ultimo) {
    double h;
    const QString letra = LetraDeGancho(codigo, longitud, h);
    if (!EnTabla(ultimo)) return;
    const double theta = DireccionJuntoAlGancho(ultimo);
    const int l = ultimo;
    int patas = 0;
    if (letra == QLatin1String("L")) {
        Pata(l + 1, h, theta + Pi / 2);
        patas = 1;
    } else if (letra == QLatin1String("U")) {
        Pata(l + 1, h / 2, theta + Pi / 2);
        Pata(l + 2, 1.125 * std::fabs(h), theta - Pi);
        patas = 2;
    } else if (letra == QLatin1String("B")) {
        Pata(l + 1, h / 4, theta + Pi / 2);
        Pata(l + 2, std::fabs(h) / 4, theta - Pi);
        Pata(l + 3, -h / 2, theta + Pi / 2);
        patas = 3;
    }
    ultimo = static_cast<int16_t>(std::min(l + patas, MaxTramosPolilinea));
}

int16_t PatasDeGancho(const QString& codigo) {
    switch (LetraDeCodigoGancho(codigo)) {
        case u'L':
            return 1;
        case u'U':
            return 2;
        case u'B':
            return 3;
        default:
            return 0;
    }
}

namespace {

// What the reading of a segment field looks for in it, found in one pass over its characters:
// the letters that mark an arrow, a radius and the axes, the angle mark, and the first "/" and
// "<" (-1 when absent).
struct MarcasCampo {
    bool conF = false;
    bool conR = false;
    bool conX = false;
    bool conY = false;
    bool conPalo = false;
    qsizetype barra = -1;
    qsizetype menor = -1;
};

MarcasCampo MarcasDe(const QString& texto) {
    MarcasCampo m;
    const QChar* datos = texto.constData();
    const qsizetype n = texto.size();
    // Digits and the decimal point, most of a field, mark nothing; a field that is a number with
    // its axis letter after it is done at its last character.
    qsizetype i = 0;
    while (i < n && ((datos[i].unicode() >= u'0' && datos[i].unicode() <= u'9') || datos[i].unicode() == u'.')) ++i;
    if (i == n - 1) {
        m.conX = datos[i].unicode() == u'X';
        m.conY = datos[i].unicode() == u'Y';
        if (m.conX || m.conY) return m;
    }
    for (; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if ((c >= u'0' && c <= u'9') || c == u'.') continue;
        m.conF |= c == u'F';
        m.conR |= c == u'R';
        m.conX |= c == u'X';
        m.conY |= c == u'Y';
        m.conPalo |= c == u'|';
        if (c == u'/' && m.barra < 0) m.barra = i;
        if (c == u'<' && m.menor < 0) m.menor = i;
    }
    return m;
}

// The reading of a polyline line whose fields the shared arrays hold (n of them, LineaLeida split),
// whose bar type is `barra` and whose first and last segment fields are f and l.
void InterpretarCamposPolilinea(int16_t n, int16_t barra, int16_t f, int16_t l, const QString& codigoGancho1,
                                float longitudGancho1, const QString& codigoGancho2, float longitudGancho2,
                                ResultadoPolilinea& r);

}  // namespace

void InterpretarPolilineaConGanchos(const QString& linea, const QString& codigoGancho1, float longitudGancho1,
                                    const QString& codigoGancho2, float longitudGancho2, ResultadoPolilinea& r) {
    LineaLeida = EnMayusculas(linea);
    int16_t n = 0;
    SepareCampos(LineaLeida, n, 0);
    const int16_t barra = IndiceBarraPorNomenclatura(CamposTexto[3]);
    int16_t f, l;
    UbicarCampoGancho(f, l, n);
    InterpretarCamposPolilinea(n, barra, f, l, codigoGancho1, longitudGancho1, codigoGancho2, longitudGancho2, r);
}

void InterpretarPolilineaSeparada(const QString& linea, int16_t numeroCampos, int16_t indiceBarra, int16_t primerCampo,
                                  int16_t ultimoCampo, const QString& codigoGancho1, float longitudGancho1,
                                  const QString& codigoGancho2, float longitudGancho2, ResultadoPolilinea& r) {
    if (SinMinusculas(linea)) {
        // Upper-casing leaves it as it is.
        LineaLeida = linea;
    } else {
        LineaLeida = EnMayusculas(linea);
        if (LineaLeida != linea) {
            // Upper-casing changed it after all: read as any line is.
            InterpretarPolilineaConGanchos(linea, codigoGancho1, longitudGancho1, codigoGancho2, longitudGancho2, r);
            return;
        }
    }
    InterpretarCamposPolilinea(numeroCampos, indiceBarra, primerCampo, ultimoCampo, codigoGancho1, longitudGancho1,
                               codigoGancho2, longitudGancho2, r);
}

namespace {

void InterpretarCamposPolilinea(int16_t n, int16_t barra, int16_t f, int16_t l, const QString& codigoGancho1,
                                float longitudGancho1, const QString& codigoGancho2, float longitudGancho2,
                                ResultadoPolilinea& r) {
    // Emptied by copying an empty table: the compiler moves it in a few wide stores, where filling
    // it is done with a string instruction whose start-up costs more than the whole copy.
    static const ArregloTramos vacio{};
    for (ArregloTramos* arreglo : {&TramoDX, &TramoDY, &TramoCentroX, &TramoCentroY, &TramoRadio})
        std::memcpy(arreglo->data(), vacio.data(), sizeof vacio);
    bool camposCambiados = false;
    const float ganancia = Barras[static_cast<size_t>(std::clamp<int>(barra, 0, MaxBarras))].Gananciadoblez;
    r = ResultadoPolilinea{};
    r.PrimerCampo = f;
    const int f0 = f;
    // Fields after the 50th have no entry.
    const int l0 = std::min<int>(l, MaxTramosPolilinea);
    r.UltimoCampo = static_cast<int16_t>(l0);
    bool ejeX = true;

    for (int i = f0; i <= l0; ++i) {
        const size_t e = static_cast<size_t>(i);
        // The field is read where it stands; a copy is made only to change it (an arrow turned into
        // a radius, the chord-and-radius reader's upper-casing).
        const QString* campo = &CamposTexto[e];
        QString copia;
        const float v = CamposValor[e];
        MarcasCampo marcas = MarcasDe(*campo);
        if (marcas.conF) {
            copia = *campo;
            copia = ConvertirFlechaARadio(copia);
            CamposTexto[e] = copia;
            camposCambiados = true;
            campo = &copia;
            marcas = MarcasDe(copia);
        }
        if (marcas.conR) {
            if (campo != &copia) copia = *campo;
            LeerArcoPorRadio(copia, TramoDX[e], TramoDY[e], TramoCentroX[e], TramoCentroY[e], TramoRadio[e],
                             TramoAnguloFinal[e], TramoAnguloInicial[e]);
            campo = &copia;
            marcas = MarcasDe(copia);
            ++r.Arcos;
        } else {
            TramoRadio[e] = 0;
        }
        const QString& t = *campo;
        const bool conR = marcas.conR;
        const qsizetype barraT = marcas.barra;
        const qsizetype menor = marcas.menor;
        if (barraT >= 0) {
            TramoDX[e] = v;
            TramoDY[e] = F(ValorDespues(t, barraT));
        } else if (menor >= 0) {
            const double a = ValorDespues(t, menor) * Pi / 180;
            TramoDX[e] = F(v * std::cos(a));
            TramoDY[e] = F(v * std::sin(a));
        } else if (marcas.conPalo) {
            LeerArcoPorAngulos(t, TramoDX[e], TramoDY[e], TramoCentroX[e], TramoCentroY[e], TramoRadio[e],
                               TramoAnguloInicial[e], TramoAnguloFinal[e]);
            ++r.Arcos;
        } else if (const char16_t ultimo = t.isEmpty() ? u'\0' : t.back().unicode();
                   ultimo == u'X' || (ultimo != u'Y' && conR && marcas.conX)) {
            TramoDX[e] = v;
            TramoDY[e] = 0;
            ejeX = false;
        } else if (ultimo == u'Y' || (conR && marcas.conY)) {
            TramoDX[e] = 0;
            TramoDY[e] = v;
            ejeX = true;
        } else if (ejeX) {
            TramoDX[e] = v;
            TramoDY[e] = 0;
            ejeX = false;
        } else {
            TramoDX[e] = 0;
            TramoDY[e] = v;
            ejeX = true;
        }
    }
    for (int i = f0; i <= l0; ++i) {
        const size_t e = static_cast<size_t>(i);
        if (TramoRadio[e] == 0) continue;
        float anguloInicial, anguloFinal, longitud = 0;
        CalcularArcoPorDosPuntos(0, 0, TramoDX[e], TramoDY[e], TramoRadio[e], TramoCentroX[e], TramoCentroY[e],
                                 anguloInicial, anguloFinal, longitud);
    }

    // The fields as the line gives them again, when an arrow was turned into a radius above.
    if (camposCambiados) SepareCampos(LineaLeida, n, 0);
    int16_t primero = f, ultimo = static_cast<int16_t>(l0);
    if (f == 5) AgregarPatasGanchoInicial(codigoGancho1, longitudGancho1, primero);
    if (l < n) AgregarPatasGanchoFinal(codigoGancho2, longitudGancho2, ultimo);
    r.Primero = primero;
    r.Ultimo = ultimo;

    // The extents and the lengths are summed in locals (the working arrays could otherwise be the
    // record's own floats to the compiler, which would store them at every step) and kept at the end.
    float x = 0, y = 0;
    float xMaximo = r.XMaximo, xMinimo = r.XMinimo, yMaximo = r.YMaximo, yMinimo = r.YMinimo;
    float longitud = r.Longitud, longitudCorte = r.LongitudCorte;
    for (int i = f0; i <= l0; ++i) {
        const size_t e = static_cast<size_t>(i);
        if (TramoRadio[e] == 0) {
            x += TramoDX[e];
            y += TramoDY[e];
            Ampliar(x, y, xMaximo, xMinimo, yMaximo, yMinimo);
            TramoLongitud[e] = F(
                std::sqrt(static_cast<double>(TramoDX[e]) * TramoDX[e] + static_cast<double>(TramoDY[e]) * TramoDY[e]));
            TramoLongitudCorte[e] = TramoLongitud[e];
            if (i > f0) {
                const float ax = TramoDX[e - 1], ay = TramoDY[e - 1], bx = TramoDX[e], by = TramoDY[e];
                // Segments along the two axes, neither of them empty, meet square: their dot
                // product is 0, for which the angle between vectors is 90 degrees exactly.
                const bool enEscuadra = (ay == 0 && bx == 0 && FinitoNoNulo(ax) && FinitoNoNulo(by)) ||
                                        (ax == 0 && by == 0 && FinitoNoNulo(ay) && FinitoNoNulo(bx));
                const float angulo = enEscuadra ? 90.0f : AnguloEntreVectores(ax, ay, 0, bx, by, 0);
                if (angulo > 89 && angulo < 91) TramoLongitudCorte[e] = TramoLongitudCorte[e] - ganancia;
            }
        } else {
            AmpliarPorEntradaArco(i, CamposTexto[e], x, y, xMaximo, xMinimo, yMaximo, yMinimo);
            x += TramoDX[e];
            y += TramoDY[e];
            double barrido = TramoRadio[e] > 0 ? static_cast<double>(TramoAnguloFinal[e]) - TramoAnguloInicial[e]
                                               : static_cast<double>(TramoAnguloInicial[e]) - TramoAnguloFinal[e];
            if (barrido < 0) barrido += DosPi;
            TramoLongitud[e] = F(std::fabs(TramoRadio[e]) * barrido);
            TramoLongitudCorte[e] = TramoLongitud[e];
        }
        longitud += TramoLongitud[e];
        longitudCorte += TramoLongitudCorte[e];
    }
    r.XMaximo = xMaximo;
    r.XMinimo = xMinimo;
    r.YMaximo = yMaximo;
    r.YMinimo = yMinimo;
    r.Longitud = longitud;
    r.LongitudCorte = longitudCorte;
    r.Longitud += longitudGancho1 + longitudGancho2;
    r.LongitudCorte += longitudGancho1 + longitudGancho2;
    if (LetraDeCodigoGancho(codigoGancho1) == u'L') r.LongitudCorte -= ganancia;
    if (LetraDeCodigoGancho(codigoGancho2) == u'L') r.LongitudCorte -= ganancia;
}

}  // namespace
