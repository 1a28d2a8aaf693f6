#pragma once
// The dispatch package beside a dispatch file: the edition's bar-type and mesh-type catalogues and
// the print settings in force, for the business's separate dispatch program.
#include <QString>

struct Edicion;

// Where an edition's catalogues come from and the word they are named by.
struct CatalogosDespacho {
    bool Existe = false;        // the edition ships catalogues in its package
    bool CarpetaAuxiliar = false;  // from the edition's auxiliary folder (else the warehouse data folder)
    QString Palabra;            // file name without extension
    QString ExtensionOrigen;    // ".brr2" / ".BRR2" of the source files (the mesh file follows its case)
    QString ExtensionCopia;     // the same for the copies
};
CatalogosDespacho CatalogosDeDespacho(const Edicion& edicion);

// The folder part of a dispatch file path: everything up to and including its last slash or
// backslash; empty when there is none.
QString CarpetaDeDespacho(const QString& archivo);

// Copies the catalogues of the edition and the print settings in use beside the dispatch file (the
// print-settings file in force, or the settings written out when no file is known). False at the
// first copy that fails, with a message in `error` that names the file and the reason; the copies
// made stay.
bool CopiarPaqueteDespacho(const QString& archivoDespacho, const Edicion& edicion, QString* error);
