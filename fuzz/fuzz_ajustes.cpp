// libFuzzer target of the settings readers: the first byte of the input chooses the reader, the rest
// is the file it reads: the customers file, the print settings, the data-directory configuration or
// the numbering file (which is then read and rewritten under its lock). Nothing may read or write
// past a table, loop without end or crash; a refused file is refused with its message.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "archivos/ArchivoVariablesImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/DialogosGuionados.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"

namespace {
DialogosGuionados* dialogos = nullptr;
QString carpetaDatos;

void Poner(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir programa;
    static QTemporaryDir datos;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    carpetaDatos = datos.path();
    EstablecerEdicionYFormatos();
    TerminarLanzaExcepcion(true);
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    CarpetaPrograma();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(datos) + 1, qsizetype(tamano - 1));
    dialogos->Limpiar();
    BodegaActual = 0;
    CentroActual = 0;
    CarpetasBodega[0][0] = carpetaDatos;
    try {
        switch (datos[0] % 4) {
            case 0:
                Poner(RutaLocal(RutaArchivoClientes()), bytes);
                LeerClientes();
                break;
            case 1:
                LeerVariablesImpresionDeLineas(LineasDeBytes(bytes));
                break;
            case 2:
                LeerConfiguracionCarpetas(LineasDeBytes(bytes));
                break;
            default:
                ConsecutivoCartilla[0][0] = 0;
                Poner(RutaLocal(ArchivoSecuencia(0, 0)), bytes);
                PidaConsecutivo(1);
                break;
        }
    } catch (const ProgramaTerminado&) {
        // The reader ends the program on a file it cannot take: no fault.
    }
    return 0;
}
