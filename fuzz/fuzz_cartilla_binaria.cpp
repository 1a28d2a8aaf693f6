// libFuzzer target of the binary schedule reader: any bytes are taken as a schedule file and read
// into the open schedule. A refused file must leave no trace; nothing may read or write past a table.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "archivos/ArchivoCartilla.h"
#include "entorno/Edicion.h"
#include "plataforma/DialogosGuionados.h"

namespace {
DialogosGuionados* dialogos = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir programa;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    EstablecerEdicionYFormatos();
    EdicionActiva = Edicion{};  // no catalogue files to re-read
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    dialogos->Limpiar();
    ColumnaPesoBarras = -1;
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    if (AbrirCartillaDeBytes(bytes, QStringLiteral("fuzz.kvz"))) {
        if (LeerRegistro().contains(MarcaFormatoCartilla)) LeerCartilla(NumeroErroresLectura, ErroresLectura);
        CerrarArchivoCartilla();
    }
    return 0;
}
