// The graphic bending order: ruling, the production record grid, rows over pages and columns over
// bands, block subtitles and totals (dowel runs one block), and the shipped sample's dispatch table
// and bending-machine order written to PDF and read back. Texts readable on the printed pages: the
// figure cells' texts clear of each other, of the figure, of the figure pages' captions (which keep
// their place) and of the blocks' subtitles (above which a figure keeps its height).
#include <gtest/gtest.h>

#include <QFile>
#include <QPolygonF>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "DibujanteDePrueba.h"
#include "EntornoPaginas.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Cartilla.h"
#include "cartilla/ComposicionListados.h"
#include "cartilla/FilasListado.h"
#include "cartilla/Grupos.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "cartilla/TituloListado.h"
#include "cartilla/VistaActual.h"
#include "catalogos/Barras.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "paginas/EncabezadoPagina.h"
#include "paginas/ModeloPagina.h"
#include "paginas/NumeracionYPDF.h"
#include "paginas/OrdenGrafica.h"
#include "paginas/PaginasListas.h"
#include "plataforma/CarpetaPrograma.h"

namespace {

class PruebasOrdenGrafica : public PruebaPaginas {
protected:
    // The installation's settings checked and a session of lists begun, as the program does on start.
    void IniciarListas() {
        ErrorCompartido = false;
        EdicionActiva = EdicionDeLaCompilacion();
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
    }
    void TearDown() override {
        RegistrarDibujanteFiguraDeLinea(nullptr);
        PruebaPaginas::TearDown();
    }
};

std::vector<ComandoDibujo> Lineas(const SuperficieImpresion& s, int pagina) {
    std::vector<ComandoDibujo> r;
    for (const ComandoDibujo& c : s.Comandos(pagina))
        if (c.tipo == TipoComando::Linea) r.push_back(c);
    return r;
}

QString TextoDePdfOrden(const QString& ruta) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

void EnOrdenGrafica(const QString& texto, const QStringList& buscados) {
    qsizetype desde = 0;
    for (const QString& b : buscados) {
        const qsizetype i = texto.indexOf(b.simplified(), desde);
        EXPECT_GE(i, 0) << "not found after the previous text: " << b.toStdString();
        if (i >= 0) desde = i + b.simplified().size();
    }
}

// A hand-made list: rows with their text, catalogue index and height, and the given columns.
void Listado(const std::vector<std::tuple<QString, int16_t, float>>& filas, const QStringList& columnas, float ancho) {
    Filas.NumeroFilas = int16_t(filas.size());
    TablaListado.Dimensionar(int(filas.size()), ColumnaOculta);
    TablaListado.NumeroFilasTabla = int16_t(filas.size());
    TablaListado.NumeroColumnasTabla = int16_t(columnas.size());
    for (int c = 0; c < columnas.size(); ++c) {
        TablaListado.Columnas[size_t(c)].Nombre = columnas[c];
        TablaListado.Columnas[size_t(c)].Ancho = ancho;
        TablaListado.PonerTexto(0, c, columnas[c]);
    }
    for (size_t i = 0; i < filas.size(); ++i) {
        const size_t r = i + 1;
        Filas.TextoFila[r] = std::get<0>(filas[i]);
        Filas.IndiceFila[r] = std::get<1>(filas[i]);
        Filas.AltoFila[r] = std::get<2>(filas[i]);
        TablaListado.OrdenFilas[r] = int16_t(r);
        for (int c = 0; c < columnas.size(); ++c)
            TablaListado.PonerTexto(int(r), c, QStringLiteral("%1-%2").arg(r).arg(columnas[c]));
    }
}

// A box's corners made a polygon smaller by a twip and a half on every side, so that boxes that only
// touch do not count as covering.
QPolygonF Reducido(const std::array<QPointF, 4>& p) {
    const QPointF centro = (p[0] + p[2]) / 2.0;
    QPolygonF r;
    for (const QPointF& q : p) {
        const QPointF d = q - centro;
        const double largo = std::hypot(d.x(), d.y());
        r << (largo > 2 ? q - d / largo * 1.5 : centro);
    }
    return r;
}

// The DIAGRAMA column of the page layout in force; null when the layout has none.
const ColumnaDePagina* ColumnaDiagrama() {
    const int16_t columna = IndiceColumna(QStringLiteral("DIAGRAMA"));
    if (columna < 0 || size_t(columna) >= ColumnasDePagina.size()) return nullptr;
    return &ColumnasDePagina[size_t(columna)];
}

// A row's cell in a column (twips).
QRectF CeldaDeFila(const ColumnaDePagina& col, const FilaDePagina& fila) {
    return QRectF(QPointF(CmATwips(col.X), CmATwips(fila.Y)),
                  QPointF(CmATwips(col.X + col.Ancho), CmATwips(fila.Y + fila.Alto)));
}

// What covers what in the figure cells (the DIAGRAMA column, band 0) of the rows of the list just
// printed: one line per fault. A text belongs to the cell that holds the middle of its box; its box
// may not cover another text's box, the ink of its letters may not cross a stroke of the figure (a
// stroke as wide as its pen) nor leave the cell. Boxes that only touch do not cover each other.
QStringList TextosQueSeCubren(const SuperficieImpresion& s) {
    QStringList faltas;
    const ColumnaDePagina* diagrama = ColumnaDiagrama();
    if (diagrama == nullptr) return {QStringLiteral("no DIAGRAMA column")};
    const ColumnaDePagina& col = *diagrama;
    for (int i = 1; i <= Filas.NumeroFilas; ++i) {
        const FilaDePagina& fila = FilasDePagina[size_t(i)];
        const QRectF celda = CeldaDeFila(col, fila);
        struct Texto {
            QString texto;
            std::array<QPointF, 4> esquinas, tinta;
        };
        std::vector<Texto> textos;
        std::vector<QPolygonF> trazos;
        auto trazo = [&](QPointF a, QPointF b, double ancho) {
            const QPointF d = b - a;
            const double largo = std::hypot(d.x(), d.y());
            if (largo < 1e-6) return;
            const QPointF n = QPointF(-d.y(), d.x()) / largo * std::max(ancho, 1.0) / 2.0;
            trazos.push_back(QPolygonF{a + n, b + n, b - n, a - n});
        };
        const QRectF cerca = celda.adjusted(-2, -2, 2, 2);
        for (const ComandoDibujo& c : s.Comandos(fila.Pagina)) {
            if (c.tipo == TipoComando::Texto) {
                SuperficieImpresion medida;
                medida.FontName(c.fuente.nombre);
                medida.FontSize(c.fuente.tamano);
                medida.FontBold(c.fuente.negrita);
                medida.FontItalic(c.fuente.cursiva);
                const double w = medida.TextWidth(c.texto), h = medida.TextHeight(c.texto);
                const double a = c.angulo / 10.0 * M_PI / 180.0;
                const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a)), o(c.x1, c.y1);
                const std::array<QPointF, 4> e{o, o + w * u, o + w * u + h * v, o + h * v};
                const QRectF r = medida.TextInk(c.texto);
                const std::array<QPointF, 4> t{o + r.left() * u + r.top() * v, o + r.right() * u + r.top() * v,
                                               o + r.right() * u + r.bottom() * v, o + r.left() * u + r.bottom() * v};
                if (celda.contains((e[0] + e[2]) / 2.0)) textos.push_back({c.texto, e, t});
            } else if (c.tipo == TipoComando::Linea) {
                if (cerca.contains(QPointF(c.x1, c.y1)) && cerca.contains(QPointF(c.x2, c.y2)))
                    trazo(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), c.anchoLapiz);
            } else if (c.tipo == TipoComando::Arco || c.tipo == TipoComando::Circulo) {
                const double barrido = c.tipo == TipoComando::Arco ? c.barrido : 2 * M_PI;
                auto punto = [&](double t) {
                    return QPointF(c.x1 + c.radio * std::cos(t), c.y1 - c.radio * std::sin(t));
                };
                if (!cerca.contains(punto(c.inicio)) || !cerca.contains(punto(c.inicio + barrido))) continue;
                for (int k = 0; k < 64; ++k)
                    trazo(punto(c.inicio + barrido * k / 64), punto(c.inicio + barrido * (k + 1) / 64), c.anchoLapiz);
            }
        }
        const QString fila_ = QStringLiteral("row %1 (%2): ").arg(i).arg(Filas.TextoFila[size_t(i)]);
        for (size_t a = 0; a < textos.size(); ++a) {
            const QPolygonF pa = Reducido(textos[a].esquinas), ta = Reducido(textos[a].tinta);
            for (const QPointF& q : textos[a].tinta)
                if (!celda.contains(q)) {
                    faltas << fila_ + QStringLiteral("\"%1\" leaves the cell").arg(textos[a].texto);
                    break;
                }
            for (size_t b = a + 1; b < textos.size(); ++b)
                if (pa.intersects(Reducido(textos[b].esquinas)))
                    faltas << fila_ + QStringLiteral("\"%1\" covers \"%2\"").arg(textos[a].texto, textos[b].texto);
            for (const QPolygonF& t : trazos)
                if (ta.intersects(t)) {
                    faltas << fila_ + QStringLiteral("\"%1\" lies on the figure").arg(textos[a].texto);
                    break;
                }
        }
    }
    return faltas;
}

}  // namespace

TEST_F(PruebasOrdenGrafica, RayadoDeUnaCelda) {
    struct Caso {
        float paso;  // cm
        int lineas;
    };
    for (const Caso& c : {Caso{0.6f, 3}, Caso{0, 0}, Caso{-0.5f, 0}, Caso{0.0001f, 0}}) {
        SCOPED_TRACE(c.paso);
        SuperficieImpresion s;
        s.StartDoc();
        s.PenColor(123);
        RayarCelda(s, 1000, CmATwips(1.0f), 3000, CmATwips(3.0f), float(CmATwips(c.paso)), 0x828282);
        const auto lineas = Lineas(s, 1);
        ASSERT_EQ(int(lineas.size()), c.lineas);
        for (int k = 0; k < c.lineas; ++k) {
            EXPECT_NEAR(lineas[size_t(k)].y1, CmATwips(1.0f) + (k + 1) * CmATwips(0.6f), 0.5);
            EXPECT_EQ(lineas[size_t(k)].colorLapiz, 0x828282);
        }
        EXPECT_EQ(s.PenColor(), 123) << "the pen colour is put back";
    }
}

TEST_F(PruebasOrdenGrafica, RegistroDeProduccionAlPieYNadaEnLasEdicionesQueNoLoLlevan) {
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirEncabezadoProduccion(s);
    EXPECT_EQ(SoloTextos(s, 1), (QStringList{"DIA", "MES", "AÑO", "OPERARIO", "TURNO", "COLADAS / PROVEEDOR"}));
    const auto lineas = Lineas(s, 1);
    ASSERT_EQ(lineas.size(), 4u + 7u);
    const double abajo = 15840 - CmATwips(2.0f);
    EXPECT_NEAR(lineas[0].y1, abajo, 0.5);
    EXPECT_NEAR(lineas[3].y1, abajo - 3 * CmATwips(0.6f), 0.5);
    EXPECT_NEAR(lineas[0].x1, CmATwips(2.0f), 0.5);
    EXPECT_NEAR(lineas[0].x2, CmATwips(18.0f), 0.5);

    EdicionActiva.Torvalle = true;
    SuperficieImpresion t;
    t.StartDoc();
    ImprimirEncabezadoProduccion(t);
    EXPECT_TRUE(t.Comandos(1).empty());
}

TEST_F(PruebasOrdenGrafica, FilasPorPaginasYColumnasPorBandas) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    FormatosPagina[0].AlturaFilaTitulos = 1;
    FormatosPagina[0].MargenIzquierdo = 2;
    FormatosPagina[0].MargenInferior = 2;
    // Body from 2 + 1 cm of titles to 27.94 - 2 - 2.3 (room of the production record) = 23.64 cm:
    // 10 rows of 2 cm fit (3..23), the eleventh does not.
    std::vector<std::tuple<QString, int16_t, float>> filas;
    for (int i = 0; i < 20; ++i) filas.push_back({QStringLiteral("3/8 2"), 1, 2.0f});
    // Seven columns of 3 cm from x = 2 cm: five fit before 19.59 cm (2..17), two go to band 1.
    Listado(filas, {"DIAGRAMA", "CANTIDAD", "DIAMETRO", "LONGITUD", "PESO", "RAYA0", "UBICACION"}, 3);
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(10));
    ASSERT_EQ(s.PageCount(), 4) << "two pages of rows in each of two bands";
    EXPECT_EQ(TotalPaginasPrevisto, 4);
    EXPECT_EQ(BasePaginas, 4);
    EXPECT_EQ(PaginasPorDocumento[1], 4);
    EXPECT_EQ(FilasDePagina[10].Pagina, 1);
    EXPECT_NEAR(FilasDePagina[10].Y, 21, 1e-4);
    EXPECT_EQ(FilasDePagina[11].Pagina, 2);
    EXPECT_NEAR(FilasDePagina[11].Y, 3, 1e-4);
    EXPECT_EQ(ColumnasDePagina[4].Grupo, 0);
    EXPECT_EQ(ColumnasDePagina[5].Grupo, 1);
    EXPECT_NEAR(ColumnasDePagina[5].X, 2, 1e-4);
    const QStringList p1 = SoloTextos(s, 1), p3 = SoloTextos(s, 3);
    EXPECT_TRUE(p1.contains(QStringLiteral("10-PESO")));
    EXPECT_FALSE(p1.contains(QStringLiteral("11-PESO")));
    EXPECT_TRUE(SoloTextos(s, 2).contains(QStringLiteral("11-PESO")));
    EXPECT_TRUE(p3.contains(QStringLiteral("RAYA0")));
    EXPECT_FALSE(p3.contains(QStringLiteral("1-PESO")));
    EXPECT_FALSE(p3.contains(QStringLiteral("1-RAYA0"))) << "ruled columns carry lines, not texts";
    EXPECT_TRUE(p1.contains(QStringLiteral("Lista de barras 3/8")));
    EXPECT_TRUE(p3.contains(QStringLiteral("Lista de barras 3/8"))) << "the subtitle is printed in every band";
    EXPECT_TRUE(p1.contains(QStringLiteral(" 1"))) << "rows are numbered";
    // The figure cells are drawn only in the band of the DIAGRAMA column.
    int enBanda1 = 0;
    for (const CeldaDibujada& c : CeldasDibujadas) enBanda1 += c.pagina >= 3 ? 1 : 0;
    EXPECT_EQ(enBanda1, 0);
}

TEST_F(PruebasOrdenGrafica, LasPasajuntasSonUnBloqueYLaFilaSiguienteAbreOtro) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    FormatosPagina[0].ImprimirSubtotales = -1;
    FormatosPagina[0].AlturaFilaTitulos = 1;
    Listado({{QStringLiteral("3/8 2"), 1, 1.0f},
             {QStringLiteral("PASAJUNTA 12 .3 1"), 12, 1.0f},
             {QStringLiteral("PASAJUNTA 16 .3 1"), 16, 1.0f},
             {QStringLiteral("PILOTE .5 6 E"), -920, 1.0f},
             {QStringLiteral("CONECTOR"), -999, 1.0f}},
            {"DIAGRAMA", "CANTIDAD"}, 4);
    SubtotalPesoBarras[1] = 10;
    TotalPesoPasajuntas = 20;
    TotalPesoPilotes = 30;
    TotalPesoConectores = 4;
    TotalPesoListado = 64;
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(2));
    ASSERT_EQ(s.PageCount(), 1);
    const QStringList textos = SoloTextos(s, 1);
    auto cuenta = [&](const QString& t) { return int(textos.count(t)); };
    EXPECT_EQ(cuenta(QStringLiteral("Lista de barras 3/8")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Pasajuntas de transferencia")), 1) << "two dowel rows, one block";
    EXPECT_EQ(cuenta(QStringLiteral("Pilotes")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Conectores de cortante estándar")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Peso total barras 3/8 =10.00  kg\r\n")) +
                  cuenta(QStringLiteral("Peso total barras 3/8 =10.00  kg")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("Peso total pasajuntas =20.00  kg")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Peso total pilotes =30.00  kg")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Peso total conectores estándar = 4.00  kg")), 1) << "the band end";
    EXPECT_EQ(cuenta(QStringLiteral("PESO TOTAL =    64.00  kg")), 1);
    // Rows 2 and 3 stand together; the gap for totals and subtitle comes before the dowels and after
    // them.
    EXPECT_NEAR(FilasDePagina[3].Y - FilasDePagina[2].Y, 1.0, 1e-4);
    EXPECT_NEAR(FilasDePagina[2].Y - FilasDePagina[1].Y, 2.2, 1e-4);
    EXPECT_NEAR(FilasDePagina[4].Y - FilasDePagina[3].Y, 2.2, 1e-4);
}

TEST_F(PruebasOrdenGrafica, LaCartillaDeEjemploComoTablaDeDespiecesYOrdenDeDobladora) {
    ASSERT_NO_FATAL_FAILURE(IniciarListas());
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    ASSERT_TRUE(HacerGrupoImpresion());
    FormatosPagina[0].ImprimirSubtotales = -1;
    // An edition with the fixed header height that draws the production record grid.
    EdicionActiva = Edicion{};
    EdicionActiva.EdicionGrupoC = true;

    SuperficieImpresion s;
    ReiniciarEstadoDePaginas();
    s.StartDoc();
    for (int16_t vista : {int16_t(2), int16_t(6)}) {
        VistaActual = vista;
        TituloListado();
        IniciarDocumentoDeLista();
        ActualizarListas(0, 0, 0, 0, 0, 0);
        LlenarFilasListado(s, vista == 2 ? ListadoDespacho : ListadoDobladora);
        ASSERT_GT(Filas.NumeroFilas, 0);
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(vista));
    }
    NumerarPaginas(s);
    const QString ruta = CarpetaTemporal() + QStringLiteral("/orden.pdf");
    ASSERT_TRUE(s.EscribirPDF(ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_ORDEN");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    const QString texto = TextoDePdfOrden(ruta);
    EnOrdenGrafica(texto, {QStringLiteral("Lista de barras"), QStringLiteral("Peso total barras"),
                           QStringLiteral("Lista de mallas M-131"), QStringLiteral("PESO TOTAL ="),
                           QStringLiteral("OPERARIO"), QStringLiteral("COLADAS / PROVEEDOR")});
    EXPECT_TRUE(texto.contains(QStringLiteral("DIAGRAMA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 1 de %1").arg(s.PageCount())));
}

TEST_F(PruebasOrdenGrafica, UnBloquePorPaginaConElTituloDeLaOrdenYSuContinuacion) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    FormatosPagina[0].AlturaFilaTitulos = 1;
    std::vector<std::tuple<QString, int16_t, float>> filas;
    for (int i = 0; i < 12; ++i) filas.push_back({QStringLiteral("3/8 2"), 1, 2.0f});
    filas.push_back({QStringLiteral("M M-131 2.35X6"), 1, 2.0f});
    filas.push_back({QStringLiteral("CONECTOR"), -999, 2.0f});
    Listado(filas, {"DIAGRAMA", "CANTIDAD"}, 4);
    OpcionesOrdenGrafica o = OpcionesOrdenDeVista(10);
    o.PaginaPorDiametro = true;
    o.ConRegistroProduccion = false;
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, o);
    // The body starts 1.5 cm lower for the order title: 2 + 1.5 + 1 = 4.5 cm; rows of 2 cm down to
    // 25.94 cm: ten rows on the first page, two more on the second, then one page per block.
    ASSERT_EQ(s.PageCount(), 4);
    auto titulo = [&](int pagina) {
        for (const QString& t : SoloTextos(s, pagina))
            if (t.startsWith(QStringLiteral("ÓRDEN GRÁFICA"))) return t;
        return QString();
    };
    EXPECT_EQ(titulo(1), QStringLiteral("ÓRDEN GRÁFICA DE FIGURACIÓN BARRAS 3/8"));
    EXPECT_EQ(titulo(2), QStringLiteral("ÓRDEN GRÁFICA DE FIGURACIÓN BARRAS 3/8  (Continuación)"));
    // A mesh block and a connector block whose catalogue indexes name no bar type.
    EXPECT_EQ(titulo(3), QStringLiteral("ÓRDEN GRÁFICA DE FIGURACIÓN MALLAS M-131"));
    EXPECT_EQ(titulo(4), QStringLiteral("ÓRDEN GRÁFICA DE FIGURACIÓN CONECTORES"));
    EXPECT_TRUE(SoloTextos(s, 3).contains(QStringLiteral("Lista de mallas M-131")));
    // A block that starts at the top of its page has its subtitle 0.4 cm above the title row.
    const auto textos = TextosDePagina(s, 3);
    const TextoImpreso* subtitulo = BuscarTexto(textos, QStringLiteral("Lista de mallas M-131"));
    ASSERT_TRUE(subtitulo);
    EXPECT_NEAR(subtitulo->y, FilasDePagina[0].Y - 0.4, 1e-3);
}

TEST_F(PruebasOrdenGrafica, MarcasDeLaCeldaDeFiguraPorClaseDeFila) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f, 12);
    Barras[1].NumeroLongitudes = 1;
    Barras[1].LongitudEstandar[1] = 6;
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    FormatosPagina[0].AlturaFilaTitulos = 1;
    Listado({{QStringLiteral("3/8 6"), 1, 1.0f},
             {QStringLiteral("E 3/8 .2X.3 G"), 1, 2.0f},
             {QStringLiteral("M M-131 2.35X6"), 1, 2.0f}},
            {"DIAGRAMA", "CANTIDAD"}, 4);
    struct Caso {
        int16_t vista;
        QStringList dibujadas;
        int marcasS, marcasE;
    };
    const Caso casos[] = {
        {10, {"1000  3/8 6"}, 1, 0},
        {11, {"1000  3/8 6", "1000  M M-131 2.35X6"}, 1, 0},
        {6, {"1000  3/8 6", "1000  E 3/8 .2X.3 G"}, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        RegistrarDibujanteDePrueba();
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(c.vista));
        QStringList dibujadas;
        for (const CeldaDibujada& d : CeldasDibujadas) dibujadas << d.linea;
        EXPECT_EQ(dibujadas, c.dibujadas);
        const QStringList textos = SoloTextos(s, 1);
        EXPECT_EQ(int(textos.count(QStringLiteral(" S "))), c.marcasS);
        EXPECT_EQ(int(textos.count(QStringLiteral(" E "))), c.marcasE);
    }
}

TEST_F(PruebasOrdenGrafica, ElTotalDeBasculaDeLaListaMiraSuUltimaFila) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    FormatosPagina[0].ImprimirSubtotales = -1;
    FormatosPagina[0].AnchoPesoBascula = 2;
    for (bool ultimaEsMalla : {false, true}) {
        SCOPED_TRACE(ultimaEsMalla);
        Listado({{QStringLiteral("3/8 2"), 1, 1.0f},
                 {ultimaEsMalla ? QStringLiteral("M M-131 2.35X6") : QStringLiteral("3/8 3"), 1, 1.0f}},
                {"DIAGRAMA", "CANTIDAD"}, 4);
        SubtotalPesoBarras[1] = 10;
        SubtotalPesoBasculaBarras[1] = 9;
        SubtotalPesoMallas[1] = 5;
        TotalPesoListado = 15;
        TotalPesoBasculaListado = 9;
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        OpcionesOrdenGrafica o = OpcionesOrdenDeVista(2);
        o.NumeroCartilla = 25;
        CrearOrdenGraficaDeFiguracion(s, QImage(), 1, o);
        const QStringList textos = SoloTextos(s, 1);
        EXPECT_TRUE(textos.contains(QStringLiteral("PESO TOTAL DE FIGURACION DESPIECE No 25=    15.00  kg")));
        EXPECT_EQ(textos.contains(QStringLiteral("PESO TOTAL BASCULA DESPIECE No 25=    9.00  kg")), !ultimaEsMalla);
    }
}

TEST_F(PruebasOrdenGrafica, ElFondoDelFormatoSoloDesdeElFormato1) {
    EdicionActiva.Ulmeta = true;
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::gray);
    for (int k : {0, 1}) {
        ASSERT_TRUE(imagen.save(CarpetaPrograma() + QStringLiteral("/FondoGenerales%1.jpg").arg(k), "JPG"));
        QFile f(CarpetaPrograma() + QStringLiteral("/localizacionFondoGenerales%1.txt").arg(k));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1 2 11 22\r\n");
    }
    for (int16_t formato : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(formato);
        FormatoActual = formato;
        FormatosPagina[size_t(formato)].AlturaFilaTitulos = 1;
        Listado({{QStringLiteral("3/8 2"), 1, 1.0f}}, {"DIAGRAMA", "CANTIDAD"}, 4);
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(2));
        int imagenes = 0;
        for (const ComandoDibujo& c : s.Comandos(1)) {
            if (c.tipo != TipoComando::Imagen) continue;
            ++imagenes;
            EXPECT_NEAR(TwipsACm(float(c.x1)), 1, 0.01);
            EXPECT_NEAR(TwipsACm(float(c.y2)), 22, 0.01);
        }
        EXPECT_EQ(imagenes, formato == 0 ? 0 : 1);
    }
}

TEST_F(PruebasOrdenGrafica, UnaCartillaConPasajuntasPilotesYConectoresEnPdf) {
    ASSERT_NO_FATAL_FAILURE(IniciarListas());
    dialogos.Limpiar();
    const QStringList lineas = {
        QStringLiteral("4 1/2 6.20 L"),
        QStringLiteral("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"),
        QStringLiteral("6 PASAJUNTA 1 1/2 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"),
        QStringLiteral("2 PILOTE 0.6 1 1/2 8 0 12 0 0 0.3 0 1 E 0.1 3/8 1 10 0.15"),
        QStringLiteral("10 CONECTOR"),
    };
    for (const QString& l : lineas) ASSERT_TRUE(EsLineaValida(l)) << l.toStdString();
    PonerElementoPaginas(0, 1, QStringLiteral("LOSA"), 1, lineas);
    NumeroGrupos = 2;
    Grupos[2].Nombre = QStringLiteral("UNICO");
    Grupos[2].Cantidad[1] = 1;
    ASSERT_TRUE(HacerGrupoImpresion());
    FormatosPagina[0].ImprimirSubtotales = -1;

    SuperficieImpresion s;
    ReiniciarEstadoDePaginas();
    s.StartDoc();
    VistaActual = 2;
    TituloListado();
    IniciarDocumentoDeLista();
    ActualizarListas(0, 0, 0, 0, 0, 0);
    LlenarFilasListado(s, ListadoDespacho);
    ASSERT_GE(Filas.NumeroFilas, 5);
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(2));
    NumerarPaginas(s);
    const QString ruta = CarpetaTemporal() + QStringLiteral("/especiales.pdf");
    ASSERT_TRUE(s.EscribirPDF(ruta));
    const QString muestra = qEnvironmentVariable("KESTRA_PDF_ESPECIALES");
    if (!muestra.isEmpty()) {
        QFile::remove(muestra);
        QFile::copy(ruta, muestra);
    }
    const QString texto = TextoDePdfOrden(ruta);
    EXPECT_EQ(texto.count(QStringLiteral("Pasajuntas de transferencia")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Pilotes")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Conectores de cortante estándar")), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Lista de barras 1/2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Peso total pasajuntas =")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Peso total pilotes =")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Peso total conectores estándar =")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PESO TOTAL =")));
}

TEST_F(PruebasOrdenGrafica, ElSubtituloDelBloqueSiguienteNoCaeSobreElTotalDeBascula) {
    RegistrarDibujanteDePrueba();
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerMallaPaginas(1, QStringLiteral("M-131"), 2.0f);
    FormatosPagina[0].ImprimirSubtotales = -1;
    FormatosPagina[0].AlturaFilaTitulos = 1;
    Listado({{QStringLiteral("3/8 2"), 1, 1.0f}, {QStringLiteral("M M-131 2.35X6"), 1, 1.0f}}, {"DIAGRAMA", "CANTIDAD"},
            4);
    SubtotalPesoBarras[1] = 10;
    SubtotalPesoBasculaBarras[1] = 9;
    SubtotalPesoMallas[1] = 5;
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(2));
    const auto textos = TextosDePagina(s, 1);
    const TextoImpreso* bascula = BuscarTexto(textos, QStringLiteral("Peso total báscula 3/8 =9.00  kg"));
    const TextoImpreso* subtitulo = BuscarTexto(textos, QStringLiteral("Lista de mallas M-131"));
    ASSERT_TRUE(bascula && subtitulo);
    AplicarEstiloDeTexto(s, EstilosTexto[4], 0);
    EXPECT_GE(subtitulo->y, bascula->y + TwipsACm(float(s.TextHeight(QStringLiteral("A")))) - 1e-3);
}

// A bending order is read at the machine: in every figure cell of the shipped sample's dispatch table
// and bending-machine order, with a small polyline with an arc added, no text covers another one, the
// bar or the frame.
TEST_F(PruebasOrdenGrafica, LosTextosDeLasCeldasDeFiguraDeLaCartillaDeEjemploNoSeCubren) {
    ASSERT_NO_FATAL_FAILURE(IniciarListas());
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    const QString polilinea = QStringLiteral("2 P 3/8 L0.30 0.5X 0.3/0.5R0.4");
    ASSERT_TRUE(EsLineaValida(polilinea));
    ElementoCartilla& columna = Elementos(0, 4);
    columna.Lineas[size_t(++columna.NumeroLineas)] = polilinea;
    ASSERT_TRUE(HacerGrupoImpresion());
    FormatosPagina[0].ImprimirSubtotales = -1;
    EdicionActiva = Edicion{};
    EdicionActiva.EdicionGrupoC = true;

    SuperficieImpresion todas;
    todas.StartDoc();
    for (int16_t vista : {int16_t(2), int16_t(6)}) {
        SCOPED_TRACE(vista);
        SuperficieImpresion s;
        ReiniciarEstadoDePaginas();
        s.StartDoc();
        VistaActual = vista;
        TituloListado();
        IniciarDocumentoDeLista();
        ActualizarListas(0, 0, 0, 0, 0, 0);
        LlenarFilasListado(s, vista == 2 ? ListadoDespacho : ListadoDobladora);
        ASSERT_GT(Filas.NumeroFilas, 0);
        bool hayPolilinea = false;
        for (int i = 1; i <= Filas.NumeroFilas; ++i)
            hayPolilinea = hayPolilinea || Filas.TextoFila[size_t(i)].contains(QStringLiteral("0.3/0.5R0.4"));
        EXPECT_TRUE(hayPolilinea);
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(vista));
        const QStringList faltas = TextosQueSeCubren(s);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        const QString muestra = qEnvironmentVariable("KESTRA_PDF_TEXTOS_ORDEN");
        if (!muestra.isEmpty()) {
            const QString ruta = muestra + QStringLiteral("-%1.pdf").arg(vista);
            QFile::remove(ruta);
            EXPECT_TRUE(s.EscribirPDF(ruta));
        }
    }
}

// Polylines with arcs and hooks in cells from small to large: every text of a figure cell readable.
TEST_F(PruebasOrdenGrafica, LosTextosDeLasPolilineasConArcosNoSeCubrenEnCeldasPequenasNiGrandes) {
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerBarraPaginas(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    PonerBarraPaginas(3, QStringLiteral("5/8"), 15.9f, 1.552f);
    FormatosPagina[0].AlturaFilaTitulos = 1;
    // The sizes of the shipped print settings: hook texts in 8 points, dimensions in 7.
    EstilosTexto[6].Tamano = 8;
    EstilosTexto[12].Tamano = 7;
    // One block (one catalogue index), so that no block subtitle falls into a cell.
    const QStringList lineas = {
        QStringLiteral("P 3/8 L0.30 0.5X 0.3/0.5R0.4"),
        QStringLiteral("P 1/2 L.2 1X .5/.5R.4 .8Y L.2"),
        QStringLiteral("P 3/8 U.06 .6X .3/-.3R.25 .6X U.06"),
        QStringLiteral("P 5/8 1X .4/.4R.3 .4/-.4R.3 1X"),
        QStringLiteral("P 1/2 L.15 .25X .2/.2R.15 .25Y .2/-.2R.15 .25X L.15"),
        QStringLiteral("P 3/8 2X .05/.05R.04 .3Y"),
    };
    struct Celda {
        float ancho, alto;  // cm
    };
    for (const Celda& c : {Celda{3.5f, 1.5f}, Celda{5, 2}, Celda{8, 3}, Celda{12, 5}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 cm").arg(c.ancho).arg(c.alto).toStdString());
        std::vector<std::tuple<QString, int16_t, float>> filas;
        for (const QString& l : lineas) {
            ASSERT_TRUE(EsLineaValida(QStringLiteral("1 ") + l)) << l.toStdString();
            filas.push_back({l, 1, c.alto});
        }
        Listado(filas, {"DIAGRAMA", "CANTIDAD"}, c.ancho);
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(6));
        int textos = 0;
        for (int p = 1; p <= s.PageCount(); ++p)
            for (const ComandoDibujo& k : s.Comandos(p)) textos += k.tipo == TipoComando::Texto ? 1 : 0;
        EXPECT_GT(textos, 0);
        const QStringList faltas = TextosQueSeCubren(s);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        const QString muestra = qEnvironmentVariable("KESTRA_PDF_TEXTOS_POLILINEAS");
        if (!muestra.isEmpty()) {
            const QString ruta = muestra + QStringLiteral("-%1x%2.pdf").arg(c.ancho).arg(c.alto);
            QFile::remove(ruta);
            EXPECT_TRUE(s.EscribirPDF(ruta));
        }
    }
}

// The " E " mark printed on a figure cell's bottom-right corner after the figure: the figure's texts
// keep clear of it.
TEST_F(PruebasOrdenGrafica, LosTextosDeLaFiguraNoQuedanBajoLaMarcaDeLaCelda) {
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f, 12);
    Barras[1].NumeroLongitudes = 1;
    Barras[1].LongitudEstandar[1] = 6;
    // Stirrups of this bar type go to the stirrup machine.
    Barras[1].Estribadora = -1;
    EdicionActiva.EdicionDosBodegasB = true;
    FormatosPagina[0].AlturaFilaTitulos = 1;
    EstilosTexto[6].Tamano = 8;
    EstilosTexto[12].Tamano = 7;
    struct Caso {
        int16_t vista;
        QString fila, marca;
        float ancho, alto;
    };
    const Caso casos[] = {
        {8, QStringLiteral("E 3/8 .22X.37 G.06"), QStringLiteral(" E "), 4, 1.2f},
        {8, QStringLiteral("E 3/8 .22X.37 G.06"), QStringLiteral(" E "), 3, 1.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila.toStdString());
        Listado({{c.fila, 1, c.alto}}, {"DIAGRAMA", "CANTIDAD"}, c.ancho);
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(c.vista));
        ASSERT_TRUE(SoloTextos(s, 1).contains(c.marca));
        const QStringList faltas = TextosQueSeCubren(s);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// A text recorded on a page with the box it takes (its whole line box) and the part its letters fill.
struct TextoConCaja {
    QString texto;
    QPolygonF caja, tinta;
};

// The texts of a page that print something (a text of blanks hides nothing), each box made smaller by
// a twip and a half on every side, so that boxes that only touch do not count as covering.
std::vector<TextoConCaja> TextosConCaja(const SuperficieImpresion& s, int pagina) {
    std::vector<TextoConCaja> r;
    auto poligono = [](const QPointF& o, const QRectF& q, const QPointF& u, const QPointF& v) {
        return Reducido({o + q.left() * u + q.top() * v, o + q.right() * u + q.top() * v,
                         o + q.right() * u + q.bottom() * v, o + q.left() * u + q.bottom() * v});
    };
    for (const ComandoDibujo& c : s.Comandos(pagina)) {
        if (c.tipo != TipoComando::Texto || c.texto.trimmed().isEmpty()) continue;
        SuperficieImpresion medida;
        medida.FontName(c.fuente.nombre);
        medida.FontSize(c.fuente.tamano);
        medida.FontBold(c.fuente.negrita);
        medida.FontItalic(c.fuente.cursiva);
        const double a = c.angulo / 10.0 * M_PI / 180.0;
        const QPointF u(std::cos(a), -std::sin(a)), v(std::sin(a), std::cos(a)), o(c.x1, c.y1);
        r.push_back({c.texto,
                     poligono(o, QRectF(0, 0, medida.TextWidth(c.texto), medida.TextHeight(c.texto)), u, v),
                     poligono(o, medida.TextInk(c.texto), u, v)});
    }
    return r;
}

// Every pair of texts of the page whose boxes cover each other, one line per pair. The same text
// printed again on the same place (the production record's titles at each block) reads as one.
QStringList TextosDeLaPaginaQueSeCubren(const SuperficieImpresion& s, int pagina) {
    QStringList faltas;
    const std::vector<TextoConCaja> textos = TextosConCaja(s, pagina);
    for (size_t a = 0; a < textos.size(); ++a)
        for (size_t b = a + 1; b < textos.size(); ++b)
            if (!(textos[a].texto == textos[b].texto && textos[a].caja == textos[b].caja) &&
                textos[a].caja.intersects(textos[b].caja))
                faltas << QStringLiteral("page %1: \"%2\" covers \"%3\"")
                              .arg(pagina)
                              .arg(textos[a].texto, textos[b].texto);
    return faltas;
}

// The subtitles of the blocks of a bending order that cross a stroke of a figure (a line, an arc or a
// circle drawn inside a figure cell of the DIAGRAMA column; the cells' frames are boxes).
QStringList SubtitulosSobreFiguras(const SuperficieImpresion& s) {
    QStringList faltas;
    const ColumnaDePagina* diagrama = ColumnaDiagrama();
    if (diagrama == nullptr) return {QStringLiteral("no DIAGRAMA column")};
    const ColumnaDePagina& col = *diagrama;
    const QStringList comienzos = {"Lista de barras", "Lista de mallas", "Lista de Joist", "Conectores de cortante",
                                   "Pasajuntas de transferencia", "Pilotes"};
    for (int pagina = 1; pagina <= s.PageCount(); ++pagina) {
        std::vector<QRectF> celdas;
        for (int i = 1; i <= Filas.NumeroFilas; ++i) {
            const FilaDePagina& fila = FilasDePagina[size_t(i)];
            if (fila.Pagina == pagina)
                celdas.push_back(CeldaDeFila(col, fila).adjusted(-2, -2, 2, 2));
        }
        auto enCelda = [&](const QPointF& a, const QPointF& b) {
            for (const QRectF& c : celdas)
                if (c.contains(a) && c.contains(b)) return true;
            return false;
        };
        std::vector<QPolygonF> trazos;
        auto trazo = [&](QPointF a, QPointF b, double ancho) {
            const QPointF d = b - a;
            const double largo = std::hypot(d.x(), d.y());
            if (largo < 1e-6 || !enCelda(a, b)) return;
            const QPointF n = QPointF(-d.y(), d.x()) / largo * std::max(ancho, 1.0) / 2.0;
            trazos.push_back(QPolygonF{a + n, b + n, b - n, a - n});
        };
        for (const ComandoDibujo& c : s.Comandos(pagina)) {
            if (c.tipo == TipoComando::Linea) {
                trazo(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2), c.anchoLapiz);
            } else if (c.tipo == TipoComando::Arco || c.tipo == TipoComando::Circulo) {
                const double barrido = c.tipo == TipoComando::Arco ? c.barrido : 2 * M_PI;
                auto punto = [&](double t) {
                    return QPointF(c.x1 + c.radio * std::cos(t), c.y1 - c.radio * std::sin(t));
                };
                for (int k = 0; k < 64; ++k)
                    trazo(punto(c.inicio + barrido * k / 64), punto(c.inicio + barrido * (k + 1) / 64), c.anchoLapiz);
            }
        }
        for (const TextoConCaja& t : TextosConCaja(s, pagina)) {
            bool esSubtitulo = false;
            for (const QString& c : comienzos) esSubtitulo = esSubtitulo || t.texto.startsWith(c);
            if (!esSubtitulo) continue;
            for (const QPolygonF& p : trazos)
                if (t.tinta.intersects(p)) {
                    faltas << QStringLiteral("page %1: \"%2\" lies on a figure").arg(pagina).arg(t.texto);
                    break;
                }
        }
    }
    return faltas;
}

// Schedules drawn from a fixed starting number: elements of straight bars with hooks, stirrups, hooked and
// closed figures, arcs, polylines with arcs and hooks, and meshes, in the shipped catalogue's sizes.
QStringList LineasAlAzar(std::mt19937& azar, int cuantas) {
    auto uno = [&](const QStringList& opciones) { return opciones[qsizetype(azar() % uint32_t(opciones.size()))]; };
    auto medida = [&](int desde, int hasta) {
        return QString::number((desde + int(azar() % uint32_t(hasta - desde + 1))) / 100.0, 'f', 2);
    };
    const QStringList barras = {"3/8", "1/2", "5/8", "3/4", "1"};
    const QStringList ganchos = {"L", "U", "G", "B", "M", "L.25", "G.1/.15", "U.2"};
    QStringList lineas;
    while (lineas.size() < cuantas) {
        const QString n = QString::number(1 + azar() % 40), b = uno(barras);
        QString l;
        switch (azar() % 9) {
            case 0:
            case 1: {
                l = n + QLatin1Char(' ') + b + QLatin1Char(' ') + medida(80, 1200);
                for (uint32_t k = azar() % 3; k > 0; --k) l += QLatin1Char(' ') + uno(ganchos);
                break;
            }
            case 2:
                l = n + QStringLiteral(" E ") + b + QLatin1Char(' ') + medida(10, 60) + QLatin1Char('X') +
                    medida(10, 90) + QLatin1Char(' ') + uno({"G", "G.06", "L", "U"});
                break;
            case 3:
                l = n + QStringLiteral(" G ") + b + QLatin1Char(' ') + medida(15, 60) + QStringLiteral(" G.1/.15");
                break;
            case 4:
                l = n + QStringLiteral(" C ") + b + QLatin1Char(' ') + medida(50, 150) + QStringLiteral("/.3");
                break;
            case 5:
                l = n + QStringLiteral(" A ") + b + QStringLiteral(" .5 4/") + medida(15, 60);
                break;
            case 6:
                l = n + QStringLiteral(" P ") + b + QLatin1Char(' ') + uno({"L0.30 ", "U.06 ", ""}) + medida(20, 150) +
                    QStringLiteral("X ") + medida(20, 60) + QLatin1Char('/') + medida(20, 60) + QLatin1Char('R') +
                    medida(20, 50) + QLatin1Char(' ') + medida(20, 120) + uno({"Y", "X"}) +
                    uno({"", " L.2", " G.15"});
                break;
            case 7:
                l = n + QStringLiteral(" P ") + b + QLatin1Char(' ') + medida(15, 60) + QStringLiteral("X ") +
                    medida(50, 150) + QStringLiteral("Y ") + medida(15, 60) + QLatin1Char('X');
                break;
            default:
                l = n + QStringLiteral(" M M-131 ") + medida(100, 235) + QLatin1Char('X') + medida(200, 600);
                break;
        }
        if (EsLineaValida(l)) lineas << l;
    }
    return lineas;
}

// Lines that put texts all around their figures: a polyline with an arc and hooks, straight bars
// with hooks at both ends and downwards, a stirrup, a bar bent in a hook shape.
const QStringList LineasConTextos = {
    QStringLiteral("2 P 3/8 L0.30 0.5X 0.3/0.5R0.4"),
    QStringLiteral("4 P 1/2 L.2 1X .5/.5R.4 .8Y L.2"),
    QStringLiteral("6 1/2 6.20 L L"),
    QStringLiteral("3 5/8 4.10 -L -U"),
    QStringLiteral("12 E 3/8 .22X.37 G.06"),
    QStringLiteral("8 G 1/2 .35 G.1/.15"),
};

// A document of the open schedule as printed: the figure pages of every line or of the polylines
// only (vista 3), or a bending order (vistas 2 and 6) with "Imprimir Subtotales" off.
void ImprimirVista(SuperficieImpresion& s, int16_t vista, bool soloPolilineas = false) {
    ReiniciarEstadoDePaginas();
    s.StartDoc();
    VistaActual = vista;
    TituloListado();
    IniciarDocumentoDeLista();
    if (vista == 3) {
        CrearPaginasFigurasPorElemento(s, QImage(), 0, soloPolilineas, false, false, false);
        return;
    }
    FormatosPagina[0].ImprimirSubtotales = 0;
    ActualizarListas(0, 0, 0, 0, 0, 0);
    LlenarFilasListado(s, vista == 2 ? ListadoDespacho : ListadoDobladora);
    CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(vista));
}

// Every fault of a printed document: texts that cover each other anywhere on its pages and, in a
// bending order, subtitles over a figure and texts of a figure cell over its figure or frame.
QStringList FaltasDelDocumento(const SuperficieImpresion& s, int16_t vista) {
    QStringList faltas;
    for (int p = 1; p <= s.PageCount(); ++p) faltas << TextosDeLaPaginaQueSeCubren(s, p);
    if (vista != 3) faltas << SubtitulosSobreFiguras(s) << TextosQueSeCubren(s);
    return faltas;
}

// A cell drawn by the figure drawers without its figure: the caption and its extra line alone, where
// the page's layout puts them.
void SoloLaLeyenda(SuperficieImpresion& s, const QString& linea, int32_t colorLapiz, float anchoLapiz,
                   int32_t colorTexto, float x1, float x2, float y1, float y2, float margenH, float margenV,
                   const OpcionesCelda& opciones) {
    OpcionesCelda sinFigura = opciones;
    sinFigura.Figura = false;
    RegistrarDibujanteFiguraDeLinea(nullptr);
    DibujarFiguraEnCelda(s, linea, colorLapiz, anchoLapiz, colorTexto, x1, x2, y1, y2, margenH, margenV, sinFigura);
    RegistrarDibujanteFiguraDeLinea(&SoloLaLeyenda);
}

// The texts of `sinFiguras` that `impreso` does not print on the same page, at the same place, in the
// same size and upright, one line each.
QStringList TextosQueNoQuedanIgual(const SuperficieImpresion& sinFiguras, const SuperficieImpresion& impreso) {
    QStringList faltas;
    if (sinFiguras.PageCount() != impreso.PageCount()) return {QStringLiteral("another number of pages")};
    for (int p = 1; p <= sinFiguras.PageCount(); ++p)
        for (const ComandoDibujo& t : sinFiguras.Comandos(p)) {
            if (t.tipo != TipoComando::Texto) continue;
            const std::vector<ComandoDibujo>& comandos = impreso.Comandos(p);
            const bool igual = std::any_of(comandos.begin(), comandos.end(), [&](const ComandoDibujo& c) {
                return c.tipo == TipoComando::Texto && c.texto == t.texto && std::fabs(c.x1 - t.x1) < 0.5 &&
                       std::fabs(c.y1 - t.y1) < 0.5 && c.fuente.tamano == t.fuente.tamano && c.angulo == t.angulo;
            });
            if (!igual)
                faltas << QStringLiteral("page %1: \"%2\" at (%3, %4), %5 pt, is not printed so")
                              .arg(p)
                              .arg(t.texto)
                              .arg(t.x1)
                              .arg(t.y1)
                              .arg(t.fuente.tamano);
        }
    return faltas;
}

}  // namespace

// The figure pages print each line's caption at the top of its cell once its figure is drawn, and a
// bending order without subtotals prints the next block's subtitle over the bottom of the row before
// it. On the sample schedule with lines that put texts all around their figures, in the figure pages
// and in the two bending orders, no text covers another one anywhere on a page, no subtitle crosses
// a figure, the subtitles keep their place 0.4 cm above the first row of their block, and the figure
// pages' captions keep theirs: the figure's texts give way to them.
TEST_F(PruebasOrdenGrafica, NingunTextoCubreElTituloDeLaCeldaNiElSubtituloDelBloque) {
    ASSERT_NO_FATAL_FAILURE(IniciarListas());
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    ElementoCartilla& columna = Elementos(0, 4);
    for (const QString& l : LineasConTextos) {
        ASSERT_TRUE(EsLineaValida(l)) << l.toStdString();
        columna.Lineas[size_t(++columna.NumeroLineas)] = l;
    }
    ASSERT_TRUE(HacerGrupoImpresion());
    EdicionActiva = Edicion{};
    EdicionActiva.EdicionGrupoC = true;

    struct Caso {
        int16_t vista;
        bool soloPolilineas;
    };
    for (const Caso& c : {Caso{3, false}, Caso{3, true}, Caso{2, false}, Caso{6, false}}) {
        SCOPED_TRACE(
            QStringLiteral("view %1%2").arg(c.vista).arg(c.soloPolilineas ? " (polylines)" : "").toStdString());
        SuperficieImpresion s;
        ImprimirVista(s, c.vista, c.soloPolilineas);
        const QStringList faltas = FaltasDelDocumento(s, c.vista);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        if (c.vista == 3) {
            // Each caption and its extra line stand where the page's layout puts them, in their own
            // size, however much the figure's texts would want their room: as on the same pages
            // printed without figures.
            RegistrarDibujanteFiguraDeLinea(&SoloLaLeyenda);
            SuperficieImpresion sinFiguras;
            ImprimirVista(sinFiguras, c.vista, c.soloPolilineas);
            RegistrarDibujanteFiguraDeLinea(nullptr);
            int leyendas = 0;
            for (int p = 1; p <= sinFiguras.PageCount(); ++p)
                for (const QString& t : SoloTextos(sinFiguras, p))
                    leyendas += t.contains(QStringLiteral("  L=")) ? 1 : 0;
            EXPECT_GT(leyendas, 0);
            const QStringList movidos = TextosQueNoQuedanIgual(sinFiguras, s);
            EXPECT_TRUE(movidos.isEmpty()) << movidos.join(QLatin1Char('\n')).toStdString();
        }
        int subtitulosEnCeldas = 0;
        if (c.vista != 3) {
            // The subtitles stand where they stood: 0.4 cm above the first row of their block, and
            // some of them over the figure cell of the row before.
            ASSERT_NE(ColumnaDiagrama(), nullptr);
            const ColumnaDePagina& col = *ColumnaDiagrama();
            const float izquierda = FormatosPagina[size_t(FormatoActual)].MargenIzquierdo;
            for (int i = 2; i <= Filas.NumeroFilas; ++i) {
                if (Filas.IndiceFila[size_t(i)] == Filas.IndiceFila[size_t(i - 1)]) continue;
                const FilaDePagina& fila = FilasDePagina[size_t(i)];
                if (fila.Pagina != FilasDePagina[size_t(i - 1)].Pagina) continue;
                bool hallado = false;
                for (const TextoImpreso& t : TextosDePagina(s, fila.Pagina))
                    hallado = hallado || (t.texto.startsWith(QStringLiteral("Lista de")) &&
                                          std::fabs(t.y - (fila.Y - 0.4)) < 1e-3 && std::fabs(t.x - izquierda) < 1e-3);
                EXPECT_TRUE(hallado) << "no subtitle over row " << i - 1;
                if (hallado && izquierda >= col.X - 1e-3 && izquierda < col.X + col.Ancho) ++subtitulosEnCeldas;
            }
            EXPECT_GT(subtitulosEnCeldas, 0);
        }
        const QString muestra = qEnvironmentVariable("KESTRA_PDF_TEXTOS_TITULOS");
        if (!muestra.isEmpty()) {
            const QString ruta = muestra + QStringLiteral("-%1%2.pdf").arg(c.vista).arg(c.soloPolilineas ? "p" : "");
            QFile::remove(ruta);
            EXPECT_TRUE(s.EscribirPDF(ruta));
        }
    }
}

// A bounded sweep: schedules drawn from fixed starting numbers, with every element made of straight bars with
// hooks, stirrups, hooked and closed figures, arcs, polylines with arcs and hooks, and meshes. In
// their figure pages and bending orders without subtotals no text covers another one and no
// subtitle crosses a figure.
TEST_F(PruebasOrdenGrafica, EnCartillasAlAzarNingunTextoCubreTitulosNiSubtitulos) {
    ASSERT_NO_FATAL_FAILURE(IniciarListas());
    ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
    dialogos.Limpiar();
    EdicionActiva = Edicion{};
    EdicionActiva.EdicionGrupoC = true;
    const int elementos = NumeroElementos[0];
    ASSERT_GT(elementos, 0);
    for (uint32_t semilla : {3u, 7u}) {
        SCOPED_TRACE(semilla);
        std::mt19937 azar{semilla};
        for (int e = 1; e <= elementos; ++e) {
            const QStringList lineas = LineasAlAzar(azar, 6);
            ElementoCartilla& el = Elementos(0, e);
            el.NumeroLineas = int16_t(lineas.size());
            for (int k = 0; k < lineas.size(); ++k) el.Lineas[size_t(k + 1)] = lineas[k];
        }
        ASSERT_TRUE(HacerGrupoImpresion());
        for (int16_t vista : {int16_t(3), int16_t(2), int16_t(6)}) {
            SCOPED_TRACE(vista);
            SuperficieImpresion s;
            ImprimirVista(s, vista);
            const QStringList faltas = FaltasDelDocumento(s, vista);
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// In a bending order without subtotals the next block's subtitle is printed over the bottom of the
// figure cell of the row before it. The figure is drawn in the room above the subtitle with vertical
// insets of at most a quarter of that room, so that it keeps a height a reader can measure: a
// polyline (drawn within the cell's vertical insets) taller than wide, whose height decides its
// scale, stands above the subtitle and spans with its bar at least 40 % of the room from the cell's
// top down to the subtitle.
TEST_F(PruebasOrdenGrafica, LaFiguraSobreElSubtituloDelBloqueSiguienteConservaSuAltura) {
    PonerBarraPaginas(1, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerBarraPaginas(2, QStringLiteral("1/2"), 12.7f, 0.994f);
    FormatosPagina[0].AlturaFilaTitulos = 1;
    FormatosPagina[0].ImprimirSubtotales = 0;
    EstilosTexto[6].Tamano = 8;
    EstilosTexto[12].Tamano = 7;
    struct Caso {
        QString figura;  // of bar type 3/8; the next row, of bar type 1/2, opens another block
        float alto;      // of the rows, cm
    };
    const Caso casos[] = {
        {QStringLiteral("P 3/8 .2X .8Y .2X"), 1.5f},
        {QStringLiteral("P 3/8 .2X .8Y .2X"), 2.0f},
        {QStringLiteral("P 3/8 U.06 .3X .6Y .3X U.06"), 1.5f},
        {QStringLiteral("P 3/8 L.2 1X .5/.5R.4 .8Y L.2"), 2.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 in rows of %2 cm").arg(c.figura).arg(c.alto).toStdString());
        ASSERT_TRUE(EsLineaValida(QStringLiteral("1 ") + c.figura));
        Listado({{c.figura, 1, c.alto}, {QStringLiteral("E 1/2 .22X.37 G.06"), 2, c.alto}}, {"DIAGRAMA", "CANTIDAD"},
                4);
        ReiniciarEstadoDePaginas();
        SuperficieImpresion s;
        s.StartDoc();
        IniciarDocumentoDeLista();
        CrearOrdenGraficaDeFiguracion(s, QImage(), 0, OpcionesOrdenDeVista(2));
        ASSERT_NE(ColumnaDiagrama(), nullptr);
        const FilaDePagina& fila = FilasDePagina[1];
        ASSERT_EQ(FilasDePagina[2].Pagina, fila.Pagina);
        const QRectF celda = CeldaDeFila(*ColumnaDiagrama(), fila);
        // The subtitle stands on the cell's bottom.
        const std::vector<TextoConCaja> textos = TextosConCaja(s, fila.Pagina);
        const auto subtitulo = std::find_if(textos.begin(), textos.end(), [](const TextoConCaja& t) {
            return t.texto == QStringLiteral("Lista de barras 1/2");
        });
        ASSERT_NE(subtitulo, textos.end());
        const QRectF cajaSubtitulo = subtitulo->caja.boundingRect();
        ASSERT_TRUE(cajaSubtitulo.intersects(celda));
        ASSERT_GT(cajaSubtitulo.top(), celda.top());
        // The bar's strokes, drawn with its wide pen (its thin reference outline and the dimension lines
        // are not the bar).
        const QRectF cerca = celda.adjusted(-2, -2, 2, 2);
        double arriba = std::numeric_limits<double>::max(), abajo = std::numeric_limits<double>::lowest();
        int trazos = 0;
        auto punto = [&](const QPointF& p) {
            arriba = std::min(arriba, p.y());
            abajo = std::max(abajo, p.y());
        };
        for (const ComandoDibujo& k : s.Comandos(fila.Pagina)) {
            if (k.anchoLapiz <= 5) continue;
            if (k.tipo == TipoComando::Linea) {
                if (!cerca.contains(QPointF(k.x1, k.y1)) || !cerca.contains(QPointF(k.x2, k.y2))) continue;
                ++trazos;
                punto(QPointF(k.x1, k.y1));
                punto(QPointF(k.x2, k.y2));
            } else if (k.tipo == TipoComando::Arco || k.tipo == TipoComando::Circulo) {
                const double barrido = k.tipo == TipoComando::Arco ? k.barrido : 2 * M_PI;
                auto enArco = [&](double t) {
                    return QPointF(k.x1 + k.radio * std::cos(t), k.y1 - k.radio * std::sin(t));
                };
                if (!cerca.contains(enArco(k.inicio)) || !cerca.contains(enArco(k.inicio + barrido))) continue;
                ++trazos;
                for (int j = 0; j <= 64; ++j) punto(enArco(k.inicio + barrido * j / 64));
            }
        }
        ASSERT_GT(trazos, 0) << "the figure is drawn";
        EXPECT_LT(abajo, cajaSubtitulo.top()) << "the figure stands above the subtitle";
        const double sitio = cajaSubtitulo.top() - celda.top();
        EXPECT_GE(abajo - arriba, 0.4 * sitio) << "the figure spans " << TwipsACm(float(abajo - arriba))
                                               << " cm of the " << TwipsACm(float(sitio)) << " cm above the subtitle";
    }
}
