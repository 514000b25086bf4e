// Fastener record: init, defaults, check, spacing check, copy, compare and
// the file block.
#include "material/bolt/fastener.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "host/hostnum.h"
#include "material/bolt/fasttab.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {

// A national code of 0 switches the rules of the German annex off; any other code switches them
// on.
int German_Rules(void)
{
    return Get_NAD_EC3_Params()->national_code != 0;
}

// One rule broken: a box (its text, with a closing line break when asked)
// and a print-list line of the same text with the red alert mark.
void Refuse(InputCheckReport *rep, bool box_newline, const char *format, ...) __attribute__((format(printf, 3, 4)));
// The text is formatted once, so box and print-list line cannot differ; anything beyond 255
// characters is cut off. It is then passed on as an argument of "%s", so a percent sign in it is
// not read as a format again. The function only records the message: the caller has to set its own
// CHECK_FAILED.
void Refuse(InputCheckReport *rep, bool box_newline, const char *format, ...)
{
    char text[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Note_Input_Box(rep, box_newline ? "%s\n" : "%s", text);
    Note_Input_Line(rep, "%s%s %s\n", OLI_Line_Prefix, text, Get_OLI_Alert());
}

// The bolt's size for a message: "M20", or "d = 22.0 mm" for a size of the user's.
const char *Size_Text(const FastenerRecord *f)
{
    // The buffer is shared by all calls, so the text is valid only until the next call and must
    // not be used twice in one message for different fasteners.
    static char buf[32];
    if (f->non_standard)
        std::snprintf(buf, sizeof buf, "d = %.1lf mm", f->d);
    else
        std::snprintf(buf, sizeof buf, "M%.0lf", f->d);
    return buf;
}

// Brings a rivet or pin into a consistent state: first the bolt options are reset, then the
// strengths are settled by material_index, and last the diameters are judged. A refusal does not
// end the function, so one pass can report both a bad material and a bad diameter.
CheckResult rivet_or_pin(FastenerRecord *f, InputCheckReport *rep)
{
    const bool rivet = f->kind == FASTENER_RIVET;
    CheckResult r = CHECK_PASSED;
    // Options left over from a bolt have no meaning here and would otherwise still act, for
    // example through the hole type in the spacing check.
    f->hole_type = HOLE_NORMAL;
    f->fitted = 0;
    f->countersunk = 0;
    MaterialRecord *m = &f->mat;
    // Index 2 takes the steel grade in the material record, 0 and 1 take fixed strengths from the
    // tables, and any other index leaves fy and fu as they are.
    if (f->material_index == 2) {
        if (Note_Material_Check(m, rivet ? f->d0 : f->pin_d, "", rep))
            r = CHECK_FAILED;
        // This comes after the material check, so 400 is the value that remains for a rivet of the
        // S235 family. Strengths entered by the user are left alone.
        if (rivet && !m->user_values && Check_Grade_S235_Family(m->grade))
            m->fu = 400.0;
        if (German_Rules() && !m->user_values) {
            // Under the German rules a rivet must be of the S235 family, while a pin may also be
            // of the S355 family. Strengths entered by the user are not tested against this.
            bool refused = rivet ? !Check_Grade_S235_Family(m->grade)
                                 : !Check_Grade_S235_Family(m->grade) && !Check_Grade_S355_Family(m->grade);
            if (refused) {
                Refuse(rep, !rivet, "NA-DE: Stahlgüte %s nicht zugelassen",
                       Get_Steel_Grade_Name(m->user_values, m->grade));
                r = CHECK_FAILED;
            }
        }
    } else if (f->material_index == 0 || f->material_index == 1) {
        // The tabulated strengths come from the German annex, so under other rules their origin is
        // noted in the print list. This is a remark and does not fail the check.
        if (!German_Rules()) {
            Note_Input_Line(rep,
                            rivet ? "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"
                                  : "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n",
                            OLI_Line_Prefix);
            Note_Input_Space_After(rep, 0.3);
        }
        m->fy = rivet ? Get_Rivet_Material_Fyr(f->material_index, m->fy) : Get_Pin_Material_Fyp(f->material_index, m->fy);
        m->fu = rivet ? Get_Rivet_Material_Fur(f->material_index, m->fu) : Get_Pin_Material_Fup(f->material_index, m->fu);
    }
    // A rivet is judged by its hole diameter alone and is finished here; what follows concerns the
    // pin.
    if (rivet) {
        if (f->d0 < 0.001) {
            Refuse(rep, false, "Nietlochdurchmesser = %.1lf mm", f->d0);
            r = CHECK_FAILED;
        }
        return r;
    }
    if (f->pin_d < 0.001) {
        Refuse(rep, false, "Bolzendurchmesser = %.1lf mm", f->pin_d);
        r = CHECK_FAILED;
    }
    // The hole cannot be smaller than the pin: pin_d = 30 mm with d0 = 0 gives d0 = 30 mm. A
    // larger hole is kept.
    if (f->d0 < f->pin_d)
        f->d0 = f->pin_d;
    return r;
}

// The class a user's f_yb and f_ub stand for. Stainless: the class whose f_ub
// lies nearest. Carbon steel: among the classes whose f_ub lies nearest, the
// one whose f_yb/f_ub lies nearest (0.6 for x.6, 0.8 for x.8, 0.9 for 10.9),
// so that 320/400 is 4.8 and not 4.6; the earlier one on equal distance.
int Nearest_Class(int class_index, double fyb, double fub)
{
    // The old class index only decides whether the search runs among the stainless or the carbon
    // steel classes. The strengths never move a bolt from one family to the other.
    const bool stainless = Is_Stainless(Bolt_Class_From_Number(class_index));
    const BoltClassRow *best = nullptr;
    if (stainless) {
        for (const BoltClassRow &row : Bolt_Class_Table)
            if (Is_Stainless(row.cls) && (!best || std::fabs(row.fub - fub) < std::fabs(best->fub - fub)))
                best = &row;
        return Bolt_Class_Number(best->cls);
    }
    const BoltClassRow *nearest = nullptr;
    // First pass: find the nearest f_ub. The second pass below then compares the ratios only among
    // the rows that share it.
    for (const BoltClassRow &row : Bolt_Class_Table)
        if (!Is_Stainless(row.cls) && (!nearest || std::fabs(row.fub - fub) < std::fabs(nearest->fub - fub)))
            nearest = &row;
    // The test avoids a division by zero. Example: 250/410 has 400 as its nearest f_ub, and its
    // ratio 0.61 is closer to 0.6 than to 0.8, which gives 4.6 and not 4.8.
    const double ratio = fub > 0.0 ? fyb / fub : 0.0;
    for (const BoltClassRow &row : Bolt_Class_Table) {
        // The exact comparison of doubles holds because both values come from the same table.
        if (Is_Stainless(row.cls) || row.fub != nearest->fub)
            continue;
        if (!best || std::fabs(row.fyb / row.fub - ratio) < std::fabs(best->fyb / best->fub - ratio))
            best = &row;
    }
    return Bolt_Class_Number(best->cls);
}

int Nearest_Size(double d)
{
    // Starting with the first row guarantees a valid index for any d. On equal distance the
    // earlier row stays, and a NaN, for which no comparison is true, gives 0.
    int best = 0;
    for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
        if (std::fabs(Bolt_Size_Table[i].d - d) < std::fabs(Bolt_Size_Table[best].d - d))
            best = i;
    return best;
}

// The hole and the options each kind of bolt admits.
void normalise_bolt_options(FastenerRecord *f, bool injection)
{
    // The comparisons of hole types here and below rely on the order of the enumerators: normal,
    // oversize, then the slots, with HOLE_LONG_SLOT_PAR last.
    if (injection) {
        f->large_width = 1;
        f->fitted = 0;
        f->countersunk = 0;
        if (f->hole_type > HOLE_OVERSIZE)
            f->hole_type = HOLE_OVERSIZE;
    } else {
        // This has to come before the next test: a bolt of the user's size loses the fitted option
        // first and so keeps its hole type, instead of being forced to a normal hole.
        if (f->non_standard)
            f->fitted = 0;
        if (f->fitted)
            f->hole_type = HOLE_NORMAL;
        // Without slip resistance a long slot is reduced to the short slot of the same direction.
        if (!f->slip_resistant) {
            if (f->hole_type == HOLE_LONG_SLOT_PERP)
                f->hole_type = HOLE_SHORT_SLOT_PERP;
            else if (f->hole_type == HOLE_LONG_SLOT_PAR)
                f->hole_type = HOLE_SHORT_SLOT_PAR;
        }
        if (f->countersunk)
            f->hole_type = HOLE_NORMAL;
    }
    // This catches values outside the enumeration, such as a negative one from the input, for both
    // kinds of bolt.
    if (f->hole_type < HOLE_NORMAL || f->hole_type > HOLE_LONG_SLOT_PAR)
        f->hole_type = HOLE_NORMAL;
}

// The dimensions of a standard size from the size table, the washers; a
// bolt of the user's size needs a shank. Fails when the size is refused.
CheckResult set_bolt_dimensions(FastenerRecord *f, bool injection, InputCheckReport *rep)
{
    CheckResult r = CHECK_PASSED;
    if (f->non_standard) {
        if (!Is_Judgeable(f->d, 0.001)) {
            // A bolt of the user's size needs a shank: the hole and every
            // resistance are formed from it.
            Refuse(rep, false, "Schaftdurchmesser d = %.1lf mm", f->d);
            r = CHECK_FAILED;
        }
        // A bolt of the user's size leaves here: its other dimensions and its number of washers
        // remain as entered.
        return r;
    }
    const int i = f->size;
    const std::optional<BoltSize> size = Bolt_Size_Of(f);
    if (!size) {
        // An index outside the size table has no dimensions to use.
        Refuse(rep, true, "Schraubengröße %s nicht zugelassen", "");
        r = CHECK_FAILED;
    } else {
        // An injection bolt below M12 is refused, but its dimensions are still filled in, so the
        // record matches its size and the following steps can go on.
        if (injection && *size < BoltSize::M12) {
            Refuse(rep, true, "Schraubengröße %s nicht zugelassen", Bolt_Size_Name(*size));
            r = CHECK_FAILED;
        }
        // The shank diameter must be set first, because the area A is formed from it: d = 20 mm
        // gives 314.16 mm². The fitted and large-width flags select the table values, so the
        // options must already be normalised.
        f->d = Get_Bolt_Shank_Diameter(i, f->d, f->fitted);
        f->dd = Get_Bolt_Clearance(i, f->dd, f->fitted);
        f->A = PI_4_BOLT * f->d * f->d;
        f->As = Get_Bolt_Stress_Area(i, f->As);
        f->s = Get_Bolt_Width_Across_Flats(i, f->s, f->large_width);
        f->e = Get_Bolt_Width_Across_Corners(i, f->e, f->large_width);
        f->tp = Get_Washer_Thickness(i, f->tp, f->large_width);
        f->dp = Get_Washer_Diameter(i, f->dp, f->large_width);
        f->tk = Get_Bolt_Head_Height(i, f->tk, f->large_width);
        f->tm = Get_Nut_Height(i, f->tm, f->large_width);
    }
    f->washers = 1;
    // For a countersunk bolt the entered tks and tms replace the table's head and nut heights;
    // values up to 0.001 count as not given. This must follow the table lookup, which would
    // otherwise overwrite them.
    if (f->countersunk) {
        if (f->tks > 0.001)
            f->tk = f->tks;
        if (f->tms > 0.001)
            f->tm = f->tms;
    }
    // Any hole larger than normal takes a second washer; set_bolt_preload may also raise the
    // number to two.
    if (f->hole_type > HOLE_NORMAL)
        f->washers = 2;
    return r;
}

// The hole extension and the bearing diameter of a countersunk head.
void set_hole_extension(FastenerRecord *f)
{
    // An oversize hole is extended by at least the normal clearance dd, and a slot by no less than
    // 0. For a normal hole the stored extension is left as it is.
    if (f->hole_type == HOLE_OVERSIZE) {
        if (f->hole_extra < f->dd)
            f->hole_extra = f->dd;
    } else if (f->hole_type >= HOLE_SHORT_SLOT_PERP && f->hole_extra < 0.0) {
        f->hole_extra = 0.0;
    }
    // A head no wider than the hole cannot bear, so a diameter below d + dd is replaced by the
    // mean of s and e. With d = 20, dd = 2, s = 32 and e = 35.03 an entry of 0 becomes 33.5 mm.
    // The dimensions must therefore be set before this call.
    if (f->countersunk && f->countersunk_head < f->d + f->dd)
        f->countersunk_head = (f->s + f->e) / 2.0;
}

// f_yb and f_ub: the user's (f_yb at most f_ub) or the class's, with the
// classes and sizes the kind and the annex admit. Fails when one is refused.
CheckResult set_bolt_strengths(FastenerRecord *f, bool injection, InputCheckReport *rep)
{
    CheckResult r = CHECK_PASSED;
    if (f->user_strengths) {
        // These values are not fit for the comparisons that follow, so this refusal returns at
        // once while the others let the function run on.
        if (!Is_Judgeable(f->fyb, 0.0) || !Is_Judgeable(f->fub, 0.0)) {
            Refuse(rep, false, "Streckgrenze oder Zugfestigkeit kein endlicher Zahlenwert");
            return CHECK_FAILED;
        }
        if (f->fyb > f->fub) {
            // A small excess counts as rounding: 400.05 over 400 is lowered to 400, whereas 400.2
            // over 400 is refused.
            if (f->fyb - f->fub < 0.1) {
                f->fyb = f->fub;
            } else {
                Refuse(rep, false, "Streckgrenze > Zugfestigkeit");
                r = CHECK_FAILED;
            }
        }
        // The class the strengths stand for sets alpha_v and the other rules
        // of the tables, and the German annex refuses 4.8, 5.8 and 6.8 here too.
        f->bolt_class = Nearest_Class(f->bolt_class, f->fyb, f->fub);
        const std::optional<BoltClass> d = Bolt_Class_Of(f);
        if (!injection && Is_German_Refused(d) && German_Rules()) {
            Refuse(rep, false, "NA-DE: Schraubenklasse %s nicht zugelassen", Bolt_Class_Name(*d));
            r = CHECK_FAILED;
        }
        // User strengths end here: the elongation, the countersunk option and the size limit of
        // the class are not touched.
        return r;
    }
    const std::optional<BoltClass> c = Bolt_Class_Of(f);
    if (!c) {
        // An index outside the class table has no strengths to use.
        Refuse(rep, false, "Schraubenklasse %s nicht zugelassen", "");
        return CHECK_FAILED;
    }
    const BoltClassRow &row = Bolt_Class_Row(*c);
    // Injection bolts are held to the high-strength classes under any annex, so the German refusal
    // is tested only for the other bolts.
    if (injection && !Is_High_Strength(c)) {
        Refuse(rep, false, "Schraubenklasse %s nicht zugelassen", row.name);
        r = CHECK_FAILED;
    } else if (!injection && Is_German_Refused(c) && German_Rules()) {
        Refuse(rep, false, "NA-DE: Schraubenklasse %s nicht zugelassen", row.name);
        r = CHECK_FAILED;
    }
    // This must happen before set_bolt_preload, which reads the countersunk flag and would
    // otherwise act on an option the bolt no longer has.
    if (Is_Stainless(c))
        f->countersunk = 0;
    // The strengths are filled in even when the class was refused above, so the record agrees with
    // its class index.
    f->fyb = row.fyb;
    f->fub = row.fub;
    // A stainless bolt keeps the elongation already in the record.
    if (!Is_Stainless(c))
        f->elongation = row.elongation;
    // A max_d of 0 means that the class has no size limit. The test needs the final diameter, so
    // the dimensions have to be set first.
    if (!injection && row.max_d > 0.0 && f->d > row.max_d) {
        Refuse(rep, false, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen", row.name, Size_Text(f));
        r = CHECK_FAILED;
    }
    return r;
}

// Preload: large width across flats and a high-strength class; a countersunk
// bolt is taken without it.
void set_bolt_preload(FastenerRecord *f, InputCheckReport *rep)
{
    // The flag is derived anew on each call, whatever the record held before. User strengths are
    // judged by f_ub, so 800 counts as preloadable and 500 does not; otherwise the class decides.
    // Both must already be settled by set_bolt_strengths.
    f->preloaded = f->large_width && (f->user_strengths ? f->fub > 700.1 : Is_Preloadable(Bolt_Class_Of(f)));
    if (f->preloaded && f->countersunk) {
        // The bolt is taken as it can be built: countersunk without preload.
        Note_Input_Box(rep, "Senkschraube: Vorspannung der Schraube nicht möglich");
        Note_Input_Line(rep, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n", OLI_Line_Prefix);
        // Large width is cleared along with the preload, because it is a condition for it: a
        // further check of the same record then finds no preload and does not repeat the note.
        f->large_width = 0;
        f->preloaded = 0;
        f->slip_resistant = 0;
    }
    if (f->preloaded && !f->non_standard)
        f->washers = 2;
    // Slip resistance rests on the preload and cannot outlast it.
    if (!f->preloaded)
        f->slip_resistant = 0;
}

// Runs the steps in the order in which they depend on each other: options, dimensions, hole
// extension, strengths, preload. A refused step marks the result as failed but does not stop the
// rest, so the report collects all refusals and the record is still brought into a consistent
// state.
CheckResult bolt(FastenerRecord *f, InputCheckReport *rep)
{
    const bool injection = f->kind == FASTENER_INJECTION_BOLT;
    CheckResult r = CHECK_PASSED;
    normalise_bolt_options(f, injection);
    if (set_bolt_dimensions(f, injection, rep))
        r = CHECK_FAILED;
    set_hole_extension(f);
    if (set_bolt_strengths(f, injection, rep))
        r = CHECK_FAILED;
    set_bolt_preload(f, rep);
    // The derived indexes (the class of user strengths was set with them).
    f->derived_class = f->bolt_class;
    // A user's size is replaced by the nearest index of the table, also when its diameter was
    // refused above.
    if (f->non_standard)
        f->size = Nearest_Size(f->d);
    f->derived_size = f->size;
    return r;
}

// The label of a distance line: none given: "Randabstand: " or
// "Lochabstand: " and a tab; an empty one: nothing; else the label and a tab.
const char *Distance_Label(char *buf, size_t size, const char *label, const char *what)
{
    if (!label)
        std::snprintf(buf, size, "%s%s: ╬t", OLI_Line_Prefix, what);
    else if (!label[0])
        std::snprintf(buf, size, "%s", OLI_Line_Prefix);
    else
        std::snprintf(buf, size, "%s%s ╬t", OLI_Line_Prefix, label);
    return buf;
}

// One edge distance or spacing against its minimum k d0 and, where it
// applies, its maximum; bit 0 for a shortfall, bit 1 for an excess.
struct Distance {
    double value;
    // The minimum is k times the hole diameter d0.
    double k;
    const char *what;       // the default label
    // The three texts are format strings used at run time. Their placeholders must match the
    // arguments in distance() in number, type and order, as listed beside each field.
    const char *min_line;   // label, index, value, sign, k, dot, minimum
    const char *box;        // "Schraubenabstand ", index, k, minimum
    // When this is false, max is neither compared nor printed.
    bool has_max;
    double max;
    const char *max_line;   // lead, index, value, sign, dot, maximum
};

// Judges one distance, writes its lines into the report and returns the bits. Without print_always
// a distance within its limits leaves no trace in the report.
int distance(const Distance &d, double d0, const char *index, const char *label, int print_always,
             InputCheckReport *rep)
{
    char text[160];
    const double min = d.k * d0;
    // The tolerance of 0.001 mm accepts a value on the limit: with d0 = 22 mm and k = 1.2 the
    // minimum is 26.4 mm, so 26.4 passes and 26.3 is short.
    const bool short_of = d.value < min - 0.001;
    const bool over = d.has_max && d.value > d.max + 0.001;
    const bool min_line = short_of || print_always;
    const bool max_line = d.has_max && (over || print_always);
    // Only a shortfall opens a message box; an excess over the maximum shows in the print list
    // alone.
    if (short_of)
        Note_Input_Box(rep, d.box, "Schraubenabstand ", index, d.k, min);
    if (min_line)
        Note_Input_Line(rep, d.min_line, Distance_Label(text, sizeof text, label, d.what), index, d.value,
                        Get_OLI_Sign_Ge(d.value, min), d.k, OLI_Mult_Dot, min);
    // When the minimum was printed, the maximum continues the same line after a comma; otherwise
    // it starts its own line with the label.
    if (max_line)
        Note_Input_Line(rep, d.max_line, min_line ? ",  " : Distance_Label(text, sizeof text, label, d.what), index,
                        d.value, Get_Sign_Le_Plain((float)d.value, (float)d.max), OLI_Mult_Dot, d.max);
    // The line is still open here and is closed once, with a single mark. A shortfall outranks an
    // excess when both apply.
    if (min_line || max_line) {
        if (short_of)
            Note_Input_Line(rep, "  %s\n", Get_OLI_Alert());
        else if (over)
            Note_Input_Line(rep, "  %s\n", Get_OLI_Alert_Blue());
        else
            Note_Input_Line(rep, "\n");
    }
    return (short_of ? FASTENER_SPACING_SHORT : 0) | (over ? FASTENER_SPACING_OVER : 0);
}

} // namespace

int Init_Fastener(FastenerRecord *f)
{
    if (!f)
        return 0;
    std::memset(f, 0, sizeof *f);
    Init_Material(&f->mat);
    // 0 is a valid index in both tables, so -1 marks the derived indexes as not yet determined.
    f->derived_class = -1;
    f->derived_size = -1;
    return 0;
}

int Init_Fastener_Defaults(FastenerRecord *f)
{
    if (!f)
        return 0;
    // This clears the whole record, so it has to come before the values below.
    Init_Fastener(f);
    f->kind = FASTENER_BOLT;
    Set_Bolt_Size(f, BoltSize::M20);
    Set_Bolt_Class(f, BoltClass::Bc_10_9);
    f->large_width = 1;
    f->hole_type = HOLE_NORMAL;
    f->fb_resin = 150.0;
    // From here on the values are written out for the size and class chosen above and are not
    // looked up. Whoever changes the default size or class must change them too.
    f->d = 20.0;
    f->dd = 2.0;
    f->A = 314.1592653589793;
    f->As = 245.0;
    f->s = 32.0;
    f->e = 35.03;
    f->tp = 4.0;
    f->dp = 37.0;
    f->tk = 12.5;
    f->tm = 16.0;
    f->fyb = 900.0;
    f->fub = 1000.0;
    f->elongation = 9.0;
    f->preloaded = 1;
    f->washers = 2;
    f->derived_class = f->bolt_class;
    f->derived_size = f->size;
    return f->derived_size;
}

InputCheckReport Calc_Fastener_Values_Check(const FastenerRecord *f)
{
    InputCheckReport rep;
    if (!f) {
        rep.result = CHECK_FAILED;
        return rep;
    }
    // Minus infinity in the place of the lower limit sets no bound, for values that may be
    // negative or are corrected later, such as the hole extension.
    const double any = -INFINITY;
    // The list does not depend on the kind of fastener: a bolt's values are handed over for a pin
    // as well, and the other way round.
    const CheckedInput v[] = {
        {"d", "d", f->d, 0.0},
        {"d╬\\0╬r", "d0", f->d0, 0.0},
        {"d╬\\pin╬r", "dpin", f->pin_d, 0.0},
        {"Îd", "dd", f->dd, any},
        {"f╬\\yb╬r", "fyb", f->fyb, 0.0},
        {"f╬\\ub╬r", "fub", f->fub, 0.0},
        {"f╬\\b,resin╬r", "fb,resin", f->fb_resin, 0.0},
        {"F╬\\p,C╬r", "Fp,C", f->given_preload, 0.0},
        {"t╬\\ks╬r", "tks", f->tks, 0.0},
        {"t╬\\ms╬r", "tms", f->tms, 0.0},
        {"d╬\\s╬r", "ds", f->countersunk_head, any},
        {"Îd╬\\L╬r", "hole extension", f->hole_extra, any},
        {"A", "A", f->A, any},
        {"A╬\\s╬r", "As", f->As, any},
        {"s", "s", f->s, any},
        {"e", "e", f->e, any},
        {"t╬\\p╬r", "tp", f->tp, any},
        {"d╬\\p╬r", "dp", f->dp, any},
        {"t╬\\k╬r", "tk", f->tk, any},
        {"t╬\\m╬r", "tm", f->tm, any},
        {"A╬\\5╬r", "elongation", f->elongation, any},
    };
    (void)Note_Input_Values(v, (int)(sizeof v / sizeof v[0]), "", &rep);
    return rep;
}

InputCheckReport Calc_Fastener_Check(FastenerRecord *f)
{
    if (!f)
        return InputCheckReport{};
    // The plain numbers are judged first. If one is refused, the function returns before it has
    // changed anything in the record.
    InputCheckReport rep = Calc_Fastener_Values_Check(f);
    if (rep.result)
        return rep;
    // From here on the record itself is altered: options are corrected and dimensions and
    // strengths filled in. The messages go into the report through the pointer, and the result is
    // set from the return value.
    switch (f->kind) {
    case FASTENER_RIVET:
    case FASTENER_PIN:
        rep.result = rivet_or_pin(f, &rep);
        break;
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
        rep.result = bolt(f, &rep);
        break;
    default:
        // No such fastener: nothing of the record can be used.
        Refuse(&rep, false, "Verbindungsmittel %d nicht zugelassen", f->kind);
        rep.result = CHECK_FAILED;
        break;
    }
    return rep;
}

CheckResult Check_Fastener(FastenerRecord *f, FILE *file, int show_messages)
{
    const InputCheckReport rep = Calc_Fastener_Check(f);
    Report_Input_Check(file, show_messages, rep);
    return rep.result;
}

FastenerSpacingCheck Check_Fastener_Spacing(const FastenerRecord *f, double t, double e, double p, int first_direction,
                                            int weathering, const char *label, int print_always, int check_maximum)
{
    FastenerSpacingCheck check;
    if (!f)
        return check;
    check.made = true;
    const double d0 = Calc_Fastener_Hole_Diameter(f);
    // An empty label also drops the index, so the text shows a plain e or p.
    const char *index = label && !label[0] ? "" : (first_direction ? "1" : "2");
    // Slotted holes need 1.5 d0 instead of 1.2 d0 and have no maximum edge distance. For t = 10 mm
    // the maximum is 4 * 10 + 40 = 80 mm, or with weathering the larger of 80 and 125, so 125 mm.
    const Distance edge = {e,
                           f->hole_type <= HOLE_OVERSIZE ? 1.2 : 1.5,
                           "Randabstand",
                           "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                           "%se%s < %.1lf*d0 = %.1lf mm",
                           check_maximum && f->hole_type <= HOLE_OVERSIZE,
                           weathering ? std::fmax(8.0 * t, 125.0) : 4.0 * t + 40.0,
                           weathering ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"
                                      : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm"};
    // The maximum is 14 t up to a fixed cap: t = 10 mm gives 140 mm, while t = 20 mm would give
    // 280 and is cut to 200 mm, or to 175 mm with weathering.
    const Distance spacing = {p,
                              first_direction ? 2.2 : 2.4,
                              "Lochabstand",
                              "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                              "%sp%s < %.1lf*d0 = %.1lf mm",
                              check_maximum != 0,
                              std::fmin(14.0 * t, weathering ? 175.0 : 200.0),
                              weathering ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"
                                         : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm"};
    const Distance *both[2] = {&edge, &spacing};
    // A distance of practically 0 means that none was given; it is skipped and sets no bits.
    for (const Distance *d : both)
        if (std::fabs(d->value) > 0.01)
            check.bits |= distance(*d, d0, index, label, print_always, &check.report);
    // Only a shortfall fails the check. An excess stays visible in the bits and in the report, but
    // the result is still passed.
    check.report.result = Fail_If(check.bits & FASTENER_SPACING_SHORT);
    return check;
}

void Print_Fastener_Spacing(FILE *file, const FastenerSpacingCheck &check)
{
    if (!file || !check.made)
        return;
    // The report's lines contain tab marks, so the tab step has to be set before they are printed.
    Set_OLI_Tab_Step(2, 3.0);
    Print_Input_Check_Report(file, check.report);
}

void Copy_Fastener(const FastenerRecord *src, FastenerRecord *dst)
{
    if (!src || !dst)
        return;
    // The assignment copies the whole record, so the target's own spare value is saved first and
    // put back afterwards.
    double spare = dst->spare;
    *dst = *src;
    dst->spare = spare;
}

SameResult Compare_Fastener(const FastenerRecord *a, const FastenerRecord *b)
{
    // A missing record equals nothing, not even another missing one.
    if (!a || !b)
        return COMPARE_DIFFERENT;
    // Both lists must name the same fields in the same order, as they are compared by position.
    // The preloaded flag, the washers and the derived indexes are not compared, so a difference in
    // them alone goes unnoticed here.
    const int ia[] = {a->kind, a->size, a->bolt_class, a->hole_type, a->large_width, a->fitted, a->slip_resistant,
                      a->countersunk, a->material_index, a->pin_replaceable, a->user_strengths, a->non_standard};
    const int ib[] = {b->kind, b->size, b->bolt_class, b->hole_type, b->large_width, b->fitted, b->slip_resistant,
                      b->countersunk, b->material_index, b->pin_replaceable, b->user_strengths, b->non_standard};
    const double da[] = {a->hole_extra, a->tks, a->tms, a->countersunk_head, a->d0, a->pin_d, a->fb_resin,
                         a->given_preload, a->fyb, a->fub, a->elongation, a->d, a->dd, a->A, a->As, a->s, a->e,
                         a->tp, a->dp, a->tk, a->tm};
    const double db[] = {b->hole_extra, b->tks, b->tms, b->countersunk_head, b->d0, b->pin_d, b->fb_resin,
                         b->given_preload, b->fyb, b->fub, b->elongation, b->d, b->dd, b->A, b->As, b->s, b->e,
                         b->tp, b->dp, b->tk, b->tm};
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i)
        if (ia[i] != ib[i])
            return COMPARE_DIFFERENT;
    // The negated comparison makes a NaN count as different. The tolerance is absolute: 20.0 and
    // 20.005 are the same, 20.0 and 20.02 are not.
    for (size_t i = 0; i < sizeof da / sizeof da[0]; ++i)
        if (!(std::fabs(da[i] - db[i]) <= 0.01))
            return COMPARE_DIFFERENT;
    return Compare_Material(&a->mat, &b->mat);
}

IoResult Write_Fastener(FILE *file, const FastenerRecord *f)
{
    if (!file || !f)
        return IO_FAILED;
    if (std::fprintf(file, " %d\n", FASTENER_BLOCK_VERSION) < 0)
        return IO_FAILED;
    // The order of the values is the file format, and Read_Fastener reads them in the same order.
    // New values belong at the end of the list, together with a higher block version and a
    // matching test in the reader. The preloaded flag and the derived indexes are not written.
    if (Host_Fprintf_Exact(file,
                     " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                     " %d %d %d %lf %lf %lf %lf %d\n",
                     f->kind, f->bolt_class, f->slip_resistant, f->hole_type, f->tks, f->large_width, f->fitted, f->size,
                     f->user_strengths, f->non_standard, f->fyb, f->fub, f->d, f->dd, f->d0, f->A, f->As, f->s, f->e,
                     f->tp, f->dp, f->tk, f->tm, f->fb_resin, f->hole_extra, f->pin_d, f->pin_replaceable,
                     f->material_index, f->countersunk, f->tms, f->countersunk_head, f->elongation, f->given_preload,
                     f->washers)
        < 0)
        return IO_FAILED;
    return Write_Material(file, &f->mat);
}

IoResult Read_Fastener(FILE *file, FastenerRecord *f)
{
    if (!file || !f)
        return IO_FAILED;
    // The copy starts from the caller's record, so fields that an older block lacks, and those
    // never written, keep the values they had.
    FastenerRecord s = *f;   // committed only when the block was read whole
    int version;
    if (!Read_Block_Version(file, FASTENER_BLOCK_VERSION, &version))
        return IO_FAILED;
    // The groups follow the order of writing: four integers, tks alone, five integers, then the
    // run of doubles. Moving an entry would shift all the values after it.
    int *const ints1[] = {&s.kind, &s.bolt_class, &s.slip_resistant, &s.hole_type};
    int *const ints2[] = {&s.large_width, &s.fitted, &s.size, &s.user_strengths, &s.non_standard};
    double *const dbls[] = {&s.fyb, &s.fub, &s.d, &s.dd, &s.d0, &s.A, &s.As, &s.s, &s.e, &s.tp, &s.dp,
                            &s.tk, &s.tm, &s.fb_resin, &s.hole_extra, &s.pin_d};
    for (int *v : ints1)
        if (!Read_Int(file, v))
            return IO_FAILED;
    if (!Read_Double(file, &s.tks))
        return IO_FAILED;
    for (int *v : ints2)
        if (!Read_Int(file, v))
            return IO_FAILED;
    for (double *v : dbls)
        if (!Read_Double(file, v))
            return IO_FAILED;
    if (!Read_Int(file, &s.pin_replaceable) || !Read_Int(file, &s.material_index))
        return IO_FAILED;
    if (version <= 0) {
        // The oldest files counted the sizes from M12; a size that names no
        // row of the table is refused before it is shifted.
        const int shift = Bolt_Size_Number(BoltSize::M12);
        // Testing against the reduced limit before adding keeps the shifted index inside the size
        // table.
        if (s.size < 0 || s.size >= BOLT_SIZE_COUNT - shift)
            return IO_FAILED;
        s.size += shift;
    }
    // A class or size outside its table names no bolt: the block is damaged.
    if (!Bolt_Class_From_Number(s.bolt_class) || !Bolt_Size_From_Number(s.size))
        return IO_FAILED;
    // Each version added values at the end of the list, so the tests must stay in rising order. A
    // block of version 3, for example, brings the elongation but neither the given preload nor the
    // washers.
    if (version >= 2
        && (!Read_Int(file, &s.countersunk) || !Read_Double(file, &s.tms) || !Read_Double(file, &s.countersunk_head)))
        return IO_FAILED;
    if (version >= 3 && !Read_Double(file, &s.elongation))
        return IO_FAILED;
    if (version >= 4 && !Read_Double(file, &s.given_preload))
        return IO_FAILED;
    if (version >= 5 && !Read_Int(file, &s.washers))
        return IO_FAILED;
    // The material block follows the fastener's own values in every version. If it fails, the
    // caller's record is still unchanged, because the copy is assigned only afterwards.
    if (Read_Material(file, &s.mat))
        return IO_FAILED;
    *f = s;
    return IO_OK;
}
