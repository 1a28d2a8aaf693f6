/*
 * Holds the folder tables of the data directory, indexed by warehouse and operation centre,
 * together with the current warehouse and centre; it loads them from "adato.txt", checks that they
 * can be reached and writes them back. LeerDirectorioDeDatos drives start-up: it picks the
 * configuration folder from the edition, reads the file's blocks with LeerBloques, runs
 * RevisarAccesibilidadCarpetas (which may show the registered dialog to edit the tables) and calls
 * GrabarDirectorioDeDatos, which writes both "adato.txt" and the encoded "adato.kst". Folders
 * inside the program folder are stored as "." or ".\\..." and expanded again on reading. Every
 * centre index is clamped to 0..MaxCentros before it touches a table.
 */
#include "entorno/DirectorioDatos.h"

#include "entorno/CentrosOperacion.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoVB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <vector>

// Indexed [warehouse][centre]: warehouse 0 or 1, centre 0..MaxCentros, one block of "adato.txt"
// per centre.
CarpetasPorBodegaYCentro CarpetasBodega;
CarpetasPorCentro CarpetaDatosComunes;
CarpetasPorCentro CarpetaDatosComunesRed;
QString CarpetaLibrerias;
CarpetasPorCentro CarpetaLibreriasRed;
QString CarpetaERPEntrada;
QString CarpetaERPExitosos;
QString CarpetaERPErrores;
CarpetasPorBodegaYCentro CarpetasEstructuras;
CarpetasPorBodegaYCentro CarpetasRespuestasERP;
CarpetasPorBodegaYCentro CarpetasRespaldoEstructuras;
// Read from the first line of "adato.txt" (any non-zero value sets it). It is also set when that
// first line is already a folder. It is written as -1 when set and 0 when not.
bool NumeracionComun = false;
// Any value above 0 selects warehouse column 1. The warehouse line in each block of the file is
// written from this value but skipped on reading.
int16_t BodegaActual = 0;
int16_t CentroActual = 0;

// Used as the configuration folder of the local-numbering edition, under the program folder.
const QString NombreCarpetaConfiguracionFija = QStringLiteral("Configuracion_KESTRA");

namespace {
// Offset of the text encoding, shared by the encoder and the decoder.
constexpr int DesplazamientoCodigo = 17;

// Out-of-range centres are pulled to the nearest end: -3 gives 0 and MaxCentros + 5 gives
// MaxCentros, so no index leaves the tables.
int Centro(int c) { return std::clamp(c, 0, MaxCentros); }
size_t Indice(int c) { return static_cast<size_t>(Centro(c)); }

// The root of the program's drive. The original keeps its auxiliary tree and its fixed
// configuration folder at the root of the drive the program runs from; here that root is the
// program folder, so nothing is written outside the installation.
QString UnidadPrograma() { return CarpetaPrograma(); }

// An edition with neither flag never reads the configuration file; LeerDirectorioDeDatos points
// its folders at the program folder instead.
bool DosBodegas() { return EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB; }

bool CrearSiFalta(const QString& carpeta) { return ExisteCarpeta(carpeta) || CrearCarpeta(carpeta, false); }

// The first matching edition flag wins, in this order. `hay` turns false only when none matches,
// which tells "no auxiliary tree" apart from the empty suffix Vimbre uses. With `reglaLocal`, the
// local-numbering edition takes "_STD" ahead of every other flag.
QString SufijoAuxiliar(bool reglaLocal, bool& hay) {
    const Edicion& e = EdicionActiva;
    hay = true;
    if (reglaLocal && e.EdicionNumeracionLocal) return QStringLiteral("_STD");
    if (e.Vimbre) return QString();
    if (e.Vastrel) return QStringLiteral("_vastrel");
    if (e.Brontal) return QStringLiteral("_brontal");
    if (e.Torvalle) return QStringLiteral("_Torv") + Str(e.SubCodigo);
    if (e.Curvane) return QStringLiteral("_Curvane");
    if (e.Oxtal) return QStringLiteral("_Oxtal");
    if (e.QW) return QStringLiteral("_QW");
    if (e.Tesmar) return QStringLiteral("_Tesmar");
    if (e.Dravon) return QStringLiteral("_dravon");
    hay = false;
    return QString();
}

// One item of the accessibility check: the folder and the text shown when it fails.
struct ItemCarpeta {
    QString carpeta;
    QString texto;
};

QString TextoNoAccesible(const char* que) {
    return QStringLiteral("Es necesario configurar el programa, no es accesible el directorio ") + QString::fromUtf8(que);
}

// The folders of centre c, checked in this order; only the first that fails is reported. ERP
// folders are added only under Vimbre, and structure folders are left out under Dravon. The answer
// and backup folders carry empty text, so their failure shows only the folder path.
std::vector<ItemCarpeta> ItemsDeCentro(int c) {
    const Edicion& e = EdicionActiva;
    const size_t i = Indice(c);
    std::vector<ItemCarpeta> items;
    items.push_back({CarpetasBodega[0][i], TextoNoAccesible("de la bodega 0")});
    items.push_back({CarpetasBodega[1][i], TextoNoAccesible("de la bodega 1")});
    items.push_back({CarpetaDatosComunesRed[i], TextoNoAccesible("de datos comunes")});
    if (e.Vimbre) {
        items.push_back({CarpetaERPEntrada, TextoNoAccesible("unoEE para entrada")});
        items.push_back({CarpetaERPExitosos, TextoNoAccesible("unoEE para exitosos")});
        items.push_back({CarpetaERPErrores, TextoNoAccesible("unoEE para errores")});
    }
    if (!e.Dravon) {
        items.push_back({CarpetasEstructuras[0][i], TextoNoAccesible("para estructuras de la bodega 0")});
        items.push_back({CarpetasEstructuras[1][i], TextoNoAccesible("para estructuras de la bodega 1")});
    }
    items.push_back({CarpetaLibreriasRed[i], TextoNoAccesible("de LIBRERIAS")});
    if (e.Torvalle && !e.Dravon) {
        items.push_back({CarpetasRespuestasERP[0][i], QString()});
        items.push_back({CarpetasRespuestasERP[1][i], QString()});
        items.push_back({CarpetasRespaldoEstructuras[0][i], QString()});
        items.push_back({CarpetasRespaldoEstructuras[1][i], QString()});
    }
    return items;
}

// The folders checked before the configuration is written, in their order.
std::vector<QString> CarpetasAntesDeGrabar() {
    const Edicion& e = EdicionActiva;
    std::vector<QString> carpetas;
    // The ERP folders are shared by all centres, so they are added once, with centre 0. Structure
    // folders are added for every edition that reaches this list.
    for (int c = 0; c <= UltimoCentro(); ++c) {
        const size_t i = Indice(c);
        carpetas.push_back(CarpetasBodega[0][i]);
        carpetas.push_back(CarpetasBodega[1][i]);
        carpetas.push_back(CarpetaDatosComunesRed[i]);
        carpetas.push_back(CarpetaLibreriasRed[i]);
        if (e.Vimbre && c == 0) {
            carpetas.push_back(CarpetaERPEntrada);
            carpetas.push_back(CarpetaERPExitosos);
            carpetas.push_back(CarpetaERPErrores);
        }
        carpetas.push_back(CarpetasEstructuras[0][i]);
        carpetas.push_back(CarpetasEstructuras[1][i]);
        if (e.Torvalle) {
            carpetas.push_back(CarpetasRespaldoEstructuras[0][i]);
            carpetas.push_back(CarpetasRespaldoEstructuras[1][i]);
            carpetas.push_back(CarpetasRespuestasERP[0][i]);
            carpetas.push_back(CarpetasRespuestasERP[1][i]);
        }
    }
    return carpetas;
}

// Writes one configuration file; `codificar` encodes the folder lines (the .kst copy), which has
// no numbering line.
bool EscribirConfiguracion(const QString& ruta, bool codificar) {
    // Folders under the program folder are first turned into their relative form; only the .kst
    // copy is then encoded.
    auto carpeta = [codificar](const QString& c) {
        const QString almacenada = CarpetaHaciaArchivo(c);
        return codificar ? CodifiqueTexto(almacenada) : almacenada;
    };
    EscritorTexto archivo;
    if (!archivo.Abrir(RutaLocal(ruta))) return false;
    // LeerBloques takes this header to mean that every block carries 11 ERP lines instead of 7.
    archivo.EscribirLinea(QStringLiteral("VERSION 11"));
    const int ultimo = UltimoCentro();
    // The numbering line is written only in the plain copy and only with more than one centre. A
    // one-centre file therefore starts with a folder line, which LeerBloques reads back as common
    // numbering.
    if (!codificar && ultimo > 0) archivo.EscribirLinea(Str(static_cast<int16_t>(NumeracionComun ? -1 : 0)) + QLatin1Char(' '));
    // Each block has 14 lines: the two warehouse folders, the warehouse number, then the 11
    // folders in the order LeerBloques assigns them. The shared ERP folders are repeated in every
    // block.
    for (int c = 0; c <= ultimo; ++c) {
        const size_t i = Indice(c);
        archivo.EscribirLinea(carpeta(CarpetasBodega[0][i]));
        archivo.EscribirLinea(carpeta(CarpetasBodega[1][i]));
        archivo.EscribirLinea(Str(BodegaActual) + QLatin1Char(' '));
        archivo.EscribirLinea(carpeta(CarpetaDatosComunesRed[i]));
        archivo.EscribirLinea(carpeta(CarpetaERPEntrada));
        archivo.EscribirLinea(carpeta(CarpetaERPExitosos));
        archivo.EscribirLinea(carpeta(CarpetaERPErrores));
        archivo.EscribirLinea(carpeta(CarpetasEstructuras[0][i]));
        archivo.EscribirLinea(carpeta(CarpetasEstructuras[1][i]));
        archivo.EscribirLinea(carpeta(CarpetaLibreriasRed[i]));
        archivo.EscribirLinea(carpeta(CarpetasRespuestasERP[0][i]));
        archivo.EscribirLinea(carpeta(CarpetasRespuestasERP[1][i]));
        archivo.EscribirLinea(carpeta(CarpetasRespaldoEstructuras[0][i]));
        archivo.EscribirLinea(carpeta(CarpetasRespaldoEstructuras[1][i]));
    }
    // A failure that shows up only when the file is closed (for example a full disk) is reported
    // here as a failed write.
    return archivo.Cerrar();
}

// How the reading of "adato.txt" ended.
enum class Lectura { Completa, Corta, Erronea };

// Reads the blocks of "adato.txt" into the tables. The file may end before a block (the centres
// not read keep their values); a line missing inside a block, or a file without its first lines,
// is an error.
Lectura LeerBloques(const QStringList& lineas) {
    const Edicion& e = EdicionActiva;
    qsizetype pos = 0;
    bool pasado = false;  // a line was asked for past the end of the file
    auto fin = [&] { return pos >= lineas.size(); };
    // Past the end this answers an empty line and sets `pasado`, so a cut block is detected once,
    // after all its lines are asked for, instead of at every call.
    auto siguiente = [&] {
        if (fin()) {
            pasado = true;
            return QString();
        }
        return lineas[pos++];
    };
    QString guardada;
    bool hayGuardada = false;
    bool version11 = false;
    QString linea = siguiente();
    if (linea == QLatin1String("VERSION 11")) {
        version11 = true;
        linea = siguiente();
    }
    // A file that is empty, or that holds only the header, has no first line to read and is
    // refused.
    if (pasado) return Lectura::Erronea;
    // A line with no '/', '\\' or ':' is the numbering line: "-1 " sets common numbering and "0 "
    // clears it. Any other line is already the warehouse 0 folder of centre 0; it is kept for the
    // first block, and common numbering is assumed.
    if (!linea.contains(QLatin1Char('/')) && !linea.contains(QLatin1Char('\\')) && !linea.contains(QLatin1Char(':'))) {
        NumeracionComun = Val(linea) != 0;
    } else {
        NumeracionComun = true;
        guardada = linea;
        hayGuardada = true;
    }
    for (int c = 0; c <= UltimoCentro(); ++c) {
        const size_t i = Indice(c);
        // A file that ends exactly between blocks is short rather than wrong: the centres not read
        // keep their values, and the caller writes the file anew.
        if (fin() && !hayGuardada) return Lectura::Corta;
        // The block is read into copies, so a block cut short leaves the tables as they were.
        QString bodega0;
        if (hayGuardada) {
            bodega0 = guardada;
            hayGuardada = false;
        } else {
            bodega0 = siguiente();
        }
        const QString bodega1 = siguiente();
        siguiente();  // the warehouse number, not used
        QStringList erp;
        // ERP lines are read only by editions that protect uploads, and only while lines remain. A
        // block that ends right after its warehouse number sets just the two warehouse folders. A
        // block that ends partway through its ERP lines sets `pasado`.
        if (e.EdicionProtegeSubidas && !fin()) {
            const int cuantas = version11 ? 11 : 7;
            for (int k = 0; k < cuantas; ++k) erp << siguiente();
        }
        // This is tested after the whole block is read, so no part of a cut block reaches the
        // tables.
        if (pasado) return Lectura::Erronea;
        CarpetasBodega[0][i] = CarpetaDesdeArchivo(bodega0);
        CarpetasBodega[1][i] = CarpetaDesdeArchivo(bodega1);
        if (erp.isEmpty()) continue;
        CarpetaDatosComunesRed[i] = CarpetaDesdeArchivo(erp[0]);
        // These folders are shared, so each block overwrites them and the last block read decides
        // their value.
        CarpetaERPEntrada = CarpetaDesdeArchivo(erp[1]);
        CarpetaERPExitosos = CarpetaDesdeArchivo(erp[2]);
        CarpetaERPErrores = CarpetaDesdeArchivo(erp[3]);
        CarpetasEstructuras[0][i] = CarpetaDesdeArchivo(erp[4]);
        CarpetasEstructuras[1][i] = CarpetaDesdeArchivo(erp[5]);
        CarpetaLibreriasRed[i] = CarpetaDesdeArchivo(erp[6]);
        if (version11) {
            CarpetasRespuestasERP[0][i] = CarpetaDesdeArchivo(erp[7]);
            CarpetasRespuestasERP[1][i] = CarpetaDesdeArchivo(erp[8]);
            CarpetasRespaldoEstructuras[0][i] = CarpetaDesdeArchivo(erp[9]);
            CarpetasRespaldoEstructuras[1][i] = CarpetaDesdeArchivo(erp[10]);
        } else {
            // Blocks without the header carry no answer or backup folders, so those copy the
            // structure folders of the same warehouse and centre.
            for (size_t w = 0; w < 2; ++w) {
                CarpetasRespuestasERP[w][i] = CarpetasEstructuras[w][i];
                CarpetasRespaldoEstructuras[w][i] = CarpetasEstructuras[w][i];
            }
        }
    }
    return Lectura::Completa;
}
}  // namespace

bool LeerConfiguracionCarpetas(const QStringList& lineas) {
    // A short file still counts as read here; only an error fails.
    return LeerBloques(lineas) != Lectura::Erronea;
}

// NumeroCentros clamped to 0..MaxCentros. A value of 0 means that only centre 0's block exists.
int UltimoCentro() { return std::clamp<int>(NumeroCentros, 0, MaxCentros); }

// Returns a reference, so a caller can change the current folder in place.
QString& CarpetaBodegaActual() {
    const int bodega = BodegaActual > 0 ? 1 : 0;
    return CarpetasBodega[static_cast<size_t>(bodega)][Indice(CentroActual)];
}

// "." gives the program folder, and ".\\datos" or "./datos" gives the program folder joined with
// "datos". Any other text is returned as stored.
QString CarpetaDesdeArchivo(const QString& almacenada) {
    if (almacenada == QLatin1String(".")) return CarpetaPrograma();
    if (almacenada.startsWith(QLatin1String(".\\")) || almacenada.startsWith(QLatin1String("./")))
        return UnirRuta(CarpetaPrograma(), almacenada.mid(2));
    return almacenada;
}

// Both paths are cleaned and compared in local form. The added '/' keeps a sibling such as P2 from
// matching program folder P, while P/datos/b0 becomes ".\\datos\\b0". Folders outside the program
// folder, and the empty one, are returned unchanged.
QString CarpetaHaciaArchivo(const QString& carpeta) {
    if (carpeta.isEmpty()) return carpeta;
    const QString programa = QDir::cleanPath(CarpetaPrograma());
    const QString local = QDir::cleanPath(RutaLocal(carpeta));
    if (local == programa) return QStringLiteral(".");
    if (local.startsWith(programa + QLatin1Char('/'))) {
        QString resto = local.mid(programa.size() + 1);
        resto.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return QStringLiteral(".\\") + resto;
    }
    return carpeta;
}

// Empty when the edition has no auxiliary suffix; callers then fall back to the program folder or
// keep their folders.
QString NombreCarpetaAuxiliar(bool reglaLocal) {
    bool hay = false;
    const QString sufijo = SufijoAuxiliar(reglaLocal, hay);
    if (!hay) return QString();
    return UnirRuta(UnidadPrograma(), QStringLiteral("\\Auxiliar_KESTRA") + sufijo);
}

// Editions that do not protect uploads write in the program folder, and the local-numbering
// edition writes in the fixed folder. Vimbre writes in the auxiliary folder with no suffix, and
// every other edition writes in its suffixed auxiliary folder when it has one.
QString CarpetaConfiguracionEscritura() {
    const Edicion& e = EdicionActiva;
    if (!e.EdicionProtegeSubidas) return CarpetaPrograma();
    if (e.EdicionNumeracionLocal) return UnirRuta(UnidadPrograma(), QStringLiteral("\\") + NombreCarpetaConfiguracionFija);
    if (e.Vimbre) return UnirRuta(UnidadPrograma(), QStringLiteral("\\Auxiliar_KESTRA"));
    const QString auxiliar = NombreCarpetaAuxiliar(false);
    return auxiliar.isEmpty() ? CarpetaPrograma() : auxiliar;
}

QString CarpetaConfiguracionLectura() {
    const QString auxiliar = NombreCarpetaAuxiliar(false);
    return auxiliar.isEmpty() ? CarpetaPrograma() : auxiliar;
}

// Points the current centre's common-data folder and the libraries folder at the auxiliary tree.
// The tables are set whether or not the folders could be created.
void CarpetaAuxiliar() {
    const QString auxiliar = NombreCarpetaAuxiliar(true);
    if (auxiliar.isEmpty()) return;  // an edition without an auxiliary tree keeps its folders
    CrearSiFalta(auxiliar);
    const QString comunes = UnirRuta(auxiliar, QStringLiteral("\\Datos Comunes"));
    CrearSiFalta(comunes);
    CarpetaDatosComunes[Indice(CentroActual)] = comunes;
    const QString librerias = UnirRuta(auxiliar, QStringLiteral("\\Librerias"));
    CrearSiFalta(librerias);
    CarpetaLibrerias = librerias;
}

// Points the current centre's warehouse, common-data and library folders at the program folder.
// Structure and ERP folders are left untouched.
void DirectorioAccesible() {
    const size_t cur = Indice(CentroActual);
    const QString programa = CarpetaPrograma();
    CarpetasBodega[0][cur] = programa;
    CarpetasBodega[1][cur] = programa;
    CarpetaDatosComunesRed[cur] = programa;
    CarpetaDatosComunes[cur] = programa;
    CarpetaLibreriasRed[cur] = programa;
    CarpetaLibrerias = programa;
}

// Folders are checked for existence only, and the first one missing stops the write with its
// message shown. Dravon checks only centre 0's two warehouse folders and points the network common
// and library folders of centres 0 and 1 at the program folder. Vastrel and editions that do not
// protect uploads check nothing.
bool GrabarDirectorioDeDatos() {
    const Edicion& e = EdicionActiva;
    if (e.EdicionProtegeSubidas && !e.Vastrel) {
        if (e.Dravon) {
            for (size_t w = 0; w < 2; ++w)
                if (!VerificarCarpeta(CarpetasBodega[w][0], true, true)) return false;
            for (size_t c = 0; c < 2; ++c) {
                CarpetaDatosComunesRed[c] = CarpetaPrograma();
                CarpetaLibreriasRed[c] = CarpetaPrograma();
            }
        } else if (DosBodegas()) {
            for (const QString& carpeta : CarpetasAntesDeGrabar())
                if (!VerificarCarpeta(carpeta, true, true)) return false;
        }
    }
    const QString carpeta = CarpetaConfiguracionEscritura();
    if (!ExisteCarpeta(carpeta) && !CrearCarpeta(carpeta, true)) {
        MsgBox(QStringLiteral("No fue posible crear la carpeta ") + carpeta);
        return false;
    }
    const QString kst = UnirRuta(carpeta, QStringLiteral("\\adato.kst"));
    const QString txt = UnirRuta(carpeta, QStringLiteral("\\adato.txt"));
    // The .kst copy is written first; when it fails, "adato.txt" is not written.
    if (!EscribirConfiguracion(kst, true) || !EscribirConfiguracion(txt, false)) {
        MsgBox(QStringLiteral("No fue posible guardar la configuración de carpetas en ") + carpeta);
        return false;
    }
    return true;
}

// Each pass checks every centre's items in order and stops at the first failure, which is shown
// before the dialog opens. An accepted dialog starts the check again from the top, asking first
// again when `preguntarPrimero` is set. The check ends when all folders pass, the user declines or
// the dialog is not accepted.
void RevisarAccesibilidadCarpetas(bool preguntarPrimero) {
    if (!EdicionActiva.EdicionProtegeSubidas) return;
    for (;;) {
        if (preguntarPrimero && UltimoCentro() > 0) {
            if (MsgBox(QStringLiteral("Desea revisar la accesibilidad de las carpetas"), vbYesNo) == vbNo) return;
        }
        const ItemCarpeta* falla = nullptr;
        // Declared outside the loop, so `falla` still points into a live vector after the loop.
        // The `!falla` condition stops the loop before `items` is replaced.
        std::vector<ItemCarpeta> items;
        for (int c = 0; c <= UltimoCentro() && !falla; ++c) {
            items = ItemsDeCentro(c);
            for (const ItemCarpeta& item : items) {
                if (!VerificarCarpeta(item.carpeta, true, true)) {
                    falla = &item;
                    break;
                }
            }
        }
        if (!falla) return;
        MsgBox(falla->texto + QLatin1Char('\n') + falla->carpeta);
        // Set only while the dialog is shown, and put back to "0" whatever its answer.
        CamposTexto[0] = QStringLiteral("-123456");
        const bool aceptado = MostrarDialogoDirectorioDatos(VarianteDeLaEdicion());
        CamposTexto[0] = QStringLiteral("0");
        // A dialog closed without accepting (or none to show) leaves the folders as they are: the
        // check ends rather than asking again for ever.
        if (!aceptado) return;
    }
}

void LeerDirectorioDeDatos() {
    const Edicion& e = EdicionActiva;
    if (!DosBodegas()) {
        DirectorioAccesible();
        GrabarDirectorioDeDatos();
        return;
    }
    CarpetaAuxiliar();
    const QString carpeta = CarpetaConfiguracionLectura();
    const QString ruta = UnirRuta(carpeta, QStringLiteral("\\adato.txt"));
    // Ulmeta uses the configuration folder for both warehouses of centre 0 and neither reads nor
    // writes the file.
    if (e.Ulmeta) {
        CarpetasBodega[0][0] = carpeta;
        CarpetasBodega[1][0] = carpeta;
        return;
    }
    bool completo = false;
    // A file the system could not look at is one that cannot be read, never a missing one to be
    // written anew with the default folders.
    QStringList lineas;
    QString motivo;
    const LecturaOpcional leida = LeerLineasDeArchivo(ruta, lineas, &motivo);
    // A missing file skips reading, so `completo` stays false and the default tables are written
    // below.
    if (leida != LecturaOpcional::NoExiste) {
        if (leida == LecturaOpcional::Fallo) MsgBox(MensajeNoSePudoLeer(ruta, motivo));
        // A file that could not be read is handled like a wrong one: its reason is shown first,
        // then the closing message.
        const Lectura lectura = leida == LecturaOpcional::Leido ? LeerBloques(lineas) : Lectura::Erronea;
        if (lectura == Lectura::Erronea) {
            MsgBox(QStringLiteral("Error en las carpetas, el programa se cerrará"));
            TerminarPrograma();
        }
        completo = lectura == Lectura::Completa;
    }
    // A complete file is checked and then saved. A missing or short file is saved first, so a file
    // exists with the current tables; it is then checked, possibly edited, and saved again.
    if (completo) {
        RevisarAccesibilidadCarpetas(true);
        GrabarDirectorioDeDatos();
        return;
    }
    GrabarDirectorioDeDatos();
    RevisarAccesibilidadCarpetas(true);
    GrabarDirectorioDeDatos();
}

// Each Windows-1252 byte, plus 17, plus its 1-based position, is written as three digits. The byte
// 65 in first place gives 65 + 17 + 1 = 83, written "083".
QString CodifiqueTexto(const QString& texto) {
    const QByteArray bytes = HaciaWindows1252(texto);
    QString salida;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto n = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) + DesplazamientoCodigo + (i + 1));
        salida += (QStringLiteral("000") + Str(n)).right(3);
    }
    return salida;
}

// Reads whole groups of three and ignores one or two trailing characters. "083" as group 1 gives
// 83 - 17 - 1 = 65. A code outside 0..255 becomes '?'.
QString DecodifiqueTexto(const QString& texto) {
    QByteArray bytes;
    const qsizetype grupos = texto.size() / 3;
    for (qsizetype g = 1; g <= grupos; ++g) {
        const int codigo = static_cast<int>(Val(texto.mid((g - 1) * 3, 3))) - DesplazamientoCodigo - static_cast<int>(g);
        bytes.append(codigo >= 0 && codigo <= 255 ? static_cast<char>(codigo) : '?');
    }
    return DesdeWindows1252(bytes);
}

// Empty names fail. The folder is looked up through HallarCarpetaSinMayusculas, which also gives
// back the local path used for the write test.
bool VerificarCarpeta(const QString& carpeta, bool mostrar, bool soloExistencia) {
    if (carpeta.isEmpty()) {
        if (mostrar) MsgBox(QStringLiteral("El nombre de la carpeta es nulo"));
        return false;
    }
    // A folder the system could not look at is told with its reason.
    QString local, motivo;
    const Hallazgo hallada = HallarCarpetaSinMayusculas(RutaLocal(carpeta), &local, &motivo);
    if (hallada != Hallazgo::Existe) {
        if (mostrar)
            MsgBox(QStringLiteral("La carpeta ") + carpeta + QStringLiteral("  no existe o no es accesible") +
                   (hallada == Hallazgo::NoSePudoVer ? QStringLiteral("\r") + motivo : QString()));
        return false;
    }
    if (soloExistencia) return true;
    bool bien = false;
    {
        QTemporaryFile prueba(QDir(local).filePath(QStringLiteral("prueba-XXXXXX.txt")));
        // The file is removed explicitly, and the removal is checked, so a folder that allows
        // creating files but not deleting them fails the test.
        prueba.setAutoRemove(false);
        if (prueba.open()) {
            const QString ruta = prueba.fileName();
            // "probando\r\n" is 10 bytes, so a short write fails the test.
            bien = prueba.write("probando\r\n") == 10;
            prueba.close();
            // The removal is tried even after a failed write, so no test file is left behind when
            // it succeeds.
            bien = QFile::remove(ruta) && bien;
        }
    }
    if (!bien && mostrar) {
        MsgBox(QStringLiteral("En la carpeta   ") + carpeta +
               QStringLiteral("  no es posible crear o eliminar archivos, o la carpeta no es accesible"));
    }
    return bien;
}
