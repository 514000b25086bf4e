// Small geometry of steel profiles: fillets, web angle, tapers, trapezoid
// and spandrel areas and the torsion of rolled profiles.
#include "material/stprof/stprofgeo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "host/consts.h"
#include "material/ctools.h"
#include "vyrlib/names.h"

void Get_Profile_Fillets(const SteelProfile *profile, double *top, double *bottom, double *second)
{
    double so = 0.0, su = 0.0, s2 = 0.0;
    if (profile && profile->source != PROFILE_SOURCE_IMPORTED) {
        const SteelProfile &p = *profile;
        if (p.rolled) {
            so = su = p.r;
            s2 = p.r2;
        } else {
            so = p.full_pen_o ? 0.0 : SQRT2 * p.a_o;
            su = p.full_pen_u ? 0.0 : SQRT2 * p.a_u;
        }
        switch (p.type) {
        case PROFILE_FLAT: case PROFILE_ROUND: case PROFILE_TUBE:
            so = su = s2 = 0.0;
            break;
        case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
            su = 0.0;
            if (!p.rolled)
                so = 0.0;
            break;
        case PROFILE_RHS:
            if (!p.rolled)
                so = su = s2 = 0.0;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            su = 0.0;
            break;
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            if (p.t_w + 2.0 * so > p.b_fo)
                so = 0.0;
            if (p.t_w + 2.0 * su > p.b_fu)
                su = 0.0;
            break;
        case PROFILE_BOX: case PROFILE_TRAPEZOID:
            so = su = 0.0;
            break;
        default:
            break;
        }
    }
    if (top)
        *top = so;
    if (bottom)
        *bottom = su;
    if (second)
        *second = s2;
}

double Get_Profile_Web_Angle(const SteelProfile *profile)
{
    if (!profile || !(std::fabs(profile->b_fu - profile->b_fo) > TOL_PRESENT))
        return 0.0;
    const SteelProfile &p = *profile;
    if (p.type == PROFILE_BOX)
        return std::atan2((p.b_fu - p.b_fo) / 2.0, p.h - p.t_fo - p.t_fu);
    if (p.type == PROFILE_TRAPEZOID)
        return std::atan2((p.b_fu - p.b_fo) / 2.0, p.h);
    return 0.0;
}

double Calc_Trapezoid_Area(double height, double width_1, double width_2)
{
    if (std::fabs(width_2 - width_1) > TOL_PRESENT)
        return height * (width_1 + width_2) / 2.0;
    return height * width_1;
}

namespace {

// The name of a rolled library profile without blanks and in capitals;
// empty for any other profile.
struct SeriesName {
    char text[PROFILE_NAME_SIZE] = "";
    explicit SeriesName(const SteelProfile &p)
    {
        if (p.source != PROFILE_SOURCE_LIBRARY || !p.rolled)
            return;
        std::memcpy(text, p.name, sizeof text);
        text[sizeof text - 1] = '\0';
        (void)Remove_Blanks(text);
        Convert_To_Upper(text);
    }
    // The name is the series letters followed by the size.
    bool in(const char *letters) const
    {
        size_t n = std::strlen(letters);
        return std::strncmp(text, letters, n) == 0 && std::isdigit((unsigned char)text[n]);
    }
};

} // namespace

int Get_Profile_Tee_Taper(const SteelProfile *profile, double *flange_slope, double *web_slope, double *web_mid)
{
    double fs = 0.0, ws = 0.0, mid = 0.0;
    if (profile && profile->type == PROFILE_T && SeriesName(*profile).in("T")) {
        const SteelProfile &p = *profile;
        const double phi = std::atan(0.02) / 2.0;
        fs = 2.0 * std::tan(phi);
        ws = 0.02;
        // The flange's mid-line at the web's axis, b/4 from where t_fo holds.
        const double z_root = p.t_fo / 2.0 + p.b_fo / 4.0 * std::tan(phi);
        mid = (z_root + p.h) / 2.0;
    }
    if (flange_slope)
        *flange_slope = fs;
    if (web_slope)
        *web_slope = ws;
    if (web_mid)
        *web_mid = mid;
    return fs > 0.0;
}

int Get_Profile_Flange_Taper(const SteelProfile *profile, double *slope, double *from_tip)
{
    double s = 0.0, d = 0.0;
    if (profile && profile->source == PROFILE_SOURCE_LIBRARY && profile->rolled) {
        const SteelProfile &p = *profile;
        const bool channel = p.type == PROFILE_U || p.type == PROFILE_C, i_like = Is_Profile_I_Like(p.type);
        if (channel || i_like) {
            const SeriesName name(p);
            if (channel && (name.in("UPN") || name.in("U"))) {
                // Up to 300 mm high: 8 %, t at half the flange width; above:
                // 5 %, t at the middle of the flange's free width (b - t_w)/2.
                const int deep = p.h > 300.0 + 1e-6;
                s = deep ? 0.05 : 0.08;
                d = deep ? (p.b_fo - p.t_w) / 2.0 : p.b_fo / 2.0;
            } else if (i_like && (name.in("IPN") || name.in("I"))) {
                s = 0.14;
                d = p.b_fo / 4.0;
            }
        }
    }
    if (slope)
        *slope = s;
    if (from_tip)
        *from_tip = d;
    return s > 0.0;
}

double Calc_Spandrel_Area_Factor(double theta)
{
    return 1.0 / std::tan(theta / 2.0) - (PI - theta) / 2.0;
}

double Calc_Spandrel_Centroid_Factor(double theta)
{
    // The kite of the corner, the two tangent points and the circle's centre
    // less the circular sector of the fillet (half angle phi), their
    // centroids projected on the bisector.
    const double half = theta / 2.0, cot = 1.0 / std::tan(half), centre = 1.0 / std::sin(half);
    const double phi = (PI - theta) / 2.0;
    const double kite = cot * (cot * std::cos(half) + centre) / 3.0;
    const double sector = phi * (centre - 2.0 * std::sin(phi) / (3.0 * phi));
    return (kite - sector) / (cot - phi);
}

namespace {

// ∫ t³ dx / 3 over a strip of length L whose thickness runs linearly from
// t_a to t_b.
double strip_torsion(double L, double t_a, double t_b)
{
    const double tm = (t_a + t_b) / 2.0, dt = t_b - t_a;
    return L / 3.0 * tm * (tm * tm + dt * dt / 4.0);
}

const double TIP_LOSS = 0.105;

double pow4(double x)
{
    return x * x * x * x;
}

// One flange of an I-section of width b and thickness t (at from_tip from
// the tip) with its junction to the web; t_root receives the thickness at
// the web's face.
double i_flange_torsion(double b, double t, double tw, double r, double slope, double from_tip, double *t_root)
{
    if (!(b > 0.001 && t > 0.001)) {
        *t_root = 0.0;
        return 0.0;
    }
    auto at = [&](double d) { return t + slope * (d - from_tip); };
    const double half = b / 2.0, t_tip = at(0.0), t_axis = at(half);
    *t_root = at(half - tw / 2.0);
    const double tf = *t_root;
    const double D = ((r + tw / 2.0) * (r + tw / 2.0) + (r + tf) * (r + tf) - r * r) / (2.0 * r + tf);
    return 2.0 * (strip_torsion(half, t_tip, t_axis) - TIP_LOSS * pow4(t_tip)) +
           tw / tf * (0.145 + 0.1 * r / tf) * pow4(D);
}

} // namespace

double Calc_Rolled_Profile_Torsion_Constant(const SteelProfile *profile)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED || !profile->rolled)
        return -1.0;
    const SteelProfile &p = *profile;
    double so = 0.0, su = 0.0;
    Get_Profile_Fillets(&p, &so, &su, nullptr);
    double slope = 0.0, from_tip = 0.0;
    (void)Get_Profile_Flange_Taper(&p, &slope, &from_tip);
    if (Is_Profile_I_Like(p.type)) {
        double t_o = 0.0, t_u = 0.0;
        double it = i_flange_torsion(p.b_fo, p.t_fo, p.t_w, so, slope, from_tip, &t_o) +
                    i_flange_torsion(p.b_fu, p.t_fu, p.t_w, su, slope, from_tip, &t_u);
        return it + strip_torsion(p.h - t_o - t_u, p.t_w, p.t_w);
    }
    if (p.type == PROFILE_C || p.type == PROFILE_U) {
        const double t = p.t_fo, tw = p.t_w, r = so;
        double it = strip_torsion(p.h - 2.0 * t, tw, tw);
        if (p.b_fo > 0.001 && t > 0.001) {
            // The L-shaped junction of flange and web: its coefficient by
            // the web-to-flange and radius-to-flange ratios; never below 0.
            const double x = tw / t, rho = r / t;
            const double alpha =
                std::max(0.0, -0.0908 + 0.2621 * x + 0.1231 * rho - 0.0752 * x * rho - 0.0945 * x * x);
            const double D = 2.0 * (3.0 * r + tw + t - std::sqrt(2.0 * (2.0 * r + tw) * (2.0 * r + t)));
            it += 2.0 * (strip_torsion(p.b_fo, t, t) - 2.0 * TIP_LOSS * pow4(t) + alpha * pow4(D));
        }
        return it;
    }
    return -1.0;
}
