// The parameters file of new ERP items: one record per item code and operation centre.
#include "entorno/Edicion.h"
#include "erp/ItemsERP.h"
#include "plataforma/Dialogos.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

const QString PlantillaCabecera = QStringLiteral("\\EstructuraParametrosItemcabecera.txt");
const QString PlantillaRegistro = QStringLiteral("\\EstructuraParametrosItem.txt");
const QString PlantillaPie = QStringLiteral("\\EstructuraParametrosItemPie.txt");
// Records are built with LineasRegistro+1 slots so their fields are numbered from 1.
constexpr int LineasRegistro = 51;
// The header and footer templates are both read with this field count.
constexpr int LineasCabecera = 5;

// The centre codes of a "CENTRO_OPERACIONES" line: every field after the keyword's own.
QStringList CentrosDeLinea(const QString& linea) {
    // SepareCampos fills the shared CamposTexto with n fields; field 1 is the keyword itself,
    // hence the loop starts at 2.
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    QStringList centros;
    for (int k = 2; k <= n; ++k) centros << CamposTexto[size_t(k)];
    return centros;
}

// The record template read into `campos`, its centre list into `centros` (the edition's sub-code
// alone unless a centre line replaces it). False after one message when the template cannot be read
// or a centre line lists more centres than a record set holds.
bool LeerRegistroYCentros(TipoEstructura tipo, RegistroERP& campos, QStringList& centros) {
    // The default list, kept when the template has no centre line.
    centros = QStringList{TextoPlano(EdicionActiva.SubCodigo)};
    int lineaExcedida = 0;
    qsizetype centrosExcedidos = 0;
    const QString ruta = RutaPlantilla(tipo, PlantillaRegistro);
    // Runs for each centre line; a later line replaces the list of an earlier one, and only the
    // first line that lists too many centres is kept for the message.
    const bool leida = LeerPlantillaRevisada(ruta, LineasRegistro, campos, [&](int campo, const QString& linea) {
        const QStringList lista = CentrosDeLinea(linea);
        if (lista.size() > MaxCentrosParametros && lineaExcedida == 0) {
            lineaExcedida = campo;
            centrosExcedidos = lista.size();
        }
        centros = lista;
    });
    if (!leida) return false;
    // The over-long line is reported only after the whole template has been read.
    if (lineaExcedida != 0) {
        MsgBox(QStringLiteral("No se puede usar la plantilla ") + ruta + QStringLiteral(": la línea ") +
               TextoPlano(int32_t(lineaExcedida)) + QStringLiteral(" nombra ") + TextoPlano(int32_t(centrosExcedidos)) +
               QStringLiteral(" centros de operación y caben ") + TextoPlano(int32_t(MaxCentrosParametros)));
        return false;
    }
    return true;
}

}  // namespace

bool EscribirParametrosItem(TipoEstructura tipo, const QString& codigo, float& numero, int16_t& cantidad,
                            RegistrosParametros& registros) {
    // Reset because `cantidad` counts only this item's records, while `numero` keeps running
    // across the whole file.
    cantidad = 0;
    // Built once and reused for every centre, so a field not set for a centre carries over from
    // the one before.
    RegistroERP campos(LineasRegistro + 1);
    QStringList centros;
    if (!LeerRegistroYCentros(tipo, campos, centros)) return false;
    for (const QString& centro : centros) {
        numero += 1;
        // The number advances before each record: with the header numbered 1, an item with two
        // centres gets records 2 and 3.
        campos[1] = NumeroDeRegistro(numero);
        if (tipo == TipoEstructura::Refuerzo) {
            campos[8] = centro;
            // Centres with their own planning codes; any other keeps what the fields hold (the
            // template's text, or what the previous centre of this item left).
            QString planeacion;
            if (centro == QLatin1String("206"))
                planeacion = QStringLiteral("206");
            else if (centro == QLatin1String("201"))
                planeacion = QStringLiteral("217");
            else if (centro == QLatin1String("204"))
                planeacion = QStringLiteral("214");
            if (!planeacion.isEmpty()) campos[16] = campos[17] = planeacion;
            campos[38] = QStringLiteral("PP") + centro;
        } else {
            // Centre "0" is written as "202"; any other centre stands as listed.
            campos[8] = centro == QLatin1String("0") ? QStringLiteral("202") : centro;
            // The same planning code, with a trailing blank, for every centre of these types.
            campos[16] = campos[17] = QStringLiteral("204 ");
            // The centre padded with blanks and cut to four characters, so "202" gives "202 ".
            campos[35] = (campos[8] + QString(5, QLatin1Char(' '))).left(4);
            campos[38] = QStringLiteral("PT") + campos[8];
        }
        // The item code fills field 49 at width 50 in every record.
        campos[49] = CampoTexto(codigo, 50);
        // Pre-increment, so records sit in slots 1..cantidad.
        registros[size_t(++cantidad)] = UnirRegistro(campos);
    }
    return true;
}

bool EscribirParametrosItemRefuerzo(const QString& codigo, float& numero, int16_t& cantidad,
                                    RegistrosParametros& registros) {
    return EscribirParametrosItem(TipoEstructura::Refuerzo, codigo, numero, cantidad, registros);
}
bool EscribirParametrosItemJoist(const QString& codigo, float& numero, int16_t& cantidad,
                                 RegistrosParametros& registros) {
    return EscribirParametrosItem(TipoEstructura::Joist, codigo, numero, cantidad, registros);
}
bool EscribirParametrosItemPasajuntas(const QString& codigo, float& numero, int16_t& cantidad,
                                      RegistrosParametros& registros) {
    return EscribirParametrosItem(TipoEstructura::Pasajuntas, codigo, numero, cantidad, registros);
}
bool EscribirParametrosItemPilotes(const QString& codigo, float& numero, int16_t& cantidad,
                                   RegistrosParametros& registros) {
    return EscribirParametrosItem(TipoEstructura::Pilotes, codigo, numero, cantidad, registros);
}

bool RevisarPlantillasParametros(TipoEstructura tipo) {
    // Checks the header, record and footer templates and their field counts first.
    if (!RevisarPlantillas(
            PlantillasDeArchivo(tipo, PlantillaCabecera, PlantillaRegistro, LineasRegistro, PlantillaPie)))
        return false;
    RegistroERP campos(LineasRegistro + 1);
    QStringList centros;
    // Also reads the record template so a centre line with too many centres is reported before any
    // file is built.
    return LeerRegistroYCentros(tipo, campos, centros);
}

bool ArmarArchivoParametros(TipoEstructura tipo, const QStringList& codigos, QStringList& lineas) {
    lineas.clear();
    RegistroERP cabecera(LineasCabecera + 1);
    // Nothing is added after a header that cannot be read: the function returns with `lineas`
    // holding no lines.
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaCabecera), LineasCabecera, cabecera)) return false;
    // The header takes record number 1 and every later record counts on from it.
    float numero = 1;
    cabecera[1] = NumeroDeRegistro(numero);
    lineas << UnirRegistro(cabecera);
    for (const QString& codigo : codigos) {
        int16_t cantidad = 0;
        RegistrosParametros registros;
        if (!EscribirParametrosItem(tipo, codigo, numero, cantidad, registros)) return false;
        for (int k = 1; k <= cantidad; ++k) lineas << registros[size_t(k)];
    }
    // The footer is read into the header's record, with the header's field count.
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaPie), LineasCabecera, cabecera)) return false;
    // The footer takes the next number: with two items of one centre each, the records are 2 and 3
    // and the footer is 4.
    numero += 1;
    cabecera[1] = NumeroDeRegistro(numero);
    lineas << UnirRegistro(cabecera);
    return true;
}

bool GenerarArchivoParametros(TipoEstructura tipo, const QStringList& codigos, const QString& ruta) {
    // Any failure before EscribirArchivosDeItems returns false without writing.
    if (!RevisarPlantillasParametros(tipo)) return false;
    QStringList lineas;
    if (!ArmarArchivoParametros(tipo, codigos, lineas)) return false;
    return EscribirArchivosDeItems({{ruta, lineas}});
}

bool GenerarArchivoParametrosRefuerzo(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoParametros(TipoEstructura::Refuerzo, codigos, ruta);
}
bool GenerarArchivoParametrosJoist(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoParametros(TipoEstructura::Joist, codigos, ruta);
}
bool GenerarArchivoParametrosPasajuntas(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoParametros(TipoEstructura::Pasajuntas, codigos, ruta);
}
bool GenerarArchivoParametrosPilotes(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoParametros(TipoEstructura::Pilotes, codigos, ruta);
}
