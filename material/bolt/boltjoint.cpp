// Bolted joint record: init, copy, file block and input check.
#include "material/bolt/boltjoint.h"

#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fasttab.h"
#include "material/matfile.h"

#include <cmath>
#include <cstring>

namespace {

// Carries the output targets and the findings through one run of Check_Bolted_Joint. Both file and
// show may be off; the errors are counted all the same, and their number alone decides the result.
struct CheckOut {
    FILE *file;
    // Non-zero also shows errors in message boxes.
    int show;
    int errors;
    bool printed;   // a note or a distance line was written
};

// An error: the print-list line (with its own format) and the box.
void Error(CheckOut &o, const char *line, const char *box)
{
    // Counts before any output, so that a silent call without file and boxes still fails.
    o.errors++;
    if (o.file) {
        // The line is itself the format and must hold exactly two %s, first the line prefix and
        // then the alert sign. A literal percent sign in it would have to be doubled.
        Print_OLI_Text(o.file, line, OLI_Line_Prefix, Get_OLI_Alert());
        o.printed = true;
    }
    // The box text goes through "%s" and is taken literally, unlike the print-list line.
    if (o.show)
        PrintMessage("%s", box);
}

// A remark that does not make the check fail: it leaves errors alone, opens no box, and without a
// file does nothing.
void Note(CheckOut &o, const char *line)
{
    if (!o.file)
        return;
    Print_OLI_Text(o.file, line, OLI_Line_Prefix, Get_OLI_Alert_Blue());
    o.printed = true;
}

// The table class of the joint's rules: the class itself, or with user
// strengths the class derived from them; none when it names no class.
std::optional<BoltClass> Joint_Class(const FastenerRecord *f)
{
    // An empty result is what Check_Bolted_Joint reports as a strength class error in categories A
    // and D.
    return Bolt_Class_From_Number(f->user_strengths ? f->derived_class : f->bolt_class);
}

// One distance of EN 1993-1-8 Table 3.3 on one print-list line.
struct DistanceRule {
    // The distance entered, in mm. The callers build a rule only for values above 0.001.
    double value;
    // Multiplied by the hole diameter this gives the minimum: 1.2 with d0 = 22 mm gives 26.4 mm.
    double k;                 // the minimum is k d0
    const char *label;        // "Randabstand: " or "Lochabstand: "
    const char *min_line;     // label, value, sign, k, dot, minimum
    const char *box;          // "Schraubenabstand ", [k,] minimum
    // Tells Check_Distance which arguments to pass for box. It must agree with the conversions in
    // that text: true where the factor is printed through %.1lf, false where it stands in the text
    // as "2.2" or "2.4".
    bool box_has_k;
    // False for the edge distances of holes beyond HOLE_OVERSIZE; max is then ignored.
    bool has_max;
    double max;
    const char *max_line;     // lead, value, sign, dot, maximum
};

// Judges one distance and prints it in a single line. A value below the minimum sets short_of, one
// above the maximum sets over; neither is counted as an error here, that is left to
// Check_Distances.
void Check_Distance(CheckOut &o, const DistanceRule &r, double d0, bool &short_of, bool &over)
{
    const double min = r.k * d0;
    // The 0.001 mm margin absorbs rounding. With a minimum of 26.4 mm a value of 26.3995 passes
    // and 26.3 is too short.
    const bool s = r.value < min - 0.001;
    const bool x = r.has_max && r.value > r.max + 0.001;
    if (o.file) {
        // Prefix and label are joined first because min_line takes them through one %s. snprintf
        // cuts an overlong text instead of overrunning the buffer.
        char label[64];
        std::snprintf(label, sizeof label, "%s%s", OLI_Line_Prefix, r.label);
        Print_OLI_Text(o.file, r.min_line, label, r.value, Get_OLI_Sign_Ge(r.value, min), r.k, OLI_Mult_Dot, min);
        // The maximum is added to the line only when it is exceeded, whereas the minimum is
        // printed for every distance checked.
        if (x)
            Print_OLI_Text(o.file, r.max_line, ",  ", r.value, Get_Sign_Le_Plain((float)r.value, (float)r.max),
                           OLI_Mult_Dot, r.max);
        // The sign also ends the line. Too short goes before too long, since it is an error while
        // exceeding the maximum is just a remark.
        if (s)
            Print_OLI_Text(o.file, "  %s\n", Get_OLI_Alert());
        else if (x)
            Print_OLI_Text(o.file, "  %s\n", Get_OLI_Alert_Blue());
        else
            Print_OLI_Text(o.file, "\n");
        o.printed = true;
    }
    // The box appears for a short distance only and does not depend on the print list.
    if (s && o.show) {
        if (r.box_has_k)
            PrintMessage(r.box, "Schraubenabstand ", r.k, min);
        else
            PrintMessage(r.box, "Schraubenabstand ", min);
    }
    // Or-ing keeps what an earlier distance has found, so the flags describe all distances at the
    // end.
    short_of = short_of || s;
    over = over || x;
}

// Builds one rule per distance given and passes it to Check_Distance, then sums up. Minimums
// depend on the hole diameter, maximums on plate thickness and steel. Called only when the input
// has shown no error so far, so fastener and plates have already passed their checks.
void Check_Distances(BoltedJointRecord *j, CheckOut &o)
{
    const FastenerRecord *f = &j->fastener;
    const double d0 = Calc_Fastener_Hole_Diameter(f);
    const double t1 = j->plate1.t, t2 = j->plate2.t, tmin = std::fmin(t1, t2);
    // One plate of weathering steel is enough to apply that steel's limits to the whole joint.
    const bool weathering = Check_Weathering_Grade(j->plate1.mat.grade) || Check_Weathering_Grade(j->plate2.mat.grade);
    // Relies on the order of the hole types: all up to HOLE_OVERSIZE count as round. The others
    // need 1.5 instead of 1.2 hole diameters to the edge and get no maximum edge distance.
    const bool round_hole = f->hole_type <= HOLE_OVERSIZE;
    const double k_edge = round_hole ? 1.2 : 1.5;
    // For t = 10 mm this gives 4 * 10 + 40 = 80 mm, and with weathering steel max(80, 125) = 125
    // mm.
    auto edge_max = [&](double t) { return weathering ? std::fmax(8.0 * t, 125.0) : 4.0 * t + 40.0; };
    // For 10 mm plates 14 * 10 = 140 mm governs; from about 14.3 mm (12.5 mm with weathering
    // steel) the fixed limit takes over.
    const double p_max = std::fmin(14.0 * tmin, weathering ? 175.0 : 200.0);
    if (o.file)
        Set_OLI_Tab_Step(2, 3.0);
    bool short_of = false, over = false;
    const char *R = "Randabstand: ", *L = "Lochabstand: ";
    // The end distance in plate 1, so the maximum is formed with that plate's thickness.
    if (j->e1 > 0.001)
        Check_Distance(o,
                       {j->e1, k_edge, R, "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                        "%se1 < %.1lf d0 = %.1lf mm", true, round_hole, edge_max(t1),
                        weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"
                                   : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"},
                       d0, short_of, over);
    // The end distance in plate 2. It is left out when distance and thickness both match plate 1
    // within 0.1 mm, as the line would just repeat the result. With 30 mm in both plates but 10
    // and 12 mm thickness it is checked, because the maximum rises from 80 to 88 mm.
    if (j->e1_2 > 0.001 && (std::fabs(j->e1_2 - j->e1) > 0.1 || std::fabs(t1 - t2) > 0.1))
        Check_Distance(o,
                       {j->e1_2, k_edge, R, "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                        "%se1 < %.1lf d0 = %.1lf mm", true, round_hole, edge_max(t2),
                        weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"
                                   : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm"},
                       d0, short_of, over);
    // The pitch has a maximum for every hole type, formed with the thinner plate.
    if (j->p1 > 0.001)
        Check_Distance(o,
                       {j->p1, 2.2, L, "%s╬tp╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                        "%sp1 < 2.2 d0 = %.1lf mm", false, true, p_max,
                        weathering ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                                   : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"},
                       d0, short_of, over);
    // A single value serves both plates here, so the thinner one sets the maximum.
    if (j->e2 > 0.001)
        Check_Distance(o,
                       {j->e2, k_edge, R, "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                        "%se2 < %.1lf d0 = %.1lf mm", true, round_hole, edge_max(tmin),
                        weathering ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"
                                   : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm"},
                       d0, short_of, over);
    // Across the force the minimum is 2.4 hole diameters, against 2.2 along it: 52.8 mm instead of
    // 48.4 mm for d0 = 22 mm.
    if (j->p2 > 0.001)
        Check_Distance(o,
                       {j->p2, 2.4, L, "%s╬tp╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                        "%sp2 < 2.4 d0 = %.1lf mm", false, true, p_max,
                        weathering ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                                   : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"},
                       d0, short_of, over);
    // Exceeding a maximum leaves the error count alone, so the joint is still calculated.
    if (over && o.file) {
        Print_OLI_Text(o.file, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Print_OLI_Text(o.file, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    // All short distances together count as one error; their own lines have already marked them.
    if (short_of) {
        o.errors++;
        if (o.file)
            Print_OLI_Text(o.file, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                           OLI_Line_Prefix, Get_OLI_Alert());
    }
}

} // namespace

// Gives the record its defaults: shear category A, tension category D, one shear plane and the
// basic checks switched on. Everything else is zero or set by the fastener and plate inits. The
// answer is 0 in all cases, also for no record.
int Init_Bolted_Joint(BoltedJointRecord *j)
{
    if (!j)
        return 0;
    // Must come before the inits of the fastener and the plates, whose defaults it would otherwise
    // erase.
    std::memset(j, 0, sizeof *j);
    Init_Fastener(&j->fastener);
    Init_Plate(&j->plate1);
    Init_Plate(&j->plate2);
    j->shear_category = JOINT_SHEAR_A;
    j->tension_category = JOINT_TENSION_D;
    j->shear_planes = 1;
    j->check_punching = j->check_shear = j->check_bearing = j->check_slip = 1;
    j->check_net_section = j->check_tension = 1;
    // The caller has to set the partial factors afterwards; Calc_Bolted_Joint refuses a record
    // without them.
    j->partial_factors = nullptr;
    return 0;
}

// Copies the input of a joint. The two records must be different ones, because dst is reset before
// src is read. Without a source dst is left with the defaults.
void Copy_Bolted_Joint(const BoltedJointRecord *src, BoltedJointRecord *dst)
{
    if (!dst)
        return;
    // What the list below does not name keeps its default, so the copy has no partial factors and
    // no results. A new input field has to be added to the list or copies will lose it.
    Init_Bolted_Joint(dst);
    if (!src)
        return;
    Copy_Fastener(&src->fastener, &dst->fastener);
    Copy_Plate(&src->plate1, &dst->plate1);
    Copy_Plate(&src->plate2, &dst->plate2);
    // The input from the packing plate to N_Ed; neither the pin moments, the
    // print switches, the partial factors nor any result.
    dst->packing = src->packing;
    dst->t_packing = src->t_packing;
    dst->shear_category = src->shear_category;
    dst->tension_category = src->tension_category;
    dst->options = src->options;
    dst->e1 = src->e1;
    dst->e1_2 = src->e1_2;
    dst->e2 = src->e2;
    dst->p1 = src->p1;
    dst->p2 = src->p2;
    dst->no_distance_check = src->no_distance_check;
    dst->A_net = src->A_net;
    dst->shear_planes = src->shear_planes;
    dst->friction_class = src->friction_class;
    dst->gap = src->gap;
    dst->eye_bar_geometry = src->eye_bar_geometry;
    dst->check_punching = src->check_punching;
    dst->check_shear = src->check_shear;
    dst->check_bearing = src->check_bearing;
    dst->check_slip = src->check_slip;
    dst->check_net_section = src->check_net_section;
    dst->check_tension = src->check_tension;
    dst->check_block_tearing = src->check_block_tearing;
    dst->A_nt = src->A_nt;
    dst->A_nv = src->A_nv;
    dst->check_angle = src->check_angle;
    dst->bolts_per_row = src->bolts_per_row;
    dst->A_net_L = src->A_net_L;
    dst->L_j = src->L_j;
    dst->slot_bearing_share = src->slot_bearing_share;
    dst->F_Ed = src->F_Ed;
    dst->F_Ed_ser = src->F_Ed_ser;
    dst->sum_Fv_Ed = src->sum_Fv_Ed;
    dst->Ft_Ed = src->Ft_Ed;
    dst->Ft_Ed_ser = src->Ft_Ed_ser;
    dst->Veff_Ed = src->Veff_Ed;
    dst->N_Ed = src->N_Ed;
}

// Writes the block in the current version. Read_Bolted_Joint reads by position, so order and
// number of the values must match there. A new field goes to the end, with a higher version and a
// fallback in the reader for older blocks.
IoResult Write_Bolted_Joint(FILE *file, const BoltedJointRecord *j)
{
    if (!file || !j)
        return IO_FAILED;
    // The version comes first because the reader needs it to know which fields follow. The writers
    // answer non-zero on failure, and the chain stops at the first one.
    if (std::fprintf(file, " %d\n", BOLTED_JOINT_BLOCK_VERSION) < 0 || Write_Fastener(file, &j->fastener)
        || Write_Plate(file, &j->plate1) || Write_Plate(file, &j->plate2))
        return IO_FAILED;
    // The packing plate takes up a whole plate block in the file though the joint keeps only its
    // thickness; the other values are those of Init_Plate.
    PlateRecord packing;
    Init_Plate(&packing);
    packing.t = j->t_packing;
    if (Write_Plate(file, &packing))
        return IO_FAILED;
    // The literal 0 after p2 fills a reserved place that the reader skips. Removing it would shift
    // all values behind it.
    if (std::fprintf(file,
                     " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d",
                     j->shear_category, j->tension_category, j->F_Ed, j->F_Ed_ser, j->sum_Fv_Ed, j->Ft_Ed, j->Ft_Ed_ser,
                     j->Veff_Ed, j->options, j->e1, j->e2, j->p1, j->p2, 0, j->A_net, j->shear_planes,
                     j->friction_class, j->check_block_tearing, j->A_nt, j->A_nv, j->check_angle, j->bolts_per_row,
                     j->N_Ed, j->A_net_L, j->gap, j->eye_bar_geometry, j->check_punching)
            < 0
        || std::fprintf(file, " %d\n", j->no_distance_check) < 0
        || std::fprintf(file, " %d %d %d %d %d %d", j->check_shear, j->check_bearing, j->check_slip,
                        j->check_net_section, j->check_tension, j->packing)
               < 0
        || std::fprintf(file, " %lf %lf", j->e1_2, j->L_j) < 0)
        return IO_FAILED;
    return IO_OK;
}

// Reads a block of the current or an older version and fills fields that an older one lacks. On
// failure j stays untouched. On success the whole record is replaced, so partial factors, print
// switches and pin moments are back at their defaults and must be set again by the caller.
IoResult Read_Bolted_Joint(FILE *file, BoltedJointRecord *j, int show_messages)
{
    if (!file || !j)
        return IO_FAILED;
    int version;
    if (!Read_Block_Version(file, BOLTED_JOINT_BLOCK_VERSION, &version))
        return IO_FAILED;
    BoltedJointRecord s;   // committed only when the block was read whole
    Init_Bolted_Joint(&s);
    PlateRecord packing;
    Init_Plate(&packing);
    if (Read_Fastener(file, &s.fastener) || Read_Plate(file, &s.plate1) || Read_Plate(file, &s.plate2)
        || Read_Plate(file, &packing))
        return IO_FAILED;
    // Only the thickness is taken over from the packing plate's block.
    s.t_packing = packing.t;
    // Receives the reserved number, which is not used further.
    int reserved;
    // One value of the block: exactly one of the two pointers is set, and it selects whether an
    // integer or a floating-point number is read.
    struct Field {
        int *i;
        double *d;
    };
    // The entries stand in the order in which Write_Bolted_Joint prints them. Swapping two would
    // put values into the wrong fields without a read error.
    const Field fields[] = {
        {&s.shear_category, nullptr}, {&s.tension_category, nullptr}, {nullptr, &s.F_Ed}, {nullptr, &s.F_Ed_ser},
        {nullptr, &s.sum_Fv_Ed},      {nullptr, &s.Ft_Ed},            {nullptr, &s.Ft_Ed_ser}, {nullptr, &s.Veff_Ed},
        {&s.options, nullptr},        {nullptr, &s.e1},               {nullptr, &s.e2},     {nullptr, &s.p1},
        {nullptr, &s.p2},             {&reserved, nullptr},           {nullptr, &s.A_net},  {&s.shear_planes, nullptr},
        {&s.friction_class, nullptr}, {&s.check_block_tearing, nullptr}, {nullptr, &s.A_nt}, {nullptr, &s.A_nv},
        {&s.check_angle, nullptr},    {&s.bolts_per_row, nullptr},    {nullptr, &s.N_Ed},   {nullptr, &s.A_net_L},
        {nullptr, &s.gap},            {&s.eye_bar_geometry, nullptr}, {&s.check_punching, nullptr},
    };
    for (const Field &fd : fields)
        if (fd.i ? !Read_Int(file, fd.i) : !Read_Double(file, fd.d))
            return IO_FAILED;
    // Version 0 has no distance switch, so the distances are checked, and it needs the thickness
    // of plate 2 converted.
    if (version <= 0) {
        s.no_distance_check = 0;
        const bool pin = s.fastener.kind == FASTENER_PIN;
        // A pin counts as double shear whatever the file says, as Check_Bolted_Joint sets this for
        // pins too. An old t2 of 20 mm becomes 10 mm.
        if (pin || s.shear_planes == 2) {
            // Older files gave the total thickness of the outer plates.
            s.plate2.t /= 2.0;
            // The thickness is halved in any case; only the message is held back when messages are
            // off or the host is in refresh mode.
            if (show_messages && !Host_Get_Refresh_Mode())
                PrintMessage("%s",
                             pin ? "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                                   "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"
                                 : "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                                   "Änderung in der Eingabe der Dicke von Blech 2:\n"
                                   "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert");
        }
    } else if (!Read_Int(file, &s.no_distance_check)) {
        return IO_FAILED;
    }
    // From version 2 the check switches are stored. Older blocks get them all switched on, as in
    // Init_Bolted_Joint.
    if (version >= 2) {
        int *const sw[] = {&s.check_shear, &s.check_bearing, &s.check_slip, &s.check_net_section, &s.check_tension};
        for (int *v : sw)
            if (!Read_Int(file, v))
                return IO_FAILED;
    } else {
        s.check_shear = s.check_bearing = s.check_slip = s.check_net_section = s.check_tension = 1;
    }
    // Before version 3 there was no packing switch; a thickness above 0.1 mm then stands for a
    // packing plate.
    if (version >= 3) {
        if (!Read_Int(file, &s.packing))
            return IO_FAILED;
    } else {
        s.packing = s.t_packing > 0.1 ? 1 : 0;
    }
    // Before version 4 one end distance applied to both plates, so it is taken for plate 2 as
    // well.
    if (version >= 4) {
        if (!Read_Double(file, &s.e1_2))
            return IO_FAILED;
    } else {
        s.e1_2 = s.e1;
    }
    // Older blocks leave L_j at 0 from the init, which means no long joint.
    if (version >= 5 && !Read_Double(file, &s.L_j))
        return IO_FAILED;
    *j = s;
    return IO_OK;
}

// Checks the input and also corrects it: values that the fastener kind does not admit are replaced
// in the record without an error. The steps build on each other: corrections, fastener,
// categories, plates, then distances. All findings are collected instead of stopping at the first.
// No record counts as passed, so a caller must test for that itself.
CheckResult Check_Bolted_Joint(BoltedJointRecord *j, FILE *file, int show_messages)
{
    if (!j)
        return CHECK_PASSED;
    CheckOut o = {file, show_messages, 0, false};
    FastenerRecord *f = &j->fastener;
    const int kind = f->kind;
    // 1 to 4: what each kind of fastener admits.
    if (j->bolts_per_row < 1)
        j->bolts_per_row = 1;
    // Rivets are not preloaded, so the preloaded categories fall back to A and D without a
    // message.
    if (kind == FASTENER_RIVET) {
        if (j->shear_category == JOINT_SHEAR_B || j->shear_category == JOINT_SHEAR_C)
            j->shear_category = JOINT_SHEAR_A;
        if (j->tension_category == JOINT_TENSION_E)
            j->tension_category = JOINT_TENSION_D;
        // No pitch in either direction means a single rivet, which is not admitted in single
        // shear.
        if (j->shear_planes == 1 && j->p1 < 0.001 && j->p2 < 0.001)
            Error(o, "%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n",
                  "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
    }
    // Clears just this bit; the other options stay as entered.
    if (kind == FASTENER_INJECTION_BOLT)
        j->options &= ~JOINT_OPT_THREAD_IN_SHEAR;
    // Overrides the input: a pin is treated as double shear.
    if (kind == FASTENER_PIN)
        j->shear_planes = 2;
    // The fastener's derived values (preload, derived class) before the
    // rules of the categories read them: a record fresh from a file has none.
    const InputCheckReport fastener_check = Calc_Fastener_Check(f);
    // Reports the fastener's findings to the same targets; they add one error at most, however
    // many there are.
    Report_Input_Check(file, show_messages, fastener_check);
    if (fastener_check.result)
        o.errors++;
    // 5: bolts.
    if (kind == FASTENER_BOLT) {
        if (f->fitted && (j->options & JOINT_OPT_THREAD_IN_SHEAR))
            Error(o, "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                  "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        // This and the next test give advice only, and the joint is still calculated.
        if (f->slip_resistant && j->shear_category == JOINT_SHEAR_A)
            Note(o, "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n");
        if ((f->preloaded || j->shear_category == JOINT_SHEAR_B || j->shear_category == JOINT_SHEAR_C)
            && j->tension_category == JOINT_TENSION_D)
            Note(o, "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
        if (f->countersunk) {
            // The plate must be at least 1 mm thicker than the countersunk part: with tks = 12 mm
            // a plate of 12.5 mm fails and one of 13 mm passes. Values of 0 count as not given and
            // are not judged. The test for plate 2 uses tms in the same way.
            if (f->tks > 0.001 && j->plate1.t > 0.001 && j->plate1.t < f->tks + 1.0)
                Error(o, "%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n", "Senkschraube: tk,s > t1 - 1 mm !!");
            if (f->tms > 0.001 && j->plate2.t > 0.001 && j->plate2.t < f->tms + 1.0)
                Error(o, "%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n", "Senkschraube: tm,s > t2 - 1 mm !!");
        }
    }
    // 6: categories.
    if (kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) {
        // Determined after Calc_Fastener_Check, which supplies the derived class used with user
        // strengths.
        const std::optional<BoltClass> c = Joint_Class(f);
        const bool valid = c.has_value(), high = Is_Category_High(c);
        switch (j->shear_category) {
        case JOINT_SHEAR_A:
            if (!valid)
                Error(o, "%sKategorie A: Fehler Festigkeitsklasse %s\n", "Kategorie A: Fehler Festigkeitsklasse !!");
            break;
        case JOINT_SHEAR_B:
        case JOINT_SHEAR_C:
            if (!high)
                Error(o, "%sKategorie B/C: Fehler Festigkeitsklasse %s\n",
                      "Kategorie B/C: Fehler Festigkeitsklasse !!");
            // Slip-resistant categories need both properties; preload alone is not enough.
            if (!f->preloaded || !f->slip_resistant)
                Error(o, "%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                      "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
            // The friction class is moved into the range 0 to 3 without a message: -1 becomes 0
            // and 5 becomes 3. This happens in categories B and C, the ones that use it.
            if (j->friction_class < 0)
                j->friction_class = 0;
            if (j->friction_class > 3)
                j->friction_class = 3;
            break;
        default:
            break;
        }
        if (j->tension_category == JOINT_TENSION_D && !valid)
            Error(o, "%sKategorie D: Fehler Festigkeitsklasse %s\n", "Kategorie D: Fehler Festigkeitsklasse !!");
        if (j->tension_category == JOINT_TENSION_E) {
            if (!high)
                Error(o, "%sKategorie E: Fehler Festigkeitsklasse %s\n", "Kategorie E: Fehler Festigkeitsklasse !!");
            // Unlike B and C, category E asks for preload but not for slip resistance.
            if (!f->preloaded)
                Error(o, "%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n",
                      "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
        }
    }
    // 7, 8: the plates.
    if (Check_Plate(&j->plate1, file, show_messages, PLATE_SEL_T_MATERIAL, "Blech 1: "))
        o.errors++;
    if (Check_Plate(&j->plate2, file, show_messages, PLATE_SEL_T_MATERIAL, "Blech 2: "))
        o.errors++;
    // Both plates need at least 1 mm. One message covers both, and it adds to any error that
    // Check_Plate has already counted.
    if (j->plate1.t < 1.0 || j->plate2.t < 1.0) {
        o.errors++;
        if (show_messages)
            PrintMessage("Fehler in den Blechdicken");
        if (file) {
            Print_OLI_Text(file, "%sFehler in den Blechdicken\n", OLI_Line_Prefix);
            o.printed = true;
        }
    }
    // 9, 10: the distances.
    if (kind != FASTENER_PIN && j->shear_category != JOINT_SHEAR_NONE) {
        // One distance above 0.001 mm is enough to pass this test; those left at 0 are skipped in
        // Check_Distances. The test applies even when the distance check is switched off.
        if (j->e1 <= 0.001 && j->e1_2 <= 0.001 && j->e2 <= 0.001 && j->p1 <= 0.001 && j->p2 <= 0.001)
            Error(o, "%sFehler bei den Schraubenabständen %s\n", "Fehler bei den Schraubenabständen !!");
        else if (o.errors == 0 && !j->no_distance_check)
            Check_Distances(j, o);
    }
    // 11
    if (file) {
        // With errors a closing red line is written; otherwise a small gap follows, provided that
        // notes or distance lines were printed.
        if (o.errors)
            Print_OLI_Text(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                           OLI_Line_Prefix, Get_OLI_Alert());
        else if (o.printed)
            Add_OLI_Space_Before(0.3);
    }
    // Notes and exceeded maximum distances do not reach the count, so they still let the input
    // pass.
    return Fail_If(o.errors != 0);
}
