// The Brontal shape catalogue and the matching of bar shapes against it.
#include "catalogos/CatalogoPolilineas.h"

#include <QStringList>
#include <cmath>
#include <limits>

#include "plataforma/ArchivoTexto.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Dialogos.h"
#include "plataforma/Rutas.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// Entry 0 is a placeholder, so a catalogue entry's number is its index; NumeroFormasCatalogo
// counts only entries 1 onward.
std::vector<FormaCatalogo> CatalogoPolilineas(1);
int16_t NumeroFormasCatalogo = 0;

namespace {

const QString Mas = QStringLiteral("+");
const QString Menos = QStringLiteral("-");

// Only "+" turns into "-"; any other text, an empty one included, becomes "+".
QString SignoContrario(const QString& signo) {
    return signo == Mas ? Menos : Mas;
}

// Takes off at most one turn, so the angle must be below 720: for example 270 + 180 = 450 gives
// 90.
float AnguloMenosVuelta(double angulo) {
    return static_cast<float>(angulo >= 360.0 ? angulo - 360.0 : angulo);
}

size_t U(int i) {
    return static_cast<size_t>(i);
}

}  // namespace

bool LeerCatalogoPolilineas() {
    // Clearing first means a failed or refused read leaves only the placeholder, and every later
    // search answers -1.
    CatalogoPolilineas.assign(1, FormaCatalogo{});
    NumeroFormasCatalogo = 0;
    const QString ruta = UnirRuta(CarpetaPrograma(), ArchivoCatalogoPolilineas);
    QStringList lineas;
    QString motivo;
    const LecturaOpcional lectura = LeerLineasDeArchivo(ruta, lineas, &motivo);
    if (!LeidoOAvisado(lectura, ruta, motivo)) return false;
    // Refused because the count is an int16_t and could not number more than 32767 entries.
    if (lineas.size() > std::numeric_limits<int16_t>::max()) {
        MsgBox(QStringLiteral("El catálogo de figuras tiene demasiadas líneas: ") + ruta);
        return false;
    }
    CatalogoPolilineas.reserve(static_cast<size_t>(lineas.size()) + 1);
    for (const QString& linea : lineas) {
        // The description starts at index 5 (character 6). A line that is shorter or has only
        // blanks there is skipped, so entry numbers follow the kept lines, not the file's lines.
        const QString descripcion = linea.mid(5).trimmed();
        if (descripcion.isEmpty()) continue;
        FormaCatalogo forma;
        // Val of the first four characters: "0012 aX bY" gives code 12 and description "aX bY".
        forma.Codigo = CInt(Val(linea.left(4)));
        NormalizarDescripcionPolilinea(descripcion, forma);
        CatalogoPolilineas.push_back(std::move(forma));
        ++NumeroFormasCatalogo;
    }
    return true;
}

void NormalizarDescripcionPolilinea(const QString& descripcion, FormaCatalogo& forma) {
    forma.Descripcion = descripcion;
    int16_t n = 0;
    // Splits into the shared CamposTexto, which the loop below then edits in place (a leading sign
    // is removed).
    SepareCampos(descripcion, n, 0);
    forma.NumeroTramos = n;
    // One slot more than the segments, so indices 1..n are valid; slot 0 stays empty.
    const size_t tamano = U(n) + 1;
    forma.Valores.assign(tamano, QString());
    forma.Ejes.assign(tamano, QString());
    forma.Signos.assign(tamano, QString());
    forma.Angulos.assign(tamano, 0.0f);
    auto terminaEn = [](int campo, QChar letra) { return CamposTexto[U(campo)].endsWith(letra); };
    for (int i = 1; i <= n; ++i) {
        QString& t = CamposTexto[U(i)];
        // The sign is taken off before the axis is read: "-bY" gives sign "-", axis "Y" and value
        // "b".
        if (t.startsWith(QLatin1Char('-'))) {
            forma.Signos[U(i)] = Menos;
            t.remove(0, 1);
        } else {
            forma.Signos[U(i)] = Mas;
        }
        if (t.startsWith(QLatin1Char('U'))) {
            forma.Ejes[U(i)] = QStringLiteral("U");
            forma.Valores[U(i)] = t.mid(1);
        } else if (t.endsWith(QLatin1Char('X'))) {
            forma.Ejes[U(i)] = QStringLiteral("X");
            forma.Valores[U(i)] = t.left(t.size() - 1);
        } else if (t.endsWith(QLatin1Char('Y'))) {
            forma.Ejes[U(i)] = QStringLiteral("Y");
            forma.Valores[U(i)] = t.left(t.size() - 1);
        } else if (!t.startsWith(QLatin1Char('L'))) {
            const qsizetype angulo = t.indexOf(QLatin1Char('<'));
            if (angulo >= 0) {
                forma.Ejes[U(i)] = QStringLiteral("<");
                forma.Valores[U(i)] = t.left(angulo);
                double a = static_cast<float>(Val(t.mid(angulo + 1)));
                if (a < 0) a += 360.0;
                forma.Angulos[U(i)] = AnguloMenosVuelta(a);
            } else {
                // The axis and value of this segment stay empty.
                MsgBox(QStringLiteral("Error interno No 3687"), vbOKOnly);
            }
        } else {
            // An L hook stands across its neighbour.
            forma.Valores[U(i)] = t.mid(1);
            // A first L hook takes the axis across segment 2 and the opposite sign: "La bX" gives
            // axis "Y" and sign "-". Only endsWith is tested, so a sign still on field 2 does not
            // matter. An L hook elsewhere, or one next to a segment with no X or Y axis, keeps an
            // empty axis.
            if (i == 1) {
                if (terminaEn(2, QLatin1Char('X'))) {
                    forma.Ejes[1] = QStringLiteral("Y");
                    forma.Signos[1] = SignoContrario(forma.Signos[1]);
                } else if (terminaEn(2, QLatin1Char('Y'))) {
                    forma.Ejes[1] = QStringLiteral("X");
                    forma.Signos[1] = SignoContrario(forma.Signos[1]);
                }
            } else if (i == n) {
                // A last L hook also takes the crossing axis, but its sign is left as written.
                if (terminaEn(n - 1, QLatin1Char('X')))
                    forma.Ejes[U(n)] = QStringLiteral("Y");
                else if (terminaEn(n - 1, QLatin1Char('Y')))
                    forma.Ejes[U(n)] = QStringLiteral("X");
            }
        }
    }
}

// One quarter turn: "+X" becomes "+Y" and "+Y" becomes "-X", and angles gain 90. Four calls come
// back to the start: +X, +Y, -X, -Y, +X. "U" segments are left alone.
void IntercambiarEjesForma(FormaCatalogo& forma) {
    for (int i = 1; i <= forma.NumeroTramos; ++i) {
        QString& eje = forma.Ejes[U(i)];
        if (eje == QStringLiteral("X")) {
            eje = QStringLiteral("Y");
        } else if (eje == QStringLiteral("Y")) {
            eje = QStringLiteral("X");
            forma.Signos[U(i)] = SignoContrario(forma.Signos[U(i)]);
        } else if (eje == QStringLiteral("<")) {
            forma.Angulos[U(i)] = AnguloMenosVuelta(static_cast<double>(forma.Angulos[U(i)]) + 90.0);
        }
    }
}

// Flips X and U signs and leaves Y alone. An angle a from 0 to 180 becomes 180 - a, and one above
// 180 becomes 540 - a: 30 becomes 150 and 300 becomes 240. Applying it twice restores the shape.
void ReflejarForma(FormaCatalogo& forma) {
    for (int i = 1; i <= forma.NumeroTramos; ++i) {
        const QString& eje = forma.Ejes[U(i)];
        if (eje == QStringLiteral("X") || eje == QStringLiteral("U")) {
            forma.Signos[U(i)] = SignoContrario(forma.Signos[U(i)]);
        } else if (eje == QStringLiteral("<")) {
            float& a = forma.Angulos[U(i)];
            if (a >= 0.0f && a <= 180.0f)
                a = static_cast<float>(180.0 - a);
            else if (a > 180.0f && a < 360.0f)
                a = static_cast<float>(540.0 - a);
        }
    }
}

void InvertirForma(FormaCatalogo& forma) {
    // The copy is needed because positions are read from the far end while they are written from
    // the near one.
    const FormaCatalogo copia = forma;
    const int n = forma.NumeroTramos;
    for (int k = 1; k <= n; ++k) {
        const size_t o = U(n + 1 - k), d = U(k);
        forma.Ejes[d] = copia.Ejes[o];
        forma.Valores[d] = copia.Valores[o];
        const QString& eje = copia.Ejes[o];
        if (eje == QStringLiteral("X") || eje == QStringLiteral("Y") || eje == QStringLiteral("U")) {
            forma.Signos[d] = SignoContrario(copia.Signos[o]);
            forma.Angulos[d] = 0.0f;
        } else if (eje == QStringLiteral("<")) {
            forma.Signos[d] = copia.Signos[o];
            forma.Angulos[d] = AnguloMenosVuelta(static_cast<double>(copia.Angulos[o]) + 180.0);
        }
    }
}

// The structure must match segment by segment before any value is read; the record's values are
// cleared only once it does.
bool CompararFormas(const FormaCatalogo& a, const FormaCatalogo& b, FiguraExportada& r) {
    if (a.NumeroTramos != b.NumeroTramos) return false;
    const int n = a.NumeroTramos;
    for (int i = 1; i <= n; ++i) {
        if (a.Angulos[U(i)] != b.Angulos[U(i)]) return false;
        if (a.Ejes[U(i)] != b.Ejes[U(i)]) return false;
        if (a.Signos[U(i)] != b.Signos[U(i)]) return false;
    }
    r.ValorA = r.ValorB = r.ValorC = r.ValorD = r.ValorE = r.ValorF = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const QString& letra = a.Valores[U(i)];
        float* hueco = nullptr;
        if (letra == QStringLiteral("a"))
            hueco = &r.ValorA;
        else if (letra == QStringLiteral("b"))
            hueco = &r.ValorB;
        else if (letra == QStringLiteral("c"))
            hueco = &r.ValorC;
        else if (letra == QStringLiteral("d"))
            hueco = &r.ValorD;
        else if (letra == QStringLiteral("e"))
            hueco = &r.ValorE;
        else if (letra == QStringLiteral("f"))
            hueco = &r.ValorF;
        // Letters other than "a" to "f" take no value and are not compared.
        if (hueco == nullptr) continue;
        const double valor = Val(b.Valores[U(i)]);
        // A slot still holding 0 counts as unfilled. So if a letter first gets 0, its next
        // occurrence sets the value instead of being checked against it.
        if (*hueco == 0.0f)
            *hueco = static_cast<float>(valor);
        else if (std::fabs(static_cast<double>(*hueco) - valor) > 0.01)
            return false;
    }
    return true;
}

void BuscarFormaEnCatalogo(FiguraExportada& registro, const QString& texto) {
    registro = FiguraExportada{};
    registro.Codigo = 0;
    FormaCatalogo w;
    NormalizarDescripcionPolilinea(texto, w);
    // Limited by both the count and the vector's size; entry 0 is never compared.
    const int entradas = std::min<int>(NumeroFormasCatalogo, static_cast<int>(CatalogoPolilineas.size()) - 1);
    for (int c = 1; c <= entradas; ++c) {
        const FormaCatalogo& entrada = CatalogoPolilineas[U(c)];
        // w is changed in place and carried on from one entry to the next without being rebuilt.
        // Each entry gets 16 comparisons: 2 mirror states × 2 directions × 4 turns.
        for (int espejo = 1; espejo <= 2; ++espejo) {
            if (espejo == 2) ReflejarForma(w);
            for (int reves = 1; reves <= 2; ++reves) {
                if (reves == 2) InvertirForma(w);
                // The first pass compares the shape as it stands; each later pass turns it another
                // 90 degrees.
                for (int giro = 1; giro <= 4; ++giro) {
                    if (giro >= 2) IntercambiarEjesForma(w);
                    if (CompararFormas(entrada, w, registro)) {
                        registro.Codigo = entrada.Codigo;
                        return;
                    }
                }
            }
        }
    }
    // Reached only when no entry matches; with an empty catalogue it is reached at once.
    registro.Codigo = -1;
}
