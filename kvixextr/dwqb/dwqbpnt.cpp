// Stress points of the current thin-walled section and their stresses.
#include "kvixextr/dwqb/dwqbpnt.h"

#include <cmath>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwarp.h"

namespace {

// The values the stress coefficients rest on.
struct SectionBasics {
    // y_s, z_s is the centroid and y_m, z_m the shear centre, both in section axes; alpha is the
    // angle from those axes to the principal ones. section_basics fills the fields by position, so
    // both of its lists must keep this order.
    double A, y_s, z_s, alpha, I_1, I_2, y_m, z_m;
};

// From the outline calculation's part and warping values when its result
// tree stands, else from SectionValues (centre-line calculation).
SectionBasics section_basics(void)
{
    if (Get_DWQB_Result_Root()) {
        const double *p = Get_DWQB_Section_Part_Values()->v;
        const double *w = Get_DWQB_Section_Warping_Values()->v;
        return {p[DWQB_PV_A], p[DWQB_PV_YC], p[DWQB_PV_ZC], p[DWQB_PV_ALPHA], p[DWQB_PV_I1], p[DWQB_PV_I2],
                w[DWQB_WV_YM], w[DWQB_WV_ZM]};
    }
    const double *v = DWQB_Values.v;
    return {v[SV_A], v[SV_YS], v[SV_ZS], v[SV_ALPHA], v[SV_I1], v[SV_I2], v[SV_YM], v[SV_ZM]};
}

} // namespace

int Convert_DWQB_Point_To_Section_Axes(int kind, double y, double z, double *out_y, double *out_z)
{
    // The offset stays 0 for section axes and for an unknown kind, so the outputs are written in
    // each case and only the return value tells the two apart. With the centroid at (10, 20), the
    // centroid point (1, 2) becomes (11, 22).
    double dy = 0.0, dz = 0.0;
    int ok = 1;
    if (kind == DWQB_REF_CENTROID) {
        const SectionBasics b = section_basics();
        dy = b.y_s;
        dz = b.z_s;
    } else if (kind == DWQB_REF_SHEAR_CENTRE) {
        const SectionBasics b = section_basics();
        dy = b.y_m;
        dz = b.z_m;
    } else if (kind != DWQB_REF_SECTION) {
        ok = 0;
    }
    if (out_y) *out_y = y + dy;
    if (out_z) *out_z = z + dz;
    return ok;
}

int Convert_DWQB_Angle_To_Section_Axes(int kind, double angle, double *out)
{
    int ok = 1;
    double a = angle;
    // A principal-axis angle is counted from alpha: 0.2 with alpha 0.3 gives 0.5. An unknown kind
    // hands the angle back unchanged and returns 0.
    if (kind == DWQB_ANGLE_PRINCIPAL)
        a += section_basics().alpha;
    else if (kind != DWQB_ANGLE_Y)
        ok = 0;
    if (out) *out = a;
    return ok;
}

int Calc_DWQB_Normal_Stress_Coefficients(double y, double z, int load_kind, double load_y, double load_z,
                                         int angle_kind, double phi, double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    const SectionBasics b = section_basics();
    double ry, rz;
    (void)Convert_DWQB_Point_To_Section_Axes(load_kind, load_y, load_z, &ry, &rz); // other kinds: as given
    if (angle_kind == DWQB_ANGLE_PRINCIPAL) phi += b.alpha;
    // Point p and load reference r relative to the centroid, in principal axes.
    double py = y - b.y_s, pz = z - b.z_s, qy = ry - b.y_s, qz = rz - b.z_s;
    // Both new coordinates need both old ones, hence the temporaries. With alpha at 90 degrees the
    // offset (3, 4) becomes (4, -3).
    if (b.alpha != 0.0) {
        const double c = std::cos(b.alpha), s = std::sin(b.alpha);
        const double pxi = py * c + pz * s, peta = pz * c - py * s;
        const double qxi = qy * c + qz * s, qeta = qz * c - qy * s;
        py = pxi;
        pz = peta;
        qy = qxi;
        qz = qeta;
    }
    // A zero area or moment of inertia drops its term instead of dividing by zero. A load
    // reference at the centroid has qy = qz = 0 and leaves cN at 1/A.
    double cN = b.A != 0.0 ? 1.0 / b.A : 0.0, cXi = 0.0, cEta = 0.0;
    if (b.I_1 != 0.0) {
        cXi = pz / b.I_1;
        cN -= qz * cXi;
    }
    if (b.I_2 != 0.0) {
        cEta = -py / b.I_2;
        cN += qy * cEta;
    }
    // The coefficients so far belong to moments about the principal axes; turn is the angle from
    // there to the axes of the given moments. A principal kind had alpha added above, so its own
    // phi comes back here. At 90 degrees out[1] is cEta and out[2] is -cXi.
    const double turn = phi - b.alpha;
    out[0] = cN;
    if (turn != 0.0) {
        const double c = std::cos(turn), s = std::sin(turn);
        out[1] = cXi * c + cEta * s;
        out[2] = cEta * c - cXi * s;
    } else {
        out[1] = cXi;
        out[2] = cEta;
    }
    return 1;
}

int Calc_DWQB_Point_Stress_Coefficients(int line_id, double y, double z, int flags, int load_kind, double load_y,
                                        double load_z, int angle_kind, double phi, int torsion_kind, double torsion_y,
                                        double torsion_z, DwqbStressPoint *out)
{
    if (!out) return 0;
    const DwqbLine *line = Find_DWQB_Line(line_id);
    // The record is cleared and the inputs stored before the line is checked, so even a return of
    // 0 leaves a filled-in request with zero coefficients.
    std::memset(out, 0, sizeof *out);
    out->flags = flags;
    out->line_id = line_id;
    out->y = y;
    out->z = z;
    out->load_kind = load_kind;
    out->angle_kind = angle_kind;
    out->torsion_kind = torsion_kind;
    out->load_y = load_y;
    out->load_z = load_z;
    out->phi = phi;
    out->torsion_y = torsion_y;
    out->torsion_z = torsion_z;
    (void)Convert_DWQB_Point_To_Section_Axes(load_kind, load_y, load_z, &out->load_y_s, &out->load_z_s);
    (void)Convert_DWQB_Point_To_Section_Axes(torsion_kind, torsion_y, torsion_z, &out->torsion_y_s,
                                             &out->torsion_z_s);

    // A line without area carries no normal stress, so its three coefficients stay 0.
    const bool no_area = line && line->result && line->result->r.head.kind == DWQB_KIND_LINE_NO_AREA;
    if (!(flags & DWQB_SP_NO_NORMAL) && line && !no_area) {
        double n[3];
        Calc_DWQB_Normal_Stress_Coefficients(y, z, load_kind, load_y, load_z, angle_kind, phi, n);
        out->c[DWQB_C_N] = n[0];
        out->c[DWQB_C_MY] = n[1];
        out->c[DWQB_C_MZ] = n[2];
    }
    // This test precedes the one for a missing line: with shear and warping both switched off the
    // call succeeds even for an unknown id, and xi, side and t stay 0.
    if ((flags & DWQB_SP_NO_SHEAR) && (flags & DWQB_SP_NO_WARPING)) return 1;
    if (!line) return 0;

    double xi = 0.0, side = 0.0;
    Calc_DWQB_Line_Point_Parameters(line, y, z, &xi, &side);
    // A point beyond a face counts as lying on it: 1.3 becomes 1. Only side is limited, not xi.
    side = std::fmin(1.0, std::fmax(-1.0, side));
    out->xi = xi;
    out->side = side;
    // sum is twice the thickness, linear between the ends: t_a = 8, t_b = 12 and xi = 0.5 give
    // 1.5·12 + 0.5·8 = 22, so t is 11 and inv_t 1/11.
    const double sum = (xi + 1.0) * line->t_b + (1.0 - xi) * line->t_a;
    out->t = sum / 2.0;
    out->inv_t = out->t != 0.0 ? 2.0 / sum : 0.0;

    if (!(flags & DWQB_SP_NO_SHEAR)) {
        double r[5];
        // Angle kind and angle are both 0, so phi turns the moments but not the shear forces.
        Calc_DWQB_Line_Shear_Flow_At(line, 0, xi, 0.0, 1, r);
        out->c[DWQB_C_VY] = r[0];
        out->c[DWQB_C_VZ] = r[1];
        // The r[3] share changes sign across the wall and vanishes at side 0, where r[2] alone
        // remains.
        out->c[DWQB_C_TT] = r[2] - r[3] * side;
        const double it_given = Get_DWQB_User_Value(SV_IT);
        // Setting and positive value are both needed. The given value then replaces the r[3] share
        // and r[2] stays: 50 with r[4] = 0.5 makes den 25, so side 1 subtracts 0.04.
        if ((DWQB_Header.settings & 0x4) && it_given > 0.0) {
            const double den = it_given * r[4];
            out->c[DWQB_C_TT] = r[2] - (den != 0.0 ? side / den : 0.0);
        }
    }
    if (!(flags & DWQB_SP_NO_WARPING)) {
        double w[5];
        Calc_DWQB_Warping_Values_At(line, 0, xi, out->torsion_y_s, out->torsion_z_s, 1, w);
        out->c[DWQB_C_B] = w[0];
        out->c[DWQB_C_TW] = w[3];
        // The second call, with the last flag 0, overwrites w, so the coefficients must be taken
        // from the first one before it. A given SV_IW then replaces the B coefficient: omega 120
        // over 6000 is 0.02.
        Calc_DWQB_Warping_Values_At(line, 0, xi, out->torsion_y_s, out->torsion_z_s, 0, w);
        out->omega = w[0];
        const double iw_given = Get_DWQB_User_Value(SV_IW);
        if ((DWQB_Header.settings & 0x8) && iw_given > 0.0) out->c[DWQB_C_B] = out->omega / iw_given;
    }
    return 1;
}

int Calc_DWQB_Point_Stresses(const DwqbStressPoint *p, const SectionForces *f, double out[3])
{
    if (!out) return 0;
    // Clearing comes before the check of p and f, so a failed call leaves zeros.
    out[0] = out[1] = out[2] = 0.0;
    if (!p || !f) return 0;
    const double *c = p->c;
    double sigma = 0.0, tau = 0.0;
    if (!(p->flags & DWQB_SP_NO_NORMAL)) sigma = c[DWQB_C_N] * f->N + c[DWQB_C_MY] * f->M_y + c[DWQB_C_MZ] * f->M_z;
    if (!(p->flags & DWQB_SP_NO_SHEAR)) tau = c[DWQB_C_VY] * f->V_y + c[DWQB_C_VZ] * f->V_z + c[DWQB_C_TT] * f->T_t;
    if (!(p->flags & DWQB_SP_NO_WARPING)) {
        sigma += c[DWQB_C_B] * f->B;
        tau += c[DWQB_C_TW] * f->T_w;
    }
    out[0] = sigma;
    out[1] = tau;
    // This is the von Mises stress: sigma 100 and tau 50 give the root of 17500, about 132.3.
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
