/*
 * Prints the page headers of the lists, either as the header box placed by margenes.txt or as the
 * document frame followed by the list header block. For the lists set in columns it then adds the
 * title row of one column group. All positions are written in cm and turned into twips by T. Each
 * routine sets its own pen, brush and font on the surface before drawing. EdicionActiva and
 * VariantesDeEdicion decide which pieces print and where. ColumnasDePagina and FilasDePagina are
 * shared with the page builder, which must fill them before ImprimirEncabezadoEspecial reads them.
 */
#include "cartilla/Cartilla.h"
#include "paginas/EncabezadoPagina.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "archivos/ArchivoCartilla.h"
#include "entorno/Consecutivos.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/TablaListado.h"
#include "cartilla/TituloListado.h"
#include "catalogos/Ayudas.h"
#include "archivos/Bancos.h"
#include "catalogos/Clientes.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "cartilla/ComposicionListados.h"
#include "paginas/ModeloPagina.h"
#include "paginas/VariantesEdicion.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"
#include "cartilla/VistaActual.h"

// ImprimirEncabezadoEspecial reads only row 0 of the rows; with no rows it draws no title row.
std::vector<ColumnaDePagina> ColumnasDePagina;
std::vector<FilaDePagina> FilasDePagina;

namespace {

float T(float cm) {
    return float(CmATwips(cm));
}

// An index out of range falls back to the first or last header record. For example, -1 reads
// Cabeceras[0].
const DatosGenerales& Datos(int16_t lista) {
    return Cabeceras[size_t(std::clamp<int>(lista, 0, MaxListas))];
}

// A null image draws nothing and leaves the surface corners as they were. Otherwise the four
// corners are set in twips before Picture is called.
void ImagenEn(SuperficieImpresion& s, const QImage& imagen, float izquierda, float arriba, float derecha,
              float abajo) {
    if (imagen.isNull()) return;
    s.X1(T(izquierda));
    s.Y1(T(arriba));
    s.X2(T(derecha));
    s.Y2(T(abajo));
    s.Picture(imagen);
}

void Caja(SuperficieImpresion& s, float x1, float y1, float x2, float y2) {
    s.DrawRectangle(T(x1), T(y1), T(x2), T(y2));
}

// Text at (x twips, y twips).
void TextoEn(SuperficieImpresion& s, double x, double y, const QString& texto) {
    s.CurrentX(x);
    s.CurrentY(y);
    s.Print(texto);
}

}  // namespace

void ImprimirEncabezadoPagina(SuperficieImpresion& s, const QImage& fondo, int16_t lista,
                              const QString& codigoDocumento) {
    const Edicion& e = EdicionActiva;
    // Editions outside both groups get only the header box, with no date, and the work name it
    // returns is dropped.
    if (!e.EdicionGrupoA && !e.EdicionGrupoB) {
        QString obra;
        ImprimirCuadroDeEncabezado(s, fondo, Cabecera1, Cabecera2, TituloEncabezado, 0, 0, 0, obra);
        return;
    }
    // Page 0 is passed, so no page number is printed. The header block then starts 4 cm down,
    // compact unless view 9 or the edition asks for the full block.
    ImprimirMarcoDePagina(s, fondo, Cabecera1, Cabecera2, TituloEncabezado, 0, 0, 0, 0, 0, lista, codigoDocumento,
                          false);
    float y = T(4.0f);
    const bool compacto = !(VistaActual == 9 || VariantesDeEdicion().BloqueCartillaCompleto);
    ImprimirEncabezadoCartilla(s, y, lista, compacto);
}

void ImprimirCuadroDeEncabezado(SuperficieImpresion& s, const QImage& fondo, const QString& linea1,
                                const QString& linea2, const QString& linea3, int16_t dia, int16_t mes, int16_t ano,
                                QString& obra) {
    // The work name always comes from header record 0, not from a list argument.
    obra = Cabeceras[0].NombreObra;
    const QString fecha = dia > 0 ? FechaLarga(dia, mes, ano) : QString();
    const QString textos[5] = {obra, linea1, linea2, linea3, fecha};
    int n = 0;
    // n counts the non-empty texts. It sets the font size and the height of the block that is
    // centred in the box.
    for (const QString& t : textos) n += t.isEmpty() ? 0 : 1;

    s.BrushStyle(bsTransparent);
    s.PenColor(ColorCuadros);
    s.FontBold(true);
    s.FontName(QStringLiteral("arial"));
    s.FontUnderline(false);
    s.TextAngle(0);
    s.PenWidth(45);
    // Torvalle prints no background. Brontal puts it in the 0.5 to 3 cm band, and every other
    // edition covers 1.65 to 19.65 cm across and 0 to 28 cm down.
    if (!EdicionActiva.Torvalle) {
        if (EdicionActiva.Brontal)
            ImagenEn(s, fondo, 1.65f, 0.5f, 19.65f, 3.0f);
        else
            ImagenEn(s, fondo, 1.65f, 0, 19.65f, 28);
    }

    float m[4];
    // The four numbers are read as top, left, width and height. A missing or short file uses the
    // defaults.
    if (!LeerNumerosDeDiseno(ArchivoDeDiseno(QStringLiteral("margenes.txt")), 4, m))
        std::copy(CuadroEncabezadoPorOmision, CuadroEncabezadoPorOmision + 4, m);
    const float arriba = m[0], izquierda = m[1], ancho = m[2], alto = m[3];
    s.X1(T(izquierda));
    s.Y1(T(arriba));
    s.X2(T(izquierda + ancho));
    s.Y2(T(arriba + alto));
    s.DrawShape(2);

    if (!linea1.isEmpty()) {
        s.FontName(QStringLiteral("ARIAL"));
        s.FontBold(true);
        // 11 pt for up to three texts, 10 pt for four or five.
        double tamano = n < 4 ? 11 : 10;
        s.FontSize(tamano);
        // The block starts half its height above the box middle. With the default box (top 3.15,
        // height 2) the middle is at 4.15 cm.
        const double y0 = T(arriba + alto / 2) - s.TextHeight(QStringLiteral("A")) * n / 2;
        // A block that stands less than 0.4 cm taller than the box is set one step smaller.
        if (y0 > T(arriba - 0.2f)) tamano = std::nearbyint(0.9 * tamano);
        s.CurrentY(y0);
        const double centro = T(izquierda + ancho / 2);
        for (const QString& t : textos) {
            if (t.isEmpty()) continue;
            s.FontSize(tamano);
            double w = s.TextWidth(t);
            double x = centro - w / 2;
            // A text wider than the box would start left of it, so the size is scaled by box width
            // over text width and rounded. For example, size 10 and a text 1.2 times the box width
            // gives round(8.33) = 8.
            if (x < T(izquierda) && w > 0) {
                s.FontSize(std::nearbyint(tamano * T(ancho) / w));
                w = s.TextWidth(t);
                x = centro - w / 2;
            }
            s.CurrentX(x);
            s.Print(t + QStringLiteral("\r\n"));
        }
    }
    // The pen goes back to width 1 after the 45-wide pen used for the box.
    s.PenWidth(1);
}

void ImprimirMarcoDePagina(SuperficieImpresion& s, const QImage& fondo, const QString& linea1, const QString& linea2,
                           const QString& linea3, int16_t pagina, int16_t total, int16_t dia, int16_t mes,
                           int16_t ano, int16_t lista, const QString& codigoDocumento, bool modoFondo) {
    const Edicion& e = EdicionActiva;
    const VariantesDePagina v = VariantesDeEdicion();
    // This variant prints only the agua.dat picture over 21 by 28 cm: no boxes, no texts and no
    // page number.
    if (v.MarcoSoloMarcaDeAgua) {
        ImagenEn(s, CargarImagenDeDiseno(QStringLiteral("agua.dat")), 0, 0, 21, 28);
        return;
    }
    // o centres a 21 cm layout on the page. A page 23 cm wide gives o = 1 cm.
    const float o = (TwipsACm(float(s.PageWidth())) - 21.0f) / 2.0f;
    const QString fecha = dia > 0 ? FechaLarga(dia, mes, ano) : QString();
    int n = 0;
    n += linea1.isEmpty() ? 0 : 1;
    // For Krastel the second line is blanked below, so it is not counted.
    n += (linea2.isEmpty() || e.Krastel) ? 0 : 1;
    n += linea3.isEmpty() ? 0 : 1;
    n += dia > 0 ? 1 : 0;

    // Krastel and Curvane draw no boxes. The others draw the outer frame and three cells: logo
    // 2.15 to 6.65 cm, title 6.8 to 14.5 cm and right cell 14.65 to 19.35 cm. With modoFondo, the
    // background is drawn instead over the rectangle from ArchivoUbicacionFondo, or over the whole
    // page.
    if (!e.Krastel && !e.Curvane) {
        s.BrushStyle(bsTransparent);
        s.PenColor(ColorCuadros);
        s.FontBold(true);
        s.FontName(QStringLiteral("arial"));
        s.FontUnderline(false);
        s.TextAngle(0);
        s.PenWidth(1);
        if (!modoFondo) {
            Caja(s, 2.0f + o, 1.4f, 19.5f + o, 3.7f);
            Caja(s, 2.15f + o, 1.55f, 6.65f + o, 3.55f);
            ImagenEn(s, fondo, 2.15f + o, 1.55f, 6.65f + o, 3.55f);
            Caja(s, 6.8f + o, 1.55f, 14.5f + o, 3.55f);
            Caja(s, 14.65f + o, 1.55f, 19.35f + o, 3.55f);
        } else {
            float r[4] = {0, 0, TwipsACm(float(s.PageWidth())), TwipsACm(float(s.PageHeight()))};
            float leidos[4];
            if (!ArchivoUbicacionFondo.isEmpty() && LeerNumerosDeDiseno(ArchivoUbicacionFondo, 4, leidos))
                std::copy(leidos, leidos + 4, r);
            ImagenEn(s, fondo, r[0], r[1], r[2], r[3]);
        }
    }
    // For Curvane the picture spans the logo and title cells and takes the place of the title
    // lines.
    if (e.Curvane) ImagenEn(s, fondo, 2.15f + o, 1.55f, 19.15f + o, 3.55f);

    if (!linea1.isEmpty() && !e.Curvane) {
        s.FontName(QStringLiteral("ARIAL"));
        s.FontBold(true);
        // 12 pt when four lines are counted, otherwise 14 pt.
        const double tamano = n == 4 ? 12 : 14;
        s.FontSize(tamano);
        // Krastel starts at a fixed 5.3 cm. The others centre the block on 2.55 cm, the middle of
        // the 1.55 to 3.55 cm cells.
        s.CurrentY(e.Krastel ? T(5.3f) : T(2.55f) - s.TextHeight(QStringLiteral("A")) * n / 2);
        const QString lineas[4] = {linea1, e.Krastel ? QString() : linea2, linea3, fecha};
        for (const QString& t : lineas) {
            if (t.isEmpty()) continue;
            s.FontSize(tamano);
            double w = s.TextWidth(t);
            double x = T(10.65f + o) - w / 2;
            // A line wider than the 7.7 cm title cell is scaled to fit it around the cell centre
            // at 10.65 cm. Unlike the header box, the size here is not rounded.
            if (x < T(6.8f + o) && w > 0) {
                s.FontSize(tamano * T(7.7f) / w);
                w = s.TextWidth(t);
                x = T(10.65f + o) - w / 2;
            }
            s.CurrentX(x);
            s.Print(t + QStringLiteral("\r\n"));
        }
    }

    s.FontSize(11);
    // Vastrel prints the code and version in the right cell, 1.8 and 0.5 text heights above 2.55
    // cm.
    if (e.Vastrel) {
        const double alto = s.TextHeight(QStringLiteral("A"));
        TextoEn(s, T(o + 14.9f), T(2.55f) - 1.8 * alto, QStringLiteral("CODIGO: ") + codigoDocumento);
        TextoEn(s, T(o + 14.9f), T(2.55f) - 0.5 * alto, QStringLiteral("VERSIÓN: 02"));
    }
    // Pellux prints the entry and scheduled dates of the list at 7 pt, each ending at 19 cm. Day
    // and month use the pattern "00/".
    if (e.Pellux && lista >= 1) {
        const DatosGenerales& d = Datos(lista);
        s.FontSize(7);
        s.CurrentY(T(1.8f));
        const QString digitada = QStringLiteral("Dig:") + Format(int32_t(d.DiaDigitado), QStringLiteral("00/")) +
                                 Format(int32_t(d.MesDigitado), QStringLiteral("00/")) + TextoPlano(d.AnoDigitado);
        s.CurrentX(T(19.0f) - s.TextWidth(digitada));
        s.Print(digitada + QStringLiteral("\r\n"));
        const QString programada = QStringLiteral("prog:") +
                                   Format(int32_t(d.DiaProgramado), QStringLiteral("00/")) +
                                   Format(int32_t(d.MesProgramado), QStringLiteral("00/")) +
                                   TextoPlano(d.AnoProgramado);
        s.CurrentX(T(19.0f) - s.TextWidth(programada));
        s.Print(programada + QStringLiteral("\r\n"));
    }
    // Both callers in this file pass page 0, and for that no number is printed.
    ImprimirNumeroDePagina(s, pagina, total);
}

void ImprimirNumeroDePagina(SuperficieImpresion& s, int16_t pagina, int16_t total) {
    if (pagina <= 0) return;
    const Edicion& e = EdicionActiva;
    const VariantesDePagina v = VariantesDeEdicion();
    s.FontName(QStringLiteral("arial"));
    s.FontSize(11);
    s.FontBold(true);
    s.FontItalic(false);
    s.FontUnderline(false);
    s.FontStrikethru(false);
    // The small variant prints the number at 9 pt, not bold.
    if (v.NumeroPaginaPequeno) {
        s.FontSize(9);
        s.FontBold(false);
    }
    QString texto = QStringLiteral("PÁGINA: ") + Str(int32_t(pagina));
    if (total > 0) texto += QStringLiteral("  de ") + Str(int32_t(total));
    const double ancho = s.TextWidth(texto);
    // The x at which the text ends at 19 cm.
    const double derecha19 = T(19.0f) - ancho;
    // Editions outside group A keep these: 17 cm from the left and 4.5 cm down.
    double x = T(17.0f), y = T(4.5f);
    // The group A cases are tested in this order and the first match wins, so Krastel wins over a
    // variant flag.
    if (e.EdicionGrupoA) {
        if (e.Krastel) {
            y = T(4.0f);
            x = derecha19;
        } else if (e.Curvane || e.Oxtal) {
            y = T(1.0f);
            x = derecha19;
        } else if (v.NumeroPaginaArriba) {
            y = T(3.0f);
            x = derecha19;
        } else if (e.Torvalle) {
            y = T(0.6f);
            x = derecha19;
        } else if (!e.Vimbre) {
            // The usual group A place: the right cell at 14.9 cm, 0.8 text heights below 2.55 cm.
            y = T(2.55f) + 0.8 * s.TextHeight(texto);
            x = T(14.9f);
        } else {
            y = T(27.0f);
            x = derecha19;
        }
    }
    TextoEn(s, x, y, texto);
}

void ImprimirEncabezadoCartilla(SuperficieImpresion& s, float& y, int16_t lista, bool compacto) {
    const Edicion& e = EdicionActiva;
    const VariantesDePagina v = VariantesDeEdicion();
    const DatosGenerales& d = Datos(lista);
    // On a 21 cm page this gives x0 = 1.5 cm, in twips.
    const double x0 = (s.PageWidth() - T(18.0f)) / 2;
    s.FontName(QStringLiteral("arial"));
    s.FontSize(8);
    s.FontBold(true);
    s.FontItalic(false);
    s.FontUnderline(false);
    s.FontStrikethru(false);
    s.TextAngle(0);
    // A list with no entry in NumerosDeCartillas takes number 0 for its colour.
    const int32_t numero =
        (lista >= 0 && size_t(lista) < NumerosDeCartillas.size()) ? NumerosDeCartillas[size_t(lista)] : 0;
    const int32_t color = ColorDeCartilla(numero);
    // When filled, white text sits on a solid box of the list colour. Otherwise black text sits in
    // a box outlined in that colour with pen 30.
    if (RellenarCabeceras != 0) {
        s.TextColor(0xFFFFFF);
        s.BrushStyle(bsSolid);
        s.BrushColor(color);
        s.PenColor(color);
    } else {
        s.TextColor(0);
        s.BrushStyle(bsTransparent);
        s.PenColor(color);
        s.PenWidth(30);
    }
    // The box is 1.6 or 2.7 cm tall, while y later moves by 2.0 or 3.3 cm, which leaves a gap of
    // 0.4 or 0.6 cm below it.
    s.DrawRectangle(x0, y, x0 + T(18.0f), y + T(compacto ? 1.6f : 2.7f));

    // Rows start 0.1 cm below the top and are 0.5 cm apart. The compact block has three rows,
    // ending at 1.6 cm; the full one has five, ending at 2.6 cm.
    double fila = y + T(0.1f);
    auto en = [&](float dx, const QString& texto) { TextoEn(s, x0 + T(dx), fila, texto); };

    en(0.2f, QStringLiteral("CLIENTE:"));
    // The date printed is today's system date in the short locale format, not a date of the list.
    const QString fechaHoy = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // With the tax label the client name is cut to 50 characters and the whole text to 100.
    if (e.Curvane)
        en(2.0f, (d.NombreCliente.left(50) + QStringLiteral("    RNC: ") + d.Nit + QStringLiteral("      FECHA:") +
                  fechaHoy)
                     .left(100));
    else if (v.ClienteConNit)
        en(2.0f, (d.NombreCliente.left(50) + QStringLiteral("    NIT: ") + d.Nit + QStringLiteral("      FECHA:") +
                  fechaHoy)
                     .left(100));
    else
        en(2.0f, d.NombreCliente);
    fila += T(0.5f);

    if (!compacto) {
        en(0.2f, QStringLiteral("Dir: Ofic.:"));
        en(2.0f, d.DireccionOficina);
        en(13.7f, QStringLiteral("Tel(s):"));
        en(14.8f, d.TelefonoOficina);
        fila += T(0.5f);
    }

    en(0.2f, QStringLiteral("OBRA:"));
    // The work name is cut to 70, 100 or 65 characters. Only the last case adds the two header
    // lines of the list.
    if (e.Torvalle)
        en(2.0f, d.NombreObra.left(70));
    else if (e.Curvane)
        en(2.0f, d.NombreObra.left(100));
    else
        en(2.0f, d.NombreObra.left(65) + QStringLiteral("   (") + d.Cabecera1 + QStringLiteral(" / ") + d.Cabecera2 +
                     QStringLiteral(")"));
    fila += T(0.5f);

    if (!compacto) {
        en(0.2f, QStringLiteral("Dir: Obra.:"));
        en(2.0f, d.DireccionObra);
        en(13.7f, QStringLiteral("Tel(s):"));
        en(14.8f, d.TelefonoObra);
        fila += T(0.5f);
    }

    en(0.2f, e.Vastrel ? QStringLiteral("CÓDIGO:") : QStringLiteral("CARTILLA:"));
    const QString vendedor = QStringLiteral("    (Vendedor : ") + d.VendidoPor + QStringLiteral(" )");
    QString codigo = DescripcionPedido(std::clamp<int16_t>(lista, 0, MaxListas));
    if (v.CodigoConVendedor) codigo += vendedor;
    const QString pedido = d.NombreCartilla;
    // Only a non-empty order name adds its edition label. CodigoConVendedor adds the vendor text
    // in its place.
    if (!pedido.isEmpty()) {
        if (e.Curvane)
            codigo += QStringLiteral("  (GP Nº ") + pedido + QStringLiteral(")");
        else if (e.Torvalle)
            codigo += QStringLiteral("  (SAP Nº ") + pedido + QStringLiteral(")");
        else if (v.CodigoConVendedor)
            codigo += vendedor;
        else
            codigo += QStringLiteral("  (Ped Nº ") + pedido + QStringLiteral(")");
    }
    en(2.0f, codigo);
    // A second item on the code row, whose place depends on the edition. Editions not named here
    // print none.
    if (e.Vastrel)
        en(5.7f, QStringLiteral("PEDIDO: ") + d.Cabecera1);
    else if (e.Torvalle || e.Curvane)
        en(7.5f, d.Cabecera1.left(63) + QStringLiteral(" / ") + d.Cabecera2);
    else if (e.Krastel)
        en(13.7f, QStringLiteral("PV No ") + pedido);

    y += T(compacto ? 2.0f : 3.3f);
    // The pen, text and brush are reset so that later drawing does not inherit the list colour or
    // fill.
    s.PenColor(0);
    s.TextColor(0);
    s.BrushStyle(bsTransparent);
}

void ImprimirEncabezadoEspecial(SuperficieImpresion& s, const QImage& fondo, int16_t grupo, const QString& titulo,
                                int16_t pagina, int16_t lista, int32_t numeroLista, const QString& codigoDocumento,
                                bool modoFondo, bool usarLinea1, bool usarLinea2) {
    const DatosGenerales& d = Datos(lista);
    const QString linea1 = usarLinea1 ? d.Cabecera1 : QString();
    const QString linea2 = usarLinea2 ? d.Cabecera2 : QString();
    // The special header also needs cabeceraespecial.dat to exist in the local layout folder.
    const bool especial = VariantesDeEdicion().CabeceraEspecialPorArchivo &&
                          ExisteArchivo(RutaLocal(ArchivoDeDiseno(QStringLiteral("cabeceraespecial.dat"))));
    if (especial || (EdicionActiva.EdicionGrupoA && !EdicionActiva.Ulmeta)) {
        ImprimirMarcoDePagina(s, fondo, linea1, linea2, titulo, 0, 0, 0, 0, 0, lista, codigoDocumento, modoFondo);
        // FormatoActual is clamped to a valid format, and the block starts at that format's top
        // margin.
        float y = T(FormatosPagina[size_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1))].MargenSuperior);
        ImprimirEncabezadoCartilla(s, y, lista, true);
    } else {
        IniciarPagina(s, fondo, titulo, pagina, lista, true, numeroLista, codigoDocumento, true, true);
    }
    GanchoElevado = false;
    AvisoPelosMalla = 0;
    AvisoTransporteMalla = 0;

    // The page header and the resets above still happen when there are no rows.
    if (FilasDePagina.empty()) return;
    const FilaDePagina& titulos = FilasDePagina[0];
    for (size_t c = 0; c < ColumnasDePagina.size(); ++c) {
        const ColumnaDePagina& col = ColumnasDePagina[c];
        if (col.Grupo != grupo) continue;
        const float x1 = T(col.X), y1 = T(titulos.Y), x2 = T(col.X + col.Ancho), y2 = T(titulos.Y + titulos.Alto);
        // Every column of the group gets its box, even at zero width; only columns with width get
        // their title text.
        s.DrawRectangle(x1, y1, x2, y2);
        // A title that wraps into more lines than the row holds is set smaller, inside its box.
        if (col.Ancho > 0) EscribirEnCeldaAjustada(s, x1, y1, x2, y2, TablaListado.Texto(0, int(c)), 4, true);
    }
}
