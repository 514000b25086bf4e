// Plate in bearing.
#include "material/comp/compbear.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/boltjoint.h"
#include "material/bolt/boltres.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/bolt/fastprt.h"
#include "material/matfile.h"

#include <algorithm>
#include <cmath>

namespace {

// The distances judged before anything is computed: numbers no formula can
// take (NaN, infinities) are refused, with a line each, never computed with.
void bearing_numbers(const PlateBearingComponent *c, CheckedInput v[5])
{
    // Minus infinity as the bound leaves finite distances alone, negative ones too; whether p_1
    // and p_2 are large enough is judged separately in the data check.
    const double any = -INFINITY;
    v[0] = {"t╬\\p╬r", "tp", c->t_p, any};
    v[1] = {"e╬\\1╬r", "e1", c->e_1, any};
    v[2] = {"e╬\\2╬r", "e2", c->e_2, any};
    v[3] = {"p╬\\1╬r", "p1", c->p_1, any};
    v[4] = {"p╬\\2╬r", "p2", c->p_2, any};
}

// The data check and the input print pass the same selection, so what is judged of the plate and
// what is printed of it stay in step.
const int BEARING_PLATE_BITS = PLATE_SEL_T_MATERIAL;

// One shear plane, one row and no row spacing under the single-lap rule.
bool single_lap_one_row(const PlateBearingComponent *c)
{
    // All four conditions must hold: rows = 1, p_1 = 0 and one shear plane let the rule apply,
    // while a second shear plane or p_1 = 60 switches it off. The calculation and the input print
    // both ask here, so they decide alike.
    return c->single_lap && c->shear_planes == 1 && c->p_1 < 0.01 && c->rows == 1;
}

// Blocks before version 6 hold no rows: two when a row spacing is given.
void derive_rows(PlateBearingComponent *c)
{
    // A spacing of 120 gives two rows, while 0 or exactly 0.01 gives one. A NaN fails the
    // comparison and also ends with one row.
    if (c->p_1 > 0.01) {
        c->rows = 2;
        Show_Component_Message(1, "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und "
                                  "Querrichtung festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    } else {
        c->rows = 1;
    }
}

// The distance lines of one direction of the input print, and the closing
// note when one is given.
void print_direction(FILE *file, const char *title, const char *count_line, int count, const char *end_line,
                     double e, const char *spacing_line, double p, const char *note)
{
    // The texts are format strings: count_line must take the prefix and then an int, end_line and
    // spacing_line one double each.
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s%s", P, title);
    Print_OLI_Text(file, ":\n");
    // The indent is moved back by the same amount at the end; a return in between would leave the
    // later lines shifted.
    Shift_OLI_Indent(0.3);
    if (count > 1)
        Print_OLI_Text(file, count_line, P, count);
    Print_OLI_Text(file, "%s", P);
    if (e > 0.001)
        Print_OLI_Text(file, end_line, e);
    // The comma needs both distances, so a line with only e = 40 or only p = 120 carries no
    // separator.
    if (e > 0.001 && p > 0.001)
        Print_OLI_Text(file, ",  ");
    if (p > 0.001)
        Print_OLI_Text(file, spacing_line, p);
    Print_OLI_Text(file, "\n");
    if (note)
        Print_OLI_Text(file, "%s%s\n", P, note);
    Shift_OLI_Indent(-0.3);
}

} // namespace

// One joint record serves the whole field: what the bolts share is set once, and the loops change
// only the end and edge distances before each call of Calc_Joint_Bearing. Both pointers must be
// valid. c is only read, and *r is reset first so that nothing of an earlier use survives.
void Calc_Plate_Bearing_Check(const PlateBearingComponent *c, int level, PlateBearingCheck *r)
{
    *r = PlateBearingCheck{};
    bearing_numbers(c, r->numbers);
    // With no file given the check writes nothing. The values stay in r->numbers, so that
    // Print_Plate_Bearing can repeat the check with a file and produce the lines.
    if (Check_Input_Values(r->numbers, 5, nullptr, 0, "")) {
        r->refusal = PlateBearingCheck::NUMBERS;
        return;
    }
    // Stored before it is judged, because the print needs the refused factor to write its line.
    r->gamma_M2 = c->gamma_M2;
    if (Check_Component_Gamma(nullptr, 0, "M2", c->gamma_M2)) {
        r->refusal = PlateBearingCheck::GAMMA;
        return;
    }
    BoltedJointRecord j;
    PartialFactorRecord psf;
    Init_Component_Joint(&j, &psf, &c->bolt);
    psf.gamma_M2 = c->gamma_M2;
    Copy_Plate(&c->plate, &j.plate1);
    Copy_Plate(&c->plate, &j.plate2);
    // A thickness of 0.0005 counts as no packing, one of 4 as one packing plate.
    j.packing = c->t_p > 0.001 ? 1 : 0;
    j.t_packing = c->t_p;
    j.p1 = c->p_1;
    j.p2 = c->p_2;
    j.shear_planes = c->shear_planes;
    j.slot_bearing_share = c->slot_share;
    j.total_multiplier = c->total_multiplier;
    r->rows = c->rows;
    r->per_row = c->per_row;
    r->label = c->label;
    if (single_lap_one_row(c)) {
        j.options |= JOINT_OPT_SINGLE_LAP_ONE_ROW;
        r->rows = 1;
    }
    r->result = CHECK_PASSED;
    // The test also protects the casts: a negative count turned into size_t would ask for an
    // enormous reserve.
    if (r->rows > 0 && c->per_row > 0)
        r->bolt.reserve((size_t)r->rows * (size_t)c->per_row);
    // For rows = 2, per_row = 3, e_1 = 40 and e_2 = 30, the bolts of row 1 get e1 = 40 and those
    // of row 2 get 0; in both rows bolts 1 and 3 get e2 = 30 and bolt 2 gets 0.
    for (int row = 1; row <= r->rows; ++row) {
        // The first row lies at the end; the spacing p_1 governs the others.
        j.e1 = j.e1_2 = row == 1 ? c->e_1 : 0.0;
        for (int i = 1; i <= c->per_row; ++i) {
            // Edge bolts at both ends of the row; p_2 governs the inner ones.
            j.e2 = i == 1 || i == c->per_row ? c->e_2 : 0.0;
            r->bolt.push_back(PlateBearingCheck::Bolt{row, i, {}});
            // This reference is good only until the next push_back, which may move the elements;
            // it must not be kept beyond this pass.
            JointBearingCheck &b = r->bolt.back().check;
            Calc_Joint_Bearing(&j, 1, level, &b);
            // The failed bolt stays in the vector, so its lines are still printed, but it adds
            // nothing to the sum.
            if (b.failed) {
                r->result = CHECK_FAILED;
                break;   // the rest of this row; the next row all the same
            }
            r->sum += b.F;
        }
    }
    // The size of the field, not the number of bolts worked out: if bolt 2 of the first row fails
    // in a 2x3 field, this is 6 while the vector holds at most 5.
    r->bolts = r->rows > 0 && c->per_row > 0 ? r->rows * c->per_row : 0;
    // A multiplier changes the display only for a field of exactly one bolt; with more bolts the
    // plain sum in kN is shown.
    const bool total = r->bolts == 1 && c->total_multiplier > 0.0;
    r->sum_decimals = total ? Get_Total_Factor_Decimals(c->total_multiplier, r->sum * 0.001) : 2;
    // Rounding goes down, not to nearest: at two decimals 93456.7 N is shown as 93.45 kN, not
    // 93.46. The unrounded value stays in r->sum.
    r->sum_shown = total ? Round_Down_To_Decimals(r->sum * 0.001, r->sum_decimals) : r->sum * 0.001;
    // An empty field leaves the sum at 0, so it fails here although no bolt did.
    if (Check_Component_Resistance(nullptr, r->sum))
        r->result = CHECK_FAILED;
}

void Print_Plate_Bearing(FILE *file, int level, const PlateBearingCheck &r)
{
    if (!file)
        return;
    // The repeated check is wanted for its lines alone; the decision was already taken in the
    // calculation, so the return value is dropped.
    if (r.refusal == PlateBearingCheck::NUMBERS) {
        (void)Check_Input_Values(r.numbers, 5, file, 0, "");
        return;
    }
    if (r.refusal == PlateBearingCheck::GAMMA) {
        (void)Check_Partial_Factor(file, "M2", r.gamma_M2);
        return;
    }
    // This index runs on across the rows and is not reset. It relies on the bolts being stored row
    // by row; a row cut short by a failure simply has fewer entries, and the next row starts at
    // the right one.
    size_t next = 0;
    for (int row = 1; row <= r.rows; ++row) {
        if (level > 1 && r.rows > 1)
            Print_OLI_Text(file, "%sSchraubenreihe %d:\n", OLI_Line_Prefix, row);
        for (; next < r.bolt.size() && r.bolt[next].row == row; ++next) {
            if (level > 0 && r.per_row > 1) {
                Print_OLI_Text(file, "%sSchraube %d: ", OLI_Line_Prefix, r.bolt[next].index);
                if (level > 1)
                    Print_OLI_Text(file, "\n");
            }
            Print_Joint_Bearing(file, level, r.bolt[next].check);
        }
    }
    if (level <= 0) {
        // The subscript opened here is closed only in the last call, so that a label such as 2
        // still stands inside it, as b,Rd,2.
        Print_OLI_Text(file, "%s%sF╬\\b,Rd", OLI_Line_Prefix, r.bolts >= 2 ? "▓" : "");
        if (r.label > 0)
            Print_OLI_Text(file, ",%d", r.label);
        Print_OLI_Text(file, "╬r = %.*lf kN\n", r.sum_decimals, r.sum_shown);
    } else if (r.bolts >= 2) {
        Print_OLI_Text(file, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
                       OLI_Line_Prefix, r.rows, r.per_row, r.sum * 0.001);
    }
    (void)Check_Component_Resistance(file, r.sum);
}

CheckResult Calc_Plate_Bearing(PlateBearingComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Plate_Bearing_Results(c);
    PlateBearingCheck r;
    // Without a file no digits for lines are needed, so the calculation runs at level 0.
    Calc_Plate_Bearing_Check(c, file ? level : 0, &r);
    Print_Plate_Bearing(file, level, r);
    // After a refusal c->result keeps the 0 set above. After a failed bolt it still receives the
    // sum of the others, so the returned result must be looked at before the value is used.
    if (r.refusal == PlateBearingCheck::NONE)
        c->result = r.sum;
    return r.result;
}

PlateBearingComponent *Clear_Plate_Bearing_Results(PlateBearingComponent *c)
{
    if (c)
        c->result = 0.0;
    return c;
}

void Init_Plate_Bearing(PlateBearingComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    // Zero means not set yet: Set_Plate_Bearing_NAD_Gammas or the caller has to supply the factor
    // before the checks can pass.
    c->gamma_M2 = 0.0;
    Init_Fastener(&c->bolt);
    Init_Plate(&c->plate);
    c->rows = 1;
    // Two bolts per row need a spacing p_2, which is 0 here, so a freshly initialised component
    // does not pass the data check until p_2 is given.
    c->per_row = 2;
    c->shear_planes = 1;
    c->single_lap = 1;
    c->label = 0;
    c->e_1 = c->e_2 = c->p_1 = c->p_2 = 0.0;
    c->t_p = 0.0;
    c->slot_share = 0.0;
    c->total_multiplier = 0.0;
    Clear_Plate_Bearing_Results(c);
}

void Set_Plate_Bearing_NAD_Gammas(PlateBearingComponent *c)
{
    // With standardised at 0 the factor entered by the user is left as it is.
    if (!c || !c->standardised)
        return;
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
}

void Init_Plate_Bearing_Example(PlateBearingComponent *c)
{
    if (!c)
        return;
    // This must come first, as it resets the fields filled below, and it sets standardised to 1,
    // without which the last call would leave gamma_M2 at 0.
    Init_Plate_Bearing(c);
    Init_Component_Example_Joint(&c->bolt, &c->plate);
    c->rows = 2;
    c->per_row = 2;
    c->e_1 = 40.0;
    c->e_2 = 30.0;
    c->p_1 = 120.0;
    c->p_2 = 80.0;
    Set_Plate_Bearing_NAD_Gammas(c);
}

void Check_Plate_Bearing_Data(PlateBearingComponent *c, int interactive, PlateBearingDataCheck *r)
{
    r->result = CHECK_PASSED;
    r->report = InputCheckReport{};
    if (!c) {
        r->result = r->report.result = CHECK_FAILED; // nothing to judge
        return;
    }
    InputCheckReport &k = r->report;
    // The counts are put right before the tests below, which depend on them for the spacings and
    // the label.
    if (c->rows < 1)
        c->rows = 1;
    if (c->per_row < 1)
        c->per_row = 1;
    const InputCheckReport bolt_and_plate = Calc_Component_Bolt_And_Plate_Check(&c->bolt, &c->plate,
                                                                                BEARING_PLATE_BITS);
    if (bolt_and_plate.result)
        Add_Input_Check(&k, bolt_and_plate);   // their lines only when they refused
    else
        k.boxes = bolt_and_plate.boxes;
    // Written as a negated comparison so that a NaN spacing is refused too. A single row needs no
    // p_1, and a single bolt per row no p_2.
    if (c->rows > 1 && !(c->p_1 >= 0.01))
        k.result = CHECK_FAILED;
    if (c->per_row > 1 && !(c->p_2 >= 0.01))
        k.result = CHECK_FAILED;
    if (!(c->rows == 1 && c->per_row >= 2))
        c->label = 0;
    CheckedInput numbers[5];
    bearing_numbers(c, numbers);
    (void)Note_Input_Values(numbers, 5, "", &k);
    (void)Note_Component_Gamma(&k, "M2", c->gamma_M2);
    if (Get_Component_Interactive(interactive))
        Show_Input_Check_Boxes(k);
    r->result = k.result;
}

void Print_Plate_Bearing_Data_Check(FILE *file, const PlateBearingDataCheck &r)
{
    if (r.result)
        Print_Input_Check_Report(file, r.report);
}

CheckResult Check_Plate_Bearing(PlateBearingComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    PlateBearingDataCheck r;
    Check_Plate_Bearing_Data(c, interactive, &r);
    Print_Plate_Bearing_Data_Check(file, r);
    return r.result;
}

void Copy_Plate_Bearing(const PlateBearingComponent *src, PlateBearingComponent *dst)
{
    Copy_Component(src, dst, Init_Plate_Bearing, Clear_Plate_Bearing_Results);
}

IoResult Write_Plate_Bearing(FILE *f, const PlateBearingComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    // The order of the fields is the file format and must match Read_Plate_Bearing. The || chain
    // stops at the first failed write. The constant 0 fills the place that the reader takes into
    // dropped.
    if (std::fprintf(f, " %d\n", PLATE_BEARING_BLOCK_VERSION) < 0 || std::fprintf(f, " %d %lf\n", 0, c->gamma_M2) < 0 ||
        std::fprintf(f, " %lf %lf %lf %lf\n", c->e_1, c->e_2, c->p_1, c->p_2) < 0 || Write_Fastener(f, &c->bolt) ||
        Write_Plate(f, &c->plate) || std::fprintf(f, " %d", c->standardised) < 0 ||
        std::fprintf(f, " %d", c->per_row) < 0 || std::fprintf(f, " %d %lf\n", c->single_lap, c->t_p) < 0 ||
        std::fprintf(f, " %d %d\n", c->shear_planes, c->rows) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Plate_Bearing(FILE *f, PlateBearingComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, PLATE_BEARING_BLOCK_VERSION, &v))
        return IO_FAILED;
    // Nothing further is read for such a block: the component keeps its values, and only the rows
    // are derived from the p_1 it already has.
    if (v <= 0) {
        derive_rows(c);
        return IO_OK;
    }
    PlateBearingComponent s = *c;   // committed only when the block was read whole
    int dropped;
    if (!Read_Int(f, &dropped) || !Read_Double(f, &s.gamma_M2) || !Read_Double(f, &s.e_1) || !Read_Double(f, &s.e_2) ||
        !Read_Double(f, &s.p_1) || !Read_Double(f, &s.p_2) || Read_Fastener(f, &s.bolt) || Read_Plate(f, &s.plate))
        return IO_FAILED;
    if (v == 1) {
        PlateRecord second;   // a second plate of the oldest blocks, not used
        Init_Plate(&second);
        // The plate has to be read although it is not kept, or the stream would stand in the
        // middle of the block for whatever is read next.
        if (Read_Plate(f, &second))
            return IO_FAILED;
    }
    // Fields were appended version by version, so a version 4 block yields standardised and
    // per_row, while single_lap and t_p keep the values that c had.
    if ((v >= 3 && !Read_Int(f, &s.standardised)) || (v >= 4 && !Read_Int(f, &s.per_row)) ||
        (v >= 5 && (!Read_Int(f, &s.single_lap) || !Read_Double(f, &s.t_p))))
        return IO_FAILED;
    // The stored flag of these two versions is read to keep the place in the file and then
    // replaced by 1; from version 7 the stored value counts.
    if (v == 5 || v == 6)
        s.single_lap = 1;
    if (v >= 6) {
        if (!Read_Int(f, &s.shear_planes) || !Read_Int(f, &s.rows))
            return IO_FAILED;
    } else {
        derive_rows(&s);
    }
    *c = s;
    return IO_OK;
}

void Print_Plate_Bearing_Input(const PlateBearingComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    Print_Component_Bolt_And_Plate(&c->bolt, &c->plate, BEARING_PLATE_BITS, file, level);
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s%d-schnittige Verbindung", P, c->shear_planes);
    if (c->t_p != 0.0) {
        Print_OLI_Text(file, " mit Futterblech, Blechdicke");
        Print_OLI_Text(file, " t╬\\p╬r = %.1lf mm", c->t_p);
    }
    Print_OLI_Text(file, "\n");
    // A direction without an end distance and without a spacing gets no heading at all.
    if (c->e_1 > 0.001 || c->p_1 > 0.001)
        print_direction(file, "Lochleibung in Kraftrichtung", "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", c->rows,
                        "Randabstand e╬\\1╬r = %.1lf mm", c->e_1, "Lochabstand p╬\\1╬r = %.1lf mm", c->p_1,
                        single_lap_one_row(c) ? "einschnittige Verbindung mit einer Schraubenreihe" : nullptr);
    if (c->e_2 > 0.001 || c->p_2 > 0.001)
        print_direction(file, "Lochleibung quer zur Kraftrichtung", "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n",
                        c->per_row, "Randabstand e╬\\2╬r = %.1lf mm", c->e_2, "Lochabstand p╬\\2╬r = %.1lf mm", c->p_2,
                        nullptr);
    Print_OLI_Text(file, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", P, c->gamma_M2);
    Print_Component_Gamma_Tag(file, c->standardised);
}
