/*
 * Builds the date picker with a fixed size, placing it from form units divided by 15, and shows a
 * Sunday-first Spanish calendar with its two buttons. Day names replace the calendar's own through
 * a delegate on its table view. The month button and its menu are retexted after every page
 * change. ACEPTAR goes through AceptarFecha and closes only when the date is accepted; ABANDONAR
 * goes through AbandonarFecha and always closes. The calendar opens on FechaCalendario, or on
 * today when that date was never set.
 */
#include "erp/FormaFechadora.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include "catalogos/AyudasQt.h"
#include "erp/Fechadora.h"

namespace {

// Indexed by the calendar's column, which lines up only because the first day of the week is set
// to Sunday below.
const char* const Dias[] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
const char* const Meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// The day names of the calendar's title row, in the calendar's own order (Sunday first).
class DiasEspanol : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // Row 0 of the calendar's table is the header of day names; the column test keeps the
        // index within Dias.
        if (indice.row() == 0 && indice.column() >= 0 && indice.column() < 7)
            opcion->text = QString::fromUtf8(Dias[indice.column()]);
    }
};

// Integer division by 15, so fractions of a pixel are dropped: 3360 gives 224.
int Twips(int t) {
    return t / 15;
}

}  // namespace

FormaFechadora::FormaFechadora(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaFechadora"));
    // No title text (an empty title would show the program's name).
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(Twips(3360), Twips(3075));
    PVCalendar1 = new QCalendarWidget(this);
    PVCalendar1->setObjectName(QStringLiteral("PVCalendar1"));
    PVCalendar1->setGeometry(Twips(150), Twips(120), Twips(3105), Twips(2595));
    // The Spanish locale sets the calendar's own texts; the delegate and NombresEspanol then write
    // the names from Dias and Meses over them.
    PVCalendar1->setLocale(QLocale(QLocale::Spanish));
    PVCalendar1->setFirstDayOfWeek(Qt::Sunday);
    PVCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    PVCalendar1->setGridVisible(true);
    // Day names in the ordinary weight, so that three letters fit the narrow columns.
    QTextCharFormat titulos = PVCalendar1->headerTextFormat();
    titulos.setFontWeight(QFont::Normal);
    PVCalendar1->setHeaderTextFormat(titulos);
    PVCalendar1->findChild<QTableView*>()->setTextElideMode(Qt::ElideNone);
    // The delegate is owned by the view, so it is destroyed with the calendar.
    if (auto* vista = PVCalendar1->findChild<QTableView*>()) vista->setItemDelegate(new DiasEspanol(vista));
    Command1 = new QPushButton(QStringLiteral("ABANDONAR"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips(180), Twips(2745), Twips(1410), Twips(285));
    ComSalir = new QPushButton(QStringLiteral("ACEPTAR"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));
    ComSalir->setGeometry(Twips(1830), Twips(2760), Twips(1410), Twips(285));
    ComSalir->setDefault(true);
    connect(ComSalir, &QPushButton::clicked, this, &FormaFechadora::cOMsALIR_Click);
    connect(Command1, &QPushButton::clicked, this, &FormaFechadora::Command1_Click);
    // Each page change shows another month, so the month button is renamed each time.
    connect(PVCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { NombresEspanol(); });
    // Without a valid FechaCalendario the picker opens on today.
    PVCalendar1->setSelectedDate(FechaCalendario.isValid() ? FechaCalendario : QDate::currentDate());
    NombresEspanol();
    CentrarForma(*this);
}

void FormaFechadora::NombresEspanol() {
    // Finds the header's month button by the object name Qt gives it; when it is not found, the
    // month names stay as the locale writes them.
    auto* boton = PVCalendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!boton) return;
    const int mes = PVCalendar1->monthShown();
    // monthShown counts from 1 and Meses from 0, so March (3) reads Meses[2].
    if (mes >= 1 && mes <= 12) boton->setText(QString::fromUtf8(Meses[mes - 1]));
    if (QMenu* menu = boton->menu()) {
        const QList<QAction*> acciones = menu->actions();
        // The menu's first twelve actions are taken as January to December, in order.
        for (int i = 0; i < acciones.size() && i < 12; ++i) acciones[i]->setText(QString::fromUtf8(Meses[i]));
    }
}

void FormaFechadora::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // Selects FechaCalendario again on each resize, including the one before the picker is first
    // shown.
    if (FechaCalendario.isValid()) PVCalendar1->setSelectedDate(FechaCalendario);
}

void FormaFechadora::cOMsALIR_Click() {
    // A refused date keeps the picker open, with AceptarFecha's message already shown.
    if (AceptarFecha(PVCalendar1->selectedDate())) accept();
}

void FormaFechadora::Command1_Click() {
    // Runs before reject, so the viewer finds the starting date in the chosen values and the
    // shared cancel flag raised.
    AbandonarFecha();
    reject();
}

// exec blocks until a button closes the picker; the dialog is destroyed on return, so the result
// lives only in the globals of Fechadora.h.
void MostrarFormaFechadora(QWidget* padre) {
    FormaFechadora forma(padre);
    forma.exec();
}
