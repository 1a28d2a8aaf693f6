// Memory and PDF writing of the largest schedule (510 elements of 200 lines) as the preview renders it.
//
// BM_MemoriaVista: the element pages (view 3) and the bar list (view 4) rendered as the preview does
// and written to one PDF file, each case in a child process of its own so that one case's memory
// cannot hide another's. Reports the process's peak resident memory (VmHWM) after rendering and after
// writing the PDF, the resident memory before rendering (the schedule and the libraries), and the
// seconds of each step.
//
// BM_PdfFrenteADesnudo: the element pages of three slices of the schedule (about 2,100, 4,300 and
// 8,500 pages) written to PDF by the surface and, interleaved with it in the same run, by a bare
// QPdfWriter and QPainter drawing the same pages (every text, line, box, circle, arc and ellipse, in
// page order, with the same fonts, pens and brushes; a font, pen or brush set only where it
// changes), the floor the surface's writing is compared with, under the same memory settings and
// with the same sync to disk before the file is done. Several passes alternate which of the two
// writes first; the best pass of each is reported, in milliseconds a page, with their ratio: the
// cost of a page should not grow with the document.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "CartillaGrande.h"
#include "cartilla/VistaActual.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/ColorVB.h"
#include "plataforma/MemoriaPDF.h"
#include "plataforma/SuperficieImpresion.h"
#include "vista_previa/ListasVistaPrevia.h"

namespace {

// A line of /proc/self/status in kibibytes ("VmHWM", "VmRSS"), or -1.
long EstadoProcesoKiB(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefijo = QByteArray(campo) + ':';
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith(prefijo)) return linea.mid(prefijo.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Peak resident memory so far, MiB.
double PicoMiB() {
    const long kib = EstadoProcesoKiB("VmHWM");
    if (kib >= 0) return double(kib) / 1024.0;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

double ResidenteMiB() {
    return double(EstadoProcesoKiB("VmRSS")) / 1024.0;
}

void PrepararCartilla(int elementos) {
    PrepararCatalogo();
    InstalarNotasDeLinea();
    LlenarCartilla(elementos);
}

// The child's work: renders the view and writes it to PDF, then prints
// "paginas residente_inicial pico_vista pico_pdf segundos_vista segundos_pdf".
int MedirEnHijo(int vista, int elementos) {
    PrepararCartilla(elementos);
    QTemporaryDir carpeta;
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("vista.pdf"));
    const double inicial = ResidenteMiB();
    SuperficieImpresion s;
    VistaActual = int16_t(vista);
    QElapsedTimer reloj;
    reloj.start();
    if (!actualizar_listas_22(s, false)) return 2;
    const double segundosVista = double(reloj.nsecsElapsed()) / 1e9;
    const double picoVista = PicoMiB();
    reloj.restart();
    if (!s.EscribirPDF(ruta)) return 3;
    const double segundosPdf = double(reloj.nsecsElapsed()) / 1e9;
    const double picoPdf = PicoMiB();
    std::printf("%d %.1f %.1f %.1f %.3f %.3f\n", s.PageCount(), inicial, picoVista, picoPdf, segundosVista,
                segundosPdf);
    return 0;
}

QString Programa;

// Arguments: the view code and the number of elements.
void BM_MemoriaVista(benchmark::State& state) {
    double valores[6] = {};
    for (auto _ : state) {
        QProcess hijo;
        hijo.start(Programa, {QStringLiteral("--medir-memoria"), QString::number(state.range(0)),
                              QString::number(state.range(1))});
        if (!hijo.waitForFinished(-1) || hijo.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const QList<QByteArray> campos = hijo.readAllStandardOutput().trimmed().split(' ');
        if (campos.size() != 6) {
            state.SkipWithError("the child process gave no figures");
            return;
        }
        for (int i = 0; i < 6; ++i) valores[i] = campos[i].toDouble();
        if (valores[0] < 100) state.SkipWithError("the view made too few pages");
        state.SetIterationTime(valores[4] + valores[5]);
    }
    state.counters["paginas"] = valores[0];
    state.counters["MiB_antes"] = valores[1];
    state.counters["MiB_pico_vista"] = valores[2];
    state.counters["MiB_pico_con_pdf"] = valores[3];
    state.counters["KiB_por_pagina"] = valores[0] > 0 ? (valores[2] - valores[1]) * 1024.0 / valores[0] : 0;
    state.counters["s_vista"] = valores[4];
    state.counters["s_pdf"] = valores[5];
}

// The element pages of a slice of the schedule, rendered once per process and slice.
const SuperficieImpresion& PaginasDeElementos(int elementos) {
    static int hechas = -1;
    static SuperficieImpresion s;
    if (hechas != elementos) {
        PrepararCartilla(elementos);
        VistaActual = 3;
        s = SuperficieImpresion();
        actualizar_listas_22(s, false);
        hechas = elementos;
    }
    return s;
}

// One drawing of a page as the bare writer makes it: what is drawn, where, and with which pen,
// brush and font (numbers into the tables of the benchmark).
struct TrazoDesnudo {
    TipoComando tipo;
    double x1, y1, x2, y2, radio, inicio, barrido;
    int lapiz, brocha, fuente;
    QColor colorTexto;
    int angulo;
    QString texto;
};

// The index of a value in a table, added when new.
template <typename T>
int EnTabla(std::vector<T>& tabla, const T& valor) {
    for (size_t i = 0; i < tabla.size(); ++i)
        if (tabla[i] == valor) return int(i);
    tabla.push_back(valor);
    return int(tabla.size() - 1);
}

// The bare writer's pages: the drawings of the surface's pages with the fonts, pens and brushes
// they use, gathered once.
struct PaginasDesnudas {
    std::vector<QFont> fuentes;
    std::vector<double> ascensos;
    std::vector<QPen> lapices;
    std::vector<QBrush> brochas;
    std::vector<std::vector<TrazoDesnudo>> paginas;
    double ancho = 0, alto = 0;  // page 1, twips
};

// Gathers the surface's pages for the bare writer: every text, line, box, circle, arc and ellipse of
// each page (the element pages hold no pictures or barcodes, which is checked). A text keeps the pen
// in force when that pen is solid and of the text's colour (a text is filled with the pen's colour,
// whatever its width); a text is drawn at its baseline, one ascent below its top-left corner. An
// empty answer when the pages can be drawn bare, otherwise why not.
QString PrepararDesnudas(const SuperficieImpresion& s, PaginasDesnudas& d) {
    d.ancho = s.AnchoPagina(1);
    d.alto = s.AltoPagina(1);
    std::vector<EstadoFuente> estados;
    std::vector<QFont>& fuentes = d.fuentes;
    std::vector<double>& ascensos = d.ascensos;
    std::vector<QPen>& lapices = d.lapices;
    std::vector<QBrush>& brochas = d.brochas;
    std::vector<std::vector<TrazoDesnudo>>& paginas = d.paginas;
    paginas.assign(size_t(s.PageCount()), {});
    QImage medida(1, 1, QImage::Format_RGB32);
    medida.setDotsPerMeterX(qRound(1440 / 0.0254));
    medida.setDotsPerMeterY(qRound(1440 / 0.0254));
    size_t textos = 0, otros = 0;
    for (int p = 1; p <= s.PageCount(); ++p) {
        for (const ComandoDibujo& c : s.Comandos(p)) {
            if (c.tipo == TipoComando::Imagen || c.tipo == TipoComando::Barras) {
                return QStringLiteral("the pages hold drawings the bare writer does not draw");
            }
            TrazoDesnudo t{c.tipo,   c.x1,      c.y1, c.x2, c.y2, c.radio,
                           c.inicio, c.barrido, -1,   -1,   -1,   ColorDeRGB(c.colorTexto),
                           c.angulo, {}};
            if (c.tipo == TipoComando::Texto) {
                int f = 0;
                while (f < int(estados.size()) &&
                       !(estados[size_t(f)].nombre == c.fuente.nombre && estados[size_t(f)].tamano == c.fuente.tamano &&
                         estados[size_t(f)].negrita == c.fuente.negrita &&
                         estados[size_t(f)].cursiva == c.fuente.cursiva &&
                         estados[size_t(f)].subrayado == c.fuente.subrayado &&
                         estados[size_t(f)].tachado == c.fuente.tachado))
                    ++f;
                if (f == int(estados.size())) {
                    estados.push_back(c.fuente);
                    QFont q(FuenteInstalada(c.fuente.nombre));
                    q.setPointSizeF(std::max(c.fuente.tamano, 0.05));
                    q.setBold(c.fuente.negrita);
                    q.setItalic(c.fuente.cursiva);
                    q.setUnderline(c.fuente.subrayado);
                    q.setStrikeOut(c.fuente.tachado);
                    q.setHintingPreference(QFont::PreferNoHinting);
                    fuentes.push_back(q);
                    ascensos.push_back(QFontMetricsF(q, &medida).ascent());
                }
                t.fuente = f;
                t.texto = c.texto;
                ++textos;
            } else {
                t.lapiz = EnTabla(lapices, c.estiloLapiz == psTransparent
                                               ? QPen(Qt::NoPen)
                                               : QPen(ColorDeRGB(c.colorLapiz), std::max(c.anchoLapiz, 1.0),
                                                      EstiloLineaQt(c.estiloLapiz), Qt::FlatCap, Qt::MiterJoin));
                t.brocha = EnTabla(
                    brochas, c.estiloRelleno == bsSolid && c.tipo != TipoComando::Arco && c.tipo != TipoComando::Linea
                                 ? QBrush(ColorDeRGB(c.colorRelleno))
                                 : QBrush(Qt::NoBrush));
                ++otros;
            }
            paginas[size_t(p - 1)].push_back(std::move(t));
        }
    }
    if (textos < size_t(s.PageCount()) * 20) return QStringLiteral("the pages hold too few texts");
    if (otros < size_t(s.PageCount()) * 20) return QStringLiteral("the pages hold too few lines");
    return QString();
}

// Writes the pages with a bare QPdfWriter and QPainter into a file, synced to disk before it is
// closed, as the surface's writer syncs its file before putting it in place. False when the file
// could not be written.
bool EscribirDesnudo(const PaginasDesnudas& d, const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    {
        QPdfWriter escritor(&archivo);
        escritor.setResolution(1440);
        escritor.setPageLayout(QPageLayout(
            QPageSize(QSizeF(d.ancho / 1440, d.alto / 1440), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&escritor);
        pintor.setRenderHint(QPainter::Antialiasing, true);
        pintor.setRenderHint(QPainter::TextAntialiasing, true);
        for (size_t p = 0; p < d.paginas.size(); ++p) {
            if (p > 0) escritor.newPage();
            int fuente = -1, lapiz = -1, brocha = -1;
            auto ponerLapiz = [&](int l) {
                if (l != lapiz) pintor.setPen(d.lapices[size_t(lapiz = l)]);
            };
            auto ponerBrocha = [&](int b) {
                if (b != brocha) pintor.setBrush(d.brochas[size_t(brocha = b)]);
            };
            for (const TrazoDesnudo& t : d.paginas[p]) {
                switch (t.tipo) {
                    case TipoComando::Texto: {
                        if (t.fuente != fuente) pintor.setFont(d.fuentes[size_t(fuente = t.fuente)]);
                        const QPen& actual = pintor.pen();
                        if (actual.style() != Qt::SolidLine || actual.brush().style() != Qt::SolidPattern ||
                            actual.color() != t.colorTexto) {
                            pintor.setPen(t.colorTexto);
                            lapiz = -1;
                        }
                        const double ascenso = d.ascensos[size_t(t.fuente)];
                        if (t.angulo == 0) {
                            pintor.drawText(QPointF(t.x1, t.y1 + ascenso), t.texto);
                        } else {
                            pintor.save();
                            pintor.translate(t.x1, t.y1);
                            pintor.rotate(-t.angulo / 10.0);
                            pintor.drawText(QPointF(0, ascenso), t.texto);
                            pintor.restore();
                        }
                        break;
                    }
                    case TipoComando::Linea:
                        ponerLapiz(t.lapiz);
                        pintor.drawLine(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2));
                        break;
                    case TipoComando::Caja: {
                        ponerLapiz(t.lapiz);
                        ponerBrocha(t.brocha);
                        const QRectF r = QRectF(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2)).normalized();
                        if (t.radio > 0)
                            pintor.drawRoundedRect(r, t.radio, t.radio);
                        else
                            pintor.drawRect(r);
                        break;
                    }
                    case TipoComando::Circulo:
                        ponerLapiz(t.lapiz);
                        ponerBrocha(t.brocha);
                        pintor.drawEllipse(QPointF(t.x1, t.y1), t.radio, t.radio);
                        break;
                    case TipoComando::Arco: {
                        ponerLapiz(t.lapiz);
                        ponerBrocha(t.brocha);
                        const QRectF r(t.x1 - t.radio, t.y1 - t.radio, 2 * t.radio, 2 * t.radio);
                        QPainterPath camino;
                        camino.arcMoveTo(r, t.inicio * 57.29577951308232);
                        camino.arcTo(r, t.inicio * 57.29577951308232, t.barrido * 57.29577951308232);
                        pintor.drawPath(camino);
                        break;
                    }
                    case TipoComando::Elipse:
                        ponerLapiz(t.lapiz);
                        ponerBrocha(t.brocha);
                        pintor.drawEllipse(QRectF(QPointF(t.x1, t.y1), QPointF(t.x2, t.y2)).normalized());
                        break;
                    case TipoComando::Imagen:
                    case TipoComando::Barras:
                        break;
                }
            }
        }
        pintor.end();
    }
    return archivo.flush() && ::fsync(archivo.handle()) == 0 && archivo.error() == QFileDevice::NoError;
}

// Arguments: the number of elements, the number of passes.
//
// Each pass writes the pages once through the surface and once bare, the two in turn, the first of
// them alternating from pass to pass, so that both meet the same load; the best pass of each counts.
void BM_PdfFrenteADesnudo(benchmark::State& state) {
    const SuperficieImpresion& s = PaginasDeElementos(int(state.range(0)));
    if (s.PageCount() < 1000) {
        state.SkipWithError("the view made too few pages");
        return;
    }
    PaginasDesnudas d;
    const QString motivo = PrepararDesnudas(s, d);
    if (!motivo.isEmpty()) {
        state.SkipWithError(motivo.toStdString().c_str());
        return;
    }
    QTemporaryDir carpeta;
    const QString rutaSuperficie = QDir(carpeta.path()).filePath(QStringLiteral("elementos.pdf"));
    const QString rutaDesnuda = QDir(carpeta.path()).filePath(QStringLiteral("desnudo.pdf"));
    // The same memory settings for both writers, whichever writes first.
    PrepararMemoriaParaPDF();
    const int pasadas = int(state.range(1));
    double mejorSuperficie = std::numeric_limits<double>::infinity();
    double mejorDesnuda = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        for (int p = 0; p < pasadas && !state.error_occurred(); ++p) {
            for (int k = 0; k < 2; ++k) {
                const bool superficie = (k == 0) == (p % 2 == 0);
                QElapsedTimer reloj;
                reloj.start();
                const bool escrito = superficie ? s.EscribirPDF(rutaSuperficie) : EscribirDesnudo(d, rutaDesnuda);
                const double segundos = double(reloj.nsecsElapsed()) / 1e9;
                if (!escrito) {
                    state.SkipWithError("a PDF file was not written");
                    break;
                }
                double& mejor = superficie ? mejorSuperficie : mejorDesnuda;
                mejor = std::min(mejor, segundos);
            }
        }
        state.SetIterationTime(mejorSuperficie);
    }
    const double paginas = s.PageCount();
    state.counters["paginas"] = paginas;
    state.counters["ms_por_pagina"] = 1000.0 * mejorSuperficie / paginas;
    state.counters["ms_por_pagina_desnudo"] = 1000.0 * mejorDesnuda / paginas;
    state.counters["superficie_sobre_desnudo"] = mejorSuperficie / mejorDesnuda;
}
}  // namespace

BENCHMARK(BM_MemoriaVista)
    ->Args({3, MaxElementos})
    ->Args({4, MaxElementos})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_PdfFrenteADesnudo)
    ->ArgNames({"elementos", "pasadas"})
    ->Args({128, 3})
    ->Args({255, 3})
    ->Args({MaxElementos, 3})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--medir-memoria") == 0)
        return MedirEnHijo(std::atoi(argv[2]), std::atoi(argv[3]));
    Programa = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
