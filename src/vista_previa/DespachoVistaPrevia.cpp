/*
 * Gathers the dispatch package beside a dispatch file. CatalogosDeDespacho uses the first edition
 * flag that is set to pick the catalogue word, the source folder and the letter case of the
 * extensions. CopiarPaqueteDespacho copies the bar catalogue and then the mesh catalogue from that
 * folder into the dispatch file's folder, and finishes with the print settings.
 * CopiarVariablesImpresion copies the print-settings file found on disk; when there is none, it
 * writes the settings in use as Windows-1252 text with CRLF line ends.
 */
#include "vista_previa/DespachoVistaPrevia.h"

#include <QDir>

#include "archivos/ArchivoVariablesImpresion.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

CatalogosDespacho CatalogosDeDespacho(const Edicion& e) {
    const QString bajas = QStringLiteral(".brr2"), altas = QStringLiteral(".BRR2");
    const auto de = [](bool auxiliar, const QString& palabra, const QString& origen, const QString& copia) {
        return CatalogosDespacho{true, auxiliar, palabra, origen, copia};
    };
    // The flags are tried in a fixed order and the first one that is set wins, so an edition with
    // several flags set gets the catalogues of the earliest.
    if (e.Quillon) return de(false, QStringLiteral("Quillon"), bajas, bajas);
    if (e.Vastrel) return de(true, QStringLiteral("Vastrel"), altas, bajas);
    if (e.Brontal) return de(true, QStringLiteral("Brontal"), altas, bajas);
    // e.Vimbre reads upper-case files and keeps the upper case in the copies. Its word depends on
    // SubCodigo: "RYWVimbre" for 0 or 206, "RYW" otherwise.
    if (e.Vimbre)
        return de(true, (e.SubCodigo == 0 || e.SubCodigo == 206) ? QStringLiteral("RYWVimbre") : QStringLiteral("RYW"),
                  altas, altas);
    const std::pair<bool, const char*> datos[] = {
        {e.Marbeta, "MaBe"}, {e.Pellux, "Pellux"}, {e.Ostrine, "Ostrine"}, {e.Torvalle, "Torv"},
        {e.Curvane, "Curvane"}, {e.Oxtal, "Oxtal"}, {e.QW, "QW"}, {e.Tesmar, "Tesmar"},
        {e.Halvern, "Halvern"}, {e.Dravon, "Dravon"}, {e.Quenzel, "Quenzel"}};
    for (const auto& [activa, palabra] : datos)
        if (activa) return de(false, QString::fromLatin1(palabra), bajas, bajas);
    // With no flag set, Existe stays false, and CopiarPaqueteDespacho copies only the print
    // settings.
    return {};
}

QString CarpetaDeDespacho(const QString& archivo) {
    // Both separators are searched because the path may use either one. For "C:\out\d.txt", i is 6
    // and the result is "C:\out\", which keeps the separator so that file names can be appended
    // directly.
    const qsizetype i = std::max(archivo.lastIndexOf(QLatin1Char('\\')), archivo.lastIndexOf(QLatin1Char('/')));
    return i < 0 ? QString() : archivo.left(i + 1);
}

namespace {

bool Copiar(const QString& origen, const QString& destino, QString* error) {
    QString motivo;
    if (CopiarArchivoSeguro(origen, destino, &motivo)) return true;
    // A null error pointer only suppresses the message. The reason goes on a line of its own after
    // a carriage return.
    if (error)
        *error = QStringLiteral("No fue posible copiar el archivo ") + origen + QStringLiteral(" en ") + destino +
                 QStringLiteral("\r") + motivo;
    return false;
}

// The print settings the program is using, as a print-settings file at `destino`: a copy of the file
// they were last read from or saved to while it is known; otherwise (start-up reads the settings and
// forgets their file, so after opening a schedule none is known) the settings in use written out.
bool CopiarVariablesImpresion(const QString& destino, QString* error) {
    // Only a file that is surely not there gives way to the settings in use; one that could not be
    // looked at is told with its reason.
    QString archivo, motivo;
    // A remembered name that is empty or blank counts as not there, without touching the disk.
    // Otherwise the lookup reports one of three outcomes (exists, could not be looked at, or
    // missing) and, when found, gives the path in archivo.
    const Hallazgo hallado = ArchivoVariablesImpresion.trimmed().isEmpty()
                                 ? Hallazgo::NoExiste
                                 : HallarSinMayusculas(ArchivoVariablesImpresion, &archivo, &motivo);
    if (hallado == Hallazgo::Existe) return Copiar(archivo, destino, error);
    if (hallado == Hallazgo::NoSePudoVer) {
        if (error) *error = MensajeNoSePudoLeer(ArchivoVariablesImpresion, motivo);
        return false;
    }
    // The settings in use are joined as CRLF lines with a final CRLF, converted to Windows-1252,
    // and written in place of any file at destino.
    if (ReemplazarArchivo(destino, HaciaWindows1252(LineasVariablesImpresion().join(QStringLiteral("\r\n")) +
                                                    QStringLiteral("\r\n")),
                          &motivo))
        return true;
    if (error) *error = QStringLiteral("No fue posible escribir el archivo ") + destino + QStringLiteral("\r") + motivo;
    return false;
}

}  // namespace

bool CopiarPaqueteDespacho(const QString& archivoDespacho, const Edicion& edicion, QString* error) {
    const QString destino = CarpetaDeDespacho(archivoDespacho);
    const CatalogosDespacho c = CatalogosDeDespacho(edicion);
    if (c.Existe) {
        // Editions marked auxiliary read from the auxiliary folder under the program folder; the
        // others read from the local path of the current warehouse folder.
        const QString origen = c.CarpetaAuxiliar ? UnirRuta(CarpetaPrograma(), NombreCarpetaAuxiliar(true))
                                                 : RutaLocal(CarpetaBodegaActual());
        // The mesh extension is the bar extension with "brr" turned into "mll" in the same case:
        // ".brr2" gives ".mll2" and ".BRR2" gives ".MLL2".
        const auto malla = [](QString ext) { return ext.replace(QStringLiteral("brr"), QStringLiteral("mll"))
                                                        .replace(QStringLiteral("BRR"), QStringLiteral("MLL")); };
        // The bar catalogue is copied first, then the mesh catalogue. A failure stops before the
        // print settings are copied, and the copies already made stay.
        for (const bool mallas : {false, true}) {
            const QString de = UnirRuta(origen, c.Palabra + (mallas ? malla(c.ExtensionOrigen) : c.ExtensionOrigen));
            const QString a = destino + c.Palabra + (mallas ? malla(c.ExtensionCopia) : c.ExtensionCopia);
            if (!Copiar(de, a, error)) return false;
        }
    }
    // destino ends with its separator. For a path without one it is empty, and the settings file
    // then goes to a relative path.
    return CopiarVariablesImpresion(destino + QStringLiteral("VariablesImpresion.KstImp"), error);
}
