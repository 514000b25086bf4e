// Thin-walled solver: queries on the outline (segment points and walks,
// points of a line, section extent) and the transform of the whole model.
#pragma once
#include "kvixextr/dwqb/dwqboutl.h"

struct DwqbLine;

void Calc_DWQB_Outline_Segment_Point(double xi, const DwqbOutlineSegment *s, double *y, double *z);
int Walk_DWQB_Outline_Segment(const DwqbOutlineSegment *s, int n, DwqbSegmentCallback cb, void *user);
int Walk_DWQB_Outline_Segment_Checked(const DwqbOutlineSegment *s, int n, DwqbSegmentCallback cb, void *user);
double Calc_DWQB_Outline_Segment_Length(const DwqbOutlineSegment *s);
void Calc_DWQB_Line_Outline_Point(const DwqbLine *line, double xi, double side, double *y, double *z);
const DwqbLine *Calc_DWQB_Line_Centre_Point(const DwqbLine *line, double xi, double *y, double *z);
void Calc_DWQB_Line_Point_Parameters(const DwqbLine *line, double y, double z, double *xi, double *side);
int Get_DWQB_Line_Plate_Strip(int id, int *i0, int *i1, int *i2, int *i3, int *i4, double *d0, double *d1,
                              double *d2, double *d3);
// Returns 0, or the error code of the winged-edge structure or the outlines
// when the extent had to come from outlines that could not be built.
int Get_DWQB_Section_Extent(double *y_min, double *z_min, double *y_max, double *z_max);
void Transform_DWQB_Model(const double transform[3]);
int Walk_DWQB_Outline_Range(const DwqbOutlineSegment *segments, double from, double to, DwqbSegmentCallback cb,
                            void *user);

// Scan record of Scan_DWQB_Line_Outline: the outline points of one line at
// a line parameter on both faces, with their extremes.
struct DwqbOutlineScan {
    int line_id;
    double xi;
    double side;
    int count;       // points across the thickness (at least 2)
    int found;
    double y_min, y_max, z_min, z_max;
};
int Scan_DWQB_Line_Outline(DwqbLine *line, int kind, void *user);
