#pragma once
// The default page header and its pieces, and the page start of the lists set in columns:
// - the header box placed by margenes.txt with the work name, the header lines, the list title and
//   an optional date centred in it;
// - the document frame (logo, centred title lines, document code, dates and page number) followed
//   by the list header block with the client, addresses, work site and codes of the list;
// - the page number "PÁGINA: " with the page and the total.
// Coordinates are centimetres turned into twips at each call; a 21 cm layout is centred on pages of
// any width by the page offset (page width - 21 cm) / 2, an 18 cm block by x0 = (page width - 18) / 2.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class SuperficieImpresion;

// Layout of the lists set in columns, filled by their page builder before it draws: each column's
// left edge and width (cm) and the column group (band of pages) that carries it, 0 first; each row's
// page, top (cm) and height (cm), row 0 being the column-title row. The texts are TablaListado's.
struct ColumnaDePagina {
    float X = 0;
    float Ancho = 0;
    int16_t Grupo = 0;
};
struct FilaDePagina {
    int16_t Pagina = 0;
    float Y = 0;
    float Alto = 0;
};
extern std::vector<ColumnaDePagina> ColumnasDePagina;
extern std::vector<FilaDePagina> FilasDePagina;

// Default header box size when margenes.txt is missing or short: top, left, width, height (cm).
constexpr float CuadroEncabezadoPorOmision[4] = {3.15f, 4.8f, 11.7f, 2.0f};

// The default header: the header box, or (editions with the document frame) the frame and the list
// header block.
void ImprimirEncabezadoPagina(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista,
                              const QString& codigoDocumento);
// The header box with the work name of the open list (also answered in `obra`), the three lines and,
// when dia > 0, the long date.
void ImprimirCuadroDeEncabezado(SuperficieImpresion& superficie, const QImage& fondo, const QString& linea1,
                                const QString& linea2, const QString& linea3, int16_t dia, int16_t mes, int16_t ano,
                                QString& obra);
// The document frame. With `modoFondo` the list's background picture fills the page instead of the
// boxes. Page 0 prints no page number.
void ImprimirMarcoDePagina(SuperficieImpresion& superficie, const QImage& fondo, const QString& linea1,
                           const QString& linea2, const QString& linea3, int16_t pagina, int16_t total, int16_t dia,
                           int16_t mes, int16_t ano, int16_t lista, const QString& codigoDocumento, bool modoFondo);
// The list header block 18 cm wide from y (twips); y returns the first free y below it.
void ImprimirEncabezadoCartilla(SuperficieImpresion& superficie, float& y, int16_t lista, bool compacto);
// Page start of the lists set in columns: the page header, the line notes cleared, then the title
// row of the columns of column group `grupo` (texts of TablaListado row 0).
void ImprimirEncabezadoEspecial(SuperficieImpresion& superficie, const QImage& fondo, int16_t grupo,
                                const QString& titulo, int16_t pagina, int16_t lista, int32_t numeroLista,
                                const QString& codigoDocumento, bool modoFondo, bool usarLinea1, bool usarLinea2);
// "PÁGINA: " with the page and, when total > 0, "  de " and the total; nothing for page 0 or less.
void ImprimirNumeroDePagina(SuperficieImpresion& superficie, int16_t pagina, int16_t total);
