// Value diagrams along a member axis (internal forces of a beam): the ordinates
// at stations along the axis as a filled polygon, the values at the ends and at
// local extremes, sign circles where the slope changes sign, the axis and an
// optional dashed line beside it.
#pragma once

struct PlotDiagram {
    char name[12];       // copied with the record; not drawn
    int fill;            // fill pattern of the polygon; negative: the current one
    double x1, y1;       // start of the axis (world)
    double x2, y2;       // end of the axis
    int fibre_line;      // not 0: dashed line 0.1 cm beside the axis
    int reserve;         // copied with the record; not drawn
    int count;           // number of stations
    double *positions;   // distance of each station from the start (world)
    double *values;      // value at each station
    double scale;        // world length of the ordinate per unit of value
    double text_offset;  // distance of the value texts from the diagram, cm
    int decimals;        // decimals of the value texts
    int sign_flag;       // not 0: positive values to the right of the axis direction
};

// Defaults and both arrays of count zeros (null for count 0 or less).
void Init_Plot_Diagram(PlotDiagram *diagram, int count);
// Every field; the destination's arrays are grown to the source's count.
void Copy_Plot_Diagram(PlotDiagram *destination, const PlotDiagram *source);
void Free_Plot_Diagram(PlotDiagram *diagram);
// Nothing for an axis shorter than 1 mm on the page or without stations. A
// station beyond the axis is drawn at its end.
void Plot_Diagram(const PlotDiagram *diagram);
