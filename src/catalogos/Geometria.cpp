/*
 * Plane geometry on float coordinates, with intermediate results kept in double: directions,
 * distances, line crossings, feet of perpendiculars, arcs through two points, rounded corners at
 * polyline vertices and polyline bounding boxes. Point arrays are counted from 1 and read through
 * En, so a count larger than an array reads zeros instead of going past its end. Three shared
 * point sets are picked by number for the Indice...Conjunto searches. Angles from AnguloRecta are
 * radians from 0 to 2π, and most of the later functions build on it and on InterseccionRectas.
 * CalcularArcoPorDosPuntos reports failure through the shared HayError flag, which
 * LimitesPolilinea reads right after each call.
 */
#include "catalogos/Geometria.h"

#include <cmath>

#include "entorno/Compartido.h"

using geometria::DosPi;
using geometria::Pi;

// This is the polyline point set, number 0 in Conjunto; the 1-based searches never read slot 0.
int16_t NumeroPuntosPolilinea = 0;
std::vector<float> PuntosXPolilinea(51, 0.0f);
std::vector<float> PuntosYPolilinea(51, 0.0f);
// Sets 1 and 2 start with a single slot, which the 1-based searches never read; at these sizes
// every point read from them is 0 through En.
int16_t NumeroPuntos1 = 0;
std::vector<float> PuntosX1(1, 0.0f);
std::vector<float> PuntosY1(1, 0.0f);
int16_t NumeroPuntos2 = 0;
std::vector<float> PuntosX2(1, 0.0f);
std::vector<float> PuntosY2(1, 0.0f);

namespace {

// Element i of an array the caller handed over; 0 beyond its end.
float En(std::span<const float> v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : 0.0f;
}

float F(double v) {
    return static_cast<float>(v);
}

// Gives the index of the smallest or largest of values 1..n. Ties keep the first index, and a
// count below 2 gives 1 without comparing. Example: values 5, 2, 2 give 2 for the minimum and 1
// for the maximum.
int16_t Extremo(int16_t n, std::span<const float> valores, bool maximo) {
    float mejor = En(valores, 1);
    int16_t indice = 1;
    if (n < 2) return 1;
    for (int16_t i = 2; i <= n; ++i) {
        const float v = En(valores, i);
        if (maximo ? v > mejor : v < mejor) {
            mejor = v;
            indice = i;
        }
    }
    return indice;
}

void Conjunto(int16_t k, int16_t& n, std::span<const float>& x, std::span<const float>& y) {
    // Number 0 selects the polyline, 1 selects set 1 and any other value selects set 2. The spans
    // view the global vectors and stay valid only while those vectors are not resized.
    if (k == 0) {
        n = NumeroPuntosPolilinea;
        x = PuntosXPolilinea;
        y = PuntosYPolilinea;
    } else if (k == 1) {
        n = NumeroPuntos1;
        x = PuntosX1;
        y = PuntosY1;
    } else {
        n = NumeroPuntos2;
        x = PuntosX2;
        y = PuntosY2;
    }
}

// Angles closer than this to 0 or to 2 pi are taken as exactly 0 or 2 pi.
void AjustarAngulo(float& a) {
    if (std::fabs(a) <= 0.0001f) a = 0.0f;
    if (std::fabs(static_cast<double>(a) - DosPi) <= 0.00001) a = F(DosPi);
}

void Ampliar(float valor, float& minimo, float& maximo) {
    if (valor < minimo) minimo = valor;
    if (valor > maximo) maximo = valor;
}

}  // namespace

// The X and Y variants run the same search; the axis depends only on which array the caller
// passes.
int16_t IndiceMinimoEnX(int16_t n, std::span<const float> valores) {
    return Extremo(n, valores, false);
}
int16_t IndiceMinimoEnY(int16_t n, std::span<const float> valores) {
    return Extremo(n, valores, false);
}
int16_t IndiceMaximoEnX(int16_t n, std::span<const float> valores) {
    return Extremo(n, valores, true);
}
int16_t IndiceMaximoEnY(int16_t n, std::span<const float> valores) {
    return Extremo(n, valores, true);
}

// Searches the shared set numbered k over its own count of points.
int16_t IndiceXMinimoConjunto(int16_t k) {
    int16_t n;
    std::span<const float> x, y;
    Conjunto(k, n, x, y);
    return Extremo(n, x, false);
}
int16_t IndiceXMaximoConjunto(int16_t k) {
    int16_t n;
    std::span<const float> x, y;
    Conjunto(k, n, x, y);
    return Extremo(n, x, true);
}
int16_t IndiceYMinimoConjunto(int16_t k) {
    int16_t n;
    std::span<const float> x, y;
    Conjunto(k, n, x, y);
    return Extremo(n, y, false);
}
int16_t IndiceYMaximoConjunto(int16_t k) {
    int16_t n;
    std::span<const float> x, y;
    Conjunto(k, n, x, y);
    return Extremo(n, y, true);
}

// Returns the largest minus the smallest of values 1..n: 4, 9, 1 gives 8. RangoEnY does the same
// computation.
float RangoEnX(int16_t n, std::span<const float> valores) {
    return F(static_cast<double>(En(valores, Extremo(n, valores, true))) - En(valores, Extremo(n, valores, false)));
}
float RangoEnY(int16_t n, std::span<const float> valores) {
    return RangoEnX(n, valores);
}

double DistanciaEntrePuntos(float x1, float y1, float x2, float y2, float z1, float z2) {
    // The coordinates are widened to double before subtracting, so the difference of two close
    // floats is exact.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double dz = static_cast<double>(z2) - z1;
    return std::sqrt(std::fabs(dx * dx + dy * dy + dz * dz));
}

float GradosARadianes(float grados) {
    return F(grados * Pi / 180.0);
}

// Returns the direction from point 1 to point 2, counterclockwise from +x. Coincident points give
// 0. Near-zero dx or dy is answered before atan, so the division below never uses a tiny dx.
float AnguloRecta(float x1, float y1, float x2, float y2) {
    const float dx = F(static_cast<double>(x2) - x1);
    const float dy = F(static_cast<double>(y2) - y1);
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    if (std::fabs(dx) <= 1e-8f) return dy < 0.0f ? F(3.0 * Pi / 2.0) : F(Pi / 2.0);
    if (std::fabs(dy) <= 1e-8f) return dx < 0.0f ? F(Pi) : 0.0f;
    // atan gives -π/2..π/2, and the branches below move the result into the right quadrant: dx =
    // -1, dy = 1 gives atan = -π/4, then π - π/4 = 3π/4.
    const float a = F(std::atan(static_cast<double>(dy) / dx));
    const double aa = std::fabs(a);
    if (dx > 0.0f && dy > 0.0f) return a;
    if (dx > 0.0f) return F(DosPi - aa);
    if (dy > 0.0f) return F(Pi - aa);
    return F(Pi + aa);
}

// Returns the angle between vectors a and b in degrees, 0 to 180. It gives SinInterseccion when
// either magnitude is not above 0, which includes NaN.
float AnguloEntreVectores(float ax, float ay, float az, float bx, float by, float bz) {
    const float ma =
        F(std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay + static_cast<double>(az) * az));
    const float mb =
        F(std::sqrt(static_cast<double>(bx) * bx + static_cast<double>(by) * by + static_cast<double>(bz) * bz));
    if (!(ma > 0.0f && mb > 0.0f)) return geometria::SinInterseccion;
    const double punto = static_cast<double>(ax) * bx + static_cast<double>(ay) * by + static_cast<double>(az) * bz;
    const float c = F(punto / (static_cast<double>(ma) * mb));
    const float ac = std::fabs(c);
    // Nearly parallel vectors have a cosine that cannot separate 0 from 180, so the distance
    // between the tips decides. Same direction leaves |ma - mb|, shorter than the longer vector;
    // opposite directions give ma + mb, longer than both. Example: (1,0,0) and (2,0,0) give d = 1
    // < 2, so 0 degrees.
    if (ac >= 0.99999f && ac <= 1.0f) {
        const float d = F(DistanciaEntrePuntos(ax, ay, bx, by, az, bz));
        return (ma > d || mb > d) ? 0.0f : 180.0f;
    }
    if (ac <= 1e-12f) return 90.0f;
    // atan(sin/cos) gives -90..90, negative when the cosine is negative; adding 180 then gives the
    // obtuse angle, so c = -0.5 gives -60 and then 120.
    const double theta = std::atan(std::sqrt(std::fabs(1.0 - static_cast<double>(c) * c)) / c) * 180.0 / Pi;
    return theta < 0 ? F(theta + 180.0) : F(theta);
}

// Writes the cross product a × b into c, with each component computed in double.
void ProductoOstrine(float ax, float ay, float az, float bx, float by, float bz, float& cx, float& cy, float& cz) {
    cx = F(static_cast<double>(ay) * bz - static_cast<double>(az) * by);
    cy = F(static_cast<double>(az) * bx - static_cast<double>(ax) * bz);
    cz = F(static_cast<double>(ax) * by - static_cast<double>(ay) * bx);
}

// Finds where the line through (x1, y1) at angulo1 crosses the line through (x2, y2) at angulo2,
// with angles in radians. Lines parallel within 0.0001 get SinInterseccion in both outputs.
void InterseccionRectas(float x1, float y1, float angulo1, float x2, float y2, float angulo2, float& x, float& y) {
    // Reduces an angle to [0, π), since a line has the same direction both ways: 3π/2 becomes π/2,
    // and -π/4 becomes 3π/4.
    auto reducir = [](float angulo) {
        const double t = (angulo + 15.70796326794895) / Pi;
        return F((t - std::floor(t)) * Pi);
    };
    const float r1 = reducir(angulo1);
    const float r2 = reducir(angulo2);
    const double diferencia = std::fabs(static_cast<double>(r1) - r2);
    // A difference near π also counts as parallel, because reduced values just below π and near 0
    // are the same direction.
    if (diferencia < 0.0001 || std::fabs(diferencia - Pi) < 0.0001) {
        x = geometria::SinInterseccion;
        y = geometria::SinInterseccion;
        return;
    }
    const bool horizontal1 = std::fabs(r1) <= 0.0001;
    const bool vertical1 = std::fabs(r1 - Pi / 2.0) <= 0.0001;
    const bool horizontal2 = std::fabs(r2) <= 0.0001;
    const bool vertical2 = std::fabs(r2 - Pi / 2.0) <= 0.0001;
    // The slopes are tangents; the horizontal and vertical branches below avoid dividing by a
    // slope of 0 or multiplying by a huge one.
    const float m1 = F(std::sin(static_cast<double>(r1)) / std::cos(static_cast<double>(r1)));
    const float m2 = F(std::sin(static_cast<double>(r2)) / std::cos(static_cast<double>(r2)));
    if (horizontal1 && vertical2) {
        x = x2;
        y = y1;
    } else if (horizontal1) {
        y = y1;
        x = F(x2 + (static_cast<double>(y1) - y2) / m2);
    } else if (vertical1 && horizontal2) {
        x = x1;
        y = y2;
    } else if (vertical1) {
        x = x1;
        y = F(y2 + (static_cast<double>(x1) - x2) * m2);
    } else if (horizontal2) {
        y = y2;
        x = F(x1 + (static_cast<double>(y2) - y1) / m1);
    } else if (vertical2) {
        x = x2;
        y = F(y1 + (static_cast<double>(x2) - x1) * m1);
    } else {
        // Solves y1 + m1(x - x1) = y2 + m2(x - x2) for x; the slopes differ because parallel lines
        // already returned.
        const float xi =
            F((static_cast<double>(m1) * x1 - static_cast<double>(m2) * x2 + y2 - y1) / (static_cast<double>(m1) - m2));
        x = xi;
        y = F(y1 + (static_cast<double>(xi) - x1) * m1);
    }
}

// Finds the foot of the perpendicular from P onto the line through points 1 and 2. Vertical and
// horizontal lines are answered directly; otherwise the line through P at a right angle is crossed
// with it. Example: line (0,0)-(4,4) with P at (0,4) gives (2,2).
void PiePerpendicular(float x1, float y1, float x2, float y2, float px, float py, float& fx, float& fy) {
    if (std::fabs(F(static_cast<double>(x1) - x2)) < 0.0001f) {
        fx = x1;
        fy = py;
    } else if (std::fabs(F(static_cast<double>(y1) - y2)) < 0.0001f) {
        fx = px;
        fy = y1;
    } else {
        const float theta = AnguloRecta(x1, y1, x2, y2);
        InterseccionRectas(x1, y1, theta, px, py, F(theta + Pi / 2.0), fx, fy);
    }
}

float DistanciaPuntoASegmento(float x1, float y1, float x2, float y2, float px, float py) {
    // A segment of zero length gives the distance to its single point.
    if (F(static_cast<double>(x1) - x2) == 0.0f && F(static_cast<double>(y1) - y2) == 0.0f)
        return F(DistanciaEntrePuntos(px, py, x1, y1, 0, 0));
    float fx, fy;
    PiePerpendicular(x1, y1, x2, y2, px, py, fx, fy);
    // The foot must fall inside the segment's bounding box, so a point beyond either end gets
    // FueraDelSegmento rather than its distance to that end.
    if (std::fmin(x1, x2) <= fx && fx <= std::fmax(x1, x2) && std::fmin(y1, y2) <= fy && fy <= std::fmax(y1, y2))
        return F(DistanciaEntrePuntos(px, py, fx, fy, 0, 0));
    return geometria::FueraDelSegmento;
}

// Returns -1 when P lies within 0.0001 of the segment and 0 otherwise. With incluirExtremos 0, a
// point within 0.0001 of either end counts as not on it.
int16_t PuntoSobreSegmento(float x1, float y1, float x2, float y2, float px, float py, int16_t incluirExtremos) {
    if (DistanciaPuntoASegmento(x1, y1, x2, y2, px, py) > 0.0001f) return 0;
    if (incluirExtremos != 0) return -1;
    if (DistanciaEntrePuntos(px, py, x1, y1, 0, 0) <= 0.0001 || DistanciaEntrePuntos(px, py, x2, y2, 0, 0) <= 0.0001)
        return 0;
    return -1;
}

// The point comes first here, unlike in PuntoSobreSegmento. The end tests catch points past the
// segment's ends, where DistanciaPuntoASegmento gives FueraDelSegmento.
int16_t PuntoCercaDeSegmento(float px, float py, float x1, float y1, float x2, float y2, float tolerancia) {
    if (DistanciaPuntoASegmento(x1, y1, x2, y2, px, py) <= tolerancia) return -1;
    if (F(DistanciaEntrePuntos(px, py, x1, y1, 0, 0)) <= tolerancia) return -1;
    if (F(DistanciaEntrePuntos(px, py, x2, y2, 0, 0)) <= tolerancia) return -1;
    return 0;
}

// Moves the segment by d at a right angle to its direction, to the right of the way from point 1
// to point 2 for a positive d: (0,0)-(10,0) with d = 2 becomes (0,-2)-(10,-2).
void DesplazarSegmentoParalelo(float x1, float y1, float x2, float y2, float d, float& x1d, float& y1d, float& x2d,
                               float& y2d) {
    const double phi = static_cast<double>(AnguloRecta(x1, y1, x2, y2)) + Pi / 2.0;
    const double mx = d * std::cos(phi);
    const double my = d * std::sin(phi);
    x1d = F(x1 - mx);
    y1d = F(y1 - my);
    x2d = F(x2 - mx);
    y2d = F(y2 - my);
}

// Finds the arc of radius |radio| through points 1 and 2, with its centre to the right of the
// chord from the first point to the second. A negative radius swaps the points, which puts the
// centre on the other side. It outputs the angles from the centre in radians and the arc length.
void CalcularArcoPorDosPuntos(float x1, float y1, float x2, float y2, float radio, float& centroX, float& centroY,
                              float& anguloInicial, float& anguloFinal, float& longitud) {
    const float a = std::fabs(radio);
    float ax = x1, ay = y1, bx = x2, by = y2;
    if (radio < 0.0f) {
        ax = x2;
        ay = y2;
        bx = x1;
        by = y1;
    }
    const float c = F(DistanciaEntrePuntos(ax, ay, bx, by, 0, 0));
    // These failure values (-999, and HayError -1) stay when the half chord exceeds the radius by
    // more than 0.01, or when the chord is 0.001 or shorter, or NaN; longitud is then left
    // untouched.
    centroX = -999.0f;
    centroY = -999.0f;
    anguloInicial = -999.0f;
    anguloFinal = -999.0f;
    HayError = -1;
    if (c / 2.0f > F(static_cast<double>(a) + 0.01)) return;
    if (!(c > 0.001f)) return;
    HayError = 0;
    const float theta = AnguloRecta(ax, ay, bx, by);
    const float medio = F(c / 2.0);
    // h is the centre's distance from the chord's midpoint; fabs keeps sqrt defined when the half
    // chord is up to 0.01 longer than the radius.
    const float h = F(std::sqrt(std::fabs(static_cast<double>(a) * a - static_cast<double>(medio) * medio)));
    const float alfa = F(std::atan(static_cast<double>(h) / medio));
    // alfa is the angle between the chord and the line to the centre; turning the chord's
    // direction clockwise by alfa and going one radius out from the first point reaches the
    // centre.
    const float beta = F(static_cast<double>(theta) - alfa);
    centroX = F(ax + a * std::cos(static_cast<double>(beta)));
    centroY = F(ay + a * std::sin(static_cast<double>(beta)));
    // s points from the centre to the first point, and e turns clockwise from it through the
    // central angle π - 2·alfa. Example: (0,0), (2,0) with radius 1 gives centre (1,0), s = -π and
    // e = -2π. Swapped and normalised they become 0 and π, since AjustarAngulo snaps the remainder
    // of -2π + 2π to 0, and the length is π.
    float s = F(beta - Pi);
    const float delta = F(Pi - 2.0 * alfa);
    float e = F(static_cast<double>(s) - delta);
    AjustarAngulo(s);
    AjustarAngulo(e);
    if (s > e) std::swap(s, e);
    const float dosPi = F(DosPi);
    if (s > dosPi) s = F(s - DosPi);
    if (s < 0.0f) s = F(s + DosPi);
    if (e > dosPi) e = F(e - DosPi);
    if (e < 0.0f) e = F(e + DosPi);
    AjustarAngulo(s);
    AjustarAngulo(e);
    anguloInicial = s;
    anguloFinal = e;
    // The central angle is at most π, so a difference longer than half the circumference, which
    // normalising across 0 can produce, is replaced by the rest of the circle.
    float l = F(std::fabs(static_cast<double>(s) - e) * a);
    if (F(a * Pi) < l) l = F(a * DosPi - l);
    longitud = l;
}

// Rounds the corner at the vertex after segment k→k+1, where the next segment starts; past the
// last point the next index wraps to 1. It outputs the centre, the tangent points on both
// segments, the arc's angles and the radius actually used.
void CalcularDoblezEnVertice(int16_t n, std::span<const float> x, std::span<const float> y, int16_t k,
                             float radioDoblez, float& centroX, float& centroY, float& tangente1X, float& tangente1Y,
                             float& tangente2X, float& tangente2Y, float& anguloInicial, float& anguloFinal,
                             float& radioUsado) {
    const int m = (k + 1 > n) ? 1 : k + 1;
    const float vx = En(x, m), vy = En(y, m);
    const float theta1 = AnguloRecta(En(x, k), En(y, k), En(x, k + 1), En(y, k + 1));
    const float theta2 = AnguloRecta(vx, vy, En(x, m + 1), En(y, m + 1));
    float rho = radioDoblez;
    const float d1 = F(DistanciaEntrePuntos(En(x, k), En(y, k), En(x, k + 1), En(y, k + 1), 0, 0));
    const float d2 = F(DistanciaEntrePuntos(vx, vy, En(x, m + 1), En(y, m + 1), 0, 0));
    const float medioMinimo = F(std::fmin(d1, d2) / 2.0);
    // The radius is limited to half the shorter segment here, and below it is limited again so the
    // tangent length t never exceeds that half.
    if (medioMinimo < rho) rho = medioMinimo;
    const float delta = F(static_cast<double>(theta2) - theta1);
    const float psi = F(Pi - std::fabs(delta));
    // psi is the angle between the two segments, and mu is the bisector direction from the vertex
    // toward the centre.
    const float mu = delta > 0.0f ? F(theta2 + psi / 2.0) : F(theta2 - psi / 2.0);
    const double mitad = std::fabs(delta) / 2.0;
    // A turn of about π, where the path doubles back, makes the half turn's cosine 0. The radius
    // then becomes 0, so the centre and both tangent points fall on the vertex.
    if (std::fabs(std::cos(mitad)) <= 0.0001) rho = 0.0f;
    float t = F(std::fabs(rho * std::tan(mitad)));
    if (medioMinimo < t) {
        rho = F(medioMinimo / std::fabs(std::tan(mitad)));
        t = F(std::fabs(rho * std::tan(mitad)));
    }
    // The centre lies rho / cos(half turn) from the vertex along mu. Example: (0,0), (10,0),
    // (10,10) with k = 1 and radius 2 give t = 2, centre (8, 2), tangent points (8, 0) and (10,
    // 2), and angles 3π/2 and 0.
    const float q = rho == 0.0f ? 0.0f : F(std::fabs(rho / std::cos(mitad)));
    centroX = F(vx + q * std::cos(static_cast<double>(mu)));
    centroY = F(vy + q * std::sin(static_cast<double>(mu)));
    tangente1X = F(vx - t * std::cos(static_cast<double>(theta1)));
    tangente1Y = F(vy - t * std::sin(static_cast<double>(theta1)));
    tangente2X = F(vx + t * std::cos(static_cast<double>(theta2)));
    tangente2Y = F(vy + t * std::sin(static_cast<double>(theta2)));
    // A turn counts as left when delta is in (0, π], or when it wrapped below -π: heading -y and
    // then +x gives -3π/2. The angles point from the centre to the tangent points, first then
    // second for a left turn and swapped for a right one.
    const bool izquierda = (delta > 0.0f && delta <= F(Pi)) || delta < -F(Pi);
    float inicio, fin;
    if (izquierda) {
        inicio = F(theta1 - Pi / 2.0);
        fin = F(theta2 - Pi / 2.0);
    } else {
        inicio = F(theta2 + Pi / 2.0);
        fin = F(theta1 + Pi / 2.0);
    }
    const float dosPi = F(DosPi);
    if (fin < 0.0f) fin = F(fin + DosPi);
    if (inicio < 0.0f) inicio = F(inicio + DosPi);
    if (inicio >= dosPi) inicio = F(inicio - DosPi);
    if (fin >= dosPi) fin = F(fin - DosPi);
    anguloInicial = inicio;
    anguloFinal = fin;
    radioUsado = rho;
}

// Computes the bounding box of points 1..n, widened by samples of the arc through points i and i+1
// for every segment i with a nonzero r(i). The output order is xMinimo, xMaximo, yMaximo, yMinimo.
void LimitesPolilinea(int16_t n, std::span<const float> x, std::span<const float> y, std::span<const float> r,
                      float& xMinimo, float& xMaximo, float& yMaximo, float& yMinimo) {
    xMinimo = En(x, Extremo(n, x, false));
    xMaximo = En(x, Extremo(n, x, true));
    yMinimo = En(y, Extremo(n, y, false));
    yMaximo = En(y, Extremo(n, y, true));
    for (int i = 1; i <= n - 1; ++i) {
        const float radio = En(r, i);
        if (radio == 0.0f) continue;
        float cx, cy, inicio, fin, longitud = 0.0f;
        CalcularArcoPorDosPuntos(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1), radio, cx, cy, inicio, fin, longitud);
        // HayError was set by the call just above; an arc it rejects adds nothing beyond its end
        // points.
        if (HayError != 0) continue;
        const double ar = std::fabs(radio);
        // Each sample also adds the point opposite it through the centre, on both axes.
        auto muestra = [&](float a) {
            const double co = ar * std::cos(static_cast<double>(a));
            const double si = ar * std::sin(static_cast<double>(a));
            Ampliar(F(cx + co), xMinimo, xMaximo);
            Ampliar(F(cx - co), xMinimo, xMaximo);
            Ampliar(F(cy + si), yMinimo, yMaximo);
            Ampliar(F(cy - si), yMinimo, yMaximo);
        };
        // The span from inicio to fin is split into five steps, so a nonzero step gives about six
        // samples.
        const float paso = F((static_cast<double>(fin) - inicio) / 5.0);
        // Equal start and end angles give no step: that arc is sampled once at its angle. The count
        // of samples is bounded as well, so rounding in the running angle cannot keep the loop going.
        if (paso == 0.0f || !std::isfinite(paso)) {
            muestra(inicio);
            continue;
        }
        int muestras = 0;
        for (float a = inicio; (paso > 0.0f ? a <= fin : a >= fin) && muestras < 7;
             a = F(a + static_cast<double>(paso))) {
            muestra(a);
            ++muestras;
        }
    }
}

// Looks for pairs of segments i and j at least two apart whose directions agree within 0.01 rad,
// ignoring which way they run, where an end of one lies on the other. For each such pair it moves
// every point from j to n by (d·sin a, d·cos a); two horizontal segments give a shift of d
// straight up.
void SepararSegmentosSuperpuestos(int16_t n, std::span<float> x, std::span<float> y, float d) {
    auto direccion = [&](int i) {
        float a = AnguloRecta(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1));
        // Directions a half turn apart give the same value: π + 0.3 becomes 0.3.
        if (a >= F(Pi)) a = F(a - Pi);
        return a;
    };
    // Writes stop at the last index both spans hold, so a count larger than the arrays writes
    // nothing past their ends.
    const int limite = static_cast<int>(std::min(x.size(), y.size())) - 1;
    // The pair loop needs at least four points, and later pairs see the coordinates already moved
    // by earlier ones.
    for (int i = 1; i <= n - 3; ++i) {
        const float a = direccion(i);
        for (int j = i + 2; j <= n - 1; ++j) {
            const float b = direccion(j);
            if (std::fabs(F(static_cast<double>(a) - b)) > 0.01f) continue;
            const bool tocan =
                PuntoSobreSegmento(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1), En(x, j), En(y, j), -1) ||
                PuntoSobreSegmento(En(x, i), En(y, i), En(x, i + 1), En(y, i + 1), En(x, j + 1), En(y, j + 1), -1) ||
                PuntoSobreSegmento(En(x, j), En(y, j), En(x, j + 1), En(y, j + 1), En(x, i), En(y, i), -1) ||
                PuntoSobreSegmento(En(x, j), En(y, j), En(x, j + 1), En(y, j + 1), En(x, i + 1), En(y, i + 1), -1);
            if (!tocan) continue;
            const double mx = d * std::sin(static_cast<double>(a));
            const double my = d * std::cos(static_cast<double>(a));
            for (int m = j; m <= n && m <= limite; ++m) {
                x[static_cast<size_t>(m)] = F(x[static_cast<size_t>(m)] + mx);
                y[static_cast<size_t>(m)] = F(y[static_cast<size_t>(m)] + my);
            }
        }
    }
}
