/*
 * Checks PASAJUNTA (dowel basket) lines and works out the bars, lengths and weights of one basket.
 * RevisarLineaPasajuntas splits the line into the shared field arrays and validates the quantity,
 * the keyword, four bar names and seven sizes. It then passes the figures to
 * CalcularBarrasPasajuntas, which fills a DatosPasajuntas and sets the message to "BIEN" only when
 * every step succeeds. TextoDeLineaPasajuntas runs that check and rebuilds the line in canonical
 * order through ArmarTextoPasajuntas, while the counting functions read only the quantity field.
 * LeerPasadoresPasajuntas replaces the global dowel table that IndicePasadorPorDiametro searches;
 * until it has run, the search finds nothing.
 */
#include "especiales/Pasajuntas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogos/Barras.h"
#include "especiales/NumerosEspeciales.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// Row 0 is a placeholder so that dowel rows are numbered from 1; the count below excludes it.
std::vector<FilaPasador> PasadoresPasajuntas(1);
int16_t NumeroPasadoresPasajuntas = 0;

namespace {

// Largest int16_t value, kept as a double so that counts and totals can be compared with it before
// they are narrowed.
constexpr double MaxEntero16 = std::numeric_limits<int16_t>::max();

double D(float x) {
    return static_cast<double>(x);
}

// Every weight is stored rounded to two decimals through the "0.00" pattern.
float DosDecimales(double x) {
    return especiales::RedondearConPatron(x, QStringLiteral("0.00"));
}

// BaseDePesos equal to 1 selects weight column 1, and any other value selects column 0; an index
// outside the bar table gives a weight of 0.
float PesoPorMetroSegunBase(int16_t barra) {
    if (barra < 0 || barra > MaxBarras) return 0;
    const int base = BaseDePesos == 1 ? 1 : 0;
    return Barras[barra].W[base];
}

QString PrimerNombre(int16_t barra) {
    if (barra < 0 || barra > MaxBarras) return QString();
    return Barras[barra].Nomenclatura[1];
}

// Prints the value with no decimals, so an invalid count such as 0.4 appears as "0" in the
// message.
QString EnteroPlano(double valor) {
    return QString::number(valor, 'f', 0);
}

}  // namespace

void RevisarLineaPasajuntas(DatosPasajuntas& datos, const QString& linea, QString& mensaje, int32_t& cantidad) {
    // Resetting first means a line that fails returns an empty record rather than the previous
    // basket.
    datos = DatosPasajuntas{};
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    // Exactly 13 fields: quantity, keyword, four bar names and seven sizes.
    if (campos != 13) {
        mensaje = "No hay datos para definir un pasajuntas";
        return;
    }
    const float valorCantidad = CamposValor[1];
    // Written as a negated comparison so that NaN is refused as well as zero and negative values.
    if (!(valorCantidad > 0)) {
        mensaje = "La cantidad de pasajuntas debe ser mayor que cero";
        return;
    }
    // A quantity such as 2.5 stops here.
    if (std::floor(D(valorCantidad)) != D(valorCantidad)) {
        mensaje = "La cantidad debe ser un entero";
        return;
    }
    // The quantity is stored before the remaining checks, so callers see it even when a later
    // field fails.
    cantidad = CLng(D(valorCantidad));
    // The keyword is matched case-insensitively by upper-casing the field.
    if (CamposTexto[2].toUpper() != QLatin1String("PASAJUNTA")) {
        mensaje = "El segundo término debe ser PASAJUNTA";
        return;
    }
    static const char* const usos[] = {"  para los pasadores", "  para los bastones", "  para los laterales",
                                       "  para los rigidizadores"};
    int16_t indices[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const QString nombre = CamposTexto[3 + k];
        // An index below 1 means the name is not in the bar table; usos[k] names the role in the
        // message.
        indices[k] = IndiceBarraPorNomenclatura(nombre, QString(), QString());
        if (indices[k] < 1) {
            mensaje = "No está definida la barra " + nombre + QString::fromUtf8(usos[k]);
            return;
        }
    }
    const float L = CamposValor[7];
    const float h = CamposValor[8];
    const float b = CamposValor[9];
    const float S = CamposValor[10];
    const float separacionRigidizadores = CamposValor[11];
    const float gancho = CamposValor[12];
    const float desperdicio = CamposValor[13];
    // Accepted ranges: length in (0.2, 12] m; height, base, dowel spacing and hook in (0, 1];
    // stiffener spacing in (0, 5] and not above the length; waste in [0, 100] percent.
    if (!(L > 0.2f && L <= 12)) {
        mensaje = "La longitud debe ser mayor que 0.2 y menor que 12 metros";
        return;
    }
    if (!(h > 0 && h <= 1)) {
        mensaje = "La altura debe ser menor que 1.0 metros";
        return;
    }
    if (!(b > 0 && b <= 1)) {
        mensaje = "La base debe ser menor que 1.0 metros";
        return;
    }
    if (!(S > 0 && S <= 1)) {
        mensaje = "La separación entre pasadores debe ser menor que 1.0 metros";
        return;
    }
    if (!(separacionRigidizadores > 0 && separacionRigidizadores <= 5)) {
        mensaje = "La separación entre rigidizadores debe ser menor que 5.0 metros";
        return;
    }
    if (separacionRigidizadores > L) {
        mensaje = "La separación entre rigidizadores no puede ser mayor que la longitud";
        return;
    }
    if (!(gancho > 0 && gancho <= 1)) {
        mensaje = "La longitud del gancho en el bastón es erronea";
        return;
    }
    if (!(desperdicio >= 0 && desperdicio <= 100)) {
        mensaje = "El desperdicio esperado no es válido";
        return;
    }
    // Fields 3 to 6 name the dowels, legs, laterals and stiffeners; the calculation takes dowels,
    // laterals, legs, stiffeners.
    CalcularBarrasPasajuntas(datos, L, h, S, b, indices[0], indices[2], indices[1], indices[3], desperdicio,
                             separacionRigidizadores, gancho, mensaje);
}

void CalcularBarrasPasajuntas(DatosPasajuntas& datos, float longitud, float altura, float separacion, float ancho,
                              int16_t barraPasadores, int16_t barraLaterales, int16_t barraBastones,
                              int16_t barraRigidizadores, float desperdicio, float separacionRigidizadores,
                              float gancho, QString& mensaje) {
    // Starts from an empty record, so a failed count leaves only the inputs and, possibly,
    // NumeroPasadores filled.
    datos = DatosPasajuntas{};
    datos.BarraPasadores = barraPasadores;
    datos.BarraLaterales = barraLaterales;
    datos.BarraBastones = barraBastones;
    datos.BarraRigidizadores = barraRigidizadores;
    datos.Longitud = longitud;
    datos.Altura = altura;
    datos.SeparacionPasadores = separacion;
    datos.Ancho = ancho;
    datos.GanchoBaston = gancho;
    datos.Desperdicio = desperdicio;
    // Clamped here as well because direct callers skip the length check in RevisarLineaPasajuntas.
    datos.SeparacionRigidizadores = separacionRigidizadores > longitud ? longitud : separacionRigidizadores;

    const double L = D(longitud);
    // Too few dowels, or so many that the counts and whole-metre totals do not fit their 16-bit
    // fields (a spacing of a fraction of a millimetre), make no basket.
    const double pasadores = separacion > 0 ? std::floor(L / D(separacion) + 1) : 0;
    // Each leg is 2.2 times the height, rounded through float: h = 0.5 gives 1.1 m.
    const double baston = D(static_cast<float>(2.2 * D(altura)));
    const bool pasadoresCaben =
        pasadores <= MaxEntero16 / 2 && 2 * pasadores * baston <= MaxEntero16 && pasadores * D(ancho) <= MaxEntero16;
    if (!(pasadores > 1) || !pasadoresCaben) {
        // The count is recorded only if it fits, so the field is never given an overflowing value.
        if (pasadores <= MaxEntero16) datos.NumeroPasadores = static_cast<int16_t>(pasadores);
        mensaje = "El número de pasadores no es válido  " + EnteroPlano(pasadores);
        return;
    }
    const int n = static_cast<int>(pasadores);
    datos.NumeroPasadores = static_cast<int16_t>(n);
    const double sr = D(datos.SeparacionRigidizadores);
    // Same rule as for the dowels: L = 3 with a spacing of 1 gives 4 stiffeners.
    const double rigidizadores = sr > 0 ? std::floor(L / sr + 1) : 0;
    const bool rigidizadoresCaben = rigidizadores >= 1 && rigidizadores <= MaxEntero16 &&
                                    rigidizadores * D(ancho) <= MaxEntero16 && 4 * L <= MaxEntero16;
    if (!rigidizadoresCaben) {
        mensaje = "El número de rigidizadores no es válido  " + EnteroPlano(rigidizadores);
        return;
    }
    const int m = static_cast<int>(rigidizadores);

    // A basket has four laterals as long as itself, two legs per dowel, and dowels and stiffeners
    // as long as the width.
    datos.NumeroLaterales = 4;
    datos.NumeroBastones = static_cast<int16_t>(2 * n);
    datos.NumeroRigidizadores = static_cast<int16_t>(m);
    datos.LongitudBaston = static_cast<float>(baston);
    datos.LongitudLateral = longitud;
    datos.LongitudPasador = ancho;
    datos.LongitudRigidizador = ancho;
    // The dowel total stays fractional, while the other three totals pass through CInt into
    // whole-metre int16_t fields: L = 3 gives 12 lateral metres.
    datos.LongitudTotalPasadores = static_cast<float>(n * D(ancho));
    datos.LongitudTotalRigidizadores = CInt(m * D(ancho));
    datos.LongitudTotalLaterales = CInt(4 * L);
    datos.LongitudTotalBastones = CInt(2.0 * n * D(datos.LongitudBaston));

    const double wPasador = D(PesoPorMetroSegunBase(barraPasadores));
    const double wRigidizador = D(PesoPorMetroSegunBase(barraRigidizadores));
    const double wLateral = D(PesoPorMetroSegunBase(barraLaterales));
    const double wBaston = D(PesoPorMetroSegunBase(barraBastones));
    // Each part weighs its weight per metre times its total length; with 13 dowels of 0.4 m, the
    // dowel weight is w × 5.2.
    datos.PesoPasadores = DosDecimales(wPasador * D(datos.LongitudTotalPasadores));
    datos.PesoRigidizadores = DosDecimales(wRigidizador * datos.LongitudTotalRigidizadores);
    datos.PesoLaterales = DosDecimales(wLateral * datos.LongitudTotalLaterales);
    datos.PesoBastones = DosDecimales(wBaston * datos.LongitudTotalBastones);

    // The dowels are bought cut to size and carry no waste.
    const double f = 1 + D(desperdicio) / 100;
    // The waste factor scales the length: 5 percent gives f = 1.05.
    datos.PesoRigidizadoresConDesperdicio = DosDecimales(f * datos.LongitudTotalRigidizadores * wRigidizador);
    datos.PesoLateralesConDesperdicio = DosDecimales(f * datos.LongitudTotalLaterales * wLateral);
    datos.PesoBastonesConDesperdicio = DosDecimales(f * datos.LongitudTotalBastones * wBaston);

    // The sum of the part weights, each already rounded, is rounded again.
    datos.PesoTotal = DosDecimales(D(datos.PesoPasadores) + D(datos.PesoRigidizadores) + D(datos.PesoLaterales) +
                                   D(datos.PesoBastones));
    // Uses the dowel weight without waste, consistent with the note above.
    datos.PesoTotalConDesperdicio =
        DosDecimales(D(datos.PesoRigidizadoresConDesperdicio) + D(datos.PesoPasadores) +
                     D(datos.PesoLateralesConDesperdicio) + D(datos.PesoBastonesConDesperdicio));
    // Reached only after every count fits, so "BIEN" guarantees a complete record.
    mensaje = "BIEN";
}

// Writes the fields in the order RevisarLineaPasajuntas reads them (bars as dowels, legs,
// laterals, stiffeners; then length, height, base, spacing), so the text checks again to the same
// basket.
QString ArmarTextoPasajuntas(int32_t cantidad, const DatosPasajuntas& datos) {
    QString texto;
    if (cantidad >= 1) texto += Str(cantidad) + " ";
    texto += "PASAJUNTA ";
    texto += PrimerNombre(datos.BarraPasadores) + " " + PrimerNombre(datos.BarraBastones) + " " +
             PrimerNombre(datos.BarraLaterales) + " " + PrimerNombre(datos.BarraRigidizadores) + " ";
    texto += Str(datos.Longitud) + " " + Str(datos.Altura) + " " + Str(datos.Ancho) + " " +
             Str(datos.SeparacionPasadores) + " ";
    texto += especiales::TextoGeneral(datos.SeparacionRigidizadores) + " ";
    texto += Str(datos.GanchoBaston) + " " + Str(datos.Desperdicio);
    return texto;
}

QString TextoDeLineaPasajuntas(const QString& linea, int16_t conCantidad) {
    DatosPasajuntas datos;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(datos, linea, mensaje, cantidad);
    // An empty string is the only sign that the line failed its check.
    if (mensaje != QLatin1String("BIEN")) return QString();
    return ArmarTextoPasajuntas(conCantidad != 0 ? cantidad : 0, datos);
}

// Reads only the quantity field and does not validate the rest; the fields are split into local
// arrays indexed from 1, and any other keyword counts 0.
int32_t CantidadPasajuntasEnLinea(const QString& linea) {
    std::vector<QString> textos;
    std::vector<float> valores;
    int16_t campos = 0;
    SepareCamposEnArreglos(linea.toUpper(), textos, valores, campos, 0);
    if (campos < 2 || textos.size() < 3 || textos[2] != QLatin1String("PASAJUNTA")) return 0;
    return CLng(D(valores[1]));
}

int32_t CantidadPasajuntasEnElemento(int16_t lista, int16_t elemento) {
    return especiales::SumaEnElemento(lista, elemento, CantidadPasajuntasEnLinea);
}

int32_t CantidadPasajuntasEnLista(int16_t lista) {
    // The lambda binds the list so that SumaEnLista can total its elements one at a time.
    return especiales::SumaEnLista(lista, [lista](int16_t e) { return CantidadPasajuntasEnElemento(lista, e); });
}

void LeerPasadoresPasajuntas() {
    // A missing or unreadable file shows a message and returns, leaving the table already loaded
    // unchanged.
    const QString ruta = UnirRuta(CarpetaPrograma(), "pasadores_pasajuntas.csv");
    QStringList lineas;
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox("No se encontró el archivo " + ruta);
            return;
        case LecturaOpcional::Fallo:
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            return;
    }
    // The new rows are built locally and moved in only at the end, so stopping on too many rows
    // also keeps the old table.
    std::vector<FilaPasador> tabla(1);
    for (const QString& linea : lineas) {
        if (linea.trimmed().isEmpty()) continue;
        if (static_cast<double>(tabla.size()) > MaxEntero16) {
            MsgBox("El archivo " + ruta + " tiene más filas de las que el programa admite");
            return;
        }
        int16_t campos = 0;
        SepareCampos(linea, campos, 0);
        FilaPasador f;
        // File values are scaled on reading: the length column is multiplied by 10 and the
        // diameter column divided by 10, so a length of 50 becomes 500.
        f.Longitud = static_cast<float>(D(CamposValor[1]) * 10);
        f.Diametro = static_cast<float>(D(CamposValor[2]) / 10);
        f.Item = CamposTexto[3];
        f.Valor = CamposValor[4];
        tabla.push_back(f);
    }
    PasadoresPasajuntas = std::move(tabla);
    // The count excludes placeholder row 0.
    NumeroPasadoresPasajuntas = static_cast<int16_t>(PasadoresPasajuntas.size() - 1);
}

// The bar's diameter must match within 2, and the length is converted from metres to table units
// (times 1000) and must match within 5: 0.5 m matches rows strictly between 495 and 505. The first
// matching row wins.
int16_t IndicePasadorPorDiametro(int16_t barra, float longitud) {
    // Does not load the file itself, so an unread table always gives -1.
    if (NumeroPasadoresPasajuntas < 1) return -1;
    if (barra < 0 || barra > MaxBarras) return -1;
    const float diametro = Barras[barra].Diametro;
    for (int i = 1; i <= NumeroPasadoresPasajuntas; ++i) {
        const FilaPasador& f = PasadoresPasajuntas[i];
        if (std::fabs(f.Diametro - diametro) < 2.0f && std::fabs(f.Longitud - longitud * 1000.0f) < 5.0f)
            return static_cast<int16_t>(i);
    }
    return -1;
}
