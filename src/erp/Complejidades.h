#pragma once
// The bending-complexity tables: one table per figure family, each a list of rows (inclusive ranges
// of the sizes that matter for the family, and the grade they give) and a default grade for lines
// that no row fits. They live for the whole run, are read from "complejidades.txt" of the program
// folder at start-up and written back only by the tables editor.
#include <QString>
#include <cstdint>
#include <vector>

struct FilaComplejidadBarrasEstandar {
    int16_t Dobleces = 0;                        // number of bends, 0 to 2
    float LongitudMenor = 0, LongitudMayor = 0;  // m
    float DiametroMenor = 0, DiametroMayor = 0;  // mm
    float Complejidad = 0;
};
struct FilaComplejidadEstribos {
    float AnchoMenor = 0, AnchoMayor = 0, AlturaMenor = 0, AlturaMayor = 0, DiametroMenor = 0, DiametroMayor = 0;
    float Complejidad = 0;
};
struct FilaComplejidadGanchos {
    float AlturaMenor = 0, AlturaMayor = 0, DiametroMenor = 0, DiametroMayor = 0, Complejidad = 0;
};
struct FilaComplejidadCirculos {
    float DiametroCirculoMenor = 0, DiametroCirculoMayor = 0, DiametroMenor = 0, DiametroMayor = 0, Complejidad = 0;
};
struct FilaComplejidadEspirales {
    int16_t VueltasMayor = 0;  // the upper bound first in memory; files and grids put the lower first
    int16_t VueltasMenor = 0;
    float DiametroCirculoMenor = 0, DiametroCirculoMayor = 0, DiametroMenor = 0, DiametroMayor = 0;
    float Complejidad = 0;
};
struct FilaComplejidadTriangulos {
    float BaseMenor = 0, BaseMayor = 0, AlturaMenor = 0, AlturaMayor = 0, DiametroMenor = 0, DiametroMayor = 0;
    float Complejidad = 0;
};
struct FilaComplejidadMallas {
    float AnchoMenor = 0, AnchoMayor = 0, LongitudMenor = 0, LongitudMayor = 0, Complejidad = 0;
};
struct FilaComplejidadAcordeones {
    int16_t RamasMenor = 0, RamasMayor = 0;
    float AnchoTotalMenor = 0, AnchoTotalMayor = 0, AlturaMenor = 0, AlturaMayor = 0;
    float DiametroMenor = 0, DiametroMayor = 0, Complejidad = 0;
};
struct FilaComplejidadChipa {
    int16_t PesoMenor = 0, PesoMayor = 0;  // kg
    float DiametroMenor = 0, DiametroMayor = 0, Complejidad = 0;
};
struct FilaComplejidadBurritos {
    float AnchoMenor = 0, AnchoMayor = 0, AlturaMenor = 0, AlturaMayor = 0, DiametroMenor = 0, DiametroMayor = 0;
    float Complejidad = 0;
};
struct FilaComplejidadPolilineas {
    float TramosMenor = 0, TramosMayor = 0, ArcosMenor = 0, ArcosMayor = 0;
    float LongitudTotalMenor = 0, LongitudTotalMayor = 0, DiametroMenor = 0, DiametroMayor = 0;
    float Complejidad = 0;
};

// One family table: rows 1 to NumeroFilas of Filas (slot 0 is never read).
template <typename Fila>
struct TablaComplejidades {
    std::vector<Fila> Filas = std::vector<Fila>(1);
    int16_t NumeroFilas = 0;
    float ComplejidadPorOmision = 0;
};

// The thirteen tables, in the order the file holds them.
extern TablaComplejidades<FilaComplejidadBarrasEstandar> ComplejidadesBarrasEstandar;
extern TablaComplejidades<FilaComplejidadEstribos> ComplejidadesEstribos;
extern TablaComplejidades<FilaComplejidadGanchos> ComplejidadesGanchos;
extern TablaComplejidades<FilaComplejidadCirculos> ComplejidadesCirculos;
extern TablaComplejidades<FilaComplejidadEspirales> ComplejidadesEspirales;
extern TablaComplejidades<FilaComplejidadTriangulos> ComplejidadesTriangulos;
extern TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasEstandar;
extern TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasEspeciales;
extern TablaComplejidades<FilaComplejidadMallas> ComplejidadesMallasSuperEspeciales;
extern TablaComplejidades<FilaComplejidadAcordeones> ComplejidadesAcordeones;
extern TablaComplejidades<FilaComplejidadChipa> ComplejidadesChipa;
extern TablaComplejidades<FilaComplejidadBurritos> ComplejidadesBurritos;
extern TablaComplejidades<FilaComplejidadPolilineas> ComplejidadesPolilineas;

// Every table empty with a default of 0, as at program start.
void VaciarComplejidades();

// The path of the file: the program folder and "complejidades.txt".
QString RutaComplejidades();
// Reads the file into the thirteen tables. A missing file changes nothing and says nothing. A file
// that is damaged or ends early is read as far as it goes: the tables read whole keep what they
// read, the table where the damage lies keeps the rows read before it, the tables after it are left
// empty with a default of 0, and one message names the file. A file that is there but could not be
// looked at or read whole is told with its reason; the tables keep what they held and stay not read.
void LeerComplejidades();
// Set while the file is there but its last read failed: the message that names it and the reason.
// Any later read that succeeds, or finds the file surely gone, clears it.
extern QString ComplejidadesNoLeidas;
// Whether the tables in memory may be taken for the file's: true at once when the last read did not
// fail; else the file is read again first (a read that fails again tells the reason).
bool ComplejidadesLeidas();
// Writes the thirteen tables over the file (the previous file stays when the write fails, and a
// message names it). True when written. While the file could not be read, nothing is written: the
// file is read again first, and a read that fails again tells the reason, while one that now succeeds
// puts the file's tables in place of those in memory, says so and sets `releidas` (the tables shown
// must be shown again); the next save then goes ahead. A file that is surely gone by then is written.
bool GuardarComplejidades(bool* releidas = nullptr);

// A field of a row: an integer or a single-precision member.
struct CampoComplejidad {
    int16_t* Entero = nullptr;
    float* Real = nullptr;
    double Valor() const { return Entero ? *Entero : static_cast<double>(*Real); }
};
// The fields of a row in the order of the file (CamposArchivo) and of the editor's grid columns
// (CamposGrilla). Only the standard bars differ: the file puts the diameters before the lengths.
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadBarrasEstandar& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadEstribos& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadGanchos& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadCirculos& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadEspirales& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadTriangulos& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadMallas& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadAcordeones& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadChipa& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadBurritos& f);
std::vector<CampoComplejidad> CamposArchivo(FilaComplejidadPolilineas& f);
std::vector<CampoComplejidad> CamposGrilla(FilaComplejidadBarrasEstandar& f);
template <typename Fila>
std::vector<CampoComplejidad> CamposGrilla(Fila& f) {
    return CamposArchivo(f);
}

// Row readers: the row text split at blanks and commas, field k of the file order into its member
// (integer members rounded, halves to the even neighbour); a missing field reads 0, extra fields
// are ignored.
FilaComplejidadBarrasEstandar LeerFilaComplejidadBarrasEstandar(const QString& texto);
FilaComplejidadEstribos LeerFilaComplejidadEstribos(const QString& texto);
FilaComplejidadGanchos LeerFilaComplejidadGanchos(const QString& texto);
FilaComplejidadCirculos LeerFilaComplejidadCirculos(const QString& texto);
FilaComplejidadEspirales LeerFilaComplejidadEspirales(const QString& texto);
FilaComplejidadTriangulos LeerFilaComplejidadTriangulos(const QString& texto);
FilaComplejidadMallas LeerFilaComplejidadMallas(const QString& texto);
FilaComplejidadAcordeones LeerFilaComplejidadAcordeones(const QString& texto);
FilaComplejidadChipa LeerFilaComplejidadChipa(const QString& texto);
FilaComplejidadBurritos LeerFilaComplejidadBurritos(const QString& texto);
FilaComplejidadPolilineas LeerFilaComplejidadPolilineas(const QString& texto);
// Row writers: each field of the file order in its Str form (leading blank or "-", no zero before
// the point, seven significant digits) followed by one blank.
QString TextoFilaComplejidadBarrasEstandar(const FilaComplejidadBarrasEstandar& fila);
QString TextoFilaComplejidadEstribos(const FilaComplejidadEstribos& fila);
QString TextoFilaComplejidadGanchos(const FilaComplejidadGanchos& fila);
QString TextoFilaComplejidadCirculos(const FilaComplejidadCirculos& fila);
QString TextoFilaComplejidadEspirales(const FilaComplejidadEspirales& fila);
QString TextoFilaComplejidadTriangulos(const FilaComplejidadTriangulos& fila);
QString TextoFilaComplejidadMallas(const FilaComplejidadMallas& fila);
QString TextoFilaComplejidadAcordeones(const FilaComplejidadAcordeones& fila);
QString TextoFilaComplejidadChipa(const FilaComplejidadChipa& fila);
QString TextoFilaComplejidadBurritos(const FilaComplejidadBurritos& fila);
QString TextoFilaComplejidadPolilineas(const FilaComplejidadPolilineas& fila);

// The grade of one definition line: the line is analysed into record 0 (checking on after an
// error), its figure type picks the family, and the first row whose ranges all hold the line's
// values gives the grade; no fitting row gives the family's default, a figure type outside the
// thirteen families gives 2. Leaves the analysis in record 0 and the shared field arrays changed.
float ComplejidadDeLaBarra(const QString& linea);
