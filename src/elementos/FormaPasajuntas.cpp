/*
 * Calculates the bars and weight of a pasajuntas from its length, height, spacing, width and four
 * chosen bar types, and adds it as a line to the element open in the element editor. The dialog
 * has a tab with the scheme drawing and a calculation tab. On that tab, any change to a dimension
 * or bar list recomputes the result into PasajuntasActual and rewrites the summary. The add button
 * turns PasajuntasActual into a definition line. It is shown only after a calculation succeeds, so
 * it works from the figures on display.
 */
#include "elementos/FormaPasajuntas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "elementos/FormaElemento.h"
#include "especiales/NumerosEspeciales.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// Lets the shared bar-list filler write into a QComboBox through the ControlLista interface; the
// combo is only pointed to, not owned.
class ListaCombo : public ControlLista {
public:
    explicit ListaCombo(QComboBox* combo) : combo_(combo) {}
    void Limpiar() override { combo_->clear(); }
    void Agregar(const QString& texto) override { combo_->addItem(texto); }
    void Seleccionar(int posicion) override { combo_->setCurrentIndex(posicion); }

private:
    QComboBox* combo_;
};

// Reads a box as a number through Val; the checks in the calculation treat zero and negative
// results as missing input.
float Valor(const QLineEdit* caja) { return static_cast<float>(Val(caja->text())); }

// Loads a drawing from the program folder; when the file cannot be loaded the pixmap is null and
// the callers leave their labels without a picture.
QPixmap Dibujo(const QString& archivo) { return QPixmap(BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), archivo))); }

}  // namespace

FormaPasajuntas::FormaPasajuntas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaPasajuntas"));
    setWindowTitle(QStringLiteral("Pasajuntas"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab1);

    // One drawing serves both tabs, large on the overview tab and small beside the results.
    const QPixmap esquema = Dibujo(QStringLiteral("\\EsquemaPasajunta.jpg"));
    Picture1 = new QLabel(SSTab1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    if (!esquema.isNull()) Picture1->setPixmap(esquema.scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* calculo = new QWidget(SSTab1);
    SSTab1->addTab(Picture1, QStringLiteral("Generalidades Pasajuntas"));
    SSTab1->addTab(calculo, QStringLiteral("Cálculo de pesos"));
    SSTab1->setCurrentWidget(calculo);

    auto caja = [calculo](QLineEdit*& t, const char* nombre, const char* valor) {
        t = new QLineEdit(QString::fromLatin1(valor), calculo);
        t->setObjectName(QString::fromLatin1(nombre));
    };
    auto lista = [calculo](QComboBox*& c, const char* nombre) {
        c = new QComboBox(calculo);
        c->setObjectName(QString::fromLatin1(nombre));
    };
    // The dimension boxes start with default values, so a result appears as soon as the four bar
    // types are chosen, without typing.
    caja(TextoLongitud, "TextoLongitud", "3.00");
    caja(TextoAltura, "TextoAltura", "0.11");
    caja(TextoSeparacion, "TextoSeparacion", "0.35");
    caja(TextoAncho, "TextoAncho", "0.45");
    lista(Combopasadores, "Combopasadores");
    lista(Combolaterales, "Combolaterales");
    lista(Combobastones, "Combobastones");
    lista(Comborigidizadores, "Comborigidizadores");
    caja(TextoCantidad, "TextoCantidad", "1");
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Longitud (L)"), TextoLongitud);
    formulario->addRow(QStringLiteral("Altura (h)"), TextoAltura);
    formulario->addRow(QStringLiteral("Separación (S)"), TextoSeparacion);
    formulario->addRow(QStringLiteral("Ancho (B)"), TextoAncho);
    formulario->addRow(QStringLiteral("Diámetro pasadores"), Combopasadores);
    formulario->addRow(QStringLiteral("Diámetro laterales"), Combolaterales);
    formulario->addRow(QStringLiteral("Diámetro bastones"), Combobastones);
    formulario->addRow(QStringLiteral("Diámetro rigidizadores"), Comborigidizadores);
    formulario->addRow(QStringLiteral("Cantidad de pasajuntas"), TextoCantidad);
    LabelInformacion = new QLabel(QStringLiteral("....."), calculo);
    LabelInformacion->setObjectName(QStringLiteral("LabelInformacion"));
    LabelInformacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelInformacion->setMinimumHeight(190);
    ComAdicionar = new QPushButton(QStringLiteral("Adicionar el pasajuntas a la cartilla KESTRA"), calculo);
    ComAdicionar->setObjectName(QStringLiteral("ComAdicionar"));
    Image1 = new QLabel(calculo);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    if (!esquema.isNull()) Image1->setPixmap(esquema.scaled(240, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* columnas = new QHBoxLayout(calculo);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(formulario);
    izquierda->addWidget(ComAdicionar);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Image1);
    derecha->addWidget(LabelInformacion);
    derecha->addStretch();
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);

    // The lists are filled and the first pass is run before any signal is connected, so filling
    // the lists triggers no recomputation. That first pass only clears the summary and hides the
    // add button, since no bar type is chosen yet.
    Form_Load();
    EscribaDatosConstrucionPasajuntas();
    for (QComboBox* c : {Combopasadores, Combolaterales, Combobastones, Comborigidizadores})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { EscribaDatosConstrucionPasajuntas(); });
    // TextoCantidad is not watched: the quantity plays no part in the calculation and is read only
    // when adding.
    for (QLineEdit* t : {TextoLongitud, TextoAltura, TextoSeparacion, TextoAncho})
        connect(t, &QLineEdit::textChanged, this, [this] { EscribaDatosConstrucionPasajuntas(); });
    connect(ComAdicionar, &QPushButton::clicked, this, &FormaPasajuntas::ComAdicionar_Click);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaPasajuntas::Form_Load() {
    ListaCombo pasadores(Combopasadores);
    // The pasadores list and the other three lists are filled with different filter arguments, so
    // they may offer different bars.
    LlenarComboBarras(pasadores, QString(), QString(), 240, 18, 0);
    for (QComboBox* c : {Combolaterales, Combobastones, Comborigidizadores}) {
        ListaCombo otra(c);
        LlenarComboBarras(otra, QString(), QString(), 420, 3.9f, 10.1f);
    }
    // Every bar type is the user's choice.
    for (QComboBox* c : {Combopasadores, Combolaterales, Combobastones, Comborigidizadores}) c->setCurrentIndex(-1);
}

void FormaPasajuntas::EscribaDatosConstrucionPasajuntas() {
    // The summary is cleared and the add button hidden first, so each early return below leaves
    // neither a stale result nor a usable button.
    LabelInformacion->setText(QStringLiteral("......."));
    ComAdicionar->hide();
    for (const QLineEdit* t : {TextoLongitud, TextoAltura, TextoSeparacion, TextoAncho})
        if (Valor(t) <= 0) return;
    for (const QComboBox* c : {Combopasadores, Combolaterales, Combobastones, Comborigidizadores})
        if (c->currentIndex() < 0) return;
    // The entries name their bar types; the lists are filtered and do not follow the catalogue.
    auto barra = [](const QComboBox* c) { return IndiceBarraPorNomenclatura(c->currentText()); };
    QString mensaje;
    // Fills PasajuntasActual and reports in mensaje. Any text other than BIEN is an error, shown
    // as it is in place of the summary.
    CalcularBarrasPasajuntas(PasajuntasActual, Valor(TextoLongitud), Valor(TextoAltura), Valor(TextoSeparacion),
                             Valor(TextoAncho), barra(Combopasadores), barra(Combolaterales), barra(Combobastones),
                             barra(Comborigidizadores), DesperdicioPasajuntas, SeparacionRigidizadoresPasajuntas,
                             GanchoBastonPasajuntas, mensaje);
    if (mensaje != QLatin1String("BIEN")) {
        LabelInformacion->setText(mensaje);
        return;
    }
    const DatosPasajuntas& p = PasajuntasActual;
    // Lines end in CR LF and a blank line separates the groups for pasadores, rigidizadores,
    // bastones and laterales with the total. Lengths use a pattern with two fixed decimals and one
    // optional.
    const QString fin = QStringLiteral("\r\n");
    const QString longitud = QStringLiteral("##0.00#");
    using especiales::TextoGeneral;
    LabelInformacion->setText(
        QStringLiteral("Cantidad de pasadores=") + TextoPlano(p.NumeroPasadores) + fin +
        QStringLiteral("Peso de los pasadores=") + TextoGeneral(p.PesoPasadores) + fin + fin +
        QStringLiteral("Distancia entre rigidizadores=") + Format(p.SeparacionRigidizadores, longitud) + fin +
        QStringLiteral("Cantidad de rigidizadores=") + TextoPlano(p.NumeroRigidizadores) + fin +
        QStringLiteral("Peso de los rigidizadores=") + TextoGeneral(p.PesoRigidizadoresConDesperdicio) + fin + fin +
        QStringLiteral("Longitud de un bastón=") + Format(p.LongitudBaston, longitud) + fin +
        QStringLiteral("Peso de los bastones=") + TextoGeneral(p.PesoBastonesConDesperdicio) + fin + fin +
        QStringLiteral("Peso de los 4 laterales=") + TextoGeneral(p.PesoLateralesConDesperdicio) + fin +
        QStringLiteral("Peso total de un pasajuntas=") + TextoGeneral(p.PesoTotalConDesperdicio) + fin);
    // Shown only here, after a successful calculation, which ties the button to the current
    // content of PasajuntasActual.
    ComAdicionar->show();
}

void FormaPasajuntas::ComAdicionar_Click() {
    // The quantity is read only at this point; zero and negative values are rejected before
    // anything reaches the editor.
    const double q = Val(TextoCantidad->text());
    if (q <= 0) {
        MsgBox(QStringLiteral("La cantidad de pasajuntas no es válida"));
        return;
    }
    FormaElemento* editor = Elemento();
    // The line combines the last successful calculation held in PasajuntasActual with the quantity
    // converted by CLng.
    const QString linea = ArmarTextoPasajuntas(CLng(q), PasajuntasActual);
    // If the editor already holds this exact line, its change handler is called directly. That way
    // the handler runs in both cases before ComAceptar_Click accepts the line.
    if (editor->TextoDefinicion->text() == linea)
        editor->TextoDefinicion_Change();
    else
        editor->TextoDefinicion->setText(linea);
    // Acceptance happens in the editor; this dialog is not closed, so further pasajuntas can be
    // calculated and added.
    editor->ComAceptar_Click();
}
