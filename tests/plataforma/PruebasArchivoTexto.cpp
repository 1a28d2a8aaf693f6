// Stored text files: Windows-1252 bytes, line ends, "Line Input" and "Input #" reading, and the
// writer that only replaces the previous file when it is complete.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <cerrno>
#include <csignal>

#include "comun/Entorno.h"
#include "comun/ProcesoLimitado.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/ArchivoTexto.h"

namespace {

// Shared helpers for these tests: reading a file back, writing raw bytes, and listing the files
// left in a folder.
class ArchivoTexto : public PruebaKestra {
protected:
    // Answers a marker text when the file cannot be opened, so a comparison with the expected
    // bytes fails and shows why, instead of stopping the test.
    static QByteArray Contenido(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<no se pudo abrir>");
        return f.readAll();
    }
    // The ASSERTs here end only this helper, not the calling test, so a failed write still lets
    // the test run on and fail later.
    static void Poner(const QString& ruta, const QByteArray& bytes) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Hidden and system entries are listed too, so a leftover temporary file whose name starts
    // with a dot still shows up and breaks the expected one-name list.
    static QStringList ArchivosEn(const QString& carpeta) {
        return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(ArchivoTexto, Windows1252EnAmbosSentidos) {
    struct Caso {
        unsigned char byte;
        char16_t caracter;
    } casos[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xBA, u'º'},   {0xD1, u'Ñ'},   {0xE9, u'é'},   {0xFF, u'ÿ'},
    };
    // Each case is checked in both directions: the byte must decode to that one character, and the
    // character must encode back to that single byte.
    for (const Caso& c : casos) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(DesdeWindows1252(byte), QString(QChar(c.caracter))) << int(c.byte);
        EXPECT_EQ(HaciaWindows1252(QString(QChar(c.caracter))), byte) << int(c.byte);
    }

    // Every byte from the blank to 0xFF comes back as it was.
    QByteArray todos;
    // 224 bytes, 0x20 through 0xFF; equal sizes show that each byte decodes to exactly one UTF-16
    // unit, and the round trip shows that no two bytes share a character.
    for (int b = 0x20; b <= 0xFF; ++b) todos.append(char(b));
    const QString texto = DesdeWindows1252(todos);
    EXPECT_EQ(texto.size(), todos.size());
    EXPECT_EQ(HaciaWindows1252(texto), todos);

    // What the code page cannot hold becomes one "?" per character.
    struct Fuera {
        QString texto;
        QByteArray bytes;
    } fuera[] = {
        {QString::fromUtf8("中"), "?"},
        {QString(QChar(char16_t(0x0080))), "?"},  // a control character the code page uses for "€"
        {QString(QChar(char16_t(0x2500))), "?"},
        {QString::fromUtf8("a😀b"), "a?b"},
    };
    // The emoji is two UTF-16 units but gives a single "?", so "a😀b" becomes "a?b": the encoder
    // counts characters, not units.
    for (const Fuera& f : fuera) EXPECT_EQ(HaciaWindows1252(f.texto), f.bytes) << f.texto.toStdString();
}

TEST_F(ArchivoTexto, LineasConCualquierFinDeLinea) {
    struct Caso {
        QByteArray bytes;
        QStringList lineas;
    } casos[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\nc", {"a", "b", "", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"sin fin", {"sin fin"}},
        {"  blancos  \r\n", {"  blancos  "}},
        {"A\xF1o \x80\r\n", {QString::fromUtf8("Año €")}},
    };
    // CR, LF and CRLF each end a line, and a final line end adds no empty line. "\r\n" is one
    // empty line, while "\n\r" is two, since LF followed by CR is two ends and not one pair. Empty
    // input gives no lines.
    for (const Caso& c : casos) EXPECT_EQ(LineasDeBytes(c.bytes), c.lineas) << c.bytes.toStdString();

    const QString ruta = CarpetaTemporal() + "/mezcla.txt";
    Poner(ruta, "uno\r\ndos\ntres\rcuatro");
    // Starts non-empty to show that reading replaces the list rather than appending to it.
    QStringList lineas{"basura"};
    ASSERT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, QStringList({"uno", "dos", "tres", "cuatro"}));
    EXPECT_EQ(LeerLineasDeArchivo(CarpetaTemporal() + "/no-existe.txt", lineas), LecturaOpcional::NoExiste);
}

TEST_F(ArchivoTexto, LeerCampoComoInput) {
    struct Caso {
        QByteArray bytes;
        QStringList campos;
    } casos[] = {
        {"\"Juan, Perez\" , 12.5,,abc  \r\n\"x\"\r\n\r\nfin", {"Juan, Perez", "12.5", "", "abc", "x", "", "fin"}},
        {"a,b,\r\nc", {"a", "b", "", "c"}},
        {"\t x \t,y\n", {"x", "y"}},
        {"\"ab\" cd,ef", {"ab", "ef"}},
        {"\"\",\"\"\r\n", {"", ""}},
        {"uno\rdos\ntres", {"uno", "dos", "tres"}},
        {"\"abc", {"abc"}},
        {"\"a\r\nb\",c", {"a\r\nb", "c"}},
        {"\"  con blancos  \"", {"  con blancos  "}},
        {"\xD1\x61ndu,\x80", {QString::fromUtf8("Ñandu"), QString::fromUtf8("€")}},
    };
    for (const Caso& c : casos) {
        LectorTexto lector;
        ASSERT_TRUE(lector.AbrirBytes(c.bytes));
        QStringList leidos;
        // At most 20 reads, so a reader that never reaches its end cannot hang the test. The cases
        // show that quoted fields keep their commas, blanks and line ends; unquoted fields lose
        // surrounding blanks and tabs; text after a closing quote up to the comma is dropped; a
        // trailing comma gives one more empty field; an unclosed quote reads to the end.
        for (int i = 0; i < 20 && !lector.FinDeArchivo(); ++i) leidos.append(lector.LeerCampo());
        EXPECT_EQ(leidos, c.campos) << c.bytes.toStdString();
        EXPECT_TRUE(lector.FinDeArchivo());
        EXPECT_EQ(lector.LeerCampo(), QString());  // reading past the end gives empty fields
    }
}

TEST_F(ArchivoTexto, LeerLineaYNumerosMezclados) {
    LectorTexto lector;
    ASSERT_TRUE(lector.AbrirBytes(" 12.5 , 3e2,abc\r\n1,2,3\r\nlinea entera, con coma\n\n"));
    EXPECT_EQ(lector.LeerNumero(), 12.5);
    EXPECT_EQ(lector.LeerNumero(), 300);
    // "abc" is not a number and reads as 0, yet it is consumed, so the next read starts on the
    // second line.
    EXPECT_EQ(lector.LeerNumero(), 0);
    EXPECT_EQ(lector.LeerCampo(), "1");
    // After the field "1", LeerLinea takes the rest of the current line, commas included.
    EXPECT_EQ(lector.LeerLinea(), "2,3");
    EXPECT_EQ(lector.LeerLinea(), "linea entera, con coma");
    // One empty line is still left before the end, so the end is reached only after reading it.
    EXPECT_FALSE(lector.FinDeArchivo());
    EXPECT_EQ(lector.LeerLinea(), "");
    EXPECT_TRUE(lector.FinDeArchivo());
    EXPECT_EQ(lector.LeerLinea(), "");

    LectorTexto vacio;
    ASSERT_TRUE(vacio.AbrirBytes(QByteArray()));
    EXPECT_TRUE(vacio.FinDeArchivo());

    const QString ruta = CarpetaTemporal() + "/datos.txt";
    // The file holds Windows-1252 bytes, so the field must come back decoded as "Año".
    Poner(ruta, "\"A\xF1o\",2026\r\n");
    LectorTexto deArchivo;
    ASSERT_EQ(deArchivo.Abrir(ruta), LecturaOpcional::Leido);
    EXPECT_EQ(deArchivo.LeerCampo(), QString::fromUtf8("Año"));
    EXPECT_EQ(deArchivo.LeerNumero(), 2026);
    EXPECT_TRUE(deArchivo.FinDeArchivo());
    EXPECT_EQ(deArchivo.Abrir(CarpetaTemporal() + "/no-existe.txt"), LecturaOpcional::NoExiste);
}

TEST_F(ArchivoTexto, EscritorEscribeWindows1252ConCRLFYReemplazaAlCerrar) {
    const QString ruta = CarpetaTemporal() + "/lista.txt";
    Poner(ruta, "anterior\r\n");
    EscritorTexto escritor;
    ASSERT_TRUE(escritor.Abrir(ruta));
    escritor.EscribirLinea(QString::fromUtf8("Año €"));
    escritor.Escribir("sin fin, ");
    escritor.EscribirLinea("luego");
    // The expected output shows how fields are written: strings in double quotes, with inner
    // double quotes turned into two apostrophes; numbers unquoted; 0.5f as ".5"; commas between
    // fields; and CRLF at the end.
    escritor.EscribirCampos({QString::fromUtf8("Viga \"A\""), 2.5, int16_t(-1), 0.5f, int32_t(0), "x"});
    escritor.EscribirLinea(QString::fromUtf8("中"));
    EXPECT_EQ(Contenido(ruta), "anterior\r\n");  // nothing replaced before it is complete
    ASSERT_TRUE(escritor.Cerrar());
    EXPECT_EQ(Contenido(ruta), "A\xF1o \x80\r\nsin fin, luego\r\n\"Viga ''A''\",2.5,-1,.5,0,\"x\"\r\n?\r\n");
    // Only the target is left after closing, so the temporary file was moved into place rather
    // than left beside it.
    EXPECT_EQ(ArchivosEn(CarpetaTemporal()), QStringList{"lista.txt"});

    // Every character of the code page goes through the writer and the reader unchanged.
    QByteArray todos;
    for (int b = 0x20; b <= 0xFF; ++b) todos.append(char(b));
    const QString texto = DesdeWindows1252(todos);
    // The same writer is reused after Cerrar, and the full 0x20–0xFF range must survive writing
    // and then reading back.
    ASSERT_TRUE(escritor.Abrir(ruta));
    escritor.EscribirLinea(texto);
    ASSERT_TRUE(escritor.Cerrar());
    EXPECT_EQ(Contenido(ruta), todos + "\r\n");
    QStringList lineas;
    ASSERT_EQ(LeerLineasDeArchivo(ruta, lineas), LecturaOpcional::Leido);
    EXPECT_EQ(lineas, QStringList{texto});
}

TEST_F(ArchivoTexto, EscritorQueFallaConservaElArchivoAnterior) {
    const QString carpeta = CarpetaTemporal();
    const QString ruta = carpeta + "/clientes.txt";
    Poner(ruta, "anterior\r\n");

    // A folder that does not exist.
    {
        EscritorTexto escritor;
        // Opening into a missing folder fails. The later write and Cerrar also fail with an error,
        // and no file appears.
        EXPECT_FALSE(escritor.Abrir(carpeta + "/falta/clientes.txt"));
        escritor.EscribirLinea("x");
        EXPECT_FALSE(escritor.Cerrar());
        EXPECT_FALSE(escritor.Error().isEmpty());
        EXPECT_FALSE(QFile::exists(carpeta + "/falta/clientes.txt"));
    }

    // The disk refuses the writes half way (a file size limit on this process).
    {
        EscritorTexto escritor;
        ASSERT_TRUE(escritor.Abrir(ruta));
        // SIGXFSZ is ignored so that going past RLIMIT_FSIZE makes the write fail with an error
        // instead of ending the process. The 4096-byte limit is far below 200 lines of 502 bytes
        // each (100,400 bytes).
        const auto anteriorSenal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit anterior{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
        rlimit limite = anterior;
        limite.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const QString linea(500, QLatin1Char('x'));
        for (int i = 0; i < 200; ++i) escritor.EscribirLinea(linea);
        const bool cerro = escritor.Cerrar();
        // The limit and the signal handler are restored before the results are checked, so the
        // rest of the test runs without them.
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, anteriorSenal);
        EXPECT_FALSE(cerro);
        EXPECT_FALSE(escritor.Error().isEmpty());
    }
    EXPECT_EQ(Contenido(ruta), "anterior\r\n");
    EXPECT_EQ(ArchivosEn(carpeta), QStringList{"clientes.txt"});

    // Discarded on purpose, or abandoned without closing: the previous file stays.
    {
        EscritorTexto escritor;
        ASSERT_TRUE(escritor.Abrir(ruta));
        escritor.EscribirLinea("nuevo");
        escritor.Descartar();
        // After Descartar there is nothing to complete, so Cerrar answers false.
        EXPECT_FALSE(escritor.Cerrar());
    }
    {
        EscritorTexto escritor;
        ASSERT_TRUE(escritor.Abrir(ruta));
        // The writer is destroyed without Cerrar, and the previous file must be left as it was.
        escritor.EscribirLinea("nuevo");
    }
    EXPECT_EQ(Contenido(ruta), "anterior\r\n");
    EXPECT_EQ(ArchivosEn(carpeta), QStringList{"clientes.txt"});
}

TEST_F(ArchivoTexto, TextoEntreComillasCambiaLasComillas) {
    struct Caso {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"sin comillas", "sin comillas"}, {"Viga \"A\"", "Viga ''A''"}, {"\"\"", "''''"}, {"", ""},
        {"12' y 3\"", "12' y 3''"},
    };
    // Each double quote becomes two apostrophes and single apostrophes are kept, so "12' y 3\""
    // becomes "12' y 3''". No quotes are added around the text.
    for (const Caso& c : casos) EXPECT_EQ(TextoEntreComillas(c.texto), QString(c.esperado)) << c.texto;
}

}  // namespace

// A disk that fills up under a small text file: the bytes that do not fit are refused when the file
// is completed. The previous file stays byte for byte, no temporary file is left, and the writer
// gives the system's reason.
TEST_F(ArchivoTexto, EscritorEnUnDiscoLlenoConservaElArchivoAnteriorYDiceLaCausa) {
    const QString carpeta = CarpetaTemporal();
    const QString ruta = carpeta + "/preferencias.txt";
    const QByteArray previo("anterior\r\n");
    Poner(ruta, previo);
    // 20 lines of 50 characters: 1,040 bytes.
    const auto escribir = [&ruta] {
        EscritorTexto escritor;
        if (!escritor.Abrir(ruta)) return QByteArray("no abrió");
        for (int i = 0; i < 20; ++i) escritor.EscribirLinea(QString(50, QLatin1Char('a' + i)));
        const bool cerro = escritor.Cerrar();
        // The result folds whether Cerrar succeeded together with the writer's error text, so one
        // comparison checks both.
        return QByteArray(cerro ? "cerró|" : "falló|") + escritor.Error().toUtf8();
    };
    // Every limit here is below the 1,040 bytes needed, down to one byte short, and each must fail
    // with the system's reason.
    for (const long limite : {0L, 10L, 520L, 1039L}) {
        EXPECT_EQ(QString::fromUtf8(EnProcesoConLimiteDeArchivo(limite, escribir)),
                  QStringLiteral("falló|El archivo es demasiado grande"))
            << "límite " << limite;
        EXPECT_EQ(Contenido(ruta), previo) << "límite " << limite;
        EXPECT_EQ(ArchivosEn(carpeta), QStringList{"preferencias.txt"});
    }
    // A limit of exactly 1,040 lets the whole file through, with an empty error.
    EXPECT_EQ(EnProcesoConLimiteDeArchivo(1040, escribir), QByteArray("cerró|"));
    EXPECT_EQ(Contenido(ruta).size(), 1040);
}

// The same for bytes handed whole to the safe replacement, and for a copy made through it.
TEST_F(ArchivoTexto, ReemplazoYCopiaEnUnDiscoLlenoConservanElArchivoAnterior) {
    const QString carpeta = CarpetaTemporal();
    const QString ruta = carpeta + "/clientes.txt";
    const QString origen = carpeta + "/origen.txt";
    Poner(ruta, "anterior\r\n");
    Poner(origen, QByteArray(3000, 'x'));
    // Both operations write 3000 bytes under a 1000-byte limit. "escribió" would mean that at
    // least one of them reported success.
    const QByteArray respuesta = EnProcesoConLimiteDeArchivo(1000, [&] {
        QString e1;
        QString e2;
        const bool r1 = ReemplazarArchivo(ruta, QByteArray(3000, 'y'), &e1);
        const bool r2 = CopiarArchivoSeguro(origen, ruta, &e2);
        return QByteArray(r1 || r2 ? "escribió" : "falló") + "|" + e1.toUtf8() + "|" + e2.toUtf8();
    });
    // The system's reason, in Spanish.
    const QString causa = QStringLiteral("El archivo es demasiado grande");
    EXPECT_EQ(QString::fromUtf8(respuesta), "falló|" + causa + "|" + causa);
    EXPECT_EQ(Contenido(ruta), "anterior\r\n");
    // origen.txt is untouched and no temporary file is left by either the replacement or the copy.
    EXPECT_EQ(ArchivosEn(carpeta), QStringList({"clientes.txt", "origen.txt"}));
}
