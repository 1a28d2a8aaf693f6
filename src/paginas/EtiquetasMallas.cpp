// The mesh labels of a list slot: one column of labels down the page, each item placed by the layout
// file of the layout folder, over an optional background picture.
#include <QDate>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>

#include "entorno/Consecutivos.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "paginas/EtiquetasBarras.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/TextosEtiquetas.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

namespace {

using LineaEtiquetaMalla = std::array<float, 4>;
constexpr int LineasDeDiseno = 17;

// Positions are kept in centimetres (layout millimetres divided by 10) and turned into twips only
// when drawn.
double T(float cm) {
    return double(CmATwips(cm));
}

// One line of the layout as one item: the whole line when it is enclosed in double quotes, else up
// to its first comma; its numbers are separated by blanks, and a number missing reads as 0.
LineaEtiquetaMalla LeerLineaDeDiseno(const QString& linea) {
    QString item = linea.trimmed();
    if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
        item = item.mid(1, item.size() - 2);
    else if (const qsizetype coma = item.indexOf(QLatin1Char(',')); coma >= 0)
        item = item.left(coma);
    const QStringList partes = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    LineaEtiquetaMalla r{};
    // At most four numbers are kept; any beyond the fourth are ignored.
    for (int i = 0; i < 4 && i < partes.size(); ++i) r[size_t(i)] = float(Val(partes[i]));
    return r;
}

}  // namespace

void ImprimirEtiquetasMallas(SuperficieImpresion& s, int16_t lista, bool recalcular) {
    if (lista < 0 || lista > MaxListas) return;
    const QImage fondo = CargarImagenDeDiseno(QStringLiteral("etiquetamallas.dat"));
    // Without its layout there is nothing to place the items by: no labels.
    const QString ruta = ArchivoDeDiseno(QStringLiteral("Etiquetasmallas.txt"));
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) return;
    // Record 0 is the label frame (line 1); records 1..13 the items of lines 3, 5 and 7 to 17.
    std::array<LineaEtiquetaMalla, 14> d{};
    int k = 0;
    for (int n = 1; n <= LineasDeDiseno; ++n) {
        if (n == 2 || n == 4 || n == 6) continue;
        d[size_t(k++)] = n <= lineas.size() ? LeerLineaDeDiseno(lineas[n - 1]) : LineaEtiquetaMalla{};
    }
    // The frame's left, width and height are millimetres, while its top is taken as centimetres
    // and used as the top of each new page.
    const float izquierdaMm = d[0][0], arribaCm = d[0][1], anchoFondoMm = d[0][2], altoMm = d[0][3];

    // The loop reads Filas, so any rebuild has to happen before it.
    if (recalcular) ActualizarListas(lista, 0, 0, 0, 0, 0);
    const int16_t filas = Filas.NumeroFilas;
    MostrarAvancePaginas(0, filas + 1);
    float arriba = 0;
    bool primera = true;
    const DatosGenerales& cab = Cabeceras[size_t(lista)];
    const QString fecha = QLocale(QLocale::Spanish).toString(QDate::currentDate(), QStringLiteral("dd-MMMM-yyyy"));
    std::vector<QString> textos;

    for (int16_t r = 1; r <= filas; ++r) {
        const size_t f = size_t(r);
        // Only rows of type 7 with a positive quantity get labels. Their index selects the mesh,
        // and an index out of range falls back to mesh 0.
        if (Filas.CantidadFila[f] <= 0 || Filas.TipoFila[f] != 7) continue;
        const int16_t im = Filas.IndiceFila[f];
        const TipoMalla& malla = Mallas[size_t(im >= 0 && im <= MaxMallas ? im : 0)];
        // This is the weight limit per label. With a package size below 9999 it is one package's
        // weight plus 1, for example 3 × 10 meshes × measure 15 + 1 = 451.
        // RepartirLineaEnEtiquetas turns the limit into the label count.
        int32_t limite = PesoMaximoPorEtiqueta + 1;
        if (malla.MallasPorPaquete < 9999)
            limite = CLng(double(malla.PesoPorMetroCuadrado) * malla.MallasPorPaquete * Filas.MedidaFila[f] + 1);
        QString salida;
        int16_t columna = -1;
        // AnalizarLinea fills LineasAnalizadas, and entry 0 supplies the sheet width and length
        // printed below.
        AnalizarLinea(TextoPlano(Filas.CantidadFila[f]) + QStringLiteral("  ") + Filas.TextoFila[f], 0, 0, salida,
                      columna, 0);
        const LineaAnalizada r0 = LineasAnalizadas[0];
        int16_t cuenta = 0;
        RepartirLineaEnEtiquetas(cuenta, textos, r, limite);
        // The first row with labels starts one label height above 0, so the first step down puts
        // it at 0. For example, altoMm 50 gives -5 and then 0.
        if (cuenta > 0 && primera) {
            arriba = -(altoMm / 10);
            primera = false;
        }
        const std::array<QString, 13> items = {
            fecha,
            NumeroConsecutivo(lista) + QStringLiteral(" / ") + TextoPlano(r),
            malla.Nomenclatura[1],
            TextoPlano(Filas.CantidadFila[f]),
            Format(Filas.PesoFila[f], QStringLiteral("###.0")),
            Format(r0.AnchoLamina * 1000, QStringLiteral("####")),
            Format(r0.LargoLamina * 1000, QStringLiteral("####")),
            Format(malla.DiametroTransversal, QStringLiteral("##0.0")),
            Format(malla.DiametroLongitudinal, QStringLiteral("##0.0")),
            Format(malla.SeparacionTransversal * 1000, QStringLiteral("##0.0")),
            Format(malla.SeparacionLongitudinal * 1000, QStringLiteral("##0.0")),
            cab.NombreCliente,
            cab.NombreObra,
        };
        for (int16_t l = 1; l <= cuenta; ++l) {
            const float izquierda = izquierdaMm / 10;
            // Labels stack down by one label height each. When the next one would pass the page
            // height, a new page starts at the frame's top.
            arriba += altoMm / 10;
            if (s.PageHeight() < T(arriba + altoMm / 10)) {
                arriba = arribaCm;
                s.NewPage();
                ++BasePaginas;
            }
            // The style is applied again before each item, so a size shrunk to fit one item does
            // not carry over to the next.
            EstiloTexto estilo;
            estilo.Fuente = QStringLiteral("arial");
            estilo.Tamano = 10;
            AplicarEstiloDeTexto(s, estilo, 0);
            if (!fondo.isNull()) {
                s.X1(T(izquierda));
                s.Y1(T(arriba));
                s.X2(T(izquierda) + T(anchoFondoMm / 10));
                s.Y2(T(arriba) + T(altoMm / 10));
                s.Picture(fondo);
            }
            for (size_t i = 0; i < items.size(); ++i) {
                const LineaEtiquetaMalla& n = d[i + 1];
                // A record without a positive width and height hides its item.
                if (!(n[2] > 0) || !(n[3] > 0)) continue;
                AplicarEstiloDeTexto(s, estilo, 0);
                s.CurrentX(T(izquierda + n[0] / 10));
                s.CurrentY(T(arriba + n[1] / 10));
                float tamano = estilo.Tamano;
                AjustarFuenteAlAncho(s, items[i], tamano, n[2]);
                s.Print(items[i]);
            }
        }
    }
    // The surface is left with its text angle at 0.
    s.TextAngle(0);
    MostrarAvancePaginas(0, filas + 1);
}
