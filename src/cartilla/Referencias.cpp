/*
 * Keeps the reference table, where each entry pairs a short code with one canonical definition
 * text, and SerieReferencias holds the next code to try. CrearReferencias asks for the series when
 * needed and skips a definition already present. Otherwise it takes the code from
 * SiguienteReferenciaLibre, which steps the series with IncrementarCodigo until no entry uses it.
 * BuscarReferencia is the lookup that can create entries on a miss. Every scan covers entries
 * 1..NumeroEnUso().
 */
#include "cartilla/Referencias.h"

#include <algorithm>

#include "cartilla/Polilinea.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/VariablesImpresion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

std::array<ReferenciaDefinicion, MaxReferencias + 1> ReferenciasDefinicion;
int16_t NumeroReferencias = 0;
QString SerieReferencias;

namespace {

bool EsDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString RellenarConCeros(QString s, qsizetype ancho) {
    while (s.size() < ancho) s.prepend(QLatin1Char('0'));
    return s;
}

// Loops stop at this bound, so an out-of-range NumeroReferencias never indexes past the array.
int NumeroEnUso() {
    return std::clamp<int>(NumeroReferencias, 0, MaxReferencias);
}

}  // namespace

QString IncrementarCodigo(const QString& codigo) {
    const QString t = codigo.trimmed();
    if (t.isEmpty()) return QStringLiteral("1");
    // An all-number code keeps its width with leading zeros: "0099" gives 100, padded to "0100". A
    // longer result is never cut, so "99" gives "100".
    if (EsNumero(t)) {
        const QString s = TextoPlano(Val(t) + 1);
        return s.size() < t.size() ? RellenarConCeros(s, t.size()) : s;
    }
    // Z and z are not stepped, so "AZ" falls through to the "-1" suffix.
    const QChar c = t.back();
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Y')) || (c >= QLatin1Char('a') && c <= QLatin1Char('y'))) {
        return t.left(t.size() - 1) + QChar(c.unicode() + 1);
    }
    // A trailing run of digits is stepped as a number. For "R09" the scan stops at R, so the head
    // is "R" and "09" becomes 10 padded to two digits, giving "R10".
    if (EsDigito(c)) {
        qsizetype i = t.size() - 2;
        while (i >= 0 && EsDigito(t.at(i))) --i;
        if (i < 0) return t + QStringLiteral("-1");
        const QString cabeza = t.left(i + 1);
        const QString numero = t.mid(i + 1);
        return cabeza + RellenarConCeros(TextoPlano(Val(numero) + 1), numero.size());
    }
    return t + QStringLiteral("-1");
}

bool ExisteReferencia(const QString& codigo) {
    const QString buscado = codigo.trimmed();
    for (int i = 1; i <= NumeroEnUso(); ++i) {
        if (ReferenciasDefinicion[size_t(i)].Referencia.trimmed() == buscado) return true;
    }
    return false;
}

QString SiguienteReferenciaLibre() {
    // Every step moves past a taken code, and at most 600 codes are taken, so this ends.
    while (ExisteReferencia(SerieReferencias)) SerieReferencias = IncrementarCodigo(SerieReferencias);
    return SerieReferencias;
}

void CrearReferencias(const QString& definicion) {
    // The series is asked only for the first reference, or when codes are printed and no series is
    // set yet; R00 is suggested.
    if (NumeroReferencias <= 0 || (SerieReferencias.isEmpty() && ImprimirReferencias != 0)) {
        SerieReferencias = InputBoxGuardable(QStringLiteral("Serie para referencias"),
                                             QStringLiteral("Serie para referencias"), QStringLiteral("R00"));
    }
    const QString buscada = definicion.trimmed();
    // A definition already present ends the call here, before the capacity check, so a known
    // definition never shows the full-table message.
    for (int i = 1; i <= NumeroEnUso(); ++i) {
        if (ReferenciasDefinicion[size_t(i)].Definicion.trimmed() == buscada) return;
    }
    if (NumeroReferencias >= MaxReferencias) {
        MsgBox(QStringLiteral("Se ha superado la maxima cantidad de referencias"));
        return;
    }
    // SiguienteReferenciaLibre leaves SerieReferencias on this code, so the next search starts
    // from it and steps past it.
    const QString codigo = SiguienteReferenciaLibre().trimmed();
    ++NumeroReferencias;
    ReferenciasDefinicion[size_t(NumeroReferencias)].Referencia = codigo;
    ReferenciasDefinicion[size_t(NumeroReferencias)].Definicion = buscada;
}

void ActualizarReferencias() {
    for (int i = 1; i <= NumeroEnUso(); ++i) {
        ReferenciaDefinicion& r = ReferenciasDefinicion[size_t(i)];
        // Stored definitions carry no quantity, so a quantity of 1 is put in front to form a whole
        // line, and the trimmed result replaces the definition.
        r.Definicion = TextoDeLinea(QStringLiteral("1  ") + r.Definicion, 0, 0, 0, 0).trimmed();
    }
}

QString BuscarReferencia(const QString& definicion, int16_t crear) {
    QString clave = definicion.trimmed();
    const qsizetype f = clave.indexOf(QLatin1Char('F'));
    if (f >= 0) clave = clave.left(f).trimmed();
    for (int i = 1; i <= NumeroEnUso(); ++i) {
        if (ReferenciasDefinicion[size_t(i)].Definicion.trimmed() == clave) {
            return ReferenciasDefinicion[size_t(i)].Referencia.trimmed();
        }
    }
    if (crear == 0) return QStringLiteral("N/D");
    const int16_t antes = NumeroReferencias;
    CrearReferencias(clave);
    // The definition was just searched for and missed, so an unchanged count means
    // CrearReferencias refused a full table.
    if (NumeroReferencias == antes) return QStringLiteral("N/D");
    return ReferenciasDefinicion[size_t(NumeroReferencias)].Referencia.trimmed();
}
