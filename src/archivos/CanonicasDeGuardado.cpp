#include "archivos/CanonicasDeGuardado.h"

#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "catalogos/Mallas.h"

QString CanonicasDeGuardado::Formatear(const QString& linea) {
    if (!enUso_) return FormatearOConservar(linea);
    if (++vistas_ % kTramo == 0 && halladas_ * 4 < vistas_) {
        enUso_ = false;
        textos_.clear();
        porValor_.clear();
    }
    // A quantity of 0 or beyond the interpreter's limit is refused whatever follows it, so only a
    // line with a plain quantity shares the text of its definition.
    qsizetype inicio = 0;
    int32_t valor = 0;
    const qsizetype i = InicioDeDefinicion(linea, inicio, valor);
    if (i < 0) return FormatearOConservar(linea);
    const QStringView cantidad = QStringView(linea).mid(inicio, i - inicio);
    // The rest of the line looked up in place, without a copy; a new entry keeps its own copy.
    const QStringView resto = QStringView(linea).mid(i);
    int32_t& primera = porValor_[qHash(resto, 0)];
    int32_t k = primera - 1;
    while (k >= 0 && textos_[size_t(k)].definicion != resto) k = textos_[size_t(k)].otra;
    if (k >= 0) {
        ++halladas_;
        RepetirBusquedasMalla(textos_[size_t(k)].mallas);
        const QString& hallada = textos_[size_t(k)].canonica;
        QString formateada(cantidad.size() + 2 + hallada.size(), Qt::Uninitialized);
        QChar* destino = formateada.data();
        std::copy(cantidad.begin(), cantidad.end(), destino);
        destino += cantidad.size();
        *destino++ = QLatin1Char(' ');
        *destino++ = QLatin1Char(' ');
        std::copy(hallada.cbegin(), hallada.cend(), destino);
        return formateada;
    }
    bool aceptada = false;
    BusquedasMallaAnotadas busquedas;
    const QString formateada = FormatearOConservar(linea, &aceptada);
    // A refused line is kept as it stands and says nothing of its definition; an accepted one is
    // kept even when it was already in its stored form, as every line read back from a file is. A
    // mesh sheet whose type asks for a least quantity is accepted or refused by its quantity, so
    // its definition is formatted each time.
    const LineaAnalizada& r = LineasAnalizadas[0];
    const bool porCantidad =
        r.TipoFigura == 7 && Mallas[size_t(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))].CantidadEspeciales > 1;
    const QString prefijo = cantidad.toString() + QStringLiteral("  ");
    if (aceptada && !porCantidad && formateada.startsWith(prefijo)) {
        textos_.push_back({resto.toString(), formateada.mid(prefijo.size()), busquedas.Nombres(), primera - 1});
        primera = int32_t(textos_.size());
    }
    return formateada;
}

// The quantity is one field without blanks and every canonical text holds at least a type and a
// size, so a formatted line without an inner blank is a quantity alone: the line was refused.
QString CanonicasDeGuardado::FormatearOConservar(const QString& linea, bool* aceptada) {
    ++formateadas_;
    const QString formateada = FormatearLinea(linea, 0, 0);
    const bool bien = formateada.trimmed().contains(QLatin1Char(' '));
    if (aceptada) *aceptada = bien;
    return bien ? formateada : linea;
}
