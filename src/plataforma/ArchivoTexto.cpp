/*
 * Converts between Windows-1252 bytes and Qt text, splits bytes into lines, reads files as lines
 * or comma-separated fields, and writes text files through the safe replacement. LectorTexto
 * decodes a whole file into memory on Abrir or AbrirBytes and then moves one position forward
 * through it with LeerLinea, LeerCampo and LeerNumero. EscritorTexto gathers encoded bytes in
 * memory once Abrir has created the temporary file, and Cerrar hands them whole to
 * ReemplazoArchivo. Descartar, a new Abrir or the destructor drop the bytes and leave the target
 * untouched. CampoEscrito turns strings into quoted fields and numbers into plain ones for
 * EscribirCampos.
 */
#include "plataforma/ArchivoTexto.h"

#include "plataforma/ArchivoSeguro.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/TextoVB.h"

namespace {

// Bytes 0x80 to 0x9F of Windows-1252. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so every byte survives a
// round trip.
constexpr char16_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Characters below 0x80 and from 0xA0 to 0xFF are their own byte. The rest are looked up in
// kAltos, so U+20AC gives 0x80. Anything else, surrogate halves included, becomes '?'.
char ByteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == c) return char(0x80 + i);
    return '?';
}

inline bool FinDeLinea(QChar c) {
    return c == u'\r' || c == u'\n';
}
inline bool Blanco(QChar c) {
    return c == u' ' || c == u'\t';
}

}  // namespace

// Each byte gives exactly one character, so the text is as long as the byte count; for example
// 0x80 becomes U+20AC and 0xE9 stays U+00E9.
QString DesdeWindows1252(const QByteArray& bytes) {
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        destino[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kAltos[b - 0x80]) : QChar(char16_t(b));
    }
    return texto;
}

QByteArray HaciaWindows1252(const QString& texto) {
    // Plain ASCII, the common case, is the same in both.
    const char16_t* datos = reinterpret_cast<const char16_t*>(texto.constData());
    bool ascii = true;
    for (qsizetype i = 0; i < texto.size() && ascii; ++i) ascii = datos[i] < 0x80;
    if (ascii) return texto.toLatin1();
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            bytes.append('?');  // one character outside the basic plane, one "?"
            ++i;
            continue;
        }
        bytes.append(ByteDe(c.unicode()));
    }
    return bytes;
}

// Returns the first character that HaciaWindows1252 would turn into '?': a whole surrogate pair, a
// lone surrogate, or a character with no byte. An empty result means the whole text can be saved.
QString CaracterNoGuardable(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) return texto.mid(i, 2);
        if (c.isSurrogate()) return QString(c);
        // A real '?' is let through, because ByteDe also gives '?' for it.
        if (c != u'?' && ByteDe(c.unicode()) == '?') return QString(c);
    }
    return QString();
}

QString MensajeCaracterNoGuardable(const QString& caracter) {
    // toUcs4 joins a surrogate pair into one code point, so the message shows U+1F600 and not half
    // of it. The number is padded to at least four hex digits and upper-cased.
    const uint codigo = caracter.isEmpty() ? 0 : caracter.toUcs4().value(0);
    return QStringLiteral("El carácter \"") + caracter + QStringLiteral("\" (U+") +
           QStringLiteral("%1").arg(codigo, 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral(") no se puede guardar en los archivos del programa; escríbalo de otra forma");
}

// A line ends at CR LF, LF or a lone CR. "a\r\nb\n" gives "a" and "b" with no empty last line,
// while "a\n\nb" gives "a", "" and "b".
QStringList LineasDeBytes(const QByteArray& bytes) {
    QStringList lineas;
    qsizetype inicio = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lineas.append(DesdeWindows1252(bytes.mid(inicio, i - inicio)));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    // Text after the last line end forms a final line; empty input gives no lines at all.
    if (inicio < n) lineas.append(DesdeWindows1252(bytes.mid(inicio)));
    return lineas;
}

LecturaOpcional LeerLineasDeArchivo(const QString& ruta, QStringList& lineas, QString* motivo) {
    // Cleared first, so the list is empty whenever the file was not read.
    lineas.clear();
    QByteArray bytes;
    const LecturaOpcional lectura = LeerArchivoHallado(ruta, bytes, motivo);
    if (lectura == LecturaOpcional::Leido) lineas = LineasDeBytes(bytes);
    return lectura;
}

// Only Fallo shows a message. A missing file returns false silently, so the caller can treat it as
// absent.
bool LeidoOAvisado(LecturaOpcional lectura, const QString& ruta, const QString& motivo) {
    switch (lectura) {
        case LecturaOpcional::Leido:
            return true;
        case LecturaOpcional::NoExiste:
            return false;
        case LecturaOpcional::Fallo:
            break;
    }
    MsgBox(MensajeNoSePudoLeer(ruta, motivo));
    return false;
}

// ---------------------------------------------------------------------------------------------
// LectorTexto

LecturaOpcional LectorTexto::Abrir(const QString& ruta) {
    // Text, position and reason are cleared first, so a failed open leaves an empty reader that is
    // already at end of file.
    texto_.clear();
    pos_ = 0;
    motivo_.clear();
    QByteArray bytes;
    const LecturaOpcional lectura = LeerArchivoHallado(ruta, bytes, &motivo_);
    if (lectura == LecturaOpcional::Leido) texto_ = DesdeWindows1252(bytes);
    return lectura;
}

QString LectorTexto::Motivo() const {
    return motivo_;
}

bool LectorTexto::AbrirBytes(const QByteArray& bytes) {
    texto_ = DesdeWindows1252(bytes);
    pos_ = 0;
    return true;
}

bool LectorTexto::FinDeArchivo() const {
    return pos_ >= texto_.size();
}

QString LectorTexto::LeerLinea() {
    const qsizetype inicio = pos_;
    while (pos_ < texto_.size() && !FinDeLinea(texto_[pos_])) ++pos_;
    QString linea = texto_.mid(inicio, pos_ - inicio);
    // At end of text this returns an empty line without moving; CR LF below is consumed as a
    // single line end.
    if (pos_ < texto_.size()) {
        if (texto_[pos_] == u'\r' && pos_ + 1 < texto_.size() && texto_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;
    }
    return linea;
}

// A field ends at a comma or at the line end, which is consumed with it (CR LF, LF or a lone CR).
// A quoted field runs to its closing quote, across line ends if it holds any; what stands between
// the closing quote and the next separator is passed over. A line with nothing left gives an empty
// field.
QString LectorTexto::LeerCampo() {
    const qsizetype n = texto_.size();
    while (pos_ < n && Blanco(texto_[pos_])) ++pos_;
    if (pos_ >= n) return QString();

    QString campo;
    if (texto_[pos_] == u'"') {
        // The quoted content is taken as it stands, with no escape, so the next double quote
        // always ends it; `"x, y",5` gives "x, y" and then 5.
        const qsizetype inicio = ++pos_;
        while (pos_ < n && texto_[pos_] != u'"') ++pos_;
        campo = texto_.mid(inicio, pos_ - inicio);
        if (pos_ < n) ++pos_;  // the closing quote
        while (pos_ < n && texto_[pos_] != u',' && !FinDeLinea(texto_[pos_])) ++pos_;
    } else {
        const qsizetype inicio = pos_;
        while (pos_ < n && texto_[pos_] != u',' && !FinDeLinea(texto_[pos_])) ++pos_;
        qsizetype final = pos_;
        while (final > inicio && Blanco(texto_[final - 1])) --final;
        campo = texto_.mid(inicio, final - inicio);
    }
    if (pos_ < n) {
        if (texto_[pos_] == u'\r' && pos_ + 1 < n && texto_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;  // the comma or the line end
    }
    return campo;
}

double LectorTexto::LeerNumero() {
    return Val(LeerCampo());
}

// ---------------------------------------------------------------------------------------------
// EscritorTexto

// The text is gathered in memory and handed whole to the safe replacement when the file is closed,
// so a failure anywhere leaves the previous file as it was.
struct EscritorTexto::Privado {
    // Holds the temporary file from Abrir until Completar or Descartar.
    ReemplazoArchivo reemplazo;
    QByteArray contenido;
    bool abierto = false;
    QString error;
};

EscritorTexto::EscritorTexto() : p_(new Privado) {}

EscritorTexto::~EscritorTexto() {
    // Discarding before delete removes the temporary file of a writer that was opened but never
    // closed.
    Descartar();
    delete p_;
}

bool EscritorTexto::Abrir(const QString& ruta) {
    // Drops any earlier unfinished file. If the new open fails, abierto stays false and error
    // keeps the system's reason for Cerrar to report.
    Descartar();
    p_->error.clear();
    if (!p_->reemplazo.Abrir(ruta, &p_->error)) return false;
    p_->abierto = true;
    return true;
}

void EscritorTexto::Escribir(const QString& texto) {
    // Writes after a failed or missing Abrir are dropped silently; the failure shows only at
    // Cerrar.
    if (!p_->abierto) return;
    p_->contenido.append(HaciaWindows1252(texto));
}

void EscritorTexto::EscribirLinea(const QString& linea) {
    Escribir(linea);
    // Lines always end in CR LF, whatever the platform.
    if (p_->abierto) p_->contenido.append("\r\n", 2);
}

void EscritorTexto::EscribirCampos(std::initializer_list<CampoEscrito> campos) {
    QString linea;
    bool primero = true;
    for (const CampoEscrito& c : campos) {
        if (!primero) linea.append(QLatin1Char(','));
        primero = false;
        linea.append(c.texto);
    }
    EscribirLinea(linea);
}

bool EscritorTexto::Cerrar() {
    if (!p_->abierto) {
        // A reason left by a failed Abrir is kept in preference to this generic one.
        if (p_->error.isEmpty()) p_->error = QStringLiteral("El archivo no está abierto");
        return false;
    }
    // Marking the writer closed before the hand-over means a second Cerrar returns false and never
    // writes again.
    p_->abierto = false;
    const QByteArray contenido = std::move(p_->contenido);
    p_->contenido = QByteArray();
    return p_->reemplazo.Completar(contenido, &p_->error);
}

void EscritorTexto::Descartar() {
    p_->abierto = false;
    p_->contenido = QByteArray();
    p_->reemplazo.Descartar();
}

QString EscritorTexto::Error() const {
    return p_->error;
}

// Text fields are always quoted, so commas and line ends inside them survive LeerCampo.
CampoEscrito::CampoEscrito(const QString& t) : texto(QLatin1Char('"') + TextoEntreComillas(t) + QLatin1Char('"')) {}
CampoEscrito::CampoEscrito(const char* t) : CampoEscrito(QString::fromUtf8(t)) {}
CampoEscrito::CampoEscrito(double valor) : texto(TextoPlano(valor)) {}
CampoEscrito::CampoEscrito(float valor) : texto(TextoPlano(valor)) {}
CampoEscrito::CampoEscrito(int32_t valor) : texto(TextoPlano(valor)) {}
CampoEscrito::CampoEscrito(int16_t valor) : texto(TextoPlano(valor)) {}

// Each double quote becomes two apostrophes, because LeerCampo would end the field at it; a"b is
// written as "a''b" and read back as a''b.
QString TextoEntreComillas(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('"'), QStringLiteral("''"));
    return r;
}
