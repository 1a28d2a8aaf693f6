// The shipped sample schedule rendered as the preview renders it: the element schedule, the bar list
// and the summary by diameter in one document, numbered across the three documents, written to PDF
// and read back with pdftotext. With KESTRA_PDF_MUESTRA set, the PDF is also copied there to be
// looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EntornoPaginas.h"
#include "comun/CatalogoPrueba.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/ResumenDiametros.h"
#include "cartilla/Resumenes.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/TituloListado.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/PaginasListas.h"
#include "plataforma/CarpetaPrograma.h"
#include "cartilla/VistaActual.h"

namespace {

class PruebasCartillaDeEjemploPdf : public PruebaPaginas {};


// Each text found after the previous one.
void EnOrden(const QString& texto, const QStringList& buscados) {
    qsizetype desde = 0;
    for (const QString& b : buscados) {
        const qsizetype i = texto.indexOf(b.simplified(), desde);
        EXPECT_GE(i, 0) << "not found after the previous text: " << b.toStdString();
        if (i >= 0) desde = i + b.simplified().size();
    }
}

}  // namespace

TEST_F(PruebasCartillaDeEjemploPdf, LasTresListasDeLaCartillaDeEjemploEnUnPdf) {
    EdicionActiva = EdicionDeLaCompilacion();
    ErrorCompartido = false;
    RevisarConfiguracionInicial();
    ASSERT_FALSE(ErrorCompartido);
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    ASSERT_EQ(exito, -1);
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    ASSERT_EQ(NumeroElementos[0], 5);
    dialogos.Limpiar();
    // Printing takes the quantities of the print group: the sum of the schedule's groups.
    ASSERT_TRUE(HacerGrupoImpresion());

    SuperficieImpresion s;
    ReiniciarEstadoDePaginas();
    s.StartDoc();
    VistaActual = 3;
    TituloListado();
    IniciarDocumentoDeLista();
    CrearPaginasFigurasPorElemento(s, QImage(), 0, false, false, false, false);
    const int paginasElementos = s.PageCount();

    s.NewPage();
    VistaActual = 4;
    TituloListado();
    IniciarDocumentoDeLista();
    CrearPaginasListaDeBarras(s, QImage(), 0);
    const int paginasBarras = s.PageCount() - paginasElementos;

    s.NewPage();
    VistaActual = 0;
    TituloListado();
    IniciarDocumentoDeLista();
    AcumularResumen(0, false, false, false, false, false, -1, false, false);
    LlenarResumenDiametros(0);
    CrearPaginaResumenPorDiametros(s, QImage(), 0);
    NumerarPaginas(s);
    const int total = s.PageCount();
    EXPECT_EQ(ContadorDocumentos, 3);
    EXPECT_EQ(PaginasPorDocumento[1] + PaginasPorDocumento[2] + PaginasPorDocumento[3], total);
    EXPECT_EQ(BasePaginas, total);

    const QString ruta = CarpetaTemporal() + QStringLiteral("/ejemplo.pdf");
    ASSERT_TRUE(s.EscribirPDF(ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_MUESTRA");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    const QString elementos = TextoDePdf(ruta, 1, paginasElementos);
    const QString barras = TextoDePdf(ruta, paginasElementos + 1, paginasElementos + paginasBarras);
    const QString resumen = TextoDePdf(ruta, paginasElementos + paginasBarras + 1, total);

    // The element schedule: every element's title with its count and weights, in order.
    EnOrden(elementos, {QStringLiteral("EDIFICIO RESIDENCIAL LOS ALAMOS"), QStringLiteral("VIGA V-101 (30x45)"),
                        QStringLiteral("(Son 4)"), QStringLiteral("Peso/Elemento="), QStringLiteral("elementos="),
                        QStringLiteral("VIGA V-102 (25x40)"), QStringLiteral("COLUMNA C-1 (40x40)"),
                        QStringLiteral("COLUMNA C-2 (30x50)"), QStringLiteral("LOSA ENTREPISO"),
                        QStringLiteral("(Son 2)")});
    EXPECT_TRUE(elementos.contains(QStringLiteral("PÁGINA: 1 de %1").arg(total)));

    // The bar list: title, column titles, rows with quantity, diameter, length, weights and the
    // total note of an element built four times.
    EnOrden(barras, {QStringLiteral("VIGA V-101 (30x45)"), QStringLiteral("DIAGRAMA"), QStringLiteral("CANTIDAD"),
                     QStringLiteral("DIAMETRO"), QStringLiteral("LONGITUD"), QStringLiteral("NOTAS"),
                     QStringLiteral("5/8"), QStringLiteral("(Total =16)"), QStringLiteral("LOSA ENTREPISO"),
                     QStringLiteral("M-131"), QStringLiteral("2.35m x 6.00m")});
    EXPECT_TRUE(barras.contains(QStringLiteral("PÁGINA: %1 de %2").arg(paginasElementos + 1).arg(total)));

    // The summary by diameter: the grid's titles, the elements and the sums row.
    EnOrden(resumen, {QStringLiteral("Elemento/Diámetro"), QStringLiteral("VIGA V-101 (30x45)"),
                      QStringLiteral("LOSA ENTREPISO"), QStringLiteral("SUMAS")});
    EXPECT_TRUE(resumen.contains(QStringLiteral("PÁGINA: %1 de %1").arg(total)));
}
