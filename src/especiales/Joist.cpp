/*
 * Loads the joist and connector catalogues from CSV files in the program folder into shared
 * tables, designs one joist from those tables, and counts joists and connectors in list lines.
 * Each reader fills a fresh table with an empty entry 0 and replaces the shared table only after
 * its checks pass, so a refused file leaves the previous table in place. A lookup or design reads
 * any table whose count is still zero. The item table comes from the distinct references of the
 * simple table, the component assignment fills in its angle and bar codes, and CalcularJoist
 * passes those codes to the piece-by-piece design.
 */
#include "especiales/Joist.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "especiales/NumerosEspeciales.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// LeerConectoresYJoistSencillos restores these defaults before each read, and so does
// VaciarTablasJoist.
float PesoConector = 0.05f;
float PrecioConector = 1000;
float SeparacionConectores = 0.3f;

// Each table starts with only its empty entry 0 and a count of zero; a zero count is what starts
// the read on first use.
std::vector<FilaJoistSencillo> JoistSencillos(1);
int16_t NumeroJoistSencillos = 0;
std::vector<FilaJoistCompuesto> JoistCompuestos(1);
int16_t NumeroJoistCompuestos = 0;
std::array<ItemJoist, MaxItemsJoist + 1> ItemsJoist;
int16_t NumeroItemsJoist = 0;
std::vector<ComponenteBasico> ComponentesBasicos(1);
int16_t NumeroComponentesBasicos = 0;

namespace {

// A refused catalogue file is not read again during the run: its message is shown once.
bool SencillosRechazado = false;
// Once set, AsegurarConstantesConector does not read the connector file again; VaciarTablasJoist
// clears it.
bool ConstantesLeidas = false;

// The row counts are held in 16-bit fields, so a file with more than 32767 data rows is refused.
constexpr int MaxFilasTabla = std::numeric_limits<int16_t>::max();

QString RutaPrograma(const QString& nombre) {
    return UnirRuta(CarpetaPrograma(), nombre);
}

// The lines of a catalogue file; false when it does not exist, and false after telling the user why
// when it is there but could not be read.
bool LineasDe(const QString& ruta, QStringList& lineas) {
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    return LeidoOAvisado(lectura, ruta, motivo);
}

// The non-blank lines after the header.
QStringList FilasConTexto(const QStringList& lineas) {
    QStringList filas;
    for (qsizetype i = 1; i < lineas.size(); ++i)
        if (!lineas[i].trimmed().isEmpty()) filas.append(lineas[i]);
    return filas;
}

bool RechazarPorTamano(const QString& ruta, qsizetype filas) {
    if (filas <= MaxFilasTabla) return false;
    MsgBox("El archivo " + ruta + " tiene más filas de las que el programa admite");
    return true;
}

void LeerJoistSencillos() {
    const QString ruta = RutaPrograma("JoistSencillos.csv");
    QStringList lineas;
    if (SencillosRechazado || !LineasDe(ruta, lineas)) return;
    const QStringList filas = FilasConTexto(lineas);
    if (RechazarPorTamano(ruta, filas.size())) {
        SencillosRechazado = true;
        return;
    }
    std::vector<FilaJoistSencillo> tabla(1);
    QStringList referencias;
    for (const QString& linea : filas) {
        int16_t campos = 0;
        // Fields are taken by position from the shared arrays that SepareCampos fills: 1
        // reference, 2 height, 3 span, 4 total load, 5 live load, 6 extra value.
        SepareCampos(linea, campos, 0);
        FilaJoistSencillo f;
        f.Referencia = CamposTexto[1];
        f.Altura = CamposValor[2];
        f.Luz = CamposValor[3];
        f.CargaTotal = CamposValor[4];
        f.CargaViva = CamposValor[5];
        f.ValorAdicional = CamposValor[6];
        // QStringList::contains compares with case, so "j1" and "J1" count as two references here.
        if (!referencias.contains(f.Referencia)) referencias.append(f.Referencia);
        tabla.push_back(f);
    }
    // Every distinct reference becomes a joist item with its own weight total: the catalogue cannot
    // hold more references than those totals.
    if (referencias.size() > MaxItemsJoist) {
        MsgBox("El archivo " + ruta + " tiene más de " + QString::number(MaxItemsJoist) +
               " referencias de joist; no se puede usar");
        SencillosRechazado = true;
        return;
    }
    // This point is reached only when both checks passed; the count leaves out entry 0.
    JoistSencillos = std::move(tabla);
    NumeroJoistSencillos = static_cast<int16_t>(JoistSencillos.size() - 1);
}

}  // namespace

void LeerConectoresYJoistSencillos() {
    // The defaults come back first, so a missing file, or one with only a header, leaves them in
    // force.
    PesoConector = 0.05f;
    PrecioConector = 1000;
    SeparacionConectores = 0.3f;
    // The flag is set before reading, so AsegurarConstantesConector does not retry even when the
    // read fails.
    ConstantesLeidas = true;
    QStringList lineas;
    if (LineasDe(RutaPrograma("conectoresestandar.csv"), lineas) && lineas.size() >= 2) {
        int16_t campos = 0;
        // Only the first line after the header is read: field 1 is the weight, 2 the price and 3
        // the spacing.
        SepareCampos(lineas[1], campos, 0);
        PesoConector = CamposValor[1];
        PrecioConector = CamposValor[2];
        SeparacionConectores = CamposValor[3];
    }
    // Once the simple table is loaded it is kept; a catalogue refused earlier is skipped through
    // SencillosRechazado.
    if (NumeroJoistSencillos < 1) LeerJoistSencillos();
}

void AsegurarConstantesConector() {
    if (!ConstantesLeidas) LeerConectoresYJoistSencillos();
}

void LeerJoistCompuestos() {
    if (NumeroJoistCompuestos >= 1) return;
    const QString ruta = RutaPrograma("JoistCompuestos.csv");
    QStringList lineas;
    if (!LineasDe(ruta, lineas)) return;
    const QStringList filas = FilasConTexto(lineas);
    // No flag is set on refusal here, so each later call reads the file again and shows the
    // message again.
    if (RechazarPorTamano(ruta, filas.size())) return;
    std::vector<FilaJoistCompuesto> tabla(1);
    for (const QString& linea : filas) {
        int16_t campos = 0;
        SepareCampos(linea, campos, 0);
        FilaJoistCompuesto f;
        f.Referencia = CamposTexto[1];
        // Field 2 is kept as general number text; fields 6 and 7 are not read, and field 8 holds
        // the ranking value.
        f.AlturaTexto = especiales::TextoGeneral(CamposValor[2]);
        f.Luz = CamposValor[3];
        f.SeparacionMaxima = CamposValor[4];
        f.CargaUltima = CamposValor[5];
        f.ValorOrden = CamposValor[8];
        tabla.push_back(f);
    }
    JoistCompuestos = std::move(tabla);
    NumeroJoistCompuestos = static_cast<int16_t>(JoistCompuestos.size() - 1);
}

void LeerComponentesJoist() {
    const QString rutaBasicos = RutaPrograma("COMPONENTES BASICOS.csv");
    QStringList lineas;
    if (!LineasDe(rutaBasicos, lineas)) return;
    // The header is left out of the count, but blank lines are not: every line after the header
    // becomes a row, so a blank line becomes an empty component.
    if (RechazarPorTamano(rutaBasicos, lineas.size() - 1)) return;
    std::vector<ComponenteBasico> tabla(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        // A doubled quote (an inch mark inside a quoted description) becomes two acute accents; the
        // enclosing quotes go away.
        QString linea = lineas[i];
        linea.replace(QStringLiteral("\"\""), QStringLiteral("\u00B4\u00B4"));
        linea.remove(QLatin1Char('"'));
        int16_t campos = 0;
        SepareCamposComas(linea, campos);
        // The comma splitter leaves entries past the line's own fields as an earlier line set them;
        // a short or blank line takes empty texts and 0 there, never the previous row's values.
        const auto texto = [campos](int k) { return k <= campos ? CamposTexto[k].trimmed() : QString(); };
        ComponenteBasico c;
        c.Item = texto(1);
        c.Referencia = texto(2);
        c.Descripcion = texto(3);
        c.Unidad = texto(4);
        // Field 7 is the weight per metre; fields 5 and 6 are not read.
        c.PesoUnitario = 7 <= campos ? CamposValor[7] : 0.0f;
        tabla.push_back(c);
    }
    ComponentesBasicos = std::move(tabla);
    NumeroComponentesBasicos = static_cast<int16_t>(ComponentesBasicos.size() - 1);

    QStringList asignacion;
    // Without the assignment file, the item table is not built here and no component is assigned.
    if (!LineasDe(RutaPrograma("COMPONENTES JOIST.csv"), asignacion)) return;
    // The items must exist before the loop below looks up each reference. An item table that is
    // already filled is kept as it is, and only its codes are rewritten.
    LlenarItemsJoist();
    // Every line is tried, the first one too. A line whose field 1 names no joist item gets index
    // 0 and is skipped, and a reference that appears twice keeps the codes of its last line.
    for (const QString& linea : asignacion) {
        int16_t campos = 0;
        SepareCampos(linea, campos, 0);
        const QString referencia = CamposTexto[1];
        const QString angulo = CamposTexto[2];
        const QString varilla = CamposTexto[3];
        const int16_t item = IndiceItemJoist(referencia);
        if (item < 1) continue;
        ItemsJoist[item].ItemAngulo = angulo;
        ItemsJoist[item].ItemVarilla = varilla;
    }
}

void LlenarItemsJoist() {
    // A filled table is kept. A simple table with no rows leaves the count at 0, so the next call
    // tries again.
    if (NumeroItemsJoist > 0) return;
    if (NumeroJoistSencillos < 1) LeerConectoresYJoistSencillos();
    int16_t cuenta = 0;
    for (int i = 1; i <= NumeroJoistSencillos; ++i) {
        const QString& referencia = JoistSencillos[i].Referencia;
        bool existe = false;
        // Scanning the items added so far keeps one item per reference, in order of first
        // appearance: references J1, J2, J1, J3 give items J1, J2, J3.
        for (int k = 1; k <= cuenta && !existe; ++k) existe = ItemsJoist[k].Nombre == referencia;
        if (existe) continue;
        if (cuenta >= MaxItemsJoist) break;  // the reader refuses such a catalogue; never write past the table
        ++cuenta;
        // A new item starts with empty angle and bar codes, which LeerComponentesJoist fills in.
        ItemsJoist[cuenta] = ItemJoist{referencia, QString(), QString()};
    }
    NumeroItemsJoist = cuenta;
}

int16_t CantidadItemsJoist() {
    if (NumeroItemsJoist < 1) LlenarItemsJoist();
    return NumeroItemsJoist;
}

int16_t IndiceItemJoist(const QString& nombre) {
    if (NumeroItemsJoist < 1) LlenarItemsJoist();
    for (int k = 1; k <= NumeroItemsJoist; ++k)
        if (ItemsJoist[k].Nombre == nombre) return static_cast<int16_t>(k);
    return 0;
}

int16_t IndiceComponenteBasico(const QString& item) {
    // This is an exact, case-sensitive match on the item code. The first match wins, and 0 (the
    // empty component) means none.
    for (int k = 1; k <= NumeroComponentesBasicos; ++k)
        if (ComponentesBasicos[k].Item == item) return static_cast<int16_t>(k);
    return 0;
}

void VaciarTablasJoist() {
    PesoConector = 0.05f;
    PrecioConector = 1000;
    SeparacionConectores = 0.3f;
    // Both flags are cleared, so the connector file is read again and a refused simple catalogue
    // is tried again.
    ConstantesLeidas = false;
    SencillosRechazado = false;
    JoistSencillos.assign(1, FilaJoistSencillo{});
    NumeroJoistSencillos = 0;
    JoistCompuestos.assign(1, FilaJoistCompuesto{});
    NumeroJoistCompuestos = 0;
    ItemsJoist.fill(ItemJoist{});
    NumeroItemsJoist = 0;
    ComponentesBasicos.assign(1, ComponenteBasico{});
    NumeroComponentesBasicos = 0;
}

int16_t BuscarFilaJoistSencillo(const QString& referencia, float longitud, int16_t direccion) {
    if (NumeroJoistSencillos == 0) LeerConectoresYJoistSencillos();
    const QString buscada = referencia.toUpper();
    float mejor = 999999;
    int16_t hallada = 0;
    for (int i = 1; i <= NumeroJoistSencillos; ++i) {
        const FilaJoistSencillo& f = JoistSencillos[i];
        if (f.Referencia.toUpper() != buscada) continue;
        // A span within 0.01 of the length ends the search at once, even when a candidate in the
        // chosen direction was already found.
        if (std::fabs(longitud - f.Luz) <= 0.01f) return static_cast<int16_t>(i);
        // Say the reference has rows with spans 5, 6 and 8 and the length is 7: direccion 1 gives
        // the row of 8, and 0 gives the row of 6. For equal spans the earlier row stays, because
        // the gap must be strictly smaller.
        if (direccion != 0) {
            if (f.Luz > longitud && f.Luz - longitud < mejor) {
                hallada = static_cast<int16_t>(i);
                mejor = f.Luz - longitud;
            }
        } else if (f.Luz < longitud && longitud - f.Luz < mejor) {
            hallada = static_cast<int16_t>(i);
            mejor = longitud - f.Luz;
        }
    }
    return hallada;
}

namespace {
// R3 rounds to three decimals and R2 to two, each returning a float; D widens a float so the
// formulas run in double.
float R3(double x) {
    return especiales::RedondearConPatron(x, QStringLiteral("00.000"));
}
float R2(double x) {
    return especiales::RedondearConPatron(x, QStringLiteral("00.00"));
}
double D(float x) {
    return static_cast<double>(x);
}
}  // namespace

DisenoJoist CalcularJoist(const QString& referencia, float longitud) {
    // A non-positive, NaN or infinite length gives an empty design; the negated comparison also
    // catches NaN.
    if (!(longitud > 0) || !std::isfinite(longitud)) return DisenoJoist{};
    if (NumeroJoistSencillos == 0) LeerConectoresYJoistSencillos();
    if (NumeroComponentesBasicos == 0) LeerComponentesJoist();
    // An unknown reference gives item 0, whose angle and bar codes are empty.
    const int16_t item = IndiceItemJoist(referencia);
    // A length of 100 with direccion 0 picks the row at span 100, or else the longest span below
    // it. The height therefore comes from that row, not from the length being designed.
    const int16_t fila = BuscarFilaJoistSencillo(referencia, 100, 0);
    // Without a row, or with a row of no height, there is no joist to design.
    if (fila < 1 || JoistSencillos[fila].Altura <= 0) return DisenoJoist{};
    return CalcularDespieceJoist(longitud, JoistSencillos[fila].Altura, ItemsJoist[item].ItemAngulo,
                                 ItemsJoist[item].ItemVarilla, 0.1f, 0.1f, 0.1f, 0.08f);
}

DisenoJoist CalcularJoistDeLinea(const QString& linea) {
    int16_t campos = 0;
    // Field 3 of the line is the joist reference and field 4 its length.
    SepareCampos(linea, campos, 0);
    // Copies: the joist tables are read on first use, and their reader splits its lines into the
    // same shared arrays.
    const QString referencia = CamposTexto[3];
    const float longitud = CamposValor[4];
    return CalcularJoist(referencia, longitud);
}

DisenoJoist CalcularDespieceJoist(float longitud, float altura, const QString& itemAngulo, const QString& itemVarilla,
                                  float e1, float e2, float e3, float m) {
    DisenoJoist d;
    const double L = D(longitud);
    const double H = D(altura);
    d.Altura = altura;
    d.Longitud = longitud;
    d.ExtremoCordonSuperior = e1;
    d.ExtremoCordonInferior = e2;
    d.ExtremoCordonSuplementario = e3;

    // A code that is not found gives index 0, the empty component: empty texts and a weight per
    // metre of 0.
    const int16_t a = IndiceComponenteBasico(itemAngulo);
    const int16_t b = IndiceComponenteBasico(itemVarilla);
    d.DescripcionAngulo = ComponentesBasicos[a].Descripcion;
    d.DescripcionVarilla = ComponentesBasicos[b].Descripcion;
    d.ReferenciasAngulos[1] = ComponentesBasicos[a].Referencia;
    d.ReferenciasBarras[1] = ComponentesBasicos[b].Referencia;

    // The crests are 1.5 heights apart, and the top chord is the length plus an end e1 on each
    // side.
    d.SeparacionCimas = R3(1.5 * H);
    const double S = D(d.SeparacionCimas);
    d.LongitudCordonSuperior = R3(L + 2 * D(e1));
    // A crest spacing of zero leaves no waves; the count is kept within its 16-bit field.
    d.CantidadOndas = S > 0 ? CInt(std::max(0.0, std::floor(L / S + 0.001))) : int16_t(0);
    const double N = d.CantidadOndas;
    // The leftover length is shared between both ends. With L=6.5, H=0.4 and e1=0.1, we get S=0.6
    // and N=10, leaving 0.5, so the first crest sits at 0.25 + 0.1 = 0.35.
    const float resto = R3(L - S * N);
    d.DistanciaPrimeraCima = static_cast<float>(D(resto) / 2 + D(e1));
    float x = 0;
    // A supplementary chord is added only when the leftover reaches 2·m. In that example 0.5 ≥
    // 0.16 gives x=0.25; otherwise x stays 0 and the supplementary fields keep their zero
    // defaults.
    if (D(resto) >= D(static_cast<float>(2 * D(m)))) {
        x = R3((L - S * N) / 2);
        d.SeparacionCordonSuplementario = x;
    }
    // The bottom chord covers N−1 crest spacings plus an end e2 on each side: 9·0.6 + 0.2 = 5.6
    // for N=10.
    d.LongitudCordonInferior = R3((N - 1) * S + 2 * D(e2));
    // This is the end e3 plus the slant from half a spacing past the leftover up to the height;
    // for the example, 0.1 + √(0.55² + 0.4²) ≈ 0.780.
    if (x > 0) d.LongitudCordonSuplementario = R3(D(e3) + std::sqrt(std::pow(S / 2 + D(x), 2) + H * H));
    // Each wave has two diagonals, half a spacing across and one height up: √(0.3² + 0.4²) = 0.5,
    // so ten waves give 2·10·0.5 + 0.2 = 10.2 of bar.
    const float diagonal = R3(std::sqrt(std::pow(S / 2, 2) + H * H));
    d.LongitudTotalOndas = R2(2 * N * D(diagonal) + 2 * D(e1));
    // The angle weight counts each chord length twice, at the angle component's weight per metre.
    d.PesosAngulos[1] =
        R2(2 * (D(d.LongitudCordonInferior) + D(d.LongitudCordonSuperior)) * D(ComponentesBasicos[a].PesoUnitario));
    // The bar weight is two supplementary chords plus the whole wave length, at the bar
    // component's weight per metre.
    d.PesosBarras[1] =
        R2((2 * D(d.LongitudCordonSuplementario) + D(d.LongitudTotalOndas)) * D(ComponentesBasicos[b].PesoUnitario));
    d.PesoTotal = R2(D(d.PesosBarras[1]) + D(d.PesosAngulos[1]));
    d.PesoAngulos = d.PesosAngulos[1];
    d.PesoBarras = d.PesosBarras[1];
    return d;
}

DisenoJoist CalcularJoistEspecial(const std::array<QString, 4>& itemsAngulos, const std::array<QString, 4>& itemsBarras,
                                  const std::array<float, 4>& longitudesAngulos,
                                  const std::array<float, 4>& longitudesBarras, float longitud,
                                  const QString& referencia) {
    DisenoJoist d;
    // Only entries 1..3 are used. An entry with an empty code, or a length of 0.001 or less, is
    // skipped and keeps weight 0 and an empty reference.
    for (int k = 1; k <= 3; ++k) {
        if (!itemsAngulos[k].isEmpty() && longitudesAngulos[k] > 0.001f) {
            const int16_t c = IndiceComponenteBasico(itemsAngulos[k]);
            d.ReferenciasAngulos[k] = ComponentesBasicos[c].Referencia;
            // Each entry weighs its length times the component's kg/m, rounded to two decimals;
            // the group totals add these rounded weights without rounding again.
            d.PesosAngulos[k] = R2(D(longitudesAngulos[k]) * D(ComponentesBasicos[c].PesoUnitario));
            d.PesoAngulos = static_cast<float>(D(d.PesoAngulos) + D(d.PesosAngulos[k]));
        }
        if (!itemsBarras[k].isEmpty() && longitudesBarras[k] > 0.001f) {
            const int16_t c = IndiceComponenteBasico(itemsBarras[k]);
            d.ReferenciasBarras[k] = ComponentesBasicos[c].Referencia;
            d.PesosBarras[k] = R2(D(longitudesBarras[k]) * D(ComponentesBasicos[c].PesoUnitario));
            d.PesoBarras = static_cast<float>(D(d.PesoBarras) + D(d.PesosBarras[k]));
        }
    }
    // Only the weights, length and reference are set; every geometry field stays zero.
    d.PesoTotal = static_cast<float>(D(d.PesoBarras) + D(d.PesoAngulos));
    d.Longitud = longitud;
    d.Referencia = referencia;
    return d;
}

float PesoJoist(const QString& referencia, float longitud) {
    // A zero or negative length weighs 0 without any table being read.
    if (longitud <= 0) return 0;
    return CalcularJoist(referencia, longitud).PesoTotal;
}

float PesoSeccionSencilla(int16_t fila, float longitud) {
    // Rows outside 0..count weigh 0.
    if (fila < 0 || fila > NumeroJoistSencillos) return 0;
    return PesoJoist(JoistSencillos[fila].Referencia, longitud);
}

namespace {
// Fields of a line upper-cased and split into arrays of our own, so the shared field arrays of a
// caller that is in the middle of reading a line stay as they are.
struct CamposPropios {
    // The line is upper-cased before splitting, so the counters' keyword checks ignore letter
    // case.
    std::vector<QString> textos;
    std::vector<float> valores;
    int16_t cantidad = 0;
    explicit CamposPropios(const QString& linea) {
        SepareCamposEnArreglos(linea.toUpper(), textos, valores, cantidad, 0);
    }
    // Fields past those split read as an empty text or 0.
    QString Texto(int k) const { return k < static_cast<int>(textos.size()) ? textos[k] : QString(); }
    float Valor(int k) const { return k < static_cast<int>(valores.size()) ? valores[k] : 0.0f; }
};
}  // namespace

int32_t CantidadJoistEnLinea(const QString& linea) {
    const CamposPropios c(linea);
    // A joist line has the count in field 1 and JOIST in field 2, so "4 JOIST J1 6" counts 4; any
    // other line counts 0.
    if (c.Texto(2) != QLatin1String("JOIST")) return 0;
    return CLng(D(c.Valor(1)));
}

int32_t CantidadJoistEnElemento(int16_t lista, int16_t elemento) {
    // Each line's count is multiplied by the element's quantity and added over the element's
    // lines.
    return especiales::SumaEnElemento(lista, elemento, CantidadJoistEnLinea);
}

int32_t CantidadJoistEnLista(int16_t lista) {
    return especiales::SumaEnLista(lista, [lista](int16_t e) { return CantidadJoistEnElemento(lista, e); });
}

int32_t CantidadConectoresEnLinea(const QString& linea, int16_t soloJoist) {
    const CamposPropios c(linea);
    double n = 0;
    // A connector line counts its field 1, but only when all connectors are wanted.
    if (soloJoist == 0 && c.Texto(2) == QLatin1String("CONECTOR")) n = CLng(D(c.Valor(1)));
    const QString limpia = linea.toUpper().trimmed();
    // A line ending in " C" that mentions JOIST adds field 4 times field 1 over the spacing: "2
    // JOIST J1 6 C" with a spacing of 0.3 gives 6·2/0.3 = 40.
    if (limpia.endsWith(QLatin1String(" C")) && limpia.contains(QLatin1String("JOIST"))) {
        // A spacing of zero or less is replaced by 0.3 in the shared constant itself, so the
        // division below never has a zero divisor.
        if (SeparacionConectores <= 0) SeparacionConectores = 0.3f;
        n = CLng(D(c.Valor(4)) * D(c.Valor(1)) / D(SeparacionConectores) + n);
    }
    return static_cast<int32_t>(n);
}

int32_t CantidadConectoresEnElemento(int16_t lista, int16_t elemento, int16_t soloJoist) {
    return especiales::SumaEnElemento(
        lista, elemento, [soloJoist](const QString& l) { return CantidadConectoresEnLinea(l, soloJoist); });
}

int32_t CantidadConectoresEnLista(int16_t lista, int16_t soloJoist) {
    return especiales::SumaEnLista(
        lista, [lista, soloJoist](int16_t e) { return CantidadConectoresEnElemento(lista, e, soloJoist); });
}
