/*
 * Resets the global schedule state around each schedule-file test and builds schedule files byte
 * by byte for the tests to read. The base SetUp runs first, then a temporary program folder is
 * taken and the state emptied; TearDown empties it again and clears the library folder, so no test
 * sees another's catalogues or open file. The remaining helpers read and write raw bytes and set
 * bars, meshes and elements with fixed test values.
 */
#include "EntornoArchivoCartilla.h"
#include "comun/CatalogoPrueba.h"
#include "comun/EstadoCartilla.h"

#include <QDir>
#include <QFile>
#include <bit>
#include <cstdint>

#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Unidades.h"

void VaciarEstadoCartilla() {
    VaciarCatalogosYCartilla();
    AjusteMallasCartilla = 0;
    TextosAdicionales.fill(TituloProyecto{});
    Cabeceras[0] = DatosGenerales{};
    Cabecera1.clear();
    Cabecera2.clear();
    FechaCartilla = FechaDeCartilla{};
    FechaSubida = FechaSubidaCartilla{};
    FechaAprobacion = FechaSubidaCartilla{};
    TextoAprobacion.clear();
    HoraAprobacion.clear();
    for (auto& b : ConsecutivoCartilla) b.fill(0);
    BodegaActual = 0;
    CentroActual = 0;
    NumeracionComun = false;
    PreferenciasDibujo = TipoPreferenciasDibujo{};
    ArchivoCartilla.clear();
    ErroresLectura.clear();
    NumeroErroresLectura = 0;
    ErrorCompartido = false;
    CerrarArchivoCartilla();
}

void PruebaArchivoCartilla::SetUp() {
    PruebaKestra::SetUp();
    programa = UsarCarpetaProgramaTemporal();
    VaciarEstadoCartilla();
}

void PruebaArchivoCartilla::TearDown() {
    VaciarEstadoCartilla();
    CarpetaLibrerias.clear();
    PruebaKestra::TearDown();
}

QString PruebaArchivoCartilla::Ruta(const QString& nombre) {
    return QDir(CarpetaTemporal()).filePath(nombre);
}

namespace {
// Writes the double's 64 IEEE bits least significant byte first; 1.0 gives 00 00 00 00 00 00 F0
// 3F.
void Poner8(QByteArray& b, double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int k = 0; k < 8; ++k) b.append(char((bits >> (8 * k)) & 0xFF));
}
// Low byte then high byte; 20 gives 14 00.
void Poner2(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
}  // namespace

QByteArray ArmarArchivoCartilla(const QStringList& textos) {
    QByteArray b;
    for (const QString& t : textos) {
        const QByteArray texto = t.toLatin1();
        // p is the 1-based position where this record starts. A record takes 8 + 2 + L + 2 = 12 +
        // L bytes, so next is where the following record starts: a first text "AB" at p 1 gives
        // next 15.
        const qint64 p = b.size() + 1;
        Poner8(b, double(p + 12 + texto.size()));
        Poner2(b, int(texto.size()));
        b.append(texto);
        b.append('\0');
        b.append('\0');
    }
    // The end record points to itself, and its length 20 is that of the marker text after it.
    const qint64 p = b.size() + 1;
    Poner8(b, double(p));
    Poner2(b, 20);
    b.append("FINALDEARCHIVORANDOM");
    return b;
}

bool EscribirBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray LeerBytes(const QString& ruta) {
    QFile f(ruta);
    // An empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DefinirBarraPrueba(int k, const QString& nombre, float diametro, float peso) {
    PonerTipoBarra(k, nombre, diametro, peso, 420, 12);
}

void DefinirMallaPrueba(int k, const QString& nombre, float diametro, float separacion, float peso) {
    MallaPrueba datos;
    datos.diametroLongitudinal = datos.diametroTransversal = diametro;
    datos.separacion = separacion;
    datos.fy = 500;
    datos.anchoFabricacion = 2.5f;
    PonerTipoMalla(k, nombre, peso, datos);
}

void PonerElementoPrueba(int e, const QString& nombre, const QStringList& lineas) {
    // The element keeps the quantity it already has.
    PonerElementoDeLista(0, e, nombre, Elementos(0, e).Cantidad, lineas);
}
