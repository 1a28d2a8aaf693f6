/*
 * Finds the dated load folder holding a schedule's order file or load file. It tests folder names
 * built from the given date: first that day and up to dias days earlier, then up to dias days
 * later. Each folder is looked up ignoring letter case and searched for a file matching a name
 * pattern. For orders, the undated-orders folder of the current warehouse can be checked before
 * any date.
 */
#include "cartilla/FechasPedido.h"

#include <QDir>

#include "catalogos/Ayudas.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

namespace {

// A file of the folder whose name matches the pattern (letter case ignored).
bool HayArchivo(const QString& carpeta, const QString& patron) {
    // A folder that does not exist under any letter case counts as holding no file.
    const QString existente = BuscarSinMayusculas(carpeta);
    if (existente.isEmpty()) return false;
    const QDir dir(existente);
    return !dir.entryList({patron}, QDir::Files).isEmpty();
}

// Tries offsets 0, -1, …, -dias and then +1, …, +dias, so with dias 20 up to 41 folders are tried.
// The answer comes from the first hit: the folder's last eight characters, or the date text of
// that day's offset.
QString Buscar(int16_t d, int16_t m, int16_t y, int16_t& dias, bool comoFecha, const QString& patron) {
    if (dias == 0) dias = 20;
    for (int k = 0; k <= dias; ++k) {
        const QString carpeta = RestarDias(d, m, y, int16_t(k));
        if (HayArchivo(carpeta, patron)) return comoFecha ? FechaMasDias(m, d, int16_t(-k)) : carpeta.right(8);
    }
    for (int k = 1; k <= dias; ++k) {
        const QString carpeta = SumarDias(d, m, y, int16_t(k));
        if (HayArchivo(carpeta, patron)) return comoFecha ? FechaMasDias(m, d, int16_t(k)) : carpeta.right(8);
    }
    return QString();
}

}  // namespace

// For example, 1234 gives "0000001234". A text longer than ten characters keeps only its last ten.
QString NumeroConCeros(int32_t numero) {
    return (QString(17, QLatin1Char('0')) + TextoPlano(numero)).right(10);
}

QString SumarDias(int16_t dia, int16_t mes, int16_t ano, int16_t n) {
    if (n < 0) return RestarDias(dia, mes, ano, int16_t(-n));
    // Each step moves the date by one day, writing the result back into the same three variables.
    for (int k = 0; k < n; ++k) DiaSiguiente(dia, mes, ano, dia, mes, ano);
    return CarpetaDeCargue(dia, mes, ano, false);
}

QString RestarDias(int16_t dia, int16_t mes, int16_t ano, int16_t n) {
    if (n < 0) return SumarDias(dia, mes, ano, int16_t(-n));
    for (int k = 0; k < n; ++k) DiaAnterior(dia, mes, ano, dia, mes, ano);
    return CarpetaDeCargue(dia, mes, ano, false);
}

QString BuscarFechaPedido(int16_t dia, int16_t mes, int16_t ano, int32_t numero, int16_t& dias, bool comoFecha,
                          bool buscarSinFecha) {
    // Matches any file whose name starts with the ten-digit number and ends in ".PEDIDO".
    const QString patron = NumeroConCeros(numero) + QStringLiteral("*.PEDIDO");
    if (buscarSinFecha && HayArchivo(UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\PedidosSinFecha")), patron))
        return QStringLiteral("  Sin definir");
    return Buscar(dia, mes, ano, dias, comoFecha, patron);
}

QString BuscarFechaCargue(int16_t dia, int16_t mes, int16_t ano, int32_t numero, int16_t& dias, bool comoFecha) {
    return Buscar(dia, mes, ano, dias, comoFecha, TextoPlano(numero) + QStringLiteral(".CARGUE"));
}
