#pragma once
// What the mesh-type catalogue window and its editor may do. The main window's mesh command sets
// them before it shows the catalogue window; the windows only read them.
//
// PermitirGuardarMallas, PermitirImportarMallas: the library save and import commands are enabled.
// PermitirAbrirMallas: another library may replace the working table (no line refers to it yet).
// PermitirGuardarMallasTodos: the edition keeps a shared catalogue that this installation saves.
// PermitirEditarMallas: the geometry and the names of a type may be edited.

extern bool PermitirAbrirMallas;
extern bool PermitirImportarMallas;
extern bool PermitirGuardarMallas;
extern bool PermitirGuardarMallasTodos;
extern bool PermitirEditarMallas;
