/*
 * Loads the heat numbers and suppliers of a list slot from two text files in CarpetaPedido, each
 * named by the slot's consecutive number. Each loader first clears its targets, so a file that is
 * missing or unreadable leaves every entry empty. Each file line is split, and lines whose first
 * field names no bar type from 1 to NumeroBarras are skipped. Later lines for the same bar type
 * overwrite earlier ones.
 */
#include "cartilla/Coladas.h"

#include <QStringList>
#include <algorithm>

#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

QString CarpetaPedido;
std::array<ProveedorBarra, MaxBarras + 1> Proveedores;

namespace {

QString ArchivoDeLista(int16_t lista, const QString& extension) {
    // An out-of-range slot gives an empty path, which LineasSiExiste turns into no lines.
    if (lista < 0 || lista > MaxNumerosDeCartillas) return QString();
    return UnirRuta(CarpetaPedido, QStringLiteral("\\") + NumeroConsecutivo(lista) + extension);
}

// The lines of the file, or none when it does not exist; none too, after telling the user why, when
// it is there but could not be read.
QStringList LineasSiExiste(const QString& ruta) {
    QStringList lineas;
    if (ruta.isEmpty()) return lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    // An unreadable file is treated as empty once the user has been told the reason.
    if (!LeidoOAvisado(lectura, ruta, motivo)) lineas.clear();
    return lineas;
}

}  // namespace

QString ArchivoColadas(int16_t lista) {
    return ArchivoDeLista(lista, QStringLiteral(".colada"));
}
QString ArchivoProveedores(int16_t lista) {
    return ArchivoDeLista(lista, QStringLiteral(".PROVEEDOR"));
}

void LeerColadas(int16_t lista) {
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= barras; ++b) {
        TipoBarra& barra = Barras[size_t(b)];
        barra.ColadaFigurada.clear();
        for (QString& c : barra.ColadaLongitud) c.clear();
        barra.ColadaChipa.clear();
    }
    for (const QString& linea : LineasSiExiste(ArchivoColadas(lista))) {
        int16_t n = 0;
        SepareCampos(linea, n, 0);
        const int16_t b = IndiceBarraPorNomenclatura(CamposTexto[1]);
        if (b < 1 || b > barras) continue;
        TipoBarra& barra = Barras[size_t(b)];
        barra.ColadaFigurada = CamposTexto[2];
        // Length k takes field k + 2; the entry after the last field becomes empty.
        for (int k = 1; k <= std::min<int>(n - 1, MaxLongitudesBarra); ++k)
            barra.ColadaLongitud[size_t(k)] = k + 2 <= n ? CamposTexto[size_t(k + 2)] : QString();
        // The coil and package text is the line's last field, for example field 5 of a five-field
        // line.
        barra.ColadaChipa = CamposTexto[size_t(std::max<int16_t>(n, 1))];
    }
}

void LeerProveedores(int16_t lista) {
    for (ProveedorBarra& p : Proveedores)
        for (QString& t : p) t.clear();
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (const QString& linea : LineasSiExiste(ArchivoProveedores(lista))) {
        int16_t n = 0;
        SepareCampos(linea, n, 0);
        const int16_t b = IndiceBarraPorNomenclatura(CamposTexto[1]);
        if (b < 1 || b > barras) continue;
        ProveedorBarra& p = Proveedores[size_t(b)];
        // Field 2 goes to entry 0, field k + 2 goes to entry k + 1 (entries 2 to 14), and the last
        // field goes to entry 15.
        p[0] = CamposTexto[2];
        for (int k = 1; k <= std::min<int>(n - 1, MaxLongitudesBarra); ++k)
            p[size_t(k + 1)] = k + 2 <= n ? CamposTexto[size_t(k + 2)] : QString();
        p[15] = CamposTexto[size_t(std::max<int16_t>(n, 1))];
    }
}
