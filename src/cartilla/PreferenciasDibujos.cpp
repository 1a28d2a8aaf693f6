#include "cartilla/PreferenciasDibujos.h"

#include <QStringList>

#include "cartilla/TotalesPeso.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

TipoPreferenciasDibujo PreferenciasDibujo;

void LeerPreferenciasDibujos() {
    const QString ruta = UnirRuta(CarpetaPrograma(), QStringLiteral("\\preferencias.txt"));
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) {
        PreferenciasDibujo = TipoPreferenciasDibujo{};
        return;
    }
    PreferenciasDibujosDeLinea(lineas.isEmpty() ? QString() : lineas.first());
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

bool GuardarPreferenciasDibujos()
{
    // The joined path already names an existing file as it is spelt on disk.
    const QString ruta = UnirRuta(CarpetaPrograma(), QStringLiteral("\\preferencias.txt"));
    const QString linea = PreferenciasDibujosComoTexto(-1) + QStringLiteral("\r\n");
    return ReemplazarArchivo(ruta, HaciaWindows1252(linea));
}
