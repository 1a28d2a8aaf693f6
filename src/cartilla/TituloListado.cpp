/*
 * Builds three header pieces of the printed lists: the title for the preview's view code, the
 * schedule-number text of a list slot, and a font chosen for a text style. DescripcionPedido
 * switches BodegaActual to another warehouse to read its number and restores it before returning,
 * so the caller finds BodegaActual as it was. ElegirFuenteListas clears ErrorCompartido on entry
 * and sets it for a bad style index or a cancelled dialog.
 */
#include "cartilla/TituloListado.h"

#include <algorithm>

#include "cartilla/Bodegas.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/VistaActual.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"

void TituloListado() {
    switch (VistaActual) {
        case 0:
            TituloEncabezado = Cabecera3ResumenElementos;
            break;
        case 1:
            TituloEncabezado = Cabecera3ResumenPesos;
            break;
        case 2: {
            // FormatoActual is clamped into the page formats, so a stale index still picks one: 99
            // takes the last format and -1 takes format 0.
            const int f = std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1);
            TituloEncabezado = FormatosPagina[size_t(f)].Cabecera3;
            break;
        }
        case 3:
        case 4:
            TituloEncabezado = Cabecera3ElementoPorElemento;
            break;
        case 5:
            // Labels have no title, so the header is emptied rather than left from the previous
            // view.
            TituloEncabezado.clear();
            break;
        case 6:
            TituloEncabezado = QStringLiteral("ORDEN PARA DOBLADORA");
            break;
        case 7:
            TituloEncabezado = QStringLiteral("ORDEN DE CORTE");
            break;
        case 8:
            TituloEncabezado = QStringLiteral("ORDEN PARA ESTRIBADORA");
            break;
        case 9:
            TituloEncabezado = QStringLiteral("COTIZACION");
            break;
        case 12:
        case 13:
        case 14:
            // Month name, two-digit day and four-digit year, upper-cased: "DICIEMBRE 13 2026".
            TituloEncabezado =
                (NombreMes(FechaProduccion.month()) + QLatin1Char(' ') +
                 QStringLiteral("%1").arg(FechaProduccion.day(), 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
                 QStringLiteral("%1").arg(FechaProduccion.year(), 4, 10, QLatin1Char('0')))
                    .toUpper();
            break;
        case 1000:
            TituloEncabezado = QStringLiteral("ORDEN DE DESPACHO (PARCIAL)");
            break;
        // Codes 10, 11 and any other unlisted code keep the title the previous view set.
        default:
            break;
    }
}

QString DescripcionPedido(int16_t i) {
    // The slot is clamped into 0..MaxNumerosDeCartillas, so an out-of-range index writes an end
    // slot instead of outside the array: -3 uses slot 0.
    const size_t k = size_t(std::clamp<int>(i, 0, MaxNumerosDeCartillas));
    const int32_t n = NumeroDeCartilla(BodegaActual, CentroActual);
    // A number of zero or below gives "Cot. " followed by that number, and the slot is zeroed.
    if (n <= 0) {
        NumerosDeCartillas[k] = 0;
        return QStringLiteral("Cot. ") + QString::number(n);
    }
    if (k == 0) NumerosDeCartillas[0] = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    const QString actual = QString::number(n);
    const int16_t otra = IndiceBodega();
    if (NumeroDeCartilla(otra, CentroActual) > 0) {
        // Numbered in both warehouses: both numbers, the current warehouse's first.
        const int16_t anterior = BodegaActual;
        // The other warehouse is made current only while its number is stored and its text is
        // built; it is restored before slot 0 is read again.
        BodegaActual = otra;
        NumerosDeCartillas[k] = NumeroDeCartilla(BodegaActual, CentroActual);
        const QString texto = actual + QStringLiteral(" y ") + NumeroConsecutivo(int16_t(k));
        BodegaActual = anterior;
        // Slot 0 received the other warehouse's number above, so it is read again for the restored
        // warehouse.
        if (k == 0) NumerosDeCartillas[0] = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
        return texto;
    }
    return actual;
}

void ElegirFuenteListas(int16_t estilo) {
    ErrorCompartido = false;
    // An index outside 0..50 sets the flag and changes no style.
    if (estilo < 0 || estilo > 50) {
        ErrorCompartido = true;
        return;
    }
    EstiloTexto& e = EstilosTexto[size_t(estilo)];
    FuenteElegida fuente;
    fuente.nombre = e.Fuente;
    fuente.tamano = e.Tamano;
    // Style flags count any nonzero value as set; they are written back below as -1 or 0.
    fuente.negrita = e.Negrita != 0;
    fuente.cursiva = e.Cursiva != 0;
    fuente.subrayado = e.Subrayado != 0;
    fuente.tachado = e.Tachado != 0;
    // The stored colour is unpacked into an opaque qRgb for the dialog and packed again with RGB
    // when the choice comes back.
    const QColor color = ColorDeRGB(e.Color);
    fuente.color = qRgb(color.red(), color.green(), color.blue());
    if (!DialogoElegirFuente(fuente)) {
        ErrorCompartido = true;
        return;
    }
    e.Fuente = fuente.nombre;
    e.Tamano = float(fuente.tamano);
    e.Negrita = fuente.negrita ? -1 : 0;
    e.Cursiva = fuente.cursiva ? -1 : 0;
    e.Subrayado = fuente.subrayado ? -1 : 0;
    e.Tachado = fuente.tachado ? -1 : 0;
    e.Color = RGB(qRed(fuente.color), qGreen(fuente.color), qBlue(fuente.color));
}
