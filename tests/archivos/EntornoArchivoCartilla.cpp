#include "EntornoArchivoCartilla.h"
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
void Poner8(QByteArray& b, double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int k = 0; k < 8; ++k) b.append(char((bits >> (8 * k)) & 0xFF));
}
void Poner2(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
}  // namespace

QByteArray ArmarArchivoCartilla(const QStringList& textos) {
    QByteArray b;
    for (const QString& t : textos) {
        const QByteArray texto = t.toLatin1();
        const qint64 p = b.size() + 1;
        Poner8(b, double(p + 12 + texto.size()));
        Poner2(b, int(texto.size()));
        b.append(texto);
        b.append('\0');
        b.append('\0');
    }
    const qint64 p = b.size() + 1;
    Poner8(b, double(p));
    Poner2(b, 20);
    b.append("FINALDEARCHIVORANDOM");
    return b;
}

bool EscribirBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray LeerBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DefinirBarraPrueba(int k, const QString& nombre, float diametro, float peso) {
    TipoBarra& b = Barras[size_t(k)];
    b = TipoBarra{};
    b.Nomenclatura[1] = nombre;
    b.Diametro = diametro;
    b.W = {peso, peso};
    b.L = 0.3f;
    b.U = 0.25f;
    b.G = 0.15f;
    b.Fy = 420;
    b.Gananciadoblez = 0.02f;
    b.LongitudMaximaFabricacion = 12;
    b.LongitudMaximaComercial = 12;
    if (NumeroBarras < k) NumeroBarras = int16_t(k);
}

void DefinirMallaPrueba(int k, const QString& nombre, float diametro, float separacion, float peso) {
    TipoMalla& m = Mallas[size_t(k)];
    VaciarRegistroMalla(m);
    m.Nomenclatura[1] = nombre;
    m.DiametroLongitudinal = m.DiametroTransversal = diametro;
    m.SeparacionLongitudinal = m.SeparacionTransversal = separacion;
    m.PesoPorMetroCuadrado = peso;
    m.Fy = 500;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 2.5f;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12;
    m.MallasPorPaquete = 9999;
    if (NumeroMallas < k) NumeroMallas = int16_t(k);
}

void PonerElementoPrueba(int e, const QString& nombre, const QStringList& lineas) {
    ElementoCartilla& el = Elementos(0, e);
    el.Nombre = nombre;
    el.NumeroLineas = int16_t(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) el.Lineas[size_t(i + 1)] = lineas[i];
    if (NumeroElementos[0] < e) NumeroElementos[0] = int16_t(e);
}
