// Thin-walled solver: the true outline of every line (faces at +-t/2, end
// cuts and fillets), face points and face intersections.
#pragma once

struct DwqbLine;
struct DwqbNode;
struct DwqbLineShape;

// Type word bits of an outline segment.
enum : unsigned {
    DWQB_SEG_USED = 0x10000000u,
    DWQB_SEG_ARC = 0x20000000u,
    DWQB_SEG_AT_JUNCTION = 0x40000000u,
    DWQB_SEG_UNSET = 0x80000000u,
    DWQB_SEG_PLACEHOLDER = 0x90000000u,
    DWQB_SEG_NUMBER_MASK = 0xFFFFu
};

struct DwqbOutlineSegment {
    unsigned type;
    int n_arc;        // polyline pieces of an arc segment
    double y0, z0;    // start
    double y1, z1;    // end
    double sagitta;   // signed rise of a fillet arc
    double xi0, xi1;  // line parameter at start and end
    double d0, d1;    // face offset at start and end (-1, +1 faces, 0 centre)
    DwqbLine *line;   // set for the two face segments
};

// A segment is in use (adds to integrals and drawings).
int Is_DWQB_Segment_Used(const DwqbOutlineSegment *s);
void Init_DWQB_Outline_Segment(DwqbOutlineSegment *s);

void Calc_DWQB_Face_Point(const DwqbLineShape *shape, double xi, double d, double *y, double *z);
void Calc_DWQB_Face_Tangent(const DwqbLineShape *shape, double xi, double d, double *dy, double *dz);
void Locate_DWQB_Face_Point(const DwqbLineShape *shape, double y, double z, double *xi, double *d);
void Eval_DWQB_Face_Intersection(int *n, double *x, double *f, double *jac, int *ld, int *flag);
// Intersection context: the two faces (shape, face offset d, extra radius
// shift) that Intersect_DWQB_Faces intersects.
void Set_DWQB_Face_Intersection(const DwqbLineShape *s1, double d1, double shift1, const DwqbLineShape *s2,
                                double d2, double shift2);
int Intersect_DWQB_Faces(double *xi1, double *xi2, double tol2);
int Calc_Line_Node_Rot_Outline(const DwqbNode *node, const DwqbLine *line, double *xi, double phi, double d);
// Builds the four segments of one junction at node (X or Y may be absent).
// cX, cY: side codes 5 (face d = -1) and 10 (face d = +1). Returns 0, or 1
// when the junction is inconsistent.
int Line_Outline(const DwqbNode *node, DwqbLine *X, int cX, DwqbLine *Y, int cY);
// Builds all outlines of the current model; the winged-edge structure must be
// in place. Returns 0, or 10 when an outline could not be built (also left in
// the error word unless it holds an earlier problem).
int Set_Line_Outlines(void);

typedef int (*DwqbSegmentCallback)(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user);

// Walks a curve in n pieces from (y0, z0) at the parameter p0: piece i
// (xi = -1 + 2i/n, exactly 1 for the last) ends where
// end(last, xi, &y, &z, &p) puts it, and cb gets each piece. 0 as soon as cb
// answers 0, else its last answer.
template <class End>
int Walk_DWQB_Pieces(int n, double y0, double z0, double p0, End end, DwqbSegmentCallback cb, void *user)
{
    int ret = 1;
    for (int i = 1; i <= n; i++) {
        const double xi = i == n ? 1.0 : i * (2.0 / n) - 1.0;
        double y, z, p;
        end(i == n, xi, &y, &z, &p);
        ret = cb(y0, z0, y, z, p0, p, user);
        if (!ret) return 0;
        y0 = y;
        z0 = z;
        p0 = p;
    }
    return ret;
}

struct DwqbClipRecord {
    int state;
    double xi_lim;
    double y_start, z_start;  // remembered start point
    double xi_mem;            // remembered parameter
    const DwqbLine *line;     // line whose centre point closes a cut piece
    DwqbSegmentCallback callback;
    void *user;
};
int Clip_DWQB_Segment_Walk(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user);
