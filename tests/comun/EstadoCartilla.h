#pragma once
// Resets the tables that most tests of the schedule share, so each case starts from nothing: the
// bar and mesh catalogues (working, base and from-file copies), the unit system, every list slot,
// the groups, the references, the schemes, the joist tables and the shared error.
void VaciarCatalogosYCartilla();
