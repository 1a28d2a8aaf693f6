// The items file of new ERP items, one record per distinct item code, and the set of three files
// (items, criteria, parameters) that each product kind writes for its new items.
#include "erp/ItemsERP.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/CalculoMalla.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Consecutivos.h"
#include "erp/CodigosERP.h"
#include "erp/EstructurasERP.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

const QString PlantillaCabecera = QStringLiteral("\\EstructuraItemCabecera.txt");
const QString PlantillaRegistro = QStringLiteral("\\EstructuraItem.txt");
const QString PlantillaPie = QStringLiteral("\\EstructuraItemPie.txt");
constexpr int LineasRegistro = 47;
constexpr int LineasCabecera = 5;

// What the record of one item needs from its line.
struct DatosItem {
    QString codigo;
    QString descripcionLarga;
    QString descripcionCorta;
    float pesoUnitario = 0;        // kg of one piece
    float longitudReferencia = 0;  // m over which the weight per metre is taken
};

// A weight rounded to hundredths (through its text, read back in single precision) in a field of 11
// characters with four decimals: 12.5 gives 000012.5000.
QString CampoPeso(float peso) {
    const float redondeado = static_cast<float>(Val(Format(peso, QStringLiteral("00000.00"))));
    return FormatoNumerico(redondeado, 11, 4, 1);
}

QString NombreBarra(int16_t indice) {
    return Barras[size_t(std::clamp<int>(indice, 0, MaxBarras))].Nomenclatura[1];
}

// The record of an item from its data: template, record number, code, descriptions, weights and
// today's date, which also becomes the open schedule's date. A line that gives no code or no length
// to take the weight per metre over is one the interpreter refuses: it makes no record.
bool ArmarRegistroItem(TipoEstructura tipo, const QString& linea, const DatosItem& d, float& numero,
                       QString& registro) {
    const float porMetro = d.longitudReferencia > 0 ? d.pesoUnitario / d.longitudReferencia : 0.0f;
    if (d.codigo.isEmpty() || !(d.longitudReferencia > 0) || !std::isfinite(d.pesoUnitario) ||
        !std::isfinite(porMetro)) {
        MsgBox(QStringLiteral("No se puede crear el item de la línea ") + linea.trimmed() +
               QStringLiteral(": la línea no es válida"));
        return false;
    }
    RegistroERP campos(LineasRegistro + 1);
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaRegistro), LineasRegistro, campos)) return false;
    numero += 1;
    campos[1] = NumeroDeRegistro(numero);
    campos[8] = CampoTexto(d.codigo, 50);
    campos[9] = CampoTexto(d.descripcionLarga, 40);
    campos[10] = CampoTexto(d.descripcionCorta, 20);
    campos[28] = campos[36] = campos[40] = CampoPeso(porMetro);
    campos[38] = campos[39] = CampoPeso(d.pesoUnitario);
    const QDate hoy = Hoy();
    campos[44] = QString::asprintf("%04d%02d%02d", hoy.year(), hoy.month(), hoy.day());
    FechaCartilla.Dia = static_cast<int16_t>(hoy.day());
    FechaCartilla.Mes = static_cast<int16_t>(hoy.month());
    FechaCartilla.Ano = static_cast<int16_t>(hoy.year());
    registro = UnirRegistro(campos);
    return true;
}

// Writes the record of the line at `indice` and answers its code.
using EscritorDeItem = std::function<bool(int indice, float& numero, QString& registro, QString& codigo)>;

// The items file and, for the distinct codes it holds in the order they first occur, the criteria
// and parameters files. Every template is checked and all three files are built before any of them
// is written.
bool GenerarArchivosDeItems(TipoEstructura tipo, int cantidad, const EscritorDeItem& escribir, const QString& rutaItems,
                            const QString& rutaCriterios, const QString& rutaParametros) {
    if (!RevisarPlantillas(
            PlantillasDeArchivo(tipo, PlantillaCabecera, PlantillaRegistro, LineasRegistro, PlantillaPie)) ||
        !RevisarPlantillasCriterios(tipo) || !RevisarPlantillasParametros(tipo))
        return false;

    QStringList items;
    RegistroERP cabecera(LineasCabecera + 1);
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaCabecera), LineasCabecera, cabecera)) return false;
    float numero = 1;
    cabecera[1] = NumeroDeRegistro(numero);
    items << UnirRegistro(cabecera);

    QStringList codigos;
    for (int i = 0; i < cantidad; ++i) {
        QString registro, codigo;
        if (!escribir(i, numero, registro, codigo)) return false;
        if (codigos.contains(codigo)) {
            // An item already declared: its record is dropped and so is the number it took.
            numero -= 1;
            continue;
        }
        codigos << codigo;
        items << registro;
    }

    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaPie), LineasCabecera, cabecera)) return false;
    numero += 1;
    cabecera[1] = NumeroDeRegistro(numero);
    items << UnirRegistro(cabecera);

    QStringList criterios, parametros;
    if (!ArmarArchivoCriterios(tipo, codigos, criterios) || !ArmarArchivoParametros(tipo, codigos, parametros))
        return false;
    return EscribirArchivosDeItems({{rutaItems, items}, {rutaCriterios, criterios}, {rutaParametros, parametros}});
}

}  // namespace

QString RutaPlantilla(TipoEstructura tipo, const QString& nombre) {
    return CarpetaPlantillas(tipo) + nombre;
}

bool LeerPlantillaRevisada(const QString& ruta, int lineas, RegistroERP& registro, const AlLeerCentro& alCentro) {
    QString motivo;
    const LecturaOpcional lectura = LeerPlantilla(ruta, lineas, registro, alCentro, &motivo);
    if (lectura == LecturaOpcional::Leido) return true;
    MsgBox(MensajePlantillaNoLeida(ruta, lectura, motivo));
    return false;
}

std::vector<PlantillaRequerida> PlantillasDeArchivo(TipoEstructura tipo, const QString& cabecera,
                                                    const QString& registro, int lineasRegistro, const QString& pie) {
    return {{RutaPlantilla(tipo, cabecera), LineasCabecera},
            {RutaPlantilla(tipo, registro), lineasRegistro},
            {RutaPlantilla(tipo, pie), LineasCabecera}};
}

bool EscribirArchivosDeItems(const std::vector<ArchivoDeItems>& archivos) {
    auto fallo = [](const QString& ruta, const QString& error) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo ") + ruta + QStringLiteral("  ") + error);
        return false;
    };
    // What each target held before, to put back when a later file of the set cannot be put in place.
    struct Anterior {
        bool existia = false;
        QByteArray contenido;
    };
    std::vector<Anterior> anteriores(archivos.size());
    std::vector<std::unique_ptr<ReemplazoArchivo>> reemplazos;
    for (size_t k = 0; k < archivos.size(); ++k) {
        const QString local = RutaLocal(archivos[k].ruta);
        reemplazos.push_back(std::make_unique<ReemplazoArchivo>());
        QString error;
        // The temporary files opened so far go with their owners.
        if (!reemplazos.back()->Abrir(local, &error)) return fallo(archivos[k].ruta, error);
        // A previous file that cannot be looked at or read whole could not be put back: it is not replaced.
        switch (LeerArchivoSiExiste(local, anteriores[k].contenido, &error)) {
            case LecturaOpcional::Fallo:
                return fallo(archivos[k].ruta, error);
            case LecturaOpcional::Leido:
                anteriores[k].existia = true;
                break;
            case LecturaOpcional::NoExiste:
                break;
        }
    }
    // Every file is written whole before any is put in place: a full disk stops the set with every
    // target as it was.
    for (size_t k = 0; k < archivos.size(); ++k) {
        QByteArray bytes;
        for (const QString& linea : archivos[k].lineas) bytes += HaciaWindows1252(linea) + "\r\n";
        QString error;
        if (!reemplazos[k]->Agregar(bytes.constData(), bytes.size(), &error)) return fallo(archivos[k].ruta, error);
    }
    for (size_t k = 0; k < archivos.size(); ++k) {
        QString error;
        if (reemplazos[k]->Completar(&error)) continue;
        fallo(archivos[k].ruta, error);
        // The set is only of use whole: the files of it already in place go back to what they held.
        for (size_t j = 0; j < k; ++j) {
            const QString local = RutaLocal(archivos[j].ruta);
            const bool devuelto = anteriores[j].existia ? ReemplazarArchivo(local, anteriores[j].contenido, &error)
                                                        : QFile::remove(local);
            if (!devuelto)
                MsgBox(QStringLiteral("No fue posible devolver el archivo ") + archivos[j].ruta +
                       QStringLiteral(" a su contenido anterior  ") + error);
        }
        return false;
    }
    return true;
}

bool EscribirItemRefuerzo(const QString& linea, float& numero, QString& registro, QString& codigo) {
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(linea, 0, 0, salida, columna, 0);
    const LineaAnalizada r = LineasAnalizadas[0];
    DatosItem d;
    codigo = d.codigo = CodigoItemRefuerzo(linea);
    if (!d.codigo.isEmpty()) {
        const TipoMalla& m = Mallas[size_t(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))];
        const bool cuadrada = std::fabs(m.SeparacionLongitudinal - m.SeparacionTransversal) < 0.001f;
        d.descripcionCorta = (cuadrada ? QStringLiteral("MQ_") : QStringLiteral("MR_")) +
                             Format(m.DiametroLongitudinal * 10.0f, QStringLiteral("00")) +
                             Format(m.DiametroTransversal * 10.0f, QStringLiteral("00")) +
                             Format(m.SeparacionLongitudinal * 1000.0f, QStringLiteral("000")) +
                             Format(m.SeparacionTransversal * 1000.0f, QStringLiteral("000"));
        d.descripcionLarga = QStringLiteral("MALLA ESP XY ") +
                             Format(m.SeparacionLongitudinal * 100.0f, QStringLiteral("00")) + QStringLiteral("X") +
                             Format(m.SeparacionTransversal * 100.0f, QStringLiteral("00")) + QStringLiteral(" ") +
                             Format(m.DiametroLongitudinal, QStringLiteral("0.0")) + QStringLiteral("X") +
                             Format(m.DiametroTransversal, QStringLiteral("0.0"));
        const QString medidas = QStringLiteral(" ") + Format(r.AnchoLamina, QStringLiteral("0.00")) +
                                QStringLiteral("*") + Format(r.LargoLamina, QStringLiteral("0.00"));
        if (EsMallaEspecial(linea)) {
            d.descripcionCorta += QStringLiteral(" E ");
            d.descripcionLarga += medidas;
        } else if (EsMallaSuperEspecial(linea)) {
            d.descripcionCorta += QStringLiteral(" SE ");
            d.descripcionLarga += medidas + QStringLiteral(" Px") +
                                  Format(r.Extremo1 + r.Extremo2, QStringLiteral("0.00")) + QStringLiteral("Py") +
                                  Format(r.Extremo3 + r.Extremo4, QStringLiteral("0.00"));
        }
        d.pesoUnitario = r.Peso;
        d.longitudReferencia = r.LargoLamina;
    }
    return ArmarRegistroItem(TipoEstructura::Refuerzo, linea, d, numero, registro);
}

bool EscribirItemJoist(const QString& linea, float& numero, QString& registro, QString& codigo,
                       const DisenoJoist& diseno) {
    const DisenoJoist enUso = diseno.PesoTotal > 0 ? diseno : CalcularJoistDeLinea(linea);
    DatosItem d;
    codigo = d.codigo = !diseno.Referencia.isEmpty() ? diseno.Referencia : CodigoItemJoist(linea);
    int16_t campos = 0;
    SepareCampos(linea, campos, 0);
    d.descripcionLarga = d.descripcionCorta = QStringLiteral("Joist ") + CamposTexto[3] + QStringLiteral(" L=") +
                                              Format(enUso.Longitud, QStringLiteral("###0.00 m"));
    d.pesoUnitario = enUso.PesoTotal;
    d.longitudReferencia = enUso.Longitud;
    return ArmarRegistroItem(TipoEstructura::Joist, linea, d, numero, registro);
}

bool EscribirItemPasajuntas(const QString& linea, float& numero, QString& registro, QString& codigo) {
    DatosPasajuntas p;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(p, linea, respuesta, cantidad);
    DatosItem d;
    codigo = d.codigo = CodigoItemPasajunta(linea);
    const QString barra = NombreBarra(p.BarraPasadores);
    d.descripcionLarga = QStringLiteral("PJUNTA L") + Format(p.Longitud, QStringLiteral("###0.00m")) +
                         QStringLiteral("Xh") + Format(p.Altura, QStringLiteral("0.00m")) + QStringLiteral("XP") +
                         barra + QStringLiteral("X") + Format(p.LongitudPasador, QStringLiteral("0.00m")) +
                         QStringLiteral("X") + TextoPlano(int32_t(p.NumeroPasadores));
    d.descripcionCorta = QStringLiteral("P") + Format(p.Longitud, QStringLiteral("###.00")) + QStringLiteral("h") +
                         Format(p.Altura, QStringLiteral("#.00")) + barra +
                         Format(p.LongitudPasador, QStringLiteral("#.00"));
    d.pesoUnitario = p.PesoTotalConDesperdicio;
    d.longitudReferencia = p.Longitud;
    return ArmarRegistroItem(TipoEstructura::Pasajuntas, linea, d, numero, registro);
}

bool EscribirItemPilotes(const QString& linea, float& numero, QString& registro, QString& codigo) {
    DatosPilote p;
    QString respuesta;
    int32_t cantidad = 0;
    RevisarLineaPilote(p, linea, respuesta, cantidad);
    DatosItem d;
    codigo = d.codigo = CodigoItemPilote(linea);
    const QString barra = NombreBarra(p.Tramos[0].IndiceBarra);
    // The turns of the spiral sections, the running total rounded after each section.
    int32_t vueltas = 0;
    const int secciones = std::clamp<int>(p.NumeroEspirales, 0, MaxEspiralesPilote);
    for (int k = 0; k < secciones; ++k)
        vueltas = CLng(static_cast<float>(static_cast<float>(vueltas) + p.Espirales[size_t(k)].Vueltas));
    d.descripcionLarga = QStringLiteral("CANASTA Dia") + Format(p.Diametro, QStringLiteral("###0.00m")) +
                         QStringLiteral("XLon") + Format(p.LongitudTotal, QStringLiteral("###0.00m")) + barra +
                         QStringLiteral("XES") + TextoPlano(vueltas);
    d.descripcionCorta = QStringLiteral("C D") + Format(p.Diametro, QStringLiteral("###0.0")) + QStringLiteral("L") +
                         Format(p.LongitudTotal, QStringLiteral("###0.0")) + barra + QStringLiteral("S") +
                         TextoPlano(vueltas);
    d.pesoUnitario = p.PesoTotal;
    d.longitudReferencia = p.LongitudTotal;
    return ArmarRegistroItem(TipoEstructura::Pilotes, linea, d, numero, registro);
}

bool GenerarArchivoItemsRefuerzo(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                 const QString& rutaParametros) {
    return GenerarArchivosDeItems(
        TipoEstructura::Refuerzo, int(lineas.size()),
        [&](int i, float& n, QString& r, QString& c) { return EscribirItemRefuerzo(lineas[i], n, r, c); }, rutaItems,
        rutaCriterios, rutaParametros);
}

bool GenerarArchivoItemsJoist(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                              const QString& rutaParametros, const DisenosJoist& disenos) {
    return GenerarArchivosDeItems(
        TipoEstructura::Joist, int(lineas.size()),
        [&](int i, float& n, QString& r, QString& c) {
            // A line beyond the designs given is designed from itself, as an entry with no design.
            const DisenoJoist diseno = size_t(i) < disenos.size() ? disenos[size_t(i)] : DisenoJoist{};
            return EscribirItemJoist(lineas[i], n, r, c, diseno);
        },
        rutaItems, rutaCriterios, rutaParametros);
}

bool GenerarArchivoItemsPasajuntas(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                   const QString& rutaParametros) {
    return GenerarArchivosDeItems(
        TipoEstructura::Pasajuntas, int(lineas.size()),
        [&](int i, float& n, QString& r, QString& c) { return EscribirItemPasajuntas(lineas[i], n, r, c); }, rutaItems,
        rutaCriterios, rutaParametros);
}

bool GenerarArchivoItemsPilotes(const QStringList& lineas, const QString& rutaItems, const QString& rutaCriterios,
                                const QString& rutaParametros) {
    return GenerarArchivosDeItems(
        TipoEstructura::Pilotes, int(lineas.size()),
        [&](int i, float& n, QString& r, QString& c) { return EscribirItemPilotes(lineas[i], n, r, c); }, rutaItems,
        rutaCriterios, rutaParametros);
}
