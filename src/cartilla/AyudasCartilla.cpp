/*
 * Small helpers over the schedule lists and catalogue tables. FormatearLinea and RevisarLinea
 * rebuild a definition line from its parsed fields, SumarLineasElemento and CabeceraCompleta read
 * a list slot, and InicioDeDefinicion finds a plain quantity by scanning characters. Several
 * helpers go through the shared field arrays filled by SepareCampos and the LineasAnalizadas
 * records filled by AnalizarLinea. Each reads those results straight after its own call, before
 * another call can overwrite them.
 */
#include "cartilla/AyudasCartilla.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

QString FormatearLinea(const QString& linea, int16_t normalizarPolilinea, int16_t convertir) {
    const QString mayusculas = linea.toUpper();
    // The quantity is field 1 as the splitter reads it; a run of digits after the leading blanks,
    // ended by a blank or a comma, is that field, found without splitting the whole line.
    QString cantidad;
    const QChar* d = mayusculas.constData();
    const qsizetype largo = mayusculas.size();
    qsizetype inicio = 0;
    while (inicio < largo && d[inicio] == u' ') ++inicio;
    qsizetype fin = inicio;
    while (fin < largo && d[fin] >= u'0' && d[fin] <= u'9') ++fin;
    // An empty digit run, one that reaches the end of the line, or one followed by anything other
    // than a blank or comma falls back to the full splitter. For "  12 ..." the fast path takes
    // "12" from positions 2 and 3.
    if (fin > inicio && fin < largo && (d[fin] == u' ' || d[fin] == u',')) {
        cantidad = mayusculas.mid(inicio, fin - inicio);
    } else {
        int16_t n = 0;
        SepareCampos(mayusculas, n);
        cantidad = CamposTexto[1];
    }
    return cantidad + QStringLiteral("  ") + TextoDeLinea(mayusculas, -1, normalizarPolilinea, 0, convertir);
}

bool CabeceraCompleta(int16_t lista) {
    if (lista < 0 || lista > MaxListas) return false;
    const DatosGenerales& c = Cabeceras[size_t(lista)];
    for (const QString* t : {&c.Cabecera1, &c.Cabecera2, &c.DigitadoPor, &c.DireccionObra, &c.PedidoPor, &c.Nit,
                             &c.NombreCliente, &c.NombreObra, &c.TelefonoObra, &c.NumeroObra}) {
        // A field holding only blanks counts as empty, so any such field makes the header
        // incomplete.
        if (t->trimmed().isEmpty()) return false;
    }
    return true;
}

float SumarLineasElemento(int16_t lista, int16_t elemento) {
    // An out-of-range slot or element gives 0 instead of indexing the tables.
    if (lista < 0 || lista > MaxListas || elemento < 0 || elemento > MaxElementos) return 0;
    const ElementoCartilla& el = Elementos(lista, elemento);
    const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    float suma = 0;
    for (int j = 1; j <= lineas; ++j) {
        QString salida;
        int16_t columna = -1;
        // Each line is analysed into record 5 and read back at once, because the next line
        // overwrites it. The analysis result is not checked, so every line adds what record 5
        // holds after its call.
        AnalizarLinea(el.Lineas[size_t(j)], 5, 0, salida, columna, 0);
        suma += LineasAnalizadas[5].Peso * float(LineasAnalizadas[5].Cantidad);
    }
    return suma;
}

QString RevisarLinea(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    if (AnalizarLinea(linea, 3, 0, salida, columna, 0) != QStringLiteral("BIEN")) return QString();
    int16_t n = 0;
    SepareCampos(linea, n);
    QString t =
        CamposTexto[1] + QStringLiteral(" ") + CamposTexto[3] + QStringLiteral(" ") + Str(LineasAnalizadas[3].Longitud);
    for (int k = 5; k <= n; ++k) t += QStringLiteral(" ") + CamposTexto[size_t(k)];
    return t;
}

void MarcarUnidadPrecios(QString& texto, int16_t& unidad) {
    texto = texto.trimmed();
    // The text is trimmed first, so a tag after leading blanks is still found. "[{lb}] x" keeps
    // its text and gives unit 1, while "x" becomes "[{kg}]   x" with unit 0.
    if (texto.startsWith(QStringLiteral("[{kg}]"))) {
        unidad = 0;
    } else if (texto.startsWith(QStringLiteral("[{lb}]"))) {
        unidad = 1;
    } else {
        texto = QStringLiteral("[{kg}]   ") + texto;
        unidad = 0;
    }
}

void ReiniciarContadoresLongitudes() {
    // Only indices 1 to the clamped count are reset; slot 0 of each table is left as it is.
    const int barras = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int b = 1; b <= barras; ++b) {
        TipoBarra& t = Barras[size_t(b)];
        const int longitudes = std::clamp<int>(t.NumeroLongitudes, 0, MaxLongitudesBarra);
        for (int k = 1; k <= longitudes; ++k) t.ContadorLongitud[size_t(k)] = 0;
        t.MarcaUso = 0;
        t.ContadorPiezas = 0;
    }
}

void EjecutarAccionVacia() {}

qsizetype InicioDeDefinicion(const QString& linea, qsizetype& inicioCantidad, int32_t& cantidad) {
    qsizetype i = 0;
    while (i < linea.size() && i < 1000 && linea[i] == QLatin1Char(' ')) ++i;
    inicioCantidad = i;
    cantidad = 0;
    // Up to five digits are read so that a fifth digit can be seen and rejected. "  12 X" gives
    // inicioCantidad 2 and cantidad 12 and returns 4, while "12345 X" and "0 X" give -1.
    while (i < linea.size() && i - inicioCantidad < 5 && linea[i].unicode() >= u'0' && linea[i].unicode() <= u'9')
        cantidad = cantidad * 10 + (linea[i++].unicode() - u'0');
    const bool simple = i > inicioCantidad && i - inicioCantidad <= 4 && cantidad >= 1 && i < linea.size() &&
                        linea[i] == QLatin1Char(' ');
    return simple ? i : -1;
}
