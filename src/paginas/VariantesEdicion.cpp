/*
 * Turns the flags of the active edition into one set of page layout choices. Every field starts at
 * its default in VariantesDePagina, and each rule can only set it from those flags. The order of
 * the rules matters: AltoEncabezadoFijo is worked out first because the header choice reads it,
 * and NumeraFilasOrden copies NumeraRenglones, so it must follow that rule.
 */
#include "paginas/VariantesEdicion.h"

#include "entorno/Edicion.h"

VariantesDePagina VariantesDeEdicion() {
    const Edicion& e = EdicionActiva;
    VariantesDePagina v;

    v.AltoEncabezadoFijo = e.Torvalle || e.Pellux || e.Ostrine || e.Curvane || e.Oxtal || e.Tesmar || e.Quenzel ||
                           e.Krastel || e.Halvern || e.Dravon || e.EdicionGrupoC || e.Arvela;

    // Edition header blocks.
    if (e.Quillon)
        v.Encabezado = EncabezadoDeEdicion::PedidoEntrega;
    else if (e.Marbeta)
        v.Encabezado = EncabezadoDeEdicion::PedidoDigitacion;
    else if (e.Halvern)
        v.Encabezado = EncabezadoDeEdicion::Despiece;

    // Editions with the document frame, and those whose body starts at a fixed height, take the
    // default header; Krastel leaves the document code out; the others print the header lines of
    // the print settings.
    if ((e.Vimbre || e.Brontal) && (e.EdicionGrupoA || e.EdicionGrupoB))
        v.Cabecera = CabeceraDePagina::PorOmisionConCodigo;
    else if (e.Krastel)
        v.Cabecera = CabeceraDePagina::PorOmisionSinCodigo;
    else if (e.EdicionGrupoA || e.EdicionGrupoB || v.AltoEncabezadoFijo)
        v.Cabecera = CabeceraDePagina::PorOmisionConCodigo;
    else
        v.Cabecera = CabeceraDePagina::Configurable;

    v.SinImagenesConLogotipo = e.EdicionGrupoA || e.Belcor || e.Dorsan;
    v.MarcaDeAguaHojaCompleta = e.Esvar;
    v.MarcoSoloMarcaDeAgua = e.Fendra;
    v.NumeroPaginaPequeno = e.Krastel || e.Curvane || e.Fultar;
    v.NumeroPaginaArriba = e.Fultar;
    v.BloqueCartillaCompleto = e.Gavrel;
    v.ClienteConNit = e.Harnel;
    v.CodigoConVendedor = e.Ivrel;
    v.CabeceraEspecialPorArchivo = e.Jobrel;
    v.NotaGanchoSuFigurador = e.Korvan;
    v.NumeraRenglones = e.Pellux || e.Ostrine || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar || e.Halvern ||
                        e.Dravon || e.Lusmar;
    v.NumeraCeldas = e.Pellux || e.Ulmeta;
    // This rule copies the value set just above, so it must stay after NumeraRenglones.
    v.NumeraFilasOrden = v.NumeraRenglones;
    v.MarcaEstribadoraEnDespiece = e.Torvalle;
    v.OrdenPorDiametro = e.Ulmeta;
    v.SinRegistroProduccion = e.Vastrel || e.Vimbre || e.Brontal || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle ||
                              e.Curvane || e.Oxtal || e.Tesmar || e.Halvern || e.Quenzel || e.Dravon || e.Mervil;
    return v;
}
