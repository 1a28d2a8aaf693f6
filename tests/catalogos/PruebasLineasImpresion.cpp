// Print-settings lines and the page-format line read back.
#include <gtest/gtest.h>

#include "archivos/ColumnasImpresion.h"
#include "catalogos/LineasImpresion.h"
#include "comun/Entorno.h"
#include "plataforma/SepareCampos.h"

namespace {

// Each test starts from an empty table of page formats and text styles, because the line builders
// read these shared tables and a record left by an earlier test would change the fields written.
class LineasImpresionPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        FormatosPagina.fill(FormatoPagina{});
        EstilosTexto.fill(EstiloTexto{});
    }
    // Returns the number of fields SepareCampos finds in the line. The split fields stay in
    // CamposTexto and CamposValor, which later assertions read by position.
    static int16_t Campos(const QString& linea) {
        int16_t n = 0;
        SepareCampos(linea, n, 0);
        return n;
    }
};

// A page format whose every value differs and needs no correction on reading.
FormatoPagina FormatoDePrueba() {
    FormatoPagina f;
    f.Cabecera3 = QStringLiteral("LISTA DE FIGURACION");
    // -1 is one of the two flag values that BanderasDelFormatoDePagina checks, the other being 0.
    f.UbicarRefuerzo = -1;
    f.AnchoDiagrama = 4.5f;
    f.AnchoDiametro = 1.25f;
    f.AnchoCantidad = 1.5f;
    f.AnchoLongitud = 1.75f;
    f.AnchoLongitudCorte = -2.f;  // not printed
    f.AnchoUbicacion = 3.25f;
    f.AnchoPesoTotal = 2.5f;
    f.AnchoLongitudTotal = 2.25f;
    f.AnchoReferencia = 1.1f;
    f.AnchoPesoUnitario = 1.9f;
    f.AnchoPesoBascula = 2.7f;
    f.OrdenDiagrama = 2;
    f.OrdenDiametro = 4;
    f.OrdenCantidad = 3;
    f.OrdenLongitud = 5;
    f.OrdenLongitudCorte = 6;
    f.OrdenUbicacion = 8;
    f.OrdenPesoTotal = 7;
    f.OrdenPesoBascula = 17;
    f.OrdenLongitudTotal = 9;
    f.OrdenReferencia = 1;
    f.OrdenPesoUnitario = 10;
    f.TituloDiagrama = QStringLiteral("FIGURA");
    f.TituloDiametro = QStringLiteral("Ø");
    f.TituloCantidad = QStringLiteral("CANT.");
    f.TituloLongitud = QStringLiteral("LONG. (m)");
    f.TituloLongitudCorte = QStringLiteral("CORTE");
    f.TituloUbicacion = QStringLiteral("UBICACIÓN");
    f.TituloPesoTotal = QStringLiteral("PESO (kg)");
    f.TituloPesoBascula = QStringLiteral("BÁSCULA");
    f.TituloLongitudTotal = QStringLiteral("L. TOTAL");
    f.TituloReferencia = QStringLiteral("REF");
    f.TituloPesoUnitario = QStringLiteral("W UNIT");
    f.AlturaFilaTitulos = 0.8f;
    f.AlturaFilaFigurasBasicas = 0.6f;
    f.AlturaFilaPolilineas = 2.2f;
    f.AlturaFilaOtros = 1.4f;
    f.AlturaRayado = 0.35f;
    f.ColumnasUbicacion = 3;
    f.ImprimirSubtotales = 0;
    // Six hatch columns with widths 0.5 to 5.5, orders 11 to 16 and titles R0 to R5, so each
    // written value is distinct.
    for (int i = 0; i < 6; ++i) {
        f.Rayados[static_cast<size_t>(i)] = {0.5f + static_cast<float>(i), static_cast<int16_t>(11 + i),
                                             QStringLiteral("R%1").arg(i)};
    }
    // The four margins are not zero in sum, so reading keeps them and the default margins are not
    // applied.
    f.MargenSuperior = 4.5f;
    f.MargenInferior = 2.5f;
    f.MargenIzquierdo = 1.75f;
    f.MargenDerecho = 1.25f;
    f.MedidaLibre1 = 1;
    f.MedidaLibre2 = -2;
    // A very small and a large measure, to show that formatting both ways keeps them exact.
    f.MedidaLibre3 = 0.001f;
    f.MedidaLibre4 = 12345.67f;
    f.TextoLibre = QStringLiteral("libre");
    f.TextoDerechoResumen = QStringLiteral("Resumen a la derecha");
    // A text holding a comma; the count of 73 fields and the round trip below still hold with it.
    f.TextoAdicional = QStringLiteral("Texto adicional, con coma");
    f.XTextoAdicional = 10.5f;
    f.YTextoAdicional = 27.25f;
    return f;
}

// An empty style writes 0 for numbers and "" for texts, and gives 12 fields.
TEST_F(LineasImpresionPrueba, EstiloVacioEmpiezaPorCeroYTerminaEnElTamano) {
    EXPECT_EQ(LineaEstiloDeTexto(4), QStringLiteral(" 0    0   \"\"   \"\"    0   \"\"    0    0    0    0    0    0"));
    EXPECT_EQ(Campos(LineaEstiloDeTexto(4)), 12);

    EstiloTexto& e = EstilosTexto[50];
    e = {QStringLiteral("Times New Roman"),
         10.5f,
         255,
         -1,
         0,
         -1,
         0,
         -0.5f,
         0.25f,
         2,
         QStringLiteral("a"),
         QStringLiteral("b")};
    // Members are not written in declaration order: the tenth (2) comes first, the third (255)
    // second and the size 10.5 last. Fractions lose their leading zero (.25, -.5), and
    // non-negative numbers have a blank where the sign would go.
    EXPECT_EQ(
        LineaEstiloDeTexto(50),
        QStringLiteral(" 2    255   \"b\"   \"Times New Roman\"    0   \"a\"    .25   -.5   -1   -1    0    10.5"));
}

TEST_F(LineasImpresionPrueba, FormatoDePaginaTieneSetentaYTresCampos) {
    // Each pass writes a different OrdenDiametro of -f, so finding that value in field 19 shows
    // the field belongs to that member and to no neighbour. Field 10 is the header without its
    // quotes and field 73 is YTextoAdicional.
    for (int16_t f = 0; f < NumeroFormatosPagina; ++f) {
        FormatosPagina[static_cast<size_t>(f)] = FormatoDePrueba();
        FormatosPagina[static_cast<size_t>(f)].OrdenDiametro =
            static_cast<int16_t>(-f);  // negative: a field of its own
        EXPECT_EQ(Campos(LineaFormatoPagina(f)), 73) << f;
        EXPECT_EQ(CamposValor[19], static_cast<float>(-f));
        EXPECT_EQ(CamposTexto[10], QStringLiteral("LISTA DE FIGURACION"));
        EXPECT_EQ(CamposTexto[73], QStringLiteral("27.25"));
    }
    // Identical shape for format 0 and the others: only the record changes.
    FormatosPagina[0] = FormatosPagina[5];
    EXPECT_EQ(LineaFormatoPagina(0), LineaFormatoPagina(5));
    // The line ends with XTextoAdicional and YTextoAdicional, each followed by blanks, with no
    // separator after the last field.
    EXPECT_TRUE(LineaFormatoPagina(0).endsWith(QStringLiteral(" 10.5  27.25 ")));
}

TEST_F(LineasImpresionPrueba, BanderasDelFormatoDePagina) {
    struct Caso {
        int16_t ubicar, subtotales;
        const char* campo11;
        const char* campo35;
    };
    // UbicarRefuerzo is written as field 11, straight after the quoted header, and
    // ImprimirSubtotales follows the "L. TOTAL" and "REF" titles. At the second place 0 gets an
    // extra leading blank that -1 does not, while at the first it does not.
    const Caso casos[] = {{-1, -1, "-1   ", "   -1   "}, {0, 0, "0   ", "    0   "}};
    for (const Caso& c : casos) {
        FormatosPagina[1] = FormatoDePrueba();
        FormatosPagina[1].UbicarRefuerzo = c.ubicar;
        FormatosPagina[1].ImprimirSubtotales = c.subtotales;
        const QString linea = LineaFormatoPagina(1);
        EXPECT_TRUE(linea.contains(QStringLiteral("\"LISTA DE FIGURACION\"   ") + QString::fromLatin1(c.campo11) +
                                   QStringLiteral("-2   ")))
            << linea.toStdString();
        EXPECT_TRUE(linea.contains(QStringLiteral("\"L. TOTAL\"   \"REF\"") + QString::fromLatin1(c.campo35)))
            << linea.toStdString();
    }
}

TEST_F(LineasImpresionPrueba, FormatoDePaginaEscritoYLeidoEsElMismo) {
    FormatosPagina[3] = FormatoDePrueba();
    const QString linea = LineaFormatoPagina(3);
    // Clearing the record between writing and reading means the equality can only hold if every
    // member came back from the line.
    FormatosPagina[3] = FormatoPagina{};
    LeerColumnasImpresion(3, linea);
    EXPECT_EQ(FormatosPagina[3], FormatoDePrueba());
}

TEST_F(LineasImpresionPrueba, LineaAntiguaConDieciseisCamposTomaLosValoresPorOmision) {
    FormatosPagina[0] = FormatoDePrueba();
    const QString completa = LineaFormatoPagina(0);
    int16_t n = 0;
    SepareCampos(completa, n, 0);
    QString antigua;
    // Rebuilds an old line from the first 16 fields of a full one. Field 10 is quoted again
    // because the split stored the header without its quotes.
    for (int k = 1; k <= 16; ++k)
        antigua += (k == 10 ? QStringLiteral("\"") + CamposTexto[10] + QStringLiteral("\"")
                            : CamposTexto[static_cast<size_t>(k)]) +
                   QStringLiteral("   ");
    // The record is refilled with test values before reading, so every default seen below was set
    // by the reader and not left in the record.
    FormatosPagina[0] = FormatoDePrueba();
    LeerColumnasImpresion(0, antigua);
    const FormatoPagina& f = FormatosPagina[0];
    EXPECT_EQ(f.AnchoUbicacion, 3.25f);
    EXPECT_EQ(f.Cabecera3, QStringLiteral("LISTA DE FIGURACION"));
    EXPECT_EQ(f.OrdenReferencia, 1);
    EXPECT_EQ(f.OrdenDiagrama, 2);
    EXPECT_EQ(f.OrdenCantidad, 3);
    EXPECT_EQ(f.OrdenDiametro, 4);
    EXPECT_EQ(f.OrdenLongitud, 5);
    EXPECT_EQ(f.OrdenPesoTotal, 7);
    EXPECT_EQ(f.OrdenUbicacion, 8);
    EXPECT_EQ(f.OrdenLongitudTotal, 9);
    // OrdenLongitudCorte comes back as 10 instead of the 6 in the record, so the orders missing
    // from the old line are replaced with defaults and not kept.
    EXPECT_EQ(f.OrdenLongitudCorte, 10);
    const QString titulos[] = {f.TituloReferencia, f.TituloDiagrama,      f.TituloCantidad,
                               f.TituloDiametro,   f.TituloLongitud,      f.TituloPesoTotal,
                               f.TituloUbicacion,  f.TituloLongitudTotal, f.TituloLongitudCorte};
    const char* esperados[] = {"REFERENCIA", "DIAGRAMA",  "CANTIDAD", "DIAM.",  "LONG.",
                               "PESO TOTAL", "UBICACION", "L TOTAL",  "L CORTE"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(titulos[i], QString::fromLatin1(esperados[i]));
    EXPECT_EQ(f.ImprimirSubtotales, -1);
    EXPECT_EQ(f.OrdenPesoUnitario, 10);
    EXPECT_EQ(f.TituloPesoUnitario, QStringLiteral("W. Unit"));
    EXPECT_EQ(f.AlturaRayado, 0.4f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Rayados[static_cast<size_t>(i)].Orden, 11 + i);
        // Default hatch titles count from 1 ("Rayado 1" for index 0), their widths are 0 and their
        // orders run from 11 to 16.
        EXPECT_EQ(f.Rayados[static_cast<size_t>(i)].Titulo, QStringLiteral("Rayado %1").arg(i + 1));
        EXPECT_EQ(f.Rayados[static_cast<size_t>(i)].Ancho, 0.f);
    }
    EXPECT_EQ(f.MargenIzquierdo, 2.f);
    EXPECT_EQ(f.MargenDerecho, 1.5f);
    EXPECT_EQ(f.MargenSuperior, 5.f);
    EXPECT_EQ(f.MargenInferior, 3.f);
    EXPECT_EQ(f.OrdenPesoBascula, 17);
    EXPECT_EQ(f.TituloPesoBascula, QStringLiteral("W báscula"));
    EXPECT_EQ(f.AnchoPesoUnitario, 0.f);
    EXPECT_EQ(f.AnchoPesoBascula, 0.f);
    EXPECT_EQ(f.TextoDerechoResumen, QString());
}

TEST_F(LineasImpresionPrueba, MargenesPorOmisionSoloCuandoSumanCero) {
    struct Caso {
        float izq, der, sup, inf;
        float eIzq, eDer, eSup, eInf;
    };
    // Defaults of 2, 1.5, 5 and 3 are applied only when the four margins add up to zero. Margins
    // of 1 and -1 therefore get the defaults, even though they are not zero. A single margin of
    // 0.5 keeps all four as read, zeros included.
    const Caso casos[] = {
        {0, 0, 0, 0, 2, 1.5f, 5, 3},
        {0, 0, 0.5f, 0, 0, 0, 0.5f, 0},
        {1, -1, 0, 0, 2, 1.5f, 5, 3},
        {1.5f, 1.5f, 2, 2, 1.5f, 1.5f, 2, 2},
    };
    for (const Caso& c : casos) {
        FormatosPagina[2] = FormatoDePrueba();
        FormatosPagina[2].MargenIzquierdo = c.izq;
        FormatosPagina[2].MargenDerecho = c.der;
        FormatosPagina[2].MargenSuperior = c.sup;
        FormatosPagina[2].MargenInferior = c.inf;
        LeerColumnasImpresion(2, LineaFormatoPagina(2));
        const FormatoPagina& f = FormatosPagina[2];
        EXPECT_EQ(f.MargenIzquierdo, c.eIzq);
        EXPECT_EQ(f.MargenDerecho, c.eDer);
        EXPECT_EQ(f.MargenSuperior, c.eSup);
        EXPECT_EQ(f.MargenInferior, c.eInf);
    }
}

// After reading, OrdenDiametro of 4 is kept although its title is empty, and that empty title
// stays empty. A hatch height of 0 becomes 0.4 and an empty TituloPesoBascula becomes "W báscula".
TEST_F(LineasImpresionPrueba, OrdenesPropiosSeConservanAunqueFaltenTitulos) {
    FormatosPagina[1] = FormatoDePrueba();
    FormatosPagina[1].TituloDiametro.clear();
    FormatosPagina[1].AlturaRayado = 0;
    FormatosPagina[1].TituloPesoBascula.clear();
    LeerColumnasImpresion(1, LineaFormatoPagina(1));
    EXPECT_EQ(FormatosPagina[1].OrdenDiametro, 4);
    EXPECT_EQ(FormatosPagina[1].TituloDiametro, QString());
    EXPECT_EQ(FormatosPagina[1].AlturaRayado, 0.4f);
    EXPECT_EQ(FormatosPagina[1].TituloPesoBascula, QStringLiteral("W báscula"));
}

TEST_F(LineasImpresionPrueba, LineasDeBloquesYFormatos) {
    FormatosNumero[7] = {2, 1, 3, 0.5f, QStringLiteral("$"), QStringLiteral(" kg"), 4};
    // The number-format record is written reordered (1, 3, 4, "$", .5, " kg", 2), with a trailing
    // separator after its last field. The extra-text line also ends in a separator.
    EXPECT_EQ(LineaFormatoNumero(7), QStringLiteral(" 1    3    4   \"$\"    .5   \" kg\"    2   "));
    TextosAdicionales[0] = {18.f, 4.2f, QStringLiteral("Página")};
    EXPECT_EQ(LineaTextoAdicional(0), QStringLiteral(" 18    4.2   \"Página\"   "));

    AlturaFilaResumenElementos = 0.5f;
    AnchoDatosResumenElementos = 2;
    AnchoNombreResumenElementos = 6;
    Cabecera3ResumenElementos = QStringLiteral("RESUMEN");
    OpcionResumenElementos = 1;
    // The first print-variables line has no trailing separator after its last field.
    EXPECT_EQ(LineaVariablesImpresion1(), QStringLiteral(" .5    2    6   \"RESUMEN\"   1"));

    FormatoCompactoRectangulos = -1;
    // Nine fields, the fourth holding the -1 just stored in FormatoCompactoRectangulos, and a
    // trailing separator.
    EXPECT_EQ(Campos(LineaVariablesImpresion2()), 9);
    EXPECT_EQ(CamposTexto[4], QStringLiteral("-1"));
    EXPECT_TRUE(LineaVariablesImpresion2().endsWith(QStringLiteral("   ")));

    ArchivoLogoEtiquetas = QStringLiteral("C:\\logos\\etiqueta.jpg");
    AlturaLogoEtiquetas = 1.5f;
    TextoAdicionalEtiquetas = QStringLiteral("extra");
    EXPECT_EQ(Campos(LineaVariablesImpresion3()), 17);
    // Here the logo height and the quoted path are set apart by two blanks, not three, and the
    // backslashes in the path are written as they are.
    EXPECT_TRUE(LineaVariablesImpresion3().contains(QStringLiteral(" 1.5  \"C:\\logos\\etiqueta.jpg\"  ")));
    EXPECT_TRUE(LineaVariablesImpresion3().contains(QStringLiteral("\"extra\"   0 ")));
    EXPECT_EQ(Campos(LineaVariablesImpresion4()), 12);
}

}  // namespace
