/*
 * Gives the main window's command tests a shared setup and small builders for the global state
 * they read. VaciarEstadoPrincipal puts every global these commands touch back to empty values and
 * default hooks, and PruebaPrincipal runs it before and after each test. Windows registered
 * through RegistrarVentanaDePrueba only append their names to ventanasMostradas, so a test can
 * check which windows were shown, and in what order. PonerElementoPrincipal and
 * DefinirBarraPrincipal fill in one element and one bar type, and DescifrarLineaControl undoes the
 * control-line byte shift.
 */
#include "EntornoPrincipal.h"
#include "comun/EstadoCartilla.h"

#include <QDir>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Unidades.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoTexto.h"
#include "principal/Aprobaciones.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Exportaciones.h"
#include "principal/ProgramasNegocio.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"
#include "vista_previa/EstadoVistaPrevia.h"

// Runs from both SetUp and TearDown, so a test starts from the same empty state and leaves nothing
// of its own behind for the next one.
void VaciarEstadoPrincipal() {
    VaciarCatalogosYCartilla();
    Cabeceras[0] = DatosGenerales{};
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    NumerosDeCartillas.fill(0);
    NumeracionComun = false;
    BodegaActual = 0;
    CentroActual = 0;
    for (auto& b : CarpetasBodega) b.fill(QString());
    CarpetaDatosComunes.fill(QString());
    // Blank and ten wide, the width an approver's name is cut to; the tests read it as "no
    // approver" once trimmed.
    TextoAprobacion = QString(10, QLatin1Char(' '));
    FechaAprobacion = FechaMarca{};
    HoraAprobacion = QString(5, QLatin1Char(' '));
    FechaSubida = FechaSubidaCartilla{};
    FechaCreacionPedido = FechaPedido{};
    RespuestaCompartida.clear();
    ImprimirPorBodegas = false;
    MostrarSeleccionEnVistaPrevia = false;
    PedidoConFecha = false;
    PedidoCancelado = false;
    DosOrdenesDeProduccion = false;
    ModoAsistentePedido = false;
    ArchivoControl.clear();
    ArchivoExportacionBrontal.clear();
    // Puts back ExportacionBrontalDeLinea, so a translator swapped in by one test does not reach
    // the next.
    TraducirLineaBrontal = ExportacionBrontalDeLinea;
    LineasEstandarVariable.clear();
    NumeroLineasEstandarVariable = 0;
    ElementoSeleccionadoEnEditor = 0;
    ErrorCompartido = false;
    CambiosSinGuardar = false;
    ArchivoCartilla.clear();
    ArchivoCartillaAbierto.clear();
    BorrarFilasElemento();
    MenusPrincipales = EstadoInicialMenus();
    OlvidarVentanas();
    // These hooks may hold lambdas that capture a fixture's this; clearing them in TearDown keeps
    // them from being called after that fixture is gone.
    MostrarFormaCentroOperacion = nullptr;
    SeleccionarMetrosPrincipal = nullptr;
    SeleccionarKilogramosPrincipal = nullptr;
    PasosDeSeleccion() = PasosSeleccion{};
    DescargarVentanaPrincipal = nullptr;
    AbrirInformeAprobaciones = nullptr;
    // By default a numbered save reports success and writes nothing; a test that needs the real
    // files assigns GuardarCartillaPorElFlujoNumerado itself.
    GuardarCartillaNumerada = [](int16_t) { return true; };
}

void PruebaPrincipal::SetUp() {
    PruebaKestra::SetUp();
    programa = UsarCarpetaProgramaTemporal();
    VaciarEstadoPrincipal();
    ventanasMostradas.clear();
}

void PruebaPrincipal::TearDown() {
    VaciarEstadoPrincipal();
    PruebaKestra::TearDown();
}

QString PruebaPrincipal::Carpeta(const QString& nombre) {
    // mkpath also succeeds when the folder already exists, so asking twice for the same name
    // returns the same folder.
    const QString ruta = CarpetaTemporal() + QLatin1Char('/') + nombre;
    QDir().mkpath(ruta);
    return ruta;
}

void PruebaPrincipal::RegistrarVentanaDePrueba(const QString& nombre) {
    // The operation-centre chooser registers itself with the save flow, not by name.
    if (nombre == QLatin1String("FormaCentroOperacion")) {
        // Returns early, so this name is never passed to RegistrarVentana.
        MostrarFormaCentroOperacion = [this, nombre]() { ventanasMostradas << nombre; };
        return;
    }
    // The preview is recorded both when it is shown by name and when the selection step fires, so
    // it can appear twice in ventanasMostradas.
    RegistrarVentana(nombre, [this, nombre]() { ventanasMostradas << nombre; });
    // The preview follows the element selection through the step it registers there.
    if (nombre == QLatin1String("FormaVistaPrevia"))
        PasosDeSeleccion().VistaPrevia = [this, nombre]() { ventanasMostradas << nombre; };
}

void PonerElementoPrincipal(int e, const QString& nombre, int16_t cantidad, const QStringList& lineas) {
    ElementoCartilla& el = Elementos(0, e);
    el.Nombre = nombre;
    el.Cantidad = cantidad;
    el.NumeroLineas = int16_t(lineas.size());
    // Lines are stored from index 1: lineas[0] goes to Lineas[1].
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
    // The count only grows: placing element 1 after element 3 leaves it at 3.
    if (NumeroElementos[0] < e) NumeroElementos[0] = int16_t(e);
    // Group 2 is created and named only once; later calls just set this element's quantity in
    // groups 1 and 2.
    if (NumeroGrupos < 2) {
        NumeroGrupos = 2;
        Grupos[2].Nombre = QStringLiteral("G1");
    }
    Grupos[1].Cantidad[size_t(e)] = cantidad;
    Grupos[2].Cantidad[size_t(e)] = cantidad;
}

void DefinirBarraPrincipal() {
    TipoBarra& b = Barras[1];
    // Starts from a default TipoBarra, so no field set by an earlier test survives.
    b = TipoBarra{};
    b.Nomenclatura[1] = QStringLiteral("3/8");
    b.Diametro = 9.525f;
    b.W = {0.56f, 0.56f};
    b.L = 0.3f;
    b.U = 0.25f;
    b.G = 0.15f;
    b.Gananciadoblez = 0.02f;
    b.LongitudMaximaFabricacion = 12;
    b.LongitudMaximaComercial = 12;
    NumeroBarras = 1;
}

QString DescifrarLineaControl(const QString& texto, int clave) {
    QByteArray bytes = HaciaWindows1252(texto);
    // Byte k is counted from 1 and wraps modulo 256. With clave 3, byte 1 is lowered by (1+3)%7 =
    // 4, so 69 becomes 65.
    for (qsizetype k = 1; k <= bytes.size(); ++k)
        bytes[k - 1] = char(uint8_t(bytes[k - 1]) - uint8_t((k + clave) % 7));
    return DesdeWindows1252(bytes);
}
