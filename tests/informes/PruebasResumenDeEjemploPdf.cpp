// The weight summary of the shipped sample schedule written to PDF and read back with pdftotext: the
// totals of its tables and of the order agree with the schedule's own weight totals. With
// KESTRA_PDF_RESUMEN set, the PDF is also copied there to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "EntornoInformes.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/Resumenes.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/ResumenPesos.h"
#include "cartilla/TotalesPeso.h"
#include "plataforma/CarpetaPrograma.h"
#include "cartilla/VistaActual.h"

namespace {

class PruebasResumenDeEjemploPdf : public PruebaInformes {};

// The number printed after a label in the PDF's text, or -1 when the label is not there.
double NumeroTras(const QString& texto, const QString& etiqueta) {
    const QRegularExpression re(QRegularExpression::escape(etiqueta) + QStringLiteral("\\S*\\s+([0-9]*\\.[0-9]+)"));
    const QRegularExpressionMatch m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

TEST_F(PruebasResumenDeEjemploPdf, ElResumenDeLaCartillaDeEjemploCuadraConSusTotales) {
    EdicionActiva = EdicionDeLaCompilacion();
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    ASSERT_FALSE(ErrorCompartido);
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    ASSERT_EQ(exito, -1);
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    ASSERT_GT(ResumenPesoPeso, 0) << "the shipped settings show the weight column";

    // The schedule's own totals: stock, stirrup machine, bending machine and the three mesh kinds.
    float t[6];
    CalcularTotalesDePesoCartilla(t[0], t[1], t[2], t[3], t[4], t[5], -1, -1);

    SuperficieImpresion s;
    ReiniciarEstadoDePaginas();
    s.StartDoc();
    VistaActual = 5;
    IniciarDocumentoDeLista();
    OpcionesResumenPesos o;
    ImprimirResumenDePesos(s, QImage(), 0, o);
    NumerarPaginas(s);
    EXPECT_EQ(PaginasPorDocumento[1], s.PageCount());

    const QString ruta = CarpetaTemporal() + QStringLiteral("/resumen.pdf");
    ASSERT_TRUE(s.EscribirPDF(ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_RESUMEN");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    const QString texto = TextoDePdf(ruta);
    ASSERT_TRUE(texto.contains(QStringLiteral("RESUMEN TOTAL")));
    EXPECT_FALSE(texto.contains(QStringLiteral("V. Total($)"))) << "this edition shows no prices";

    struct Tabla {
        const char* titulo;
        const char* total;
        double esperado;
        double tolerancia;  // stock weights are summed per row to one decimal
    };
    const Tabla tablas[] = {
        {"RESUMEN DE PESOS ESTRIBADORA", "TOTAL ESTRIBADORA", double(t[1]), 0.011},
        {"RESUMEN DE PESOS DOBLADORA", "TOTAL DOBLADORA", double(t[2]), 0.011},
        {"RESUMEN DE PESOS BARRAS ESTANDAR", "TOTAL ESTANDAR", double(t[0]), 0.3},
        {"RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESTANDAR", "TOTAL MALLAS ESTANDAR", double(t[3]), 0.011},
        {"RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESPECIALES", "TOTAL MALLAS ESPECIALES", double(t[4]), 0.011},
        // This label is longer than its 6 cm cell and comes out cut.
        {"RESUMEN DE PESOS MALLAS ELECTROSOLDADAS SUPER-ESPECIALES", "TOTAL MALLAS SUPER-ESPECIAL", double(t[5]),
         0.011},
    };
    double suma = 0;
    int impresas = 0;
    for (const Tabla& tb : tablas) {
        const bool impresa = texto.contains(QString::fromUtf8(tb.titulo));
        EXPECT_EQ(impresa, tb.esperado > 0) << tb.titulo;
        if (!impresa) continue;
        ++impresas;
        const double total = NumeroTras(texto, QString::fromUtf8(tb.total));
        EXPECT_NEAR(total, tb.esperado, tb.tolerancia) << tb.total;
        suma += total;
    }
    EXPECT_GE(impresas, 3) << "the sample has stirrups, bent bars and meshes";
    const double pedido = NumeroTras(texto, QStringLiteral("PESO TOTAL DEL PEDIDO ="));
    EXPECT_NEAR(pedido, suma, 0.011 * impresas);
    EXPECT_NEAR(pedido, double(t[0] + t[1] + t[2] + t[3] + t[4] + t[5]), 0.3);
    EXPECT_TRUE(texto.contains(QStringLiteral("kg")));
}
