// The fixed-width formatters, ERP templates read into records, the template check, and the item
// codes of lines.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "catalogos/Mallas.h"
#include "comun/EstadoCartilla.h"
#include "entorno/DirectorioDatos.h"
#include "erp/CodigosERP.h"
#include "erp/PlantillasERP.h"

namespace {

// The value is scaled by 10 to the power of decimales, truncated and zero-padded on the left to
// the width. For example, 12.5 with 2 decimals gives 1250 and then "00001250". With punto 1, the
// point takes one place of the width. Digits over the width are dropped from the left (1234567
// gives "4567"). The sign of -5.5 lands after the padding ("00-550"). A width of 7.6 gives 8
// characters.
TEST(FormatosERP, FormatoNumerico) {
    struct Caso {
        float valor, ancho;
        int16_t decimales, punto;
        const char* esperado;
    };
    const Caso casos[] = {
        {12.5f, 8, 2, 0, "00001250"},  {12.5f, 8, 2, 1, "00012.50"}, {7, 7, 0, 0, "0000007"},
        {1234567, 4, 0, 0, "4567"},    {0.5f, 5, 2, 0, "00050"},     {0, 7, 0, 0, "0000000"},
        {7.9f, 7, 0, 0, "0000007"},    {-5.5f, 6, 2, 0, "00-550"},   {12.349f, 8, 2, 1, "00012.34"},
        {1, 7, 0, 0, "0000001"},       {3, 7.6f, 0, 0, "00000003"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatoNumerico(c.valor, c.ancho, c.decimales, c.punto), QString::fromLatin1(c.esperado))
            << c.valor << " " << c.ancho << " " << c.decimales << " " << c.punto;
}

TEST(FormatosERP, CampoTextoYAjusteTexto) {
    // CampoTexto pads with blanks on the right or cuts to the width, and it keeps leading blanks.
    EXPECT_EQ(CampoTexto(QStringLiteral(" AB"), 4), QStringLiteral(" AB "));
    EXPECT_EQ(CampoTexto(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
    EXPECT_EQ(CampoTexto(QStringLiteral("ABCDEF"), 0), QString());
    // AjusteTexto trims first and then aligns. A 1 aligns right and keeps the rightmost characters
    // when the text is too long; a 0 aligns left and keeps the leftmost.
    EXPECT_EQ(AjusteTexto(QStringLiteral("  AB  "), 5, 1), QStringLiteral("   AB"));
    EXPECT_EQ(AjusteTexto(QStringLiteral("  AB  "), 5, 0), QStringLiteral("AB   "));
    EXPECT_EQ(AjusteTexto(QStringLiteral("ABCDEF"), 4, 1), QStringLiteral("CDEF"));
    EXPECT_EQ(AjusteTexto(QStringLiteral("ABCDEF"), 4, 0), QStringLiteral("ABCD"));
}

class PlantillasERP : public PruebaKestra {
protected:
    // An EXPECT rather than an ASSERT is used so that the path is returned even when the file
    // could not be written.
    QString Escribir(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = CarpetaTemporal() + QLatin1Char('/') + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
};

TEST_F(PlantillasERP, ClasesDeLineas) {
    // There are twelve lines but only 11 are read, so "sobra" never reaches the record.
    const QString ruta = Escribir(QStringLiteral("t.txt"),
                                  "8 SPC\r\nSPC\r\n2.6 SPC\r\n2.5 SPC\r\n\"X\"\r\nAB\r\nKESTRA numero de registro\r\n"
                                  "\" con blancos \"\r\n3 SPC CENTRO_OPERACIONES\r\n\"CENTRO_OPERACIONES\"\r\n\"\"\r\n"
                                  "\"sobra\"\r\n");
    // The record starts with 8 slots and grows to 12: slot 0 plus 11 fields. The KESTRA line at
    // field 7 leaves the preset "previo" in place.
    RegistroERP r(8);
    r[7] = QStringLiteral("previo");
    ASSERT_EQ(LeerPlantilla(ruta, 11, r), LecturaOpcional::Leido);
    ASSERT_EQ(r.size(), 12u);
    // "8 SPC" gives 8 blanks and a bare "SPC" gives nothing. "2.6 SPC" gives 3 blanks and "2.5
    // SPC" gives 2. A quoted line keeps its blanks, and an unquoted word such as AB gives an empty
    // field.
    const char* esperados[] = {"",  "        ", "", "   ", "  ", "X", "", "previo", " con blancos ", "   ",
                               "CENTRO_OPERACIONES", ""};
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(r[size_t(k)], QString::fromLatin1(esperados[k])) << "campo " << k;
    // The fields are joined from 1 on. The blanks 8 + 0 + 3 + 2 = 13 come before "X", and " con
    // blancos " plus the 3 blanks of field 9 leave 4 blanks before CENTRO_OPERACIONES.
    EXPECT_EQ(UnirRegistro(r), QString(13, QLatin1Char(' ')) + QStringLiteral("Xprevio con blancos    CENTRO_OPERACIONES"));

    // A writer that gives the keyword a meaning gets the line; an "SPC" line never goes to it.
    RegistroERP c;
    QList<int> campos;
    ASSERT_EQ(LeerPlantilla(ruta, 11, c, [&](int campo, const QString&) { campos << campo; }), LecturaOpcional::Leido);
    // Only field 10, the quoted CENTRO_OPERACIONES, reaches the callback. Field 9 names the same
    // word after SPC, and field 7 is a KESTRA line.
    EXPECT_EQ(campos, QList<int>{10});
}

TEST_F(PlantillasERP, ElPieRepiteLoQueSuMarcaDeja) {
    const QString cabecera = Escribir(QStringLiteral("c.txt"), "KESTRA\r\n\"CAB\"\r\n\"H3\"\r\n\"A\"\r\n\"B\"\r\n");
    const QString pie = Escribir(QStringLiteral("p.txt"), "KESTRA\r\n\"PIE\"\r\nKESTRA deja el campo\r\n\"C\"\r\n\"D\"\r\n");
    RegistroERP r;
    // The header fills fields 2 to 5 and leaves field 1, which is marked KESTRA, for the record
    // number.
    ASSERT_EQ(LeerPlantilla(cabecera, 5, r), LecturaOpcional::Leido);
    // NumeroDeRegistro pads the number to 7 digits, so 1 gives "0000001".
    r[1] = NumeroDeRegistro(1);
    EXPECT_EQ(UnirRegistro(r), QStringLiteral("0000001CABH3AB"));
    // The footer is read into the record the header filled. Its KESTRA line at field 3 keeps the
    // header's "H3", so this reading order is needed.
    ASSERT_EQ(LeerPlantilla(pie, 5, r), LecturaOpcional::Leido);
    r[1] = NumeroDeRegistro(4);
    EXPECT_EQ(UnirRegistro(r), QStringLiteral("0000004PIEH3CD"));
}

TEST_F(PlantillasERP, CarpetasPorTipoYSubcodigo) {
    CarpetasBodega[0][0] = QStringLiteral("/datos");
    BodegaActual = 0;
    CentroActual = 0;
    EdicionActiva.SubCodigo = 0;
    // For reinforcement, subcode 0 adds nothing to "Estructuras" and a non-zero subcode adds its
    // digits. The other types get a fixed suffix whatever the subcode.
    EXPECT_EQ(CarpetaPlantillas(TipoEstructura::Refuerzo), QStringLiteral("/datos/Estructuras"));
    EdicionActiva.SubCodigo = 3;
    EXPECT_EQ(CarpetaPlantillas(TipoEstructura::Refuerzo), QStringLiteral("/datos/Estructuras3"));
    EXPECT_EQ(CarpetaPlantillas(TipoEstructura::Joist), QStringLiteral("/datos/Estructuras_Joist"));
    EXPECT_EQ(CarpetaPlantillas(TipoEstructura::Pasajuntas), QStringLiteral("/datos/Estructuras_Pasajuntas"));
    EXPECT_EQ(CarpetaPlantillas(TipoEstructura::Pilotes), QStringLiteral("/datos/Estructuras_Pilotes"));
    // The warehouse folder is cleared so that later tests do not build paths on "/datos".
    CarpetasBodega[0][0].clear();
}

TEST_F(PlantillasERP, RevisionDePlantillas) {
    const QString buena = Escribir(QStringLiteral("buena.txt"), "KESTRA\r\n5 SPC\r\n\"\"\r\n");
    const QString corta = Escribir(QStringLiteral("corta.txt"), "KESTRA\r\n\"A\"\r\n");
    const QString mala = Escribir(QStringLiteral("mala.txt"), "KESTRA\r\nX\r\n\"B\"\r\n");
    // 32768 is one over the 32767 blanks the check allows.
    const QString ancha = Escribir(QStringLiteral("ancha.txt"), "KESTRA\r\n\"A\"\r\n32768 SPC\r\n");
    const QString falta = CarpetaTemporal() + QStringLiteral("/falta.txt");
    EXPECT_TRUE(RevisarPlantillas({{buena, 3}}));
    struct Caso {
        QString ruta;
        int lineas;
        QString mensaje;
    };
    const Caso casos[] = {
        {falta, 3,
         QStringLiteral("No se puede usar la plantilla ") + falta + QStringLiteral(": no se encontró el archivo")},
        {corta, 3,
         QStringLiteral("No se puede usar la plantilla ") + corta + QStringLiteral(": tiene 2 líneas y se leen 3")},
        {mala, 3,
         QStringLiteral("No se puede usar la plantilla ") + mala +
             QStringLiteral(": la línea 2 no tiene un valor entre comillas")},
        {ancha, 3,
         QStringLiteral("No se puede usar la plantilla ") + ancha +
             QStringLiteral(": la línea 3 pide más de 32767 espacios")},
    };
    // Each call shows one message, for the bad template in the middle. The missing file listed
    // after it is never reported, as the total of 4 messages shows.
    for (const Caso& c : casos) {
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(RevisarPlantillas({{buena, 3}, {c.ruta, c.lineas}, {falta, 3}}));
        ASSERT_FALSE(dialogos.TextosMostrados().isEmpty());
        EXPECT_EQ(dialogos.TextosMostrados().last(), c.mensaje);
    }
    EXPECT_EQ(dialogos.TextosMostrados().size(), 4);
}

// An "SPC" line asking for more blanks than the widest field gives that field's width (a damaged
// template once asked for 2,147,483,647 blanks, gigabytes); the widest field itself is given whole.
TEST_F(PlantillasERP, EspaciosHastaElCampoMasAncho) {
    // The check refuses more than 32767 blanks, but LeerPlantilla itself cuts 40000 and 100000
    // down to 32767.
    const QString ruta = Escribir(QStringLiteral("anchos.txt"), "32767 SPC\r\n40000 SPC\r\n100000 SPC\r\n");
    RegistroERP r;
    ASSERT_EQ(LeerPlantilla(ruta, 3, r), LecturaOpcional::Leido);
    ASSERT_EQ(r.size(), 4u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(r[size_t(k)], QString(32767, QLatin1Char(' '))) << "campo " << k;
}

// Item codes and units of lines over small bar and mesh catalogues.
class CodigosDeLineas : public PruebaInterprete {
protected:
    // Row 0 of RefLongitud is used when BaseDePesos is 0 and row 1 when it is 1. The blanks around
    // " B38-6 " do not appear in the codes the lines get.
    void SetUp() override {
        PruebaInterprete::SetUp();
        Barras[Barra3_8].RefLongitud[0][1] = QStringLiteral(" B38-6 ");
        Barras[Barra3_8].RefLongitud[0][2] = QStringLiteral("B38-12");
        Barras[Barra3_8].RefLongitud[1][1] = QStringLiteral("B38-6S");
        Barras[Barra3_8].RefFigurada = {QStringLiteral("F38"), QStringLiteral("F38S")};
        Barras[Barra3_8].UnidadEstandar = QStringLiteral("UND ");
        Barras[Barra3_8].UnidadFigurado = QStringLiteral("KGS ");
        // The meshes share weight and sizes and differ only in name, diameters and spacings. MR
        // has spacings 0.15 and 0.16, and MC has spacings 0.0005 apart.
        Malla(1, "M45", 4.5f, 4.5f, 0.15f, 0.15f);
        Malla(2, "M10", 10, 10, 0.05f, 0.05f);
        Malla(3, "MR", 6, 6, 0.15f, 0.16f);
        Malla(4, "MC", 6, 6, 0.15f, 0.1505f);
        Malla(5, "M65", 6, 5, 0.15f, 0.15f);
        Mallas[1].ReferenciaEstandar = QStringLiteral("E45");
        Mallas[1].ReferenciaEspecial = QStringLiteral("P45");
        Mallas[1].UnidadReferenciaEstandar = QStringLiteral("UND ");
        // The special unit is four NUL characters, and MaterialYUnidad shows "KGS " reported for
        // the special reference.
        Mallas[1].UnidadReferenciaEspecial = QString(4, QChar(0));
        NumeroMallas = 5;
    }
    void TearDown() override {
        VaciarCatalogosYCartilla();
        PruebaInterprete::TearDown();
    }
    // Each call first empties the record, so values from an earlier mesh in the same slot cannot
    // stay. Every mesh has a standard size of 2 x 5.
    static void Malla(int k, const char* nombre, float dl, float dt, float sl, float st) {
        TipoMalla& m = Mallas[size_t(k)];
        VaciarRegistroMalla(m);
        m.Nomenclatura[1] = QString::fromLatin1(nombre);
        m.DiametroLongitudinal = dl;
        m.DiametroTransversal = dt;
        m.SeparacionLongitudinal = sl;
        m.SeparacionTransversal = st;
        m.PesoPorMetroCuadrado = 3;
        m.AnchoEstandar = 2;
        m.LongitudEstandar = 5;
        m.AnchoMaximoFabricacion = 3;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
    }
};

TEST_F(CodigosDeLineas, CodigosDeMallas) {
    EdicionActiva.EdicionProtegeSubidas = true;  // super-special sheets are a kind of their own
    struct Caso {
        const char* linea;
        const char* codigo;
    };
    const Caso casos[] = {
        {"1 M M45 2x5 0 0", "CCQ_4545150150"},
        {"1 M M45 2x5", "CCQ_4545150150"},
        {"1 M M10 2x5", "CCQ_100100050050"},
        {"1 M MR 2x5", "CCR_6060150160"},
        {"1 M M45 2.35x6", "CCQ_4545150150E"},
        {"1 M M45 2.35x6 .05 .05 .1 .1", "CCQ_4545150150SE"},
        {"1 M M65 2.35x6", "CCQ_6050150150_235600"},
        {"1 M M65 2.35x6 .05 .05 .1 .1", "CCQ_6050150150_235600_010020"},
        {"1 3/8 6", ""},
        {"1 M NOEXISTE", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoItemRefuerzo(QString::fromLatin1(c.linea)), QString::fromLatin1(c.codigo)) << c.linea;
    // Spacings 0.0005 apart still make a square mesh.
    EXPECT_TRUE(CodigoItemRefuerzo(QStringLiteral("1 M MC 2x5")).startsWith(QLatin1String("CCQ_6060150")));
}

TEST_F(CodigosDeLineas, MaterialYUnidad) {
    struct Caso {
        const char* linea;
        int16_t base;
        const char* codigo;
        const char* unidad;
    };
    const Caso casos[] = {
        {"2 3/8 6", 0, "B38-6", "UND "},  {"2 3/8 6", 1, "B38-6S", "UND "}, {"2 3/8 12", 0, "B38-12", "UND "},
        {"2 3/8 5", 0, "F38", "KGS "},    {"2 3/8 5", 1, "F38S", "KGS "},   {"1 M M45 2x5", 0, "E45", "UND "},
        {"1 M M45 2.35x6", 0, "P45", "KGS "},
    };
    for (const Caso& c : casos) {
        // BaseDePesos is global and is set for each case before both lookups.
        BaseDePesos = c.base;
        EXPECT_EQ(CodigoMaterialDeLaLinea(QString::fromLatin1(c.linea)), QString::fromLatin1(c.codigo)) << c.linea;
        EXPECT_EQ(UnidadDeLaLinea(QString::fromLatin1(c.linea)), QString::fromLatin1(c.unidad)) << c.linea;
    }
}

TEST_F(CodigosDeLineas, CodigoDePasajunta) {
    // Dowels of 1" (3.973 kg/m), the rest of 3/8 (0.56 kg/m), 2.5 % waste: 16.09 kg of dowels, 1.15 of
    // stiffeners, 6.89 of laterals and 2.30 of legs with their waste make 26.43 kg.
    PonerBarra(9, {"1", "#8"}, 25.4f, 3.973f, 4.0f, 0.3f, 0.3f, 0.3f, 0.02f, 12);
    NumeroBarras = 9;
    // The code reads: diameter name "1", then 3.00, 0.11 and 0.45 in thousandths (3000, 110, 450),
    // then W and the weight of 26.43 kg in grams (26430).
    EXPECT_EQ(CodigoItemPasajunta(QStringLiteral("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5")),
              QStringLiteral("1_3000_110_450_W26430"));
    // A plain bar line gives an empty code for dowels, piles and joists alike.
    EXPECT_EQ(CodigoItemPasajunta(QStringLiteral("2 3/8 6")), QString());
    EXPECT_EQ(CodigoItemPilote(QStringLiteral("2 3/8 6")), QString());
    EXPECT_EQ(CodigoItemJoist(QStringLiteral("2 3/8 6")), QString());
}

TEST_F(CodigosDeLineas, CodigoDeAlambron) {
    struct Caso {
        float diametro;
        int16_t subcodigo;
        const char* codigo;
    };
    // Subcodes 0 and 206 give the diameter in hundredths with four digits (4.5 gives 0450 and 12
    // gives 1200). Subcode 3 gives VG450 for 4.5 and VG200 for 12.
    const Caso casos[] = {{4.5f, 0, "VG0450"}, {4.5f, 206, "VG0450"}, {4.5f, 3, "VG450"}, {12, 3, "VG200"}, {12, 0, "VG1200"}};
    for (const Caso& c : casos) {
        EdicionActiva.SubCodigo = c.subcodigo;
        EXPECT_EQ(CodigoVGSegunDiametro(c.diametro), QString::fromLatin1(c.codigo)) << c.diametro << " " << c.subcodigo;
    }
}

}  // namespace

namespace {

// Every template the build's edition reads is shipped in the program folder, and each passes the
// check its writers make before any output.
TEST_F(PlantillasERP, LasPlantillasDeLaCarpetaDelProgramaSonUsables) {
    // The program folder is a temporary copy, and it stands in as the warehouse folder so that
    // CarpetaPlantillas resolves under it.
    const QString programa = UsarCarpetaProgramaTemporal();
    CarpetasBodega[0][0] = programa;
    BodegaActual = 0;
    CentroActual = 0;
    const std::pair<const char*, int> plantillas[] = {
        {"EstructuraItem.txt", 47},
        {"EstructuraListaDeMateriales.txt", 28},
        {"EstructuraCriteriosItem.txt", 10},
        {"EstructuraParametrosItem.txt", 51},
        {"EstructuraItemCabecera.txt", 5},
        {"EstructuraItemPie.txt", 5},
        {"EstructuraListaDeMaterialesCabecera.txt", 5},
        {"EstructuraListaDeMaterialesPie.txt", 5},
        {"EstructuraCriteriosItemCabecera.txt", 5},
        {"EstructuraCriteriosItemPie.txt", 5},
        {"EstructuraParametrosItemcabecera.txt", 5},
        {"EstructuraParametrosItemPie.txt", 5},
    };
    std::vector<PlantillaRequerida> todas;
    // There are 12 templates for each of the 4 structure types, 48 paths in all, joined with a
    // backslash.
    for (TipoEstructura t :
         {TipoEstructura::Refuerzo, TipoEstructura::Joist, TipoEstructura::Pasajuntas, TipoEstructura::Pilotes})
        for (const auto& [nombre, lineas] : plantillas)
            todas.push_back({CarpetaPlantillas(t) + QStringLiteral("\\") + QString::fromLatin1(nombre), lineas});
    // All 48 templates are checked in one call, and the empty text list shows no message was
    // raised.
    EXPECT_TRUE(RevisarPlantillas(todas));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    // The item record leaves the fields the program fills to it and gives the others.
    RegistroERP r;
    // The first entry is the reinforcement item template with its 47 fields.
    ASSERT_EQ(LeerPlantilla(todas[0].ruta, 47, r), LecturaOpcional::Leido);
    for (int k : {1, 8, 9, 10, 28, 36, 38, 39, 40, 44}) EXPECT_TRUE(r[size_t(k)].isEmpty()) << k;
    EXPECT_EQ(r[2], QStringLiteral("0120"));
    CarpetasBodega[0][0].clear();
}

}  // namespace
