/*
 * Builds the fixed menu tree once and keeps one shared state per entry (caption, visibility,
 * enabled and checked flags). The rules then rewrite that state from the edition flags and the
 * current context. Each entry names its parent (empty for a top-level menu), caption, shortcut,
 * and the windows and procedures it depends on. The start rules set visibility, captions and unit
 * checks. A separate pass disables every command with an absent dependency. The File refresh
 * recomputes the save caption from the current schedule numbers.
 */
#include "principal/ArbolMenus.h"

#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/Bodegas.h"
#include "plataforma/TextoVB.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"

namespace {

// Converts the UTF-8 literals to QStrings. Shortcut, windows and procedures default to empty, so
// an entry given none of them depends on nothing.
EntradaMenu Item(const char* control, const char* padre, const char* titulo, const char* atajo = "",
                 QStringList ventanas = {}, QStringList procedimientos = {}) {
    return EntradaMenu{QString::fromUtf8(control), QString::fromUtf8(padre), QString::fromUtf8(titulo),
                       QString::fromUtf8(atajo), std::move(ventanas), std::move(procedimientos)};
}

// Parents are appended before their children. Control names are the keys of the state map, so each
// must differ; separators (caption "-") therefore still carry names of their own.
std::vector<EntradaMenu> ConstruirArbol() {
    // Unit-selection procedures shared by several export and price commands; SoportePresente
    // disables any of them when either procedure is unavailable.
    const QStringList unidades{QStringLiteral("SeleccionarMetros"), QStringLiteral("SeleccionarKilogramos")};
    std::vector<EntradaMenu> a;
    a.push_back(Item("Archivo", "", "&Archivo"));
    a.push_back(Item("AsignarCartilla", "Archivo", "Asignar Número de cartilla", "", {},
                     {QStringLiteral("AsignarNumeroCartilla")}));
    a.push_back(Item("AprobarCartilla", "Archivo", "Aprobar cartilla", "", {},
                     {QStringLiteral("GuardarCartillaEnCarpeta")}));
    a.push_back(Item("InformeAprobacion", "Archivo", "Informes de aprobacion"));
    a.push_back(Item("m3", "Archivo", "-"));
    a.push_back(Item("ArchivoNuevo", "Archivo", "&Nuevo", "Ctrl+N"));
    a.push_back(Item("ArchivoAbrir", "Archivo", "&Abrir", "Ctrl+A"));
    a.push_back(Item("www", "Archivo", "-"));
    a.push_back(Item("Importar", "Archivo", "Importar"));
    a.push_back(Item("M41", "Archivo", "-"));
    a.push_back(Item("archivoguardar", "Archivo", "&Guardar", "Ctrl+G"));
    a.push_back(Item("ArchivoGuardarComo", "Archivo", "Guardar &Como"));
    // Its caption here is only the starting one: AplicarReglasInicio and ActualizarMenuArchivo
    // replace it according to the edition and the schedule number.
    a.push_back(Item("GuardarNumeroCotizacion", "Archivo", "Guardar Cotizacion", "", {},
                     unidades + QStringList{QStringLiteral("AsignarNumeroCartilla"),
                                            QStringLiteral("MostrarTituloCartilla")}));
    a.push_back(Item("mm8", "Archivo", "-"));
    a.push_back(Item("ExportarFigurados", "Archivo", "Exportar Figurados"));
    a.push_back(Item("ExportarTrefilados", "Archivo", "Exportar Trefilados"));
    a.push_back(Item("ExportarBrontal", "Archivo", "Exportar figuras brontal", "", {},
                     unidades + QStringList{QStringLiteral("LineaExportacionBrontal")}));
    a.push_back(Item("ExportarControl", "Archivo", "Exportar para control", "", {}, unidades));
    a.push_back(Item("ExpoComplejidades", "Archivo", "Exportar Complejidades", "",
                     {QStringLiteral("ExportarComplejidades")}));
    a.push_back(Item("m1", "Archivo", "-"));
    // The preview follows the selection through the step it registers (SeleccionElementos.h).
    a.push_back(Item("Imprimir", "Archivo", "&Imprimir", "Ctrl+P", {QStringLiteral("FormaSeleccionDeElementos")}));
    a.push_back(Item("m2", "Archivo", "-"));
    a.push_back(Item("Salir", "Archivo", "&Salir"));

    a.push_back(Item("Preferencias", "", "&Preferencias"));
    a.push_back(Item("Presentación", "Preferencias", "&Presentación de figuras", "", {QStringLiteral("FormaFormas")}));
    a.push_back(Item("VariablesImpresion", "Preferencias", "&Variables de Impresión", "",
                     {QStringLiteral("FormaCarpetaListas")}));
    a.push_back(Item("Datoscliente", "Preferencias", "&Datos del cliente"));
    a.push_back(Item("cambiarCentroDeOperacion", "Preferencias", "Centro de Operación", "",
                     {QStringLiteral("FormaCentroOperacion")}));
    a.push_back(Item("ww", "Preferencias", "-"));
    a.push_back(Item("directorio", "Preferencias", "Directorio de datos"));
    a.push_back(Item("ccf", "Preferencias", "-"));
    a.push_back(Item("kilogramos", "Preferencias", "kilogramos"));
    a.push_back(Item("libras", "Preferencias", "libras"));
    a.push_back(Item("eee", "Preferencias", "-"));
    a.push_back(Item("metros", "Preferencias", "metros"));
    a.push_back(Item("pies", "Preferencias", "pies"));
    a.push_back(Item("e3e", "Preferencias", "-"));
    a.push_back(Item("Complejidades", "Preferencias", "Complejidades", "", {QStringLiteral("FormaComplejidades")}));

    a.push_back(Item("Esquemas", "", "&Esquemas y Referencias"));
    a.push_back(Item("Editaresquemas", "Esquemas", "E&Ditar Esquemas", "", {QStringLiteral("EsquemaPredefinido")}));
    a.push_back(Item("DirectorioEsquemas", "Esquemas", "&Directorio con Esquemas Predefinidos", "",
                     {QStringLiteral("FormaDirectorioEsquemas")}));
    a.push_back(Item("M4", "Esquemas", "-"));
    a.push_back(Item("ReferenciasRefuerzo", "Esquemas", "&Referencias", "", {QStringLiteral("FormaReferencias")}));

    a.push_back(Item("BarrasDeRefuerzo", "", "&Barras de refuerzo", "", {QStringLiteral("FormaBarras")}));
    a.push_back(Item("MallasElectrosoldadas", "", "&Mallas Electrosoldadas", "", {QStringLiteral("FormaMallas")}));
    a.push_back(Item("Grupos", "", "&Grupos y cantidades", "", {QStringLiteral("FormaGrupos")}));

    // Both production entries share these windows and procedures, so for a given installation
    // either both pass the dependency check or neither does.
    const QStringList subir{QStringLiteral("SeleccionarMetros"),        QStringLiteral("SeleccionarKilogramos"),
                            QStringLiteral("AsignarNumeroCartilla"),    QStringLiteral("GuardarCartillaEnCarpeta"),
                            QStringLiteral("BuscarFechaPedido"),        QStringLiteral("CalcularPreciosDeLaLista"),
                            QStringLiteral("CopiarArchivosDePreciosyotros")};
    const QStringList ventanasSubir{QStringLiteral("AsistentePedido"), QStringLiteral("FormaPedidoExistente")};
    a.push_back(Item("ordendeproduccion", "", "&Orden de Producción"));
    a.push_back(Item("Produccionsinfecha", "ordendeproduccion", "Producción Sin Fecha", "", ventanasSubir, subir));
    a.push_back(Item("ProduccionConFecha", "ordendeproduccion", "Producción Con fecha", "", ventanasSubir, subir));
    a.push_back(Item("quitarunoee", "ordendeproduccion", "Quitar Restricción de subida al ERP", "", {},
                     {QStringLiteral("BuscarFechaPedido")}));
    a.push_back(Item("PedidosERP", "ordendeproduccion", "Pedidos en el ERP", "", {QStringLiteral("FormaPedidosenelERP")}));

    a.push_back(Item("precios1", "", "Precios"));
    a.push_back(Item("precios", "precios1", "Pre&cios", "", {QStringLiteral("FormaPreciosDeLaCartilla")},
                     unidades + QStringList{QStringLiteral("CalcularPreciosDeLaLista")}));
    a.push_back(Item("actualizarprecios", "precios1", "Actualizar"));

    a.push_back(Item("Ejecutar", "", "E&jecutar"));
    a.push_back(Item("EjecutarPedidos", "Ejecutar", "&PRoducción", "", {}, {QStringLiteral("SePuedeSalir")}));
    a.push_back(Item("EjecutarCargue", "Ejecutar", "&Cargue de camiones", "", {}, {QStringLiteral("SePuedeSalir")}));
    a.push_back(Item("Informes", "Ejecutar", "&Informes"));
    a.push_back(Item("Optimizador", "Ejecutar", "&Optimizador", "", {QStringLiteral("FormaResultadoOptimizador")},
                     {QStringLiteral("Optimizador")}));

    a.push_back(Item("Acercade", "", "Acerca de"));

    a.push_back(Item("formas", "", "Figuras predefinidas"));
    a.push_back(Item("FigurasComunes", "formas", "Figuras Comunes", "", {QStringLiteral("FormaFiguras")}));
    a.push_back(Item("FigurasABCD", "formas", "Figuras ABCD", "", {QStringLiteral("FormasABCD")}));
    // Reuses the ABCD window; whether it is shown at all is decided in AplicarReglasInicio.
    a.push_back(Item("FigurasABCDTR", "formas", "Figuras ABCD-TR", "", {QStringLiteral("FormasABCD")}));
    a.push_back(Item("EstandarVariables", "formas", "Barras Estandar longitud variables", "",
                     {QStringLiteral("FormaEstandarVariable"), QStringLiteral("FormaElemento")}));

    a.push_back(Item("Polilineas", "", "Polilineas", "", {QStringLiteral("FormaEdicionPolilineas")}));

    a.push_back(Item("PosFormados", "", "PosFormados"));
    a.push_back(Item("calculojoist", "PosFormados", "Joist", "", {QStringLiteral("FormaJoist")}));
    a.push_back(Item("Pasajuntas", "PosFormados", "Pasajuntas", "", {QStringLiteral("FormaPasajuntas")}));
    a.push_back(Item("Pilotes", "PosFormados", "Pilotes", "", {QStringLiteral("FormaPilotes")}));
    return a;
}

void Visible(EstadoMenus& e, const char* control, bool visible) { e[QString::fromUtf8(control)].Visible = visible; }
void Habilitado(EstadoMenus& e, const char* control, bool habilitado) {
    e[QString::fromUtf8(control)].Habilitado = habilitado;
}

// Editions that save numbered quotations; AplicarReglasInicio uses this to show the
// save-with-number command when EdicionDosBodegasA is set.
bool EdicionDeCotizacion(const Edicion& d) {
    return d.QW || d.Quillon || d.Marbeta || d.Pellux || d.Ostrine || d.Torvalle || d.Curvane || d.Oxtal ||
           d.Tesmar || d.Quenzel || d.Halvern || d.Dravon;
}

// Editions with a price screen; consulted for "precios" only when Krastel is not set and SubCodigo
// is not 99.
bool EdicionConPrecios(const Edicion& d) {
    return d.Vastrel || d.Brontal || d.Vimbre || d.Marbeta || d.Pellux || d.Ostrine || d.Curvane || d.QW ||
           d.Oxtal || d.Tesmar || d.Halvern || d.Dravon || d.Quenzel || d.Quillon;
}

// Keeps NumeroDeCartilla within its indices: bodega must be 0 or 1 and centro 0 to MaxCentros.
// Otherwise the result is 0, which the callers treat as no number assigned.
int32_t NumeroSeguro(int16_t bodega, int16_t centro) {
    if (bodega < 0 || bodega > 1 || centro < 0 || centro > MaxCentros) return 0;
    return NumeroDeCartilla(bodega, centro);
}

}  // namespace

// Initialised from the tree before main. This works in any file order because ArbolMenus builds
// its tree on first use.
EstadoMenus MenusPrincipales = EstadoInicialMenus();

const std::vector<EntradaMenu>& ArbolMenus() {
    // Function-local static: built on the first call and never changed. Pointers returned by
    // EntradaDeMenu therefore stay valid for the whole run.
    static const std::vector<EntradaMenu> arbol = ConstruirArbol();
    return arbol;
}

const EntradaMenu* EntradaDeMenu(const QString& control) {
    // Linear, case-sensitive match on the control name; an unknown name gives nullptr.
    for (const EntradaMenu& e : ArbolMenus())
        if (e.Control == control) return &e;
    return nullptr;
}

EstadoMenus EstadoInicialMenus() {
    EstadoMenus estado;
    // Every entry starts with its tree caption and the same three flag values, before any rule
    // applies.
    for (const EntradaMenu& e : ArbolMenus()) estado.insert(e.Control, EstadoEntrada{e.Titulo, true, true, false});
    return estado;
}

// Informes is forced enabled and calculojoist follows the joist tables. If
// DeshabilitarComandosSinSoporte ran before this, those two could be enabled again despite a
// missing dependency.
void AplicarReglasInicio(EstadoMenus& e, const Edicion& d, const ContextoMenus& c) {
    const bool dosBodegas = d.EdicionDosBodegasA || d.EdicionDosBodegasB;
    Habilitado(e, "calculojoist", c.TablasJoist);

    Visible(e, "PosFormados", d.Vimbre);
    for (const char* item : {"PedidosERP", "archivoguardar", "ArchivoGuardarComo", "ArchivoNuevo", "Importar", "Datoscliente"})
        Visible(e, item, true);
    if (d.Torvalle) {
        Visible(e, "libras", false);
        Visible(e, "pies", false);
    }
    // The only caption that depends on Brontal; the command and its window stay the same.
    if (d.Brontal) e[QStringLiteral("FigurasABCD")].Titulo = QStringLiteral("Figuras BRONTAL");

    if (d.Vastrel || d.Brontal || d.Vimbre || d.Torvalle || d.Curvane || d.Oxtal || d.QW)
        Visible(e, "Presentación", false);

    Habilitado(e, "Informes", true);
    Visible(e, "EjecutarPedidos", true);
    Visible(e, "EjecutarCargue", true);

    Visible(e, "directorio", dosBodegas);
    // EdicionDosBodegasA already makes dosBodegas true, so this menu shows exactly when A is set
    // and Torvalle is not.
    Visible(e, "precios1", dosBodegas && d.EdicionDosBodegasA && !d.Torvalle);

    Visible(e, "ExportarFigurados", d.EdicionProtegeSubidas);
    Visible(e, "ExportarTrefilados", d.EdicionProtegeSubidas);
    Visible(e, "ExportarBrontal", d.Brontal);
    Visible(e, "Esquemas", true);
    Visible(e, "ExportarControl", false);

    // ActualizarMenuArchivo later overwrites this caption with the schedule number, but only while
    // the current bodega is 0 or 1.
    e[QStringLiteral("GuardarNumeroCotizacion")].Titulo =
        d.EdicionProtegeSubidas ? QStringLiteral("Guardar cartilla") : QStringLiteral("Guardar cotización");
    // Without A, the command shows only with B. With A, it shows for protected or quotation
    // editions. Example: A with SubCodigo 99 and no Krastel hides "precios" even for a price
    // edition.
    if (!d.EdicionDosBodegasA) {
        Visible(e, "GuardarNumeroCotizacion", d.EdicionDosBodegasB);
    } else {
        Visible(e, "GuardarNumeroCotizacion", d.EdicionProtegeSubidas || EdicionDeCotizacion(d));
        if (d.Krastel)
            Visible(e, "precios", true);
        else if (d.SubCodigo != 99 && EdicionConPrecios(d))
            Visible(e, "precios", true);
        else
            Visible(e, "precios", false);
    }
    Visible(e, "Ejecutar", d.EdicionDosBodegasA);

    // Numbering and approval appear together, only for protected editions with either
    // two-warehouse flag.
    const bool numeracion = d.EdicionProtegeSubidas && dosBodegas;
    Visible(e, "AsignarCartilla", numeracion);
    Visible(e, "AprobarCartilla", numeracion);

    Visible(e, "FigurasABCDTR", d.SubCodigo == 1 && d.Torvalle && d.EdicionDosBodegasA);

    // Each pair is exclusive: PesoEnLibras 0 checks kilograms and anything else checks pounds;
    // LongitudEnPies does the same for metres and feet.
    e[QStringLiteral("kilogramos")].Marcado = c.PesoEnLibras == 0;
    e[QStringLiteral("libras")].Marcado = c.PesoEnLibras != 0;
    e[QStringLiteral("metros")].Marcado = c.LongitudEnPies == 0;
    e[QStringLiteral("pies")].Marcado = c.LongitudEnPies != 0;

    Visible(e, "quitarunoee", d.Vimbre || d.Torvalle || d.Curvane || d.Oxtal || d.Tesmar || d.Vastrel || d.QW);
    if (d.Vastrel) e[QStringLiteral("quitarunoee")].Titulo = QStringLiteral("Permitir volver a subir al sistema");

    // The approvals report is hidden only for Quenzel and Ulmeta, whatever the other flags.
    Visible(e, "InformeAprobacion", !(d.Quenzel || d.Ulmeta));
    Visible(e, "cambiarCentroDeOperacion", c.NumeroCentros >= 1);
    Visible(e, "Complejidades", true);
    Visible(e, "ExpoComplejidades", true);
}

// Without A, only the parent is hidden and its children keep their flags. With A, SubCodigo 99
// hides the parent while both children are still marked visible, so they stay unreachable.
void AplicarReglaOrdenProduccion(EstadoMenus& e, const Edicion& d) {
    if (!d.EdicionDosBodegasA) {
        Visible(e, "ordendeproduccion", false);
        return;
    }
    Visible(e, "ordendeproduccion", d.SubCodigo != 99);
    Visible(e, "ProduccionConFecha", true);
    Visible(e, "Produccionsinfecha", true);
}

// Case-insensitive match, so "APROBARCARTILLA" reaches the state stored under "AprobarCartilla". A
// tree entry missing from MenusPrincipales is re-created with its initial caption and flags before
// the pointer is returned. Names outside the tree give nullptr.
EstadoEntrada* EstadoDeItem(const QString& nombre) {
    for (const EntradaMenu& e : ArbolMenus())
        if (e.Control.compare(nombre, Qt::CaseInsensitive) == 0) {
            if (!MenusPrincipales.contains(e.Control))
                MenusPrincipales.insert(e.Control, EstadoEntrada{e.Titulo, true, true, false});
            return &MenusPrincipales[e.Control];
        }
    return nullptr;
}

// An unknown control is never supported. The operation-centre window is checked through
// HayCentroDeOperacion, every other window through HayVentana, and every procedure must be
// available. Then a few controls add conditions of their own.
bool SoportePresente(const QString& control, const Edicion& d) {
    const EntradaMenu* entrada = EntradaDeMenu(control);
    if (!entrada) return false;
    for (const QString& v : entrada->Ventanas)
        if (v == QLatin1String("FormaCentroOperacion") ? !HayCentroDeOperacion() : !HayVentana(v)) return false;
    for (const QString& p : entrada->Procedimientos)
        if (!ProcedimientoDisponible(p)) return false;
    // Under Torvalle, the client data command needs either its own general-data window or the
    // general-data display flag.
    if (control == QLatin1String("Datoscliente") && d.Torvalle &&
        !HayVentana(QStringLiteral("FormaDatosGeneralesTorv")) && !Ventanas().MostrarDatosGenerales)
        return false;
    if (control == QLatin1String("directorio") && !HayDialogoDirectorioDatos()) return false;
    // Outside Torvalle, the approval computes prices (AprobarCartilla_Click), so it also needs the
    // price procedure that its tree entry does not list.
    if (control == QLatin1String("AprobarCartilla") && !d.Torvalle &&
        !ProcedimientoDisponible(QStringLiteral("CalcularPreciosDeLaLista")))
        return false;
    return true;
}

// Only ever clears the enabled flag: an entry with all its dependencies keeps whatever flag it
// already had.
void DeshabilitarComandosSinSoporte(EstadoMenus& e, const Edicion& d) {
    for (const EntradaMenu& entrada : ArbolMenus())
        if (!SoportePresente(entrada.Control, d)) e[entrada.Control].Habilitado = false;
}

// Str puts a blank before values of 0 or more. For example, a protected edition with numbers 120
// and 45 gives "Guardar cartilla  120 y  45". With sinCifraSinNumero set and no number, the
// caption is "Guardar cartilla" alone.
QString TituloGuardarConNumero(const Edicion& d, bool sinCifraSinNumero) {
    const int32_t n = NumeroSeguro(BodegaActual, CentroActual);
    if (!d.EdicionProtegeSubidas) return QStringLiteral("Guardar cotización ") + Str(n);
    if (sinCifraSinNumero && n < 1) return QStringLiteral("Guardar cartilla");
    QString titulo = QStringLiteral("Guardar cartilla ") + Str(n);
    if (BodegaActual == 0 || BodegaActual == 1) {
        // The second number is looked up with IndiceBodega() in the same centre and appended only
        // when it is 1 or more.
        const int32_t m = NumeroSeguro(IndiceBodega(), CentroActual);
        if (m >= 1) titulo += QStringLiteral(" y ") + Str(m);
    }
    return titulo;
}

// For Torvalle without A, numbering stays enabled only while the schedule has no number, including
// when the indices are out of range. Every other edition keeps it enabled.
void ActualizarMenuArchivo(EstadoMenus& e, const Edicion& d) {
    if (d.Torvalle && !d.EdicionDosBodegasA)
        Habilitado(e, "AsignarCartilla", NumeroSeguro(BodegaActual, CentroActual) == 0);
    else
        Habilitado(e, "AsignarCartilla", true);
    // Outside bodega 0 or 1, the save caption keeps the value AplicarReglasInicio gave it.
    if (BodegaActual != 0 && BodegaActual != 1) return;
    e[QStringLiteral("GuardarNumeroCotizacion")].Titulo = TituloGuardarConNumero(d, true);
}
