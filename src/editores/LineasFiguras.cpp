/*
 * Prepares the variable boxes ("slots") for each kind of bar figure and writes the figure's
 * definition line from what was typed in them. Each kind has a LleneCombos function, which gives
 * every slot a title, a mode and a start text taken from RecuerdoFigura, the values of the last
 * figure. Its HagaLineaDeDefinicion function then reads Variables[k] as the value of slot k in
 * that same order. Most line builders return growing prefixes, each entry extending the one
 * before, and the last is the full line. Bar and mesh data come from the shared Barras and Mallas
 * tables.
 */
#include "editores/LineasFiguras.h"

#include "cartilla/TiposFigura.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "plataforma/TextoVB.h"

#include <algorithm>

namespace {

const QString kEstandarMayusculas = QStringLiteral("ESTÁNDAR");

// A slot text chosen as the standard value, compared upper-cased ("estándar" counts).
bool EsEstandar(const QString& texto) { return texto.toUpper() == kEstandarMayusculas; }

// A slot text whose first character is a capital E ("Estándar" counts, "estándar" does not).
bool EmpiezaConE(const QString& texto) { return texto.startsWith(QLatin1Char('E')); }

// Hook codes are compared with dashes removed, so "U-" and "U" count as the same hook.
QString SinGuiones(const QString& texto) {
    QString resultado = texto;
    resultado.remove(QLatin1Char('-'));
    return resultado;
}

// A visible slot with an empty second text; used for every plain slot.
PreparacionSlot Slot(const QString& titulo, const QString& modo, const QString& texto) {
    return PreparacionSlot{true, QString(), titulo, modo, texto};
}

// Clamps a field count into 0..NumeroSlotsFigura-1, so loops over slots 1..n stay within the slot
// array.
int Acotado(int n) { return n < 0 ? 0 : (n > NumeroSlotsFigura - 1 ? NumeroSlotsFigura - 1 : n); }

const QString kDiametro = QString(QChar(0x00F8)) + QStringLiteral("=");

// Entry 0 is quantity, separator, diameter and slot 0's length; entry 1 adds the hooks. With three
// fields, the hook code is written as it stands; with four, both codes go through QuiteNumeros.
// Two codes that match once dashes are removed share the first hook value. Any other field count
// leaves entry 1 ending in a lone space.
std::vector<QString> LineaEstandar(const EstadoFigura& e, const QString& separador) {
    // A hook chosen as standard writes only its code, with no value.
    const QString gancho1 = EsEstandar(e.Variables[1]) ? QString() : e.Variables[1];
    const QString gancho2 = EsEstandar(e.Variables[2]) ? QString() : e.Variables[2];
    const QString codigo3 = QuiteNumeros(e.Campos[3]);
    const QString codigo4 = QuiteNumeros(e.Campos[4]);
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + separador + e.Diametro + QStringLiteral(" ") + e.Variables[0]);
    QString ganchos;
    if (e.NumeroCampos == 3) {
        ganchos = e.Campos[3] + gancho1.trimmed();
    } else if (e.NumeroCampos == 4) {
        const bool compartido = SinGuiones(e.Campos[3]) == SinGuiones(e.Campos[4]);
        ganchos = codigo3 + gancho1.trimmed() + QStringLiteral(" ") + codigo4 +
                  (compartido ? gancho1.trimmed() : gancho2.trimmed());
    }
    escritos.push_back(escritos.back() + QStringLiteral(" ") + ganchos);
    return escritos;
}

// " G" and the hook value, or nothing for the standard hook.
QString ParteGancho(const QString& texto) {
    // Example: "15" gives " G15" and "Estándar" gives nothing.
    return EsEstandar(texto) ? QString() : QStringLiteral(" G") + texto.trimmed();
}

}  // namespace

// Each field is read from a fixed position of ValoresUltimaFigura; the eight polyline lengths come
// from positions 31 to 38.
RecuerdoFigura RecuerdoDeUltimaFigura() {
    const auto& v = ValoresUltimaFigura;
    RecuerdoFigura r;
    r.Cantidad = v[5];
    r.GanchoU = v[7];
    r.GanchoL = v[8];
    r.Longitud = v[9];
    r.Base = v[10];
    r.Altura = v[11];
    r.Gancho = v[12];
    r.TraslapoCirculo = v[13];
    r.DiametroCirculo = v[14];
    r.VueltasEspiral = v[15];
    r.MallaB = v[21];
    r.MallaH = v[22];
    for (int i = 0; i < 4; ++i) r.MallaDimensiones[static_cast<size_t>(i)] = v[static_cast<size_t>(23 + i)];
    r.N1 = v[16];
    r.S1 = v[17];
    r.N2 = v[18];
    r.S2 = v[19];
    r.Base2 = v[27];
    r.PesoChipa = v[28];
    r.Radio = v[29];
    r.Angulo = v[30];
    for (size_t j = 0; j < 8; ++j) r.Longitudes[j] = v[31 + j];
    return r;
}

// Seven significant digits: 12.5 stays "12.5" and 1234567.8 becomes "1234568".
QString TextoNumeroGeneral(float valor) { return QString::number(static_cast<double>(valor), 'g', 7); }

QString TextoMostradoSlot(const QString& texto) {
    // "-99" is the stored value shown to the user as the standard choice.
    return texto == QLatin1String("-99") ? QStringLiteral("Estándar") : texto;
}

// Example: codes "U-" and "U" give 1, codes "U" and "L" give 2; other field counts have no hook
// slots.
int NumeroGanchosEstandar(const EstadoFigura& e) {
    switch (e.NumeroCampos) {
    case 3:
        return 1;
    case 4:
        return SinGuiones(e.Campos[3]) == SinGuiones(e.Campos[4]) ? 1 : 2;
    default:
        return 0;
    }
}

// Slot 0 carries the length and slots 1..n the hooks, titled with the hook code without dashes,
// upper-cased. Slot 1 starts from GanchoU and slot 2 from GanchoL.
PreparacionSlots LleneCombosEstandar(bool longitudTotal, const EstadoFigura& e, const RecuerdoFigura& r) {
    PreparacionSlots s;
    const int n = NumeroGanchosEstandar(e);
    // Slot 0's list of lengths is filled by the window.
    s[0] = PreparacionSlot{true, QString(), longitudTotal ? QStringLiteral("Longitud TOTAL") : QStringLiteral("Longitud RECTA"),
                           QString(), TextoNumeroGeneral(r.Longitud)};
    for (int i = 1; i <= n; ++i) {
        const QString titulo = SinGuiones(e.Campos[static_cast<size_t>(i + 2)]).toUpper() + QStringLiteral("=");
        s[static_cast<size_t>(i)] = Slot(titulo, QStringLiteral("L"), TextoNumeroGeneral(i == 1 ? r.GanchoU : r.GanchoL));
    }
    return s;
}

std::vector<QString> HagaLineaDeDefinicionEstandar(const EstadoFigura& e) { return LineaEstandar(e, QStringLiteral(" ")); }
// Same as the standard line but with " V " between quantity and diameter.
std::vector<QString> HagaLineaDeDefinicionVarilla(const EstadoFigura& e) { return LineaEstandar(e, QStringLiteral(" V ")); }

// Slots 1 to 3 are base, height and hook, read back by the stirrup and BURROS line builders.
PreparacionSlots LleneCombosEstribos(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("b="), QStringLiteral("B"), TextoNumeroGeneral(r.Base));
    s[2] = Slot(QStringLiteral("h="), QStringLiteral("H"), TextoNumeroGeneral(r.Altura));
    s[3] = Slot(QStringLiteral("g="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

PreparacionSlots LleneCombosGanchos(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("h="), QStringLiteral("B"), TextoNumeroGeneral(r.Altura));
    s[2] = Slot(QStringLiteral("g="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

// Example: 10 of #3, 20 by 30 with the standard hook gives "10 E #3 20x30", then that line
// followed by field 3.
std::vector<QString> HagaLineaDeDefinicionEstribos(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" E ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       QStringLiteral("x") + e.Variables[2].trimmed() + ParteGancho(e.Variables[3]));
    escritos.push_back(escritos.back() + QStringLiteral(" ") + e.Campos[3]);
    return escritos;
}

// A single line: unlike the stirrup builder, no template field is appended.
std::vector<QString> HagaLineaDeDefinicionBURROS(const EstadoFigura& e) {
    return {e.Cantidad + QStringLiteral(" EB ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] + QStringLiteral("x") +
            e.Variables[2].trimmed() + ParteGancho(e.Variables[3])};
}

// Slot 1 is the height and slot 2 the hook, as LleneCombosGanchos lays them out.
std::vector<QString> HagaLineaDeDefinicionGanchos(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" g ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       ParteGancho(e.Variables[2]));
    escritos.push_back(escritos.back() + QStringLiteral(" ") + e.Campos[3]);
    return escritos;
}

PreparacionSlots LleneCombosCirculos(const EstadoFigura& e, const RecuerdoFigura& r) {
    PreparacionSlots s;
    // A fourth field is the circle's drawing form, not a variable.
    const int n = Acotado(e.NumeroCampos == 4 ? 3 : e.NumeroCampos);
    // Marks slots 1..n visible even beyond slot 3; e.g. five fields make slots 4 and 5 visible
    // with no title.
    for (int i = 1; i <= n; ++i) s[static_cast<size_t>(i)].Visible = true;
    if (n >= 1) s[1] = Slot(kDiametro, QStringLiteral("L"), TextoNumeroGeneral(r.DiametroCirculo));
    if (n >= 2) s[2] = Slot(QStringLiteral("T="), QStringLiteral("G"), TextoNumeroGeneral(r.TraslapoCirculo));
    if (n >= 3) s[3] = Slot(QStringLiteral("G="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

PreparacionSlots LleneCombosEspirales(const EstadoFigura& e, const RecuerdoFigura& r) {
    PreparacionSlots s;
    const int n = Acotado(e.NumeroCampos);
    for (int i = 1; i <= n; ++i) s[static_cast<size_t>(i)].Visible = true;
    if (n >= 1) s[1] = Slot(QStringLiteral("NV="), QStringLiteral("N"), TextoNumeroGeneral(r.VueltasEspiral));
    if (n >= 2) s[2] = Slot(kDiametro, QStringLiteral("L"), TextoNumeroGeneral(r.DiametroCirculo));
    // The hook slot starts from the remembered diameter, as the window always did.
    if (n >= 3) s[3] = Slot(QStringLiteral("G="), QStringLiteral("G"), TextoNumeroGeneral(r.DiametroCirculo));
    return s;
}

// A visible slot 3 means the scheme has a hook. The form is field 4 when there is one, and "
// f45/45" otherwise. Without slot 3 the line ends in "  G0" and no form.
std::vector<QString> HagaLineaDeDefinicionCirculos(const EstadoFigura& e) {
    QString gancho;
    QString forma;
    if (e.Visibles[3]) {
        gancho = EsEstandar(e.Variables[3]) ? QString() : QStringLiteral("  G") + e.Variables[3].trimmed();
        forma = e.NumeroCampos == 4 ? QStringLiteral(" ") + e.Campos[4] : QStringLiteral("  f45/45");
    } else {
        gancho = QStringLiteral("  G0");
    }
    return {e.Cantidad + QStringLiteral(" C ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] + QStringLiteral("/") +
            e.Variables[2].trimmed() + gancho + forma};
}

// Two fields write g0. Any other count appends the hook unless its text starts with capital E, and
// then it reads Variables[3] even when fewer than three slots were filled.
std::vector<QString> HagaLineaDeDefinicionEspirales(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" R ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       QStringLiteral("/") + e.Variables[2].trimmed());
    if (e.NumeroCampos == 2) {
        escritos.push_back(escritos.back() + QStringLiteral("  g0"));
    } else if (!EmpiezaConE(e.Variables[3])) {
        escritos.push_back(escritos.back() + QStringLiteral("  g") + e.Variables[3].trimmed());
    }
    return escritos;
}

// Slots 1 to 4 are the two bases, the height and the hook, read in that order by the ET line
// builder.
PreparacionSlots LleneCombosEstribosTrapezoidales(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("b1="), QStringLiteral("B"), TextoNumeroGeneral(r.Base));
    s[2] = Slot(QStringLiteral("b2="), QStringLiteral("B"), TextoNumeroGeneral(r.Base2));
    s[3] = Slot(QStringLiteral("h="), QStringLiteral("B"), TextoNumeroGeneral(r.Altura));
    s[4] = Slot(QStringLiteral("g="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

PreparacionSlots LleneCombosTriangulos(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("b="), QStringLiteral("B"), TextoNumeroGeneral(r.Base));
    s[2] = Slot(QStringLiteral("h="), QStringLiteral("B"), TextoNumeroGeneral(r.Altura));
    s[3] = Slot(QStringLiteral("g="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

PreparacionSlots LleneCombosTriangulos2(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("a="), QStringLiteral("B"), TextoNumeroGeneral(r.Base));
    s[2] = Slot(QStringLiteral("b="), QStringLiteral("B"), TextoNumeroGeneral(r.Base2));
    s[3] = Slot(QStringLiteral("c="), QStringLiteral("B"), TextoNumeroGeneral(r.Altura));
    s[4] = Slot(QStringLiteral("g="), QStringLiteral("G"), TextoNumeroGeneral(r.Gancho));
    return s;
}

PreparacionSlots LleneCombosAcordeones(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("h="), QStringLiteral("H"), TextoNumeroGeneral(r.Altura));
    s[2] = Slot(QStringLiteral("N1="), QStringLiteral("N"), TextoNumeroGeneral(r.N1));
    s[3] = Slot(QStringLiteral("S1="), QStringLiteral("B"), TextoNumeroGeneral(r.S1));
    s[4] = Slot(QStringLiteral("N2="), QStringLiteral("N"), TextoNumeroGeneral(r.N2));
    s[5] = Slot(QStringLiteral("S2="), QStringLiteral("B"), TextoNumeroGeneral(r.S2));
    return s;
}

// Three prefixes; field 3 is appended in both hook cases, and Variables[3] is written untrimmed
// after the trailing space.
std::vector<QString> HagaLineaDeDefinicionEstribosTrapezoidales(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" ET ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       QStringLiteral("/") + e.Variables[2].trimmed() + QStringLiteral(" "));
    escritos.push_back(escritos.back() + e.Variables[3]);
    // Only the first letter of the hook text counts here.
    const QString gancho = EmpiezaConE(e.Variables[4])
                               ? QStringLiteral(" ") + e.Campos[3]
                               : QStringLiteral("  g") + e.Variables[4] + QStringLiteral(" ") + e.Campos[3];
    escritos.push_back(escritos.back() + gancho);
    return escritos;
}

// Base and height are joined with "*" here, while the T2 builder separates its three sides with
// spaces.
std::vector<QString> HagaLineaDeDefinicionTriangulos(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" T ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       QStringLiteral("*") + e.Variables[2].trimmed());
    escritos.push_back(escritos.back() + ParteGancho(e.Variables[3]));
    return escritos;
}

std::vector<QString> HagaLineaDeDefinicionTriangulos2(const EstadoFigura& e) {
    std::vector<QString> escritos;
    escritos.push_back(e.Cantidad + QStringLiteral(" T2 ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] +
                       QStringLiteral(" ") + e.Variables[2].trimmed());
    escritos.push_back(escritos.back() + QStringLiteral(" ") + e.Variables[3].trimmed() + ParteGancho(e.Variables[4]));
    return escritos;
}

// Height, then N1/S1 and N2/S2; the hook is always g0, so no hook slot is prepared.
std::vector<QString> HagaLineaDeDefinicionAcordeones(const EstadoFigura& e) {
    return {e.Cantidad + QStringLiteral(" A ") + e.Diametro + QStringLiteral(" ") + e.Variables[1] + QStringLiteral(" ") +
            e.Variables[2] + QStringLiteral("/") + e.Variables[3].trimmed() + QStringLiteral(" ") + e.Variables[4] +
            QStringLiteral("/") + e.Variables[5].trimmed() + QStringLiteral("  g0")};
}

PreparacionSlots LleneCombosChipas(const RecuerdoFigura& r) {
    PreparacionSlots s;
    s[1] = Slot(QStringLiteral("W="), QStringLiteral("W"), TextoNumeroGeneral(r.PesoChipa));
    return s;
}

// A bar found in Barras that has a package weight and SoloPeso set gets slot 1 fixed to that
// weight, with no mode. Any other bar gets the chipa slot from the remembered weight.
PreparacionSlots LleneCombosPaquetes(const QString& barra, const RecuerdoFigura& r) {
    const int16_t i = IndiceBarraPorNomenclatura(barra, QString(), QString());
    if (i > 0 && i <= NumeroBarras) {
        const auto& b = Barras[static_cast<size_t>(i)];
        if (b.PesoPaquete > 0 && b.SoloPeso != 0) {
            PreparacionSlots s;
            const QString peso = TextoNumeroGeneral(b.PesoPaquete);
            s[1] = PreparacionSlot{true, peso, QStringLiteral("W="), QString(), peso};
            return s;
        }
    }
    return LleneCombosChipas(r);
}

PreparacionSlots LleneCombosJoist() {
    PreparacionSlots s;
    // No start text, so the length slot starts without a value.
    s[1] = PreparacionSlot{true, QString(), QStringLiteral("L="), QStringLiteral("L"), std::nullopt};
    return s;
}

std::vector<QString> HagaLineaDeDefinicionChipas(const EstadoFigura& e) {
    return {e.Cantidad + QStringLiteral(" CH ") + e.Diametro + QStringLiteral(" ") + e.Variables[1]};
}

std::vector<QString> HagaLineaDeDefinicionPAQUETES(const EstadoFigura& e) {
    return {e.Cantidad + QStringLiteral(" PQ ") + e.Diametro + QStringLiteral(" ") + e.Variables[1]};
}

std::vector<QString> HagaLineaDeDefinicionJoist(const EstadoFigura& e) {
    return {e.Cantidad + QStringLiteral(" JOIST ") + e.Diametro + QStringLiteral(" ") + e.Variables[1]};
}

// Slots 1 and 2 are the sheet's width and length; slots 3 to 6 are titled with the scheme's own
// fields 3 to 6, and take the four remembered mesh dimensions in order.
PreparacionSlots LleneCombosMallas(const EstadoFigura& e, const RecuerdoFigura& r) {
    PreparacionSlots s;
    const int n = Acotado(e.NumeroCampos);
    for (int i = 1; i <= n; ++i) s[static_cast<size_t>(i)].Visible = true;
    if (n >= 1) s[1] = Slot(QStringLiteral("b="), QStringLiteral("MALLAB"), TextoNumeroGeneral(r.MallaB));
    if (n >= 2) s[2] = Slot(QStringLiteral("h="), QStringLiteral("MALLAH"), TextoNumeroGeneral(r.MallaH));
    for (int i = 3; i <= std::min(n, 6); ++i)
        s[static_cast<size_t>(i)] = Slot(e.Campos[static_cast<size_t>(i)] + QStringLiteral("="), QStringLiteral("LONGITUD"),
                                         TextoNumeroGeneral(r.MallaDimensiones[static_cast<size_t>(i - 3)]));
    return s;
}

// Width or length whose text starts with capital E becomes the mesh's standard value, given by the
// caller. When both are standard and there are no end slots, the size is left out entirely.
std::vector<QString> HagaLineaDeDefinicionMallas(const EstadoFigura& e, float anchoEstandar, float largoEstandar) {
    const bool b = EmpiezaConE(e.Variables[1]);
    const bool h = EmpiezaConE(e.Variables[2]);
    const QString ancho = b ? TextoPlano(anchoEstandar) : e.Variables[1].trimmed();
    const QString largo = h ? TextoPlano(largoEstandar) : e.Variables[2].trimmed();
    QString medida;
    if (b && h) {
        // With end values the standard size is written out so that the ends keep their place.
        medida = e.Visibles[3] ? ancho + QStringLiteral("*") + largo : QString();
    } else {
        medida = ancho + QStringLiteral("*") + largo;
    }
    QString extremos;
    if (e.Visibles[3]) {
        extremos = e.Variables[3].trimmed() + QStringLiteral(" ") + e.Variables[4].trimmed() + QStringLiteral(" ") +
                   e.Variables[5].trimmed() + QStringLiteral(" ") + e.Variables[6].trimmed();
    }
    return {e.Cantidad + QStringLiteral(" M ") + e.Diametro + QStringLiteral(" ") + medida + QStringLiteral(" ") + extremos};
}

std::pair<float, float> HojaEstandarMalla(const QString& nombre) {
    // An index outside 0..NumeroMallas falls back to entry 0 of Mallas.
    int16_t i = IndiceMallaPorNomenclatura(nombre);
    if (i < 0 || i > NumeroMallas) i = 0;
    const auto& m = Mallas[static_cast<size_t>(i)];
    return {m.AnchoEstandar, m.LongitudEstandar};
}

namespace {

const QString kGrado = QString(QChar(0x00BA));

// The variables of a polyline template in slot order, each as the placeholder it replaces.
std::vector<QString> VariablesPolilinea(const ContadoresPolilinea& c) {
    std::vector<QString> v;
    if (c.U > 0) v.push_back(QStringLiteral("U"));
    if (c.L > 0) v.push_back(QStringLiteral("L"));
    if (c.R > 0) v.push_back(QStringLiteral("R"));
    if (c.Angulos > 0) v.push_back(kGrado);
    for (int j = 0; j < c.Letras; ++j) v.push_back(QString(QChar(u'A' + j)));
    if (v.size() > static_cast<size_t>(NumeroSlotsFigura - 1)) v.resize(static_cast<size_t>(NumeroSlotsFigura - 1));
    return v;
}

}  // namespace

// Fields 3 up to MaxCamposFigura, upper-cased, each wrapped in single spaces; fields "u", "a", "b"
// give " U  A  B ". Fewer than three fields give an empty template.
QString PlantillaPolilinea(const EstadoFigura& e) {
    QString t;
    if (e.NumeroCampos < 3) return t;
    const int n = std::min<int>(e.NumeroCampos, MaxCamposFigura);
    for (int i = 3; i <= n; ++i) t += QStringLiteral(" ") + e.Campos[static_cast<size_t>(i)].toUpper() + QStringLiteral(" ");
    return t;
}

// U, L, R and the kGrado sign are counted as occurrences, but letters A to H count once each,
// however often they appear.
ContadoresPolilinea CuentePlaceholdersPolilinea(const QString& t) {
    ContadoresPolilinea c;
    c.U = CuenteOcurrencias(t, QStringLiteral("U"));
    c.L = CuenteOcurrencias(t, QStringLiteral("L"));
    c.R = CuenteOcurrencias(t, QStringLiteral("R"));
    c.Angulos = CuenteOcurrencias(t, kGrado);
    for (int j = 0; j < 8; ++j)
        if (t.contains(QChar(u'A' + j))) ++c.Letras;
    return c;
}

PreparacionSlots LleneCombosPolilineas(const EstadoFigura& e, const RecuerdoFigura& r) {
    PreparacionSlots s;
    const std::vector<QString> v = VariablesPolilinea(CuentePlaceholdersPolilinea(PlantillaPolilinea(e)));
    for (size_t k = 0; k < v.size(); ++k) {
        // Placeholder k fills slot k+1, since slot 0 is not used for polylines.
        PreparacionSlot& slot = s[k + 1];
        const QString& p = v[k];
        if (p == QLatin1String("U")) {
            slot = Slot(QStringLiteral("U="), QStringLiteral("U"), TextoNumeroGeneral(r.GanchoU));
        } else if (p == QLatin1String("L")) {
            slot = Slot(QStringLiteral("L="), QStringLiteral("L"), TextoNumeroGeneral(r.GanchoL));
        } else if (p == QLatin1String("R")) {
            slot = Slot(QStringLiteral("r="), QStringLiteral("LONGITUD"), TextoNumeroGeneral(r.Radio));
        } else if (p == kGrado) {
            slot = Slot(kGrado + QStringLiteral("="), QStringLiteral("ANGULO"), TextoNumeroGeneral(r.Angulo));
        } else {
            const auto j = static_cast<size_t>(p.at(0).unicode() - u'A');
            // A letter slot is titled in lower case and takes the remembered length at the
            // letter's position from A.
            slot = Slot(p.toLower() + QStringLiteral("="), QStringLiteral("LONGITUD"), TextoNumeroGeneral(r.Longitudes[j]));
        }
    }
    return s;
}

// Each placeholder is handed to Reemplace, in the same order used for the slots, so Variables[k+1]
// is the value typed for placeholder k.
std::vector<QString> HagaLineaDeDefinicionPOlilineas(const EstadoFigura& e) {
    QString t = PlantillaPolilinea(e);
    const std::vector<QString> v = VariablesPolilinea(CuentePlaceholdersPolilinea(t));
    for (size_t k = 0; k < v.size(); ++k) {
        const QString& p = v[k];
        const QString& texto = e.Variables[k + 1];
        QString valor;
        if (p == QLatin1String("U") || p == QLatin1String("L")) {
            // Hooks are written in lower case, so that the later letters do not touch them.
            valor = p.toLower() + (texto == QStringLiteral("Estándar") ? QString() : texto.trimmed());
        } else {
            valor = texto.trimmed();
        }
        t = Reemplace(t, p, valor);
    }
    return {e.Cantidad + QStringLiteral(" P ") + e.Diametro + QStringLiteral(" ") + t};
}
