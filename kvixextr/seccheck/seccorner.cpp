// Normal stresses at the four corners of a cross-section under N, M_y, M_z.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/seccorner.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secvals.h"

#include <cmath>

namespace {
// Every term carries the factor 0.001 (kN and kNm on values in m give MN/m²).
constexpr double SCALE = 0.001;

// force / |modulus|, the term dropped when the modulus is 0.
double term(double force, double modulus)
{
    return modulus != 0.0 ? force / std::fabs(modulus) : 0.0;
}
} // namespace

int Calc_Section_Corner_Stresses(const int *, double n, double m_y, double m_z, const SectionRequest *request,
                                 const char *name, const SectionCheckData *data, double *sigma_1, double *sigma_2,
                                 double *sigma_3, double *sigma_4, int three_d, const double *, FILE *store)
{
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    auto write = [&]() {
        double *out[4] = {sigma_1, sigma_2, sigma_3, sigma_4};
        for (int i = 0; i < 4; ++i)
            if (out[i])
                *out[i] = s[i];
    };
    write();
    if (!request || !data || !(request->mode == 2 || request->mode == 5 || request->mode == 8))
        return 0;
    if (!std::isfinite(n) || !std::isfinite(m_y) || !std::isfinite(m_z))
        return 0;
    if (request->kind < 0) {
        double area = data->dims.k[0], w_o = data->dims.k[2], w_u = data->dims.k[3];
        if (!(area >= 0.0) || !std::isfinite(area) || !std::isfinite(w_o) || !std::isfinite(w_u))
            return 0; // an area below 0 or values that are no numbers
        double sigma_n = term(n, area) * SCALE;
        double sigma_a = sigma_n - term(m_y, w_o) * SCALE;
        double sigma_b = term(m_y, w_u) * SCALE;
        s[0] = s[1] = sigma_n + sigma_b;
        s[2] = s[3] = sigma_a;
    } else {
        int mode = Resolve_Section_Values_Mode(request->kind, three_d);
        if (Calc_Section_Values_No_Offset(request, name, &data->dims, mode, store, nullptr) > 0)
            return 0;
        const double *v = DWQB_Values.v;
        double w_y1 = v[SV_W1MAX], w_y2 = v[SV_W1MIN], w_z1 = v[SV_W2MAX], w_z2 = v[SV_W2MIN];
        double sigma_n = term(n, v[SV_A]);
        s[0] = sigma_n + term(m_y, w_y2) - term(m_z, w_z1);
        s[1] = sigma_n + term(m_y, w_y2) + term(m_z, w_z2);
        s[2] = sigma_n + term(m_z, w_z2) - term(m_y, w_y1);
        s[3] = sigma_n - term(m_y, w_y1) - term(m_z, w_z1);
        for (double &x : s)
            x *= SCALE;
    }
    write();
    return 1;
}
