#pragma once
// Dialogs for the benchmarks: nothing is shown or printed; a message is answered with its default
// button and counted, so a benchmark can tell that its input made the program complain.
#include "plataforma/Dialogos.h"

class DialogosSilenciosos : public Dialogos {
public:
    int Mensaje(const QString&, int botones, const QString&) override {
        ++mensajes;
        switch (botones & 7) {
            case vbOKCancel: return vbOK;
            case vbAbortRetryIgnore: return vbAbort;
            case vbYesNoCancel:
            case vbYesNo: return (botones & vbDefaultButton2) ? vbNo : vbYes;
            case vbRetryCancel: return vbRetry;
            default: return vbOK;
        }
    }
    QString Entrada(const QString&, const QString&, const QString& predeterminado) override { return predeterminado; }
    QString AbrirArchivo(const OpcionesArchivo&) override { return QString(); }
    QString GuardarArchivo(const OpcionesArchivo&) override { return QString(); }
    QString ElegirCarpeta(const QString&, const QString&) override { return QString(); }
    bool ElegirFuente(FuenteElegida&) override { return false; }
    bool ElegirImpresora(ImpresoraElegida&) override { return false; }

    long mensajes = 0;
};

// Registers the silent dialogs for the whole run and answers them, for the benchmarks' counters.
inline DialogosSilenciosos& InstalarDialogosSilenciosos() {
    static DialogosSilenciosos dialogos;
    EstablecerDialogos(&dialogos);
    return dialogos;
}
