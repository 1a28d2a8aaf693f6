#include "plataforma/TextoVB.h"
#include "plataforma/ValorRedondeado.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------------
// Val

inline bool EsBlancoVal(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

inline int ValorHexa(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Exact powers of ten up to 10^22: a mantissa below 2^53 multiplied or divided by one of them gives
// the correctly rounded value in a single operation.
constexpr std::array<double, 23> kPotencias = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

// Works on the text's characters in place: no copy of the text and no allocation. The significant
// digits are gathered in a small buffer; short numbers (up to 15 significant digits and a power of
// ten up to 22) are converted directly, longer ones through std::from_chars, which rounds
// correctly.
double Val(const QString& texto) {
    const char16_t* p = reinterpret_cast<const char16_t*>(texto.constData());
    const char16_t* const fin = p + texto.size();
    auto saltar = [&]() {
        while (p < fin && EsBlancoVal(*p)) ++p;
    };

    saltar();
    if (p >= fin) return 0.0;

    // "&H" and "&O": whole numbers in base 16 and 8.
    if (*p == u'&') {
        ++p;
        saltar();
        if (p >= fin) return 0.0;
        int base = 0;
        if (*p == u'H' || *p == u'h')
            base = 16;
        else if (*p == u'O' || *p == u'o')
            base = 8;
        else
            return 0.0;
        ++p;
        double valor = 0.0;
        for (;; ++p) {
            saltar();
            if (p >= fin) break;
            const int d = ValorHexa(*p);
            if (d < 0 || d >= base) break;
            if (valor < 1e300) valor = valor * base + d;  // stays finite however long the text
        }
        return valor;
    }

    bool negativo = false;
    if (*p == u'-' || *p == u'+') {
        negativo = (*p == u'-');
        ++p;
    }

    // Significant digits (leading zeros dropped) and the power of ten that scales them.
    constexpr int kMaxDigitos = 40;
    char digitos[kMaxDigitos + 24];
    int nDigitos = 0;
    int ajuste = 0;  // the value is the integer of the digits times 10^ajuste
    bool hayDigitos = false;
    bool hayPunto = false;
    uint64_t mantisa = 0;
    for (;; ++p) {
        saltar();
        if (p >= fin) break;
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9') {
            hayDigitos = true;
            if (nDigitos == 0 && c == u'0') {
                if (hayPunto) --ajuste;  // a zero after the point before any significant digit
                continue;
            }
            if (nDigitos < kMaxDigitos) {
                digitos[nDigitos++] = char(c);
                if (nDigitos <= 19) mantisa = mantisa * 10 + uint64_t(c - u'0');
                if (hayPunto) --ajuste;
            } else if (!hayPunto) {
                ++ajuste;  // a digit beyond the kept ones, still in the whole part
            }
        } else if (c == u'.' && !hayPunto) {
            hayPunto = true;
        } else {
            break;
        }
    }
    if (!hayDigitos) return 0.0;

    // Exponent: E or D, either case, an optional sign, digits.
    if (p < fin && (*p == u'E' || *p == u'e' || *p == u'D' || *p == u'd')) {
        ++p;
        saltar();
        bool expNegativo = false;
        if (p < fin && (*p == u'-' || *p == u'+')) {
            expNegativo = (*p == u'-');
            ++p;
        }
        int exponente = 0;
        for (;; ++p) {
            saltar();
            if (p >= fin || *p < u'0' || *p > u'9') break;
            if (exponente < 100000) exponente = exponente * 10 + int(*p - u'0');
        }
        ajuste += expNegativo ? -exponente : exponente;
    }

    double valor = 0.0;
    if (nDigitos == 0) {
        valor = 0.0;
    } else if (nDigitos <= 15 && ajuste >= -22 && ajuste <= 22) {
        const double m = double(mantisa);
        valor = ajuste >= 0 ? m * kPotencias[size_t(ajuste)] : m / kPotencias[size_t(-ajuste)];
    } else if (nDigitos + ajuste > 310) {
        // Beyond the range of a 64-bit float: the largest finite value keeps later arithmetic sane.
        valor = DBL_MAX;
    } else if (nDigitos + ajuste < -330) {
        valor = 0.0;
    } else {
        int n = nDigitos;
        digitos[n++] = 'e';
        const auto r = std::to_chars(digitos + n, digitos + sizeof digitos, ajuste);
        n = int(r.ptr - digitos);
        const auto resultado = std::from_chars(digitos, digitos + n, valor);
        if (resultado.ec == std::errc::result_out_of_range) valor = (nDigitos + ajuste > 0) ? DBL_MAX : 0.0;
    }
    return negativo ? -valor : valor;
}

// ---------------------------------------------------------------------------------------------
// Str and the plain form

namespace {

// The general form with the given significant digits: fixed notation unless the decimal exponent
// is below -4 or reaches the number of digits, trailing zeros dropped, no zero before the point.
QString FormaGeneral(double valor, int digitosSignificativos, bool blancoDelante) {
    if (valor == 0.0 || std::isnan(valor)) return blancoDelante ? QStringLiteral(" 0") : QStringLiteral("0");
    // to_chars in general form with a precision writes what printf's %g writes (correctly rounded),
    // without printf's cost; the exponent letter is then upper-cased as %G has it.
    char buffer[64];
    int n = 0;
    if (std::isfinite(valor)) {
        const auto [final, fallo] = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(valor),
                                                  std::chars_format::general, digitosSignificativos);
        if (fallo != std::errc()) return QString();
        *final = '\0';
        n = int(final - buffer);
        for (char* c = buffer; c < final; ++c)
            if (*c == 'e') *c = 'E';
    } else {
        n = std::snprintf(buffer, sizeof buffer, "%.*G", digitosSignificativos, std::fabs(valor));
        if (n <= 0 || n >= int(sizeof buffer)) return QString();
    }
    const char* cuerpo = buffer;
    if (cuerpo[0] == '0' && cuerpo[1] == '.') ++cuerpo;  // ".5", not "0.5"
    QString resultado;
    resultado.reserve(n + 1);
    if (valor < 0)
        resultado.append(QLatin1Char('-'));
    else if (blancoDelante)
        resultado.append(QLatin1Char(' '));
    resultado.append(QLatin1StringView(cuerpo));
    return resultado;
}

}  // namespace

QString Str(double valor) {
    return FormaGeneral(valor, 15, true);
}
QString Str(float valor) {
    return FormaGeneral(double(valor), 7, true);
}
QString Str(int32_t valor) {
    // A blank or the minus sign, then the digits: written straight into one string, since long
    // lines of quantities (a group's 510 of them) are made of nothing else.
    char16_t texto[12];
    char16_t* p = texto + 12;
    uint32_t resto = valor < 0 ? 0u - uint32_t(valor) : uint32_t(valor);
    do {
        *--p = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    *--p = valor < 0 ? u'-' : u' ';
    return QString(reinterpret_cast<const QChar*>(p), texto + 12 - p);
}
QString Str(int16_t valor) {
    return Str(int32_t(valor));
}

QString TextoPlano(double valor) {
    return FormaGeneral(valor, 15, false);
}
QString TextoPlano(float valor) {
    return FormaGeneral(double(valor), 7, false);
}
QString TextoPlano(int32_t valor) {
    return QString::number(valor);
}
QString TextoPlano(int16_t valor) {
    return QString::number(valor);
}

// ---------------------------------------------------------------------------------------------
// Format

namespace {

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^(exponente + 1), i.e. the first digit
// has the place value 10^exponente.
struct Decimal {
    std::string digitos;  // significant digits, the first not zero (empty for zero)
    int exponente = 0;
};

// Decimal form of a magnitude with the given significant digits (printf rounds the binary value
// correctly to them).
Decimal DecimalDe(double magnitud, int digitosSignificativos) {
    Decimal d;
    if (magnitud == 0.0 || !std::isfinite(magnitud)) return d;
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*e", digitosSignificativos - 1, magnitud);
    if (n <= 0 || n >= int(sizeof buffer)) return d;
    const char* e = std::strchr(buffer, 'e');
    for (const char* q = buffer; q < e; ++q)
        if (*q >= '0' && *q <= '9') d.digitos.push_back(*q);
    d.exponente = std::atoi(e + 1);
    while (!d.digitos.empty() && d.digitos.back() == '0') d.digitos.pop_back();
    return d;
}

// Rounds half away from zero to `decimales` places after the point, on the decimal digits.
void Redondear(Decimal& d, int decimales) {
    if (d.digitos.empty()) return;
    const long conservados = long(d.exponente) + decimales + 1;  // digits that stay
    if (conservados >= long(d.digitos.size())) return;
    if (conservados < 0) {
        d.digitos.clear();
        return;
    }
    const bool subir = d.digitos[size_t(conservados)] >= '5';
    d.digitos.resize(size_t(conservados));
    if (subir) {
        long i = conservados - 1;
        while (i >= 0 && d.digitos[size_t(i)] == '9') {
            d.digitos[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digitos[size_t(i)];
        } else {
            d.digitos.insert(d.digitos.begin(), '1');
            ++d.exponente;
        }
    }
    while (!d.digitos.empty() && d.digitos.back() == '0') d.digitos.pop_back();
}

inline bool EsLugar(QChar c) {
    return c == u'0' || c == u'#';
}

// The pattern's parts: digit places before and after its first point, the places that always
// print, and whether thousands are grouped.
struct Patron {
    qsizetype punto = -1;      // index of the decimal point, -1 when there is none
    int lugaresEnteros = 0;    // "0" and "#" before the point
    int enterosFijos = 0;      // places from the first "0" before the point up to the point
    int lugaresDecimales = 0;  // "0" and "#" after the point
    int decimalesFijos = 0;    // places after the point up to the last "0"
    bool miles = false;        // a "," between digit places before the point
};

Patron AnalizarPatron(const QString& patron) {
    Patron r;
    r.punto = patron.indexOf(QLatin1Char('.'));
    const qsizetype finEntero = r.punto < 0 ? patron.size() : r.punto;
    bool ceroVisto = false;
    bool lugarVisto = false;
    for (qsizetype i = 0; i < finEntero; ++i) {
        const QChar c = patron[i];
        if (EsLugar(c)) {
            ++r.lugaresEnteros;
            lugarVisto = true;
            if (c == u'0') ceroVisto = true;
            if (ceroVisto) ++r.enterosFijos;
        } else if (c == u',' && lugarVisto) {
            for (qsizetype j = i + 1; j < finEntero; ++j)
                if (EsLugar(patron[j])) {
                    r.miles = true;
                    break;
                }
        }
    }
    if (r.punto >= 0) {
        for (qsizetype i = r.punto + 1; i < patron.size(); ++i) {
            if (EsLugar(patron[i])) {
                ++r.lugaresDecimales;
                if (patron[i] == u'0') r.decimalesFijos = r.lugaresDecimales;
            }
        }
    }
    return r;
}

QString FormatDecimal(bool negativo, Decimal d, const QString& patron) {
    const Patron pat = AnalizarPatron(patron);
    Redondear(d, pat.lugaresDecimales);

    // Whole-part digits, without leading zeros, then padded to the places that always print.
    std::string enteros;
    if (!d.digitos.empty() && d.exponente >= 0) {
        for (int i = 0; i <= d.exponente; ++i)
            enteros.push_back(size_t(i) < d.digitos.size() ? d.digitos[size_t(i)] : '0');
    }
    if (int(enteros.size()) < pat.enterosFijos) enteros.insert(0, size_t(pat.enterosFijos) - enteros.size(), '0');

    // Digits after the point; trailing zeros beyond the places that always print are dropped.
    std::string decimales;
    for (int k = 1; k <= pat.lugaresDecimales; ++k) {
        const long i = long(d.exponente) + k;
        decimales.push_back(i >= 0 && size_t(i) < d.digitos.size() ? d.digitos[size_t(i)] : '0');
    }
    while (int(decimales.size()) > pat.decimalesFijos && decimales.back() == '0') decimales.pop_back();

    QString r;
    r.reserve(patron.size() + int(enteros.size()) + 8);
    if (negativo) r.append(QLatin1Char('-'));

    const int largo = int(enteros.size());
    auto ponerEntero = [&](int desde, int hasta) {  // digits [desde, hasta) of the whole part
        for (int j = std::max(desde, 0); j < hasta; ++j) {
            r.append(QLatin1Char(enteros[size_t(j)]));
            if (pat.miles && j < largo - 1 && (largo - 1 - j) % 3 == 0) r.append(QLatin1Char(','));
        }
    };

    const qsizetype finEntero = pat.punto < 0 ? patron.size() : pat.punto;
    int lugar = 0;  // index of the current whole-part place, from the left
    for (qsizetype i = 0; i < finEntero; ++i) {
        const QChar c = patron[i];
        if (EsLugar(c)) {
            // Places are filled from the right; the first one takes every digit that has no place.
            const int j = largo - pat.lugaresEnteros + lugar;
            if (lugar == 0)
                ponerEntero(0, j + 1);
            else
                ponerEntero(j, j + 1);
            ++lugar;
        } else if (c == u',' && pat.miles) {
            // the grouping is written with the digits
        } else {
            r.append(c);
        }
    }
    if (pat.punto < 0) return r;

    // A pattern without whole-part places still shows the whole part, before the point.
    if (pat.lugaresEnteros == 0) ponerEntero(0, largo);
    r.append(QLatin1Char('.'));
    int k = 0;
    for (qsizetype i = pat.punto + 1; i < patron.size(); ++i) {
        const QChar c = patron[i];
        if (EsLugar(c)) {
            if (size_t(k) < decimales.size()) r.append(QLatin1Char(decimales[size_t(k)]));
            ++k;
        } else {
            r.append(c);
        }
    }
    return r;
}

}  // namespace

// The value is first written with 15 significant digits (7 for a 32-bit float), the precision the
// original runtime keeps when it turns a number into text, and the rounding half away from zero is
// done on those decimal digits. So 0.125 gives "0.13" with "0.00", and 2.675, stored in binary as
// 2.67499999999999982236431605997495353221893310546875, is first 2.67500000000000 and gives
// "2.68", as the original does; a value that arithmetic left just below a half (1.00499999999999989
// for 1.005) also rounds up, since its 15-digit form is the half.
QString Format(double valor, const QString& patron) {
    if (std::isnan(valor)) return QString();
    return FormatDecimal(valor < 0, DecimalDe(std::fabs(valor), 15), patron);
}

QString Format(float valor, const QString& patron) {
    if (std::isnan(valor)) return QString();
    return FormatDecimal(valor < 0, DecimalDe(std::fabs(double(valor)), 7), patron);
}

QString Format(int32_t valor, const QString& patron) {
    return FormatDecimal(valor < 0, DecimalDe(std::fabs(double(valor)), 15), patron);
}

// ---------------------------------------------------------------------------------------------
// Rounding to places without text

namespace {

using Entero128 = unsigned __int128;

constexpr Entero128 Potencia10(int n) {
    Entero128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// The text path, for the values the exact arithmetic below does not cover.
double ValorPorTexto(double valor, bool esFloat, int decimales) {
    const QString patron = QStringLiteral("#########.") + QString(std::clamp(decimales, 0, 30), QLatin1Char('0'));
    return Val(esFloat ? Format(float(valor), patron) : Format(valor, patron));
}

// Format takes the magnitude to `significativos` digits (printf's rounding of the exact binary
// value: to the nearest, halves to the even digit), rounds those digits half away from zero to the
// places and writes them; Val reads the places back as a whole number divided by a power of ten.
// Here the same steps are done on whole numbers: the magnitude m = M * 2^e is exact, the quotient
// M * 2^e * 10^p by the digits' place is formed as a fraction of 128-bit whole numbers.
double ValorRedondeadoExacto(double valor, bool esFloat, int decimales) {
    if (std::isnan(valor)) return 0.0;  // Format writes nothing, Val of nothing is 0
    const bool negativo = valor < 0;
    // A zero keeps the sign of the text when a place follows the point ("-.000"); "-." reads as 0.
    const double cero = negativo && decimales > 0 ? -0.0 : 0.0;
    const double m = std::fabs(valor);
    if (m == 0.0 || !std::isfinite(m)) return cero;  // no digits: the text is the sign and the point
    if (decimales < 0 || decimales > 6) return ValorPorTexto(valor, esFloat, decimales);
    const double escala = double(Potencia10(decimales));
    // Below four tenths of the last place even the rounding to the significant digits cannot reach
    // half of it: the places are all zero.
    if (m * escala < 0.4) return cero;
    // The whole number read back must have at most 15 digits, which Val divides directly.
    if (m * escala >= 1e14) return ValorPorTexto(valor, esFloat, decimales);

    if (esFloat && m >= 0.01 && m < 1e5) {
        // The common case, a 32-bit float between 0.01 and 100000: E by comparison (no float lies
        // between 0.01 or 0.1 and their nearest doubles), and m * 10^(6-E) is exact in a double (a
        // 24-bit mantissa times at most 10^8), so its 7 digits are that product rounded to the
        // nearest, halves to even, which adding and taking away 2^52 does in the default rounding.
        // The same digits, the same rounding to the places, the same division as below.
        static constexpr double potencias[] = {1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
        static constexpr uint64_t enteras[] = {1,       10,       100,       1000,       10000,      100000,
                                               1000000, 10000000, 100000000, 1000000000, 10000000000};
        const int E = m < 0.1 ? -2 : m < 1 ? -1 : m < 10 ? 0 : m < 100 ? 1 : m < 1000 ? 2 : m < 10000 ? 3 : 4;
        constexpr double dosA52 = 4503599627370496.0;
        const uint64_t q = uint64_t((m * potencias[4 - E] + dosA52) - dosA52);
        const int lugar = E - 6;
        uint64_t n;
        if (lugar >= -decimales) {
            n = q * enteras[lugar + decimales];
        } else {
            const int quitar = -decimales - lugar;
            n = (q + 5 * enteras[quitar - 1]) / enteras[quitar];
        }
        if (n == 0) return cero;
        const double r = double(n) / escala;
        return negativo ? -r : r;
    }

    const int significativos = esFloat ? 7 : 15;
    int exponenteBinario = 0;
    const double fraccion = std::frexp(m, &exponenteBinario);
    const uint64_t M = uint64_t(std::ldexp(fraccion, 53));  // exact: m = M * 2^(exponenteBinario - 53)
    const int e = exponenteBinario - 53;

    // E: the place of the first digit, 10^E <= m < 10^(E+1). Estimated, then checked on the digits.
    int E = int(std::floor(std::log10(m)));
    Entero128 q = 0;
    bool hallado = false;
    for (int intento = 0; intento < 3 && !hallado; ++intento) {
        const int p = significativos - 1 - E;  // m * 10^p has the significant digits before the point
        if (p < -22 || p > 22 || e < -120 || e > 0) return ValorPorTexto(valor, esFloat, decimales);
        Entero128 numerador = Entero128(M);
        Entero128 denominador = Entero128(1) << (-e);
        if (p >= 0)
            numerador *= Potencia10(p);
        else
            denominador *= Potencia10(-p);
        q = numerador / denominador;
        const Entero128 resto = numerador - q * denominador;
        if (q < Potencia10(significativos - 1)) {
            --E;
            continue;
        }
        if (q >= Potencia10(significativos)) {
            ++E;
            continue;
        }
        // To the nearest; a half goes to the even digit.
        const Entero128 falta = denominador - resto;
        if (resto > falta || (resto == falta && (q & 1) != 0)) ++q;
        hallado = true;
    }
    if (!hallado) return ValorPorTexto(valor, esFloat, decimales);

    // q * 10^lugar is the value; the places keep the digits down to 10^-decimales.
    const int lugar = E - (significativos - 1);
    Entero128 n = 0;
    if (lugar >= -decimales) {
        n = q * Potencia10(lugar + decimales);
    } else {
        const int quitar = -decimales - lugar;
        if (quitar <= 20) n = (q + 5 * Potencia10(quitar - 1)) / Potencia10(quitar);
    }
    if (n == 0) return cero;
    if (n >= Potencia10(15)) return ValorPorTexto(valor, esFloat, decimales);
    const double r = double(uint64_t(n)) / escala;
    return negativo ? -r : r;
}

}  // namespace

double ValorRedondeado(float valor, int decimales) {
    return ValorRedondeadoExacto(double(valor), true, decimales);
}

double ValorRedondeado(double valor, int decimales) {
    return ValorRedondeadoExacto(valor, false, decimales);
}

// ---------------------------------------------------------------------------------------------
// Integer conversions

namespace {
template <typename T>
T Convertir(double valor) {
    if (std::isnan(valor)) return 0;
    const double r = std::nearbyint(valor);  // the default rounding: halves to the even neighbour
    if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(r);
}
}  // namespace

int16_t CInt(double valor) {
    return Convertir<int16_t>(valor);
}
int32_t CLng(double valor) {
    return Convertir<int32_t>(valor);
}
double Int(double valor) {
    return std::floor(valor);
}
double Fix(double valor) {
    return std::trunc(valor);
}
