/*
 * Builds and runs the pile-cage window: boxes for the whole pile, a group for the chosen section
 * of longitudinal bars and a group for the chosen section of spirals or circles, beside a tab with
 * the scheme pictures. PiloteEnEdicion holds every section. Choosing a section in a list copies
 * its values into the boxes, and each box or list handler writes its value back into the current
 * section and then calls EscribaDatosConstrucionPilotes, which runs CalcularBarrasPilote and shows
 * either its message or the weights. CargandoForma stops that computation while the window fills
 * itself. ComAdicionar_Click checks the diameter and quantity, then hands the pile line to the
 * element editor and accepts it there.
 */
#include "elementos/FormaPilotes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "elementos/FormaElemento.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// The bar lists of the window, filled by the catalogue's own filter.
class ListaCombo : public ControlLista {
public:
    // Adapts a QComboBox to the ControlLista interface, so that LlenarComboBarras can fill the
    // window's bar lists without knowing the widget.
    explicit ListaCombo(QComboBox* combo) : combo_(combo) {}
    void Limpiar() override { combo_->clear(); }
    void Agregar(const QString& texto) override { combo_->addItem(texto); }
    void Seleccionar(int posicion) override { combo_->setCurrentIndex(posicion); }

private:
    QComboBox* combo_;
};

// Reads a box as a number through Val, narrowed to float; every check and handler below goes
// through it.
float Valor(const QLineEdit* caja) { return static_cast<float>(Val(caja->text())); }

// A section count typed in a box: its whole part, kept within 1..maximo.
int16_t Conteo(const QLineEdit* caja, int maximo) {
    // Example: "7.9" with maximo 6 gives 7 and then 6; empty text or "0" gives 1, so there is
    // always at least one section.
    const double n = Fix(Val(caja->text()));
    return static_cast<int16_t>(std::clamp(n, 1.0, double(maximo)));
}

// Shows the entry of a bar list named by the first name of bar type k (none when it is not listed).
void MostrarBarra(QComboBox* combo, int16_t k) {
    // A bar type outside 1..MaxBarras gives an empty name, and an empty name clears the selection
    // (-1) instead of picking a wrong entry; MatchFixedString compares the names without regard to
    // case.
    const QString nombre = k >= 1 && k <= MaxBarras ? Barras[k].Nomenclatura[1] : QString();
    combo->setCurrentIndex(nombre.isEmpty() ? -1 : combo->findText(nombre, Qt::MatchFixedString));
}

// Two decimals with a leading space, for example 12.5 becomes " 12.50 kg".
QString Peso(float kilos) { return QStringLiteral(" ") + Format(kilos, QStringLiteral("###0.00")) + QStringLiteral(" kg"); }

QLabel* Imagen(QWidget* padre, const char* nombre, const QString& archivo) {
    auto* imagen = new QLabel(padre);
    imagen->setObjectName(QString::fromLatin1(nombre));
    imagen->setAlignment(Qt::AlignCenter);
    imagen->setMinimumSize(220, 260);
    // The picture is looked up in the program folder without regard to case; if it cannot be
    // loaded, the label stays empty at its minimum size.
    const QString ruta = BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), archivo));
    const QPixmap dibujo(ruta);
    if (!dibujo.isNull()) imagen->setPixmap(dibujo.scaled(220, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return imagen;
}

}  // namespace

FormaPilotes::FormaPilotes(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaPilotes"));
    setWindowTitle(QStringLiteral("Refuerzo de pilotes"));
    auto caja = [this](QLineEdit*& t, const char* nombre, const char* valor) {
        t = new QLineEdit(QString::fromUtf8(valor), this);
        t->setObjectName(QString::fromLatin1(nombre));
    };
    auto lista = [this](QComboBox*& c, const char* nombre) {
        c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
    };
    // Starting texts only; Form_Load replaces most of them with the values of the default
    // sections.
    caja(TextoDiametropilote, "TextoDiametropilote", "0.40");
    caja(TextoCantidadPilotes, "TextoCantidadPilotes", "1");
    caja(TextoNtramos, "TextoNtramos", "1");
    caja(Textontramosestribos, "Textontramosestribos", "1");
    caja(TextoCantidad, "TextoCantidad", "8");
    caja(TextoLongitudRecta, "TextoLongitudRecta", "6");
    caja(TextoZbarra, "TextoZbarra", "0.00");
    caja(TextoLongitudGanchoLapiz, "TextoLongitudGanchoLapiz", "0");
    caja(Textozespiral, "Textozespiral", "6.00");
    caja(TextoSeparacion, "TextoSeparacion", "0.10");
    caja(TextoNvueltas, "TextoNvueltas", "20");
    lista(Combotramo, "Combotramo");
    lista(ComboDiametro, "ComboDiametro");
    lista(Combotramoestribos, "Combotramoestribos");
    lista(ComboDiametroEspiral, "ComboDiametroEspiral");

    auto* general = new QFormLayout;
    general->addRow(QStringLiteral("Diámetro del pilote"), TextoDiametropilote);
    general->addRow(QStringLiteral("Cantidad de pilotes"), TextoCantidadPilotes);
    general->addRow(QStringLiteral("Tramos de refuerzo"), TextoNtramos);
    general->addRow(QStringLiteral("Tramos de estribos"), Textontramosestribos);
    // The object names keep the option numbers 0 and 1 that the header notes.
    OpcionEspirales = new QRadioButton(QStringLiteral("Espirales"), this);
    OpcionEspirales->setObjectName(QStringLiteral("OpcionTipo0"));
    OpcionCirculos = new QRadioButton(QStringLiteral("Círculos"), this);
    OpcionCirculos->setObjectName(QStringLiteral("OpcionTipo1"));
    // Checked before any handler is connected, so no computation runs yet.
    OpcionEspirales->setChecked(true);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(OpcionEspirales);
    opciones->addWidget(OpcionCirculos);
    general->addRow(opciones);

    // Placeholder titles; Combotramo_Click and Combotramoestribos_Click replace them with the
    // chosen section number.
    FrameTramo = new QGroupBox(QStringLiteral("Barras 1"), this);
    FrameTramo->setObjectName(QStringLiteral("FrameTramo"));
    auto* barras = new QFormLayout(FrameTramo);
    barras->addRow(QStringLiteral("Tramo No"), Combotramo);
    barras->addRow(QStringLiteral("Diámetro"), ComboDiametro);
    barras->addRow(QStringLiteral("Cantidad"), TextoCantidad);
    barras->addRow(QStringLiteral("Longitud recta"), TextoLongitudRecta);
    barras->addRow(QStringLiteral("Profundidad (z)"), TextoZbarra);
    barras->addRow(QStringLiteral("Longitud gancho lápiz"), TextoLongitudGanchoLapiz);

    Frameestribo = new QGroupBox(QStringLiteral("Espirales 3"), this);
    Frameestribo->setObjectName(QStringLiteral("Frameestribo"));
    auto* estribos = new QFormLayout(Frameestribo);
    estribos->addRow(QStringLiteral("Tramo No"), Combotramoestribos);
    estribos->addRow(QStringLiteral("Profundidad (z)"), Textozespiral);
    estribos->addRow(QStringLiteral("Separación"), TextoSeparacion);
    estribos->addRow(QStringLiteral("N vueltas"), TextoNvueltas);
    estribos->addRow(QStringLiteral("Diámetro"), ComboDiametroEspiral);

    LabelInformacion = new QLabel(QStringLiteral("...."), this);
    LabelInformacion->setObjectName(QStringLiteral("LabelInformacion"));
    LabelInformacion->setWordWrap(true);
    LabelInformacion->setMinimumHeight(90);
    LabelInformacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ComAdicionar = new QPushButton(QStringLiteral("Adicionar el pilote a la cartilla KESTRA"), this);
    ComAdicionar->setObjectName(QStringLiteral("ComAdicionar"));

    // The scheme of the cage (spirals or circles) and the hook examples.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setMinimumWidth(320);
    auto* esquema = new QWidget(SSTab1);
    auto* esquemaCaja = new QHBoxLayout(esquema);
    ImagenEspiral = Imagen(esquema, "ImagenEspiral", QStringLiteral("\\EsquemaPiloteE.jpg"));
    ImagenCirculos = Imagen(esquema, "ImagenCirculos", QStringLiteral("\\EsquemaPiloteC.jpg"));
    esquemaCaja->addWidget(ImagenEspiral);
    esquemaCaja->addWidget(ImagenCirculos);
    // Spirals are the starting option, so only their scheme shows; OpcionTipo_Click swaps the two
    // pictures.
    ImagenCirculos->hide();
    SSTab1->addTab(esquema, QStringLiteral("Esquema general"));
    auto* ganchos = new QWidget(SSTab1);
    auto* ganchosCaja = new QVBoxLayout(ganchos);
    for (const char* texto : {"Angulo superior = 0º", "Lápiz ", "Angulo inferior = 0º"})
        ganchosCaja->addWidget(new QLabel(QString::fromUtf8(texto), ganchos));
    ganchosCaja->addStretch();
    SSTab1->addTab(ganchos, QStringLiteral("Ejemplos de ganchos"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(general);
    izquierda->addWidget(FrameTramo);
    izquierda->addWidget(Frameestribo);
    izquierda->addWidget(LabelInformacion);
    izquierda->addWidget(ComAdicionar);
    izquierda->addStretch();
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addWidget(SSTab1);

    // Runs before any signal is connected, so the texts it sets do not yet write back into the
    // sections.
    Form_Load();

    connect(Combotramo, &QComboBox::currentIndexChanged, this, [this] { Combotramo_Click(); });
    connect(Combotramoestribos, &QComboBox::currentIndexChanged, this, [this] { Combotramoestribos_Click(); });
    connect(ComboDiametro, &QComboBox::currentIndexChanged, this, [this] { ComboDiametro_Click(); });
    connect(ComboDiametroEspiral, &QComboBox::currentIndexChanged, this, [this] { ComboDiametroEspiral_Click(); });
    // A switch emits toggled on both buttons; only the one that became checked runs
    // OpcionTipo_Click, so it runs once per switch.
    connect(OpcionEspirales, &QRadioButton::toggled, this, [this](bool marcada) {
        if (marcada) OpcionTipo_Click();
    });
    connect(OpcionCirculos, &QRadioButton::toggled, this, [this](bool marcada) {
        if (marcada) OpcionTipo_Click();
    });
    // textChanged also fires for texts set by code, so showing a section runs these handlers,
    // which is why the click handlers copy the section first.
    auto cambio = [this](QLineEdit* t, void (FormaPilotes::*manejador)()) {
        connect(t, &QLineEdit::textChanged, this, [this, manejador] { (this->*manejador)(); });
    };
    cambio(TextoCantidad, &FormaPilotes::TextoCantidad_Change);
    cambio(TextoLongitudRecta, &FormaPilotes::TextoLongitudRecta_Change);
    cambio(TextoZbarra, &FormaPilotes::TextoZbarra_Change);
    cambio(TextoLongitudGanchoLapiz, &FormaPilotes::TextoLongitudGanchoLapiz_Change);
    cambio(TextoNvueltas, &FormaPilotes::TextoNvueltas_Change);
    cambio(TextoSeparacion, &FormaPilotes::TextoSeparacion_Change);
    cambio(Textozespiral, &FormaPilotes::Textozespiral_Change);
    // A new pile diameter changes no section, so its box only recomputes.
    cambio(TextoDiametropilote, &FormaPilotes::EscribaDatosConstrucionPilotes);
    cambio(TextoNtramos, &FormaPilotes::TextoNtramos_Change);
    cambio(Textontramosestribos, &FormaPilotes::Textontramosestribos_Change);
    connect(ComAdicionar, &QPushButton::clicked, this, &FormaPilotes::ComAdicionar_Click);

    // The boxes show the sections the loading just made.
    CargandoForma = true;
    // Shown again now that the handlers are connected; each write-back stores the same value, and
    // the computation is held back until the single call that follows.
    Combotramo_Click();
    Combotramoestribos_Click();
    CargandoForma = false;
    EscribaDatosConstrucionPilotes();
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaPilotes::Form_Load() {
    CargandoForma = true;
    ListaCombo barras(ComboDiametro);
    // Fills both lists through the catalogue's own filter; the arguments are passed as they stand.
    LlenarComboBarras(barras, QString(), QString(), 420, 0, 0);
    ListaCombo espirales(ComboDiametroEspiral);
    LlenarComboBarras(espirales, QString(), QString(), 420, 0, 16);
    // The entries are found by the bar type's name: a list filtered by strength does not follow the
    // catalogue's order.
    MostrarBarra(ComboDiametro, IndiceBarraPorDiametro(19.05f, 0.1f, 420));
    MostrarBarra(ComboDiametroEspiral, IndiceBarraPorDiametro(9.52f, 0.1f, 420));
    AdicionarTramosRectos();
    AdicionarTramosEstribos();
    CargandoForma = false;
    EscribaDatosConstrucionPilotes();
}

TramoBarras* FormaPilotes::TramoActual() {
    // After a clear the index is -1, so callers get null and leave the pile untouched.
    const int i = Combotramo->currentIndex();
    if (i < 0 || i >= MaxTramosPilote) return nullptr;
    return &PiloteEnEdicion.Tramos[size_t(i)];
}

TramoEspiral* FormaPilotes::EspiralActual() {
    const int j = Combotramoestribos->currentIndex();
    if (j < 0 || j >= MaxEspiralesPilote) return nullptr;
    return &PiloteEnEdicion.Espirales[size_t(j)];
}

void FormaPilotes::AdicionarTramosRectos() {
    const int16_t n = Conteo(TextoNtramos, MaxTramosPilote);
    NumeroTramosRectos = n;
    {
        // Blocked so that clearing and refilling do not show a section while the list is only half
        // built.
        const QSignalBlocker quieto(Combotramo);
        Combotramo->clear();
        for (int i = 1; i <= n; ++i) Combotramo->addItem(QString::number(i));
    }
    // Every section added gets the defaults, also when the count jumps by more than one.
    auto& t = PiloteEnEdicion.Tramos;
    // Only sections past the previous count are touched, and one that already has a bar type keeps
    // its data, so lowering and then raising the count restores the earlier sections. Example:
    // from one section at Z 0 with a 5 m bar to three: section 2 gets Z = 0 + 5 - 1 = 4, and
    // section 3 gets Z = 4 + 5 - 1 = 8.
    for (int k = std::max<int>(PiloteEnEdicion.NumeroTramos, 0) + 1; k <= n; ++k) {
        if (t[size_t(k - 1)].IndiceBarra >= 1) continue;
        TramoBarras nuevo;
        if (k == 1) {
            nuevo.Cantidad = 8;
            nuevo.IndiceBarra = IndiceBarraPorDiametro(20, 5, 420);
            nuevo.Z = 0;
            nuevo.LongitudRecta = 5;
        } else {
            const TramoBarras& anterior = t[size_t(k - 2)];
            nuevo.Cantidad = anterior.Cantidad;
            nuevo.IndiceBarra = anterior.IndiceBarra;
            nuevo.LongitudRecta = anterior.LongitudRecta;
            // One metre of overlap with the section above.
            nuevo.Z = anterior.Z + anterior.LongitudRecta - 1;
        }
        t[size_t(k - 1)] = nuevo;
    }
    PiloteEnEdicion.NumeroTramos = n;
    // Refilling the list leaves index 0 current, so for a single section this call emits nothing;
    // the explicit call below still shows the section.
    Combotramo->setCurrentIndex(n - 1);
    Combotramo_Click();
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::AdicionarTramosEstribos() {
    const int16_t n = Conteo(Textontramosestribos, MaxEspiralesPilote);
    NumeroTramosEstribos = n;
    {
        const QSignalBlocker quieto(Combotramoestribos);
        Combotramoestribos->clear();
        for (int i = 1; i <= n; ++i) Combotramoestribos->addItem(QString::number(i));
    }
    auto& e = PiloteEnEdicion.Espirales;
    // Example from the first defaults (start 1, pitch 0.15, 10 turns): section 2 starts at 10 *
    // 0.15 + 1 = 2.5 with pitch 0.20, and section 3 starts at 10 * 0.20 + 2.5 = 4.5 with pitch
    // 0.25.
    for (int k = std::max<int>(PiloteEnEdicion.NumeroEspirales, 0) + 1; k <= n; ++k) {
        if (e[size_t(k - 1)].IndiceBarra >= 1) continue;
        TramoEspiral nuevo;
        nuevo.Vueltas = 10;
        if (k == 1) {
            nuevo.IndiceBarra = IndiceBarraPorDiametro(10, 5, 420);
            nuevo.ZInicial = 1;
            nuevo.Paso = 0.15f;
        } else {
            const TramoEspiral& anterior = e[size_t(k - 2)];
            nuevo.IndiceBarra = anterior.IndiceBarra;
            // It starts where the section above ends, a little wider.
            nuevo.ZInicial = anterior.Vueltas * anterior.Paso + anterior.ZInicial;
            nuevo.Paso = anterior.Paso + 0.05f;
        }
        e[size_t(k - 1)] = nuevo;
    }
    PiloteEnEdicion.NumeroEspirales = n;
    // As with the bar sections, the explicit call covers a selection that did not change.
    Combotramoestribos->setCurrentIndex(n - 1);
    Combotramoestribos_Click();
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::EscribaDatosConstrucionPilotes() {
    if (CargandoForma) return;
    // Cleared and hidden first, so that every early return leaves neither an old result nor the
    // add button.
    LabelInformacion->setText(QStringLiteral("......."));
    ComAdicionar->hide();
    // Every entry of the bar lists is a bar type; only an empty selection is missing.
    if (Valor(TextoDiametropilote) <= 0 || Valor(TextoCantidad) <= 0 || Valor(TextoLongitudRecta) <= 0 ||
        Valor(TextoNvueltas) <= 0 || Valor(TextoSeparacion) <= 0 || ComboDiametro->currentIndex() < 0 ||
        ComboDiametroEspiral->currentIndex() < 0)
        return;
    // The counts are those the section lists hold, so that no section without data is computed.
    NumeroTramosRectos = Conteo(TextoNtramos, MaxTramosPilote);
    // Only the boxes of the section on display are checked above; the other sections reach the
    // calculation as stored.
    NumeroTramosEstribos = Conteo(Textontramosestribos, MaxEspiralesPilote);
    const QString tipo = OpcionCirculos->isChecked() ? QStringLiteral("C") : QStringLiteral("E");
    DatosPilote resultado;
    QString mensaje;
    // The type letter is "C" for circles and "E" for spirals; the remaining arguments are passed
    // as they stand.
    CalcularBarrasPilote(resultado, Valor(TextoDiametropilote), NumeroTramosRectos, PiloteEnEdicion.Tramos,
                         NumeroTramosEstribos, tipo, 0.1f, PiloteEnEdicion.Espirales, mensaje);
    // "BIEN" marks a cage that checks; any other text is the reason it does not, and
    // PiloteEnEdicion then stays as it was.
    if (mensaje != QLatin1String("BIEN")) {
        LabelInformacion->setText(mensaje);
        return;
    }
    // The computed pile replaces the whole pile under edit, sections included, so later edits work
    // on it.
    PiloteEnEdicion = resultado;
    const QString fin = QStringLiteral("\r\n");
    LabelInformacion->setText(QStringLiteral("Longitud total del pilote=") + TextoPlano(resultado.LongitudTotal) + fin +
                              QStringLiteral("Peso barras longitudinales= ") + Peso(resultado.PesoLongitudinal) + fin +
                              QStringLiteral("Peso de espirales= ") + Peso(resultado.PesoEspirales) + fin +
                              QStringLiteral("Peso aros constructivos= ") + Peso(resultado.PesoAros) + fin +
                              QStringLiteral("Peso total del pilote= ") + Peso(resultado.PesoTotal) + fin);
    ComAdicionar->show();
}

void FormaPilotes::Combotramo_Click() {
    FrameTramo->setTitle(QStringLiteral("Tramo No ") + Combotramo->currentText());
    const int i = Combotramo->currentIndex();
    TramoBarras* t = TramoActual();
    if (t == nullptr) return;
    // Copies: showing a value runs the box's handler, which writes into the section again.
    const TramoBarras mostrado = *t;
    TextoCantidad->setText(TextoPlano(mostrado.Cantidad));
    TextoLongitudRecta->setText(TextoPlano(mostrado.LongitudRecta));
    MostrarBarra(ComboDiametro, mostrado.IndiceBarra);
    TextoZbarra->setText(TextoPlano(mostrado.Z));
    // The first section always starts at the pile head, so its depth cannot be typed.
    TextoZbarra->setEnabled(i > 0);
    // The hook box shows only on the last section, the only one that may end in a hook.
    TextoLongitudGanchoLapiz->setVisible(i == NumeroTramosRectos - 1);
}

void FormaPilotes::Combotramoestribos_Click() {
    TramoEspiral* e = EspiralActual();
    if (e == nullptr) return;
    const TramoEspiral mostrado = *e;
    TextoNvueltas->setText(TextoPlano(mostrado.Vueltas));
    TextoSeparacion->setText(TextoPlano(mostrado.Paso));
    Textozespiral->setText(TextoPlano(mostrado.ZInicial));
    MostrarBarra(ComboDiametroEspiral, mostrado.IndiceBarra);
    // Set here too, because the option may have changed since the title was last written.
    Frameestribo->setTitle((OpcionEspirales->isChecked() ? QStringLiteral("Espirales ") : QStringLiteral("Círculos ")) +
                           Combotramoestribos->currentText());
}

void FormaPilotes::OpcionTipo_Click() {
    const bool espiral = OpcionEspirales->isChecked();
    Frameestribo->setTitle((espiral ? QStringLiteral("Espirales ") : QStringLiteral("Círculos ")) +
                           Combotramoestribos->currentText());
    ImagenEspiral->setVisible(espiral);
    ImagenCirculos->setVisible(!espiral);
    // Switching between spirals and circles changes the cage, so it is recomputed.
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::ComboDiametro_Click() {
    // A list with no selection stores nothing; otherwise the bar type is found again from the name
    // shown.
    if (TramoBarras* t = TramoActual(); t != nullptr && ComboDiametro->currentIndex() >= 0)
        t->IndiceBarra = IndiceBarraPorNomenclatura(ComboDiametro->currentText());
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::ComboDiametroEspiral_Click() {
    if (TramoEspiral* e = EspiralActual(); e != nullptr && ComboDiametroEspiral->currentIndex() >= 0)
        e->IndiceBarra = IndiceBarraPorNomenclatura(ComboDiametroEspiral->currentText());
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoCantidad_Change() {
    // With no current section nothing is stored, but the cage is still recomputed.
    if (TramoBarras* t = TramoActual()) t->Cantidad = CInt(Val(TextoCantidad->text()));
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoLongitudRecta_Change() {
    if (TramoBarras* t = TramoActual()) t->LongitudRecta = Valor(TextoLongitudRecta);
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoZbarra_Change() {
    if (TramoBarras* t = TramoActual()) {
        t->Z = Valor(TextoZbarra);
        // The first section starts at the pile head.
        if (Combotramo->currentIndex() == 0 && t->Z != 0) {
            t->Z = 0;
            TextoZbarra->setText(QStringLiteral("0"));
        }
    }
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoLongitudGanchoLapiz_Change() {
    // The bottom hook bends the bars to the pile axis like the tip of a pencil: p is its vertical
    // drop and half the pile diameter its horizontal reach.
    if (TramoBarras* t = TramoActual()) {
        const double p = Val(TextoLongitudGanchoLapiz->text());
        const double radio = Val(TextoDiametropilote->text()) / 2;
        // Example: a 0.40 m pile gives a radius of 0.20; a drop of 0.20 gives atan(1) = 45 degrees
        // and a hook sqrt(0.04 + 0.04), about 0.28 m. A drop of 0.01 or less removes the hook.
        if (p > 0.01) {
            t->AnguloInferior = static_cast<float>(std::atan(radio / p) * 180 / std::numbers::pi);
            t->GanchoInferior = static_cast<float>(std::sqrt(p * p + radio * radio));
        } else {
            t->AnguloInferior = 0;
            t->GanchoInferior = 0;
        }
    }
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoNvueltas_Change() {
    // Turns are whole: "10.7" is stored as 10.
    if (TramoEspiral* e = EspiralActual()) e->Vueltas = static_cast<float>(Fix(Val(TextoNvueltas->text())));
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoSeparacion_Change() {
    if (TramoEspiral* e = EspiralActual()) e->Paso = Valor(TextoSeparacion);
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::Textozespiral_Change() {
    if (TramoEspiral* e = EspiralActual()) e->ZInicial = Valor(Textozespiral);
    EscribaDatosConstrucionPilotes();
}

void FormaPilotes::TextoNtramos_Change() {
    // Rebuilds the list and leaves the last section current.
    AdicionarTramosRectos();
    // Only the last section may end in a hook.
    for (int i = 0; i <= NumeroTramosRectos - 2; ++i) {
        PiloteEnEdicion.Tramos[size_t(i)].AnguloInferior = 0;
        PiloteEnEdicion.Tramos[size_t(i)].GanchoInferior = 0;
    }
    // When the box changes, its handler also clears or recomputes the hook of the current section,
    // which is the last one.
    TextoLongitudGanchoLapiz->setText(QStringLiteral("0"));
}

void FormaPilotes::Textontramosestribos_Change() { AdicionarTramosEstribos(); }

void FormaPilotes::LLenarConDatosConstructivosglobales() {
    const DatosPilote cargado = DatosConstructivosPilote;
    PiloteEnEdicion = cargado;
    // The counts are kept within the list sizes, even when the loaded line holds zero or too many
    // sections.
    const int n = std::clamp<int>(cargado.NumeroTramos, 1, MaxTramosPilote);
    const int m = std::clamp<int>(cargado.NumeroEspirales, 1, MaxEspiralesPilote);
    {
        const QSignalBlocker quieto(Combotramo);
        Combotramo->clear();
        for (int i = 1; i <= n; ++i) Combotramo->addItem(QString::number(i));
        // Set to -1 while blocked, so that the change to 0 below always emits and shows section 1.
        Combotramo->setCurrentIndex(-1);
    }
    Combotramo->setCurrentIndex(0);
    // Runs TextoNtramos_Change when the text changes, which rebuilds the list and clears hooks on
    // the loaded pile; PiloteEnEdicion is taken again further down for that reason.
    TextoNtramos->setText(TextoPlano(cargado.NumeroTramos));
    {
        const QSignalBlocker quieto(Combotramoestribos);
        Combotramoestribos->clear();
        for (int j = 1; j <= m; ++j) Combotramoestribos->addItem(QString::number(j));
        Combotramoestribos->setCurrentIndex(-1);
    }
    Combotramoestribos->setCurrentIndex(0);
    Textontramosestribos->setText(TextoPlano(cargado.NumeroEspirales));
    TextoDiametropilote->setText(TextoPlano(cargado.Diametro));
    // setChecked runs OpcionTipo_Click only when the option actually changes.
    if (cargado.TipoTransversal == QLatin1String("E"))
        OpcionEspirales->setChecked(true);
    else
        OpcionCirculos->setChecked(true);
    // The handlers run above edited the pile; the loaded one is taken again.
    PiloteEnEdicion = cargado;
    if (const TramoBarras* t = TramoActual()) {
        const double radio = Val(TextoDiametropilote->text()) / 2;
        // Inverts the hook handler: drop = sqrt(hook squared minus radius squared); for example a
        // 0.28 m hook on a 0.40 m pile gives about 0.20. A negative difference shows 0.
        const double bajo = double(t->GanchoInferior) * t->GanchoInferior - radio * radio;
        TextoLongitudGanchoLapiz->setText(Format(bajo < 0 ? 0.0 : std::sqrt(bajo), QStringLiteral("####0.00#")));
    }
    // Shown again from the restored pile, because the boxes above may hold values from the edited
    // copy.
    Combotramo_Click();
    Combotramoestribos_Click();
}

void FormaPilotes::ComAdicionar_Click() {
    const double d = Val(TextoDiametropilote->text());
    // Example: 0.45 passes both checks (45 cm); 0.42 is inside the range but fails the next check,
    // because 42 is not a multiple of 5.
    if (d < 0.15 || d > 2.00) {
        MsgBox(QStringLiteral("El diámetro del pilote debe ser mayor que 0.15 metros y menor que 2.00 metros"));
        return;
    }
    if (CLng(d * 100) % 5 != 0) {
        MsgBox(QStringLiteral("El diámetro del pilote debe ser múltiplo de 5 cm"));
        return;
    }
    const double q = Val(TextoCantidadPilotes->text());
    if (q <= 0) {
        MsgBox(QStringLiteral("La cantidad de pilotes no es válida"));
        return;
    }
    FormaElemento* editor = Elemento();
    // The quantity is rounded to a whole count through CLng.
    const QString linea = ArmarTextoPilote(CLng(q), PiloteEnEdicion);
    // Setting the same text again would not emit a change, so the editor's change handler is
    // called directly; either way the line is processed before it is accepted.
    if (editor->TextoDefinicion->text() == linea)
        editor->TextoDefinicion_Change();
    else
        editor->TextoDefinicion->setText(linea);
    editor->ComAceptar_Click();
}
