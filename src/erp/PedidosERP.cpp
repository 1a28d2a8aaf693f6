/*
 * Lists the ERP's answers to uploaded schedules in a viewer and exports that list as CSV. All
 * state lives in the global VisorERP: LeerInformacion checks both folders, finds the lowest and
 * highest schedule numbers in the backup and answer folders and sets the window
 * CartillaMenor..CartillaMayor. ListarRespuestas then collects the answer files inside that
 * window, optionally of one chosen day, sorts them highest first and fills Filas and LineasCSV
 * from each answer's first line and the backup copy of the same schedule. ExportarPedidosERP
 * writes rows 0..NumeroFilasListadas, so it depends on ListarRespuestas having run, which in turn
 * needs the window set by LeerInformacion.
 */
#include "erp/PedidosERP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cartilla/FechasPedido.h"
#include "catalogos/Ayudas.h"
#include "entorno/DirectorioDatos.h"
#include "erp/Fechadora.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

VisorPedidosERP VisorERP;
QString UltimoArchivoCSV;

// The column titles, also used as row 0 of the list and of the CSV.
const std::array<QString, 8>& TitulosPedidosERP() {
    static const std::array<QString, 8> titulos = {
        QStringLiteral("Cartilla"), QStringLiteral("Pedido Sap"),   QStringLiteral("Estado"), QStringLiteral("Mensaje"),
        QStringLiteral("Centro"),   QStringLiteral("Fecha - Hora"), QStringLiteral("Nit"),    QStringLiteral("N obra")};
    return titulos;
}

const std::array<int, 8>& AnchosPedidosERP() {
    static const std::array<int, 8> anchos = {1000, 1200, 700, 7000, 700, 0, 0, 0};
    return anchos;
}

namespace {

// Each folder once, in first-seen order, walking centres 0..UltimoCentro with both warehouses for
// each centre; an empty entry is listed once like any other.
QStringList Distintas(const CarpetasPorBodegaYCentro& tabla) {
    QStringList lista;
    const int ultimo = std::clamp(UltimoCentro(), 0, MaxCentros);
    for (int c = 0; c <= ultimo; ++c)
        for (int w = 0; w <= 1; ++w) {
            const QString& carpeta = tabla[size_t(w)][size_t(c)];
            if (!lista.contains(carpeta)) lista << carpeta;
        }
    return lista;
}

// Falls back to the plain local path when the search ignoring letter case finds nothing.
QString CarpetaLocal(const QString& carpeta) {
    const QString encontrada = BuscarSinMayusculas(RutaLocal(carpeta));
    return encontrada.isEmpty() ? RutaLocal(carpeta) : encontrada;
}

// The ordinary files of a folder whose name ends in ".txt" (letter case aside), by name.
QStringList ArchivosTxt(const QString& carpeta) {
    // An empty name gives no files rather than QDir reading it as the current directory.
    if (carpeta.isEmpty()) return {};
    QDir dir(CarpetaLocal(carpeta));
    if (!dir.exists()) return {};
    dir.setNameFilters({QStringLiteral("*.txt")});
    // Hidden and system entries and folders are not listed.
    return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int32_t NumeroInicial(const QString& texto) {
    // Val reads only the leading number, so a name like "0000012345.txt" gives 12345 and a name
    // without leading digits gives 0.
    return CLng(Val(texto));
}

// The first line of a file split at tabs into fields 1..; an empty or unreadable file has none.
QStringList PrimeraLineaTabulada(const QString& ruta) {
    QByteArray bytes;
    // A file that cannot be read gives no fields.
    if (!LeerArchivoEntero(ruta, bytes)) return {};
    const QStringList lineas = LineasDeBytes(bytes);
    if (lineas.isEmpty()) return {};
    int16_t n = 0;
    SepareCamposTabulados(lineas.first(), n);
    QStringList campos;
    for (int k = 1; k <= n; ++k) campos << CamposTexto[size_t(k)];
    return campos;
}

QString Campo(const QStringList& campos, int k) {
    // Field numbers start at 1; any out-of-range number gives an empty string.
    return k >= 1 && k <= campos.size() ? campos[k - 1] : QString();
}

// The first file seeds both bounds; with no files both stay 0. `respuestas` picks the answer-name
// parser instead of the leading number.
void Rango(const QString& carpeta, bool respuestas, int32_t& menor, int32_t& mayor) {
    menor = 0;
    mayor = 0;
    bool primero = true;
    for (const QString& nombre : ArchivosTxt(carpeta)) {
        const int32_t n = respuestas ? NumeroDeCartillaRespuestaSegunNombreDeArchivo(nombre) : NumeroInicial(nombre);
        if (primero) {
            menor = mayor = n;
            primero = false;
        } else {
            menor = std::min(menor, n);
            mayor = std::max(mayor, n);
        }
    }
}

bool CarpetaAccesible(const QString& carpeta) {
    // Accessible means the name is not empty and a search ignoring letter case finds it on disk.
    return !carpeta.isEmpty() && !BuscarSinMayusculas(RutaLocal(carpeta)).isEmpty();
}

}  // namespace

QStringList CarpetasRespaldoDistintas() {
    return Distintas(CarpetasRespaldoEstructuras);
}
QStringList CarpetasRespuestasDistintas() {
    return Distintas(CarpetasRespuestasERP);
}

int32_t NumeroDeCartillaRespuestaSegunNombreDeArchivo(const QString& nombre) {
    // Names of 18 characters or fewer give 0; otherwise the number is read from the text before
    // the last 18 characters.
    if (nombre.size() < 19) return 0;
    return NumeroInicial(nombre.left(nombre.size() - 18));
}

QString FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(const QString& nombre, int16_t& dia, int16_t& mes,
                                                         int16_t& ano) {
    // Returns before touching day, month or year, so a short name leaves them as the caller set
    // them and yields empty text.
    if (nombre.size() < 19) return {};
    // Of the last 18 characters, the first 14 are read as YYYYMMDDhhmmss and shown as "YYYY\MM\DD
    // hh:mm:ss".
    const QString s = nombre.right(18).left(14);
    const QString texto = s.mid(0, 4) + QLatin1Char('\\') + s.mid(4, 2) + QLatin1Char('\\') + s.mid(6, 2) +
                          QStringLiteral("  ") + s.mid(8, 2) + QLatin1Char(':') + s.mid(10, 2) + QLatin1Char(':') +
                          s.mid(12, 2);
    ano = CInt(Val(s.mid(0, 4)));
    mes = CInt(Val(s.mid(4, 2)));
    dia = CInt(Val(s.mid(6, 2)));
    return texto;
}

void BuscarMenoryMayorCartillaEnRespaldo() {
    Rango(VisorERP.CarpetaRespaldo, false, VisorERP.MenorCartillaRespaldo, VisorERP.MayorCartillaRespaldo);
}

void BuscarMenoryMayorCartillaEnRespuestas() {
    Rango(VisorERP.CarpetaRespuestas, true, VisorERP.MenorCartillaRespuestas, VisorERP.MayorCartillaRespuestas);
}

bool LeerInformacion() {
    VisorPedidosERP& v = VisorERP;
    if (!CarpetaAccesible(v.CarpetaRespaldo)) {
        MsgBox(QStringLiteral("La carpeta de respaldo no existe ó no es accesible"));
        return false;
    }
    if (!CarpetaAccesible(v.CarpetaRespuestas)) {
        MsgBox(QStringLiteral("La carpeta con respuestas no existe ó no es accesible"));
        return false;
    }
    BuscarMenoryMayorCartillaEnRespaldo();
    BuscarMenoryMayorCartillaEnRespuestas();
    v.CartillaMayor = v.MayorCartillaRespuestas;
    // The highest answered schedule and at most 200 below it, never below the lowest in either
    // folder: highest 5000, backup lowest 4900 and answers lowest 4700 give 4900..5000.
    v.CartillaMenor = std::max({v.CartillaMayor - 200, v.MenorCartillaRespaldo, v.MenorCartillaRespuestas});
    return true;
}

QString TextoInformacionRespaldo() {
    return QStringLiteral("Cartillas en respaldo:   De la ") + QString::number(VisorERP.MenorCartillaRespaldo) +
           QStringLiteral("  a la  ") + QString::number(VisorERP.MayorCartillaRespaldo);
}

QString TextoInformacionRespuestas() {
    return QStringLiteral("Cartillas con respuestas SAP:   De la ") +
           QString::number(VisorERP.MenorCartillaRespuestas) + QStringLiteral("  a la  ") +
           QString::number(VisorERP.MayorCartillaRespuestas);
}

bool ListarRespuestas(bool porFecha) {
    VisorPedidosERP& v = VisorERP;
    const QStringList archivos = ArchivosTxt(v.CarpetaRespuestas);
    // With no files the previous rows and count are left as they were.
    if (archivos.isEmpty()) return false;

    int cuenta = 0;
    for (const QString& nombre : archivos) {
        const int32_t n = NumeroDeCartillaRespuestaSegunNombreDeArchivo(nombre);
        if (n < v.CartillaMenor || n > v.CartillaMayor) continue;
        if (porFecha) {
            // Set to -1 so values the parser does not fill can never match the chosen day.
            int16_t dia = -1, mes = -1, ano = -1;
            if (FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(nombre, dia, mes, ano).isEmpty()) continue;
            // Years are compared by their remainder modulo 2000, so a chosen year of 24 matches a
            // file year of 2024.
            if (dia != DiaElegido || mes != MesElegido || ano % 2000 != AnoElegido % 2000) continue;
        }
        // Filled from slot 1; slot 0 is kept as swap space for the sort.
        v.ArchivosRespuesta[size_t(++cuenta)] = nombre;
        // Collection stops once MaxRespuestasERP files are kept, after one message.
        if (cuenta >= MaxRespuestasERP) {
            MsgBox(QStringLiteral("Se ha superado la máxima cantidad (1000)"));
            break;
        }
    }

    // Highest schedule first, by the exchange sort through slot 0.
    auto& a = v.ArchivosRespuesta;
    for (int i = 1; i <= cuenta - 1; ++i)
        for (int j = i + 1; j <= cuenta; ++j)
            if (NumeroDeCartillaRespuestaSegunNombreDeArchivo(a[size_t(i)]) <
                NumeroDeCartillaRespuestaSegunNombreDeArchivo(a[size_t(j)])) {
                a[0] = a[size_t(i)];
                a[size_t(i)] = a[size_t(j)];
                a[size_t(j)] = a[0];
            }

    // Row 0 is the titles; rows 1..cuenta follow in sorted order.
    v.Filas.assign(size_t(cuenta) + 1, {});
    v.Filas[0] = TitulosPedidosERP();
    // Cells joined with commas, with no quoting.
    const auto unir = [](const std::array<QString, 8>& celdas) {
        QString linea;
        for (size_t c = 0; c < celdas.size(); ++c) linea += (c ? QStringLiteral(",") : QString()) + celdas[c];
        return linea;
    };
    v.LineasCSV[0] = unir(v.Filas[0]);
    const QString carpetaRespuestas = CarpetaLocal(v.CarpetaRespuestas);
    for (int r = 1; r <= cuenta; ++r) {
        const QString& nombre = a[size_t(r)];
        const int32_t n = NumeroDeCartillaRespuestaSegunNombreDeArchivo(nombre);
        std::array<QString, 8>& fila = v.Filas[size_t(r)];
        fila[0] = QString::number(n);
        // From the answer's first line: fields 2, 3 and 4 fill the order, state and message
        // columns.
        const QStringList respuesta = PrimeraLineaTabulada(QDir(carpetaRespuestas).filePath(nombre));
        fila[1] = Campo(respuesta, 2);
        fila[2] = Campo(respuesta, 3);
        fila[3] = ReemplaceCaracter(44, Campo(respuesta, 4));
        // The backup copy is named by the ten-digit schedule number with ".txt" and looked up
        // ignoring letter case; its fields 4, 2 and 3 fill centre, Nit and work number.
        const QString respaldo = BuscarSinMayusculas(
            RutaLocal(v.CarpetaRespaldo + QLatin1Char('\\') + NumeroConCeros(n) + QStringLiteral(".txt")));
        if (!respaldo.isEmpty() && QFileInfo(respaldo).isFile()) {
            const QStringList copia = PrimeraLineaTabulada(respaldo);
            fila[4] = Campo(copia, 4).trimmed();
            fila[6] = Campo(copia, 2);
            fila[7] = Campo(copia, 3);
        } else {
            // Without a backup copy the three columns show "N/D".
            fila[4] = fila[6] = fila[7] = QStringLiteral("N/D");
        }
        int16_t dia = 0, mes = 0, ano = 0;
        fila[5] = FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(nombre, dia, mes, ano);
        v.LineasCSV[size_t(r)] = unir(fila);
    }
    // The number of rows export writes after the title row.
    v.NumeroFilasListadas = static_cast<int16_t>(cuenta);
    return true;
}

void ExportarPedidosERP(const QString& nombreInicial) {
    OpcionesArchivo opciones;
    opciones.filtro = QStringLiteral("Archivo separado por comas (*.csv)|*.csv|Todos los archivos (*.*)|*.*");
    opciones.nombreInicial = nombreInicial;
    QString ruta = DialogoGuardarArchivo(opciones);
    if (ruta.isEmpty()) return;
    // A name without an extension gets ".csv".
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".csv");
    QString texto;
    // Rows 0..NumeroFilasListadas, title row included, each ended by CR LF.
    for (int r = 0; r <= VisorERP.NumeroFilasListadas; ++r)
        texto += VisorERP.LineasCSV[size_t(r)] + QStringLiteral("\r\n");
    QString error;
    // The text is converted to Windows-1252 before it replaces any file at that path.
    if (!ReemplazarArchivo(ruta, HaciaWindows1252(texto), &error)) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo ") + ruta);
        return;
    }
    if (MsgBox(QStringLiteral("Desea ver el archivo"), vbYesNo) == vbYes) {
        // Checks that the file exists before handing it to the viewer.
        if (!QFile::exists(ruta))
            MsgBox(QStringLiteral("No se encontró el archivo ") + ruta);
        else
            AbrirArchivoConVisor(ruta, QStringLiteral("CSV"));
    }
}
