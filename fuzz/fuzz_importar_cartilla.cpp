// libFuzzer target of the import of elements: any bytes are imported from a file into a small open
// schedule, in whichever of the layouts the first line names. Nothing may read or write past a table.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "archivos/ImportarCartilla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "plataforma/DialogosGuionados.h"

namespace {
DialogosGuionados* dialogos = nullptr;
QString ruta;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir programa;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    ruta = QDir(programa.path()).filePath(QStringLiteral("importar.kvz"));
    EstablecerEdicionYFormatos();
    EdicionActiva = Edicion{};
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    dialogos->Limpiar();
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(tamano));
    }
    // A small open schedule: one bar type, one element in groups 1 and 2.
    TipoBarra b;
    b.Nomenclatura[1] = QStringLiteral("3/8");
    b.Diametro = 9.525f;
    b.W = {0.56f, 0.56f};
    b.Fy = 420;
    b.LongitudMaximaFabricacion = 12;
    Barras[1] = b;
    NumeroBarras = 1;
    NumeroElementos[0] = 1;
    Elementos(0, 1).Nombre = QStringLiteral("A");
    Elementos(0, 1).NumeroLineas = 1;
    Elementos(0, 1).Lineas[1] = QStringLiteral("1 3/8 3");
    NumeroGrupos = 2;
    Grupos[1].Nombre = QStringLiteral("Total");
    Grupos[2].Nombre = QStringLiteral("G");
    NumeroEsquemas = 0;
    NumeroReferencias = 0;
    ArchivoImportacion = ruta;
    ImportarElementos();
    return 0;
}
