/*
 * Edits the angles of four sample bar shapes (closed stirrups, hooks, circles and trapezoidal
 * stirrups) and draws each sample. Each valid angle is written into PreferenciasDibujo as soon as
 * its box changes. The shape's label then gets a token like "F90/45", which is appended to a
 * sample line and drawn into that frame's CajaDibujoWidget. The exit button saves the preferences
 * and closes the window, or reloads them when the save does not go through.
 */
#include "vista_previa/FormaFormas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "cartilla/PreferenciasDibujos.h"
#include "cartilla/AnalizarLinea.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/FigurasPantalla.h"
#include "plataforma/CajaDibujoWidget.h"
#include "plataforma/ColorVB.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// Pairs a pointer to a stored angle with the upper bound for that angle.
struct Angulo {
    float* valor;
    float maximo;
};

// Builds the shape token from two angles as "F", the first angle, "/", and the second angle.
QString Token(float a, float b) {
    return QStringLiteral("F") + TextoPlano(a) + QStringLiteral("/") + TextoPlano(b);
}

// Every sample line names the first bar type in the catalogue.
QString NombreBarra1() {
    return Barras[1].Nomenclatura[1];
}

}  // namespace

FormaFormas::FormaFormas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaFormas"));
    setWindowTitle(QStringLiteral("Formas de Presentación"));
    auto* rejilla = new QGridLayout(this);
    // Builds one framed sample. The drawing box spans rows 0–2 of column 2 and the token label
    // sits below it. The inner grid is returned so the caller can add its controls in columns 0
    // and 1.
    auto marco = [&](const char* titulo, int fila, int columna, CajaDibujoWidget*& caja, QLabel*& etiqueta,
                     const char* nombreCaja, const char* nombreEtiqueta) {
        auto* m = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* g = new QGridLayout(m);
        caja = new CajaDibujoWidget(m);
        caja->setObjectName(QString::fromLatin1(nombreCaja));
        caja->setMinimumSize(220, 150);
        etiqueta = new QLabel(m);
        etiqueta->setObjectName(QString::fromLatin1(nombreEtiqueta));
        g->addWidget(caja, 0, 2, 3, 1);
        g->addWidget(etiqueta, 3, 2);
        rejilla->addWidget(m, fila, columna);
        return g;
    };
    // Adds a labelled angle box with up and down arrows to row fila. The maximo given here only
    // limits the arrows; typed text is checked again in CambioAngulo.
    auto cajaAngulo = [&](QGridLayout* g, int fila, const char* nombre, const char* titulo, float maximo) {
        auto* caja = new QLineEdit(this);
        caja->setObjectName(QString::fromLatin1(nombre));
        caja->setMaximumWidth(70);
        g->addWidget(new QLabel(QString::fromUtf8(titulo), this), fila, 0);
        auto* pasos = new QWidget(this);
        auto* v = new QVBoxLayout(pasos);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto* arriba = new QToolButton(pasos);
        arriba->setArrowType(Qt::UpArrow);
        arriba->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Arriba"));
        auto* abajo = new QToolButton(pasos);
        abajo->setArrowType(Qt::DownArrow);
        abajo->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Abajo"));
        v->addWidget(arriba);
        v->addWidget(abajo);
        auto* fila2 = new QHBoxLayout;
        fila2->addWidget(caja);
        fila2->addWidget(pasos);
        g->addLayout(fila2, fila, 1);
        // The arrows step the value by 5 within the box's range.
        auto paso = [caja, maximo](float d) {
            // With a maximum of 90, up from 88 gives 93, which is clamped to 90. Down from 3 gives
            // −2, which is clamped to 0.
            const float v = std::clamp(float(Val(caja->text())) + d, 0.0f, maximo);
            caja->setText(TextoPlano(v));
        };
        connect(arriba, &QToolButton::clicked, caja, [paso] { paso(5); });
        connect(abajo, &QToolButton::clicked, caja, [paso] { paso(-5); });
        // Every text change goes through CambioAngulo, including typing, the arrows and the
        // setText calls in LlenarDatos.
        connect(caja, &QLineEdit::textChanged, this, [this, caja] { CambioAngulo(caja); });
        return caja;
    };
    QGridLayout* g = marco("Estribos Cerrados", 0, 0, PicEstribo, LabelEstribo, "PicEstribo", "LabelEstribo");
    // Stirrup and circle angles are limited to 90 and hook angles to 360, the same ranges
    // CambioAngulo accepts.
    TextoAnguloCierreEstribos = cajaAngulo(g, 0, "TextoAnguloCierreEstribos", "Angulo de Cierre", 90);
    TextoAnguloGanchoEstribos = cajaAngulo(g, 1, "TextoAnguloGanchoEstribos", "Angulo del Gancho", 90);
    g = marco("Ganchos", 0, 1, PicGancho, LabelGancho, "PicGancho", "LabelGancho");
    textoAnguloArribaGanchos = cajaAngulo(g, 0, "textoAnguloArribaGanchos", "Angulo Arriba", 360);
    TextoAnguloAbajoGanchos = cajaAngulo(g, 1, "TextoAnguloAbajoGanchos", "Angulo Abajo", 360);
    g = marco("Círculos", 1, 0, PicCirculo, LabelCirculo, "PicCirculo", "LabelCirculo");
    TextoAngulo1Circulos = cajaAngulo(g, 0, "TextoAngulo1Circulos", "Angulo 1", 90);
    TextoAngulo2Circulos = cajaAngulo(g, 1, "TextoAngulo2Circulos", "Angulo 2", 90);
    g = marco("Estribos trapeciales", 1, 1, PicTRapecio, LabelTrapecio, "PicTRapecio", "LabelTrapecio");
    // The two trapezoid forms have button ids 0 and 1. A click stores the id as FormaTrapecio and
    // shows "F0" or "F1".
    OpcionTrapecio = new QButtonGroup(this);
    OpcionTrapecio->setObjectName(QStringLiteral("OpcionTrapecio"));
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QStringLiteral("Forma %1").arg(i), this);
        o->setObjectName(QStringLiteral("OpcionTrapecio_%1").arg(i));
        OpcionTrapecio->addButton(o, i);
        g->addWidget(o, i, 0);
    }
    connect(OpcionTrapecio, &QButtonGroup::idClicked, this, [this](int i) {
        LabelTrapecio->setText(QStringLiteral("F") + QString::number(i));
        PreferenciasDibujo.FormaTrapecio = int16_t(i);
        DibujarTrapecio();
    });
    auto* ComSalir = new QPushButton(QStringLiteral("Salir"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));
    ComSalir->setToolTip(QStringLiteral("Cierra esta ventana"));
    rejilla->addWidget(ComSalir, 2, 1, Qt::AlignRight);
    connect(ComSalir, &QPushButton::clicked, this, &FormaFormas::cOMsALIR_Click);
    CentrarForma(*this);
    // LlenarDatos runs only after every box, label and drawing box exists, because its setText
    // calls trigger CambioAngulo, which redraws.
    LlenarDatos();
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaFormas::LlenarDatos() {
    // A copy is taken so that each box shows the value in force before any handler runs.
    const TipoPreferenciasDibujo p = PreferenciasDibujo;
    TextoAnguloCierreEstribos->setText(TextoPlano(p.AnguloCierreEstribos));
    TextoAnguloGanchoEstribos->setText(TextoPlano(p.AnguloGanchoEstribos));
    textoAnguloArribaGanchos->setText(TextoPlano(p.AnguloArribaGanchos));
    TextoAnguloAbajoGanchos->setText(TextoPlano(p.AnguloAbajoGanchos));
    TextoAngulo1Circulos->setText(TextoPlano(p.Angulo1Circulos));
    TextoAngulo2Circulos->setText(TextoPlano(p.Angulo2Circulos));
    // Each box fires its handler; the labels were set from the values then in force.
    LabelEstribo->setText(Token(PreferenciasDibujo.AnguloCierreEstribos, PreferenciasDibujo.AnguloGanchoEstribos));
    LabelGancho->setText(Token(PreferenciasDibujo.AnguloArribaGanchos, PreferenciasDibujo.AnguloAbajoGanchos));
    LabelCirculo->setText(Token(PreferenciasDibujo.Angulo1Circulos, PreferenciasDibujo.Angulo2Circulos));
    // Any stored form other than 1 is shown as form 0. The stored value stays as it is until a
    // button is clicked.
    const int forma = PreferenciasDibujo.FormaTrapecio == 1 ? 1 : 0;
    OpcionTrapecio->button(forma)->setChecked(true);
    LabelTrapecio->setText(QStringLiteral("F") + QString::number(forma));
}

// The box decides which pair of angles it edits. An out-of-range value, such as 400 in a hook box,
// leaves the preference and the token unchanged, but the sample is still redrawn with the old
// token.
void FormaFormas::CambioAngulo(QLineEdit* caja) {
    TipoPreferenciasDibujo& p = PreferenciasDibujo;
    const double v = Val(caja->text());
    const bool gancho = caja == textoAnguloArribaGanchos || caja == TextoAnguloAbajoGanchos;
    const double maximo = gancho ? 360 : 90;
    const bool valido = v >= 0 && v <= maximo;
    if (caja == TextoAnguloCierreEstribos || caja == TextoAnguloGanchoEstribos) {
        if (valido) {
            (caja == TextoAnguloCierreEstribos ? p.AnguloCierreEstribos : p.AnguloGanchoEstribos) = float(v);
            LabelEstribo->setText(Token(p.AnguloCierreEstribos, p.AnguloGanchoEstribos));
        }
        DibujarEstribo();
    } else if (gancho) {
        if (valido) {
            (caja == textoAnguloArribaGanchos ? p.AnguloArribaGanchos : p.AnguloAbajoGanchos) = float(v);
            LabelGancho->setText(Token(p.AnguloArribaGanchos, p.AnguloAbajoGanchos));
        }
        DibujarGancho();
    } else {
        if (valido) {
            (caja == TextoAngulo1Circulos ? p.Angulo1Circulos : p.Angulo2Circulos) = float(v);
            LabelCirculo->setText(Token(p.Angulo1Circulos, p.Angulo2Circulos));
        }
        DibujarCirculo();
    }
}

namespace {
// Redraws one sample. The canvas is resized to the box's current size, at least 1×1 because it can
// be zero before it is shown. It is then cleared, given the pen width, and passed to the shape
// routine after the sample line goes through EsLineaValida.
void Muestra(CajaDibujoWidget* caja, const QString& linea, void (*dibujar)(LienzoPantalla&, int32_t, int32_t, bool),
             int grosor) {
    if (caja == nullptr) return;
    LienzoPantalla& l = caja->Lienzo();
    l.Redimensionar(std::max(caja->width(), 1), std::max(caja->height(), 1));
    l.Cls();
    l.DrawWidth(grosor);
    EsLineaValida(linea);
    dibujar(l, ColorDiagramas, RGB(0, 0, 0), false);
    caja->update();
}
}  // namespace

void FormaFormas::DibujarEstribo() {
    // The stirrup sample is the only one drawn with pen width 5; the others use 1.
    Muestra(PicEstribo,
            QStringLiteral("3 E ") + NombreBarra1() + QStringLiteral(" .3*.6  G0.20 ") + LabelEstribo->text(),
            DibujarEstriboMuestra, 5);
}

void FormaFormas::DibujarCirculo() {
    Muestra(PicCirculo,
            QStringLiteral("3 C ") + NombreBarra1() + QStringLiteral(" .40/0  G0.10 ") + LabelCirculo->text(),
            DibujarCirculoEnPicture, 1);
}

void FormaFormas::DibujarTrapecio() {
    Muestra(PicTRapecio,
            QStringLiteral("3 ET ") + NombreBarra1() + QStringLiteral(" .10/.20 .5 G0.05 ") + LabelTrapecio->text(),
            DibujarTrapecioEnPicture, 1);
}

void FormaFormas::DibujarGancho() {
    Muestra(PicGancho, QStringLiteral("3 G ") + NombreBarra1() + QStringLiteral(" .4  G0.10 ") + LabelGancho->text(),
            DibujarGanchoEnPicture, 1);
}

void FormaFormas::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // Skips redrawing until the last frame's label has been created during construction.
    if (LabelTrapecio == nullptr) return;
    DibujarMuestras();
}

void FormaFormas::DibujarMuestras() {
    DibujarEstribo();
    DibujarGancho();
    DibujarCirculo();
    DibujarTrapecio();
}

void FormaFormas::cOMsALIR_Click() {
    bool releidas = false;
    // The window closes when the save succeeds, or when it fails without the file having been
    // reread.
    if (!GuardarPreferenciasDibujos(&releidas) && releidas) {
        // The preferences file could not be read before and reads now: nothing was written, and the window
        // stays open showing the file's preferences, which the next exit saves.
        LlenarDatos();
        DibujarMuestras();
        return;
    }
    accept();
}

void MostrarFormaFormas(QWidget* padre) {
    // The window lives on the stack, so it is built anew and destroyed on each call.
    FormaFormas forma(padre);
    forma.exec();
}
