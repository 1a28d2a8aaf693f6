#include "vista_previa/SalidasVistaPrevia.h"

#include <algorithm>

#include "archivos/ArchivosPedido.h"
#include "cartilla/Almacen.h"
#include "cartilla/Cartilla.h"
#include "cartilla/LineasCabecera.h"
#include "catalogos/OperacionesEspeciales.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Cotizacion.h"
#include "paginas/RegistrosFacturacion.h"
#include "paginas/ResumenPesos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Escritorio.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

int16_t AgruparPedidos = 0;
int16_t CortarMallasPosteriormente = 0;
int16_t ModoOrdenDeCorte = 2;
std::function<void()> MostrarVentanaOrdenDeCorte;

namespace {

// A whole number as "Print #" writes it: a blank (or the sign), the digits and a trailing blank.
QString NumeroImpreso(int32_t n) {
    return Str(n) + QLatin1Char(' ');
}

size_t BodegaEnUso() {
    return BodegaActual == 1 ? 1 : 0;
}

}  // namespace

bool EscribirFacturaFendra(QString* ruta) {
    const QString carpeta = CarpetasBodega[BodegaEnUso()][0].trimmed();
    const QString archivo = UnirRuta(carpeta, QStringLiteral("\\Ultimo.factura"));
    if (ruta) *ruta = archivo;
    if (carpeta.isEmpty()) return false;
    EscritorTexto f;
    if (!f.Abrir(RutaLocal(archivo))) return false;
    f.EscribirLinea(NumeroImpreso(ObtenerNumeroDeCartilla(int16_t(BodegaEnUso()), 0)));
    f.EscribirLinea(LineaCabecera(Cabeceras[0]));
    f.EscribirCampos({Cabeceras[0].Cabecera1, Cabeceras[0].Cabecera2});
    f.EscribirLinea(NumeroImpreso(int32_t(ItemsFactura.size())));
    for (const ItemFactura& i : ItemsFactura)
        f.EscribirCampos({i.Descripcion, i.Peso, QStringLiteral("   kg  "), i.Precio});
    if (f.Cerrar()) return true;
    f.Descartar();
    return false;
}

QString CarpetaDeCargueEnUso() {
    if (!CarpetaCargueActual.trimmed().isEmpty()) return CarpetaCargueActual.trimmed();
    const qsizetype corte =
        std::max(ArchivoCargue.lastIndexOf(QLatin1Char('\\')), ArchivoCargue.lastIndexOf(QLatin1Char('/')));
    return corte > 0 ? ArchivoCargue.left(corte) : QString();
}

void ArchivoFacturacionVistaPrevia() {
    if (EdicionActiva.Fendra) {
        QString ruta;
        if (!EscribirFacturaFendra(&ruta)) {
            MsgBox(QStringLiteral("No se pudo escribir el archivo para facturación ") + ruta, vbCritical);
            return;
        }
        if (MsgBox(QStringLiteral("Desea editar la factura "), vbYesNo) != vbYes) return;
        QString error;
        if (!IniciarProgramaDelNegocio(QStringLiteral("facturacionFendra.exe"), {}, &error)) MsgBox(error, vbCritical);
        return;
    }
    // The records go to the load folder of the current orders; without one nothing is written
    // anywhere else (the name alone would put them at the root of the drive).
    const QString carpeta = CarpetaDeCargueEnUso();
    if (carpeta.isEmpty()) {
        MsgBox(QStringLiteral("No hay una carpeta de cargue: no se crearon los archivos para facturación"), vbOKOnly);
        return;
    }
    CrearArchivosFacturacion(carpeta, 0);
}

bool RevisarOrdenERPParaEtiquetas() {
    // The ERP order number is kept in the schedule's name field of its general data.
    QString& orden = Cabeceras[0].NombreCartilla;
    if (orden.trimmed().isEmpty())
        orden = InputBoxGuardable(QStringLiteral("Orden UNOEE"), QStringLiteral("Orden UNOEE"), QString()).trimmed();
    if (!orden.trimmed().isEmpty()) return true;
    MsgBox(QStringLiteral("Debe ingresar un dato válido"), vbOKOnly);
    return false;
}

bool OptimizarParaOrdenDeCorte() {
    QString& carpeta = CarpetasBodega[BodegaEnUso()][0];
    const QString anterior = carpeta;
    carpeta = CarpetaPrograma();
    RutaAlmacen = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ALMACEN.ALM"));
    // Only a stock file that is surely not there runs the optimisation without stock.
    const LecturaOpcional existencias = Optimizador();
    if (existencias == LecturaOpcional::NoExiste) OptimizarCortesEspecial(-1);
    carpeta = anterior;
    return existencias != LecturaOpcional::Fallo;
}

bool hayGruposSeleccionados() {
    const int n = std::min<int>(NumeroGrupos, MaxGrupos);
    for (int g = 1; g <= n; ++g)
        if (Grupos[size_t(g)].Seleccionado != 0) return true;
    return false;
}
