// Straight-bar lines, the "V" form (the body given between the hooks), the hook field reader and
// the hook-minimum and smallest-body notes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The codes a hook field can give, shared rather than built for every field: the letter's code,
// then the same with the sign.
const QString CodigosGancho[] = {
    QStringLiteral("G"),  QStringLiteral("L"),  QStringLiteral("U"),  QStringLiteral("M"),
    QStringLiteral("B"),  QStringLiteral("X"),  QStringLiteral("-G"), QStringLiteral("-L"),
    QStringLiteral("-U"), QStringLiteral("-M"), QStringLiteral("-B"), QStringLiteral("-X"),
};

// The position in CodigosGancho of a letter's code ("X" for any other letter), without the sign.
int PosicionCodigoGancho(char16_t letra) {
    switch (letra) {
        case u'G':
            return 0;
        case u'L':
            return 1;
        case u'U':
            return 2;
        case u'M':
            return 3;
        case u'B':
            return 4;
        default:
            return 5;
    }
}

const QString& CodigoGancho(char16_t letra, bool menos) {
    const int i = PosicionCodigoGancho(letra);
    return CodigosGancho[menos ? i + 6 : i];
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
    qsizetype inicio = 0;
    bool menos = false;
    if (datos[0].unicode() == u'-') {
        if (n == 1) {
            codigo = CodigoGancho(u'X', false);
            longitud = 0;
            return;
        }
        menos = true;
        inicio = 1;
    }
    const char16_t letra = datos[inicio].unicode();
    const int posicion = PosicionCodigoGancho(letra);  // 5: not a hook letter
    if (n - inicio == 1) {
        const int16_t indice = indiceBarra();
        if (indice == 0) {
            codigo = CodigoGancho(u'X', false);  // without its sign
            longitud = 0;
            return;
        }
        const TipoBarra& barra = Barras[indice];
        if (posicion == 0) {
            longitud = barra.G;
        } else if (posicion == 1) {
            longitud = barra.L;
        } else if (posicion < 5) {
            longitud = barra.U;
        } else {
            longitud = 0;
        }
        codigo = CodigosGancho[menos ? posicion + 6 : posicion];
        return;
    }
    // Another letter gives "X" and 0 whatever value follows it: the value is not read.
    const float valor =
        posicion < 5 ? static_cast<float>(Val(QString::fromRawData(datos + inicio + 1, n - inicio - 1))) : 0.0f;
    if (posicion == 5 || valor < 0 || valor > 100) {
        codigo = CodigoGancho(u'X', menos);
        longitud = 0;
        return;
    }
    codigo = CodigosGancho[menos ? posicion + 6 : posicion];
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
    const int16_t ultimo = NumeroBarrasBase < MaxBarras ? NumeroBarrasBase : static_cast<int16_t>(MaxBarras);
    for (int16_t i = 1; i <= ultimo; ++i) {
        const float distancia = std::fabs(BarrasBase[i].Diametro - diametro);
        if (distancia <= 0.1f) {
            return i;
        }
    }
    return 0;
}

namespace {

// The hook-minimum check of one end; the minimum is written with the pattern "##0.000" when
// `conPatron`, else in plain form. `minimo` lives through the analysis (0 at its start); `fila`
// carries the reference row of the bar's diameter from one end to the other (-1 at first).
// The note of a hook shorter than its minimum; apart, so that the check itself stays small.
[[gnu::noinline, gnu::cold]] void AnotarGanchoCorto(EstadoAnalisis& a, float longitud, float minimo, bool conPatron) {
    const QString textoMinimo = conPatron ? Format(minimo, QStringLiteral("##0.000")) : TextoPlano(minimo);
    a.Anotar(QStringLiteral("El gancho de  ") + TextoPlano(longitud) + QStringLiteral("  no se puede elaborar (<") +
             textoMinimo + QStringLiteral(")"));
}

void RevisarGanchoMinimoExtremo(EstadoAnalisis& a, float longitud, const QString& codigo, float& minimo, bool conPatron,
                                int16_t& fila) {
    if (ReviseGanchoMinimoAlterno(longitud, a.R.IndiceBarra, codigo, minimo, fila)) {
        AnotarGanchoCorto(a, longitud, minimo, conPatron);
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

// The body of a V line's straight form: the text Str writes for the whole length and the value
// that text reads back as without its leading blank. Both depend on the length's bits alone; the
// lengths of a schedule's V lines repeat, so the last ones are kept rather than written again.
struct CuerpoEscrito {
    uint32_t bits = 0;
    bool lleno = false;
    QString texto;
    float valor = 0;
};

const CuerpoEscrito& CuerpoDeLongitud(float longitud) {
    static std::array<CuerpoEscrito, 256> escritos;
    uint32_t bits = 0;
    std::memcpy(&bits, &longitud, sizeof bits);
    CuerpoEscrito& e = escritos[((bits ^ (bits >> 15)) * 0x9E3779B1u) >> 24];
    if (!e.lleno || e.bits != bits) {
        e.texto = Str(longitud);
        const qsizetype blanco = e.texto.startsWith(QLatin1Char(' ')) ? 1 : 0;
        e.valor = static_cast<float>(Val(QString::fromRawData(e.texto.constData() + blanco, e.texto.size() - blanco)));
        e.bits = bits;
        e.lleno = true;
    }
    return e;
}

void RevisarCuerpoMinimo(EstadoAnalisis& a, const QString& texto) {
    const float cuerpo = Barras[a.R.IndiceBarra].Cuerpominimo;
    if (a.R.DimensionMenor < cuerpo) {
        a.Anotar(texto + TextoPlano(cuerpo));
    }
}

// What a V line's analysis has read of its straight form, handed to the analysis of that form,
// which it starts at once on the same shared fields: the bar type that field 2 names and the
// hooks of fields 4 and 5 read for it. Reading them again would give the same, as neither the
// fields nor the bar catalogue change in between.
// Every straight analysis makes one, and only a V line fills it: the fields of the field count and
// field 2 are set just before the hand-over, the hooks as they are read (ganchosLeidos says how
// many), so that only the count and the two codes are set up on making it (a wide clearing of the
// whole record costs a straight line more than the rest of its setting up).
struct LecturaDeLaV {
    int16_t numeroCampos;
    const QChar* datosNombre;  // the characters of field 2 that were looked up
    qsizetype largoNombre;
    int16_t indice;
    int ganchosLeidos = 0;  // 0, 1 or 2
    QString codigo[2];
    float largo[2];
};

// Set by a V line's analysis for the length of its nested analysis only.
const LecturaDeLaV* LecturaEntregada = nullptr;

// The hand-over, taken by the straight form's analysis when it is meant for it: the same field
// count and the same characters of field 2.
const LecturaDeLaV* TomarLecturaDeLaV(const EstadoAnalisis& a) {
    const LecturaDeLaV* l = LecturaEntregada;
    LecturaEntregada = nullptr;
    if (l != nullptr && l->numeroCampos == a.NumeroCampos && l->datosNombre == CamposTexto[2].constData() &&
        l->largoNombre == CamposTexto[2].size()) {
        return l;
    }
    return nullptr;
}

}  // namespace

void RevisarGanchosYCuerpoFigura(EstadoAnalisis& a, const QString& letraGancho, const QString& textoCuerpo) {
    if (RevisarGanchosMinimos == 0) {
        return;
    }
    float minimo = 0;
    int16_t fila = -1;
    RevisarGanchoMinimoExtremo(a, a.R.LongitudGancho1, letraGancho, minimo, false, fila);
    // An end as long as the first, with the same letter, would give the same note (or none) again.
    if (a.R.LongitudGancho2 != a.R.LongitudGancho1) {
        RevisarGanchoMinimoExtremo(a, a.R.LongitudGancho2, letraGancho, minimo, false, fila);
    }
    RevisarCuerpoMinimo(a, textoCuerpo);
}

FinRama RamaBarraRecta(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    const bool esV = EsTexto(CamposTexto[2], u"V");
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
    // Taken (and so cleared) by any straight-bar analysis: only the one the V form starts uses it.
    const LecturaDeLaV* previa = TomarLecturaDeLaV(a);
    if (esV) {
        previa = nullptr;
    }
    LecturaDeLaV leida;

    const QString& nombre = CamposTexto[2];  // until the split of the standard-length check below
    const int16_t indice =
        previa != nullptr ? previa->indice : IndiceBarraPorNomenclatura(nombre, QString(), QString());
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
    if (a.NumeroCampos == 4 || a.NumeroCampos == 5) {
        // Field 4, then 5: as the V form read them when it hands them over.
        auto leer = [&](int k, QString& codigo, float& largo) {
            const int e = k - 4;
            if (previa != nullptr && previa->ganchosLeidos > e) {
                codigo = previa->codigo[e];
                largo = previa->largo[e];
            } else {
                float segundo = 0;
                LeerGanchoDeBarra(CamposTexto[static_cast<size_t>(k)], codigo, largo, indice, segundo);
            }
            if (esV) {
                leida.codigo[e] = codigo;
                leida.largo[e] = largo;
                leida.ganchosLeidos = e + 1;
            }
        };
        QString codigo;
        float largo = 0;
        leer(4, codigo, largo);
        if (largo <= 0 && a.Rechazar(QStringLiteral("El Gancho estándar está mal definido"))) {
            return FinRama::Terminar;
        }
        r.CodigoGancho1 = codigo;
        r.LongitudGancho1 = largo;
        h1 = largo;
        if (a.NumeroCampos == 5) {
            codigo.clear();
            largo = 0;
            leer(5, codigo, largo);
            if (largo <= 0 && a.Rechazar(QStringLiteral("El Gancho estándar está mal definido"))) {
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
        if (EsTexto(*codigo, u"L") || EsTexto(*codigo, u"-L")) {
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
        int16_t fila = -1;
        RevisarGanchoMinimoExtremo(a, r.LongitudGancho1, r.CodigoGancho1, minimo, true, fila);
        // An end like the first would give the same note (or none) again.
        if (r.LongitudGancho2 != r.LongitudGancho1 || r.CodigoGancho2 != r.CodigoGancho1) {
            RevisarGanchoMinimoExtremo(a, r.LongitudGancho2, r.CodigoGancho2, minimo, true, fila);
        }
        RevisarCuerpoMinimo(a, QStringLiteral("La menor dimensión permitida es "));
    }

    if (esV) {
        // The whole bar is the body plus both hooks; the line is analysed again in that form.
        // The body field, when the straight form has one: a field written past the split would be
        // left there for the next line's split to add its own third field to.
        const bool conCuerpo = a.NumeroCampos >= 3;
        QString textoCuerpo;
        float valorCuerpo = 0;
        if (conCuerpo) {
            const CuerpoEscrito& escrito = CuerpoDeLongitud(r.Longitud + r.LongitudGancho1 + r.LongitudGancho2);
            textoCuerpo = escrito.texto;
            valorCuerpo = escrito.valor;
        }
        // The line as the fields write it, each followed by a blank, the body as Str writes it;
        // written into the text kept from the last V line when no V line's analysis is reading it.
        static QString lineaGuardada;
        static bool lineaEnUso = false;
        QString lineaPropia;
        const bool usaGuardada = !lineaEnUso;
        QString& completa = usaGuardada ? lineaGuardada : lineaPropia;
        qsizetype largo = 0;
        for (int i = 1; i <= a.NumeroCampos; ++i) {
            largo += (i == 3 ? textoCuerpo : CamposTexto[i]).size() + 1;
        }
        completa.resize(largo);
        QChar* escrito = completa.data();
        for (int i = 1; i <= a.NumeroCampos; ++i) {
            const QString& campo = i == 3 ? textoCuerpo : CamposTexto[i];
            std::copy_n(campo.constData(), campo.size(), escrito);
            escrito += campo.size();
            *escrito++ = QLatin1Char(' ');
        }
        lineaEnUso = true;
        QString textoSalida;
        int16_t columna = -1;
        if (camposDeLaRecta && EsMayusculaSinNota(completa)) {
            // Splitting the line written so would give the fields as they are, the body without the
            // blank the number's text starts with (it is at least field 3 here).
            const qsizetype blanco = textoCuerpo.startsWith(QLatin1Char(' ')) ? 1 : 0;
            QString& cuerpo = CamposTexto[3];
            cuerpo.resize(0);
            cuerpo.append(textoCuerpo.constData() + blanco, textoCuerpo.size() - blanco);
            CamposValor[3] = valorCuerpo;
            // The bar type and hooks go with the fields (the standard-length check, which splits
            // the line again, has not run: camposDeLaRecta holds).
            leida.numeroCampos = a.NumeroCampos;
            leida.datosNombre = CamposTexto[2].constData();
            leida.largoNombre = CamposTexto[2].size();
            leida.indice = indice;
            LecturaEntregada = &leida;
            a.Respuesta = AnalizarLineaSeparada(completa, a.NumeroCampos, a.Registro, 0, textoSalida, columna, 0);
            LecturaEntregada = nullptr;
        } else {
            if (conCuerpo) {
                CamposTexto[3] = textoCuerpo;
            }
            a.Respuesta = AnalizarLinea(completa, a.Registro, 0, textoSalida, columna, 0);
        }
        if (usaGuardada) {
            lineaEnUso = false;
        }
        r.TipoFigura = 15;
        // The nested analysis has run the tail already; going on, it runs once more.
        if (a.Continuar == 0) {
            return FinRama::Terminar;
        }
    }
    return FinRama::Cola;
}
