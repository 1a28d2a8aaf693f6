// A picture path of the settings that names no regular file (a pipe, a device, a folder, a link to a
// pipe, a pipe held open by a writer) gives a null picture at once instead of waiting for a writer
// or its data, or reading without end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QFile>
#include <QImage>

#include "comun/Entorno.h"
#include "comun/ProcesoLimitado.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

class ImagenQueNoEsArchivo : public PruebaKestra {};

TEST_F(ImagenQueNoEsArchivo, SoloSeLeeUnArchivoComun) {
    const QString carpeta = CarpetaTemporal();
    const QString tuberia = carpeta + "/logo.dat";
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(tuberia, carpeta + "/enlace.dat"));
    // A pipe that another program holds open for writing: a read would wait for its data.
    const QString ocupada = carpeta + "/ocupada.dat";
    ASSERT_EQ(mkfifo(QFile::encodeName(ocupada).constData(), 0600), 0);
    const int escritor = ::open(QFile::encodeName(ocupada).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    for (const QString& ruta : {tuberia, carpeta + "/enlace.dat", ocupada, QStringLiteral("/dev/zero"), carpeta}) {
        SCOPED_TRACE(ruta.toStdString());
        // In a child process: a read that waits for ever fails the test instead of hanging it.
        EXPECT_TRUE(TerminaAntesDe(10, [&] {
            if (!CargarImagen(ruta).isNull()) _exit(1);
        }));
    }
    ::close(escritor);
    // A picture reached through a link is still read.
    QImage muestra(8, 4, QImage::Format_RGB32);
    muestra.fill(Qt::blue);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    ASSERT_TRUE(muestra.save(&bytes, "PNG"));
    QFile archivo(carpeta + "/muestra.dat");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(bytes.data());
    archivo.close();
    ASSERT_TRUE(QFile::link(carpeta + "/muestra.dat", carpeta + "/muestra_enlace.dat"));
    EXPECT_EQ(CargarImagen(carpeta + "/muestra_enlace.dat").size(), QSize(8, 4));
}

}  // namespace
