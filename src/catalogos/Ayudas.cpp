#include "catalogos/Ayudas.h"

#include "plataforma/Dialogos.h"
#include "plataforma/Escritorio.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "plataforma/ValorRedondeado.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Days of a month on the real calendar; a month outside 1..12 is taken as 31 days long.
int DiasDelMes(int mes, int ano) {
    if (mes < 1 || mes > 12) {
        return 31;
    }
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes == 2 && QDate::isLeapYear(ano == 0 ? 2000 : ano)) {
        return 29;
    }
    return dias[mes - 1];
}

}  // namespace

void DiaSiguiente(int16_t dia, int16_t mes, int16_t ano, int16_t& diaNuevo, int16_t& mesNuevo, int16_t& anoNuevo) {
    int d = dia + 1;
    int m = mes;
    int a = ano;
    if (d > DiasDelMes(m, a)) {
        d = 1;
        ++m;
        if (m >= 13) {
            m = 1;
            ++a;
        }
    }
    diaNuevo = static_cast<int16_t>(d);
    mesNuevo = static_cast<int16_t>(m);
    anoNuevo = static_cast<int16_t>(a);
}

void DiaAnterior(int16_t dia, int16_t mes, int16_t ano, int16_t& diaNuevo, int16_t& mesNuevo, int16_t& anoNuevo) {
    int d = dia - 1;
    int m = mes;
    int a = ano;
    if (d <= 0) {
        --m;
        if (m <= 0) {
            m = 12;
            --a;
        }
        d = DiasDelMes(m, a);
    }
    diaNuevo = static_cast<int16_t>(d);
    mesNuevo = static_cast<int16_t>(m);
    anoNuevo = static_cast<int16_t>(a);
}

QString FechaMasDias(int16_t mes, int16_t dia, int16_t dias) {
    int16_t d = dia;
    int16_t m = mes;
    int16_t a = 2000;
    const int pasos = std::abs(static_cast<int>(dias));
    for (int i = 0; i < pasos; ++i) {
        if (dias > 0) {
            DiaSiguiente(d, m, a, d, m, a);
        } else {
            DiaAnterior(d, m, a, d, m, a);
        }
    }
    static const char* const abreviaturas[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                               "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    QString texto;
    if (m >= 1 && m <= 12) {
        texto = QString::fromLatin1(abreviaturas[m - 1]);
    }
    return texto + QLatin1Char('-') + QString::number(d);
}

QString FechaLarga(int16_t dia, int16_t mes, int16_t ano) {
    int a = ano;
    if (a < 99) {
        a += 2000;
    }
    const QDate fecha(a, mes, dia);
    if (!fecha.isValid()) {
        return QString();
    }
    return QLocale(QLocale::Spanish).toString(fecha, QStringLiteral("dddd, d MMMM yyyy"));
}

// What Val reads back from Format(valor, "#########.000...") with that many places, computed
// without writing the text.
float RedondeeDecimales(float valor, const QString& decimales) {
    int n = static_cast<int>(Val(decimales));
    n = std::clamp(n, 0, 30);
    return static_cast<float>(ValorRedondeado(valor, n));
}

float Redondee3(float valor) {
    // The sheet calculations of a schedule round the same few lengths over and over: the last
    // results are kept by the value's bits (the rounding depends on nothing else).
    struct Recordado {
        uint32_t bits = 0;
        bool lleno = false;
        float resultado = 0;
    };
    static std::array<Recordado, 1024> recordados{};
    uint32_t bits = 0;
    std::memcpy(&bits, &valor, sizeof bits);
    Recordado& r = recordados[((bits ^ (bits >> 13)) * 0x9E3779B1u) >> 22];
    if (!r.lleno || r.bits != bits) {
        r.resultado = static_cast<float>(ValorRedondeado(valor, 3));
        r.bits = bits;
        r.lleno = true;
    }
    return r.resultado;
}

int16_t CuenteOcurrencias(const QString& texto, const QString& buscado) {
    if (texto.isEmpty()) {
        return 0;
    }
    int cuenta = 0;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        const qsizetype p = texto.indexOf(buscado, inicio);
        if (p < 0) {
            break;
        }
        ++cuenta;
        // An empty searched text is found at every position: move on by one character.
        inicio = p + std::max<qsizetype>(buscado.size(), 1);
    }
    return static_cast<int16_t>(std::min(cuenta, 32767));
}

void ReemplaceTextoEn(QString& texto, const QString& buscado, const QString& reemplazo) {
    if (buscado.isEmpty() || reemplazo.contains(buscado)) {
        // Replacing again from the beginning would never end: one pass replaces every occurrence.
        texto = Reemplace(texto, buscado, reemplazo);
        return;
    }
    qsizetype p = texto.indexOf(buscado);
    while (p >= 0) {
        texto.replace(p, buscado.size(), reemplazo);
        p = texto.indexOf(buscado);
    }
}

QString Reemplace(const QString& texto, const QString& buscado, const QString& reemplazo) {
    if (texto.isEmpty() || buscado.isEmpty()) {
        return texto;
    }
    QString respuesta;
    respuesta.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (QStringView(texto).mid(i).startsWith(buscado)) {
            respuesta += reemplazo;
            i += buscado.size();
        } else {
            respuesta += texto.at(i);
            ++i;
        }
    }
    return respuesta;
}

QString QuiteNumeros(const QString& texto) {
    QString respuesta = texto;
    for (int16_t codigo = 48; codigo <= 57; ++codigo) {
        respuesta = ReemplaceCaracter(codigo, respuesta);
    }
    return respuesta;
}

void CopieArreglo(int16_t n, const float* origen, float* destino) {
    for (int i = 1; i <= n; ++i) {
        destino[i] = origen[i];
    }
}

QString CambieFIporDiametro(const QString& texto) {
    QString respuesta = texto;
    const QChar diametro(0x00F8);  // character 248 of Windows-1252
    qsizetype p = respuesta.indexOf(QStringLiteral("FI"), 0, Qt::CaseInsensitive);
    while (p >= 0) {
        respuesta.replace(p, 2, diametro);
        p = respuesta.indexOf(QStringLiteral("FI"), 0, Qt::CaseInsensitive);
    }
    return respuesta;
}

QString ReemplaceCaracter(int16_t codigo, const QString& texto) {
    const int absoluto = std::abs(static_cast<int>(codigo));
    // Code 248 is the diameter sign of Windows-1252, which is U+00F8; the codes below 256 of that
    // page that differ from Unicode are the 128..159 range, not used here.
    const QChar caracter(static_cast<char16_t>(absoluto));
    QString reemplazo;
    switch (codigo) {
        case 34:
            reemplazo = QStringLiteral("''");
            break;
        case 44:
            reemplazo = QStringLiteral("\" \"");
            break;
        case 248:
            reemplazo = QStringLiteral("%%c");
            break;
        case 9:
            reemplazo = QStringLiteral(" ");
            break;
        default:
            break;
    }
    // One pass replaces every occurrence; none of the replacements holds its own character, so this
    // is what repeated first-occurrence replacement gives.
    QString respuesta;
    respuesta.reserve(texto.size());
    for (QChar c : texto) {
        if (c == caracter) {
            respuesta += reemplazo;
        } else {
            respuesta += c;
        }
    }
    return respuesta;
}

void AbrirArchivoPDF(const QString& ruta) {
    AbrirArchivoConVisor(ruta, QStringLiteral("PDF"));
}

void AbrirArchivoConVisor(const QString& ruta, const QString& clase) {
    const QString local = BuscarSinMayusculas(RutaLocal(ruta));
    if (local.isEmpty()) {
        MsgBox(QStringLiteral("No se encontró el archivo ") + ruta);
        return;
    }
    if (!AbrirDocumento(local)) {
        MsgBox(QStringLiteral("No se pudo abrir el documento ") + ruta + QStringLiteral(": no hay un programa para mostrar archivos ") +
               clase + QStringLiteral("."));
    }
}
