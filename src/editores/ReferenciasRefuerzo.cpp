/*
 * Keeps the reinforcement reference table in step with the references window. Typed codes are
 * checked and stored in entries 1..NumeroReferencias. The table is written as a count line
 * followed by a code line and a definition line per entry, and a chosen file is read back, adding
 * only pairs whose definition and code are both new. HuboError is the shared outcome, -1 after a
 * failed or cancelled step. AdicionarArchivoReferencias needs its calls in order:
 * NombreArchivoReferenciaRefuerzo first sets ArchivoReferencias and HuboError, and only then is
 * that file read.
 */
#include "editores/ReferenciasRefuerzo.h"

#include "cartilla/Cartilla.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

QString ArchivoReferencias;

bool AceptarCodigosReferencias(const QStringList& codigos) {
    // Set to -1 first so every early return leaves it set; it is cleared only once the codes are
    // stored, and nothing is stored unless every check passes.
    HuboError = -1;
    const int n = std::clamp<int>(NumeroReferencias, 0, MaxReferencias);
    QStringList c;
    // A grid that gives fewer codes than entries reads the missing ones as empty, which the next
    // check refuses.
    for (int i = 0; i < n; ++i) c << codigos.value(i).trimmed();
    for (int i = 0; i < n; ++i)
        if (c[i].isEmpty()) {
            MsgBox(QStringLiteral("No puede haber referencias nulas"));
            return false;
        }
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (c[i] == c[j]) {
                MsgBox(QStringLiteral("No puede haber dos referencias iguales"));
                return false;
            }
    // The table is 1-based: code 0 of the list goes to entry 1.
    for (int i = 0; i < n; ++i) ReferenciasDefinicion[size_t(i + 1)].Referencia = c[i];
    HuboError = 0;
    return true;
}

void CrearReferenciasDeCartilla() {
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        const int lineas = std::clamp<int>(el.NumeroLineas, 0, static_cast<int>(el.Lineas.size()) - 1);
        for (int l = 1; l <= lineas; ++l) CrearReferencias(TextoDeLinea(el.Lineas[size_t(l)], 0, 0, 0, 0));
    }
}

QStringList LineasArchivoReferencias() {
    const int n = std::clamp<int>(NumeroReferencias, 0, MaxReferencias);
    // With 3 entries the list holds 7 lines: the count, then the code and definition of entries 1,
    // 2 and 3.
    QStringList lineas{Str(static_cast<int16_t>(n)) + QLatin1Char(' ')};
    for (int k = 1; k <= n; ++k)
        lineas << ReferenciasDefinicion[size_t(k)].Referencia << ReferenciasDefinicion[size_t(k)].Definicion;
    return lineas;
}

bool GuardarArchivoReferencias() {
    if (NumeroReferencias <= 0) {
        MsgBox(QStringLiteral("No se han creado referencias"));
        return false;
    }
    OpcionesArchivo o;
    o.filtro = QStringLiteral("Referecnias de Refuerzo(*.refref)|*.refref|");
    o.nombreInicial = ArchivoReferencias;
    QString ruta = DialogoGuardarArchivo(o);
    if (ruta.isEmpty()) {
        HuboError = -1;
        return false;
    }
    // The extension is added only when the whole path has no dot, including any dot in a folder
    // name.
    if (!ruta.contains(QLatin1Char('.'))) ruta += QStringLiteral(".RefRef");
    // Remembered before writing, so the next dialog starts from it even when the write fails.
    ArchivoReferencias = ruta;
    QByteArray contenido;
    for (const QString& l : LineasArchivoReferencias()) contenido += HaciaWindows1252(l) + "\r\n";
    QString error;
    if (!ReemplazarArchivo(RutaLocal(ruta), contenido, &error)) {
        MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ruta);
        HuboError = -1;
        return false;
    }
    return true;
}

void NombreArchivoReferenciaRefuerzo() {
    HuboError = 0;
    OpcionesArchivo o;
    o.filtro = QStringLiteral("ReferenciaRefuerzo (*.RefRef)|*.RefREf|");
    o.nombreInicial = ArchivoReferencias;
    const QString ruta = DialogoAbrirArchivo(o);
    if (ruta.isEmpty()) {
        HuboError = -1;
        return;
    }
    ArchivoReferencias = ruta;
    // Whether the file is there is left to its reader, which tells one it could not look at or read.
    if (ruta.trimmed().isEmpty()) HuboError = -1;
}

bool AdicionarReferenciasDeLineas(const QStringList& lineas) {
    if (lineas.isEmpty()) return false;
    const double n = Val(lineas[0]);
    for (int k = 1; k <= n; ++k) {
        // A file that announces more pairs than it holds ends the reading where it ends.
        if (2 * k >= lineas.size()) return false;
        const QString codigo = lineas[2 * k - 1];
        const QString definicion = lineas[2 * k];
        // Checked before each pair, so a full table stops the reading at the first pair that would
        // not fit.
        if (NumeroReferencias >= MaxReferencias) return false;
        if (BuscarReferencia(definicion, 0) == QLatin1String("N/D") && !ExisteReferencia(codigo)) {
            ++NumeroReferencias;
            ReferenciasDefinicion[size_t(NumeroReferencias)] = {codigo.trimmed(), definicion.trimmed()};
        }
    }
    return true;
}

bool AdicionarArchivoReferencias() {
    NombreArchivoReferenciaRefuerzo();
    // HuboError is -1 here when the dialog was cancelled.
    if (HuboError) return false;
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ArchivoReferencias, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ArchivoReferencias, motivo)) {
        HuboError = -1;
        return false;
    }
    return AdicionarReferenciasDeLineas(lineas);
}
