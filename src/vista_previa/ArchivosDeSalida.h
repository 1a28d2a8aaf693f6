#pragma once
// The file the preview's PDF and DXF commands propose for the view on show.
#include <QString>
#include <cstdint>

// The name of a view as the preview's view choices caption it; "" for a code the preview does not
// offer.
QString NombreDeVista(int16_t vista);
// The file name proposed for the view, without folder (the files go to the open schedule's folder,
// CarpetaDeLaCartilla): named after the schedule and the view, for example
// "edificio norte - Tabla de despieces.pdf"; the view's name alone for a schedule without name, the
// schedule's alone for a view without name; "" when neither has one. `extension` without the dot.
QString NombrePropuestoDeVista(int16_t vista, const QString& extension);
