/*
 * Finds which element of the open schedule still names a bar or mesh type. Each line is split into
 * fields, and fields 2 and 3 are compared with every name of the type. The search stops at the
 * first match, so only one element name comes back.
 */
#include "cartilla/UsoCatalogos.h"

#include <algorithm>

#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "plataforma/SepareCampos.h"

QString NomenclaturaEnUso(const QString& nombre) {
    const QString buscado = nombre.toUpper();
    // Only index 0 of NumeroElementos and Elementos is searched. Element and line counts are
    // clamped into the array sizes.
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            int16_t n = 0;
            // SepareCampos leaves the fields in the shared CamposTexto. The line and the name are
            // both upper-cased, so the match ignores letter case.
            SepareCampos(el.Lineas[size_t(j)].toUpper(), n);
            if (buscado == CamposTexto[3] || buscado == CamposTexto[2]) return el.Nombre;
        }
    }
    return QString();
}

QString BarraEnUso(int16_t barra) {
    if (barra < 0 || barra > MaxBarras) return QString();
    // Bar names are slots 1..10, and empty slots are skipped.
    for (int i = 1; i <= 10; ++i) {
        const QString& nombre = Barras[size_t(barra)].Nomenclatura[size_t(i)];
        if (nombre.isEmpty()) continue;
        const QString r = NomenclaturaEnUso(nombre);
        if (!r.isEmpty()) return r;
    }
    return QString();
}

QString MallaEnUso(int16_t malla) {
    if (malla < 0 || malla > MaxMallas) return QString();
    for (int i = 1; i <= MaxNombresMalla; ++i) {
        const QString& nombre = Mallas[size_t(malla)].Nomenclatura[size_t(i)];
        if (nombre.isEmpty()) continue;
        const QString r = NomenclaturaEnUso(nombre);
        if (!r.isEmpty()) return r;
    }
    return QString();
}
