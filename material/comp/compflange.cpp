// Column flange in bending: record, input check, copy, file block and input
// print.
#include "material/comp/compflange.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastprt.h"
#include "material/comp/compbase.h"
#include "material/comp/tstub4b.h"
#include "material/inputchk.h"
#include "material/matfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Keeps loops inside the fixed arrays even when the record holds a bad count. The failing count is
// reported elsewhere, so here it is only cut: -1 becomes 0 and a count above the maximum becomes
// COMPONENT_MAX_ROWS.
int bounded(int count)
{
    return std::clamp(count, 0, COMPONENT_MAX_ROWS);
}

// Numbers no rule can judge (NaN, infinities, negative thicknesses) are
// refused, with a line each.
CheckResult check_numbers(const ColumnFlangeBendingComponent *c, FILE *file, int message)
{
    // Entries with this limit may take either sign: e_st, for instance, is negative when the
    // topmost stiffener lies above the first row. Thicknesses, throats and widths use 0.0 instead,
    // which refuses negative values.
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t╬\\wc╬r", "twc", c->t_wc, 0.0},
        {"s╬\\c╬r", "sc", c->s_c, 0.0},
        {"e╬\\1s╬r", "e1s", c->e_1s, any},
        {"e╬\\2s╬r", "e2s", c->e_2s, any},
        {"d╬\\st╬r", "dst", c->d_st, any},
        {"e╬\\st╬r", "est", c->e_st, any},
        {"a╬\\st,1╬r", "ast,1", c->a_st_1, 0.0},
        {"a╬\\st╬r", "ast", c->a_st, 0.0},
        {"t╬\\st,z╬r", "tst,z", c->t_st_z, 0.0},
        {"b╬\\ep╬r", "bep", c->b_ep, 0.0},
        {"t╬\\ep╬r", "tep", c->t_ep, 0.0},
        {"w╬\\2╬r", "w2", c->w_2, any},
        {"a", "a", c->a, 0.0},
    };
    CheckResult r = Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, message, "");
    // n rows have n - 1 distances between them, so with 0 or 1 rows the loop does not run. Each
    // distance is judged by its own call, and a failure sets r without ending the loop, so one bad
    // value does not hide the next.
    for (int i = 0; i < bounded(c->n) - 1; ++i) {
        const CheckedInput pi{"p", "p", c->p[i], any};
        if (Check_Input_Values(&pi, 1, file, message, ""))
            r = CHECK_FAILED;
    }
    for (int j = 0; j < bounded(c->n_st) - 1; ++j) {
        const CheckedInput pj{"p╬\\st╬r", "pst", c->p_st[j], any};
        if (Check_Input_Values(&pj, 1, file, message, ""))
            r = CHECK_FAILED;
    }
    return r;
}

// Counts the arrays cannot hold.
CheckResult check_count(FILE *file, int interactive, const char *symbol, const char *plain, const char *what, int count)
{
    // Zero and negative counts pass here, because only overrunning the arrays is at stake.
    // Check_Column_Flange_Bending refuses row counts of 0 or less itself.
    if (count <= COMPONENT_MAX_ROWS)
        return CHECK_PASSED;
    Print_OLI_Text(file, "%sAnzahl der %s %s = %d > %d %s\n", OLI_Line_Prefix, what, symbol, count, COMPONENT_MAX_ROWS,
                   Get_OLI_Alert());
    Show_Component_Message(interactive, "Anzahl der %s %s = %d > %d", what, plain, count, COMPONENT_MAX_ROWS);
    return CHECK_FAILED;
}

} // namespace

// Works on a const record, so it can be repeated at any time. The tests continue after a failure
// and only ever turn r to CHECK_FAILED, so one run reports all findings together.
CheckResult Check_Column_Flange_Bending_Values(const ColumnFlangeBendingComponent *c, FILE *file, int interactive)
{
    if (!c)
        return CHECK_FAILED;
    CheckResult r = check_numbers(c, file, Get_Component_Interactive(interactive));
    if (Check_Component_Gamma(file, interactive, "M0", c->gamma_M0))
        r = CHECK_FAILED;
    // gamma_M2 is demanded only where bolts or a weld throat above 0.1 mm make use of it. A welded
    // record with a = 0 passes without it.
    if ((c->bolted || c->a > 0.1) && Check_Component_Gamma(file, interactive, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    // Both counts are used as array limits, and this function can run without the step in
    // Check_Column_Flange_Bending that raises n to n_g. Taking the larger one covers either being
    // too big.
    if (c->bolted && check_count(file, interactive, "n", "n", "Schraubenreihen", std::max(c->n, c->n_g)))
        r = CHECK_FAILED;
    // Without stiffening the count is passed as 0, so a leftover n_st in an unstiffened record
    // does not make it fail.
    if (c->bolted && check_count(file, interactive, "n╬\\st╬r", "nst", "Steifen", c->stiffened ? c->n_st : 0))
        r = CHECK_FAILED;
    return r;
}

// Both arrays need room for COMPONENT_MAX_ROWS entries, since the loop writes all of them whatever
// the count is.
void Fill_Column_Flange_Stiffeners(const ColumnFlangeBendingComponent *c, double t[], double a[])
{
    const int n_st = bounded(c->n_st);
    for (int j = 0; j < COMPONENT_MAX_ROWS; ++j) {
        if (j >= n_st) {
            t[j] = a[j] = 0.0;
        } else if (j == 0) {
            t[j] = c->stiffener.t;
            a[j] = c->a_st_1;
        } else {
            a[j] = c->a_st;
            // With n_st = 4, t_st_z = 8 and stiffener.t = 12 the thicknesses are 12, 8, 8, 12,
            // then zeros. With two stiffeners there is no intermediate one and t_st_z has no
            // effect.
            t[j] = c->t_st_z >= 0.1 && j != n_st - 1 ? c->t_st_z : c->stiffener.t;
        }
    }
}

void Clear_Column_Flange_Bending_Results(ColumnFlangeBendingComponent *c)
{
    if (!c)
        return;
    Clear_TStub_Row_Results(c);
    c->n_above = 0;
    c->F_min_row = c->leff_above = c->F_welded = c->b_eff_welded = 0.0;
}

void Init_Column_Flange_Bending(ColumnFlangeBendingComponent *c)
{
    if (!c)
        return;
    // Every field not set below starts at 0, which makes the group mode GROUPS_GOVERNING and
    // leaves the partial factors missing. They have to come from
    // Set_Column_Flange_Bending_NAD_Gammas, the file or the caller before a check can pass.
    std::memset(c, 0, sizeof *c);
    c->standardised = 1;
    Init_Plate(&c->column_flange);
    Reset_Profile(&c->profile);
    c->profile.source = PROFILE_SOURCE_LIBRARY;
    Init_Fastener(&c->bolt);
    Init_Plate(&c->backing_plate);
    Init_Plate(&c->stiffener);
    Init_Plate(&c->beam_flange);
    c->alternative_method = 1;
    c->four_bolt_method = TSTUB_FOUR_BOLT_TEXTBOOK;
    // The 0 left by the memset would select one single row; -1 stands for all rows.
    c->single_row_index = -1;
    c->geometry_check = 1;
    Clear_Column_Flange_Bending_Results(c);
}

// Leaves the factors alone when standardised is 0, so values entered by hand survive the call.
void Set_Column_Flange_Bending_NAD_Gammas(ColumnFlangeBendingComponent *c)
{
    if (!c || !c->standardised)
        return;
    c->gamma_M0 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M0);
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
    c->gamma_M7 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M7);
}

// The order matters: the profile has to be loaded and taken over by the check before the flange
// width is used further down.
void Init_Column_Flange_Bending_Example(ColumnFlangeBendingComponent *c)
{
    if (!c)
        return;
    Init_Column_Flange_Bending(c);
    c->bolted = 1;
    c->n = c->n_g = 2;
    c->bolts_per_row = 2;
    // Has to be set before the check below, which copies web, root and flange data from the
    // profile only when this flag is on.
    c->column_as_profile = 1;
    Init_Profile_HE280A(&c->profile);
    // The example is completed below; its first check only takes over the profile.
    (void)Check_Column_Flange_Bending(c, nullptr, 0, 0);
    c->beam_flange.t = 12.5;
    c->beam_flange.b = 260.0;
    Init_Material_Defaults(&c->beam_flange.mat);
    // The flange width is known at this point because the check above copied it from the profile's
    // b_fo. That check also returns a failure, as e_2s is still 0 then, and so its result is
    // dropped.
    c->b_ep = c->column_flange.b;
    c->e_1s = 0.0;
    c->e_2s = 75.0;
    c->p[0] = 95.0;
    // Fills the distances beyond the two rows in use as well, so a row count raised later meets 80
    // mm instead of 0.
    for (int i = 1; i < COMPONENT_MAX_ROWS - 1; ++i)
        c->p[i] = 80.0;
    Init_Fastener_Defaults(&c->bolt);
    c->backing_plate_flag = 0;
    c->stiffened = 0;
    Set_Column_Flange_Bending_NAD_Gammas(c);
}

// Not a pure test: it completes the record as it goes. It takes over profile data, raises n,
// settles the bolts per row and the stiffener list, and replaces d_st and a missing b_ep. Most
// failures are collected in r and the tests go on, so the caller gets as many messages as possible
// in one run.
CheckResult Check_Column_Flange_Bending(ColumnFlangeBendingComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const int box = Get_Component_Interactive(interactive);
    CheckResult r = CHECK_PASSED;
    if (c->column_as_profile) {
        // The profile's dimensions are judged with the flange and web below.
        (void)Calc_Profile_Values(&c->profile, nullptr, 0, "");
        c->t_wc = c->profile.t_w;
        // A rolled section gives its root radius directly. A welded one gives the leg of the
        // fillet, so a throat a_o of 5 mm becomes s_c = 7.07 mm.
        c->s_c = c->profile.rolled ? c->profile.r : SQRT2 * c->profile.a_o;
        c->column_flange.t = c->profile.t_fo;
        c->column_flange.b = c->profile.b_fo;
        Copy_Material(&c->profile.material, &c->column_flange.mat);
    }
    // Rows that may form groups are part of all rows, so n can never be the smaller count: n = 3
    // with n_g = 5 becomes n = 5.
    if (c->bolted && c->n < c->n_g)
        c->n = c->n_g;
    // Comes after the profile has been copied and n raised, so that the numbers judged are those
    // the calculation will use.
    if (Check_Column_Flange_Bending_Values(c, file, interactive))
        r = CHECK_FAILED;

    // The welded kind has no rows, bolts or stiffeners to judge and returns from this branch. Web
    // and beam flange are looked at only once the column flange has passed.
    if (!c->bolted) {
        if (Check_Plate(&c->column_flange, file, box, PLATE_SEL_T_MATERIAL, "Stützenflansch: ")) {
            r = CHECK_FAILED;
        } else {
            // Written as a negated comparison so that NaN, for which every comparison is false,
            // fails too.
            if (!(c->t_wc >= 0.1))
                r = CHECK_FAILED;
            if (Check_Plate(&c->beam_flange, file, box, PLATE_SEL_T | PLATE_SEL_B | MATERIAL_SEL_MATERIAL,
                            "Trägerflansch: "))
                r = CHECK_FAILED;
        }
        return r;
    }

    // Any other value is replaced by 2 rather than refused. This has to happen before the
    // four-bolt flag below is derived.
    if (c->bolts_per_row != 2 && c->bolts_per_row != 4)
        c->bolts_per_row = 2;
    const bool four = c->bolts_per_row == 4;
    // These conditions fail without a line of their own. The negated comparison again catches NaN
    // in e_2s.
    if (c->n_g <= 0 || c->n <= 0 || !(c->e_2s >= 0.1))
        r = CHECK_FAILED;
    // A count that was too large has already failed, but the check runs on; the limited count
    // keeps the spacing test inside p.
    const int n = bounded(c->n);
    const double d_p = Get_Bolt_Washer_Diameter(&c->bolt);

    if (four) {
        const FourBoltSpacingCheck w = Check_Four_Bolt_Spacing(c->w_2, d_p);
        Print_Four_Bolt_Spacing(file, w);
        Show_Four_Bolt_Spacing_Box(interactive, w);
        if (w.result)
            r = CHECK_FAILED;
    }
    // The test returns its findings as a value, and printing and message boxes are separate steps
    // on that value. The four-bolt and stiffener tests follow the same pattern.
    const RowSpacingsCheck spacings = Check_Row_Spacings(c->p, n, d_p);
    Print_Row_Spacings(file, spacings);
    Show_Row_Spacings_Boxes(interactive, spacings);
    if (spacings.result)
        r = CHECK_FAILED;

    if (Check_Plate(&c->column_flange, file, box, PLATE_SEL_T | PLATE_SEL_B | MATERIAL_SEL_MATERIAL,
                    "Stützenflansch: "))
        r = CHECK_FAILED;
    const InputCheckReport bolt_check = Calc_Fastener_Check(&c->bolt);
    Report_Input_Check(file, box, bolt_check);
    if (bolt_check.result)
        r = CHECK_FAILED;
    if (c->backing_plate_flag &&
        Check_Plate(&c->backing_plate, file, box, PLATE_SEL_T_MATERIAL, "Flanschverstärkung: "))
        r = CHECK_FAILED;
    // Values up to 0.001 mean that there is no free end near the rows, and they are not judged.
    // Otherwise e_1s has to exceed d by at least 0.001 mm: with d = 20, a distance of 20 fails and
    // 25 passes.
    if (c->e_1s > 0.001 && c->e_1s < c->bolt.d + 0.001) {
        r = CHECK_FAILED;
        Print_OLI_Text(file,
                       "%sDie erste Schraubenreihe befindet sich nicht mehr an der Stütze (e╬\\1╬r' = %.1lf mm < d = "
                       "%.1lf mm)\n",
                       P, c->e_1s, c->bolt.d);
        Show_Component_Message(interactive, "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze");
    }

    // The loops in this block run to n_st itself and not to a bounded count, so an oversized count
    // must not enter. It has already been refused by Check_Column_Flange_Bending_Values.
    if (c->stiffened && c->n_st <= COMPONENT_MAX_ROWS) {
        // A record with fewer than two listed stiffeners describes a pair through d_st alone. It
        // is turned into a list of two with one distance, so that the steps below need only one
        // form.
        if (c->n_st < 2) {
            c->n_st = 2;
            c->p_st[0] = c->d_st;
            c->a_st_1 = c->a_st; // both stiffeners with t_st and a_st
        }
        // n_st stiffeners use the distances 0 to n_st - 2. With n_st = 3 the entries from p_st[2]
        // on are cleared, so stale values cannot come back if the count grows later.
        for (int j = c->n_st - 1; j < COMPONENT_MAX_ROWS; ++j)
            c->p_st[j] = 0.0;
        double t[COMPONENT_MAX_ROWS], a[COMPONENT_MAX_ROWS];
        // Needs the final n_st and a_st_1, so it must stay behind the step that raises the count
        // to 2.
        Fill_Column_Flange_Stiffeners(c, t, a);
        double sum = 0.0;
        for (int j = 0; j < c->n_st - 1; ++j) {
            sum += c->p_st[j];
            // The distance has to exceed the thickness of the upper stiffener of the pair,
            // otherwise the two would touch or overlap. With t[j] = 10 a distance of 10 fails and
            // 12 passes.
            if (c->p_st[j] < t[j] + 0.001) {
                r = CHECK_FAILED;
                Print_OLI_Text(file, "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n",
                               P, j + 1, j + 2, c->p_st[j], t[j]);
                Show_Component_Message(interactive, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm",
                                       j + 1, j + 2, c->p_st[j], t[j]);
            }
        }
        // From here on d_st is the distance from the first to the last stiffener: 100 and 150 give
        // 250. For a pair made from d_st the sum is d_st again, so repeating the check does not
        // change it.
        c->d_st = sum;
        if (!(sum >= 0.1))
            r = CHECK_FAILED;
        if (Check_Plate(&c->stiffener, file, box, PLATE_SEL_T_MATERIAL, "Quersteifen: "))
            r = CHECK_FAILED;
        const RowsAgainstStiffenersCheck rows =
            Check_Rows_Against_Stiffeners(&c->n, c->p, c->e_1s, c->n_st, c->p_st, c->e_st, t, a, d_p);
        Print_Rows_Against_Stiffeners(file, rows);
        Show_Rows_Against_Stiffeners_Boxes(interactive, rows);
        if (rows.result)
            r = CHECK_FAILED;
    }

    // A width below 0.1 counts as not given and is taken as the flange width.
    if (c->b_ep < 0.1) {
        c->b_ep = c->column_flange.b;
    } else {
        // The plate has to reach the outer edges of the outer washers. With b_fc = 280, e_2s = 75
        // and d_p = 37 the limit is 280 - 2·(75 - 18.5) = 167 mm.
        const double limit = c->column_flange.b - 2.0 * (c->e_2s - 0.5 * d_p);
        if (c->b_ep < limit) {
            r = CHECK_FAILED;
            Print_OLI_Text(file,
                           "%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - "
                           "2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm\n",
                           P, c->b_ep, D, D, limit);
            Show_Component_Message(interactive, "%sBlechbreite bep = %.1lf mm < %.1lf mm\n", "", c->b_ep, limit);
        }
    }

    // Reached by the bolted kind only, and also after failed tests; the welded kind has returned
    // earlier with its bolts and position entries untouched.
    Settle_Row_Bolts(c->bolts, c->position, n, c->bolts_per_row, four, c->four_bolt_method, false, &c->automatic_groups,
                     file);
    return r;
}

void Copy_Column_Flange_Bending(const ColumnFlangeBendingComponent *src, ColumnFlangeBendingComponent *dst)
{
    if (!Copy_Bolt_Row_Component(src, dst, Init_Column_Flange_Bending))
        return;
    // Only the stiffener distances in use; no results.
    const int n_st = bounded(src->n_st);
    // With no or one stiffener the start index is 0 and all distances are cleared; with three,
    // p_st[0] and p_st[1] stay.
    for (int j = std::max(n_st - 1, 0); j < COMPONENT_MAX_ROWS; ++j)
        dst->p_st[j] = 0.0;
    // Has to follow the copy, which could otherwise leave the copy with results that do not belong
    // to a calculation of its own.
    Clear_Column_Flange_Bending_Results(dst);
    for (double &m : dst->m_row)
        m = 0.0;
}

// The order of the values is the file format and has to match read_block step by step. A new field
// belongs at the end, together with a higher COLUMN_FLANGE_BENDING_BLOCK_VERSION and a matching
// version test in the reader.
IoResult Write_Column_Flange_Bending(FILE *f, const ColumnFlangeBendingComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    const int n = bounded(c->n), n_g = bounded(c->n_g), n_st = bounded(c->n_st);
    // Once a step fails, the && chain and the loop conditions skip all further output. %lf keeps
    // six decimals, so 12.3456789 is stored as 12.345679.
    bool ok =
        std::fprintf(f, " %d\n", COLUMN_FLANGE_BENDING_BLOCK_VERSION) >= 0 &&
        std::fprintf(f, " %d %d %d %d\n", c->bolted, c->backing_plate_flag, n_g, c->stiffened) >= 0 &&
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", c->gamma_M0, c->gamma_M2, c->s_c, c->b_ep, c->e_1s, c->e_2s) >= 0;
    // Only the distances among the group rows stand here; the others follow after the profile.
    // With n_g = 3 and n = 5, p[0] and p[1] are written here and p[2] and p[3] there.
    for (int i = 0; ok && i < n_g - 1; ++i)
        ok = std::fprintf(f, " %lf", c->p[i]) >= 0;
    // n is written twice, once behind t_ep and once behind the profile. The reader takes the first
    // for version 4 and the second for version 7, so neither may be dropped.
    ok = ok && std::fprintf(f, "\n") >= 0 &&
         std::fprintf(f, " %lf %lf %lf %lf\n", c->d_st, c->e_st, c->a_st, c->t_wc) >= 0 &&
         !Write_Fastener(f, &c->bolt) && !Write_Plate(f, &c->stiffener) && !Write_Plate(f, &c->backing_plate) &&
         !Write_Plate(f, &c->column_flange) && !Write_Plate(f, &c->beam_flange) &&
         std::fprintf(f, " %d %lf %d %d %lf %d\n", c->standardised, c->t_ep, n, c->bolts_per_row, c->w_2,
                      c->column_as_profile) >= 0 &&
         !Write_Profile(f, &c->profile) && std::fprintf(f, " %d", n) >= 0;
    for (int i = std::max(n_g - 1, 0); ok && i < n - 1; ++i)
        ok = std::fprintf(f, " %lf", c->p[i]) >= 0;
    // The constant 0 fills the place that the reader takes in for version 9 and discards. Leaving
    // it out would shift everything behind it.
    ok = ok && std::fprintf(f, "\n") >= 0 && std::fprintf(f, " %lf %d %d", c->gamma_M7, 0, n_st) >= 0;
    for (int j = 0; ok && j < n_st - 1; ++j)
        ok = std::fprintf(f, " %lf", c->p_st[j]) >= 0;
    ok =
        ok && std::fprintf(f, "\n") >= 0 &&
        std::fprintf(f, " %lf %d %lf %d\n", c->t_st_z, c->automatic_groups, c->stored_length, c->four_bolt_method) >= 0;
    for (int i = 0; ok && i < n; ++i)
        ok = std::fprintf(f, " %d %d", c->bolts[i], c->position[i]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0 &&
         std::fprintf(f, " %d %d %lf %lf\n", c->group_mode, c->alternative_method, c->a, c->a_st_1) >= 0;
    return ok ? IO_OK : IO_FAILED;
}

namespace {

// The version v decides how far the block reaches: each test v >= k covers the values added with
// version k, in file order. Fields newer than the block keep what s already holds, except
// group_mode and a_st_1, which get their own substitutes.
bool read_block(FILE *f, int v, ColumnFlangeBendingComponent *s)
{
    int zero = 0;
    // n_g has to be read before p, because it sets how many distances follow: n_g - 1, and none
    // for a count of 0 or 1.
    if (!(Read_Int(f, &s->bolted) && Read_Int(f, &s->backing_plate_flag) &&
          Read_Count(f, &s->n_g, COMPONENT_MAX_ROWS) && Read_Int(f, &s->stiffened) && Read_Double(f, &s->gamma_M0) &&
          Read_Double(f, &s->gamma_M2) && Read_Double(f, &s->s_c) && Read_Double(f, &s->b_ep) &&
          Read_Double(f, &s->e_1s) && Read_Double(f, &s->e_2s) && Read_Doubles(f, s->p, 0, s->n_g - 1) &&
          Read_Double(f, &s->d_st) && Read_Double(f, &s->e_st) && Read_Double(f, &s->a_st) &&
          Read_Double(f, &s->t_wc) && !Read_Fastener(f, &s->bolt) && !Read_Plate(f, &s->stiffener) &&
          !Read_Plate(f, &s->backing_plate) && !Read_Plate(f, &s->column_flange) && !Read_Plate(f, &s->beam_flange)))
        return false;
    if (v >= 2 && !Read_Int(f, &s->standardised))
        return false;
    if (v >= 3 && !Read_Double(f, &s->t_ep))
        return false;
    if (v >= 4 && !Read_Count(f, &s->n, COMPONENT_MAX_ROWS))
        return false;
    if (v >= 5 && !(Read_Int(f, &s->bolts_per_row) && Read_Double(f, &s->w_2)))
        return false;
    if (v >= 6 && !(Read_Int(f, &s->column_as_profile) && !Read_Profile(f, &s->profile)))
        return false;
    // Reads n again and then only the distances missing after the first group of them. With n_g =
    // 3 and n = 5 these are p[2] and p[3].
    if (v >= 7 &&
        !(Read_Count(f, &s->n, COMPONENT_MAX_ROWS) && Read_Doubles(f, s->p, std::max(s->n_g - 1, 0), s->n - 1)))
        return false;
    if (v >= 8 && !Read_Double(f, &s->gamma_M7))
        return false;
    // The value is read only to move past it.
    if (v >= 9 && !Read_Int(f, &zero))
        return false;
    if (v >= 10 && !(Read_Count(f, &s->n_st, COMPONENT_MAX_ROWS) && Read_Doubles(f, s->p_st, 0, s->n_st - 1)))
        return false;
    if (v >= 11 && !Read_Double(f, &s->t_st_z))
        return false;
    if (v >= 12 && !Read_Int(f, &s->automatic_groups))
        return false;
    if (v >= 13) {
        if (!(Read_Double(f, &s->stored_length) && Read_Int(f, &s->four_bolt_method)))
            return false;
        // Safe to index with because n came through Read_Count with COMPONENT_MAX_ROWS as its
        // limit.
        for (int i = 0; i < s->n; ++i)
            if (!(Read_Int(f, &s->bolts[i]) && Read_Int(f, &s->position[i])))
                return false;
    }
    if (v >= 14) {
        if (!Read_Int(f, &s->group_mode))
            return false;
        // A stored distributing mode is taken over as GROUPS_ALL, so this reader does not deliver
        // GROUPS_DISTRIBUTE; a caller wanting it has to set it after reading.
        if (s->group_mode == GROUPS_DISTRIBUTE)
            s->group_mode = GROUPS_ALL;
    } else {
        s->group_mode = GROUPS_GOVERNING;
    }
    if (v >= 15 && !Read_Int(f, &s->alternative_method))
        return false;
    if (v >= 16 && !Read_Double(f, &s->a))
        return false;
    if (v >= 17) {
        if (!Read_Double(f, &s->a_st_1))
            return false;
    } else {
        // Blocks before version 17 know one throat for all stiffeners, so the topmost one gets the
        // same value.
        s->a_st_1 = s->a_st;
    }
    return true;
}

} // namespace

IoResult Read_Column_Flange_Bending(FILE *f, ColumnFlangeBendingComponent *c)
{
    if (!c)
        return IO_FAILED;
    // read_block is handed over as the callback that knows this component's fields, while the
    // shared function deals with the block as a whole.
    const IoResult r = Read_Component_Block(f, c, COLUMN_FLANGE_BENDING_BLOCK_VERSION, read_block);
    // The flag is not part of the block; without this line a setting left in c would carry over to
    // the newly read input.
    c->ultimate = 0;
    return r;
}

void Print_Column_Flange_Bending_Input(const ColumnFlangeBendingComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    if (c->column_as_profile) {
        Print_OLI_Text(file, "%sStütze:\n", P);
        Print_Profile(&c->profile, file, 1, level, 1);
        Shift_OLI_Indent(-0.3);
    } else {
        Print_Component_Plate(&c->column_flange, "Stützenflansch", PLATE_SEL_T | PLATE_SEL_B | MATERIAL_SEL_MATERIAL,
                              file, level, "fc");
        Print_OLI_Text(file, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n", P, c->t_wc);
        Print_OLI_Text(file, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", P,
                       c->s_c);
    }
    if (c->bolted) {
        const bool four = c->bolts_per_row == 4;
        const int n = bounded(c->n);
        Print_OLI_Text(file, "%sBreite", P);
        // The same limit decides here on the word for the thickness and below on its value, so the
        // two tests have to be changed together.
        if (c->t_ep > 0.1)
            Print_OLI_Text(file, ", Dicke");
        Print_OLI_Text(file, " des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm", c->b_ep);
        if (c->t_ep > 0.1)
            Print_OLI_Text(file, ",  t╬\\ep╬r = %.1lf mm", c->t_ep);
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sVerbindungsmittel:\n", P);
        // Each indent shift in this branch is taken back by an equal negative one, otherwise all
        // later output would stay displaced.
        Shift_OLI_Indent(0.3);
        Print_Fastener(&c->bolt, -1, 6, file, level);
        if (c->backing_plate_flag) {
            Print_OLI_Text(file, "%sFlanschverstärkung: ", P);
            Print_Plate(&c->backing_plate, file, PLATE_SEL_T, level, "bp");
        }
        Shift_OLI_Indent(-0.3);
        Print_OLI_Text(file, c->n == 1 ? "%sInsgesamt %d Schraubenreihe" : "%sInsgesamt %d Schraubenreihen", P, c->n);
        Print_OLI_Text(file, c->n_g == 1 ? ", davon maximal %d Schraubenreihe für die Gruppenbildung"
                                            : ", davon maximal %d Schraubenreihen für die Gruppenbildung",
                       c->n_g);
        Print_OLI_Text(file, "\n");
        Print_Group_Options(file, c->automatic_groups, c->group_mode, four);
        if (four) {
            // The rows are listed one by one only when this call returns 0.
            if (!Print_Four_Bolt_Count(file, c->bolts, n)) {
                for (int i = 0; i < n; ++i) {
                    int count = 0;
                    const char *text = Get_Row_Bolt_Kind(c->bolts[i], c->position[i], &count);
                    // Puts four rows on the first line and three on each further one: rows 1 to 4,
                    // 5 to 7, 8 to 10. The line break below uses the same pattern one index
                    // earlier and must be kept in step.
                    const bool first_of_line = i == 0 || i == 4 || (i > 4 && (i - 4) % 3 == 0);
                    Print_OLI_Text(file, first_of_line ? "%s" : ",  ", P);
                    Print_OLI_Text(file, "Reihe %d: %d %schrauben", i + 1, count, text);
                    if (i == 3 || (i > 3 && (i - 3) % 3 == 0) || i == n - 1)
                        Print_OLI_Text(file, "\n");
                }
            }
            Print_Four_Bolt_Method(file, c->four_bolt_method);
        }
        if (c->e_1s > 0.001)
            Print_OLI_Text(file, "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = %.1lf mm\n",
                           P, c->e_1s);
        if (n > 1) {
            Print_OLI_Text(file, "%sAbstand der Schraubenreihen voneinander", P);
            Print_Component_Distances(file, "", c->p, n);
        }
        Print_OLI_Text(file, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm",
                       P, c->e_2s);
        // The edge distance on the end plate differs by half the difference in width. With b_ep =
        // 260, b_fc = 280 and e_2s = 75 it is -10 + 75 = 65 mm.
        if (std::fabs(c->column_flange.b - c->b_ep) > 0.1)
            Print_OLI_Text(file, " (des Stirnblechs e╬\\2╬r = %.1lf mm)",
                           (c->b_ep - c->column_flange.b) / 2.0 + c->e_2s);
        Print_OLI_Text(file, "\n");
        // w_1, between the two inner bolts, is what remains of the flange width: 300 - 2·(50 + 45)
        // = 110 mm for w_2 = 50 and e_2s = 45.
        if (four)
            Print_OLI_Text(file, "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", P,
                           c->w_2, c->column_flange.b - 2.0 * (c->w_2 + c->e_2s));
        if (c->stiffened) {
            const int n_st = bounded(c->n_st);
            Print_OLI_Text(file, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", P);
            Shift_OLI_Indent(0.3);
            Print_Plate(&c->stiffener, file, PLATE_SEL_T_MATERIAL, level, "st");
            // The check raises a stiffened bolted record to at least two stiffeners, so the two
            // branches for fewer are met only by records printed without that step.
            if (n_st > 1) {
                Print_OLI_Text(file, "%sInsgesamt %d Steifen", P, n_st);
                // The first and last stiffener are not counted as intermediate: four stiffeners
                // give two. Their thickness is mentioned only when it differs from that of the
                // outer ones.
                if (n_st > 2) {
                    Print_OLI_Text(file, ", davon %d Zwischensteife%s", n_st - 2, n_st - 2 > 1 ? "n" : "");
                    if (c->t_st_z > 0.001 && std::fabs(c->t_st_z - c->stiffener.t) > 0.001)
                        Print_OLI_Text(file, " der Dicke t╬\\st,z╬r = %.1lf mm", c->t_st_z);
                }
                Print_OLI_Text(file, "\n");
                Print_OLI_Text(file, "%sAbstand der Steifen voneinander", P);
                Print_Component_Distances(file, "st,", c->p_st, n_st);
            } else if (c->d_st > 0.001) {
                Print_OLI_Text(file, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n", P, c->d_st);
            } else {
                Print_OLI_Text(file, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n", P);
            }
            Print_OLI_Text(file, "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n", P,
                           c->e_st);
            Print_OLI_Text(file, "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %.1lf mm\n",
                           P, n_st > 1 ? "n" : "", c->a_st);
            Shift_OLI_Indent(-0.3);
        }
        Print_OLI_Text(file, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
                       c->alternative_method ? "alternativen " : "Standard-");
    } else {
        Print_Component_Plate(&c->beam_flange, "Trägerflansch", PLATE_SEL_T | PLATE_SEL_B | MATERIAL_SEL_MATERIAL, file,
                              level, "b");
        Print_OLI_Text(file, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n", P, c->a);
    }
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf", P,
                   c->gamma_M0, c->gamma_M2, c->gamma_M7);
    Print_Component_Gamma_Tag(file, c->standardised);
}
