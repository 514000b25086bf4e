// Weld strengths, weld-joint record and its input check.
#include "material/weld/weldjnt.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/inputchk.h"
#include "material/matfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// f_u / (beta_w gamma_M2) with the divisor checked; 0 without a usable one.
double Strength_Quotient(double f, double beta_w, double gamma_M2)
{
    // The lower bounds also catch negative values, so the -1 that Get_Weld_Gamma_M2 returns on
    // failure gives a strength of 0 here instead of a negative one.
    if (gamma_M2 < 0.01 || beta_w < 0.001)
        return 0.0;
    return f / (beta_w * gamma_M2);
}

bool Nonzero(double x)
{
    // The threshold is absolute and applies in the unit of the argument: for N_Ed, held in N,
    // anything up to 0.001 N counts as absent.
    return std::fabs(x) > 0.001;
}

// The input fields of a fresh record; the results are not touched.
void Init_Joint_Input(WeldJointRecord *j)
{
    Init_Weld(&j->weld);
    Init_Plate(&j->plate1);
    Init_Plate(&j->plate2);
    j->side = 0;
    j->packing = 0;
    j->t_p = 0.0;
    j->options = 0;
    j->load_kind = 0;
    // Forces are held in N and moments in Nm; the factor 0.001 on output turns them into kN and
    // kNm.
    j->N_Ed = j->M_par_Ed = j->M_perp_Ed = j->V_par_Ed = j->V_perp_Ed = 0.0;
    j->F_sigma_perp = j->F_tau_perp = j->F_tau_par = 0.0;
    j->sigma_perp = j->tau_perp = j->tau_par = 0.0;
    j->F_w_Ed_input = j->sigma_w_Ed = 0.0;
    j->print_bands = j->check_loads = j->print_summary = j->input_checked = 0;
    // The partial factors are only pointed to, so after an init the caller has to attach them
    // again before any resistance is calculated.
    j->psf = nullptr;
    // l_eff is derived, yet it is reset here with the input and not in Clear_Weld_Joint_Results.
    // The length found by Check_Weld_Joint_Input therefore survives when a calculation clears its
    // results.
    j->l_eff = 0.0;
}

// Plate-thickness, throat, penetration and hole rules; also the checks of both
// plates. 1 when the input cannot be used.
CheckResult Check_Weld_Rules(WeldJointRecord *j, FILE *file, int message, int verbose)
{
    WeldRecord *w = &j->weld;
    // The angle is written back into the record and stays there after the check. For a fillet weld
    // an angle below 0.1° counts as not given and becomes 90°.
    if (w->type == WELD_SLOT || w->type == WELD_PLUG || (w->type == WELD_FILLET && w->theta < 0.1))
        w->theta = 90.0;
    int side = j->side;
    // Under section forces, a fillet or partially penetrated butt weld on one side is taken as one
    // of a pair unless WELD_OPT_ONE_SIDED is set, so the thickness rules must see both sides. Only
    // the local copy changes; j->side still names the side to be verified.
    bool pair_member = w->type == WELD_FILLET || (w->type == WELD_BUTT && !w->full_pen);
    if (j->load_kind == WELD_LOAD_SECTION && pair_member && (side == WELD_SIDE_LEFT || side == WELD_SIDE_RIGHT)
        && !(j->options & WELD_OPT_ONE_SIDED))
        side = WELD_SIDE_BOTH;
    // The results are combined with |= and not with a short-circuit, so both plates are still
    // checked and reported after a thickness rule has failed.
    CheckResult r = Check_Weld_Thickness(w, j->plate1.t, j->plate2.t, side, 0, file, message, "", verbose);
    r |= Check_Plate(&j->plate1, file, message, PLATE_SEL_T_MATERIAL, "Blech 1: ");
    r |= Check_Plate(&j->plate2, file, message, PLATE_SEL_T_MATERIAL, "Blech 2: ");
    return r;
}

void Print_Shear_Only_Note(const WeldJointRecord *j, FILE *file, const char *what)
{
    // This is a note only: the forces stay in the record and the verdict of the calling size check
    // does not change.
    if (file && (Nonzero(j->N_Ed) || Nonzero(j->M_par_Ed) || Nonzero(j->M_perp_Ed)))
        Print_OLI_Text(file, "%s%s übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n", OLI_Line_Prefix, what);
}

// Width of a slot weld: d >= 4 t1.
CheckResult Check_Slot_Width(const WeldJointRecord *j, FILE *file, int message, int verbose)
{
    // With t1 = 10 mm the hole needs d = 40 mm. The 0.001 mm tolerance lets 39.9995 pass, so
    // rounding in the input does not cause a failure.
    const double d = j->weld.d, need = 4.0 * j->plate1.t;
    bool bad = d < need - 0.001;
    if (file && (bad || verbose))
        Print_OLI_Text(file, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm  %s\n", OLI_Line_Prefix, d,
                       Get_Sign_Ge_Plain(d, need), OLI_Mult_Dot, need, bad ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    if (bad && message)
        PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, need);
    Print_Shear_Only_Note(j, file, "Schlitznähte können nur Schubkräfte V╬\\Ed╬r");
    return Fail_If(bad);
}

// Hole diameter and thickness of a plug weld.
CheckResult Check_Plug_Size(const WeldJointRecord *j, FILE *file, int message, int verbose)
{
    // The hole must exceed the plate thickness by 8 mm, so t = 12 mm needs d = 20 mm. The
    // thickness rule further down has separate branches for plates up to and above 16 mm.
    const double d = j->weld.d, a = j->weld.a, t = j->plate1.t;
    CheckResult r = CHECK_PASSED;
    double need = t + 8.0;
    bool bad = d < need - 0.001;
    if (file && (bad || verbose))
        Print_OLI_Text(file, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm  %s\n", OLI_Line_Prefix, d,
                       Get_Sign_Ge_Plain(d, need), need, bad ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    if (bad) {
        // The diameter verdict has to be stored now, because bad is reused for the thickness test
        // below.
        r = CHECK_FAILED;
        if (message)
            PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, need);
    }
    if (t <= 16.0) {
        // Up to 16 mm the weld has to fill the hole exactly: the absolute difference rejects a
        // throat that is too large as well as one that is too small.
        bad = std::fabs(a - t) > 0.001;
        if (file && (bad || verbose))
            Print_OLI_Text(file, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm  %s\n",
                           OLI_Line_Prefix, a, bad ? "!=" : "=", t, bad ? Get_OLI_Not_Ok() : Get_OLI_Ok());
        if (bad && message)
            PrintMessage("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", a, t);
    } else {
        // The two limits meet at t = 32 mm, where t/2 is 16. A 20 mm plate needs a = 16 mm, a 40
        // mm plate needs 20 mm; the two output texts below name whichever limit governs.
        double a_req = std::max(t / 2.0, 16.0);
        bad = a < a_req - 0.001;
        if (file && (bad || verbose)) {
            if (t <= 32.0)
                Print_OLI_Text(file, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm  %s\n",
                               OLI_Line_Prefix, a, Get_Sign_Ge_Plain(a, a_req), a_req,
                               bad ? Get_OLI_Not_Ok() : Get_OLI_Ok());
            else
                Print_OLI_Text(file, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm  %s\n",
                               OLI_Line_Prefix, a, Get_Sign_Ge_Plain(a, a_req), a_req,
                               bad ? Get_OLI_Not_Ok() : Get_OLI_Ok());
        }
        if (bad && message)
            PrintMessage("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", a, a_req);
    }
    if (bad)
        r = CHECK_FAILED;
    Print_Shear_Only_Note(j, file, "Eine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r");
    return r;
}

// Caps the penetration depth of a fillet weld at what its geometry allows.
void Cap_Penetration(WeldJointRecord *j)
{
    // Works directly on the record and only ever lowers w->e; unlike the throat, the capped depth
    // is not restored after the input check. Example: theta = 90° and a = 5 mm give 5/cos 45° - 5
    // sin 45° = 7.07 - 3.54 = 3.54 mm, so an input of e = 4 becomes 3.54.
    WeldRecord *w = &j->weld;
    const double phi = w->theta * PI / 180.0, a = w->a;
    // a/cos(x) - a sin(x)/s, a zero cosine or sine giving no term.
    auto depth = [a](double x, double s) {
        double c = std::cos(x);
        double t1 = c == 0.0 ? 0.0 : a / c;
        double t2 = s == 0.0 ? 0.0 : a * std::sin(x) / s;
        return t1 - t2;
    };
    auto take = [w](double e) {
        // A limit of 0.1 mm or less is skipped, so a degenerate geometry cannot push the depth to
        // zero or below.
        if (e > 0.1 && e < w->e)
            w->e = e;
    };
    take(depth(phi / 2.0, std::sin(PI - phi)));
    if (j->side == WELD_SIDE_BOTH) {
        const double t2 = j->plate2.t;
        // Welds from both sides must leave a core of max(0.2 t2, 3 mm) in plate 2, and each gets
        // half of the rest: t2 = 10 mm leaves (10 - 3)/2 = 3.5 mm.
        take((t2 - std::max(0.2 * t2, 3.0)) / 2.0);
        // This is the first limit again with the supplementary angle 180° - theta, which the weld
        // on the other face of an inclined plate encloses. At 90° both limits are equal.
        take(depth((PI - phi) / 2.0, std::sin(phi)));
    }
}

} // namespace

// f_u and beta_w are taken from the same plate, never mixed. If either plate is null both come out
// as 0, which Strength_Quotient then turns into a strength of 0. Either output pointer may be null
// when the caller does not need that value.
void Get_Weld_Governing_Strength(const PlateRecord *a, const PlateRecord *b, double *f_u, double *beta_w)
{
    double fu = 0.0, bw = 0.0;
    if (a && b) {
        const bool german = Check_Weld_German_Rules() != 0;
        // Under the German rules a plate thicker than 40 mm uses its second strength value fu1;
        // the extra 0.001 keeps a plate of exactly 40 mm on the first one.
        double fu_a = german && a->t > 40.001 ? a->mat.fu1 : a->mat.fu;
        if (b->mat.fu < fu_a) {
            fu = german && b->t > 40.001 ? b->mat.fu1 : b->mat.fu;
            bw = b->mat.beta_w;
        } else {
            // Equal strengths end up here, so plate a also supplies beta_w in a tie.
            fu = fu_a;
            bw = a->mat.beta_w;
        }
    }
    if (f_u)
        *f_u = fu;
    if (beta_w)
        *beta_w = bw;
}

namespace {

// f_1w,d (shear 0) or f_vw,d (shear 1) of the weaker plate, with its line.
double Weld_Strength(const PlateRecord *a, const PlateRecord *b, double gamma_M2, FILE *file, int level, bool shear)
{
    const WeldStrengthCheck check = Calc_Weld_Strength_Check(a, b, gamma_M2, shear);
    Print_Weld_Strength(file, level, check);
    return check.f;
}

} // namespace

WeldStrengthCheck Calc_Weld_Strength_Check(const PlateRecord *a, const PlateRecord *b, double gamma_M2, bool shear)
{
    WeldStrengthCheck c;
    c.shear = shear;
    // c.fu keeps the undivided tensile strength even for shear, because Print_Weld_Strength shows
    // it as f_u beside the result.
    Get_Weld_Governing_Strength(a, b, &c.fu, &c.beta_w);
    // With f_u = 360 N/mm², beta_w = 0.8 and gamma_M2 = 1.25 the divisor is 1.0, giving 360 N/mm²
    // for tension and 360/√3 = 207.8 N/mm² for shear.
    c.f = Strength_Quotient(shear ? c.fu / SQRT3 : c.fu, c.beta_w, gamma_M2);
    return c;
}

void Print_Weld_Strength(FILE *file, int level, const WeldStrengthCheck &check)
{
    if (!file || level < 1)
        return;
    if (check.shear)
        Print_OLI_Text(file, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                       OLI_Line_Prefix, OLI_Mult_Dot, check.f);
    else
        Print_OLI_Text(
            file,
            "%sTragfähigkeit einer Schweißnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
            OLI_Line_Prefix, OLI_Mult_Dot, check.f);
    // The line is built in pieces: the line feed comes last, so level 2 can add the input values
    // to the same line.
    if (level > 1)
        Print_OLI_Text(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", check.fu, check.beta_w);
    Print_OLI_Text(file, "\n");
}

// gamma_M2 comes from the caller and not from a joint record, so this and the shear variant can be
// used for two plates without a weld joint. An unusable factor gives 0, not an error code.
double Calc_Weld_Design_Strength(const PlateRecord *a, const PlateRecord *b, double gamma_M2, FILE *file, int level)
{
    return Weld_Strength(a, b, gamma_M2, file, level, false);
}

double Calc_Weld_Shear_Strength(const PlateRecord *a, const PlateRecord *b, double gamma_M2, FILE *file, int level)
{
    return Weld_Strength(a, b, gamma_M2, file, level, true);
}

double Get_Weld_Gamma_M2(WeldJointRecord *j, FILE *file)
{
    double g = 0.0;
    if (j && j->psf) {
        // The factors are refreshed before each read, so a gamma_M2 fetched earlier should not be
        // kept across calls.
        Refresh_Partial_Factors(j->psf);
        g = j->psf->gamma_M2;
    }
    // Without a record or attached factors g is still 0.0 and goes through the same check as a
    // real value. Callers recognise a rejected factor by the negative return value.
    if (Check_Partial_Factor(file, "M2", g))
        return -1.0;
    return g;
}

void Clear_Weld_Joint_Results(WeldJointRecord *j)
{
    if (!j)
        return;
    j->result_bits = 0;
    j->sigma_1_w_Ed = j->sigma_2_w_Ed = j->f_1w_d = j->f_2w_d = 0.0;
    j->F_w_Ed = j->F_w_Rd = j->f_vw_d = j->A_w = j->U_max = 0.0;
}

void Init_Weld_Joint(WeldJointRecord *j)
{
    if (!j)
        return;
    Init_Joint_Input(j);
    Clear_Weld_Joint_Results(j);
}

void Copy_Weld_Joint(const WeldJointRecord *src, WeldJointRecord *dst)
{
    if (!dst)
        return;
    // The target is reset before the source is read, so the two must be different records; a null
    // source leaves an initialised input. Output flags, input_checked, psf and l_eff are not
    // copied, so the copy needs its own factors and its own input check. Old results in the target
    // are not cleared.
    Init_Joint_Input(dst);
    if (!src)
        return;
    dst->side = src->side;
    dst->options = src->options;
    dst->load_kind = src->load_kind;
    dst->N_Ed = src->N_Ed;
    dst->M_par_Ed = src->M_par_Ed;
    dst->M_perp_Ed = src->M_perp_Ed;
    dst->V_par_Ed = src->V_par_Ed;
    dst->V_perp_Ed = src->V_perp_Ed;
    dst->F_sigma_perp = src->F_sigma_perp;
    dst->F_tau_perp = src->F_tau_perp;
    dst->F_tau_par = src->F_tau_par;
    dst->sigma_perp = src->sigma_perp;
    dst->tau_perp = src->tau_perp;
    dst->tau_par = src->tau_par;
    dst->F_w_Ed_input = src->F_w_Ed_input;
    dst->sigma_w_Ed = src->sigma_w_Ed;
    dst->packing = src->packing;
    dst->t_p = src->t_p;
    Copy_Weld(&src->weld, &dst->weld);
    Copy_Plate(&src->plate1, &dst->plate1);
    Copy_Plate(&src->plate2, &dst->plate2);
}

IoResult Write_Weld_Joint(FILE *f, const WeldJointRecord *j)
{
    if (!f || !j)
        return IO_FAILED;
    // The order of fields from here on is the file format and must match Read_Weld_Joint step by
    // step. Results and output flags are not stored. A failure midway leaves an incomplete block
    // in the file.
    if (std::fprintf(f, " %d\n", WELD_JOINT_BLOCK_VERSION) < 0 || Write_Weld(f, &j->weld))
        return IO_FAILED;
    // The packing thickness is stored as a whole plate block in which only t carries information;
    // the reader likewise takes only t from it.
    PlateRecord packing;
    Init_Plate(&packing);
    packing.t = j->t_p;
    if (Write_Plate(f, &j->plate1) || Write_Plate(f, &j->plate2) || Write_Plate(f, &packing))
        return IO_FAILED;
    // M_par_Ed is not written beside the other moment but at the very end: it joined the format
    // with version 4, and older blocks simply stop before it. A new field has to be appended in
    // the same way, with a higher version.
    if (std::fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %lf", j->options, j->load_kind, j->N_Ed, j->V_par_Ed,
                     j->M_perp_Ed, j->V_perp_Ed, j->F_sigma_perp, j->F_tau_perp, j->F_tau_par)
            < 0
        || std::fprintf(f, " %lf %lf %lf %lf %lf %d %d", j->sigma_perp, j->tau_perp, j->tau_par, j->F_w_Ed_input,
                        j->sigma_w_Ed, j->side, j->packing)
               < 0
        || std::fprintf(f, " %lf\n", j->M_par_Ed) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Weld_Joint(FILE *f, WeldJointRecord *j)
{
    if (!f || !j)
        return IO_FAILED;
    // Starting from the current record also keeps everything the block does not hold, such as psf
    // and the output flags.
    WeldJointRecord s = *j;   // committed only when the block was read whole
    int version;
    PlateRecord packing = s.plate1;
    if (!Read_Block_Version(f, WELD_JOINT_BLOCK_VERSION, &version) || Read_Weld(f, &s.weld)
        || Read_Plate(f, &s.plate1) || Read_Plate(f, &s.plate2) || Read_Plate(f, &packing))
        return IO_FAILED;
    s.t_p = packing.t;
    if (!Read_Int(f, &s.options) || !Read_Int(f, &s.load_kind) || !Read_Double(f, &s.N_Ed)
        || !Read_Double(f, &s.V_par_Ed) || !Read_Double(f, &s.M_perp_Ed) || !Read_Double(f, &s.V_perp_Ed)
        || !Read_Double(f, &s.F_sigma_perp) || !Read_Double(f, &s.F_tau_perp) || !Read_Double(f, &s.F_tau_par)
        || !Read_Double(f, &s.sigma_perp) || !Read_Double(f, &s.tau_perp) || !Read_Double(f, &s.tau_par)
        || !Read_Double(f, &s.F_w_Ed_input) || !Read_Double(f, &s.sigma_w_Ed))
        return IO_FAILED;
    if (version == 0) {
        s.weld.l_w = s.V_perp_Ed;   // the oldest blocks kept the weld length here
        s.V_perp_Ed = 0.0;
    }
    // Blocks before version 2 have no side field. They start from 0 and the inversion below turns
    // that into 1.
    s.side = 0;
    if (version >= 2 && !Read_Int(f, &s.side))
        return IO_FAILED;
    // Before version 6 the field had the opposite meaning: a stored 0 becomes 1, any other value
    // becomes 0. This has to happen before the load conversion below, which tests the new meaning.
    if (version < 6)
        s.side = s.side == 0 ? 1 : 0;
    // For blocks before version 3 the packing plate is inferred from its thickness; from version 3
    // on the stored flag overrides this guess.
    s.packing = s.t_p > 0.1 ? 1 : 0;
    if (version >= 3 && !Read_Int(f, &s.packing))
        return IO_FAILED;
    // The reset matters because s began as a copy of the old record: without it, a block before
    // version 4 would keep the previous joint's moment.
    s.M_par_Ed = 0.0;
    if (version >= 4 && !Read_Double(f, &s.M_par_Ed))
        return IO_FAILED;
    // Up to version 4 these forces counted per single weld, now they count for the pair, so 100000
    // N/m becomes 200000 N/m. Only forces per length are converted; stresses and section forces
    // keep their values. Versions 0 and 1 never get here, as their side is always 1.
    if (version <= 4 && s.side == 0 && s.load_kind == WELD_LOAD_PER_LENGTH) {
        s.F_sigma_perp *= 2.0;
        s.F_tau_perp *= 2.0;
        s.F_tau_par *= 2.0;
        s.F_w_Ed_input *= 2.0;
        if (!Host_Get_Refresh_Mode())
            PrintMessage("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
    }
    *j = s;
    return IO_OK;
}

CheckResult Check_Weld_Joint_Values(const WeldJointRecord *j, FILE *file, int message)
{
    if (!j)
        return CHECK_FAILED;
    const WeldRecord *w = &j->weld;
    const double any = -INFINITY;
    // The packing thickness is passed as 0 when no packing plate is in use, so a leftover t_p
    // cannot make the input fail.
    const CheckedInput dims[] = {
        {"a", "a", w->a, 0.0},
        {"e", "e", w->e, 0.0},
        {"l╬\\w╬r", "lw", w->l_w, 0.0},
        {"┌", "theta", w->theta, 0.0},
        {"d", "d", w->d, 0.0},
        {"l", "l", w->l, 0.0},
        {"t╬\\1╬r", "t1", j->plate1.t, 0.0},
        {"t╬\\2╬r", "t2", j->plate2.t, 0.0},
        {"t╬\\p╬r", "tp", j->packing ? j->t_p : 0.0, 0.0},
        {"f╬\\u,1╬r", "fu1", j->plate1.mat.fu, 0.0},
        {"f╬\\u,2╬r", "fu2", j->plate2.mat.fu, 0.0},
        {"╗╬\\w,1╬r", "beta_w1", j->plate1.mat.beta_w, 0.0},
        {"╗╬\\w,2╬r", "beta_w2", j->plate2.mat.beta_w, 0.0},
    };
    CheckResult r = Check_Input_Values(dims, (int)(sizeof dims / sizeof dims[0]), file, message, "");
    // Without check_loads only geometry and material matter, as when just a resistance is wanted,
    // and unused load fields cannot block the calculation.
    if (!j->check_loads)
        return r;
    // Only the fields of the active load kind are checked. Loads have minus infinity as their
    // bound where dimensions have 0, since they may be negative. The call stands before "| r", and
    // the counts 4 and 5 must follow the tables when a row is added.
    if (j->load_kind == WELD_LOAD_PER_LENGTH) {
        const CheckedInput loads[] = {
            {"F╬\\╠,perp╬r", "F_sigma_perp", j->F_sigma_perp, any},
            {"F╬\\Í,perp╬r", "F_tau_perp", j->F_tau_perp, any},
            {"F╬\\Í,par╬r", "F_tau_par", j->F_tau_par, any},
            {"F╬\\w,Ed╬r", "Fw_Ed", j->F_w_Ed_input, any},
        };
        return Check_Input_Values(loads, 4, file, message, "") | r;
    }
    if (j->load_kind == WELD_LOAD_STRESS) {
        const CheckedInput loads[] = {
            {"╠╬\\perp╬r", "sigma_perp", j->sigma_perp, any},
            {"Í╬\\perp╬r", "tau_perp", j->tau_perp, any},
            {"Í╬\\par╬r", "tau_par", j->tau_par, any},
            {"╠╬\\w,Ed╬r", "sigma_w_Ed", j->sigma_w_Ed, any},
        };
        return Check_Input_Values(loads, 4, file, message, "") | r;
    }
    // Any load kind other than the two above is treated as section forces.
    const CheckedInput loads[] = {
        {"N╬\\Ed╬r", "N_Ed", j->N_Ed, any},
        {"M╬\\par,Ed╬r", "M_par_Ed", j->M_par_Ed, any},
        {"M╬\\perp,Ed╬r", "M_perp_Ed", j->M_perp_Ed, any},
        {"V╬\\par,Ed╬r", "V_par_Ed", j->V_par_Ed, any},
        {"V╬\\perp,Ed╬r", "V_perp_Ed", j->V_perp_Ed, any},
    };
    return Check_Input_Values(loads, 5, file, message, "") | r;
}

CheckResult Check_Weld_Joint_Input(WeldJointRecord *j, FILE *file, int message, int verbose)
{
    if (!j)
        return CHECK_FAILED;
    // Values come first because everything below calculates with them. On failure nothing in the
    // record has been changed yet.
    if (Check_Weld_Joint_Values(j, file, message))
        return CHECK_FAILED;
    WeldRecord *w = &j->weld;
    // For a fully penetrated butt weld w->a is replaced during the check by the throat that
    // follows from the plates. Every exit after this point has to put the input value back.
    const double a_saved = w->a;
    const double t1 = j->plate1.t, t2 = j->plate2.t;
    if (w->type == WELD_SLOT || w->type == WELD_PLUG)
        j->side = WELD_SIDE_LEFT;
    if (w->type == WELD_BUTT && w->full_pen) {
        if (w->theta >= 0.001) {
            // With an angle, plate 2 alone sets the throat, and welds on both sides share it: t2 =
            // 12 mm gives 6 mm each, or 12 mm for a single weld.
            w->a = j->side == WELD_SIDE_BOTH ? t2 / 2.0 : t2;
            if (verbose && file)
                Print_OLI_Text(file, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix, t2);
        } else {
            // Without an angle the thinner plate limits the throat: 10 mm against 12 mm gives 10
            // mm.
            w->a = std::min(t1, t2);
            if (verbose && file)
                Print_OLI_Text(file, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", OLI_Line_Prefix,
                               w->a);
        }
    }
    // The cap comes before the rules and the effective length, so both see the reduced depth. It
    // is left out when a packing plate lies between the plates.
    if (w->type == WELD_FILLET && w->e > 0.1 && !j->packing)
        Cap_Penetration(j);
    // A broken rule ends the check here, and l_eff keeps whatever value it had before; it is only
    // valid after a run that got past this point.
    if (!(j->options & WELD_OPT_NO_RULES) && Check_Weld_Rules(j, file, message, verbose)) {
        w->a = a_saved;
        return CHECK_FAILED;
    }
    CheckResult r = CHECK_PASSED;
    if (w->type == WELD_SLOT)
        r = Check_Slot_Width(j, file, message, verbose);
    else if (w->type == WELD_PLUG)
        r = Check_Plug_Size(j, file, message, verbose);
    // Has to run while w still holds the working throat. The result stays in the record for later
    // steps, among them the totals in Print_Weld_Joint_Input. It is also computed when a slot or
    // plug size check has failed.
    j->l_eff = Calc_Weld_Effective_Length(w, verbose ? file : nullptr);
    // A fillet weld too short to count is reported (blue), the input stays usable.
    if (w->type == WELD_FILLET && !(j->options & WELD_OPT_NO_RULES))
        (void)Check_Weld_Effective_Length(w->type, w->full_pen, w->a, j->l_eff, file, "", verbose);
    // Only a failed slot or plug size gets this closing line, since the value and rule failures
    // above have already returned.
    if (r && file)
        Print_OLI_Text(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_OLI_Alert());
    w->a = a_saved;
    return r;
}

int Calc_Weld_Simplified_Resistance(WeldJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    double g = Get_Weld_Gamma_M2(j, file);
    if (g < 0.0) {
        // Both results are zeroed so that a failed call does not leave the resistance of an
        // earlier one behind.
        j->f_vw_d = j->F_w_Rd = 0.0;
        return 1;
    }
    double fu, bw;
    Get_Weld_Governing_Strength(&j->plate1, &j->plate2, &fu, &bw);
    j->f_vw_d = Strength_Quotient(fu / SQRT3, bw, g);
    if (file && level > 1)
        Print_OLI_Text(file,
                       "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²,  "
                       "f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf\n",
                       OLI_Line_Prefix, OLI_Mult_Dot, j->f_vw_d, fu, bw);
    // mm times N/mm² gives N per mm, and the factor 1000 makes it N/m: a = 5 mm and 207.85 N/mm²
    // give about 1039000 N/m, printed as 10.39 kN/cm.
    j->F_w_Rd = j->weld.a * 1000.0 * j->f_vw_d;
    if (file && level >= 1) {
        Print_OLI_Text(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa = %.2lf kN/cm",
                       OLI_Line_Prefix, OLI_Mult_Dot, j->F_w_Rd * 0.00001);
        // Level 2 has already printed the strength on its own line, so only level 1 adds it here.
        if (level == 1)
            Print_OLI_Text(file, ",  f╬\\vw,d╬r = %.2lf N/mm²,  a = %.1lf mm", j->f_vw_d, j->weld.a);
        Print_OLI_Text(file, "\n");
    }
    // A resistance of 0, as from an unusable beta_w, still returns 0, so a caller that divides by
    // F_w_Rd has to test it first.
    return j->F_w_Rd < -0.001 ? 1 : 0;
}

int Calc_Weld_Joint_Simplified_Resistance(WeldJointRecord *j, FILE *file, int level)
{
    if (!j)
        return 1;
    Clear_Weld_Joint_Results(j);
    // Slot and plug welds have no resistance per length here; they return 0 with all results
    // cleared, so F_w_Rd = 0 then means not calculated.
    if (j->weld.type != WELD_FILLET && j->weld.type != WELD_BUTT)
        return 0;
    return Calc_Weld_Simplified_Resistance(j, file, level);
}

void Print_Weld_Joint_Input(const WeldJointRecord *j, FILE *file, int level)
{
    (void)level;
    if (!j || !file)
        return;
    const char *p = OLI_Line_Prefix;
    const WeldRecord *w = &j->weld;
    const bool both = j->side == WELD_SIDE_BOTH;
    const bool directional = (j->options & WELD_OPT_DIRECTIONAL) != 0;

    Print_OLI_Text(file, "%s╬HVerbindungsmittel\n", p);
    // Each section raises the indent by 0.3 and takes it back before the next one. The early
    // return for check_loads lies between two sections, so the global indent is balanced there
    // too.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    Print_Weld(w, j->side, j->packing, file, WELD_PRINT_ALL);
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);

    // When the material table is printed below, the plate lines show the thickness only, so the
    // material does not appear twice.
    const int bits = j->print_bands ? PLATE_SEL_T : PLATE_SEL_T_MATERIAL_BETA_W;
    if (w->type == WELD_SLOT || w->type == WELD_PLUG) {
        Print_OLI_Text(file, "%s╬HAnschlussblech\n", p);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        Print_OLI_Text(file, "%sBlech 1 mit ", p);
        Print_Plate(&j->plate1, file, bits, 0, "1");
    } else {
        Print_OLI_Text(file, "%s╬HAnschlussbleche\n", p);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        Print_OLI_Text(file, "%sBlech 1 mit ", p);
        Print_Plate(&j->plate1, file, bits, 0, "1");
        Print_OLI_Text(file, "%sBlech 2 mit ", p);
        Print_Plate(&j->plate2, file, bits, 0, "2");
        if (w->type == WELD_FILLET && j->packing)
            Print_OLI_Text(file, "%sFutterblech mit Dicke t╬\\p╬r = %.1lf mm\n", p, j->t_p);
    }
    if (j->print_bands)
        Print_Material_Bands(&j->plate1.mat, file, 6, 0, "");
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);

    if (!j->check_loads)
        return;
    Print_OLI_Text(file, "%s╬HNachweise\n", p);
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    if (w->type != WELD_PLUG)
        Print_OLI_Text(file, "%s%s\n", p, directional ? "richtungsbezogenes Verfahren" : "vereinfachtes Verfahren");
    const char *gesamt = both ? " (gesamt)" : "";
    // With a weld length given, forces per length are shown as totals over l_eff: 200000 N/m * 150
    // mm * 0.000001 = 30 kN. This needs l_eff from Check_Weld_Joint_Input, so that has to run
    // before printing. Otherwise the value appears per length, here 2.00 kN/cm.
    const bool totals = (w->type == WELD_FILLET || w->type == WELD_BUTT) && w->l_w > 0.1;
    switch (j->load_kind) {
    case WELD_LOAD_SECTION:
        Print_OLI_Text(file, "%sBemessungsschnittgrößen im Anschlussblech 2%s\n", p, gesamt);
        if (Nonzero(j->N_Ed))
            Print_OLI_Text(file, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", p, j->N_Ed * 0.001);
        if (Nonzero(j->M_par_Ed))
            Print_OLI_Text(file, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", p, OLI_Par_Text,
                           j->M_par_Ed * 0.001);
        if (Nonzero(j->M_perp_Ed))
            Print_OLI_Text(file, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", p, OLI_Perp_Text,
                           j->M_perp_Ed * 0.001);
        if (Nonzero(j->V_par_Ed))
            Print_OLI_Text(file, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", p, OLI_Par_Text,
                           j->V_par_Ed * 0.001);
        if (Nonzero(j->V_perp_Ed))
            Print_OLI_Text(file, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", p, OLI_Perp_Text,
                           j->V_perp_Ed * 0.001);
        // Only N and M_par call for this remark. The one-sided text requires both the directional
        // method and WELD_OPT_ONE_SIDED; otherwise the weld counts as one of a pair.
        if ((j->side == WELD_SIDE_LEFT || j->side == WELD_SIDE_RIGHT) && (Nonzero(j->N_Ed) || Nonzero(j->M_par_Ed))) {
            const bool left = j->side == WELD_SIDE_LEFT;
            if ((j->options & WELD_OPT_DIRECTIONAL) && (j->options & WELD_OPT_ONE_SIDED))
                Print_OLI_Text(file,
                               "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung berücksichtigen\n",
                               p, left ? "links" : "rechts");
            else
                Print_OLI_Text(file, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", p,
                               left ? "linke" : "rechte");
        }
        break;
    case WELD_LOAD_PER_LENGTH:
        if (!directional) {
            Print_OLI_Text(file, "%sBemessungskraft in der Schweißnaht%s", p, gesamt);
            if (Nonzero(j->F_w_Ed_input)) {
                if (totals)
                    Print_OLI_Text(file, "  F╬\\w,Ed╬r = %.2lf kN", j->F_w_Ed_input * j->l_eff * 0.000001);
                else
                    Print_OLI_Text(file, "  F╬\\w,Ed╬r = %.2lf kN/cm", j->F_w_Ed_input * 0.00001);
            }
            Print_OLI_Text(file, "\n");
        } else {
            Print_OLI_Text(file, "%sBemessungskräfte in der Schweißnaht\n", p);
            // Each text is itself a format string and is filled with the line prefix, the
            // subscript and the value, so a new row must keep its placeholders in that order. The
            // unit follows in a separate call.
            struct {
                const char *text;
                const char *sub;
                double value;
            } lines[] = {
                {"%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf ", OLI_Perp_Text, j->F_sigma_perp},
                {"%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf ",
                 OLI_Perp_Text, j->F_tau_perp},
                {"%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf ",
                 OLI_Par_Text, j->F_tau_par},
            };
            for (auto &l : lines) {
                if (!Nonzero(l.value))
                    continue;
                Print_OLI_Text(file, l.text, p, l.sub, totals ? l.value * j->l_eff * 0.000001 : l.value * 0.00001);
                Print_OLI_Text(file, "%s\n", totals ? "kN" : "kN/cm");
            }
        }
        break;
    case WELD_LOAD_STRESS:
        if (!directional) {
            if (j->sigma_w_Ed > 0.001)
                Print_OLI_Text(file, "%sBemessungsspannung in der Schweißnaht%s  ╠╬\\w,Ed╬r = %.2lf N/mm²\n", p, gesamt,
                               j->sigma_w_Ed);
        } else {
            Print_OLI_Text(file, "%sBemessungsspannungen in der Schweißnaht\n", p);
            if (j->sigma_perp > 0.001)
                Print_OLI_Text(file, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.2lf N/mm²\n", p, OLI_Perp_Text,
                               j->sigma_perp);
            if (j->tau_perp > 0.001)
                Print_OLI_Text(file,
                               "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                               p, OLI_Perp_Text, j->tau_perp);
            if (j->tau_par > 0.001)
                Print_OLI_Text(file,
                               "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                               p, OLI_Par_Text, j->tau_par);
        }
        break;
    default:
        break;
    }
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}
