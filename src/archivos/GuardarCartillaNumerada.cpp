/*
 * Saves the open schedule under its number into the warehouse's schedules folder, manages the
 * provisional companion file beside it, and builds the editor's number captions.
 * AsignarNumeroCartilla gets a number when one is needed and calls GuardarCartillaEnCarpeta. That
 * function writes through GuardarEn into the current centre's folder and, for a centre above 0,
 * also into centre 0's folder. GuardarEn sets ArchivoCartilla to the numbered path before
 * GuardarCartilla writes, and it reports failure only through ErrorCompartido, so callers clear
 * that flag first. Captions reach the screen only through the MostrarTitulos callback.
 */
#include "archivos/GuardarCartillaNumerada.h"

#include <QFile>
#include <algorithm>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

// Empty until the element editor registers it; while empty, MostrarTituloCartilla does nothing.
std::function<void(const TitulosCartilla&)> MostrarTitulos;
// Called only when set; when empty, AsignarNumeroCartilla skips the chooser and uses CentroActual
// as it stands.
std::function<void()> MostrarFormaCentroOperacion;

namespace {

// The companion beside the schedule file: its name with the extension replaced by ".pkvz", or with
// ".pkvz" added when it has none. A schedule file that is itself named so has no companion (deleting
// the companion would delete it).
QString Provisional(const QString& archivo) {
    // An empty result means there is no companion, so callers delete nothing and report none.
    if (archivo.trimmed().isEmpty() || !ExisteArchivo(archivo)) return QString();
    // Start of the file name, just after the last slash or backslash; 0 when there is neither (-1
    // + 1).
    const qsizetype nombre =
        std::max(archivo.lastIndexOf(QLatin1Char('/')), archivo.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype punto = archivo.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the extension only when it lies in the file name. C:\d\12.kvz gives
    // C:\d\12.pkvz, but in C:\d.x\12 the dot is in the folder, so the result is C:\d.x\12.pkvz.
    const QString base = punto >= nombre ? archivo.left(punto) : archivo;
    const QString provisional = base + QStringLiteral(".pkvz");
    // The comparison ignores letter case, so x.PKVZ also has no companion.
    if (provisional.compare(archivo, Qt::CaseInsensitive) == 0) return QString();
    return provisional;
}

// Removed without looking first: a look that failed would leave the file in place as if it were not
// there, and removing a file that is not there does nothing.
void BorrarSiExiste(const QString& ruta) {
    if (ruta.isEmpty()) return;
    QFile::remove(RutaLocal(ruta));
}

bool DosBodegas() {
    return EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB;
}

// Index into the per-centre tables, with an out-of-range CentroActual clamped; for example -1
// gives 0.
size_t Centro() {
    return size_t(std::clamp<int>(CentroActual, 0, MaxCentros));
}
// Any positive warehouse maps to the second column.
size_t Bodega() {
    return BodegaActual > 0 ? 1 : 0;
}

// Saves the schedule to one numbered path, giving the folder when it is missing. False after a
// message when the folder cannot be made or the file cannot be written.
bool GuardarEn(const QString& carpetaDatos, int32_t n, int16_t revisarSubida, bool crearCarpeta) {
    const QString carpeta = UnirRuta(carpetaDatos, QStringLiteral("\\Cartillas_KESTRA"));
    if (!ExisteCarpeta(UnirRuta(carpetaDatos, QStringLiteral("\\CARTILLAS_KESTRA")))) {
        // The folder is created only when the caller allows it and the data folder itself exists,
        // so the centre-0 copy needs the folder to be there already.
        if (!crearCarpeta || !ExisteCarpeta(carpetaDatos) || !CrearCarpeta(carpeta, false)) {
            MsgBox(QStringLiteral("No fue posible crear la carpeta ") + carpeta);
            ErrorCompartido = true;
            return false;
        }
    }
    // The folder is looked up regardless of letter case and its actual spelling is used, with the
    // mixed-case name as fallback; for example n = 12 gives ...\Cartillas_KESTRA\12.kvz.
    const QString existente = BuscarSinMayusculas(UnirRuta(carpetaDatos, QStringLiteral("\\CARTILLAS_KESTRA")));
    ArchivoCartilla = UnirRuta(existente.isEmpty() ? carpeta : existente,
                               QStringLiteral("\\") + TextoPlano(n) + QStringLiteral(".kvz"));
    GuardarCartilla(0, BodegaActual, revisarSubida, 0);
    // GuardarCartilla reports only through ErrorCompartido, so this result means something only
    // when the caller cleared the flag beforehand.
    return !ErrorCompartido;
}

}  // namespace

QString NombreArchivoProvisional() {
    return Provisional(ArchivoCartilla);
}

bool ExisteArchivoProvisional() {
    const QString nombre = NombreArchivoProvisional();
    return !nombre.isEmpty() && ExisteArchivo(nombre);
}

void BorrarArchivoProvisional() {
    BorrarSiExiste(Provisional(ArchivoCartilla));
    // The schedule may have been opened from another path before this numbered save, so that
    // path's companion is deleted too.
    if (!ArchivoCartillaAbierto.isEmpty() && ArchivoCartillaAbierto != ArchivoCartilla)
        BorrarSiExiste(Provisional(ArchivoCartillaAbierto));
}

bool ArchivoEsDelConsecutivo(QString* aviso) {
    if (aviso) aviso->clear();
    const int32_t n = NumeroDeCartilla(BodegaActual, CentroActual);
    // With no file or no number, the open file cannot be the numbered one.
    if (ArchivoCartilla.isEmpty() || n < 1) return false;
    const qsizetype barra =
        std::max(ArchivoCartilla.lastIndexOf(QLatin1Char('\\')), ArchivoCartilla.lastIndexOf(QLatin1Char('/')));
    const QString carpeta = barra < 0 ? QString() : ArchivoCartilla.left(barra + 1);
    const QString nombre = barra < 0 ? ArchivoCartilla : ArchivoCartilla.mid(barra + 1);
    // The numeric value read from the name must equal n; for example 12.kvz matches schedule 12.
    if (Val(nombre) != double(n)) return false;
    // The marker is looked for in the file's own folder; with no separator it stays a bare
    // relative name.
    const QString marca = carpeta + QStringLiteral("qrtg.tgt");
    QString motivo;
    switch (HallarSinMayusculas(marca, nullptr, &motivo)) {
        case Hallazgo::Existe:
            return true;
        case Hallazgo::NoExiste:
            return false;
        case Hallazgo::NoSePudoVer:
            if (aviso) *aviso = MensajeNoSePudoLeer(marca, motivo);
            return false;
    }
    // Reached only for a value outside the three listed.
    return false;
}

void AsignarNumeroCartilla(int16_t preguntar) {
    // Numbering applies only to two-warehouse editions without local numbering; otherwise nothing
    // happens and ErrorCompartido keeps its value.
    if (!DosBodegas() || EdicionActiva.EdicionNumeracionLocal) return;
    // When centres exist but none is chosen, the first centre is offered; on No, the chooser runs
    // and its centre's code goes into the header.
    if (NumeroCentros > 0 && CentroActual == 0) {
        const int16_t k = IndiceCentroProduccion(CentrosOperacion[0].Codigo);
        const int respuesta =
            MsgBox(QStringLiteral("Desea manejar la producción con el centro ") + CentrosOperacion[0].Codigo +
                       QStringLiteral("  (") + CentrosOperacion[size_t(std::clamp<int>(k, 0, MaxCentros))].Nombre +
                       QStringLiteral(")"),
                   vbYesNo);
        if (respuesta == vbYes) {
            CentroActual = k;
        } else {
            if (MostrarFormaCentroOperacion) MostrarFormaCentroOperacion();
            Cabeceras[0].DireccionFacturacion = CentrosOperacion[Centro()].Codigo;
        }
    }
    // Cleared so that it carries only this call's refusals and the failures of
    // GuardarCartillaEnCarpeta.
    ErrorCompartido = false;
    QString otra;
    if (PrimeraLineaDeOtraBodega(otra)) {
        MsgBox(
            QStringLiteral("Este pedido fue procesado en la bodega ") + TextoPlano(BodegaActual) +
            QStringLiteral("\r\n") + QStringLiteral("Existen elementos de la bodega ") + TextoPlano(IndiceBodega()) +
            QStringLiteral("      ****") + otra + QStringLiteral("****") + QStringLiteral("\r\n") +
            QStringLiteral("Debe exportar los elementos de las bodegas de forma independiente, desde el menú ARCHIVO") +
            QStringLiteral("\r\n") + QStringLiteral("NO ES POSIBLE ASIGNARLE NÚMERO DE CARTILLA"));
        ErrorCompartido = true;
        return;
    }
    // An empty schedule gets no number and raises no error.
    if (NumeroElementos[0] < 1) return;
    if (preguntar != 0 && NumeroDeCartilla(BodegaActual, CentroActual) <= 0) {
        if (MsgBox(QStringLiteral("Desea crear una cartilla con consecutivo?"), vbYesNo) != vbYes) return;
        // A schedule about to be numbered leaves its provisional companion behind, so the
        // companion is deleted first.
        BorrarArchivoProvisional();
    }
    // A number is requested only when there is none yet; if PidaConsecutivo fails, nothing is
    // saved.
    if (NumeroDeCartilla(BodegaActual, CentroActual) <= 0 && !PidaConsecutivo(1)) return;
    GuardarCartillaEnCarpeta(-1);
    // Read back after the save, so this holds whatever number the schedule ended with.
    NumerosDeCartillas[0] = NumeroDeCartilla(BodegaActual, CentroActual);
}

void GuardarCartillaEnCarpeta(int16_t revisarSubida) {
    const int32_t n = NumeroDeCartilla(BodegaActual, CentroActual);
    // Nothing is written for a schedule without a number or with lines of both warehouses; the
    // shared error says so, so that no caller takes the schedule for saved.
    if (n <= 0) {
        ErrorCompartido = true;
        return;
    }
    // Asked only while unconfirmed, in two-warehouse editions other than Ulmeta. No is the default
    // button, and answering No still saves.
    if (DosBodegas() && !EdicionActiva.Ulmeta && Cabeceras[0].Aprobada == 0) {
        // The header's first flag records that the schedule was confirmed as completely typed.
        if (MsgBox(QStringLiteral("La cartilla ") + Str(n) + QStringLiteral(" está digitada totalmente?"),
                   vbYesNo | vbDefaultButton2) == vbYes)
            Cabeceras[0].Aprobada = -1;
    }
    QString otra;
    if (PrimeraLineaDeOtraBodega(otra)) {
        MsgBox(QStringLiteral("no se guardará porque hay figuración y trefilación"));
        ErrorCompartido = true;
        return;
    }
    // Restored when any write fails, so that ArchivoCartilla does not name a file that was not
    // written.
    const QString anterior = ArchivoCartilla;
    ErrorCompartido = false;
    if (!GuardarEn(CarpetasBodega[Bodega()][Centro()], n, revisarSubida, true)) {
        ArchivoCartilla = anterior;
        return;
    }
    // A chosen centre is also copied into centre 0's folder, which must already exist; on success
    // ArchivoCartilla ends at the centre's own file.
    if (CentroActual > 0) {
        const QString propio = ArchivoCartilla;
        const bool bien = GuardarEn(CarpetasBodega[Bodega()][0], n, revisarSubida, false);
        ArchivoCartilla = bien ? propio : anterior;
        if (!bien) return;
    }
    MostrarTituloCartilla();
}

TitulosCartilla CalcularTitulosCartilla() {
    TitulosCartilla t;
    // Local numbering shows no captions: the texts stay empty and the colours 0.
    if (EdicionActiva.EdicionNumeracionLocal) return t;
    // The current warehouse is drawn red and the other grey; colours are packed with red in the
    // low byte, so grey (100,100,100) is 6579300.
    const int actual = BodegaActual > 0 ? 1 : 0;
    t.Color[size_t(actual)] = 200;                                // red (200, 0, 0)
    t.Color[size_t(1 - actual)] = 100 + 100 * 256 + 100 * 65536;  // grey
    for (int16_t w = 0; w <= 1; ++w) {
        const int32_t n = NumeroDeCartilla(w, CentroActual);
        // A warehouse without a number keeps an empty caption.
        if (n <= 0) continue;
        // Protected editions name the warehouse and append the order name when one is set; other
        // editions show the number as both order and quotation.
        if (EdicionActiva.EdicionProtegeSubidas) {
            QString texto =
                (w == 0 ? QStringLiteral("Cartilla Figuración ") : QStringLiteral("Cartilla Trefilación ")) + Str(n) +
                QStringLiteral("    ");
            const QString pedido = Cabeceras[0].NombreCartilla.trimmed();
            if (!pedido.isEmpty()) texto += QStringLiteral("    Pedido No ") + pedido;
            t.Pedido[size_t(w)] = texto;
        } else {
            t.Pedido[size_t(w)] = QStringLiteral("Pedido  ") + Str(n) + QStringLiteral("    ");
            t.Cotizacion[size_t(w)] = QStringLiteral("Cotización  ") + Str(n) + QStringLiteral("    ");
        }
    }
    return t;
}

void MostrarTituloCartilla() {
    if (MostrarTitulos) MostrarTitulos(CalcularTitulosCartilla());
}
