/*
 * Builds N straight-bar lines whose lengths step evenly from a minimum to a maximum, checking each
 * with AnalizarLinea as it is made. The count is checked first. A refusal of the count or of any
 * line returns a result with Aceptado false, and the lines built so far stay in Lineas.
 */
#include "elementos/EstandarVariable.h"

#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

ResultadoEstandarVariable ConstruirLineasEstandarVariable(const QString& cantidad, const QString& diametro,
                                                          const QString& ganchoIzquierdo, const QString& ganchoDerecho,
                                                          const QString& minima, const QString& maxima,
                                                          const QString& cortes) {
    ResultadoEstandarVariable r;
    // Int(Val(...)) keeps the whole part of the leading number, so "3.7" gives 3 cuts.
    const double n = Int(Val(cortes));
    if (n < 2) {
        MsgBox(QStringLiteral("La cantidad de cortes debe ser mínimo 2"));
        r.FocoEnCortes = true;
        return r;
    }
    // No element holds more lines than this; a larger count would only be cut short later.
    if (n > MaxLineas) {
        MsgBox(QStringLiteral("La cantidad de cortes debe ser máximo ") + QString::number(MaxLineas));
        r.FocoEnCortes = true;
        return r;
    }
    const int total = int(n);
    const float minimo = float(Val(minima));
    const float maximo = float(Val(maxima));
    // total is at least 2 here, so the divisor is never zero. For example, minimum 2, maximum 3
    // and 5 cuts give a step of 0.25 and lengths 2, 2.25, 2.5, 2.75 and 3.
    const float paso = (maximo - minimo) / float(total - 1);
    for (int k = 1; k <= total; ++k) {
        // Writing the length with ####.## and reading it back rounds it to two decimals, so the
        // length in the line and the one reported in a refusal agree.
        const float longitud = float(Val(Format(double(minimo + float(k - 1) * paso), QStringLiteral("####.##"))));
        const QString linea = cantidad + QLatin1Char(' ') + diametro + QLatin1Char(' ') + Str(longitud) +
                              QLatin1Char(' ') + ganchoIzquierdo + QLatin1Char(' ') + ganchoDerecho;
        // The line is stored before it is checked, so after a refusal Lineas ends with the failing
        // line.
        r.Lineas << linea;
        QString salida;
        int16_t columna = -1;
        const QString respuesta = AnalizarLinea(linea, 0, 0, salida, columna, 0);
        if (respuesta != QLatin1String("BIEN")) {
            r.Comentario = respuesta + QStringLiteral("  En la longitud ") + Str(longitud);
            return r;
        }
    }
    r.Aceptado = true;
    return r;
}
