// Elevation sketch of the hinged connection and its plot file.
#include "stahl_ec3/gelenkanschl/gelsketch.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

GelenkanschlPlotStyle Gelenkanschl_Plot_Style;

double Plot_Gelenkanschl_Sketch(const GelenkanschlRecord *record, FILE *file, int plot_files)
{
    (void)record;
    (void)file;
    (void)plot_files;
    return 0.0;
}

void Reset_Gelenkanschl_Sketch_State(void)
{
    Gelenkanschl_Plot_Style = GelenkanschlPlotStyle{};
}
