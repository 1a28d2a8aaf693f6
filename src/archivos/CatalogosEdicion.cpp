/*
 * Reads the edition's bar and mesh catalogues into the base tables (BarrasBase, MallasBase),
 * writes the bar library, and keeps the working tables (Barras, Mallas) in step with the bases and
 * with snapshots. Which folder a catalogue is read from depends on the edition flags. A mesh
 * catalogue that exists but cannot be read leaves MallasNoLeidas holding the reason.
 * ReleerMallasNoLeidas retries that read silently; when it succeeds it rebuilds Mallas from
 * MallasBase by replaying the recorded steps in PasosMallas, which are name lookups and merges of
 * a schedule's mesh types. MallasParaEscribir is the check a write of mesh types goes through, and
 * every table here is used from index 1.
 */
#include "archivos/CatalogosEdicion.h"

#include "archivos/RevisionInicial.h"
#include "cartilla/CambioUnidades.h"
#include "cartilla/Cartilla.h"
#include "cartilla/SistemaUnidades.h"
#include "catalogos/Barras.h"
#include "catalogos/ImportarMallas.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "catalogos/Mallas.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoVB.h"

#include <algorithm>
#include <memory>

namespace {
const QString MarcaUnidades = QStringLiteral("\\|/");

// Holds the centre within 0..MaxCentros so CarpetaDatosComunes is never indexed outside the table:
// a CentroActual of -1 reads centre 0, and 25 reads centre 20.
size_t CentroActualIndice() { return static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros)); }

// These are the editions whose bar catalogue sits in the current warehouse's data folder.
// RutaBaseDeDatosBarras checks this first, so it wins over the Brontal and library cases.
bool BarrasEnCarpetaDatos() {
    const Edicion& e = EdicionActiva;
    return e.Ulmeta || e.Krastel || e.Quillon || e.Fendra || e.Marbeta || e.Pellux || e.Ostrine || e.Quenzel ||
           e.Halvern || e.Dravon;
}

// These are the editions whose bar catalogue file name comes from NombreArchivoBaseDeDatosBarras,
// checked only after the data-folder and Brontal cases.
bool BarrasEnLibrerias() {
    const Edicion& e = EdicionActiva;
    return e.Vastrel || e.Vimbre || e.Torvalle || e.Curvane || e.Oxtal || e.Tesmar || e.QW;
}

// Builds "\" + base name + extension for UnirRuta. An empty base name gives an empty result, and
// callers take that as no catalogue for the edition.
QString NombreCatalogo(const QString& extension) {
    const QString base = NombreBaseCatalogos();
    if (base.isEmpty()) return QString();
    // The Torvalle mesh catalogue keeps its own spelling; names are found without regard to case.
    if (EdicionActiva.Torvalle && extension == QLatin1String(".mll2")) return QStringLiteral("\\torv.MLL2");
    return QStringLiteral("\\") + base + extension;
}

// Clamps a stored count into 0..maximo before it bounds a copy loop. A negative count copies
// nothing, and a count over the maximum copies only up to the maximum.
int Limite(int16_t n, int maximo) { return std::clamp<int>(n, 0, maximo); }
}  // namespace

QString RutaBaseDeDatosBarras(int16_t& opcion) {
    if (BarrasEnCarpetaDatos()) return UnirRuta(CarpetaBodegaActual(), NombreCatalogo(QStringLiteral(".brr2")));
    if (EdicionActiva.Brontal)
        return UnirRuta(CarpetaDatosComunes[CentroActualIndice()], NombreCatalogo(QStringLiteral(".brr2")));
    if (BarrasEnLibrerias()) {
        const QString nombre = NombreArchivoBaseDeDatosBarras(opcion);
        if (!nombre.isEmpty()) return UnirRuta(CarpetaLibrerias, nombre);
    }
    return QString();
}

QString RutaBaseDeDatosMallas() {
    const QString nombre = NombreCatalogo(QStringLiteral(".mll2"));
    if (nombre.isEmpty()) return QString();
    const QString carpeta = EdicionActiva.EdicionProtegeSubidas ? CarpetaLibrerias : CarpetaBodegaActual();
    return UnirRuta(carpeta, nombre);
}

void LeerBaseDeDatosBarras(int16_t opcion) {
    const QString ruta = RutaBaseDeDatosBarras(opcion);
    if (ruta.isEmpty()) return;  // an edition without a shared bar catalogue
    QStringList lineas;
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox(QStringLiteral("Falta el archivo  ") + ruta);
            MsgBox(QStringLiteral("El programa debe cerrarse"));
            TerminarPrograma();
        case LecturaOpcional::Fallo:
            // Without its bar types the program cannot go on, as when the file is missing; the user is
            // told why it could not be read.
            MsgBox(MensajeNoSePudoLeer(ruta, motivo));
            MsgBox(QStringLiteral("El programa debe cerrarse"));
            TerminarPrograma();
    }
    // The first two lines are the titles, and bar types start on the third line; value() gives an
    // empty title for a file shorter than that.
    TituloBarras1 = lineas.value(0);
    TituloBarras2 = lineas.value(1);
    // Set to -1 on every read, whatever the catalogue's own flag field holds.
    RevisarGanchosMinimos = -1;
    // Unit settings follow the marker inside the first title. The second and third fields after it
    // say pounds and feet when nonzero, and the title keeps only the trimmed text before the
    // marker so the marker never shows.
    const qsizetype marca = TituloBarras1.indexOf(MarcaUnidades);
    if (marca >= 0) {
        int16_t n = 0;
        SepareCampos(TituloBarras1.mid(marca + MarcaUnidades.size()), n, 0);
        // Field 1, the hook-minimum flag, is not applied.
        PesoEnLibras = CInt(CamposValor[2]) != 0;
        LongitudEnPies = CInt(CamposValor[3]) != 0;
        ActualizarSistemaDeUnidades();
        TituloBarras1 = TituloBarras1.left(marca).trimmed();
    }
    // Clears every slot first, so a catalogue shorter than the previous one leaves no old types
    // past the new count.
    for (TipoBarra& b : BarrasBase) b = TipoBarra();
    int16_t cuenta = 0;
    // The count is raised before use, so the first bar line fills slot 1 and slot 0 stays empty.
    // For example, two titles, three bar lines and a blank line give NumeroBarrasBase 3. Lines
    // after MaxBarras types are ignored.
    for (qsizetype i = 2; i < lineas.size() && cuenta < MaxBarras; ++i) {
        if (lineas[i].trimmed().isEmpty()) continue;  // a blank line is no bar type
        ++cuenta;
        LeerRenglonBarra(BarrasBase[static_cast<size_t>(cuenta)], lineas[i]);
    }
    NumeroBarrasBase = cuenta;
}

bool GuardarLibreriaBarras() {
    // With no library file chosen yet, the library is written as ultimo.brr in the program folder,
    // and that path is kept for the following saves.
    if (ArchivoLibreriaBarras.isEmpty()) ArchivoLibreriaBarras = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.brr"));
    EscritorTexto archivo;
    bool bien = archivo.Abrir(RutaLocal(ArchivoLibreriaBarras));
    if (bien) {
        archivo.EscribirLinea(LineaTituloBarras(TituloBarras1));
        archivo.EscribirLinea(TituloBarras2);
        for (const QString& linea : LineasLibreriaBarras(Barras, NumeroBarras)) archivo.EscribirLinea(linea);
        // The result of the close counts too, so a write that fails only when the file is closed
        // is still reported.
        bien = archivo.Cerrar();
    }
    if (!bien)
        MsgBox(QStringLiteral("No fue posible guardar el archivo  ") + ArchivoLibreriaBarras + QStringLiteral("\r") +
               archivo.Error());
    return bien;
}

namespace {
// Which failures of the mesh catalogue's read are told: all, those not told already for the same
// reason, or none (the caller tells).
enum class AvisoMallas { Siempre, SiEsNuevo, Nunca };

// The failure of the mesh catalogue's read last told to the user, so that the same failure is not
// told again where no user action asked for it.
QString MallasNoLeidasAvisadas;

// The message is remembered before it is shown, so AvisarMallasNoLeidas will not show the same
// failure again.
void Avisar(const QString& mensaje) {
    MallasNoLeidasAvisadas = mensaje;
    MsgBox(mensaje);
}

// Reads the edition's mesh catalogue into MallasBase. A read that fails marks the mesh types not read
// (MallasNoLeidas).
void LeerCatalogoMallas(bool& leido, AvisoMallas aviso) {
    leido = false;
    // In single-warehouse editions the current warehouse folder is set to the program folder
    // before the path is built, so a catalogue taken from the warehouse folder is read from there.
    // The assignment goes through the reference that CarpetaBodegaActual returns.
    if (!EdicionActiva.EdicionDosBodegasA && !EdicionActiva.EdicionDosBodegasB) CarpetaBodegaActual() = CarpetaPrograma();
    const QString ruta = RutaBaseDeDatosMallas();
    // An empty path means the edition has no base name, and the program ends.
    if (ruta.isEmpty()) {
        MsgBox(QStringLiteral("No se identifica la empresa"));
        TerminarPrograma();
    }
    QStringList lineas;
    QString motivo;
    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            // A missing file leaves leido false and MallasNoLeidas as it was, so it is not marked
            // as not read.
            if (aviso != AvisoMallas::Nunca) MsgBox(QStringLiteral("Debe configurar el kestra"));
            return;
        case LecturaOpcional::Fallo: {
            // The catalogue is there but unknown: the mesh types stay not read, and nothing writes
            // them over it, over a library or into a schedule until a read succeeds.
            MallasNoLeidas = MensajeNoSePudoLeer(ruta, motivo);
            if (aviso == AvisoMallas::Siempre) Avisar(MallasNoLeidas);
            if (aviso == AvisoMallas::SiEsNuevo) AvisarMallasNoLeidas();
            return;
        }
    }
    // A read that succeeds clears both the mark and the last failure told, so a later failure is
    // told again even when its text is the same.
    MallasNoLeidas.clear();
    MallasNoLeidasAvisadas.clear();
    TituloMallas1 = lineas.value(0);
    TituloMallas2 = lineas.value(1);
    for (TipoMalla& m : MallasBase) VaciarRegistroMalla(m);
    int16_t cuenta = 0;
    QString cierre;
    // Mesh lines run until the Dimensiones_Mallas line or until MaxMallas types; LeerRenglonMalla
    // gets the 1-based slot, the first type going to slot 1.
    for (qsizetype i = 2; i < lineas.size() && cuenta < MaxMallas; ++i) {
        if (lineas[i].contains(QLatin1String("Dimensiones_Mallas"))) {
            cierre = lineas[i];
            break;
        }
        if (lineas[i].trimmed().isEmpty()) continue;  // a blank line is no mesh type
        ++cuenta;
        LeerRenglonMalla(cuenta, lineas[i], -1, -1);
    }
    NumeroMallasBase = cuenta;
    // The closing line's fields 2 to 5 give the standard and maximum width and length; a file
    // without the line keeps the previous values.
    if (!cierre.isEmpty()) {
        int16_t n = 0;
        SepareCampos(cierre, n, 0);
        AnchoEstandarMallas = CamposValor[2];
        LongitudEstandarMallas = CamposValor[3];
        AnchoMaximoMallas = CamposValor[4];
        LongitudMaximaMallas = CamposValor[5];
        // With no maximum width the maximums fall back to the standard sizes, except in Vimbre,
        // whose fixed sizes are converted to the current units by LongitudEnUnidades.
        if (AnchoMaximoMallas <= 0) {
            AnchoMaximoMallas = AnchoEstandarMallas;
            LongitudMaximaMallas = LongitudEstandarMallas;
            if (EdicionActiva.Vimbre) {
                AnchoMaximoMallas = LongitudEnUnidades(2.8f);
                LongitudMaximaMallas = LongitudEnUnidades(7.0f);
            }
        }
    }
    leido = true;
}
}  // namespace

void AvisarMallasNoLeidas() {
    // Tells only while a failure is marked and its text differs from the last one told.
    if (!MallasNoLeidas.isEmpty() && MallasNoLeidas != MallasNoLeidasAvisadas) Avisar(MallasNoLeidas);
}

// Returns true only when nothing was marked. After a reread that now succeeds it returns false, so
// this save stops and the user first sees the table that was rebuilt. While the read still fails,
// the message is the reason alone when noEscrito is empty, and otherwise noEscrito, a carriage
// return and the reason.
bool MallasParaEscribir(const QString& noEscrito, const QString& leidoDeNuevo) {
    switch (ReleerMallasNoLeidas()) {
        case LecturaMallas::Leidas:
            return true;
        case LecturaMallas::LeidasAhora:
            MsgBox(MensajeLeidoDeNuevo(RutaBaseDeDatosMallas(), leidoDeNuevo));
            return false;
        case LecturaMallas::NoLeidas:
            break;
    }
    MsgBox(noEscrito.isEmpty() ? MallasNoLeidas : noEscrito + QStringLiteral("\r") + MallasNoLeidas);
    return false;
}

void LeerBaseDeDatosMallas(bool& leido, bool repetirAviso) {
    // With repetirAviso every failure is told; without it, only a failure not told before.
    LeerCatalogoMallas(leido, repetirAviso ? AvisoMallas::Siempre : AvisoMallas::SiEsNuevo);
}

LecturaMallas ReleerMallasNoLeidas() {
    if (MallasNoLeidas.isEmpty()) return LecturaMallas::Leidas;
    bool leido = false;
    // Nunca keeps this read silent, because the callers of ReleerMallasNoLeidas tell the outcome
    // themselves.
    LeerCatalogoMallas(leido, AvisoMallas::Nunca);
    if (!leido) return LecturaMallas::NoLeidas;
    // The working table is made what the same steps make with the catalogue read all along: the
    // catalogue's types, then what was done on them since, done again on the types read (the schedule
    // types merged, the names looked up). One that is the open schedule's own types taken whole from
    // its file stays, as does one made from the catalogue read before whose steps were too many to
    // keep: it is already what they make.
    if (!MallasTomadasDeCartilla && PasosMallasCompletos) {
        // The steps are taken out before EmpezarHistoriaMallas starts the history again, so the
        // replay walks the old steps while the merges it repeats go through
        // AgregarMallasDeLaCartilla.
        const HistoriaMallas pasos = std::move(PasosMallas);
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = static_cast<int16_t>(Limite(NumeroMallasBase, MaxMallas));
        for (int i = 1; i <= NumeroMallas; ++i) Mallas[static_cast<size_t>(i)] = MallasBase[static_cast<size_t>(i)];
        EmpezarHistoriaMallas();
        for (const PasoMallas& paso : pasos) {
            if (!paso.fusion) {
                // A lookup step only repeats the lookup, and the index it returns is not used.
                IndiceMallaPorNomenclatura(paso.nombre);
                continue;
            }
            // The schedule being read then is put back only for the merge.
            const auto leidas = std::make_unique<TablaMallas>(MallasCartilla);
            const int16_t numeroLeidas = NumeroMallasCartilla;
            for (TipoMalla& m : MallasCartilla) VaciarRegistroMalla(m);
            NumeroMallasCartilla = static_cast<int16_t>(paso.fusion->size());
            for (size_t i = 0; i < paso.fusion->size(); ++i) MallasCartilla[i + 1] = (*paso.fusion)[i];
            AgregarMallasDeLaCartilla();
            MallasCartilla = *leidas;
            NumeroMallasCartilla = numeroLeidas;
        }
    }
    ActualizarSistemaDeUnidades();
    return LecturaMallas::LeidasAhora;
}

// Copies only slots 1..count; slots after the count in the copy keep older contents, and the
// stored count is what bounds any later read of them.
void GuardarCopiaDeTablas() {
    const int nb = Limite(NumeroBarras, MaxBarras);
    for (int i = 1; i <= nb; ++i) BarrasCopia[static_cast<size_t>(i)] = Barras[static_cast<size_t>(i)];
    NumeroBarrasCopia = static_cast<int16_t>(nb);
    const int nm = Limite(NumeroMallas, MaxMallas);
    for (int i = 1; i <= nm; ++i) MallasCopia[static_cast<size_t>(i)] = Mallas[static_cast<size_t>(i)];
    NumeroMallasCopia = static_cast<int16_t>(nm);
}

// Working slots past the restored count are not cleared, unlike in RestaurarTablasOriginales,
// which empties the table first.
void RestaurarCopiaDeTablas() {
    const int nb = Limite(NumeroBarrasCopia, MaxBarras);
    for (int i = 1; i <= nb; ++i) Barras[static_cast<size_t>(i)] = BarrasCopia[static_cast<size_t>(i)];
    NumeroBarras = static_cast<int16_t>(nb);
    const int nm = Limite(NumeroMallasCopia, MaxMallas);
    for (int i = 1; i <= nm; ++i) Mallas[static_cast<size_t>(i)] = MallasCopia[static_cast<size_t>(i)];
    NumeroMallas = static_cast<int16_t>(nm);
}

// Bars are always rebuilt from the base table, meshes only in Torvalle. The mesh history starts
// again there, because the table now equals the base.
void RestaurarTablasOriginales() {
    for (TipoBarra& b : Barras) b = TipoBarra();
    const int nb = Limite(NumeroBarrasBase, MaxBarras);
    for (int i = 1; i <= nb; ++i) Barras[static_cast<size_t>(i)] = BarrasBase[static_cast<size_t>(i)];
    NumeroBarras = static_cast<int16_t>(nb);
    if (EdicionActiva.Torvalle) {
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        const int nm = Limite(NumeroMallasBase, MaxMallas);
        for (int i = 1; i <= nm; ++i) Mallas[static_cast<size_t>(i)] = MallasBase[static_cast<size_t>(i)];
        NumeroMallas = static_cast<int16_t>(nm);
        EmpezarHistoriaMallas();
    }
}

// For each catalogue bar, finds the matching working bar and copies its L, U and G into the base
// entry. RestaurarTablasOriginales then carries those values into Barras, and rereading the
// catalogue gives BarrasBase back its file values while Barras keeps the user's values.
void ReiniciarTablasDesdeBasesDeDatos() {
    const int nb = Limite(NumeroBarrasBase, MaxBarras);
    for (int i = 1; i <= nb; ++i) {
        TipoBarra& base = BarrasBase[static_cast<size_t>(i)];
        int16_t k = 0;
        // Uses the first of names 1..10 that finds a working bar, and stops at the first hit.
        for (int n = 1; n <= 10 && k == 0; ++n) {
            if (base.Nomenclatura[static_cast<size_t>(n)].isEmpty()) continue;
            k = IndiceBarraPorNomenclatura(base.Nomenclatura[static_cast<size_t>(n)]);
        }
        // With no name matching, the bar is looked up by diameter; a result of 0 leaves the base
        // entry unchanged.
        if (k == 0) k = IndiceBarraPorDiametro(base.Diametro, 0.3f, 420.0f);
        if (k > 0) {
            const TipoBarra& trabajo = Barras[static_cast<size_t>(k)];
            base.L = trabajo.L;
            base.U = trabajo.U;
            base.G = trabajo.G;
        }
    }
    RestaurarTablasOriginales();
    LeerBaseDeDatosBarras(0);
    ActualizarSistemaDeUnidades();
}

// For each schedule mesh, BuscarOCrearMalla is given its diameters, spacings and standard sizes. A
// positive index gets the mesh's names added to that working type; otherwise the whole mesh is
// appended.
void AgregarMallaABaseDeDatos(bool& cambio, int16_t& cantidad, QStringList& nombres) {
    cambio = false;
    cantidad = 0;
    nombres.clear();
    const int nc = Limite(NumeroMallasCartilla, MaxMallas);
    for (int mi = 1; mi <= nc; ++mi) {
        const TipoMalla& m = MallasCartilla[static_cast<size_t>(mi)];
        const int16_t w = BuscarOCrearMalla(m.DiametroLongitudinal, m.SeparacionLongitudinal, m.DiametroTransversal,
                                            m.SeparacionTransversal, 0, m.AnchoEstandar, m.LongitudEstandar, 0);
        if (w > 0) {
            TipoMalla& destino = Mallas[static_cast<size_t>(w)];
            int libre = 0;
            // Finds the first empty name slot of the working type. When none is free, the user is
            // told, and this schedule mesh adds no names.
            for (int k = 1; k <= MaxNombresMalla && libre == 0; ++k)
                if (destino.Nomenclatura[static_cast<size_t>(k)].isEmpty()) libre = k;
            if (libre == 0) {
                MsgBox(QStringLiteral("La malla ") + m.Nomenclatura[1] +
                       QStringLiteral("  Ya existe en la base de datos primaria y no puede ser agregada, debe cambiar la nomenclatura por ") +
                       destino.Nomenclatura[1] + QStringLiteral(" en los elementos que la contengan"));
                continue;
            }
            for (int k = 1; k <= MaxNombresMalla; ++k) {
                const QString& nombre = m.Nomenclatura[static_cast<size_t>(k)];
                if (nombre.isEmpty()) continue;
                // A name already used by another working type is listed as a clash, and the rest
                // of this mesh's names are not added. The clash still counts as a change.
                if (BuscarNomenclaturaMallaRepetida(nombre, w) != 0) {
                    cambio = true;
                    nombres.append(nombre);
                    ++cantidad;
                    break;
                }
                bool propio = false;
                for (int j = 1; j <= MaxNombresMalla; ++j)
                    if (destino.Nomenclatura[static_cast<size_t>(j)] == nombre) propio = true;
                if (propio) continue;
                cambio = true;
                if (libre <= MaxNombresMalla) {
                    destino.Nomenclatura[static_cast<size_t>(libre)] = nombre;
                    while (libre <= MaxNombresMalla && !destino.Nomenclatura[static_cast<size_t>(libre)].isEmpty()) ++libre;
                }
            }
        } else {
            // A mesh with no matching type is appended only when none of its names is already
            // known and the table has room; otherwise it is dropped without a message.
            bool conocido = false;
            for (int k = 1; k <= MaxNombresMalla && !conocido; ++k)
                conocido = BuscarNomenclaturaMallaRepetida(m.Nomenclatura[static_cast<size_t>(k)], 0) != 0;
            if (!conocido && NumeroMallas < MaxMallas) {
                ++NumeroMallas;
                Mallas[static_cast<size_t>(NumeroMallas)] = m;
                cambio = true;
            }
        }
    }
}

void AgregarMallasDeLaCartilla() {
    // Only these three editions merge schedule meshes; the others return here before any step is
    // noted.
    if (!(EdicionActiva.Pellux || EdicionActiva.Vimbre || EdicionActiva.Torvalle)) return;
    AnotarFusionMallas();
    bool cambio = false;
    int16_t repetidas = 0;
    QStringList nombres;
    AgregarMallaABaseDeDatos(cambio, repetidas, nombres);
    // The message lists the clashing names and is shown only when there was at least one clash.
    if (cambio && repetidas > 0) {
        QString texto =
            QStringLiteral("Se leyeron mallas electrosoldadas que no están en la base de datos del figurador");
        for (int k = 0; k < std::min<int>(repetidas, int(nombres.size())); ++k)
            texto += QStringLiteral("\r\n") + nombres[k];
        MsgBox(texto);
        // The two-warehouse A edition also warns that the new mesh catalogue must be saved for all
        // users.
        if (EdicionActiva.EdicionDosBodegasA)
            MsgBox(QStringLiteral(
                "MUY IMPORTANTE!!, debe guardar la nueva base de datos DE MALLAS para TODOS LOS USUARIOS"));
    }
}
