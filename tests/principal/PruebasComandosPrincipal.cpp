// The main window's file, unit and exit commands and the start-up helpers, run without windows on a
// temporary copy of the shipped program folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivosPedido.h"
#include "archivos/CatalogosEdicion.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/AyudasCartilla.h"
#include "cartilla/Cartilla.h"
#include "catalogos/Barras.h"
#include "catalogos/Clientes.h"
#include "catalogos/Mallas.h"
#include "comun/Entorno.h"
#include "comun/EstadoCartilla.h"
#include "comun/ImprimirTexto.h"
#include "comun/LecturaCortada.h"
#include "comun/ProcesoLimitado.h"
#include "comun/TextosDeQtEnEspanol.h"
#include "editores/EdicionMallas.h"
#include "elementos/ImportarElementos.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/Edicion.h"
#include "entorno/Unidades.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/Terminar.h"
#include "principal/ComandosCartilla.h"
#include "principal/ComandosPrincipal.h"

namespace {

class ComandosPrincipal : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        Ventanas() = VentanasPrincipal();
        Ventanas().PonerTitulo = [this](const QString& t) { titulo = t; };
        RespuestaCompartida.clear();
        RutaLineaComandos.clear();
        TituloVentanaPrincipal = TituloPrograma;
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido) << dialogos.TextosMostrados().join(QStringLiteral(" / ")).toStdString();
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, -1, 0);
        ASSERT_NE(exito, 0) << dialogos.TextosMostrados().join(QStringLiteral(" / ")).toStdString();
        Cabecera1.clear();
        Cabecera2.clear();
        CambiosSinGuardar = false;
        ErrorCompartido = false;
    }
    void TearDown() override {
        Ventanas() = VentanasPrincipal();
        PesoEnLibras = false;
        LongitudEnPies = false;
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        PruebaKestra::TearDown();
    }
    QString Ruta(const QString& nombre) { return QDir(CarpetaTemporal()).filePath(nombre); }

    // A schedule of two elements with lines the shipped catalogue knows.
    void CartillaDePrueba() {
        const QStringList lineas1 = {FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0),
                                     FormatearLinea(QStringLiteral("2 3/8 9"), 0, 0)};
        PonerElemento(1, QStringLiteral("VIGA 1"), lineas1);
        PonerElemento(2, QStringLiteral("COLUMNA"), {FormatearLinea(QStringLiteral("4 E 3/8 .2x.3"), 0, 0)});
        NumeroGrupos = 2;
        Grupos[2].Nombre = QStringLiteral("PISO 1");
        for (int g : {1, 2}) {
            Grupos[static_cast<size_t>(g)].Cantidad[1] = 3;
            Grupos[static_cast<size_t>(g)].Cantidad[2] = 1;
        }
        Cabeceras[0].NombreObra = QStringLiteral("TORRE");
        Cabeceras[0].Cabecera1 = QStringLiteral("PISO 2");
        CambiosSinGuardar = true;
    }
    void PonerElemento(int e, const QString& nombre, const QStringList& lineas) {
        ElementoCartilla& el = Elementos(0, e);
        el.Nombre = nombre;
        el.Cantidad = 1;
        el.NumeroLineas = static_cast<int16_t>(lineas.size());
        for (int i = 0; i < lineas.size(); ++i) el.Lineas[static_cast<size_t>(i + 1)] = lineas[i];
        NumeroElementos[0] = static_cast<int16_t>(std::max<int>(NumeroElementos[0], e));
    }
    // Names and lines of the open schedule, one text per element.
    static QStringList Contenido() {
        QStringList c;
        for (int e = 1; e <= NumeroElementos[0]; ++e) {
            const ElementoCartilla& el = Elementos(0, e);
            QString t = el.Nombre + QStringLiteral(" |");
            for (int i = 1; i <= el.NumeroLineas; ++i)
                t += QStringLiteral(" ") + el.Lineas[static_cast<size_t>(i)] + QStringLiteral(" |");
            c << t;
        }
        return c;
    }
    static QString Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The example schedule, holding the nine mesh types of the catalogue, opened as the program opens
    // it and saved as losa.kvz with a mesh type of its own: M-131's record named M-139 and changed by
    // `cambiar`, used by the lines of a new element LOSA. Answers the schedule's path.
    QString CartillaConMallaPropia(const std::function<void(TipoMalla&)>& cambiar, const QStringList& lineas) {
        const QString ruta = Ruta(QStringLiteral("losa.kvz"));
        EXPECT_TRUE(QFile::copy(programa + QStringLiteral("/ejemplo vigas y columnas.kvz"), ruta));
        dialogos.ResponderArchivo(ruta);
        ArchivoAbrir_Click();
        EXPECT_EQ(NumeroErroresLectura, 0);
        const int16_t m131 = IndiceMallaPorNomenclatura(QStringLiteral("M-131"));
        EXPECT_GT(m131, 0);
        TipoMalla propia = Mallas[size_t(m131)];
        propia.Nomenclatura[1] = QStringLiteral("M-139");
        cambiar(propia);
        ++NumeroMallas;
        Mallas[size_t(NumeroMallas)] = propia;
        const int losa = NumeroElementos[0] + 1;
        QStringList formateadas;
        for (const QString& linea : lineas) formateadas << FormatearLinea(linea, 0, 0);
        PonerElemento(losa, QStringLiteral("LOSA"), formateadas);
        Grupos[1].Cantidad[size_t(losa)] = 1;
        archivoguardar_Click();
        EXPECT_FALSE(ErrorCompartido);
        return ruta;
    }

    // Runs of a session whose shared folder drops and comes back. PrepararCorridas makes losa.kvz (the
    // example schedule with M-139, a second name of M-131 that no catalogue has, used by its lines) and
    // the folder every run starts from, with `ultimoMll` as the last mesh table an earlier session left
    // (none when empty); answers the schedule's path.
    QString PrepararCorridas(const QByteArray& ultimoMll = QByteArray());
    // One run in a child process, from those files, in the edition `poner` makes: the session starts
    // and opens the schedule with the edition's mesh catalogue failing as `falla` says (nullptr: nothing
    // fails); then the folder is back and `trasVolver` takes the user's steps. `alArrancar`, when given,
    // runs before the session, with nothing failing (the start check, which puts the libraries where the
    // edition keeps them). Answers what was seen and every file of the program folder, with the schedule
    // and the order file.
    std::pair<QString, std::map<QString, QByteArray>> CorrerTrasVolverLaCarpeta(
        const std::function<void(Edicion&)>& poner, const FallaDeArchivo* falla,
        const std::function<QStringList()>& trasVolver, const std::function<void()>& alArrancar = nullptr);

    // "Guardar para todos los usuarios" as the user gives it: marked not read, it first reads the
    // catalogue again and writes nothing; given again, it asks and writes.
    bool GuardarParaTodos() {
        if (!MallasNoLeidas.isEmpty() && GuardarMallasParaTodos()) return false;
        dialogos.ResponderMensaje(vbYes);
        return GuardarMallasParaTodos();
    }

    QString programa;
    QString titulo;
};

TEST_F(ComandosPrincipal, LaLineaDeComandosPierdeSusComillasExteriores) {
    struct Caso {
        const char* entrada;
        const char* salida;
    };
    const Caso casos[] = {
        {"\"C:\\obras\\torre norte.kvz\"", "C:\\obras\\torre norte.kvz"},
        {"C:\\obras\\torre.kvz\"", "C:\\obras\\torre.kvz"},
        {"\"C:\\obras\\torre.kvz", "C:\\obras\\torre.kvz"},
        {"\"", ""},
        {"\"\"", ""},
        {"a\"b", "a\"b"},
        {"\"\"x\"\"", "\"x\""},
        {"sin comillas.kvz", "sin comillas.kvz"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(QuitarComillasLineaComandos(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.entrada;
}

TEST_F(ComandosPrincipal, LaRevisionRegionalPasaConCualquierIdiomaDelEscritorio) {
    const QLocale antes;
    for (const char* nombre : {"de_DE", "es_CO", "fr_FR", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(nombre)));
        EXPECT_NO_THROW(ReviseLaConfiguracionRegional()) << nombre;
    }
    QLocale::setDefault(antes);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(ComandosPrincipal, LaAsociacionRegistraElTipoKvzParaElUsuario) {
    EXPECT_TRUE(Asociar(programa + QStringLiteral("\\"), programa + QStringLiteral("\\archivokestra.ico"),
                        QStringLiteral("Listas de Figuración KESTRA"), QStringLiteral(".KVZ")));
    const QString datos = QString::fromUtf8(qgetenv("XDG_DATA_HOME"));
    const QString entrada = Leer(datos + QStringLiteral("/applications/kestra-kvz.desktop"));
    const QString mime = Leer(datos + QStringLiteral("/mime/packages/kestra-kvz.xml"));
    EXPECT_TRUE(entrada.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entrada.contains(QStringLiteral("MimeType=application/x-kestra-kvz;\n")));
    EXPECT_TRUE(entrada.contains(QStringLiteral("Name=Listas de Figuración KESTRA\n")));
    // The program quoted, the file handed over as one argument.
    EXPECT_TRUE(entrada.contains(QRegularExpression(QStringLiteral("\nExec=\"[^\"\n]+\" %f\n"))))
        << entrada.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("type=\"application/x-kestra-kvz\"")));
    EXPECT_TRUE(mime.contains(QStringLiteral("pattern=\"*.kvz\" case-sensitive=\"false\"")));
    EXPECT_TRUE(mime.contains(QStringLiteral("Archivos de tipo Listas de Figuración KESTRA")));
}

// The user's list of default applications is rewritten with every other line kept: a list the system
// could not look at, or whose read failed part-way, stops the association with the system's reason
// and is left as it was, never written anew or cut to the lines that arrived.
TEST_F(ComandosPrincipal, LaAsociacionNoReescribeUnaListaQueNoLeyoEntera) {
    const QByteArray configuracionAntes = qgetenv("XDG_CONFIG_HOME");
    const QString configuracion = QDir(CarpetaTemporal()).filePath(QStringLiteral("configuracion"));
    ASSERT_TRUE(QDir().mkpath(configuracion));
    qputenv("XDG_CONFIG_HOME", configuracion.toUtf8());
    // No desktop tool is found: the program writes the list itself (xdg-mime would write it otherwise).
    const QByteArray caminoAntes = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(CarpetaTemporal() + QStringLiteral("/sin_programas")));
    const QString lista = configuracion + QStringLiteral("/mimeapps.list");
    QByteArray antes = "[Default Applications]\n";
    for (int i = 0; i < 300; ++i) antes += "application/x-otro" + QByteArray::number(i) + "=otro.desktop\n";
    for (const FallaDeArchivo& caso : FallasDeArchivo()) {
        SCOPED_TRACE(caso.caso);
        {
            QFile f(lista);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(antes), antes.size());
        }
        QString motivo;
        bool asociado = true;
        {
            const ArchivoQueFalla falla(caso, QStringLiteral("/mimeapps.list"), antes.size());
            asociado = Asociar(programa + QStringLiteral("\\"), programa + QStringLiteral("\\archivokestra.ico"),
                               QStringLiteral("Listas de Figuración KESTRA"), QStringLiteral(".KVZ"), &motivo);
        }
        EXPECT_FALSE(asociado);
        EXPECT_TRUE(motivo.endsWith(lista + QStringLiteral(": ") + caso.motivo)) << motivo.toStdString();
        EXPECT_EQ(Leer(lista).toUtf8(), antes);
    }
    qputenv("XDG_CONFIG_HOME", configuracionAntes);
    qputenv("PATH", caminoAntes);
}

TEST_F(ComandosPrincipal, LaPreguntaDeCambiosSoloSeHaceConElementosYCambios) {
    struct Caso {
        bool conElementos;
        bool cambios;
        int respuesta;  // 0: no question expected
        bool errorEsperado;
        bool cambiosEsperados;
    };
    const Caso casos[] = {
        {false, true, 0, false, true},
        {true, false, 0, false, false},
        {true, true, vbNo, false, false},
        {true, true, vbCancel, true, true},
    };
    for (const Caso& c : casos) {
        NumeroElementos[0] = 0;
        if (c.conElementos) CartillaDePrueba();
        CambiosSinGuardar = c.cambios;
        ErrorCompartido = false;
        RespuestaCompartida = QStringLiteral("999");
        dialogos.Limpiar();
        if (c.respuesta != 0) dialogos.ResponderMensaje(c.respuesta);
        RevisionDeSalidaOportuna();
        EXPECT_EQ(ErrorCompartido, c.errorEsperado) << c.respuesta;
        EXPECT_EQ(CambiosSinGuardar, c.cambiosEsperados) << c.respuesta;
        if (c.respuesta == 0) {
            EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
            EXPECT_EQ(RespuestaCompartida, QStringLiteral("999"));
        } else {
            ASSERT_EQ(dialogos.Mostrados().size(), 1);
            EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("Desea salvar los cambios?"));
            EXPECT_EQ(dialogos.Mostrados()[0].titulo, QStringLiteral("LISTAS DE FIGURACION"));
            EXPECT_EQ(dialogos.Mostrados()[0].botones & 7, vbYesNoCancel);
            EXPECT_EQ(RespuestaCompartida, QString::number(c.respuesta));
        }
    }
}

TEST_F(ComandosPrincipal, UnGuardadoFallidoAlSalirDejaElProgramaAbiertoConSusCambios) {
    CartillaDePrueba();
    const QStringList antes = Contenido();
    dialogos.ResponderMensaje(vbYes);  // save the changes
    dialogos.ResponderArchivo(Ruta(QStringLiteral("no/existe/la/carpeta/torre.kvz")));
    dialogos.ResponderMensaje(vbOK);     // the writer's message
    EXPECT_TRUE(MDIForm_QueryUnload());  // the window stays open
    EXPECT_TRUE(CambiosSinGuardar);
    EXPECT_TRUE(ArchivoCartilla.isEmpty());
    EXPECT_EQ(Contenido(), antes);
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral("/ultimo.mll")));
}

TEST_F(ComandosPrincipal, SalirSinGuardarEscribeLosUltimosArchivosYTermina) {
    CartillaDePrueba();
    for (const char* n : {"/ultimo.brr", "/ultimo.mll", "/ultimo.KstImp"})
        QFile::remove(programa + QString::fromLatin1(n));
    dialogos.ResponderMensaje(vbNo);
    EXPECT_THROW(MDIForm_QueryUnload(), ProgramaTerminado);
    for (const char* n : {"/ultimo.brr", "/ultimo.mll", "/ultimo.KstImp"})
        EXPECT_TRUE(QFile::exists(programa + QString::fromLatin1(n))) << n;
}

TEST_F(ComandosPrincipal, CancelarGuardarComoNoEscribeNadaYConservaLosCambios) {
    CartillaDePrueba();
    dialogos.ResponderArchivo(QString());
    archivoguardar_Click();
    EXPECT_TRUE(ErrorCompartido);
    EXPECT_TRUE(CambiosSinGuardar);
    EXPECT_TRUE(ArchivoCartilla.isEmpty());
    EXPECT_TRUE(QDir(CarpetaTemporal()).entryList({QStringLiteral("*.kvz")}, QDir::Files).isEmpty());
    ASSERT_EQ(dialogos.Mostrados().size(), 1);
    // A schedule without file proposes the work name and header line 1.
    EXPECT_EQ(dialogos.Mostrados()[0].tipo, DialogosGuionados::Tipo::GuardarArchivo);
}

TEST_F(ComandosPrincipal, ElNombrePropuestoNoLlevaSeparadoresNiCaracteresProhibidos) {
    struct Caso {
        const char* obra;
        const char* cabecera;
        const char* propuesto;
    };
    const Caso casos[] = {
        {"TORRE", "PISO 2", "TORRE_PISO 2"},
        {"OBRA 1/2", "EJE A\\B", "OBRA 1_2_EJE A_B"},
        {"C:", "\"NORTE\" <1>?*|", "C___NORTE_ _1____"},
        {"..", "..", ".._"},
    };
    for (const Caso& c : casos) {
        Cabeceras[0].NombreObra = QString::fromUtf8(c.obra);
        Cabeceras[0].Cabecera1 = QString::fromUtf8(c.cabecera);
        const QString p = NombrePropuestoCartilla();
        EXPECT_EQ(p, QString::fromUtf8(c.propuesto)) << c.obra;
        EXPECT_FALSE(p.contains(QLatin1Char('/')) || p.contains(QLatin1Char('\\')));
    }
}

TEST_F(ComandosPrincipal, GuardarComoYAbrirDevuelvenLaMismaCartilla) {
    CartillaDePrueba();
    const QStringList antes = Contenido();
    const auto grupo1 = Grupos[1].Cantidad;
    const QString ruta = Ruta(QStringLiteral("torre norte.kvz"));
    dialogos.ResponderArchivo(ruta);
    ArchivoGuardarComo_Click();
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_FALSE(CambiosSinGuardar);
    EXPECT_EQ(ArchivoCartilla, ruta);
    EXPECT_EQ(titulo, ruta);
    ASSERT_TRUE(QFile::exists(ruta));

    ArchivoNuevo_Click();  // no changes: no question; the new schedule gets its first element
    ASSERT_EQ(NumeroElementos[0], 1);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("Nuevo Elemento"));
    EXPECT_TRUE(ArchivoCartilla.isEmpty());
    CambiosSinGuardar = false;

    dialogos.ResponderArchivo(ruta);
    ArchivoAbrir_Click();
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(Grupos[1].Cantidad[1], grupo1[1]);
    EXPECT_EQ(Grupos[1].Cantidad[2], grupo1[2]);
    EXPECT_EQ(ArchivoCartilla, ruta);
    EXPECT_EQ(ArchivoCartillaAbierto, ruta);
    EXPECT_EQ(titulo, ruta);
    EXPECT_FALSE(CambiosSinGuardar);
    EXPECT_EQ(Cabeceras[0].NombreObra, QStringLiteral("TORRE"));
}

TEST_F(ComandosPrincipal, AbrirLeeLasCartillasDeTexto) {
    for (const char* nombre : {"cartilla_texto_registros.kvz", "cartilla_bloques.kvz"}) {
        NumeroElementos[0] = 0;
        CambiosSinGuardar = false;
        const QString ruta = Ruta(QString::fromLatin1(nombre));
        QFile::remove(ruta);
        ASSERT_TRUE(QFile::copy(Fixture(QString::fromLatin1(nombre)), ruta));
        dialogos.Limpiar();
        dialogos.ResponderArchivo(ruta);
        if (QString::fromLatin1(nombre).contains(QStringLiteral("bloques"))) {
            dialogos.ResponderMensaje(vbOK);  // its rejected line
            dialogos.ResponderMensaje(vbOK);  // its element without lines
        }
        ArchivoAbrir_Click();
        EXPECT_GE(NumeroElementos[0], 1) << nombre << " "
                                         << dialogos.TextosMostrados().join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(ArchivoCartilla, ruta);
        EXPECT_EQ(titulo, ruta);
        EXPECT_FALSE(CambiosSinGuardar);
    }
}

TEST_F(ComandosPrincipal, UnaCartillaLeidaMuestraSusDatosGeneralesConLaMarcaDeLectura) {
    QStringList marcas;
    Ventanas().MostrarDatosGenerales = [&marcas] { marcas << RespuestaCompartida; };
    // A schedule in a text layout: always.
    const QString texto = Ruta(QStringLiteral("texto.kvz"));
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("cartilla_texto_registros.kvz")), texto));
    dialogos.ResponderArchivo(texto);
    ArchivoAbrir_Click();
    ASSERT_FALSE(ErrorCompartido);
    EXPECT_EQ(marcas, QStringList{"LLENEME"});

    // A binary schedule: only while it has no schedule number. With the local numbering the number
    // is not taken from the file, so a schedule read never has one.
    struct Caso {
        bool numeracionLocal;
        int32_t numero;
        bool muestra;
    };
    int k = 0;
    for (const Caso c : {Caso{false, 0, true}, Caso{false, 15, false}, Caso{true, 15, true}}) {
        SCOPED_TRACE(testing::Message() << c.numeracionLocal << " " << c.numero);
        EdicionActiva.EdicionNumeracionLocal = c.numeracionLocal;
        CartillaDePrueba();
        ConsecutivoCartilla[0][0] = c.numero;
        const QString binaria = Ruta(QStringLiteral("binaria%1.kvz").arg(++k));
        dialogos.ResponderArchivo(binaria);
        ArchivoGuardarComo_Click();
        ASSERT_FALSE(ErrorCompartido);
        marcas.clear();
        CambiosSinGuardar = false;
        RespuestaCompartida = MarcaDatosClienteCartilla;
        ConsecutivoCartilla[0][0] = 99;
        dialogos.ResponderArchivo(binaria);
        ArchivoAbrir_Click();
        ASSERT_FALSE(ErrorCompartido);
        EXPECT_EQ(marcas, c.muestra ? QStringList{"LLENEME"} : QStringList{});
    }

    // A file that cannot be read shows nothing.
    marcas.clear();
    dialogos.ResponderArchivo(Ruta(QStringLiteral("no_existe.kvz")));
    dialogos.ResponderMensaje(vbOK);
    ArchivoAbrir_Click();
    EXPECT_TRUE(marcas.isEmpty());
}

TEST_F(ComandosPrincipal, ImportarEnUnaCartillaNuevaDejaSoloLosElementosImportados) {
    CartillaDePrueba();
    const QString otra = Ruta(QStringLiteral("otra obra.kvz"));
    dialogos.ResponderArchivo(otra);
    ArchivoGuardarComo_Click();
    ASSERT_FALSE(ErrorCompartido);
    const QStringList importados = Contenido();

    ArchivoNuevo_Click();
    ASSERT_EQ(NumeroElementos[0], 1);
    CambiosSinGuardar = false;
    dialogos.ResponderArchivo(otra);
    Importar_Click();
    EXPECT_EQ(Contenido(), importados);
    EXPECT_TRUE(CambiosSinGuardar);  // the imported elements are in no file yet
    // The group quantities moved up with their elements.
    ASSERT_EQ(NumeroGrupos, 2);
    EXPECT_EQ(Grupos[2].Nombre, QStringLiteral("PISO 1"));
    for (int g : {1, 2}) {
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[1], 3) << g;
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[2], 1) << g;
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[3], 0) << g;
    }
    EXPECT_EQ(dialogos.Mostrados().last().titulo, QStringLiteral("Importar Archivo KVZ"));

    // Into a schedule whose first element has lines: everything stays and the import follows.
    dialogos.ResponderArchivo(otra);
    Importar_Click();
    EXPECT_EQ(Contenido().size(), 4);
    EXPECT_EQ(Contenido().mid(0, 2), importados);
    EXPECT_EQ(ArchivoCartilla, QString());  // the import does not change the schedule's file
    // Cancel imports nothing, and neither does a file that is no schedule: neither marks a change.
    CambiosSinGuardar = false;
    dialogos.ResponderArchivo(QString());
    Importar_Click();
    EXPECT_EQ(Contenido().size(), 4);
    const QString notas = Ruta(QStringLiteral("notas.txt"));
    {
        QFile f(notas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Notas de la obra\r\nLlamar al ingeniero\r\n");
    }
    dialogos.Limpiar();
    dialogos.ResponderArchivo(notas);
    dialogos.ResponderMensaje(vbOK);
    Importar_Click();
    EXPECT_EQ(Contenido().size(), 4);
    EXPECT_EQ(dialogos.TextosMostrados().size(), 2);  // the open dialog and one message
    EXPECT_FALSE(CambiosSinGuardar);
}

TEST_F(ComandosPrincipal, UnArchivoIlegibleDejaLaCartillaAbiertaComoEstaba) {
    // The schedule open now was saved; a damaged file then fails to open.
    CartillaDePrueba();
    const QString buena = Ruta(QStringLiteral("buena.kvz"));
    dialogos.ResponderArchivo(buena);
    ArchivoGuardarComo_Click();
    ASSERT_FALSE(ErrorCompartido);
    Elementos(0, 2).Nombre = QStringLiteral("COLUMNA CAMBIADA");
    CambiosSinGuardar = true;
    const QStringList antes = Contenido();

    struct Caso {
        QByteArray contenido;
        bool existe;
        bool desdeLineaDeComandos;
    };
    QByteArray danada("norvk-quantelo\r\n");
    danada.append(QByteArray(40, '\x7f'));
    // Bytes of no text at all, control characters among them.
    QByteArray azar;
    uint32_t semilla = 12345;
    for (int i = 0; i < 600; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        azar.append(char(semilla >> 16));
    }
    // Notes: text, but neither the record layout nor the block layout.
    const QByteArray notas(
        "Notas de la obra\r\nLlamar al ingeniero el lunes\r\nRevisar planos 3 y 4\r\n12 3/8 6 L L\r\n");
    const Caso casos[] = {
        {danada, true, false}, {QByteArray(), false, true}, {azar, true, false},
        {notas, true, false},  {QByteArray(), true, false}, {QByteArray("KESTRA\0\x01\x02\r\n", 11), true, false},
    };
    int k = 0;
    for (const Caso& c : casos) {
        const QString mala = Ruta(QStringLiteral("mala%1.kvz").arg(++k));
        if (c.existe) {
            QFile f(mala);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenido);
        }
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbNo);  // do not save the changes
        if (c.desdeLineaDeComandos)
            RutaLineaComandos = mala;
        else
            dialogos.ResponderArchivo(mala);
        dialogos.ResponderMensaje(vbOK);  // the reader's message
        ArchivoAbrir_Click();
        EXPECT_TRUE(ErrorCompartido) << k;
        EXPECT_EQ(Contenido(), antes) << k;
        EXPECT_EQ(ArchivoCartilla, buena) << k;
        EXPECT_EQ(titulo, buena) << k;
        EXPECT_EQ(TituloVentanaPrincipal, buena) << k;
        EXPECT_TRUE(CambiosSinGuardar) << k;
        EXPECT_TRUE(RutaLineaComandos.isEmpty()) << k;
        // The question, the open dialog unless the path came from the command line, the reader's message.
        ASSERT_EQ(dialogos.TextosMostrados().size(), c.desdeLineaDeComandos ? 2 : 3) << k;
        EXPECT_TRUE(dialogos.TextosMostrados().last().contains(mala))
            << dialogos.TextosMostrados().last().toStdString();
        // The file is named once, and nothing of its bytes reaches the message.
        EXPECT_EQ(dialogos.TextosMostrados().last().count(mala), 1) << k;
        const QString mensaje = dialogos.TextosMostrados().last();
        for (const QChar ch : mensaje)
            EXPECT_TRUE(ch.isPrint() || ch == u'\r' || ch == u'\n') << k << " " << int(ch.unicode());
    }
    // Saving now writes the schedule that stayed open over its own file, not over the damaged one.
    dialogos.Limpiar();
    archivoguardar_Click();
    EXPECT_FALSE(ErrorCompartido);
    EXPECT_EQ(QFile(Ruta(QStringLiteral("mala1.kvz"))).size(), danada.size());
}

TEST_F(ComandosPrincipal, UnArchivoQueNoSePuedeAbrirDiceElMotivo) {
    // Qt's own texts in Spanish, as the program runs. Whichever way a schedule is opened, with nothing
    // open, the message names the file and says why.
    TextosDeQtEnEspanol espanol;
    ASSERT_TRUE(espanol.Cargados());
    QDir().mkpath(Ruta(QStringLiteral("carpeta")));
    QDir().mkpath(Ruta(QStringLiteral("carpeta.kvz")));
    const struct {
        const char* nombre;
        const char* motivo;
    } casos[] = {
        {"no-existe.kvz", "No existe el archivo o la carpeta"},
        {"carpeta", "Es una carpeta, no un archivo"},
        {"carpeta.kvz", "Es una carpeta, no un archivo"},
    };
    enum class Camino { LineaDeComandos, DialogoAbrir, Importar, ListaDeImportacion };
    const struct {
        const char* nombre;
        Camino camino;
        const char* mensaje;
    } caminos[] = {
        // The command line is also how the desktop opens a schedule that is double-clicked.
        {"command line", Camino::LineaDeComandos, "No se pudo abrir el archivo "},
        {"open dialog", Camino::DialogoAbrir, "No se pudo abrir el archivo "},
        {"import command", Camino::Importar, "No fue posible abrir el archivo "},
        {"element names of the import window", Camino::ListaDeImportacion, "No fue posible abrir el archivo "},
    };
    for (const auto& camino : caminos) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(camino.nombre) + " " + c.nombre);
            const QString ruta = Ruta(QString::fromLatin1(c.nombre));
            dialogos.Limpiar();
            int dialogosAntes = 0;
            if (camino.camino == Camino::LineaDeComandos) {
                RutaLineaComandos = ruta;
            } else if (camino.camino != Camino::ListaDeImportacion) {
                dialogos.ResponderArchivo(ruta);
                dialogosAntes = 1;
            }
            dialogos.ResponderMensaje(vbOK);
            switch (camino.camino) {
                case Camino::LineaDeComandos:
                case Camino::DialogoAbrir:
                    ArchivoAbrir_Click();
                    EXPECT_TRUE(ErrorCompartido);
                    break;
                case Camino::Importar: Importar_Click(); break;
                case Camino::ListaDeImportacion: {
                    QStringList nombres;
                    EXPECT_FALSE(LeerNombresElementosImportar(ruta, nombres));
                    break;
                }
            }
            ASSERT_EQ(dialogos.TextosMostrados().size(), dialogosAntes + 1);
            EXPECT_EQ(dialogos.TextosMostrados().last(), QString::fromLatin1(camino.mensaje) + ruta +
                                                             QStringLiteral("\r") + QString::fromUtf8(c.motivo));
        }
    }
}

TEST_F(ComandosPrincipal, NuevoSeDetieneSiLaCartillaNoSePudoGuardar) {
    struct Caso {
        int respuesta;
        const char* archivo;  // answer of the save dialog; nullptr: none asked
        bool reiniciada;
    };
    const Caso casos[] = {
        {vbCancel, nullptr, false},
        {vbYes, "", false},                      // Save As cancelled
        {vbYes, "no/hay/carpeta/x.kvz", false},  // the write failed
        {vbNo, nullptr, true},
    };
    for (const Caso& c : casos) {
        NumeroElementos[0] = 0;
        CartillaDePrueba();
        Cabecera1 = QStringLiteral("CABECERA");
        const QStringList antes = Contenido();
        dialogos.Limpiar();
        dialogos.ResponderMensaje(c.respuesta);
        if (c.archivo != nullptr) {
            const QString a = QString::fromUtf8(c.archivo);
            dialogos.ResponderArchivo(a.isEmpty() ? a : Ruta(a));
            if (!a.isEmpty()) dialogos.ResponderMensaje(vbOK);
        }
        ArchivoNuevo_Click();
        if (c.reiniciada) {
            ASSERT_EQ(NumeroElementos[0], 1);
            EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("Nuevo Elemento"));
            EXPECT_TRUE(Cabecera1.isEmpty());
            EXPECT_TRUE(CambiosSinGuardar);  // the new element marks the schedule as changed
        } else {
            EXPECT_EQ(Contenido(), antes) << c.respuesta;
            EXPECT_EQ(Cabecera1, QStringLiteral("CABECERA")) << c.respuesta;
            EXPECT_TRUE(CambiosSinGuardar) << c.respuesta;
        }
    }
}

TEST_F(ComandosPrincipal, LasUnidadesVanYVuelvenConLasMismasLineas) {
    CartillaDePrueba();
    const QStringList antes = Contenido();
    const float pesoMetro = Barras[1].W[1];
    QStringList marcas;
    Ventanas().MarcarItem = [&marcas](const QString& item, bool m) {
        marcas << item + (m ? QStringLiteral("+") : QStringLiteral("-"));
    };
    libras_Click();
    EXPECT_TRUE(PesoEnLibras);
    EXPECT_NE(Barras[1].W[1], pesoMetro);
    libras_Click();  // twice converts once
    kilogramos_Click();
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_FLOAT_EQ(Barras[1].W[1], pesoMetro);
    EXPECT_EQ(Contenido(), antes);

    // The mesh catalogue and the standard sheet size go to feet and back with the lines.
    ASSERT_GE(NumeroMallas, 1);
    Mallas[1].AnchoEstandar = 2.35f;
    Mallas[1].SeparacionLongitudinal = 0.15f;
    AnchoEstandarMallas = 2.35f;
    pies_Click();
    EXPECT_TRUE(LongitudEnPies);
    EXPECT_NE(Contenido(), antes);
    EXPECT_NEAR(Mallas[1].AnchoEstandar, 2.35 / 0.3048, 1e-4);
    EXPECT_NEAR(Mallas[1].SeparacionLongitudinal, 0.15 / 0.3048, 1e-4);
    EXPECT_NEAR(AnchoEstandarMallas, 2.35 / 0.3048, 1e-4);
    pies_Click();
    metros_Click();
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_NEAR(Mallas[1].AnchoEstandar, 2.35, 1e-5);
    EXPECT_NEAR(AnchoEstandarMallas, 2.35, 1e-5);
    // Lengths come back to metres with every line as it was.
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(marcas, QStringList({"kilogramos-", "libras+", "kilogramos+", "libras-", "metros-", "pies+", "metros+",
                                   "pies-"}));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());  // the menu commands show no notice
}

TEST_F(ComandosPrincipal, GuardarEnPiesYLibrasAvisaYDejaLaCartillaEnMetros) {
    CartillaDePrueba();
    libras_Click();
    pies_Click();
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    SeleccionarKilogramos(-1);
    SeleccionarMetros(-1);
    EXPECT_EQ(dialogos.TextosMostrados(),
              QStringList({"Las unidades fueron cambiadas a KILOGRAMOS", "Las unidades fueron cambiadas a METROS"}));
    dialogos.Limpiar();
    SeleccionarKilogramos(-1);  // already in kilograms: nothing
    SeleccionarMetros(-1);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());

    libras_Click();
    pies_Click();
    const QString ruta = Ruta(QStringLiteral("pies.kvz"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderArchivo(ruta);
    archivoguardar_Click();
    EXPECT_EQ(dialogos.TextosMostrados().mid(0, 2),
              QStringList({"Las unidades fueron cambiadas a METROS", "Las unidades fueron cambiadas a KILOGRAMOS"}));
    EXPECT_FALSE(PesoEnLibras);
    EXPECT_FALSE(LongitudEnPies);
    EXPECT_FALSE(CambiosSinGuardar);
}

TEST_F(ComandosPrincipal, LaBarraDeLaCartillaSeBuscaPorDiametroResistenciaYNombre) {
    auto barra = [](TipoBarra& b, const char* nombre, float diametro, float fy) {
        b = TipoBarra();
        b.Nomenclatura[1] = QString::fromLatin1(nombre);
        b.Diametro = diametro;
        b.Fy = fy;
    };
    struct Caso {
        const char* nombreCartilla;
        float diametro;
        float fy;
        int16_t porNombre;
        int16_t esperado;
    };
    // Working types: 1 "N12" 12 mm Fy 420, 2 "M12" 12.2 mm Fy 420, 3 "N16" 16 mm Fy 520.
    const Caso casos[] = {
        {"m12", 12.1f, 0, 0, 2},                               // two candidates: the one sharing a name (case aside)
        {"X", 12.1f, 0, 0, 0},                                 // two candidates, no name shared
        {"X", 16.0f, 0, 0, 3},                                 // one candidate
        {"X", 16.0f, 420, 0, 0},                               // Fy must be equal
        {"N16", 16.2f, 520, -1, 3}, {"X", 16.0f, 520, -1, 0},  // by name only
        {"N12", 12.4f, 0, 0, 2},                               // 12.4 - 12.0 > 0.3: only the 12.2 type qualifies
    };
    barra(Barras[1], "N12", 12.0f, 420);
    barra(Barras[2], "M12", 12.2f, 420);
    barra(Barras[3], "N16", 16.0f, 520);
    NumeroBarras = 3;
    for (const Caso& c : casos) {
        barra(BarrasCartilla[1], c.nombreCartilla, c.diametro, c.fy);
        NumeroBarrasCartilla = 1;
        EXPECT_EQ(BarraListasSegunDiametroImportado(1, c.porNombre), c.esperado)
            << c.nombreCartilla << " " << c.diametro;
    }
    // The schedule's hooks override the matched working type's only.
    barra(BarrasCartilla[1], "N16", 16.0f, 520);
    BarrasCartilla[1].L = 0.5f;
    BarrasCartilla[1].U = 0.4f;
    BarrasCartilla[1].G = 0.3f;
    Barras[1].L = 0.1f;
    ActualizarGanchosEstandarSegunDatosDelCliente();
    EXPECT_FLOAT_EQ(Barras[3].L, 0.5f);
    EXPECT_FLOAT_EQ(Barras[3].U, 0.4f);
    EXPECT_FLOAT_EQ(Barras[3].G, 0.3f);
    EXPECT_FLOAT_EQ(Barras[1].L, 0.1f);
}

TEST_F(ComandosPrincipal, ElPrimerElementoVacioSeVaConSusCantidadesDeGrupo) {
    PonerElemento(1, QStringLiteral("Nuevo Elemento"), {});
    PonerElemento(2, QStringLiteral("VIGA"), {FormatearLinea(QStringLiteral("2 3/8 9"), 0, 0)});
    PonerElemento(3, QStringLiteral("LOSA"), {FormatearLinea(QStringLiteral("12 3/8 6 L L"), 0, 0)});
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("PISO 1");
    for (int g : {1, 2, MaxGrupos}) {
        Grupos[static_cast<size_t>(g)].Cantidad[1] = 7;
        Grupos[static_cast<size_t>(g)].Cantidad[2] = 2;
        Grupos[static_cast<size_t>(g)].Cantidad[3] = 5;
    }
    QuitarPrimerElementoVacio();
    ASSERT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Elementos(0, 1).Nombre, QStringLiteral("VIGA"));
    EXPECT_EQ(Elementos(0, 2).Nombre, QStringLiteral("LOSA"));
    for (int g : {1, 2, MaxGrupos}) {
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[1], 2) << g;
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[2], 5) << g;
        EXPECT_EQ(Grupos[static_cast<size_t>(g)].Cantidad[3], 0) << g;
    }
    // A first element with lines stays.
    QuitarPrimerElementoVacio();
    EXPECT_EQ(NumeroElementos[0], 2);
    EXPECT_EQ(Grupos[1].Cantidad[1], 2);
}

TEST_F(ComandosPrincipal, SalirDelDialogoInicialPreguntaYSoloSiTermina) {
    dialogos.ResponderMensaje(vbNo);
    EXPECT_NO_THROW(S_Click());
    dialogos.ResponderMensaje(vbYes);
    EXPECT_THROW(S_Click(), ProgramaTerminado);
    ASSERT_EQ(dialogos.Mostrados().size(), 2);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, QStringLiteral("Desea salir del programa?"));
    EXPECT_EQ(dialogos.Mostrados()[0].botones, vbYesNo + vbDefaultButton2);
}

TEST_F(ComandosPrincipal, ElArranqueTomaColorYJoistDeLaCarpetaDelPrograma) {
    const QString archivos = programa + QStringLiteral("/scandisk/cookies/datos/files");
    ASSERT_TRUE(QDir().mkpath(archivos));
    struct Caso {
        const char* rgb;  // nullptr: no colour file
        bool sinJoistCompuestos;
        int color;  // -1: the colour is not set
        bool joist;
    };
    const Caso casos[] = {
        {"10 20,\r\n30\r\n", false, 0x0a141e, true},
        {"300,-5,7", false, 0xff0007, true},  // composed within 0..255
        {"12, abc", false, -1, true},         // not three numbers: the colour stays
        {nullptr, true, -1, false},           // one joist table missing: the item is disabled
    };
    for (const Caso& c : casos) {
        QFile::remove(archivos + QStringLiteral("/rgb.txt"));
        if (c.rgb != nullptr) {
            QFile f(archivos + QStringLiteral("/rgb.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.rgb);
        }
        if (c.sinJoistCompuestos) QFile::remove(programa + QStringLiteral("/JoistCompuestos.csv"));
        int color = -1;
        bool joist = !c.joist;
        Ventanas().PonerColorFondo = [&color](int r, int g, int b) { color = (r << 16) | (g << 8) | b; };
        Ventanas().HabilitarItem = [&joist](const QString& item, bool h) {
            if (item == QStringLiteral("calculojoist")) joist = h;
        };
        // A lone double quote is an empty path: the open command asks for the file (cancelled here).
        dialogos.ResponderArchivo(QString());
        MDIForm_Load(QStringLiteral("\""));
        EXPECT_EQ(color, c.color) << (c.rgb ? c.rgb : "-");
        EXPECT_EQ(joist, c.joist);
        EXPECT_EQ(NumeroElementos[0], 0);
        EXPECT_TRUE(ArchivoCartilla.isEmpty());
    }
}

TEST_F(ComandosPrincipal, LaCopiaDeBodegaDejaLaCartillaAbiertaConSuNombreYSusNumeros) {
    CartillaDePrueba();
    const QString ruta = Ruta(QStringLiteral("torre.KVZ"));
    dialogos.ResponderArchivo(ruta);
    ArchivoGuardarComo_Click();
    ASSERT_FALSE(ErrorCompartido);
    ConsecutivoCartilla[0][0] = 41;
    ConsecutivoCartilla[1][0] = 7;
    CambiosSinGuardar = true;
    const QString copia = Ruta(QStringLiteral("torre-figurados.kvz"));
    dialogos.ResponderArchivo(copia);
    ExportarFigurados_Click();
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_EQ(ArchivoCartilla, ruta);
    EXPECT_EQ(titulo, ruta);
    EXPECT_EQ(ConsecutivoCartilla[0][0], 41);
    EXPECT_EQ(ConsecutivoCartilla[1][0], 7);
    EXPECT_TRUE(CambiosSinGuardar);
    // Cancelled, the copy writes nothing and changes nothing.
    dialogos.ResponderArchivo(QString());
    ExportarTrefilados_Click();
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("torre-trefilados.kvz"))));
    EXPECT_EQ(ArchivoCartilla, ruta);
    EXPECT_EQ(ConsecutivoCartilla[1][0], 7);
}

TEST_F(ComandosPrincipal, LasCabecerasLeidasCambianComillasPorApostrofes) {
    GuardarCabecerasLeidas(QStringLiteral("  EDIFICIO \"EL SOL\"  "), QStringLiteral("\"B\""));
    EXPECT_EQ(Cabecera1, QStringLiteral("EDIFICIO ''EL SOL''"));
    EXPECT_EQ(Cabeceras[0].Cabecera1, Cabecera1);
    EXPECT_EQ(Cabecera2, QStringLiteral("''B''"));
    EXPECT_EQ(Cabeceras[0].Cabecera2, Cabecera2);
}

TEST_F(ComandosPrincipal, PrepararImpresoraDejaLaSuperficieEnSuEstadoBase) {
    SuperficieImpresion s;
    s.StartDoc();
    s.FontSize(14);
    s.FontBold(true);
    s.TextAngle(450);
    s.TextAlign(3);
    PrepararImpresora(s);
    EXPECT_DOUBLE_EQ(s.Fuente().tamano, 10);
    EXPECT_FALSE(s.FontBold());
    EXPECT_FALSE(s.FontItalic());
    EXPECT_EQ(s.TextAngle(), 0);
    EXPECT_EQ(s.TextAlign(), 0);
}

}  // namespace

// Ctrl+G on a schedule whose file could not be looked at: the file and the reason are told, nothing is
// saved and no new name is asked for; the schedule stays marked as changed.
TEST_F(ComandosPrincipal, GuardarUnaCartillaQueNoSePudoVerNoPideOtroNombre) {
    CartillaDePrueba();
    const QString ruta = Ruta(QStringLiteral("obra.kvz"));
    dialogos.ResponderArchivo(ruta);
    ArchivoGuardarComo_Click();
    ASSERT_FALSE(ErrorCompartido);
    const auto bytes = [&ruta] {
        QByteArray b;
        EXPECT_TRUE(LeerArchivoEntero(ruta, b));
        return b;
    };
    const QByteArray previo = bytes();
    ASSERT_GT(previo.size(), 100);
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == 0) continue;  // a look, not a read
        SCOPED_TRACE(falla.caso);
        Elementos(0, 2).Nombre = QStringLiteral("COLUMNA CAMBIADA");
        CambiosSinGuardar = true;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        {
            const MiradaQueFalla mirada(QStringLiteral("/obra.kvz"), falla.mirada);
            archivoguardar_Click();
        }
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{MensajeNoSePudoLeer(ruta, falla.motivo)});
        ASSERT_EQ(dialogos.Mostrados().size(), 1);
        EXPECT_NE(dialogos.Mostrados()[0].tipo, DialogosGuionados::Tipo::GuardarArchivo);
        EXPECT_TRUE(ErrorCompartido);
        EXPECT_TRUE(CambiosSinGuardar);
        EXPECT_EQ(ArchivoCartilla, ruta);
        EXPECT_EQ(bytes(), previo);
        EXPECT_EQ(QDir(CarpetaTemporal()).entryList({QStringLiteral("*.kvz")}, QDir::Files),
                  QStringList{QStringLiteral("obra.kvz")});
    }
}

// Saving over the schedule's file on a disk that fills up: the message says so, the file stays as
// it was and the schedule stays marked as changed, so leaving still asks to save it.
TEST_F(ComandosPrincipal, UnGuardadoEnDiscoLlenoDejaElArchivoYLaMarcaDeCambios) {
    CartillaDePrueba();
    const QString ruta = Ruta(QStringLiteral("obra.kvz"));
    dialogos.ResponderArchivo(ruta);
    ArchivoGuardarComo_Click();
    ASSERT_FALSE(ErrorCompartido);
    auto bytes = [&ruta] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray previo = bytes();
    ASSERT_GT(previo.size(), 100);
    Elementos(0, 2).Nombre = QStringLiteral("COLUMNA CAMBIADA");
    CambiosSinGuardar = true;
    dialogos.Limpiar();
    const QByteArray respuesta = EnProcesoConLimiteDeArchivo(long(previo.size() / 2), [this] {
        dialogos.ResponderMensaje(vbOK);
        archivoguardar_Click();
        return QByteArray(CambiosSinGuardar ? "con cambios|" : "sin cambios|") +
               dialogos.TextosMostrados().join(QLatin1Char('|')).toUtf8();
    });
    EXPECT_TRUE(QString::fromUtf8(respuesta).startsWith(
        QStringLiteral("con cambios|No fue posible guardar el archivo ") + ruta + QStringLiteral("\r")))
        << respuesta.toStdString();
    EXPECT_EQ(bytes(), previo);
}

namespace {
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
}

QString NoSePudoLeer(const QString& ruta, const QString& motivo) {
    return QStringLiteral("No fue posible leer el archivo ") + ruta + QLatin1Char('\r') + motivo;
}
}  // namespace

// The example schedule, holding the nine mesh types of the catalogue, gets a mesh type of its own that
// no catalogue has (M-139) and is saved with it. The mesh catalogue then could not be read at start:
// saving the schedule opened again is refused with the file and the reason (told once, at start), and
// the file stays byte for byte. With the folder back the same save reads the catalogue again, says so
// and writes nothing; the next save writes what the same steps write with nothing failing (in this
// edition the open puts the catalogue's types back, so the schedule's own type is not kept).
TEST_F(ComandosPrincipal, UnaCartillaNoSeGuardaSinSusMallasMientrasElCatalogoNoSeLee) {
    const QString catalogo = programa + QStringLiteral("/torv.MLL2");
    const QByteArray bytesCatalogo = Bytes(catalogo);
    const QString ruta = CartillaConMallaPropia(
        [](TipoMalla& propia) {
            propia.DiametroLongitudinal = propia.DiametroTransversal = 7.0f;
            propia.SeparacionLongitudinal = propia.SeparacionTransversal = 0.1f;
        },
        {QStringLiteral("2 M M-139 2.35X6")});
    ASSERT_FALSE(HasFailure());
    const QByteArray previo = Bytes(ruta);
    ASSERT_TRUE(previo.contains(" 10 + 0")) << "the schedule holds its nine types and its own";
    ASSERT_TRUE(previo.contains("\"M-139\""));
    dialogos.Limpiar();
    const auto volver = [&] {
        QFile::remove(ruta);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(previo);
    };

    // A program that starts (with the catalogue out of reach, or not), opens the schedule and saves it.
    // Its messages are answered as they come, with their only button.
    const auto sesion = [&](const FallaDeArchivo* falla) {
        for (TipoMalla& m : MallasBase) VaciarRegistroMalla(m);
        NumeroMallasBase = 0;
        QStringList partes;
        {
            std::optional<ArchivoQueFalla> archivo;
            if (falla) archivo.emplace(*falla, QStringLiteral("/torv.MLL2"), bytesCatalogo.size());
            int16_t exito = 0;
            IniciarSesionDeListas(exito, -1, -1, 0, 0);
            CambiosSinGuardar = false;
            dialogos.ResponderArchivo(ruta);
            ArchivoAbrir_Click();
            if (!falla) return partes;
            const qsizetype antes = dialogos.TextosMostrados().size();
            archivoguardar_Click();
            partes << (ErrorCompartido ? QStringLiteral("rechazado") : QStringLiteral("guardado"))
                   << dialogos.TextosMostrados().mid(antes).join(QLatin1Char('/'))
                   << (Bytes(ruta) == previo ? QStringLiteral("igual") : QStringLiteral("cambiado"))
                   << QString::number(dialogos.TextosMostrados().count(MensajeNoSePudoLeer(catalogo, falla->motivo)));
        }
        // The folder is back: the save reads the catalogue again and says so; the next one writes.
        for (int vez = 0; vez < 2; ++vez) {
            const qsizetype antes = dialogos.TextosMostrados().size();
            archivoguardar_Click();
            partes << (ErrorCompartido ? QStringLiteral("rechazado") : QStringLiteral("guardado"))
                   << dialogos.TextosMostrados().mid(antes).join(QLatin1Char('/'));
        }
        return partes;
    };
    const QString sinFallaVisto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
        sesion(nullptr);
        archivoguardar_Click();
        return QByteArray(ErrorCompartido ? "rechazado" : "guardado");
    }));
    ASSERT_EQ(sinFallaVisto, QStringLiteral("guardado"));
    const QByteArray sinFalla = Bytes(ruta);
    EXPECT_TRUE(sinFalla.contains(" 9 + 0")) << "the open put the catalogue's nine types back";

    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        volver();
        const QString noLeido = NoSePudoLeer(catalogo, falla.motivo);
        const QString visto = QString::fromUtf8(
            EnProcesoConLimiteDeArchivo(1L << 30, [&] { return sesion(&falla).join(QLatin1Char('|')).toUtf8(); }));
        EXPECT_EQ(visto, QStringLiteral("rechazado|No fue posible guardar el archivo ") + ruta + QLatin1Char('\r') +
                             noLeido + QStringLiteral("|igual|1|rechazado|Se leyó de nuevo el archivo ") + catalogo +
                             QStringLiteral(": se tomaron sus mallas y la cartilla no se guardó; guárdela de "
                                            "nuevo|guardado|"));
        EXPECT_TRUE(Bytes(ruta) == sinFalla) << "the schedule saved after the folder came back is another";
        dialogos.Limpiar();
    }
}

// A mesh catalogue that could not be read at start is told once, with its reason: the start goes on
// with the bar types (the data-folder dialog is for a catalogue that is not there), and the bar lines
// of the schedule opened then are all defined.
TEST_F(ComandosPrincipal, UnCatalogoDeMallasIlegibleAlArrancarSeDiceUnaVezYLasBarrasSiguen) {
    const QString catalogo = programa + QStringLiteral("/torv.MLL2");
    const QByteArray bytesCatalogo = Bytes(catalogo);
    const QString ejemplo = programa + QStringLiteral("/ejemplo vigas y columnas.kvz");
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        // The start check looks at the catalogue before the session reads it: a look that fails is
        // that check's to answer.
        if (falla.mirada != 0) continue;
        SCOPED_TRACE(falla.caso);
        const QString noLeido = NoSePudoLeer(catalogo, falla.motivo);
        const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
            VaciarCatalogosYCartilla();
            int carpetaDeDatos = 0;
            RegistrarDialogoDirectorioDatos([&](VarianteDirectorioDatos) {
                ++carpetaDeDatos;
                return false;
            });
            // Its messages are answered as they come, with their only button.
            const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.MLL2"), bytesCatalogo.size());
            MDIForm_Load(QString());
            QStringList partes;
            partes << dialogos.TextosMostrados().join(QLatin1Char('/'))
                   << QStringLiteral("carpeta de datos ") + QString::number(carpetaDeDatos)
                   << QStringLiteral("barras ") + QString::number(NumeroBarras);
            CambiosSinGuardar = false;
            dialogos.ResponderArchivo(ejemplo);
            ArchivoAbrir_Click();
            QStringList barrasSinDefinir;
            for (const QString& error : ErroresLectura)
                if (!error.contains(QStringLiteral(" M "))) barrasSinDefinir << error;
            partes << (ArchivoCartilla == ejemplo ? QStringLiteral("abierta") : QStringLiteral("no abierta"))
                   << QStringLiteral("líneas de barras con error ") + QString::number(barrasSinDefinir.size())
                   << QString::number(dialogos.TextosMostrados().count(noLeido));
            RegistrarDialogoDirectorioDatos(nullptr);
            return partes.join(QLatin1Char('|')).toUtf8();
        }));
        // Opening a schedule reads the catalogue again, and does not tell again the failure told at start.
        EXPECT_EQ(visto,
                  noLeido + QStringLiteral("|carpeta de datos 0|barras 11|abierta|líneas de barras con error 0|1"));
    }
}

namespace {
// Every file under the folder, by its path inside it.
std::map<QString, QByteArray> Archivos(const QString& carpeta) {
    std::map<QString, QByteArray> archivos;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        archivos[QDir(carpeta).relativeFilePath(ruta)] = Bytes(ruta);
    }
    return archivos;
}

// Every file of a run with the failure holds, byte for byte, what it holds after the same steps with
// nothing failing, and neither run writes a file the other does not.
void MismosArchivos(const std::map<QString, QByteArray>& sinFalla, const std::map<QString, QByteArray>& conFalla) {
    for (const auto& [nombre, bytes] : sinFalla) {
        const auto hallado = conFalla.find(nombre);
        if (hallado == conFalla.end()) {
            ADD_FAILURE() << nombre.toStdString() << " is written only without the failure";
            continue;
        }
        EXPECT_TRUE(hallado->second == bytes) << nombre.toStdString() << " differs";
    }
    for (const auto& [nombre, bytes] : conFalla)
        EXPECT_TRUE(sinFalla.count(nombre)) << nombre.toStdString() << " is written only with the failure";
}

// The editions that keep a mesh catalogue.
struct EdicionConMallas {
    const char* edicion;
    std::function<void(Edicion&)> poner;
};
const EdicionConMallas Torvalle{"Torvalle", [](Edicion&) {}};
const EdicionConMallas Vimbre{"Vimbre", [](Edicion& e) { e.Torvalle = false, e.Vimbre = true; }};
const EdicionConMallas Pellux{"Pellux", [](Edicion& e) { e.Torvalle = false, e.Pellux = true; }};
}  // namespace

QString ComandosPrincipal::PrepararCorridas(const QByteArray& ultimoMll) {
    // M-139 has M-131's shape and no other name.
    const QString ruta = CartillaConMallaPropia(
        [](TipoMalla& propia) {
            for (size_t k = 0; k < propia.Nomenclatura.size(); ++k)
                if (k != 1) propia.Nomenclatura[k].clear();
        },
        {QStringLiteral("2 M M-139 2.35X6"), QStringLiteral("1 M M-131 2.35X6")});
    EXPECT_TRUE(Bytes(ruta).contains("\"M-139\""));
    dialogos.Limpiar();
    const QString inicio = Ruta(QStringLiteral("inicio"));
    EXPECT_TRUE(CopiarCarpetaCompleta(programa, inicio + QStringLiteral("/programa")));
    EXPECT_TRUE(QFile::copy(ruta, inicio + QStringLiteral("/losa.kvz")));
    if (!ultimoMll.isEmpty()) {
        QFile f(inicio + QStringLiteral("/programa/ultimo.mll"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ultimoMll) == ultimoMll.size());
    }
    return ruta;
}

std::pair<QString, std::map<QString, QByteArray>> ComandosPrincipal::CorrerTrasVolverLaCarpeta(
    const std::function<void(Edicion&)>& poner, const FallaDeArchivo* falla,
    const std::function<QStringList()>& trasVolver, const std::function<void()>& alArrancar) {
    const QString inicio = Ruta(QStringLiteral("inicio"));
    const QString ruta = Ruta(QStringLiteral("losa.kvz"));
    const QString catalogo = programa + QStringLiteral("/torv.MLL2");
    // The files as they were before the run.
    QDir(programa).removeRecursively();
    EXPECT_TRUE(CopiarCarpetaCompleta(inicio + QStringLiteral("/programa"), programa));
    const qint64 bytesCatalogo = QFileInfo(catalogo).size();
    QFile::remove(ruta);
    EXPECT_TRUE(QFile::copy(inicio + QStringLiteral("/losa.kvz"), ruta));
    const QString pedido = Ruta(QStringLiteral("8.PEDIDO"));
    QFile::remove(pedido);
    const QString visto = QString::fromUtf8(EnProcesoConLimiteDeArchivo(1L << 30, [&] {
        EdicionActiva = EdicionDeLaCompilacion();
        poner(EdicionActiva);
        CarpetaLibrerias = programa;
        for (TipoMalla& m : MallasBase) VaciarRegistroMalla(m);
        NumeroMallasBase = 0;
        for (TipoMalla& m : Mallas) VaciarRegistroMalla(m);
        NumeroMallas = 0;
        EmpezarHistoriaMallas();
        // The edition's catalogues are the shipped ones under its own names.
        int16_t opcion = 0;
        const QString barras = RutaBaseDeDatosBarras(opcion);
        const QString mallas = RutaBaseDeDatosMallas();
        if (!QFileInfo::exists(barras)) QFile::copy(programa + QStringLiteral("/torv.BRR2"), barras);
        if (!QFileInfo::exists(mallas)) QFile::copy(catalogo, mallas);
        if (alArrancar) alArrancar();
        QStringList partes;
        {
            std::optional<ArchivoQueFalla> archivo;
            if (falla) archivo.emplace(*falla, QStringLiteral("/") + QFileInfo(mallas).fileName(), bytesCatalogo);
            int16_t exito = 0;
            IniciarSesionDeListas(exito, -1, -1, 0, 0);
            CambiosSinGuardar = false;
            dialogos.ResponderArchivo(ruta);
            ArchivoAbrir_Click();
            partes << ArchivoCartilla << QString::number(NumeroErroresLectura);
        }
        // The folder is back.
        partes << trasVolver();
        partes << dialogos.TextosMostrados().join(QLatin1Char('/'));
        return partes.join(QLatin1Char('|')).toUtf8();
    }));
    std::map<QString, QByteArray> archivos = Archivos(programa);
    archivos[QStringLiteral("<cartilla>")] = Bytes(ruta);
    archivos[QStringLiteral("<pedido>")] = Bytes(pedido);
    return std::make_pair(visto, archivos);
}

namespace {

// An office whose shared folder drops at start and comes back: the mesh catalogue cannot be read as the
// session starts nor as a schedule with a mesh type of its own (M-139, a second name of M-131 that no
// catalogue has) is opened; then the folder is back and the user saves the schedule, saves the mesh
// types for all users and writes the order file. Every file then holds, byte for byte, what the same
// steps write with nothing failing, in each edition that keeps a mesh catalogue: the schedule's types
// merged into the catalogue's where the edition merges them (the names a Pellux line looks up made
// main names), the catalogue's alone where the open puts them back (Torvalle), the schedule's own where
// its file gives them whole (without local numbering).
TEST_F(ComandosPrincipal, TrasVolverLaCarpetaLosArchivosSonLosDeUnaSesionSinFalla) {
    PrepararCorridas();
    ASSERT_FALSE(HasFailure());

    struct Caso {
        const char* edicion;
        std::function<void(Edicion&)> poner;
        int ordenes;  // how many of the three steps are taken first in turn
    };
    const Caso casos[] = {
        {Torvalle.edicion, Torvalle.poner, 3},
        {"Torvalle sin numeración local", [](Edicion& e) { e.EdicionNumeracionLocal = false; }, 1},
        {Vimbre.edicion, Vimbre.poner, 1},
        {"Vimbre sin numeración local",
         [](Edicion& e) { e.Torvalle = false, e.Vimbre = true, e.EdicionNumeracionLocal = false; }, 1},
        {Pellux.edicion, Pellux.poner, 3},
        {"Pellux sin numeración local",
         [](Edicion& e) { e.Torvalle = false, e.Pellux = true, e.EdicionNumeracionLocal = false; }, 1},
        {"dos bodegas", [](Edicion& e) { e.Torvalle = false, e.Pellux = true, e.EdicionDosBodegasA = true; }, 1},
    };
    // The save of the schedule, the save for all users and the order file, starting with `primero`.
    // A save that has just read the catalogue again says so and writes nothing; the same command
    // again writes. The order file is written from the table read.
    const auto pasos = [this](int primero) {
        return [this, primero] {
            const std::function<bool()> pasos[] = {
                [] {
                    archivoguardar_Click();
                    if (ErrorCompartido) archivoguardar_Click();
                    return !ErrorCompartido;
                },
                [this] { return GuardarParaTodos(); },
                [this] {
                    ArchivoPedido = Ruta(QStringLiteral("8.PEDIDO"));
                    return CrearArchivoPedido();
                },
            };
            QStringList hechos;
            for (int k = 0; k < 3; ++k)
                hechos << (pasos[(primero + k) % 3]() ? QStringLiteral("hecho") : QStringLiteral("no hecho"));
            return hechos;
        };
    };
    const QString hecho = QStringLiteral("|hecho|hecho|hecho|");
    for (const Caso& caso : casos) {
        for (int primero = 0; primero < caso.ordenes; ++primero) {
            SCOPED_TRACE(std::string(caso.edicion) + " / primero el paso " + std::to_string(primero));
            const auto [vistoSinFalla, sinFalla] = CorrerTrasVolverLaCarpeta(caso.poner, nullptr, pasos(primero));
            ASSERT_TRUE(vistoSinFalla.contains(hecho)) << vistoSinFalla.toStdString();
            // A look that fails and a read cut half-way (a look answering EIO takes the same path as
            // one answering ESTALE).
            for (const FallaDeArchivo& falla : FallasDeArchivo()) {
                if (falla.mirada == EIO) continue;
                SCOPED_TRACE(falla.caso);
                const auto [visto, conFalla] = CorrerTrasVolverLaCarpeta(caso.poner, &falla, pasos(primero));
                EXPECT_TRUE(visto.contains(hecho)) << visto.toStdString();
                EXPECT_TRUE(visto.contains(QStringLiteral("Se leyó de nuevo el archivo ")) || primero == 2)
                    << visto.toStdString();
                MismosArchivos(sinFalla, conFalla);
            }
        }
    }
}

// The same office leaves the program once the folder is back, with nothing saved: the exit reads the
// catalogue again and writes the last mesh table (ultimo.mll, over the one an earlier session left)
// and every other file as the same steps write them with nothing failing.
TEST_F(ComandosPrincipal, LaSalidaTrasVolverLaCarpetaEscribeLoDeUnaSesionSinFalla) {
    const QByteArray anterior = "MALLAS DE UNA SESION ANTERIOR\r\n";
    PrepararCorridas(anterior);
    ASSERT_FALSE(HasFailure());
    const auto salir = [] {
        try {
            MDIForm_QueryUnload();
        } catch (const ProgramaTerminado&) {
            return QStringList{QStringLiteral("terminado")};
        }
        return QStringList{QStringLiteral("sigue")};
    };
    for (const EdicionConMallas& caso : {Torvalle, Pellux, Vimbre}) {
        SCOPED_TRACE(caso.edicion);
        const auto [vistoSinFalla, sinFalla] = CorrerTrasVolverLaCarpeta(caso.poner, nullptr, salir);
        ASSERT_TRUE(vistoSinFalla.contains(QStringLiteral("|terminado|"))) << vistoSinFalla.toStdString();
        ASSERT_TRUE(sinFalla.count(QStringLiteral("ultimo.mll")));
        EXPECT_NE(sinFalla.at(QStringLiteral("ultimo.mll")), anterior) << "the exit writes the last mesh table";
        for (const FallaDeArchivo& falla : FallasDeArchivo()) {
            if (falla.mirada == EIO) continue;
            SCOPED_TRACE(falla.caso);
            const auto [visto, conFalla] = CorrerTrasVolverLaCarpeta(caso.poner, &falla, salir);
            EXPECT_TRUE(visto.contains(QStringLiteral("|terminado|"))) << visto.toStdString();
            MismosArchivos(sinFalla, conFalla);
        }
    }
}

// The failure told once is told again once the catalogue has read whole in between: the folder drops
// at start (told), comes back as the schedule is opened again, and drops again for the same reason. The
// next open tells it again, and the exit, which finds it still failing, does not tell it a third time.
TEST_F(ComandosPrincipal, UnCatalogoQueVuelveAFallarSeDiceDeNuevo) {
    PrepararCorridas();
    ASSERT_FALSE(HasFailure());
    const QString catalogo = programa + QStringLiteral("/torv.MLL2");
    const qint64 bytesCatalogo = QFileInfo(catalogo).size();
    const QString ruta = Ruta(QStringLiteral("losa.kvz"));
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        SCOPED_TRACE(falla.caso);
        const QString noLeido = NoSePudoLeer(catalogo, falla.motivo);
        const auto veces = [&] { return QString::number(dialogos.TextosMostrados().count(noLeido)); };
        const auto [visto, archivos] = CorrerTrasVolverLaCarpeta(Torvalle.poner, &falla, [&] {
            QStringList partes{veces()};
            CambiosSinGuardar = false;
            dialogos.ResponderArchivo(ruta);
            ArchivoAbrir_Click();
            partes << (MallasNoLeidas.isEmpty() ? QStringLiteral("leído") : QStringLiteral("no leído"));
            const ArchivoQueFalla archivo(falla, QStringLiteral("/torv.MLL2"), bytesCatalogo);
            CambiosSinGuardar = false;
            dialogos.ResponderArchivo(ruta);
            ArchivoAbrir_Click();
            partes << (MallasNoLeidas.isEmpty() ? QStringLiteral("leído") : QStringLiteral("no leído")) << veces();
            try {
                MDIForm_QueryUnload();
            } catch (const ProgramaTerminado&) {
                partes << QStringLiteral("terminado");
            }
            return partes << veces();
        });
        EXPECT_TRUE(visto.contains(QStringLiteral("|1|leído|no leído|2|terminado|2|"))) << visto.toStdString();
    }
}

// "Actualizar" in the mesh editor makes the working table the shared catalogue's: what was merged
// into the table before it is gone for good. A Vimbre office opens the schedule with M-139 (merged into
// the table) and gives "Actualizar"; it gives "Actualizar" again as its libraries folder drops, so that
// the catalogue copied there cannot be read. Once the folder is back, "Guardar para todos los usuarios"
// writes the catalogue the same steps write with nothing failing, without M-139.
TEST_F(ComandosPrincipal, ActualizarLasMallasEmpiezaDeNuevoLoQueSeRepiteAlVolverLaCarpeta) {
    PrepararCorridas();
    ASSERT_FALSE(HasFailure());
    const auto pasos = [&](const FallaDeArchivo* falla) {
        return [&, falla] {
            QStringList partes;
            partes << (IndiceMallaPorNomenclatura(QStringLiteral("M-139")) > 0 ? QStringLiteral("con M-139")
                                                                               : QStringLiteral("sin M-139"));
            partes << (ActualizarMallasDesdeCatalogoCompartido() ? QStringLiteral("actualizado")
                                                                 : QStringLiteral("no actualizado"));
            {
                // The shared catalogue is copied whole into the libraries folder, where its read fails.
                std::optional<ArchivoQueFalla> archivo;
                const QString copia = QStringLiteral("Librerias/") + QFileInfo(RutaBaseDeDatosMallas()).fileName();
                if (falla) archivo.emplace(*falla, copia, QFileInfo(RutaBaseDeDatosMallas()).size());
                partes << (ActualizarMallasDesdeCatalogoCompartido() ? QStringLiteral("actualizado")
                                                                     : QStringLiteral("no actualizado"));
                partes << (MallasNoLeidas.isEmpty() ? QStringLiteral("leído") : QStringLiteral("no leído"));
            }
            partes << (GuardarParaTodos() ? QStringLiteral("guardado") : QStringLiteral("no guardado"));
            return partes;
        };
    };
    const auto [vistoSinFalla, sinFalla] =
        CorrerTrasVolverLaCarpeta(Vimbre.poner, nullptr, pasos(nullptr), RevisarConfiguracionInicial);
    ASSERT_TRUE(vistoSinFalla.contains(QStringLiteral("|con M-139|actualizado|actualizado|leído|guardado|")))
        << vistoSinFalla.toStdString();
    for (const FallaDeArchivo& falla : FallasDeArchivo()) {
        if (falla.mirada == EIO) continue;
        SCOPED_TRACE(falla.caso);
        const auto [visto, conFalla] =
            CorrerTrasVolverLaCarpeta(Vimbre.poner, nullptr, pasos(&falla), RevisarConfiguracionInicial);
        EXPECT_TRUE(visto.contains(QStringLiteral("|con M-139|actualizado|no actualizado|no leído|guardado|")))
            << visto.toStdString();
        MismosArchivos(sinFalla, conFalla);
    }
}

}  // namespace
