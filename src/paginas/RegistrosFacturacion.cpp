/*
 * Builds the fixed-width billing records of list slots and writes one file per slot. Registros
 * reads the slot's weight summary and the bar catalogue into entries: one per bar type whose
 * summed length is positive, carrying its weight in kilograms, then one per standard length whose
 * count is positive, carrying its pieces. RegistrosFacturacion and RegistrosFacturacionB lay each
 * entry out as one line of layout A or B. Each line carries the schedule number, the client's Nit,
 * the work number and the order's creation date. CrearArchivosFacturacion picks the slots,
 * recomputes each slot's summary before its records are read, and stops at the first file that
 * fails.
 */
#include "paginas/RegistrosFacturacion.h"

#include <algorithm>

#include "archivos/ArchivosPedido.h"
#include "entorno/Consecutivos.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Coladas.h"
#include "cartilla/Resumenes.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

namespace {

// Left-aligned in a field of `ancho` characters: filled with blanks or cut.
QString Campo(const QString& texto, int ancho) {
    // Texts are cut first and then padded. For example, Campo("ABC", 5) gives "ABC  " and
    // Campo("ABCDEFG", 5) gives "ABCDE".
    return texto.left(ancho).leftJustified(ancho, QLatin1Char(' '));
}

QString NumeroDeLista(int16_t lista) {
    const size_t i = size_t(std::clamp<int>(lista, 0, MaxNumerosDeCartillas));
    return NumeroConsecutivo(int16_t(i));
}

QString NumeroDeObra(const QString& obra) {
    // The last two characters of "00" plus the trimmed number. For example, "7" becomes "07" and
    // "123" becomes "23".
    return (QStringLiteral("00") + obra.trimmed()).right(2);
}

QString Fecha() {
    const FechaPedido& f = FechaCreacionPedido;
    // The year, month and day with 4, 2 and 2 digits, joined without separators.
    return Format(int32_t(f.Ano), QStringLiteral("0000")) + Format(int32_t(f.Mes), QStringLiteral("00")) +
           Format(int32_t(f.Dia), QStringLiteral("00"));
}

QString Cantidad(double valor) {
    // A whole number without separators, rounded by the format; 1234.6 gives "1235".
    return Format(valor, QStringLiteral("#####0")).trimmed();
}

struct Registro {
    QString referencia;
    bool kilos;
    QString cantidad;
};

// Weight records (kilograms, converted when the schedule keeps pounds), then piece records.
std::vector<Registro> Registros(int16_t lista) {
    std::vector<Registro> r;
    if (lista < 0 || lista > MaxListas) return r;
    const size_t l = size_t(lista);
    // BaseDePesos is clamped to 0 or 1 and picks which of the two reference sets of each bar type
    // is written.
    const size_t base = size_t(std::clamp<int>(BaseDePesos, 0, 1));
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= barras; ++b) {
        // The negated comparison also skips a length that is not a number.
        if (!(ResumenLongitud[l][size_t(b)] > 0)) continue;
        double peso = double(ResumenPeso[l][size_t(b)]);
        if (PesoEnLibras) peso *= FactorLibra;
        r.push_back({Barras[size_t(b)].RefFigurada[base], true, Cantidad(peso)});
    }
    for (int b = 1; b <= barras; ++b) {
        const TipoBarra& t = Barras[size_t(b)];
        const int n = std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra);
        for (int k = 1; k <= n; ++k) {
            if (t.ContadorLongitud[size_t(k)] <= 0) continue;
            r.push_back({t.RefLongitud[base][size_t(k)], false, Cantidad(double(t.ContadorLongitud[size_t(k)]))});
        }
    }
    return r;
}

}  // namespace

QStringList RegistrosFacturacion(int16_t lista) {
    QStringList lineas;
    const DatosGenerales& d = Cabeceras[size_t(std::clamp<int>(lista, 0, MaxListas))];
    const QString numero = Campo(NumeroDeLista(lista), 10);
    const QString fecha = Fecha();
    for (const Registro& r : Registros(lista)) {
        // The quantity is zero-padded on the left and followed by "000+", then the last 13
        // characters are kept. For example, "1235" becomes "000001235000+". A quantity of more
        // than 9 digits loses its leading digits.
        const QString cantidad = (QString(13, QLatin1Char('0')) + r.cantidad + QStringLiteral("000+")).right(13);
        lineas << numero + QStringLiteral("2") + QString(20, QLatin1Char(' ')) + Campo(d.Nit, 13) +
                      NumeroDeObra(d.NumeroObra) + fecha + QStringLiteral("001") + QStringLiteral("01") +
                      QStringLiteral("R") + QString(15, QLatin1Char(' ')) + Campo(r.referencia, 15) +
                      QString(3, QLatin1Char(' ')) + fecha + (r.kilos ? QStringLiteral("KG ") : QStringLiteral("UND")) +
                      cantidad + QStringLiteral("000000000000+") + QStringLiteral("1") + QStringLiteral("001") +
                      QString(2, QLatin1Char(' ')) + QStringLiteral("00000000000+");
    }
    return lineas;
}

QStringList RegistrosFacturacionB(int16_t lista) {
    QStringList lineas;
    const DatosGenerales& d = Cabeceras[size_t(std::clamp<int>(lista, 0, MaxListas))];
    const QString numero = Campo(NumeroDeLista(lista), 10);
    const QString fecha = Fecha();
    for (const Registro& r : Registros(lista)) {
        // Every field after the 10-character number is padded or cut to 13 characters, the
        // two-character work number and the unit included.
        lineas << numero + Campo(d.Nit, 13) + Campo(NumeroDeObra(d.NumeroObra), 13) + Campo(fecha, 13) +
                      Campo(r.referencia, 13) + Campo(r.kilos ? QStringLiteral("KG ") : QStringLiteral("UND"), 13) +
                      Campo(r.cantidad, 13);
    }
    return lineas;
}

bool CrearArchivosFacturacion(const QString& carpeta, int16_t listasCargadas) {
    std::vector<int16_t> listas;
    if (listasCargadas <= 0) {
        // With no loaded slots, only the open schedule in slot 0 is written. Its mark is set here,
        // and the loop below does not test it.
        Cabeceras[0].MarcaVistaPrevia = -1;
        listas.push_back(0);
    } else {
        // The count is capped by both slot limits. A slot is written only when its preview mark is
        // not 0.
        const int n = std::min<int>(listasCargadas, std::min(MaxListas, MaxNumerosDeCartillas));
        for (int i = 1; i <= n; ++i)
            if (Cabeceras[size_t(i)].MarcaVistaPrevia != 0) listas.push_back(int16_t(i));
    }
    // One layout is chosen for the whole run from the active edition.
    const bool formatoA = EdicionActiva.Esvar || EdicionActiva.Fultar;
    for (const int16_t lista : listas) {
        const QString ruta = UnirRuta(carpeta, QStringLiteral("\\") + NumeroDeLista(lista) + QStringLiteral(".pe"));
        // The summary is recomputed for every slot, because Registros reads ResumenLongitud and
        // ResumenPeso, which hold only one slot at a time.
        CalcularResumen(lista, false, -1);
        const QStringList registros = formatoA ? RegistrosFacturacion(lista) : RegistrosFacturacionB(lista);
        EscritorTexto archivo;
        bool bien = archivo.Abrir(RutaLocal(ruta));
        if (bien) {
            for (const QString& r : registros) archivo.EscribirLinea(r);
            bien = archivo.Cerrar();
        }
        // The error text is read before Descartar drops the unfinished file. Files of earlier
        // slots stay written, and later slots are not attempted.
        if (!bien) {
            const QString motivo = archivo.Error();
            archivo.Descartar();
            MsgBox(QStringLiteral("No se pudo escribir el archivo para facturación ") + ruta +
                       (motivo.isEmpty() ? QString() : QStringLiteral("\r\n") + motivo),
                   vbCritical);
            return false;
        }
    }
    MsgBox(QStringLiteral("Ya se crearon los archivos para facturación"), vbOKOnly);
    return true;
}
