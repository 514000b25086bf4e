// Descriptions of a section check in the print list.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secchkdesc.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbnchw.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/seccheck/secchkdata.h"
#include "kvixextr/seccheck/secchkflag.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secmethod.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/seccheck/tsvgen.h"

namespace {

// Writes the German description of a section check (material, section geometry and values, method,
// buckling lengths) piece by piece to a settable stream. Print_Check_Section gets its records as
// arguments; the other print functions fetch request, data and name for an object id through the
// installed hook, so both stream and hook must be set before they print. Section values are
// calculated first and then read from the shared DWQB_Values. Nothing is written while the stream
// is null, which is its state at the start and after a reset.
FILE *description_stream = nullptr;

// The hook tables: three runs of 16, 16 and 14 slots; the hook is the last
// slot of the third run.
void *hook_slots_1[16];
void *hook_slots_2[16];
// 13 slots here and check_hook after them make up the 14 of the third run.
void *hook_slots_3[13];
CheckHookFunction check_hook = nullptr;

// The formats put one more blank before it, so a line starting with " %s" is indented by three
// blanks.
const char *const PREFIX = "  ";
const char *const SYM_ALPHA = "║";
const char *const SYM_BETA = "╗";
const char *const SYM_GAMMA = "└";
const char *const SYM_SIGMA = "╠";
const char *const SYM_TAU = "Í";
const char *const SYM_AXIS_1 = "┴";
const char *const SYM_AXIS_2 = "Ë";
const char *const SYM_HALF_WIDTH = "¢"; // relative eccentricity of a flange
// 180/pi, for angles kept in radians and printed in degrees.
constexpr double DEGREES = 57.29577951308232;
constexpr double INV_SQRT3 = 0.5773502691896258;

// Result of the latest out() call, not a sum over a description. The print functions that return a
// value set it to 0 on entry and hand it back, so 0 also tells that nothing was written.
int last_write = 0;

// The format attribute lets the compiler check the arguments against the format; it matters here
// because the formats are long and mix strings, ints and doubles.
void out(const char *format, ...) __attribute__((format(printf, 1, 2)));
void out(const char *format, ...)
{
    // Leaves last_write as it was, so a function that has just set it to 0 returns 0 without a
    // stream.
    if (!description_stream)
        return;
    va_list ap;
    va_start(ap, format);
    last_write = Print_Check_Stream_V(description_stream, format, ap);
    va_end(ap);
}

// Indexed by the section kind of the request, 0 to 16. A new kind needs an entry here, a larger
// bound in type_name and a geometry case in Print_Check_Section.
const char *const TYPE_NAMES[17] = {"?????",         "I-Querschnitt",       "T-Querschnitt",
                                     "U-Querschnitt", "M-Querschnitt",       "L-Querschnitt",
                                     "Z-Querschnitt", "Rohr",                "doppeltsymm. Kasten",
                                     "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen",
                                     "Rundstahl",     "allg. I-Querschnitt", "gedrehter I-Querschnitt",
                                     "Hohlkasten",    "Trapezprofil"};

const char *type_name(int kind)
{
    // Kinds outside the table, such as -1 or 17, get the same text as kind 0.
    return kind >= 0 && kind <= 16 ? TYPE_NAMES[kind] : "?????";
}

// Turns the section kind into the type number shown to the user; kinds not listed keep their
// number. The result cannot be turned back into a kind: in the plane case kinds 2 and 4 both print
// as 2.
int type_number(int kind, int three_d)
{
    if (three_d) {
        // In 3D three kinds change places: 11 prints as 12, 12 as 13 and 13 as 11.
        switch (kind) {
        case 12: return 13;
        case 13: return 11;
        case 11: return 12;
        default: return kind;
        }
    }
    switch (kind) {
    case 4: return 2;
    case 7: return 8;
    case 8: return 6;
    case 9: return 4;
    case 10: return 5;
    case 11: return 9;
    case 12: return 10;
    case 13: return 3;
    case 14: return 7;
    default: return kind;
    }
}

// The profile name of a section name: from its fifth character, trimmed, at
// most 36 characters.
void profile_name(const char *name, char out_name[37])
{
    // Set first, so that a null name or one of four characters or fewer yields an empty string.
    out_name[0] = 0;
    if (!name || std::strlen(name) <= 4)
        return;
    const char *s = name + 4;
    while (*s == ' ')
        s++;
    // The length is cut to 36 before the trailing blanks are dropped, so blanks that end up at the
    // cut go too. "-   HEA 200 " becomes "HEA 200". With the closing zero the result fits the 37
    // characters of the buffer.
    size_t n = std::strlen(s);
    if (n > 36)
        n = 36;
    while (n > 0 && s[n - 1] == ' ')
        n--;
    std::memcpy(out_name, s, n);
    out_name[n] = 0;
}

// The name of the imported section that a section name ("    #Q<position>")
// refers to; "?????" when there is none.
const char *imported_name(const char *name)
{
    // atoi reads the digits right after "#Q" and stops at the first other character: "    #Q3"
    // looks up position 3. Without "#Q" no lookup is made.
    const char *q = std::strstr(name, "#Q");
    const char *n = q ? Get_Qimport_Section_Name(Get_Qimport_Section_By_Index(std::atoi(q + 2))) : nullptr;
    return n ? n : "?????";
}

// The upper 16 bits of the first option word hold flags (0x20000 and 0x40000 are tested in
// Print_Check_Method_Description) and must be masked off before comparing: 0x20001 is code 1. Null
// options count as code 0.
int code_set_of(const int *options)
{
    return options ? options[0] & 0xffff : 0;
}

// The section values of the request (mode as chosen per check); 0 when they
// are there.
int section_values(const SectionRequest *request, const char *name, const SectionCheckData *data, int three_d)
{
    // The callers read DWQB_Values right after this call and take a positive result as failure.
    // Since those values are shared, another section calculated in between would change what they
    // print.
    const int mode = Resolve_Section_Values_Mode(request->kind, three_d);
    return Calc_Section_Values_No_Offset(request, name, &data->dims, mode, nullptr, nullptr);
}

// f_y of the check (N/mm²) for the largest wall thickness t_max (mm).
double check_fy(const int *options, int grade, double t_max)
{
    // Without options there is no code to look the grade up in, so the yield strength of S235 is
    // used.
    if (!options)
        return 235.0;
    const int code = code_set_of(options);
    return Get_Check_Fy(options, Make_Grade_Id_For_Code(code, grade), t_max);
}

// Null options read as EN 1993 here, although code_set_of gives 0 for them, the value that stands
// for DIN 18800. The null test must therefore come before the switch.
const char *code_text(const int *options)
{
    if (!options)
        return " (EN 1993)";
    switch (code_set_of(options)) {
    case 1: return " (EN 1993)";
    case 2: return " (EN 1999)";
    case 0: return " (DIN 18800)";
    default: return " (?????" ")";
    }
}

// The pointers are borrowed from the hook and are not released here. After hook_records has
// succeeded none of them is null.
struct HookRecords {
    const SectionRequest *request = nullptr;
    const SectionCheckData *data = nullptr;
    const char *name = nullptr;
};

// Fails when no hook is set, when the hook returns 0, or when it leaves the request or the data
// null; r is then unchanged. A missing name is no failure and becomes "", so callers may look at
// name[0] without a test.
bool hook_records(int object_id, HookRecords *r)
{
    const void *a = nullptr, *b = nullptr, *c = nullptr;
    if (!Call_Check_Hook(object_id, &a, &b, &c) || !a || !b)
        return false;
    r->request = static_cast<const SectionRequest *>(a);
    r->data = static_cast<const SectionCheckData *>(b);
    r->name = c ? static_cast<const char *>(c) : "";
    return true;
}

// The limitation lines of the plastic methods.
void print_limitation(int methods, int code_set, double alpha_1, double alpha_2)
{
    const bool en = code_set == 1 || code_set == 2;
    // With the limitation switched off no factors are printed, and the EN wording leaves out the
    // DIN element number.
    if (methods & SECMETH_NO_EL755) {
        out(en ? " %s Keine Begrenzung der Grenzbiegemomente.\n"
               : " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
            PREFIX);
        return;
    }
    // 0.8 * alpha is alpha / 1.25: a shape factor of 1.5 gives 1.2. At 1.25 the product is 1.0, so
    // the factor passes the limit without a jump and does not fall below 1.
    const double c1 = alpha_1 > 1.25 ? 0.8 * alpha_1 : 1.0, c2 = alpha_2 > 1.25 ? 0.8 * alpha_2 : 1.0;
    out(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", PREFIX);
    out("  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", SYM_GAMMA, SYM_AXIS_1, c1, SYM_GAMMA, SYM_AXIS_2, c2);
}

// Starts with ":" because the caller has left its method line open; the call ends that line and
// adds the one with the strengths in N/mm².
void print_values_line(double gamma_M, double f_y_d, double tau_r_d)
{
    out(":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f N/mm²,  %s╬\\R,d╬r = %.2f N/mm²\n", PREFIX, SYM_GAMMA,
        gamma_M, f_y_d, SYM_TAU, tau_r_d);
}

// The stress kinds of an elastic method word, after ",  Ausnutzung aus ".
void print_stress_kinds(int methods)
{
    // Without one of these bits the phrase is left out and the caller's line simply goes on.
    if (!(methods & 0x31c))
        return;
    out(",  Ausnutzung aus ");
    // Empty until a stress has been printed, so that commas stand just between the entries,
    // whichever of them comes first.
    const char *sep = "";
    if (methods & SECMETH_SIGMA) {
        out("%s%s", sep, SYM_SIGMA);
        sep = ", ";
    }
    if (methods & SECMETH_TAU) {
        out("%s%s", sep, SYM_TAU);
        sep = ", ";
    }
    if (methods & SECMETH_SIGMA_V)
        out("%s%s╬\\v╬r", sep, SYM_SIGMA);
}

// Plastic limit forces of the parts of the partial-internal-forces method.
void print_part_limits(int part_type, const float *b, double f_y_d, double tau_r_d)
{
    // N/mm² times 1000 is kN/m², so that with lengths in m the forces come out in kN and the
    // moments in kNm.
    const double fy = f_y_d * 1000.0, tr = tau_r_d * 1000.0;  // kN/m²
    // Counts the part block from 1 and turns cm into m: m(9) is b[8] * 0.01.
    auto m = [&](int i) { return b[i - 1] * 0.01; };
    // Sections of two or three plates: width and thickness stand at b[8] and b[9] for the upper
    // plate, b[10] and b[11] for the web, b[12] and b[13] for the lower one. A plate with a zero
    // width or thickness is absent and gets no line.
    if (part_type == 2 || part_type == 3) {
        double sum = 0.0;
        for (int i : {9, 11, 13})
            if (b[i - 1] > 0.0f && b[i] > 0.0f)
                sum += b[i - 1] * std::pow(b[i], 3);
        // The sum of w * t³ is in cm⁴, while plate() works in m⁴; the 1e8 makes up for that, so
        // the shares of the plates present add up to 1. A zero sum gives shares of 0 instead of a
        // division by zero.
        const double r_t = sum != 0.0 ? 1e8 / sum : 0.0;
        out(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", PREFIX);
        // Limit forces of one plate with width w and thickness t. For w = 0.2 m, t = 0.01 m and
        // 235000 kN/m², N is 0.002 * 235000 = 470 kN and the bending moment w / 4 * N = 23.5 kNm.
        // The share is the plate's part of the torsion constant.
        auto plate = [&](int i, double &v, double &mxp, double &n, double &mp, double &share) {
            const double w = m(i), t = m(i + 1);
            v = w * t * tr;
            mxp = t * t * (2.0 * w - t) / 4.0 * tr;
            n = w * t * fy;
            mp = w / 4.0 * n;
            share = w * t * t * t * r_t;
        };
        double v, mxp, n, mp, share;
        if (b[8] > 0.0f && b[9] > 0.0f) {
            plate(9, v, mxp, n, mp, share);
            // The last value is the sideways offset of the plate's centre from the web's centre,
            // divided by half the plate's width: 5 cm on a plate 20 cm wide gives 0.5, and 0 is a
            // centred plate. The 0.01 brings the offset to m like m(9).
            out(" %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  "
                "I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n",
                PREFIX, v, mxp, n, mp, share, SYM_HALF_WIDTH, 2.0 * (b[2] - b[0]) * 0.01 / m(9));
        }
        if (b[10] > 0.0f && b[11] > 0.0f) {
            plate(11, v, mxp, n, mp, share);
            out(" %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  "
                "I╬\\T,s╬r/I╬\\T╬r = %.2f\n",
                PREFIX, v, mxp, n, mp, share);
        }
        if (b[12] > 0.0f && b[13] > 0.0f) {
            plate(13, v, mxp, n, mp, share);
            out(" %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  "
                "I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n",
                PREFIX, v, mxp, n, mp, share, SYM_HALF_WIDTH, 2.0 * (b[6] - b[0]) * 0.01 / m(13));
        }
    } else if (part_type == 1 || part_type == 14) {
        // Tube or round bar from outer diameter and wall thickness; a wall of half the diameter
        // makes ri zero and so covers the solid bar. With A = pi * a2 the shear force is 2 * A /
        // pi * tau, and 2.0943952 in the torsion moment is 2 * pi / 3.
        const double ra = m(11) / 2.0, ri = ra - m(12);
        const double a2 = ra * ra - ri * ri, a3 = ra * ra * ra - ri * ri * ri;
        out(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n", PREFIX,
            2.0 * a2 * tr, 2.0943952 * a3 * tr, M_PI * a2 * fy, 4.0 / 3.0 * a3 * fy);
    } else if (part_type == 15) {
        // A single flat plate. Both bending moments come from the same normal force, with lever
        // arms h / 4 and t / 4 for the two axes.
        const double h = m(11), t = m(12), n = h * t * fy;
        out(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  "
            "M╬\\z,pl╬r = %.2f kNm\n",
            PREFIX, h * t * tr, t * t * (2.0 * h - t) / 4.0 * tr, n, h / 4.0 * n, t / 4.0 * n);
    }
}

} // namespace

// Returns the hook it replaces, so a caller can put it back afterwards; null removes the hook.
CheckHookFunction Set_Check_Hook(CheckHookFunction hook)
{
    const CheckHookFunction old = check_hook;
    check_hook = hook;
    return old;
}

// Without a hook the result is 0 and the three output pointers are not touched, so callers should
// set them beforehand, as hook_records does.
int Call_Check_Hook(int object_id, const void **request, const void **data, const void **name)
{
    return check_hook ? check_hook(object_id, request, data, name) : 0;
}

// Also drops the installed hook, after which the functions that go through hook_records print
// nothing until a new one is set.
void Reset_Check_Hook_Tables(void)
{
    for (void *&s : hook_slots_1)
        s = nullptr;
    for (void *&s : hook_slots_2)
        s = nullptr;
    for (void *&s : hook_slots_3)
        s = nullptr;
    check_hook = nullptr;
}

// Does not close the replaced stream but returns it; the caller can restore it and remains
// responsible for closing it.
FILE *Set_Section_Check_Description_Stream(FILE *stream)
{
    FILE *old = description_stream;
    description_stream = stream;
    return old;
}

FILE *Get_Section_Check_Description_Stream(void)
{
    return description_stream;
}

// Forgets the stream without closing it and removes the hook; both must be set again before the
// next description.
void Reset_Check_Description_State(void)
{
    description_stream = nullptr;
    Reset_Check_Hook_Tables();
}

// Prints what the section is, then its calculated values. A positive result of the value
// calculation is returned at once and nothing is printed; otherwise the return value is that of
// the last write. Options may be null, and a null name counts as empty.
int Print_Check_Section(const int *options, int unused, const SectionRequest *request, const SectionCheckData *data,
                        const char *name, int three_d)
{
    (void)unused;
    last_write = 0;
    if (!request || !data)
        return 0;
    if (!name)
        name = "";
    // A negative kind has no section model to calculate; its few values come straight from the
    // dimensions.
    if (request->kind >= 0) {
        const int r = section_values(request, name, data, three_d);
        if (r > 0)
            return r;
    }
    (void)Select_Section_Check_Symbols(code_set_of(options));
    const float *f = data->dims.k;
    // Here the dimensions are in m² and m³, unlike the cm of the typed sections: 0.00538 m² prints
    // as 53.8 cm². The section moduli may carry a sign, which fabs removes. No value lines follow,
    // since DWQB_Values was not calculated for this section.
    if (request->kind < 0) {
        out("Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n",
            f[0] * 1e4, std::fabs(f[2]) * 1e6, std::fabs(f[3]) * 1e6);
        return last_write;
    }
    // Tested before the record number, so an imported section is shown under its imported name
    // whatever record number it carries.
    if (request->kind == 99) {
        out("Benutzerdefinierter Querschnitt aus 7K-VANO: %s\n", imported_name(name));
    } else if (request->record_number > 0) {
        char pname[37];
        profile_name(name, pname);
        out("Profil %s", pname);
        // In 3D the leading '-' is reported as a turned section; in the plane case the same sign
        // tells the bending axis, z with it and y without it or with an empty name.
        if (three_d) {
            if (name[0] == '-')
                out(" (90° gedreht)");
        } else {
            out(", Biegung um die %s-Achse", name[0] == '-' ? "z" : "y");
        }
        out("\n");
    } else {
        const int kind = request->kind;
        if (three_d)
            out("Querschnitts-Typ S%d", type_number(kind, 1));
        else
            out("Querschnitts-Typ %d", type_number(kind, 0));
        out(":  %s\n %sQuerschnittsgeometrie:  ", type_name(kind), PREFIX);
        // The order of the dimensions in f depends on the kind, so an index has no fixed meaning
        // across the cases: the web thickness s is f[2] for kind 1 but f[3] for kind 13.
        switch (kind) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 14:
            out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", f[0], f[2], f[1], f[3]);
            break;
        case 7:
            // f[0] is the outer diameter and f[2] the wall: 10 cm and 0.5 cm print as radii 5.0
            // and 4.5.
            out("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", f[0] / 2.0, f[0] / 2.0 - f[2]);
            break;
        case 8:
            // f[6] holds twice the printed web thickness, hence the halving here and in the next
            // two cases.
            out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm", f[7], f[6] / 2.0, f[4],
                f[2], f[5]);
            break;
        case 9:
            out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                f[7], f[6] / 2.0, f[4], f[2], f[5], PREFIX, f[0], f[3], f[1]);
            break;
        case 10:
            out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                "t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                f[7], f[6] / 2.0, f[4], f[2], f[5], PREFIX, f[3], f[1]);
            break;
        case 11:
            out("h = %.1f cm,  b = %.1f cm", f[0], f[1]);
            break;
        case 12:
            out("d = %.1f cm", f[0]);
            break;
        case 13:
            out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  "
                "t╬\\u╬r = %.1f cm",
                f[0], f[3], f[4], f[1], f[5], f[2]);
            break;
        case 15: // overhangs beyond the webs' faces
            // f[6] and f[7] reach to the middle of the web, so half its thickness comes off: 10 cm
            // with a web of 1 cm prints as 9.5 cm.
            out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
                "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                f[0], f[3], f[1], f[6] - f[3] / 2.0, f[4], PREFIX, f[2], f[7] - f[3] / 2.0, f[5]);
            break;
        case 16:
            out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.1f cm", f[0], f[3],
                f[1], f[4], f[2]);
            break;
        default:
            out("?????");
            break;
        }
        out("\n");
        // Kind 0 has no geometry to describe, so its value lines are left out as well.
        if (kind == 0)
            return last_write;
    }
    // Filled by section_values at the start of this function; the paths that reach this point have
    // a kind of 0 or more and passed that calculation.
    const double *v = DWQB_Values.v;
    out(" %sQuerschnittswerte:  ", PREFIX);
    if (three_d)
        out("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n", v[SV_A],
            v[SV_IY], v[SV_IZ], v[SV_IYZ]);
    else
        out("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", v[SV_A], v[SV_IY]);
    // Principal axes get their own line when they are turned by more than 0.001 rad, about 0.06
    // degrees; below that they would repeat the values above.
    if (std::fabs(v[SV_ALPHA]) > 0.001)
        out(" %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n",
            PREFIX, SYM_AXIS_1, v[SV_I1], SYM_AXIS_2, v[SV_I2], SYM_ALPHA, v[SV_ALPHA] * DEGREES);
    out(" %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n", PREFIX, v[SV_IT],
        v[SV_IW]);
    return last_write;
}

// Prints the material line, the section through Print_Check_Section, and then the input values of
// the plate interaction or of the partial-internal-forces method. Returns 0 without a stream or
// without records from the hook.
int Print_Check_Material_And_Section(const int *options, int object_id, int three_d)
{
    last_write = 0;
    HookRecords h;
    if (!description_stream || !hook_records(object_id, &h))
        return 0;
    const SectionRequest *request = h.request;
    const SectionCheckData *data = h.data;
    const int code = code_set_of(options);
    const int methods = Select_Section_Check_Methods(options, request, h.name, data, three_d);
    const int grade = Make_Check_Grade_Id(options, request->grade_id);
    // Stays 0 for a section without model or when the values cannot be calculated; the strength is
    // then looked up for thickness 0. The calculated value is in cm, so 1.5 becomes 15 mm.
    double t_max = 0.0;
    if (request->kind >= 0 && section_values(request, h.name, data, three_d) <= 0)
        t_max = DWQB_Values.v[SV_TMAX] * 10.0;
    const double fy = options ? Get_Check_Fy(options, grade, t_max) : 235.0;
    out(" %sMaterial%s", PREFIX, code_text(options));
    out(":  %s %s,  t╬\\max╬r = %.0f mm", options && code == 2 ? "Aluminium" : "Stahl",
        options ? Get_Check_Grade_Name(options, grade) : "?????", t_max);
    // The material line is still open here. The fire text begins with a line break and shows the
    // reduction, for example 235 * 0.78 = 183.30 N/mm², while the other branch completes the line
    // with the unreduced strength.
    if (methods & SECMETH_FIRE)
        out("\n %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f N/mm² = "
            "%.2f N/mm²\n",
            PREFIX, data->fire_temperature, fy, data->k_y_theta, fy * data->k_y_theta);
    else
        out(",  f╬\\y,k╬r = %.0f N/mm²\n", fy);
    // Print_Check_Section sets last_write to 0 and leaves it so when it stops early. The saved
    // value keeps the result from claiming that nothing was written although the material line
    // was.
    const int material_write = last_write;
    (void)Print_Check_Section(options, 0, request, data, h.name, three_d);
    if (last_write == 0)
        last_write = material_write;
    const float *p = data->plate;
    // What p[0] to p[3] mean depends on the interaction number, and the unit factors follow: p[3]
    // is a section modulus (1e6 to cm³) in case 1 but a length (100 to cm) in case 2.
    if (methods & SECMETH_INTERACTION) {
        const int kind = request->plate_kind;
        out(" %sInteraktionsbedingung %d:", PREFIX, kind);
        switch (kind) {
        case 1:
            out("  Biegung um y-Achse - doppeltsymmetrische I-Profile");
            out("\n %sInteraktionswerte:  ", PREFIX);
            out("A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r", p[0] * 1e4, p[1] * 100.0,
                p[2] * 100.0, p[3] * 1e6);
            break;
        case 2:
            out("  Biegung um y-Achse - einfachsymmetrisch");
            out("\n %sInteraktionswerte:  ", PREFIX);
            out("A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm",
                p[0] * 1e4, p[1] * 1e4, p[2] * 1e4, p[3] * 100.0);
            break;
        case 3:
            out("  Biegung um y-Achse - doppeltsymmetrisch");
            out("\n %sInteraktionswerte:  ", PREFIX);
            out("A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", p[0] * 1e4, p[1] * 1e4,
                p[2] * 100.0);
            break;
        case 4:
            out("  Biegung um z-Achse - doppeltsymmetrisch");
            out("\n %sInteraktionswerte:  ", PREFIX);
            out("A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", p[0] * 1e4, p[1] * 1e4,
                p[2] * 100.0);
            break;
        case 5:
            out("  Biegung um y- und z-Achse - Kreisring");
            out("\n %sInteraktionswerte:  ", PREFIX);
            out("d╬\\M╬r = %.1f cm,  t = %.1f cm", p[0] * 100.0, p[1] * 100.0);
            break;
        default:
            out("\n %sInteraktionswerte:  ", PREFIX);
            break;
        }
        // p[4] has the same place in all cases; kN/m² times 0.001 is N/mm², so 235000 prints as
        // 235.0.
        out(",  %s╬\\S╬r = %.1f N/mm²\n", SYM_BETA, p[4] * 0.001);
        // The interaction takes precedence: the part description below is not printed in addition.
        return last_write;
    }
    if (methods & SECMETH_TSV) {
        // The low four bits are the part type; the bits above them carry the redistribution option
        // used in Print_Check_Method_Description.
        const int part_type = Get_TSV_Part_Code(request, data) & 0xf;
        const float *b = Get_Part_Block(data);
        const double alpha = DWQB_Values.v[SV_ALPHA] * DEGREES;
        switch (part_type) {
        case 2:
        case 3:
            // Part types 2 and 3 are also the number of plates printed. Positions are given from
            // the web's centre, which is why b[0] and b[1] are subtracted below.
            out(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n",
                PREFIX, part_type, SYM_ALPHA, alpha);
            if (b[8] > 0.0f && b[9] > 0.0f)
                out(" %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n", PREFIX, b[8],
                    b[9], b[2] - b[0], b[3] - b[1]);
            if (b[10] > 0.0f && b[11] > 0.0f)
                out(" %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", PREFIX, b[10], b[11]);
            if (b[12] > 0.0f && b[13] > 0.0f)
                out(" %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n", PREFIX, b[12],
                    b[13], b[6] - b[0], b[7] - b[1]);
            break;
        case 14:
            // A bar counts as solid when the inner diameter is less than a hundred-thousandth of
            // the outer one, which allows for rounding in the floats. d = 5 with a wall of 2.5 is
            // solid; d = 10 with a wall of 1 prints as a ring of 10 and 8.
            if (b[10] * 0.00001 > b[10] - 2.0 * b[11])
                out(" %sRundstahl-Querschnitt:  d = %.2f cm\n", PREFIX, b[10]);
            else
                out(" %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", PREFIX, b[10],
                    b[10] - 2.0 * b[11]);
            break;
        case 15:
            out(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", PREFIX, b[10], b[11]);
            break;
        case 1:
            out(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", PREFIX, b[10], b[11]);
            break;
        default:
            break;
        }
        if (three_d)
            out(" %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", PREFIX, SYM_ALPHA,
                SYM_AXIS_1, b[14], SYM_ALPHA, SYM_AXIS_2, b[15]);
        else
            out(" %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", PREFIX, SYM_ALPHA, b[14]);
    }
    return last_write;
}

// Material line for a part known by its diameter alone. The diameter is plate[0], taken in cm here
// (2.0 prints as 20.0 mm), and serves as the thickness for the strength lookup; no section values
// are calculated.
int Print_Check_Material_Diameter(const int *options, int object_id)
{
    last_write = 0;
    HookRecords h;
    if (!description_stream || !hook_records(object_id, &h))
        return 0;
    const int code = code_set_of(options);
    // Just the low 16 bits of the grade id go in, and the id is then made anew for the code of the
    // options.
    const int grade = Make_Grade_Id_For_Code(code, h.request->grade_id & 0xffff);
    const double d = h.data->plate[0];
    const double fy = options ? Get_Check_Fy(options, grade, d * 10.0) : 235.0;
    out(" %sMaterial%s", PREFIX, code_text(options));
    out(":  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f N/mm²\n", options && code == 2 ? "Aluminium" : "Stahl",
        options ? Get_Check_Grade_Name(options, grade) : "?????", d * 10.0, fy);
    return last_write;
}

// Describes how the section is checked: fire reduction, plastic or elastic method with its design
// strengths, c/t limits and buckling lengths. The options come from the record, not from an
// argument; without a record the defaults for null options apply and gamma_M is 0.
void Print_Check_Method_Description(int object_id, const NchwdataRecord *record, int unused_1, int unused_2,
                                    int unused_3, int three_d)
{
    (void)unused_1, (void)unused_2, (void)unused_3;
    HookRecords h;
    if (!description_stream || !hook_records(object_id, &h))
        return;
    int options_store[2] = {0, 0};
    const int *options = nullptr;
    if (record) {
        // Two option words packed in one 64-bit value, the first in the low half. A first word of
        // 0 leaves options null, so the helpers use their defaults, such as 235 N/mm² for the
        // yield strength.
        const uint64_t both = Get_Nchw_Check_Kind_Flags_214(record);
        options_store[0] = static_cast<int>(both & 0xffffffffu);
        options_store[1] = static_cast<int>(both >> 32);
        if (options_store[0])
            options = options_store;
    }
    const int code = code_set_of(options);
    // -1 tells the symbol selection that there are no options, which code alone could not, being 0
    // in that case too.
    const SectionCheckSymbols *sym = Select_Section_Check_Symbols(options ? code : -1);
    const SectionRequest *request = h.request;
    const SectionCheckData *data = h.data;
    // Buckling about the third axis has no line in this description, so its bit is dropped.
    const int methods = Select_Section_Check_Methods(options, request, h.name, data, three_d) & ~SECMETH_BUCKLING_3;

    // The first double of the record, unless record 214 brings a positive third one: 1.0 first and
    // 1.1 third gives 1.1. It stays 0 when the record has none, and the divisions below test for
    // that.
    double gamma_M = 0.0;
    if (record && record->n_doubles >= 1) {
        gamma_M = record->doubles[0];
        if (record->id == 214 && record->n_doubles >= 3 && record->doubles[2] > 0.0)
            gamma_M = record->doubles[2];
    }
    double t_max = 0.0;
    if (request->kind >= 0 && section_values(request, h.name, data, three_d) <= 0)
        t_max = DWQB_Values.v[SV_TMAX] * 10.0;
    const double fy = check_fy(options, request->grade_id, t_max);
    const double k = (methods & SECMETH_FIRE) ? data->k_y_theta : 1.0;
    // 235 N/mm² with gamma_M 1.1 gives 213.6, and from it 123.3 N/mm² for shear. In fire the
    // strength is reduced before the division.
    const double f_y_d = gamma_M != 0.0 ? k * fy / gamma_M : 0.0;
    const double tau_r_d = INV_SQRT3 * f_y_d;

    if (methods & SECMETH_FIRE)
        out(" %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f N/mm² = %.2f "
            "N/mm²\n",
            PREFIX, data->fire_temperature, fy, data->k_y_theta, fy * data->k_y_theta);
    // This option bit leaves out the plastic methods and the c/t line. Because elastic starts as
    // true, the elastic heading is still printed.
    const bool no_sections = options && (options[0] & 0x20000);
    const bool en = code == 1 || code == 2;
    bool elastic = true;
    if (!no_sections) {
        const float *pb;
        elastic = false;
        // The tests run in order of precedence and the first method found is described, even if
        // the word holds bits of several. Elastic becomes true again when none of them is set.
        if (methods & SECMETH_INTERACTION) {
            out(en ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                   : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                PREFIX, request->plate_kind);
            out(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f N/mm²\n", SYM_GAMMA, gamma_M, SYM_BETA,
                gamma_M != 0.0 ? data->plate[4] / gamma_M * 0.001 : 0.0);
        } else if (methods & SECMETH_PLO) {
            pb = Get_Part_Block(data);
            out(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", PREFIX);
            // This bit of the part code means a fixed shear utilisation; without it pb[2] is the
            // tolerance of the iteration.
            if (Get_PLO_Part_Code(request, data) & 0x2)
                out(", ohne Iteration der Schubausnutzung");
            else
                out(", Iteration der Schubausnutzung (tol = %.3g)", pb[2]);
            print_values_line(gamma_M, f_y_d, tau_r_d);
            print_limitation(methods, code, pb[0], pb[1]);
        } else if (methods & SECMETH_TSV_EX) {
            pb = Get_Part_Block(data);
            out(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren", PREFIX);
            print_values_line(gamma_M, f_y_d, tau_r_d);
            print_limitation(methods, code, pb[0], pb[1]);
            (void)Print_TSV_Ex_Section_Lines(description_stream, 0, PREFIX);
        } else if (methods & SECMETH_TSV) {
            pb = Get_Part_Block(data);
            const int part_code = Get_TSV_Part_Code(request, data);
            // Bits 4 to 23 of the part code: 0x12 is part type 2 with option 1, redistribution.
            // Options other than 0 and 1 add no text.
            const int mode = (part_code >> 4) & 0xfffff;
            out(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren", PREFIX);
            if (mode == 0)
                out(" ohne Umlagerung");
            else if (mode == 1)
                out(" mit Umlagerung");
            print_values_line(gamma_M, f_y_d, tau_r_d);
            // For this method the shape factors stand at the end of the part block, behind the
            // plates, whereas the strain iteration and the extended method keep theirs in pb[0]
            // and pb[1].
            print_limitation(methods, code, pb[14], pb[15]);
            print_part_limits(part_code & 0xf, pb, f_y_d, tau_r_d);
        } else {
            elastic = true;
        }
    }
    if (elastic) {
        {
            if (code == 1)
                out(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", PREFIX, SYM_GAMMA, gamma_M);
            else if (code == 2)
                out(" %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f", PREFIX, SYM_GAMMA,
                    gamma_M, Get_Alu_Yield_Criterion_C());
            else
                out(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", PREFIX, SYM_GAMMA, gamma_M);
            // The heading is still open, so stress kinds and local plastification can extend it;
            // the line break after them closes it in each case.
            print_stress_kinds(methods);
            if (methods & (SECMETH_EL747 | SECMETH_EL749 | SECMETH_EL750)) {
                out("\n %sÖrtlich begrenzte Plastizierung nach ", PREFIX);
                const char *sep = "";
                if (methods & SECMETH_EL747) {
                    out("%sEl. 747", sep);
                    sep = ", ";
                }
                if (methods & SECMETH_EL749) {
                    out("%sEl. 749", sep);
                    sep = ", ";
                }
                if (methods & SECMETH_EL750)
                    out("%sEl. 750", sep);
            }
            out("\n");
        }
    }
    // The line appears with or without classification; "keine" is put in when the c/t bit is not
    // set.
    if (!no_sections)
        out(" %s%sGrenzwerte grenz (%s)\n", PREFIX, (methods & SECMETH_CT) ? "" : "keine ", sym->ct);
    // A second option bit ends the description before the buckling lines.
    if (options && (options[0] & 0x40000))
        return;
    // Lengths go from m to cm: a length of 4 m with beta 0.7 prints as 0.70 * 400 cm = 280 cm.
    const double by = data->beta_y, ly = data->l_y * 100.0, bz = data->beta_z, lz = data->l_z * 100.0;
    if (methods & SECMETH_BUCKLING_1) {
        if (three_d)
            out(" %sKnicken um die %s-Achse", PREFIX, SYM_AXIS_1);
        else
            out(" %sKnicken in der Ebene", PREFIX);
        out(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", SYM_BETA, by, ly, by * ly);
    }
    // Independent of the first axis, so one line, both or none may appear. In the plane case this
    // is buckling out of the plane.
    if (methods & SECMETH_BUCKLING_2) {
        if (three_d)
            out(" %sKnicken um die %s-Achse", PREFIX, SYM_AXIS_2);
        else
            out(" %sKnicken aus der Ebene heraus", PREFIX);
        out(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", SYM_BETA, bz, lz, bz * lz);
    }
}

// Prints just the elastic heading. Unlike Print_Check_Method_Description it takes the stress kinds
// from the option value in the check data and does not go through the method selection. Without a
// record it returns 0.
int Print_Check_Elastic_Header(int object_id, const NchwdataRecord *record)
{
    last_write = 0;
    HookRecords h;
    if (!record || !description_stream || !hook_records(object_id, &h))
        return 0;
    const int code = Get_Nchw_Check_Kind_Flags(record) & 0xffff;
    const double gamma_M = record->n_doubles >= 1 ? record->doubles[0] : 0.0;
    const int word = h.data->options[SECCHK_OPT_ELASTIC];
    // Code 1 reads the high half of the word, other codes the low half: 0x00050001 gives 5 (sigma
    // and sigma_v) for code 1 and 1 (sigma) otherwise.
    const int half = code == 1 ? (word >> 16) & 0xffff : word & 0xffff;
    // Bits 0, 1, 2 of the option value: sigma, tau, sigma_v.
    int methods = 0;
    if (half & 1)
        methods |= SECMETH_SIGMA;
    if (half & 2)
        methods |= SECMETH_TAU;
    if (half & 4)
        methods |= SECMETH_SIGMA_V;
    if (code == 1)
        out(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", PREFIX, SYM_GAMMA, gamma_M);
    else
        out(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", PREFIX, SYM_GAMMA, gamma_M);
    // The bits were translated into SECMETH flags above because this helper tests those and not
    // the numbering of the option value.
    print_stress_kinds(methods);
    out("\n");
    return last_write;
}
