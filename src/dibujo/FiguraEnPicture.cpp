// The figure of one schedule line on a picture box: the check, the dispatch on the figure code, the
// straight bar with its hooks, the closing length and reference texts; and the scheme notes.
#include <algorithm>

#include "cartilla/AyudasCartilla.h"
#include "cartilla/Clasificacion.h"
#include "cartilla/Esquemas.h"
#include "cartilla/Referencias.h"
#include "cartilla/TextoDeLinea.h"
#include "entorno/Unidades.h"
#include "entorno/Compartido.h"
#include "plataforma/SepareCampos.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/AyudasPantalla.h"
#include "dibujo/FigurasPantalla.h"
#include "plataforma/ColorVB.h"

using namespace pantalla;

namespace {

// The hook of a straight bar at x = 0 (start) or x = L (end, every x taken back towards the bar),
// from the hook field: its letter is the field's first character, or "-" and the second one. The
// hook length text follows it; it is written only for a length above 0.
void GanchoDeRecta(LienzoPantalla& caja, const QString& campo, bool alFinal, float L, float longitud,
                   int32_t colorLinea, int32_t colorTexto) {
    QString codigo;
    if (campo.startsWith(QLatin1Char('-'))) {
        if (campo.size() >= 2) codigo = QLatin1Char('-') + campo.at(1);
    } else if (!campo.isEmpty()) {
        codigo = campo.left(1);
    }
    const LineaAnalizada& r = Registro();
    QString texto = Formato(longitud, "##0.00#");
    texto += MarcaGancho(longitud, r.IndiceBarra, codigo);
    const double t = std::fabs(caja.TextHeight(texto));
    auto X = [&](double x) { return alFinal ? L - x : x; };
    auto linea = [&](double x1, double y1, double x2, double y2) { caja.Line(X(x1), y1, X(x2), y2); };

    caja.ForeColor(colorLinea);
    bool conAltura = true;
    double arriba = 0;
    if (codigo == QLatin1String("L")) {
        linea(0, 0, 0, 0.4);
        arriba = t;
    } else if (codigo == QLatin1String("G")) {
        linea(0, 0, 0.3, 0.3);
        arriba = 0.3 + t;
    } else if (codigo == QLatin1String("U")) {
        linea(0, 0, 0, 0.3);
        linea(0, 0.3, 0.4, 0.3);
        arriba = 0.3 + t;
    } else if (codigo == QLatin1String("B")) {
        linea(0, 0, 0, 0.3);
        linea(0, 0.3, 0.3, 0.3);
        linea(0.3, 0.3, 0.3, -0.3);
        arriba = 0.3 + t;
    } else if (codigo == QLatin1String("M")) {
        const int32_t rojo = RGB(255, 0, 0);
        caja.Line(X(0), 0, X(0), 0.3, rojo);
        caja.Line(X(0), 0.3, X(0.4), 0.3, rojo);
        const int estilo = caja.FillStyle();
        const int32_t relleno = caja.FillColor();
        caja.FillStyle(vbFSSolid);
        caja.FillColor(rojo);
        caja.Circle(X(0.15), 0.15, 0.15, rojo);
        caja.FillStyle(estilo);
        caja.FillColor(relleno);
        arriba = 0.15;
    } else if (codigo == QLatin1String("-L")) {
        linea(0, 0, 0, -0.4);
        arriba = 0;
    } else if (codigo == QLatin1String("-G")) {
        linea(0, 0, 0.3, -0.3);
        arriba = -0.3;
    } else if (codigo == QLatin1String("-U") || codigo == QLatin1String("-M")) {
        // "-M" is drawn as the printed drawings draw it, like "-U".
        linea(0, 0, 0, -0.3);
        linea(0, -0.3, 0.4, -0.3);
        arriba = -0.3;
    } else if (codigo == QLatin1String("-B")) {
        linea(0, 0, 0, -0.3);
        linea(0, -0.3, 0.3, -0.3);
        linea(0.3, -0.3, 0.3, 0.3);
        arriba = -0.3;
    } else {
        // A hook given by its length alone has no shape: its text follows the previous one.
        conAltura = false;
    }
    caja.ForeColor(colorTexto);
    caja.CurrentX(alFinal ? L - caja.TextWidth(texto) : 0.0);
    if (conAltura) caja.CurrentY(arriba);
    if (longitud > 0) caja.Print(texto);
}

// A straight bar L long from x = 0 along y = 0 with 10 % of L free on each side, one unit equally long
// on both axes. A length that is not above 0 draws nothing.
void DibujarRecta(LienzoPantalla& caja, float L, const QString& campoGancho1, const QString& campoGancho2,
                  int32_t colorLinea, int32_t colorTexto) {
    if (!(L > 0)) return;
    const LineaAnalizada& r = Registro();
    caja.ScaleWidth(1.2 * L);
    const double alto = caja.AltoExterior(), ancho = caja.AnchoExterior(), escala = caja.ScaleWidth();
    caja.ScaleHeight(-(escala * alto / ancho));
    caja.ScaleLeft(-0.1 * L);
    caja.ScaleTop(-caja.ScaleHeight() / 2);

    caja.ForeColor(colorLinea);
    caja.Line(0, 0, L, 0);

    caja.ForeColor(colorTexto);
    const QString cuerpo = Formato(r.Longitud - r.LongitudGancho1 - r.LongitudGancho2, "##0.00#");
    caja.CurrentY(-caja.TextHeight(cuerpo));
    caja.CurrentX(L / 2.0 - caja.TextWidth(cuerpo) / 2);
    caja.Print(cuerpo);

    GanchoDeRecta(caja, campoGancho1, false, L, r.LongitudGancho1, colorLinea, colorTexto);
    GanchoDeRecta(caja, campoGancho2, true, L, r.LongitudGancho2, colorLinea, colorTexto);
}

void TextosDeCierre(LienzoPantalla& caja, const QString& linea, int32_t colorTexto, bool crearReferencia) {
    const LineaAnalizada& r = Registro();
    caja.CurrentX(caja.ScaleLeft());
    caja.CurrentY(caja.ScaleTop());
    if (LongitudExcedeMaxima(r.Longitud, r.IndiceBarra, 1) && r.TipoFigura != 12 && r.TipoFigura != 14) {
        caja.ForeColor(RGB(255, 0, 0));
        caja.Print(QStringLiteral("¡¡¡L=") + Format(r.Longitud, QStringLiteral("0.00 ")) + UnidadLongitud(0) +
                   QStringLiteral(" !!!!"));
    } else {
        caja.ForeColor(RGB(0, 130, 0));
        if (r.TipoFigura == 12) {
            caja.Print(QStringLiteral("Chipa de ") + Format(r.Peso, QStringLiteral("0.0 Kg")));
        } else if (r.TipoFigura == 14) {
            caja.Print(QStringLiteral("Paquete de ") + Format(r.Peso, QStringLiteral("0.0## ")) + UnidadPeso(0));
        } else {
            caja.Print(QStringLiteral("L=") + Format(r.Longitud, QStringLiteral("0.00 ")) + UnidadLongitud(0));
        }
    }
    if (ImprimirReferencias != 0) {
        caja.ForeColor(colorTexto);
        const QString referencia = BuscarReferencia(TextoDeLinea(linea, 0, 0, 0, 0), crearReferencia ? -1 : 0);
        caja.CurrentX(caja.ScaleLeft());
        caja.CurrentY(caja.ScaleTop() + caja.ScaleHeight() - caja.TextHeight(referencia));
        caja.Print(referencia);
    }
}

}  // namespace

void DibujarFiguraEnPicture(LienzoPantalla& caja, const QString& linea, int32_t colorLinea, float anchoTrazo,
                            int32_t colorTexto, bool crearReferencia, QString* mensaje) {
    caja.Cls();
    HayError = 0;
    if (!EsLineaValida(linea)) {
        HayError = -1;
        return;
    }
    caja.FontSize(8);
    const QString mayusculas = linea.toUpper();
    int16_t n = 0;
    SepareCampos(mayusculas, n, 0);
    // The fields are kept: some drawers split lines of their own into the shared arrays.
    const QString codigo = CamposTexto[2];
    const float largo = CamposValor[3];
    const QString gancho1 = CamposTexto[4];
    const QString gancho2 = CamposTexto[5];
    caja.DrawWidth(CInt(anchoTrazo));
    caja.ForeColor(colorLinea);

    if (codigo == QLatin1String("A")) {
        DibujarAcordeonEnPicture(caja);
    } else if (codigo == QLatin1String("P")) {
        DibujarDefinicionEnPicture(mayusculas, caja, 0.1f, 0, 0.15f);
    } else if (codigo == QLatin1String("E")) {
        DibujarEstriboEnPicture(mayusculas, caja, colorLinea, colorTexto, true);
    } else if (codigo == QLatin1String("EB")) {
        DibujarEstriboBEnPicture(mayusculas, caja, colorLinea, colorTexto, true);
    } else if (codigo == QLatin1String("ET")) {
        DibujarTrapecioEnPicture(caja, colorLinea, colorTexto, true);
    } else if (codigo == QLatin1String("CH")) {
        DibujarChipaEnPicture(caja, colorLinea, colorTexto);
    } else if (codigo == QLatin1String("PQ")) {
        DibujarPaqueteEnPicture(caja, colorLinea, colorTexto);
    } else if (codigo == QLatin1String("G")) {
        DibujarGanchoEnPicture(caja, colorLinea, colorTexto, true);
    } else if (codigo == QLatin1String("R")) {
        DibujarEspiralEnPicture(caja, colorLinea, colorTexto);
    } else if (codigo == QLatin1String("C")) {
        DibujarCirculoEnPicture(caja, colorLinea, colorTexto, true);
    } else if (codigo == QLatin1String("M")) {
        DibujarMallaEnPicture(caja, colorLinea, colorTexto, mensaje);
    } else if (codigo == QLatin1String("X")) {
        DibujarFiguraLibreEnPicture(caja, colorTexto);
    } else if (codigo == QLatin1String("T")) {
        DibujarTrianguloEnPicture(caja, colorLinea, colorTexto);
    } else if (codigo == QLatin1String("T2")) {
        DibujarTriangulo2EnPicture(caja, colorLinea, colorTexto);
    } else if (codigo == QLatin1String("V")) {
        // The straight bar of the developed length, with the same hooks; it writes its own closing texts.
        // The rebuilt line names the bar type in the code's place, so one level of this is enough.
        static int profundidad = 0;
        if (profundidad > 0) return;
        ++profundidad;
        DibujarFiguraEnPicture(caja, RevisarLinea(linea), colorLinea, anchoTrazo, colorTexto, crearReferencia, mensaje);
        --profundidad;
        return;
    } else if (codigo == QLatin1String("JOIST")) {
        DibujarJoistEnPicture(caja, colorTexto);
    } else if (codigo == QLatin1String("CONECTOR")) {
        DibujarConectorEnPicture(caja, colorTexto);
    } else if (codigo == QLatin1String("PASAJUNTA")) {
        DibujarPasajuntaEnPicture(caja, colorTexto);
    } else if (codigo == QLatin1String("PILOTE")) {
        DibujarPiloteEnPicture(caja, colorTexto);
    } else {
        DibujarRecta(caja, largo, gancho1, gancho2, colorLinea, colorTexto);
    }
    TextosDeCierre(caja, linea, colorTexto, crearReferencia);
}

void EscribirNotasEsquema(int16_t indice, LienzoPantalla& caja, int16_t tamanoLetra, double color) {
    caja.FontSize(tamanoLetra);
    caja.ForeColor(CLng(color));
    const DatosEsquema& e = Esquemas[static_cast<size_t>(std::clamp<int>(indice, 0, MaxEsquemas))];
    const int numero = std::clamp<int>(e.NumeroVariables, 0, MaxVariablesEsquema);
    for (int i = 1; i <= numero; ++i) {
        const VariableEsquema& v = e.Variables[static_cast<size_t>(i)];
        caja.CurrentX(std::fabs(caja.ScaleWidth()) * (v.PosicionX - 0.5));
        caja.CurrentY(std::fabs(caja.ScaleHeight()) * (v.PosicionY - 0.5));
        caja.Print(v.Nombre);
    }
}
