/*
 * Rewrites one line of another schedule so that its bar or mesh type names a type of the working
 * catalogues. The line is split into fields; when the second field is "M" the line is a mesh line,
 * matched by the geometry of the mesh type stored with that schedule. Any other line is a bar
 * line, matched first by name and then by the stored diameter, and its L, U and G fields gain the
 * stored lengths. Both paths rebuild the line with Unidos, so a rewritten line always ends with
 * two blanks.
 */
#include "archivos/MallaSimilar.h"

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

#include <algorithm>

namespace {
// Each field is followed by two blanks, so {"A","M","X"} gives "A  M  X  ", trailing blanks
// included.
QString Unidos(const QStringList& campos) {
    QString salida;
    for (const QString& c : campos) salida += c + QStringLiteral("  ");
    return salida;
}

// The text Str gives for the value, with surrounding blanks removed so it can be joined straight
// onto a letter field.
QString Longitud(float valor) { return Str(valor).trimmed(); }
}  // namespace

QString BuscarMallaSimilar(const QString& linea) {
    ErrorCompartido = false;
    HayError = 0;
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    QStringList campos;
    // Fields 1..n of the splitter land at 0..n-1 here, so campos[1] is the second field of the
    // line.
    for (int i = 1; i <= n; ++i) campos << CamposTexto[static_cast<size_t>(i)];

    if (n >= 2 && campos[1].toUpper() == QLatin1String("M")) {
        const QString nombre = n >= 3 ? campos[2] : QString();
        const int16_t leida = IndiceMallaLeidaPorNomenclatura(nombre);
        // The stored index is clamped to 0..MaxMallas, so an index outside the table reads a table
        // entry instead of past its end.
        const TipoMalla& m = MallasCartilla[static_cast<size_t>(std::clamp<int>(leida, 0, MaxMallas))];
        const int16_t w = BuscarOCrearMalla(m.DiametroLongitudinal, m.SeparacionLongitudinal, m.DiametroTransversal,
                                            m.SeparacionTransversal, 0, m.AnchoEstandar, m.LongitudEstandar, 0);
        if (w == 0) {
            ErrorCompartido = true;
            HayError = -1;
            return QStringLiteral("No fue posible encontrar una malla similar a  ") + nombre;
        }
        // Only the third field, the mesh name, is replaced; a line with fewer fields is rebuilt as
        // read.
        if (n >= 3) campos[2] = Mallas[static_cast<size_t>(w)].Nomenclatura[1];
        return Unidos(campos);
    }

    // The bar name follows the figure code when there is one.
    const int posicion = (n >= 2 && EsCodigoFigura(campos[1])) ? 2 : 1;
    const QString nombre = posicion < campos.size() ? campos[posicion] : QString();
    const int16_t leida = IndiceBarraLeidaPorNomenclatura(nombre);
    const TipoBarra& guardada = BarrasCartilla[static_cast<size_t>(std::clamp<int>(leida, 0, MaxBarras))];
    int16_t k = IndiceBarraPorNomenclatura(nombre);
    // When the name is unknown, the stored diameter and Fy are used to look for a working type.
    if (k == 0) k = IndiceBarraPorDiametro(guardada.Diametro, 0.3f, guardada.Fy);
    if (k == 0) {
        MsgBox(QStringLiteral("Error en la linea ") + linea);
        return linea;
    }
    // Uppercasing happens only after the name lookups, so "-l" in a field is compared as "-L".
    for (QString& c : campos) c = c.toUpper();
    if (posicion < campos.size()) campos[posicion] = Barras[static_cast<size_t>(k)].Nomenclatura[1];
    // Fields from the fourth on get the stored length appended: a field "-U" becomes "-U" followed
    // by the trimmed text of the stored U.
    for (int i = 3; i < campos.size(); ++i) {
        const QString& c = campos[i];
        if (c == QLatin1String("L") || c == QLatin1String("-L")) campos[i] = c + Longitud(guardada.L);
        else if (c == QLatin1String("U") || c == QLatin1String("-U")) campos[i] = c + Longitud(guardada.U);
        else if (c == QLatin1String("G") || c == QLatin1String("-G")) campos[i] = c + Longitud(guardada.G);
    }
    return Unidos(campos);
}
