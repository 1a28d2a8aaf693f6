/*
 * Test helpers that turn a DXF file into text lines, group those lines into entities, and have the
 * system's Python with ezdxf read the same file back as JSON. LineasEscritas writes through a
 * SalidaDXF and passes the file to LineasDeArchivoDXF. EntidadesDXF pairs those lines into
 * entities, and EntidadesDeTipo filters them. EntidadesSegunEzdxf and AuditoriaEzdxf give the
 * independent reading that tests compare against. Problems are reported as gtest expectations, so
 * a caller still gets a value back to inspect.
 */
#include "AyudasDXF.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include "plataforma/ArchivoTexto.h"
#include "vista_previa/EscritorDXF.h"

QStringList LineasDeArchivoDXF(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be opened gives an empty list and no failed expectation here, so the
    // caller's own checks must catch it.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList lineas = DesdeWindows1252(bytes).split(QStringLiteral("\r\n"));
    // The final CR LF leaves one empty piece after the split: "A\r\nB\r\n" splits into "A", "B",
    // "". That piece is dropped so the lines pair up as code and value.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    // A bare CR or LF inside a line would be a stray break that shifts every later group pair.
    for (const QString& l : lineas) EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r')) << l.toStdString();
    return lineas;
}

QStringList LineasEscritas(const QString& carpeta, const std::function<void(SalidaDXF&)>& escribir) {
    const QString ruta = carpeta + QStringLiteral("/prueba.dxf");
    SalidaDXF salida;
    EXPECT_TRUE(salida.Abrir(ruta, false));
    escribir(salida);
    EXPECT_TRUE(salida.Cerrar());
    return LineasDeArchivoDXF(ruta);
}

QJsonArray EntidadesSegunEzdxf(const QString& ruta, QString* error) {
    static const char* guion = R"PY(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = []
for e in doc.modelspace():
    t = e.dxftype()
    d = {"tipo": t, "capa": e.dxf.layer}
    if t == "TEXT":
        d.update(texto=e.dxf.text, x=e.dxf.insert[0], y=e.dxf.insert[1], altura=e.dxf.height,
                 rotacion=e.dxf.rotation, estilo=e.dxf.style, halign=e.dxf.halign)
        if e.dxf.hasattr("align_point"):
            d.update(x2=e.dxf.align_point[0], y2=e.dxf.align_point[1])
    elif t == "LINE":
        d.update(x1=e.dxf.start[0], y1=e.dxf.start[1], x2=e.dxf.end[0], y2=e.dxf.end[1])
    elif t == "POLYLINE":
        d.update(cerrada=bool(e.is_closed), ancho=e.dxf.default_start_width,
                 vertices=[[v.dxf.location[0], v.dxf.location[1], v.dxf.bulge] for v in e.vertices])
    out.append(d)
print(json.dumps(out))
)PY";
    QProcess p;
    // The script goes in through -c, and the drawing's path becomes sys.argv[1] for it.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(guion), ruta});
    // Waits up to two minutes, after which the exit code decides.
    p.waitForFinished(120000);
    const QByteArray salida = p.readAllStandardOutput();
    // A nonzero exit, such as ezdxf raising on a file it cannot read, gives an empty array, with
    // stderr's text in error when error is given.
    if (p.exitCode() != 0) {
        if (error) *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    // Output that is not a JSON array also gives an empty array, but without any message.
    return QJsonDocument::fromJson(salida).array();
}

QJsonObject AuditoriaEzdxf(const QString& ruta, QString* error) {
    static const char* guion = R"PY(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
vacios = sum(1 for e in doc.modelspace() if e.dxftype() == "TEXT" and not e.dxf.text.strip())
print(json.dumps({"arreglos": [f.message for f in auditor.fixes],
                  "errores": [f.message for f in auditor.errors],
                  "estilos": [s.dxf.name for s in doc.styles],
                  "textosVacios": vacios}))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(guion), ruta});
    p.waitForFinished(120000);
    const QByteArray salida = p.readAllStandardOutput();
    // Same contract as the entity reading: an empty object on a nonzero exit, with stderr's text
    // in error.
    if (p.exitCode() != 0) {
        if (error) *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(salida).object();
}

#include "plataforma/TextoVB.h"

QString EntidadDXF::Valor(const char* codigo) const {
    for (const auto& p : pares) {
        // Codes are compared as exact text, leading spaces included, so " 10" and "10" differ.
        // When a code repeats, the first match wins.
        if (p.first == QLatin1String(codigo)) return p.second;
    }
    return QString();
}

double EntidadDXF::Numero(const char* codigo) const {
    // Built on Valor, so an absent code reaches Val as an empty string.
    return Val(Valor(codigo));
}

bool EntidadDXF::Tiene(const char* codigo) const {
    for (const auto& p : pares) {
        if (p.first == QLatin1String(codigo)) return true;
    }
    return false;
}

QList<EntidadDXF> EntidadesDXF(const QStringList& lineas) {
    QList<EntidadDXF> r;
    // A whole drawing: only its ENTITIES section (the tables before it are no entities).
    int desde = 0;
    int hasta = int(lineas.size());
    // Steps by two because lines alternate code and value. The section's name is looked for two
    // lines after the SECTION value.
    for (int i = 0; i + 3 < lineas.size(); i += 2) {
        if (lineas[i + 1] == QLatin1String("SECTION") && lineas[i + 3] == QLatin1String("ENTITIES")) {
            desde = i;
            // The ENDSEC search starts at the head. hasta takes both ENDSEC lines in, so ENDSEC
            // becomes the last entity, just as SECTION is the first. Without an ENDSEC, hasta
            // stays at the end of the lines.
            for (int j = i; j + 1 < lineas.size(); j += 2) {
                if (lineas[j] == QLatin1String("  0") && lineas[j + 1] == QLatin1String("ENDSEC")) {
                    hasta = j + 2;
                    break;
                }
            }
            break;
        }
    }
    for (int i = desde; i + 1 < hasta; i += 2) {
        // Each "  0" code starts a new entity named by its value, and the pairs that follow are
        // its groups. Pairs before the first "  0" have no owner and are dropped.
        if (lineas[i] == QLatin1String("  0")) {
            r.append(EntidadDXF{lineas[i + 1], {}});
        } else if (!r.isEmpty()) {
            r.last().pares.append({lineas[i], lineas[i + 1]});
        }
    }
    return r;
}

QList<EntidadDXF> EntidadesDeTipo(const QList<EntidadDXF>& todas, const QString& tipo, const QString& capa) {
    QList<EntidadDXF> r;
    for (const EntidadDXF& e : todas) {
        // A null capa (the default) keeps every layer. An empty but non-null string instead keeps
        // only entities whose layer value is empty, including those with no layer group.
        if (e.tipo == tipo && (capa.isNull() || e.Valor("  8") == capa)) r.append(e);
    }
    return r;
}
