/*
 * Writes and reads the print-settings file as a list of text lines. LineasVariablesImpresion
 * builds every line from the global print settings in a fixed order, and GuardarVariablesImpresion
 * writes them to the local path of ArchivoVariablesImpresion. LeerVariablesImpresionDeLineas goes
 * back over the same line positions. It splits each line with SepareCampos into the shared
 * CamposValor and CamposTexto arrays and copies the fields into the globals. Lines after 90 are
 * optional, so a shorter file still loads, with defaults or copies filling the gaps. Writer and
 * reader must keep the same order: a line added to one needs the matching position in the other.
 */
#include "archivos/ArchivoVariablesImpresion.h"

#include <QStringList>

#include "archivos/ColumnasImpresion.h"
#include "catalogos/LineasImpresion.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

const QString PrimeraLineaVariablesImpresion = QStringLiteral("VARIABLES DE IMPRESION KESTRA");

namespace {

// Order of the areas in the file.
constexpr AreaImagenEtiqueta OrdenAreasImagen[] = {AreaBarrasLinea, AreaBarrasProduccion, AreaColorBanco, AreaDiagrama};
constexpr AreaTextoEtiqueta OrdenAreasTexto[] = {AreaCantidad,      AreaCliente,
                                                 AreaColada,        AreaDiametro,
                                                 AreaNumeroLinea,   AreaLineaDefinicion,
                                                 AreaLongitudCorte, AreaLongitudTeorica,
                                                 AreaNoCartilla,    AreaNoPedido,
                                                 AreaObra,          AreaPesoTotal,
                                                 AreaPesoUnitario,  AreaFy,
                                                 AreaUbicacion};

// Lines that are plain lists of numbers: each in Str form followed by one blank.
QString Numero(float v) {
    return Str(v) + QStringLiteral(" ");
}
QString Numero(int32_t v) {
    return Str(v) + QStringLiteral(" ");
}
QString NumeroEntero16(int16_t v) {
    return Str(v) + QStringLiteral(" ");
}

// Field k (counted from 1) of the line last split by Separar. The shared arrays are overwritten by
// the next Separar, so a line's fields must be used before another line is split.
float Valor(int k) {
    return CamposValor[static_cast<size_t>(k)];
}
double ValorD(int k) {
    return static_cast<double>(CamposValor[static_cast<size_t>(k)]);
}
const QString& Texto(int k) {
    return CamposTexto[static_cast<size_t>(k)];
}
// The field count SepareCampos returns is not used: the callers index the fields directly.
void Separar(const QString& linea) {
    int16_t n = 0;
    SepareCampos(linea, n, 0);
}

// Fields 1..12 of text style s. A size of zero or below resets the font, size, layer and DXF style
// to fixed values. After that, style 13 with an empty font takes all of style 7. Style 7 is
// already read then, because the caller goes through the styles in order from 1 to 50.
void LeerEstilo(int s, const QString& linea) {
    Separar(linea);
    EstiloTexto& e = EstilosTexto[static_cast<size_t>(s)];
    AsignarEntero(e.Alineacion, ValorD(1));
    AsignarEntero(e.Color, ValorD(2));
    e.EstiloDXF = Texto(3);
    e.Fuente = Texto(4);
    AsignarEntero(e.Cursiva, ValorD(5));
    e.CapaDXF = Texto(6);
    e.MargenInferiorTexto = Valor(7);
    e.MargenLateral = Valor(8);
    AsignarEntero(e.Negrita, ValorD(9));
    AsignarEntero(e.Subrayado, ValorD(10));
    AsignarEntero(e.Tachado, ValorD(11));
    e.Tamano = Valor(12);
    if (e.CapaDXF.isEmpty()) e.CapaDXF = QStringLiteral("0");
    if (e.Tamano <= 0) {
        e.Fuente = QStringLiteral("arial");
        e.Tamano = 8;
        e.CapaDXF = QStringLiteral("0");
        e.EstiloDXF = QStringLiteral("Reglilla100");
    }
    // This copy can only happen when the size was above 0, because the reset above always leaves a
    // font.
    if (s == 13 && e.Fuente.isEmpty()) e = EstilosTexto[7];
}

// Fields 1..7 of number format n, in the order LineaFormatoNumero writes them.
void LeerFormatoNumero(int n, const QString& linea) {
    Separar(linea);
    FormatoNumero& f = FormatosNumero[static_cast<size_t>(n)];
    AsignarEntero(f.DecimalesFijos, ValorD(1));
    AsignarEntero(f.DecimalesMaximos, ValorD(2));
    AsignarEntero(f.MinimasCifras, ValorD(3));
    f.Prefijo = Texto(4);
    f.AproximacionMilimetros = Valor(5);
    f.Sufijo = Texto(6);
    AsignarEntero(f.Unidad, ValorD(7));
}

// An extra page text: X, then Y, then the text.
void LeerTextoAdicional(TituloProyecto& t, const QString& linea) {
    Separar(linea);
    t.X = Valor(1);
    t.Y = Valor(2);
    t.Texto = Texto(3);
}

bool EdicionSinReferenciasImpresas() {
    const Edicion& e = EdicionActiva;
    return e.Vastrel || e.Brontal || e.Vimbre || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle || e.Curvane ||
           e.Oxtal || e.QW || e.Halvern || e.Dravon || e.Quenzel;
}

}  // namespace

// LeerCuatroValores reads the values back as fields 1..4 in this same order: X, Y, Ancho, Tamano.
QString CuatroValoresComoTexto(const AreaEtiqueta& a) {
    const QString dos = QStringLiteral("  ");
    return Str(a.X) + dos + Str(a.Y) + dos + Str(a.Ancho) + dos + Str(a.Tamano) + dos;
}

QString CuatroValoresComoTextoB(const AreaEtiqueta& a) {
    return CuatroValoresComoTexto(a);
}

AreaEtiqueta LeerCuatroValores(const QString& linea) {
    Separar(linea);
    return AreaEtiqueta{Valor(1), Valor(2), Valor(3), Valor(4)};
}

AreaEtiqueta LeerCuatroValoresB(const QString& linea) {
    return LeerCuatroValores(linea);
}

DisenoEtiqueta DisenoEtiquetaPorOmision() {
    DisenoEtiqueta d;
    d.ArchivoImagen = CarpetaPrograma() + QStringLiteral("\\EtiquetaProduccion.jpg");
    d.AnchoEtiqueta = 20.5f;
    d.AlturaEtiqueta = 25;
    d.MargenIzquierdo = 0.7f;
    d.MargenSuperior = 1.5f;
    auto& t = d.AreasTexto;
    t[AreaLineaDefinicion] = {13.3f, 3.6f, 0, 0};
    t[AreaDiametro] = {12.5f, 6.1f, 3, 12};
    t[AreaCantidad] = {11.3f, 5.3f, 4, 12};
    t[AreaLongitudTeorica] = {1.8f, 8.6f, 3, 12};
    t[AreaLongitudCorte] = {5.3f, 7.7f, 3, 12};
    t[AreaNumeroLinea] = {16, 12.3f, 4, 20};
    t[AreaPesoUnitario] = {12.1f, 7.7f, 3.5f, 12};
    t[AreaPesoTotal] = {13, 8.6f, 2.7f, 12};
    t[AreaCliente] = {12.2f, 4.4f, 7.8f, 12};
    t[AreaObra] = {0.5f, 12.3f, 10, 12};
    t[AreaNoCartilla] = {10.5f, 12.3f, 5, 16};
    t[AreaNoPedido] = {16.8f, 1.1f, 3, 14};
    t[AreaColada] = {0, 0, 0, 12};
    t[AreaFy] = {18.2f, 6.1f, 1.5f, 12};
    t[AreaUbicacion] = {13.3f, 3.6f, 6.4f, 12};
    auto& i = d.AreasImagen;
    i[AreaDiagrama] = {1, 13.5f, 18, 8};
    i[AreaColorBanco] = {10.7f, 12.7f, 5, 0.2f};
    i[AreaBarrasLinea] = {0.5f, 21, 9.5f, 2};
    i[AreaBarrasProduccion] = {10.3f, 21, 9.5f, 2};
    return d;
}

// Line layout: 1 marker, 2..51 styles, 52..71 number formats, 72..78 page numbers, 79..84 summary,
// format 0, element, logo and label lines, 85..88 label margins and limits, 89..91 colours and
// references, 92..102 extra texts, 103..122 production label, 123..127 page formats, 128 cut text.
QStringList LineasVariablesImpresion() {
    QStringList l;
    l << PrimeraLineaVariablesImpresion;
    for (int16_t s = 1; s <= 50; ++s) l << LineaEstiloDeTexto(s);
    for (int16_t n = 1; n <= 20; ++n) l << LineaFormatoNumero(n);
    for (float v : {MargenIzquierdoPagina, MargenDerechoPagina, MargenSuperiorPagina, MargenInferiorPagina,
                    AnchoUtilHoja, AltoUtilGuardado, InicioCuerpoGuardado}) {
        l << Numero(v);
    }
    l << LineaVariablesImpresion1();
    l << LineaFormatoPagina(0);
    l << LineaVariablesImpresion2();
    l << Numero(AltoLogo) + Numero(AnchoLogo) + Numero(PosicionXLogo) + Numero(PosicionYLogo) +
             NumeroEntero16(ColocarLogotipo);
    l << LineaVariablesImpresion4();
    l << LineaVariablesImpresion3();
    l << Numero(MargenIzquierdoEtiquetas) << Numero(MargenDerechoEtiquetas) << Numero(MargenSuperiorEtiquetas);
    l << Numero(MargenInferiorEtiquetas) + Numero(PesoMaximoPorEtiqueta) + Numero(CantidadMaximaPorEtiqueta);
    l << Numero(ColorCuadros);
    l << Numero(ColorDiagramas) + NumeroEntero16(ValorGuardadoColores) + NumeroEntero16(RellenarCabeceras);
    l << Str(Bandera(ImprimirReferencias)) + QStringLiteral("   ") + Str(Bandera(OrdenarPorReferencia));
    for (int16_t i = 1; i <= 10; ++i) l << LineaTextoAdicional(i);
    l << LineaTextoAdicional(0);
    const DisenoEtiqueta& d = DisenoEtiquetaProduccion;
    const QString dos = QStringLiteral("  ");
    l << Str(d.AlturaEtiqueta) + dos + Str(d.AnchoEtiqueta) + dos + Str(d.MargenSuperior) + dos +
             Str(d.MargenIzquierdo) + dos + TextoCitado(d.ArchivoImagen) + dos;
    for (AreaImagenEtiqueta a : OrdenAreasImagen) l << CuatroValoresComoTextoB(d.AreasImagen[a]);
    for (AreaTextoEtiqueta a : OrdenAreasTexto) l << CuatroValoresComoTexto(d.AreasTexto[a]);
    for (int16_t f = 1; f <= 5; ++f) l << LineaFormatoPagina(f);
    l << TextoCitado(TextoAdicionalCortes.Texto) + QStringLiteral(" ") + Str(TextoAdicionalCortes.X) +
             QStringLiteral(" ") + Str(TextoAdicionalCortes.Y);
    return l;
}

// A failure to open or to close the file gives the same message, with the writer's error text on
// its own line.
bool GuardarVariablesImpresion() {
    EscritorTexto archivo;
    if (archivo.Abrir(RutaLocal(ArchivoVariablesImpresion))) {
        for (const QString& linea : LineasVariablesImpresion()) archivo.EscribirLinea(linea);
        if (archivo.Cerrar()) return true;
    }
    MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ArchivoVariablesImpresion + QStringLiteral("\r") +
           archivo.Error());
    return false;
}

// All remaining lines are taken in before anything is parsed. The length check in
// LeerVariablesImpresionDeLineas can therefore refuse the file before any setting changes.
bool LeerVariablesImpresion(LectorTexto& archivo) {
    QStringList lineas;
    while (!archivo.FinDeArchivo()) lineas << archivo.LeerLinea();
    return LeerVariablesImpresionDeLineas(lineas);
}

bool LeerVariablesImpresionDeLineas(const QStringList& resto) {
    // Line n of the file is resto[n - 2].
    const auto Hay = [&resto](int n) { return n - 2 < resto.size(); };
    const auto L = [&resto](int n) { return resto[n - 2]; };
    // The file must go on at least to line 88, and to line 90 when it has line 89.
    if (!Hay(88) || (Hay(89) && !Hay(90))) return false;

    for (int s = 1; s <= 50; ++s) LeerEstilo(s, L(1 + s));
    for (int n = 1; n <= 20; ++n) LeerFormatoNumero(n, L(51 + n));

    MargenIzquierdoPagina = static_cast<float>(Val(L(72)));
    MargenDerechoPagina = static_cast<float>(Val(L(73)));
    MargenSuperiorPagina = static_cast<float>(Val(L(74)));
    MargenInferiorPagina = static_cast<float>(Val(L(75)));
    AnchoUtilHoja = static_cast<float>(Val(L(76)));
    // The working value and its saved copy both get the read value, so saving again writes back
    // what was read.
    AltoUtilHoja = AltoUtilGuardado = static_cast<float>(Val(L(77)));
    InicioCuerpoPagina = InicioCuerpoGuardado = static_cast<float>(Val(L(78)));

    Separar(L(79));
    AlturaFilaResumenElementos = Valor(1);
    AnchoDatosResumenElementos = Valor(2);
    AnchoNombreResumenElementos = Valor(3);
    Cabecera3ResumenElementos = Texto(4);
    AsignarEntero(OpcionResumenElementos, ValorD(5));

    LeerColumnasImpresion(0, L(80));

    Separar(L(81));
    AlturaRectangulo = Valor(1);
    AnchoRectangulo = Valor(2);
    Cabecera3ElementoPorElemento = Texto(3);
    FormatoCompactoRectangulos = Bandera(ValorD(4));
    SeparacionVerticalRectangulos = Valor(5);
    SeparacionHorizontalRectangulos = Valor(6);
    MedidaLibreElementoPorElemento = Valor(7);
    AlturaRectanguloPolilineas = Valor(8);
    AnchoRectanguloPolilineas = Valor(9);
    // A polyline rectangle size of zero or below gets 9 high and 18 wide.
    if (AlturaRectanguloPolilineas <= 0) AlturaRectanguloPolilineas = 9;
    if (AnchoRectanguloPolilineas <= 0) AnchoRectanguloPolilineas = 18;

    Separar(L(82));
    AltoLogo = Valor(1);
    AnchoLogo = Valor(2);
    PosicionXLogo = Valor(3);
    PosicionYLogo = Valor(4);
    ColocarLogotipo = Bandera(ValorD(5));

    Separar(L(83));
    ResumenPesoFilaDatos = Valor(1);
    ResumenPesoFilaTitulos = Valor(2);
    ResumenPesoDiametro = Valor(3);
    ResumenPesoCantidad = Valor(4);
    ResumenPesoColada = Valor(5);
    ResumenPesoLongitud = Valor(6);
    ResumenPesoPeso = Valor(7);
    ResumenPesoReferencia = Valor(8);
    ResumenPesoResistencia = Valor(9);
    Cabecera3ResumenPesos = Texto(10);
    ResumenPesoVUnitario = Valor(11);
    ResumenPesoVTotal = Valor(12);

    Separar(L(84));
    AlturaEtiqueta = Valor(1);
    AnchoEtiqueta = Valor(2);
    SeparacionVerticalEtiquetas = Valor(3);
    SeparacionHorizontalEtiquetas = Valor(4);
    AlturaUbicacionEtiqueta = Valor(5);
    EtiquetasVerticalContinuo = Bandera(ValorD(6));
    ImprimirEtiquetasEstandar = Bandera(ValorD(7));
    ImprimirCodigosDeBarras = Bandera(ValorD(8));
    AlturaCodigoDeBarras = Valor(9);
    LogoEnEtiquetas = Bandera(ValorD(10));
    AlturaLogoEtiquetasAlterna = Valor(11);
    AlturaLogoEtiquetas = Valor(12);
    ArchivoLogoEtiquetas = Texto(13);
    ImprimirDiagramaEnEtiquetas = Bandera(ValorD(14));
    // Taken before the field is used: a line without a fourteenth field gets -1 in place of what
    // Bandera gave.
    const bool sinCampo14 = Texto(14).isEmpty();
    TextoAdicionalEtiquetas = Texto(15);
    XTextoAdicionalEtiquetas = Valor(16);
    YTextoAdicionalEtiquetas = Valor(17);
    // Bar codes are at least 1 high. A label logo height of zero or below gets 1.3.
    if (AlturaCodigoDeBarras < 1) AlturaCodigoDeBarras = 1;
    if (AlturaLogoEtiquetas <= 0) AlturaLogoEtiquetas = 1.3f;
    // Only a logo that is surely not there, or a folder that is surely no logo, gives way to the default
    // one: the settings are saved with this path, and a logo the system could not look at stays the
    // office's choice.
    if (ArchivoLogoEtiquetas.isEmpty() || HallarSinMayusculas(ArchivoLogoEtiquetas) == Hallazgo::NoExiste ||
        HallarCarpetaSinMayusculas(ArchivoLogoEtiquetas) == Hallazgo::Existe) {
        ArchivoLogoEtiquetas = CarpetaPrograma() + QStringLiteral("\\ETIQUETAS.LOGO");
    }
    if (sinCampo14) ImprimirDiagramaEnEtiquetas = -1;

    MargenIzquierdoEtiquetas = static_cast<float>(Val(L(85)));
    MargenDerechoEtiquetas = static_cast<float>(Val(L(86)));
    MargenSuperiorEtiquetas = static_cast<float>(Val(L(87)));
    Separar(L(88));
    MargenInferiorEtiquetas = Valor(1);
    AsignarEntero(PesoMaximoPorEtiqueta, ValorD(2));
    AsignarEntero(CantidadMaximaPorEtiqueta, ValorD(3));
    // Limits below 1 get 1000 for the weight and 100 for the quantity.
    if (PesoMaximoPorEtiqueta < 1) PesoMaximoPorEtiqueta = 1000;
    if (CantidadMaximaPorEtiqueta < 1) CantidadMaximaPorEtiqueta = 100;

    if (Hay(89)) {
        AsignarEntero(ColorCuadros, Val(L(89)));
        Separar(L(90));
        AsignarEntero(ColorDiagramas, ValorD(1));
        AsignarEntero(ValorGuardadoColores, ValorD(2));
        // A stored colour value of 0 is read as 2.
        if (ValorGuardadoColores == 0) ValorGuardadoColores = 2;
        RellenarCabeceras = Bandera(ValorD(3));
    }
    if (Hay(91)) {
        Separar(L(91));
        ImprimirReferencias = Bandera(ValorD(1));
        OrdenarPorReferencia = Bandera(ValorD(2));
    }
    if (EdicionSinReferenciasImpresas()) ImprimirReferencias = 0;

    for (int i = 1; i <= 10; ++i) {
        if (Hay(91 + i)) LeerTextoAdicional(TextosAdicionales[static_cast<size_t>(i)], L(91 + i));
    }
    if (Hay(102)) LeerTextoAdicional(TextosAdicionales[0], L(102));

    if (!Hay(103)) {
        DisenoEtiquetaProduccion = DisenoEtiquetaPorOmision();
    } else {
        DisenoEtiqueta& d = DisenoEtiquetaProduccion;
        Separar(L(103));
        d.AlturaEtiqueta = Valor(1);
        d.AnchoEtiqueta = Valor(2);
        d.MargenSuperior = Valor(3);
        d.MargenIzquierdo = Valor(4);
        d.ArchivoImagen = Texto(5);
        int n = 104;
        for (AreaImagenEtiqueta a : OrdenAreasImagen) {
            d.AreasImagen[a] = LeerCuatroValoresB(Hay(n) ? L(n) : QString());
            ++n;
        }
        for (AreaTextoEtiqueta a : OrdenAreasTexto) {
            d.AreasTexto[a] = LeerCuatroValores(Hay(n) ? L(n) : QString());
            ++n;
        }
    }

    for (int f = 1; f <= 5; ++f) {
        if (Hay(122 + f)) {
            LeerColumnasImpresion(static_cast<int16_t>(f), L(122 + f));
        } else {
            FormatosPagina[static_cast<size_t>(f)] = FormatosPagina[0];
        }
    }

    if (Hay(128)) {
        Separar(L(128));
        TextoAdicionalCortes.Texto = Texto(1);
        TextoAdicionalCortes.X = Valor(2);
        TextoAdicionalCortes.Y = Valor(3);
    }
    // Once the length check has passed, the read always succeeds. Field values are taken as the
    // file gives them, apart from the defaults applied above.
    return true;
}
