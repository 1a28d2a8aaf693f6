// Replays through the three schedule readers the starting inputs of the fuzz targets and every input
// that once made a reader fail (tests/datos/fallos_fuzz): each must be read or refused cleanly.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CartillaTexto.h"
#include "archivos/ImportarCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"

namespace {

class PruebasEntradasFuzz : public PruebaArchivoCartilla {
protected:
    void TearDown() override {
        ArchivoImportacion.clear();
        dialogos.Limpiar();  // the readers' messages are not what these cases check
        PruebaArchivoCartilla::TearDown();
    }
};

QFileInfoList Entradas() {
    QFileInfoList archivos;
    for (const QString& carpeta : {QStringLiteral(KESTRA_DATOS_PRUEBA "/fallos_fuzz"),
                                   QStringLiteral(KESTRA_DATOS_PRUEBA "/../../fuzz/semillas")}) {
        QDir dir(carpeta);
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) archivos << f;
        for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            archivos << QDir(sub.absoluteFilePath()).entryInfoList(QDir::Files);
    }
    return archivos;
}

}  // namespace

TEST_F(PruebasEntradasFuzz, CadaEntradaSeLeeOSeRechazaEnLosTresLectores) {
    EdicionActiva = Edicion{};
    const QFileInfoList archivos = Entradas();
    EXPECT_GE(archivos.size(), 4);  // the starting inputs at least
    for (const QFileInfo& f : archivos) {
        if (f.fileName() == QLatin1String("README.md")) continue;
        SCOPED_TRACE(f.fileName().toStdString());
        const QByteArray bytes = LeerBytes(f.absoluteFilePath());
        VaciarEstadoCartilla();
        ColumnaPesoBarras = -1;
        if (AbrirCartillaDeBytes(bytes, f.fileName())) {
            if (LeerRegistro().contains(MarcaFormatoCartilla)) LeerCartilla(NumeroErroresLectura, ErroresLectura);
            CerrarArchivoCartilla();
        }
        EXPECT_LE(NumeroElementos[0], MaxElementos);
        VaciarEstadoCartilla();
        AbrirCartillaTextoDeBytes(bytes, f.fileName());
        EXPECT_LE(NumeroElementos[0], MaxElementos);
        VaciarEstadoCartilla();
        DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
        PonerElementoPrueba(1, QStringLiteral("A"), {QStringLiteral("1 3/8 3")});
        ArchivoImportacion = f.absoluteFilePath();
        ImportarElementos();
        EXPECT_LE(NumeroElementos[0], MaxElementos);
        EXPECT_LE(NumeroGrupos, MaxGrupos);
        dialogos.Limpiar();
    }
}
