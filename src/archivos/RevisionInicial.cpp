/*
 * Performs the start-up check of the catalogue files that each edition needs. Flags of
 * EdicionActiva decide where the bar and mesh catalogues are expected: the data folder of the
 * current warehouse, the program folder or the local libraries folder. Editions with local copies
 * get the shared file of the current centre copied over them, through CopiarDeRed, which tells the
 * user of each failure and may end the program. RevisarConfiguracionInicial checks the bar
 * catalogue before the mesh catalogue; a missing bar catalogue opens the data-directory dialog,
 * while a missing mesh catalogue ends the program.
 */
#include "archivos/RevisionInicial.h"

#include "catalogos/Barras.h"
#include "catalogos/LibreriaBarras.h"
#include "entorno/Compartido.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"

#include <QFile>

namespace {
// True when either two-warehouse flag of the active edition is set.
bool DosBodegas() { return EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB; }

// Editions whose catalogues live in the local libraries folder.
bool CatalogosEnLibrerias() {
    const Edicion& e = EdicionActiva;
    return e.Vastrel || e.Brontal || e.Torvalle || e.Curvane || e.Oxtal || e.QW || e.Tesmar || e.Vimbre;
}

// Editions whose catalogues live in the data folder of the current warehouse and centre.
bool CatalogosEnCarpetaDatos() {
    const Edicion& e = EdicionActiva;
    return e.Ulmeta || e.Krastel || e.Quillon || e.Marbeta || e.Pellux || e.Ostrine || e.Halvern || e.Dravon ||
           e.Quenzel;
}

// The tests run in a fixed order: data-folder editions first, then Fendra in the program folder,
// then the library editions. For any other edition the answer is the data folder itself, with no
// file name added.
QString RutaCatalogo(const QString& extension) {
    const QString base = NombreBaseCatalogos();
    if (CatalogosEnCarpetaDatos()) return UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\") + base + extension);
    if (EdicionActiva.Fendra) return UnirRuta(CarpetaPrograma(), QStringLiteral("\\") + base + extension);
    if (CatalogosEnLibrerias()) return UnirRuta(CarpetaLibrerias, QStringLiteral("\\") + base + extension);
    return CarpetaBodegaActual();
}

// Copies a whole file over another, replacing it only when the copy is complete; `motivo` (when
// given) gets the system's reason when it could not be made.
bool CopiarArchivo(const QString& origen, const QString& destino, QString* motivo = nullptr) {
    // Both paths go through RutaLocal before the copy.
    return CopiarArchivoSeguro(RutaLocal(origen), RutaLocal(destino), motivo);
}

// Copies the shared file of the current centre over the local one; tells the user when the shared
// file is missing, could not be looked at or could not be copied (the files and the system's reason),
// ending the program when asked.
bool CopiarDeRed(const QString& carpetaRed, const QString& carpetaLocal, const QString& nombre,
                 const QString& segundoMensaje, bool terminar) {
    const QString origen = UnirRuta(carpetaRed, QStringLiteral("\\") + nombre);
    const QString destino = UnirRuta(carpetaLocal, QStringLiteral("\\") + nombre);
    QString motivo;
    // HallarSinMayusculas separates a file that is missing from one that could not be looked at,
    // so the message can carry the system's reason for the second case.
    const Hallazgo hallado = HallarSinMayusculas(origen, nullptr, &motivo);
    if (hallado != Hallazgo::Existe) {
        MsgBox(hallado == Hallazgo::NoSePudoVer
                   ? MensajeNoSePudoLeer(origen, motivo)
                   : QStringLiteral("Revise la existencia del siguiente archivo:    ") + origen);
        MsgBox(segundoMensaje);
        if (terminar) TerminarPrograma();
        return false;
    }
    // The copy is tried only when the shared file was found, and motivo is reused to hold the
    // copy's reason.
    if (!CopiarArchivo(origen, destino, &motivo)) {
        MsgBox(QStringLiteral("No fue posible copiar el archivo  ") + origen + QStringLiteral("  en  ") + destino +
               QStringLiteral("\r") + motivo);
        if (terminar) TerminarPrograma();
        return false;
    }
    return true;
}

// Brontal builds its name from the base name; every other edition takes the name from the
// bar-database setting.
QString NombreCatalogoBarras() {
    if (EdicionActiva.Brontal) return NombreBaseCatalogos() + QStringLiteral(".brr2");
    int16_t preguntar = 0;
    QString nombre = NombreArchivoBaseDeDatosBarras(preguntar);
    while (nombre.startsWith(QLatin1Char('\\'))) nombre.remove(0, 1);
    return nombre;
}

void MostrarDirectorioDesdeRevision() {
    // CamposTexto[0] is set only while the dialog is shown and is put back to "0" right after it.
    CamposTexto[0] = QStringLiteral("-123456");
    // Here the variant of the second flag comes first.
    MostrarDialogoDirectorioDatos(EdicionActiva.EdicionDosBodegasB ? VarianteDirectorioDatos::B
                                                                   : VarianteDirectorioDatos::A);
    CamposTexto[0] = QStringLiteral("0");
}
}  // namespace

// The first flag that is set decides the name. Vimbre with SubCodigo 0 or 206 gets "RYWVimbre";
// any other SubCodigo gets "RYW".
QString NombreBaseCatalogos() {
    const Edicion& e = EdicionActiva;
    if (e.Ulmeta) return QStringLiteral("Ulmeta");
    if (e.Krastel) return QStringLiteral("krastel");
    if (e.Quillon) return QStringLiteral("Quillon");
    if (e.Marbeta) return QStringLiteral("MABE");
    if (e.Pellux) return QStringLiteral("Pellux");
    if (e.Ostrine) return QStringLiteral("ostrine");
    if (e.Halvern) return QStringLiteral("Halvern");
    if (e.Dravon) return QStringLiteral("Dravon");
    if (e.Quenzel) return QStringLiteral("quenzel");
    if (e.Fendra) return QStringLiteral("FENDRA");
    if (e.Vastrel) return QStringLiteral("vastrel");
    if (e.Brontal) return QStringLiteral("brontal");
    if (e.Torvalle) return QStringLiteral("torv");
    if (e.Curvane) return QStringLiteral("curvane");
    if (e.Oxtal) return QStringLiteral("oxtal");
    if (e.QW) return QStringLiteral("qw");
    if (e.Tesmar) return QStringLiteral("tesmar");
    if (e.Vimbre) return (e.SubCodigo == 0 || e.SubCodigo == 206) ? QStringLiteral("RYWVimbre") : QStringLiteral("RYW");
    return QString();
}

QString RutaCatalogoBarrasRevision() {
    // Library editions other than Brontal use the bar-database name in the libraries folder;
    // Brontal and the rest follow RutaCatalogo with ".brr2".
    if (CatalogosEnLibrerias() && !EdicionActiva.Brontal)
        return UnirRuta(CarpetaLibrerias, QStringLiteral("\\") + NombreCatalogoBarras());
    return RutaCatalogo(QStringLiteral(".brr2"));
}

QString RutaCatalogoMallasRevision() { return RutaCatalogo(QStringLiteral(".mll2")); }

bool RevisarLibreriaBarras(bool terminar) {
    // Ulmeta answers true at once, without preparing the auxiliary folder or copying.
    if (EdicionActiva.Ulmeta) return true;
    CarpetaAuxiliar();
    const QString nombre = NombreCatalogoBarras();
    // CentroActual is clamped to 0..MaxCentros, so the shared libraries folder is always taken
    // from inside the table.
    return CopiarDeRed(CarpetaLibreriasRed[static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros))],
                       CarpetaLibrerias, nombre,
                       QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de barras"),
                       terminar);
}

bool RevisarLibreriaMallas(bool terminar) {
    const Edicion& e = EdicionActiva;
    CarpetaAuxiliar();
    // The other editions keep their mesh catalogue where it is written: there is nothing to copy.
    if (!(e.Vimbre || e.Vastrel || e.Brontal || e.Torvalle || e.Curvane || e.Oxtal || e.QW || e.Tesmar)) return true;
    return CopiarDeRed(CarpetaLibreriasRed[static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros))],
                       CarpetaLibrerias, NombreBaseCatalogos() + QStringLiteral(".mll2"),
                       QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de mallas"),
                       terminar);
}

bool RevisarArchivosItems(bool terminar) {
    const Edicion& e = EdicionActiva;
    CarpetaAuxiliar();
    // Vastrel, QW and Dravon, and below any edition with no items file, answer true without
    // copying.
    if (e.Vastrel || e.QW || e.Dravon) return true;
    QString nombre;
    // The common Vimbre variant (SubCodigo 0 or 206) has its own items file and, at the end, also
    // a price list.
    const bool vimbreComun = e.Vimbre && (e.SubCodigo == 0 || e.SubCodigo == 206);
    if (e.Vimbre) nombre = vimbreComun ? QStringLiteral("itemsrywvimbre.txt") : QStringLiteral("itemsryw.txt");
    else if (e.Brontal) nombre = QStringLiteral("ITEMSBRONTAL.txt");
    else if (e.Torvalle) nombre = QStringLiteral("itemstorv.txt");
    else if (e.Curvane) nombre = QStringLiteral("itemsCurvane.txt");
    else if (e.Oxtal) nombre = QStringLiteral("itemsoxtal.txt");
    else if (e.Tesmar) nombre = QStringLiteral("itemstesmar.txt");
    else return true;  // no items file in this edition
    const size_t c = static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros));
    if (!CopiarDeRed(CarpetaDatosComunesRed[c], CarpetaDatosComunes[c], nombre,
                     QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de items"),
                     terminar))
        return false;
    // The price list is copied only after the items file copy has succeeded, since a failure
    // returns earlier.
    if (vimbreComun)
        return CopiarDeRed(CarpetaDatosComunesRed[c], CarpetaDatosComunes[c], QStringLiteral("Lista de precios.txt"),
                           QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la lista de precios"),
                           terminar);
    return true;
}

// The steps run in order: read the data-directory configuration, secure and check the bar
// catalogue, fill the Fy list, then secure and check the mesh catalogue.
void RevisarConfiguracionInicial() {
    const Edicion& e = EdicionActiva;
    LeerDirectorioDeDatos();
    // Two-warehouse editions carry ErrorCompartido as set during the whole check; it is cleared at
    // the end only when the check gets there.
    if (DosBodegas()) ErrorCompartido = true;

    // Bar-type catalogue. Only a local library that is surely not there gets the shared one: one the
    // system could not look at may hold the office's own types, and is told below with its reason.
    QString ruta = RutaCatalogoBarrasRevision();
    if (e.Vimbre) {
        // Vimbre always copies the shared bar catalogue, found or not; the other library editions
        // copy it only when the local one is surely missing.
        RevisarLibreriaBarras(true);
    } else if (e.Brontal) {
        if (HallarSinMayusculas(ruta) == Hallazgo::NoExiste) RevisarLibreriaBarras(true);
    } else if (e.Vastrel || e.Torvalle || e.Curvane || e.Oxtal || e.QW || e.Tesmar) {
        if (HallarSinMayusculas(ruta) == Hallazgo::NoExiste) {
            RevisarLibreriaBarras(true);
            MsgBox(QStringLiteral("Se hizo una copia de la libreria de barras"));
        }
    }
    // The copy step may have moved the local libraries folder.
    ruta = RutaCatalogoBarrasRevision();
    QString motivo;
    switch (HallarSinMayusculas(ruta, nullptr, &motivo)) {
        case Hallazgo::Existe:
            break;
        case Hallazgo::NoExiste:
            MsgBox(QStringLiteral("Falta el archivo  ") + ruta);
            // A missing or unreadable bar catalogue does not end the program; the user is sent to
            // the data-directory dialog instead.
            MostrarDirectorioDesdeRevision();
            break;
        case Hallazgo::NoSePudoVer:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            MostrarDirectorioDesdeRevision();
            break;
    }
    // Called after the bar catalogue has been checked.
    LlenarListaFy();

    // Mesh-type catalogue, the same way.
    ruta = RutaCatalogoMallasRevision();
    if (e.Vimbre) {
        RevisarLibreriaMallas(true);
    } else if (e.Vastrel || e.Brontal) {
        // For Vastrel and Brontal a missing mesh catalogue is copied without telling the user; the
        // editions below also show a message.
        if (HallarSinMayusculas(ruta) == Hallazgo::NoExiste) RevisarLibreriaMallas(true);
    } else if (e.Torvalle || e.Curvane || e.Oxtal || e.QW || e.Tesmar) {
        if (HallarSinMayusculas(ruta) == Hallazgo::NoExiste) {
            RevisarLibreriaMallas(true);
            MsgBox(QStringLiteral("Se hizo una copia de la libreria de mallas"));
        }
    }
    ruta = RutaCatalogoMallasRevision();
    switch (HallarSinMayusculas(ruta, nullptr, &motivo)) {
        case Hallazgo::Existe:
            break;
        // Unlike the bar catalogue, a mesh catalogue that is missing or could not be looked at
        // ends the program.
        case Hallazgo::NoExiste:
            MsgBox(QStringLiteral("Falta el archivo  ") + ruta);
            TerminarPrograma();
        case Hallazgo::NoSePudoVer:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            MsgBox(QStringLiteral("El programa debe cerrarse"));
            TerminarPrograma();
    }
    ErrorCompartido = false;
}
