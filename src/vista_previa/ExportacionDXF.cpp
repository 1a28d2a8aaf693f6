/*
 * Writes a printed table as a DXF drawing. EncabezadoDXF opens the file and the ENTITIES section,
 * ExportarListaDXF draws the title row and then each printed row through DibujarTablaDXF, and
 * FinalDXF closes the section and the file, so calls on one SalidaDXF come in that order. Each row
 * is a four-vertex polyline with column separators. Each cell's text goes through EscribirFilaDXF,
 * which places it by the style's alignment and fits it by widths that AnchoTextoDXF estimates
 * rather than measures. Rows step downward from y = 20, and a visible DIAGRAMA column also gets
 * each row's bending figure.
 */
#include "vista_previa/ExportacionDXF.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "catalogos/Ayudas.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EsquemasDXF.h"
#include "vista_previa/EstadoCompartido.h"

namespace {

// The style goes onto the print surface as the page builders use it; without a surface only the
// size of 0 becomes 10, as applying it would leave it.
void AplicarEstilo(SuperficieImpresion* superficie, EstiloTexto& estilo) {
    if (superficie != nullptr) {
        AplicarEstiloDeTexto(*superficie, estilo, 0);
    } else if (estilo.Tamano == 0) {
        estilo.Tamano = 10;
    }
}

// Letter height in drawing units: at size 10 the factor is 2.0, so at escala 100 the height is
// 0.2.
float AlturaTexto(const EstiloTexto& estilo, float escala) {
    return FactorAnchoLetraDXF(estilo.Tamano) / 10.0f * escala / 100.0f;
}

// Distance between stacked baselines: the letter height plus 0.085 at escala 100, which gives
// 0.285 for size 10.
float PasoLinea(const EstiloTexto& estilo, float escala) {
    return AlturaTexto(estilo, escala) + 0.85f / 10.0f * escala / 100.0f;
}

// The page format in use, held within the six formats.
const FormatoPagina& FormatoEnUso() {
    return FormatosPagina[size_t(std::clamp<int>(FormatoActual, 0, NumeroFormatosPagina - 1))];
}

// x is where the text starts and x2 is its alignment point; with left alignment the two coincide.
struct Colocacion {
    float x = 0;
    float x2 = 0;
    QString justificacion;
};

// Where a cell's text stands by the style's alignment (any value but right and centre is left).
Colocacion Colocar(const EstiloTexto& estilo, float x, float ancho, float f, const QString& texto) {
    Colocacion c;
    const float g = estilo.MargenLateral;
    if (estilo.Alineacion == 1) {
        // With right alignment the alignment point sits one scaled margin inside the right edge,
        // and the start moves left by the text's estimated width.
        c.x2 = x + ancho - f * g;
        c.x = c.x2 - f * AnchoTextoDXF(texto, estilo.Tamano);
        c.justificacion = QStringLiteral("R");
    } else if (estilo.Alineacion == 2) {
        // With centre alignment the alignment point lies half a margin left of the cell's middle,
        // and the start lies half the text's width before it.
        c.x2 = x + ancho / 2 - f * g / 2;
        c.x = c.x2 - f * AnchoTextoDXF(texto, estilo.Tamano) / 2;
        c.justificacion = QStringLiteral("C");
    } else {
        c.x = c.x2 = x + f * g;
        c.justificacion = QStringLiteral("L");
    }
    return c;
}

void EscribirTexto(SalidaDXF& archivo, const EstiloTexto& estilo, float x2, float x, float y, const QString& texto,
                   float altura, const QString& justificacion) {
    // The alignment point and the start go out on the same baseline y.
    TextoDXF(archivo, x2, y, x, y, texto, estilo.EstiloDXF, estilo.CapaDXF, altura, justificacion, 0, 0, 0);
}

// The closing mark of each location part is two characters long, so each scan resumes at k + 2.
const QString FinParte = QStringLiteral("].");

}  // namespace

float FactorAnchoLetraDXF(float tamano) {
    static constexpr float T[] = {1.35f, 1.5f, 2.0f, 2.3f, 3.15f, 3.6f};
    // k counts 2-point steps above 6 points, and j picks the segment: below 6 points the first
    // segment is extended, and from 16 up the last one. Size 9 gives k = 1.5 and j = 1, so 1.5 +
    // 0.5 x 0.5 = 1.75. Size 20 gives k = 7 and j = 4, so 3.15 + 0.45 x 3 = 4.5.
    const float k = (tamano - 6.0f) / 2.0f;
    int j = 0;
    if (tamano >= 16) {
        j = 4;
    } else if (tamano > 6) {
        j = int(k);
    }
    return T[j] + (T[j + 1] - T[j]) * (k - float(j));
}

float AnchoTextoDXF(const QString& texto, float tamano) {
    int estrechos = 0;
    for (QChar c : texto) {
        if (c == u' ' || c == u'.' || c == u',' || c == u'(' || c == u')' || c == u'[' || c == u']') ++estrechos;
    }
    // At size 10 (factor 2.0), "ab c." has five characters, two of them narrow, so 0.2 x (5 - 0.9)
    // x 0.8571 ≈ 0.70.
    return FactorAnchoLetraDXF(tamano) / 10.0f * (float(texto.size()) - 0.45f * float(estrechos)) * 0.8571f;
}

bool EncabezadoDXF(SalidaDXF& archivo, int16_t agregar) {
    // A nonzero agregar opens the file for appending. On failure the output is dropped with
    // Descartar before false is returned.
    if (!archivo.Abrir(ArchivoDXF, agregar != 0)) {
        // The system's reason says what went wrong (no such folder, no rights, a full disk); a
        // guess that the file is open elsewhere would send the user looking in the wrong place.
        MsgBox(
            QStringLiteral("No se pudo crear el archivo DXF ") + ArchivoDXF + QStringLiteral("\r\n") + archivo.Error(),
            vbOKOnly);
        HuboError = -1;
        archivo.Descartar();
        return false;
    }
    // The table of the text styles the drawing names goes before its entities.
    archivo.LugarDeEstilos();
    // DXF goes out as pairs of lines, a group code and then its value: code 0 starts the section
    // and code 2 names it.
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("SECTION"));
    archivo.Linea(QStringLiteral("  2"));
    archivo.Linea(QStringLiteral("ENTITIES"));
    return true;
}

bool FinalDXF(SalidaDXF& archivo) {
    // Closes the ENTITIES section and marks the end of the file. The result is Cerrar's, so a
    // failed write shows up here.
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("ENDSEC"));
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("EOF"));
    return archivo.Cerrar();
}

void EscribirFilaDXF(SuperficieImpresion* superficie, SalidaDXF& archivo, float x, float y, float alto, float ancho,
                     const QString& texto, EstiloTexto& estilo, float escala, int16_t modoUbicacion, int16_t partes) {
    AplicarEstilo(superficie, estilo);
    // Alignment 3 writes nothing for the cell; the style has still been applied first.
    if (estilo.Alineacion == 3) return;
    const float f = escala / 100.0f;
    const float t = estilo.Tamano;
    const float g = estilo.MargenLateral;
    const float a = AlturaTexto(estilo, escala);
    const float p = PasoLinea(estilo, escala);
    const Colocacion c = Colocar(estilo, x, ancho, f, texto);

    // Mode 0 writes one line with its baseline half a letter below the cell's middle (y is the
    // cell's top and values fall downward). Trailing characters are chopped until the scaled width
    // fits the whole cell width, and an empty text stays empty.
    if (modoUbicacion == 0) {
        const float base = y - alto / 2 - a / 2;
        QString cortado = texto;
        while (!cortado.isEmpty() && f * AnchoTextoDXF(cortado, t) > ancho) cortado.chop(1);
        EscribirTexto(archivo, estilo, c.x2, c.x, base, cortado, a, c.justificacion);
        return;
    }

    if (partes > 0) {
        // Location parts side by side: every "]." closes a part and moves to the next column.
        const float q = (ancho - 2 * g) / float(partes) * f;
        // The first pass only counts wraps. It starts at column 1 and steps one column per part;
        // each step past partes returns to column 1 and counts a new line. With partes 2 and three
        // parts this gives one wrap.
        int columna = 1;
        int lineasNuevas = 0;
        for (qsizetype k = texto.indexOf(FinParte); k >= 0; k = texto.indexOf(FinParte, k + 2)) {
            if (++columna > partes) {
                columna = 1;
                ++lineasNuevas;
            }
        }
        // Each counted wrap lifts the first baseline by half a line step, so the block stands
        // about the cell's middle.
        const float primera = y - alto / 2 + float(lineasNuevas) * p / 2;
        columna = 1;
        int linea = 1;
        qsizetype inicio = 0;
        for (qsizetype k = texto.indexOf(FinParte); k >= 0; k = texto.indexOf(FinParte, k + 2)) {
            // The part without its first character and its closing "]".
            QString parte = texto.mid(inicio + 1, k - inicio - 1).trimmed();
            // The next part starts just after this "]."; any text after the last "]." is not
            // written.
            inicio = k + 2;
            const float w = f * AnchoTextoDXF(parte, t);
            if (w != 0) {
                // The characters kept scale with how much of the column, less 0.1, the part's
                // width would fill. With q = 1.1, four characters and w = 2, Int(1.0 x 4) / 2
                // keeps 2 characters. An empty part (w of 0) is not cut.
                const double caben = Int(double(q - 0.1f) * double(parte.size())) / double(w);
                // A part in a column narrower than the margin is left empty, never cut to less.
                const int32_t n = std::max<int32_t>(0, CLng(caben));
                parte = parte.left(n);
            }
            // Whatever the alignment, each part starts one scaled margin inside the cell at its
            // own column's left edge.
            const float xp = x + f * g + float(columna - 1) * q;
            EscribirTexto(archivo, estilo, xp, xp, primera - float(linea - 1) * p, parte, a, c.justificacion);
            if (++columna > partes) {
                columna = 1;
                ++linea;
            }
        }
        return;
    }

    // Running text broken where its estimated width reaches the cell's inner width.
    QStringList completas;
    QString actual;
    for (QChar ch : texto) {
        actual.append(ch);
        // A line closes on the character that makes it reach the inner width, so that character
        // stays on the line it overflowed.
        if (f * AnchoTextoDXF(actual, t) >= ancho - 2 * g) {
            completas << actual;
            actual.clear();
        }
    }
    // The first baseline sits half a step above the middle for each finished line. The remainder
    // is always written as the last line, even when it is empty.
    const float primera = y - alto / 2 + float(completas.size()) * p / 2;
    int k = 0;
    for (const QString& l : completas) {
        EscribirTexto(archivo, estilo, c.x2, c.x, primera - float(k) * p, l, a, c.justificacion);
        ++k;
    }
    EscribirTexto(archivo, estilo, c.x2, c.x, primera - float(k) * p, actual, a, c.justificacion);
}

void TextoEnCeldaDXF(int16_t numero, std::span<const QString> lineas, SuperficieImpresion* superficie,
                     SalidaDXF& archivo, float x, float y, float alto, float ancho, EstiloTexto& estilo, float escala) {
    AplicarEstilo(superficie, estilo);
    // Nothing is written for the hidden alignment or for an empty block, and lineas[0] is never
    // read.
    if (estilo.Alineacion == 3 || numero < 1) return;
    const float f = escala / 100.0f;
    const float g = estilo.MargenLateral;
    const float a = AlturaTexto(estilo, escala);
    const float p = PasoLinea(estilo, escala);
    float xa = x + f * g;
    QString justificacion = QStringLiteral("L");
    if (estilo.Alineacion == 1) {
        xa = x + ancho - f * g;
        justificacion = QStringLiteral("R");
    } else if (estilo.Alineacion == 2) {
        xa = x + ancho / 2 - f * g / 2;
        justificacion = QStringLiteral("C");
    }
    const float primera = y - alto / 2 + float(numero) * p / 2;
    for (int i = 1; i <= numero; ++i) {
        // Indexes past the span's end write an empty line, so the block keeps the height of numero
        // lines.
        const QString texto = size_t(i) < lineas.size() ? lineas[size_t(i)] : QString();
        EscribirTexto(archivo, estilo, xa, xa, primera - float(i - 1) * p, texto, a, justificacion);
    }
}

void DibujarTablaDXF(SuperficieImpresion* superficie, SalidaDXF& archivo, float x0, float y, int16_t n, float alto,
                     std::span<const float> anchos, std::span<const QString> textos, EstiloTexto& estiloCeldas,
                     EstiloTexto& estiloUbicacion, const QString& capa, const QString&, float escala, int16_t cerrada,
                     int16_t modoUbicacion, int16_t columnaUbicacion, int16_t partes) {
    const float f = escala / 100.0f;
    // Index 0 of anchos and textos is unused, so at most size - 1 columns of the shorter span are
    // drawn.
    const int columnas = std::clamp<int>(n, 0, int(std::min(anchos.size(), textos.size())) - 1);
    // borde[i] is the left edge of column i, found by adding the widths from x0 and scaling by f.
    // At escala 100 with widths 2 and 3, the edges are 0 and 2 and the right side is at 5.
    std::vector<float> borde(size_t(columnas) + 2, x0);
    float suma = 0;
    for (int i = 1; i <= columnas; ++i) {
        borde[size_t(i)] = x0 + f * suma;
        suma += anchos[size_t(i)];
    }
    const float derecha = x0 + f * suma;
    const float abajo = y - f * alto;
    // The corners go into the shared vertex arrays from index 1: top-left, bottom-left,
    // bottom-right, top-right. Their zero angles make every side straight, and cerrada decides
    // whether the outline is closed.
    XVertice[1] = x0;
    YVertice[1] = y;
    XVertice[2] = x0;
    YVertice[2] = abajo;
    XVertice[3] = derecha;
    YVertice[3] = abajo;
    XVertice[4] = derecha;
    YVertice[4] = y;
    for (int i = 1; i <= 4; ++i) AnguloVertice[size_t(i)] = 0;
    PolilineaDXF(archivo, capa, 0, cerrada, 4, 0, 0, 0, 0, 0, 0);
    // -1 is the set value of the format's flag. When the flag is not set, the location cell stays
    // empty, but its separator is still drawn.
    const bool ubicarRefuerzo = FormatoEnUso().UbicarRefuerzo == -1;
    for (int i = 1; i <= columnas; ++i) {
        const size_t k = size_t(i);
        if (i == columnaUbicacion) {
            if (ubicarRefuerzo) {
                EscribirFilaDXF(superficie, archivo, borde[k], y, alto, anchos[k], textos[k], estiloUbicacion, escala,
                                modoUbicacion, partes);
            }
        } else {
            // The other cells always use the single-line mode, whatever modoUbicacion says.
            EscribirFilaDXF(superficie, archivo, borde[k], y, alto, anchos[k], textos[k], estiloCeldas, escala, 0,
                            partes);
        }
        // Separators are drawn from column 2 on, because column 1's left edge is the rectangle's
        // side.
        if (i >= 2) LineaDXF(archivo, borde[k], y, borde[k], y - f * alto, capa);
    }
}

void ExportarListaDXF(SuperficieImpresion* superficie) {
    NombreArchivoDXF();
    // Cancelling the file dialog ends the export before any file is opened.
    if (DXFCancelado) return;
    SalidaDXF archivo;
    // With agregar 0 a new file is written each time; a failed open has already shown its message.
    if (!EncabezadoDXF(archivo, 0) || HuboError != 0) return;

    const FormatoPagina& formato = FormatoEnUso();
    FilasElemento& filas = Filas;
    // Row 0 takes the title row's height, so the first printed row is placed one title height
    // below the top.
    filas.AltoFila[0] = formato.AlturaFilaTitulos;

    // The printed columns, numbered 1..n.
    const TablaImpresa& tabla = TablaListado;
    // Index 0 is a placeholder so the visible columns are numbered 1..n, and entradas maps each
    // one back to its table column. Columns of zero, negative or NaN width are skipped.
    std::vector<float> anchos(1, 0.0f);
    std::vector<QString> titulos(1);
    std::vector<int> entradas(1, -1);
    for (int c = 0; c < MaxColumnasListado; ++c) {
        const ColumnaListado& col = tabla.Columnas[size_t(c)];
        if (!(col.Ancho > 0)) continue;
        anchos.push_back(col.Ancho);
        titulos.push_back(tabla.Texto(0, c));
        entradas.push_back(c);
    }
    const int16_t n = int16_t(anchos.size() - 1);
    const int16_t diagrama = IndiceColumna(QStringLiteral("DIAGRAMA"));
    const int16_t ubicacion = IndiceColumna(QStringLiteral("UBICACION"));
    int16_t columnaUbicacion = 0;
    // columnaUbicacion stays 0 when UBICACION is not visible, and 0 matches no drawn column.
    for (int i = 1; i <= n; ++i) {
        if (entradas[size_t(i)] == ubicacion) columnaUbicacion = int16_t(i);
    }
    const bool conFiguras =
        diagrama >= 0 && diagrama < MaxColumnasListado && tabla.Columnas[size_t(diagrama)].Ancho > 0;

    // The table's top edge is at 20, and each row moves y down by the height of the row before it.
    // With a title row 0.8 high, row 1's top lands at 19.2.
    float y = 20;
    DibujarTablaDXF(superficie, archivo, 0, y, n, formato.AlturaFilaTitulos, anchos, titulos, EstilosTexto[4],
                    EstilosTexto[4], QStringLiteral("0"), QString(), 100, -1, 0, 0, 0);

    // The number of rows is bounded by the table, by Filas and by MaxFilas.
    const int numeroFilas = std::clamp<int>(tabla.NumeroFilasTabla, 0, std::min<int>(filas.NumeroFilas, MaxFilas));
    std::vector<QString> textos(size_t(n) + 1);
    for (int r = 1; r <= numeroFilas; ++r) {
        const size_t fr = size_t(r);
        y -= filas.AltoFila[fr - 1];
        for (int i = 1; i <= n; ++i) textos[size_t(i)] = tabla.Texto(r, entradas[size_t(i)]);
        // Data rows use cell style 5 and location style 7, leave the border open, and switch
        // location mode on with the format's count of parts.
        DibujarTablaDXF(superficie, archivo, 0, y, n, filas.AltoFila[fr], anchos, textos, EstilosTexto[5],
                        EstilosTexto[7], QStringLiteral("0"), QString(), 100, 0, -1, columnaUbicacion,
                        formato.ColumnasUbicacion);
        if (conFiguras) {
            const ColumnaListado& col = tabla.Columnas[size_t(diagrama)];
            // Fresh margins are set each row, because DibujarEsquemasDXF may widen them for a
            // straight bar.
            float mL = 0.3f, mR = 2.0f, mT = 0.2f, mB = 0.2f;
            // The figure's line is the row's quantity, two blanks, and the row's text.
            const QString linea = QString::number(filas.CantidadFila[fr]) + QStringLiteral("  ") + filas.TextoFila[fr];
            // The figure's cell is taken from the column's own position and width, between this
            // row's top and bottom.
            DibujarEsquemasDXF(linea, mL, mR, mT, mB, col.Posicion, col.Posicion + col.Ancho, y, y - filas.AltoFila[fr],
                               archivo, superficie);
        }
    }

    // A failed close sets HuboError and reports the path with the system's reason; no viewer is
    // offered.
    if (!FinalDXF(archivo)) {
        HuboError = -1;
        MsgBox(QStringLiteral("No se pudo escribir el archivo DXF ") + ArchivoDXF + QStringLiteral("\r\n") +
                   archivo.Error(),
               vbOKOnly);
        return;
    }

    // The answer is also left in ValorAuxiliar for callers.
    const int respuesta = MsgBox(QStringLiteral("Desea ver el archivo"), vbYesNo);
    ValorAuxiliar = respuesta;
    if (respuesta != vbYes) return;
    if (QFile::exists(ArchivoDXF)) {
        AbrirArchivoConVisor(ArchivoDXF, QStringLiteral("DXF"));
    } else {
        MsgBox(QStringLiteral("No se encontró el archivo ") + ArchivoDXF, vbOKOnly);
    }
}
