/*
 * Builds the ERP answers viewer with fixed geometry and ties every control to VisorERP. The combos
 * set the two folders, the schedule boxes set the range, and the three buttons read, list and
 * export. The combos are refilled on every resize, including the first one before the window
 * shows, and each refill selects the first folder of each list. Command1 runs LeerInformacion and
 * proposes a range. Command2 may ask for a day through MostrarFechadora, then lists with
 * ListarRespuestas and copies VisorERP.Filas into the grid. Command3 exports to UltimoArchivoCSV.
 */
#include "erp/FormaPedidosenelERP.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "erp/Fechadora.h"
#include "erp/FormaFechadora.h"
#include "erp/PedidosERP.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoVB.h"

namespace {

// Form units at 15 per pixel, by integer division: 4035 gives 269.
int Twips(int t) {
    return t / 15;
}

// Gives any widget its parent, object name and place, and returns it with its own type so the
// constructor can go on setting it up.
template <typename W>
W* Control(QWidget* padre, W* w, const char* nombre, int x, int y, int ancho, int alto) {
    w->setParent(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    w->setGeometry(Twips(x), Twips(y), Twips(ancho), Twips(alto));
    return w;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int x, int y, int ancho, int alto) {
    return Control(padre, new QLabel(QString::fromUtf8(texto)), nombre, x, y, ancho, alto);
}

}  // namespace

FormaPedidosenelERP::FormaPedidosenelERP(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaPedidosenelERP"));
    setWindowTitle(QStringLiteral("Visor pedido SAP"));
    resize(Twips(13710), Twips(8610));
    // The small type of the window's design, so that the captions fit their places; the long
    // captions right-aligned beside their boxes reach further left, for the wider type of the desktop.
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    A = Etiqueta(this, "A", "Carpeta DE RESPALDO con estructuras para SAP", 0, 180, 4035, 255);
    A->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only a chosen entry stores this folder in VisorERP (activated below); text typed into the
    // box is not stored.
    ComboEstructurasSAP = Control(this, new QComboBox, "ComboEstructurasSAP", 4140, 180, 6495, 315);
    ComboEstructurasSAP->setEditable(true);
    ComboEstructurasSAP->setEditText(QStringLiteral("Combo1"));
    Command1 = Control(this, new QPushButton(QStringLiteral("Leer\ninformación")), "Command1", 10740, 180, 1035, 675);
    Label1 = Etiqueta(this, "Label1", "Carpeta con respuestas de SAP", 0, 540, 4035, 255);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboRespuestasSAP = Control(this, new QComboBox, "ComboRespuestasSAP", 4140, 540, 6495, 315);
    ComboRespuestasSAP->setEditable(true);
    ComboRespuestasSAP->setEditText(QStringLiteral("Combo1"));
    LabelInformacionRespaldo =
        Etiqueta(this, "LabelInformacionRespaldo", "Cartillas en respaldo:", 960, 960, 7395, 255);
    LabelInformacionRespuestas =
        Etiqueta(this, "LabelInformacionRespuestas", "Cartillas con respuestas de SAP:", 960, 1260, 7335, 255);
    Label2 = Etiqueta(this, "Label2", "Desde la cartilla", 0, 1860, 1365, 255);
    TextoCartillaMenor = Control(this, new QLineEdit, "TextoCartillaMenor", 1380, 1860, 1575, 315);
    Label3 = Etiqueta(this, "Label3", "Hasta la cartilla", 3060, 1860, 1485, 255);
    TextoCartillaMayor = Control(this, new QLineEdit, "TextoCartillaMayor", 4560, 1860, 1575, 315);
    Optionfecha1 =
        Control(this, new QRadioButton(QStringLiteral("Todas las fechas")), "Optionfecha(1)", 6540, 1740, 1995, 255);
    Optionfecha0 =
        Control(this, new QRadioButton(QStringLiteral("Fecha específica")), "Optionfecha(0)", 6540, 2040, 1995, 255);
    // Starts on all dates, so Command2 lists without asking for a day until "Fecha específica" is
    // chosen.
    Optionfecha1->setChecked(true);
    Command2 = Control(this, new QPushButton(QStringLiteral("Actualizar")), "Command2", 9000, 1800, 1335, 375);
    // One fixed title row and one fixed column, 2 by 2 until the first listing resizes it.
    vsdatos = Control(this, new GrillaWidget, "vsdatos", 60, 2400, 13515, 5595);
    vsdatos->FixedRows(1);
    vsdatos->FixedCols(1);
    vsdatos->Cols(2);
    vsdatos->Rows(2);
    Command3 =
        Control(this, new QPushButton(QStringLiteral("Exportar a excel (CSV)")), "Command3", 10200, 8100, 2355, 375);

    // By default the picker is shown modally with this window as parent; tests may replace it or
    // leave it empty.
    MostrarFechadora = [this] { MostrarFormaFechadora(this); };

    connect(ComboEstructurasSAP, &QComboBox::activated, this, [this] { ComboEstructurasSAP_Click(); });
    // A chosen entry and typed text both store the answers folder in VisorERP.CartillaRespuestas's
    // neighbour field CarpetaRespuestas.
    connect(ComboRespuestasSAP, &QComboBox::activated, this, [this] { ComboRespuestasSAP_Change(); });
    connect(ComboRespuestasSAP, &QComboBox::editTextChanged, this, [this] { ComboRespuestasSAP_Change(); });
    // textChanged also fires on setText, so the boxes filled by Command1_Click store their values
    // in VisorERP too.
    connect(TextoCartillaMenor, &QLineEdit::textChanged, this, [this] { TextoCartillaMenor_Change(); });
    connect(TextoCartillaMayor, &QLineEdit::textChanged, this, [this] { TextoCartillaMayor_Change(); });
    connect(Command1, &QPushButton::clicked, this, &FormaPedidosenelERP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormaPedidosenelERP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FormaPedidosenelERP::Command3_Click);
}

void FormaPedidosenelERP::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // Each resize rereads both folder lists and moves both combos back to their first entry,
    // replacing a folder that was typed or chosen.
    llenarcombos();
}

void FormaPedidosenelERP::llenarcombos() {
    ComboEstructurasSAP->clear();
    ComboEstructurasSAP->addItems(CarpetasRespaldoDistintas());
    // Blocking signals keeps editTextChanged from storing the passing texts of clear and addItems;
    // the final choice is stored explicitly below. The other combo listens only to activated,
    // which these calls do not emit.
    ComboRespuestasSAP->blockSignals(true);
    ComboRespuestasSAP->clear();
    ComboRespuestasSAP->addItems(CarpetasRespuestasDistintas());
    ComboRespuestasSAP->blockSignals(false);
    // With an empty list, VisorERP keeps the folder it had.
    if (ComboEstructurasSAP->count() > 0) {
        ComboEstructurasSAP->setCurrentIndex(0);
        ComboEstructurasSAP_Click();
    }
    if (ComboRespuestasSAP->count() > 0) {
        ComboRespuestasSAP->setCurrentIndex(0);
        ComboRespuestasSAP_Change();
    }
}

void FormaPedidosenelERP::ComboEstructurasSAP_Click() {
    VisorERP.CarpetaRespaldo = ComboEstructurasSAP->currentText();
}

void FormaPedidosenelERP::ComboRespuestasSAP_Change() {
    VisorERP.CarpetaRespuestas = ComboRespuestasSAP->currentText();
}

void FormaPedidosenelERP::TextoCartillaMenor_Change() {
    // Every edit of the box updates the range's lower end.
    VisorERP.CartillaMenor = CLng(Val(TextoCartillaMenor->text()));
}

void FormaPedidosenelERP::TextoCartillaMayor_Change() {
    VisorERP.CartillaMayor = CLng(Val(TextoCartillaMayor->text()));
}

void FormaPedidosenelERP::Command1_Click() {
    // A failed read leaves the labels and boxes as they were.
    if (!LeerInformacion()) return;
    LabelInformacionRespaldo->setText(TextoInformacionRespaldo());
    LabelInformacionRespuestas->setText(TextoInformacionRespuestas());
    // Through TextoCartillaMayor_Change this also sets VisorERP.CartillaMayor, which the next step
    // reads. With MayorCartillaRespuestas 1500, MenorCartillaRespaldo 1200 and
    // MenorCartillaRespuestas 1350, the lower end is max(1300, 1200, 1350) = 1350.
    TextoCartillaMayor->setText(QString::number(VisorERP.MayorCartillaRespuestas));
    VisorERP.CartillaMenor =
        std::max({VisorERP.CartillaMayor - 200, VisorERP.MenorCartillaRespaldo, VisorERP.MenorCartillaRespuestas});
    TextoCartillaMenor->setText(QString::number(VisorERP.CartillaMenor));
}

void FormaPedidosenelERP::Command2_Click() {
    const bool porFecha = Optionfecha0->isChecked();
    if (porFecha) {
        // Sets the starting date and the calendar to today. The chosen values are preset to today
        // as well, so they hold a date even when MostrarFechadora is empty.
        PrepararFechadora(QDate::currentDate());
        DiaElegido = DiaInicial;
        MesElegido = MesInicial;
        AnoElegido = AnoInicial;
        if (MostrarFechadora) MostrarFechadora();
    }
    // The grid stays hidden while it is refilled.
    vsdatos->setVisible(false);
    if (!ListarRespuestas(porFecha)) {
        // No answer file: the grid shows again what it showed.
        vsdatos->setVisible(true);
        return;
    }
    const auto& filas = VisorERP.Filas;
    vsdatos->Cols(8);
    // Rows equals the number of entries in Filas, so the first entry lands in the fixed title row.
    vsdatos->Rows(static_cast<int>(filas.size()));
    for (int c = 0; c < 8; ++c)
        if (AnchosPedidosERP()[size_t(c)] > 0) vsdatos->ColWidth(c, AnchosPedidosERP()[size_t(c)]);
    for (size_t r = 0; r < filas.size(); ++r)
        for (int c = 0; c < 8; ++c) vsdatos->TextMatrix(static_cast<int>(r), c, filas[r][size_t(c)]);
    vsdatos->setVisible(true);
}

void FormaPedidosenelERP::Command3_Click() {
    // Writes the grid's source data as CSV through ExportarPedidosERP, naming the file from
    // UltimoArchivoCSV.
    ExportarPedidosERP(UltimoArchivoCSV);
}

// Modal; VisorERP keeps the folders, range and rows after the window is destroyed.
void MostrarFormaPedidosenelERP(QWidget* padre) {
    FormaPedidosenelERP forma(padre);
    forma.exec();
}
