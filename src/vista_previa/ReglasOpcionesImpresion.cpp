/*
 * Connects the print-options window to the print-settings globals. Each box is looked up by its
 * control name in one of four tables: numeric, text, whole-number, and page-checked. Boxes are
 * read and written through accessor functions, so the page format and number format in use are
 * picked at each access rather than when the tables are built. Numeric boxes are clamped by their
 * table entry. Page-checked boxes are stored only by RevisarCajaPagina, never by
 * EscribirCajaOpciones. Grid contents (columns, project titles, production-label areas) are
 * validated and applied here, along with opening, saving and copying settings files and label or
 * list logos.
 */
#include "vista_previa/ReglasOpcionesImpresion.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "entorno/DirectorioDatos.h"
#include "archivos/SesionDeListas.h"
#include "catalogos/Ayudas.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EstadoCompartido.h"

// Gives the printer page width and height in twips. When it is unset, answers false or gives a
// non-positive size, a letter page of 12240 by 15840 twips (8.5 by 11 inches) is used instead.
std::function<bool(int32_t&, int32_t&)> TamanoPaginaImpresora;
std::function<void()> RefrescarVistaPrevia;
// When set, it decides whether a chosen list logo counts as loaded. Without it,
// CambiarLogotipoListas decodes the file itself with QImageReader.
std::function<bool(const QString&)> CargarLogoVistaPrevia;
// Indexes EstilosTexto, clamped to 0..50 where it is used.
int16_t EstiloActual = 0;
// Indexes FormatosNumero; each use clamps it, 0..20 in the box tables and
// 0..NumeroFormatosNumero-1 in FormatoEditado.
int16_t UnidadActual = 0;

namespace {

// The number a box's text reads as, when a Single can hold it.
std::optional<float> Numero(const QString& texto) {
    // Text that is not finite, or whose size is beyond the largest float (for example "1e39"),
    // gives no value, and the callers then leave their field unchanged.
    const double v = Val(texto);
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(v);
}

// The whole number (halves to even) when a 16-bit, respectively 32-bit, integer can hold it.
std::optional<int16_t> Entero16(double v) {
    // The bounds are widened by one half so that values which round into range are accepted:
    // 32767.4 gives 32767, while 32767.6 gives nothing.
    if (!std::isfinite(v) || v < -32768.5 || v > 32767.5) return std::nullopt;
    return CInt(v);
}
std::optional<int32_t> Entero32(double v) {
    if (!std::isfinite(v) || v < -2147483648.5 || v > 2147483647.5) return std::nullopt;
    return CLng(v);
}

// FormatoGeneralEnUso clamps FormatoActual first, so this index always falls inside
// FormatosPagina.
FormatoPagina& F() {
    return FormatosPagina[size_t(FormatoGeneralEnUso())];
}

// Debajo and HastaIncluido raise a value below the bound up to the bound, and Encima lowers a
// value above it. For example, 0.2 in TextoGE6 becomes 0.5, and 7 in a label separation box
// becomes 5.
enum class Limite { Ninguno, Debajo, HastaIncluido, Encima };

// The field is reached through a function returning a reference, so that F() and UnidadActual are
// read each time the box is accessed. Padded boxes are shown with Str instead of TextoPlano.
struct CajaNumero {
    const char* control;
    float& (*campo)();
    Limite limite = Limite::Ninguno;
    float valor = 0;
    TipoCaja tipo = TipoCaja::Numero;
};
struct CajaTexto {
    const char* control;
    QString& (*campo)();
};

// Captureless lambdas, so they convert to the plain function pointers the tables hold.
#define CAMPO(expr) [](void) -> float& { return expr; }
#define TEXTO(expr) [](void) -> QString& { return expr; }

// Names are matched by exact, case-sensitive comparison, and the first entry with a name wins. The
// four page and four logo boxes also stand in CajasPagina, which changes how they are written.
const CajaNumero CajasNumero[] = {
    // Dispatch list: the page format in use.
    {"TextoXadicional", CAMPO(F().XTextoAdicional)},
    {"TextoYadicional", CAMPO(F().YTextoAdicional)},
    {"TextOMSUP", CAMPO(F().MargenSuperior)},
    {"TextOMINF", CAMPO(F().MargenInferior)},
    {"TextOMIZQ", CAMPO(F().MargenIzquierdo)},
    {"TextOMDER", CAMPO(F().MargenDerecho)},
    {"TextoGE6", CAMPO(F().AlturaFilaTitulos), Limite::Debajo, 0.5f},
    {"TextoGE7", CAMPO(F().AlturaFilaFigurasBasicas), Limite::Debajo, 0.5f},
    {"TextoGE8", CAMPO(F().AlturaFilaPolilineas)},
    {"TextoGE9", CAMPO(F().AlturaFilaOtros), Limite::Debajo, 0.5f},
    {"TextoRayas", CAMPO(F().AlturaRayado), Limite::Debajo, 0.05f},
    // Element-by-element lists.
    {"Textoee1", CAMPO(AnchoRectangulo), Limite::HastaIncluido, 4},
    {"Textoee2", CAMPO(AlturaRectangulo), Limite::HastaIncluido, 2},
    {"Textoee3", CAMPO(SeparacionVerticalRectangulos)},
    {"Textoee4", CAMPO(SeparacionHorizontalRectangulos)},
    {"Textoanchopolilineas", CAMPO(AnchoRectanguloPolilineas), Limite::Debajo, 4},
    {"TextoAlturapolilineas", CAMPO(AlturaRectanguloPolilineas), Limite::Debajo, 4},
    // Weight summary.
    {"TextoResumenPesoReferencia", CAMPO(ResumenPesoReferencia)},
    {"TextoResumenPesoColada", CAMPO(ResumenPesoColada)},
    {"TextoResumenPesoDiametro", CAMPO(ResumenPesoDiametro)},
    {"TextoResumenPesoResistencia", CAMPO(ResumenPesoResistencia)},
    {"TextoResumenPesoLongitud", CAMPO(ResumenPesoLongitud)},
    {"TextoResumenPesoCantidad", CAMPO(ResumenPesoCantidad)},
    {"TextoResumenPesoPeso", CAMPO(ResumenPesoPeso)},
    {"TextoResumenPesoVUnitario", CAMPO(ResumenPesoVUnitario)},
    {"TextoResumenPesoVTotal", CAMPO(ResumenPesoVTotal)},
    {"TextoResumenPesoFilaTitulos", CAMPO(ResumenPesoFilaTitulos)},
    {"TextoResumenPesoFilaDatos", CAMPO(ResumenPesoFilaDatos)},
    // Element summary and cuttings.
    {"TextoEpE1", CAMPO(AnchoNombreResumenElementos)},
    {"TextoEpE2", CAMPO(AnchoDatosResumenElementos)},
    {"TextoEpE3", CAMPO(AlturaFilaResumenElementos)},
    {"XTextoAdicional_cortes", CAMPO(TextoAdicionalCortes.X)},
    {"YTextoAdicional_cortes", CAMPO(TextoAdicionalCortes.Y)},
    // Printer and titles: checked against the page.
    {"TextoMargenSuperiorpagina", CAMPO(MargenSuperiorPagina)},
    {"TextoMargenInferiorPagina", CAMPO(MargenInferiorPagina)},
    {"TextoMargenIzquierdaPagina", CAMPO(MargenIzquierdoPagina)},
    {"TextoMargenDerechaPagina", CAMPO(MargenDerechoPagina)},
    {"TextoLogox1", CAMPO(PosicionXLogo), Limite::Ninguno, 0, TipoCaja::Padded},
    {"TextoLogoy1", CAMPO(PosicionYLogo), Limite::Ninguno, 0, TipoCaja::Padded},
    {"TextoLogoAncho", CAMPO(AnchoLogo), Limite::Ninguno, 0, TipoCaja::Padded},
    {"TextoLogoAltura", CAMPO(AltoLogo), Limite::Ninguno, 0, TipoCaja::Padded},
    // Labels.
    {"xTextoadicionaletiquetas", CAMPO(XTextoAdicionalEtiquetas)},
    {"yTextoadicionaletiquetas", CAMPO(YTextoAdicionalEtiquetas)},
    {"TextoAnchoEtiquetas", CAMPO(AnchoEtiqueta), Limite::Debajo, 2},
    {"TextoAlturaEtiquetas", CAMPO(AlturaEtiqueta), Limite::Debajo, 2},
    {"TextoSeparacionVerticalEtiquetas", CAMPO(SeparacionVerticalEtiquetas), Limite::Encima, 5},
    {"TextoSeparacionHorizontalEtiquetas", CAMPO(SeparacionHorizontalEtiquetas), Limite::Encima, 5},
    {"Textoee5", CAMPO(AlturaUbicacionEtiqueta)},
    {"Textoee6", CAMPO(AlturaCodigoDeBarras), Limite::Debajo, 1},
    {"TextoMargenSuperiorEtiquetas", CAMPO(MargenSuperiorEtiquetas)},
    {"TextoMargenInferiorEtiquetas", CAMPO(MargenInferiorEtiquetas)},
    {"TextoMargenIzquierdaEtiquetas", CAMPO(MargenIzquierdoEtiquetas)},
    {"TextoMargenDerechaEtiquetas", CAMPO(MargenDerechoEtiquetas)},
    // Production label.
    {"TextoAncho", CAMPO(DisenoEtiquetaProduccion.AnchoEtiqueta), Limite::Debajo, 2},
    {"TextoAltura", CAMPO(DisenoEtiquetaProduccion.AlturaEtiqueta), Limite::Debajo, 2},
    {"TextoMargenIzquierda", CAMPO(DisenoEtiquetaProduccion.MargenIzquierdo)},
    {"TextoMargenSuperior", CAMPO(DisenoEtiquetaProduccion.MargenSuperior)},
    // Number formats.
    {"TextoRedondeomilimetros",
     CAMPO(FormatosNumero[size_t(std::clamp<int>(UnidadActual, 0, 20))].AproximacionMilimetros)},
};

// Text boxes are stored exactly as typed, with no check.
const CajaTexto CajasTexto[] = {
    {"Textocabecera3General", TEXTO(F().Cabecera3)},
    {"TextoDerechoresumen", TEXTO(F().TextoDerechoResumen)},
    {"TextoAdicional", TEXTO(F().TextoAdicional)},
    {"Textocabecera3EE", TEXTO(Cabecera3ElementoPorElemento)},
    {"TextoCabecera3ResumenPesos", TEXTO(Cabecera3ResumenPesos)},
    {"Textcabecera3ElementoPorElemento", TEXTO(Cabecera3ResumenElementos)},
    {"TextoAdicional_cortes", TEXTO(TextoAdicionalCortes.Texto)},
    {"Textoadicional_etiquetas", TEXTO(TextoAdicionalEtiquetas)},
    {"TextoPrefijoUnidades", TEXTO(FormatosNumero[size_t(std::clamp<int>(UnidadActual, 0, 20))].Prefijo)},
    {"TextoSufijoUnidades", TEXTO(FormatosNumero[size_t(std::clamp<int>(UnidadActual, 0, 20))].Sufijo)},
};

#undef CAMPO
#undef TEXTO

// The boxes with rules of their own, shown as whole numbers.
struct CajaEntera {
    // TextoGE12 holds a 16-bit column count; the two label limits are 32-bit, hence the variant.
    const char* control;
    std::variant<int16_t*, int32_t*> (*campo)();
};
const CajaEntera CajasEnteras[] = {
    {"TextoGE12", [] { return std::variant<int16_t*, int32_t*>(&F().ColumnasUbicacion); }},
    {"Textocantidadetiqueta", [] { return std::variant<int16_t*, int32_t*>(&CantidadMaximaPorEtiqueta); }},
    {"TextoPesoEtiqueta", [] { return std::variant<int16_t*, int32_t*>(&PesoMaximoPorEtiqueta); }},
};

// Linear search; nullptr for a name that is not in the table.
const CajaNumero* BuscarNumero(const QString& control) {
    for (const CajaNumero& c : CajasNumero)
        if (control == QLatin1String(c.control)) return &c;
    return nullptr;
}
const CajaTexto* BuscarTexto(const QString& control) {
    for (const CajaTexto& c : CajasTexto)
        if (control == QLatin1String(c.control)) return &c;
    return nullptr;
}
const CajaEntera* BuscarEntera(const QString& control) {
    for (const CajaEntera& c : CajasEnteras)
        if (control == QLatin1String(c.control)) return &c;
    return nullptr;
}

// alto chooses whether the page height or the page width bounds the value. mensaje is the text
// shown when the check fails. alCambiar is only reported through CajaPaginaAlCambiar.
struct CajaPagina {
    const char* control;
    bool alto;
    const char* mensaje;
    bool alCambiar;
};
const CajaPagina CajasPagina[] = {
    {"TextoMargenSuperiorpagina", true, "Valor no válido de margen superior", false},
    {"TextoMargenInferiorPagina", true, "Valor no válido de margen inferior", false},
    {"TextoMargenIzquierdaPagina", false, "Valor no válido de margen izquierda", false},
    {"TextoMargenDerechaPagina", false, "Valor no válido de margen derecha", false},
    {"TextoMargenSuperiorEtiquetas", true, "Valor no válido de margen superior", true},
    {"TextoMargenInferiorEtiquetas", true, "Valor no válido de margen inferior", false},
    {"TextoMargenIzquierdaEtiquetas", false, "Valor no válido de margen izquierda", false},
    {"TextoMargenDerechaEtiquetas", false, "Valor no válido de margen derecha", false},
    {"TextoLogox1", false, "Valor no válido de margen izquierda", false},
    {"TextoLogoy1", true, "Valor no válido de margen superior", false},
    {"TextoLogoAncho", false, "Valor no válido para ancho", false},
    {"TextoLogoAltura", true, "Valor no válido para altura", true},
};
const CajaPagina* BuscarPagina(const QString& control) {
    for (const CajaPagina& c : CajasPagina)
        if (control == QLatin1String(c.control)) return &c;
    return nullptr;
}

// Clamped so that an out-of-range UnidadActual edits the first or the last format instead of
// reading past the array.
FormatoNumero& FormatoEditado() {
    return FormatosNumero[size_t(std::clamp<int>(UnidadActual, 0, NumeroFormatosNumero - 1))];
}

}  // namespace

// The clamped value is written back, so an out-of-range FormatoActual stays corrected. For
// example, with five formats, 9 becomes 4 and -3 becomes 0.
int16_t FormatoGeneralEnUso() {
    if (FormatoActual < 0 || FormatoActual >= NumeroFormatosPagina)
        FormatoActual = int16_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1));
    return FormatoActual;
}

// Text boxes come first, then numeric boxes, then whole-number boxes, each group in its table's
// order.
QStringList CajasOpciones() {
    QStringList r;
    for (const CajaTexto& c : CajasTexto) r << QLatin1String(c.control);
    for (const CajaNumero& c : CajasNumero) r << QLatin1String(c.control);
    for (const CajaEntera& c : CajasEnteras) r << QLatin1String(c.control);
    return r;
}

// Any name not found among the numeric or whole-number boxes, including an unknown one, is
// reported as a text box.
TipoCaja TipoCajaOpciones(const QString& control) {
    if (const CajaNumero* c = BuscarNumero(control)) return c->tipo;
    if (BuscarEntera(control)) return TipoCaja::Numero;
    return TipoCaja::Texto;
}

bool EsCajaPagina(const QString& control) {
    return BuscarPagina(control) != nullptr;
}

bool CajaPaginaAlCambiar(const QString& control) {
    const CajaPagina* c = BuscarPagina(control);
    return c != nullptr && c->alCambiar;
}

// Answers false only for a control no table knows. Unreadable or out-of-range numbers still answer
// true and leave the field as it was.
bool EscribirCajaOpciones(const QString& control, const QString& texto) {
    if (const CajaTexto* c = BuscarTexto(control)) {
        c->campo() = texto;
        return true;
    }
    if (const CajaEntera* c = BuscarEntera(control)) {
        const double v = Val(texto);
        if (control == QLatin1String("TextoGE12")) {
            // Rounded down, then made non-negative: -2.7 gives 3, 2.7 gives 2.
            if (const auto n = Entero16(std::fabs(std::floor(v)))) *std::get<int16_t*>(c->campo()) = *n;
        } else if (control == QLatin1String("TextoPesoEtiqueta")) {
            // Weight limit: the magnitude is rounded with halves to even, with 1 as the floor.
            // "-7.6" stores 8, "0.2" rounds to 0 and stores 1, and "2.5" stores 2.
            if (const auto n = Entero32(std::fabs(v))) *std::get<int32_t*>(c->campo()) = std::max<int32_t>(*n, 1);
        } else if (const auto n = Entero32(v)) {
            *std::get<int32_t*>(c->campo()) = std::max<int32_t>(*n, 1);
        }
        return true;
    }
    const CajaNumero* c = BuscarNumero(control);
    if (c == nullptr) return false;
    // The boxes checked against the page are stored by their check.
    if (EsCajaPagina(control)) return true;
    const std::optional<float> v = Numero(texto);
    // A number that cannot be read keeps the previous value; it is not reported as an error.
    if (!v) return true;
    float valor = *v;
    // Clamps to the entry's bound; the bound itself is accepted unchanged.
    switch (c->limite) {
        case Limite::Debajo:
            if (valor < c->valor) valor = c->valor;
            break;
        case Limite::HastaIncluido:
            if (valor <= c->valor) valor = c->valor;
            break;
        case Limite::Encima:
            if (valor > c->valor) valor = c->valor;
            break;
        case Limite::Ninguno:
            break;
    }
    c->campo() = valor;
    return true;
}

// Gives an empty string for an unknown control.
QString TextoCajaOpciones(const QString& control) {
    if (const CajaTexto* c = BuscarTexto(control)) return c->campo();
    if (const CajaEntera* c = BuscarEntera(control)) {
        const auto campo = c->campo();
        if (std::holds_alternative<int16_t*>(campo)) return TextoPlano(*std::get<int16_t*>(campo));
        return TextoPlano(*std::get<int32_t*>(campo));
    }
    if (const CajaNumero* c = BuscarNumero(control)) {
        return c->tipo == TipoCaja::Padded ? Str(c->campo()) : TextoPlano(c->campo());
    }
    return QString();
}

// Answers false when the control is not page-checked. Otherwise it accepts values from 0 up to and
// including the page height or width, converted to centimetres. On a failure it shows the entry's
// message, keeps the answer in ValorAuxiliar and leaves the field unchanged.
bool RevisarCajaPagina(const QString& control, const QString& texto) {
    const CajaPagina* p = BuscarPagina(control);
    const CajaNumero* c = BuscarNumero(control);
    if (p == nullptr || c == nullptr) return false;
    int32_t ancho = 12240, alto = 15840;  // a letter page when no printer tells its own
    if (TamanoPaginaImpresora) {
        int32_t a = 0, h = 0;
        if (TamanoPaginaImpresora(a, h) && a > 0 && h > 0) {
            ancho = a;
            alto = h;
        }
    }
    const float pagina = TwipsACm(float(p->alto ? alto : ancho));
    const std::optional<float> v = Numero(texto);
    if (!v || *v < 0 || *v > pagina) {
        ValorAuxiliar = MsgBox(QString::fromUtf8(p->mensaje), vbOKOnly, QStringLiteral("Error de margen"));
        return false;
    }
    c->campo() = *v;
    return true;
}

// Both -50 and 50 are accepted. An unreadable value or one outside the range leaves the style's
// margin unchanged and answers false.
bool RevisarMargenInferiorTexto(const QString& texto) {
    EstiloTexto& e = EstilosTexto[size_t(std::clamp<int>(EstiloActual, 0, 50))];
    const std::optional<float> v = Numero(texto);
    if (v && *v >= -50 && *v <= 50) {
        e.MargenInferiorTexto = *v;
        return true;
    }
    ValorAuxiliar = MsgBox(QStringLiteral("La margen inferior de los textos debe estar entre -50 y 50 cm"), vbOKOnly,
                           QStringLiteral("Error en margen inferior de textos"));
    return false;
}

// Ulmeta and Krastel keep their label logo height in a separate field, so each edition edits only
// its own.
float& AlturaLogoEtiquetasDeEdicion() {
    return EdicionActiva.Ulmeta || EdicionActiva.Krastel ? AlturaLogoEtiquetasAlterna : AlturaLogoEtiquetas;
}

// Unreadable text keeps the previous height, and that height then decides: a stored height of zero
// or less still switches the labels' logo off.
void CambiarAlturaLogoEtiquetas(const QString& texto) {
    float& altura = AlturaLogoEtiquetasDeEdicion();
    if (const std::optional<float> v = Numero(texto)) altura = *v;
    // The height the box shows, the one just typed, decides: the other field is neither shown nor
    // used by this edition's labels.
    if (altura <= 0) LogoEnEtiquetas = 0;
}

// Only switches the logo off when the text reads zero or less. The height itself is stored by
// CambiarAlturaLogoEtiquetas.
void SalirAlturaLogoEtiquetas(const QString& texto) {
    if (Val(texto) <= 0) LogoEnEtiquetas = 0;
}

// Keeps the number of fixed decimals no greater than the maximum by raising the maximum. Answers
// the value the other box must now show, or -1 when nothing else changed or the text was
// unreadable. Example: fixed 4 with a maximum of 2 sets the maximum to 4 and answers 4.
int16_t CambiarDecimalesFijos(const QString& texto) {
    FormatoNumero& f = FormatoEditado();
    const auto n = Entero16(Val(texto));
    if (!n) return -1;
    f.DecimalesFijos = *n;
    if (f.DecimalesFijos > f.DecimalesMaximos) {
        f.DecimalesMaximos = f.DecimalesFijos;
        return f.DecimalesMaximos;
    }
    return -1;
}

// The mirror rule, lowering the fixed decimals instead. Example: a maximum of 1 with fixed 3 sets
// fixed to 1 and answers 1.
int16_t CambiarDecimalesPosibles(const QString& texto) {
    FormatoNumero& f = FormatoEditado();
    const auto n = Entero16(Val(texto));
    if (!n) return -1;
    f.DecimalesMaximos = *n;
    if (f.DecimalesFijos > f.DecimalesMaximos) {
        f.DecimalesFijos = f.DecimalesMaximos;
        return f.DecimalesFijos;
    }
    return -1;
}

// Stores -1 for on and 0 for off. Answers true only when turning codes on raised a barcode height
// below 1 up to 1.
bool CambiarCodigosDeBarras(bool marcado) {
    ImprimirCodigosDeBarras = marcado ? -1 : 0;
    if (marcado && AlturaCodigoDeBarras < 1) {
        AlturaCodigoDeBarras = 1;
        return true;
    }
    return false;
}

// A cancelled dialog answers true with nothing changed. A file that opens but has the wrong first
// line clears ArchivoVariablesImpresion. After a successful read, the loaded file is copied to
// ultimo.KstImp in the program folder, unless it already is that file.
bool AbrirVariablesImpresion() {
    OpcionesArchivo o;
    o.titulo = QStringLiteral("Abrir Archivo Impresión Kestra");
    o.filtro = QStringLiteral("Archivo De Variables(*.KstImp)|*.KstImp|");
    const QString ruta = DialogoAbrirArchivo(o);
    if (ruta.isEmpty()) return true;
    LectorTexto lector;
    if (lector.Abrir(ruta) != LecturaOpcional::Leido) {
        // The settings in use stay, and so does the name they are saved under.
        MsgBox(QStringLiteral("No fue posible abrir el archivo ") + ruta + QStringLiteral("\r") + lector.Motivo(),
               vbOKOnly);
        return false;
    }
    ArchivoVariablesImpresion = ruta;
    if (lector.LeerLinea() != PrimeraLineaVariablesImpresion) {
        MsgBox(QStringLiteral("El archivo no es válido"), vbOKOnly);
        ArchivoVariablesImpresion.clear();
        return false;
    }
    if (!LeerVariablesImpresion(lector)) return false;
    // Clamps the FormatoActual that was just read, before any box reaches the page formats through
    // F().
    FormatoGeneralEnUso();
    const QString ultimo = RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp")));
    // The paths are normalised and compared without case, so the file is never copied onto itself.
    if (QDir::cleanPath(RutaLocal(ruta)).toUpper() != QDir::cleanPath(ultimo).toUpper()) {
        QString error;
        if (!CopiarArchivoSeguro(RutaLocal(ruta), ultimo, &error)) {
            MsgBox(QStringLiteral("No fue posible copiar el archivo ") + ruta + QStringLiteral("  en  ") + ultimo +
                       QStringLiteral("\r") + error,
                   vbOKOnly);
            return false;
        }
    }
    return true;
}

// The name the dialog gives becomes ArchivoVariablesImpresion before anything is saved.
void GuardarVariablesImpresionComo() {
    OpcionesArchivo o;
    o.titulo = QStringLiteral("Abrir Archivo Impresión Kestra");
    o.filtro = QStringLiteral("Archivo De Variables(*.KstImp)|*.KstImp|");
    ArchivoVariablesImpresion = DialogoGuardarArchivo(o);
    // A cancelled dialog names no file: nothing is written.
    if (ArchivoVariablesImpresion.trimmed().isEmpty()) return;
    GuardarVariablesImpresion();
}

// Cancelling keeps the current ArchivoLogo but still reloads and checks it. A logo that fails to
// load restores the previous name. A failed copy to ultimo.logo is only reported; the chosen logo
// stays in use.
void CambiarLogotipoListas() {
    const QString anterior = ArchivoLogo;
    OpcionesArchivo o;
    o.filtro = QStringLiteral("Imágenes(*.bmp;*.jpg)|*.bmp;*.jpg|");
    o.nombreInicial = ArchivoLogo;
    const QString elegido = DialogoAbrirArchivo(o);
    if (!elegido.isEmpty()) ArchivoLogo = elegido;
    bool cargado = false;
    if (CargarLogoVistaPrevia) {
        cargado = CargarLogoVistaPrevia(ArchivoLogo);
    } else {
        QImageReader lector(RutaLocal(ArchivoLogo));
        lector.setDecideFormatFromContent(true);
        cargado = !lector.read().isNull();
    }
    if (!cargado) {
        MsgBox(QStringLiteral("El mapa de bits no es válido"), vbOKOnly);
        ArchivoLogo = anterior;
        return;
    }
    const QString ultimo = RutaLocal(UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.logo")));
    if (QDir::cleanPath(ultimo).toUpper() != QDir::cleanPath(RutaLocal(ArchivoLogo)).toUpper()) {
        QString error;
        if (!CopiarArchivoSeguro(RutaLocal(ArchivoLogo), ultimo, &error))
            MsgBox(QStringLiteral("No fue posible copiar el archivo ") + ArchivoLogo + QStringLiteral("  en  ") + ultimo +
                       QStringLiteral("\r") + error,
                   vbOKOnly);
    }
}

// The printer the rest of the program uses.
ImpresoraElegida ImpresoraConfigurada;

// The dialog works on a copy, which is stored only when the dialog confirms the choice.
void ConfigurarImpresora() {
    ImpresoraElegida elegida = ImpresoraConfigurada;
    if (DialogoElegirImpresora(elegida)) ImpresoraConfigurada = elegida;
}

namespace {

// A row outside the list reads as an empty string.
QString Celda(const FilasCuadricula& filas, int fila, int columna) {
    if (fila < 0 || fila >= filas.size()) return QString();
    return filas[fila].value(columna);
}

// An unreadable or missing cell reads as 0.
float NumeroCelda(const FilasCuadricula& filas, int fila, int columna) {
    return Numero(Celda(filas, fila, columna)).value_or(0.0f);
}

// The page in centimetres: width and height of the current printer, a letter page without one.
void PaginaCm(float& ancho, float& alto) {
    int32_t a = 12240, h = 15840;
    if (TamanoPaginaImpresora) {
        int32_t x = 0, y = 0;
        if (TamanoPaginaImpresora(x, y) && x > 0 && y > 0) {
            a = x;
            h = y;
        }
    }
    ancho = TwipsACm(float(a));
    alto = TwipsACm(float(h));
}

// Pointers to members let a single loop fill the width, order and title of each named column of
// the format.
struct ColumnaDeFormato {
    float FormatoPagina::*ancho;
    int16_t FormatoPagina::*orden;
    QString FormatoPagina::*titulo;
};
// Grid rows 1..11 in their order.
const ColumnaDeFormato ColumnasDeLaCuadricula[] = {
    {&FormatoPagina::AnchoDiagrama, &FormatoPagina::OrdenDiagrama, &FormatoPagina::TituloDiagrama},
    {&FormatoPagina::AnchoCantidad, &FormatoPagina::OrdenCantidad, &FormatoPagina::TituloCantidad},
    {&FormatoPagina::AnchoDiametro, &FormatoPagina::OrdenDiametro, &FormatoPagina::TituloDiametro},
    {&FormatoPagina::AnchoLongitud, &FormatoPagina::OrdenLongitud, &FormatoPagina::TituloLongitud},
    {&FormatoPagina::AnchoPesoTotal, &FormatoPagina::OrdenPesoTotal, &FormatoPagina::TituloPesoTotal},
    {&FormatoPagina::AnchoUbicacion, &FormatoPagina::OrdenUbicacion, &FormatoPagina::TituloUbicacion},
    {&FormatoPagina::AnchoReferencia, &FormatoPagina::OrdenReferencia, &FormatoPagina::TituloReferencia},
    {&FormatoPagina::AnchoLongitudTotal, &FormatoPagina::OrdenLongitudTotal, &FormatoPagina::TituloLongitudTotal},
    {&FormatoPagina::AnchoLongitudCorte, &FormatoPagina::OrdenLongitudCorte, &FormatoPagina::TituloLongitudCorte},
    {&FormatoPagina::AnchoPesoUnitario, &FormatoPagina::OrdenPesoUnitario, &FormatoPagina::TituloPesoUnitario},
    {&FormatoPagina::AnchoPesoBascula, &FormatoPagina::OrdenPesoBascula, &FormatoPagina::TituloPesoBascula},
};

}  // namespace

// Every order from 1 to 17 must appear in column 2 of rows 0..16. Since there are only 17 rows, a
// repeated order means another is absent, and the message names the lowest missing order. Nothing
// is written when the check fails.
bool AplicarColumnasGenerales(const FilasCuadricula& filas) {
    // Rows 0..16 of the list are the grid rows 1..17; column 1 width, 2 order, 3 title.
    for (int n = 1; n <= 17; ++n) {
        bool hallado = false;
        // The comparison is exact, so "3.0" matches 3 but "3.4" matches nothing, even though the
        // stored order would later round it to 3.
        for (int r = 0; r < 17 && !hallado; ++r) hallado = Val(Celda(filas, r, 2)) == double(n);
        if (!hallado) {
            MsgBox(QStringLiteral("No se encontró la columna con orden ") + QString::number(n), vbOKOnly);
            return false;
        }
    }
    FormatoPagina& f = F();
    // Widths are stored as magnitudes, so "-2.5" stores 2.5; orders are rounded with halves to
    // even.
    auto ancho = [&](int r) { return std::fabs(NumeroCelda(filas, r, 1)); };
    auto orden = [&](int r) { return CInt(Val(Celda(filas, r, 2))); };
    int r = 0;
    for (const ColumnaDeFormato& c : ColumnasDeLaCuadricula) {
        f.*(c.ancho) = ancho(r);
        f.*(c.orden) = orden(r);
        f.*(c.titulo) = Celda(filas, r, 3);
        ++r;
    }
    // The ruled columns take the rows after the eleven named ones, in the order of f.Rayados.
    for (ColumnaRayada& rayado : f.Rayados) {
        rayado.Ancho = ancho(r);
        rayado.Orden = orden(r);
        rayado.Titulo = Celda(filas, r, 3);
        ++r;
    }
    return true;
}

// Every row is checked before any is written, so a rejected row leaves TextosAdicionales as it
// was. x must lie in [0, page width) and y in [0, page height), in centimetres. An unreadable cell
// reads 0 and passes the check.
bool AplicarTitulosProyecto(const FilasCuadricula& filas) {
    float ancho = 0, alto = 0;
    PaginaCm(ancho, alto);
    for (int k = 0; k < NumeroTextosAdicionales; ++k) {
        const float x = NumeroCelda(filas, k, 0);
        const float y = NumeroCelda(filas, k, 1);
        const char* mensaje = nullptr;
        if (x < 0) {
            mensaje = "La margen izquierda no puede ser menor que cero";
        } else if (x >= ancho) {
            mensaje = "La margen izquierda no puede ser mayor que el ancho de la página";
        } else if (y < 0) {
            mensaje = "La margen superior no puede ser menor que cero";
        } else if (y >= alto) {
            mensaje = "La margen superior no puede ser mayor que la altura de la página";
        }
        if (mensaje != nullptr) {
            MsgBox(QString::fromUtf8(mensaje), vbOKOnly);
            return false;
        }
    }
    for (int k = 0; k < NumeroTextosAdicionales; ++k) {
        TextosAdicionales[size_t(k)] = {NumeroCelda(filas, k, 0), NumeroCelda(filas, k, 1), Celda(filas, k, 2)};
    }
    return true;
}

// Text sizes are stored as magnitudes, while image areas keep their sign. Missing rows store
// zeros.
void AplicarTextosEtiquetaProduccion(const FilasCuadricula& filas) {
    // Rows in the order of the label's text fields.
    for (int i = 0; i < NumeroAreasTexto; ++i) {
        AreaEtiqueta& a = DisenoEtiquetaProduccion.AreasTexto[size_t(i)];
        a.X = NumeroCelda(filas, i, 1);
        a.Y = NumeroCelda(filas, i, 2);
        a.Ancho = NumeroCelda(filas, i, 3);
        a.Tamano = std::fabs(NumeroCelda(filas, i, 4));
    }
}

void AplicarAreasEtiquetaProduccion(const FilasCuadricula& filas) {
    for (int j = 0; j < NumeroAreasImagen; ++j) {
        AreaEtiqueta& a = DisenoEtiquetaProduccion.AreasImagen[size_t(j)];
        a.X = NumeroCelda(filas, j, 1);
        a.Y = NumeroCelda(filas, j, 2);
        a.Ancho = NumeroCelda(filas, j, 3);
        a.Tamano = NumeroCelda(filas, j, 4);
    }
}

// A cancelled dialog counts as a failure: it shows the bitmap message and keeps the previous path.
// A chosen image is copied to the label kind's fixed file in the program folder, and a failed copy
// also restores the previous path.
void CambiarLogoEtiquetas(bool produccion) {
    QString& ruta = produccion ? DisenoEtiquetaProduccion.ArchivoImagen : ArchivoLogoEtiquetas;
    const QString anterior = ruta;
    OpcionesArchivo o;
    o.filtro = QStringLiteral("Imágenes(*.bmp;*.jpg)|*.bmp;*.jpg|");
    o.nombreInicial = ruta;
    const QString elegido = DialogoAbrirArchivo(o);
    const QString copia =
        RutaLocal(UnirRuta(CarpetaPrograma(), produccion ? QStringLiteral("\\ETIQUETASproduccion.logo")
                                                         : QStringLiteral("\\ETIQUETAS.logo")));
    bool bien = !elegido.isEmpty();
    if (bien) {
        ruta = elegido;
        if (QDir::cleanPath(RutaLocal(elegido)).toUpper() != QDir::cleanPath(copia).toUpper()) {
            bien = CopiarArchivoSeguro(RutaLocal(elegido), copia);
        }
    }
    if (!bien) {
        MsgBox(QStringLiteral("El mapa de bits no es válido"), vbOKOnly);
        ruta = anterior;
    }
}

// The first edition flag that is set, in the order of the list, picks the name. With none set, the
// Quillon file is used.
QString ArchivoVariablesEdicion() {
    const Edicion& e = EdicionActiva;
    const std::pair<bool, const char*> nombres[] = {
        {e.Ulmeta, "\\Ulmeta.KstImp"},   {e.Krastel, "\\Krastel.KstImp"}, {e.Fendra, "\\Fendra.KstImp"},
        {e.Vastrel, "\\Vastrel.KstImp"}, {e.Brontal, "\\Brontal.KstImp"}, {e.Vimbre, "\\RYWVimbre.KSTIMP"},
        {e.Marbeta, "\\MaBe.KstImp"},    {e.Pellux, "\\Pellux.KstImp"},   {e.Ostrine, "\\Ostrine.KstImp"},
        {e.Torvalle, "\\Torv.KstImp"},   {e.Curvane, "\\Curvane.KstImp"}, {e.Oxtal, "\\Oxtal.KstImp"},
        {e.QW, "\\QW.KstImp"},           {e.Tesmar, "\\Tesmar.KstImp"},   {e.Halvern, "\\Halvern.KstImp"},
        {e.Dravon, "\\Dravon.KstImp"},   {e.Quenzel, "\\Quenzel.KstImp"}};
    for (const auto& [activa, nombre] : nombres)
        if (activa) return QString::fromLatin1(nombre);
    return QStringLiteral("\\Quillon.KstImp");
}

// The confirmation answer is also kept in ValorAuxiliar. The settings go to the current warehouse
// folder under the edition's file name, and ArchivoVariablesImpresion keeps pointing there
// afterwards.
void GuardarVariablesParaTodos() {
    const int respuesta = MsgBox(QStringLiteral("Esto cambiará las variables para todos los usuarios"), vbOKCancel);
    ValorAuxiliar = respuesta;
    if (respuesta != vbOK) return;
    ArchivoVariablesImpresion = UnirRuta(CarpetaBodegaActual(), ArchivoVariablesEdicion());
    GuardarVariablesImpresion();
}
