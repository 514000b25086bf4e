// Pictures and print texts of imported sections: a screen box drawn from the
// PICTURE block of the section's text, and the print-list texts (graphic and
// table blocks written straight into the print-list file) of thin-walled
// sections (picture of the lines and nodes, point and line tables) and of
// thick-walled sections (their values). Lengths of the text are in cm.
//
// Mode bits of the prints: 1 the extended print (line rows and section
// values), 2 also the shear centre and the warping values, 4 without the
// title lines, 8 dimensions in mm instead of cm.
#pragma once
#include <cstdio>

struct QimportSection;

// The key number of the thin-walled picture block is height x width x key
// (the key 1710 unless set).
void Set_Qimport_Picture_Key(int value);

// Fills the box with the background and draws the section's picture into
// it (kind filter 3: both kinds, else only the section's own kind), scaled
// so that the picture's unit square fills the box less the margin. The
// foreground colour and the viewport are restored.
void Draw_Qimport_Section_Picture(const QimportSection *section, int x1, int y1, int x2, int y2, int margin,
                                  int kind_filter);

// An axis arrow of the print graphic from the start towards the target over
// half the smallest distance to the window's edges, with its label.
void Plot_Qimport_Axis_Arrow(FILE *file, double start_y, double start_z, double target_y, double target_z,
                             const char *label, double y_low, double y_high, double z_low, double z_high,
                             double scale, double size);

// The plain print of a thin-walled section: nothing when its text or its
// NODES or LINES block cannot be read or a line names a missing node.
void Print_Qimport_Thin_Section(FILE *file, const QimportSection *section, int mode);
// The extended print; the plain one for a section without text or NEWLINES.
void Print_Qimport_Thin_Section_Ex(FILE *file, const QimportSection *section, int mode);
void Print_Qimport_Section(FILE *file, const QimportSection *section);
void Print_Qimport_Section_Mode(FILE *file, const QimportSection *section, int mode);
// The values table of a thick-walled section.
void Print_Qimport_Thick_Section(FILE *file, const QimportSection *section);
// Every marked section in list order.
void Print_Marked_Qimport_Sections(FILE *file, int mode);
void Print_Marked_Qimport_Sections_Default(FILE *file);

// The start of a run: the key 1710.
void Reset_Qimport_Picture_State(void);
