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
    // Mesh types whose catalogue could not be read are not written, and the failure is told unless it
    // was told already. A catalogue that reads whole now leaves the working table the session would
    // have had with it read all along: that table is written, as the same steps write it.
    switch (ReleerMallasNoLeidas()) {
        case LecturaMallas::Leidas:
        case LecturaMallas::LeidasAhora:
            GuardarLibreriaMallas();
            break;
        case LecturaMallas::NoLeidas:
            AvisarMallasNoLeidas();
            break;
    }
    ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
    GuardarVariablesImpresion();
}
