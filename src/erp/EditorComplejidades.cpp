/*
 * Describes each of the thirteen complexity families for the editor's grids and ties each family
 * to its complexity table through three closures. FamiliasComplejidad builds the descriptions on
 * the first call and keeps them for the run. The closures hold references to the tables, so they
 * read or replace whatever the tables hold when called. RevisarFamilia reads a grid's cells
 * through GrillaComplejidad and checks every row that takes part against the family's ranges and
 * order rules. Only when all rows pass does it hand the rows to keep and the default to the
 * family's Reemplazar.
 */
#include "erp/EditorComplejidades.h"

#include "erp/Complejidades.h"
#include "plataforma/Dialogos.h"
#include "plataforma/TextoVB.h"

namespace {

// These titles and messages are shared by several families; each message ends in a space because
// the row number is appended to it.
const QString DiamMenor = QStringLiteral("Diámetro menor(mm)");
const QString DiamMayor = QStringLiteral("Diámetro mayor(mm)");
const QString Compl = QStringLiteral("Complejidad");
const QString AltMenor = QStringLiteral("Altura menor(m)");
const QString AltMayor = QStringLiteral("Altura mayor(m)");
const QString CircMenor = QStringLiteral("Diam. círculo menor(m)");
const QString CircMayor = QStringLiteral("Diam. círculo mayor(m)");

const QString MsgLongitud = QStringLiteral("La longitud mayor no puede ser menor que la menor en la línea ");
const QString MsgDiametro = QStringLiteral("El diámetro mayor no puede ser menor que el menor en la línea ");
const QString MsgAncho = QStringLiteral("El ancho mayor no puede ser menor que el menor en la línea ");
const QString MsgAltura = QStringLiteral("La altura mayor no puede ser menor que la menor en la línea ");
const QString MsgCirculo = QStringLiteral("El diámetro mayor del círculo no puede ser menor que el menor en la línea ");

// Binds a family to its table: rows as grid values in column order, and their replacement.
template <typename Fila>
void Enlazar(FamiliaComplejidad& f, TablaComplejidades<Fila>& tabla) {
    // Each closure keeps a reference to the table, so it reads or replaces whatever the table
    // holds at the time of the call.
    f.Omision = [&tabla] { return tabla.ComplejidadPorOmision; };
    // Rows are read from 1 up to NumeroFilas and also stop at the end of the stored vector, so a
    // count larger than the rows held yields fewer rows. Each row's values follow the order of
    // CamposGrilla.
    f.Filas = [&tabla] {
        std::vector<std::vector<double>> filas;
        for (int i = 1; i <= tabla.NumeroFilas && i < static_cast<int>(tabla.Filas.size()); ++i) {
            std::vector<double> valores;
            for (const CampoComplejidad& c : CamposGrilla(tabla.Filas[size_t(i)])) valores.push_back(c.Valor());
            filas.push_back(valores);
        }
        return filas;
    };
    f.Reemplazar = [&tabla](const std::vector<std::vector<double>>& filas, float omision) {
        // Slot 0 is a placeholder row, matching the reader above, which starts at 1.
        tabla.Filas.assign(1, Fila{});
        for (const std::vector<double>& valores : filas) {
            Fila fila;
            const std::vector<CampoComplejidad> campos = CamposGrilla(fila);
            // Integer fields take the value rounded by CInt and the others take a float; fields
            // past the supplied values keep the defaults of a new Fila.
            for (size_t k = 0; k < campos.size() && k < valores.size(); ++k) {
                if (campos[k].Entero)
                    *campos[k].Entero = CInt(valores[k]);
                else
                    *campos[k].Real = static_cast<float>(valores[k]);
            }
            tabla.Filas.push_back(fila);
        }
        tabla.NumeroFilas = static_cast<int16_t>(filas.size());
        tabla.ComplejidadPorOmision = omision;
    };
}

// The label and the button names share one number: 12 gives "Label12" and "Command12". An empty
// enteros list means no integer column, with one false per title.
FamiliaComplejidad Familia(const char* pestana, const char* grilla, const char* texto, int etiqueta, const char* falla,
                           QStringList titulos, std::vector<int> anchos, std::vector<bool> enteros, int revisarDesde,
                           int revisarHasta, int guardarDesde, std::vector<ReglaOrdenComplejidad> reglas) {
    FamiliaComplejidad f;
    f.Pestana = QString::fromUtf8(pestana);
    f.Grilla = QString::fromUtf8(grilla);
    f.TextoOmision = QString::fromUtf8(texto);
    f.Etiqueta = QStringLiteral("Label") + QString::number(etiqueta);
    f.Boton = QStringLiteral("Command") + QString::number(etiqueta);
    f.FallaGuardar = QString::fromUtf8(falla);
    f.Titulos = std::move(titulos);
    f.Anchos = std::move(anchos);
    f.Enteros = enteros.empty() ? std::vector<bool>(size_t(f.Titulos.size()), false) : std::move(enteros);
    f.RevisarDesde = revisarDesde;
    f.RevisarHasta = revisarHasta;
    f.GuardarDesde = guardarDesde;
    f.Reglas = std::move(reglas);
    return f;
}

// Families are stored by IndiceFamilia, so the order of assignment here does not matter. Rule
// columns count from 0: {2, 1, ...} for standard bars asks that column 2, the longer length, be no
// less than column 1, the shorter length.
std::vector<FamiliaComplejidad> ConstruirFamilias() {
    std::vector<FamiliaComplejidad> v(NumeroFamilias);
    const std::vector<int> a1550(9, 1550), a1500(9, 1500);
    // Returns a truncated copy: cortar(a1550, 7) gives seven widths of 1550.
    const auto cortar = [](std::vector<int> a, size_t n) {
        a.resize(n);
        return a;
    };

    // Standard bars test columns 1 to 5 in both passes, so a row whose only value is its bends in
    // column 0 takes no part.
    v[FamBarrasEstandar] =
        Familia("Barras estándar", "vsEstandar", "TextoComplejidadOmisionBarras", 1, "Ver barras estándar",
                {QStringLiteral("Dobleces"), QStringLiteral("Longitud menor(m)"), QStringLiteral("Longitud mayor(m)"),
                 DiamMenor, DiamMayor, Compl},
                {1000, 1500, 1500, 1500, 1500, 1000}, {true, false, false, false, false, false}, 1, 5, 1,
                {{2, 1, false, MsgLongitud}, {4, 3, false, MsgDiametro}});
    // Only this family checks column 0 as bends.
    v[FamBarrasEstandar].Dobleces = true;
    Enlazar(v[FamBarrasEstandar], ComplejidadesBarrasEstandar);

    const QStringList titulosEstribos{QStringLiteral("Ancho menor(m)"),
                                      QStringLiteral("Ancho mayor(m)"),
                                      AltMenor,
                                      AltMayor,
                                      DiamMenor,
                                      DiamMayor,
                                      Compl};
    // Stirrups and burritos share titles, widths and rules, and each is bound to its own table.
    const std::vector<ReglaOrdenComplejidad> reglasEstribos{
        {1, 0, false, MsgAncho}, {3, 2, false, MsgAltura}, {5, 4, false, MsgDiametro}};
    const std::vector<int> anchosSiete{1500, 1500, 1500, 1500, 1500, 1500, 1000};
    v[FamEstribos] = Familia("Estribos rectangulares y trapezoidales", "vsEstribos", "TextoComplejidadOmisionEstribos",
                             2, "Ver estribos", titulosEstribos, anchosSiete, {}, 1, 5, 1, reglasEstribos);
    Enlazar(v[FamEstribos], ComplejidadesEstribos);
    v[FamBurritos] = Familia("Burritos", "vsBurritos", "TextoComplejidadOmisionBurritos", 12, "Ver burritos",
                             titulosEstribos, anchosSiete, {}, 1, 5, 1, reglasEstribos);
    Enlazar(v[FamBurritos], ComplejidadesBurritos);

    v[FamTriangulos] =
        Familia("Triángulos", "vsTriangulos", "TextoComplejidadOmisionTriangulos", 6, "Ver triángulos",
                {QStringLiteral("Base menor(m)"), QStringLiteral("Base mayor(m)"), AltMenor, AltMayor, DiamMenor,
                 DiamMayor, Compl},
                anchosSiete, {}, 1, 5, 1,
                {{1, 0, false, QStringLiteral("El base mayor no puede ser menor que la menor en la línea ")},
                 {3, 2, false, MsgAltura},
                 {5, 4, false, MsgDiametro}});
    Enlazar(v[FamTriangulos], ComplejidadesTriangulos);

    // The turn counts in columns 0 and 1 are integer columns and are compared after rounding.
    v[FamEspirales] = Familia(
        "Espirales", "vsEspirales", "TextoComplejidadOmisionEspirales", 5, "Ver espirales",
        {QStringLiteral("N Vueltas menor"), QStringLiteral("N Vueltas mayor"), CircMenor, CircMayor, DiamMenor,
         DiamMayor, Compl},
        cortar(a1550, 7), {true, true, false, false, false, false, false}, 1, 5, 1,
        {{1, 0, true, QStringLiteral("El número de vueltas mayor no puede ser menor que el menor en la línea ")},
         {3, 2, false, MsgCirculo},
         {5, 4, false, MsgDiametro}});
    Enlazar(v[FamEspirales], ComplejidadesEspirales);

    v[FamGanchos] = Familia("Ganchos (estribos abiertos)", "vsGanchos", "TextoComplejidadOmisionGanchos", 3,
                            "Ver ganchos", {AltMenor, AltMayor, DiamMenor, DiamMayor, Compl}, cortar(a1550, 5), {}, 1,
                            3, 1, {{1, 0, false, MsgAltura}, {3, 2, false, MsgDiametro}});
    Enlazar(v[FamGanchos], ComplejidadesGanchos);

    v[FamCirculos] = Familia("Círculos", "vsCirculos", "TextoComplejidadOmisionCirculos", 4, "Ver círculos",
                             {CircMenor, CircMayor, DiamMenor, DiamMayor, Compl}, cortar(a1550, 5), {}, 1, 3, 1,
                             {{1, 0, false, MsgCirculo}, {3, 2, false, MsgDiametro}});
    Enlazar(v[FamCirculos], ComplejidadesCirculos);

    v[FamChipa] =
        Familia("Chipa - paquetes -libres", "vsChipa", "TextoComplejidadOmisionChipa", 11, "Ver chipa - paquete",
                {QStringLiteral("Peso menor (kg)"), QStringLiteral("Peso mayor (kg)"), DiamMenor, DiamMayor, Compl},
                cortar(a1550, 5), {true, true, false, false, false}, 1, 3, 1,
                {{1, 0, true, QStringLiteral("El peso mayor no puede ser menor que el menor en la línea ")},
                 {3, 2, false, MsgDiametro}});
    Enlazar(v[FamChipa], ComplejidadesChipa);

    const QStringList titulosMallas{QStringLiteral("Ancho menor(m)"), QStringLiteral("Ancho mayor(m)"),
                                    QStringLiteral("Longitud menor(mm)"), QStringLiteral("Longitud mayor(mm)"), Compl};
    // Rules are checked in list order, so a row that fails both shows the length message first.
    const std::vector<ReglaOrdenComplejidad> reglasMallas{{3, 2, false, MsgLongitud}, {1, 0, false, MsgAncho}};
    // Meshes start both passes at column 0 and end at column 4, the complexity column, so a row
    // with only a complexity still takes part.
    v[FamMallasEstandar] = Familia("Mallas Estándar", "vsMallasEstandar", "TextoComplejidadOmisionmallasEstandar", 7,
                                   "Ver mallas estándar", titulosMallas, cortar(a1500, 5), {}, 0, 4, 0, reglasMallas);
    Enlazar(v[FamMallasEstandar], ComplejidadesMallasEstandar);
    v[FamMallasEspeciales] =
        Familia("Mallas Especiales", "vsMallasEspeciales", "TextoComplejidadOmisionmallasEspeciales", 8,
                "Ver mallas especiales", titulosMallas, cortar(a1500, 5), {}, 0, 4, 0, reglasMallas);
    Enlazar(v[FamMallasEspeciales], ComplejidadesMallasEspeciales);
    v[FamMallasSuperEspeciales] =
        Familia("mallas Super Especiales", "vsMallasSuperEspeciales", "TextoComplejidadOmisionmallasSuperEspeciales", 9,
                "Ver mallas super especiales", titulosMallas, cortar(a1500, 5), {}, 0, 4, 0, reglasMallas);
    Enlazar(v[FamMallasSuperEspeciales], ComplejidadesMallasSuperEspeciales);

    // Accordions are checked from column 0 but stored from column 1. A row whose only positive
    // value is the lesser branch count is checked and then left out of the table.
    v[FamAcordeones] = Familia(
        "Acordeones", "vsAcordeones", "TextoComplejidadOmisionAcordeones", 10, "Ver acordeones",
        {QStringLiteral("N Ramas menor"), QStringLiteral("N Ramas mayor"), QStringLiteral("Ancho total menor(m)"),
         QStringLiteral("Ancho total mayor(m)"), AltMenor, AltMayor, DiamMenor, DiamMayor, Compl},
        {1000, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1000},
        {true, true, false, false, false, false, false, false, false}, 0, 7, 1,
        {{1, 0, true, QStringLiteral("La cantidad de ramas mayor no puede ser menor que la menor en la línea ")},
         {5, 4, false, MsgAltura},
         {7, 6, false, MsgDiametro}});
    Enlazar(v[FamAcordeones], ComplejidadesAcordeones);

    v[FamPolilineas] = Familia(
        "Polilineas", "vsPolilineas", "TextoComplejidadOmisionPolilineas", 13, "Ver polilineas",
        {QStringLiteral("N Tramos menor"), QStringLiteral("N Tramos mayor"), QStringLiteral("N arcos menor"),
         QStringLiteral("N arcos mayor"), QStringLiteral("Lontitud total menor(m)"),
         QStringLiteral("Longitud total mayor(m)"), DiamMenor, DiamMayor, Compl},
        cortar(a1500, 9), {}, 0, 7, 1,
        {{1, 0, false, QStringLiteral("La cantidad de tramos mayor no puede ser menor que la menor en la línea ")},
         {3, 2, false, QStringLiteral("La cantidad de arcos mayor no puede ser menor que la menor en la línea ")},
         {5, 4, false, QStringLiteral("La longitud total mayor no puede ser menor que la menor en la línea ")},
         {7, 6, false, MsgDiametro}});
    Enlazar(v[FamPolilineas], ComplejidadesPolilineas);
    return v;
}

// Returns true when any column from desde to hasta holds a value above 0, stopping at the row's
// end; zeros and negatives do not count. A standard-bars row {2, 0, 0, 0, 0, 3} takes part over
// columns 1 to 5 through its complexity of 3.
bool TomaParte(const std::vector<double>& valores, int desde, int hasta) {
    for (int c = desde; c <= hasta && c < static_cast<int>(valores.size()); ++c)
        if (valores[size_t(c)] > 0) return true;
    return false;
}

}  // namespace

// Built on the first call and kept for the run; later calls return the same vector.
const std::vector<FamiliaComplejidad>& FamiliasComplejidad() {
    static const std::vector<FamiliaComplejidad> familias = ConstruirFamilias();
    return familias;
}

// The value is narrowed to float first, as the tables store it, then printed with seven
// significant digits, so 0.1 prints as 0.1 rather than the float's longer expansion. With 'g',
// magnitudes of 1e7 and above print in exponent form, such as 1e+07.
QString TextoNumeroComplejidad(double valor) {
    return QString::number(static_cast<double>(static_cast<float>(valor)), 'g', 7);
}

bool RevisarFamilia(IndiceFamilia indice, const GrillaComplejidad& grilla, const QString& textoOmision) {
    const FamiliaComplejidad& f = FamiliasComplejidad()[size_t(indice)];
    const double omision = Val(textoOmision);
    // A negative default is refused before any cell is read, and the table is left as it was.
    if (omision < 0) {
        MsgBox(QStringLiteral("Error en la complejidad por omisión"));
        return false;
    }
    const int columnas = static_cast<int>(f.Titulos.size());
    // Row 0 holds the titles, so data rows run from 1 to Filas - 1, which gives 49 rows for the
    // default of 50. With Filas of 1 or less there are no rows, and a passing check empties the
    // table.
    const int n = grilla.Filas - 1;
    // One extra slot lets rows be indexed by their grid row; slot 0 stays empty.
    std::vector<std::vector<double>> filas(size_t(std::max(n, 0)) + 1);
    for (int r = 1; r <= n; ++r) {
        std::vector<double>& valores = filas[size_t(r)];
        // Each cell goes through float so that the checks see the value the table would store.
        for (int c = 0; c < columnas; ++c) valores.push_back(static_cast<float>(Val(grilla.Celda(r, c))));
    }
    const auto fallar = [](const QString& mensaje) {
        MsgBox(mensaje);
        return false;
    };
    // The first failing row in grid order stops the check with one message, and nothing is
    // replaced.
    for (int r = 1; r <= n; ++r) {
        const std::vector<double>& v = filas[size_t(r)];
        if (!TomaParte(v, f.RevisarDesde, f.RevisarHasta)) continue;
        const QString linea = QString::number(r);
        // An integer column holds 16 bits: a value that does not fit refuses the row.
        for (int c = 0; c < columnas; ++c)
            if (f.Enteros[size_t(c)] && (v[size_t(c)] < -32768.5 || v[size_t(c)] > 32767.5))
                return fallar(QStringLiteral("Un número de la línea ") + linea +
                              QStringLiteral(" está fuera del rango de los números enteros"));
        if (f.Dobleces) {
            // Bends are rounded before the range check: 2.4 passes as 2, while 3 and -1 are
            // refused.
            const int16_t dobleces = CInt(v[0]);
            if (dobleces < 0 || dobleces > 2)
                return fallar(QStringLiteral("La cantidad de dobleces en la línea ") + linea +
                              QStringLiteral(" son incorrectos (entre 0 y 2)"));
        }
        for (const ReglaOrdenComplejidad& regla : f.Reglas) {
            // With rounding, a lesser-column value of 3.4 and a greater-column value of 3.2 both
            // become 3 and pass; without rounding, the same pair fails.
            const double mayor = regla.Redondeados ? CInt(v[size_t(regla.Mayor)]) : v[size_t(regla.Mayor)];
            const double menor = regla.Redondeados ? CInt(v[size_t(regla.Menor)]) : v[size_t(regla.Menor)];
            // The row number follows the message, so a failure in row 4 gives MsgDiametro followed
            // by "4".
            if (mayor < menor) return fallar(regla.Mensaje + linea);
        }
    }
    // The storing pass tests from GuardarDesde rather than RevisarDesde, up to the same last
    // column, so it can keep fewer rows than were checked.
    std::vector<std::vector<double>> guardadas;
    for (int r = 1; r <= n; ++r)
        if (TomaParte(filas[size_t(r)], f.GuardarDesde, f.RevisarHasta)) guardadas.push_back(filas[size_t(r)]);
    // This is reached only when every row passed; the default is stored as float.
    f.Reemplazar(guardadas, static_cast<float>(omision));
    return true;
}
