#include "principal/OptimizadorYPrecios.h"

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "erp/ListaPrecios.h"
#include "erp/Precios.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "principal/Aprobaciones.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"

void Optimizador_Click() {
    const size_t b = BodegaActual == 1 ? 1 : 0;
    const QString anterior = CarpetasBodega[b][0];
    CarpetasBodega[b][0] = CarpetaPrograma();
    RutaAlmacen = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ALMACEN.ALM"));
    // Only a stock file that is surely not there runs the optimisation without stock; one that could
    // not be looked at or read has been told with its reason, and the optimisation stops.
    const LecturaOpcional existencias = Optimizador();
    if (existencias == LecturaOpcional::NoExiste) OptimizarCortesEspecial(-1);
    // Saving, numbering and price files of centre 0 keep going to the configured data folder.
    CarpetasBodega[b][0] = anterior;
    if (existencias == LecturaOpcional::Fallo) return;
    MostrarVentana(QStringLiteral("FormaResultadoOptimizador"));
}

void Precios_Click() {
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    TextoAprobacion = TextoFijo(TextoAprobacion.trimmed(), 10);
    if (TextoAprobacion.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("La cartilla no ha sido aprobada"), vbOKOnly);
        return;
    }
    CrearArchivosDePrecios();
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) Elementos(0, e).Cantidad = 1;
    MostrarTituloCartilla();
    const int32_t n = NumeroDeCartilla(BodegaActual, CentroActual);
    if (n <= 0) {
        LeerPreciosCotizacion(n);
    } else {
        NumerosDeCartillas[0] = n;
        bool encontrado = false;
        CargarPreciosDeLaLista(0, encontrado);
    }
    // Prices whose file could not be read have been told by their reader: nothing is priced or shown.
    const DatosCotizacion& leidos = n <= 0 ? PreciosCotizacion : PreciosDeLaCartilla[0];
    if (!leidos.NoLeido.isEmpty() || !ListaPrecios.NoLeida.isEmpty()) return;
    ErrorCompartido = false;
    CalcularPreciosDeLaLista(0, 0, 1);
    if (ErrorCompartido) return;
    MostrarVentana(QStringLiteral("FormaPreciosDeLaCartilla"));
}
