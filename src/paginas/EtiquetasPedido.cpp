// Order labels, vertical labels and the load-label frame.
#include "paginas/EtiquetasPedido.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/ExportacionFiguras.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasImpresion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "paginas/TextosEtiquetas.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ColorVB.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

// The position in cm of the next order label is shared with the vertical labels and kept between
// calls.
LogosDeEtiquetasPedido LogosEtiquetasPedido;
// An x of 5.0 makes the next order label start a new row at the left.
float XEtiquetaPedido = 5.0f;
// Starting at -8.8, the first row lands at -8.8 + 9.31 = 0.51 cm with the usual height h.
float YEtiquetaPedido = -8.8f;

namespace {

// Set once a vertical label has been placed since IniciarEtiquetasPedido: a later slot continues
// below it instead of starting again at the top of the sheet.
bool verticalesEnDocumento = false;

// Callers work in centimetres, and every coordinate passes through here on its way to the surface.
double T(float cm) {
    return double(CmATwips(cm));
}

const Edicion& Ed() {
    return EdicionActiva;
}

// Only the answer is used; the value EsBarraRectaEstandar writes into k is discarded.
bool EsRectaEstandar(const QString& linea) {
    float k = 0;
    return EsBarraRectaEstandar(linea, k);
}

// The parts of a row: its element parts with DividirEtiquetas, else one empty part.
std::vector<QString> PartesDeFila(int16_t fila) {
    // Without DividirEtiquetas the single empty part gives each row exactly one label.
    std::vector<QString> partes;
    if (!DividirEtiquetas) {
        partes.emplace_back();
        return partes;
    }
    QString resto = Filas.DescripcionFila[size_t(fila)];
    // The description splits after each "]." and keeps the "]" but drops the ".". For example,
    // A[1].B[2].C gives A[1] and B[2]. Text after the last "]." is dropped, so a description
    // without "]." yields no parts and no labels.
    for (qsizetype p = resto.indexOf(QLatin1String("].")); p >= 0; p = resto.indexOf(QLatin1String("]."))) {
        partes.push_back(resto.left(p + 1));
        resto = resto.mid(p + 2);
    }
    return partes;
}

// The "-part" suffix appears only when the row has several parts, for example part 2 of 3 of row
// 12 ends in "-2".
QString NumeroDeEtiqueta(int16_t fila, int16_t parte, int16_t partes) {
    QString t = QStringLiteral(" ") + Str(fila);
    if (partes > 1) t += QStringLiteral("-") + TextoPlano(parte);
    return t;
}

void DibujarImagen(SuperficieImpresion& s, const ImagenEtiqueta& imagen) {
    // This draws into the picture rectangle the caller set with X1..Y2; an empty holder draws
    // nothing.
    if (!imagen.Vacia()) s.Picture(imagen.Imagen);
}

// A text written downwards, fitted to `ancho` cm with text style 8, centred on (cx, cy) in twips
// measured after fitting; `desplazamiento` +1 puts the text's height to the right of cx, -1 to the
// left. Style 8 keeps its size.
void TextoAbajo(SuperficieImpresion& s, const QString& texto, float ancho, double cx, double cy, int desplazamiento) {
    // Callers set the text angle to -900 first. The text then runs down the page, so its width is
    // measured along y and its height along x, as the centring below assumes.
    EstiloTexto& estilo = EstilosTexto[8];
    const float anterior = estilo.Tamano;
    float tamano = estilo.Tamano;
    AjustarFuenteAlAncho(s, texto, tamano, ancho);
    s.CurrentX(cx + desplazamiento * s.TextHeight(texto) / 2);
    s.CurrentY(cy - s.TextWidth(texto) / 2);
    s.Print(texto);
    // Style 8's stored size is put back after printing.
    estilo.Tamano = anterior;
}

// The order labels' logo by edition, stretched into the picture rectangle already set; an edition
// without a picture, or a holder that has none, leaves the place empty.
void LogoDePedido(SuperficieImpresion& s, float x, float y) {
    // The first matching edition wins. From Quillon on, the branches ignore LogoEnEtiquetas.
    const Edicion& e = Ed();
    const LogosDeEtiquetasPedido& im = LogosEtiquetasPedido;
    const QImage* logo = nullptr;
    if (e.Ulmeta && LogoEnEtiquetas != 0) {
        // SubCodigo 0 takes the doravel picture, and a positive SubCodigo within the holder's
        // count takes that picture. A negative one, or one past the end, gives no logo.
        if (e.SubCodigo == 0)
            logo = &im.doravel;
        else if (e.SubCodigo > 0 && size_t(e.SubCodigo) < im.ImagenUlmeta1.size())
            logo = &im.ImagenUlmeta1[size_t(e.SubCodigo)];
    } else if (e.Krastel && LogoEnEtiquetas != 0) {
        // Krastel overrides the caller's 4.0 × 1.2 cm rectangle with a 2.5 × 1.5 cm one at (x +
        // 1.2, y + 0.1).
        const double izquierda = T(x + 1.2f), arriba = T(y + 0.1f);
        s.X1(izquierda);
        s.Y1(arriba);
        s.X2(izquierda + T(2.5f));
        s.Y2(arriba + T(1.5f));
        logo = &im.ImagenKrastel;
    } else if (e.Quillon) {
        logo = &ImagenesEtiquetas.ImagenQuillonEtiquetas.Imagen;
    } else if (e.Vastrel) {
        logo = &im.ImagenVastrel;
    } else if (e.Marbeta) {
        logo = &im.ImagenMaBe;
    } else if (e.Pellux) {
        logo = &im.ImagenPellux;
    } else if (e.EdicionGrupoC || e.Cardal || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar ||
               e.Halvern || e.Dravon || e.Vimbre || e.Brontal) {
        logo = &im.ImagenX;
    } else if (e.Quenzel) {
        logo = &im.ImagenQuenzel;
    }
    if (logo && !logo->isNull()) s.Picture(*logo);
}

// The mark box " E " or " S " with its top-left corner in twips, `m` across and `n` down.
void Marca(SuperficieImpresion& s, const QString& marca, double x, double y, bool centrada) {
    // The mark is printed as white bold size-12 text turned downwards on a solid black box.
    s.BrushStyle(bsSolid);
    s.TextColor(RGB(255, 255, 255));
    s.TextAngle(-900);
    s.FontBold(true);
    s.BrushColor(RGB(0, 0, 0));
    s.FontSize(12);
    // m is the box size across (the text height, widened by 1.2 unless centred), and n is the size
    // down (1.2 × the text width).
    const double m = (centrada ? 1.0 : 1.2) * s.TextHeight(marca);
    const double n = 1.2 * s.TextWidth(marca);
    if (centrada) {
        // Order labels: the box ends at y, and the mark is centred along it.
        s.DrawRectangle(x, y - n, x + m, y);
        s.CurrentX(x + m);
        s.CurrentY(y - n / 2 - s.TextWidth(marca) / 2);
    } else {
        s.DrawRectangle(x, y, x + m, y + n);
        s.CurrentX(x + 0.9 * m);
        s.CurrentY(y);
    }
    s.Print(marca);
    // The brush goes back to transparent so that later rectangles draw as outlines only.
    s.BrushStyle(bsTransparent);
    s.BrushColor(RGB(255, 255, 255));
}

// The program folder's data file of the vertical labels.
QString ArchivoDeDatos(const QString& nombre) {
    // The folder path is built with backslashes and handed to RutaLocal.
    return RutaLocal(CarpetaPrograma() + QStringLiteral("\\scandisk\\cookies\\datos\\files\\") + nombre);
}

}  // namespace

// This is called at the start of each document. The first order label then opens a new row, and
// the first vertical slot starts at the top of a sheet.
void IniciarEtiquetasPedido() {
    XEtiquetaPedido = 5.0f;
    YEtiquetaPedido = -8.8f;
    verticalesEnDocumento = false;
}

void ImprimirEtiquetasPedido(SuperficieImpresion& s, int16_t lista, bool numerar) {
    if (lista < 0 || lista > MaxListas) return;
    const Edicion& e = Ed();
    // Lh is the width of the location band. When two-thirds of the label height is less than it,
    // it becomes one third. For example, height 6 with location height 5 gives 4 < 5, so Lh = 2.
    float Lh = AlturaUbicacionEtiqueta;
    if (AlturaEtiqueta * 2 / 3 < Lh) Lh = AlturaEtiqueta / 3;
    // h is the label height. a and b are the inner frame's top and bottom insets, and Vimbre has
    // none.
    const float h = e.Vimbre ? 12.1f : 9.31f;
    const float a = e.Vimbre ? 0.0f : 1.9f;
    const float b = e.Vimbre ? 0.0f : 0.1f;
    const float W = AnchoEtiqueta;
    // The rows are always rebuilt here, since this view has no recalcular switch.
    ActualizarListas(lista, 0, 0, 0, 0, 0);
    const int16_t filas = Filas.NumeroFilas;
    MostrarAvancePaginas(0, filas + 1);
    const DatosGenerales& cab = Cabeceras[size_t(lista)];

    for (int16_t r = 1; r <= filas; ++r) {
        const QString linea1000 = QStringLiteral("1000  ") + Filas.TextoFila[size_t(r)];
        // Each line is classified with a quantity of 1000. Standard straight bars are skipped
        // unless ImprimirEtiquetasEstandar is set.
        if (ImprimirEtiquetasEstandar == 0 && EsRectaEstandar(linea1000)) continue;
        MostrarAvancePaginas(r, filas + 1);
        const std::vector<QString> partes = PartesDeFila(r);
        // The part count is capped so that it fits the int16_t loop counter.
        const int16_t n = int16_t(std::min<size_t>(partes.size(), 32767));
        for (int16_t p = 1; p <= n; ++p) {
            const QString& parte = partes[size_t(p - 1)];
            float& x = XEtiquetaPedido;
            float& y = YEtiquetaPedido;
            // Vimbre puts every label on its own page at x 0.4, y 0. Other editions open a new row
            // at x 0 when x is 5, and start a new page when the row would pass the page bottom.
            if (x == 5.0f || e.Vimbre) {
                x = e.Vimbre ? 0.4f : 0.0f;
                y += h;
                if (double(s.PageHeight()) < T(y + h) || e.Vimbre) {
                    s.NewPage();
                    y = 0;
                    ++NumeroHojaEtiquetas;
                }
            } else if (e.Ulmeta) {
                // In Ulmeta the label after a row's first goes into the second column at x 5, so
                // the following one opens a new row.
                x = 5.0f;
            }
            if (!TextoAdicionalEtiquetas.isEmpty()) {
                AplicarEstiloDeTexto(s, EstilosTexto[18], 0);
                s.CurrentX(T(x + XTextoAdicionalEtiquetas));
                s.CurrentY(T(y + YTextoAdicionalEtiquetas));
                s.TextAngle(-900);
                s.Print(TextoAdicionalEtiquetas);
            }
            AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
            // This is the logo rectangle, 4.0 × 1.2 cm at (x + 0.7, y + 0.1), which LogoDePedido
            // fills or replaces.
            const double izquierda = T(x + 0.7f), arriba = T(y + 0.1f);
            s.X1(izquierda);
            s.Y1(arriba);
            s.X2(izquierda + T(4.0f));
            s.Y2(arriba + T(1.2f));
            LogoDePedido(s, x, y);

            s.BrushStyle(bsTransparent);
            // The outer frame is 5 cm × h. The inner frame is inset 0.5 cm at the sides and by a
            // and b at the top and bottom. The line at 0.5 + Lh separates the location band from
            // the figure.
            s.DrawRectangle(T(x), T(y), T(x + 5.0f), T(y + h));
            s.DrawRectangle(T(x + 0.5f), T(y + a), T(x + 4.5f), T(y + h - b));
            s.DrawLine(T(x + 0.5f + Lh), T(y + a), T(x + 0.5f + Lh), T(y + h - b));

            const QString acero = e.Krastel ? QStringLiteral("Acero W60. ") : QString();
            // With DividirEtiquetas the quantity comes from the part's own text; otherwise the
            // row's quantity is used.
            const QString q =
                DividirEtiquetas ? Str(CantidadDeTextoEtiqueta(parte)) : Str(Filas.CantidadFila[size_t(r)]);
            // The figure fills the space from the band line to x + 4.5 and 7 cm down from the
            // inner frame's top.
            DibujarFiguraEnArea(s, q + QStringLiteral("   ") + Filas.TextoFila[size_t(r)], ColorDiagramas, 28.0f,
                                EstilosTexto[6].Color, x + 0.5f + Lh, x + 4.5f, y + a, y + a + 7.0f, -1, 0, acero);

            if (numerar) {
                AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
                // Wn, the width of "999999", sets each number box's length along y, because the
                // numbers run downwards.
                const double Wn = s.TextWidth(QStringLiteral("999999"));
                const double Hn = 1.2 * s.TextHeight(QStringLiteral("999999"));
                s.TextAngle(-900);
                s.BrushStyle(bsSolid);
                s.BrushColor(RGB(255, 255, 255));
                const double pie = T(y + h - b);
                // The box at the right edge is filled white, so the number is not printed over the
                // figure.
                s.DrawRectangle(T(x + 4.5f) - Hn, pie - Wn, T(x + 4.5f), pie);
                s.BrushStyle(bsTransparent);
                s.FontBold(true);
                const QString numero = NumeroDeEtiqueta(r, p, n);
                s.CurrentX(T(x + 4.5f));
                s.CurrentY(pie - Wn);
                s.Print(numero);
                // The other two boxes are outlines only: what lies under them stays visible.
                s.DrawRectangle(T(x + 0.9f) - Hn, pie - Wn, T(x + 0.9f), pie);
                s.CurrentX(T(x + 0.9f));
                s.CurrentY(pie - Wn);
                s.Print(numero);
                const double alto = T(y + a + 0.95f);
                s.DrawRectangle(T(x + 0.9f) - Hn, alto - Wn, T(x + 0.9f), alto);
                s.CurrentX(T(x + 0.9f));
                s.CurrentY(alto - Wn);
                s.Print(numero);
                AplicarEstiloDeTexto(s, EstilosTexto[7], 0);
            }
            // The marks share one spot at the band line near the label's bottom.
            if (e.Arvela || e.Belcor || e.Zondel) {
                const double mx = T(x + 0.5f + Lh), my = T(y + h - 0.5f);
                if (EsBarraComercial(linea1000)) Marca(s, QStringLiteral(" E "), mx, my, true);
                if (EsRectaEstandar(linea1000)) Marca(s, QStringLiteral(" S "), mx, my, true);
            }
            AplicarEstiloDeTexto(s, EstilosTexto[8], -900);
            // All band texts are centred 3.5 cm below the inner top. Across the band, the part
            // sits at 5/6 of Lh, the work name at 1/2 and the order number at 1/6.
            const double centro = T(y + a + 3.5f);
            if (DividirEtiquetas)
                TextoAbajo(s, parte.left(50) + QChar(13), W - 0.2f, T(x + 0.5f + 5 * Lh / 6), centro, 1);
            TextoAbajo(s, cab.NombreObra + QChar(13), W - 0.2f, T(x + 0.5f + Lh / 2), centro, 1);
            // Slot 0 prints no order number.
            if (lista > 0)
                TextoAbajo(s, QStringLiteral("Pedido ") + NumeroConsecutivo(lista), W - 0.2f, T(x + 0.5f + Lh / 6),
                           centro, 1);
        }
    }
    s.TextAngle(0);
    MostrarAvancePaginas(0, filas + 1);
}

bool LeerFormatoEtiquetaVertical(const QString& ruta, FormatoVertical& formato, QString* motivo) {
    // The outputs are cleared first. A missing file answers false with an empty reason, while a
    // read failure answers false with the reason.
    formato = FormatoVertical{};
    if (motivo) motivo->clear();
    QByteArray bytes;
    QString porque;
    switch (LeerArchivoHallado(ruta, bytes, &porque)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            return false;
        case LecturaOpcional::Fallo:
            if (motivo) *motivo = porque;
            return false;
    }
    const QString texto = DesdeWindows1252(bytes);
    // Items as a sequential read takes them: leading blanks skipped, an item ends at a line end or a
    // comma, a quoted item runs to its closing quote.
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    // At most nine items are read, and anything after them is ignored.
    while (i < n && items.size() < 9) {
        while (i < n && texto[i] == u' ') ++i;
        if (i >= n) break;
        QString item;
        if (texto[i] == u'"') {
            const qsizetype fin = texto.indexOf(u'"', i + 1);
            item = texto.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            // Text after a closing quote, up to the next comma or line end, is discarded.
            i = fin < 0 ? n : fin + 1;
            while (i < n && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r') ++i;
        } else {
            while (i < n && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r') item += texto[i++];
        }
        // A CR LF pair counts as a single separator, so it does not produce an empty item.
        if (i < n && texto[i] == u'\r' && i + 1 < n && texto[i + 1] == u'\n') ++i;
        if (i < n) ++i;
        items << item;
    }
    if (items.size() < 9) return false;
    // Item k fills Valores[k + 1], so the rows are numbered 1..9. Each row holds up to four
    // numbers from SepareCampos, with 0 for any missing.
    for (int k = 0; k < 9; ++k) {
        int16_t cuenta = 0;
        SepareCampos(items[k], cuenta);
        for (int c = 0; c < 4; ++c) formato.Valores[k + 1][c] = c + 1 <= cuenta ? CamposValor[size_t(c + 1)] : 0.0f;
    }
    return true;
}

void ImprimirEtiquetasVerticales(SuperficieImpresion& s, int16_t lista, bool numerar, bool soloNecesarias,
                                 bool produccionMallas) {
    if (lista < 0 || lista > MaxListas) return;
    const QString rutaFormato = ArchivoDeDatos(QStringLiteral("Etiquetasverticales.txt"));
    FormatoVertical f;
    QString motivo;
    if (!LeerFormatoEtiquetaVertical(rutaFormato, f, &motivo)) {
        // An empty reason means the file is missing or short, which gets a different message from
        // a read failure.
        if (!motivo.isEmpty()) {
            MsgBox(MensajeNoSePudoLeer(rutaFormato, motivo), vbExclamation, QStringLiteral("Etiquetas verticales"));
            return;
        }
        MsgBox(QStringLiteral("El archivo ") + rutaFormato +
                   QStringLiteral(" no existe o no tiene los nueve renglones del formato de las etiquetas verticales."),
               vbExclamation, QStringLiteral("Etiquetas verticales"));
        return;
    }
    auto& v = f.Valores;
    // The logo is used only when it is switched on and row 7 has a positive width and height.
    const bool conLogo = LogoEnEtiquetas != 0 && v[7][2] > 0 && v[7][3] > 0;
    // A missing picture only leaves its place empty: the labels print without it.
    QImage logo;
    {
        const QString ruta = BuscarSinMayusculas(ArchivoDeDatos(QStringLiteral("tagvertical.dat")));
        if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) logo = CargarImagen(ruta);
    }
    QImage auxiliar;
    {
        const QString ruta = BuscarSinMayusculas(ArchivoDeDatos(QStringLiteral("GraficaAuxiliar.dat")));
        if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) auxiliar = CargarImagen(ruta);
    }
    // Row 1 gives the left edge and the top of each new page. Its fourth value p is the label
    // pitch down the page.
    const float X1 = v[1][0], Y1 = v[1][1], p = v[1][3];

    ActualizarListas(lista, 0, 0, 0, 0, 0);
    const int16_t filas = Filas.NumeroFilas;
    MostrarAvancePaginas(0, filas + 1);
    std::vector<int16_t> orden;
    // The mesh production view takes two passes per row. k counts passes across all rows, and
    // orden[k], taken as an absolute value, chooses the row printed. Entry 0 is never used.
    if (produccionMallas) CalcularDatosEtiquetasDeLineas(orden);
    const int pasadas = produccionMallas ? 2 : 1;
    const DatosGenerales& cab = Cabeceras[size_t(lista)];
    QString identificador = QStringLiteral("CARTILLA: ") + NumeroConsecutivo(lista);
    if (!cab.NombreCartilla.isEmpty()) identificador += QStringLiteral("   ") + cab.NombreCartilla;
    // A positive number for the current warehouse and centre replaces the whole identifier, name
    // included.
    const int32_t numeroCentro = ObtenerNumeroDeCartilla(BodegaActual, CentroActual);
    if (numeroCentro > 0) identificador = QStringLiteral("CARTILLA: ") + Str(numeroCentro);

    float& x = XEtiquetaPedido;
    float& y = YEtiquetaPedido;
    // A slot after labels of this document continues below them; the first starts at the top.
    bool primera = !verticalesEnDocumento;
    // A fresh document starts at the top, while a later slot continues from the shared y.
    if (primera) y = 0;
    int k = 0;
    std::vector<QString> textos;
    for (int16_t r = 1; r <= filas; ++r) {
        const size_t fr = size_t(r);
        const QString linea1000 = QStringLiteral("1000  ") + Filas.TextoFila[fr];
        if (Filas.CantidadFila[fr] <= 0) continue;
        if (ImprimirEtiquetasEstandar == 0 && EsRectaEstandar(linea1000)) continue;
        if (soloNecesarias) {
            FiguraExportada registro;
            LineaExportacionBrontal(registro, linea1000, 1);
            // Only lines exported with no figure or as a mesh are kept in this view.
            if (registro.Codigo != CodigoSinFigura && registro.Codigo != CodigoMalla) continue;
        }
        // For meshes the limit is the weight of one package. For bar types other than 17..20 it
        // drops to the weight of CantidadMaximaPorEtiqueta pieces when that is smaller. For
        // example, 0.994 × 10 × 6 = 59.64 rounds to 60.
        int32_t limite = PesoMaximoPorEtiqueta + 1;
        const int16_t indice = Filas.IndiceFila[fr];
        const int16_t tipo = Filas.TipoFila[fr];
        if (tipo == 7) {
            if (indice >= 0 && indice <= MaxMallas && Mallas[size_t(indice)].MallasPorPaquete < 9999) {
                const TipoMalla& m = Mallas[size_t(indice)];
                limite = CLng(double(m.MallasPorPaquete) * m.PesoPorMetroCuadrado * Filas.MedidaFila[fr] + 1.0);
            }
        } else if (tipo < 17 || tipo > 20) {
            if (indice >= 0 && indice <= MaxBarras) {
                const float w = Barras[size_t(indice)].W[size_t(BaseDePesos == 0 ? 0 : 1)] *
                                float(CantidadMaximaPorEtiqueta) * Filas.MedidaFila[fr];
                if (w < float(limite)) limite = CLng(double(w) + 0.5);
            }
        }
        for (int pasada = 1; pasada <= pasadas; ++pasada) {
            ++k;
            int16_t fila = r;
            if (produccionMallas) {
                if (size_t(k) >= orden.size()) continue;
                fila = int16_t(std::abs(orden[size_t(k)]));
                if (fila < 1 || fila > filas) continue;
            }
            int16_t cuenta = 0;
            RepartirLineaEnEtiquetas(cuenta, textos, fila, limite);
            if (primera) {
                // y = -p here means the first step down in the loop puts the first label at y 0.
                y = -p;
                primera = false;
            }
            const size_t ff = size_t(fila);
            const QString texto1 = QStringLiteral("1  ") + Filas.TextoFila[ff];
            const QString texto1000 = QStringLiteral("1000  ") + Filas.TextoFila[ff];
            for (int16_t l = 1; l <= cuenta; ++l) {
                y += p;
                x = X1;
                // A new page starts at row 1's top without adding the pitch.
                if (double(s.PageHeight()) < T(y + p)) {
                    y = Y1;
                    s.NewPage();
                    ++NumeroHojaEtiquetas;
                }
                verticalesEnDocumento = true;
                AplicarEstiloDeTexto(s, EstilosTexto[6], 0);
                // This sets the picture rectangle from layout row n relative to the label's
                // origin, with width and height taken from the row's last two values.
                auto rectangulo = [&](int n) {
                    s.X1(T(x + v[n][0]));
                    s.Y1(T(y + v[n][1]));
                    s.X2(s.X1() + T(v[n][2]));
                    s.Y2(s.Y1() + T(v[n][3]));
                };
                if (conLogo) {
                    rectangulo(7);
                    s.Picture(logo);
                }
                if (v[6][2] > 0 && v[6][3] > 0) {
                    rectangulo(6);
                    if (!auxiliar.isNull()) s.Picture(auxiliar);
                }
                s.BrushStyle(bsTransparent);
                // The figure is drawn in the box of layout row 2.
                DibujarFiguraEnArea(s, Str(Filas.CantidadFila[ff]) + QStringLiteral("   ") + Filas.TextoFila[ff],
                                    ColorDiagramas, 28.0f, EstilosTexto[6].Color, x + v[2][0], x + v[2][0] + v[2][2],
                                    y + v[2][1], y + v[2][1] + v[2][3], -1, 0, QString());
                if (numerar) {
                    AplicarEstiloDeTexto(s, EstilosTexto[5], 0);
                    const double Wn = s.TextWidth(QStringLiteral("999999"));
                    const double Hn = 1.2 * s.TextHeight(QStringLiteral("999999"));
                    s.TextAngle(-900);
                    s.BrushStyle(bsSolid);
                    s.BrushColor(RGB(255, 255, 255));
                    // The number box sits at row 3's corner and is filled white over anything
                    // beneath it.
                    const double bx = T(x + v[3][0]), by = T(y + v[3][1]);
                    s.DrawRectangle(bx, by, bx + Hn, by + Wn);
                    s.BrushStyle(bsTransparent);
                    s.FontBold(true);
                    s.CurrentX(bx + 0.9 * Hn);
                    s.CurrentY(by);
                    s.Print(NumeroDeEtiqueta(fila, l, cuenta));
                    AplicarEstiloDeTexto(s, EstilosTexto[7], 0);
                }
                // When a mark is due, it reads S if the line with quantity 1000 is standard and E
                // otherwise. It is placed at row 8.
                const bool recta = EsRectaEstandar(texto1000);
                if (EsRectaEstandar(texto1) || EsBarraComercial(texto1000))
                    Marca(s, recta ? QStringLiteral(" S ") : QStringLiteral(" E "), T(x + v[8][0]), T(y + v[8][1]),
                          false);
                AplicarEstiloDeTexto(s, EstilosTexto[8], -900);
                // The text is fitted to the box's height, because it runs downwards, and centred
                // in the box with its height to the left of the centre.
                auto caja = [&](int n, const QString& t) {
                    TextoAbajo(s, t, v[n][3], T(x + v[n][0] + v[n][2] / 2), T(y + v[n][1] + v[n][3] / 2), -1);
                };
                if (DividirEtiquetas) caja(4, textos[size_t(l)].left(50) + QChar(13));
                caja(5, cab.NombreObra + QChar(13));
                caja(9, identificador);
            }
        }
    }
    s.TextAngle(0);
    MostrarAvancePaginas(0, filas + 1);
}

// L, Tp, R and B are the frame's edges in cm, drawn in the given pen colour.
void ImprimirEtiquetaCargue(SuperficieImpresion& s, int32_t color, float L, float Tp, float R, float B, bool malla) {
    s.PenColor(color);
    s.BrushStyle(bsTransparent);
    auto caja = [&](float x1, float y1, float x2, float y2, float ancho) {
        s.PenWidth(T(ancho));
        s.X1(T(x1));
        s.Y1(T(y1));
        s.X2(T(x2));
        s.Y2(T(y2));
        s.DrawRectangle(s.X1(), s.Y1(), s.X2(), s.Y2());
    };
    auto raya = [&](float x1, float y1, float x2, float y2) {
        s.PenWidth(T(0.02f));
        s.DrawLine(T(x1), T(y1), T(x2), T(y2));
    };
    caja(L + 0.1f, Tp + 0.1f, R - 0.1f, B - 0.1f, 0.05f);
    raya(L + 0.1f, Tp + 2.1f, R - 0.1f, Tp + 2.1f);
    raya(L + 2.1f, Tp + 0.1f, L + 2.1f, Tp + 2.1f);
    // The top-right box is for the work name. The mesh form splits the cell below it into load and
    // lot, and the bar form keeps one heat cell.
    caja(R - 3.1f, Tp + 0.1f, R - 0.1f, Tp + 0.9f, 0.05f);
    raya(R - 3.1f, Tp + 2.1f, R - 3.1f, Tp + 0.9f);
    if (malla) raya(R - 3.1f, Tp + 1.5f, R - 0.1f, Tp + 1.5f);
    caja(R - 3.1f, B - 1.1f, R - 0.1f, B - 0.1f, 0.05f);

    s.FontName(QStringLiteral("arial"));
    s.FontBold(false);
    s.FontSize(7);
    auto leyenda = [&](const QString& texto, double x, double y) {
        s.CurrentX(x);
        s.CurrentY(y);
        s.Print(texto);
    };
    const QString obra = QStringLiteral("OBRA:");
    leyenda(obra, T((L + R) / 2 - 0.5f) - s.TextWidth(obra) / 2, T(Tp + 0.2f));
    if (malla) {
        leyenda(QStringLiteral("CARGUE"), T(R - 3.0f), T(Tp + 1.1f));
        leyenda(QStringLiteral("LOTE"), T(R - 3.0f), T(Tp + 1.7f));
    } else {
        leyenda(QStringLiteral("COLADA"), T(R - 3.0f), T(Tp + 1.5f) - s.TextHeight(QStringLiteral("C")) / 2);
    }
    const QString pedido = QStringLiteral("PEDIDO:");
    leyenda(pedido, T(R - 1.6f) - s.TextWidth(pedido) / 2, T(B - 1.0f));
    // The top-left 1.8 cm square holds the labels' picture.
    s.X1(T(L + 0.2f));
    s.Y1(T(Tp + 0.2f));
    s.X2(T(L + 2.0f));
    s.Y2(T(Tp + 2.0f));
    DibujarImagen(s, ImagenesEtiquetas.ImagenVastrelEtiquetas);
}
