/*
 * All mesh catalogue permissions start off until something sets them.
 */
#include "catalogos/PermisosMallas.h"

bool PermitirAbrirMallas = false;
bool PermitirImportarMallas = false;
bool PermitirGuardarMallas = false;
bool PermitirGuardarMallasTodos = false;
bool PermitirEditarMallas = false;
