#include "cartilla/AnalizarLinea.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "cartilla/Clasificacion.h"
#include "cartilla/RamasAnalisis.h"
#include "cartilla/RamasEspeciales.h"
#include "cartilla/RamasMallaPolilinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

std::array<LineaAnalizada, NumeroRegistrosLinea> LineasAnalizadas;

namespace {

// What a figure line looks up in field 3 before its branch runs.
enum class Busqueda {
    Barra,    // the bar type named in field 3, with the distribution rules of the type
    Malla,    // the mesh type named in field 3
    Ninguna,  // nothing (pile cages)
};

struct EntradaFigura {
    QStringView codigo;
    Busqueda busqueda;
    RamaFigura rama;  // nullptr: the kind is not analysed in this build
};

// The figure codes and their branches: the one place where a kind is added. A code whose branch is
// nullptr answers as an unknown form would.
constexpr EntradaFigura TablaFiguras[] = {
    {u"A", Busqueda::Barra, RamaAcordeon},
    {u"G", Busqueda::Barra, RamaGancho},
    {u"E", Busqueda::Barra, RamaEstribo},
    {u"EB", Busqueda::Barra, RamaBurrito},
    {u"ET", Busqueda::Barra, RamaTrapecio},
    {u"CH", Busqueda::Barra, RamaChipa},
    {u"PQ", Busqueda::Barra, RamaPaquete},
    {u"R", Busqueda::Barra, RamaResorte},
    {u"C", Busqueda::Barra, RamaCirculo},
    {u"P", Busqueda::Barra, RamaPolilinea},
    {u"M", Busqueda::Malla, RamaMalla},
    {u"X", Busqueda::Barra, RamaFiguraLibre},
    {u"T", Busqueda::Barra, RamaTriangulo},
    {u"T2", Busqueda::Barra, RamaTrianguloEscaleno},
    {u"PASAJUNTA", Busqueda::Barra, RamaPasajunta},
    {u"PILOTE", Busqueda::Ninguna, RamaPilote},
};

// Kinds named in field 2 that are not figure codes and skip the figure preamble and the tail.
constexpr EntradaFigura TablaEspeciales[] = {
    {u"JOIST", Busqueda::Ninguna, RamaJoist},
    {u"CONECTOR", Busqueda::Ninguna, RamaConector},
};

template <size_t N>
const EntradaFigura* BuscarEnTabla(const EntradaFigura (&tabla)[N], const QString& codigo) {
    for (const EntradaFigura& e : tabla) {
        if (codigo.size() == e.codigo.size() && std::equal(e.codigo.begin(), e.codigo.end(), codigo.constData())) {
            return &e;
        }
    }
    return nullptr;
}

// The entries of the one-letter codes by their letter, taken from the table itself (the first entry
// of a letter, as the table is searched): most lines are of these kinds.
constexpr std::array<const EntradaFigura*, 128> EntradasDeUnaLetra = [] {
    std::array<const EntradaFigura*, 128> porLetra{};
    for (const EntradaFigura& e : TablaFiguras) {
        if (e.codigo.size() == 1 && e.codigo[0].unicode() < 128 && porLetra[e.codigo[0].unicode()] == nullptr) {
            porLetra[e.codigo[0].unicode()] = &e;
        }
    }
    return porLetra;
}();

// The lengths of the figure codes, one bit each (all are shorter than 64): a bar name of another
// length, as most straight lines have in that field, is no code without a look at the table.
constexpr uint64_t LargosDeCodigos = [] {
    uint64_t largos = 0;
    for (const EntradaFigura& e : TablaFiguras) largos |= uint64_t(1) << e.codigo.size();
    return largos;
}();

const EntradaFigura* BuscarEntrada(const QString& codigo) {
    const qsizetype largo = codigo.size();
    if (largo == 1) {
        const char16_t c = codigo.front().unicode();
        return c < 128 ? EntradasDeUnaLetra[c] : nullptr;
    }
    if (largo >= 64 || (LargosDeCodigos >> largo & 1u) == 0) {
        return nullptr;
    }
    return BuscarEnTabla(TablaFiguras, codigo);
}

// The length of the shortest special kind: most lines name a figure code or a bar there, shorter.
constexpr qsizetype LargoMinimoEspecial = [] {
    qsizetype minimo = TablaEspeciales[0].codigo.size();
    for (const EntradaFigura& e : TablaEspeciales) minimo = std::min(minimo, e.codigo.size());
    return minimo;
}();

const EntradaFigura* BuscarEspecial(const QString& codigo) {
    if (codigo.size() < LargoMinimoEspecial) {
        return nullptr;
    }
    return BuscarEnTabla(TablaEspeciales, codigo);
}

bool EsAscii(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// Whether the code of field 2 is a figure code ("V" is one, but goes the straight-bar way), and its
// entry. The code comes from the upper-cased line: a code of plain characters is a figure code
// exactly when the table holds it; other codes take the case-insensitive check.
const EntradaFigura* EntradaDeFigura(const QString& codigo, bool& esFigura) {
    if (EsAscii(codigo)) {
        const EntradaFigura* entrada = BuscarEntrada(codigo);
        esFigura = entrada != nullptr;
        return entrada;
    }
    esFigura = codigo != QLatin1String("V") && EsCodigoFigura(codigo);
    return esFigura ? BuscarEntrada(codigo) : nullptr;
}

// Eight characters of a line, for testing them together.
using OchoCaracteres = uint16_t __attribute__((vector_size(16)));

OchoCaracteres CargarOcho(const QChar* datos) {
    OchoCaracteres ocho;
    std::memcpy(&ocho, datos, sizeof ocho);
    return ocho;
}

// Non-zero lanes where a character is not plain, a small letter or the remark sign. The characters
// are given as 16-bit numbers: clang 14 crashes on a char16_t beside a vector of them.
OchoCaracteres PidenOcho(OchoCaracteres c) {
    return OchoCaracteres((c >= 0x80) | ((c - uint16_t{'a'}) < 26) | (c == uint16_t{'&'}));
}

// Whether any character of the line is not plain, a small letter or the remark sign: eight
// characters at a time, the last eight taken from the end (they may overlap the ones before).
bool PideMasQueCompartir(const QChar* datos, qsizetype n) {
    if (n < 8) {
        unsigned pide = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned c = datos[i].unicode();
            pide |= unsigned(c >= 0x80) | unsigned(c - u'a' < 26u) | unsigned(c == u'&');
        }
        return pide != 0;
    }
    OchoCaracteres piden = PidenOcho(CargarOcho(datos + n - 8));
    for (qsizetype i = 0; i + 8 <= n; i += 8) {
        piden |= PidenOcho(CargarOcho(datos + i));
    }
    uint64_t mitades[2];
    std::memcpy(mitades, &piden, sizeof mitades);
    return (mitades[0] | mitades[1]) != 0;
}

}  // namespace

bool EsMayusculaSinNota(const QString& texto) {
    return !PideMasQueCompartir(texto.constData(), texto.size());
}

namespace {

// The line upper-cased with its remark cut off: the line itself when that leaves it as it is (plain
// characters without small letters and no remark, as most lines are), otherwise `copia` filled
// with it.
const QString& LineaEnMayusculasSinNota(const QString& linea, QString& copia) {
    const QChar* datos = linea.constData();
    const qsizetype n = linea.size();
    if (!PideMasQueCompartir(datos, n)) {
        return linea;
    }
    qsizetype nota = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) {
            copia = linea.toUpper();
            const qsizetype p = copia.indexOf(QLatin1Char('&'));
            if (p >= 0) {
                copia.truncate(p);
            }
            return copia;
        }
        if (c == u'&' && nota < 0) {
            nota = i;
        }
    }
    if (nota >= 0) {
        copia = linea.left(nota);
        return copia;
    }
    return linea;
}

// The answer of a kind that this build does not analyse: the text an unknown form gets.
QString FormaDesconocida(EstadoAnalisis& a) {
    a.Rechazar(QStringLiteral("No está definida la barra ") + CamposTexto[2]);
    return a.Respuesta;
}

// Steps shared by figure lines before their branch: the bar type named in field 3 and its
// distribution rules. Answers false when a refusal ends the analysis.
bool PreambuloBarra(EstadoAnalisis& a) {
    const QString& nombre = CamposTexto[3];  // nothing below splits a line
    const int16_t indice = IndiceBarraPorNomenclatura(nombre, QString(), QString());
    if (indice == 0 && a.Rechazar(QStringLiteral("No está definida la barra ") + nombre)) {
        return false;
    }
    a.R.IndiceBarra = indice;
    const TipoBarra& barra = Barras[indice];
    if (barra.SoloEstandar != 0 && a.Rechazar(QStringLiteral("El diámetro ") + nombre +
                                              QStringLiteral("  Solo se distribuye en longitudes rectas estándar"))) {
        return false;
    }
    if (barra.SoloPeso != 0) {
        const QString textoPaquete = QStringLiteral("El ") + nombre +
                                     QStringLiteral("  se distribuye en paquetes (PQ) de ") + Str(barra.PesoPaquete) +
                                     QStringLiteral("  ") + UnidadPeso(0);
        if (!EdicionActiva.EdicionDosBodegas) {
            if (CamposTexto[2] != QLatin1String("PQ")) {
                const QString texto = barra.PesoPaquete != 0
                                          ? textoPaquete
                                          : QStringLiteral("El diámetro ") + nombre +
                                                QStringLiteral("  Solo se distribuye en paquetes (PQ) por peso");
                if (a.Rechazar(texto)) {
                    return false;
                }
            }
        } else if (barra.PesoPaquete != 0) {
            const float diferencia = CamposValor[4] - barra.PesoPaquete;
            if (std::fabs(diferencia) > 0.01f && a.Rechazar(textoPaquete)) {
                return false;
            }
        }
    }
    return true;
}

// The mesh type named in field 3. Answers false when a refusal ends the analysis.
bool PreambuloMalla(EstadoAnalisis& a) {
    const QString& nombre = CamposTexto[3];  // nothing below splits a line
    const int16_t indice = IndiceMallaPorNomenclatura(nombre);
    if (indice == 0 && a.Rechazar(QStringLiteral("No está definida la malla ") + nombre)) {
        return false;
    }
    a.R.IndiceMalla = indice;
    a.R.NombreMalla = nombre;
    return true;
}

// Maximum length and, in the editions that round, the two-decimal rounding of the lengths.
// Answers false when the maximum-length refusal ends the analysis.
bool Cola(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    const bool sinMaximo = r.TipoFigura == 12 || r.TipoFigura == 14 ||
                           (r.TipoFigura == 3 && (EdicionActiva.Pellux || EdicionActiva.EdicionGrupoERP));
    if (!sinMaximo && LongitudExcedeMaxima(r.Longitud, r.IndiceBarra, 0)) {
        if (a.Rechazar(QStringLiteral("La longitud debe ser mayor que Cero y Menor que ") +
                       Str(Barras[r.IndiceBarra].LongitudMaximaFabricacion) + UnidadLongitud(0))) {
            return false;
        }
    }
    RedondearLongitudesDeLinea(r);
    return true;
}

}  // namespace

namespace {

// The rounding of RedondearDecimales, without the table of recent results.
float RedondearDecimalesSinRecordar(float valor, int decimales);

// Whether a value is its own rounding to 0..6 places, decided without the full rounding: it is so
// when the nearest number of that many places, d / 10^decimales, converts back to the value itself
// (0.15f, 2.35f, 6.0f, 855.13f: the float nearest to a decimal written with those places).
//
// Why that is the full rounding's answer, from 0.01, below 10^(7 - decimales) and below 100000:
// the value's first significant digit has a power k with decimales <= 6 - k, and half the spacing
// of the floats there is below half a unit of the seventh significant digit, 0.5 * 10^(k - 6) (the
// worst case, [8192, 10000), has 2^-11 = 0.000488 against 0.0005; every other decade has more
// room). A value that d / 10^decimales converts to lies within half that spacing of it, so within
// less than half a unit of its seventh digit: the value's 7 significant digits are exactly those of
// d / 10^decimales, the digits dropped after the places asked are all zeros (no halfway case), and
// the rounding is d, divided by 10^decimales in a double and converted: what the test computes
// (as d times the inverse, below), so the value itself (the division's own rounding in a double is
// far below that margin).
// The sign follows the magnitude on both sides. The magnitude times 10^decimales is exact in a
// double (a 24-bit mantissa times at most 10^6), any whole number d near it will do (the test
// itself is what must hold), and a NaN fails every comparison. Every float of the range and its
// negative, at 0..6 places, was compared bit for bit with the full rounding when this was written.
//
// Below 0.01 the rounding goes through the text, not this reasoning. At 2 places and fewer the test
// there passes only for a zero of either sign (which is its own rounding) and, at 2 places, for the
// float nearest to 0.01, whose rounding is itself; so the lower bound is kept only from 3 places.
inline bool EsSuPropioRedondeo(float valor, int decimales) {
    static constexpr double escalas[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    static constexpr double inversas[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};
    static constexpr double limites[] = {1e5, 1e5, 1e5, 1e4, 1e3, 1e2, 1e1};
    const float valorAbsoluto = std::fabs(valor);
    const double magnitud = valorAbsoluto;
    // To a whole number, halves to even: below 2^52, adding and taking away 2^52 rounds exactly.
    constexpr double dosA52 = 4503599627370496.0;
    const double digitos = (magnitud * escalas[decimales] + dosA52) - dosA52;
    // d times 10^-decimales instead of d divided by 10^decimales: the two doubles differ by an ulp
    // or two, and no float rounds them apart. A float midpoint (25 significant bits) near d /
    // 10^decimales, a decimal of at most 6 places below 100000, is either exactly it (impossible:
    // a dyadic number of at most 6 places and 25 bits is above 2^18) or at least 1 / (10^decimales
    // * 2^j) away from it, millions of double ulps. Every float of the range was compared too.
    return (decimales <= 2 || magnitud >= 0.01) && magnitud < limites[decimales] &&
           static_cast<float>(digitos * inversas[decimales]) == valorAbsoluto;
}

// The last roundings, by the value's bits and the places: the lengths of a schedule repeat, and a
// rounding costs a division. An entry whose decimalesMasUno is 0 is empty (only 0..6 places are
// kept).
struct RedondeoRecordado {
    uint32_t bits = 0;
    int32_t decimalesMasUno = 0;
    float resultado = 0;
};
std::array<RedondeoRecordado, 2048> RedondeosRecordados{};

// The rounding of a value that is not its own rounding, through the table of recent results. Out of
// line: a line rounds a score of lengths written out one by one, and this is the rare case.
Q_NEVER_INLINE float RedondearRecordando(float valor, int decimales) {
    uint32_t bits = 0;
    std::memcpy(&bits, &valor, sizeof bits);
    const uint32_t mezcla = (bits ^ (bits >> 15)) * 0x9E3779B1u;
    RedondeoRecordado& r = RedondeosRecordados[((mezcla >> 21) ^ static_cast<uint32_t>(decimales)) & 0x7FFu];
    if (r.bits != bits || r.decimalesMasUno != decimales + 1) {
        r.resultado = RedondearDecimalesSinRecordar(valor, decimales);
        r.bits = bits;
        r.decimalesMasUno = decimales + 1;
    }
    return r.resultado;
}

// RedondearDecimales, written out where it is called: the tail of every analysis rounds a score of
// lengths.
inline float Redondear(float valor, int decimales) {
    if (decimales < 0 || decimales > 6) {
        return RedondearDecimalesSinRecordar(valor, decimales);
    }
    if (EsSuPropioRedondeo(valor, decimales)) {
        return valor;
    }
    return RedondearRecordando(valor, decimales);
}

// One length of a line to two places. Most lengths are zero (left as they are, of either sign) and
// almost all the others are already of two places; the rest go through the table.
inline void RedondearLongitud(float& longitud) {
    if (longitud != 0 && !EsSuPropioRedondeo(longitud, 2)) {
        longitud = RedondearRecordando(longitud, 2);
    }
}

// The lengths written out one after another (no list of them built, no loop), in a fixed order.
template <float LineaAnalizada::*... Longitudes>
inline void RedondearLongitudes(LineaAnalizada& r) {
    (RedondearLongitud(r.*Longitudes), ...);
}

}  // namespace

void RedondearLongitudesDeLinea(LineaAnalizada& r) {
    if (!(EdicionActiva.Ulmeta || EdicionActiva.Torvalle)) return;
    using L = LineaAnalizada;
    RedondearLongitudes<&L::DimensionY, &L::Altura, &L::DimensionA, &L::DimensionB, &L::DimensionX, &L::DiametroCirculo,
                        &L::DimensionMayor, &L::DimensionMenor, &L::Lado1, &L::Lado2, &L::Lado3, &L::LongitudCorte,
                        &L::LongitudRecta, &L::Longitud, &L::LongitudGancho2, &L::LongitudGancho1, &L::AnchoLamina,
                        &L::LargoLamina, &L::Extremo1, &L::Extremo2, &L::Extremo3, &L::Extremo4>(r);
}

void BorrarRegistroLinea(int16_t k) {
    LineaAnalizada& r = LineasAnalizadas[k];
    LineaAnalizada limpio;
    limpio.LongitudCorte = r.LongitudCorte;
    limpio.ContadorTramos = r.ContadorTramos;
    limpio.NombreMalla = std::move(r.NombreMalla);
    limpio.ParametroForma1 = r.ParametroForma1;
    limpio.ParametroForma2 = r.ParametroForma2;
    limpio.DimensionMayor = r.DimensionMayor;
    limpio.DimensionMenor = r.DimensionMenor;
    limpio.Peso = r.Peso;
    limpio.Lado1 = r.Lado1;
    limpio.Lado2 = r.Lado2;
    limpio.Lado3 = r.Lado3;
    r = std::move(limpio);
}

bool EsCodigoFigura(const QString& texto) {
    static constexpr QStringView codigos[] = {u"P", u"G",  u"E",  u"R",  u"C",  u"M", u"A",         u"ET",    u"X",
                                              u"T", u"T2", u"EB", u"CH", u"PQ", u"V", u"PASAJUNTA", u"PILOTE"};
    for (QStringView c : codigos) {
        if (texto.compare(c, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool EsLineaValida(const QString& linea) {
    QString textoSalida;
    int16_t columna = -1;
    return AnalizarLinea(linea, 0, 0, textoSalida, columna, 0) == QLatin1String("BIEN");
}

namespace {

// The analysis; camposSeparados is -1 to split the line here, or the field count of the split of
// the line (upper-case, without remark) that the shared arrays hold already.
QString Analizar(const QString& Linea, int16_t camposSeparados, int16_t Registro, int16_t Continuar,
                 QString& TextoSalida, int16_t& ColumnaPeso, int16_t Convertir);

}  // namespace

QString AnalizarLinea(const QString& Linea, int16_t Registro, int16_t Continuar, QString& TextoSalida,
                      int16_t& ColumnaPeso, int16_t Convertir) {
    return Analizar(Linea, -1, Registro, Continuar, TextoSalida, ColumnaPeso, Convertir);
}

QString AnalizarLineaSeparada(const QString& Linea, int16_t NumeroCampos, int16_t Registro, int16_t Continuar,
                              QString& TextoSalida, int16_t& ColumnaPeso, int16_t Convertir) {
    return Analizar(Linea, NumeroCampos, Registro, Continuar, TextoSalida, ColumnaPeso, Convertir);
}

namespace {

QString Analizar(const QString& Linea, int16_t camposSeparados, int16_t Registro, int16_t Continuar,
                 QString& TextoSalida, int16_t& ColumnaPeso, int16_t Convertir) {
    // Callers keep to records 0..5 and columns up to 1; anything else is brought into range rather
    // than read past a table.
    if (Registro < 0 || Registro >= NumeroRegistrosLinea) {
        Registro = 0;
    }
    if (ColumnaPeso < 0) {
        ColumnaPeso = BaseDePesos;
    }
    const int16_t columna = ColumnaPeso > 1 ? int16_t(1) : (ColumnaPeso < 0 ? int16_t(0) : ColumnaPeso);

    QString copia;
    EstadoAnalisis a{Linea,     camposSeparados >= 0 ? Linea : LineaEnMayusculasSinNota(Linea, copia),
                     Registro,  LineasAnalizadas[Registro],
                     Continuar, TextoSalida,
                     columna,   Convertir,
                     0,         QStringLiteral("BIEN")};
    BorrarRegistroLinea(Registro);

    if (camposSeparados >= 0) {
        a.NumeroCampos = camposSeparados;
    } else {
        SepareCampos(a.Linea, a.NumeroCampos, 0);
    }

    const float cantidad = CamposValor[1];
    if ((cantidad <= 0 || cantidad > 10000000.0f) && a.Rechazar(QStringLiteral("Cantidad no permitida"))) {
        return a.Respuesta;
    }
    // A quantity within its range is whole when its whole part (truncation, for a positive value)
    // is itself; that whole part is then the quantity. Others (going on past a refusal) are rounded
    // as always.
    const bool enRango = cantidad > 0 && cantidad <= 10000000.0f;
    const int32_t entera = enRango ? static_cast<int32_t>(cantidad) : 0;
    const bool esEntera = enRango ? static_cast<float>(entera) == cantidad : cantidad == std::floor(cantidad);
    if (!esEntera && a.Rechazar(QStringLiteral("La Cantidad debe ser un entero"))) {
        return a.Respuesta;
    }
    a.R.Cantidad = enRango && esEntera ? entera : CLng(cantidad);

    // Read only before a branch runs: the branches may read tables whose readers split lines into
    // the shared arrays.
    const QString& codigo = CamposTexto[2];
    bool esFigura = false;
    FinRama fin;
    if (const EntradaFigura* especial = BuscarEspecial(codigo)) {
        if (especial->rama == nullptr) {
            return FormaDesconocida(a);
        }
        especial->rama(a);
        return a.Respuesta;  // these kinds end without the tail
    } else if (const EntradaFigura* entrada = EntradaDeFigura(codigo, esFigura); esFigura) {
        if (entrada == nullptr || entrada->rama == nullptr) {
            return FormaDesconocida(a);
        }
        if (entrada->busqueda == Busqueda::Barra && !PreambuloBarra(a)) {
            return a.Respuesta;
        }
        if (entrada->busqueda == Busqueda::Malla && !PreambuloMalla(a)) {
            return a.Respuesta;
        }
        fin = entrada->rama(a);
    } else {
        fin = RamaBarraRecta(a);
    }
    if (fin == FinRama::Terminar) {
        return a.Respuesta;
    }
    Cola(a);
    return a.Respuesta;
}

}  // namespace

namespace {

// A whole number of digits less its last places (Divisor is 10^places), half away from zero.
template <int64_t Divisor>
double MitadHaciaArriba(int64_t digitos) {
    const int64_t entero = digitos / Divisor;
    const int64_t resto = digitos - entero * Divisor;
    return static_cast<double>(resto * 2 >= Divisor ? entero + 1 : entero);
}

}  // namespace

float RedondearDecimales(float valor, int decimales) {
    return Redondear(valor, decimales);
}

namespace {

float RedondearDecimalesSinRecordar(float valor, int decimales) {
    static constexpr double potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double magnitud = std::fabs(static_cast<double>(valor));
    if (magnitud == 0) {
        return valor;
    }
    // k: the power of ten of the first significant digit. Between 0.01 and 100000 the magnitude
    // times 10^(6-k) is exact in a double (a 24-bit mantissa times at most 10^8), so rounding it to
    // a whole number gives exactly the 7 significant digits that the formatting writes (halves to
    // even, as the decimal conversion rounds the binary value). Anything else (NaN too) takes the
    // text.
    int k;
    if (!(magnitud >= 0.01)) {
        k = -3;
    } else if (!(magnitud >= 0.1)) {
        k = -2;
    } else if (!(magnitud >= 1)) {
        k = -1;
    } else if (!(magnitud >= 10)) {
        k = 0;
    } else if (!(magnitud >= 100)) {
        k = 1;
    } else if (!(magnitud >= 1000)) {
        k = 2;
    } else if (!(magnitud >= 10000)) {
        k = 3;
    } else {
        k = 4;
    }
    if (k < -2 || magnitud >= 1e5 || decimales < 0 || decimales > 6) {
        QString patron = QStringLiteral("0.");
        patron += QString(decimales, QLatin1Char('0'));
        return static_cast<float>(Val(Format(valor, patron)));
    }
    const int lugares = 6 - k;  // places after the point of the 7 significant digits, 2..8
    // To the nearest whole number, halves to even: below 2^52, adding and taking away 2^52 rounds
    // exactly so in the default rounding.
    constexpr double dosA52 = 4503599627370496.0;
    double digitos = (magnitud * potencias[lugares] + dosA52) - dosA52;
    int quedan = lugares;
    if (lugares > decimales) {
        // Half away from zero on the dropped decimal digits (whole numbers below 10^8: exact).
        const int64_t todos = static_cast<int64_t>(digitos);
        switch (lugares - decimales) {
            case 1:
                digitos = MitadHaciaArriba<10>(todos);
                break;
            case 2:
                digitos = MitadHaciaArriba<100>(todos);
                break;
            case 3:
                digitos = MitadHaciaArriba<1000>(todos);
                break;
            case 4:
                digitos = MitadHaciaArriba<10000>(todos);
                break;
            case 5:
                digitos = MitadHaciaArriba<100000>(todos);
                break;
            case 6:
                digitos = MitadHaciaArriba<1000000>(todos);
                break;
            case 7:
                digitos = MitadHaciaArriba<10000000>(todos);
                break;
            default:
                digitos = MitadHaciaArriba<100000000>(todos);
                break;
        }
        quedan = decimales;
    }
    const double resultado = digitos / potencias[quedan];
    return static_cast<float>(valor < 0 ? -resultado : resultado);
}

}  // namespace

float PesoUnitarioBarra(const EstadoAnalisis& a) {
    return Barras[a.R.IndiceBarra].W[a.ColumnaPeso];
}
