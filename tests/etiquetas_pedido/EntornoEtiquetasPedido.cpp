// The label tests' fixture and readers, shared with this folder's program.
#include "etiquetas/EntornoEtiquetas.cpp"
