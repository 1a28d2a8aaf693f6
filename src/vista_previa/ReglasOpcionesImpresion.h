#pragma once
// How the print-options window turns what is typed into the print settings: each box writes one
// setting the moment it changes (or, for the boxes checked against the page, when it is left),
// with its conversion and its bound; and the texts that show the settings in the boxes. Numbers are
// read and shown with the program's own conventions (point as decimal separator) whatever the
// desktop's locale. A value that a setting cannot hold (beyond its range, not a number) leaves the
// setting as it was.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "plataforma/Dialogos.h"

// The page format the first tab edits, held within 0..5 (an index outside is brought back to the
// nearest end and stored so).
int16_t FormatoGeneralEnUso();

// Box kinds of the editing table.
enum class TipoCaja { Texto, Numero, Padded };

// The boxes whose change handler writes one setting by the table (text, number with its bound,
// whole number). False when the control is not one of them.
bool EscribirCajaOpciones(const QString& control, const QString& texto);
// The text the box shows for its setting: a text as it is, a number as its shortest text with at
// most seven significant digits, the logo boxes as Str writes them (" 1.5"). Empty for a control
// not in the table.
QString TextoCajaOpciones(const QString& control);
// Every box of the table, in its tab's order.
QStringList CajasOpciones();
TipoCaja TipoCajaOpciones(const QString& control);

// Page check of a margin or logo box: the value must be 0 or more and not beyond the page's width
// or height. On refusal the message (caption "Error de margen") is shown and false returned; the
// setting keeps its value.
bool RevisarCajaPagina(const QString& control, const QString& texto);
// Controls that the page check guards.
bool EsCajaPagina(const QString& control);
// Boxes checked by the page on every change rather than on leaving.
bool CajaPaginaAlCambiar(const QString& control);

// Page size of the current printer in twips; the program registers the printer's, without one a
// letter page (12240 x 15840) is used.
extern std::function<bool(int32_t& ancho, int32_t& alto)> TamanoPaginaImpresora;

// The text style and number format being edited (0 until a list entry is picked).
extern int16_t EstiloActual;
extern int16_t UnidadActual;
// The bottom margin of the text style on leaving its box: -50..50, else the message and false.
bool RevisarMargenInferiorTexto(const QString& texto);
// Label logo height on change and on leaving (the edition decides which field it shows).
void CambiarAlturaLogoEtiquetas(const QString& texto);
void SalirAlturaLogoEtiquetas(const QString& texto);
float& AlturaLogoEtiquetasDeEdicion();
// The pair of decimal boxes: the other box's value when the rule changed it, else -1.
int16_t CambiarDecimalesFijos(const QString& texto);
int16_t CambiarDecimalesPosibles(const QString& texto);
// The barcode switch: true when the barcode height was raised to 1 (the tab is refilled).
bool CambiarCodigosDeBarras(bool marcado);

// The preview is drawn again after the settings changed; registered by the preview window.
extern std::function<void()> RefrescarVistaPrevia;
// Loads a picture into the preview's list logo; false when it is not a picture. Registered by the
// preview window; without it the picture is checked by loading it here.
extern std::function<bool(const QString& ruta)> CargarLogoVistaPrevia;

// The print-settings file commands of the window. Each answers whether the window should be filled
// again from the settings.
bool AbrirVariablesImpresion();
void GuardarVariablesImpresionComo();
void CambiarLogotipoListas();

// The grids of the window, as the texts of their rows 1..n (cells by column).
using FilasCuadricula = QList<QStringList>;

// The printed columns of the page format in use from the 17 rows of the column grid (name, width,
// order, title): the orders must be 1 to 17 each once, else "No se encontró la columna con orden "
// and the first missing order, and nothing is stored. Widths are stored as absolute values.
bool AplicarColumnasGenerales(const FilasCuadricula& filas);
// The eleven project titles from the rows of the titles grid (X, Y, text), each X and Y checked
// against the page (0 or more and below the page's width, respectively height); the first failure
// shows its message and nothing is stored.
bool AplicarTitulosProyecto(const FilasCuadricula& filas);
// The production label's texts (rows 1..15: name, x, y, b, points) and areas (rows 1..4: name, x,
// y, b, h); points are stored as absolute values.
void AplicarTextosEtiquetaProduccion(const FilasCuadricula& filas);
void AplicarAreasEtiquetaProduccion(const FilasCuadricula& filas);
// Chooses the picture of bar labels, or with produccion set of production labels, and keeps a copy
// as "ETIQUETAS.logo", respectively "ETIQUETASproduccion.logo", in the program folder.
void CambiarLogoEtiquetas(bool produccion);
// Saves the print settings as the edition's default for all users, after the question.
void GuardarVariablesParaTodos();
// The edition's default print-settings file name ("\Torv.KstImp" in the Torvalle edition).
QString ArchivoVariablesEdicion();
// The printer chosen in the print options' printer set-up (name, orientation, copies); the
// preview's print commands start from it. Empty name: the system's default printer.
extern ImpresoraElegida ImpresoraConfigurada;
// The printer set-up: the printer dialog opens on the printer configured so far and keeps the choice
// when it is accepted. It needs no open preview (the window is also opened from the main menu).
void ConfigurarImpresora();
