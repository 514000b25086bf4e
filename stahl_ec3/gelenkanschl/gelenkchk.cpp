// Input data check of a hinged connection: normalisation, the tests of each
// side with their print-list lines and message-box texts, the bolt spacings
// and the eccentricities.
#include "stahl_ec3/gelenkanschl/gelenkchk.h"

#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fasttab.h"
#include "material/ctools.h"
#include "material/inputchk.h"
#include "material/stprof/stprofgeo.h"
#include "material/stprof/stprofio.h"
#include "material/stprof/stprofval.h"
#include "material/weld/weld.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

// Largest bolt group of one side whose centroid is computed.
static const int MAX_GROUP_BOLTS = 100;

// Indexed by the side number k. The trailing colon and space belong to the label, as it is put
// straight before the text of a finding without a separator.
static const char *const SIDE_LABEL[2] = {"Träger rechts: ", "Träger links: "};
static const char *const SIDE_WORD[2] = {"rechts", "links"};

// The side's label of the findings: named only when both sides are there,
// a one-sided connection has no "right" beam.
static const char *side_label(const GelenkanschlModel &m, int k)
{
    return m.side[0].present && m.side[1].present ? SIDE_LABEL[k] : "";
}

// Scratch coordinates for bolt_group_centroid, refilled from index 0 on each call. They are shared
// by both sides and by both bolt groups, so the contents hold for one call only and two calls must
// not overlap.
static double bolt_y[MAX_GROUP_BOLTS];
static double bolt_z[MAX_GROUP_BOLTS];

namespace {

// Where the findings of one call go.
struct Report {
    FILE *file;
    // Above 0 the heading, the closing "ok" line and the spacing details are wanted; above 1 the
    // weld thickness check is asked for more output as well.
    int level;
    int interactive;  // the caller asked for message boxes
    int boxes;        // boxes are shown: interactive and not in refresh mode
    int echo;         // refresh mode and a reporting call: findings to standard error
    // Shared by the steps of one call: each step sets it before it reports and the caller resets
    // it afterwards. It points to a string that is not owned and must outlive the step.
    const char *label = "";
    // Set by fail, cleared at the start of check_side and read at its end. Notes leave it alone,
    // so they cannot fail a side.
    bool side_failed = false;

    void echo_line(const char *text) const
    {
        if (!echo)
            return;
        // The converted text gets twice the room because an umlaut, one byte in CP850, takes two
        // in UTF-8. A longer line is cut by snprintf.
        char line[600], utf8[1200];
        std::snprintf(line, sizeof line, "%s%s", label, text);
        Host_CP850_To_UTF8(line, -1, utf8, sizeof utf8);
        std::fprintf(stderr, "%s\n", utf8);
    }
    // A failed test: its print-list line (formatted) after the side label with
    // the red alert, and its box text.
    void fail(const char *box_text, const char *format, ...) __attribute__((format(printf, 3, 4)))
    {
        // The failure is recorded before any output is chosen, so a silent call without file,
        // boxes or echo still gets the right result.
        side_failed = true;
        // A null format leaves out the print-list line; test_web_reinforcement uses this after a
        // check that is handed the file itself. With a format, the text is formatted first and
        // then passed on as a plain string argument, cut at 899 characters.
        if (file && format) {
            char text[900];
            va_list ap;
            va_start(ap, format);
            std::vsnprintf(text, sizeof text, format, ap);
            va_end(ap);
            Print_OLI_Text(file, "%s%s%s %s\n", OLI_Line_Prefix, label, text, Get_OLI_Alert());
        }
        // The box text is only collected here. check_side starts the message with the side's label
        // and shows it once, after the side's tests are through, so several findings share one
        // box.
        if (boxes)
            Fill_Message(box_text);
        echo_line(box_text);
    }
    // A note: a print-list line with the blue alert, no failure.
    void note(const char *text)
    {
        if (file)
            Print_OLI_Text(file, "%s%s%s %s\n", OLI_Line_Prefix, label, text, Get_OLI_Alert_Blue());
        echo_line(text);
    }
};

// The values of one side that the tests use.
struct SideGeometry {
    // check_side fills these values after the representative parts are set. With web reinforcement
    // derive_plate_distances overwrites L again, so the tests must run after it.
    double L = 0.0;      // length of the connecting part along the beam height
    double H = 0.0;      // its extent across
    // Stays 0 for a rounded notch corner: only a bore takes additional height and length from the
    // web.
    double r_b = 0.0;    // bore radius of the notches
    double r_o = 0.0;    // fillets of the secondary beam
    double r_u = 0.0;
    bool hollow = false;
    bool top = false;    // effective notches
    bool bottom = false;
};

// n bolts have n-1 pitches, so the entry p[n-1] is not counted: pitches 70, 70, 50 with n = 3 give
// 140. A count of 0 or 1 gives 0, and the second bound keeps the loop inside the array.
double pitch_sum(const double *p, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        sum += p[i];
    return sum;
}

// A line of 20 bolts uses 19 pitches, so the inclusive limit leaves one entry spare.
// bolt_group_centroid relies on it: it also reads the entry after the last used pitch.
bool count_fits(int n)
{
    return n >= 0 && n <= GELENKANSCHL_MAX_PITCHES;
}

double connector_length(int kind, const GelenkanschlSide &s)
{
    return Get_Connector_Length_Z(kind, &s);
}

// Measured from the face of the main beam, so it contains the gap s. Callers that need the part
// lying on the secondary beam take s off themselves.
double connector_extent(int kind, const GelenkanschlSide &s)
{
    return Get_Connector_Length_X(kind, &s);
}

// Thickness of the main beam at the face that the side bears on.
double ht_face_thickness(const GelenkanschlModel &m, int k)
{
    if (m.ht_support == GELENKANSCHL_HT_WEB)
        return m.ht_profile.t_w;
    // The two flanges of the main member may differ in thickness: the right side takes t_fu, the
    // left side t_fo. ht_spacings and the weld check both get their thickness here.
    return k == 0 ? m.ht_profile.t_fu : m.ht_profile.t_fo;
}

// ------------------------------------------------------------ step 2

void clamp_bolts_per_row(GelenkanschlModel &m)
{
    // Both sides are brought into range, present or not: 0 becomes 2 and 7 becomes 4. Together
    // with the row limit of 20 this bounds a main-beam group to 80 bolts, below MAX_GROUP_BOLTS.
    for (GelenkanschlSide &s : m.side)
        s.ht_n_x = std::clamp(s.ht_n_x, 2, 4);
}

// Overwrites options in the caller's model that the chosen design code or the ECCS rules do not go
// with. It has to run before the side tests, because they read the notch, hinge and reinforcement
// flags and the bolts per row that it settles. An unknown design code only gets the bolts per row
// clamped.
void normalise_for_design_code(int design_code, GelenkanschlModel &m)
{
    if (design_code == GELENKANSCHL_DESIGN_DIN18800) {
        m.fin_hinge_at_face = 1;
        m.common_fastener_flag = 1;
        m.common_material_flag = 1;
        // A stainless grade falls back to grade 0 unless the user entered the strengths; entered
        // values stay as they are. The common bolts below are treated the same way and fall back
        // to class 4.6.
        if (m.common_material.grade == STEEL_GRADE_STAINLESS && !m.common_material.user_values)
            m.common_material.grade = 0;
        if (Is_Stainless(Bolt_Class_Of(&m.common_fastener)) && !m.common_fastener.user_strengths)
            Set_Bolt_Class(&m.common_fastener, BoltClass::Bc_4_6);
        m.common_fastener.hole_type = HOLE_NORMAL;
        for (GelenkanschlSide &s : m.side)
            if (Is_Side_Hollow_Section(&s)) {
                s.nt_profile.type = PROFILE_I;
                if (m.kind == GELENKANSCHL_CLEATS_WELDED || m.kind == GELENKANSCHL_CLEATS_BOLTED)
                    s.cleat_profile.type = PROFILE_ANGLE;
            }
    } else if (design_code == GELENKANSCHL_DESIGN_EC3) {
        // Collects the reasons against the ECCS design over the common parts and both sides. One
        // hit is enough, since eccs_design is a single flag for the whole model: a hollow beam on
        // the left also ends it for an open beam on the right.
        bool keep = true;
        const bool bolted_at_nt = m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE;
        auto stainless = [](const MaterialRecord &mat) {
            return mat.grade == STEEL_GRADE_STAINLESS && !mat.user_values;
        };
        auto stainless_bolts = [](const FastenerRecord &f) {
            return Is_Stainless(Bolt_Class_Of(&f)) && !f.user_strengths;
        };
        if (bolted_at_nt && m.common_fastener_flag && m.common_fastener.hole_type != HOLE_NORMAL)
            keep = false;
        if (m.common_material_flag && stainless(m.common_material))
            keep = false;
        if (m.common_fastener_flag && stainless_bolts(m.common_fastener))
            keep = false;
        for (GelenkanschlSide &s : m.side) {
            // An absent side may still hold old input; it must not switch off the ECCS design of
            // the side that exists.
            if (!s.present)
                continue;
            // A hollow secondary beam does more than end the ECCS design: contact pressure,
            // notches and web reinforcement are switched off and the hinge is put at the face, so
            // later steps need not test for these combinations.
            if (Is_Side_Hollow_Section(&s)) {
                keep = false;
                m.no_contact_pressure = 1;
                m.fin_hinge_at_face = 1;
                s.notch_top = 0;
                s.notch_bottom = 0;
                s.web_reinforcement = 0;
            }
            if (bolted_at_nt && s.nt_fastener.hole_type != HOLE_NORMAL)
                keep = false;
            // With a common grade the parts' own materials do not count, and the common one was
            // judged above. Otherwise the beam and the one part that the connection kind uses are
            // looked at; a seated beam has no such part and part stays null.
            if (!m.common_material_flag) {
                const MaterialRecord *part = nullptr;
                switch (m.kind) {
                case GELENKANSCHL_CLEATS_WELDED:
                case GELENKANSCHL_CLEATS_BOLTED: part = &s.cleat_profile.material; break;
                case GELENKANSCHL_END_PLATE: part = &s.end_plate.mat; break;
                case GELENKANSCHL_FIN_PLATE: part = &s.fin_plate.mat; break;
                default: break;
                }
                if (stainless(s.nt_profile.material) || (part && stainless(*part)))
                    keep = false;
            }
            if (!m.common_fastener_flag && stainless_bolts(s.nt_fastener))
                keep = false;
        }
        if (!keep)
            m.eccs_design = 0;
        // Must follow the decision above: the ECCS design puts the hinge of a fin plate at the
        // face, while a model that has just lost the ECCS design keeps the hinge it came with,
        // unless a hollow beam moved it.
        if (m.eccs_design)
            m.fin_hinge_at_face = 1;
        Refresh_Partial_Factors(&m.partial_factors);
    }
    if (design_code != GELENKANSCHL_DESIGN_EC3 && design_code != GELENKANSCHL_DESIGN_DIN18800)
        return clamp_bolts_per_row(m);
    // The design code's number is stored directly as the material kind, so both numberings have to
    // agree (0 for EC3, 1 for DIN 18800). Both sides get it, present or not.
    m.common_material.kind = design_code;
    m.ht_profile.material.kind = design_code;
    for (GelenkanschlSide &s : m.side) {
        s.nt_profile.material.kind = design_code;
        s.cleat_profile.material.kind = design_code;
        s.end_plate.mat.kind = design_code;
        s.fin_plate.mat.kind = design_code;
    }
    clamp_bolts_per_row(m);
}

// ------------------------------------------------------------ values

// Geometry a test can judge: finite and not negative (an overhang, an edge
// distance at the main beam and unused pitches may be negative).
CheckResult check_side_values(const GelenkanschlSide &s, Report &out)
{
    // Each entry holds the name with print-list markup, the plain name, the value and its least
    // allowed value. A least value of -INFINITY admits negative numbers and leaves only the demand
    // that the value is finite.
    std::vector<CheckedInput> v = {
        {"b╬\\a╬r", "ba", s.b_a, 0.0},       {"e╬\\o╬r", "eo", s.e_o, 0.0},       {"e╬\\u╬r", "eu", s.e_u, 0.0},
        {"a╬\\o╬r", "ao", s.a_o, 0.0},       {"a╬\\u╬r", "au", s.a_u, 0.0},       {"s", "s", s.s, 0.0},
        {"ü╬\\o╬r", "üo", s.ue_o, -INFINITY}, {"h╬\\o╬r", "ho", s.h_o, -INFINITY}, {"r╬\\b╬r", "rb", s.r_notch, 0.0},
        {"a╬\\w╬r", "aw", s.a_w, 0.0},       {"a╬\\w,h╬r", "aw,h", s.a_w_h, 0.0}, {"e╬\\z,0╬r", "ez,0", s.ht_e_z0, 0.0},
        {"e╬\\x,0╬r", "ex,0", s.ht_e_x0, -INFINITY}, {"p╬\\x╬r", "px", s.ht_p_x, 0.0},
        {"e╬\\z,0╬r", "ez,0", s.nt_e_z0, 0.0},      {"e╬\\x,0╬r", "ex,0", s.nt_e_x0, 0.0},
    };
    // All 20 entries are looked at, not only the used ones, because the bolt counts have not been
    // tested yet. A NaN in an unused pitch therefore fails the side too, while a negative one
    // passes here and is left to test_pitches if it is in use.
    for (int i = 0; i < GELENKANSCHL_MAX_PITCHES; ++i) {
        v.push_back({"p╬\\z╬r", "pz", s.ht_p_z[i], -INFINITY});
        v.push_back({"p╬\\z╬r", "pz", s.nt_p_z[i], -INFINITY});
        v.push_back({"p╬\\x╬r", "px", s.nt_p_x[i], -INFINITY});
    }
    return Check_Input_Values(v.data(), static_cast<int>(v.size()), out.file, out.interactive, out.label);
}

// Bolt counts that fit the pitch arrays and bolt groups whose centroid can
// be formed.
CheckResult check_bolt_counts(const GelenkanschlSide &s, Report &out)
{
    CheckResult r = CHECK_PASSED;
    const struct {
        int n;
        const char *where;
    } counts[] = {{s.ht_n_z, "am Hauptträger: n╬\\z╬r"},
                  {s.nt_n_z, "am Nebenträger: n╬\\z╬r"},
                  {s.nt_n_x, "am Nebenträger: n╬\\x╬r"}};
    // The loop goes on after a bad count, so that each wrong count gets its own finding.
    for (const auto &c : counts)
        if (!count_fits(c.n)) {
            out.fail("Fehler bei der Schraubenanzahl !!", "Fehler Schraubenanzahl %s = %d außerhalb 0 bis %d", c.where,
                     c.n, GELENKANSCHL_MAX_PITCHES);
            r = CHECK_FAILED;
        }
    // Evaluated only when the single counts fit, which bounds the product to 400. Two admissible
    // counts can still be too many together: 12 rows of 9 columns make 108 bolts, more than the
    // 100 the coordinate buffers hold.
    if (r == CHECK_PASSED && s.nt_n_z * s.nt_n_x > MAX_GROUP_BOLTS) {
        out.fail("Fehler bei der Schraubenanzahl am Nebenträger !!",
                 "Fehler Schraubenanzahl am Nebenträger: n╬\\x╬r%sn╬\\z╬r = %d > %d", OLI_Mult_Dot,
                 s.nt_n_z * s.nt_n_x, MAX_GROUP_BOLTS);
        r = CHECK_FAILED;
    }
    return r;
}

// ------------------------------------------------------------ step 4

// The plates that stand in for the angle legs, or the angle for a plate.
CheckResult set_representative_parts(int kind, GelenkanschlSide &s, Report &out)
{
    CheckResult r = CHECK_PASSED;
    SteelProfile &c = s.cleat_profile;
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED) {
        // For cleats fin_plate stands for the leg on the secondary beam's web (thickness t_w, leg
        // length h) and end_plate for the legs on the main beam (thickness t_fo). Their former
        // contents are overwritten.
        Copy_Material(&c.material, &s.fin_plate.mat);
        s.fin_plate.t = c.t_w;
        s.fin_plate.b = s.b_a;
        s.fin_plate.l = c.h;
        Copy_Material(&c.material, &s.end_plate.mat);
        s.end_plate.t = c.t_fo;
        s.end_plate.l = s.b_a;
        // Both legs with the beam's web between them: legs of 100 mm and a web of 7.1 mm give
        // 207.1 mm.
        s.end_plate.b = 2.0 * c.b_fo + s.nt_profile.t_w;
        r |= Calc_Profile_Values(&c, out.file, out.interactive, out.label);
    } else if (kind == GELENKANSCHL_END_PLATE || kind == GELENKANSCHL_FIN_PLATE) {
        // The plate seen from the other side: its width and length exchanged.
        const bool end = kind == GELENKANSCHL_END_PLATE;
        // p is the plate the user entered, q the unused one that mirrors it. Only q and the
        // derived values are written here, so a second run starts from the same input and gives
        // the same mirror.
        PlateRecord &p = end ? s.end_plate : s.fin_plate;
        PlateRecord &q = end ? s.fin_plate : s.end_plate;
        Copy_Material(&p.mat, &q.mat);
        q.t = p.t;
        q.b = p.l;
        q.l = p.b;
        // b_a takes the plate's dimension along the beam height, which is l for an end plate but b
        // for a fin plate.
        s.b_a = end ? p.l : p.b;
        // Only a parametric cleat is adapted, a library angle keeps its own dimensions. For an end
        // plate each leg gets half of what the web leaves: a plate 180 mm wide at a 7.1 mm web
        // gives legs of 86.45 mm.
        if (c.source == PROFILE_SOURCE_PARAMETRIC) {
            c.t_w = c.t_fo = p.t;
            c.h = c.b_fo = end ? (p.b - s.nt_profile.t_w) / 2.0 : p.l;
        }
        r |= Check_Plate(&p, out.file, out.interactive, 0x71, out.label);
        // Behind an end plate the gap between beam end and main beam is the plate itself. The
        // input s is overwritten, so that the notch and flange tests count the plate's thickness.
        if (end)
            s.s = p.t;
    }
    return r;
}

void derive_plate_distances(const GelenkanschlModel &m, GelenkanschlSide &s, SideGeometry &g)
{
    const SteelProfile &nt = s.nt_profile;
    // Height the connecting part has to keep clear at the top: the notch with its bore, or else
    // flange plus fillet. An IPE 300 without a notch needs 10.7 + 15 = 25.7 mm. The bottom is
    // formed the same way.
    const double top = g.top ? s.e_o + g.r_b : nt.t_fo + g.r_o;
    const double bottom = g.bottom ? s.e_u + g.r_b : nt.t_fu + g.r_u;
    // The part fills the free web height except for a weld leg of sqrt(2)·a_w at both ends. With h
    // = 300, 25.7 mm kept clear at top and bottom and a_w = 4 the overhang ue_o is about 31.4 and
    // b_a about 237.3 mm. L must follow b_a, as it was read before.
    if (m.kind == GELENKANSCHL_CLEATS_WELDED && s.web_reinforcement) {
        s.ue_o = top + std::sqrt(2.0) * s.a_w;
        s.b_a = nt.h - s.ue_o - std::sqrt(2.0) * s.a_w - bottom;
        g.L = s.b_a;
    } else if (s.centre_connector) {
        // centred, on a tenth of a millimetre: the echo, the checks and the
        // sketch's dimension chain then show the same ü_o and ü_u, and the
        // two add up to the beam's height as printed
        s.ue_o = std::floor((nt.h + top - bottom - g.L) / 2.0 * 10.0 + 0.5) / 10.0;
    }
    // Closes the chain ue_o + L + ue_u = h. The result is negative when the part reaches below the
    // beam, which test_overhangs judges later.
    s.ue_u = nt.h - s.ue_o - g.L;
    // Needs the reference height, which Check_Gelenkanschl_Data sets before the sides are checked.
    // A beam that reaches below the main beam gets a negative h_u.
    s.h_u = m.reference_height - s.h_o - nt.h;
}

// " +r_b" after e_o or e_u when the notch has a bore.
const char *bore_term(const SideGeometry &g)
{
    return g.r_b > 0.1 ? "+r╬\\b╬r" : "";
}

void test_notches(const GelenkanschlModel &m, const GelenkanschlSide &s, const SideGeometry &g, Report &out)
{
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &ht = m.ht_profile;
    if (m.kind == GELENKANSCHL_END_PLATE && g.hollow)
        out.fail("Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein Doppel-T-Profil "
                 "erfolgen !!",
                 "Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein Doppel-T-Profil "
                 "erfolgen");
    // The notch has to remove flange and fillet completely. For an IPE 300 this means at least
    // 25.7 mm: 25 mm fails, while 25.7 mm passes thanks to the tolerance of 0.01.
    if (g.top && s.e_o < nt.t_fo + g.r_o - 0.01)
        out.fail("Fehler in den Abmessungen der Ausklinkung (eo) !!",
                 "Fehler Ausklinkung: e╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm", s.e_o, nt.t_fo + g.r_o);
    if (g.bottom && s.e_u < nt.t_fu + g.r_u - 0.01)
        out.fail("Fehler in den Abmessungen der Ausklinkung (eu) !!",
                 "Fehler Ausklinkung: e╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r = %.1lf mm", s.e_u, nt.t_fu + g.r_u);
    // The notch length matters only when the beam sits so high that its flange meets that of the
    // main beam. Gap and notch must then reach past the flange overhang: at an IPE 400 it is (180
    // - 8.6)/2 = 85.7 mm, so s = 10 with a_o = 70 is too short.
    if (g.top && s.s + s.a_o < (ht.b_fo - ht.t_w) / 2.0 + 0.01 && s.h_o < nt.t_fo + g.r_o - 0.01)
        out.fail("Fehler in den Abmessungen der Ausklinkung (ao) !!",
                 "Fehler Ausklinkung: s+a╬\\o╬r = %.1lf mm < (b╬\\fo╬r-t╬\\w╬r)/2 = %.1lf mm", s.s + s.a_o,
                 (ht.b_fo - ht.t_w) / 2.0);
    // The same at the bottom. It uses the derived h_u, so derive_plate_distances must have run for
    // this side.
    if (g.bottom && s.s + s.a_u < (ht.b_fu - ht.t_w) / 2.0 + 0.01 && s.h_u < nt.t_fu + g.r_u - 0.01)
        out.fail("Fehler in den Abmessungen der Ausklinkung (au) !!",
                 "Fehler Ausklinkung: s+a╬\\u╬r = %.1lf mm < (b╬\\fu╬r-t╬\\w╬r)/2 = %.1lf mm", s.s + s.a_u,
                 (ht.b_fu - ht.t_w) / 2.0);
}

// Pitches of a bolt line: one finding per pitch that is not above 0.
void test_pitches(const double *p, int n, const char *box_text, const char *where, Report &out)
{
    // i counts bolts from 1, as the finding prints them: p[i - 1] lies between bolt i and bolt i +
    // 1.
    for (int i = 1; i < n && i <= GELENKANSCHL_MAX_PITCHES; ++i)
        if (p[i - 1] < 0.01)
            out.fail(box_text, "Fehler Schraubenabstand am %s: p╬\\z,%d-%d╬r = %.1lf mm ¾ 0 mm", where, i, i + 1,
                     p[i - 1]);
}

void test_web_reinforcement(const GelenkanschlSide &s, const SideGeometry &g, Report &out)
{
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &c = s.cleat_profile;
    double a = 0.0;
    if (g.top && g.bottom)
        a = std::min(s.a_o, s.a_u);
    else if (g.top)
        a = s.a_o;
    else if (g.bottom)
        a = s.a_u;
    // The leg along the web has to bridge the gap, the notch and its bore; otherwise it would end
    // before it reaches the full web it is to strengthen.
    if (g.H < s.s + a + g.r_b - 0.001)
        out.fail("Fehler Stegverstärkung (Schenkellänge l1) !!",
                 "Fehler Stegverstärkung (Schenkellänge 1 des Winkels): l╬\\1╬r = %.1lf mm < s+a%s = %.1lf mm", g.H,
                 bore_term(g), s.s + a + g.r_b);
    if (c.t_w < nt.t_w - 0.001)
        out.fail("Fehler Stegverstärkung (Schenkeldicke t1) !!",
                 "Fehler Stegverstärkung (Schenkeldicke 1 des Winkels): t╬\\1╬r = %.1lf mm < t╬\\w╬r = %.1lf mm",
                 c.t_w, nt.t_w);
    if (s.a_w_h > nt.t_w + 0.001)
        out.fail("Fehler Stegverstärkung (Stirnnaht aw,s) !!",
                 "Fehler Stegverstärkung (Stirnnaht): a╬\\w,s╬r = %.1lf mm > t╬\\w╬r = %.1lf mm", s.a_w_h, nt.t_w);
    // The gap must leave room for the front weld: its leg sqrt(2)·a, but no more than half the
    // web. With a = 3 and t_w = 7.1 the smaller of 4.24 and 3.55 counts, so 3.55 mm are enough.
    const double s_min = std::min(std::sqrt(2.0) * s.a_w_h, nt.t_w / 2.0);
    if (s.s < s_min - 0.001)
        out.fail("Fehler Stegverstärkung (s) !!",
                 "Fehler Stegverstärkung: s = %.1lf mm < min(a╬\\w,s╬r%s2╬/1/2╬r,t╬\\w╬r/2) = %.1lf mm", s.s,
                 OLI_Mult_Dot, s_min);
    const double r = c.rolled ? c.r : 0.0;
    // Upper bound of the gap: the beam's end may stand off by no more than the other leg's
    // thickness and the fillet. With t_fo = 10 and r = 12 that is 22 mm; a cleat that is not
    // rolled has no fillet and only 10 mm.
    if (s.s > c.t_fo + r + 0.001)
        out.fail("Fehler Stegverstärkung (s) !!",
                 "Fehler Stegverstärkung (Schenkeldicke 2 des Winkels): s = %.1lf mm > t╬\\2╬r+r = %.1lf mm", s.s,
                 c.t_fo + r);
    // Length left for the weld along the leg, after the gap and the longer of the notches with its
    // bore: a leg of 150 mm with s = 10 and a notch of 80 mm without bore leaves 60 mm.
    const double l_eff =
        g.H - s.s - std::max(g.bottom ? g.r_b + s.a_u : 0.0, g.top ? g.r_b + s.a_o : 0.0);
    char label[80];
    std::snprintf(label, sizeof label, "%sFehler Stegverstärkung: ", out.label);
    // The length check gets the file and this label itself, therefore fail adds only the box text
    // and passes no print-list format.
    if (Check_Weld_Effective_Length(WELD_FILLET, 0, s.a_w, l_eff, out.file, label, 0) != CHECK_PASSED)
        out.fail("Fehler Stegverstärkung, Verankerungslänge der Schweißnähte !!", nullptr);
}

void test_nt_bolts(const GelenkanschlModel &m, const GelenkanschlSide &s, const SideGeometry &g, Report &out)
{
    test_pitches(s.nt_p_z, s.nt_n_z, "Fehler beim Schraubenabstand am Nebenträger !!", "Nebenträger", out);
    const char *edge_box = "Fehler beim Schraubenrandabstand am Nebenträger !!";
    if (s.nt_n_z >= 1) {
        // Edge distance left below the last row: a part 210 mm long with e_z0 = 35 and two pitches
        // of 70 leaves 35 mm. Zero or less means that the last bolt lies on or beyond the edge.
        const double rest = g.L - s.nt_e_z0 - pitch_sum(s.nt_p_z, s.nt_n_z);
        if (rest < 0.01)
            out.fail(edge_box, "Fehler Schraubenrandabstand am Nebenträger: e╬\\z,1╬r = %.1lf mm ¾ 0 mm", rest);
    }
    if (s.nt_n_z > 1 && s.nt_e_z0 < 0.01)
        out.fail(edge_box, "Fehler Schraubenrandabstand am Nebenträger: e╬\\z,1╬r = %.1lf mm ¾ 0 mm", s.nt_e_z0);
    if (s.nt_n_x >= 1) {
        // Columns are measured from the connector's free end towards the main beam, so this is the
        // distance of the innermost column from the end of the secondary beam; hence the gap s is
        // taken off as well. H = 150, e_x0 = 50 and s = 10 leave 90 mm for one column.
        const double rest = g.H - s.nt_e_x0 - s.s - pitch_sum(s.nt_p_x, s.nt_n_x);
        if (rest < 0.01)
            out.fail(edge_box, "Fehler Schraubenrandabstand am Nebenträger: e╬\\x,1╬r = %.1lf mm ¾ 0 mm", rest);
    }
    const FastenerRecord &f = s.nt_fastener;
    if (m.kind == GELENKANSCHL_CLEATS_BOLTED &&
        (f.hole_type == HOLE_OVERSIZE || f.hole_type == HOLE_SHORT_SLOT_PERP || f.hole_type == HOLE_LONG_SLOT_PERP) &&
        s.nt_n_z >= 2) {
        const double d_L = f.d + f.hole_extra + (f.hole_type != HOLE_OVERSIZE ? f.dd : 0.0);
        // From the main beam's face to the near edge of the innermost hole. The gap s is not taken
        // off here, because the hole is compared with the angle's own corner and not with the
        // beam's end.
        const double free = g.H - s.nt_e_x0 - pitch_sum(s.nt_p_x, s.nt_n_x) - d_L / 2.0;
        if (free < s.cleat_profile.t_fo + g.r_o - 0.01)
            for (int i = 1; i < s.nt_n_z; ++i)
                out.fail("Fehler beim Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger !!",
                         "Fehler Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger");
    }
}

// Half distance y0 of the main-beam bolt lines from the secondary beam's axis
// (before the edge distance is taken off).
double ht_bolt_half_gauge(int kind, const GelenkanschlSide &s, bool hollow)
{
    // Callers still take off ht_e_x0 to reach the outer bolt line. An end plate 180 mm wide gives
    // 90; two angles with 100 mm legs at a 7.1 mm web give 3.55 + 100 = 103.55 mm.
    if (kind == GELENKANSCHL_END_PLATE)
        return s.end_plate.b / 2.0;
    if (hollow)
        return s.cleat_profile.b_fo / 2.0;
    return s.nt_profile.t_w / 2.0 + s.cleat_profile.b_fo;
}

// The gauge of the main-beam bolts against its least value; a typed end plate
// names it w, as its input does.
void test_ht_gauge(const GelenkanschlModel &m, const GelenkanschlSide &s, const SideGeometry &g, Report &out)
{
    const int kind = m.kind;
    const SteelProfile &c = s.cleat_profile;
    // w is half the gauge. With a half width of 103.55 and an edge distance of 45 it is 58.55 mm,
    // a gauge of 117.1 mm.
    float w = static_cast<float>(ht_bolt_half_gauge(kind, s, g.hollow) - s.ht_e_x0);
    // The edge distance belongs to the outer bolt. In a row of four the inner bolt, one spacing
    // closer to the web, is the one that can come too near.
    if (s.ht_n_x == 4)
        w -= static_cast<float>(s.ht_p_x);
    float w_min = static_cast<float>(s.nt_profile.t_w / 2.0 + s.nt_fastener.dp / 2.0);
    if (kind != GELENKANSCHL_END_PLATE && c.rolled)
        w_min += static_cast<float>(c.r);
    if ((kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED) && !g.hollow)
        w_min += static_cast<float>(c.t_w);
    const char *name = kind == GELENKANSCHL_END_PLATE && m.typed_gauge ? "w" : "p╬\\x,HT╬r";
    // Both sides of the comparison are halves, measured from the beam's axis; the finding doubles
    // them so that the user reads full gauges.
    if (w < w_min + 0.01f)
        out.fail("Fehler beim Schraubenabstand am Hauptträger !!",
                 "Fehler Schraubenabstand am Hauptträger: %s = %.1lf mm ¾ %.1lf mm", name, 2.0 * w, 2.0 * w_min);
}

void test_overhangs(int kind, const GelenkanschlSide &s, const SideGeometry &g, Report &out)
{
    const SteelProfile &nt = s.nt_profile;
    // For a hollow beam the rule is reversed: the connecting part must cover the whole beam
    // height, so neither overhang may be positive. For an open beam the part has to stay between
    // the flanges and the overhangs have a least value.
    if (g.hollow) {
        if (kind > GELENKANSCHL_FIN_PLATE)
            return;
        if (s.ue_o > 0.001)
            out.fail("Fehler in den Abmessungen des Anschlussblechs (üo) !!",
                     "Fehler Anschlussblech: ü╬\\o╬r = %.1lf mm > 0", s.ue_o);
        if (s.ue_u > 0.001)
            out.fail("Fehler in den Abmessungen des Anschlussblechs (üu) !!",
                     "Fehler Anschlussblech: ü╬\\u╬r = %.1lf mm > 0", s.ue_u);
        return;
    }
    if (kind == GELENKANSCHL_END_PLATE)
        return;
    // A seated beam has no connecting part that could run into a notch, so its notched edge is not
    // tested; an edge without a notch is.
    const bool notchable = kind != GELENKANSCHL_SEATED;
    if (g.top && notchable) {
        if (s.ue_o < s.e_o + g.r_b - 0.001)
            out.fail("Fehler in den Abmessungen des Aschlussblechs (üo) !!",
                     "Fehler Anschlussblech: ü╬\\o╬r = %.1lf mm < e╬\\o╬r%s = %.1lf mm", s.ue_o, bore_term(g),
                     s.e_o + g.r_b);
    } else if (!g.top && s.ue_o < nt.t_fo + g.r_o - 0.001) {
        out.fail("Fehler in den Abmessungen des Anschlussblechs (üo) !!",
                 "Fehler Anschlussblech: ü╬\\o╬r = %.1lf mm < t╬\\fo╬r+r╬\\o╬r = %.1lf mm", s.ue_o, nt.t_fo + g.r_o);
    }
    const char *box_text = kind == GELENKANSCHL_FIN_PLATE ? "Fehler in den Abmessungen des Aschlussblechs (bF) !!"
                                                          : "Fehler in den Abmessungen des Aschlussblechs (ba) !!";
    const char *b_symbol = kind == GELENKANSCHL_FIN_PLATE ? "b╬\\F╬r" : "b╬\\a╬r";
    if (g.bottom && notchable) {
        // The finding also names the greatest length that would fit while the top overhang stays:
        // with L = 250, ue_u = 20 and 25.7 mm needed it is 250 - 5.7 = 244.3 mm.
        const double need = s.e_u + g.r_b;
        if (s.ue_u < need - 0.001)
            out.fail(box_text, "Fehler Anschlussblech: ü╬\\u╬r = %.1lf mm < e╬\\u╬r%s = %.1lf mm %s╬r  ê  %s ¾ %.1lf mm",
                     s.ue_u, bore_term(g), need, Get_OLI_Alert(), b_symbol, g.L - (need - s.ue_u));
    } else if (!g.bottom) {
        const double need = nt.t_fu + g.r_u;
        if (s.ue_u < need - 0.001)
            out.fail(box_text,
                     "Fehler Anschlussblech: ü╬\\u╬r = %.1lf mm < t╬\\fu╬r+r╬\\u╬r = %.1lf mm %s╬r  ê  %s ¾ %.1lf mm",
                     s.ue_u, need, Get_OLI_Alert(), b_symbol, g.L - (need - s.ue_u));
    }
}

// The connecting part against the flange and fillet of the main beam, at the
// top (o) or at the bottom (u).
void test_nt_at_ht(const GelenkanschlModel &m, const GelenkanschlSide &s, bool top, bool notch, Report &out)
{
    const SteelProfile &ht = m.ht_profile;
    double r_o = 0.0, r_u = 0.0;
    Get_Profile_Fillets(&ht, &r_o, &r_u, nullptr);
    const double b_f = top ? ht.b_fo : ht.b_fu;
    const double t_f = top ? ht.t_fo : ht.t_fu;
    const double r = top ? r_o : r_u;
    const double a = top ? s.a_o : s.a_u;
    const double h = top ? s.h_o : s.h_u;
    const double e = top ? s.e_o : s.e_u;
    const char *x = top ? "o" : "u";
    const char *fx = top ? "fo" : "fu";
    // A secondary beam whose end keeps far enough away cannot touch the main beam's flange or
    // fillet, and the heights need no test.
    if (!(s.s < b_f / 2.0 - ht.t_w - 0.001))
        return;
    char box[80];
    if (notch) {
        const double limit = top ? t_f + r / 2.0 : t_f + r / 2.0 - 0.001;
        // A notch shorter than the flange overhang leaves part of the unnotched beam below the
        // flange; that part has to lie deeper than the flange and half the fillet.
        if (s.s + a < b_f / 2.0 - ht.t_w - 0.001 && h < limit) {
            std::snprintf(box, sizeof box, "Fehler in den Abmessungen von NT an HT (h%s) !!", x);
            out.fail(box, "Fehler NT an HT: h╬\\%s╬r = %.1lf mm < t╬\\%s╬r+r╬\\%s╬r/2 = %.1lf mm", x, h, fx, x,
                     t_f + r / 2.0);
        }
    } else if (r - s.s > -0.001 && h - (t_f + r) < 0.001) {
        // Distance of the beam's corner from the centre of the main beam's fillet, which lies r
        // from the web and t_f + r from the outer edge. More than r means that the corner cuts
        // into the fillet: with r = 21, t_f = 13.5, s = 5 and h = 20 it is sqrt(16² + 14.5²) =
        // 21.6, a failure.
        const double dl = std::sqrt(Calc_Square(r - s.s) + Calc_Square(h - t_f - r));
        if (dl > r - 0.001) {
            std::snprintf(box, sizeof box, "Fehler in den Abmessungen von NT an HT (h%s,s) !!", x);
            out.fail(box, "Fehler NT an HT: úl╬\\%s╬r = %.1lf mm ‗ r╬\\%s╬r = %.1lf mm", x, dl, x, r);
        }
    }
    // The edge at depth h + e may not lie in the flange, but reaching into the outer half of the
    // fillet is only a note. With t_f = 13.5 and r = 21 a depth of 13 fails, 20 gives the note and
    // 24 passes silently.
    if (h + e < t_f - 0.001) {
        std::snprintf(box, sizeof box, "Fehler in den Abmessungen von NT an HT (h%s+e%s) !!", x, x);
        out.fail(box, "Fehler NT an HT: h╬\\%s╬r+e╬\\%s╬r = %.1lf mm < t╬\\%s╬r = %.1lf mm", x, x, h + e, fx, t_f);
    } else if (out.file && h + e < t_f + r / 2.0 - 0.001) {
        out.note(top ? "Das Anschlussblech ragt oben in die Ausrundung des Hauptträgers"
                     : "Das Anschlussblech ragt unten in die Ausrundung des Hauptträgers");
    }
}

// The two plates the weld of side k joins, and the weld's side; false for a
// connection without such a weld.
bool welded_plates(const GelenkanschlModel &m, int k, double *t1, double *t2, int *sw)
{
    const GelenkanschlSide &s = m.side[k];
    // On a false return t1, t2 and sw are not written, so callers must test the answer before they
    // use them.
    if (m.connection_plate)
        return false;
    switch (m.kind) {
    case GELENKANSCHL_FIN_PLATE:
        *t1 = ht_face_thickness(m, k);
        *t2 = s.fin_plate.t;
        *sw = 0;
        return true;
    case GELENKANSCHL_END_PLATE:
        *t1 = s.end_plate.t;
        *t2 = s.nt_profile.t_w;
        *sw = 1;
        return true;
    case GELENKANSCHL_CLEATS_WELDED:
        *t1 = s.cleat_profile.t_w;
        *t2 = s.nt_profile.t_w;
        *sw = 1;
        return true;
    default: return false;
    }
}

void check_weld_thickness(const GelenkanschlModel &m, const GelenkanschlSide &s, int k, Report &out,
                          CheckResult &result)
{
    double t1, t2;
    int sw;
    if (!welded_plates(m, k, &t1, &t2, &sw))
        return;
    WeldRecord w;
    Init_Weld_Defaults(&w);
    // a throat the calculation works out is checked and printed as every
    // line prints it, rounded up ("a = 3.93 mm" beside "erf a = 3.93 mm")
    w.a = m.required_thickness_mode ? Get_OLI_Requirement(s.a_w, 1, 2) : s.a_w;
    // The outcome goes straight into the result and not through Report::fail, so side_failed and
    // the side's collected box know nothing of it. That is why check_side calls this after the box
    // has been shown.
    result |= Check_Weld_Thickness(&w, t1, t2, sw, 0, out.file, out.interactive, out.label, out.level > 1);
}

// Step 4 for one present side; CHECK_FAILED when a test of the side failed.
CheckResult check_side(int design_code, GelenkanschlModel &m, int k, Report &out)
{
    GelenkanschlSide &s = m.side[k];
    out.label = side_label(m, k);
    out.side_failed = false;
    // Kept apart from r, because it alone decides, together with the bolt counts, whether the
    // geometry can be tested; a failed profile or plate does not stop the tests.
    const CheckResult values = check_side_values(s, out);
    CheckResult r = values;
    r |= Calc_Profile_Values(&s.nt_profile, out.file, out.interactive, out.label);
    r |= set_representative_parts(m.kind, s, out);

    // A front weld below 0.1 mm counts as none, and without it the web reinforcement is dropped.
    // This is reported but is no failure.
    if (m.kind == GELENKANSCHL_CLEATS_WELDED && s.web_reinforcement && s.a_w_h < 0.1) {
        const char *text = "Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt";
        if (out.boxes)
            PrintMessage("%s !!", text);
        else if (out.echo)
            out.note(text);
        // A silent call, with neither file nor boxes, leaves the flag as it is, so the input is
        // not changed without anyone being told.
        if (out.file || out.interactive)
            s.web_reinforcement = 0;
    }

    SideGeometry g;
    g.hollow = Is_Side_Hollow_Section(&s);
    // Notches make room below the flange of a main beam connected at its web. At a flange or a
    // plate there is nothing to clear, and the input flags are cleared with the effective ones.
    if (m.ht_support == GELENKANSCHL_HT_FLANGE || m.ht_support == GELENKANSCHL_HT_PLATE) {
        s.notch_top = s.notch_bottom = 0;
        s.notch_top_print = s.notch_bottom_print = 0;
    } else {
        // The effective notch needs the flag and both dimensions above 0.01 mm. The input flag
        // stays set, so it takes effect again once the dimensions are entered.
        s.notch_top_print = s.notch_top && s.e_o > 0.01 && s.a_o > 0.01 ? 1 : 0;
        s.notch_bottom_print = s.notch_bottom && s.e_u > 0.01 && s.a_u > 0.01 ? 1 : 0;
    }
    g.top = s.notch_top_print != 0;
    g.bottom = s.notch_bottom_print != 0;
    g.r_b = s.notch_bore ? s.r_notch : 0.0;
    Get_Profile_Fillets(&s.nt_profile, &g.r_o, &g.r_u, nullptr);
    // Read only now because set_representative_parts may have changed b_a and the plates.
    g.L = connector_length(m.kind, s);
    g.H = connector_extent(m.kind, s);
    derive_plate_distances(m, s, g);

    if (out.boxes) {
        Init_Message();
        Fill_Message(out.label);
    }
    // Tests of values that cannot be judged would compare NaNs or walk past
    // the pitch arrays; those values have failed already.
    const bool judgeable = values == CHECK_PASSED && check_bolt_counts(s, out) == CHECK_PASSED;
    // The bolt counts were looked at only if the values passed. Beyond this point the counts fit
    // the arrays and the numbers are finite.
    if (judgeable) {
        test_notches(m, s, g, out);
        const int kind = m.kind;
        if (kind == GELENKANSCHL_FIN_PLATE) {
            // A single bolt would let the beam turn about it. Hollow beams and a plain connection
            // plate are exempt.
            if (!g.hollow && !m.connection_plate && s.nt_n_x == 1 && s.nt_n_z == 1)
                out.fail("Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet "
                         "sein !!",
                         "Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben "
                         "angeordnet sein");
            // The gap must hold the fillet weld at the plate's foot: a_w = 5 needs s of at least 5
            // mm. A throat up to 0.01 mm means that no weld was entered.
            if (s.a_w > 0.01 && s.s < s.a_w - 0.001)
                out.fail("Fehler in den Abmessungen (s) !!",
                         "Fehler in den Abmessungen: s = %.1lf mm < a╬\\w╬r = %.1lf mm", s.s, s.a_w);
        }
        // Kinds 0 to 2 are those bolted at the main beam. This and the like comparisons further
        // down depend on the order of GelenkanschlKind.
        if (kind <= GELENKANSCHL_END_PLATE) {
            test_pitches(s.ht_p_z, s.ht_n_z, "Fehler beim Schraubenabstand am Hauptträger !!", "Hauptträger", out);
            if (s.ht_n_z >= 1) {
                const double rest = g.L - s.ht_e_z0 - pitch_sum(s.ht_p_z, s.ht_n_z);
                if (rest < 0.01)
                    out.fail("Fehler beim Schraubenrandabstand am Hauptträger !!",
                             "Fehler Schraubenrandabstand am Hauptträger: e╬\\z,n╬r = %.1lf mm ¾ 0 mm", rest);
            }
        }
        if (kind == GELENKANSCHL_CLEATS_WELDED && !g.hollow) {
            // The web reinforcement brings its own limits for the gap. Without it DIN 18800 caps
            // the gap at four leg thicknesses, 40 mm for a leg of 10 mm; EC3 has no such test
            // here.
            if (s.web_reinforcement)
                test_web_reinforcement(s, g, out);
            else if (design_code == GELENKANSCHL_DESIGN_DIN18800 && s.s > 4.0 * s.cleat_profile.t_fo + 0.001)
                out.fail("Fehler in den Abmessungen (s) !!",
                         "Fehler in den Abmessungen: s = %.1lf mm > 4%st╬\\2╬r = %.1lf mm", s.s, OLI_Mult_Dot,
                         4.0 * s.cleat_profile.t_fo);
        }
        if ((kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) && !g.hollow)
            test_nt_bolts(m, s, g, out);
    }
    // An open beam needs angles and a hollow one a tee. A cleat of the wrong type is replaced by a
    // default profile before the gauge test reads its legs.
    if (m.kind == GELENKANSCHL_CLEATS_WELDED || m.kind == GELENKANSCHL_CLEATS_BOLTED) {
        if (!g.hollow && s.cleat_profile.type != PROFILE_ANGLE)
            Init_Profile_L150x100x10(&s.cleat_profile);
        else if (g.hollow && s.cleat_profile.type == PROFILE_ANGLE)
            Init_Profile_T100(&s.cleat_profile);
    }
    if (judgeable) {
        if (m.kind <= GELENKANSCHL_END_PLATE)
            test_ht_gauge(m, s, g, out);
        test_overhangs(m.kind, s, g, out);
        // Only a beam connected at the web lies between the main beam's flanges and can collide
        // with them.
        if (m.ht_support == GELENKANSCHL_HT_WEB) {
            test_nt_at_ht(m, s, true, g.top, out);
            test_nt_at_ht(m, s, false, g.bottom, out);
        }
    }
    // A message that was started but got no findings is simply not drawn.
    if (out.side_failed) {
        if (out.boxes)
            (void)Draw_Message();
        r = CHECK_FAILED;
    }
    if (judgeable)
        check_weld_thickness(m, s, k, out, r);
    return r;
}

// ------------------------------------------------------------ step 6

struct SpacingPlates {
    double t;
    int weathering;
};

// Tests an edge distance, a pitch or both and returns the finding bits. Callers pass 0 for the
// distance that does not apply. The return value must be combined by OR, as too short and too
// large are separate bits.
int check_spacing(const FastenerRecord &f, const SpacingPlates &p, double e, double pitch, int load_direction,
                  const char *label, Report &out)
{
    const FastenerSpacingCheck c =
        Check_Fastener_Spacing(&f, p.t, e, pitch, load_direction, p.weathering, label, out.level > 0 ? 1 : 0, 1);
    Print_Fastener_Spacing(out.file, c);
    return c.bits;
}

// An underlined heading of the spacings of one side.
void heading(Report &out, const char *text, const char *side)
{
    if (out.file)
        Print_OLI_Text(out.file, "%s╬u%s%s%s%s╬r\n", OLI_Line_Prefix, text, side ? " (" : "", side ? side : "",
                       side ? ")" : "");
}

int ht_spacings(const GelenkanschlModel &m, int k, Report &out)
{
    const GelenkanschlSide &s = m.side[k];
    heading(out, "Schraubenabstände am Hauptträger", SIDE_WORD[k]);
    const bool hollow = Is_Side_Hollow_Section(&s);
    const MaterialRecord *part_mat;
    double t_part;
    if (m.kind == GELENKANSCHL_END_PLATE) {
        part_mat = &s.end_plate.mat;
        t_part = s.end_plate.t;
    } else {
        part_mat = &s.cleat_profile.material;
        t_part = s.cleat_profile.t_fo;
    }
    // The thinner of the two parts governs, and one weathering steel part is enough to make the
    // joint count as weathering.
    const SpacingPlates plates = {std::min(t_part, ht_face_thickness(m, k)),
                                  Check_Weathering_Grade(part_mat->grade) ||
                                          Check_Weathering_Grade(m.ht_profile.material.grade)
                                      ? 1
                                      : 0};
    const FastenerRecord &f = s.ht_fastener;
    const double y0 = ht_bolt_half_gauge(m.kind, s, hollow);
    int bits = 0;
    const char *hor = "horizontal:";
    // At a flange the bolts also have an edge distance to the flange's own edge: half the flange
    // less the bolt's distance from the axis. With b_fu = 200, y0 = 103.55 and e_x0 = 45 it is 100
    // - 58.55 = 41.45 mm.
    if (m.ht_support == GELENKANSCHL_HT_FLANGE)
        bits |= check_spacing(f, plates, m.ht_profile.b_fu / 2.0 + s.ht_e_x0 - y0, 0.0, 0, hor, out);
    if (s.ht_n_x == 4) {
        // The middle pitch lies between the two inner bolts: with y0 = 150, e_x0 = 40 and a
        // spacing of 60 it is 220 - 120 = 100 mm. The spacing within each pair follows as a check
        // of its own.
        bits |= check_spacing(f, plates, s.ht_e_x0, 2.0 * (y0 - s.ht_e_x0) - 2.0 * s.ht_p_x, 0, hor, out);
        bits |= check_spacing(f, plates, 0.0, s.ht_p_x, 0, hor, out);
    } else {
        bits |= check_spacing(f, plates, s.ht_e_x0, 2.0 * (y0 - s.ht_e_x0), 0, hor, out);
    }
    const char *ver = "vertikal:  ";
    bits |= check_spacing(f, plates, s.ht_e_z0, 0.0, 1, ver, out);
    for (int i = 0; i < s.ht_n_z - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        bits |= check_spacing(f, plates, 0.0, s.ht_p_z[i], 1, ver, out);
    const double rest = connector_length(m.kind, s) - s.ht_e_z0 - pitch_sum(s.ht_p_z, s.ht_n_z);
    bits |= check_spacing(f, plates, rest, 0.0, 1, ver, out);
    return bits;
}

int nt_spacings(const GelenkanschlModel &m, int k, Report &out)
{
    const GelenkanschlSide &s = m.side[k];
    if (m.connection_plate)
        heading(out, "Schraubenabstände", nullptr);
    else
        heading(out, "Schraubenabstände am Nebenträger", SIDE_WORD[k]);
    SpacingPlates plates;
    if (m.kind == GELENKANSCHL_CLEATS_BOLTED) {
        plates = {s.cleat_profile.t_w, Check_Weathering_Grade(s.cleat_profile.material.grade) ? 1 : 0};
    } else {
        plates = {std::min(s.fin_plate.t, s.nt_profile.t_w),
                  Check_Weathering_Grade(s.fin_plate.mat.grade) || Check_Weathering_Grade(s.nt_profile.material.grade)
                      ? 1
                      : 0};
    }
    const FastenerRecord &f = s.nt_fastener;
    const double slot = f.hole_extra / 2.0;
    // A slot brings the hole's edge closer to the plate's edge, so half the hole's extra length is
    // taken off: 35 mm with an extra of 10 become 30. The floor of 0.2 keeps the distance
    // positive, so it still reaches the check and is found too short.
    auto reduced = [slot](double e, bool slotted) { return slotted ? std::max(e - slot, 0.2) : e; };
    // Perpendicular and parallel refer to a vertical load: perpendicular slots run along the beam
    // axis and reduce the horizontal edge distances, parallel ones reduce the vertical.
    const bool slot_x = f.hole_type == HOLE_SHORT_SLOT_PERP || f.hole_type == HOLE_LONG_SLOT_PERP;
    const bool slot_z = f.hole_type == HOLE_SHORT_SLOT_PAR || f.hole_type == HOLE_LONG_SLOT_PAR;
    // A plain connection plate is loaded along its axis, so the load direction changes places: the
    // horizontal distances become those in the direction of force.
    const int load_z = m.connection_plate ? 0 : 1;
    const int load_x = m.connection_plate ? 1 : 0;
    int bits = 0;
    const char *hor = "horizontal:";
    bits |= check_spacing(f, plates, reduced(s.nt_e_x0, slot_x), 0.0, load_x, hor, out);
    for (int i = 0; i < s.nt_n_x - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        bits |= check_spacing(f, plates, 0.0, s.nt_p_x[i], load_x, hor, out);
    const double rest_x = connector_extent(m.kind, s) - s.nt_e_x0 - s.s - pitch_sum(s.nt_p_x, s.nt_n_x);
    bits |= check_spacing(f, plates, reduced(rest_x, slot_x), 0.0, load_x, hor, out);
    const char *ver = "vertikal:  ";
    bits |= check_spacing(f, plates, reduced(s.nt_e_z0, slot_z), 0.0, load_z, ver, out);
    for (int i = 0; i < s.nt_n_z - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        bits |= check_spacing(f, plates, 0.0, s.nt_p_z[i], load_z, ver, out);
    const double rest_z = connector_length(m.kind, s) - s.nt_e_z0 - pitch_sum(s.nt_p_z, s.nt_n_z);
    bits |= check_spacing(f, plates, reduced(rest_z, slot_z), 0.0, load_z, ver, out);
    return bits;
}

CheckResult check_bolt_spacings(const GelenkanschlModel &m, Report &out)
{
    // Gathered over both sides, so that the closing remarks and the box appear once and not per
    // side.
    int bits = 0;
    for (int k = 1; k >= 0; --k) {
        if (!m.side[k].present)
            continue;
        if (m.kind <= GELENKANSCHL_END_PLATE)
            bits |= ht_spacings(m, k, out);
        if (m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE)
            bits |= nt_spacings(m, k, out);
    }
    // Exceeding the greatest distances is advice against corrosion and local buckling and does not
    // fail the check; only distances that are too short do.
    if ((bits & FASTENER_SPACING_OVER) && out.file)
        Print_OLI_Text(out.file, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                                 "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                       OLI_Line_Prefix);
    if (!(bits & FASTENER_SPACING_SHORT))
        return CHECK_PASSED;
    if (out.file) {
        Print_OLI_Text(out.file, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                       OLI_Line_Prefix, Get_OLI_Alert());
        Print_OLI_Text(out.file, "%sSchraubenabstände überprüfen %s\n", OLI_Line_Prefix, Get_OLI_Alert());
    }
    if (out.boxes)
        PrintMessage("Fehler bei den Schraubenabständen !!");
    // The finding speaks for both sides together, so the last side's label must not stand before
    // it.
    out.label = "";
    out.echo_line("Fehler bei den Schraubenabständen !!");
    return CHECK_FAILED;
}

// ------------------------------------------------------------ step 7

// Centroid of a bolt group of rows (and columns) at an edge distance and
// pitches; n_x columns along x (none: all at x = 0).
void bolt_group_centroid(int n_z, double e_z0, const double *p_z, int n_x, double e_x0, const double *p_x,
                         double *x_c, double *z_c)
{
    // Lays the bolts out from the first edge distances: three rows with e_z0 = 35 and pitches of
    // 70 lie at 35, 105 and 175, the centroid at 105. A null p_x puts the bolts of a row on one x,
    // which is enough where only the height counts.
    int n = 0;
    double z = e_z0;
    for (int j = 0; j < n_z && j <= GELENKANSCHL_MAX_PITCHES; ++j) {
        double x = e_x0;
        // The loops bound themselves, because the eccentricities are also worked out after a
        // failed check, when the counts may be out of range.
        for (int i = 0; i < n_x && i <= GELENKANSCHL_MAX_PITCHES && n < MAX_GROUP_BOLTS; ++i) {
            bolt_y[n] = x;
            bolt_z[n] = z;
            ++n;
            if (p_x && i < GELENKANSCHL_MAX_PITCHES)
                x += p_x[i];
        }
        if (j < GELENKANSCHL_MAX_PITCHES)
            z += p_z[j];
    }
    *x_c = *z_c = 0.0;
    Calc_Point_Group_Inertia(n, bolt_y, bolt_z, nullptr, x_c, z_c, nullptr, nullptr, nullptr, nullptr,
                             POINT_GROUP_CENTROID, 0.0, 0.0);
}

// Fills ecc from the plate distances that check_side has derived. The first pair describes the
// connection at the main beam, the second the bolt group or the weld at the secondary beam; cases
// without a group of their own copy one pair to the other.
void derive_eccentricities(GelenkanschlModel &m, GelenkanschlSide &s)
{
    const int kind = m.kind;
    const double z_s = s.nt_profile.z_s;
    const bool at_face = m.fin_hinge_at_face != 0;
    if (kind <= GELENKANSCHL_END_PLATE) {
        double x_c, z_c;
        bolt_group_centroid(s.ht_n_z, s.ht_e_z0, s.ht_p_z, s.ht_n_x, 0.0, nullptr, &x_c, &z_c);
        s.ecc[0] = m.face_distance;
        // Height of the bolt group's centroid against that of the beam, both from the beam's top
        // edge: an overhang of 45 and z_c = 105 at z_s = 150 give 0, a group at the level of the
        // axis.
        s.ecc[1] = s.ue_o + z_c - z_s;
    } else if (kind == GELENKANSCHL_FIN_PLATE && at_face) {
        s.ecc[0] = m.face_distance;
        s.ecc[1] = static_cast<float>(s.fin_plate.b / 2.0 - z_s + s.ue_o);
    } else if (kind == GELENKANSCHL_SEATED) {
        s.ecc[0] = m.face_distance;
        s.ecc[1] = 0.0;
    }
    const bool hollow = Is_Side_Hollow_Section(&s);
    if (hollow || kind == GELENKANSCHL_CLEATS_WELDED) {
        double T = 0.0;
        if (kind == GELENKANSCHL_END_PLATE)
            T = s.end_plate.t;
        else if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED)
            T = s.cleat_profile.h;
        else if (kind == GELENKANSCHL_FIN_PLATE)
            T = s.fin_plate.l;
        // Without a bolt group that counts, the middle of the overlap is taken, halfway between
        // the beam's end at s and the connector's end at T: T = 150, s = 10 and a face distance of
        // 4.3 give 84.3 mm.
        s.ecc[2] = (T + s.s) / 2.0 + m.face_distance;
        s.ecc[3] = 0.0;
    } else if (kind == GELENKANSCHL_CLEATS_BOLTED || (kind == GELENKANSCHL_FIN_PLATE && !at_face)) {
        double x_c, z_c;
        bolt_group_centroid(s.nt_n_z, s.nt_e_z0, s.nt_p_z, s.nt_n_x, s.nt_e_x0, s.nt_p_x, &x_c, &z_c);
        const double H = kind == GELENKANSCHL_CLEATS_BOLTED ? s.cleat_profile.h : s.fin_plate.l;
        // x_c counts from the connector's free end, so H - x_c is the distance from the main
        // beam's face: 150 - 50 + 4.3 = 104.3 mm from its axis.
        s.ecc[2] = m.face_distance - x_c + H;
        s.ecc[3] = s.ue_o + z_c - z_s;
        // Differences that should cancel may leave rounding noise; below a thousandth of a
        // millimetre they become a true 0.
        for (int i = 2; i < 4; ++i)
            if (std::fabs(s.ecc[i]) < 0.001)
                s.ecc[i] = 0.0;
    } else {
        s.ecc[2] = s.ecc[0];
        s.ecc[3] = s.ecc[1];
    }
    // With the hinge at the bolt group the first pair takes over the group's values. It was not
    // set above for this case, so this must stay behind the branch that forms ecc[2] and ecc[3].
    if (kind == GELENKANSCHL_FIN_PLATE && !at_face) {
        s.ecc[0] = s.ecc[2];
        s.ecc[1] = s.ecc[3];
    }
}

} // namespace

// Kept for the whole process and not per model: once set, later data checks use the plain profile
// values for the main beam until it is switched off or the state is reset.
static int trial_mode = 0;

void Set_Gelenkanschl_Data_Trial_Mode(int on)
{
    trial_mode = on;
}

int Get_Gelenkanschl_Data_Trial_Mode(void)
{
    return trial_mode;
}

void Reset_Gelenkanschl_Data_State(void)
{
    trial_mode = 0;
}

bool Gelenkanschl_Weld_Over_Limit(const GelenkanschlModel *model, int k, double *a_max, double *t_min)
{
    double t1 = 0.0, t2 = 0.0, limit = 0.0, thinner = 0.0;
    int sw = 0;
    // A null model, a side index outside 0 and 1, an absent side or a connection without such a
    // weld leaves the limit at 0. Both outputs are then 0 and the answer is false.
    if (model && k >= 0 && k < 2 && model->side[k].present && welded_plates(*model, k, &t1, &t2, &sw))
        limit = Get_Fillet_Throat_Limit(t1, t2, 0, &thinner);
    if (a_max)
        *a_max = limit;
    if (t_min)
        *t_min = limit > 0.0 ? thinner : 0.0;
    // The test of the limit comes first for a reason: a positive limit proves that the model and
    // the side exist, so the access after it cannot meet a null model.
    return limit > 0.0 && Is_Fillet_Throat_Over(model->side[k].a_w, limit);
}

// Normalises the model in place, checks main beam, sides and bolts, and leaves the derived
// distances and eccentricities in it. The partial results are combined by OR, so a late success
// cannot hide an early failure and the steps go on after one.
CheckResult Check_Gelenkanschl_Data(int design_code, GelenkanschlModel *model, FILE *file, int level, int interactive)
{
    if (!model)
        return CHECK_FAILED;
    GelenkanschlModel &m = *model;
    const int refresh = Host_Get_Refresh_Mode();
    Report out{file, level, interactive, interactive && !refresh, refresh && (file || interactive)};
    CheckResult result = CHECK_PASSED;

    if (file && level > 0)
        Print_OLI_Text(file, "%s╬HDatencheck\n", OLI_Line_Prefix);

    normalise_for_design_code(design_code, m);

    out.label = "Hauptträger: ";
    result |= trial_mode ? Calc_Profile_Plain_Values(&m.ht_profile, file, interactive, out.label)
                         : Calc_Profile_Values(&m.ht_profile, file, interactive, out.label);
    out.label = "";
    // With no side the result is failed, but the function runs on: the loops below skip absent
    // sides.
    if (!m.side[0].present && !m.side[1].present) {
        if (file)
            Print_OLI_Text(file, "%skeine Nebenträger vorhanden  ê  Berechnung wird nicht durchgeführt %s\n",
                           OLI_Line_Prefix, Get_OLI_Alert());
        out.echo_line("keine Nebenträger vorhanden: Berechnung wird nicht durchgeführt");
        result = CHECK_FAILED;
    }
    // Reference height and face distance have to be set before check_side, which derives h_u from
    // them. At a web the face lies half the web from the axis, 4.3 mm for an IPE 400.
    if (m.ht_support == GELENKANSCHL_HT_WEB || m.ht_support == GELENKANSCHL_HT_PLATE) {
        m.reference_height = m.ht_profile.h;
        m.face_distance = static_cast<float>(m.ht_profile.t_w / 2.0);
    } else if (m.ht_support == GELENKANSCHL_HT_FLANGE) {
        // A column has no upper edge to measure from, so the height is made up from the sides: h_o
        // above and below the beam, the larger value of both sides. With h_o = 50 and a 300 mm
        // beam it is 400, and h_u comes out as 50 again.
        double h = 0.0;
        for (const GelenkanschlSide &s : m.side)
            if (s.present)
                h = std::max(h, 2.0 * s.h_o + s.nt_profile.h);
        m.reference_height = h;
        m.face_distance = static_cast<float>(m.ht_profile.h / 2.0);
    }

    for (int k = 0; k < 2; ++k)
        if (m.side[k].present)
            result |= check_side(design_code, m, k, out);

    for (int k = 1; k >= 0; --k) {
        GelenkanschlSide &s = m.side[k];
        if (!s.present)
            continue;
        out.label = side_label(m, k);
        if (m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE) {
            s.nt_fastener.large_width = 0;
            const InputCheckReport nt_check = Calc_Fastener_Check(&s.nt_fastener);
            Report_Input_Check(file, interactive, nt_check);
            result |= nt_check.result;
            // A single bolt column gets two washers whatever was entered. It is set after the
            // fastener's check and before the note on one-row connections looks at the washers.
            if (s.nt_n_x == 1)
                s.nt_fastener.washers = 2;
        }
        s.ht_fastener.large_width = 0;
        const InputCheckReport ht_check = Calc_Fastener_Check(&s.ht_fastener);
        Report_Input_Check(file, interactive, ht_check);
        result |= ht_check.result;
    }
    out.label = "";

    // The closing line and the spacings need data that passed so far; after a failure the findings
    // already printed stand alone.
    if (result == CHECK_PASSED) {
        if (m.kind == GELENKANSCHL_FIN_PLATE && file && level > 0) {
            bool one_row = false;
            for (const GelenkanschlSide &s : m.side)
                if (s.present && !Is_Side_Hollow_Section(&s) && (s.nt_n_x == 1 || s.nt_n_z == 1) &&
                    s.nt_fastener.washers == 1)
                    one_row = true;
            if (one_row)
                out.note("Einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung: "
                         "Unterlegscheiben beidseitig");
        }
        // A weld its plates cannot take is no failure of the data, but the
        // data check does not read as a plain "ok" beside its "!!": the
        // final result names it as an open check.
        const bool weld_over = Gelenkanschl_Weld_Over_Limit(&m, 0, nullptr, nullptr) ||
                               Gelenkanschl_Weld_Over_Limit(&m, 1, nullptr, nullptr);
        if (file && level > 0 && weld_over)
            Print_OLI_Text(file, "%s%s\n", OLI_Line_Prefix,
                           Format_OLI_Violet("ok, aber Nahtdicke a > a╬\\max╬r (nicht nachgewiesen)"));
        else if (file && level > 0)
            Print_OLI_Text(file, "%s%s\n", OLI_Line_Prefix, Get_OLI_Ok());
        // The spacings follow the closing line of the data check as a step of their own, and
        // distances that are too short can still fail the result.
        if (m.check_bolt_spacing)
            result |= check_bolt_spacings(m, out);
    }

    // Done after a failure as well, so that ecc belongs to the present input and not to an earlier
    // one.
    for (int k = 1; k >= 0; --k)
        if (m.side[k].present)
            derive_eccentricities(m, m.side[k]);

    if (file && (level > 0 || result != CHECK_PASSED))
        Add_OLI_Space_Before(0.3);
    return result;
}
