#pragma once
// The weight summary of one list slot by production line: tables of bent, stirrup-machine, standard,
// grafile, package and cut bars, of standard, special and super-special welded meshes, and of joists,
// shear connectors, dowel baskets and pile cages, each with its totals row, then the order's total
// weight. In the editions that show prices every priced row is valued and recorded in the invoice
// item list, which the preview's billing command reads afterwards.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class SuperficieImpresion;

// One invoice item: description ("Barra 1/2", "Malla M-131", "Joist JS-30", "Conector de
// cortante"), weight in kilograms and price per kilogram. An item of the same description and price
// met again in the same summary (a bar type in two production lines) adds its weight to the first.
struct ItemFactura {
    QString Descripcion;
    double Peso = 0;
    double Precio = 0;
};
// The invoice items of the last summary that showed the value column; the list grows as needed.
extern std::vector<ItemFactura> ItemsFactura;

// What the summary takes in; the defaults are those of the view "Resumen de peso".
struct OpcionesResumenPesos {
    bool ConDobladora = true;      // bent bars
    bool ConEstribadora = true;    // stirrup-machine bars
    bool ConEstandar = true;       // standard stock, grafiles and package elements
    bool ConMallas = true;         // welded meshes
    bool FiguradasJuntas = false;  // bent and stirrup bars in one table
    bool SoloElemento = false;     // summarise the rows of the listing instead of the slot's elements
    bool SepararPorPeso = false;   // cut bars sold by weight in a table of their own
    int16_t Centro = 0;            // operation centre of the order number
    bool ConEspeciales = true;     // joists, connectors, dowels and piles
};

// The report's title for the four include options ("RESUMEN TOTAL", "RESUMEN MALLAS", ...).
QString TituloResumenPesos(bool conMallas, bool conDobladora, bool conEstribadora, bool conEstandar);

// Prints the weight summary of list slot `lista` on the surface from its current page on (document
// code "FIG-FOR-008"). The combined mode clears opciones.SepararPorPeso, as the caller's choice is
// then void. Counts its pages in the page state of the rendering and moves the page base past them.
void ImprimirResumenDePesos(SuperficieImpresion& superficie, const QImage& fondo, int16_t lista,
                            OpcionesResumenPesos& opciones);

// The text of the order's total line for a total weight (already summed) of list slot `lista`.
QString TextoPesoTotalPedido(int16_t lista, double total, int16_t centro);

// Where a joist price comes from until the price lists are in place: by default the price field of
// the first simple-joist row of the item's reference. A price of 0 or less counts as missing.
using PrecioDeJoist = float (*)(int16_t item);
void RegistrarPrecioDeJoist(PrecioDeJoist proveedor);
float PrecioJoistDeItem(int16_t item);
