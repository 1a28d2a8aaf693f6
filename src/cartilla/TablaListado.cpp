/*
 * Holds the shared printed table with its sizing and bounds-checked cell access. Dimensionar must
 * run before texts are written, because PonerTexto drops, and Texto reads as empty, any cell
 * outside the sized rows and columns.
 */
#include "cartilla/TablaListado.h"

TablaImpresa TablaListado;

void TablaImpresa::Dimensionar(int filas, int columnas) {
    // A negative count clamps to 0, and the +1 makes the last index inclusive: filas = 3 gives
    // four rows, 0..3.
    const size_t nf = size_t(filas < 0 ? 0 : filas) + 1;
    const size_t nc = size_t(columnas < 0 ? 0 : columnas) + 1;
    Textos.assign(nf, std::vector<QString>(nc));
    OrdenFilas.assign(nf, 0);
    DisposicionFilas.assign(nf, {0, 0, 0});
    // Resizing also clears the printed columns, so they must be set again after each Dimensionar.
    Columnas.fill(ColumnaListado{});
}

QString TablaImpresa::Texto(int fila, int columna) const {
    if (fila < 0 || columna < 0 || size_t(fila) >= Textos.size()) return QString();
    const auto& f = Textos[size_t(fila)];
    if (size_t(columna) >= f.size()) return QString();
    return f[size_t(columna)];
}

void TablaImpresa::PonerTexto(int fila, int columna, const QString& texto) {
    if (fila < 0 || columna < 0 || size_t(fila) >= Textos.size()) return;
    auto& f = Textos[size_t(fila)];
    if (size_t(columna) >= f.size()) return;
    f[size_t(columna)] = texto;
}
