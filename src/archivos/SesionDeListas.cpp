/*
 * Builds the working state that schedules need before one is created or opened.
 * IniciarSesionDeListas empties the elements and groups, leaving one group named "Total", and sets
 * today's date. In order, it then reads the logo check, the print settings, the mesh catalogue,
 * the bar catalogue and the banks, and the edition chooses between program-folder libraries and
 * shared catalogues. Files the session cannot do without end the program through Fatal.
 * VerificarDiametrosEnLibreria and EliminarElemento then work on list 0, the open schedule,
 * together with the group quantities kept per element.
 */
#include "archivos/SesionDeListas.h"

#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/Bancos.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/MallaSimilar.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/Grupos.h"
#include "cartilla/Referencias.h"
#include "cartilla/SistemaUnidades.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"

#include <algorithm>

FechaSubidaCartilla FechaSubida;
// Ten blanks, the text that means no upload; IniciarSesionDeListas sets it back to this.
QString TextoSubida = QString(10, QLatin1Char(' '));
QString NombreArchivoCartilla;
QString ArchivoLogo;
int16_t VentanaFigurasAbierta = 0;
int16_t VentanaABCDAbierta = 0;
int16_t VentanaPolilineasAbierta = 0;

namespace {
// Marked noreturn, so callers may use it as the last statement of a path that must return a value.
[[noreturn]] void Fatal(const QString& mensaje) {
    MsgBox(mensaje);
    TerminarPrograma();
}

// Whether a file the session needs is there. A path the system could not look at ends the program
// with its reason: it is neither taken for a missing file nor passed over for another one.
bool Hay(const QString& ruta) {
    QString motivo;
    switch (HallarSinMayusculas(ruta, nullptr, &motivo)) {
        case Hallazgo::Existe:
            return true;
        case Hallazgo::NoExiste:
            return false;
        case Hallazgo::NoSePudoVer:
            break;
    }
    // Reached only for NoSePudoVer; the other two cases return before it.
    Fatal(MensajeNoSePudoLeer(ruta, motivo));
}

void LimpiarCabeceraAbierta() {
    // Only the open schedule's header, Cabeceras[0], is cleared: every text and number field is
    // set to empty or 0.
    DatosGenerales& d = Cabeceras[0];
    for (QString* t : {&d.Nit, &d.NombreCliente, &d.DireccionOficina, &d.NombreObra, &d.DireccionObra, &d.DigitadoPor,
                       &d.PedidoPor, &d.Cabecera1, &d.Cabecera2, &d.Nota, &d.Referencia, &d.TextoLibre1, &d.TextoLibre2,
                       &d.NombreCartilla, &d.DireccionFacturacion, &d.Email})
        t->clear();
    d.MarcaVistaPrevia = 0;
    d.NumeroLibre2 = d.NumeroLibre3 = d.NumeroLibre4 = d.NumeroLibre5 = 0;
    d.PesoCartilla = 0;
    d.NumeroLibre6 = d.NumeroLibre7 = 0;
    d.Numero1 = 0;
    d.DiaProgramado = d.MesProgramado = d.AnoProgramado = 0;
    d.DiaDigitado = d.MesDigitado = d.AnoDigitado = 0;
    d.NumeroDDP = 0;
    d.Aprobada = 0;
}

// Chooses and reads the print settings; a missing or invalid file ends the program.
void LeerVariablesDeLaSesion() {
    bool enDatos = false;
    bool enPrograma = false;
    const QString nombre = NombreArchivoVariablesEdicion(enDatos, enPrograma);
    // The order of choice is the edition file in the data folder, then the edition file in the
    // program folder, then ultimo.KstImp in the program folder. Each later step is tried only when
    // the path so far is empty or absent.
    if (!nombre.isEmpty() && enDatos) ArchivoVariablesImpresion = UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\") + nombre);
    if ((ArchivoVariablesImpresion.isEmpty() || !Hay(ArchivoVariablesImpresion)) && !nombre.isEmpty() && enPrograma)
        ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\") + nombre);
    if (ArchivoVariablesImpresion.isEmpty() || !Hay(ArchivoVariablesImpresion))
        ArchivoVariablesImpresion = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.KstImp"));
    const QString ruta = ArchivoVariablesImpresion;
    LectorTexto archivo;
    switch (archivo.Abrir(ruta)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            Fatal(QStringLiteral("Falta el archivo ") + ruta);
        case LecturaOpcional::Fallo:
            Fatal(MensajeNoSePudoLeer(ruta, archivo.Motivo()));
    }
    const QString noValido = QStringLiteral("El archivo   ") + ruta + QStringLiteral("   NO ES VALIDO");
    // The first line has to equal PrimeraLineaVariablesImpresion exactly before the reader is
    // called.
    if (archivo.LeerLinea() != PrimeraLineaVariablesImpresion) Fatal(noValido);
    // A file the reader refuses is as invalid as one with another first line.
    if (!LeerVariablesImpresion(archivo)) Fatal(noValido);
    // The chosen path is cleared after a successful read, so the next session starts its choice
    // with an empty path.
    ArchivoVariablesImpresion.clear();
}

// Editions in this list read the shared bar database; all others read ultimo.brr from the program
// folder.
bool CatalogoCompartidoDeBarras() {
    const Edicion& e = EdicionActiva;
    return e.Ulmeta || e.Krastel || e.Quillon || e.Fendra || e.Marbeta || e.Pellux || e.Ostrine || e.Torvalle ||
           e.Curvane || e.Oxtal || e.Tesmar || e.Halvern || e.Quenzel || e.Dravon || e.EdicionGrupoERP;
}
}  // namespace

// Both flags start true. Brontal and Fendra clear the program-folder flag, and an edition with no
// file clears both flags and gets an empty name.
QString NombreArchivoVariablesEdicion(bool& enCarpetaDatos, bool& enCarpetaPrograma) {
    const Edicion& e = EdicionActiva;
    enCarpetaDatos = true;
    enCarpetaPrograma = true;
    if (e.Ulmeta) return QStringLiteral("ulmeta.KstImp");
    if (e.Krastel) return QStringLiteral("Krastel.KstImp");
    if (e.Quillon) return QStringLiteral("Quillon.KstImp");
    if (e.Vastrel) return QStringLiteral("Vastrel.KstImp");
    if (e.Vimbre) return QStringLiteral("RYWVimbre.KSTIMP");
    if (e.Marbeta) return QStringLiteral("MABE.KstImp");
    if (e.Pellux) return QStringLiteral("pellux.KstImp");
    if (e.Ostrine) return QStringLiteral("Ostrine.KstImp");
    if (e.Torvalle) return QStringLiteral("Torv.KstImp");
    if (e.Curvane) return QStringLiteral("Curvane.KstImp");
    if (e.Oxtal) return QStringLiteral("oxtal.KstImp");
    if (e.QW) return QStringLiteral("qw.KstImp");
    if (e.Tesmar) return QStringLiteral("Tesmar.KstImp");
    if (e.Halvern) return QStringLiteral("Halvern.KstImp");
    if (e.Dravon) return QStringLiteral("Dravon.KstImp");
    if (e.Quenzel) return QStringLiteral("Quenzel.KstImp");
    enCarpetaPrograma = false;
    if (e.Brontal) return QStringLiteral("Brontal.KstImp");
    if (e.Fendra) return QStringLiteral("Fendra.KstImp");
    enCarpetaDatos = false;
    return QString();
}

QString CarpetaBodega() {
    // Both flags, two warehouses and the ERP group, are needed; e.g. BodegaActual 0 gives
    // "\Bodega0" and any positive value gives "\Bodega1".
    if (!(EdicionActiva.EdicionDosBodegas && EdicionActiva.EdicionGrupoERP)) return QString();
    return BodegaActual > 0 ? QStringLiteral("\\Bodega1") : QStringLiteral("\\Bodega0");
}

void IniciarSesionDeListas(int16_t& exito, int16_t borrarConsecutivos, int16_t olvidarArchivo, int16_t limpiarCabecera,
                           int16_t eleccionLibreria) {
    const Edicion& e = EdicionActiva;
    exito = 0;
    // The schedule numbers are cleared only when asked, for both warehouses and every centre.
    if (borrarConsecutivos != 0)
        for (auto& bodega : ConsecutivoCartilla) bodega.fill(0);

    NumeroElementos.fill(0);
    for (int lista = 0; lista <= MaxListas; ++lista) Elementos.VaciarLista(lista);
    for (GrupoCartilla& g : Grupos) g = GrupoCartilla();
    // After every group is reset, group 1 is the only group, named "Total" and marked -1.
    NumeroGrupos = 1;
    Grupos[1].Nombre = QStringLiteral("Total");
    Grupos[1].Seleccionado = -1;

    CentroActual = 0;
    const QDate hoy = Hoy();
    FechaCartilla.Dia = static_cast<int16_t>(hoy.day());
    FechaCartilla.Mes = static_cast<int16_t>(hoy.month());
    FechaCartilla.Ano = static_cast<int16_t>(hoy.year());
    // A default FechaSubidaCartilla has day 0, which means not uploaded.
    FechaSubida = FechaSubidaCartilla();
    TextoSubida = QString(10, QLatin1Char(' '));

    if (limpiarCabecera != 0) LimpiarCabeceraAbierta();
    if (olvidarArchivo != 0) NombreArchivoCartilla.clear();

    // The general edition needs ultimo.logo in the program folder, or the program ends.
    if (e.General()) {
        ArchivoLogo = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.logo"));
        if (!Hay(ArchivoLogo)) Fatal(QStringLiteral("Falta el archivo Ultimo.Logo en el directorio del programa"));
    }

    LeerVariablesDeLaSesion();

    // Mesh types.
    if (e.General()) {
        ArchivoLibreriaMallas = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.mll"));
        if (!Hay(ArchivoLibreriaMallas))
            Fatal(QStringLiteral("Falta el archivo Ultimo.MLL en el directorio del programa"));
        // Told by the reader when it could not be read: the session cannot go on without its meshes,
        // as without the file.
        if (!LeerLibreriaMallas(-1)) TerminarPrograma();
        ActualizarSistemaDeUnidades();
    } else {
        bool leido = false;
        LeerBaseDeDatosMallas(leido, false);
        // A catalogue that is not there leaves the set-up unfinished, for the data folder to be given.
        // One that is there and could not be read is told with its reason, once, not at every new or
        // opened schedule: the session goes on without its mesh types (marked not read, so that
        // nothing writes them) and with its bar types.
        if (!leido && MallasNoLeidas.isEmpty()) return;
        ActualizarSistemaDeUnidades();
        // Every working mesh slot is emptied before the base types are copied, so no mesh types
        // from an earlier session stay past NumeroMallas.
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        // NumeroMallasBase is clamped to 0..MaxMallas, so the copy loop stays inside both tables.
        NumeroMallas = static_cast<int16_t>(std::clamp<int>(NumeroMallasBase, 0, MaxMallas));
        for (int i = 1; i <= NumeroMallas; ++i) Mallas[static_cast<size_t>(i)] = MallasBase[static_cast<size_t>(i)];
        EmpezarHistoriaMallas();
    }

    // Bar types.
    if (CatalogoCompartidoDeBarras()) {
        LeerBaseDeDatosBarras(eleccionLibreria);
        ActualizarSistemaDeUnidades();
        // The bar tables are restored after the unit system has been updated for the read
        // catalogue.
        RestaurarTablasOriginales();
    } else {
        ArchivoLibreriaBarras = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.brr"));
        if (!Hay(ArchivoLibreriaBarras))
            Fatal(QStringLiteral("Falta el archivo Ultimo.brr en el directorio del programa"));
        if (!LeerLibreriaBarras(-1)) TerminarPrograma();
        ActualizarSistemaDeUnidades();
    }

    NumeroReferencias = 0;
    SerieReferencias.clear();
    InicializarMarcasBarras();
    VentanaFigurasAbierta = 0;
    VentanaABCDAbierta = 0;
    VentanaPolilineasAbierta = 0;
    LeerBancos(0);
    // Set only here, after the banks are read, so -1 means every step was reached.
    exito = -1;
}

void VerificarDiametrosEnLibreria() {
    // Only list 0, the open schedule, is checked; elements with zero or negative Cantidad are
    // skipped.
    const int elementos = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        ElementoCartilla& elemento = Elementos(0, e);
        if (elemento.Cantidad <= 0) continue;
        const int lineas = std::clamp<int>(elemento.NumeroLineas, 0, MaxLineas);
        for (int j = 1; j <= lineas; ++j) {
            // A reference into the element, so the assignment below rewrites the schedule's own
            // line.
            QString& linea = elemento.Lineas[static_cast<size_t>(j)];
            QString textoSalida;
            int16_t columna = -1;
            const QString respuesta = AnalizarLinea(linea, 0, 0, textoSalida, columna, 0);
            // Lines that AnalizarLinea accepts as "BIEN" are left as they are.
            if (respuesta == QLatin1String("BIEN")) continue;
            HayError = 0;
            const QString similar = BuscarMallaSimilar(linea);
            // HayError is set only on the mesh path with no match. A bar with no match shows its
            // own message and comes back unchanged, so the assignment below keeps that line as it
            // was.
            if (HayError != 0) {
                MsgBox(QStringLiteral("Se encontró que : ") + respuesta + QStringLiteral("   En la libreria principal") +
                       QLatin1Char('\r') + QStringLiteral("(Ver elemento ") + elemento.Nombre + QLatin1Char(')') +
                       QLatin1Char('\r') +
                       QStringLiteral("Debe adicionar este diámetro (Malla) a la libreria principal (Adicionar y guardar "
                                      "para todos los usuarios)"));
                // Reset after the report, so the next line starts with no error.
                HayError = 0;
                continue;
            }
            linea = similar;
        }
    }
}

void EliminarElemento(int16_t elemento) {
    const int n = std::clamp<int>(NumeroElementos[0], 0, MaxElementos);
    // An index outside 1..count leaves everything as it is, including when the schedule is empty.
    if (elemento < 1 || elemento > n) return;
    const int grupos = std::clamp<int>(NumeroGrupos, 0, MaxGrupos);
    // Removing element 2 of 5 moves elements 3..5 to 2..4 and copies each group's quantities the
    // same way.
    for (int i = elemento; i < n; ++i) {
        Elementos(0, i) = Elementos(0, i + 1);
        for (int g = 1; g <= grupos; ++g)
            Grupos[static_cast<size_t>(g)].Cantidad[static_cast<size_t>(i)] =
                Grupos[static_cast<size_t>(g)].Cantidad[static_cast<size_t>(i + 1)];
    }
    NumeroElementos[0] = static_cast<int16_t>(n - 1);
    // The count drops to 4 and BorrarElemento is called on the old last position, 5, which now
    // holds a duplicate.
    BorrarElemento(static_cast<int16_t>(n));
}
