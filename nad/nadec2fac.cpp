// EC2 partial factors of the national-annex set in force.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "nad/nadec2fac.h"

#include "nad/nadset.h"

#include <cmath>
#include <limits>

namespace {

EC2FactorCache g_cache = {};
int g_filled = 0;

// The record's situations (persistent/transient, fatigue, seismic,
// accidental) for each situation of the cache.
const int RECORD_SITUATION[EC2_SITUATION_COUNT] = {0, 3, 2, 1, 3};

const double NOT_A_FACTOR = std::numeric_limits<double>::quiet_NaN();

} // namespace

NadEC2Params *Refresh_EC2_Factor_Cache(void)
{
    NadEC2Params *p = Get_NAD_EC2_Params();
    if (!p)
        return nullptr;
    g_cache.national_code = p->national_code;
    for (int k = 0; k < EC2_SITUATION_COUNT; ++k) {
        g_cache.gamma_c[k] = p->gamma_c[RECORD_SITUATION[k]];
        g_cache.gamma_s[k] = p->gamma_s[RECORD_SITUATION[k]];
    }
    g_cache.gamma_c_sls = p->gamma_c_sls;
    g_cache.gamma_s_sls = p->gamma_s_sls;
    g_cache.alpha_cc = p->alpha_cc;
    g_cache.alpha_lct = p->alpha_lct;
    g_filled = 1;
    return p;
}

NadEC2Params *Refresh_EC2_Factors(void)
{
    return Refresh_EC2_Factor_Cache();
}

const EC2FactorCache *Get_EC2_Factor_Cache(void)
{
    (void)Refresh_EC2_Factor_Cache(); // the record itself is not wanted here
    return &g_cache;
}

static double cached_factor(const double *factors, int situation)
{
    if (situation < 0 || situation >= EC2_SITUATION_COUNT)
        return NOT_A_FACTOR;
    if (!g_filled)
        (void)Refresh_EC2_Factor_Cache(); // fills the cache read below
    return factors[situation];
}

double Get_EC2_Gamma_C(int situation)
{
    return cached_factor(g_cache.gamma_c, situation);
}

double Get_EC2_Gamma_S(int situation)
{
    return cached_factor(g_cache.gamma_s, situation);
}

double Calc_EC2_Design_Strength(double x, int situation)
{
    (void)Refresh_EC2_Factor_Cache(); // the cache is read below
    if (situation < 0 || situation >= EC2_SITUATION_COUNT)
        return NOT_A_FACTOR;
    const double gamma = g_cache.gamma_c[situation];
    if (!(gamma > 0.0) || !std::isfinite(gamma))
        return NOT_A_FACTOR;
    return x * g_cache.alpha_cc / gamma;
}

void Reset_EC2_Factor_Cache(void)
{
    g_cache = EC2FactorCache{};
    g_filled = 0;
}
