// The weight summary: its title by include options, the bar tables with their own values and one
// invoice item per bar type, the standard stock block, the tables that continue on further pages
// with their titles, the special items and their missing prices, pounds, and the order total.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>

#include "EntornoInformes.h"
#include "comun/CajaDeTexto.h"
#include "entorno/Consecutivos.h"
#include "archivos/RevisionInicial.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Coladas.h"
#include "cartilla/Resumenes.h"
#include "archivos/SesionDeListas.h"
#include "entorno/Unidades.h"
#include "catalogos/Barras.h"
#include "entorno/Compartido.h"
#include "entorno/Edicion.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "catalogos/TitulosListados.h"
#include "catalogos/VariablesImpresion.h"
#include "especiales/Joist.h"
#include "paginas/ModeloPagina.h"
#include "paginas/ResumenPesos.h"
#include "plataforma/TextoVB.h"

namespace {

class PruebasResumenPesos : public PruebaInformes {};

SuperficieImpresion Resumen(int16_t lista, OpcionesResumenPesos o = {}) {
    SuperficieImpresion s;
    s.StartDoc();
    IniciarDocumentoDeLista();
    ImprimirResumenDePesos(s, QImage(), lista, o);
    return s;
}

// The texts printed right after `despues` (the next cells of the same row).
QStringList Siguientes(const QStringList& textos, const QString& despues, int cuantos) {
    const qsizetype i = textos.indexOf(despues);
    if (i < 0) return {QStringLiteral("<missing ") + despues + QStringLiteral(">")};
    return textos.mid(i + 1, cuantos);
}

// Bar type 1/2 at 0.994 kg/m and 3000 a kilogram, with stock of 6 and 12 m.
void BarraConEstandar() {
    PonerBarra(1, QStringLiteral("1/2"), 12.7f, 0.994f);
    TipoBarra& b = Barras[1];
    b.Precio = 3000;
    b.NumeroLongitudes = 2;
    b.LongitudEstandar[1] = 6;
    b.LongitudEstandar[2] = 12;
    b.RefLongitud[0][2] = QStringLiteral("EST-12");
    b.RefFigurada[0] = QStringLiteral("FIG-12");
}

QString Kg(double v) {
    return Format(v, QStringLiteral("#####.00")).trimmed();
}
QString Pesos(double v) {
    return Format(v, QStringLiteral("$###,###,##0")).trimmed();
}

}  // namespace

TEST_F(PruebasResumenPesos, ElTituloSigueALasCuatroOpciones) {
    struct Caso {
        bool m, d, e, s;
        const char* titulo;
    };
    const Caso casos[] = {
        {true, true, true, true, "RESUMEN TOTAL"},
        {true, true, true, false, "BARRAS FIGURADAS Y MALLAS"},
        {true, true, false, true, "DOBLADORA Y MALLAS"},
        {true, true, false, false, "DOBLADORA Y MALLAS"},
        {true, false, true, true, "ESTRIBADORA, ESTANDAR Y MALLAS"},
        {true, false, true, false, "ESTRIBADORA Y MALLAS"},
        {true, false, false, true, "BARRAS ESTANDAR Y MALLAS"},
        {true, false, false, false, "RESUMEN MALLAS"},
        {false, true, true, true, "RESUMEN BARRAS FIGURADAS"},
        {false, true, true, false, "RESUMEN BARRAS ESTRIBADORA"},
        {false, true, false, true, "RESUMEN DOBLADORA"},
        {false, true, false, false, "RESUMEN DOBLADORA"},
        {false, false, true, true, "ESTRIBADORA Y ESTANDAR"},
        {false, false, true, false, "RESUMEN ESTRIBADORA"},
        {false, false, false, true, "RESUMEN BARRAS ESTANDAR"},
        {false, false, false, false, "RESUMEN SIN NADA"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TituloResumenPesos(c.m, c.d, c.e, c.s), QString::fromUtf8(c.titulo)) << c.m << c.d << c.e << c.s;

    // Nothing included: the first page still carries the title, and the header's third line keeps it.
    OpcionesResumenPesos o;
    o.ConMallas = o.ConDobladora = o.ConEstribadora = o.ConEstandar = false;
    SuperficieImpresion s = Resumen(0, o);
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("RESUMEN SIN NADA")));
    EXPECT_EQ(Cabecera3ResumenPesos, QStringLiteral("RESUMEN SIN NADA"));
    EXPECT_EQ(TituloEncabezado, QStringLiteral("RESUMEN SIN NADA"));
    EXPECT_TRUE(SoloTextos(s, 1).contains(QStringLiteral("PESO TOTAL DEL PEDIDO = .00  kg")));
}

// A bar type in two production lines: each table values its row with the weight that row shows, and
// the invoice holds the bar type once with the sum of both.
TEST_F(PruebasResumenPesos, CadaTablaValoraSuPropioPesoYLaFacturaNoRepiteElTipo) {
    BarraConEstandar();
    // The heat numbers and suppliers of the order's steel, beside its number 77.
    CarpetaPedido = CarpetaTemporal();
    NumerosDeCartillas[0] = 77;
    for (const auto& [nombre, linea] : {std::pair{"/77.colada", "1/2 C-881 H-6 H-12 CH-1"},
                                        std::pair{"/77.PROVEEDOR", "1/2 ACME ACME-6 ACME-12 ACME-CH"}}) {
        QFile f(CarpetaPedido + QString::fromUtf8(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(linea) + "\r\n");
    }
    // 3 pieces of the 12 m stock and 2 bent bars.
    PonerElemento(0, 1, QStringLiteral("VIGA"), 1, {QStringLiteral("3 1/2 12"), QStringLiteral("2 1/2 3.00 L")});
    SuperficieImpresion s = Resumen(0);
    const QStringList t = TextosDelDocumento(s);
    const double doblado = double(ResumenFiguradasPeso[0][1]);
    ASSERT_GT(doblado, 0);
    EXPECT_NE(doblado, double(ResumenPeso[0][1]) + 35.78) << "the whole-list weight differs from the row's own";

    EXPECT_LT(t.indexOf(QStringLiteral("RESUMEN DE PESOS DOBLADORA")),
              t.indexOf(QStringLiteral("RESUMEN DE PESOS BARRAS ESTANDAR")));
    // Bent row: reference, heat/supplier on one line, name, Fy, length, weight, price, own value.
    EXPECT_EQ(Siguientes(t, QStringLiteral("FIG-12"), 7),
              (QStringList{QStringLiteral("C-881/ACME"), QStringLiteral("1/2"), QStringLiteral("420"),
                           Format(double(ResumenFiguradasLongitud[0][1]), QStringLiteral("###,##0.0")).trimmed(),
                           Kg(doblado), QStringLiteral("$3,000"), Pesos(3000 * std::round(doblado))}));
    // Stock row: 3 pieces of 12 m at 0.994 kg/m weigh 35.78 kg, valued 3000 x 36.
    EXPECT_EQ(Siguientes(t, QStringLiteral("EST-12"), 8),
              (QStringList{QStringLiteral("H-12/ACME-12"), QStringLiteral("1/2"), QStringLiteral("420"),
                           QStringLiteral("12.00"), QStringLiteral("3.0"), QStringLiteral("35.78"),
                           QStringLiteral("$3,000"), QStringLiteral("$108,000")}));
    // The stock total adds the weight to one decimal; the value total runs over both tables.
    EXPECT_EQ(Siguientes(t, QStringLiteral("TOTAL ESTANDAR"), 2),
              (QStringList{QStringLiteral("35.80"), Pesos(3000 * std::round(doblado) + 108000)}));
    ASSERT_EQ(ItemsFactura.size(), 1u);
    EXPECT_EQ(ItemsFactura[0].Descripcion, QStringLiteral("Barra 1/2"));
    EXPECT_EQ(ItemsFactura[0].Peso, std::round(doblado) + 36);
    EXPECT_EQ(ItemsFactura[0].Precio, 3000);
    EXPECT_TRUE(t.contains(QStringLiteral("PESO TOTAL PARA EL PEDIDO Nº77 =  ") +
                           Kg(Val(Format(doblado, "#####.00000000")) + 35.8) + QStringLiteral("  kg")));
}

TEST_F(PruebasResumenPesos, UnaEdicionSinPreciosOcultaLasColumnasYConservaLaFactura) {
    EdicionActiva.Torvalle = true;
    BarraConEstandar();
    PonerElemento(0, 1, QStringLiteral("VIGA"), 1, {QStringLiteral("2 1/2 3.00 L")});
    ItemsFactura = {{QStringLiteral("Malla M-1"), 10, 2}};
    SuperficieImpresion s = Resumen(0);
    EXPECT_EQ(ResumenPesoVUnitario, 0);
    EXPECT_EQ(ResumenPesoVTotal, 0);
    const QStringList t = TextosDelDocumento(s);
    EXPECT_FALSE(t.contains(QStringLiteral("V. Total($)")));
    EXPECT_FALSE(t.contains(QStringLiteral("$3,000")));
    ASSERT_EQ(ItemsFactura.size(), 1u);
    EXPECT_EQ(ItemsFactura[0].Descripcion, QStringLiteral("Malla M-1"));
}

// Seventy standard meshes run over several pages: no box passes the lowest line, every page that a
// table continues on repeats its title and column titles, each page carries the report title, and
// the pages are counted in the document group.
TEST_F(PruebasResumenPesos, LasTablasLargasPasanDePaginaConSusTitulos) {
    QStringList lineas;
    for (int m = 1; m <= 70; ++m) {
        PonerMalla(m, QStringLiteral("M-%1").arg(m), 2.0f);
        Mallas[size_t(m)].Precio = 100;
        lineas << QStringLiteral("1 M M-%1 2.35X6").arg(m);
    }
    PonerElemento(0, 1, QStringLiteral("LOSA"), 1, lineas);
    SuperficieImpresion s = Resumen(0);
    ASSERT_GE(s.PageCount(), 2);
    const double limite = 27.94 - 2.0;
    QStringList nombres;
    for (int p = 1; p <= s.PageCount(); ++p) {
        for (const CajaImpresa& c : CajasDePagina(s, p)) EXPECT_LE(c.y2, limite + 1e-6) << "page " << p;
        const QStringList t = SoloTextos(s, p);
        EXPECT_TRUE(t.contains(QStringLiteral("RESUMEN TOTAL"))) << "page " << p;
        const bool filas = std::any_of(t.begin(), t.end(), [](const QString& x) { return x.startsWith("M-"); });
        EXPECT_EQ(t.contains(QStringLiteral("RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESTANDAR")), filas)
            << "page " << p;
        EXPECT_EQ(t.contains(QStringLiteral("MALLA")), filas) << "page " << p;
        EXPECT_TRUE(t.contains(QStringLiteral(" %1").arg(p))) << "page label of page " << p;
        for (const QString& x : t)
            if (x.startsWith(QStringLiteral("M-"))) nombres << x;
    }
    EXPECT_EQ(nombres.size(), 70);
    EXPECT_EQ(nombres.removeDuplicates(), 0);
    EXPECT_EQ(PaginasPorDocumento[1], s.PageCount());
    EXPECT_EQ(BasePaginas, s.PageCount());
    // One standard sheet of 2.35 x 6 m at 2 kg/m2 per row: quantity 1, 28.20 kg, valued 2820.
    const QStringList t = TextosDelDocumento(s);
    EXPECT_EQ(Siguientes(t, QStringLiteral("M-7"), 4), (QStringList{QStringLiteral("1"), QStringLiteral("28.20"),
                                                                    QStringLiteral("$100"), QStringLiteral("$2,820")}));
    double total = 0;
    for (int m = 1; m <= 70; ++m) total += double(ResumenMallasEstandarPeso[0][size_t(m)]);
    EXPECT_EQ(Siguientes(t, QStringLiteral("TOTAL MALLAS ESTANDAR"), 2),
              (QStringList{Kg(total), QStringLiteral("$197,400")}));
    EXPECT_EQ(ItemsFactura.size(), 70u);
}

// The special sheets counted are those of the list being summarised, not of the open schedule.
TEST_F(PruebasResumenPesos, LasMallasEspecialesSeCuentanEnLaListaResumida) {
    PonerMalla(1, QStringLiteral("M-131"), 2.0f);
    PonerElemento(0, 1, QStringLiteral("ABIERTA"), 1, {QStringLiteral("5 M M-131 2X3")});
    PonerElemento(1, 1, QStringLiteral("PEDIDO"), 3, {QStringLiteral("2 M M-131 2X3")});
    SuperficieImpresion s = Resumen(1);
    const QStringList t = TextosDelDocumento(s);
    ASSERT_TRUE(t.contains(QStringLiteral("RESUMEN DE PESOS MALLAS ELECTROSOLDADAS ESPECIALES")));
    EXPECT_TRUE(t.contains(QStringLiteral("(Cantidad) Area")));
    // Two sheets in each of the three elements built.
    const double area = double(ResumenMallasEspecialesArea[1][1]);
    ASSERT_GT(area, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("( 6)   ") + Format(area, QStringLiteral("#####.00")).trimmed()))
        << t.join(QStringLiteral("|")).toStdString();
}

// Joists without a price raise their message as dowels do; priced connectors become an invoice item.
TEST_F(PruebasResumenPesos, JoistSinPrecioAvisaComoPasajuntasYLosConectoresSeFacturan) {
    ErrorCompartido = false;
    EdicionActiva = EdicionDeLaCompilacion();
    RevisarConfiguracionInicial();
    ASSERT_FALSE(ErrorCompartido);
    int16_t exito = 0;
    IniciarSesionDeListas(exito, -1, -1, 0, 0);
    ASSERT_EQ(exito, -1);
    dialogos.Limpiar();
    EdicionActiva = Edicion{};
    ColumnasResumenConPrecios();
    const QStringList lineas = {
        QStringLiteral("2 JOIST J25A1 4"),
        QStringLiteral("12 PASAJUNTA 1 3/8 3/8 3/8 3.00 0.11 0.45 0.35 0.75 0.07 2.5"),
        QStringLiteral("10 CONECTOR"),
    };
    PonerElemento(0, 1, QStringLiteral("LOSA"), 1, lineas);
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderMensaje(vbOK);
    SuperficieImpresion s = Resumen(0);
    EXPECT_EQ(dialogos.TextosMostrados(),
              (QStringList{QStringLiteral("Faltan precios joist"), QStringLiteral("Faltan precios pasajuntas")}));
    const QStringList t = TextosDelDocumento(s);
    EXPECT_LT(t.indexOf(QStringLiteral("RESUMEN DE PESOS JOIST")),
              t.indexOf(QStringLiteral("RESUMEN DE PESOS CONECTORES DE CORTANTE")));
    EXPECT_LT(t.indexOf(QStringLiteral("RESUMEN DE PESOS CONECTORES DE CORTANTE")),
              t.indexOf(QStringLiteral("RESUMEN DE PESOS PASAJUNTAS")));
    EXPECT_EQ(Siguientes(t, QStringLiteral("Pasajunta"), 1), QStringList{QStringLiteral("12")});
    EXPECT_EQ(Siguientes(t, QStringLiteral("Estándar"), 1), QStringList{QStringLiteral("10")});
    EXPECT_EQ(Siguientes(t, QStringLiteral("TOTAL PASAJUNTAS"), 2),
              (QStringList{Kg(ResumenPasajuntas[0]), QStringLiteral("$0")}));
    ASSERT_EQ(ItemsFactura.size(), 1u) << "joists without a price make no invoice item";
    EXPECT_EQ(ItemsFactura[0].Descripcion, QStringLiteral("Conector de cortante"));
    EXPECT_NEAR(ItemsFactura[0].Peso, 10 * double(PesoConector), 1e-6);
}

TEST_F(PruebasResumenPesos, EnLibrasLosTitulosDicenLbYLaFacturaVaEnKilogramos) {
    PesoEnLibras = true;
    BarraConEstandar();
    Barras[1].W = {2.0f, 2.0f};  // lb per unit length
    PonerElemento(0, 1, QStringLiteral("VIGA"), 1, {QStringLiteral("2 1/2 3.00 L")});
    SuperficieImpresion s = Resumen(0);
    const QStringList t = TextosDelDocumento(s);
    EXPECT_TRUE(t.contains(QStringLiteral("PESO (lb)")));
    const double libras = double(ResumenFiguradasPeso[0][1]);
    EXPECT_TRUE(t.contains(QStringLiteral("PESO TOTAL DEL PEDIDO = ") + Kg(libras) + QStringLiteral("  lb")));
    ASSERT_EQ(ItemsFactura.size(), 1u);
    EXPECT_EQ(ItemsFactura[0].Peso, std::round(libras * 0.453592));
}

TEST_F(PruebasResumenPesos, LaLineaDelPesoTotalNombraElPedido) {
    struct Caso {
        bool fendra;
        int32_t numeroLista;
        int16_t subnumero;
        int32_t consecutivo;
        const char* texto;
    };
    const Caso casos[] = {
        {false, 0, 0, 0, "PESO TOTAL DEL PEDIDO = 12.50  kg"},
        {false, 345, 2, 57, "PESO TOTAL PARA EL PEDIDO Nº345_2 =  12.50  kg"},
        {false, 345, 0, 57, "PESO TOTAL PARA EL PEDIDO Nº345 =  12.50  kg"},
        {false, 0, 0, 57, "PESO TOTAL PARA EL PEDIDO Nº 57 =  12.50  kg"},
        {true, 345, 0, 57, "PESO TOTAL DEL PEDIDO Nº 57 =  12.50  kg"},
    };
    for (const Caso& c : casos) {
        EdicionActiva = Edicion{};
        EdicionActiva.Fendra = c.fendra;
        NumerosDeCartillas[1] = c.numeroLista;
        SubnumerosDeCartillas[1] = c.subnumero;
        ConsecutivoCartilla[0][0] = c.consecutivo;
        EXPECT_EQ(TextoPesoTotalPedido(1, 12.5, 0), QString::fromUtf8(c.texto));
    }
}

// Combined mode puts bent and stirrup bars in one table of every bar type of the list and voids the
// split of cut bars asked by the caller.
TEST_F(PruebasResumenPesos, ElModoCombinadoDaUnaSolaTablaDeBarrasFiguradas) {
    BarraConEstandar();
    PonerBarra(2, QStringLiteral("3/8"), 9.5f, 0.56f);
    PonerElemento(0, 1, QStringLiteral("VIGA"), 1, {QStringLiteral("2 1/2 3.00 L"), QStringLiteral("5 3/8 4.10")});
    OpcionesResumenPesos o;
    o.FiguradasJuntas = true;
    o.SepararPorPeso = true;
    SuperficieImpresion s;
    s.StartDoc();
    ImprimirResumenDePesos(s, QImage(), 0, o);
    EXPECT_FALSE(o.SepararPorPeso);
    const QStringList t = TextosDelDocumento(s);
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMEN DE PESOS BARRAS FIGURADAS")));
    for (const char* otra : {"RESUMEN DE PESOS ESTRIBADORA", "RESUMEN DE PESOS DOBLADORA", "RESUMEN DE PESOS CIZALLA"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(otra))) << otra;
    EXPECT_LT(t.indexOf(QStringLiteral("1/2")), t.indexOf(QStringLiteral("3/8")));
    const double total = Val(Format(double(ResumenPeso[0][1]), "#####.00000000")) +
                         Val(Format(double(ResumenPeso[0][2]), "#####.00000000"));
    EXPECT_EQ(Siguientes(t, QStringLiteral("TOTAL BARRAS FIGURADAS"), 1), QStringList{Kg(total)});
    EXPECT_EQ(ItemsFactura.size(), 2u);
}

TEST_F(PruebasResumenPesos, LaNotaDeCierreDeSuEdicion) {
    EdicionActiva.Dorsan = true;
    SuperficieImpresion s = Resumen(0);
    const auto textos = TextosDePagina(s, 1);
    const TextoImpreso* nota = BuscarTexto(textos, QStringLiteral("NOTA: "));
    ASSERT_NE(nota, nullptr);
    EXPECT_NEAR(nota->x, 7.0, 0.01);
    EXPECT_NEAR(nota->y, 26.0, 0.01);
    EXPECT_EQ(SoloTextos(s, 1).mid(SoloTextos(s, 1).indexOf(QStringLiteral("NOTA: ")), 5),
              (QStringList{QStringLiteral("NOTA: "), QStringLiteral("El material entregado se encuentra en"),
                           QStringLiteral(" OPTIMAS CONDICIONES"),
                           QStringLiteral("Faltantes serán asumidos por el conductor"),
                           QStringLiteral("ATT: DIRECCION DE FIGURACION Y DESPACHOS")}));
}

// Sixty bar types bent and in stock: both bar tables run over pages; on every page the first row
// comes under its table's title and column titles, and nothing passes the lowest line.
TEST_F(PruebasResumenPesos, LasTablasDeBarrasPasanDePaginaConSusTitulos) {
    QStringList lineas;
    for (int k = 1; k <= 60; ++k) {
        const QString nombre = QStringLiteral("B%1").arg(k);
        PonerBarra(k, nombre, 10, 1.0f);
        TipoBarra& b = Barras[size_t(k)];
        b.NumeroLongitudes = 1;
        b.LongitudEstandar[1] = 12;
        b.RefFigurada[0] = QStringLiteral("FIG-") + nombre;
        b.RefLongitud[0][1] = QStringLiteral("EST-") + nombre;
        lineas << QStringLiteral("2 %1 3.00 L").arg(nombre) << QStringLiteral("1 %1 12").arg(nombre);
    }
    PonerElemento(0, 1, QStringLiteral("VIGA"), 1, lineas);
    SuperficieImpresion s = Resumen(0);
    ASSERT_GE(s.PageCount(), 3);
    int fig = 0, est = 0;
    for (int p = 1; p <= s.PageCount(); ++p) {
        for (const CajaImpresa& c : CajasDePagina(s, p)) EXPECT_LE(c.y2, 27.94 - 2.0 + 1e-6) << "page " << p;
        const QStringList t = SoloTextos(s, p);
        for (const QString& x : t) {
            fig += x.startsWith(QStringLiteral("FIG-")) ? 1 : 0;
            est += x.startsWith(QStringLiteral("EST-")) ? 1 : 0;
        }
        const auto primera = std::find_if(t.begin(), t.end(), [](const QString& x) {
            return x.startsWith(QStringLiteral("FIG-")) || x.startsWith(QStringLiteral("EST-"));
        });
        if (primera == t.end()) continue;
        const QString titulo = primera->startsWith(QStringLiteral("FIG-"))
                                   ? QStringLiteral("RESUMEN DE PESOS DOBLADORA")
                                   : QStringLiteral("RESUMEN DE PESOS BARRAS ESTANDAR");
        const qsizetype i = t.indexOf(titulo);
        EXPECT_GE(i, 0) << "page " << p;
        EXPECT_LT(i, primera - t.begin()) << "page " << p;
        EXPECT_LT(t.indexOf(QStringLiteral("REFERENCIA")), primera - t.begin()) << "page " << p;
    }
    EXPECT_EQ(fig, 60);
    EXPECT_EQ(est, 60);
    EXPECT_EQ(PaginasPorDocumento[1], s.PageCount());
}

// A title or totals label wider than its cell is printed whole in a smaller size that fits the cell.
TEST_F(PruebasResumenPesos, LosTitulosQueNoCabenSeAchicanSinCortarse) {
    PonerMalla(1, QStringLiteral("M-131"), 2.0f);
    PonerElemento(0, 1, QStringLiteral("LOSA"), 1, {QStringLiteral("2 M M-131 2X3")});
    EstilosTexto[4].Negrita = -1;
    EstilosTexto[5].Tamano = 13;
    ResumenPesoLongitud = 2.5f;
    SuperficieImpresion s = Resumen(0);
    struct Caso {
        QString texto;
        float ancho;  // of its cell, cm
        float tamano;  // of its style
    };
    for (const Caso& c : {Caso{"(Cantidad) Area", 2.5f, 10}, Caso{"TOTAL MALLAS ESPECIALES", 6.0f, 13},
                          Caso{"REFERENCIA", 2.2f, 10}}) {
        SCOPED_TRACE(c.texto.toStdString());
        const ComandoDibujo* hallado = nullptr;
        for (const ComandoDibujo& t : s.Comandos(1))
            if (t.tipo == TipoComando::Texto && t.texto == c.texto) hallado = &t;
        ASSERT_NE(hallado, nullptr) << TextosDelDocumento(s).join(QLatin1Char('|')).toStdString();
        EXPECT_LE(CajaDeTexto(*hallado).width(), CmATwips(c.ancho));
        EXPECT_LE(hallado->fuente.tamano, c.tamano);
    }
    // The styles keep their sizes for the cells that follow.
    EXPECT_EQ(EstilosTexto[4].Tamano, 10);
    EXPECT_EQ(EstilosTexto[5].Tamano, 13);
}
