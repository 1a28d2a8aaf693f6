#pragma once
// The unit system of the tables and the open schedule.

// Weights in pounds instead of kilograms.
extern bool PesoEnLibras;
// Lengths in feet instead of metres.
extern bool LongitudEnPies;
