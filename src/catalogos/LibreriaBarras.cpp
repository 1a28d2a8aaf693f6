/*
 * Reads and writes bar-type libraries as text: two title lines, then one line of space-separated
 * fields per bar type, ended by a line whose first field is empty or "LIBRE". LineaTipoBarra
 * writes a record's fields in the same numbered order in which LeerRenglonBarra reads them back
 * from the shared CamposTexto/CamposValor arrays that SepareCampos fills, so the two must change
 * together. A read fills Barras with whole records, after the titles have set the unit flags, or
 * fills BarrasCopia with the first 18 fields only. LineasLibreriaBarras drops lines that would end
 * a later read, and GuardarBaseDeDatosBarrasEdicion picks the edition's catalogue path and saves
 * BarrasBase there.
 */
#include "catalogos/LibreriaBarras.h"

#include "catalogos/CatalogoCompartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

QString ArchivoLibreriaBarras;
QString TituloBarras1;
QString TituloBarras2;

namespace {

// Separates the title text from the unit codes in the first title line: LineaTituloBarras writes
// it and LeerLibreriaBarras looks for it to split the two apart.
const QString kMarcaUnidades = QStringLiteral("\\|/");
const QString k3b = QStringLiteral("   ");
const QString k2b = QStringLiteral("  ");

// Text fields are written between double quotes, around what TextoEntreComillas makes of the text.
QString Citado(const QString& texto)
{
    return QLatin1Char('"') + TextoEntreComillas(texto) + QLatin1Char('"');
}

// Flags are stored as -1 for true and 0 for false, the same form that bandera in LeerRenglonBarra
// gives when reading.
int16_t Bandera(bool valor) { return valor ? -1 : 0; }

// A line whose first field is "LIBRE" (any letter case) or empty ends a library's type lines.
bool CierraLibreria(const QString& primerCampo)
{
    return primerCampo.isEmpty() || primerCampo.toUpper() == QStringLiteral("LIBRE");
}

// Reads the type lines into a table: the whole line into Barras, only its first 18 fields into the
// import buffer.
void LeerEnTabla(LectorTexto& archivo, TablaBarras& tabla, int16_t& cantidad, bool completa)
{
    // Every slot is cleared and the count reset first, so a shorter library leaves no types behind
    // from an earlier read.
    for (TipoBarra& b : tabla) {
        b = TipoBarra();
    }
    cantidad = 0;
    int n = 0;
    while (!archivo.FinDeArchivo()) {
        ++n;
        // The counter passes MaxBarras before a further line is taken, so at most MaxBarras lines
        // are read, into slots 1..MaxBarras; slot 0 is only cleared.
        if (n > MaxBarras) {
            break;
        }
        // SepareCampos fills the shared CamposTexto and CamposValor, numbered from 1, with the
        // field count in c; the branches below read those arrays.
        LineaLeida = archivo.LeerLinea();
        int16_t c = 0;
        SepareCampos(LineaLeida, c, 0);
        if (CierraLibreria(CamposTexto[1])) {
            break;
        }
        // The count is raised before the layout is chosen, so a line of an unknown layout still
        // takes a slot.
        cantidad = static_cast<int16_t>(n);
        TipoBarra& b = tabla[n];
        // The layout follows the field count: 5 is the shortest, 17 or more is the full one and 8
        // to 16 is a middle one. The c >= 17 tests come before c >= 8, so full lines never fall
        // into the middle layout.
        if (c == 5) {
            b.Nomenclatura[1] = CamposTexto[1];
            b.W[0] = CamposValor[2];
            b.W[1] = CamposValor[2];
            b.L = CamposValor[3];
            b.U = CamposValor[4];
            b.G = CamposValor[5];
            // The area is derived from the weight, and the diameter from the area as for a circle:
            // a weight of 0.994 gives an area of 126.7 and a diameter of about 12.70.
            b.Area = static_cast<float>(b.W[0] * 127.5);
            b.Diametro = static_cast<float>(std::sqrt(4.0 * b.Area / 3.14159265358979));
            b.Fy = 420;
        } else if (c >= 17 && completa) {
            // LeerRenglonBarra splits the line again, which overwrites the shared arrays; nothing
            // in this loop reads them after that.
            LeerRenglonBarra(b, LineaLeida);
        } else if (c >= 17) {
            for (int k = 1; k <= 10; ++k) {
                b.Nomenclatura[k] = CamposTexto[k];
            }
            b.W[0] = CamposValor[11];
            b.W[1] = CamposValor[11];
            b.L = CamposValor[12];
            b.U = CamposValor[13];
            b.G = CamposValor[14];
            b.Area = CamposValor[15];
            b.Diametro = CamposValor[16];
            // The import buffer keeps only fields 1..18; a zero or negative Fy becomes 420, as in
            // the layouts that carry no Fy field at all.
            b.Fy = CamposValor[17] > 0 ? CamposValor[17] : 420.0f;
            b.Precio = CamposValor[18];
        } else if (c >= 8) {
            b.Nomenclatura[1] = CamposTexto[1];
            b.Diametro = CamposValor[2];
            b.Area = CamposValor[3];
            b.W[0] = CamposValor[5];
            b.W[1] = CamposValor[5];
            b.L = CamposValor[6];
            b.U = CamposValor[7];
            b.G = CamposValor[8];
            b.Fy = 420;
        }
        // Any other number of fields leaves the record empty, but it is counted.
    }
}

}  // namespace

QString LineaTipoBarra(const TipoBarra& b)
{
    QString t;
    t.reserve(1024);
    // Each helper appends a value and then its separator. The order below is the field numbering
    // LeerRenglonBarra reads: names 1-10, W[0] 11, L 12, U 13, G 14, Area 15, Diametro 16, Fy 17,
    // Precio 18, and so on, so each field added here needs its matching read there.
    auto numero = [&t](float v, const QString& separador) { t += Str(v) + separador; };
    auto entero = [&t](int16_t v, const QString& separador) { t += Str(v) + separador; };
    auto texto = [&t](const QString& v, const QString& separador) { t += Citado(v) + separador; };
    for (int k = 1; k <= 10; ++k) {
        texto(b.Nomenclatura[k], k3b);
    }
    numero(b.W[0], k3b);
    numero(b.L, k3b);
    numero(b.U, k3b);
    numero(b.G, k3b);
    numero(b.Area, k3b);
    numero(b.Diametro, k3b);
    numero(b.Fy, k3b);
    numero(b.Precio, k3b);
    numero(b.Gananciadoblez, k3b);
    numero(b.Chatarra, k3b);
    for (int k = 1; k <= 3; ++k) {
        numero(b.LongitudEstandar[k], k3b);
    }
    for (int k = 1; k <= 3; ++k) {
        numero(b.LongitudFiguracion[k], k3b);
    }
    numero(b.Gmin180[0], k3b);
    numero(b.Gmin90[0], k3b);
    numero(b.GminFleje[0], k3b);
    for (int k = 1; k <= 3; ++k) {
        texto(b.RefLongitud[0][k], k3b);
    }
    texto(b.RefFigurada[0], k3b);
    numero(b.Reutilizable, k3b);
    numero(b.LongitudEstandar[4], k2b);
    numero(b.LongitudFiguracion[4], k2b);
    texto(b.RefLongitud[0][4], k3b);
    numero(b.LongitudMaximaFabricacion, k2b);
    entero(b.Estribadora, k2b);
    entero(b.SoloEstandar, k2b);
    entero(b.SoloPeso, k2b);
    texto(TextoFijo(b.Norma, 20), k2b);
    // The package weight is written as the whole number Int gives.
    numero(static_cast<float>(Int(b.PesoPaquete)), k2b);
    texto(TextoFijo(b.UnidadEstandar, 4), k2b);
    texto(TextoFijo(b.UnidadEstandarAlterna, 4), k2b);
    texto(TextoFijo(b.UnidadFigurado, 4), k2b);
    for (int k = 1; k <= 4; ++k) {
        entero(b.BodegaLongitud[k], k2b);
    }
    entero(b.BodegaFigurada, k2b);
    numero(b.W[1], k3b);
    for (int k = 1; k <= 4; ++k) {
        texto(b.RefLongitud[1][k], k3b);
    }
    texto(b.RefFigurada[1], k3b);
    // The declared count is written as it stands. Then come groups of four fields (length, store,
    // two references) for lengths 5 up to that count, capped at MaxLongitudesBarra;
    // LeerRenglonBarra steps over the same groups to find the fields that follow.
    entero(b.NumeroLongitudes, k2b);
    const int longitudes = std::min<int>(b.NumeroLongitudes, MaxLongitudesBarra);
    for (int k = 5; k <= longitudes; ++k) {
        numero(b.LongitudEstandar[k], k3b);
        entero(b.BodegaLongitud[k], k2b);
        texto(b.RefLongitud[0][k], k3b);
        texto(b.RefLongitud[1][k], k3b);
    }
    // BodegaChipa is text: it is written as the number Val takes from it and read back through
    // TextoPlano.
    t += Str(Val(b.BodegaChipa)) + k2b;
    texto(b.ReferenciaChipa, k2b);
    texto(b.UnidadChipa, k2b);
    numero(b.LongitudMaximaComercial, k2b);
    entero(b.FabricacionEspecial, k2b);
    numero(b.Gmin180[1], k3b);
    numero(b.Gmin90[1], k3b);
    numero(b.GminFleje[1], k3b);
    numero(b.Cuerpominimo, k3b);
    texto(b.RefPosformados, k2b);
    return t;
}

QString LineaTituloBarras(const QString& titulo)
{
    // The line is the title, four spaces, the marker and then RevisarGanchosMinimos with the two
    // unit flags, for example "Obra    \|/  -1   0   -1" for weight not in pounds and length in
    // feet.
    return titulo + QStringLiteral("    ") + kMarcaUnidades + k2b + QString::number(RevisarGanchosMinimos) + k3b +
           Str(Bandera(PesoEnLibras)) + k3b + Str(Bandera(LongitudEnPies));
}

QStringList LineasLibreriaBarras(const TablaBarras& tabla, int cantidad)
{
    QStringList lineas;
    std::vector<QString> textos;
    std::vector<float> valores;
    // The count is clamped to 0..MaxBarras, so a negative count gives no lines.
    const int n = std::clamp(cantidad, 0, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        QString linea = LineaTipoBarra(tabla[static_cast<size_t>(i)]);
        int16_t c = 0;
        // Splits into local vectors, so the shared CamposTexto, CamposValor and LineaLeida are not
        // disturbed if this runs in the middle of a read.
        SepareCamposEnArreglos(linea, textos, valores, c, 0);
        if (!CierraLibreria(textos[1])) {
            lineas << std::move(linea);
        }
    }
    return lineas;
}

void EscribirTiposDeBarra(EscritorTexto& archivo)
{
    // Unlike LineasLibreriaBarras, each line is written as is, with no check of its first field.
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        archivo.EscribirLinea(LineaTipoBarra(Barras[i]));
    }
}

void LeerRenglonBarra(TipoBarra& b, const QString& linea)
{
    int16_t c = 0;
    SepareCampos(linea, c, 0);
    const auto& T = CamposTexto;
    const auto& V = CamposValor;
    // Any non-zero value counts as set and is stored as -1.
    auto bandera = [&V](int k) -> int16_t { return V[k] != 0 ? -1 : 0; };
    for (int k = 1; k <= 10; ++k) {
        b.Nomenclatura[k] = T[k];
    }
    b.W[0] = V[11];
    b.L = V[12];
    b.U = V[13];
    b.G = V[14];
    b.Area = V[15];
    b.Diametro = V[16];
    b.Fy = V[17];
    b.Precio = V[18];
    b.Gananciadoblez = V[19];
    b.Chatarra = V[20];
    for (int k = 1; k <= 3; ++k) {
        // Standard lengths 1-3 come from fields 21-23, figuration lengths from 24-26 and their
        // references from the text fields 30-32.
        b.LongitudEstandar[k] = V[20 + k];
        b.LongitudFiguracion[k] = V[23 + k];
        b.RefLongitud[0][k] = T[29 + k];
    }
    b.Gmin180[0] = V[27];
    b.Gmin90[0] = V[28];
    b.GminFleje[0] = V[29];
    b.RefFigurada[0] = T[33];
    b.Reutilizable = V[34];
    b.LongitudEstandar[4] = V[35];
    b.LongitudFiguracion[4] = V[36];
    b.RefLongitud[0][4] = T[37];
    b.LongitudMaximaFabricacion = V[38];
    b.Estribadora = bandera(39);
    b.SoloEstandar = bandera(40);
    b.SoloPeso = bandera(41);
    b.Norma = TextoFijo(T[42], 20);
    b.PesoPaquete = V[43];
    b.UnidadEstandar = TextoFijo(T[44], 4);
    b.UnidadEstandarAlterna = TextoFijo(T[45], 4);
    b.UnidadFigurado = TextoFijo(T[46], 4);
    for (int k = 1; k <= 4; ++k) {
        b.BodegaLongitud[k] = CInt(V[46 + k]);
        b.RefLongitud[1][k] = T[52 + k];
    }
    b.BodegaFigurada = CInt(V[51]);
    b.W[1] = V[52];
    b.RefFigurada[1] = T[57];
    // The stated number of standard lengths places the fields that follow; only the lengths that
    // the record can hold are kept.
    const int declaradas = std::clamp<int>(CInt(V[58]), 0, 240);
    b.NumeroLongitudes = static_cast<int16_t>(std::min(declaradas, MaxLongitudesBarra));
    int p = 59;
    // For example, a declared 6 reads the groups at 59 and 63 and leaves p at 67, where the
    // trailing fields begin; with 4 or fewer declared, p stays at 59. Groups beyond
    // MaxLongitudesBarra are not stored but still move p on.
    for (int k = 5; k <= declaradas; ++k, p += 4) {
        if (k <= MaxLongitudesBarra) {
            b.LongitudEstandar[k] = V[p];
            b.BodegaLongitud[k] = CInt(V[p + 1]);
            b.RefLongitud[0][k] = T[p + 2];
            b.RefLongitud[1][k] = T[p + 3];
        }
    }
    // Trailing fields numbered above MaxCampos are taken as 0 or as empty text.
    auto valor = [&V](int k) { return k <= MaxCampos ? V[k] : 0.0f; };
    auto textoEn = [&T](int k) { return k <= MaxCampos ? T[k] : QString(); };
    b.BodegaChipa = TextoPlano(valor(p));
    b.ReferenciaChipa = textoEn(p + 1);
    b.UnidadChipa = textoEn(p + 2);
    b.LongitudMaximaComercial = valor(p + 3);
    b.FabricacionEspecial = valor(p + 4) != 0 ? -1 : 0;
    b.Gmin180[1] = valor(p + 5);
    b.Gmin90[1] = valor(p + 6);
    b.GminFleje[1] = valor(p + 7);
    b.Cuerpominimo = valor(p + 8);
    b.RefPosformados = textoEn(p + 9);

    // Defaults and corrections.
    if (b.Fy <= 0) {
        b.Fy = 420;
    }
    // Chatarra gets 1 when it is not positive. In editions without EdicionDosBodegas it is then
    // forced to 20, whatever the file says.
    if (b.Chatarra <= 0) {
        b.Chatarra = 1;
    }
    if (!EdicionActiva.EdicionDosBodegas) {
        b.Chatarra = 20;
    }
    if (b.Reutilizable < b.Chatarra) {
        // Reutilizable is kept above Chatarra: with Chatarra 20 and Reutilizable 6 it becomes
        // 20.01.
        b.Reutilizable = b.Chatarra + 0.01f;
    }
    if (b.LongitudMaximaFabricacion == 0) {
        // A maximum manufacturing length of 0 means unset and gets 12 in the Quillon edition and
        // 14 in every other edition.
        b.LongitudMaximaFabricacion = EdicionActiva.Quillon ? 12.0f : 14.0f;
    }
    // A blank unit becomes "KGS ", four characters like the TextoFijo width used for units.
    for (QString* unidad : {&b.UnidadEstandar, &b.UnidadEstandarAlterna, &b.UnidadFigurado}) {
        if (unidad->trimmed().isEmpty()) {
            *unidad = QStringLiteral("KGS ");
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (b.BodegaLongitud[k] < 0) {
            b.BodegaLongitud[k] = 0;
        }
    }
    if (b.BodegaFigurada < 0) {
        b.BodegaFigurada = 0;
    }
    // A missing second weight and missing second-set references fall back to the first set.
    if (b.W[1] <= 0) {
        b.W[1] = b.W[0];
    }
    for (int k = 1; k <= 4; ++k) {
        if (b.RefLongitud[1][k].isEmpty()) {
            b.RefLongitud[1][k] = b.RefLongitud[0][k];
        }
    }
    if (b.RefFigurada[1].isEmpty()) {
        b.RefFigurada[1] = b.RefFigurada[0];
    }
    // This runs after the manufacturing-length default, so a type that has neither value gets 12
    // or 14.
    if (b.LongitudMaximaComercial <= 0) {
        b.LongitudMaximaComercial = b.LongitudMaximaFabricacion;
    }
}

void LeerTiposDeBarraLibreria(LectorTexto& archivo, int16_t aBarras)
{
    // A non-zero aBarras reads whole records into Barras; zero reads only the first 18 fields of
    // each line into BarrasCopia.
    if (aBarras != 0) {
        LeerEnTabla(archivo, Barras, NumeroBarras, true);
    } else {
        LeerEnTabla(archivo, BarrasCopia, NumeroBarrasCopia, false);
    }
}

bool LeerLibreriaBarras(int16_t conTitulos)
{
    QString ruta = ArchivoLibreriaBarras;
    if (ruta.isEmpty()) {
        ruta = UnirRuta(CarpetaPrograma(), QStringLiteral("ultimo.brr"));
    }
    LectorTexto archivo;
    switch (archivo.Abrir(ruta)) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            MsgBox(QStringLiteral("No se encontró el archivo ") + ruta);
            return false;
        case LecturaOpcional::Fallo:
            // A library read cut short is never taken for a library with fewer bars.
            MsgBox(MensajeNoSePudoLeer(ruta, archivo.Motivo()));
            return false;
    }
    // Both title lines are always consumed, so type reading starts on the third line; without
    // titles they are thrown away.
    const QString titulo1 = archivo.LeerLinea();
    const QString titulo2 = archivo.LeerLinea();
    if (conTitulos != 0) {
        TituloBarras1 = titulo1;
        TituloBarras2 = titulo2;
        const qsizetype marca = TituloBarras1.indexOf(kMarcaUnidades);
        // On every read with titles this is set to -1, whether or not the marker is found; the
        // first code after the marker is not taken from the file.
        RevisarGanchosMinimos = -1;
        if (marca >= 0) {
            int16_t c = 0;
            // Only the text after the marker is split: from "  -1   0   -1", field 2 (0) clears
            // PesoEnLibras and field 3 (-1) sets LongitudEnPies. When the marker is missing, both
            // flags keep their values.
            SepareCampos(TituloBarras1.mid(marca + kMarcaUnidades.size()), c, 0);
            PesoEnLibras = CInt(CamposValor[2]) != 0;
            LongitudEnPies = CInt(CamposValor[3]) != 0;
            // This is called only after both unit flags hold the file's values.
            AjustarAUnidadesEstablecidas();
            TituloBarras1 = TituloBarras1.left(marca).trimmed();
        }
    }
    LeerTiposDeBarraLibreria(archivo, conTitulos);
    return true;
}

QString NombreArchivoBaseDeDatosBarras(int16_t& preguntar)
{
    const Edicion& e = EdicionActiva;
    // Only these editions have a named catalogue; any other edition gets an empty name and
    // BaseDePesos is left untouched.
    if (!(e.QW || e.Vimbre || e.Torvalle || e.Oxtal || e.Curvane || e.Tesmar || e.Halvern || e.Vastrel)) {
        return QString();
    }
    // Torvalle never asks and takes basis 1, though the NLIB.TXT branch below still replaces that
    // value when EdicionLibreriaEnArchivo is also set.
    if (e.Torvalle) {
        preguntar = 0;
        BaseDePesos = 1;
    }
    if (e.EdicionLibreriaEnArchivo) {
        // The basis is cleared before the read, so it stays 0 when NLIB.TXT cannot be read and
        // LeidoOAvisado says no.
        BaseDePesos = 0;
        const QString nlib = UnirRuta(CarpetaPrograma(), QStringLiteral("NLIB.TXT"));
        LectorTexto archivo;
        const LecturaOpcional lectura = archivo.Abrir(nlib);
        if (LeidoOAvisado(lectura, nlib, archivo.Motivo())) {
            // The basis indexes two-entry fields: anything but 0 and 1 is held to that range.
            BaseDePesos = static_cast<int16_t>(std::clamp<int>(CInt(archivo.LeerNumero()), 0, 1));
        }
    } else if (preguntar != 0 && e.SubCodigo != 0 && e.SubCodigo != 206) {
        const QString pregunta = QStringLiteral("Libreria de barras a utilizar 0=Pesos Comerciales  1=Pesos de Norma");
        const QString respuesta = InputBox(pregunta, pregunta, QStringLiteral("0"));
        // The answer is held to 0..1: for example, an answer of 7 gives basis 1.
        BaseDePesos = static_cast<int16_t>(std::clamp<int>(CInt(Val(respuesta)), 0, 1));
    }
    // The tests run in a fixed order, so when several edition flags are set the first match
    // decides. The names begin with a backslash and are joined to a folder by the caller.
    if (e.Vimbre) {
        return (e.SubCodigo != 0 && e.SubCodigo != 206) ? QStringLiteral("\\RYW.BRR2") : QStringLiteral("\\RYWVimbre.BRR2");
    }
    if (e.Torvalle) {
        return QStringLiteral("\\torv.BRR2");
    }
    if (e.Curvane) {
        return QStringLiteral("\\Curvane.BRR2");
    }
    if (e.Oxtal) {
        return QStringLiteral("\\oxtal.BRR2");
    }
    if (e.QW) {
        return QStringLiteral("\\qw.BRR2");
    }
    if (e.Tesmar) {
        return QStringLiteral("\\tesmar.BRR2");
    }
    if (e.Vastrel) {
        return QStringLiteral("\\Vastrel.BRR2");
    }
    return QString();  // Halvern
}

bool GuardarBaseDeDatosBarrasEdicion()
{
    const Edicion& e = EdicionActiva;
    // The store and centre are clamped before they index the folder tables.
    const int bodega = std::clamp<int>(BodegaActual, 0, 1);
    const int centro = std::clamp<int>(CentroActual, 0, MaxCentros);
    const QString datos = CarpetasBodega[bodega][centro];
    // The libraries folder of the current centre, where every installation of the centre takes its
    // copy of the catalogue from (not this installation's own copy).
    const QString librerias = CarpetaLibreriasRed[static_cast<size_t>(centro)];
    QString ruta;
    // The first matching edition flag decides. The editions from Ulmeta to Halvern save into their
    // store-and-centre data folder; Vastrel, Brontal and the named catalogues save into the
    // centre's network libraries folder.
    if (e.Ulmeta) {
        ruta = UnirRuta(datos, QStringLiteral("\\ulmeta.brr2"));
    } else if (e.Krastel) {
        ruta = UnirRuta(datos, QStringLiteral("\\Krastel.brr2"));
    } else if (e.Fendra) {
        ruta = UnirRuta(datos, QStringLiteral("\\Fendra.brr2"));
    } else if (e.Quillon) {
        ruta = UnirRuta(datos, QStringLiteral("\\Quillon.brr2"));
    } else if (e.Marbeta) {
        ruta = UnirRuta(datos, QStringLiteral("\\MABE.brr2"));
    } else if (e.Quenzel) {
        ruta = UnirRuta(datos, QStringLiteral("\\Quenzel.brr2"));
    } else if (e.Pellux) {
        ruta = UnirRuta(datos, QStringLiteral("\\pellux.brr2"));
    } else if (e.Dravon) {
        ruta = UnirRuta(datos, QStringLiteral("\\Dravon.brr2"));
    } else if (e.Halvern) {
        ruta = UnirRuta(datos, QStringLiteral("\\Halvern.brr2"));
    } else if (e.Vastrel) {
        ruta = UnirRuta(librerias, QStringLiteral("\\Vastrel.brr2"));
    } else if (e.Brontal) {
        ruta = UnirRuta(librerias, QStringLiteral("\\BRONTAL.brr2"));
    } else {
        // With preguntar at 0 nothing is asked, but the call can still set BaseDePesos (Torvalle,
        // NLIB.TXT).
        int16_t preguntar = 0;
        const QString nombre = NombreArchivoBaseDeDatosBarras(preguntar);
        if (!nombre.isEmpty()) {
            ruta = UnirRuta(librerias, nombre);
        } else {
            // With no edition name, the catalogue falls back to ultimo.brr in the program folder.
            ruta = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ultimo.brr"));
        }
    }
    QStringList lineas;
    // The first title is rebuilt with the unit codes in force now, so the saved file carries the
    // current units.
    lineas << LineaTituloBarras(TituloBarras1) << TituloBarras2;
    // The saved types come from BarrasBase, not from the working Barras table.
    lineas << LineasLibreriaBarras(BarrasBase, NumeroBarrasBase);
    return GuardarCatalogoCompartido(ruta, lineas);
}
