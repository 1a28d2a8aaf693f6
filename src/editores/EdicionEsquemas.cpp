/*
 * Carries out the work of the scheme editor and the folder loader on the table Esquemas, with
 * entry 0 as the working copy. AplicarVariablesEsquema rebuilds the variables of entry 0.
 * TextoConValoresEsquema and LineaDeComprobacionEsquema then build the check line from them.
 * EsquemaCeroListoParaGuardar stores the reference and polyline in entry 0 once the verdict allows
 * it, and AceptarEsquemaCero copies entry 0 into the table. File reads refuse an over-large
 * variable count before parsing, and BarraProvisionalEsquemas supplies a bar name for the check
 * line when type 1 has none.
 */
#include "editores/EdicionEsquemas.h"

#include <QDir>
#include <algorithm>

#include "archivos/EsquemasYMarcas.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Barras.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {
DatosEsquema& Cero() {
    return Esquemas[0];
}

// The count a scheme line declares (second field), before any clamp.
int VariablesDeclaradas(const QString& linea) {
    int16_t n = 0;
    // Fewer than two fields give 0, so such a line is not refused here and goes on to
    // LeerEsquemaDeLinea.
    SepareCampos(linea, n, 0);
    return n >= 2 ? CInt(CamposValor[2]) : 0;
}
}  // namespace

QString AplicarVariablesEsquema(std::vector<FilaVariable>& filas) {
    DatosEsquema& e = Cero();
    // Reset first: slots start at 1, and every error return leaves entry 0 without variables, even
    // rows already stored.
    e.NumeroVariables = 0;
    int cuenta = 0;
    const int total = std::min<int>(static_cast<int>(filas.size()), MaxVariablesEsquema);
    for (int r = 0; r < total; ++r) {
        const QString nombre = filas[size_t(r)].Nombre.trimmed();
        if (nombre.contains(QLatin1Char(' '))) {
            e.NumeroVariables = 0;
            return QStringLiteral("La variable no puede contener espacios");
        }
        if (!nombre.isEmpty() && EsNumero(nombre)) {
            e.NumeroVariables = 0;
            return QStringLiteral("La variable no puede ser un número");
        }
        // Empty rows take no slot: rows "A", "", "B" become variables 1 and 2.
        if (nombre.isEmpty()) continue;
        ++cuenta;
        VariableEsquema& v = e.Variables[size_t(cuenta)];
        v.Nombre = nombre;
        v.ValorOmision = static_cast<float>(Val(filas[size_t(r)].Valor));
        // Only earlier variables are searched: rows A=5 then A=7 give both the default 5, and the
        // second row's text becomes "5".
        for (int k = 1; k < cuenta; ++k) {
            if (e.Variables[size_t(k)].Nombre == nombre) {
                v.ValorOmision = e.Variables[size_t(k)].ValorOmision;
                break;
            }
        }
        filas[size_t(r)].Valor = TextoPlano(v.ValorOmision);
        // The position left in the slot is kept; a value outside the open range 0..1, NaN
        // included, becomes the centre.
        if (!(v.PosicionX > 0 && v.PosicionX < 1)) v.PosicionX = 0.5f;
        if (!(v.PosicionY > 0 && v.PosicionY < 1)) v.PosicionY = 0.5f;
        // Raised after each stored variable, so the count always matches the slots filled.
        e.NumeroVariables = static_cast<int16_t>(cuenta);
    }
    return QString();
}

QString TextoConValoresEsquema(const QString& polilinea) {
    const DatosEsquema& e = Cero();
    QString valores;
    for (int k = 1; k <= e.NumeroVariables; ++k) {
        const VariableEsquema& v = e.Variables[size_t(k)];
        // Each name and default is followed by three blanks, e.g. "L   2.5   H   1   ".
        valores += v.Nombre + QStringLiteral("   ") + TextoPlano(v.ValorOmision) + QStringLiteral("   ");
    }
    // Without variables the polyline is returned unchanged.
    return valores.isEmpty() ? polilinea : TextoPolilineaEsquema(polilinea, valores);
}

QString LineaDeComprobacionEsquema(const QString& polilinea) {
    // Uses the first name of bar type 1, which is "x" while BarraProvisionalEsquemas is installed.
    return QStringLiteral("12 P ") + Barras[1].Nomenclatura[1] + QStringLiteral("  ") +
           TextoConValoresEsquema(polilinea);
}

bool EsquemaCeroListoParaGuardar(const QString& referencia, const QString& veredicto, const QString& polilinea) {
    if (referencia.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No se encontró referencia"));
        return false;
    }
    if (referencia.contains(QLatin1Char(' '))) {
        MsgBox(QStringLiteral("La referencia no puede contener espacios"));
        return false;
    }
    // An empty verdict passes; only a verdict other than "BIEN" refuses.
    if (!veredicto.isEmpty() && veredicto != QLatin1String("BIEN")) {
        MsgBox(QStringLiteral("No está bien definido el esquema"));
        return false;
    }
    Cero().Nombre = referencia.trimmed().toUpper();
    Cero().Polilinea = polilinea;
    return true;
}

bool NombreArchivoEsquemaValido(const QString& ruta, const QString& nombre) {
    const QString final = nombre.toUpper() + QStringLiteral(".ESQ");
    // Only the ending is compared: for the name "L1", both ".../l1.esq" and ".../AL1.ESQ" pass.
    return ruta.toUpper().endsWith(final);
}

bool GuardarArchivoEsquema(int16_t i, const QString& ruta) {
    if (i < 0 || i > MaxEsquemas) return false;
    EscritorTexto archivo;
    if (!archivo.Abrir(ruta)) return false;
    archivo.EscribirLinea(LineaDeEsquema(i));
    return archivo.Cerrar();
}

bool LeerArchivoEsquema(int16_t i, const QString& ruta) {
    LectorTexto archivo;
    const LecturaOpcional lectura = archivo.Abrir(ruta);
    // A failed open ends here with false.
    if (!LeidoOAvisado(lectura, ruta, archivo.Motivo())) return false;
    const QString linea = archivo.LeerLinea();
    // Checked before parsing, so a refused file leaves entry i unchanged.
    if (VariablesDeclaradas(linea) > MaxVariablesEsquema) {
        MsgBox(QStringLiteral("El esquema de ") + ruta + QStringLiteral(" tiene más de ") +
               QString::number(MaxVariablesEsquema) + QStringLiteral(" variables"));
        return false;
    }
    LeerEsquemaDeLinea(linea, i);
    return true;
}

int16_t AceptarEsquemaCero() {
    const int16_t j = BuscarEsquema(Cero().Nombre);
    // An existing scheme is overwritten in place and keeps its index.
    if (j > 0) {
        Esquemas[size_t(j)] = Cero();
        return j;
    }
    if (NumeroEsquemas >= MaxEsquemas) {
        MsgBox(QStringLiteral("No caben más de ") + QString::number(MaxEsquemas) + QStringLiteral(" esquemas"));
        return 0;
    }
    ++NumeroEsquemas;
    Esquemas[size_t(NumeroEsquemas)] = Cero();
    // Sorting moves the new scheme, so its index is looked up again afterwards.
    OrdenarEsquemas();
    return BuscarEsquema(Cero().Nombre);
}

int CargarCarpetaEsquemas(const QString& carpeta) {
    const QDir dir(carpeta);
    const QStringList archivos =
        dir.entryList({QStringLiteral("*.esq"), QStringLiteral("*.ESQ")}, QDir::Files, QDir::Name);
    int leidos = 0;
    bool avisado = false;
    for (const QString& nombre : archivos) {
        const QString ruta = dir.filePath(nombre);
        // The lookup uses the file name as listed, extension included.
        const int16_t j = BuscarEsquema(nombre);
        if (j > 0) {
            if (LeerArchivoEsquema(j, ruta)) ++leidos;
            continue;
        }
        if (NumeroEsquemas >= MaxEsquemas) {
            // The full-table message is shown once per folder; the remaining new files are skipped
            // silently.
            if (!avisado)
                MsgBox(QStringLiteral("No caben más de ") + QString::number(MaxEsquemas) + QStringLiteral(" esquemas"));
            avisado = true;
            continue;
        }
        // Read into the next free slot; the count grows only when the file was read.
        const auto nuevo = static_cast<int16_t>(NumeroEsquemas + 1);
        if (LeerArchivoEsquema(nuevo, ruta)) {
            NumeroEsquemas = nuevo;
            ++leidos;
        }
    }
    // Sorted once after every file, since each new scheme went to the end.
    OrdenarEsquemas();
    return leidos;
}

void BarraProvisionalEsquemas::Instalar() {
    instalada_ = false;
    // With a name present nothing is installed and instalada_ stays false, so Retirar does
    // nothing.
    if (!Barras[1].Nomenclatura[1].isEmpty()) return;
    Barras[1].Nomenclatura[1] = QStringLiteral("x");
    NumeroBarras = 1;
    instalada_ = true;
}

void BarraProvisionalEsquemas::Retirar() {
    if (!instalada_) return;
    // The count is cleared only while the placeholder name still stands; a real name entered
    // meanwhile keeps NumeroBarras.
    if (Barras[1].Nomenclatura[1] == QLatin1String("x")) NumeroBarras = 0;
    instalada_ = false;
}
