#pragma once
// The program's dialogs on Qt widgets.
#include "plataforma/Dialogos.h"

class DialogosQt : public Dialogos {
public:
    int Mensaje(const QString& texto, int botones, const QString& titulo) override;
    QString Entrada(const QString& texto, const QString& titulo, const QString& predeterminado) override;
    QString AbrirArchivo(const OpcionesArchivo& opciones) override;
    QString GuardarArchivo(const OpcionesArchivo& opciones) override;
    QString ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) override;
    bool ElegirFuente(FuenteElegida& fuente) override;
    bool ElegirImpresora(ImpresoraElegida& impresora) override;
};

// Translates a stored filter ("Listas (*.kvz)|*.kvz|Todos|*.*") into Qt's ("Listas (*.kvz);;Todos (*.*)").
QString FiltroQt(const QString& filtro);
