#include "cartilla/Recalculo.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "cartilla/AnalizarLinea.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Bodegas.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "especiales/Joist.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

FilasElemento Filas;
bool FilasIncompletas = false;

int16_t NumeroAcumulados = 0;
std::array<QString, MaxAcumulados + 1> TextoAcumulado;
std::array<double, MaxAcumulados + 1> CantidadAcumulada{};
std::array<float, 70 + 1> LongitudPorBarra{};
std::array<float, MaxItemsJoistResumen + 1> PesoPorItemJoist{};
float ConectoresAcumulados = 0;
float PesoPasajuntas = 0;
float PesoPilotes = 0;
std::array<float, 200 + 1> AreaMallasEstandar{};
std::array<float, 200 + 1> AreaMallasEspeciales{};
std::array<float, 200 + 1> AreaMallasSuperEspeciales{};

namespace {

const QString TextoConector = QStringLiteral("CONECTOR ");

// Adds pieces to entry k, the entry of the text (NumeroAcumulados + 1 when the text is new).
void AcumularEn(int16_t k, const QString& texto, double piezas) {
    if (k > MaxAcumulados) return;  // cannot happen: an element has at most 200 lines and connectors
    NumeroAcumulados = std::max(NumeroAcumulados, k);
    CantidadAcumulada[size_t(k)] += piezas;
    TextoAcumulado[size_t(k)] = texto;
}

// Adds pieces to the accumulated entry of a text (a new entry when the text is new).
void Acumular(const QString& texto, double piezas) {
    AcumularEn(BuscarAcumuladoPorTexto(texto), texto, piezas);
}

// The parts of a line's analysis that the sums read; a session holds one for every distinct line of
// a schedule, so it keeps these few numbers rather than the whole analysed record.
struct RegistroSumas {
    int32_t Cantidad = 0;
    int16_t TipoFigura = 0;
    int16_t IndiceBarra = 0;
    int16_t IndiceJoist = 0;
    int16_t IndiceMalla = 0;
    int16_t ConConectores = 0;
    int16_t MarcaPasajunta = 0;
    int16_t MarcaPilote = 0;
    float Longitud = 0;
    float LongitudCorte = 0;
    float Peso = 0;
    float AreaMalla = 0;

    RegistroSumas& operator=(const LineaAnalizada& r) {
        Cantidad = r.Cantidad;
        TipoFigura = r.TipoFigura;
        IndiceBarra = r.IndiceBarra;
        IndiceJoist = r.IndiceJoist;
        IndiceMalla = r.IndiceMalla;
        ConConectores = r.ConConectores;
        MarcaPasajunta = r.MarcaPasajunta;
        MarcaPilote = r.MarcaPilote;
        Longitud = r.Longitud;
        LongitudCorte = r.LongitudCorte;
        Peso = r.Peso;
        AreaMalla = r.AreaMalla;
        return *this;
    }
};

// What the recalculation needs of one definition line. Within one recalculation session the same
// text always gives the same data (the catalogues do not change meanwhile), so a long list analyses
// each distinct line once; the classes are found the first time they are asked. The one side effect
// of an analysis, the Pellux edition's promotion of a mesh name, is repeated for each occurrence.
struct DatosLinea {
    QString linea;            // the line as written
    QString clave;            // canonical text (drawing form written), once conClave
    bool conClave = false;    // clave and numeroClave are known
    int32_t numeroClave = 0;  // within a session, the same number for the same canonical text
    RegistroSumas registro;   // what the sums read of the analysis of the line
    int32_t conectores = 0;   // connectors implied by a joist line
    bool rectaEstandar = false;
    bool sinFigura = false;     // field 2 is M, CH or PQ: never a bent bar
    int8_t claseMalla = -1;     // 0 standard, 1 special, 2 super-special sheet; -1 until asked
    float factor = 0;           // standard-length position, negative for coils and bundles
    int16_t barraEstandar = 0;  // the bar type the standard line names
    double campo1 = 0;          // quantity field
    double campo4 = 0;          // weight field of a coil or bundle
    int16_t bodega = -2;        // -2 until asked
    QString nombreMalla;        // the mesh name a line met again looks up again (Pellux only)
    // Analysed for the sums alone, accepted, and neither a mesh sheet nor a special line: the same
    // definition with another plain quantity gives the same data but for the quantity.
    bool compartible = false;
    int8_t comercial = -1, figurada = -1, figuradaSinPeso = -1, porPeso = -1;  // -1 until asked

    static bool Pedir(int8_t& valor, bool (*calcular)(const QString&), const QString& linea) {
        if (valor < 0) valor = calcular(linea) ? 1 : 0;
        return valor == 1;
    }
    int16_t Bodega(const QString& linea) {
        if (bodega == -2) bodega = BodegaDeLinea(linea);
        return bodega;
    }
    // EsBarraComercial, without its own analysis of the line when the parts already known rule the
    // stirrup machine out (codes M and PQ, standard stock, or the bar, mesh and figure types).
    bool Comercial(const QString& linea) {
        if (comercial < 0 && !sinFigura &&
            (rectaEstandar || !PuedeSerComercial(registro.IndiceBarra, registro.IndiceMalla, registro.TipoFigura)))
            comercial = 0;
        return Pedir(comercial, EsBarraComercial, linea);
    }
    bool PorPeso(const QString& linea) { return Pedir(porPeso, EsBarraPorPeso, linea); }
    // EsBarraFigurada from the parts already known: not M, CH or PQ, not commercial, not standard
    // stock and, when asked, not by weight.
    bool Figurada(const QString& linea, bool excluirPorPeso) {
        int8_t& valor = excluirPorPeso ? figuradaSinPeso : figurada;
        if (valor < 0) {
            valor = !sinFigura && !Comercial(linea) && !rectaEstandar && !(excluirPorPeso && PorPeso(linea)) ? 1 : 0;
        }
        return valor == 1;
    }
    // The sheet class of a mesh line, told from its canonical text as the summaries read it.
    int8_t ClaseMalla() {
        if (claseMalla < 0) {
            const QString linea = QStringLiteral("1  ") + clave;
            claseMalla = EsMallaEstandar(linea) ? 0 : EsMallaEspecial(linea) ? 1 : 2;
        }
        return claseMalla;
    }
};

// Whether the canonical text of a line may be left for later: building it re-reads nothing for any
// kind but dowel baskets and pile cages, whose texts come from their own parsers; those lines build
// it at once, so that the records are analysed in the same order either way. `mayusculas` is the
// line upper-cased as the interpreter does it (a case-insensitive comparison folds some characters
// otherwise, and would miss a word the interpreter reads).
bool ClavePuedeEsperar(const QString& mayusculas) {
    return !mayusculas.contains(QLatin1String("PASAJUNTA")) && !mayusculas.contains(QLatin1String("PILOTE"));
}

// Whether the line holds a C, J or P in either case: a line without any names no connector, joist,
// dowel basket or pile cage, and most lines are told so without looking for the words.
bool TieneLetraDeEspeciales(const QString& linea) {
    for (const QChar c : linea) {
        const char16_t u = c.unicode() | 0x20;
        if (u == u'c' || u == u'j' || u == u'p') return true;
    }
    return false;
}

// conClave false: the canonical text is built only where the sums read it (mesh sheets, for their
// class); the analysis is the one TextoDeLinea starts with, into the same record.
void LlenarDatosLinea(const QString& linea, DatosLinea& d, bool conClave) {
    const bool especiales = TieneLetraDeEspeciales(linea);
    // The interpreter and the connector count read the line upper-cased this way.
    const QString mayusculas = especiales ? linea.toUpper() : QString();
    if (conClave || (especiales && !ClavePuedeEsperar(mayusculas))) {
        d.clave = TextoDeLinea(linea, -1, 0, 0, 0);
        d.conClave = true;
    } else {
        QString salida;
        int16_t columna = -1;
        const bool bien = AnalizarLinea(linea, 0, 0, salida, columna, 0) == QLatin1String("BIEN");
        if (!bien) {
            d.conClave = true;  // a line that does not analyse has the empty text
        } else if (LineasAnalizadas[0].TipoFigura == 7) {
            d.clave = TextoMallaCanonico(linea);
            d.conClave = true;
        }
        // The interpreter reads a plain quantity only to check it, except for mesh sheets, whose
        // special sizes ask for a least quantity; special lines read it with parsers of their own.
        d.compartible =
            bien && !especiales && LineasAnalizadas[0].TipoFigura != 7 && LineasAnalizadas[0].IndiceMalla == 0;
    }
    // The classification below analyses the line again into other records; the sums read the
    // analysis of the canonical text.
    d.registro = LineasAnalizadas[0];
    if (EdicionActiva.Pellux && d.registro.IndiceMalla > 0) d.nombreMalla = LineasAnalizadas[0].NombreMalla;
    d.rectaEstandar = EsBarraRectaEstandar(linea, d.factor);
    // The standard-stock test split the line: field 2 is the code the bent-bar test looks at.
    const QString codigo = CamposTexto[2].toUpper();
    d.sinFigura = codigo == QLatin1String("M") || codigo == QLatin1String("CH") || codigo == QLatin1String("PQ");
    if (d.rectaEstandar) {
        int16_t n = 0;
        SepareCampos(linea, n);
        d.campo1 = CamposValor[1];
        d.campo4 = CamposValor[4];
        if (d.factor < 0) {
            d.barraEstandar = IndiceBarraPorNomenclatura(CamposTexto[3]);
        } else {
            const bool v = CamposTexto[2].toUpper() == QStringLiteral("V");
            d.barraEstandar = IndiceBarraPorNomenclatura(v ? CamposTexto[3] : CamposTexto[2]);
        }
    }
    // Only a connector or joist line implies connectors.
    if (especiales &&
        (mayusculas.contains(QLatin1String("CONECTOR")) || mayusculas.contains(QLatin1String("JOIST"))))
        d.conectores = CantidadConectoresEnLinea(linea, -1);
}

// What a recalculation session remembers: the distinct lines with the position of each by text, a
// number for each canonical text, and where each canonical text stands among the accumulated
// entries of the element in hand, so that accumulating a line does not walk the entries already
// made. The tables are sized for the whole schedule when the session opens, so that a large
// schedule does not grow and move them line after line.
struct MemoriaSesion {
    int16_t lista = -1;  // the list of the first element recalculated: the tables are sized for it
    // By line of that list ((element - 1) * MaxLineas + line - 1): the line's place in datos, or -1.
    // Each summary of a session walks the same lines; the second and later ones find each line
    // here, checked against its text, instead of through the table by text.
    std::vector<int32_t> datoDeLinea;
    // By line of that list: the line's text when its place above was set, sharing its characters.
    // A later summary that meets the very same characters knows the line without comparing it.
    std::vector<QString> textoDeLinea;
    std::vector<DatosLinea> datos;
    QHash<QString, int32_t> lineas;  // by line text: its place in datos
    // While the summaries read the sums alone, a line with a plain quantity is found by its
    // definition (the line after the quantity): a long list repeats a few thousand definitions
    // with many quantities, and this table stays small where the one by line text would not.
    struct Definicion {
        QString texto;             // the definition
        int32_t otra = -1;         // the next definition of the same hash value, or -1
        int32_t base = -1;         // the place in datos of the line analysed for the definition
        bool compartible = false;  // its data serve the other quantities
        // The lines met with this definition: the form of their quantity and their place in datos.
        std::vector<std::pair<int64_t, int32_t>> lineas;
    };
    std::vector<Definicion> definiciones;
    // By the hash value of a definition's text: one more than the place of the last definition of
    // that value (the others follow from it), 0 for none. Found by a number, the text compared
    // once: a table by text would compare the texts of every entry it probes, each in memory of
    // its own.
    QHash<size_t, int32_t> definicionPorValor;
    // Lines looked up by definition, and those found: a list whose definitions hardly repeat gives
    // the table up, as it would only cost.
    int64_t vistasPorDefinicion = 0;
    int64_t halladasPorDefinicion = 0;
    bool porDefinicion = true;
    QHash<QString, int32_t> numeroDeClave;
    std::vector<int16_t> entradaDeClave;  // by canonical-text number: its accumulated entry
    std::vector<uint32_t> vueltaDeClave;  // by canonical-text number: the element pass that set it
    uint32_t vuelta = 0;                  // the current element pass
};

// Set while a SoloSumas lives.
bool SoloSumasActivo = false;

// The current recalculation session; none outside a session.
MemoriaSesion* LineasDeSesion = nullptr;

// Sizes the session's tables for every line of a list (at most one entry per line, one more for
// connectors), the first time the session recalculates an element of it.
void MedirSesion(int16_t lista) {
    MemoriaSesion& m = *LineasDeSesion;
    if (m.lista >= 0) return;
    m.lista = lista;
    size_t lineas = 1;
    const int elementos = std::clamp<int>(NumeroElementos[size_t(lista)], 0, MaxElementos);
    m.datoDeLinea.assign(size_t(elementos) * MaxLineas, -1);
    m.textoDeLinea.assign(size_t(elementos) * MaxLineas, QString());
    for (int e = 1; e <= elementos; ++e)
        lineas += size_t(std::clamp<int>(Elementos(lista, e).NumeroLineas, 0, MaxLineas));
    m.datos.reserve(lineas);
    m.lineas.reserve(qsizetype(lineas));
    m.numeroDeClave.reserve(qsizetype(lineas));
    m.entradaDeClave.reserve(lineas);
    m.vueltaDeClave.reserve(lineas);
}

// Where the definition of a line with a plain quantity starts, with the quantity and a number that
// tells apart the ways of writing it (leading blanks and zeros); -1 for any other line.
qsizetype InicioDeDefinicion(const QString& linea, int32_t& cantidad, int64_t& forma) {
    qsizetype inicio = 0;
    const qsizetype resto = InicioDeDefinicion(linea, inicio, cantidad);
    if (resto >= 0) forma = (int64_t(inicio) << 32) | (int64_t(resto - inicio) << 16) | int64_t(cantidad);
    return resto;
}

int32_t NumeroDeClave(const QString& clave) {
    MemoriaSesion& m = *LineasDeSesion;
    auto it = m.numeroDeClave.constFind(clave);
    if (it != m.numeroDeClave.constEnd()) return *it;
    const int32_t numero = int32_t(m.entradaDeClave.size());
    m.numeroDeClave.insert(clave, numero);
    m.entradaDeClave.push_back(0);
    m.vueltaDeClave.push_back(0);
    return numero;
}

// A line met again in the session. In the Pellux edition every lookup of a mesh name makes that
// name its type's main name, which the lists and the saved catalogue show afterwards; the name is
// looked up again for every occurrence, as analysing the line again would, so that the main name
// follows the last occurrence and not the first.
DatosLinea& Repetida(DatosLinea& d) {
    if (!d.nombreMalla.isEmpty()) IndiceMallaPorNomenclatura(d.nombreMalla);
    return d;
}

// The data of line j of an element of a list.
DatosLinea& Datos(int16_t lista, int elemento, int j, const QString& linea, DatosLinea& propia) {
    if (LineasDeSesion == nullptr) {
        propia = DatosLinea{};
        LlenarDatosLinea(linea, propia, true);
        return propia;
    }
    MemoriaSesion& m = *LineasDeSesion;
    int32_t* lugar = nullptr;
    QString* visto = nullptr;
    if (lista == m.lista) {
        const size_t k = size_t(elemento - 1) * MaxLineas + size_t(j - 1);
        if (k < m.datoDeLinea.size()) {
            lugar = &m.datoDeLinea[k];
            visto = &m.textoDeLinea[k];
            // Most often the line is the very text met at this place before: the same shared
            // characters, which cannot have changed while the session holds them.
            if (*lugar >= 0 && visto->constData() == linea.constData() && visto->size() == linea.size())
                return Repetida(m.datos[size_t(*lugar)]);
            if (*lugar >= 0) {
                const QString& antes = m.datos[size_t(*lugar)].linea;
                if ((antes.constData() == linea.constData() && antes.size() == linea.size()) || antes == linea)
                    return Repetida(m.datos[size_t(*lugar)]);
            }
        }
    }
    int32_t cantidad = 0;
    int64_t forma = 0;
    const qsizetype resto = SoloSumasActivo && m.porDefinicion ? InicioDeDefinicion(linea, cantidad, forma) : -1;
    int32_t nueva = -1;  // the definition to be completed from the line's own data
    if (resto >= 0) {
        const QStringView texto = QStringView(linea).mid(resto);
        const size_t valor = qHash(texto, 0);
        int32_t& primera = m.definicionPorValor[valor];  // one more than the place: 0 for none
        int32_t hallada = primera - 1;
        while (hallada >= 0 && m.definiciones[size_t(hallada)].texto != texto)
            hallada = m.definiciones[size_t(hallada)].otra;
        if (++m.vistasPorDefinicion % 4096 == 0 && m.halladasPorDefinicion * 4 < m.vistasPorDefinicion)
            m.porDefinicion = false;
        MemoriaSesion::Definicion* f = hallada >= 0 ? &m.definiciones[size_t(hallada)] : nullptr;
        if (f == nullptr) {
            nueva = int32_t(m.definiciones.size());
            MemoriaSesion::Definicion& d = m.definiciones.emplace_back();
            d.texto = texto.toString();
            d.otra = primera - 1;
            primera = nueva + 1;
        } else if (f->compartible) {
            ++m.halladasPorDefinicion;
            int32_t numero = -1;
            for (const auto& [k, n] : f->lineas) {
                if (k == forma) {
                    numero = n;
                    break;
                }
            }
            if (numero < 0) {
                numero = int32_t(m.datos.size());
                DatosLinea d = m.datos[size_t(f->base)];
                d.linea = linea;
                d.registro.Cantidad = cantidad;
                d.campo1 = cantidad;
                // What is asked of the line itself is asked again of this one.
                d.bodega = -2;
                d.comercial = d.figurada = d.figuradaSinPeso = d.porPeso = -1;
                m.datos.push_back(std::move(d));
                f->lineas.emplace_back(forma, numero);
            }
            if (lugar != nullptr) {
                *lugar = numero;
                *visto = linea;
            }
            return m.datos[size_t(numero)];
        }
    }
    int32_t numero = 0;
    bool analizada = false;  // analysed just now, not met before in the session
    auto it = m.lineas.constFind(linea);
    if (it != m.lineas.constEnd()) {
        numero = *it;
    } else {
        analizada = true;
        numero = int32_t(m.datos.size());
        m.lineas.insert(linea, numero);
        DatosLinea& d = m.datos.emplace_back();
        d.linea = linea;
        LlenarDatosLinea(linea, d, !SoloSumasActivo);
        if (d.conClave) d.numeroClave = NumeroDeClave(d.clave);
    }
    if (nueva >= 0) {
        MemoriaSesion::Definicion& d = m.definiciones[size_t(nueva)];
        d.base = numero;
        d.compartible = m.datos[size_t(numero)].compartible;
        d.lineas.emplace_back(forma, numero);
    }
    if (lugar != nullptr) {
        *lugar = numero;
        *visto = linea;
    }
    return analizada ? m.datos[size_t(numero)] : Repetida(m.datos[size_t(numero)]);
}

// The canonical text of a session's line whose text was left for later. The record the analysis
// leaves is put back, so that what later analyses keep of it stays as it was.
void CompletarClave(DatosLinea& d) {
    if (d.conClave) return;
    const LineaAnalizada registro = LineasAnalizadas[0];
    d.clave = TextoDeLinea(d.linea, -1, 0, 0, 0);
    LineasAnalizadas[0] = registro;
    d.conClave = true;
    d.numeroClave = NumeroDeClave(d.clave);
}

// Acumular for a canonical text of the session: its entry is known once the element met it.
void AcumularClave(int32_t numero, const QString& texto, double piezas) {
    MemoriaSesion& m = *LineasDeSesion;
    const size_t n = size_t(numero);
    if (m.vueltaDeClave[n] != m.vuelta) {
        m.vueltaDeClave[n] = m.vuelta;
        m.entradaDeClave[n] = int16_t(NumeroAcumulados + 1);
    }
    AcumularEn(m.entradaDeClave[n], texto, piezas);
}

// Counts a standard stock line toward the standard-length or coil/package counters of its bar type.
void ContarRectaEstandar(const DatosLinea& d, int32_t cantidadElemento) {
    const int16_t b = d.barraEstandar;
    if (b < 1 || b > MaxBarras) return;
    if (d.factor < 0) {
        Barras[size_t(b)].MarcaUso = 1;
        // The line's count, rounded as before, is added in a 64-bit float and taken back with CLng:
        // a large schedule of coils would otherwise pass the 32-bit counter and wrap round to a
        // wrong total; it stops at the largest count instead.
        const double piezas = CLng(double(cantidadElemento) * d.campo1 * d.campo4);
        Barras[size_t(b)].ContadorPiezas = CLng(double(Barras[size_t(b)].ContadorPiezas) + piezas);
    } else {
        const int k = CInt(double(d.factor));
        if (k >= 0 && k <= MaxLongitudesBarra) {
            Barras[size_t(b)].ContadorLongitud[size_t(k)] += CLng(double(cantidadElemento) * d.campo1);
        }
    }
}

void SumarPorTipo(DatosLinea& d, int16_t medirCorte, int16_t medirDescuento) {
    const RegistroSumas& r = d.registro;
    const float q = float(r.Cantidad);
    // The special kinds are told first: were a dowel-basket record to carry the bar type of its
    // dowels, its weight would still belong to the baskets, not to that bar type's length.
    if (r.MarcaPasajunta > 0) {
        PesoPasajuntas += q * r.Peso;
    } else if (r.MarcaPilote > 0) {
        PesoPilotes += q * r.Peso;
    } else if (r.IndiceBarra > 0) {
        if (r.IndiceBarra > MaxBarras) return;
        float& l = LongitudPorBarra[size_t(r.IndiceBarra)];
        if (medirCorte != 0) {
            l += q * r.LongitudCorte;
        } else if (medirDescuento != 0) {
            l += q * (r.Longitud - r.LongitudCorte);
        } else {
            l += q * r.Longitud;
        }
    } else if (r.IndiceJoist > 0) {
        if (size_t(r.IndiceJoist) >= JoistSencillos.size()) return;
        const int16_t item = IndiceItemJoist(JoistSencillos[size_t(r.IndiceJoist)].Referencia);
        if (item >= 1 && item <= MaxItemsJoistResumen) PesoPorItemJoist[size_t(item)] += q * r.Peso;
    } else if (r.ConConectores > 0) {
        ConectoresAcumulados += q;
    } else {
        const int16_t m = r.IndiceMalla;
        const float area = AreaEnUnidades(r.AreaMalla) * q;
        if (m < 1 || m > MaxMallas) return;
        switch (d.ClaseMalla()) {
            case 0:
                AreaMallasEstandar[size_t(m)] += area;
                break;
            case 1:
                AreaMallasEspeciales[size_t(m)] += area;
                break;
            default:
                AreaMallasSuperEspeciales[size_t(m)] += area;
                break;
        }
    }
}

// Row values of a new row from the line analysed into record 0.
void LlenarFilaNueva(int16_t fila) {
    const LineaAnalizada& r = LineasAnalizadas[0];
    Filas.TipoFila[size_t(fila)] = r.TipoFigura;
    switch (r.TipoFigura) {
        case 7:
            Filas.IndiceFila[size_t(fila)] = r.IndiceMalla;
            Filas.MedidaFila[size_t(fila)] = AreaEnUnidades(r.AreaMalla);
            break;
        case 17:
            Filas.IndiceFila[size_t(fila)] = r.IndiceJoist;
            Filas.MedidaFila[size_t(fila)] = r.Peso;
            Filas.LongitudCorteFila[size_t(fila)] = r.LongitudCorte;
            break;
        case 18:
            Filas.IndiceFila[size_t(fila)] = -999;
            break;
        case 19:
            Filas.IndiceFila[size_t(fila)] = CInt(double(r.Lado3));
            Filas.MedidaFila[size_t(fila)] = r.Peso;
            Filas.LongitudCorteFila[size_t(fila)] = r.LongitudCorte;
            break;
        case 20:
            Filas.IndiceFila[size_t(fila)] = -920;
            Filas.MedidaFila[size_t(fila)] = r.Peso;
            Filas.LongitudCorteFila[size_t(fila)] = r.LongitudCorte;
            break;
        default:
            Filas.IndiceFila[size_t(fila)] = r.IndiceBarra;
            Filas.MedidaFila[size_t(fila)] = r.Longitud;
            Filas.LongitudCorteFila[size_t(fila)] = r.LongitudCorte;
            break;
    }
}

float PesoDeFila(int16_t fila) {
    const size_t f = size_t(fila);
    const double cantidad = Filas.CantidadFila[f];
    switch (Filas.TipoFila[f]) {
        case 18:
            return float(double(PesoConector) * cantidad);
        case 17:
        case 19:
        case 20:
            return float(double(Filas.MedidaFila[f]) * cantidad);
        case 7: {
            const int m = Filas.IndiceFila[f];
            if (m < 0 || m > MaxMallas) return 0;
            return float(double(Mallas[size_t(m)].PesoPorMetroCuadrado) * cantidad * double(Filas.MedidaFila[f]));
        }
        default: {
            const int b = Filas.IndiceFila[f];
            if (b < 0 || b > MaxBarras) return 0;
            const int columna = std::clamp<int>(BaseDePesos, 0, 1);
            return float(double(Barras[size_t(b)].W[size_t(columna)]) * cantidad * double(Filas.MedidaFila[f]));
        }
    }
}

// Whether row j must come before row i in the two-pass order (bars by type, longest first, then by
// figure number and longest cut; meshes last, by mesh type).
bool MallaPrimero(int i, int j) {
    return Filas.TipoFila[size_t(i)] == 7 && Filas.TipoFila[size_t(j)] != 7;
}

bool VaAntes(int i, int j) {
    const size_t a = size_t(i), b = size_t(j);
    if (Filas.TipoFila[a] == 7) return Filas.IndiceFila[b] < Filas.IndiceFila[a];
    if (Filas.TipoFila[b] == 7) return false;
    if (Filas.IndiceFila[b] != Filas.IndiceFila[a]) return Filas.IndiceFila[b] < Filas.IndiceFila[a];
    if (Filas.MedidaFila[b] != Filas.MedidaFila[a]) return Filas.MedidaFila[b] > Filas.MedidaFila[a];
    if (Filas.TipoFila[b] != Filas.TipoFila[a]) return Filas.TipoFila[b] < Filas.TipoFila[a];
    return Filas.LongitudCorteFila[b] > Filas.LongitudCorteFila[a];
}

}  // namespace

void BorrarAcumuladosElemento(int16_t conSumas) {
    NumeroAcumulados = 0;
    for (int k = 1; k <= MaxAcumulados; ++k) {
        CantidadAcumulada[size_t(k)] = 0;
        TextoAcumulado[size_t(k)].clear();
    }
    if (conSumas == 0) return;
    std::fill(LongitudPorBarra.begin() + 1, LongitudPorBarra.end(), 0.0f);
    std::fill(AreaMallasEstandar.begin() + 1, AreaMallasEstandar.end(), 0.0f);
    std::fill(AreaMallasEspeciales.begin() + 1, AreaMallasEspeciales.end(), 0.0f);
    std::fill(AreaMallasSuperEspeciales.begin() + 1, AreaMallasSuperEspeciales.end(), 0.0f);
    const int items = std::min<int>(CantidadItemsJoist(), MaxItemsJoistResumen);
    for (int j = 1; j <= items; ++j) PesoPorItemJoist[size_t(j)] = 0;
    ConectoresAcumulados = 0;
    PesoPasajuntas = 0;
    PesoPilotes = 0;
}

void BorrarFilasElemento() {
    Filas.NumeroFilas = 0;
    for (int r = 1; r <= MaxFilas; ++r) {
        Filas.CantidadFila[size_t(r)] = 0;
        Filas.CantidadFila2[size_t(r)] = 0;
        Filas.TextoFila[size_t(r)].clear();
        Filas.DescripcionFila[size_t(r)].clear();
    }
}

int16_t BuscarFilaPorTexto(const QString& texto) {
    for (int r = 1; r <= Filas.NumeroFilas; ++r) {
        if (Filas.TextoFila[size_t(r)] == texto) return int16_t(r);
    }
    return int16_t(Filas.NumeroFilas + 1);
}

int16_t BuscarAcumuladoPorTexto(const QString& texto) {
    for (int k = 1; k <= NumeroAcumulados; ++k) {
        if (TextoAcumulado[size_t(k)] == texto) return int16_t(k);
    }
    return int16_t(NumeroAcumulados + 1);
}

void CopiarFilaEnConjunto(FilasElemento& f, int16_t origen, int16_t destino) {
    if (origen < 0 || origen > MaxFilas || destino < 0 || destino > MaxFilas) return;
    const size_t o = size_t(origen), d = size_t(destino);
    f.TextoFila[d] = f.TextoFila[o];
    f.CantidadFila[d] = f.CantidadFila[o];
    f.CantidadFila2[d] = f.CantidadFila2[o];
    f.DescripcionFila[d] = f.DescripcionFila[o];
    f.AltoFila[d] = f.AltoFila[o];
    f.IndiceFila[d] = f.IndiceFila[o];
    f.TipoFila[d] = f.TipoFila[o];
    f.MedidaFila[d] = f.MedidaFila[o];
    f.LongitudCorteFila[d] = f.LongitudCorteFila[o];
    f.PesoFila[d] = f.PesoFila[o];
}

void IntercambiarFilas(int16_t a, int16_t b) {
    CopiarFilaEnConjunto(Filas, a, 0);
    CopiarFilaEnConjunto(Filas, b, a);
    CopiarFilaEnConjunto(Filas, 0, b);
}

void OrdenarLineas() {
    const int n = Filas.NumeroFilas;
    if (ImprimirReferencias != 0 && OrdenarPorReferencia != 0) {
        for (int i = 1; i <= n - 1; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                if (BuscarReferencia(Filas.TextoFila[size_t(i)], 0) > BuscarReferencia(Filas.TextoFila[size_t(j)], 0)) {
                    IntercambiarFilas(int16_t(i), int16_t(j));
                }
            }
        }
        return;
    }
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (MallaPrimero(i, j)) IntercambiarFilas(int16_t(i), int16_t(j));
        }
    }
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (VaAntes(i, j)) IntercambiarFilas(int16_t(i), int16_t(j));
        }
    }
}

void RecalcularElemento(int16_t Elemento, int16_t PorTipo, int16_t OmitirRectasEstandar, int16_t OmitirComerciales,
                        int16_t SoloComerciales, int16_t Lista, int16_t OmitirFiguradas, int16_t Bodega,
                        int16_t SoloMallas, int16_t OmitirFiguradasSinPeso, int16_t OmitirPorPeso, int16_t MedirCorte,
                        int16_t MedirDescuento) {
    BorrarAcumuladosElemento(PorTipo);
    if (Lista < 0 || Lista > MaxListas || Elemento < 0 || Elemento > MaxElementos) return;
    const ElementoCartilla& el = Elementos(Lista, Elemento);
    const int32_t cantidadElemento = el.Cantidad;
    const int lineas = std::clamp<int>(el.NumeroLineas, 0, MaxLineas);
    if (LineasDeSesion != nullptr) {
        MedirSesion(Lista);
        ++LineasDeSesion->vuelta;  // the element's entries start empty
    }
    // The data of a line outside a session, emptied for each line that needs it; a line met within
    // a session, as most are, leaves it untouched.
    DatosLinea propia;
    for (int j = 1; j <= lineas; ++j) {
        const QString& linea = el.Lineas[size_t(j)];
        DatosLinea& d = Datos(Lista, Elemento, j, linea, propia);
        if (Bodega != -1 && d.Bodega(linea) != Bodega) continue;
        if (SoloMallas != 0) {
            if (d.registro.IndiceMalla == 0) continue;
        } else if (SoloComerciales != 0) {
            if (!d.Comercial(linea)) continue;
        } else {
            if (d.rectaEstandar) {
                ContarRectaEstandar(d, cantidadElemento);
                if (OmitirRectasEstandar != 0) continue;
            }
            if (OmitirComerciales != 0 && d.Comercial(linea)) continue;
            if (OmitirFiguradas != 0) {
                if (d.Figurada(linea, false)) continue;
            } else if (OmitirFiguradasSinPeso != 0) {
                if (d.Figurada(linea, true)) continue;
            } else if (OmitirPorPeso != 0 && d.PorPeso(linea)) {
                continue;
            }
        }
        if (SoloSumasActivo) {
            if (PorTipo != 0) SumarPorTipo(d, MedirCorte, MedirDescuento);
            continue;
        }
        if (d.conectores > 0) {
            const double conectores = double(cantidadElemento) * double(d.conectores);
            if (LineasDeSesion != nullptr)
                AcumularClave(NumeroDeClave(TextoConector), TextoConector, conectores);
            else
                Acumular(TextoConector, conectores);
        }
        const double piezas = double(cantidadElemento) * double(d.registro.Cantidad);
        if (LineasDeSesion != nullptr) {
            CompletarClave(d);
            AcumularClave(d.numeroClave, d.clave, piezas);
        } else {
            Acumular(d.clave, piezas);
        }
        if (PorTipo != 0) SumarPorTipo(d, MedirCorte, MedirDescuento);
    }
}

SoloSumas::SoloSumas() : anterior_(SoloSumasActivo) {
    SoloSumasActivo = true;
}

SoloSumas::~SoloSumas() {
    SoloSumasActivo = anterior_;
}

SesionRecalculo::SesionRecalculo() {
    if (LineasDeSesion == nullptr) {
        LineasDeSesion = new MemoriaSesion();
        propia_ = true;
    }
}

SesionRecalculo::~SesionRecalculo() {
    if (propia_) {
        delete LineasDeSesion;
        LineasDeSesion = nullptr;
    }
}

void ActualizarListas(int16_t Lista, int16_t OmitirRectasEstandar, int16_t OmitirComerciales, int16_t SoloComerciales,
                      int16_t OmitirFiguradas, int16_t SoloMallas) {
    BorrarFilasElemento();
    FilasIncompletas = false;
    if (Lista < 0 || Lista > MaxListas) return;
    SesionRecalculo sesion;
    // Rows by text, so that a long list finds its rows without walking them all; the first row of
    // a text is the one BuscarFilaPorTexto would find.
    QHash<QString, int16_t> filaDeTexto;
    const int elementos = std::clamp<int>(NumeroElementos[size_t(Lista)], 0, MaxElementos);
    for (int e = 1; e <= elementos; ++e) {
        const ElementoCartilla& el = Elementos(Lista, e);
        if (el.Cantidad <= 0) continue;
        RecalcularElemento(int16_t(e), 0, OmitirRectasEstandar, OmitirComerciales, SoloComerciales, Lista,
                           OmitirFiguradas, -1, SoloMallas, 0, 0, 0, 0);
        for (int k = 1; k <= NumeroAcumulados; ++k) {
            const QString& texto = TextoAcumulado[size_t(k)];
            int16_t r = filaDeTexto.value(texto, 0);
            if (r == 0) {
                if (Filas.NumeroFilas >= MaxFilas) {
                    FilasIncompletas = true;
                    continue;
                }
                r = int16_t(Filas.NumeroFilas + 1);
                QString salida;
                int16_t columna = -1;
                LineaLeida = AnalizarLinea(QStringLiteral("1000  ") + texto, 0, 0, salida, columna, 0);
                Filas.NumeroFilas = r;
                filaDeTexto.insert(texto, r);
                LlenarFilaNueva(r);
            }
            const size_t f = size_t(r);
            Filas.CantidadFila[f] = CLng(double(Filas.CantidadFila[f]) + CantidadAcumulada[size_t(k)]);
            Filas.DescripcionFila[f] += QStringLiteral("[  ") + TextoPlano(CantidadAcumulada[size_t(k)]) +
                                        QStringLiteral(" En ") + el.Nombre + QStringLiteral("  ].");
            Filas.TextoFila[f] = texto;
        }
    }
    Filas.PesoTotalFilas = 0;
    for (int r = 1; r <= Filas.NumeroFilas; ++r) {
        Filas.PesoFila[size_t(r)] = PesoDeFila(int16_t(r));
        Filas.PesoTotalFilas += Filas.PesoFila[size_t(r)];
    }
    OrdenarLineas();
}
