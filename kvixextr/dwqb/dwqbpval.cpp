// Part values: centroid, principal axes and moduli from summed integrals.
#include "kvixextr/dwqb/dwqbpval.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbtree.h"

namespace {

// The composite of the current tree whose block is the given one.
DwqbPartResult *find_composite(DwqbPartResult *r, const double *block)
{
    // Only composites are searched, depth first, so a line's record never matches even if its
    // block has the same address.
    if (!r || r->head.kind != DWQB_KIND_COMPOSITE)
        return nullptr;
    // The match is by address, not by content: the caller must pass the record's own block. A copy
    // with equal numbers finds nothing, and the outline values then stay unset.
    if (r->v == block)
        return r;
    if (!r->head.children)
        return nullptr;
    for (int i = 0; i < r->head.n_children; i++) {
        DwqbPartResult *c = r->head.children[i];
        if (c && c->head.kind == DWQB_KIND_COMPOSITE) {
            DwqbPartResult *hit = find_composite(c, block);
            if (hit)
                return hit;
        }
    }
    return nullptr;
}

void walk_outlines(const DwqbPartResult *r, DwqbExtremesFrame *frame)
{
    if (!r->head.children)
        return;
    for (int i = 0; i < r->head.n_children; i++) {
        const DwqbPartResult *c = r->head.children[i];
        if (!c)
            continue;
        if (c->head.kind == DWQB_KIND_COMPOSITE) {
            walk_outlines(c, frame);
            continue;
        }
        // Lines of the kind without area are passed over here, so they do not widen the extremes.
        if (c->head.kind != DWQB_KIND_LINE || !c->head.line)
            continue;
        for (const DwqbOutlineSegment &s : c->head.line->seg) {
            if (!Is_DWQB_Segment_Used(&s))
                continue;
            // An arc goes in as its own n_arc pieces (-1 asks for that count), a straight segment
            // as one piece running from -1 to +1.
            if (s.type & DWQB_SEG_ARC)
                Walk_DWQB_Outline_Segment(&s, -1, Accumulate_DWQB_Segment_Extremes, frame);
            else
                Accumulate_DWQB_Segment_Extremes(s.y0, s.z0, s.y1, s.z1, -1.0, 1.0, frame);
        }
    }
}

double reciprocal(double x)
{
    return x != 0.0 ? 1.0 / x : 0.0;
}

double modulus(double I, double distance)
{
    return distance != 0.0 ? I / distance : 0.0;
}

} // namespace

int Calc_DWQB_Part_Values(DwqbPartValues *out, const double *integrals, int with_outline_extremes)
{
    if (!out)
        return 0;
    // Starting from zeros lets a null block pass as a part without area, which leaves at the A > 0
    // test below.
    DwqbRegionIntegrals ri = {};
    if (integrals)
        for (int k = 0; k < DWQB_RI_COUNT; k++)
            ri.v[k] = integrals[k];
    Calc_DWQB_Region_Section_Values(&ri, out);
    double *v = out->v;
    if (!with_outline_extremes || !(v[DWQB_PV_A] > 0.0))
        return 1;
    DwqbPartResult *record = find_composite(Get_DWQB_Result_Root(), integrals);
    if (!record)
        return 1;

    const double Iy = v[DWQB_PV_IY], Iz = v[DWQB_PV_IZ], Iyz = v[DWQB_PV_IYZ], alpha = v[DWQB_PV_ALPHA];
    // u and v are the stress gradients of a unit M_y and a unit M_z about the centroid. With Iy =
    // 4, Iz = 2 and Iyz = 0, D is 8, so u_z = 0.25 = 1/Iy and v_y = -0.5 = -1/Iz. When D is 0, as
    // for a single straight strip without thickness effects, they stay 0.
    const double D = Iy * Iz - Iyz * Iyz;
    DwqbExtremesFrame frame = {};
    frame.target = out;
    frame.y0 = v[DWQB_PV_YC];
    frame.z0 = v[DWQB_PV_ZC];
    frame.c = 1.0;
    if (std::fabs(alpha) > 1e-6) {
        // Turned into the principal axes: y' = ξ, z' = η.
        frame.rotated = 1;
        frame.c = std::cos(alpha);
        frame.s = -std::sin(alpha);
    }
    if (D != 0.0) {
        frame.u_y = -Iyz / D;
        frame.u_z = Iz / D;
        frame.v_y = -Iy / D;
        frame.v_z = Iyz / D;
    }
    walk_outlines(record, &frame);
    // These four hold stresses per unit moment, so the reciprocal is a section modulus. It must
    // follow the walk, and a stress of 0 stays 0.
    for (int k = 26; k <= 29; k++)
        v[k] = reciprocal(v[k]);
    // The modulus keeps the sign of its distance: I1 = 100 with η_min = -5 gives -20.
    const double I1 = v[DWQB_PV_I1], I2 = v[DWQB_PV_I2];
    v[34] = modulus(I1, v[32]); // I_ξ / η_min
    v[35] = modulus(I1, v[33]); // I_ξ / η_max
    v[36] = modulus(I2, v[30]); // I_η / ξ_min
    v[37] = modulus(I2, v[31]); // I_η / ξ_max
    return 1;
}
