// Number, customer-data, groups, mesh and variable-length bar commands.
#include "EntornoPrincipal.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Cartilla.h"
#include "catalogos/CatalogoPolilineas.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "principal/ArbolMenus.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"
#include "vista_previa/EstadoVistaPrevia.h"

namespace {

// Empty fixture: the tests rely on PruebaPrincipal for the scripted dialogs (dialogos), the list
// of shown windows (ventanasMostradas) and the main state reset with VaciarEstadoPrincipal.
class PruebasComandosCartilla : public PruebaPrincipal {};

// With two warehouses enabled, the prompt is still shown, but answering No must leave both the
// stored consecutive number and the save menu title as they were.
TEST_F(PruebasComandosCartilla, NuevoNumeroRespondidoNoNoCambiaNada) {
    EdicionActiva.EdicionDosBodegasA = true;
    ConsecutivoCartilla[0][0] = 57;
    dialogos.ResponderMensaje(vbNo);
    AsignarCartilla_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Desea asigar un nuevo número de cartilla")});
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
    EXPECT_EQ(MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")].Titulo, QStringLiteral("Guardar Cotizacion"));
}

// CentroActual = 3 makes the Yes path clear row 0 at both column 0 and the current centre column
// 3. The save entry is forced visible and enabled, even though it was switched off beforehand.
TEST_F(PruebasComandosCartilla, NuevoNumeroRespondidoSiBorraElNumeroYRotulaGuardar) {
    EdicionActiva.EdicionDosBodegasA = true;
    CentroActual = 3;
    ConsecutivoCartilla[0][0] = 57;
    ConsecutivoCartilla[0][3] = 60;
    ConsecutivoCartilla[1][3] = 12;
    MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")].Visible = false;
    MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")].Habilitado = false;
    dialogos.ResponderMensaje(vbYes);
    AsignarCartilla_Click();
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    EXPECT_EQ(ConsecutivoCartilla[0][3], 0);
    const EstadoEntrada item = MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")];
    EXPECT_TRUE(item.Visible);
    EXPECT_TRUE(item.Habilitado);
    // The number is written also when it is 0; the other warehouse's number follows.
    EXPECT_EQ(item.Titulo, QStringLiteral("Guardar cartilla  0 y  12"));
}

// EdicionDosBodegasA is not set here, so the click leaves the save entry's title at its default.
TEST_F(PruebasComandosCartilla, SinDosBodegasElMenuGuardarNoCambia) {
    AsignarCartilla_Click();
    EXPECT_EQ(MenusPrincipales[QStringLiteral("GuardarNumeroCotizacion")].Titulo, QStringLiteral("Guardar Cotizacion"));
}

// The registered window copies RespuestaCompartida when it opens, which proves the flag is already
// set before the window appears. The header filling must come after that window.
TEST_F(PruebasComandosCartilla, DatosDelClienteEnTorvalleLlevaLaMarcaALaVentana) {
    QString marcaVista;
    RegistrarVentana(QStringLiteral("FormaDatosGeneralesTorv"), [&]() {
        marcaVista = RespuestaCompartida;
        ventanasMostradas << QStringLiteral("FormaDatosGeneralesTorv");
    });
    RegistrarVentanaDePrueba(QStringLiteral("FormaElemento.llenarcabeceras"));
    Datoscliente_Click();
    EXPECT_EQ(marcaVista, QStringLiteral("OculteSalirYlleneconcliente0"));
    EXPECT_EQ(ventanasMostradas,
              (QStringList{QStringLiteral("FormaDatosGeneralesTorv"), QStringLiteral("FormaElemento.llenarcabeceras")}));

    // Resetting EdicionActiva to its default removes the FormaDatosGeneralesTorv step, but the
    // header filling still happens.
    ventanasMostradas.clear();
    EdicionActiva = Edicion{};
    Datoscliente_Click();
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaElemento.llenarcabeceras")});
}

// When the MostrarDatosGenerales hook is set, it receives the same flag instead of a registered
// window. SoportePresente is checked once with the hook set and once after it is cleared to
// nullptr.
TEST_F(PruebasComandosCartilla, DatosDelClientePorLaVentanaDeDatosGeneralesDeLaVentanaPrincipal) {
    QString marcaVista;
    Ventanas().MostrarDatosGenerales = [&]() { marcaVista = RespuestaCompartida; };
    EXPECT_TRUE(SoportePresente(QStringLiteral("Datoscliente"), EdicionActiva));
    Datoscliente_Click();
    Ventanas().MostrarDatosGenerales = nullptr;
    EXPECT_EQ(marcaVista, QStringLiteral("OculteSalirYlleneconcliente0"));
    EXPECT_FALSE(SoportePresente(QStringLiteral("Datoscliente"), EdicionActiva));
}

// With no elements, the command stops after the "No hay datos" message. One element with quantity
// 1 is enough to open FormaGrupos.
TEST_F(PruebasComandosCartilla, GruposSinElementosDiceNoHayDatos) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaGrupos"));
    dialogos.ResponderMensaje(vbOK);
    Grupos_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("No hay datos")});
    EXPECT_TRUE(ventanasMostradas.isEmpty());
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, {});
    Grupos_Click();
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaGrupos")});
}

// Opening is allowed only for an empty sheet or a single element without definition lines. One
// line or a second element blocks it, while the other mesh and bar permissions are always granted.
TEST_F(PruebasComandosCartilla, AbrirMallasSoloConUnElementoSinLineas) {
    struct Caso {
        int elementos;
        int lineasDelPrimero;
        bool abrir;
    };
    for (const Caso c : {Caso{0, 0, true}, Caso{1, 0, true}, Caso{1, 1, false}, Caso{2, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.elementos << " elementos, " << c.lineasDelPrimero << " líneas");
        // The state is cleared for each case, so elements from an earlier case cannot change the
        // count.
        VaciarEstadoPrincipal();
        // Only element 1 can receive the single line; the extra elements always stay empty.
        for (int e = 1; e <= c.elementos; ++e)
            PonerElementoPrincipal(e, QStringLiteral("E"), 1,
                                   e == 1 && c.lineasDelPrimero ? QStringList{QStringLiteral("1 3/8 6")} : QStringList{});
        MallasElectrosoldadas_Click();
        EXPECT_EQ(PermitirAbrirMallas, c.abrir);
        EXPECT_TRUE(PermitirGuardarMallas && PermitirImportarMallas && PermitirEditarMallas && PermitirEditarBarras);
        EXPECT_FALSE(PermitirGuardarMallasTodos);  // one warehouse in the build's edition
    }
}

// The limit is 200 lines per element. With 198 existing lines, only the first 2 of the 5 template
// lines fit (198 + 2 = 200), and the call then shows the overflow message and returns false.
TEST_F(PruebasComandosCartilla, BarrasDeLongitudVariableHastaElLimiteDeLineas) {
    QStringList existentes;
    for (int i = 1; i <= 198; ++i) existentes << QStringLiteral("1 3/8 6");
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, existentes);
    for (int i = 1; i <= 5; ++i) LineasEstandarVariable << QStringLiteral("%1 3/8 12").arg(i);
    NumeroLineasEstandarVariable = 5;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(AgregarLineasEstandarVariable(1));
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("Se ha sobrepasado el número de lineas de definición por elemento")});
    EXPECT_EQ(Elementos(0, 1).NumeroLineas, 200);
    // Lines is indexed from 1 here, so the added lines land at 199 and 200.
    EXPECT_EQ(Elementos(0, 1).Lineas[199], QStringLiteral("1 3/8 12"));
    EXPECT_EQ(Elementos(0, 1).Lineas[200], QStringLiteral("2 3/8 12"));
}

// Only element 1 exists. Element numbers 0, 2 and -1 are all rejected with one message, and no
// lines reach element 0 or element 1.
TEST_F(PruebasComandosCartilla, BarrasDeLongitudVariableSinElementoSeRechazan) {
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, {});
    LineasEstandarVariable << QStringLiteral("1 3/8 12");
    NumeroLineasEstandarVariable = 1;
    for (int16_t e : {int16_t(0), int16_t(2), int16_t(-1)}) {
        SCOPED_TRACE(e);
        // The dialogs are cleared on every pass, so the size check counts only that pass's single
        // message.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(AgregarLineasEstandarVariable(e));
        EXPECT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_EQ(Elementos(0, 0).NumeroLineas, 0);
        EXPECT_EQ(Elementos(0, 1).NumeroLineas, 0);
    }
    // Abandoned window: nothing at all.
    NumeroLineasEstandarVariable = 0;
    // With NumeroLineasEstandarVariable at 0, the call returns false before any element check or
    // message.
    dialogos.Limpiar();
    EXPECT_FALSE(AgregarLineasEstandarVariable(1));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

// Printing with no elements opens no window, not even the preview.
TEST_F(PruebasComandosCartilla, ImprimirSinElementosNoHaceNada) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaVistaPrevia"));
    Imprimir_Click();
    EXPECT_TRUE(ventanasMostradas.isEmpty());
}

// Element V-2 has quantity 0, so the prompt names it. Answering Yes sends the user to FormaGrupos
// and skips the selection and preview windows.
TEST_F(PruebasComandosCartilla, ImprimirConElementoSinCantidadAbreGrupos) {
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 1, {});
    PonerElementoPrincipal(2, QStringLiteral("V-2"), 0, {});
    for (const char* v : {"FormaGrupos", "FormaSeleccionDeElementos", "FormaVistaPrevia"})
        RegistrarVentanaDePrueba(QString::fromUtf8(v));
    dialogos.ResponderMensaje(vbYes);
    Imprimir_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("El elemento V-2  tiene cantidad CERO, desea modificarlo")});
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaGrupos")});

    // Answering No continues past the zero-quantity element, through element selection into the
    // preview, and sets MostrarSeleccionEnVistaPrevia.
    ventanasMostradas.clear();
    dialogos.Limpiar();
    dialogos.ResponderMensaje(vbNo);
    Imprimir_Click();
    EXPECT_EQ(ventanasMostradas,
              (QStringList{QStringLiteral("FormaSeleccionDeElementos"), QStringLiteral("FormaVistaPrevia")}));
    EXPECT_TRUE(MostrarSeleccionEnVistaPrevia);
}

}  // namespace
