/*
 * The dialog builds one tab per IndiceFamilia family, with the three mesh families nested in a
 * second tab widget, and keeps each tab's widgets in arrays indexed by family. LLenar copies a
 * family's titles, widths, integer flags, default and rows from FamiliasComplejidad into its grid.
 * Revisar hands the grid's cells and default text to RevisarFamilia. Guardar_Click checks every
 * family in turn and stops at the first failure before anything is saved.
 */
#pragma once
// "Complejidades": the thirteen bending-complexity tables, one tab each with its grid, its default
// complexity and its ACEPTAR button, and the menu Archivo to save, close or drop the changes.
#include <QDialog>
#include <array>

#include "erp/EditorComplejidades.h"

class GrillaWidget;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QAction;

class FormaComplejidades : public QDialog {
    Q_OBJECT
public:
    explicit FormaComplejidades(QWidget* parent = nullptr);

    QMenuBar* Menu;
    QAction* Guardar;
    QAction* Cerrar;
    QAction* Abandonar;
    QTabWidget* SSTab1;
    QTabWidget* SSTab2;
    // Per family, in the order of IndiceFamilia: grid, default text box, label, ACEPTAR button.
    std::array<GrillaWidget*, NumeroFamilias> Grillas{};
    std::array<QLineEdit*, NumeroFamilias> TextosOmision{};
    std::array<QLabel*, NumeroFamilias> Etiquetas{};
    std::array<QPushButton*, NumeroFamilias> Botones{};

    // Each LLenar and Revisar wrapper below only passes its family to LLenar or Revisar.
    void LLenarBarrasEstandar() { LLenar(FamBarrasEstandar); }
    void LLenarAcordeones() { LLenar(FamAcordeones); }
    void LLenarpolilineas() { LLenar(FamPolilineas); }
    void LLenarmallasEstandar() { LLenar(FamMallasEstandar); }
    void LLenarmallasEspeciales() { LLenar(FamMallasEspeciales); }
    void LLenarmallasSuperEspeciales() { LLenar(FamMallasSuperEspeciales); }
    void LLenarEstribos() { LLenar(FamEstribos); }
    void LLenarBurritos() { LLenar(FamBurritos); }
    void LLenarTriangulos() { LLenar(FamTriangulos); }
    void LLenarGanchos() { LLenar(FamGanchos); }
    void LLenarCirculos() { LLenar(FamCirculos); }
    void LLenarChipa() { LLenar(FamChipa); }
    void LLenarEspirales() { LLenar(FamEspirales); }
    bool RevisarBarrasEstandar() { return Revisar(FamBarrasEstandar); }
    bool RevisarMallasEstandar() { return Revisar(FamMallasEstandar); }
    bool RevisarMallasEspeciales() { return Revisar(FamMallasEspeciales); }
    bool RevisarMallasSuperEspeciales() { return Revisar(FamMallasSuperEspeciales); }
    bool RevisarEspirales() { return Revisar(FamEspirales); }
    bool RevisarEstribos() { return Revisar(FamEstribos); }
    bool RevisarBurritos() { return Revisar(FamBurritos); }
    bool RevisarTriangulos() { return Revisar(FamTriangulos); }
    bool RevisarAcordeones() { return Revisar(FamAcordeones); }
    bool Revisarpolilineas() { return Revisar(FamPolilineas); }
    bool RevisarGanchos() { return Revisar(FamGanchos); }
    bool RevisarCirculos() { return Revisar(FamCirculos); }
    bool RevisarChipa() { return Revisar(FamChipa); }

    // Fills all thirteen grids. Guardar_Click runs it again on cleared 50-row grids after a failed
    // save that reread the tables.
    void Form_Load();
    void Guardar_Click();
    void Cerrar_Click();
    // Rereads the tables from their file with LeerComplejidades, then closes with reject.
    void Abandonar_Click();

    // Grows the grid when the table has more rows than the grid minus its title row. Columns
    // marked in Enteros are written as whole numbers.
    void LLenar(IndiceFamilia familia);
    // Answers RevisarFamilia's verdict on a view of the live grid. The row count includes the
    // title row, and cells are read only when asked for.
    bool Revisar(IndiceFamilia familia);

private:
    // Builds one family's page: a label, a default box, a button and an editable grid with one
    // fixed title row and 50 rows. It stores these at the family's index and connects the button
    // to Revisar.
    QWidget* Pestana(IndiceFamilia familia);
};

// Shows the editor modally.
void MostrarFormaComplejidades(QWidget* padre = nullptr);
