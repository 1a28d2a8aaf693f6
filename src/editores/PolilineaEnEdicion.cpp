/*
 * Holds the polyline figure being edited as 1-based vertex arrays with per-segment radii, converts
 * it to and from a definition line, and handles mouse editing. PolilineaSegunTexto reads a line
 * through the interpreter into a PolilineaEditada and the window's controls, stripping the hook
 * legs into the hook options; TokensPolilinea and TextoDefinicionPolilinea write the body and
 * hooks back as text. AjustarAreaAPolilinea fits a square drawing area around the vertices and
 * shifts them into it. EdicionPolilinea works on its polyline through Presionar, Mover and Soltar,
 * called in that order for each press; each leaves Desde..Hasta as the vertex span in play, and
 * index 0 serves as a scratch point while a figure is being drawn.
 */
#include "editores/PolilineaEnEdicion.h"

#include <algorithm>
#include <cmath>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/GeometriaLinea.h"
#include "cartilla/Polilinea.h"
#include "catalogos/Geometria.h"
#include "entorno/Compartido.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

PolilineaEditada PolilineaEnEdicion;
float PasoCuadriculaEditor = 0.05f;
// Drawing-area side used when the polyline has no vertices, rounded up to the grid step.
float AreaDeDibujoEditor = 2.0f;

namespace {
// Segments this short or shorter are left out of the tokens, such as the zero-length segment a
// click without a drag leaves.
constexpr float LongitudMinimaTramo = 0.005f;
// A segment whose dx, or dy, is within this tolerance is written as a pure Y, or X, segment.
constexpr float ToleranciaEje = 0.001f;
constexpr float MargenAjuste = 0.2f;

// A code's position here is the hook option OpcionDeCodigo gives it; any other text gives
// SinGancho.
const QString CodigosGancho[4] = {QStringLiteral("L"), QStringLiteral("-L"), QStringLiteral("U"), QStringLiteral("-U")};

int OpcionDeCodigo(const QString& codigo) {
    for (int k = 0; k < 4; ++k)
        if (codigo == CodigosGancho[k]) return k;
    return SinGancho;
}

// Hook legs a code adds to the figure's chain.
int PatasDeGancho(int opcion) {
    // An L hook adds one leg to the interpreter's vertex chain and a U hook adds two; these
    // vertices are removed because the option buttons carry the hooks.
    if (opcion == GanchoL || opcion == GanchoMenosL) return 1;
    if (opcion == GanchoU || opcion == GanchoMenosU) return 2;
    return 0;
}

bool EsCodigoSolo(const QString& campo) {
    return OpcionDeCodigo(campo) != SinGancho;
}

size_t Indice(int i) {
    return static_cast<size_t>(i);
}
}  // namespace

// Every array gets MaxVerticesPolilinea + 1 entries, so vertices 1..MaxVerticesPolilinea plus the
// scratch slot 0 are usable.
void PolilineaEditada::Iniciar() {
    NumeroVertices = 0;
    X.assign(MaxVerticesPolilinea + 1, 0.0f);
    Y.assign(MaxVerticesPolilinea + 1, 0.0f);
    Radios.assign(MaxVerticesPolilinea + 1, 0.0f);
}

QString TokenGancho(int opcion, const QString& textoCombo) {
    if (opcion < 0 || opcion >= SinGancho) return QString();
    if (textoCombo.startsWith(QLatin1Char('E'))) return CodigosGancho[opcion] + QLatin1Char(' ');
    return CodigosGancho[opcion] + textoCombo.trimmed() + QLatin1Char(' ');
}

// One token per segment. The axis letter is left out only when a straight segment turns from the
// other axis: for vertices (0,0),(0.5,0),(0.5,0.3),(0.5,0.6), the tokens are "0.5X 0.3 0.3Y ".
// Oblique segments (dx/dy) and skipped short segments leave the remembered axis unchanged. A
// vertex's radius is added as R after its outgoing segment.
QString TokensPolilinea(const PolilineaEditada& p) {
    QString t;
    QChar eje;
    for (int i = 1; i <= p.NumeroVertices - 1; ++i) {
        const size_t a = Indice(i), b = Indice(i + 1);
        if (DistanciaEntrePuntos(p.X[a], p.Y[a], p.X[b], p.Y[b], 0, 0) <= LongitudMinimaTramo) continue;
        const float dx = p.X[b] - p.X[a];
        const float dy = p.Y[b] - p.Y[a];
        if (std::fabs(dx) <= ToleranciaEje) {
            t += Format(dy, QStringLiteral("0.0#"));
            if (eje != QLatin1Char('X')) t += QLatin1Char('Y');
            eje = QLatin1Char('Y');
        } else if (std::fabs(dy) <= ToleranciaEje) {
            t += Format(dx, QStringLiteral("0.0#"));
            if (eje != QLatin1Char('Y')) t += QLatin1Char('X');
            eje = QLatin1Char('X');
        } else {
            t += Format(dx, QStringLiteral("0.0#")) + QLatin1Char('/') + Format(dy, QStringLiteral("0.0##"));
        }
        if (p.Radios[a] != 0) t += QLatin1Char('R') + Format(p.Radios[a], QStringLiteral("0.0##"));
        t += QLatin1Char(' ');
    }
    return t;
}

// Hook texts are expected to end in a blank, as TokenGancho's do.
QString TextoDefinicionPolilinea(const PolilineaEditada& p, const QString& cantidad, const QString& diametro,
                                 const QString& ganchoInicial, const QString& ganchoFinal) {
    return cantidad + QStringLiteral(" P ") + diametro + QLatin1Char(' ') + ganchoInicial + TokensPolilinea(p) +
           ganchoFinal;
}

// Returns false without touching p or controles when the line has too many vertices or segment
// fields. Otherwise the body vertices are rebased so that the first one is the origin.
bool PolilineaSegunTexto(const QString& texto, PolilineaEditada& p, ControlesDeLinea& controles) {
    int16_t n = 0, primero = 0, ultimo = 0;
    std::vector<float> x, y, r;
    HacerPolilineaDeLinea(texto, n, x, y, r, primero, ultimo);
    const LineaAnalizada& registro = LineasAnalizadas[0];
    // The fields of the line as the interpreter split them, for the bare hook codes.
    int16_t campos = 0;
    SepareCampos(texto, campos);
    // Field 4 comes after quantity, P and diameter, which is where the start hook is written.
    const QString campoGanchoInicial = campos >= 4 ? CamposTexto[4] : QString();

    const int opcionInicial = OpcionDeCodigo(registro.CodigoGancho1);
    const int opcionFinal = OpcionDeCodigo(registro.CodigoGancho2);
    // The hooks live in the option buttons: their legs are left out of the vertices.
    const int quitarInicio = PatasDeGancho(opcionInicial);
    const int quitarFin = PatasDeGancho(opcionFinal);
    // For example, 6 interpreter points with a U start hook and an L end hook leave 6 - 2 - 1 = 3
    // vertices.
    const int vertices = std::max(0, n - quitarInicio - quitarFin);
    // The interpreter keeps one entry per field up to field 50 and drops the segment fields after it,
    // so such a line would come back shorter than it was written: it is refused whole.
    int16_t camposMayusculas = 0, primerCampo = 0, ultimoCampoTramos = 0;
    SepareCampos(texto.toUpper(), camposMayusculas);
    UbicarCampoGancho(primerCampo, ultimoCampoTramos, camposMayusculas);
    if (vertices > MaxVerticesPolilinea || ultimoCampoTramos > MaxTramosPolilinea) return false;
    const int ultimoCampoCuerpo = ultimo - quitarFin;

    p.Iniciar();
    if (n > 0) {
        // The body starts after the start hook's legs.
        const int desde = 1 + quitarInicio;
        const float x0 = x[Indice(desde)], y0 = y[Indice(desde)];
        for (int j = 1; j <= vertices; ++j) {
            const size_t s = Indice(desde + j - 1);
            p.X[Indice(j)] = x[s] - x0;
            p.Y[Indice(j)] = y[s] - y0;
            // The last vertex gets radius 0 because no segment leaves it.
            p.Radios[Indice(j)] = j < vertices ? r[s] : 0.0f;
        }
        // A non-empty line keeps at least one vertex; when all points were hook legs, vertex 1
        // stays at the origin set by Iniciar.
        p.NumeroVertices = static_cast<int16_t>(vertices < 2 && n > 0 ? std::max(vertices, 1) : vertices);
    }

    controles.Cantidad = registro.Cantidad;
    controles.IndiceBarra = registro.IndiceBarra;
    controles.OpcionGanchoInicial = opcionInicial;
    controles.OpcionGanchoFinal = opcionFinal;
    const QString estandar = QStringLiteral("Estándar");
    // "Estándar" is shown when the field holds only the code with no length, or when there is no
    // hook; otherwise the parsed length is shown to 7 significant digits.
    controles.TextoGanchoInicial = (EsCodigoSolo(campoGanchoInicial) || opcionInicial == SinGancho)
                                       ? estandar
                                       : QString::number(double(registro.LongitudGancho1), 'g', 7);
    // The end hook sits in the field after the last field of the body.
    SepareCampos(texto, campos);
    const int campoFinal = ultimoCampoCuerpo + 1;
    const QString campoGanchoFinal =
        (campoFinal >= 1 && campoFinal <= campos) ? CamposTexto[Indice(campoFinal)] : QString();
    controles.TextoGanchoFinal = (EsCodigoSolo(campoGanchoFinal) || opcionFinal == SinGancho)
                                     ? estandar
                                     : QString::number(double(registro.LongitudGancho2), 'g', 7);
    return true;
}

// Rounds to the nearest multiple of the step, so 0.37 with step 0.05 gives floor(7.4 + 0.5) = 7,
// that is 0.35.
float AjustarAPaso(float valor, float paso, bool ajustar) {
    if (!ajustar || paso <= 0) return valor;
    return static_cast<float>(std::floor(valor / paso + 0.5f)) * paso;
}

float AreaEnPasos(float area, float paso) {
    if (paso <= 0) paso = 0.05f;
    // Rounds up unless within 0.01 step of the lower multiple: 1.23 with step 0.05 gives
    // floor(24.6 + 0.99) = 25, that is 1.25, while 1.20 stays 1.20; the result is never below 0.2.
    const float resultado = static_cast<float>(std::floor(area / paso + 0.99f)) * paso;
    return resultado < 0.2f ? 0.2f : resultado;
}

float PasoCuadriculaTecleado(const QString& texto) {
    // Uses the absolute value of the typed number, kept within 0.01..0.1.
    return std::clamp(static_cast<float>(std::fabs(Val(texto))), 0.01f, 0.1f);
}

float AreaTecleada(const QString& texto) {
    return std::clamp(static_cast<float>(std::fabs(Val(texto))), 0.2f, 5.0f);
}

// Takes the bounding box plus 0.2 on each side. The area is 1.5 times its longer side, replaced by
// 1.25 times the width or height when that exceeds the scale, with the height test winning. It is
// then rounded up to the step. The vertices are shifted so the box is centred in a square starting
// at the origin: a box of 0..1 by 0..0.4 grows to 1.4 by 0.8 and gives an area of 2.1 and a shift
// of +0.55 in x.
float AjustarAreaAPolilinea(PolilineaEditada& p, float escalaAncho, float escalaAlto, float paso, bool ajustar) {
    const int n = p.NumeroVertices;
    if (n <= 0) return AreaEnPasos(AreaDeDibujoEditor, paso);
    float xmin = p.X[1], xmax = p.X[1], ymin = p.Y[1], ymax = p.Y[1];
    for (int i = 2; i <= n; ++i) {
        xmin = std::min(xmin, p.X[Indice(i)]);
        xmax = std::max(xmax, p.X[Indice(i)]);
        ymin = std::min(ymin, p.Y[Indice(i)]);
        ymax = std::max(ymax, p.Y[Indice(i)]);
    }
    xmin -= MargenAjuste;
    xmax += MargenAjuste;
    ymin -= MargenAjuste;
    ymax += MargenAjuste;
    float area = 1.5f * std::max(xmax - xmin, ymax - ymin);
    if (xmax - xmin > escalaAncho) area = 1.25f * (xmax - xmin);
    if (ymax - ymin > escalaAlto) area = 1.25f * (ymax - ymin);
    area = AreaEnPasos(area, paso);
    const float sx = AjustarAPaso((xmin + xmax) / 2 - area / 2, paso, ajustar);
    const float sy = AjustarAPaso((ymin + ymax) / 2 - area / 2, paso, ajustar);
    for (int i = 1; i <= n; ++i) {
        p.X[Indice(i)] -= sx;
        p.Y[Indice(i)] -= sy;
    }
    return area;
}

// Returns 0 when no vertex lies strictly within the tolerance; on equal distances the lower index
// stays.
int16_t VerticeCercano(const PolilineaEditada& p, float x, float y, float tolerancia) {
    int16_t mejor = 0;
    double menor = tolerancia;
    for (int i = 1; i <= p.NumeroVertices; ++i) {
        const double d = DistanciaEntrePuntos(x, y, p.X[Indice(i)], p.Y[Indice(i)], 0, 0);
        if (d < menor) {
            menor = d;
            mejor = static_cast<int16_t>(i);
        }
    }
    return mejor;
}

// Returns the lowest-numbered segment close enough, or 0.
int16_t SegmentoCercano(const PolilineaEditada& p, float x, float y, float tolerancia) {
    for (int i = 1; i <= p.NumeroVertices - 1; ++i) {
        const size_t a = Indice(i), b = Indice(i + 1);
        if (PuntoCercaDeSegmento(x, y, p.X[a], p.Y[a], p.X[b], p.Y[b], tolerancia) != 0) return static_cast<int16_t>(i);
    }
    return 0;
}

// Empty for an index with no segment or when the arc cannot be built. HayError is cleared before
// the call and after a failure so that it does not leak to later calls.
QString RotuloSegmento(const PolilineaEditada& p, int16_t i, const QString& unidad) {
    if (i < 1 || i >= p.NumeroVertices) return QString();
    const size_t a = Indice(i), b = Indice(i + 1);
    const float radio = p.Radios[a];
    if (radio != 0) {
        float xc = 0, yc = 0, a1 = 0, a2 = 0, longitud = 0;
        HayError = 0;
        CalcularArcoPorDosPuntos(p.X[a], p.Y[a], p.X[b], p.Y[b], radio, xc, yc, a1, a2, longitud);
        if (HayError != 0) {
            HayError = 0;
            return QString();
        }
        const QString patron = QStringLiteral("0.0##") + unidad;
        return QStringLiteral("R=") + Format(radio, patron) + QStringLiteral("   ") + QStringLiteral(" L=") +
               Format(longitud, patron) + QStringLiteral("   ") + QStringLiteral("Xc=") +
               Format(xc, QStringLiteral("0.0#")) + QStringLiteral("   Yc=") + Format(yc, QStringLiteral("0.0#"));
    }
    const double cuerda = DistanciaEntrePuntos(p.X[a], p.Y[a], p.X[b], p.Y[b], 0, 0);
    QString rotulo = QStringLiteral("L=") + Format(cuerda, QStringLiteral("0.0#") + unidad);
    const double grados = AnguloRecta(p.X[a], p.Y[a], p.X[b], p.Y[b]) * 180.0 / M_PI;
    const long entero = std::lround(std::nearbyint(grados));
    // Straight segments show the angle only when it does not round to a multiple of 90 degrees,
    // for example " <45º".
    if (entero % 90 != 0) rotulo += QStringLiteral(" <") + Format(grados, QStringLiteral("###")) + QStringLiteral("º");
    return rotulo;
}

void EdicionPolilinea::ElegirAccion(int accion) {
    // -1 means no selection, which also makes Mover ignore the pointer.
    VerticeSeleccionado = -1;
    Accion = accion;
}

void EdicionPolilinea::Presionar(float x, float y, float tolerancia, const QString& textoRadio) {
    VerticeSeleccionado = 0;
    SegmentoSeleccionado = 0;
    limiteAvisado_ = false;
    arrastrado_ = false;
    Desde = 1;
    Hasta = p_.NumeroVertices;
    // The first press on an empty figure places vertex 1 and copies it into slot 0, starting
    // creation.
    if (p_.NumeroVertices == 0) {
        p_.NumeroVertices = 1;
        p_.X[1] = Entrada(x);
        p_.Y[1] = Entrada(y);
        p_.X[0] = p_.X[1];
        p_.Y[0] = p_.Y[1];
        VerticeSeleccionado = 1;
        Accion = AccionCrear;
        return;
    }
    if (Accion == AccionLineaAArco || Accion == AccionArcoALinea) {
        const int16_t s = SegmentoCercano(p_, x, y, tolerancia);
        if (s > 0) {
            SegmentoSeleccionado = s;
            if (Accion == AccionArcoALinea) {
                p_.Radios[Indice(s)] = 0;
            } else {
                const size_t a = Indice(s), b = Indice(s + 1);
                const double cuerda = DistanciaEntrePuntos(p_.X[a], p_.Y[a], p_.X[b], p_.Y[b], 0, 0);
                const float radio = static_cast<float>(Val(textoRadio));
                // The radius must span the chord: a 0.6 chord needs a radius of at least 0.3 in
                // absolute value. Its sign is kept.
                if (std::fabs(2.0 * radio) < cuerda) {
                    MsgBox(QStringLiteral("El radio mínimo debe ser ") +
                           Format(cuerda / 2, QStringLiteral("###0.00# ")) + UnidadLongitud(0));
                } else {
                    p_.Radios[a] = radio;
                }
            }
        }
    } else {
        VerticeSeleccionado = VerticeCercano(p_, x, y, tolerancia);
        // Pressing an end vertex keeps creation, so a drag from it extends the figure.
        if (Accion == AccionNinguna) Accion = AccionCrear;
    }
    const int n = p_.NumeroVertices;
    if (Accion == AccionEliminar) {
        const int k = VerticeSeleccionado;
        // Deleting never leaves fewer than two vertices.
        if (k > 0 && n > 2) {
            p_.NumeroVertices = static_cast<int16_t>(n - 1);
            for (int i = k; i <= n - 1; ++i) {
                p_.X[Indice(i)] = p_.X[Indice(i + 1)];
                p_.Y[Indice(i)] = p_.Y[Indice(i + 1)];
                p_.Radios[Indice(i)] = p_.Radios[Indice(i + 1)];
            }
            // The new last vertex loses its radius because no segment leaves it any more.
            p_.Radios[Indice(n - 1)] = 0;
            VerticeSeleccionado = -1;
        }
    } else if (VerticeSeleccionado > 1 && VerticeSeleccionado < n) {
        Accion = AccionMover;
    }
    Desde = 1;
    Hasta = p_.NumeroVertices;
}

void EdicionPolilinea::Mover(float x, float y, bool botonAbajo) {
    (void)botonAbajo;
    // botonAbajo plays no part.
    if (Accion == AccionEliminar || Accion == AccionNinguna || VerticeSeleccionado <= 0) return;
    const int n = p_.NumeroVertices;
    if (Accion == AccionCrear) {
        // A drag from vertex 1 keeps the candidate point in slot 0, before the first vertex.
        if (VerticeSeleccionado == 1) {
            p_.X[0] = Entrada(x);
            p_.Y[0] = Entrada(y);
            arrastrado_ = true;
            Desde = 0;
            Hasta = static_cast<int16_t>(n);
        } else if (VerticeSeleccionado == n) {
            // The limit message is shown once per press through limiteAvisado_.
            if (n >= MaxVerticesRaton) {
                if (!limiteAvisado_) MsgBox(QStringLiteral("Demasiados vértices en la polilinea"));
                limiteAvisado_ = true;
                return;
            }
            // A drag from the last vertex writes the candidate at n + 1 without counting it;
            // Soltar commits it.
            p_.X[Indice(n + 1)] = Entrada(x);
            p_.Y[Indice(n + 1)] = Entrada(y);
            p_.Radios[Indice(n)] = 0;
            arrastrado_ = true;
            Desde = 1;
            Hasta = static_cast<int16_t>(n + 1);
        }
        return;
    }
    p_.X[Indice(VerticeSeleccionado)] = Entrada(x);
    p_.Y[Indice(VerticeSeleccionado)] = Entrada(y);
    Desde = 1;
    Hasta = static_cast<int16_t>(n);
}

void EdicionPolilinea::Soltar() {
    const int n = p_.NumeroVertices;
    if (Accion == AccionCrear) {
        if (VerticeSeleccionado == 1 && n >= MaxVerticesRaton) {
            MsgBox(QStringLiteral("Demasiados vertices en la polilinea"));
        } else if (VerticeSeleccionado == 1 && n == 1) {
            p_.NumeroVertices = 2;
            p_.X[2] = p_.X[0];
            p_.Y[2] = p_.Y[0];
            p_.Radios[1] = 0;
        } else if (VerticeSeleccionado == 1 && n > 1 && arrastrado_) {
            p_.NumeroVertices = static_cast<int16_t>(n + 1);
            // Cleared first so that the new first segment, which comes from slot 0, is straight
            // after the shift.
            p_.Radios[0] = 0;
            for (int i = n + 1; i >= 1; --i) {
                p_.X[Indice(i)] = p_.X[Indice(i - 1)];
                p_.Y[Indice(i)] = p_.Y[Indice(i - 1)];
                p_.Radios[Indice(i)] = p_.Radios[Indice(i - 1)];
            }
        } else if (VerticeSeleccionado == n && n > 1 && !limiteAvisado_ && arrastrado_) {
            p_.NumeroVertices = static_cast<int16_t>(n + 1);
        }
        Accion = AccionNinguna;
    }
    VerticeSeleccionado = -1;
    limiteAvisado_ = false;
    arrastrado_ = false;
    Desde = 1;
    Hasta = p_.NumeroVertices;
}
