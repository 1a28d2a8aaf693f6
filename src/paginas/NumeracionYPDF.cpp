/*
 * Numbers the finished pages of a rendering and writes the whole document to a PDF file.
 * NumerarPaginas goes back over pages already produced, opening an overlay on each to print its
 * label, counted either against the surface's page count or, in group-A editions, against the
 * per-group page counts that IniciarDocumentoDeLista and ContarPaginaDeDocumento kept. ExportarPDF
 * gets a path through PedirArchivoPDF, keeps it in ArchivoPDF and writes the document, reporting a
 * failed write.
 */
#include "paginas/NumeracionYPDF.h"

#include <QFileInfo>
#include <algorithm>

#include "catalogos/Ayudas.h"
#include "entorno/Edicion.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SuperficieImpresion.h"

QString ArchivoPDF;

void NumerarPaginas(SuperficieImpresion& s) {
    const int paginas = s.PageCount();
    if (!EdicionActiva.EdicionGrupoA) {
        // Page numbers are int16_t, so both the total and the loop stop at INT16_MAX; pages beyond
        // it get no label.
        const int16_t total = int16_t(std::min(paginas, int(INT16_MAX)));
        for (int p = 1; p <= paginas && p <= INT16_MAX; ++p) {
            s.StartOverlay(p);
            ImprimirNumeroDePagina(s, int16_t(p), total);
            s.EndOverlay();
        }
        return;
    }
    // k runs over the document's pages while p restarts at 1 in each group; e.g. groups of 3 and 2
    // pages label pages 1..5 as 1/3, 2/3, 3/3, 1/2, 2/2.
    int k = 0;
    // Groups are numbered from 1; ContadorDocumentos is clamped into the range of
    // PaginasPorDocumento.
    const int grupos = std::clamp<int>(ContadorDocumentos, 0, MaxDocumentos);
    for (int g = 1; g <= grupos; ++g) {
        const int16_t enGrupo = PaginasPorDocumento[size_t(g)];
        for (int16_t p = 1; p <= enGrupo; ++p) {
            ++k;
            // Counts that add up to more pages than the document holds number what exists.
            if (k > paginas) return;
            s.StartOverlay(k);
            ImprimirNumeroDePagina(s, p, enGrupo);
            s.EndOverlay();
        }
    }
}

QString PedirArchivoPDF(const QString& carpeta, const QString& nombre) {
    OpcionesArchivo o;
    o.titulo = QStringLiteral("Archivo PDF");
    o.filtro = QStringLiteral("Archivo PDF(*.pdf)|*.pdf|");
    o.carpetaInicial = carpeta;
    o.nombreInicial = nombre;
    QString ruta = DialogoGuardarArchivo(o);
    if (ruta.isEmpty()) return QString();
    // Only a name with no suffix gets ".pdf" added; a name such as "lista.txt" keeps its own
    // extension.
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".pdf");
    return ruta;
}

void ExportarPDF(SuperficieImpresion& s, const QString& carpeta, const QString& nombre) {
    const QString ruta = PedirArchivoPDF(carpeta, nombre);
    if (ruta.isEmpty()) return;
    // ArchivoPDF is set before the write, so it holds the chosen path even when writing fails.
    ArchivoPDF = ruta;
    QString error;
    if (!s.EscribirPDF(ArchivoPDF, &error)) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo PDF ") + ArchivoPDF + QStringLiteral("\r\n") + error,
               vbCritical, QStringLiteral("Archivo PDF"));
        return;
    }
    // The offer to open the file comes only after a successful write.
    if (MsgBox(QStringLiteral("Desea ver el archivo"), vbYesNo + vbQuestion) == vbYes) AbrirArchivoPDF(ArchivoPDF);
}
