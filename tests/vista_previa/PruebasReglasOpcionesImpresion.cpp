// The editing rules of the print options: conversions and bounds of each box, the page check of
// margins, the text margin, the label logo height, the decimal pair, the barcode switch, and the
// print-settings file commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "AyudasDXF.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "entorno/DirectorioDatos.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "cartilla/ComposicionListados.h"
#include "plataforma/ArchivoTexto.h"
#include "vista_previa/EstadoCompartido.h"
#include "vista_previa/ReglasOpcionesImpresion.h"

namespace {

// SetUp copies the page, number and text-style tables and TearDown puts them back, so each test
// may change them freely. FormatoActual starts at 0, and the printer page size is replaced by
// fixed twip values (12240 / 1440 = 8.5 in = 21.59 cm). TearDown clears that hook to nullptr.
class PruebaReglasOpciones : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        formatos = FormatosPagina;
        numeros = FormatosNumero;
        estilos = EstilosTexto;
        FormatoActual = 0;
        // A letter page: 21.59 x 27.94 cm.
        TamanoPaginaImpresora = [](int32_t& a, int32_t& h) {
            a = 12240;
            h = 15840;
            return true;
        };
    }
    void TearDown() override {
        FormatosPagina = formatos;
        FormatosNumero = numeros;
        EstilosTexto = estilos;
        TamanoPaginaImpresora = nullptr;
        PruebaKestra::TearDown();
    }
    // These copies exist only to restore the global tables after each test.
    std::array<FormatoPagina, NumeroFormatosPagina> formatos;
    std::array<FormatoNumero, NumeroFormatosNumero> numeros;
    std::array<EstiloTexto, 51> estilos;
};

}  // namespace

TEST_F(PruebaReglasOpciones, ConversionesYLimitesDeLasCajas) {
    // Each row names a box, the text typed into it, and the value expected once stored, read back
    // through the lambda. The rows encode each box's rule. TextoGE12 turns -2.7 into 3 and 2.7
    // into 2. TextoPesoEtiqueta turns -5 into 5 and 0 into 1, and sends halves to the even
    // neighbour (2.5 to 2, 3.5 to 4). Vertical label spacing caps 7 at 5 but keeps -3. Textoee1
    // lifts 3 to 4, TextoRayas lifts 0 to 0.05, and Textoee6 lifts 0.4 to 1.
    const struct {
        const char* control;
        const char* texto;
        double esperado;
        std::function<double()> leer;
    } casos[] = {
        {"TextoGE12", "-2.7", 3, [] { return FormatosPagina[0].ColumnasUbicacion; }},
        {"TextoGE12", "2.7", 2, [] { return FormatosPagina[0].ColumnasUbicacion; }},
        {"TextoGE12", "abc", 0, [] { return FormatosPagina[0].ColumnasUbicacion; }},
        {"TextoPesoEtiqueta", "-5", 5, [] { return PesoMaximoPorEtiqueta; }},
        {"TextoPesoEtiqueta", "0", 1, [] { return PesoMaximoPorEtiqueta; }},
        {"TextoPesoEtiqueta", "2.5", 2, [] { return PesoMaximoPorEtiqueta; }},
        {"TextoPesoEtiqueta", "3.5", 4, [] { return PesoMaximoPorEtiqueta; }},
        {"Textocantidadetiqueta", "-5", 1, [] { return CantidadMaximaPorEtiqueta; }},
        {"TextoSeparacionVerticalEtiquetas", "7", 5, [] { return SeparacionVerticalEtiquetas; }},
        {"TextoSeparacionVerticalEtiquetas", "-3", -3, [] { return SeparacionVerticalEtiquetas; }},
        {"TextoGE6", "0.2", 0.5, [] { return FormatosPagina[0].AlturaFilaTitulos; }},
        {"TextoGE6", ".7", 0.7, [] { return FormatosPagina[0].AlturaFilaTitulos; }},
        {"TextoGE8", "0.2", 0.2, [] { return FormatosPagina[0].AlturaFilaPolilineas; }},
        {"TextoRayas", "0", 0.05, [] { return FormatosPagina[0].AlturaRayado; }},
        {"Textoee1", "3", 4, [] { return AnchoRectangulo; }},
        {"Textoee1", "4", 4, [] { return AnchoRectangulo; }},
        {"Textoee3", "-1", -1, [] { return SeparacionVerticalRectangulos; }},
        {"TextoAnchoEtiquetas", "1.5", 2, [] { return AnchoEtiqueta; }},
        {"Textoee6", "0.4", 1, [] { return AlturaCodigoDeBarras; }},
        // Numbers are read with a point whatever the desktop's locale; a comma ends the number.
        {"TextoXadicional", "2,5", 2, [] { return FormatosPagina[0].XTextoAdicional; }},
        {"TextoXadicional", " 1.25e1", 12.5, [] { return FormatosPagina[0].XTextoAdicional; }},
    };
    // Every write must be accepted. The stored value is compared with a 1e-6 tolerance because
    // several fields are floats.
    for (const auto& c : casos) {
        ASSERT_TRUE(EscribirCajaOpciones(QString::fromLatin1(c.control), QString::fromLatin1(c.texto))) << c.control;
        EXPECT_NEAR(c.leer(), c.esperado, 1e-6) << c.control << " " << c.texto;
    }
}

// Text such as 1e60 or 99999 that the target field cannot hold leaves the previous value (3 and 2)
// untouched instead of storing a wrapped or clipped number.
TEST_F(PruebaReglasOpciones, ValoresQueElAjusteNoPuedeGuardarLoDejanComoEstaba) {
    FormatosPagina[0].AlturaFilaPolilineas = 3;
    EscribirCajaOpciones(QStringLiteral("TextoGE8"), QStringLiteral("1e60"));
    EXPECT_EQ(FormatosPagina[0].AlturaFilaPolilineas, 3);
    FormatosPagina[0].ColumnasUbicacion = 2;
    EscribirCajaOpciones(QStringLiteral("TextoGE12"), QStringLiteral("99999"));
    EXPECT_EQ(FormatosPagina[0].ColumnasUbicacion, 2);
}

// FormatoActual is clamped to 0..5: 7 gives 5, -3 gives 0, 3 stays. FormatoGeneralEnUso also
// writes the clamped value back into FormatoActual.
TEST_F(PruebaReglasOpciones, ElFormatoDePaginaFueraDeRangoSeSostieneDentro) {
    for (const auto& [dado, usado] : std::vector<std::pair<int, int>>{{7, 5}, {-3, 0}, {3, 3}}) {
        FormatoActual = int16_t(dado);
        EXPECT_EQ(FormatoGeneralEnUso(), usado);
        EXPECT_EQ(FormatoActual, usado);
    }
    FormatoActual = 3;
    // With format 3 current, the general header box writes into FormatosPagina[3], not into format
    // 0.
    EscribirCajaOpciones(QStringLiteral("Textocabecera3General"), QStringLiteral("LISTA 3"));
    EXPECT_EQ(FormatosPagina[3].Cabecera3, QStringLiteral("LISTA 3"));
}

// Each box has its own text convention. 1.5 shows with a leading space, 0.75 shows as ".75" with
// no leading zero, and the whole weight 2000 shows with no decimals.
TEST_F(PruebaReglasOpciones, TextosDeLasCajasConLasConvencionesDelPrograma) {
    PosicionXLogo = 1.5f;
    FormatosPagina[0].AlturaFilaTitulos = 0.75f;
    PesoMaximoPorEtiqueta = 2000;
    EXPECT_EQ(TextoCajaOpciones(QStringLiteral("TextoLogox1")), QStringLiteral(" 1.5"));
    EXPECT_EQ(TextoCajaOpciones(QStringLiteral("TextoGE6")), QStringLiteral(".75"));
    EXPECT_EQ(TextoCajaOpciones(QStringLiteral("TextoPesoEtiqueta")), QStringLiteral("2000"));
}

// Margins are checked against the 21.59 x 27.94 cm page from SetUp. A left margin equal to the
// width (21.59) is accepted; 21.6 and negatives are refused. A top label margin of 30 exceeds the
// height, and a logo width of 22 exceeds the width.
TEST_F(PruebaReglasOpciones, RevisionDeMargenesContraLaPagina) {
    const struct {
        const char* control;
        const char* texto;
        bool aceptado;
        const char* mensaje;
    } casos[] = {
        {"TextoMargenIzquierdaPagina", "21.59", true, ""},
        {"TextoMargenIzquierdaPagina", "21.6", false, "Valor no válido de margen izquierda"},
        {"TextoMargenIzquierdaPagina", "-0.1", false, "Valor no válido de margen izquierda"},
        {"TextoMargenIzquierdaPagina", "0", true, ""},
        {"TextoMargenSuperiorEtiquetas", "3", true, ""},
        {"TextoMargenSuperiorEtiquetas", "30", false, "Valor no válido de margen superior"},
        {"TextoLogoAltura", "27", true, ""},
        {"TextoLogoAncho", "22", false, "Valor no válido para ancho"},
    };
    for (const auto& c : casos) {
        // The settings are reset before each case, so a refused case cannot leak a value into the
        // next.
        MargenIzquierdoPagina = 1.5f;
        MargenSuperiorEtiquetas = 1.5f;
        AnchoLogo = 3;
        // An OK answer is queued only for cases expected to be refused, since only those show the
        // margin error box.
        if (!c.aceptado) dialogos.ResponderMensaje(vbOK);
        const bool aceptado = RevisarCajaPagina(QString::fromLatin1(c.control), QString::fromLatin1(c.texto));
        EXPECT_EQ(aceptado, c.aceptado) << c.control << " " << c.texto;
        if (!c.aceptado) {
            EXPECT_EQ(dialogos.Mostrados().last().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos.Mostrados().last().titulo, QStringLiteral("Error de margen"));
        }
    }
    // A refused value leaves the setting as it was.
    MargenIzquierdoPagina = 1.5f;
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(RevisarCajaPagina(QStringLiteral("TextoMargenIzquierdaPagina"), QStringLiteral("30")));
    EXPECT_FLOAT_EQ(MargenIzquierdoPagina, 1.5f);
    // CajaPaginaAlCambiar returns true for the top label margin box and false for the bottom one.
    EXPECT_TRUE(CajaPaginaAlCambiar(QStringLiteral("TextoMargenSuperiorEtiquetas")));
    EXPECT_FALSE(CajaPaginaAlCambiar(QStringLiteral("TextoMargenInferiorEtiquetas")));
}

// The bottom text margin accepts both -50 and 50, so the bounds are inclusive.
TEST_F(PruebaReglasOpciones, MargenInferiorDeTextos) {
    EstiloActual = 4;
    for (const char* t : {"-50", "50"}) {
        EXPECT_TRUE(RevisarMargenInferiorTexto(QString::fromLatin1(t)));
    }
    // The value 60 is already stored, as during typing. The refusal shows the message but leaves
    // that 60 in place; the check does not undo it.
    EstilosTexto[4].MargenInferiorTexto = 60;  // as stored while typing
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(RevisarMargenInferiorTexto(QStringLiteral("60")));
    EXPECT_EQ(dialogos.Mostrados().last().texto,
              QStringLiteral("La margen inferior de los textos debe estar entre -50 y 50 cm"));
    EXPECT_EQ(EstilosTexto[4].MargenInferiorTexto, 60);
}

// The build's own edition is used and must be neither Ulmeta nor Krastel, because those editions
// send the typed height to the alternative field.
TEST_F(PruebaReglasOpciones, AlturaDelLogoDeEtiquetasMiraLaAlturaRecienEscrita) {
    EdicionActiva = EdicionDeLaCompilacion();
    ASSERT_FALSE(EdicionActiva.Ulmeta || EdicionActiva.Krastel);
    // The box shows the label-logo height here: a positive height keeps the logo, whatever the
    // alternative height (which this edition neither shows nor uses) holds.
    AlturaLogoEtiquetasAlterna = 0;
    LogoEnEtiquetas = -1;
    CambiarAlturaLogoEtiquetas(QStringLiteral("1.3"));
    EXPECT_EQ(AlturaLogoEtiquetas, 1.3f);
    EXPECT_EQ(AlturaLogoEtiquetasAlterna, 0);
    EXPECT_EQ(LogoEnEtiquetas, -1);
    // A height of 0 switches the logo off, even with a positive alternative height.
    AlturaLogoEtiquetasAlterna = 2;
    CambiarAlturaLogoEtiquetas(QStringLiteral("0"));
    EXPECT_EQ(AlturaLogoEtiquetas, 0);
    EXPECT_EQ(LogoEnEtiquetas, 0);
    LogoEnEtiquetas = -1;
    // Leaving the box with 0 also switches the label logo off, just as a change to 0 does.
    SalirAlturaLogoEtiquetas(QStringLiteral("0"));
    EXPECT_EQ(LogoEnEtiquetas, 0);

    // In the editions that show the alternative height, the height just stored is the one tested.
    EdicionActiva.Ulmeta = true;
    AlturaLogoEtiquetas = 0;
    LogoEnEtiquetas = -1;
    CambiarAlturaLogoEtiquetas(QStringLiteral("1.5"));
    EXPECT_EQ(AlturaLogoEtiquetasAlterna, 1.5f);
    EXPECT_EQ(LogoEnEtiquetas, -1);
    CambiarAlturaLogoEtiquetas(QStringLiteral("0"));
    EXPECT_EQ(AlturaLogoEtiquetasAlterna, 0);
    EXPECT_EQ(LogoEnEtiquetas, 0);
}

// The pair is kept ordered. Raising fixed decimals to 3 lifts the maximum from 2 to 3, and
// lowering the possible decimals to 1 pulls fixed down from 3 to 1. Typing 4 into the possible box
// returns -1.
TEST_F(PruebaReglasOpciones, ParDeDecimales) {
    UnidadActual = 2;
    FormatosNumero[2].DecimalesFijos = 1;
    FormatosNumero[2].DecimalesMaximos = 2;
    EXPECT_EQ(CambiarDecimalesFijos(QStringLiteral("3")), 3);
    EXPECT_EQ(FormatosNumero[2].DecimalesMaximos, 3);
    EXPECT_EQ(CambiarDecimalesPosibles(QStringLiteral("1")), 1);
    EXPECT_EQ(FormatosNumero[2].DecimalesFijos, 1);
    EXPECT_EQ(CambiarDecimalesPosibles(QStringLiteral("4")), -1);
}

// Turning barcodes on lifts a height below 1 up to 1 and returns true. A height already at 2.5 is
// left alone and the call returns false.
TEST_F(PruebaReglasOpciones, CodigosDeBarrasLevantanLaAltura) {
    AlturaCodigoDeBarras = 0.4f;
    EXPECT_TRUE(CambiarCodigosDeBarras(true));
    EXPECT_EQ(AlturaCodigoDeBarras, 1);
    AlturaCodigoDeBarras = 2.5f;
    EXPECT_FALSE(CambiarCodigosDeBarras(true));
    EXPECT_EQ(AlturaCodigoDeBarras, 2.5f);
}

// Save-as writes a file whose first line is the fixed header. Opening it later restores the saved
// header text and refreshes ultimo.KstImp in the program folder with the very same lines.
TEST_F(PruebaReglasOpciones, ArchivosDeVariablesDeImpresion) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString ruta = CarpetaTemporal() + QStringLiteral("/mias.KstImp");
    FormatosPagina[2].Cabecera3 = QStringLiteral("TITULO GUARDADO");
    dialogos.ResponderArchivo(ruta);
    GuardarVariablesImpresionComo();
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas.value(0), QStringLiteral("VARIABLES DE IMPRESION KESTRA"));

    // Read back, the settings come back and the last-used copy is replaced by the file.
    FormatosPagina[2].Cabecera3 = QStringLiteral("OTRO");
    dialogos.ResponderArchivo(ruta);
    EXPECT_TRUE(AbrirVariablesImpresion());
    EXPECT_EQ(FormatosPagina[2].Cabecera3, QStringLiteral("TITULO GUARDADO"));
    QStringList ultimo;
    ASSERT_EQ(LeerLineasDeArchivo(QDir(programa).filePath(QStringLiteral("ultimo.KstImp")), ultimo), LecturaOpcional::Leido);
    EXPECT_EQ(ultimo, lineas);

    // A first line that is not exactly the header refuses the file and changes nothing.
    for (const char* cabeza : {"VARIABLES DE IMPRESION KESTRA ", "variables de impresion kestra"}) {
        QStringList malas = lineas;
        malas[0] = QString::fromLatin1(cabeza);
        const QString mala = CarpetaTemporal() + QStringLiteral("/mala.KstImp");
        QFile f(mala);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines are joined with CRLF and written as Latin-1, the same shape a saved settings file
        // has, so only the header differs.
        f.write(malas.join(QStringLiteral("\r\n")).toLatin1());
        f.close();
        FormatosPagina[2].Cabecera3 = QStringLiteral("SIGUE");
        dialogos.ResponderArchivo(mala);
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(AbrirVariablesImpresion());
        EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("El archivo no es válido"));
        EXPECT_EQ(FormatosPagina[2].Cabecera3, QStringLiteral("SIGUE"));
        EXPECT_TRUE(ArchivoVariablesImpresion.isEmpty());
    }

    // Cancelling the save dialog writes nothing and leaves no file name.
    dialogos.ResponderArchivo(QString());
    GuardarVariablesImpresionComo();
    EXPECT_TRUE(ArchivoVariablesImpresion.isEmpty());
    // Cancelling the open dialog changes nothing and asks for the window to be filled again.
    dialogos.ResponderArchivo(QString());
    // A cancelled open dialog still returns true, which the caller takes as a request to refill
    // the window.
    EXPECT_TRUE(AbrirVariablesImpresion());
}

// A PNG picture saved under a .dat name is accepted, so the content decides and not the extension.
// Its bytes are copied unchanged into ultimo.logo in the program folder.
TEST_F(PruebaReglasOpciones, LogotipoDeLasListas) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString imagen = CarpetaTemporal() + QStringLiteral("/logo.dat");
    QImage(8, 8, QImage::Format_RGB32).save(imagen, "PNG");
    const QString anterior = ArchivoLogo;
    dialogos.ResponderArchivo(imagen);
    CambiarLogotipoListas();
    EXPECT_EQ(ArchivoLogo, imagen);
    QFile copia(QDir(programa).filePath(QStringLiteral("ultimo.logo")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    QFile original(imagen);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), original.readAll());

    // Not a picture: the message, and the path goes back.
    const QString texto = CarpetaTemporal() + QStringLiteral("/no.jpg");
    QFile t(texto);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("no es una imagen");
    t.close();
    dialogos.ResponderArchivo(texto);
    dialogos.ResponderMensaje(vbOK);
    CambiarLogotipoListas();
    EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("El mapa de bits no es válido"));
    EXPECT_EQ(ArchivoLogo, imagen);
    ArchivoLogo = anterior;
}

namespace {
// The 17 rows of the column grid with the given orders and widths 1.
FilasCuadricula FilasColumnas(const QStringList& ordenes) {
    FilasCuadricula f;
    for (int r = 0; r < 17; ++r)
        f << QStringList{QStringLiteral("C%1").arg(r), QStringLiteral("1"), ordenes.value(r),
                         QStringLiteral("T%1").arg(r)};
    return f;
}
// The orders run from 17 down to 1, so row 0 gets 17 and row 16 gets 1.
QStringList Ordenes() {
    QStringList o;
    for (int n = 17; n >= 1; --n) o << QString::number(n);  // a permutation
    return o;
}
}  // namespace

// Row 3's width -3 is stored as 3, and row 5's order "12.0" is taken as 12, its original value (17
// - 5). Row 0's order 17 becomes OrdenDiagrama.
TEST_F(PruebaReglasOpciones, AplicarColumnasRevisaLosOrdenes) {
    FilasCuadricula f = FilasColumnas(Ordenes());
    f[3][1] = QStringLiteral("-3");
    f[5][2] = QStringLiteral("12.0");  // 12 written with a decimal still counts
    ASSERT_TRUE(AplicarColumnasGenerales(f));
    const FormatoPagina& p = FormatosPagina[0];
    EXPECT_EQ(p.OrdenDiagrama, 17);
    EXPECT_EQ(p.AnchoLongitud, 3);  // grid row 4, the absolute value
    EXPECT_EQ(p.TituloCantidad, QStringLiteral("T1"));
    EXPECT_EQ(p.Rayados[5].Orden, 1);

    const struct {
        int fila;
        const char* orden;
        const char* mensaje;
    } casos[] = {
        {0, "5", "No se encontró la columna con orden 17"},    // two 5s, 17 missing
        {12, "5.5", "No se encontró la columna con orden 5"},  // 5.5 is no order
    };
    // Each case breaks one order. The message names an order that is then missing: 17 when row 0
    // becomes a second 5, and 5 when row 12 (order 5) becomes 5.5.
    for (const auto& c : casos) {
        FilasCuadricula m = FilasColumnas(Ordenes());
        m[c.fila][2] = QString::fromLatin1(c.orden);
        // Row 0's width is changed to 9 so the check below can show that a refused grid stores no
        // width at all; AnchoDiagrama stays 1.
        m[0][1] = QStringLiteral("9");
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(AplicarColumnasGenerales(m));
        EXPECT_EQ(dialogos.Mostrados().last().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(FormatosPagina[0].AnchoDiagrama, 1);  // nothing stored
    }
}

TEST_F(PruebaReglasOpciones, AplicarTitulosContraLaPagina) {
    // Builds 11 title rows of x, y and text, all at 1,1 with "T", except the chosen row, which
    // gets the given position and the text "X".
    auto titulos = [](float x, float y, int fila) {
        FilasCuadricula f;
        for (int k = 0; k < 11; ++k) f << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("T")};
        f[fila] = QStringList{QString::number(x), QString::number(y), QStringLiteral("X")};
        return f;
    };
    // The page width in cm comes from the same 12240 twips the fixture reports.
    const float ancho = TwipsACm(12240.0f);
    const struct {
        float x, y;
        int fila;
        const char* mensaje;
    } casos[] = {
        {ancho, 1, 0, "La margen izquierda no puede ser mayor que el ancho de la página"},
        {-1, 1, 3, "La margen izquierda no puede ser menor que cero"},
        {1, -1, 10, "La margen superior no puede ser menor que cero"},
        {1, 30, 10, "La margen superior no puede ser mayor que la altura de la página"},
    };
    // Unlike the left-margin box, an x equal to the page width is refused here. A y of 30 is above
    // the 27.94 cm height and is refused too. Each refusal must leave TextosAdicionales[0] as
    // "SIGUE".
    for (const auto& c : casos) {
        TextosAdicionales[0].Texto = QStringLiteral("SIGUE");
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(AplicarTitulosProyecto(titulos(c.x, c.y, c.fila))) << c.mensaje;
        EXPECT_EQ(dialogos.Mostrados().last().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(TextosAdicionales[0].Texto, QStringLiteral("SIGUE"));
    }
    // A row at 0,0 is accepted, since the bounds reject only values below zero. Row 0 keeps the x
    // of 1 from the default rows.
    EXPECT_TRUE(AplicarTitulosProyecto(titulos(0, 0, 10)));
    EXPECT_EQ(TextosAdicionales[10].Texto, QStringLiteral("X"));
    EXPECT_EQ(TextosAdicionales[0].X, 1);
}

// All 15 text rows carry the same values. Each stored text area ends with X -1 and width -3 kept
// as given, while size -8 is stored as 8.
TEST_F(PruebaReglasOpciones, AplicarEtiquetaDeProduccion) {
    const DisenoEtiqueta previo = DisenoEtiquetaProduccion;
    FilasCuadricula textos;
    for (int i = 0; i < 15; ++i) textos << QStringList{"n", "-1", "2", "-3", "-8"};
    AplicarTextosEtiquetaProduccion(textos);
    for (const AreaEtiqueta& a : DisenoEtiquetaProduccion.AreasTexto) {
        EXPECT_EQ(a.Tamano, 8);
        EXPECT_EQ(a.X, -1);
        EXPECT_EQ(a.Ancho, -3);
    }
    FilasCuadricula areas;
    for (int j = 0; j < 4; ++j) areas << QStringList{"n", "1", "2", "3", QString::number(j)};
    // Four image-area rows are applied, and the barcode area's size must come out as 3.
    AplicarAreasEtiquetaProduccion(areas);
    EXPECT_EQ(DisenoEtiquetaProduccion.AreasImagen[AreaBarrasProduccion].Tamano, 3);
    DisenoEtiquetaProduccion = previo;
}

// The build must be Torvalle, whose shared settings file name is "\\Torv.KstImp" with a leading
// backslash.
TEST_F(PruebaReglasOpciones, GuardarParaTodosLosUsuarios) {
    UsarCarpetaProgramaTemporal();
    EdicionActiva = EdicionDeLaCompilacion();
    ASSERT_TRUE(EdicionActiva.Torvalle);
    EXPECT_EQ(ArchivoVariablesEdicion(), QStringLiteral("\\Torv.KstImp"));
    const QString datos = CarpetaTemporal();
    CarpetaBodegaActual() = datos;
    ArchivoVariablesImpresion = QStringLiteral("antes");
    // Cancelling the confirmation writes no file in the bodega folder and keeps the current
    // settings file name.
    dialogos.ResponderMensaje(vbCancel);
    GuardarVariablesParaTodos();
    EXPECT_EQ(ArchivoVariablesImpresion, QStringLiteral("antes"));
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("/Torv.KstImp")));
    // Confirming writes the shared file into the bodega folder, starting with the settings header.
    dialogos.ResponderMensaje(vbOK);
    GuardarVariablesParaTodos();
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(datos + QStringLiteral("/Torv.KstImp"), lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas.value(0), QStringLiteral("VARIABLES DE IMPRESION KESTRA"));
}

// A chosen JPEG becomes the label logo and is copied to ETIQUETAS.logo in the program folder.
TEST_F(PruebaReglasOpciones, LogotipoDeEtiquetas) {
    const QString programa = UsarCarpetaProgramaTemporal();
    const QString imagen = CarpetaTemporal() + QStringLiteral("/marca.jpg");
    QImage(4, 4, QImage::Format_RGB32).save(imagen, "JPG");
    const QString previo = ArchivoLogoEtiquetas;
    dialogos.ResponderArchivo(imagen);
    CambiarLogoEtiquetas(false);
    EXPECT_EQ(ArchivoLogoEtiquetas, imagen);
    EXPECT_TRUE(QFile::exists(QDir(programa).filePath(QStringLiteral("ETIQUETAS.logo"))));
    // A cancelled dialog brings the message and the previous path.
    dialogos.ResponderArchivo(QString());
    dialogos.ResponderMensaje(vbOK);
    CambiarLogoEtiquetas(false);
    EXPECT_EQ(dialogos.Mostrados().last().texto, QStringLiteral("El mapa de bits no es válido"));
    EXPECT_EQ(ArchivoLogoEtiquetas, imagen);
    ArchivoLogoEtiquetas = previo;
}
