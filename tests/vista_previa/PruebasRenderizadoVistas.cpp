// Rendering the preview's views of the shipped sample schedule, and the dispatch file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "archivos/ArchivoCartilla.h"
#include "archivos/RevisionInicial.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Grupos.h"
#include "cartilla/LineasCabecera.h"
#include "cartilla/Recalculo.h"
#include "cartilla/TablaListado.h"
#include "cartilla/TituloListado.h"
#include "catalogos/Barras.h"
#include "catalogos/Mallas.h"
#include "catalogos/VariablesImpresion.h"
#include "entorno/Compartido.h"
#include "entorno/Consecutivos.h"
#include "entorno/Edicion.h"
#include "paginas/EntornoPaginas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Fechas.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// Renders views of the shipped sample schedule through actualizar_listas_22 and inspects the
// SuperficieImpresion it fills, together with the global counters ContadorDocumentos and
// PaginasPorDocumento. It also checks the dispatch file written by EscribirEnArchivoDeDespacho.
// Each rendering test calls AbrirEjemplo first, because the views read the opened schedule and the
// print group built from it. The dispatch-file tests instead fill Filas and OrdenFilas directly
// through PrepararFilas, so their expected weights and order come only from the values written
// there. State passes through globals such as VistaActual, Filas, Cabeceras and
// NumerosDeCartillas, which each test sets before it renders.
class RenderizadoVistas : public PruebaPaginas {
protected:
    // Opens the sample in the order the views need: configuration check, list session, schedule
    // file, then the print group. The first schedule of the sample must hold 5 elements.
    void AbrirEjemplo() {
        EdicionActiva = EdicionDeLaCompilacion();
        ErrorCompartido = false;
        RevisarConfiguracionInicial();
        ASSERT_FALSE(ErrorCompartido);
        int16_t exito = 0;
        // The session reports success by setting exito to -1, the true value these globals use.
        IniciarSesionDeListas(exito, -1, -1, 0, 0);
        ASSERT_EQ(exito, -1);
        ASSERT_TRUE(AbrirCartillaBinaria(CarpetaPrograma() + QStringLiteral("/ejemplo vigas y columnas.kvz")));
        ASSERT_EQ(NumeroElementos[0], 5);
        ASSERT_TRUE(HacerGrupoImpresion());
    }
};

// Walks pages 1 to PageCount and stops at the first page whose texts, joined by spaces and
// collapsed, contain texto. A surface with no pages answers false. A phrase drawn in several
// pieces matches only when the pieces meet at single spaces.
bool PaginaConTexto(const SuperficieImpresion& s, const QString& texto) {
    // Texts of a page read in drawing order, as one line.
    for (int p = 1; p <= s.PageCount(); ++p)
        if (SoloTextos(s, p).join(QLatin1Char(' ')).simplified().contains(texto)) return true;
    return false;
}

TEST_F(RenderizadoVistas, CadaVistaConstruyeSuDocumentoYLosGanchosDejanElAnterior) {
    AbrirEjemplo();
    SuperficieImpresion s;

    // View 3 draws one document. Its page count is kept so the hook views below can be checked to
    // leave it untouched.
    VistaActual = 3;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    const int verificacion = s.PageCount();
    EXPECT_GE(verificacion, 1);
    EXPECT_FALSE(s.Documento()) << "the document is ended";
    // PaginasPorDocumento is indexed from 1, so entry 1 belongs to the one document just counted.
    EXPECT_EQ(ContadorDocumentos, 1);
    EXPECT_EQ(PaginasPorDocumento[1], verificacion);
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("VIGA V-101 (30x45)")));
    // The footer carries the total, so a 2-page rendering must read "PÁGINA: 1 de 2".
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("PÁGINA: 1 de %1").arg(verificacion)))
        << "this edition numbers its pages";
    EXPECT_EQ(Cabeceras[0].MarcaVistaPrevia, -1) << "the open schedule is marked for printing";

    // The cutting order and the mesh lists only call their hooks: the previous document stays.
    for (const int16_t gancho : {7, 12, 13, 14}) {
        // Each hook code renders on the same surface, so any new document would change the page
        // count or lose the beam text.
        VistaActual = gancho;
        ASSERT_TRUE(actualizar_listas_22(s, false));
        EXPECT_EQ(s.PageCount(), verificacion) << gancho;
        EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("VIGA V-101 (30x45)"))) << gancho;
    }

    // A code no view has: an ended document without content and without any counted document.
    VistaActual = 999;
    // ContadorDocumentos goes back to 0 here, so each call recounts its own documents instead of
    // adding to earlier ones.
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_FALSE(s.Documento());
    EXPECT_EQ(ContadorDocumentos, 0);
    EXPECT_FALSE(PaginaConTexto(s, QStringLiteral("VIGA")));

    // The element summary: the grid by diameter with the sample's elements and the sums row.
    VistaActual = 0;
    // View 0 replaces the empty document left by code 999 on the same surface.
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("Elemento/Diámetro")));
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("LOSA ENTREPISO")));
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("SUMAS")));

    // The bending-machine list: the sample's figured bars as a graphic order.
    VistaActual = 6;
    // The bending-machine view counts as one document whose page count is the whole surface.
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_GE(s.PageCount(), 1);
    EXPECT_EQ(ContadorDocumentos, 1);
    EXPECT_EQ(PaginasPorDocumento[1], s.PageCount());
}

TEST_F(RenderizadoVistas, EtiquetasSinCodigosNiUbicacionEnProduccionDeMallasYSeRestauran) {
    AbrirEjemplo();
    // Both switches are set to -1 before the label view, and the checks afterwards require the
    // view to leave them with these same values.
    ImprimirCodigosDeBarras = -1;
    const int16_t formato = 0;
    FormatosPagina[formato].UbicarRefuerzo = -1;
    SuperficieImpresion s;
    VistaActual = 15;
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_EQ(ImprimirCodigosDeBarras, -1);
    EXPECT_EQ(FormatosPagina[formato].UbicarRefuerzo, -1);
    EXPECT_EQ(ContadorDocumentos, 0) << "label views count no document";
}

// Prepared rows as the list leaves them: text, quantity, figure kind, type index, measure.
struct FilaPreparada {
    // Each field goes into the Filas parallel array at the same 1-based row: texto to TextoFila,
    // cantidad to CantidadFila, and so on.
    const char* texto;
    int32_t cantidad;
    int16_t tipo;
    int16_t indice;
    float medida;
};

// Rows go to slots 1..n and slot 0 of each array is left as it was. The row count is narrowed to
// int16_t.
void PrepararFilas(const std::vector<FilaPreparada>& filas, const std::vector<int16_t>& orden) {
    Filas.NumeroFilas = int16_t(filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
        Filas.TextoFila[i + 1] = QString::fromUtf8(filas[i].texto);
        Filas.CantidadFila[i + 1] = filas[i].cantidad;
        Filas.TipoFila[i + 1] = filas[i].tipo;
        Filas.IndiceFila[i + 1] = filas[i].indice;
        Filas.MedidaFila[i + 1] = filas[i].medida;
    }
    // OrdenFilas is copied whole, including its entry 0, so it is indexed like the row arrays:
    // orden[i] belongs to row i.
    TablaListado.OrdenFilas.assign(orden.begin(), orden.end());
}

TEST_F(RenderizadoVistas, ArchivoDeDespachoLineaPorLinea) {
    // Bar type 1 is named 1/2 and weighs 0.994 per metre; the first row's weight 0.994 × 10 × 3.5
    // comes from it.
    PonerBarraPaginas(1, QStringLiteral("1/2"), 12.7f, 0.994f);
    Barras[1].W = {0.994f, 1.0f};
    BaseDePesos = 0;
    Mallas[1].PesoPorMetroCuadrado = 3.0f;
    // 1234 opens the header line and every row line of the block.
    NumerosDeCartillas[0] = 1234;
    Cabeceras[0].Cabecera1 = QStringLiteral("OBRA NORTE");
    // Weights: 0.994 x 10 x 3.5 = 34.79; mesh 3 x 2 x 14.1 = 84.60; a pile and a dowel carry their
    // weight as measure; a connector and a joist have none; a bar type out of range writes 0.
    PrepararFilas({{"1/2,1,350", 10, 1, 1, 3.5f},
                   {"M1,7,235,600", 2, 7, 1, 14.1f},
                   {"PILOTE,20", 1, 20, -920, 125.5f},
                   {"CONECTOR,18", 6, 18, -999, 0.0f},
                   {"PASAJUNTA,19", 4, 19, 3, 12.25f},
                   {"JOIST,17", 2, 17, 5, 40.0f}},
                  {0, 3, 1, 2, 6, 5, 4});
    ArchivoDespacho = CarpetaTemporal() + QStringLiteral("/obra.despacho");
    ASSERT_TRUE(EscribirEnArchivoDeDespacho(0));
    // The second write appends instead of truncating, so the file holds two blocks that can differ
    // only in their time stamps.
    ASSERT_TRUE(EscribirEnArchivoDeDespacho(0)) << "a second block is appended";

    QFile f(ArchivoDespacho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Splitting on CR LF leaves one empty string after the last terminator, which is why 2 × 7
    // lines give 15 entries.
    const QStringList lineas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 15) << "two blocks of 7 lines, each ended by CR LF";
    EXPECT_TRUE(lineas.last().isEmpty());
    // The header is the schedule number and three spaces, then the header line of the first
    // schedule, all inside braces.
    const QString cabecera = QStringLiteral("{1234   ") + LineaCabecera(Cabeceras[0]) + QStringLiteral("}");
    // Each row is: schedule number, the row's OrdenFilas entry, quantity, braced text, then the
    // weight with two decimals. Rows keep their order 1..6 while the second field follows orden,
    // e.g. row 1 shows 3 and row 4 shows 6.
    const QStringList filas = {
        QStringLiteral("1234 3  10 {1/2,1,350}   34.79   "),
        QStringLiteral("1234 1  2 {M1,7,235,600}   84.60   "),
        QStringLiteral("1234 2  1 {PILOTE,20}   125.50   "),
        QStringLiteral("1234 6  6 {CONECTOR,18}   0.00   "),
        QStringLiteral("1234 5  4 {PASAJUNTA,19}   12.25   "),
        QStringLiteral("1234 4  2 {JOIST,17}   0.00   "),
    };
    // After the fixed part, each row must end with a date of the form dd/dd/dddd followed directly
    // by a time dd:dd:dd, with nothing between or after.
    const QRegularExpression sello(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}\\d\\d:\\d\\d:\\d\\d$"));
    for (int bloque = 0; bloque < 2; ++bloque) {
        EXPECT_EQ(lineas[bloque * 7], cabecera);
        for (int i = 0; i < 6; ++i) {
            const QString& l = lineas[bloque * 7 + 1 + i];
            ASSERT_TRUE(l.startsWith(filas[i])) << l.toStdString();
            EXPECT_TRUE(sello.match(l.mid(filas[i].size())).hasMatch()) << l.toStdString();
        }
    }
    // The date part of the first row must be today's date as TextoFecha writes it.
    EXPECT_TRUE(lineas[1].mid(filas[0].size()).startsWith(TextoFecha(Hoy())));
}

TEST_F(RenderizadoVistas, CartillaConSubnumeroEnElArchivoDeDespachoYEnLasEtiquetas) {
    AbrirEjemplo();
    // The sample numbered 125 with sub-number 3.
    struct Restaurar {
        // The consecutives are copied on entry. The destructor restores them and clears the
        // sub-numbers and the schedule number even when an ASSERT leaves the test early, so later
        // tests see the sample unnumbered.
        decltype(ConsecutivoCartilla) consecutivos = ConsecutivoCartilla;
        ~Restaurar() {
            SubnumerosDeCartillas.fill(0);
            ConsecutivoCartilla = consecutivos;
            NumerosDeCartillas[0] = 0;
        }
    } restaurar;
    // Every centre's consecutive is set to 125, so the number shown does not depend on which
    // centre the session uses.
    for (auto& centros : ConsecutivoCartilla) centros.fill(125);
    NumerosDeCartillas[0] = 125;
    SubnumerosDeCartillas[0] = 3;

    // The dispatch list written to the dispatch file: the header and every row carry 125_3.
    ArchivoDespacho = CarpetaTemporal() + QStringLiteral("/obra.despacho");
    SuperficieImpresion s;
    VistaActual = 2;
    // The true argument is the dispatch switch, so view 2 writes ArchivoDespacho instead of a
    // printed order.
    ASSERT_TRUE(actualizar_listas_22(s, true));
    QFile f(ArchivoDespacho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_TRUE(lineas.last().isEmpty());
    // Dropping the empty entry after the last CR LF leaves only real lines: the header first, then
    // the rows.
    lineas.removeLast();
    ASSERT_GE(lineas.size(), 2);
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("{125_3   "))) << lineas[0].toStdString();
    for (int i = 1; i < lineas.size(); ++i)
        EXPECT_TRUE(lineas[i].startsWith(QStringLiteral("125_3 "))) << lineas[i].toStdString();

    // The bar labels name the schedule with its sub-number.
    VistaActual = 5;
    // The labels read the same numbering globals, so they name 125_3 too.
    ASSERT_TRUE(actualizar_listas_22(s, false));
    EXPECT_TRUE(PaginaConTexto(s, QStringLiteral("Pedido 125_3")));
}

TEST_F(RenderizadoVistas, ArchivoDeDespachoQueNoSePuedeEscribirNoDejaNada) {
    // There are no rows, so only the folder that does not exist can make this write fail.
    PrepararFilas({}, {0});
    ArchivoDespacho = CarpetaTemporal() + QStringLiteral("/no/existe/obra.despacho");
    QString error;
    // The optional second argument receives a message when the write fails.
    EXPECT_FALSE(EscribirEnArchivoDeDespacho(0, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(ArchivoDespacho));
}

}  // namespace
