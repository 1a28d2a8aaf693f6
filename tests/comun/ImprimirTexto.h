#pragma once
// Test failures show a QString as the quoted text it holds.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }
