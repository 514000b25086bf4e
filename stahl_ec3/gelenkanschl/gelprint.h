// Geometry and result print sections of a hinged connection: the geometry of
// one side in the input echo, the load combinations ("Schnittgrößen im
// Gelenk"), the governing utilisation with the final verdict ("Maximale
// Ausnutzung") and, in the tabular results mode, the result table of a typed
// connection ("Ergebnistabelle") or the table of utilisations
// ("Ausnutzungen"). Each writes only into an open print-list file.
#pragma once
#include <cstdio>

struct GelenkanschlRecord;
struct GelenkanschlSide;

// Nothing for an absent side or without a file.
void Print_Side_Geometry(const GelenkanschlSide *side, int kind, int common_fastener, int common_material,
                         int required_thickness_mode, int connection_plate, FILE *file, int level, int extra_info);
// Nothing without a file, for a table without rows, or when the only row
// carries no load.
void Print_Gelenklasten(const GelenkanschlRecord *record, FILE *file, int level);
// These three read the calculation's working record (Get_Gelenkanschl_Work).
void Print_Max_Utilisation(FILE *file, int level);
void Print_Result_Table(FILE *file);
void Print_Utilisation_Table(FILE *file);
