// Bill-of-materials files for the ERP: for every new item and every operation centre of the
// template's centre list, one record per component (item code and quantity) and, for joists, dowel
// baskets and pile cages, one waste record. The header, the body records and the footer are filled
// into the business's templates of the product kind.
//
// The whole file is gathered in memory and put in place only when complete, so a writer that stops
// (a template that cannot be used, a dowel or coil missing from its table, a file that cannot be
// written) leaves no partial file behind.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <functional>

#include "cartilla/AnalizarLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/LaminasMalla.h"
#include "catalogos/Mallas.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "erp/CodigosERP.h"
#include "erp/EstructurasERP.h"
#include "erp/PlantillasERP.h"
#include "especiales/NumerosEspeciales.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

namespace {

constexpr int CamposRegistro = 28;
constexpr int CamposCabecera = 5;
// The reinforcement records of up to 50 centres; joists, dowel baskets and piles up to 10.
constexpr int MaxCentrosRefuerzo = 50;
constexpr int MaxCentrosProducto = 10;

const QString Desperdicio = QStringLiteral("CHATFIG");

QString Plantilla(TipoEstructura tipo, const char* nombre) {
    return CarpetaPlantillas(tipo) + QStringLiteral("\\") + QString::fromLatin1(nombre);
}
QString PlantillaCabecera(TipoEstructura tipo) {
    return Plantilla(tipo, "EstructuraListaDeMaterialesCabecera.txt");
}
QString PlantillaPie(TipoEstructura tipo) {
    return Plantilla(tipo, "EstructuraListaDeMaterialesPie.txt");
}
QString PlantillaRegistro(TipoEstructura tipo) {
    return Plantilla(tipo, "EstructuraListaDeMateriales.txt");
}

// A quantity rounded to two decimals through its text, as the ERP reads it back.
float DosDecimales(float valor) {
    return static_cast<float>(Val(Format(valor, QStringLiteral("#####.00"))));
}

QString CampoPesoItem(float peso) {
    return FormatoNumerico(DosDecimales(peso), 19, 4, 1);
}
QString CampoCantidad(float cantidad) {
    return FormatoNumerico(DosDecimales(cantidad), 16, 6, 1);
}

// The line analysed into record 0, stopping at the first refused check.
void Analizar(const QString& linea) {
    QString salida;
    int16_t columna = -1;
    AnalizarLinea(linea, 0, 0, salida, columna, 0);
}

// Field 20 carries today's date, which also becomes the date of the open schedule.
QString FechaDeHoy() {
    const QDate hoy = Hoy();
    FechaCartilla.Dia = static_cast<int16_t>(hoy.day());
    FechaCartilla.Mes = static_cast<int16_t>(hoy.month());
    FechaCartilla.Ano = static_cast<int16_t>(hoy.year());
    return hoy.toString(QStringLiteral("yyyyMMdd"));
}

const TipoBarra& BarraDe(int16_t indice) {
    static const TipoBarra ninguna{};
    if (indice < 1 || indice > MaxBarras) return ninguna;
    return Barras[size_t(indice)];
}

float PesoPorMetro(int16_t indice) {
    return BarraDe(indice).W[BaseDePesos == 1 ? 1 : 0];
}

// The record template of one item and the centre codes it lists.
struct PlantillaItem {
    RegistroERP campos;
    QStringList centros;
};

// Reads the record template of the kind afresh. The centre list is the edition's sub-code unless a
// "CENTRO_OPERACIONES" line lists the codes after its first field. False, with its message shown,
// when the template cannot be used or lists more centres than the kind keeps.
bool LeerPlantillaItem(TipoEstructura tipo, PlantillaItem& p) {
    const QString ruta = PlantillaRegistro(tipo);
    if (!RevisarPlantillas({{ruta, CamposRegistro}})) return false;
    p.campos.assign(CamposRegistro + 1, QString());
    p.centros = QStringList{TextoPlano(EdicionActiva.SubCodigo)};
    QString motivo;
    const LecturaOpcional leida = LeerPlantilla(
        ruta, CamposRegistro, p.campos,
        [&p](int, const QString& linea) {
            int16_t n = 0;
            SepareCampos(linea, n, 0);
            p.centros.clear();
            for (int k = 2; k <= n; ++k) p.centros << CamposTexto[size_t(k)];
        },
        &motivo);
    if (leida != LecturaOpcional::Leido) {
        MsgBox(MensajePlantillaNoLeida(ruta, leida, motivo));
        return false;
    }
    const int maximo = tipo == TipoEstructura::Refuerzo ? MaxCentrosRefuerzo : MaxCentrosProducto;
    if (p.centros.size() > maximo) {
        MsgBox(QStringLiteral("No se puede usar la plantilla ") + ruta + QStringLiteral(": tiene ") +
               TextoPlano(int32_t(p.centros.size())) + QStringLiteral(" centros de operación y se admiten hasta ") +
               TextoPlano(int32_t(maximo)));
        return false;
    }
    return true;
}

// Field 11 of the joist, dowel-basket and pile records: the code in three digits, "202" for "0".
QString CentroDeProducto(const QString& codigo) {
    if (codigo == QLatin1String("0")) return QStringLiteral("202");
    return (QStringLiteral("000") + codigo).right(3);
}

// Completes one record: the next running number in field 1 and its position in field 13.
QString CerrarRegistro(RegistroERP& campos, float& numero, int posicion) {
    numero += 1;
    campos[1] = NumeroDeRegistro(numero);
    campos[13] = FormatoNumerico(float(posicion), 4, 0, 0);
    return UnirRegistro(campos);
}

struct Componente {
    QString codigo;
    float cantidad = 0;
};

// The records of one item as the file writer gets them, centre by centre in list order.
struct RegistrosItem {
    QString codigo;
    QStringList registros;
};

enum class Resultado {
    Escrito,          // the item's records are built
    FaltaComponente,  // a dowel or coil item is missing; its message has been shown
    Fallo,            // a template could not be used; its message has been shown
};

// The component records of every centre, then the waste record: joists, dowel baskets and piles.
void RegistrosDeProducto(PlantillaItem& p, float& numero, const std::vector<Componente>& componentes, float desperdicio,
                         RegistrosItem& salida) {
    for (const QString& codigoCentro : p.centros) {
        const QString centro = CentroDeProducto(codigoCentro);
        p.campos[11] = centro;
        int posicion = 0;
        for (const Componente& c : componentes) {
            p.campos[15] = CampoTexto(c.codigo, 50);
            p.campos[19] = CampoCantidad(c.cantidad);
            p.campos[24] = QStringLiteral("0");
            p.campos[25] = QStringLiteral("000.0000");
            p.campos[27] = QStringLiteral("MP") + centro;
            posicion += 10;
            salida.registros << CerrarRegistro(p.campos, numero, posicion);
        }
        p.campos[15] = CampoTexto(Desperdicio, 50);
        p.campos[19] = CampoCantidad(desperdicio);
        p.campos[24] = QStringLiteral("1");
        p.campos[25] = QStringLiteral("030.0000");
        p.campos[27] = QStringLiteral("PP") + centro;
        posicion += 10;
        salida.registros << CerrarRegistro(p.campos, numero, posicion);
    }
}

Resultado EscribirListaDeMaterialesRefuerzo(const QString& linea, float& numero, RegistrosItem& salida) {
    Analizar(linea);
    const LineaAnalizada r = LineasAnalizadas[0];
    PlantillaItem p;
    if (!LeerPlantillaItem(TipoEstructura::Refuerzo, p)) return Resultado::Fallo;
    salida.codigo = CodigoItemRefuerzo(linea);
    p.campos[8] = CampoTexto(salida.codigo, 50);
    p.campos[18] = CampoPesoItem(r.Peso);
    p.campos[20] = FechaDeHoy();

    const TipoMalla& malla = Mallas[size_t(std::clamp<int>(r.IndiceMalla, 0, MaxMallas))];
    const bool dosDiametros = std::fabs(malla.DiametroLongitudinal - malla.DiametroTransversal) > 0.01f;
    CalculoMalla calculo;
    if (dosDiametros) {
        calculo.IndiceMalla = r.IndiceMalla;
        calculo.Ancho = LongitudEnUnidades(r.AnchoLamina);
        calculo.Largo = LongitudEnUnidades(r.LargoLamina);
        calculo.PeloAncho1 = LongitudEnUnidades(r.Extremo1);
        calculo.PeloAncho2 = LongitudEnUnidades(r.Extremo2);
        calculo.PeloLargo1 = LongitudEnUnidades(r.Extremo3);
        calculo.PeloLargo2 = LongitudEnUnidades(r.Extremo4);
        CalcularMalla(calculo);
    }
    for (const QString& centro : p.centros) {
        p.campos[11] = centro;
        p.campos[27] = QStringLiteral("PP") + centro;
        p.campos[15] = CampoTexto(CodigoVGSegunDiametro(malla.DiametroLongitudinal), 50);
        p.campos[19] = CampoCantidad(dosDiametros ? calculo.PesoLongitudinales : r.Peso);
        salida.registros << CerrarRegistro(p.campos, numero, 10);
        if (dosDiametros) {
            p.campos[15] = CampoTexto(CodigoVGSegunDiametro(malla.DiametroTransversal), 50);
            p.campos[19] = CampoCantidad(calculo.PesoTransversales);
            salida.registros << CerrarRegistro(p.campos, numero, 20);
        }
    }
    return Resultado::Escrito;
}

Resultado EscribirListaDeMaterialesJoist(const QString& linea, float& numero, const DisenoJoist& disenoDado,
                                         RegistrosItem& salida) {
    PlantillaItem p;
    if (!LeerPlantillaItem(TipoEstructura::Joist, p)) return Resultado::Fallo;
    salida.codigo = disenoDado.Referencia;
    if (salida.codigo.isEmpty()) salida.codigo = CodigoItemJoist(linea);
    p.campos[8] = CampoTexto(salida.codigo, 50);
    const bool conDiseno = disenoDado.PesoTotal > 0;
    float peso = disenoDado.PesoTotal;
    if (!conDiseno) {
        Analizar(linea);
        peso = LineasAnalizadas[0].Peso;
    }
    p.campos[18] = CampoPesoItem(peso);
    p.campos[20] = FechaDeHoy();
    const DisenoJoist diseno = conDiseno ? disenoDado : CalcularJoistDeLinea(linea);

    // Each angle and bar carries 2.5 % waste; the joist gives up the sum of them.
    std::vector<Componente> componentes;
    float desperdicio = 0;
    std::array<float, 4> desperdicioAngulo{}, desperdicioBarra{};
    for (int i = 1; i <= 3; ++i) {
        desperdicioAngulo[size_t(i)] = DosDecimales(diseno.PesosAngulos[size_t(i)] * 0.025f);
        desperdicioBarra[size_t(i)] = DosDecimales(diseno.PesosBarras[size_t(i)] * 0.025f);
        desperdicio += desperdicioAngulo[size_t(i)] + desperdicioBarra[size_t(i)];
    }
    for (int i = 1; i <= 3; ++i)
        if (diseno.PesosAngulos[size_t(i)] > 0.0001f)
            componentes.push_back(
                {diseno.ReferenciasAngulos[size_t(i)], diseno.PesosAngulos[size_t(i)] + desperdicioAngulo[size_t(i)]});
    for (int i = 1; i <= 3; ++i)
        if (diseno.PesosBarras[size_t(i)] > 0.0001f)
            componentes.push_back(
                {diseno.ReferenciasBarras[size_t(i)], diseno.PesosBarras[size_t(i)] + desperdicioBarra[size_t(i)]});
    RegistrosDeProducto(p, numero, componentes, desperdicio, salida);
    return Resultado::Escrito;
}

Resultado EscribirListaDeMaterialesPasajuntas(const QString& linea, float& numero, RegistrosItem& salida) {
    Analizar(linea);
    const float pesoLinea = LineasAnalizadas[0].Peso;
    PlantillaItem p;
    if (!LeerPlantillaItem(TipoEstructura::Pasajuntas, p)) return Resultado::Fallo;
    salida.codigo = CodigoItemPasajunta(linea);
    p.campos[8] = CampoTexto(salida.codigo, 50);
    p.campos[18] = CampoPesoItem(pesoLinea);
    p.campos[20] = FechaDeHoy();

    DatosPasajuntas d;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPasajuntas(d, linea, mensaje, cantidad);
    const int16_t fila = IndicePasadorPorDiametro(d.BarraPasadores, d.LongitudPasador);
    if (fila < 1 || fila > NumeroPasadoresPasajuntas) {
        MsgBox(QStringLiteral("No se encontró un pasador con un diámetro de ") +
               especiales::TextoGeneral(BarraDe(d.BarraPasadores).Diametro) + QStringLiteral("mm y una longitud de ") +
               especiales::TextoGeneral(d.LongitudPasador) + QStringLiteral(" metros"));
        return Resultado::FaltaComponente;
    }

    // The dowels by the piece; the bars by weight with their waste, one component per bar type.
    std::vector<Componente> componentes;
    componentes.push_back({PasadoresPasajuntas[size_t(fila)].Item, float(d.NumeroPasadores)});
    float bastones = d.PesoBastonesConDesperdicio;
    const bool lateralesEnBastones = d.BarraLaterales == d.BarraBastones;
    const bool rigidizadoresEnBastones = d.BarraRigidizadores == d.BarraBastones;
    const bool rigidizadoresEnLaterales =
        !rigidizadoresEnBastones && !lateralesEnBastones && d.BarraRigidizadores == d.BarraLaterales;
    if (lateralesEnBastones) bastones += d.PesoLateralesConDesperdicio;
    if (rigidizadoresEnBastones) bastones += d.PesoRigidizadoresConDesperdicio;
    componentes.push_back({BarraDe(d.BarraBastones).RefPosformados, bastones});
    if (!lateralesEnBastones) {
        float laterales = d.PesoLateralesConDesperdicio;
        if (rigidizadoresEnLaterales) laterales += d.PesoRigidizadoresConDesperdicio;
        componentes.push_back({BarraDe(d.BarraLaterales).RefPosformados, laterales});
    }
    if (!rigidizadoresEnBastones && !rigidizadoresEnLaterales)
        componentes.push_back({BarraDe(d.BarraRigidizadores).RefPosformados, d.PesoRigidizadoresConDesperdicio});
    const float desperdicio =
        (d.PesoLateralesConDesperdicio + d.PesoBastonesConDesperdicio + d.PesoRigidizadoresConDesperdicio) -
        (d.PesoLaterales + d.PesoBastones + d.PesoRigidizadores);
    RegistrosDeProducto(p, numero, componentes, desperdicio, salida);
    return Resultado::Escrito;
}

// Adds a weight to the component of the same bar type, or starts one.
void SumarPorBarra(std::vector<int16_t>& barras, std::vector<float>& pesos, int16_t barra, float peso) {
    for (size_t k = 0; k < barras.size(); ++k)
        if (barras[k] == barra) {
            pesos[k] += peso;
            return;
        }
    barras.push_back(barra);
    pesos.push_back(peso);
}

Resultado EscribirListaDeMaterialesPilotes(const QString& linea, float& numero, RegistrosItem& salida) {
    Analizar(linea);
    const float pesoLinea = LineasAnalizadas[0].Peso;
    PlantillaItem p;
    if (!LeerPlantillaItem(TipoEstructura::Pilotes, p)) return Resultado::Fallo;
    salida.codigo = CodigoItemPilote(linea);
    p.campos[8] = CampoTexto(salida.codigo, 50);
    p.campos[18] = CampoPesoItem(pesoLinea);
    p.campos[20] = FechaDeHoy();

    DatosPilote pilote;
    QString mensaje;
    int32_t cantidad = 0;
    RevisarLineaPilote(pilote, linea, mensaje, cantidad);
    const float desperdicio = pilote.PesoTotalAjustado - pilote.PesoTotal;

    // Longitudinal bars by weight with 2.5 % waste, one component per bar type in order of first use.
    std::vector<int16_t> barras;
    std::vector<float> pesosBarras;
    const int tramos = std::clamp<int>(pilote.NumeroTramos, 0, MaxTramosPilote);
    for (int i = 0; i < tramos; ++i) {
        const TramoBarras& t = pilote.Tramos[size_t(i)];
        SumarPorBarra(barras, pesosBarras, t.IndiceBarra,
                      PesoPorMetro(t.IndiceBarra) * pilote.LongitudBarra[size_t(i)] * float(t.Cantidad));
    }
    // Coils by weight, the rings counted with the first spiral section.
    std::vector<int16_t> rollos;
    std::vector<float> pesosRollos;
    const int espirales = std::clamp<int>(pilote.NumeroEspirales, 0, MaxEspiralesPilote);
    for (int j = 0; j < espirales; ++j) {
        const int16_t barra = pilote.Espirales[size_t(j)].IndiceBarra;
        float longitud = pilote.LongitudEspiral[size_t(j)];
        if (j == 0) longitud += pilote.LongitudAros;
        SumarPorBarra(rollos, pesosRollos, barra, PesoPorMetro(barra) * longitud);
    }

    std::vector<Componente> componentes;
    for (size_t k = 0; k < barras.size(); ++k)
        componentes.push_back({BarraDe(barras[k]).RefPosformados, pesosBarras[k] * 1.025f});
    for (size_t k = 0; k < rollos.size(); ++k) {
        const float diametro = BarraDe(rollos[k]).Diametro;
        const QString item = ItemChipaPorDiametro(diametro);
        if (item.isEmpty()) {
            MsgBox(QStringLiteral(
                       "No es posible construir las estructuras por falta del item para el rollo de diámetro ") +
                   Str(diametro) + QStringLiteral(" mm"));
            return Resultado::FaltaComponente;
        }
        componentes.push_back({item, pesosRollos[k]});
    }
    RegistrosDeProducto(p, numero, componentes, desperdicio, salida);
    return Resultado::Escrito;
}

using EscritorDeItem = std::function<Resultado(int indice, float& numero, RegistrosItem& salida)>;

// The file of one kind: header, the records of every item whose code has not come before, footer.
// `mensajeParada` is shown when an item misses a component; nothing is written then.
bool EscribirArchivoMateriales(TipoEstructura tipo, int cantidad, const QString& ruta, const EscritorDeItem& escritor,
                               const QString& mensajeParada) {
    if (!RevisarPlantillas({{PlantillaCabecera(tipo), CamposCabecera},
                            {PlantillaPie(tipo), CamposCabecera},
                            {PlantillaRegistro(tipo), CamposRegistro}}))
        return false;
    ReemplazoArchivo salida;
    QString error;
    if (!salida.Abrir(RutaLocal(ruta), &error)) {
        MsgBox(QStringLiteral("No se pudo crear el archivo ") + ruta);
        return false;
    }
    const QString fin = QStringLiteral("\r\n");
    RegistroERP extremos;
    QString motivo;
    LecturaOpcional lectura = LeerPlantilla(PlantillaCabecera(tipo), CamposCabecera, extremos, {}, &motivo);
    if (lectura != LecturaOpcional::Leido) {
        MsgBox(MensajePlantillaNoLeida(PlantillaCabecera(tipo), lectura, motivo));
        return false;
    }
    float numero = 1;
    extremos[1] = NumeroDeRegistro(numero);
    QString texto = UnirRegistro(extremos) + fin;

    if (tipo == TipoEstructura::Pasajuntas) {
        if (NumeroPasadoresPasajuntas < 1) LeerPasadoresPasajuntas();
        if (NumeroPasadoresPasajuntas < 1) {
            MsgBox(mensajeParada);
            return false;
        }
    }

    QStringList escritos;
    for (int i = 0; i < cantidad; ++i) {
        RegistrosItem item;
        switch (escritor(i, numero, item)) {
            case Resultado::Escrito:
                break;
            case Resultado::FaltaComponente:
                MsgBox(mensajeParada);
                return false;
            case Resultado::Fallo:
                return false;
        }
        // A code already written keeps its first records; the numbers this item took stay unused.
        if (escritos.contains(item.codigo)) continue;
        escritos << item.codigo;
        for (const QString& registro : item.registros) texto += registro + fin;
    }

    lectura = LeerPlantilla(PlantillaPie(tipo), CamposCabecera, extremos, {}, &motivo);
    if (lectura != LecturaOpcional::Leido) {
        MsgBox(MensajePlantillaNoLeida(PlantillaPie(tipo), lectura, motivo));
        return false;
    }
    numero += 1;
    extremos[1] = NumeroDeRegistro(numero);
    texto += UnirRegistro(extremos) + fin;
    if (!salida.Completar(HaciaWindows1252(texto), &error)) {
        MsgBox(QStringLiteral("No se pudo escribir el archivo ") + ruta);
        return false;
    }
    return true;
}

}  // namespace

bool GenerarListaDeMaterialesRefuerzo(const QStringList& lineas, const QString& ruta) {
    return EscribirArchivoMateriales(
        TipoEstructura::Refuerzo, int(lineas.size()), ruta,
        [&](int i, float& numero, RegistrosItem& salida) {
            return EscribirListaDeMaterialesRefuerzo(lineas[i], numero, salida);
        },
        QString());
}

bool GenerarListaDeMaterialesJoist(const QStringList& lineas, const QString& ruta, const DisenosJoist& disenos) {
    return EscribirArchivoMateriales(
        TipoEstructura::Joist, int(lineas.size()), ruta,
        [&](int i, float& numero, RegistrosItem& salida) {
            // A line without a design of its own is designed from the line.
            const DisenoJoist diseno = size_t(i) < disenos.size() ? disenos[size_t(i)] : DisenoJoist{};
            return EscribirListaDeMaterialesJoist(lineas[i], numero, diseno, salida);
        },
        QString());
}

bool GenerarListaDeMaterialesPasajuntas(const QStringList& lineas, const QString& ruta) {
    return EscribirArchivoMateriales(
        TipoEstructura::Pasajuntas, int(lineas.size()), ruta,
        [&](int i, float& numero, RegistrosItem& salida) {
            return EscribirListaDeMaterialesPasajuntas(lineas[i], numero, salida);
        },
        QStringLiteral("No es posible crear estructuras para pasajuntas"));
}

bool GenerarListaDeMaterialesPilotes(const QStringList& lineas, const QString& ruta) {
    return EscribirArchivoMateriales(
        TipoEstructura::Pilotes, int(lineas.size()), ruta,
        [&](int i, float& numero, RegistrosItem& salida) {
            return EscribirListaDeMaterialesPilotes(lineas[i], numero, salida);
        },
        QStringLiteral("No es posible crear estructuras para Pilotes"));
}
