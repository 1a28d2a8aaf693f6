/*
 * Records every dialog a test's code shows and answers it from a queue the test fills beforehand.
 * The Responder methods append answers; each dialog method first appends a Mostrado describing
 * what was asked, then calls Tomar, which hands out the queue's head only when its kind matches.
 * Otherwise the queue is left as it is, a line is added to the unexpected list and the cancel
 * answer is given. Limpiar empties all three lists.
 */
#include "plataforma/DialogosGuionados.h"

#include <QFileInfo>

#include "plataforma/Rutas.h"

namespace {
// English name of each kind, the prefix of an unexpected-dialog description such as "font: Arial".
const char* NombreTipo(DialogosGuionados::Tipo tipo) {
    switch (tipo) {
        case DialogosGuionados::Tipo::Mensaje: return "message";
        case DialogosGuionados::Tipo::Entrada: return "input";
        case DialogosGuionados::Tipo::AbrirArchivo: return "open file";
        case DialogosGuionados::Tipo::GuardarArchivo: return "save file";
        case DialogosGuionados::Tipo::ElegirCarpeta: return "folder";
        case DialogosGuionados::Tipo::ElegirFuente: return "font";
        case DialogosGuionados::Tipo::ElegirImpresora: return "printer";
    }
    return "?";
}

// Open and save answers share one kind in the queue: a test only says which path is chosen.
bool MismoTipo(DialogosGuionados::Tipo cola, DialogosGuionados::Tipo pedido) {
    using T = DialogosGuionados::Tipo;
    // ResponderArchivo queues only the AbrirArchivo kind, so this is what lets a save dialog take
    // a queued file answer.
    if (cola == T::AbrirArchivo) return pedido == T::AbrirArchivo || pedido == T::GuardarArchivo;
    return cola == pedido;
}
// The folder a file dialog starts in: the folder of a proposed name that has one, else the starting
// folder, as a local path.
QString CarpetaDeInicio(const OpcionesArchivo& o) {
    const QString nombre = RutaLocal(o.nombreInicial);
    // A proposed "/datos/lista.kvz" starts in "/datos"; a bare "lista.kvz" falls back to
    // carpetaInicial.
    if (nombre.contains(QLatin1Char('/'))) return QFileInfo(nombre).absolutePath();
    return RutaLocal(o.carpetaInicial);
}
// The file name a file dialog proposes, without its folder.
QString NombrePropuesto(const OpcionesArchivo& o) {
    return QFileInfo(RutaLocal(o.nombreInicial)).fileName();
}
}  // namespace

void DialogosGuionados::ResponderMensaje(int respuesta) {
    Respuesta r;
    r.tipo = Tipo::Mensaje;
    r.numero = respuesta;
    cola_.append(r);
}

void DialogosGuionados::ResponderEntrada(const QString& texto) {
    Respuesta r;
    r.tipo = Tipo::Entrada;
    r.texto = texto;
    cola_.append(r);
}

void DialogosGuionados::ResponderArchivo(const QString& ruta) {
    Respuesta r;
    r.tipo = Tipo::AbrirArchivo;
    r.texto = ruta;
    cola_.append(r);
}

void DialogosGuionados::ResponderCarpeta(const QString& ruta) {
    Respuesta r;
    r.tipo = Tipo::ElegirCarpeta;
    r.texto = ruta;
    cola_.append(r);
}

void DialogosGuionados::ResponderFuente(const FuenteElegida& fuente, bool aceptada) {
    Respuesta r;
    r.tipo = Tipo::ElegirFuente;
    r.fuente = fuente;
    r.aceptada = aceptada;
    cola_.append(r);
}

void DialogosGuionados::ResponderImpresora(const ImpresoraElegida& impresora, bool aceptada) {
    Respuesta r;
    r.tipo = Tipo::ElegirImpresora;
    r.impresora = impresora;
    r.aceptada = aceptada;
    cola_.append(r);
}

QStringList DialogosGuionados::TextosMostrados() const {
    QStringList textos;
    for (const Mostrado& m : mostrados_) textos.append(m.texto);
    return textos;
}

QStringList DialogosGuionados::Inesperados() const { return inesperados_; }
bool DialogosGuionados::QuedanRespuestas() const { return !cola_.isEmpty(); }

void DialogosGuionados::Limpiar() {
    cola_.clear();
    mostrados_.clear();
    inesperados_.clear();
}

// Precondition: every caller appends its Mostrado first, so last() is the dialog being answered
// and never reads an empty list.
bool DialogosGuionados::Tomar(Tipo tipo, Respuesta& respuesta) {
    // Only the head is looked at: answers are used strictly in queue order, and an unmatched head
    // stays for a later dialog of its kind.
    if (!cola_.isEmpty() && MismoTipo(cola_.first().tipo, tipo)) {
        respuesta = cola_.takeFirst();
        return true;
    }
    const Mostrado& ultimo = mostrados_.last();
    inesperados_.append(QStringLiteral("%1: %2").arg(QLatin1String(NombreTipo(tipo)), ultimo.texto));
    return false;
}

int DialogosGuionados::Mensaje(const QString& texto, int botones, const QString& titulo) {
    mostrados_.append({Tipo::Mensaje, titulo, texto, botones, QString(), QString(), false});
    Respuesta r;
    if (Tomar(Tipo::Mensaje, r)) return r.numero;
    // Unanswered: the answer follows the button set in the low three bits; vbYesNoCancel +
    // vbQuestion is 35, 35 & 7 = 3, giving vbCancel.
    const int juego = botones & 7;
    return (juego == vbOKOnly) ? int(vbOK) : (juego == vbYesNo ? int(vbNo) : int(vbCancel));
}

QString DialogosGuionados::Entrada(const QString& texto, const QString& titulo, const QString&) {
    mostrados_.append({Tipo::Entrada, titulo, texto, 0, QString(), QString(), false});
    Respuesta r;
    // A queued "" and an unexpected dialog both return "", as a cancelled real dialog does.
    return Tomar(Tipo::Entrada, r) ? r.texto : QString();
}

QString DialogosGuionados::AbrirArchivo(const OpcionesArchivo& opciones) {
    // Title and filter are recorded joined by "|", so a test checks both in one string.
    mostrados_.append({Tipo::AbrirArchivo, opciones.titulo, opciones.titulo + QLatin1Char('|') + opciones.filtro, 0,
                       CarpetaDeInicio(opciones), NombrePropuesto(opciones), false});
    Respuesta r;
    return Tomar(Tipo::AbrirArchivo, r) ? r.texto : QString();
}

QString DialogosGuionados::GuardarArchivo(const OpcionesArchivo& opciones) {
    mostrados_.append({Tipo::GuardarArchivo, opciones.titulo, opciones.titulo + QLatin1Char('|') + opciones.filtro, 0,
                       CarpetaDeInicio(opciones), NombrePropuesto(opciones), opciones.confirmarReemplazo});
    Respuesta r;
    return Tomar(Tipo::GuardarArchivo, r) ? r.texto : QString();
}

QString DialogosGuionados::ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) {
    mostrados_.append({Tipo::ElegirCarpeta, titulo, titulo, 0, RutaLocal(carpetaInicial), QString(), false});
    Respuesta r;
    return Tomar(Tipo::ElegirCarpeta, r) ? r.texto : QString();
}

bool DialogosGuionados::ElegirFuente(FuenteElegida& fuente) {
    mostrados_.append({Tipo::ElegirFuente, QString(), fuente.nombre, 0, QString(), QString(), false});
    Respuesta r;
    // An answer queued with aceptada false is used up yet leaves fuente untouched, like a cancel.
    if (!Tomar(Tipo::ElegirFuente, r) || !r.aceptada) return false;
    fuente = r.fuente;
    return true;
}

bool DialogosGuionados::ElegirImpresora(ImpresoraElegida& impresora) {
    mostrados_.append({Tipo::ElegirImpresora, QString(), impresora.nombre, 0, QString(), QString(), false});
    Respuesta r;
    if (!Tomar(Tipo::ElegirImpresora, r) || !r.aceptada) return false;
    impresora = r.impresora;
    return true;
}
