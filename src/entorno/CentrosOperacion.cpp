#include "entorno/CentrosOperacion.h"

#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

#include <algorithm>

std::array<CentroOperacion, MaxCentros + 1> CentrosOperacion;
int16_t NumeroCentros = 0;

namespace {
// The characters of positions desde..desde+largo-1 (counted from 1); shorter lines give less.
QString Columnas(const QString& linea, int desde, int largo) { return linea.mid(desde - 1, largo); }

CentroOperacion CentroDeLinea(const QString& linea) {
    CentroOperacion c;
    c.Codigo = Columnas(linea, 1, 10).trimmed();
    c.Nombre = Columnas(linea, 11, 30).trimmed();
    for (int k = 1; k <= 7; ++k) c.Valores[k] = static_cast<float>(Val(Columnas(linea, 51 + 5 * (k - 1), 5)));
    return c;
}
}  // namespace

void LeaCentrosDeOperacion() {
    if (!EdicionActiva.Torvalle) {
        NumeroCentros = 0;
        return;
    }
    LeaCentrosDeOperacion(UnirRuta(CarpetaPrograma(), QStringLiteral("\\centrosdeoperacion.txt")));
}

void LeaCentrosDeOperacion(const QString& ruta) {
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) {
        // A missing or unreadable file (told with its reason): no centre can be chosen.
        NumeroCentros = 0;
        return;
    }
    // The table is replaced as a whole.
    CentrosOperacion.fill(CentroOperacion());
    const int usadas = std::min<int>(static_cast<int>(lineas.size()), MaxCentros + 1);
    for (int i = 0; i < usadas; ++i) CentrosOperacion[static_cast<size_t>(i)] = CentroDeLinea(lineas[i]);
    NumeroCentros = static_cast<int16_t>(std::max(0, usadas - 1));
}
