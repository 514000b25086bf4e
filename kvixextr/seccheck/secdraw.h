// Screen drawing of section models: the section scaled into a box of the
// screen, every plate strip filled in the fill colour and outlined in the
// line colour, optionally with the host's rulers around it. Round bars,
// which have no model, are drawn as a 60-sided polygon.
//
// A section point (y, z) lies at pixel x = x0 + (y_max - y) s, pixel
// y = y0 + (z - z_min) s (truncated), s the larger scale that fits the
// section into the box: the section's y runs from right to left, z down.
#pragma once

struct ProfilModel;
struct ProfilDataRecord;

// Passed for a colour: the default colour of that slot.
enum { PROFIL_DRAW_DEFAULT_COLOUR = 0x40000000 };

// Fill colour, line colour, ruler switch (0 no rulers) and the two ruler
// colours, as colour indices of the host (pxFgc); each colour given as
// PROFIL_DRAW_DEFAULT_COLOUR becomes the nearest host colour of its default
// (fill 129, 157, 186; line black; rulers 237, 228, 203 and 168, 137, 57).
// At the start of a run every colour is its default and the rulers are on.
void Set_Profil_Draw_Colours(int fill, int line, int rulers, int ruler1, int ruler2);
// The colours in force (defaults resolved to host colours).
void Get_Profil_Draw_Colours(int *fill, int *line, int *rulers, int *ruler1, int *ruler2);
// Nothing without a model.
void Draw_Profil_Model(ProfilModel *model, int x0, int y0, int x1, int y1);
// Computes the model's outline (it replaces the solver's current model) and
// draws it; nothing, not even rulers, when the outline has no width or height.
void Draw_Profil_Model_Into_Box(ProfilModel *model, int x0, int y0, int x1, int y1);
// A profile of the database by name: through its model, a round bar (letter
// O) as a polygon; nothing for a name not found or a letter without model.
void Draw_ProfilData_Section(const char *name, int x0, int y0, int x1, int y1);
// A round bar of the diameter value 0; nothing for a diameter that is not
// positive and finite.
void Draw_Round_Bar_Section(const ProfilDataRecord *rec, int x0, int y0, int x1, int y1);

// The transform of the last drawing, handed to the host's rulers.
int Map_Ruler_Y_To_Pixel(double y);
int Map_Ruler_Z_To_Pixel(double z);
double Map_Pixel_X_To_Ruler(int px);
double Map_Pixel_Y_To_Ruler(int py);

void Reset_Profil_Draw_State(void);
