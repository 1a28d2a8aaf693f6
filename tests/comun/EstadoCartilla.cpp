/*
 * Puts every table that the schedule tests share back to its empty state, so each case starts from
 * nothing: the catalogues, the units, the lists, the groups, the references, the schemes and the
 * joist tables.
 */
#include "comun/EstadoCartilla.h"

#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Referencias.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"

void VaciarCatalogosYCartilla() {
    for (auto* t : {&Barras, &BarrasBase, &BarrasCartilla}) t->fill(TipoBarra{});
    NumeroBarras = NumeroBarrasBase = NumeroBarrasCartilla = 0;
    for (auto* t : {&Mallas, &MallasBase, &MallasCartilla}) t->fill(TipoMalla{});
    NumeroMallas = NumeroMallasBase = NumeroMallasCartilla = 0;
    MallasNoLeidas.clear();
    EmpezarHistoriaMallas();
    BaseDePesos = 0;
    RevisarGanchosMinimos = 0;
    PesoEnLibras = false;
    LongitudEnPies = false;
    UnidadTablasBarras = 0;
    UnidadTablaMallas = 0;
    // The bound is inclusive, so MaxListas + 1 slots are emptied, slot 0 included.
    for (int l = 0; l <= MaxListas; ++l) {
        Elementos.VaciarLista(l);
        NumeroElementos[size_t(l)] = 0;
    }
    Grupos.fill(GrupoCartilla{});
    // Groups count from 1: after the reset there is exactly one group, at index 1, named "Total".
    NumeroGrupos = 1;
    Grupos[1].Nombre = QStringLiteral("Total");
    ReferenciasDefinicion.fill(ReferenciaDefinicion{});
    NumeroReferencias = 0;
    SerieReferencias.clear();
    ImprimirReferencias = 0;
    OrdenarPorReferencia = 0;
    Esquemas.fill(DatosEsquema{});
    NumeroEsquemas = 0;
    ErrorCompartido = false;
    VaciarTablasJoist();
}
