// Material record: steel grade table, grade families and catalogue ids, the
// check that sets the strengths in force for a thickness, copy and compare.
#include "material/material.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/alguete.h"
#include "kvixextr/stguete.h"
#include "material/gammam.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "nad/nadset.h"
#include "vyrlib/names.h"

#include <cmath>
#include <cstring>

// The row index is the grade number that records store, material blocks carry and the family lists
// and id tables below refer to, so rows must keep their places. Each row holds the strengths up to
// 40 mm, then those above 40 mm, then beta_w. Zero strengths in the second pair mean that the
// grade has none for that thickness.
const SteelGradeRow Steel_Grade_Table[31] = {
    {"S235           ", 235, 360, 215, 360, 0.80, 0},
    {"S275           ", 275, 430, 255, 410, 0.85, 0},
    {"S355           ", 355, 490, 335, 470, 0.90, 0},
    {"S450           ", 440, 550, 410, 550, 1.00, 0},
    {"S275 N/NL      ", 275, 390, 255, 370, 0.85, 0},
    {"S355 N/NL      ", 355, 490, 335, 470, 0.90, 0},
    {"S420 N/NL      ", 420, 520, 390, 520, 1.00, 0},
    {"S460 N/NL      ", 460, 540, 430, 540, 1.00, 0},
    {"S275 M/ML      ", 275, 370, 255, 360, 0.85, 0},
    {"S355 M/ML      ", 355, 470, 335, 450, 0.90, 0},
    {"S420 M/ML      ", 420, 520, 390, 500, 1.00, 0},
    {"S460 M/ML      ", 460, 540, 430, 530, 1.00, 0},
    {"S235 W         ", 235, 360, 215, 340, 0.80, 0},
    {"S355 W         ", 355, 490, 335, 490, 0.90, 0},
    {"S460 Q/QL/QL1  ", 460, 570, 440, 550, 1.00, 0},
    {"S235 H         ", 235, 360, 215, 340, 0.80, 0},
    {"S275 H         ", 275, 430, 255, 410, 0.85, 0},
    {"S355 H         ", 355, 510, 335, 490, 0.90, 0},
    {"S275 NH/NLH    ", 275, 390, 255, 370, 0.85, 0},
    {"S355 NH/NLH    ", 355, 490, 335, 470, 0.90, 0},
    {"S420 NH/NLH    ", 420, 540, 390, 520, 1.00, 0},
    {"S460 NH/NLH    ", 460, 560, 430, 550, 1.00, 0},
    {"S275 MH/MLH    ", 275, 360, 0, 0, 0.85, 0},
    {"S355 MH/MLH    ", 355, 470, 0, 0, 0.90, 0},
    {"S420 MH/MLH    ", 420, 500, 0, 0, 1.00, 0},
    {"S460 MH/MLH    ", 460, 530, 0, 0, 1.00, 0},
    {"1.4301         ", 210, 520, 0, 0, 0, 200000},
    {"1.4401         ", 220, 520, 0, 0, 0, 200000},
    {"1.4571         ", 200, 500, 0, 0, 0, 200000},
    {"1.4003         ", 240, 450, 0, 0, 0, 220000},
    {"1.4462         ", 450, 650, 0, 0, 0, 200000},
};

namespace {

// For nu = 0.3 this is 1 / 2.6, so E = 210000 gives G = 80769.23, the value Set_Steel_Constants
// writes out.
const double G_FACTOR = 0.3846153846153846;   // G = E / (2 (1 + 0.3))

bool In_List(int grade, const int *list, int n)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == grade)
            return true;
    return false;
}

// Fills the elastic constants of a fresh record but no strengths. alpha_T is held in units of
// 10^-5 per kelvin, as Print_Material shows it, so 1.2 stands for 0.000012.
void Set_Steel_Constants(MaterialRecord *m)
{
    m->beta_w = 0.8;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    m->nu = 0.3;
    m->G = 80769.23076923077;
}

// The name, blank-padded to 25 characters and terminated after them.
void Pad_Name(MaterialRecord *m)
{
    // The terminator goes in before the padding, so that Pad_String works on a bounded string even
    // when the name filled its field to the last byte.
    m->name[sizeof m->name - 1] = '\0';
    Pad_String(m->name, MATERIAL_NAME_WIDTH + 1);
}

// Where the messages of a check go; quiet (or no report) suppresses every message.
struct CheckOutput {
    InputCheckReport *rep;
    // Put in front of every message text. It must be a string, if need be an empty one, because it
    // goes straight to a %s.
    const char *label;
    int quiet;
};

// f_y/f_o below 1 N/mm²: "Streckgrenze" or "0,2%-Dehngrenze".
void Report_Low_Strength(const CheckOutput &o, bool alu, double value)
{
    if (o.quiet)
        return;
    // Each finding is noted twice: as a print-list line with index markup and the "not ok" mark,
    // and as plain text for the message box. A change of wording or limit has to be made in both.
    if (alu) {
        Note_Input_Line(o.rep, "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n", OLI_Line_Prefix,
                        o.label, value, 1.0, Get_OLI_Not_Ok());
        Note_Input_Box(o.rep, "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²", o.label, value, 1.0);
    } else {
        Note_Input_Line(o.rep, "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n", OLI_Line_Prefix, o.label,
                        value, 1.0, Get_OLI_Not_Ok());
        Note_Input_Box(o.rep, "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²", o.label, value, 1.0);
    }
}

// Tells that the tensile strength lies below the yield strength. The caller decides by how much it
// may fall short: Set_User_Values allows 1 N/mm² for aluminium and 0.001 N/mm² for steel.
void Report_Low_Tensile(const CheckOutput &o, bool alu, double fu, double fy)
{
    if (o.quiet)
        return;
    if (alu) {
        Note_Input_Line(o.rep, "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n", OLI_Line_Prefix,
                        o.label, fu, fy, Get_OLI_Not_Ok());
        Note_Input_Box(o.rep, "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²", o.label, fu, fy);
    } else {
        Note_Input_Line(o.rep, "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n",
                        OLI_Line_Prefix, o.label, fu, fy, Get_OLI_Not_Ok());
        Note_Input_Box(o.rep, "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²", o.label, fu, fy);
    }
}

void Report_Low_E(const CheckOutput &o, double E)
{
    if (o.quiet)
        return;
    Note_Input_Line(o.rep, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n", OLI_Line_Prefix, o.label, E, 1.0,
                    Get_OLI_Not_Ok());
    Note_Input_Box(o.rep, "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²", o.label, E, 1.0);
}

// A grade or alloy that names nothing is an error, never a silent default.
void Report_Unknown_Grade(const CheckOutput &o, bool alu, int grade)
{
    if (o.quiet)
        return;
    const char *what = alu ? "Aluminiumlegierung" : "Stahlsorte";
    Note_Input_Line(o.rep, "%s%sunbekannte %s (Nr. %d)  %s\n", OLI_Line_Prefix, o.label, what, grade, Get_OLI_Not_Ok());
    Note_Input_Box(o.rep, "%sunbekannte %s (Nr. %d)", o.label, what, grade);
}

// Table or catalogue values of the grade for the thickness in use (step 4 of
// the check). Returns 1 on an error.
int Set_Grade_Values(MaterialRecord *m, double tu, const CheckOutput &o)
{
    int r = 0;
    switch (m->kind) {
    case MATERIAL_STEEL_TABLE:
        // A negative grade would index in front of the table. It is set to 0 so that the lookups
        // below work and the record ends up with usable values, while r = 1 still makes the check
        // fail.
        if (m->grade < 0) {
            Report_Unknown_Grade(o, false, m->grade);
            m->grade = 0;
            m->beta_w = 0.8;
            r = 1;
        }
        // A grade from STEEL_GRADE_COUNT on takes nothing from the table here: its strengths stay
        // as the record has them, and the test at the end of the function judges those.
        if (m->grade < STEEL_GRADE_COUNT) {
            const SteelGradeRow &g = Steel_Grade_Table[m->grade];
            // The small margin keeps a thickness of exactly 40 mm in the first band despite
            // rounding. S355 at 40.0 mm gets 355 and 490, at 40.1 mm 335 and 470.
            bool first = tu < 40.001;
            m->fy = first ? g.fy40 : g.fy80;
            m->fu = first ? g.fu40 : g.fu80;
            // All bands are stored whatever the thickness in use, so that
            // Copy_Material_For_Thickness can later change band without a lookup. The table has no
            // third band, so the second serves for it as well.
            m->fy1 = g.fy40;
            m->fu1 = g.fu40;
            m->fy2 = m->fy3 = g.fy80;
            m->fu2 = m->fu3 = g.fu80;
            m->beta_w = g.beta_w;
            m->E = 210000.0;
        }
        m->alpha_T = 1.2;
        // Has to follow the table lookup, which would otherwise overwrite it. With a national code
        // set, S420 goes from 1.00 to 0.88 and S460 from 1.00 to 0.85; families not named here
        // keep the table value.
        if (Get_NAD_EC3_Params()->national_code != 0) {
            if (Check_Grade_S420_Family(m->grade))
                m->beta_w = 0.88;
            else if (Check_Grade_S460_Family(m->grade))
                m->beta_w = 0.85;
        }
        break;
    case MATERIAL_STEEL_CATALOGUE:
        if (m->grade < 0) {
            Report_Unknown_Grade(o, false, m->grade);
            m->grade = 0;
            r = 1;
        }
        // These three numbers are replaced by the grade before them: 3 becomes 2, 7 becomes 6 and
        // 11 becomes 10. The change stays in the record, so a caller may find another grade after
        // the check than it put in.
        if (m->grade == 3 || m->grade == 7 || m->grade == 11)
            m->grade -= 1;
        if (m->grade <= 10) {
            int id = Get_Stguete_Id_Of_Grade(m->grade);
            const StgueteGrade *row = Get_Stguete_Row(id);
            m->fy = Get_Stguete_Fy(id, tu);
            // The thicknesses 1, 41 and 81 mm are samples, one from each band, that fill the band
            // values. The tensile strength is a single catalogue value for all of them.
            m->fy1 = Get_Stguete_Fy(id, 1.0);
            m->fy2 = Get_Stguete_Fy(id, 41.0);
            m->fy3 = Get_Stguete_Fy(id, 81.0);
            m->fu = m->fu1 = m->fu2 = m->fu3 = row->fu;
            m->beta_w = row->alpha_w;
        }
        m->E = 210000.0;
        m->alpha_T = 1.2;
        break;
    case MATERIAL_ALUMINIUM: {
        if (!Check_Alguete_Id_Known(m->grade)) {
            Report_Unknown_Grade(o, true, m->grade);
            r = 1;
        }
        const AlgueteGrade *row = Get_Alguete_Row(m->grade);
        m->fy = m->fy1 = m->fy2 = m->fy3 = row->fo;
        m->fu = m->fu1 = m->fu2 = m->fu3 = row->fu;
        // Aluminium has no correlation factor for fillet welds here, so a value left over from a
        // steel grade is cleared.
        m->beta_w = 0.0;
        m->E = 70000.0;
        m->alpha_T = 2.3;
        break;
    }
    default:
        break;
    }
    // A grade without strengths for this thickness (the cold-formed hollow
    // sections above 40 mm, a grade above the table without values) is an
    // error, never a silent 0.
    if (!Is_Judgeable(m->fy, 1.0)) {
        // An unknown grade has been reported already; a second message about its strength would
        // only hide the cause.
        if (r == 0)
            Report_Low_Strength(o, m->kind == MATERIAL_ALUMINIUM, m->fy);
        r = 1;
    }
    return r;
}

// The user's values must be numbers; fails (with a line per value unless
// quiet) when one is NaN or infinite.
CheckResult Check_User_Values_Finite(const MaterialRecord *m, const CheckOutput &o)
{
    // A lower limit that every finite number meets, so that these values are tested for being
    // finite only. beta_w has a real limit, 0. Whether strengths and E are large enough is tested
    // later in Set_User_Values.
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"f╬\\y,1╬r", "fy1", m->fy1, any}, {"f╬\\u,1╬r", "fu1", m->fu1, any},
        {"f╬\\y,2╬r", "fy2", m->fy2, any}, {"f╬\\u,2╬r", "fu2", m->fu2, any},
        {"f╬\\y,3╬r", "fy3", m->fy3, any}, {"f╬\\u,3╬r", "fu3", m->fu3, any},
        {"E", "E", m->E, any},               {"╗╬\\w╬r", "beta_w", m->beta_w, 0.0},
        {"G", "G", m->G, any},               {"║╬\\T╬r", "alpha_T", m->alpha_T, any},
    };
    const int n = (int)(sizeof v / sizeof v[0]);
    // Without messages the first bad value settles the result.
    if (o.quiet) {
        for (const CheckedInput &c : v)
            if (!Is_Judgeable(c.value, c.lower))
                return CHECK_FAILED;
        return CHECK_PASSED;
    }
    return Note_Input_Values(v, n, o.label, o.rep);
}

// User values (steps 2, 3 and 5 of the check). Returns 1 on an error.
int Set_User_Values(MaterialRecord *m, double tu, const CheckOutput &o)
{
    int r = 0;
    if (m->kind == MATERIAL_ALUMINIUM) {
        // Aluminium has a single pair of user strengths, held in the first band; the thickness
        // plays no part.
        m->fy = m->fy1;
        m->fu = m->fu1;
        if (!Is_Judgeable(m->fy, 1.0)) {
            Report_Low_Strength(o, true, m->fy);
            r = 1;
        } else if (!Is_Judgeable(m->fu, m->fy - 1.0)) {
            // A shortfall of up to about 1 N/mm² is accepted and then levelled out: with fo = 200,
            // fu = 199.5 is raised to 200, while fu = 198 is an error.
            Report_Low_Tensile(o, true, m->fu, m->fy);
            r = 1;
        } else if (m->fu < m->fy) {
            m->fu = m->fy;
        }
    } else {
        // Grades above 25 have one set of strengths for all thicknesses, kept in the first band.
        // The others choose by the same limits as Copy_Material_For_Thickness.
        if (m->grade > 25 || tu < 40.001) {
            m->fy = m->fy1;
            m->fu = m->fu1;
        } else if (tu < 80.001) {
            m->fy = m->fy2;
            m->fu = m->fu2;
        } else {
            m->fy = m->fy3;
            m->fu = m->fu3;
        }
        if (!Is_Judgeable(m->fy, 1.0)) {
            Report_Low_Strength(o, false, m->fy);
            r = 1;
        }
        // Tested even when the yield strength was refused, so that both errors can be shown in one
        // run. A yield strength that is not finite gives no limit to compare with and is left out.
        if (!Is_Judgeable(m->fu, m->fy - 0.001) && std::isfinite(m->fy)) {
            Report_Low_Tensile(o, false, m->fu, m->fy);
            r = 1;
        } else if (m->fu < m->fy) {
            // Levels out a difference within the tolerance, so that fu is not below fy in an
            // accepted record.
            m->fu = m->fy;
        }
    }
    // Comes before the caller derives G from E, and applies to steel and aluminium alike.
    if (!Is_Judgeable(m->E, 1.0)) {
        Report_Low_E(o, m->E);
        r = 1;
    }
    return r;
}

// The core of every check: tests user values, limits the thickness, sets the strengths in force,
// then derives the constants that depend on E. It returns nonzero on an error but still writes the
// record, except where user values are not finite.
CheckResult Apply_Material(MaterialRecord *m, double t, const CheckOutput &o)
{
    // Leaves before anything is written: the record keeps the strengths in force from its last
    // check.
    if (m->user_values && Check_User_Values_Finite(m, o))
        return CHECK_FAILED;
    double tu = t;
    // A table grade keeps a thickness above 80.1 mm, so that user values can reach their third
    // band; the box is only a hint and does not fail the check. A thickness of 80.05 mm is taken
    // as 80.
    if (m->kind == MATERIAL_STEEL_TABLE && t > 80.1) {
        if (!m->user_values && !o.quiet)
            Note_Input_Box(o.rep, "%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)",
                           o.label, t);
    } else if (tu > 80.0) {
        tu = 80.0;
    }
    int r = m->user_values ? Set_User_Values(m, tu, o) : Set_Grade_Values(m, tu, o);
    // nu and G are set for user values too, so a G entered by the user is replaced by the one that
    // follows from E. For aluminium, E = 70000 gives G = 26923.
    if (m->kind == MATERIAL_STEEL_TABLE || m->kind == MATERIAL_STEEL_CATALOGUE || m->kind == MATERIAL_ALUMINIUM) {
        m->nu = 0.3;
        m->G = m->E * G_FACTOR;
    }
    // Taken after the lookup, so that it holds the grade as corrected there and not the one asked
    // for.
    m->current_grade = m->grade;
    Pad_Name(m);
    return Fail_If(r != 0);
}

// The grade-name ring: a returned name stays valid for the next nine calls.
char *Next_Ring_Buffer(void)
{
    static char ring[10][20];
    static int pos = 0;
    // The buffer handed out is emptied first, so a caller that finds no name can return it as it
    // is. The ring is shared by all callers, so a name to be kept longer has to be copied.
    char *b = ring[pos];
    pos = (pos + 1) % 10;
    b[0] = '\0';
    return b;
}

} // namespace

// Gives a record with a blank name, the steel constants and zeros elsewhere. The strengths are
// still 0 and need a check, as Init_Material_Defaults makes, before the record can be used.
void Init_Material(MaterialRecord *m)
{
    if (!m)
        return;
    // Records are initialised by the thousand in a calculation: the first
    // one is built field by field, every one after is a copy of its bytes.
    static MaterialRecord initial;
    static bool built = false;
    if (!built) {
        std::memset(&initial, 0, sizeof initial);
        std::memset(initial.name, ' ', MATERIAL_NAME_WIDTH);
        initial.name[MATERIAL_NAME_WIDTH] = '\0';
        Set_Steel_Constants(&initial);
        built = true;
    }
    std::memcpy(m, &initial, sizeof *m);
}

// Thickness 0 lies in the first band, so the record starts with the strengths for up to 40 mm.
void Init_Material_Defaults(MaterialRecord *m)
{
    if (!m)
        return;
    Init_Material(m);
    // The default grade always passes; the check sets its strengths in force.
    (void)Check_Material(m, 0.0, nullptr, 0, nullptr);
}

// Adds the outcome of one material to a report that may gather several. The report is only ever
// set to failed, so a material that passes does not cancel an earlier failure.
CheckResult Note_Material_Check(MaterialRecord *m, double t, const char *label, InputCheckReport *report)
{
    CheckResult r = CHECK_FAILED; // no record: nothing that could pass
    if (m) {
        CheckOutput o = {report, label ? label : "", 0};
        r = Apply_Material(m, t, o);
    }
    if (r && report)
        report->result = CHECK_FAILED;
    return r;
}

// Runs the check with a report of its own and shows nothing. The record is still changed, as its
// strengths in force are set for t.
InputCheckReport Calc_Material_Check(MaterialRecord *m, double t, const char *label)
{
    InputCheckReport report;
    (void)Note_Material_Check(m, t, label, &report);
    return report;
}

// The check is finished before anything is output, so file and screen have no influence on the
// result or on the values set.
CheckResult Check_Material(MaterialRecord *m, double t, FILE *file, int screen, const char *label)
{
    const InputCheckReport report = Calc_Material_Check(m, t, label);
    Report_Input_Check(file, screen, report);
    return report.result;
}

// The silent variant for changing the thickness. In contrast to Note_Material_Check, no record
// counts as passed, and a tensile strength below the yield strength does not fail it.
CheckResult Update_Material_For_Thickness(MaterialRecord *m, double t)
{
    if (!m)
        return CHECK_PASSED;
    CheckOutput o = {nullptr, "", 1};
    (void)Apply_Material(m, t, o);   // only whether a yield strength is left counts here
    return Fail_If(!Is_Judgeable(m->fy, 1.0));
}

// Without a source the target becomes a fresh record. The two must be different records: the
// target is initialised before the source is read.
void Copy_Material(const MaterialRecord *src, MaterialRecord *dst)
{
    if (!dst)
        return;
    Init_Material(dst);
    if (src)
        *dst = *src;
}

// Chooses from the band values stored in the record and looks nothing up, so the source must have
// been checked or filled before. S355 copied for 60 mm has 335 and 470 in force. Nothing is tested
// or reported.
void Copy_Material_For_Thickness(const MaterialRecord *src, MaterialRecord *dst, double t)
{
    if (!dst)
        return;
    Copy_Material(src, dst);
    if (t < 40.001) {
        dst->fy = dst->fy1;
        dst->fu = dst->fu1;
    } else if (t < 80.001) {
        dst->fy = dst->fy2;
        dst->fu = dst->fu2;
    } else {
        dst->fy = dst->fy3;
        dst->fu = dst->fu3;
    }
}

// Compares what matters for a calculation; the name is ignored. A missing record differs from
// everything, even from another missing one.
SameResult Compare_Material(const MaterialRecord *a, const MaterialRecord *b)
{
    if (!a || !b)
        return COMPARE_DIFFERENT;
    // An absolute tolerance of 0.01 for all quantities, whatever their size. A NaN is near
    // nothing, so a record holding one differs even from itself.
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    if (a->user_values != b->user_values || a->grade != b->grade || a->kind != b->kind)
        return COMPARE_DIFFERENT;
    // The band values count only when the user entered them; otherwise kind and grade stand for
    // them.
    if (a->user_values
        && !(near(a->fy1, b->fy1) && near(a->fu1, b->fu1) && near(a->fy2, b->fy2) && near(a->fu2, b->fu2)
             && near(a->fy3, b->fy3) && near(a->fu3, b->fu3) && near(a->E, b->E) && near(a->beta_w, b->beta_w)))
        return COMPARE_DIFFERENT;
    // The strengths in force are compared for grades too: S355 checked for 20 mm and for 60 mm
    // differ, 355 against 335.
    return Same_If(near(a->fy, b->fy) && near(a->fu, b->fu) && near(a->nu, b->nu) && near(a->G, b->G)
                   && near(a->alpha_T, b->alpha_T));
}

// Returns the table name without its padding, or an empty string for user values and for grades
// from STEEL_GRADE_COUNT on. The text lies in the ring and is not the caller's to free.
const char *Get_Steel_Grade_Name(int user_values, int grade)
{
    char *b = Next_Ring_Buffer();
    if (user_values || grade < 0 || grade >= STEEL_GRADE_COUNT)
        return b;
    std::snprintf(b, 20, "%s", Steel_Grade_Table[grade].name);
    size_t n = std::strlen(b);
    while (n > 0 && b[n - 1] == ' ')
        b[--n] = '\0';
    return b;
}

// Several grades share one catalogue id: S235, S235 W and S235 H (0, 12 and 15) all give 5. A
// grade outside the list gives -1.
int Get_Stguete_Id_Of_Grade(int grade)
{
    static const int ids[STEEL_GRADE_COUNT] = {5, 6, 7,  32, 8, 10, 33, 12, 9,  11, 34, 13, 5,
                                               7, 12, 5, 6, 7, 6,  7,  33, 12, 6, 7,  33, 12};
    return grade >= 0 && grade < STEEL_GRADE_COUNT ? ids[grade] : -1;
}

// Searches only the first twelve grades, so the way back is not exact: grade 15 gives id 5, and id
// 5 gives grade 0. The list repeats the start of the one in Get_Stguete_Id_Of_Grade and must be
// changed together with it.
int Get_Grade_Of_Stguete_Id(int id)
{
    static const int ids[12] = {5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13};
    for (int i = 0; i < 12; ++i)
        if (ids[i] == id)
            return i;
    return -1;
}

// The numbers in this and the following family lists are row indices of Steel_Grade_Table; a new
// row has to be entered in its family here as well.
int Check_Grade_S235_Family(int grade)
{
    static const int l[] = {0, 12, 15};
    return In_List(grade, l, 3);
}

int Check_Grade_S275_Family(int grade)
{
    static const int l[] = {1, 4, 8, 16, 18, 22};
    return In_List(grade, l, 6);
}

int Check_Grade_S355_Family(int grade)
{
    static const int l[] = {2, 5, 9, 13, 17, 19, 23};
    return In_List(grade, l, 7);
}

int Check_Grade_S420_Family(int grade)
{
    static const int l[] = {6, 10, 20, 24};
    return In_List(grade, l, 4);
}

// Row 3, S450, belongs to this family too, so with a national code it gets the beta_w of 0.85 set
// in Set_Grade_Values.
int Check_Grade_S460_Family(int grade)
{
    static const int l[] = {3, 7, 11, 14, 21, 25};
    return In_List(grade, l, 6);
}

int Check_Weathering_Grade(int grade)
{
    return grade == 12 || grade == 13;
}

// A table grade has the fixed limit 150; for user values or a grade outside the table the caller's
// own value comes back unchanged.
double Get_Grade_Limit(int user_values, int grade, double value)
{
    return !user_values && grade >= 0 && grade < STEEL_GRADE_COUNT ? 150.0 : value;
}

// A result of 0 means "no strength", so a caller that divides by it has to test it first. With f =
// 355 and gamma = 1.1 the result is 322.7.
double Calc_Design_Strength(double f, double gamma)
{
    // A strength that is no finite non-negative number or a partial factor
    // that cannot divide gives no design strength, never an infinite, NaN or
    // negative one.
    return Is_Judgeable(f, 0.0) && Is_Usable_Partial_Factor(gamma) ? f / gamma : 0.0;
}

// An unusable input stays 0 here as well. With f = 355 and gamma = 1.0 the result is 204.96.
double Calc_Shear_Design_Strength(double f, double gamma)
{
    return Calc_Design_Strength(f, gamma) / SQRT3;
}

namespace {
char stguete_names[11][16];
int stguete_names_built = 0;
}

void Build_Stguete_Name_List(void)
{
    if (stguete_names_built)
        return;
    stguete_names_built = 1;
    // The position in this list is the index callers use. The two places marked -1 show "---", so
    // that the entries after them keep their index.
    static const int ids[11] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
    for (int i = 0; i < 11; ++i)
        std::snprintf(stguete_names[i], sizeof stguete_names[i], "%s", ids[i] < 0 ? "---" : Get_Stguete_Name(ids[i]));
}

// Makes the next request build the list again. The names are written into the same array, so
// pointers handed out earlier then show the new text.
void Forget_Stguete_Name_List(void)
{
    stguete_names_built = 0;
}

const char *Get_Stguete_Name_List_Entry(int index)
{
    Build_Stguete_Name_List();
    return index >= 0 && index < 11 ? stguete_names[index] : "";
}

// ---------------------------------------------------------------------------
// File block and print-list lines.

IoResult Write_Material(FILE *f, const MaterialRecord *m)
{
    if (!f || !m)
        return IO_FAILED;
    // The name is prepared in a copy, as the record itself must not change.
    char name[sizeof m->name];
    std::memcpy(name, m->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Pad_String(name, MATERIAL_NAME_WIDTH + 1);   // never an empty word
    // The reader takes the name as one word, so its blanks must not appear in the file;
    // Read_Material turns them back.
    Convert_Blank_To_Tilde(name);
    if (std::fprintf(f, " %d\n", MATERIAL_BLOCK_VERSION) < 0)
        return IO_FAILED;
    // The order must match Read_Material value by value. The two zeros hold the places where
    // blocks of version 0 have their only pair of strengths. The kind is not written.
    if (Host_Fprintf_Exact(f, " %d %d %lf %lf %lf", m->grade, m->user_values, 0.0, 0.0, m->beta_w) < 0
        || Host_Fprintf_Exact(f, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0
        || Host_Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf\n", m->fy1, m->fu1, m->fy2, m->fu2, m->fy3, m->fu3) < 0)
        return IO_FAILED;
    if (std::fprintf(f, " %s\n", name) < 0)
        return IO_FAILED;
    return IO_OK;
}

namespace {

// 1 when the grade number names a grade of the kind: a row of the steel
// table (stainless rows included), a catalogue grade, a known alloy.
bool Is_Known_Grade(int kind, int grade)
{
    switch (kind) {
    case MATERIAL_STEEL_TABLE:
        // The bound is the whole table, not STEEL_GRADE_COUNT, so that the rows behind the count
        // can be read back with the strengths from their block.
        return grade >= 0 && grade < (int)(sizeof Steel_Grade_Table / sizeof Steel_Grade_Table[0]);
    case MATERIAL_STEEL_CATALOGUE:
        return grade >= 0 && grade <= 11;
    case MATERIAL_ALUMINIUM:
        return Check_Alguete_Id_Known(grade) != 0;
    default:
        return true;
    }
}

} // namespace

IoResult Read_Material(FILE *f, MaterialRecord *m)
{
    if (!f || !m)
        return IO_FAILED;
    // The copy also brings along the kind, which the block does not contain: the caller has to set
    // it before reading, since it decides which grades are accepted.
    MaterialRecord s = *m;   // committed only when the block was read whole
    int version;
    double a, b;
    if (!Read_Block_Version(f, MATERIAL_BLOCK_VERSION, &version) || !Read_Int(f, &s.grade)
        || !Read_Int(f, &s.user_values) || !Read_Double(f, &a) || !Read_Double(f, &b) || !Read_Double(f, &s.beta_w)
        || !Read_Double(f, &s.E) || !Read_Double(f, &s.nu) || !Read_Double(f, &s.G) || !Read_Double(f, &s.alpha_T))
        return IO_FAILED;
    // The oldest blocks have one pair of strengths, which then applies to all three bands. Version
    // 1 adds the band values and version 2 the name.
    if (version <= 0) {
        s.fy1 = s.fy2 = s.fy3 = a;
        s.fu1 = s.fu2 = s.fu3 = b;
    } else if (!Read_Double(f, &s.fy1) || !Read_Double(f, &s.fu1) || !Read_Double(f, &s.fy2)
               || !Read_Double(f, &s.fu2) || !Read_Double(f, &s.fy3) || !Read_Double(f, &s.fu3)) {
        return IO_FAILED;
    }
    if (version >= 2) {
        if (!Read_Token(f, s.name, sizeof s.name))
            return IO_FAILED;
        Convert_Tilde_To_Blank(s.name);
    }
    // A block whose grade names nothing (and has no user values) is refused:
    // the record keeps what it had. A grade whose strengths are the record's
    // own takes them from the block, never from the record the block was read
    // over.
    if (!s.user_values && !Is_Known_Grade(s.kind, s.grade))
        return IO_FAILED;
    // Puts the block's first band in force before the check, because a grade the check has no
    // table values for is judged by what stands here.
    s.fy = s.fy1;
    s.fu = s.fu1;
    *m = s;
    // The strengths in force follow the values read; whether they suffice is
    // for the record's check to say, not for the reader.
    (void)Check_Material(m, 0.0, nullptr, 0, nullptr);
    return IO_OK;
}

namespace {

// The trimmed name; present when it has more than one character.
const char *Trimmed_Name(const MaterialRecord *m, char *buf, size_t size)
{
    std::snprintf(buf, size, "%s", m->name);
    Trim_Both_Ends(buf);
    return buf;
}

// Writes the heading line. With user values it ends at once, as "name, Stahlparameter:". For a
// grade it is put together from several calls and closed by the last one, for example "Stahlgüte
// S355  (name), Rechenparameter:".
void Print_Name_Header(const MaterialRecord *m, FILE *file, int values, const char *name, bool present)
{
    if (m->kind == MATERIAL_ALUMINIUM) {
        if (m->user_values) {
            Print_OLI_Text(file, "%s%s%sParameter:\n", OLI_Line_Prefix, present ? name : "", present ? ", " : "");
            return;
        }
        Print_OLI_Text(file, "%sLegierung %s, %s", OLI_Line_Prefix, Get_Alguete_Alloy(m->grade),
                       Get_Alguete_Temper(m->grade));
    } else {
        if (m->user_values) {
            Print_OLI_Text(file, "%s%s%sStahlparameter:\n", OLI_Line_Prefix, present ? name : "",
                           present ? ", " : "");
            return;
        }
        Print_OLI_Text(file, "%sStahlgüte %s", OLI_Line_Prefix, Get_Steel_Grade_Name(0, m->grade));
    }
    if (present)
        Print_OLI_Text(file, "  (%s)", name);
    if (m->kind != MATERIAL_ALUMINIUM && m->grade == STEEL_GRADE_STAINLESS)
        Print_OLI_Text(file, ", Edelstahl");
    Print_OLI_Text(file, "%s\n", values ? ", Rechenparameter:" : "");
}

// Prints only the values selected in flags. The suffix goes into the index of the symbol, so that
// several materials in one list can be told apart.
void Print_Beta_E(const MaterialRecord *m, FILE *file, int flags, const char *suffix)
{
    if (flags & MATERIAL_SEL_BETA_W)
        Print_OLI_Text(file, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n", OLI_Line_Prefix, suffix,
                       m->beta_w);
    if (flags & MATERIAL_SEL_E)
        Print_OLI_Text(file, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, suffix, m->E);
}

void Print_Strengths_In_Force(const MaterialRecord *m, FILE *file, const char *suffix)
{
    Print_OLI_Text(file, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, suffix, m->fy);
    Print_OLI_Text(file, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, suffix, m->fu);
}

// Aluminium: the header and, for user values or with the values flag, the
// strengths.
void Print_Aluminium(const MaterialRecord *m, FILE *file, int flags, int values, const char *suffix,
                     const char *name, bool present)
{
    Print_Name_Header(m, file, values, name, present);
    // A named grade without the values flag is fully described by its heading.
    if (!m->user_values && !values)
        return;
    // The indent is global to the print list, so the same 0.3 has to be taken off again before the
    // function is left.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    Print_OLI_Text(file, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", OLI_Line_Prefix, m->fy);
    Print_OLI_Text(file, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, suffix, m->fu);
    if (flags & MATERIAL_SEL_E)
        Print_OLI_Text(file, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", OLI_Line_Prefix, suffix, m->E);
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

} // namespace

// Prints the strengths in force, that is, for the thickness last checked. Kinds other than steel
// and aluminium print nothing.
void Print_Material(const MaterialRecord *m, FILE *file, int flags, int values, const char *suffix)
{
    if (!m || !file)
        return;
    if (!suffix)
        suffix = "";
    char name[sizeof m->name];
    Trimmed_Name(m, name, sizeof name);
    // A name of a single character counts as no name.
    bool present = std::strlen(name) > 1;
    if (m->kind == MATERIAL_ALUMINIUM) {
        Print_Aluminium(m, file, flags, values, suffix, name, present);
        return;
    }
    if (m->kind != MATERIAL_STEEL_TABLE && m->kind != MATERIAL_STEEL_CATALOGUE)
        return;
    Print_Name_Header(m, file, values, name, present);
    if (!m->user_values && !values)
        return;
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    Print_Strengths_In_Force(m, file, suffix);
    Print_Beta_E(m, file, flags, suffix);
    if (flags & MATERIAL_SEL_ALPHA_T)
        Print_OLI_Text(file, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n", OLI_Line_Prefix,
                       suffix, m->alpha_T, OLI_Mult_Dot);
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// Prints the strengths of all three thickness bands in place of those in force. Kinds without
// bands are passed on to Print_Material.
void Print_Material_Bands(const MaterialRecord *m, FILE *file, int flags, int values, const char *suffix)
{
    if (!m || !file)
        return;
    if (!suffix)
        suffix = "";
    if (m->kind != MATERIAL_STEEL_TABLE && m->kind != MATERIAL_STEEL_CATALOGUE) {
        Print_Material(m, file, flags, values, suffix);
        return;
    }
    char name[sizeof m->name];
    Trimmed_Name(m, name, sizeof name);
    Print_Name_Header(m, file, values, name, std::strlen(name) > 1);
    if (!m->user_values && !values)
        return;
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    if (m->grade > 25) {
        Print_Strengths_In_Force(m, file, suffix);
    } else {
        // Starts from the record's own bands, which is what user values need; for a grade they are
        // replaced by table or catalogue values, so the output does not depend on the last check.
        double fy[3] = {m->fy1, m->fy2, m->fy3}, fu[3] = {m->fu1, m->fu2, m->fu3};
        if (!m->user_values && m->grade >= 0) {
            if (m->kind == MATERIAL_STEEL_TABLE) {
                // The index is within the table: grades above 25 were dealt with before and
                // negative ones are excluded just above.
                const SteelGradeRow &g = Steel_Grade_Table[m->grade];
                fy[0] = g.fy40;
                fu[0] = g.fu40;
                fy[1] = fy[2] = g.fy80;
                fu[1] = fu[2] = g.fu80;
            } else if (m->grade <= 10) {
                int id = Get_Stguete_Id_Of_Grade(m->grade);
                fy[0] = Get_Stguete_Fy(id, 40.0);
                fy[1] = Get_Stguete_Fy(id, 80.0);
                fy[2] = Get_Stguete_Fy(id, 81.0);
                fu[0] = fu[1] = fu[2] = Get_Stguete_Row(id)->fu;
            } else {
                // A catalogue grade above 10 is not looked up, so the strengths in force stand in
                // for each band.
                fy[0] = fy[1] = fy[2] = m->fy;
                fu[0] = fu[1] = fu[2] = m->fu;
            }
        }
        // The three calls make up one line; only the last ends it.
        Print_OLI_Text(file, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm²,  ", OLI_Line_Prefix, suffix, fy[0]);
        Print_OLI_Text(file, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm²,  ", suffix, fy[1]);
        Print_OLI_Text(file, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", suffix, fy[2]);
        Print_OLI_Text(file, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm²,  ", OLI_Line_Prefix, suffix, fu[0]);
        Print_OLI_Text(file, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm²,  ", suffix, fu[1]);
        Print_OLI_Text(file, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", suffix, fu[2]);
    }
    Print_Beta_E(m, file, flags, suffix);
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}
