#pragma once
// The numbered save: a schedule that goes to production gets a schedule number per warehouse and
// operation centre and lives in the warehouse's data folder as Cartillas_KESTRA\<number>.kvz; a
// provisional companion file (.pkvz) beside a schedule file marks it as open elsewhere.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The companion file of ArchivoCartilla; "" when ArchivoCartilla is blank or names no existing file.
QString NombreArchivoProvisional();
bool ExisteArchivoProvisional();
// Deletes the companion file of ArchivoCartilla and, when the schedule was opened from another
// path, that path's companion file too.
void BorrarArchivoProvisional();
// The open file is the numbered file of the current schedule: its folder holds the folder marker
// and its name begins with the schedule number of the current warehouse and centre. False also when
// the marker could not be looked at: `aviso` (when given) then holds the file and the reason, and the
// caller saves nothing rather than save the numbered schedule as a plain one.
bool ArchivoEsDelConsecutivo(QString* aviso = nullptr);
// Gives the schedule a number when it has none (asking first when preguntar is non-zero) and saves
// it into its folder. Refusals and failures set ErrorCompartido after their message.
void AsignarNumeroCartilla(int16_t preguntar);
// Saves the numbered schedule into the schedules folder of its warehouse (and of centre 0 for a
// chosen centre). A folder that cannot be made or a file that cannot be written is told by message
// and sets ErrorCompartido; the schedule, its file name and the numbering stay as they were.
void GuardarCartillaEnCarpeta(int16_t revisarSubida);

// The number labels of the element editor, per warehouse: caption and colour (RGB).
struct TitulosCartilla {
    std::array<QString, 2> Pedido;
    std::array<QString, 2> Cotizacion;
    std::array<int32_t, 2> Color{};
};
// Builds the labels; the element editor registers MostrarTitulos to show them.
TitulosCartilla CalcularTitulosCartilla();
extern std::function<void(const TitulosCartilla&)> MostrarTitulos;
void MostrarTituloCartilla();
// The operation-centre chooser: a modal window that leaves its choice in CentroActual.
extern std::function<void()> MostrarFormaCentroOperacion;
