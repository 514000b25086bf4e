// What the parts of the hinged-connection sketch share (gelsketch*.cpp): the
// text alignment codes, the sketch record Sk with the side being drawn, and
// the pieces each part draws or measures for the others. Internal to
// gelsketch*.cpp.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstddef>

namespace gelsketch {

enum { V_BOTTOM = 0, V_TOP = 2, V_MIDDLE = 4, H_RIGHT = 1, H_LEFT = 3, H_CENTRE = 4 };

// The whole sketch: record, scale and placement; one side at a time is
// drawn through offsets d from the main beam's axis (x = xa + sg d) with its
// outer edge at E (an offset).
struct Sk {
    const GelenkanschlRecord *rec;
    const GelenkanschlModel *md;
    double f;       // cm per mm
    double u;       // mm per cm
    double reach[2];
    double width, depth, xa, yh; // drawing width and depth, main beam's axis and top edge
    double lm, rm, tm, bm;       // margins in cm
    double chains;               // cm below the drawing held by the dimension chains
    int legend_rows;             // rows of the legend band below them (0.4 cm each)
    bool cleat_in_legend;        // the cleat's name is a row of the legend band
    int hinge_off;               // the hinge marks off their axes (hinge_offsets)
    // the side being drawn
    int index;
    double sg;
    const GelenkanschlSide *s;
    double X(double d) const { return xa + sg * d; }
    int h(int code) const
    {
        if (sg > 0.0)
            return code;
        return code == H_LEFT ? H_RIGHT : code == H_RIGHT ? H_LEFT : code;
    }
    int dir(int k) const { return sg > 0.0 ? k : k ^ 1; }
    // Makes side i the side being drawn.
    void select(int i)
    {
        index = i;
        sg = i == 0 ? 1.0 : -1.0;
        s = &md->side[i];
    }
    double cm(double c) const { return c * u; }
    double F() const { return md->face_distance; }
    double E() const { return reach[index]; }
    double yt() const { return yh + s->h_o; }        // the beam's top edge
    double yb() const { return yt() + s->nt_profile.h; }
    double yp() const { return yt() + s->ue_o; }     // the connecting part's top edge
};

// gelsketch.cpp: the colour, the plot file, the side's kind and extents, the
// notches and the legend band's rows.
int black();
bool plotting();
bool is_hollow(const GelenkanschlSide &s);
double part_thickness(int kind, const GelenkanschlSide &s);
bool top_notch(const GelenkanschlSide &s);
bool bottom_notch(const GelenkanschlSide &s);
double legend_row_y(const Sk &k, int r);

// gelsketchside.cpp: the secondary beam's side, its labels, the end plate's
// weld mark and the bolt rows and columns.
double label_width(const char *text);
bool cleat_label(const GelenkanschlSide &s, char *text, size_t size);
double weld_mark_height(const Sk &k, double y1, double y2);
int column_count(int n);
int nt_columns(const Sk &k, double d[]);
int nt_rows(const Sk &k, double y[]);
int ht_rows(const Sk &k, const GelenkanschlSide &s, double y[]);
void draw_tube(const Sk &k);
void draw_side(Sk &k);
// A bolt's number at the secondary beam: where it is written (x, y in
// drawing units with the alignment codes) and its box x1 <= x2, y1 <= y2.
// beside: at the row's height beside the washer, away from the main beam
// (where it stands unless that leaves it no room in the part).
struct BoltNumber {
    double x, y;
    int v, h;
    double box[4];
    bool beside;
};
// The numbers of the bolts at the secondary beam of the side being drawn
// (bolted cleats and fin plates), column by column in each row, bolt
// c + n_x r numbered c + 1 + n_x r; their count. Selects other sides on
// its way: the caller selects its side again.
int nt_bolt_numbers(Sk &k, BoltNumber out[], int cap);

// gelsketchht.cpp: the main beam, its bolts and the axes.
bool main_beam_heading(const GelenkanschlModel &md);
void draw_main_beam(const Sk &k);
bool ht_bolt_ends(Sk &k, int i, double *from, double *to, bool *far_only);
void draw_ht_bolts(Sk &k);
void draw_axes(Sk &k);

// gelsketchdim.cpp: the cut lines and the dimension chains.
// The height of the cut line A-A at side i (selects it).
double cut_height_a(Sk &k, int i);
void draw_cut_lines(Sk &k);
void draw_dimensions(Sk &k);

// gelsketchhinge.cpp: the hinge marks.
// The bolts through the main beam as draw_ht_bolts draws them, the head or
// the nut beyond either end, with their row labels under them where they
// stand there: boxes x1 <= x2, y1 <= y2 in drawing units; their count.
// Selects the sides on its way.
int ht_bolt_boxes(Sk &k, double box[][4], int cap);
enum { HINGE_ABOVE_AXIS = 1, HINGE_BELOW_AXIS = 2 };
// Which hinge marks stand off their beam's axis, where the parts leave no
// room on it: HINGE_ABOVE_AXIS and HINGE_BELOW_AXIS or-ed, 0 for none (or
// without marks).
int hinge_offsets(Sk &k);
// The marks, and the legend's hinge row(s) as k.hinge_off asks.
void draw_hinges(Sk &k);

} // namespace gelsketch
