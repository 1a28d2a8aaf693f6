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
    // was told already; a catalogue that reads whole now replaces the working table, and the table the
    // session had is not written.
    switch (ReleerMallasNoLeidas()) {
        case LecturaMallas::Leidas:
            GuardarLibreriaMallas();
            break;
        case LecturaMallas::LeidasAhora:
            break;
        case LecturaMallas::NoLeidas:
            AvisarMallasNoLeidas();
            break;
    }
    ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
    GuardarVariablesImpresion();
}
