/*
 * Formats fixed-width record fields for the ERP system and reads line-per-field templates into
 * numbered records. FormatoNumerico, CampoTexto and AjusteTexto build a field of an exact width.
 * CampoDePlantilla decides, line by line, whether a template line is a kept field, a run of
 * blanks, a keyword handed to the caller, or a quoted constant. LeerPlantilla applies it to each
 * of the first N lines, and UnirRegistro joins fields 1..N into the output line. RevisarPlantillas
 * applies the same line rules ahead of time, so that a writer can refuse before it creates any
 * output.
 */
#include "erp/PlantillasERP.h"

#include <QFile>
#include <algorithm>

#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

namespace {

// The three keywords that decide how a template line is treated; CampoDePlantilla tests them in
// this order: marker, then blanks, then centre keyword.
const QString Marcador = QStringLiteral("KESTRA");
const QString Espacios = QStringLiteral("SPC");
const QString PalabraCentro = QStringLiteral("CENTRO_OPERACIONES");

// A line fails only when it is none of the keyword kinds and is shorter than two characters, so it
// could not hold a value between its first and last character; "" and "x" fail, while "AB" passes
// and gives the empty field.
bool LineaSinFormaDeConstante(const QString& linea) {
    return !linea.startsWith(Marcador) && !linea.contains(Espacios) && !linea.contains(PalabraCentro) &&
           linea.size() < 2;
}

}  // namespace

// With a value whose text is "12.5", ancho 8, decimales 2 and conPunto 1: entera "12" and fraccion
// "5"; cifras is "5" plus "00", cut to "50"; resultado is "12.50"; eight zeros are put in front
// and the right eight characters "00012.50" are kept. With decimales 0 the fraction is dropped
// whole, giving "00000012".
QString FormatoNumerico(float valor, float ancho, int16_t decimales, int16_t conPunto) {
    const QString texto = Str(valor);
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    QString entera = punto >= 0 ? texto.left(punto) : texto;
    const QString fraccion = punto >= 0 ? texto.mid(punto + 1) : QString();
    QString resultado = entera;
    if (decimales > 0) {
        const QString cifras = (fraccion + QString(decimales, QLatin1Char('0'))).left(decimales);
        resultado = entera + (conPunto != 0 ? QStringLiteral(".") : QString()) + cifras;
    }
    // The width arrives as a float and is rounded to an integer here; a width that rounds to 0 or
    // less gives the empty text.
    const int n = CLng(ancho);
    if (n < 1) return QString();
    // trimmed drops any blank that Str puts before the number, so the padding zeros sit right
    // against the digits.
    resultado = QString(n, QLatin1Char('0')) + resultado.trimmed();
    return resultado.right(n);
}

// "AB" at width 4 gives "AB  ", and "ABCDEF" gives "ABCD"; the text is not trimmed, so its leading
// blanks use up part of the width.
QString CampoTexto(const QString& texto, int16_t ancho) {
    if (ancho < 1) return QString();
    return (texto + QString(ancho, QLatin1Char(' '))).left(ancho);
}

// " 123 " at width 5 gives "  123" right-aligned and "123  " left-aligned; "ABCDEFG" at width 3
// gives "EFG" right-aligned and "ABC" left-aligned.
QString AjusteTexto(const QString& texto, int16_t ancho, int16_t derecha) {
    if (ancho < 1) return QString();
    const QString limpio = texto.trimmed();
    const QString relleno(ancho, QLatin1Char(' '));
    if (derecha != 0) return (relleno + limpio).right(ancho);
    return (limpio + relleno).left(ancho);
}

QString CarpetaPlantillas(TipoEstructura tipo) {
    QString nombre;
    switch (tipo) {
        case TipoEstructura::Refuerzo:
            nombre = QStringLiteral("\\Estructuras");
            if (EdicionActiva.SubCodigo != 0) nombre += TextoPlano(EdicionActiva.SubCodigo);
            break;
        case TipoEstructura::Joist: nombre = QStringLiteral("\\Estructuras_Joist"); break;
        case TipoEstructura::Pasajuntas: nombre = QStringLiteral("\\Estructuras_Pasajuntas"); break;
        case TipoEstructura::Pilotes: nombre = QStringLiteral("\\Estructuras_Pilotes"); break;
    }
    return UnirRuta(CarpetaBodegaActual(), nombre);
}

// Field 0 is never touched, and a campo below 1 writes nothing. The record is grown before the
// reference is taken, so the reference stays valid for the rest of the call. A line holding both
// "SPC" and the centre keyword counts as a blank line, because the "SPC" test comes first.
void CampoDePlantilla(const QString& linea, int campo, RegistroERP& registro, const AlLeerCentro& alCentro) {
    if (campo < 1) return;
    if (registro.size() <= size_t(campo)) registro.resize(size_t(campo) + 1);
    QString& destino = registro[size_t(campo)];
    if (linea.startsWith(Marcador)) return;
    if (linea.contains(Espacios)) {
        // The count is the number the line starts with, rounded halves to even; a line that does not
        // start with a number gives no blanks.
        // A count past the widest field is held there, so that a damaged template cannot ask for
        // gigabytes of blanks (RevisarPlantillas refuses such a template).
        const int n = std::min(CLng(Val(linea)), int32_t(MaxEspaciosPlantilla));
        destino = n > 0 ? QString(n, QLatin1Char(' ')) : QString();
        return;
    }
    if (alCentro && linea.contains(PalabraCentro)) {
        alCentro(campo, linea);
        return;
    }
    // A quoted constant such as "ABC" (quotes included) gives ABC: the first and last characters
    // are dropped whatever they are.
    destino = linea.size() >= 2 ? linea.mid(1, linea.size() - 2) : QString();
}

// The record is grown only after the file has been read, so a template that is missing or
// unreadable leaves it exactly as it was.
LecturaOpcional LeerPlantilla(const QString& ruta, int lineas, RegistroERP& registro, const AlLeerCentro& alCentro,
                              QString* motivo) {
    QStringList texto;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, texto, motivo);
    if (lectura != LecturaOpcional::Leido) return lectura;
    if (registro.size() <= size_t(std::max(lineas, 0))) registro.resize(size_t(std::max(lineas, 0)) + 1);
    for (int k = 1; k <= lineas; ++k)
        CampoDePlantilla(k <= texto.size() ? texto[k - 1] : QString(), k, registro, alCentro);
    return lectura;
}

QString MensajePlantillaNoLeida(const QString& ruta, LecturaOpcional lectura, const QString& motivo) {
    const QString inicio = QStringLiteral("No se puede usar la plantilla ") + ruta + QStringLiteral(": ");
    if (lectura == LecturaOpcional::Fallo) return inicio + QStringLiteral("no se pudo leer el archivo\r") + motivo;
    return inicio + QStringLiteral("no se encontró el archivo");
}

// The loop starts at 1, so entry 0, which no reader fills, never reaches the output.
QString UnirRegistro(const RegistroERP& registro) {
    QString linea;
    for (size_t k = 1; k < registro.size(); ++k) linea += registro[k];
    return linea;
}

// A record number of 42 gives "0000042".
QString NumeroDeRegistro(float numero) { return FormatoNumerico(numero, 7, 0, 0); }

// The templates are checked in the order given, and only the first p.lineas lines of each are
// examined. Extra lines are allowed.
bool RevisarPlantillas(const std::vector<PlantillaRequerida>& plantillas) {
    for (const PlantillaRequerida& p : plantillas) {
        const QString inicio = QStringLiteral("No se puede usar la plantilla ") + p.ruta + QStringLiteral(": ");
        QStringList texto;
        QString motivo;
        const LecturaOpcional lectura = LeerLineasDeArchivo(p.ruta, texto, &motivo);
        if (lectura != LecturaOpcional::Leido) {
            MsgBox(MensajePlantillaNoLeida(p.ruta, lectura, motivo));
            return false;
        }
        if (texto.size() < p.lineas) {
            MsgBox(inicio + QStringLiteral("tiene ") + TextoPlano(int32_t(texto.size())) +
                   QStringLiteral(" líneas y se leen ") + TextoPlano(int32_t(p.lineas)));
            return false;
        }
        for (int k = 1; k <= p.lineas; ++k) {
            if (LineaSinFormaDeConstante(texto[k - 1])) {
                MsgBox(inicio + QStringLiteral("la línea ") + TextoPlano(int32_t(k)) +
                       QStringLiteral(" no tiene un valor entre comillas"));
                return false;
            }
            // The count is taken with CLng(Val(...)), the same way CampoDePlantilla takes it, so
            // the limit checked here is the one that reading would apply.
            if (texto[k - 1].contains(Espacios) && CLng(Val(texto[k - 1])) > MaxEspaciosPlantilla) {
                MsgBox(inicio + QStringLiteral("la línea ") + TextoPlano(int32_t(k)) + QStringLiteral(" pide más de ") +
                       TextoPlano(int32_t(MaxEspaciosPlantilla)) + QStringLiteral(" espacios"));
                return false;
            }
        }
    }
    return true;
}
