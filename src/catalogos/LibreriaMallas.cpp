/*
 * Reads and writes mesh-type libraries: two title lines, the type lines, and a closing
 * "Dimensiones_Mallas" line holding the default sheet size. Linea writes numbered fields that
 * LeerRenglonMalla reads back, while lines of seven or fewer fields are read as the oldest layout
 * by LeerRenglonAntiguo. LeerTiposDeMallaLibreria resets the size defaults and the table, then
 * reads until "LIBRE", the dimensions line or MaxMallas kept types, dropping types without
 * positive diameters and spacings. Saving, to the working library or to the edition's shared
 * catalogue, is refused while MallasNoLeidas holds a message.
 */
#include "catalogos/LibreriaMallas.h"

#include "catalogos/Barras.h"
#include "catalogos/CatalogoCompartido.h"
#include "catalogos/Mallas.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

#include <vector>

QString ArchivoLibreriaMallas;
QString TituloMallas1;
QString TituloMallas2;

namespace {

const QString B3 = QStringLiteral("   ");
const QString B2 = QStringLiteral("  ");
const QString B1 = QStringLiteral(" ");

QString Citado(const QString& texto)
{
    return QLatin1Char('"') + TextoEntreComillas(texto) + QLatin1Char('"');
}

// Fields are numbered as LeerRenglonMalla reads them: names 1-10, weight 11, diameters and
// spacings 12-15, price 16, standard size 17-18, references 19-20, 50-diameter lengths 21-22, mark
// 23, then the further names from 24. The separator after field 60 is B1 for the working library
// and B3 for the catalogue.
QString Linea(const TipoMalla& m, const QString& despuesDe60)
{
    QString t;
    t.reserve(1024);
    auto numero = [&t](float v, const QString& s) { t += Str(v) + s; };
    auto entero = [&t](int16_t v, const QString& s) { t += Str(v) + s; };
    auto texto = [&t](const QString& v, const QString& s) { t += Citado(v) + s; };
    for (int k = 1; k <= 10; ++k) {
        // Names are written upper-cased, so a name read back is always upper case.
        texto(m.Nomenclatura[k].toUpper(), B3);
    }
    numero(m.PesoPorMetroCuadrado, B3);
    numero(m.DiametroLongitudinal, B3);
    numero(m.SeparacionLongitudinal, B3);
    numero(m.DiametroTransversal, B3);
    numero(m.SeparacionTransversal, B3);
    numero(m.Precio, B3);
    numero(m.AnchoEstandar, B3);
    numero(m.LongitudEstandar, B3);
    texto(m.ReferenciaEstandar, B3);
    texto(m.ReferenciaEspecial, B3);
    numero(m.Longitud50DiametrosLongitudinal, B3 + B3);
    numero(m.Longitud50DiametrosTransversal, B3);
    entero(m.Marca, B2);
    for (int k = 11; k <= MaxNombresMalla; ++k) {
        texto(m.Nomenclatura[k].toUpper(), B3);
    }
    // The reader takes this field at the fixed position 44, whatever number of names comes before
    // it.
    entero(m.MallasPorPaquete, B3);
    entero(m.FabricacionEspecial, B2);
    texto(m.Norma, B3);
    numero(m.AnchoMaximoFabricacion, B3);
    numero(m.LongitudMaximaFabricacion, B3);
    texto(m.ReferenciaSuperEspecial, B3);
    entero(m.SoloEnDimensionesEstandar, B2);
    texto(TextoFijo(m.UnidadReferenciaEstandar, 4), B3);
    texto(TextoFijo(m.UnidadReferenciaEspecial, 4), B3);
    texto(TextoFijo(m.UnidadReferenciaSuperEspecial, 4), B3);
    entero(m.BodegaEstandar, B2);
    entero(m.BodegaEspecial, B2);
    entero(m.BodegaSuperespecial, B2);
    numero(m.Fy, B2);
    entero(m.PermitirEdicionDiametros, B2);
    numero(m.AnchoMaximoTransporte, B3);
    numero(m.LongitudMaximaTransporte, despuesDe60);
    numero(m.AnchoMinimoFabricacion, B3);
    numero(m.LongitudMinimaFabricacion, B3);
    entero(m.CantidadEspeciales, B2);
    return t;
}

bool IndiceValido(int16_t k) { return k >= 0 && k <= MaxMallas; }

// A line whose first field is "LIBRE" (any letter case) ends a library's type lines.
bool CierraLibreria(const QString& primerCampo)
{
    // Unlike the bar libraries, an empty first field does not end the reading here.
    return primerCampo.toUpper() == QStringLiteral("LIBRE");
}

// Whether a type line written into a library is read back: one that would end the reading (a type
// named "LIBRE") is left out of libraries, so that the types after it are not lost.
bool SeLeeEnLibreria(const QString& linea)
{
    // Splits into local vectors, so the shared field arrays and LineaLeida are left as they were.
    std::vector<QString> textos;
    std::vector<float> valores;
    int16_t c = 0;
    SepareCamposEnArreglos(linea, textos, valores, c, 0);
    return !CierraLibreria(textos[1]);
}

void EscribirTipos(EscritorTexto& archivo, bool libreria)
{
    // Types 1..min(NumeroMallas, MaxMallas) are written, filtered only for libraries. The
    // dimensions line always goes last, because reading stops at it.
    const int n = std::min<int>(NumeroMallas, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        const QString linea = LineaTipoMalla(static_cast<int16_t>(i));
        if (!libreria || SeLeeEnLibreria(linea)) {
            archivo.EscribirLinea(linea);
        }
    }
    archivo.EscribirLinea(LineaDimensionesMallas());
}

// A unit of four characters; a blank one is kilograms.
QString Unidad(const QString& texto)
{
    // For example, "" or "    " becomes "KGS ".
    const QString u = TextoFijo(texto, 4);
    return u.trimmed().isEmpty() ? QStringLiteral("KGS ") : u;
}

// Oldest layout: name, weight per square metre, the two diameters and spacings (and on the first
// line the default sheet size). False when the line is to be dropped.
bool LeerRenglonAntiguo(TipoMalla& m, int16_t c, int n)
{
    // The line is dropped unless both diameters and both spacings (fields 3 to 6) are positive.
    for (int k = 3; k <= 6; ++k) {
        if (CamposValor[k] <= 0) {
            return false;
        }
    }
    m.Nomenclatura[1] = CamposTexto[1].trimmed();
    m.PesoPorMetroCuadrado = CamposValor[2];
    m.DiametroLongitudinal = CamposValor[3];
    m.SeparacionLongitudinal = CamposValor[4];
    m.DiametroTransversal = CamposValor[5];
    m.SeparacionTransversal = CamposValor[6];
    m.Precio = 0;
    m.Fy = 420;
    // Only a 7-field line in the first slot carries the library's default size, as "width*length".
    if (c == 7 && n == 1) {
        // The size is written between delimiters that are dropped; a size that was quoted reaches
        // here without them and is taken whole.
        QString medida = CamposTexto[7];
        const QChar primero = medida.isEmpty() ? QChar() : medida.at(0);
        if (!(primero.isDigit() || primero == QLatin1Char('.'))) {
            medida = medida.mid(1, medida.size() - 2);
        }
        // For example, "2.35*6" gives width 2.35 from the leading number and length 6 from the
        // text after the asterisk; a size with no asterisk leaves the length 0.
        AnchoEstandarMallas = static_cast<float>(Val(medida));
        const qsizetype asterisco = medida.indexOf(QLatin1Char('*'));
        LongitudEstandarMallas = asterisco >= 0 ? static_cast<float>(Val(medida.mid(asterisco + 1))) : 0.0f;
    }
    // Sizes fall back first to the library's default and then to 2.35 by 6 in the current length
    // unit.
    if (m.AnchoEstandar <= 0) {
        m.AnchoEstandar = AnchoEstandarMallas;
    }
    if (m.LongitudEstandar <= 0) {
        m.LongitudEstandar = LongitudEstandarMallas;
    }
    if (m.AnchoEstandar <= 0) {
        m.AnchoEstandar = LongitudEnUnidades(2.35f);
    }
    if (m.LongitudEstandar <= 0) {
        m.LongitudEstandar = LongitudEnUnidades(6.0f);
    }
    if (m.Longitud50DiametrosLongitudinal <= 0) {
        // A 50-diameter length is 0.05 times the diameter: for example, diameter 8 gives 0.4,
        // before conversion to the current unit.
        m.Longitud50DiametrosLongitudinal = LongitudEnUnidades(0.05f * m.DiametroLongitudinal);
    }
    if (m.Longitud50DiametrosTransversal <= 0) {
        m.Longitud50DiametrosTransversal = LongitudEnUnidades(0.05f * m.DiametroTransversal);
    }
    // The oldest layout carries none of these fields, so each one gets a fixed value.
    m.Marca = 0;
    m.MallasPorPaquete = 9999;
    m.FabricacionEspecial = 0;
    m.AnchoMaximoFabricacion = 2.9f;
    m.LongitudMaximaFabricacion = 7.1f;
    m.AnchoMaximoTransporte = 2.5f;
    m.LongitudMaximaTransporte = 12.0f;
    m.SoloEnDimensionesEstandar = 0;
    m.PermitirEdicionDiametros = 0;
    return true;
}

}  // namespace

QString LineaTipoMalla(int16_t k)
{
    // An index outside 0..MaxMallas gives an empty line.
    return IndiceValido(k) ? Linea(Mallas[k], B1) : QString();
}

QString LineaTipoMallaBaseDeDatos(int16_t k)
{
    return IndiceValido(k) ? Linea(MallasBase[k], B3) : QString();
}

QString LineaDimensionesMallas()
{
    // A reader takes only the standard width and length from fields 2 and 3; it resets the two
    // maxima to 2.8 and 7.0 instead of reading them.
    return QStringLiteral("Dimensiones_Mallas") + Str(AnchoEstandarMallas) + B1 + Str(LongitudEstandarMallas) + B1 +
           Str(AnchoMaximoMallas) + B1 + Str(LongitudMaximaMallas) + B1;
}

void EscribirTiposDeMalla(EscritorTexto& archivo)
{
    // Writes the types without the titles and without the "LIBRE" filter; the dimensions line
    // still closes them.
    EscribirTipos(archivo, false);
}

void GuardarLibreriaMallas(EscritorTexto& archivo)
{
    archivo.EscribirLinea(TituloMallas1);
    archivo.EscribirLinea(TituloMallas2);
    EscribirTipos(archivo, true);
}

bool GuardarLibreriaMallas()
{
    // Nothing is saved while MallasNoLeidas holds text; that text is shown as the message.
    if (!MallasNoLeidas.isEmpty()) {
        MsgBox(MallasNoLeidas);
        return false;
    }
    EscritorTexto archivo;
    // The save counts only when the close succeeds as well; otherwise the path and the writer's
    // error are shown.
    if (archivo.Abrir(RutaLocal(ArchivoLibreriaMallas))) {
        GuardarLibreriaMallas(archivo);
        if (archivo.Cerrar()) return true;
    }
    MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ArchivoLibreriaMallas + QStringLiteral("\r") +
           archivo.Error());
    return false;
}

void LeerRenglonMalla(int16_t i, const QString& linea, int16_t aBase, int16_t aTrabajo)
{
    if (!IndiceValido(i)) {
        return;
    }
    TipoMalla r;
    // With aBase set, the record also goes into slot 0 of the working or copy table, as scratch,
    // and into MallasBase[i].
    const int16_t destino = aBase != 0 ? 0 : i;
    int16_t c = 0;
    SepareCampos(linea, c, 0);
    const auto& T = CamposTexto;
    const auto& V = CamposValor;
    // The record is built in a local and stored whole at the end, so the target is never left
    // half-filled.
    for (int k = 1; k <= 10; ++k) {
        r.Nomenclatura[k] = T[k];
    }
    r.PesoPorMetroCuadrado = V[11];
    r.DiametroLongitudinal = V[12];
    r.SeparacionLongitudinal = V[13];
    r.DiametroTransversal = V[14];
    r.SeparacionTransversal = V[15];
    r.Precio = V[16];
    r.AnchoEstandar = V[17];
    r.LongitudEstandar = V[18];
    r.ReferenciaEstandar = T[19];
    r.ReferenciaEspecial = T[20];
    r.Longitud50DiametrosLongitudinal = V[21];
    r.Longitud50DiametrosTransversal = V[22];
    int s = 0;
    // A line of exactly 42 fields is read without a mark field: the mark is 0 and the further
    // names are read one field earlier, from field 23.
    if (c == 42) {
        s = -1;
        r.Marca = 0;
    } else {
        r.Marca = V[23] != 0 ? -1 : 0;
    }
    // Here the 50-diameter defaults are 0.05 times the diameter, with no LongitudEnUnidades.
    if (r.Longitud50DiametrosLongitudinal <= 0) {
        r.Longitud50DiametrosLongitudinal = 0.05f * r.DiametroLongitudinal;
    }
    if (r.Longitud50DiametrosTransversal <= 0) {
        r.Longitud50DiametrosTransversal = 0.05f * r.DiametroTransversal;
    }
    if (r.AnchoEstandar <= 0) {
        r.AnchoEstandar = AnchoEstandarMallas;
    }
    if (r.AnchoEstandar <= 0) {
        r.AnchoEstandar = LongitudEnUnidades(2.35f);
    }
    if (r.LongitudEstandar <= 0) {
        r.LongitudEstandar = LongitudEstandarMallas;
    }
    if (r.LongitudEstandar <= 0) {
        r.LongitudEstandar = LongitudEnUnidades(6.0f);
    }
    for (int k = 11; k <= MaxNombresMalla; ++k) {
        r.Nomenclatura[k] = T[k + 13 + s];
    }
    // A package count below 1 means no limit and becomes 9999.
    r.MallasPorPaquete = V[44] < 1 ? int16_t(9999) : CInt(V[44]);
    r.FabricacionEspecial = V[45] != 0 ? -1 : 0;
    r.Norma = T[46];
    r.AnchoMaximoFabricacion = V[47];
    r.LongitudMaximaFabricacion = V[48];
    if (r.AnchoMaximoFabricacion <= 0) {
        // The default maximum manufacturing width is 6.0 in the Pellux edition and 2.9 in every
        // other edition.
        r.AnchoMaximoFabricacion = EdicionActiva.Pellux ? 6.0f : 2.9f;
    }
    if (r.LongitudMaximaFabricacion <= 0) {
        r.LongitudMaximaFabricacion = 7.1f;
    }
    r.ReferenciaSuperEspecial = T[49];
    r.SoloEnDimensionesEstandar = V[50] != 0 ? -1 : 0;
    r.UnidadReferenciaEstandar = Unidad(T[51]);
    r.UnidadReferenciaEspecial = Unidad(T[52]);
    r.UnidadReferenciaSuperEspecial = Unidad(T[53]);
    // Negative store numbers are raised to 0.
    r.BodegaEstandar = std::max<int16_t>(CInt(V[54]), 0);
    r.BodegaEspecial = std::max<int16_t>(CInt(V[55]), 0);
    r.BodegaSuperespecial = std::max<int16_t>(CInt(V[56]), 0);
    r.Fy = V[57] > 0 ? V[57] : 420.0f;
    r.PermitirEdicionDiametros = V[58] != 0 ? -1 : 0;
    r.AnchoMaximoTransporte = V[59] > 0 ? V[59] : 2.5f;
    r.LongitudMaximaTransporte = V[60] > 0 ? V[60] : 12.0f;
    r.AnchoMinimoFabricacion = V[61];
    r.LongitudMinimaFabricacion = V[62];
    r.CantidadEspeciales = CInt(V[63]);
    // aTrabajo picks the working table or the copy table as the target.
    if (aTrabajo != 0) {
        Mallas[destino] = r;
    } else {
        MallasCopia[destino] = r;
    }
    if (aBase != 0) {
        MallasBase[i] = r;
    }
}

void LeerTiposDeMallaLibreria(LectorTexto& archivo, int16_t aTrabajo)
{
    TablaMallas& tabla = aTrabajo != 0 ? Mallas : MallasCopia;
    int16_t& cantidad = aTrabajo != 0 ? NumeroMallas : NumeroMallasCopia;
    // The size defaults are reset in the current unit on each read, so a library with no
    // dimensions line gets these.
    AnchoEstandarMallas = LongitudEnUnidades(2.35f);
    LongitudEstandarMallas = LongitudEnUnidades(6.0f);
    AnchoMaximoMallas = LongitudEnUnidades(2.8f);
    LongitudMaximaMallas = LongitudEnUnidades(7.0f);
    for (TipoMalla& m : tabla) {
        VaciarRegistroMalla(m);
    }
    cantidad = 0;
    int n = 0;
    while (!archivo.FinDeArchivo()) {
        ++n;
        // A dropped line moves n back, so the MaxMallas cap counts kept types rather than lines
        // read.
        if (n > MaxMallas) {
            break;
        }
        LineaLeida = archivo.LeerLinea();
        int16_t c = 0;
        SepareCampos(LineaLeida, c, 0);
        if (CierraLibreria(CamposTexto[1])) {
            break;
        }
        // The dimensions line sets the standard size from fields 2 and 3 and ends the types;
        // nothing after it is read.
        if (CamposTexto[1] == QStringLiteral("Dimensiones_Mallas")) {
            AnchoEstandarMallas = CamposValor[2];
            LongitudEstandarMallas = CamposValor[3];
            AnchoMaximoMallas = LongitudEnUnidades(2.8f);
            LongitudMaximaMallas = LongitudEnUnidades(7.0f);
            break;
        }
        cantidad = static_cast<int16_t>(n);
        bool guardar = false;
        // Lines of 7 fields or fewer use the oldest layout and lines of 16 or more use the full
        // one; lines of 8 to 15 fields are dropped.
        if (c <= 7) {
            TipoMalla m;
            guardar = LeerRenglonAntiguo(m, c, n);
            if (guardar) {
                tabla[n] = m;
            }
        } else if (c >= 16) {
            // This writes straight into slot n. When the type is then dropped, the record stays in
            // that slot until a later kept line overwrites it.
            LeerRenglonMalla(static_cast<int16_t>(n), LineaLeida, 0, aTrabajo);
            const TipoMalla& m = tabla[n];
            guardar = m.DiametroLongitudinal > 0 && m.DiametroTransversal > 0 && m.SeparacionLongitudinal > 0 &&
                      m.SeparacionTransversal > 0;
        }
        // For example, a valid line, then an 8-field line, then a valid line: n goes 1, back to 1,
        // then 2, so the count is 2.
        if (!guardar) {
            --n;
            cantidad = static_cast<int16_t>(n);
        }
    }
}

void LeerLibreriaMallas(int16_t conTitulos, LectorTexto& archivo)
{
    const QString titulo1 = archivo.LeerLinea();
    const QString titulo2 = archivo.LeerLinea();
    if (conTitulos != 0) {
        TituloMallas1 = titulo1;
        TituloMallas2 = titulo2;
    } else {
        // Without titles, LineaLeida holds the second title line until the type loop replaces it
        // with each line it reads.
        LineaLeida = titulo2;
    }
    LeerTiposDeMallaLibreria(archivo, conTitulos);
}

bool LeerLibreriaMallas(int16_t conTitulos)
{
    LectorTexto archivo;
    // There is no default path here: the file is opened as ArchivoLibreriaMallas names it.
    switch (archivo.Abrir(ArchivoLibreriaMallas)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox(QStringLiteral("No se encontró el archivo ") + ArchivoLibreriaMallas);
            return false;
        case LecturaOpcional::Fallo:
            // A library read cut short is never taken for a library with fewer meshes.
            MsgBox(MensajeNoSePudoLeer(ArchivoLibreriaMallas, archivo.Motivo()));
            return false;
    }
    LeerLibreriaMallas(conTitulos, archivo);
    return true;
}

QString RutaBaseDeDatosMallasEdicion()
{
    const Edicion& e = EdicionActiva;
    const size_t centro = static_cast<size_t>(std::clamp<int>(CentroActual, 0, MaxCentros));
    const size_t bodega = static_cast<size_t>(std::clamp<int>(BodegaActual, 0, 1));
    // Editions with per-centre libraries use the centre's network libraries folder; the others use
    // the data folder of the store and centre.
    const QString carpeta = e.EdicionLibreriasPorCentro ? CarpetaLibreriasRed[centro] : CarpetasBodega[bodega][centro];
    QString nombre;
    // The first matching flag decides. The Vimbre edition and the two-store editions share one
    // catalogue name, chosen by SubCodigo.
    if (e.Ulmeta) nombre = QStringLiteral("\\Ulmeta.mll2");
    else if (e.Krastel) nombre = QStringLiteral("\\Krastel.mll2");
    else if (e.Fendra) nombre = QStringLiteral("\\Fendra.mll2");
    else if (e.Quillon) nombre = QStringLiteral("\\Quillon.mll2");
    else if (e.Vastrel) nombre = QStringLiteral("\\Vastrel.mll2");
    else if (e.Vimbre || e.EdicionDosBodegas || e.EdicionDosBodegasA || e.EdicionDosBodegasB)
        nombre = (e.SubCodigo == 0 || e.SubCodigo == 206) ? QStringLiteral("\\RYWVimbre.MLL2")
                                                          : QStringLiteral("\\RYW.MLL2");
    else if (e.Marbeta) nombre = QStringLiteral("\\MaBe.mll2");
    else if (e.Pellux) nombre = QStringLiteral("\\Pellux.mll2");
    else if (e.Halvern) nombre = QStringLiteral("\\Halvern.mll2");
    else if (e.Ostrine) nombre = QStringLiteral("\\Ostrine.mll2");
    else if (e.Torvalle) nombre = QStringLiteral("\\Torv.mll2");
    else if (e.Curvane) nombre = QStringLiteral("\\Curvane.mll2");
    else if (e.Oxtal) nombre = QStringLiteral("\\Oxtal.mll2");
    else if (e.QW) nombre = QStringLiteral("\\QW.mll2");
    else if (e.Tesmar) nombre = QStringLiteral("\\Tesmar.mll2");
    else if (e.Quenzel) nombre = QStringLiteral("\\Quenzel.mll2");
    else return UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.mll"));
    // An edition with no catalogue gets ultimo.mll in the program folder, and the folder chosen
    // above is not used.
    return UnirRuta(carpeta, nombre);
}

bool GuardarBaseDeDatosMallasEdicion()
{
    if (!MallasNoLeidas.isEmpty()) {
        MsgBox(MallasNoLeidas);
        return false;
    }
    QStringList lineas;
    lineas << TituloMallas1 << TituloMallas2;
    // A negative NumeroMallasBase writes no types, and a count over MaxMallas is capped at
    // MaxMallas.
    const int n = std::clamp<int>(NumeroMallasBase, 0, MaxMallas);
    for (int i = 1; i <= n; ++i) {
        const QString linea = LineaTipoMallaBaseDeDatos(static_cast<int16_t>(i));
        // Types named "LIBRE" are left out, so the types after them still load.
        if (SeLeeEnLibreria(linea)) {
            lineas << linea;
        }
    }
    // The dimensions line goes last, because a reader stops at it.
    lineas << LineaDimensionesMallas();
    return GuardarCatalogoCompartido(RutaBaseDeDatosMallasEdicion(), lineas);
}
