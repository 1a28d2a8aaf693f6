/*
 * Merges the imported mesh types in MallasCopia into the working catalogue Mallas.
 * ImportarTiposDeMalla matches each imported type to a working type, first by a shared name and
 * then by identical wire diameters and spacings. It then adds the imported names to that type, or
 * appends a copy when nothing matches. RevisarNomenclaturasMallas uses the same name lookup but
 * only reports the first shared name whose wires differ by more than 0.05, and it changes nothing.
 */
#include "catalogos/ImportarMallas.h"

#include "catalogos/Mallas.h"
#include "plataforma/Dialogos.h"

#include <cmath>

namespace {
float Diferencia(float a, float b) { return std::fabs(static_cast<float>(a - b)); }
bool Valido(int16_t i) { return i >= 0 && i <= MaxMallas; }
}  // namespace

int16_t BuscarNomenclaturaMallaRepetida(const QString& nombre, int16_t omitir)
{
    if (nombre.isEmpty()) {
        return 0;
    }
    // Clamped so an oversized NumeroMallas never reads past the catalogue.
    const int n = std::min<int>(NumeroMallas, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        if (i == omitir) {
            continue;
        }
        for (int k = 1; k <= MaxNombresMalla; ++k) {
            const QString& propio = Mallas[i].Nomenclatura[k];
            if (!propio.isEmpty() && propio == nombre) {
                return static_cast<int16_t>(i);
            }
        }
    }
    return 0;
}

int16_t BuscarMallaEquivalente(int16_t i)
{
    if (!Valido(i)) {
        return 0;
    }
    const TipoMalla& c = MallasCopia[i];
    const int n = std::min<int>(NumeroMallas, MaxMallas);
    for (int j = 1; j <= n; ++j) {
        const TipoMalla& m = Mallas[j];
        // Exact float equality is used here, with no tolerance, so 0.15 and 0.150001 do not match.
        if (m.DiametroLongitudinal == c.DiametroLongitudinal && m.SeparacionLongitudinal == c.SeparacionLongitudinal &&
            m.DiametroTransversal == c.DiametroTransversal && m.SeparacionTransversal == c.SeparacionTransversal) {
            return static_cast<int16_t>(j);
        }
    }
    return 0;
}

QString RevisarNomenclaturasMallas()
{
    const int n = std::min<int>(NumeroMallasCopia, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        const TipoMalla& c = MallasCopia[i];
        for (int k = 1; k <= MaxNombresMalla; ++k) {
            const QString& nombre = c.Nomenclatura[k];
            if (nombre.isEmpty()) {
                continue;
            }
            // The first working type carrying the name is the only one compared.
            const int16_t j = BuscarNomenclaturaMallaRepetida(nombre, -1);
            if (j == 0) {
                continue;
            }
            const TipoMalla& m = Mallas[j];
            const QString inicio = QStringLiteral("La misma nomenclatura (") + nombre;
            // Either direction differing by more than 0.05 reports the clash, and diameters are
            // checked before spacings.
            if (Diferencia(m.DiametroLongitudinal, c.DiametroLongitudinal) > 0.05f ||
                Diferencia(m.DiametroTransversal, c.DiametroTransversal) > 0.05f) {
                return inicio + QStringLiteral(")  presenta diámetros diferentes");
            }
            if (Diferencia(m.SeparacionLongitudinal, c.SeparacionLongitudinal) > 0.05f ||
                Diferencia(m.SeparacionTransversal, c.SeparacionTransversal) > 0.05f) {
                return inicio + QStringLiteral(")  presenta separaciones diferentes");
            }
        }
    }
    return QString();
}

void AdicionarNomenclaturaMalla(const QString& nombre, int16_t j)
{
    if (!Valido(j)) {
        return;
    }
    TipoMalla& m = Mallas[j];
    for (int k = 1; k <= MaxNombresMalla; ++k) {
        // An existing identical name, empty included, leaves the type unchanged.
        if (m.Nomenclatura[k] == nombre) {
            return;
        }
    }
    for (int k = 1; k <= MaxNombresMalla; ++k) {
        if (m.Nomenclatura[k].isEmpty()) {
            m.Nomenclatura[k] = nombre;
            return;
        }
    }
    // Always shown when every slot is taken; there is no flag to silence it.
    MsgBox(QStringLiteral("No pudo adicionarse la nomenclatura ") + nombre +
           QStringLiteral("Debe buscar los elementos que la usen y cambiarlos "));
}

void ImportarTiposDeMalla()
{
    const int n = std::min<int>(NumeroMallasCopia, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        const TipoMalla& c = MallasCopia[i];
        int16_t j = 0;
        // Stops at the first name that yields a type. The property match is tried as soon as one
        // name finds nothing.
        for (int k = 1; k <= MaxNombresMalla && j == 0; ++k) {
            if (c.Nomenclatura[k].isEmpty()) {
                continue;
            }
            j = BuscarNomenclaturaMallaRepetida(c.Nomenclatura[k], -1);
            if (j == 0) {
                j = BuscarMallaEquivalente(static_cast<int16_t>(i));
            }
        }
        if (j > 0) {
            for (int k = 1; k <= MaxNombresMalla; ++k) {
                if (!c.Nomenclatura[k].isEmpty()) {
                    AdicionarNomenclaturaMalla(c.Nomenclatura[k], j);
                }
            }
        } else {
            if (NumeroMallas >= MaxMallas) {
                // A full catalogue ends the import for all remaining imported types.
                return;
            }
            ++NumeroMallas;
            Mallas[NumeroMallas] = c;
        }
    }
}
