/*
 * Reads and writes the schedule file, a chain of records, each with an 8-byte little-endian double
 * holding the 1-based byte position of the next record, a 2-byte length and Windows-1252 text. The
 * chain ends in a record that holds TextoFinDeArchivo and points to itself. Saving builds the
 * whole file in the `escrito` buffer one record at a time, keeping an end record after the last
 * one, and then replaces the file on disk in a single step. Opening walks and checks the chain
 * into `lectura`, and LeerRegistro hands the texts out in order. LeerCartilla runs RevisarConteos
 * before it changes any shared table, then fills the schedule's tables in the same record order
 * that EscribirCartilla writes.
 */
#include "archivos/ArchivoCartilla.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/CanonicasDeGuardado.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/EsquemasYMarcas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/LineasCabecera.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "cartilla/SistemaUnidades.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/LineasImpresion.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// The first record of a schedule must contain this text; AbrirCartillaBinaria refuses any file
// whose first record does not.
const QString MarcaFormatoCartilla = QStringLiteral("norvk-quantelo");
// The text of the end record; it is 20 characters, so the end record takes 30 bytes with its
// header.
const QString TextoFinDeArchivo = QStringLiteral("FINALDEARCHIVORANDOM");

// Kept 1-based: while writing, it is where the next record goes; while reading, it is the position
// of the record after the one just handed out.
double PosicionArchivo = 1;
// The last record handed out by LeerRegistro, with the position of the record after it; it is
// reset to empty when nothing is open.
RegistroCartilla RegistroArchivo;

// A reference, so assigning to ArchivoCartilla changes NombreArchivoCartilla itself.
QString& ArchivoCartilla = NombreArchivoCartilla;
QString ArchivoCartillaAbierto;
QString Cabecera1;
QString Cabecera2;
FechaSubidaCartilla FechaAprobacion;
QString TextoAprobacion;
QString HoraAprobacion;
// Also a reference: LeerCartilla's assignment from the bar count record overwrites BaseDePesos.
int16_t& ColumnaPesoBarras = BaseDePesos;
// The number after the "+" of the mesh count record; it is written back unchanged on save.
int16_t AjusteMallasCartilla = 0;
// Filled by AbrirCartillaBinaria with one text per line that the interpreter refused, each ending
// in CRLF.
QStringList ErroresLectura;
int32_t NumeroErroresLectura = 0;
// Called after the elements are read, and only when it is set and at least one line was refused.
std::function<void()> MostrarFormaErrores;

namespace {

constexpr int CabeceraRegistro = 10;  // next (8 bytes) and length (2 bytes)
constexpr int EspacioLibre = 2;       // the unused bytes after each record's text

// The file being written, in memory.
QByteArray escrito;

// The file being read: the texts and positions of its records in chain order; the last is the end
// record.
struct Lectura {
    // Set only once the whole chain checks out, so a refused file never leaves a half-read chain
    // behind.
    bool abierto = false;
    QString nombre;
    QStringList textos;
    // One entry per text, in the same order: the 1-based byte position where that record starts.
    std::vector<double> posiciones;
    // Index of the next text LeerRegistro hands out; it never passes the end record's index.
    qsizetype indice = 0;
};
Lectura lectura;

// Writes a record's header for a text of the given length and answers where its text goes.
char* PonerCabeceraRegistro(QByteArray& destino, qint64 posicion, double siguiente, qsizetype largo) {
    // Positions are 1-based, so position 1 is byte 0. For example, a record at position 16 starts
    // at byte 15.
    const qint64 inicio = posicion - 1;
    const qint64 fin = inicio + CabeceraRegistro + largo;
    // The buffer only grows, and new bytes are zeros; bytes past `fin` that were already there are
    // left as they were.
    if (destino.size() < fin) destino.resize(fin, '\0');
    char* p = destino.data() + inicio;
    qToLittleEndian(siguiente, p);
    // The length field is 16 bits, so callers keep `largo` at or below 32767; EscribirRegistro
    // refuses anything longer.
    qToLittleEndian(static_cast<int16_t>(largo), p + 8);
    return p + CabeceraRegistro;
}

void PonerRegistro(QByteArray& destino, qint64 posicion, double siguiente, const QByteArray& texto) {
    char* p = PonerCabeceraRegistro(destino, posicion, siguiente, texto.size());
    std::memcpy(p, texto.constData(), static_cast<size_t>(texto.size()));
}

// Pads to four digits and keeps the last four: 7 becomes "0007" and 12345 becomes "2345". Dos does
// the same with two digits.
QString Cuatro(int16_t n) {
    return (QStringLiteral("0000") + TextoPlano(n)).right(4);
}
QString Dos(int16_t n) {
    return (QStringLiteral("00") + TextoPlano(n)).right(2);
}

// -1 for pounds, 0 for kilograms; on reading, any nonzero value means pounds.
QString TextoUnidad(bool libras) {
    return Str(int16_t(libras ? -1 : 0));
}

void RefusarArchivo(const QString& nombre, const QString& motivo) {
    MsgBox(QStringLiteral("El archivo ") + nombre + QStringLiteral(" está dañado y no puede leerse: ") + motivo);
}

// Records ahead of the reader, used by the check of counts before anything is read for real.
class Recorrido {
public:
    // Keeps a reference to the list, so the list must outlive the walk; nothing is consumed from
    // `lectura`.
    Recorrido(const QStringList& textos, qsizetype desde) : textos_(textos), i_(desde) {}
    // The next record before the end record; false at the end record.
    bool Siguiente(QString& texto) {
        // The end record is the last text, so for a list of 5 texts the walk stops at index 4. An
        // empty list gives -1, which also stops it at once.
        if (i_ >= textos_.size() - 1) return false;
        texto = textos_[i_++];
        return true;
    }
    // False as soon as the end record is reached before `n` records have been passed.
    bool Saltar(qsizetype n) {
        QString t;
        for (qsizetype k = 0; k < n; ++k)
            if (!Siguiente(t)) return false;
        return true;
    }
    bool EnElFinal() const { return i_ >= textos_.size() - 1; }

private:
    const QStringList& textos_;
    qsizetype i_;
};

// A count record's number (its numeric prefix, rounded) when it lies within 0..maximo.
bool Conteo(const QString& texto, int maximo, int& n) {
    // Accepts a value that rounds into 0..maximo. With maximo 200, a value of 200.4 gives 200 but
    // 200.5 is refused, and so is -0.5. The negated comparison also refuses NaN.
    const double v = Val(texto);
    if (!(v > -0.5 && v < maximo + 0.5)) return false;
    n = std::clamp<int>(CInt(v), 0, maximo);
    return true;
}

// Checks the records from the reader's position against the tables they fill: an empty text when
// the file can be read, otherwise what is wrong.
QString RevisarConteos(const QStringList& textos, qsizetype desde) {
    // Walks the same records, in the same order, that LeerCartilla reads, so every count it reads
    // later is already known to fit its table and to be followed by enough records.
    Recorrido r(textos, desde);
    const QString corto = QStringLiteral("termina antes de tiempo");
    QString t;
    // The file's first record, the format mark, was already read, so the walk starts at the
    // drawing preferences.
    if (!r.Siguiente(t)) return corto;  // drawing preferences
    // Only without local numbering does LeerCartilla take the operation centre from field 21 of
    // this record, so only then is it checked.
    if (!EdicionActiva.EdicionNumeracionLocal) {
        int16_t n = 0;
        SepareCampos(t, n, 0);
        int centro = 0;
        if (!Conteo(CamposTexto[21], MaxCentros, centro)) return QStringLiteral("el centro de operación no existe");
    }
    // Eight records: two header lines, the general data, the units, the ERP marks, and day, month
    // and year.
    if (!r.Saltar(8)) return corto;  // headers, general data, units, ERP marks, date
    int n = 0;
    if (!r.Siguiente(t)) return corto;
    if (!Conteo(t, MaxBarras, n)) return QStringLiteral("la cantidad de barras excede la tabla");
    if (!r.Saltar(n)) return corto;
    if (!r.Siguiente(t)) return corto;
    if (!Conteo(t, MaxMallas, n)) return QStringLiteral("la cantidad de mallas excede la tabla");
    if (!r.Saltar(n)) return corto;
    if (!r.Siguiente(t)) return corto;
    int elementos = 0;
    if (!Conteo(t, MaxElementos, elementos)) return QStringLiteral("la cantidad de elementos excede la tabla");
    // Each element is its name, a line count and that many lines; the name is passed over with
    // Saltar(1).
    for (int e = 1; e <= elementos; ++e) {
        if (!r.Saltar(1) || !r.Siguiente(t)) return corto;
        if (!Conteo(t, MaxLineas, n))
            return QStringLiteral("el elemento ") + QString::number(e) + QStringLiteral(" tiene demasiadas líneas");
        if (!r.Saltar(n)) return corto;
    }
    if (!r.Siguiente(t)) return corto;
    // Uses the same MaxGrupos - 1 limit as LeerCartilla.
    if (!Conteo(t, MaxGrupos - 1, n)) return QStringLiteral("la cantidad de grupos excede la tabla");
    // Each group takes three records: name, selection flag and quantities.
    if (!r.Saltar(3 * qsizetype(n))) return corto;
    // Schemes, references and extra texts may be missing in files of earlier versions.
    if (r.EnElFinal()) return QString();
    // Cannot fail here, because EnElFinal was just false.
    r.Siguiente(t);
    if (!Conteo(t, MaxEsquemas, n)) return QStringLiteral("la cantidad de esquemas excede la tabla");
    if (!r.Saltar(n)) return corto;
    if (r.EnElFinal()) return QString();
    r.Siguiente(t);
    if (!Conteo(t, MaxReferencias, n)) return QStringLiteral("la cantidad de referencias excede la tabla");
    // Each reference takes two records: the reference and its definition.
    if (!r.Saltar(2 * qsizetype(n))) return corto;
    // The eleven extra text records are not counted: reading past the end keeps returning the end
    // record, so a short file cannot overrun.
    return QString();
}

// The numeric prefix rounded to an integer, as CInt rounds it.
int16_t Entero(const QString& texto) {
    return CInt(Val(texto));
}

void LeerDatosGenerales(const QString& registro, DatosGenerales& d) {
    int16_t n = 0;
    SepareCampos(registro, n, 0);
    int base = 0;  // field k of the data is field base + k
    // With a "DDP" prefix, field 1 carries both numbers and every other field moves up by one. For
    // example, a prefix "DDP07abc12" gives NumeroDDP 7 from characters 3 and 4, and NumeroDDC 12
    // from characters 8 and 9.
    if (registro.left(3) == QLatin1String("DDP")) {
        const QString prefijo = CamposTexto[1];
        d.NumeroDDP = Entero(prefijo.mid(3, 2));
        d.NumeroDDC = Entero(prefijo.mid(8, 2));
        base = 1;
    } else {
        d.NumeroDDP = -1;
    }
    // Field k is read from slot base + k of the tables that SepareCampos just filled; field 16 is
    // not read.
    auto texto = [&](int k) { return CamposTexto[size_t(base + k)]; };
    auto valor = [&](int k) { return CamposValor[size_t(base + k)]; };
    d.DireccionObra = texto(1);
    d.Nit = texto(2);
    d.NombreCliente = texto(3);
    d.NombreObra = texto(4);
    d.NumeroObra = texto(5);
    d.TelefonoObra = texto(6);
    d.TelefonoOficina = texto(7);
    d.DigitadoPor = texto(8);
    d.VendidoPor = texto(9);  // as typed: a name or a number
    d.PedidoPor = texto(10);
    d.DireccionOficina = texto(11);
    d.DireccionFacturacion = texto(12);
    d.Email = texto(13);
    // A first number above 20 is treated as unset: it becomes -1 and the second number becomes 0.
    d.Numero1 = CInt(valor(14));
    d.Numero2 = CInt(valor(15));
    if (valor(14) > 20) {
        d.Numero1 = -1;
        d.Numero2 = 0;
    }
    // Flags follow the -1 true / 0 false convention for any nonzero value.
    d.Aprobada = valor(17) != 0 ? -1 : 0;
    d.Nota = texto(18);
    d.TextoLibre1 = texto(19);
    d.TextoLibre2 = texto(20);
    d.NombreCartilla = texto(21);
    d.Indicador = valor(22) != 0 ? -1 : 0;
    d.Referencia = texto(23);
}

// The number after the "+" of a type-count record.
double NumeroTrasMas(const QString& registro) {
    // For "12 +3" this gives 3; without a "+" it gives 0.
    const qsizetype mas = registro.indexOf(QLatin1Char('+'));
    return mas < 0 ? 0.0 : Val(registro.mid(mas + 1));
}

// The canonical form of the lines of element e that warehouse `bodega` produces (all lines with -1).
QStringList LineasParaGuardar(int e, int16_t bodega, CanonicasDeGuardado& canonicas) {
    QStringList lineas;
    const ElementoCartilla& el = Elementos(0, e);
    // Clamped so that a damaged line count never indexes past the line table.
    const int n = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    for (int j = 1; j <= n; ++j) {
        const QString& linea = el.Lineas[size_t(j)];
        // When `bodega` is -1 every line is kept; otherwise only the lines that BodegaDeLinea
        // assigns to that warehouse.
        if (bodega >= 0 && BodegaDeLinea(linea) != bodega) continue;
        // A single CanonicasDeGuardado serves the whole save, so every element's lines are
        // formatted by the same object.
        lineas << canonicas.Formatear(linea);
    }
    return lineas;
}

// The upload protection: false when the save must stop.
bool SubidaPermiteGuardar() {
    if (!EdicionActiva.EdicionProtegeSubidas) return true;
    // Schedules with no number for the current warehouse and centre, or never uploaded (day below
    // 1), are always allowed.
    if (NumeroDeCartilla(BodegaActual, CentroActual) <= 0 || FechaSubida.Dia < 1) return true;
    const QString fecha =
        Str(FechaSubida.Mes) + QStringLiteral("-") + Str(FechaSubida.Dia) + QStringLiteral("-") + Str(FechaSubida.Ano);
    if (EdicionActiva.Vimbre) {
        MsgBox(QStringLiteral("La cartilla fue subida al UNOEE el  ") + fecha +
               QStringLiteral("   No puede ser guardada nuevamente"));
        return false;
    }
    if (EdicionActiva.Vastrel) {
        MsgBox(QStringLiteral("La cartilla fue subida al sistema el  ") + fecha +
               QStringLiteral("   Al guardarla nuevamente, podría haber datos erroneos"));
        // Saves only if the user answers Yes; the default button is No.
        return MsgBox(QStringLiteral("Desea continuar"), vbYesNo | vbDefaultButton2) == vbYes;
    }
    // In every other edition an uploaded schedule is refused.
    MsgBox(QStringLiteral("La cartilla fue subida a producción el  ") + fecha +
           QStringLiteral("   No puede ser guardada nuevamente"));
    return false;
}

// Writes every record of the open schedule into the buffer. False when a record does not fit.
bool EscribirCartilla(int16_t grupoSolo, int16_t bodega) {
    bool bien = true;
    // EscribirRegistro is called before `bien` is tested, so a record that does not fit still lets
    // the remaining records be written.
    auto poner = [&](const QString& texto) { bien = EscribirRegistro(texto) && bien; };
    // The warehouse named in the units record: the requested one when it is 0 or 1, otherwise the
    // current one.
    const int16_t w = bodega == 0 || bodega == 1 ? bodega : BodegaActual;

    // Restarts the buffer at position 1, so records left from an earlier save are dropped.
    IniciarEscrituraCartilla();
    poner(MarcaFormatoCartilla);
    poner(PreferenciasDibujosComoTexto(bodega));
    poner(Cabecera1);
    poner(Cabecera2);
    poner(LineaCabecera(Cabeceras[0]));
    QString unidades;
    if (EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB)
        unidades = QStringLiteral("BODEGA") + TextoPlano(w);
    // For example, "BODEGA1  {" followed by the unit text and " }". LeerCartilla takes the first
    // seven characters as the warehouse and the number after "{" as the unit.
    poner(unidades + QStringLiteral("  {") + TextoUnidad(PesoEnLibras) + QStringLiteral(" }"));
    // A fixed layout that LeerCartilla reads by offset: a 6-character prefix, upload year, month
    // and day up to offset 14, then "APR_" at 14, the approval date at 18 to 25, 10 characters of
    // text at 26 and a 5-character hour at 36. TextoFijo keeps these widths so the offsets hold.
    poner((EdicionActiva.Vimbre ? QStringLiteral("DOSEE_") : QStringLiteral("UNOEE_")) + Cuatro(FechaSubida.Ano) +
          Dos(FechaSubida.Mes) + Dos(FechaSubida.Dia) + QStringLiteral("APR_") + Cuatro(FechaAprobacion.Ano) +
          Dos(FechaAprobacion.Mes) + Dos(FechaAprobacion.Dia) + TextoFijo(TextoAprobacion, 10) +
          TextoFijo(HoraAprobacion, 5));
    poner(Str(FechaCartilla.Dia));
    poner(Str(FechaCartilla.Mes));
    poner(Str(FechaCartilla.Ano));
    // For example, "12 +3"; LeerCartilla reads the count before the "+" and the column after it,
    // followed by that many bar type records.
    poner(Str(NumeroBarras) + QStringLiteral(" +") + Str(ColumnaPesoBarras));
    GuardarTiposDeBarra();
    poner(Str(NumeroMallas) + QStringLiteral(" +") + Str(AjusteMallasCartilla));
    GuardarTiposDeMalla();

    // Clamped so that a damaged count cannot index past the element table.
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    CanonicasDeGuardado canonicas;
    std::vector<int> escritos;  // the elements written, in order
    // For one warehouse, elements with no line of that warehouse are left out. The count is
    // written only after all elements have been filtered, so it matches the element records that
    // follow.
    if (bodega == 0 || bodega == 1) {
        if (EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB) CrearMarcaDeCarpeta(bodega);
        // Indexed from 1 like the element table, so slot 0 stays unused.
        std::vector<QStringList> lineas(size_t(elementos) + 1);
        for (int e = 1; e <= elementos; ++e) {
            lineas[size_t(e)] = LineasParaGuardar(e, bodega, canonicas);
            if (!lineas[size_t(e)].isEmpty()) escritos.push_back(e);
        }
        poner(Str(int16_t(escritos.size())));
        for (int e : escritos) {
            poner(Elementos(0, e).Nombre);
            poner(Str(int16_t(lineas[size_t(e)].size())));
            for (const QString& l : lineas[size_t(e)]) poner(l);
        }
    } else {
        // Without a warehouse, every element is written, even one with no lines.
        poner(Str(int16_t(elementos)));
        for (int e = 1; e <= elementos; ++e) {
            escritos.push_back(e);
            const QStringList lineas = LineasParaGuardar(e, -1, canonicas);
            poner(Elementos(0, e).Nombre);
            poner(Str(int16_t(lineas.size())));
            for (const QString& l : lineas) poner(l);
        }
    }

    // A single group is saved as two groups, "Total" and the group itself, both selected (-1) and
    // both holding the same quantities.
    if (grupoSolo >= 1 && grupoSolo <= MaxGrupos) {
        const QString cantidades = LineaGrupo(grupoSolo);
        poner(Str(int16_t(2)));
        poner(QStringLiteral("Total"));
        poner(Str(int16_t(-1)));
        poner(cantidades);
        poner(Grupos[size_t(grupoSolo)].Nombre);
        poner(Str(int16_t(-1)));
        poner(cantidades);
    } else {
        const int grupos = std::clamp<int>(NumeroGrupos, 0, MaxGrupos);
        poner(Str(int16_t(grupos)));
        for (int g = 1; g <= grupos; ++g) {
            const GrupoCartilla& grupo = Grupos[size_t(g)];
            poner(grupo.Nombre);
            poner(Str(grupo.Seleccionado));
            if (bodega == 0 || bodega == 1) {
                QString cantidades;
                // Quantities are written only for the elements in `escritos`, in the same order,
                // so column k of the quantities belongs to the k-th element in the file.
                for (int e : escritos) cantidades += Str(grupo.Cantidad[size_t(e)]) + QStringLiteral(" ");
                poner(cantidades);
            } else {
                poner(LineaGrupo(int16_t(g)));
            }
        }
    }

    const int esquemas = std::clamp<int>(NumeroEsquemas, 0, MaxEsquemas);
    poner(Str(int16_t(esquemas)));
    for (int i = 1; i <= esquemas; ++i) poner(LineaDeEsquema(int16_t(i)));
    const int referencias = std::clamp<int>(NumeroReferencias, 0, MaxReferencias);
    poner(Str(int16_t(referencias)));
    for (int i = 1; i <= referencias; ++i) {
        poner(ReferenciasDefinicion[size_t(i)].Referencia);
        poner(ReferenciasDefinicion[size_t(i)].Definicion);
    }
    // The extra texts go out as 1 to 10 and then 0, the order that LeerCartilla reads them back.
    for (int i = 1; i <= 10; ++i) poner(LineaTextoAdicional(int16_t(i)));
    poner(LineaTextoAdicional(0));
    return bien;
}

}  // namespace

// A fresh file is only the end record at position 1, pointing to itself; the first
// EscribirRegistro writes over it.
void IniciarEscrituraCartilla() {
    escrito.clear();
    PosicionArchivo = 1;
    PonerRegistro(escrito, 1, 1, HaciaWindows1252(TextoFinDeArchivo));
}

// Writes a record at PosicionArchivo and moves the end record to just after it. It returns false,
// writing nothing, when the text is longer than 32767 bytes.
bool EscribirRegistro(const QString& texto) {
    // Plain ASCII, nearly every record, is the same in the code page: it is copied straight into the
    // file's bytes; any other text goes through the code page first.
    const char16_t* caracteres = reinterpret_cast<const char16_t*>(texto.constData());
    bool ascii = true;
    // Stops at the first character at or above 0x80, which sends the whole text through the code
    // page.
    for (qsizetype i = 0; i < texto.size() && ascii; ++i) ascii = caracteres[i] < 0x80;
    const QByteArray bytes = ascii ? QByteArray() : HaciaWindows1252(texto);
    const qsizetype largo = ascii ? texto.size() : bytes.size();
    // The length field holds a signed 16-bit count.
    if (largo > 32767) return false;
    const qint64 posicion = qint64(PosicionArchivo);
    // Each record takes its header, its text and two spare bytes. For example, "ABC" at position 1
    // gives a next record at 1 + 10 + 2 + 3 = 16.
    const qint64 siguiente = posicion + CabeceraRegistro + EspacioLibre + largo;
    static const QByteArray fin = HaciaWindows1252(TextoFinDeArchivo);
    // The record takes the place of the end-of-file record, which follows it again: every byte from
    // the record on is written below, the buffer grown once.
    const qint64 total = siguiente - 1 + CabeceraRegistro + fin.size();
    // Reserving twice what is needed keeps growth geometric, so a save of many records does not
    // copy the buffer on every record.
    if (escrito.capacity() < total + 64) escrito.reserve(2 * (total + 64));
    // Continuing the example, the total is 15 + 10 + 20 = 45 bytes: the record, then the end
    // record starting at byte 15.
    escrito.resize(total, '\0');
    char* p = PonerCabeceraRegistro(escrito, posicion, double(siguiente), largo);
    if (ascii) {
        for (qsizetype i = 0; i < largo; ++i) p[i] = char(caracteres[i]);
    } else {
        std::memcpy(p, bytes.constData(), static_cast<size_t>(largo));
    }
    // The two unused bytes are written as zeros, so the file does not depend on what stood there.
    p[largo] = '\0';
    p[largo + 1] = '\0';
    // The new end record sits at the next record's position and points to itself, so the buffer is
    // a complete, readable file after every call.
    PonerRegistro(escrito, siguiente, double(siguiente), fin);
    // The next record overwrites this end record.
    PosicionArchivo = double(siguiente);
    return true;
}

// Valid only between IniciarEscrituraCartilla and the end of a save, because GuardarCartilla
// clears the buffer afterwards.
QByteArray ContenidoEscritoCartilla() {
    return escrito;
}

// Walks the chain from position 1, keeping each record's text and position. It answers false,
// after telling the user, on the first record that breaks a rule; nothing stays open in that case.
bool AbrirCartillaDeBytes(const QByteArray& bytes, const QString& nombre) {
    // Any earlier file is closed first, so a refused file leaves no earlier chain to read.
    CerrarArchivoCartilla();
    Lectura nueva;
    nueva.nombre = nombre;
    qint64 posicion = 1;
    const qint64 tamano = bytes.size();
    while (true) {
        // The 10-byte header must lie inside the data before anything is read from it.
        if (posicion - 1 + CabeceraRegistro > tamano) {
            RefusarArchivo(nombre, QStringLiteral("un registro queda fuera del archivo"));
            return false;
        }
        const char* p = bytes.constData() + (posicion - 1);
        const double siguiente = qFromLittleEndian<double>(p);
        const int16_t longitud = qFromLittleEndian<int16_t>(p + 8);
        // A negative length, or text running past the end of the data, is refused before the text
        // is taken.
        if (longitud < 0 || posicion - 1 + CabeceraRegistro + longitud > tamano) {
            RefusarArchivo(nombre, QStringLiteral("la longitud de un registro excede el archivo"));
            return false;
        }
        const QString texto = DesdeWindows1252(bytes.mid(posicion - 1 + CabeceraRegistro, longitud));
        nueva.textos << texto;
        nueva.posiciones.push_back(double(posicion));
        // Only the end record may point to itself; any other record that does would loop forever.
        if (siguiente == double(posicion)) {
            if (texto == TextoFinDeArchivo) break;
            RefusarArchivo(nombre, QStringLiteral("un registro apunta a sí mismo"));
            return false;
        }
        // Records follow each other without overlapping; a position that goes back, is not whole or
        // lies past the file would lose the chain.
        if (!std::isfinite(siguiente) || siguiente != std::floor(siguiente) ||
            siguiente < double(posicion + CabeceraRegistro + longitud) || siguiente > double(tamano)) {
            RefusarArchivo(nombre, QStringLiteral("la posición de un registro está fuera del archivo"));
            return false;
        }
        // The next position is at least past this record's text, so each step moves forward and
        // the walk ends within the data's size.
        posicion = qint64(siguiente);
    }
    // Built in `nueva` and moved in only at the end, so a failure part way leaves `lectura`
    // closed.
    nueva.abierto = true;
    lectura = std::move(nueva);
    PosicionArchivo = 1;
    return true;
}

bool AbrirArchivoCartillaLectura(const QString& ruta) {
    QByteArray bytes;
    QString motivo;
    // The whole file is read into memory, and the chain is checked there.
    if (!LeerArchivoEntero(RutaLocal(ruta), bytes, &motivo)) {
        MsgBox(QStringLiteral("No fue posible abrir el archivo ") + ruta + QStringLiteral("\r") + motivo);
        return false;
    }
    return AbrirCartillaDeBytes(bytes, ruta);
}

// Hands out texts in chain order. Once at the end record it keeps returning that record's text, so
// reads past the end do not fail. When nothing is open it returns an empty text and empties
// RegistroArchivo.
QString LeerRegistro() {
    if (!lectura.abierto || lectura.textos.isEmpty()) {
        RegistroArchivo = RegistroCartilla{};
        return QString();
    }
    const qsizetype ultimo = lectura.textos.size() - 1;
    const qsizetype i = std::min(lectura.indice, ultimo);
    RegistroArchivo.Texto = lectura.textos[i];
    // The index stays on the end record once it gets there.
    if (i < ultimo) lectura.indice = i + 1;
    // The position of the next record to be handed out, which is the end record's own position
    // once the end is reached.
    RegistroArchivo.Siguiente = lectura.posiciones[size_t(lectura.indice)];
    PosicionArchivo = RegistroArchivo.Siguiente;
    return RegistroArchivo.Texto;
}

// True only when no file is open; reaching the end record does not make it true.
bool FinArchivoCartilla() {
    return !lectura.abierto;
}

// Resets to a closed, empty chain at index 0.
void CerrarArchivoCartilla() {
    lectura = Lectura{};
}

void GuardarTiposDeBarra() {
    const int n = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    // Writes through EscribirRegistro directly, so a bar type that does not fit does not change
    // EscribirCartilla's answer.
    for (int k = 1; k <= n; ++k) EscribirRegistro(LineaTipoBarra(Barras[size_t(k)]));
}

void GuardarTiposDeMalla() {
    const int n = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    // Like GuardarTiposDeBarra, with mesh types numbered from 1.
    for (int k = 1; k <= n; ++k) EscribirRegistro(LineaTipoMalla(int16_t(k)));
}

// Always true, so only an empty or blank name stops the save in GuardarCartilla.
bool PuedeGuardarArchivo(const QString&) {
    return true;
}

std::function<void(int16_t)> SeleccionarMetrosPrincipal;
std::function<void(int16_t)> SeleccionarKilogramosPrincipal;

// When the main window has set both callbacks, it switches units through them; otherwise the units
// are changed here and the user is told of each change.
void LlevarCartillaAMetrosYKilogramos() {
    if (SeleccionarMetrosPrincipal && SeleccionarKilogramosPrincipal) {
        SeleccionarMetrosPrincipal(-1);
        SeleccionarKilogramosPrincipal(-1);
        return;
    }
    if (LongitudEnPies) {
        EstablecerLongitudEnPies(false);
        MsgBox(QStringLiteral("Las unidades fueron cambiadas a METROS"));
    }
    if (PesoEnLibras) {
        EstablecerPesoEnLibras(false);
        MsgBox(QStringLiteral("Las unidades fueron cambiadas a KILOGRAMOS"));
    }
}

// Saves the open schedule in metres and kilograms. ErrorCompartido is left true whenever the file
// was not written; the fourth argument is not used.
void GuardarCartilla(int16_t grupoSolo, int16_t bodega, int16_t revisarSubida, int16_t) {
    LlevarCartillaAMetrosYKilogramos();
    ErrorCompartido = false;
    if (revisarSubida != 0 && !SubidaPermiteGuardar()) {
        ErrorCompartido = true;
        return;
    }
    // The numbering slot: the requested warehouse when it is 0 or 1, otherwise 1 when the current
    // warehouse is above 0, else 0.
    const int16_t w = bodega == 0 || bodega == 1 ? bodega : (BodegaActual > 0 ? int16_t(1) : int16_t(0));
    const size_t centro = size_t(std::clamp<int>(CentroActual, 0, MaxCentros));
    // Kept here and put back at the end, so that slot holds the same number after the save as
    // before it, whether the save succeeded or failed.
    const int32_t numero = ConsecutivoCartilla[size_t(w)][centro];

    // The working mesh types go into the file: while the catalogue could not be read they are not the
    // schedule's, and the save reads it again first. Read again, the user is told and the next save
    // writes the schedule.
    if (!MallasParaEscribir(QStringLiteral("No fue posible guardar el archivo ") + ArchivoCartilla,
                            QStringLiteral("se tomaron sus mallas y la cartilla no se guardó; guárdela de nuevo"))) {
        ErrorCompartido = true;
        return;
    }
    // So do the drawing preferences: stand-ins for a preferencias.txt that could not be read are not
    // written as the schedule's own, and the save reads the file again first.
    if (!PreferenciasDibujosLeidas()) {
        MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ArchivoCartilla + QStringLiteral("\r") +
               PreferenciasDibujo.NoLeidas);
        ErrorCompartido = true;
        return;
    }
    // The whole file is built in memory before anything on disk is touched.
    const bool completo = EscribirCartilla(grupoSolo, bodega);
    QString error;
    if (!completo) {
        error = QStringLiteral("una línea es demasiado larga");
    } else if (ArchivoCartilla.trimmed().isEmpty() || !PuedeGuardarArchivo(ArchivoCartilla)) {
        error = QStringLiteral("no tiene nombre");
    } else {
        // An existing file whose name differs only in case is replaced in place rather than beside
        // it.
        const QString existente = BuscarSinMayusculas(ArchivoCartilla);
        const QString destino = existente.isEmpty() ? RutaLocal(ArchivoCartilla) : existente;
        if (!ReemplazarArchivo(destino, escrito, &error) && error.isEmpty())
            error = QStringLiteral("falló la escritura");
    }
    // The buffer is freed whether or not the write succeeded.
    escrito.clear();
    if (!error.isEmpty()) {
        MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ArchivoCartilla + QStringLiteral("\r") + error);
        ErrorCompartido = true;
    } else {
        // The print variables are saved to ultimo.KstImp in the program folder, and only after a
        // successful save.
        ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
        GuardarVariablesImpresion();
    }
    ConsecutivoCartilla[size_t(w)][centro] = numero;
}

// Reads the schedule from the record after the format mark. When the counts fail RevisarConteos it
// answers false and no table has been changed; otherwise it answers true, with the lines the
// interpreter refused counted in `numeroErrores` and listed in `errores`.
bool LeerCartilla(int32_t& numeroErrores, QStringList& errores) {
    if (!lectura.abierto) return false;
    const QString motivo = RevisarConteos(lectura.textos, lectura.indice);
    if (!motivo.isEmpty()) {
        RefusarArchivo(lectura.nombre, motivo);
        return false;
    }
    int16_t n = 0;
    // Set to zero before reading, so the element table is empty until its count has been read.
    NumeroElementos[0] = 0;

    // Drawing preferences and schedule numbers.
    PreferenciasDibujosDeLinea(LeerRegistro());
    // With local numbering, the file's numbers are not used: both warehouses' numbers for the
    // current centre are cleared.
    if (EdicionActiva.EdicionNumeracionLocal) {
        const size_t c = size_t(std::clamp<int>(CentroActual, 0, MaxCentros));
        ConsecutivoCartilla[0][c] = 0;
        ConsecutivoCartilla[1][c] = 0;
        BodegaDelArchivo = 0;
    } else {
        // The centre is clamped into the table's range before it is used as an index.
        CentroActual = std::clamp<int16_t>(CInt(CamposValor[21]), 0, MaxCentros);
        const size_t c = size_t(CentroActual);
        ConsecutivoCartilla[0][c] = CLng(Val(CamposTexto[12]));
        ConsecutivoCartilla[1][c] = CLng(Val(CamposTexto[14]));
        // A file numbered for warehouse 1 belongs to warehouse 1.
        BodegaDelArchivo = ConsecutivoCartilla[1][c] > 0 ? 1 : 0;
        // With shared numbering, a centre's numbers move to centre 0, and the centre's own slots
        // are cleared.
        if (c > 0 && NumeracionComun) {
            ConsecutivoCartilla[0][0] = ConsecutivoCartilla[0][c];
            ConsecutivoCartilla[1][0] = ConsecutivoCartilla[1][c];
            ConsecutivoCartilla[0][c] = 0;
            ConsecutivoCartilla[1][c] = 0;
        }
    }

    // Header lines and general data.
    Cabecera1 = LeerRegistro();
    Cabecera2 = LeerRegistro();
    DatosGenerales& cabecera = Cabeceras[0];
    cabecera.Cabecera1 = Cabecera1;
    cabecera.Cabecera2 = Cabecera2;
    // The header lines are kept both in the module fields, which the save writes back, and in the
    // first header record.
    LeerDatosGenerales(LeerRegistro(), cabecera);

    // Warehouse and weight unit.
    QString unidades = LeerRegistro();
    // For example, "BODEGA1  {0 }" selects "BODEGA1" and leaves "{0 }" for the unit.
    if (unidades.startsWith(QLatin1String("BODEGA"))) {
        SeleccionarBodega(unidades.left(7));
        unidades = unidades.mid(7).trimmed();
    }
    if (!unidades.isEmpty()) {
        const qsizetype llave = unidades.indexOf(QLatin1Char('{'));
        // The number after "{", or the whole text when there is no "{"; any nonzero value means
        // pounds.
        PesoEnLibras = Val(llave < 0 ? unidades : unidades.mid(llave + 1)) != 0;
    }
    const int16_t unidad = PesoEnLibras ? 1 : 0;
    // The bar and mesh tables are converted only when their stored unit differs from the file's
    // unit.
    if (unidad != UnidadTablasBarras) ConvertirBarrasKilogramosLibras();
    if (unidad != UnidadTablaMallas) ConvertirMallasKilogramosLibras();

    // Upload and approval marks.
    const QString marcas = LeerRegistro();
    // The upload date sits at offsets 6 to 13 after either prefix; any other record clears it.
    if (marcas.startsWith(QLatin1String("DOSEE_")) || marcas.startsWith(QLatin1String("UNOEE_"))) {
        FechaSubida.Ano = Entero(marcas.mid(6, 4));
        FechaSubida.Mes = Entero(marcas.mid(10, 2));
        FechaSubida.Dia = Entero(marcas.mid(12, 2));
        if (EdicionActiva.Vimbre && marcas.startsWith(QLatin1String("UNOEE_")))
            MsgBox(QStringLiteral("Posiblemente los pesos de las mallas difieran de las nuevas MALLAS TIPO XY"));
    } else {
        FechaSubida = FechaSubidaCartilla{};
    }
    // The approval part is looked for at offset 14 even when the prefix is missing.
    if (marcas.mid(14, 4) == QLatin1String("APR_")) {
        FechaAprobacion.Ano = Entero(marcas.mid(18, 4));
        FechaAprobacion.Mes = Entero(marcas.mid(22, 2));
        FechaAprobacion.Dia = Entero(marcas.mid(24, 2));
        TextoAprobacion = marcas.mid(26, 10);
        HoraAprobacion = marcas.mid(36, 5);
    } else {
        FechaAprobacion = FechaSubidaCartilla{};
        // Blanks of the same widths that TextoFijo writes, so a later save keeps the record's
        // offsets.
        TextoAprobacion = QString(10, QLatin1Char(' '));
        HoraAprobacion = QString(5, QLatin1Char(' '));
    }

    FechaCartilla.Dia = Entero(LeerRegistro());
    FechaCartilla.Mes = Entero(LeerRegistro());
    FechaCartilla.Ano = Entero(LeerRegistro());

    // Bar and mesh types.
    int cuenta = 0;
    // Without local numbering, and with a negative weight column, the file's bar and mesh types
    // become the working tables. Otherwise they go into the schedule's own tables and are added to
    // the working ones.
    if (!EdicionActiva.EdicionNumeracionLocal && ColumnaPesoBarras < 0) {
        const QString registro = LeerRegistro();
        Conteo(registro, MaxBarras, cuenta);
        NumeroBarras = int16_t(cuenta);
        ColumnaPesoBarras = CInt(NumeroTrasMas(registro));
        for (int i = 1; i <= cuenta; ++i) LeerRenglonBarra(Barras[size_t(i)], LeerRegistro());
        // Every mesh slot is emptied first, so types from an earlier schedule do not stay past the
        // new count.
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        const QString registroMallas = LeerRegistro();
        Conteo(registroMallas, MaxMallas, cuenta);
        NumeroMallas = int16_t(cuenta);
        AjusteMallasCartilla = CInt(NumeroTrasMas(registroMallas));
        for (int i = 1; i <= cuenta; ++i) LeerRenglonMalla(int16_t(i), LeerRegistro(), 0, -1);
        // Marks that the working mesh types now come from this schedule.
        MallasTomadasDeCartilla = true;
    } else {
        const QString registro = LeerRegistro();
        Conteo(registro, MaxBarras, cuenta);
        NumeroBarrasCartilla = int16_t(cuenta);
        ColumnaPesoBarras = CInt(NumeroTrasMas(registro));
        for (int i = 1; i <= cuenta; ++i) LeerRenglonBarra(BarrasCartilla[size_t(i)], LeerRegistro());
        Conteo(LeerRegistro(), MaxMallas, cuenta);
        NumeroMallasCartilla = int16_t(cuenta);
        // Each mesh is read into slot 0 of Mallas and copied to its place, so slot 0 of the
        // working table is overwritten.
        for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
        for (int i = 1; i <= cuenta; ++i) {
            LeerRenglonMalla(0, LeerRegistro(), 0, -1);
            MallasCartilla[size_t(i)] = Mallas[0];
        }
        AgregarMallasDeLaCartilla();
    }
    // Runs after either branch, once the unit and the types are in place.
    LeerBaseDeDatosBarras(0);
    ActualizarSistemaDeUnidades();

    // Elements.
    int elementos = 0;
    // Already checked by RevisarConteos, so the count fits the table.
    Conteo(LeerRegistro(), MaxElementos, elementos);
    NumeroElementos[0] = int16_t(elementos);
    numeroErrores = 0;
    errores.clear();
    // Minimum hook checks and warehouse A handling are switched off while the lines are analysed,
    // and put back after the loop.
    const int16_t revisarGanchos = RevisarGanchosMinimos;
    const bool dosBodegasA = EdicionActiva.EdicionDosBodegasA;
    RevisarGanchosMinimos = -1;
    EdicionActiva.EdicionDosBodegasA = false;
    // The interpreter's answer to a definition does not depend on a plain quantity of 1 to 9999, so a
    // definition met again with another such quantity is not analysed again; but for a mesh sheet
    // whose type asks for a least quantity, which the quantity decides to accept or refuse. In the
    // Pellux edition analysing a mesh line makes the name it gives its type's main name: a line
    // answered from the table repeats the lookups that the analysis of its definition made.
    struct Respuesta {
        QString texto;
        QStringList mallas;
    };
    QHash<QString, Respuesta> respuestas;
    // Answers AnalizarLinea's result for one line, taking it from `respuestas` when only its
    // leading quantity is new.
    auto analizar = [&](const QString& linea) {
        qsizetype i = 0;
        while (i < linea.size() && linea[i] == QLatin1Char(' ')) ++i;
        const qsizetype inicio = i;
        while (i < linea.size() && i - inicio < 5 && linea[i].isDigit() && linea[i].unicode() < 128) ++i;
        // A plain quantity is 1 to 4 digits with a value of at least 1, followed by a space. For "
        // 12 X" the key is " X"; "0 X" and "12345 X" are analysed in full every time.
        const bool simple = i > inicio && i - inicio <= 4 && i < linea.size() && linea[i] == QLatin1Char(' ') &&
                            linea.mid(inicio, i - inicio).toInt() >= 1;
        const QString resto = simple ? linea.mid(i) : QString();
        if (simple) {
            const auto hallada = respuestas.constFind(resto);
            if (hallada != respuestas.constEnd()) {
                RepetirBusquedasMalla(hallada->mallas);
                return hallada->texto;
            }
        }
        QString salida;
        // A copy, so any change AnalizarLinea makes to the column does not reach
        // ColumnaPesoBarras.
        int16_t columna = ColumnaPesoBarras;
        // Created before the analysis, so the names it gives are those of the mesh lookups made
        // for this line.
        BusquedasMallaAnotadas busquedas;
        const QString respuesta = AnalizarLinea(linea, 0, 0, salida, columna, 0);
        const LineaAnalizada& r = LineasAnalizadas[0];
        // The mesh index is clamped before indexing, because a damaged line could give one out of
        // range.
        const bool porCantidad = (r.TipoFigura == 7 || r.IndiceMalla != 0) &&
                                 Mallas[size_t(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))].CantidadEspeciales > 1;
        if (simple && !porCantidad) respuestas.insert(resto, {respuesta, busquedas.Nombres()});
        return respuesta;
    };
    for (int e = 1; e <= elementos; ++e) {
        ElementoCartilla& el = Elementos(0, e);
        QString nombre = LeerRegistro();
        // A quoted name loses its first and last characters: "VIGA" in quotes becomes VIGA.
        if (nombre.startsWith(QLatin1Char('"'))) nombre = nombre.mid(1, nombre.size() - 2);
        el.Nombre = nombre;
        int lineas = 0;
        Conteo(LeerRegistro(), MaxLineas, lineas);
        el.NumeroLineas = int16_t(lineas);
        // Every line slot is cleared, so lines of an earlier schedule do not stay past the new
        // count.
        for (int j = 1; j <= MaxLineas; ++j) el.Lineas[size_t(j)].clear();
        for (int j = 1; j <= lineas; ++j) {
            const QString linea = LeerRegistro();
            el.Lineas[size_t(j)] = linea;
            const QString respuesta = analizar(linea);
            // Every answer other than "BIEN" is shown at once, listed and counted, and reading
            // goes on.
            if (respuesta != QLatin1String("BIEN")) {
                const QString texto = QStringLiteral("En el elemento ") + nombre + QStringLiteral("  en la linea ") +
                                      QStringLiteral("\r\n") + linea + QStringLiteral("\r\n") +
                                      QStringLiteral("Hay un error") + QStringLiteral("\r\n") + respuesta;
                MsgBox(texto);
                errores << texto + QStringLiteral("\r\n");
                ++numeroErrores;
            }
        }
    }
    // Put back before the error form is shown.
    RevisarGanchosMinimos = revisarGanchos;
    EdicionActiva.EdicionDosBodegasA = dosBodegasA;
    if (numeroErrores > 0 && MostrarFormaErrores) MostrarFormaErrores();

    // Groups; the selection flags are read and not applied.
    int grupos = 0;
    // Same limit as RevisarConteos.
    Conteo(LeerRegistro(), MaxGrupos - 1, grupos);
    NumeroGrupos = int16_t(grupos);
    for (int g = 1; g <= grupos; ++g) {
        GrupoCartilla& grupo = Grupos[size_t(g)];
        grupo.Nombre = LeerRegistro();
        // The selection flag record is read only to move past it.
        LeerRegistro();
        SepareCampos(LeerRegistro(), n, 0);
        // Field e of the quantities record belongs to element e, the order EscribirCartilla
        // writes.
        for (int e = 1; e <= elementos; ++e) grupo.Cantidad[size_t(e)] = CInt(CamposValor[size_t(e)]);
    }

    // Schemes, references and extra texts; a file of an earlier version ends before them and its
    // end record reads as empty counts.
    int esquemas = 0;
    Conteo(LeerRegistro(), MaxEsquemas, esquemas);
    NumeroEsquemas = int16_t(esquemas);
    for (int i = 1; i <= esquemas; ++i) LeerEsquemaDeLinea(LeerRegistro(), int16_t(i));
    int referencias = 0;
    Conteo(LeerRegistro(), MaxReferencias, referencias);
    NumeroReferencias = int16_t(referencias);
    for (int i = 1; i <= referencias; ++i) {
        ReferenciasDefinicion[size_t(i)].Referencia = LeerRegistro().trimmed();
        ReferenciasDefinicion[size_t(i)].Definicion = LeerRegistro().trimmed();
    }
    // With no references there is nothing to print, so the print option is switched off.
    if (referencias == 0) ImprimirReferencias = 0;
    // The order EscribirCartilla writes them: 1 to 10, then 0. In a file that ends early, these
    // reads all return the end record.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
        SepareCampos(LeerRegistro(), n, 0);
        TituloProyecto& t = TextosAdicionales[size_t(i)];
        t.X = CamposValor[1];
        t.Y = CamposValor[2];
        t.Texto = CamposTexto[3];
    }
    // An extra text 0 at 0,0 is taken as unset and given its default place and text.
    if (TextosAdicionales[0].X == 0 && TextosAdicionales[0].Y == 0) {
        TextosAdicionales[0].X = 2.0f;
        TextosAdicionales[0].Y = 4.2f;
        TextosAdicionales[0].Texto = QStringLiteral("Página");
    }
    return true;
}

// Runs the same count check as LeerCartilla from the reader's current position, without reading
// anything or changing any table.
bool RevisarCartillaAbierta() {
    if (!lectura.abierto) return false;
    const QString motivo = RevisarConteos(lectura.textos, lectura.indice);
    if (motivo.isEmpty()) return true;
    RefusarArchivo(lectura.nombre, motivo);
    return false;
}

bool AbrirCartillaBinaria(const QString& ruta) {
    if (!AbrirArchivoCartillaLectura(ruta)) return false;
    // The first record is consumed here, which is what lets RevisarConteos in LeerCartilla start
    // at the drawing preferences.
    if (!LeerRegistro().contains(MarcaFormatoCartilla)) {
        CerrarArchivoCartilla();
        RefusarArchivo(ruta, QStringLiteral("no es una cartilla"));
        return false;
    }
    const bool bien = LeerCartilla(NumeroErroresLectura, ErroresLectura);
    // The file is closed whether or not the read succeeded.
    CerrarArchivoCartilla();
    return bien;
}
