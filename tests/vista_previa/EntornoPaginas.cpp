// The page tests' fixture, shared with this folder's tests.
#include "paginas/EntornoPaginas.cpp"  // NOLINT(bugprone-suspicious-include)
