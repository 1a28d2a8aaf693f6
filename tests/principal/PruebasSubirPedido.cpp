// The production-order upload, the lifting of the upload restriction, and the optimiser and price
// commands.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "EntornoPrincipal.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Almacen.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "erp/Precios.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Fechas.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "principal/Aprobaciones.h"
#include "principal/OptimizadorYPrecios.h"
#include "principal/Soportes.h"
#include "principal/SubirPedido.h"

namespace {

class PruebasSubirPedido : public PruebaPrincipal {
protected:
    void SetUp() override {
        PruebaPrincipal::SetUp();
        bodega = Carpeta(QStringLiteral("bodega0"));
        CarpetasBodega[0][0] = bodega;
        // Pricing runs before every order: the business's items file where it is fetched from.
        CarpetaDatosComunesRed[0] = Carpeta(QStringLiteral("comunes"));
        Escribir(CarpetaDatosComunesRed[0] + QStringLiteral("/ITEMSTORV.TXT"), "LEIDO 01 01 2026\r\n");
        DefinirBarraPrincipal();
        PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("1 3/8 6")});
        Cabeceras[0].Nit = QStringLiteral("900123");
        Cabeceras[0].DireccionFacturacion = QStringLiteral("C01");
        TextoAprobacion = QStringLiteral("Ana       ");
        ConsecutivoCartilla[0][0] = 57;
        RegistrarVentana(QStringLiteral("AsistentePedido"), [this]() {
            ventanasMostradas << QStringLiteral("AsistentePedido");
            modoVisto = ModoAsistentePedido;
            conFechaVisto = PedidoConFecha;
            if (cancelarAsistente) PedidoCancelado = true;
        });
        GuardarCartillaNumerada = [this](int16_t proteger) {
            guardados << proteger;
            return true;
        };
    }
    void Escribir(const QString& ruta, const QByteArray& contenido) {
        QDir().mkpath(QFileInfo(ruta).path());
        ASSERT_TRUE(ReemplazarArchivo(ruta, contenido));
    }
    QString bodega;
    bool modoVisto = false;
    bool conFechaVisto = false;
    bool cancelarAsistente = false;
    QList<int16_t> guardados;
};

TEST_F(PruebasSubirPedido, RechazosDeLaSubida) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
    };
    const std::vector<Caso> casos = {
        {"cliente vacío", [] { Cabeceras[0].Nit = QStringLiteral("   "); }, "El cliente es inválido"},
        {"sin aprobar", [] { TextoAprobacion = QStringLiteral("          "); }, "La cartilla no ha sido aprobada"},
        {"subida antes", [] { FechaSubida = FechaSubidaCartilla{5, 6, 2026}; },
         "La cartilla fue subida al SISTEMA el   6- 5- 2026   No pueden ser subida nuevamente"},
        {"subida un primero de mes", [] { FechaSubida = FechaSubidaCartilla{1, 6, 2026}; },
         "La cartilla fue subida al SISTEMA el   6- 1- 2026   No pueden ser subida nuevamente"},
        {"subida antes en Vimbre",
         [] {
             EdicionActiva = Edicion{};
             EdicionActiva.Vimbre = true;
             EdicionActiva.EdicionProtegeSubidas = true;
             FechaSubida = FechaSubidaCartilla{5, 6, 2026};
         },
         "La cartilla fue subida al UNOEE el   6- 5- 2026   No pueden ser subida nuevamente"},
    };
    // Through production with a date and without one alike.
    for (void (*comando)() : {ProduccionConFecha_Click, Produccionsinfecha_Click}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            dialogos.Limpiar();
            c.preparar();
            dialogos.ResponderMensaje(vbOK);
            comando();
            EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_TRUE(ventanasMostradas.isEmpty());
            EXPECT_TRUE(guardados.isEmpty());
            SetUp();
        }
    }
}

TEST_F(PruebasSubirPedido, SubidaConFechaPasaPorElAsistenteYGuarda) {
    dialogos.ResponderMensaje(vbNo);  // production centre
    ProduccionConFecha_Click();
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList{QStringLiteral("El centro de producción es el   C01   desea modificarlo")});
    EXPECT_EQ(dialogos.Mostrados()[0].botones, vbYesNo + vbInformation);
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("AsistentePedido")});
    EXPECT_TRUE(modoVisto);
    EXPECT_TRUE(conFechaVisto);
    EXPECT_FALSE(ModoAsistentePedido);
    EXPECT_EQ(guardados, QList<int16_t>{0});
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
    EXPECT_EQ(FechaCreacionPedido.Ano, Hoy().year() % 100);
    EXPECT_EQ(BodegaActual, 0);
}

TEST_F(PruebasSubirPedido, ConElGuardadoNumeradoLaCartillaQuedaEnSuCarpetaOSeDiceQueNo) {
    GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;
    dialogos.ResponderMensaje(vbNo);
    ProduccionConFecha_Click();
    EXPECT_TRUE(QFile::exists(bodega + QStringLiteral("/Cartillas_KESTRA/57.kvz")));

    SetUp();
    GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;
    // The wizard runs; then the schedule cannot be saved into a folder that does not exist.
    RegistrarVentana(QStringLiteral("AsistentePedido"), [] { CarpetasBodega[0][0] += QStringLiteral("/no-existe"); });
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    ProduccionConFecha_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("La cartilla  57 no fue guardada en su carpeta"));
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
}

TEST_F(PruebasSubirPedido, SinFechaYCambioDeCentro) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaCentroOperacion"));
    dialogos.ResponderMensaje(vbYes);
    Produccionsinfecha_Click();
    EXPECT_EQ(ventanasMostradas,
              (QStringList{QStringLiteral("FormaCentroOperacion"), QStringLiteral("AsistentePedido")}));
    EXPECT_FALSE(conFechaVisto);
}

TEST_F(PruebasSubirPedido, AsistenteCanceladoOAusenteDevuelveElNumeroYGuarda) {
    for (bool sinAsistente : {false, true}) {
        SCOPED_TRACE(sinAsistente);
        cancelarAsistente = true;
        if (sinAsistente) RegistrarVentana(QStringLiteral("AsistentePedido"), nullptr);
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbNo);
        ProduccionConFecha_Click();
        EXPECT_TRUE(PedidoCancelado);
        EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
        EXPECT_EQ(guardados.size(), 1);
        guardados.clear();
    }
}

TEST_F(PruebasSubirPedido, AsistenteCanceladoSinNumeroPrevioNoGuardaNiAvisaFallo) {
    ConsecutivoCartilla[0][0] = 0;
    cancelarAsistente = true;
    GuardarCartillaNumerada = GuardarCartillaPorElFlujoNumerado;
    dialogos.ResponderMensaje(vbNo);  // the production centre stays
    dialogos.ResponderMensaje(vbOK);
    ProduccionConFecha_Click();
    EXPECT_TRUE(PedidoCancelado);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    for (const QString& texto : dialogos.TextosMostrados())
        EXPECT_FALSE(texto.contains(QStringLiteral("no fue guardada")));
}

// A cancelled order gives back the number its own pass drew from the numbering file, and only while
// nobody drew after it; a typed number is never given back and nothing is asked again. A schedule
// renumbered because an order with its number is pending gives back the new number and keeps its own.
// Whatever the case, no number is handed out twice and the numbering file never holds less than 1.
TEST_F(PruebasSubirPedido, AlCancelarSoloSeDevuelveElNumeroSacadoSiNadieSacoOtro) {
    struct Caso {
        const char* caso;
        const char* antes;    // the numbering file before ("": none)
        int32_t tecleado;     // the number the user types (0: drawn from the file)
        int otros;            // numbers another computer draws while the wizard is open
        const char* despues;  // the numbering file after the cancelled pass ("": none)
        int32_t siguiente;    // the next number drawn
        int32_t previo = 0;   // the schedule's own number, with an order of that number pending: the
                              // pass renumbers it (0: the schedule has no number)
    };
    const Caso casos[] = {
        {"sacado y devuelto en seguida", " 8 ", 0, 0, " 8 ", 8},
        {"sacado sin archivo y devuelto", "", 0, 0, " 1 ", 1},
        {"sacado, otro sacó uno", " 7 ", 0, 1, " 9 ", 9},
        {"sacado, otro sacó dos", " 7 ", 0, 2, " 10 ", 10},
        {"tecleado", " 9 ", 57, 0, " 9 ", 9},
        {"tecleado, otro sacó uno", " 9 ", 57, 1, " 10 ", 10},
        {"tecleado con el archivo en 1", " 1 ", 5, 0, " 1 ", 1},
        {"tecleado sin archivo", "", 5, 0, "", 1},
        {"renumerada y devuelta", " 8 ", 0, 0, " 8 ", 8, 57},
        {"renumerada, otro sacó uno", " 7 ", 0, 1, " 9 ", 9, 57},
    };
    const QString pedidoPendiente = bodega + QStringLiteral("/PedidosSinFecha/0000000057.PEDIDO");
    const QString secuencia = bodega + QStringLiteral("/Secuencia.dat");
    const auto Archivo = [&]() -> QString {
        QFile f(secuencia);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).remove(QStringLiteral("\r\n"))
                                           : QString();
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        SetUp();
        QFile::remove(secuencia);
        QFile::remove(pedidoPendiente);
        if (*caso.antes) Escribir(secuencia, QByteArray(caso.antes) + "\r\n");
        ConsecutivoCartilla[0][0] = caso.previo;
        if (caso.previo > 0) {
            Escribir(pedidoPendiente, "x");
            RegistrarVentana(QStringLiteral("FormaPedidoExistente"), [] { CamposValor[0] = 1; });  // renumber
        }
        QList<int32_t> entregados;  // every number that a schedule keeps
        int32_t delPaso = 0;
        RegistrarVentana(QStringLiteral("AsistentePedido"), [&] {
            delPaso = ConsecutivoCartilla[0][0];
            // Another computer draws from the same file meanwhile.
            for (int i = 0; i < caso.otros; ++i) {
                const int32_t n = Archivo().trimmed().isEmpty() ? 1 : Archivo().trimmed().toInt();
                entregados << n;
                Escribir(secuencia, " " + QByteArray::number(n + 1) + " \r\n");
            }
            PedidoCancelado = true;
        });
        if (caso.tecleado > 0) {
            // An edition that asks for the number.
            EdicionActiva = Edicion{};
            EdicionActiva.Oxtal = true;
            Escribir(bodega + QStringLiteral("/precios/Ultimos.precio"), "0 1 1 2026\r\n");  // the prices it keeps
            dialogos.ResponderMensaje(vbOK);
            dialogos.ResponderMensaje(vbNo);
            dialogos.ResponderEntrada(QString::number(caso.tecleado));
        } else {
            dialogos.ResponderMensaje(vbNo);
            if (caso.previo == 0) dialogos.ResponderMensaje(vbOK);
        }
        ProduccionConFecha_Click();
        EXPECT_TRUE(PedidoCancelado);
        EXPECT_EQ(delPaso, caso.tecleado > 0 ? caso.tecleado : QString::fromLatin1(caso.antes).trimmed().toInt() + !*caso.antes);
        EXPECT_EQ(ConsecutivoCartilla[0][0], caso.previo);  // the cancelled schedule keeps the number it had
        EXPECT_EQ(Archivo(), QString::fromLatin1(caso.despues));
        EXPECT_EQ(QFile::exists(secuencia), *caso.despues != 0);
        // Nothing is asked again when the number is given back.
        EXPECT_EQ(dialogos.TextosMostrados().count(QStringLiteral("Desea generar automáticamente el consecutivo?")),
                  caso.tecleado > 0 ? 1 : 0);
        // The next schedule.
        EdicionActiva = Edicion{};
        EdicionActiva.Torvalle = true;
        ConsecutivoCartilla[0][0] = 0;
        ASSERT_TRUE(PidaConsecutivo(1));
        EXPECT_EQ(ConsecutivoCartilla[0][0], caso.siguiente);
        entregados << ConsecutivoCartilla[0][0];
        EXPECT_GE(Archivo().trimmed().toInt(), 1);
        QList<int32_t> distintos = entregados;
        std::sort(distintos.begin(), distintos.end());
        distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
        EXPECT_EQ(distintos.size(), entregados.size());
        EXPECT_TRUE(dialogos.Inesperados().isEmpty()) << dialogos.Inesperados().join(u'|').toStdString();
    }
}

TEST_F(PruebasSubirPedido, QWSinAprobadorSube) {
    EdicionActiva = Edicion{};
    EdicionActiva.QW = true;
    TextoAprobacion = QStringLiteral("          ");
    Escribir(bodega + QStringLiteral("/precios/Ultimos.precio"), "0 1 1 2026\r\n");  // the prices it keeps
    ProduccionConFecha_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("AsistentePedido")});
}

TEST_F(PruebasSubirPedido, CancelarLaOrdenDejaSinNumeroYSinGuardar) {
    ConsecutivoCartilla[0][0] = 0;
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderMensaje(vbCancel);
    ProduccionConFecha_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN"));
    EXPECT_EQ(dialogos.Mostrados().last().botones, vbOKCancel);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 0);
    EXPECT_TRUE(guardados.isEmpty());
    EXPECT_TRUE(ventanasMostradas.isEmpty());
}

TEST_F(PruebasSubirPedido, LosPreciosDeLaCotizacionPasanALaCartilla) {
    QDir().mkpath(bodega + QStringLiteral("/precios"));
    Escribir(bodega + QStringLiteral("/COTIZACIONES/57.precio"), "precios de la cotizacion\r\n");
    dialogos.ResponderMensaje(vbNo);
    ProduccionConFecha_Click();
    QFile copia(bodega + QStringLiteral("/precios/57.precio"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("precios de la cotizacion\r\n"));
    EXPECT_EQ(guardados.size(), 1);
}

TEST_F(PruebasSubirPedido, CopiaDePreciosFallidaSeDiceYNoSeHaceLaOrden) {
    // No "precios" folder: the copy cannot be written.
    Escribir(bodega + QStringLiteral("/COTIZACIONES/57.precio"), "x");
    dialogos.ResponderMensaje(vbNo);
    dialogos.ResponderMensaje(vbOK);
    ProduccionConFecha_Click();
    EXPECT_EQ(dialogos.TextosMostrados().last(),
              QStringLiteral("No fue posible copiar los precios de la cotización en ") +
                  UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\precios\\57.precio")) +
                  QStringLiteral("\rNo existe el archivo o la carpeta"));
    EXPECT_TRUE(ventanasMostradas.isEmpty());
    EXPECT_TRUE(guardados.isEmpty());
    EXPECT_EQ(ConsecutivoCartilla[0][0], 57);
}

// A quotation or a prices file that the system could not look at, or a quotation that could not be
// read, stops the order's upload with the system's reason: going on would send the order priced
// otherwise than quoted. The number the pass drew goes back to the numbering file. Without a quotation
// there is nothing to copy, whatever the prices folder: the upload goes on. Every case runs in a child
// process as a user without the administrator's rights, who may look into any folder.
TEST_F(PruebasSubirPedido, PreciosQueNoSePuedenVerNiLeerDetienenLaSubidaYDevuelvenElNumero) {
    const QString cotizaciones = bodega + QStringLiteral("/cotizaciones");  // found for "COTIZACIONES"
    const QString precios = bodega + QStringLiteral("/precios");
    const QString cotizacion = cotizaciones + QStringLiteral("/8.precio");
    const QString secuencia = bodega + QStringLiteral("/Secuencia.dat");
    const QString sinPermiso = QStringLiteral("\rNo tiene permiso para hacerlo en esa carpeta o archivo");
    const QFileDevice::Permissions ninguno;
    const QFileDevice::Permissions soloEntrar = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const struct {
        const char* caso;
        QString cerrada;                    // a folder with fewer rights ("": none)
        QFileDevice::Permissions permisos;  // its rights
        const char* nombre;                 // the quotation's name in its folder (nullptr: none)
        bool esCarpeta;                     // a folder stands in the quotation's place
        QString mensaje;                    // "": the upload goes on
        int mirada = 0;                     // the error a look at the quotation answers (0: none)
        int lectura = 0;                    // the error a read of the quotation answers from its first byte
    } casos[] = {
        {"carpeta de cotizaciones sin permiso", cotizaciones, ninguno, "8.precio", false,
         QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion + sinPermiso},
        // Only a listing finds the quotation written with other letter case.
        {"carpeta de cotizaciones que no se puede listar", cotizaciones, soloEntrar, "8.PRECIO", false,
         QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion + sinPermiso},
        // A folder in the quotation's place is a quotation that cannot be read, not one that is missing.
        {"cotización que es una carpeta", QString(), ninguno, "8.precio", true,
         QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion +
             QStringLiteral("\rEs una carpeta, no un archivo")},
        {"cotización que no se puede leer", QString(), ninguno, "8.precio", false,
         QStringLiteral("No fue posible leer la cotización ") + cotizacion +
             QStringLiteral("\rError de lectura o escritura en el dispositivo"),
         0, EIO},
        {"carpeta de precios sin permiso", precios, ninguno, "8.precio", false,
         QStringLiteral("No fue posible ver si existe el archivo de precios ") + precios + QStringLiteral("/8.precio") +
             sinPermiso},
        {"carpeta de precios sin permiso y sin cotización", precios, ninguno, nullptr, false, QString()},
        // A share whose server answers a look at the quotation with an error, not for lack of rights.
        {"cotización que no se puede ver por un error de la unidad", QString(), ninguno, "8.precio", false,
         QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion +
             QStringLiteral("\rError de lectura o escritura en el dispositivo"),
         EIO},
        {"cotización en una carpeta compartida que se perdió", QString(), ninguno, "8.precio", false,
         QStringLiteral("No fue posible ver si existe la cotización ") + cotizacion +
             QStringLiteral("\rSe perdió la conexión con la carpeta compartida"),
         ESTALE},
    };
    const QFileDevice::Permissions entrar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther;
    const QFileDevice::Permissions todos = entrar | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(CarpetaTemporal(), entrar));
    ConsecutivoCartilla[0][0] = 0;  // the number is drawn from the numbering file
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QDir(cotizaciones).removeRecursively();
        QDir(precios).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cotizaciones));
        ASSERT_TRUE(QDir().mkpath(precios));
        if (caso.esCarpeta) {
            ASSERT_TRUE(QDir().mkpath(cotizacion));
        } else if (caso.nombre) {
            Escribir(cotizaciones + QLatin1Char('/') + QLatin1String(caso.nombre), "precios de la cotizacion\r\n");
        }
        Escribir(secuencia, " 8 \r\n");
        // The numbering file, its lock and the copied prices are written as the other user.
        for (const QString& ruta : {bodega, cotizaciones, precios}) {
            ASSERT_TRUE(QFile::setPermissions(ruta, todos));
        }
        ASSERT_TRUE(QFile::setPermissions(secuencia, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                         QFileDevice::ReadOther | QFileDevice::WriteOther));
        if (!caso.cerrada.isEmpty()) {
            ASSERT_TRUE(QFile::setPermissions(caso.cerrada, caso.permisos));
        }
        const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return QByteArray("<sin cambiar de usuario>");
            std::optional<MiradaQueFalla> mirada;
            if (caso.mirada != 0) mirada.emplace(QStringLiteral("/cotizaciones/8.precio"), caso.mirada);
            std::optional<LecturaCortada> corte;
            if (caso.lectura != 0) corte.emplace(QStringLiteral("/cotizaciones/8.precio"), 0, caso.lectura);
            dialogos.ResponderMensaje(vbOK);  // create the order
            if (!caso.mensaje.isEmpty()) dialogos.ResponderMensaje(vbOK);
            SubirPedido();
            return (dialogos.TextosMostrados().join(u'|') + QStringLiteral("<número ") +
                    QString::number(ConsecutivoCartilla[0][0]) + QStringLiteral("><") + ventanasMostradas.join(u'|') +
                    QStringLiteral("><guardada ") + QString::number(guardados.size()) + QStringLiteral(">") +
                    dialogos.Inesperados().join(u'|'))
                .toUtf8();
        }));
        if (!caso.cerrada.isEmpty()) {
            ASSERT_TRUE(QFile::setPermissions(caso.cerrada, todos));
        }
        const QString antes = QStringLiteral("ESTÁ SEGURO DE CREAR UNA ORDEN DE PRODUCCIÓN");
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(visto, antes + QStringLiteral("<número 8><AsistentePedido><guardada 1>"));
        } else {
            EXPECT_EQ(visto, antes + QLatin1Char('|') + caso.mensaje + QStringLiteral("<número 0><><guardada 0>"));
        }
        // The drawn number is back in the numbering file when the upload stopped.
        QFile archivo(secuencia);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), caso.mensaje.isEmpty() ? QByteArray(" 9 \r\n") : QByteArray(" 8 \r\n"));
        EXPECT_FALSE(QFile::exists(precios + QStringLiteral("/8.precio")));
    }
}

// A schedule uploaded again while an order of its number is pending, answered "renumerar", takes a new
// number and its agreed prices with it. Agreed prices that could not be looked at or read whole stop the
// upload with the file and the reason: the new number goes back, no prices file is written under it
// (it would be priced anew from the list) and the agreed prices stay byte for byte. Alike in Torvalle
// and in an edition that writes the schedule's prices.
TEST_F(PruebasSubirPedido, RenumerarLlevaLosPreciosAcordadosOSeDetieneConElMotivo) {
    const QString acordados = bodega + QStringLiteral("/precios/8.precio");
    const QString nuevos = bodega + QStringLiteral("/precios/9.precio");
    const QString secuencia = bodega + QStringLiteral("/Secuencia.dat");
    const QByteArray precios =
        "2 15 3 2026 19 0 230  \"COP\"\r\n\"A1\",\"Barra corrugada\",999.5,\"KGS \"\r\n"
        "\"A2\",\"Malla electrosoldada\",888,\"UND \"\r\n";
    struct Caso {
        QString caso;
        const FallaDeArchivo* falla;  // nullptr: no failure of the share
        bool corteAlEmpezar;          // the read fails before its first byte
        QString motivo;               // "": the upload goes on
    };
    std::vector<Caso> casos = {{QStringLiteral("sin falla"), nullptr, false, QString()},
                               {QStringLiteral("lectura cortada al empezar"), nullptr, true,
                                QStringLiteral("Error de lectura o escritura en el dispositivo")}};
    for (const FallaDeArchivo& falla : FallasDeArchivo())
        casos.push_back({QString::fromUtf8(falla.caso), &falla, false, falla.motivo});
    const auto Contenido = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    };
    for (bool torvalle : {true, false}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE((caso.caso + (torvalle ? QStringLiteral(" en Torvalle") : QString())).toStdString());
            SetUp();
            guardados.clear();
            EdicionActiva.Torvalle = torvalle;
            EdicionActiva.PreciosDeEmpresa = false;
            QFile::remove(nuevos);
            Escribir(acordados, precios);
            Escribir(bodega + QStringLiteral("/PedidosSinFecha/0000000008.PEDIDO"), "x");
            Escribir(secuencia, " 9 \r\n");
            ConsecutivoCartilla[0][0] = 8;
            RegistrarVentana(QStringLiteral("FormaPedidoExistente"), [] { CamposValor[0] = 1; });  // renumber
            {
                std::optional<ArchivoQueFalla> archivo;
                std::optional<LecturaCortada> corte;
                if (caso.falla) archivo.emplace(*caso.falla, QStringLiteral("/precios/8.precio"), precios.size());
                if (caso.corteAlEmpezar) corte.emplace(QStringLiteral("/precios/8.precio"), 0);
                // The editions other than Torvalle ask whether the new number is drawn from the file.
                if (!torvalle) dialogos.ResponderMensaje(vbYes);
                if (!caso.motivo.isEmpty()) dialogos.ResponderMensaje(vbOK);
                SubirPedido();
            }
            EXPECT_TRUE(dialogos.Inesperados().isEmpty()) << dialogos.Inesperados().join(u'|').toStdString();
            EXPECT_EQ(Contenido(acordados), precios);
            QStringList textos;
            if (!torvalle) textos << QStringLiteral("Desea generar automáticamente el consecutivo?");
            if (!caso.motivo.isEmpty())
                textos << QStringLiteral("No fue posible leer el archivo ") + acordados + QLatin1Char('\r') +
                              caso.motivo;
            EXPECT_EQ(dialogos.TextosMostrados(), textos);
            if (caso.motivo.isEmpty()) {
                EXPECT_EQ(ConsecutivoCartilla[0][0], 9);
                EXPECT_EQ(Contenido(nuevos), precios);
                EXPECT_EQ(Contenido(secuencia), QByteArray(" 10 \r\n"));
                EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("AsistentePedido")});
                EXPECT_EQ(guardados.size(), 1);
            } else {
                EXPECT_EQ(ConsecutivoCartilla[0][0], 8);
                EXPECT_FALSE(QFile::exists(nuevos));
                EXPECT_EQ(Contenido(secuencia), QByteArray(" 9 \r\n"));  // the new number went back
                EXPECT_TRUE(ventanasMostradas.isEmpty());
                EXPECT_TRUE(guardados.isEmpty());
            }
        }
    }
}

// A renumbered upload whose wizard is cancelled takes the prices it copied away from the new number
// before giving the number back: the next schedule that draws it must not get them. When the new
// number's prices could not be looked at, they may still be there: the user is told, and the number is
// not given back but stays unused.
TEST_F(PruebasSubirPedido, RenumeradaCanceladaQuitaLosPreciosDelNumeroNuevoAntesDeDevolverlo) {
    const QString nuevos = bodega + QStringLiteral("/precios/9.precio");
    const QString secuencia = bodega + QStringLiteral("/Secuencia.dat");
    const QByteArray precios = "1 15 3 2026 19 0 230  \"COP\"\r\n\"A1\",\"Barra corrugada\",999.5,\"KGS \"\r\n";
    const struct {
        const char* caso;
        int mirada;          // the error a look at the new number's prices answers in the wizard (0: none)
        QString mensaje;     // "": nothing is said
        bool quedan;         // the new number's prices stay
        QByteArray despues;  // the numbering file after the pass
    } casos[] = {
        {"cancelada", 0, QString(), false, " 9 \r\n"},
        {"precios del número nuevo que no se pueden ver", EIO,
         QStringLiteral("No fue posible ver si existe el archivo de precios ") + nuevos +
             QStringLiteral("\rError de lectura o escritura en el dispositivo"),
         true, " 10 \r\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        SetUp();
        Escribir(bodega + QStringLiteral("/precios/8.precio"), precios);
        Escribir(bodega + QStringLiteral("/PedidosSinFecha/0000000008.PEDIDO"), "x");
        Escribir(secuencia, " 9 \r\n");
        ConsecutivoCartilla[0][0] = 8;
        RegistrarVentana(QStringLiteral("FormaPedidoExistente"), [] { CamposValor[0] = 1; });  // renumber
        std::optional<MiradaQueFalla> mirada;
        bool copiados = false;
        RegistrarVentana(QStringLiteral("AsistentePedido"), [&] {
            QFile f(nuevos);
            copiados = f.open(QIODevice::ReadOnly) && f.readAll() == precios;
            if (caso.mirada != 0) mirada.emplace(QStringLiteral("/precios/9.precio"), caso.mirada);
            PedidoCancelado = true;
        });
        if (!caso.mensaje.isEmpty()) dialogos.ResponderMensaje(vbOK);
        SubirPedido();
        mirada.reset();
        EXPECT_TRUE(copiados);
        EXPECT_EQ(dialogos.TextosMostrados(), caso.mensaje.isEmpty() ? QStringList() : QStringList{caso.mensaje});
        EXPECT_TRUE(dialogos.Inesperados().isEmpty()) << dialogos.Inesperados().join(u'|').toStdString();
        EXPECT_EQ(ConsecutivoCartilla[0][0], 8);
        EXPECT_EQ(QFile::exists(nuevos), caso.quedan);
        QFile archivo(secuencia);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), caso.despues);
    }
}

TEST_F(PruebasSubirPedido, PedidoPendienteSinFechaCanceladoNoGuarda) {
    Escribir(bodega + QStringLiteral("/PedidosSinFecha/0000000057.PEDIDO"), "x");
    QString numeroVisto;
    RegistrarVentana(QStringLiteral("FormaPedidoExistente"), [&]() {
        numeroVisto = CamposTexto[0];
        CamposValor[0] = 2;
    });
    dialogos.ResponderMensaje(vbNo);
    ProduccionConFecha_Click();
    EXPECT_EQ(numeroVisto, QStringLiteral(" 57"));
    EXPECT_TRUE(PedidoCancelado);
    EXPECT_TRUE(ventanasMostradas.isEmpty());
    EXPECT_TRUE(guardados.isEmpty());
}

TEST_F(PruebasSubirPedido, QuitarRestriccionBorraElPedidoSinFechaYLasMarcas) {
    const QString pedido = bodega + QStringLiteral("/PedidosSinFecha/0000000057.PEDIDO");
    Escribir(pedido, "x");
    FechaSubida = FechaSubidaCartilla{5, 6, 2026};
    HoraAprobacion = QStringLiteral("10:00");
    FechaAprobacion = FechaSubidaCartilla{1, 6, 2026};
    quitarunoee_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_FALSE(QFile::exists(pedido));
    EXPECT_EQ(TextoAprobacion, QStringLiteral("          "));
    EXPECT_EQ(HoraAprobacion, QStringLiteral("     "));
    EXPECT_EQ(FechaSubida.Dia, 0);
    EXPECT_EQ(FechaAprobacion.Ano, 0);
}

// An undated order that could not be looked at is not taken for one already gone: the restriction
// stays, with the reason, and the order is left where it was.
TEST_F(PruebasSubirPedido, QuitarRestriccionConElPedidoSinFechaQueNoSePudoVerSeNiega) {
    const QString pedido = bodega + QStringLiteral("/PedidosSinFecha/0000000057.PEDIDO");
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // nothing of the order is read
        SCOPED_TRACE(falla.caso);
        SetUp();
        dialogos.Limpiar();
        Escribir(pedido, "x");
        FechaSubida = FechaSubidaCartilla{5, 6, 2026};
        dialogos.ResponderMensaje(vbOK);
        {
            MiradaQueFalla mirada(QStringLiteral("0000000057.PEDIDO"), falla.mirada);
            quitarunoee_Click();
        }
        ASSERT_EQ(dialogos.TextosMostrados().size(), 1);
        EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("No fue posible eliminar el pedido ")));
        EXPECT_TRUE(dialogos.TextosMostrados()[0].endsWith(QStringLiteral("\r") + falla.motivo));
        EXPECT_TRUE(QFile::exists(pedido));
        EXPECT_EQ(TextoAprobacion, QStringLiteral("Ana       "));
        EXPECT_EQ(FechaSubida.Dia, 5);
    }
}

TEST_F(PruebasSubirPedido, QuitarRestriccionSinPoderEstablecerLaFechaSeNiega) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
    };
    const std::vector<Caso> casos = {
        {"sin número", [] { ConsecutivoCartilla[0][0] = 0; }},
        {"carpeta de datos inaccesible", [this] { CarpetasBodega[0][0] = bodega + QStringLiteral("/no-existe"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        dialogos.Limpiar();
        FechaSubida = FechaSubidaCartilla{5, 6, 2026};
        c.preparar();
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        quitarunoee_Click();
        ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
        EXPECT_EQ(dialogos.TextosMostrados()[0], QStringLiteral("Solo pueden subirse de nuevo al sistema los pedidos "
                                                                "que no tienen fechas establecidas para producción"));
        EXPECT_EQ(TextoAprobacion, QStringLiteral("Ana       "));
        EXPECT_EQ(FechaSubida.Dia, 5);
    }
}

TEST_F(PruebasSubirPedido, OptimizadorDevuelveLaCarpetaDelCentroCero) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaResultadoOptimizador"));
    for (bool conAlmacen : {false, true}) {
        SCOPED_TRACE(conAlmacen);
        if (conAlmacen) Escribir(programa + QStringLiteral("/ALMACEN.ALM"), "1\r\n");
        ventanasMostradas.clear();
        Optimizador_Click();
        EXPECT_EQ(CarpetasBodega[0][0], bodega);
        EXPECT_TRUE(RutaAlmacen.endsWith(QStringLiteral("ALMACEN.ALM")));
        EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaResultadoOptimizador")});
    }
}

// A stock file that could not be looked at or read never turns the optimisation into the one without
// stock: the file and the reason are told, nothing is optimised and no result is shown; the data folder
// of centre 0 is given back all the same.
TEST_F(PruebasSubirPedido, OptimizadorSinExistenciasLeidasSeDetieneConElMotivo) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaResultadoOptimizador"));
    const QString ruta = programa + QStringLiteral("/ALMACEN.ALM");
    const QByteArray contenido = "EXISTENCIAS PLANTA 1\r\n12 6 10 9 4\r\n";
    Escribir(ruta, contenido);
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        ventanasMostradas.clear();
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        ExistenciasLeidas = true;
        {
            const ArchivoQueFalla archivo(falla, QStringLiteral("/ALMACEN.ALM"), contenido.size());
            Optimizador_Click();
        }
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{MensajeNoSePudoLeer(ruta, falla.motivo)});
        EXPECT_TRUE(ventanasMostradas.isEmpty());
        EXPECT_FALSE(ExistenciasLeidas);
        EXPECT_EQ(CarpetasBodega[0][0], bodega);
    }
    // Read whole, the result is shown with the stock of this run.
    ventanasMostradas.clear();
    dialogos.Limpiar();
    Optimizador_Click();
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaResultadoOptimizador")});
    EXPECT_TRUE(ExistenciasLeidas);
}

TEST_F(PruebasSubirPedido, PreciosSoloDeUnaCartillaAprobada) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaPreciosDeLaCartilla"));
    TextoAprobacion = QStringLiteral("  ");
    Elementos(0, 1).Cantidad = 7;
    dialogos.ResponderMensaje(vbOK);
    Precios_Click();
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("La cartilla no ha sido aprobada")});
    EXPECT_EQ(Elementos(0, 1).Cantidad, 7);
    EXPECT_TRUE(ventanasMostradas.isEmpty());

    TextoAprobacion = QStringLiteral("Ana");
    Precios_Click();
    EXPECT_EQ(Elementos(0, 1).Cantidad, 1);
    EXPECT_EQ(NumerosDeCartillas[0], 57);
    EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaPreciosDeLaCartilla")});
}

// Prices whose file could not be looked at or read whole are not priced with, in Torvalle as in an
// edition that writes the schedule's prices: "Precios", and the pricing after it (as the preview prices
// before a quotation), say the file and the reason, show nothing, price nothing and write nothing. With
// the share back, the next "Precios" reads the file again and prices with it, without a restart.
TEST_F(PruebasSubirPedido, PreciosQueNoSeLeyeronNoSePrecianYSeLeenDeNuevoAlVolverLaCarpeta) {
    const QString acordados = bodega + QStringLiteral("/precios/8.precio");
    const QString ultimos = bodega + QStringLiteral("/precios/Ultimos.precio");
    const QByteArray precios = "1 15 3 2026 19 0 230  \"COP\"\r\n\"A1\",\"Barra corrugada\",999.5,\"KGS \"\r\n";
    const QByteArray lista = "1 1 1 2026 19 0 200\r\n\"A1\",\"De la lista\",5,\"KGS \"\r\n";
    const auto Contenido = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        for (bool torvalle : {true, false}) {
            // The agreed prices of list 8 fail; or the last prices, with no agreed prices for the list.
            for (bool tabla : {false, true}) {
                SCOPED_TRACE(std::string(falla.caso) + (torvalle ? " en Torvalle" : "") +
                             (tabla ? " (últimos precios)" : " (precios acordados)"));
                SetUp();
                RegistrarVentanaDePrueba(QStringLiteral("FormaPreciosDeLaCartilla"));
                EdicionActiva.Torvalle = torvalle;
                EdicionActiva.PreciosDeEmpresa = false;
                ConsecutivoCartilla[0][0] = 8;
                // The schedule's bar, a standard bar of 6 m, is the item A1.
                TipoBarra& barra = Barras[1];
                barra.NumeroLongitudes = 1;
                barra.LongitudEstandar[1] = 6;
                barra.RefLongitud[0][1] = QStringLiteral("A1");
                barra.RefFigurada[0] = QStringLiteral("A1");
                barra.UnidadEstandar = QStringLiteral("KGS ");
                barra.UnidadFigurado = QStringLiteral("KGS ");
                QFile::remove(acordados);
                if (!tabla) Escribir(acordados, precios);
                Escribir(ultimos, lista);
                const QString ruta = tabla ? ultimos : acordados;
                const QByteArray contenido = tabla ? lista : precios;
                {
                    const ArchivoQueFalla archivo(
                        falla, tabla ? QStringLiteral("/Ultimos.precio") : QStringLiteral("/8.precio"),
                        contenido.size());
                    for (int i = 0; i < 3; ++i) dialogos.ResponderMensaje(vbOK);
                    Precios_Click();
                    ErrorCompartido = false;
                    CalcularPreciosDeLaLista(0, 0, 1);
                }
                // The last prices are looked at before they are read.
                const QString noLeido =
                    (tabla && falla.mirada != 0 ? QStringLiteral("No fue posible ver si existe el archivo   ")
                                                : QStringLiteral("No fue posible leer el archivo ")) +
                    ruta + QLatin1Char('\r') + falla.motivo;
                EXPECT_EQ(dialogos.TextosMostrados(), QStringList(tabla ? 3 : 2, noLeido));
                EXPECT_TRUE(OperacionCancelada);
                EXPECT_TRUE(ventanasMostradas.isEmpty());
                EXPECT_EQ(PreciosDeLaCartilla[0].NumeroItems, 0);
                EXPECT_EQ(Contenido(ruta), contenido);
                EXPECT_EQ(QFile::exists(acordados), !tabla);

                // The share is back.
                dialogos.Limpiar();
                Precios_Click();
                EXPECT_TRUE(dialogos.TextosMostrados().isEmpty())
                    << dialogos.TextosMostrados().join(u'|').toStdString();
                EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaPreciosDeLaCartilla")});
                const DatosCotizacion& r = PreciosDeLaCartilla[0];
                ASSERT_EQ(r.NumeroItems, 1);
                EXPECT_EQ(r.Codigo[1], QStringLiteral("A1"));
                EXPECT_FLOAT_EQ(r.Precio[1], tabla ? 5.0f : 999.5f);
                ErrorCompartido = false;
                CalcularPreciosDeLaLista(0, 0, 1);
                EXPECT_FALSE(OperacionCancelada);
                EXPECT_TRUE(dialogos.TextosMostrados().isEmpty())
                    << dialogos.TextosMostrados().join(u'|').toStdString();
                // The edition that writes the schedule's prices has written them.
                EXPECT_EQ(Contenido(acordados).contains(tabla ? "\"A1\",\"De la lista\",5,"
                                                              : "\"A1\",\"Barra corrugada\",999.5,"),
                          !torvalle || !tabla);
            }
        }
    }
}

// The template read whole that cannot be written as the last prices is told with where it went and the
// system's reason.
TEST_F(PruebasSubirPedido, PlantillaDePreciosQueNoSeCopiaDiceElMotivo) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaPreciosDeLaCartilla"));
    EdicionActiva = Edicion{};  // the general edition: prices from the last prices
    const QString plantilla = programa + QStringLiteral("/figurador.precio");
    Escribir(plantilla, "1 1 1 2026 19 0 200\r\n\"A1\",\"De la plantilla\",7.5,\"KGS \"\r\n");
    // A file where the prices folder goes.
    QDir(bodega + QStringLiteral("/precios")).removeRecursively();
    Escribir(bodega + QStringLiteral("/precios"), "no es una carpeta");
    // The prices are made twice, each time with the copy refused, the made-up prices and their writes.
    for (int i = 0; i < 14; ++i) dialogos.ResponderMensaje(vbOK);
    Precios_Click();
    const QStringList textos = dialogos.TextosMostrados();
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.first().startsWith(QStringLiteral("No fue posible copiar el archivo ") + plantilla +
                                          QStringLiteral("  en  ")))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.first().endsWith(QStringLiteral("Ultimos.precio\rUna parte de la ruta no es una carpeta")))
        << textos.first().toStdString();
}

// Without last prices the program folder's template becomes them. A template that could not be looked
// at or read whole is no missing template: "Precios" says the file and the reason, makes up no prices,
// writes no last prices and shows no prices; with the template read, the list is priced from it.
TEST_F(PruebasSubirPedido, PlantillaDePreciosQueNoSeLeyoNoDaPreciosFicticios) {
    const QByteArray contenido = "1 1 1 2026 19 0 200\r\n\"A1\",\"De la plantilla\",7.5,\"KGS \"\r\n";
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        SetUp();
        const QString plantilla = programa + QStringLiteral("/figurador.precio");
        const QString ultimos = bodega + QStringLiteral("/precios/Ultimos.precio");
        RegistrarVentanaDePrueba(QStringLiteral("FormaPreciosDeLaCartilla"));
        EdicionActiva = Edicion{};  // the general edition: prices from the last prices
        QDir(bodega + QStringLiteral("/precios")).removeRecursively();
        Escribir(plantilla, contenido);
        {
            const ArchivoQueFalla archivo(falla, QStringLiteral("/figurador.precio"), contenido.size());
            dialogos.ResponderMensaje(vbOK);
            dialogos.ResponderMensaje(vbOK);
            Precios_Click();
        }
        const QString noLeida =
            QStringLiteral("No fue posible leer el archivo ") + plantilla + QLatin1Char('\r') + falla.motivo;
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeida, noLeida}));
        EXPECT_TRUE(dialogos.Inesperados().isEmpty()) << dialogos.Inesperados().join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(ultimos));
        EXPECT_FALSE(QFile::exists(bodega + QStringLiteral("/precios/57.precio")));
        EXPECT_TRUE(ventanasMostradas.isEmpty());

        // The share is back: the next "Precios" reads the template.
        dialogos.Limpiar();
        Precios_Click();
        EXPECT_TRUE(dialogos.TextosMostrados().isEmpty()) << dialogos.TextosMostrados().join(u'|').toStdString();
        QFile copia(ultimos);
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), contenido);
        EXPECT_EQ(ventanasMostradas, QStringList{QStringLiteral("FormaPreciosDeLaCartilla")});
    }
}

// Fictitious prices list every mesh type and are written as the last prices: while the mesh catalogue
// could not be read they are not made, and once it reads they hold its types.
TEST_F(PruebasSubirPedido, SinElCatalogoDeMallasLeidoNoSeHacenPreciosFicticios) {
    RegistrarVentanaDePrueba(QStringLiteral("FormaPreciosDeLaCartilla"));
    // An edition with the mesh catalogue and no business price list: prices from the last prices.
    const auto edicion = [this] {
        EdicionActiva = Edicion{};
        EdicionActiva.Torvalle = EdicionActiva.EdicionProtegeSubidas = true;
        CarpetaLibrerias = programa;
    };
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        SetUp();
        edicion();
        QByteArray bytes;
        ASSERT_TRUE(LeerArchivoEntero(BuscarSinMayusculas(programa + QStringLiteral("/torv.MLL2")), bytes));
        const QString catalogo = RutaLocal(RutaBaseDeDatosMallas());
        ASSERT_FALSE(catalogo.isEmpty());
        Escribir(catalogo, bytes);
        const QString nombre = QStringLiteral("/") + QFileInfo(catalogo).fileName();
        bool leido = false;
        {
            const ArchivoQueFalla archivo(falla, nombre, bytes.size());
            dialogos.ResponderMensaje(vbOK);
            LeerBaseDeDatosMallas(leido, true);
            ASSERT_FALSE(leido);
            ASSERT_FALSE(MallasNoLeidas.isEmpty());
            dialogos.Limpiar();
            dialogos.ResponderMensaje(vbOK);
            dialogos.ResponderMensaje(vbOK);
            Precios_Click();
        }
        // The catalogue's reader works in the program's warehouse folder, as at start.
        const QString ultimos = RutaLocal(UnirRuta(CarpetaBodegaActual(), QStringLiteral("\\precios\\Ultimos.precio")));
        const QString noLeido = MensajeNoSePudoLeer(catalogo, falla.motivo);
        EXPECT_EQ(dialogos.TextosMostrados(), (QStringList{noLeido, noLeido}));
        EXPECT_FALSE(QFile::exists(ultimos));
        EXPECT_TRUE(ventanasMostradas.isEmpty());

        // The share is back: the catalogue is read again and the fictitious prices hold its types.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        Precios_Click();
        EXPECT_TRUE(MallasNoLeidas.isEmpty());
        EXPECT_TRUE(dialogos.TextosMostrados().contains(QStringLiteral("Se creó un archivo de precios ficticio")))
            << dialogos.TextosMostrados().join(u'|').toStdString();
        QFile precios(ultimos);
        ASSERT_TRUE(precios.open(QIODevice::ReadOnly));
        // The shipped types have no references: the mesh items take the place of the bars' empty one.
        EXPECT_TRUE(precios.readAll().contains("\"Malla super especial\""));
        MallasNoLeidas.clear();
    }
}

}  // namespace
