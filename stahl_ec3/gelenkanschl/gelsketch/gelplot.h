// Section plots of a hinged connection: A-A, a horizontal cut through the
// joint at the height of the secondary beams' webs seen from above, and B-B
// (right side) and C-C (left side), vertical cuts through each secondary beam
// close to the main member looking at it. Each view is one "#SHOWGRAFIC"
// block of the print list and, with the plot-file flag, one plot file
// ("%s%03da.SPF", "%s%03db.SPF", "%s%03dc.SPF"). They take the drawing style
// of the connection sketch (gelsketch.h).
//
// A-A takes the connection sketch's scale, or a smaller one that keeps the
// whole view (the main member, the secondary beams and their connecting parts,
// a wide end plate included) within 16 cm by A_A_MAX_HEIGHT cm; nothing of it
// is drawn outside its frame.
constexpr double A_A_MAX_HEIGHT = 12.0;
//
// x is the connection sketch's scale in mm per cm of paper; below 0.001 (or
// not a finite number), without a record or a file, or with the style's cut
// line switched off nothing is written at all. The record is not changed.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>

//
// The calculation's step draws the working record (Get_Gelenkanschl_Work);
// the _Of_Record forms draw the record given.
void Plot_Section_AA(FILE *file, int plot_files, double x);
void Plot_Section_AA_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x);
// B-B and C-C take the sketch's scale or a smaller one that fits the page,
// side by side from the style's section_x_offset while they fit.
void Plot_Sections_BB_CC(FILE *file, int plot_files, double x);
void Plot_Sections_BB_CC_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x);
