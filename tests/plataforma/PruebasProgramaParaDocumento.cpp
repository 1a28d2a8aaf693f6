// Whether the desktop has a program for a document: the freedesktop associations and application
// entries of the test's own data and settings folders decide, so that a document with none is
// reported instead of handed to an opener that then does nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "comun/EscritorioDePrueba.h"
#include "plataforma/Escritorio.h"

namespace {

const QByteArray kPdf("%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n");
const QByteArray kDxf("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
const QByteArray kCsv("Referencia;Cantidad;Peso\r\n3/8;12;8.4\r\n1/2;6;11.9\r\n");

}  // namespace

TEST(ProgramaParaDocumento, SoloUnaAsociacionOUnProgramaDelTipoLoAbre) {
    struct Caso {
        const char* que;
        const char* variable;  // where the association is written; nullptr: none
        const char* archivo;
        const char* contenido;
        bool pdf;
        bool dxf;
        bool csv;
        const char* sesion = "";  // the desktop session the opener sees
    };
    const char* const kVisorDeImagenes =
        "[Desktop Entry]\nName=Imagenes\nExec=imagenes %f\nMimeType=image/gif;image/pdf;text/x-csv;\n";
    const Caso casos[] = {
        {"no program at all", nullptr, "", "", false, false, false},
        {"a viewer's entry", "XDG_DATA_DIRS", "applications/visor.desktop",
         "[Desktop Entry]\nType=Application\nName=Visor\nExec=visor %f\nMimeType=application/pdf;image/png;\n", true,
         false, false},
        {"an entry in a subfolder", "XDG_DATA_HOME", "applications/kde/dibujo.desktop",
         "[Desktop Entry]\nName=Dibujo\nExec=dibujo %f\nMimeType=image/vnd.dxf;\n", false, true, false},
        {"an entry for other types", "XDG_DATA_DIRS", "applications/editor.desktop",
         "[Desktop Entry]\nName=Fotos\nExec=fotos %f\nMimeType=image/png;image/jpeg;\n", false, false, false},
        {"a default application", "XDG_CONFIG_HOME", "mimeapps.list",
         "[Default Applications]\napplication/pdf=visor.desktop\n", true, false, false},
        {"a removed association", "XDG_CONFIG_HOME", "mimeapps.list",
         "[Removed Associations]\napplication/pdf=visor.desktop;\n", false, false, false},
        {"the applications' cache", "XDG_DATA_DIRS", "applications/mimeinfo.cache",
         "[MIME Cache]\nimage/vnd.dxf=dibujo.desktop;\n", false, true, false},
        // A text editor shows a CSV file: its type is a kind of plain text.
        {"a text editor", "XDG_DATA_HOME", "applications/texto.desktop",
         "[Desktop Entry]\nName=Texto\nExec=texto %f\nMimeType=text/plain;\n", false, false, true},
        {"a text editor by default", "XDG_CONFIG_DIRS", "mimeapps.list",
         "[Default Applications]\ntext/plain=texto.desktop\n", false, false, true},
        // Types named by an alias (as an image viewer's entry names the PDF type "image/pdf"): the
        // opener looks types up by their own names, except on the desktops whose opener reads aliases.
        {"an entry for aliases only", "XDG_DATA_DIRS", "applications/imagenes.desktop", kVisorDeImagenes, false, false,
         false},
        {"aliases in the applications' cache", "XDG_DATA_DIRS", "applications/mimeinfo.cache",
         "[MIME Cache]\nimage/pdf=imagenes.desktop;\ntext/x-csv=imagenes.desktop;\n", false, false, false},
        {"an entry for aliases only, on LXQt", "XDG_DATA_DIRS", "applications/imagenes.desktop", kVisorDeImagenes, false,
         false, false, "LXQt"},
        {"an entry for aliases only, on GNOME", "XDG_DATA_DIRS", "applications/imagenes.desktop", kVisorDeImagenes, true,
         false, true, "GNOME"},
        {"an entry for aliases only, on KDE", "XDG_DATA_DIRS", "applications/imagenes.desktop", kVisorDeImagenes, true,
         false, true, "KDE"},
        {"aliases in the applications' cache, on Xfce", "XDG_DATA_DIRS", "applications/mimeinfo.cache",
         "[MIME Cache]\nimage/pdf=imagenes.desktop;\n", true, false, false, "XFCE"},
    };
    EscritorioDePrueba escritorio;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escritorio.Vaciar();
        escritorio.Sesion(c.sesion);
        if (c.variable != nullptr) escritorio.Escribir(c.variable, QString::fromLatin1(c.archivo), c.contenido);
        // By content, whatever the name ends in.
        EXPECT_EQ(HayProgramaParaDocumento(escritorio.Documento(QStringLiteral("lista.pdf"), kPdf)), c.pdf);
        EXPECT_EQ(HayProgramaParaDocumento(escritorio.Documento(QStringLiteral("lista.dxf"), kDxf)), c.dxf);
        EXPECT_EQ(HayProgramaParaDocumento(escritorio.Documento(QStringLiteral("lista.csv"), kCsv)), c.csv);
        // Without a program nothing is opened.
        if (!c.pdf) {
            EXPECT_FALSE(AbrirDocumento(escritorio.Documento(QStringLiteral("otra.pdf"), kPdf)));
        }
    }
    escritorio.Sesion("");
}
