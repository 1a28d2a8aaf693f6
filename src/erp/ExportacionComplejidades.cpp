#include "erp/ExportacionComplejidades.h"

#include <QFile>
#include <QFileInfo>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "erp/CodigosERP.h"
#include "erp/Complejidades.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

std::vector<FilaExportacionComplejidad> FilasExportacionComplejidad;
int EsperaCandadoComplejidades = 10000;

QString MensajesegunNfigura(int16_t tipo) {
    switch (tipo) {
        case 1:
        case 6:
        case 15:
            return QStringLiteral("BARRAS");
        case 2:
            return QStringLiteral("Polilineas");
        case 3:
            return QStringLiteral("Resortes - espirales");
        case 4:
            return QStringLiteral("CIRCULARES");
        case 5:
        case 9:
        case 11:
        case 13:
            return QStringLiteral("ESTRIBOS");
        case 7:
            return QStringLiteral("MALLAS");
        case 8:
            return QStringLiteral("Acordeones");
        case 12:
            return QStringLiteral("Chipa");
        case 14:
            return QStringLiteral("Paquetes");
        case 16:
            return QStringLiteral("Burrito tridimensional");
        case 17:
            return QStringLiteral("Joist");
        case 19:
            return QStringLiteral("Pasajunta");
        case 20:
            return QStringLiteral("Pilote");
        default:
            return QStringLiteral("Figura sin definir");
    }
}

QString TitulosExportacionComplejidades() {
    return QStringLiteral(
        "Nit,Nombre cliente,Nombre de la obra, Código de obra, Dirección Obra, Elemento, Código del "
        "material, Descripción, Cantidad, Complejidad, Tipo figura kestra");
}

namespace {

const QString MensajeError = QStringLiteral("Ocurrió un error, posiblemente el archivo está abierto");

QString SinComas(const QString& texto) {
    return ReemplaceCaracter(44, texto);
}

void Recolectar() {
    int total = 0;
    for (int e = 1; e <= NumeroElementos[0]; ++e) total += std::max<int>(0, Elementos(0, e).NumeroLineas);
    FilasExportacionComplejidad.assign(size_t(total) + 1, FilaExportacionComplejidad{});
    int n = 0;
    bool avisado = false;
    for (int e = 1; e <= NumeroElementos[0]; ++e) {
        const ElementoCartilla& elemento = Elementos(0, e);
        for (int l = 1; l <= elemento.NumeroLineas && l <= MaxLineas; ++l) {
            FilaExportacionComplejidad& f = FilasExportacionComplejidad[size_t(++n)];
            const QString& linea = elemento.Lineas[size_t(l)];
            f.Complejidad = CInt(ComplejidadDeLaBarra(linea));
            const LineaAnalizada r = LineasAnalizadas[0];
            const long long piezas = static_cast<long long>(elemento.Cantidad) * r.Cantidad;
            if (piezas > INT32_MAX || piezas < INT32_MIN) {
                // An overflowing product is reported once; the entry keeps no pieces and no weight.
                if (!avisado) MsgBox(MensajeError);
                avisado = true;
            } else {
                f.Cantidad = static_cast<float>(piezas);
                f.Peso = static_cast<float>(static_cast<double>(r.Peso) * r.Cantidad * elemento.Cantidad);
            }
            f.TipoFigura = r.TipoFigura;
            if (r.IndiceBarra > 0 && r.IndiceBarra <= MaxBarras)
                f.Descripcion = Barras[r.IndiceBarra].Nomenclatura[1];
            else if (r.IndiceMalla >= 0 && r.IndiceMalla <= MaxMallas)
                f.Descripcion = Mallas[r.IndiceMalla].Nomenclatura[1];
            f.CodigoMaterial = CodigoMaterialDeLaLinea(linea);
        }
    }
}

void Fusionar() {
    auto& filas = FilasExportacionComplejidad;
    const size_t n = filas.size() - 1;
    for (size_t i = 1; i <= n; ++i) {
        if (!(filas[i].Cantidad > 0)) continue;
        for (size_t j = i + 1; j <= n; ++j) {
            if (filas[j].Cantidad > 0 && filas[j].Complejidad == filas[i].Complejidad &&
                filas[j].TipoFigura == filas[i].TipoFigura && filas[j].CodigoMaterial == filas[i].CodigoMaterial &&
                filas[j].Descripcion == filas[i].Descripcion) {
                filas[i].Cantidad += filas[j].Cantidad;
                filas[i].Peso += filas[j].Peso;
                filas[j].Cantidad = 0;
            }
        }
    }
}

QString LineasDeDatos() {
    const DatosGenerales& c = Cabeceras[0];
    const QString comun = c.Nit + QLatin1Char(',') + SinComas(c.NombreCliente) + QLatin1Char(',') +
                          SinComas(c.NombreObra) + QLatin1Char(',') + c.NumeroObra + QLatin1Char(',') +
                          SinComas(c.DireccionObra) + QLatin1Char(',') +
                          SinComas(c.Cabecera1 + QStringLiteral(" / ") + c.Cabecera2) + QLatin1Char(',');
    QString texto;
    for (size_t i = 1; i < FilasExportacionComplejidad.size(); ++i) {
        const FilaExportacionComplejidad& f = FilasExportacionComplejidad[i];
        if (!(f.Cantidad > 0)) continue;
        texto += comun + f.CodigoMaterial + QLatin1Char(',') + f.Descripcion + QLatin1Char(',') +
                 Format(f.Peso, QStringLiteral("######0.00")) + QLatin1Char(',') + TextoPlano(f.Complejidad) +
                 QLatin1Char(',') + MensajesegunNfigura(f.TipoFigura) + QStringLiteral("\r\n");
    }
    return texto;
}

// Appends the new lines to the export file, or writes it new with its titles when there is none (another
// installation may have created it since the user chose it). Read and replaced under the file's lock,
// so two installations appending at once never write back the old content without the other's lines.
// The old content and the new lines are written as one new file, which replaces the old one only when
// complete: a failed append never cuts what the file held. Answers the message of a failure, or the
// empty text; shows nothing, so no message stays open while the lock keeps every other installation
// waiting.
QString GuardarExportacion(const QString& ruta) {
    CandadoArchivo candado(ruta, EsperaCandadoComplejidades);
    if (!candado.Tomado())
        return QStringLiteral("No fue posible bloquear el archivo de complejidades  ") + ruta + QStringLiteral("\r") +
               candado.Motivo();
    QByteArray contenido;
    QString motivo;
    // A file that could not be looked at (a network folder that drops, an I/O error) is no missing
    // file, and a read that fails or ends early is not the whole file: writing either back would lose
    // every earlier export.
    switch (LeerArchivoSiExiste(ruta, contenido, &motivo)) {
        case LecturaOpcional::Fallo:
            return QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta + QStringLiteral("\r") +
                   motivo;
        case LecturaOpcional::Leido:
            contenido += QByteArrayLiteral("\r\n");
            break;
        case LecturaOpcional::NoExiste:
            contenido = HaciaWindows1252(TitulosExportacionComplejidades() + QStringLiteral("\r\n"));
            break;
    }
    contenido += HaciaWindows1252(LineasDeDatos());
    if (!ReemplazarArchivo(ruta, contenido, &motivo))
        return QStringLiteral("No fue posible guardar el archivo de complejidades  ") + ruta + QStringLiteral("\r") +
               motivo;
    return QString();
}

}  // namespace

void ExportarComplejidades(const std::function<void()>& mostrarGrupos) {
    // Grades taken from tables whose file could not be read would not be the business's: the file is
    // read again, and the export is refused with the reason while it still cannot be.
    if (!ComplejidadesLeidas()) return;
    if (NumeroGrupos <= 1) {
        ErrorCompartido = false;
        CrearGrupoUnico();
        if (ErrorCompartido) return;
    }
    const QString sinCantidad = PrimerElementoSinCantidad();
    if (!sinCantidad.isEmpty() && MsgBox(QStringLiteral("El elemento ") + sinCantidad +
                                             QStringLiteral("  tiene cantidad CERO, desea modificarlo"),
                                         vbYesNo) == vbYes) {
        if (mostrarGrupos) mostrarGrupos();
        return;
    }

    OpcionesArchivo opciones;
    opciones.titulo = QStringLiteral("Guardar Archivo de complejidades");
    opciones.filtro = QStringLiteral("Complejidades(*.csv)|*.csv|");
    // An existing file is appended to, never replaced: the question about it is the one below.
    opciones.confirmarReemplazo = false;
    QString ruta = DialogoGuardarArchivo(opciones);
    if (ruta.isEmpty()) return;
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".csv");

    // A file that could not be looked at is neither asked about nor written: told with its reason.
    QString motivo;
    const Hallazgo hallado = HallarSinMayusculas(ruta, nullptr, &motivo);
    if (hallado == Hallazgo::NoSePudoVer) {
        MsgBox(QStringLiteral("No fue posible leer el archivo de complejidades  ") + ruta + QStringLiteral("\r") +
               motivo);
        return;
    }
    if (hallado == Hallazgo::Existe &&
        MsgBox(QStringLiteral("Se adicionarán datos a los existentes "), vbOKCancel) == vbCancel)
        return;

    Recolectar();
    Fusionar();

    // Decided under the file's lock and shown once it is released.
    const QString fallo = GuardarExportacion(ruta);
    if (!fallo.isEmpty()) MsgBox(fallo);

    if (MsgBox(QStringLiteral("Desea ver el archivo "), vbYesNo) == vbYes) AbrirArchivoConVisor(ruta, QStringLiteral("CSV"));
}
