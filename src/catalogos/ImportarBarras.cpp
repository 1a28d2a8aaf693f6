/*
 * Merges the imported bar types in BarrasCopia into the working catalogue Barras.
 * ImportarTiposDeBarra matches each imported type to a working type, first by a shared name and
 * then by properties within tolerances. It then adds the imported names to that type, or appends a
 * copy when nothing matches. RevisarNomenclaturasBarras uses the same name lookup but only reports
 * the first shared name whose properties disagree, and it changes nothing.
 */
#include "catalogos/ImportarBarras.h"

#include "catalogos/Barras.h"
#include "plataforma/Dialogos.h"

#include <cmath>

namespace {
float Diferencia(float a, float b) { return std::fabs(static_cast<float>(a - b)); }
// Accepts 0 as well as 1..MaxBarras, although the search loops start at 1.
bool Valido(int16_t i) { return i >= 0 && i <= MaxBarras; }
}  // namespace

int16_t BuscarNomenclaturaBarraRepetida(const QString& nombre, int16_t omitir)
{
    if (nombre.isEmpty()) {
        return 0;
    }
    // The count is clamped so that a NumeroBarras above MaxBarras never reads past the catalogue.
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int k = 1; k <= n; ++k) {
        // With omitir = -1 no type is skipped, because k starts at 1.
        if (k == omitir) {
            continue;
        }
        for (int j = 1; j <= 10; ++j) {
            const QString& propio = Barras[k].Nomenclatura[j];
            // The empty check keeps unused name slots from matching.
            if (!propio.isEmpty() && propio == nombre) {
                return static_cast<int16_t>(k);
            }
        }
    }
    return 0;
}

int16_t BuscarBarraEquivalente(int16_t i)
{
    if (!Valido(i)) {
        return 0;
    }
    const TipoBarra& c = BarrasCopia[i];
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int k = 1; k <= n; ++k) {
        const TipoBarra& b = Barras[k];
        // Every test is a strict "less than". For example, diameters 12.0 and 12.15 differ by 0.15
        // < 0.2 and count as equal. The first working type passing all six wins.
        if (Diferencia(b.Area, c.Area) < 2.0f && Diferencia(b.Diametro, c.Diametro) < 0.2f &&
            Diferencia(b.Fy, c.Fy) < 1.0f && Diferencia(b.U, c.U) < 0.005f && Diferencia(b.L, c.L) < 0.005f &&
            Diferencia(b.G, c.G) < 0.005f) {
            return static_cast<int16_t>(k);
        }
    }
    return 0;
}

QString RevisarNomenclaturasBarras()
{
    const int n = std::min<int>(NumeroBarrasCopia, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        const TipoBarra& c = BarrasCopia[i];
        for (int j = 1; j <= 10; ++j) {
            const QString& nombre = c.Nomenclatura[j];
            if (nombre.isEmpty()) {
                continue;
            }
            // Only the first working type carrying the name is compared, and the first mismatch
            // found ends the whole check.
            const int16_t k = BuscarNomenclaturaBarraRepetida(nombre, -1);
            if (k == 0) {
                continue;
            }
            const TipoBarra& b = Barras[k];
            const QString inicio = QStringLiteral("La misma nomenclatura (") + nombre;
            // These limits are "greater than" with hook limits of 0.01, looser than the matching
            // in BuscarBarraEquivalente (0.005). Area is not compared here.
            if (Diferencia(b.Diametro, c.Diametro) > 0.2f) {
                return inicio + QStringLiteral(")  presenta diámetros diferentes");
            }
            if (Diferencia(b.Fy, c.Fy) > 1.0f) {
                return inicio + QStringLiteral(")  presenta Fy diferentes");
            }
            if (Diferencia(b.U, c.U) > 0.01f) {
                return inicio + QStringLiteral(")  presenta Ganchos en U diferentes");
            }
            if (Diferencia(b.L, c.L) > 0.01f) {
                return inicio + QStringLiteral(")  presenta Ganchos en L diferentes");
            }
            if (Diferencia(b.G, c.G) > 0.01f) {
                return inicio + QStringLiteral(")  presenta Ganchos flejes diferentes");
            }
        }
    }
    return QString();
}

void AdicionarNomenclaturaBarra(const QString& nombre, int16_t k, int16_t& adicionada, int16_t mostrarMensajes)
{
    // Stays 0 unless the name is actually stored; -1 marks a successful add.
    adicionada = 0;
    if (!Valido(k)) {
        return;
    }
    TipoBarra& b = Barras[k];
    // A name already present, an empty name meeting an empty slot included, ends the call without
    // adding.
    for (int j = 1; j <= 10; ++j) {
        if (b.Nomenclatura[j] == nombre) {
            return;
        }
    }
    for (int j = 1; j <= 10; ++j) {
        if (b.Nomenclatura[j].isEmpty()) {
            b.Nomenclatura[j] = nombre;
            adicionada = -1;
            return;
        }
    }
    // Reached only when all ten slots are taken.
    if (mostrarMensajes != 0) {
        MsgBox(QStringLiteral("No pudo adicionarse la nomenclatura  ") + nombre +
               QStringLiteral("  Debe buscar los elementos que la usen y cambiarlos "));
    }
}

void ImportarTiposDeBarra(int16_t mostrarMensajes)
{
    const int n = std::min<int>(NumeroBarrasCopia, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        const TipoBarra& c = BarrasCopia[i];
        int16_t k = 0;
        // The first non-empty name that finds a match stops the scan. If the name finds nothing,
        // the property match is tried at once, so it can win over a later name of the same type.
        for (int j = 1; j <= 10 && k == 0; ++j) {
            if (c.Nomenclatura[j].isEmpty()) {
                continue;
            }
            k = BuscarNomenclaturaBarraRepetida(c.Nomenclatura[j], -1);
            if (k == 0) {
                k = BuscarBarraEquivalente(static_cast<int16_t>(i));
            }
        }
        if (k != 0) {
            for (int j = 1; j <= 10; ++j) {
                if (!c.Nomenclatura[j].isEmpty()) {
                    int16_t adicionada = 0;
                    // The added/not-added result is not used; a full type only raises the optional
                    // message.
                    AdicionarNomenclaturaBarra(c.Nomenclatura[j], k, adicionada, mostrarMensajes);
                }
            }
        } else if (!c.Nomenclatura[1].isEmpty()) {
            if (NumeroBarras >= MaxBarras) {
                // A full catalogue ends the whole import, so later imported types are neither
                // merged nor appended.
                return;
            }
            ++NumeroBarras;
            Barras[NumeroBarras] = c;
        }
    }
}
