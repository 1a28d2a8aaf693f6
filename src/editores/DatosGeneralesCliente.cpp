#include "editores/DatosGeneralesCliente.h"

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Ayudas.h"
#include "catalogos/Clientes.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"

QString TextoDatoGeneral(const QString& texto) { return ReemplaceCaracter(34, texto); }

QString ReferenciaDatoGeneral(const QString& texto) {
    return (TextoDatoGeneral(texto) + QString(19, QLatin1Char(' '))).left(15);
}

int CampoFaltante(const DatosGenerales& d) {
    const QString* campos[] = {&d.Nit,           &d.NombreCliente,   &d.DireccionOficina, &d.NombreObra,
                               &d.DireccionObra, &d.Email,           &d.TelefonoOficina,  &d.TelefonoObra,
                               &d.Cabecera1,     &d.Cabecera2,       &d.DigitadoPor};
    for (int i = 0; i < 11; ++i)
        if (campos[i]->trimmed().isEmpty()) return i;
    return -1;
}

QString MensajeDatosFaltantes(int campo) {
    static const char* const nombres[] = {
        "NIT",         "NOMBRE DEL CLIENTE", "DIRECCION OFICINA", "NOMBRE DE LA OBRA",  "DIRECCION OBRA",
        "EMAIL",       "TELEFONO OFICINA",   "TELEFONO OBRA",     "CABECERA PRINCIPAL", "CABECERA SECUNDARIA",
        "DIGITADO POR"};
    QString mensaje = QStringLiteral("Debe diligenciar los datos relevantes");
    if (campo >= 0 && campo < 11) mensaje += QStringLiteral(": falta ") + QString::fromLatin1(nombres[campo]);
    return mensaje;
}

void LiberarClientes() {
    Clientes.assign(1, DatosGenerales{});
    Clientes.shrink_to_fit();
    // The count follows the table: nothing may look up a customer that is no longer there.
    NumeroClientes = 0;
}

void AceptarDatosGenerales() {
    const DatosGenerales& d = Cabeceras[0];
    QString motivo;
    // The message names the file the save tried as the user finds it on this computer (the stored path
    // joins its folder and name with another separator), then the reason.
    if (!GuardarCliente(d, &motivo))
        MsgBox(QStringLiteral("No fue posible guardar el cliente en el archivo de clientes") + QLatin1Char(' ') +
               RutaLocal(RutaArchivoClientes()) + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo));
    LiberarClientes();
    Cabecera1 = d.Cabecera1;
    Cabecera2 = d.Cabecera2;
}
