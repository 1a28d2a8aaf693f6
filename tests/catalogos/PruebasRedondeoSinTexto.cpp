// Rounding to places without writing text gives, bit for bit, what the text path gives: the value
// written with Format (7 significant digits for a 32-bit float, 15 for a 64-bit float, then half
// away from zero to the places) and read back with Val, then taken to a float where the caller
// keeps a float. The text path is kept here as the reference, exactly as the program rounded before.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "catalogos/Ayudas.h"
#include "plataforma/TextoVB.h"
#include "plataforma/ValorRedondeado.h"

namespace {

// The rounding as it was: the pattern of the places, Format, Val.
QString PatronDe(int decimales) {
    return QStringLiteral("#########.") + QString(decimales, QLatin1Char('0'));
}
float Redondee3PorTexto(float valor) {
    return static_cast<float>(Val(Format(valor, PatronDe(3))));
}
double PorTexto(float valor, int decimales) {
    return Val(Format(valor, PatronDe(decimales)));
}
double PorTexto(double valor, int decimales) {
    return Val(Format(valor, PatronDe(decimales)));
}

uint32_t Bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Counts the values whose results differ in any bit and reports the first ones.
template <typename T>
class Diferencias {
public:
    void Revisar(T valor, int decimales) {
        ++revisados;
        const double esperado = PorTexto(valor, decimales);
        const double obtenido = ValorRedondeado(valor, decimales);
        if (Bits(esperado) != Bits(obtenido)) Anotar(valor, decimales, esperado, obtenido);
        if (decimales == 3) {
            const float e3 = Redondee3PorTexto(float(valor));
            const float o3 = Redondee3(float(valor));
            if (Bits(e3) != Bits(o3)) Anotar(valor, -3, e3, o3);
        }
    }
    long revisados = 0;
    long distintos = 0;
    std::string primeros;

private:
    void Anotar(T valor, int decimales, double esperado, double obtenido) {
        if (++distintos > 10) return;
        char texto[160];
        std::snprintf(texto, sizeof texto, "%.17g (%d places): %.17g expected, %.17g given\n", double(valor), decimales,
                      esperado, obtenido);
        primeros += texto;
    }
};

// Values a line of the schedules gives: measures in metres with up to four decimals, their sums and
// halves, spacings times counts, the same negated.
template <typename T>
std::vector<T> ValoresDeMedidas() {
    std::vector<T> v;
    for (int i = 0; i <= 200000; ++i) {
        const T x = T(i) / T(10000);
        v.push_back(x);
        v.push_back(-x);
        v.push_back(x / T(2));
        v.push_back(T(i) * T(0.15));
        v.push_back(x - T(0.0005));
    }
    // Exact halves at every place the rounding meets.
    for (int i = -20000; i <= 20000; ++i) {
        for (int p = 0; p <= 6; ++p) v.push_back(T((2.0 * i + 1) / 2.0 / std::pow(10.0, p)));
    }
    return v;
}

// Random values over every magnitude: decimal mantissas times powers of ten from 1e-9 to 1e16, and
// random bit patterns (every finite value, NaN and infinities included).
template <typename T>
std::vector<T> ValoresAlAzar(long cuantos) {
    std::mt19937_64 azar(20261214);
    std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
    std::uniform_int_distribution<int> potencia(-9, 16);
    std::vector<T> v;
    for (long i = 0; i < cuantos; ++i) {
        if (i % 4 == 3) {
            T x;
            const uint64_t b = azar();
            std::memcpy(&x, &b, sizeof x);
            v.push_back(x);
        } else {
            v.push_back(T(mantisa(azar) * std::pow(10.0, potencia(azar))));
        }
    }
    for (T x : {T(0), -T(0), std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest(),
                std::numeric_limits<T>::min(), std::numeric_limits<T>::denorm_min(), T(0.0005), T(-0.0005),
                T(0.00049999998), T(12345675), T(0.125), T(2.675), T(1.005), T(999999.9995)}) {
        v.push_back(x);
    }
    return v;
}

template <typename T>
void RevisarTodo(const char* nombre) {
    Diferencias<T> d;
    for (T x : ValoresDeMedidas<T>()) d.Revisar(x, 3);
    const std::vector<T> azar = ValoresAlAzar<T>(1000000);
    for (size_t i = 0; i < azar.size(); ++i) d.Revisar(azar[i], i < 600000 ? 3 : int(i % 8));
    EXPECT_EQ(d.distintos, 0) << nombre << ", " << d.revisados << " values checked:\n" << d.primeros;
    EXPECT_GT(d.revisados, 2000000);
}

TEST(RedondeoSinTexto, IgualAlFormatoLeidoDeNuevoEnSimple) {
    RevisarTodo<float>("float");
}

TEST(RedondeoSinTexto, IgualAlFormatoLeidoDeNuevoEnDoble) {
    RevisarTodo<double>("double");
}

// The rules themselves, on examples: 7 significant digits first for a float, then half away from
// zero; a negative value that rounds to nothing keeps its sign; Val of no text is 0.
TEST(RedondeoSinTexto, EjemplosDeLaRegla) {
    struct Caso {
        double valor;
        bool simple;
        int decimales;
        double esperado;
    } const casos[] = {
        {0.125, false, 2, 0.13},       {2.675, false, 2, 2.68},      {1.005, false, 2, 1.01},
        {-1.0005, false, 3, -1.001},   {0.0004, false, 3, 0.0},      {-0.0004, false, 3, -0.0},
        {12345675, true, 3, 12345680}, {1.23456789, true, 3, 1.235}, {-2.5, false, 0, -3},
        {0.1 + 0.2, false, 1, 0.3},
    };
    for (const Caso& c : casos) {
        const double r =
            c.simple ? ValorRedondeado(float(c.valor), c.decimales) : ValorRedondeado(c.valor, c.decimales);
        EXPECT_EQ(Bits(r), Bits(c.esperado)) << c.valor << " to " << c.decimales << " places gave " << r;
    }
    EXPECT_EQ(Bits(ValorRedondeado(std::nan(""), 3)), Bits(0.0));
}

}  // namespace
