// The line interpreter's results over a large and varied set of lines, folded into digests: every
// field of the analysed record, the answer, TextoSalida, the weight column handed back, the shared
// field arrays the call leaves behind and the dialogs it shows. The lines are those of the largest
// schedule the benchmarks build, the lines the program's tests use, the lines of the shipped sample
// schedule and a few thousand generated variants (every figure code, hooks, meshes with and without
// ends, units, invalid lines), analysed under several editions, unit systems and call options.
//
// The interpreter's speed work must leave every result bit for bit as it was: the reference digests
// below were taken from the build before the faster interpreter. A digest that differs means a
// changed result; find the cause rather than take a new reference.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BarrasDePruebaInterprete.h"
#include "LineasDeLasPruebas.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Polilinea.h"
#include "cartilla/PreferenciasDibujos.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Compartido.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/SepareCampos.h"

namespace {

// FNV-1a over bytes: stable across builds and machines.
class Huella {
public:
    void Bytes(const void* datos, size_t n) {
        const auto* p = static_cast<const unsigned char*>(datos);
        for (size_t i = 0; i < n; ++i) {
            valor_ ^= p[i];
            valor_ *= 1099511628211ULL;
        }
    }
    void Real(float v) {
        uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        Bytes(&b, sizeof b);
    }
    void Entero(int64_t v) { Bytes(&v, sizeof v); }
    void Texto(const QString& t) {
        Entero(t.size());
        Bytes(t.constData(), size_t(t.size()) * sizeof(QChar));
    }
    uint64_t Valor() const { return valor_; }

private:
    uint64_t valor_ = 14695981039346656037ULL;
};

void HuellaRegistro(Huella& h, const LineaAnalizada& r) {
    h.Entero(r.Cantidad);
    h.Entero(r.TipoFigura);
    for (float v : {r.DimensionA, r.DimensionB, r.Altura}) h.Real(v);
    h.Texto(r.CodigoGancho1);
    h.Texto(r.CodigoGancho2);
    for (float v : {r.LongitudGancho1, r.LongitudGancho2, r.Longitud, r.LongitudCorte, r.LongitudRecta, r.DimensionX,
                    r.DimensionY, r.NumeroVueltas})
        h.Real(v);
    h.Entero(r.IndiceBarra);
    h.Real(r.Traslapo);
    for (int16_t v : {r.NumeroSegmentos, r.ContadorTramos, r.RamasSeparacion1, r.RamasSeparacion2}) h.Entero(v);
    for (float v : {r.Separacion1, r.Separacion2, r.DiametroCirculo}) h.Real(v);
    for (int16_t v : {r.IndiceMalla, r.IndiceJoist, r.ConConectores, r.MarcaPasajunta, r.MarcaPilote}) h.Entero(v);
    h.Texto(r.NombreMalla);
    for (float v : {r.ParametroForma1, r.ParametroForma2, r.Extremo1, r.Extremo2, r.Extremo3, r.Extremo4, r.AnchoLamina,
                    r.LargoLamina, r.ExtremoReal1, r.ExtremoReal2, r.ExtremoReal3, r.ExtremoReal4, r.AreaMalla,
                    r.DimensionMayor, r.DimensionMenor, r.Peso, r.Lado1, r.Lado2, r.Lado3})
        h.Real(v);
}

QString Hex(uint64_t v) {
    return QStringLiteral("0x%1").arg(v, 16, 16, QLatin1Char('0'));
}

// How the interpreter is called for each line of a run.
struct Llamada {
    bool continuar = false;       // Continuar non-zero
    bool rotarRegistros = false;  // records 0..5 in turn instead of record 0 only
    int16_t columna = -1;         // weight column passed in
    int16_t convertir = 0;
};

class HuellaInterprete : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        carpeta = UsarCarpetaProgramaTemporal();  // the tables of joists, piles and dowels come from it
    }
    void TearDown() override {
        for (int i = 0; i <= 9; ++i) VaciarRegistroMalla(Mallas[static_cast<size_t>(i)]);
        NumeroMallas = 0;
        PruebaInterprete::TearDown();
    }

    // Analyses every line in order (the records keep what a previous analysis left, as they do in
    // the program) and folds each result into one digest.
    uint64_t Recorrer(const std::vector<QString>& lineas, const Llamada& llamada) {
        // What earlier analyses (or other tests) left behind is cleared: the records, the polyline's
        // working tables and the line they read.
        for (LineaAnalizada& r : LineasAnalizadas) r = LineaAnalizada{};
        for (ArregloTramos* t : {&TramoDX, &TramoDY, &TramoLongitud, &TramoLongitudCorte, &TramoCentroX, &TramoCentroY,
                                 &TramoRadio, &TramoAnguloInicial, &TramoAnguloFinal})
            t->fill(0);
        LineaLeida.clear();
        HayError = 0;
        Huella total;
        int16_t registro = 0;
        // KESTRA_HUELLA_LINEAS names a file that receives each line's own digest, to find the line
        // whose result changed.
        QFile lista(qEnvironmentVariable("KESTRA_HUELLA_LINEAS"));
        if (!lista.fileName().isEmpty()) lista.open(QIODevice::Append | QIODevice::Text);
        for (const QString& linea : lineas) {
            Huella h;
            QString textoSalida = QStringLiteral("sin tocar");
            int16_t columna = llamada.columna;
            const QString respuesta =
                AnalizarLinea(linea, registro, llamada.continuar ? 1 : 0, textoSalida, columna, llamada.convertir);
            h.Texto(respuesta);
            ++respuestas[respuesta];
            h.Texto(textoSalida);
            h.Entero(columna);
            HuellaRegistro(h, LineasAnalizadas[size_t(registro)]);
            for (int i = 0; i <= 40; ++i) {
                h.Texto(CamposTexto[size_t(i)]);
                h.Real(CamposValor[size_t(i)]);
            }
            int ocupados = 0;
            for (int i = 41; i <= MaxCampos; ++i)
                if (!CamposTexto[size_t(i)].isEmpty() || CamposValor[size_t(i)] != 0) ++ocupados;
            h.Entero(ocupados);
            // What a polyline line leaves for the drawings.
            h.Texto(LineaLeida);
            h.Entero(HayError);
            for (const ArregloTramos* t : {&TramoDX, &TramoDY, &TramoLongitud, &TramoLongitudCorte, &TramoCentroX,
                                           &TramoCentroY, &TramoRadio, &TramoAnguloInicial, &TramoAnguloFinal})
                for (float v : *t) h.Real(v);
            for (const QString& t : dialogos.TextosMostrados()) h.Texto(t);
            dialogos.Limpiar();
            total.Entero(int64_t(h.Valor()));
            if (lista.isOpen()) lista.write((Hex(h.Valor()) + QLatin1Char(' ') + linea + QLatin1Char('\n')).toUtf8());
            if (llamada.rotarRegistros) registro = int16_t((registro + 1) % NumeroRegistrosLinea);
        }
        return total.Valor();
    }

    QString carpeta;
    // How many lines got each answer, over every run of the test.
    std::map<QString, int> respuestas;
};

// The bar types and mesh types of the test catalogue, with the bar names of the largest schedule.
void InstalarCatalogoVariado() {
    InstalarBarrasDePrueba();
    PonerBarra(9, {"5/8"}, 15.88f, 1.552f, 1.56f, 0.35f, 0.25f, 0.2f, 0.03f, 12);
    PonerBarra(10, {"3/4", "#6"}, 19.05f, 2.235f, 2.24f, 0.4f, 0.3f, 0.25f, 0.03f, 12);
    PonerBarra(11, {"7/8"}, 22.23f, 3.042f, 3.05f, 0.45f, 0.35f, 0.3f, 0.04f, 12);
    PonerBarra(12, {"1"}, 25.4f, 3.973f, 3.98f, 0.5f, 0.4f, 0.35f, 0.05f, 12);
    Barras[12].Cuerpominimo = 0.3f;
    Barras[1].Cuerpominimo = 0.12f;
    NumeroBarras = 12;
    struct Malla {
        const char* nombre;
        const char* otro;
    } nombres[] = {{"M188", nullptr},  {"MSTD", nullptr}, {"MESP", nullptr}, {"MCANT", nullptr}, {"MCERO", nullptr},
                   {"MSEP0", nullptr}, {"MMIN", nullptr}, {"MDIF", "Q131"},  {"XX-1", "M131"}};
    for (int i = 1; i <= 9; ++i) {
        TipoMalla& m = Mallas[size_t(i)];
        VaciarRegistroMalla(m);
        m.Nomenclatura[1] = QString::fromLatin1(nombres[i - 1].nombre);
        if (nombres[i - 1].otro) m.Nomenclatura[2] = QString::fromLatin1(nombres[i - 1].otro);
        m.SeparacionLongitudinal = 0.15f;
        m.SeparacionTransversal = 0.15f;
        m.DiametroLongitudinal = 6;
        m.DiametroTransversal = 6;
        m.PesoPorMetroCuadrado = 3.0f;
        m.AnchoEstandar = 2.35f;
        m.LongitudEstandar = 6;
        m.AnchoMaximoFabricacion = 3;
        m.LongitudMaximaFabricacion = 12;
        m.AnchoMaximoTransporte = 2.5f;
        m.LongitudMaximaTransporte = 12;
    }
    Mallas[2].SoloEnDimensionesEstandar = -1;
    Mallas[3].FabricacionEspecial = -1;
    Mallas[3].CantidadEspeciales = 5;
    Mallas[4].CantidadEspeciales = 5;
    Mallas[5].PesoPorMetroCuadrado = 0;
    Mallas[6].SeparacionLongitudinal = 0;
    Mallas[6].SeparacionTransversal = -0.15f;
    Mallas[7].AnchoMinimoFabricacion = 1;
    Mallas[7].LongitudMinimaFabricacion = 2;
    Mallas[8].SeparacionLongitudinal = 0.30f;
    Mallas[8].SeparacionTransversal = 0.10f;
    Mallas[9].SeparacionLongitudinal = 0.1f;
    Mallas[9].SeparacionTransversal = 0.2f;
    Mallas[9].DiametroLongitudinal = 4.5f;
    Mallas[9].AnchoEstandar = 2.4f;
    Mallas[9].LongitudEstandar = 6.2f;
    NumeroMallas = 9;
}

// The catalogue of the largest schedule, as the benchmarks prepared it when the digests were taken.
// This and the lines below are a frozen copy, not shared with bench/CartillaGrande.h: the digests
// hold for these inputs only, and a change to the benchmarks' schedule must not change them.
void InstalarCatalogoCartillaMayor() {
    for (auto& b : Barras) b = TipoBarra{};
    for (auto& b : BarrasBase) b = TipoBarra{};
    const char* nombres[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    const float diametros[] = {6.35f, 9.53f, 12.7f, 15.88f, 19.05f, 22.23f, 25.4f};
    for (int i = 0; i < 7; ++i) {
        TipoBarra b;
        b.Nomenclatura[1] = QString::fromLatin1(nombres[i]);
        b.Diametro = diametros[i];
        b.W = {diametros[i] * diametros[i] * 0.00617f, diametros[i] * diametros[i] * 0.00617f};
        b.L = 0.3f;
        b.U = 0.25f;
        b.G = 0.15f;
        b.Gananciadoblez = 0.02f;
        b.LongitudMaximaFabricacion = 12;
        b.LongitudMaximaComercial = 12;
        Barras[size_t(i + 1)] = b;
        BarrasBase[size_t(i + 1)] = b;
    }
    NumeroBarras = NumeroBarrasBase = 7;
    BaseDePesos = 0;
    for (int i = 0; i <= 9; ++i) VaciarRegistroMalla(Mallas[static_cast<size_t>(i)]);
    TipoMalla& m = Mallas[1];
    m.Nomenclatura[1] = QStringLiteral("M188");
    m.SeparacionLongitudinal = m.SeparacionTransversal = 0.15f;
    m.DiametroLongitudinal = m.DiametroTransversal = 6;
    m.PesoPorMetroCuadrado = 3.0f;
    m.AnchoEstandar = 2.35f;
    m.LongitudEstandar = 6;
    m.AnchoMaximoFabricacion = 3;
    m.LongitudMaximaFabricacion = 12;
    m.AnchoMaximoTransporte = 3;
    m.LongitudMaximaTransporte = 12;
    NumeroMallas = 1;
}

// The lines of the largest schedule (bench/CartillaGrande.h): 510 elements of 200 lines taken in
// turn from a set of 840 lines of every kind.
std::vector<QString> LineasCartillaMayor() {
    const char* barras[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1"};
    std::vector<QString> conjunto;
    for (int i = 0; i < 70; ++i) {
        const QString b = QString::fromLatin1(barras[i % 7]);
        const QString l = QString::number(1 + (i % 11) * 0.5, 'f', 2);
        const QString d = QString::number(0.15 + (i % 9) * 0.05, 'f', 2);
        conjunto.push_back(QStringLiteral("4 ") + b + QLatin1Char(' ') + l);
        conjunto.push_back(QStringLiteral("2 ") + b + QLatin1Char(' ') + l + QStringLiteral(" L L"));
        conjunto.push_back(QStringLiteral("3 V ") + b + QLatin1Char(' ') + l + QStringLiteral(" L"));
        conjunto.push_back(QStringLiteral("10 E ") + b + QLatin1Char(' ') + d + QStringLiteral("X.3 G"));
        conjunto.push_back(QStringLiteral("6 G ") + b + QLatin1Char(' ') + d + QStringLiteral(" G.1/.15"));
        conjunto.push_back(QStringLiteral("2 C ") + b + QLatin1Char(' ') + QString::number(0.8 + i * 0.01, 'f', 2) +
                           QStringLiteral("/.3"));
        conjunto.push_back(QStringLiteral("2 A ") + b + QStringLiteral(" .5 4/") + d);
        conjunto.push_back(QStringLiteral("3 T2 ") + b + QStringLiteral(" .5 .4 ") + d);
        conjunto.push_back(QStringLiteral("2 X ") + b + QLatin1Char(' ') + l + QStringLiteral(" 3"));
        conjunto.push_back(QStringLiteral("1 CH ") + b + QLatin1Char(' ') + QString::number(100 + i * 10));
        conjunto.push_back(QStringLiteral("2 P ") + b + QLatin1Char(' ') + d + QStringLiteral("X 1Y ") + d +
                           QStringLiteral("X"));
        conjunto.push_back(QStringLiteral("4 M M188 2X") + QString::number(2 + (i % 8), 'f', 1));
    }
    std::vector<QString> lineas;
    for (int e = 1; e <= 510; ++e)
        for (int j = 1; j <= 200; ++j) lineas.push_back(conjunto[size_t((e * 37 + j) % conjunto.size())]);
    return lineas;
}

std::vector<QString> LineasDePruebas() {
    std::vector<QString> lineas;
    for (const char* l : LineasDeLasPruebas) lineas.push_back(QString::fromLatin1(l));
    return lineas;
}

// Generated lines: every kind with sizes, hooks, forms and ends drawn from valid and invalid
// values, written in upper and lower case, with blanks, commas and remarks. The generator's raw
// output is used (not a distribution) so that every library gives the same lines.
std::vector<QString> LineasGeneradas(int cuantas) {
    std::mt19937 azar(49);
    auto uno = [&](std::initializer_list<const char*> opciones) {
        return QString::fromLatin1(*(opciones.begin() + azar() % opciones.size()));
    };
    auto numero = [&](int desde, int hasta, int decimales) {
        const int64_t escala = decimales == 0 ? 1 : (decimales == 1 ? 10 : (decimales == 2 ? 100 : 1000));
        const int64_t n = int64_t(desde) * escala + int64_t(azar() % uint32_t((hasta - desde) * escala + 1));
        QString t = QString::number(double(n) / double(escala), 'f', decimales);
        if (azar() % 4 == 0 && t.startsWith(QLatin1String("0."))) t.remove(0, 1);
        return t;
    };
    auto barra = [&]() {
        return uno({"3/8", "1/2", "E10", "1/4", "STD", "CERO", "8MM", "10MM", "5/8", "3/4", "7/8", "1", "#3", "#6",
                    "9/8", "3/8", "1/2", "5/8"});
    };
    auto gancho = [&]() {
        return uno({"L",    "U",    "G",    "M", "B",  "X",  "-L",  "-U",   "-G",  "L.25", "L0.3", "U.2",   "G.1/.15",
                    "G.12", "-G.1", "L200", "-", "L0", "G0", "B.1", "M.05", "L-1", "G.1/", "Lx",   "G.2/.3"});
    };
    auto medida = [&]() { return numero(0, 3, 2) + uno({"X", "x", "*", "X", "/"}) + numero(0, 3, 2); };
    auto forma = [&]() { return uno({"F0", "F1", "F45/90", "F90/0", "F100/10", "FX", "F", "F10/370", "F0/0", "F2"}); };
    auto malla = [&]() {
        return uno({"M188", "MSTD", "MESP", "MCANT", "MCERO", "MSEP0", "MMIN", "MDIF", "Q131", "M131", "XX-1", "m188",
                    "M999", "M188"});
    };
    auto cantidad = [&]() {
        return azar() % 8 == 0 ? uno({"0", "-2", "2.5", "10000001", "1E7", "&H10"})
                               : uno({"1", "2", "4", "10", "3", "12", "5", "7", "20", "100"});
    };
    std::vector<QString> lineas;
    for (int k = 0; k < cuantas; ++k) {
        QStringList c;
        c << cantidad();
        switch (azar() % 20) {
            case 0:
            case 1:
            case 2: {  // straight bar
                c << barra() << numero(0, 14, 2);
                const int ganchos = int(azar() % 4);
                for (int i = 0; i < ganchos; ++i) c << gancho();
                if (azar() % 10 == 0)
                    c[2] =
                        numero(2, 9, 0) + uno({"DE", "de"}) + numero(1, 6, 1) + QStringLiteral("A") + numero(2, 9, 1);
                break;
            }
            case 3:  // body between hooks
                c << uno({"V", "v"}) << barra() << numero(0, 12, 2);
                for (int i = int(azar() % 3); i > 0; --i) c << gancho();
                break;
            case 4:
                c << uno({"E", "e"}) << barra() << medida();
                if (azar() % 3 == 0) c << forma();
                if (azar() % 2 == 0) c << gancho();
                break;
            case 5:
                c << uno({"G", "g"}) << barra() << numero(0, 3, 2);
                if (azar() % 3 == 0) c << forma();
                if (azar() % 2 == 0) c << gancho();
                break;
            case 6:
                c << uno({"ET", "EB"}) << barra() << numero(0, 1, 2) + QStringLiteral("/") + numero(0, 1, 2);
                if (c[1] == QLatin1String("ET")) c << numero(0, 2, 2);
                if (azar() % 3 == 0) c << uno({"F0", "F1", "F2", "F00"});
                if (azar() % 2 == 0) c << gancho();
                break;
            case 7:
                c << uno({"A", "a"}) << barra() << numero(0, 2, 2)
                  << numero(0, 12, 0) + QStringLiteral("/") + numero(0, 1, 2);
                if (azar() % 2 == 0) c << numero(0, 6, 0) + QStringLiteral("/") + numero(0, 1, 2);
                if (azar() % 2 == 0) c << gancho();
                break;
            case 8:
                c << uno({"C", "R"}) << barra() << numero(0, 3, 2) + QStringLiteral("/") + numero(0, 1, 2);
                if (azar() % 3 == 0) c << forma();
                if (azar() % 2 == 0) c << gancho();
                break;
            case 9:
                c << uno({"T", "t"}) << barra() << medida();
                if (azar() % 2 == 0) c << gancho();
                break;
            case 10:
                c << QStringLiteral("T2") << barra() << numero(0, 2, 2) << numero(0, 2, 2) << numero(0, 2, 2);
                if (azar() % 2 == 0) c << gancho();
                break;
            case 11:
                c << uno({"X", "CH", "PQ"}) << barra() << numero(0, 30, 1);
                if (azar() % 2 == 0) c << numero(0, 8, 0);
                break;
            case 12: {
                c << uno({"P", "p"}) << barra();
                if (azar() % 2 == 0) c << gancho();
                for (int i = int(azar() % 5) + 1; i > 0; --i) {
                    if (azar() % 4 == 0) {
                        c << uno({"1/.5", "1R1", "1/1R-1", ".5YR.4", "1R.2", "0|90|1", "90|0|-.5", "1<45", ".8<-30",
                                  "1F.2", "1/1F.3", "1F0", "2/2", "101X", "-1X", "1.2.3X", "1E1Y", "X", "1R"});
                    } else {
                        c << numero(0, 2, 2) + (azar() % 6 == 0 ? uno({"", "A", "Z", "X.5Y"}) : uno({"X", "Y"}));
                    }
                }
                if (azar() % 2 == 0) c << gancho();
                break;
            }
            case 13:
            case 14:
            case 15:
            case 16: {  // mesh, the slowest kind: more of them
                c << uno({"M", "m"}) << malla();
                if (azar() % 6 != 0) {
                    c << numero(0, 4, 2) + uno({"X", "x", "*"}) + numero(0, 13, 2);
                    if (azar() % 5 == 0) c.last() = uno({"2.35X6", "2.35x6.00", "2.4X6.2", "2X5", "3X12"});
                    for (int i = int(azar() % 6); i > 0; --i)
                        c << uno({"0", ".05", ".1", ".075", "1", ".99", ".15", "0.2", ".3", "0", "0"});
                }
                break;
            }
            case 17:
                c << uno({"JOIST", "CONECTOR", "PILOTE", "PASAJUNTA"});
                for (int i = int(azar() % 8); i > 0; --i) c << uno({"1", "3/8", "0.6", "T1", "8", "E", "0.1", "12"});
                break;
            default:  // invalid lines
                c << uno({"", "Z", "??", "JOISTX", "PQ", "M", "V", "F", "\"3/8\"", "{3/8}"});
                for (int i = int(azar() % 4); i > 0; --i) c << uno({"1", "x", "-1", "1e3", "&H10", ",", "=2"});
                break;
        }
        QString linea = c.join(azar() % 8 == 0 ? QStringLiteral("  ") : QStringLiteral(" "));
        switch (azar() % 12) {
            case 0:
                linea += QStringLiteral(" & nota ") + numero(0, 9, 0);
                break;
            case 1:
                linea = QStringLiteral("  ") + linea + QStringLiteral("  ");
                break;
            case 2:
                linea.replace(QLatin1Char(' '), QStringLiteral(", "));
                break;
            case 3:
                linea = linea.toLower();
                break;
            default:
                break;
        }
        lineas.push_back(linea);
    }
    return lineas;
}

// The reference digests: reference taken from the build before the faster interpreter. The three
// runs that go on past refusals (second, fourth and sixth) were taken again once, after the fix of a
// V line without a body field going on past its refusal: it wrote that field past the split, and
// the next line's split added its own third field to it. Between the two references only those V
// lines and the line after each differ, line by line.
constexpr uint64_t HuellaCartillaMayor = 0x312b83b446c4bd1cULL;
constexpr uint64_t HuellasVariadas[] = {0x1a56235d5821c6deULL, 0x881cad70ac57561bULL, 0x92a9776543b973a1ULL,
                                        0x8d506dbb70ea7557ULL, 0xdf67ab19ba91f56cULL, 0x4786f9cbff21095fULL};
constexpr uint64_t HuellaCatalogosDeFabrica = 0x32cf85f26c11126fULL;

}  // namespace

TEST_F(HuellaInterprete, LineasDeLaCartillaMayor) {
    EdicionActiva = EdicionDeLaCompilacion();
    RevisarGanchosMinimos = -1;
    InstalarCatalogoCartillaMayor();
    const std::vector<QString> lineas = LineasCartillaMayor();
    ASSERT_EQ(lineas.size(), size_t(102000));
    EXPECT_EQ(Hex(Recorrer(lineas, Llamada{})), Hex(HuellaCartillaMayor));
}

TEST_F(HuellaInterprete, LineasDePruebasYGeneradas) {
    std::vector<QString> lineas = LineasDePruebas();
    const std::vector<QString> generadas = LineasGeneradas(6000);
    lineas.insert(lineas.end(), generadas.begin(), generadas.end());
    ASSERT_GT(lineas.size(), size_t(6900));

    struct Ajuste {
        const char* nombre;
        void (*preparar)();
        Llamada llamada;
    };
    const Ajuste ajustes[] = {
        {"general", [] {}, Llamada{}},
        {"general, hook minimums, going on past refusals, records in turn, column 1",
         [] { RevisarGanchosMinimos = -1; }, Llamada{true, true, 1, 0}},
        {"build's edition with hook minimums",
         [] {
             EdicionActiva = EdicionDeLaCompilacion();
             RevisarGanchosMinimos = -1;
         },
         Llamada{}},
        {"two-decimal edition, going on", [] { EdicionActiva.Ulmeta = true; }, Llamada{true, false, -1, 0}},
        {"feet and pounds, converting",
         [] {
             LongitudEnPies = true;
             PesoEnLibras = true;
         },
         Llamada{false, false, 0, 1}},
        {"promoted mesh names, two warehouses, protected uploads",
         [] {
             EdicionActiva.Pellux = true;
             EdicionActiva.EdicionDosBodegas = true;
             EdicionActiva.EdicionProtegeSubidas = true;
             EdicionActiva.EdicionGrupoERP = true;
         },
         Llamada{true, false, -1, 0}},
    };
    static_assert(std::size(ajustes) == std::size(HuellasVariadas));
    int analizadas = 0;
    for (size_t i = 0; i < std::size(ajustes); ++i) {
        SCOPED_TRACE(ajustes[i].nombre);
        EdicionActiva = Edicion{};
        InstalarCatalogoVariado();
        LongitudEnPies = false;
        PesoEnLibras = false;
        ajustes[i].preparar();
        EXPECT_EQ(Hex(Recorrer(lineas, ajustes[i].llamada)), Hex(HuellasVariadas[i]));
        analizadas += int(lineas.size());
        LongitudEnPies = false;
        PesoEnLibras = false;
    }
    // The set reaches far into the checks: many lines are accepted, and the refused ones meet a
    // great many different checks.
    EXPECT_GT(respuestas[QStringLiteral("BIEN")], analizadas / 4);
    EXPECT_GT(respuestas.size(), size_t(300));
}

TEST_F(HuellaInterprete, CatalogosDeFabricaYCartillaDeEjemplo) {
    const QString programa = carpeta;
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
    // The sample's lines are taken and the open schedule is left as the other tests expect it.
    const auto gruposAntes = Grupos;
    const int16_t numeroGruposAntes = NumeroGrupos;
    const auto numeroElementosAntes = NumeroElementos;
    const bool abierta = AbrirCartillaBinaria(programa + QStringLiteral("/ejemplo vigas y columnas.kvz"));
    std::vector<QString> lineas;
    for (int e = 1; abierta && e <= NumeroElementos[0]; ++e) {
        const ElementoCartilla& el = Elementos(0, e);
        for (int j = 1; j <= el.NumeroLineas; ++j) lineas.push_back(el.Lineas[size_t(j)]);
    }
    Elementos.VaciarLista(0);
    Grupos = gruposAntes;
    NumeroGrupos = numeroGruposAntes;
    NumeroElementos = numeroElementosAntes;
    ASSERT_TRUE(abierta);
    ASSERT_GT(lineas.size(), size_t(20));
    const std::vector<QString> pruebas = LineasDePruebas();
    lineas.insert(lineas.end(), pruebas.begin(), pruebas.end());
    RevisarGanchosMinimos = -1;
    EXPECT_EQ(Hex(Recorrer(lineas, Llamada{})), Hex(HuellaCatalogosDeFabrica));
}
