// The Brontal shape catalogue: its file, the normalised shapes, the transforms and the matching.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "catalogos/CatalogoPolilineas.h"
#include "comun/Entorno.h"
#include "plataforma/Dialogos.h"

namespace {

// The fixture saves the global catalogue and its count in SetUp and puts them back in TearDown, so
// a test may overwrite them freely.
class CatalogoFormas : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        catalogo_ = CatalogoPolilineas;
        numero_ = NumeroFormasCatalogo;
    }
    void TearDown() override {
        CatalogoPolilineas = catalogo_;
        NumeroFormasCatalogo = numero_;
        PruebaKestra::TearDown();
    }
    static void Instalar(std::initializer_list<std::pair<int16_t, const char*>> entradas) {
        // Slot 0 stays a blank entry; real shapes are numbered from 1, matching
        // NumeroFormasCatalogo.
        CatalogoPolilineas.assign(1, FormaCatalogo{});
        NumeroFormasCatalogo = 0;
        for (const auto& [codigo, descripcion] : entradas) {
            FormaCatalogo f;
            f.Codigo = codigo;
            NormalizarDescripcionPolilinea(QString::fromUtf8(descripcion), f);
            CatalogoPolilineas.push_back(f);
            ++NumeroFormasCatalogo;
        }
    }
    // Normalises one description into a shape that is not added to the catalogue.
    static FormaCatalogo Forma(const char* descripcion) {
        FormaCatalogo f;
        NormalizarDescripcionPolilinea(QString::fromUtf8(descripcion), f);
        return f;
    }
    // "X+ Y- <45" style summary of a shape's segments.
    static QString Resumen(const FormaCatalogo& f) {
        QStringList partes;
        for (int i = 1; i <= f.NumeroTramos; ++i) {
            const size_t u = static_cast<size_t>(i);
            QString p = f.Ejes[u] + f.Signos[u] + f.Valores[u];
            // Angled segments also show their angle after '@'.
            if (f.Ejes[u] == QStringLiteral("<")) p += QLatin1Char('@') + QString::number(double(f.Angulos[u]));
            partes << p;
        }
        return partes.join(QLatin1Char(' '));
    }

private:
    std::vector<FormaCatalogo> catalogo_;
    int16_t numero_ = 0;
};

// Each description is kept as given and split into axis, sign and value: a missing sign becomes
// '+', a trailing dot after an angle is dropped, values keep their text (".8"), and angles are
// brought into 0 to 360, so -90 becomes 270 and 360 becomes 0.
TEST_F(CatalogoFormas, DescripcionesNormalizadas) {
    const std::pair<const char*, const char*> casos[] = {
        {"aX -bY c<45.", "X+a Y-b <+c@45"},
        {"Ua -bX", "U+a X-b"},
        {"-Ua", "U-a"},
        // An L hook at the start stands across its neighbour, its side turned over.
        {"La bY cX", "X-a Y+b X+c"},
        {"La bX", "Y-a X+b"},
        {"-La bX", "Y+a X+b"},
        // At the end it takes the other axis and keeps its side.
        {"aX bY Lc", "X+a Y+b X+c"},
        {"aY -Lb", "Y+a X-b"},
        {"a<-90", "<+a@270"},
        {"a<360", "<+a@0"},
        {"1.5X -.8Y", "X+1.5 Y-.8"},
    };
    for (const auto& [descripcion, esperado] : casos) {
        const FormaCatalogo f = Forma(descripcion);
        EXPECT_EQ(f.Descripcion, QString::fromUtf8(descripcion));
        EXPECT_EQ(Resumen(f), QString::fromUtf8(esperado)) << descripcion;
    }
}

// A field with no axis shows the internal error message and still counts as a segment, with an
// empty axis.
TEST_F(CatalogoFormas, CampoSinFormaAvisaYQuedaSinEje) {
    dialogos.ResponderMensaje(vbOK);
    const FormaCatalogo f = Forma("aX 45");
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList({QStringLiteral("Error interno No 3687")}));
    ASSERT_EQ(f.NumeroTramos, 2);
    EXPECT_EQ(f.Ejes[2], QString());
}

// A turn maps X to Y with the same sign and Y to X with the sign flipped, and adds 90 to angles
// (300 gives 30); the mirror flips X and U signs and takes angles to 180 minus the angle (200
// gives 340); reversal flips the order, the X, Y and U signs, and adds 180 to angles.
TEST_F(CatalogoFormas, GiroEspejoEInversion) {
    struct Caso {
        const char* forma;
        void (*transformar)(FormaCatalogo&);
        const char* esperado;
    };
    const Caso casos[] = {
        {"aX -bY c<45 Ud", IntercambiarEjesForma, "Y+a X+b <+c@135 U+d"},
        {"-aX bY c<300", IntercambiarEjesForma, "Y-a X-b <+c@30"},
        {"aX -bY c<45 Ud", ReflejarForma, "X-a Y-b <+c@135 U-d"},
        {"c<200 d<0 e<180", ReflejarForma, "<+c@340 <+d@180 <+e@0"},
        {"aX -bY c<45", InvertirForma, "<+c@225 Y+b X-a"},
        {"Ua c<300", InvertirForma, "<+c@120 U-a"},
    };
    for (const Caso& c : casos) {
        FormaCatalogo f = Forma(c.forma);
        c.transformar(f);
        EXPECT_EQ(Resumen(f), QString::fromUtf8(c.esperado)) << c.forma;
    }
    // Four turns bring a shape back.
    FormaCatalogo f = Forma("aX -bY c<45 Ud");
    for (int i = 0; i < 4; ++i) IntercambiarEjesForma(f);
    EXPECT_EQ(Resumen(f), QStringLiteral("X+a Y-b <+c@45 U+d"));
}

// One search case: the catalogue entry, the bar's description, the expected code and the values of
// a, b and c.
struct CasoBusqueda {
    const char* catalogo;  // one entry, code 12
    const char* barra;
    int16_t codigo;
    float a, b, c;
};

// A match must hold on every segment, the shape may be turned, mirrored or reversed, and a letter
// used twice must get nearly the same value: 2 and 2.005 pass, 2.02 and 2.5 do not; no match gives
// code -1.
TEST_F(CatalogoFormas, BusquedaConGirosEspejosEInversiones) {
    const CasoBusqueda casos[] = {
        {"aX bY", "2X 3Y", 12, 2, 3, 0},
        {"aX bY", "2Y -3X", 12, 2, 3, 0},   // the same shape turned
        {"aX bY", "-3Y -2X", 12, 2, 3, 0},  // read from the other end
        {"aX bY", "-2X -3Y", 12, 2, 3, 0},  // turned by half a turn
        {"aX bY", "2X 3X", -1, 0, 0, 0},
        {"aX bY", "2X 3Y 4X", -1, 0, 0, 0},
        {"aX bY aX", "2X 3Y 2.005X", 12, 2, 3, 0},
        {"aX bY aX", "2X 3Y 2.5X", -1, 0, 0, 0},  // "a" would be 2 and 2.5
        {"aX bY aX", "2X 3Y 2.02X", -1, 0, 0, 0},
        {"aX bY aX", "-2X 3Y -2X", 12, 2, 3, 0},  // only its mirror image matches
        {"aX bY aX", "2X -3Y 2X", 12, 2, 3, 0},
        {"aX bY aX", "2Y 3X 2Y", 12, 2, 3, 0},
        {"aX bY aX", "0X 3Y 2X", 12, 2, 3, 0},  // a first value of 0 counts as not yet set
        {"La bX cY", "L.3 1.5X .8Y", 12, 0.3f, 1.5f, 0.8f},
        {"La bX cY", "L.3 1.5X -.8Y", -1, 0, 0, 0},
        {"aX b<45", "2X 1.5<45", 12, 2, 1.5f, 0},
        {"aX b<45", "2Y 1.5<135", 12, 2, 1.5f, 0},  // turned by 90 degrees
        {"aX b<45", "2X 1.5<46", -1, 0, 0, 0},
    };
    for (const CasoBusqueda& c : casos) {
        // Each case gets a fresh one-entry catalogue with code 12.
        Instalar({{12, c.catalogo}});
        FiguraExportada r;
        // Set beforehand so the test can see the search clears the record.
        r.Cantidad = 7;
        r.TextoDiametro = QStringLiteral("3/8");
        BuscarFormaEnCatalogo(r, QString::fromUtf8(c.barra));
        EXPECT_EQ(r.Codigo, c.codigo) << c.barra;
        if (c.codigo >= 0) {
            EXPECT_FLOAT_EQ(r.ValorA, c.a) << c.barra;
            EXPECT_FLOAT_EQ(r.ValorB, c.b) << c.barra;
            EXPECT_FLOAT_EQ(r.ValorC, c.c) << c.barra;
        }
        EXPECT_EQ(r.Cantidad, 0) << c.barra;  // the record is cleared first
        EXPECT_TRUE(r.TextoDiametro.isEmpty()) << c.barra;
    }
}

TEST_F(CatalogoFormas, CadaEntradaEmpiezaDesdeLaFormaReflejada) {
    // The bar's shape is turned, reversed and mirrored in place from entry to entry: after an entry
    // that fails it is the mirror image, and the values of the next entry are read from that variant.
    Instalar({{11, "aX bY aX"}, {12, "aX bY"}});
    FiguraExportada r;
    BuscarFormaEnCatalogo(r, QStringLiteral("2X 3Y"));
    // Entry 12 matches only from the mirrored variant, so a and b come out swapped: a = 3, b = 2.
    EXPECT_EQ(r.Codigo, 12);
    EXPECT_FLOAT_EQ(r.ValorA, 3);
    EXPECT_FLOAT_EQ(r.ValorB, 2);
}

// Entries are tried in order and the first match ends the search; c stays 0 because entry 21 has
// no c.
TEST_F(CatalogoFormas, LaPrimeraEntradaQueCoincideGana) {
    Instalar({{21, "aX bY"}, {22, "cX dY"}});
    FiguraExportada r;
    BuscarFormaEnCatalogo(r, QStringLiteral("2X 3Y"));
    EXPECT_EQ(r.Codigo, 21);
    EXPECT_FLOAT_EQ(r.ValorA, 2);
    EXPECT_FLOAT_EQ(r.ValorC, 0);
}

// An empty catalogue leaves the code at -1.
TEST_F(CatalogoFormas, CatalogoVacioNoHallaNada) {
    Instalar({});
    FiguraExportada r;
    BuscarFormaEnCatalogo(r, QStringLiteral("2X 3Y"));
    EXPECT_EQ(r.Codigo, -1);
}

// The file is read as a code followed by a description on each line: leading zeros and blanks in
// the code are accepted, trailing blanks are trimmed, and blank lines and a code with no
// description are skipped.
TEST_F(CatalogoFormas, LecturaDelArchivoSinMayusculas) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    // The shipped folder has its own FP; it becomes the lower-case fp the lookup must still find.
    if (QDir(carpeta).exists(QStringLiteral("FP"))) {
        ASSERT_TRUE(QDir(carpeta).rename(QStringLiteral("FP"), QStringLiteral("fp")));
    }
    QDir(carpeta).mkpath(QStringLiteral("fp"));
    QFile archivo(carpeta + QStringLiteral("/fp/Brontal_Polilineas.DAT"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("0012 aX bY  \r\n   7 aX bY aX\r\n\r\n0030\r\n0031 -aY Lb\r\n");
    archivo.close();
    // Five lines give three shapes, with codes 12, 7 and 31.
    ASSERT_TRUE(LeerCatalogoPolilineas());
    ASSERT_EQ(NumeroFormasCatalogo, 3);
    EXPECT_EQ(CatalogoPolilineas[1].Codigo, 12);
    EXPECT_EQ(CatalogoPolilineas[1].Descripcion, QStringLiteral("aX bY"));
    EXPECT_EQ(CatalogoPolilineas[2].Codigo, 7);
    EXPECT_EQ(CatalogoPolilineas[2].NumeroTramos, 3);
    EXPECT_EQ(CatalogoPolilineas[3].Codigo, 31);
    // The read L hook is normalised like any description: at the end of the line it takes the axis
    // across its neighbour and keeps its side.
    EXPECT_EQ(Resumen(CatalogoPolilineas[3]), QStringLiteral("Y-a X+b"));
    FiguraExportada r;
    // The search uses the catalogue just read: "4X 5Y 4X" fits entry 7 (aX bY aX) but not entry
    // 12.
    BuscarFormaEnCatalogo(r, QStringLiteral("4X 5Y 4X"));
    EXPECT_EQ(r.Codigo, 7);
}

// With no file the read fails and empties the catalogue installed just before, so the search finds
// nothing.
TEST_F(CatalogoFormas, SinArchivoElCatalogoQuedaVacio) {
    const QString carpeta = UsarCarpetaProgramaTemporal();
    QFile::remove(carpeta + QStringLiteral("/FP/BRONTAL_POLILINEAS.dat"));
    Instalar({{12, "aX bY"}});
    EXPECT_FALSE(LeerCatalogoPolilineas());
    EXPECT_EQ(NumeroFormasCatalogo, 0);
    FiguraExportada r;
    BuscarFormaEnCatalogo(r, QStringLiteral("2X 3Y"));
    EXPECT_EQ(r.Codigo, -1);
}

}  // namespace
