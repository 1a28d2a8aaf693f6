#pragma once
// A choice list that logic fills without knowing the window that shows it (a combo box or a list
// box of a form implements it).
#include <QString>

class ControlLista {
public:
    virtual ~ControlLista() = default;
    virtual void Limpiar() = 0;
    virtual void Agregar(const QString& texto) = 0;
    // Selects the entry at a position counted from 0.
    virtual void Seleccionar(int posicion) = 0;
};
