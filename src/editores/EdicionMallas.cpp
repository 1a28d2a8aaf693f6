#include "editores/EdicionMallas.h"

#include <algorithm>
#include <cmath>

#include "archivos/CatalogosEdicion.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/SistemaUnidades.h"
#include "cartilla/UsoCatalogos.h"
#include "catalogos/ImportarMallas.h"
#include "catalogos/LibreriaMallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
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

QString ErrorDatosMalla(const TipoMalla& m) {
    const Edicion& e = EdicionActiva;
    if (m.Fy <= 0) return QStringLiteral("Error en la resistencia Fy");
    if (m.DiametroLongitudinal <= 0 || m.DiametroTransversal <= 0 || m.PesoPorMetroCuadrado < 0 ||
        m.SeparacionLongitudinal <= 0 || m.SeparacionTransversal <= 0)
        return QStringLiteral("Dato Incorrecto");
    if (m.Nomenclatura[1].isEmpty()) return QStringLiteral("No hay nomenclatura");
    if (!e.EdicionDosBodegas) {
        if (m.DiametroLongitudinal < 3.0f)
            return QStringLiteral("El diámetro longitudinal no puede ser menor a 3.0 mm");
        if (m.DiametroTransversal < 3.0f) return QStringLiteral("El diámetro transversal no puede ser menor a 3.0 mm");
        if (m.DiametroLongitudinal > 9.0f)
            return QStringLiteral("El diámetro longitudinal no puede ser mayor a 9.0 mm");
        if (m.DiametroTransversal > 9.0f) return QStringLiteral("El diámetro transversal no puede ser mayor a 9.0 mm");
        if (m.DiametroLongitudinal == 3.5f || m.DiametroTransversal == 3.5f)
            return QStringLiteral("Los diámetros no pueden ser de 3.5 mm");
        if (e.EdicionEstandar && m.PermitirEdicionDiametros != 0) {
            const float minimo = 0.05f;
            const float maximo = 0.30f;
            if (m.SeparacionLongitudinal < minimo)
                return QStringLiteral("La separación longitudinal mínima es de 0.05 metros");
            if (m.SeparacionTransversal < minimo)
                return QStringLiteral("La separación transversal mínima es de 0.05 metros");
            if (m.SeparacionLongitudinal > maximo)
                return QStringLiteral("La separación longitudinal máxima es de 0.30 metros");
            if (m.SeparacionTransversal > maximo)
                return QStringLiteral("La separación transversal máxima es de 0.30 metros");
            if (!MultiploDeCinco(double(m.SeparacionLongitudinal) * 100))
                return QStringLiteral("Las separaciones longitudinales deben ser múltiplos de 5 centímetros");
            if (!MultiploDeCinco(double(m.SeparacionTransversal) * 100))
                return QStringLiteral("Las separaciones transversales deben ser múltiplos de 5 centímetros");
            if (!MultiploDeCinco(double(m.DiametroLongitudinal) * 10))
                return QStringLiteral("Los diámetros permitidos deben ser múltiplos de 0.5 mm");
            if (!MultiploDeCinco(double(m.DiametroTransversal) * 10))
                return QStringLiteral("Los diámetros permitidos sdeben ser múltiplos de 0.5 mm");
        }
    }
    if (e.EdicionProduccion || e.EdicionDosBodegas) {
        if (static_cast<float>(m.AnchoEstandar - 0.01) > m.AnchoMaximoFabricacion)
            return QStringLiteral("El ancho máximo de fabricación no puede ser menor que el ancho estándar");
        if (static_cast<float>(m.LongitudEstandar - 0.01) > m.LongitudMaximaFabricacion)
            return QStringLiteral("La longitud máxima de fabricación no puede ser menor que la estándar");
        if (static_cast<float>(m.AnchoEstandar - 0.01) > m.AnchoMaximoTransporte)
            return QStringLiteral("El ancho máximo de transporte no puede ser menor que el ancho estándar");
        if (static_cast<float>(m.LongitudEstandar - 0.01) > m.LongitudMaximaTransporte)
            return QStringLiteral("La longitud máxima de transporte no puede ser menor que la estándar");
    }
    return QString();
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
OpcionesArchivo OpcionesLibreria(bool abrir) {
    OpcionesArchivo o;
    o.titulo = abrir ? QStringLiteral("Abrir Archivo de librería de Mallas")
                     : QStringLiteral("Guardar Archivo de librería de mallas");
    o.filtro =
        abrir ? QStringLiteral("Librería de Mallas(*.mll)|*.mll|") : QStringLiteral("Librería de mallas(*.mll)|*.mll|");
    return o;
}
}  // namespace

bool AbrirLibreriaDeMallas() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    ArchivoLibreriaMallas = ruta;
    if (!LeerLibreriaMallas(-1)) return false;
    ActualizarSistemaDeUnidades();
    return true;
}

bool GuardarLibreriaDeMallas() {
    QString ruta = DialogoGuardarArchivo(OpcionesLibreria(false));
    if (ruta.isEmpty()) return false;
    if (!ruta.contains(QLatin1Char('.'))) ruta += QStringLiteral(".mll");
    ArchivoLibreriaMallas = ruta;
    return GuardarLibreriaMallas();
}

bool ImportarLibreriaDeMallas() {
    const QString ruta = DialogoAbrirArchivo(OpcionesLibreria(true));
    if (ruta.isEmpty()) return false;
    ArchivoLibreriaMallas = ruta;
    if (!LeerLibreriaMallas(0)) return false;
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
    ActualizarSistemaDeUnidades();
    return true;
}
