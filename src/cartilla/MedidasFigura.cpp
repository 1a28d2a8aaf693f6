#include "cartilla/MedidasFigura.h"

#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "plataforma/TextoVB.h"

namespace {

// The separator's position: "X" first, "*" only when there is no "X"; or "/".
qsizetype Separador(const QString& campo, bool porX) {
    if (porX) {
        const qsizetype x = campo.indexOf(QLatin1Char('X'));
        return x >= 0 ? x : campo.indexOf(QLatin1Char('*'));
    }
    return campo.indexOf(QLatin1Char('/'));
}

// Reads the two values of a size field; false when it has no separator (both then 0). A field of
// plain characters without small letters, which upper-casing leaves as it is, is read on its own
// characters; any other field is read from an upper-cased copy. `valorDelCampo`, when given, is
// the value the field split read from the field: the first value is that one when reading the
// field gives the same (the split reads a field of up to 30 characters that does not begin with
// "=" as Val reads it).
bool LeerDosValores(const QString& campoOriginal, bool porX, float& primero, float& segundo,
                    const float* valorDelCampo = nullptr) {
    const QChar* datos = campoOriginal.constData();
    const qsizetype n = campoOriginal.size();
    // One pass: whether upper-casing leaves the field as it is, and the separators' first places.
    bool sinCambios = true;
    qsizetype primeraX = -1;
    qsizetype primerAsterisco = -1;
    qsizetype primeraBarra = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = datos[i].unicode();
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) {
            sinCambios = false;
            break;
        }
        if (c == u'X') {
            if (primeraX < 0) {
                primeraX = i;
            }
        } else if (c == u'*') {
            if (primerAsterisco < 0) {
                primerAsterisco = i;
            }
        } else if (c == u'/') {
            if (primeraBarra < 0) {
                primeraBarra = i;
            }
        }
    }
    if (!sinCambios) {
        const QString campo = campoOriginal.toUpper();
        const qsizetype s = Separador(campo, porX);
        if (s < 0) {
            primero = 0;
            segundo = 0;
            return false;
        }
        primero = static_cast<float>(Val(campo));
        segundo = static_cast<float>(Val(campo.mid(s + 1)));
        return true;
    }
    const qsizetype s = porX ? (primeraX >= 0 ? primeraX : primerAsterisco) : primeraBarra;
    if (s < 0) {
        primero = 0;
        segundo = 0;
        return false;
    }
    primero = valorDelCampo != nullptr && n <= 30 && datos[0].unicode() != u'='
                  ? *valorDelCampo
                  : static_cast<float>(Val(campoOriginal));
    segundo = static_cast<float>(Val(QString::fromRawData(datos + s + 1, n - s - 1)));
    return true;
}

void AmbosEntre(float& primero, float& segundo, float maximoPrimero, float maximoSegundo) {
    if (!(primero > 0 && primero < maximoPrimero) || !(segundo > 0 && segundo < maximoSegundo)) {
        primero = 0;
        segundo = 0;
    }
}

}  // namespace

namespace {

// The size readers, each once: `valorDelCampo` is the split's value of the field, or nullptr.
void MedidasEstribo(const QString& campo, const float* valorDelCampo, float& primero, float& segundo) {
    if (LeerDosValores(campo, true, primero, segundo, valorDelCampo)) {
        AmbosEntre(primero, segundo, 100, 100);
    }
}

void MedidasMalla(const QString& campo, const float* valorDelCampo, float& primero, float& segundo) {
    if (LeerDosValores(campo, true, primero, segundo, valorDelCampo)) {
        const float limite = LongitudEnUnidades(100);
        AmbosEntre(primero, segundo, limite, limite);
    }
}

void CantidadYSeparacion(const QString& campo, const float* valorDelCampo, float& primero, float& segundo) {
    if (LeerDosValores(campo, false, primero, segundo, valorDelCampo)) {
        AmbosEntre(primero, segundo, 1000, 100);
    }
}

void MedidasCirculo(const QString& campo, const float* valorDelCampo, float& primero, float& segundo) {
    if (LeerDosValores(campo, false, primero, segundo, valorDelCampo)) {
        if (!(primero > 0 && primero < 100) || !(segundo >= 0 && segundo <= primero)) {
            primero = 0;
            segundo = 0;
        }
    }
}

void MedidasTrapecio(const QString& campo, const float* valorDelCampo, float& primero, float& segundo) {
    if (LeerDosValores(campo, false, primero, segundo, valorDelCampo)) {
        AmbosEntre(primero, segundo, 100, 100);
    }
}

}  // namespace

void LeerMedidasEstribo(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    MedidasEstribo(campo, &valorDelCampo, primero, segundo);
}

void LeerMedidasEstribo(const QString& campo, float& primero, float& segundo) {
    MedidasEstribo(campo, nullptr, primero, segundo);
}

// A triangle's base and height are read as a stirrup's sides.
void LeerMedidasTriangulo(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    MedidasEstribo(campo, &valorDelCampo, primero, segundo);
}

void LeerMedidasTriangulo(const QString& campo, float& primero, float& segundo) {
    MedidasEstribo(campo, nullptr, primero, segundo);
}

void LeerMedidasMalla(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    MedidasMalla(campo, &valorDelCampo, primero, segundo);
}

void LeerMedidasMalla(const QString& campo, float& primero, float& segundo) {
    MedidasMalla(campo, nullptr, primero, segundo);
}

void LeerCantidadYSeparacion(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    CantidadYSeparacion(campo, &valorDelCampo, primero, segundo);
}

void LeerCantidadYSeparacion(const QString& campo, float& primero, float& segundo) {
    CantidadYSeparacion(campo, nullptr, primero, segundo);
}

void LeerMedidasCirculo(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    MedidasCirculo(campo, &valorDelCampo, primero, segundo);
}

void LeerMedidasCirculo(const QString& campo, float& primero, float& segundo) {
    MedidasCirculo(campo, nullptr, primero, segundo);
}

void LeerMedidasTrapecio(const QString& campo, float valorDelCampo, float& primero, float& segundo) {
    MedidasTrapecio(campo, &valorDelCampo, primero, segundo);
}

void LeerMedidasTrapecio(const QString& campo, float& primero, float& segundo) {
    MedidasTrapecio(campo, nullptr, primero, segundo);
}

void LeerParametrosFigura(const QString& codigo, const QString& campo, float& primero, float& segundo) {
    primero = -999;
    float limite = 0;
    if (codigo == QLatin1String("G")) {
        limite = 360;
    } else if (codigo == QLatin1String("E") || codigo == QLatin1String("C")) {
        limite = 90;
    } else {
        return;
    }
    if (!campo.startsWith(QLatin1Char('F')) || campo.size() < 3) {
        return;
    }
    const qsizetype barra = campo.indexOf(QLatin1Char('/'));
    if (barra < 0) {
        return;
    }
    float a1 = static_cast<float>(Val(campo.mid(1)));
    const float a2 = static_cast<float>(Val(campo.mid(barra + 1)));
    if (a1 < 0 || a1 > limite || a2 < 0 || a2 > limite) {
        a1 = -999;
    }
    primero = a1;
    segundo = a2;
}

bool RevisarDiametroCirculo(int16_t indiceBarra, float diametro, QString& mensaje) {
    if (!EdicionActiva.Torvalle) {
        return true;
    }
    if (indiceBarra < 0 || indiceBarra > MaxBarras) {
        return true;
    }
    struct Banda {
        float hasta;
        float minimo;
        const char* texto;
    };
    // Bar diameter up to (mm), smallest figure diameter, and how the message writes it.
    static constexpr Banda bandas[] = {
        {6.5f, 0.15f, "0.15"},  {9.6f, 0.20f, "0.20"}, {13.0f, 0.35f, "0.35"},
        {16.0f, 0.70f, "0.70"}, {19.1f, 0.9f, "0.9"},
    };
    const float d = Barras[indiceBarra].Diametro;
    float minimo = 1.0f;
    const char* texto = "1.0";
    for (const Banda& b : bandas) {
        if (d <= b.hasta) {
            minimo = b.minimo;
            texto = b.texto;
            break;
        }
    }
    if (diametro < minimo) {
        mensaje = QStringLiteral("El diámetro del círculo es menor al aceptado (") + QLatin1String(texto) +
                  QStringLiteral(")");
        return false;
    }
    return true;
}
