/*
 * Holds the active edition and the four global number formats. EstablecerEdicionYFormatos fills
 * both from fixed values at start, so code that reads EdicionActiva or a format before that call
 * sees every flag false and empty formats.
 */
#include "entorno/Edicion.h"

Edicion EdicionActiva;

QString FormatoDosDecimales;
QString FormatoUnDecimal;
QString FormatoNueveDecimales;
QString FormatoOchoDecimales;

// Only the customer flags count here. Yelmar, Zondel, Tulmar, the groups, SubCodigo and the
// feature flags leave General unchanged, so the build's edition, with Torvalle set, is not
// general.
bool Edicion::General() const {
    return !(Ulmeta || Krastel || Quillon || Vastrel || Marbeta || Quenzel || Pellux || Torvalle || Halvern ||
             Ostrine || Dravon || Vimbre || Brontal || Curvane || Tesmar || Oxtal || QW || Arvela || Belcor ||
             Dorsan || Esvar || Fendra || Fultar || Gavrel || Harnel || Ivrel || Jobrel || Korvan || Lusmar ||
             Mervil || Nortal || Olvesa || Presan || Quirvel || Rondel || Sarvo);
}

Edicion EdicionDeLaCompilacion() {
    Edicion e;
    e.Torvalle = true;
    e.EdicionGrupoERP = true;
    e.EdicionLibreriaEnArchivo = true;
    e.EdicionProtegeSubidas = true;
    e.EdicionNumeracionLocal = true;
    e.PreciosDeEmpresa = true;
    return e;
}

void EstablecerEdicionYFormatos() {
    EdicionActiva = EdicionDeLaCompilacion();
    FormatoDosDecimales = QStringLiteral("#####.00");
    FormatoUnDecimal = QStringLiteral("#####.0");
    FormatoNueveDecimales = QStringLiteral("#####.000000000");
    FormatoOchoDecimales = QStringLiteral("#####.00000000");
}
