#pragma once
// Item codes: the catalogue code and unit of a line's material, the codes composed from the lines of
// welded meshes cut to measure, joists, dowel baskets and pile cages (equal products get equal
// codes), and the wire-rod code of a mesh wire.
#include <QString>

// The line analysed into record 0 (stopping at the first refused check); whatever the answer, the
// code comes from the record: a mesh sheet of its type's standard size takes the standard sheet
// reference, a special sheet the special one, any other sheet the super-special one; straight stock
// of a bar type takes the reference of its standard length for the weights basis in force (the coil
// reference for coils and packages); any other bar line the bent-bar reference for that basis.
// Trimmed; empty when the line names no bar or mesh type.
QString CodigoMaterialDeLaLinea(const QString& linea);
// The 4-character unit of the line's material: the sheet unit of the mesh line's kind ("KGS" when it
// was never set), the coil unit for coils and packages, the straight-stock unit for standard
// lengths, the bent-bar unit otherwise. Empty for a line that names no type.
QString UnidadDeLaLinea(const QString& linea);

// Composed codes; each is empty unless the line checks and is of its kind.
// Mesh: "CCQ_" (square) or "CCR_", wire diameters in tenths of mm and spacings in mm; a sheet that is
// not of standard size adds "E"/"SE" (equal wires) or its size in cm (and overhangs, super-special).
QString CodigoItemRefuerzo(const QString& linea);
// Joist: reference, "_" and the length in mm ("J45A1_5300").
QString CodigoItemJoist(const QString& linea);
// Dowel basket: dowel bar, "_", L, h and b in mm, "_W" and the gross weight in grams.
QString CodigoItemPasajunta(const QString& linea);
// Pile cage: bar of the first section, "D", diameter in mm, "_W" net weight and "L" cage length.
QString CodigoItemPilote(const QString& linea);
// Wire rod: "VG" and the diameter in hundredths of mm (last 4 digits, or 3 for sub-codes other than 0
// and 206).
QString CodigoVGSegunDiametro(float diametro);
