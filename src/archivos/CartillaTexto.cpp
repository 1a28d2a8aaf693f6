/*
 * Reads schedules saved as text, in two layouts, into the open schedule's global tables. Each
 * layout is first parsed whole into a staging struct whose reader returns "" on success or the
 * reason for refusing the file, and only then does an apply step write headers, bars, meshes,
 * elements, groups and references. The block reader differs: it installs the file's bar and mesh
 * types before reading the elements, and LeerBloquesDe puts the saved type tables back if the read
 * is then refused. AbrirCartillaTextoDeBytes first refuses data that is not text or has neither
 * layout's shape, and after a successful read rebuilds the yield-strength list and the print
 * group.
 */
#include "archivos/CartillaTexto.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "archivos/ArchivoCartilla.h"
#include "archivos/EsquemasYMarcas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Grupos.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// An element as read: its name, its definition lines in file order and, in the block layout, the
// quantity from its opening line, which becomes its count in the default group.
struct ElementoLeido {
    QString Nombre;
    QStringList Lineas;
    int32_t Cantidad = 0;
};

struct GrupoLeido {
    QString Nombre;
    std::vector<int16_t> Cantidades;  // per element 1..n (index 0 unused)
};

// Reports a refusal with the file name and the reader's reason, for example "termina antes de
// tiempo" for a file cut short.
void Rechazar(const QString& nombre, const QString& motivo) {
    MsgBox(QStringLiteral("El archivo ") + nombre + QStringLiteral(" está dañado y no puede leerse: ") + motivo);
}

// A count read by field input, within 0..maximo.
bool Conteo(LectorTexto& archivo, int maximo, int& n) {
    // An exhausted reader counts as failure, so a missing count refuses the file instead of
    // reading as zero.
    if (archivo.FinDeArchivo()) return false;
    const double v = archivo.LeerNumero();
    // The half-unit margins accept values that round into 0..maximo: with maximo 200, 200.4 passes
    // and becomes 200, while 200.5 or -0.5 is refused. A NaN fails both comparisons and is refused
    // as well.
    if (!(v > -0.5 && v < maximo + 0.5)) return false;
    n = std::clamp<int>(CInt(v), 0, maximo);
    return true;
}

QString SinComillas(const QString& nombre) {
    // Drops the first and the last character whatever the last one is, so "\"Viga 1\"" becomes
    // "Viga 1".
    return nombre.startsWith(QLatin1Char('"')) ? nombre.mid(1, nombre.size() - 2) : nombre;
}

void PonerElementos(const std::vector<ElementoLeido>& elementos) {
    // Writes into schedule 0 at slots 1..n. Lines past the element's own count are cleared up to
    // MaxLineas, so nothing of the element that held the slot before survives.
    NumeroElementos[0] = int16_t(elementos.size());
    for (size_t i = 0; i < elementos.size(); ++i) {
        ElementoCartilla& el = Elementos(0, int(i) + 1);
        el.Nombre = elementos[i].Nombre;
        el.NumeroLineas = int16_t(elementos[i].Lineas.size());
        for (int j = 1; j <= MaxLineas; ++j)
            el.Lineas[size_t(j)] = j <= elementos[i].Lineas.size() ? elementos[i].Lineas[j - 1] : QString();
    }
}

// ---- Text record layout ----

struct CartillaTextoAntigua {
    QString Preferencias, Cabecera1, Cabecera2, Datos;
    int16_t Dia = 0, Mes = 0, Ano = 0;
    QStringList Barras, Mallas, Esquemas;
    std::vector<ElementoLeido> Elementos;
    std::vector<GrupoLeido> Grupos;
};

// Reads in the record layout's fixed order and stops at the first problem with its reason; c is
// complete only when the return is empty.
QString LeerTextoAntiguo(LectorTexto& a, CartillaTextoAntigua& c) {
    const QString corto = QStringLiteral("termina antes de tiempo");
    c.Preferencias = a.LeerLinea();
    c.Cabecera1 = a.LeerLinea();
    c.Cabecera2 = a.LeerLinea();
    c.Datos = a.LeerLinea();
    // The two lines after the general-data line are read and discarded.
    a.LeerLinea();
    a.LeerLinea();
    if (a.FinDeArchivo()) return corto;
    // The end check just above covers all three date numbers, which are read with no range check.
    c.Dia = CInt(a.LeerNumero());
    c.Mes = CInt(a.LeerNumero());
    c.Ano = CInt(a.LeerNumero());
    int n = 0;
    // Each section starts with its count, which must fit the table it goes to; a count of 0 gives
    // an empty section.
    if (!Conteo(a, MaxBarras, n)) return QStringLiteral("la cantidad de barras excede la tabla");
    for (int i = 0; i < n; ++i) {
        if (a.FinDeArchivo()) return corto;
        c.Barras << a.LeerLinea();
    }
    if (!Conteo(a, MaxMallas, n)) return QStringLiteral("la cantidad de mallas excede la tabla");
    for (int i = 0; i < n; ++i) {
        if (a.FinDeArchivo()) return corto;
        c.Mallas << a.LeerLinea();
    }
    int elementos = 0;
    if (!Conteo(a, MaxElementos, elementos)) return QStringLiteral("la cantidad de elementos excede la tabla");
    for (int e = 0; e < elementos; ++e) {
        if (a.FinDeArchivo()) return corto;
        ElementoLeido el;
        el.Nombre = SinComillas(a.LeerLinea());
        int lineas = 0;
        if (!Conteo(a, MaxLineas, lineas))
            return QStringLiteral("el elemento ") + el.Nombre + QStringLiteral(" tiene demasiadas líneas");
        for (int j = 0; j < lineas; ++j) {
            if (a.FinDeArchivo()) return corto;
            // Definition lines are read as fields, while bar and mesh rows are read as whole
            // lines.
            el.Lineas << a.LeerCampo();
        }
        c.Elementos.push_back(el);
    }
    int grupos = 0;
    if (!Conteo(a, MaxGrupoUsuario, grupos)) return QStringLiteral("la cantidad de grupos excede la tabla");
    for (int g = 0; g < grupos; ++g) {
        if (a.FinDeArchivo()) return corto;
        GrupoLeido grupo;
        grupo.Nombre = a.LeerCampo();
        a.LeerCampo();  // the selection flag is not applied
        int16_t campos = 0;
        // The quantities are taken by position: field e is the count of element e, for every
        // element read above, whatever the number of fields split.
        SepareCampos(a.LeerLinea(), campos, 0);
        grupo.Cantidades.assign(size_t(elementos) + 1, 0);
        for (int e = 1; e <= elementos; ++e) grupo.Cantidades[size_t(e)] = CInt(CamposValor[size_t(e)]);
        c.Grupos.push_back(grupo);
    }
    // The schemes section is optional: a file that ends right after the groups reads with no
    // schemes.
    if (!a.FinDeArchivo()) {
        int esquemas = 0;
        if (!Conteo(a, MaxEsquemas, esquemas)) return QStringLiteral("la cantidad de esquemas excede la tabla");
        for (int i = 0; i < esquemas; ++i) {
            if (a.FinDeArchivo()) return corto;
            c.Esquemas << a.LeerLinea();
        }
    }
    return QString();
}

void LeerDatosGeneralesTexto(const QString& linea, DatosGenerales& d) {
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    const auto& t = CamposTexto;
    const auto& v = CamposValor;
    // Fields are taken by fixed position from 1 to 22; field 16 is not used.
    d.DireccionObra = t[1];
    d.Nit = t[2];
    d.NombreCliente = t[3];
    d.NombreObra = t[4];
    d.NumeroObra = t[5];
    d.TelefonoObra = t[6];
    d.TelefonoOficina = t[7];
    d.DigitadoPor = t[8];
    d.VendidoPor = t[9];
    d.PedidoPor = t[10];
    d.DireccionOficina = t[11];
    d.DireccionFacturacion = t[12];
    d.Email = t[13];
    d.Numero1 = CInt(v[14]);
    d.Numero2 = CInt(v[15]);
    // A first number above 20 is stored as -1 with the second number 0; for example, a field 14 of
    // 25 gives -1 and 0.
    if (v[14] > 20) {
        d.Numero1 = -1;
        d.Numero2 = 0;
    }
    // Any nonzero field 17 is stored as -1, the Basic value for true.
    d.Aprobada = v[17] != 0 ? -1 : 0;
    d.Nota = t[18];
    d.TextoLibre1 = t[19];
    d.TextoLibre2 = t[20];
    d.NombreCartilla = t[21];
    d.Referencia = t[22];
}

// Writes the staged record into schedule 0 and the global tables. Each count comes from the size
// of a staged list, which LeerTextoAntiguo kept within its table's limit.
void AplicarTextoAntiguo(const CartillaTextoAntigua& c) {
    PreferenciasDibujosDeLinea(c.Preferencias);
    Cabecera1 = c.Cabecera1;
    Cabecera2 = c.Cabecera2;
    Cabeceras[0].Cabecera1 = c.Cabecera1;
    Cabeceras[0].Cabecera2 = c.Cabecera2;
    LeerDatosGeneralesTexto(c.Datos, Cabeceras[0]);
    FechaCartilla = {c.Dia, c.Mes, c.Ano};
    NumeroBarras = int16_t(c.Barras.size());
    for (int i = 0; i < c.Barras.size(); ++i) LeerRenglonBarra(Barras[size_t(i + 1)], c.Barras[i]);
    NumeroMallas = int16_t(c.Mallas.size());
    // Mesh rows fill slots 1..n in file order.
    for (int i = 0; i < c.Mallas.size(); ++i) LeerRenglonMalla(int16_t(i + 1), c.Mallas[i], 0, -1);
    MallasTomadasDeCartilla = true;
    PonerElementos(c.Elementos);
    NumeroGrupos = int16_t(c.Grupos.size());
    for (size_t g = 0; g < c.Grupos.size(); ++g) {
        GrupoCartilla& grupo = Grupos[g + 1];
        grupo.Nombre = c.Grupos[g].Nombre;
        // Quantities are copied from element 1 on, as index 0 of the staged vector is unused.
        for (size_t e = 1; e < c.Grupos[g].Cantidades.size(); ++e) grupo.Cantidad[e] = c.Grupos[g].Cantidades[e];
    }
    NumeroEsquemas = int16_t(c.Esquemas.size());
    for (int i = 0; i < c.Esquemas.size(); ++i) LeerEsquemaDeLinea(c.Esquemas[i], int16_t(i + 1));
}

// ---- Block layout ----

struct CartillaBloques {
    QStringList Barras;  // the bar section, ended by its "LIBRE" line
    QStringList Mallas;  // taken mesh lines: full lines, or short forms already expanded
    std::vector<bool> MallaCorta;
    QString Cabecera1, Cabecera2;
    std::vector<ElementoLeido> Elementos;
    int GruposLeidos = -1;  // -1 when the file has no groups section
    std::vector<GrupoLeido> Grupos;
    bool HayReferencias = false;
    std::vector<ReferenciaDefinicion> Referencias;
    // Set only when the element section ends at the references marker or at the end of the lines;
    // only then does AplicarBloques apply references and sum the groups.
    bool Sumar = false;
};

QString PrimerCampo(const QString& linea) {
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    return CamposTexto[1];
}

QString LeerTiposBloques(const QStringList& lineas, CartillaBloques& c) {
    // Bars from line 1 up to "LIBRE" (at most 70 types).
    for (int i = 0; i < lineas.size() && i < 20; ++i) {
        c.Barras << lineas[i];
        // The "LIBRE" line itself is kept, so the bar library reader receives the section together
        // with its end marker.
        if (PrimerCampo(lineas[i]).toUpper() == QLatin1String("LIBRE")) break;
    }
    // Meshes from line 21 up to "LIBRE" (at most 200 lines).
    for (int i = 20; i < lineas.size() && i < 20 + MaxMallas; ++i) {
        int16_t n = 0;
        SepareCampos(lineas[i], n, 0);
        if (CamposTexto[1].toUpper() == QLatin1String("LIBRE")) break;
        // A line of at most 7 fields is a short mesh form and one of at least 16 fields a full
        // row; lines of 8 to 15 fields are skipped. MallaCorta records which form each kept line
        // has.
        if (n >= 16 || n <= 7) {
            if (c.Mallas.size() >= MaxMallas) return QStringLiteral("la cantidad de mallas excede la tabla");
            c.Mallas << lineas[i];
            c.MallaCorta.push_back(n <= 7);
        }
    }
    return QString();
}

QString LeerBloques(const QStringList& lineas, CartillaBloques& c) {
    // value() gives "" for lines past the end, so a short file reads with blank headers.
    c.Cabecera1 = lineas.value(40);
    c.Cabecera2 = lineas.value(41);

    // Elements from line 43.
    qsizetype i = 42;
    int16_t n = 0;
    ElementoLeido actual;
    bool abierto = false;
    // Lines before the first two-field line are skipped.
    while (i < lineas.size()) {
        SepareCampos(lineas[i++], n, 0);
        if (n == 2) {
            actual = ElementoLeido{CamposTexto[1], {}, int32_t(CLng(CamposValor[2]))};
            abierto = true;
            break;
        }
    }
    // Without a two-field line the reader warns and still opens an element from the last fields
    // split, then carries on.
    if (!abierto) {
        MsgBox(QStringLiteral("El archivo es incorrecto"));
        actual = ElementoLeido{CamposTexto[1], {}, int32_t(CLng(CamposValor[2]))};
    }
    // Closing stores the element, and one without lines is kept after a warning. Past MaxElementos
    // it warns and returns false, and the caller then returns "" with the elements so far and
    // c.Sumar left false.
    auto cerrar = [&]() -> bool {
        if (actual.Lineas.isEmpty())
            MsgBox(QStringLiteral("El elemento ") + actual.Nombre + QStringLiteral("  no tiene refuerzo"));
        if (int(c.Elementos.size()) >= MaxElementos) {
            MsgBox(QStringLiteral("Se ha sobrepasado el límite de elementos"));
            return false;
        }
        c.Elementos.push_back(actual);
        return true;
    };
    bool referencias = false;
    while (i < lineas.size()) {
        const QString linea = lineas[i++];
        if (linea == QLatin1String("REFERENCIAS REFUERZO")) {
            referencias = true;
            break;
        }
        SepareCampos(linea, n, 0);
        if (n > 2) {
            const QString copia = linea;
            // A line that fails the check is reported and dropped. The check runs after
            // AplicarTiposBloques has installed the file's own bar and mesh types.
            if (!EsLineaValida(copia)) {
                MsgBox(QStringLiteral("La línea     ") + copia +
                       QStringLiteral("     Presenta un error y no se tendrá en cuenta"));
            } else {
                // Too many lines in one element refuses the whole file, unlike an invalid line,
                // which is only dropped.
                if (actual.Lineas.size() >= MaxLineas)
                    return QStringLiteral("el elemento ") + actual.Nombre + QStringLiteral(" tiene demasiadas líneas");
                actual.Lineas << copia;
            }
            continue;
        }
        const QString campo1 = CamposTexto[1];
        const int32_t cantidad = int32_t(CLng(CamposValor[2]));
        // Any line of one or two fields closes the current element first.
        if (!cerrar()) return QString();
        if (n == 2) {
            actual = ElementoLeido{campo1, {}, cantidad};
            continue;
        }
        // One field: the groups follow (only under the keyword "GRUPOS").
        if (campo1.toUpper() == QLatin1String("GRUPOS")) {
            LectorTexto resto;
            // The lines after the keyword are joined again and encoded as Windows-1252, so the
            // field reader can read group names and numbers across line breaks.
            resto.AbrirBytes(HaciaWindows1252(lineas.mid(i).join(QStringLiteral("\r\n"))));
            int g = 0;
            // The groups go to slots 2 to g + 1, so this limit keeps the highest slot at
            // MaxGrupoUsuario.
            if (!Conteo(resto, MaxGrupoUsuario - 1, g)) return QStringLiteral("la cantidad de grupos excede la tabla");
            c.GruposLeidos = g;
            for (int k = 0; k < g; ++k) {
                GrupoLeido grupo;
                grupo.Nombre = resto.LeerCampo();
                grupo.Cantidades.assign(c.Elementos.size() + 1, 0);
                // One number for each element read so far, in element order.
                for (size_t e = 1; e <= c.Elementos.size(); ++e) grupo.Cantidades[e] = CInt(resto.LeerNumero());
                c.Grupos.push_back(grupo);
            }
        }
        // A one-field line ends the reading either way, and c.Sumar stays false, so no references
        // are applied and the groups are summed only when a groups section was read.
        return QString();
    }
    // The last element is closed here when the loop ended at the references marker or at the end
    // of the lines.
    if (!cerrar()) return QString();
    c.HayReferencias = referencias;
    if (referencias) {
        LectorTexto resto;
        resto.AbrirBytes(HaciaWindows1252(lineas.mid(i).join(QStringLiteral("\r\n"))));
        int r = 0;
        // An empty references section reads as no references; otherwise its count must fit
        // MaxReferencias.
        if (!resto.FinDeArchivo() && !Conteo(resto, MaxReferencias, r))
            return QStringLiteral("la cantidad de referencias excede la tabla");
        for (int k = 0; k < r; ++k) {
            if (resto.FinDeArchivo()) return QStringLiteral("termina antes de tiempo");
            ReferenciaDefinicion ref;
            // Each reference takes two lines: its name, then its definition.
            ref.Referencia = resto.LeerLinea();
            ref.Definicion = resto.LeerLinea();
            c.Referencias.push_back(ref);
        }
    }
    c.Sumar = true;
    return QString();
}

// Installs the staged bar section through the library reader from slot 1, clears every mesh slot,
// then fills slots 1..n from the staged mesh lines.
void AplicarTiposBloques(const CartillaBloques& c) {
    LectorTexto barras;
    barras.AbrirBytes(HaciaWindows1252(c.Barras.join(QStringLiteral("\r\n"))));
    LeerTiposDeBarraLibreria(barras, 1);
    // Every slot is cleared, so none past n keeps a mesh that was there before.
    for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
    for (int k = 0; k < c.Mallas.size(); ++k) {
        const int16_t slot = int16_t(k + 1);
        if (!c.MallaCorta[size_t(k)]) {
            LeerRenglonMalla(slot, c.Mallas[k], 0, -1);
        } else {
            int16_t n = 0;
            SepareCampos(c.Mallas[k], n, 0);
            TipoMalla& m = Mallas[size_t(slot)];
            m.Nomenclatura[1] = CamposTexto[1].trimmed();
            m.PesoPorMetroCuadrado = CamposValor[2];
            m.DiametroLongitudinal = CamposValor[3];
            m.SeparacionLongitudinal = CamposValor[4];
            m.DiametroTransversal = CamposValor[5];
            m.SeparacionTransversal = CamposValor[6];
            // The two values after the weight per square metre in the mesh-type line.
            m.Precio = 0;
            m.Fy = 420;
        }
        // Each mesh taken from the file gets 9999 meshes per package.
        Mallas[size_t(slot)].MallasPorPaquete = 9999;
    }
    NumeroMallas = int16_t(c.Mallas.size());
    MallasTomadasDeCartilla = true;
}

void AplicarBloques(const CartillaBloques& c) {
    Cabecera1 = c.Cabecera1;
    Cabecera2 = c.Cabecera2;
    PonerElementos(c.Elementos);
    // Group 2, "Unico", holds each element's quantity from its opening line, clamped to 16 bits;
    // for example, 40000 becomes 32767.
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("Unico");
    for (size_t e = 0; e < c.Elementos.size(); ++e)
        Grupos[2].Cantidad[e + 1] = int16_t(std::clamp<int32_t>(c.Elementos[e].Cantidad, -32768, 32767));
    // Read groups overwrite the slots from 2 on, so the first one replaces "Unico". The count
    // becomes the groups read plus 1, which is 1 when the section was empty.
    if (c.GruposLeidos >= 0) {
        NumeroGrupos = int16_t(c.GruposLeidos + 1);
        for (size_t g = 0; g < c.Grupos.size(); ++g) {
            Grupos[g + 2].Nombre = c.Grupos[g].Nombre;
            for (size_t e = 1; e < c.Grupos[g].Cantidades.size(); ++e)
                Grupos[g + 2].Cantidad[e] = c.Grupos[g].Cantidades[e];
        }
        SumarGrupos();
    }
    if (c.Sumar) {
        ImprimirReferencias = 0;
        if (c.HayReferencias) {
            NumeroReferencias = int16_t(c.Referencias.size());
            for (size_t k = 0; k < c.Referencias.size(); ++k) {
                ReferenciasDefinicion[k + 1].Referencia = c.Referencias[k].Referencia;
                ReferenciasDefinicion[k + 1].Definicion =
                    TextoDeLinea(QStringLiteral("1000   ") + c.Referencias[k].Definicion, 1, 0, 0, 0).trimmed();
            }
            // The reference series becomes the name of the last reference, trimmed.
            if (!c.Referencias.empty()) SerieReferencias = c.Referencias.back().Referencia.trimmed();
        }
        SumarGrupos();
    }
}

bool LeerBytesArchivo(const QString& ruta, QByteArray& bytes) {
    // The path is looked up without regard to letter case; when nothing is found the local form of
    // the given path is opened.
    const QString existente = BuscarSinMayusculas(ruta);
    QString motivo;
    // A read cut part-way is no shorter schedule: the file is refused with the system's reason.
    if (!LeerArchivoEntero(existente.isEmpty() ? RutaLocal(ruta) : existente, bytes, &motivo)) {
        MsgBox(QStringLiteral("No fue posible abrir el archivo ") + ruta + QStringLiteral("\r") + motivo);
        return false;
    }
    return true;
}

bool LeerAntigua(const QByteArray& bytes, const QString& nombre) {
    LectorTexto a;
    a.AbrirBytes(bytes);
    CartillaTextoAntigua c;
    const QString motivo = LeerTextoAntiguo(a, c);
    if (!motivo.isEmpty()) {
        Rechazar(nombre, motivo);
        return false;
    }
    // The element count is reset only after the read succeeded, so a refused file leaves the open
    // schedule as it was.
    NumeroElementos[0] = 0;
    AplicarTextoAntiguo(c);
    return true;
}

bool LeerBloquesDe(const QByteArray& bytes, const QString& nombre) {
    // The definition lines are checked against the file's own types, so the type tables are taken
    // in first and given back when the file is refused.
    const auto barras = std::make_unique<TablaBarras>(Barras);
    const auto mallas = std::make_unique<TablaMallas>(Mallas);
    const int16_t numeroBarras = NumeroBarras;
    const int16_t numeroMallas = NumeroMallas;
    CartillaBloques c;
    // The whole file is split into lines once, and both block readers index that list by line
    // number.
    const QStringList lineas = LineasDeBytes(bytes);
    QString motivo = LeerTiposBloques(lineas, c);
    if (motivo.isEmpty()) {
        AplicarTiposBloques(c);
        motivo = LeerBloques(lineas, c);
    }
    // A refused file gives back the type tables and counts saved above, undoing what
    // AplicarTiposBloques installed.
    if (!motivo.isEmpty()) {
        Barras = *barras;
        Mallas = *mallas;
        NumeroBarras = numeroBarras;
        NumeroMallas = numeroMallas;
        Rechazar(nombre, motivo);
        return false;
    }
    NumeroElementos[0] = 0;
    AplicarBloques(c);
    BorrarCabecera(0);
    // The block layout carries no date, so the schedule takes today's.
    const QDate hoy = QDate::currentDate();
    FechaCartilla = {int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year())};
    return true;
}

}  // namespace

// These read ArchivoCartilla directly, with no text check or layout detection, and do not rebuild
// the yield-strength list or the print group.
bool LeerCartillaTextoAntigua() {
    QByteArray bytes;
    return LeerBytesArchivo(ArchivoCartilla, bytes) && LeerAntigua(bytes, ArchivoCartilla);
}

bool LeerCartillaTexto() {
    QByteArray bytes;
    return LeerBytesArchivo(ArchivoCartilla, bytes) && LeerBloquesDe(bytes, ArchivoCartilla);
}

namespace {

// A text schedule holds printable characters, tabs and line ends only.
bool EsTextoDeCartilla(const QByteArray& bytes) {
    // A control byte other than tab, CR or LF, or a DEL byte, marks the data as not text; bytes
    // from 0x80 up pass, as Windows-1252 text uses them.
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return false;
    }
    return true;
}

// The block layout has its bar section closed by a "LIBRE" line within the first 20 lines and the
// elements from line 43 on; a file without both is something else (notes, another program's text).
bool TieneFormaDeBloques(const QByteArray& bytes) {
    const QStringList lineas = LineasDeBytes(bytes);
    if (lineas.size() < 43) return false;
    for (int i = 0; i < 20; ++i)
        if (PrimerCampo(lineas[i]).toUpper() == QLatin1String("LIBRE")) return true;
    return false;
}

}  // namespace

bool AbrirCartillaTextoDeBytes(const QByteArray& bytes, const QString& nombre) {
    // Only the first 4096 bytes are split, which is enough to find the first line.
    const QStringList primera = LineasDeBytes(bytes.left(4096));
    const bool antigua = primera.value(0).startsWith(QLatin1String("KESTRA"));
    if (!EsTextoDeCartilla(bytes) || (!antigua && !TieneFormaDeBloques(bytes))) {
        // Nothing of it is read: the schedule open stays as it was.
        MsgBox(QStringLiteral("El archivo ") + nombre + QStringLiteral(" no es una lista de figuración y no se abrió"));
        return false;
    }
    const bool bien = antigua ? LeerAntigua(bytes, nombre) : LeerBloquesDe(bytes, nombre);
    if (!bien) return false;
    // These rebuilds run only after a successful read, since a refused file returns before them.
    LlenarListaFy();
    HacerGrupoImpresion();
    return true;
}

bool AbrirCartillaTexto() {
    QByteArray bytes;
    if (!LeerBytesArchivo(ArchivoCartilla, bytes)) return false;
    return AbrirCartillaTextoDeBytes(bytes, ArchivoCartilla);
}
