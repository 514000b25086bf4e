// End plate in bending: record, input check, copy, file block and input
// print.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/comp/compendpl.h"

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

// Shared by the check and the input print, so both work on the same selection of plate inputs.
const int END_PLATE_BITS = PLATE_SEL_T | PLATE_SEL_B | PLATE_SEL_L | MATERIAL_SEL_MATERIAL;

// Brings a row count into the range of the fixed row arrays. Loops over rows use the bounded
// value, because a count above the limit is reported as an error but does not stop the check or
// the print.
int bounded(int count)
{
    return std::clamp(count, 0, COMPONENT_MAX_ROWS);
}

CheckResult check_numbers(const EndPlateBendingComponent *c, FILE *file, int message)
{
    // Limit for values that may be zero or negative, such as h_pu, which Check_End_Plate_Bending
    // accepts down to minus half the flange thickness. The other entries have the limit 0.
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"e╬\\1╬r", "e1", c->e_1, any},    {"e╬\\2╬r", "e2", c->e_2, any},       {"h╬\\b╬r", "hb", c->h_b, 0.0},
        {"t╬\\fb╬r", "tfb", c->t_fb, 0.0}, {"t╬\\fb2╬r", "tfb2", c->t_fb2, 0.0}, {"t╬\\wb╬r", "twb", c->t_wb, 0.0},
        {"a╬\\f╬r", "af", c->a_f, 0.0},    {"a╬\\w╬r", "aw", c->a_w, 0.0},       {"a╬\\f2╬r", "af2", c->a_f2, 0.0},
        {"h╬\\pü╬r", "hpü", c->h_pu, any}, {"b╬\\fc╬r", "bfc", c->b_fc, 0.0},    {"t╬\\fc╬r", "tfc", c->t_fc, 0.0},
        {"w╬\\2╬r", "w2", c->w_2, any},    {"b╬\\fb╬r", "bfb", c->b_fb, 0.0},    {"t╬\\st╬r", "tst", c->t_st, 0.0},
        {"p╬\\st╬r", "pst", c->p_st, any}, {"a╬\\st╬r", "ast", c->a_st, 0.0},
    };
    CheckResult r = Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, message, "");
    // n rows have n - 1 spacings, so three rows look at p[0] and p[1]. The larger of the two
    // counts is taken because Check_End_Plate_Bending_Values can be called directly, before n has
    // been raised to n_g.
    for (int i = 0; i < bounded(std::max(c->n, c->n_g)) - 1; ++i) {
        const CheckedInput pi{"p", "p", c->p[i], any};
        if (Check_Input_Values(&pi, 1, file, message, ""))
            r = CHECK_FAILED;
    }
    return r;
}

// Lists the bolts row by row, three rows to a line: seven rows give lines of three, three and one.
void print_row_layout(const EndPlateBendingComponent *c, FILE *file, int n)
{
    const char *P = OLI_Line_Prefix;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        const char *text = Get_Row_Bolt_Kind(c->bolts[i], c->position[i], &count);
        // The prefix is used at the start of a line; with the separator as format the extra
        // argument is simply ignored.
        Print_OLI_Text(file, i % 3 == 0 ? "%s" : ",  ", P);
        Print_OLI_Text(file, "Reihe %d: %d %schrauben", i + 1, count, text);
        // No break after the last row, since the one below the loop ends the line; six rows would
        // otherwise leave an empty line.
        if (i % 3 == 2 && i != n - 1)
            Print_OLI_Text(file, "\n");
    }
    Print_OLI_Text(file, "\n");
}

} // namespace

// Collects the parts that stiffen the end plate from the tension edge downwards: upper flange,
// optional intermediate stiffener, and the other flange unless the last row lies at a free edge.
// Positions are centre lines measured from the plate's edge. With h_pu = 80, t_fb = t_fb2 = 13 and
// h_b = 270 the flanges lie at 86.5 and 343.5, spaced 257.
void Get_End_Plate_Bands(const EndPlateBendingComponent *c, EndPlateBands *b)
{
    // The count has to start at zero, as the lambda below uses it as the index of the next band.
    std::memset(b, 0, sizeof *b);
    const auto band = [b](double position, double t, double a) {
        const int j = b->count++;
        b->position[j] = position;
        b->t[j] = t;
        b->a[j] = a;
        // Half the thickness plus the leg of the weld: how far the band reaches to one side of its
        // centre line.
        b->half[j] = 0.5 * t + COMPONENT_WELD_LEG * a;
        if (j > 0) {
            // Bands that coincide or come in the wrong order get the spacing 0, which
            // Check_End_Plate_Bending then refuses as too small.
            double d = position - b->position[j - 1];
            b->spacing[j - 1] = d < 0.001 ? 0.0 : d;
        }
    };
    const double top = c->h_pu + 0.5 * c->t_fb;
    band(top, c->t_fb, c->a_f);
    if (c->intermediate_stiffener) {
        // A stiffener beyond the end of the plate is put onto the upper flange, so its spacing
        // becomes 0 and the check refuses it. With l = 400, h_pu = 80 and t_fb = 13 the limit is
        // 307, so p_st = 320 becomes 0.
        const double p_st = c->p_st > c->end_plate.l - c->h_pu - c->t_fb ? 0.0 : c->p_st;
        band(top + p_st, c->t_st, c->a_st);
    }
    if (!c->last_row_free_edge)
        band(top + c->h_b - 0.5 * (c->t_fb + c->t_fb2), c->t_fb2, c->a_f2);
}

void Clear_End_Plate_Bending_Results(EndPlateBendingComponent *c)
{
    if (!c)
        return;
    Clear_TStub_Row_Results(c);
    for (double &m : c->m_row)
        m = 0.0;
}

void Init_End_Plate_Bending(EndPlateBendingComponent *c)
{
    if (!c)
        return;
    // Zeroes all fields first; the lines below set just those whose default is something else. The
    // partial factors stay 0 until Set_End_Plate_Bending_NAD_Gammas or the user fills them.
    std::memset(c, 0, sizeof *c);
    c->standardised = 1;
    Init_Plate(&c->end_plate);
    Init_Fastener(&c->bolt);
    Init_Material(&c->beam_material);
    Reset_Profile(&c->profile);
    c->profile.source = PROFILE_SOURCE_LIBRARY;
    c->four_bolt_method = TSTUB_FOUR_BOLT_TEXTBOOK;
    c->corresponding_row_control = 1;
    c->alternative_method = 1;
    Clear_End_Plate_Bending_Results(c);
    c->weld_kind = 1;
    c->row_selector = -1;
    c->position_check = 1;
}

void Set_End_Plate_Bending_NAD_Gammas(EndPlateBendingComponent *c)
{
    // Factors entered by hand, with the standardised flag off, are left untouched.
    if (!c || !c->standardised)
        return;
    c->gamma_M0 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M0);
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
    c->gamma_M7 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M7);
}

namespace {

// The normalisations of the check that the example uses: the profile, the
// extension, the other flange, counts and spacings.
void take_profile(EndPlateBendingComponent *c)
{
    if (c->profile_source != 1)
        return;
    // The profile's dimensions are judged with the beam's below.
    (void)Calc_Profile_Values(&c->profile, nullptr, 0, "");
    // Overwrites the beam dimensions and material at each check, so with a profile as source a
    // value typed into these fields does not last. The two flanges may differ in thickness, while
    // the width is that of the upper one.
    c->h_b = c->profile.h;
    c->t_fb = c->profile.t_fo;
    c->t_fb2 = c->profile.t_fu;
    c->t_wb = c->profile.t_w;
    c->b_fb = c->profile.b_fo;
    Copy_Material(&c->profile.material, &c->beam_material);
}

} // namespace

void Init_End_Plate_Bending_Example(EndPlateBendingComponent *c)
{
    if (!c)
        return;
    // The profile is chosen next and the check run on it before the other values are set, because
    // the check also settles fields such as b_fc and the bolt layout from data that is still zero.
    // Its return value says nothing at that point.
    Init_End_Plate_Bending(c);
    c->n = c->n_g = 2;
    c->bolts_per_row = 2;
    c->profile_source = 1;
    Init_Profile_HE280A(&c->profile);
    // The example's first check only takes over the profile; the values follow.
    (void)Check_End_Plate_Bending(c, nullptr, 0, 0);
    // a_f2 is still 0 here, as the check above copied it from a_f while that was 0. The next check
    // sets it to 7.
    c->a_f = 7.0;
    c->a_w = 4.0;
    c->h_pu = 80.0;
    c->end_plate.t = 20.0;
    c->end_plate.b = 280.0;
    c->end_plate.l = 400.0;
    Init_Material_Defaults(&c->end_plate.mat);
    c->b_fc = 280.0;
    c->t_fc = 20.0;
    c->e_1 = 40.0;
    c->e_2 = 70.0;
    c->p[0] = 95.0;
    // Spacings and bolt layouts are filled for the largest number of rows, not just the two in
    // use, so that raising n finds usable values.
    for (int i = 1; i < COMPONENT_MAX_ROWS - 1; ++i)
        c->p[i] = 80.0;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        c->bolts[i] = 2;
        c->position[i] = ROW_INNER_BOLTS;
    }
    Init_Fastener_Defaults(&c->bolt);
    Set_End_Plate_Bending_NAD_Gammas(c);
}

// Judges the plain numbers without changing the component, unlike Check_End_Plate_Bending, which
// first settles the input and then calls this. A failure does not end the check, so one call
// reports all that is wrong.
CheckResult Check_End_Plate_Bending_Values(const EndPlateBendingComponent *c, FILE *file, int interactive)
{
    if (!c)
        return CHECK_FAILED;
    CheckResult r = check_numbers(c, file, Get_Component_Interactive(interactive));
    if (Check_Component_Gamma(file, interactive, "M0", c->gamma_M0))
        r = CHECK_FAILED;
    if (Check_Component_Gamma(file, interactive, "M2", c->gamma_M2))
        r = CHECK_FAILED;
    // The raw counts are compared here; elsewhere they are bounded, which would hide the excess.
    const int n = std::max(c->n, c->n_g);
    if (n > COMPONENT_MAX_ROWS) {
        Print_OLI_Text(file, "%sAnzahl der Schraubenreihen n = %d > %d %s\n", OLI_Line_Prefix, n, COMPONENT_MAX_ROWS,
                       Get_OLI_Alert());
        Show_Component_Message(interactive, "Anzahl der Schraubenreihen n = %d > %d", n, COMPONENT_MAX_ROWS);
        r = CHECK_FAILED;
    }
    return r;
}

// Settles the input in the component first, then judges it. Failures are collected in r rather
// than returned at once, so the user sees the messages of all checks together.
CheckResult Check_End_Plate_Bending(EndPlateBendingComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const int box = Get_Component_Interactive(interactive);
    CheckResult r = CHECK_PASSED;
    take_profile(c);
    // At this limit the centre line of the upper flange lies exactly on the plate's edge; further
    // up the first band would get a negative position.
    if (c->h_pu < -0.5 * c->t_fb)
        c->h_pu = -0.5 * c->t_fb;
    // Zero for the other flange or its weld means the same as the upper one. This needs t_fb from
    // take_profile above, and comes before the value checks and the bands, which use both.
    if (!c->last_row_free_edge) {
        if (c->t_fb2 < 0.001)
            c->t_fb2 = c->t_fb;
        if (c->a_f2 < 0.001)
            c->a_f2 = c->a_f;
    }
    // The rows available for groups are part of all rows, so the total cannot be smaller.
    if (c->n < c->n_g)
        c->n = c->n_g;
    if (Check_End_Plate_Bending_Values(c, file, interactive))
        r = CHECK_FAILED;
    const double l_ep = c->end_plate.l;
    // The plate below the extension must cover the clear height of the web. With h_b = 270 and two
    // flanges of 13 that is 244; a plate of 400 with h_pu = 80 leaves 320 and passes, one of 300
    // leaves 220 and fails.
    if (c->h_b - c->t_fb - c->t_fb2 - 0.001 > l_ep - c->h_pu) {
        r = CHECK_FAILED;
        Print_OLI_Text(file, "%sStirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n", P,
                       l_ep - c->h_pu, c->h_b - c->t_fb - c->t_fb2);
        Show_Component_Message(interactive, "Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm",
                               l_ep - c->h_pu, c->h_b - c->t_fb - c->t_fb2);
    }
    if (c->bolts_per_row != 2 && c->bolts_per_row != 4)
        c->bolts_per_row = 2;
    const bool four = c->bolts_per_row == 4;
    // Written as negated comparisons so that NaN fails too; a plain "less than" would let it pass.
    if (c->n_g <= 0 || c->n <= 0 || !(c->e_1 >= 0.01) || !(c->e_2 >= 0.01) || !(c->h_b >= 0.01) || !(c->t_fb >= 0.01) ||
        !(c->t_wb >= 0.01))
        r = CHECK_FAILED;
    const int n = bounded(c->n);
    const double d_p = Get_Bolt_Washer_Diameter(&c->bolt);
    // The inner bolt distance w_2 and the beam's flange width are required just for rows of four
    // bolts.
    if (four) {
        const FourBoltSpacingCheck w = Check_Four_Bolt_Spacing(c->w_2, d_p);
        Print_Four_Bolt_Spacing(file, w);
        Show_Four_Bolt_Spacing_Box(interactive, w);
        if (w.result)
            r = CHECK_FAILED;
        if (!(c->b_fb >= 0.01))
            r = CHECK_FAILED;
    }
    // The beam's material is that of the T-stubs' stiffeners in every layout.
    const InputCheckReport material_check = Calc_Material_Check(&c->beam_material, c->end_plate.t, "Stirnblech: ");
    Report_Input_Check(file, box, material_check);
    if (material_check.result)
        r = CHECK_FAILED;
    const RowSpacingsCheck spacings = Check_Row_Spacings(c->p, n, d_p);
    Print_Row_Spacings(file, spacings);
    Show_Row_Spacings_Boxes(interactive, spacings);
    if (spacings.result)
        r = CHECK_FAILED;
    const InputCheckReport bolt_check = Calc_Fastener_Check(&c->bolt);
    Report_Input_Check(file, box, bolt_check);
    if (bolt_check.result)
        r = CHECK_FAILED;

    // The rows against the bands also when every row lies in the extension:
    // it holds one row only.
    if (c->e_1 > c->h_pu + 0.001 || n > 1) {
        EndPlateBands b;
        Get_End_Plate_Bands(c, &b);
        double sum = 0.0;
        for (int j = 0; j + 1 < b.count; ++j) {
            sum += b.spacing[j];
            // Spacings run from centre to centre, so two bands of equal thickness touch when the
            // spacing equals that thickness. Equality is therefore refused as well.
            if (b.spacing[j] <= b.t[j] + 0.001) {
                r = CHECK_FAILED;
                Print_OLI_Text(file, "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n",
                               P, j + 1, j + 2, b.spacing[j], b.t[j]);
                Show_Component_Message(interactive, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm",
                                       j + 1, j + 2, b.spacing[j], b.t[j]);
            }
        }
        if (b.count > 1 && sum < 0.01)
            r = CHECK_FAILED;
        // The distance handed over with the rows is signed: positive when the first row lies above
        // the centre of the upper flange. With e_1 = 40 and the flange at 86.5 it is 46.5.
        const RowsAgainstStiffenersCheck rows = Check_Rows_Against_Stiffeners(&c->n, c->p, c->e_1, b.count, b.spacing,
                                                                              b.position[0] - c->e_1, b.t, b.a, d_p);
        Print_Rows_Against_Stiffeners(file, rows);
        Show_Rows_Against_Stiffeners_Boxes(interactive, rows);
        if (rows.result)
            r = CHECK_FAILED;
    }
    // The plate's strengths are needed whatever the rows.
    if (Check_Plate(&c->end_plate, file, box, END_PLATE_BITS, "Stirnblech: "))
        r = CHECK_FAILED;

    // Position of the last row from the tension edge: e_1 = 40 and p[0] = 95 give 135. The first
    // row must be at least one bolt diameter from the upper edge and the last one as far from the
    // lower edge.
    double rows_length = c->e_1;
    for (int i = 0; i < n - 1; ++i)
        rows_length += c->p[i];
    if (c->e_1 - c->bolt.d < -0.001 || l_ep - rows_length - c->bolt.d < -0.001) {
        r = CHECK_FAILED;
        Print_OLI_Text(
            file,
            "%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e╬\\1╬r = %.1lf mm < d = "
            "%.1lf mm)\n",
            P, c->e_1, c->bolt.d);
        Show_Component_Message(interactive, "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
    }
    // No width given means the column flange is as wide as the end plate.
    if (c->b_fc < 0.01) {
        c->b_fc = c->end_plate.b;
    } else {
        // The flange must reach to the outer rims of the outer washers. For a plate 280 wide with
        // e_2 = 70 and a washer diameter of 40 the limit is 280 - 2 * (70 - 20) = 180.
        const double limit = c->end_plate.b - 2.0 * (c->e_2 - 0.5 * d_p);
        if (c->b_fc < limit) {
            r = CHECK_FAILED;
            Print_OLI_Text(
                file,
                "%sStützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = "
                "%.1lf mm\n",
                P, c->b_fc, D, D, limit);
            Show_Component_Message(interactive, "Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm", c->b_fc,
                                   limit);
        }
    }
    // True when the first row lies above the upper flange. The group argument below then needs at
    // least three group rows to be true, otherwise two.
    const bool extension = c->h_pu > c->e_1;
    Settle_Row_Bolts(c->bolts, c->position, n, c->bolts_per_row, four, c->four_bolt_method,
                     c->n_g > (extension ? 2 : 1), &c->automatic_groups, file);
    return r;
}

void Copy_End_Plate_Bending(const EndPlateBendingComponent *src, EndPlateBendingComponent *dst)
{
    // Results do not travel with a copy: after a successful one they are cleared in the target.
    if (Copy_Bolt_Row_Component(src, dst, Init_End_Plate_Bending))
        Clear_End_Plate_Bending_Results(dst);
}

IoResult Write_End_Plate_Bending(FILE *f, const EndPlateBendingComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // Bounded counts are written, so the reader, which checks them against the same maximum,
    // accepts the block and the loops stay inside the arrays.
    const int n = bounded(c->n), n_g = bounded(c->n_g);
    // The sequence of fields from here on is the file format and has to match read_block. Once a
    // write fails, ok keeps the later ones from running.
    bool ok = std::fprintf(f, " %d\n", END_PLATE_BENDING_BLOCK_VERSION) >= 0 && std::fprintf(f, " %d\n", n_g) >= 0 &&
              std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", c->t_fb, c->t_wb, c->h_b, c->b_fc,
                           c->a_f, c->a_w, c->h_pu, c->e_2, c->e_1, c->gamma_M0, c->gamma_M2) >= 0;
    for (int i = 0; ok && i < n_g - 1; ++i)
        ok = std::fprintf(f, " %lf", c->p[i]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0 && !Write_Fastener(f, &c->bolt) && !Write_Plate(f, &c->end_plate) &&
         std::fprintf(f, " %d %lf %d %d %lf %lf\n", c->standardised, c->t_fc, c->last_row_free_edge, c->bolts_per_row,
                      c->w_2, c->b_fb) >= 0 &&
         !Write_Material(f, &c->beam_material) && std::fprintf(f, " %d\n", c->profile_source) >= 0 &&
         !Write_Profile(f, &c->profile) && std::fprintf(f, " %d %d", c->four_bolt_method, n) >= 0;
    // Continues the spacings where the first loop stopped: with n_g = 2 and n = 4, p[0] is written
    // above and p[1] and p[2] here. The maximum keeps the index from starting at -1 when n_g is 0.
    for (int i = std::max(n_g - 1, 0); ok && i < n - 1; ++i)
        ok = std::fprintf(f, " %lf", c->p[i]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0 &&
         std::fprintf(f, " %lf %d %d %lf %lf %lf %d %d\n", c->gamma_M7, c->welds_ignored, c->intermediate_stiffener,
                      c->t_st, c->p_st, c->a_st, c->automatic_groups, c->alternative_method) >= 0;
    for (int i = 0; ok && i < n; ++i)
        ok = std::fprintf(f, " %d %d", c->bolts[i], c->position[i]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0 &&
         std::fprintf(f, " %d %lf %lf %d\n", c->group_mode, c->t_fb2, c->a_f2, c->corresponding_row_control) >= 0;
    return ok ? IO_OK : IO_FAILED;
}

namespace {

// Reads the fields in the order they were written, each version adding to the end. Fields an older
// block lacks keep the value already in s, apart from the second flange, which is derived.
// Read_Int and the like return true on success, whereas Read_Fastener, Read_Plate, Read_Material
// and Read_Profile return nonzero on failure, hence the negations.
bool read_block(FILE *f, int v, EndPlateBendingComponent *s)
{
    // n_g must come first, since it tells how many spacings follow further down in the same chain.
    if (!(Read_Count(f, &s->n_g, COMPONENT_MAX_ROWS) && Read_Double(f, &s->t_fb) && Read_Double(f, &s->t_wb) &&
          Read_Double(f, &s->h_b) && Read_Double(f, &s->b_fc) && Read_Double(f, &s->a_f) && Read_Double(f, &s->a_w) &&
          Read_Double(f, &s->h_pu) && Read_Double(f, &s->e_2) && Read_Double(f, &s->e_1) &&
          Read_Double(f, &s->gamma_M0) && Read_Double(f, &s->gamma_M2) && Read_Doubles(f, s->p, 0, s->n_g - 1) &&
          !Read_Fastener(f, &s->bolt) && !Read_Plate(f, &s->end_plate)))
        return false;
    if (v >= 2 && !Read_Int(f, &s->standardised))
        return false;
    if (v >= 3 && !Read_Double(f, &s->t_fc))
        return false;
    if (v >= 4 && !Read_Int(f, &s->last_row_free_edge))
        return false;
    if (v >= 5 && !(Read_Int(f, &s->bolts_per_row) && Read_Double(f, &s->w_2) && Read_Double(f, &s->b_fb) &&
                    !Read_Material(f, &s->beam_material)))
        return false;
    if (v >= 6 && !(Read_Int(f, &s->profile_source) && !Read_Profile(f, &s->profile)))
        return false;
    // Earlier blocks hold just n_g. There n keeps its former value, and Check_End_Plate_Bending
    // raises it to n_g if it is smaller.
    if (v >= 7 && !(Read_Int(f, &s->four_bolt_method) && Read_Count(f, &s->n, COMPONENT_MAX_ROWS) &&
                    Read_Doubles(f, s->p, std::max(s->n_g - 1, 0), s->n - 1)))
        return false;
    if (v >= 8 && !Read_Double(f, &s->gamma_M7))
        return false;
    if (v >= 9 && !Read_Int(f, &s->welds_ignored))
        return false;
    if (v >= 10 && !(Read_Int(f, &s->intermediate_stiffener) && Read_Double(f, &s->t_st) && Read_Double(f, &s->p_st) &&
                     Read_Double(f, &s->a_st)))
        return false;
    if (v >= 11 && !Read_Int(f, &s->automatic_groups))
        return false;
    if (v >= 12 && !Read_Int(f, &s->alternative_method))
        return false;
    if (v >= 13) {
        // Relies on n having been read and limited in the version 7 part above.
        for (int i = 0; i < s->n; ++i)
            if (!(Read_Int(f, &s->bolts[i]) && Read_Int(f, &s->position[i])))
                return false;
    }
    if (v >= 14) {
        if (!Read_Int(f, &s->group_mode))
            return false;
        // GROUPS_DISTRIBUTE is not taken over from a file; such a block continues with GROUPS_ALL.
        if (s->group_mode == GROUPS_DISTRIBUTE)
            s->group_mode = GROUPS_ALL;
    }
    if (v >= 15) {
        if (!(Read_Double(f, &s->t_fb2) && Read_Double(f, &s->a_f2)))
            return false;
    } else {
        // Before version 15 a single flange thickness and weld served both flanges.
        s->t_fb2 = s->t_fb;
        s->a_f2 = s->a_f;
    }
    if (v >= 16 && !Read_Int(f, &s->corresponding_row_control))
        return false;
    return true;
}

} // namespace

IoResult Read_End_Plate_Bending(FILE *f, EndPlateBendingComponent *c)
{
    if (!c)
        return IO_FAILED;
    const IoResult r = Read_Component_Block(f, c, END_PLATE_BENDING_BLOCK_VERSION, read_block);
    // These three are not part of the block, so they are set to fixed values after each read,
    // including a failed one.
    c->rupture = 0;
    c->weld_kind = 1;
    c->row_selector = -1;
    return r;
}

void Print_End_Plate_Bending_Input(const EndPlateBendingComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    const bool four = c->bolts_per_row == 4;
    const int n = bounded(c->n);
    const double l_ep = c->end_plate.l;
    Print_Component_Plate(&c->end_plate, "Stirnblech", END_PLATE_BITS, file, level, "ep");
    Print_OLI_Text(file, "%sTräger:\n", P);
    Shift_OLI_Indent(0.3);
    if (c->profile_source == 1) {
        Print_Profile(&c->profile, file, 1, level, four ? 1 : 0);
        Shift_OLI_Indent(-0.3);
    } else {
        Print_OLI_Text(file, "%sHöhe h╬\\b╬r = %.1lf mm", P, c->h_b);
        // When the beam is higher than the plate below the extension, the line says that one
        // flange is counted and a new line is begun for the thicknesses. With h_b = 270, l_ep =
        // 300 and h_pu = 80 the plate offers 220.
        if (c->h_b - 0.001 > l_ep - c->h_pu) {
            Print_OLI_Text(file, " > l╬\\p╬r");
            if (c->h_pu > 0.1)
                Print_OLI_Text(file, "-h╬\\pü╬r");
            Print_OLI_Text(file, " = %.1lf mm  ê  Es wird nur ein Trägerflansch berücksichtigt.", l_ep - c->h_pu);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%s", P);
        } else {
            Print_OLI_Text(file, ",  ");
        }
        Print_OLI_Text(file, "Flanschdicke t╬\\fb╬r = %.1lf mm,  ", c->t_fb);
        if (four)
            Print_OLI_Text(file, "-breite b╬\\fb╬r = %.1lf mm,  ", c->b_fb);
        Print_OLI_Text(file, "Stegdicke t╬\\wb╬r = %.1lf mm", c->t_wb);
        if (four) {
            Print_OLI_Text(file, ",  ");
            Print_Material(&c->beam_material, file, 0, level, "b");
        } else {
            Print_OLI_Text(file, "\n");
        }
    }
    if (c->intermediate_stiffener) {
        Print_OLI_Text(file, "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n", P, c->p_st);
        Print_OLI_Text(file,
                       "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife a╬\\st╬r = "
                       "%.1lf mm\n",
                       P, c->t_st, c->a_st);
    }
    Shift_OLI_Indent(-0.3);
    Print_OLI_Text(file, "%sBreite", P);
    if (c->t_fc > 0.1)
        Print_OLI_Text(file, ", Dicke");
    Print_OLI_Text(file, " des Stützenflanschs b╬\\fc╬r = %.1lf mm", c->b_fc);
    if (c->t_fc > 0.1)
        Print_OLI_Text(file, ",  t╬\\fc╬r = %.1lf mm", c->t_fc);
    Print_OLI_Text(file, "\n");
    if (c->h_pu > 0.1)
        Print_OLI_Text(file, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n", P, c->h_pu);
    Print_OLI_Text(file, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n", P, c->a_f);
    Print_OLI_Text(file, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n", P, c->a_w);
    if ((c->a_f > 0.1 || c->a_w > 0.1) && c->welds_ignored)
        Print_OLI_Text(file,
                       "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
                       "berücksichtigt.\n",
                       P);
    Print_OLI_Text(file, "%sVerbindungsmittel:\n", P);
    Shift_OLI_Indent(0.3);
    Print_Fastener(&c->bolt, -1, 6, file, level);
    Shift_OLI_Indent(-0.3);
    Print_OLI_Text(file, c->n == 1 ? "%sInsgesamt %d Schraubenreihe" : "%sInsgesamt %d Schraubenreihen", P, c->n);
    if (!four)
        Print_OLI_Text(file, c->n_g == 1 ? ", davon maximal %d Schraubenreihe für die Gruppenbildung"
                                            : ", davon maximal %d Schraubenreihen für die Gruppenbildung",
                       c->n_g);
    Print_OLI_Text(file, "\n");
    Print_Group_Options(file, c->automatic_groups, c->group_mode, four);
    if (four) {
        // The row list is the fallback when Print_Four_Bolt_Count returns false.
        if (!Print_Four_Bolt_Count(file, c->bolts, n))
            print_row_layout(c, file, n);
        Print_Four_Bolt_Method(file, c->four_bolt_method);
    }
    Print_OLI_Text(file, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm", P,
                   c->e_2);
    // If column flange and plate differ in width, the edge distance on the flange is printed too,
    // both being centred on each other: b_fc = 300, plate 280 and e_2 = 70 give 10 + 70 = 80.
    if (std::fabs(c->b_fc - c->end_plate.b) > 0.1)
        Print_OLI_Text(file, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)", (c->b_fc - c->end_plate.b) / 2.0 + c->e_2);
    Print_OLI_Text(file, "\n");
    // w_1 is what remains between the two inner bolts: a plate of 280 with e_2 = 40 and w_2 = 50
    // leaves 280 - 2 * 90 = 100.
    if (four)
        Print_OLI_Text(file, "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", P, c->w_2,
                       c->end_plate.b - 2.0 * (c->w_2 + c->e_2));
    Print_OLI_Text(file, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n", P,
                   c->e_1);
    if (n > 1) {
        Print_OLI_Text(file, "%sAbstand der Schraubenreihen voneinander", P);
        Print_Component_Distances(file, "", c->p, n);
    }
    if (c->last_row_free_edge)
        Print_OLI_Text(file, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", P);
    Print_OLI_Text(file, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
                   c->alternative_method ? "alternativen " : "Standard-");
    if (!c->corresponding_row_control)
        Print_OLI_Text(file, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n", P,
                       Get_OLI_Alert_Blue());
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf", P,
                   c->gamma_M0, c->gamma_M2, c->gamma_M7);
    Print_Component_Gamma_Tag(file, c->standardised);
}
