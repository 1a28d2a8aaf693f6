// The menu tree and the edition rules of the main window's menus, checked on the state table.
#include <functional>
#include <vector>

#include "EntornoPrincipal.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosMenu.h"
#include "principal/Soportes.h"

namespace {

// Adds nothing to PruebaPrincipal; it only gives these tests a suite name of their own.
class PruebasArbolMenus : public PruebaPrincipal {};

// One expected row of the menu tree, compared field by field with the entry at the same position
// in ArbolMenus().
struct ItemEsperado {
    const char* control;
    // Control name of the parent menu, or empty for a top-level menu such as Archivo or Precios.
    const char* padre;
    const char* titulo;
    // Shortcut text such as Ctrl+N, empty where the item has none.
    const char* atajo;
};

// The whole tree in display order, as the main window's design stores it.
const std::vector<ItemEsperado> kArbol = {
    {"Archivo", "", "&Archivo", ""},
    {"AsignarCartilla", "Archivo", "Asignar Número de cartilla", ""},
    {"AprobarCartilla", "Archivo", "Aprobar cartilla", ""},
    {"InformeAprobacion", "Archivo", "Informes de aprobacion", ""},
    {"m3", "Archivo", "-", ""},
    {"ArchivoNuevo", "Archivo", "&Nuevo", "Ctrl+N"},
    {"ArchivoAbrir", "Archivo", "&Abrir", "Ctrl+A"},
    {"www", "Archivo", "-", ""},
    {"Importar", "Archivo", "Importar", ""},
    {"M41", "Archivo", "-", ""},
    {"archivoguardar", "Archivo", "&Guardar", "Ctrl+G"},
    {"ArchivoGuardarComo", "Archivo", "Guardar &Como", ""},
    {"GuardarNumeroCotizacion", "Archivo", "Guardar Cotizacion", ""},
    {"mm8", "Archivo", "-", ""},
    {"ExportarFigurados", "Archivo", "Exportar Figurados", ""},
    {"ExportarTrefilados", "Archivo", "Exportar Trefilados", ""},
    {"ExportarBrontal", "Archivo", "Exportar figuras brontal", ""},
    {"ExportarControl", "Archivo", "Exportar para control", ""},
    {"ExpoComplejidades", "Archivo", "Exportar Complejidades", ""},
    {"m1", "Archivo", "-", ""},
    {"Imprimir", "Archivo", "&Imprimir", "Ctrl+P"},
    {"m2", "Archivo", "-", ""},
    {"Salir", "Archivo", "&Salir", ""},
    {"Preferencias", "", "&Preferencias", ""},
    {"Presentación", "Preferencias", "&Presentación de figuras", ""},
    // The print options, which the preview also offers, reached from the main window too.
    {"VariablesImpresion", "Preferencias", "&Variables de Impresión", ""},
    {"Datoscliente", "Preferencias", "&Datos del cliente", ""},
    {"cambiarCentroDeOperacion", "Preferencias", "Centro de Operación", ""},
    {"ww", "Preferencias", "-", ""},
    {"directorio", "Preferencias", "Directorio de datos", ""},
    {"ccf", "Preferencias", "-", ""},
    {"kilogramos", "Preferencias", "kilogramos", ""},
    {"libras", "Preferencias", "libras", ""},
    {"eee", "Preferencias", "-", ""},
    {"metros", "Preferencias", "metros", ""},
    {"pies", "Preferencias", "pies", ""},
    {"e3e", "Preferencias", "-", ""},
    {"Complejidades", "Preferencias", "Complejidades", ""},
    {"Esquemas", "", "&Esquemas y Referencias", ""},
    {"Editaresquemas", "Esquemas", "E&Ditar Esquemas", ""},
    {"DirectorioEsquemas", "Esquemas", "&Directorio con Esquemas Predefinidos", ""},
    {"M4", "Esquemas", "-", ""},
    {"ReferenciasRefuerzo", "Esquemas", "&Referencias", ""},
    {"BarrasDeRefuerzo", "", "&Barras de refuerzo", ""},
    {"MallasElectrosoldadas", "", "&Mallas Electrosoldadas", ""},
    {"Grupos", "", "&Grupos y cantidades", ""},
    {"ordendeproduccion", "", "&Orden de Producción", ""},
    {"Produccionsinfecha", "ordendeproduccion", "Producción Sin Fecha", ""},
    {"ProduccionConFecha", "ordendeproduccion", "Producción Con fecha", ""},
    {"quitarunoee", "ordendeproduccion", "Quitar Restricción de subida al ERP", ""},
    {"PedidosERP", "ordendeproduccion", "Pedidos en el ERP", ""},
    {"precios1", "", "Precios", ""},
    {"precios", "precios1", "Pre&cios", ""},
    {"actualizarprecios", "precios1", "Actualizar", ""},
    {"Ejecutar", "", "E&jecutar", ""},
    {"EjecutarPedidos", "Ejecutar", "&PRoducción", ""},
    {"EjecutarCargue", "Ejecutar", "&Cargue de camiones", ""},
    {"Informes", "Ejecutar", "&Informes", ""},
    {"Optimizador", "Ejecutar", "&Optimizador", ""},
    {"Acercade", "", "Acerca de", ""},
    {"formas", "", "Figuras predefinidas", ""},
    {"FigurasComunes", "formas", "Figuras Comunes", ""},
    {"FigurasABCD", "formas", "Figuras ABCD", ""},
    {"FigurasABCDTR", "formas", "Figuras ABCD-TR", ""},
    {"EstandarVariables", "formas", "Barras Estandar longitud variables", ""},
    {"Polilineas", "", "Polilineas", ""},
    {"PosFormados", "", "PosFormados", ""},
    {"calculojoist", "PosFormados", "Joist", ""},
    {"Pasajuntas", "PosFormados", "Pasajuntas", ""},
    {"Pilotes", "PosFormados", "Pilotes", ""},
};

// Position matters as well as content, so a reordered but otherwise identical tree fails here.
TEST_F(PruebasArbolMenus, ElArbolTieneCadaItemEnSuOrdenConTituloYAtajo) {
    const auto& arbol = ArbolMenus();
    // ASSERT rather than EXPECT stops the test on a size mismatch, so the loop below can index
    // both vectors with the same i without running past the end of either.
    ASSERT_EQ(arbol.size(), kArbol.size());
    for (size_t i = 0; i < kArbol.size(); ++i) {
        // Tags every failure in this iteration with the control name, since the index alone would
        // not say which item differs.
        SCOPED_TRACE(kArbol[i].control);
        EXPECT_EQ(arbol[i].Control, QString::fromUtf8(kArbol[i].control));
        EXPECT_EQ(arbol[i].Padre, QString::fromUtf8(kArbol[i].padre));
        EXPECT_EQ(arbol[i].Titulo, QString::fromUtf8(kArbol[i].titulo));
        EXPECT_EQ(arbol[i].Atajo, QString::fromUtf8(kArbol[i].atajo));
    }
}

// Every control in kArbol must start visible, enabled and unchecked before any rule runs; the
// rules tested below only ever change this starting point.
TEST_F(PruebasArbolMenus, EnElDisenoTodoEsVisibleHabilitadoYSinMarca) {
    const EstadoMenus e = EstadoInicialMenus();
    for (const auto& item : kArbol) {
        const EstadoEntrada s = e.value(QString::fromUtf8(item.control));
        EXPECT_TRUE(s.Visible && s.Habilitado && !s.Marcado) << item.control;
    }
}

// One edition scenario; visibles and titulos are spot checks only, so a control not listed in a
// case is not checked by that case.
struct CasoEdicion {
    const char* nombre;
    // Each lambda overwrites the whole Edicion, so a case starts either from
    // EdicionDeLaCompilacion() or from a default Edicion and then sets its own flags.
    std::function<void(Edicion&)> preparar;
    // Fields are positional; by their use in this file the first decides whether calculojoist is
    // enabled and the second hides cambiarCentroDeOperacion at 0 and shows it at 2. The last two
    // are the pound and foot marks.
    ContextoMenus contexto;
    // control, visible
    std::vector<std::pair<const char*, bool>> visibles;
    // control, caption
    std::vector<std::pair<const char*, const char*>> titulos;
};

// Starting point for cases that must not carry over whatever EdicionDeLaCompilacion() sets.
Edicion Limpia() { return Edicion{}; }

// Each case runs the start rules on a fresh table and then checks only the controls it lists.
TEST_F(PruebasArbolMenus, ReglasDeInicioPorEdicion) {
    const std::vector<CasoEdicion> casos = {
        {"Torvalle de la compilación, con centros",
         [](Edicion& d) { d = EdicionDeLaCompilacion(); },
         ContextoMenus{false, 2, 0, 0},
         {{"Datoscliente", true}, {"cambiarCentroDeOperacion", true}, {"kilogramos", true}, {"metros", true},
          {"Complejidades", true}, {"directorio", false}, {"libras", false}, {"pies", false},
          {"Presentación", false}, {"precios1", false}, {"Ejecutar", false}, {"ordendeproduccion", false},
          {"AsignarCartilla", false}, {"AprobarCartilla", false}, {"GuardarNumeroCotizacion", false},
          {"ExportarFigurados", true}, {"ExportarTrefilados", true}, {"ExportarBrontal", false},
          {"ExportarControl", false}, {"quitarunoee", true}, {"InformeAprobacion", true},
          {"FigurasABCDTR", false}, {"PosFormados", false}, {"Esquemas", true}, {"ExpoComplejidades", true},
          {"EjecutarPedidos", true}, {"PedidosERP", true}},
         {{"GuardarNumeroCotizacion", "Guardar cartilla"}, {"FigurasABCD", "Figuras ABCD"},
          {"quitarunoee", "Quitar Restricción de subida al ERP"}}},
        {"Torvalle sin centros",
         [](Edicion& d) { d = EdicionDeLaCompilacion(); },
         ContextoMenus{false, 0, 0, 0},
         {{"cambiarCentroDeOperacion", false}},
         {}},
        {"Torvalle con dos bodegas A y subcódigo 1",
         [](Edicion& d) {
             d = EdicionDeLaCompilacion();
             d.EdicionDosBodegasA = true;
             // Subcode 1 shows FigurasABCDTR, while the next case with subcode 0 hides it.
             d.SubCodigo = 1;
         },
         ContextoMenus{},
         {{"FigurasABCDTR", true}, {"precios1", false}, {"precios", false}, {"Ejecutar", true},
          {"ordendeproduccion", true}, {"ProduccionConFecha", true}, {"Produccionsinfecha", true},
          {"AsignarCartilla", true}, {"AprobarCartilla", true}, {"GuardarNumeroCotizacion", true},
          {"directorio", true}},
         {}},
        {"Torvalle con dos bodegas A y subcódigo 0",
         [](Edicion& d) {
             d = EdicionDeLaCompilacion();
             // Differs from the previous case only in SubCodigo, which is left at its default.
             d.EdicionDosBodegasA = true;
         },
         ContextoMenus{},
         {{"FigurasABCDTR", false}},
         {}},
        {"Vastrel con dos bodegas A",
         [](Edicion& d) {
             d = Limpia();
             d.Vastrel = true;
             d.EdicionDosBodegasA = true;
         },
         ContextoMenus{},
         {{"precios1", true}, {"precios", true}, {"Presentación", false}, {"GuardarNumeroCotizacion", false},
          {"AsignarCartilla", false}, {"ExportarFigurados", false}, {"quitarunoee", true}, {"libras", true},
          {"ordendeproduccion", true}},
         {{"quitarunoee", "Permitir volver a subir al sistema"}, {"GuardarNumeroCotizacion", "Guardar cotización"}}},
        {"Vastrel con dos bodegas A y subcódigo 99",
         [](Edicion& d) {
             d = Limpia();
             d.Vastrel = true;
             d.EdicionDosBodegasA = true;
             // Compared with the previous case, subcode 99 alone turns precios and
             // ordendeproduccion from visible to hidden.
             d.SubCodigo = 99;
         },
         ContextoMenus{},
         {{"precios", false}, {"ordendeproduccion", false}},
         {}},
        {"Krastel con dos bodegas A y subcódigo 99",
         [](Edicion& d) {
             d = Limpia();
             d.Krastel = true;
             d.EdicionDosBodegasA = true;
             // Same flags and subcode as the Vastrel 99 case, but here precios stays visible.
             d.SubCodigo = 99;
         },
         ContextoMenus{},
         {{"precios", true}, {"GuardarNumeroCotizacion", false}, {"quitarunoee", false}},
         {}},
        {"QW con dos bodegas A",
         [](Edicion& d) {
             d = Limpia();
             d.QW = true;
             d.EdicionDosBodegasA = true;
         },
         ContextoMenus{},
         {{"GuardarNumeroCotizacion", true}, {"precios", true}, {"Presentación", false}},
         {}},
        {"Brontal sin bodegas",
         [](Edicion& d) {
             d = Limpia();
             d.Brontal = true;
         },
         ContextoMenus{},
         {{"ExportarBrontal", true}, {"precios1", false}, {"directorio", false}, {"GuardarNumeroCotizacion", false},
          {"Ejecutar", false}},
         {{"FigurasABCD", "Figuras BRONTAL"}}},
        {"General con dos bodegas B",
         [](Edicion& d) {
             d = Limpia();
             d.EdicionDosBodegasB = true;
         },
         ContextoMenus{},
         {{"GuardarNumeroCotizacion", true}, {"directorio", true}, {"precios1", false}, {"Ejecutar", false},
          {"Presentación", true}, {"libras", true}, {"pies", true}, {"AsignarCartilla", false}},
         {}},
        {"General con dos bodegas B y subidas protegidas",
         [](Edicion& d) {
             d = Limpia();
             d.EdicionDosBodegasB = true;
             // Turning on protected uploads shows AsignarCartilla and AprobarCartilla, which the
             // previous case keeps hidden, and retitles the save item to "Guardar cartilla".
             d.EdicionProtegeSubidas = true;
         },
         ContextoMenus{},
         {{"AsignarCartilla", true}, {"AprobarCartilla", true}},
         {{"GuardarNumeroCotizacion", "Guardar cartilla"}}},
        {"Ulmeta", [](Edicion& d) { d = Limpia(); d.Ulmeta = true; }, ContextoMenus{}, {{"InformeAprobacion", false}}, {}},
        {"Quenzel", [](Edicion& d) { d = Limpia(); d.Quenzel = true; }, ContextoMenus{}, {{"InformeAprobacion", false}}, {}},
        {"Vimbre", [](Edicion& d) { d = Limpia(); d.Vimbre = true; }, ContextoMenus{},
         {{"PosFormados", true}, {"quitarunoee", true}}, {}},
    };
    // Both rules are applied in this order to a new table each time, so no case sees state left by
    // another.
    for (const CasoEdicion& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Default-constructed only to be replaced by preparar on the next line.
        Edicion d;
        caso.preparar(d);
        EstadoMenus e = EstadoInicialMenus();
        AplicarReglasInicio(e, d, caso.contexto);
        // Runs after the start rules, so the visibility checked for ordendeproduccion is the one
        // this rule leaves.
        AplicarReglaOrdenProduccion(e, d);
        for (const auto& [control, visible] : caso.visibles)
            EXPECT_EQ(e.value(QString::fromUtf8(control)).Visible, visible) << control;
        for (const auto& [control, titulo] : caso.titulos)
            EXPECT_EQ(e.value(QString::fromUtf8(control)).Titulo, QString::fromUtf8(titulo)) << control;
    }
}

// Also checks that each unit pair has exactly one checked entry, chosen by whether its mark is
// zero.
TEST_F(PruebasArbolMenus, JoistHabilitadoSoloConLasDosTablasYMarcasDeUnidades) {
    struct Caso {
        bool tablas;
        int16_t libras;
        int16_t pies;
    };
    // Three cases: no tables with both marks 0, tables with the pound mark 1, and tables with the
    // foot mark 1. For example {true, 1, 0} gives calculojoist enabled, libras and metros checked,
    // and kilogramos and pies unchecked.
    for (const Caso c : {Caso{false, 0, 0}, Caso{true, 1, 0}, Caso{true, 0, 1}}) {
        EstadoMenus e = EstadoInicialMenus();
        // The center count is 0 in every case, since only the joist item and the unit marks are
        // checked.
        AplicarReglasInicio(e, EdicionDeLaCompilacion(), ContextoMenus{c.tablas, 0, c.libras, c.pies});
        EXPECT_EQ(e[QStringLiteral("calculojoist")].Habilitado, c.tablas);
        EXPECT_EQ(e[QStringLiteral("kilogramos")].Marcado, c.libras == 0);
        EXPECT_EQ(e[QStringLiteral("libras")].Marcado, c.libras != 0);
        EXPECT_EQ(e[QStringLiteral("metros")].Marcado, c.pies == 0);
        EXPECT_EQ(e[QStringLiteral("pies")].Marcado, c.pies != 0);
    }
}

// Calls the rule again on the same table to show that it can hide the order menu and also show it
// again. The result follows the current Edicion, not what an earlier call left.
TEST_F(PruebasArbolMenus, RedimensionarConDosBodegasASubcodigo99MantieneOcultaLaOrden) {
    Edicion d;
    d.EdicionDosBodegasA = true;
    d.SubCodigo = 99;
    EstadoMenus e = EstadoInicialMenus();
    // Two warehouses A with subcode 99 hides the order menu.
    AplicarReglaOrdenProduccion(e, d);
    EXPECT_FALSE(e[QStringLiteral("ordendeproduccion")].Visible);
    // Another subcode under two warehouses A makes it visible again on the same table.
    d.SubCodigo = 3;
    AplicarReglaOrdenProduccion(e, d);
    EXPECT_TRUE(e[QStringLiteral("ordendeproduccion")].Visible);
    // Without two warehouses A it is hidden, whatever the subcode.
    d.EdicionDosBodegasA = false;
    AplicarReglaOrdenProduccion(e, d);
    EXPECT_FALSE(e[QStringLiteral("ordendeproduccion")].Visible);
}

// Works on the shared MenusPrincipales table rather than a local one. Commands whose window or
// dialog is not registered are disabled, while commands that need no window stay enabled.
TEST_F(PruebasArbolMenus, LosComandosSinSuVentanaQuedanDeshabilitados) {
    AplicarMenusDeInicio();
    // A reference, so it also sees the table rebuilt by the second AplicarMenusDeInicio call
    // below.
    const EstadoMenus& e = MenusPrincipales;
    // Windows of parts not present: disabled.
    for (const char* c : {"Imprimir", "BarrasDeRefuerzo", "MallasElectrosoldadas", "Grupos", "FigurasComunes",
                          "Polilineas", "Pasajuntas", "Pilotes", "Complejidades", "PedidosERP", "Acercade",
                          "Datoscliente", "EstandarVariables", "precios", "Optimizador", "directorio"})
        EXPECT_FALSE(e.value(QString::fromUtf8(c)).Habilitado) << c;
    // Commands complete in themselves: enabled.
    for (const char* c : {"InformeAprobacion", "Informes", "actualizarprecios"})
        EXPECT_TRUE(e.value(QString::fromUtf8(c)).Habilitado) << c;

    // Registering windows by name is what turns their commands on; the checks below expect Grupos
    // and Datoscliente to become enabled.
    RegistrarVentanaDePrueba(QStringLiteral("FormaGrupos"));
    RegistrarVentanaDePrueba(QStringLiteral("FormaDatosGeneralesTorv"));
    // Any registered dialog is enough to enable "directorio"; the callback's answer is never asked
    // for here.
    RegistrarDialogoDirectorioDatos([](VarianteDirectorioDatos) { return false; });
    AplicarMenusDeInicio();
    // Cleared again right after the table is built, so later tests do not find it registered,
    // while the state already computed keeps "directorio" enabled.
    RegistrarDialogoDirectorioDatos(nullptr);
    EXPECT_TRUE(MenusPrincipales.value(QStringLiteral("Grupos")).Habilitado);
    EXPECT_TRUE(MenusPrincipales.value(QStringLiteral("Datoscliente")).Habilitado);
    EXPECT_TRUE(MenusPrincipales.value(QStringLiteral("directorio")).Habilitado);
}

TEST_F(PruebasArbolMenus, DatosDelClienteFueraDeTorvalleNoNecesitaLaVentana) {
    // AplicarMenusDeInicio reads the active edition, so a default Edicion here makes Datoscliente
    // enabled even though no client-data window is registered in this test.
    EdicionActiva = Edicion{};
    AplicarMenusDeInicio();
    EXPECT_TRUE(MenusPrincipales.value(QStringLiteral("Datoscliente")).Habilitado);
}

// The File menu when it opens.
struct CasoArchivo {
    const char* nombre;
    bool protege;
    bool torvalle;
    bool dosBodegasA;
    // Index of the current warehouse row in ConsecutivoCartilla; the other row is 1 - bodega, so
    // only 0 and 1 are usable.
    int16_t bodega;
    int32_t numero;       // of the current warehouse
    int32_t otroNumero;   // of the other warehouse
    // Expected enabled state of AsignarCartilla after the update.
    bool asignarHabilitado;
    // Expected caption of GuardarNumeroCotizacion, with two spaces before each number.
    const char* titulo;
};

// With protected uploads the caption lists the current warehouse's number, then the other's if it
// is not zero. For example bodega 1 holding 12 with 57 in the other gives "Guardar cartilla  12 y
// 57". A quote shows only the current number, even 0, and keeps AsignarCartilla enabled. Under
// protected uploads AsignarCartilla is enabled only while there is no number, unless two
// warehouses A is set.
TEST_F(PruebasArbolMenus, MenuArchivoHabilitaElNumeroYRotulaGuardar) {
    const std::vector<CasoArchivo> casos = {
        {"sin número, subidas protegidas", true, true, false, 0, 0, 0, true, "Guardar cartilla"},
        {"57 y 12", true, true, false, 0, 57, 12, false, "Guardar cartilla  57 y  12"},
        {"57 solo", true, true, false, 0, 57, 0, false, "Guardar cartilla  57"},
        {"bodega 1 con 12 y 57", true, true, false, 1, 12, 57, false, "Guardar cartilla  12 y  57"},
        {"cotización", false, false, false, 0, 57, 12, true, "Guardar cotización  57"},
        {"cotización sin número", false, false, false, 0, 0, 0, true, "Guardar cotización  0"},
        {"Torvalle con dos bodegas A siempre habilitado", true, true, true, 0, 57, 0, true, "Guardar cartilla  57"},
    };
    for (const CasoArchivo& c : casos) {
        SCOPED_TRACE(c.nombre);
        Edicion d;
        d.Torvalle = c.torvalle;
        d.EdicionProtegeSubidas = c.protege;
        d.EdicionDosBodegasA = c.dosBodegasA;
        // BodegaActual and ConsecutivoCartilla are shared globals. Each case writes column 0 of
        // both warehouse rows, so no number from an earlier case is left over.
        BodegaActual = c.bodega;
        ConsecutivoCartilla[size_t(c.bodega)][0] = c.numero;
        ConsecutivoCartilla[size_t(1 - c.bodega)][0] = c.otroNumero;
        EstadoMenus e = EstadoInicialMenus();
        // Works on a fresh table, so only the two checked entries come from this call.
        ActualizarMenuArchivo(e, d);
        EXPECT_EQ(e[QStringLiteral("AsignarCartilla")].Habilitado, c.asignarHabilitado);
        EXPECT_EQ(e[QStringLiteral("GuardarNumeroCotizacion")].Titulo, QString::fromUtf8(c.titulo));
    }
}

// A warehouse index of -1 leaves the caption as the design stores it, so ActualizarMenuArchivo
// does not build a caption for it.
TEST_F(PruebasArbolMenus, MenuArchivoConBodegaFueraDeRangoNoCambiaElRotulo) {
    // ConsecutivoCartilla is not written here, since -1 is not a valid row.
    BodegaActual = -1;
    EstadoMenus e = EstadoInicialMenus();
    ActualizarMenuArchivo(e, EdicionDeLaCompilacion());
    EXPECT_EQ(e[QStringLiteral("GuardarNumeroCotizacion")].Titulo, QStringLiteral("Guardar Cotizacion"));
}

}  // namespace
