/*
 * Edits one welded-mesh type in a modal dialog, using slot 0 of Mallas as a scratch copy loaded
 * from slot MallaEditada. The dialog has no layout of its own: Anchura places a fixed-width main
 * column and, beside it, a details group that lies inside the window only when the window is
 * widened. Each box and check box stores its field of slot 0 through a change handler, so
 * LlenarDatos, by setting every box, stores the record back through the same conversions. Aceptar
 * validates and looks for a type with the same geometry; it either switches the editor to that
 * type or copies slot 0 into slot MallaEditada. The weight per square metre is worked out from the
 * geometry when the weight box is entered empty, when Recalcular W is pressed, or on Aceptar when
 * the weight is missing.
 */
#include "editores/FormaEditarMalla.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogos/AyudasQt.h"
#include "catalogos/Mallas.h"
#include "catalogos/PermisosMallas.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/GrillaWidget.h"
#include "plataforma/TextoVB.h"
#include "plataforma/TextoGuardableQt.h"

namespace {
// Dialog widths are given in twips and converted at 15 per pixel. The narrow form is 6700 / 15 =
// 446 px, and the form with details is 12000 / 15 = 800 px.
constexpr int TwipsPorPixel = 15;
constexpr int AnchoSinDetalles = 6700;  // twips
constexpr int AnchoConDetalles = 12000;

QLineEdit* Caja(const char* nombre, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}
QLabel* Etiqueta(const QString& texto, QWidget* padre, const char* nombre = nullptr) {
    auto* l = new QLabel(texto, padre);
    if (nombre) l->setObjectName(QString::fromLatin1(nombre));
    return l;
}
QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}
QCheckBox* Casilla(const char* nombre, const QString& texto, QWidget* padre) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}
// Reads what the box shows, not the record, so the calculations use the text on screen.
float Numero(const QLineEdit* caja) {
    return static_cast<float>(Val(caja->text()));
}
TipoMalla& Copia() {
    return Mallas[0];
}
// Stores true as -1 and false as 0; LlenarDatos shows any nonzero flag as checked.
int16_t Bandera(bool v) {
    return v ? int16_t(-1) : int16_t(0);
}
}  // namespace

FormaEditarMalla::FormaEditarMalla(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaEditarMalla"));
    setWindowTitle(QStringLiteral("Edición de mallas electrosoldadas"));
    setModal(true);

    // ---- The narrow part: names, geometry, standard sheet, flags and commands ----
    principal_ = new QWidget(this);
    // principal_ gets this column layout, but the dialog itself gets none, so principal_ and
    // Frame3 are placed by hand in Anchura.
    auto* columna = new QVBoxLayout(principal_);

    Frame4 = new QGroupBox(QStringLiteral("Nomenclaturas"), principal_);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* nombres = new QGridLayout(Frame4);
    VsNomenclaturas = new GrillaWidget(Frame4);
    VsNomenclaturas->setObjectName(QStringLiteral("VsNomenclaturas"));
    VsNomenclaturas->setMinimumHeight(150);
    nombres->addWidget(VsNomenclaturas, 0, 0, 1, 4);
    LabelNomenclatura = Etiqueta(QStringLiteral("Principal"), Frame4, "LabelNomenclatura");
    TextoNomenclatura = Caja("TextoNomenclatura", Frame4);
    ComAcetarNomenclatura = Boton("ComAcetarNomenclatura", QStringLiteral("Aceptar"), Frame4);
    cOMhACERpRINCIPAL = Boton("cOMhACERpRINCIPAL", QStringLiteral("Hacer Principal"), Frame4);
    nombres->addWidget(LabelNomenclatura, 1, 0);
    nombres->addWidget(TextoNomenclatura, 1, 1);
    nombres->addWidget(ComAcetarNomenclatura, 1, 2);
    nombres->addWidget(cOMhACERpRINCIPAL, 1, 3);
    columna->addWidget(Frame4);

    // The geometry group is enabled or disabled as a whole, both by PermitirEditarMallas and by
    // ChPermitirEdicionDiametros.
    FrameDiametros = new QGroupBox(principal_);
    FrameDiametros->setObjectName(QStringLiteral("FrameDiametros"));
    auto* geometria = new QGridLayout(FrameDiametros);
    TextoDiametroLongitudinal = Caja("TextoDiametroLongitudinal", FrameDiametros);
    TextoSeparacionLongitudinal = Caja("TextoSeparacionLongitudinal", FrameDiametros);
    TextoDiametroTransversal = Caja("TextoDiametroTransversal", FrameDiametros);
    TextoSeparacionTransversal = Caja("TextoSeparacionTransversal", FrameDiametros);
    TextoW = Caja("TextoW", FrameDiametros);
    TextoFy = Caja("TextoFy", FrameDiametros);
    LabelSeparacionLongitudinal = Etiqueta(QString(), FrameDiametros, "LabelSeparacionLongitudinal");
    LabelSeparacionTransversal = Etiqueta(QString(), FrameDiametros, "LabelSeparacionTransversal");
    LabelW = Etiqueta(QStringLiteral("W en Kg/m2"), FrameDiametros, "LabelW");
    Labelfy = Etiqueta(QStringLiteral("Fy (Mpa)"), FrameDiametros, "Labelfy");
    BotonRecalcularW = Boton("BotonRecalcularW", QStringLiteral("Recalcular W"), FrameDiametros);
    geometria->addWidget(Etiqueta(QStringLiteral("Diámetro acero longitudinal en mm"), FrameDiametros), 0, 0);
    geometria->addWidget(TextoDiametroLongitudinal, 0, 1);
    geometria->addWidget(LabelSeparacionLongitudinal, 1, 0);
    geometria->addWidget(TextoSeparacionLongitudinal, 1, 1);
    geometria->addWidget(Etiqueta(QStringLiteral("Diámetro acero transversal en mm"), FrameDiametros), 2, 0);
    geometria->addWidget(TextoDiametroTransversal, 2, 1);
    geometria->addWidget(LabelSeparacionTransversal, 3, 0);
    geometria->addWidget(TextoSeparacionTransversal, 3, 1);
    geometria->addWidget(LabelW, 4, 0);
    geometria->addWidget(TextoW, 4, 1);
    geometria->addWidget(Labelfy, 5, 0);
    geometria->addWidget(TextoFy, 5, 1);
    geometria->addWidget(BotonRecalcularW, 6, 1);
    LabelW->setWordWrap(true);
    columna->addWidget(FrameDiametros);

    auto* lamina = new QGridLayout;
    TextoAnchoestandar = Caja("TextoAnchoestandar", principal_);
    TextoLongitudEstandar = Caja("TextoLongitudEstandar", principal_);
    LabelAnchoEstandar = Etiqueta(QString(), principal_, "LabelAnchoEstandar");
    LabelLongitudEstandar = Etiqueta(QString(), principal_, "LabelLongitudEstandar");
    lamina->addWidget(LabelAnchoEstandar, 0, 0);
    lamina->addWidget(TextoAnchoestandar, 0, 1);
    lamina->addWidget(LabelLongitudEstandar, 1, 0);
    lamina->addWidget(TextoLongitudEstandar, 1, 1);
    columna->addLayout(lamina);
    ChFabricacionESpecial = Casilla("ChFabricacionESpecial", QStringLiteral("Fabricación ESPECIAL"), principal_);
    ChPermitirEdicionDiametros =
        Casilla("ChPermitirEdicionDiametros", QStringLiteral("Permitir Edición de diámetros"), principal_);
    ChSoloEnDimensionesEstandar =
        Casilla("ChSoloEnDimensionesEstandar", QStringLiteral("Solo en dimensiones estándar"), principal_);
    columna->addWidget(ChFabricacionESpecial);
    columna->addWidget(ChPermitirEdicionDiametros);
    columna->addWidget(ChSoloEnDimensionesEstandar);

    auto* comandos = new QHBoxLayout;
    ComDetalles = Boton("ComDetalles", QStringLiteral("mas detalles"), principal_);
    cOMsALIR = Boton("cOMsALIR", QStringLiteral("Aceptar"), principal_);
    cOMsALIR->setToolTip(QStringLiteral("Sale aceptando los cambios"));
    ComAbandonar = Boton("ComAbandonar", QStringLiteral("Abandonar"), principal_);
    ComAbandonar->setToolTip(QStringLiteral("Abandona sin cambios"));
    comandos->addWidget(ComDetalles);
    comandos->addStretch(1);
    comandos->addWidget(cOMsALIR);
    comandos->addWidget(ComAbandonar);
    columna->addStretch(1);
    columna->addLayout(comandos);

    // ---- The details, beyond the narrow width ----
    Frame3 = new QGroupBox(this);
    // Frame3 has no title and no place in any layout; Anchura puts it to the right of principal_.
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* detalles = new QGridLayout(Frame3);
    TextoAnchoMaximofabricacion = Caja("TextoAnchoMaximofabricacion", Frame3);
    TextoAnchoMinimofabricacion = Caja("TextoAnchoMinimofabricacion", Frame3);
    TextoLongitudMaximafabricacion = Caja("TextoLongitudMaximafabricacion", Frame3);
    TextoLongitudMinimafabricacion = Caja("TextoLongitudMinimafabricacion", Frame3);
    TextoAnchoMaximoTransporte = Caja("TextoAnchoMaximoTransporte", Frame3);
    TextoLongitudMaximaTransporte = Caja("TextoLongitudMaximaTransporte", Frame3);
    TextoMallasPorPaquete = Caja("TextoMallasPorPaquete", Frame3);
    TextoCantidadEspeciales = Caja("TextoCantidadEspeciales", Frame3);
    LabelAnchoMaximoTransporte = Etiqueta(QString(), Frame3, "LabelAnchoMaximoTransporte");
    LabelLongitudMaximaTransporte = Etiqueta(QString(), Frame3, "LabelLongitudMaximaTransporte");
    int f = 0;
    // f counts grid rows. Each header label spans the four columns, and its maximum and minimum
    // boxes go on the next row in columns 1 and 2.
    detalles->addWidget(Etiqueta(QStringLiteral("Ancho fabricación (m)   máximo                     mínimo"), Frame3),
                        f++, 0, 1, 4);
    detalles->addWidget(TextoAnchoMaximofabricacion, f, 1);
    detalles->addWidget(TextoAnchoMinimofabricacion, f++, 2);
    detalles->addWidget(Etiqueta(QStringLiteral("Longitud fabricación (m)  máxima                   mínima"), Frame3),
                        f++, 0, 1, 4);
    detalles->addWidget(TextoLongitudMaximafabricacion, f, 1);
    detalles->addWidget(TextoLongitudMinimafabricacion, f++, 2);
    detalles->addWidget(LabelAnchoMaximoTransporte, f, 0);
    detalles->addWidget(TextoAnchoMaximoTransporte, f++, 1);
    detalles->addWidget(LabelLongitudMaximaTransporte, f, 0);
    detalles->addWidget(TextoLongitudMaximaTransporte, f++, 1);
    detalles->addWidget(Etiqueta(QStringLiteral("Máximas mallas por paquete"), Frame3), f, 0);
    detalles->addWidget(TextoMallasPorPaquete, f++, 1);
    detalles->addWidget(Etiqueta(QStringLiteral("Mínima cantidad en especiales"), Frame3), f, 0);
    detalles->addWidget(TextoCantidadEspeciales, f++, 1);
    LabelUnidad = Etiqueta(QStringLiteral("Unidad"), Frame3, "LabelUnidad");
    detalles->addWidget(Etiqueta(QStringLiteral("Bodega"), Frame3), f, 2);
    detalles->addWidget(LabelUnidad, f++, 3);
    TextoReferenciaEstandar = Caja("TextoReferenciaEstandar", Frame3);
    TextoReferenciaEspecial = Caja("TextoReferenciaEspecial", Frame3);
    TextoReferenciaSuperEspecial = Caja("TextoReferenciaSuperEspecial", Frame3);
    TextoBodegaEstandar = Caja("TextoBodegaEstandar", Frame3);
    TextoBodegaEspecial = Caja("TextoBodegaEspecial", Frame3);
    TextoBodegaSuperespecial = Caja("TextoBodegaSuperespecial", Frame3);
    TextoUnidadReferenciaEstandar = Caja("TextoUnidadReferenciaEstandar", Frame3);
    TextoUnidadReferenciaEspecial = Caja("TextoUnidadReferenciaEspecial", Frame3);
    TextoUnidadReferenciaSuperEspecial = Caja("TextoUnidadReferenciaSuperEspecial", Frame3);
    const struct {
        const char* titulo;
        QLineEdit* referencia;
        QLineEdit* bodega;
        QLineEdit* unidad;
    } referencias[] = {
        {"Referencia malla estándar", TextoReferenciaEstandar, TextoBodegaEstandar, TextoUnidadReferenciaEstandar},
        {"Referencia malla especial", TextoReferenciaEspecial, TextoBodegaEspecial, TextoUnidadReferenciaEspecial},
        {"Referencia Super especial", TextoReferenciaSuperEspecial, TextoBodegaSuperespecial,
         TextoUnidadReferenciaSuperEspecial}};
    // Each reference under its label, its warehouse and unit beside it.
    for (const auto& r : referencias) {
        // Each title spans columns 0–1. Its reference box fills the next row under it, with the
        // warehouse and unit boxes in columns 2 and 3.
        detalles->addWidget(Etiqueta(QString::fromUtf8(r.titulo), Frame3), f++, 0, 1, 2);
        detalles->addWidget(r.referencia, f, 0, 1, 2);
        detalles->addWidget(r.bodega, f, 2);
        detalles->addWidget(r.unidad, f++, 3);
        r.bodega->setMaximumWidth(50);
        r.unidad->setMaximumWidth(60);
    }
    FrameNorma = new QGroupBox(QStringLiteral("Norma"), Frame3);
    FrameNorma->setObjectName(QStringLiteral("FrameNorma"));
    auto* norma = new QHBoxLayout(FrameNorma);
    TextoNorma = Caja("TextoNorma", FrameNorma);
    norma->addWidget(TextoNorma);
    detalles->addWidget(FrameNorma, f++, 0, 1, 4);
    // The stretch row after Norma keeps the groups packed at the top.
    detalles->setRowStretch(f, 1);
    // The references take the room; sizes, warehouses and units are short numbers and codes.
    detalles->setColumnStretch(1, 1);
    for (QLineEdit* c : {TextoAnchoMaximofabricacion, TextoAnchoMinimofabricacion, TextoLongitudMaximafabricacion,
                         TextoLongitudMinimafabricacion, TextoAnchoMaximoTransporte, TextoLongitudMaximaTransporte,
                         TextoMallasPorPaquete, TextoCantidadEspeciales})
        c->setMaximumWidth(70);

    // ---- Each box writes its field of the working copy as it changes ----
    auto numero = [this](QLineEdit* caja, float TipoMalla::*campo) {
        // Float fields take Val of the text on every change, including the changes LlenarDatos
        // makes.
        connect(caja, &QLineEdit::textChanged, this,
                [campo](const QString& t) { Copia().*campo = static_cast<float>(Val(t)); });
    };
    numero(TextoDiametroLongitudinal, &TipoMalla::DiametroLongitudinal);
    numero(TextoSeparacionLongitudinal, &TipoMalla::SeparacionLongitudinal);
    numero(TextoDiametroTransversal, &TipoMalla::DiametroTransversal);
    numero(TextoSeparacionTransversal, &TipoMalla::SeparacionTransversal);
    numero(TextoW, &TipoMalla::PesoPorMetroCuadrado);
    numero(TextoFy, &TipoMalla::Fy);
    // Sizes go through TamanoMallaDeTexto. The standard width and length also recaption LabelW,
    // whose text refers to a standard sheet.
    auto tamano = [this](QLineEdit* caja, float TipoMalla::*campo, bool etiqueta) {
        connect(caja, &QLineEdit::textChanged, this, [this, campo, etiqueta](const QString& t) {
            Copia().*campo = TamanoMallaDeTexto(t);
            if (etiqueta) ReescribirLabelW();
        });
    };
    tamano(TextoAnchoestandar, &TipoMalla::AnchoEstandar, true);
    tamano(TextoLongitudEstandar, &TipoMalla::LongitudEstandar, true);
    tamano(TextoAnchoMaximofabricacion, &TipoMalla::AnchoMaximoFabricacion, false);
    tamano(TextoAnchoMinimofabricacion, &TipoMalla::AnchoMinimoFabricacion, false);
    tamano(TextoLongitudMaximafabricacion, &TipoMalla::LongitudMaximaFabricacion, false);
    tamano(TextoLongitudMinimafabricacion, &TipoMalla::LongitudMinimaFabricacion, false);
    tamano(TextoAnchoMaximoTransporte, &TipoMalla::AnchoMaximoTransporte, false);
    tamano(TextoLongitudMaximaTransporte, &TipoMalla::LongitudMaximaTransporte, false);
    connect(TextoMallasPorPaquete, &QLineEdit::textChanged, this,
            [](const QString& t) { Copia().MallasPorPaquete = MallasPorPaqueteDeTexto(t); });
    connect(TextoCantidadEspeciales, &QLineEdit::textChanged, this,
            [](const QString& t) { Copia().CantidadEspeciales = CantidadEspecialesDeTexto(t); });
    // Reference and Norma texts are stored as typed, without conversion.
    auto texto = [this](QLineEdit* caja, QString TipoMalla::*campo) {
        connect(caja, &QLineEdit::textChanged, this, [campo](const QString& t) { Copia().*campo = t; });
    };
    texto(TextoReferenciaEstandar, &TipoMalla::ReferenciaEstandar);
    texto(TextoReferenciaEspecial, &TipoMalla::ReferenciaEspecial);
    texto(TextoReferenciaSuperEspecial, &TipoMalla::ReferenciaSuperEspecial);
    texto(TextoNorma, &TipoMalla::Norma);
    auto bodega = [this](QLineEdit* caja, int16_t TipoMalla::*campo) {
        connect(caja, &QLineEdit::textChanged, this, [campo](const QString& t) { Copia().*campo = BodegaDeTexto(t); });
    };
    bodega(TextoBodegaEstandar, &TipoMalla::BodegaEstandar);
    bodega(TextoBodegaEspecial, &TipoMalla::BodegaEspecial);
    bodega(TextoBodegaSuperespecial, &TipoMalla::BodegaSuperespecial);
    auto unidad = [this](QLineEdit* caja, QString TipoMalla::*campo) {
        connect(caja, &QLineEdit::textChanged, this,
                [campo](const QString& t) { Copia().*campo = UnidadFiguradoDeTexto(t); });
    };
    unidad(TextoUnidadReferenciaEstandar, &TipoMalla::UnidadReferenciaEstandar);
    unidad(TextoUnidadReferenciaEspecial, &TipoMalla::UnidadReferenciaEspecial);
    unidad(TextoUnidadReferenciaSuperEspecial, &TipoMalla::UnidadReferenciaSuperEspecial);
    // toggled fires only on a real change. In LlenarDatos, setChecked(false) on an unchecked box
    // raises nothing, which matches a field already at 0, while setChecked(true) stores -1 even if
    // the field held 1.
    connect(ChFabricacionESpecial, &QCheckBox::toggled, this, [](bool v) { Copia().FabricacionEspecial = Bandera(v); });
    connect(ChSoloEnDimensionesEstandar, &QCheckBox::toggled, this,
            [](bool v) { Copia().SoloEnDimensionesEstandar = Bandera(v); });
    connect(ChPermitirEdicionDiametros, &QCheckBox::toggled, this, [this](bool v) {
        Copia().PermitirEdicionDiametros = Bandera(v);
        FrameDiametros->setEnabled(v);
    });
    // Forced, so the weight is recalculated even when the weight box already holds one.
    connect(BotonRecalcularW, &QPushButton::clicked, this, [this] { calculepesomalla(true); });
    connect(cOMhACERpRINCIPAL, &QPushButton::clicked, this, &FormaEditarMalla::cOMhACERpRINCIPAL_Click);
    connect(ComDetalles, &QPushButton::clicked, this, &FormaEditarMalla::ComDetalles_Click);
    connect(cOMsALIR, &QPushButton::clicked, this, &FormaEditarMalla::cOMsALIR_Click);
    connect(ComAbandonar, &QPushButton::clicked, this, &FormaEditarMalla::ComAbandonar_Click);
    connect(VsNomenclaturas, &GrillaWidget::AfterEdit, this,
            [this](int fila, int) { VsNomenclaturas_AfterEdit(fila); });
    // Keeps the current grid row, which cOMhACERpRINCIPAL_Click passes on as the name to promote.
    connect(VsNomenclaturas, &QTableWidget::currentCellChanged, this,
            [this](int fila, int, int, int) { FilaNomenclatura = fila; });
    // Entering a geometry box selects its text, entering the weight fills in a missing weight, and
    // Enter walks from box to box.
    for (QLineEdit* c : {TextoDiametroLongitudinal, TextoSeparacionLongitudinal, TextoDiametroTransversal,
                         TextoSeparacionTransversal, TextoW, TextoReferenciaEstandar, TextoReferenciaEspecial})
        c->installEventFilter(this);

    // ---- Form_Load ----
    const Edicion& e = EdicionActiva;
    Anchura(AnchoSinDetalles);
    CentrarForma(*this);
    // The source is clamped to 1..MaxMallas, the same range the save uses, so slot 0 is never
    // loaded from itself.
    Copia() = Mallas[size_t(std::clamp<int>(MallaEditada, 1, MaxMallas))];
    for (QWidget* w :
         {static_cast<QWidget*>(TextoUnidadReferenciaEstandar), static_cast<QWidget*>(TextoUnidadReferenciaEspecial),
          static_cast<QWidget*>(TextoUnidadReferenciaSuperEspecial), static_cast<QWidget*>(LabelUnidad)})
        w->setVisible(e.EdicionLibreriasPorCentro);
    // Sizes not given take the catalogue's sizes and the usual transport limits, each on its own.
    TipoMalla& c = Copia();
    if (c.AnchoEstandar <= 0) c.AnchoEstandar = AnchoEstandarMallas;
    if (c.LongitudEstandar <= 0) c.LongitudEstandar = LongitudEstandarMallas;
    if (c.AnchoMaximoFabricacion <= 0) c.AnchoMaximoFabricacion = AnchoMaximoMallas;
    if (c.LongitudMaximaFabricacion <= 0) c.LongitudMaximaFabricacion = LongitudMaximaMallas;
    // These defaults are written before LlenarDatos, so the boxes show them and the handlers store
    // them again.
    if (c.AnchoMaximoTransporte <= 0) c.AnchoMaximoTransporte = 2.5f;
    if (c.LongitudMaximaTransporte <= 0) c.LongitudMaximaTransporte = 12.0f;
    const QString unidadLongitud = UnidadLongitud(1);
    LabelSeparacionLongitudinal->setText(QStringLiteral("Separación acero longitudinal ") + unidadLongitud);
    LabelSeparacionTransversal->setText(QStringLiteral("Separación acero transversal ") + unidadLongitud);
    LabelAnchoEstandar->setText(QStringLiteral("Ancho estándar ") + unidadLongitud);
    LabelLongitudEstandar->setText(QStringLiteral("Longitud estándar ") + unidadLongitud);
    LabelAnchoMaximoTransporte->setText(QStringLiteral("Ancho máximo transporte") + unidadLongitud);
    LabelLongitudMaximaTransporte->setText(QStringLiteral("Longitud máxima transporte") + unidadLongitud);
    LlenarDatos();
    BotonRecalcularW->setVisible(e.EdicionProduccion);
    // The global permission decides last, whatever ChPermitirEdicionDiametros did during
    // LlenarDatos; it must stay after that call.
    FrameDiametros->setEnabled(PermitirEditarMallas);
    Frame4->setEnabled(PermitirEditarMallas);
    Frame3->setEnabled(true);
    FrameNorma->setVisible(e.Quillon);
    Anchura(AnchoSinDetalles);
    CentrarForma(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

// Both children are placed by hand. With the numbers above, principal_ is 446 px wide, and Frame3
// starts at x = 446, y = 8 and is 800 − 446 − 8 = 346 px wide. In the 446 px window Frame3 lies
// wholly outside and is clipped from view; at 800 px it fills the band from 446 to 792.
void FormaEditarMalla::Anchura(int twips) {
    const int estrecho = AnchoSinDetalles / TwipsPorPixel;
    const int ancho = twips / TwipsPorPixel;
    const int anchoDetalles = AnchoConDetalles / TwipsPorPixel - estrecho - 8;
    principal_->setFixedWidth(estrecho);
    const int altoPrincipal = principal_->sizeHint().height();
    const int altoDetalles = Frame3->sizeHint().height();
    // The window is as tall as the taller part, with Frame3 given 16 px of margin. Frame3 is
    // stretched to at least alto − 16, so it reaches 8 px above the bottom.
    const int alto = std::max(altoPrincipal, altoDetalles + 16);
    principal_->setGeometry(0, 0, estrecho, alto);
    // Activating the layout settles the grid's width before AnchoColumnaNumeros reads it.
    principal_->layout()->activate();
    AnchoColumnaNumeros();
    Frame3->setGeometry(estrecho, 8, anchoDetalles, std::max(altoDetalles, alto - 16));
    setFixedSize(ancho, alto);
}

void FormaEditarMalla::AnchoColumnaNumeros() {
    // Converts the grid width to twips at 15 per pixel and takes a third. A 420 px grid gives 420
    // × 15 / 3 = 2100 twips, which is 140 px.
    VsNomenclaturas->ColWidth(0, VsNomenclaturas->width() * TwipsPorPixel / 3.0);
}

void FormaEditarMalla::showEvent(QShowEvent* evento) {
    // The column is sized again after showing, since the grid's width is final only then.
    QDialog::showEvent(evento);
    AnchoColumnaNumeros();
}

void FormaEditarMalla::ReescribirLabelW() {
    LabelW->setText(QStringLiteral("W en ") + UnidadPeso(0) + QLatin1Char('/') + UnidadLongitud(0) +
                    QStringLiteral("2 basado en una malla estándar"));
}

void FormaEditarMalla::LlenarDatos() {
    // Fy is hidden in the standard edition, but it is still defaulted and written below.
    const bool estandar = EdicionActiva.EdicionEstandar;
    TextoFy->setVisible(!estandar);
    Labelfy->setVisible(!estandar);
    // Each box's change handler stores its text back into the working copy as it is set, so the
    // record is read from the working copy before every assignment.
    TextoW->setText(TextoPlano(Copia().PesoPorMetroCuadrado));
    TextoNomenclatura->setText(Copia().Nomenclatura[1]);
    TextoDiametroLongitudinal->setText(TextoPlano(Copia().DiametroLongitudinal));
    TextoSeparacionLongitudinal->setText(TextoPlano(Copia().SeparacionLongitudinal));
    TextoDiametroTransversal->setText(TextoPlano(Copia().DiametroTransversal));
    TextoSeparacionTransversal->setText(TextoPlano(Copia().SeparacionTransversal));
    // An Fy of zero or less becomes 420 before it is shown.
    if (Copia().Fy <= 0) Copia().Fy = 420;
    TextoFy->setText(TextoPlano(Copia().Fy));
    TextoReferenciaEstandar->setText(Copia().ReferenciaEstandar);
    TextoReferenciaEspecial->setText(Copia().ReferenciaEspecial);
    TextoReferenciaSuperEspecial->setText(Copia().ReferenciaSuperEspecial);
    TextoUnidadReferenciaEstandar->setText(Copia().UnidadReferenciaEstandar);
    TextoUnidadReferenciaEspecial->setText(Copia().UnidadReferenciaEspecial);
    TextoUnidadReferenciaSuperEspecial->setText(Copia().UnidadReferenciaSuperEspecial);
    TextoBodegaEstandar->setText(TextoPlano(Copia().BodegaEstandar));
    TextoBodegaEspecial->setText(TextoPlano(Copia().BodegaEspecial));
    TextoBodegaSuperespecial->setText(TextoPlano(Copia().BodegaSuperespecial));
    TextoMallasPorPaquete->setText(TextoPlano(Copia().MallasPorPaquete));
    TextoCantidadEspeciales->setText(TextoPlano(Copia().CantidadEspeciales));
    ChFabricacionESpecial->setChecked(Copia().FabricacionEspecial != 0);
    ChPermitirEdicionDiametros->setChecked(Copia().PermitirEdicionDiametros != 0);
    ChSoloEnDimensionesEstandar->setChecked(Copia().SoloEnDimensionesEstandar != 0);
    TextoAnchoMaximofabricacion->setText(TextoPlano(Copia().AnchoMaximoFabricacion));
    TextoAnchoMinimofabricacion->setText(TextoPlano(Copia().AnchoMinimoFabricacion));
    TextoLongitudMaximafabricacion->setText(TextoPlano(Copia().LongitudMaximaFabricacion));
    TextoLongitudMinimafabricacion->setText(TextoPlano(Copia().LongitudMinimaFabricacion));
    TextoAnchoMaximoTransporte->setText(TextoPlano(Copia().AnchoMaximoTransporte));
    TextoLongitudMaximaTransporte->setText(TextoPlano(Copia().LongitudMaximaTransporte));
    TextoAnchoestandar->setText(TextoPlano(Copia().AnchoEstandar));
    TextoLongitudEstandar->setText(TextoPlano(Copia().LongitudEstandar));

    // The name grid: row 0 the titles, rows 1..30 the number and the name.
    VsNomenclaturas->Cols(2);
    // The grid is set up again on every call: header row 0, then one row for each of the
    // MaxNombresMalla names.
    VsNomenclaturas->Rows(MaxNombresMalla + 1);
    VsNomenclaturas->FixedRows(1);
    VsNomenclaturas->FixedCols(1);
    VsNomenclaturas->Editable(true);
    // Column 0 takes a third of the grid; the names take the rest.
    AnchoColumnaNumeros();
    VsNomenclaturas->horizontalHeader()->setStretchLastSection(true);
    VsNomenclaturas->TextMatrix(0, 0, QStringLiteral("Malla"));
    VsNomenclaturas->TextMatrix(0, 1, QStringLiteral("Nombre"));
    // Column 0 numbers the rows, and column 1 holds the names. Name 1 is also the main name shown
    // in TextoNomenclatura.
    for (int i = 1; i <= MaxNombresMalla; ++i) {
        VsNomenclaturas->TextMatrix(i, 0, TextoPlano(static_cast<int32_t>(i)));
        VsNomenclaturas->TextMatrix(i, 1, Copia().Nomenclatura[size_t(i)]);
    }
    TextoNorma->setText(Copia().Norma);
}

// Works from the box texts. The missing-size defaults are filled even when no weight is computed.
void FormaEditarMalla::calculepesomalla(bool forzar) {
    const float dl = Numero(TextoDiametroLongitudinal);
    const float sl = Numero(TextoSeparacionLongitudinal);
    const float dt = Numero(TextoDiametroTransversal);
    const float st = Numero(TextoSeparacionTransversal);
    // Setting these boxes runs their size handlers, which store 2.35 or 6 in the working copy and
    // recaption LabelW.
    if (Numero(TextoAnchoestandar) <= 0) TextoAnchoestandar->setText(QStringLiteral("2.35"));
    if (Numero(TextoLongitudEstandar) <= 0) TextoLongitudEstandar->setText(QStringLiteral("6"));
    // Unless forced, the weight is computed only when all four geometry values are positive and
    // the weight box reads exactly 0. For example, 5, 150, 5, 150 with an empty weight box
    // computes a weight, while a weight of 3.2 is left as it is.
    if (!forzar && !(dl > 0 && sl > 0 && dt > 0 && st > 0 && Numero(TextoW) == 0)) return;
    const float w =
        PesoMallaPorMetroCuadrado(dl, sl, dt, st, Numero(TextoAnchoestandar), Numero(TextoLongitudEstandar));
    // The result is written with five decimals, and TextoW's handler stores it into the working
    // copy.
    TextoW->setText(Format(w, QStringLiteral("###0.00000")));
}

bool FormaEditarMalla::LosDatosEstanCorrectos() {
    QString caja;
    // An empty error means the data are valid. Otherwise caja holds the object name of the box at
    // fault.
    const QString error = ErrorDatosMalla(Copia(), &caja);
    if (error.isEmpty()) return true;
    MsgBox(error);
    // The box is found by object name, so the names given through Caja must match those
    // ErrorDatosMalla reports.
    if (!caja.isEmpty())
        if (auto* destino = findChild<QLineEdit*>(caja)) destino->setFocus();
    return false;
}

void FormaEditarMalla::cOMsALIR_Click() {
    // The geometry is read from the boxes before validation, for the search below.
    const float dl = Numero(TextoDiametroLongitudinal);
    const float sl = Numero(TextoSeparacionLongitudinal);
    const float dt = Numero(TextoDiametroTransversal);
    const float st = Numero(TextoSeparacionTransversal);
    if (!LosDatosEstanCorrectos()) return;
    const bool produccion = EdicionActiva.EdicionProduccion;
    // Outside production, the search uses the catalogue's standard sizes instead of the boxes.
    const float ancho = produccion ? Numero(TextoAnchoestandar) : AnchoEstandarMallas;
    const float longitud = produccion ? Numero(TextoLongitudEstandar) : LongitudEstandarMallas;
    const int16_t k = BuscarOCrearMalla(dl, sl, dt, st, 0, ancho, longitud, Numero(TextoFy));
    // The data match another type. The editor reloads that type into slot 0 and stays open, so
    // edits in progress are dropped, and MallaEditada now names k, so a later Aceptar saves into
    // k.
    if (k > 0 && k != MallaEditada) {
        // The data are those of another type: the editor goes on with that type.
        MsgBox(QStringLiteral("Los datos coinciden con la malla ") + Mallas[size_t(k)].Nomenclatura[1]);
        Mallas[0] = Mallas[size_t(k)];
        MallaEditada = k;
        LlenarDatos();
        return;
    }
    // When the search answers 0 in the library-per-centre edition, the three warehouses become 1
    // and the type is flagged special. These are written straight to the copy, without refreshing
    // the boxes.
    if (EdicionActiva.EdicionLibreriasPorCentro && k == 0) {
        Copia().BodegaEstandar = 1;
        Copia().BodegaEspecial = 1;
        Copia().BodegaSuperespecial = 1;
        Copia().FabricacionEspecial = -1;
    }
    if (Numero(TextoW) <= 0.001f) calculepesomalla(true);
    TipoMalla& destino = Mallas[size_t(std::clamp<int>(MallaEditada, 1, MaxMallas))];
    destino = Copia();
    // Outside production, the standard and maximum sizes are reset to the catalogue values after
    // the copy, so edits to them are dropped. The transport width also takes AnchoMaximoMallas.
    if (!produccion) {
        destino.AnchoEstandar = AnchoEstandarMallas;
        destino.LongitudEstandar = LongitudEstandarMallas;
        destino.AnchoMaximoFabricacion = AnchoMaximoMallas;
        destino.AnchoMaximoTransporte = AnchoMaximoMallas;
        destino.LongitudMaximaFabricacion = LongitudMaximaMallas;
    }
    EdicionAceptada = true;
    // accept closes the dialog, and MostrarFormaEditarMalla returns the flag set just above.
    accept();
}

void FormaEditarMalla::ComAbandonar_Click() {
    // This dialog has no rejected handler. The close box leaves the flag false only because
    // MostrarFormaEditarMalla clears it before showing.
    EdicionAceptada = false;
    reject();
}

void FormaEditarMalla::ComDetalles_Click() {
    // The state is read from the button text, which must match the strings set in the constructor.
    if (ComDetalles->text() == QStringLiteral("mas detalles")) {
        Anchura(AnchoConDetalles);
        ComDetalles->setText(QStringLiteral("menos detalles"));
    } else {
        Anchura(AnchoSinDetalles);
        ComDetalles->setText(QStringLiteral("mas detalles"));
    }
    CentrarForma(*this);
}

void FormaEditarMalla::cOMhACERpRINCIPAL_Click() {
    // Acts on the row kept in FilaNomenclatura, and reloads everything only when the promotion
    // reports a change.
    if (HacerNomenclaturaMallaPrincipal(static_cast<int16_t>(FilaNomenclatura))) LlenarDatos();
}

void FormaEditarMalla::VsNomenclaturas_AfterEdit(int fila) {
    FilaNomenclatura = fila;
    // The row is recorded first. Row 0, the header, and rows past MaxNombresMalla are then
    // ignored.
    if (fila < 1 || fila > MaxNombresMalla) return;
    // The rules' result is written back into the cell, so what the grid shows is what was stored.
    const QString celda = EditarNomenclaturaMalla(static_cast<int16_t>(fila), VsNomenclaturas->TextMatrix(fila, 1));
    VsNomenclaturas->TextMatrix(fila, 1, celda);
}

bool FormaEditarMalla::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == TextoW) {
            // Entering the weight box fills in a missing weight without forcing it.
            calculepesomalla(false);
        } else if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
            // Selecting characters 0..99 covers the whole of these short numbers, so typing
            // replaces them.
            if (caja == TextoDiametroLongitudinal || caja == TextoDiametroTransversal ||
                caja == TextoSeparacionLongitudinal || caja == TextoSeparacionTransversal)
                caja->setSelection(0, 99);
        }
    } else if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Return and Enter on the keypad are treated alike.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QWidget* siguiente = nullptr;
            // The chain runs longitudinal diameter, longitudinal spacing, transverse diameter,
            // transverse spacing, weight, then the references. The step from the weight box is
            // taken only in production, and the chain ends at the super-special reference, which
            // has no filter.
            if (objeto == TextoDiametroLongitudinal)
                siguiente = TextoSeparacionLongitudinal;
            else if (objeto == TextoSeparacionLongitudinal)
                siguiente = TextoDiametroTransversal;
            else if (objeto == TextoDiametroTransversal)
                siguiente = TextoSeparacionTransversal;
            else if (objeto == TextoSeparacionTransversal)
                siguiente = TextoW;
            else if (objeto == TextoW && EdicionActiva.EdicionProduccion)
                siguiente = TextoReferenciaEstandar;
            else if (objeto == TextoReferenciaEstandar)
                siguiente = TextoReferenciaEspecial;
            else if (objeto == TextoReferenciaEspecial)
                siguiente = TextoReferenciaSuperEspecial;
            if (siguiente) {
                siguiente->setFocus();
                // Returning true consumes the key, so the dialog never sees that Enter.
                return true;
            }
        }
    }
    // All other events, and Enter in boxes with no next box, go on to QDialog unchanged.
    return QDialog::eventFilter(objeto, evento);
}

// The flag is cleared before showing, so any exit other than a successful Aceptar, the close box
// included, answers false.
bool MostrarFormaEditarMalla(QWidget* padre) {
    EdicionAceptada = false;
    FormaEditarMalla forma(padre);
    forma.exec();
    return EdicionAceptada;
}
