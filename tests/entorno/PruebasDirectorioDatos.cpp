// The data-directory configuration: "adato.txt" written and read back, older layouts, the folder
// checks with their messages and the data-directory dialog, and the encoded copy.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "archivos/RevisionInicial.h"
#include "comun/EntornoDirectorio.h"
#include "comun/LecturaCortada.h"
#include "entorno/CentrosOperacion.h"
#include "entorno/Consecutivos.h"
#include "entorno/DialogoDirectorioDatos.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoSeguro.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/Terminar.h"

namespace {
// Fixture over PruebaDirectorio whose helpers build one centre's folders and the 14 lines the
// configuration file holds for that centre, so tests can write, read back and compare files line
// by line.
class PruebasDirectorioDatos : public PruebaDirectorio {
protected:
    // Path of the configuration file in the folder the reader uses;
    // ConfigurationWrittenAndReadBack looks up the encoded copy in the writing folder instead.
    QString Adato() { return CarpetaConfiguracionLectura() + QStringLiteral("/adato.txt"); }

    // Fills every folder of centre c with existing folders named after the table.
    void LlenarCentro(int c) {
        const size_t i = size_t(c);
        // Each name gets the centre number appended, so centre 2 gets folders such as "bodega0-2"
        // and "comunes-2", which keeps the blocks of different centres distinct.
        auto f = [&](const QString& n) { return Carpeta(n + QString::number(c)); };
        CarpetasBodega[0][i] = f(QStringLiteral("bodega0-"));
        CarpetasBodega[1][i] = f(QStringLiteral("bodega1-"));
        CarpetaDatosComunesRed[i] = f(QStringLiteral("comunes-"));
        CarpetaLibreriasRed[i] = f(QStringLiteral("librerias-"));
        CarpetasEstructuras[0][i] = f(QStringLiteral("estructuras0-"));
        CarpetasEstructuras[1][i] = f(QStringLiteral("estructuras1-"));
        CarpetasRespuestasERP[0][i] = f(QStringLiteral("respuestas0-"));
        CarpetasRespuestasERP[1][i] = f(QStringLiteral("respuestas1-"));
        CarpetasRespaldoEstructuras[0][i] = f(QStringLiteral("respaldo0-"));
        CarpetasRespaldoEstructuras[1][i] = f(QStringLiteral("respaldo1-"));
        // The three ERP folders are shared by every centre rather than indexed by it, so each call
        // sets them to the same three folders.
        CarpetaERPEntrada = Carpeta(QStringLiteral("erp-entrada"));
        CarpetaERPExitosos = Carpeta(QStringLiteral("erp-exitosos"));
        CarpetaERPErrores = Carpeta(QStringLiteral("erp-errores"));
    }
    // One centre's block in file order: two warehouse folders, a fixed " 0 " line, common data,
    // the three shared ERP folders, two structure folders, libraries, two answer folders and two
    // backup folders, 14 lines in all.
    QStringList Bloque(int c) {
        const size_t i = size_t(c);
        return {CarpetasBodega[0][i],        CarpetasBodega[1][i],        QStringLiteral(" 0 "),
                CarpetaDatosComunesRed[i],   CarpetaERPEntrada,           CarpetaERPExitosos,
                CarpetaERPErrores,           CarpetasEstructuras[0][i],   CarpetasEstructuras[1][i],
                CarpetaLibreriasRed[i],      CarpetasRespuestasERP[0][i], CarpetasRespuestasERP[1][i],
                CarpetasRespaldoEstructuras[0][i], CarpetasRespaldoEstructuras[1][i]};
    }
};
}  // namespace

// With no configuration file present, reading sets every folder to the program folder and writes
// both the plain and the encoded file, showing no message.
TEST_F(PruebasDirectorioDatos, BuildEditionTakesTheProgramFolder) {
    LeerDirectorioDeDatos();
    EXPECT_EQ(CarpetasBodega[0][0], programa);
    EXPECT_EQ(CarpetasBodega[1][0], programa);
    EXPECT_EQ(CarpetaDatosComunes[0], programa);
    EXPECT_EQ(CarpetaLibrerias, programa);
    EXPECT_EQ(CarpetaLibreriasRed[0], programa);
    // Written in the fixed configuration folder, with the program folder as ".".
    const QString carpeta = programa + QStringLiteral("/Configuracion_KESTRA");
    const QStringList txt = Lineas(carpeta + QStringLiteral("/adato.txt"));
    // One version line and one block of 14, with no numbering line, so the block's " 0 " item sits
    // at index 3.
    ASSERT_EQ(txt.size(), 15);
    EXPECT_EQ(txt[0], QStringLiteral("VERSION 11"));
    EXPECT_EQ(txt[1], QStringLiteral("."));
    EXPECT_EQ(txt[2], QStringLiteral("."));
    EXPECT_EQ(txt[3], QStringLiteral(" 0 "));
    const QStringList kst = Lineas(carpeta + QStringLiteral("/adato.kst"));
    ASSERT_EQ(kst.size(), 15);
    EXPECT_EQ(kst[0], QStringLiteral("VERSION 11"));
    // In the encoded copy only folder lines are encoded; the version line and the " 0 " item stay
    // as plain text.
    EXPECT_EQ(DecodifiqueTexto(kst[1]), QStringLiteral("."));
    EXPECT_EQ(kst[3], QStringLiteral(" 0 "));
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(PruebasDirectorioDatos, ConfigurationWrittenAndReadBack) {
    EdicionDosBodegas();
    NumeroCentros = 2;
    NumeracionComun = true;
    LlenarCentro(0);
    LlenarCentro(1);
    // Centre 2 is filled although NumeroCentros is 2, because the file holds NumeroCentros + 1
    // blocks, three here.
    LlenarCentro(2);
    // A folder inside the program folder is stored relative to it.
    const QString interna = programa + QStringLiteral("/datos/bodega0");
    QDir().mkpath(interna);
    CarpetasBodega[0][1] = interna;
    ASSERT_TRUE(GrabarDirectorioDeDatos());
    const QStringList escrito = Lineas(Adato());
    // Version, numbering line, then the blocks of centres 0, 1 and 2 starting at indexes 2, 16 and
    // 30.
    ASSERT_EQ(escrito.size(), 2 + 3 * 14);
    EXPECT_EQ(escrito[0], QStringLiteral("VERSION 11"));
    // "-1 " is the line for common numbering; SecondLineDecidesCommonNumbering shows " 0 " read as
    // separate numbering.
    EXPECT_EQ(escrito[1], QStringLiteral("-1 "));
    EXPECT_EQ(escrito.mid(2, 14), Bloque(0));
    // Index 16 is the first line of centre 1's block, its warehouse 0 folder, written with "." for
    // the program folder and backslashes as separators.
    EXPECT_EQ(escrito[16], QStringLiteral(".\\datos\\bodega0"));
    EXPECT_EQ(escrito.mid(30, 14), Bloque(2));

    // Copies taken before the tables are emptied, so the comparisons show the values came back
    // from the file and not from memory.
    const auto bodegas = CarpetasBodega;
    const auto respaldo = CarpetasRespaldoEstructuras;
    const auto librerias = CarpetaLibreriasRed;
    for (auto& fila : CarpetasBodega) fila.fill(QString());
    for (auto& fila : CarpetasRespaldoEstructuras) fila.fill(QString());
    CarpetaLibreriasRed.fill(QString());
    // Set opposite to what was written, so the later check proves the reader set it.
    NumeracionComun = false;
    // With more than one centre the reader asks this question; answering yes runs the check, which
    // shows nothing more because every folder exists.
    dialogos.ResponderMensaje(vbYes);  // "Desea revisar la accesibilidad de las carpetas"
    LeerDirectorioDeDatos();
    EXPECT_EQ(CarpetasBodega, bodegas);
    EXPECT_EQ(CarpetasRespaldoEstructuras, respaldo);
    EXPECT_EQ(CarpetaLibreriasRed, librerias);
    EXPECT_TRUE(NumeracionComun);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Desea revisar la accesibilidad de las carpetas")});
    // Reading leaves the plain file exactly as written.
    EXPECT_EQ(Lineas(Adato()), escrito);
    // The encoded copy holds the same folders, without the numbering line.
    const QStringList kst = Lineas(CarpetaConfiguracionEscritura() + QStringLiteral("/adato.kst"));
    // One version line and three blocks of 14, 43 lines against the plain file's 44, so each index
    // here is one lower than in the plain file.
    ASSERT_EQ(kst.size(), 1 + 3 * 14);
    EXPECT_EQ(DecodifiqueTexto(kst[1]), escrito[2]);
    // Index 3 is block item 2, the " 0 " line, kept unencoded.
    EXPECT_EQ(kst[3], escrito[4]);
    EXPECT_EQ(DecodifiqueTexto(kst[15]), escrito[16]);
}

TEST_F(PruebasDirectorioDatos, SecondLineDecidesCommonNumbering) {
    EdicionDosBodegas();
    LlenarCentro(0);
    struct Caso {
        QString segunda;
        bool comun;
        bool esCarpeta;
    };
    const QString bodega0 = CarpetasBodega[0][0];
    const Caso casos[] = {
        {bodega0, true, true},                  // a folder path: one numbering, and the first folder
        {QStringLiteral(" 0 "), false, false},
        {QStringLiteral("-1 "), true, false},
        {QStringLiteral("datos"), false, false},  // a bare name is the numbering line, whatever it holds
    };
    for (const Caso& caso : casos) {
        QStringList lineas = {QStringLiteral("VERSION 11")};
        // For the folder case the numbering line is left out, so the reader meets a folder path as
        // its second line.
        if (!caso.esCarpeta) lineas << caso.segunda;
        lineas << Bloque(0);
        Escribir(Adato(), lineas);
        // Set opposite to the expected value so the check shows the reader decided it.
        NumeracionComun = !caso.comun;
        // Cleared so the read must supply it; in every case the block is taken from the right
        // offset whether or not a numbering line was present.
        CarpetasBodega[0][0].clear();
        LeerDirectorioDeDatos();
        EXPECT_EQ(NumeracionComun, caso.comun) << caso.segunda.toStdString();
        EXPECT_EQ(CarpetasBodega[0][0], bodega0);
    }
    // A single block means a single centre, so no question is asked in any case.
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(PruebasDirectorioDatos, OlderFileTakesTheStructureFoldersAndIsRewritten) {
    EdicionDosBodegas();
    LlenarCentro(0);
    // Older layout: only the first 10 block lines and no version line, so the answer and backup
    // folders are absent.
    QStringList antiguo = Bloque(0).mid(0, 10);
    Escribir(Adato(), antiguo);
    // Emptied so any value found after reading comes from the reader filling them in.
    for (auto* t : {&CarpetasRespuestasERP, &CarpetasRespaldoEstructuras})
        for (auto& fila : *t) fila.fill(QString());
    LeerDirectorioDeDatos();
    for (size_t w = 0; w < 2; ++w) {
        EXPECT_EQ(CarpetasRespuestasERP[w][0], CarpetasEstructuras[w][0]);
        EXPECT_EQ(CarpetasRespaldoEstructuras[w][0], CarpetasEstructuras[w][0]);
    }
    const QStringList reescrito = Lineas(Adato());
    // Rewritten in the current layout: a version line plus one 14-line block.
    ASSERT_EQ(reescrito.size(), 15);
    EXPECT_EQ(reescrito[0], QStringLiteral("VERSION 11"));
    // Index 11 is block item 10, the warehouse 0 answer folder, which now holds the warehouse 0
    // structure folder.
    EXPECT_EQ(reescrito[11], CarpetasEstructuras[0][0]);
}

TEST_F(PruebasDirectorioDatos, FewerBlocksThanCentresKeepsTheOthersAndChecks) {
    EdicionDosBodegas();
    // A value of 1 expects two blocks, so the file's single block is one short.
    NumeroCentros = 1;
    LlenarCentro(0);
    LlenarCentro(1);
    const QStringList bloque0 = Bloque(0);
    // Centre 1's value before reading; the missing block must not clear it.
    const auto centro1 = CarpetasBodega[0][1];
    Escribir(Adato(), QStringList{QStringLiteral("VERSION 11"), QStringLiteral(" 0 ")} + bloque0);
    // The short file is rewritten with both blocks and then the question is asked; declining skips
    // the folder check.
    dialogos.ResponderMensaje(vbNo);  // the check after the writing is declined
    LeerDirectorioDeDatos();
    EXPECT_EQ(CarpetasBodega[0][1], centro1);
    EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Desea revisar la accesibilidad de las carpetas")});
    const QStringList escrito = Lineas(Adato());
    // Version, numbering line and two blocks; index 16 is centre 1's first line, written from
    // memory.
    ASSERT_EQ(escrito.size(), 2 + 2 * 14);
    EXPECT_EQ(escrito[16], centro1);
}

TEST_F(PruebasDirectorioDatos, UnreachableFolderIsReportedAndTheDialogShown) {
    EdicionDosBodegas();
    LlenarCentro(0);
    // A path under the temporary folder that is never created.
    const QString perdida = CarpetaTemporal() + QStringLiteral("/servidor/bodega1");
    CarpetasBodega[1][0] = perdida;
    // No numbering line, so the warehouse 1 folder is written at index 2.
    Escribir(Adato(), QStringList{QStringLiteral("VERSION 11")} + Bloque(0));
    // The dialog puts the folder back in reach; the check then passes.
    QList<VarianteDirectorioDatos> variantes;
    QStringList marcas;
    // The registered dialog records its variant and the first text field as they are when it is
    // called, then points warehouse 1 at a new existing folder and reports success.
    RegistrarDialogoDirectorioDatos([&](VarianteDirectorioDatos v) {
        variantes.append(v);
        marcas.append(CamposTexto[0]);
        CarpetasBodega[1][0] = Carpeta(QStringLiteral("bodega1-nueva"));
        return true;
    });
    // One OK for the missing-folder message and one for the configure message, the two texts
    // expected below.
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    LeerDirectorioDeDatos();
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{QStringLiteral("La carpeta ") + perdida + QStringLiteral("  no existe o no es accesible"),
                           QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de la bodega 1\n") +
                               perdida}));
    EXPECT_EQ(variantes, QList<VarianteDirectorioDatos>{VarianteDirectorioDatos::A});
    // CamposTexto[0] holds "-123456" while the dialog runs and "0" afterwards, as the next check
    // shows.
    EXPECT_EQ(marcas, QStringList{QStringLiteral("-123456")});
    EXPECT_EQ(CamposTexto[0], QStringLiteral("0"));
    // After the dialog the configuration is written again with the new warehouse 1 folder.
    EXPECT_EQ(Lineas(Adato()).value(2), CarpetasBodega[1][0]);
}

TEST_F(PruebasDirectorioDatos, CheckedItemsAndTheirTexts) {
    EdicionDosBodegas();
    struct Caso {
        QString* carpeta;
        QString texto;
    };
    // Each case points one item at a missing folder; the second message is the case's text
    // followed by that path.
    const Caso casos[] = {
        {&CarpetasBodega[0][0], QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de la bodega 0\n")},
        {&CarpetaDatosComunesRed[0], QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de datos comunes\n")},
        {&CarpetasEstructuras[1][0],
         QStringLiteral("Es necesario configurar el programa, no es accesible el directorio para estructuras de la bodega 1\n")},
        {&CarpetaLibreriasRed[0], QStringLiteral("Es necesario configurar el programa, no es accesible el directorio de LIBRERIAS\n")},
        {&CarpetasRespaldoEstructuras[0][0], QStringLiteral("\n")},  // the Torvalle items have no text of their own
    };
    for (const Caso& caso : casos) {
        // Refilled each round so only the current case's item is missing.
        LlenarCentro(0);
        *caso.carpeta = CarpetaTemporal() + QStringLiteral("/falta");
        // Clears the recorded texts so each round counts its own two messages.
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        RevisarAccesibilidadCarpetas(true);  // one centre: no question; no dialog registered: the check ends
        ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
        EXPECT_EQ(dialogos.TextosMostrados()[1], caso.texto + CarpetaTemporal() + QStringLiteral("/falta"));
    }
}

TEST_F(PruebasDirectorioDatos, NoCheckWithoutTheErpExchange) {
    EdicionDosBodegas();
    // With this flag off, the missing warehouse folder below raises no message at all.
    EdicionActiva.EdicionProtegeSubidas = false;
    CarpetasBodega[0][0] = CarpetaTemporal() + QStringLiteral("/falta");
    RevisarAccesibilidadCarpetas(true);
    EXPECT_TRUE(dialogos.TextosMostrados().isEmpty());
}

TEST_F(PruebasDirectorioDatos, FailingFolderLeavesThePreviousFiles) {
    EdicionDosBodegas();
    LlenarCentro(0);
    ASSERT_TRUE(GrabarDirectorioDeDatos());
    const QStringList antes = Lineas(Adato());
    // A folder that does not exist makes the second writing fail after one message, answered with
    // OK.
    CarpetasEstructuras[0][0] = CarpetaTemporal() + QStringLiteral("/falta");
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(GrabarDirectorioDeDatos());
    // The file from the first writing is left as it was.
    EXPECT_EQ(Lineas(Adato()), antes);
}

TEST_F(PruebasDirectorioDatos, AuxiliaryFolderOfTheEdition) {
    EdicionActiva.EdicionNumeracionLocal = false;
    struct Caso {
        int16_t subcodigo;
        QString sufijo;
    };
    // Suffix from the sub-code: 0 gives "_Torv 0" and 206 gives "_Torv 206", while for -3 the
    // minus sign takes the space's place.
    for (const Caso& caso : {Caso{0, QStringLiteral("_Torv 0")}, Caso{206, QStringLiteral("_Torv 206")},
                             Caso{-3, QStringLiteral("_Torv-3")}}) {
        EdicionActiva.SubCodigo = caso.subcodigo;
        EXPECT_EQ(NombreCarpetaAuxiliar(true), programa + QStringLiteral("/Auxiliar_KESTRA") + caso.sufijo);
    }
    EdicionActiva.EdicionNumeracionLocal = true;
    // With local numbering and true the name ends in "_STD"; with false the sub-code suffix is
    // used, still -3 from the loop.
    EXPECT_EQ(NombreCarpetaAuxiliar(true), programa + QStringLiteral("/Auxiliar_KESTRA_STD"));
    EXPECT_EQ(NombreCarpetaAuxiliar(false), programa + QStringLiteral("/Auxiliar_KESTRA_Torv-3"));
    // Sets the libraries and common-data paths under the auxiliary folder and creates them, as the
    // last check shows.
    CarpetaAuxiliar();
    EXPECT_EQ(CarpetaLibrerias, programa + QStringLiteral("/Auxiliar_KESTRA_STD/Librerias"));
    EXPECT_EQ(CarpetaDatosComunes[0], programa + QStringLiteral("/Auxiliar_KESTRA_STD/Datos Comunes"));
    EXPECT_TRUE(QDir(CarpetaLibrerias).exists());
}

TEST_F(PruebasDirectorioDatos, ConfigurationCutInsideABlockEndsTheProgram) {
    EdicionDosBodegas();
    LlenarCentro(0);
    const QStringList bloque = Bloque(0);
    // Four cut files: empty, only the version line, version plus 2 block lines, and version plus
    // 12; none holds a whole block.
    const QList<QStringList> cortados = {
        {},
        {QStringLiteral("VERSION 11")},
        QStringList{QStringLiteral("VERSION 11")} + bloque.mid(0, 2),
        QStringList{QStringLiteral("VERSION 11")} + bloque.mid(0, 12),
    };
    for (const QStringList& lineas : cortados) {
        Escribir(Adato(), lineas);
        // Copy so the check after the throw shows the partial read changed no folder.
        const auto antes = CarpetasBodega;
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        // Ending the program surfaces as the ProgramaTerminado exception; the line count labels a
        // failing round.
        EXPECT_THROW(LeerDirectorioDeDatos(), ProgramaTerminado) << lineas.size();
        EXPECT_EQ(dialogos.TextosMostrados(), QStringList{QStringLiteral("Error en las carpetas, el programa se cerrará")});
        EXPECT_EQ(CarpetasBodega, antes);
    }
}

// A whole configuration that the system could not look at, or whose read failed part-way, is one that
// cannot be read: the user is told the file and the reason, the program ends as for a damaged one, and
// the file is never written anew with the default folders nor cut to the blocks that arrived.
TEST_F(PruebasDirectorioDatos, ConfigurationThatCannotBeLookedAtOrReadWholeIsKept) {
    EdicionDosBodegas();
    LlenarCentro(0);
    const QStringList lineas = QStringList{QStringLiteral("VERSION 11")} + Bloque(0);
    Escribir(Adato(), lineas);
    // The file's bytes are kept to show that each failed read leaves it unchanged.
    QFile archivo(Adato());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray antes = archivo.readAll();
    archivo.close();
    for (const FallaDeArchivo& caso : FallasDeArchivo()) {
        SCOPED_TRACE(caso.caso);
        // Held in an optional so the fault can be ended by reset inside the round, before the file
        // is read back for comparison.
        std::optional<ArchivoQueFalla> falla;
        // Built from this case for the file ending in "/adato.txt", given the file's size in
        // bytes.
        falla.emplace(caso, QStringLiteral("/adato.txt"), antes.size());
        const auto carpetas = CarpetasBodega;
        dialogos.Limpiar();
        // Two OKs: one for the read-failure message and one for the closing message.
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderMensaje(vbOK);
        EXPECT_THROW(LeerDirectorioDeDatos(), ProgramaTerminado);
        falla.reset();
        EXPECT_EQ(dialogos.TextosMostrados(),
                  (QStringList{QStringLiteral("No fue posible leer el archivo ") + Adato() + QLatin1Char('\r') + caso.motivo,
                               QStringLiteral("Error en las carpetas, el programa se cerrará")}));
        EXPECT_EQ(CarpetasBodega, carpetas);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), antes);
        archivo.close();
    }
}

TEST(CodificacionTexto, EncodesThreeDigitsPerCharacter) {
    struct Caso {
        QString texto;
        QString codigo;
    };
    // Each character's code plus 17 plus its position, in three characters.
    const Caso casos[] = {
        {QString(), QString()},
        {QStringLiteral("A"), QStringLiteral(" 83")},
        {QStringLiteral("AB"), QStringLiteral(" 83 85")},
        {QStringLiteral("C:\\"), QStringLiteral(" 85 77112")},
        {QStringLiteral("ñ"), QStringLiteral("259")},
    };
    // Worked: "A" is 65, and 65+17+1 = 83, padded to " 83"; in "AB", "B" gives 66+17+2 = 85; in
    // "C:\" the backslash gives 92+17+3 = 112; "ñ" gives 241+17+1 = 259.
    for (const Caso& caso : casos) {
        EXPECT_EQ(CodifiqueTexto(caso.texto), caso.codigo);
        EXPECT_EQ(DecodifiqueTexto(caso.codigo), caso.texto);
    }
    // Past three digits only the last three are kept, so the text does not come back.
    const QString largo = QString(990, QLatin1Char('z'));
    // For "z" (122) each value is 122+17+position, reaching 1000 at position 861, so characters
    // from there on do not come back while the first 860 do, hence the check on the first 800.
    EXPECT_NE(DecodifiqueTexto(CodifiqueTexto(largo)), largo);
    EXPECT_EQ(DecodifiqueTexto(CodifiqueTexto(largo)).left(800), largo.left(800));
}

// With warehouse 1 chosen, its own data folder is the current one, and so are the folders and files
// built on it; warehouse 0 keeps its own.
TEST_F(PruebasDirectorioDatos, LaBodegaUnoTrabajaEnSuPropiaCarpeta) {
    LlenarCentro(2);
    // Centre 2 is used so its folders differ from anything at index 0.
    CentroActual = 2;
    const QString cero = CarpetasBodega[0][2];
    const QString uno = CarpetasBodega[1][2];
    ASSERT_NE(cero, uno);
    BodegaActual = 1;
    EXPECT_EQ(CarpetaBodegaActual(), uno);
    // The date parts go out as second, first, third: (5, 3, 26) gives "03-05-26", under the
    // current warehouse's folder.
    EXPECT_EQ(QDir::cleanPath(RutaLocal(CarpetaDeCargue(5, 3, 26, false))), uno + QStringLiteral("/03-05-26"));
    // The sequence file follows the warehouse passed in, here the current one.
    EXPECT_EQ(QDir::cleanPath(RutaLocal(ArchivoSecuencia(BodegaActual, 2))), uno + QStringLiteral("/Secuencia.dat"));
    BodegaActual = 0;
    EXPECT_EQ(CarpetaBodegaActual(), cero);
    EXPECT_EQ(QDir::cleanPath(RutaLocal(CarpetaDeCargue(5, 3, 26, false))), cero + QStringLiteral("/03-05-26"));
    // Puts the current centre back to 0, the centre the other tests set.
    CentroActual = 0;
}

// The items file of the edition is copied from the common-data folder of the network; Vimbre with
// sub-code 0 or 206 uses the shared items file and its price list, other sub-codes their own file
// and no price list.
TEST_F(PruebasDirectorioDatos, ArchivosDeItemsSegunLaEdicion) {
    // Network common-data folder for centre 0, holding the three source files.
    const QString red = Carpeta(QStringLiteral("comunes-red"));
    CarpetaDatosComunesRed[0] = red;
    CentroActual = 0;
    auto poner = [](const QString& ruta, const QByteArray& texto) { ASSERT_TRUE(ReemplazarArchivo(ruta, texto)); };
    poner(red + QStringLiteral("/itemsrywvimbre.txt"), "compartido\r\n");
    poner(red + QStringLiteral("/itemsryw.txt"), "propio\r\n");
    poner(red + QStringLiteral("/Lista de precios.txt"), "precios\r\n");
    auto contenido = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
    };
    // A fresh edition, so only Vimbre and the sub-code decide which files are copied.
    EdicionActiva = Edicion{};
    EdicionActiva.Vimbre = true;
    EdicionActiva.SubCodigo = 206;
    // Sub-code 206 copies the shared file and the price list into the local common-data folder,
    // and leaves the own file out.
    EXPECT_TRUE(RevisarArchivosItems(false));
    const QString local = CarpetaDatosComunes[0];
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(contenido(RutaLocal(local) + QStringLiteral("/itemsrywvimbre.txt")), QByteArray("compartido\r\n"));
    EXPECT_EQ(contenido(RutaLocal(local) + QStringLiteral("/Lista de precios.txt")), QByteArray("precios\r\n"));
    EXPECT_EQ(contenido(RutaLocal(local) + QStringLiteral("/itemsryw.txt")), QByteArray("<falta>"));

    // Changed on the network so the next round shows whether the price list is copied again.
    poner(red + QStringLiteral("/Lista de precios.txt"), "precios nuevos\r\n");
    EdicionActiva.SubCodigo = 7;
    EXPECT_TRUE(RevisarArchivosItems(false));
    EXPECT_EQ(contenido(RutaLocal(local) + QStringLiteral("/itemsryw.txt")), QByteArray("propio\r\n"));
    // With sub-code 7 the own file is copied and the local price list keeps its old text.
    EXPECT_EQ(contenido(RutaLocal(local) + QStringLiteral("/Lista de precios.txt")), QByteArray("precios\r\n"));

    // A missing source is named and the program goes on.
    QFile::remove(red + QStringLiteral("/itemsryw.txt"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    // A missing source gives two messages, naming the file and then the lost connection, and the
    // call returns false.
    EXPECT_FALSE(RevisarArchivosItems(false));
    ASSERT_EQ(dialogos.TextosMostrados().size(), 2);
    EXPECT_TRUE(dialogos.TextosMostrados()[0].startsWith(QStringLiteral("Revise la existencia del siguiente archivo:    ")));
    EXPECT_TRUE(dialogos.TextosMostrados()[0].endsWith(QStringLiteral("itemsryw.txt")));
    EXPECT_EQ(dialogos.TextosMostrados()[1],
              QStringLiteral("No hay comunicación con el directorio de datos comunes, o no existe la base de datos de items"));
}

// An items file that cannot be copied from the network is told with both files and the system's
// reason, and the program goes on without it.
TEST_F(PruebasDirectorioDatos, UnArchivoDeItemsQueNoSeCopiaDiceElMotivo) {
    const QString red = Carpeta(QStringLiteral("comunes-red"));
    CarpetaDatosComunesRed[0] = red;
    CentroActual = 0;
    ASSERT_TRUE(ReemplazarArchivo(red + QStringLiteral("/itemstorv.txt"), "items\r\n"));
    CarpetaAuxiliar();  // where the local common data is kept
    // Local path of the common-data folder set by CarpetaAuxiliar.
    const QString local = RutaLocal(CarpetaDatosComunes[0]);
    ASSERT_FALSE(local.isEmpty());
    const QString items = local + QStringLiteral("/itemstorv.txt");
    const struct {
        const char* caso;
        QString carpeta;  // made a folder
        QString archivo;  // made a file
        QString motivo;
    } casos[] = {
        {"carpeta de datos comunes que es un archivo", QString(), local,
         QStringLiteral("Una parte de la ruta no es una carpeta")},
        {"archivo de items que es una carpeta", items, QString(), QStringLiteral("Es una carpeta, no un archivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both a leftover folder and a leftover file at the local path are removed so each round
        // starts from a fresh empty folder.
        QDir(local).removeRecursively();
        QFile::remove(local);
        ASSERT_TRUE(QDir().mkpath(local));
        if (!c.carpeta.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(c.carpeta));
        }
        if (!c.archivo.isEmpty()) {
            // The folder just made is removed and a file put in its place, so a part of the items
            // path is not a folder.
            ASSERT_TRUE(QDir(c.archivo).removeRecursively());
            ASSERT_TRUE(ReemplazarArchivo(c.archivo, "no es una carpeta\r\n"));
        }
        dialogos.Limpiar();
        dialogos.ResponderMensaje(vbOK);
        EXPECT_FALSE(RevisarArchivosItems(false));
        // A single message with the network file, the local file, a carriage return and the
        // system's reason.
        EXPECT_EQ(dialogos.TextosMostrados(),
                  QStringList{QStringLiteral("No fue posible copiar el archivo  ") + red +
                              QStringLiteral("/itemstorv.txt  en  ") + items + QStringLiteral("\r") + c.motivo});
        // The failed copy leaves no items file behind.
        EXPECT_FALSE(QFileInfo(items).isFile());
    }
}
