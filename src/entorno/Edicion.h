#pragma once
// The edition setting: which customer edition this installation serves, and the feature flags that
// follow from it. It selects catalogue and customer file names, menus, page headers, export
// formats and production rules. At most one customer flag is set; none set is the general edition.
#include <QString>
#include <cstdint>

struct Edicion {
    // Customer editions.
    bool Ulmeta = false;
    bool Krastel = false;
    bool Quillon = false;
    bool Vastrel = false;
    bool Marbeta = false;
    bool Quenzel = false;
    bool Pellux = false;
    bool Torvalle = false;
    bool Halvern = false;
    bool Ostrine = false;
    bool Dravon = false;
    bool Vimbre = false;
    bool Brontal = false;
    bool Curvane = false;
    bool Tesmar = false;
    bool Oxtal = false;
    bool QW = false;
    bool Arvela = false;
    bool Belcor = false;
    bool Dorsan = false;
    bool Esvar = false;
    bool Fendra = false;
    bool Fultar = false;
    bool Gavrel = false;
    bool Harnel = false;
    bool Ivrel = false;
    bool Jobrel = false;
    bool Korvan = false;
    bool Lusmar = false;
    bool Mervil = false;
    bool Nortal = false;
    bool Olvesa = false;
    bool Presan = false;
    bool Quirvel = false;
    bool Rondel = false;
    bool Sarvo = false;
    // Flags that some editions carry beside their own.
    bool Yelmar = false;
    bool Zondel = false;
    bool Tulmar = false;
    // Groups of editions.
    bool Cardal = false;
    bool Tirsel = false;

    // Numeric sub-code of the edition (the Zabrel code).
    int16_t SubCodigo = 0;

    // Feature flags.
    bool EdicionGrupoERP = false;          // works with the ERP group's exchange files
    bool EdicionGrupoA = false;
    bool EdicionGrupoB = false;
    bool EdicionGrupoC = false;
    bool EdicionGrupoD = false;
    bool EdicionDosBodegas = false;        // two warehouses
    bool EdicionDosBodegasA = false;
    bool EdicionDosBodegasB = false;
    bool EdicionLibreriaEnArchivo = false; // the bar weights basis is read from NLIB.TXT
    bool EdicionProtegeSubidas = false;    // numbers, approves and uploads schedules; uploads are protected
    bool EdicionNumeracionLocal = false;   // schedule numbers are not taken from schedule files
    bool EdicionProduccion = false;
    bool EdicionLibreriasPorCentro = false;
    bool EdicionEstandar = false;
    bool CatalogosBloqueados = false;
    bool EdicionComponentesJoist = false;  // joists are built from the joist component catalogue
    bool PreciosDeEmpresa = false;         // prices and items come from the business's files in the common-data folder

    // True when no customer edition is set.
    bool General() const;
};

extern Edicion EdicionActiva;

// The edition this build serves: Torvalle with EdicionGrupoERP, EdicionLibreriaEnArchivo,
// EdicionProtegeSubidas and EdicionNumeracionLocal, one warehouse.
Edicion EdicionDeLaCompilacion();
// Sets EdicionActiva to the build's edition and the four global number formats.
void EstablecerEdicionYFormatos();

// The four global number formats, set at start.
extern QString FormatoDosDecimales;    // "#####.00"
extern QString FormatoUnDecimal;       // "#####.0"
extern QString FormatoNueveDecimales;  // "#####.000000000"
extern QString FormatoOchoDecimales;   // "#####.00000000"
