/*
 * Carries out the groups window's edits directly on the shared Grupos table and the NumeroGrupos
 * count, with no window code of its own. Each entry point checks the slot against the clamped
 * counts, asks or warns through MsgBox and InputBox, then edits the table in place. New groups go
 * through one helper that appends the record and sums the totals again, and it takes the append
 * back when SumarGrupos refuses. Slot 1 holds each element's total over slots 2 onward and is kept
 * current after every change.
 */
#include "elementos/GruposElementos.h"

#include <algorithm>
#include <cmath>

#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "entorno/Compartido.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

namespace {

// Upper bound for the default quantity of a new group; the negated test below also sends NaN to
// the fallback 0.
constexpr double CantidadMaximaPorOmision = 10000;

// The shared counts are clamped so that loops and range checks stay inside the tables; a negative
// NumeroGrupos gives 0, so then no slot passes the checks.
int GruposEnUso() {
    return std::clamp<int>(NumeroGrupos, 0, MaxGrupoUsuario);
}
int ElementosAbiertos() {
    return std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
}

// Adds the prepared record as the last group and sums the total again; when a total would pass
// 32767 (SumarGrupos says so) the group is taken away again.
int16_t AgregarAlFinal(const GrupoCartilla& nuevo) {
    // The count is raised before the record is written so that SumarGrupos includes the new slot;
    // on refusal, BorrarGrupo runs on that slot and the count is restored.
    ++NumeroGrupos;
    const int16_t n = NumeroGrupos;
    Grupos[size_t(n)] = nuevo;
    if (!SumarGrupos()) {
        BorrarGrupo(n);
        --NumeroGrupos;
        return 0;
    }
    return n;
}

}  // namespace

double CantidadPorOmisionEscrita(const QString& texto) {
    return std::fabs(Int(Val(texto)));
}
double CantidadDeCeldaEscrita(const QString& texto) {
    return Int(std::fabs(Val(texto)));
}

int16_t CrearGrupo() {
    if (!HayLugarParaOtroGrupo(true)) return 0;
    // Asks only when the count is exactly 2, that is the totals slot plus one user group;
    // vbDefaultButton2 makes Enter answer No.
    if (NumeroGrupos == 2 &&
        MsgBox(QStringLiteral("Crear varios grupos puede producir confusiones al figurador, desea continuar?"),
               vbYesNo + vbDefaultButton2) == vbNo)
        return 0;
    const QString respuesta =
        InputBox(QStringLiteral("Cantidad de elementos por omision"), QStringLiteral("Pravex"), QStringLiteral("0"));
    // For example "12.6" gives 12, and "-3" gives 3.
    double q = CantidadPorOmisionEscrita(respuesta);
    if (!(q <= CantidadMaximaPorOmision)) {
        MsgBox(QStringLiteral("Muy grande el número de elemento"), vbOKOnly);
        q = 0;
    }
    // The slot keeps its other fields (a freed slot was cleared when it was freed).
    GrupoCartilla nuevo = Grupos[size_t(NumeroGrupos + 1)];
    nuevo.Nombre = QStringLiteral("Nuevo") + Str(int16_t(NumeroGrupos + 1));
    // Only the open elements 1..ElementosAbiertos() get the quantity; the narrowing cannot wrap
    // because q is at most 10000 here.
    for (int e = 1; e <= ElementosAbiertos(); ++e) nuevo.Cantidad[size_t(e)] = int16_t(q);
    return AgregarAlFinal(nuevo);
}

int16_t CopiarGrupo(int16_t grupo) {
    // A bad index answers 0 before the room check runs.
    if (grupo < 1 || grupo > GruposEnUso()) return 0;
    if (!HayLugarParaOtroGrupo(true)) return 0;
    GrupoCartilla copia = Grupos[size_t(grupo)];
    copia.Nombre = QStringLiteral("Copia de ") + copia.Nombre;
    return AgregarAlFinal(copia);
}

bool EliminarGrupoPreguntando(int16_t grupo) {
    // Slot 1 holds the totals, so it can never be removed.
    if (grupo <= 1 || grupo > GruposEnUso()) return false;
    if (MsgBox(QStringLiteral("Está seguro de eliminar el grupo ") + Grupos[size_t(grupo)].Nombre,
               vbYesNo + vbExclamation + vbDefaultButton2) != vbYes)
        return false;
    EliminarGrupo(grupo);
    SumarGrupos();
    return true;
}

void CambiarNombreGrupo(int16_t grupo, const QString& texto) {
    if (grupo < 1 || grupo > GruposEnUso()) return;
    if (NombreGrupoRepetido(texto, grupo)) MsgBox(QStringLiteral("El grupo Ya existe"), vbOKOnly);
    // The repeated name stays until it is corrected; leaving the window refuses it.
    Grupos[size_t(grupo)].Nombre = texto;
}

bool CambiarCantidadGrupo(int16_t grupo, int16_t elemento, const QString& texto) {
    if (grupo < 1 || grupo > GruposEnUso() || elemento < 1 || elemento > ElementosAbiertos()) return false;
    const double q = CantidadDeCeldaEscrita(texto);
    // Anything past 16 bits is refused by the check below; the cut keeps the number an integer.
    const int32_t cantidad = q <= MaxCantidadGrupo ? int32_t(q) : MaxCantidadGrupo + 1;
    if (!CantidadDeGrupoAceptable(grupo, elemento, cantidad)) return false;
    Grupos[size_t(grupo)].Cantidad[size_t(elemento)] = int16_t(cantidad);
    // Only user groups 2..n are summed, in 32 bits; the check above has already kept this total
    // within 16 bits.
    int32_t total = 0;
    for (int g = 2; g <= GruposEnUso(); ++g) total += Grupos[size_t(g)].Cantidad[size_t(elemento)];
    Grupos[1].Cantidad[size_t(elemento)] = int16_t(total);
    return true;
}

bool SalirDeGrupos() {
    // Slot 1 is checked too; the loop stops at the first repeat, so one name is reported per try.
    for (int g = 1; g <= GruposEnUso(); ++g) {
        const QString& nombre = Grupos[size_t(g)].Nombre;
        if (NombreGrupoRepetido(nombre, int16_t(g))) {
            MsgBox(QStringLiteral("El grupo ") + nombre + QStringLiteral(" Está repetido"), vbOKOnly);
            return false;
        }
    }
    // Set on every clean exit, even when nothing was edited.
    CambiosSinGuardar = true;
    return true;
}
