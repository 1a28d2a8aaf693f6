/*
 * Runs the shared line interpreter on a typed line and turns its answer and record 0 into the
 * panel's flags. The answer may be replaced by a warehouse refusal or extended with a complexity
 * grade. The same file splits a stored line into parts and joins the parts again through the
 * shared field splitter. Both depend on shared state (LineasAnalizadas, CamposTexto, CamposValor)
 * that later calls overwrite, so their results are read straight after each call.
 */
#include "elementos/RevisionLinea.h"

#include "entorno/DirectorioDatos.h"
#include "cartilla/AnalizarLinea.h"
#include "cartilla/Bodegas.h"
#include "entorno/Edicion.h"
#include "plataforma/SepareCampos.h"
#include "especiales/Pilotes.h"
#include "plataforma/TextoVB.h"

// Empty until the complexity tables register a function; it is tested before each call.
std::function<float(const QString&)> ComplejidadDeLaBarraRegistrada;

RevisionLinea RevisarLineaDefinicion(const QString& texto) {
    RevisionLinea r;
    // A line of blanks only stops here, and all flags stay false except Vacia.
    if (texto.trimmed().isEmpty()) {
        r.Mensaje = QStringLiteral("Introduzca definición");
        r.Vacia = true;
        return r;
    }
    QString salida;
    int16_t columna = -1;
    QString respuesta = AnalizarLinea(texto, 0, 0, salida, columna, 0);
    const bool bien = respuesta == QLatin1String("BIEN");
    // Taken before anything else analyses a line: the warehouse check and the grader use records and
    // shared fields of their own.
    const int16_t figura = LineasAnalizadas[0].TipoFigura;
    r.Cantidad = LineasAnalizadas[0].Cantidad;
    r.Rojo = !bien;
    // A refusal from the wrong warehouse replaces "BIEN", so Valida ends up false and no grade is
    // added.
    if (bien && EdicionActiva.EdicionDosBodegas && BodegaDeLinea(texto) != BodegaActual)
        respuesta = QStringLiteral("El producto no es de la bodega seleccionada");
    r.Mensaje = respuesta;
    if (respuesta == QLatin1String("BIEN") && ComplejidadDeLaBarraRegistrada)
        r.Mensaje = QStringLiteral("BIEN Complejidad = ") + TextoPlano(ComplejidadDeLaBarraRegistrada(texto));
    // Only the first four characters are tested, so "BIEN Complejidad = …" still counts as valid.
    r.Valida = r.Mensaje.left(4) == QLatin1String("BIEN");
    r.Polilinea = respuesta == QLatin1String("BIEN") && figura == 2;
    r.Pilote = respuesta == QLatin1String("BIEN") && figura == 20;
    if (r.Pilote) {
        DatosPilote pilote;
        QString mensaje;
        int32_t cantidad = 0;
        // The pile check's message and quantity are discarded; only the pile data is kept, in
        // DatosConstructivosPilote.
        RevisarLineaPilote(pilote, texto, mensaje, cantidad);
        DatosConstructivosPilote = pilote;
    }
    return r;
}

PartesLinea SepararLineaParaEditar(const QString& linea) {
    PartesLinea p;
    int16_t n = 0;
    SepareCampos(linea.toUpper(), n);
    // An index outside 1..MaxCampos gives an empty string instead of reading outside the table.
    auto campo = [](int k) { return k >= 1 && k <= MaxCampos ? CamposTexto[size_t(k)] : QString(); };
    p.Cantidad = TextoPlano(CamposValor[1]);
    int primeraDimension = 3;
    // This is a substring test, so "ET", "M", "CR" or "AM" all count as a figure.
    if (QStringLiteral("PEGCRAMET").contains(campo(2))) {
        p.Figura = campo(2);
        p.Diametro = campo(3);
        primeraDimension = 4;
    } else {
        p.Diametro = campo(2);
    }
    int ultimo = n;
    // The "F" field is checked first: in "… G0.10 F1" both fields are set aside, but in "… F1
    // G0.10" only G0.10 is, and F1 stays with the dimensions.
    if (campo(ultimo).startsWith(QLatin1Char('F'))) {
        p.Complemento = campo(ultimo);
        --ultimo;
    }
    if (campo(ultimo).startsWith(QLatin1Char('G'))) {
        p.Finales = campo(ultimo);
        --ultimo;
    }
    for (int k = primeraDimension; k <= ultimo; ++k) p.Dimensiones += campo(k) + QLatin1Char(' ');
    return p;
}

QString ComponerLinea(const PartesLinea& p, bool esPolilinea) {
    const QChar b(QLatin1Char(' '));
    // An empty figure leaves two blanks; for example quantity "3", no figure and diameter "4" give
    // "3  4".
    QString linea =
        esPolilinea ? p.Cantidad + QStringLiteral(" P ") + p.Diametro : p.Cantidad + b + p.Figura + b + p.Diametro;
    return linea + b + p.Dimensiones + b + p.Finales + QStringLiteral("   ") + p.Complemento;
}
