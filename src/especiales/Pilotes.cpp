/*
 * Checks PILOTE (pile cage) lines and computes the cage they describe. RevisarLineaPilote splits
 * the line into the shared field arrays and reads the quantity, the diameter, up to 6 bar sections
 * of 8 fields and, after a transverse count, type and overlap, up to 10 transverse sections of 4
 * fields. It hands these to CalcularBarrasPilote, which validates each section and fills a
 * DatosPilote with bar ends, developed lengths, overlaps, spiral or circle lengths, construction
 * rings and weights. ArmarTextoPilote writes the fields back in the same order, and
 * TextoDeLineaPilote joins the two steps. The coil table is read on first use by
 * ItemChipaPorDiametro whenever it is empty.
 */
#include "especiales/Pilotes.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogos/Barras.h"
#include "especiales/NumerosEspeciales.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

DatosPilote DatosConstructivosPilote;
std::array<FilaChipa, MaxChipas + 1> TablaChipas;
int16_t NumeroChipas = 0;

namespace {

constexpr double Pi = 3.14159265358979;

double D(float x) {
    return static_cast<double>(x);
}

// Converts an angle from degrees to radians for the cosines of the hooks.
double Radianes(float grados) {
    return D(grados) * Pi / 180;
}

// Weight per metre of a bar type in the first (commercial) column, whatever basis is in force.
double PesoPorMetroComercial(int16_t barra) {
    // Always reads column 0, unlike the basket code, which follows BaseDePesos; an index outside
    // the table weighs 0.
    if (barra < 0 || barra > MaxBarras) return 0;
    return D(Barras[barra].W[0]);
}

QString PrimerNombre(int16_t barra) {
    if (barra < 0 || barra > MaxBarras) return QString();
    return Barras[barra].Nomenclatura[1];
}

// Shared by the line check and the calculation so that both report the limits identically.
const QString MensajeTramosDeMas = QStringLiteral("Solo se permiten 6 secciones de barras");
const QString MensajeEspiralesDeMas = QStringLiteral("Solo se permiten 10 secciones de espirales");

}  // namespace

void RevisarLineaPilote(DatosPilote& pilote, const QString& linea, QString& mensaje, int32_t& cantidad) {
    // The record is reset so that a failed check never leaves a previous pile in it.
    pilote = DatosPilote{};
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    const float valorCantidad = CamposValor[1];
    if (!(valorCantidad > 0)) {
        mensaje = "La cantidad de pilotes debe ser mayor que cero";
        return;
    }
    // Int is compared with the value itself, so any fractional quantity is refused.
    if (Int(D(valorCantidad)) != D(valorCantidad)) {
        mensaje = "La cantidad debe ser un entero";
        return;
    }
    cantidad = CLng(D(valorCantidad));
    if (CamposTexto[2].toUpper() != QLatin1String("PILOTE")) {
        mensaje = "El segundo término debe ser PILOTE";
        return;
    }
    const float diametro = CamposValor[3];
    if (!(diametro > 0)) {
        mensaje = "Error en el diámetro del pilote";
        return;
    }
    const int16_t n = CInt(D(CamposValor[4]));
    if (n < 1) {
        mensaje = "Debe haber al menor una sección de barras";
        return;
    }
    if (n > MaxTramosPilote) {
        mensaje = MensajeTramosDeMas;
        return;
    }
    std::array<TramoBarras, MaxTramosPilote> tramos{};
    // Section i starts at field 5 + 8i: name, quantity, Z, straight length, top angle, bottom
    // angle, top hook, bottom hook. Two sections use fields 5 to 20, so the transverse count falls
    // in field 21.
    int campo = 5;
    for (int i = 0; i < n; ++i, campo += 8) {
        const QString nombre = CamposTexto[campo];
        TramoBarras& t = tramos[i];
        t.IndiceBarra = IndiceBarraPorNomenclatura(nombre, QString(), QString());
        if (t.IndiceBarra < 1) {
            mensaje = "No está definida la barra " + nombre;
            return;
        }
        t.Cantidad = CInt(D(CamposValor[campo + 1]));
        t.Z = CamposValor[campo + 2];
        t.LongitudRecta = CamposValor[campo + 3];
        t.AnguloSuperior = CamposValor[campo + 4];
        t.AnguloInferior = CamposValor[campo + 5];
        t.GanchoSuperior = CamposValor[campo + 6];
        t.GanchoInferior = CamposValor[campo + 7];
    }
    // After the loop, campo points to the transverse count, followed by the type and the circle
    // overlap; each transverse section then takes 4 fields: name, ZInicial, Vueltas, Paso.
    const int16_t m = CInt(D(CamposValor[campo]));
    const QString tipo = CamposTexto[campo + 1].toUpper();
    const float traslapo = CamposValor[campo + 2];
    campo += 3;
    // The type is checked before the transverse count.
    if (tipo != QLatin1String("E") && tipo != QLatin1String("C")) {
        mensaje = "El tipo de reefuerzo transversal debe ser ''E'' ó ''C''";
        return;
    }
    if (m < 1) {
        mensaje = "Debe haber al menor una sección de espirales";
        return;
    }
    if (m > MaxEspiralesPilote) {
        mensaje = MensajeEspiralesDeMas;
        return;
    }
    std::array<TramoEspiral, MaxEspiralesPilote> espirales{};
    for (int j = 0; j < m; ++j, campo += 4) {
        const QString nombre = CamposTexto[campo];
        TramoEspiral& e = espirales[j];
        e.IndiceBarra = IndiceBarraPorNomenclatura(nombre, QString(), QString());
        if (e.IndiceBarra < 1) {
            mensaje = "No está definida la barra " + nombre;
            return;
        }
        e.ZInicial = CamposValor[campo + 1];
        e.Vueltas = CamposValor[campo + 2];
        e.Paso = CamposValor[campo + 3];
    }
    // The local sections go in as a span, so the calculation may clear hooks in this copy.
    CalcularBarrasPilote(pilote, diametro, n, tramos, m, tipo, traslapo, espirales, mensaje);
}

void CalcularBarrasPilote(DatosPilote& pilote, float diametro, int16_t numeroTramos, std::span<TramoBarras> tramos,
                          int16_t numeroEspirales, const QString& tipo, float traslapo,
                          std::span<const TramoEspiral> espirales, QString& mensaje) {
    mensaje.clear();
    // The message is cleared first, so an early return leaves it empty or holding an error, never
    // "BIEN".
    pilote = DatosPilote{};
    pilote.Diametro = diametro;
    if (numeroTramos <= 0) {
        mensaje = "Debe haber por lo menos una sección de barras";
        return;
    }
    // The record holds 6 bar sections and 10 transverse sections; more are refused, never written.
    if (numeroTramos > MaxTramosPilote || static_cast<size_t>(numeroTramos) > tramos.size()) {
        mensaje = MensajeTramosDeMas;
        return;
    }
    pilote.NumeroTramos = numeroTramos;
    const int n = numeroTramos;
    for (int i = 0; i < n; ++i) {
        TramoBarras& s = tramos[i];
        // Every section needs a straight length in (0.2, 12] m, at least 4 bars and a depth of at
        // least 0.
        if (!(s.LongitudRecta > 0.2f && s.LongitudRecta <= 12.0f)) {
            mensaje = "La longitud de la barra no es válida";
            return;
        }
        if (s.Cantidad < 4) {
            mensaje = "La cantidad de barras debe ser 4 o mayor";
            return;
        }
        if (s.Z < 0) {
            mensaje = "La profundidad debe ser mayor ó igual a cero";
            return;
        }
        if (s.AnguloSuperior < -90 || s.AnguloSuperior > 90) {
            mensaje = "Los ganchos superiores deben estar entre -90º y 90º";
            return;
        }
        // Only the lowest section ends in a bottom hook.
        if (i != n - 1) {
            s.AnguloInferior = 0;
            s.GanchoInferior = 0;
        }
        if (s.AnguloInferior < -90 || s.AnguloInferior > 90) {
            mensaje = "Los ganchos inferiores deben estar entre -90º y 90º";
            return;
        }
        TramoBarras& t = pilote.Tramos[i];
        t = s;
        // The top end rises by the hook's projection on the axis: Z = 0.5 with a 0.3 hook gives
        // 0.2 at 0° and about 0.5 at 90°.
        t.ZSuperior = static_cast<float>(D(t.Z) - D(t.GanchoSuperior) * std::cos(Radianes(t.AnguloSuperior)));
        // The bottom end is the straight part's end plus the bottom hook's projection, which is
        // zero for every section but the last.
        t.ZInferior = static_cast<float>(D(t.Z) + D(t.LongitudRecta) +
                                         D(t.GanchoInferior) * std::cos(Radianes(t.AnguloInferior)));
        // The developed length adds the full hook lengths whatever their angles.
        pilote.LongitudBarra[i] = static_cast<float>(D(t.GanchoInferior) + D(t.GanchoSuperior) + D(t.LongitudRecta));
        // The weight accumulates bars × developed length × weight per metre over all sections.
        pilote.PesoLongitudinal =
            static_cast<float>(D(pilote.PesoLongitudinal) +
                               t.Cantidad * D(pilote.LongitudBarra[i]) * PesoPorMetroComercial(t.IndiceBarra));
    }
    // Checked only after the bar sections are stored; a negative count passes here and simply adds
    // no spirals.
    if (numeroEspirales > MaxEspiralesPilote ||
        static_cast<size_t>(std::max<int>(numeroEspirales, 0)) > espirales.size()) {
        mensaje = MensajeEspiralesDeMas;
        return;
    }
    const TramoBarras& ultimo = pilote.Tramos[n - 1];
    pilote.NumeroEspirales = numeroEspirales;
    pilote.LongitudTotal =
        especiales::RedondearConPatron(D(ultimo.ZInferior) - D(pilote.Tramos[0].ZSuperior), QStringLiteral("####0.00"));
    pilote.TipoTransversal = tipo;
    pilote.TraslapoCirculo = traslapo;
    // Any type other than "C" is computed as a spiral.
    const bool circulos = tipo == QLatin1String("C");
    for (int j = 0; j < numeroEspirales; ++j) {
        const TramoEspiral& t = espirales[j];
        if (!(t.Vueltas > 0)) {
            mensaje = "La espiral debe tener por lo menos un paso";
            return;
        }
        if (t.ZInicial < 0) {
            mensaje = "Error en la Zinicial de la espiral";
            return;
        }
        if (!(t.Paso >= 0.01f && t.Paso <= 2)) {
            mensaje = "Error en el paso de la espiral";
            return;
        }
        TramoEspiral& e = pilote.Espirales[j];
        e = t;
        if (circulos) {
            // Circles: the first sits at ZInicial and each following one is Paso lower, and each
            // measures πD plus the overlap. D = 0.6 with a 0.2 overlap and 10 circles gives (1.885
            // + 0.2) × 10 ≈ 20.85 m.
            e.ZFinal = static_cast<float>((D(e.Vueltas) - 1) * D(e.Paso) + D(e.ZInicial));
            pilote.DiametroEspira[j] = pilote.Diametro;
            pilote.LongitudEspiral[j] =
                static_cast<float>((D(pilote.DiametroEspira[j]) * Pi + D(traslapo)) * D(e.Vueltas));
        } else {
            // One turn of the helix is as long as a circle of this diameter.
            e.ZFinal = static_cast<float>(D(e.Vueltas) * D(e.Paso) + D(e.ZInicial));
            // One helix turn measures sqrt((πD)² + p²), and dividing by π gives an equivalent
            // diameter. D = 0.6, p = 0.15 gives 1.891 / π ≈ 0.602, which is rounded to three
            // decimals and then multiplied by π and the number of turns.
            const double vuelta = std::sqrt(std::pow(Pi * D(pilote.Diametro), 2) + std::pow(D(e.Paso), 2)) / Pi;
            pilote.DiametroEspira[j] = especiales::RedondearConPatron(vuelta, QStringLiteral("###0.000"));
            pilote.LongitudEspiral[j] = static_cast<float>(D(pilote.DiametroEspira[j]) * Pi * D(e.Vueltas));
        }
        pilote.PesoEspirales = static_cast<float>(D(pilote.PesoEspirales) +
                                                  PesoPorMetroComercial(e.IndiceBarra) * D(pilote.LongitudEspiral[j]));
        // A transverse section may end at most 0.01 m below the bottom of the last bar section.
        if (D(e.ZFinal) - 0.01 > D(ultimo.ZInferior)) {
            mensaje = "Las espirales quedan por fuera de la parte inferior de las barras";
            return;
        }
    }
    // Four construction rings of the pile diameter per bar section, of the first transverse bar type.
    pilote.LongitudAros = static_cast<float>(4.0 * n * Pi * D(pilote.Diametro));
    // The rings take the weight per metre of the first transverse section's bar; with no
    // transverse sections, they weigh 0.
    const double pesoAros = numeroEspirales >= 1 ? PesoPorMetroComercial(pilote.Espirales[0].IndiceBarra) : 0;
    pilote.PesoAros = static_cast<float>(pesoAros * D(pilote.LongitudAros));
    pilote.PesoTotal = static_cast<float>(D(pilote.PesoEspirales) + D(pilote.PesoLongitudinal) + D(pilote.PesoAros));
    // The adjusted weight adds 2.5 percent to the longitudinal bars only.
    pilote.PesoTotalAjustado =
        static_cast<float>(D(pilote.PesoLongitudinal) * 1.025 + D(pilote.PesoEspirales) + D(pilote.PesoAros));
    // The overlap between consecutive sections is the lower end of one minus the upper end of the
    // next: 6.0 − 5.2 = 0.8. It must be positive and no longer than either straight part.
    for (int i = 0; i + 1 < n; ++i) {
        pilote.Traslapo[i] = static_cast<float>(D(pilote.Tramos[i].ZInferior) - D(pilote.Tramos[i + 1].ZSuperior));
        if (pilote.Traslapo[i] <= 0) {
            mensaje = "El traslapo de las barras es incorrecto";
            return;
        }
        if (pilote.Traslapo[i] > pilote.Tramos[i].LongitudRecta ||
            pilote.Traslapo[i] > pilote.Tramos[i + 1].LongitudRecta) {
            mensaje = "Los traslapos no pueden ser mayores que la longitud de la barra";
            return;
        }
    }
    mensaje = "BIEN";
}

QString ArmarTextoPilote(int32_t cantidad, const DatosPilote& pilote) {
    QString texto;
    if (cantidad > 0) texto += Str(cantidad) + " ";
    texto += "PILOTE " + Str(pilote.Diametro) + " " + Str(pilote.NumeroTramos) + " ";
    // The clamp keeps the loop inside the fixed arrays even for a record filled elsewhere.
    const int n = std::clamp<int>(pilote.NumeroTramos, 0, MaxTramosPilote);
    for (int i = 0; i < n; ++i) {
        const TramoBarras& t = pilote.Tramos[i];
        texto += PrimerNombre(t.IndiceBarra) + " " + TextoPlano(t.Cantidad) + " ";
        for (float v : {t.Z, t.LongitudRecta, t.AnguloSuperior, t.AnguloInferior, t.GanchoSuperior, t.GanchoInferior})
            texto += Str(v) + " ";
    }
    // The transverse block follows the bar sections in the same order the line check reads it.
    texto += Str(pilote.NumeroEspirales) + " " + pilote.TipoTransversal + " " + Str(pilote.TraslapoCirculo) + " ";
    const int m = std::clamp<int>(pilote.NumeroEspirales, 0, MaxEspiralesPilote);
    for (int j = 0; j < m; ++j) {
        const TramoEspiral& e = pilote.Espirales[j];
        texto += PrimerNombre(e.IndiceBarra) + " ";
        for (float v : {e.ZInicial, e.Vueltas, e.Paso}) texto += Str(v) + " ";
    }
    return texto;
}

QString TextoDeLineaPilote(const QString& linea, int16_t conCantidad) {
    DatosPilote pilote;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(pilote, linea, mensaje, cantidad);
    if (mensaje != QLatin1String("BIEN")) return QString();
    return ArmarTextoPilote(conCantidad != 0 ? cantidad : 0, pilote);
}

// Reads only the quantity field from local arrays indexed from 1, without validating the rest of
// the line; other keywords count 0.
int32_t CantidadPilotesEnLinea(const QString& linea) {
    std::vector<QString> textos;
    std::vector<float> valores;
    int16_t campos = 0;
    SepareCamposEnArreglos(linea.toUpper(), textos, valores, campos, 0);
    if (campos < 2 || textos.size() < 3 || textos[2] != QLatin1String("PILOTE")) return 0;
    return CLng(D(valores[1]));
}

int32_t CantidadPilotesEnElemento(int16_t lista, int16_t elemento) {
    return especiales::SumaEnElemento(lista, elemento, CantidadPilotesEnLinea);
}

int32_t CantidadPilotesEnLista(int16_t lista) {
    return especiales::SumaEnLista(lista, [lista](int16_t e) { return CantidadPilotesEnElemento(lista, e); });
}

void LeerChipaParaPilotes() {
    // The count is reset first, so a file that is missing or unreadable leaves the table empty.
    NumeroChipas = 0;
    const QString ruta = UnirRuta(CarpetaPrograma(), "ChipaParaPilotes.csv");
    QStringList lineas;
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox("Falta el achivo " + ruta);
            return;
        case LecturaOpcional::Fallo:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            return;
    }
    for (const QString& linea : lineas) {
        if (linea.trimmed().isEmpty()) continue;
        // At the tenth row, reading stops with a message, and the rows already read are kept.
        if (NumeroChipas >= MaxChipas) {
            MsgBox("Solo se permiten 10 rollos");
            break;
        }
        int16_t campos = 0;
        SepareCampos(linea, campos, 0);
        ++NumeroChipas;
        // The file's diameter is divided by 100 on reading; rows are 1-based.
        TablaChipas[NumeroChipas].Diametro = static_cast<float>(D(CamposValor[1]) / 100);
        TablaChipas[NumeroChipas].Item = CamposTexto[2];
    }
}

QString ItemChipaPorDiametro(float diametro) {
    // Reads the table lazily; while the file is missing, every call tries again and shows the
    // message again.
    if (NumeroChipas < 1) LeerChipaParaPilotes();
    if (NumeroChipas < 1) return QString();
    // The first row within 0.5 of the diameter wins.
    for (int i = 1; i <= NumeroChipas; ++i)
        if (std::fabs(TablaChipas[i].Diametro - diametro) < 0.5f) return TablaChipas[i].Item;
    return QString();
}
