#pragma once
// Stored text files: Windows-1252, lines ended by CR LF (LF alone is accepted on reading). The
// conversion between the file's bytes and QString happens only here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "plataforma/LecturaArchivo.h"

class QIODevice;

QString DesdeWindows1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become "?".
QByteArray HaciaWindows1252(const QString& texto);

// Reads a whole text file into lines (without their ends). The path may be a stored one (Windows-style,
// any letter case) or a local one. Three answers: read whole; nothing there (only when the system said
// so); could not be looked at or read to its end, with the system's reason in `motivo` (when given).
// A caller keeps "could not read" apart from "not there": what a missing file gets (defaults, a new
// file) is never given to a file that is there but could not be read.
LecturaOpcional LeerLineasDeArchivo(const QString& ruta, QStringList& lineas, QString* motivo = nullptr);
// For a file that only adds to what is shown or used, and that nothing writes back: true when it was
// read whole; false when it is not there; false after telling the user (the file and the system's
// reason) when it is there but could not be read, so that a failed read is never passed over as a
// missing file. `motivo` is the reason the reader gave.
bool LeidoOAvisado(LecturaOpcional lectura, const QString& ruta, const QString& motivo);
// Splits the bytes of a text file into lines: CR LF, LF and a lone CR end a line; a final line
// without an end counts, an empty tail after the last end does not.
QStringList LineasDeBytes(const QByteArray& bytes);

// Sequential reading of a text file, as "Line Input #" and "Input #" read it.
class LectorTexto {
public:
    // The file at a stored or local path, with the three answers of LeerLineasDeArchivo; Motivo() says
    // why it was not read.
    LecturaOpcional Abrir(const QString& ruta);
    bool AbrirBytes(const QByteArray& bytes); // the same, on bytes already in memory
    QString Motivo() const;                   // why Abrir did not read the file
    bool FinDeArchivo() const;                // no more characters to read
    // The rest of the current line, its end consumed.
    QString LeerLinea();
    // One field as "Input #" reads it: leading blanks and tabs skipped; a quoted field runs to its
    // closing quote (the quotes are not part of it) and the following separator is consumed; an
    // unquoted field ends at a comma or the line end and its trailing blanks are dropped.
    QString LeerCampo();
    // A field read as a number (its Val).
    double LeerNumero();

private:
    QString texto_;
    qsizetype pos_ = 0;
    QString motivo_;
};

// One field of an EscritorTexto::EscribirCampos list, already in its written form.
struct CampoEscrito {
    CampoEscrito(const QString& texto);  // between double quotes
    CampoEscrito(const char* texto);
    CampoEscrito(double valor);  // plain form
    CampoEscrito(float valor);
    CampoEscrito(int32_t valor);
    CampoEscrito(int16_t valor);
    QString texto;
};

// Sequential writing of a text file, "Print #" style. The file is written beside the target and
// only replaces it when Cerrar succeeds, so a failure never destroys the previous file.
class EscritorTexto {
public:
    EscritorTexto();
    ~EscritorTexto();
    EscritorTexto(const EscritorTexto&) = delete;
    EscritorTexto& operator=(const EscritorTexto&) = delete;

    bool Abrir(const QString& ruta);
    void EscribirLinea(const QString& linea); // writes the text and CR LF
    void Escribir(const QString& texto);      // writes the text without a line end
    // "Write #" style field list: texts in double quotes (a quote inside becomes ''), numbers in
    // plain form, separated by commas, then CR LF.
    void EscribirCampos(std::initializer_list<CampoEscrito> campos);
    bool Cerrar(); // completes the file; false when anything failed (the previous file is kept)
    void Descartar();
    QString Error() const;

private:
    struct Privado;
    Privado* p_;
};

// A text to be stored between double quotes: every " becomes '' so it cannot end the field early.
QString TextoEntreComillas(const QString& texto);
