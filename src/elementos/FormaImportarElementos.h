#pragma once
// Import of elements from another schedule: the chosen file's element names listed, the selected
// ones imported ("IMPORTAR ELEMENTOS") or the whole file with its groups.
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class FormaImportarElementos : public QDialog {
    Q_OBJECT
public:
    explicit FormaImportarElementos(QWidget* padre = nullptr);
    QListWidget* ListaElementos;
    QLabel* Label2;
    QLabel* LabelDirectorio;
    QPushButton* Button1;  // Abandonar
    QPushButton* Button2;  // IMPORTAR ELEMENTOS
    QPushButton* Button3;  // cambiar archivo
    QPushButton* Button4;  // IMPORTAR TODO EL ARCHIVO INCLUYENDO GRUPOS

    void LeaNombreArchivo();
    // The last file choice was a path refused for a character the files cannot hold: the window
    // made to ask for it is not shown.
    bool EleccionRehusada() const { return eleccionRehusada_; }
    void Button1_Click();
    void Button2_Click();
    void Button3_Click();
    void Button4_Click();

private:
    // After an import: the empty first element goes, the editor shows the schedule's elements.
    void TrasImportar();
    bool errorDialogoArchivo_ = false;
    bool eleccionRehusada_ = false;
};
