/*
 * Reads the drawing preferences, which are the stirrup closure and hook angles, the upper and
 * lower hook angles, two circle angles and the trapezoid shape. They come from the first line of
 * preferencias.txt in the program folder and go into the global PreferenciasDibujo. A file that is
 * not there or cannot be read resets every preference to its default.
 */
#include "archivos/PreferenciasDibujos.h"

#include <QStringList>

#include "catalogos/SepareCampos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoVB.h"

TipoPreferenciasDibujo PreferenciasDibujo;

void LeerPreferenciasDibujos() {
    // The file is looked up without regard to letter case; an empty answer means it was not found.
    const QString ruta = BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), QStringLiteral("\\preferencias.txt")));
    QStringList lineas;
    if (ruta.isEmpty() || !ExisteArchivo(ruta) || !LeerLineasDeArchivo(ruta, lineas)) {
        PreferenciasDibujo = TipoPreferenciasDibujo{};
        return;
    }
    int16_t n = 0;
    SepareCampos(lineas.isEmpty() ? QString() : lineas.first(), n, 0);
    // The splitter clears the entries past the count, so missing fields read as 0.
    PreferenciasDibujo.AnguloCierreEstribos = CamposValor[4];
    PreferenciasDibujo.AnguloGanchoEstribos = CamposValor[5];
    PreferenciasDibujo.AnguloArribaGanchos = CamposValor[6];
    PreferenciasDibujo.AnguloAbajoGanchos = CamposValor[7];
    PreferenciasDibujo.Angulo1Circulos = CamposValor[8];
    PreferenciasDibujo.Angulo2Circulos = CamposValor[9];
    // Only the tenth field is turned into an integer; fields 4 to 9 are kept as read.
    PreferenciasDibujo.FormaTrapecio = CInt(CamposValor[10]);
}
