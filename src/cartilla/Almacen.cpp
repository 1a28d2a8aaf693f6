#include "cartilla/Almacen.h"

#include <QStringList>
#include <algorithm>

#include "cartilla/Clasificacion.h"
#include "catalogos/Barras.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

QString RutaAlmacen;
QString EncabezadoAlmacen1;
QString EncabezadoAlmacen2;
QString EncabezadoAlmacen3;
std::vector<ExistenciaBarra> ExistenciasBarras;
bool ExistenciasLeidas = false;

LecturaOpcional Optimizador() {
    // Cleared first, so every early return leaves the flag false.
    ExistenciasLeidas = false;
    if (RutaAlmacen.isEmpty()) return LecturaOpcional::NoExiste;
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(RutaAlmacen, lineas, &motivo);
    if (!LeidoOAvisado(lectura, RutaAlmacen, motivo)) return lectura;

    // Entries 0..barras, with entry 0 unused; bar types that no line names keep a default entry
    // with NumeroPiezas 0.
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    ExistenciasBarras.assign(size_t(barras) + 1, ExistenciaBarra{});
    int16_t n = 0;
    SepareCampos(lineas.value(0), n, 0);
    EncabezadoAlmacen1 = CamposTexto[1];
    EncabezadoAlmacen2 = CamposTexto[2];
    EncabezadoAlmacen3 = CamposTexto[3];

    for (qsizetype i = 1; i < lineas.size(); ++i) {
        SepareCampos(lineas[i], n, 0);
        QStringList textos;
        std::vector<float> valores;
        for (int k = 1; k <= n; ++k) {
            textos << CamposTexto[size_t(k)];
            valores.push_back(CamposValor[size_t(k)]);
        }
        QStringList nombres;
        // After the asdXX marker, fields 2..4 hold up to three bar names; the marker and those
        // fields are dropped so the rest reads as an ordinary even-count line.
        if (!textos.isEmpty() && textos[0] == QLatin1String("asdXX")) {
            nombres = textos.mid(1, 3);
            const qsizetype quitar = std::min<qsizetype>(4, textos.size());
            textos = textos.mid(quitar);
            valores.erase(valores.begin(), valores.begin() + quitar);
        }
        const int campos = int(textos.size());
        if (campos < 1) continue;
        auto texto = [&](int k) { return k >= 1 && k <= campos ? textos[k - 1] : QString(); };
        auto valor = [&](int k) { return k >= 1 && k <= campos ? valores[size_t(k - 1)] : 0.0f; };

        ExistenciaBarra existencia;
        int16_t b = 0;
        // Odd count: field 1 is the diameter, then length/quantity pairs. For example, 5 fields
        // give 2 pieces, with lengths in fields 2 and 4 and quantities in fields 3 and 5.
        if (campos % 2 == 1) {
            b = IndiceBarraPorDiametro(valor(1), 0.3f, 420);
            existencia.NumeroPiezas = int16_t(Int((campos - 1) / 2.0 + 0.001));
            for (int p = 1; p <= existencia.NumeroPiezas; ++p) {
                existencia.Longitudes.push_back(valor(2 * p));
                existencia.Cantidades.push_back(CInt(Val(texto(2 * p + 1))));
            }
        } else {
            // The first non-blank name that finds a bar type decides; only when none does are
            // fields 1 and 2 used to find it.
            for (const QString& nombre : nombres) {
                if (nombre.trimmed().isEmpty()) continue;
                b = IndiceBarraPorNomenclatura(nombre);
                if (b > 0) break;
            }
            if (b == 0) b = IndiceBarraPorDiametro(valor(1), 4, valor(2));
            // Even count: for example, 6 fields give 2 pieces, with lengths in fields 3 and 5 and
            // quantities in fields 4 and 6.
            existencia.NumeroPiezas = int16_t(Int((campos - 2) / 2.0 + 0.001));
            for (int p = 1; p <= existencia.NumeroPiezas; ++p) {
                const float longitud = valor(2 * p + 1);
                int16_t cantidad = CInt(Val(texto(2 * p + 2)));
                if (b > 0) {
                    int16_t k = 0;
                    const QString prueba = QStringLiteral("1  ") + Barras[size_t(b)].Nomenclatura[1] +
                                           QStringLiteral("  ") + TextoPlano(longitud);
                    // A length that IndiceLongitudEstandar accepts for this bar type is stored as
                    // 9999, the unlimited mark.
                    if (IndiceLongitudEstandar(prueba, k) && k > 0) cantidad = 9999;
                }
                existencia.Longitudes.push_back(longitud);
                existencia.Cantidades.push_back(cantidad);
            }
        }
        // A line whose bar type cannot be found has no entry to fill.
        if (b < 1 || b > barras) continue;
        existencia.Cantidades.insert(existencia.Cantidades.begin(), 0);  // entries from 1
        existencia.Longitudes.insert(existencia.Longitudes.begin(), 0.0f);
        // When two lines name the same bar type, the later line replaces the earlier one.
        ExistenciasBarras[size_t(b)] = std::move(existencia);
    }
    ExistenciasLeidas = true;
    return LecturaOpcional::Leido;
}
