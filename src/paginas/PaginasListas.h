#pragma once
// The list pages of one list slot:
// - the element schedule: per element a title line and a grid of equal cells, one per definition
//   line, each holding the line's figure and texts;
// - the bar list: per element the title line, a row of column titles and one table row per line;
// - the summary by diameter: the element-by-diameter grid over pages and column groups.
// Each builder starts on the page the preview opened for it, counts its pages in the page state of
// the rendering (ModeloPagina.h) and moves the page base on at its end.
#include <QImage>
#include <QString>
#include <cstdint>

class SuperficieImpresion;

// Element schedule pages (document code "FIG-FOR-008"). At most one flag is set: only polyline
// lines (P), only JOIST lines, only PASAJUNTA lines, only PILOTE lines, the last three with their
// production details.
void CrearPaginasFigurasPorElemento(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista,
                                    bool soloPolilineas, bool produccionJoist, bool produccionPasajuntas,
                                    bool produccionPilotes);
// Some line of the element has "P", "JOIST", "PASAJUNTA" or "PILOTE" as its second field.
bool HayCodigoP(int16_t lista, int16_t elemento);
bool HayJoist(int16_t lista, int16_t elemento);
bool HayPasajuntas(int16_t lista, int16_t elemento);
bool HayPilotes(int16_t lista, int16_t elemento);
// The element name as printed: a number in square brackets naming a list slot (0..120) is replaced
// by that slot's work name; any other name is printed as it stands.
QString SustituirObraEntreCorchetes(const QString& nombre);
// The title line of an element: its name, how many there are and, unless `sinPeso`, its weights.
QString TituloDeElemento(int16_t lista, int16_t elemento, bool sinPeso);

// Bar-list pages (document code "FIG-FOR-008").
void CrearPaginasListaDeBarras(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista);
// The title row of the bar list at y (cm): DIAGRAMA, CANTIDAD, DIAMETRO, LONGITUD, PESO TOTAL and
// PESO BASCULA (when wider than 0) and NOTAS.
void ImprimirTitulosDeColumnas(int16_t formato, SuperficieImpresion& superficie, float y);
// One row of the bar list between y1 and y2 (cm) from the analysis of its line in record 0; a row
// number above 0 is printed left of the table when it fits in the margin. A negative weight column
// takes the weights basis in force and writes it back.
void ImprimirRenglonDeBarra(int16_t formato, SuperficieImpresion& superficie, const QString& texto, float y1, float y2,
                            int32_t cantidadElementos, int16_t numeroRenglon, int16_t& columnaPeso);

// The summary page by diameter (document code "FIG-FOR-006") from TablaListado as
// LlenarResumenDiametros left it.
void CrearPaginaResumenPorDiametros(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista);
// A cell text of the summary as printed: a number becomes "#,##0.00", any other text stays.
QString TextoCeldaResumen(const QString& texto);
