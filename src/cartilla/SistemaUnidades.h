#pragma once
// Bringing the catalogues and the open schedule to the unit system just set from a library title.

// Called right after PesoEnLibras and LongitudEnPies have been set from a bar library's title line:
// converts the tables when the weight unit now set differs from the one they are in.
void ActualizarSistemaDeUnidades();
