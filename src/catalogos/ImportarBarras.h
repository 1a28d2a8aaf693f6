#pragma once
// Merging an imported bar library (read into BarrasCopia) into the working catalogue Barras.
// Names are compared exactly here: letter case counts.
#include <QString>
#include <cstdint>

// Empty when the import is consistent, else the text of the first name that two types share with
// different properties.
QString RevisarNomenclaturasBarras();
// Merges BarrasCopia 1..NumeroBarrasCopia into Barras.
void ImportarTiposDeBarra(int16_t mostrarMensajes);
// Adds the name to type k unless it carries it already; `adicionada` says whether it was added.
void AdicionarNomenclaturaBarra(const QString& nombre, int16_t k, int16_t& adicionada, int16_t mostrarMensajes);
// The first type of Barras with the same area, diameter, Fy and hooks as BarrasCopia(i); 0 when none.
int16_t BuscarBarraEquivalente(int16_t i);
// A type of Barras other than `omitir` (-1: none left out) that carries the name; 0 when none.
int16_t BuscarNomenclaturaBarraRepetida(const QString& nombre, int16_t omitir);
