/*
 * Imports the elements of another schedule file into the open schedule, appending them after the
 * elements already there. ImportarElementos reads the file named by ArchivoImportacion and
 * dispatches on its content. A format marker in the first 64 bytes leads through
 * AbrirImportacionBinaria to ImportarDeCartilla, a first line starting KESTRA leads to
 * ImportarDeTexto, and a short number leads to ImportarDeTextoAntiguo. Every path gives imported
 * elements unique names, and the binary and KESTRA paths also merge group quantities into
 * same-named groups and rebuild Total. Failures are shown by message and set ErrorCompartido,
 * which the dispatching functions clear first.
 */
#include "archivos/ImportarCartilla.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/EsquemasYMarcas.h"
#include "archivos/MallaSimilar.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Grupos.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// Path of the file being imported; every reader here reads it, and every message names it.
QString ArchivoImportacion;

namespace {

// Used by the text readers only during their checking pass, so a rejected file leaves the schedule
// unchanged.
void Rechazar(const QString& motivo) {
    MsgBox(QStringLiteral("El archivo ") + ArchivoImportacion + QStringLiteral(" está dañado y no puede leerse: ") +
           motivo);
    ErrorCompartido = true;
}

bool LeerBytes(QByteArray& bytes) {
    // An existing file is found regardless of letter case; when none matches, the local form of
    // the given path is tried and its read error reported.
    const QString existente = BuscarSinMayusculas(ArchivoImportacion);
    QString motivo;
    if (!LeerArchivoEntero(existente.isEmpty() ? RutaLocal(ArchivoImportacion) : existente, bytes, &motivo)) {
        MsgBox(QStringLiteral("No fue posible abrir el archivo ") + ArchivoImportacion + QStringLiteral("\r") + motivo);
        ErrorCompartido = true;
        return false;
    }
    return true;
}

QString PrimeraLinea(const QByteArray& bytes) {
    // Only the first 64 KiB is split into lines, and value(0) gives an empty string for a file
    // with no lines.
    return LineasDeBytes(bytes.left(65536)).value(0);
}

// An imported element's name, with "?" appended while an element of the open schedule has it.
QString NombreUnico(QString nombre) {
    while (NombreElementoRepetido(nombre, 0)) nombre += QLatin1Char('?');
    return nombre;
}

// The stored form of an imported line: the quantity as read, two blanks and the canonical text.
QString LineaImportada(const QString& leida, const QString& reescrita) {
    int16_t n = 0;
    // Splits the read line into CamposTexto, whose first field is the quantity; a line starting
    // with 4 is stored as 4, two blanks, then the canonical text.
    SepareCampos(leida, n, 0);
    const QString cantidad = CamposTexto[1];
    // The canonical text comes from reescrita, which can differ from leida when a similar mesh was
    // substituted.
    return cantidad + QStringLiteral("  ") + TextoDeLinea(reescrita, 1, 0, 0, 0);
}

int Cuenta(const QString& texto, int maximo) {
    // A count read from the file is held within 0..maximo so it cannot index past a table: -3
    // gives 0, and anything above maximo gives maximo.
    return std::clamp<int>(CInt(Val(texto)), 0, maximo);
}

void VaciarCartillaSinLineas() {
    // An open schedule holding one element with no lines counts as empty, so the first imported
    // element takes slot 1 instead of following a blank one.
    if (NumeroElementos[0] <= 1 && Elementos(0, 1).NumeroLineas == 0) NumeroElementos[0] = 0;
}

// The group of the open schedule that takes an imported group's quantities: an existing group of
// that name, or a new one. 0 at the group limit (after its message).
int16_t GrupoParaImportar(const QString& nombre) {
    // A group name already in the schedule reuses that group.
    if (NombreGrupoRepetido(nombre, 0)) return IndiceGrupo(nombre);
    // No group is added past 29; on 0 the caller stops the import.
    if (NumeroGrupos >= 29) {
        MsgBox(QStringLiteral("Se excede la máxima cantidad de grupos"));
        return 0;
    }
    ++NumeroGrupos;
    // The new slot is cleared so that no quantities from its earlier use remain.
    BorrarGrupo(NumeroGrupos);
    Grupos[size_t(NumeroGrupos)].Nombre = nombre;
    return NumeroGrupos;
}

void TerminarGrupos(int importados) {
    // The imported elements are counted only here, after their groups are filled.
    NumeroElementos[0] = int16_t(NumeroElementos[0] + importados);
    // Total is rebuilt from scratch as the only selected group, and SumarGrupos then recomputes
    // it.
    BorrarGrupo(1);
    Grupos[1].Nombre = QStringLiteral("Total");
    Grupos[1].Seleccionado = -1;
    for (int g = 2; g <= NumeroGrupos; ++g) Grupos[size_t(g)].Seleccionado = 0;
    SumarGrupos();
}

}  // namespace

void ImportarElementos() {
    // Runs before anything is read, so the open schedule is converted even when the import then
    // fails.
    LlevarCartillaAMetrosYKilogramos();
    ErrorCompartido = false;
    // The file's mesh types are merged into the working table: nothing is merged into a table whose
    // catalogue could not be read, since the catalogue read again would take its place. It is read
    // again first.
    if (ReleerMallasNoLeidas() == LecturaMallas::NoLeidas) {
        MsgBox(QStringLiteral("No fue posible importar el archivo ") + ArchivoImportacion + QStringLiteral("\r") +
               MallasNoLeidas);
        ErrorCompartido = true;
        return;
    }
    QByteArray bytes;
    if (!LeerBytes(bytes)) return;
    // The binary layout's first record holds the marker within its first bytes.
    if (bytes.left(64).contains(HaciaWindows1252(MarcaFormatoCartilla)))
        AbrirImportacionBinaria();
    else
        ImportarSegunFormatoTexto();
}

void ImportarSegunFormatoTexto() {
    ErrorCompartido = false;
    QByteArray bytes;
    // The file is read afresh, so this entry also works when called on its own.
    if (!LeerBytes(bytes)) return;
    const QString primera = PrimeraLinea(bytes);
    // A first line starting KESTRA is the record layout, a number shorter than 6 characters (for
    // example 12) is the older element-count layout, and anything else is refused.
    if (primera.startsWith(QLatin1String("KESTRA"))) {
        VaciarCartillaSinLineas();
        ImportarDeTexto();
        if (!ErrorCompartido) {
            // The list and print group are refreshed only after a clean import.
            LlenarListaFy();
            HacerGrupoImpresion();
        }
    } else if (Val(primera) > 0 && primera.size() < 6) {
        ImportarDeTextoAntiguo();
    } else {
        MsgBox(QStringLiteral("El archivo ") + QStringLiteral("\r") + ArchivoImportacion + QStringLiteral("\r") +
               QStringLiteral("Pertenece a una versión anterior, Guárdelo en una versión actualizada"));
        ErrorCompartido = true;
    }
}

void AbrirImportacionBinaria() {
    ErrorCompartido = false;
    if (!AbrirArchivoCartillaLectura(ArchivoImportacion)) {
        ErrorCompartido = true;
        return;
    }
    // The first record is consumed before the check, so ImportarDeCartilla continues from the
    // second record.
    LeerRegistro();
    if (!RevisarCartillaAbierta()) {
        // From here on, every path closes the file.
        CerrarArchivoCartilla();
        ErrorCompartido = true;
        return;
    }
    VaciarCartillaSinLineas();
    ImportarDeCartilla();
    CerrarArchivoCartilla();
    if (!ErrorCompartido) {
        LlenarListaFy();
        HacerGrupoImpresion();
    }
}

void ImportarDeCartilla() {
    // The second record holds the file's drawing preferences, and records 3 to 10 are skipped.
    const QString preferencias = LeerRegistro();
    for (int k = 3; k <= 10; ++k) LeerRegistro();
    // Every count goes through Cuenta, so a damaged count reads at most a table's worth of records
    // instead of overrunning the table.
    NumeroBarrasCartilla = int16_t(Cuenta(LeerRegistro(), MaxBarras));
    for (int i = 1; i <= NumeroBarrasCartilla; ++i) LeerRenglonBarra(BarrasCartilla[size_t(i)], LeerRegistro());
    NumeroMallasCartilla = int16_t(Cuenta(LeerRegistro(), MaxMallas));
    // The whole mesh table is emptied so that no mesh beyond the new count survives from before.
    for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
    for (int i = 1; i <= NumeroMallasCartilla; ++i) {
        // Each mesh is parsed into scratch slot 0 of Mallas and then copied out.
        LeerRenglonMalla(0, LeerRegistro(), 0, -1);
        MallasCartilla[size_t(i)] = Mallas[0];
    }

    // The file's drawing preferences apply while its lines are interpreted, and the saved ones are
    // put back on every exit below.
    const TipoPreferenciasDibujo guardadas = PreferenciasDibujo;
    PreferenciasDibujosDeLinea(preferencias);
    const int base = NumeroElementos[0];
    const int n = Cuenta(LeerRegistro(), MaxElementos);
    for (int i = 1; i <= n; ++i) {
        // Stopping here leaves the elements already written uncounted, since NumeroElementos[0]
        // grows only in TerminarGrupos.
        if (base + i > MaxElementos) {
            MsgBox(QStringLiteral("Al importar se excede el máximo número de elementos"));
            ErrorCompartido = true;
            PreferenciasDibujo = guardadas;
            return;
        }
        ElementoCartilla& el = Elementos(0, base + i);
        el.Nombre = NombreUnico(LeerRegistro());
        const int lineas = Cuenta(LeerRegistro(), MaxLineas);
        el.NumeroLineas = int16_t(lineas);
        for (int j = 1; j <= lineas; ++j) {
            const QString leida = LeerRegistro();
            // BuscarMallaSimilar returns the line to store or, when it sets ErrorCompartido, the
            // message to show.
            const QString reescrita = BuscarMallaSimilar(leida);
            if (ErrorCompartido) {
                MsgBox(reescrita);
                PreferenciasDibujo = guardadas;
                return;
            }
            // A line the interpreter rejects keeps its place: its canonical text is empty.
            el.Lineas[size_t(j)] = LineaImportada(leida, reescrita);
        }
    }
    PreferenciasDibujo = guardadas;

    // Held to MaxGrupos - 1 groups.
    const int grupos = Cuenta(LeerRegistro(), MaxGrupos - 1);
    for (int k = 0; k < 3 && grupos > 0; ++k) LeerRegistro();  // the file's "Total"
    for (int g = 2; g <= grupos; ++g) {
        const int16_t destino = GrupoParaImportar(LeerRegistro());
        if (destino == 0) {
            // Stopped at the group limit: no element is added, and the caller is told.
            ErrorCompartido = true;
            return;
        }
        // The record after the name is skipped; the one after it holds the quantities by element.
        LeerRegistro();
        int16_t campos = 0;
        SepareCampos(LeerRegistro(), campos, 0);
        // The file's element e lands at base + e, so with 5 elements already open the file's first
        // element goes to slot 6.
        for (int e = 1; e <= n; ++e) Grupos[size_t(destino)].Cantidad[size_t(base + e)] = CInt(CamposValor[size_t(e)]);
    }
    TerminarGrupos(n);

    const int esquemas = Cuenta(LeerRegistro(), MaxEsquemas);
    // Every schema record is read to keep the position in step, but only those that fit the table
    // are stored.
    for (int k = 1; k <= esquemas; ++k) {
        const QString linea = LeerRegistro();
        if (NumeroEsquemas + k <= MaxEsquemas) LeerEsquemaDeLinea(linea, int16_t(NumeroEsquemas + k));
    }
    const int referencias = Cuenta(LeerRegistro(), MaxReferencias);
    QString ultimo;
    // Each reference takes two records: the code, then the definition.
    for (int k = 1; k <= referencias; ++k) {
        const QString codigo = LeerRegistro();
        const QString definicion = LeerRegistro();
        ultimo = codigo;
        // A full table stops reading; this is the last section, so nothing after it is skipped.
        if (NumeroReferencias >= MaxReferencias) break;
        // Added only when no stored reference has this definition and the code is unused.
        if (BuscarReferencia(definicion, 0) == QLatin1String("N/D") && !ExisteReferencia(codigo)) {
            ++NumeroReferencias;
            ReferenciasDefinicion[size_t(NumeroReferencias)] = {codigo.trimmed(), definicion.trimmed()};
        }
    }
    // The last code read, whether stored or not; empty when the file has no references.
    SerieReferencias = ultimo;
}

void ImportarDeTextoAntiguo() {
    QByteArray bytes;
    if (!LeerBytes(bytes)) return;
    // The whole file is read and checked first.
    struct Leido {
        QString Nombre;
        QStringList Lineas;
    };
    std::vector<Leido> leidos;
    LectorTexto a;
    a.AbrirBytes(bytes);
    const double v = a.LeerNumero();
    // A count must round with CInt into 0..maximum. With a maximum of 100, 100.4 passes as 100 and
    // 100.6 fails, and NaN fails both comparisons.
    if (!(v > -0.5 && v < MaxElementos + 0.5))
        return Rechazar(QStringLiteral("la cantidad de elementos excede la tabla"));
    const int n = CInt(v);
    for (int i = 0; i < n; ++i) {
        // A file shorter than its counts is refused before the schedule is touched.
        if (a.FinDeArchivo()) return Rechazar(QStringLiteral("termina antes de tiempo"));
        Leido l;
        l.Nombre = a.LeerLinea();
        const double c = a.LeerNumero();
        if (!(c > -0.5 && c < MaxLineas + 0.5))
            return Rechazar(QStringLiteral("el elemento ") + l.Nombre + QStringLiteral(" tiene demasiadas líneas"));
        for (int j = 0; j < CInt(c); ++j) {
            if (a.FinDeArchivo()) return Rechazar(QStringLiteral("termina antes de tiempo"));
            l.Lineas << a.LeerLinea();
        }
        leidos.push_back(l);
    }

    // A trailing element with no lines is dropped so the first imported element takes its slot.
    if (NumeroElementos[0] > 0 && Elementos(0, NumeroElementos[0]).NumeroLineas == 0) --NumeroElementos[0];
    // This layout carries no groups, so group quantities are left as they are.
    for (const Leido& l : leidos) {
        // Elements are counted one by one here, so those added before the limit remain.
        if (NumeroElementos[0] >= MaxElementos) {
            MsgBox(QStringLiteral("Al importar se excede el máximo número de elementos"));
            ErrorCompartido = true;
            return;
        }
        const QString nombre = NombreUnico(l.Nombre);
        ++NumeroElementos[0];
        ElementoCartilla& el = Elementos(0, NumeroElementos[0]);
        el.Nombre = nombre;
        int guardadas = 0;
        for (const QString& linea : l.Lineas) {
            QString salida;
            int16_t columna = ColumnaPesoBarras;
            // Lines are checked against the current working tables, and a refused line is reported
            // twice: its text, then the reason.
            const QString respuesta = AnalizarLinea(linea, 0, 0, salida, columna, 0);
            if (respuesta != QLatin1String("BIEN")) {
                MsgBox(QStringLiteral("Error en **") + linea +
                       QStringLiteral("** del archivo donde se está importando"));
                MsgBox(respuesta);
                continue;  // the rejected line takes no place
            }
            el.Lineas[size_t(++guardadas)] = LineaImportada(linea, linea);
        }
        el.NumeroLineas = int16_t(guardadas);
        // Slots past the kept lines are cleared, dropping text left by an element that used this
        // slot before.
        for (int j = guardadas + 1; j <= MaxLineas; ++j) el.Lineas[size_t(j)].clear();
    }
}

void ImportarDeTexto() {
    // The text record layout of earlier versions: its elements are imported against the file's own
    // types, which stand in for the working tables while the lines are checked.
    QByteArray bytes;
    if (!LeerBytes(bytes)) return;
    LectorTexto a;
    a.AbrirBytes(bytes);
    const QString preferencias = a.LeerLinea();
    a.LeerLinea();
    const QString cabecera2 = a.LeerLinea().trimmed();
    // A unit line starting [{lb}] means pounds, and it must agree with PesoEnLibras.
    const bool libras = cabecera2.startsWith(QLatin1String("[{lb}]"));
    if (libras != PesoEnLibras) {
        MsgBox(QStringLiteral("No es posible la importación porque las unidades son diferentes"));
        ErrorCompartido = true;
        return;
    }
    for (int k = 4; k <= 7; ++k) a.LeerLinea();
    // Check the counts of the whole file before anything changes.
    struct Leido {
        QString Nombre;
        QStringList Lineas;
    };
    QStringList barras, mallas;
    std::vector<Leido> leidos;
    double v = a.LeerNumero();
    if (!(v > -0.5 && v < MaxBarras + 0.5)) return Rechazar(QStringLiteral("la cantidad de barras excede la tabla"));
    for (int i = 0; i < CInt(v); ++i) barras << a.LeerLinea();
    v = a.LeerNumero();
    if (!(v > -0.5 && v < MaxMallas + 0.5)) return Rechazar(QStringLiteral("la cantidad de mallas excede la tabla"));
    for (int i = 0; i < CInt(v); ++i) mallas << a.LeerLinea();
    v = a.LeerNumero();
    if (!(v > -0.5 && v < MaxElementos + 0.5))
        return Rechazar(QStringLiteral("la cantidad de elementos excede la tabla"));
    const int n = CInt(v);
    for (int i = 0; i < n; ++i) {
        if (a.FinDeArchivo()) return Rechazar(QStringLiteral("termina antes de tiempo"));
        Leido l;
        // Element names and their lines are read as fields rather than whole lines.
        l.Nombre = a.LeerCampo();
        const double c = a.LeerNumero();
        if (!(c > -0.5 && c < MaxLineas + 0.5))
            return Rechazar(QStringLiteral("el elemento ") + l.Nombre + QStringLiteral(" tiene demasiadas líneas"));
        for (int j = 0; j < CInt(c); ++j) l.Lineas << a.LeerCampo();
        leidos.push_back(l);
    }
    v = a.LeerNumero();
    // At most MaxGrupos - 1 groups pass, and the first group read is the file's Total, which the
    // merge below skips.
    if (!(v > -0.5 && v < MaxGrupos - 0.5)) return Rechazar(QStringLiteral("la cantidad de grupos excede la tabla"));
    const int grupos = CInt(v);
    struct GrupoLeido {
        QString Nombre;
        QString Cantidades;
    };
    std::vector<GrupoLeido> gruposLeidos;
    for (int g = 0; g < grupos; ++g) {
        GrupoLeido grupo;
        grupo.Nombre = a.LeerCampo();
        a.LeerLinea();  // the selection flag
        grupo.Cantidades = a.LeerLinea();
        gruposLeidos.push_back(grupo);
    }
    QStringList esquemas;
    // The schema section is optional; a file that ends after the groups has none.
    if (!a.FinDeArchivo()) {
        v = a.LeerNumero();
        if (!(v > -0.5 && v < MaxEsquemas + 0.5))
            return Rechazar(QStringLiteral("la cantidad de esquemas excede la tabla"));
        for (int i = 0; i < CInt(v); ++i) esquemas << a.LeerLinea();
    }

    // The file's types, checked against the working ones.
    NumeroBarrasCartilla = int16_t(barras.size());
    // Check pass: no name the file gives a bar may name a working bar other than the one found by
    // that bar's diameter, and a clash stops before anything changes.
    for (int i = 0; i < barras.size(); ++i) {
        LeerRenglonBarra(Barras[0], barras[i]);
        const int16_t trabajo = IndiceBarraPorDiametro(Barras[0].Diametro, 0.3f, 420);
        for (int k = 1; k <= 10; ++k) {
            const QString& nombre = Barras[0].Nomenclatura[size_t(k)];
            if (nombre.trimmed().isEmpty()) continue;
            const int16_t otra = IndiceBarraPorNomenclatura(nombre);
            if (otra > 0 && otra != trabajo) {
                MsgBox(QStringLiteral("La barra ") + nombre +
                       QStringLiteral(" está definida con otros valores en el archivo actual"));
                ErrorCompartido = true;
                return;
            }
        }
        BarrasCartilla[size_t(i + 1)] = Barras[0];
    }
    NumeroMallasCartilla = int16_t(mallas.size());
    // Meshes are checked the same way, against the working mesh matching their diameters and
    // spacings.
    for (int i = 0; i < mallas.size(); ++i) {
        LeerRenglonMalla(0, mallas[i], 0, -1);
        const TipoMalla leida = Mallas[0];
        const int16_t trabajo = BuscarOCrearMalla(leida.DiametroLongitudinal, leida.SeparacionLongitudinal,
                                                  leida.DiametroTransversal, leida.SeparacionTransversal, -1, 0, 0, 0);
        for (int k = 1; k <= MaxNombresMalla; ++k) {
            const QString& nombre = leida.Nomenclatura[size_t(k)];
            if (nombre.trimmed().isEmpty()) continue;
            const int16_t otra = IndiceMallaPorNomenclatura(nombre);
            if (otra > 0 && otra != trabajo) {
                MsgBox(QStringLiteral("La malla ") + nombre +
                       QStringLiteral(" está definida con otros valores en el archivo actual"));
                ErrorCompartido = true;
                return;
            }
        }
        MallasCartilla[size_t(i + 1)] = leida;
    }

    // The working tables are saved and replaced by the file's types so that AnalizarLinea checks
    // each line against those types; every exit below restores them.
    GuardarCopiaDeTablas();
    NumeroBarras = NumeroBarrasCartilla;
    for (int i = 1; i <= NumeroBarras; ++i) Barras[size_t(i)] = BarrasCartilla[size_t(i)];
    NumeroMallas = NumeroMallasCartilla;
    for (int i = 1; i <= NumeroMallas; ++i) Mallas[size_t(i)] = MallasCartilla[size_t(i)];
    const TipoPreferenciasDibujo guardadas = PreferenciasDibujo;
    PreferenciasDibujosDeLinea(preferencias);
    const int base = NumeroElementos[0];
    for (int i = 1; i <= n; ++i) {
        // Stopping here or on a bad line leaves the written elements uncounted, since
        // NumeroElementos[0] grows only in TerminarGrupos.
        if (base + i > MaxElementos) {
            MsgBox(QStringLiteral("Al importar se excede el máximo número de elementos"));
            ErrorCompartido = true;
            PreferenciasDibujo = guardadas;
            RestaurarCopiaDeTablas();
            return;
        }
        const Leido& l = leidos[size_t(i - 1)];
        ElementoCartilla& el = Elementos(0, base + i);
        el.Nombre = NombreUnico(l.Nombre);
        el.NumeroLineas = int16_t(l.Lineas.size());
        for (int j = 1; j <= l.Lineas.size(); ++j) {
            const QString& linea = l.Lineas[j - 1];
            QString salida;
            int16_t columna = ColumnaPesoBarras;
            // Unlike the old layout, a single refused line abandons the whole import.
            if (AnalizarLinea(linea, 0, 0, salida, columna, 0) != QLatin1String("BIEN")) {
                MsgBox(QStringLiteral("Error en ") + linea + QStringLiteral(" del archivo donde se está importando"));
                ErrorCompartido = true;
                PreferenciasDibujo = guardadas;
                RestaurarCopiaDeTablas();
                return;
            }
            el.Lineas[size_t(j)] = LineaImportada(linea, linea);
        }
    }
    PreferenciasDibujo = guardadas;
    RestaurarCopiaDeTablas();

    // g starts at 1 to skip the file's Total, and group g's quantity for file element e goes to
    // slot base + e.
    for (int g = 1; g < grupos; ++g) {
        const int16_t destino = GrupoParaImportar(gruposLeidos[size_t(g)].Nombre);
        if (destino == 0) {
            ErrorCompartido = true;
            return;
        }
        int16_t campos = 0;
        SepareCampos(gruposLeidos[size_t(g)].Cantidades, campos, 0);
        for (int e = 1; e <= n; ++e) Grupos[size_t(destino)].Cantidad[size_t(base + e)] = CInt(CamposValor[size_t(e)]);
    }
    TerminarGrupos(n);
    for (int k = 1; k <= esquemas.size(); ++k)
        if (NumeroEsquemas + k <= MaxEsquemas) LeerEsquemaDeLinea(esquemas[k - 1], int16_t(NumeroEsquemas + k));

    // The file's types are merged into the working tables.
    const int antes = NumeroElementos[0] - n;
    // Resetting the count drops the imported elements, while bar and mesh names merged so far
    // stay.
    auto fallar = [&](const QString& mensaje) {
        MsgBox(mensaje);
        ErrorCompartido = true;
        NumeroElementos[0] = int16_t(antes);
    };
    // Merge pass: a bar whose diameter exists gains the names it lacks, and otherwise the bar is
    // appended whole.
    for (const QString& linea : barras) {
        LeerRenglonBarra(Barras[0], linea);
        const int16_t k = IndiceBarraPorDiametro(Barras[0].Diametro, 0.3f, 420);
        if (k > 0) {
            for (int m = 1; m <= 10; ++m) {
                const QString nombre = Barras[0].Nomenclatura[size_t(m)];
                // Names already known anywhere in the table are skipped.
                if (nombre.trimmed().isEmpty() || IndiceBarraPorNomenclatura(nombre) > 0) continue;
                int libre = 0;
                // A new name takes the first blank of the bar's 10 name slots; with slots 1 and 2
                // used, it goes to slot 3.
                for (int p = 1; p <= 10 && libre == 0; ++p)
                    if (Barras[size_t(k)].Nomenclatura[size_t(p)].trimmed().isEmpty()) libre = p;
                if (libre == 0)
                    return fallar(QStringLiteral("Se ha excedido el número de definiciones para una barra"));
                Barras[size_t(k)].Nomenclatura[size_t(libre)] = nombre;
            }
        } else {
            if (NumeroBarras >= MaxBarras)
                return fallar(QStringLiteral("Se ha excedido el número de diámetros a utilizar"));
            ++NumeroBarras;
            Barras[size_t(NumeroBarras)] = Barras[0];
        }
    }
    // Meshes merge the same way, with up to MaxNombresMalla names each.
    for (const QString& linea : mallas) {
        LeerRenglonMalla(0, linea, 0, -1);
        const TipoMalla leida = Mallas[0];
        const int16_t k = BuscarOCrearMalla(leida.DiametroLongitudinal, leida.SeparacionLongitudinal,
                                            leida.DiametroTransversal, leida.SeparacionTransversal, -1, 0, 0, 0);
        if (k > 0) {
            for (int m = 1; m <= MaxNombresMalla; ++m) {
                const QString nombre = leida.Nomenclatura[size_t(m)];
                if (nombre.trimmed().isEmpty() || IndiceMallaPorNomenclatura(nombre) > 0) continue;
                int libre = 0;
                for (int p = 1; p <= MaxNombresMalla && libre == 0; ++p)
                    if (Mallas[size_t(k)].Nomenclatura[size_t(p)].trimmed().isEmpty()) libre = p;
                if (libre == 0)
                    return fallar(QStringLiteral("Se ha excedido el número de definiciones para una MALLA"));
                Mallas[size_t(k)].Nomenclatura[size_t(libre)] = nombre;
            }
        } else {
            if (NumeroMallas >= MaxMallas)
                return fallar(QStringLiteral("Se ha excedido el número de MALLAS a utilizar"));
            ++NumeroMallas;
            Mallas[size_t(NumeroMallas)] = leida;
        }
    }
}
