// The general-data window of the open schedule, driven by its controls' names, with a customers
// file in a temporary data folder.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Ayudas.h"
#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Clientes.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "comun/LecturaCortada.h"
#include "editores/DatosGeneralesCliente.h"
#include "editores/FormaDatosGeneralesTorv.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Terminar.h"

namespace {

DatosGenerales Cliente(const QString& nit, const QString& nombre) {
    DatosGenerales c;
    c.Nit = nit;
    c.NombreCliente = nombre;
    c.DireccionOficina = QStringLiteral("Calle 1");
    c.NombreObra = QStringLiteral("Obra ") + nombre;
    c.Nota = QStringLiteral("nota de ") + nombre;
    c.DigitadoPor = QStringLiteral("marta");
    return c;
}

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FormaDatosGeneralesPrueba : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        BodegaActual = 0;
        CentroActual = 0;
        for (auto& fila : CarpetasBodega) fila.fill(QString());
        CarpetaDatosComunes.fill(QString());
        CarpetaDatosComunes[0] = CarpetaTemporal() + QStringLiteral("/comun");
        CarpetasBodega[0][0] = CarpetaTemporal() + QStringLiteral("/bodega0");
        QDir().mkpath(CarpetaDatosComunes[0]);
        QDir().mkpath(CarpetasBodega[0][0]);
        Clientes.assign(1, DatosGenerales{});
        NumeroClientes = 0;
        ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("900123"), QStringLiteral("Aceros"))));
        ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("800555"), QStringLiteral("Vigas"))));
        ASSERT_TRUE(GuardarCliente(Cliente(QStringLiteral("900999"), QStringLiteral("Otro"))));
        LiberarClientes();
        Cabeceras[0] = DatosGenerales{};
        Cabecera1 = QStringLiteral("CABECERA UNO");
        Cabecera2 = QStringLiteral("cabecera dos");
    }
    void TearDown() override {
        Cabeceras[0] = DatosGenerales{};
        Cabecera1.clear();
        Cabecera2.clear();
        LiberarClientes();
        PruebaKestra::TearDown();
    }
    static void Enter(QWidget* caja) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caja, &tecla);
    }
    static void Completar(FormaDatosGeneralesTorv& f) {
        for (const char* c : {"TextoDireccionObra", "TextoEmail", "textoTelOficina", "TextoTelObra"})
            Teclear(f, QString::fromLatin1(c), QStringLiteral("dato"));
    }
};

TEST_F(FormaDatosGeneralesPrueba, AlAbrirMuestraElRegistroYLasCabecerasDeLosListados) {
    Cabeceras[0].NombreCliente = QStringLiteral("Acero \"R\"");
    Cabeceras[0].Cabecera1 = QStringLiteral("vieja");
    Cabeceras[0].Referencia = QStringLiteral("OC-12");
    FormaDatosGeneralesTorv f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("DATOS GENERALES"));
    EXPECT_EQ(Control<QLineEdit>(f, "textoNombre")->text(), QStringLiteral("Acero \"R\""));
    EXPECT_EQ(Cabeceras[0].NombreCliente, QStringLiteral("Acero ''R''"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextOcABECERA1")->text(), QStringLiteral("CABECERA UNO"));
    EXPECT_EQ(Cabeceras[0].Cabecera1, QStringLiteral("CABECERA UNO"));
    EXPECT_EQ(Cabeceras[0].Referencia, QStringLiteral("OC-12          "));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoSecuenciaCotizacion")->text(), QStringLiteral("sin definir"));
    EXPECT_FALSE(Control<QLabel>(f, "Labelbodega")->isVisible());
    EXPECT_TRUE(Control<QPushButton>(f, "ComSalir")->isVisible());
    // Boxes that store their text unchanged, and those that clean it.
    Teclear(f, "TextoDigitadoPor", QStringLiteral("a\"b"));
    Teclear(f, "Textonota", QStringLiteral("a\"b"));
    EXPECT_EQ(Cabeceras[0].DigitadoPor, QStringLiteral("a\"b"));
    EXPECT_EQ(Cabeceras[0].Nota, QStringLiteral("a''b"));
}

TEST_F(FormaDatosGeneralesPrueba, LaClaveSeCompletaYLlenaElCliente) {
    FormaDatosGeneralesTorv f;
    f.show();
    auto* nit = Control<QLineEdit>(f, "TextoNit");
    nit->setFocus();
    nit->insert(QStringLiteral("9"));
    EXPECT_EQ(nit->text(), QStringLiteral("900123"));
    EXPECT_EQ(nit->selectedText(), QStringLiteral("00123"));
    EXPECT_EQ(Cabeceras[0].Nit, QStringLiteral("900123"));
    EXPECT_EQ(Cabeceras[0].NombreCliente, QStringLiteral("Aceros"));
    EXPECT_EQ(Control<QLineEdit>(f, "Textonota")->text(), QStringLiteral("nota de Aceros"));
    // The next keys replace the selection and complete again.
    nit->insert(QStringLiteral("0"));
    nit->insert(QStringLiteral("0"));
    nit->insert(QStringLiteral("9"));
    EXPECT_EQ(nit->text(), QStringLiteral("900999"));
    EXPECT_EQ(Cabeceras[0].NombreCliente, QStringLiteral("Otro"));
    // A key no customer has empties the customer's boxes; the note, the header lines and the
    // reference keep theirs.
    Teclear(f, "TextOREFERENCIA", QStringLiteral("R1"));
    nit->selectAll();
    nit->insert(QStringLiteral(" 7 "));
    EXPECT_EQ(nit->text(), QStringLiteral("7"));
    EXPECT_EQ(Cabeceras[0].Nit, QStringLiteral("7"));
    EXPECT_EQ(Control<QLineEdit>(f, "textoNombre")->text(), QString());
    EXPECT_EQ(Cabeceras[0].NombreCliente, QString());
    EXPECT_EQ(Cabeceras[0].DigitadoPor, QString());
    EXPECT_EQ(Cabeceras[0].Nota, QStringLiteral("nota de Otro"));
    EXPECT_EQ(Cabeceras[0].Cabecera1, QStringLiteral("CABECERA UNO"));
    EXPECT_EQ(Cabeceras[0].Referencia, QStringLiteral("R1             "));
}

// A new customer's key is typed digit by digit: it first completes to an existing customer, whose
// data fill the boxes; the digit that no key matches empties the eleven customer boxes, so that
// SIGUIENTE cannot save the other customer's data under the new key.
TEST_F(FormaDatosGeneralesPrueba, UnaClaveNuevaNoSeQuedaConLosDatosDelClienteQueCompleto) {
    FormaDatosGeneralesTorv f;
    f.show();
    auto* nit = Control<QLineEdit>(f, "TextoNit");
    nit->setFocus();
    for (const char* tecla : {"9", "0", "0"}) nit->insert(QString::fromLatin1(tecla));
    ASSERT_EQ(nit->text(), QStringLiteral("900123"));
    ASSERT_EQ(Control<QLineEdit>(f, "textoNombre")->text(), QStringLiteral("Aceros"));
    nit->insert(QStringLiteral("7"));
    ASSERT_EQ(nit->text(), QStringLiteral("9007"));
    const char* const vacias[] = {"textoNombre",       "textoTelOficina",  "TextoDireccionOficina",
                                  "TextoNombreObra",   "TextoDireccionObra", "TextoTelObra",
                                  "TextoDireccionFacturacion", "TextoEmail", "TextoPedidoPor",
                                  "TextoDigitadoPor",  "TextoVendidoPor"};
    for (const char* caja : vacias) EXPECT_EQ(Control<QLineEdit>(f, caja)->text(), QString()) << caja;
    EXPECT_EQ(Control<QLineEdit>(f, "Textonota")->text(), QStringLiteral("nota de Aceros"));
    const DatosGenerales& d = Cabeceras[0];
    for (const QString* campo : {&d.NombreCliente, &d.TelefonoOficina, &d.DireccionOficina, &d.NombreObra,
                                 &d.DireccionObra, &d.TelefonoObra, &d.DireccionFacturacion, &d.Email, &d.PedidoPor,
                                 &d.DigitadoPor, &d.VendidoPor})
        EXPECT_TRUE(campo->isEmpty()) << campo->toStdString();

    // SIGUIENTE refuses the emptied data and saves nothing.
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComSiguiente");
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Debe diligenciar los datos relevantes: falta NOMBRE DEL CLIENTE"));
    EXPECT_TRUE(f.isVisible());
    LeerClientes();
    EXPECT_EQ(PosicionCliente(QStringLiteral("9007"), QString()), 0);

    // The new customer's own data are saved under the new key; the customer it completed to stays.
    Teclear(f, "textoNombre", QStringLiteral("Nuevo"));
    Teclear(f, "TextoDireccionOficina", QStringLiteral("Calle 9"));
    Teclear(f, "TextoNombreObra", QStringLiteral("Obra nueva"));
    Teclear(f, "TextoDigitadoPor", QStringLiteral("juan"));
    Completar(f);
    Pulsar(f, "ComSiguiente");
    EXPECT_FALSE(f.isVisible());
    LeerClientes();
    const int32_t nuevo = PosicionCliente(QStringLiteral("9007"), QString());
    ASSERT_GT(nuevo, 0);
    EXPECT_EQ(Clientes[size_t(nuevo)].NombreCliente, QStringLiteral("Nuevo"));
    EXPECT_EQ(Clientes[size_t(nuevo)].DireccionFacturacion, QString());
    const int32_t aceros = PosicionCliente(QStringLiteral("900123"), QString());
    ASSERT_GT(aceros, 0);
    EXPECT_EQ(Clientes[size_t(aceros)].NombreCliente, QStringLiteral("Aceros"));
    EXPECT_EQ(Clientes[size_t(aceros)].NombreObra, QStringLiteral("Obra Aceros"));
}

TEST_F(FormaDatosGeneralesPrueba, SiguienteExigeLosDatosYGuardaElCliente) {
    FormaDatosGeneralesTorv f;
    f.show();
    auto* nit = Control<QLineEdit>(f, "TextoNit");
    nit->setFocus();
    nit->insert(QStringLiteral("8"));
    ASSERT_EQ(nit->text(), QStringLiteral("800555"));
    Teclear(f, "TextoDireccionObra", QStringLiteral("   "));  // blanks only: missing
    dialogos.ResponderMensaje(vbOK);
    Pulsar(f, "ComSiguiente");
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("Debe diligenciar los datos relevantes: falta DIRECCION OBRA"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.focusWidget(), Control<QLineEdit>(f, "TextoDireccionObra"));
    EXPECT_EQ(Cabecera1, QStringLiteral("CABECERA UNO"));

    Completar(f);
    Teclear(f, "TextOcABECERA1", QStringLiteral("NUEVA CABECERA"));
    Teclear(f, "textoNombre", QStringLiteral("Vigas S.A."));
    Pulsar(f, "ComSiguiente");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Cabecera1, QStringLiteral("NUEVA CABECERA"));
    // The customer table is released: entry 0 alone, and no customer counted.
    EXPECT_EQ(Clientes.size(), 1u);
    EXPECT_EQ(NumeroClientes, 0);
    LeerClientes();
    const int32_t p = PosicionCliente(QStringLiteral("800555"), QString());
    ASSERT_GT(p, 0);
    EXPECT_EQ(Clientes[size_t(p)].NombreCliente, QStringLiteral("Vigas S.A."));
}

TEST_F(FormaDatosGeneralesPrueba, LaTeclaEnterAvanzaCopiaLaDireccionYAcepta) {
    FormaDatosGeneralesTorv f;
    f.show();
    Teclear(f, "TextoDireccionOficina", QStringLiteral("Cra 5"));
    Enter(Control<QLineEdit>(f, "TextoDireccionOficina"));
    EXPECT_EQ(Control<QLineEdit>(f, "TextoDireccionFacturacion")->text(), QStringLiteral("Cra 5"));
    EXPECT_EQ(Cabeceras[0].DireccionFacturacion, QStringLiteral("Cra 5"));
    // With a billing address present nothing is copied.
    Teclear(f, "TextoDireccionOficina", QStringLiteral("Cra 6"));
    Enter(Control<QLineEdit>(f, "TextoDireccionOficina"));
    EXPECT_EQ(Cabeceras[0].DireccionFacturacion, QStringLiteral("Cra 5"));
    // Enter in the note accepts (here refused for the missing data).
    dialogos.ResponderMensaje(vbOK);
    Enter(Control<QLineEdit>(f, "Textonota"));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Debe diligenciar los datos relevantes: falta NIT"));
}

TEST_F(FormaDatosGeneralesPrueba, SalirTerminaElProgramaOSeOculta) {
    {
        FormaDatosGeneralesTorv f;
        f.show();
        dialogos.ResponderMensaje(vbCancel);
        Pulsar(f, "ComSalir");
        EXPECT_TRUE(f.isVisible());
        dialogos.ResponderMensaje(vbOK);
        // Called directly: the end of the program must not cross the button's signal.
        EXPECT_THROW(f.ComSalir_Click(), ProgramaTerminado);
        EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Está seguro de abandonar KESTRA"));
    }
    FormaDatosGeneralesTorv f(true);
    f.show();
    EXPECT_FALSE(Control<QPushButton>(f, "ComSalir")->isVisible());
}

TEST_F(FormaDatosGeneralesPrueba, ReglasDeLosCampos) {
    EXPECT_EQ(ReferenciaDatoGeneral(QStringLiteral("ABCDE")), QStringLiteral("ABCDE          "));
    EXPECT_EQ(ReferenciaDatoGeneral(QStringLiteral("12345678901234567")), QStringLiteral("123456789012345"));
    EXPECT_EQ(ReferenciaDatoGeneral(QStringLiteral("\"\"")), QStringLiteral("''''           "));
    DatosGenerales d;
    QString* campos[] = {&d.Nit,       &d.NombreCliente, &d.DireccionOficina, &d.NombreObra,
                         &d.DireccionObra, &d.Email,     &d.TelefonoOficina,  &d.TelefonoObra,
                         &d.Cabecera1, &d.Cabecera2,     &d.DigitadoPor};
    EXPECT_EQ(CampoFaltante(d), 0);
    for (QString* c : campos) *c = QStringLiteral("x");
    EXPECT_EQ(CampoFaltante(d), -1);
    // Not required: billing address, ordered by, seller, note, reference.
    d.DireccionFacturacion.clear();
    EXPECT_EQ(CampoFaltante(d), -1);
    // The first missing in the check's order, whatever the screen's order.
    d.DigitadoPor = QStringLiteral("  ");
    d.Email.clear();
    EXPECT_EQ(CampoFaltante(d), 5);
}

TEST_F(FormaDatosGeneralesPrueba, LaNegativaNombraElPrimerDatoQueFalta) {
    // Each required box left empty, all the others filled: the refusal names that box's label and
    // the focus goes to it.
    const std::pair<const char*, const char*> casos[] = {
        {"TextoNit", "NIT"},
        {"textoNombre", "NOMBRE DEL CLIENTE"},
        {"TextoDireccionOficina", "DIRECCION OFICINA"},
        {"TextoNombreObra", "NOMBRE DE LA OBRA"},
        {"TextoDireccionObra", "DIRECCION OBRA"},
        {"TextoEmail", "EMAIL"},
        {"textoTelOficina", "TELEFONO OFICINA"},
        {"TextoTelObra", "TELEFONO OBRA"},
        {"TextOcABECERA1", "CABECERA PRINCIPAL"},
        {"textoCabecera2", "CABECERA SECUNDARIA"},
        {"TextoDigitadoPor", "DIGITADO POR"},
    };
    for (const auto& [caja, etiqueta] : casos) {
        SCOPED_TRACE(caja);
        FormaDatosGeneralesTorv f;
        f.show();
        for (const auto& [otra, nombre] : casos) Teclear(f, QString::fromLatin1(otra), QStringLiteral("dato"));
        Teclear(f, QString::fromLatin1(caja), QString());
        dialogos.ResponderMensaje(vbOK);
        Pulsar(f, "ComSiguiente");
        EXPECT_EQ(dialogos.TextosMostrados().last(),
                  QStringLiteral("Debe diligenciar los datos relevantes: falta ") + QString::fromLatin1(etiqueta));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), Control<QLineEdit>(f, caja));
        // The label beside the box says the same.
        bool hallada = false;
        for (QLabel* l : f.findChildren<QLabel*>()) hallada = hallada || l->text() == QString::fromLatin1(etiqueta);
        EXPECT_TRUE(hallada);
    }
}

// A customer that cannot be saved is reported at once, naming the customers file as it is found on this
// computer (one separator throughout, though the data folders give the folder and the name apart) and
// the reason: another installation holds the file, or the share fails as the file is looked at or read.
// Kept, the customer is written once the file can be had again.
TEST_F(FormaDatosGeneralesPrueba, ElClienteQueNoSeGuardaSeDiceConElMotivo) {
    const QString archivo = CarpetaDatosComunes[0] + QStringLiteral("/CLIENTESTorv.TXT");
    ASSERT_EQ(RutaArchivoClientes(), CarpetaDatosComunes[0] + QStringLiteral("\\CLIENTESTorv.TXT"));
    const QString enUso = QStringLiteral("El archivo está en uso por otro usuario");
    std::vector<std::pair<std::string, QString>> casos = {{"bloqueado por otro puesto", enUso}};
    for (const FallaDeArchivo& f : FallasDeArchivo()) casos.emplace_back(f.caso, f.motivo);
    for (size_t k = 0; k < casos.size(); ++k) {
        SCOPED_TRACE(casos[k].first);
        dialogos.Limpiar();
        FormaDatosGeneralesTorv f;
        f.show();
        Teclear(f, "TextoNit", QStringLiteral("55%1").arg(k));
        Teclear(f, "textoNombre", QStringLiteral("Nuevo"));
        Teclear(f, "TextoDireccionOficina", QStringLiteral("Calle 2"));
        Teclear(f, "TextoNombreObra", QStringLiteral("Obra nueva"));
        Teclear(f, "TextoDigitadoPor", QStringLiteral("marta"));
        Completar(f);
        const QByteArray antes = Contenido(archivo);
        {
            std::optional<CandadoArchivo> otroPuesto;  // another installation holds the customers file
            std::optional<ArchivoQueFalla> falla;
            if (k == 0) {
                otroPuesto.emplace(archivo);
                ASSERT_TRUE(otroPuesto->Tomado());
            } else {
                falla.emplace(FallasDeArchivo()[k - 1], QStringLiteral("/CLIENTESTorv.TXT"), antes.size());
            }
            EsperaCandadoClientes = 0;
            dialogos.ResponderMensaje(vbOK);
            Pulsar(f, "ComSiguiente");
            EsperaCandadoClientes = 10000;
        }
        EXPECT_EQ(dialogos.TextosMostrados(),
                  QStringList{QStringLiteral("No fue posible guardar el cliente en el archivo de clientes ") + archivo +
                              QLatin1Char('\r') + casos[k].second});
        EXPECT_EQ(Contenido(archivo), antes);
        // Kept, it is written as the program ends.
        GuardarClientesPendientes();
        LeerClientes();
        EXPECT_GT(PosicionCliente(QStringLiteral("55%1").arg(k), QString()), 0);
        LiberarClientes();
    }
}

}  // namespace
