// Conversion of a typed connection into a one-sided hinged connection.
#include "stahl_ec3/typverb/typconv.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "material/bolt/fasttab.h"
#include "material/stprof/stprofdef.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "vyrlib/names.h"

int Get_Typverb_Bolt_Size_Index(const char *bolt_size)
{
    const std::optional<BoltSize> s = Typverb_Bolt_Size(bolt_size);
    return s ? Bolt_Size_Number(*s) : -1;
}

// The profile named by the library, looked up through the entry's set; 0
// when found. The name is trimmed in the profile afterwards.
static int load_library_profile(TypverbProfiles &profiles, SteelProfile *profile, const char *name)
{
    if (Set_Profile_From_Filled(profile, &profiles.Filled(name)) != IO_OK)
        return 1;
    profile->name[PROFILE_NAME_SIZE - 1] = '\0';
    Trim_Both_Ends(profile->name);
    return 0;
}

// One vertical bolt line of n rows: edge distance, n - 1 equal pitches, the
// horizontal edge distance and the bolts across. More rows than a bolt line
// holds keep their count, which the data check refuses; only the pitches
// that fit are set.
static void set_bolt_line(int *n_z, double *e_z0, double *p_z, double *e_x0, int n, const double *layout)
{
    const int pitches = n - 1 < GELENKANSCHL_MAX_PITCHES ? n - 1 : GELENKANSCHL_MAX_PITCHES;
    *n_z = n;
    *e_z0 = layout[0];
    for (int i = 0; i < pitches; ++i)
        p_z[i] = layout[1];
    *e_x0 = layout[2];
}

// Bolt lines of the main-beam and the secondary-beam leg from the entry's
// layout, n rows each: two bolts a row at the main beam, one column (IW 2:
// two) at the secondary beam.
static void set_bolts(GelenkanschlSide &s, const TypverbEntry &e, int n, int subtype_iw2)
{
    set_bolt_line(&s.ht_n_z, &s.ht_e_z0, s.ht_p_z, &s.ht_e_x0, n, &e.layout[TV_EZ_HT]);
    set_bolt_line(&s.nt_n_z, &s.nt_e_z0, s.nt_p_z, &s.nt_e_x0, n, &e.layout[TV_EZ_NT]);
    s.ht_n_x = 2;
    s.nt_n_x = 1;
    if (subtype_iw2) {
        s.nt_n_x = 2;
        s.nt_p_x[0] = e.layout[TV_PX_NT];
    }
}

// The bolt line measured from the other end of a connecting part of length l.
static void mirror_bolt_line(double *e_z0, double *p, int n, double l)
{
    if (n > GELENKANSCHL_MAX_PITCHES)
        n = GELENKANSCHL_MAX_PITCHES + 1;
    double sum = 0.0;
    for (int i = 0; i < n - 1; ++i)
        sum += p[i];
    *e_z0 = l - *e_z0 - sum;
    for (int i = 0, j = n - 2; i < j; ++i, --j) {
        double t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
}

static void swap_values(double &a, double &b)
{
    double t = a;
    a = b;
    b = t;
}

static void mirror_side(GelenkanschlModel &m)
{
    GelenkanschlSide &s = m.side[0];
    swap_values(s.e_o, s.e_u);
    int t = s.notch_top;
    s.notch_top = s.notch_bottom;
    s.notch_bottom = t;
    swap_values(s.a_o, s.a_u);
    swap_values(s.ue_o, s.ue_u);
    swap_values(s.h_o, s.h_u);
    const double l = Get_Connector_Length_Z(m.kind, &s);
    mirror_bolt_line(&s.ht_e_z0, s.ht_p_z, s.ht_n_z, l);
    if (m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE)
        mirror_bolt_line(&s.nt_e_z0, s.nt_p_z, s.nt_n_z, l);
}

// The notched beam (IK): notches, radius and the main beam it sits on.
static void convert_notched(GelenkanschlModel &m, const TypverbEntry &e)
{
    GelenkanschlSide &s = m.side[0];
    const int notched = e.dim1 > 0.01 && e.chosen > 0.01;
    s.e_o = e.dim1;
    s.a_o = e.chosen;
    s.notch_top = notched;
    if (e.subtype == 2 || e.subtype == 4) {
        s.e_u = e.dim1;
        s.a_u = e.chosen;
        s.notch_bottom = notched;
    }
    s.s = 10.0;
    s.h_o = 0.0;
    s.notch_bore = e.subtype == 1 || e.subtype == 2;
    s.r_notch = 8.5;
    s.centre_connector = 1;
    m.ht_profile.b_fo = m.ht_profile.b_fu = 2.0 * e.chosen + m.ht_profile.t_w;
    if (e.subtype == 1 || e.subtype == 3)
        m.ht_profile.h += e.dim1;
}

// The end plate (IS).
static void convert_end_plate(GelenkanschlModel &m, const TypverbEntry &e)
{
    GelenkanschlSide &s = m.side[0];
    Init_Plate(&s.end_plate);
    s.end_plate.t = e.plate_t;
    s.end_plate.b = e.chosen + 2.0 * e.layout[TV_EX_HT];
    s.end_plate.l = e.dim2;
    s.centre_connector = 0;
    s.h_o = (m.ht_profile.h - s.nt_profile.h) / 2.0;
    s.ue_o = s.nt_profile.h < 600.001 ? 5.0 : 10.0;
    set_bolts(s, e, e.bolt_rows / 2, 0);
}

// The angle cleats (IW, IG); 1 when the cleat is not in the library.
static int convert_cleats(GelenkanschlModel &m, const TypverbEntry &e, int type, TypverbProfiles &profiles)
{
    GelenkanschlSide &s = m.side[0];
    if (load_library_profile(profiles, &s.cleat_profile, e.cleat)) {
        if (type != TYPVERB_IG || e.subtype != 2 || load_library_profile(profiles, &s.cleat_profile, "L200X100X12"))
            return 1;
        // The long-legged cleat of the large gap, made from the nearest angle
        // of the library.
        std::snprintf(s.cleat_profile.name, sizeof s.cleat_profile.name, "%s", e.cleat);
        s.cleat_profile.source = PROFILE_SOURCE_PARAMETRIC;
        s.cleat_profile.h = 250.0;
        s.cleat_profile.b_fo = 90.0;
    }
    s.centre_connector = 1;
    s.b_a = e.dim2;
    if (type == TYPVERB_IW)
        s.h_o = (m.ht_profile.h - s.nt_profile.h) / 2.0;
    s.s = e.gap;
    set_bolts(s, e, e.bolt_rows, type == TYPVERB_IW && e.subtype == 2);
    return 0;
}

// The hinged calculation's settings for a typed connection of the type:
// the kind of connection, what it checks (the notched beam only its
// section at the notch, the others the connection and not the welds) and
// the typed form of the calculation under the steel annex's factors.
static void set_design_rules(GelenkanschlRecord &r, int type)
{
    GelenkanschlModel &m = r.model;
    static const int kinds[] = {GELENKANSCHL_END_PLATE, GELENKANSCHL_CLEATS_BOLTED, GELENKANSCHL_CLEATS_BOLTED,
                                GELENKANSCHL_SEATED};
    r.design_code = GELENKANSCHL_DESIGN_EC3;
    m.kind = kinds[type];
    m.typed_gauge = type == TYPVERB_IS;
    r.check_connection = type != TYPVERB_IK;
    r.check_nt_section = type == TYPVERB_IK;
    if (type == TYPVERB_IK)
        r.nt_section_notch_only = 1;
    r.check_welds = 0;
    m.gamma_M = 1.1;
    m.required_thickness_mode = 1; // the typed form of the calculation
    m.eccs_design = 1;

    m.partial_factors.from_annex = 1;
    m.partial_factors.set_kind = PSF_SET_STEEL;
    Refresh_Partial_Factors(&m.partial_factors);
}

// One steel grade and one bolt for the whole connection (the notched beam
// has no bolts), and the typed connection's fixed options.
static void set_material_and_bolts(GelenkanschlModel &m, const TypverbRecord &typed)
{
    m.common_material_flag = 1;
    Init_Material(&m.common_material);
    m.common_material.grade = typed.steel_grade;
    (void)Check_Material(&m.common_material, 0.0, nullptr, 0, nullptr); // the data check judges the grade

    m.common_fastener_flag = 1;
    (void)Init_Fastener(&m.common_fastener);
    if (typed.type != TYPVERB_IK) {
        m.common_fastener.kind = 0;
        m.common_fastener.size = Get_Typverb_Bolt_Size_Index(typed.entry.bolt_size);
        m.common_fastener.bolt_class = typed.bolt_class;
    }
    (void)Check_Fastener(&m.common_fastener, nullptr, 0); // judged again by the data check

    m.thread_in_shear_plane = 0;
    m.check_bolt_spacing = 0;
    m.check_model_safety = 1;
    m.weld_method = 0;
    m.ht_support = GELENKANSCHL_HT_WEB;
    m.side[1].present = 0;
    m.side[0].present = 1;
}

// The catalogue's beam as the secondary beam and a main beam made up from
// it, then the connecting parts of the type; 1 when a profile is not in the
// library.
static int convert_parts(GelenkanschlModel &m, const TypverbRecord &typed, TypverbProfiles &profiles)
{
    const TypverbEntry &e = typed.entry;
    const int type = typed.type;
    GelenkanschlSide &s = m.side[0];
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", e.profile);
    Normalize_Profile_Name(name);
    if (load_library_profile(profiles, &s.nt_profile, name))
        return 1;
    Copy_Profile(&s.nt_profile, &m.ht_profile);
    m.ht_profile.source = PROFILE_SOURCE_PARAMETRIC;

    if (type == TYPVERB_IK) {
        convert_notched(m, e);
        return 0;
    }
    m.ht_profile.t_w = 3.0;
    if (type == TYPVERB_IG)
        m.ht_profile.b_fo = m.ht_profile.b_fu = 2.0 * e.gap - 17.0;
    else
        m.ht_profile.h = 1.5 * s.nt_profile.h;
    if (type == TYPVERB_IS) {
        convert_end_plate(m, e);
        return 0;
    }
    return convert_cleats(m, e, type, profiles);
}

// What page 1 leaves the elevation below the head of a capacity list of
// the type, cm: the elevation stands there below the head of its kind and
// the entry's lines. The list cannot know it: how many lines the head takes
// is the renderer's (an end plate's entry line with p_z breaks in two, one
// without it fits on one, by the widths of the renderer's font). Measured
// by laying out the lists of every entry of both catalogues with the
// renderer: the frame begins 9.30 cm down the page below an end plate's
// head (8.92 cm where its entry line fits on one), 8.92 cm below the
// cleats' and the fin plates' and 8.54 cm below the notched beam's, and the
// body ends at 27.6 cm, which leaves 18.30, 18.68, 18.68 and 19.06 cm. The
// limits stay under these (the notched beam's by 0.34 cm). What else the
// head holds (the section forces of a run with loads, the preface) the
// calculation takes off.
double Typverb_Page_One_Sketch_Room(int type)
{
    static const double page_one[4] = {18.2, 18.66, 18.68, 18.72}; // IS, IW, IG, IK
    return type >= TYPVERB_IS && type <= TYPVERB_IK ? page_one[type - TYPVERB_IS] : 0.0;
}

int Convert_Typverb_To_Gelenkanschl(TypverbRecord *typed, GelenkanschlRecord *hinged, TypverbProfiles *profiles)
{
    if (!hinged)
        return TYPVERB_CONVERT_NO_CONNECTION;
    if (!profiles) {
        TypverbProfiles own;
        return Convert_Typverb_To_Gelenkanschl(typed, hinged, &own);
    }
    Init_Gelenkanschl(hinged);
    if (!typed || typed->type < TYPVERB_IS || typed->type > TYPVERB_IK)
        return TYPVERB_CONVERT_NO_CONNECTION;
    (void)Calc_Typverb_Gauge(typed, profiles); // a gauge that disagrees with the catalogue: the derived one stands
    GelenkanschlRecord &r = *hinged;
    GelenkanschlModel &m = r.model;
    set_design_rules(r, typed->type);
    set_material_and_bolts(m, *typed);
    if (convert_parts(m, *typed, *profiles))
        return TYPVERB_CONVERT_NO_PROFILE;

    (void)Copy_Common_Material_And_Bolts(&m);
    int result = Check_Gelenkanschl_Data(r.design_code, &m, nullptr, 0, 0);
    if (typed->mirrored) {
        mirror_side(m);
        result = Check_Gelenkanschl_Data(r.design_code, &m, nullptr, 0, 0);
    }
    Copy_Oliprops(&typed->props, &r.print_options);
    r.sketch_max_height = Typverb_Page_One_Sketch_Room(typed->type);
    return result == CHECK_PASSED ? TYPVERB_CONVERT_OK : TYPVERB_CONVERT_DATA_ERROR;
}
