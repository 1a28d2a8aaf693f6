/*
 * Holds the mesh-type tables and their counts, the catalogue's default sheet sizes and the history
 * of steps done on the working table. Name lookups scan Mallas 1..NumeroMallas; in the Pellux
 * edition a found name is swapped into slot 1, every lookup is logged into PasosMallas through
 * Anotar, and found names also go to the innermost live BusquedasMallaAnotadas, which are chained
 * through the Anotadas pointer. BuscarOCrearMalla matches on geometry within fixed tolerances and
 * otherwise appends a "Malla#n" type through AdicionarMalla, with a weight from
 * PesoMallaPorMetroCuadrado, which uses record 0 as scratch. Failures are reported through
 * HayError.
 */
#include "catalogos/Mallas.h"

#include "catalogos/LaminasMalla.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

#include <algorithm>
#include <cmath>

TablaMallas Mallas;
int16_t NumeroMallas = 0;
TablaMallas MallasBase;
int16_t NumeroMallasBase = 0;
QString MallasNoLeidas;
bool MallasTomadasDeCartilla = false;
bool MallasSobreCatalogoNoLeido = false;
bool PasosMallasCompletos = true;
HistoriaMallas PasosMallas;
TablaMallas MallasCartilla;
int16_t NumeroMallasCartilla = 0;
TablaMallas MallasCopia;
int16_t NumeroMallasCopia = 0;

// These stay 0 until set elsewhere; AdicionarMalla then falls back to a 2.35 × 6.0 m sheet.
float AnchoEstandarMallas = 0;
float LongitudEstandarMallas = 0;
float AnchoMaximoMallas = 0;
float LongitudMaximaMallas = 0;

namespace {
// The innermost recorder of found names, if any.
BusquedasMallaAnotadas* Anotadas = nullptr;

// Record 0 counts as inside the table, which lets PesoLaminaMalla work on the scratch record.
bool DentroDeTabla(int16_t k) {
    return k >= 0 && k <= MaxMallas;
}
// |a - b| as a 32-bit float.
float Diferencia(float a, float b) {
    // Example: Diferencia(8.0, 7.995) is about 0.005.
    return std::fabs(static_cast<float>(a - b));
}
// The text without the blanks (the space character) at its two ends, as a view: no copy is made.
QStringView SinBlancosALosLados(const QString& texto) {
    // Only the space character is trimmed: "  Q188 " gives "Q188", and a text of blanks only gives
    // an empty view. The view points into texto, so it must not outlive it.
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' ')) {
        ++inicio;
    }
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' ')) {
        --fin;
    }
    return QStringView(texto).mid(inicio, fin - inicio);
}
}  // namespace

void EmpezarHistoriaMallas() {
    PasosMallas.clear();
    MallasTomadasDeCartilla = false;
    // With the catalogue unread, every step from now on is kept without a limit.
    MallasSobreCatalogoNoLeido = !MallasNoLeidas.isEmpty();
    PasosMallasCompletos = true;
}

namespace {
void Anotar(PasoMallas paso) {
    // Once the history is incomplete nothing more is kept until EmpezarHistoriaMallas starts it
    // again.
    if (!PasosMallasCompletos) return;
    // Over a read catalogue the step that would be number 4097 drops the whole history instead of
    // being added.
    if (PasosMallas.size() >= MaxPasosMallas && !MallasSobreCatalogoNoLeido) {
        PasosMallas.clear();
        PasosMallasCompletos = false;
        return;
    }
    PasosMallas.push_back(std::move(paso));
}
}  // namespace

void AnotarFusionMallas() {
    // The count is clamped to 0..MaxMallas so that the copied range 1..n stays inside the array; n
    // = 3 copies records 1, 2 and 3.
    const int n = std::clamp<int>(NumeroMallasCartilla, 0, MaxMallas);
    PasoMallas paso;
    paso.fusion =
        std::make_shared<const std::vector<TipoMalla>>(MallasCartilla.begin() + 1, MallasCartilla.begin() + 1 + n);
    Anotar(std::move(paso));
}

float LongitudEnUnidades(float metros) {
    if (LongitudEnPies) {
        // 0.3048 m per foot: 6.0 m gives about 19.685 ft.
        return static_cast<float>(metros / 0.3048);
    }
    return metros;
}

int16_t IndiceMallaPorNomenclatura(const QString& nombre, int16_t& promovida) {
    promovida = EdicionActiva.Pellux ? -1 : 0;
    // Every lookup that may move a name is kept, found or not: on the catalogue read again it may find
    // what it did not find here. The same name looked up again straight after itself moves nothing.
    if (promovida != 0 && (PasosMallas.empty() || PasosMallas.back().fusion || PasosMallas.back().nombre != nombre))
        Anotar({nullptr, nombre});
    // The lookup is logged before this check, so a blank name is logged too and then gives 0.
    const QStringView buscado = SinBlancosALosLados(nombre);
    if (buscado.isEmpty()) {
        return 0;
    }
    // The count is capped at MaxMallas so that the scan never leaves the array.
    const int n = std::min<int>(NumeroMallas, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        TipoMalla& m = Mallas[i];
        // Slot 0 is a working slot and is never searched.
        for (int k = 1; k <= MaxNombresMalla; ++k) {
            const QStringView propio = SinBlancosALosLados(m.Nomenclatura[k]);
            // Names written as in the table are equal without the case-insensitive comparison.
            if (propio.size() != buscado.size() ||
                (propio != buscado && propio.compare(buscado, Qt::CaseInsensitive) != 0)) {
                continue;
            }
            // Slot 0 serves as the temporary of the swap: with "A" in slot 1 and "B" in slot 3,
            // looking up "b" leaves "B" in slot 1, "A" in slot 3, and "B" also in slot 0.
            if (promovida != 0 && k != 1) {
                m.Nomenclatura[0] = m.Nomenclatura[k];
                m.Nomenclatura[k] = m.Nomenclatura[1];
                m.Nomenclatura[1] = m.Nomenclatura[0];
            }
            // The name is kept as the caller wrote it, untrimmed, and a name equal to the last one
            // kept is not added again.
            if (promovida != 0 && Anotadas != nullptr &&
                (Anotadas->nombres_.isEmpty() || Anotadas->nombres_.constLast() != nombre)) {
                Anotadas->nombres_.append(nombre);
            }
            // The first type that holds the name wins, even when a later type holds it too.
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

int16_t IndiceMallaPorNomenclatura(const QString& nombre) {
    int16_t promovida = 0;
    return IndiceMallaPorNomenclatura(nombre, promovida);
}

// The new recorder becomes the innermost one and the destructor restores the previous one, so
// recorders must end in the reverse order of their creation.
BusquedasMallaAnotadas::BusquedasMallaAnotadas() : anterior_(Anotadas) {
    Anotadas = this;
}

BusquedasMallaAnotadas::~BusquedasMallaAnotadas() {
    Anotadas = anterior_;
    if (anterior_ == nullptr) return;
    for (const QString& nombre : nombres_) {
        // A name equal to the outer recorder's last name is skipped, so the join does not repeat
        // it.
        if (anterior_->nombres_.isEmpty() || anterior_->nombres_.constLast() != nombre)
            anterior_->nombres_.append(nombre);
    }
}

void RepetirBusquedasMalla(const QStringList& nombres) {
    // Each lookup may promote its name and log a step again, as the original lookups did.
    for (const QString& nombre : nombres) IndiceMallaPorNomenclatura(nombre);
}

int16_t IndiceMallaLeidaPorNomenclatura(const QString& nombre) {
    // Only the blank test trims; the comparison below does not, so " Q188" does not match "Q188".
    // Nothing is promoted or logged here.
    if (SinBlancosALosLados(nombre).isEmpty()) {
        return 0;
    }
    const int n = std::min<int>(NumeroMallasCartilla, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= MaxNombresMalla; ++k) {
            const QString& propio = MallasCartilla[i].Nomenclatura[k];
            if (propio.size() == nombre.size() && propio.compare(nombre, Qt::CaseInsensitive) == 0) {
                return static_cast<int16_t>(i);
            }
        }
    }
    return 0;
}

int16_t BuscarOCrearMalla(float dL, float sL, float dT, float sT, int16_t crear, float ancho, float longitud,
                          float fy) {
    const int n = std::min<int>(NumeroMallas, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        const TipoMalla& m = Mallas[i];
        // Diameters must agree within 0.01 and spacings within 0.005; the standard size is
        // compared only when both ancho and longitud are above 0, and Fy only when fy is above 0,
        // within 1.0 (fy 420 matches a stored 420.5).
        if (Diferencia(m.DiametroLongitudinal, dL) > 0.01f || Diferencia(m.DiametroTransversal, dT) > 0.01f) {
            continue;
        }
        if (Diferencia(m.SeparacionLongitudinal, sL) > 0.005f || Diferencia(m.SeparacionTransversal, sT) > 0.005f) {
            continue;
        }
        if (ancho > 0 && longitud > 0 &&
            (Diferencia(m.AnchoEstandar, ancho) > 0.005f || Diferencia(m.LongitudEstandar, longitud) > 0.005f)) {
            continue;
        }
        if (fy > 0 && !(Diferencia(m.Fy, fy) < 1.0f)) {
            continue;
        }
        return static_cast<int16_t>(i);
    }
    if (crear == 0) {
        return 0;
    }
    // A non-positive geometry cannot make a type: HayError is set and nothing is added.
    if (dL <= 0.001f || sL <= 0.001f || dT <= 0.001f || sT <= 0.001f) {
        HayError = -1;
        return 0;
    }
    QString nombre;
    // The first unused name among Malla#1..Malla#10000 is taken; in the Pellux edition each name
    // tried is also logged as a lookup step.
    for (int k = 1; k <= 10000; ++k) {
        nombre = QStringLiteral("Malla#") + QString::number(k);
        if (IndiceMallaPorNomenclatura(nombre) == 0) {
            break;
        }
    }
    // The weight per square metre is worked out on a 2.35 × 6.0 sheet. AdicionarMalla takes both
    // diameters before both spacings, unlike this function, and gets sizes of 0 so that the
    // defaults apply.
    const float peso = PesoMallaPorMetroCuadrado(dL, sL, dT, sT, 2.35f, 6.0f);
    AdicionarMalla(nombre, dL, dT, sL, sT, peso, 0, 0, fy);
    if (HayError == 0) {
        // The new type is the last one, so its index is the new count.
        return NumeroMallas;
    }
    return 0;
}

void AdicionarMalla(const QString& nombre, float dL, float dT, float sL, float sT, float peso, float ancho,
                    float longitud, float fy) {
    // HayError is set first so that a full table returns with it set; only a completed append
    // clears it.
    HayError = -1;
    if (NumeroMallas >= MaxMallas) {
        return;
    }
    ++NumeroMallas;
    TipoMalla& m = Mallas[NumeroMallas];
    m.Nomenclatura[1] = nombre;
    m.DiametroLongitudinal = dL;
    m.DiametroTransversal = dT;
    // Spacings and sizes are taken as metres and converted; diameters stay in millimetres. 50
    // diameters of an 8 mm bar give 8 × 50 / 1000 = 0.4 m.
    m.SeparacionLongitudinal = LongitudEnUnidades(sL);
    m.SeparacionTransversal = LongitudEnUnidades(sT);
    m.Longitud50DiametrosLongitudinal = LongitudEnUnidades(dL * 50 / 1000);
    m.Longitud50DiametrosTransversal = LongitudEnUnidades(dT * 50 / 1000);
    m.PesoPorMetroCuadrado = peso;
    m.Fy = fy;
    m.AnchoEstandar = LongitudEnUnidades(ancho);
    m.LongitudEstandar = LongitudEnUnidades(longitud);
    // The sheet size falls back from the one given, to the catalogue's default, to 2.35 × 6.0 m.
    if (m.AnchoEstandar <= 0) {
        m.AnchoEstandar = AnchoEstandarMallas;
    }
    if (m.LongitudEstandar <= 0) {
        m.LongitudEstandar = LongitudEstandarMallas;
    }
    if (m.AnchoEstandar <= 0) {
        m.AnchoEstandar = LongitudEnUnidades(2.35f);
    }
    if (m.LongitudEstandar <= 0) {
        m.LongitudEstandar = LongitudEnUnidades(6.0f);
    }
    // Only fields still at or below 0 are filled; the record is not cleared first, so values
    // already in the slot stay.
    if (m.AnchoMaximoFabricacion <= 0) {
        m.AnchoMaximoFabricacion = AnchoMaximoMallas;
    }
    if (m.LongitudMaximaFabricacion <= 0) {
        m.LongitudMaximaFabricacion = LongitudMaximaMallas;
    }
    if (m.AnchoMaximoTransporte <= 0) {
        m.AnchoMaximoTransporte = AnchoMaximoMallas;
    }
    if (m.LongitudMaximaTransporte <= 0) {
        m.LongitudMaximaTransporte = LongitudMaximaMallas;
    }
    // When the catalogue's largest sheet is also 0, the type's own standard size is used.
    if (m.AnchoMaximoFabricacion <= 0) {
        m.AnchoMaximoFabricacion = m.AnchoEstandar;
    }
    if (m.LongitudMaximaFabricacion <= 0) {
        m.LongitudMaximaFabricacion = m.LongitudEstandar;
    }
    if (m.AnchoMaximoTransporte <= 0) {
        m.AnchoMaximoTransporte = m.AnchoEstandar;
    }
    if (m.LongitudMaximaTransporte <= 0) {
        m.LongitudMaximaTransporte = m.LongitudEstandar;
    }
    m.Marca = 0;
    m.MallasPorPaquete = 9999;
    HayError = 0;
}

void QuitarMallaDeTabla(int16_t k) {
    // Example: with 5 types and k = 2, types 3..5 move to 2..4, slot 5 is cleared and the count
    // becomes 4; any index above k now names the next type.
    if (k < 1 || k > NumeroMallas || NumeroMallas > MaxMallas) {
        return;
    }
    for (int j = k; j <= NumeroMallas - 1; ++j) {
        Mallas[j] = Mallas[j + 1];
    }
    const int16_t ultimo = NumeroMallas;
    --NumeroMallas;
    LimpiarRegistroMalla(ultimo);
}

// Record 0 is accepted. Name slot 0 and the reserved fields are left as they are, and the unit
// texts become four blanks, unlike VaciarRegistroMalla.
void LimpiarRegistroMalla(int16_t k) {
    if (!DentroDeTabla(k)) {
        return;
    }
    TipoMalla& m = Mallas[k];
    for (int i = 1; i <= MaxNombresMalla; ++i) {
        m.Nomenclatura[i].clear();
    }
    m.DiametroLongitudinal = 0;
    m.DiametroTransversal = 0;
    m.SeparacionLongitudinal = 0;
    m.SeparacionTransversal = 0;
    m.Longitud50DiametrosLongitudinal = 0;
    m.Longitud50DiametrosTransversal = 0;
    m.PesoPorMetroCuadrado = 0;
    m.Precio = 0;
    m.Fy = 0;
    m.AnchoEstandar = 0;
    m.LongitudEstandar = 0;
    m.AnchoMaximoFabricacion = 0;
    m.LongitudMaximaFabricacion = 0;
    m.AnchoMaximoTransporte = 0;
    m.LongitudMaximaTransporte = 0;
    m.AnchoMinimoFabricacion = 0;
    m.LongitudMinimaFabricacion = 0;
    m.ReferenciaSuperEspecial.clear();
    m.ReferenciaEspecial.clear();
    m.ReferenciaEstandar.clear();
    m.Norma.clear();
    m.BodegaSuperespecial = 0;
    m.BodegaEspecial = 0;
    m.BodegaEstandar = 0;
    m.UnidadReferenciaEstandar = QStringLiteral("    ");
    m.UnidadReferenciaEspecial = QStringLiteral("    ");
    m.UnidadReferenciaSuperEspecial = QStringLiteral("    ");
    m.Marca = 0;
    m.MallasPorPaquete = 9999;
    m.FabricacionEspecial = -1;
    m.SoloEnDimensionesEstandar = 0;
    m.PermitirEdicionDiametros = 0;
    m.CantidadEspeciales = 0;
}

void VaciarRegistroMalla(TipoMalla& malla) {
    // Every field goes back to its member initialiser, so the unit texts become empty and
    // MallasPorPaquete becomes 0.
    malla = TipoMalla();
}

float PesoMallaPorMetroCuadrado(float dL, float sL, float dT, float sT, float ancho, float longitud) {
    // Any input at or below 0 gives a weight of 0.
    if (dL <= 0 || sL <= 0 || dT <= 0 || sT <= 0) {
        return 0;
    }
    // Record 0 is overwritten as scratch; the ends of 0.01 keep PesoLaminaMalla from taking the
    // standard shortcut, so the sheet is always fully calculated and then divided by its area
    // (2.35 × 6.0 = 14.1 m²).
    Mallas[0].DiametroLongitudinal = dL;
    Mallas[0].DiametroTransversal = dT;
    Mallas[0].SeparacionLongitudinal = sL;
    Mallas[0].SeparacionTransversal = sT;
    return PesoLaminaMalla(ancho, longitud, 0, 0.01f, 0.01f, 0.01f, 0.01f) / (longitud * ancho);
}

float PesoLaminaMalla(float ancho, float longitud, int16_t malla, float e1, float e2, float e3, float e4) {
    if (!DentroDeTabla(malla)) {
        return 0;
    }
    const TipoMalla& m = Mallas[malla];
    // Only a sheet with no ends and of the type's standard size, each within 0.001, is weighed
    // from its weight per square metre: 3 kg/m² × 2.35 × 6.0 gives 42.3.
    const bool estandar = e1 <= 0 && e2 <= 0 && e3 <= 0 && e4 <= 0 && Diferencia(ancho, m.AnchoEstandar) < 0.001f &&
                          Diferencia(longitud, m.LongitudEstandar) < 0.001f;
    if (estandar) {
        return m.PesoPorMetroCuadrado * ancho * longitud;
    }
    // Any other sheet is weighed by CalcularMalla from its size and its four ends.
    CalculoMalla calculo;
    calculo.IndiceMalla = malla;
    calculo.Ancho = ancho;
    calculo.Largo = longitud;
    calculo.PeloAncho1 = e1;
    calculo.PeloAncho2 = e2;
    calculo.PeloLargo1 = e3;
    calculo.PeloLargo2 = e4;
    CalcularMalla(calculo);
    return calculo.PesoTotal;
}
