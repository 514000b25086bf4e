// Section plots of a hinged connection: section A-A (a horizontal cut at the
// height of the secondary beams' webs, seen from above) and sections B-B and
// C-C (vertical cuts through the right and the left secondary beam, looking
// at the main member). They read the calculation's working record
// (gelcalc.h) and the shared drawing style (gelsketch.h), change nothing in
// them, and write one "#SHOWGRAFIC" block each and, with plot_files, their
// plot files. mm_per_cm is the scale of the connection sketch.
#pragma once
#include <cstdio>

void Plot_Section_AA(FILE *file, int plot_files, double mm_per_cm);
void Plot_Sections_BB_CC(FILE *file, int plot_files, double mm_per_cm);
