/*
 * Builds a four-tab joist dialog. The first two tabs search simple and compound sections for a
 * span, a height and loads, and list the matches in a read-only grid. From there a line such as
 * "21 JOIST J45A1 5.3" goes to the element editor, with " C" added for compound sections. The
 * third tab shows the weight breakdown of a catalogue joist for a typed length. The fourth writes
 * the ERP item-creation files into a new dated folder, either for one special joist built from the
 * row lists or for up to 50 read from a CSV file. Form_Load loads the joist tables and fills the
 * lists before the buttons, the type list and the inputs are connected. Any change to a search
 * input hides earlier results.
 */
#include "elementos/FormaJoist.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "catalogos/Ayudas.h"
#include "elementos/FormaElemento.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/EstructurasERP.h"
#include "especiales/Joist.h"
#include "especiales/NumerosEspeciales.h"
#include "especiales/SeccionesJoist.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Fechas.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoGuardableQt.h"
#include "plataforma/TextoVB.h"

namespace {

// A lenient numeric reading used for the bound checks; only the special joist length is also
// checked with EsNumeroCompleto.
float Valor(const QLineEdit* caja) { return static_cast<float>(Val(caja->text())); }

// A text that is a number as a whole (blanks around it aside), not only one that starts with one.
bool EsNumeroCompleto(const QString& texto, float& valor) {
    bool ok = false;
    // Blanks around the number are dropped first, so " 5.30 " gives 5.3, while "5.30m" fails the
    // conversion and is refused.
    const double v = texto.trimmed().toDouble(&ok);
    // Infinite or not-a-number results are refused as well, and the output is left untouched
    // whenever the answer is false.
    if (!ok || !std::isfinite(v)) return false;
    valor = static_cast<float>(v);
    return true;
}

// The line of a special joist in its ERP files: quantity 1, the reference between double quotes (a
// quote typed in it becomes two apostrophes) and the length.
QString LineaJoistEspecial(const QString& referencia, const QString& longitud) {
    // For reference J45 and length "5.30" this gives: 1  JOIST "J45"  5.30, with two blanks on
    // each side of the quoted reference.
    return QStringLiteral("1  JOIST \"") + TextoEntreComillas(referencia) + QStringLiteral("\"  ") + longitud;
}

// A new folder "Joist_d_m_yyyy" (or the first free "-1" .. "-1000") in the ERP input folder; an
// earlier folder is never reused. Empty, with the reason shown, when none could be created.
QString CrearCarpetaEstructurasJoist() {
    // A blank or spaces-only folder setting is refused before any path is built.
    if (CarpetaERPEntrada.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No está definida la carpeta de entrada del ERP en el directorio de datos"));
        return QString();
    }
    const QDate hoy = Hoy();
    const QString base = UnirRuta(CarpetaERPEntrada, QStringLiteral("Joist_") + TextoPlano(int32_t(hoy.day())) +
                                                         QStringLiteral("_") + TextoPlano(int32_t(hoy.month())) +
                                                         QStringLiteral("_") + TextoPlano(int32_t(hoy.year())));
    // A file with the folder's name blocks that name as well.
    const auto existe = [](const QString& ruta) { return ExisteCarpeta(ruta) || ExisteArchivo(ruta); };
    QString carpeta = base;
    // Trace: if base and base-1 exist, k=1 tries base-1, then k=2 tries base-2, which is free and
    // ends the loop. When base-1000 also exists, k reaches 1001 and the batch is refused.
    for (int k = 1; existe(carpeta); ++k) {
        if (k > 1000) {
            MsgBox(QStringLiteral("Ya existen las carpetas ") + base + QStringLiteral(" a ") + base +
                   QStringLiteral("-1000; no se crearon las estructuras"));
            return QString();
        }
        carpeta = base + QStringLiteral("-") + TextoPlano(int32_t(k));
    }
    if (!CrearCarpeta(carpeta, false)) {
        MsgBox(QStringLiteral("No se pudo crear la carpeta ") + carpeta);
        return QString();
    }
    return carpeta;
}

// Writes the four item-creation files of the joists into a new folder. When a writer stops (it has
// told why), the folder goes with whatever was written in it. Answers the folder, empty on failure.
QString EscribirEstructurasJoist(const QStringList& lineas, const DisenosJoist& disenos) {
    const QDate hoy = Hoy();
    // Today's day, month and year are stored in FechaEstructuras before the folder is created.
    FechaEstructuras.Dia = static_cast<int16_t>(hoy.day());
    FechaEstructuras.Mes = static_cast<int16_t>(hoy.month());
    FechaEstructuras.Ano = static_cast<int16_t>(hoy.year());
    const QString carpeta = CrearCarpetaEstructurasJoist();
    if (carpeta.isEmpty()) return QString();
    const auto archivo = [&carpeta](const char* nombre) { return UnirRuta(carpeta, QString::fromLatin1(nombre)); };
    // Materials are written first; if that fails, the items writer (items, criteria and parameters
    // files) is not called.
    if (!GenerarListaDeMaterialesJoist(lineas, archivo("Materiales.txt"), disenos) ||
        !GenerarArchivoItemsJoist(lineas, archivo("Items.txt"), archivo("Criterios.txt"), archivo("Parametros.txt"),
                                  disenos)) {
        // A half-written folder is removed with its contents, so a failed batch leaves no folder
        // behind.
        QDir(carpeta).removeRecursively();
        return QString();
    }
    return carpeta;
}

// One block of the joists file: its reference, its length and up to six components (three angles,
// then three bars).
struct BloqueJoist {
    QString referencia;
    float longitud = 0;
    // Slots 1 to 3 hold the components and slot 0 stays unused, matching the 1-based arrays passed
    // to CalcularJoistEspecial.
    std::array<QString, 4> itemsAngulos, itemsBarras;
    std::array<float, 4> longitudesAngulos{}, longitudesBarras{};
};

enum class LecturaJoist { Leida, Refusada, Abandonada };

QString SinComillas(const QString& texto) {
    QString t = texto.trimmed();
    // One pair of quotes is stripped only when the trimmed text both starts and ends with one; a
    // lone quote character is kept.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) t = t.mid(1, t.size() - 2);
    return t;
}

// Reads the blocks of a joists file. Refusada: a block was refused with its message; Abandonada: the
// file is not as expected (seven components, a length that is not a number, no component table) and
// the batch ends without a message.
LecturaJoist LeerBloquesJoist(const QStringList& lineas, std::vector<BloqueJoist>& bloques) {
    const QLatin1Char coma(',');
    qsizetype i = 0;
    // A blank line, or the end of the file, ends the batch.
    while (i < lineas.size() && !lineas[i].trimmed().isEmpty()) {
        // A 51st block shows the limit and stops reading, but the first 50 are still returned as
        // Leida and processed.
        if (bloques.size() == 50) {
            MsgBox(QStringLiteral("Solo se pueden hacer hasta 50 joist"));
            break;
        }
        BloqueJoist b;
        // The first reference is the file's first field; a later one is its whole line.
        b.referencia = SinComillas(i == 0 ? lineas[i].section(coma, 0, 0) : lineas[i]);
        ++i;
        // A missing length line, or one that is not a whole number, abandons the batch silently.
        if (i >= lineas.size() || !EsNumeroCompleto(SinComillas(lineas[i]), b.longitud))
            return LecturaJoist::Abandonada;
        ++i;
        // Zero or a negative length is refused with a message.
        if (b.longitud <= 0) {
            MsgBox(QStringLiteral("La longitud del joist debe ser mayor que cero"));
            return LecturaJoist::Refusada;
        }
        int componentes = 0;
        // Component lines are the ones holding a comma; the first line after them without a comma
        // is read as the next block's reference.
        for (; i < lineas.size() && lineas[i].contains(coma); ++i) {
            // A seventh component line abandons the batch.
            if (++componentes > 6) return LecturaJoist::Abandonada;
            // Without a loaded component table no item can be checked, so the batch is abandoned.
            if (NumeroComponentesBasicos < 1) return LecturaJoist::Abandonada;
            int16_t n = 0;
            SepareCampos(lineas[i], n, 0);
            const QString item = CamposTexto[1];
            const float longitud = CamposValor[2];
            const int16_t c = IndiceComponenteBasico(item);
            // The item must exist in the component table and have a positive unit weight.
            if (c < 1 || !(ComponentesBasicos[size_t(c)].PesoUnitario > 0)) {
                MsgBox(QStringLiteral("No se encontró el item ") + item);
                return LecturaJoist::Refusada;
            }
            // Written as a negation so that a not-a-number length is refused too.
            if (!(longitud > 0)) {
                MsgBox(QStringLiteral("El siguiente renglón es incorrecto  ") + lineas[i]);
                return LecturaJoist::Refusada;
            }
            // Components 1 to 3 fill angle slots 1 to 3, and components 4 to 6 fill bar slots 1 to
            // 3; for example, the 5th component goes to bar slot 2.
            const size_t k = size_t(componentes <= 3 ? componentes : componentes - 3);
            if (componentes <= 3) {
                b.itemsAngulos[k] = item;
                b.longitudesAngulos[k] = longitud;
            } else {
                b.itemsBarras[k] = item;
                b.longitudesBarras[k] = longitud;
            }
        }
        // A block is stored only after all its component lines have passed.
        bloques.push_back(b);
    }
    return LecturaJoist::Leida;
}

QLabel* Esquema(QWidget* padre, const char* nombre, const QString& archivo) {
    auto* imagen = new QLabel(padre);
    imagen->setObjectName(QString::fromLatin1(nombre));
    imagen->setAlignment(Qt::AlignCenter);
    // If the image cannot be loaded, the label stays empty and no error is shown.
    const QPixmap dibujo(BuscarSinMayusculas(UnirRuta(CarpetaPrograma(), archivo)));
    // Scaled to fit within 360 by 200 with its proportions kept.
    if (!dibujo.isNull()) imagen->setPixmap(dibujo.scaled(360, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return imagen;
}

QTableWidget* Grilla(QWidget* padre, const char* nombre) {
    auto* g = new QTableWidget(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setColumnCount(3);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are picked one at a time and are never edited, so the selected row names one section.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setMinimumHeight(160);
    return g;
}

// Row 0 holds the titles; rows 1..n the sections found.
void LlenarGrilla(QTableWidget* g, const std::vector<QStringList>& filas) {
    g->clearContents();
    // One extra row for the titles; for example, three sections give four rows.
    g->setRowCount(int(filas.size()) + 1);
    const QStringList titulos{QStringLiteral("JOIST"), QStringLiteral("Peso (kg)"), QStringLiteral("Altura (m)")};
    for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem(titulos[c]);
        // Title cells are only enabled: they cannot be selected or edited.
        item->setFlags(Qt::ItemIsEnabled);
        QFont negrita = item->font();
        negrita.setBold(true);
        item->setFont(negrita);
        g->setItem(0, c, item);
    }
    for (size_t k = 0; k < filas.size(); ++k)
        for (int c = 0; c < 3; ++c) g->setItem(int(k) + 1, c, new QTableWidgetItem(filas[k][c]));
    // No current row after filling, so ComAdicionar_Click asks for a pick until a section row is
    // clicked.
    g->setCurrentCell(-1, -1);
    g->resizeColumnsToContents();
}

QString Lineas(const QStringList& lineas) {
    QString t;
    // Every line ends in CR LF, the last one included, unlike the joined texts in Form_Load.
    for (const QString& l : lineas) t += l + QStringLiteral("\r\n");
    return t;
}

}  // namespace

FormaJoist::FormaJoist(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FormaJoist"));
    setWindowTitle(QStringLiteral("Cálculo de Joist"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto caja = [](QWidget* padre, QLineEdit*& t, const char* nombre) {
        t = new QLineEdit(padre);
        t->setObjectName(QString::fromLatin1(nombre));
    };
    // Adds the quantity box and add button of one result tab: index 0 is the simple tab, 1 the
    // compound tab. The captured index tells ComAdicionar_Click which tab's boxes to read.
    auto resultado = [this](QWidget* tab, int i, QVBoxLayout* columna) {
        LabelJoist[size_t(i)] = new QLabel(QStringLiteral("Cantidad de joist"), tab);
        LabelJoist[size_t(i)]->setObjectName(QStringLiteral("LabelJoist%1").arg(i));
        TextoCantidadJoist[size_t(i)] = new QLineEdit(tab);
        TextoCantidadJoist[size_t(i)]->setObjectName(QStringLiteral("TextoCantidadJoist%1").arg(i));
        ComAdicionar[size_t(i)] = new QPushButton(QStringLiteral("Adicionar el joist a la cartilla KESTRA"), tab);
        ComAdicionar[size_t(i)]->setObjectName(QStringLiteral("ComAdicionar%1").arg(i));
        auto* fila = new QHBoxLayout;
        fila->addWidget(LabelJoist[size_t(i)]);
        fila->addWidget(TextoCantidadJoist[size_t(i)]);
        columna->addLayout(fila);
        columna->addWidget(ComAdicionar[size_t(i)]);
        connect(ComAdicionar[size_t(i)], &QPushButton::clicked, this, [this, i] { ComAdicionar_Click(i); });
    };

    // Simple sections.
    auto* sencilla = new QWidget(SSTab1);
    caja(sencilla, TextoCargaViva, "TextoCargaViva");
    caja(sencilla, TextoCargaTotal, "TextoCargaTotal");
    caja(sencilla, TextoLuzLibre, "TextoLuzLibre");
    caja(sencilla, TextoMaximaAltura, "TextoMaximaAltura");
    Command1 = new QPushButton(QStringLiteral("Buscar secciones más económicas"), sencilla);
    Command1->setObjectName(QStringLiteral("Command1"));
    VsseccionSencilla = Grilla(sencilla, "VsseccionSencilla");
    Label10 = new QLabel(sencilla);
    Label10->setObjectName(QStringLiteral("Label10"));
    {
        auto* columnas = new QHBoxLayout(sencilla);
        auto* izquierda = new QVBoxLayout;
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Carga viva en kg"), TextoCargaViva);
        f->addRow(QStringLiteral("Carga total en kg"), TextoCargaTotal);
        f->addRow(QStringLiteral("Luz libre en metros"), TextoLuzLibre);
        f->addRow(QStringLiteral("Máxima altura en metros"), TextoMaximaAltura);
        izquierda->addLayout(f);
        izquierda->addWidget(Command1);
        izquierda->addWidget(VsseccionSencilla);
        resultado(sencilla, 0, izquierda);
        auto* derecha = new QVBoxLayout;
        derecha->addWidget(Esquema(sencilla, "Picture1", QStringLiteral("\\EsquemaJoist.jpg")));
        derecha->addWidget(Label10);
        derecha->addStretch();
        columnas->addLayout(izquierda);
        columnas->addLayout(derecha);
    }
    SSTab1->addTab(sencilla, QStringLiteral("Joist en Sección Sencilla"));

    // Compound sections.
    auto* compuesta = new QWidget(SSTab1);
    caja(compuesta, TextoLuz, "TextoLuz");
    caja(compuesta, TextoH, "TextoH");
    caja(compuesta, TextoSeparacion, "TextoSeparacion");
    caja(compuesta, TextoQu, "TextoQu");
    Command2 = new QPushButton(QStringLiteral("Buscar secciones más económicas"), compuesta);
    Command2->setObjectName(QStringLiteral("Command2"));
    VsseccionCompuesta = Grilla(compuesta, "VsseccionCompuesta");
    Label11 = new QLabel(compuesta);
    Label11->setObjectName(QStringLiteral("Label11"));
    {
        auto* columnas = new QHBoxLayout(compuesta);
        auto* izquierda = new QVBoxLayout;
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Luz libre en metros"), TextoLuz);
        f->addRow(QStringLiteral("Máxima altura en metros"), TextoH);
        f->addRow(QStringLiteral("Separación entre Joist (m)"), TextoSeparacion);
        f->addRow(QStringLiteral("Carga última (Qu - Kg/m2)"), TextoQu);
        izquierda->addLayout(f);
        izquierda->addWidget(Command2);
        izquierda->addWidget(VsseccionCompuesta);
        resultado(compuesta, 1, izquierda);
        auto* derecha = new QVBoxLayout;
        derecha->addWidget(Esquema(compuesta, "Picture2", QStringLiteral("\\EsquemaJoistCC.jpg")));
        derecha->addWidget(Label11);
        derecha->addStretch();
        columnas->addLayout(izquierda);
        columnas->addLayout(derecha);
    }
    SSTab1->addTab(compuesta, QStringLiteral("Joist en sección Compuesta"));

    // Construction data of a catalogue joist.
    auto* pesos = new QWidget(SSTab1);
    ComboJoist = new QComboBox(pesos);
    ComboJoist->setObjectName(QStringLiteral("ComboJoist"));
    caja(pesos, TextoLongitudJoist, "TextoLongitudJoist");
    for (int i = 0; i < 2; ++i) {
        Labelpeso[size_t(i)] = new QLabel(pesos);
        Labelpeso[size_t(i)]->setObjectName(QStringLiteral("Labelpeso%1").arg(i));
    }
    LabelResumen = new QLabel(pesos);
    LabelResumen->setObjectName(QStringLiteral("LabelResumen"));
    LabelResumen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        auto* columna = new QVBoxLayout(pesos);
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Tipo de joist"), ComboJoist);
        f->addRow(QStringLiteral("Longitud (m)"), TextoLongitudJoist);
        columna->addLayout(f);
        columna->addWidget(Labelpeso[0]);
        columna->addWidget(Labelpeso[1]);
        columna->addWidget(LabelResumen);
        columna->addStretch();
    }
    SSTab1->addTab(pesos, QStringLiteral("Calculos de pesos"));

    // Special joists.
    auto* especiales = new QWidget(SSTab1);
    caja(especiales, TextoReferencia, "TextoReferencia");
    caja(especiales, TextoLongitud, "TextoLongitud");
    {
        auto* columna = new QVBoxLayout(especiales);
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Referencia del Joist"), TextoReferencia);
        f->addRow(QStringLiteral("Longitud (m)"), TextoLongitud);
        columna->addLayout(f);
        // Builds one group box of three rows, each holding an item list, a description list, a
        // reference list and a length box, laid out on a grid under a title row.
        auto marco = [&](const QString& titulo, const QString& fila, const char* prefijo,
                         std::array<QComboBox*, 3>& item, std::array<QComboBox*, 3>& descripcion,
                         std::array<QComboBox*, 3>& referencia, std::array<QLineEdit*, 3>& longitud) {
            auto* grupo = new QGroupBox(titulo, especiales);
            auto* rejilla = new QGridLayout(grupo);
            const QStringList titulos{QStringLiteral("Item"), QStringLiteral("Descripción"),
                                      QStringLiteral("Referencia"), QStringLiteral("Longitud")};
            for (int c = 0; c < 4; ++c) rejilla->addWidget(new QLabel(titulos[c], grupo), 0, c + 1);
            const QString p = QString::fromLatin1(prefijo);
            for (int i = 0; i < 3; ++i) {
                auto combo = [&](QComboBox*& cb, const QString& nombre) {
                    cb = new QComboBox(grupo);
                    // Object names get the row number appended, for example ComboAnguloItem0 to
                    // ComboAnguloItem2.
                    cb->setObjectName(nombre + QString::number(i));
                };
                combo(item[size_t(i)], QStringLiteral("Combo") + p + QStringLiteral("Item"));
                combo(descripcion[size_t(i)], QStringLiteral("Combo") + p + QStringLiteral("Descripcion"));
                combo(referencia[size_t(i)], QStringLiteral("Combo") + p + QStringLiteral("Referencia"));
                longitud[size_t(i)] = new QLineEdit(grupo);
                longitud[size_t(i)]->setObjectName(QStringLiteral("Texto") + p + QStringLiteral("Cantidad") +
                                                   QString::number(i));
                rejilla->addWidget(new QLabel(fila + QString::number(i + 1), grupo), i + 1, 0);
                rejilla->addWidget(item[size_t(i)], i + 1, 1);
                rejilla->addWidget(descripcion[size_t(i)], i + 1, 2);
                rejilla->addWidget(referencia[size_t(i)], i + 1, 3);
                rejilla->addWidget(longitud[size_t(i)], i + 1, 4);
                // The three lists of a row follow one another by list position.
                QComboBox* it = item[size_t(i)];
                QComboBox* de = descripcion[size_t(i)];
                QComboBox* re = referencia[size_t(i)];
                // The flag stops the re-entry caused by setCurrentIndex firing currentIndexChanged
                // on the other two lists.
                auto seguir = [this, it, de, re](int k) {
                    if (sincronizando_) return;
                    sincronizando_ = true;
                    for (QComboBox* cb : {it, de, re})
                        if (cb->currentIndex() != k) cb->setCurrentIndex(k < cb->count() ? k : -1);
                    sincronizando_ = false;
                };
                for (QComboBox* cb : {it, de, re}) connect(cb, &QComboBox::currentIndexChanged, this, seguir);
            }
            columna->addWidget(grupo);
        };
        marco(QStringLiteral("Angulos"), QStringLiteral("Angulo"), "Angulo", ComboAnguloItem, ComboAnguloDescripcion,
              ComboAnguloReferencia, TextoAnguloCantidad);
        marco(QStringLiteral("Barras"), QStringLiteral("Barra"), "Barra", ComboBarraItem, ComboBarraDescripcion,
              ComboBarraReferencia, TextoBarraCantidad);
        Command3 = new QPushButton(QStringLiteral("Crear estructuras"), especiales);
        Command3->setObjectName(QStringLiteral("Command3"));
        Command4 = new QPushButton(QStringLiteral("Importar archivo de texto para múltiples estructuras"), especiales);
        Command4->setObjectName(QStringLiteral("Command4"));
        auto* botones = new QHBoxLayout;
        botones->addWidget(Command3);
        botones->addWidget(Command4);
        columna->addLayout(botones);
        columna->addStretch();
    }
    SSTab1->addTab(especiales, QStringLiteral("Estructuras para Joist especiales"));

    ComSalir = new QPushButton(QStringLiteral("Salir"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));
    ComSalir->setToolTip(QStringLiteral("Cierra el formulario de joist"));
    ComPDF = new QPushButton(QStringLiteral("PDF"), this);
    ComPDF->setObjectName(QStringLiteral("ComPDF"));
    ComPDF->setToolTip(QStringLiteral("Manual en PDF"));
    auto* Label9 =
        new QLabel(QStringLiteral("Para una mejor comprensión de la variables remítase al manual en PDF"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Label9);
    abajo->addStretch();
    abajo->addWidget(ComPDF);
    abajo->addWidget(ComSalir);
    todo->addLayout(abajo);

    // Runs before the connections below, so filling the type list and lengths does not yet call
    // their handlers.
    Form_Load();

    connect(Command1, &QPushButton::clicked, this, &FormaJoist::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormaJoist::Command2_Click);
    // The weight breakdown follows both the joist type and the length.
    connect(ComboJoist, &QComboBox::currentIndexChanged, this, [this] { EscribaDatosConstrucion(); });
    connect(TextoLongitudJoist, &QLineEdit::textChanged, this, [this] { EscribaDatosConstrucion(); });
    // Results of an earlier search go as soon as an input changes.
    for (QLineEdit* t : {TextoCargaTotal, TextoCargaViva, TextoLuzLibre, TextoMaximaAltura, TextoQu, TextoSeparacion,
                         TextoLuz, TextoH})
        connect(t, &QLineEdit::textChanged, this, [this] { Visibleoinvisible(false); });
    connect(ComPDF, &QPushButton::clicked, this, &FormaJoist::ComPDF_Click);
    connect(Command3, &QPushButton::clicked, this, &FormaJoist::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FormaJoist::Command4_Click);
    connect(ComSalir, &QPushButton::clicked, this, &QWidget::close);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

void FormaJoist::Form_Load() {
    LeerConectoresYJoistSencillos();
    const bool componentes = EdicionActiva.EdicionComponentesJoist;
    // The component table is read only once, when the edition builds joists from components and
    // nothing is loaded yet.
    if (componentes && NumeroComponentesBasicos == 0) LeerComponentesJoist();
    llenarComboJoist();
    llenarCombosParaJoistEspeciales();
    // The construction data and the special joists need the joist components of the editions that
    // build joists from them.
    SSTab1->setTabEnabled(2, componentes && NumeroComponentesBasicos > 0);
    SSTab1->setTabEnabled(3, componentes && NumeroComponentesBasicos > 0);
    LlenarItemsJoist();
    // Four lines joined by CR LF, without a break after the last.
    const QString salto = QStringLiteral("\r\n");
    Label10->setText(QStringList{QStringLiteral("Para solicitar desde el kestra "),
                                 QStringLiteral("21 joist J45A1 de 5.30 metros"), QStringLiteral("Escriba"),
                                 QStringLiteral("21 JOIST J45A1 5.30")}
                         .join(salto));
    Label11->setText(QStringList{QStringLiteral("Para solicitar desde el kestra "),
                                 QStringLiteral("21 joist J45A1 de 5.30 metros con conectores"),
                                 QStringLiteral("Escriba"), QStringLiteral("21 JOIST J45A1 5.30 C")}
                         .join(salto));
    // Results stay hidden until a search succeeds.
    Visibleoinvisible(false);
    EscribaDatosConstrucion();
}

void FormaJoist::llenarComboJoist() {
    // Keeps currentIndexChanged from firing while the list is rebuilt.
    const QSignalBlocker quieto(ComboJoist);
    ComboJoist->clear();
    // Catalogue items are 1-based, so list position p is item p+1; the loop stops at whichever
    // bound comes first.
    for (int i = 1; i <= NumeroItemsJoist && i <= MaxItemsJoist; ++i) ComboJoist->addItem(ItemsJoist[size_t(i)].Nombre);
    // No type chosen, so the breakdown shows "No hay datos" until one is picked.
    ComboJoist->setCurrentIndex(-1);
}

void FormaJoist::llenarCombosParaJoistEspeciales() {
    for (size_t i = 0; i < 3; ++i) {
        // All three lists of a row get the components in the same order, so one position means one
        // component in each; the row link relies on this.
        for (int k = 1; k <= NumeroComponentesBasicos && size_t(k) < ComponentesBasicos.size(); ++k) {
            const ComponenteBasico& c = ComponentesBasicos[size_t(k)];
            for (QComboBox* cb : {ComboAnguloItem[i], ComboBarraItem[i]}) cb->addItem(c.Item);
            for (QComboBox* cb : {ComboAnguloReferencia[i], ComboBarraReferencia[i]}) cb->addItem(c.Referencia);
            for (QComboBox* cb : {ComboAnguloDescripcion[i], ComboBarraDescripcion[i]}) cb->addItem(c.Descripcion);
        }
        // Nothing chosen yet; the row's other lists follow the item list.
        ComboAnguloItem[i]->setCurrentIndex(-1);
        ComboBarraItem[i]->setCurrentIndex(-1);
        // "0" is the starting length of every component row.
        TextoAnguloCantidad[i]->setText(QStringLiteral("0"));
        TextoBarraCantidad[i]->setText(QStringLiteral("0"));
    }
}

void FormaJoist::Visibleoinvisible(bool visible) {
    VsseccionSencilla->setVisible(visible);
    VsseccionCompuesta->setVisible(visible);
    for (int i = 0; i < 2; ++i) {
        LabelJoist[size_t(i)]->setVisible(visible);
        TextoCantidadJoist[size_t(i)]->setVisible(visible);
        ComAdicionar[size_t(i)]->setVisible(visible);
    }
}

void FormaJoist::EscribaDatosConstrucion() {
    const float longitud = Valor(TextoLongitudJoist);
    // The section row is looked up only for a positive length and a chosen type; otherwise it
    // stays 0 and the empty texts are shown.
    const int16_t fila = longitud > 0 && ComboJoist->currentIndex() >= 0
                             ? BuscarFilaJoistSencillo(ComboJoist->currentText(), 100, 0)
                             : int16_t(0);
    // List position 0 is catalogue item 1.
    const int item = ComboJoist->currentIndex() + 1;
    if (fila <= 0 || item < 1 || item > MaxItemsJoist) {
        Labelpeso[0]->setText(QStringLiteral("Peso total en Kg = "));
        Labelpeso[1]->setText(QStringLiteral("Peso en Kg/m = "));
        LabelResumen->setText(QStringLiteral("No hay datos"));
        return;
    }
    const DisenoJoist d = CalcularDespieceJoist(longitud, JoistSencillos[size_t(fila)].Altura,
                                                ItemsJoist[size_t(item)].ItemAngulo,
                                                ItemsJoist[size_t(item)].ItemVarilla, 0.1f, 0.1f, 0.1f, 0.08f);
    // Example: 120 kg total over 6 m shows 120.00 and 20.00 kg/m; a zero length gives 0 per metre
    // rather than dividing by zero.
    Labelpeso[0]->setText(QStringLiteral("Peso total en Kg = ") + Format(d.PesoTotal, QStringLiteral("####.00")));
    Labelpeso[1]->setText(QStringLiteral("Peso en Kg/m = ") +
                          Format(d.Longitud != 0 ? d.PesoTotal / d.Longitud : 0.0f, QStringLiteral("####.00")));
    using especiales::TextoGeneral;
    // The two supplementary chord lines are shown only when there is a supplementary chord
    // separation.
    const bool suplementario = d.SeparacionCordonSuplementario > 0;
    QStringList l;
    l << QStringLiteral("Altura =") + TextoGeneral(d.Altura) << QStringLiteral("Angulos = ") + d.DescripcionAngulo
      << QStringLiteral("Varilla = ") + d.DescripcionVarilla
      << QStringLiteral("Longitud cordón superior=  ") + TextoGeneral(d.LongitudCordonSuperior)
      << QStringLiteral("Longitud cordón inferior=  ") + TextoGeneral(d.LongitudCordonInferior)
      << QStringLiteral("Separación entre cimas=  ") + TextoGeneral(d.SeparacionCimas);
    if (suplementario)
        l << QStringLiteral("Separación cordón suplementario=  ") + TextoGeneral(d.SeparacionCordonSuplementario);
    l << QStringLiteral("Cantidad de ondas estándar=  ") + TextoPlano(d.CantidadOndas)
      << QStringLiteral("Longitud total ondas=  ") + TextoGeneral(d.LongitudTotalOndas);
    if (suplementario)
        l << QStringLiteral("Longitud cada cordón suplementario=  ") + TextoGeneral(d.LongitudCordonSuplementario);
    // Slot 1 of the weight arrays is the one shown.
    l << QStringLiteral("Peso ángulos=  ") + TextoGeneral(d.PesosAngulos[1])
      << QStringLiteral("Peso barras=  ") + TextoGeneral(d.PesosBarras[1]);
    LabelResumen->setText(Lineas(l));
}

void FormaJoist::Command1_Click() {
    const float luz = Valor(TextoLuzLibre);
    const float altura = Valor(TextoMaximaAltura);
    // Only span and height are checked here; the loads are passed on as read.
    if (luz <= 0) {
        MsgBox(QStringLiteral("La luz libre no es válida"));
        TextoLuzLibre->setFocus();
        return;
    }
    if (altura <= 0) {
        MsgBox(QStringLiteral("La altura máxima del joist no es válida"));
        TextoMaximaAltura->setFocus();
        return;
    }
    // Results are hidden after validation, so a refused input leaves earlier results on screen.
    Visibleoinvisible(false);
    std::vector<int16_t> lista;
    int16_t cantidad = 0;
    // The list is 1-based: lista[1] to lista[cantidad] are rows of JoistSencillos.
    BuscarSeccionesSencillas(Valor(TextoCargaTotal), Valor(TextoCargaViva), luz, altura, lista, cantidad);
    if (cantidad == 0) {
        MsgBox(QStringLiteral(
            "No hay secciones sencillas que cumplan con las solicitaciones, intente con secciones compuestas"));
        return;
    }
    Visibleoinvisible(true);
    std::vector<QStringList> filas;
    for (int k = 1; k <= cantidad; ++k) {
        const FilaJoistSencillo& f = JoistSencillos[size_t(lista[size_t(k)])];
        // The weight is computed for the typed span; the height comes from the section row.
        filas.push_back({f.Referencia, TextoPlano(PesoJoist(f.Referencia, luz)), TextoPlano(f.Altura)});
    }
    LlenarGrilla(VsseccionSencilla, filas);
}

void FormaJoist::Command2_Click() {
    // Hidden before validation, unlike the simple search.
    Visibleoinvisible(false);
    const float luz = Valor(TextoLuz);
    const float altura = Valor(TextoH);
    if (luz <= 0) {
        MsgBox(QStringLiteral("La luz libre no es válida"));
        TextoLuz->setFocus();
        return;
    }
    if (altura <= 0) {
        MsgBox(QStringLiteral("La altura máxima del joist no es válida"));
        TextoH->setFocus();
        return;
    }
    std::vector<int16_t> lista;
    int16_t cantidad = 0;
    BuscarSeccionesCompuestas(Valor(TextoQu), Valor(TextoSeparacion), luz, altura, lista, cantidad);
    if (cantidad == 0) {
        MsgBox(QStringLiteral("No hay secciones que cumplan las solicitaciones"));
        return;
    }
    Visibleoinvisible(true);
    std::vector<QStringList> filas;
    for (int k = 1; k <= cantidad; ++k) {
        const FilaJoistCompuesto& f = JoistCompuestos[size_t(lista[size_t(k)])];
        // Compound sections carry their height as text and show it as stored.
        filas.push_back({f.Referencia, TextoPlano(PesoJoist(f.Referencia, luz)), f.AlturaTexto});
    }
    LlenarGrilla(VsseccionCompuesta, filas);
}

void FormaJoist::ComAdicionar_Click(int indice) {
    // Any index other than 1 is taken as the simple tab.
    const size_t i = indice == 1 ? 1 : 0;
    const float cantidad = Valor(TextoCantidadJoist[i]);
    if (cantidad <= 0) {
        MsgBox(QStringLiteral("La cantidad de joist no es válida"));
        return;
    }
    // The joist length is the tab's span.
    QLineEdit* cajaLongitud = i == 0 ? TextoLuzLibre : TextoLuz;
    QTableWidget* grilla = i == 0 ? VsseccionSencilla : VsseccionCompuesta;
    const float longitud = Valor(cajaLongitud);
    if (longitud <= 0) {
        MsgBox(QStringLiteral("La longitud del joist no es válida"));
        cajaLongitud->setFocus();
        return;
    }
    const int fila = grilla->currentRow();
    // Row 0 holds the titles, and no row is current until the user picks one.
    if (fila <= 0 || grilla->item(fila, 0) == nullptr) {
        MsgBox(QStringLiteral("Seleccione un Joist"));
        return;
    }
    QString linea = Str(cantidad) + QStringLiteral(" JOIST ") + grilla->item(fila, 0)->text() + QStringLiteral(" ") +
                    Str(longitud);
    // The " C" suffix marks a compound joist, as in the example shown on that tab.
    if (i == 1) linea += QStringLiteral(" C");
    FormaElemento* editor = Elemento();
    // When the definition already holds this exact line, the change handler is called directly, so
    // the line is still processed before acceptance.
    if (editor->TextoDefinicion->text() == linea)
        editor->TextoDefinicion_Change();
    else
        editor->TextoDefinicion->setText(linea);
    // The editor accepts the line as if its own accept button had been pressed.
    editor->ComAceptar_Click();
}

void FormaJoist::ComPDF_Click() {
    const QString manual = UnirRuta(CarpetaPrograma(), QStringLiteral("\\ManualJoist.pdf"));
    // A missing manual does nothing and shows no message.
    if (ExisteArchivo(manual)) AbrirArchivoPDF(manual);
}

void FormaJoist::Command3_Click() {
    if (TextoReferencia->text().isEmpty()) {
        MsgBox(QStringLiteral("Falta la referencia"));
        TextoReferencia->setFocus();
        return;
    }
    // The length goes into the joist line as typed, so it must be a number as a whole.
    float longitud = 0;
    // The lenient reading and the whole-number check must both give a positive length, because the
    // typed text goes into the joist line.
    if (!(Valor(TextoLongitud) > 0) || !EsNumeroCompleto(TextoLongitud->text(), longitud) || !(longitud > 0)) {
        MsgBox(QStringLiteral("La longitud es incorrecta"));
        TextoLongitud->setFocus();
        return;
    }
    std::array<QString, 4> itemsAngulos, itemsBarras;
    std::array<float, 4> longitudesAngulos{}, longitudesBarras{};
    // Widget rows 0 to 2 fill slots 1 to 3; an empty list gives an empty item text.
    for (size_t k = 1; k <= 3; ++k) {
        itemsAngulos[k] = ComboAnguloItem[k - 1]->currentText();
        itemsBarras[k] = ComboBarraItem[k - 1]->currentText();
        longitudesAngulos[k] = Valor(TextoAnguloCantidad[k - 1]);
        longitudesBarras[k] = Valor(TextoBarraCantidad[k - 1]);
    }
    const QString referencia = TextoReferencia->text();
    const DisenosJoist disenos{
        CalcularJoistEspecial(itemsAngulos, itemsBarras, longitudesAngulos, longitudesBarras, longitud, referencia)};
    // The length is written as typed, blanks trimmed; any failure has already been reported by the
    // writers.
    EscribirEstructurasJoist({LineaJoistEspecial(referencia, TextoLongitud->text().trimmed())}, disenos);
}

void FormaJoist::Command4_Click() {
    OpcionesArchivo opciones;
    opciones.titulo = QStringLiteral("Abrir Archivo con multiples joist");
    opciones.filtro = QStringLiteral("Archivo separado por comas(*.csv)|*.csv|");
    const QString archivo = DialogoAbrirArchivo(opciones);
    if (archivo.isEmpty()) return;
    QStringList texto;
    QString motivo;
    // Any result other than a full read is reported with its reason.
    if (LeerLineasDeArchivo(archivo, texto, &motivo) != LecturaOpcional::Leido) {
        // The file was chosen in the dialog: not finding it is as much a failure as not reading it.
        MsgBox(MensajeNoSePudoLeer(archivo, motivo));
        return;
    }
    std::vector<BloqueJoist> bloques;
    // A refused block has had its message; an abandoned file or an empty batch ends silently.
    if (LeerBloquesJoist(texto, bloques) != LecturaJoist::Leida || bloques.empty()) return;
    QStringList lineas;
    DisenosJoist disenos;
    for (const BloqueJoist& b : bloques) {
        disenos.push_back(CalcularJoistEspecial(b.itemsAngulos, b.itemsBarras, b.longitudesAngulos,
                                                b.longitudesBarras, b.longitud, b.referencia));
        // Here the length is written from the parsed number, not from the file text.
        lineas << LineaJoistEspecial(b.referencia, especiales::TextoGeneral(b.longitud));
    }
    const QString carpeta = EscribirEstructurasJoist(lineas, disenos);
    if (carpeta.isEmpty()) return;
    // The count reported is the number of blocks written, at most 50.
    MsgBox(QStringLiteral("Se han creado las estructuras para ") + Str(int32_t(lineas.size())) +
           QStringLiteral(" joist en la carpeta ") + carpeta);
}
