/*
 * Supports the bar-type editing window, where Barras[0] is the working copy being edited and
 * entries 1..NumeroBarras hold the catalogue. Validation, nomenclature handling and
 * standard-length intake all read or write that working copy. The library file functions set
 * ArchivoLibreriaBarras before reading and put the former name back when the read fails.
 * GuardarBarrasParaTodos takes copies of the shared tables and restores them if the write fails.
 * UltimaNomenclatura links two calls: SalirDeNomenclatura records the slot that
 * HacerNomenclaturaPrincipal later moves into slot 1.
 */
#include "editores/EdicionBarras.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "archivos/CatalogosEdicion.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/GanchosMinimos.h"
#include "cartilla/SistemaUnidades.h"
#include "cartilla/UsoCatalogos.h"
#include "catalogos/Ayudas.h"
#include "catalogos/ImportarBarras.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

// Set by EliminarBarraDelCatalogo and passed with the name to BuscarNomenclaturaBarraRepetida.
int16_t BarraEditada = 0;
bool EdicionAceptada = false;
// The slot (0..10) most recently accepted by SalirDeNomenclatura; slots out of range are never
// stored here.
int16_t UltimaNomenclatura = 0;

namespace {

// True when a comes strictly after b in the chosen order.
bool VaDespues(const TipoBarra& a, const TipoBarra& b, ClaveBarras clave, bool ascendente) {
    // Equal keys return false in both directions, so equal bars are never exchanged.
    switch (clave) {
        case ClaveBarras::Nombre: {
            // Character codes, letter case counting.
            const int c = QString::compare(a.Nomenclatura[1], b.Nomenclatura[1], Qt::CaseSensitive);
            // The descending order flips the comparison; a zero result stays false.
            return ascendente ? c > 0 : c < 0;
        }
        case ClaveBarras::Diametro:
            return ascendente ? a.Diametro > b.Diametro : a.Diametro < b.Diametro;
        case ClaveBarras::Fy:
            return ascendente ? a.Fy > b.Fy : a.Fy < b.Fy;
    }
    return false;
}

size_t I(int v) { return static_cast<size_t>(v); }

}  // namespace

void OrdenarBarras(ClaveBarras clave, bool ascendente) {
    // The count is clamped, so a value outside 0..MaxBarras never indexes past the table.
    const int n = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    // An exchange sort over slots 1..n that uses Barras[0] as its temporary, so any working copy
    // in slot 0 is overwritten. Ascending by diameter 12, 8, 10: i=1 swaps with 8, giving 8, 12,
    // 10; then i=2 swaps 12 with 10, giving 8, 10, 12.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (VaDespues(Barras[I(i)], Barras[I(j)], clave, ascendente)) {
                Barras[0] = Barras[I(i)];
                Barras[I(i)] = Barras[I(j)];
                Barras[I(j)] = Barras[0];
            }
}

QString ErrorDatosBarra(const TipoBarra& b) {
    // The checks run in this order and only the first failure is reported.
    if (b.Area <= 0) return QStringLiteral("Area incorrecta");
    if (b.Diametro <= 0 || b.Diametro >= 100) return QStringLiteral("Diámetro en milímetros incorrecto");
    if (b.Fy <= 0) return QStringLiteral("Resistencia en Mpa incorrecta");
    if (b.U <= 0) return QStringLiteral("Gancho en U (180º) incorrecto");
    if (b.L <= 0) return QStringLiteral("Gancho en L (90º) incorrecto");
    if (b.G <= 0) return QStringLiteral("Gancho para estribo incorrecto");
    if (b.W[0] <= 0 || b.W[1] <= 0) return QStringLiteral("Masa en Kg no válida");
    if (b.Nomenclatura[1].isEmpty()) return QStringLiteral("No hay nomenclatura");
    // Scrap and reusable lengths are checked only in the production edition, where the reusable
    // length must be strictly greater than the scrap length.
    if (EdicionActiva.EdicionProduccion) {
        if (b.Chatarra <= 0) return QStringLiteral("La longitud de chatarra no puede ser menor o igual a cero");
        if (b.Reutilizable <= b.Chatarra) return QStringLiteral("La longitud reutizables debe ser mayor a la chatarra");
    }
    return QString();
}

bool LosDatosEstanCorrectos() {
    const QString error = ErrorDatosBarra(Barras[0]);
    if (error.isEmpty()) return true;
    MsgBox(error, vbOKOnly);
    return false;
}

QString NotaGanchosBarra() {
    // The working copy is checked against the shared catalogue by its diameter, so it is looked up
    // there directly rather than through an index of the working table.
    if (NumeroBarrasBase < 1) return QString();
    const TipoBarra& b = Barras[0];
    const struct {
        float gancho;
        int columna;  // 0: 90, 1: 180, 2: stirrup
        const char* nota;
    } ganchos[] = {{b.L, 0, "**G90 FUERA DE NORMA**"}, {b.U, 1, "**G180 FUERA DE NORMA**"},
                   {b.G, 2, "**Gfleje FUERA DE NORMA**"}};
    // Hooks with zero or negative length are skipped. The catalogue bar is the first whose
    // diameter lies within 0.1, and its minimum comes from element 0 of the matching Gmin column.
    // A hook passes when it is at least that minimum; the 0.0001 margin lets a hook equal to the
    // minimum pass. A missing bar, or the first short hook in the order 90, 180, stirrup, returns
    // that hook's note.
    for (const auto& g : ganchos) {
        if (g.gancho <= 0) continue;
        const TipoBarra* base = nullptr;
        for (int i = 1; i <= std::min<int>(NumeroBarrasBase, MaxBarras); ++i)
            if (std::fabs(BarrasBase[I(i)].Diametro - b.Diametro) < 0.1f) {
                base = &BarrasBase[I(i)];
                break;
            }
        float minimo = 0;
        if (base) minimo = g.columna == 0 ? base->Gmin90[0] : g.columna == 1 ? base->Gmin180[0] : base->GminFleje[0];
        if (!base || g.gancho < minimo - 0.0001f) return QString::fromUtf8(g.nota);
    }
    return QString();
}

QString LimpiarNomenclaturaBarra(const QString& texto) {
    // Double quotes become two apostrophes, and every space is removed, inner ones included,
    // before CambieFIporDiametro.
    QString t = ReemplaceCaracter(34, texto).trimmed();
    t.remove(QLatin1Char(' '));
    return CambieFIporDiametro(t);
}

QString SalirDeNomenclatura(int16_t k, const QString& texto, bool& volver) {
    volver = false;
    // A slot outside 0..10 returns the text unchanged and leaves UltimaNomenclatura untouched.
    if (k < 0 || k > 10) return texto;
    UltimaNomenclatura = k;
    TipoBarra& b = Barras[0];
    const QString t = LimpiarNomenclaturaBarra(texto);
    QString& guardado = b.Nomenclatura[I(k)];
    // A changed name whose previous value is in use is refused: the stored name is returned and
    // volver is set.
    if (t != guardado && !guardado.isEmpty()) {
        const QString elemento = NomenclaturaEnUso(guardado);
        if (!elemento.isEmpty()) {
            MsgBox(QStringLiteral("Esta Nomenclatura se esta usando en    ") + elemento +
                   QStringLiteral("    Y no puede ser modificada"));
            volver = true;
            return guardado;
        }
    }
    // Emptying slot 1 is refused; emptying a slot that was already empty returns at once.
    if (t.isEmpty()) {
        if (k == 1) {
            MsgBox(QStringLiteral("La primera nomenclatura no puede ser eliminada"));
            volver = true;
            return guardado;
        }
        if (guardado.isEmpty()) return t;
    }
    // An empty text that replaces a stored name skips the duplicate check and clears the slot.
    const int16_t otra = BuscarNomenclaturaBarraRepetida(t, BarraEditada);
    if (!t.isEmpty() && otra > 0) {
        MsgBox(QStringLiteral("Esta nomenclatura está siendo usada en ") + Barras[I(otra)].Nomenclatura[1]);
        volver = true;
        // On a duplicate the cleaned text is returned but not stored.
        return t;
    }
    guardado = t;
    return t;
}

bool HacerNomenclaturaPrincipal() {
    // Selecting slot 1 swaps it with itself and still returns true.
    const int j = std::clamp<int>(UltimaNomenclatura, 0, 10);
    TipoBarra& b = Barras[0];
    if (b.Nomenclatura[I(j)].isEmpty()) return false;
    std::swap(b.Nomenclatura[I(j)], b.Nomenclatura[1]);
    return true;
}

// The value is clamped to 0 or 1; for example "3" gives 1 and "-2" gives 0.
int16_t BodegaDeTexto(const QString& texto) { return static_cast<int16_t>(std::clamp<int>(CInt(Val(texto)), 0, 1)); }

QString UnidadFiguradoDeTexto(const QString& texto) {
    if (texto.startsWith(QLatin1Char('K'), Qt::CaseInsensitive)) return QStringLiteral("KGS ");
    return TextoFijo(texto, 4);
}

bool TomarLongitudesEstandar(const std::vector<FilaLongitudEstandar>& filas, CajasEstandar& cajas) {
    // Every row the record can hold is read, so that no standard length it had is dropped.
    const int n = std::min<int>(static_cast<int>(filas.size()), MaxLongitudesBarra);
    std::vector<float> l(I(n) + 1, 0.0f);
    for (int i = 1; i <= n; ++i) l[I(i)] = static_cast<float>(Val(filas[I(i - 1)].longitud));
    // Positive lengths within 0.001 of each other are refused, naming the earlier row. For
    // example, rows 2.5, 0, 2.5 report row 1 and nothing is stored.
    for (int i = 1; i < n; ++i) {
        if (l[I(i)] <= 0) continue;
        for (int j = i + 1; j <= n; ++j)
            if (std::fabs(l[I(i)] - l[I(j)]) < 0.001f) {
                MsgBox(QStringLiteral("Las longitudes estándar deben ser diferentes  ver renglón ") +
                       Str(static_cast<int16_t>(i)));
                return false;
            }
    }
    TipoBarra& b = Barras[0];
    const int base = std::clamp<int>(BaseDePesos, 0, 1);
    int16_t cuenta = 0;
    // Rows with zero or negative length are skipped and the rest are packed from 1. Rows 6, 0, 12
    // give LongitudEstandar[1]=6, [2]=12 and NumeroLongitudes 2. References go in the column given
    // by BaseDePesos, clamped to 0 or 1.
    for (int i = 1; i <= n; ++i) {
        if (l[I(i)] <= 0) continue;
        QString ref = filas[I(i - 1)].referencia.trimmed();
        if (ref.isEmpty()) ref = QStringLiteral("Ref Estandar");
        ++cuenta;
        b.LongitudEstandar[I(cuenta)] = l[I(i)];
        b.RefLongitud[I(base)][I(cuenta)] = ref;
        b.BodegaLongitud[I(cuenta)] = BodegaDeTexto(filas[I(i - 1)].bodega);
    }
    b.NumeroLongitudes = cuenta;

    // L is tested before K, so a text holding both becomes "LBS "; a text with neither becomes
    // "UND ".
    if (cajas.unidad.contains(QLatin1Char('L'), Qt::CaseInsensitive))
        cajas.unidad = QStringLiteral("LBS ");
    else if (cajas.unidad.contains(QLatin1Char('K'), Qt::CaseInsensitive))
        cajas.unidad = QStringLiteral("KGS ");
    else
        cajas.unidad = QStringLiteral("UND ");
    b.UnidadEstandar = cajas.unidad;
    if (cajas.referenciaChipa.trimmed().isEmpty()) cajas.referenciaChipa = QStringLiteral("Refchipa");
    // Values above 1 become "1"; smaller values keep their integer part.
    const double bodega = Int(Val(cajas.bodegaChipa));
    cajas.bodegaChipa = bodega > 1 ? QStringLiteral("1") : TextoPlano(static_cast<int32_t>(bodega));
    cajas.unidadChipa = cajas.unidadChipa.contains(QLatin1Char('L'), Qt::CaseInsensitive) ? QStringLiteral("LBS ")
                                                                                          : QStringLiteral("KGS ");
    b.ReferenciaChipa = cajas.referenciaChipa;
    b.BodegaChipa = TextoPlano(static_cast<int32_t>(Val(cajas.bodegaChipa)));
    b.UnidadChipa = cajas.unidadChipa;
    b.RefPosformados = cajas.refPosformados;
    return true;
}

bool PuedeCrearBarra() {
    if (NumeroBarras < MaxBarras) return true;
    MsgBox(QStringLiteral("No se pueden crear más de ") + TextoPlano(static_cast<int32_t>(MaxBarras)) +
           QStringLiteral(" tipos de barra"));
    return false;
}

bool EliminarBarraDelCatalogo(int16_t k) {
    // BarraEditada is set before the confirmation, so it changes even if the user answers No.
    if (k < 1 || k > NumeroBarras) return false;
    BarraEditada = k;
    const QString nombre = Barras[I(k)].Nomenclatura[1];
    // The default button is No; use is checked only after the user confirms.
    if (MsgBox(QStringLiteral("Está seguro de eliminar la barra ") + nombre, vbYesNo | vbExclamation | vbDefaultButton2) !=
        vbYes)
        return false;
    const QString elemento = BarraEnUso(k);
    if (!elemento.isEmpty()) {
        MsgBox(QStringLiteral("La barra ") + nombre + QStringLiteral("  se está utilizando en ") + elemento);
        return false;
    }
    QuitarBarraDeTabla(k);
    return true;
}

namespace {
OpcionesArchivo OpcionesLibreria(bool abrir) {
    OpcionesArchivo o;
    o.titulo = abrir ? QStringLiteral("Abrir Archivo de librería de barras")
                     : QStringLiteral("Guardar Archivo de librería de barras");
    o.filtro = QStringLiteral("Librería de barras(*.brr)|*.brr|");
    return o;
}
}  // namespace

bool AbrirLibreriaDeBarras() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    // A library that could not be read (told by the reader) leaves the open one as it was: its name
    // too, so that nothing is later saved under the name of a file the tables did not come from.
    const QString anterior = ArchivoLibreriaBarras;
    ArchivoLibreriaBarras = ruta;
    if (!LeerLibreriaBarras(-1)) {
        ArchivoLibreriaBarras = anterior;
        return false;
    }
    ActualizarSistemaDeUnidades();
    return true;
}

bool GuardarLibreriaDeBarras() {
    QString ruta = DialogoGuardarArchivo(OpcionesLibreria(false));
    if (ruta.isEmpty()) return false;
    // The extension is added only when the path holds no dot.
    if (!ruta.contains(QLatin1Char('.'))) ruta += QStringLiteral(".brr");
    // The new name stays even if GuardarLibreriaBarras fails.
    ArchivoLibreriaBarras = ruta;
    return GuardarLibreriaBarras();
}

bool ImportarLibreriaDeBarras() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    const QString anterior = ArchivoLibreriaBarras;
    ArchivoLibreriaBarras = ruta;
    if (!LeerLibreriaBarras(0)) {
        ArchivoLibreriaBarras = anterior;
        return false;
    }
    ActualizarSistemaDeUnidades();
    // A nomenclature conflict asks whether to go on. Answering No returns false with nothing
    // imported, while ArchivoLibreriaBarras keeps the path of the file just read.
    const QString conflicto = RevisarNomenclaturasBarras();
    if (!conflicto.isEmpty() &&
        MsgBox(conflicto + QStringLiteral("\rDESEA OMITIR EL PROBLEMA"), vbYesNo | vbExclamation | vbDefaultButton2) != vbYes)
        return false;
    ImportarTiposDeBarra(-1);
    return true;
}

bool ActualizarDesdeCatalogoCompartido() {
    // The user's units are kept because the read may change them; each changed unit is set back
    // and the table converted to it.
    const bool libras = PesoEnLibras;
    const bool pies = LongitudEnPies;
    // A catalogue that cannot be reached leaves the working table as it is.
    if (!RevisarLibreriaBarras(false)) return false;
    LeerBaseDeDatosBarras(0);
    if (LongitudEnPies != pies) {
        LongitudEnPies = pies;
        ConvertirBarrasMetrosPies();
    }
    if (PesoEnLibras != libras) {
        PesoEnLibras = libras;
        ConvertirBarrasKilogramosLibras();
    }
    ActualizarSistemaDeUnidades();
    RestaurarTablasOriginales();
    return true;
}

bool GuardarBarrasParaTodos() {
    if (MsgBox(QStringLiteral("Desea cambiar la información para todos los usuarios"), vbYesNo | vbDefaultButton2) != vbYes)
        return false;
    // The shared tables keep what they held when the file cannot be written.
    const auto barras = std::make_unique<TablaBarras>(BarrasBase);
    const int16_t numeroBarras = NumeroBarrasBase;
    const auto mallas = std::make_unique<TablaMallas>(MallasBase);
    const int16_t numeroMallas = NumeroMallasBase;
    CopiarTablasABaseDeDatos();
    if (!GuardarBaseDeDatosBarrasEdicion()) {
        BarrasBase = *barras;
        NumeroBarrasBase = numeroBarras;
        MallasBase = *mallas;
        NumeroMallasBase = numeroMallas;
        return false;
    }
    // The catalogue was written where every installation of the centre takes it from; an edition
    // that keeps its own copy in the libraries folder takes the new one now. A copy that fails is
    // reported and the program goes on.
    const Edicion& e = EdicionActiva;
    // Only these editions copy the catalogue again; the result of that copy does not change the
    // return value.
    if (e.Vastrel || e.Brontal || e.Vimbre || e.Torvalle || e.Curvane || e.Oxtal || e.QW || e.Tesmar)
        RevisarLibreriaBarras(false);
    return true;
}
