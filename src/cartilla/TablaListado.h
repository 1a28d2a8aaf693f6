#pragma once
// The printed table shared by the listing, the element-by-diameter summary grid, the page builders,
// the dispatch file and the DXF export: cell texts with row 0 the titles, each row's number before
// rows were dropped, the per-row layout values of page composition, and the printed columns.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// A printed column of a listing.
struct ColumnaListado {
    float Posicion = 0;  // cm from the table's left edge
    float Ancho = 0;     // cm
    int16_t Valor = 0;   // kept for page composition
    QString Nombre;      // "CANTIDAD", "DIAGRAMA", ..., "RAYA0".."RAYA5"
};

constexpr int MaxColumnasListado = 18;  // printed columns 0..17
constexpr int ColumnaOculta = 18;       // takes the texts of the columns a format does not print

struct TablaImpresa {
    // Textos[row][column], rows 0..NumeroFilasTabla (at least), columns as sized.
    std::vector<std::vector<QString>> Textos;
    std::vector<int16_t> OrdenFilas;
    std::vector<std::array<int32_t, 3>> DisposicionFilas;
    std::array<ColumnaListado, MaxColumnasListado> Columnas;
    int16_t NumeroColumnasTabla = 0;
    int16_t NumeroFilasTabla = 0;

    // Empties the table and sizes it to rows 0..filas and columns 0..columnas (all texts empty).
    void Dimensionar(int filas, int columnas);
    // The cell's text; a cell outside the sized table reads as empty.
    QString Texto(int fila, int columna) const;
    // Writes a cell; a cell outside the sized table is ignored.
    void PonerTexto(int fila, int columna, const QString& texto);
    int FilasDimensionadas() const { return int(Textos.size()); }
    int ColumnasDimensionadas() const { return Textos.empty() ? 0 : int(Textos.front().size()); }
};

extern TablaImpresa TablaListado;
