#include "catalogos/Barras.h"

#include "catalogos/ControlLista.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "plataforma/TextoVB.h"

#include <cmath>

TablaBarras Barras;
int16_t NumeroBarras = 0;
TablaBarras BarrasBase;
int16_t NumeroBarrasBase = 0;
TablaBarras BarrasCartilla;
int16_t NumeroBarrasCartilla = 0;
TablaBarras BarrasCopia;
int16_t NumeroBarrasCopia = 0;

int16_t BaseDePesos = 0;
std::array<float, MaxValoresFy + 1> ValoresFy{};
int16_t NumeroValoresFy = 0;
int16_t RevisarGanchosMinimos = -1;

QString TextoFijo(const QString& texto, int n) {
    if (texto.size() >= n) {
        return texto.left(n);
    }
    return texto + QString(n - texto.size(), QLatin1Char(' '));
}

namespace {

// The two texts, of the same length, are equal without regard to case, as Qt compares them: plain
// characters by their small letters; from the first other character on, Qt's own comparison (its
// case folding matches some of those with plain letters).
bool MismoNombre(const QString& propio, const QString& nombre) {
    const QChar* a = propio.constData();
    const QChar* b = nombre.constData();
    const qsizetype n = nombre.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) {
            return propio.compare(nombre, Qt::CaseInsensitive) == 0;
        }
        if (x == y) {
            continue;
        }
        if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
        if (x != y) {
            return false;  // Qt compares character by character: plain ones that differ decide
        }
    }
    return true;
}

// Whether a name of the table of the length looked for is the name: first on its first character,
// folded as far as a plain one can be (two plain first characters whose folded forms differ are
// different letters however they are compared), then whole.
bool EsElNombre(const QString& propio, const QString& nombre, char16_t primero, char16_t primeroPlegado) {
    if (!nombre.isEmpty()) {
        const char16_t x = propio.front().unicode();
        if (x != primero && x < 0x80 && primero < 0x80 && char16_t(x | 0x20) != primeroPlegado) {
            return false;
        }
    }
    return MismoNombre(propio, nombre);
}

int16_t BuscarNombre(const TablaBarras& tabla, int16_t cantidad, const QString& nombre) {
    const int n = std::min<int>(cantidad, MaxBarras);
    const qsizetype largo = nombre.size();
    const char16_t primero = largo > 0 ? nombre.front().unicode() : u'\0';
    const char16_t primeroPlegado = char16_t(primero | 0x20);
    // Most names of the table are passed over on their length alone: the ten of a type are tested
    // one after the other without a loop, a load and a comparison each.
    for (int i = 1; i <= n; ++i) {
        const std::array<QString, 11>& propios = tabla[i].Nomenclatura;
#pragma GCC unroll 10
        for (int k = 1; k <= 10; ++k) {
            if (propios[k].size() == largo && EsElNombre(propios[k], nombre, primero, primeroPlegado)) {
                return static_cast<int16_t>(i);
            }
        }
    }
    return 0;
}

bool EsBlancoOVacio(const QString& texto) {
    for (QChar c : texto) {
        if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    return true;
}

}  // namespace

int16_t IndiceBarraPorNomenclatura(const QString& nombre1, const QString& nombre2, const QString& nombre3) {
    for (const QString* nombre : {&nombre1, &nombre2, &nombre3}) {
        if (EsBlancoOVacio(*nombre)) {
            continue;
        }
        const int16_t i = BuscarNombre(Barras, NumeroBarras, *nombre);
        if (i != 0) {
            return i;
        }
    }
    return 0;
}

int16_t IndiceBarraLeidaPorNomenclatura(const QString& nombre) {
    if (EsBlancoOVacio(nombre)) {
        return 0;
    }
    return BuscarNombre(BarrasCartilla, NumeroBarrasCartilla, nombre);
}

int16_t IndiceBarraPorDiametro(float diametro, float tolerancia, float fy) {
    float t = tolerancia > 0 ? tolerancia : 0.3f;
    int16_t respuesta = 0;
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        const float distancia = std::fabs(Barras[i].Diametro - diametro);
        if (distancia <= t && (fy == 0 || fy == Barras[i].Fy)) {
            respuesta = static_cast<int16_t>(i);
            t = distancia;
        }
    }
    return respuesta;
}

QString DiametroEnPulgadas(int16_t k) {
    struct Pulgada {
        float diametro;
        const char* nombre;
    };
    static const Pulgada tabla[] = {{6.35f, "1/4"},  {9.53f, "3/8"}, {12.7f, "1/2"},   {15.88f, "5/8"}, {19.05f, "3/4"},
                                    {22.23f, "7/8"}, {25.4f, "1"},   {31.75f, "11/4"}, {1.0f, "ARC18"}};
    if (k < 0 || k > MaxBarras) {
        return QString();
    }
    const float d = Barras[k].Diametro;
    for (const Pulgada& p : tabla) {
        if (std::fabs(d - p.diametro) < 0.01f) {
            return QString::fromLatin1(p.nombre);
        }
    }
    return QString();
}

void LlenarComboBarras(ControlLista& lista, const QString& texto1, const QString& texto2, float fy,
                       float diametroMinimo, float diametroMaximo) {
    lista.Limpiar();
    if (!texto1.isEmpty()) {
        lista.Agregar(texto1);
    }
    if (!texto2.isEmpty()) {
        lista.Agregar(texto2);
    }
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        const TipoBarra& b = Barras[i];
        const bool fyBien = fy == 0 || fy == b.Fy;
        const bool minimoBien = diametroMinimo <= 0 || b.Diametro >= diametroMinimo;
        const bool maximoBien = diametroMaximo <= 0 || b.Diametro <= diametroMaximo;
        if (fyBien && minimoBien && maximoBien) {
            lista.Agregar(b.Nomenclatura[1]);
        }
    }
    lista.Seleccionar(0);
}

float PesoPorMetro(float diametro) {
    const double d = diametro;
    if (EdicionActiva.Vimbre) {
        if (EdicionActiva.SubCodigo != 0 && EdicionActiva.SubCodigo != 206) {
            return static_cast<float>(Val(Format(0.00617 * d * d, QStringLiteral("0.000"))));
        }
        return static_cast<float>(Val(Format(0.006174 * d * d, QStringLiteral("0.0000"))));
    }
    struct Peso {
        float diametro;
        float kilos;
    };
    static const Peso tabla[] = {{12.0f, 0.888f}, {11.5f, 0.815f}, {11.0f, 0.746f}, {10.5f, 0.680f}, {10.0f, 0.617f},
                                 {9.5f, 0.557f},  {9.0f, 0.500f},  {8.5f, 0.446f},  {8.0f, 0.395f},  {7.5f, 0.347f},
                                 {7.0f, 0.302f},  {6.5f, 0.260f},  {6.0f, 0.222f},  {5.5f, 0.187f},  {5.0f, 0.154f},
                                 {4.5f, 0.125f},  {4.0f, 0.099f}};
    // The diameters of the table run from 12 down to 4 by halves: only the entry nearest to the
    // diameter can lie within 0.01 of it, so that one alone is compared.
    const double paso = (12.0 - d) * 2.0;
    if (paso > -0.5 && paso < 16.5) {
        const Peso& p = tabla[static_cast<int>(paso + 0.5)];
        if (std::fabs(diametro - p.diametro) <= 0.01f) {
            return p.kilos;
        }
    }
    return static_cast<float>(3.141592654 * d * d / 4.0 * 7.87 / 1000.0);
}

void LlenarListaFy() {
    NumeroValoresFy = 0;
    const int n = std::min<int>(NumeroBarras, MaxBarras);
    for (int i = 1; i <= n; ++i) {
        bool nuevo = true;
        for (int j = 1; j <= NumeroValoresFy; ++j) {
            if (ValoresFy[j] == Barras[i].Fy) {
                nuevo = false;
                break;
            }
        }
        // More distinct values than the list holds are left out.
        if (nuevo && NumeroValoresFy < MaxValoresFy) {
            ++NumeroValoresFy;
            ValoresFy[NumeroValoresFy] = Barras[i].Fy;
        }
    }
    for (int i = 1; i <= NumeroValoresFy - 1; ++i) {
        for (int j = i + 1; j <= NumeroValoresFy; ++j) {
            if (ValoresFy[i] > ValoresFy[j]) {
                ValoresFy[0] = ValoresFy[i];
                ValoresFy[i] = ValoresFy[j];
                ValoresFy[j] = ValoresFy[0];
            }
        }
    }
}

void CopiarTablasABaseDeDatos() {
    NumeroBarrasBase = NumeroBarras;
    for (int i = 1; i <= std::min<int>(NumeroBarras, MaxBarras); ++i) {
        BarrasBase[i] = Barras[i];
    }
    NumeroMallasBase = NumeroMallas;
    for (int i = 1; i <= std::min<int>(NumeroMallas, MaxMallas); ++i) {
        MallasBase[i] = Mallas[i];
    }
}

void QuitarBarraDeTabla(int16_t k) {
    if (k < 1 || k > NumeroBarras || NumeroBarras > MaxBarras) {
        return;
    }
    for (int i = k + 1; i <= NumeroBarras; ++i) {
        Barras[i - 1] = Barras[i];
    }
    const int16_t ultimo = NumeroBarras;
    --NumeroBarras;
    LimpiarRegistroBarra(ultimo);
}

void LimpiarRegistroBarra(int16_t k) {
    if (k < 0 || k > MaxBarras) {
        return;
    }
    TipoBarra& b = Barras[k];
    for (int i = 1; i <= 10; ++i) {
        b.Nomenclatura[i].clear();
    }
    b.Diametro = 0;
    b.Area = 0;
    b.W = {0, 0};
    b.L = 0;
    b.U = 0;
    b.G = 0;
    b.Fy = 0;
    b.Precio = 0;
    b.RefFigurada[0].clear();
    b.RefFigurada[1].clear();
    b.NumeroLongitudes = 0;
    for (int i = 1; i <= 10; ++i) {
        b.RefLongitud[0][i].clear();
        b.RefLongitud[1][i].clear();
        b.LongitudEstandar[i] = 0;
    }
    for (int i = 1; i <= 4; ++i) {
        b.LongitudFiguracion[i] = 0;
    }
}
