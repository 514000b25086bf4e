// Cross-section class of a steel profile and the plate and shear buckling checks.
#include "stahl_ec3/profile/profclass.h"

#include <algorithm>
#include <cmath>

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/epsilon.h"
#include "nad/nadset.h"
#include "stahl_ec3/profile/profct.h"

namespace {

// One plate part of the classification and the group it belongs to.
struct CtPart {
    // Print_Part_Ct_Class prints the label in front of the class; an empty one, as for a flat or a
    // tube, leaves the bare class. SectionClassPart keeps just the pointer, so it has to be a
    // string literal or outlive the record.
    const char *label;
    double ct;
    int kind;
    // alpha and sigma come from Calc_Profile_Part_Stresses: a negative alpha marks an outstand
    // whose root is the more compressed end, and sigma is positive in compression.
    double alpha, sigma;
    // The index into SectionClassRecord::group: 0 the top flange or both flanges, 1 the bottom
    // flange, 2 the web, the bar or the tube wall.
    int group;  // 0, 1, 2
};

const char *verdict_of(double u)
{
    // Exactly 1.0 still passes; a NaN would compare false and pass too, so values that cannot be
    // judged have to arrive as a large number.
    return u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

bool one_sided(int kind)
{
    // These kinds go to u_side[0]; internal parts and tubes go to u_side[1].
    return kind == CT_PART_OUTSTAND || kind == CT_PART_ANGLE_H || kind == CT_PART_ANGLE_BH;
}

// The heading of the classification: epsilon and the class the utilisation
// is taken against; a round bar's stays open for its caller.
void print_class_heading(const SectionClassRecord &r, FILE *file, int level)
{
    // At level 1 the heading shrinks to the line naming the wanted class, and disappears when none
    // is wanted. Neither epsilon nor the label is printed then, and a round bar gets no open
    // heading.
    if (level == 1) {
        if (r.wanted_class > 0)
            Print_OLI_Text(file, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n", OLI_Line_Prefix, r.wanted_class);
        return;
    }
    Print_OLI_Text(file, "%sQuerschnittsklasse", OLI_Line_Prefix);
    if (!r.label.empty())
        Print_OLI_Text(file, "%s", r.label.c_str());
    Print_OLI_Text(file, " (¥ = %.2lf)", r.eps);
    if (r.wanted_class > 0)
        Print_OLI_Text(file, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", r.wanted_class);
    Print_OLI_Text(file, ": ");
    // A round bar has no plate parts: its heading stays open for what its
    // caller writes after it.
    if (!r.round)
        Print_OLI_Text(file, "\n");
}

// The plate parts of the profile's type with their c/t and stresses;
// returns how many.
int gather_ct_parts(const SteelProfile &p, double N, double M_y, double M_z, bool *note, CtPart (&parts)[5])
{
    double a_top = 0, a_bot = 0, a_web = 0, s_top = 0, s_bot = 0, s_web = 0;
    // A Z-section gets no stress analysis: its entries below carry alpha 1.0 and sigma 0.0, which
    // means the limits of uniform compression and no raise of the class-3 limit. The note then
    // keeps the caller's value.
    if (p.type != PROFILE_Z) {
        bool elastic = false;
        Calc_Profile_Part_Stresses(&p, &a_top, &a_bot, N, M_y, M_z, &a_web, &s_top, &s_bot, &s_web, &elastic);
        *note = elastic;
    }
    // A missing thickness gives a ratio of 0 instead of a division by zero. Calc_Part_Ct_Class
    // answers 0 for such a part, so it does not influence the class of its group.
    const double web_ct = p.t_w > 0.0 ? p.d_w / p.t_w : 0.0;
    const double top_ct = p.t_fo > 0.0 ? p.c_fo / p.t_fo : 0.0;
    const double bot_ct = p.t_fu > 0.0 ? p.c_fu / p.t_fu : 0.0;
    int n = 0;
    switch (p.type) {
    case PROFILE_FLAT:
        parts[n++] = {"", p.t_w > 0.0 ? p.h / p.t_w : 0.0, CT_PART_INTERNAL, a_web, s_web, 2};
        break;
    case PROFILE_ANGLE: {
        const bool unit = std::fabs(std::fabs(a_top) - 1.0) < 0.01 && std::fabs(std::fabs(a_web) - 1.0) < 0.01;
        const double h_t = p.t_w > 0.0 ? p.h / p.t_w : 0.0, b_t = p.t_fo > 0.0 ? p.b_fo / p.t_fo : 0.0;
        if (!unit) {
            parts[n++] = {"Schenkel 2", top_ct, CT_PART_OUTSTAND, a_top, s_top, 0};
            parts[n++] = {"Schenkel 1", web_ct, CT_PART_OUTSTAND, a_web, s_web, 2};
        } else {
            // The first condition takes the larger leg ratio, the second the mean of both. A leg
            // pair of 100 and 50 mm with 10 mm thickness gives 10 and 7.5, whose class-3 limits
            // are 15 and 11.5 times epsilon.
            parts[n++] = {"Bedingung 1", std::max(h_t, b_t), CT_PART_ANGLE_H, a_top, s_top, 0};
            parts[n++] = {"Bedingung 2", (b_t + h_t) / 2.0, CT_PART_ANGLE_BH, a_web, s_web, 2};
        }
        break;
    }
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        parts[n++] = {"Flansch oben", top_ct, CT_PART_OUTSTAND, a_top, s_top, 0};
        parts[n++] = {"Flansch unten", bot_ct, CT_PART_OUTSTAND, a_bot, s_bot, 1};
        parts[n++] = {"Steg", web_ct, CT_PART_INTERNAL, a_web, s_web, 2};
        break;
    case PROFILE_C: case PROFILE_U:
        // One entry stands for both flanges of a channel, with the c/t and the stresses of the top
        // flange; group 1 therefore stays 0.
        parts[n++] = {"Flansche", top_ct, CT_PART_OUTSTAND, a_top, s_top, 0};
        parts[n++] = {"Steg", web_ct, CT_PART_INTERNAL, a_web, s_web, 2};
        break;
    case PROFILE_RHS: case PROFILE_BOX:
        parts[n++] = {"Flansch oben", top_ct, CT_PART_INTERNAL, a_top, s_top, 0};
        parts[n++] = {"Flansch unten", bot_ct, CT_PART_INTERNAL, a_bot, s_bot, 1};
        parts[n++] = {"Stege", web_ct, CT_PART_INTERNAL, a_web, s_web, 2};
        break;
    case PROFILE_TUBE:
        parts[n++] = {"", p.t_w > 0.0 ? p.h / p.t_w : 0.0, CT_PART_TUBE, a_web, s_web, 2};
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        // The stem of a T is held by the flange at one end, so flange and web are both outstands
        // here, unlike the web of an I-section.
        parts[n++] = {"Flansch", top_ct, CT_PART_OUTSTAND, a_top, s_top, 0};
        parts[n++] = {"Steg", web_ct, CT_PART_OUTSTAND, a_web, s_web, 2};
        break;
    case PROFILE_Z:
        parts[n++] = {"Flansche", top_ct, CT_PART_OUTSTAND, 1.0, 0.0, 0};
        parts[n++] = {"Steg", web_ct, CT_PART_INTERNAL, 1.0, 0.0, 2};
        break;
    // Types without plate parts leave the count at 0, and the record ends with class 0.
    default:
        break;
    }
    return n;
}

// The limits the parts are classified with.
struct ClassLimits {
    // With 0 the parts are classified but get no utilisation.
    int wanted_class;
    // A gamma_M0 of 0 switches the raise of the class-3 limit off in Calc_Part_Ct_Class, and an E
    // of 0 selects the default modulus for epsilon.
    double fy, E, gamma_M0;
};

// One part's class into the record: its class line, the class of its
// group and the utilisations.
void take_part(SectionClassRecord &r, const char *label, int group, bool one_side, int cls, double u,
               const CtClassCheck &check)
{
    // The array is guarded, but the group class and the utilisations below are updated even for a
    // part that found no slot. A box, with three parts and two overhangs, fills five of the seven.
    if (r.parts < 7)
        r.part[r.parts++] = SectionClassPart{label, check};
    // The worst part decides for its group: a box flange of class 2 with an overhang of class 4
    // makes the group class 4. A part without compression has class 0 and changes nothing.
    r.group[group] = std::max(r.group[group], cls);
    r.u_ct = std::max(r.u_ct, u);
    double &side = r.u_side[one_side ? 0 : 1];
    side = std::max(side, u);
}

// Every part classified into the record; a compressed box flange's overhang
// beyond its web is classified as an outstand part of the flange's group.
void classify_parts(const SteelProfile &p, const CtPart *parts, int n, const ClassLimits &c, SectionClassRecord &r)
{
    for (int i = 0; i < n; i++) {
        const CtPart &part = parts[i];
        double u = 0.0;
        CtClassCheck check;
        const int cls = Calc_Part_Ct_Class(part.kind, c.wanted_class, &u, part.ct, c.fy, c.E, part.alpha,
                                           part.sigma, c.gamma_M0, &check);
        take_part(r, part.label, part.group, one_sided(part.kind), cls, u, check);
        // The overhang of a box flange beyond its web, when the flange is compressed.
        if (p.type == PROFILE_BOX && part.group < 2 && cls > 0) {
            // An overhang is taken from the width and thickness of its own flange. The web, group
            // 2, is excluded by the condition above, as are flanges whose class came out as 0.
            const double over = part.group == 0 ? p.b_uo : p.b_uu, th = part.group == 0 ? p.t_fo : p.t_fu;
            if (over > 0.001 && th > 0.0) {
                // The overhang counts as uniformly compressed (alpha 1.0) whatever the stress
                // gradient in the flange, but with the flange's largest compressive stress for the
                // raise. u and check can be reused because take_part has already copied the
                // flange's values.
                const int c2 = Calc_Part_Ct_Class(CT_PART_OUTSTAND, c.wanted_class, &u, over / th, c.fy, c.E, 1.0,
                                                  part.sigma, c.gamma_M0, &check);
                take_part(r, part.group == 0 ? "Überstand oben" : "Überstand unten", part.group, true, c2, u,
                          check);
            }
        }
    }
}

// The line of the whole section's class and its c/t utilisation.
void print_class_total(FILE *file, int level, int cls, double u_max)
{
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (level >= 1)
        Print_OLI_Text(file, "Gesamt: ");
    Print_OLI_Text(file, "Q-Klasse %d", cls);
    // A utilisation of 0 means that no class was wanted or nothing is compressed, so the line then
    // ends with the class.
    if (u_max > 0.001) {
        Print_OLI_Text(file, ",  ");
        if (level >= 1)
            Print_OLI_Text(file, "c/t-Ausnutzung ");
        Print_OLI_Text(file, "U╬\\c/t╬r = %.3lf", u_max);
        Print_OLI_Text(file, "  %s  1  %s╬r", Get_Sign_Le_Plain((float)u_max, 1.0f), verdict_of(u_max));
    }
    Print_OLI_Text(file, "\n");
}

} // namespace

SectionClassRecord Calc_Section_Class_Record(const SteelProfile *profile, double N, double M_y, double M_z,
                                             double gamma_M0, int no_relief, int use_E, int wanted_class,
                                             const char *label)
{
    SectionClassRecord r;
    if (!profile)
        return r;
    const SteelProfile &p = *profile;
    // Compression is positive, so this test on N also covers tension. The record goes back as
    // built: class 0 and no heading, hence nothing to print. An imported profile is turned away
    // whatever its forces.
    if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) || p.source == PROFILE_SOURCE_IMPORTED)
        return r;
    const double fy = p.material.fy, E = use_E ? p.material.E : 0.0;
    // Set before the returns for round bars, unclassified types and trapezoids, so their records
    // still print a heading although they hold no part lines.
    r.heading = true;
    r.round = p.type == PROFILE_ROUND;
    r.eps = Calc_Epsilon(fy, E, nullptr);
    r.wanted_class = wanted_class;
    r.label = label ? label : "";
    // A solid round bar has no slender plate part, so it is class 1 without any c/t check; its
    // utilisations stay 0.
    if (r.round) {
        r.group[2] = 1;
        r.cls = 1;
        return r;
    }
    // Zero fails the gamma_M0 test in Calc_Part_Ct_Class, which keeps every class-3 limit at its
    // basic value.
    if (no_relief)
        gamma_M0 = 0.0;
    // The -1 tells Calc_Section_Class to leave the caller's output variables untouched, which
    // differs from class 0, where zeros are written.
    if (p.type <= PROFILE_DEFAULT || p.type > PROFILE_TRAPEZOID) {
        r.cls = -1;  // no outputs
        return r;
    }
    if (p.type == PROFILE_TRAPEZOID)
        return r;
    CtPart parts[5];
    const int n = gather_ct_parts(p, N, M_y, M_z, &r.note, parts);
    classify_parts(p, parts, n, ClassLimits{wanted_class, fy, E, gamma_M0}, r);
    // The section takes the class of its worst group: groups 1, 2 and 3 give class 3.
    r.cls = std::max({r.group[0], r.group[1], r.group[2], 0});
    r.u_ct = Round_Utilisation(std::max(r.u_ct, 0.0));
    for (double &u : r.u_side)
        u = Round_Utilisation(std::max(u, 0.0));
    // The total needs a classified flange group. A flat or a tube has a single part line that
    // already says everything, and a T-section whose flange is in tension gets no total line
    // either.
    r.total = r.cls >= 1 && (r.group[0] >= 1 || r.group[1] >= 1);
    return r;
}

void Print_Section_Class(FILE *file, int level, const SectionClassRecord &r)
{
    if (!file)
        return;
    if (r.heading && level > 0)
        print_class_heading(r, file, level);
    // The note on alpha belongs to the detailed print, so a null file suppresses it up to level 1.
    Print_Profile_Part_Stress_Note(level > 1 ? file : nullptr, r.note);
    if (level > 0) {
        for (int i = 0; i < r.parts; i++) {
            // Print_Part_Ct_Class leaves its line open at every level, hence the line break after
            // it.
            Print_Part_Ct_Class(file, level, r.part[i].label, r.part[i].check);
            Print_OLI_Text(file, "\n");
        }
    }
    // This is the one piece also printed at level 0, where print_class_total drops its
    // introductory words.
    if (r.total)
        print_class_total(file, level, r.cls, r.u_ct);
}

int Calc_Section_Class(const SteelProfile *profile, double N, double M_y, double M_z, double gamma_M0, int no_relief,
                       int use_E, int *class_1, int *class_2, int *class_3, int wanted_class, double *u_ct)
{
    const SectionClassRecord r =
        Calc_Section_Class_Record(profile, N, M_y, M_z, gamma_M0, no_relief, use_E, wanted_class, nullptr);
    // For -1 the outputs keep what the caller put in, so a caller that reads them must initialise
    // them or test the answer first.
    if (r.cls >= 0) {
        if (class_1)
            *class_1 = r.group[0];
        if (class_2)
            *class_2 = r.group[1];
        if (class_3)
            *class_3 = r.group[2];
        if (u_ct)
            *u_ct = r.u_ct;
    }
    return r.cls;
}

int Calc_Section_Class_By_Support(const SteelProfile *profile, double N, double M_y, double M_z, double gamma_M0,
                                  int no_relief, int use_E, int wanted_class, double *u_one, double *u_both)
{
    const SectionClassRecord r =
        Calc_Section_Class_Record(profile, N, M_y, M_z, gamma_M0, no_relief, use_E, wanted_class, nullptr);
    // Unlike Calc_Section_Class, this writes its outputs even for a class of -1, as 0.
    if (u_one)
        *u_one = r.cls >= 0 ? r.u_side[0] : 0.0;
    if (u_both)
        *u_both = r.cls >= 0 ? r.u_side[1] : 0.0;
    return r.cls;
}

namespace {

int allowed_class(int method)
{
    return method > 0 ? 2 : 3;
}

// The verdict line of a plate buckling check: what, its class, the allowed one.
int plate_buckling_line(FILE *file, const char *format, int cls, int allowed)
{
    // Class 0, where nothing is compressed, passes. The result does not depend on the file, so a
    // call without print gives the same answer.
    const bool failed = cls > allowed;
    if (file) {
        // The format has to take the line prefix as a string first and the class as an integer
        // second.
        Print_OLI_Text(file, format, OLI_Line_Prefix, cls);
        if (failed) {
            Print_OLI_Text(file, " %s╬H>╬r%s ", Get_OLI_Red(), Get_OLI_Color_Reset());
            Print_OLI_Text(file, "%d", allowed);
            Print_OLI_Text(file, "  ê  genauer Nachweis erforderlich %s", Get_OLI_Alert());
        } else {
            Print_OLI_Text(file, " ¾ ");
            Print_OLI_Text(file, "%d", allowed);
            Print_OLI_Text(file, "  %s", Get_OLI_Ok());
        }
        Print_OLI_Text(file, "\n");
    }
    return failed ? 1 : 0;
}

void method_line(FILE *file, int level, int method)
{
    if (file && level > 1) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "Nachweisverfahren '%s' ê zul. Q-Klasse %d",
                       method > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", allowed_class(method));
        Print_OLI_Text(file, "\n");
    }
}

} // namespace

double Calc_Section_Ct_Utilisation(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_relief, int use_E, FILE *file, int level)
{
    // A negative method has to be caught here, since allowed_class would treat it like the elastic
    // one and allow class 3.
    if (method < 0 || !profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return 0.0;
    // The allowed class is the wanted class, so the utilisation is measured against the class-2
    // limits for the plastic method and the class-3 limits for the elastic one.
    const SectionClassRecord r =
        Calc_Section_Class_Record(profile, N, M_y, M_z, gamma_M0, no_relief, use_E, allowed_class(method), "");
    Print_Section_Class(file, level, r);
    return r.cls >= 0 ? r.u_ct : 0.0;
}

int Check_Profile_Plate_Buckling(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                                 double gamma_M0, FILE *file, int level)
{
    if (method < 0 || !profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return 0;
    method_line(file, level, method);
    // no_relief is 1, so a low stress cannot lift a class 4 part into class 3 here, and wanted
    // class 0 leaves the utilisations out. The class alone is compared with the allowed one.
    const int cls = Calc_Section_Class(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr);
    return plate_buckling_line(file, "%sPlattenbeulen: Q-Klasse des Profils %d", cls, allowed_class(method));
}

int Check_Web_Plate_Buckling(const SteelProfile *profile, int method, double N, double M_y, double M_z,
                             double gamma_M0, FILE *file, int level)
{
    if (method < 0 || !profile)
        return 0;
    method_line(file, level, method);
    // Starts at 0 because Calc_Section_Class writes nothing when it answers -1; the check then
    // passes with class 0.
    int web = 0;
    (void)Calc_Section_Class(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr);
    return plate_buckling_line(file, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", web, allowed_class(method));
}

int Check_Shear_Buckling(double h_p, double t_p, double fy, double E, FILE *file, int level)
{
    const NadEC3Params *nad = Get_NAD_EC3_Params();
    double eta = nad ? nad->ec3_8.eta : 1.0;
    // The negated comparison also catches a NaN; the second test catches infinity. Either would
    // otherwise spoil the limit.
    if (!(eta > 0.001) || !std::isfinite(eta))
        eta = 1.0;
    const double eps = Calc_Epsilon(fy, E, nullptr);
    // With epsilon 1 and eta 1.2 the limit is 60, so a panel of 500 by 8 mm with ratio 62.5 fails;
    // with eta 1.0 the limit is 72 and it passes.
    const double limit = 72.0 * eps / eta;
    // A thickness that is not positive becomes an infinite ratio, which the next line treats as
    // not judged and so as failed.
    const double ratio = t_p > 0.0 ? h_p / t_p : HUGE_VAL;
    // A NaN would make the comparison with the limit false and count as passed; asking for finite
    // values first turns that case into a failure.
    const bool judged = std::isfinite(ratio) && std::isfinite(limit) && eps > 0.0;
    const bool failed = !judged || ratio > limit + 0.001;
    if (file) {
        Print_OLI_Text(file, "%sSchubbeulen: ", OLI_Line_Prefix);
        Print_OLI_Text(file, "h╬\\p╬r/t╬\\p╬r = %.2lf", ratio);
        if (failed)
            Print_OLI_Text(file, " %s╬H>╬r%s ", Get_OLI_Red(), Get_OLI_Color_Reset());
        else
            Print_OLI_Text(file, " ¾ ");
        Print_OLI_Text(file, "72%s¥/┴ = %.2lf", OLI_Raised_Dot, limit);
        if (level > 1)
            Print_OLI_Text(file, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
        if (failed)
            Print_OLI_Text(file, "  ê  genauer Nachweis erforderlich %s", Get_OLI_Alert());
        else
            Print_OLI_Text(file, "  %s", Get_OLI_Ok());
        Print_OLI_Text(file, "\n");
    }
    return failed ? 1 : 0;
}

// The verdict uses u as passed, not the three printed decimals: 1.0004 prints as 1.000 but exceeds
// 1. A caller that wants both to agree passes a rounded value.
void Print_Ct_Utilisation_Line(FILE *file, const char *words, double u)
{
    Print_OLI_Text(file, "╬t");
    Print_OLI_Text(file, "%s", words);
    Print_OLI_Text(file, "Ausnutzung U╬\\c/t╬r");
    Print_OLI_Text(file, " = %.3lf", u);
    Print_OLI_Text(file, "  %s  1  %s╬r", Get_Sign_Le_Plain((float)u, 1.0f), verdict_of(u));
    Print_OLI_Text(file, "\n");
}
