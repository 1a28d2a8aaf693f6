#include "principal/Aprobaciones.h"

#include <QByteArray>
#include <QStringList>
#include <QTime>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Almacen.h"
#include "cartilla/Cartilla.h"
#include "cartilla/FechasPedido.h"
#include "cartilla/Grupos.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/OperacionesEspeciales.h"
#include "elementos/SeleccionElementosItems.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Escritorio.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"

std::function<bool(const QString&)> AbrirInformeAprobaciones = AbrirDocumento;
int EsperaCandadoAprobaciones = 10000;
bool GuardarCartillaPorElFlujoNumerado(int16_t protegerSubidas) {
    ErrorCompartido = false;
    GuardarCartillaEnCarpeta(protegerSubidas);
    return !ErrorCompartido;
}
std::function<bool(int16_t)> GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;

namespace {

const QString NombreRegistro = QStringLiteral("ClientesOrdenados.dat");
const QString NombreInforme = QStringLiteral("Informe Aprobaciones.txt");

// The local path of a file in a stored folder, as it exists on disk when it does.
QString RutaEnCarpeta(const QString& carpeta, const QString& nombre) {
    const QString ruta = RutaLocal(UnirRuta(carpeta, nombre));
    const QString existente = BuscarSinMayusculas(ruta);
    return existente.isEmpty() ? ruta : existente;
}

QByteArray Bytes(const QStringList& lineas) {
    QByteArray bytes;
    for (const QString& l : lineas) bytes += HaciaWindows1252(l) + "\r\n";
    return bytes;
}

// Appends one line to the log under its lock, re-reading the current content inside the lock. False,
// with the reason in `motivo`, when the line could not be added: a log that could not be looked at or
// read whole is never written anew with this line alone.
bool AgregarAlRegistro(const QString& ruta, const QString& linea, QString& motivo) {
    CandadoArchivo candado(ruta, EsperaCandadoAprobaciones);
    if (!candado.Tomado()) {
        motivo = candado.Motivo();
        return false;
    }
    QByteArray contenido;
    if (LeerArchivoSiExiste(ruta, contenido, &motivo) == LecturaOpcional::Fallo) return false;
    if (!contenido.isEmpty() && !contenido.endsWith('\n')) contenido += "\r\n";
    contenido += HaciaWindows1252(linea) + "\r\n";
    return ReemplazarArchivo(ruta, contenido, &motivo);
}

struct MarcasAprobacion {
    QString Texto;
    FechaSubidaCartilla Fecha;
    QString Hora;
};

MarcasAprobacion MarcasActuales() { return {TextoAprobacion, FechaAprobacion, HoraAprobacion}; }
void RestaurarMarcas(const MarcasAprobacion& m) {
    TextoAprobacion = m.Texto;
    FechaAprobacion = m.Fecha;
    HoraAprobacion = m.Hora;
}

}  // namespace

QString LineaRegistroAprobacion(int32_t numero, const QString& aprobador, const QString& fecha, const QString& hora) {
    const QString tres = QStringLiteral("   ");
    return Str(numero) + tres + TextoFijo(aprobador, 10) + tres + fecha + tres + TextoFijo(hora, 5);
}

void AprobarCartilla_Click() {
    TextoAprobacion = TextoFijo(TextoAprobacion.trimmed(), 10);
    if (!TextoAprobacion.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("La cartilla fue aprobada por ") + TextoAprobacion + QStringLiteral("  el ") +
                   Str(FechaAprobacion.Mes) + QStringLiteral("-") + Str(FechaAprobacion.Dia) + QStringLiteral("-") +
                   Str(FechaAprobacion.Ano) + QStringLiteral(" "),
               vbOKOnly);
    }
    if (NumeroElementos[0] < 1) {
        MsgBox(QStringLiteral("No hay datos"), vbOKOnly);
        return;
    }
    if (NumeroGrupos <= 1) CrearGrupoUnico();

    int32_t n = 0;
    if (BodegaActual >= 0 && BodegaActual <= 1 && CentroActual >= 0 && CentroActual <= MaxCentros)
        n = NumeroDeCartilla(BodegaActual, CentroActual);
    if (n <= 0) {
        MsgBox(QStringLiteral("Debe asignar un número de cartilla antes de aprobarla"), vbOKOnly);
        return;
    }
    // The first flag of the general data records that the schedule was confirmed as completely typed.
    DatosGenerales& cabecera = Cabeceras[0];
    if (cabecera.Aprobada == 0) {
        if (MsgBox(QStringLiteral("La cartilla ") + Str(n) + QStringLiteral(" está digitada totalmente?"),
                   vbYesNo + vbDefaultButton2) == vbYes) {
            cabecera.Aprobada = -1;
        } else {
            MsgBox(QStringLiteral("la cartilla debe estar totalmente digitada para su aprobación"), vbOKOnly);
            return;
        }
    }
    if (EdicionActiva.Vimbre && EdicionActiva.EdicionProtegeSubidas) {
        // Missing items never stop the approval; an items file that cannot be had does (its messages
        // have been shown) and no approval is recorded.
        bool faltan = false;
        if (!RevisarSiFaltanItmesYCrearlos(faltan)) return;
    }
    ErrorCompartido = false;
    if (!EdicionActiva.Torvalle) {
        CalcularPreciosDeLaLista(0, 0, 1);
        if (ErrorCompartido) return;
    }
    MostrarVentana(QStringLiteral("FormaElemento.llenarcabeceras"));

    const MarcasAprobacion anteriores = MarcasActuales();
    const QString respuesta =
        InputBoxGuardable(QStringLiteral("Quien aprueba la cartilla  ") + Str(n), QString(), TextoAprobacion);
    if (respuesta.trimmed().isEmpty()) {
        // A cancelled or blank answer keeps whatever approval the schedule had.
        MsgBox(QStringLiteral("El nombre no es válido"), vbOKOnly);
        RestaurarMarcas(anteriores);
        return;
    }
    const QDate hoy = Hoy();
    TextoAprobacion = TextoFijo(respuesta.trimmed(), 10);
    FechaAprobacion = FechaMarca{int16_t(hoy.day()), int16_t(hoy.month()), int16_t(hoy.year())};
    HoraAprobacion = TextoFijo(QTime::currentTime().toString(QStringLiteral("HH:mm")), 5);

    if (!GuardarCartillaNumerada(-1)) {
        // The approval stands only when the schedule carrying it was saved.
        RestaurarMarcas(anteriores);
        MsgBox(QStringLiteral("La cartilla ") + Str(n) + QStringLiteral(" no fue guardada; la aprobación no se registró"),
               vbOKOnly);
        return;
    }
    const QString registro = RutaEnCarpeta(CarpetaDatosComunes[0], NombreRegistro);
    const QString linea = LineaRegistroAprobacion(n, TextoAprobacion, TextoFecha(hoy), HoraAprobacion);
    QString motivo;
    if (!AgregarAlRegistro(registro, CodifiqueTexto(linea), motivo))
        MsgBox(QStringLiteral("No fue posible escribir el registro de aprobaciones ") + registro +
                   (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo),
               vbOKOnly);
}

void InformeAprobacion_Click() {
    const int c = (CentroActual >= 0 && CentroActual <= MaxCentros) ? CentroActual : 0;
    const QString carpeta = CarpetaDatosComunes[size_t(c)];
    const QString registro = RutaEnCarpeta(carpeta, NombreRegistro);
    QString motivoVista;
    switch (HallarSinMayusculas(registro, nullptr, &motivoVista)) {
        case Hallazgo::NoExiste:
            MsgBox(QStringLiteral("No se han aprobado cartillas desde este computador"), vbOKOnly);
            return;
        case Hallazgo::NoSePudoVer:
            MsgBox(QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro +
                       QStringLiteral("\r") + motivoVista,
                   vbOKOnly);
            return;
        case Hallazgo::Existe:
            break;
    }
    const QString informe = RutaEnCarpeta(carpeta, NombreInforme);
    // The log is read and shortened under its lock; what went wrong is said only once the lock is
    // released, so that no other installation waits for it while a message stays open.
    QString fallo;
    bool escrito = false;
    {
        CandadoArchivo candado(registro, EsperaCandadoAprobaciones);
        QStringList lineas;
        QString motivo;
        if (!candado.Tomado()) {
            // Another installation holds the log, or the lock could not be made: the lock says which.
            fallo = QStringLiteral("No fue posible abrir el registro de aprobaciones ") + registro +
                    QStringLiteral("\r") + candado.Motivo();
        } else if (LeerLineasDeArchivo(registro, lineas, &motivo) != LecturaOpcional::Leido) {
            // Found above: a log gone since is as unreadable as one cut part-way.
            fallo = QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro +
                    QStringLiteral("\r") + motivo;
        } else {
            EscritorTexto salida;
            escrito = salida.Abrir(informe);
            if (escrito) {
                for (const QString& l : lineas) salida.EscribirLinea(DecodifiqueTexto(l));
                escrito = salida.Cerrar();
            }
            // The log is shortened only once the report holds every line it loses.
            if (!escrito) {
                fallo = QStringLiteral("No fue posible escribir el informe ") + informe +
                        (salida.Error().isEmpty() ? QString() : QStringLiteral("\r") + salida.Error());
            } else if (int32_t(lineas.size()) > MaxLineasRegistroAprobaciones) {
                // The oldest lines go; the report just written still shows them all.
                const QStringList recientes = lineas.mid(LineasQuitadasRegistro);
                if (!ReemplazarArchivo(registro, Bytes(recientes)))
                    fallo = QStringLiteral("No fue posible acortar el registro de aprobaciones ") + registro;
            }
        }
    }
    // A report that no program of the desktop can show is still written: the user is told where it is.
    if (escrito && AbrirInformeAprobaciones && !AbrirInformeAprobaciones(informe))
        MsgBox(QStringLiteral("No se pudo abrir el documento ") + informe +
                   QStringLiteral(": no hay un programa para mostrar archivos TXT."),
               vbOKOnly);
    if (!fallo.isEmpty()) MsgBox(fallo, vbOKOnly);
}
