#pragma once
// What the branches of the line interpreter share: the state of the analysis in progress, the
// answer step (refuse or note), and the helpers that several figure branches use.
//
// A branch is a function that takes the state of the analysis and answers whether the common tail
// (maximum length, rounding) runs after it. Each figure kind has its own function; the table that
// maps codes to branches lives in one place, AnalizarLinea.cpp.
#include <QString>
#include <cstdint>

#include "cartilla/AnalizarLinea.h"

struct EstadoAnalisis {
    // The line as the caller passed it (some checks split it again as written).
    const QString& LineaOriginal;
    // The line upper-cased, the remark cut off (LineaOriginal itself when that changes nothing).
    const QString& Linea;
    int16_t Registro;
    LineaAnalizada& R;
    int16_t Continuar;
    QString& TextoSalida;
    int16_t ColumnaPeso;  // 0 or 1 by now
    int16_t Convertir;
    // Field count of the split in the shared field arrays; branches lower it when they take a
    // drawing-form or hook field off the end.
    int16_t NumeroCampos = 0;
    // "BIEN" or the text of the last failed check.
    QString Respuesta;

    // A refusing check: the answer becomes the message. True when the analysis must end now
    // (Continuar is 0); false when checking goes on.
    bool Rechazar(const QString& mensaje) {
        Respuesta = mensaje;
        return Continuar == 0;
    }
    // A noting check: the answer becomes the message and the analysis goes on.
    void Anotar(const QString& mensaje) { Respuesta = mensaje; }
};

// AnalizarLinea for a line whose split the shared field arrays hold already: Linea is upper-case
// without a remark (upper-casing and cutting would leave it as it is) and its split gives exactly
// the NumeroCampos fields the arrays hold, nothing past them.
QString AnalizarLineaSeparada(const QString& Linea, int16_t NumeroCampos, int16_t Registro, int16_t Continuar,
                              QString& TextoSalida, int16_t& ColumnaPeso, int16_t Convertir);

// What follows a branch.
enum class FinRama {
    Cola,      // the common tail runs, then the answer
    Terminar,  // the analysis answers now (a refusal that stops, or a kind without the tail)
};

using RamaFigura = FinRama (*)(EstadoAnalisis&);

// The text has only plain characters, no small letter and no remark: upper-casing it and cutting
// the remark leave it as it is.
bool EsMayusculaSinNota(const QString& texto);

// Whether the text is exactly the given plain characters (a code like "V", "L" or "-L"): a short
// comparison made in place rather than through the library's general one.
template <size_t N>
bool EsTexto(const QString& texto, const char16_t (&letras)[N]) {
    if (texto.size() != static_cast<qsizetype>(N - 1)) {
        return false;
    }
    const QChar* datos = texto.constData();
    for (size_t i = 0; i + 1 < N; ++i) {
        if (datos[i].unicode() != letras[i]) {
            return false;
        }
    }
    return true;
}

// Branches of the kinds built in this folder.
FinRama RamaBarraRecta(EstadoAnalisis& a);         // straight bar and "V"
FinRama RamaAcordeon(EstadoAnalisis& a);           // "A"
FinRama RamaGancho(EstadoAnalisis& a);             // "G"
FinRama RamaEstribo(EstadoAnalisis& a);            // "E"
FinRama RamaBurrito(EstadoAnalisis& a);            // "EB"
FinRama RamaTrapecio(EstadoAnalisis& a);           // "ET"
FinRama RamaResorte(EstadoAnalisis& a);            // "R"
FinRama RamaCirculo(EstadoAnalisis& a);            // "C"
FinRama RamaTriangulo(EstadoAnalisis& a);          // "T"
FinRama RamaTrianguloEscaleno(EstadoAnalisis& a);  // "T2"
FinRama RamaFiguraLibre(EstadoAnalisis& a);        // "X"
FinRama RamaChipa(EstadoAnalisis& a);              // "CH"
FinRama RamaPaquete(EstadoAnalisis& a);            // "PQ"

// The value that formatting a 32-bit float with `decimales` places after the point (7 significant
// digits first, then half away from zero) and reading the text back gives, computed without the
// text for the common magnitudes. 0 <= decimales <= 6.
float RedondearDecimales(float valor, int decimales);

// Weight per unit length of the line's bar type in the analysis' weight column (0 when the line
// has no bar type).
float PesoUnitarioBarra(const EstadoAnalisis& a);

// The figure form of the hook-minimum and smallest-body checks (notes only), run while
// RevisarGanchosMinimos is set: end 1, end 2 with the given hook letter, then the smallest body.
// The stirrup passes its own smallest-body text.
void RevisarGanchosYCuerpoFigura(EstadoAnalisis& a, const QString& letraGancho,
                                 const QString& textoCuerpo = QStringLiteral("La menor dimensión permitida es "));

// LeerGancho for a hook field of the line being analysed, whose bar type has been looked up already:
// indiceBarra is what the bar name of the line gives (the look-up LeerGancho makes for a bare
// letter).
void LeerGanchoDeBarra(const QString& campo, QString& codigo, float& longitud, int16_t indiceBarra,
                       float& segundoValor);

// The drawing-form field of "G", "E" and "C": when the last field begins with "F" it is read for
// the code. Answers 1 when the field was taken (values stored, field count lowered), 0 when there
// is no such field, -1 when the field is not valid (the answer step has been taken: the caller
// ends when Rechazar said so, which is reported through debeTerminar).
int LeerFormaDibujo(EstadoAnalisis& a, const QString& codigo, bool& debeTerminar);
