/*
 * Sorts each catalogue line into a shown entry or a kept hidden line, lets the grid swap shown
 * entries, and writes the lines back only after such a swap. LeerCatalogoIconos resets the
 * catalogue and fills Entradas while capacity lasts and the icon file is found; every other line
 * goes to Ocultas unchanged. IntercambieEntradas sets Reordenado, which GuardarCatalogoIconos
 * checks before writing the LineasParaGuardar order and clears only after a successful write.
 */
#include "editores/CatalogoIconos.h"

#include <QFileInfo>

#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"

namespace {

// The case-insensitive lookup is tried first, then the path exactly as given; the result is empty
// when neither finds a file.
QString Existente(const QString& ruta) {
    const QString encontrada = BuscarSinMayusculas(ruta);
    if (!encontrada.isEmpty()) return encontrada;
    return QFileInfo::exists(ruta) ? ruta : QString();
}

// A line that holds control characters (a NUL, a stray byte of a file cut or overwritten) is not
// an entry someone wrote: it names no picture and is never turned into a path.
bool LineaDanada(const QString& linea) {
    for (QChar c : linea) {
        // Tabs are exempt; any other control character marks the whole line.
        if (c != u'\t' && c.category() == QChar::Other_Control) return true;
    }
    return false;
}

}  // namespace

bool LeerCatalogoIconos(const QString& archivo, const QString& carpeta, const QString& extension, int capacidad,
                        CatalogoIconos& catalogo) {
    // The reset comes first, so a failed read leaves an empty catalogue with only its file name
    // set.
    catalogo = CatalogoIconos{};
    catalogo.Archivo = archivo;
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(archivo, lineas, &motivo);
    if (!LeidoOAvisado(lectura, archivo, motivo)) return false;
    for (const QString& linea : lineas) {
        if (static_cast<int>(catalogo.Entradas.size()) >= capacidad) {
            catalogo.Ocultas << linea;
            continue;
        }
        if (LineaDanada(linea)) {
            ++catalogo.LineasDanadas;
            catalogo.Ocultas << linea;
            continue;
        }
        int16_t n = 0;
        SepareCampos(linea, n);
        // When SepareCampos reports no field, the name is empty and the line is hidden.
        const QString nombre = n >= 1 ? CamposTexto[1] : QString();
        const QString icono = nombre.isEmpty() ? QString() : Existente(UnirRuta(carpeta, nombre + extension));
        if (icono.isEmpty()) {
            catalogo.Ocultas << linea;
            continue;
        }
        // The preview is the same name with an X in front; when that file is absent the icon
        // doubles as the preview.
        const QString vista = Existente(UnirRuta(carpeta, QStringLiteral("X") + nombre + extension));
        catalogo.Entradas.push_back(EntradaIcono{linea, icono, vista.isEmpty() ? icono : vista});
    }
    // A single message per read gives the total count, in singular or plural.
    if (catalogo.LineasDanadas > 0)
        MsgBox(QStringLiteral("El archivo ") + archivo + QStringLiteral("  está dañado: ") +
               QString::number(catalogo.LineasDanadas) +
               (catalogo.LineasDanadas == 1 ? QStringLiteral(" línea no se pudo leer")
                                            : QStringLiteral(" líneas no se pudieron leer")) +
               QStringLiteral(", se muestran las figuras que sí se leyeron"));
    return true;
}

void IntercambieEntradas(CatalogoIconos& catalogo, int a, int b) {
    const int n = static_cast<int>(catalogo.Entradas.size());
    // Indices are 1-based; out-of-range or equal indices change nothing and leave Reordenado as it
    // was.
    if (a < 1 || b < 1 || a > n || b > n || a == b) return;
    std::swap(catalogo.Entradas[static_cast<size_t>(a - 1)], catalogo.Entradas[static_cast<size_t>(b - 1)]);
    catalogo.Reordenado = true;
}

QStringList LineasParaGuardar(const CatalogoIconos& catalogo) {
    QStringList lineas;
    for (const auto& e : catalogo.Entradas) lineas << e.Linea;
    lineas << catalogo.Ocultas;
    return lineas;
}

bool GuardarCatalogoIconos(CatalogoIconos& catalogo) {
    // An unchanged catalogue writes nothing and still reports success.
    if (!catalogo.Reordenado) return true;
    EscritorTexto escritor;
    if (!escritor.Abrir(catalogo.Archivo)) return false;
    for (const QString& linea : LineasParaGuardar(catalogo)) escritor.EscribirLinea(linea);
    if (!escritor.Cerrar()) return false;
    // The flag is cleared only after Cerrar succeeds, so a failed write leaves it set and a later
    // call tries again.
    catalogo.Reordenado = false;
    return true;
}

bool EsEntradaEditor(const QString& vista) {
    // fileName drops the folders and toUpper makes the match ignore letter case.
    return QFileInfo(vista).fileName().toUpper().contains(QLatin1String("EDITOR"));
}
