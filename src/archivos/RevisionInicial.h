#pragma once
// The start-up configuration check: reads the data-directory configuration and makes sure the
// edition's bar-type and mesh-type catalogues are where their readers look for them, copying them
// from the configured libraries folder when the edition keeps local copies. It leaves
// ErrorCompartido set when a shared-directory edition did not complete the check.
#include <QString>

// Runs the whole check once, before the working state is set up.
void RevisarConfiguracionInicial();
// Copy checks: the shared catalogue (or items file) of the current centre is copied over the local
// one. When the shared file is missing the user is told; with `terminar` the program then ends.
// Answer false only when the shared file was missing or could not be copied (an edition with nothing
// to copy answers true).
bool RevisarLibreriaBarras(bool terminar);
bool RevisarLibreriaMallas(bool terminar);
bool RevisarArchivosItems(bool terminar);

// The catalogue base name of the edition ("torv"), empty when it has none.
QString NombreBaseCatalogos();
// Where the start-up check expects the edition's bar and mesh catalogues. The bar path is the data
// folder itself for an edition without a catalogue rule.
QString RutaCatalogoBarrasRevision();
QString RutaCatalogoMallasRevision();
