#pragma once
// The polyline that the polyline editor works on, its conversions to and from a definition line of
// figure P, the grid snapping and area fit of its drawing, and the mouse gestures that build it.
// Everything here works without windows; FormaEdicionPolilineas shows it and feeds it the events.
#include <QString>
#include <cstdint>
#include <vector>

// The arrays hold vertices 1..50; index 0 and index N+1 are the rubber-band slots of the mouse.
constexpr int MaxVerticesPolilinea = 50;
// The mouse never builds a polyline beyond this many vertices.
constexpr int MaxVerticesRaton = 40;

struct PolilineaEditada {
    int16_t NumeroVertices = 0;
    std::vector<float> X = std::vector<float>(MaxVerticesPolilinea + 1, 0.0f);
    std::vector<float> Y = std::vector<float>(MaxVerticesPolilinea + 1, 0.0f);
    // Signed radius of segment i (vertex i to i+1); 0 = straight.
    std::vector<float> Radios = std::vector<float>(MaxVerticesPolilinea + 1, 0.0f);
    // No vertices, every coordinate and radius zero.
    void Iniciar();
};

// The one polyline of the program (the DXF export fills its own copy through HacerPolilineaDeLinea).
extern PolilineaEditada PolilineaEnEdicion;
// Grid step and side of the square drawing area, metres.
extern float PasoCuadriculaEditor;
extern float AreaDeDibujoEditor;

// Hook kinds of the option buttons, in their order.
enum OpcionGancho : int { GanchoL = 0, GanchoMenosL = 1, GanchoU = 2, GanchoMenosU = 3, SinGancho = 4 };

// The hook token with its trailing blank: the bare code for a standard length (combo text beginning
// with "E") and the code with the combo's trimmed text otherwise; empty without hook.
QString TokenGancho(int opcion, const QString& textoCombo);

// The segment tokens of the polyline: vertical moves as dy with Y, horizontal ones as dx with X (the
// letter left out when the move runs on the other axis than the previous axis-aligned move), oblique
// ones as dx/dy; a radius is appended as R; each token ends with a blank. Segments of 0.005 m or less
// are left out with their radius.
QString TokensPolilinea(const PolilineaEditada& p);
// The whole line: quantity, " P ", diameter, blank, start hook token, segments, end hook token.
QString TextoDefinicionPolilinea(const PolilineaEditada& p, const QString& cantidad, const QString& diametro,
                                 const QString& ganchoInicial, const QString& ganchoFinal);

// The controls that follow a line read into the editor.
struct ControlesDeLinea {
    int32_t Cantidad = 0;
    int16_t IndiceBarra = 0;  // bar type in Barras
    int OpcionGanchoInicial = SinGancho;
    int OpcionGanchoFinal = SinGancho;
    QString TextoGanchoInicial;  // "Estándar" or the length
    QString TextoGanchoFinal;
};

// Rebuilds the polyline from a definition line: vertex 1 at the origin, one vertex per segment of the
// body, the hook legs left out (the hooks go to the option buttons). A line that does not fit whole
// (more than 50 vertices, or segment fields after field 50, which the line interpreter does not
// keep) is refused: false, the polyline and the controls untouched (the window says so).
bool PolilineaSegunTexto(const QString& texto, PolilineaEditada& p, ControlesDeLinea& controles);

// The value snapped to the nearest multiple of the step (halves upwards) when snapping is on.
float AjustarAPaso(float valor, float paso, bool ajustar);
// The area side rounded up to whole steps (0.01 step of slack), at least 0.2.
float AreaEnPasos(float area, float paso);
// Clamps of the typed grid step (0.01..0.1) and area side (0.2..5), absolute values taken.
float PasoCuadriculaTecleado(const QString& texto);
float AreaTecleada(const QString& texto);

// Fits the area to the vertices with a 0.2 m margin and centres them in it (the shift snapped to
// the grid when snapping is on). escalaAncho/escalaAlto: the area in force before. Returns the new
// area side, and moves the vertices. A polyline without vertices is left alone (returns the area).
float AjustarAreaAPolilinea(PolilineaEditada& p, float escalaAncho, float escalaAlto, float paso, bool ajustar);

// The vertex nearest to (x, y) strictly within the tolerance (the lower index on ties), or 0.
int16_t VerticeCercano(const PolilineaEditada& p, float x, float y, float tolerancia);
// The first segment (in order) within the tolerance of (x, y), or 0.
int16_t SegmentoCercano(const PolilineaEditada& p, float x, float y, float tolerancia);
// The tooltip of segment i: "L=..." (with the angle when not a multiple of 90) or "R=... L=... Xc=... Yc=...".
QString RotuloSegmento(const PolilineaEditada& p, int16_t i, const QString& unidad = QStringLiteral("m"));

// The editing modes of the option buttons; Ninguna = idle (the next press creates).
enum AccionPolilinea : int {
    AccionNinguna = -1,
    AccionCrear = 0,
    AccionMover = 1,
    AccionEliminar = 2,
    AccionLineaAArco = 3,
    AccionArcoALinea = 4
};

// The mouse gestures on the drawing. Coordinates are metres; the caller gives the hit tolerance.
// Messages go through the platform dialogs.
class EdicionPolilinea {
public:
    explicit EdicionPolilinea(PolilineaEditada& p) : p_(p) {}
    int Accion = AccionNinguna;
    int16_t VerticeSeleccionado = -1;
    int16_t SegmentoSeleccionado = 0;
    bool AjustarACuadricula = true;
    float Paso = 0.05f;
    // Set when a press moved the editor to "Mover vértice" or "Crear vértice" on its own; the window
    // reflects it in its option buttons.
    void Presionar(float x, float y, float tolerancia, const QString& textoRadio);
    void Mover(float x, float y, bool botonAbajo);
    void Soltar();
    // The mode buttons: choosing one ends any gesture.
    void ElegirAccion(int accion);
    // The vertex range the next redraw shows (the rubber band included while a vertex is added).
    int16_t Desde = 1, Hasta = 0;

private:
    float Entrada(float v) const { return AjustarAPaso(v, Paso, AjustarACuadricula); }
    PolilineaEditada& p_;
    bool limiteAvisado_ = false;
    bool arrastrado_ = false;
};
