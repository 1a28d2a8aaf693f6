#pragma once
// Plane geometry of polylines: extreme points, distances, directions, angles between vectors,
// intersections, feet of perpendiculars, points on or near segments, parallel shifts, arcs through
// two points with a signed radius, rounded corners, polyline extents and the separation of parallel
// segments that touch.
//
// Coordinates, lengths and angles are 32-bit floats; the arithmetic runs in double precision and
// every stored result is rounded to a 32-bit float. Angles are radians counter-clockwise from the
// positive X axis unless an operation says degrees. Arrays of points are used from index 1; a
// reading past the end of the array the caller hands over gives 0 and nothing is written past it.
#include <cstdint>
#include <span>
#include <vector>

namespace geometria {
// Pi as the system writes it, and its double.
constexpr double Pi = 3.14159265358979;
constexpr double DosPi = 6.28318530717958;
// Answer of an intersection of parallel lines and of an angle with a zero-length vector.
constexpr float SinInterseccion = 999.999f;
// Distance to a segment whose perpendicular foot falls outside it.
constexpr float FueraDelSegmento = 99999.0f;
}  // namespace geometria

// Point sets: 0 is the polyline under edit (the polyline editor and the DXF output fill it),
// 1 and 2 are spare sets that nothing fills.
extern int16_t NumeroPuntosPolilinea;
extern std::vector<float> PuntosXPolilinea;
extern std::vector<float> PuntosYPolilinea;
extern int16_t NumeroPuntos1;
extern std::vector<float> PuntosX1;
extern std::vector<float> PuntosY1;
extern int16_t NumeroPuntos2;
extern std::vector<float> PuntosX2;
extern std::vector<float> PuntosY2;

// Index (1..n) of the smallest or largest of valores(1..n); the first occurrence wins on ties;
// 1 when n is below 2.
int16_t IndiceMinimoEnX(int16_t n, std::span<const float> valores);
int16_t IndiceMinimoEnY(int16_t n, std::span<const float> valores);
int16_t IndiceMaximoEnX(int16_t n, std::span<const float> valores);
int16_t IndiceMaximoEnY(int16_t n, std::span<const float> valores);
// The same scans over point set k (0, 1, any other number is set 2).
int16_t IndiceXMinimoConjunto(int16_t k);
int16_t IndiceXMaximoConjunto(int16_t k);
int16_t IndiceYMinimoConjunto(int16_t k);
int16_t IndiceYMaximoConjunto(int16_t k);
// Largest minus smallest of valores(1..n).
float RangoEnX(int16_t n, std::span<const float> valores);
float RangoEnY(int16_t n, std::span<const float> valores);

// Distance between two points; the two Z values come last.
double DistanciaEntrePuntos(float x1, float y1, float x2, float y2, float z1, float z2);
float GradosARadianes(float grados);
// Direction from point 1 to point 2 in [0, 2 pi); 0 for coinciding points.
float AnguloRecta(float x1, float y1, float x2, float y2);
// Angle between two vectors in degrees (0..180), or 999.999 when one of them has no length.
float AnguloEntreVectores(float ax, float ay, float az, float bx, float by, float bz);
// Cross product a x b.
void ProductoOstrine(float ax, float ay, float az, float bx, float by, float bz, float& cx, float& cy, float& cz);
// Intersection of two lines, each given by a point and a direction; 999.999 in both outputs for
// parallel lines.
void InterseccionRectas(float x1, float y1, float angulo1, float x2, float y2, float angulo2, float& x, float& y);
// Foot of the perpendicular from P to the line through points 1 and 2.
void PiePerpendicular(float x1, float y1, float x2, float y2, float px, float py, float& fx, float& fy);
// Distance from P to the segment, or 99999 when the foot of the perpendicular falls outside it.
float DistanciaPuntoASegmento(float x1, float y1, float x2, float y2, float px, float py);
// P lies on the segment (within 0.0001); with incluirExtremos false the end points do not count.
int16_t PuntoSobreSegmento(float x1, float y1, float x2, float y2, float px, float py, int16_t incluirExtremos);
// P lies within the tolerance of the segment or of one of its end points.
int16_t PuntoCercaDeSegmento(float px, float py, float x1, float y1, float x2, float y2, float tolerancia);
// The segment moved sideways by d; a positive d moves it to the right of its direction.
void DesplazarSegmentoParalelo(float x1, float y1, float x2, float y2, float d, float& x1d, float& y1d, float& x2d,
                               float& y2d);

// Arc from point 1 to point 2 with a signed radius (positive: centre to the right of the direction
// from point 1 to point 2). Sets HayError true, the centre and both angles to -999 and leaves the
// length alone when the chord is longer than the diameter plus 0.01 or shorter than 0.001. The
// arc runs counter-clockwise from the start angle to the end angle.
void CalcularArcoPorDosPuntos(float x1, float y1, float x2, float y2, float radio, float& centroX, float& centroY,
                              float& anguloInicial, float& anguloFinal, float& longitud);
// Rounds the corner after point k of a polyline of n points with the bend radius; the radius used
// is smaller when the segments are short. The points k, k + 1 and the one after the corner must be
// in the arrays (index n + 1 when k = n).
void CalcularDoblezEnVertice(int16_t n, std::span<const float> x, std::span<const float> y, int16_t k,
                             float radioDoblez, float& centroX, float& centroY, float& tangente1X, float& tangente1Y,
                             float& tangente2X, float& tangente2Y, float& anguloInicial, float& anguloFinal,
                             float& radioUsado);
// Bounding box of a polyline whose segments may be arcs (r(i) the signed radius of segment i, 0
// for a straight one). Arcs are sampled at six angles and their mirror images through the centre.
void LimitesPolilinea(int16_t n, std::span<const float> x, std::span<const float> y, std::span<const float> r,
                      float& xMinimo, float& xMaximo, float& yMaximo, float& yMinimo);
// Moves parallel segments that touch apart by d, so that both stay visible.
void SepararSegmentosSuperpuestos(int16_t n, std::span<float> x, std::span<float> y, float d);
