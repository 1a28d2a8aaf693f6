// The DXF drawing of the shipped sample schedule, read back by a common DXF reader (ezdxf).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSet>
#include <cmath>

#include "AyudasDXF.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/ArchivoVariablesImpresion.h"
#include "archivos/CatalogosEdicion.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "comun/Entorno.h"
#include "entorno/DirectorioDatos.h"
#include "entorno/Edicion.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/SuperficieImpresion.h"
#include "vista_previa/ExportacionDXF.h"

namespace {

// Names the fixture of these tests; everything it provides comes from PruebaKestra.
class PruebaDXFEjemplo : public PruebaKestra {};

}  // namespace

TEST_F(PruebaDXFEjemplo, LaCartillaDeEjemploSeLeeConUnLectorComun) {
    // Libraries, bar and mesh databases and the print settings are all read from this temporary
    // program folder, so these steps come before the sample is opened.
    const QString programa = UsarCarpetaProgramaTemporal();
    EdicionActiva = EdicionDeLaCompilacion();
    CarpetaLibrerias = programa;
    LeerBaseDeDatosBarras(0);
    bool leido = false;
    LeerBaseDeDatosMallas(leido);
    RestaurarTablasOriginales();
    QStringList ajustes;
    // Reading must succeed. The settings file's first line is left out before the rest are parsed
    // as print variables.
    ASSERT_EQ(LeerLineasDeArchivo(QDir(programa).filePath(QStringLiteral("Torv.KstImp")), ajustes), LecturaOpcional::Leido);
    ASSERT_TRUE(LeerVariablesImpresionDeLineas(ajustes.mid(1)));
    // The shipped settings print no columns: a dispatch table of six columns with figures.
    FormatoPagina& f = FormatosPagina[0];
    // Each entry binds a width, order and title field of format 0 to the value to set. The six
    // with a positive width and a title are printed; the others get -1 and an empty title.
    const struct {
        float* ancho;
        int16_t* orden;
        QString* titulo;
        float valor;
        const char* texto;
    } columnas[] = {{&f.AnchoCantidad, &f.OrdenCantidad, &f.TituloCantidad, 1.5f, "CANT."},
                    {&f.AnchoDiagrama, &f.OrdenDiagrama, &f.TituloDiagrama, 7, "FIGURA"},
                    {&f.AnchoDiametro, &f.OrdenDiametro, &f.TituloDiametro, 1.5f, "DIAM."},
                    {&f.AnchoLongitud, &f.OrdenLongitud, &f.TituloLongitud, 2, "LONG."},
                    {&f.AnchoUbicacion, &f.OrdenUbicacion, &f.TituloUbicacion, 4, "UBICACION"},
                    {&f.AnchoPesoTotal, &f.OrdenPesoTotal, &f.TituloPesoTotal, 2, "PESO"},
                    {&f.AnchoLongitudCorte, &f.OrdenLongitudCorte, &f.TituloLongitudCorte, -1, ""},
                    {&f.AnchoLongitudTotal, &f.OrdenLongitudTotal, &f.TituloLongitudTotal, -1, ""},
                    {&f.AnchoReferencia, &f.OrdenReferencia, &f.TituloReferencia, -1, ""},
                    {&f.AnchoPesoUnitario, &f.OrdenPesoUnitario, &f.TituloPesoUnitario, -1, ""},
                    {&f.AnchoPesoBascula, &f.OrdenPesoBascula, &f.TituloPesoBascula, -1, ""}};
    // Orders run on without gaps: the eleven columns take 1 to 11 and the Rayados entries continue
    // from 12, so no two share an order.
    int16_t orden = 1;
    for (const auto& c : columnas) {
        *c.ancho = c.valor;
        *c.orden = orden++;
        *c.titulo = QString::fromLatin1(c.texto);
    }
    for (auto& r : f.Rayados) {
        r.Ancho = -1;
        r.Orden = orden++;
    }
    f.AlturaFilaTitulos = 1;
    f.AlturaFilaFigurasBasicas = 1.5f;
    f.AlturaFilaPolilineas = 3;
    f.AlturaFilaOtros = 2.5f;
    f.UbicarRefuerzo = -1;
    f.ColumnasUbicacion = 2;
    ASSERT_TRUE(AbrirCartillaBinaria(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz"))));
    // The whole schedule is printed: every floor's quantities.
    ASSERT_TRUE(HacerGrupoImpresion());
    ActualizarListas(0, 0, 0, 0, 0, 0);
    // Format 0 is the one filled above, so it must be current before rows are laid out.
    FormatoActual = 0;
    SuperficieImpresion superficie;
    LlenarFilasListado(superficie, ListadoDespacho);
    const int filas = TablaListado.NumeroFilasTabla;
    // At least 15 rows, so the count checks below (half the rows, 14 lines) test a drawing of some
    // size.
    ASSERT_GE(filas, 15);
    const int16_t diagrama = IndiceColumna(QStringLiteral("DIAGRAMA"));
    // An index at or above ColumnaOculta means the column is not printed, and the figure bounds
    // check needs a real cell.
    ASSERT_LT(diagrama, ColumnaOculta) << "the shipped format prints the figures";
    // Taken before the export; its position and width bound every figure's x below.
    const ColumnaListado celda = TablaListado.Columnas[size_t(diagrama)];

    const QString ruta = CarpetaTemporal() + QStringLiteral("/ejemplo.dxf");
    // Answers are set before the export asks: the file question receives the temporary path and
    // the message gets No.
    dialogos.ResponderArchivo(ruta);
    dialogos.ResponderMensaje(vbNo);
    ExportarListaDXF(&superficie);
    // Setting KESTRA_COPIA_DXF keeps a copy of the drawing for inspection; the test never reads
    // the copy.
    const QString copia = qEnvironmentVariable("KESTRA_COPIA_DXF");
    if (!copia.isEmpty()) QFile::copy(ruta, copia);

    // The writer's view: entities parsed from the file's own lines, to be compared with ezdxf's
    // separate reading.
    const QList<EntidadDXF> escritas = EntidadesDXF(LineasDeArchivoDXF(ruta));
    QString error;
    const QJsonArray leidas = EntidadesSegunEzdxf(ruta, &error);
    ASSERT_FALSE(leidas.isEmpty()) << error.toStdString();

    // The reader sees every entity written, vertices inside their polylines, in the same order.
    QList<EntidadDXF> principales;
    // ezdxf lists model space entities with each polyline's vertices inside it. Section markers,
    // EOF, VERTEX and SEQEND are therefore left out, so both lists pair up index by index.
    for (const EntidadDXF& e : escritas) {
        const bool marca =
            e.tipo == QLatin1String("SECTION") || e.tipo == QLatin1String("ENDSEC") || e.tipo == QLatin1String("EOF");
        if (!marca && e.tipo != QLatin1String("VERTEX") && e.tipo != QLatin1String("SEQEND")) principales.append(e);
    }
    // Equal counts let entity i of one list stand for entity i of the other.
    ASSERT_EQ(leidas.size(), principales.size());
    const QSet<QString> capasConocidas = {QStringLiteral("0"),
                                          QStringLiteral("Esquemas"),
                                          QStringLiteral("Textosestandar"),
                                          QStringLiteral("TextosPolilineas"),
                                          QStringLiteral("1"),
                                          QStringLiteral("cotas")};
    QSet<QString> capasEstilos;
    // Texts may also go to the layers named by these text styles.
    for (int s : {4, 5, 6, 7}) capasEstilos.insert(EstilosTexto[size_t(s)].CapaDXF);
    QSet<QString> capas;
    int vertice = 0;
    // One cursor runs over every written VERTEX in order. Each polyline the reader reports takes
    // its vertices from where the previous one stopped.
    QList<EntidadDXF> vertices = EntidadesDeTipo(escritas, QStringLiteral("VERTEX"));
    int polilineasFigura = 0, arcos = 0, textosPolilinea = 0, alambres = 0;
    for (int i = 0; i < leidas.size(); ++i) {
        const QJsonObject o = leidas[i].toObject();
        const EntidadDXF& e = principales[i];
        // A type mismatch means the lists have drifted apart, so the test stops rather than
        // compare unrelated entities.
        ASSERT_EQ(o[QStringLiteral("tipo")].toString(), e.tipo) << i;
        const QString capa = o[QStringLiteral("capa")].toString();
        EXPECT_EQ(capa, e.Valor("  8"));
        capas.insert(capa);
        EXPECT_TRUE(capasConocidas.contains(capa) || capasEstilos.contains(capa)) << capa.toStdString();
        if (e.tipo == QLatin1String("TEXT")) {
            QString texto = e.Valor("  1");
            EXPECT_EQ(o[QStringLiteral("texto")].toString(), texto);
            EXPECT_NEAR(o[QStringLiteral("x")].toDouble(), e.Numero(" 10"), 1e-6);
            EXPECT_NEAR(o[QStringLiteral("y")].toDouble(), e.Numero(" 20"), 1e-6);
            EXPECT_NEAR(o[QStringLiteral("altura")].toDouble(), e.Numero(" 40"), 1e-6);
            EXPECT_NEAR(o[QStringLiteral("rotacion")].toDouble(), e.Numero(" 50"), 1e-6);
            EXPECT_EQ(o[QStringLiteral("estilo")].toString(), e.Valor("  7"));
            if (capa == QLatin1String("TextosPolilineas")) ++textosPolilinea;
        } else if (e.tipo == QLatin1String("LINE")) {
            EXPECT_NEAR(o[QStringLiteral("x1")].toDouble(), e.Numero(" 10"), 1e-6);
            // Only the start x and end y of a line are compared.
            EXPECT_NEAR(o[QStringLiteral("y2")].toDouble(), e.Numero(" 21"), 1e-6);
            if (capa == QLatin1String("1")) ++alambres;
        } else if (e.tipo == QLatin1String("POLYLINE")) {
            const QJsonArray vs = o[QStringLiteral("vertices")].toArray();
            // A polyline counts as closed only when group 70 reads exactly "1".
            EXPECT_EQ(o[QStringLiteral("cerrada")].toBool(), e.Valor(" 70") == QLatin1String("1"));
            if (capa == QLatin1String("Esquemas")) ++polilineasFigura;
            for (const QJsonValue& v : vs) {
                ASSERT_LT(vertice, vertices.size());
                const EntidadDXF& w = vertices[vertice++];
                const QJsonArray xyb = v.toArray();
                EXPECT_NEAR(xyb[0].toDouble(), w.Numero(" 10"), 1e-6);
                EXPECT_NEAR(xyb[1].toDouble(), w.Numero(" 20"), 1e-6);
                EXPECT_NEAR(xyb[2].toDouble(), w.Numero("42"), 1e-6);
                // Bulges are arcs of at most a half circle.
                EXPECT_LE(std::fabs(xyb[2].toDouble()), 1 + 1e-9);
                // Any non-zero bulge is an arc segment, counted to prove rounded bends exist.
                if (xyb[2].toDouble() != 0) ++arcos;
                if (capa == QLatin1String("Esquemas")) {
                    // Every figure stands inside its row's figure cell.
                    EXPECT_GE(xyb[0].toDouble(), celda.Posicion - 1e-4);
                    EXPECT_LE(xyb[0].toDouble(), celda.Posicion + celda.Ancho + 1e-4);
                }
            }
        }
    }
    // Every written vertex must have been matched, with none left over after the last polyline.
    EXPECT_EQ(vertice, vertices.size());
    // The grid: one border per row and the title row's.
    EXPECT_EQ(EntidadesDeTipo(escritas, QStringLiteral("POLYLINE"), QStringLiteral("0")).size(), filas + 1);
    // The sample's bars, stirrups and polylines are drawn with rounded bends, its meshes as grids.
    EXPECT_GE(polilineasFigura, filas / 2);
    EXPECT_GT(arcos, 0);
    EXPECT_GT(textosPolilinea, 0);
    // At least 14 lines on layer "1", counted while pairing above.
    EXPECT_GE(alambres, 14);
    EXPECT_TRUE(capas.contains(QStringLiteral("Textosestandar")));
    EXPECT_TRUE(capas.contains(QStringLiteral("cotas")));
    // Every row's quantity cell is written.
    const int16_t cantidad = IndiceColumna(QStringLiteral("CANTIDAD"));
    QStringList textos;
    for (const EntidadDXF& e : EntidadesDeTipo(escritas, QStringLiteral("TEXT"))) textos << e.Valor("  1");
    // Rows 1 to filas are checked: each row's quantity text must appear among the written TEXT
    // values.
    for (int r = 1; r <= filas; ++r) EXPECT_TRUE(textos.contains(TablaListado.Texto(r, cantidad))) << r;

    // A common reader finds nothing to repair: every text names a style the drawing holds (the
    // shipped settings name none, so the standard one) and no text is empty.
    const QJsonObject auditoria = AuditoriaEzdxf(ruta, &error);
    ASSERT_FALSE(auditoria.isEmpty()) << error.toStdString();
    const QJsonArray arreglos = auditoria[QStringLiteral("arreglos")].toArray();
    // gtest builds this message only when the check fails, so first() is reached only with a
    // non-empty list.
    EXPECT_TRUE(arreglos.isEmpty()) << arreglos.size() << " " << arreglos.first().toString().toStdString();
    EXPECT_TRUE(auditoria[QStringLiteral("errores")].toArray().isEmpty());
    EXPECT_EQ(auditoria[QStringLiteral("textosVacios")].toInt(), 0);
    QStringList estilos;
    // Upper-casing both sides lets a style name match regardless of case.
    for (const QJsonValue& v : auditoria[QStringLiteral("estilos")].toArray()) estilos << v.toString().toUpper();
    for (const EntidadDXF& e : EntidadesDeTipo(escritas, QStringLiteral("TEXT"))) {
        // ASSERT stops at the first text whose style the drawing lacks, naming that style; the
        // next line stops at the first blank text.
        ASSERT_TRUE(estilos.contains(e.Valor("  7").toUpper())) << e.Valor("  7").toStdString();
        ASSERT_FALSE(e.Valor("  1").trimmed().isEmpty());
    }
}
