/*
 * Checks and converts the short lines of the ABCD window. A short line is split into fields; the
 * quantity, scheme number and bar are validated. The scheme's catalogue line then supplies a code
 * and a template whose letters a to e take dimensions A to E. NFiguraSegunDefinicion and
 * LetrasUsadas read the catalogue entries, and ConstruyaLineaABCD builds the short line from the
 * boxes in the order RevisionLineaEsquemasNumerados expects.
 */
#include "editores/LineasABCD.h"

#include <vector>

#include "catalogos/Ayudas.h"
#include "catalogos/Barras.h"
#include "entorno/Compartido.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

// Splits each catalogue line in turn and stops at the first match, so with duplicated numbers the
// earlier entry wins; the index is one-based so that 0 can mean not found.
int NFiguraSegunDefinicion(const CatalogoIconos& catalogo, const QString& numero) {
    const QString buscado = numero.toUpper();
    for (size_t i = 0; i < catalogo.Entradas.size(); ++i) {
        int16_t n = 0;
        SepareCampos(catalogo.Entradas[i].Linea, n);
        if (CamposTexto[1].toUpper() == buscado) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::array<bool, 5> LetrasUsadas(const QString& lineaCatalogo) {
    std::array<bool, 5> usadas{};
    // Searches the whole catalogue line, not only its template fields, and only the lower-case
    // letters count.
    for (int i = 0; i < 5; ++i) usadas[static_cast<size_t>(i)] = lineaCatalogo.contains(QChar(u'a' + i));
    return usadas;
}

// Fields are separated by spaces, so a disabled box still takes one field and later dimensions
// keep their field number. Example: "4", "12", "#4", dimensions 100 and 50 enabled and the rest
// disabled give "4 12 #4  100 50 ?  ?  ? ".
QString ConstruyaLineaABCD(const QString& cantidad, const QString& numero, const QString& barra,
                           const std::array<QString, 5>& dimensiones, const std::array<bool, 5>& habilitadas) {
    QString linea = cantidad.trimmed() + QStringLiteral(" ") + numero.trimmed() + QStringLiteral(" ") + barra.trimmed() +
                    QStringLiteral(" ");
    for (size_t i = 0; i < 5; ++i)
        linea += habilitadas[i] ? QStringLiteral(" ") + dimensiones[i] : QStringLiteral(" ? ");
    return linea;
}

bool RevisionLineaEsquemasNumerados(const CatalogoIconos& catalogo, const QString& lineaABCD, QString& resultado) {
    // HayError stays at -1 on every refusal and is set to 0 only once all checks have passed.
    HayError = -1;
    resultado.clear();
    int16_t n = 0;
    SepareCampos(lineaABCD, n);
    if (n < 3) {
        resultado = QStringLiteral("Faltan datos");
        return false;
    }
    // The quantity must survive Int unchanged, so 2.5 is refused and 3 accepted.
    if (CamposValor[1] != static_cast<float>(Int(CamposValor[1]))) {
        resultado = QStringLiteral("La Cantidad debe ser un entero");
        return false;
    }
    // A line longer than the 20 dimensions the conversion keeps is refused as incomplete.
    if (n > 23) {
        resultado = QStringLiteral("Faltan datos");
        return false;
    }
    // The fields are copied because the second SepareCampos call, on the catalogue line,
    // overwrites CamposTexto.
    std::vector<QString> campos(static_cast<size_t>(n) + 1);
    for (int16_t j = 1; j <= n; ++j) campos[static_cast<size_t>(j)] = CamposTexto[static_cast<size_t>(j)];
    const int k = NFiguraSegunDefinicion(catalogo, campos[2]);
    if (k < 1) {
        resultado = QStringLiteral("El esquema numerado  ") + campos[2] + QStringLiteral("  No está definido");
        return false;
    }
    if (IndiceBarraPorNomenclatura(campos[3], QString(), QString()) == 0) {
        resultado = QStringLiteral("No está definida la barra ") + campos[3];
        return false;
    }
    std::array<QString, 6> valores;
    // Only fields 4 to 8 become dimensions A to E (valores 1 to 5); further fields are ignored.
    for (int j = 4; j <= n && j <= 8; ++j) valores[static_cast<size_t>(j - 3)] = campos[static_cast<size_t>(j)];
    int16_t m = 0;
    SepareCampos(catalogo.Entradas[static_cast<size_t>(k - 1)].Linea, m);
    QString codigo = CamposTexto[2].toUpper();
    // A catalogue code of "B" is written as nothing, leaving two spaces between quantity and bar.
    if (codigo == QLatin1String("B")) codigo.clear();
    QString plantilla;
    for (int16_t j = 3; j <= m; ++j) plantilla += CamposTexto[static_cast<size_t>(j)] + QStringLiteral("  ");
    HayError = 0;
    for (int i = 0; i < 5; ++i) {
        const QString letra(QChar(u'a' + i));
        // Example: template "a  b  " with dimensions 100 and 50 becomes "100  50  "; with quantity
        // 4 and bar #4 under code B the result is "4  #4 100  50  ".
        if (plantilla.contains(letra)) plantilla = Reemplace(plantilla, letra, valores[static_cast<size_t>(i + 1)]);
    }
    resultado = campos[1] + QStringLiteral(" ") + codigo + QStringLiteral(" ") + campos[3] + QStringLiteral(" ") + plantilla;
    return true;
}
