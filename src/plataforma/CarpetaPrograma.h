#pragma once
// The program folder: where the settings, catalogues, pictures and layouts live. It is
// $KESTRA_HOME when set, otherwise ~/.local/share/kestra; on first start it is created as a copy of
// the shipped folder ("programa" beside the executable, or the source tree's datos/programa).
#include <QString>

// The program folder, without a trailing separator. Prepared on first call.
QString CarpetaPrograma();
// Makes sure the program folder exists, copying the shipped folder into it when it is new or
// empty. False when it cannot be created.
bool PrepararCarpetaPrograma();
// The shipped folder that a first start copies.
QString CarpetaProgramaDeFabrica();
// Forgets the cached folder so the next call reads $KESTRA_HOME again (tests).
void OlvidarCarpetaPrograma();
// Copies a folder with everything under it (files made writable by the owner). False on failure.
bool CopiarCarpetaCompleta(const QString& origen, const QString& destino);
