#pragma once
// The last-used catalogue and settings files, written into the program folder when the program
// ends so that the next start finds the working tables and print settings again.

// Writes "ultimo.brr" (working bar table), "ultimo.mll" (working mesh table) and "ultimo.KstImp"
// (print settings) into the program folder; the three paths stay set to these files. Failures are
// reported by the writers.
void GuardarUltimosArchivos();
