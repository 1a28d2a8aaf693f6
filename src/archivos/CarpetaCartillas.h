#pragma once
// Where the files about the open schedule go: the folder the file dialogs start in and the name the
// files made from the schedule take.
#include <QString>

// The folder of the open schedule file; else the schedules folder of the current warehouse in the
// data directory, else that data folder, else the program folder. A local path.
QString CarpetaDeLaCartilla();
// The name of the open schedule for the files made from it: its file's name without the extension;
// for a schedule without file its work name, with every character a file name cannot hold replaced
// by "_"; "" when it has neither.
QString NombreBaseCartilla();
