/*
 * Edits the global header record `Cabeceras[0]` in a modal form. Each box writes its field back
 * into the record as soon as it changes. Typing in the NIT box completes the text to a known
 * customer and refills the customer's boxes from the customer table. The record and boxes are
 * reloaded on every resize, the first included. Enter moves focus along a fixed order, and Enter
 * in the note submits. Next checks the required fields before accepting.
 */
#include "editores/FormaDatosGeneralesTorv.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cartilla/Cartilla.h"
#include "catalogos/AyudasQt.h"
#include "catalogos/Clientes.h"
#include "archivos/ArchivoCartilla.h"
#include "editores/DatosGeneralesCliente.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Terminar.h"
#include "plataforma/TextoGuardableQt.h"

namespace {
// All edits in this form go to the first header record, by reference.
DatosGenerales& Registro() { return Cabeceras[0]; }
}  // namespace

FormaDatosGeneralesTorv::FormaDatosGeneralesTorv(bool ocultarSalir, QWidget* parent)
    : QDialog(parent), ocultarSalir_(ocultarSalir) {
    setObjectName(QStringLiteral("FormaDatosGeneralesTorv"));
    setWindowTitle(QStringLiteral("DATOS GENERALES"));
    setModal(true);
    auto* g = new QGridLayout(this);
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setMinimumWidth(420);
        return c;
    };
    TextoNit = caja("TextoNit");
    textoNombre = caja("textoNombre");
    TextoDireccionOficina = caja("TextoDireccionOficina");
    TextoDireccionFacturacion = caja("TextoDireccionFacturacion");
    TextoNombreObra = caja("TextoNombreObra");
    TextoDireccionObra = caja("TextoDireccionObra");
    TextoEmail = caja("TextoEmail");
    TextoPedidoPor = caja("TextoPedidoPor");
    textoTelOficina = caja("textoTelOficina");
    TextoTelObra = caja("TextoTelObra");
    TextOcABECERA1 = caja("TextOcABECERA1");
    textoCabecera2 = caja("textoCabecera2");
    TextoDigitadoPor = caja("TextoDigitadoPor");
    TextoVendidoPor = caja("TextoVendidoPor");
    Textonota = caja("Textonota");
    TextOREFERENCIA = caja("TextOREFERENCIA");
    // The order reference is limited to 15 characters in the box.
    TextOREFERENCIA->setMaxLength(15);
    TextoSecuenciaCotizacion = caja("TextoSecuenciaCotizacion");
    // The quote sequence number is only shown here, never typed.
    TextoSecuenciaCotizacion->setReadOnly(true);
    TextoSecuenciaCotizacion->setMinimumWidth(120);
    TextoDigitadoPor->setMinimumWidth(180);
    TextoVendidoPor->setMinimumWidth(180);

    auto etiqueta = [this](const QString& t) { return new QLabel(t, this); };
    int f = 0;
    auto* primera = new QHBoxLayout;
    primera->addWidget(TextoNit, 1);
    auto* labelCartilla = etiqueta(QStringLiteral("CARTILLA"));
    labelCartilla->setObjectName(QStringLiteral("LABELSecuenciaCotizacion"));
    primera->addWidget(labelCartilla);
    primera->addWidget(TextoSecuenciaCotizacion);
    g->addWidget(etiqueta(QStringLiteral("NIT")), f, 0);
    g->addLayout(primera, f++, 1);
    // Label and box pairs, in the order they appear down the grid.
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"NOMBRE DEL CLIENTE", textoNombre},       {"DIRECCION OFICINA", TextoDireccionOficina},
        {"DIRECCION FACTURACION", TextoDireccionFacturacion}, {"NOMBRE DE LA OBRA", TextoNombreObra},
        {"DIRECCION OBRA", TextoDireccionObra},    {"EMAIL", TextoEmail},
        {"PEDIDO POR:", TextoPedidoPor},           {"TELEFONO OFICINA", textoTelOficina},
        {"TELEFONO OBRA", TextoTelObra},           {"CABECERA PRINCIPAL", TextOcABECERA1},
        {"CABECERA SECUNDARIA", textoCabecera2}};
    for (const auto& [texto, c] : filas) {
        g->addWidget(etiqueta(QString::fromUtf8(texto)), f, 0);
        g->addWidget(c, f++, 1);
    }
    auto* personas = new QHBoxLayout;
    personas->addWidget(TextoDigitadoPor);
    personas->addWidget(etiqueta(QStringLiteral("VENDEDOR")));
    personas->addWidget(TextoVendidoPor);
    g->addWidget(etiqueta(QStringLiteral("DIGITADO POR")), f, 0);
    g->addLayout(personas, f++, 1);
    g->addWidget(etiqueta(QStringLiteral("NOTAS")), f, 0);
    g->addWidget(Textonota, f++, 1);
    g->addWidget(etiqueta(QStringLiteral("ORDEN DE COMPRA No")), f, 0);
    g->addWidget(TextOREFERENCIA, f++, 1);
    Labelbodega = etiqueta(QString());
    Labelbodega->setObjectName(QStringLiteral("Labelbodega"));
    Labelbodega->setStyleSheet(QStringLiteral("font-weight: bold; color: #003c8c"));
    g->addWidget(Labelbodega, f++, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    ComSiguiente = new QPushButton(QStringLiteral("SIGUIENTE"), this);
    ComSiguiente->setObjectName(QStringLiteral("ComSiguiente"));
    ComSalir = new QPushButton(QStringLiteral("SALIR"), this);
    ComSalir->setObjectName(QStringLiteral("ComSalir"));
    for (QPushButton* b : {ComSiguiente, ComSalir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    g->addLayout(botones, f, 0, 1, 2);

    // Each box writes its field of the record as it changes.
    const std::pair<QLineEdit*, QString DatosGenerales::*> limpios[] = {
        {textoNombre, &DatosGenerales::NombreCliente},
        {TextoDireccionOficina, &DatosGenerales::DireccionOficina},
        {TextoDireccionFacturacion, &DatosGenerales::DireccionFacturacion},
        {TextoNombreObra, &DatosGenerales::NombreObra},
        {TextoDireccionObra, &DatosGenerales::DireccionObra},
        {TextoEmail, &DatosGenerales::Email},
        {TextoPedidoPor, &DatosGenerales::PedidoPor},
        {textoTelOficina, &DatosGenerales::TelefonoOficina},
        {TextoTelObra, &DatosGenerales::TelefonoObra},
        {TextOcABECERA1, &DatosGenerales::Cabecera1},
        {textoCabecera2, &DatosGenerales::Cabecera2},
        {Textonota, &DatosGenerales::Nota}};
    // Each box stores its text in its field through a pointer to member, after `TextoDatoGeneral`.
    // `DigitadoPor` and `VendidoPor` below are stored exactly as typed.
    for (const auto& [c, campo] : limpios)
        connect(c, &QLineEdit::textChanged, this, [campo](const QString& t) { Registro().*campo = TextoDatoGeneral(t); });
    connect(TextoDigitadoPor, &QLineEdit::textChanged, this, [](const QString& t) { Registro().DigitadoPor = t; });
    connect(TextoVendidoPor, &QLineEdit::textChanged, this, [](const QString& t) { Registro().VendidoPor = t; });
    connect(TextOREFERENCIA, &QLineEdit::textChanged, this,
            [](const QString& t) { Registro().Referencia = ReferenciaDatoGeneral(t); });
    // The NIT box does not write the record directly. `TextoNit_Change` stores it after completing
    // the text.
    connect(TextoNit, &QLineEdit::textChanged, this, [this] { TextoNit_Change(); });
    // These boxes get Enter handling. The order reference box is not in this list, so Enter there
    // is left to the dialog.
    for (QLineEdit* c : {TextoNit, textoNombre, TextoDireccionOficina, TextoDireccionFacturacion, TextoNombreObra,
                         TextoDireccionObra, TextoEmail, TextoPedidoPor, textoTelOficina, TextoTelObra, TextOcABECERA1,
                         textoCabecera2, TextoDigitadoPor, TextoVendidoPor, Textonota})
        c->installEventFilter(this);
    connect(ComSiguiente, &QPushButton::clicked, this, &FormaDatosGeneralesTorv::ComSiguiente_Click);
    connect(ComSalir, &QPushButton::clicked, this, &FormaDatosGeneralesTorv::ComSalir_Click);

    // ---- Form_Load ----
    Labelbodega->setVisible(EdicionActiva.EdicionDosBodegas);
    // Warehouse 0 is figuración and any other value trefilación. The label is only visible in the
    // two-warehouse edition.
    Labelbodega->setText(BodegaActual == 0 ? QStringLiteral("PROCESO EN BODEGA DE FIGURACIÓN")
                                           : QStringLiteral("PROCESO EN BODEGA DE TREFILACIÓN"));
    adjustSize();
    CentrarFormaB(*this);
    // Every text typed here is stored in a file of the code page.
    AdmitirSoloTextoGuardableEnVentana(this);
}

FormaDatosGeneralesTorv::~FormaDatosGeneralesTorv() {
    // Form_Unload: the customer table's memory is given back however the window closes.
    LiberarClientes();
}

// Reloads everything after every resize. Typed text survives because each box has already written
// it into the record that the reload reads back.
void FormaDatosGeneralesTorv::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    ACTUALICEDATOS();
}

void FormaDatosGeneralesTorv::ACTUALICEDATOS() {
    // Cleared so that the header boxes set just below do store into the record.
    LlenandoDatos = false;
    LeerClientes();
    if (ocultarSalir_) ComSalir->setVisible(false);
    // Setting these boxes writes the global headers into the record through `textChanged`.
    // `LlenarDatosSegunDatosCliente` then copies the record and shows them again.
    TextOcABECERA1->setText(Cabecera1);
    textoCabecera2->setText(Cabecera2);
    LlenarDatosSegunDatosCliente();
    TextoNit->setFocus();
    // A sequence number below 1 is shown as "sin definir".
    const int32_t numero = NumeroDeCartilla(BodegaActual, CentroActual);
    TextoSecuenciaCotizacion->setText(numero < 1 ? QStringLiteral("sin definir") : QString::number(numero));
}

void FormaDatosGeneralesTorv::LlenarDatosSegunDatosCliente() {
    // While the flag is set, filling the NIT box does not run completion or refill from the
    // customer table.
    LlenandoDatos = true;
    // Copied first: every box written stores back into the record.
    const DatosGenerales d = Registro();
    TextoNit->setText(d.Nit);
    textoNombre->setText(d.NombreCliente);
    TextoDireccionOficina->setText(d.DireccionOficina);
    textoTelOficina->setText(d.TelefonoOficina);
    TextoNombreObra->setText(d.NombreObra);
    TextoDireccionObra->setText(d.DireccionObra);
    TextoTelObra->setText(d.TelefonoObra);
    TextoEmail->setText(d.Email);
    TextoDireccionFacturacion->setText(d.DireccionFacturacion);
    TextOcABECERA1->setText(d.Cabecera1);
    textoCabecera2->setText(d.Cabecera2);
    TextoVendidoPor->setText(d.VendidoPor);
    TextoPedidoPor->setText(d.PedidoPor);
    TextoDigitadoPor->setText(d.DigitadoPor);
    Textonota->setText(d.Nota);
    TextOREFERENCIA->setText(d.Referencia);
    // The box holds at most 15 characters; the record takes the box's text in its stored form.
    Registro().Referencia = ReferenciaDatoGeneral(TextOREFERENCIA->text());
    // From here on, a change to the NIT box completes again.
    LlenandoDatos = false;
}

// Completion runs only on user changes, not while the form is being filled.
void FormaDatosGeneralesTorv::TextoNit_Change() {
    if (LlenandoDatos) return;
    // The cursor position is taken before the text is replaced, because `setText` moves the cursor
    // to the end.
    const int s = TextoNit->cursorPosition();
    const QString t = TextoNit->text();
    const QString k = BuscarClienteSegunInicio(t);
    TextoNit->setText(k);
    TextoNit->setFocus();
    // Selects the completed tail so that the next key replaces it. For example, typing "80" with
    // the cursor at 2 that completes to "80012" gives length 4 and start 2, trimmed to 3, so "012"
    // is selected. With no completion at the end of the text, the length is 0.
    const int largo = std::max(0, static_cast<int>(k.size() - t.size() + 1));
    const int inicio = std::clamp(s, 0, static_cast<int>(k.size()));
    TextoNit->setSelection(inicio, std::min(largo, static_cast<int>(k.size()) - inicio));
    // The NIT is stored as shown, completion included, without `TextoDatoGeneral`.
    Registro().Nit = TextoNit->text();
    LlenarDatosSegunCliente();
}

void FormaDatosGeneralesTorv::LlenarDatosSegunCliente() {
    const int32_t p = PosicionCliente(TextoNit->text(), QString());
    // A key that no customer has empties the customer's boxes, all but the note: typing a new key
    // first completes to an existing customer and fills that one's data, which must not stay to be
    // saved as the new customer's.
    const bool hay = p > 0 && p < static_cast<int32_t>(Clientes.size());
    const DatosGenerales c = hay ? Clientes[static_cast<size_t>(p)] : DatosGenerales{};
    textoNombre->setText(c.NombreCliente);
    textoTelOficina->setText(c.TelefonoOficina);
    TextoDireccionOficina->setText(c.DireccionOficina);
    TextoNombreObra->setText(c.NombreObra);
    TextoDireccionObra->setText(c.DireccionObra);
    TextoTelObra->setText(c.TelefonoObra);
    TextoDireccionFacturacion->setText(c.DireccionFacturacion);
    TextoEmail->setText(c.Email);
    TextoPedidoPor->setText(c.PedidoPor);
    TextoDigitadoPor->setText(c.DigitadoPor);
    TextoVendidoPor->setText(c.VendidoPor);
    // The header boxes are never touched here, and the note is only replaced when a customer is
    // found.
    if (hay) Textonota->setText(c.Nota);
}

bool FormaDatosGeneralesTorv::EstanLosDatosImportantes() {
    // The order must match the indexes `CampoFaltante` returns, since its result picks a box from
    // this array.
    QLineEdit* cajas[] = {TextoNit,   textoNombre,     TextoDireccionOficina, TextoNombreObra,
                          TextoDireccionObra, TextoEmail, textoTelOficina, TextoTelObra,
                          TextOcABECERA1, textoCabecera2, TextoDigitadoPor};
    // A negative index means no required field is missing.
    const int i = CampoFaltante(Registro());
    if (i < 0) return true;
    // The box is remembered so that the caller can focus it after the message.
    CajaFaltante = cajas[i];
    return false;
}

void FormaDatosGeneralesTorv::ComSiguiente_Click() {
    if (EstanLosDatosImportantes()) {
        AceptarDatosGenerales();
        accept();
        return;
    }
    // `CampoFaltante` is called again here only to pick the message text.
    MsgBox(MensajeDatosFaltantes(CampoFaltante(Registro())), vbOKOnly);
    if (CajaFaltante) CajaFaltante->setFocus();
}

void FormaDatosGeneralesTorv::ComSalir_Click() {
    // Cancel leaves the form open without change.
    if (MsgBox(QStringLiteral("Está seguro de abandonar KESTRA"), vbOKCancel) == vbOK) TerminarPrograma();
}

bool FormaDatosGeneralesTorv::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Only Return and Enter are handled here. Every other key goes to the dialog.
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return QDialog::eventFilter(objeto, evento);
    const std::pair<QLineEdit*, QLineEdit*> siguiente[] = {
        {TextoNit, textoNombre},           {textoNombre, TextoDireccionOficina},
        {TextoDireccionOficina, TextoDireccionFacturacion}, {TextoDireccionFacturacion, TextoNombreObra},
        {TextoNombreObra, TextoDireccionObra}, {TextoDireccionObra, TextoEmail},
        {TextoEmail, TextoPedidoPor},      {TextoPedidoPor, textoTelOficina},
        {textoTelOficina, TextoTelObra},   {TextoTelObra, TextOcABECERA1},
        {TextOcABECERA1, textoCabecera2},  {textoCabecera2, TextoDigitadoPor},
        {TextoDigitadoPor, TextoVendidoPor}, {TextoVendidoPor, Textonota}};
    // Enter in the last box submits the form as Next does.
    if (objeto == Textonota) {
        ComSiguiente_Click();
        return true;
    }
    // A blank billing address takes the office address when leaving the office box. It is selected
    // so that typing in it, which comes next, replaces it.
    if (objeto == TextoDireccionOficina && TextoDireccionFacturacion->text().trimmed().isEmpty()) {
        TextoDireccionFacturacion->setText(TextoDireccionOficina->text());
        TextoDireccionFacturacion->selectAll();
    }
    // Moves focus to the next box and consumes the key.
    for (const auto& [de, a] : siguiente)
        if (objeto == de) {
            a->setFocus();
            return true;
        }
    return QDialog::eventFilter(objeto, evento);
}

// The dialog lives on the stack, so when `exec` returns the destructor gives back the customer
// table.
void MostrarFormaDatosGeneralesTorv(bool ocultarSalir, QWidget* padre) {
    FormaDatosGeneralesTorv forma(ocultarSalir, padre);
    forma.exec();
}
