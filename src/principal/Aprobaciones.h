#pragma once
// Approval of the open schedule and the approvals log. The approval records who approved the
// schedule and when, saves it into its numbered folder and appends one encoded line to the log
// "ClientesOrdenados.dat" of the common-data folder; the report decodes the log into
// "Informe Aprobaciones.txt" and keeps the log from growing without bound.
#include <QString>
#include <cstdint>
#include <functional>

// "Aprobar cartilla".
void AprobarCartilla_Click();
// "Informes de aprobacion".
void InformeAprobacion_Click();

// The plain log line of an approval: number, approver (10 characters), date text and time.
QString LineaRegistroAprobacion(int32_t numero, const QString& aprobador, const QString& fecha, const QString& hora);

// The log keeps at most this many lines; a longer one loses its oldest LineasQuitadasRegistro.
constexpr int32_t MaxLineasRegistroAprobaciones = 10000;
constexpr int32_t LineasQuitadasRegistro = 5000;

// Saves the open schedule into its numbered folder through the save flow (GuardarCartillaEnCarpeta,
// which sets ErrorCompartido when the save fails); true when it was saved.
extern std::function<bool(int16_t protegerSubidas)> GuardarCartillaNumerada;
bool GuardarCartillaPorElFlujoNumerado(int16_t protegerSubidas);
// How long the log's lock is waited for, in milliseconds, when another installation holds it.
extern int EsperaCandadoAprobaciones;
// How the report is opened (the desktop's handler; tests put their own): false when nothing could show
// it, and the user is then told where the report is.
extern std::function<bool(const QString&)> AbrirInformeAprobaciones;
