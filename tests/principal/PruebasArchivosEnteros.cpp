// Files on a network folder that drops: a read that fails after part of the file has arrived is never
// taken for the whole file, and a file the system could not look at is never taken for no file, at
// each step where a user reads or writes a shared file. Every case runs in a child process, so that
// what the program keeps in memory (customers waiting to be saved, the drawn number) stays there.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <functional>
#include <map>
#include <utility>

#include "EntornoPrincipal.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/Bancos.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/SesionDeListas.h"
#include "archivos/UltimosArchivos.h"
#include "cartilla/Cartilla.h"
#include "cartilla/TiposFigura.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/LibreriaBarras.h"
#include "catalogos/LibreriaMallas.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "editores/EdicionBarras.h"
#include "editores/EdicionMallas.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Complejidades.h"
#include "erp/Cotizacion.h"
#include "erp/ExportacionComplejidades.h"
#include "erp/OrdenesERP.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/Terminar.h"
#include "principal/Aprobaciones.h"
#include "principal/ComandosPrincipal.h"
#include "principal/OptimizadorYPrecios.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"
#include "vista_previa/DespachoVistaPrevia.h"
#include "vista_previa/EscritorDXF.h"
#include "vista_previa/ExportacionDXF.h"
#include "vista_previa/ListasVistaPrevia.h"
#include "vista_previa/ReglasOpcionesImpresion.h"

namespace {

const QString ErrorDeLectura = QStringLiteral("Error de lectura o escritura en el dispositivo");

// "<terminado>" when the step ends the program, "<sigue>" when it goes on.
QString Terminado(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const ProgramaTerminado&) {
        return QStringLiteral("<terminado>");
    }
    return QStringLiteral("<sigue>");
}
const QString ConexionPerdida = QStringLiteral("Se perdió la conexión con la carpeta compartida");

class ArchivosEnteros : public PruebaPrincipal {
protected:
    void SetUp() override {
        PruebaPrincipal::SetUp();
        bodega = Carpeta(QStringLiteral("bodega0"));
        comunes = Carpeta(QStringLiteral("comunes"));
        CarpetasBodega[0][0] = bodega;
        CarpetaDatosComunes[0] = comunes;
        // The upload prices the schedule from the business's items file first.
        CarpetaDatosComunesRed[0] = Carpeta(QStringLiteral("red"));
        Escribir(CarpetaDatosComunesRed[0] + QStringLiteral("/ITEMSTORV.TXT"), "LEIDO 01 01 2026\r\n");
        DefinirBarraPrincipal();
        PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("1 3/8 6")});
        Cabeceras[0].Nit = QStringLiteral("900123");
        Cabeceras[0].DireccionFacturacion = QStringLiteral("C01");
        Cabeceras[0].Aprobada = -1;
        TextoAprobacion = QStringLiteral("Ana       ");
        RegistrarVentana(QStringLiteral("AsistentePedido"),
                         [this]() { ventanasMostradas << QStringLiteral("AsistentePedido"); });
        GuardarCartillaNumerada = [this](int16_t) {
            ++guardadas;
            return true;
        };
        AbrirInformeAprobaciones = [this](const QString& ruta) {
            ventanasMostradas << ruta;
            return true;
        };
        secuencia = bodega + QStringLiteral("/Secuencia.dat");
        clientes = comunes + QStringLiteral("/CLIENTESTorv.TXT");
        registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
        QStringList lineas;
        for (int i = 0; i < 12; ++i) {
            DatosGenerales c;
            c.Nit = QString::number(800 + i);
            c.NumeroObra = QStringLiteral("1");
            c.NombreCliente = QStringLiteral("Cliente ") + QString::number(i);
            lineas << LineaCliente(c);
        }
        listaDeClientes = HaciaWindows1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        nuevo.Nit = QStringLiteral("700");
        nuevo.NumeroObra = QStringLiteral("2");
        nuevo.NombreCliente = QStringLiteral("Nuevo");
    }
    void Escribir(const QString& ruta, const QByteArray& contenido) {
        QDir().mkpath(QFileInfo(ruta).path());
        ASSERT_TRUE(ReemplazarArchivo(ruta, contenido));
    }
    static QByteArray Contenido(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
    }
    // The messages and questions the user was shown, then what the program keeps, then any dialog
    // nobody expected.
    QString Visto(const QString& estado) const {
        QStringList textos;
        for (const auto& m : dialogos.Mostrados())
            if (m.tipo == DialogosGuionados::Tipo::Mensaje || m.tipo == DialogosGuionados::Tipo::Entrada)
                textos << m.texto;
        return textos.join(u'|') + estado + dialogos.Inesperados().join(u'|');
    }
    QString Numero() const {
        return QStringLiteral("<número ") + QString::number(ConsecutivoCartilla[0][0]) + QLatin1Char('>');
    }

    // One step of a user on one shared file: the file holds `contenido` before the step and must hold
    // it after, byte for byte. `hacer` runs in a child process: it puts the failure in place, takes the
    // step and answers what was seen.
    struct Paso {
        const char* caso;
        QString archivo;
        QByteArray contenido;
        std::function<QString()> hacer;
        QString esperado;
    };
    void Comprobar(const Paso& paso) {
        SCOPED_TRACE(paso.caso);
        Escribir(paso.archivo, paso.contenido);
        const QString visto =
            QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] { return paso.hacer().toUtf8(); }));
        EXPECT_EQ(visto, paso.esperado);
        const QByteArray queda = Contenido(paso.archivo);
        EXPECT_TRUE(queda == paso.contenido)
            << "the file holds " << queda.size() << " bytes of " << paso.contenido.size();
    }

    QString bodega, comunes, secuencia, clientes, registro;
    QByteArray listaDeClientes;
    DatosGenerales nuevo;
    int guardadas = 0;
};

// The read of the file fails after part of it has arrived: each step stops with the system's reason
// and leaves every file as it was, or refuses the file instead of showing a shorter one.
TEST_F(ArchivosEnteros, UnaLecturaCortadaNoPasaPorElArchivoEntero) {
    const QString cotizacion = bodega + QStringLiteral("/COTIZACIONES/8.precio");
    const QString cartilla = CarpetaTemporal() + QStringLiteral("/obra.kvz");
    const QString libreria = CarpetaTemporal() + QStringLiteral("/barras.brr");
    ASSERT_TRUE(QDir().mkpath(bodega + QStringLiteral("/precios")));
    QByteArray aprobaciones;
    for (int i = 1; i <= 3000; ++i)
        aprobaciones +=
            HaciaWindows1252(CodifiqueTexto(QStringLiteral(" %1   Ana          01/02/2026   10:00").arg(i))) + "\r\n";
    const QByteArray ejemplo = Contenido(programa + QStringLiteral("/ejemplo vigas y columnas.kvz"));
    const QByteArray barras = Contenido(programa + QStringLiteral("/torv.BRR2"));
    const QString variables = CarpetaTemporal() + QStringLiteral("/ajustes.KstImp");
    const QByteArray ajustes = Contenido(programa + QStringLiteral("/Torv.KstImp"));
    ASSERT_GT(ejemplo.size(), 8000);
    ASSERT_GT(barras.size(), 3000);
    ASSERT_GT(ajustes.size(), 1000);
    const int barrasAntes = NumeroBarras;

    const Paso pasos[] = {
        // The table is read whole first; the file is read again as the customer is saved.
        {"guardar un cliente", clientes, listaDeClientes,
         [&] {
             LeerClientes();
             const LecturaCortada corte(QStringLiteral("/CLIENTESTorv.TXT"), listaDeClientes.size() * 3 / 4);
             QString motivo = QStringLiteral("<sin motivo>");
             const bool guardado = GuardarCliente(nuevo, &motivo);
             return (guardado ? QStringLiteral("<guardado>") : QString()) + motivo;
         },
         ErrorDeLectura},
        {"informe de aprobaciones", registro, aprobaciones,
         [&] {
             const LecturaCortada corte(QStringLiteral("/ClientesOrdenados.dat"), aprobaciones.size() / 2);
             dialogos.ResponderMensaje(vbOK);
             InformeAprobacion_Click();
             return Visto(QStringLiteral("<") + ventanasMostradas.join(u'|') + QStringLiteral("><informe ") +
                          (QFile::exists(comunes + QStringLiteral("/Informe Aprobaciones.txt")) ? "sí" : "no") +
                          QStringLiteral(">"));
         },
         QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro + QLatin1Char('\r') +
             ErrorDeLectura + QStringLiteral("<><informe no>")},
        // The quotation is read once the number 8 has been drawn: the number goes back.
        {"subir un pedido con su cotización", cotizacion, "PRECIO A 1.00 KGS 2026\r\n",
         [&] {
             const LecturaCortada corte(QStringLiteral("/8.precio"), 10);
             Escribir(secuencia, " 8 \r\n");
             ConsecutivoCartilla[0][0] = 0;
             dialogos.ResponderMensaje(vbOK);  // create the order
             dialogos.ResponderMensaje(vbOK);
             SubirPedido();
             return Visto(Numero() + QStringLiteral("<secuencia ") + QString::fromLatin1(Contenido(secuencia)) +
                          QStringLiteral("><") + ventanasMostradas.join(u'|') + QStringLiteral("><guardada ") +
                          QString::number(guardadas) + QStringLiteral("><precios ") +
                          (QFile::exists(bodega + QStringLiteral("/precios/8.precio")) ? "sí" : "no") +
                          QStringLiteral(">"));
         },
         QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN|No fue posible leer la cotización ") +
             cotizacion + QLatin1Char('\r') + ErrorDeLectura +
             QStringLiteral("<número 0><secuencia  8 \r\n><><guardada 0><precios no>")},
        // " 1234 " cut after " 12" would be 12, and every number from 13 on handed out again.
        {"sacar un número", secuencia, " 1234 \r\n",
         [&] {
             const LecturaCortada corte(QStringLiteral("/Secuencia.dat"), 3);
             ConsecutivoCartilla[0][0] = 0;
             dialogos.ResponderMensaje(vbOK);
             const bool sacado = PidaConsecutivo(1);
             return Visto((sacado ? QStringLiteral("<sacado>") : QString()) + Numero());
         },
         QStringLiteral("El archivo de consecutivos  ") + secuencia +
             QStringLiteral("  no se puede leer o no tiene un número válido, revíselo antes de numerar la cartilla\r") +
             ErrorDeLectura + QStringLiteral("<número 0>")},
        {"abrir una cartilla", cartilla, ejemplo,
         [&] {
             const LecturaCortada corte(QStringLiteral("/obra.kvz"), ejemplo.size() / 2);
             ArchivoCartilla = cartilla;
             dialogos.ResponderMensaje(vbOK);
             const bool abierta = RutinaAbrirArchivoKVZ();
             return Visto((abierta ? QStringLiteral("<abierta>") : QString()) + QStringLiteral("<elementos ") +
                          QString::number(NumeroElementos[0]) + QLatin1Char(' ') + Elementos(0, 1).Nombre +
                          QLatin1Char('>'));
         },
         QStringLiteral("No fue posible abrir el archivo ") + cartilla + QLatin1Char('\r') + ErrorDeLectura +
             QStringLiteral("<elementos 1 V-1>")},
        {"abrir la librería de barras", libreria, barras,
         [&] {
             const LecturaCortada corte(QStringLiteral("/barras.brr"), barras.size() / 2);
             dialogos.ResponderArchivo(libreria);
             dialogos.ResponderMensaje(vbOK);
             AbrirLibreriaDeBarras();
             return Visto(QStringLiteral("<barras ") + QString::number(NumeroBarras) + QLatin1Char('>'));
         },
         QStringLiteral("No fue posible leer el archivo ") + libreria + QLatin1Char('\r') + ErrorDeLectura +
             QStringLiteral("<barras ") + QString::number(barrasAntes) + QLatin1Char('>')},
        {"abrir las variables de impresión", variables, ajustes,
         [&] {
             const LecturaCortada corte(QStringLiteral("/ajustes.KstImp"), ajustes.size() / 2);
             dialogos.ResponderArchivo(variables);
             dialogos.ResponderMensaje(vbOK);
             const bool abiertas = AbrirVariablesImpresion();
             return Visto(abiertas ? QStringLiteral("<abiertas>") : QString());
         },
         QStringLiteral("No fue posible abrir el archivo ") + variables + QLatin1Char('\r') + ErrorDeLectura},
    };
    for (const Paso& paso : pasos) Comprobar(paso);
}

// The look at the file answers an I/O error or a shared folder's stale handle: no writer takes that
// for a missing file and writes it anew; each stops with the system's reason and leaves the file.
TEST_F(ArchivosEnteros, UnArchivoQueNoSePuedeVerNoPasaPorNinguno) {
    const QString ultimos = bodega + QStringLiteral("/precios/Ultimos.precio");
    const QString despacho = CarpetaTemporal() + QStringLiteral("/obra.despacho");
    const QString dxf = CarpetaTemporal() + QStringLiteral("/plano.dxf");
    QByteArray aprobaciones;
    for (int i = 1; i <= 5; ++i) aprobaciones += HaciaWindows1252(CodifiqueTexto(QString::number(i))) + "\r\n";
    for (const auto& [error, motivo] : {std::pair{EIO, ErrorDeLectura}, std::pair{ESTALE, ConexionPerdida}}) {
        SCOPED_TRACE(motivo.toStdString());
        const Paso pasos[] = {
            {"sacar un número", secuencia, " 1234 \r\n",
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/Secuencia.dat"), error);
                 ConsecutivoCartilla[0][0] = 0;
                 dialogos.ResponderMensaje(vbOK);
                 const bool sacado = PidaConsecutivo(1);
                 return Visto((sacado ? QStringLiteral("<sacado>") : QString()) + Numero());
             },
             QStringLiteral("No fue posible ver si existe el archivo de consecutivos  ") + secuencia +
                 QLatin1Char('\r') + motivo + QStringLiteral("<número 0>")},
            {"aprobar una cartilla", registro, aprobaciones,
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/ClientesOrdenados.dat"), error);
                 ConsecutivoCartilla[0][0] = 57;
                 TextoAprobacion = QString(10, QLatin1Char(' '));  // not approved before
                 dialogos.ResponderEntrada(QStringLiteral("Ana"));
                 dialogos.ResponderMensaje(vbOK);
                 AprobarCartilla_Click();
                 return Visto(QString());
             },
             QStringLiteral("Quien aprueba la cartilla   57|No fue posible escribir el registro de aprobaciones ") +
                 registro + QLatin1Char('\r') + motivo},
            // A log that could not be looked at is no log that was never written.
            {"informe de aprobaciones", registro, aprobaciones,
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/ClientesOrdenados.dat"), error);
                 dialogos.ResponderMensaje(vbOK);
                 InformeAprobacion_Click();
                 return Visto(QStringLiteral("<") + ventanasMostradas.join(u'|') + QStringLiteral(">"));
             },
             QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro + QLatin1Char('\r') +
                 motivo + QStringLiteral("<>")},
            {"últimos precios de la bodega", ultimos, "ULTIMOS PRECIOS DE LA BODEGA\r\n",
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/Ultimos.precio"), error);
                 EdicionActiva.PreciosDeEmpresa = false;
                 dialogos.ResponderMensaje(vbOK);
                 CrearArchivosDePrecios();
                 return Visto(OperacionCancelada ? QStringLiteral("<cancelada>") : QString());
             },
             QStringLiteral("No fue posible ver si existe el archivo   ") + ultimos + QLatin1Char('\r') + motivo +
                 QStringLiteral("<cancelada>")},
            {"archivo de despacho", despacho, "{1   despacho anterior}\r\n",
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/obra.despacho"), error);
                 ArchivoDespacho = despacho;
                 QString porQue;
                 const bool escrito = EscribirEnArchivoDeDespacho(0, &porQue);
                 return (escrito ? QStringLiteral("<escrito>") : QString()) + porQue;
             },
             motivo},
            {"dibujo DXF que se agrega", dxf, "0\r\nSECTION\r\n",
             [&] {
                 const MiradaQueFalla mirada(QStringLiteral("/plano.dxf"), error);
                 ArchivoDXF = dxf;
                 dialogos.ResponderMensaje(vbOK);
                 SalidaDXF salida;
                 const bool abierto = EncabezadoDXF(salida, 1);
                 salida.Descartar();
                 return Visto(abierto ? QStringLiteral("<abierto>") : QString());
             },
             QStringLiteral("No se pudo crear el archivo DXF ") + dxf + QStringLiteral("\r\n") + motivo},
            // The table is read first; the file is looked at again as the customer is saved.
            {"guardar un cliente", clientes, listaDeClientes,
             [&] {
                 LeerClientes();
                 const MiradaQueFalla mirada(QStringLiteral("/CLIENTESTorv.TXT"), error);
                 QString porQue = QStringLiteral("<sin motivo>");
                 const bool guardado = GuardarCliente(nuevo, &porQue);
                 return (guardado ? QStringLiteral("<guardado>") : QString()) + porQue;
             },
             motivo},
        };
        for (const Paso& paso : pasos) Comprobar(paso);
    }
}

// A file that is there but could not be looked at or read whole is neither a missing file nor an empty
// one: where a missing file gets the defaults, a new file or prices calculated from the list, the user
// is told the file and the system's reason, and nothing writes back, prices with or saves for everyone
// a table that was not read. Each row runs every failure of a share (a look answering an I/O error or
// a stale handle, a read cut half-way) and then checks the file byte for byte.
TEST_F(ArchivosEnteros, UnArchivoQueNoSeLeyoNoSeTomaPorUnoQueFalta) {
    const QString acordados = bodega + QStringLiteral("/precios/8.precio");
    const QByteArray precios = "2 15 3 2026 19 0 230  \"COP\"\r\n\"A1\",\"Barra corrugada\",999.5,\"KGS \"\r\n"
                               "\"A2\",\"Malla electrosoldada\",888,\"UND \"\r\n";
    Escribir(bodega + QStringLiteral("/precios/Ultimos.precio"), "1 1 1 2026 19 0 200\r\n\"A1\",\"Lista\",5,\"KGS \"\r\n");
    const QString complejidades = RutaLocal(RutaComplejidades());
    const QByteArray tablas = Contenido(complejidades);
    const QString memoriaFiguras = programa + QStringLiteral("/ultimo.fig");
    QByteArray valores;
    for (int i = 1; i <= NumeroValoresUltimaFigura; ++i) valores += QByteArray::number(i * 10 + 1) + " \r\n";
    const QString memoriaABCD = programa + QStringLiteral("/ultimoABCD.fig");
    QByteArray valoresABCD;
    for (int i = 1; i <= NumeroValoresUltimoABCD; ++i) valoresABCD += QByteArray::number(i * 10 + 2) + " \r\n";
    const QByteArray itemsDeLaEmpresa = "LEIDO 05 05 2025\r\n0000123"
                                        "Barra corrugada de la empresa                     KGS \r\n";
    const QString bancos = bodega + QStringLiteral("/ArchivoBancos.dat");
    const QString pedido = bodega + QStringLiteral("/PedidosSinFecha/0008.PEDIDO");
    const QByteArray banco = "20,12,255,255,255,\"Banco uno\",8,0,0\r\n";
    // The Torvalle catalogues and print settings, where that edition reads them.
    const QString mallas = programa + QStringLiteral("/torv.MLL2");
    const QString barras = programa + QStringLiteral("/torv.BRR2");
    const QString ajustes = programa + QStringLiteral("/Torv.KstImp");
    const QByteArray catalogoMallas = Contenido(mallas);
    const QByteArray catalogoBarras = Contenido(barras);
    const QByteArray variables = Contenido(ajustes);
    ASSERT_GT(tablas.size(), 100);
    ASSERT_GT(catalogoMallas.size(), 1000);
    ASSERT_GT(catalogoBarras.size(), 1000);
    ASSERT_GT(variables.size(), 1000);
    const auto noLeido = [](const QString& ruta, const QString& motivo) {
        return QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + motivo;
    };
    // Every .Cotizacion file under the warehouse folder.
    const auto cotizaciones = [this] {
        int n = 0;
        for (QDirIterator it(bodega, {QStringLiteral("*.Cotizacion")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++n;
        return QStringLiteral("<cotizaciones ") + QString::number(n) + QLatin1Char('>');
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        // The agreed prices of list 8, drawn up by "Precios", then priced again and saved as a quotation
        // as the preview does: every step stops with the reason instead of pricing the list anew.
        const auto precio = [&](bool torvalle) {
            return [&, torvalle] {
                EdicionActiva.Torvalle = torvalle;
                EdicionActiva.PreciosDeEmpresa = false;
                ConsecutivoCartilla[0][0] = 8;
                const ArchivoQueFalla archivo(falla, QStringLiteral("/8.precio"), precios.size());
                for (int i = 0; i < 3; ++i) dialogos.ResponderMensaje(vbOK);
                Precios_Click();
                ErrorCompartido = false;
                CalcularPreciosDeLaLista(0, 0, 1);
                const bool cotizada = GrabarCotizacion(0);
                return Visto(QStringLiteral("<") + ventanasMostradas.join(u'|') + QStringLiteral(">") +
                             (cotizada ? QStringLiteral("<cotizada>") : QString()) + cotizaciones());
            };
        };
        const QString precioNoLeido = noLeido(acordados, falla.motivo);
        const QString tresVeces = precioNoLeido + QLatin1Char('|') + precioNoLeido + QLatin1Char('|') + precioNoLeido;
        const Paso pasos[] = {
            {"precios acordados, edición que los graba", acordados, precios, precio(false),
             tresVeces + QStringLiteral("<><cotizaciones 0>")},
            {"precios acordados en Torvalle", acordados, precios, precio(true),
             tresVeces + QStringLiteral("<><cotizaciones 0>")},
            // Read at start, read again by "Abandonar", then "Guardar y continuar".
            {"tablas de complejidad", complejidades, tablas,
             [&] {
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/complejidades.txt"), tablas.size());
                 for (int i = 0; i < 4; ++i) dialogos.ResponderMensaje(vbOK);
                 LeerComplejidades();
                 LeerComplejidades();
                 const bool guardadas = GuardarComplejidades();
                 // The export grades lines with the tables: it refuses before asking for a file.
                 ExportarComplejidades({});
                 return Visto(guardadas ? QStringLiteral("<guardadas>") : QString());
             },
             noLeido(complejidades, falla.motivo) + QLatin1Char('|') + noLeido(complejidades, falla.motivo) +
                 QLatin1Char('|') + noLeido(complejidades, falla.motivo) + QLatin1Char('|') +
                 noLeido(complejidades, falla.motivo)},
            // The business's items file in the common-data folder: one that could not be looked at is
            // not fetched afresh from the items source over itself, and none is priced from.
            {"archivo de ítems de la empresa", comunes + QStringLiteral("/ITEMSTORV.TXT"), itemsDeLaEmpresa,
             [&] {
                 EdicionActiva.Torvalle = true;
                 EdicionActiva.PreciosDeEmpresa = true;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/ITEMSTORV.TXT"), itemsDeLaEmpresa.size());
                 dialogos.ResponderMensaje(vbOK);
                 CrearArchivosDePrecios();
                 return Visto(OperacionCancelada ? QStringLiteral("<cancelada>") : QString());
             },
             noLeido(comunes + QStringLiteral("/ITEMSTORV.TXT"), falla.motivo) + QStringLiteral("<cancelada>")},
            // Read at start, then "Guardar para todos los usuarios" in the mesh editor.
            {"catálogo de mallas", mallas, catalogoMallas,
             [&] {
                 EdicionActiva.Torvalle = true;
                 CarpetaLibrerias = programa;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.MLL2"), catalogoMallas.size());
                 dialogos.ResponderMensaje(vbOK);
                 dialogos.ResponderMensaje(vbOK);
                 bool leido = false;
                 LeerBaseDeDatosMallas(leido);
                 const bool guardado = GuardarMallasParaTodos();
                 return Visto((leido ? QStringLiteral("<leído>") : QString()) +
                              (guardado ? QStringLiteral("<guardado>") : QString()));
             },
             noLeido(mallas, falla.motivo) + QLatin1Char('|') + noLeido(mallas, falla.motivo)},
            // An order file carries the mesh types: not while the catalogue could not be read.
            {"archivo del pedido", pedido, "PEDIDO ANTERIOR\r\n",
             [&] {
                 EdicionActiva.Torvalle = true;
                 CarpetaLibrerias = programa;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.MLL2"), catalogoMallas.size());
                 dialogos.ResponderMensaje(vbOK);
                 dialogos.ResponderMensaje(vbOK);
                 bool leido = false;
                 LeerBaseDeDatosMallas(leido);
                 ArchivoPedido = pedido;
                 return Visto(CrearArchivoPedido() ? QStringLiteral("<creado>") : QString());
             },
             noLeido(mallas, falla.motivo) + QStringLiteral("|No fue posible escribir el archivo ") + pedido +
                 QLatin1Char('\r') + noLeido(mallas, falla.motivo)},
            // Without its bar types the program ends, as without the file, and says why.
            {"catálogo de barras", barras, catalogoBarras,
             [&] {
                 EdicionActiva.Torvalle = true;
                 CarpetaLibrerias = programa;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.BRR2"), catalogoBarras.size());
                 dialogos.ResponderMensaje(vbOK);
                 dialogos.ResponderMensaje(vbOK);
                 return Visto(Terminado([] { LeerBaseDeDatosBarras(0); }));
             },
             noLeido(barras, falla.motivo) + QStringLiteral("|El programa debe cerrarse<terminado>")},
            // The figure editor reads its remembered values as it opens and writes them as it closes.
            {"valores recordados del editor de figuras", memoriaFiguras, valores,
             [&] {
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/ultimo.fig"), valores.size());
                 dialogos.ResponderMensaje(vbOK);
                 dialogos.ResponderMensaje(vbOK);
                 LeerUltimaFigura(false);
                 const bool guardados = GuardarUltimaFigura();
                 return Visto(QStringLiteral("<") + QString::number(ValoresUltimaFigura[1]) + QLatin1Char('>') +
                              (guardados ? QStringLiteral("<guardados>") : QString()));
             },
             noLeido(memoriaFiguras, falla.motivo) + QLatin1Char('|') + noLeido(memoriaFiguras, falla.motivo) +
                 QStringLiteral("<9675>")},
            // The ABCD window keeps its own values apart: only its file fails, the figure editor's reads
            // whole, and the window's close does not write the defaults over the file it could not read.
            {"valores recordados de la ventana ABCD", memoriaABCD, valoresABCD,
             [&] {
                 Escribir(memoriaFiguras, valores);
                 LeerUltimaFigura(false);
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/ultimoABCD.fig"), valoresABCD.size());
                 dialogos.ResponderMensaje(vbOK);
                 dialogos.ResponderMensaje(vbOK);
                 LeerUltimoABCD();
                 const bool guardados = GuardarUltimoABCD();
                 return Visto(QStringLiteral("<") + QString::number(ValoresUltimaFigura[1]) + QLatin1Char('>') +
                              (guardados ? QStringLiteral("<guardados>") : QString()));
             },
             noLeido(memoriaABCD, falla.motivo) + QLatin1Char('|') + noLeido(memoriaABCD, falla.motivo) +
                 QStringLiteral("<11>")},
            {"bancos de producción", bancos, banco,
             [&] {
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/ArchivoBancos.dat"), banco.size());
                 dialogos.ResponderMensaje(vbOK);
                 LeerBancos(0);
                 return Visto(QString());
             },
             noLeido(bancos, falla.motivo)},
            // The session reads its print settings from the data folder, else from the program folder:
            // a data folder that could not be looked at is not passed over for the program's copy.
            {"sesión de listas", ajustes, variables,
             [&] {
                 EdicionActiva.Torvalle = true;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/Torv.KstImp"), variables.size());
                 dialogos.ResponderMensaje(vbOK);
                 return Visto(Terminado([] {
                     int16_t exito = 0;
                     IniciarSesionDeListas(exito, 0, 0, 0, 0);
                 }));
             },
             noLeido(falla.mirada != 0 ? bodega + QStringLiteral("/Torv.KstImp") : ajustes, falla.motivo) +
                 QStringLiteral("<terminado>")},
            {"ventana de clientes", clientes, listaDeClientes,
             [&] {
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/CLIENTESTorv.TXT"), listaDeClientes.size());
                 dialogos.ResponderMensaje(vbOK);
                 LeerClientes();
                 return Visto(QStringLiteral("<clientes ") + QString::number(NumeroClientes) + QLatin1Char('>'));
             },
             noLeido(clientes, falla.motivo) + QStringLiteral("<clientes 0>")},
        };
        for (const Paso& paso : pasos) Comprobar(paso);
    }
}

// A library or print-settings file that could not be read is not taken as the one open: the tables and
// settings in use stay, under their own name, so that neither the next save nor the program's exit
// writes them over the file they did not come from. Mesh types whose catalogue could not be read are
// not written at the exit either.
// The remembered values of the figure editor and of the ABCD window that could not be read are read
// again when the editor closes: with the folder back, the close takes the file's values, says so and
// writes nothing; the next close writes them. No restart is needed.
TEST_F(ArchivosEnteros, LosValoresRecordadosSeLeenDeNuevoCuandoLaCarpetaVuelve) {
    struct Memoria {
        const char* nombre;
        int numero;  // values in the file
        std::function<void()> leer;
        std::function<bool()> guardar;
        std::function<float()> primero;
    };
    const Memoria memorias[] = {
        {"ultimo.fig", NumeroValoresUltimaFigura, [] { LeerUltimaFigura(false); }, GuardarUltimaFigura,
         [] { return ValoresUltimaFigura[1]; }},
        {"ultimoABCD.fig", NumeroValoresUltimoABCD, LeerUltimoABCD, GuardarUltimoABCD,
         [] { return ValoresUltimoABCD[1]; }},
    };
    for (const Memoria& m : memorias) {
        const QString ruta = programa + QLatin1Char('/') + QLatin1String(m.nombre);
        // Written as the program writes them, so that the next close writes them back byte for byte.
        QByteArray valores;
        for (int i = 1; i <= m.numero; ++i) valores += " " + QByteArray::number(i * 10 + 1) + " \r\n";
        for (const FallaDeArchivo& falla : FallasDeArchivo()) {
            SCOPED_TRACE(std::string(m.nombre) + ", " + falla.caso);
            Escribir(ruta, valores);
            dialogos.Limpiar();
            {
                const ArchivoQueFalla archivo(falla, QLatin1Char('/') + QLatin1String(m.nombre), valores.size());
                dialogos.ResponderMensaje(vbOK);
                m.leer();
            }
            ASSERT_NE(m.primero(), 11.0f);  // the defaults stand in
            dialogos.ResponderMensaje(vbOK);
            EXPECT_FALSE(m.guardar());
            EXPECT_EQ(m.primero(), 11.0f);
            EXPECT_EQ(Contenido(ruta), valores);
            const QString noLeido =
                QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + falla.motivo;
            EXPECT_EQ(
                dialogos.TextosMostrados(),
                (QStringList{noLeido, QStringLiteral("Se leyó de nuevo el archivo ") + ruta +
                                          QStringLiteral(": se toman sus valores y los cambios no se guardaron")}));
            dialogos.Limpiar();
            EXPECT_TRUE(m.guardar());
            EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
            EXPECT_EQ(Contenido(ruta), valores);
        }
    }
}

TEST_F(ArchivosEnteros, LoQueNoSeLeyoNoSeGuardaEncimaDeSuArchivo) {
    const QString librerias = CarpetaTemporal() + QStringLiteral("/librerias");
    const QString barras = librerias + QStringLiteral("/otra.brr");
    const QString mallas = librerias + QStringLiteral("/otra.mll");
    const QString variables = librerias + QStringLiteral("/otras.KstImp");
    const QString ultimoMallas = programa + QStringLiteral("/ultimo.mll");
    const QByteArray libreriaBarras = Contenido(programa + QStringLiteral("/torv.BRR2"));
    const QByteArray libreriaMallas = Contenido(programa + QStringLiteral("/torv.MLL2"));
    const QByteArray ajustes = Contenido(programa + QStringLiteral("/Torv.KstImp"));
    const QByteArray mallasDelUsuario = "MALLAS DEL USUARIO\r\n";
    ASSERT_GT(libreriaBarras.size(), 1000);
    ASSERT_GT(libreriaMallas.size(), 1000);
    ASSERT_GT(ajustes.size(), 1000);
    const auto noLeido = [](const QString& ruta, const QString& motivo) {
        return QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + motivo;
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        const Paso pasos[] = {
            {"librería de barras abierta y guardada", barras, libreriaBarras,
             [&] {
                 ArchivoLibreriaBarras = CarpetaTemporal() + QStringLiteral("/en uso.brr");
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/otra.brr"), libreriaBarras.size());
                 dialogos.ResponderArchivo(barras);
                 dialogos.ResponderMensaje(vbOK);
                 const bool abierta = AbrirLibreriaDeBarras();
                 GuardarLibreriaBarras();
                 return Visto((abierta ? QStringLiteral("<abierta>") : QString()) + QLatin1Char('<') +
                              QFileInfo(ArchivoLibreriaBarras).fileName() + QLatin1Char('>'));
             },
             noLeido(barras, falla.motivo) + QStringLiteral("<en uso.brr>")},
            {"librería de mallas abierta y guardada", mallas, libreriaMallas,
             [&] {
                 ArchivoLibreriaMallas = CarpetaTemporal() + QStringLiteral("/en uso.mll");
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/otra.mll"), libreriaMallas.size());
                 dialogos.ResponderArchivo(mallas);
                 dialogos.ResponderMensaje(vbOK);
                 const bool abierta = AbrirLibreriaDeMallas();
                 GuardarLibreriaMallas();
                 return Visto((abierta ? QStringLiteral("<abierta>") : QString()) + QLatin1Char('<') +
                              QFileInfo(ArchivoLibreriaMallas).fileName() + QLatin1Char('>'));
             },
             noLeido(mallas, falla.motivo) + QStringLiteral("<en uso.mll>")},
            {"variables de impresión abiertas y guardadas", variables, ajustes,
             [&] {
                 ArchivoVariablesImpresion = CarpetaTemporal() + QStringLiteral("/en uso.KstImp");
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/otras.KstImp"), ajustes.size());
                 dialogos.ResponderArchivo(variables);
                 dialogos.ResponderMensaje(vbOK);
                 const bool abiertas = AbrirVariablesImpresion();
                 GuardarVariablesImpresion();
                 return Visto((abiertas ? QStringLiteral("<abiertas>") : QString()) + QLatin1Char('<') +
                              QFileInfo(ArchivoVariablesImpresion).fileName() + QLatin1Char('>'));
             },
             QStringLiteral("No fue posible abrir el archivo ") + variables + QLatin1Char('\r') + falla.motivo +
                 QStringLiteral("<en uso.KstImp>")},
            // The catalogue could not be read at start, nor as the program ends: the exit keeps the
            // last files, and the failure told at start is not told again.
            {"salida con el catálogo de mallas sin leer", ultimoMallas, mallasDelUsuario,
             [&] {
                 EdicionActiva.Torvalle = true;
                 CarpetaLibrerias = programa;
                 dialogos.ResponderMensaje(vbOK);
                 bool leido = false;
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.MLL2"), libreriaMallas.size());
                 LeerBaseDeDatosMallas(leido);
                 GuardarUltimosArchivos();
                 return Visto(leido ? QStringLiteral("<leído>") : QString());
             },
             noLeido(programa + QStringLiteral("/torv.MLL2"), falla.motivo)},
            // An edition whose list session reads its mesh types from the program folder's library:
            // one that could not be read ends the session with the reason, instead of going on without
            // mesh types and writing none over it at the exit.
            {"sesión de listas con ultimo.mll sin leer", ultimoMallas, libreriaMallas,
             [&] {
                 EdicionActiva = Edicion();
                 Escribir(programa + QStringLiteral("/ultimo.logo"), "logo");
                 Escribir(programa + QStringLiteral("/ultimo.brr"), libreriaBarras);
                 const ArchivoQueFalla archivo(falla, QStringLiteral("/ultimo.mll"), libreriaMallas.size());
                 dialogos.ResponderMensaje(vbOK);
                 QString fin = QStringLiteral("<sigue>");
                 try {
                     int16_t exito = 0;
                     IniciarSesionDeListas(exito, 0, 0, 0, 0);
                     GuardarUltimosArchivos();
                 } catch (const ProgramaTerminado&) {
                     fin = QStringLiteral("<terminado>");
                 }
                 return Visto(fin);
             },
             noLeido(ultimoMallas, falla.motivo) + QStringLiteral("<terminado>")},
        };
        for (const Paso& paso : pasos) Comprobar(paso);
    }
}

// Every file under the folders, by its path.
std::map<QString, QByteArray> TodosLosArchivos(const QStringList& carpetas) {
    std::map<QString, QByteArray> archivos;
    for (const QString& carpeta : carpetas) {
        QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            QFile f(ruta);
            archivos[ruta] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
        }
    }
    return archivos;
}

// A folder stands where a file should be: it is a file that cannot be read, never one that is missing.
// At each step a user takes there, the user is told the file and that it is a folder, and the step
// stops or refuses as it does for a file it cannot read: nothing is made up (prices, a new numbering,
// an empty file), no other folder is taken, and every file stays as it was, byte for byte.
TEST_F(ArchivosEnteros, UnaCarpetaEnLugarDelArchivoNoSeTomaPorUnoQueFalta) {
    const QString esCarpeta = QStringLiteral("\rEs una carpeta, no un archivo");
    const QString ultimos = bodega + QStringLiteral("/precios/Ultimos.precio");
    const QString cotizacion = bodega + QStringLiteral("/COTIZACIONES/8.precio");
    const QString preciosNuevos = bodega + QStringLiteral("/precios/9.precio");
    const QString items = comunes + QStringLiteral("/ITEMSTORV.TXT");
    const QString ajustes = CarpetaTemporal() + QStringLiteral("/ajustes.KstImp");
    const QString paquete = Carpeta(QStringLiteral("paquete"));
    const QString cartilla = CarpetaTemporal() + QStringLiteral("/obra.kvz");
    const QString ultimoMll = programa + QStringLiteral("/ultimo.mll");
    Carpeta(QStringLiteral("bodega0/precios"));
    Carpeta(QStringLiteral("bodega0/COTIZACIONES"));
    Escribir(secuencia, " 8 \r\n");
    // An edition whose list session takes the program folder's last files.
    Escribir(programa + QStringLiteral("/ultimo.logo"), "logo");
    Escribir(programa + QStringLiteral("/ultimo.brr"), Contenido(programa + QStringLiteral("/torv.BRR2")));
    struct Fila {
        const char* caso;
        QString archivo;  // where the folder stands
        std::function<QString()> hacer;
        QString esperado;
    };
    const Fila filas[] = {
        {"informe de aprobaciones", registro,
         [&] {
             dialogos.ResponderMensaje(vbOK);
             InformeAprobacion_Click();
             return Visto(QStringLiteral("<") + ventanasMostradas.join(u'|') + QStringLiteral(">"));
         },
         QStringLiteral("No fue posible leer el registro de aprobaciones ") + registro + esCarpeta +
             QStringLiteral("<>")},
        // No fictitious prices are made in its place, and none are priced with.
        {"últimos precios de la bodega", ultimos,
         [&] {
             EdicionActiva.PreciosDeEmpresa = false;
             dialogos.ResponderMensaje(vbOK);
             CrearArchivosDePrecios();
             return Visto(OperacionCancelada ? QStringLiteral("<cancelada>") : QString());
         },
         QStringLiteral("No fue posible ver si existe el archivo   ") + ultimos + esCarpeta +
             QStringLiteral("<cancelada>")},
        // The items are not fetched into another common-data folder.
        {"archivo de ítems de la empresa", items,
         [&] {
             EdicionActiva.Torvalle = true;
             EdicionActiva.PreciosDeEmpresa = true;
             dialogos.ResponderMensaje(vbOK);
             CrearArchivosDePrecios();
             return Visto((OperacionCancelada ? QStringLiteral("<cancelada>") : QString()) +
                          QStringLiteral("<datos comunes ") + CarpetaDatosComunes[0] + QLatin1Char('>'));
         },
         QStringLiteral("No fue posible leer el archivo ") + items + esCarpeta +
             QStringLiteral("<cancelada><datos comunes ") + comunes + QLatin1Char('>')},
        {"plantilla de los pedidos", bodega + QStringLiteral("/Estructuras/EstructuraPedidos.txt"),
         [&] {
             EdicionActiva.Torvalle = false;
             EdicionActiva.Vimbre = true;
             EdicionActiva.SubCodigo = 0;
             dialogos.ResponderMensaje(vbOK);
             const bool escrito = EscribirPedidoERP(CarpetaTemporal() + QStringLiteral("/0000000008.ESTRUCTURA"));
             return Visto(escrito ? QStringLiteral("<escrito>") : QString());
         },
         QStringLiteral("No fue posible leer el archivo ") + bodega +
             QStringLiteral("/Estructuras/EstructuraPedidos.txt") + esCarpeta},
        // The print settings in use are not written in their place.
        {"ajustes del paquete de despacho", ajustes,
         [&] {
             ArchivoVariablesImpresion = ajustes;
             QString error;
             const bool copiado = CopiarPaqueteDespacho(paquete + QStringLiteral("/norte.despacho"), Edicion{}, &error);
             return (copiado ? QStringLiteral("<copiado>") : QString()) + error;
         },
         QStringLiteral("No fue posible leer el archivo ") + ajustes + esCarpeta},
        // The quotation is looked at once the number 8 has been drawn: the number goes back.
        {"subir un pedido con su cotización", cotizacion,
         [&] {
             ConsecutivoCartilla[0][0] = 0;
             dialogos.ResponderMensaje(vbOK);  // create the order
             dialogos.ResponderMensaje(vbOK);
             SubirPedido();
             return Visto(Numero() + QStringLiteral("<") + ventanasMostradas.join(u'|') +
                          QStringLiteral("><guardada ") + QString::number(guardadas) + QLatin1Char('>'));
         },
         QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN|No fue posible ver si existe la cotización ") +
             cotizacion + esCarpeta + QStringLiteral("<número 0><><guardada 0>")},
        // A renumbering that is undone removes the new number's prices before giving the number back:
        // a folder there is not taken for no prices, and the number stays unused.
        {"precios del número nuevo", preciosNuevos,
         [&] {
             dialogos.ResponderMensaje(vbOK);
             return Visto(ElimineArchivosDePreciosyotros(9) ? QStringLiteral("<quitados>") : QString());
         },
         QStringLiteral("No fue posible ver si existe el archivo de precios ") + preciosNuevos + esCarpeta},
        // A sequence that could not be read is not started anew at 1.
        {"sacar un número", secuencia,
         [&] {
             ConsecutivoCartilla[0][0] = 0;
             dialogos.ResponderMensaje(vbOK);
             const bool sacado = PidaConsecutivo(1);
             return Visto((sacado ? QStringLiteral("<sacado>") : QString()) + Numero());
         },
         QStringLiteral("No fue posible ver si existe el archivo de consecutivos  ") + secuencia + esCarpeta +
             QStringLiteral("<número 0>")},
        // Ctrl+G does not ask for another name.
        {"guardar una cartilla", cartilla,
         [&] {
             ArchivoCartilla = cartilla;
             dialogos.ResponderMensaje(vbOK);
             archivoguardar_Click();
             return Visto(ErrorCompartido ? QStringLiteral("<no guardada>") : QString());
         },
         QStringLiteral("No fue posible leer el archivo ") + cartilla + esCarpeta + QStringLiteral("<no guardada>")},
        // No empty customers file is made in its place.
        {"ventana de clientes", clientes,
         [&] {
             dialogos.ResponderMensaje(vbOK);
             LeerClientes();
             return Visto(QStringLiteral("<clientes ") + QString::number(NumeroClientes) + QLatin1Char('>'));
         },
         QStringLiteral("No fue posible leer el archivo ") + clientes + esCarpeta + QStringLiteral("<clientes 0>")},
        {"sesión de listas con ultimo.mll", ultimoMll,
         [&] {
             EdicionActiva = Edicion();
             dialogos.ResponderMensaje(vbOK);
             return Visto(Terminado([] {
                 int16_t exito = 0;
                 IniciarSesionDeListas(exito, 0, 0, 0, 0);
             }));
         },
         QStringLiteral("No fue posible leer el archivo ") + ultimoMll + esCarpeta + QStringLiteral("<terminado>")},
    };
    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.caso);
        QFile::remove(fila.archivo);
        ASSERT_TRUE(QDir().mkpath(fila.archivo));
        Escribir(fila.archivo + QStringLiteral("/dentro.txt"), "lo que guarda la carpeta\r\n");
        const QStringList carpetas{CarpetaTemporal(), programa};
        const std::map<QString, QByteArray> antes = TodosLosArchivos(carpetas);
        const QString visto =
            QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] { return fila.hacer().toUtf8(); }));
        EXPECT_EQ(visto, fila.esperado);
        const std::map<QString, QByteArray> despues = TodosLosArchivos(carpetas);
        for (const auto& [ruta, bytes] : antes) {
            const auto hallado = despues.find(ruta);
            if (hallado == despues.end())
                ADD_FAILURE() << ruta.toStdString() << " is gone";
            else
                EXPECT_TRUE(hallado->second == bytes) << ruta.toStdString() << " changed";
        }
        for (const auto& [ruta, bytes] : despues)
            EXPECT_TRUE(antes.count(ruta)) << ruta.toStdString() << " was written";
        ASSERT_TRUE(QDir(fila.archivo).removeRecursively());
    }
}

}  // namespace
