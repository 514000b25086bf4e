// Check of a notched secondary beam: the sections at the ends of the notches
// and the full section behind them under the design forces of one load
// combination.
#include "stahl_ec3/gelenkanschl/gelnotch.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubro.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelforce.h"
#include "stahl_ec3/profile/profelast.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/profsketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char *const SIDE_NAME[2] = {"rechts", "links"};

// The five design forces of a section (N, Nmm).
struct NotchForces {
    double N, My, Mz, Vy, Vz;
};

bool all_small(const NotchForces &f)
{
    return std::fabs(f.N) <= 0.001 && std::fabs(f.My) <= 0.001 && std::fabs(f.Mz) <= 0.001 &&
           std::fabs(f.Vy) <= 0.001 && std::fabs(f.Vz) <= 0.001;
}

bool values_ok(SteelProfile *p)
{
    return Calc_Profile_Values(p, nullptr, 0, nullptr) == CHECK_PASSED;
}

// The stress check of one section: the profile's stress check, elastic or,
// with plastic, by the plastic method of the section check (partial internal
// forces), into its record. Forces in N and Nmm; report_ct: the c/t
// utilisations are reported (the full section's); account: the section
// check's account is kept for a print at level 2 and above.
ProfileStressCheck check_section_stress(const SteelProfile *p, double gamma_M0, int check, int plastic,
                                        const NotchForces &f, bool report_ct, bool account)
{
    ProfileStressInput in{};
    in.profile = p;
    in.gamma = gamma_M0;
    in.check = check;
    in.method = plastic ? 1 : 0;
    const double forces[8] = {f.N * 0.001, f.My * 1e-6, f.Mz * 1e-6, f.Vy * 0.001, f.Vz * 0.001, 0.0, 0.0, 0.0};
    for (int i = 0; i < 8; i++)
        in.forces[i] = forces[i];
    in.report_u_sigma = 1;
    in.report_u_ct = report_ct ? 1 : 0;
    return Check_Profile_Elastic_Stress(in, account);
}

// The profile of a section drawn beside the text.
void plot_section(FILE *file, const SteelProfile *p, int mirrored)
{
    ProfileSketch sketch;
    Clear_Profile_Sketch(&sketch);
    sketch.profile = p;
    sketch.fill_slot = Plot_Colour_Table.blue;
    sketch.line_slot = Plot_Colour_Table.black;
    sketch.mirror_top_bottom = mirrored;
    Set_Profile_Sketch_Size(5);
    (void)Plot_Profile_Sketch(&sketch, file, 0, 1, 1);
}

// The section as the stress check takes it: its plates alone, without the
// rolled profile's root fillets (the values of the copy keep them). False
// when its values cannot be computed.
bool as_checked(const SteelProfile &p, SteelProfile *out)
{
    Copy_Profile(&p, out);
    out->r = out->r2 = 0.0;
    return values_ok(out);
}

// The values of a cut section that the stress check rests on: the web strip
// (A, I_y and W_y about its middle) or the tee (A, z_s from the flange's
// outer edge, I_y, W_y at the stem's tip and at the flange's edge), without
// root fillets.
void print_section_values(FILE *file, const SteelProfile &p)
{
    const char *P = OLI_Line_Prefix;
    const double cm2 = 0.01, cm3 = 0.001, cm4 = 0.0001;
    if (p.type == PROFILE_FLAT) {
        Print_OLI_Text(file,
                       "%sStegstreifen: h = %.1lf mm,  t╬\\w╬r = %.2lf mm,  A = %.2lf cm²,  I╬\\y╬r = %.2lf cm╬/4╬r,  "
                       "W╬\\y╬r = I╬\\y╬r/(h/2) = %.2lf cm³\n",
                       P, p.h, p.t_w, p.A * cm2, p.I_y * cm4, p.h > 0.0 ? p.I_y / (p.h / 2.0) * cm3 : 0.0);
        return;
    }
    const double tip = p.h - p.z_s;
    Print_OLI_Text(file,
                   "%sT-Querschnitt ohne Ausrundungen: h = %.1lf mm,  A = %.2lf cm²,  z╬\\s╬r = %.1lf mm (von der "
                   "Außenkante des Flanschs),  I╬\\y╬r = %.2lf cm╬/4╬r\n",
                   P, p.h, p.A * cm2, p.z_s, p.I_y * cm4);
    Print_OLI_Text(file,
                   "%sW╬\\y,Steg╬r = I╬\\y╬r/(h - z╬\\s╬r) = %.2lf cm³ (Stegende),  W╬\\y,Flansch╬r = "
                   "I╬\\y╬r/z╬\\s╬r = %.2lf cm³ (Flansch)\n",
                   P, tip > 0.0 ? p.I_y / tip * cm3 : 0.0, p.z_s > 0.0 ? p.I_y / p.z_s * cm3 : 0.0);
}

// The sketch of a section as it is calculated (without root fillets); a
// mirrored tee also as it stands in the beam, beside the words that say so.
void sketch_section(FILE *file, const SteelProfile &p, int mirrored, int level)
{
    End_OLI_Para(file);
    const bool both = mirrored && p.type != PROFILE_FLAT && level >= 2;
    // the pair stands on one page: the second sketch stands below the words
    // beside the first (about 2.5 cm), each sketch about 5.5 cm high
    if (both)
        OLI_reserveSpaceCM(file, 8.5f);
    OLI_storeYPosition(file, 3);
    plot_section(file, &p, mirrored);
    if (!both)
        return;
    OLI_restoreYPosition(file, 3);
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 4.2f, 0.0f);
    Print_To_File(file, "%s", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\n\n\n\n\n\n gespiegelt  ê\n#END_OF_TEXT\n");
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 6.0f, 0.0f);
    plot_section(file, &p, 0);
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
}

// "Träger rechts:" or "Träger links:" when both sides are present.
void print_side_header(FILE *file, const GelenkanschlModel &m, int s, int level)
{
    if (!file || !m.side[0].present || !m.side[1].present)
        return;
    Print_OLI_Text(file, "%s%s╬_Träger %s:╬r\n", OLI_Line_Prefix, level >= 2 ? "╬H" : "", SIDE_NAME[s]);
    if (level >= 2)
        Add_OLI_Space_Before(0.3);
}

// The moment at the section, as it is moved from the reference point.
void print_moment(FILE *file, int s, int T, const NotchForces &f, double dx, double dz)
{
    const char *P = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    const int i = s + 1;
    if (T)
        Print_OLI_Text(file, "%sM╬\\y,Ed╬r = M╬\\%dy,Ed╬r + V╬\\%dz,Ed╬r%sú╬\\x╬r", P, i, i, dot);
    else
        Print_OLI_Text(file, "%sM╬\\Ed╬r = M╬\\%d,Ed╬r + V╬\\%d,Ed╬r%sú╬\\x╬r", P, i, i, dot);
    if (std::fabs(f.N) > 0.001)
        Print_OLI_Text(file, " - N╬\\%d,Ed╬r%sú╬\\z╬r = %.2lf kNm,  úx = %.1lf mm,  úz = %.1lf mm", i, dot,
                       f.My * 1e-6, dx, dz);
    else
        Print_OLI_Text(file, " = %.2lf kNm,  úx = %.1lf mm", f.My * 1e-6, dx);
    Print_OLI_Text(file, "\n");
    if (T)
        Print_OLI_Text(file, "%sM╬\\z,Ed╬r = M╬\\%dz,Ed╬r + V╬\\%dy,Ed╬r%sú╬\\x╬r = %.2lf kNm\n", P, i, i, dot,
                       f.Mz * 1e-6);
}

// The decimals (1 to 3) with which a cut's size is printed against its limit
// (printed with one) so that the relation a reader sees agrees with the
// verdict: a cut just beyond its limit never reads as equal to it.
int cut_decimals(double value, double limit, bool kept)
{
    for (int d = 1; d < 3; ++d)
        if ((Get_OLI_Printed_Relation(value, d, limit, 1) == '>') != kept)
            return d;
    return 3;
}

// "e + r_b = 33.5 mm < 80.0 mm": a cut against its limit.
void print_cut(FILE *file, const char *name, const char *cut, double value, double limit, bool kept)
{
    const int d = cut_decimals(value, limit, kept);
    Print_OLI_Text(file, "%s%s = %.*lf mm %s %.1lf mm", name, cut, d, value,
                   kept ? Get_OLI_Printed_Sign_Le(value, d, limit, 1) : ">", limit);
}

// The notches of a side against the limits within which their local stability
// needs no check, with the precondition of those limits, and the open check
// when they lie outside. A grade below the one whose limits apply takes them
// on the safe side (the limits grow as f_y falls), which is said.
void print_notch_limits(FILE *file, const NotchStabilityLimits &l, double f_y, int level)
{
    const char *P = OLI_Line_Prefix;
    if (level > 0 && l.grade) {
        const char *cut = l.bore > 0.0 ? " + r╬\\b╬r" : "";
        const bool depth_kept = l.depth <= l.depth_limit + TOL_PRESENT,
                   length_kept = l.length <= l.length_limit + TOL_PRESENT;
        Print_OLI_Text(file,
                       "%sAusklinkung ohne Stabilitätsnachweis nur bis e = %.1lf mm, a = %.1lf mm "
                       "(h/t╬\\w╬r = %.1lf %s %.1lf): ",
                       P, l.depth_limit, l.length_limit, l.slenderness,
                       Get_Sign_Le_Plain((float)l.slenderness, (float)l.slenderness_limit), l.slenderness_limit);
        print_cut(file, "e", cut, l.depth, l.depth_limit, depth_kept);
        Print_OLI_Text(file, ", ");
        print_cut(file, "a", cut, l.length, l.length_limit, length_kept);
        Print_OLI_Text(file, ": %s\n", l.inside ? "eingehalten" : "nicht eingehalten");
        if (f_y < l.grade - TOL_PRESENT)
            Print_OLI_Text(file,
                           "%sGrenzen für S%d verwendet, für f╬\\y╬r = %.1lf N/mm² < %d N/mm² auf der sicheren "
                           "Seite\n",
                           P, l.grade, f_y, l.grade);
        Print_OLI_Text(file, "%s%s\n", P, NOTCH_RESTRAINT_NOTE);
    } else if (level > 0) {
        Print_OLI_Text(file, "%sFür f╬\\y╬r > 355 N/mm² sind keine Grenzen der Ausklinkung ohne Stabilitätsnachweis "
                             "bekannt\n",
                       P);
    }
    if (!l.inside)
        (void)Print_OLI_Violet_Note(file, "Die Stabilität des ausgeklinkten Trägers ist nicht nachgewiesen");
}

// The c/t of the tee's stem beside a notch, as information: the stem is a
// short plate held at both ends of the notch, and within the notch's limits
// they cover its local stability (beyond them the open check stands above).
// eps and eps_used: the epsilon of the governing part and the one its limit
// took (raised for a compression below the design strength).
void print_tee_ct(FILE *file, double u_ct, double eps, double eps_used, double f_y, double gamma_M0, bool inside)
{
    const char *P = OLI_Line_Prefix, *dot = OLI_Mult_Dot;
    Print_OLI_Text(file, "%sSteg am Ende der Ausklinkung (zur Information): U╬\\c/t╬r = %s", P,
                   Get_OLI_Relation_To_One(u_ct).c_str());
    // "erhöht" only where the printed epsilon changes.
    if (eps > 0.0 && Get_OLI_Printed_Relation(eps_used, 3, eps, 3) == '>' && gamma_M0 > 0.0) {
        const double q = eps_used / eps, sigma_com = f_y / gamma_M0 / (q * q);
        Print_OLI_Text(file,
                       " mit ¥ = %.3lf erhöht auf ¥%s(f╬\\y╬r/(└╬\\M0╬r%s╠╬\\com,Ed╬r))╬/1/2╬r = %.3lf "
                       "(╠╬\\com,Ed╬r = %.1lf N/mm², EN 1993-1-1, 5.5.2(9))",
                       eps, dot, dot, eps_used, sigma_com);
    }
    if (u_ct > 1.0 && inside)
        Print_OLI_Text(file, ", örtliche Stabilität durch die Begrenzung der Ausklinkung abgedeckt");
    Print_OLI_Text(file, "\n");
}

// The web reduced by the bolt holes of the secondary beam's bolt group:
// t_w' = t_w·A_w,net/A_w. False when no web is left.
bool reduce_web(SteelProfile *p, const GelenkanschlSide &side)
{
    const FastenerRecord &b = side.nt_fastener;
    const double d0 = b.d + b.dd, t = p->t_w, a_w = t * p->d_w;
    if (!(a_w > 0.0))
        return false;
    p->t_w = t * (a_w - t * d0 * side.nt_n_z) / a_w;
    return p->t_w > 0.0 && values_ok(p);
}

// What the sections of a side are built from (Build_Notch_Section and the
// web reduced by the bolt holes).
struct NotchInputs {
    SteelProfile nt;
    double cleat_t_w, r_notch, e_o, e_u, a_o, a_u, d, dd;
    int top, bottom, bore, reinforcement, n_z, kind, notch_only;
};

NotchInputs notch_inputs(const GelenkanschlModel &m, int s, int notch_only)
{
    NotchInputs in;
    std::memset(static_cast<void *>(&in), 0, sizeof in); // no stray bytes in the comparison
    const GelenkanschlSide &side = m.side[s];
    std::memcpy(static_cast<void *>(&in.nt), &side.nt_profile, sizeof in.nt);
    in.cleat_t_w = side.cleat_profile.t_w;
    in.r_notch = side.r_notch;
    in.e_o = side.e_o, in.e_u = side.e_u, in.a_o = side.a_o, in.a_u = side.a_u;
    in.d = side.nt_fastener.d, in.dd = side.nt_fastener.dd;
    in.top = side.notch_top_print, in.bottom = side.notch_bottom_print, in.bore = side.notch_bore;
    in.reinforcement = side.web_reinforcement, in.n_z = side.nt_n_z, in.kind = m.kind;
    in.notch_only = notch_only;
    return in;
}

// The sections of one calculation without print, by side, kind and whether
// the web is reduced by the holes: built once, as they do not depend on the
// loads.
struct NotchMemo {
    unsigned calc = 0;
    bool used = false;
    NotchInputs inputs;
    int built = 0;
    NotchSection section;
    int valid = 0;
};
NotchMemo notch_memo[2][NOTCH_SECTION_FULL - NOTCH_SECTION_BOTH + 1][2];

// Section kind k of side s, its web reduced by the holes with net (when its
// values could be computed); as Build_Notch_Section answers.
int build_section(const GelenkanschlModel &m, int s, int k, int notch_only, bool net, NotchSection *sec, int *valid)
{
    const int built = Build_Notch_Section(&m, s, k, notch_only, sec, valid);
    if (built && net && *valid)
        *valid = reduce_web(&sec->profile, m.side[s]);
    return built;
}

// build_section, kept for the calculation that runs (outside one built each time).
int notch_section(const GelenkanschlModel &m, int s, int k, int notch_only, bool net, NotchSection *sec, int *valid)
{
    NotchMemo &memo = notch_memo[s][k - NOTCH_SECTION_BOTH][net ? 1 : 0];
    const unsigned calc = Get_Gelenkanschl_Calc_Number();
    if (calc == 0)
        return build_section(m, s, k, notch_only, net, sec, valid);
    const NotchInputs in = notch_inputs(m, s, notch_only);
    if (memo.used && memo.calc == calc && std::memcmp(&memo.inputs, &in, sizeof in) == 0) {
        *sec = memo.section;
        *valid = memo.valid;
        return memo.built;
    }
    const int built = build_section(m, s, k, notch_only, net, sec, valid);
    memo.used = true;
    memo.calc = calc;
    std::memcpy(static_cast<void *>(&memo.inputs), &in, sizeof in);
    memo.built = built;
    memo.section = *sec;
    memo.valid = *valid;
    return built;
}

// The heading of the check, with the rule of the elastic check.
void print_heading(FILE *file, const GelenkanschlRecord &record, int level)
{
    const double tab = 8.0;
    Set_OLI_Tab_Stops(2, nullptr, &tab, 1);
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "%s",
                      record.loads_verified ? "Querschnittsnachweis des Nebenträgers" : "Querschnittstragfähigkeit");
    Add_OLI_Space_Before(0.3);
    if (level > 0 && !record.nt_section_plastic)
        Print_OLI_Text(file,
                       "%sNachweis elastisch nach EN 1993-1-1, 6.2.1(5), in jedem Punkt des Querschnitts: "
                       "╠╬\\v╬r = (╠╬\\x╬r² + 3%sÍ²)╬/1/2╬r ¾ f╬\\y╬r/└╬\\M0╬r\n",
                       OLI_Line_Prefix, OLI_Mult_Dot);
}

// What the sections of one loaded side share: the record, the side, its
// design forces at the reference point, whether the web is reduced by the
// holes, whether its notches lie within their limits, and the print.
struct SideOfCheck {
    const GelenkanschlRecord &record;
    const GelenkanschlModel &m;
    int s;
    NotchForces ed;
    bool net;
    bool inside;
    FILE *file;
    int level;
    bool draw;
    int T; // transverse loads: the moments about both axes
};

// The work of one section, in the order the check fills it: where it lies
// and its forces there, the section as checked, what its stress check
// found; the print reads it. plain and the stem's c/t are made for the print
// alone.
struct SectionWork {
    int kind;
    NotchSection sec;
    int valid;
    double t_w_reinforced; // the web with its reinforcement, before the holes (mm)
    double dx;             // from the main beam's axis (mm)
    NotchForces f;         // at the section, as the moment line gives them
    NotchForces checked;   // as the stress check takes them: a mirrored section's with the other sign
    bool cut;              // a cut section whose values without root fillets are in plain
    SteelProfile plain;
    ProfileStressCheck stress; // what the stress check found, for its print
    int flags;             // of the stress check; 0 not made
    double u, u_ct;        // rounded
    bool tee_ct;           // the c/t of the tee's stem beside a notch, information
    double u_ct_tee, eps, eps_used;
};

// Section kind k of the side, where it lies and the forces moved to it
// (N, Nmm); false when the side's notches give no such section. The
// sections come built, their webs reduced by the holes.
bool locate_section(const SideOfCheck &c, int k, SectionWork *w)
{
    const int notch_only = c.record.nt_section_notch_only;
    w->kind = k;
    w->valid = 0;
    if (!notch_section(c.m, c.s, k, notch_only, c.net, &w->sec, &w->valid))
        return false;
    const NotchForces &ed = c.ed;
    // the web as built, before the holes took their share
    w->t_w_reinforced = c.m.side[c.s].nt_profile.t_w + w->sec.reinforcement;
    w->dx = w->sec.l + c.m.side[c.s].s + c.m.ht_profile.t_w / 2.0;
    w->f = NotchForces{ed.N, ed.My + w->dx * ed.Vz - ed.N * w->sec.dz, ed.Mz + w->dx * ed.Vy, ed.Vy, ed.Vz};
    return true;
}

void print_reinforcement(const SideOfCheck &c, const SectionWork &w)
{
    if (w.sec.reinforcement > 0.0 && c.file && c.level >= 2)
        Print_OLI_Text(c.file, "%sStegverstärkung durch angeschweißte Winkelschenkel  t╬\\1╬r = %.1lf mm\n",
                       OLI_Line_Prefix, w.t_w_reinforced);
}

// The loaded section as its stress check takes it: the forces of a mirrored
// section turned; for the print, a cut section's values without root fillets.
void prepare_section(const SideOfCheck &c, SectionWork *w)
{
    const SteelProfile &p = w->sec.profile;
    const NotchForces &f = w->f;
    w->checked = w->sec.mirrored ? NotchForces{f.N, -f.My, -f.Mz, -f.Vy, -f.Vz} : f;
    w->cut = c.file && w->kind != NOTCH_SECTION_FULL && w->valid && as_checked(p, &w->plain);
}

// The lines before the stress check: where the section lies, its values
// and sketch, the moment moved to it and, for a mirrored one, the turn.
void print_section_head(const SideOfCheck &c, const SectionWork &w)
{
    FILE *file = c.file;
    const char *P = OLI_Line_Prefix;
    const int level = c.level;
    if (level > 0) {
        Print_OLI_Text(file, "%sNachweis bei úx = %.1lf mm (bez. auf die HT-Achse)", P, w.dx);
        if (w.kind != NOTCH_SECTION_FULL)
            Print_OLI_Text(file, " mit %s", w.kind == NOTCH_SECTION_BOTH ? "2 Ausklinkungen" : "Ausklinkung");
        if (c.net) {
            Print_OLI_Text(file, ", Lochabzug");
            if (level != 1)
                Print_OLI_Text(file, " (t╬\\w╬r' = A╬\\w,net╬r/A╬\\w╬r%st╬\\w╬r = %.2lf mm)", OLI_Mult_Dot,
                               w.sec.profile.t_w);
        }
        Print_OLI_Text(file, "\n");
    }
    if (w.cut && level > 0)
        print_section_values(file, w.plain);
    if (c.draw && w.valid)
        sketch_section(file, w.cut ? w.plain : w.sec.profile, w.sec.mirrored, level);
    // The moment at the section with its levers at every level: the stress
    // check below names only its value.
    const bool moment = level > 0 && std::fabs(w.f.My) > 0.001 && c.record.loads_verified;
    if (level >= 2 || moment) // clear of the section's sketch above
        Add_OLI_Space_Before(0.3);
    if (moment)
        print_moment(file, c.s, c.T, w.f, w.dx, w.sec.dz);
    // said at every level that prints the check: its forces below carry the
    // other sign than the moment line above
    const NotchForces &g = w.checked;
    if (w.sec.mirrored && level >= 1 && c.record.loads_verified &&
        (std::fabs(g.My) > 0.001 || std::fabs(g.Mz) > 0.001 || std::fabs(g.Vy) > 0.001 || std::fabs(g.Vz) > 0.001))
        Print_OLI_Text(file, "%sProfilquerschnitt an der y-Achse gespiegelt  ê\n", P);
}

// The stress check of the section, and the c/t of a tee's stem that the
// print gives as information. The c/t utilisation of the beam is the full
// section's.
void check_section(const SideOfCheck &c, SectionWork *w)
{
    const SteelProfile &p = w->sec.profile;
    const double gamma_M0 = c.m.partial_factors.gamma_M0;
    const int verified = c.record.loads_verified, plastic = c.record.nt_section_plastic;
    w->stress = ProfileStressCheck{};
    if (w->valid)
        w->stress = check_section_stress(&p, gamma_M0, verified, plastic, w->checked, w->kind == NOTCH_SECTION_FULL,
                                         c.file && c.level >= 2);
    const ProfileStressResult &r = w->stress.result;
    w->flags = r.answer;
    w->u = Round_Utilisation(r.u_sigma);
    w->u_ct = Round_Utilisation(r.u_ct);
    w->u_ct_tee = 0.0;
    w->tee_ct = c.file && c.level > 0 && w->kind == NOTCH_SECTION_ONE && p.type == PROFILE_T &&
                (w->flags & ELASTIC_CHECK_MADE) && r.u_ct_found > TOL_PRESENT;
    if (w->tee_ct) {
        w->u_ct_tee = Round_Utilisation(r.u_ct_found);
        w->eps = r.ct_eps;
        w->eps_used = r.ct_eps_used;
    }
}

// The lines of the stress check and after it: the stem's c/t, a check that
// could not be made.
void print_section_tail(const SideOfCheck &c, const SectionWork &w)
{
    Print_Profile_Elastic_Stress(c.file, c.level, w.stress);
    if (w.tee_ct)
        print_tee_ct(c.file, w.u_ct_tee, w.eps, w.eps_used, w.sec.profile.material.fy, c.m.partial_factors.gamma_M0,
                     c.inside);
    if (!(w.flags & ELASTIC_CHECK_MADE))
        Print_OLI_Text(c.file, "%s%s %s\n", OLI_Line_Prefix,
                       w.flags & ELASTIC_CHECK_GRADE_MISMATCH
                           ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden"
                           : "Der Nachweis kann nicht geführt werden",
                       Get_OLI_Alert());
    if (c.level > 0)
        Add_OLI_Space_Before(0.3);
}

// The section's utilisations into the result of the side; true when the
// section could not be checked or its result marks a failure.
bool judge_section(const SideOfCheck &c, const SectionWork &w, GelenkanschlResult *result)
{
    const int s = c.s;
    const bool plastic = c.record.nt_section_plastic != 0;
    if (!(w.flags & ELASTIC_CHECK_MADE) || (w.flags & ELASTIC_CHECK_NOT_VERIFIABLE) ||
        (plastic && !(w.flags & ELASTIC_CHECK_PLASTIC_RESULT))) {
        // Not made, or judged as not verifiable: no utilisation to keep.
        result->u_section[s] = -1.0;
        return true;
    }
    // A failure of an earlier section stays for the combination.
    Update_Gelenkanschl_Utilisation(&result->u_section[s], w.u);
    result->u_ct[s] = std::max(result->u_ct[s], w.u_ct);
    return result->u_section[s] < -TOL_PRESENT || result->u_ct[s] < -TOL_PRESENT;
}

} // namespace

const char *const NOTCH_RESTRAINT_NOTE = "Voraussetzung: Nebenträger gegen Biegedrillknicken gehalten";

int Check_Notch_Restraint_Needed(const GelenkanschlModel *model)
{
    if (!model)
        return 0;
    for (int s = 0; s < 2; ++s) {
        if (!model->side[s].present)
            continue;
        const NotchStabilityLimits l = Calc_Notch_Stability_Limits(model, s);
        if (l.notches && l.grade)
            return 1;
    }
    return 0;
}

NotchStabilityLimits Calc_Notch_Stability_Limits(const GelenkanschlModel *model, int s)
{
    NotchStabilityLimits l{};
    if (!model || s < 0 || s > 1)
        return l;
    const GelenkanschlSide &side = model->side[s];
    const bool top = side.notch_top_print != 0, bottom = side.notch_bottom_print != 0;
    l.notches = (top ? 1 : 0) + (bottom ? 1 : 0);
    if (!l.notches) {
        l.inside = 1;
        return l;
    }
    const double h = side.nt_profile.h, t_w = side.nt_profile.t_w, f_y = side.nt_profile.material.fy;
    // The cut runs round the corner bore: r_b further than e and a.
    l.bore = side.notch_bore ? side.r_notch : 0.0;
    l.depth = std::max(top ? side.e_o : 0.0, bottom ? side.e_u : 0.0) + l.bore;
    l.length = std::max(top ? side.a_o : 0.0, bottom ? side.a_u : 0.0) + l.bore;
    if (!(h > 0.0) || !(t_w > 0.0) || !std::isfinite(h) || !std::isfinite(t_w) || !std::isfinite(l.depth) ||
        !std::isfinite(l.length) || !(f_y > 0.0) || !(l.bore >= 0.0))
        return l;
    l.grade = f_y <= 275.0 + TOL_PRESENT ? 275 : f_y <= 355.0 + TOL_PRESENT ? 355 : 0;
    l.slenderness = h / t_w;
    l.depth_limit = h / (l.notches == 2 ? 5.0 : 2.0);
    if (!l.grade)
        return l;
    l.slenderness_limit = l.grade == 275 ? 54.3 : 48.0;
    const double k = l.grade == 275 ? 160000.0 : 110000.0;
    l.length_limit =
        l.slenderness <= l.slenderness_limit ? h : k * h / (l.slenderness * l.slenderness * l.slenderness);
    l.inside = l.depth <= l.depth_limit + TOL_PRESENT && l.length <= l.length_limit + TOL_PRESENT;
    return l;
}

double Calc_Notch_Section_Centroid(const SteelProfile *p)
{
    if (!p || !(p->h > 0.0))
        return NAN;
    if (p->type == PROFILE_FLAT)
        return p->h / 2.0;
    const double t_f = std::clamp(p->t_fo, 0.0, p->h);
    const double a_f = p->b_fo * t_f, a_w = p->t_w * (p->h - t_f);
    const double a = a_f + a_w;
    if (!(a > 0.0))
        return NAN;
    return (a_f * t_f / 2.0 + a_w * (t_f + (p->h - t_f) / 2.0)) / a;
}

int Build_Notch_Section(const GelenkanschlModel *model, int s, int kind, int notch_only, NotchSection *section,
                        int *valid)
{
    if (valid)
        *valid = 0;
    if (!model || !section || s < 0 || s > 1)
        return 0;
    const GelenkanschlSide &side = model->side[s];
    const SteelProfile &nt = side.nt_profile;
    const bool top = side.notch_top_print != 0, bottom = side.notch_bottom_print != 0;
    const double r_b = side.notch_bore ? side.r_notch : 0.0;
    const double w_r =
        model->kind == GELENKANSCHL_CLEATS_WELDED && side.web_reinforcement ? 2.0 * side.cleat_profile.t_w : 0.0;
    NotchSection &n = *section;
    Copy_Profile(&nt, &n.profile);
    n.l = n.dz = n.reinforcement = 0.0;
    n.mirrored = 0;
    SteelProfile &p = n.profile;
    bool reinforce = false;
    switch (kind) {
    case NOTCH_SECTION_BOTH: {
        if (!top || !bottom)
            return 0;
        // Both bores lie in the section when they overlap along the beam.
        const bool both_bores = side.notch_bore && 2.0 * side.r_notch > std::fabs(side.a_o - side.a_u);
        p.source = PROFILE_SOURCE_PARAMETRIC;
        p.type = PROFILE_FLAT;
        p.h = nt.h - side.e_o - side.e_u - r_b - (both_bores ? r_b : 0.0);
        reinforce = true;
        n.l = std::min(side.a_o, side.a_u);
        break;
    }
    case NOTCH_SECTION_ONE: {
        const bool top_section = top && (!bottom || side.a_o > side.a_u + 0.01);
        const bool bottom_section = bottom && (!top || side.a_u > side.a_o + 0.01);
        if (!top_section && !bottom_section)
            return 0;
        p.source = PROFILE_SOURCE_PARAMETRIC;
        if (p.type != PROFILE_FLAT)
            p.type = PROFILE_T;
        if (top_section) {
            // The remaining flange is the bottom one: the tee stands upside down.
            p.h = nt.h - side.e_o - r_b;
            p.b_fo = nt.b_fu;
            p.t_fo = nt.t_fu;
            p.a_o = nt.a_u;
            p.full_pen_o = nt.full_pen_u;
            n.mirrored = 1;
            reinforce = !bottom;
            n.l = side.a_o;
        } else {
            p.h = nt.h - side.e_u - r_b;
            reinforce = !top;
            n.l = side.a_u;
        }
        break;
    }
    case NOTCH_SECTION_FULL:
        if (notch_only)
            return 0;
        reinforce = !bottom;
        n.l = std::max(top ? side.a_o : 0.0, bottom ? side.a_u : 0.0);
        break;
    default:
        return 0;
    }
    if (reinforce && w_r > 0.0) {
        p.t_w += w_r;
        n.reinforcement = w_r;
    }
    const bool ok = values_ok(&p);
    // The lever of N is taken from the section that is checked.
    const double z_s = Calc_Notch_Section_Centroid(&p);
    switch (kind) {
    case NOTCH_SECTION_BOTH:
        n.dz = z_s + side.e_o - nt.z_s;
        if (side.notch_bore && (2.0 * side.r_notch > std::fabs(side.a_o - side.a_u) || side.a_o < side.a_u - 0.01))
            n.dz += side.r_notch;
        break;
    case NOTCH_SECTION_ONE:
        n.dz = n.mirrored ? nt.h - nt.z_s - z_s : z_s - nt.z_s;
        break;
    default:
        break;
    }
    if (valid)
        *valid = ok && std::isfinite(n.dz) && std::isfinite(n.l);
    return 1;
}

CheckResult Check_Notched_Beam(GelenkanschlResult *result, FILE *file, int level, int sketch)
{
    const GelenkanschlRecord *record = Get_Gelenkanschl_Work();
    if (!record)
        return CHECK_FAILED;
    const GelenkanschlModel &m = record->model;
    const int T = Get_Gelenkanschl_Transverse_Loads();
    bool notched = false;
    for (const GelenkanschlSide &side : m.side)
        notched = notched || (side.present && (side.notch_top_print || side.notch_bottom_print));
    if (!notched && record->nt_section_notch_only)
        return CHECK_PASSED;
    const bool draw = (sketch & 1) && file;
    if (draw)
        Init_Plot_Colour_Table();
    if (file)
        print_heading(file, *record, level);
    bool failed = false;
    for (int s = 1; s >= 0; --s) {
        const GelenkanschlSide &side = m.side[s];
        if (!side.present || !result)
            continue;
        const NotchForces ed{result->n_ed[s], result->my_ed[s], result->mz_ed[s], result->vy_ed[s],
                               result->vz_ed[s]};
        if (all_small(ed))
            continue;
        const bool bolted_web = m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE;
        const bool net = bolted_web && (ed.N > 0.001 || std::fabs(ed.My) > 0.001);
        print_side_header(file, m, s, level);
        const NotchStabilityLimits limits = Calc_Notch_Stability_Limits(&m, s);
        if (!limits.inside)
            result->result_flags |= GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN;
        if (file && limits.notches)
            print_notch_limits(file, limits, side.nt_profile.material.fy, level);
        const SideOfCheck c{*record, m, s, ed, net, limits.inside != 0, file, level, draw, T};
        for (int k = NOTCH_SECTION_BOTH; k <= NOTCH_SECTION_FULL; ++k) {
            SectionWork w;
            if (!locate_section(c, k, &w))
                continue;
            print_reinforcement(c, w);
            if (all_small(w.f))
                continue;
            prepare_section(c, &w);
            if (file)
                print_section_head(c, w);
            check_section(c, &w);
            if (file)
                print_section_tail(c, w);
            failed = judge_section(c, w, result) || failed;
        }
    }
    if (file && level == 0)
        Add_OLI_Space_Before(0.3);
    return failed ? CHECK_FAILED : CHECK_PASSED;
}
