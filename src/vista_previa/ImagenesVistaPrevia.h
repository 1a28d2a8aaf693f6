#pragma once
// The picture holders of the preview window: the logos, watermarks and label logos that the renderer
// and the page and label builders print. None is ever shown on the window. Each holder has a name, a
// design size in twips (the builders that keep a logo's proportions use it) and a picture; the
// customer editions' stored pictures are not shipped with this build, so their holders stay empty
// (an empty picture prints nothing) unless an installation's files fill them.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

struct Edicion;

struct SoporteImagen {
    QString Nombre;     // the holder's name; an element of a holder array is "Name_i"
    int32_t Ancho = 0;  // twips
    int32_t Alto = 0;
    QImage Imagen;
};

// Every holder of the window, in a fixed order; they live while the program runs.
std::vector<SoporteImagen>& SoportesImagen();
// The holder of that name; a scratch empty holder when there is none.
SoporteImagen& Soporte(const QString& nombre);

// What the window does with its holders when it loads: every other holder takes the layout
// folder's picture named after it ("doravel.dat") when the installation put one there; "small.dat"
// goes into ImagenConLogoX and "tag.dat" into ImagenEtiquetasX when those files exist;
// ImagenEtiquetasX then takes the size its picture reports (0 x 0 without a picture); ImagenLogo is
// loaded from the list logo file in force when it is empty. A file that is not a picture leaves its
// holder empty.
void CargarSoportesImagen();
// Loads the list logo file into ImagenLogo; false when it is not a picture (the holder keeps its
// picture).
bool CargarImagenLogo(const QString& ruta);

// The holder whose picture the lists of an edition print as their logo (empty: no logo). Production
// editions (EdicionProduccion or EdicionDosBodegas) and the others choose from different holders;
// some editions first fill ImagenPelluxEstandar from "small.dat" or "standard.dat" of the layout
// folder, and without that file the holder chosen loses its picture. `sinLogotipo` is set for a
// production edition that has no logo of its own (the renderer says "error de logotipo").
QString SoporteLogoDeEdicion(const Edicion& edicion, bool* sinLogotipo = nullptr);
// The holder of the weight-summary page that production editions print ahead of their lists; empty
// where that page takes the rendering's own logo.
QString SoporteLogoResumenPrevio(const Edicion& edicion);
// Hands the holders the edition uses to the page and label builders: the logo (or the edition's
// background logos by sub-code), the watermarks and the label logo ImagenEtiquetasX.
void EntregarSoportesImagen(const Edicion& edicion);
