/*
 * Fills the selection lists of the figure and bar dialogs: the figure types, the diameters, meshes
 * or joist items from the catalogues, and the value series for a figure variable. It also measures
 * a text in a fixed style. Each filler clears its list first, so a second call replaces the
 * entries instead of adding to them. Catalogue counts are bounded to their table sizes before any
 * loop.
 */
#include "cartilla/ListasFiguras.h"

#include "cartilla/Esquemas.h"
#include "catalogos/Barras.h"
#include "catalogos/ControlLista.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/Mallas.h"
#include "entorno/Edicion.h"
#include "especiales/Joist.h"
#include "plataforma/CarpetaPrograma.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"
#include "plataforma/TextoVB.h"

void LlenarComboTiposFigura(ControlLista& lista) {
    lista.Limpiar();
    // The first entry is a single blank. The fixed kinds come next, then the joist kinds when they
    // are offered, then the scheme names, so a scheme's position depends on whether the joist
    // kinds were added.
    static const char* const kTipos[] = {" ", "V",  "P", "E",  "G",  "C",  "R",  "A",
                                         "M", "ET", "T", "T2", "EB", "CH", "PQ", "X"};
    for (const char* t : kTipos) lista.Agregar(QString::fromLatin1(t));
    // The four joist kinds appear only when EdicionActiva.Vimbre is set and both CSV files exist
    // in the program folder.
    if (EdicionActiva.Vimbre && ExisteArchivo(UnirRuta(CarpetaPrograma(), QStringLiteral("JOISTSENCILLOS.CSV"))) &&
        ExisteArchivo(UnirRuta(CarpetaPrograma(), QStringLiteral("JoistCompuestos.csv")))) {
        for (const char* t : {"JOIST", "CONECTOR", "PASAJUNTA", "PILOTE"}) lista.Agregar(QString::fromLatin1(t));
    }
    const int n = qBound(0, int(NumeroEsquemas), MaxEsquemas);
    for (int i = 1; i <= n; ++i) lista.Agregar(Esquemas[size_t(i)].Nombre);
}

void LlenarComboDiametros(bool esBarra, ControlLista& lista, bool soloPeso, bool esJoist) {
    if (esJoist) {
        // LlenarItemsJoist runs before the item count is read and the list is filled from
        // ItemsJoist.
        LlenarItemsJoist();
        lista.Limpiar();
        const int n = qBound(0, int(CantidadItemsJoist()), MaxItemsJoist);
        for (int j = 1; j <= n; ++j) lista.Agregar(ItemsJoist[size_t(j)].Nombre);
        return;
    }
    lista.Limpiar();
    if (!esBarra) {
        const int n = qBound(0, int(NumeroMallas), MaxMallas);
        for (int m = 1; m <= n; ++m) {
            // Meshes with an empty name in Nomenclatura[1] are skipped, so list positions need not
            // match mesh numbers.
            const QString& nombre = Mallas[size_t(m)].Nomenclatura[1];
            if (!nombre.isEmpty()) lista.Agregar(nombre);
        }
        return;
    }
    const int n = qBound(0, int(NumeroBarras), MaxBarras);
    for (int b = 1; b <= n; ++b) {
        const TipoBarra& barra = Barras[size_t(b)];
        if (barra.Nomenclatura[1].isEmpty()) continue;
        // A nonzero SoloPeso is compared with the flag: true lists only the weight-only bars,
        // false only the others; bars with an empty name are skipped above.
        if ((barra.SoloPeso != 0) == soloPeso) lista.Agregar(barra.Nomenclatura[1]);
    }
}

namespace {

// Values from desde to hasta by repeated addition of the step in single precision, as the dialogs
// always listed them: the last value is the last sum not above the end.
void AgregarSerie(ControlLista& lista, float desde, float hasta, float paso, const QString& patron) {
    // Because the step is added in float, the running sum drifts, and whether `hasta` itself
    // appears depends on how it rounds.
    for (float v = desde; v <= hasta; v += paso) lista.Agregar(Format(v, patron));
}

}  // namespace

void LlenarComboVariable(const QString& variable, ControlLista& lista) {
    lista.Limpiar();
    // The name is compared upper-cased, so "longitud" also matches; an unknown name leaves the
    // list empty.
    const QString nombre = variable.toUpper();
    const QString estandar = QStringLiteral("Estándar");
    if (nombre == QLatin1String("LONGITUD")) {
        AgregarSerie(lista, 0.2f, 12.0f, 0.05f, QStringLiteral("##0.00"));
    } else if (nombre == QLatin1String("L") || nombre == QLatin1String("U")) {
        // For L, U, G, MALLAB and MALLAH the word "Estándar" comes first, so the numeric values
        // start at position 1.
        lista.Agregar(estandar);
        AgregarSerie(lista, 0.05f, 1.0f, 0.025f, QStringLiteral("##0.00#"));
    } else if (nombre == QLatin1String("G")) {
        lista.Agregar(estandar);
        // Unlike L and U, which start at 0.05, G starts its series at 0.
        AgregarSerie(lista, 0.0f, 1.0f, 0.025f, QStringLiteral("##0.00#"));
    } else if (nombre == QLatin1String("B") || nombre == QLatin1String("H")) {
        AgregarSerie(lista, 0.05f, 2.0f, 0.05f, QStringLiteral("##0.00"));
    } else if (nombre == QLatin1String("MALLAB")) {
        lista.Agregar(estandar);
        AgregarSerie(lista, 0.2f, 5.0f, 0.05f, QStringLiteral("##0.00"));
    } else if (nombre == QLatin1String("MALLAH")) {
        lista.Agregar(estandar);
        AgregarSerie(lista, 0.2f, 12.0f, 0.05f, QStringLiteral("##0.00"));
    } else if (nombre == QLatin1String("ANGULO")) {
        AgregarSerie(lista, 0.0f, 360.0f, 15.0f, QStringLiteral("##0"));
    } else if (nombre == QLatin1String("N")) {
        AgregarSerie(lista, 0.0f, 200.0f, 1.0f, QStringLiteral("##0"));
    } else if (nombre == QLatin1String("W")) {
        AgregarSerie(lista, 5.0f, 500.0f, 5.0f, QStringLiteral("##0"));
    }
}

float AnchoTextoConFuente(SuperficieImpresion& superficie, float minimo, const QString& texto) {
    // The surface's current font is saved into style slot 0, so slot 0 is overwritten each time
    // this runs. Booleans are stored as -1 or 0. Style 6 is applied for the measuring, then slot 0
    // is applied again with the saved angle.
    const int angulo = superficie.TextAngle();
    EstiloTexto& guardado = EstilosTexto[0];
    guardado.Fuente = superficie.FontName();
    guardado.Tamano = float(superficie.FontSize());
    guardado.Color = superficie.TextColor();
    guardado.Negrita = superficie.FontBold() ? -1 : 0;
    guardado.Cursiva = superficie.FontItalic() ? -1 : 0;
    guardado.Subrayado = superficie.FontUnderline() ? -1 : 0;
    guardado.Tachado = superficie.FontStrikethru() ? -1 : 0;
    AplicarEstiloDeTexto(superficie, EstilosTexto[6], 0);
    // An empty text is measured as "1234567890"; any other text gets one blank added as a margin.
    // The width is converted from twips to cm and raised to `minimo` when it falls below it.
    const QString medido = texto.isEmpty() ? QStringLiteral("1234567890") : texto + QLatin1Char(' ');
    float ancho = TwipsACm(float(superficie.TextWidth(medido)));
    if (ancho < minimo) ancho = minimo;
    AplicarEstiloDeTexto(superficie, EstilosTexto[0], float(angulo));
    return ancho;
}
