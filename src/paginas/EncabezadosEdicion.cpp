/*
 * Prints the order headers and the cutting-list header that some editions use in place of the
 * default header. ImprimirEncabezadoDeEdicion chooses by the enum value. The two order headers
 * share ImprimirPedido, which DisenoPedido sets up with the box geometry and with whether a
 * delivery date is shown. The cutting-list header draws a fixed three-band box with labels and
 * centred texts. Its texts come from the list's header record, clamped to a valid index, and from
 * the globals FechaCartilla and FechaCreacionPedido.
 */
#include "cartilla/Cartilla.h"
#include "paginas/EncabezadosEdicion.h"

#include <QString>
#include <algorithm>

#include "archivos/ArchivosPedido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "catalogos/Clientes.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

double T(float cm) {
    return double(CmATwips(cm));
}

const DatosGenerales& Datos(int16_t lista) {
    return Cabeceras[size_t(std::clamp<int>(lista, 0, MaxListas))];
}

// Day, month and year as Str gives them, joined with slashes.
QString Fecha(int16_t dia, int16_t mes, int16_t ano) {
    return Str(dia) + QStringLiteral("/") + Str(mes) + QStringLiteral("/") + Str(ano);
}
QString FechaLista() {
    return Fecha(FechaCartilla.Dia, FechaCartilla.Mes, FechaCartilla.Ano);
}
QString FechaDelPedido() {
    return Fecha(FechaCreacionPedido.Dia, FechaCreacionPedido.Mes, FechaCreacionPedido.Ano);
}

// Sets the base size and shrinks it so that the text is no wider than the field (twips).
void Ajustar(SuperficieImpresion& s, const QString& texto, double tamano, double campo) {
    s.FontSize(tamano);
    const double ancho = s.TextWidth(texto);
    if (ancho > campo && ancho > 0) s.FontSize(tamano * campo / ancho);
}

// The order header of the first design, with its box at (left, top) twips, `ancho` twips wide and
// `filas` rows of 0.6 cm high.
struct DisenoPedido {
    double izquierda, arriba, ancho;
    // The box height is filas times 0.6 cm, and the labels use rows 1 to 5.
    float filas;
    double bordeDerecho;  // where the right-hand labels end
    double xDerecha;      // where the right-hand values start
    bool entrega;         // the delivery-date member
};

void ImprimirPedido(SuperficieImpresion& s, int16_t lista, const DisenoPedido& d) {
    const DatosGenerales& g = Datos(lista);
    const double fila = T(0.6f);
    s.BrushStyle(bsTransparent);
    s.PenColor(ColorCuadros);
    s.FontName(QStringLiteral("arial"));
    s.FontSize(11);
    s.FontBold(true);
    s.FontUnderline(true);
    s.PenWidth(T(0.05f));
    s.DrawRectangle(d.izquierda, d.arriba, d.izquierda + d.ancho, d.arriba + d.filas * fila, T(0.3f));
    // The text height is measured at the current font each time. Values shrunk by Ajustar
    // therefore sit a little lower in their row than the labels.
    auto y = [&](int k) { return d.arriba + k * fila - s.TextHeight(QStringLiteral("A")); };
    auto izquierda = [&](int k, const QString& texto) {
        s.CurrentX(d.izquierda + T(0.3f));
        s.CurrentY(y(k));
        s.Print(texto);
    };
    auto derecha = [&](int k, const QString& texto) {
        s.CurrentX(d.bordeDerecho - s.TextWidth(texto));
        s.CurrentY(y(k));
        s.Print(texto);
    };
    izquierda(1, QStringLiteral("Pedido N."));
    izquierda(2, QStringLiteral("Obra"));
    derecha(2, QStringLiteral("Tel."));
    izquierda(3, QStringLiteral("Dirección Obra"));
    izquierda(4, QStringLiteral("Cliente"));
    derecha(4, QStringLiteral("Tel."));
    izquierda(5, QStringLiteral("Digitó"));
    derecha(5, d.entrega ? QStringLiteral("Fecha entrega") : QStringLiteral("Fecha digitación"));
    s.FontBold(false);
    s.FontUnderline(false);
    auto valor = [&](int k, double x, float campo, const QString& texto) {
        Ajustar(s, texto, 10, T(campo));
        s.CurrentX(x);
        s.CurrentY(y(k));
        s.Print(texto);
    };
    // The delivery design puts "Prov. " before the number.
    const QString numero = Str(ObtenerNumeroDeCartilla(BodegaActual, 0));
    valor(4, d.izquierda + T(1.8f), 6.5f, g.NombreCliente);
    valor(4, d.xDerecha, 3.0f, g.TelefonoOficina);
    valor(1, d.izquierda + T(2.3f), 6.5f, d.entrega ? QStringLiteral("Prov. ") + numero : numero);
    valor(2, d.izquierda + T(1.4f), 7.0f, g.NombreObra);
    valor(2, d.xDerecha, 3.0f, g.TelefonoObra);
    valor(3, d.izquierda + T(3.3f), 9.5f, g.DireccionObra);
    // The delivery design shows the list date after the typist and the order creation date on the
    // right. The entry design shows the list date on the right.
    if (d.entrega) {
        valor(5, d.izquierda + T(2.0f), 7.0f, g.DigitadoPor + QStringLiteral("    (") + FechaLista() + QStringLiteral(")"));
        valor(5, d.xDerecha, 3.0f, FechaDelPedido());
    } else {
        valor(5, d.izquierda + T(2.0f), 7.0f, g.DigitadoPor);
        valor(5, d.xDerecha, 3.0f, FechaLista());
    }
}

}  // namespace

// The last two parameters are not used, and Ninguno prints nothing.
void ImprimirEncabezadoDeEdicion(SuperficieImpresion& s, EncabezadoDeEdicion cual, int16_t lista, bool, int32_t) {
    switch (cual) {
    case EncabezadoDeEdicion::PedidoEntrega:
        ImprimirEncabezadoPedidoEntrega(s, lista);
        break;
    case EncabezadoDeEdicion::PedidoDigitacion:
        ImprimirEncabezadoPedidoDigitacion(s, lista);
        break;
    case EncabezadoDeEdicion::Despiece:
        ImprimirEncabezadoDespiece(s, lista);
        break;
    case EncabezadoDeEdicion::Ninguno:
        break;
    }
}

void ImprimirEncabezadoPedidoEntrega(SuperficieImpresion& s, int16_t lista) {
    float caja[4];
    std::copy(CajaPedidoPorOmision, CajaPedidoPorOmision + 4, caja);
    // rgb.txt is read where the layout folder holds the header box file; a missing or short one
    // leaves the defaults.
    if (ExisteArchivo(RutaLocal(ArchivoDeDiseno(QStringLiteral("margenes.txt"))))) {
        float leidos[4];
        if (LeerNumerosDeDiseno(ArchivoDeDiseno(QStringLiteral("rgb.txt")), 4, leidos))
            std::copy(leidos, leidos + 4, caja);
    }
    // The numbers go in without conversion, read as top, left, width and number of rows. The first
    // three are therefore twips, like the defaults in CajaPedidoPorOmision.
    ImprimirPedido(s, lista, {caja[1], caja[0], caja[2], caja[3], T(16.3f), T(16.5f), true});
}

void ImprimirEncabezadoPedidoDigitacion(SuperficieImpresion& s, int16_t lista) {
    // The box is 10 cm from the left and 0.8 cm down, 9.8 cm wide, and 5.2 rows tall, which is
    // 3.12 cm.
    ImprimirPedido(s, lista, {T(10.0f), T(0.8f), T(9.8001f), 5.2f, T(17.3f), T(17.5f), false});
}

void ImprimirEncabezadoDespiece(SuperficieImpresion& s, int16_t lista) {
    const DatosGenerales& g = Datos(lista);
    const float arriba = 0.8f, x0 = 7.0f, w = 12.5f;
    s.BrushStyle(bsTransparent);
    s.PenColor(ColorCuadros);
    s.FontName(QStringLiteral("arial"));
    s.FontSize(6);
    s.FontBold(true);
    s.FontUnderline(false);
    s.PenWidth(T(0.05f));
    s.DrawRectangle(T(x0), T(arriba), T(x0 + w), T(arriba + 3.1f));
    // The logo cell at the left is outlined only when ColocarLogotipo is 0.
    if (ColocarLogotipo == 0) s.DrawRectangle(T(1.5f), T(arriba), T(x0), T(arriba + 3.1f));
    // The lines at 2.0 and 3.1 cm split the 0.8 to 3.9 cm box into the client, work and bottom
    // bands.
    s.DrawLine(T(x0), T(arriba + 1.2f), T(x0 + w), T(arriba + 1.2f));
    s.DrawLine(T(x0), T(arriba + 2.3f), T(x0 + w), T(arriba + 2.3f));
    s.PenWidth(T(0.02f));
    struct Rotulo {
        float banda;
        float x;
        const char* texto;
    };
    const Rotulo rotulos[] = {
        {arriba, x0, "CLIENTE"},
        {arriba + 1.2f, x0, "OBRA"},
        {arriba + 2.3f, x0, "ORDENÓ"},
        {arriba, x0 + 2 * w / 3, "DESPIECE Nº"},
        {arriba + 1.2f, x0 + 2 * w / 3, "TELEFONOS"},
        {arriba + 2.3f, x0 + 0.25f * w, "P.V. No"},
        {arriba + 2.3f, x0 + 0.4f * w, "VENDIÓ"},
        {arriba + 2.3f, x0 + 0.5f * w, "DIGITÓ"},
        {arriba + 2.3f, x0 + 0.6f * w, "ELABORADO EL"},
        {arriba + 2.3f, x0 + 0.8f * w, "ENTREGADO EL"},
    };
    for (const Rotulo& r : rotulos) {
        // Each label gets a 1.2 cm underline 0.3 cm below its band top, and a left tick unless it
        // sits at the box edge.
        s.DrawLine(T(r.x), T(r.banda + 0.3f), T(r.x + 1.2f), T(r.banda + 0.3f));
        if (r.x != x0) s.DrawLine(T(r.x), T(r.banda), T(r.x), T(r.banda + 0.3f));
        s.CurrentX(T(r.x + 0.1f));
        s.CurrentY(T(r.banda + 0.05f));
        s.Print(QString::fromUtf8(r.texto));
    }

    auto centrado = [&](double c, const QString& texto) {
        s.CurrentX(T(float(c)) - s.TextWidth(texto) / 2);
        s.Print(texto);
    };
    auto fuente = [&](double tamano, bool negrita) {
        s.FontSize(tamano);
        s.FontBold(negrita);
    };
    // x0 + w/3 is about 11.17 cm, the middle of the left two thirds (7 to 15.33 cm), where the
    // names are centred.
    const double centro = x0 + w / 3;
    // Customer name and its tax identifier below it.
    fuente(11, true);
    // The name shrinks to fit 8.33 cm. The 8 pt line below it is not fitted.
    Ajustar(s, g.NombreCliente, 11, T(2 * w / 3));
    s.CurrentY(T(arriba + 0.3f + 0.05f));
    centrado(centro, g.NombreCliente + QStringLiteral("\r"));
    fuente(8, false);
    centrado(centro, QStringLiteral("NIT o C.C. ") + g.Nit + QStringLiteral("    (") + g.NumeroObra.trimmed() +
                         QStringLiteral(")"));
    // Work name and address.
    fuente(11, true);
    Ajustar(s, g.NombreObra, 11, T(2 * w / 3));
    s.CurrentY(T(arriba + 1.2f + 0.3f));
    centrado(centro, g.NombreObra + QStringLiteral("\r"));
    fuente(8, false);
    centrado(centro, g.DireccionObra);
    // The schedule-number cell.
    fuente(14, true);
    // The number cell always shows S/N, centred on 1.55 cm, halfway between 1.1 and 2.0 cm.
    const QString sinNumero = QStringLiteral("S/N");
    s.CurrentX(T(x0 + 2 * w / 3));
    s.CurrentY((T(arriba + 0.3f) + T(arriba + 1.2f)) / 2 - s.TextHeight(sinNumero) / 2);
    s.Print(sinNumero + QStringLiteral("\r"));
    fuente(7, false);
    const QString obra = QStringLiteral("OBRA:  ") + g.TelefonoObra;
    s.CurrentX(T(x0 + 2 * w / 3));
    // The phones sit at the quarter points of the 0.8 cm space, at 2.5 cm and 2.9 cm down.
    s.CurrentY(T(arriba + 1.5f + (1.1f - 0.3f) / 4) - s.TextHeight(obra) / 2);
    s.Print(obra);
    const QString oficina = QStringLiteral("OFICINA:  ") + g.TelefonoOficina;
    s.CurrentX(T(x0 + 2 * w / 3));
    s.CurrentY(T(arriba + 1.5f + 3 * (1.1f - 0.3f) / 4) - s.TextHeight(oficina) / 2);
    s.Print(oficina);
    // The bottom band.
    auto abajo = [&](float x, double tamano, bool negrita, const QString& texto) {
        fuente(tamano, negrita);
        s.CurrentX(T(x));
        // The bottom values are centred on 3.65 cm, halfway between 3.4 and 3.9 cm.
        s.CurrentY((T(arriba + 2.6f) + T(arriba + 3.1f)) / 2 - s.TextHeight(texto) / 2);
        s.Print(texto);
    };
    abajo(x0 + 0.1f, 7, false, g.PedidoPor);
    // The list name is the one bottom value printed at 9 pt bold, under "P.V. No".
    abajo(x0 + 0.25f * w, 9, true, g.NombreCartilla);
    abajo(x0 + 0.4f * w, 7, false, g.VendidoPor);
    abajo(x0 + 0.5f * w, 7, false, g.DigitadoPor);
    abajo(x0 + 0.6f * w, 7, false, FechaLista());
    abajo(x0 + 0.8f * w, 7, false, FechaDelPedido());
}
