// Definition lines with their exact answers and analysed records.
#include <QString>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BarrasDePruebaInterprete.h"
#include "plataforma/SepareCampos.h"

namespace {

// A record field by name, as a number (flags and counts included).
double Campo(const LineaAnalizada& r, const std::string& nombre) {
    // Built once on first call; each entry maps a field name to a pointer to a float member, so
    // Caso tables can name fields as text.
    static const std::map<std::string, float LineaAnalizada::*> reales = {
        {"DimensionA", &LineaAnalizada::DimensionA},
        {"DimensionB", &LineaAnalizada::DimensionB},
        {"Altura", &LineaAnalizada::Altura},
        {"LongitudGancho1", &LineaAnalizada::LongitudGancho1},
        {"LongitudGancho2", &LineaAnalizada::LongitudGancho2},
        {"Longitud", &LineaAnalizada::Longitud},
        {"LongitudCorte", &LineaAnalizada::LongitudCorte},
        {"LongitudRecta", &LineaAnalizada::LongitudRecta},
        {"DimensionX", &LineaAnalizada::DimensionX},
        {"DimensionY", &LineaAnalizada::DimensionY},
        {"NumeroVueltas", &LineaAnalizada::NumeroVueltas},
        {"Traslapo", &LineaAnalizada::Traslapo},
        {"Separacion1", &LineaAnalizada::Separacion1},
        {"Separacion2", &LineaAnalizada::Separacion2},
        {"DiametroCirculo", &LineaAnalizada::DiametroCirculo},
        {"ParametroForma1", &LineaAnalizada::ParametroForma1},
        {"ParametroForma2", &LineaAnalizada::ParametroForma2},
        {"DimensionMayor", &LineaAnalizada::DimensionMayor},
        {"DimensionMenor", &LineaAnalizada::DimensionMenor},
        {"Peso", &LineaAnalizada::Peso},
        {"Lado1", &LineaAnalizada::Lado1},
        {"Lado2", &LineaAnalizada::Lado2},
        {"Lado3", &LineaAnalizada::Lado3},
    };
    // Integer members are kept in a second map because a pointer to an int16_t member cannot share
    // the float map's type.
    static const std::map<std::string, int16_t LineaAnalizada::*> enteros = {
        {"TipoFigura", &LineaAnalizada::TipoFigura},
        {"IndiceBarra", &LineaAnalizada::IndiceBarra},
        {"NumeroSegmentos", &LineaAnalizada::NumeroSegmentos},
        {"RamasSeparacion1", &LineaAnalizada::RamasSeparacion1},
        {"RamasSeparacion2", &LineaAnalizada::RamasSeparacion2},
    };
    // Cantidad is in neither map, so it is read directly before the lookups.
    if (nombre == "Cantidad") {
        return r.Cantidad;
    }
    if (auto i = reales.find(nombre); i != reales.end()) {
        return r.*(i->second);
    }
    // The int16_t value widens to double, so flags and indexes compare with the same EXPECT_NEAR
    // as lengths.
    if (auto i = enteros.find(nombre); i != enteros.end()) {
        return r.*(i->second);
    }
    // A misspelt name fails the current test instead of passing silently; the returned 0 is then
    // also compared and usually fails a second time.
    ADD_FAILURE() << "unknown field " << nombre;
    return 0;
}

// One line to analyse, its exact answer, and the record fields to check. An empty campos checks
// only the answer, as refusals do.
struct Caso {
    const char* linea;
    const char* respuesta;
    std::vector<std::pair<std::string, double>> campos;  // expected record values (to 1e-4)
    // nullptr skips the hook-code check, while "" demands an empty code, as straight bars without
    // hooks expect.
    const char* gancho1 = nullptr;                       // expected hook codes, when given
    const char* gancho2 = nullptr;
};

// Fixture that runs a list of Caso entries against record 0 with the default of stopping at the
// first failure.
class TablaInterprete : public PruebaInterprete {
protected:
    void Revisar(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            // Labels every failure below with the analysed line, since one test checks dozens of
            // lines.
            SCOPED_TRACE(c.linea);
            EXPECT_EQ(Analizar(QString::fromUtf8(c.linea)), QString::fromUtf8(c.respuesta));
            for (const auto& [nombre, valor] : c.campos) {
                // The 1e-4 tolerance absorbs the gap between the float record and the double
                // expectation, e.g. 6 * 0.56 computed in double against the stored float.
                EXPECT_NEAR(Campo(R0(), nombre), valor, 1e-4) << nombre;
            }
            if (c.gancho1) {
                EXPECT_EQ(R0().CodigoGancho1, QString::fromUtf8(c.gancho1));
            }
            if (c.gancho2) {
                EXPECT_EQ(R0().CodigoGancho2, QString::fromUtf8(c.gancho2));
            }
        }
    }
};

// Answers are compared character for character, accents and doubled spaces included, so these
// constants must match the interpreter's texts exactly.
const char* const Bien = "BIEN";
const char* const GanchoMal = "El Gancho estándar está mal definido";
const char* const GanchoFinalMal = "El Gancho final está mal definido";
const char* const FormaMal = "No está bien definida la forma de dibujo";

}  // namespace

// The quantity must be a whole number from 1 to 10000000; an empty or blank line fails here too.
// Text after & is a remark: in "4 3/8 6 &L L" the hooks are not read, so LongitudRecta stays 6.
TEST_F(TablaInterprete, QuantityField) {
    Revisar({
        {"", "Cantidad no permitida", {}},
        {"   ", "Cantidad no permitida", {}},
        {"0 3/8 6", "Cantidad no permitida", {}},
        {"-3 3/8 6", "Cantidad no permitida", {}},
        {"10000001 3/8 6", "Cantidad no permitida", {}},
        {"10000000 3/8 6", Bien, {{"Cantidad", 10000000}}},
        {"2.5 3/8 6", "La Cantidad debe ser un entero", {}},
        {"4 3/8 6 & cortar en obra", Bien, {{"Cantidad", 4}, {"Longitud", 6}, {"TipoFigura", 1}}},
        {"4 3/8 6 &L L", Bien, {{"Longitud", 6}, {"LongitudRecta", 6}}},
    });
}

// For 3/8, L is 0.3, U 0.2 and G 0.15, with a bend gain of 0.02. LongitudRecta is Longitud minus
// both hooks: 6 − 0.3 − 0.3 = 5.4. LongitudCorte drops 0.02 for each L hook, 6 − 0.04 = 5.96,
// while U, G, B and M leave it at 6. DimensionMayor and DimensionMenor are the larger and smaller
// of hook and straight part, as "L1.5" on 2 m gives 1.5 and 0.5. Hooks may reach 100 m, and 3/8
// limits the whole bar to 12 while 1/2 has no limit.
TEST_F(TablaInterprete, StraightBars) {
    Revisar({
        {"12 3/8 6",
         Bien,
         {{"Cantidad", 12},
          {"TipoFigura", 1},
          {"IndiceBarra", Barra3_8},
          {"Longitud", 6},
          {"LongitudRecta", 6},
          {"LongitudCorte", 6},
          {"DimensionMayor", 6},
          {"DimensionMenor", 6},
          {"Peso", 6 * 0.56}},
         "",
         ""},
        {"12 3/8 6 L L",
         Bien,
         {{"Longitud", 6},
          {"LongitudRecta", 5.4},
          {"LongitudCorte", 5.96},
          {"DimensionMayor", 5.4},
          {"LongitudGancho1", 0.3},
          {"LongitudGancho2", 0.3}},
         "L",
         "L"},
        {"12 3/8 6 l l", Bien, {{"LongitudCorte", 5.96}}, "L", "L"},
        {"12 #3 6 L", Bien, {{"IndiceBarra", Barra3_8}, {"LongitudRecta", 5.7}, {"LongitudCorte", 5.98}}, "L", ""},
        {"12 3/8 6 L0.25 -L",
         Bien,
         {{"LongitudGancho1", 0.25}, {"LongitudGancho2", 0.3}, {"LongitudRecta", 5.45}, {"LongitudCorte", 5.96}},
         "L",
         "-L"},
        {"12 3/8 6 U G",
         Bien,
         {{"LongitudGancho1", 0.2}, {"LongitudGancho2", 0.15}, {"LongitudCorte", 6}, {"LongitudRecta", 5.65}},
         "U",
         "G"},
        {"12 3/8 6 B M", Bien, {{"LongitudGancho1", 0.2}, {"LongitudGancho2", 0.2}, {"LongitudCorte", 6}}, "B", "M"},
        {"12 3/8 6 -G0.1", Bien, {{"LongitudGancho1", 0.1}, {"LongitudRecta", 5.9}, {"LongitudCorte", 6}}, "-G", ""},
        {"1 3/8 2 L2", Bien, {{"DimensionMayor", 2}, {"LongitudRecta", 0}}, "L", ""},
        {"1 3/8 2 L1.5", Bien, {{"DimensionMayor", 1.5}, {"DimensionMenor", 0.5}}},
        {"12 3/8 0 L", "La longitud no puede ser negativa", {}},
        {"12 3/8 -2", "La longitud no puede ser negativa", {}},
        {"12 3/8 0.5 L L", "La suma de los ganchos es mayor a la longitud total", {}},
        {"12 3/8 0.6 L L", Bien, {{"LongitudRecta", 0}}},
        {"12 3/8 6 L L L", "Hay mas datos de los necesarios", {}},
        {"12 3/8 6 Z", GanchoMal, {}},
        {"12 3/8 6 L0", GanchoMal, {}},
        {"12 3/8 6 L150", GanchoMal, {}},
        {"1 1/2 150 L100", Bien, {{"LongitudGancho1", 100}, {"LongitudRecta", 50}}},
        {"12 3/8 6 -", GanchoMal, {}},
        {"12 3/8 6 L -", GanchoMal, {}},
        {"12 XYZ 6", "No está definida la barra XYZ", {}},
        {"12 xyz 6", "No está definida la barra XYZ", {}},
        {"1 3/8 13", "La longitud debe ser mayor que Cero y Menor que  12m", {}},
        {"1 3/8 12", Bien, {{"Longitud", 12}}},
        {"1 1/2 40", Bien, {{"Longitud", 40}}},
        {"3 1/4 6", "El 1/4  Solo se distribuye en paquetes (PQ) por peso", {}},
        {"1 STD 6 L", "El diámetro STD  Solo se distribuye en barras rectas", {}},
        {"1 STD 7", "El diámetro STD  Solo se distribuye en longitudes rectas estándar", {}},
        {"1 STD 6", Bien, {{"Longitud", 6}}},
        {"1 STD 5.9995", Bien, {{"Longitud", 5.9995}}},
    });
}

TEST_F(TablaInterprete, StraightBarsGivenBetweenHooks) {
    Revisar({
        {"12 V 3/8 5.4 L L",
         Bien,
         {{"TipoFigura", 15}, {"Longitud", 6}, {"LongitudRecta", 5.4}, {"LongitudCorte", 5.96}, {"Peso", 6 * 0.56}},
         "L",
         "L"},
        {"12 v 3/8 5 U", Bien, {{"TipoFigura", 15}, {"Longitud", 5.2}, {"LongitudRecta", 5}}, "U", ""},
        {"12 V 3/8 5", Bien, {{"TipoFigura", 15}, {"Longitud", 5}}},
        // The body alone may be shorter than the hooks.
        {"12 V 3/8 0.1 L L", Bien, {{"Longitud", 0.7}, {"LongitudRecta", 0.1}}},
        // The whole bar, body and hooks, is what the maximum length limits.
        {"12 V 3/8 11.6 L L", "La longitud debe ser mayor que Cero y Menor que  12m", {{"TipoFigura", 15}}},
        {"12 V 3/8 5 L L L", "Hay mas datos de los necesarios", {}},
        {"12 V XYZ 5", "No está definida la barra XYZ", {}},
    });
}

// The bar type is checked before the figure data, so an unknown name, a standard-only type or a
// bundle-only type is refused whatever follows. A bundle-only type with a bundle weight names that
// weight in the message. Only PQ passes for 1/4; CH is refused like a figure.
TEST_F(TablaInterprete, FigurePreamble) {
    Revisar({
        {"4 E 9/16 .2x.3", "No está definida la barra 9/16", {}},
        {"1 E STD .2x.3", "El diámetro STD  Solo se distribuye en longitudes rectas estándar", {}},
        {"1 CH STD 100", "El diámetro STD  Solo se distribuye en longitudes rectas estándar", {}},
        {"1 PQ STD 100", "El diámetro STD  Solo se distribuye en longitudes rectas estándar", {}},
        {"3 E 1/4 .2x.3", "El 1/4  se distribuye en paquetes (PQ) de  2000  kg", {}},
        {"3 PQ 1/4 850", Bien, {{"Peso", 850}}},
        {"3 CH 1/4 850", "El 1/4  se distribuye en paquetes (PQ) de  2000  kg", {}},
    });
}

// Legs are height 0.5 each and spacing groups are count/step. Longitud adds two G hooks of 0.15,
// five legs and four steps: 0.3 + 2.5 + 0.8 = 3.6. LongitudCorte 3.44 removes eight bends of 0.02.
// DimensionX is count times step, 5 × 0.2 = 1.0. A fractional count is truncated, so 2.9 gives 2
// legs. Only G or a bare length counts as a hook, and another letter there is read as the second
// spacing. At height 100 the answer is a refusal, yet Altura, Longitud and DimensionMayor are
// still stored.
TEST_F(TablaInterprete, Accordions) {
    Revisar({
        {"2 A 3/8 .5 5/.2",
         Bien,
         {{"TipoFigura", 8},
          {"LongitudGancho1", 0.15},
          {"LongitudGancho2", 0.15},
          {"Longitud", 3.6},
          {"LongitudCorte", 3.44},
          {"DimensionX", 1.0},
          {"DimensionMayor", 1.0},
          {"DimensionMenor", 0.2},
          {"DimensionY", 0.5},
          {"Altura", 0.5},
          {"RamasSeparacion1", 5},
          {"Separacion1", 0.2},
          {"RamasSeparacion2", 0},
          {"Peso", 3.6 * 0.56}},
         "",
         ""},
        {"2 A 3/8 .5 5/.2 3/.3 G0.1",
         Bien,
         {{"LongitudGancho1", 0.1},
          {"Longitud", 5.9},
          {"DimensionX", 1.9},
          {"DimensionMenor", 0.2},
          {"RamasSeparacion2", 3},
          {"Separacion2", 0.3},
          {"LongitudCorte", 5.9 - 16 * 0.02 + 0.04}}},
        {"2 A 3/8 .5 5/.2 G", Bien, {{"LongitudGancho1", 0.15}, {"Longitud", 3.6}}},
        {"2 A 3/8 .5 5/.2 G0", Bien, {{"LongitudGancho1", 0}, {"Longitud", 3.3}, {"LongitudCorte", 3.1}}},
        {"2 A 3/8 .5 5/.2 L", "Debe Haber al menos 1 ramas en la segunda separación", {}},
        {"2 A 3/8 .5 5/.2 -G", "Debe Haber al menos 1 ramas en la segunda separación", {}},
        {"2 A 3/8 .5 5/.2 GX", Bien, {{"LongitudGancho1", 0}, {"Longitud", 3.3}}},
        {"2 A 3/8 .5 5/.2 G-1", GanchoMal, {}},
        {"2 A 3/8 .5 1/.2", "Debe Haber al menos 2 ramas en la primera separación", {}},
        {"2 A 3/8 .5 5", "Debe Haber al menos 2 ramas en la primera separación", {}},
        {"2 A 3/8 .5 2.9/.2", Bien, {{"RamasSeparacion1", 2}, {"Longitud", 0.3 + 2 * 0.5 + 0.2}}},
        {"2 A 3/8 .5 5/.2 0.5/.1", "Debe Haber al menos 1 ramas en la segunda separación", {}},
        {"2 A 3/8 .5 5/.2 1/.1", Bien, {{"RamasSeparacion2", 1}, {"DimensionMenor", 0.1}}},
        {"2 A 1/2 100 5/.2",
         "La altura del acordeon no es válida",
         {{"Altura", 100}, {"Longitud", 0.4 + 500 + 0.8}, {"DimensionMayor", 100}}},
        {"2 A 3/8 .5", "No existe el número de datos para definir un Acordeon", {}},
        {"2 A 3/8 .5 5/.2 3/.3 G0.1 X", "No existe el número de datos para definir un Acordeon", {}},
    });
}

// A G figure of height h takes both hooks from the type, 0.2 for 1/2, so Longitud is 0.4 + 0.2 +
// 0.2 = 0.8. Forms default to 0/360. "G0.2/0.25" sets each hook and one value sets both. Each
// counted bend removes the 1/2 gain of 0.03, two for F90/270 and one for F270/80. An F field needs
// both angles, and angles past 360 are refused.
TEST_F(TablaInterprete, HookFigures) {
    Revisar({
        {"3 G 1/2 .4",
         Bien,
         {{"TipoFigura", 6},
          {"LongitudGancho1", 0.2},
          {"LongitudGancho2", 0.2},
          {"ParametroForma1", 0},
          {"ParametroForma2", 360},
          {"Longitud", 0.8},
          {"LongitudCorte", 0.8},
          {"DimensionMayor", 0.4},
          {"DimensionMenor", 0.4},
          {"Altura", 0.4}},
         "",
         ""},
        {"3 G 1/2 .4 G0.2/0.25 F90/270",
         Bien,
         {{"LongitudGancho1", 0.2},
          {"LongitudGancho2", 0.25},
          {"Longitud", 0.85},
          {"LongitudCorte", 0.85 - 0.06},
          {"ParametroForma1", 90},
          {"ParametroForma2", 270}}},
        {"3 G 1/2 .4 G0.3", Bien, {{"LongitudGancho1", 0.3}, {"LongitudGancho2", 0.3}, {"Longitud", 1.0}}},
        {"3 G 1/2 .4 F270/80", Bien, {{"LongitudCorte", 0.8 - 0.03}}},
        {"3 G 1/2 .4 F90", FormaMal, {}},
        {"3 G 1/2 .4 G F400/0", FormaMal, {}},
        {"3 G 1/2 .4 F", FormaMal, {}},
        {"3 G 1/2 .4 -G", GanchoMal, {}},
        {"3 G 1/2 .4 G0", GanchoMal, {}},
        {"3 G 1/2 .4 L0.2", GanchoMal, {}},
        // Six fields without a drawing form: fields 5 and 6 are not read.
        {"3 G 1/2 .4 G0.3 X", Bien, {{"LongitudGancho1", 0.2}}},
        {"3 G 1/2 0", "La altura del gancho no es válida", {}},
        {"3 G 1/2 100", "La altura del gancho no es válida", {}},
        {"3 G 1/2", "No existe el número de datos para definir un Gancho", {}},
        {"3 G 1/2 .4 G F0/0 X", "No existe el número de datos para definir un Gancho", {}},
    });
}

// A closed stirrup adds both sides twice and two E10 hooks of 0.1: 2 × (0.2 + 0.3) + 0.2 = 1.2.
// LongitudCorte is 1.17 at the default form and 1.15 with F0/90, while F0/85 keeps 1.17. The
// separator may be x or *. Only G is accepted as a stirrup hook, and a second angle above 90 is
// refused. EB adds the long side twice and the short once, 0.8 + 0.2 = 1.0, or 0.9 with hooks of
// 0.05.
TEST_F(TablaInterprete, Stirrups) {
    Revisar({
        {"4 E E10 .2x.3",
         Bien,
         {{"TipoFigura", 5},
          {"DimensionA", 0.2},
          {"Altura", 0.3},
          {"LongitudGancho1", 0.1},
          {"LongitudGancho2", 0.1},
          {"Longitud", 1.2},
          {"LongitudCorte", 1.17},
          {"DimensionMayor", 0.3},
          {"DimensionMenor", 0.2},
          {"ParametroForma1", 0},
          {"ParametroForma2", 45},
          {"Peso", 1.2}},
         "",
         ""},
        {"4 E E10 .2*.3", Bien, {{"Longitud", 1.2}}},
        {"4 E E10 .2x.3 F0/90", Bien, {{"LongitudCorte", 1.15}, {"ParametroForma2", 90}}},
        {"4 E E10 .2x.3 F0/85", Bien, {{"LongitudCorte", 1.17}}},
        {"4 E E10 .2x.3 G", Bien, {{"LongitudGancho1", 0.1}, {"LongitudGancho2", 0.1}}},
        {"4 E E10 .2x.3 G.12", Bien, {{"LongitudGancho1", 0.12}, {"LongitudGancho2", 0.12}, {"Longitud", 1.24}}},
        {"4 E E10 .2x.3 G.12 F10/20", Bien, {{"LongitudGancho1", 0.12}, {"ParametroForma1", 10}}},
        {"4 E E10 .2x.3 -G", GanchoFinalMal, {}},
        {"4 E E10 .2x.3 L", GanchoFinalMal, {}},
        {"4 E E10 .2x.3 G X1", Bien, {{"LongitudGancho1", 0.1}}},
        {"4 E E10 .2x100", "No están bien definidas las dimensiones del estribo", {}},
        {"4 E E10 .2", "No están bien definidas las dimensiones del estribo", {}},
        {"4 E E10 0x.3", "No están bien definidas las dimensiones del estribo", {}},
        {"4 E E10 .2x.3 F30", FormaMal, {}},
        {"4 E E10 .2x.3 F", FormaMal, {}},
        {"4 E E10 .2x.3 F0/91", FormaMal, {}},
        {"4 E E10", "No existe el número de datos para definir un estribo", {}},
        {"4 E E10 .2x.3 G F0/0 X", "No existe el número de datos para definir un estribo", {}},
        {"2 EB E10 .2x.3",
         Bien,
         {{"TipoFigura", 16},
          {"Longitud", 1.0},
          {"LongitudCorte", 0.96},
          {"DimensionMayor", 0.3},
          {"DimensionMenor", 0.2}}},
        {"2 EB E10 .2x.3 G.05", Bien, {{"Longitud", 0.9}, {"LongitudGancho2", 0.05}}},
        {"2 EB E10 .2x.3 L", "El Gancho está mal definido", {}},
        {"2 EB E10 .2", "No están bien definidas las dimensiones del burrito", {}},
        {"2 EB E10", "No existe el número de datos para definir un burrito", {}},
        {"2 EB E10 .2x.3 G F0/0", "No existe el número de datos para definir un burrito", {}},
    });
}

// s is each slanted side: half the base difference, (0.3 − 0.1) / 2 = 0.1, against the height 0.4.
// Longitud is both bases 0.4, two sides, and two 1/2 hooks of 0.2. LongitudCorte removes three
// bends of 0.03. Only forms 0 and 1 pass. The height may reach exactly 100 but not 0 or 100.01.
TEST_F(TablaInterprete, TrapezoidalStirrups) {
    const double s = std::sqrt(0.1 * 0.1 + 0.4 * 0.4);
    Revisar({
        {"2 ET 1/2 .3/.1 .4",
         Bien,
         {{"TipoFigura", 9},
          {"DimensionA", 0.3},
          {"DimensionB", 0.1},
          {"Altura", 0.4},
          {"ParametroForma1", 0},
          {"Longitud", 0.4 + 2 * s + 0.4},
          {"LongitudCorte", 0.4 + 2 * s + 0.4 - 0.09},
          {"DimensionMayor", 0.4},
          {"DimensionMenor", 0.1}}},
        {"2 ET 1/2 .3/.1 .4 G.1", Bien, {{"LongitudGancho1", 0.1}, {"Longitud", 0.4 + 2 * s + 0.2}}},
        {"2 ET 1/2 .3/.1 .4 F1", Bien, {{"ParametroForma1", 1}, {"LongitudGancho1", 0.2}}},
        {"2 ET 1/2 .3/.1 .4 G.1 F0", Bien, {{"ParametroForma1", 0}, {"LongitudGancho1", 0.1}}},
        {"2 ET 1/2 .3/.2 .25 F2", FormaMal, {}},
        {"2 ET 1/2 .3/.2 .25 F10", FormaMal, {}},
        {"2 ET 1/2 .3/.2 100", Bien, {{"Altura", 100}}},
        {"2 ET 1/2 .3/.2 100.01", "La altura debe ser mayor que Cero y Menor que 100 metros", {}},
        {"2 ET 1/2 .3/.2 0", "La altura debe ser mayor que Cero y Menor que 100 metros", {}},
        {"2 ET 1/2 .3/.2 .4 L", GanchoFinalMal, {}},
        {"2 ET 1/2 .3 .25", "No están bien definidas las dimensiones del estribo trapezoidal", {}},
        {"2 ET 1/2 .3/.2", "No existe el número de datos para definir un estribo Trapezolidal", {}},
    });
}

// A spring is turns × π × diameter plus two hooks, 3π × 0.5 + 0.4. A circle is one turn plus the
// overlap plus hooks, and the overlap may not exceed the diameter. The T triangle has base 0.6 and
// two sides of √(0.3² + 0.4²) = 0.5: 0.6 + 1.0 + 0.4 = 2.0. T2 takes three sides: 12 + 0.4 = 12.4,
// with DimensionY the height on the longest side, 2 × 6 / 5 = 2.4. Side sets that fail the
// triangle inequality or include a 0 are refused. An X figure's length must be above 0 and at most
// 20.
TEST_F(TablaInterprete, SpringsCirclesTrianglesAndFreeFigures) {
    const double pi = 3.14159265358979;
    Revisar({
        {"1 R 1/2 3/.5",
         Bien,
         {{"TipoFigura", 3},
          {"NumeroVueltas", 3},
          {"DiametroCirculo", 0.5},
          {"Longitud", 3 * pi * 0.5 + 0.4},
          {"LongitudCorte", 3 * pi * 0.5 + 0.4},
          {"DimensionMayor", 0.5},
          {"DimensionMenor", 0.5}}},
        {"1 R 1/2 3/.5 G.1", Bien, {{"Longitud", 3 * pi * 0.5 + 0.2}}},
        {"1 R 1/2 3/.5 L", GanchoFinalMal, {}},
        {"1 R 1/2 1000/.5", "No están bien definidas las dimensiones del resorte", {}},
        {"1 R 1/2", "No existe el número de datos para definir un resorte", {}},
        {"1 C 1/2 .5/.5",
         Bien,
         {{"TipoFigura", 4},
          {"DiametroCirculo", 0.5},
          {"Traslapo", 0.5},
          {"Longitud", pi * 0.5 + 0.5 + 0.4},
          {"LongitudCorte", pi * 0.5 + 0.5 + 0.4},
          {"DimensionMayor", 0.5}}},
        {"1 C 1/2 .5/0", Bien, {{"Traslapo", 0}}},
        {"1 C 1/2 .5/.6", "No están bien definidas las dimensiones del círculo", {}},
        {"1 C 1/2 .5/.1 F90/0", Bien, {{"LongitudCorte", pi * 0.5 + 0.1 + 0.4 - 0.03}, {"ParametroForma1", 90}}},
        {"1 C 1/2 .5/.1 F90/90", Bien, {{"LongitudCorte", pi * 0.5 + 0.1 + 0.4 - 0.06}}},
        {"1 C 1/2 .5/.1 F100/0", FormaMal, {}},
        {"1 C 1/2", "No existe el número de datos para definir un círculo", {}},
        {"1 T 1/2 .6x.4",
         Bien,
         {{"TipoFigura", 11},
          {"DimensionA", 0.6},
          {"Altura", 0.4},
          {"DimensionX", 0.6},
          {"DimensionY", 0.4},
          {"Longitud", 2.0},
          {"LongitudCorte", 2.0},
          {"DimensionMayor", 0.6},
          {"DimensionMenor", 0.4}}},
        {"1 T 1/2 .6x.4 G0", Bien, {{"Longitud", 1.6}}},
        {"1 T 1/2 .6", "No están bien definidas las dimensiones del triángulo", {}},
        {"1 T 1/2", "No existe el número de datos para definir un triángulo", {}},
        {"1 T2 1/2 5 4 3",
         Bien,
         {{"TipoFigura", 13},
          {"Lado1", 5},
          {"Lado2", 4},
          {"Lado3", 3},
          {"DimensionX", 5},
          {"DimensionY", 2.4},
          {"Longitud", 12.4},
          {"DimensionMayor", 5},
          {"DimensionMenor", 3}}},
        {"1 T2 1/2 5 4 3 G.1", Bien, {{"Longitud", 12.2}}},
        {"1 T2 1/2 3 4 7", "No están bien definidas las dimensiones del triángulo", {}},
        {"1 T2 1/2 7 4 3", "No están bien definidas las dimensiones del triángulo", {}},
        {"1 T2 1/2 0 4 3", "No están bien definidas las dimensiones del triángulo", {}},
        {"1 T2 1/2 5 4", "No existe el número de datos para definir un triángulo escaleno", {}},
        {"1 X 1/2 20 -2.5",
         Bien,
         {{"TipoFigura", 10},
          {"NumeroSegmentos", 3},
          {"Longitud", 20},
          {"LongitudCorte", 20 - 0.09},
          {"DimensionMayor", 20},
          {"DimensionMenor", 20},
          {"LongitudGancho1", 0}}},
        {"1 X 1/2 5", Bien, {{"NumeroSegmentos", 0}, {"LongitudCorte", 5}}},
        {"1 X 1/2 20.01", "No está bien definida la longitud de la figura libre", {}},
        {"1 X 1/2 0 2", "No está bien definida la longitud de la figura libre", {}},
        {"1 X 1/2", "No existe el número de datos para definir una figura libre", {}},
    });
}

// The weight is the given number and the length is weight over the type's weight per metre, 850 /
// 0.994 ≈ 855.13. Both dimensions are set to 1.5 whatever the weight. The weight must be above 0
// and at most 5000, and the bound's exact limit sits between 5000 and 5000.5.
TEST_F(TablaInterprete, CoilsAndBundles) {
    Revisar({
        {"2 PQ 1/2 850",
         Bien,
         {{"TipoFigura", 14},
          {"Peso", 850},
          {"Longitud", 850 / 0.994},
          {"LongitudCorte", 850 / 0.994},
          {"LongitudRecta", 850 / 0.994},
          {"DimensionMayor", 1.5},
          {"DimensionMenor", 1.5}}},
        {"1 CH 1/2 5000", Bien, {{"TipoFigura", 12}, {"Peso", 5000}}},
        // Far beyond the bar type's maximum length: coils and bundles are not limited.
        {"1 CH 3/8 100", Bien, {{"Longitud", 100 / 0.56}}},
        {"1 CH 1/2 5000.5", "El peso de la chipa debe ser menor que 5 toneladas", {}},
        {"1 CH 1/2 0", "El peso de la chipa debe ser menor que 5 toneladas", {}},
        {"1 CH 1/2 -3", "El peso de la chipa debe ser menor que 5 toneladas", {}},
        {"1 PQ 1/2 5000.5", "El peso del paquete debe ser menor que 5000", {}},
        {"1 PQ 1/2", "No existe el número de datos para definir un paquete", {}},
        {"1 PQ 1/2 850 X", "No existe el número de datos para definir un paquete", {}},
        {"1 CH 1/2", "No existe el número de datos para definir una chipa", {}},
        // No weight per unit length: the length cannot be derived.
        {"1 CH CERO 100", "La barra CERO  no tiene definido el peso por unidad de longitud", {}},
        {"1 PQ CERO 100", "La barra CERO  no tiene definido el peso por unidad de longitud", {}},
    });
}

// Going on past the zero-weight refusal, the length is not divided by zero, while the given weight
// is still stored.
TEST_F(PruebaInterprete, ZeroWeightPerLengthGoingOnLeavesNoInfiniteLength) {
    EXPECT_EQ(Analizar(QStringLiteral("1 PQ CERO 100"), 1),
              QStringLiteral("La barra CERO  no tiene definido el peso por unidad de longitud"));
    EXPECT_TRUE(std::isfinite(R0().Longitud));
    EXPECT_FLOAT_EQ(R0().Peso, 100);
}

// With pounds the limit stays the raw number 5000; only the unit word in the bundle message
// changes to lb.
TEST_F(PruebaInterprete, BundleWeightBoundIgnoresTheWeightUnit) {
    PesoEnLibras = true;
    EXPECT_EQ(Analizar(QStringLiteral("1 PQ 1/2 5000")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("1 PQ 1/2 5001")), QStringLiteral("El peso del paquete debe ser menor que 5000"));
    EXPECT_EQ(Analizar(QStringLiteral("3 E 1/4 .2x.3")),
              QStringLiteral("El 1/4  se distribuye en paquetes (PQ) de  2000  lb"));
}

// The maximum is printed as stored, 39.5, followed by the feet unit word with no space.
TEST_F(PruebaInterprete, MaximumLengthNamesTheLengthUnit) {
    LongitudEnPies = true;
    Barras[Barra3_8].LongitudMaximaFabricacion = 39.5f;
    EXPECT_EQ(Analizar(QStringLiteral("1 3/8 40")),
              QStringLiteral("La longitud debe ser mayor que Cero y Menor que  39.5pies"));
}

// Without a bundle weight the refusal drops the weight and says "El diámetro" instead; PQ lines
// are still accepted.
TEST_F(PruebaInterprete, BundleOnlyTypeWithoutBundleWeight) {
    Barras[Barra1_4].PesoPaquete = 0;
    EXPECT_EQ(Analizar(QStringLiteral("3 E 1/4 .2x.3")),
              QStringLiteral("El diámetro 1/4  Solo se distribuye en paquetes (PQ) por peso"));
    EXPECT_EQ(Analizar(QStringLiteral("3 PQ 1/4 850")), QStringLiteral("BIEN"));
}

// In this edition a PQ of a bundle-only type must weigh the bundle weight within a small
// tolerance: 2000.005 passes and 2000.02 does not.
TEST_F(PruebaInterprete, TwoWarehouseEditionsCheckTheBundleWeight) {
    EdicionActiva.EdicionDosBodegas = true;
    const QString paquete = QStringLiteral("El 1/4  se distribuye en paquetes (PQ) de  2000  kg");
    EXPECT_EQ(Analizar(QStringLiteral("1 PQ 1/4 2000.005")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("1 PQ 1/4 2000.02")), paquete);
    EXPECT_EQ(Analizar(QStringLiteral("1 E 1/4 .2x.3")), paquete);
    // Straight bars of such a type are no longer refused.
    EXPECT_EQ(Analizar(QStringLiteral("3 1/4 6")), QStringLiteral("BIEN"));
}

// For a variable length the length is the field's leading number and must be a whole number above
// 2. The output text passed in is kept, not rebuilt from the field. A plain length empties it.
TEST_F(PruebaInterprete, VariableLengthFields) {
    QString textoSalida = QStringLiteral("DE 3 A 6");
    int16_t columna = -1;
    EXPECT_EQ(AnalizarLinea(QStringLiteral("5 3/8 3-DE-4-A-6"), 0, 0, textoSalida, columna, 0), QStringLiteral("BIEN"));
    EXPECT_EQ(textoSalida, QStringLiteral("DE 3 A 6"));
    EXPECT_FLOAT_EQ(R0().Longitud, 3);
    EXPECT_EQ(AnalizarLinea(QStringLiteral("5 3/8 2-DE-4-A-6"), 0, 0, textoSalida, columna, 0),
              QStringLiteral("Para longitudes variables, la cantidad debe ser entera mayor que 2"));
    EXPECT_EQ(AnalizarLinea(QStringLiteral("5 3/8 3.5-de-4-a-6"), 0, 0, textoSalida, columna, 0),
              QStringLiteral("Para longitudes variables, la cantidad debe ser entera mayor que 2"));
    EXPECT_EQ(AnalizarLinea(QStringLiteral("5 3/8 6"), 0, 0, textoSalida, columna, 0), QStringLiteral("BIEN"));
    EXPECT_TRUE(textoSalida.isEmpty());
}

// When going on, the quantity 2.5 is stored truncated to 2 even though the line is refused.
TEST_F(PruebaInterprete, GoingOnAfterARefusal) {
    EXPECT_EQ(Analizar(QStringLiteral("2.5 XYZ 6"), 1), QStringLiteral("No está definida la barra XYZ"));
    EXPECT_EQ(R0().Cantidad, 2);
    // Several faults: the last one answers, and values are stored as computed.
    EXPECT_EQ(Analizar(QStringLiteral("0 3/8 6 Z"), 1), QStringLiteral("El Gancho estándar está mal definido"));
    EXPECT_EQ(R0().CodigoGancho1, QStringLiteral("X"));
    EXPECT_FLOAT_EQ(R0().LongitudGancho1, 0);
    EXPECT_FLOAT_EQ(R0().Longitud, 6);
    EXPECT_EQ(Analizar(QStringLiteral("2 A 3/8 .5 5/.2 G-1"), 1),
              QStringLiteral("El Gancho estándar está mal definido"));
    EXPECT_FLOAT_EQ(R0().LongitudGancho1, 0);
    EXPECT_EQ(R0().RamasSeparacion2, 0);  // the hook field was still taken off
    // With going on the maximum length is still checked after the refusal.
    EXPECT_EQ(Analizar(QStringLiteral("1 3/8 13 Z"), 1),
              QStringLiteral("La longitud debe ser mayor que Cero y Menor que  12m"));
    // A scalene triangle with a zero side: no division by zero.
    EXPECT_EQ(Analizar(QStringLiteral("1 T2 1/2 0 4 3"), 1),
              QStringLiteral("No están bien definidas las dimensiones del triángulo"));
    EXPECT_TRUE(std::isfinite(R0().DimensionY));
}

// A refusal on the bar name leaves Peso, LongitudCorte and DimensionMayor from the previous line,
// while Longitud and the first hook are cleared; Cantidad 12 matches the new line.
TEST_F(PruebaInterprete, RefusedAnalysisKeepsSomeValuesOfThePreviousOne) {
    ASSERT_EQ(Analizar(QStringLiteral("12 3/8 6 L L")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("12 XYZ 6")), QStringLiteral("No está definida la barra XYZ"));
    EXPECT_FLOAT_EQ(R0().Peso, 6 * 0.56f);
    EXPECT_FLOAT_EQ(R0().LongitudCorte, 5.96f);
    EXPECT_FLOAT_EQ(R0().DimensionMayor, 5.4f);
    EXPECT_FLOAT_EQ(R0().Longitud, 0);
    EXPECT_FLOAT_EQ(R0().LongitudGancho1, 0);
    EXPECT_TRUE(R0().CodigoGancho1.isEmpty());
    EXPECT_EQ(R0().Cantidad, 12);
}

// Given -1, the weight column is taken from BaseDePesos and written back as 1, so the weight uses
// the type's second value: 10 × 0.6. Given 0, the first value 0.56 is used although BaseDePesos is
// still 1.
TEST_F(PruebaInterprete, RecordsAndWeightColumn) {
    BaseDePesos = 1;
    QString textoSalida;
    int16_t columna = -1;
    EXPECT_EQ(AnalizarLinea(QStringLiteral("2 3/8 10"), 3, 0, textoSalida, columna, 0), QStringLiteral("BIEN"));
    EXPECT_EQ(columna, 1);
    EXPECT_FLOAT_EQ(LineasAnalizadas[3].Peso, 10 * 0.6f);
    columna = 0;
    EXPECT_EQ(AnalizarLinea(QStringLiteral("2 3/8 5"), 4, 0, textoSalida, columna, 0), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(LineasAnalizadas[4].Peso, 5 * 0.56f);
    EXPECT_FLOAT_EQ(LineasAnalizadas[3].Longitud, 10);  // the other record is left alone
}

// With this edition flag lengths are rounded to two decimals, as 850 / 0.994 = 855.131 becomes
// 855.13. The weight uses the unrounded length, 5.12345 × 0.994. The second flag rounds rather
// than truncates, so 5.126 becomes 5.13. With neither flag the length stays 5.126.
TEST_F(PruebaInterprete, TorvalleRoundsLengthsButNotTheWeight) {
    EdicionActiva.Torvalle = true;
    EXPECT_EQ(Analizar(QStringLiteral("1 1/2 5.12345")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().Longitud, 5.12f);
    EXPECT_FLOAT_EQ(R0().LongitudCorte, 5.12f);
    EXPECT_FLOAT_EQ(R0().LongitudRecta, 5.12f);
    EXPECT_NEAR(R0().Peso, 5.12345 * 0.994, 1e-5);
    EXPECT_EQ(Analizar(QStringLiteral("2 PQ 1/2 850")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().Longitud, 855.13f);
    EdicionActiva.Torvalle = false;
    EdicionActiva.Ulmeta = true;
    EXPECT_EQ(Analizar(QStringLiteral("1 1/2 5.126")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().Longitud, 5.13f);
    EdicionActiva.Ulmeta = false;
    EXPECT_EQ(Analizar(QStringLiteral("1 1/2 5.126")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().Longitud, 5.126f);
}

// With these two flags the stirrup hook angle stays 45 despite the preference of 10. A hook figure
// of height 0.2 or 0.1 gets its first leg opened to 45 or 315 depending on the given angle.
// Springs and circles need a diameter of at least 0.35. Springs must fit in 12 m: 8π × 0.5 + 0.4 ≈
// 12.97 is refused.
TEST_F(PruebaInterprete, TorvalleFigureRules) {
    EdicionActiva.Torvalle = true;
    EdicionActiva.EdicionGrupoERP = true;
    PreferenciasDibujo.AnguloGanchoEstribos = 10;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .2x.3")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma2, 45);
    // Hook figure whose legs would meet: the first leg is opened.
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .2 G0.1 F0/0")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 45);
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .2 G0.1 F355/355")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 315);
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .3 G0.1 F0/0")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 0);  // 0.22 is below 0.3
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .1 G0.1 F0/355")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 45);
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .1 G0.1 F355/5")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 315);
    // Springs: the circle bands and the 12 m limit; the maximum length of the type is not checked.
    EXPECT_EQ(Analizar(QStringLiteral("1 R 1/2 3/.3")),
              QStringLiteral("El diámetro del círculo es menor al aceptado (0.35)"));
    EXPECT_EQ(Analizar(QStringLiteral("1 R 1/2 3/.35")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("1 R 1/2 8/.5")),
              QStringLiteral("La longitud del resorte es mayor a la permitida (12m)"));
    EXPECT_EQ(Analizar(QStringLiteral("1 R E10 6/.6 G0")), QStringLiteral("BIEN"));  // 11.31 m
    EXPECT_EQ(Analizar(QStringLiteral("1 C 1/2 .3/.1")),
              QStringLiteral("El diámetro del círculo es menor al aceptado (0.35)"));

    // Back to the general edition: the angle preference applies, legs are not opened, and a 1/2
    // spring has no length limit at all.
    EdicionActiva = Edicion{};
    PreferenciasDibujo.AnguloGanchoEstribos = 10;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .2x.3")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma2, 10);
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .2 G0.1 F0/0")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 0);
    EXPECT_EQ(Analizar(QStringLiteral("1 R 1/2 8/.5")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("1 R 1/2 3/.1")), QStringLiteral("BIEN"));
}

// Outside the ERP group a spring faces the type's maximum, and 8π × 0.5 + 0.2 ≈ 12.77 exceeds the
// 12 of E10; the other edition flag lifts that check.
TEST_F(PruebaInterprete, SpringsOutsideTheErpGroupHaveTheTypeMaximum) {
    EXPECT_EQ(Analizar(QStringLiteral("1 R E10 8/.5")),
              QStringLiteral("La longitud debe ser mayor que Cero y Menor que  12m"));
    EdicionActiva.Pellux = true;
    EXPECT_EQ(Analizar(QStringLiteral("1 R E10 8/.5")), QStringLiteral("BIEN"));
}

// The preferences replace the default form of each figure kind. The stirrup closing angle of 30
// gives LongitudCorte 1.15. Hook angles 90 and 270 give 0.8 − 2 × 0.03 = 0.74. The circle and
// trapezoid forms appear as ParametroForma1.
TEST_F(PruebaInterprete, DrawingPreferencesGiveTheDefaultForms) {
    PreferenciasDibujo.AnguloCierreEstribos = 30;
    PreferenciasDibujo.AnguloGanchoEstribos = 90;
    PreferenciasDibujo.AnguloArribaGanchos = 90;
    PreferenciasDibujo.AnguloAbajoGanchos = 270;
    PreferenciasDibujo.Angulo1Circulos = 88;
    PreferenciasDibujo.Angulo2Circulos = 0;
    PreferenciasDibujo.FormaTrapecio = 1;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .2x.3")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 30);
    EXPECT_NEAR(R0().LongitudCorte, 1.15, 1e-5);
    EXPECT_EQ(Analizar(QStringLiteral("3 G 1/2 .4")), QStringLiteral("BIEN"));
    EXPECT_NEAR(R0().LongitudCorte, 0.74, 1e-5);
    EXPECT_EQ(Analizar(QStringLiteral("1 C 1/2 .5/.1")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 88);
    EXPECT_EQ(Analizar(QStringLiteral("2 ET 1/2 .3/.1 .4")), QStringLiteral("BIEN"));
    EXPECT_FLOAT_EQ(R0().ParametroForma1, 1);
}

// With checks on, each hook is compared with the shared catalogue entry of the same diameter. For
// 9.53 mm the L minimum is 0.15 and the U minimum 0.25, while M passes at 0.01. A too-short hook
// refuses the line with a note, but its lengths and weight are still stored. Straight bars print
// the minimum with three decimals, figures in plain form.
TEST_F(PruebaInterprete, HookMinimumNotes) {
    RevisarGanchosMinimos = -1;
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 L0.1")),
              QStringLiteral("El gancho de  .1  no se puede elaborar (<0.150)"));
    EXPECT_FLOAT_EQ(R0().Longitud, 6);
    EXPECT_FLOAT_EQ(R0().LongitudRecta, 5.9f);
    EXPECT_FLOAT_EQ(R0().Peso, 6 * 0.56f);
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 L0.15")), QStringLiteral("BIEN"));
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 -L0.1")),
              QStringLiteral("El gancho de  .1  no se puede elaborar (<0.150)"));
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 L U0.2")),
              QStringLiteral("El gancho de  .2  no se puede elaborar (<0.250)"));
    // Two hooks of one length but of different kinds: the second has its own minimum.
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 L0.2 U0.2")),
              QStringLiteral("El gancho de  .2  no se puede elaborar (<0.250)"));
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 M0.01")), QStringLiteral("BIEN"));
    // A type whose diameter is not in the shared catalogue: every hook draws the note, minimum 0.
    EXPECT_EQ(Analizar(QStringLiteral("1 1/2 6 M0.1")),
              QStringLiteral("El gancho de  .1  no se puede elaborar (<0.000)"));
    EXPECT_EQ(Analizar(QStringLiteral("1 1/2 6")), QStringLiteral("BIEN"));
    // Figures write the minimum in plain form.
    EXPECT_EQ(Analizar(QStringLiteral("4 E 3/8 .2x.3 G0.05")),
              QStringLiteral("El gancho de  .05  no se puede elaborar (<.08)"));
    // The short hooks still count: 1.0 + 2 × 0.05 = 1.1.
    EXPECT_FLOAT_EQ(R0().Longitud, 1.1f);
    EXPECT_EQ(Analizar(QStringLiteral("2 EB 3/8 .2x.3 G0.1")),
              QStringLiteral("El gancho de  .1  no se puede elaborar (<.15)"));
    // Without the shared catalogue nothing is checked.
    NumeroBarrasBase = 0;
    EXPECT_EQ(Analizar(QStringLiteral("12 3/8 6 L0.1")), QStringLiteral("BIEN"));
}

// The smallest body is checked only when hook checks are on. A 0.2 side is below 0.25. For a
// straight bar the body is the length minus hooks: 0.5 − 0.3 = 0.2 is refused and 0.55 − 0.3 =
// 0.25 passes.
TEST_F(PruebaInterprete, SmallestBodyNotes) {
    Barras[BarraE10].Cuerpominimo = 0.25f;
    Barras[Barra3_8].Cuerpominimo = 0.25f;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .2x.3")), QStringLiteral("BIEN"));  // checks off
    RevisarGanchosMinimos = -1;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .2x.3")), QStringLiteral("Mínima dimensión permitida es .25"));
    EXPECT_FLOAT_EQ(R0().Longitud, 1.2f);
    EXPECT_EQ(Analizar(QStringLiteral("1 T 3/8 .2x.3")), QStringLiteral("La menor dimensión permitida es .25"));
    EXPECT_EQ(Analizar(QStringLiteral("1 3/8 0.5 L0.3")), QStringLiteral("La menor dimensión permitida es .25"));
    EXPECT_EQ(Analizar(QStringLiteral("1 3/8 0.55 L0.3")), QStringLiteral("BIEN"));
}

// With the rounding flag and checks on, stirrups have fixed smallest sides of 8 by 14 cm. A shared
// catalogue entry without minimums for a diameter raises them to 15 by 20 cm. Without the flag the
// small E10 stirrup passes.
TEST_F(PruebaInterprete, SmallestStirrupInTorvalle) {
    EdicionActiva.Torvalle = true;
    RevisarGanchosMinimos = -1;
    Barras[BarraE10].Cuerpominimo = 0.06f;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .06x.1")),
              QStringLiteral("Las mínimas dimensiones de un estribo son 8*14 cm"));
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .06x.14")), QStringLiteral("BIEN"));
    BarrasBase[2] = Barras[Barra1_2];  // a reference type without minimums for 12.7 mm
    NumeroBarrasBase = 2;
    EXPECT_EQ(Analizar(QStringLiteral("4 E 1/2 .12x.18")),
              QStringLiteral("Las mínimas dimensiones de un estribo para este diámetro son 15*20 cm"));
    EXPECT_EQ(Analizar(QStringLiteral("4 E 1/2 .15x.18")), QStringLiteral("BIEN"));
    EdicionActiva.Torvalle = false;
    EXPECT_EQ(Analizar(QStringLiteral("4 E E10 .06x.1")), QStringLiteral("BIEN"));
}

// A line is valid only if it analyses to the success answer. Figure codes are matched without
// regard to case but must be exact, so a leading space, an empty code or a bar name are not codes.
TEST_F(PruebaInterprete, LineValidityAndFigureCodes) {
    EXPECT_TRUE(EsLineaValida(QStringLiteral("12 3/8 6 L L")));
    EXPECT_FALSE(EsLineaValida(QStringLiteral("12 3/8 13")));
    for (const char* c : {"P", "G", "E", "R", "C", "M", "A", "ET", "X", "T", "T2", "t2", "EB", "CH", "PQ", "V",
                          "PASAJUNTA", "pilote"}) {
        EXPECT_TRUE(EsCodigoFigura(QString::fromUtf8(c))) << c;
    }
    for (const char* c : {"JOIST", "CONECTOR", "B", "", "3/8", " E"}) {
        EXPECT_FALSE(EsCodigoFigura(QString::fromUtf8(c))) << c;
    }
}

// A bare letter takes the standard hook length of the named bar type, 3/8 here, and a leading
// minus is kept in the code. A number replaces the length, and "/x" fills the second length only
// when a first is given. An unknown letter or a length outside 0 to 100 gives code X with length
// 0.
TEST_F(PruebaInterprete, HookFieldReader) {
    struct CasoGancho {
        const char* campo;
        const char* codigo;
        float longitud;
        float segundo;
    };
    const CasoGancho casos[] = {
        {"L", "L", 0.3f, -1},      {"u", "U", 0.2f, -1},        {"M", "M", 0.2f, -1},
        {"B", "B", 0.2f, -1},      {"G", "G", 0.15f, -1},       {"-L", "-L", 0.3f, -1},
        {"L0.25", "L", 0.25f, -1}, {"-L0.25", "-L", 0.25f, -1}, {"G0.10/0.15", "G", 0.1f, 0.15f},
        {"G/0.15", "G", 0, -1},    {"Z", "X", 0, -1},           {"-Z", "-X", 0, -1},
        {"Z0.2", "X", 0, -1},      {"L100", "L", 100, -1},      {"L100.1", "X", 0, -1},
        {"L-1", "X", 0, -1},       {"-", "X", 0, -1},
    };
    for (const CasoGancho& c : casos) {
        SCOPED_TRACE(c.campo);
        QString codigo = QStringLiteral("antes");
        float longitud = -5;
        float segundo = -1;
        LeerGancho(QString::fromUtf8(c.campo), codigo, longitud, QStringLiteral("3/8"), segundo);
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigo));
        EXPECT_FLOAT_EQ(longitud, c.longitud);
        EXPECT_FLOAT_EQ(segundo, c.segundo);
    }
    // An empty field leaves everything as it was; an unknown bar type leaves a bare letter invalid.
    QString codigo = QStringLiteral("antes");
    float longitud = -5;
    float segundo = -1;
    // An empty field changes nothing. With an unknown bar type a bare letter cannot get a length,
    // so the code becomes X even with a minus.
    LeerGancho(QString(), codigo, longitud, QStringLiteral("3/8"), segundo);
    EXPECT_EQ(codigo, QStringLiteral("antes"));
    EXPECT_FLOAT_EQ(longitud, -5);
    LeerGancho(QStringLiteral("-L"), codigo, longitud, QStringLiteral("XYZ"), segundo);
    EXPECT_EQ(codigo, QStringLiteral("X"));
    EXPECT_FLOAT_EQ(longitud, 0);
}

// Figures and early refusals leave the output text untouched; only a straight length field
// rewrites it.
TEST_F(PruebaInterprete, OnlyStraightLengthFieldsEmptyTheOutputText) {
    QString textoSalida = QStringLiteral("DE 3 A 6");
    int16_t columna = -1;
    EXPECT_EQ(AnalizarLinea(QStringLiteral("4 E E10 .2x.3"), 0, 0, textoSalida, columna, 0), QStringLiteral("BIEN"));
    EXPECT_EQ(textoSalida, QStringLiteral("DE 3 A 6"));
    EXPECT_EQ(AnalizarLinea(QStringLiteral("0 3/8 6"), 0, 0, textoSalida, columna, 0),
              QStringLiteral("Cantidad no permitida"));
    EXPECT_EQ(textoSalida, QStringLiteral("DE 3 A 6"));
}

// The whole bar is 5.4 + 0.6 = 6 when accepted, and 11.6 + 0.6 = 12.2 when refused for exceeding
// 12.
TEST_F(PruebaInterprete, BetweenHooksLineGoingOn) {
    // Going on, the whole bar is analysed again and the tail runs once more: the answer and the
    // record are those of the whole bar.
    EXPECT_EQ(Analizar(QStringLiteral("12 V 3/8 5.4 L L"), 1), QStringLiteral("BIEN"));
    EXPECT_EQ(R0().TipoFigura, 15);
    EXPECT_FLOAT_EQ(R0().Longitud, 6);
    EXPECT_EQ(Analizar(QStringLiteral("12 V 3/8 11.6 L L"), 1),
              QStringLiteral("La longitud debe ser mayor que Cero y Menor que  12m"));
    EXPECT_EQ(R0().TipoFigura, 15);
    EXPECT_FLOAT_EQ(R0().Longitud, 12.2f);
}

// The fields of the V line are kept in shared CamposTexto, so the fourth slot must be empty after
// the refusal and refilled by the next line.
TEST_F(PruebaInterprete, BetweenHooksLineWithoutBodyLeavesNothingForTheNextLine) {
    // Going on past the missing body of a V line, the line in its straight form has no third field:
    // nothing may be left in the shared fields past the split for the next line to be read with.
    EXPECT_EQ(Analizar(QStringLiteral("2 V 3/8"), 1), QStringLiteral("La longitud no puede ser negativa"));
    EXPECT_EQ(CamposTexto[3], QString());
    EXPECT_EQ(Analizar(QStringLiteral("10 E 3/8 .2X.3")), QStringLiteral("BIEN"));
    EXPECT_EQ(CamposTexto[3], QStringLiteral("3/8"));
    EXPECT_EQ(R0().IndiceBarra, Barra3_8);
}

TEST_F(PruebaInterprete, HostileLinesStayWithinTheTables) {
    // Every kind, every field shape, long and empty fields, going on or not: the answer is always a
    // text and nothing is read or written past a table (the sanitizers watch).
    const QStringList piezas = {
        QStringLiteral("1"),      QStringLiteral("-1"),    QStringLiteral("1e30"), QStringLiteral("3/8"),
        QStringLiteral("E10"),    QStringLiteral("CERO"),  QStringLiteral("V"),    QStringLiteral("E"),
        QStringLiteral("ET"),     QStringLiteral("A"),     QStringLiteral("G"),    QStringLiteral("T2"),
        QStringLiteral("X"),      QStringLiteral("CH"),    QStringLiteral("F"),    QStringLiteral("F1/"),
        QStringLiteral("G/"),     QStringLiteral("-"),     QStringLiteral(".2x"),  QStringLiteral("x.3"),
        QStringLiteral("0/0"),    QStringLiteral("1e9/1"), QStringLiteral("&"),    QStringLiteral("\""),
        QStringLiteral(","),      QStringLiteral("DE-A"),  QStringLiteral("M"),    QStringLiteral("JOIST"),
        QStringLiteral("PILOTE"), QStringLiteral("P")};
    // A fixed-seed linear congruential generator, so every run builds the same 20000 lines; each
    // value is 15 bits, 0 to 32767.
    uint32_t semilla = 12345;
    const auto siguiente = [&semilla]() {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) & 0x7fff;
    };
    RevisarGanchosMinimos = -1;
    EdicionActiva.Torvalle = true;
    for (int i = 0; i < 20000; ++i) {
        QString linea;
        // From 0 to 8 pieces, so empty lines are among those analysed.
        const int n = static_cast<int>(siguiente() % 9);
        for (int j = 0; j < n; ++j) {
            linea += piezas[static_cast<int>(siguiente() % piezas.size())];
            linea += QLatin1Char(' ');
        }
        // Even lines stop at the first failure and odd lines go on, so both paths meet every
        // shape.
        EXPECT_FALSE(Analizar(linea, static_cast<int16_t>(i % 2)).isEmpty()) << linea.toStdString();
    }
    // 1200 extra F fields overflow the stirrup's field count, so the answer is the field-count
    // refusal; going on must still return a text.
    QString larga = QStringLiteral("1 E 3/8 .2x.3");
    for (int j = 0; j < 1200; ++j) {
        larga += QStringLiteral(" F0/0");
    }
    EXPECT_EQ(Analizar(larga), QStringLiteral("No existe el número de datos para definir un estribo"));
    EXPECT_FALSE(Analizar(larga, 1).isEmpty());
}

#include <bit>

#include "cartilla/RamasAnalisis.h"

// A hook field of plain capitals is read on its own characters; the same field in small letters
// takes the reading through an upper-cased copy, which must give exactly the same. Every field of
// up to five characters from hook letters, other letters, digits, points, slashes and signs.
TEST_F(PruebaInterprete, HookFieldReadInPlaceAsThroughUpperCasedCopy) {
    // Ten symbols, mixing hook letters, a non-hook letter, digits, point, slash and minus.
    const char16_t alfabeto[] = {u'-', u'G', u'L', u'B', u'Z', u'0', u'1', u'.', u'5', u'/'};
    constexpr int n = static_cast<int>(std::size(alfabeto));
    int comparados = 0;
    for (int largo = 1; largo <= 5; ++largo) {
        int total = 1;
        for (int i = 0; i < largo; ++i) total *= n;
        // Each k from 0 to 10^largo − 1 is read as base-10 digits, each picking a symbol, so every
        // string of that length is built once.
        for (int k = 0; k < total; ++k) {
            QString campo;
            bool conLetra = false;
            for (int i = 0, resto = k; i < largo; ++i, resto /= n) {
                const char16_t c = alfabeto[resto % n];
                conLetra = conLetra || (c >= u'A' && c <= u'Z');
                campo.append(QChar(c));
            }
            // Fields without a capital letter are skipped because lowering would not change them.
            // That leaves 4 + 64 + 784 + 8704 + 92224 = 101780 fields.
            if (!conLetra) continue;
            const QString minusculas = campo.toLower();
            // Each field is read for 3/8 and for index 0, no bar type, so both the standard-length
            // and the missing-type paths are compared.
            for (int16_t barra : {int16_t(Barra3_8), int16_t(0)}) {
                QString codigo1 = QStringLiteral("antes");
                QString codigo2 = codigo1;
                float longitud1 = -5;
                float longitud2 = -5;
                float segundo1 = -1;
                float segundo2 = -1;
                LeerGanchoDeBarra(campo, codigo1, longitud1, barra, segundo1);
                LeerGanchoDeBarra(minusculas, codigo2, longitud2, barra, segundo2);
                ASSERT_EQ(codigo1, codigo2) << campo.toStdString() << " " << barra;
                // Comparing bit patterns catches differences EXPECT_FLOAT_EQ would hide, such as 0
                // against −0.
                ASSERT_EQ(std::bit_cast<uint32_t>(longitud1), std::bit_cast<uint32_t>(longitud2))
                    << campo.toStdString() << " " << barra;
                ASSERT_EQ(std::bit_cast<uint32_t>(segundo1), std::bit_cast<uint32_t>(segundo2))
                    << campo.toStdString() << " " << barra;
                ++comparados;
            }
        }
    }
    // Two readings of 101780 fields give 203560 comparisons, so the count shows the loops really
    // ran.
    EXPECT_GT(comparados, 100000);
}
