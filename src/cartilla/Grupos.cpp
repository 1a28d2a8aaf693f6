/*
 * Keeps the group tables of the open schedule (list 0) in step: group 1 as the sum of the user
 * groups, the print group, and the element quantities. Every sum goes through SumaUsuario in 32
 * bits. RevisarSumas checks every element before anything is written, so a refused sum leaves the
 * tables as they were. The same tables are also cleared, shrunk and searched here, along with the
 * header slots of the lists and the checks on typed names and quantities.
 */
#include "cartilla/Grupos.h"

#include <algorithm>
#include <cstdlib>

#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "plataforma/Dialogos.h"

QString TextoExcedeCantidad(int elemento) {
    return QStringLiteral("La suma de las cantidades del elemento ") + Elementos(0, elemento).Nombre.trimmed() +
           QStringLiteral(" pasa de 32767 y no se puede guardar en los grupos");
}

namespace {

// Sum of element e over groups 2..NumeroGrupos, in 32 bits. The print group's slot is never a user
// group, even when a file claims more groups than fit.
int32_t SumaUsuario(int e) {
    int32_t suma = 0;
    // For example, NumeroGrupos 3 adds slots 2 and 3; slot 31 is never reached because the loop
    // also stops at MaxGrupoUsuario.
    for (int g = 2; g <= NumeroGrupos && g <= MaxGrupoUsuario; ++g) suma += Grupos[size_t(g)].Cantidad[size_t(e)];
    return suma;
}

int ElementosAbiertos() {
    // A negative element count gives no loop passes, and an oversize count stops at the end of the
    // table.
    return std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
}

// The first element whose user-group sum does not fit, or 0. Shows the message and sets the flag.
int RevisarSumas() {
    // Only the first element that overflows is reported; the loop returns at it.
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        if (SumaUsuario(e) > MaxCantidadGrupo) {
            MsgBox(TextoExcedeCantidad(e));
            ErrorCompartido = true;
            return e;
        }
    }
    return 0;
}

}  // namespace

bool SumarGrupos() {
    if (RevisarSumas() != 0) return false;
    // The narrowing cast is safe in range because RevisarSumas has just shown that no sum passes
    // 32767.
    for (int e = 1; e <= ElementosAbiertos(); ++e) Grupos[1].Cantidad[size_t(e)] = int16_t(SumaUsuario(e));
    return true;
}

void CrearGrupoUnico() {
    const int r = MsgBox(QStringLiteral("Desea Crear un grupo UNICO de elementos con cantidades de UNO"), vbOKCancel);
    if (r != vbOK) {
        ErrorCompartido = true;
        return;
    }
    // On OK the error flag is cleared and the count becomes 2; the slots above 2 drop out of the
    // count, but their contents are not cleared here.
    ErrorCompartido = false;
    NumeroGrupos = 2;
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        Grupos[2].Cantidad[size_t(e)] = 1;
        Grupos[1].Cantidad[size_t(e)] = 1;
    }
    Grupos[2].Nombre = QStringLiteral("UNICO");
    Grupos[2].Seleccionado = 0;
}

bool HacerGrupoImpresion() {
    if (RevisarSumas() != 0) return false;
    // Clearing first also zeroes the print group's name, its selection and the quantities beyond
    // the open elements, which the loop below does not touch.
    BorrarGrupo(GrupoImpresion);
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        Grupos[GrupoImpresion].Cantidad[size_t(e)] = int16_t(SumaUsuario(e));
        Elementos(0, e).Cantidad = Grupos[GrupoImpresion].Cantidad[size_t(e)];
    }
    return true;
}

void AsignarCantidadesImpresion() {
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        const int16_t q = Grupos[GrupoImpresion].Cantidad[size_t(e)];
        // Negative print quantities are stored as 0.
        Elementos(0, e).Cantidad = q > 0 ? q : 0;
    }
}

QString PrimerElementoSinCantidad() {
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        if (Grupos[1].Cantidad[size_t(e)] < 1) return Elementos(0, e).Nombre;
    }
    return QString();
}

bool NombreGrupoRepetido(const QString& nombre, int16_t propio) {
    // Groups are searched from slot 1, so propio 0 excludes nothing.
    for (int g = 1; g <= NumeroGrupos && g <= MaxGrupos; ++g) {
        if (g != propio && Grupos[size_t(g)].Nombre == nombre) return true;
    }
    return false;
}

int16_t IndiceGrupo(const QString& nombre) {
    for (int g = 1; g <= NumeroGrupos && g <= MaxGrupos; ++g) {
        if (Grupos[size_t(g)].Nombre == nombre) return int16_t(g);
    }
    return 0;
}

bool NombreElementoRepetido(const QString& nombre, int16_t propio) {
    // Both sides are trimmed, so " A " and "A" count as the same name.
    const QString buscado = nombre.trimmed();
    for (int e = 1; e <= ElementosAbiertos(); ++e) {
        if (e != propio && Elementos(0, e).Nombre.trimmed() == buscado) return true;
    }
    return false;
}

void BorrarGrupo(int16_t grupo) {
    if (grupo < 0 || grupo > MaxGrupos) return;
    GrupoCartilla& g = Grupos[size_t(grupo)];
    g.Nombre.clear();
    g.Seleccionado = 0;
    g.Cantidad.fill(0);
}

void EliminarGrupo(int16_t grupo) {
    // The gap closes by moving each later group down one slot: removing 3 of 5 moves 4 to 3 and 5
    // to 4. Slot 5, which now duplicates slot 4, is then cleared.
    if (grupo <= 1 || grupo > NumeroGrupos || grupo > MaxGrupos) return;
    for (int i = grupo; i < NumeroGrupos && i < MaxGrupos; ++i) Grupos[size_t(i)] = Grupos[size_t(i + 1)];
    --NumeroGrupos;
    BorrarGrupo(int16_t(NumeroGrupos + 1));
}

void BorrarElemento(int16_t elemento) {
    if (elemento < 0 || elemento > MaxElementos) return;
    ElementoCartilla& el = Elementos(0, elemento);
    el.Nombre.clear();
    el.Cantidad = 0;
    el.NumeroLineas = 0;
    // The element keeps its slot; only its column in each counted group is zeroed.
    for (int g = 1; g <= NumeroGrupos && g <= MaxGrupos; ++g) Grupos[size_t(g)].Cantidad[size_t(elemento)] = 0;
}

void QuitarElementoDeLista(int16_t lista, int16_t elemento) {
    if (lista < 0 || lista > MaxListas || elemento < 1) return;
    const int n = std::min<int>(NumeroElementos[size_t(lista)], MaxElementos);
    if (elemento > n) return;
    // Elements shift down within the list, but the group quantities stay indexed by the old
    // positions.
    for (int i = elemento; i < n; ++i) Elementos(lista, i) = Elementos(lista, i + 1);
    --NumeroElementos[size_t(lista)];
}

bool HayLugarParaOtroGrupo(bool mostrar) {
    // While the count is below 30, the next group lands at slot 30 at most, which keeps slot 31
    // for the print group.
    if (NumeroGrupos < MaxGrupoUsuario) return true;
    if (mostrar) {
        MsgBox(
            QStringLiteral("No se pueden crear más grupos: el último lugar está reservado para el grupo de "
                           "impresión"));
    }
    return false;
}

bool CantidadDeGrupoAceptable(int16_t grupo, int16_t elemento, int32_t cantidad) {
    if (elemento < 1 || elemento > MaxElementos || grupo < 1 || grupo > MaxGrupos) return false;
    // Negative quantities are measured by their size. For a user group, the typed value replaces
    // the group's stored one in the total: with 20000 in group 2 and 10000 in group 3, typing
    // 15000 for group 3 gives 30000 - 10000 + 15000 = 35000, which is refused.
    int32_t total = std::abs(cantidad);
    if (grupo >= 2) {
        total = SumaUsuario(elemento) - Grupos[size_t(grupo)].Cantidad[size_t(elemento)] + std::abs(cantidad);
    }
    if (std::abs(cantidad) > MaxCantidadGrupo || total > MaxCantidadGrupo) {
        MsgBox(TextoExcedeCantidad(elemento));
        return false;
    }
    return true;
}

void BorrarCabecera(int16_t lista) {
    if (lista < 0 || lista > MaxListas) return;
    DatosGenerales& c = Cabeceras[size_t(lista)];
    for (QString* t : {&c.Nit, &c.NumeroObra, &c.NombreCliente, &c.DireccionOficina, &c.NombreObra, &c.DireccionObra,
                       &c.TelefonoOficina, &c.TelefonoObra, &c.DigitadoPor, &c.VendidoPor, &c.PedidoPor, &c.Cabecera1,
                       &c.Cabecera2, &c.Nota, &c.Referencia, &c.TextoLibre1, &c.TextoLibre2, &c.NombreCartilla}) {
        t->clear();
    }
    // The prefix numbers and Numero1 become -1 and the other numbers 0; LineaCabecera later writes
    // a DDP of -1 as "-1".
    c.MarcaVistaPrevia = 0;
    c.NumeroDDP = -1;
    c.NumeroDDC = -1;
    c.Numero1 = -1;
    c.Numero2 = 0;
    c.Indicador = 0;
    c.Aprobada = 0;
}
