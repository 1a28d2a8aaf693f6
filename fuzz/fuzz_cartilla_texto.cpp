// libFuzzer target of the two text-layout readers: any bytes are read as an old text schedule
// (the layout chosen by the first line). A refused file must leave no trace; nothing may read or
// write past a table.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "archivos/CartillaTexto.h"
#include "entorno/Edicion.h"
#include "plataforma/DialogosGuionados.h"

namespace {
DialogosGuionados* dialogos = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir programa;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    EstablecerEdicionYFormatos();
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    dialogos->Limpiar();
    AbrirCartillaTextoDeBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano)),
                              QStringLiteral("fuzz.kvz"));
    return 0;
}
