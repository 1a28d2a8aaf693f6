// The DXF drawing of a printed table: text measures, cell texts (one line, location parts side by
// side, running location text), the grid, the export's dialog and file handling.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <csignal>

#include "AyudasDXF.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "comun/EscritorioDePrueba.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/EstadoCompartido.h"
#include "vista_previa/ExportacionDXF.h"

namespace {

EstiloTexto Estilo(float tamano, float margen, int16_t alineacion, const char* capa) {
    EstiloTexto e;
    e.Fuente = QStringLiteral("arial");
    e.Tamano = tamano;
    e.MargenLateral = margen;
    e.Alineacion = alineacion;
    e.CapaDXF = QString::fromLatin1(capa);
    e.EstiloDXF = QStringLiteral("Reglilla100");
    return e;
}

class PruebaExportacionDXF : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        estilosPrevios = EstilosTexto;
        formatosPrevios = FormatosPagina;
        HuboError = 0;
    }
    void TearDown() override {
        EstilosTexto = estilosPrevios;
        FormatosPagina = formatosPrevios;
        PruebaKestra::TearDown();
    }

    // The texts a cell writer gives for one cell.
    QList<EntidadDXF> TextosDeCelda(const QString& texto, EstiloTexto estilo, float ancho, int16_t modo,
                                    int16_t partes) {
        const QStringList l = LineasEscritas(CarpetaTemporal(), [&](SalidaDXF& a) {
            EscribirFilaDXF(nullptr, a, 1, 20, 1, ancho, texto, estilo, 100, modo, partes);
        });
        return EntidadesDeTipo(EntidadesDXF(l), QStringLiteral("TEXT"));
    }

    // A printed table of two rows and five columns, one of them not printed (width 0).
    void PonerTabla(const QString& ubicacion1, const QString& ubicacion2) {
        FormatoActual = 0;
        FormatoPagina& f = FormatosPagina[0];
        f.AlturaFilaTitulos = 1;
        f.UbicarRefuerzo = -1;
        f.ColumnasUbicacion = 0;
        EstilosTexto[4] = Estilo(10, 0, 0, "Titulos");
        EstilosTexto[5] = Estilo(10, 0, 0, "Celdas");
        EstilosTexto[6] = Estilo(8, 0, 0, "Bloque");
        EstilosTexto[7] = Estilo(10, 0, 0, "Ubicacion");
        TablaImpresa& t = TablaListado;
        t.Dimensionar(2, ColumnaOculta);
        const struct {
            const char* nombre;
            float posicion, ancho;
            const char* titulo;
        } columnas[] = {{"CANTIDAD", 0, 1.5f, "Cant."},
                        {"DIAGRAMA", 1.5f, 6, "Figura"},
                        {"LONGITUD", 7.5f, 0, "Long."},
                        {"UBICACION", 7.5f, 3, "Ubicación"},
                        {"PESO TOTAL", 10.5f, 2, "Peso"}};
        for (int c = 0; c < 5; ++c) {
            t.Columnas[size_t(c)].Nombre = QString::fromLatin1(columnas[c].nombre);
            t.Columnas[size_t(c)].Posicion = columnas[c].posicion;
            t.Columnas[size_t(c)].Ancho = columnas[c].ancho;
            t.PonerTexto(0, c, QString::fromUtf8(columnas[c].titulo));
        }
        t.NumeroColumnasTabla = 5;
        t.NumeroFilasTabla = 2;
        Filas.NumeroFilas = 2;
        const char* cantidades[] = {"4", "12"};
        const QString ubicaciones[] = {ubicacion1, ubicacion2};
        for (int r = 1; r <= 2; ++r) {
            t.PonerTexto(r, 0, QString::fromLatin1(cantidades[r - 1]));
            t.PonerTexto(r, 2, QStringLiteral("9.99"));
            t.PonerTexto(r, 3, ubicaciones[r - 1]);
            t.PonerTexto(r, 4, QStringLiteral("7.5"));
            // Lines without a bar type draw no figure; the grid and the cells are what is looked at.
            Filas.TextoFila[size_t(r)] = QStringLiteral("NADA");
            Filas.CantidadFila[size_t(r)] = 1;
            Filas.AltoFila[size_t(r)] = 2;
        }
    }

    QString Exportar() {
        const QString ruta = CarpetaTemporal() + QStringLiteral("/tabla.dxf");
        dialogos.ResponderArchivo(ruta);
        dialogos.ResponderMensaje(vbNo);
        ExportarListaDXF(nullptr);
        return ruta;
    }

    std::array<EstiloTexto, 51> estilosPrevios;
    std::array<FormatoPagina, NumeroFormatosPagina> formatosPrevios;
};

}  // namespace

TEST(MedidasTextoDXF, FactorDeLetraPorTamano) {
    const struct {
        float tamano, factor;
    } casos[] = {{6, 1.35f},
                 {8, 1.5f},
                 {10, 2.0f},
                 {12, 2.3f},
                 {14, 3.15f},
                 {16, 3.6f},
                 {9, 1.75f},
                 // The end segments go on beyond 6 and 16 points.
                 {15, 3.375f},
                 {20, 4.5f},
                 {4, 1.2f}};
    for (const auto& c : casos) EXPECT_NEAR(FactorAnchoLetraDXF(c.tamano), c.factor, 1e-5) << c.tamano;
    // Blanks, points, commas and brackets count less than a letter.
    EXPECT_NEAR(AnchoTextoDXF(QStringLiteral("AB"), 10), 0.2 * 2 * 0.8571, 1e-6);
    EXPECT_NEAR(AnchoTextoDXF(QStringLiteral("[A.]"), 10), 0.2 * (4 - 0.45 * 3) * 0.8571, 1e-6);
}

TEST_F(PruebaExportacionDXF, UnaLineaPorAlineacionConAlturaYCorte) {
    // Size 10: text height 0.2; the baseline stands half a text below the middle of the cell.
    const struct {
        int16_t alineacion;
        const char* texto;
        float ancho;
        const char* escrito;
        const char* justificacion;
        float x2;  // second alignment point
    } casos[] = {
        {0, "ABC", 3, "ABC", "", 1.1f},
        {1, "ABC", 3, "ABC", "  2", 3.9f},
        {2, "ABC", 3, "ABC", "  1", 2.45f},
        // Cut from the end until 0.2 x 0.8571 per letter fits a width of 1: five letters.
        {0, "ABCDEFGH", 1, "ABCDE", "", 1.1f},
    };
    for (const auto& c : casos) {
        const auto textos =
            TextosDeCelda(QString::fromLatin1(c.texto), Estilo(10, 0.1f, c.alineacion, "C"), c.ancho, 0, 0);
        ASSERT_EQ(textos.size(), 1) << c.texto;
        const EntidadDXF& t = textos[0];
        EXPECT_EQ(t.Valor("  1"), QString::fromLatin1(c.escrito));
        EXPECT_NEAR(t.Numero(" 40"), 0.2, 1e-6);
        EXPECT_NEAR(t.Numero(" 20"), 20 - 0.5 - 0.1, 1e-5);
        EXPECT_EQ(t.Valor(" 72"), QString::fromLatin1(c.justificacion));
        EXPECT_EQ(t.Valor("  8"), QStringLiteral("C"));
        EXPECT_EQ(t.Valor("  7"), QStringLiteral("Reglilla100"));
        if (c.alineacion == 0) {
            EXPECT_NEAR(t.Numero(" 10"), c.x2, 1e-5);
        } else {
            EXPECT_NEAR(t.Numero(" 11"), c.x2, 1e-5);
        }
    }
    // Alignment "none" leaves the cell empty.
    EXPECT_TRUE(TextosDeCelda(QStringLiteral("ABC"), Estilo(10, 0, 3, "C"), 3, 0, 0).isEmpty());
}

TEST_F(PruebaExportacionDXF, PartesDeUbicacionLadoALado) {
    const float p = 0.285f;  // line step at 10 points
    const struct {
        const char* texto;
        QStringList partes;
        QList<std::array<float, 2>> lugares;  // x, y
    } casos[] = {
        // Three parts in two columns: two on the first line, the third on the second.
        {"[A].[B].[C].", {"A", "B", "C"}, {{1.1f, 19.5f + p / 2}, {3.0f, 19.5f + p / 2}, {1.1f, 19.5f - p / 2}}},
        // A blank between the parts stays in front of the next bracket, which then is kept; the
        // second part fills the line, which counts as a new line in the block's height.
        {"[A]. [B].", {"A", "[B"}, {{1.1f, 19.5f + p / 2}, {3.0f, 19.5f + p / 2}}},
        // Text after the last part is not written.
        {"[A].resto", {"A"}, {{1.1f, 19.5f}}},
    };
    for (const auto& c : casos) {
        const auto textos = TextosDeCelda(QString::fromLatin1(c.texto), Estilo(10, 0.1f, 0, "U"), 4, -1, 2);
        ASSERT_EQ(textos.size(), c.partes.size()) << c.texto;
        for (int i = 0; i < textos.size(); ++i) {
            EXPECT_EQ(textos[i].Valor("  1"), c.partes[i]) << c.texto;
            EXPECT_NEAR(textos[i].Numero(" 10"), c.lugares[i][0], 1e-5) << c.texto << " " << i;
            EXPECT_NEAR(textos[i].Numero(" 20"), c.lugares[i][1], 1e-5) << c.texto << " " << i;
        }
    }
}

TEST_F(PruebaExportacionDXF, ParteEnColumnaMasEstrechaQueElMargenQuedaVacia) {
    // Columns of negative width would cut a part to a negative length: nothing is left of it, and an
    // empty text is not written.
    const auto textos = TextosDeCelda(QStringLiteral("[ABC].[DE]."), Estilo(10, 0.1f, 0, "U"), 0.1f, -1, 2);
    EXPECT_TRUE(textos.isEmpty());
}

TEST_F(PruebaExportacionDXF, UbicacionCorrida) {
    // An empty location writes no text.
    auto textos = TextosDeCelda(QString(), Estilo(10, 0, 0, "U"), 3, -1, 0);
    EXPECT_TRUE(textos.isEmpty());
    // Lines end at the letter whose estimated width reaches the inner width (5 letters of 0.17142
    // reach 0.8): "ABCDE", "FGHIJ", then the rest, centred around the middle of the cell.
    textos = TextosDeCelda(QStringLiteral("ABCDEFGHIJKL"), Estilo(10, 0.1f, 0, "U"), 1.0f, -1, 0);
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0].Valor("  1"), QStringLiteral("ABCDE"));
    EXPECT_EQ(textos[1].Valor("  1"), QStringLiteral("FGHIJ"));
    EXPECT_EQ(textos[2].Valor("  1"), QStringLiteral("KL"));
    EXPECT_NEAR(textos[0].Numero(" 20"), 19.5 + 2 * 0.285 / 2, 1e-5);
    EXPECT_NEAR(textos[2].Numero(" 20"), 19.5 + 0.285 - 2 * 0.285, 1e-5);
}

TEST_F(PruebaExportacionDXF, VerElArchivoSinProgramaParaDXFLoDice) {
    EscritorioDePrueba escritorio;  // a desktop without programs
    PonerTabla(QStringLiteral("[ 4 En V-1 ]."), QString());
    const QString ruta = CarpetaTemporal() + QStringLiteral("/tabla.dxf");
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbYes);
    dialogos.ResponderMensaje(vbOK);
    ExportarListaDXF(nullptr);
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No se pudo abrir el documento ") + ruta +
                                                     QStringLiteral(": no hay un programa para mostrar archivos DXF."));
}

TEST_F(PruebaExportacionDXF, RejillaDeLaTablaSinLaColumnaOculta) {
    PonerTabla(QStringLiteral("[ 4 En V-1 ]."), QString());
    const QString ruta = Exportar();
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Desea ver el archivo"));
    EXPECT_EQ(ValorAuxiliar.toInt(), int(vbNo));
    const QStringList lineas = LineasDeArchivoDXF(ruta);
    ASSERT_GE(lineas.size(), 8);
    // The styles the texts name are defined in the table before the entities, the cells' first.
    EXPECT_EQ(lineas.mid(0, 8), QStringList({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "STYLE"}));
    EXPECT_EQ(lineas.mid(10, 20),
              QStringList({"  0", "STYLE", "  2", "Reglilla100", " 70", "0", " 40", "0.0", " 41", "1.0", " 50", "0.0",
                           " 71", "0", " 42", "0.2", "  3", "Reglilla100.ttf", "  4", ""}));
    const int entidades = int(lineas.indexOf(QStringLiteral("ENTITIES")));
    ASSERT_GT(entidades, 30);
    EXPECT_EQ(lineas.mid(entidades - 7, 8),
              QStringList({"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}));
    EXPECT_EQ(lineas.mid(lineas.size() - 4), QStringList({"  0", "ENDSEC", "  0", "EOF"}));
    const auto e = EntidadesDXF(lineas);

    // Borders: the title row closed, the data rows open (left, bottom and right sides); visible
    // widths 1.5, 6, 3 and 2 close up to a right edge of 12.5.
    const auto bordes = EntidadesDeTipo(e, QStringLiteral("POLYLINE"), QStringLiteral("0"));
    ASSERT_EQ(bordes.size(), 3);
    EXPECT_EQ(bordes[0].Valor(" 70"), QStringLiteral("1"));
    EXPECT_FALSE(bordes[1].Tiene(" 70"));
    QList<std::array<double, 2>> vertices;
    for (const auto& v : EntidadesDeTipo(e, QStringLiteral("VERTEX"), QStringLiteral("0")))
        vertices.append({v.Numero(" 10"), v.Numero(" 20")});
    const QList<std::array<double, 2>> esperados = {{0, 20}, {0, 19}, {12.5, 19}, {12.5, 20},
                                                    {0, 19}, {0, 17}, {12.5, 17}, {12.5, 19},
                                                    {0, 17}, {0, 15}, {12.5, 15}, {12.5, 17}};
    EXPECT_EQ(vertices, esperados);
    // Column separators at 1.5, 7.5 and 10.5 in every row.
    QList<std::array<double, 4>> separadores;
    for (const auto& l : EntidadesDeTipo(e, QStringLiteral("LINE"), QStringLiteral("0")))
        separadores.append({l.Numero(" 10"), l.Numero(" 20"), l.Numero(" 11"), l.Numero(" 21")});
    const QList<std::array<double, 4>> lineasEsperadas = {{1.5, 20, 1.5, 19}, {7.5, 20, 7.5, 19}, {10.5, 20, 10.5, 19},
                                                          {1.5, 19, 1.5, 17}, {7.5, 19, 7.5, 17}, {10.5, 19, 10.5, 17},
                                                          {1.5, 17, 1.5, 15}, {7.5, 17, 7.5, 15}, {10.5, 17, 10.5, 15}};
    EXPECT_EQ(separadores, lineasEsperadas);

    QStringList titulos, celdas, ubicaciones;
    for (const auto& t : EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Titulos")))
        titulos << t.Valor("  1");
    for (const auto& t : EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Celdas"))) celdas << t.Valor("  1");
    for (const auto& t : EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Ubicacion")))
        ubicaciones << t.Valor("  1");
    EXPECT_EQ(titulos, QStringList({"Cant.", "Figura", "Ubicación", "Peso"}));
    // The empty figure cells and the empty location get no text; the hidden column's texts are gone.
    EXPECT_EQ(celdas, QStringList({"4", "7.5", "12", "7.5"}));
    EXPECT_EQ(ubicaciones, QStringList({"[ 4 En V-1 ]."}));
    // The title of row heights 1: baseline 20 - 0.5 - 0.1; the first cell at its left edge.
    const auto primera = EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Titulos"))[0];
    EXPECT_NEAR(primera.Numero(" 20"), 19.4, 1e-5);
    EXPECT_NEAR(primera.Numero(" 10"), 0, 1e-6);
}

TEST_F(PruebaExportacionDXF, CadaEstiloNombradoQuedaDefinidoYUnLectorNoReparaNada) {
    PonerTabla(QStringLiteral("[ 4 En V-1 ]."), QStringLiteral("[ 2 En C-1 ]."));
    // Titles with no style in the settings; cells and locations name one style in two letter cases.
    EstilosTexto[4].EstiloDXF = QString();
    EstilosTexto[5].EstiloDXF = QStringLiteral("arial");
    EstilosTexto[7].EstiloDXF = QStringLiteral("ARIAL");
    const QString ruta = Exportar();
    const QStringList lineas = LineasDeArchivoDXF(ruta);
    QStringList definidos, fuentes;
    for (int i = 0; i + 3 < lineas.size() && lineas[i + 1] != QLatin1String("ENTITIES"); i += 2) {
        if (lineas[i] == QLatin1String("  0") && lineas[i + 1] == QLatin1String("STYLE") &&
            lineas[i + 2] == QLatin1String("  2"))
            definidos << lineas[i + 3];
        if (lineas[i] == QLatin1String("  3")) fuentes << lineas[i + 1];
    }
    EXPECT_EQ(definidos, QStringList({"STANDARD", "arial"}));
    // The standard style takes the standard font, the others the TrueType font of their name.
    EXPECT_EQ(fuentes, QStringList({"txt", "arial.ttf"}));
    const auto textos = EntidadesDeTipo(EntidadesDXF(lineas), QStringLiteral("TEXT"));
    ASSERT_FALSE(textos.isEmpty());
    for (const auto& t : textos) {
        EXPECT_TRUE(definidos.contains(t.Valor("  7"), Qt::CaseInsensitive)) << t.Valor("  7").toStdString();
        EXPECT_FALSE(t.Valor("  1").trimmed().isEmpty());
    }
    EXPECT_EQ(EntidadesDeTipo(EntidadesDXF(lineas), QStringLiteral("TEXT"), QStringLiteral("Titulos"))[0].Valor("  7"),
              QStringLiteral("STANDARD"));
    QString error;
    const QJsonObject auditoria = AuditoriaEzdxf(ruta, &error);
    ASSERT_FALSE(auditoria.isEmpty()) << error.toStdString();
    EXPECT_EQ(auditoria[QStringLiteral("arreglos")].toArray(), QJsonArray());
    EXPECT_EQ(auditoria[QStringLiteral("errores")].toArray(), QJsonArray());
}

TEST_F(PruebaExportacionDXF, SinUbicarRefuerzoLasCeldasDeUbicacionQuedanVaciasConSusSeparadores) {
    PonerTabla(QStringLiteral("[ 4 En V-1 ]."), QStringLiteral("[ 2 En C-1 ]."));
    FormatosPagina[0].UbicarRefuerzo = 0;
    const auto e = EntidadesDXF(LineasDeArchivoDXF(Exportar()));
    EXPECT_TRUE(EntidadesDeTipo(e, QStringLiteral("TEXT"), QStringLiteral("Ubicacion")).isEmpty());
    EXPECT_EQ(EntidadesDeTipo(e, QStringLiteral("LINE"), QStringLiteral("0")).size(), 9);
}

TEST_F(PruebaExportacionDXF, DialogoCanceladoNoEscribeNada) {
    PonerTabla(QString(), QString());
    ArchivoDXF = CarpetaTemporal() + QStringLiteral("/nada.dxf");
    dialogos.ResponderArchivo(QString());
    ExportarListaDXF(nullptr);
    EXPECT_FALSE(QFile::exists(ArchivoDXF));
    EXPECT_EQ(HuboError, -1);
}

TEST_F(PruebaExportacionDXF, ArchivoQueNoSePuedeAbrirNoImpideLaSiguienteExportacion) {
    PonerTabla(QString(), QString());
    // The message gives the real reason, not a guess that the file is open elsewhere.
    const QString archivo = CarpetaTemporal() + QStringLiteral("/archivo.txt");
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(CarpetaTemporal() + QStringLiteral("/carpeta.dxf"));
    const struct {
        QString ruta;
        QString motivo;
    } casos[] = {
        {CarpetaTemporal() + QStringLiteral("/no/existe/plano.dxf"),
         QStringLiteral("No existe el archivo o la carpeta")},
        {archivo + QStringLiteral("/plano.dxf"), QStringLiteral("Una parte de la ruta no es una carpeta")},
        {CarpetaTemporal() + QStringLiteral("/carpeta.dxf"), QStringLiteral("Es una carpeta, no un archivo")},
    };
    for (const auto& c : casos) {
        HuboError = 0;
        dialogos.ResponderArchivo(c.ruta);
        dialogos.ResponderMensaje(vbOK);
        ExportarListaDXF(nullptr);
        EXPECT_EQ(dialogos.TextosMostrados().last(),
                  QStringLiteral("No se pudo crear el archivo DXF ") + c.ruta + QStringLiteral("\r\n") + c.motivo);
        EXPECT_EQ(HuboError, -1);
    }

    HuboError = 0;
    const QString ruta = Exportar();
    const QStringList lineas = LineasDeArchivoDXF(ruta);
    ASSERT_GE(lineas.size(), 4);
    EXPECT_EQ(lineas.last(), QStringLiteral("EOF"));
}

TEST_F(PruebaExportacionDXF, UnaExportacionQueFallaDejaElArchivoAnterior) {
    PonerTabla(QString(), QString());
    const QString ruta = Exportar();
    const QByteArray anterior = [&] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(anterior.isEmpty());
    // The disk takes no more than 200 bytes of a file: the drawing cannot be completed.
    struct rlimit previo {};
    getrlimit(RLIMIT_FSIZE, &previo);
    const auto senal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = previo;
    limite.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &limite);
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbOK);
    ExportarListaDXF(nullptr);
    setrlimit(RLIMIT_FSIZE, &previo);
    signal(SIGXFSZ, senal);
    ASSERT_FALSE(dialogos.TextosMostrados().isEmpty());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("No se pudo escribir el archivo DXF ") + ruta +
                                                     QStringLiteral("\r\nEl archivo es demasiado grande"));
    EXPECT_EQ(HuboError, -1);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), anterior);
}
