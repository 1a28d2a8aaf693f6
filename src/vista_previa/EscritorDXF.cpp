/*
 * Writes DXF drawings through SalidaDXF, which passes group-code and value lines to a text writer.
 * Once LugarDeEstilos has been called, SalidaDXF holds every later line in memory, so that Cerrar
 * can first write a TABLES section defining the styles the texts named and then the held lines.
 * PolilineaDXF, TextoDXF and LineaDXF each emit one entity through SalidaDXF::Linea; PolilineaDXF
 * takes its vertices from XVertice, YVertice and AnguloVertice, which callers fill from index 1.
 * NombreArchivoDXF runs the save dialog and leaves its outcome in ArchivoDXF, DXFCancelado and
 * HuboError.
 */
#include "vista_previa/EscritorDXF.h"

#include <QFileInfo>
#include <cmath>

#include "archivos/CarpetaCartillas.h"
#include "catalogos/Ayudas.h"
#include "plataforma/Dialogos.h"
#include "plataforma/LecturaArchivo.h"
#include "plataforma/TextoVB.h"
#include "vista_previa/ArchivosDeSalida.h"
#include "vista_previa/EstadoCompartido.h"

// Vertices are read from index 1 up to MaxVerticesDXF, hence the size of MaxVerticesDXF + 1.
std::array<float, MaxVerticesDXF + 1> XVertice{};
std::array<float, MaxVerticesDXF + 1> YVertice{};
std::array<float, MaxVerticesDXF + 1> AnguloVertice{};
QString ArchivoDXF;
bool DXFCancelado = false;
const QString EstiloEstandarDXF = QStringLiteral("STANDARD");

namespace {
constexpr double PiDXF = 3.14159265358979;

// Returns 0 for 0, so PolilineaDXF with a zero sentido writes every bulge as zero and its arcs
// come out straight.
double Signo(float v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}
}  // namespace

// The trailing blank is added here; the leading blank or "-" comes from Str.
QString NumeroDXF(float valor) {
    return Str(valor) + QLatin1Char(' ');
}

QString NumeroDXF(double valor) {
    return Str(valor) + QLatin1Char(' ');
}

bool SalidaDXF::Abrir(const QString& ruta, bool agregar) {
    // Descartar runs first, so reopening a drawing that is still open drops its unfinished output,
    // and all style state from an earlier drawing is reset.
    Descartar();
    error_.clear();
    conEstilos_ = false;
    despuesDeEstilos_.clear();
    estilos_.clear();
    // What the file held goes first when the drawing is appended: a file that could not be looked at
    // or read whole is not written anew without it.
    QByteArray previo;
    // With agregar, a missing file leaves previo empty and is accepted. A file that fails to be
    // read stops the call before the target is touched.
    if (agregar && LeerArchivoSiExiste(ruta, previo, &error_) == LecturaOpcional::Fallo) return false;
    if (!escritor_.Abrir(ruta)) {
        error_ = escritor_.Error();
        return false;
    }
    abierta_ = true;
    // The old content is decoded from Windows-1252 and written ahead of any new line. A style mark
    // can only come later, so the style table is placed after this content.
    if (!previo.isEmpty()) escritor_.Escribir(DesdeWindows1252(previo));
    return true;
}

void SalidaDXF::Linea(const QString& texto) {
    if (!abierta_) return;
    // After the mark, lines are only collected with CRLF ends; they reach the file in Cerrar.
    if (conEstilos_) {
        despuesDeEstilos_.append(texto);
        despuesDeEstilos_.append(QStringLiteral("\r\n"));
    } else {
        escritor_.EscribirLinea(texto);
    }
}

void SalidaDXF::LugarDeEstilos() {
    // A mark on a drawing that is not open is ignored.
    if (abierta_) conEstilos_ = true;
}

void SalidaDXF::UsarEstilo(const QString& nombre) {
    // Table names are compared without regard to letter case, as CAD programs do.
    if (!estilos_.contains(nombre, Qt::CaseInsensitive)) estilos_.append(nombre);
}

void SalidaDXF::Numero(float valor) {
    Linea(NumeroDXF(valor));
}

void SalidaDXF::Numero(double valor) {
    Linea(NumeroDXF(valor));
}

bool SalidaDXF::Cerrar() {
    // A drawing that is not open returns false without writing anything.
    if (!abierta_) return false;
    abierta_ = false;
    if (conEstilos_) {
        // Every style a text names is defined, so that no reader has to repair or refuse a text:
        // the standard one with the standard font, the others with the TrueType font of their name
        // (a reader without it puts its own in its place).
        if (!estilos_.isEmpty()) {
            // The table bypasses Linea and goes straight to the writer, so it lands ahead of the
            // held lines.
            const auto linea = [this](const QString& t) { escritor_.EscribirLinea(t); };
            for (const char* l : {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "STYLE", " 70"})
                linea(QString::fromLatin1(l));
            // Group 70 holds the number of style entries that follow; for the styles "STANDARD"
            // and "aa" it is 2.
            linea(QString::number(estilos_.size()));
            for (const QString& estilo : estilos_) {
                const bool estandar = estilo.compare(EstiloEstandarDXF, Qt::CaseInsensitive) == 0;
                for (const char* l : {"  0", "STYLE", "  2"}) linea(QString::fromLatin1(l));
                linea(estilo);
                // Fixed height 0 lets each text set its own height. Then come width factor 1, no
                // obliquing, no generation flags and a last height of 0.2, and finally group 3,
                // which holds the font file.
                for (const char* l :
                     {" 70", "0", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71", "0", " 42", "0.2", "  3"})
                    linea(QString::fromLatin1(l));
                // For example, "arial" gets "arial.ttf", while "standard" in any letter case gets
                // "txt".
                linea(estandar ? QStringLiteral("txt") : estilo + QStringLiteral(".ttf"));
                linea(QStringLiteral("  4"));
                // Group 4, the big-font file, is left empty.
                linea(QString());
            }
            for (const char* l : {"  0", "ENDTAB", "  0", "ENDSEC"}) linea(QString::fromLatin1(l));
        }
        // When no style was named, the held lines still go out, only without a table.
        escritor_.Escribir(despuesDeEstilos_);
        despuesDeEstilos_.clear();
        conEstilos_ = false;
    }
    // The writer's result decides success; the header states that the target is replaced only when
    // this succeeds.
    return escritor_.Cerrar();
}

void SalidaDXF::Descartar() {
    // A drawing that is not open is left alone; otherwise the held lines and the writer's output
    // are dropped.
    if (!abierta_) return;
    abierta_ = false;
    conEstilos_ = false;
    despuesDeEstilos_.clear();
    escritor_.Descartar();
}

void PolilineaDXF(SalidaDXF& archivo, const QString& capa, float sentido, int16_t cerrada, int16_t vertices,
                  float ancho, float espesor, float elevacion, double extrusionX, double extrusionY,
                  double extrusionZ) {
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("POLYLINE"));
    archivo.Linea(QStringLiteral("  8"));
    archivo.Linea(capa);
    // Group 66 set to 1 says that vertices follow. The polyline's own point is 0,0, with the
    // elevation as its Z.
    archivo.Linea(QStringLiteral(" 66"));
    archivo.Linea(QStringLiteral("1"));
    archivo.Linea(QStringLiteral(" 10"));
    archivo.Linea(QStringLiteral("0.0"));
    archivo.Linea(QStringLiteral(" 20"));
    archivo.Linea(QStringLiteral("0.0"));
    archivo.Linea(QStringLiteral(" 30"));
    archivo.Numero(elevacion);
    // The closed flag is written only when cerrada is nonzero; an open polyline writes no group
    // 70.
    if (cerrada != 0) {
        archivo.Linea(QStringLiteral(" 70"));
        archivo.Linea(QStringLiteral("1"));
    }
    if (espesor != 0) {
        archivo.Linea(QStringLiteral(" 39"));
        archivo.Numero(espesor);
    }
    // Start and end widths (groups 40 and 41) both get ancho; a zero or negative width writes
    // neither.
    if (ancho > 0) {
        archivo.Linea(QStringLiteral(" 40"));
        archivo.Numero(ancho);
        archivo.Linea(QStringLiteral(" 41"));
        archivo.Numero(ancho);
    }
    // The extrusion direction is written only when at least one component is nonzero.
    if (extrusionX != 0 || extrusionY != 0 || extrusionZ != 0) {
        archivo.Linea(QStringLiteral(" 210"));
        archivo.Numero(extrusionX);
        archivo.Linea(QStringLiteral(" 220"));
        archivo.Numero(extrusionY);
        archivo.Linea(QStringLiteral(" 230"));
        archivo.Numero(extrusionZ);
    }
    // A negative count, or one above 1001, writes no vertex, and the SEQEND still ends the
    // polyline.
    const int n = (vertices >= 0 && vertices <= MaxVerticesDXF) ? vertices : 0;
    for (int i = 1; i <= n; ++i) {
        const size_t k = size_t(i);
        archivo.Linea(QStringLiteral("  0"));
        archivo.Linea(QStringLiteral("VERTEX"));
        archivo.Linea(QStringLiteral("  8"));
        archivo.Linea(capa);
        archivo.Linea(QStringLiteral(" 10"));
        archivo.Numero(XVertice[k]);
        archivo.Linea(QStringLiteral(" 20"));
        archivo.Numero(YVertice[k]);
        archivo.Linea(QStringLiteral(" 30"));
        archivo.Numero(elevacion);
        // The last vertex of an open polyline has no segment leaving it.
        const bool ultimoAbierto = i == n && cerrada == 0;
        if (AnguloVertice[k] != 0 && !ultimoAbierto) {
            archivo.Linea(QStringLiteral("42"));
            // The bulge is the tangent of a quarter of the arc angle, and sentido's sign flips it.
            // A 90° arc gives tan 22.5° ≈ 0.4142; a 180° arc with a negative sentido gives -1.
            archivo.Numero(Signo(sentido) * std::tan(double(AnguloVertice[k]) * PiDXF / 180.0 / 4.0));
        }
    }
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("SEQEND"));
}

void TextoDXF(SalidaDXF& archivo, float x2, float y2, float x, float y, const QString& texto, const QString& estilo,
              const QString& capa, float altura, const QString& justificacion, float rotacion, float z,
              int16_t subrayado) {
    // ReemplaceCaracter rewrites the text first, so the emptiness test sees the text that will
    // actually be written.
    const QString escrito = ReemplaceCaracter(248, texto);
    // A text with nothing to show is left out: CAD programs list it as a fault and it draws nothing.
    if (escrito.trimmed().isEmpty()) return;
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("TEXT"));
    archivo.Linea(QStringLiteral("  8"));
    archivo.Linea(capa);
    archivo.Linea(QStringLiteral(" 10"));
    archivo.Numero(x);
    archivo.Linea(QStringLiteral(" 20"));
    archivo.Numero(y);
    archivo.Linea(QStringLiteral(" 30"));
    archivo.Numero(z);
    archivo.Linea(QStringLiteral(" 40"));
    archivo.Numero(altura);
    archivo.Linea(QStringLiteral("  1"));
    // A nonzero subrayado prefixes the %%U control code, which CAD readers show as underlining.
    archivo.Linea(subrayado != 0 ? QStringLiteral("%%U") + escrito : escrito);
    archivo.Linea(QStringLiteral(" 50"));
    archivo.Numero(rotacion);
    archivo.Linea(QStringLiteral("  7"));
    // Settings that name no style get the standard one, which every drawing holds; an empty name
    // is a fault that CAD programs repair or refuse.
    const QString nombreEstilo = estilo.trimmed().isEmpty() ? EstiloEstandarDXF : estilo;
    archivo.Linea(nombreEstilo);
    // Recording the style here is what makes Cerrar define it in the table.
    archivo.UsarEstilo(nombreEstilo);
    QString codigo;
    // Group 72 codes are C → 1, R → 2 and M → 4. "L" and any other value write no group 72 and
    // keep the default left alignment.
    if (justificacion == QLatin1String("C")) codigo = QStringLiteral("  1");
    if (justificacion == QLatin1String("R")) codigo = QStringLiteral("  2");
    if (justificacion == QLatin1String("M")) codigo = QStringLiteral("  4");
    if (!codigo.isEmpty()) {
        archivo.Linea(QStringLiteral(" 72"));
        archivo.Linea(codigo);
    }
    // Any value other than "L", including unknown ones, also writes the second alignment point
    // (groups 11, 21, 31) from x2 and y2.
    if (justificacion != QLatin1String("L")) {
        archivo.Linea(QStringLiteral(" 11"));
        archivo.Numero(x2);
        archivo.Linea(QStringLiteral(" 21"));
        archivo.Numero(y2);
        archivo.Linea(QStringLiteral(" 31"));
        archivo.Linea(QStringLiteral("0.0"));
    }
}

// Writes a LINE on the plane Z = 0 from (x1, y1) to (x2, y2).
void LineaDXF(SalidaDXF& archivo, float x1, float y1, float x2, float y2, const QString& capa) {
    archivo.Linea(QStringLiteral("  0"));
    archivo.Linea(QStringLiteral("LINE"));
    archivo.Linea(QStringLiteral("  8"));
    archivo.Linea(capa);
    archivo.Linea(QStringLiteral(" 10"));
    archivo.Numero(x1);
    archivo.Linea(QStringLiteral(" 20"));
    archivo.Numero(y1);
    archivo.Linea(QStringLiteral(" 30"));
    archivo.Linea(QStringLiteral("0.0"));
    archivo.Linea(QStringLiteral(" 11"));
    archivo.Numero(x2);
    archivo.Linea(QStringLiteral(" 21"));
    archivo.Numero(y2);
    archivo.Linea(QStringLiteral(" 31"));
    archivo.Linea(QStringLiteral("0.0"));
}

void NombreArchivoDXF() {
    DXFCancelado = false;
    OpcionesArchivo opciones;
    opciones.titulo = QStringLiteral("CREACION DE ARCHIVO DXF");
    opciones.filtro = QStringLiteral("aRCHIVO dxf (*.DXF)|*.DXF|");
    // In the schedule's folder, named after the schedule and the bar table the drawing is made of.
    opciones.carpetaInicial = CarpetaDeLaCartilla();
    opciones.nombreInicial = NombrePropuestoDeVista(2, QStringLiteral("DXF"));
    QString elegido = DialogoGuardarArchivo(opciones);
    // A name typed without an extension takes the dialog's default one.
    if (!elegido.trimmed().isEmpty() && QFileInfo(elegido).suffix().isEmpty()) elegido += QStringLiteral(".DXF");
    // A cancelled dialog keeps the previous ArchivoDXF; only a nonempty choice replaces it.
    if (!elegido.isEmpty()) ArchivoDXF = elegido;
    // Blank input counts as cancelled; HuboError is then -1, and 0 when a file was chosen.
    DXFCancelado = elegido.trimmed().isEmpty();
    HuboError = DXFCancelado ? -1 : 0;
}
