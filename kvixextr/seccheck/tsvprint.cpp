// Print text of a partial-internal-forces result: the stages the check
// reached, as plain lines with the print list's mark-up.
#include "kvixextr/seccheck/tsvprint.h"

#include <cstdio>

#include "kvixextr/seccheck/sectext.h"

// Print-font symbols.
static const char *const LE = "¾";    // less or equal
static const char *const ARROW = "ê"; // arrow
static const char *const TAU = "Í";
static const char *const SIGMA = "╠";
static const char *const ETA = "┴";

// Moments are stored in kNcm and scaled only for printing, so 1250 kNcm appears as 12.50 kNm;
// forces print unscaled in kN.
static constexpr double KNM = 0.01; // kNcm to kNm

// True only when all the bits asked for are set. State 0x13 holds 0x3, but state 0x11 does not,
// since bit 0x2 is missing.
static bool has(int state, int bits)
{
    return (state & bits) == bits;
}

// The tube keeps its values in the web fields (v_s, m_xp_s, eta_s). Each line comes before the
// test of its own stage, so a check that stopped early still shows the ratio of the stage it
// stopped at, and nothing after it.
static void print_tube(std::string *text, const char *in, const TsvResult *r)
{
    const int s = r->state;
    Append_Check_Text(text, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", in,
                      r->v_s, r->m_xp_s * KNM, ARROW, TAU, r->u_tau_max);
    // The reduction factor follows only with the shear stage bit; without it the shear ratio is
    // the last line printed here.
    if (!has(s, TSV_STATE_SHEAR))
        return;
    Append_Check_Text(text, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", in, ETA, TAU, r->eta_s);
    // The tube has no line for flange bending, yet this bit must be set as well before the normal
    // force is printed.
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES))
        return;
    Append_Check_Text(text, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n",
                      in, r->n_min, LE, LE, r->n_max, r->n, ARROW, r->u_n);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL))
        return;
    Append_Check_Text(text, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", in,
                      r->m_min_r * KNM, LE, LE, r->m_max_r * KNM, r->m_y_r * KNM, ARROW, r->u_my);
    // U needs the four stage bits and the valid bit together, 0x100000F. A result that passed the
    // stages without the valid bit ends with the moment line.
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_VALID))
        return;
    Append_Check_Text(text, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", in, SIGMA, r->u);
}

// There are no stage tests here: all four lines are printed whatever the stage bits say. The
// rectangle reuses flange fields: m_sa_u carries the z moment and u_ms the combined y/z bending
// ratio, so a change to those fields for plates must leave this use intact.
static void print_rectangle(std::string *text, const char *in, const TsvResult *r)
{
    Append_Check_Text(text, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", in,
                      r->v_s, r->m_xp_s * KNM, ARROW, TAU, r->u_tau_max);
    Append_Check_Text(text, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n", in,
                      r->n, r->m_y_r * KNM, ARROW, r->u_my);
    Append_Check_Text(text,
                      "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n", in,
                      r->m_sa_u * KNM, r->u_my, ARROW, r->u_ms);
    Append_Check_Text(text, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", in, SIGMA, r->u);
}

// Two kinds of bits steer the text: the part bits (top, bottom, web) choose which entries appear,
// and the stage bits decide how far the text goes. Part forces and the shear line are printed in
// any case, the rest only as the stages are reached.
static void print_plates(std::string *text, const char *in, const TsvResult *r)
{
    const int s = r->state;
    // The conversion to bool turns any nonzero mask result into true, so 0x100000 counts as set.
    const bool top = s & TSV_STATE_TOP, bottom = s & TSV_STATE_BOTTOM, web = s & TSV_STATE_WEB;
    if (top)
        Append_Check_Text(
            text, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n",
            in, r->v_o, r->m_xp_o * KNM, r->m_sa_o * KNM);
    if (bottom)
        Append_Check_Text(
            text,
            "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n", in,
            r->v_u, r->m_xp_u * KNM, r->m_sa_u * KNM);
    if (web)
        Append_Check_Text(text, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", in, r->v_s,
                          r->m_xp_s * KNM);
    Append_Check_Text(text, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", in,
                      r->n, r->m_y_s * KNM);

    // The plates present, the first without and the others with a comma.
    const char *prefix = "";
    Append_Check_Text(text, "%sAusnutzung aus Schub:", in);
    // The comma operator keeps the change of prefix inside the if, so it changes only when an
    // entry was really printed. With bottom flange and web alone, the bottom entry starts without
    // a comma and the web entry gets one.
    if (top)
        Append_Check_Text(text, "%s  U╬\\%s,o╬r = %.3f", prefix, TAU, r->u_tau_o), prefix = ",";
    if (bottom)
        Append_Check_Text(text, "%s  U╬\\%s,u╬r = %.3f", prefix, TAU, r->u_tau_u), prefix = ",";
    if (web)
        Append_Check_Text(text, "%s  U╬\\%s,s╬r = %.3f", prefix, TAU, r->u_tau_s);
    Append_Check_Text(text, "  %s  U╬\\%s╬r = %.3f\n", ARROW, TAU, r->u_tau_max);
    if (!has(s, TSV_STATE_SHEAR))
        return;

    // The prefix is shared by three lines and must be emptied before each, or the first entry
    // would start with a comma left from the line before.
    prefix = "";
    Append_Check_Text(text, "%sReduktionsfaktoren der Streckgrenzen: ", in);
    if (top)
        Append_Check_Text(text, "%s  %s╬\\y,%s,o╬r = %.3f", prefix, ETA, TAU, r->eta_o), prefix = ",";
    if (bottom)
        Append_Check_Text(text, "%s  %s╬\\y,%s,u╬r = %.3f", prefix, ETA, TAU, r->eta_u), prefix = ",";
    if (web)
        Append_Check_Text(text, "%s  %s╬\\y,%s,s╬r = %.3f", prefix, ETA, TAU, r->eta_s);
    Append_Check_Text(text, "\n");
    prefix = "";
    Append_Check_Text(text, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", in);
    // Only flanges carry this bending moment, so the web has no entry. Without any flange the line
    // shows just the total ratio.
    if (top)
        Append_Check_Text(text, "%s  U╬\\MS,o╬r = %.3f", prefix, r->u_ms_o), prefix = ",";
    if (bottom)
        Append_Check_Text(text, "%s  U╬\\MS,u╬r = %.3f", prefix, r->u_ms_u);
    Append_Check_Text(text, "  %s  U╬\\MS╬r = %.3f\n", ARROW, r->u_ms);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES))
        return;

    // The limit normal forces belong to the stage after flange bending, so the shear and flange
    // bits must both be set to get here.
    if (top)
        Append_Check_Text(text, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", in, r->n_o_min, LE,
                          LE, r->n_o_max);
    if (bottom)
        Append_Check_Text(text, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", in, r->n_u_min, LE,
                          LE, r->n_u_max);
    if (web)
        Append_Check_Text(text, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", in, r->n_s_min, LE, LE,
                          r->n_s_max);
    Append_Check_Text(text, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", in, r->n_min,
                      LE, LE, r->n_max, ARROW, r->u_n);
    if (!has(s, TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL))
        return;
    // Here the limits are m_min and m_max, which go with the moment about the centroid printed
    // further up; the tube prints m_min_r and m_max_r with m_y_r instead. The two pairs must not
    // be mixed.
    Append_Check_Text(text,
                      "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n",
                      in, r->m_min * KNM, LE, LE, r->m_max * KNM, ARROW, r->u_my);
}

void Append_TSV_Result(std::string *text, const char *indent, const TsvResult *result)
{
    if (!text || !result)
        return;
    const char *in = indent ? indent : "";
    const int s = result->state;
    // Without the distributed bit no stage lines appear at all. The tube bit is tested before the
    // rectangle bit, and a result with neither is printed as plates.
    if (s & TSV_STATE_DISTRIBUTED) {
        if (s & TSV_STATE_TUBE)
            print_tube(text, in, result);
        else if (s & TSV_STATE_RECT)
            print_rectangle(text, in, result);
        else
            print_plates(text, in, result);
    }
    // This line depends on the valid bit alone, not on the distributed bit. The rectangle is left
    // out because it has no load increase and its U is already in its own last line.
    if ((s & TSV_STATE_VALID) && !(s & TSV_STATE_RECT))
        Append_Check_Text(text, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", in,
                          SIGMA, result->u);
}

int Print_TSV_Result(FILE *file, int level, const char *indent, const TsvResult *result)
{
    (void)level;
    if (!file || !result)
        return 0;
    // The whole text is built first and then written in one call; a result with neither the
    // distributed nor the valid bit gives an empty text.
    std::string text;
    Append_TSV_Result(&text, indent, result);
    return Write_Check_Text(file, text);
}
