#include "cartilla/TiposFigura.h"

#include <QStringView>

#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

std::array<float, NumeroValoresUltimaFigura + 1> ValoresUltimaFigura{};
std::array<float, NumeroValoresUltimoABCD + 1> ValoresUltimoABCD{};

namespace {

constexpr std::array<float, NumeroValoresUltimaFigura + 1> OmisionUltimaFigura = {
    0,                                                              // unused
    9675,  5220, 300,  300,  1,    1,    -99,   -99,  5.8f,  0.3f,  // 1-10
    0.5f,  -99,  0.2f, 0.5f, 10,   3,    0.1f,  4,    0.25f, 1,     // 11-20
    -99,   -99,  0.3f, 0.4f, 0.5f, 0.6f, 0.78f, 300,  0.9f,  45,    // 21-30
    0.3f,  0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f,  1.0f,               // 31-38
    0.05f, 2,    7560, 7000, 300,  300,                             // 39-44
};

constexpr std::array<float, NumeroValoresUltimoABCD + 1> OmisionUltimoABCD = {
    0, 9675, 5220, 300, 300, 1, 1, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f,
};

bool EsEnteroUltimaFigura(int posicion) {
    return posicion == 6 || posicion == 16 || posicion == 18 || posicion == 20;
}

QString Ruta(const QString& nombre) {
    const QString ruta = UnirRuta(CarpetaPrograma(), nombre);
    const QString existente = BuscarSinMayusculas(ruta);
    return existente.isEmpty() ? ruta : existente;
}

// Why each file was last found unreadable ("" once read or surely not there): values that were not
// read from a file that is there are never written over it.
QString UltimaFiguraNoLeida;
QString UltimoABCDNoLeido;

// Reads values 1..n, one a line; stops quietly at the end of the file. Whole-number positions are
// rounded as a 16-bit integer is. A file that is not there leaves the values as they are; one that
// could not be read gets the defaults, is told with its reason and is marked in `noLeido`.
template <size_t N>
LecturaOpcional LeerValores(const QString& ruta, std::array<float, N>& valores, const std::array<float, N>& omision,
                            bool (*esEntero)(int), QString& noLeido) {
    LectorTexto lector;
    const LecturaOpcional lectura = lector.Abrir(ruta);
    switch (lectura) {
        case LecturaOpcional::Leido:
            break;
        case LecturaOpcional::NoExiste:
            noLeido.clear();
            return lectura;
        case LecturaOpcional::Fallo:
            valores = omision;
            noLeido = MensajeNoSePudoLeer(ruta, lector.Motivo());
            MsgBox(noLeido);
            return lectura;
    }
    noLeido.clear();
    for (size_t i = 1; i < N && !lector.FinDeArchivo(); ++i) {
        const double valor = Val(lector.LeerLinea());
        valores[i] = esEntero(static_cast<int>(i)) ? static_cast<float>(CInt(valor)) : static_cast<float>(valor);
    }
    return lectura;
}

// A failed write keeps the former file and is reported like every other settings file, with the
// system's reason. Values that stand in for a file that could not be read are not written over it: the
// file is read again instead. A read that fails again is told; one that now reads whole puts the
// file's values in place (told), and the next save writes; a file surely gone by then is written.
template <size_t N>
bool GuardarValores(const QString& ruta, std::array<float, N>& valores, const std::array<float, N>& omision,
                    bool (*esEntero)(int), QString& noLeido) {
    if (!noLeido.isEmpty()) {
        // Read into a copy: the values in use stay as they are while the file still cannot be read.
        std::array<float, N> leidos = valores;
        switch (LeerValores(ruta, leidos, omision, esEntero, noLeido)) {
            case LecturaOpcional::Fallo:
                return false;
            case LecturaOpcional::Leido:
                valores = leidos;
                MsgBox(MensajeLeidoDeNuevo(ruta, QStringLiteral("se toman sus valores y los cambios no se guardaron")));
                return false;
            case LecturaOpcional::NoExiste:
                break;
        }
    }
    EscritorTexto escritor;
    if (escritor.Abrir(ruta)) {
        for (size_t i = 1; i < N; ++i) {
            const QString texto = esEntero(static_cast<int>(i)) ? Str(CInt(valores[i])) : Str(valores[i]);
            escritor.EscribirLinea(texto + QLatin1Char(' '));
        }
        if (escritor.Cerrar()) return true;
    }
    MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ruta + QStringLiteral("\r") + escritor.Error());
    return false;
}

bool EsEnteroABCD(int posicion) {
    return posicion == 6;
}

}  // namespace

int16_t NumeroTipoFigura(const QString& codigo) {
    static constexpr QStringView codigos[] = {u"P",  u"R",  u"C",  u"E",     u"G",        u"M",
                                              u"A",  u"ET", u"X",  u"T",     u"CH",       u"T2",
                                              u"PQ", u"V",  u"EB", u"JOIST", u"CONECTOR", u"PASAJUNTA"};
    const QString c = codigo.trimmed().toUpper();
    if (c.isEmpty() || c == QLatin1String("B")) {
        return 1;
    }
    for (int i = 0; i < static_cast<int>(std::size(codigos)); ++i) {
        if (c == codigos[i]) {
            return static_cast<int16_t>(i + 2);
        }
    }
    return 0;
}

void LeerUltimaFigura(bool usarOmision) {
    if (usarOmision) {
        ValoresUltimaFigura = OmisionUltimaFigura;
        return;
    }
    // The defaults stand for a missing file; the file's values, as far as it goes, for one that is there.
    if (LeerValores(Ruta(QStringLiteral("\\ultimo.fig")), ValoresUltimaFigura, OmisionUltimaFigura,
                    EsEnteroUltimaFigura, UltimaFiguraNoLeida) == LecturaOpcional::NoExiste)
        ValoresUltimaFigura = OmisionUltimaFigura;
}

bool GuardarUltimaFigura() {
    return GuardarValores(Ruta(QStringLiteral("\\ultimo.fig")), ValoresUltimaFigura, OmisionUltimaFigura,
                          EsEnteroUltimaFigura, UltimaFiguraNoLeida);
}

void LeerUltimoABCD() {
    ValoresUltimoABCD = OmisionUltimoABCD;
    (void)LeerValores(Ruta(QStringLiteral("\\ultimoABCD.fig")), ValoresUltimoABCD, OmisionUltimoABCD, EsEnteroABCD,
                      UltimoABCDNoLeido);
}

bool GuardarUltimoABCD() {
    return GuardarValores(Ruta(QStringLiteral("\\ultimoABCD.fig")), ValoresUltimoABCD, OmisionUltimoABCD, EsEnteroABCD,
                          UltimoABCDNoLeido);
}
