#include "erp/FormaComplejidades.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "erp/Complejidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoGuardableQt.h"

FormaComplejidades::FormaComplejidades(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaComplejidades"));
    setWindowTitle(QStringLiteral("Complejidades"));
    // The small type of the window's design, so that the column titles fit their widths.
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    auto* caja = new QVBoxLayout(this);
    Menu = new QMenuBar(this);
    Menu->setObjectName(QStringLiteral("MenuComplejidades"));
    QMenu* archivo = Menu->addMenu(QStringLiteral("Archivo"));
    archivo->setObjectName(QStringLiteral("Archivo"));
    Guardar = archivo->addAction(QStringLiteral("Guardar y continuar"));
    Guardar->setObjectName(QStringLiteral("Guardar"));
    Cerrar = archivo->addAction(QStringLiteral("Cerrar sin guardar"));
    Cerrar->setObjectName(QStringLiteral("Cerrar"));
    Abandonar = archivo->addAction(QStringLiteral("Abandonar sin aceptar cambios"));
    Abandonar->setObjectName(QStringLiteral("Abandonar"));
    caja->setMenuBar(Menu);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    caja->addWidget(SSTab1);
    SSTab2 = new QTabWidget;
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    const auto& familias = FamiliasComplejidad();
    for (IndiceFamilia f : {FamBarrasEstandar, FamEstribos, FamGanchos, FamCirculos, FamEspirales, FamPolilineas,
                            FamTriangulos, FamAcordeones, FamBurritos}) {
        SSTab1->addTab(Pestana(f), familias[f].Pestana);
    }
    SSTab1->addTab(SSTab2, QStringLiteral("Mallas electrosoldadas"));
    for (IndiceFamilia f : {FamMallasEstandar, FamMallasEspeciales, FamMallasSuperEspeciales})
        SSTab2->addTab(Pestana(f), familias[f].Pestana);
    SSTab1->addTab(Pestana(FamChipa), familias[FamChipa].Pestana);

    connect(Guardar, &QAction::triggered, this, &FormaComplejidades::Guardar_Click);
    connect(Cerrar, &QAction::triggered, this, &FormaComplejidades::Cerrar_Click);
    connect(Abandonar, &QAction::triggered, this, &FormaComplejidades::Abandonar_Click);
    resize(900, 560);
    // Tables whose file could not be read are not shown as if empty: the file is read again, and a read
    // that fails again says so with the reason.
    (void)ComplejidadesLeidas();
    Form_Load();
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

QWidget* FormaComplejidades::Pestana(IndiceFamilia f) {
    const FamiliaComplejidad& familia = FamiliasComplejidad()[f];
    auto* pagina = new QWidget;
    auto* caja = new QVBoxLayout(pagina);
    auto* fila = new QHBoxLayout;
    Etiquetas[f] = new QLabel(QStringLiteral("Complejidad por omisión"), pagina);
    Etiquetas[f]->setObjectName(familia.Etiqueta);
    TextosOmision[f] = new QLineEdit(pagina);
    TextosOmision[f]->setObjectName(familia.TextoOmision);
    TextosOmision[f]->setMaximumWidth(120);
    Botones[f] = new QPushButton(QStringLiteral("ACEPTAR"), pagina);
    Botones[f]->setObjectName(familia.Boton);
    fila->addWidget(Etiquetas[f]);
    fila->addWidget(TextosOmision[f]);
    fila->addStretch(1);
    fila->addWidget(Botones[f]);
    caja->addLayout(fila);
    Grillas[f] = new GrillaWidget(pagina);
    Grillas[f]->setObjectName(familia.Grilla);
    Grillas[f]->FixedRows(1);
    Grillas[f]->FixedCols(0);
    Grillas[f]->Rows(50);
    Grillas[f]->Editable(true);
    caja->addWidget(Grillas[f]);
    // Each ACEPTAR runs its tab's check; a valid grid is taken silently.
    connect(Botones[f], &QPushButton::clicked, this, [this, f] { Revisar(f); });
    return pagina;
}

void FormaComplejidades::Form_Load() {
    LLenarBarrasEstandar();
    LLenarEstribos();
    LLenarGanchos();
    LLenarCirculos();
    LLenarEspirales();
    LLenarTriangulos();
    LLenarmallasEstandar();
    LLenarmallasEspeciales();
    LLenarmallasSuperEspeciales();
    LLenarAcordeones();
    LLenarChipa();
    LLenarBurritos();
    LLenarpolilineas();
}

void FormaComplejidades::LLenar(IndiceFamilia f) {
    const FamiliaComplejidad& familia = FamiliasComplejidad()[f];
    GrillaWidget* g = Grillas[f];
    TextosOmision[f]->setText(TextoNumeroComplejidad(familia.Omision()));
    const int columnas = static_cast<int>(familia.Titulos.size());
    g->Cols(columnas);
    g->Row(0);
    for (int c = 0; c < columnas; ++c) {
        g->ColWidth(c, familia.Anchos[size_t(c)]);
        g->TextMatrix(0, c, familia.Titulos[c]);
    }
    const std::vector<std::vector<double>> filas = familia.Filas();
    // A table longer than the grid (a file written by other means) gets the rows it needs.
    if (static_cast<int>(filas.size()) + 1 > g->Rows()) g->Rows(static_cast<int>(filas.size()) + 1);
    for (size_t i = 0; i < filas.size(); ++i)
        for (int c = 0; c < columnas && c < static_cast<int>(filas[i].size()); ++c)
            g->TextMatrix(static_cast<int>(i) + 1, c,
                          familia.Enteros[size_t(c)] ? QString::number(static_cast<int>(filas[i][size_t(c)]))
                                                     : TextoNumeroComplejidad(filas[i][size_t(c)]));
}

bool FormaComplejidades::Revisar(IndiceFamilia f) {
    GrillaWidget* g = Grillas[f];
    GrillaComplejidad grilla;
    grilla.Filas = g->Rows();
    grilla.Celda = [g](int fila, int columna) { return g->TextMatrix(fila, columna); };
    return RevisarFamilia(f, grilla, TextosOmision[f]->text());
}

void FormaComplejidades::Guardar_Click() {
    const auto& familias = FamiliasComplejidad();
    for (IndiceFamilia f :
         {FamBarrasEstandar, FamCirculos, FamEspirales, FamEstribos, FamGanchos, FamMallasEstandar, FamMallasEspeciales,
          FamMallasSuperEspeciales, FamTriangulos, FamAcordeones, FamChipa, FamBurritos, FamPolilineas}) {
        if (!Revisar(f)) {
            MsgBox(familias[f].FallaGuardar);
            return;
        }
    }
    // A file that could not be written keeps the window open, with its message already shown. Tables
    // that could not be read are read again instead: the grids then show the file's tables, whose save
    // is the next one.
    bool releidas = false;
    if (GuardarComplejidades(&releidas)) {
        accept();
    } else if (releidas) {
        for (GrillaWidget* g : Grillas) {
            g->Clear();
            g->Rows(50);
        }
        Form_Load();
    }
}

void FormaComplejidades::Cerrar_Click() {
    accept();
}

void FormaComplejidades::Abandonar_Click() {
    LeerComplejidades();
    reject();
}

void MostrarFormaComplejidades(QWidget* padre) {
    FormaComplejidades forma(padre);
    forma.exec();
}
