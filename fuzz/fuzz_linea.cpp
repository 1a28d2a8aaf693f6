// libFuzzer target of the line interpreter: every line of the input (Windows-1252, at most 20 lines)
// is analysed, turned into its canonical text and formatted, with a small working catalogue of bar
// and mesh types. Nothing may read or write past a table, loop without end or crash; a refused line
// answers its message.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "entorno/Edicion.h"
#include "catalogos/Mallas.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/DialogosGuionados.h"
#include "plataforma/Terminar.h"

namespace {
DialogosGuionados* dialogos = nullptr;

void Catalogo() {
    const char* nombres[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "8MM"};
    const float diametros[] = {6.35f, 9.53f, 12.7f, 15.88f, 19.05f, 8.0f};
    for (int i = 0; i < 6; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Fy = 420;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        b.NumeroLongitudes = 2;
        b.LongitudEstandar[1] = 6;
        b.LongitudEstandar[2] = 12;
        Barras[size_t(i + 1)] = b;
    }
    NumeroBarras = 6;
    TipoMalla m;
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.PesoPorMetroCuadrado = 3.02f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaFabricacion = m.LongitudMaximaTransporte = 12;
    Mallas[1] = m;
    NumeroMallas = 1;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir programa;
    qputenv("KESTRA_HOME", programa.path().toUtf8());
    EstablecerEdicionYFormatos();
    TerminarLanzaExcepcion(true);
    dialogos = new DialogosGuionados();
    EstablecerDialogos(dialogos);
    CarpetaPrograma();  // the shipped program folder: joist, dowel and pile tables
    Catalogo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    QStringList lineas = LineasDeBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano)));
    if (lineas.size() > 20) lineas = lineas.mid(0, 20);
    try {
        for (const QString& linea : lineas) {
            dialogos->Limpiar();
            QString salida;
            int16_t columna = -1;
            AnalizarLinea(linea, 0, 0, salida, columna, 0);
            columna = -1;
            AnalizarLinea(linea, 1, -1, salida, columna, 0);
            TextoDeLinea(linea, 0, 0, 0, 0);
            TextoDeLinea(linea, -1, -1, 0, 0);
            TextoDeLinea(linea, 0, 0, 0, -1);
            FormatearLinea(linea, 0, 0);
            FormatearLinea(linea, -1, 0);
        }
    } catch (const ProgramaTerminado&) {
        // A table file the line needs is missing: the program would end, which is no fault.
    }
    return 0;
}
