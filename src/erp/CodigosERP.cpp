#include "erp/CodigosERP.h"

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Clasificacion.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"

QString CodigoMaterialDeLaLinea(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(linea, 0, 0, salida, columna, 0);
    const LineaAnalizada r = LineasAnalizadas[0];
    if (r.TipoFigura == 7) {
        if (r.IndiceMalla < 1 || r.IndiceMalla > MaxMallas) return {};
        const TipoMalla& m = Mallas[r.IndiceMalla];
        if (MallaTieneMedidaEstandar(linea)) return m.ReferenciaEstandar.trimmed();
        if (EsMallaEspecial(linea)) return m.ReferenciaEspecial.trimmed();
        return m.ReferenciaSuperEspecial.trimmed();
    }
    if (r.IndiceBarra < 1 || r.IndiceBarra > MaxBarras) return {};
    const TipoBarra& b = Barras[r.IndiceBarra];
    const int base = BaseDePesos == 1 ? 1 : 0;
    float longitud = 0;
    if (EsBarraRectaEstandar(linea, longitud)) {
        const int k = static_cast<int>(longitud);
        if (k >= 1 && k <= MaxLongitudesBarra) return b.RefLongitud[size_t(base)][size_t(k)].trimmed();
        return b.ReferenciaChipa.trimmed();
    }
    return b.RefFigurada[size_t(base)].trimmed();
}
