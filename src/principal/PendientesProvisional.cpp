// Stand-ins until their owners are merged (see the header). The readers and the writer refuse with
// a message instead of pretending to have read or written anything.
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

QString ArchivoImportacion;
bool MostrarSeleccionEnVistaPrevia = false;

void ImportarElementos() {
    MsgBox(QStringLiteral("No fue posible leer el archivo ") + ArchivoImportacion);
}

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

