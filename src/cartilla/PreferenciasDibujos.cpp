#include "cartilla/PreferenciasDibujos.h"

#include <QStringList>

#include "cartilla/TotalesPeso.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

TipoPreferenciasDibujo PreferenciasDibujo;

namespace {

QString RutaPreferencias() {
    // The joined path already names an existing file as it is spelt on disk.
    return UnirRuta(CarpetaPrograma(), QStringLiteral("\\preferencias.txt"));
}

// Takes the preferences from the file's first line when it reads whole, and answers how the read went.
// A file that is there but could not be read marks the preferences not read (told when `avisar`),
// keeping the values they hold; a missing file clears the mark.
LecturaOpcional LeerDelArchivo(bool avisar = true) {
    const QString ruta = RutaPreferencias();
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    switch (lectura) {
        case LecturaOpcional::Leido:
            PreferenciasDibujosDeLinea(lineas.isEmpty() ? QString() : lineas.first());
            break;
        case LecturaOpcional::NoExiste:
            PreferenciasDibujo.NoLeidas.clear();
            break;
        case LecturaOpcional::Fallo:
            PreferenciasDibujo.NoLeidas = MensajeNoSePudoLeer(ruta, motivo);
            if (avisar) MsgBox(PreferenciasDibujo.NoLeidas);
            break;
    }
    return lectura;
}

}  // namespace

void LeerPreferenciasDibujos() {
    if (LeerDelArchivo() == LecturaOpcional::Leido) return;
    // Without the file, or in place of one that could not be read (which keeps its mark), the defaults.
    const QString noLeidas = PreferenciasDibujo.NoLeidas;
    PreferenciasDibujo = TipoPreferenciasDibujo{};
    PreferenciasDibujo.NoLeidas = noLeidas;
}

bool PreferenciasDibujosLeidas() {
    if (PreferenciasDibujo.NoLeidas.isEmpty()) return true;
    return LeerDelArchivo(false) != LecturaOpcional::Fallo;
}

void PreferenciasDibujosDeLinea(const QString& linea) {
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    // The splitter clears the entries past the count, so missing fields read as 0.
    PreferenciasDibujo.AnguloCierreEstribos = CamposValor[4];
    PreferenciasDibujo.AnguloGanchoEstribos = CamposValor[5];
    PreferenciasDibujo.AnguloArribaGanchos = CamposValor[6];
    PreferenciasDibujo.AnguloAbajoGanchos = CamposValor[7];
    PreferenciasDibujo.Angulo1Circulos = CamposValor[8];
    PreferenciasDibujo.Angulo2Circulos = CamposValor[9];
    PreferenciasDibujo.FormaTrapecio = CInt(CamposValor[10]);
    // Values of a file or of a schedule's record are real ones, no longer stand-ins for an unread file.
    PreferenciasDibujo.NoLeidas.clear();
}

QString PreferenciasDibujosComoTexto(int16_t bodega)
{
    const QString tres = QStringLiteral("   ");
    const QString dos = QStringLiteral("  ");
    const TipoPreferenciasDibujo& p = PreferenciasDibujo;
    QString linea = QStringLiteral("KESTRA    PREFERENCIAS DIBUJOS  ");
    for (float angulo : {p.AnguloCierreEstribos, p.AnguloGanchoEstribos, p.AnguloArribaGanchos, p.AnguloAbajoGanchos,
                         p.Angulo1Circulos, p.Angulo2Circulos}) {
        linea += Str(angulo) + tres;
    }
    linea += Str(p.FormaTrapecio) + tres;

    const int32_t n0 = NumeroDeCartilla(0, CentroActual);
    const int32_t n1 = NumeroDeCartilla(1, CentroActual);
    const int32_t ninguno = -1;
    int32_t numeros[4] = {n0, n0, n1, n1};
    if (bodega == 0) {
        numeros[2] = numeros[3] = ninguno;
    } else if (bodega == 1) {
        numeros[0] = numeros[1] = ninguno;
    }
    for (int32_t numero : numeros) linea += Str(numero) + tres;

    const int16_t eleccion = (bodega == 0 || bodega == 1) ? bodega : int16_t{-1};
    float t[6] = {0, 0, 0, 0, 0, 0};
    CalcularTotalesDePesoCartilla(t[0], t[1], t[2], t[3], t[4], t[5], eleccion, -1);
    for (float total : t) linea += Str(total) + dos;
    linea += Str(CentroActual) + dos;
    return linea;
}

bool GuardarPreferenciasDibujos(bool* releidas) {
    if (releidas) *releidas = false;
    const QString ruta = RutaPreferencias();
    if (!PreferenciasDibujo.NoLeidas.isEmpty()) {
        // The preferences in memory were never the file's: the file is read again instead of written
        // over. A file that now reads takes their place and the next save writes them; a file that is
        // surely gone no longer holds anything to lose and is written anew.
        switch (LeerDelArchivo()) {
            case LecturaOpcional::Fallo:
                return false;
            case LecturaOpcional::Leido:
                MsgBox(
                    MensajeLeidoDeNuevo(ruta, QStringLiteral("se muestran sus valores y los cambios no se guardaron")));
                if (releidas) *releidas = true;
                return false;
            case LecturaOpcional::NoExiste:
                break;
        }
    }
    const QString linea = PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n");
    QString error;
    if (!ReemplazarArchivo(ruta, HaciaWindows1252(linea), &error)) {
        MsgBox(QStringLiteral("No fue posible guardar el archivo ") + ruta + QStringLiteral("\r") + error);
        return false;
    }
    return true;
}
