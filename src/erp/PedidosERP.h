#pragma once
// The ERP answers viewer without its window: the answer and backup folders, the schedule-number
// ranges they hold, the listing of answers paired with the backup copies of the orders, and the CSV
// export of the listing. The members live for the whole run, so a reopened viewer starts from them.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

constexpr int MaxRespuestasERP = 1000;

struct VisorPedidosERP {
    QString CarpetaRespaldo;    // backup folder in use
    QString CarpetaRespuestas;  // answers folder in use
    int32_t MenorCartillaRespaldo = 0, MayorCartillaRespaldo = 0;
    int32_t MenorCartillaRespuestas = 0, MayorCartillaRespuestas = 0;
    int32_t CartillaMenor = 0, CartillaMayor = 0;                 // inclusive bounds of the listing
    std::array<QString, MaxRespuestasERP + 1> ArchivosRespuesta;  // 1..NumeroFilasListadas; 0 swap space
    std::array<QString, MaxRespuestasERP + 1> LineasCSV;          // 0 the titles, 1.. the rows
    int16_t NumeroFilasListadas = 0;
    // The grid after the last listing: row 0 the titles, rows 1.. the answers, eight columns.
    std::vector<std::array<QString, 8>> Filas;
};

extern VisorPedidosERP VisorERP;

// The eight column titles and the widths (twips; 0 keeps the grid's default) of the grid.
const std::array<QString, 8>& TitulosPedidosERP();
const std::array<int, 8>& AnchosPedidosERP();

// The distinct folders of every operation centre and warehouse, in the order centre by centre,
// warehouse 0 then 1 (exact comparison; an unconfigured folder gives one empty entry).
QStringList CarpetasRespaldoDistintas();
QStringList CarpetasRespuestasDistintas();

// The schedule number of an answer file name: the number its name begins with once the last 18
// characters (time stamp and ".txt") are dropped; 0 for a name shorter than 19 characters.
int32_t NumeroDeCartillaRespuestaSegunNombreDeArchivo(const QString& nombre);
// The time stamp of an answer file name as "yyyy\mm\dd  hh:mm:ss", and its day, month and year;
// a name shorter than 19 characters gives "" and leaves the three untouched.
QString FechaHoraDeCartillaRespuestaSegunNombreDeArchivo(const QString& nombre, int16_t& dia, int16_t& mes,
                                                         int16_t& ano);

void BuscarMenoryMayorCartillaEnRespaldo();
void BuscarMenoryMayorCartillaEnRespuestas();

// "Leer información": checks both folders (a message and false when one is missing or empty),
// computes both ranges and the default bounds: the upper one the highest answered schedule, the
// lower one 200 below it but never below the lowest number present in either folder.
bool LeerInformacion();
// The texts of the two range labels after LeerInformacion.
QString TextoInformacionRespaldo();
QString TextoInformacionRespuestas();

// "Actualizar": lists the answers within the bounds (and of the chosen day when porFecha, from
// DiaElegido, MesElegido, AnoElegido), highest schedule first, into Filas and LineasCSV. False when
// the answers folder holds no file: nothing is changed then.
bool ListarRespuestas(bool porFecha);

// "Exportar a excel (CSV)": asks for the file, writes the titles and the rows of the last listing
// (CR LF, the machine's code page), then offers to open it. A cancelled dialog does nothing; a file
// that cannot be written is reported and the previous file is kept.
void ExportarPedidosERP(const QString& nombreInicial);

// The file name last chosen in the main window's figures CSV export; the viewer's export starts
// from it.
extern QString UltimoArchivoCSV;
