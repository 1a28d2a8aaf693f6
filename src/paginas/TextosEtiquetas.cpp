// The label texts of a printed row and the labelling order of mesh wire groups.
#include "paginas/TextosEtiquetas.h"

#include <algorithm>
#include <cstdlib>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Recalculo.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "plataforma/SepareCampos.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/TextoVB.h"

namespace {

bool EsFilaEspecial(int16_t tipo) {
    return tipo == 17 || tipo == 18 || tipo == 19 || tipo == 20;
}

const TipoMalla* MallaDeFila(size_t f) {
    const int16_t i = Filas.IndiceFila[f];
    return (i >= 0 && i <= MaxMallas) ? &Mallas[size_t(i)] : nullptr;
}

const TipoBarra* BarraDeFila(size_t f) {
    const int16_t i = Filas.IndiceFila[f];
    return (i >= 0 && i <= MaxBarras) ? &Barras[size_t(i)] : nullptr;
}

// The text that replaces a split text: the marker "[", the pieces and the words of the old text
// from its third on, each followed by a blank.
QString TextoPartido(const QString& original, int32_t piezas) {
    int16_t campos = 0;
    SepareCampos(original, campos, 0);
    QString t = QStringLiteral("[") + Str(piezas) + QStringLiteral(" ");
    for (int j = 3; j <= campos; ++j) t += CamposTexto[size_t(j)] + QStringLiteral(" ");
    return t;
}

}  // namespace

int32_t CantidadDeTextoEtiqueta(const QString& texto) {
    if (texto.isEmpty()) return 0;
    return CLng(Val(texto.mid(1)));
}

void RepartirLineaEnEtiquetas(int16_t& cuenta, std::vector<QString>& textos, int16_t k, int32_t& pesoMaximo) {
    MostrarAvancePaginas(k, Filas.NumeroFilas + 1);
    textos.assign(1, QString());
    cuenta = 0;
    if (k < 1 || k > Filas.NumeroFilas) return;
    const size_t f = size_t(k);
    if (DividirEtiquetas) {
        QString copia = Filas.DescripcionFila[f];
        const qsizetype vueltas = copia.size();
        for (qsizetype v = 0; v < vueltas; ++v) {
            const qsizetype p = copia.indexOf(QStringLiteral("]."));
            if (p < 0) break;
            textos.push_back(copia.left(p + 1));
            copia.remove(0, p + 2);
        }
    } else {
        textos.push_back(QStringLiteral("{") + Str(Filas.CantidadFila[f]));
    }

    const int16_t tipo = Filas.TipoFila[f];
    const float medida = Filas.MedidaFila[f];
    // After a split the texts are judged again from the first: the split text keeps the pieces left
    // over and may still weigh more than the limit (7 pieces of 10 kg, 35 kg: 4 and 3, then 1, 3 and
    // 3). The texts before it are unchanged and were already within the same limit, so the scan
    // takes up again at the split text itself. When the bundle limit of a mesh replaces the limit
    // the earlier texts were judged by, it starts again from the first text. Every split leaves fewer
    // pieces on the split text and the new texts within the limit, so the scan ends.
    int32_t limiteDelBarrido = pesoMaximo;
    for (size_t i = 1; i < textos.size(); ++i) {
        const QString& t = textos[i];
        if (t.isEmpty()) continue;
        const int32_t q = CantidadDeTextoEtiqueta(t);
        if (q == 0) continue;

        double peso = 0;
        const TipoMalla* malla = tipo == 7 ? MallaDeFila(f) : nullptr;
        if (tipo == 7) {
            peso = malla ? double(malla->PesoPorMetroCuadrado) * q * medida : 0;
        } else if (EsFilaEspecial(tipo)) {
            peso = double(pesoMaximo);
        } else {
            const TipoBarra* barra = BarraDeFila(f);
            const int base = BaseDePesos == 0 ? 0 : 1;
            peso = barra ? double(barra->W[size_t(base)]) * q * medida : 0;
        }
        const float W = peso == 0 ? 1.0f : float(peso);

        // Pieces per label; a piece heavier than the limit goes on a label of its own (the limit is
        // left as the caller gave it).
        const int64_t producto = int64_t(pesoMaximo) * int64_t(q);
        int32_t n = int32_t(std::clamp<double>(Int(double(producto) / double(W)), -2147483647.0, 2147483647.0));
        if (n < 1) n = 1;
        if (malla && malla->MallasPorPaquete < 9999 && q > malla->MallasPorPaquete) {
            pesoMaximo = CLng(double(malla->PesoPorMetroCuadrado) * malla->MallasPorPaquete * medida + 1);
            n = int32_t(std::clamp<double>(Int(double(pesoMaximo) / double(W) * q), 1.0, 2147483647.0));
        }
        if (pesoMaximo != limiteDelBarrido) {
            limiteDelBarrido = pesoMaximo;
            i = 0;
            continue;
        }
        if (!(W > float(pesoMaximo) && q > 1)) continue;

        const int32_t a = int32_t(Int(double(q) / double(n)));
        const double b = pesoMaximo > 0 ? Int(double(W) / double(pesoMaximo)) : double(q);
        int64_t m;
        bool exacta;
        if (b < a) {
            m = a;
            exacta = q % n == 0;
        } else {
            m = int64_t(std::min(b, 2147483647.0));
            exacta = pesoMaximo > 0 && int64_t(Int(double(W))) % pesoMaximo == 0;
        }
        if (exacta) --m;
        // The split texts carry n pieces each and text i the rest, which must stay at least 1.
        if (int64_t(q) - m * n < 1) m = (int64_t(q) - 1) / n;
        if (m <= 0) continue;

        const QString original = textos[i];
        const size_t ultimo = textos.size() - 1;
        textos.resize(ultimo + 1 + size_t(m));
        // Texts i + 1 .. i + m move to the end of the list, one after the other (a text moved onto a
        // place that is moved later moves on with it); their places take the new texts.
        for (int64_t j = 1; j <= m; ++j) textos[ultimo + size_t(j)] = textos[i + size_t(j)];
        const QString parte = TextoPartido(original, n);
        for (int64_t j = 1; j <= m; ++j) textos[i + size_t(j)] = parte;
        textos[i] = TextoPartido(original, int32_t(int64_t(q) - m * n));
        // Moved texts that came from beyond the old end are empty; drop them from the end.
        while (textos.size() > 1 && textos.back().isEmpty()) textos.pop_back();
        --i;
    }
    cuenta = int16_t(std::min<size_t>(textos.size() - 1, 32767));
    textos.resize(size_t(cuenta) + 1);
}

void CalcularDatosEtiquetasDeLineas(std::vector<int16_t>& orden) {
    struct Entrada {
        float diametro = 0;
        float largo = 0;
        int16_t fila = 0;
    };
    const int R = std::clamp<int>(Filas.NumeroFilas, 0, MaxFilas);
    std::vector<Entrada> e(size_t(2 * R + 1));
    for (int k = 1; k <= R; ++k) {
        QString salida;
        int16_t columna = -1;
        AnalizarLinea(QStringLiteral("1000  ") + Filas.TextoFila[size_t(k)], 0, 0, salida, columna, 0);
        const LineaAnalizada& r0 = LineasAnalizadas[0];
        const int16_t i = Filas.IndiceFila[size_t(k)];
        const bool malla = Filas.TipoFila[size_t(k)] == 7 && i >= 0 && i <= MaxMallas;
        const TipoMalla& m = Mallas[size_t(malla ? i : 0)];
        e[size_t(2 * k - 1)] = {malla ? m.DiametroLongitudinal : 0.0f, malla ? r0.LargoLamina : 0.0f, int16_t(k)};
        e[size_t(2 * k)] = {malla ? m.DiametroTransversal : 0.0f, malla ? r0.AnchoLamina : 0.0f, int16_t(-k)};
    }
    // Selection sort, largest first; the first of equal entries wins its place.
    for (int i = 1; i <= 2 * R - 1; ++i) {
        int mejor = i;
        for (int j = i + 1; j <= 2 * R; ++j) {
            const Entrada& a = e[size_t(j)];
            const Entrada& b = e[size_t(mejor)];
            if (a.diametro > b.diametro || (a.diametro == b.diametro && a.largo > b.largo)) mejor = j;
        }
        if (mejor != i) std::swap(e[size_t(i)], e[size_t(mejor)]);
    }
    orden.assign(size_t(2 * R + 1), 0);
    for (int j = 1; j <= 2 * R; ++j) orden[size_t(j)] = e[size_t(j)].fila;
}
