// Section plots A-A, B-B and C-C of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelplot.h"

void Plot_Section_AA(FILE *file, int plot_files, double mm_per_cm)
{
    (void)file;
    (void)plot_files;
    (void)mm_per_cm;
}

void Plot_Sections_BB_CC(FILE *file, int plot_files, double mm_per_cm)
{
    (void)file;
    (void)plot_files;
    (void)mm_per_cm;
}
