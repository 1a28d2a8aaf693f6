// The dispatch package: which catalogues each edition ships beside the dispatch file, where the
// package goes, and the copies themselves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "comun/LecturaCortada.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/LecturaArchivo.h"
#include "vista_previa/DespachoVistaPrevia.h"

namespace {

// Builds an edition with just the flag named by the member pointer set and the given sub-code. For
// example, Con(&Edicion::Vimbre, 206) yields Vimbre true and SubCodigo 206, with every other field
// left as a default-constructed Edicion has it.
Edicion Con(bool Edicion::*campo, int16_t subcodigo = 0) {
    Edicion e;
    e.*campo = true;
    e.SubCodigo = subcodigo;
    return e;
}

// Each row gives an edition and the expected result: whether an auxiliary folder is used, the
// catalogue word, and the extensions read and written. Vastrel and Brontal read .BRR2 but write
// .brr2, while Vimbre keeps .BRR2 on both sides. Vimbre also picks its word by sub-code: 206 and 0
// give RYWVimbre, 3 gives RYW.
TEST(PaqueteDespacho, CatalogosPorEdicion) {
    struct Caso {
        const char* nombre;
        Edicion edicion;
        bool auxiliar;
        const char* palabra;
        const char* origen;
        const char* copia;
    };
    const std::vector<Caso> casos = {
        {"Quillon", Con(&Edicion::Quillon), false, "Quillon", ".brr2", ".brr2"},
        {"Vastrel", Con(&Edicion::Vastrel), true, "Vastrel", ".BRR2", ".brr2"},
        {"Brontal", Con(&Edicion::Brontal), true, "Brontal", ".BRR2", ".brr2"},
        {"Vimbre 206", Con(&Edicion::Vimbre, 206), true, "RYWVimbre", ".BRR2", ".BRR2"},
        {"Vimbre 0", Con(&Edicion::Vimbre, 0), true, "RYWVimbre", ".BRR2", ".BRR2"},
        {"Vimbre 3", Con(&Edicion::Vimbre, 3), true, "RYW", ".BRR2", ".BRR2"},
        {"Marbeta", Con(&Edicion::Marbeta), false, "MaBe", ".brr2", ".brr2"},
        {"Torvalle", Con(&Edicion::Torvalle), false, "Torv", ".brr2", ".brr2"},
        {"Quenzel", Con(&Edicion::Quenzel), false, "Quenzel", ".brr2", ".brr2"},
    };
    // The case name is streamed into every expectation, so a failure points at the table row that
    // broke.
    for (const Caso& c : casos) {
        const CatalogosDespacho r = CatalogosDeDespacho(c.edicion);
        EXPECT_TRUE(r.Existe) << c.nombre;
        EXPECT_EQ(r.CarpetaAuxiliar, c.auxiliar) << c.nombre;
        EXPECT_EQ(r.Palabra, QString::fromLatin1(c.palabra)) << c.nombre;
        EXPECT_EQ(r.ExtensionOrigen, QString::fromLatin1(c.origen)) << c.nombre;
        EXPECT_EQ(r.ExtensionCopia, QString::fromLatin1(c.copia)) << c.nombre;
    }
    // Editions the table does not name ship no catalogues; the first edition of the table wins.
    EXPECT_FALSE(CatalogosDeDespacho(Con(&Edicion::Ulmeta)).Existe);
    // A default Edicion has no flag set, so no catalogues exist for it.
    EXPECT_FALSE(CatalogosDeDespacho(Edicion{}).Existe);
    // Quillon and Torvalle are both set here, and Quillon's word is expected. So Quillon is tested
    // before Torvalle when both match.
    Edicion dos = Con(&Edicion::Quillon);
    dos.Torvalle = true;
    EXPECT_EQ(CatalogosDeDespacho(dos).Palabra, QStringLiteral("Quillon"));
}

// The folder keeps its trailing separator for both backslash and slash paths. A bare file name
// with no separator gives an empty string, not "." or the current folder.
TEST(PaqueteDespacho, CarpetaDelArchivo) {
    EXPECT_EQ(CarpetaDeDespacho(QStringLiteral("C:\\obras\\norte.despacho")), QStringLiteral("C:\\obras\\"));
    EXPECT_EQ(CarpetaDeDespacho(QStringLiteral("/tmp/obras/norte.despacho")), QStringLiteral("/tmp/obras/"));
    EXPECT_EQ(CarpetaDeDespacho(QStringLiteral("norte.despacho")), QString());
}

// The fixture supplies CarpetaTemporal, so each test writes its data and package folders under a
// temporary root.
class CopiaPaquete : public PruebaKestra {};

// ASSERT_TRUE inside a void helper returns only from the helper, so a failed open stops the write
// but the calling test goes on.
void Escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}
// An unreadable or missing file reads as an empty array, so it fails any comparison with expected
// content instead of throwing.
QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(CopiaPaquete, CatalogosYAjustesJuntoAlArchivoDeDespacho) {
    const QString datos = CarpetaTemporal() + QStringLiteral("/datos");
    const QString destino = CarpetaTemporal() + QStringLiteral("/paquete");
    ASSERT_TRUE(QDir().mkpath(datos));
    ASSERT_TRUE(QDir().mkpath(destino));
    // The Torvalle catalogues are placed in the data folder, and a stale Torv.brr2 in the
    // destination shows the copy overwrites rather than skips.
    Escribir(datos + QStringLiteral("/Torv.brr2"), "barras");
    Escribir(datos + QStringLiteral("/Torv.mll2"), "mallas");
    Escribir(datos + QStringLiteral("/ajustes.KstImp"), "ajustes");
    Escribir(destino + QStringLiteral("/Torv.brr2"), "anterior");
    // The bodega folder and settings file are global. They are saved here and restored at the end
    // so later tests see the originals.
    const QString antesBodega = CarpetaBodegaActual();
    const QString antesAjustes = ArchivoVariablesImpresion;
    CarpetaBodegaActual() = datos;
    ArchivoVariablesImpresion = datos + QStringLiteral("/ajustes.KstImp");
    QString error;
    // The error text is streamed on failure so the reason for a refused package shows in the test
    // log.
    EXPECT_TRUE(CopiarPaqueteDespacho(destino + QStringLiteral("/norte.despacho"), Con(&Edicion::Torvalle), &error))
        << error.toStdString();
    EXPECT_EQ(Leer(destino + QStringLiteral("/Torv.brr2")), QByteArray("barras")) << "an older copy is replaced";
    EXPECT_EQ(Leer(destino + QStringLiteral("/Torv.mll2")), QByteArray("mallas"));
    // Settings read from ajustes.KstImp land under the fixed name VariablesImpresion.KstImp,
    // whatever the source file is called.
    EXPECT_EQ(Leer(destino + QStringLiteral("/VariablesImpresion.KstImp")), QByteArray("ajustes"));

    // A missing source catalogue ends the package there: no print settings copy follows.
    QFile::remove(datos + QStringLiteral("/Torv.mll2"));
    // The earlier settings copy is removed first, so the check below can only pass if the second
    // run wrote nothing.
    QFile::remove(destino + QStringLiteral("/VariablesImpresion.KstImp"));
    EXPECT_FALSE(CopiarPaqueteDespacho(destino + QStringLiteral("/norte.despacho"), Con(&Edicion::Torvalle), &error));
    EXPECT_FALSE(QFile::exists(destino + QStringLiteral("/VariablesImpresion.KstImp")));
    CarpetaBodegaActual() = antesBodega;
    ArchivoVariablesImpresion = antesAjustes;
}

// Print settings that cannot be put beside the dispatch file (a folder stands there) name the file
// and say why, whether they are copied from their file or written out from the settings in use.
TEST_F(CopiaPaquete, UnosAjustesQueNoSePuedenPonerNombranElArchivoYElMotivo) {
    // A folder is created at the exact path the settings file would take. This way neither a copy
    // nor a fresh write can put a file there.
    const QString datos = CarpetaTemporal() + QStringLiteral("/datos");
    const QString destino = CarpetaTemporal() + QStringLiteral("/paquete");
    const QString ajustes = destino + QStringLiteral("/VariablesImpresion.KstImp");
    ASSERT_TRUE(QDir().mkpath(datos));
    ASSERT_TRUE(QDir().mkpath(ajustes));
    Escribir(datos + QStringLiteral("/ajustes.KstImp"), "ajustes");
    const QString antesAjustes = ArchivoVariablesImpresion;
    struct Caso {
        QString archivoDeAjustes;  // empty: none known, the settings in use are written out
        QString comienzo;
    };
    // One case names a settings file to copy; the other leaves the name empty so the settings in
    // use must be written out. The two expect different leading messages.
    const Caso casos[] = {
        {datos + QStringLiteral("/ajustes.KstImp"),
         QStringLiteral("No fue posible copiar el archivo ") + datos + QStringLiteral("/ajustes.KstImp en ") + ajustes},
        {QString(), QStringLiteral("No fue posible escribir el archivo ") + ajustes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comienzo.toStdString());
        ArchivoVariablesImpresion = c.archivoDeAjustes;
        QString error;
        // Edicion{} ships no catalogues, so the settings step is the first one that can fail.
        EXPECT_FALSE(CopiarPaqueteDespacho(destino + QStringLiteral("/norte.despacho"), Edicion{}, &error));
        // The message is split at the first carriage return. The part before it must equal the
        // expected text with full paths, and the part after must hold a non-blank reason.
        EXPECT_EQ(error.section(QLatin1Char('\r'), 0, 0), c.comienzo);
        EXPECT_FALSE(error.section(QLatin1Char('\r'), 1).trimmed().isEmpty()) << "the reason follows the name";
        // The folder is still there afterwards: the failed step did not delete what stood in the
        // way.
        EXPECT_TRUE(QFileInfo(ajustes).isDir());
    }
    ArchivoVariablesImpresion = antesAjustes;
}

// Print settings whose file could not be looked at are not replaced by the settings in use: the package
// stops with the file and the reason, and writes no settings beside the dispatch file.
TEST_F(CopiaPaquete, UnosAjustesQueNoSePudieronVerNoSeEscribenDeNuevo) {
    const QString datos = CarpetaTemporal() + QStringLiteral("/datos");
    const QString destino = CarpetaTemporal() + QStringLiteral("/paquete");
    ASSERT_TRUE(QDir().mkpath(datos));
    ASSERT_TRUE(QDir().mkpath(destino));
    const QString archivo = datos + QStringLiteral("/ajustes.KstImp");
    Escribir(archivo, "ajustes");
    const QString antesAjustes = ArchivoVariablesImpresion;
    ArchivoVariablesImpresion = archivo;
    // Each file-failure case from the shared table is tried. Cases with mirada 0 are skipped
    // because only failures of the look step apply here.
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        QString error;
        bool copiado = true;
        {
            // The failure injector is bound to paths ending in /ajustes.KstImp. It lives only in
            // this inner block, so it is gone before the file is read back below.
            const MiradaQueFalla mirada(QStringLiteral("/ajustes.KstImp"), falla.mirada);
            copiado = CopiarPaqueteDespacho(destino + QStringLiteral("/norte.despacho"), Edicion{}, &error);
        }
        EXPECT_FALSE(copiado);
        // The error must equal, exactly, the standard could-not-read message built from the full
        // settings path and the case's reason.
        EXPECT_EQ(error, MensajeNoSePudoLeer(archivo, falla.motivo));
        EXPECT_FALSE(QFile::exists(destino + QStringLiteral("/VariablesImpresion.KstImp")));
        // The source settings file keeps its content: a failed look never changes the original.
        EXPECT_EQ(Leer(archivo), QByteArray("ajustes"));
    }
    ArchivoVariablesImpresion = antesAjustes;
}

}  // namespace
