#pragma once
// Merging an imported mesh library (read into MallasCopia) into the working catalogue Mallas.
// Names are compared exactly: letter case counts.
#include <QString>
#include <cstdint>

// Empty when the import is consistent, else the message of the first name that an imported type
// shares with a working type of other diameters or spacings.
QString RevisarNomenclaturasMallas();
// Merges MallasCopia 1..NumeroMallasCopia into Mallas.
void ImportarTiposDeMalla();
// The first working type other than `omitir` (-1: none) that carries the name; 0 when none.
int16_t BuscarNomenclaturaMallaRepetida(const QString& nombre, int16_t omitir);
// The first working type with exactly the wire geometry of MallasCopia(i); 0 when none.
int16_t BuscarMallaEquivalente(int16_t i);
// Adds the name to working type j unless it carries it; says so when its 30 names are taken.
void AdicionarNomenclaturaMalla(const QString& nombre, int16_t j);
