/*
 * Edits one type of reinforcing bar in a modal dialog, using slot 0 of Barras as a scratch copy.
 * The constructor builds every box and binds it to a field of that copy, then copies type
 * BarraEditada into slot 0. LlenarDatos then writes the record into the boxes, and each write runs
 * the box's handler once. From then on every change is stored in slot 0 as it happens: name boxes
 * apply their rules when they lose focus, and the standard-length grid is taken only when its own
 * button is pressed. Aceptar validates and copies slot 0 into slot BarraEditada; Abandonar or the
 * close box leave that slot untouched and EdicionAceptada false.
 */
#include "editores/FormaEditarBarra.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "catalogos/AyudasQt.h"
#include "catalogos/Barras.h"
#include "editores/EdicionBarras.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoVB.h"
#include "plataforma/TextoGuardableQt.h"

namespace {

// Slot 0 is the working copy, and every handler here writes into it. Nothing reaches slot
// BarraEditada until cOMsALIR_Click copies it there.
TipoBarra& Copia() { return Barras[0]; }

QLineEdit* Caja(const QString& nombre, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}

// Builds the indexed object names, so Nombre("TextoNomenclatura", 7) gives "TextoNomenclatura_7".
QString Nombre(const char* base, int k) { return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(k); }

constexpr int FilasEstandar = MaxLongitudesBarra;

}  // namespace

// Makes a numeric box that stores Val of its text, as a float, into the field campo points at on
// every textChanged. That includes the changes raised by setText in LlenarDatos. With ganchos set,
// each change also refreshes the hook note in lbnota.
QLineEdit* FormaEditarBarra::Numero(const QString& nombre, float* campo, bool ganchos) {
    QLineEdit* c = Caja(nombre, this);
    connect(c, &QLineEdit::textChanged, this, [this, campo, ganchos](const QString& t) {
        *campo = static_cast<float>(Val(t));
        if (ganchos) ReviseGanchos();
    });
    return c;
}

FormaEditarBarra::FormaEditarBarra(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaEditarBarra"));
    setWindowTitle(QStringLiteral("Edición de barras de refuerzo"));
    setModal(true);
    // The dialog lives on the stack in MostrarFormaEditarBarra, so it must not delete itself when
    // it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    TipoBarra& b = Copia();

    // ---- Left part: names, main data, default hooks, price and the exits ----
    auto* izquierda = new QVBoxLayout;
    auto* nombres = new QGroupBox(QStringLiteral("Nomenclaturas"), this);
    auto* gn = new QGridLayout(nombres);
    for (int k = 0; k <= 10; ++k) {
        TextoNomenclatura[size_t(k)] = Caja(Nombre("TextoNomenclatura", k), nombres);
        // The filter sends each box's FocusOut to TextoNomenclatura_LostFocus. Name boxes have no
        // textChanged handler, so a typed name reaches SalirDeNomenclatura only when focus leaves
        // the box.
        TextoNomenclatura[size_t(k)]->installEventFilter(this);
        const QString etiqueta = k == 0 ? QStringLiteral("Principal") : QString::number(k);
        // Box 0 sits alone in row 0. Boxes 1..5 fill rows 1..5 of columns 0–1, and boxes 6..10
        // fill rows 1..5 of columns 2–3. For example, k = 7 gives fila 1 + 6 % 5 = 2 and col (6 /
        // 5) * 2 = 2, with the box in column 3.
        const int fila = k == 0 ? 0 : 1 + (k - 1) % 5;
        const int col = k == 0 ? 0 : ((k - 1) / 5) * 2;
        gn->addWidget(new QLabel(etiqueta, nombres), fila, col);
        gn->addWidget(TextoNomenclatura[size_t(k)], fila, col + 1);
    }
    TextoNomenclatura[0]->setReadOnly(true);
    TextoNomenclatura[0]->setStyleSheet(QStringLiteral("background: #ffffc0; font-weight: bold"));
    cOMhACERpRINCIPAL = new QPushButton(QStringLiteral("Hacer Principal"), nombres);
    cOMhACERpRINCIPAL->setObjectName(QStringLiteral("cOMhACERpRINCIPAL"));
    // Clicking the button does not take focus. The name box being edited therefore keeps focus,
    // and its FocusOut rule does not run before cOMhACERpRINCIPAL_Click.
    cOMhACERpRINCIPAL->setFocusPolicy(Qt::NoFocus);
    gn->addWidget(cOMhACERpRINCIPAL, 0, 3);
    gn->addWidget(new QLabel(QStringLiteral("Escriba FI  para ø"), nombres), 6, 0, 1, 4);
    izquierda->addWidget(nombres);

    auto* principales = new QGroupBox(QStringLiteral("Datos"), this);
    principales->setObjectName(QStringLiteral("Frame2"));
    auto* fp = new QFormLayout(principales);
    TextoDiametro = Numero(QStringLiteral("TextoDiametro"), &b.Diametro);
    TextoArea = Numero(QStringLiteral("TextoArea"), &b.Area);
    TextoW[0] = Numero(QStringLiteral("TextoW_0"), &b.W[0]);
    TextoW[1] = Numero(QStringLiteral("TextoW_1"), &b.W[1]);
    TextoFy = Numero(QStringLiteral("TextoFy"), &b.Fy);
    TextoLongitudMaximaComercial = Numero(QStringLiteral("TextoLongitudMaximaComercial"), &b.LongitudMaximaComercial);
    TextoLongitudMaximaFabricacion =
        Numero(QStringLiteral("TextoLongitudMaximaFabricacion"), &b.LongitudMaximaFabricacion);
    LabelPesoComercial = new QLabel(principales);
    LabelPesoComercial->setObjectName(QStringLiteral("LabelPesoComercial"));
    LabelPesoNorma = new QLabel(principales);
    LabelPesoNorma->setObjectName(QStringLiteral("LabelPesoNorma"));
    // These labels are created empty. LlenarDatos finds them by object name and writes their
    // captions with the current length unit.
    auto* labelLmc = new QLabel(principales);
    labelLmc->setObjectName(QStringLiteral("LabelLongitudMaximaComercial"));
    auto* labelLmf = new QLabel(principales);
    labelLmf->setObjectName(QStringLiteral("LabelLongitudMaximaMaximorum"));
    fp->addRow(QStringLiteral("Diámetro en mm"), TextoDiametro);
    fp->addRow(QStringLiteral("Area en mm2"), TextoArea);
    fp->addRow(LabelPesoComercial, TextoW[0]);
    fp->addRow(LabelPesoNorma, TextoW[1]);
    fp->addRow(QStringLiteral("Fy en Mpa"), TextoFy);
    fp->addRow(labelLmc, TextoLongitudMaximaComercial);
    fp->addRow(labelLmf, TextoLongitudMaximaFabricacion);
    izquierda->addWidget(principales);

    auto* ganchos = new QGroupBox(QStringLiteral("Ganchos Estandar por omision"), this);
    auto* fg = new QFormLayout(ganchos);
    // The three hook boxes pass ganchos = true, so each keystroke in L, U or G rewrites the note.
    TextoL = Numero(QStringLiteral("TextoL"), &b.L, true);
    TextoU = Numero(QStringLiteral("TextoU"), &b.U, true);
    TextoG = Numero(QStringLiteral("TextoG"), &b.G, true);
    // The default-hook labels are also captioned later by LlenarDatos, through these object names.
    for (auto [nombre, caja] : {std::pair{"Labelgancho90omision", TextoL}, std::pair{"Labelgancho180omision", TextoU},
                                std::pair{"Labelganchoflejeomision", TextoG}}) {
        auto* l = new QLabel(ganchos);
        l->setObjectName(QString::fromLatin1(nombre));
        fg->addRow(l, caja);
    }
    izquierda->addWidget(ganchos);
    TextoPrecio = Numero(QStringLiteral("TextoPrecio"), &b.Precio);
    auto* fprecio = new QFormLayout;
    fprecio->addRow(QStringLiteral("Precio ($Kg)"), TextoPrecio);
    izquierda->addLayout(fprecio);
    // lbnota is created after the hook boxes, and ReviseGanchos checks it for null before writing.
    lbnota = new QLabel(this);
    lbnota->setObjectName(QStringLiteral("lbnota"));
    lbnota->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    izquierda->addWidget(lbnota);
    auto* botones = new QHBoxLayout;
    ComSalir = new QPushButton(QStringLiteral("Aceptar"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));
    ComSalir->setToolTip(QStringLiteral("Sale aceptando los cambios"));
    ComAbandonar = new QPushButton(QStringLiteral("Abandonar"), this);
    ComAbandonar->setObjectName(QStringLiteral("ComAbandonar"));
    ComAbandonar->setToolTip(QStringLiteral("Abandona sin cambios"));
    ComDetalles = new QPushButton(QStringLiteral("mas detalles"), this);
    ComDetalles->setObjectName(QStringLiteral("ComDetalles"));
    for (QPushButton* p : {ComSalir, ComAbandonar, ComDetalles}) {
        // With autoDefault off, pressing Enter inside a box does not press Aceptar, Abandonar or
        // the detail button.
        p->setAutoDefault(false);
        botones->addWidget(p);
    }
    izquierda->addLayout(botones);
    izquierda->addStretch();

    // ---- Detail part ----
    FrameDetalles = new QWidget(this);
    FrameDetalles->setObjectName(QStringLiteral("FrameDetalles"));
    auto* detalles = new QGridLayout(FrameDetalles);
    auto* estandar = new QGroupBox(QStringLiteral("Barras Estandar"), FrameDetalles);
    auto* ve = new QVBoxLayout(estandar);
    vsEstandar = new GrillaWidget(estandar);
    vsEstandar->setObjectName(QStringLiteral("vsEstandar"));
    // The grid has a header row and three columns: length, reference and warehouse. Edits in it
    // reach the record only through ComAceptarEstandares_Click.
    vsEstandar->FixedCols(0);
    vsEstandar->FixedRows(1);
    vsEstandar->Cols(3);
    vsEstandar->Rows(FilasEstandar + 1);
    vsEstandar->Editable(true);
    vsEstandar->setMinimumHeight(220);
    ve->addWidget(vsEstandar);
    auto* fe = new QFormLayout;
    TextoUnidadEstandar = Caja(QStringLiteral("TextoUnidadEstandar"), estandar);
    TextoReferenciaChipa = Caja(QStringLiteral("TextoReferenciaChipa"), estandar);
    TextoBodegaChipa = Caja(QStringLiteral("TextoBodegaChipa"), estandar);
    TextoUnidadChipa = Caja(QStringLiteral("TextoUnidadChipa"), estandar);
    fe->addRow(QStringLiteral("Unidad"), TextoUnidadEstandar);
    auto* chipa = new QHBoxLayout;
    chipa->addWidget(TextoReferenciaChipa);
    chipa->addWidget(TextoBodegaChipa);
    chipa->addWidget(TextoUnidadChipa);
    fe->addRow(QStringLiteral("Chipa (PQ)"), chipa);
    ComAceptarEstandares = new QPushButton(QStringLiteral("aceptar"), estandar);
    ComAceptarEstandares->setObjectName(QStringLiteral("ComAceptarEstandares"));
    ComAceptarEstandares->setAutoDefault(false);
    fe->addRow(QString(), ComAceptarEstandares);
    ve->addLayout(fe);
    detalles->addWidget(estandar, 0, 0, 3, 1);

    auto* minimos = new QGroupBox(QStringLiteral("Ganchos Estándar de Norma y mínimos"), FrameDetalles);
    auto* gm = new QGridLayout(minimos);
    // Indices 0 and 1 of each minimum-hook array go in columns 1 and 2; column 0 holds the four
    // labels created below.
    for (int k = 0; k < 2; ++k) {
        textoGmin90[size_t(k)] = Numero(Nombre("textoGmin90", k), &b.Gmin90[size_t(k)]);
        TextoGMIn180[size_t(k)] = Numero(Nombre("TextoGMIn180", k), &b.Gmin180[size_t(k)]);
        TextoGminFleje[size_t(k)] = Numero(Nombre("TextoGminFleje", k), &b.GminFleje[size_t(k)]);
        gm->addWidget(textoGmin90[size_t(k)], 0, k + 1);
        gm->addWidget(TextoGMIn180[size_t(k)], 1, k + 1);
        gm->addWidget(TextoGminFleje[size_t(k)], 2, k + 1);
    }
    const char* etiquetasMinimos[] = {"Labelgancho90minimo", "Labelgancho180minimo", "Labelganchoflejeminimo",
                                      "LabelCuerpominimo"};
    for (int f = 0; f < 4; ++f) {
        auto* l = new QLabel(minimos);
        l->setObjectName(QString::fromLatin1(etiquetasMinimos[f]));
        gm->addWidget(l, f, 0);
    }
    TextoCuerpominimo = Numero(QStringLiteral("TextoCuerpominimo"), &b.Cuerpominimo);
    gm->addWidget(TextoCuerpominimo, 3, 1);
    detalles->addWidget(minimos, 0, 1);

    auto* otros = new QGroupBox(QStringLiteral("Fabricación"), FrameDetalles);
    auto* fo = new QFormLayout(otros);
    auto* figuracion = new QHBoxLayout;
    // Figuration lengths use indices 1..4, so element 0 of TextoLongitudFiguracion stays null.
    for (int k = 1; k <= 4; ++k) {
        TextoLongitudFiguracion[size_t(k)] =
            Numero(Nombre("TextoLongitudFiguracion", k), &b.LongitudFiguracion[size_t(k)]);
        figuracion->addWidget(new QLabel(QStringLiteral("L%1").arg(k), otros));
        figuracion->addWidget(TextoLongitudFiguracion[size_t(k)]);
    }
    fo->addRow(QStringLiteral("Longitudes Figuracion(m)"), figuracion);
    TextoGananciadoblez = Numero(QStringLiteral("TextoGananciadoblez"), &b.Gananciadoblez);
    TextoChatarra = Numero(QStringLiteral("TextoChatarra"), &b.Chatarra);
    TextoReutilizable = Numero(QStringLiteral("TextoReutilizable"), &b.Reutilizable);
    auto* lGanancia = new QLabel(otros);
    lGanancia->setObjectName(QStringLiteral("FrameGananciametalica"));
    auto* lChatarra = new QLabel(otros);
    lChatarra->setObjectName(QStringLiteral("Framelchatarra"));
    auto* lReutilizable = new QLabel(otros);
    lReutilizable->setObjectName(QStringLiteral("Framelreutilizable"));
    fo->addRow(lGanancia, TextoGananciadoblez);
    fo->addRow(lChatarra, TextoChatarra);
    fo->addRow(lReutilizable, TextoReutilizable);
    TextoRefFigurada = Caja(QStringLiteral("TextoRefFigurada"), otros);
    // The reference is stored in the element picked by BaseDePesos clamped to 0..1, the same index
    // that LlenarDatos and the grid read.
    connect(TextoRefFigurada, &QLineEdit::textChanged, this,
            [](const QString& t) { Copia().RefFigurada[size_t(std::clamp<int>(BaseDePesos, 0, 1))] = t; });
    TextoBodegaFigurada = Caja(QStringLiteral("TextoBodegaFigurada"), otros);
    connect(TextoBodegaFigurada, &QLineEdit::textChanged, this,
            [](const QString& t) { Copia().BodegaFigurada = BodegaDeTexto(t); });
    TextoUnidadFigurado = Caja(QStringLiteral("TextoUnidadFigurado"), otros);
    connect(TextoUnidadFigurado, &QLineEdit::textChanged, this,
            [](const QString& t) { Copia().UnidadFigurado = UnidadFiguradoDeTexto(t); });
    TextoRefPosformados = Caja(QStringLiteral("TextoRefPosformados"), otros);
    connect(TextoRefPosformados, &QLineEdit::textChanged, this, [](const QString& t) { Copia().RefPosformados = t; });
    TextoNorma = Caja(QStringLiteral("TextoNorma"), otros);
    connect(TextoNorma, &QLineEdit::textChanged, this, [](const QString& t) { Copia().Norma = TextoFijo(t, 20); });
    auto* figurada = new QHBoxLayout;
    figurada->addWidget(TextoRefFigurada);
    figurada->addWidget(TextoBodegaFigurada);
    figurada->addWidget(TextoUnidadFigurado);
    fo->addRow(QStringLiteral("Ref"), figurada);
    fo->addRow(QStringLiteral("Ref. Posformados"), TextoRefPosformados);
    auto* frameNorma = new QLabel(QStringLiteral("Norma"), otros);
    frameNorma->setObjectName(QStringLiteral("FrameNorma"));
    fo->addRow(frameNorma, TextoNorma);
    // The Norma row is shown only in the Quillon edition, but its handler writes the field in
    // every edition.
    frameNorma->setVisible(EdicionActiva.Quillon);
    TextoNorma->setVisible(EdicionActiva.Quillon);
    detalles->addWidget(otros, 1, 1);

    auto* banderas = new QGroupBox(QStringLiteral("Producción"), FrameDetalles);
    auto* vb = new QVBoxLayout(banderas);
    // Creates a check box bound to an int16_t flag through a pointer-to-member. Any nonzero state,
    // checked or partially checked, stores -1 and unchecked stores 0.
    auto bandera = [&](QCheckBox*& ch, const char* nombre, const QString& titulo, int16_t TipoBarra::*campo) {
        ch = new QCheckBox(titulo, banderas);
        ch->setObjectName(QString::fromLatin1(nombre));
        connect(ch, &QCheckBox::stateChanged, this,
                [campo](int v) { Copia().*campo = static_cast<int16_t>(v != 0 ? -1 : 0); });
        vb->addWidget(ch);
    };
    bandera(ChEstribadora, "ChEstribadora", QStringLiteral("Programar en Estribadora"), &TipoBarra::Estribadora);
    bandera(ChSoloEstandar, "ChSoloEstandar", QStringLiteral("Grafil (Solo estándar)"), &TipoBarra::SoloEstandar);
    bandera(ChFabricacionEspecial, "ChFabricacionEspecial", QStringLiteral("Se fabrica bajo pedido"),
            &TipoBarra::FabricacionEspecial);
    bandera(ChSoloPeso, "ChSoloPeso", QStringLiteral("Usar solamente en paquetes por peso de"), &TipoBarra::SoloPeso);
    TextoPesoPaquete = Numero(QStringLiteral("TextoPesoPaquete"), &b.PesoPaquete);
    connect(ChSoloPeso, &QCheckBox::stateChanged, this, [this](int v) { TextoPesoPaquete->setEnabled(v != 0); });
    Labelunidad = new QLabel(banderas);
    Labelunidad->setObjectName(QStringLiteral("Labelunidad"));
    auto* paquete = new QHBoxLayout;
    paquete->addWidget(TextoPesoPaquete);
    paquete->addWidget(Labelunidad);
    vb->addLayout(paquete);
    detalles->addWidget(banderas, 2, 1);

    // The left column and the detail panel sit side by side, so hiding FrameDetalles narrows the
    // dialog to the left column.
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addWidget(FrameDetalles);

    connect(cOMhACERpRINCIPAL, &QPushButton::clicked, this, &FormaEditarBarra::cOMhACERpRINCIPAL_Click);
    connect(ComAceptarEstandares, &QPushButton::clicked, this, &FormaEditarBarra::ComAceptarEstandares_Click);
    connect(ComDetalles, &QPushButton::clicked, this, &FormaEditarBarra::ComDetalles_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaEditarBarra::cOMsALIR_Click);
    connect(ComAbandonar, &QPushButton::clicked, this, &FormaEditarBarra::ComAbandonar_Click);
    // Closing the window by its close box abandons the edit.
    connect(this, &QDialog::rejected, this, [] { EdicionAceptada = false; });

    // ---- Form_Load ----
    ComSalir->setEnabled(true);
    // The panel's visibility and the button text start out in step, because ComDetalles_Click
    // tells the current state from the text alone.
    const bool produccion = EdicionActiva.EdicionProduccion;
    FrameDetalles->setVisible(produccion);
    ComDetalles->setText(produccion ? QStringLiteral("menos detalles") : QStringLiteral("mas detalles"));
    Labelunidad->setText(UnidadPeso(0) + QStringLiteral(" 0=libre"));
    // The button is hidden only when catalogues are locked outside production. Locked with
    // production shows it, and unlocked always shows it.
    ComDetalles->setVisible(!(EdicionActiva.CatalogosBloqueados && !produccion));
    TextoUnidadFigurado->setVisible(EdicionActiva.EdicionLibreriasPorCentro);
    TextoUnidadFigurado->setEnabled(false);
    // The chosen type is loaded after every box exists but before LlenarDatos, so the handlers
    // raised by filling store that type's values. BarraEditada is clamped to 0..MaxBarras, and 0
    // copies slot 0 onto itself.
    const int k = std::clamp<int>(BarraEditada, 0, MaxBarras);
    Barras[0] = Barras[size_t(k)];
    LlenarDatos();
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Captions the unit-dependent labels, then writes each field of slot 0 into its box. Each setText
// runs the box's handler, which stores the value back after Val or the field's converter. It ends
// by filling the grid and the hook note.
void FormaEditarBarra::LlenarDatos() {
    TipoBarra& b = Copia();
    const QString u = UnidadPeso(0) + QLatin1Char('/') + UnidadLongitud(0);
    const QString lp = UnidadLongitud(1);
    const QString l = UnidadLongitud(0);
    auto poner = [this](const char* nombre, const QString& texto) {
        // Labels are looked up by object name, and a name that finds no label is skipped.
        if (auto* e = findChild<QLabel*>(QString::fromLatin1(nombre))) e->setText(texto);
    };
    LabelPesoComercial->setText(QStringLiteral("W en ") + u + QStringLiteral(" (Comercial)"));
    LabelPesoNorma->setText(QStringLiteral("W en ") + u + QStringLiteral(" (Norma)"));
    poner("LabelLongitudMaximaComercial", QStringLiteral("Long. Máx Comercial ") + lp);
    poner("LabelLongitudMaximaMaximorum", QStringLiteral("Long. Máx fabricación ") + lp);
    for (const char* n : {"Labelgancho90omision", "Labelgancho90minimo"}) poner(n, QStringLiteral("Gancho de 90º(L) ") + l);
    for (const char* n : {"Labelgancho180omision", "Labelgancho180minimo"})
        poner(n, QStringLiteral("Gancho de 180º(U) ") + l);
    for (const char* n : {"Labelganchoflejeomision", "Labelganchoflejeminimo"})
        poner(n, QStringLiteral("Gancho fleje(G) ") + l);
    poner("LabelCuerpominimo", QStringLiteral("Cuerpo mínimo ") + l);
    poner("FrameGananciametalica", QStringLiteral("Ganancia metálica ") + l);
    poner("Framelchatarra", QStringLiteral("L.Chatarra ") + l);
    poner("Framelreutilizable", QStringLiteral("L.Reutilizable ") + l);

    // Setting a box runs its change handler, so the copy goes through the same rules as typing.
    // Values are read out before each box is set, since a handler writes back into the record.
    for (int k = 1; k <= 4; ++k) TextoLongitudFiguracion[size_t(k)]->setText(Str(b.LongitudFiguracion[size_t(k)]));
    for (int k = 1; k <= 10; ++k) TextoNomenclatura[size_t(k)]->setText(b.Nomenclatura[size_t(k)]);
    // The mirror is set after box 1 and shows the stored name 1.
    TextoNomenclatura[0]->setText(b.Nomenclatura[1]);
    const float w0 = b.W[0], w1 = b.W[1];
    TextoArea->setText(Str(b.Area));
    TextoDiametro->setText(Str(b.Diametro));
    TextoW[0]->setText(Str(w0));
    TextoW[1]->setText(Str(w1));
    // An Fy of zero or less is replaced by 420 in the record before it is shown.
    if (b.Fy <= 0) b.Fy = 420;
    TextoFy->setText(Str(b.Fy));
    const float lmf = b.LongitudMaximaFabricacion, lmc = b.LongitudMaximaComercial;
    TextoLongitudMaximaFabricacion->setText(Str(lmf));
    TextoLongitudMaximaComercial->setText(Str(lmc));
    TextoPrecio->setText(Str(b.Precio));
    const float gl = b.L, gu = b.U, gg = b.G;
    TextoL->setText(Str(gl));
    TextoU->setText(Str(gu));
    TextoG->setText(Str(gg));
    TextoReferenciaChipa->setText(b.ReferenciaChipa);
    TextoBodegaChipa->setText(b.BodegaChipa);
    TextoUnidadChipa->setText(b.UnidadChipa);
    TextoRefPosformados->setText(b.RefPosformados);
    TextoUnidadEstandar->setText(b.UnidadEstandar);
    TextoRefFigurada->setText(b.RefFigurada[size_t(std::clamp<int>(BaseDePesos, 0, 1))]);
    TextoBodegaFigurada->setText(Str(b.BodegaFigurada));
    TextoChatarra->setText(Str(b.Chatarra));
    TextoGananciadoblez->setText(Str(b.Gananciadoblez));
    TextoReutilizable->setText(Str(b.Reutilizable));
    const auto g90 = b.Gmin90, g180 = b.Gmin180, gf = b.GminFleje;
    for (int k = 0; k < 2; ++k) {
        textoGmin90[size_t(k)]->setText(Str(g90[size_t(k)]));
        TextoGMIn180[size_t(k)]->setText(Str(g180[size_t(k)]));
        TextoGminFleje[size_t(k)]->setText(Str(gf[size_t(k)]));
    }
    TextoCuerpominimo->setText(Str(b.Cuerpominimo));
    // The flags are read first because each setChecked runs a handler that rewrites its field as
    // -1 or 0. For example, a stored 1 shows as checked and is stored back as -1.
    const int16_t est = b.Estribadora, solo = b.SoloEstandar, esp = b.FabricacionEspecial, peso = b.SoloPeso;
    ChEstribadora->setChecked(est != 0);
    ChSoloEstandar->setChecked(solo != 0);
    ChFabricacionEspecial->setChecked(esp != 0);
    ChSoloPeso->setChecked(peso != 0);
    TextoNorma->setText(b.Norma);
    TextoPesoPaquete->setEnabled(b.SoloPeso != 0);
    TextoPesoPaquete->setText(Str(b.PesoPaquete));
    TextoUnidadFigurado->setText(b.UnidadFigurado);
    // The grid and the note come last, once every field holds its final value.
    LlenarVsLongitudesEstandar();
    ReviseGanchos();
}

void FormaEditarBarra::LlenarVsLongitudesEstandar() {
    const TipoBarra& b = Copia();
    vsEstandar->Clear();
    vsEstandar->TextMatrix(0, 0, QStringLiteral("Long") + UnidadLongitud(1));
    vsEstandar->TextMatrix(0, 1, QStringLiteral("Referencia"));
    vsEstandar->TextMatrix(0, 2, QStringLiteral("Bodega"));
    const int base = std::clamp<int>(BaseDePesos, 0, 1);
    // The count is clamped to 0..MaxLongitudesBarra, which fits the grid's MaxLongitudesBarra + 1
    // rows. A count of 3 fills rows 1..3, and a negative count fills none.
    const int n = std::clamp<int>(b.NumeroLongitudes, 0, MaxLongitudesBarra);
    for (int k = 1; k <= n; ++k) {
        vsEstandar->TextMatrix(k, 0, Str(b.LongitudEstandar[size_t(k)]));
        vsEstandar->TextMatrix(k, 1, b.RefLongitud[size_t(base)][size_t(k)]);
        vsEstandar->TextMatrix(k, 2, Str(b.BodegaLongitud[size_t(k)]));
    }
}

void FormaEditarBarra::ReviseGanchos() {
    // NotaGanchosBarra takes no arguments, so the note is worked out from shared state and not
    // from the boxes.
    if (lbnota) lbnota->setText(NotaGanchosBarra());
}

// Only FocusOut on a name box is acted on. The event is still passed to QDialog, so nothing is
// consumed.
bool FormaEditarBarra::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut)
        for (int k = 0; k <= 10; ++k)
            if (objeto == TextoNomenclatura[size_t(k)]) {
                TextoNomenclatura_LostFocus(k);
                break;
            }
    return QDialog::eventFilter(objeto, evento);
}

void FormaEditarBarra::TextoNomenclatura_LostFocus(int k) {
    bool volver = false;
    QLineEdit* caja = TextoNomenclatura[size_t(k)];
    // SalirDeNomenclatura gets the index and the typed text, and returns the text to show. It sets
    // volver when the box should take focus back.
    const QString mostrado = SalirDeNomenclatura(static_cast<int16_t>(k), caja->text(), volver);
    // The box is rewritten only when the rules changed the text.
    if (caja->text() != mostrado) caja->setText(mostrado);
    if (k == 1) TextoNomenclatura[0]->setText(Copia().Nomenclatura[1]);
    // Focus is returned through a zero-delay timer, so it runs after the focus change now in
    // progress has finished, not during it.
    if (volver) QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
}

void FormaEditarBarra::cOMhACERpRINCIPAL_Click() {
    // All boxes are reloaded only when HacerNomenclaturaPrincipal reports a change, because the
    // main name and the other names may have moved.
    if (HacerNomenclaturaPrincipal()) LlenarDatos();
}

// Gathers every data row of the grid, blank ones included, together with five box texts.
void FormaEditarBarra::ComAceptarEstandares_Click() {
    std::vector<FilaLongitudEstandar> filas;
    for (int i = 1; i < vsEstandar->Rows(); ++i)
        filas.push_back({vsEstandar->TextMatrix(i, 0), vsEstandar->TextMatrix(i, 1), vsEstandar->TextMatrix(i, 2)});
    CajasEstandar cajas{TextoUnidadEstandar->text(), TextoReferenciaChipa->text(), TextoBodegaChipa->text(),
                        TextoUnidadChipa->text(), TextoRefPosformados->text()};
    // TomarLongitudesEstandar may rewrite cajas. When it answers false, nothing on screen changes;
    // otherwise four boxes are rewritten and the grid is redrawn from the record, so it shows what
    // was actually stored.
    if (!TomarLongitudesEstandar(filas, cajas)) return;
    TextoUnidadEstandar->setText(cajas.unidad);
    TextoReferenciaChipa->setText(cajas.referenciaChipa);
    TextoBodegaChipa->setText(cajas.bodegaChipa);
    TextoUnidadChipa->setText(cajas.unidadChipa);
    LlenarVsLongitudesEstandar();
}

void FormaEditarBarra::ComDetalles_Click() {
    // The state is read from the button text, which must match the strings set in the constructor.
    // adjustSize lets the dialog shrink or grow with the panel.
    const bool mostrar = ComDetalles->text() == QLatin1String("mas detalles");
    FrameDetalles->setVisible(mostrar);
    ComDetalles->setText(mostrar ? QStringLiteral("menos detalles") : QStringLiteral("mas detalles"));
    adjustSize();
    CentrarForma(*this);
}

void FormaEditarBarra::cOMsALIR_Click() {
    // When the data are refused the dialog stays open, and slot 0 keeps the edits.
    if (!LosDatosEstanCorrectos()) return;
    // The target is clamped to 1..MaxBarras, so the scratch slot is never the destination.
    const int k = std::clamp<int>(BarraEditada, 1, MaxBarras);
    Barras[size_t(k)] = Barras[0];
    EdicionAceptada = true;
    // done(Accepted) does not emit rejected, so the flag set just above stays true.
    done(QDialog::Accepted);
}

void FormaEditarBarra::ComAbandonar_Click() {
    // done(Rejected) also emits rejected, whose handler clears the flag as well, so both paths
    // answer false.
    EdicionAceptada = false;
    done(QDialog::Rejected);
}

// The flag is cleared before showing, so any exit other than a successful Aceptar answers false.
// exec blocks until done closes the dialog.
bool MostrarFormaEditarBarra(QWidget* padre) {
    EdicionAceptada = false;
    FormaEditarBarra forma(padre);
    forma.exec();
    return EdicionAceptada;
}
