#pragma once
// Scripted dialogs for tests: every dialog shown is recorded (kind, title, text) and answered from a
// queue prepared by the test. A dialog for which no answer of its kind is queued is recorded as
// unexpected and answered as cancelled (message boxes with their default button); the test fixture
// fails the test when any unexpected dialog was shown.
#include <QList>
#include <QString>
#include <QStringList>

#include "plataforma/Dialogos.h"

class DialogosGuionados : public Dialogos {
public:
    enum class Tipo { Mensaje, Entrada, AbrirArchivo, GuardarArchivo, ElegirCarpeta, ElegirFuente, ElegirImpresora };

    struct Mostrado {
        Tipo tipo;
        QString titulo;
        QString texto;  // message or prompt; for files the title and filter
        int botones = 0;
        QString carpeta;  // for files and folders: where the dialog starts (the proposed name's folder)
        QString nombre;   // for files: the proposed file name, without its folder
        // For saving: the dialog itself asks before an existing file is chosen.
        bool confirmaReemplazo = false;
    };

    // Queue answers, in the order the dialogs will appear.
    void ResponderMensaje(int respuesta);
    void ResponderEntrada(const QString& texto); // "" stands for Cancel
    void ResponderArchivo(const QString& ruta);  // for open or save; "" stands for Cancel
    void ResponderCarpeta(const QString& ruta);
    void ResponderFuente(const FuenteElegida& fuente, bool aceptada = true);
    void ResponderImpresora(const ImpresoraElegida& impresora, bool aceptada = true);

    const QList<Mostrado>& Mostrados() const { return mostrados_; }
    QStringList TextosMostrados() const; // texts of every dialog shown, in order
    QStringList Inesperados() const;     // descriptions of dialogs that had no queued answer
    bool QuedanRespuestas() const;       // answers queued and never used
    void Limpiar();

    int Mensaje(const QString& texto, int botones, const QString& titulo) override;
    QString Entrada(const QString& texto, const QString& titulo, const QString& predeterminado) override;
    QString AbrirArchivo(const OpcionesArchivo& opciones) override;
    QString GuardarArchivo(const OpcionesArchivo& opciones) override;
    QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) override;
    bool ElegirFuente(FuenteElegida& fuente) override;
    bool ElegirImpresora(ImpresoraElegida& impresora) override;

private:
    struct Respuesta {
        Tipo tipo;
        int numero = 0;
        QString texto;
        FuenteElegida fuente;
        ImpresoraElegida impresora;
        bool aceptada = true;
    };
    bool Tomar(Tipo tipo, Respuesta& respuesta);
    QList<Respuesta> cola_;
    QList<Mostrado> mostrados_;
    QStringList inesperados_;
};
