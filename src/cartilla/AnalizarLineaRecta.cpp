// Straight-bar lines, the "V" form (the body given between the hooks), the hook field reader and
// the hook-minimum and smallest-body notes.
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/RamasAnalisis.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// The hook field as it was always read: upper-cased into a copy, the letter and value taken from
// the copy. Fields with small letters or other than plain characters are read so.
template <typename IndiceBarra>
void LeerGanchoPorTexto(const QString& campoOriginal, QString& codigo, float& longitud, IndiceBarra indiceBarra,
                        float& segundoValor) {
    QString campo = campoOriginal.toUpper();
    if (campo.isEmpty()) {
        return;
    }
    codigo = QStringLiteral("X");
    longitud = 0;
    QString prefijo;
    if (campo.startsWith(QLatin1Char('-'))) {
        if (campo.size() == 1) {
            return;
        }
        prefijo = QStringLiteral("-");
        campo.remove(0, 1);
    }
    const QChar letra = campo.at(0);
    const bool letraValida = letra == QLatin1Char('G') || letra == QLatin1Char('L') || letra == QLatin1Char('U') ||
                             letra == QLatin1Char('M') || letra == QLatin1Char('B');
    if (campo.size() == 1) {
        const int16_t indice = indiceBarra();
        if (indice == 0) {
            return;
        }
        const TipoBarra& barra = Barras[indice];
        if (letra == QLatin1Char('G')) {
            longitud = barra.G;
        } else if (letra == QLatin1Char('L')) {
            longitud = barra.L;
        } else if (letraValida) {
            longitud = barra.U;
        }
        codigo = letraValida ? QString(letra) : QStringLiteral("X");
    } else {
        const float valor = static_cast<float>(Val(campo.mid(1)));
        if (!letraValida || valor < 0 || valor > 100) {
            codigo = QStringLiteral("X");
            longitud = 0;
        } else {
            codigo = QString(letra);
            longitud = valor;
            if (longitud > 0 && campo.indexOf(QLatin1Char('/'), 2) >= 0) {
                segundoValor = static_cast<float>(Val(campo.mid(campo.indexOf(QLatin1Char('/')) + 1)));
            }
        }
    }
    if (!prefijo.isEmpty()) {
        codigo.prepend(prefijo);
    }
}

// The codes a hook field can give, shared rather than built for every field.
const QString& CodigoGancho(char16_t letra, bool menos) {
    static const QString codigos[] = {
        QStringLiteral("G"),  QStringLiteral("L"),  QStringLiteral("U"),  QStringLiteral("M"),
        QStringLiteral("B"),  QStringLiteral("X"),  QStringLiteral("-G"), QStringLiteral("-L"),
        QStringLiteral("-U"), QStringLiteral("-M"), QStringLiteral("-B"), QStringLiteral("-X"),
    };
    int i = 5;
    switch (letra) {
        case u'G':
            i = 0;
            break;
        case u'L':
            i = 1;
            break;
        case u'U':
            i = 2;
            break;
        case u'M':
            i = 3;
            break;
        case u'B':
            i = 4;
            break;
        default:
            break;
    }
    return codigos[menos ? i + 6 : i];
}

// The same reading on the field's own characters when it holds only plain characters and no small
// letter (upper-casing would leave it as it is): nothing is copied or built.
template <typename IndiceBarra>
void LeerGanchoCon(const QString& campo, QString& codigo, float& longitud, IndiceBarra indiceBarra,
                   float& segundoValor) {
    const QChar* datos = campo.constData();
    const qsizetype n = campo.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) {
            LeerGanchoPorTexto(campo, codigo, longitud, indiceBarra, segundoValor);
            return;
        }
    }
    if (n == 0) {
        return;
    }
    codigo = CodigoGancho(u'X', false);
    longitud = 0;
    qsizetype inicio = 0;
    bool menos = false;
    if (datos[0].unicode() == u'-') {
        if (n == 1) {
            return;
        }
        menos = true;
        inicio = 1;
    }
    const char16_t letra = datos[inicio].unicode();
    const bool letraValida = letra == u'G' || letra == u'L' || letra == u'U' || letra == u'M' || letra == u'B';
    if (n - inicio == 1) {
        const int16_t indice = indiceBarra();
        if (indice == 0) {
            return;  // without its sign
        }
        const TipoBarra& barra = Barras[indice];
        if (letra == u'G') {
            longitud = barra.G;
        } else if (letra == u'L') {
            longitud = barra.L;
        } else if (letraValida) {
            longitud = barra.U;
        }
        codigo = CodigoGancho(letraValida ? letra : u'X', menos);
        return;
    }
    const float valor = static_cast<float>(Val(QString::fromRawData(datos + inicio + 1, n - inicio - 1)));
    if (!letraValida || valor < 0 || valor > 100) {
        codigo = CodigoGancho(u'X', menos);
        longitud = 0;
        return;
    }
    codigo = CodigoGancho(letra, menos);
    longitud = valor;
    if (longitud > 0) {
        // A "/" from the third character of the field (the sign left out) gives the second value,
        // read after the first "/".
        qsizetype barra = -1;
        bool hayDespues = false;
        for (qsizetype i = inicio; i < n; ++i) {
            if (datos[i].unicode() == u'/') {
                if (barra < 0) {
                    barra = i;
                }
                if (i - inicio >= 2) {
                    hayDespues = true;
                    break;
                }
            }
        }
        if (hayDespues) {
            segundoValor = static_cast<float>(Val(QString::fromRawData(datos + barra + 1, n - barra - 1)));
        }
    }
}

}  // namespace

void LeerGancho(const QString& campo, QString& codigo, float& longitud, const QString& nombreBarra,
                float& segundoValor) {
    LeerGanchoCon(
        campo, codigo, longitud, [&] { return IndiceBarraPorNomenclatura(nombreBarra, QString(), QString()); },
        segundoValor);
}

void LeerGanchoDeBarra(const QString& campo, QString& codigo, float& longitud, int16_t indiceBarra,
                       float& segundoValor) {
    LeerGanchoCon(
        campo, codigo, longitud, [indiceBarra] { return indiceBarra; }, segundoValor);
}

int16_t BuscarDiametro(float diametro) {
    for (int16_t i = 1; i <= NumeroBarrasBase && i <= MaxBarras; ++i) {
        const float distancia = std::fabs(BarrasBase[i].Diametro - diametro);
        if (distancia <= 0.1f) {
            return i;
        }
    }
    return 0;
}

namespace {

// The hook-minimum check of one end; the minimum is written with `patron`, or in plain form when
// the pattern is empty. `minimo` lives through the analysis (0 at its start).
void RevisarGanchoMinimoExtremo(EstadoAnalisis& a, float longitud, const QString& codigo, float& minimo,
                                const QString& patron) {
    if (ReviseGanchoMinimoAlterno(longitud, a.R.IndiceBarra, codigo, minimo)) {
        const QString textoMinimo = patron.isEmpty() ? TextoPlano(minimo) : Format(minimo, patron);
        a.Anotar(QStringLiteral("El gancho de  ") + TextoPlano(longitud) + QStringLiteral("  no se puede elaborar (<") +
                 textoMinimo + QStringLiteral(")"));
    }
}

// The length field holds "DE" and an "A" (a variable length, "5DE2A4"), looked for in one pass.
bool EsLongitudVariable(const QString& campo) {
    const QChar* datos = campo.constData();
    const qsizetype n = campo.size();
    bool de = false;
    bool a = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c == u'A') {
            a = true;
        } else if (c == u'D' && i + 1 < n && datos[i + 1].unicode() == u'E') {
            de = true;
        }
    }
    return de && a;
}

// The text has only plain characters, no small letter and no remark: upper-casing and cutting the
// remark leave it as it is.
bool EsMayusculaSinNota(const QString& texto) {
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'a' && u <= u'z') || u == u'&') {
            return false;
        }
    }
    return true;
}

// Fields 1..n of the last split are none of them empty and hold no blank or comma: written again
// with blanks between them and split, they give themselves (a split leaves no quote in a field).
bool CamposSinSeparadores(int n) {
    for (int i = 1; i <= n; ++i) {
        const QString& campo = CamposTexto[static_cast<size_t>(i)];
        if (campo.isEmpty()) {
            return false;
        }
        for (QChar c : campo) {
            if (c.unicode() == u' ' || c.unicode() == u',') {
                return false;
            }
        }
    }
    return true;
}

void RevisarCuerpoMinimo(EstadoAnalisis& a, const QString& texto) {
    const float cuerpo = Barras[a.R.IndiceBarra].Cuerpominimo;
    if (a.R.DimensionMenor < cuerpo) {
        a.Anotar(texto + TextoPlano(cuerpo));
    }
}

}  // namespace

void RevisarGanchosYCuerpoFigura(EstadoAnalisis& a, const QString& letraGancho, const QString& textoCuerpo) {
    if (RevisarGanchosMinimos == 0) {
        return;
    }
    float minimo = 0;
    RevisarGanchoMinimoExtremo(a, a.R.LongitudGancho1, letraGancho, minimo, QString());
    RevisarGanchoMinimoExtremo(a, a.R.LongitudGancho2, letraGancho, minimo, QString());
    RevisarCuerpoMinimo(a, textoCuerpo);
}

FinRama RamaBarraRecta(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    const bool esV = CamposTexto[2] == QLatin1String("V");
    // Whether the shared fields hold what splitting the line in its straight-bar form would give.
    bool camposDeLaRecta = false;
    if (esV && a.NumeroCampos >= 4 && CamposSinSeparadores(a.NumeroCampos)) {
        camposDeLaRecta = true;
        // Field 2 taken out: the straight-bar form, as splitting the fields written again without
        // it would give (a line without a body field is written again and split).
        const int n = a.NumeroCampos;
        for (int i = 2; i < n; ++i) {
            CamposTexto[static_cast<size_t>(i)].swap(CamposTexto[static_cast<size_t>(i + 1)]);
            CamposValor[static_cast<size_t>(i)] = CamposValor[static_cast<size_t>(i + 1)];
        }
        CamposTexto[static_cast<size_t>(n)].resize(0);
        CamposValor[static_cast<size_t>(n)] = 0;
        a.NumeroCampos = static_cast<int16_t>(n - 1);
    } else if (esV) {
        // Rebuilt in the straight-bar form: quantity, bar type, body, hooks.
        QString recta = CamposTexto[1] + QStringLiteral("  ");
        for (int i = 3; i <= a.NumeroCampos; ++i) {
            recta += CamposTexto[i];
            recta += QLatin1Char(' ');
        }
        SepareCampos(recta, a.NumeroCampos, 0);
    }
    r.TipoFigura = 1;

    const QString& nombre = CamposTexto[2];  // until the split of the standard-length check below
    const int16_t indice = IndiceBarraPorNomenclatura(nombre, QString(), QString());
    if (indice == 0) {
        a.Respuesta = QStringLiteral("No está definida la barra ") + nombre;
        // Going on, the tail is all that is left.
        return a.Continuar == 0 ? FinRama::Terminar : FinRama::Cola;
    }
    r.IndiceBarra = indice;
    const TipoBarra& barra = Barras[indice];

    if (barra.SoloPeso != 0 && !EdicionActiva.EdicionDosBodegas &&
        a.Rechazar(QStringLiteral("El ") + nombre + QStringLiteral("  Solo se distribuye en paquetes (PQ) por peso"))) {
        return FinRama::Terminar;
    }
    if (barra.SoloEstandar != 0) {
        if (a.NumeroCampos > 3) {
            if (a.Rechazar(QStringLiteral("El diámetro ") + nombre +
                           QStringLiteral("  Solo se distribuye en barras rectas"))) {
                return FinRama::Terminar;
            }
        } else {
            // This check splits the line as the caller wrote it; the fields below are read from
            // that split.
            const QString escrito = nombre;
            camposDeLaRecta = false;  // split again as written
            float factor = 0;
            if (!EsBarraRectaEstandar(a.LineaOriginal, factor) &&
                a.Rechazar(QStringLiteral("El diámetro ") + escrito +
                           QStringLiteral("  Solo se distribuye en longitudes rectas estándar"))) {
                return FinRama::Terminar;
            }
        }
    }

    const QString& campoLongitud = CamposTexto[3];
    if (EsLongitudVariable(campoLongitud)) {
        const float variable = CamposValor[3];
        if ((variable != std::floor(variable) || variable <= 2) &&
            a.Rechazar(QStringLiteral("Para longitudes variables, la cantidad debe ser entera mayor que 2"))) {
            return FinRama::Terminar;
        }
    } else {
        a.TextoSalida.clear();
    }

    const float longitud = CamposValor[3];
    if (longitud <= 0 && a.Rechazar(QStringLiteral("La longitud no puede ser negativa"))) {
        return FinRama::Terminar;
    }
    r.Longitud = longitud;

    float h1 = 0;
    float h2 = 0;
    const QString textoGancho = QStringLiteral("El Gancho estándar está mal definido");
    if (a.NumeroCampos == 4 || a.NumeroCampos == 5) {
        QString codigo;
        float largo = 0;
        float segundo = 0;
        LeerGanchoDeBarra(CamposTexto[4], codigo, largo, indice, segundo);
        if (largo <= 0 && a.Rechazar(textoGancho)) {
            return FinRama::Terminar;
        }
        r.CodigoGancho1 = codigo;
        r.LongitudGancho1 = largo;
        h1 = largo;
        if (a.NumeroCampos == 5) {
            codigo.clear();
            largo = 0;
            LeerGanchoDeBarra(CamposTexto[5], codigo, largo, indice, segundo);
            if (largo <= 0 && a.Rechazar(textoGancho)) {
                return FinRama::Terminar;
            }
            r.CodigoGancho2 = codigo;
            r.LongitudGancho2 = largo;
            h2 = largo;
        }
    }
    if (a.NumeroCampos > 5 && a.Rechazar(QStringLiteral("Hay mas datos de los necesarios"))) {
        return FinRama::Terminar;
    }
    const float sumaGanchos = h1 + h2;
    if (!esV && sumaGanchos > CamposValor[3] &&
        a.Rechazar(QStringLiteral("La suma de los ganchos es mayor a la longitud total"))) {
        return FinRama::Terminar;
    }

    const float recta = CamposValor[3] - h1 - h2;
    r.LongitudRecta = RedondearDecimales(recta, 4);  // as the pattern "###.0###" writes it
    r.LongitudCorte = r.Longitud;
    r.Peso = r.Longitud * barra.W[a.ColumnaPeso];
    for (const QString* codigo : {&r.CodigoGancho1, &r.CodigoGancho2}) {
        if (*codigo == QLatin1String("L") || *codigo == QLatin1String("-L")) {
            r.LongitudCorte -= barra.Gananciadoblez;
        }
    }
    r.DimensionMayor = r.LongitudRecta;
    if (r.LongitudGancho1 > r.DimensionMayor) {
        r.DimensionMayor = r.LongitudGancho1;
    }
    if (r.LongitudGancho2 > r.DimensionMayor) {
        r.DimensionMayor = r.LongitudGancho2;
    }
    r.DimensionMenor = r.LongitudRecta;

    // The notes only set the answer; a V line that stops at the first refusal takes the answer of
    // its straight form below, so its notes would be overwritten.
    if (RevisarGanchosMinimos != 0 && !(esV && a.Continuar == 0)) {
        float minimo = 0;
        const QString patron = QStringLiteral("##0.000");
        RevisarGanchoMinimoExtremo(a, r.LongitudGancho1, r.CodigoGancho1, minimo, patron);
        RevisarGanchoMinimoExtremo(a, r.LongitudGancho2, r.CodigoGancho2, minimo, patron);
        RevisarCuerpoMinimo(a, QStringLiteral("La menor dimensión permitida es "));
    }

    if (esV) {
        // The whole bar is the body plus both hooks; the line is analysed again in that form.
        // The body field, when the straight form has one: a field written past the split would be
        // left there for the next line's split to add its own third field to.
        if (a.NumeroCampos >= 3) {
            CamposTexto[3] = Str(r.Longitud + r.LongitudGancho1 + r.LongitudGancho2);
        }
        QString completa;
        qsizetype largo = 0;
        for (int i = 1; i <= a.NumeroCampos; ++i) {
            largo += CamposTexto[i].size() + 1;
        }
        completa.reserve(largo);
        for (int i = 1; i <= a.NumeroCampos; ++i) {
            completa += CamposTexto[i];
            completa += QLatin1Char(' ');
        }
        QString textoSalida;
        int16_t columna = -1;
        if (camposDeLaRecta && EsMayusculaSinNota(completa)) {
            // Splitting the line written so would give the fields as they are, the body without the
            // blank the number's text starts with.
            QString& cuerpo = CamposTexto[3];
            if (cuerpo.startsWith(QLatin1Char(' '))) {
                cuerpo.remove(0, 1);
            }
            CamposValor[3] = static_cast<float>(Val(cuerpo));
            a.Respuesta = AnalizarLineaSeparada(completa, a.NumeroCampos, a.Registro, 0, textoSalida, columna, 0);
        } else {
            a.Respuesta = AnalizarLinea(completa, a.Registro, 0, textoSalida, columna, 0);
        }
        r.TipoFigura = 15;
        // The nested analysis has run the tail already; going on, it runs once more.
        if (a.Continuar == 0) {
            return FinRama::Terminar;
        }
    }
    return FinRama::Cola;
}
