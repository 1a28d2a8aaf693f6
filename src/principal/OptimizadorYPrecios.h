#pragma once
// The optimiser and price commands of the main window.

// "&Optimizador": the cutting optimiser on the program folder's stock file "ALMACEN.ALM", then its
// result window. The optimiser reads and writes in the data folder of the current warehouse at
// centre 0, which points at the program folder while it runs and is given back afterwards.
void Optimizador_Click();
// "Pre&cios": prices an approved schedule and shows the priced schedule.
void Precios_Click();
