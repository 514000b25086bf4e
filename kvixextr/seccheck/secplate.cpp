// Stresses of a plate (shell) element from its internal forces per unit
// width (kN/m, kNm/m; thickness in cm; stresses in N/mm²): membrane and
// bending stresses on both faces, the parabolic transverse shear through
// the thickness, principal stresses and the largest comparison stress.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secplate.h"

#include "host/consts.h"
#include "kvixextr/stguete.h"

#include <cmath>
#include <limits>

namespace {
constexpr double CUBIC_TOLERANCE = 1e-6;

void face_stresses(double sx, double sy, double txy, PlateFaceStresses *f)
{
    f->sigma_x = sx;
    f->sigma_y = sy;
    f->tau_xy = txy;
    double d = sx - sy;
    if (d == 0.0 && txy == 0.0) {
        f->r = 0.0;
        f->phi = 0.0;
    } else {
        f->r = 0.5 * std::sqrt(d * d + 4.0 * txy * txy);
        f->phi = 0.5 * std::atan2(2.0 * txy, d) * RAD_TO_DEG;
    }
    f->sigma_1 = 0.5 * (sx + sy) + f->r;
    f->sigma_2 = 0.5 * (sx + sy) - f->r;
}

struct Membrane {
    double nx, ny, nxy; // membrane parts
    double mx, my, mxy; // bending parts at the faces
    double t2;          // squared resultant transverse shear at the mid-plane
};

// sigma_v² at zeta with the parabolic transverse shear.
double sigma_v_squared(const Membrane &s, double zeta)
{
    double sx = s.nx + zeta * s.mx, sy = s.ny + zeta * s.my, txy = s.nxy + zeta * s.mxy;
    double w = 1.0 - zeta * zeta;
    return sx * sx + sy * sy - sx * sy + 3.0 * (txy * txy + s.t2 * w * w);
}

// Real roots of z³ + p z + q = 0 for p < 0; returns their number.
int depressed_cubic_roots(double p, double q, double *roots)
{
    double r = std::sqrt(-p / 3.0);
    double arg = 3.0 * q / (2.0 * p) * std::sqrt(-3.0 / p);
    if (std::fabs(arg) <= 1.0 + CUBIC_TOLERANCE) {
        arg = std::fmax(-1.0, std::fmin(1.0, arg));
        double phi = std::acos(arg) / 3.0;
        for (int k = 0; k < 3; ++k)
            roots[k] = 2.0 * r * std::cos(phi - 2.0 * PI * k / 3.0);
        return 3;
    }
    // One real root (hyperbolic form).
    roots[0] = -2.0 * (q > 0.0 ? 1.0 : -1.0) * r * std::cosh(std::acosh(std::fabs(arg)) / 3.0);
    return 1;
}

bool all_finite(const double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}
} // namespace

int Calc_Plate_Stresses(const PlateCheckRecord *plate, const PlateForces *forces, PlateStresses *out)
{
    if (!plate || !forces || !out)
        return 0;
    *out = PlateStresses{};
    double d = plate->d;
    const double f[8] = {forces->n_x, forces->n_y, forces->n_xy, forces->q_x,
                         forces->q_y, forces->m_x, forces->m_y, forces->m_xy};
    // A negative thickness or values that are no numbers give no stresses.
    if (!std::isfinite(d) || d < 0.0 || !all_finite(f, 8))
        return 0;
    double tf = 0.0, bf = 0.0, sf = 0.0;
    if (d != 0.0) {
        tf = 0.1 / d;
        bf = 60.0 / (d * d);
        sf = 0.15 / d;
    }
    Membrane s{tf * forces->n_x, tf * forces->n_y, tf * forces->n_xy, bf * forces->m_x,
               bf * forces->m_y, bf * forces->m_xy, 0.0};
    out->tau_xz = sf * forces->q_x;
    out->tau_yz = sf * forces->q_y;
    s.t2 = out->tau_xz * out->tau_xz + out->tau_yz * out->tau_yz;
    face_stresses(s.nx - s.mx, s.ny - s.my, s.nxy - s.mxy, &out->lower);
    face_stresses(s.nx + s.mx, s.ny + s.my, s.nxy + s.mxy, &out->upper);

    out->tau_max = std::sqrt(s.t2);
    out->pos_tau_max = 0.0;
    if (out->upper.r > out->tau_max) {
        out->tau_max = out->upper.r;
        out->pos_tau_max = 1.0;
    }
    if (out->lower.r > out->tau_max) {
        out->tau_max = out->lower.r;
        out->pos_tau_max = -1.0;
    }
    bool lower_1 = out->lower.sigma_1 > out->upper.sigma_1;
    out->sigma_1_max = lower_1 ? out->lower.sigma_1 : out->upper.sigma_1;
    out->pos_sigma_1_max = lower_1 ? -1.0 : 1.0;
    bool lower_2 = out->lower.sigma_2 < out->upper.sigma_2;
    out->sigma_2_min = lower_2 ? out->lower.sigma_2 : out->upper.sigma_2;
    out->pos_sigma_2_min = lower_2 ? -1.0 : 1.0;

    double best = sigma_v_squared(s, 1.0), zeta_best = 1.0;
    double low = sigma_v_squared(s, -1.0);
    if (low > best) {
        best = low;
        zeta_best = -1.0;
    }
    double k = 6.0 * s.t2 - 3.0 * s.mxy * s.mxy - s.mx * s.mx - s.my * s.my + s.mx * s.my;
    if (k > 0.0) {
        double p = -k / (6.0 * s.t2);
        double q = (2.0 * s.mx * s.nx + 2.0 * s.my * s.ny - s.mx * s.ny - s.my * s.nx + 6.0 * s.mxy * s.nxy) /
                   (12.0 * s.t2);
        double roots[3];
        int count = depressed_cubic_roots(p, q, roots);
        for (int i = 0; i < count; ++i) {
            if (std::fabs(roots[i]) >= 1.0)
                continue;
            double v = sigma_v_squared(s, roots[i]);
            if (v > best) {
                best = v;
                zeta_best = roots[i];
            }
        }
    }
    out->sigma_v_max = std::sqrt(best);
    out->pos_sigma_v_max = zeta_best;

    out->sigma_abs_max = std::fabs(out->sigma_2_min);
    out->pos_sigma_abs_max = out->pos_sigma_2_min;
    if (std::fabs(out->sigma_1_max) > out->sigma_abs_max) {
        out->sigma_abs_max = std::fabs(out->sigma_1_max);
        out->pos_sigma_abs_max = out->pos_sigma_1_max;
    }
    return 1;
}

int Calc_Check_Stress_Utilisations(int method, const PlateLimits *limits, const PlateStresses *stresses,
                                   PlateUtilisations *out)
{
    if (!limits || !stresses || !out)
        return 0;
    *out = PlateUtilisations{};
    const double l[4] = {limits->compression, limits->tension, limits->shear, limits->comparison};
    const double st[4] = {stresses->sigma_1_max, stresses->sigma_2_min, stresses->tau_max, stresses->sigma_v_max};
    if (!all_finite(l, 4) || !all_finite(st, 4)) {
        // Nothing that can be judged: no utilisation reads as passed.
        constexpr double inf = std::numeric_limits<double>::infinity();
        *out = PlateUtilisations{inf, inf, inf, inf, inf, inf, 0.0};
        return 0;
    }
    if ((method & 0x104) && limits->compression > 0.0 && stresses->sigma_2_min < 0.0)
        out->u_c = -stresses->sigma_2_min / limits->compression;
    if ((method & 0x204) && limits->tension > 0.0 && stresses->sigma_1_max > 0.0)
        out->u_t = stresses->sigma_1_max / limits->tension;
    if ((method & 0x8) && limits->shear > 0.0 && stresses->tau_max > 0.0)
        out->u_tau = stresses->tau_max / limits->shear;
    if ((method & 0x10) && limits->comparison > 0.0 && stresses->sigma_v_max > 0.0)
        out->u_sigma_v = stresses->sigma_v_max / limits->comparison;
    out->u_normal = std::fmax(out->u_c, out->u_t);
    const double u[4] = {out->u_c, out->u_t, out->u_tau, out->u_sigma_v};
    const double pos[4] = {stresses->pos_sigma_2_min, stresses->pos_sigma_1_max, stresses->pos_tau_max,
                           stresses->pos_sigma_v_max};
    for (int i = 0; i < 4; ++i)
        if (u[i] > out->u_max) {
            out->u_max = u[i];
            out->position = pos[i];
        }
    return 1;
}

int Check_Plate_Stresses(const PlateCheckRecord *plate, const PlateForces *forces, PlateStresses *stresses,
                         PlateUtilisations *out)
{
    if (!plate || !forces || !stresses || !out)
        return 0;
    int stresses_ok = Calc_Plate_Stresses(plate, forces, stresses);
    double design[4] = {0.0, 0.0, 0.0, 0.0};
    int known = Calc_Stguete_Design_Strengths(plate->grade_id, plate->d * 10.0, plate->gamma_m, design);
    PlateLimits limits{design[0], design[1], design[2], design[3]};
    int used = Calc_Check_Stress_Utilisations(plate->method, &limits, stresses, out);
    // A partial factor that gives no design strength, a plate that has no
    // stresses or a grade that names no row cannot be judged: the check fails.
    bool strength_ok = std::isfinite(plate->gamma_m) && design[0] > 0.0;
    if (!stresses_ok || !strength_ok) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        *out = PlateUtilisations{inf, inf, inf, inf, inf, inf, 0.0};
        return 0;
    }
    return known && used ? 1 : 0;
}
