/*
 * Builds a text grid on QTableWidget with fixed title rows and columns, sizes in twips, and an
 * AfterEdit signal for edits the user makes. Every setter that changes the shape, the fixed counts
 * or the editable switches ends in Preparar. Preparar creates any missing cell and resets its
 * flags and background, so later calls can take item() of any cell in range as non-null. While the
 * widget changes cells itself it raises cambiosPropios_, and the itemChanged handler stays silent
 * while that counter is above zero.
 */
#include "plataforma/GrillaWidget.h"

#include <QHeaderView>

namespace {
// 1440 twips give 96 pixels.
constexpr double kTwipsPorPixel = 15.0;
}

GrillaWidget::GrillaWidget(QWidget* padre) : QTableWidget(padre) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // itemChanged also fires for text, flags and backgrounds set by code, so only changes made
    // while cambiosPropios_ is 0 are passed on as the user's.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
        if (cambiosPropios_ > 0 || !celda) return;
        Q_EMIT AfterEdit(celda->row(), celda->column());
    });
    // With the default one fixed row and one fixed column, the grid starts with a single non-fixed
    // cell.
    setRowCount(2);
    setColumnCount(2);
    Preparar();
}

bool GrillaWidget::EsEditable(int fila, int columna) const {
    if (!editable_) return false;
    // With FilaCeroEditable set, row 0 is editable even in fixed columns, cell (0, 0) included,
    // while its fixed cells stay unselectable.
    if (fila == 0 && filaCeroEditable_) return true;
    return fila >= filasFijas_ && columna >= columnasFijas_;
}

// Creates the missing cells and gives every cell the look and the flags of its place.
void GrillaWidget::Preparar() {
    ++cambiosPropios_;
    const QBrush gris(QColor(212, 208, 200));
    for (int f = 0; f < rowCount(); ++f) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* celda = item(f, c);
            if (!celda) {
                celda = new QTableWidgetItem();
                setItem(f, c, celda);
            }
            const bool fija = f < filasFijas_ || c < columnasFijas_;
            Qt::ItemFlags banderas = Qt::ItemIsEnabled;
            if (!fija) banderas |= Qt::ItemIsSelectable;
            if (EsEditable(f, c)) banderas |= Qt::ItemIsEditable;
            celda->setFlags(banderas);
            celda->setBackground(fija ? gris : QBrush());
        }
    }
    --cambiosPropios_;
}

void GrillaWidget::Rows(int filas) {
    setRowCount(std::max(0, filas));
    Preparar();
}

void GrillaWidget::Cols(int columnas) {
    setColumnCount(std::max(0, columnas));
    Preparar();
}

void GrillaWidget::FixedRows(int filas) {
    filasFijas_ = std::max(0, filas);
    Preparar();
}

void GrillaWidget::FixedCols(int columnas) {
    columnasFijas_ = std::max(0, columnas);
    Preparar();
}

void GrillaWidget::ColWidth(int columna, double twips) {
    if (columna < 0 || columna >= columnCount()) return;
    // Rounded to whole pixels: 1000 twips set 67 pixels and read back as 1005.
    setColumnWidth(columna, std::max(0, qRound(twips / kTwipsPorPixel)));
}

double GrillaWidget::ColWidth(int columna) const {
    return columnWidth(columna) * kTwipsPorPixel;
}

void GrillaWidget::RowHeight(int fila, double twips) {
    if (fila < 0 || fila >= rowCount()) return;
    setRowHeight(fila, std::max(0, qRound(twips / kTwipsPorPixel)));
}

double GrillaWidget::RowHeight(int fila) const {
    return rowHeight(fila) * kTwipsPorPixel;
}

void GrillaWidget::TextMatrix(int fila, int columna, const QString& texto) {
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount()) return;
    ++cambiosPropios_;
    item(fila, columna)->setText(texto);
    --cambiosPropios_;
}

QString GrillaWidget::TextMatrix(int fila, int columna) const {
    const QTableWidgetItem* celda = item(fila, columna);
    return celda ? celda->text() : QString();
}

void GrillaWidget::Row(int fila) {
    if (fila < 0 || fila >= rowCount()) return;
    // Keeps the current column, or uses column 0 when there is none and currentColumn answers -1.
    setCurrentCell(fila, std::max(0, currentColumn()));
}

void GrillaWidget::Col(int columna) {
    if (columna < 0 || columna >= columnCount()) return;
    setCurrentCell(std::max(0, currentRow()), columna);
}

void GrillaWidget::Clear() {
    ++cambiosPropios_;
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* celda = item(f, c)) celda->setText(QString());
    --cambiosPropios_;
}

void GrillaWidget::Editable(bool editable) {
    editable_ = editable;
    Preparar();
}

void GrillaWidget::FilaCeroEditable(bool editable) {
    filaCeroEditable_ = editable;
    Preparar();
}

void GrillaWidget::TerminarEdicion() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr) return;
    // commitData writes through the model while cambiosPropios_ is 0, so a changed text emits
    // AfterEdit just like a user edit.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
