// The file commands of the main window: leaving the program, a new schedule, opening, saving, the
// warehouse copies and the import. They keep the open schedule safe: a save that did not happen
// never clears the unsaved-changes mark, and a file that cannot be read leaves the schedule that was
// open as it was.
#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <QFileInfo>

#include "archivos/ArchivoCartilla.h"
#include "archivos/CarpetaCartillas.h"
#include "archivos/CartillaTexto.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/EsquemasYMarcas.h"
#include "archivos/GuardarCartillaNumerada.h"
#include "archivos/ImportarCartilla.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Bodegas.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Grupos.h"
#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/Referencias.h"
#include "cartilla/SistemaUnidades.h"
#include "catalogos/Barras.h"
#include "catalogos/CatalogoPolilineas.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/MotivosError.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoVB.h"
#include "elementos/Elementos.h"
#include "principal/ComandosPrincipal.h"
#include "principal/Soportes.h"

QString RespuestaCompartida;
QString RutaLineaComandos;
bool ImprimirPorBodegas = false;
const QString TituloPrograma = QStringLiteral("Listas de Figuración");
QString TituloVentanaPrincipal = TituloPrograma;

VentanasPrincipal& Ventanas() {
    static VentanasPrincipal ventanas;
    return ventanas;
}

namespace {

const QString RespuestaCancelar = QStringLiteral("2");
const QString RespuestaSi = QStringLiteral("6");
const QString NoPregunte = QStringLiteral("no pregunte");

void Llamar(const std::function<void()>& f) {
    if (f) f();
}

// The cut file a new schedule starts without. Removed without looking first: a look that failed would
// leave it in place as if it were not there, and removing a file that is not there does nothing.
void BorrarCorteDeLaCartilla() {
    QFile::remove(UnirRuta(CarpetaPrograma(), QStringLiteral("\\0.corte")));
}

void PonerTitulo(const QString& titulo) {
    TituloVentanaPrincipal = titulo;
    if (Ventanas().PonerTitulo) Ventanas().PonerTitulo(titulo);
}

bool DosBodegasConSubidas() {
    const Edicion& e = EdicionActiva;
    return e.EdicionProtegeSubidas && (e.EdicionDosBodegasA || e.EdicionDosBodegasB);
}

int16_t Centro() { return static_cast<int16_t>(std::clamp<int>(CentroActual, 0, MaxCentros)); }

// Everything of the open schedule that opening another file replaces: kept while a file is read so
// that a file which cannot be read leaves the previous schedule, its file name and its caption.
struct EstadoCartilla {
    std::vector<ElementoCartilla> elementos;
    std::array<GrupoCartilla, MaxGrupos + 1> grupos;
    int16_t numeroGrupos = 0;
    DatosGenerales cabecera;
    QString cabecera1, cabecera2;
    QString archivo, archivoAbierto, titulo;
    std::array<std::array<int32_t, MaxCentros + 1>, 2> consecutivos{};
    int32_t numeroLista = 0;
    FechaDeCartilla fecha;
    FechaSubidaCartilla subida, aprobacion;
    QString textoSubida, textoAprobacion, horaAprobacion;
    int16_t bodega = 0, centro = 0;
    TablaBarras barras, barrasCartilla;
    int16_t numeroBarras = 0, numeroBarrasCartilla = 0;
    std::unique_ptr<TablaMallas> mallas, mallasCartilla;
    int16_t numeroMallas = 0, numeroMallasCartilla = 0;
    bool mallasTomadas = false, mallasSobreNoLeido = false, pasosCompletos = true;
    HistoriaMallas pasosMallas;
    float anchoMallas = 0, largoMallas = 0, anchoMaximo = 0, largoMaximo = 0;
    bool libras = false, pies = false;
    int16_t unidadBarras = 0, unidadMallas = 0, basePesos = 0;
    std::array<ReferenciaDefinicion, MaxReferencias + 1> referencias;
    int16_t numeroReferencias = 0;
    QString serieReferencias;
    TipoPreferenciasDibujo preferencias;
    int16_t ajusteMallas = 0;
    int16_t columnaPesoBarras = 0;
    // What the file reader rewrites besides the schedule itself: the schemes, the printed extra
    // texts (the page caption among them) and whether references are printed.
    std::array<DatosEsquema, MaxEsquemas + 1> esquemas;
    int16_t numeroEsquemas = 0;
    std::array<TituloProyecto, NumeroTextosAdicionales> textosAdicionales;
    int16_t imprimirReferencias = 0;
    int16_t bodegaDelArchivo = 0;
    bool cambios = false;
};

std::unique_ptr<EstadoCartilla> CapturarEstado() {
    auto s = std::make_unique<EstadoCartilla>();
    const int n = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 0; e <= n; ++e) s->elementos.push_back(Elementos(0, e));
    s->grupos = Grupos;
    s->numeroGrupos = NumeroGrupos;
    s->cabecera = Cabeceras[0];
    s->cabecera1 = Cabecera1;
    s->cabecera2 = Cabecera2;
    s->archivo = ArchivoCartilla;
    s->archivoAbierto = ArchivoCartillaAbierto;
    s->titulo = TituloVentanaPrincipal;
    s->consecutivos = ConsecutivoCartilla;
    s->numeroLista = NumerosDeCartillas[0];
    s->fecha = FechaCartilla;
    s->subida = FechaSubida;
    s->aprobacion = FechaAprobacion;
    s->textoSubida = TextoSubida;
    s->textoAprobacion = TextoAprobacion;
    s->horaAprobacion = HoraAprobacion;
    s->bodega = BodegaActual;
    s->centro = CentroActual;
    s->barras = Barras;
    s->numeroBarras = NumeroBarras;
    s->barrasCartilla = BarrasCartilla;
    s->numeroBarrasCartilla = NumeroBarrasCartilla;
    s->mallas = std::make_unique<TablaMallas>(Mallas);
    s->numeroMallas = NumeroMallas;
    s->mallasTomadas = MallasTomadasDeCartilla;
    s->mallasSobreNoLeido = MallasSobreCatalogoNoLeido;
    s->pasosCompletos = PasosMallasCompletos;
    s->pasosMallas = PasosMallas;
    s->mallasCartilla = std::make_unique<TablaMallas>(MallasCartilla);
    s->numeroMallasCartilla = NumeroMallasCartilla;
    s->anchoMallas = AnchoEstandarMallas;
    s->largoMallas = LongitudEstandarMallas;
    s->anchoMaximo = AnchoMaximoMallas;
    s->largoMaximo = LongitudMaximaMallas;
    s->libras = PesoEnLibras;
    s->pies = LongitudEnPies;
    s->unidadBarras = UnidadTablasBarras;
    s->unidadMallas = UnidadTablaMallas;
    s->basePesos = BaseDePesos;
    s->referencias = ReferenciasDefinicion;
    s->numeroReferencias = NumeroReferencias;
    s->serieReferencias = SerieReferencias;
    s->preferencias = PreferenciasDibujo;
    s->ajusteMallas = AjusteMallasCartilla;
    s->columnaPesoBarras = ColumnaPesoBarras;
    s->esquemas = Esquemas;
    s->numeroEsquemas = NumeroEsquemas;
    s->textosAdicionales = TextosAdicionales;
    s->imprimirReferencias = ImprimirReferencias;
    s->bodegaDelArchivo = BodegaDelArchivo;
    s->cambios = CambiosSinGuardar;
    return s;
}

void RestaurarEstado(const EstadoCartilla& s) {
    Elementos.VaciarLista(0);
    for (size_t e = 0; e < s.elementos.size(); ++e) Elementos(0, static_cast<int>(e)) = s.elementos[e];
    NumeroElementos[0] = static_cast<int16_t>(s.elementos.empty() ? 0 : s.elementos.size() - 1);
    Grupos = s.grupos;
    NumeroGrupos = s.numeroGrupos;
    Cabeceras[0] = s.cabecera;
    Cabecera1 = s.cabecera1;
    Cabecera2 = s.cabecera2;
    ArchivoCartilla = s.archivo;
    ArchivoCartillaAbierto = s.archivoAbierto;
    ConsecutivoCartilla = s.consecutivos;
    NumerosDeCartillas[0] = s.numeroLista;
    FechaCartilla = s.fecha;
    FechaSubida = s.subida;
    FechaAprobacion = s.aprobacion;
    TextoSubida = s.textoSubida;
    TextoAprobacion = s.textoAprobacion;
    HoraAprobacion = s.horaAprobacion;
    BodegaActual = s.bodega;
    CentroActual = s.centro;
    Barras = s.barras;
    NumeroBarras = s.numeroBarras;
    BarrasCartilla = s.barrasCartilla;
    NumeroBarrasCartilla = s.numeroBarrasCartilla;
    Mallas = *s.mallas;
    NumeroMallas = s.numeroMallas;
    MallasTomadasDeCartilla = s.mallasTomadas;
    MallasSobreCatalogoNoLeido = s.mallasSobreNoLeido;
    PasosMallasCompletos = s.pasosCompletos;
    PasosMallas = s.pasosMallas;
    MallasCartilla = *s.mallasCartilla;
    NumeroMallasCartilla = s.numeroMallasCartilla;
    AnchoEstandarMallas = s.anchoMallas;
    LongitudEstandarMallas = s.largoMallas;
    AnchoMaximoMallas = s.anchoMaximo;
    LongitudMaximaMallas = s.largoMaximo;
    PesoEnLibras = s.libras;
    LongitudEnPies = s.pies;
    UnidadTablasBarras = s.unidadBarras;
    UnidadTablaMallas = s.unidadMallas;
    BaseDePesos = s.basePesos;
    ReferenciasDefinicion = s.referencias;
    NumeroReferencias = s.numeroReferencias;
    SerieReferencias = s.serieReferencias;
    PreferenciasDibujo = s.preferencias;
    AjusteMallasCartilla = s.ajusteMallas;
    ColumnaPesoBarras = s.columnaPesoBarras;
    Esquemas = s.esquemas;
    NumeroEsquemas = s.numeroEsquemas;
    TextosAdicionales = s.textosAdicionales;
    ImprimirReferencias = s.imprimirReferencias;
    BodegaDelArchivo = s.bodegaDelArchivo;
    CambiosSinGuardar = s.cambios;
    LlenarListaFy();
    PonerTitulo(s.titulo);
}

// The unsaved-changes question and the reset. With `antes`, the schedule as it was before the
// reset is kept there (after the question, with the unsaved-changes mark it had before it).
void PreguntarYReiniciar(int16_t opcionLibreria, std::unique_ptr<EstadoCartilla>* antes) {
    const bool cambiosAntes = CambiosSinGuardar;
    RespuestaCompartida = QStringLiteral("999");
    RevisionDeSalidaOportuna();
    // A save that was asked for and did not happen stops the reset as a Cancel does: the schedule
    // would otherwise be lost.
    if (RespuestaCompartida == RespuestaSi && ErrorCompartido) RespuestaCompartida = RespuestaCancelar;
    if (Val(RespuestaCompartida) == 2) {
        ErrorCompartido = true;
        return;
    }
    if (antes != nullptr) {
        *antes = CapturarEstado();
        (*antes)->cambios = cambiosAntes;
    }
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, -1, opcionLibreria);
    Cabecera1.clear();
    Cabecera2.clear();
    LimpiarDatosElementos();
    BorrarCorteDeLaCartilla();
}

QString ArchivoDePrecio(int32_t numero) {
    return UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\precios\\") + QString::number(numero) + QStringLiteral(".precio"));
}

}  // namespace

// ---------------------------------------------------------------- leaving

void RevisionDeSalidaOportuna() {
    if (NumeroElementos[0] <= 0 || !CambiosSinGuardar) return;
    ErrorCompartido = true;
    const int respuesta = MsgBox(QStringLiteral("Desea salvar los cambios?"), vbYesNoCancel, QStringLiteral("LISTAS DE FIGURACION"));
    RespuestaCompartida = QString::number(respuesta);
    if (respuesta == vbNo) {
        ErrorCompartido = false;
        CambiosSinGuardar = false;
    } else if (respuesta == vbYes) {
        // The mark is cleared by the save itself, and only when it wrote the file.
        ErrorCompartido = false;
        archivoguardar_Click();
        RespuestaCompartida = QString::number(respuesta);
    }
}

bool SePuedeSalir() {
    ErrorCompartido = false;
    RevisionDeSalidaOportuna();
    if (ErrorCompartido) return false;
    GuardarUltimosArchivos();
    return true;
}

bool MDIForm_QueryUnload() {
    if (!SePuedeSalir()) return true;
    BorrarArchivoProvisional();
    TerminarPrograma();
}

// ---------------------------------------------------------------- new schedule

void iNICIONUEVO(int16_t opcionLibreria) { PreguntarYReiniciar(opcionLibreria, nullptr); }

void LimpiarDatosElementos() {
    Llamar(Ventanas().LimpiarFormaElemento);
    BorrarCorteDeLaCartilla();
}

void AdicionarElementoNuevo() {
    if (Ventanas().ComAdicionarElemento) {
        Ventanas().ComAdicionarElemento();
        return;
    }
    AdicionarElemento();
}

void ArchivoNuevo_Click() {
    GuardarCartillaEnCarpeta(-1);
    ErrorCompartido = false;
    iNICIONUEVO(-1);
    if (Val(RespuestaCompartida) == 2) {
        MostrarTituloCartilla();
        return;
    }
    SeleccionarBodega(QString());
    Cabecera1.clear();
    Cabecera2.clear();
    Llamar(Ventanas().DescargarFormaElemento);
    if (EdicionActiva.Torvalle) Llamar(Ventanas().MostrarDatosGenerales);
    AdicionarElementoNuevo();
    MostrarTituloCartilla();
    TitularCartillaNueva();
    MostrarVentana(QStringLiteral("FormaElemento"));
}

void TitularCartillaNueva() {
    // A new schedule has no file yet: the caption names the program and the work, never the file
    // that was open before.
    const QString obra = Cabeceras[0].NombreObra.trimmed();
    PonerTitulo(obra.isEmpty() ? TituloPrograma : TituloPrograma + QStringLiteral(" - ") + obra);
}

QString CarpetaInicialDialogos() {
    return CarpetaDeLaCartilla();
}

int32_t CartillaConDatosSimilares(int32_t) { return 0; }

bool CopiarArchivosDePreciosyotros(int32_t numero) {
    const QString origen = ArchivoDePrecio(numero);
    const QString destino = ArchivoDePrecio(ObtenerNumeroDeCartilla(BodegaActual, CentroActual));
    // Only prices surely not there leave nothing to copy. Prices that could not be looked at or read
    // whole are not copied in part, nor taken for none: the new number would be priced anew.
    QByteArray contenido;
    QString motivo;
    switch (LeerArchivoHallado(origen, contenido, &motivo)) {
        case LecturaOpcional::NoExiste:
            return true;
        case LecturaOpcional::Fallo:
            MsgBox(MensajeNoSePudoLeer(origen, motivo), vbOKOnly);
            return false;
        case LecturaOpcional::Leido:
            break;
    }
    // The new number's file is written where it is found with other letter case, else anew.
    QString local;
    switch (HallarSinMayusculas(destino, &local, &motivo)) {
        case Hallazgo::Existe:
            break;
        case Hallazgo::NoExiste:
            local = RutaLocal(destino);
            break;
        case Hallazgo::NoSePudoVer:
            MsgBox(QStringLiteral("No fue posible ver si existe el archivo de precios ") + destino +
                       QStringLiteral("\r") + motivo,
                   vbOKOnly);
            return false;
    }
    if (ReemplazarArchivo(local, contenido, &motivo)) return true;
    MsgBox(QStringLiteral("No fue posible copiar el archivo ") + origen + QStringLiteral("  en  ") + destino +
               QStringLiteral("\r") + motivo,
           vbOKOnly);
    return false;
}

bool ElimineArchivosDePreciosyotros(int32_t numero) {
    const QString ruta = ArchivoDePrecio(numero);
    // Prices that could not be looked at may be there: they are not taken for none.
    QString local, motivo;
    switch (HallarSinMayusculas(ruta, &local, &motivo)) {
        case Hallazgo::NoExiste:
            return true;
        case Hallazgo::NoSePudoVer:
            MsgBox(QStringLiteral("No fue posible ver si existe el archivo de precios ") + ruta + QStringLiteral("\r") +
                       motivo,
                   vbOKOnly);
            return false;
        case Hallazgo::Existe:
            break;
    }
    QFile archivo(local);
    if (archivo.remove()) return true;
    MsgBox(
        QStringLiteral("No fue posible eliminar el archivo ") + ruta + QStringLiteral("\r") + MotivoDeArchivo(archivo),
        vbOKOnly);
    return false;
}

// ---------------------------------------------------------------- opening

void ArchivoAbrir_Click() {
    // Taken before the reset forgets the open schedule's file.
    const QString carpetaInicial = CarpetaInicialDialogos();
    GuardarCartillaEnCarpeta(-1);
    ErrorCompartido = false;
    std::unique_ptr<EstadoCartilla> antes;
    PreguntarYReiniciar(0, &antes);
    if (ErrorCompartido) return;

    Llamar(Ventanas().DescargarFormaElemento);
    QString nombre;
    if (!RutaLineaComandos.isEmpty()) {
        nombre = RutaLineaComandos;
        RutaLineaComandos.clear();
    } else {
        OpcionesArchivo opciones;
        opciones.titulo = QStringLiteral("Abrir Archivo KVZ");
        opciones.filtro = QStringLiteral("Listas de Figuracion(*.kvz)|*.kvz|");
        opciones.carpetaInicial = carpetaInicial;
        nombre = DialogoAbrirArchivo(opciones);
        if (nombre.isEmpty()) ErrorCompartido = true;
    }

    if (!nombre.isEmpty()) {
        ArchivoCartilla = nombre;
        ArchivoCartillaAbierto = nombre;
        PonerTitulo(nombre);
        if (!RutinaAbrirArchivoKVZ()) {
            // The reader has said why. Nothing of that file stays in memory: the schedule that was
            // open comes back with its file name, so no later save can write a half-read schedule
            // over the file.
            if (antes) RestaurarEstado(*antes);
            Llamar(Ventanas().LlenarListaElementos);
            MostrarTituloCartilla();
            MarcarUnidades();
            // The editor was unloaded for the file; the schedule that stayed is worked on in it again.
            if (NumeroElementos[0] >= 1) {
                MostrarVentana(QStringLiteral("FormaElemento"));
                Llamar(Ventanas().SeleccionarPrimerElemento);
            }
            ErrorCompartido = true;
            return;
        }
    }

    int16_t opcion = 0;
    LeerBaseDeDatosBarras(opcion);
    // A catalogue that still cannot be read for the reason already told is not told again.
    bool leido = false;
    LeerBaseDeDatosMallas(leido, false);
    ActualizarSistemaDeUnidades();
    ReiniciarTablasDesdeBasesDeDatos();
    if (!ErrorCompartido) {
        VerificarDiametrosEnLibreria();
        ActualizarGanchosEstandarSegunDatosDelCliente();
        ErrorCompartido = false;
    }
    MostrarTituloCartilla();
    if (Ventanas().MarcarItem) {
        Ventanas().MarcarItem(QStringLiteral("kilogramos"), !PesoEnLibras);
        Ventanas().MarcarItem(QStringLiteral("libras"), PesoEnLibras);
    }
    AsignarNumeroCartilla(-1);
    // The opened schedule is worked on in the element editor.
    MostrarVentana(QStringLiteral("FormaElemento"));
}

namespace {
// After a schedule was read the general-data window (the edition's, registered by the main window)
// takes its customer and work data; the marker tells it that it was opened by a reader.
void MostrarDatosGeneralesLeidos() {
    if (!EdicionActiva.Torvalle) return;
    RespuestaCompartida = MarcaCartillaLeida;
    Llamar(Ventanas().MostrarDatosGenerales);
}
}  // namespace

const QString MarcaCartillaLeida = QStringLiteral("LLENEME");

bool RutinaAbrirArchivoKVZ() {
    // A file that is not there is tried by its own path, so that the system says why.
    const QString existente = BuscarSinMayusculas(RutaLocal(ArchivoCartilla));
    QFile archivo(existente.isEmpty() ? RutaLocal(ArchivoCartilla) : existente);
    if (!archivo.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No se pudo abrir el archivo ") + ArchivoCartilla + QStringLiteral("\r") +
               MotivoDeArchivo(archivo));
        return false;
    }
    const QByteArray primera = archivo.readLine(1 << 20);
    archivo.close();
    bool leido;
    if (DesdeWindows1252(primera).contains(QStringLiteral("norvk-quantelo")))
        leido = RutinaAbrirArchivoKVZRandom();
    else if ((leido = AbrirCartillaTexto()))
        MostrarDatosGeneralesLeidos();
    ErrorCompartido = false;
    return leido;
}

bool RutinaAbrirArchivoKVZRandom() {
    const Edicion& e = EdicionActiva;
    if ((e.EdicionDosBodegasA || e.EdicionDosBodegasB) && ExisteArchivoProvisional()) {
        const int r = MsgBox(QStringLiteral("El archivo  ") + ArchivoCartilla +
                                 QStringLiteral("  puede estar abierto en otro sitio, de ser así podría perder información "
                                                "importante, desea abrir otra copia"),
                             vbYesNo + vbDefaultButton2);
        RespuestaCompartida = QString::number(r);
        if (r != vbYes) TerminarPrograma();
    }
    ColumnaPesoBarras = -1;
    if (!AbrirCartillaBinaria(ArchivoCartilla)) return false;
    BodegaActual = DeterminarBodegaCartilla();
    if (BodegaActual == -1) {
        if (e.EdicionDosBodegasA) {
            MsgBox(QStringLiteral("En este archivo KVZ existen datos de dos bodegas, debe exportar figurados y trefilados aparte"));
            MsgBox(QStringLiteral("Se tomará como base la bodega 0"));
        }
        BodegaActual = 0;
    }
    LlenarListaFy();
    HacerGrupoImpresion();
    // A schedule that has a number already keeps the data it was numbered with.
    if (NumeroDeCartilla(BodegaActual, CentroActual) < 1) MostrarDatosGeneralesLeidos();
    return true;
}

namespace {
bool CompartenNombre(const TipoBarra& a, const TipoBarra& b) {
    for (size_t i = 1; i < a.Nomenclatura.size(); ++i) {
        const QString& na = a.Nomenclatura[i];
        if (na.isEmpty()) continue;
        for (size_t j = 1; j < b.Nomenclatura.size(); ++j) {
            const QString& nb = b.Nomenclatura[j];
            if (!nb.isEmpty() && na.compare(nb, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}
}  // namespace

int16_t BarraListasSegunDiametroImportado(int16_t indice, int16_t porNombre) {
    if (indice < 0 || indice > MaxBarras) return 0;
    const TipoBarra& leida = BarrasCartilla[static_cast<size_t>(indice)];
    const float d = leida.Diametro;
    const float f = leida.Fy;
    std::vector<int16_t> candidatos;
    const int n = std::clamp<int>(NumeroBarras, 0, MaxBarras);
    for (int j = 1; j <= n; ++j) {
        const TipoBarra& b = Barras[static_cast<size_t>(j)];
        if (!(std::fabs(b.Diametro - d) <= 0.3f)) continue;
        if (f != 0 && b.Fy != f) continue;
        if (porNombre == 0) {
            if (candidatos.size() < 100) candidatos.push_back(static_cast<int16_t>(j));
        } else if (CompartenNombre(b, leida)) {
            return static_cast<int16_t>(j);
        }
    }
    if (candidatos.empty()) return 0;
    if (candidatos.size() == 1) return candidatos.front();
    for (int16_t j : candidatos)
        if (CompartenNombre(Barras[static_cast<size_t>(j)], leida)) return j;
    return 0;
}

void ActualizarGanchosEstandarSegunDatosDelCliente() {
    const int n = std::clamp<int>(NumeroBarrasCartilla, 0, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        const int16_t k = BarraListasSegunDiametroImportado(static_cast<int16_t>(i), -1);
        if (k <= 0) continue;
        TipoBarra& b = Barras[static_cast<size_t>(k)];
        const TipoBarra& c = BarrasCartilla[static_cast<size_t>(i)];
        b.L = c.L;
        b.U = c.U;
        b.G = c.G;
    }
}

// ---------------------------------------------------------------- saving

QString NombrePropuestoCartilla() {
    QString nombre = Cabeceras[0].NombreObra + QStringLiteral("_") + Cabeceras[0].Cabecera1;
    for (QChar& c : nombre) {
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
    }
    nombre = nombre.trimmed();
    while (nombre.endsWith(QLatin1Char('.'))) nombre.chop(1);
    return nombre;
}

void GuardarComo(int16_t bodega) {
    OpcionesArchivo opciones;
    // The warehouse copies carry their commands' names; the whole schedule is saved "as".
    opciones.titulo = bodega == 0   ? QStringLiteral("Exportar Figurados")
                      : bodega == 1 ? QStringLiteral("Exportar Trefilados")
                                    : QStringLiteral("Guardar como");
    opciones.carpetaInicial = CarpetaInicialDialogos();
    opciones.filtro = QStringLiteral("Archivo de listas (*.kvz)|*.kvz|Todos los archivos (*.*)|*.*");
    opciones.nombreInicial = ArchivoCartilla.isEmpty() ? NombrePropuestoCartilla() : ArchivoCartilla;
    QString elegido = DialogoGuardarArchivo(opciones);
    if (elegido.isEmpty()) {
        // Cancel writes nothing; the schedule keeps its file name and stays marked as changed.
        ErrorCompartido = true;
        return;
    }
    if (QFileInfo(elegido).suffix().isEmpty()) elegido += QStringLiteral(".kvz");
    const QString anterior = ArchivoCartilla;
    ArchivoCartilla = elegido;
    ErrorCompartido = false;
    GuardarCartilla(0, bodega, -1, 0);
    if (ErrorCompartido) {
        ArchivoCartilla = anterior;
        return;
    }
    PonerTitulo(ArchivoCartilla);
}

void ArchivoGuardarComo_Click() {
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    const int16_t c = Centro();
    if (RespuestaCompartida != NoPregunte && DosBodegasConSubidas()) {
        if (NumeroDeCartilla(BodegaActual, c) > 0 || NumeroDeCartilla(IndiceBodega(), c) > 0) {
            if (MsgBox(QStringLiteral("Desea conservar el consecutivo "), vbYesNo) == vbNo) {
                ConsecutivoCartilla[0][static_cast<size_t>(c)] = 0;
                ConsecutivoCartilla[1][static_cast<size_t>(c)] = 0;
                FechaSubida = FechaSubidaCartilla();
                FechaAprobacion = FechaSubidaCartilla();
                TextoAprobacion = QString(10, QLatin1Char(' '));
                HoraAprobacion = QString(5, QLatin1Char(' '));
                MostrarTituloCartilla();
            }
        }
    }
    ErrorCompartido = false;
    GuardarComo(-1);
    if (!ErrorCompartido) {
        CambiosSinGuardar = false;
        if (DosBodegasConSubidas() && NumeroDeCartilla(BodegaActual, c) <= 0) {
            if (MsgBox(QStringLiteral("Desea asignar consecutivo y guardar como cartilla"), vbYesNo) == vbNo) return;
            BorrarArchivoProvisional();
            AsignarNumeroCartilla(0);
        }
    }
    MostrarTituloCartilla();
}

void archivoguardar_Click() {
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    ErrorCompartido = false;
    // Only a schedule whose file is surely not there is saved under a new name: one whose file could
    // not be looked at is told with its reason and nothing is saved.
    QString motivo;
    const Hallazgo hallado =
        ArchivoCartilla.isEmpty() ? Hallazgo::NoExiste : HallarSinMayusculas(ArchivoCartilla, nullptr, &motivo);
    if (hallado == Hallazgo::NoSePudoVer) {
        MsgBox(MensajeNoSePudoLeer(ArchivoCartilla, motivo));
        ErrorCompartido = true;
        return;
    }
    if (hallado == Hallazgo::NoExiste) {
        RespuestaCompartida = NoPregunte;
        ArchivoGuardarComo_Click();
        RespuestaCompartida.clear();
        if (!ErrorCompartido) CambiosSinGuardar = false;
        return;
    }
    const Edicion& e = EdicionActiva;
    QString aviso;
    const bool numerada = DosBodegasConSubidas() && ArchivoEsDelConsecutivo(&aviso);
    if (!aviso.isEmpty()) {
        MsgBox(aviso);
        ErrorCompartido = true;
        return;
    }
    if (numerada) {
        GuardarCartillaEnCarpeta(-1);
        if ((e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar) && !ArchivoCartillaAbierto.isEmpty() &&
            ArchivoCartillaAbierto != ArchivoCartilla) {
            const QString propio = ArchivoCartilla;
            ArchivoCartilla = ArchivoCartillaAbierto;
            GuardarCartilla(0, -1, 0, 0);
            ArchivoCartilla = propio;
        }
        return;
    }
    GuardarCartilla(0, -1, -1, 0);
    if (!ErrorCompartido) {
        CambiosSinGuardar = false;
        const int16_t c = Centro();
        if (DosBodegasConSubidas() && NumeroDeCartilla(BodegaActual, c) <= 0) {
            if (MsgBox(QStringLiteral("Desea asignar consecutivo y guardar como cartilla"), vbYesNo) == vbNo) {
                CambiosSinGuardar = true;
                return;
            }
            AsignarNumeroCartilla(0);
            if (!ErrorCompartido) {
                BorrarArchivoProvisional();
                GuardarCartillaEnCarpeta(-1);
            }
        }
    }
    MostrarTituloCartilla();
}

namespace {
void CopiaDeBodega(int16_t bodega, const QString& sufijo) {
    SeleccionarMetros(-1);
    SeleccionarKilogramos(-1);
    const size_t c = static_cast<size_t>(Centro());
    const int32_t numero0 = ConsecutivoCartilla[0][c];
    const int32_t numero1 = ConsecutivoCartilla[1][c];
    ConsecutivoCartilla[0][c] = 0;
    ConsecutivoCartilla[1][c] = 0;
    const QString p = ArchivoCartilla;
    const QString titulo = TituloVentanaPrincipal;
    if (p.right(4).toUpper() == QStringLiteral(".KVZ"))
        ArchivoCartilla = p.left(p.size() - 4) + sufijo;
    else
        ArchivoCartilla.clear();
    GuardarComo(bodega);
    BorrarArchivoProvisional();
    ConsecutivoCartilla[0][c] = numero0;
    ConsecutivoCartilla[1][c] = numero1;
    ArchivoCartilla = p;
    PonerTitulo(p.isEmpty() ? titulo : p);
}
}  // namespace

void ExportarFigurados_Click() { CopiaDeBodega(0, QStringLiteral("-figurados.kvz")); }
void ExportarTrefilados_Click() { CopiaDeBodega(1, QStringLiteral("-trefilados.kvz")); }

// ---------------------------------------------------------------- import

void QuitarPrimerElementoVacio() {
    const int n = NumeroElementos[0];
    if (n < 1 || Elementos(0, 1).NumeroLineas > 0) return;
    // The empty first element goes the way the editor removes elements: the following elements and
    // their group quantities move up together.
    for (GrupoCartilla& g : Grupos) {
        for (int e = 1; e < n; ++e) g.Cantidad[static_cast<size_t>(e)] = g.Cantidad[static_cast<size_t>(e + 1)];
        g.Cantidad[static_cast<size_t>(n)] = 0;
    }
    QuitarElementoDeLista(0, 1);
}

void Importar_Click() {
    ErrorCompartido = false;
    OpcionesArchivo opciones;
    opciones.titulo = QStringLiteral("Importar Archivo KVZ");
    opciones.filtro = QStringLiteral("Listas de Figuracion(*.kvz)|*.kvz|Archivo de Texto (*.txt)|*.txt|");
    opciones.carpetaInicial = CarpetaInicialDialogos();
    const QString nombre = DialogoAbrirArchivo(opciones);
    if (nombre.isEmpty()) return;
    ArchivoImportacion = nombre;
    const int16_t elementosAntes = NumeroElementos[0];
    ImportarElementos();
    // What was imported is not in any file yet: leaving must ask to save it.
    if (!ErrorCompartido || NumeroElementos[0] != elementosAntes) CambiosSinGuardar = true;
    QuitarPrimerElementoVacio();
    if (NumeroElementos[0] >= 1) Llamar(Ventanas().MostrarFrRefuerzo);
    Llamar(Ventanas().LlenarListaElementos);
}

// ---------------------------------------------------------------- header peek

void LeerCabeceraDeUnaCartilla(const QString& ruta, QString& nit, float& pesoA, float& pesoB, int32_t& numero) {
    ErrorCompartido = false;
    if (!AbrirArchivoCartillaLectura(ruta)) {
        ErrorCompartido = true;
        return;
    }
    LeerRegistro();
    QString linea = LeerRegistro();
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    numero = CLng(BodegaActual == 0 ? CamposValor[11] : CamposValor[13]);
    pesoA = CamposValor[15] + CamposValor[16] + CamposValor[17];
    pesoB = CamposValor[18] + CamposValor[19] + CamposValor[20];
    LeerRegistro();
    LeerRegistro();
    linea = LeerRegistro();
    SepareCampos(linea, n, 0);
    nit = CamposTexto[1].left(3) == QStringLiteral("DDP") ? CamposTexto[3] : CamposTexto[2];
    CerrarArchivoCartilla();
}
