// The criteria file of new ERP items: four criterion records per item code, grouped by criterion.
#include "erp/ItemsERP.h"

namespace {

const QString PlantillaCabecera = QStringLiteral("\\EstructuraCriteriosItemCabecera.txt");
const QString PlantillaRegistro = QStringLiteral("\\EstructuraCriteriosItem.txt");
const QString PlantillaPie = QStringLiteral("\\EstructuraCriteriosItemPie.txt");
// A criterion record has ten fields, addressed 1 to 10; slot 0 of the record stays unused.
constexpr int LineasRegistro = 10;
constexpr int LineasCabecera = 5;

}  // namespace

// Gives the code written into field 10. Criteria 1 to 3 depend only on whether the kind is
// Refuerzo, and criterion 4 has one code per kind. A criterion outside 1 to 4 gives the empty
// text.
QString ValorCriterio(TipoEstructura tipo, int16_t criterio, const QString& codigo) {
    switch (criterio) {
        case 1:
            return QStringLiteral("1");
        case 2:
            return tipo == TipoEstructura::Refuerzo ? QStringLiteral("144") : QStringLiteral("120");
        case 3:
            return tipo == TipoEstructura::Refuerzo ? QStringLiteral("1160") : QStringLiteral("1220");
        case 4:
            switch (tipo) {
                case TipoEstructura::Refuerzo:
                    // A code that contains "SE" or is longer than 22 characters gets 1163:
                    // "B-SE-12" gives 1163, and a 10-character code without "SE" gives 1162.
                    return codigo.contains(QLatin1String("SE")) || codigo.size() > 22 ? QStringLiteral("1163")
                                                                                      : QStringLiteral("1162");
                case TipoEstructura::Joist:
                    return QStringLiteral("1222");
                case TipoEstructura::Pasajuntas:
                    return QStringLiteral("1221");
                case TipoEstructura::Pilotes:
                    return QStringLiteral("1223");
            }
            break;
        default:
            break;
    }
    return QString();
}

// The running number is raised only after the template was read, so a failed read returns false
// with numero and registro unchanged.
bool EscribirCriteriosItem(TipoEstructura tipo, const QString& codigo, float& numero, int16_t criterio,
                           QString& registro) {
    RegistroERP campos(LineasRegistro + 1);
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaRegistro), LineasRegistro, campos)) return false;
    numero += 1;
    // After the header numbered 1, the first criterion record is numbered 2.
    campos[1] = NumeroDeRegistro(numero);
    campos[8] = CampoTexto(codigo, 50);
    // Criterion 4 gives "0004", whose right three characters are "004".
    campos[9] = CampoTexto((QStringLiteral("000") + QString::number(criterio)).right(3), 3);
    campos[10] = CampoTexto(ValorCriterio(tipo, criterio, codigo), 4);
    registro = UnirRegistro(campos);
    return true;
}

// Each wrapper only fixes the kind.
bool EscribirCriteriosItemRefuerzo(const QString& codigo, float& numero, int16_t criterio, QString& registro) {
    return EscribirCriteriosItem(TipoEstructura::Refuerzo, codigo, numero, criterio, registro);
}
bool EscribirCriteriosItemJoist(const QString& codigo, float& numero, int16_t criterio, QString& registro) {
    return EscribirCriteriosItem(TipoEstructura::Joist, codigo, numero, criterio, registro);
}
bool EscribirCriteriosItemPasajuntas(const QString& codigo, float& numero, int16_t criterio, QString& registro) {
    return EscribirCriteriosItem(TipoEstructura::Pasajuntas, codigo, numero, criterio, registro);
}
bool EscribirCriteriosItemPilotes(const QString& codigo, float& numero, int16_t criterio, QString& registro) {
    return EscribirCriteriosItem(TipoEstructura::Pilotes, codigo, numero, criterio, registro);
}

bool RevisarPlantillasCriterios(TipoEstructura tipo) {
    return RevisarPlantillas(
        PlantillasDeArchivo(tipo, PlantillaCabecera, PlantillaRegistro, LineasRegistro, PlantillaPie));
}

// Lines come out as the header numbered 1, then the records grouped by criterion, then the footer.
// With codes A and B the order is A1 B1 A2 B2 A3 B3 A4 B4, numbered 2 to 9, and the footer is 10.
// With no codes there are only header 1 and footer 2. A failed template read returns false and
// leaves the lines built so far.
bool ArmarArchivoCriterios(TipoEstructura tipo, const QStringList& codigos, QStringList& lineas) {
    // Cleared so that lines already in the caller's list never reach the file.
    lineas.clear();
    // The footer is read into the header's fields: a field its template leaves alone keeps the
    // header's value.
    RegistroERP cabecera(LineasCabecera + 1);
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaCabecera), LineasCabecera, cabecera)) return false;
    float numero = 1;
    cabecera[1] = NumeroDeRegistro(numero);
    lineas << UnirRegistro(cabecera);
    // Criterion is the outer loop, so each criterion's records sit together.
    for (int16_t criterio = 1; criterio <= 4; ++criterio)
        for (const QString& codigo : codigos) {
            QString registro;
            if (!EscribirCriteriosItem(tipo, codigo, numero, criterio, registro)) return false;
            lineas << registro;
        }
    if (!LeerPlantillaRevisada(RutaPlantilla(tipo, PlantillaPie), LineasCabecera, cabecera)) return false;
    numero += 1;
    cabecera[1] = NumeroDeRegistro(numero);
    lineas << UnirRegistro(cabecera);
    return true;
}

// All three templates are checked before any line is built, and the file is written only when the
// whole list was built.
bool GenerarArchivoCriterios(TipoEstructura tipo, const QStringList& codigos, const QString& ruta) {
    if (!RevisarPlantillasCriterios(tipo)) return false;
    QStringList lineas;
    if (!ArmarArchivoCriterios(tipo, codigos, lineas)) return false;
    return EscribirArchivosDeItems({{ruta, lineas}});
}

bool GenerarArchivoCriteriosRefuerzo(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoCriterios(TipoEstructura::Refuerzo, codigos, ruta);
}
bool GenerarArchivoCriteriosJoist(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoCriterios(TipoEstructura::Joist, codigos, ruta);
}
bool GenerarArchivoCriteriosPasajuntas(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoCriterios(TipoEstructura::Pasajuntas, codigos, ruta);
}
bool GenerarArchivoCriteriosPilotes(const QStringList& codigos, const QString& ruta) {
    return GenerarArchivoCriterios(TipoEstructura::Pilotes, codigos, ruta);
}
