/*
 * Holds the thirteen bending-complexity tables, loads and saves them as one text file, and grades
 * a definition line against them. Each row type is described by a list of pointers to its members
 * (CamposArchivo, and CamposGrilla for the grid), so one generic reader and one writer serve every
 * family. LeerTablas walks the tables through CadaTabla and reads for each a count, a default and
 * that many rows. GuardarComplejidades writes them back in the same order, but only after a failed
 * read has been retried. ComplejidadDeLaBarra analyses a line, picks a table by figure type and
 * returns the grade of the first row that fits.
 */
#include "erp/Complejidades.h"

#include <QFile>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "catalogos/Barras.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

// Each table starts as its type's default: only the unused slot 0, no rows and a default grade of
// 0, until a read fills it.
TablaComplejidades<FilaComplejidadBarrasEstandar> ComplejidadesBarrasEstandar;
TablaComplejidades<FilaComplejidadEstribos> ComplejidadesEstribos;
TablaComplejidades<FilaComplejidadGanchos> ComplejidadesGanchos;
TablaComplejidades<FilaComplejidadCirculos> ComplejidadesCirculos;
TablaComplejidades<FilaComplejidadEspirales> ComplejidadesEspirales;
TablaComplejidades<FilaComplejidadTriangulos> ComplejidadesTriangulos;
TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasEstandar;
TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasEspeciales;
TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasSuperEspeciales;
TablaComplejidades<FilaComplejidadAcordeones> ComplejidadesAcordeones;
TablaComplejidades<FilaComplejidadChipa> ComplejidadesChipa;
TablaComplejidades<FilaComplejidadBurritos> ComplejidadesBurritos;
TablaComplejidades<FilaComplejidadPolilineas> ComplejidadesPolilineas;

// ---------------------------------------------------------------- fields of the rows

namespace {
// E and R build a field that sets exactly one of its two pointers; readers, writers and Valor tell
// the kind by which one is set. The pointers refer into the row given, so a field list is only
// usable while that row lives.
CampoComplejidad E(int16_t& v) {
    return CampoComplejidad{&v, nullptr};
}
CampoComplejidad R(float& v) {
    return CampoComplejidad{nullptr, &v};
}
}  // namespace

std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadBarrasEstandar& f) {
    return {E(f.Dobleces),      R(f.DiametroMenor), R(f.DiametroMayor),
            R(f.LongitudMenor), R(f.LongitudMayor), R(f.Complejidad)};
}
// Same members as CamposArchivo, only reordered, so editing a row through the grid list changes
// the same row the file list writes.
std::vector<CampoComplejidad> CamposGrilla(FilaComplejidadBarrasEstandar& f) {
    return {E(f.Dobleces),      R(f.LongitudMenor), R(f.LongitudMayor),
            R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadEstribos& f) {
    return {R(f.AnchoMenor),    R(f.AnchoMayor),    R(f.AlturaMenor), R(f.AlturaMayor),
            R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadGanchos& f) {
    return {R(f.AlturaMenor), R(f.AlturaMayor), R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadCirculos& f) {
    return {R(f.DiametroCirculoMenor), R(f.DiametroCirculoMayor), R(f.DiametroMenor), R(f.DiametroMayor),
            R(f.Complejidad)};
}
// The file order comes from this list, not from member layout, which is why VueltasMenor leads
// here although VueltasMayor is declared first.
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadEspirales& f) {
    return {E(f.VueltasMenor),  E(f.VueltasMayor),  R(f.DiametroCirculoMenor), R(f.DiametroCirculoMayor),
            R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadTriangulos& f) {
    return {R(f.BaseMenor),     R(f.BaseMayor),     R(f.AlturaMenor), R(f.AlturaMayor),
            R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadMallas& f) {
    return {R(f.AnchoMenor), R(f.AnchoMayor), R(f.LongitudMenor), R(f.LongitudMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadAcordeones& f) {
    return {E(f.RamasMenor),  E(f.RamasMayor),    R(f.AnchoTotalMenor), R(f.AnchoTotalMayor), R(f.AlturaMenor),
            R(f.AlturaMayor), R(f.DiametroMenor), R(f.DiametroMayor),   R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadChipa& f) {
    return {E(f.PesoMenor), E(f.PesoMayor), R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadBurritos& f) {
    return {R(f.AnchoMenor),    R(f.AnchoMayor),    R(f.AlturaMenor), R(f.AlturaMayor),
            R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadPolilineas& f) {
    return {R(f.TramosMenor),        R(f.TramosMayor),   R(f.ArcosMenor),    R(f.ArcosMayor), R(f.LongitudTotalMenor),
            R(f.LongitudTotalMayor), R(f.DiametroMenor), R(f.DiametroMayor), R(f.Complejidad)};
}

// ---------------------------------------------------------------- row texts

namespace {

// False when an integer field does not fit its 16-bit member.
template <typename Fila>
bool LeerFila(const QString& texto, Fila& fila) {
    // Starts from an all-zero row, then every member named by CamposArchivo is assigned below.
    fila = Fila{};
    int16_t cantidad = 0;
    // Splits the text into the shared CamposValor array; cantidad is passed but not looked at
    // afterwards, so the row is filled by position alone.
    SepareCampos(texto, cantidad, 0);
    const std::vector<CampoComplejidad> campos = CamposArchivo(fila);
    bool cabe = true;
    for (size_t k = 0; k < campos.size(); ++k) {
        // Field k reads slot k + 1 because the split values start at index 1; for a hook row,
        // AlturaMenor takes CamposValor[1] and Complejidad takes CamposValor[5].
        const float valor = CamposValor[k + 1];
        if (campos[k].Entero) {
            // The half-unit margins accept any value that rounds into 16 bits, e.g. 32767.4 rounds
            // to 32767 and passes, while -32769 fails. The member is still assigned, and the
            // remaining fields are still filled.
            if (valor < -32768.5f || valor > 32767.5f) cabe = false;
            *campos[k].Entero = CInt(valor);
        } else {
            *campos[k].Real = valor;
        }
    }
    // False if any integer field was out of range; the caller decides whether that stops reading.
    return cabe;
}

// The row is taken by value because CamposArchivo needs a non-const reference; the field pointers
// refer to this copy and leave the caller's row untouched.
template <typename Fila>
QString TextoFila(Fila fila) {
    QString texto;
    for (const CampoComplejidad& c : CamposArchivo(fila))
        texto += (c.Entero ? Str(*c.Entero) : Str(*c.Real)) + QLatin1Char(' ');
    return texto;
}

// Drops the fit flag, so the public readers return the row as read even when an integer field did
// not fit.
template <typename Fila>
Fila LeerFilaSola(const QString& texto) {
    Fila f;
    LeerFila(texto, f);
    return f;
}

}  // namespace

FilaComplejidadBarrasEstandar LeerFilaComplejidadBarrasEstandar(const QString& t) {
    return LeerFilaSola<FilaComplejidadBarrasEstandar>(t);
}
FilaComplejidadEstribos LeerFilaComplejidadEstribos(const QString& t) {
    return LeerFilaSola<FilaComplejidadEstribos>(t);
}
FilaComplejidadGanchos LeerFilaComplejidadGanchos(const QString& t) {
    return LeerFilaSola<FilaComplejidadGanchos>(t);
}
FilaComplejidadCirculos LeerFilaComplejidadCirculos(const QString& t) {
    return LeerFilaSola<FilaComplejidadCirculos>(t);
}
FilaComplejidadEspirales LeerFilaComplejidadEspirales(const QString& t) {
    return LeerFilaSola<FilaComplejidadEspirales>(t);
}
FilaComplejidadTriangulos LeerFilaComplejidadTriangulos(const QString& t) {
    return LeerFilaSola<FilaComplejidadTriangulos>(t);
}
FilaComplejidadMallas LeerFilaComplejidadMallas(const QString& t) {
    return LeerFilaSola<FilaComplejidadMallas>(t);
}
FilaComplejidadAcordeones LeerFilaComplejidadAcordeones(const QString& t) {
    return LeerFilaSola<FilaComplejidadAcordeones>(t);
}
FilaComplejidadChipa LeerFilaComplejidadChipa(const QString& t) {
    return LeerFilaSola<FilaComplejidadChipa>(t);
}
FilaComplejidadBurritos LeerFilaComplejidadBurritos(const QString& t) {
    return LeerFilaSola<FilaComplejidadBurritos>(t);
}
FilaComplejidadPolilineas LeerFilaComplejidadPolilineas(const QString& t) {
    return LeerFilaSola<FilaComplejidadPolilineas>(t);
}

QString TextoFilaComplejidadBarrasEstandar(const FilaComplejidadBarrasEstandar& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadEstribos(const FilaComplejidadEstribos& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadGanchos(const FilaComplejidadGanchos& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadCirculos(const FilaComplejidadCirculos& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadEspirales(const FilaComplejidadEspirales& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadTriangulos(const FilaComplejidadTriangulos& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadMallas(const FilaComplejidadMallas& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadAcordeones(const FilaComplejidadAcordeones& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadChipa(const FilaComplejidadChipa& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadBurritos(const FilaComplejidadBurritos& f) {
    return TextoFila(f);
}
QString TextoFilaComplejidadPolilineas(const FilaComplejidadPolilineas& f) {
    return TextoFila(f);
}

// ---------------------------------------------------------------- the file

namespace {

// Calls f on each of the thirteen tables in the file's order.
template <typename F>
void CadaTabla(F&& f) {
    // Reading and saving both walk the tables through here, so changing this order changes the
    // file layout in both directions and existing files would load into the wrong tables.
    f(ComplejidadesBarrasEstandar);
    f(ComplejidadesEstribos);
    f(ComplejidadesGanchos);
    f(ComplejidadesCirculos);
    f(ComplejidadesEspirales);
    f(ComplejidadesTriangulos);
    f(ComplejidadesMallasEstandar);
    f(ComplejidadesMallasEspeciales);
    f(ComplejidadesMallasSuperEspeciales);
    f(ComplejidadesAcordeones);
    f(ComplejidadesChipa);
    f(ComplejidadesBurritos);
    f(ComplejidadesPolilineas);
}

template <typename Fila>
void Vaciar(TablaComplejidades<Fila>& t) {
    // Slot 0 is kept as a placeholder so that row i lives at Filas[i], as Graduar and the writer
    // expect.
    t.Filas.assign(1, Fila{});
    t.NumeroFilas = 0;
    t.ComplejidadPorOmision = 0;
}

// The lines of the file, read one after the other.
struct Lineas {
    // Numero and Linea share the same cursor, siguiente, the index of the next unread line.
    QStringList lineas;
    qsizetype siguiente = 0;
    // The next line that is not blank (blanks and line ends around a number are skipped).
    bool Numero(double& valor) {
        while (siguiente < lineas.size() && lineas[siguiente].trimmed().isEmpty()) ++siguiente;
        if (siguiente >= lineas.size()) return false;
        bool bien = false;
        // The whole trimmed line must be a number; text such as "3 x" fails, and the failing line
        // is still consumed.
        valor = lineas[siguiente++].trimmed().toDouble(&bien);
        return bien;
    }
    bool Linea(QString& linea) {
        // Unlike Numero, blank lines are not skipped here: a blank line inside a block's rows is
        // taken as a row.
        if (siguiente >= lineas.size()) return false;
        linea = lineas[siguiente++];
        return true;
    }
};

// One block: the count, the default, the rows. False at the first thing that is missing or does
// not fit; the table then holds what was read before it.
template <typename Fila>
bool LeerBloque(Lineas& archivo, TablaComplejidades<Fila>& t) {
    Vaciar(t);
    double cantidad = 0;
    double omision = 0;
    // The count must be whole and in 0 to 32767; values such as -1, 3.5 or 40000 stop the block
    // before any row is read.
    if (!archivo.Numero(cantidad) || cantidad < 0 || cantidad > 32767 || cantidad != Int(cantidad)) return false;
    if (!archivo.Numero(omision)) return false;
    // The default is stored before any row, so it survives a failure among the rows.
    t.ComplejidadPorOmision = static_cast<float>(omision);
    const int n = static_cast<int>(cantidad);
    for (int i = 1; i <= n; ++i) {
        QString linea;
        Fila fila;
        // On a missing line or an integer that does not fit, the failing row is not added and the
        // table keeps the rows before it.
        if (!archivo.Linea(linea) || !LeerFila(linea, fila)) return false;
        t.Filas.push_back(fila);
        // NumeroFilas follows each added row, so a partly read table stays consistent with Filas.
        t.NumeroFilas = static_cast<int16_t>(i);
    }
    return true;
}

}  // namespace

void VaciarComplejidades() {
    CadaTabla([](auto& t) { Vaciar(t); });
}

QString RutaComplejidades() {
    // The file name carries its own leading backslash when it is joined to the program folder.
    return UnirRuta(CarpetaPrograma(), QStringLiteral("\\complejidades.txt"));
}

// Empty means the tables in memory may be taken for the file's; GuardarComplejidades refuses to
// write while it is set.
QString ComplejidadesNoLeidas;

namespace {

// Reads the file into the tables as LeerComplejidades says, and answers how the read went.
LecturaOpcional LeerTablas() {
    Lineas archivo;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(RutaComplejidades(), archivo.lineas, &motivo);
    switch (lectura) {
        case LecturaOpcional::NoExiste:
            // A missing file clears the flag but leaves the tables as they were.
            ComplejidadesNoLeidas.clear();
            return lectura;
        case LecturaOpcional::Fallo:
            // The file is there but its tables are unknown: the tables keep what they held, and nothing
            // writes them over the file until a read succeeds.
            ComplejidadesNoLeidas = MensajeNoSePudoLeer(RutaComplejidades(), motivo);
            MsgBox(ComplejidadesNoLeidas);
            return lectura;
        case LecturaOpcional::Leido:
            break;
    }
    // Cleared as soon as the lines are in hand, so even a damaged file counts as read and may
    // later be overwritten by a save.
    ComplejidadesNoLeidas.clear();
    bool bien = true;
    // After the first block that fails, each remaining table is emptied instead of read, leaving
    // it with no rows and a default of 0.
    CadaTabla([&](auto& t) {
        if (bien)
            bien = LeerBloque(archivo, t);
        else
            Vaciar(t);
    });
    // One message covers the whole file, however many tables were lost.
    if (!bien)
        MsgBox(QStringLiteral("El archivo de complejidades ") + RutaComplejidades() +
               QStringLiteral(" está incompleto o dañado: se leyó hasta donde fue posible y las tablas que faltan "
                              "quedan vacías"));
    // Answers Leido even when the contents were damaged; only the message reports the damage.
    return lectura;
}

}  // namespace

// The outcome is not returned; callers learn it through ComplejidadesNoLeidas.
void LeerComplejidades() {
    (void)LeerTablas();
}

bool ComplejidadesLeidas() {
    if (ComplejidadesNoLeidas.isEmpty()) return true;
    (void)LeerTablas();
    return ComplejidadesNoLeidas.isEmpty();
}

bool GuardarComplejidades(bool* releidas) {
    // Cleared first so that every path leaves it defined, even one that returns early.
    if (releidas) *releidas = false;
    if (!ComplejidadesNoLeidas.isEmpty()) {
        // The tables in memory were never the file's: the file is read again instead of written over.
        // A file that now reads takes their place, and the next save writes the tables shown from it; a
        // file that is surely gone no longer holds anything to lose and is written anew.
        switch (LeerTablas()) {
            case LecturaOpcional::Fallo:
                return false;
            case LecturaOpcional::Leido:
                MsgBox(MensajeLeidoDeNuevo(RutaComplejidades(),
                                           QStringLiteral("se muestran sus tablas y los cambios no se guardaron")));
                if (releidas) *releidas = true;
                return false;
            case LecturaOpcional::NoExiste:
                break;
        }
    }
    // Per table: a count line and a default line, each ending in a blank, then one line per row,
    // all ending in CRLF. A table of 2 rows therefore takes 4 lines.
    QString texto;
    const QString fin = QStringLiteral("\r\n");
    CadaTabla([&](auto& t) {
        texto += Str(t.NumeroFilas) + QLatin1Char(' ') + fin;
        texto += Str(t.ComplejidadPorOmision) + QLatin1Char(' ') + fin;
        // Bounded both by NumeroFilas and by the rows actually held in Filas.
        for (int i = 1; i <= t.NumeroFilas && i < static_cast<int>(t.Filas.size()); ++i)
            texto += TextoFila(t.Filas[i]) + fin;
    });
    QString ruta = BuscarSinMayusculas(RutaLocal(RutaComplejidades()));
    // When the lookup gives an empty path, the local form of the path is used as it is.
    if (ruta.isEmpty()) ruta = RutaLocal(RutaComplejidades());
    QString error;
    // The text is converted by HaciaWindows1252 before ReemplazarArchivo writes it.
    if (!ReemplazarArchivo(ruta, HaciaWindows1252(texto), &error)) {
        MsgBox(QStringLiteral("No se pudo guardar el archivo ") + RutaComplejidades() +
               (error.isEmpty() ? QString() : QStringLiteral("\r") + error));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the grade of a line

namespace {

// Both ends are inclusive: 12 fits 12..16 and 16..20 alike. A row with menor above mayor never
// fits.
bool Entre(float valor, float menor, float mayor) {
    return menor <= valor && valor <= mayor;
}

// The first row that fits wins, so the row order sets the priority. With rows 0..10 giving 3 and
// 5..20 giving 4, a value of 7 gets 3.
template <typename Fila, typename Prueba>
float Graduar(const TablaComplejidades<Fila>& t, Prueba&& cabe) {
    for (int i = 1; i <= t.NumeroFilas && i < static_cast<int>(t.Filas.size()); ++i)
        if (cabe(t.Filas[i])) return t.Filas[i].Complejidad;
    return t.ComplejidadPorOmision;
}

}  // namespace

float ComplejidadDeLaBarra(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    // The analysis is written into LineasAnalizadas[0], which is read next; salida and columna are
    // not used afterwards.
    AnalizarLinea(linea, 0, -1, salida, columna, 0);
    const LineaAnalizada& r = LineasAnalizadas[0];
    const int16_t tipo = r.TipoFigura;
    float d = 0;
    // Meshes (type 7) are graded without a bar diameter. A bar index outside 0..MaxBarras leaves d
    // at 0, so only rows whose diameter range takes in 0 can fit.
    if (tipo != 7 && r.IndiceBarra >= 0 && r.IndiceBarra <= MaxBarras) d = Barras[r.IndiceBarra].Diametro;
    const auto diametro = [d](const auto& f) { return Entre(d, f.DiametroMenor, f.DiametroMayor); };

    switch (tipo) {
        case 1:
        case 15: {
            // Counts the hook codes present: both codes set gives 2, which fits only rows with
            // Dobleces 2.
            const int16_t dobleces =
                static_cast<int16_t>((r.CodigoGancho1.isEmpty() ? 0 : 1) + (r.CodigoGancho2.isEmpty() ? 0 : 1));
            return Graduar(ComplejidadesBarrasEstandar, [&](const FilaComplejidadBarrasEstandar& f) {
                return f.Dobleces == dobleces && diametro(f) && Entre(r.Longitud, f.LongitudMenor, f.LongitudMayor);
            });
        }
        case 2:
            return Graduar(ComplejidadesPolilineas, [&](const FilaComplejidadPolilineas& f) {
                return diametro(f) && Entre(r.NumeroSegmentos, f.TramosMenor, f.TramosMayor) &&
                       Entre(r.ContadorTramos, f.ArcosMenor, f.ArcosMayor) &&
                       Entre(r.Longitud, f.LongitudTotalMenor, f.LongitudTotalMayor);
            });
        case 3:
            return Graduar(ComplejidadesEspirales, [&](const FilaComplejidadEspirales& f) {
                return diametro(f) && Entre(r.DiametroCirculo, f.DiametroCirculoMenor, f.DiametroCirculoMayor) &&
                       Entre(r.NumeroVueltas, f.VueltasMenor, f.VueltasMayor);
            });
        case 4:
            return Graduar(ComplejidadesCirculos, [&](const FilaComplejidadCirculos& f) {
                return diametro(f) && Entre(r.DiametroCirculo, f.DiametroCirculoMenor, f.DiametroCirculoMayor);
            });
        case 5:
        case 9:
            return Graduar(ComplejidadesEstribos, [&](const FilaComplejidadEstribos& f) {
                return diametro(f) && Entre(r.DimensionA, f.AnchoMenor, f.AnchoMayor) &&
                       Entre(r.Altura, f.AlturaMenor, f.AlturaMayor);
            });
        case 6:
            return Graduar(ComplejidadesGanchos, [&](const FilaComplejidadGanchos& f) {
                return diametro(f) && Entre(r.Altura, f.AlturaMenor, f.AlturaMayor);
            });
        case 7: {
            // The special test runs first, so a line that passes both the special and the standard
            // test is graded as special; a line that passes neither goes to the super-special
            // table.
            const auto& tabla = EsMallaEspecial(linea)   ? ComplejidadesMallasEspeciales
                                : EsMallaEstandar(linea) ? ComplejidadesMallasEstandar
                                                         : ComplejidadesMallasSuperEspeciales;
            return Graduar(tabla, [&](const FilaComplejidadMallas& f) {
                return Entre(r.AnchoLamina, f.AnchoMenor, f.AnchoMayor) &&
                       Entre(r.LargoLamina, f.LongitudMenor, f.LongitudMayor);
            });
        }
        case 8: {
            // Both separation branch counts are added and the sum is matched against the row's
            // RamasMenor to RamasMayor range.
            const int16_t ramas = static_cast<int16_t>(r.RamasSeparacion1 + r.RamasSeparacion2);
            return Graduar(ComplejidadesAcordeones, [&](const FilaComplejidadAcordeones& f) {
                return diametro(f) && Entre(r.Altura, f.AlturaMenor, f.AlturaMayor) &&
                       Entre(r.DimensionX, f.AnchoTotalMenor, f.AnchoTotalMayor) &&
                       Entre(ramas, f.RamasMenor, f.RamasMayor);
            });
        }
        case 10:
        case 12:
        case 14:
            return Graduar(ComplejidadesChipa, [&](const FilaComplejidadChipa& f) {
                return diametro(f) && Entre(r.Peso, f.PesoMenor, f.PesoMayor);
            });
        case 11:
        case 13:
            return Graduar(ComplejidadesTriangulos, [&](const FilaComplejidadTriangulos& f) {
                return diametro(f) && Entre(r.DimensionX, f.BaseMenor, f.BaseMayor) &&
                       Entre(r.DimensionY, f.AlturaMenor, f.AlturaMayor);
            });
        case 16:
            return Graduar(ComplejidadesBurritos, [&](const FilaComplejidadBurritos& f) {
                return diametro(f) && Entre(r.DimensionA, f.AnchoMenor, f.AnchoMayor) &&
                       Entre(r.Altura, f.AlturaMenor, f.AlturaMayor);
            });
        default:
            // A figure type outside the cases above gets a fixed grade of 2 without consulting any
            // table.
            return 2;
    }
}
