#pragma once
// The grid of the forms: a table of text cells addressed by row and column from 0, whose first
// FixedRows rows and FixedCols columns are fixed (grey, not editable, titles). Widths are twips
// (15 to a screen pixel). When the grid is editable, the user types into the non-fixed cells (and
// into row 0 too when FilaCeroEditable is set); each edit the user makes emits AfterEdit.
#include <QTableWidget>

class GrillaWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit GrillaWidget(QWidget* padre = nullptr);

    void Rows(int filas);
    int Rows() const { return rowCount(); }
    void Cols(int columnas);
    int Cols() const { return columnCount(); }
    void FixedRows(int filas);
    int FixedRows() const { return filasFijas_; }
    void FixedCols(int columnas);
    int FixedCols() const { return columnasFijas_; }
    // Column width and row height in twips.
    void ColWidth(int columna, double twips);
    double ColWidth(int columna) const;
    void RowHeight(int fila, double twips);
    double RowHeight(int fila) const;

    // Text of a cell; a cell outside the grid reads as "" and is not written.
    void TextMatrix(int fila, int columna, const QString& texto);
    QString TextMatrix(int fila, int columna) const;

    // Current cell.
    void Row(int fila);
    int Row() const { return currentRow(); }
    void Col(int columna);
    int Col() const { return currentColumn(); }

    // Empties the text of every cell, fixed ones included; rows and columns stay.
    void Clear();
    // A cell being typed into takes the typed text, as leaving the cell would, and its box closes;
    // nothing happens when no cell is being typed into.
    void TerminarEdicion();

    void Editable(bool editable);
    bool Editable() const { return editable_; }
    void FilaCeroEditable(bool editable);
    bool FilaCeroEditable() const { return filaCeroEditable_; }

Q_SIGNALS:
    // After the user changed the text of a cell.
    void AfterEdit(int fila, int columna);

private:
    void Preparar();
    bool EsEditable(int fila, int columna) const;
    int filasFijas_ = 1;
    int columnasFijas_ = 1;
    bool editable_ = false;
    bool filaCeroEditable_ = false;
    int cambiosPropios_ = 0;
};
