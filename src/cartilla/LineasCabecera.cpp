/*
 * Builds the header line and the group line of the schedule as plain text. Fields are joined by
 * fixed runs of two or three blanks. Texts are quoted through TextoEntreComillas, and numbers go
 * through Str or TextoPlano, so readers can split the line and take each field back by its
 * position.
 */
#include "cartilla/LineasCabecera.h"

#include <algorithm>

#include "cartilla/Cartilla.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/TextoVB.h"

namespace {

QString Citado(const QString& texto) {
    return QStringLiteral("\"") + TextoEntreComillas(texto) + QStringLiteral("\"");
}

// The last two characters of "0000" followed by the number: 7 gives "07", -1 gives "-1".
QString DosCaracteres(int16_t n) {
    // Only two characters are kept, so 123 gives "23".
    return (QStringLiteral("0000") + TextoPlano(n)).right(2);
}

}  // namespace

QString LineaCabecera(const DatosGenerales& d) {
    const QString tres = QStringLiteral("   ");
    const QString dos = QStringLiteral("  ");
    QString linea =
        QStringLiteral("DDP") + DosCaracteres(d.NumeroDDP) + QStringLiteral("DDC") + DosCaracteres(d.NumeroDDC) + dos;
    for (const QString* texto :
         {&d.DireccionObra, &d.Nit, &d.NombreCliente, &d.NombreObra, &d.NumeroObra, &d.TelefonoObra, &d.TelefonoOficina,
          &d.DigitadoPor, &d.VendidoPor, &d.PedidoPor, &d.DireccionOficina, &d.DireccionFacturacion, &d.Email}) {
        linea += Citado(*texto) + tres;
    }
    linea += Str(d.Numero1) + tres + Str(d.Numero2) + tres;
    // A fixed literal stands in this position, so the fields after it keep their places.
    linea += QStringLiteral("\"xx\"") + tres;
    linea += TextoPlano(d.Aprobada) + dos;
    for (const QString* texto : {&d.Nota, &d.TextoLibre1, &d.TextoLibre2, &d.NombreCartilla})
        linea += Citado(*texto) + tres;
    linea += TextoPlano(d.Indicador) + dos;
    linea += Citado(d.Referencia) + tres;
    return linea;
}

QString LineaGrupo(int16_t grupo) {
    // Callers pass only valid numbers; anything outside the tables gives an empty line.
    if (grupo < 0 || grupo > MaxGrupos || NumeroElementos[0] > MaxElementos) return QString();
    const GrupoCartilla& g = Grupos[static_cast<size_t>(grupo)];
    QString linea;
    // The reservation allows 8 characters per element; a negative count reserves nothing, and the
    // loop then makes no passes.
    linea.reserve(8 * std::max<int>(NumeroElementos[0], 0));
    for (int e = 1; e <= NumeroElementos[0]; ++e) linea.append(Str(g.Cantidad[static_cast<size_t>(e)])).append(u' ');
    return linea;
}
