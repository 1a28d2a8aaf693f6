/*
 * Every dialog goes through the one Dialogos object set by EstablecerDialogos; each wrapper
 * forwards to it when one is set, and otherwise answers without asking: MsgBox prints its text to
 * standard error and returns the default button's answer, and the others answer empty or false.
 * Answers that end up in stored files are checked for characters Windows-1252 cannot hold, and
 * such an answer is refused with a message.
 */
#include "plataforma/Dialogos.h"

#include <cstdio>

#include "plataforma/CaracteresGuardables.h"

namespace {
// Null until EstablecerDialogos is called; every wrapper below checks it before use.
Dialogos* activos = nullptr;

// The button set is the low three bits and the default button sits in bits 8 and 9. For example, 4
// + 256 (set 4, second button default) gives vbNo. Sets above 5 answer vbOK.
int RespuestaPredeterminada(int botones) {
    const int juego = botones & 7;
    const int defecto = (botones & 768) / 256;  // 0, 1 or 2: which button is the default
    static const int respuestas[6][3] = {{vbOK, vbOK, vbOK},         {vbOK, vbCancel, vbCancel},
                                         {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
                                         {vbYes, vbNo, vbNo},          {vbRetry, vbCancel, vbCancel}};
    if (juego > 5) return vbOK;
    return respuestas[juego][defecto];
}
}  // namespace

void EstablecerDialogos(Dialogos* dialogos) { activos = dialogos; }
Dialogos* DialogosActivos() { return activos; }

int MsgBox(const QString& texto, int botones, const QString& titulo) {
    if (activos) return activos->Mensaje(texto, botones, titulo);
    std::fprintf(stderr, "%s\n", qPrintable(texto));
    return RespuestaPredeterminada(botones);
}

QString InputBox(const QString& texto, const QString& titulo, const QString& predeterminado) {
    return activos ? activos->Entrada(texto, titulo, predeterminado) : QString();
}

QString InputBoxGuardable(const QString& texto, const QString& titulo, const QString& predeterminado) {
    QString respuesta = InputBox(texto, titulo, predeterminado);
    // Asks again, with the refused answer as the default, until it can be stored. An empty answer
    // (a cancel) has no such character and ends the loop.
    for (QString caracter = CaracterNoGuardable(respuesta); !caracter.isEmpty();
         caracter = CaracterNoGuardable(respuesta)) {
        MsgBox(MensajeCaracterNoGuardable(caracter));
        respuesta = InputBox(texto, titulo, respuesta);
    }
    return respuesta;
}

namespace {
// What a file, folder or font dialog answers is stored in the program's files: an answer holding a
// character they cannot hold is refused with the message that names it, as a typed one is, and
// counts as cancelled, so that whatever held the previous choice keeps it.
bool Guardable(const QString& elegido) {
    const QString caracter = CaracterNoGuardable(elegido);
    if (caracter.isEmpty()) return true;
    MsgBox(MensajeCaracterNoGuardable(caracter));
    return false;
}

QString SiEsGuardable(const QString& elegido) { return Guardable(elegido) ? elegido : QString(); }
}  // namespace

// `rehusada` tells a refused choice apart from a cancelled dialog, since both return an empty
// string.
QString DialogoAbrirArchivo(const OpcionesArchivo& opciones, bool* rehusada) {
    if (rehusada != nullptr) *rehusada = false;
    if (!activos) return QString();
    const QString elegido = activos->AbrirArchivo(opciones);
    if (Guardable(elegido)) return elegido;
    if (rehusada != nullptr) *rehusada = true;
    return QString();
}

QString DialogoGuardarArchivo(const OpcionesArchivo& opciones) {
    return activos ? SiEsGuardable(activos->GuardarArchivo(opciones)) : QString();
}

QString DialogoElegirCarpeta(const QString& titulo, const QString& carpetaInicial) {
    return activos ? SiEsGuardable(activos->ElegirCarpeta(titulo, carpetaInicial)) : QString();
}

bool DialogoElegirFuente(FuenteElegida& fuente) {
    // Works on a copy, so the caller's font stays as it was when the dialog is cancelled or the
    // name is refused.
    FuenteElegida elegida = fuente;
    if (!activos || !activos->ElegirFuente(elegida) || !Guardable(elegida.nombre)) return false;
    fuente = elegida;
    return true;
}

bool DialogoElegirImpresora(ImpresoraElegida& impresora) {
    return activos ? activos->ElegirImpresora(impresora) : false;
}
