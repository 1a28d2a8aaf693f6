#pragma once
// The page layouts that the edition setting chooses. Every choice among layouts that the pages make
// by edition, where no customer word decides it, is answered here and nowhere else, so that the
// assignment of editions to layouts can be read and changed in one place.
#include <cstdint>

// Which page header follows the page pictures.
enum class CabeceraDePagina : int16_t {
    PorOmisionConCodigo,  // the default header with the document code
    PorOmisionSinCodigo,  // the default header with an empty document code
    Configurable,         // the header lines of the print settings
};

// The edition's own header block, drawn before the page header.
enum class EncabezadoDeEdicion : int16_t { Ninguno, PedidoEntrega, PedidoDigitacion, Despiece };

struct VariantesDePagina {
    bool AltoEncabezadoFijo = false;           // the body starts at a fixed height
    EncabezadoDeEdicion Encabezado = EncabezadoDeEdicion::Ninguno;
    CabeceraDePagina Cabecera = CabeceraDePagina::Configurable;
    bool SinImagenesConLogotipo = false;       // with the logo option set, no page picture is drawn
    bool MarcaDeAguaHojaCompleta = false;      // agua.dat over the whole sheet
    bool MarcoSoloMarcaDeAgua = false;         // the document frame is only the watermark
    bool NumeroPaginaPequeno = false;          // page number in size 9, not bold
    bool NumeroPaginaArriba = false;           // page number 3 cm from the top, right at 19 cm
    bool BloqueCartillaCompleto = false;       // the list header block always in its full form
    bool ClienteConNit = false;                // the client row adds the tax identifier and the date
    bool CodigoConVendedor = false;            // the code row adds the seller
    bool CabeceraEspecialPorArchivo = false;   // cabeceraespecial.dat selects the special header
    bool NotaGanchoSuFigurador = false;        // the hook note sends the user to the bender
    bool NumeraRenglones = false;              // bar-list rows carry their number
    bool NumeraCeldas = false;                 // element-schedule cells carry their number
    bool NumeraFilasOrden = false;             // the dispatch table numbers its rows
    bool MarcaEstribadoraEnDespiece = false;   // the dispatch table marks stirrup-machine rows
    bool OrdenPorDiametro = false;             // machine orders start every block on a new page
    bool SinRegistroProduccion = false;        // no production record grid under the orders
};

// The layouts of the active edition (EdicionActiva).
VariantesDePagina VariantesDeEdicion();
