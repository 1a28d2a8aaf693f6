/*
 * Joins the lines with CR LF, converts the text to Windows-1252 and replaces the local file of the
 * stored path while holding its lock. An empty local path, a lock not taken or a failed
 * replacement each show the one message and answer false.
 */
#include "catalogos/CatalogoCompartido.h"

#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"

bool GuardarCatalogoCompartido(const QString& ruta, const QStringList& lineas)
{
    const QString local = RutaLocal(ruta);
    QString contenido;
    for (const QString& linea : lineas) {
        contenido += linea;
        contenido += QStringLiteral("\r\n");
    }
    bool bien = false;
    if (!local.isEmpty()) {
        CandadoArchivo candado(local);
        if (candado.Tomado()) {
            bien = ReemplazarArchivo(local, HaciaWindows1252(contenido));
        }
    }
    if (!bien) {
        MsgBox(QStringLiteral("No fue posible guardar el archivo, posiblemente no hay comunicación con el servidor"));
    }
    return bien;
}
