/*
 * Finds, for each ERP item kind, the schedule rows whose item codes the edition's items file
 * lacks, and writes them as one creation batch per kind. RevisarSiFaltanItmesYCrearlos runs
 * crearitemsfaltantes for the four kinds in enum order and reports each kind that has missing
 * items. crearitemsfaltantes reads the codes through RutaArchivoItemsERP and LeerCodigosDeItems
 * and compares them with the rows in Filas. In mode 1 it fetches the file again and calls itself
 * once in mode 2, then picks a folder with CarpetaNuevaDeItems and writes the batch with
 * EscribirLote. The sign of the count tells the caller whether the batch was written.
 */
#include "elementos/SeleccionElementosItems.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>

#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/CodigosERP.h"
#include "erp/EstructurasERP.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// Cap on the numbered suffixes that CarpetaNuevaDeItems tries after the bare dated name.
constexpr int MaxSufijosCarpeta = 1000;
// At most this many definitions are listed in one kind's summary; the count in the message's first
// line is always the full one.
constexpr int MaxItemsEnMensaje = 12;

// Both the items file's name and the column where codes start depend on this test, so
// RutaArchivoItemsERP and LeerCodigosDeItems change together with it.
bool SubCodigoComun() {
    return EdicionActiva.SubCodigo == 0 || EdicionActiva.SubCodigo == 206;
}

// The number in Filas.TipoFila for rows of this item kind; only rows with that number are checked.
int16_t TipoFiguraDe(TipoItemERP tipo) {
    switch (tipo) {
        case TipoItemERP::Malla:
            return 7;
        case TipoItemERP::Joist:
            return 17;
        case TipoItemERP::Pasajunta:
            return 19;
        case TipoItemERP::Pilote:
            return 20;
    }
    return 0;
}

// Starts with a backslash, like the other path parts handed to UnirRuta.
QString PrefijoCarpeta(TipoItemERP tipo) {
    switch (tipo) {
        case TipoItemERP::Malla:
            return QStringLiteral("\\Mallas_");
        case TipoItemERP::Joist:
            return QStringLiteral("\\Joist_");
        case TipoItemERP::Pasajunta:
            return QStringLiteral("\\Pasajuntas_");
        case TipoItemERP::Pilote:
            return QStringLiteral("\\Pilotes_");
    }
    return QString();
}

// The code that each kind's ERP generator builds for a definition line; this is what gets looked
// up among the file's codes.
QString CodigoDeItem(TipoItemERP tipo, const QString& linea) {
    switch (tipo) {
        case TipoItemERP::Malla:
            return CodigoItemRefuerzo(linea);
        case TipoItemERP::Joist:
            return CodigoItemJoist(linea);
        case TipoItemERP::Pasajunta:
            return CodigoItemPasajunta(linea);
        case TipoItemERP::Pilote:
            return CodigoItemPilote(linea);
    }
    return QString();
}

// The mesh type's own reference for the line's kind of sheet: a number above 0 there means the ERP
// knows the item already.
bool MallaConReferenciaPropia(const QString& linea, int16_t indice) {
    // An index outside the mesh table counts as having no reference, so the row is then checked by
    // its code.
    if (indice < 1 || indice > MaxMallas) return false;
    const TipoMalla& m = Mallas[size_t(indice)];
    QString referencia;
    if (MallaTieneMedidaEstandar(linea))
        referencia = m.ReferenciaEstandar;
    else if (EsMallaEspecial(linea))
        referencia = m.ReferenciaEspecial;
    else
        referencia = m.ReferenciaSuperEspecial;
    // Val gives 0 for an empty or non-numeric reference, so such a reference counts as none.
    return Val(referencia) > 0;
}

// All four files of a batch go into the given folder. Each kind's material list is written first,
// and its items writer runs only when that succeeded, because && stops at the first false.
bool EscribirLote(TipoItemERP tipo, const QStringList& lineas, const QString& carpeta) {
    const QString materiales = UnirRuta(carpeta, QStringLiteral("\\Materiales.txt"));
    const QString items = UnirRuta(carpeta, QStringLiteral("\\Items.txt"));
    const QString criterios = UnirRuta(carpeta, QStringLiteral("\\Criterios.txt"));
    const QString parametros = UnirRuta(carpeta, QStringLiteral("\\Parametros.txt"));
    bool bien = false;
    switch (tipo) {
        case TipoItemERP::Malla:
            bien = GenerarListaDeMaterialesRefuerzo(lineas, materiales) &&
                   GenerarArchivoItemsRefuerzo(lineas, items, criterios, parametros);
            break;
        case TipoItemERP::Joist: {
            // Every joist is designed from its own line.
            const DisenosJoist disenos;
            bien = GenerarListaDeMaterialesJoist(lineas, materiales, disenos) &&
                   GenerarArchivoItemsJoist(lineas, items, criterios, parametros, disenos);
            break;
        }
        case TipoItemERP::Pasajunta:
            bien = GenerarListaDeMaterialesPasajuntas(lineas, materiales) &&
                   GenerarArchivoItemsPasajuntas(lineas, items, criterios, parametros);
            break;
        case TipoItemERP::Pilote:
            bien = GenerarListaDeMaterialesPilotes(lineas, materiales) &&
                   GenerarArchivoItemsPilotes(lineas, items, criterios, parametros);
            break;
    }
    if (!bien) {
        // A batch the ERP would take up half made is worse than none: whatever was written goes. Removed
        // without looking first: a look that failed would leave a file as if it were not there.
        for (const QString& r : {materiales, items, criterios, parametros}) QFile::remove(RutaLocal(r));
        QDir().rmdir(RutaLocal(carpeta));  // only when nothing else is in it
    }
    return bien;
}

bool TieneArchivosTXT(const QString& carpeta) {
    // The folder is looked up without regard to case, and a folder that cannot be found gives
    // false. Only names ending in .TXT count, in any case and hidden ones included.
    const QString local = BuscarSinMayusculas(RutaLocal(carpeta));
    if (local.isEmpty()) return false;
    for (const QString& nombre : QDir(local).entryList(QDir::Files | QDir::Hidden))
        if (nombre.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

QString RutaArchivoItemsERP() {
    // A CentroActual outside 0..MaxCentros is pinned to the nearest end, so the index stays inside
    // CarpetaDatosComunes.
    const size_t c = size_t(std::clamp<int>(CentroActual, 0, MaxCentros));
    return UnirRuta(CarpetaDatosComunes[c],
                    SubCodigoComun() ? QStringLiteral("\\ITEMSRYWVIMBRE.TXT") : QStringLiteral("\\ITEMSRYW.TXT"));
}

LecturaOpcional LeerCodigosDeItems(const QString& ruta, QStringList& codigos, QString* motivo) {
    codigos.clear();
    QStringList lineas;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, motivo);
    if (lectura != LecturaOpcional::Leido) return lectura;
    // Codes start at zero-based column 8 for the common sub-codes and at column 7 otherwise; each
    // takes up to 50 characters, trimmed of blanks.
    const int desde = SubCodigoComun() ? 8 : 7;
    // Index 0 is the heading line and is never read as a code.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        if (l.size() < 8) continue;
        codigos << l.mid(desde, 50).trimmed();
    }
    return lectura;
}

QString CarpetaNuevaDeItems(TipoItemERP tipo, const QDate& fecha) {
    const QString base = UnirRuta(CarpetaERPEntrada, PrefijoCarpeta(tipo) + QString::number(fecha.day()) +
                                                         QLatin1Char('_') + QString::number(fecha.month()) +
                                                         QLatin1Char('_') + QString::number(fecha.year()));
    // The bare name is used when it is free; otherwise suffixes are tried in order, so with the
    // bare name and "-1" taken the answer is "-2".
    if (!ExisteCarpeta(base)) return base;
    QString carpeta;
    for (int k = 1; k <= MaxSufijosCarpeta; ++k) {
        carpeta = base + QLatin1Char('-') + QString::number(k);
        if (!ExisteCarpeta(carpeta)) break;
    }
    return carpeta;
}

bool crearitemsfaltantes(TipoItemERP tipo, int16_t& cuenta, QStringList& definiciones, QStringList& codigos,
                         int16_t modo) {
    // The outputs are reset first, so every early return leaves a zero count and empty lists.
    cuenta = 0;
    definiciones.clear();
    codigos.clear();
    // The items file; where it is missing it is fetched from the configured common-data folder, and
    // without either the check cannot be made.
    // Only a file surely not there is fetched; one that could not be looked at is read below and
    // stops there with its reason.
    if (HallarSinMayusculas(RutaArchivoItemsERP()) == Hallazgo::NoExiste && !RevisarArchivosItems(false)) return false;
    const QString ruta = RutaArchivoItemsERP();
    QStringList existentes;
    QString motivo;
    switch (LeerCodigosDeItems(ruta, existentes, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox(QStringLiteral("No se encontró el archivo ") + ruta);
            return false;
        case LecturaOpcional::Fallo:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            return false;
    }

    ActualizarListas(0, 0, 0, 0, 0, 0);
    const int16_t figura = TipoFiguraDe(tipo);
    const int filas = std::clamp<int>(Filas.NumeroFilas, 0, MaxFilas);
    for (int r = 1; r <= filas; ++r) {
        // Each matching row is checked on its own, so two rows with the same missing code both
        // enter the lists and the count.
        if (Filas.TipoFila[size_t(r)] != figura) continue;
        const QString& texto = Filas.TextoFila[size_t(r)];
        const QString linea = QStringLiteral("1 ") + texto;
        if (tipo == TipoItemERP::Malla) {
            // A mesh that has its own ERP reference is skipped before its code is built.
            if (MallaConReferenciaPropia(linea, Filas.IndiceFila[size_t(r)])) continue;
        } else {
            int16_t campos = 0;
            SepareCampos(texto, campos);
        }
        const QString codigo = CodigoDeItem(tipo, linea);
        // Matched exactly, case included, against the codes read from the file.
        if (existentes.contains(codigo)) continue;
        ++cuenta;
        definiciones << linea;
        codigos << codigo;
    }
    // Left set whenever this kind had missing items, whatever happens to the batch below.
    ErrorCompartido = cuenta >= 1;
    if (cuenta <= 0) return true;
    // Mode 2 never recurses, so the file is fetched at most one extra time for each kind.
    if (modo == 1) {
        // The items may have been created since the file was last fetched: fetch it and look again.
        if (!RevisarArchivosItems(false)) return false;
        return crearitemsfaltantes(tipo, cuenta, definiciones, codigos, 2);
    }

    const QDate hoy = Hoy();
    // The upload date becomes today before the folder is tried, so it changes even when the batch
    // is not written.
    FechaSubida = FechaSubidaCartilla{int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year())};
    const QString carpeta = CarpetaNuevaDeItems(tipo, hoy);
    if (!ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, false);
    // Checked also right after creating the folder, since the creation may not have worked.
    if (!VerificarCarpeta(carpeta, false, false)) {
        MsgBox(QStringLiteral("La carpeta ") + carpeta +
               QStringLiteral("  no es accesible. No fue posible crear ninguna referencia"));
        // A negative count still returns true: the caller reports the items as not created and
        // goes on with the next kind.
        cuenta = int16_t(-cuenta);
        return true;
    }
    // A folder that already holds item files is left alone, so this batch is not mixed with one
    // still being taken up.
    if (TieneArchivosTXT(carpeta)) {
        MsgBox(
            QStringLiteral("La carpeta ") + carpeta +
            QStringLiteral("  contiene archivos de creación de items, debe esperar que termine el proceso, o elimine "
                           "estos archivos manualmente"));
        cuenta = int16_t(-cuenta);
        return true;
    }
    // A writer that failed has already removed its files; only the sign of the count tells the
    // caller.
    if (!EscribirLote(tipo, definiciones, carpeta)) cuenta = int16_t(-cuenta);
    return true;
}

bool RevisarSiFaltanItmesYCrearlos(bool& resultado) {
    resultado = false;
    // Cleared once before the kinds; each kind's check then sets it again.
    ErrorCompartido = false;
    for (TipoItemERP tipo : {TipoItemERP::Malla, TipoItemERP::Joist, TipoItemERP::Pasajunta, TipoItemERP::Pilote}) {
        int16_t cuenta = 0;
        QStringList definiciones;
        QStringList codigos;
        // A kind whose items file cannot be had stops the whole check, and the kinds already
        // reported keep their messages.
        if (!crearitemsfaltantes(tipo, cuenta, definiciones, codigos, 1)) return false;
        const bool fallo = cuenta < 0;
        // The magnitude is the number of missing items whether or not the batch was written; the
        // sign says which.
        const int16_t n = int16_t(std::abs(cuenta));
        if (n <= 0) continue;
        resultado = true;
        const QString finLinea = QStringLiteral("\r\n");
        QString mensaje =
            QStringLiteral("Deben crearse ") + Str(n) + QStringLiteral(" items en la base de datos UNOEE") + finLinea;
        // For example, 15 missing items give the heading "Los primeros son.." and twelve
        // definition lines.
        if (n > MaxItemsEnMensaje) mensaje += QStringLiteral("Los primeros son..") + finLinea;
        mensaje += finLinea;
        // Also bounded by the list size, so the loop never indexes past the definitions.
        for (int i = 0; i < std::min<int>(n, MaxItemsEnMensaje) && i < definiciones.size(); ++i)
            mensaje += QStringLiteral("Definición =") + definiciones[i].trimmed() + QStringLiteral("      Ref=") +
                       codigos[i].trimmed() + finLinea;
        mensaje += finLinea;
        mensaje += fallo ? QStringLiteral("**POR LOS PROBLEMAS PRESENTADOS, ESTOS ITEMS NO FUERON CREADOS**")
                         : QStringLiteral("Las estructuras necesarias están en la carpeta ") + CarpetaERPEntrada;
        MsgBox(mensaje, vbOKOnly);
    }
    return true;
}
