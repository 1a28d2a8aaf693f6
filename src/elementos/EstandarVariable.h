#pragma once
// Straight standard bars whose lengths step evenly from a minimum to a maximum: the lines are built
// from the typed parts, each checked by the line interpreter, and handed over only when all pass.
#include <QString>
#include <QStringList>

struct ResultadoEstandarVariable {
    bool Aceptado = false;      // every line passed: Lineas holds the N lines
    bool FocoEnCortes = false;  // refused for its count: the focus goes back to the count box
    QString Comentario;         // the refusal of the first failing line and its length
    QStringList Lineas;         // lines 1..N, built up to the failing one
};

// The count is the whole part of the number at the start of cortes; below 2 (or above the 200 lines
// an element holds) it is refused with a message. Lengths are rounded to the centimetre.
ResultadoEstandarVariable ConstruirLineasEstandarVariable(const QString& cantidad, const QString& diametro,
                                                          const QString& ganchoIzquierdo, const QString& ganchoDerecho,
                                                          const QString& minima, const QString& maxima,
                                                          const QString& cortes);
