// The results driver of the thin-walled solver.
#include "kvixextr/dwqb/dwqbres.h"

#include <cmath>
#include <vector>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqblmod.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqboutl.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbstrp.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbwing.h"

namespace {

int finite_geometry(const DwqbLine *l)
{
    const double v[] = {l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, l->shape.f,  l->beta_a,
                        l->beta_b,    l->radius[0], l->radius[1], l->radius[2], l->radius[3]};
    for (double x : v)
        if (!std::isfinite(x))
            return 0;
    return 1;
}

// Below this share of the model's extent a length or a thickness counts as
// none, and two centre lines as touching.
const double NEGLIGIBLE = 1e-6;
const double TOUCHING = 1e-9;

// The larger side of the box around all nodes.
double model_extent(void)
{
    double lo_y = 0.0, hi_y = 0.0, lo_z = 0.0, hi_z = 0.0;
    bool first = true;
    for (const DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        if (first || n->y < lo_y)
            lo_y = n->y;
        if (first || n->y > hi_y)
            hi_y = n->y;
        if (first || n->z < lo_z)
            lo_z = n->z;
        if (first || n->z > hi_z)
            hi_z = n->z;
        first = false;
    }
    return std::fmax(hi_y - lo_y, hi_z - lo_z);
}

// The first line that fails the checks decides: 2 zero length, 3 mean
// thickness not positive (or a thickness not finite), 15 a coordinate, rise,
// end angle or fillet radius that is not finite; then, measured against the
// model's extent, 2 a negligible length and 3 a negligible mean thickness;
// 0 when all pass (the lengths are then set).
int check_lines(void)
{
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
        const double sq = dy * dy + dz * dz;
        if (sq == 0.0)
            return DWQB_ERR_ZERO_LENGTH;
        if (!(l->t_m > 0.0) || !std::isfinite(l->t_a) || !std::isfinite(l->t_b))
            return DWQB_ERR_THICKNESS;
        if (!finite_geometry(l) || !std::isfinite(sq))
            return DWQB_ERR_NOT_FINITE;
        l->length = std::sqrt(sq);
    }
    const double small = NEGLIGIBLE * model_extent();
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!(l->length > small))
            return DWQB_ERR_ZERO_LENGTH;
        if (!(l->t_m > small))
            return DWQB_ERR_THICKNESS;
    }
    return 0;
}

// A straight piece of a centre line (an arc in the pieces of its polyline).
struct Piece {
    double ya, za, yb, zb;
};

std::vector<Piece> line_pieces(const DwqbLine *l)
{
    std::vector<Piece> out;
    const int n = l->shape.n_seg > 0 ? l->shape.n_seg : 1;
    double y0 = l->node_a->y, z0 = l->node_a->z;
    for (int i = 1; i <= n; i++) {
        double y1 = l->node_b->y, z1 = l->node_b->z;
        if (i < n)
            Calc_DWQB_Line_Point(&l->shape, -1.0 + 2.0 * i / n, &y1, &z1);
        out.push_back({y0, z0, y1, z1});
        y0 = y1;
        z0 = z1;
    }
    return out;
}

// The point lies on an end of the line (its node or a node at the same place).
bool at_line_end(const DwqbLine *l, double y, double z, double tol)
{
    return std::hypot(y - l->node_a->y, z - l->node_a->z) <= tol ||
           std::hypot(y - l->node_b->y, z - l->node_b->z) <= tol;
}

// Two pieces of different lines: false when they run along each other over
// more than tol, or meet at a point that is not an end of both lines.
bool pieces_fit(const Piece &p, const DwqbLine *lp, const Piece &q, const DwqbLine *lq, double tol)
{
    const double ry = p.yb - p.ya, rz = p.zb - p.za, sy = q.yb - q.ya, sz = q.zb - q.za;
    const double lr = std::hypot(ry, rz), ls = std::hypot(sy, sz);
    const double cy = q.ya - p.ya, cz = q.za - p.za;
    const double den = ry * sz - rz * sy;
    if (std::fabs(den) <= 1e-12 * lr * ls) {
        // Parallel: apart, or along one line.
        if (std::fabs(cy * rz - cz * ry) > tol * lr)
            return true;
        const double t0 = (cy * ry + cz * rz) / (lr * lr), t1 = ((q.yb - p.ya) * ry + (q.zb - p.za) * rz) / (lr * lr);
        const double lo = std::fmax(0.0, std::fmin(t0, t1)), hi = std::fmin(1.0, std::fmax(t0, t1));
        if ((hi - lo) * lr > tol)
            return false;
        if (hi < lo - tol / lr)
            return true;
        const double y = p.ya + lo * ry, z = p.za + lo * rz;
        return at_line_end(lp, y, z, tol) && at_line_end(lq, y, z, tol);
    }
    const double t = (cy * sz - cz * sy) / den, u = (cy * rz - cz * ry) / den;
    const double et = tol / lr, eu = tol / ls;
    if (t < -et || t > 1.0 + et || u < -eu || u > 1.0 + eu)
        return true;
    const double y = p.ya + t * ry, z = p.za + t * rz;
    return at_line_end(lp, y, z, tol) && at_line_end(lq, y, z, tol);
}

// 16 when two centre lines overlap, or cross or touch where they have no
// common end; 0 otherwise.
int check_overlaps(void)
{
    const double tol = TOUCHING * model_extent();
    std::vector<const DwqbLine *> lines;
    std::vector<std::vector<Piece>> pieces;
    std::vector<Piece> boxes; // y and z range of each line's pieces
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        lines.push_back(l);
        pieces.push_back(line_pieces(l));
        Piece b = {l->node_a->y, l->node_a->z, l->node_a->y, l->node_a->z};
        for (const Piece &p : pieces.back())
            b = {std::fmin(b.ya, std::fmin(p.ya, p.yb)), std::fmin(b.za, std::fmin(p.za, p.zb)),
                 std::fmax(b.yb, std::fmax(p.ya, p.yb)), std::fmax(b.zb, std::fmax(p.za, p.zb))};
        boxes.push_back(b);
    }
    for (std::size_t i = 0; i < lines.size(); i++)
        for (std::size_t k = i + 1; k < lines.size(); k++) {
            const Piece &a = boxes[i], &b = boxes[k];
            if (a.ya > b.yb + tol || b.ya > a.yb + tol || a.za > b.zb + tol || b.za > a.zb + tol)
                continue;
            for (const Piece &p : pieces[i])
                for (const Piece &q : pieces[k])
                    if (!pieces_fit(p, lines[i], q, lines[k], tol))
                        return DWQB_ERR_OVERLAP;
        }
    return 0;
}

// A refused model: the code in the error word, and none of the values of an
// earlier calculation left in SectionValues (what the caller gave after a
// reset stays).
int refuse(int code)
{
    DWQB_Error = code;
    if (DWQB_Values_Computed)
        DWQB_Values = SectionValues{};
    DWQB_Values_Computed = 0;
    return code;
}

// The values of this calculation stand in SectionValues.
int computed(int code)
{
    DWQB_Values_Computed = 1;
    return code;
}

// An error that the steps left in the error word; 5 only marks a tiny
// principal moment and the values stand.
int step_error(void)
{
    return DWQB_Error == DWQB_ERR_PRINCIPAL ? 0 : DWQB_Error;
}

} // namespace

int Calc_DWQB_Results(void)
{
    Save_DWQB_User_Values();
    // Sections built from an earlier calculation no longer fit the model.
    Release_DWQB_PLO_Sections();
    if (DWQB_Error != 0)
        return refuse(DWQB_Error);
    if (!DWQB_Model.node_head || !DWQB_Model.line_head)
        return refuse(DWQB_ERR_EMPTY);
    if (const int rc = check_lines())
        return refuse(rc);
    try {
        if (const int rc = check_overlaps())
            return refuse(rc);
    } catch (...) {
        return refuse(DWQB_ERR_NO_MEMORY); // no room for the pieces
    }

    if (!Is_DWQB_Outline_Mode()) {
        if (const int rc = Calc_DWQB_Line_Mode_Results(); rc == DWQB_ERR_NOT_CONNECTED)
            return refuse(rc);
        (void)Calc_DWQB_Plate_Strips(0, 0); // the strips stand in the lines
        return computed(step_error());
    }

    // The winged-edge structure and the outlines report their problems in
    // the error word; the calculation goes on with what they built.
    (void)Winged_Edge_Structure();
    (void)Set_Line_Outlines();
    if (Init_DWQB_Result_Buffer() != 0)
        return refuse(DWQB_Error); // the first problem found, never 0 here
    Calc_DWQB_Outline_Integrals();
    Calc_DWQB_Shear_Results();
    Calc_DWQB_Torsion_Results();
    Calc_DWQB_Section_Values();
    const int strips = Calc_DWQB_Plate_Strips(1, 0);
    if (strips == 2 && Get_DWQB_Result_Root()->head.n_children == 1)
        (void)Calc_DWQB_Plate_Strips(1, 1);
    return computed(step_error());
}

int Update_DWQB_Results(void)
{
    const int rc = Calc_DWQB_Results();
    Invalidate_Section_Values_Cache();
    return rc;
}
