#pragma once
// The catalogue code of a line's material, as the ERP and the complexity export name it.
#include <QString>

// The line analysed into record 0 (stopping at the first refused check); whatever the answer, the
// code comes from the record: a mesh sheet of its type's standard size takes the standard sheet
// reference, a special sheet the special one, any other sheet the super-special one; straight stock
// of a bar type takes the reference of its standard length for the weights basis in force (the coil
// reference for coils and packages); any other bar line the bent-bar reference for that basis.
// Trimmed; empty when the line names no bar or mesh type.
QString CodigoMaterialDeLaLinea(const QString& linea);
