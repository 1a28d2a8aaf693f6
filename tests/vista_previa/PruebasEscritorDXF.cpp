// The DXF writer: number lines, polylines with their bulges, texts with their justification, lines,
// and the file dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AyudasDXF.h"
#include "comun/Entorno.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EscritorDXF.h"
#include "vista_previa/EstadoCompartido.h"

namespace {

// Fixture over PruebaKestra with two helpers: one fills the shared vertex arrays that PolilineaDXF
// reads, the other pulls bulge values out of the written lines.
class PruebaEscritorDXF : public PruebaKestra {
protected:
    // Each triple fills one slot of XVertice, YVertice and AnguloVertice, starting at index 1.
    // Three triples fill slots 1 to 3 and leave slot 0 alone. The vertex count is passed to
    // PolilineaDXF separately.
    void PonerVertices(std::initializer_list<std::array<float, 3>> vertices) {
        int i = 0;
        for (const auto& v : vertices) {
            ++i;
            XVertice[size_t(i)] = v[0];
            YVertice[size_t(i)] = v[1];
            AnguloVertice[size_t(i)] = v[2];
        }
    }
    // The value lines that follow each "42" code line.
    static QStringList Bultos(const QStringList& lineas) {
        QStringList b;
        // The bound i + 1 < size means a "42" on the very last line, which has no value after it,
        // is skipped.
        for (int i = 0; i + 1 < lineas.size(); ++i) {
            if (lineas[i] == QLatin1String("42")) b << lineas[i + 1];
        }
        return b;
    }
};

}  // namespace

// Positives get a leading blank and negatives a minus. A zero before the decimal point is dropped
// (0.25 gives " .25 ", -0.5 gives "-.5 "). Every form ends in a blank, and 1.2345678 is rounded to
// six decimals.
TEST(NumeroDXF, FormaImpresaDeLosNumeros) {
    const struct {
        float valor;
        const char* texto;
    } casos[] = {{12.5f, " 12.5 "}, {0.25f, " .25 "},          {-3, "-3 "}, {0, " 0 "}, {-0.5f, "-.5 "},
                 {20, " 20 "},      {1.2345678f, " 1.234568 "}};
    // The streamed value names the failing case.
    for (const auto& c : casos) EXPECT_EQ(NumeroDXF(c.valor), QString::fromLatin1(c.texto)) << c.valor;
    // The bulge and the extrusion are written with 15 significant digits.
    EXPECT_EQ(NumeroDXF(1.0 / 3.0), QStringLiteral(" .333333333333333 "));
}

// Vertex 2 has a sweep of 90 and gets a "42" line. Vertex 1 has a sweep of 0 and gets none. The
// open polyline's last vertex has 45 but writes no bulge, because no segment follows it.
TEST_F(PruebaEscritorDXF, PolilineaAbiertaConSuCabezaYSinBultoEnElUltimoVertice) {
    PonerVertices({{0, 0, 0}, {1, 0, 90}, {1, 1, 45}});
    const QStringList l = LineasEscritas(CarpetaTemporal(), [](SalidaDXF& a) {
        // The thickness of -1 shows up as the " 39" pair and the extrusion (0, 0, 1) as the
        // 210/220/230 pairs of the expected head.
        PolilineaDXF(a, QStringLiteral("Esquemas"), 1, 0, 3, 0, -1, 0, 0, 0, 1);
    });
    const QStringList esperado = {
        "  0",      "POLYLINE", "  8", "Esquemas", " 66", "1",    " 10", "0.0",  " 20",   "0.0",    " 30",
        " 0 ",      " 39",      "-1 ", " 210",     " 0 ", " 220", " 0 ", " 230", " 1 ",   "  0",    "VERTEX",
        "  8",      "Esquemas", " 10", " 0 ",      " 20", " 0 ",  " 30", " 0 ",  "  0",   "VERTEX", "  8",
        "Esquemas", " 10",      " 1 ", " 20",      " 0 ", " 30",  " 0 ", "42",   "BULTO", "  0",    "VERTEX",
        "  8",      "Esquemas", " 10", " 1 ",      " 20", " 1 ",  " 30", " 0 ",  "  0",   "SEQEND"};
    // Checking the size first keeps the loop from indexing past the shorter list; on failure the
    // whole output is shown joined by '|'.
    ASSERT_EQ(l.size(), esperado.size()) << l.join('|').toStdString();
    for (int i = 0; i < l.size(); ++i) {
        // The bulge line is compared numerically because its exact digits depend on the 15-digit
        // form: tan(90/4 degrees) is about 0.41421.
        if (esperado[i] == QLatin1String("BULTO")) {
            // A quarter circle: tan(90 degrees / 4).
            EXPECT_NEAR(Val(l[i]), std::tan(M_PI / 8), 1e-14) << l[i].toStdString();
            continue;
        }
        EXPECT_EQ(l[i], esperado[i]) << "line " << i;
    }
}

// All cases use three vertices with 0, 180 and 180 degrees. Only the vertices that open a drawn
// segment with a sweep get a "42" line. An open polyline yields one bulge, tan(180/4) = 1; the
// direction's sign, not its size, sets the sign.
TEST_F(PruebaEscritorDXF, BultosSegunSentidoYCierre) {
    const struct {
        float sentido;
        int16_t cerrada;
        std::vector<double> bultos;
    } casos[] = {
        // A half circle is a bulge of 1, turned by the sign of the direction.
        {1, 0, {1}},
        {-0.3f, 0, {-1}},
        // A direction of 0 writes a bulge of 0.
        {0, 0, {0}},
        // A closed polyline's last vertex opens the closing segment and keeps its bulge.
        {2, -1, {1, 1}},
    };
    for (const auto& c : casos) {
        PonerVertices({{0, 0, 0}, {1, 0, 180}, {2, 0, 180}});
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            PolilineaDXF(a, QStringLiteral("0"), c.sentido, c.cerrada, 3, 0, 0, 0, 0, 0, 0);
        });
        const QStringList b = Bultos(l);
        ASSERT_EQ(size_t(b.size()), c.bultos.size()) << c.sentido << " " << c.cerrada;
        for (size_t i = 0; i < c.bultos.size(); ++i) EXPECT_NEAR(Val(b[qsizetype(i)]), c.bultos[i], 1e-14);
        // The " 70" flag line is written only when the polyline is closed.
        EXPECT_EQ(l.contains(QStringLiteral(" 70")), c.cerrada != 0);
    }
}

// A width of zero or less writes no 40/41 pair and a thickness of 0 no 39 pair. An extrusion of
// (0, 0, 0) is left out, while (0, 0, -1) is written in full.
TEST_F(PruebaEscritorDXF, AnchoEspesorYExtrusionSoloCuandoHacenFalta) {
    const struct {
        float ancho, espesor;
        double ex, ey, ez;
        QStringList cabeza;  // the head lines after the elevation
    } casos[] = {
        {0, 0, 0, 0, 0, {}},
        {-1, 0, 0, 0, 0, {}},
        {0.25f, 0, 0, 0, 0, {" 40", " .25 ", " 41", " .25 "}},
        {0, 2, 0, 0, 0, {" 39", " 2 "}},
        {0, 0, 0, 0, -1, {" 210", " 0 ", " 220", " 0 ", " 230", "-1 "}},
    };
    for (const auto& c : casos) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            PolilineaDXF(a, QStringLiteral("0"), 1, 0, 0, c.ancho, c.espesor, 1.5f, c.ex, c.ey, c.ez);
        });
        // Without vertices the head is followed directly by the SEQEND.
        QStringList esperado = {"  0", "POLYLINE", "  8", "0", " 66", "1", " 10", "0.0", " 20", "0.0", " 30", " 1.5 "};
        // The optional head lines for the case go after the elevation " 1.5 ", then SEQEND closes
        // the empty vertex list.
        esperado << c.cabeza << "  0"
                 << "SEQEND";
        EXPECT_EQ(l, esperado) << c.ancho << " " << c.espesor;
    }
}

// C, R and M map to the 72 codes 1, 2 and 4. L writes nothing after the style. Any other string
// writes the second alignment point without a 72 line.
TEST_F(PruebaEscritorDXF, TextoConSuJustificacion) {
    const struct {
        const char* just;
        QStringList cola;
    } casos[] = {
        {"L", {}},
        {"C", {" 72", "  1", " 11", " 3 ", " 21", " 4 ", " 31", "0.0"}},
        {"R", {" 72", "  2", " 11", " 3 ", " 21", " 4 ", " 31", "0.0"}},
        {"M", {" 72", "  4", " 11", " 3 ", " 21", " 4 ", " 31", "0.0"}},
        // Comparisons are exact: a lower-case l is no justification but writes the second point.
        {"l", {" 11", " 3 ", " 21", " 4 ", " 31", "0.0"}},
        {"", {" 11", " 3 ", " 21", " 4 ", " 31", "0.0"}},
    };
    for (const auto& c : casos) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            // In the expected lines, the arguments 1 and 2 become the first point (10/20) and 3
            // and 4 the second point (11/21). Rotation 90 becomes the 50 pair and height 0.2 the
            // 40 pair.
            TextoDXF(a, 3, 4, 1, 2, QStringLiteral("Hola"), QStringLiteral("arial"), QStringLiteral("Textos"), 0.2f,
                     QString::fromLatin1(c.just), 90, 0, 0);
        });
        QStringList esperado = {"  0", "TEXT", "  8",  "Textos", " 10",  " 1 ", " 20",  " 2 ", " 30",
                                " 0 ", " 40",  " .2 ", "  1",    "Hola", " 50", " 90 ", "  7", "arial"};
        esperado << c.cola;
        EXPECT_EQ(l, esperado) << c.just;
    }
}

// Character 248 is written as "%%c". A nonzero underline flag puts "%%U" in front of the whole
// string.
TEST_F(PruebaEscritorDXF, SignoDeDiametroYSubrayado) {
    const QString texto = QString(QChar(248)) + QStringLiteral("12");
    for (int16_t subrayado : {0, -1}) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            TextoDXF(a, 0, 0, 0, 0, texto, QStringLiteral("a"), QStringLiteral("0"), 1, QStringLiteral("L"), 0, 0,
                     subrayado);
        });
        ASSERT_GE(l.size(), 14);
        EXPECT_EQ(l[13], subrayado ? QStringLiteral("%%U%%c12") : QStringLiteral("%%c12"));
    }
}

// A style that is empty or all blanks falls back to STANDARD. A text that is empty or all blanks
// produces no lines at all, whatever the underline flag.
TEST_F(PruebaEscritorDXF, TextoSinEstiloOVacio) {
    const struct {
        const char* texto;
        const char* estilo;
        int16_t subrayado;
        QStringList lineas;  // the style lines, or none when nothing is written
    } casos[] = {
        // Settings that name no style give the standard style.
        {"Hola", "", 0, {"  7", "STANDARD"}},
        {"Hola", "  ", 0, {"  7", "STANDARD"}},
        {"Hola", "arial", 0, {"  7", "arial"}},
        // A text with nothing to show is not written, underlined or not.
        {"", "arial", 0, {}},
        {"   ", "", 0, {}},
        {"", "arial", -1, {}},
    };
    for (const auto& c : casos) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            TextoDXF(a, 0, 0, 0, 0, QString::fromLatin1(c.texto), QString::fromLatin1(c.estilo), QStringLiteral("0"), 1,
                     QStringLiteral("L"), 0, 0, c.subrayado);
        });
        if (c.lineas.isEmpty()) {
            EXPECT_TRUE(l.isEmpty()) << c.texto;
        } else {
            // A written text here has 18 lines, and the last two are the style code and its name.
            ASSERT_EQ(l.size(), 18) << c.estilo;
            EXPECT_EQ(l.mid(16), c.lineas) << c.estilo;
        }
    }
}

// Both points get a z of "0.0"; only x and y go through NumeroDXF, so -0.25 prints as "-.25 ".
TEST_F(PruebaEscritorDXF, Linea) {
    const QStringList l = LineasEscritas(
        CarpetaTemporal(), [](SalidaDXF& a) { LineaDXF(a, 0, 20, 12.5f, -0.25f, QStringLiteral("cotas")); });
    EXPECT_EQ(l, QStringList({"  0", "LINE", "  8", "cotas", " 10", " 0 ", " 20", " 20 ", " 30", "0.0", " 11", " 12.5 ",
                              " 21", "-.25 ", " 31", "0.0"}));
}

// NombreArchivoDXF takes the answer queued in dialogos. An empty or all-blank name sets
// DXFCancelado and HuboError to -1 and leaves ArchivoDXF as it was.
TEST_F(PruebaEscritorDXF, DialogoDelArchivo) {
    // A previous name is set so the test can show that cancelling keeps it.
    ArchivoDXF = QStringLiteral("/tmp/anterior.DXF");
    dialogos.ResponderArchivo(QString());
    NombreArchivoDXF();
    EXPECT_TRUE(DXFCancelado);
    EXPECT_EQ(HuboError, -1);
    EXPECT_EQ(ArchivoDXF, QStringLiteral("/tmp/anterior.DXF"));

    // A name of blanks counts as cancelled.
    dialogos.ResponderArchivo(QStringLiteral("   "));
    NombreArchivoDXF();
    EXPECT_TRUE(DXFCancelado);
    EXPECT_EQ(HuboError, -1);

    // A name without an extension gets the dialog's default one.
    dialogos.ResponderArchivo(QStringLiteral("/tmp/plano"));
    // "/tmp/plano" has no extension, so ".DXF" is appended to it.
    NombreArchivoDXF();
    EXPECT_FALSE(DXFCancelado);
    EXPECT_EQ(HuboError, 0);
    EXPECT_EQ(ArchivoDXF, QStringLiteral("/tmp/plano.DXF"));
    // The list is checked for emptiness so that last() below is never called on an empty list.
    ASSERT_FALSE(dialogos.Mostrados().isEmpty());
    EXPECT_EQ(dialogos.Mostrados().last().titulo, QStringLiteral("CREACION DE ARCHIVO DXF"));
    EXPECT_TRUE(dialogos.Mostrados().last().texto.contains(QStringLiteral("*.DXF")));
}
