// Stand-ins until their owners are merged (see the header): the numbered save flow, the last-used
// files, the complexity tables, the Brontal polyline catalogue and one flag of the print preview.
#include "principal/PendientesProvisional.h"

#include "archivos/ArchivoCartilla.h"

#include <QFile>

#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/CatalogosEdicion.h"
#include "catalogos/Compartido.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/VariablesImpresion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"

bool MostrarSeleccionEnVistaPrevia = false;

void LeerComplejidades() {}
void LeerCatalogoPolilineas() {}

void GuardarUltimosArchivos() {
    ArchivoLibreriaBarras = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.brr"));
    GuardarLibreriaBarras();
    ArchivoLibreriaMallas = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.mll"));
    GuardarLibreriaMallas();
    ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
    GuardarVariablesImpresion();
}

