/*
 * Reads, writes and fills three price tables in the current warehouse's data folder: the last
 * prices ListaPrecios in precios\Ultimos.precio, the quotation record PreciosCotizacion in a
 * COTIZACIONES file named by the schedule number, and the numbered list's record
 * PreciosDeLaCartilla[0] in a precios file named by its list number. A list argument of -1 chooses
 * the last prices. In GrabarArchivoPrecios and IndicePrecioItem, a list that ListaNumerada accepts
 * chooses its own record, and any other non-negative list chooses the quotation. A table that
 * could not be read holds its message in NoLeida or NoLeido, and OperacionCancelada is set;
 * GrabarArchivoPrecios then refuses to write it, so an unread file is not replaced by an empty
 * table. CrearArchivosDePrecios sets RutaUltimos, which the last-price reader and writer depend
 * on.
 */
#include "erp/Precios.h"

#include "archivos/ArchivosPedido.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/ListaPrecios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// A single-entry array; only entry 0 is used, and it holds the record of the numbered list being
// priced.
std::array<DatosCotizacion, 1> PreciosDeLaCartilla;
DatosCotizacion PreciosCotizacion;
QString RutaUltimos;

// The currency written into a price header that has none, and used when a header read from a file
// carries none.
QString MonedaPorOmision() { return EdicionActiva.Curvane ? QStringLiteral("RD") : QStringLiteral("$"); }

namespace {

// A list counts as numbered only when its index is within 0..MaxNumerosDeCartillas and the number
// stored for it is at least 1; a list with number 0 is priced as the current quotation.
bool ListaNumerada(int16_t lista) {
    return lista >= 0 && lista <= MaxNumerosDeCartillas && NumerosDeCartillas[size_t(lista)] >= 1;
}

QString RutaPrecioCotizacion(int32_t numero) {
    return UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\COTIZACIONES\\") + TextoPlano(numero) +
                                               QStringLiteral(".precio"));
}

QString RutaPrecioLista(int32_t numero) {
    return UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\precios\\") + TextoPlano(numero) +
                                               QStringLiteral(".precio"));
}

// The header of a ".precio" file split into the shared fields; answers the field count.
int16_t LeerEncabezado(const QString& linea) {
    // A header made only of blanks counts as 0 fields, whatever SepareCampos answers. Callers read
    // the values from CamposValor and CamposTexto, and use the count only to spot the old
    // four-field header.
    int16_t n = 0;
    SepareCampos(linea, n);
    if (linea.trimmed().isEmpty()) n = 0;
    return n;
}

void AvisarArchivoCorto(const QString& ruta, int leidas, int esperadas) {
    MsgBox(QStringLiteral("El archivo ") + ruta + QStringLiteral(" tiene ") + TextoPlano(int32_t(leidas)) +
           QStringLiteral(" precios y su encabezado indica ") + TextoPlano(int32_t(esperadas)) +
           QStringLiteral("; se leyeron los que tiene"));
}

// The entry lines of a price file: code, description, price and unit.
QString LineaDePrecio(const QString& codigo, const QString& descripcion, float precio, const QString& unidad) {
    // Code, description and unit are quoted through TextoEntreComillas, and the price goes
    // unquoted. The unit is passed through TextoFijo to 4 characters, the same as the readers
    // apply.
    return QLatin1Char('"') + TextoEntreComillas(codigo) + QStringLiteral("\",\"") + TextoEntreComillas(descripcion) +
           QStringLiteral("\",") + TextoPlano(precio) + QStringLiteral(",\"") + TextoEntreComillas(TextoFijo(unidad, 4)) +
           QLatin1Char('"');
}

bool EscribirLineas(const QString& ruta, const QStringList& lineas) {
    QByteArray bytes;
    // Each line is converted to Windows-1252 and ended with CR LF, so the file reads back the way
    // LeerLineasDeArchivo expects.
    for (const QString& l : lineas) bytes += HaciaWindows1252(l) + "\r\n";
    const QString local = RutaLocal(ruta);
    // The parent folder of the local path is created first, so a first write into a new precios or
    // COTIZACIONES folder does not fail.
    const QString carpeta = local.left(local.lastIndexOf(QLatin1Char('/')));
    if (!carpeta.isEmpty() && !ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, true);
    QString error;
    // ReemplazarArchivo writes the whole content in a single call. When it fails, the message
    // shows its error text and the caller gets false.
    if (ReemplazarArchivo(RutaLocal(ruta), bytes, &error)) return true;
    MsgBox(QStringLiteral("No fue posible grabar el archivo ") + ruta + QStringLiteral("  ") + error);
    return false;
}

// -9999 is the quotation, and any non-negative list is the numbered list's record whether or not
// ListaNumerada accepts it. Other negatives give null, so callers must have sorted them out before
// this call.
DatosCotizacion* RegistroDeDestino(int16_t lista) {
    if (lista == -9999) return &PreciosCotizacion;
    if (lista >= 0) return &PreciosDeLaCartilla[0];
    return nullptr;
}

}  // namespace

// The last-prices header has seven numbers and no currency; the list and quotation headers add the
// currency in quotes after two blanks.
bool GrabarArchivoPrecios(int16_t lista) {
    QStringList lineas;
    if (lista == -1) {
        const TablaPrecios& t = ListaPrecios;
        if (!t.NoLeida.isEmpty()) {
            MsgBox(t.NoLeida);
            return false;
        }
        lineas << TextoPlano(t.NumeroPrecios) + QLatin1Char(' ') + TextoPlano(t.Dia) + QLatin1Char(' ') +
                      TextoPlano(t.Mes) + QLatin1Char(' ') + TextoPlano(t.Anio) + QLatin1Char(' ') +
                      TextoPlano(t.PorcentajeIVA) + QLatin1Char(' ') + TextoPlano(t.PorcentajeRetencion) +
                      QLatin1Char(' ') + TextoPlano(t.FormaDePago);
        // The loop stops at the size of Codigo as well as at NumeroPrecios, so a count larger than
        // the arrays cannot index past them.
        for (int i = 1; i <= t.NumeroPrecios && size_t(i) < t.Codigo.size(); ++i)
            lineas << LineaDePrecio(t.Codigo[size_t(i)], t.Descripcion[size_t(i)], t.Precio[size_t(i)],
                                    t.Unidad[size_t(i)]);
        return EscribirLineas(RutaUltimos, lineas);
    }
    // Negative lists other than -1 have no file to write.
    if (lista < 0) return false;
    DatosCotizacion* r = nullptr;
    QString ruta;
    if (!ListaNumerada(lista)) {
        r = &PreciosCotizacion;
        ruta = RutaPrecioCotizacion(NumeroDeCartilla(BodegaActual, CentroActual));
    } else {
        r = &PreciosDeLaCartilla[0];
        ruta = RutaPrecioLista(NumerosDeCartillas[size_t(lista)]);
    }
    // A record whose file could not be read is never written: doing so would replace the prices
    // still on disk with an empty or partial table.
    if (!r->NoLeido.isEmpty()) {
        MsgBox(r->NoLeido);
        return false;
    }
    if (r->Moneda.isEmpty()) r->Moneda = MonedaPorOmision();
    // The header gets the clamped count, so the count in the header always matches the number of
    // entry lines written after it.
    const int n = std::clamp<int>(r->NumeroItems, 0, MaxItemsPrecio);
    lineas << TextoPlano(int16_t(n)) + QLatin1Char(' ') + TextoPlano(r->Dia) + QLatin1Char(' ') + TextoPlano(r->Mes) +
                  QLatin1Char(' ') + TextoPlano(r->Anio) + QLatin1Char(' ') + TextoPlano(r->PorcentajeIVA) +
                  QLatin1Char(' ') + TextoPlano(r->PorcentajeRetencion) + QLatin1Char(' ') +
                  TextoPlano(r->FormaDePago) + QStringLiteral("  \"") + TextoEntreComillas(r->Moneda) +
                  QLatin1Char('"');
    for (int i = 1; i <= n; ++i)
        lineas << LineaDePrecio(r->Codigo[size_t(i)], r->Descripcion[size_t(i)], r->Precio[size_t(i)],
                                r->Unidad[size_t(i)]);
    return EscribirLineas(ruta, lineas);
}

void LeerArchivoPrecios(const QString& ruta, DatosCotizacion& registro, bool& encontrado) {
    // encontrado is set to true only after a successful read; a missing file and a failed read
    // both leave it false.
    encontrado = false;
    QStringList lineas;
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            // Only the last-prices file is reported as missing, and it keeps its earlier count.
            // Any other missing file just empties the record (NumeroItems 0), and that record is
            // then priced as new.
            if (ruta == RutaUltimos && !RutaUltimos.isEmpty())
                MsgBox(QStringLiteral("No se encontraron precios de lista en el archivo ") + ruta +
                       QStringLiteral("  Debe generarse"));
            else
                registro.NumeroItems = 0;
            registro.NoLeido.clear();
            return;
        case LecturaOpcional::Fallo:
            // The agreed prices are there but unknown: nothing may be priced or written with an empty
            // record in their place.
            registro = DatosCotizacion{};
            registro.NoLeido = MensajeNoSePudoLeer(ruta, motivo);
            MsgBox(registro.NoLeido);
            OperacionCancelada = true;
            return;
    }
    registro.NoLeido.clear();
    encontrado = true;
    // An empty file is handled as a blank header, so every value comes from whatever SepareCampos
    // leaves for an empty line.
    const int16_t campos = LeerEncabezado(lineas.isEmpty() ? QString() : lineas.first());
    int esperadas = CInt(CamposValor[1]);
    registro.Dia = CInt(CamposValor[2]);
    registro.Mes = CInt(CamposValor[3]);
    registro.Anio = CInt(CamposValor[4]);
    // A four-field header (count, day, month, year) comes from before tax fields existed, so 16%
    // VAT and 0% retention are assumed for it.
    registro.PorcentajeIVA = campos == 4 ? 16.0f : CamposValor[5];
    registro.PorcentajeRetencion = campos == 4 ? 0.0f : CamposValor[6];
    registro.FormaDePago = CInt(CamposValor[7]);
    // A missing or non-positive payment term falls back to 200.
    if (registro.FormaDePago < 1) registro.FormaDePago = 200;
    registro.Moneda = CamposTexto[8];
    if (registro.Moneda.isEmpty()) registro.Moneda = MonedaPorOmision();
    if (esperadas > MaxItemsPrecio) {
        MsgBox(QStringLiteral("El archivo ") + ruta + QStringLiteral(" indica ") + TextoPlano(int32_t(esperadas)) +
               QStringLiteral(" precios; solo se leen ") + TextoPlano(int32_t(MaxItemsPrecio)));
        esperadas = MaxItemsPrecio;
    }
    // A negative count in the header is treated as 0.
    esperadas = std::max(esperadas, 0);
    const int disponibles = std::max(int(lineas.size()) - 1, 0);  // an empty file has no header either
    const int leer = std::min(esperadas, disponibles);
    // A header that says 10 in a file with 8 lines has 7 entry lines: leer is 7, NumeroItems
    // becomes 7, and the short-file message reports 7 read against 10 announced.
    for (int i = 1; i <= leer; ++i) {
        int16_t n = 0;
        SepareCampos(lineas[i], n);
        registro.Codigo[size_t(i)] = CamposTexto[1];
        registro.Descripcion[size_t(i)] = CamposTexto[2];
        registro.Precio[size_t(i)] = CamposValor[3];
        // An empty unit becomes "KGS "; any other unit is passed through TextoFijo to four
        // characters.
        registro.Unidad[size_t(i)] =
            CamposTexto[4].trimmed().isEmpty() ? QStringLiteral("KGS ") : TextoFijo(CamposTexto[4], 4);
    }
    registro.NumeroItems = int16_t(leer);
    if (leer < esperadas) AvisarArchivoCorto(ruta, leer, esperadas);
}

void LeerPreciosUltimos(const QString& ruta) {
    // The path given is used when it is there; only a path surely not there gives way to RutaUltimos.
    QString usada = ruta;
    QString motivo;
    QStringList lineas;
    LecturaOpcional lectura = LeerLineasDeArchivo(usada, lineas, &motivo);
    // The fallback happens only when the given path is surely missing; a read failure on it is
    // reported as such and does not move on to RutaUltimos.
    if (lectura == LecturaOpcional::NoExiste && usada != RutaUltimos) {
        usada = RutaUltimos;
        lectura = LeerLineasDeArchivo(usada, lineas, &motivo);
    }
    switch (lectura) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            // The message names RutaUltimos because by this point both paths have been tried, or
            // the path given was RutaUltimos itself.
            MsgBox(QStringLiteral("No se encontró el archivo ") + RutaUltimos + QStringLiteral("  Debe generarse"));
            return;
        case LecturaOpcional::Fallo:
            ListaPrecios = TablaPrecios{};
            ListaPrecios.NoLeida = MensajeNoSePudoLeer(usada, motivo);
            MsgBox(ListaPrecios.NoLeida);
            OperacionCancelada = true;
            return;
    }
    TablaPrecios& t = ListaPrecios;
    t.NoLeida.clear();
    const int16_t campos = LeerEncabezado(lineas.isEmpty() ? QString() : lineas.first());
    // The count is held to 32767 - 50 so that the 50 spare entries added next still fit the 16-bit
    // NumeroPrecios.
    const int esperadas = std::clamp<int>(CLng(CamposValor[1]), 0, 32767 - 50);
    t.Dia = CInt(CamposValor[2]);
    t.Mes = CInt(CamposValor[3]);
    t.Anio = CInt(CamposValor[4]);
    t.PorcentajeIVA = campos == 4 ? 16.0f : CamposValor[5];
    t.PorcentajeRetencion = campos == 4 ? 0.0f : CamposValor[6];
    t.FormaDePago = CInt(CamposValor[7]);
    if (t.FormaDePago < 1) t.FormaDePago = 200;
    const int leer = std::min(esperadas, std::max(int(lineas.size()) - 1, 0));
    // The table is sized by Redimensionar to the header's count plus 50, which leaves room for
    // AgregarPrecioItem to add entries without regrowing at once.
    t.Redimensionar(esperadas + 50);
    for (int i = 1; i <= leer; ++i) {
        int16_t n = 0;
        SepareCampos(lineas[i], n);
        t.Codigo[size_t(i)] = CamposTexto[1];
        t.Descripcion[size_t(i)] = CamposTexto[2];
        t.Precio[size_t(i)] = CamposValor[3];
        t.Unidad[size_t(i)] = TextoFijo(CamposTexto[4], 4);
    }
    t.NumeroPrecios = int16_t(leer);
    if (leer < esperadas) AvisarArchivoCorto(usada, leer, esperadas);
}

// Only the outcome held in PreciosCotizacion matters here; whether the file was found is
// discarded.
void LeerPreciosCotizacion(int32_t numero) {
    bool encontrado = false;
    LeerArchivoPrecios(RutaPrecioCotizacion(numero), PreciosCotizacion, encontrado);
}

void CargarPreciosDeLaLista(int16_t lista, bool& encontrado) {
    encontrado = false;
    if (lista < 0) {
        LeerPreciosUltimos(RutaUltimos);
        return;
    }
    if (!ListaNumerada(lista)) {
        // A quotation with no schedule number yet gets one first, so the file name built below has
        // a real number.
        if (NumeroDeCartilla(BodegaActual, CentroActual) < 1) AsignarNumeroCartilla(-1);
        const QString ruta = UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\cotizaciones\\") +
                                                                 TextoPlano(NumeroDeCartilla(BodegaActual, CentroActual)) +
                                                                 QStringLiteral(".precio"));
        LeerArchivoPrecios(ruta, PreciosCotizacion, encontrado);
        // When the read failed, the list record takes a copy of the failed record, NoLeido
        // included. That way both refuse to be written, and the user sees the message once, not
        // twice.
        if (!PreciosCotizacion.NoLeido.isEmpty()) {
            // Told once: the list's record is the same unread file.
            PreciosDeLaCartilla[0] = PreciosCotizacion;
            return;
        }
        // The same quotation file is read a second time, into the list record, so both records
        // start from identical prices.
        LeerArchivoPrecios(ruta, PreciosDeLaCartilla[0], encontrado);
        return;
    }
    const QString ruta = RutaPrecioLista(NumerosDeCartillas[size_t(lista)]);
    // The list is priced anew only when its price file is surely not there: one that could not be
    // looked at keeps the agreed prices it may hold, and nothing is priced.
    QString motivo;
    switch (HallarSinMayusculas(ruta, nullptr, &motivo)) {
        case Hallazgo::Existe:
            break;
        case Hallazgo::NoExiste:
            CalcularPreciosDeLaLista(0, 0, 1);
            break;
        case Hallazgo::NoSePudoVer:
            PreciosDeLaCartilla[0] = DatosCotizacion{};
            PreciosDeLaCartilla[0].NoLeido = MensajeNoSePudoLeer(ruta, motivo);
            MsgBox(PreciosDeLaCartilla[0].NoLeido);
            OperacionCancelada = true;
            return;
    }
    LeerArchivoPrecios(ruta, PreciosDeLaCartilla[0], encontrado);
}

// Entries start at 1, so 0 means the code is not there. The first matching entry wins, and the
// search is an exact comparison of the whole code.
int16_t IndicePrecioItem(int16_t lista, const QString& codigo) {
    if (lista == -1) {
        const TablaPrecios& t = ListaPrecios;
        for (int i = 1; i <= t.NumeroPrecios && size_t(i) < t.Codigo.size(); ++i)
            if (t.Codigo[size_t(i)] == codigo) return int16_t(i);
        return 0;
    }
    if (lista < 0) return 0;
    const DatosCotizacion& r = ListaNumerada(lista) ? PreciosDeLaCartilla[0] : PreciosCotizacion;
    const int n = std::clamp<int>(r.NumeroItems, 0, MaxItemsPrecio);
    for (int i = 1; i <= n; ++i)
        if (r.Codigo[size_t(i)] == codigo) return int16_t(i);
    return 0;
}

bool AgregarPrecioItem(int16_t lista, const QString& codigo, const QString& descripcion, float precio,
                       bool reemplazar, const QString& unidad) {
    // Only -1, -9999 and non-negative lists are accepted.
    if (lista < 0 && lista != -1 && lista != -9999) {
        MsgBox(QStringLiteral("Error en número de pedido (error 2396)"));
        return false;
    }
    // For -9999 the lookup is made with list 0 in IndicePrecioItem.
    int16_t i = IndicePrecioItem(lista == -9999 ? int16_t(0) : lista, codigo);
    // Without reemplazar, a code already present is left untouched and the call answers false.
    if (!reemplazar && i != 0) return false;
    if (lista == -1) {
        TablaPrecios& t = ListaPrecios;
        if (i == 0) {
            // NumeroPrecios is 16-bit, so a full table refuses a new code and answers false.
            if (t.NumeroPrecios >= 32767) return false;
            i = ++t.NumeroPrecios;
            // Asegurar is given the new count plus one, since index i must be valid in every
            // column.
            t.Asegurar(i + 1);
        }
        t.Descripcion[size_t(i)] = descripcion;
        t.Precio[size_t(i)] = precio;
        t.Codigo[size_t(i)] = codigo;
        t.Unidad[size_t(i)] = TextoFijo(unidad, 4);
        return true;
    }
    DatosCotizacion& r = *RegistroDeDestino(lista);
    if (i == 0) {
        // The quotation and list records have a fixed capacity of MaxItemsPrecio entries; at that
        // limit a new code is refused.
        if (r.NumeroItems >= MaxItemsPrecio) return false;
        i = ++r.NumeroItems;
    }
    r.Descripcion[size_t(i)] = descripcion;
    r.Precio[size_t(i)] = precio;
    r.Codigo[size_t(i)] = codigo;
    r.Unidad[size_t(i)] = TextoFijo(unidad, 4);
    return true;
}

void CrearArchivosDePrecios() {
    const QString datos = CarpetaBodegaActual();
    for (const char* carpeta : {"\\Cotizaciones", "\\precios"}) {
        const QString ruta = UnirRuta(datos, QString::fromLatin1(carpeta));
        if (!ExisteCarpeta(ruta)) CrearCarpeta(RutaLocal(ruta), true);
    }
    RutaUltimos = UnirRuta(datos, QStringLiteral("\\precios\\Ultimos.precio"));
    // The flag is cleared here, so a cancellation from an earlier run does not stop the writing
    // below; each reader sets it again if it fails.
    OperacionCancelada = false;
    bool encontrado = false;
    if (EdicionActiva.PreciosDeEmpresa) {
        LeerListaDePrecios();
        // The company's list is written as the last prices only when it was read without
        // cancellation.
        if (!OperacionCancelada) GrabarArchivoPrecios(-1);
        return;
    }
    // Only last prices that are surely not there are made anew: a file the system could not look at
    // (an I/O error, a shared folder's stale handle) is left as it is and the prices stop here.
    QString motivo;
    switch (HallarSinMayusculas(RutaUltimos, nullptr, &motivo)) {
        case Hallazgo::Existe:
            CargarPreciosDeLaLista(-1, encontrado);
            return;
        case Hallazgo::NoSePudoVer:
            // The table stays not read: pricing that does not come through here (Torvalle) refuses it.
            ListaPrecios = TablaPrecios{};
            ListaPrecios.NoLeida = QStringLiteral("No fue posible ver si existe el archivo   ") + RutaUltimos +
                                   QStringLiteral("\r") + motivo;
            MsgBox(ListaPrecios.NoLeida);
            OperacionCancelada = true;
            return;
        case Hallazgo::NoExiste:
            break;
    }
    // The program folder's template becomes the last prices. Only a template surely not there gives
    // way to fictitious prices: one that could not be looked at or read whole is told, and the price
    // table stays not read, so nothing is priced with it.
    const QString plantilla = UnirRuta(CarpetaPrograma(), QStringLiteral("\\figurador.precio"));
    QByteArray contenido;
    switch (LeerArchivoHallado(plantilla, contenido, &motivo)) {
        case LecturaOpcional::Leido: {
            QString error;
            if (ReemplazarArchivo(RutaLocal(RutaUltimos), contenido, &error)) {
                CargarPreciosDeLaLista(-1, encontrado);
                return;
            }
            MsgBox(QStringLiteral("No fue posible copiar el archivo ") + plantilla + QStringLiteral("  en  ") +
                   RutaUltimos + QStringLiteral("\r") + error);
            break;
        }
        case LecturaOpcional::Fallo:
            ListaPrecios = TablaPrecios{};
            ListaPrecios.NoLeida = MensajeNoSePudoLeer(plantilla, motivo);
            MsgBox(ListaPrecios.NoLeida);
            OperacionCancelada = true;
            return;
        case LecturaOpcional::NoExiste:
            break;
    }
    // Fictitious prices list every bar and mesh type, and they are written as the last prices: while
    // the mesh catalogue could not be read they would be written without its types. It is read again
    // first, and the prices stop with its reason while it still cannot be; read whole now, the working
    // table is what it is with the catalogue read all along, and the prices are made from it.
    if (ReleerMallasNoLeidas() == LecturaMallas::NoLeidas) {
        ListaPrecios = TablaPrecios{};
        ListaPrecios.NoLeida = MallasNoLeidas;
        MsgBox(ListaPrecios.NoLeida);
        OperacionCancelada = true;
        return;
    }
    MsgBox(QStringLiteral("Se creó un archivo de precios ficticio"));
    MsgBox(QStringLiteral("No se encontró el archivo   ") + RutaUltimos);
    ListaPrecios = TablaPrecios{};
    ListaPrecios.Redimensionar(50);
    // BaseDePesos chooses which of the two reference sets (index 0 or 1) names the bar entries.
    const size_t base = BaseDePesos == 1 ? 1 : 0;
    const QString kgs = QStringLiteral("KGS");
    // Each bar type gets one entry per standard length greater than 0, plus a coil entry and a
    // figured-bar entry. Each mesh type gets standard, special and super-special entries. Every
    // entry is priced 1 in KGS. Because reemplazar is true, a code shared by two items is stored
    // once, with the later description.
    for (int b = 1; b <= std::clamp<int>(NumeroBarras, 0, MaxBarras); ++b) {
        const TipoBarra& t = Barras[size_t(b)];
        for (int k = 1; k <= std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra); ++k)
            if (t.LongitudEstandar[size_t(k)] > 0)
                AgregarPrecioItem(-1, t.RefLongitud[base][size_t(k)],
                                  QStringLiteral("Barra estándar L=") + Str(t.LongitudEstandar[size_t(k)]), 1, true, kgs);
        AgregarPrecioItem(-1, t.ReferenciaChipa, QStringLiteral("BARRA EN CHIPA"), 1, true, kgs);
        AgregarPrecioItem(-1, t.RefFigurada[base], QStringLiteral("Barra figurada"), 1, true, kgs);
    }
    for (int m = 1; m <= std::clamp<int>(NumeroMallas, 0, MaxMallas); ++m) {
        const TipoMalla& t = Mallas[size_t(m)];
        AgregarPrecioItem(-1, t.ReferenciaEstandar, QStringLiteral("Malla estándar"), 1, true, kgs);
        AgregarPrecioItem(-1, t.ReferenciaEspecial, QStringLiteral("Malla especial"), 1, true, kgs);
        AgregarPrecioItem(-1, t.ReferenciaSuperEspecial, QStringLiteral("Malla super especial"), 1, true, kgs);
    }
    // The fictitious table takes its date from the order being created, and is then written as the
    // last prices so that the next run reads it from file.
    ListaPrecios.Dia = FechaCreacionPedido.Dia;
    ListaPrecios.Mes = FechaCreacionPedido.Mes;
    ListaPrecios.Anio = FechaCreacionPedido.Ano;
    GrabarArchivoPrecios(-1);
}
