/*
 * Changes the elements of the open schedule (schedule 0) and their definition lines, and holds the
 * messages these changes give. Element numbers run 1..NumeroElementos[0] and line numbers
 * 1..NumeroLineas, both 1-based and clamped to their limits before use. Chosen numbers pass
 * through Ordenados, so repeats and numbers out of range are dropped, and deletions run from the
 * highest number down. AdicionarLineaaelemento and ElimineLineaDeDEfinicion only change storage;
 * the other functions also set CambiosSinGuardar when they change something.
 */
#include "elementos/Elementos.h"

#include <algorithm>

#include "cartilla/AyudasCartilla.h"
#include "cartilla/Grupos.h"
#include "archivos/SesionDeListas.h"
#include "catalogos/Ayudas.h"
#include "entorno/Edicion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

const QString MensajeLimiteElementos = QStringLiteral("Se ha sobrepasado el límite de elementos");
const QString MensajeLimiteLineas = QStringLiteral("Se ha sobrepasado el número de lineas de definición por elemento");
const QString MensajeSinNombre = QStringLiteral("No hay nombre");
const QString MensajeNombreExiste = QStringLiteral("El Nombre Ya existe");
const QString MensajeSinElemento = QStringLiteral("Escoja primero en la lista el elemento al que pertenece la línea");

namespace {

int ElementosAbiertos() {
    return std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
}

bool ElementoDeLaCartilla(int16_t e) {
    return e >= 1 && e <= ElementosAbiertos();
}

// The chosen numbers that lie in 1..limite, once each, in increasing order.
std::vector<int16_t> Ordenados(std::vector<int16_t> elegidos, int limite) {
    std::sort(elegidos.begin(), elegidos.end());
    elegidos.erase(std::unique(elegidos.begin(), elegidos.end()), elegidos.end());
    elegidos.erase(
        std::remove_if(elegidos.begin(), elegidos.end(), [limite](int16_t n) { return n < 1 || n > limite; }),
        elegidos.end());
    return elegidos;
}

// The count is written back, so the new element is always the last.
int16_t NuevoUltimoElemento() {
    NumeroElementos[0] = static_cast<int16_t>(ElementosAbiertos() + 1);
    return NumeroElementos[0];
}

}  // namespace

void AdicionarLineaaelemento(const QString& texto, int16_t elemento, int16_t linea) {
    if (elemento < 0 || elemento > MaxElementos || linea < 0 || linea > MaxLineas) return;
    Elementos(0, elemento).Lineas[size_t(linea)] = texto;
}

void ElimineLineaDeDEfinicion(int16_t elemento, int16_t linea) {
    if (elemento < 0 || elemento > MaxElementos) return;
    ElementoCartilla& el = Elementos(0, elemento);
    const int n = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    if (linea < 1 || linea > n) return;
    for (int i = linea; i < n; ++i) el.Lineas[size_t(i)] = el.Lineas[size_t(i + 1)];
    el.NumeroLineas = static_cast<int16_t>(n - 1);
}

QString PosibleNombreLista(const QString& nombre, int16_t elemento) {
    const QString recortado = nombre.trimmed();
    // An unused name is answered trimmed and without a number.
    if (!NombreElementoRepetido(recortado, elemento)) return recortado;
    QString base = recortado;
    double inicio = 1;
    const int parentesis = recortado.indexOf(QLatin1Char('('));
    // A name already ending in a bracketed number is renumbered from its base: for a taken
    // "Viga(3)" the search starts at the number Val reads after the bracket plus one, while a
    // plain "Viga" starts at Viga(1).
    if (recortado.endsWith(QLatin1Char(')')) && parentesis >= 0) {
        base = recortado.left(parentesis);
        inicio = Val(recortado.mid(parentesis + 1)) + 1;
    }
    // Written as a negation so that a start above 10000, or a NaN, answers the bare base.
    if (!(inicio <= 10000)) return base;
    // The start is raised to at least -10000 before the conversion.
    for (int n = CLng(std::max(inicio, -10000.0)); n <= 10000; ++n) {
        const QString candidato = base + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
        if (!NombreElementoRepetido(candidato, elemento)) return candidato;
    }
    return base;
}

int16_t AdicionarElemento() {
    if (ElementosAbiertos() >= MaxElementos) {
        MsgBox(MensajeLimiteElementos);
        return 0;
    }
    CambiosSinGuardar = true;
    const int16_t e = NuevoUltimoElemento();
    ElementoCartilla& el = Elementos(0, e);
    el.Cantidad = 1;
    el.NumeroLineas = 0;
    el.Nombre = PosibleNombreLista(QStringLiteral("Nuevo Elemento"), e);
    return e;
}

int CopiarElementos(std::vector<int16_t> elegidos) {
    int copias = 0;
    // The list is fixed before copying starts, so copies are never copied again; copies go to the
    // end and stop at the element limit after one message.
    for (int16_t e : Ordenados(std::move(elegidos), ElementosAbiertos())) {
        if (ElementosAbiertos() >= MaxElementos) {
            MsgBox(MensajeLimiteElementos);
            break;
        }
        CambiosSinGuardar = true;
        const int16_t nuevo = NuevoUltimoElemento();
        Elementos(0, nuevo) = Elementos(0, e);
        Elementos(0, nuevo).Nombre = PosibleNombreLista(QStringLiteral("Copia de ") + Elementos(0, e).Nombre, nuevo);
        ++copias;
    }
    return copias;
}

int EliminarElementos(std::vector<int16_t> elegidos) {
    std::vector<int16_t> orden = Ordenados(std::move(elegidos), ElementosAbiertos());
    if (orden.empty()) return 0;
    CambiosSinGuardar = true;
    // Going from the highest number down means each number still to be removed lies below the ones
    // already removed.
    for (auto it = orden.rbegin(); it != orden.rend(); ++it) EliminarElemento(*it);
    return int(orden.size());
}

ResultadoNombre RenombrarElemento(int16_t elemento, const QString& texto, QString& mostrado) {
    if (!ElementoDeLaCartilla(elemento)) {
        // Outside the schedule the typed text is shown back and no message is given.
        mostrado = texto;
        return ResultadoNombre::SinElemento;
    }
    const QString nombre = ReemplaceCaracter(34, texto);
    mostrado = nombre;
    if (nombre.trimmed().isEmpty()) {
        MsgBox(MensajeSinNombre);
        mostrado = Elementos(0, elemento).Nombre;
        return ResultadoNombre::SinNombre;
    }
    if (NombreElementoRepetido(nombre, elemento)) {
        MsgBox(MensajeNombreExiste);
        // The repeated name stays on show while the element keeps its old name.
        return ResultadoNombre::Repetido;
    }
    Elementos(0, elemento).Nombre = nombre;
    CambiosSinGuardar = true;
    return ResultadoNombre::Aceptado;
}

bool AceptarLineaEnElemento(int16_t elemento, bool editando, int16_t& lineaActual, const QString& texto) {
    if (!ElementoDeLaCartilla(elemento)) {
        MsgBox(MensajeSinElemento);
        return false;
    }
    ElementoCartilla& el = Elementos(0, elemento);
    // A new line is appended when not editing or when the current line number is not in use;
    // lineaActual then names it.
    const bool enUso = lineaActual >= 1 && lineaActual <= el.NumeroLineas;
    if (!editando || !enUso) {
        if (el.NumeroLineas >= MaxLineas) {
            MsgBox(MensajeLimiteLineas);
            return false;
        }
        el.NumeroLineas = static_cast<int16_t>(el.NumeroLineas + 1);
        lineaActual = el.NumeroLineas;
    }
    // A line is stored from its first character: blanks before it would only indent it in the
    // lists and the file.
    qsizetype blancos = 0;
    while (blancos < texto.size() && texto[blancos] == QLatin1Char(' ')) ++blancos;
    // Only spaces are stripped; a tab at the start stays.
    const QString linea = texto.mid(blancos);
    AdicionarLineaaelemento(EdicionActiva.Ulmeta ? FormatearLinea(linea, 0, 0) : linea, elemento, lineaActual);
    CambiosSinGuardar = true;
    return true;
}

int CopiarLineas(int16_t elemento, std::vector<int16_t> elegidas) {
    if (!ElementoDeLaCartilla(elemento)) return 0;
    ElementoCartilla& el = Elementos(0, elemento);
    // A full element refuses with a message even before the chosen lines are looked at.
    if (el.NumeroLineas >= MaxLineas) {
        MsgBox(MensajeLimiteLineas);
        return 0;
    }
    CambiosSinGuardar = true;
    int copias = 0;
    // The chosen list is fixed against the count before copying, so appended copies are never
    // copied again.
    for (int16_t i : Ordenados(std::move(elegidas), el.NumeroLineas)) {
        if (el.NumeroLineas >= MaxLineas) {
            MsgBox(MensajeLimiteLineas);
            break;
        }
        el.NumeroLineas = static_cast<int16_t>(el.NumeroLineas + 1);
        el.Lineas[size_t(el.NumeroLineas)] = el.Lineas[size_t(i)];
        ++copias;
    }
    return copias;
}

int EliminarLineas(int16_t elemento, std::vector<int16_t> elegidas) {
    if (!ElementoDeLaCartilla(elemento)) return 0;
    std::vector<int16_t> orden = Ordenados(std::move(elegidas), Elementos(0, elemento).NumeroLineas);
    if (orden.empty()) return 0;
    CambiosSinGuardar = true;
    // Descending order keeps each pending line number valid while ElimineLineaDeDEfinicion shifts
    // the later lines down.
    for (auto it = orden.rbegin(); it != orden.rend(); ++it) ElimineLineaDeDEfinicion(elemento, *it);
    return int(orden.size());
}
