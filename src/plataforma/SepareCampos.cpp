#include "plataforma/SepareCampos.h"

#include "plataforma/TextoVB.h"

std::array<QString, MaxCampos + 1> CamposTexto;
std::array<float, MaxCampos + 1> CamposValor{};
QString LineaLeida;

namespace {

// Highest entry of the shared arrays that any split has written since they were last cleared.
// Entries above it are empty with value 0, so clearing stops there.
int camposUsados = MaxCampos;

// The value of a field: the numeric prefix of its first 30 characters, or of everything after a
// leading "=". Built on a view of the field's own characters, so nothing is allocated.
float ValorDeCampo(const QString& texto)
{
    const qsizetype n = texto.size();
    if (n == 0) {
        return 0.0f;
    }
    if (texto.at(0) == QLatin1Char('=')) {
        return static_cast<float>(Val(QString::fromRawData(texto.constData() + 1, n - 1)));
    }
    // A single digit is by far the most common field of a definition line.
    if (n == 1) {
        const char16_t c = texto.at(0).unicode();
        if (c >= u'0' && c <= u'9') {
            return static_cast<float>(c - u'0');
        }
    }
    return static_cast<float>(Val(QString::fromRawData(texto.constData(), n < 30 ? n : 30)));
}

inline bool EsBlanco(QChar c) { return c.unicode() == u' '; }

// Splits `linea` by the blank-and-comma rules into textos/valores (entries 1..cantidad).
template <typename Textos, typename Valores>
void Separar(const QString& linea, Textos& textos, Valores& valores, int16_t& cantidad, int16_t agrupar)
{
    const QChar* datos = linea.constData();
    qsizetype inicio = 0;
    qsizetype fin = linea.size();
    // The line without its leading and trailing blanks (the space character only).
    while (inicio < fin && EsBlanco(datos[inicio])) {
        ++inicio;
    }
    while (fin > inicio && EsBlanco(datos[fin - 1])) {
        --fin;
    }
    int k = 1;
    // One leading comma is dropped, and the blanks after it.
    if (inicio < fin && datos[inicio].unicode() == u',') {
        ++inicio;
        while (inicio < fin && EsBlanco(datos[inicio])) {
            ++inicio;
        }
    }
    qsizetype p = inicio;
    while (p < fin) {
        const char16_t c = datos[p].unicode();
        if (c == u' ' || c == u',') {
            ++k;
            if (k >= MaxCampos) {
                k = MaxCampos;
                break;
            }
            ++p;
            // The end of the remainder was trimmed already; only its start can hold blanks.
            while (p < fin && EsBlanco(datos[p])) {
                ++p;
            }
        } else if (c == u'"') {
            ++p;
            qsizetype cierre = p;
            while (cierre < fin && datos[cierre].unicode() != u'"') {
                ++cierre;
            }
            if (cierre < fin) {
                QString& campo = textos[k];
                campo.resize(0);
                campo.append(datos + p, cierre - p);
                p = cierre + 1;
            }
        } else if (c == u'{' && agrupar != 0) {
            qsizetype cierre = p + 1;
            while (cierre < fin && datos[cierre].unicode() != u'}') {
                ++cierre;
            }
            if (cierre < fin) {
                QString& campo = textos[k];
                campo.resize(0);
                campo.append(datos + p + 1, cierre - p - 1);
                p = cierre + 1;
            } else {
                textos[k].append(datos[p]);
                ++p;
            }
        } else {
            // A run of ordinary characters goes into the field at once.
            qsizetype q = p + 1;
            while (q < fin) {
                const char16_t d = datos[q].unicode();
                if (d == u' ' || d == u',' || d == u'"' || (d == u'{' && agrupar != 0)) {
                    break;
                }
                ++q;
            }
            textos[k].append(datos + p, q - p);
            p = q;
        }
    }
    cantidad = static_cast<int16_t>(k);
    for (int i = 1; i <= k; ++i) {
        valores[i] = ValorDeCampo(textos[i]);
    }
}

// Splits at one separator character, nothing trimmed; at most MaxCampos fields.
void SepararPor(const QString& linea, QChar separador, int16_t& cantidad)
{
    int k = 0;
    const QChar* datos = linea.constData();
    const qsizetype n = linea.size();
    qsizetype inicioPieza = 0;
    for (qsizetype i = 0; i <= n && k < MaxCampos; ++i) {
        const bool alFinal = (i == n);
        if (!alFinal && datos[i] != separador) {
            continue;
        }
        if (alFinal && i == inicioPieza) {
            break;  // a separator at the end (or an empty line) gives no extra field
        }
        ++k;
        QString& campo = CamposTexto[k];
        campo.resize(0);
        campo.append(datos + inicioPieza, i - inicioPieza);
        CamposValor[k] = campo.isEmpty() ? 0.0f : static_cast<float>(Val(campo));
        inicioPieza = i + 1;
    }
    if (k > camposUsados) {
        camposUsados = k;
    }
    cantidad = static_cast<int16_t>(k);
}

}  // namespace

void SepareCampos(const QString& linea, int16_t& cantidad, int16_t agrupar)
{
    for (int i = 1; i <= camposUsados; ++i) {
        CamposTexto[i].resize(0);  // keeps the text's storage for the next split
        CamposValor[i] = 0.0f;
    }
    CamposTexto[0].resize(0);
    CamposValor[0] = 0.0f;
    Separar(linea, CamposTexto, CamposValor, cantidad, agrupar);
    camposUsados = cantidad;
}

void SepareCamposEnArreglos(const QString& linea, std::vector<QString>& textos, std::vector<float>& valores,
                            int16_t& cantidad, int16_t agrupar)
{
    // One entry per character of the line, and always entry 1 (an empty line gives one empty field);
    // the count never exceeds the number of characters plus one.
    const size_t n = static_cast<size_t>(linea.size()) + 2;
    textos.assign(n, QString());
    valores.assign(n, 0.0f);
    Separar(linea, textos, valores, cantidad, agrupar);
}

void SepareCamposTabulados(const QString& linea, int16_t& cantidad)
{
    SepararPor(linea, QLatin1Char('\t'), cantidad);
}

void SepareCamposComas(const QString& linea, int16_t& cantidad)
{
    QChar separador = QLatin1Char(',');
    if (!linea.contains(QLatin1Char(',')) && linea.contains(QLatin1Char(';'))) {
        separador = QLatin1Char(';');
    }
    SepararPor(linea, separador, cantidad);
}
