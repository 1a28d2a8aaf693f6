#pragma once
// The complexity tables of the bending work. Until they are in place, reading them is a stand-in
// (ComplejidadesProvisional.cpp) that reads nothing.

// Reads the complexity tables.
void LeerComplejidades();
