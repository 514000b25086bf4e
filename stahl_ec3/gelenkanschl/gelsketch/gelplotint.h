// What the section plots share (gelplot*.cpp): the text alignment codes,
// the plot helpers, and the view B-B (C-C) with the boxes its texts keep
// clear of one another, and the texts' placement (gelplotlabel.cpp) that
// the views' drawing (gelplotbc.cpp) calls. Internal to gelplot*.cpp.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <string>
#include <vector>

namespace gelplot {

// Text placements of Plot_Aligned_Text.
enum { V_BOTTOM = 0, V_TOP = 2, V_MIDDLE = 4, H_RIGHT = 1, H_LEFT = 3, H_CENTRE = 4 };

// gelplot.cpp: the side's kind, the colour, the plot file's pen and the
// dash pattern.
bool is_hollow(const GelenkanschlSide &s);
int black();
bool plotting();
void spf_pen(int pen);
void dash(bool on);

// A view B-B (C-C) in mm of the connection, y down the page.
struct ViewBC {
    const GelenkanschlRecord *rec;
    const GelenkanschlSide *s;
    int index;          // 0 side 1 (B-B), 1 side 2 (C-C)
    double X, Z, u;     // view width and height, mm per cm
    double xm, yh;      // NT axis, main member's top edge
    double ht1, ht2;    // the main beam's drawn top and bottom edges
    double yn, y1, y2;  // NT top edge, connector's top and bottom end
    double w;           // connector's half width
    double fx1, fy1, fx2, fy2; // the frame: fx1 < fx2, fy1 (top) < fy2
};

// A box of the view in mm: x1 < x2, y1 < y2.
struct BoxBC {
    double x1, y1, x2, y2;
    bool meets(const BoxBC &o) const
    {
        return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2;
    }
};

// gelplotlabel.cpp: the texts of B-B (C-C) and their boxes.
BoxBC bc_text_box(double x, double y, int va, int ha, const char *text, double u);
void bc_gap(const BoxBC &b, double u);
void bc_text(const ViewBC &v, double x, double y, int va, int ha, const char *text);
std::string bc_profile_name(const SteelProfile &p);
void bc_name(const ViewBC &v, const SteelProfile &p, double x, double y, int va, int ha);
void bc_weld(const ViewBC &v, double x, double y, double a, int k, bool head);
void bc_end_plate_weld(const ViewBC &v, double x, double y, int k, BoxBC *box);
void bc_plate_label(const ViewBC &v, double x, double y, double a, double b, double c);
void bc_end_plate_label(const ViewBC &v, const std::vector<BoxBC> &numbers);
// the bolts at the secondary beam: their rows, ends and rows' labels
int bolt_row_count(int n);
void bc_bolt_ends(const ViewBC &v, double *x1, double *x2);
double bc_row_label_x(const ViewBC &v, int *ha);
// the bolts at the main beam with their numbers, clear of the weld marks'
// labels; the numbers' boxes into numbers
void bc_ht_bolts(const ViewBC &v, const std::vector<BoxBC> &labels, std::vector<BoxBC> &numbers);

} // namespace gelplot
