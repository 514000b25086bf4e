// Section models as drawing records of an open print-list graphic block:
// every plate strip a filled polygon in the fill colour followed by its
// edges in the line colour, scaled into a box. The caller writes the head
// and the end of the block; only the records between are written here.
//
// A section point (y, z) is written as x = (y_max - y) s + x0,
// y = (z_max - z) s + y0: x runs against the section's y, y upwards.
#pragma once
#include <cstdio>

struct ProfilModel;
struct ProfilDataRecord;

// Fill colour, line colour (red, green, blue each), pen and the second
// attribute of the model pictures; at the start of a run 79, 133, 162, black,
// pen 2 and 0. Round bars keep their own fixed colours.
void Set_Profil_Plot_Attributes(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int pen,
                                int second);
// Nothing without file or model, or when the outline has no width or
// height. Computes the outline (it replaces the solver's current model).
void Plot_Profil_Model(FILE *file, ProfilModel *model, double x0, double y0, double x1, double y1);
// A profile of the database by name; a round bar (letter O) by
// Plot_Round_Bar_Section; nothing for a name not found or a letter without
// model.
void Plot_ProfilData_Section(FILE *file, const char *name, double x0, double y0, double x1, double y1);
// Nothing without file or record or for a diameter that is not positive.
void Plot_Round_Bar_Section(FILE *file, const ProfilDataRecord *rec, double x0, double y0, double x1, double y1);

void Reset_Profil_Plot_State(void);
