// The lines the figure catalogue composes from a chosen figure and its slot texts, and how the
// slots are set up when a figure is chosen.
#include <gtest/gtest.h>

#include <initializer_list>

#include "catalogos/Barras.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "editores/LineasFiguras.h"

namespace {

// A state with the catalogue fields from field 3 on (fields 1 and 2 are the icon and the code).
EstadoFigura Estado(const QString& q, const QString& d, std::initializer_list<const char*> campos,
                    std::initializer_list<std::pair<int, QString>> slots) {
    EstadoFigura e;
    e.Cantidad = q;
    e.Diametro = d;
    e.Campos[1] = QStringLiteral("icono");
    e.Campos[2] = QStringLiteral("X");
    // n starts at 2 so the first listed field lands in Campos[3] and NumeroCampos ends as the last
    // index written; for example, {"L", "L"} fills fields 3 and 4 and gives NumeroCampos 4, while
    // an empty list leaves it at 2.
    int n = 2;
    for (const char* c : campos) e.Campos[static_cast<size_t>(++n)] = QString::fromUtf8(c);
    e.NumeroCampos = static_cast<int16_t>(n);
    // Only the listed slots get a text and are marked visible; every other slot keeps whatever a
    // default EstadoFigura holds.
    for (const auto& [i, texto] : slots) {
        e.Variables[static_cast<size_t>(i)] = texto;
        e.Visibles[static_cast<size_t>(i)] = true;
    }
    return e;
}

// The accented, capitalised word is the text the builders treat as the standard hook; the cases
// below show which builders also accept other letter cases and which write those texts literally.
const QString E = QStringLiteral("Estándar");

// One named case: a figure state and the exact string expected as the last element of the
// builder's result.
struct CasoLinea {
    const char* nombre;
    EstadoFigura estado;
    QString linea;
};

// Straight bars: a hook field takes its value from a slot, and equal hook codes share one slot.
// For example, fields L and L with slot 1 = 0.30 give "L0.30 L0.30", while L and U take slots 1
// and 2 separately.
TEST(LineasFiguras, BarrasRectas) {
    const CasoLinea casos[] = {
        {"standard hook, shared code", Estado("10", "1/2", {"L", "L"}, {{0, "6.00"}, {1, E}}), "10 1/2 6.00 L L"},
        {"hook value shared", Estado("10", "1/2", {"L", "L"}, {{0, "6.00"}, {1, "0.30"}}), "10 1/2 6.00 L0.30 L0.30"},
        {"only name and code", Estado("10", "1/2", {}, {{0, "6.00"}}), "10 1/2 6.00 "},
        {"one hook field keeps digits", Estado("10", "1/2", {"L1"}, {{0, "6.00"}, {1, " 0.2 "}}), "10 1/2 6.00 L10.2"},
        {"L and -L share", Estado("10", "1/2", {"L", "-L"}, {{0, "6.00"}, {1, "0.30"}}), "10 1/2 6.00 L0.30 -L0.30"},
        {"L and U apart", Estado("10", "1/2", {"L", "U"}, {{0, "6.00"}, {1, "0.30"}, {2, "0.15"}}),
         "10 1/2 6.00 L0.30 U0.15"},
        {"L1 and L2 lose digits", Estado("10", "1/2", {"L1", "L2"}, {{0, "6.00"}, {1, "0.30"}, {2, "0.15"}}),
         "10 1/2 6.00 L0.30 L0.15"},
        {"lower-case standard", Estado("10", "1/2", {"L", "U"}, {{0, "6.00"}, {1, "estándar"}, {2, "ESTÁNDAR"}}),
         "10 1/2 6.00 L U"},
        {"unaccented is a value", Estado("10", "1/2", {"L", "U"}, {{0, "6.00"}, {1, "Estandar"}, {2, E}}),
         "10 1/2 6.00 LEstandar U"},
    };
    // The case name is streamed into the failure message so a mismatch names its row.
    for (const auto& c : casos) EXPECT_EQ(HagaLineaDeDefinicionEstandar(c.estado).back(), c.linea) << c.nombre;
    // The rod variant writes the same parts with V inserted after the quantity.
    EXPECT_EQ(HagaLineaDeDefinicionVarilla(casos[1].estado).back(), QStringLiteral("10 V 1/2 6.00 L0.30 L0.30"));
    // The editor first receives the line without its hooks.
    EXPECT_EQ(HagaLineaDeDefinicionEstandar(casos[1].estado).front(), QStringLiteral("10 1/2 6.00"));
}

// Counts the hook slots a straight bar offers and checks how its slots are captioned and shown.
// Three hook fields yield no hook slots at all, as the last row shows.
TEST(LineasFiguras, GanchosDeBarraRecta) {
    struct Caso {
        std::initializer_list<const char*> campos;
        int ganchos;
        QString titulo1, titulo2;
    };
    const Caso casos[] = {
        {{}, 0, "", ""},
        {{"L"}, 1, "L=", ""},
        {{"L", "-L"}, 1, "L=", ""},
        // The comparison keeps letter case: L and -l are two hooks, both captioned L=.
        {{"L", "-l"}, 2, "L=", "L="},
        {{"L", "U"}, 2, "L=", "U="},
        {{"L1", "L2"}, 2, "L1=", "L2="},
        {{"L", "U", "X"}, 0, "", ""},
    };
    // A default-constructed memory supplies the starting texts checked below, such as 5.8 for the
    // length.
    RecuerdoFigura r;
    for (const auto& c : casos) {
        const EstadoFigura e = Estado("1", "1/2", c.campos, {});
        EXPECT_EQ(NumeroGanchosEstandar(e), c.ganchos);
        const PreparacionSlots s = LleneCombosEstandar(false, e, r);
        EXPECT_EQ(s[0].Titulo, QStringLiteral("Longitud RECTA"));
        EXPECT_EQ(*s[0].Texto, QStringLiteral("5.8"));
        if (c.ganchos >= 1) {
            EXPECT_EQ(s[1].Titulo, c.titulo1);
            EXPECT_EQ(s[1].Modo, QStringLiteral("L"));
            // The raw hook text is compared through TextoMostradoSlot, which turns it into the
            // text the slot shows, here the standard word.
            EXPECT_EQ(TextoMostradoSlot(*s[1].Texto), E);
        }
        if (c.ganchos == 2) {
            EXPECT_EQ(s[2].Titulo, c.titulo2);
        }
        // Slots 1 to ganchos are visible and every higher one is hidden. With no hooks this means
        // every slot from 1 on is hidden.
        for (int i = 1; i < NumeroSlotsFigura; ++i) {
            EXPECT_EQ(s[static_cast<size_t>(i)].Visible, i <= c.ganchos);
        }
    }
    // A true first argument switches the length caption from RECTA to TOTAL.
    EXPECT_EQ(LleneCombosEstandar(true, Estado("1", "1/2", {}, {}), r)[0].Titulo, QStringLiteral("Longitud TOTAL"));
}

// Stirrups, supports and single hooks. In the third stirrup row there is no field 3 and the slot
// texts are not trimmed, which is where the extra spaces in the expected line come from.
TEST(LineasFiguras, EstribosSoportesYGanchos) {
    const CasoLinea estribos[] = {
        {"stirrup standard hook", Estado("20", "3/8", {"C1"}, {{1, "0.25"}, {2, "0.40 "}, {3, E}}),
         "20 E 3/8 0.25x0.40 C1"},
        {"stirrup hook 0", Estado("20", "3/8", {"C1"}, {{1, "0.25"}, {2, "0.40"}, {3, "0"}}),
         "20 E 3/8 0.25x0.40 G0 C1"},
        {"stirrup without field 3", Estado("20", "3/8", {}, {{1, " 0.25"}, {2, "0.40"}, {3, "estándar"}}),
         "20 E 3/8  0.25x0.40 "},
    };
    // Hook 0 is written as G0, while the standard word in any letter case adds no G part.
    for (const auto& c : estribos) EXPECT_EQ(HagaLineaDeDefinicionEstribos(c.estado).back(), c.linea) << c.nombre;
    // front() is the line before the hook and code are added.
    EXPECT_EQ(HagaLineaDeDefinicionEstribos(estribos[0].estado).front(), QStringLiteral("20 E 3/8 0.25x0.40"));

    // A support with a hook value gets a G part, and its field Z does not appear in the line.
    const auto soporte = Estado("20", "3/8", {"Z"}, {{1, "0.25"}, {2, "0.40"}, {3, "0.10"}});
    EXPECT_EQ(HagaLineaDeDefinicionBURROS(soporte).back(), QStringLiteral("20 EB 3/8 0.25x0.40 G0.10"));
    const auto soporteEstandar = Estado("20", "3/8", {}, {{1, "0.25"}, {2, "0.40"}, {3, E}});
    EXPECT_EQ(HagaLineaDeDefinicionBURROS(soporteEstandar).back(), QStringLiteral("20 EB 3/8 0.25x0.40"));

    // The hook length is trimmed before G is prefixed, and the field K is appended after it.
    const auto gancho = Estado("20", "3/8", {"K"}, {{1, "0.30"}, {2, " 0.10 "}});
    EXPECT_EQ(HagaLineaDeDefinicionGanchos(gancho).back(), QStringLiteral("20 g 3/8 0.30 G0.10 K"));

    RecuerdoFigura r;
    // Stirrup slots hide the length slot 0 and show b, h and g. The g text starts as -99, the
    // stored form of the standard hook.
    const PreparacionSlots e = LleneCombosEstribos(r);
    EXPECT_FALSE(e[0].Visible);
    EXPECT_EQ(e[1].Titulo + *e[1].Texto + e[2].Titulo + *e[2].Texto + e[3].Titulo + *e[3].Texto,
              QStringLiteral("b=0.3h=0.5g=-99"));
    EXPECT_FALSE(e[4].Visible);
    const PreparacionSlots g = LleneCombosGanchos(r);
    // Slot 1 (h) uses mode B and slot 2 (g) uses mode G; the concatenation checks captions, modes
    // and the first text in one comparison.
    EXPECT_EQ(g[1].Titulo + g[1].Modo + *g[1].Texto + g[2].Titulo + g[2].Modo, QStringLiteral("h=B0.5g=G"));
    EXPECT_FALSE(g[3].Visible);
}

// Circles and spirals treat the standard word differently. A circle drops its hook for the word in
// any letter case and adds the default form f45/45 when it has a third field. A spiral omits the
// hook only for the exact word and writes "gestándar" otherwise.
TEST(LineasFiguras, CirculosYEspirales) {
    const CasoLinea casos[] = {
        {"circle 2 fields", Estado("30", "3/8", {}, {{1, "0.50"}, {2, "0.20"}}), "30 C 3/8 0.50/0.20  G0"},
        {"circle standard", Estado("30", "3/8", {"G"}, {{1, "0.50"}, {2, "0.20"}, {3, E}}),
         "30 C 3/8 0.50/0.20  f45/45"},
        {"circle lower standard", Estado("30", "3/8", {"G"}, {{1, "0.50"}, {2, "0.20"}, {3, "estándar"}}),
         "30 C 3/8 0.50/0.20  f45/45"},
        {"circle hook", Estado("30", "3/8", {"G"}, {{1, "0.50"}, {2, "0.20"}, {3, "0.10"}}),
         "30 C 3/8 0.50/0.20  G0.10  f45/45"},
        {"circle form field", Estado("30", "3/8", {"G", "f30/60"}, {{1, "0.50"}, {2, "0.20"}, {3, "0.10"}}),
         "30 C 3/8 0.50/0.20  G0.10 f30/60"},
    };
    // With only two fields a circle ends in G0; a fourth field such as f30/60 replaces the default
    // form.
    for (const auto& c : casos) EXPECT_EQ(HagaLineaDeDefinicionCirculos(c.estado).back(), c.linea) << c.nombre;

    const CasoLinea espirales[] = {
        {"spiral 2 fields", Estado("30", "3/8", {}, {{1, "10"}, {2, "0.50"}}), "30 R 3/8 10/0.50  g0"},
        {"spiral standard", Estado("30", "3/8", {"G"}, {{1, "10"}, {2, "0.50"}, {3, E}}), "30 R 3/8 10/0.50"},
        {"spiral hook", Estado("30", "3/8", {"G"}, {{1, "10"}, {2, "0.50"}, {3, "0.10"}}), "30 R 3/8 10/0.50  g0.10"},
        {"spiral lower estándar", Estado("30", "3/8", {"G"}, {{1, "10"}, {2, "0.50"}, {3, "estándar"}}),
         "30 R 3/8 10/0.50  gestándar"},
    };
    // A two-field spiral ends in g0, just as the two-field circle ends in G0.
    for (const auto& c : espirales) EXPECT_EQ(HagaLineaDeDefinicionEspirales(c.estado).back(), c.linea) << c.nombre;

    RecuerdoFigura r;
    // A four-field circle shows three slots; a two-field one two.
    const auto c4 = LleneCombosCirculos(Estado("1", "1", {"G", "f"}, {}), r);
    // The four-field circle shows slots 1 to 3; slot 4 is hidden.
    EXPECT_TRUE(c4[3].Visible);
    EXPECT_FALSE(c4[4].Visible);
    EXPECT_EQ(c4[1].Titulo, QString(QChar(0xF8)) + QStringLiteral("="));
    // The two default texts are concatenated, so "0.50.2" is 0.5 followed by 0.2.
    EXPECT_EQ(*c4[1].Texto + *c4[2].Texto, QStringLiteral("0.50.2"));
    const auto c2 = LleneCombosCirculos(Estado("1", "1", {}, {}), r);
    EXPECT_FALSE(c2[3].Visible);
    // The spiral's hook slot starts from the remembered diameter.
    const auto s3 = LleneCombosEspirales(Estado("1", "1", {"G"}, {}), r);
    // Slot 1 is the turns count: caption NV=, starting text 10, mode N.
    EXPECT_EQ(s3[1].Titulo + *s3[1].Texto + s3[1].Modo, QStringLiteral("NV=10N"));
    EXPECT_EQ(*s3[3].Texto, QStringLiteral("0.5"));
}

// Trapezoid stirrups, triangles and accordions, checked through one table of builder function
// pointers so that each row can name its own builder.
TEST(LineasFiguras, EstribosTrapezoidalesTriangulosYAcordeones) {
    using Constructor = std::vector<QString> (*)(const EstadoFigura&);
    const struct {
        const char* nombre;
        Constructor construir;
        EstadoFigura estado;
        QString linea;
    } casos[] = {
        {"trapezoid standard", HagaLineaDeDefinicionEstribosTrapezoidales,
         Estado("8", "3/8", {"f45/45"}, {{1, "0.3"}, {2, " 0.78 "}, {3, "0.5"}, {4, E}}),
         "8 ET 3/8 0.3/0.78 0.5 f45/45"},
        {"trapezoid hook", HagaLineaDeDefinicionEstribosTrapezoidales,
         Estado("8", "3/8", {"f45/45"}, {{1, "0.3"}, {2, "0.78"}, {3, "0.5"}, {4, "0.10"}}),
         "8 ET 3/8 0.3/0.78 0.5  g0.10 f45/45"},
        {"trapezoid lower-case estándar", HagaLineaDeDefinicionEstribosTrapezoidales,
         Estado("8", "3/8", {}, {{1, "0.3"}, {2, "0.78"}, {3, "0.5"}, {4, "estándar"}}),
         "8 ET 3/8 0.3/0.78 0.5  gestándar "},
        {"triangle standard", HagaLineaDeDefinicionTriangulos,
         Estado("8", "3/8", {}, {{1, "0.30"}, {2, "0.50 "}, {3, "ESTÁNDAR"}}), "8 T 3/8 0.30*0.50"},
        {"triangle hook", HagaLineaDeDefinicionTriangulos,
         Estado("8", "3/8", {}, {{1, "0.30"}, {2, "0.50"}, {3, "0.10"}}), "8 T 3/8 0.30*0.50 G0.10"},
        {"second triangle standard", HagaLineaDeDefinicionTriangulos2,
         Estado("8", "3/8", {}, {{1, "0.3"}, {2, "0.78"}, {3, " 0.5 "}, {4, "estándar"}}), "8 T2 3/8 0.3 0.78 0.5"},
        {"second triangle hook", HagaLineaDeDefinicionTriangulos2,
         Estado("8", "3/8", {}, {{1, "0.3"}, {2, "0.78"}, {3, "0.5"}, {4, "0.10"}}), "8 T2 3/8 0.3 0.78 0.5 G0.10"},
        {"accordion", HagaLineaDeDefinicionAcordeones,
         Estado("8", "3/8", {}, {{1, "0.5"}, {2, " 3"}, {3, " 0.1 "}, {4, "4 "}, {5, "0.25"}}),
         "8 A 3/8 0.5  3/0.1 4 /0.25  g0"},
    };
    // Trapezoids write the lower-case word literally as "gestándar". The first triangle builder
    // accepts the upper-case word and the second accepts the lower-case word, both omitting the
    // hook.
    for (const auto& c : casos) EXPECT_EQ(c.construir(c.estado).back(), c.linea) << c.nombre;
    // The trapezoid stirrup is written in three steps, the first ending after the second base.
    EXPECT_EQ(HagaLineaDeDefinicionEstribosTrapezoidales(casos[0].estado).front(),
              QStringLiteral("8 ET 3/8 0.3/0.78 "));

    RecuerdoFigura r;
    // Trapezoid slots: slot 2 is b2= starting at 0.78, slot 4 shows the standard hook, and slot 5
    // is hidden.
    const auto et = LleneCombosEstribosTrapezoidales(r);
    EXPECT_EQ(et[2].Titulo + *et[2].Texto + TextoMostradoSlot(*et[4].Texto), QStringLiteral("b2=0.78Estándar"));
    EXPECT_FALSE(et[5].Visible);
    // Accordion slot 2 is captioned N1= with mode N and text 3; slot 5 is captioned S2= with text
    // 0.25.
    const auto a = LleneCombosAcordeones(r);
    EXPECT_EQ(a[2].Titulo + a[2].Modo + *a[2].Texto + a[5].Titulo + *a[5].Texto, QStringLiteral("N1=N3S2=0.25"));
    // The second triangle's slot 3 is captioned c=, while the first triangle hides slot 4.
    EXPECT_EQ(LleneCombosTriangulos2(r)[3].Titulo, QStringLiteral("c="));
    EXPECT_FALSE(LleneCombosTriangulos(r)[4].Visible);
}

TEST(LineasFiguras, ChipasPaquetesYJoist) {
    // Ties, packages and joists write one value after the type code; the package keeps the
    // untrimmed " 850", hence the double space.
    EXPECT_EQ(HagaLineaDeDefinicionChipas(Estado("2", "1/4", {}, {{1, "300"}})).back(), QStringLiteral("2 CH 1/4 300"));
    EXPECT_EQ(HagaLineaDeDefinicionPAQUETES(Estado("1", "3/8P", {}, {{1, " 850"}})).back(),
              QStringLiteral("1 PQ 3/8P  850"));
    EXPECT_EQ(HagaLineaDeDefinicionJoist(Estado("3", "J12", {}, {{1, "6.5"}})).back(),
              QStringLiteral("3 JOIST J12 6.5"));

    // A package bar with a package weight offers that weight alone; any other bar the coil list.
    VaciarCatalogosYCartilla();
    // Three bar types are set up by hand after the catalogues are cleared. Barras is filled from
    // index 1, so index 0 is left untouched.
    NumeroBarras = 3;
    const struct {
        const char* nombre;
        float peso;
        int16_t soloPeso;
    } barras[] = {{"PQ1", 850, -1}, {"PQ0", 0, -1}, {"N", 850, 0}};
    for (size_t i = 0; i < 3; ++i) {
        Barras[i + 1].Nomenclatura[1] = QString::fromLatin1(barras[i].nombre);
        Barras[i + 1].PesoPaquete = barras[i].peso;
        Barras[i + 1].SoloPeso = barras[i].soloPeso;
    }
    RecuerdoFigura r;
    // PQ1 has a non-zero package weight and SoloPeso -1, so slot 1 gets that weight both as its
    // single option and as its text, with no mode.
    const auto paquete = LleneCombosPaquetes(QStringLiteral("PQ1"), r);
    EXPECT_EQ(paquete[1].Titulo + paquete[1].Unico + *paquete[1].Texto, QStringLiteral("W=850850"));
    EXPECT_TRUE(paquete[1].Modo.isEmpty());
    // A zero weight (PQ0), SoloPeso 0 (N) and a name not in the table all fall back to mode W with
    // the text 300.
    for (const char* otra : {"PQ0", "N", "ninguna"}) {
        const auto s = LleneCombosPaquetes(QString::fromLatin1(otra), r);
        EXPECT_EQ(s[1].Modo + *s[1].Texto, QStringLiteral("W300")) << otra;
        EXPECT_TRUE(s[1].Unico.isEmpty()) << otra;
    }
    // The joist sets no first text.
    EXPECT_FALSE(LleneCombosJoist()[1].Texto.has_value());
    EXPECT_FALSE(LleneCombosJoist()[2].Visible);
}

TEST(LineasFiguras, Mallas) {
    // A mesh type Q4 whose standard sheet is 2.35 by 6.
    const auto ends = [](const char* b, const char* h) {
        return Estado("5", "Q4", {"a", "b", "c", "d"},
                      {{1, b}, {2, h}, {3, "0.30"}, {4, "0.40"}, {5, "0.50"}, {6, " 0.60"}});
    };
    // When both sizes are standard and there are no ends, no size is written at all. Once ends
    // exist, the standard sizes 2.35*6 are written out. A plain "E" also counts as standard, while
    // the lower-case word is written literally.
    const CasoLinea casos[] = {
        {"both standard, no ends", Estado("5", "Q4", {}, {{1, E}, {2, E}}), "5 M Q4  "},
        {"width given", Estado("5", "Q4", {}, {{1, "2.00"}, {2, E}}), "5 M Q4 2.00*6 "},
        {"both given", Estado("5", "Q4", {}, {{1, "2.00 "}, {2, "5.50"}}), "5 M Q4 2.00*5.50 "},
        {"length given", Estado("5", "Q4", {}, {{1, "E"}, {2, "5.50"}}), "5 M Q4 2.35*5.50 "},
        {"standard with ends", ends("Estándar", "Estándar"), "5 M Q4 2.35*6 0.30 0.40 0.50 0.60"},
        {"length with ends", ends("Estándar", "5.50"), "5 M Q4 2.35*5.50 0.30 0.40 0.50 0.60"},
        {"lower-case is a size", ends("estándar", "5.50"), "5 M Q4 estándar*5.50 0.30 0.40 0.50 0.60"},
    };
    // 2.35 and 6 are passed in as the standard sheet width and length and stand in for any
    // standard size.
    for (const auto& c : casos)
        EXPECT_EQ(HagaLineaDeDefinicionMallas(c.estado, 2.35f, 6.0f).back(), c.linea) << c.nombre;
    // Standard sizes below 1 are written without the zero before the point.
    EXPECT_EQ(HagaLineaDeDefinicionMallas(ends("E", "E"), 0.5f, 6.0f).back(),
              QStringLiteral("5 M Q4 .5*6 0.30 0.40 0.50 0.60"));

    RecuerdoFigura r;
    // The captions of slots 3 and 4 are the field texts themselves followed by "=", keeping their
    // case; slot 5 is hidden because only two end fields exist.
    const auto s = LleneCombosMallas(Estado("5", "Q4", {"Izq", "der"}, {}), r);
    EXPECT_EQ(s[1].Titulo + s[1].Modo + TextoMostradoSlot(*s[1].Texto), QStringLiteral("b=MALLABEstándar"));
    EXPECT_EQ(s[3].Titulo + s[3].Modo + *s[3].Texto + s[4].Titulo + *s[4].Texto,
              QStringLiteral("Izq=LONGITUD0.3der=0.4"));
    EXPECT_FALSE(s[5].Visible);
}

}  // namespace

// Polyline figures: the catalogue fields are a template whose placeholders take the slot texts.
TEST(LineasFiguras, PolilineasLinea) {
    // Expected lines for polyline templates. Slot texts are taken by kind, not by field order:
    // hook U, hook L, radius, angle, then lengths a to h. In the "L, radius, angle" row, 0.9 goes
    // to r, 45 to º and the trimmed 1.00 to a. Hooks are written lower-case as u or l, and the
    // standard word adds nothing after them.
    const CasoLinea casos[] = {
        {"hooks, two lengths", Estado("10", "1/2", {"U", "aX", "bY", "-aX", "U"}, {{1, E}, {2, "0.50"}, {3, "1.20"}}),
         "10 P 1/2  u  0.50X  1.20Y  -0.50X  u "},
        {"no placeholders, upper-cased", Estado("2", "3/8", {"0.5x", "-0.5y"}, {}), "2 P 3/8  0.5X  -0.5Y "},
        {"fewer than three fields", Estado("1", "1/2", {}, {}), "1 P 1/2 "},
        // a= replaces the absent A, b= the B; C stays.
        {"letters counted, not located", Estado("1", "1/2", {"bX", "cY"}, {{1, "0.7"}, {2, "0.9"}}),
         "1 P 1/2  0.9X  CY "},
        {"U hook value trimmed", Estado("1", "1/2", {"u", "aX"}, {{1, " 0.15 "}, {2, "1"}}), "1 P 1/2  u0.15  1X "},
        {"lower-case standard is a value", Estado("1", "1/2", {"U", "aX"}, {{1, "estándar"}, {2, "1"}}),
         "1 P 1/2  uestándar  1X "},
        {"L, radius, angle and a length in order",
         Estado("1", "1/2", {"l", "aX", "rº"}, {{1, E}, {2, "0.9"}, {3, "45"}, {4, " 1.00 "}}),
         "1 P 1/2  l  1.00X  0.945 "},
        {"empty texts", Estado("1", "1/2", {"L", "aX", "R"}, {{1, ""}, {2, ""}, {3, ""}}), "1 P 1/2  l  X   "},
        {"inserted values are replaced again", Estado("1", "1/2", {"U", "aX"}, {{1, "0.1A"}, {2, "0.5"}}),
         "1 P 1/2  u0.10.5  0.5X "},
        {"ninth variable left in the line",
         Estado("1", "1/2", {"U", "L", "R", "º", "aX", "bY", "cX", "dY", "eX"},
                {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}}),
         "1 P 1/2  u1  l2  3  4  5X  6Y  7X  8Y  EX "},
    };
    // In the "inserted values" row, U receives "0.1A", and the A it brings in is then replaced by
    // a's 0.5, giving u0.10.5. In the ninth-variable row only eight slots exist, so eX stays as
    // EX.
    for (const auto& c : casos) EXPECT_EQ(HagaLineaDeDefinicionPOlilineas(c.estado).back(), c.linea) << c.nombre;
}

TEST(LineasFiguras, PolilineasSlots) {
    // The starting texts checked below come from a default memory: -99 for hooks, 0.9 for a
    // radius, 45 for an angle, and 0.3 upward in steps of 0.1 for lengths a to h.
    const RecuerdoFigura r;
    struct Esperado {
        const char* titulo;
        const char* modo;
        const char* texto;
    };
    const struct {
        const char* nombre;
        EstadoFigura estado;
        std::vector<Esperado> slots;  // slots 1.. in order; the rest hidden
    } casos[] = {
        {"hooks and two lengths",
         Estado("1", "1/2", {"U", "aX", "bY", "-aX", "U"}, {}),
         {{"U=", "U", "-99"}, {"a=", "LONGITUD", "0.3"}, {"b=", "LONGITUD", "0.4"}}},
        {"no placeholders", Estado("1", "1/2", {"0.5x", "-0.5y"}, {}), {}},
        {"every kind",
         Estado("1", "1/2", {"U", "L", "rº", "aX", "bY", "cX", "dY"}, {}),
         {{"U=", "U", "-99"},
          {"L=", "L", "-99"},
          {"r=", "LONGITUD", "0.9"},
          {"º=", "ANGULO", "45"},
          {"a=", "LONGITUD", "0.3"},
          {"b=", "LONGITUD", "0.4"},
          {"c=", "LONGITUD", "0.5"},
          {"d=", "LONGITUD", "0.6"}}},
        {"letters B and C give a= and b=",
         Estado("1", "1/2", {"bX", "cY"}, {}),
         {{"a=", "LONGITUD", "0.3"}, {"b=", "LONGITUD", "0.4"}}},
        {"eight lengths",
         Estado("1", "1/2", {"aX", "bY", "cX", "dY", "eX", "fY", "gX", "hY"}, {}),
         {{"a=", "LONGITUD", "0.3"},
          {"b=", "LONGITUD", "0.4"},
          {"c=", "LONGITUD", "0.5"},
          {"d=", "LONGITUD", "0.6"},
          {"e=", "LONGITUD", "0.7"},
          {"f=", "LONGITUD", "0.8"},
          {"g=", "LONGITUD", "0.9"},
          {"h=", "LONGITUD", "1"}}},
    };
    // Slot 0 is hidden for every polyline, because a polyline has no overall length slot.
    for (const auto& c : casos) {
        const PreparacionSlots s = LleneCombosPolilineas(c.estado, r);
        EXPECT_FALSE(s[0].Visible) << c.nombre;
        // Slots past the expected list must be hidden, so a row with no placeholders expects every
        // slot hidden.
        for (size_t k = 1; k < NumeroSlotsFigura; ++k) {
            if (k <= c.slots.size()) {
                const Esperado& x = c.slots[k - 1];
                EXPECT_TRUE(s[k].Visible) << c.nombre << " slot " << k;
                EXPECT_EQ(s[k].Titulo, QString::fromUtf8(x.titulo)) << c.nombre << " slot " << k;
                EXPECT_EQ(s[k].Modo, QString::fromUtf8(x.modo)) << c.nombre << " slot " << k;
                // value_or makes an unset text compare as an empty string instead of dereferencing
                // an empty optional.
                EXPECT_EQ(s[k].Texto.value_or(QString()), QString::fromUtf8(x.texto)) << c.nombre << " slot " << k;
            } else {
                EXPECT_FALSE(s[k].Visible) << c.nombre << " slot " << k;
            }
        }
    }
}
