// Plate in tension, compression or shear.
#include "material/comp/compplate.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "material/plate.h"

#include <cmath>
#include <initializer_list>

// Works out the tension, compression and shear resistance of a plate, each only when asked for.
// Calc_Plate_Axial_Shear_Check turns a constant component into a record, Print_Plate_Axial_Shear
// writes its lines from that record alone, and Calc_Plate_Axial_Shear joins the two and stores the
// resistances in the component. The input checks are separate calls that the calculation does not
// make itself; they also fill in a length not given. The remaining functions set up, copy, save,
// load and print the component. Lengths are in mm and forces in N until they are printed.
const char Plate_Section_Class_Texts[4][101] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze"};

namespace {

// Numbers no formula can take (NaN, infinities) are refused, with a line
// each, never computed with.
struct Numbers {
    // Check_Input_Values and Refuse_Component_Values are given the count 5 as a literal, so
    // another value here needs both calls changed as well.
    CheckedInput v[5];
};

Numbers numbers(const PlateAxialShearComponent *c)
{
    // No range is set for these values. The input checks compare t and b with 0.01 themselves, and
    // a length below that is replaced, not refused.
    const double any = -INFINITY;
    return {{
        {"t", "t", c->t, any},
        {"b", "b", c->b, any},
        {"l", "l", c->length, any},
        {"b╬\\net╬r", "bnet", c->b_net, any},
        {"b╬\\eff╬r", "beff", c->b_eff, any},
    }};
}

// The printing counterpart of refuse_numbers: both take the same list from numbers(), so the two
// input checks refuse the same values.
CheckResult check_numbers(const PlateAxialShearComponent *c, FILE *file, int message)
{
    const Numbers n = numbers(c);
    return Check_Input_Values(n.v, 5, file, message, "");
}

// The title of one resistance and the indent of its block (none at level 0
// or below).
void open_block(FILE *file, int level, const char *title)
{
    if (!file || level <= 0)
        return;
    // Level 1 sets the title as a plain line ending in a colon; higher levels set it with the
    // heading mark ╬H and no colon.
    if (level == 1) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "%s", title);
        Print_OLI_Text(file, ":\n");
    } else {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "╬H");
        Print_OLI_Text(file, "%s", title);
        Print_OLI_Text(file, "\n");
    }
    Shift_OLI_Indent(0.3);
}

// Takes back the indent of open_block under the same condition, file and level above 0. If the two
// conditions differed, the indent would stay shifted for whatever is printed next.
void close_block(FILE *file, int level)
{
    if (file && level > 0)
        Shift_OLI_Indent(-0.3);
}

// Both factors of a resistance with a gross and a net part; failed when one
// is missing (both are reported).
CheckResult check_both_gammas(const PlateAxialShearComponent *c, FILE *file, int interactive)
{
    CheckResult r = Check_Component_Gamma(file, interactive, "M0", c->gamma_M0);
    // The |= runs this check even when M0 has failed; a || would skip it, and a missing M2 would
    // show up only after M0 was corrected.
    r |= Check_Component_Gamma(file, interactive, "M2", c->gamma_M2);
    return r;
}

// Both factors of a resistance with a gross and a net part into its block;
// failed when one is missing (both are recorded).
CheckResult refuse_both_gammas(const PlateAxialShearComponent *c, ComponentRefusals *refused)
{
    CheckResult r = Refuse_Component_Gamma(refused, "M0", c->gamma_M0);
    r |= Refuse_Component_Gamma(refused, "M2", c->gamma_M2);
    return r;
}

CheckResult refuse_numbers(const PlateAxialShearComponent *c, ComponentRefusals *r)
{
    const Numbers n = numbers(c);
    return Refuse_Component_Values(r, n.v, 5);
}

// Sets computed, which print_block needs before it prints a block's lines and which the overall
// result needs to pass. Call it once R is final, since the verdict is formed here.
void judge(PlateResistanceBlock *block, double R)
{
    block->computed = true;
    block->verdict = Judge_Component_Resistance(R);
}

// Compression needs gamma_M0 alone, as no net section enters it. A refused factor leaves the block
// not computed, which the caller counts as failed.
void calc_compression(const PlateAxialShearComponent *c, PlateAxialShearCheck *k)
{
    PlateResistanceBlock *block = &k->compression;
    if (Refuse_Component_Gamma(&block->refused, "M0", c->gamma_M0))
        return;
    k->section_class = c->section_class;
    // Classes above 3 are calculated with b_eff, and those up to 3, 0 included, with the full
    // width b. The limits 1 to 4 are tested in the input checks, not here.
    k->class4 = c->section_class > 3;
    // Class 4 cannot be calculated without an effective width. The block is still judged, with
    // N_c_Rd as the record started it, so that it counts as computed and print_compression gets to
    // say that no resistance can be determined.
    if (k->class4 && !(c->b_eff > 0.01)) {
        k->class4_undetermined = true;
        judge(block, k->N_c_Rd);
        return;
    }
    // For b = 280 and t = 8 in class 1 this gives 2240 mm², printed as 22.40 cm². With f_y = 235
    // N/mm² and gamma_M0 = 1.0, N_c_Rd becomes 526400 N, printed as 526.40 kN.
    k->A_c = (k->class4 ? c->b_eff : c->b) * c->t;
    k->N_c_Rd = k->A_c * c->mat.fy / c->gamma_M0;
    judge(block, k->N_c_Rd);
}

void print_compression(FILE *file, int level, const PlateAxialShearCheck &k)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    // Below level 1 nothing is printed here, so only the verdict that print_block adds afterwards
    // tells of the missing resistance.
    if (k.class4_undetermined) {
        if (level > 0)
            Print_OLI_Text(file, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n", P,
                           k.section_class);
        return;
    }
    // From here one output line is put together in pieces: level 0 gets the short name and the
    // formula, higher levels also the class and the area. The line break comes last for both.
    if (level > 0) {
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "Druckbeanspruchbarkeit für Querschnittsklasse %d: ", k.section_class);
    } else {
        Print_OLI_Text(file, "%sDrucktragfähigkeit ", P);
    }
    if (k.class4)
        Print_OLI_Text(file, "N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", D, k.N_c_Rd * 0.001);
    else
        Print_OLI_Text(file, "N╬\\c,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", D, k.N_c_Rd * 0.001);
    if (level > 0) {
        if (k.class4)
            Print_OLI_Text(file, "  mit A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²", D, k.A_c * 0.01);
        else
            Print_OLI_Text(file, "  mit A = b%st = %.2lf cm²", D, k.A_c * 0.01);
    }
    Print_OLI_Text(file, "\n");
}

// A block's lines under its title: the refused factors, or its resistance's
// lines (print_lines) and the verdict on it.
template <class Lines>
void print_block(FILE *file, int level, const char *title, const PlateResistanceBlock &block, Lines print_lines)
{
    if (!block.asked)
        return;
    open_block(file, level, title);
    Print_Component_Refusals(file, block.refused);
    // A block with refused factors was never judged, so its lines are skipped and no starting
    // value appears as a resistance. That is why the lines come as a callable and not as finished
    // text.
    if (block.computed) {
        print_lines();
        Print_Component_Resistance(file, block.verdict);
    }
    close_block(file, level);
}

} // namespace

// Prints nothing and leaves the component as it is, so it can be called without a file and its
// record printed later or not at all.
PlateAxialShearCheck Calc_Plate_Axial_Shear_Check(const PlateAxialShearComponent &comp)
{
    const PlateAxialShearComponent *c = &comp;
    PlateAxialShearCheck k;
    // Leaves before judged is set; Print_Plate_Axial_Shear then stops after the lines of the
    // refused numbers.
    if (refuse_numbers(c, &k.numbers))
        return k;
    k.judged = true;
    k.tension.asked = c->tension != 0;
    k.compression.asked = c->compression != 0;
    k.shear.asked = c->shear != 0;
    // The factors are looked at only when the resistance is asked for, so a missing gamma_M2 does
    // not disturb a plate in compression alone.
    if (k.tension.asked && !refuse_both_gammas(c, &k.tension.refused)) {
        k.t = Calc_Plate_Tension_Check(c->mat.fy, c->mat.fu, c->t, c->b, c->b_net, c->gamma_M0, c->gamma_M2);
        k.N_t_Rd = k.t.N;
        judge(&k.tension, k.N_t_Rd);
    }
    if (k.compression.asked)
        calc_compression(c, &k);
    if (k.shear.asked && !refuse_both_gammas(c, &k.shear.refused)) {
        // In shear, b and b_net stand for the height of the plate and its height less the holes,
        // which is how Print_Plate_Axial_Shear_Input names them when only shear is asked for.
        k.v = Calc_Plate_Shear_Resistance(c->mat.fy, c->mat.fu, c->t, c->b, c->b_net, c->gamma_M0, c->gamma_M2);
        k.V_Rd = k.v.v_rd;
        judge(&k.shear, k.V_Rd);
    }
    k.result = CHECK_PASSED;
    // A resistance not asked for cannot fail the plate, so with none asked the result is passed.
    // One asked for fails it when its factors were refused or its verdict is not OK.
    for (const PlateResistanceBlock *b : {&k.tension, &k.compression, &k.shear})
        if (b->asked && (!b->computed || b->verdict != COMPONENT_RESISTANCE_OK))
            k.result = CHECK_FAILED;
    return k;
}

void Print_Plate_Axial_Shear(FILE *file, int level, const PlateAxialShearCheck &k)
{
    if (!file)
        return;
    Print_Component_Refusals(file, k.numbers);
    if (!k.judged)
        return;
    print_block(file, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung", k.tension,
                [&] { Print_Plate_Tension(file, level, k.t); });
    print_block(file, level, "Tragfähigkeit eines Blechs mit Druckbeanspruchung", k.compression,
                [&] { print_compression(file, level, k); });
    print_block(file, level, "Tragfähigkeit eines Blechs mit Schubbeanspruchung", k.shear,
                [&] { Print_Plate_Shear(file, level, k.v, "b"); });
}

// The three resistances are copied back from the record in every case. After a refusal the
// component therefore holds the record's starting values, not the results of an earlier run.
CheckResult Calc_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Plate_Axial_Shear_Results(c);
    const PlateAxialShearCheck check = Calc_Plate_Axial_Shear_Check(*c);
    Print_Plate_Axial_Shear(file, level, check);
    c->N_t_Rd = check.N_t_Rd;
    c->N_c_Rd = check.N_c_Rd;
    c->V_Rd = check.V_Rd;
    return check.result;
}

// Returns the pointer it was given, null included.
PlateAxialShearComponent *Clear_Plate_Axial_Shear_Results(PlateAxialShearComponent *c)
{
    if (c)
        c->N_t_Rd = c->N_c_Rd = c->V_Rd = 0.0;
    return c;
}

// The partial factors start at 0 although standardised is 1. Set_Plate_Axial_Shear_NAD_Gammas has
// to follow, or the factors have to be entered, before a resistance can be calculated.
void Init_Plate_Axial_Shear(PlateAxialShearComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    c->gamma_M0 = c->gamma_M2 = 0.0;
    c->t = c->b = c->length = 0.0;
    Init_Material(&c->mat);
    c->tension = c->compression = c->shear = 0;
    c->b_net = 0.0;
    c->section_class = 0;
    c->b_eff = 0.0;
    Clear_Plate_Axial_Shear_Results(c);
}

void Set_Plate_Axial_Shear_NAD_Gammas(PlateAxialShearComponent *c)
{
    // With standardised at 0 the factors belong to the user and are kept.
    if (!c || !c->standardised)
        return;
    c->gamma_M0 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M0);
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
}

void Init_Plate_Axial_Shear_Example(PlateAxialShearComponent *c)
{
    if (!c)
        return;
    Init_Plate_Axial_Shear(c);
    Init_Material_Defaults(&c->mat);
    c->tension = 1;
    c->compression = 0;
    c->shear = 1;
    c->section_class = 1;
    c->t = 8.0;
    c->b = 280.0;
    // Twice the width of 280 mm, the same length the input checks would fill in.
    c->length = 560.0;
    c->b_net = 236.0;
    // Has to come after Init_Plate_Axial_Shear, which sets the factors to 0 and standardised to 1;
    // without that flag this call would do nothing.
    Set_Plate_Axial_Shear_NAD_Gammas(c);
}

// Goes on after a failed rule, so that one run reports every rule broken. It prints and shows
// messages at once, and it may change c->length.
CheckResult Check_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    const char *P = OLI_Line_Prefix;
    CheckResult r = CHECK_PASSED;
    // The comparisons alone would let a NaN through, because NaN < 0.01 is false; the number check
    // in front catches it.
    if (check_numbers(c, file, Get_Component_Interactive(interactive)) || c->t < 0.01 || c->b < 0.01)
        r = CHECK_FAILED;
    // Stands after the number check, so that a length of minus infinity is refused before this
    // line replaces it. A zero or negative length counts as not given.
    if (c->length < 0.01)
        c->length = 2.0 * c->b;
    if (c->compression && (c->section_class < 1 || c->section_class > 4)) {
        if (file)
            Print_OLI_Text(file, "%sQuerschnittsklasse %d nicht zulässig !\n", P, c->section_class);
        Show_Component_Message(interactive, "Querschnittsklasse %d nicht zulässig!", c->section_class);
        r = CHECK_FAILED;
    }
    // The 0.01 mm allow for rounding: with b = 280, a net width of 280.005 passes and 280.02
    // fails.
    if (c->tension && c->b_net - 0.01 > c->b) {
        if (file)
            Print_OLI_Text(file, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", P);
        Show_Component_Message(interactive, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
        r = CHECK_FAILED;
    }
    const InputCheckReport material_check = Calc_Material_Check(&c->mat, c->t, "");
    Report_Input_Check(file, Get_Component_Interactive(interactive), material_check);
    if (material_check.result)
        r = CHECK_FAILED;
    // Tension and shear have a net part and need both factors; compression alone needs only M0.
    // Compression beside one of the others is covered, as M0 is checked in this branch too.
    if (c->tension || c->shear) {
        if (check_both_gammas(c, file, interactive))
            r = CHECK_FAILED;
    } else if (c->compression && Check_Component_Gamma(file, interactive, "M0", c->gamma_M0)) {
        r = CHECK_FAILED;
    }
    return r;
}

// Applies the rules of Check_Plate_Axial_Shear but gathers the findings in a record for
// Print_Plate_Axial_Shear_Data. A rule changed in one has to be changed in the other. It prints
// nothing, yet still fills in a length not given.
PlateAxialShearDataCheck Check_Plate_Axial_Shear_Data(PlateAxialShearComponent *c)
{
    PlateAxialShearDataCheck k;
    if (!c)
        return k; // nothing to judge
    // refuse_numbers comes first because || stops at the first true operand; behind the
    // comparisons it would be skipped for a thin plate and its refusals lost.
    bool failed = refuse_numbers(c, &k.numbers) || c->t < 0.01 || c->b < 0.01;
    if (c->length < 0.01)
        c->length = 2.0 * c->b;
    if (c->compression && (c->section_class < 1 || c->section_class > 4)) {
        k.class_refused = true;
        k.section_class = c->section_class;
        failed = true;
    }
    if (c->tension && c->b_net - 0.01 > c->b) {
        k.net_above_gross = true;
        failed = true;
    }
    k.material_check = Calc_Material_Check(&c->mat, c->t, "");
    if (k.material_check.result) {
        k.material_refused = true;
        failed = true;
    }
    if (c->tension || c->shear) {
        if (refuse_both_gammas(c, &k.gammas))
            failed = true;
    } else if (c->compression && Refuse_Component_Gamma(&k.gammas, "M0", c->gamma_M0)) {
        failed = true;
    }
    k.result = Fail_If(failed);
    return k;
}

void Print_Plate_Axial_Shear_Data(FILE *file, const PlateAxialShearDataCheck &k)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    Print_Component_Refusals(file, k.numbers);
    if (k.class_refused)
        Print_OLI_Text(file, "%sQuerschnittsklasse %d nicht zulässig !\n", P, k.section_class);
    if (k.net_above_gross)
        Print_OLI_Text(file, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", P);
    if (k.material_refused)
        Print_Input_Check_Report(file, k.material_check);
    Print_Component_Refusals(file, k.gammas);
}

void Copy_Plate_Axial_Shear(const PlateAxialShearComponent *src, PlateAxialShearComponent *dst)
{
    Copy_Component(src, dst, Init_Plate_Axial_Shear, Clear_Plate_Axial_Shear_Results);
}

IoResult Write_Plate_Axial_Shear(FILE *f, const PlateAxialShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // The order of the values is the file format and has to match Read_Plate_Axial_Shear, with
    // b_net ahead of b. Writing stops at the first error, so a failed call can leave part of a
    // block in the file. %lf keeps six decimals.
    if (std::fprintf(f, " %d\n", PLATE_AXIAL_SHEAR_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %d %d %d %d\n", c->tension, c->compression, c->shear, c->section_class) < 0 ||
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", c->b_net, c->b, c->t, c->length, c->gamma_M0, c->gamma_M2) < 0 ||
        Write_Material(f, &c->mat) || std::fprintf(f, " %d %lf\n", c->standardised, c->b_eff) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Plate_Axial_Shear(FILE *f, PlateAxialShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, PLATE_AXIAL_SHEAR_BLOCK_VERSION, &v))
        return IO_FAILED;
    // A version of 0 or below carries no values to read: the component stays as it was, and this
    // is not an error.
    if (v <= 0)
        return IO_OK;
    PlateAxialShearComponent s = *c;   // committed only when the block was read whole
    // || works from left to right, which fixes the reading order. Values that an older version
    // lacks are skipped and keep what c held before: a block of version 2 brings gamma_M2 but
    // leaves standardised and b_eff alone.
    if (!Read_Int(f, &s.tension) || !Read_Int(f, &s.compression) || !Read_Int(f, &s.shear) ||
        !Read_Int(f, &s.section_class) || !Read_Double(f, &s.b_net) || !Read_Double(f, &s.b) || !Read_Double(f, &s.t) ||
        !Read_Double(f, &s.length) || !Read_Double(f, &s.gamma_M0) || (v >= 2 && !Read_Double(f, &s.gamma_M2)) ||
        Read_Material(f, &s.mat) || (v >= 3 && !Read_Int(f, &s.standardised)) || (v >= 4 && !Read_Double(f, &s.b_eff)))
        return IO_FAILED;
    if (s.length < 0.01)
        s.length = 2.0 * s.b;
    (void)Calc_Material_Check(&s.mat, s.t, nullptr);
    *c = s;
    return IO_OK;
}

void Print_Plate_Axial_Shear_Input(const PlateAxialShearComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%sBlechdicke t = %.1lf mm", P, c->t);
    // b is named as a width as soon as tension or compression is asked for, even with shear beside
    // them; only shear alone calls it a height.
    if (c->compression || c->tension) {
        Print_OLI_Text(file, ",  Blechbreite b = %.1lf mm", c->b);
        if (c->tension)
            Print_OLI_Text(file, ",  Netto-Breite b╬\\net╬r = %.1lf mm", c->b_net);
        if (c->compression && c->section_class == 4)
            Print_OLI_Text(file, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", c->b_eff);
    } else if (c->shear) {
        Print_OLI_Text(file, ",  Blechhöhe h = %.1lf mm", c->b);
        Print_OLI_Text(file, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm", c->b_net);
    }
    if (c->tension || c->compression || c->shear) {
        Print_OLI_Text(file, "\n");
        if (c->compression) {
            // A class outside 1 to 4 gets the index -1 and so an empty text in the brackets,
            // instead of a read beyond the four texts.
            const int k = c->section_class >= 1 && c->section_class <= 4 ? c->section_class - 1 : -1;
            Print_OLI_Text(file, "%sQuerschnittsklasse %d ╬S(%s)", P, c->section_class,
                           k >= 0 ? Plate_Section_Class_Texts[k] : "");
        }
    }
    Print_OLI_Text(file, "\n");
    Print_Material(&c->mat, file, 0, level, "");
    Print_OLI_Text(file, "\n");
    // The same split as in the input checks: gamma_M2 is shown only where a net section is used.
    // The line is left open for the tag printed after it.
    if (c->tension || c->shear)
        Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", P, c->gamma_M0,
                       c->gamma_M2);
    else
        Print_OLI_Text(file, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, c->gamma_M0);
    Print_Component_Gamma_Tag(file, c->standardised);
}
