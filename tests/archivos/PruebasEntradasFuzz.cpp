// Replays through the three schedule readers the starting inputs of the fuzz targets and every input
// that once made a reader fail (tests/datos/fallos_fuzz): each must be read or refused cleanly. The
// other readers' targets are replayed through the same routines their targets run (LectoresFuzz.h).
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "../../fuzz/LectoresFuzz.h"
#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "archivos/CartillaTexto.h"
#include "archivos/ImportarCartilla.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/Clientes.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"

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

// The starting inputs and the kept failures of one of the other fuzz targets.
QFileInfoList EntradasDe(const QString& objetivo) {
    QFileInfoList archivos;
    for (const QString& carpeta : {QStringLiteral(KESTRA_DATOS_PRUEBA "/fallos_fuzz/") + objetivo,
                                   QStringLiteral(KESTRA_DATOS_PRUEBA "/../../fuzz/semillas/") + objetivo})
        archivos << QDir(carpeta).entryInfoList(QDir::Files);
    return archivos;
}

}  // namespace

// Every line of the line interpreter's inputs is analysed, given its canonical text and formatted
// as the fuzz target does: each analysis answers "BIEN" or the message that refuses the line.
TEST_F(PruebasEntradasFuzz, CadaLineaSeAnalizaOSeRechaza) {
    EdicionActiva = Edicion{};
    DefinirBarraPrueba(1, QStringLiteral("3/8"), 9.525f, 0.56f);
    DefinirBarraPrueba(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    DefinirBarraPrueba(3, QStringLiteral("8MM"), 8, 0.395f);
    const QFileInfoList archivos = EntradasDe(QStringLiteral("fuzz_linea"));
    EXPECT_GE(archivos.size(), 1);
    for (const QFileInfo& f : archivos) {
        for (const QString& linea : LineasDeBytes(LeerBytes(f.absoluteFilePath())).mid(0, 20)) {
            SCOPED_TRACE(linea.toStdString());
            try {
                QString salida;
                int16_t columna = -1;
                EXPECT_FALSE(AnalizarLinea(linea, 0, 0, salida, columna, 0).isEmpty());
                columna = -1;
                EXPECT_FALSE(AnalizarLinea(linea, 1, -1, salida, columna, 0).isEmpty());
                TextoDeLinea(linea, 0, 0, 0, 0);
                TextoDeLinea(linea, -1, -1, 0, 0);
                TextoDeLinea(linea, 0, 0, 0, -1);
                FormatearLinea(linea, 0, 0);
                FormatearLinea(linea, -1, 0);
            } catch (const ProgramaTerminado&) {
                // A table the line needs is missing from the program folder: the program ends.
            }
            dialogos.Limpiar();
        }
    }
}

// The settings readers' inputs, the first byte choosing the reader as in the fuzz target: each file
// is read or refused, and the tables keep within their capacity.
TEST_F(PruebasEntradasFuzz, CadaAjusteSeLeeOSeRechaza) {
    const QFileInfoList archivos = EntradasDe(QStringLiteral("fuzz_ajustes"));
    EXPECT_GE(archivos.size(), 4);
    const QString datos = programa + QStringLiteral("/datos_fuzz");
    ASSERT_TRUE(QDir().mkpath(datos));
    for (const QFileInfo& f : archivos) {
        SCOPED_TRACE(f.fileName().toStdString());
        const QByteArray entrada = LeerBytes(f.absoluteFilePath());
        if (entrada.isEmpty()) continue;
        const QByteArray bytes = entrada.mid(1);
        BodegaActual = 0;
        CentroActual = 0;
        CarpetasBodega[0][0] = datos;
        try {
            switch (static_cast<unsigned char>(entrada[0]) % 4) {
                case 0:
                    ASSERT_TRUE(ReemplazarArchivo(RutaLocal(RutaArchivoClientes()), bytes));
                    LeerClientes();
                    EXPECT_LT(size_t(std::max(NumeroClientes, 0)), Clientes.size());
                    break;
                case 1:
                    LeerVariablesImpresionDeLineas(LineasDeBytes(bytes));
                    break;
                case 2:
                    LeerConfiguracionCarpetas(LineasDeBytes(bytes));
                    break;
                default:
                    ConsecutivoCartilla[0][0] = 0;
                    ASSERT_TRUE(ReemplazarArchivo(RutaLocal(ArchivoSecuencia(0, 0)), bytes));
                    PidaConsecutivo(1);
                    break;
            }
        } catch (const ProgramaTerminado&) {
            // The reader ends the program on a file it cannot take.
        }
        dialogos.Limpiar();
    }
}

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

// The starting inputs and kept failures of every reader's target in LectoresFuzz.h, read through the
// routine the target runs: each reader keeps its promises (within its tables, no catalogue line lost,
// a label run that ends), and every target has starting inputs.
TEST_F(PruebasEntradasFuzz, CadaLectorCumpleConSusEntradas) {
    const QString trabajo = programa + QStringLiteral("/trabajo_fuzz");
    ASSERT_TRUE(QDir().mkpath(trabajo));
    for (const lectores_fuzz::Objetivo& objetivo : lectores_fuzz::Objetivos()) {
        const QString nombre = QString::fromLatin1(objetivo.nombre);
        const QFileInfoList archivos = EntradasDe(nombre);
        EXPECT_GE(archivos.size(), 1) << objetivo.nombre;
        for (const QFileInfo& f : archivos) {
            SCOPED_TRACE((nombre + QLatin1Char('/') + f.fileName()).toStdString());
            try {
                EXPECT_EQ(objetivo.leer(LeerBytes(f.absoluteFilePath()), trabajo), QString());
            } catch (const ProgramaTerminado&) {
                // The reader ends the program on a file it cannot take.
            }
            dialogos.Limpiar();
        }
    }
}
