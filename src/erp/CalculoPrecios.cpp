// Pricing of a schedule: three passes over the rows of the list (the distinct item codes, their
// prices, the quantities), the result replacing the list's price record.
#include <QDate>

#include "archivos/RevisionInicial.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/CodigosERP.h"
#include "erp/ListaPrecios.h"
#include "erp/Precios.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/TextoVB.h"

namespace {

bool UnidadEnKilos(const QString& unidad) { return unidad.trimmed().toUpper().startsWith(QLatin1String("KG")); }

// The ERP item code of a mesh, joist, dowel-basket or pile line looked up in the Vimbre items file,
// as a number written as text ("0" when the file does not have it); empty for any other kind.
QString CodigoVimbre(int16_t tipo, const QString& texto) {
    QString referencia;
    if (tipo == 7) referencia = CodigoItemRefuerzo(texto);
    else if (tipo == 17) referencia = CodigoItemJoist(texto);
    else if (tipo == 19) referencia = CodigoItemPasajunta(texto);
    else if (tipo == 20) referencia = CodigoItemPilote(texto);
    else return QString();
    return TextoPlano(Val(BuscarCodigoEnArchivoItems(referencia)));
}

}  // namespace

void CalcularPreciosDeLaLista(int16_t lista, int16_t segundo, int16_t modo) {
    const Edicion& e = EdicionActiva;
    if (e.Ulmeta || e.Quenzel) return;
    OperacionCancelada = false;
    const int16_t slot = int16_t(std::clamp<int>(lista, 0, MaxNumerosDeCartillas));
    ActualizarListas(slot, 0, 0, 0, 0, 0);
    NumerosDeCartillas[0] = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    SubnumerosDeCartillas[0] = 0;
    if (!e.Torvalle) {
        CrearArchivosDePrecios();
        // A missing items source has been reported: pricing cannot go on without its prices.
        if (OperacionCancelada) return;
    }
    // A stored record or a price table whose file is there but could not be read is not priced with:
    // the list would get empty or fictitious prices in place of the agreed ones, and they would be
    // stored over them.
    {
        const DatosCotizacion& registro =
            NumerosDeCartillas[size_t(slot)] >= 1 ? PreciosDeLaCartilla[0] : PreciosCotizacion;
        const QString noLeido = !registro.NoLeido.isEmpty() ? registro.NoLeido : ListaPrecios.NoLeida;
        if (!noLeido.isEmpty()) {
            MsgBox(noLeido);
            OperacionCancelada = true;
            return;
        }
    }
    const FilasElemento& filas = Filas;
    const int numeroFilas = std::clamp<int>(filas.NumeroFilas, 0, MaxFilas);
    auto textoFila = [&](int r, const char* separador) {
        return Str(filas.CantidadFila[size_t(r)]) + QString::fromLatin1(separador) + filas.TextoFila[size_t(r)];
    };

    // Pass 1: the distinct items.
    DatosCotizacion trabajo;
    for (int r = 1; r <= numeroFilas; ++r) {
        const QString linea = textoFila(r, "  ");
        QString codigo = CodigoMaterialDeLaLinea(linea);
        bool nueva = true;
        if (codigo.isEmpty() && e.Vimbre) {
            const int16_t tipo = filas.TipoFila[size_t(r)];
            if (tipo == 7 || tipo == 17 || tipo == 19 || tipo == 20) {
                codigo = CodigoVimbre(tipo, QStringLiteral("1 ") + filas.TextoFila[size_t(r)]);
                if (OperacionCancelada) return;  // the items file could not be read: told already
                if (codigo == QLatin1String("0")) {
                    MsgBox(QStringLiteral("No existe precio para el producto indicado en la línea  ") + linea);
                    OperacionCancelada = true;
                    return;
                }
            }
        } else {
            for (int i = 1; i <= trabajo.NumeroItems; ++i)
                if (trabajo.Codigo[size_t(i)] == codigo) {
                    nueva = false;
                    break;
                }
        }
        if (!nueva) continue;
        if (trabajo.NumeroItems >= MaxItemsPrecio) {
            // The price sheet holds at most this many items; a sheet cut short would price the
            // schedule wrongly, so nothing is priced.
            MsgBox(QStringLiteral("La cartilla tiene más de ") + TextoPlano(int32_t(MaxItemsPrecio)) +
                   QStringLiteral(" items distintos; no es posible calcular sus precios"));
            OperacionCancelada = true;
            return;
        }
        const size_t i = size_t(++trabajo.NumeroItems);
        trabajo.Codigo[i] = e.Vimbre ? TextoPlano(Val(codigo)) : codigo;
        trabajo.Unidad[i] = TextoFijo(UnidadDeLaLinea(linea), 4);
    }

    // Pass 2: prices. The stored record is checked and completed before anything replaces it.
    DatosCotizacion& guardado = PreciosDeLaCartilla[0];
    const bool numerada = NumerosDeCartillas[size_t(slot)] >= 1;
    DatosCotizacion copiaCotizacion = PreciosCotizacion;
    const DatosCotizacion& fuente = numerada ? guardado : copiaCotizacion;
    DatosCotizacion nuevo = fuente;
    if (trabajo.NumeroItems == 0 && nuevo.NumeroItems == 0) nuevo.PorcentajeIVA = 16;
    for (int i = 1; i <= trabajo.NumeroItems; ++i) {
        const QString& codigo = trabajo.Codigo[size_t(i)];
        bool hallado = false;
        for (int j = 1; j <= std::clamp<int>(fuente.NumeroItems, 0, MaxItemsPrecio) && !hallado; ++j)
            if (!fuente.Codigo[size_t(j)].isEmpty() && fuente.Codigo[size_t(j)] == codigo) {
                trabajo.Descripcion[size_t(i)] = fuente.Descripcion[size_t(j)];
                trabajo.Precio[size_t(i)] = fuente.Precio[size_t(j)];
                trabajo.Unidad[size_t(i)] = fuente.Unidad[size_t(j)];
                hallado = true;
            }
        const TablaPrecios& t = ListaPrecios;
        for (int j = 1; j <= t.NumeroPrecios && size_t(j) < t.Codigo.size() && !hallado; ++j)
            if (!t.Codigo[size_t(j)].isEmpty() && t.Codigo[size_t(j)] == codigo) {
                trabajo.Descripcion[size_t(i)] = t.Descripcion[size_t(j)];
                trabajo.Precio[size_t(i)] = t.Precio[size_t(j)];
                trabajo.Unidad[size_t(i)] = t.Unidad[size_t(j)];
                hallado = true;
            }
        if (hallado) continue;
        if (e.PreciosDeEmpresa && modo == 1) {
            // The items files are fetched afresh once, and the list priced again.
            if (!RevisarArchivosItems(false)) {
                OperacionCancelada = true;
                return;
            }
            CalcularPreciosDeLaLista(lista, segundo, 2);
            return;
        }
        if (e.PreciosDeEmpresa && e.Vimbre) {
            const bool comun = e.SubCodigo == 0 || e.SubCodigo == 206;
            MsgBox(QStringLiteral("No se encontraron precios para el item ") + codigo +
                   QStringLiteral("  Debe actualizar el archivo ") +
                   CarpetaDatosComunesRed[size_t(std::clamp<int>(CentroActual, 0, MaxCentros))] +
                   (comun ? QStringLiteral("\\LISTA DE PRECIOS.TXT") : QStringLiteral("\\ITEMSRYW.TXT")));
            OperacionCancelada = true;
            return;
        }
        if (e.Vimbre)
            MsgBox(QStringLiteral("No se encontró el item ") + codigo +
                   QStringLiteral("  se crearán PRECIOS Y REFERENCIAS ficticios"));
        trabajo.Descripcion[size_t(i)] = QStringLiteral("Sin descripción");
        trabajo.Precio[size_t(i)] = 1;
    }
    if (nuevo.Dia <= 0) {
        const QDate hoy = Hoy();
        nuevo.Dia = int16_t(hoy.day());
        nuevo.Mes = int16_t(hoy.month());
        nuevo.Anio = int16_t(hoy.year());
    }
    trabajo.Dia = nuevo.Dia;
    trabajo.Mes = nuevo.Mes;
    trabajo.Anio = nuevo.Anio;
    trabajo.PorcentajeIVA = nuevo.PorcentajeIVA;
    trabajo.PorcentajeRetencion = nuevo.PorcentajeRetencion;
    trabajo.FormaDePago = nuevo.FormaDePago;
    trabajo.Moneda = nuevo.Moneda;
    trabajo.Cantidad.fill(0);
    guardado = trabajo;
    if (!numerada) PreciosCotizacion = trabajo;
    if (!e.Torvalle) GrabarArchivoPrecios(slot);

    // Pass 3: quantities, in kilograms or pieces by the unit of each entry.
    for (int r = 1; r <= numeroFilas; ++r) {
        const QString linea = textoFila(r, "  ");
        QString salida;
        int16_t columna = -1;
        AnalizarLinea(linea, 0, 0, salida, columna, 0);
        QString codigo = CodigoMaterialDeLaLinea(linea);
        const LineaAnalizada a = LineasAnalizadas[0];
        if (e.Vimbre && codigo.isEmpty()) {
            codigo = CodigoVimbre(a.TipoFigura, textoFila(r, "   "));
            if (codigo.isEmpty()) codigo = QStringLiteral("0");
        }
        const int16_t i = IndicePrecioItem(slot, codigo);
        const int32_t piezas = filas.CantidadFila[size_t(r)];
        double cantidad = piezas;
        if (UnidadEnKilos(guardado.Unidad[size_t(i)])) {
            float peso = 0;
            if (a.TipoFigura == 7) {
                if (a.IndiceMalla >= 1 && a.IndiceMalla <= MaxMallas)
                    peso = Mallas[size_t(a.IndiceMalla)].PesoPorMetroCuadrado * a.AreaMalla * float(piezas);
            } else if (a.TipoFigura == 17 || a.TipoFigura == 19 || a.TipoFigura == 20) {
                peso = a.Peso * float(piezas);
            } else if (a.IndiceBarra >= 1 && a.IndiceBarra <= MaxBarras) {
                peso = Barras[size_t(a.IndiceBarra)].W[BaseDePesos == 1 ? 1 : 0] * a.Longitud * float(piezas);
            }
            cantidad = peso;
        }
        guardado.Cantidad[size_t(i)] += cantidad;
    }
}
