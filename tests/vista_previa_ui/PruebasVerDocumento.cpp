// "Desea ver el archivo" answered yes: the document goes to the desktop's opener only when the
// desktop has a program for it; without one the user is told, instead of an opener that answers it
// started and then shows nothing. The opener is stood in for by a recording handler of file URLs.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QTextBrowser>

#include "catalogos/Ayudas.h"
#include "comun/Entorno.h"
#include "comun/EscritorioDePrueba.h"

namespace {

class VerDocumento : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        // The handler answers that the document was opened, as the desktop's opener does.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abiertos, "setSource");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        PruebaKestra::TearDown();
    }
    QTextBrowser abiertos;
};

}  // namespace

TEST_F(VerDocumento, SinProgramaParaElTipoLoDiceYConUnoLoAbre) {
    EscritorioDePrueba escritorio;
    const QString ruta = escritorio.Documento(QStringLiteral("lista.pdf"), "%PDF-1.4\n%%EOF\n");
    const QString mensaje =
        QStringLiteral("No se pudo abrir el documento ") + ruta + QStringLiteral(": no hay un programa para mostrar archivos PDF.");
    for (const bool hayVisor : {false, true}) {
        SCOPED_TRACE(hayVisor);
        escritorio.Vaciar();
        if (hayVisor)
            escritorio.Escribir("XDG_DATA_HOME", QStringLiteral("applications/visor.desktop"),
                                "[Desktop Entry]\nName=Visor\nExec=visor %f\nMimeType=application/pdf;\n");
        abiertos.setSource(QUrl());
        dialogos.Limpiar();
        if (!hayVisor) dialogos.ResponderMensaje(vbOK);
        AbrirArchivoPDF(ruta);
        EXPECT_EQ(abiertos.source().isEmpty(), !hayVisor);
        EXPECT_EQ(dialogos.TextosMostrados(), hayVisor ? QStringList() : QStringList{mensaje});
    }
}
