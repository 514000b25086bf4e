// Warping ordinates, shear centre, warping constant and secondary shear flow
// (outline mode).
#include "kvixextr/dwqb/dwqbwarp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqbpval.h"
#include "kvixextr/dwqb/dwqbshr.h"

namespace {

// FLAG_OMEGA and FLAG_SECTORIAL are bits of a node's flags, ENTRY_DONE is a bit of a shear order
// entry's flags, so it must stay clear of the DWQB_SO_ bits kept in the same word.
enum { FLAG_OMEGA = 0x2000, FLAG_SECTORIAL = 0x1000, ENTRY_DONE = 0x100000 };

// With the two ends at -1 and 1 these give six stations 0.4 apart, the places at which a line's q
// values are stored.
const double inner_points[4] = {-0.6, -0.2, 0.2, 0.6};

// The kind is tested before the cast because a composite part uses the same head but has no line
// data behind it. Callers skip a null return.
DwqbLineResult *line_result(DwqbPartResult *c)
{
    if (!c || (c->head.kind != DWQB_KIND_LINE && c->head.kind != DWQB_KIND_LINE_NO_AREA) || !c->head.line)
        return nullptr;
    return reinterpret_cast<DwqbLineResult *>(c);
}

// Mean over x in [-1/2, 1/2] of the product of k linear functions m + x d.
double mean_product(const double *m, const double *d, int k)
{
    // c holds the coefficients of the product as a polynomial in x, starting from the constant 1.
    // Five places allow at most four factors.
    double c[5] = {1, 0, 0, 0, 0};
    // j runs downwards so that c[j - 1] is still the value from before this factor.
    for (int i = 0; i < k; i++)
        for (int j = i + 1; j >= 0; j--)
            c[j] = c[j] * m[i] + (j > 0 ? c[j - 1] * d[i] : 0.0);
    // Over [-1/2, 1/2] the odd powers vanish, x² has the mean 1/12 and x⁴ the mean 1/80. For two
    // factors 1 + 2x the product is 1 + 4x + 4x², which gives 1 + 4/12 = 1.333.
    return c[0] + c[2] / 12.0 + c[4] / 80.0;
}

// The seven sectorial integrals of a line (∫ω, ∫ωy, ∫ωz, ∫ω², ∫ωy², ∫ωyz,
// ∫ωz² over t ds).
void sectorial_integrals(const DwqbLine *l, const DwqbLineResult *R, double out[7])
{
    const double ta = l->t_a, tb = l->t_b;
    // Only straight lines of practically constant thickness qualify, since ψ times the integral of
    // ds/t is not linear in a tapered line. Thicknesses 10 and 10.001 pass (0.001 against 0.0020),
    // 10 and 10.01 go to the Gauss points.
    if (l->shape.n_seg < 1 && std::fabs(tb - ta) <= 0.0001 * std::fabs(ta + tb)) {
        // ω, y, z and t are linear along the line: exact integrals.
        const double L = l->shape.L;
        const double w[2] = {(R->omega_a + R->omega_b) * 0.5, R->omega_b - R->omega_a};
        const double y[2] = {(l->shape.y_a + l->shape.y_b) * 0.5, l->shape.y_b - l->shape.y_a};
        const double z[2] = {(l->shape.z_a + l->shape.z_b) * 0.5, l->shape.z_b - l->shape.z_a};
        const double t[2] = {(ta + tb) * 0.5, tb - ta};
        // Each row lists the factors besides the thickness, in the order of out; a null pointer
        // ends a shorter row.
        const double *f[7][3] = {
            {w, nullptr, nullptr}, {w, y, nullptr}, {w, z, nullptr}, {w, w, nullptr}, {w, y, y}, {w, y, z}, {w, z, z}};
        for (int i = 0; i < 7; i++) {
            // The thickness is factor 0 of each product, so k starts at 1 and reaches four for the
            // rows with three factors.
            double m[4] = {t[0]}, d[4] = {t[1]};
            int k = 1;
            for (int j = 0; j < 3 && f[i][j]; j++, k++) {
                m[k] = f[i][j][0];
                d[k] = f[i][j][1];
            }
            out[i] = L * mean_product(m, d, k);
        }
        return;
    }
    for (int i = 0; i < 7; i++)
        out[i] = 0.0;
    // Curved or tapered lines are integrated numerically. The weights already contain the length
    // element, so no factor L appears here.
    DwqbGaussPoint pts[DWQB_GAUSS_MAX];
    const int n = Get_DWQB_Line_Gauss_Points(l, -1, 1.0, pts);
    for (int k = 0; k < n; k++) {
        double y, z;
        Calc_DWQB_Line_Point(&l->shape, pts[k].xi, &y, &z);
        const double om = Calc_DWQB_Warping_Ordinate_At(l, pts[k].xi);
        // ω is already part of w, which is why the ω² integral below needs just one more factor
        // om.
        const double w = pts[k].w * Calc_DWQB_Line_Thickness(l, pts[k].xi) * om;
        out[0] += w;
        out[1] += w * y;
        out[2] += w * z;
        out[3] += w * om;
        out[4] += w * y * y;
        out[5] += w * y * z;
        out[6] += w * z * z;
    }
}

// Moves the sectorial integrals of a block by a constant -d of ω.
void shift_block(double *v, double d)
{
    // li holds A, ∫y, ∫z, ∫y², ∫yz and ∫z²; each integral with a single ω loses d times the
    // matching one.
    const double *li = v + DWQB_RV_LINE;
    double *s = v + DWQB_RV_SECTORIAL;
    // The ω² integral has to be moved first, because it needs ∫ω from before the shift. With A =
    // 2, ∫ω = 6, ∫ω² = 20 and d = 3 it becomes 20 + 3 (6 - 12) = 2, and ∫ω then becomes 0.
    s[3] += d * (d * li[0] - 2.0 * s[0]);
    s[0] -= d * li[0];
    s[1] -= d * li[1];
    s[2] -= d * li[2];
    s[4] -= d * li[3];
    s[5] -= d * li[4];
    s[6] -= d * li[5];
}

void set_node(DwqbNode *n, double omega)
{
    // Value and flag are set together: the flag tells a known ω of zero from a node that has not
    // been reached.
    n->omega = omega;
    n->flags |= FLAG_OMEGA;
}

int has_omega(const DwqbNode *n)
{
    return (n->flags & FLAG_OMEGA) != 0;
}

// Shifts a line's ω so that its end at node n takes the node's ω.
void match_node(DwqbLineResult *R, const DwqbLine *l, const DwqbNode *n)
{
    // Both ends move by the same amount, so the line keeps its own increment from A to B. Ends 2
    // and 5 meeting a node value of 10 at A become 10 and 13. Any node other than node_a is taken
    // as the B end.
    const double d = n->omega - (n == l->node_a ? R->omega_a : R->omega_b);
    R->omega_a += d;
    R->omega_b += d;
}

// Gives one node its ω from the first usable line as that line stands, which fixes the free
// constant of the part; the later normalisation removes the choice again. Returns 0 if no entry
// offers a node.
int seed_part(DwqbPartResult *part)
{
    for (int k = 0; k < part->head.n_shear; k++) {
        const DwqbShearOrderEntry *e = &part->head.shear[k];
        const DwqbLine *l = e->line;
        const DwqbLineResult *R = l ? l->result : nullptr;
        if (!R)
            continue;
        // An entry that does not start at a junction may seed from either end, A being preferred.
        // An entry at a junction seeds only its far end, the one end Calc_Part_Warping matches for
        // such entries.
        if (!(e->flags & DWQB_SO_AT_JUNCTION)) {
            if (l->node_a) {
                set_node(l->node_a, R->omega_a);
                return 1;
            }
            if (l->node_b) {
                set_node(l->node_b, R->omega_b);
                return 1;
            }
        } else if (e->flags & DWQB_SO_B_TO_A) {
            if (l->node_a) {
                set_node(l->node_a, R->omega_a);
                return 1;
            }
        } else if (l->node_b) {
            set_node(l->node_b, R->omega_b);
            return 1;
        }
    }
    return 0;
}

// The shear centre of several parts whose summed moments (cross sums:
// ∫ω(y - y_p), ∫ω(z - z_p), ∫(y - y_p)², ∫(z - z_p)², ∫(y - y_p)(z - z_p),
// ω about the origin) leave a direction undetermined, as parallel flats do
// across their planes: the shear centre lies on the section's centroid in
// that direction, and the determined direction is solved about the centroid
// (the least-norm solution), so that it moves with the section.
void shear_centre_across_parts(const double *cross, const double *root, double *y_m, double *z_m)
{
    // The root block supplies the centroid; without area it is taken as the origin.
    const double A = root[DWQB_RV_LINE];
    const double yc = A != 0.0 ? root[DWQB_RV_LINE + 1] / A : 0.0, zc = A != 0.0 ? root[DWQB_RV_LINE + 2] / A : 0.0;
    // J u = -C with u = (z_M, -y_M) and J = [[∫(y - y_p)², ∫(y - y_p)(z - z_p)], [.., ∫(z - z_p)²]];
    // about the centroid C_c = C + J (z_c, -y_c).
    const double a = cross[2], b = cross[4], d = cross[3];
    // These are the right-hand sides referred to the centroid, so that the solution below is an
    // offset from it and a zero offset means the centroid itself.
    const double cy = cross[0] + a * zc - b * yc, cz = cross[1] + b * zc - d * yc;
    // The larger eigenvalue of J and its unit vector; the smaller one counts
    // as none (the matrix was found singular).
    const double m = 0.5 * (a + d), h = std::hypot(0.5 * (a - d), b), l1 = m + h;
    // The offset stays zero when the parts have no second moment at all, which leaves the shear
    // centre on the centroid.
    double u0 = 0.0, u1 = 0.0;
    if (l1 > 0.0) {
        // (b, l1 - a) is an eigenvector unless both entries vanish; then the other row of the
        // matrix is used. With a = 4, b = d = 0 the first is (0, 0) and the second (4, 0), which
        // normalises to (1, 0).
        double ey = b, ez = l1 - a;
        if (std::hypot(ey, ez) == 0.0) {
            ey = l1 - d;
            ez = b;
        }
        const double n = std::hypot(ey, ez);
        if (n > 0.0) {
            ey /= n;
            ez /= n;
            // Only the component of the right-hand side along the determined direction is solved;
            // the offset across it remains zero.
            const double k = -(ey * cy + ez * cz) / l1;
            u0 = k * ey;
            u1 = k * ez;
        }
    }
    *z_m = zc + u0;
    *y_m = yc - u1;
}

} // namespace

// Integrates y dz - z dy from node A, which is twice the area swept by the ray from the origin.
// Thickness and ψ play no part here; Calc_DWQB_Warping_Ordinate_At adds them.
double Calc_DWQB_Open_Warping_Increment(const DwqbLine *l, double xi)
{
    if (!l)
        return 0.0;
    const DwqbLineShape *g = &l->shape;
    // On a straight line the swept area grows in proportion to the distance. From (2, 0) to (2, 3)
    // the increment is 3 at xi = 0 and 6 at xi = 1.
    if (g->n_seg < 1)
        return (xi + 1.0) * 0.5 * ((g->z_b - g->z_a) * g->y_a - (g->y_b - g->y_a) * g->z_a);
    double y, z;
    Calc_DWQB_Line_Point(g, xi, &y, &z);
    // The R² term is the sector about the arc's own centre, and the other two terms move the pole
    // from there to the origin. All three vanish at xi = -1; over the whole line the angle is 2
    // theta.
    return (g->y_a - y) * g->z_c + g->y_c * (z - g->z_a) - g->R * g->R * (xi + 1.0) * g->theta;
}

double Calc_DWQB_Warping_Ordinate_At(const DwqbLine *l, double xi)
{
    if (!l)
        return 0.0;
    const DwqbLineResult *R = l->result;
    double omega = Calc_DWQB_Open_Warping_Increment(l, xi);
    if (!R)
        return omega;
    // Only ω_A is read, never ω_B, so code that shifts a line has to change both ends alike to
    // keep the stored ω_B in agreement with this function.
    omega += R->omega_a;
    if (R->psi != 0.0) {
        // The integral of ds/t runs from node A up to xi only. Points of zero thickness are left
        // out of it to avoid a division by zero.
        DwqbGaussPoint pts[5];
        const int n = Get_DWQB_Line_Gauss_Points(l, 1, xi, pts);
        double ds_t = 0.0;
        for (int k = 0; k < n; k++) {
            const double t = Calc_DWQB_Line_Thickness(l, pts[k].xi);
            if (t != 0.0)
                ds_t += pts[k].w / t;
        }
        omega -= R->psi * ds_t;
    }
    return omega;
}

// Starts from one seeded node and sweeps over the shear order repeatedly: a line with a known node
// is shifted to fit it and passes ω on to its other node, until a sweep finishes no further line.
int Calc_Part_Warping(DwqbPartResult *part)
{
    if (!part || !part->head.shear || part->head.n_shear < 1)
        return 1;
    // The nodes of the whole model are cleared, not just those of this part, so ω at the nodes
    // holds only for the part handled last.
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->flags &= ~FLAG_OMEGA;
        n->omega = 0.0;
    }
    const int count = part->head.n_shear;
    for (int k = 0; k < count; k++)
        part->head.shear[k].flags &= ~ENTRY_DONE;
    // With nothing to seed from, the part counts as done and its lines keep their ω.
    if (!seed_part(part))
        return 1;
    int finished = 0;
    for (;;) {
        int progress = 0;
        for (int k = 0; k < count; k++) {
            DwqbShearOrderEntry *e = &part->head.shear[k];
            DwqbLine *l = Get_DWQB_Entry_Line(e);
            if ((e->flags & ENTRY_DONE) || !l)
                continue;
            DwqbLineResult *R = l->result;
            DwqbNode *A = l->node_a, *B = l->node_b;
            if (!(e->flags & DWQB_SO_AT_JUNCTION)) {
                // Exactly one end must be known. With neither known the line waits for a later
                // sweep; with both known it is never finished, so a loop without a junction entry
                // shows up in the count below.
                if (has_omega(A) && !has_omega(B)) {
                    match_node(R, l, A);
                    set_node(B, R->omega_b);
                } else if (has_omega(B) && !has_omega(A)) {
                    match_node(R, l, B);
                    set_node(A, R->omega_a);
                } else {
                    continue;
                }
            } else {
                // At the junction end ω may differ from the node until the cells are closed. Hence
                // only the far end is matched, and no node receives a value from this line.
                DwqbNode *far = (e->flags & DWQB_SO_B_TO_A) ? A : B;
                if (!has_omega(far))
                    continue;
                match_node(R, l, far);
            }
            e->flags |= ENTRY_DONE;
            finished++;
            progress = 1;
        }
        // Every sweep that goes on has finished at least one entry, so the loop ends after at most
        // count + 1 sweeps.
        if (!progress)
            break;
    }
    // Entries without a line are skipped above and therefore also count as unreached.
    if (finished != count) {
        std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", finished, count);
        Set_DWQB_Error(DWQB_ERR_WARPING);
        return 0;
    }
    return 1;
}

int Shift_DWQB_Line_Warping(DwqbShearOrderEntry *entry, void *record)
{
    DwqbShiftRecord *rec = static_cast<DwqbShiftRecord *>(record);
    if (!entry || !rec || !entry->line || !entry->line->result)
        return 1;
    DwqbLineResult *R = entry->line->result;
    const double d = rec->d;
    // The section receives the change of the line's integrals rather than a shift of its own,
    // because d differs from part to part. The part's block is not touched;
    // Calc_DWQB_Part_Warping_Values moves that one.
    if (rec->section) {
        // The section's sums move with the line's.
        double before[7], *s = R->r.v + DWQB_RV_SECTORIAL;
        std::memcpy(before, s, sizeof before);
        shift_block(R->r.v, d);
        for (int k = 0; k < 7; k++)
            rec->section[DWQB_RV_SECTORIAL + k] += s[k] - before[k];
    } else {
        shift_block(R->r.v, d);
    }
    R->omega_a -= d;
    R->omega_b -= d;
    // Calc_DWQB_Warping_Values_With measures its change of pole from this point, so it must belong
    // to the same pass as d.
    R->pole_y = rec->y_p;
    R->pole_z = rec->z_p;
    return 1;
}

// Solves for the shear centre from second moments and ω products about the centroid. The output is
// zeroed first and stays zero without a block or without area.
int Calc_DWQB_Shear_Centre_Values(const double *b, DwqbWarpingValues *out)
{
    if (!out)
        return 0;
    *out = {};
    if (!b)
        return 0;
    const double A = b[18], Sy = b[19], Sz = b[20], Jyy = b[21], Jyz = b[22], Jzz = b[23];
    const double Kyyy = b[24], Kyyz = b[25], Kyzz = b[26], Kzzz = b[27];
    const double O = b[28], Oy = b[29], Oz = b[30], Oww = b[31], Oyy = b[32], Ozz = b[34];
    if (A == 0.0)
        return 0;
    const double yc = Sy / A, zc = Sz / A, wm = O / A;
    // bb is ∫ω(z - z_c), while c and a are the negatives of ∫ω(y - y_c) and of the product moment;
    // the signs in the solution below depend on this.
    const double a = Sz * yc - Jyz, bb = Oz - zc * O, c = O * yc - Oy;
    double Ia = Jyy - Sy * yc, Ib = Jzz - zc * Sz, Iab = -a, r = 0.0;
    // The call gets copies, and the solution below uses the moments formed anew from the block. r
    // takes the place of the reciprocal determinant in Cramer's rule.
    const int regular = Regularize_DWQB_Moment_Matrix(&Ia, &Ib, &Iab, &r);
    const double e1 = zc * Jyz + Oz - Sz * wm - Jzz * yc - zc * O;
    const double e2 = Jyy * zc + Oy - Jyz * yc - Sy * wm - O * yc;
    // The centroid is the fallback for a matrix that is not regular; the two terms that separate
    // the warping constants about M and about the centroid are then zero as well.
    double yM = yc, zM = zc, d1 = 0.0, d2 = 0.0;
    if (regular) {
        yM = (bb * (Jyy - Sy * yc) - c * a) * r;
        zM = (c * (Jzz - zc * Sz) - a * bb) * r;
        d1 = (yM - yc) * e1;
        d2 = (zc - zM) * e2;
    }
    double Iw = (Oww - wm * wm * A) - bb * yM - c * zM, Iwc, rw = 0.0;
    // A smaller value, negative ones included, is treated as rounding and set to zero. The limit
    // itself can be zero, so the division for rw still needs its own test.
    if (Iw >= A * 1e-6 * (b[DWQB_RV_T1] + b[DWQB_RV_MT])) {
        Iwc = d1 + d2 + Iw;
        if (Iw > 0.0)
            rw = ((Oyy + Ozz) - (Kzzz + Kyyz) * yM - (Jzz + Jyy) * (yc * zM + wm - zc * yM) + (Kyyy + Kyzz) * zM) / Iw;
    } else {
        Iw = 0.0;
        Iwc = d1 + d2;
    }
    double *v = out->v;
    v[DWQB_WV_YM] = yM;
    v[DWQB_WV_ZM] = zM;
    v[DWQB_WV_OMEGA_MIN] = b[DWQB_RV_OMEGA_MIN];
    v[DWQB_WV_OMEGA_MAX] = b[DWQB_RV_OMEGA_MAX];
    v[DWQB_WV_IW] = Iw;
    v[DWQB_WV_IW_C] = Iwc;
    v[DWQB_WV_C1] = e1;
    v[DWQB_WV_C2] = e2;
    v[DWQB_WV_R] = rw;
    return 0;
}

int Calc_DWQB_Part_Warping_Values(DwqbPartResult *part, void *record)
{
    DwqbWarpingStepRecord *rec = static_cast<DwqbWarpingStepRecord *>(record);
    if (!part || !rec)
        return 1;
    double *v = part->v;
    const double *li = v + DWQB_RV_LINE;
    const double A = li[0], yp = A != 0.0 ? li[1] / A : 0.0, zp = A != 0.0 ? li[2] / A : 0.0;
    // Mean of ω over the part; subtracting it makes the part's ∫ω zero.
    double d = A != 0.0 ? v[DWQB_RV_SECTORIAL] / A : 0.0;
    DwqbShiftRecord &s = rec->shift;
    if (rec->pass == 2) {
        // ω about the common shear centre keeps a zero mean on every part,
        // and on the section about its centroid.
        const double *root = s.section;
        const double Ar = root ? root[DWQB_RV_LINE] : 0.0;
        const double yc = Ar != 0.0 ? root[DWQB_RV_LINE + 1] / Ar : 0.0;
        const double zc = Ar != 0.0 ? root[DWQB_RV_LINE + 2] / Ar : 0.0;
        // Referring ω to the common shear centre changes a part's mean by this amount, which is
        // therefore taken off as well. With y_p - y_c = 10, z_p = z_c and z_M = 3 it is 30.
        d += (yp - yc) * rec->z_m - (zp - zc) * rec->y_m;
        s.y_p = yc;
        s.z_p = zc;
    } else {
        s.y_p = yp;
        s.z_p = zp;
        rec->n_parts++;
    }
    // The shear entry callback reads this same shift record, so d and the reference point must be
    // in place before the walk reaches the lines of this part.
    s.d = d;
    shift_block(v, d);
    if (rec->pass != 2) {
        const double *w = v + DWQB_RV_SECTORIAL;
        // Gathered after the shift and in pass 1 only, as the common shear centre is solved from
        // them between the passes. The parallel axis terms leave each part's own moments: ∫y² = 40
        // with A = 2 and y_p = 4 leaves 8.
        rec->cross[0] += w[1] - w[0] * yp;    // ∫ω (y - y_p) dA
        rec->cross[1] += w[2] - w[0] * zp;    // ∫ω (z - z_p) dA
        rec->cross[2] += li[3] - A * yp * yp; // ∫(y - y_p)² dA
        rec->cross[3] += li[5] - A * zp * zp; // ∫(z - z_p)² dA
        rec->cross[4] += li[4] - A * yp * zp; // ∫(y - y_p)(z - z_p) dA
    }
    Calc_DWQB_Part_Values(&rec->part_values, v, 0);
    Calc_DWQB_Shear_Centre_Values(v, &rec->part_warping);
    return 1;
}

int Calc_DWQB_Warping_Results(void)
{
    DwqbPartResult *lines = Get_DWQB_Line_Root();
    if (lines && lines->head.children) {
        // The integrals are formed from the ω the lines hold now, so continuity and the closing of
        // the cells must come before this step.
        for (int i = 0; i < lines->head.n_children; i++) {
            DwqbLineResult *R = line_result(lines->head.children[i]);
            if (R)
                sectorial_integrals(R->r.head.line, R, R->r.v + DWQB_RV_SECTORIAL);
        }
    }
    DwqbPartResult *root = Get_DWQB_Result_Root();
    if (!root)
        return 1;
    // The sectorial sums of the root and its children are cleared first so that nothing from an
    // earlier calculation enters the new summation.
    for (int k = 0; k < 7; k++)
        root->v[DWQB_RV_SECTORIAL + k] = 0.0;
    for (int i = 0; root->head.children && i < root->head.n_children; i++)
        if (root->head.children[i])
            for (int k = 0; k < 7; k++)
                root->head.children[i]->v[DWQB_RV_SECTORIAL + k] = 0.0;
    Sum_DWQB_Part_Warping_Integrals(root);

    DwqbWarpingStepRecord rec = {};
    rec.shift.section = root->v;
    rec.pass = 1;
    DwqbPartWalker w = {};
    w.on_part_begin = Calc_DWQB_Part_Warping_Values;
    w.on_shear_entry = Shift_DWQB_Line_Warping;
    w.user_part = &rec;
    w.user_shear = &rec.shift;
    Walk_DWQB_Parts(&w);
    // A single part has the section's own centroid, so pass 1 already leaves its ω in the final
    // form.
    if (rec.n_parts >= 2) {
        // Several parts: each keeps its own mean of ω, so the shear centre
        // follows from the sum of the parts' own second moments.
        double Izz = rec.cross[2], Iyy = rec.cross[3], Iyz = rec.cross[4], r = 0.0;
        if (Regularize_DWQB_Moment_Matrix(&Izz, &Iyy, &Iyz, &r)) {
            // The regularisation works on these variables and may alter them, so the plain sums
            // are put back before the solution.
            Izz = rec.cross[2];
            Iyy = rec.cross[3];
            Iyz = rec.cross[4];
            const double Cy = rec.cross[0], Cz = rec.cross[1];
            rec.y_m = (Cz * Izz - Iyz * Cy) * r;
            rec.z_m = (Iyz * Cz - Iyy * Cy) * r;
        } else {
            shear_centre_across_parts(rec.cross, root->v, &rec.y_m, &rec.z_m);
        }
        // The same walker and record serve again; the callback now reads y_m and z_m and shifts
        // what pass 1 left behind.
        rec.pass = 2;
        Walk_DWQB_Parts(&w);
    }
    // Evaluated last, since the root's sectorial integrals follow the lines through both walks.
    Calc_DWQB_Shear_Centre_Values(root->v, Get_DWQB_Section_Warping_Values());
    return 1;
}

int Begin_DWQB_Section_Warping_Pass(DwqbPartResult *section, void *record)
{
    DwqbPassTwoRecord *rec = static_cast<DwqbPassTwoRecord *>(record);
    if (!rec)
        return 1;
    rec->section_started = 0;
    rec->section_block = section ? section->v : nullptr;
    for (double &s : rec->sums)
        s = 0.0;
    Calc_DWQB_Shear_Centre_Values(rec->section_block, &rec->section);
    const double A = section ? section->v[DWQB_RV_LINE] : 0.0;
    // Applies to the record's copy alone. A zero here makes Finish_DWQB_Part_Warping_Shear scale
    // the shear flows to zero instead of dividing by a tiny value.
    if (std::fabs(rec->section.v[DWQB_WV_IW]) < 1e-6 * std::fabs(A * A * A))
        rec->section.v[DWQB_WV_IW] = 0.0;
    // The work values must start at zero because the lines add their static moments to them along
    // the shear order.
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        n->index = n->use_count;
        for (double &x : n->outline_work)
            x = 0.0;
    }
    return 1;
}

int Begin_DWQB_Part_Warping_Pass(DwqbPartResult *part, void *record)
{
    DwqbPassTwoRecord *rec = static_cast<DwqbPassTwoRecord *>(record);
    if (!rec)
        return 1;
    // With part_started at 0 the first line sets the extremes outright; a part without lines keeps
    // zeros.
    rec->part_started = 0;
    rec->part_omega_min = rec->part_omega_max = 0.0;
    if (part)
        part->v[DWQB_RV_OMEGA_MIN] = part->v[DWQB_RV_OMEGA_MAX] = 0.0;
    Calc_DWQB_Shear_Centre_Values(part ? part->v : nullptr, &rec->part);
    return 1;
}

// Forms the unscaled static moment of ω about the shear centre along one line and hands its end
// value on to the far node. It relies on the shear order: lines that feed the start node must have
// been handled before.
int Calc_DWQB_Line_Sectorial_Moments(DwqbShearOrderEntry *e, void *record)
{
    DwqbPassTwoRecord *rec = static_cast<DwqbPassTwoRecord *>(record);
    DwqbLine *l = Get_DWQB_Entry_Line(e);
    if (!rec || !l)
        return 1;
    DwqbLineResult *R = l->result;
    DwqbGaussPoint pts[DWQB_GAUSS_MAX];
    double out[5];
    // ∫ω_M t ds from node A to xi.
    auto moment = [&](double xi) {
        const int n = Get_DWQB_Line_Gauss_Points(l, -1, xi, pts);
        double s = 0.0;
        for (int k = 0; k < n; k++) {
            Calc_DWQB_Warping_Values_At(l, 2, pts[k].xi, 0.0, 0.0, 0, out);
            s += pts[k].w * out[0] * Calc_DWQB_Line_Thickness(l, pts[k].xi);
        }
        return s;
    };
    const double S = moment(1.0);
    // The inner stations store the deviation from the straight line between the end values. For t
    // = 1, length 2 and ω running from -1 to 1, S is 0 and the four values are -0.32, -0.48,
    // -0.48, -0.32.
    for (int j = 0; j < 4; j++)
        R->q[2][2 + j] = moment(inner_points[j]) - (inner_points[j] + 1.0) * 0.5 * S;
    const int from_b = (e->flags & DWQB_SO_B_TO_A) != 0;
    DwqbNode *start = from_b ? l->node_b : l->node_a, *far = from_b ? l->node_a : l->node_b;
    // A line that starts at a junction begins with zero; any other takes over what has gathered at
    // its start node.
    const double s0 = (e->flags & DWQB_SO_AT_JUNCTION) ? 0.0 : start->outline_work[2];
    // Values are stored in the sense from A to B, so a line run from B gets the opposite sign.
    // With s0 = 4 and S = 3 the ends A and B hold 4 and 7 when run from A, -7 and -4 when run from
    // B. The inner deviations are the same both ways, and the far node gains 7 in either case.
    R->q[2][0] = from_b ? -(s0 + S) : s0;
    R->q[2][1] = from_b ? -s0 : s0 + S;
    far->outline_work[2] += s0 + S;
    start->flags |= FLAG_SECTORIAL;
    far->flags |= FLAG_SECTORIAL;

    double lo = 0.0, hi = 0.0;
    // Twelve evenly spaced stations including both ends; the first one replaces the zeros that lo
    // and hi start with.
    for (int k = -11; k <= 11; k += 2) {
        Calc_DWQB_Warping_Values_At(l, 2, k / 11.0, 0.0, 0.0, 0, out);
        if (k == -11 || out[0] < lo)
            lo = out[0];
        if (k == -11 || out[0] > hi)
            hi = out[0];
    }
    R->r.v[DWQB_RV_OMEGA_MIN] = lo;
    R->r.v[DWQB_RV_OMEGA_MAX] = hi;
    if (!rec->part_started || lo < rec->part_omega_min)
        rec->part_omega_min = lo;
    if (!rec->part_started || hi > rec->part_omega_max)
        rec->part_omega_max = hi;
    rec->part_started = 1;
    return 1;
}

// Turns the static moments into shear flows, closes the cells, then integrates the final flows
// into forces, a moment about the shear centre and an energy term. Parts that are not composite
// are passed over.
int Finish_DWQB_Part_Warping_Shear(DwqbPartResult *part, void *record)
{
    DwqbPassTwoRecord *rec = static_cast<DwqbPassTwoRecord *>(record);
    if (!rec || !part || part->head.kind != DWQB_KIND_COMPOSITE)
        return 1;
    // The flow per unit warping torque is -S_ω/I_ω; a zero warping constant gives no flow.
    const double Iw = rec->section.v[DWQB_WV_IW], s = Iw != 0.0 ? -1.0 / Iw : 0.0;
    const double yM = rec->section.v[DWQB_WV_YM], zM = rec->section.v[DWQB_WV_ZM];
    DwqbGaussPoint pts[DWQB_GAUSS_MAX];
    double out[5];
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLineResult *R = line_result(part->head.children[k]);
        if (!R)
            continue;
        for (double &q : R->q[2])
            q *= s;
        const int n = Get_DWQB_Line_Gauss_Points(R->r.head.line, -1, 1.0, pts);
        // The integral of q/t of the still open flow is stored on each line before the cells are
        // closed, so this loop must be complete for all lines first.
        R->int_qw_t = 0.0;
        for (int j = 0; j < n; j++) {
            Calc_DWQB_Warping_Values_At(R->r.head.line, 2, pts[j].xi, 0.0, 0.0, 0, out);
            R->int_qw_t += pts[j].w * out[3] * out[4];
        }
    }
    Close_DWQB_Part_Cells(part, 1);

    double part_sums[4] = {};
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLineResult *R = line_result(part->head.children[k]);
        if (!R)
            continue;
        const DwqbLine *l = R->r.head.line;
        const int n = Get_DWQB_Line_Gauss_Points(l, -1, 1.0, pts);
        // Closing the cells changes the flows, so the integral of q/t is formed again here
        // together with the resultants.
        double qt = 0.0, fy = 0.0, fz = 0.0, m = 0.0, e = 0.0;
        for (int j = 0; j < n; j++) {
            Calc_DWQB_Warping_Values_At(l, 2, pts[j].xi, 0.0, 0.0, 0, out);
            double y, z, ey, ez;
            Calc_DWQB_Line_Point(&l->shape, pts[j].xi, &y, &z);
            Calc_DWQB_Line_Tangent(l, pts[j].xi, &ey, &ez);
            const double w = pts[j].w, q = out[3], inv_t = out[4];
            qt += w * q * inv_t;
            fy += w * q * ey;
            fz += w * q * ez;
            // Lever arm about the shear centre times the flow along the tangent: y - y_M = 5 with
            // a tangent (0, 1), q = 2 and w = 3 adds 30.
            m += w * q * ((y - yM) * ez - (z - zM) * ey);
            e += w * q * q * inv_t;
        }
        double *v = R->r.v;
        R->int_qw_t = qt;
        v[DWQB_RV_FWY] = fy;
        v[DWQB_RV_FWZ] = fz;
        v[DWQB_RV_KWW] = (v[DWQB_RV_T1] + v[DWQB_RV_MT]) * e;
        part_sums[0] += m;
        part_sums[1] += fy;
        part_sums[2] += fz;
        part_sums[3] += e;
    }
    for (int k = 0; k < 4; k++)
        rec->sums[k] += part_sums[k];
    double *v = part->v;
    v[DWQB_RV_FWY] = part_sums[1];
    v[DWQB_RV_FWZ] = part_sums[2];
    // The part's own stiffness factor multiplies the summed energy, so this is not the sum of the
    // lines' values.
    v[DWQB_RV_KWW] = (v[DWQB_RV_T1] + v[DWQB_RV_MT]) * part_sums[3];
    v[DWQB_RV_OMEGA_MIN] = rec->part_omega_min;
    v[DWQB_RV_OMEGA_MAX] = rec->part_omega_max;
    if (rec->section_block) {
        double *sv = rec->section_block;
        // The first part overwrites whatever extremes the section block still holds; later parts
        // only widen them.
        if (!rec->section_started || rec->part_omega_min < sv[DWQB_RV_OMEGA_MIN])
            sv[DWQB_RV_OMEGA_MIN] = rec->part_omega_min;
        if (!rec->section_started || rec->part_omega_max > sv[DWQB_RV_OMEGA_MAX])
            sv[DWQB_RV_OMEGA_MAX] = rec->part_omega_max;
        rec->section_started = 1;
    }
    return 1;
}

int Walk_DWQB_Warping_Pass(DwqbPassTwoRecord *record)
{
    // The two begin callbacks fill the record, so the caller need not preset it.
    return Walk_DWQB_Pass(Begin_DWQB_Section_Warping_Pass, Begin_DWQB_Part_Warping_Pass,
                          Calc_DWQB_Line_Sectorial_Moments, Finish_DWQB_Part_Warping_Shear, record);
}

int Calc_DWQB_Warping_Values_At(const DwqbLine *l, int mode, double xi, double y, double z, int flag, double out[5])
{
    return Calc_DWQB_Warping_Values_With(l, mode, xi, y, z, flag, Eval_DWQB_Line_Values, out);
}

int Calc_DWQB_Warping_Values_With(const DwqbLine *l, int mode, double xi, double y, double z, int flag,
                                  DwqbLineValuesEval eval, double out[5])
{
    if (!eval)
        eval = Eval_DWQB_Line_Values;
    if (!out)
        return 1;
    for (int k = 0; k < 5; k++)
        out[k] = 0.0;
    if (!l)
        return 1;
    const DwqbLineResult *R = l->result;
    const double q = R ? eval(R->q[2], xi) : 0.0;
    // The thickness varies linearly, t = (t_a (1 - xi) + t_b (1 + xi)) / 2. For 8 and 12 at xi = 0
    // den is 20 and 1/t is 0.1.
    const double den = l->t_a * (1.0 - xi) + l->t_b * (1.0 + xi), inv_t = den != 0.0 ? 2.0 / den : 0.0;
    const double omega = Calc_DWQB_Warping_Ordinate_At(l, xi);
    double py, pz;
    Calc_DWQB_Line_Point(&l->shape, xi, &py, &pz);
    const DwqbWarpingValues *wv = Get_DWQB_Section_Warping_Values();
    const double Iw = wv->v[DWQB_WV_IW];
    double qy = y, qz = z;
    // The flag takes precedence over the mode and the given y and z. A mode other than 1 or 2
    // leaves Q at (y, z).
    if (flag) {
        qy = wv->v[DWQB_WV_YM];
        qz = wv->v[DWQB_WV_ZM];
    } else if (mode == 1) {
        const DwqbPartValues *cur = Get_DWQB_Current_Part_Values();
        if (cur) {
            qy += cur->v[DWQB_PV_YC];
            qz += cur->v[DWQB_PV_ZC];
        }
    } else if (mode == 2) {
        qy += wv->v[DWQB_WV_YM];
        qz += wv->v[DWQB_WV_ZM];
    }
    const double yp = R ? R->pole_y : 0.0, zp = R ? R->pole_z : 0.0;
    // Moving the pole adds a term linear in the coordinates, measured from the line's reference
    // point. With p_y - y_P = 5, p_z = z_P and Q_z = 4 it adds 20.
    const double omega_q = omega + (zp - pz) * qy + (py - yp) * qz;
    out[0] = flag ? (Iw > 0.0 ? omega_q / Iw : 0.0) : omega_q;
    out[1] = qy;
    out[2] = qz;
    out[3] = flag ? q * inv_t : q;
    out[4] = inv_t;
    return 1;
}

int Update_DWQB_Warping_Extremes(DwqbLine *l, int, void *state)
{
    DwqbWarpingExtremesState *st = static_cast<DwqbWarpingExtremesState *>(state);
    if (!st || !st->min || !st->max || !l)
        return 1;
    // At least two points, since the station formula divides by n - 1; three points give -1, 0 and
    // 1.
    const int n = st->n < 2 ? 2 : st->n;
    for (int i = 0; i < n; i++) {
        double f[5];
        Calc_DWQB_Warping_Values_With(l, st->mode, -1.0 + 2.0 * i / (n - 1), st->y, st->z, st->flag, st->eval, f);
        // started carries over from line to line, so the caller clears it once before the walk.
        // The very first point fills all five values of both arrays.
        if (!st->started) {
            for (int k = 0; k < 5; k++)
                st->min[k] = st->max[k] = f[k];
            st->started = 1;
            continue;
        }
        // Entries 1 and 2 are the pole, which does not vary along a line; they keep the values of
        // the first point.
        for (int k : {0, 3, 4}) {
            if (f[k] < st->min[k])
                st->min[k] = f[k];
            if (f[k] > st->max[k])
                st->max[k] = f[k];
        }
    }
    return 1;
}
