// Welded-mesh lines: quantity, "M", the mesh type and optionally the sheet size (width X length)
// with up to four end overhangs. A sheet is of the type's standard size, of a special size, or of
// a special size with explicit overhangs; each has its own limits and weight.
#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/MedidasFigura.h"
#include "cartilla/RamasAnalisis.h"
#include "cartilla/RamasMallaPolilinea.h"
#include "catalogos/Mallas.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

float LU(float metros) {
    return LongitudEnUnidades(metros);
}

// Area and weight of a sheet of the type's standard weight per square metre.
void PesoPorArea(LineaAnalizada& r, const TipoMalla& m) {
    r.AreaMalla = r.AnchoLamina * r.LargoLamina;
    r.Peso = AreaEnUnidades(r.AreaMalla) * m.PesoPorMetroCuadrado;
}

void Extremos(LineaAnalizada& r) {
    const float ancho = LU(r.AnchoLamina), largo = LU(r.LargoLamina);
    r.DimensionMayor = std::max(ancho, largo);
    r.DimensionMenor = std::min(ancho, largo);
}

QString Limite(float valor) {
    return Format(valor, QStringLiteral(" ##.00 ")) + UnidadLongitud(0);
}

}  // namespace

FinRama RamaMalla(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    const TipoMalla& m = Mallas[static_cast<size_t>(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))];
    const float cantidad = CamposValor[1];

    if (m.FabricacionEspecial != 0 && cantidad < m.CantidadEspeciales &&
        a.Rechazar(QStringLiteral("La mínima cantidad para esta malla es de  ") + TextoPlano(m.CantidadEspeciales)))
        return FinRama::Terminar;
    if ((a.NumeroCampos < 3 || a.NumeroCampos > 8) &&
        a.Rechazar(QStringLiteral("No existe el número de datos para definir una malla")))
        return FinRama::Terminar;
    r.TipoFigura = 7;

    if (a.NumeroCampos == 3) {
        r.AnchoLamina = LongitudEnMetros(m.AnchoEstandar);
        r.LargoLamina = LongitudEnMetros(m.LongitudEstandar);
        PesoPorArea(r, m);
        Extremos(r);
        return FinRama::Cola;
    }

    r.Extremo1 = r.Extremo2 = r.Extremo3 = r.Extremo4 = 0;
    r.AnchoLamina = r.LargoLamina = 0;
    float ancho = 0, largo = 0;
    LeerMedidasMalla(CamposTexto[4], CamposValor[4], ancho, largo);
    const float anchoLeido = ancho, largoLeido = largo;
    if (!(ancho > 0) && a.Rechazar(QStringLiteral("No están bien definidas las dimensiones de la malla")))
        return FinRama::Terminar;

    // At least two wires each way.
    if (ancho < static_cast<float>(m.SeparacionLongitudinal + LU(0.0099f)) &&
        a.Rechazar(QStringLiteral("El ancho de la malla debe ser mayor o igual a ") +
                   Format(static_cast<float>(m.SeparacionLongitudinal + LU(0.01f)), QStringLiteral("0.00 ")) +
                   UnidadLongitud(0)))
        return FinRama::Terminar;
    if (largo < static_cast<float>(m.SeparacionTransversal + LU(0.0099f)) &&
        a.Rechazar(QStringLiteral("La longitud de la malla debe ser mayor o igual a ") +
                   Format(static_cast<float>(m.SeparacionTransversal + LU(0.01f)), QStringLiteral("0.00 ")) +
                   UnidadLongitud(0)))
        return FinRama::Terminar;

    if (a.Convertir != 0) {
        ConvertirLongitud(ancho, 0);
        ConvertirLongitud(largo, 0);
    }
    r.AnchoLamina = LongitudEnMetros(ancho);
    r.LargoLamina = LongitudEnMetros(largo);

    if (m.SoloEnDimensionesEstandar != 0) {
        if ((std::fabs(static_cast<float>(ancho - m.AnchoEstandar)) > 0.01f ||
             std::fabs(static_cast<float>(largo - m.LongitudEstandar)) > 0.01f) &&
            a.Rechazar(QStringLiteral("Esta malla solo puede tener dimensiones estándar")))
            return FinRama::Terminar;
    } else {
        if (ancho > m.AnchoMaximoFabricacion &&
            a.Rechazar(QStringLiteral("El ancho máximo para mallas especiales es de ") +
                       Limite(m.AnchoMaximoFabricacion)))
            return FinRama::Terminar;
        if (largo > m.LongitudMaximaFabricacion &&
            a.Rechazar(QStringLiteral("La longitud máxima para mallas especiales es de ") +
                       Limite(m.LongitudMaximaFabricacion)))
            return FinRama::Terminar;
        if (static_cast<float>(ancho + 0.001f) < m.AnchoMinimoFabricacion &&
            a.Rechazar(QStringLiteral("El ancho mínimo para mallas especiales debe ser de ") +
                       Limite(m.AnchoMinimoFabricacion)))
            return FinRama::Terminar;
        if (static_cast<float>(largo + 0.001f) < m.LongitudMinimaFabricacion &&
            a.Rechazar(QStringLiteral("La longitud mínima para mallas especiales debe ser de ") +
                       Limite(m.LongitudMinimaFabricacion)))
            return FinRama::Terminar;
    }

    // Ends as the line states them (missing fields read 0), the smaller of each pair first.
    float extremos[4];
    for (int i = 0; i < 4; ++i) {
        extremos[i] = CamposValor[static_cast<size_t>(5 + i)];
        if (a.Convertir != 0) ConvertirLongitud(extremos[i], 0);
        extremos[i] = LongitudEnMetros(extremos[i]);
    }
    r.Extremo1 = std::min(extremos[0], extremos[1]);
    r.Extremo2 = std::max(extremos[0], extremos[1]);
    r.Extremo3 = std::min(extremos[2], extremos[3]);
    r.Extremo4 = std::max(extremos[2], extremos[3]);
    if (static_cast<float>(r.AnchoLamina - r.Extremo1 - r.Extremo2) < 0.02f &&
        a.Rechazar(QStringLiteral("No están bien definidos los extremos de la malla")))
        return FinRama::Terminar;
    if (static_cast<float>(r.LargoLamina - r.Extremo3 - r.Extremo4) < 0.02f &&
        a.Rechazar(QStringLiteral("No están bien definidos los extremos de la malla")))
        return FinRama::Terminar;

    // A standard size written out, without ends, is a standard sheet. The line is checked as written:
    // when that is the line as analysed (no small letters, no remark), the shared fields already hold
    // its split and its mesh type has been found; otherwise it is split again.
    const bool estandar = a.LineaOriginal == a.Linea ? MedidaEstandarDeMalla(r.IndiceMalla, anchoLeido, largoLeido)
                                                     : MallaTieneMedidaEstandar(a.LineaOriginal);
    if (estandar) {
        PesoPorArea(r, m);
        Extremos(r);
        return FinRama::Cola;
    }

    CalculoMalla calculo;
    calculo.IndiceMalla = r.IndiceMalla;
    calculo.Ancho = LU(r.AnchoLamina);
    calculo.Largo = LU(r.LargoLamina);
    calculo.PeloAncho1 = LU(r.Extremo1);
    calculo.PeloAncho2 = LU(r.Extremo2);
    calculo.PeloLargo1 = LU(r.Extremo3);
    calculo.PeloLargo2 = LU(r.Extremo4);
    CalcularMalla(calculo);
    r.ExtremoReal1 = LongitudEnMetros(calculo.PeloAnchoFinal1);
    r.ExtremoReal2 = LongitudEnMetros(calculo.PeloAnchoFinal2);
    r.ExtremoReal3 = LongitudEnMetros(calculo.PeloLargoFinal1);
    r.ExtremoReal4 = LongitudEnMetros(calculo.PeloLargoFinal2);
    if (static_cast<float>(r.AnchoLamina - r.ExtremoReal1 - r.ExtremoReal2) < 0.02f &&
        a.Rechazar(QStringLiteral("No se pueden construir mallas con un solo grafil longitudinal")))
        return FinRama::Terminar;
    if (static_cast<float>(r.LargoLamina - r.ExtremoReal3 - r.ExtremoReal4) < 0.02f &&
        a.Rechazar(QStringLiteral("No se pueden construir mallas con un solo grafil transversal")))
        return FinRama::Terminar;
    // A type whose spacings lay out no wires cannot be made to a special size; going on past that
    // refusal, such a sheet weighs nothing (the scratch type of an unknown mesh name is one).
    const bool sinAlambres = calculo.AlambresLongitudinales <= 0 || calculo.AlambresTransversales <= 0;
    if (sinAlambres && a.Rechazar(QStringLiteral("La malla ") + m.Nomenclatura[1] +
                                  QStringLiteral(" no tiene bien definida la separación de los alambres")))
        return FinRama::Terminar;
    if (CamposValor[1] < m.CantidadEspeciales &&
        a.Rechazar(QStringLiteral("La mínima cantidad para dimensiones especiales es ") +
                   TextoPlano(m.CantidadEspeciales)))
        return FinRama::Terminar;
    if (sinAlambres) {
        r.Peso = 0;
        r.AreaMalla = 0;
        Extremos(r);
        return FinRama::Cola;
    }
    r.Peso = PesoLaminaMalla(LU(r.AnchoLamina), LU(r.LargoLamina), r.IndiceMalla, LU(r.ExtremoReal1),
                             LU(r.ExtremoReal2), LU(r.ExtremoReal3), LU(r.ExtremoReal4));
    if (m.PesoPorMetroCuadrado > 0) {
        r.AreaMalla = AreaEnMetros(r.Peso / m.PesoPorMetroCuadrado);
    } else {
        r.AreaMalla = 0;
        MsgBox(QStringLiteral("Hay un error de peso en la malla ") + m.Nomenclatura[1]);
    }
    Extremos(r);
    return FinRama::Cola;
}
