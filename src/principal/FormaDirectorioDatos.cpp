/*
 * Builds a modal folder editor over a working copy of the directory tables.
 * TablasDirectorio::Actuales snapshots the global folder tables into trabajo_. Each AgregarCampo
 * row binds a line edit to one slot of that copy through an accessor function. MostrarCentro and
 * GuardarCentro move text between the boxes and the copy, one centre at a time; switching centre
 * saves the shown centre before loading the next, so edits to several centres all survive. Only
 * Aceptar copies trabajo_ back into the globals with Aplicar and writes them out, restoring the
 * earlier snapshot if writing fails.
 */
#include "principal/FormaDirectorioDatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cartilla/AyudasCartilla.h"
#include "catalogos/AyudasQt.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextoGuardableQt.h"
#include "entorno/CentrosOperacion.h"

// Copies each global folder table and the common-numbering flag into one value. Aplicar is its
// exact inverse, so a snapshot taken here can be put back unchanged.
TablasDirectorio TablasDirectorio::Actuales() {
    TablasDirectorio t;
    t.Bodega = CarpetasBodega;
    t.DatosComunesRed = CarpetaDatosComunesRed;
    t.LibreriasRed = CarpetaLibreriasRed;
    t.Estructuras = CarpetasEstructuras;
    t.Respuestas = CarpetasRespuestasERP;
    t.Respaldo = CarpetasRespaldoEstructuras;
    t.ERPEntrada = CarpetaERPEntrada;
    t.ERPExitosos = CarpetaERPExitosos;
    t.ERPErrores = CarpetaERPErrores;
    t.Comun = NumeracionComun;
    return t;
}

// Writes each field back to its global in the same pairing as Actuales. Both must list the same
// fields, or a table would be left out on save or on restore.
void TablasDirectorio::Aplicar() const {
    CarpetasBodega = Bodega;
    CarpetaDatosComunesRed = DatosComunesRed;
    CarpetaLibreriasRed = LibreriasRed;
    CarpetasEstructuras = Estructuras;
    CarpetasRespuestasERP = Respuestas;
    CarpetasRespaldoEstructuras = Respaldo;
    CarpetaERPEntrada = ERPEntrada;
    CarpetaERPExitosos = ERPExitosos;
    CarpetaERPErrores = ERPErrores;
    NumeracionComun = Comun;
}

namespace {

// Builds the chooser text: the number, then the code and the name, each after three spaces and
// only when not empty. The index used for the lookup is clamped to 0..MaxCentros, but the number
// shown is c as given.
QString TextoCentro(int c) {
    const CentroOperacion& centro = CentrosOperacion[size_t(std::clamp(c, 0, MaxCentros))];
    QString texto = QString::number(c);
    if (!centro.Codigo.isEmpty()) texto += QStringLiteral("   ") + centro.Codigo;
    if (!centro.Nombre.isEmpty()) texto += QStringLiteral("   ") + centro.Nombre;
    return texto;
}

// A folder counts as reachable only when, trimmed, it is not empty and exists; an empty or
// all-blank box is therefore always shown in red.
bool Accesible(const QString& carpeta) {
    return !carpeta.trimmed().isEmpty() && ExisteCarpeta(carpeta.trimmed());
}

}  // namespace

FormaDirectorioDatos::FormaDirectorioDatos(VarianteDirectorioDatos variante, QWidget* parent)
    : QDialog(parent), variante_(variante), trabajo_(TablasDirectorio::Actuales()) {
    setObjectName(QStringLiteral("FormaDirectorioDatos"));
    setWindowTitle(QStringLiteral("Directorio de datos"));
    // The edition flag decides whether the rows other than the two warehouse data folders are
    // shown. Hidden rows are not added to campos_, so they are neither loaded, checked nor saved.
    const bool erp = EdicionActiva.EdicionProtegeSubidas;
    const bool variosCentros = UltimoCentro() > 0;
    // The window counts as opened from a folder check when CamposTexto[0] holds this marker. Only
    // then is the red warning shown and the first unreachable centre chosen.
    const bool desdeRevision = CamposTexto[0] == QLatin1String("-123456");

    auto* caja = new QVBoxLayout(this);
    LabelRevision = new QLabel(QStringLiteral("Es necesario configurar el programa: las carpetas en rojo no existen "
                                              "o no son accesibles."),
                               this);
    LabelRevision->setObjectName(QStringLiteral("LabelRevision"));
    LabelRevision->setWordWrap(true);
    LabelRevision->setStyleSheet(QStringLiteral("color: rgb(170, 0, 0); font-weight: bold;"));
    LabelRevision->setVisible(desdeRevision);
    caja->addWidget(LabelRevision);

    auto* fila = new QHBoxLayout;
    LabelCentro = new QLabel(QStringLiteral("Centro de operación:"), this);
    LabelCentro->setObjectName(QStringLiteral("LabelCentro"));
    ComboCentro = new QComboBox(this);
    ComboCentro->setObjectName(QStringLiteral("ComboCentro"));
    // Each item carries its centre number as data, which MostrarCentro and ComboCentro_Click use
    // instead of the row index.
    for (int c = 0; c <= UltimoCentro(); ++c) ComboCentro->addItem(TextoCentro(c), c);
    fila->addWidget(LabelCentro);
    fila->addWidget(ComboCentro, 1);
    caja->addLayout(fila);

    auto* rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    using T = TablasDirectorio;
    // Each accessor is a captureless lambda that the unary plus turns into a plain function
    // pointer. It returns a reference into whichever TablasDirectorio it is given, so the same row
    // can read and write both trabajo_ and a copy.
    TextoBodega0 = AgregarCampo(
        "Bodega0", QStringLiteral("Datos de la bodega 0 (figuración)"),
        +[](T& t, size_t c) -> QString& { return t.Bodega[0][c]; }, true, true, rejilla);
    TextoBodega1 = AgregarCampo(
        "Bodega1", QStringLiteral("Datos de la bodega 1 (trefilación)"),
        +[](T& t, size_t c) -> QString& { return t.Bodega[1][c]; }, true, true, rejilla);
    TextoDatosComunes = AgregarCampo(
        "DatosComunes", QStringLiteral("Datos comunes"),
        +[](T& t, size_t c) -> QString& { return t.DatosComunesRed[c]; }, true, erp, rejilla);
    TextoLibrerias = AgregarCampo(
        "Librerias", QStringLiteral("Librerías"), +[](T& t, size_t c) -> QString& { return t.LibreriasRed[c]; }, true,
        erp, rejilla);
    TextoEstructuras0 = AgregarCampo(
        "Estructuras0", QStringLiteral("Estructuras de la bodega 0"),
        +[](T& t, size_t c) -> QString& { return t.Estructuras[0][c]; }, true, erp, rejilla);
    TextoEstructuras1 = AgregarCampo(
        "Estructuras1", QStringLiteral("Estructuras de la bodega 1"),
        +[](T& t, size_t c) -> QString& { return t.Estructuras[1][c]; }, true, erp, rejilla);
    TextoRespuestas0 = AgregarCampo(
        "Respuestas0", QStringLiteral("Respuestas del ERP, bodega 0"),
        +[](T& t, size_t c) -> QString& { return t.Respuestas[0][c]; }, true, erp, rejilla);
    TextoRespuestas1 = AgregarCampo(
        "Respuestas1", QStringLiteral("Respuestas del ERP, bodega 1"),
        +[](T& t, size_t c) -> QString& { return t.Respuestas[1][c]; }, true, erp, rejilla);
    TextoRespaldo0 = AgregarCampo(
        "Respaldo0", QStringLiteral("Respaldo de estructuras, bodega 0"),
        +[](T& t, size_t c) -> QString& { return t.Respaldo[0][c]; }, true, erp, rejilla);
    TextoRespaldo1 = AgregarCampo(
        "Respaldo1", QStringLiteral("Respaldo de estructuras, bodega 1"),
        +[](T& t, size_t c) -> QString& { return t.Respaldo[1][c]; }, true, erp, rejilla);
    // These three accessors ignore the centre, and porCentro is false. Every centre shows and
    // writes the same string, so the value saved last, under whichever centre, is the one kept.
    TextoERPEntrada = AgregarCampo(
        "ERPEntrada", QStringLiteral("ERP: entrada (todos los centros)"),
        +[](T& t, size_t) -> QString& { return t.ERPEntrada; }, false, erp, rejilla);
    TextoERPExitosos = AgregarCampo(
        "ERPExitosos", QStringLiteral("ERP: exitosos (todos los centros)"),
        +[](T& t, size_t) -> QString& { return t.ERPExitosos; }, false, erp, rejilla);
    TextoERPErrores = AgregarCampo(
        "ERPErrores", QStringLiteral("ERP: errores (todos los centros)"),
        +[](T& t, size_t) -> QString& { return t.ERPErrores; }, false, erp, rejilla);
    caja->addLayout(rejilla);

    ChequeNumeracionComun =
        new QCheckBox(QStringLiteral("Una sola numeración de cartillas para todos los centros"), this);
    ChequeNumeracionComun->setObjectName(QStringLiteral("ChequeNumeracionComun"));
    ChequeNumeracionComun->setChecked(trabajo_.Comun);
    caja->addWidget(ChequeNumeracionComun);

    auto* botones = new QHBoxLayout;
    ComAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    ComAceptar->setObjectName(QStringLiteral("ComAceptar"));
    ComAceptar->setDefault(true);
    ComCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ComCancelar->setObjectName(QStringLiteral("ComCancelar"));
    botones->addStretch();
    botones->addWidget(ComAceptar);
    botones->addWidget(ComCancelar);
    caja->addLayout(botones);

    // The centre shown first: the one a check found out of reach, else the current one.
    const int inaccesible = desdeRevision ? PrimerCentroInaccesible() : -1;
    // PrimerCentroInaccesible runs here, after all rows are in campos_, so it checks every shown
    // row. With no marker, or no unreachable centre, the window falls back to CentroActual clamped
    // to the range the chooser lists.
    const int inicial = inaccesible >= 0 ? inaccesible : std::clamp<int>(CentroActual, 0, UltimoCentro());
    // Variant A shows the chooser and the numbering box only when there is more than one centre;
    // with a single centre it edits centre 0 alone.
    if (variante_ == VarianteDirectorioDatos::A) {
        ComboCentro->setVisible(variosCentros);
        LabelCentro->setVisible(variosCentros);
        ChequeNumeracionComun->setVisible(variosCentros);
    } else {
        // One centre only: its name stands where the chooser would be.
        ComboCentro->setVisible(false);
        LabelCentro->setText(QStringLiteral("Centro de operación: ") + TextoCentro(inicial));
        LabelCentro->setVisible(variosCentros);
        ChequeNumeracionComun->setVisible(false);
    }
    // The first centre is loaded before the chooser is connected. Otherwise the index change from
    // the first addItem would call ComboCentro_Click, whose GuardarCentro would write the still
    // empty boxes over trabajo_.
    MostrarCentro(inicial);
    connect(ComboCentro, &QComboBox::currentIndexChanged, this, &FormaDirectorioDatos::ComboCentro_Click);
    connect(ComAceptar, &QPushButton::clicked, this, &FormaDirectorioDatos::ComAceptar_Click);
    connect(ComCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The width is fixed; the height follows the rows actually shown.
    resize(720, sizeHint().height());
    CentrarFormaB(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

QLineEdit* FormaDirectorioDatos::AgregarCampo(const char* nombre, const QString& rotulo,
                                              QString& (*entrada)(TablasDirectorio&, size_t), bool porCentro,
                                              bool visible, QGridLayout* rejilla) {
    // Each call appends a row after the last one, so the rows appear in call order.
    const int fila = rejilla->rowCount();
    auto* etiqueta = new QLabel(rotulo, this);
    etiqueta->setObjectName(QStringLiteral("Label") + QString::fromLatin1(nombre));
    auto* texto = new QLineEdit(this);
    texto->setObjectName(QStringLiteral("Texto") + QString::fromLatin1(nombre));
    etiqueta->setBuddy(texto);
    auto* buscar = new QPushButton(QStringLiteral("..."), this);
    buscar->setObjectName(QStringLiteral("ComBuscar") + QString::fromLatin1(nombre));
    buscar->setToolTip(QStringLiteral("Buscar la carpeta"));
    buscar->setMaximumWidth(40);
    rejilla->addWidget(etiqueta, fila, 0);
    rejilla->addWidget(texto, fila, 1);
    rejilla->addWidget(buscar, fila, 2);
    for (QWidget* w : {static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(texto), static_cast<QWidget*>(buscar)})
        w->setVisible(visible);
    // Recolours the box on every change, whether typed, picked in the dialog or loaded by
    // MostrarCentro.
    connect(texto, &QLineEdit::textChanged, this, [this, texto] { Senalar(texto); });
    // rotulo is captured by value because the reference passed in does not outlive this call. The
    // folder dialog starts from the box's current folder in local form.
    connect(buscar, &QPushButton::clicked, this, [this, texto, rotulo] {
        const QString elegida = DialogoElegirCarpeta(rotulo, RutaLocal(texto->text().trimmed()));
        // Cancelled, or a folder whose name the configuration file cannot hold (the dialog refused
        // it): the box keeps the folder it had.
        if (elegida.isEmpty()) return;
        texto->setText(QDir::toNativeSeparators(elegida));
    });
    // Only visible rows join campos_. The box is returned either way, so every member pointer is
    // set.
    if (visible) campos_.push_back(Campo{texto, entrada, porCentro});
    return texto;
}

void FormaDirectorioDatos::Senalar(QLineEdit* texto) {
    const bool bien = Accesible(texto->text());
    // The property records the check result next to the red colour and tooltip; an empty style
    // sheet and an empty tooltip restore the defaults.
    texto->setProperty("accesible", bien);
    texto->setStyleSheet(bien ? QString() : QStringLiteral("color: rgb(200, 0, 0);"));
    texto->setToolTip(bien ? QString() : QStringLiteral("La carpeta no existe o no es accesible"));
}

void FormaDirectorioDatos::MostrarCentro(int centro) {
    // Clamped because the value indexes the per-centre tables. The box texts are overwritten
    // without saving, so callers must save first when edits have to survive.
    centro_ = std::clamp(centro, 0, MaxCentros);
    for (const Campo& campo : campos_) {
        campo.texto->setText(campo.entrada(trabajo_, size_t(centro_)));
        Senalar(campo.texto);
    }
    // Syncs the chooser when the centre came from elsewhere, such as start-up or a failed Aceptar.
    // The blocker stops this change from re-entering ComboCentro_Click. A centre the chooser does
    // not list leaves its index alone.
    const int indice = ComboCentro->findData(centro_);
    if (indice >= 0 && ComboCentro->currentIndex() != indice) {
        const QSignalBlocker bloqueo(ComboCentro);
        ComboCentro->setCurrentIndex(indice);
    }
}

void FormaDirectorioDatos::GuardarCentro() {
    for (const Campo& campo : campos_) {
        QString carpeta = campo.texto->text().trimmed();
        // Folders are kept without a trailing separator.
        while (carpeta.size() > 1 && (carpeta.endsWith(QLatin1Char('\\')) || carpeta.endsWith(QLatin1Char('/'))))
            carpeta.chop(1);
        // Writes into trabajo_ only; the globals change only in ComAceptar_Click.
        campo.entrada(trabajo_, size_t(centro_)) = carpeta;
    }
}

int FormaDirectorioDatos::PrimerCentroInaccesible() const {
    // Works on a copy because the accessors need a non-const table and this method is const. It
    // scans the centres in order, and within each the rows in campos_ order, stopping at the first
    // failure.
    TablasDirectorio tablas = trabajo_;
    for (int c = 0; c <= UltimoCentro(); ++c)
        for (const Campo& campo : campos_)
            if (!Accesible(campo.entrada(tablas, size_t(c)))) return c;
    return -1;
}

void FormaDirectorioDatos::ComboCentro_Click() {
    // Saves the boxes under the centre that was shown, which centro_ still holds, before loading
    // the newly chosen one.
    GuardarCentro();
    MostrarCentro(ComboCentro->currentData().toInt());
}

void FormaDirectorioDatos::ComAceptar_Click() {
    // Saves the shown centre first, so the check and the write see its latest text.
    GuardarCentro();
    // The data folders of the warehouses must be reachable: those of the centre shown, and every
    // other centre's that was given.
    const int desde = variante_ == VarianteDirectorioDatos::A ? 0 : centro_;
    const int hasta = variante_ == VarianteDirectorioDatos::A ? UltimoCentro() : centro_;
    for (int c = desde; c <= hasta; ++c) {
        for (size_t w = 0; w < 2; ++w) {
            const QString& carpeta = trabajo_.Bodega[w][size_t(c)];
            // Only the warehouse data folders are checked. An empty one is skipped unless it
            // belongs to the shown centre or to centre 0, so those two always need both. For
            // example, with centre 2 shown, an empty folder of centre 1 passes, while an empty one
            // of centre 0 stops here.
            if (c != centro_ && c != 0 && carpeta.isEmpty()) continue;
            if (!VerificarCarpeta(carpeta, true, true)) {
                // Switches to the failing centre without saving, which loses nothing because
                // GuardarCentro ran above. The cursor then goes to the failing warehouse box.
                MostrarCentro(c);
                (w == 0 ? TextoBodega0 : TextoBodega1)->setFocus();
                return;
            }
        }
    }
    // The box's state counts only where the box is shown; otherwise Comun keeps the value loaded
    // from the globals.
    if (!ChequeNumeracionComun->isHidden()) trabajo_.Comun = ChequeNumeracionComun->isChecked();
    // The snapshot must be taken before Aplicar overwrites the globals it reads.
    const TablasDirectorio anteriores = TablasDirectorio::Actuales();
    trabajo_.Aplicar();
    // The configuration files are written only when the edition's folder checks pass; otherwise the
    // tables go back to what they were and the window stays open (the check has said why).
    if (!GrabarDirectorioDeDatos()) {
        anteriores.Aplicar();
        return;
    }
    accept();
}

void RegistrarFormaDirectorioDatos(QWidget* padre) {
    // A null parent unregisters the dialog.
    if (padre == nullptr) {
        RegistrarDialogoDirectorioDatos(nullptr);
        return;
    }
    // The QPointer turns null if the parent is destroyed, so a later call opens the window with no
    // parent instead of over a deleted widget.
    QPointer<QWidget> guardado(padre);
    RegistrarDialogoDirectorioDatos([guardado](VarianteDirectorioDatos variante) {
        FormaDirectorioDatos forma(variante, guardado);
        // Reports true only when Aceptar succeeded; Cancelar, Escape and closing the window give
        // false.
        return forma.exec() == QDialog::Accepted;
    });
}
