/*
 * Lets the user pick a .kvz schedule and import chosen elements or the whole file with its groups.
 * The path lives in the shared ArchivoImportacion, so a file that still exists is reused on the
 * next opening without asking; otherwise the constructor opens the file dialog through
 * LeaNombreArchivo. Each element name is a row of ListaElementos, and the selection is passed on
 * as one flag per row in list order. A successful selective import, and every whole-file import,
 * ends in TrasImportar, which refreshes the element editor.
 */
#include "elementos/FormaImportarElementos.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "archivos/ImportarCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/AyudasQt.h"
#include "entorno/Compartido.h"
#include "elementos/FormaElemento.h"
#include "elementos/ImportarElementos.h"
#include "plataforma/Dialogos.h"

namespace {
// True only for a path that is non-empty and still on disk; an empty path is never looked up.
bool ArchivoExiste() {
    return !ArchivoImportacion.isEmpty() && QFileInfo::exists(ArchivoImportacion);
}
}  // namespace

FormaImportarElementos::FormaImportarElementos(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaImportarElementos"));
    setWindowTitle(QStringLiteral("Importar elementos"));
    auto* caja = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Archivo con elementos de interés"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    LabelDirectorio = new QLabel(QStringLiteral("Sin archivo para importar"), this);
    LabelDirectorio->setObjectName(QStringLiteral("LabelDirectorio"));
    ListaElementos = new QListWidget(this);
    ListaElementos->setObjectName(QStringLiteral("ListaElementos"));
    ListaElementos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    caja->addWidget(Label2);
    caja->addWidget(LabelDirectorio);
    caja->addWidget(ListaElementos);
    auto boton = [this](QPushButton*& b, const char* nombre, const QString& titulo) {
        b = new QPushButton(titulo, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
    };
    boton(Button1, "Button1", QStringLiteral("Abandonar"));
    boton(Button2, "Button2", QStringLiteral("IMPORTAR ELEMENTOS"));
    boton(Button3, "Button3", QStringLiteral("cambiar archivo"));
    boton(Button4, "Button4", QStringLiteral("IMPORTAR TODO EL ARCHIVO INCLUYENDO GRUPOS"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(Button2);
    fila->addWidget(Button3);
    fila->addWidget(Button1);
    caja->addLayout(fila);
    caja->addWidget(Button4);
    connect(Button1, &QPushButton::clicked, this, &FormaImportarElementos::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &FormaImportarElementos::Button2_Click);
    connect(Button3, &QPushButton::clicked, this, &FormaImportarElementos::Button3_Click);
    connect(Button4, &QPushButton::clicked, this, &FormaImportarElementos::Button4_Click);
    resize(520, 420);
    CentrarForma(*this);
    // The file choice runs at once, so the list is filled before the window is shown.
    LeaNombreArchivo();
}

void FormaImportarElementos::LeaNombreArchivo() {
    // A remembered file that still exists skips the dialog; an empty or vanished path asks for a
    // new one.
    if (!ArchivoExiste()) {
        OpcionesArchivo opciones;
        opciones.titulo = QStringLiteral("ARCHIVO PARA IMPORTACION");
        opciones.filtro = QStringLiteral("Listas de Figuracion(*.kvz)|*.kvz|");
        bool rehusada = false;
        const QString nombre = DialogoAbrirArchivo(opciones, &rehusada);
        eleccionRehusada_ = rehusada;
        // Cancelled or refused: the list and LabelDirectorio keep what they showed, because this
        // returns before updating them, and the error flag lets Button3_Click restore the former
        // path.
        if (nombre.isEmpty()) {
            errorDialogoArchivo_ = true;
            // A path refused for a character the files cannot hold has had its message: it is a
            // cancelled choice, said once.
            if (!rehusada) MsgBox(QStringLiteral("No se ha seleccionado un archivo"));
            ArchivoImportacion.clear();
            return;
        }
        ArchivoImportacion = nombre;
    }
    // The list is cleared before refilling, so names from a former file do not stay.
    if (ArchivoExiste()) {
        QStringList nombres;
        LeerNombresElementosImportar(ArchivoImportacion, nombres);
        ListaElementos->clear();
        ListaElementos->addItems(nombres);
    }
    LabelDirectorio->setText(ArchivoImportacion.isEmpty() ? QStringLiteral("Sin archivo para importar")
                                                          : ArchivoImportacion);
    errorDialogoArchivo_ = false;
}

void FormaImportarElementos::Button1_Click() {
    HayError = -1;
    reject();
}

void FormaImportarElementos::Button3_Click() {
    // The former path is kept so that a cancelled or refused choice leaves the window on the file
    // the list still shows.
    const QString antes = ArchivoImportacion;
    ArchivoImportacion.clear();
    errorDialogoArchivo_ = false;
    LeaNombreArchivo();
    if (errorDialogoArchivo_ || ArchivoImportacion.isEmpty()) {
        ArchivoImportacion = antes;
        errorDialogoArchivo_ = false;
    }
}

void FormaImportarElementos::Button2_Click() {
    // With no file the window closes as abandoned.
    if (!ArchivoExiste()) {
        HayError = -1;
        reject();
        return;
    }
    HayError = 0;
    std::vector<bool> marcas;
    int elegidos = 0;
    // One flag per list row, in list order; for example, rows 0 and 2 of three selected give true,
    // false, true and elegidos 2.
    for (int i = 0; i < ListaElementos->count(); ++i) {
        marcas.push_back(ListaElementos->item(i)->isSelected());
        elegidos += marcas.back() ? 1 : 0;
    }
    // With nothing selected the window stays open for another choice.
    if (elegidos == 0) {
        MsgBox(QStringLiteral("No hay elementos seleccionados para importar"));
        return;
    }
    // The window closes whether or not the import reports success; only a success refreshes the
    // editor.
    if (ImporteElementosSeleccionados(ArchivoImportacion, marcas)) TrasImportar();
    accept();
}

void FormaImportarElementos::Button4_Click() {
    // Unlike Button2_Click, a missing file leaves this window open.
    if (!ArchivoExiste()) {
        HayError = -1;
        return;
    }
    ImportarElementos();
    TrasImportar();
    accept();
}

void FormaImportarElementos::TrasImportar() {
    QuitarPrimerElementoVacioImportado();
    // Nothing to refresh when no element editor is loaded.
    if (!ElementoCargado()) return;
    FormaElemento* editor = Elemento();
    // The reinforcement frame is shown only when the open schedule has at least one element.
    editor->FrRefuerzo->setVisible(NumeroElementos[0] >= 1);
    editor->LLenarListaElementos();
}
