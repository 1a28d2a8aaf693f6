#pragma once
// What the complexity tables editor shows and checks for each figure family, without its window:
// the grid's columns, the filling of a grid from its table and the check that replaces the table
// from a grid.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One order check of a row: the value of column Mayor must not be less than that of column Menor
// (compared after rounding when Redondeados).
struct ReglaOrdenComplejidad {
    int Mayor = 0;
    int Menor = 0;
    bool Redondeados = false;
    QString Mensaje;  // followed by the row number
};

struct FamiliaComplejidad {
    QString Pestana;                         // tab caption
    QString Grilla;                          // grid object name
    QString TextoOmision;                    // default-complexity text box object name
    QString Etiqueta;                        // label object name
    QString Boton;                           // ACEPTAR button object name
    QString FallaGuardar;                    // "Ver ..." text when saving stops at this family
    QStringList Titulos;                     // column titles
    std::vector<int> Anchos;                 // column widths, twips
    std::vector<bool> Enteros;               // integer columns
    int RevisarDesde = 1, RevisarHasta = 5;  // columns that make a row take part in the check pass
    int GuardarDesde = 1;                    // first such column in the storing pass (same last one)
    bool Dobleces = false;                   // column 0 holds the bends, from 0 to 2
    std::vector<ReglaOrdenComplejidad> Reglas;
    // The table: its default, its rows as grid values, and its replacement.
    std::function<float()> Omision;
    std::function<std::vector<std::vector<double>>()> Filas;
    std::function<void(const std::vector<std::vector<double>>&, float)> Reemplazar;
};

// Where a family sits among the thirteen (the table order of the file).
enum IndiceFamilia {
    FamBarrasEstandar,
    FamEstribos,
    FamGanchos,
    FamCirculos,
    FamEspirales,
    FamTriangulos,
    FamMallasEstandar,
    FamMallasEspeciales,
    FamMallasSuperEspeciales,
    FamAcordeones,
    FamChipa,
    FamBurritos,
    FamPolilineas,
    NumeroFamilias
};

const std::vector<FamiliaComplejidad>& FamiliasComplejidad();

// A grid as the editor reads it: the text of a cell (row 0 the titles) and its number of rows.
struct GrillaComplejidad {
    std::function<QString(int fila, int columna)> Celda;
    int Filas = 50;
};

// The number text a cell or the default box shows: ordinary decimal form with a point (0.5).
QString TextoNumeroComplejidad(double valor);

// Checks a family's grid and default text; when valid the family's table is replaced by the rows
// that take part, in grid order, and its default by the typed one. Otherwise one message names the
// first failure and the table stays as it was.
bool RevisarFamilia(IndiceFamilia familia, const GrillaComplejidad& grilla, const QString& textoOmision);
