/*
 * Reads predefined scheme lines into Esquemas, sets the current warehouse from a schedule's tag,
 * writes the warehouse folder marker file, and scrambles the control-export lines. Choosing a
 * different warehouse starts a new list session through IniciarSesionDeListas.
 */
#include "archivos/EsquemasYMarcas.h"

#include "archivos/SesionDeListas.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "cartilla/Bodegas.h"
#include "cartilla/Esquemas.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

#include <algorithm>

const QString TextoMarcaDeCarpeta = QStringLiteral("wobliryn 50962015366");

namespace {
// The modulus of the control-line scrambler.
constexpr int ModuloControl = 7;

bool DosBodegas() { return EdicionActiva.EdicionDosBodegasA || EdicionActiva.EdicionDosBodegasB; }

void NuevaSesion() {
    int16_t exito = 0;
    IniciarSesionDeListas(exito, 0, 0, 0, 0);
}
}  // namespace

void LeerEsquemaDeLinea(const QString& linea, int16_t i) {
    // An index outside 0..MaxEsquemas is ignored.
    if (i < 0 || i > MaxEsquemas) return;
    DatosEsquema& e = Esquemas[static_cast<size_t>(i)];
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    e.Nombre = CamposTexto[1];
    e.NumeroVariables = static_cast<int16_t>(std::clamp<int>(CInt(CamposValor[2]), 0, MaxVariablesEsquema));
    e.Polilinea = CamposTexto[3];
    // The variable block is copied out before the second SepareCampos call, which refills the same
    // field arrays.
    const QString variables = CamposTexto[4];
    SepareCampos(variables, n, 0);
    for (int v = 1; v <= e.NumeroVariables; ++v) {
        VariableEsquema& var = e.Variables[static_cast<size_t>(v)];
        // Each variable uses four fields: variable 1 reads fields 1 to 4, and variable 2 reads
        // fields 5 to 8.
        const size_t k = static_cast<size_t>(4 * (v - 1) + 1);
        var.Nombre = CamposTexto[k];
        var.ValorOmision = CamposValor[k + 1];
        var.PosicionX = CamposValor[k + 2];
        var.PosicionY = CamposValor[k + 3];
    }
}

bool AbrirArchivoEsquema(int16_t i, const QString& ruta) {
    LectorTexto archivo;
    const LecturaOpcional lectura = archivo.Abrir(ruta);
    if (!LeidoOAvisado(lectura, ruta, archivo.Motivo())) return false;
    LeerEsquemaDeLinea(archivo.LeerLinea(), i);
    return true;
}

void SeleccionarBodega(const QString& texto) {
    // Ulmeta always works in warehouse 0.
    if (EdicionActiva.Ulmeta) {
        BodegaActual = 0;
        return;
    }
    if (!DosBodegas()) return;
    // Text without a tag shows the warehouse chooser when one is set, then always starts a new
    // session.
    if (!texto.contains(QLatin1String("BODEGA"))) {
        if (MostrarSeleccionBodega) MostrarSeleccionBodega(false);
        NuevaSesion();
        return;
    }
    // The tag's last character gives the warehouse, held to 0..1: "BODEGA1" gives 1. A new session
    // starts only when the warehouse changes.
    const auto bodega = static_cast<int16_t>(std::clamp<int>(CInt(Val(texto.right(1))), 0, 1));
    if (bodega != BodegaActual) {
        BodegaActual = bodega;
        NuevaSesion();
    }
}

QString RutaMarcaDeCarpeta(int16_t bodega) {
    const size_t w = bodega > 0 ? 1 : 0;
    const size_t c = static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros));
    return UnirRuta(CarpetasBodega[w][c], QStringLiteral("\\Cartillas_kestra\\qrtg.tgt"));
}

bool CrearMarcaDeCarpeta(int16_t bodega) {
    // Single-warehouse editions report success without writing anything.
    if (!DosBodegas()) return true;
    const size_t w = bodega > 0 ? 1 : 0;
    const size_t c = static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros));
    const QString carpeta = UnirRuta(CarpetasBodega[w][c], QStringLiteral("\\Cartillas_kestra"));
    // Creates the schedule folder first when it is missing, so the marker can be written.
    if (!ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, false);
    EscritorTexto archivo;
    if (!archivo.Abrir(RutaLocal(RutaMarcaDeCarpeta(bodega)))) return false;
    archivo.EscribirLinea(TextoMarcaDeCarpeta);
    return archivo.Cerrar();
}

QString CodificarLineaControl(const QString& texto, int32_t clave) {
    QByteArray bytes = HaciaWindows1252(texto);
    for (qsizetype k = 1; k <= bytes.size(); ++k) {
        // The double modulo keeps the raise in 0..6 even for a negative clave. With clave 3 and k
        // = 1 the raise is 4; with clave -10 and k = 1, -9 % 7 is -2, which becomes 5.
        const int aumento = static_cast<int>(((k + clave) % ModuloControl + ModuloControl) % ModuloControl);
        const int codigo = static_cast<uint8_t>(bytes[k - 1]) + aumento;
        // A character that would leave the single-byte range stays as it is.
        if (codigo <= 255) bytes[k - 1] = static_cast<char>(codigo);
    }
    return DesdeWindows1252(bytes);
}
