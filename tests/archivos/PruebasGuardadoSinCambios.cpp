// Saving writes exactly the bytes it wrote before the weight totals were computed in one pass and
// mesh measures were rounded without text: the shipped sample schedule and the largest schedule of
// the save benchmark (its lines repeated, and every line distinct). The weight totals travel in the
// preferences record, so any change in a total, however small, changes the bytes.
//
// The references are SHA-256 digests of the files that the build before those changes wrote in this
// very test (the code of commit efcd662 with the coil counter kept from wrapping, which the largest
// schedule's coils and packages pass); for the sample the preferences record is kept too, so that a
// failure shows which total moved. A deliberate change of the file layout, of the sample or of the
// benchmark's schedule needs new references, taken the same way from the build before the change. The
// sample's reference was taken again so when the sample came to carry complete customer data.
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "../../bench/CartillaGuardado.h"
#include "EntornoArchivoCartilla.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"

namespace {

class PruebasGuardadoSinCambios : public PruebaArchivoCartilla {
protected:
    // Saves the open schedule into the test folder and returns the bytes written.
    QByteArray Guardar() {
        ArchivoCartilla = Ruta(QStringLiteral("guardada.kvz"));
        GuardarCartilla(0, -1, 0, 0);
        EXPECT_FALSE(ErrorCompartido);
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join('|').toStdString();
        return LeerBytes(ArchivoCartilla);
    }
    static QString Huella(const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    // Record 2 of the file: the drawing preferences, the schedule numbers and the six weight totals.
    static QString RegistroPreferencias(const QByteArray& bytes) {
        if (!AbrirCartillaDeBytes(bytes, QStringLiteral("x"))) return QString();
        LeerRegistro();
        const QString r = LeerRegistro();
        CerrarArchivoCartilla();
        return r;
    }
};

}  // namespace

TEST_F(PruebasGuardadoSinCambios, LaCartillaDeEjemploSeGuardaConLosMismosBytes) {
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
    ASSERT_TRUE(AbrirCartillaBinaria(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"))));
    const QByteArray bytes = Guardar();
    EXPECT_EQ(
        RegistroPreferencias(bytes),
        QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS   0    45    0    360    0    0    0    0    0    0    0    "
                       "3928.288   0   1791.906   351.1199   0   161.3052   0  "));
    EXPECT_EQ(Huella(bytes), QStringLiteral("316c8f8bfc99b39132f0d8b0c8f861eb87e4b1709b24e76d01d1d86ca4b2f7d5"));
}

TEST_F(PruebasGuardadoSinCambios, LaCartillaMayorSeGuardaConLosMismosBytes) {
    struct Caso {
        bool todasDistintas;
        const char* huella;
    };
    const Caso casos[] = {
        {false, "5351b5b447d5798a995a3a6cbde1e9498d27588cf0efc8c4846dbc10bcb208b3"},
        {true, "4402514a3dc8fb94807d6c4d169893be1bed6c59ce0ab4d61b91442eb5a4599d"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.todasDistintas ? "every line distinct" : "lines repeated");
        LlenarCartillaMayorParaGuardar(c.todasDistintas);
        const QByteArray bytes = Guardar();
        ASSERT_GT(bytes.size(), 1000000) << "the whole schedule was written";
        EXPECT_EQ(Huella(bytes), QString::fromLatin1(c.huella)) << RegistroPreferencias(bytes).toStdString();
    }
}
