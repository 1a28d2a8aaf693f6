#include "archivos/UltimosArchivos.h"

#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/CatalogosEdicion.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"

void GuardarUltimosArchivos() {
    ArchivoLibreriaBarras = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.brr"));
    GuardarLibreriaBarras();
    ArchivoLibreriaMallas = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.mll"));
    GuardarLibreriaMallas();
    ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
    GuardarVariablesImpresion();
}
