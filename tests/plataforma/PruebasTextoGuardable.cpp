// Which typed characters a stored file of the code page can hold, the message that refuses the
// others by name, and the question box that asks again.
#include <gtest/gtest.h>

#include "plataforma/ArchivoTexto.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"
#include "plataforma/DialogosGuionados.h"

namespace {

TEST(TextoGuardable, ElPrimerCaracterQueLosArchivosNoGuardan) {
    struct Caso {
        QString texto;
        QString caracter;  // empty: every character is stored as it is
    } casos[] = {
        {QStringLiteral("VIGA V-101 (30x45)"), QString()},
        {QStringLiteral("Ñandú áéíóú ü ç ¿¡ º ª"), QString()},
        // The code page's own letters and signs above the Latin-1 range.
        {QStringLiteral("€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ"), QString()},
        {QStringLiteral("¿?"), QString()},
        {QString(), QString()},
        {QStringLiteral("VIGA Ω 中文"), QStringLiteral("Ω")},
        {QStringLiteral("中文"), QStringLiteral("中")},
        {QStringLiteral("x ≤ 3"), QStringLiteral("≤")},
        {QStringLiteral("Ā"), QStringLiteral("Ā")},
        {QStringLiteral("ø16 ∅16"), QStringLiteral("∅")},
        // A character outside the basic plane is named whole, not by half of it.
        {QStringLiteral("a 😀 b"), QStringLiteral("😀")},
        {QString(QChar(0xD83D)) + QStringLiteral("x"), QString(QChar(0xD83D))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(CaracterNoGuardable(c.texto), c.caracter);
        // What the check lets through is written and read back unchanged; what it stops is not.
        const bool vuelve = DesdeWindows1252(HaciaWindows1252(c.texto)) == c.texto;
        EXPECT_EQ(vuelve, c.caracter.isEmpty());
    }
}

TEST(TextoGuardable, ElMensajeNombraElCaracterYSuCodigo) {
    struct Caso {
        QString caracter;
        QString codigo;
    } casos[] = {
        {QStringLiteral("Ω"), QStringLiteral("U+03A9")},
        {QStringLiteral("中"), QStringLiteral("U+4E2D")},
        {QStringLiteral("😀"), QStringLiteral("U+1F600")},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MensajeCaracterNoGuardable(c.caracter),
                  QStringLiteral("El carácter \"") + c.caracter + QStringLiteral("\" (") + c.codigo +
                      QStringLiteral(") no se puede guardar en los archivos del programa; escríbalo de otra forma"));
    }
}

// An answer with a character the files cannot hold is refused by name and asked for again with what
// the user typed as the proposed answer, so that only that character needs mending; the first
// question proposes the caller's value.
TEST(TextoGuardable, LaPreguntaRehusadaSeRepiteConLoQueSeEscribio) {
    class Guion : public DialogosGuionados {
    public:
        QStringList propuestas;
        QString Entrada(const QString& texto, const QString& titulo, const QString& predeterminado) override {
            propuestas << predeterminado;
            return DialogosGuionados::Entrada(texto, titulo, predeterminado);
        }
    } guion;
    Dialogos* const anteriores = DialogosActivos();
    EstablecerDialogos(&guion);
    guion.ResponderEntrada(QStringLiteral("PEÑA Ω"));
    guion.ResponderMensaje(vbOK);
    guion.ResponderEntrada(QStringLiteral("PEÑA x ≤ 3"));
    guion.ResponderMensaje(vbOK);
    guion.ResponderEntrada(QStringLiteral("PEÑA x 3"));
    const QString respuesta = InputBoxGuardable(QStringLiteral("Nombre"), QStringLiteral("Kestra"), QStringLiteral("ANTES"));
    EstablecerDialogos(anteriores);
    EXPECT_EQ(respuesta, QStringLiteral("PEÑA x 3"));
    EXPECT_EQ(guion.propuestas, (QStringList{QStringLiteral("ANTES"), QStringLiteral("PEÑA Ω"), QStringLiteral("PEÑA x ≤ 3")}));
    EXPECT_EQ(guion.TextosMostrados(),
              (QStringList{QStringLiteral("Nombre"), MensajeCaracterNoGuardable(QStringLiteral("Ω")), QStringLiteral("Nombre"),
                           MensajeCaracterNoGuardable(QStringLiteral("≤")), QStringLiteral("Nombre")}));
    EXPECT_TRUE(guion.Inesperados().isEmpty());
}

}  // namespace
