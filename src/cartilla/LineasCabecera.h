#pragma once
// The header line and the group line that the schedule file stores and the order exchange files
// begin with. Both only build a text; readers split it and take the fields back by position.
#include <QString>
#include <cstdint>

#include "catalogos/Clientes.h"

// 24 fields: "DDPnnDDCnn", thirteen quoted texts, two numbers, the "xx" placeholder, the approval
// flag, four quoted texts, the indicator flag and the quoted reference.
QString LineaCabecera(const DatosGenerales& datos);
// The quantity of each element 1..NumeroElementos(0) of the open schedule in group g (0..31), each
// in Str form followed by one blank.
QString LineaGrupo(int16_t grupo);
