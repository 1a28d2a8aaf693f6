#include "entorno/Consecutivos.h"

#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

std::array<std::array<int32_t, MaxCentros + 1>, 2> ConsecutivoCartilla{};
std::array<int32_t, MaxNumerosDeCartillas + 1> NumerosDeCartillas{};
std::array<int16_t, MaxNumerosDeCartillas + 1> SubnumerosDeCartillas{};
FechaDeCartilla FechaCartilla;
FechaDeCartilla FechaEstructuras;
int EsperaCandadoConsecutivos = 10000;
NumeroSacado UltimoNumeroSacado;

namespace {
size_t B(int bodega) { return bodega > 0 ? 1 : 0; }
size_t C(int centro) { return static_cast<size_t>(std::clamp(centro, 0, MaxCentros)); }

int16_t CentroDeNumeracion() { return NumeracionComun ? int16_t(0) : CentroActual; }

// Only the Torvalle edition without the first two-warehouse flag numbers without asking.
bool PreguntaElConsecutivo() { return !EdicionActiva.Torvalle || EdicionActiva.EdicionDosBodegasA; }

QString DosCifras(int valor) { return (QStringLiteral("00") + TextoPlano(static_cast<int32_t>(valor))).right(2); }

bool Fallo(const QString& mensaje) {
    MsgBox(mensaje, vbExclamation);
    ErrorCompartido = true;
    return false;
}

// The first number of the numbering file. False when the file cannot be read whole (the system's
// reason in `motivo`), is empty or does not start with a number: the sequence is then not known and
// must not be restarted, nor taken from the first digits of a read cut short.
bool LeerSiguienteNumero(const QString& ruta, int32_t& numero, QString* motivo = nullptr) {
    QByteArray bytes;
    if (!LeerArchivoEntero(RutaLocal(ruta), bytes, motivo)) return false;
    LectorTexto lector;
    lector.AbrirBytes(bytes);
    const QString campo = lector.LeerCampo();
    static const QRegularExpression numerico(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    if (!numerico.match(campo).hasMatch()) return false;
    numero = CLng(Val(campo));
    return true;
}

// Draws the number of the numbering file `ruta` and leaves the file holding it + paso. Read and
// rewritten under one lock, so two installations never hand out the same number. Answers the message
// of a failure, or the empty text when drawn. The lock is released when this returns: a message is
// never shown while it is held, or every other installation would wait for it as long as the message
// stays open and then be told the file is in use.
QString SacarNumero(const QString& ruta, int32_t paso, int32_t& numero, int64_t& siguiente) {
    CandadoArchivo candado(RutaLocal(ruta), EsperaCandadoConsecutivos);
    if (candado.EnUsoPorOtro())
        return QStringLiteral("El archivo de consecutivos  ") + ruta +
               QStringLiteral("  está en uso por otro usuario, intente de nuevo");
    // A lock that could not even be written (a full or read-only disk) is no other user's doing.
    if (!candado.Tomado())
        return QStringLiteral("No fue posible bloquear el archivo de consecutivos  ") + ruta + QStringLiteral("\r") +
               candado.Motivo();
    numero = 1;  // a numbering file that does not exist yet starts the sequence at 1
    // Only a file that is surely not there starts the sequence anew: one the system could not look at
    // (an I/O error, a shared folder's stale handle) may hold the sequence, and restarting it would
    // hand out every number again.
    QString motivo;
    const Hallazgo hallado = HallarSinMayusculas(ruta, nullptr, &motivo);
    if (hallado == Hallazgo::NoSePudoVer)
        return QStringLiteral("No fue posible ver si existe el archivo de consecutivos  ") + ruta +
               QStringLiteral("\r") + motivo;
    // A number of 0 or less is no schedule number: such a file (or one read past the negative end of
    // the range) is refused as one that holds no number.
    if (hallado == Hallazgo::Existe && (!LeerSiguienteNumero(ruta, numero, &motivo) || numero <= 0))
        return QStringLiteral("El archivo de consecutivos  ") + ruta +
               QStringLiteral("  no se puede leer o no tiene un número válido, revíselo antes de numerar la cartilla") +
               (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo);
    // The number left in the file must still be a 32-bit number: a sequence at the end of the range
    // (or read past it and held there) has no next number, and wrapping would hand out a negative one.
    siguiente = int64_t(numero) + int64_t(paso);
    if (siguiente > std::numeric_limits<int32_t>::max() || siguiente < std::numeric_limits<int32_t>::min())
        return QStringLiteral("El archivo de consecutivos  ") + ruta +
               QStringLiteral("  tiene un número que no se puede incrementar, revíselo antes de numerar la cartilla");
    EscritorTexto archivo;
    bool escrito = archivo.Abrir(RutaLocal(ruta));
    if (escrito) {
        archivo.EscribirLinea(Str(static_cast<int32_t>(siguiente)) + QLatin1Char(' '));
        escrito = archivo.Cerrar();
    }
    // The system's reason (a full disk, a read-only file) follows the message, as for the lock.
    if (!escrito)
        return QStringLiteral("No fue posible guardar el archivo de consecutivos  ") + ruta +
               (archivo.Error().isEmpty() ? QString() : QStringLiteral("\r") + archivo.Error());
    return QString();
}
}  // namespace

int32_t NumeroDeCartilla(int16_t bodega, int16_t centro) {
    if (centro != 0 && !NumeracionComun) return ConsecutivoCartilla[B(bodega)][C(centro)];
    return ConsecutivoCartilla[B(bodega)][0];
}

int32_t ObtenerNumeroDeCartilla(int16_t bodega, int16_t centro) { return NumeroDeCartilla(bodega, centro); }

QString ArchivoSecuencia(int16_t bodega, int16_t centroNumeracion) {
    return UnirRuta(CarpetasBodega[B(bodega)][C(centroNumeracion)], QStringLiteral("\\Secuencia.dat"));
}

bool PidaConsecutivo(int32_t paso) {
    UltimoNumeroSacado = NumeroSacado{};
    const int16_t nc = CentroDeNumeracion();
    int32_t& entrada = ConsecutivoCartilla[B(BodegaActual)][C(nc)];
    if (PreguntaElConsecutivo()) {
        for (;;) {
            if (MsgBox(QStringLiteral("Desea generar automáticamente el consecutivo?"), vbYesNo) == vbYes) break;
            const double tecleado = Val(InputBox(QStringLiteral("Consecutivo"), QStringLiteral("Consecutivo"), QStringLiteral("0")));
            if (tecleado > 0) {
                entrada = CLng(tecleado);
                return true;
            }
            MsgBox(QStringLiteral("Este valor no es válido"));
        }
    }
    // A schedule that has its number keeps it. Under common numbering the number lives in centre
    // 0's entry, so that is the one tested.
    if (entrada != 0) return true;

    const QString carpeta = CarpetasBodega[B(BodegaActual)][C(nc)];
    const QString ruta = ArchivoSecuencia(BodegaActual, nc);
    if (!ExisteCarpeta(carpeta))
        return Fallo(QStringLiteral("La carpeta ") + carpeta +
                     QStringLiteral("  no existe o no es accesible, no es posible obtener el consecutivo"));
    int32_t numero = 0;
    int64_t siguiente = 0;
    const QString fallo = SacarNumero(ruta, paso, numero, siguiente);
    if (!fallo.isEmpty()) return Fallo(fallo);
    entrada = numero;
    UltimoNumeroSacado = NumeroSacado{BodegaActual, nc, numero, static_cast<int32_t>(siguiente)};
    return true;
}

bool DevolverConsecutivo(const NumeroSacado& sacado) {
    // Only a number this installation drew, and never one below 1 (a file holding 0 or less refuses
    // every later draw).
    if (sacado.numero < 1 || sacado.dejado == sacado.numero) return false;
    const QString ruta = ArchivoSecuencia(sacado.bodega, sacado.centroNumeracion);
    CandadoArchivo candado(RutaLocal(ruta), EsperaCandadoConsecutivos);
    if (!candado.Tomado()) return false;
    // Read inside the lock: another installation may have drawn since, and then the number it left
    // is the one the file must keep.
    int32_t actual = 0;
    if (!LeerSiguienteNumero(ruta, actual) || actual != sacado.dejado) return false;
    EscritorTexto archivo;
    if (!archivo.Abrir(RutaLocal(ruta))) return false;
    archivo.EscribirLinea(Str(sacado.numero) + QLatin1Char(' '));
    return archivo.Cerrar();
}

bool AsignarConsecutivoYFecha(int32_t paso) {
    const bool bien = PidaConsecutivo(paso);
    const QDate hoy = Hoy();
    FechaCartilla.Dia = static_cast<int16_t>(hoy.day());
    FechaCartilla.Mes = static_cast<int16_t>(hoy.month());
    FechaCartilla.Ano = static_cast<int16_t>(hoy.year());
    return bien;
}

QString NumeroConsecutivo(int16_t i) {
    const auto k = static_cast<size_t>(std::clamp<int>(i, 0, MaxNumerosDeCartillas));
    QString texto = TextoPlano(NumerosDeCartillas[k]);
    if (SubnumerosDeCartillas[k] >= 1) texto += QLatin1Char('_') + TextoPlano(SubnumerosDeCartillas[k]);
    return texto;
}

QString CarpetaDeCargue(int16_t dia, int16_t mes, int16_t anio, bool crear) {
    const QString datos = CarpetaBodegaActual();
    QString carpeta;
    if (anio == 99)
        carpeta = UnirRuta(datos, QStringLiteral("\\carguessinfecha"));
    else
        carpeta = UnirRuta(datos, QStringLiteral("\\") + DosCifras(mes) + QLatin1Char('-') + DosCifras(dia) +
                                      QLatin1Char('-') + DosCifras(anio));
    if (crear && !ExisteCarpeta(carpeta)) CrearCarpeta(carpeta, false);
    return carpeta;
}
