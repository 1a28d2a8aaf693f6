/*
 * Builds ERP item text from a schedule line. Each function first analyses the line into the shared
 * record LineasAnalizadas[0], then reads the bar or mesh catalogue entry that the record names.
 * The catalogue code and unit use the record whatever the verdict. The composed codes need the
 * verdict "BIEN" and their figure kind: 7 mesh, 17 joist, 19 dowel basket, 20 pile. Joist, dowel
 * and pile codes also read the fields that SepareCampos leaves in CamposTexto and CamposValor.
 */
#include "erp/CodigosERP.h"

#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Clasificacion.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

// The line analysed into record 0, stopping at the first refused check; answers its verdict.
QString Analizar(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    // The next analysis overwrites record 0, so callers copy it right after this call.
    return AnalizarLinea(linea, 0, 0, salida, columna, 0);
}

bool Bien(const QString& respuesta) { return respuesta == QLatin1String("BIEN"); }

// Metres to whole millimetres, cut down after adding 0.01 so that a value just below the whole
// millimetre is not lost.
QString Milimetros(float metros) {
    const float mil = metros * 1000.0f;
    // Adding 0.01 before flooring keeps a product that lands just under a whole millimetre:
    // 0.0299999 m gives 29.9999 + 0.01, floored to 30.
    return TextoPlano(static_cast<int32_t>(std::floor(double(mil) + 0.01)));
}

QString UnidadOKgs(const QString& unidad) {
    // A field that was never set, empty or starting with a NUL character, counts as kilograms,
    // padded to four characters.
    if (unidad.isEmpty() || unidad.at(0) == QChar(0)) return QStringLiteral("KGS ");
    return TextoFijo(unidad, 4);
}

}  // namespace

QString CodigoMaterialDeLaLinea(const QString& linea) {
    // The verdict is ignored on purpose; a refused line still takes the code from whatever the
    // record holds.
    Analizar(linea);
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
        // The length is cut to whole metres to pick the reference slot. For example, 6.0 takes
        // slot 6. A length outside 1..MaxLongitudesBarra takes ReferenciaChipa instead.
        const int k = static_cast<int>(longitud);
        if (k >= 1 && k <= MaxLongitudesBarra) return b.RefLongitud[size_t(base)][size_t(k)].trimmed();
        return b.ReferenciaChipa.trimmed();
    }
    return b.RefFigurada[size_t(base)].trimmed();
}

QString UnidadDeLaLinea(const QString& linea) {
    Analizar(linea);
    const LineaAnalizada r = LineasAnalizadas[0];
    if (r.TipoFigura == 7) {
        if (r.IndiceMalla < 1 || r.IndiceMalla > MaxMallas) return {};
        const TipoMalla& m = Mallas[r.IndiceMalla];
        if (EsMallaEstandar(linea)) return UnidadOKgs(m.UnidadReferenciaEstandar);
        if (EsMallaEspecial(linea)) return UnidadOKgs(m.UnidadReferenciaEspecial);
        return UnidadOKgs(m.UnidadReferenciaSuperEspecial);
    }
    if (r.IndiceBarra < 1 || r.IndiceBarra > MaxBarras) return {};
    const TipoBarra& b = Barras[r.IndiceBarra];
    float k = 0;
    // A negative length from EsBarraRectaEstandar selects the coil unit; zero or positive selects
    // the straight-stock unit.
    if (EsBarraRectaEstandar(linea, k)) return TextoFijo(k < 0 ? b.UnidadChipa : b.UnidadEstandar, 4);
    return TextoFijo(b.UnidadFigurado, 4);
}

QString CodigoItemRefuerzo(const QString& linea) {
    if (!Bien(Analizar(linea))) return {};
    const LineaAnalizada r = LineasAnalizadas[0];
    if (r.TipoFigura != 7 || r.IndiceMalla < 1 || r.IndiceMalla > MaxMallas) return {};
    const TipoMalla& m = Mallas[r.IndiceMalla];
    // Spacings are in metres here, so square means they differ by under 1 mm. For example, 6 mm
    // wires at 0.15 m both ways give "CCQ_6060150150".
    const bool cuadrada = std::fabs(m.SeparacionLongitudinal - m.SeparacionTransversal) < 0.001f;
    QString codigo = cuadrada ? QStringLiteral("CCQ_") : QStringLiteral("CCR_");
    codigo += Format(m.DiametroLongitudinal * 10.0f, QStringLiteral("00"));
    codigo += Format(m.DiametroTransversal * 10.0f, QStringLiteral("00"));
    codigo += Format(m.SeparacionLongitudinal * 1000.0f, QStringLiteral("000"));
    codigo += Format(m.SeparacionTransversal * 1000.0f, QStringLiteral("000"));
    // A standard-size sheet needs only the wire and spacing part.
    if (MallaTieneMedidaEstandar(linea)) return codigo;
    const bool superEspecial = EsMallaSuperEspecial(linea);
    // Equal diameters, within 0.01, take only the "E" or "SE" suffix and no sheet size.
    if (std::fabs(m.DiametroLongitudinal - m.DiametroTransversal) <= 0.01f)
        return codigo + (superEspecial ? QStringLiteral("SE") : QStringLiteral("E"));
    // Sheet size in centimetres: a 2.35 m by 6.00 m sheet adds "_235600".
    codigo += QStringLiteral("_") + Format(r.AnchoLamina * 100.0f, QStringLiteral("000")) +
              Format(r.LargoLamina * 100.0f, QStringLiteral("000"));
    if (superEspecial)
        codigo += QStringLiteral("_") + Format((r.Extremo1 + r.Extremo2) * 100.0f, QStringLiteral("000")) +
                  Format((r.Extremo3 + r.Extremo4) * 100.0f, QStringLiteral("000"));
    return codigo;
}

QString CodigoItemJoist(const QString& linea) {
    if (!Bien(Analizar(linea))) return {};
    if (LineasAnalizadas[0].TipoFigura != 17) return {};
    int16_t n = 0;
    SepareCampos(linea, n);
    // Field 3 is the reference and field 4 the length in metres; 5.3 becomes "5300".
    return CamposTexto[3] + QStringLiteral("_") + Milimetros(CamposValor[4]);
}

QString CodigoItemPasajunta(const QString& linea) {
    if (!Bien(Analizar(linea))) return {};
    if (LineasAnalizadas[0].TipoFigura != 19) return {};
    DatosPasajuntas datos;
    QString mensaje;
    int32_t cantidad = 0;
    // This check fills datos with the weights; the code is built only when its message is "BIEN".
    RevisarLineaPasajuntas(datos, linea, mensaje, cantidad);
    if (!Bien(mensaje)) return {};
    int16_t n = 0;
    SepareCampos(linea, n);
    return CamposTexto[3] + QStringLiteral("_") + Milimetros(CamposValor[7]) + QStringLiteral("_") +
           Milimetros(CamposValor[8]) + QStringLiteral("_") + Milimetros(CamposValor[9]) + QStringLiteral("_W") +
           Milimetros(datos.PesoTotalConDesperdicio);
}

QString CodigoItemPilote(const QString& linea) {
    if (!Bien(Analizar(linea))) return {};
    if (LineasAnalizadas[0].TipoFigura != 20) return {};
    DatosPilote pilote;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(pilote, linea, mensaje, cantidad);
    if (!Bien(mensaje)) return {};
    int16_t n = 0;
    SepareCampos(linea, n);
    // The diameter is scaled by 1000 to four digits, so 0.6 becomes "0600"; the weight and length
    // keep two decimals.
    return CamposTexto[5] + QStringLiteral("D") + Format(pilote.Diametro * 1000.0f, QStringLiteral("0000")) +
           QStringLiteral("_W") + Format(pilote.PesoTotal, QStringLiteral("###0.00")) + QStringLiteral("L") +
           Format(pilote.LongitudTotal, QStringLiteral("###0.00"));
}

QString CodigoVGSegunDiametro(float diametro) {
    // The zero prefix pads short values before the right-hand cut. For example, 5.5 gives
    // "0000550", which becomes "VG0550" with sub-codes 0 and 206 and "VG550" otherwise.
    const QString cifras = QStringLiteral("0000") + TextoPlano(diametro * 100.0f);
    const int n = (EdicionActiva.SubCodigo == 0 || EdicionActiva.SubCodigo == 206) ? 4 : 3;
    return QStringLiteral("VG") + cifras.right(n);
}
