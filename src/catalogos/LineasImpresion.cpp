/*
 * Builds each print-settings line by chaining the fields of one record or block through Linea,
 * which writes every item followed by its separator: numbers through Str, flags through
 * TextoPlano, texts quoted through TextoCitado. Each Linea* function that takes an index first
 * checks it against its table's range and returns an empty string outside it, then reads the
 * record from the shared print-settings tables. The order of the calls is the line's layout, since
 * readers take the fields back by position, so adding, removing or moving a call changes every
 * field after it.
 */
#include "catalogos/LineasImpresion.h"

#include "plataforma/ArchivoTexto.h"
#include "plataforma/TextoVB.h"

namespace {

// Separator widths are part of the written text: three blanks by default, two or one only where a
// call asks for them.
const QString Tres = QStringLiteral("   ");
const QString Dos = QStringLiteral("  ");
const QString Uno = QStringLiteral(" ");

// Appends items, each followed by its separator.
class Linea {
public:
    // One overload per field type, so each field goes to Str in its own type; a field of another
    // type would have to pick one of these.
    Linea& N(float v, const QString& sep = Tres) { return Pieza(Str(v), sep); }
    Linea& N(int16_t v, const QString& sep = Tres) { return Pieza(Str(v), sep); }
    Linea& N(int32_t v, const QString& sep = Tres) { return Pieza(Str(v), sep); }
    // Writes the value through TextoPlano instead of Str, unquoted.
    Linea& P(int16_t v, const QString& sep = Tres) { return Pieza(TextoPlano(v), sep); }
    Linea& T(const QString& v, const QString& sep = Tres) { return Pieza(TextoCitado(v), sep); }
    QString Texto() const { return texto_; }

private:
    // Returns the same object so that calls chain; the item always comes before its separator, so
    // a line ends with the last field's separator.
    Linea& Pieza(const QString& pieza, const QString& sep) {
        texto_ += pieza;
        texto_ += sep;
        return *this;
    }
    QString texto_;
};

// An empty separator: the field it follows is written with nothing after it, as the last field of
// the style line and of the first print-variables line.
const QString Nada;

}  // namespace

// Example: Arial is written as "Arial", with its surrounding double quotes.
QString TextoCitado(const QString& texto) {
    return QStringLiteral("\"") + TextoEntreComillas(texto) + QStringLiteral("\"");
}

// Styles run 0..50, so 51 and -1 both give an empty line.
QString LineaEstiloDeTexto(int16_t estilo) {
    if (estilo < 0 || estilo > 50) return QString();
    const EstiloTexto& e = EstilosTexto[static_cast<size_t>(estilo)];
    return Linea()
        .N(e.Alineacion)
        .N(e.Color)
        .T(e.EstiloDXF)
        .T(e.Fuente)
        .N(e.Cursiva)
        .T(e.CapaDXF)
        .N(e.MargenInferiorTexto)
        .N(e.MargenLateral)
        .N(e.Negrita)
        .N(e.Subrayado)
        .N(e.Tachado)
        .N(e.Tamano, Nada)
        .Texto();
}

QString LineaFormatoPagina(int16_t formato) {
    if (formato < 0 || formato >= NumeroFormatosPagina) return QString();
    const FormatoPagina& f = FormatosPagina[static_cast<size_t>(formato)];
    Linea l;
    l.N(f.AlturaFilaFigurasBasicas).N(f.AlturaFilaOtros).N(f.AlturaFilaPolilineas).N(f.AlturaFilaTitulos);
    l.N(f.AnchoCantidad).N(f.AnchoDiagrama).N(f.AnchoDiametro).N(f.AnchoLongitud).N(f.AnchoUbicacion);
    l.T(f.Cabecera3).P(f.UbicarRefuerzo);
    l.N(f.AnchoLongitudCorte).N(f.AnchoPesoTotal).N(f.ColumnasUbicacion).N(f.AnchoLongitudTotal).N(f.AnchoReferencia);
    l.N(f.OrdenCantidad).N(f.OrdenDiagrama).N(f.OrdenDiametro).N(f.OrdenLongitud).N(f.OrdenUbicacion);
    l.N(f.OrdenLongitudCorte).N(f.OrdenPesoTotal).N(f.OrdenLongitudTotal).N(f.OrdenReferencia);
    l.T(f.TituloCantidad).T(f.TituloDiagrama).T(f.TituloDiametro).T(f.TituloLongitud).T(f.TituloUbicacion);
    l.T(f.TituloLongitudCorte).T(f.TituloPesoTotal).T(f.TituloLongitudTotal).T(f.TituloReferencia);
    l.N(f.ImprimirSubtotales).N(f.AnchoPesoUnitario).N(f.OrdenPesoUnitario).T(f.TituloPesoUnitario);
    l.N(f.AlturaRayado);
    // Each hatched column adds three fields (width, order, title), so the number of fields on the
    // line follows the size of Rayados.
    for (const ColumnaRayada& r : f.Rayados) l.N(r.Ancho).N(r.Orden).T(r.Titulo);
    // Margins, free measures and the free texts are separated by one blank instead of three.
    l.N(f.MargenIzquierdo, Uno).N(f.MargenDerecho, Uno).N(f.MargenSuperior, Uno).N(f.MargenInferior, Uno);
    l.N(f.MedidaLibre1, Uno).N(f.MedidaLibre2, Uno).N(f.MedidaLibre3, Uno).N(f.MedidaLibre4, Uno);
    l.T(f.TextoLibre, Uno).T(f.TextoDerechoResumen, Uno);
    l.N(f.AnchoPesoBascula).N(f.OrdenPesoBascula).T(f.TituloPesoBascula);
    l.T(f.TextoAdicional, Uno).N(f.XTextoAdicional, Uno).N(f.YTextoAdicional, Uno);
    return l.Texto();
}

// Formats run 0..NumeroFormatosNumero-1; other values give an empty line.
QString LineaFormatoNumero(int16_t formato) {
    if (formato < 0 || formato >= NumeroFormatosNumero) return QString();
    const FormatoNumero& f = FormatosNumero[static_cast<size_t>(formato)];
    return Linea()
        .N(f.DecimalesFijos)
        .N(f.DecimalesMaximos)
        .N(f.MinimasCifras)
        .T(f.Prefijo)
        .N(f.AproximacionMilimetros)
        .T(f.Sufijo)
        .N(f.Unidad)
        .Texto();
}

// X, Y, then the quoted text, each followed by three blanks.
QString LineaTextoAdicional(int16_t titulo) {
    if (titulo < 0 || titulo >= NumeroTextosAdicionales) return QString();
    const TituloProyecto& t = TextosAdicionales[static_cast<size_t>(titulo)];
    return Linea().N(t.X).N(t.Y).T(t.Texto).Texto();
}

QString LineaVariablesImpresion1() {
    return Linea()
        .N(AlturaFilaResumenElementos)
        .N(AnchoDatosResumenElementos)
        .N(AnchoNombreResumenElementos)
        .T(Cabecera3ResumenElementos)
        .P(OpcionResumenElementos, Nada)
        .Texto();
}

QString LineaVariablesImpresion2() {
    return Linea()
        .N(AlturaRectangulo)
        .N(AnchoRectangulo)
        .T(Cabecera3ElementoPorElemento)
        .P(FormatoCompactoRectangulos)
        .N(SeparacionVerticalRectangulos)
        .N(SeparacionHorizontalRectangulos)
        .N(MedidaLibreElementoPorElemento)
        .N(AlturaRectanguloPolilineas)
        .N(AnchoRectanguloPolilineas)
        .Texto();
}

// The logo height and file and the extra text are followed by two blanks; every other field by
// three.
QString LineaVariablesImpresion3() {
    return Linea()
        .N(AlturaEtiqueta)
        .N(AnchoEtiqueta)
        .N(SeparacionVerticalEtiquetas)
        .N(SeparacionHorizontalEtiquetas)
        .N(AlturaUbicacionEtiqueta)
        .N(EtiquetasVerticalContinuo)
        .N(ImprimirEtiquetasEstandar)
        .N(ImprimirCodigosDeBarras)
        .N(AlturaCodigoDeBarras)
        .N(LogoEnEtiquetas)
        .N(AlturaLogoEtiquetasAlterna)
        .N(AlturaLogoEtiquetas, Dos)
        .T(ArchivoLogoEtiquetas, Dos)
        .N(ImprimirDiagramaEnEtiquetas)
        .T(TextoAdicionalEtiquetas, Dos)
        .N(XTextoAdicionalEtiquetas)
        .N(YTextoAdicionalEtiquetas)
        .Texto();
}

QString LineaVariablesImpresion4() {
    return Linea()
        .N(ResumenPesoFilaDatos)
        .N(ResumenPesoFilaTitulos)
        .N(ResumenPesoDiametro)
        .N(ResumenPesoCantidad)
        .N(ResumenPesoColada)
        .N(ResumenPesoLongitud)
        .N(ResumenPesoPeso)
        .N(ResumenPesoReferencia)
        .N(ResumenPesoResistencia)
        .T(Cabecera3ResumenPesos)
        .N(ResumenPesoVUnitario)
        .N(ResumenPesoVTotal)
        .Texto();
}
