#pragma once
// The working state of the schedules: before a schedule is created or opened the program needs no
// elements, one group, today's date, the print settings and the bar-type and mesh-type catalogues.
#include <QString>
#include <cstdint>

// The upload date of the open schedule (day 0 = not uploaded) and its fixed text of 10 characters.
struct FechaSubidaCartilla {
    int16_t Dia = 0;
    int16_t Mes = 0;
    int16_t Ano = 0;
};
extern FechaSubidaCartilla FechaSubida;
// A date of three 16-bit integers (day, month, year) as the schedule's marks keep it.
using FechaMarca = FechaSubidaCartilla;
extern QString TextoSubida;
// The path of the open schedule file.
extern QString NombreArchivoCartilla;
// The picture file of the list logo (general edition).
extern QString ArchivoLogo;
// Kept by the figure catalogue, ABCD and polyline windows while they are open.
extern int16_t VentanaFigurasAbierta;
extern int16_t VentanaABCDAbierta;
extern int16_t VentanaPolilineasAbierta;

// Builds the working state. exito is -1 when the set-up got to its end, 0 when the shared mesh
// catalogue is not there. A catalogue that is there and could not be read is told (once for the same
// reason) and the set-up goes on without its mesh types, marked not read. The fatal cases (missing
// print settings, missing general-edition files, a mesh or bar library of the program folder that
// could not be read) end the program.
void IniciarSesionDeListas(int16_t& exito, int16_t borrarConsecutivos, int16_t olvidarArchivo, int16_t limpiarCabecera,
                           int16_t eleccionLibreria);
// Checks every line of the open schedule against the main catalogues: a line whose bar or mesh type
// is not there is rewritten for the nearest working type, or reported when there is none.
void VerificarDiametrosEnLibreria();
// Removes element e (1..NumeroElementos(0)) of the open schedule: the later elements and their group
// quantities move down one place.
void EliminarElemento(int16_t elemento);
// "\Bodega0" or "\Bodega1" in the editions with two warehouses and the ERP group; else empty.
QString CarpetaBodega();
// The print-settings file name of the edition, and where it may live.
QString NombreArchivoVariablesEdicion(bool& enCarpetaDatos, bool& enCarpetaPrograma);
