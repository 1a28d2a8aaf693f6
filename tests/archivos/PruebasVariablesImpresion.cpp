// The print-settings file: written whole, read back field by field, with the corrections of the
// reader and the defaults of older, shorter files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <tuple>

#include "archivos/ArchivoVariablesImpresion.h"
#include "catalogos/LineasImpresion.h"
#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"

namespace {

// Text styles compared field by field.
auto CamposEstilo(const EstiloTexto& e) {
    // Returns all twelve style fields as one tuple, so tuple equality compares them field by
    // field. A field that is added to EstiloTexto but left out of this list would go unchecked by
    // every style comparison in these tests.
    return std::make_tuple(e.Fuente, e.Tamano, e.Color, e.Negrita, e.Cursiva, e.Subrayado, e.Tachado, e.MargenLateral,
                           e.MargenInferiorTexto, e.Alineacion, e.CapaDXF, e.EstiloDXF);
}
// Floats such as size and margins are compared exactly. The round-trip test relies on the
// generator's values coming back from the file bit for bit.
bool MismoEstilo(const EstiloTexto& a, const EstiloTexto& b) {
    return CamposEstilo(a) == CamposEstilo(b);
}
// Covers all 51 entries, style 0 included, and returns false at the first entry that differs. It
// is used where a rejected read must leave the whole table untouched.
bool MismosEstilos(const std::array<EstiloTexto, 51>& a, const std::array<EstiloTexto, 51>& b) {
    for (size_t s = 0; s < a.size(); ++s) {
        if (!MismoEstilo(a[s], b[s])) return false;
    }
    return true;
}

// Every single setting the file carries besides the tables.
auto Escalares() {
    // Copies the current value of every scalar global into a tuple. The order and types must match
    // the std::tie in Poner. A type mismatch fails to compile, but swapping two fields of the same
    // type would silently exchange their values on restore.
    return std::make_tuple(
        Cabecera3ResumenElementos, OpcionResumenElementos, AnchoNombreResumenElementos, AnchoDatosResumenElementos,
        AlturaFilaResumenElementos, Cabecera3ElementoPorElemento, FormatoCompactoRectangulos, AnchoRectangulo,
        AlturaRectangulo, SeparacionVerticalRectangulos, SeparacionHorizontalRectangulos, AlturaRectanguloPolilineas,
        AnchoRectanguloPolilineas, MedidaLibreElementoPorElemento, AnchoEtiqueta, AlturaEtiqueta,
        SeparacionVerticalEtiquetas, SeparacionHorizontalEtiquetas, AlturaUbicacionEtiqueta, AlturaCodigoDeBarras,
        AlturaLogoEtiquetas, AlturaLogoEtiquetasAlterna, XTextoAdicionalEtiquetas, YTextoAdicionalEtiquetas,
        EtiquetasVerticalContinuo, ImprimirEtiquetasEstandar, ImprimirCodigosDeBarras, LogoEnEtiquetas,
        ImprimirDiagramaEnEtiquetas, ArchivoLogoEtiquetas, TextoAdicionalEtiquetas, Cabecera3ResumenPesos,
        ResumenPesoDiametro, ResumenPesoLongitud, ResumenPesoPeso, ResumenPesoReferencia, ResumenPesoColada,
        ResumenPesoResistencia, ResumenPesoCantidad, ResumenPesoVUnitario, ResumenPesoVTotal, ResumenPesoFilaDatos,
        ResumenPesoFilaTitulos, MargenIzquierdoPagina, MargenDerechoPagina, MargenSuperiorPagina, MargenInferiorPagina,
        AnchoUtilHoja, AltoUtilHoja, InicioCuerpoPagina, AltoUtilGuardado, InicioCuerpoGuardado, AltoLogo, AnchoLogo,
        PosicionXLogo, PosicionYLogo, ColocarLogotipo, MargenIzquierdoEtiquetas, MargenDerechoEtiquetas,
        MargenSuperiorEtiquetas, MargenInferiorEtiquetas, PesoMaximoPorEtiqueta, CantidadMaximaPorEtiqueta,
        ColorCuadros, ColorDiagramas, ValorGuardadoColores, RellenarCabeceras, ImprimirReferencias,
        OrdenarPorReferencia);
}

// Holds a snapshot of everything a read of the print file can change. Because it holds copies,
// comparing two snapshots taken before and after a call shows exactly what that call changed.
struct Ajustes {
    // Holds 51 styles, indexes 0 to 50. The file carries only styles 1 to 50, so entry 0 keeps
    // whatever was in memory before the read.
    std::array<EstiloTexto, 51> estilos;
    std::array<FormatoNumero, NumeroFormatosNumero> numeros;
    std::array<FormatoPagina, NumeroFormatosPagina> paginas;
    std::array<TituloProyecto, NumeroTextosAdicionales> textos;
    DisenoEtiqueta diseno;
    TituloProyecto cortes;
    // Its type is taken from Escalares, so adding a setting to that list also changes this
    // member's type.
    decltype(Escalares()) escalares;
};

// Fills the snapshot in the declaration order of Ajustes. Escalares supplies the last member.
Ajustes Tomar() {
    return {EstilosTexto,         FormatosNumero, FormatosPagina, TextosAdicionales, DisenoEtiquetaProduccion,
            TextoAdicionalCortes, Escalares()};
}

// Writes a snapshot back into the globals. Poner(Ajustes{}) sets every one of them to its
// value-initialized default, which is how the tests clear memory before a read.
void Poner(const Ajustes& a) {
    EstilosTexto = a.estilos;
    FormatosNumero = a.numeros;
    FormatosPagina = a.paginas;
    TextosAdicionales = a.textos;
    DisenoEtiquetaProduccion = a.diseno;
    TextoAdicionalCortes = a.cortes;
    // Assigns each tuple element back to its global in the order Escalares lists them.
    std::tie(Cabecera3ResumenElementos, OpcionResumenElementos, AnchoNombreResumenElementos, AnchoDatosResumenElementos,
             AlturaFilaResumenElementos, Cabecera3ElementoPorElemento, FormatoCompactoRectangulos, AnchoRectangulo,
             AlturaRectangulo, SeparacionVerticalRectangulos, SeparacionHorizontalRectangulos,
             AlturaRectanguloPolilineas, AnchoRectanguloPolilineas, MedidaLibreElementoPorElemento, AnchoEtiqueta,
             AlturaEtiqueta, SeparacionVerticalEtiquetas, SeparacionHorizontalEtiquetas, AlturaUbicacionEtiqueta,
             AlturaCodigoDeBarras, AlturaLogoEtiquetas, AlturaLogoEtiquetasAlterna, XTextoAdicionalEtiquetas,
             YTextoAdicionalEtiquetas, EtiquetasVerticalContinuo, ImprimirEtiquetasEstandar, ImprimirCodigosDeBarras,
             LogoEnEtiquetas, ImprimirDiagramaEnEtiquetas, ArchivoLogoEtiquetas, TextoAdicionalEtiquetas,
             Cabecera3ResumenPesos, ResumenPesoDiametro, ResumenPesoLongitud, ResumenPesoPeso, ResumenPesoReferencia,
             ResumenPesoColada, ResumenPesoResistencia, ResumenPesoCantidad, ResumenPesoVUnitario, ResumenPesoVTotal,
             ResumenPesoFilaDatos, ResumenPesoFilaTitulos, MargenIzquierdoPagina, MargenDerechoPagina,
             MargenSuperiorPagina, MargenInferiorPagina, AnchoUtilHoja, AltoUtilHoja, InicioCuerpoPagina,
             AltoUtilGuardado, InicioCuerpoGuardado, AltoLogo, AnchoLogo, PosicionXLogo, PosicionYLogo, ColocarLogotipo,
             MargenIzquierdoEtiquetas, MargenDerechoEtiquetas, MargenSuperiorEtiquetas, MargenInferiorEtiquetas,
             PesoMaximoPorEtiqueta, CantidadMaximaPorEtiqueta, ColorCuadros, ColorDiagramas, ValorGuardadoColores,
             RellenarCabeceras, ImprimirReferencias, OrdenarPorReferencia) = a.escalares;
}

// Distinct values that need no correction on reading: a float k + 0.1 and so on.
class Generador {
public:
    // F, E and T all advance the one counter k_, so no two calls repeat a number. F's first call
    // returns 1.1f and its second 2.1f; if E is called in between, F returns 3.1f.
    float F() { return static_cast<float>(++k_) + 0.1f; }
    int16_t E() { return static_cast<int16_t>(++k_); }
    // Every generated text carries a non-ASCII letter, so each text field also tests how that
    // character survives writing and reading.
    QString T() { return QStringLiteral("texto %1, ñ").arg(++k_); }
    int k_ = 0;
};

// Sets every global the file carries to a distinct value chosen so the reader makes no correction.
// The logo path is a parameter because a path that names no existing file comes back as the
// default logo.
void LlenarTodo(const QString& logoExistente) {
    Generador g;
    // Runs s from 0 to 50 inclusive, so style 0 is filled as well, even though the file does not
    // carry it.
    for (int s = 0; s <= 50; ++s) {
        EstiloTexto& e = EstilosTexto[static_cast<size_t>(s)];
        // The fields follow CamposEstilo's order. The colour for s = 2 is 131079, underline
        // alternates between -1 and 0, and alignment cycles 0 to 3. The font, size and DXF layer
        // are never empty or zero; those are the values the reader would correct.
        e = {g.T(),
             g.F(),
             65536 * s + 7,
             -1,
             0,
             s % 2 ? int16_t{-1} : int16_t{0},
             -1,
             -g.F(),
             g.F(),
             static_cast<int16_t>(s % 4),
             g.T(),
             g.T()};
    }
    // Gives each number format seven generated values: four numbers, two texts and a final number.
    for (auto& f : FormatosNumero) f = {g.E(), g.E(), g.E(), g.F(), g.T(), g.T(), g.E()};
    // Each page format gets one fixed flag of -1 and one of 0. Every other float, order, title and
    // hatching entry gets its own generated value.
    for (auto& f : FormatosPagina) {
        f.Cabecera3 = g.T();
        f.UbicarRefuerzo = -1;
        // Loops over pointers so every float field of the page format receives a distinct
        // generated value without writing 26 separate assignments.
        for (float* v : {&f.AnchoDiagrama,
                         &f.AnchoDiametro,
                         &f.AnchoCantidad,
                         &f.AnchoLongitud,
                         &f.AnchoLongitudCorte,
                         &f.AnchoUbicacion,
                         &f.AnchoPesoTotal,
                         &f.AnchoLongitudTotal,
                         &f.AnchoReferencia,
                         &f.AnchoPesoUnitario,
                         &f.AnchoPesoBascula,
                         &f.AlturaFilaTitulos,
                         &f.AlturaFilaFigurasBasicas,
                         &f.AlturaFilaPolilineas,
                         &f.AlturaFilaOtros,
                         &f.AlturaRayado,
                         &f.MargenSuperior,
                         &f.MargenInferior,
                         &f.MargenIzquierdo,
                         &f.MargenDerecho,
                         &f.MedidaLibre1,
                         &f.MedidaLibre2,
                         &f.MedidaLibre3,
                         &f.MedidaLibre4,
                         &f.XTextoAdicional,
                         &f.YTextoAdicional}) {
            *v = g.F();
        }
        for (int16_t* v : {&f.OrdenDiagrama, &f.OrdenDiametro, &f.OrdenCantidad, &f.OrdenLongitud,
                           &f.OrdenLongitudCorte, &f.OrdenUbicacion, &f.OrdenPesoTotal, &f.OrdenPesoBascula,
                           &f.OrdenLongitudTotal, &f.OrdenReferencia, &f.OrdenPesoUnitario, &f.ColumnasUbicacion}) {
            *v = g.E();
        }
        for (QString* v :
             {&f.TituloDiagrama, &f.TituloDiametro, &f.TituloCantidad, &f.TituloLongitud, &f.TituloLongitudCorte,
              &f.TituloUbicacion, &f.TituloPesoTotal, &f.TituloPesoBascula, &f.TituloLongitudTotal, &f.TituloReferencia,
              &f.TituloPesoUnitario, &f.TextoLibre, &f.TextoDerechoResumen, &f.TextoAdicional}) {
            *v = g.T();
        }
        f.ImprimirSubtotales = 0;
        // Each hatching entry receives a float, an int16_t and a text in that order.
        for (auto& r : f.Rayados) r = {g.F(), g.E(), g.T()};
    }
    for (auto& t : TextosAdicionales) t = {g.F(), g.F(), g.T()};
    DisenoEtiquetaProduccion.ArchivoImagen = g.T();
    DisenoEtiquetaProduccion.AnchoEtiqueta = g.F();
    DisenoEtiquetaProduccion.AlturaEtiqueta = g.F();
    DisenoEtiquetaProduccion.MargenIzquierdo = g.F();
    DisenoEtiquetaProduccion.MargenSuperior = g.F();
    // Text and image areas each take four generated floats.
    for (auto& a : DisenoEtiquetaProduccion.AreasTexto) a = {g.F(), g.F(), g.F(), g.F()};
    for (auto& a : DisenoEtiquetaProduccion.AreasImagen) a = {g.F(), g.F(), g.F(), g.F()};
    // The second number is negative, so a signed value also crosses this line of the file.
    TextoAdicionalCortes = {g.F(), -g.F(), g.T()};

    Cabecera3ResumenElementos = g.T();
    OpcionResumenElementos = 1;
    AnchoNombreResumenElementos = g.F();
    AnchoDatosResumenElementos = g.F();
    AlturaFilaResumenElementos = g.F();
    Cabecera3ElementoPorElemento = g.T();
    FormatoCompactoRectangulos = -1;
    // AltoUtilHoja and InicioCuerpoPagina are left out of this list on purpose. They are copied
    // from their saved counterparts just below, because that is what a read produces.
    for (float* v : {&AnchoRectangulo,
                     &AlturaRectangulo,
                     &SeparacionVerticalRectangulos,
                     &SeparacionHorizontalRectangulos,
                     &AlturaRectanguloPolilineas,
                     &AnchoRectanguloPolilineas,
                     &MedidaLibreElementoPorElemento,
                     &AnchoEtiqueta,
                     &AlturaEtiqueta,
                     &SeparacionVerticalEtiquetas,
                     &SeparacionHorizontalEtiquetas,
                     &AlturaUbicacionEtiqueta,
                     &AlturaCodigoDeBarras,
                     &AlturaLogoEtiquetas,
                     &AlturaLogoEtiquetasAlterna,
                     &XTextoAdicionalEtiquetas,
                     &YTextoAdicionalEtiquetas,
                     &ResumenPesoDiametro,
                     &ResumenPesoLongitud,
                     &ResumenPesoPeso,
                     &ResumenPesoReferencia,
                     &ResumenPesoColada,
                     &ResumenPesoResistencia,
                     &ResumenPesoCantidad,
                     &ResumenPesoVUnitario,
                     &ResumenPesoVTotal,
                     &ResumenPesoFilaDatos,
                     &ResumenPesoFilaTitulos,
                     &MargenIzquierdoPagina,
                     &MargenDerechoPagina,
                     &MargenSuperiorPagina,
                     &MargenInferiorPagina,
                     &AnchoUtilHoja,
                     &AltoUtilGuardado,
                     &InicioCuerpoGuardado,
                     &AltoLogo,
                     &AnchoLogo,
                     &PosicionXLogo,
                     &PosicionYLogo,
                     &MargenIzquierdoEtiquetas,
                     &MargenDerechoEtiquetas,
                     &MargenSuperiorEtiquetas,
                     &MargenInferiorEtiquetas}) {
        *v = g.F();
    }
    // The file keeps the usable height and body start of its own; reading it sets the working copies
    // to the same values.
    AltoUtilHoja = AltoUtilGuardado;
    InicioCuerpoPagina = InicioCuerpoGuardado;
    // These flags mix -1 and 0, so a flag written or read with the wrong sense shows up as a
    // mismatch.
    EtiquetasVerticalContinuo = -1;
    ImprimirEtiquetasEstandar = 0;
    ImprimirCodigosDeBarras = -1;
    LogoEnEtiquetas = -1;
    ImprimirDiagramaEnEtiquetas = 0;
    // SetUp has created this file, so the reader keeps the path instead of falling back to the
    // default logo.
    ArchivoLogoEtiquetas = logoExistente;
    TextoAdicionalEtiquetas = g.T();
    Cabecera3ResumenPesos = g.T();
    ColocarLogotipo = -1;
    // Both limits are positive, so they are kept. CorreccionesAlLeer shows that 0 and -3 are
    // replaced.
    PesoMaximoPorEtiqueta = 2500;
    CantidadMaximaPorEtiqueta = 40;
    ColorCuadros = 0x00336699;
    ColorDiagramas = 0x00FF0000;
    // Any nonzero value survives the round trip. Only 0 is replaced, and it becomes 2.
    ValorGuardadoColores = 5;
    RellenarCabeceras = -1;
    // Kept as -1 only under the default Edicion that the round-trip test activates.
    ImprimirReferencias = -1;
    OrdenarPorReferencia = -1;
}

// Every test starts from a temporary program folder, an existing label logo, a settings path in
// the temporary folder, and globals filled by LlenarTodo.
class VariablesImpresionPrueba : public PruebaKestra {
protected:
    // The order matters. The program folder is set before any read, because the default logo path
    // is built from CarpetaPrograma, and the logo exists before LlenarTodo stores its path.
    void SetUp() override {
        PruebaKestra::SetUp();
        programa_ = UsarCarpetaProgramaTemporal();
        logo_ = CarpetaTemporal() + QStringLiteral("/logo etiquetas.jpg");
        // The six bytes only need to exist, since only the file's presence at that path matters to
        // the reader.
        ASSERT_TRUE(ReemplazarArchivo(logo_, QByteArray("imagen")));
        ArchivoVariablesImpresion = CarpetaTemporal() + QStringLiteral("/prueba.KstImp");
        LlenarTodo(logo_);
    }
    // Lines 2 onwards of the written file, cut after line `ultima`.
    QStringList LineasHasta(int ultima) const {
        QStringList lineas = LineasVariablesImpresion().mid(1);
        return lineas.mid(0, ultima - 1);
    }
    QString programa_;
    QString logo_;
};

// Saves, checks the file's shape, clears memory, reads the file back, and compares every setting
// with the snapshot taken before saving.
TEST_F(VariablesImpresionPrueba, ArchivoEscritoYLeidoDaLosMismosAjustes) {
    EdicionActiva = Edicion{};  // an edition that keeps the references flag
    // Taken before saving, so it holds exactly what was written.
    const Ajustes escritos = Tomar();
    ASSERT_TRUE(GuardarVariablesImpresion());

    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ArchivoVariablesImpresion, lineas), LecturaOpcional::Leido);
    // The file has 128 lines, the header plus 127. Counting CR LF pairs against the same number
    // shows that every line, the last one included, ends in CR LF.
    ASSERT_EQ(lineas.size(), 128);
    EXPECT_EQ(lineas[0], QStringLiteral("VARIABLES DE IMPRESION KESTRA"));
    QFile crudo(ArchivoVariablesImpresion);
    ASSERT_TRUE(crudo.open(QIODevice::ReadOnly));
    EXPECT_EQ(crudo.readAll().count("\r\n"), 128);

    LlenarTodo(QString());  // different values in memory
    Generador otro;
    otro.k_ = 5000;
    for (auto& e : EstilosTexto) e.Fuente = otro.T();
    // Resets every global to its default, so any non-default value found after the read came from
    // the file. Style 0 and number format 0 stay default because the file does not carry them.
    Poner(Ajustes{});

    LectorTexto archivo;
    ASSERT_EQ(archivo.Abrir(ArchivoVariablesImpresion), LecturaOpcional::Leido);
    ASSERT_EQ(archivo.LeerLinea(), QStringLiteral("VARIABLES DE IMPRESION KESTRA"));
    ASSERT_TRUE(LeerVariablesImpresion(archivo));
    const Ajustes leidos = Tomar();

    for (int s = 1; s <= 50; ++s)
        EXPECT_TRUE(MismoEstilo(leidos.estilos[static_cast<size_t>(s)], escritos.estilos[static_cast<size_t>(s)]))
            << "style " << s;
    EXPECT_TRUE(MismoEstilo(leidos.estilos[0], EstiloTexto{}));  // style 0 is not in the file
    // Number formats 1 to 20 come from the file. Entry 0 is checked separately and must still hold
    // its default.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(leidos.numeros[static_cast<size_t>(n)], escritos.numeros[static_cast<size_t>(n)])
            << "number format " << n;
    EXPECT_EQ(leidos.numeros[0], FormatoNumero{});
    for (int f = 0; f < NumeroFormatosPagina; ++f)
        EXPECT_EQ(leidos.paginas[static_cast<size_t>(f)], escritos.paginas[static_cast<size_t>(f)])
            << "page format " << f;
    EXPECT_EQ(leidos.textos, escritos.textos);
    EXPECT_EQ(leidos.diseno, escritos.diseno);
    EXPECT_EQ(leidos.cortes, escritos.cortes);
    // Compares all the scalar settings at once as tuples.
    EXPECT_TRUE(leidos.escalares == escritos.escalares);
    // Written again, the same file.
    EXPECT_EQ(LineasVariablesImpresion(), lineas);
}

// Builds the lines in memory from deliberately bad values, reads them back, and checks what each
// bad value becomes.
TEST_F(VariablesImpresionPrueba, CorreccionesAlLeer) {
    // A zero size resets the whole style: font arial, size 8, layer "0", style Reglilla100. An
    // empty layer alone, as in style 6, only sets the layer to "0".
    EstilosTexto[4].Tamano = 0;
    EstilosTexto[6].CapaDXF.clear();
    // A style with an empty font is replaced by a full copy of style 7, which is why style 7 is
    // saved before the read.
    EstilosTexto[13].Fuente.clear();
    // The polyline rectangle width 0 becomes 18 and the height -1 becomes 9. A barcode height of
    // 0.5 becomes 1, and a logo height of 0 becomes 1.3.
    AnchoRectanguloPolilineas = 0;
    AlturaRectanguloPolilineas = -1;
    AlturaCodigoDeBarras = 0.5f;
    AlturaLogoEtiquetas = 0;
    ArchivoLogoEtiquetas = QStringLiteral("C:\\no\\existe.jpg");
    PesoMaximoPorEtiqueta = 0;
    CantidadMaximaPorEtiqueta = -3;
    ValorGuardadoColores = 0;
    ImprimirReferencias = -1;  // Torvalle prints no references
    const EstiloTexto estilo7 = EstilosTexto[7];
    // The lines are produced from memory without writing a file. Dropping the header matches what
    // LeerVariablesImpresionDeLineas takes.
    const QStringList lineas = LineasVariablesImpresion().mid(1);
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(lineas));

    EXPECT_EQ(EstilosTexto[4].Fuente, QStringLiteral("arial"));
    EXPECT_EQ(EstilosTexto[4].Tamano, 8.f);
    EXPECT_EQ(EstilosTexto[4].CapaDXF, QStringLiteral("0"));
    EXPECT_EQ(EstilosTexto[4].EstiloDXF, QStringLiteral("Reglilla100"));
    EXPECT_EQ(EstilosTexto[6].CapaDXF, QStringLiteral("0"));
    EXPECT_TRUE(MismoEstilo(EstilosTexto[13], estilo7));
    EXPECT_EQ(AnchoRectanguloPolilineas, 18.f);
    EXPECT_EQ(AlturaRectanguloPolilineas, 9.f);
    EXPECT_EQ(AlturaCodigoDeBarras, 1.f);
    EXPECT_EQ(AlturaLogoEtiquetas, 1.3f);
    EXPECT_EQ(ArchivoLogoEtiquetas, CarpetaPrograma() + QStringLiteral("\\ETIQUETAS.LOGO"));
    EXPECT_EQ(PesoMaximoPorEtiqueta, 1000);
    EXPECT_EQ(CantidadMaximaPorEtiqueta, 100);
    EXPECT_EQ(ValorGuardadoColores, 2);
    // References printing comes back off, while sorting by reference keeps -1 from memory.
    EXPECT_EQ(ImprimirReferencias, 0);
    EXPECT_EQ(OrdenarPorReferencia, -1);
}

// A label logo that could not be looked at keeps its path: the settings saved later would otherwise
// hold the default logo in place of the office's.
TEST_F(VariablesImpresionPrueba, UnLogoQueNoSePudoVerConservaSuRuta) {
    // The logo really exists here, so only the injected failure can make the reader unable to look
    // at it.
    const QString logo = CarpetaTemporal() + QStringLiteral("/logo oficina.jpg");
    {
        QFile f(logo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("logo"), 4);
    }
    // Each kind of failure that FallasDeArchivo lists gets its own pass, labelled by its case
    // name.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        // Set again on each pass so that no earlier pass can leave a changed path behind.
        ArchivoLogoEtiquetas = logo;
        const QStringList lineas = LineasVariablesImpresion().mid(1);
        {
            // While this object lives, looks at the file with this name fail in the way
            // falla.mirada selects. The block ends it before the path is checked.
            const MiradaQueFalla mirada(QStringLiteral("/logo oficina.jpg"), falla.mirada);
            ASSERT_TRUE(LeerVariablesImpresionDeLineas(lineas));
        }
        EXPECT_EQ(ArchivoLogoEtiquetas, logo);
    }
}

// Only a file is a logo: a folder at the logo's path gives way to the default logo, as a missing logo
// does, found with other letter case or not; a logo file is kept.
TEST_F(VariablesImpresionPrueba, UnLogoQueEsUnaCarpetaDaPasoAlDeOmision) {
    const QString carpeta = CarpetaTemporal() + QStringLiteral("/Logos");
    // Creates a folder whose name ends in .jpg, so the path looks like an image file but is not
    // one.
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/Oficina.jpg")));
    const QString archivo = carpeta + QStringLiteral("/etiqueta.jpg");
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("logo"), 4);
    }
    const QString porOmision = CarpetaPrograma() + QStringLiteral("\\ETIQUETAS.LOGO");
    // Each case gives the path stored before the read and the path expected after it.
    const struct {
        const char* caso;
        QString logo;
        QString queda;
    } casos[] = {
        {"archivo", archivo, archivo},
        {"carpeta", carpeta + QStringLiteral("/Oficina.jpg"), porOmision},
        {"carpeta con otras mayúsculas",
         QStringLiteral("C:") + CarpetaTemporal() + QStringLiteral("\\LOGOS\\oficina.JPG"), porOmision},
        {"nada", carpeta + QStringLiteral("/no_esta.jpg"), porOmision},
    };
    // Each case reads freshly generated lines, so the only input that changes between cases is the
    // logo path.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ArchivoLogoEtiquetas = c.logo;
        ASSERT_TRUE(LeerVariablesImpresionDeLineas(LineasVariablesImpresion().mid(1)));
        EXPECT_EQ(ArchivoLogoEtiquetas, c.queda);
    }
}

TEST_F(VariablesImpresionPrueba, EtiquetasSinCampo14ImprimenLaFigura) {
    QStringList lineas = LineasVariablesImpresion().mid(1);
    // Line 84 of an older file: thirteen fields.
    lineas[82] = QStringLiteral(" 5    7    .2    .3    1   -1   -1    0    1.5   -1    1    1.2  \"\"  ");
    // Set to 0 first so that the -1 expected after the read can only come from the default for the
    // missing fourteenth field.
    ImprimirDiagramaEnEtiquetas = 0;
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(lineas));
    EXPECT_EQ(ImprimirDiagramaEnEtiquetas, -1);
    EXPECT_EQ(ImprimirCodigosDeBarras, 0);
    // The twelfth field, 1.2, becomes the logo height, and the empty text in the thirteenth gives
    // the default logo.
    EXPECT_EQ(AlturaLogoEtiquetas, 1.2f);
    EXPECT_EQ(ArchivoLogoEtiquetas, CarpetaPrograma() + QStringLiteral("\\ETIQUETAS.LOGO"));
}

TEST_F(VariablesImpresionPrueba, ArchivoQueTerminaEnLaLinea88) {
    const Ajustes antes = Tomar();
    ColorCuadros = 77;
    TextosAdicionales[3].Texto = QStringLiteral("en memoria");
    FormatosPagina[4].Cabecera3 = QStringLiteral("se pierde");
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(LineasHasta(88)));
    EXPECT_EQ(ColorCuadros, 77);
    EXPECT_EQ(TextosAdicionales[3].Texto, QStringLiteral("en memoria"));
    EXPECT_EQ(DisenoEtiquetaProduccion, DisenoEtiquetaPorOmision());
    EXPECT_EQ(DisenoEtiquetaProduccion.ArchivoImagen, CarpetaPrograma() + QStringLiteral("\\EtiquetaProduccion.jpg"));
    EXPECT_EQ(DisenoEtiquetaProduccion.AreasTexto[AreaNumeroLinea], (AreaEtiqueta{16, 12.3f, 4, 20}));
    EXPECT_EQ(DisenoEtiquetaProduccion.AreasImagen[AreaColorBanco], (AreaEtiqueta{10.7f, 12.7f, 5, 0.2f}));
    // Formats 1 to 5 become copies of format 0, which the short file still carries unchanged.
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(FormatosPagina[static_cast<size_t>(f)], antes.paginas[0]) << f;
    EXPECT_EQ(TextoAdicionalCortes, antes.cortes);
}

TEST_F(VariablesImpresionPrueba, ArchivoQueTerminaEnLaLinea102o127) {
    const Ajustes antes = Tomar();
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(LineasHasta(102)));
    EXPECT_EQ(TextosAdicionales, antes.textos);
    EXPECT_EQ(DisenoEtiquetaProduccion, DisenoEtiquetaPorOmision());
    EXPECT_EQ(FormatosPagina[2], antes.paginas[0]);

    // Restores the snapshot because the first read replaced the design and the page formats.
    Poner(antes);
    TextoAdicionalCortes.Texto = QStringLiteral("se queda");
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(LineasHasta(127)));
    EXPECT_EQ(DisenoEtiquetaProduccion, antes.diseno);
    EXPECT_EQ(FormatosPagina[5], antes.paginas[5]);
    EXPECT_EQ(TextoAdicionalCortes.Texto, QStringLiteral("se queda"));
}

// A file that is too short must be rejected before any setting in memory is touched.
TEST_F(VariablesImpresionPrueba, ArchivoDemasiadoCortoSeRechazaSinCambiarNada) {
    // Captured before clearing, because LineasVariablesImpresion builds its lines from the current
    // globals.
    const QStringList completas = LineasHasta(128);
    const Ajustes antes = Tomar();
    Poner(Ajustes{});
    const Ajustes vacios = Tomar();
    EXPECT_FALSE(LeerVariablesImpresionDeLineas(LineasHasta(87)));
    EXPECT_FALSE(LeerVariablesImpresionDeLineas(LineasHasta(89)));  // line 89 without line 90
    EXPECT_FALSE(LeerVariablesImpresionDeLineas(QStringList()));
    // The rejected reads left the styles, page formats and scalars exactly as cleared, with
    // nothing partly read.
    EXPECT_TRUE(MismosEstilos(EstilosTexto, vacios.estilos));
    EXPECT_EQ(FormatosPagina, vacios.paginas);
    EXPECT_TRUE(Escalares() == vacios.escalares);
    // The full lines are still accepted after the rejected attempts and restore every page format.
    EXPECT_TRUE(LeerVariablesImpresionDeLineas(completas));
    EXPECT_EQ(FormatosPagina, antes.paginas);
}

TEST_F(VariablesImpresionPrueba, EscrituraFallidaConservaElArchivoAnterior) {
    // A file already exists at the old path. The check at the end confirms it still holds only
    // this line.
    ASSERT_TRUE(ReemplazarArchivo(ArchivoVariablesImpresion, QByteArray("anterior\r\n")));
    // The target's folder does not exist, so the save must fail.
    ArchivoVariablesImpresion = CarpetaTemporal() + QStringLiteral("/no existe/prueba.KstImp");
    // Queues the answer for the message box shown on failure, so the save call does not wait for
    // input.
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GuardarVariablesImpresion());
    // The failure is told, naming the file.
    ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
    // The message starts with fixed text, then the target path, then a carriage return.
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("No fue posible guardar el archivo ") +
                                                         ArchivoVariablesImpresion + QStringLiteral("\r")));
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(CarpetaTemporal() + QStringLiteral("/prueba.KstImp"), lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, QStringList{QStringLiteral("anterior")});
}

// l keeps the header, so l[n] is file line n + 1. Non-negative numbers are written with a leading
// space and without a leading zero, so 0.7 becomes ".7". True flags are written as -1.
TEST_F(VariablesImpresionPrueba, LineasDeNumerosSueltos) {
    MargenIzquierdoPagina = 2.1f;
    AltoLogo = 2.1f;
    AnchoLogo = 3.3f;
    PosicionXLogo = 0.7f;
    PosicionYLogo = 12.05f;
    ColocarLogotipo = -1;
    MargenInferiorEtiquetas = 0.35f;
    PesoMaximoPorEtiqueta = 2500;
    CantidadMaximaPorEtiqueta = 40;
    ColorDiagramas = 255;
    ValorGuardadoColores = 2;
    RellenarCabeceras = 0;
    ImprimirReferencias = 5;  // any value other than 0 is written as true
    OrdenarPorReferencia = 0;
    TextoAdicionalCortes = {1.5f, -2.f, QStringLiteral("cortes")};
    DisenoEtiquetaProduccion.AlturaEtiqueta = 25;
    DisenoEtiquetaProduccion.AnchoEtiqueta = 20.5f;
    DisenoEtiquetaProduccion.MargenSuperior = 1.5f;
    DisenoEtiquetaProduccion.MargenIzquierdo = 0.7f;
    DisenoEtiquetaProduccion.ArchivoImagen = QStringLiteral("C:\\etiqueta.jpg");
    DisenoEtiquetaProduccion.AreasImagen[AreaBarrasLinea] = {0.5f, 21, 9.5f, 2};
    DisenoEtiquetaProduccion.AreasTexto[AreaCantidad] = {11.3f, 5.3f, 4, 12};
    const QStringList l = LineasVariablesImpresion();
    EXPECT_EQ(l[71], QStringLiteral(" 2.1 "));
    EXPECT_EQ(l[81], QStringLiteral(" 2.1  3.3  .7  12.05 -1 "));
    EXPECT_EQ(l[87], QStringLiteral(" .35  2500  40 "));
    EXPECT_EQ(l[89], QStringLiteral(" 255  2  0 "));
    EXPECT_EQ(l[90], QStringLiteral("-1    0"));
    // The design line puts height before width and the top margin before the left margin, and ends
    // with the quoted image path.
    EXPECT_EQ(l[102], QStringLiteral(" 25   20.5   1.5   .7  \"C:\\etiqueta.jpg\"  "));
    EXPECT_EQ(l[103], QStringLiteral(" .5   21   9.5   2  "));
    EXPECT_EQ(l[107], QStringLiteral(" 11.3   5.3   4   12  "));
    // On the last line the text comes before its two numbers, and -2 is written with no leading
    // space.
    EXPECT_EQ(l[127], QStringLiteral("\"cortes\"  1.5 -2"));
}

}  // namespace
