#include "editores/EdicionMallas.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <memory>

#include "archivos/CatalogosEdicion.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/SistemaUnidades.h"
#include "cartilla/UsoCatalogos.h"
#include "catalogos/Ayudas.h"
#include "catalogos/ImportarMallas.h"
#include "catalogos/LibreriaMallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

int16_t MallaEditada = 0;

namespace {
size_t I(int i) {
    return static_cast<size_t>(i);
}

bool VaDespues(const TipoMalla& a, const TipoMalla& b, ClaveMallas clave, bool ascendente) {
    switch (clave) {
        case ClaveMallas::Nombre: {
            const int c = QString::compare(a.Nomenclatura[1], b.Nomenclatura[1], Qt::CaseSensitive);
            return ascendente ? c > 0 : c < 0;
        }
        case ClaveMallas::Peso:
            return ascendente ? a.PesoPorMetroCuadrado > b.PesoPorMetroCuadrado
                              : a.PesoPorMetroCuadrado < b.PesoPorMetroCuadrado;
        case ClaveMallas::Diametro:
            return ascendente ? a.DiametroLongitudinal > b.DiametroLongitudinal
                              : a.DiametroLongitudinal < b.DiametroLongitudinal;
    }
    return false;
}

// A size box holds a valid size strictly between 0 and 100.
bool TamanoValido(float v) {
    return v > 0 && v < 100;
}

// Rounds to the nearest integer, halves to even, from the exact product.
bool MultiploDeCinco(double producto) {
    const auto n = static_cast<long long>(std::nearbyint(producto));
    return n % 5 == 0;
}
}  // namespace

void OrdenarMallas(ClaveMallas clave, bool ascendente) {
    const int n = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (VaDespues(Mallas[I(i)], Mallas[I(j)], clave, ascendente)) {
                Mallas[0] = Mallas[I(i)];
                Mallas[I(i)] = Mallas[I(j)];
                Mallas[I(j)] = Mallas[0];
            }
}

QString RevisarDimensionesMallas(const QString& anchoOmision, const QString& longitudOmision,
                                 const QString& anchoMaximo, const QString& longitudMaxima) {
    float v = static_cast<float>(Val(anchoOmision));
    if (!TamanoValido(v)) return QStringLiteral("El ancho por omisión de las mallas no es válido");
    AnchoEstandarMallas = v;
    v = static_cast<float>(Val(longitudOmision));
    if (!TamanoValido(v)) return QStringLiteral("La longitud por omisión de las mallas no es válida");
    LongitudEstandarMallas = v;
    v = static_cast<float>(Val(anchoMaximo));
    if (!TamanoValido(v)) return QStringLiteral("El ancho máximo de las mallas no es válido");
    AnchoMaximoMallas = v;
    if (static_cast<float>(AnchoEstandarMallas - 0.01) > AnchoMaximoMallas)
        return QStringLiteral("El ancho máximo no puede ser menor al estándar");
    v = static_cast<float>(Val(longitudMaxima));
    if (!TamanoValido(v)) return QStringLiteral("La longitud máxima de las mallas no es válida");
    LongitudMaximaMallas = v;
    if (static_cast<float>(LongitudEstandarMallas - 0.01) > LongitudMaximaMallas)
        return QStringLiteral("La longitud máxima no puede ser menor a la estándar");
    return QString();
}

QString ErrorDatosMalla(const TipoMalla& m, QString* caja) {
    QString sinCaja;
    QString& foco = caja ? *caja : sinCaja;
    foco.clear();
    auto falla = [&foco](const char* mensaje, const char* nombre) {
        foco = QString::fromLatin1(nombre);
        return QString::fromUtf8(mensaje);
    };
    const Edicion& e = EdicionActiva;
    const QString dl = QStringLiteral("TextoDiametroLongitudinal");
    if (m.Fy <= 0) return falla("Error en la resistencia Fy", "TextoFy");
    if (m.DiametroLongitudinal <= 0 || m.DiametroTransversal <= 0 || m.PesoPorMetroCuadrado < 0 ||
        m.SeparacionLongitudinal <= 0 || m.SeparacionTransversal <= 0)
        return QStringLiteral("Dato Incorrecto");
    if (m.Nomenclatura[1].isEmpty()) return QStringLiteral("No hay nomenclatura");
    const bool dosBodegas = e.EdicionDosBodegas || e.EdicionDosBodegasA || e.EdicionDosBodegasB;
    if (!dosBodegas) {
        if (m.DiametroLongitudinal < 3.0f)
            return falla("El diámetro longitudinal no puede ser menor a 3.0 mm", "TextoDiametroLongitudinal");
        if (m.DiametroTransversal < 3.0f)
            return falla("El diámetro transversal no puede ser menor a 3.0 mm", "TextoDiametroTransversal");
        if (m.DiametroLongitudinal > 9.0f)
            return falla("El diámetro longitudinal no puede ser mayor a 9.0 mm", "TextoDiametroLongitudinal");
        if (m.DiametroTransversal > 9.0f)
            return falla("El diámetro transversal no puede ser mayor a 9.0 mm", "TextoDiametroTransversal");
        if (m.DiametroLongitudinal == 3.5f)
            return falla("Los diámetros no pueden ser de 3.5 mm", "TextoDiametroLongitudinal");
        if (m.DiametroTransversal == 3.5f)
            return falla("Los diámetros no pueden ser de 3.5 mm", "TextoDiametroTransversal");
        if (e.EdicionEstandar && m.PermitirEdicionDiametros != 0) {
            const float minimo = 0.05f;
            const float maximo = 0.30f;
            if (m.SeparacionLongitudinal < minimo)
                return falla("La separación longitudinal mínima es de 0.05 metros", "TextoSeparacionLongitudinal");
            if (m.SeparacionTransversal < minimo)
                return falla("La separación transversal mínima es de 0.05 metros", "TextoSeparacionTransversal");
            if (m.SeparacionLongitudinal > maximo)
                return falla("La separación longitudinal máxima es de 0.30 metros", "TextoSeparacionLongitudinal");
            if (m.SeparacionTransversal > maximo)
                return falla("La separación transversal máxima es de 0.30 metros", "TextoSeparacionTransversal");
            if (!MultiploDeCinco(double(m.SeparacionLongitudinal) * 100))
                return falla("Las separaciones longitudinales deben ser múltiplos de 5 centímetros",
                             "TextoSeparacionLongitudinal");
            if (!MultiploDeCinco(double(m.SeparacionTransversal) * 100))
                return falla("Las separaciones transversales deben ser múltiplos de 5 centímetros",
                             "TextoSeparacionTransversal");
            if (!MultiploDeCinco(double(m.DiametroLongitudinal) * 10))
                return falla("Los diámetros permitidos deben ser múltiplos de 0.5 mm", "TextoDiametroLongitudinal");
            if (!MultiploDeCinco(double(m.DiametroTransversal) * 10))
                return falla("Los diámetros permitidos sdeben ser múltiplos de 0.5 mm", "TextoDiametroTransversal");
        }
    }
    if (e.EdicionProduccion || dosBodegas) {
        if (static_cast<float>(m.AnchoEstandar - 0.01) > m.AnchoMaximoFabricacion)
            return falla("El ancho máximo de fabricación no puede ser menor que el ancho estándar",
                         "TextoAnchoMaximofabricacion");
        if (static_cast<float>(m.LongitudEstandar - 0.01) > m.LongitudMaximaFabricacion)
            return falla("La longitud máxima de fabricación no puede ser menor que la estándar",
                         "TextoLongitudMaximafabricacion");
        if (static_cast<float>(m.AnchoEstandar - 0.01) > m.AnchoMaximoTransporte)
            return falla("El ancho máximo de transporte no puede ser menor que el ancho estándar",
                         "TextoAnchoMaximoTransporte");
        if (static_cast<float>(m.LongitudEstandar - 0.01) > m.LongitudMaximaTransporte)
            return falla("La longitud máxima de transporte no puede ser menor que la estándar",
                         "TextoLongitudMaximaTransporte");
    }
    return QString();
}

QString LimpiarNomenclaturaMalla(const QString& texto) {
    QString t = ReemplaceCaracter(34, texto).trimmed().toUpper();
    t = ReemplaceCaracter(32, t);
    return CambieFIporDiametro(t);
}

QString EditarNomenclaturaMalla(int16_t fila, const QString& texto) {
    if (fila < 1 || fila > MaxNombresMalla) return texto;
    TipoMalla& copia = Mallas[0];
    const QString t = LimpiarNomenclaturaMalla(texto);
    const QString anterior = copia.Nomenclatura[I(fila)];
    // A character the catalogue file cannot hold refuses the name: the row keeps the one it had.
    const QString noGuardable = CaracterNoGuardable(texto);
    if (!noGuardable.isEmpty()) {
        MsgBox(MensajeCaracterNoGuardable(noGuardable));
        return anterior;
    }
    // A name that lines of the open schedule use keeps its text. An empty row is used by nothing:
    // it may always receive a name.
    if (t != anterior && !anterior.isEmpty()) {
        const QString elemento = NomenclaturaEnUso(anterior);
        if (!elemento.isEmpty()) {
            MsgBox(QStringLiteral("La nomenclatura  ") + anterior + QStringLiteral("   está siendo usada en   ") +
                   elemento + QStringLiteral("    Y no puede ser modificada"));
            return anterior;
        }
    }
    if (t.isEmpty()) {
        if (fila == 1) {
            MsgBox(QStringLiteral("La primera nomenclatura no puede ser eliminada"));
            return anterior;
        }
        if (anterior.isEmpty()) return t;
    }
    const int16_t k = BuscarNomenclaturaMallaRepetida(t, MallaEditada);
    if (k > 0) {
        MsgBox(QStringLiteral("La nomenclatura  ") + t + QStringLiteral("   está siendo usada en ") +
               Mallas[I(k)].Nomenclatura[1]);
        return t;
    }
    copia.Nomenclatura[I(fila)] = t;
    return t;
}

bool HacerNomenclaturaMallaPrincipal(int16_t fila) {
    if (fila < 1 || fila > MaxNombresMalla) return false;
    TipoMalla& copia = Mallas[0];
    if (copia.Nomenclatura[I(fila)].isEmpty()) return false;
    std::swap(copia.Nomenclatura[I(fila)], copia.Nomenclatura[1]);
    return true;
}

float TamanoMallaDeTexto(const QString& texto) {
    return std::fabs(static_cast<float>(Val(texto)));
}

namespace {
// The integer part of the absolute value, held within the 16-bit field.
int16_t EnteroPositivo(const QString& texto) {
    const double v = std::min(std::floor(std::fabs(Val(texto))), 32767.0);
    return static_cast<int16_t>(v);
}
}  // namespace

int16_t MallasPorPaqueteDeTexto(const QString& texto) {
    const int16_t n = EnteroPositivo(texto);
    return n == 0 ? int16_t(9999) : n;
}

int16_t CantidadEspecialesDeTexto(const QString& texto) {
    return EnteroPositivo(texto);
}

bool PuedeCrearMalla() {
    if (NumeroMallas < MaxMallas) return true;
    MsgBox(QStringLiteral("No se pueden crear más de ") + TextoPlano(static_cast<int32_t>(MaxMallas)) +
           QStringLiteral(" tipos de malla"));
    return false;
}

bool EliminarMallaDelCatalogo(int16_t k) {
    if (k < 1 || k > NumeroMallas) return false;
    MallaEditada = k;
    const QString nombre = Mallas[I(k)].Nomenclatura[1];
    if (MsgBox(QStringLiteral("Está seguro de eliminar la Malla ") + nombre,
               vbYesNo | vbExclamation | vbDefaultButton2) != vbYes)
        return false;
    const QString elemento = MallaEnUso(k);
    if (!elemento.isEmpty()) {
        MsgBox(QStringLiteral("La Malla ") + nombre + QStringLiteral("  se está utilizando en ") + elemento);
        return false;
    }
    QuitarMallaDeTabla(k);
    return true;
}

namespace {
// Whether the working mesh types may be saved. While the catalogue is marked not read it is read
// again first: a read that fails again is told; one that now reads whole leaves the working table as
// read, told and shown to the user before anything is saved from it, and the next save goes ahead.
bool MallasParaGuardar(const QString& queda = QStringLiteral("se muestran sus mallas y los cambios no se guardaron")) {
    return MallasParaEscribir(QString(), queda);
}

// Whether the path names the edition's shared mesh catalogue (letter case aside, as names are found).
bool EsElCatalogoDeMallas(const QString& ruta) {
    const QString catalogo = RutaBaseDeDatosMallas();
    return !catalogo.isEmpty() &&
           QDir::cleanPath(RutaLocal(ruta)).compare(QDir::cleanPath(RutaLocal(catalogo)), Qt::CaseInsensitive) == 0;
}

OpcionesArchivo OpcionesLibreria(bool abrir) {
    OpcionesArchivo o;
    o.titulo = abrir ? QStringLiteral("Abrir Archivo de librería de Mallas")
                     : QStringLiteral("Guardar Archivo de librería de mallas");
    o.filtro =
        abrir ? QStringLiteral("Librería de Mallas(*.mll)|*.mll|") : QStringLiteral("Librería de mallas(*.mll)|*.mll|");
    return o;
}
}  // namespace

bool MallasParaEditar() {
    // Nothing is made on a table that was not read: once read again, the user sees it and does again
    // what was asked.
    return MallasParaGuardar(QStringLiteral("se muestran sus mallas; repita la operación"));
}

void RevisarMallasAlAbrirElCatalogo() {
    if (ReleerMallasNoLeidas() == LecturaMallas::NoLeidas) MsgBox(MallasNoLeidas);
}

bool AbrirLibreriaDeMallas() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    // A library that could not be read (told by the reader) leaves the open one as it was: its name
    // too, so that nothing is later saved under the name of a file the tables did not come from.
    const QString anterior = ArchivoLibreriaMallas;
    ArchivoLibreriaMallas = ruta;
    if (!LeerLibreriaMallas(-1)) {
        ArchivoLibreriaMallas = anterior;
        return false;
    }
    // The shared catalogue opened here, while its types are marked not read, is read as the catalogue
    // too: read whole, it is no longer marked.
    if (EsElCatalogoDeMallas(ruta)) {
        bool leido = false;
        if (!MallasNoLeidas.isEmpty()) LeerBaseDeDatosMallas(leido);
        if (MallasNoLeidas.isEmpty()) EmpezarHistoriaMallas();
    } else {
        // The working table is now the library's, whatever the catalogue holds.
        MallasTomadasDeCartilla = true;
    }
    ActualizarSistemaDeUnidades();
    return true;
}

bool GuardarLibreriaDeMallas() {
    // Mesh types whose catalogue could not be read are saved nowhere.
    if (!MallasParaGuardar()) return false;
    QString ruta = DialogoGuardarArchivo(OpcionesLibreria(false));
    if (ruta.isEmpty()) return false;
    if (!ruta.contains(QLatin1Char('.'))) ruta += QStringLiteral(".mll");
    ArchivoLibreriaMallas = ruta;
    return GuardarLibreriaMallas();
}

bool ImportarLibreriaDeMallas() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    const QString anterior = ArchivoLibreriaMallas;
    ArchivoLibreriaMallas = ruta;
    if (!LeerLibreriaMallas(0)) {
        ArchivoLibreriaMallas = anterior;
        return false;
    }
    ActualizarSistemaDeUnidades();
    const QString conflicto = RevisarNomenclaturasMallas();
    if (!conflicto.isEmpty()) {
        MsgBox(conflicto);
        return false;
    }
    ImportarTiposDeMalla();
    return true;
}

bool ActualizarMallasDesdeCatalogoCompartido() {
    const bool libras = PesoEnLibras;
    const bool pies = LongitudEnPies;
    // The shared catalogue is first copied to this installation; when it cannot be reached the
    // working table stays as it is (the open schedule refers to it), instead of ending the program.
    if (!RevisarLibreriaMallas(false)) return false;
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    if (!leido) return false;
    // The catalogue is shown in the units in use, whatever units the file was written in.
    if (LongitudEnPies != pies) {
        LongitudEnPies = pies;
        ConvertirMallasMetrosPies();
    }
    if (PesoEnLibras != libras) {
        PesoEnLibras = libras;
        ConvertirMallasKilogramosLibras();
    }
    const int n = std::clamp<int>(NumeroMallasBase, 0, MaxMallas);
    for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
    for (int i = 1; i <= n; ++i) Mallas[I(i)] = MallasBase[I(i)];
    NumeroMallas = static_cast<int16_t>(n);
    EmpezarHistoriaMallas();
    ActualizarSistemaDeUnidades();
    return true;
}

bool GuardarMallasParaTodos() {
    // The shared catalogue could not be read: the table shown is not it, and is not written over it.
    if (!MallasParaGuardar()) return false;
    if (MsgBox(QStringLiteral("Desea cambiar la informacion para todos los usuarios"), vbYesNo | vbDefaultButton2) !=
        vbYes)
        return false;
    // The shared table keeps what it held when the file cannot be written.
    const auto anterior = std::make_unique<TablaMallas>(MallasBase);
    const int16_t numeroAnterior = NumeroMallasBase;
    const int n = std::clamp<int>(NumeroMallas, 0, MaxMallas);
    NumeroMallasBase = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) MallasBase[I(i)] = Mallas[I(i)];
    if (!GuardarBaseDeDatosMallasEdicion()) {
        MallasBase = *anterior;
        NumeroMallasBase = numeroAnterior;
        return false;
    }
    // The working table is now the catalogue's types.
    EmpezarHistoriaMallas();
    // The catalogue written is where the other installations read it; this installation takes its
    // copy from there too. A copy that fails is reported; the program goes on.
    RevisarLibreriaMallas(false);
    return true;
}
