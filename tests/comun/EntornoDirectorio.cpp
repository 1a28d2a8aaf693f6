/*
 * Sets up the data-directory tests. SetUp runs the base fixture first, so the scripted dialogs and
 * the edition are in place, then empties the shared tables, then copies the program folder.
 * TearDown empties the tables again before the base fixture checks the dialogs and deletes the
 * temporary folders, so the next test does not inherit this one's values.
 */
#include "comun/EntornoDirectorio.h"

#include <QDir>
#include <QFileInfo>

#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "cartilla/Bodegas.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/CambioUnidades.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"

namespace {
// Puts the folder tables, the ERP folders, the centres, the schedule numbers, the unit flags and
// the registered dialog hooks back to empty, zero or false.
void VaciarTablas() {
    for (auto* t : {&CarpetasBodega, &CarpetasEstructuras, &CarpetasRespuestasERP, &CarpetasRespaldoEstructuras})
        for (auto& fila : *t) fila.fill(QString());
    for (auto* t : {&CarpetaDatosComunes, &CarpetaDatosComunesRed, &CarpetaLibreriasRed}) t->fill(QString());
    CarpetaLibrerias.clear();
    CarpetaERPEntrada.clear();
    CarpetaERPExitosos.clear();
    CarpetaERPErrores.clear();
    NumeracionComun = false;
    BodegaActual = 0;
    CentroActual = 0;
    NumeroCentros = 0;
    CentrosOperacion.fill(CentroOperacion());
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    NumerosDeCartillas.fill(0);
    ErrorCompartido = false;
    PesoEnLibras = false;
    LongitudEnPies = false;
    UnidadTablasBarras = 0;
    UnidadTablaMallas = 0;
    // Registers an empty callable, so no data-directory dialog from an earlier test stays
    // installed.
    RegistrarDialogoDirectorioDatos({});
    MostrarSeleccionBodega = nullptr;
}
}  // namespace

void PruebaDirectorio::SetUp() {
    PruebaKestra::SetUp();
    VaciarTablas();
    // Runs after the tables are empty and sets KESTRA_HOME to the fresh copy.
    programa = UsarCarpetaProgramaTemporal();
}

void PruebaDirectorio::TearDown() {
    VaciarTablas();
    PruebaKestra::TearDown();
}

void PruebaDirectorio::Escribir(const QString& ruta, const QStringList& lineas) {
    QDir().mkpath(QFileInfo(ruta).path());
    EscritorTexto archivo;
    // ASSERT_TRUE returns from this void function on failure, so a file that cannot be opened gets
    // no lines.
    ASSERT_TRUE(archivo.Abrir(ruta));
    for (const QString& l : lineas) archivo.EscribirLinea(l);
    ASSERT_TRUE(archivo.Cerrar());
}

QStringList PruebaDirectorio::Lineas(const QString& ruta) {
    QStringList lineas;
    // Any result but Leido, including a partly read file, answers an empty list.
    if (LeerLineasDeArchivo(ruta, lineas) != LecturaOpcional::Leido) lineas.clear();
    return lineas;
}

QString PruebaDirectorio::Carpeta(const QString& nombre) {
    const QString ruta = CarpetaTemporal() + QLatin1Char('/') + nombre;
    // mkpath also creates any intermediate folders, so `nombre` may hold slashes.
    QDir().mkpath(ruta);
    return ruta;
}

void PruebaDirectorio::EdicionDosBodegas() {
    // Only the global edition changes; the base fixture's SetUp sets the build's edition again at
    // the next test.
    EdicionActiva.EdicionDosBodegasA = true;
    EdicionActiva.EdicionNumeracionLocal = false;
}
