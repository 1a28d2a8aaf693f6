#pragma once
// The program's dialogs: message box, input box, file and folder choice, font and printer choice.
// Logic calls these free functions; they go to the registered implementation: the Qt one in the
// program, a scripted one under test (DialogosGuionados.h) that records every text and answers from
// a queue.
#include <QRgb>
#include <QString>
#include <QStringList>

// Buttons, icon and default button of a message box, added together as in the original runtime.
enum BotonesMensaje : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers of a message box.
enum RespuestaMensaje : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct OpcionesArchivo {
    QString titulo;
    QString filtro;        // "Listas (*.kvz)|*.kvz|Todos (*.*)|*.*" as the original writes it
    QString nombreInicial; // preset file name (may include a folder)
    QString carpetaInicial;
    // Save only: whether the dialog itself asks before an existing file is chosen. Off where the caller
    // asks its own question about the existing file (which then is the only one).
    bool confirmarReemplazo = true;
};

struct FuenteElegida {
    QString nombre;
    double tamano = 10;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    QRgb color = 0xff000000;
};

struct ImpresoraElegida {
    QString nombre;
    bool horizontal = false;
    int copias = 1;
};

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Message texts keep CR / CR LF; the window shows them as line breaks.
    virtual int Mensaje(const QString& texto, int botones, const QString& titulo) = 0;
    // The typed text, "" when cancelled.
    virtual QString Entrada(const QString& texto, const QString& titulo, const QString& predeterminado) = 0;
    // The chosen path, "" when cancelled.
    virtual QString AbrirArchivo(const OpcionesArchivo& opciones) = 0;
    virtual QString GuardarArchivo(const OpcionesArchivo& opciones) = 0;
    virtual QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) = 0;
    // False when cancelled; the font is preset with the current choice and changed in place.
    virtual bool ElegirFuente(FuenteElegida& fuente) = 0;
    virtual bool ElegirImpresora(ImpresoraElegida& impresora) = 0;
};

// Registers the implementation every call goes to (the program registers the Qt one at start, the
// tests a scripted one). Without one, messages are written to standard error and answered with the
// default button, entries and choices are cancelled.
void EstablecerDialogos(Dialogos* dialogos);
Dialogos* DialogosActivos();

// MsgBox: the answer (vbOK, vbYes, ...).
int MsgBox(const QString& texto, int botones = vbOKOnly, const QString& titulo = QString());
// InputBox: the typed text, "" when cancelled.
QString InputBox(const QString& texto, const QString& titulo = QString(), const QString& predeterminado = QString());
// The same for an answer that is stored in a file: an answer holding a character the files cannot
// hold (see CaracteresGuardables.h) is refused with the message that names it, and the question is
// asked again with that answer in the box; "" when cancelled.
QString InputBoxGuardable(const QString& texto, const QString& titulo = QString(),
                          const QString& predeterminado = QString());
// The file, folder and font dialogs: an answer holding a character the files cannot hold is refused
// with the message that names it and counts as cancelled ("" or false).
// `rehusada`, when given, tells a refused path (its message already shown) from a plain cancel.
QString DialogoAbrirArchivo(const OpcionesArchivo& opciones, bool* rehusada = nullptr);
QString DialogoGuardarArchivo(const OpcionesArchivo& opciones);
QString DialogoElegirCarpeta(const QString& titulo, const QString& carpetaInicial = QString());
bool DialogoElegirFuente(FuenteElegida& fuente);
bool DialogoElegirImpresora(ImpresoraElegida& impresora);
