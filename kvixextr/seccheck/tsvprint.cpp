// Print text of a partial-internal-forces result: the stages the check
// reached, as plain lines with the print list's mark-up.
#include "kvixextr/seccheck/tsvprint.h"

#include <cstdio>

// Print-font symbols.
static const char *const LE = "¾";    // less or equal
static const char *const ARROW = "ê"; // arrow
static const char *const TAU = "Í";
static const char *const SIGMA = "╠";
static const char *const ETA = "┴";

static constexpr double KNM = 0.01; // kNcm to kNm

static bool has(int state, int bits)
{
    return (state & bits) == bits;
}

static void print_tube(FILE *f, const char *in, const TsvResult *r)
{
    const int s = r->state;
    std::fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", in, r->v_s,
                 r->m_xp_s * KNM, ARROW, TAU, r->u_tau_max);
    if (!has(s, TSV_STATE_SHEAR))
        return;
    std::fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", in, ETA, TAU, r->eta_s);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES))
        return;
    std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n", in,
                 r->n_min, LE, LE, r->n_max, r->n, ARROW, r->u_n);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL))
        return;
    std::fprintf(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", in,
                 r->m_min_r * KNM, LE, LE, r->m_max_r * KNM, r->m_y_r * KNM, ARROW, r->u_my);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_VALID))
        return;
    std::fprintf(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", in, SIGMA, r->u);
}

static void print_rectangle(FILE *f, const char *in, const TsvResult *r)
{
    std::fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", in, r->v_s,
                 r->m_xp_s * KNM, ARROW, TAU, r->u_tau_max);
    std::fprintf(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n", in, r->n,
                 r->m_y_r * KNM, ARROW, r->u_my);
    std::fprintf(f, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n", in,
                 r->m_sa_u * KNM, r->u_my, ARROW, r->u_ms);
    std::fprintf(f, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", in, SIGMA, r->u);
}

static void print_plates(FILE *f, const char *in, const TsvResult *r)
{
    const int s = r->state;
    const bool top = s & TSV_STATE_TOP, bottom = s & TSV_STATE_BOTTOM, web = s & TSV_STATE_WEB;
    if (top)
        std::fprintf(
            f, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n",
            in, r->v_o, r->m_xp_o * KNM, r->m_sa_o * KNM);
    if (bottom)
        std::fprintf(
            f, "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n",
            in, r->v_u, r->m_xp_u * KNM, r->m_sa_u * KNM);
    if (web)
        std::fprintf(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", in, r->v_s,
                     r->m_xp_s * KNM);
    std::fprintf(f, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", in, r->n,
                 r->m_y_s * KNM);

    // The plates present, the first without and the others with a comma.
    const char *prefix = "";
    std::fprintf(f, "%sAusnutzung aus Schub:", in);
    if (top)
        std::fprintf(f, "%s  U╬\\%s,o╬r = %.3f", prefix, TAU, r->u_tau_o), prefix = ",";
    if (bottom)
        std::fprintf(f, "%s  U╬\\%s,u╬r = %.3f", prefix, TAU, r->u_tau_u), prefix = ",";
    if (web)
        std::fprintf(f, "%s  U╬\\%s,s╬r = %.3f", prefix, TAU, r->u_tau_s);
    std::fprintf(f, "  %s  U╬\\%s╬r = %.3f\n", ARROW, TAU, r->u_tau_max);
    if (!has(s, TSV_STATE_SHEAR))
        return;

    prefix = "";
    std::fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", in);
    if (top)
        std::fprintf(f, "%s  %s╬\\y,%s,o╬r = %.3f", prefix, ETA, TAU, r->eta_o), prefix = ",";
    if (bottom)
        std::fprintf(f, "%s  %s╬\\y,%s,u╬r = %.3f", prefix, ETA, TAU, r->eta_u), prefix = ",";
    if (web)
        std::fprintf(f, "%s  %s╬\\y,%s,s╬r = %.3f", prefix, ETA, TAU, r->eta_s);
    std::fprintf(f, "\n");
    prefix = "";
    std::fprintf(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", in);
    if (top)
        std::fprintf(f, "%s  U╬\\MS,o╬r = %.3f", prefix, r->u_ms_o), prefix = ",";
    if (bottom)
        std::fprintf(f, "%s  U╬\\MS,u╬r = %.3f", prefix, r->u_ms_u);
    std::fprintf(f, "  %s  U╬\\MS╬r = %.3f\n", ARROW, r->u_ms);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES))
        return;

    if (top)
        std::fprintf(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", in, r->n_o_min, LE, LE,
                     r->n_o_max);
    if (bottom)
        std::fprintf(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", in, r->n_u_min, LE, LE,
                     r->n_u_max);
    if (web)
        std::fprintf(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", in, r->n_s_min, LE, LE,
                     r->n_s_max);
    std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", in, r->n_min, LE, LE,
                 r->n_max, ARROW, r->u_n);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL))
        return;
    std::fprintf(f, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n",
                 in, r->m_min * KNM, LE, LE, r->m_max * KNM, ARROW, r->u_my);
}

int Print_TSV_Result(FILE *file, int level, const char *indent, const TsvResult *result)
{
    (void)level;
    if (!file || !result)
        return 0;
    const char *in = indent ? indent : "";
    const int s = result->state;
    if (s & TSV_STATE_DISTRIBUTED) {
        if (s & TSV_STATE_TUBE)
            print_tube(file, in, result);
        else if (s & TSV_STATE_RECT)
            print_rectangle(file, in, result);
        else
            print_plates(file, in, result);
    }
    if ((s & TSV_STATE_VALID) && !(s & TSV_STATE_RECT))
        std::fprintf(file, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", in, SIGMA,
                     result->u);
    return 1;
}
