// Readable texts in a figure cell: each held text goes to its own place when that place covers
// nothing, else smaller on the same place, else to the nearest free place of the cell.
#include "dibujo/TextosDeCelda.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "catalogos/EstilosTexto.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// How far a text may reach into another one or into a line before it counts as covering it (twips):
// boxes that only touch, and a letter standing on its dimension line, are fine.
constexpr double kTolerancia = 1.0;
// Half the pen of the cell's frame, and the air that a text put elsewhere keeps from the frame and
// from the figure's strokes (twips).
constexpr double kMedioMarco = 5.0;
constexpr double kHolgura = 15.0;
// The smallest size a text is made (points): smaller figures are no longer read at the machine.
constexpr double kTamanoMinimo = 5.0;

double Twips(float cm) {
    return static_cast<double>(CmATwips(cm));
}

// The four corners of a text's box: its top-left corner, along its direction, down from its line.
struct Caja {
    std::array<QPointF, 4> p;
};

QPointF Centro(const Caja& c) {
    return (c.p[0] + c.p[2]) / 2.0;
}

// A stroke of the figure: a segment with half its pen's width, and the rectangle that holds both.
struct Trazo {
    QPointF a, b;
    double medio = 0;
    QRectF limites;
};

Trazo NuevoTrazo(const QPointF& a, const QPointF& b, double medio) {
    return Trazo{a, b, medio, QRectF(a, b).normalized().adjusted(-medio, -medio, medio, medio)};
}

// The upright rectangle that holds a box.
QRectF Limites(const Caja& c) {
    double x1 = c.p[0].x(), x2 = x1, y1 = c.p[0].y(), y2 = y1;
    for (const QPointF& q : c.p) {
        x1 = std::min(x1, q.x());
        x2 = std::max(x2, q.x());
        y1 = std::min(y1, q.y());
        y2 = std::max(y2, q.y());
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// Largest gap between the projections of the two point sets on the normals of their edges: negative
// when they overlap along every such normal (for convex sets: when they overlap).
double Separacion(const QPointF* a, int na, const QPointF* b, int nb) {
    double mejor = -std::numeric_limits<double>::infinity();
    auto ejes = [&](const QPointF* p, int n) {
        const int aristas = n == 2 ? 1 : n;
        for (int i = 0; i < aristas; ++i) {
            const QPointF d = p[(i + 1) % n] - p[i];
            const double largo = std::hypot(d.x(), d.y());
            if (largo < 1e-9) continue;
            const QPointF eje(-d.y() / largo, d.x() / largo);
            double amin = std::numeric_limits<double>::infinity(), amax = -amin;
            double bmin = amin, bmax = -amin;
            for (int k = 0; k < na; ++k) {
                const double t = QPointF::dotProduct(a[k], eje);
                amin = std::min(amin, t);
                amax = std::max(amax, t);
            }
            for (int k = 0; k < nb; ++k) {
                const double t = QPointF::dotProduct(b[k], eje);
                bmin = std::min(bmin, t);
                bmax = std::max(bmax, t);
            }
            mejor = std::max(mejor, std::max(bmin - amax, amin - bmax));
        }
    };
    ejes(a, na);
    ejes(b, nb);
    return mejor;
}

bool Cubre(const Caja& x, const Caja& y) {
    return Separacion(x.p.data(), 4, y.p.data(), 4) < -kTolerancia;
}

// A box covers a stroke made `aire` wider. Shapes whose holding rectangles lie apart cannot cover each
// other: most strokes of a figure are dismissed so before the exact test.
bool Cubre(const Caja& x, const QRectF& limites, const Trazo& t, double aire) {
    if (!limites.intersects(t.limites.adjusted(-aire, -aire, aire, aire))) return false;
    const std::array<QPointF, 2> s{t.a, t.b};
    return Separacion(x.p.data(), 4, s.data(), 2) - (t.medio + aire) < -kTolerancia;
}

bool Dentro(const Caja& c, const QRectF& r) {
    for (const QPointF& p : c.p)
        if (p.x() < r.left() || p.x() > r.right() || p.y() < r.top() || p.y() > r.bottom()) return false;
    return true;
}

Caja CajaDeZona(const QRectF& r) {
    return Caja{{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}};
}

// The figure's strokes recorded on the page since the cell began: lines, arcs and circles (in short
// chords), the sides of boxes and ellipses.
std::vector<Trazo> TrazosDe(const std::vector<ComandoDibujo>& comandos, size_t desde) {
    std::vector<Trazo> r;
    auto arco = [&](double cx, double cy, double rx, double ry, double inicio, double barrido, double medio) {
        const int pasos = std::max(4, int(std::ceil(barrido / (kPi / 24))));
        QPointF antes(cx + rx * std::cos(inicio), cy - ry * std::sin(inicio));
        for (int k = 1; k <= pasos; ++k) {
            const double a = inicio + barrido * k / pasos;
            const QPointF p(cx + rx * std::cos(a), cy - ry * std::sin(a));
            r.push_back(NuevoTrazo(antes, p, medio));
            antes = p;
        }
    };
    for (size_t i = desde; i < comandos.size(); ++i) {
        const ComandoDibujo& c = comandos[i];
        const double medio = std::max(c.anchoLapiz, 1.0) / 2.0;
        switch (c.tipo) {
            case TipoComando::Linea:
                r.push_back(NuevoTrazo(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), medio));
                break;
            case TipoComando::Arco:
                arco(c.x1, c.y1, c.radio, c.radio, c.inicio, c.barrido, medio);
                break;
            case TipoComando::Circulo:
                arco(c.x1, c.y1, c.radio, c.radio, 0, 2 * kPi, medio);
                break;
            case TipoComando::Elipse:
                arco((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2, std::fabs(c.x2 - c.x1) / 2, std::fabs(c.y2 - c.y1) / 2, 0,
                     2 * kPi, medio);
                break;
            case TipoComando::Caja: {
                const QPointF a(c.x1, c.y1), b(c.x2, c.y1), d(c.x2, c.y2), e(c.x1, c.y2);
                r.push_back(NuevoTrazo(a, b, medio));
                r.push_back(NuevoTrazo(b, d, medio));
                r.push_back(NuevoTrazo(d, e, medio));
                r.push_back(NuevoTrazo(e, a, medio));
                break;
            }
            default:
                break;
        }
    }
    return r;
}

// The steps of a grid around a text's own place, nearest first (equally near ones in the grid's order),
// for grids of up to n steps each way. The same for every text and every cell, so
// it is made once, for the largest grid asked so far; a smaller grid takes the steps within its reach.
const std::vector<std::pair<int, int>>& PasosCercanos(int n) {
    thread_local std::vector<std::pair<int, int>> pasos;
    thread_local int alcance = -1;
    if (n > alcance) {
        pasos.clear();
        pasos.reserve(size_t(2 * n + 1) * size_t(2 * n + 1));
        for (int ia = -n; ia <= n; ++ia)
            for (int iv = -n; iv <= n; ++iv) pasos.push_back({ia, iv});
        std::stable_sort(pasos.begin(), pasos.end(), [](const auto& x, const auto& y) {
            return x.first * x.first + x.second * x.second < y.first * y.first + y.second * y.second;
        });
        alcance = n;
    }
    return pasos;
}

// One held text: the box it takes at a size and place (its whole line box, which no other text may
// cover) and the part of it that its letters fill (which no stroke may cross).
struct Pendiente {
    SuperficieImpresion::TextoRetenido t;
    bool fijo = false;
    bool deLaCelda = false;
    double tamano = 0;
    int angulo = 0;
    double x = 0, y = 0;
    Caja caja, tinta;
};

// A text's size: its box, and its ink relative to the box's top-left corner.
struct Medida {
    double tamano = 0, ancho = 0, alto = 0;
    QRectF tinta;
};

Caja CajaGirada(const QPointF& esquina, const QRectF& r, const QPointF& u, const QPointF& v) {
    return Caja{{esquina + r.left() * u + r.top() * v, esquina + r.right() * u + r.top() * v,
                 esquina + r.right() * u + r.bottom() * v, esquina + r.left() * u + r.bottom() * v}};
}

}  // namespace

TextosDeCelda::TextosDeCelda(SuperficieImpresion& s, float x1, float x2, float y1, float y2) : s_(s) {
    if (s_.RetieneTextos()) return;
    activa_ = true;
    pagina_ = s_.PaginaActual();
    primerComando_ = s_.ComandosDePaginaActual();
    celda_ = QRectF(QPointF(Twips(std::min(x1, x2)), Twips(std::min(y1, y2))),
                    QPointF(Twips(std::max(x1, x2)), Twips(std::max(y1, y2))));
    s_.RetenerTextos(true);
}

TextosDeCelda::~TextosDeCelda() {
    Colocar();
}

void TextosDeCelda::FijarLosSiguientes() {
    if (!activa_ || fijando_) return;
    fijando_ = true;
    movibles_ = s_.TomarTextosRetenidos();
}

void TextosDeCelda::Colocar() {
    if (!activa_) return;
    activa_ = false;
    s_.RetenerTextos(false);
    std::vector<SuperficieImpresion::TextoRetenido> retenidos = s_.TomarTextosRetenidos();
    // The texts held since FijarLosSiguientes stand where they were put.
    std::vector<SuperficieImpresion::TextoRetenido> fijos;
    if (fijando_) {
        fijos = std::move(retenidos);
        retenidos = std::move(movibles_);
        movibles_.clear();
    }
    const size_t primerFijo = retenidos.size();
    for (SuperficieImpresion::TextoRetenido& t : fijos) retenidos.push_back(std::move(t));
    if (retenidos.empty()) return;

    // The surface's text settings, given back at the end.
    const EstadoFuente fuente = s_.Fuente();
    const int32_t color = s_.TextColor();
    const int angulo = s_.TextAngle(), alineacion = s_.TextAlign();
    const double cx = s_.CurrentX(), cy = s_.CurrentY();
    auto ponerFuente = [&](EstadoFuente f, double tamano) {
        f.tamano = tamano;
        s_.Fuente(f);
    };
    auto medir = [&](const SuperficieImpresion::TextoRetenido& t, double tamano) {
        ponerFuente(t.fuente, tamano);
        return Medida{tamano, s_.TextWidth(t.texto), s_.TextHeight(t.texto), s_.TextInk(t.texto)};
    };

    std::vector<Trazo> trazos;
    if (s_.PaginaActual() == pagina_) trazos = TrazosDe(s_.Comandos(pagina_), size_t(std::max(primerComando_, 0)));
    // Where the letters may go: inside the frame and half its pen; a text put elsewhere by this cell
    // keeps a little more air from the frame and from the strokes.
    const QRectF dentro = celda_.adjusted(kMedioMarco, kMedioMarco, -kMedioMarco, -kMedioMarco);
    const QRectF holgado = celda_.adjusted(kHolgura, kHolgura, -kHolgura, -kHolgura);

    std::vector<Pendiente> textos;
    textos.reserve(retenidos.size());
    for (SuperficieImpresion::TextoRetenido& t : retenidos) {
        Pendiente p;
        p.t = std::move(t);
        p.tamano = p.t.fuente.tamano;
        p.angulo = p.t.angulo;
        p.x = p.t.x;
        p.y = p.t.y;
        const Medida m = medir(p.t, p.tamano);
        const double a = p.t.angulo / 10.0 * kPi / 180.0;
        const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a));
        p.caja = CajaGirada(QPointF(p.x, p.y), QRectF(0, 0, m.ancho, m.alto), u, v);
        p.tinta = CajaGirada(QPointF(p.x, p.y), m.tinta, u, v);
        p.fijo = textos.size() >= primerFijo;
        p.deLaCelda = !p.fijo && celda_.contains(Centro(p.caja));
        textos.push_back(std::move(p));
    }

    // Nothing of the figure under the letters: no stroke (with half its pen, and `aire` more), no
    // reserved zone, no frame.
    auto libreDeFigura = [&](const Caja& caja, const Caja& tinta, double aire) {
        if (!Dentro(tinta, dentro)) return false;
        if (aire > 0 && !Dentro(caja, holgado)) return false;
        const QRectF limites = Limites(tinta);
        for (const Trazo& t : trazos)
            if (Cubre(tinta, limites, t, aire)) return false;
        for (const QRectF& z : reservadas_)
            if (Cubre(caja, CajaDeZona(z))) return false;
        return true;
    };
    // First the texts that can stay where their drawer put them (the first one of two that cover each
    // other), then the others, the largest first: they are the hardest to fit.
    std::vector<Caja> colocadas;
    // A fixed text of blanks (an empty line of the caption) hides nothing and takes no room.
    for (const Pendiente& p : textos)
        if (p.fijo && !p.t.texto.trimmed().isEmpty()) colocadas.push_back(p.caja);
    auto sinTextos = [&](const Caja& c) {
        for (const Caja& o : colocadas)
            if (Cubre(c, o)) return false;
        return true;
    };
    std::vector<size_t> aMover;
    for (size_t i = 0; i < textos.size(); ++i) {
        const Pendiente& p = textos[i];
        if (!p.deLaCelda) continue;
        if (libreDeFigura(p.caja, p.tinta, 0) && sinTextos(p.caja))
            colocadas.push_back(p.caja);
        else
            aMover.push_back(i);
    }
    auto area = [&](size_t i) {
        const Caja& c = textos[i].caja;
        return std::hypot(c.p[1].x() - c.p[0].x(), c.p[1].y() - c.p[0].y()) *
               std::hypot(c.p[3].x() - c.p[0].x(), c.p[3].y() - c.p[0].y());
    };
    std::stable_sort(aMover.begin(), aMover.end(), [&](size_t x, size_t y) { return area(x) > area(y); });

    for (size_t i : aMover) {
        Pendiente& p = textos[i];
        const QPointF centroPropio = Centro(p.caja);
        // The sizes to try: its own, then a point less each time down to the smallest readable one.
        std::vector<Medida> medidas{medir(p.t, p.t.fuente.tamano)};
        for (double t = p.t.fuente.tamano - 1; t >= kTamanoMinimo - 1e-9; t -= 1) medidas.push_back(medir(p.t, t));
        // The text in a size and at an angle, centred on a point, when it covers nothing there.
        auto probar = [&](const Medida& m, int decimas, const QPointF& centro, double aire) {
            const double a = decimas / 10.0 * kPi / 180.0;
            const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a));
            const QPointF esquina = centro - (m.ancho / 2) * u - (m.alto / 2) * v;
            const Caja caja = CajaGirada(esquina, QRectF(0, 0, m.ancho, m.alto), u, v);
            const Caja tinta = CajaGirada(esquina, m.tinta, u, v);
            if (!libreDeFigura(caja, tinta, aire) || !sinTextos(caja)) return false;
            p.tamano = m.tamano;
            p.angulo = decimas;
            p.x = esquina.x();
            p.y = esquina.y();
            p.caja = caja;
            p.tinta = tinta;
            return true;
        };
        // Another place: the nearest free one, along the text's line and across it, in its own size
        // first.
        auto buscar = [&](int decimas, double aire) {
            const double a = decimas / 10.0 * kPi / 180.0;
            const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a));
            for (const Medida& m : medidas) {
                const double paso = std::max(m.alto / 3, 15.0);
                const int n = int(std::ceil(std::hypot(celda_.width(), celda_.height()) / paso));
                for (const auto& [ia, iv] : PasosCercanos(n)) {
                    if (ia * ia + iv * iv > 2 * n * n) break;
                    if (std::abs(ia) > n || std::abs(iv) > n) continue;
                    const QPointF c = centroPropio + (ia * paso) * u + (iv * paso) * v;
                    if (holgado.contains(c) && probar(m, decimas, c, aire)) return true;
                }
            }
            return false;
        };
        // Its own place in a smaller size; then another place; a text along a slanting piece that
        // finds no room along it is set upright; in a crowded cell the air is given up last.
        bool hallada = false;
        for (size_t k = 1; !hallada && k < medidas.size(); ++k) hallada = probar(medidas[k], p.t.angulo, centroPropio, 0);
        for (double aire : {kHolgura, 0.0}) {
            if (!hallada) hallada = buscar(p.t.angulo, aire);
            if (!hallada && p.t.angulo % 3600 != 0) hallada = buscar(0, aire);
        }
        // No free place in the whole cell: the text stays where its drawer put it.
        colocadas.push_back(p.caja);
    }

    for (const Pendiente& p : textos) {
        ponerFuente(p.t.fuente, p.tamano);
        s_.TextColor(p.t.colorTexto);
        s_.TextAngle(p.angulo);
        s_.TextAlign(p.t.alineacion);
        s_.CurrentX(p.x);
        s_.CurrentY(p.y);
        s_.Print(p.t.texto);
    }
    ponerFuente(fuente, fuente.tamano);
    s_.TextColor(color);
    s_.TextAngle(angulo);
    s_.TextAlign(alineacion);
    s_.CurrentX(cx);
    s_.CurrentY(cy);
}
