// Hinged-connection record: initialisation, results, copy, compare, the
// common steel grade and bolts, and the accessors by connection kind.
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include "material/bolt/fasttab.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Doubles of two inputs differ when they are further apart than this (mm).
static const double COMPARE_TOLERANCE = 0.01;

// Zeroes the computed values of a side and leaves its input alone. side_max_util and t_req are not
// among them, so reset_summary and Copy_Gelenkanschl_Side clear those two themselves.
static void clear_side_results(GelenkanschlSide *s)
{
    s->v_rd_ht = 0.0;
    s->n_rd_ht = 0.0;
    for (GelenkanschlTension &t : s->ht_tension)
        t = GelenkanschlTension{};
    s->f_v_rd_ht = 0.0;
    s->v_rd_nt = 0.0;
    s->n_rd_nt = 0.0;
    for (double &v : s->side_extra_results)
        v = 0.0;
    s->ht_bearing_number = 0;
    for (int i = 0; i < GELENKANSCHL_BEARING_BOLTS; ++i)
        s->bolt_bearing_y[i] = s->bolt_bearing_z[i] = 0.0;
}

// A side at its initial state; side_max_util, t_req and ecc keep their values.
static void init_side(GelenkanschlSide *s)
{
    // A side starts absent. The loops over the sides that test present then skip it, although its
    // fields stay readable and are still copied and compared.
    s->present = 0;
    s->side_option = 0;
    Reset_Profile(&s->nt_profile);
    Reset_Profile(&s->cleat_profile);
    Init_Plate(&s->end_plate);
    Init_Plate(&s->fin_plate);
    s->b_a = s->e_o = s->e_u = s->a_o = s->a_u = s->s = s->ue_o = s->h_o = 0.0;
    s->notch_top = s->notch_bottom = s->notch_bore = 0;
    s->r_notch = 0.0;
    s->centre_connector = 0;
    s->web_reinforcement = 0;
    (void)Init_Fastener(&s->ht_fastener);
    s->ht_bolt_option = 0;
    s->ht_n_z = 0;
    s->ht_e_z0 = 0.0;
    for (double &p : s->ht_p_z)
        p = 0.0;
    s->ht_n_x = 0;
    s->ht_e_x0 = 0.0;
    s->ht_p_x = 0.0;
    (void)Init_Fastener(&s->nt_fastener);
    s->nt_bolt_option = 0;
    s->nt_n_z = 0;
    s->nt_e_z0 = 0.0;
    for (double &p : s->nt_p_z)
        p = 0.0;
    s->nt_n_x = 0;
    s->nt_e_x0 = 0.0;
    for (double &p : s->nt_p_x)
        p = 0.0;
    s->a_w = 0.0;
    s->a_w_h = 0.0;
    s->h_u = 0.0;
    s->ue_u = 0.0;
    s->notch_top_print = 0;
    s->notch_bottom_print = 0;
    clear_side_results(s);
}

// Brings a model to its initial state with both sides absent; null is ignored. Since init_side
// leaves side_max_util and t_req alone, a bare model keeps whatever those held. Within a record,
// the reset that follows in Init_Gelenkanschl_Record clears them.
void Init_Gelenkanschl_Model(GelenkanschlModel *model)
{
    if (!model)
        return;
    GelenkanschlModel &m = *model;
    m.gamma_M = 0.0;
    Init_Partial_Factors(&m.partial_factors);
    // With this flag set, Copy_Common_Material_And_Bolts overwrites the materials of the main beam
    // and of both sides. A caller with a material per part has to clear it first.
    m.common_material_flag = 1;
    Init_Material(&m.common_material);
    Reset_Profile(&m.ht_profile);
    m.kind = GELENKANSCHL_CLEATS_WELDED;
    m.weld_method = 1;
    m.eccs_design = 0;
    m.ht_support = GELENKANSCHL_HT_WEB;
    m.fin_hinge_at_face = 1;
    for (GelenkanschlSide &s : m.side)
        init_side(&s);
    // The same holds for the bolts: while this is 1, the fasteners typed at a side are replaced by
    // common_fastener at the next Copy_Common_Material_And_Bolts.
    m.common_fastener_flag = 1;
    (void)Init_Fastener(&m.common_fastener);
    m.thread_in_shear_plane = 0;
    m.check_bolt_spacing = 0;
    m.check_model_safety = 0;
    m.ignore_eccs_conditions = 0;
    m.no_contact_pressure = 0;
    m.contact_height = 0.0;
    m.slot_bearing_percent = 0.0;
    m.no_bearing_limit_one_row = 0;
    m.geometry_a = 0.0;
    m.reference_height = 0.0;
    m.face_distance = 0.0;
    m.required_thickness_mode = 0;
    m.connection_plate = 0;
    m.typed_gauge = 0;
    // Gelenkanschl_Required_Web takes capacity_t_req only when this flag is set and the thickness
    // is above 0. The initial zeros therefore make it fall back to the largest t_req of the sides.
    m.capacity_searched = 0;
    m.capacity_v0 = 0.0;
    m.capacity_t_req = 0.0;
}

// The side results and the summary as a reset leaves them.
static void reset_summary(GelenkanschlRecord &r)
{
    // Covers the values held in the record itself. The load table and the entries of the results
    // array are not touched, which lets Copy_Gelenkanschl_Data use this without reallocating.
    for (GelenkanschlSide &s : r.model.side) {
        clear_side_results(&s);
        s.side_max_util = 0.0;
        s.t_req = 0.0;
    }
    r.max_util = 0.0;
    r.max_ct_util = 0.0;
    r.input_error = 0;
    r.loaded_count = 0;
    r.loads_verified = 0;
    r.open_checks = 0;
    // The results are indexed from 0, so 0 would read as the first combination; -1 stands for
    // none.
    r.governing_lc = -1;
}

// Prepares the record for a calculation: one zeroed result per load combination and a cleared
// summary. results must be null or a block that results_capacity describes, because both decide
// here whether the block is reused or freed. Null is ignored.
void Reset_Gelenkanschl_Results(GelenkanschlRecord *record)
{
    if (!record)
        return;
    GelenkanschlRecord &r = *record;
    // The working record of the last calculation reads these results no more.
    Release_Gelenkanschl_Work_Results(r.results);
    // The count is raised in the load table itself, not just for the allocation. A record with an
    // empty table thus ends up with one combination and one result to match it.
    if (r.loads.count < 1)
        r.loads.count = 1;
    // Reuse clears the used part and keeps the capacity. With a capacity of 8 and 5 combinations,
    // entries 0 to 4 are zeroed and 5 to 7 keep old contents, so readers must stop at loads.count.
    if (r.results && r.results_capacity >= r.loads.count) {
        // The arrays of the last calculation, zeroed as a new block is:
        // every calculation resets its results, and a new block each time
        // would cost fresh memory and its page faults.
        std::memset(static_cast<void *>(r.results), 0, static_cast<size_t>(r.loads.count) * sizeof(GelenkanschlResult));
    } else {
        // Reached without a block or with one that is too small, say a capacity of 5 for 8
        // combinations. The old block is freed first and nothing is carried over, as the new
        // results start from zero anyway.
        if (r.results)
            Free_Block(__FILE__, __LINE__, "GelenkanschlResult", r.results);
        r.results = static_cast<GelenkanschlResult *>(Alloc_Zeroed_Block(
            __FILE__, __LINE__, "GelenkanschlResult", static_cast<size_t>(r.loads.count), sizeof(GelenkanschlResult)));
        if (!r.results)
            Abort_Session_No_Memory();
        // Records the size allocated rather than a rounded-up one, so a later table that is longer
        // by one combination needs a new block.
        r.results_capacity = r.loads.count;
    }
    reset_summary(r);
}

// The check flags at their initial values.
static void init_flags(GelenkanschlRecord &r)
{
    // Shared by Init_Gelenkanschl_Record and Copy_Gelenkanschl_Data, so that both start from the
    // same flags. As check_connection starts at 1, Gelenkanschl_Fasteners_Unchecked returns 0 for
    // a fresh record and no note on unchecked fasteners appears.
    r.design_code = GELENKANSCHL_DESIGN_EC3;
    r.check_loads = 1;
    r.check_connection = 1;
    r.check_nt_section = 1;
    r.nt_section_plastic = 0;
    r.nt_section_notch_only = 1;
    r.check_welds = 1;
    r.extra_option = 0;
    r.sketch_max_height = 0.0;
}

// Initialises a whole record. It does not test for null; Init_Gelenkanschl does. The closing reset
// reads results and results_capacity, which nothing here sets, so the caller must pass a record in
// which they are zero or describe a real block.
void Init_Gelenkanschl_Record(GelenkanschlRecord *record)
{
    GelenkanschlRecord &r = *record;
    init_flags(r);
    Init_Gelenkanschl_Model(&r.model);
    // The load table has to exist before the reset below, which takes the number of results from
    // loads.count.
    Alloc_Gelenklasten(&r.loads, 0, GELENKLASTEN_MODE_REFERENCE);
    Init_Oliprops(&r.print_options);
    Reset_Gelenkanschl_Results(&r);
}

void Init_Gelenkanschl(GelenkanschlRecord *record)
{
    if (record)
        Init_Gelenkanschl_Record(record);
}

// Releases what the record owns, not the record itself, which stays with the caller. Null is
// ignored.
void Free_Gelenkanschl(GelenkanschlRecord *record)
{
    if (!record)
        return;
    // Must come before the block is freed, since the working record of the last calculation may
    // still refer to these results.
    Release_Gelenkanschl_Work_Results(record->results);
    if (record->results)
        Free_Block(__FILE__, __LINE__, "GelenkanschlResult", record->results);
    // With pointer and capacity cleared, a later Reset_Gelenkanschl_Results finds no block to
    // reuse and allocates a new one instead of writing to freed memory.
    record->results = nullptr;
    record->results_capacity = 0;
    Free_Gelenklasten(&record->loads);
    Free_Oliprops(&record->print_options);
}

// Pitches 0 .. n-2 of a bolt line; a count outside 1 .. 21 copies what fits.
static void copy_pitches(const double *src, double *dst, int n)
{
    // A line of n bolts has n - 1 pitches: 4 bolts copy 3 values, 1 or 0 bolts copy none. Entries
    // beyond that stay as the destination has them, which in Copy_Gelenkanschl_Side is zero from
    // init_side.
    for (int i = 0; i < n - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        dst[i] = src[i];
}

// Copies the input of a side; the computed values of the source are left behind and those of the
// destination zeroed. Copying a side onto itself has to return early, because init_side would wipe
// the source before it is read. Null on either end does nothing.
void Copy_Gelenkanschl_Side(const GelenkanschlSide *src, GelenkanschlSide *dst)
{
    if (!src || !dst || src == dst)
        return;
    const GelenkanschlSide &s = *src;
    GelenkanschlSide &d = *dst;
    init_side(&d);
    // init_side leaves these two alone, so without these lines the destination would show the
    // utilisation and web thickness of its former input.
    d.side_max_util = 0.0;
    d.t_req = 0.0;
    d.present = s.present;
    d.side_option = s.side_option;
    Copy_Profile(&s.nt_profile, &d.nt_profile);
    Copy_Profile(&s.cleat_profile, &d.cleat_profile);
    Copy_Plate(&s.end_plate, &d.end_plate);
    Copy_Plate(&s.fin_plate, &d.fin_plate);
    d.b_a = s.b_a;
    d.e_o = s.e_o;
    d.e_u = s.e_u;
    d.a_o = s.a_o;
    d.a_u = s.a_u;
    d.s = s.s;
    d.ue_o = s.ue_o;
    d.h_o = s.h_o;
    d.notch_top = s.notch_top;
    d.notch_bottom = s.notch_bottom;
    d.notch_bore = s.notch_bore;
    d.r_notch = s.r_notch;
    d.centre_connector = s.centre_connector;
    d.web_reinforcement = s.web_reinforcement;
    Copy_Fastener(&s.nt_fastener, &d.nt_fastener);
    d.nt_bolt_option = s.nt_bolt_option;
    d.nt_n_z = s.nt_n_z;
    d.nt_e_z0 = s.nt_e_z0;
    // The source's count limits the copy. Pitches left over in the source beyond its last bolt do
    // not travel and read as zero in the copy.
    copy_pitches(s.nt_p_z, d.nt_p_z, s.nt_n_z);
    d.nt_n_x = s.nt_n_x;
    d.nt_e_x0 = s.nt_e_x0;
    copy_pitches(s.nt_p_x, d.nt_p_x, s.nt_n_x);
    d.a_w = s.a_w;
    d.a_w_h = s.a_w_h;
    Copy_Fastener(&s.ht_fastener, &d.ht_fastener);
    d.ht_bolt_option = s.ht_bolt_option;
    d.ht_n_z = s.ht_n_z;
    d.ht_e_z0 = s.ht_e_z0;
    copy_pitches(s.ht_p_z, d.ht_p_z, s.ht_n_z);
    d.ht_n_x = s.ht_n_x;
    d.ht_e_x0 = s.ht_e_x0;
    d.ht_p_x = s.ht_p_x;
    d.h_u = s.h_u;
    d.ue_u = s.ue_u;
    d.notch_top_print = s.notch_top_print;
    d.notch_bottom_print = s.notch_bottom_print;
}

// Every input field but the load table, into a destination whose check
// flags, model and print options have been initialised.
static void copy_data(const GelenkanschlRecord &s, GelenkanschlRecord &d)
{
    d.design_code = s.design_code;
    d.check_loads = s.check_loads;
    d.check_connection = s.check_connection;
    d.check_nt_section = s.check_nt_section;
    d.nt_section_plastic = s.nt_section_plastic;
    d.nt_section_notch_only = s.nt_section_notch_only;
    d.check_welds = s.check_welds;
    d.extra_option = s.extra_option;
    d.sketch_max_height = s.sketch_max_height;

    const GelenkanschlModel &sm = s.model;
    GelenkanschlModel &dm = d.model;
    dm.gamma_M = sm.gamma_M;
    Copy_Partial_Factors(&sm.partial_factors, &dm.partial_factors);
    dm.common_material_flag = sm.common_material_flag;
    Copy_Material(&sm.common_material, &dm.common_material);
    Copy_Profile(&sm.ht_profile, &dm.ht_profile);
    dm.kind = sm.kind;
    dm.weld_method = sm.weld_method;
    dm.eccs_design = sm.eccs_design;
    dm.ht_support = sm.ht_support;
    dm.fin_hinge_at_face = sm.fin_hinge_at_face;
    // Both sides are copied whether present or not, so the dimensions kept in an absent side
    // survive and are there when it is switched on.
    for (int k = 0; k < 2; ++k)
        Copy_Gelenkanschl_Side(&sm.side[k], &dm.side[k]);
    dm.common_fastener_flag = sm.common_fastener_flag;
    Copy_Fastener(&sm.common_fastener, &dm.common_fastener);
    dm.thread_in_shear_plane = sm.thread_in_shear_plane;
    dm.check_bolt_spacing = sm.check_bolt_spacing;
    dm.check_model_safety = sm.check_model_safety;
    dm.ignore_eccs_conditions = sm.ignore_eccs_conditions;
    dm.no_contact_pressure = sm.no_contact_pressure;
    dm.contact_height = sm.contact_height;
    dm.slot_bearing_percent = sm.slot_bearing_percent;
    dm.no_bearing_limit_one_row = sm.no_bearing_limit_one_row;
    dm.geometry_a = sm.geometry_a;
    dm.reference_height = sm.reference_height;
    dm.face_distance = sm.face_distance;
    dm.required_thickness_mode = sm.required_thickness_mode;
    dm.connection_plate = sm.connection_plate;
    dm.typed_gauge = sm.typed_gauge;
    // These three travel with the input although a search produced them. reset_summary does not
    // clear them either, so a copy can still state the searched web once one of its combinations
    // has been calculated.
    dm.capacity_searched = sm.capacity_searched;
    dm.capacity_v0 = sm.capacity_v0;
    dm.capacity_t_req = sm.capacity_t_req;

    Copy_Oliprops(&s.print_options, &d.print_options);
}

// Full copy with the load table. Results are not copied: the destination gets zeroed ones and must
// be calculated anew. Its results pointer and capacity must meet the condition of
// Init_Gelenkanschl_Record. Null or equal records do nothing.
void Copy_Gelenkanschl(const GelenkanschlRecord *src, GelenkanschlRecord *dst)
{
    if (!src || !dst || src == dst)
        return;
    Init_Gelenkanschl_Record(dst);
    copy_data(*src, *dst);
    // The initialisation above sized the results for the destination's own new table. This copy
    // can change the count, hence the second reset below.
    Copy_Gelenklasten(&src->loads, &dst->loads);
    // One result per load combination of the copied table.
    Reset_Gelenkanschl_Results(dst);
}

// Copies the input but leaves the destination its own load table and results array. The summary is
// cleared while the array entries keep their contents; Reset_Gelenkanschl_Results zeroes them
// where that is needed.
void Copy_Gelenkanschl_Data(const GelenkanschlRecord *src, GelenkanschlRecord *dst)
{
    if (!src || !dst || src == dst)
        return;
    GelenkanschlRecord &d = *dst;
    init_flags(d);
    Init_Gelenkanschl_Model(&d.model);
    Init_Oliprops(&d.print_options);
    copy_data(*src, d);
    reset_summary(d);
}

static bool differ(double a, double b)
{
    // Written as a negated "not further apart" so that NaN counts as different, even against NaN;
    // a plain "greater than" would call it equal. 12.000 and 12.005 are the same, 12.00 and 12.02
    // differ.
    return !(std::fabs(a - b) <= COMPARE_TOLERANCE);
}

// Pitches over the first model's used length (n - 1 entries).
static bool pitches_differ(const double *a, const double *b, int n)
{
    // n is the count of the first line of bolts alone. The callers compare the two counts earlier
    // in the same condition, so when this runs it fits both.
    for (int i = 0; i < n - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i)
        if (differ(a[i], b[i]))
            return true;
    return false;
}

// True means different, whereas the Compare functions used here return nonzero for equal, hence
// the negations. Input alone is compared, no results. Absent sides are compared in full too, so
// leftover dimensions in a side that is not present make two models differ.
static bool sides_differ(const GelenkanschlSide &a, const GelenkanschlSide &b)
{
    if (a.present != b.present || a.side_option != b.side_option)
        return true;
    if (!Compare_Profile(&a.nt_profile, &b.nt_profile) || !Compare_Profile(&a.cleat_profile, &b.cleat_profile))
        return true;
    if (!Compare_Plate(&a.end_plate, &b.end_plate) || !Compare_Plate(&a.fin_plate, &b.fin_plate))
        return true;
    // The two lists are compared by index, so a field added to one must be added to the other at
    // the same place.
    const double av[] = {a.b_a, a.e_o, a.e_u, a.a_o, a.a_u, a.s, a.ue_o, a.h_o};
    const double bv[] = {b.b_a, b.e_o, b.e_u, b.a_o, b.a_u, b.s, b.ue_o, b.h_o};
    for (size_t i = 0; i < sizeof av / sizeof av[0]; ++i)
        if (differ(av[i], bv[i]))
            return true;
    if (a.notch_top != b.notch_top || a.notch_bottom != b.notch_bottom || a.notch_bore != b.notch_bore ||
        differ(a.r_notch, b.r_notch) || a.centre_connector != b.centre_connector ||
        a.web_reinforcement != b.web_reinforcement)
        return true;
    // The order within the condition matters: the bolt counts are tested before the pitches, which
    // are then read over a length valid for both sides.
    if (!Compare_Fastener(&a.nt_fastener, &b.nt_fastener) || a.nt_bolt_option != b.nt_bolt_option ||
        a.nt_n_z != b.nt_n_z || differ(a.nt_e_z0, b.nt_e_z0) || pitches_differ(a.nt_p_z, b.nt_p_z, a.nt_n_z) ||
        a.nt_n_x != b.nt_n_x || differ(a.nt_e_x0, b.nt_e_x0) || pitches_differ(a.nt_p_x, b.nt_p_x, a.nt_n_x))
        return true;
    if (differ(a.a_w, b.a_w) || differ(a.a_w_h, b.a_w_h))
        return true;
    if (!Compare_Fastener(&a.ht_fastener, &b.ht_fastener) || a.ht_bolt_option != b.ht_bolt_option ||
        a.ht_n_z != b.ht_n_z || differ(a.ht_e_z0, b.ht_e_z0) || pitches_differ(a.ht_p_z, b.ht_p_z, a.ht_n_z) ||
        a.ht_n_x != b.ht_n_x || differ(a.ht_e_x0, b.ht_e_x0) || differ(a.ht_p_x, b.ht_p_x))
        return true;
    return differ(a.h_u, b.h_u) || differ(a.ue_u, b.ue_u) || a.notch_top_print != b.notch_top_print ||
           a.notch_bottom_print != b.notch_bottom_print;
}

// Compares the main beam, the kind and support, both sides and two dimensions. Partial factors,
// the common material and bolt settings and the check options are left out, so equal models may
// still calculate differently. Sides are matched by position: a mirrored connection is different.
// Null is different from everything, null included.
SameResult Compare_Gelenkanschl(const GelenkanschlModel *a, const GelenkanschlModel *b)
{
    if (!a || !b)
        return COMPARE_DIFFERENT;
    if (!Compare_Profile(&a->ht_profile, &b->ht_profile) || a->kind != b->kind || a->ht_support != b->ht_support)
        return COMPARE_DIFFERENT;
    for (int k = 0; k < 2; ++k)
        if (sides_differ(a->side[k], b->side[k]))
            return COMPARE_DIFFERENT;
    return Same_If(!differ(a->reference_height, b->reference_height) && !differ(a->face_distance, b->face_distance));
}

// Spreads the common steel grade and the common bolts over the parts, each under its own flag.
// Returns the thread_in_shear_plane setting when the common bolts were applied, else 0, also for
// null.
int Copy_Common_Material_And_Bolts(GelenkanschlModel *model)
{
    if (!model)
        return 0;
    GelenkanschlModel &m = *model;
    if (m.common_material_flag) {
        (void)Check_Material(&m.common_material, 0.0, nullptr, 0, nullptr);
        const MaterialRecord *c = &m.common_material;
        // Yield strength of a steel grade drops with thickness, so each part passes its own: the
        // largest one for a profile, t for a plate. A plain copy of the material would give thick
        // and thin parts the same strength.
        Copy_Material_For_Thickness(c, &m.ht_profile.material, Get_Profile_Max_Thickness(&m.ht_profile));
        for (GelenkanschlSide &s : m.side) {
            Copy_Material_For_Thickness(c, &s.nt_profile.material, Get_Profile_Max_Thickness(&s.nt_profile));
            Copy_Material_For_Thickness(c, &s.cleat_profile.material, Get_Profile_Max_Thickness(&s.cleat_profile));
            Copy_Material_For_Thickness(c, &s.end_plate.mat, s.end_plate.t);
            Copy_Material_For_Thickness(c, &s.fin_plate.mat, s.fin_plate.t);
        }
    }
    // Without common bolts the sides keep their own fasteners and bolt options, and 0 is returned
    // even if thread_in_shear_plane is set.
    if (!m.common_fastener_flag)
        return 0;
    (void)Check_Fastener(&m.common_fastener, nullptr, 0);
    for (GelenkanschlSide &s : m.side) {
        Copy_Fastener(&m.common_fastener, &s.ht_fastener);
        // The common hole type applies to the holes at the secondary beam alone. With a common
        // hole_type of 2 the main beam's bolts get 0 and the secondary beam's keep 2, which agrees
        // with Has_Slotted_NT_Holes reading the common fastener.
        s.ht_fastener.hole_type = 0;
        Copy_Fastener(&m.common_fastener, &s.nt_fastener);
        s.ht_bolt_option = m.thread_in_shear_plane;
        s.nt_bolt_option = m.thread_in_shear_plane;
    }
    return m.thread_in_shear_plane;
}

static int is_hollow_type(int type)
{
    return type == PROFILE_RHS || type == PROFILE_TUBE;
}

int Is_Side_Hollow_Section(const GelenkanschlSide *side)
{
    // An absent side counts as not hollow, whatever profile it still holds.
    return side && side->present && is_hollow_type(side->nt_profile.type) ? 1 : 0;
}

int Has_Hollow_Secondary_Beam(const GelenkanschlModel *model)
{
    if (!model)
        return 0;
    return Is_Side_Hollow_Section(&model->side[1]) || Is_Side_Hollow_Section(&model->side[0]) ? 1 : 0;
}

int Has_Slotted_NT_Holes(const GelenkanschlModel *model)
{
    // For the other kinds the answer is 0 even if a side's nt_fastener still carries a slotted
    // hole type from earlier input.
    if (!model || (model->kind != GELENKANSCHL_CLEATS_BOLTED && model->kind != GELENKANSCHL_FIN_PLATE))
        return 0;
    // The common fastener decides alone here, without asking whether a side is present. Hole types
    // 0 and 1 do not count as slotted.
    if (model->common_fastener_flag)
        return model->common_fastener.hole_type > 1 ? 1 : 0;
    for (const GelenkanschlSide &s : model->side)
        if (s.present && s.nt_fastener.hole_type > 1)
            return 1;
    return 0;
}

// Height of the connecting part. The plates name their edges differently: it is l for an end plate
// but b for a fin plate. Null or an unknown kind gives 0.
double Get_Connector_Length_Z(int kind, const GelenkanschlSide *side)
{
    if (!side)
        return 0.0;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: return side->b_a;
    case GELENKANSCHL_END_PLATE: return side->end_plate.l;
    case GELENKANSCHL_FIN_PLATE: return side->fin_plate.b;
    default: return 0.0;
    }
}

// Extent along the secondary beam, where an end plate contributes just its thickness. With the
// default plates that is 20 for the end plate and 100 for the fin plate.
double Get_Connector_Length_X(int kind, const GelenkanschlSide *side)
{
    if (!side)
        return 0.0;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: return side->cleat_profile.h;
    case GELENKANSCHL_END_PLATE: return side->end_plate.t;
    case GELENKANSCHL_FIN_PLATE: return side->fin_plate.l;
    default: return 0.0;
    }
}

// Distance from the secondary beam's middle plane to the outer edge of the connecting part. With a
// web of 7.1, a cleat leg of 100 reaches 100 + 3.55 = 103.55 and a fin plate of 12 reaches 3.55 +
// 12 = 15.55.
double Get_Connector_Half_Width_Y(int kind, const GelenkanschlSide *side)
{
    if (!side)
        return 0.0;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        // At a hollow section half the leg width counts and no web thickness is added. The test
        // needs the side to be present, so an absent side takes the formula below even with a
        // hollow profile.
        if (Is_Side_Hollow_Section(side))
            return side->cleat_profile.b_fo / 2.0;
        return side->cleat_profile.b_fo + side->nt_profile.t_w / 2.0;
    case GELENKANSCHL_END_PLATE: return side->end_plate.b / 2.0;
    case GELENKANSCHL_FIN_PLATE: return side->nt_profile.t_w / 2.0 + side->fin_plate.t;
    default: return 0.0;
    }
}

// Thickness of the part that lies against the secondary beam's web. An end plate has none there
// and falls to 0, so a caller must not divide by the result unchecked.
double Get_NT_Connector_Thickness(int kind, const GelenkanschlSide *side)
{
    if (!side)
        return 0.0;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: return side->cleat_profile.t_w;
    case GELENKANSCHL_FIN_PLATE: return side->fin_plate.t;
    default: return 0.0;
    }
}

// Thickness of the part at the main beam; a fin plate gives 0. The rotation capacity divides it by
// ue_u - e_u: a thickness of 10 with 65 - 40 = 25 gives 0.4.
double Get_HT_Connector_Thickness(int kind, const GelenkanschlSide *side)
{
    if (!side)
        return 0.0;
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: return side->cleat_profile.t_fo;
    case GELENKANSCHL_END_PLATE: return side->end_plate.t;
    default: return 0.0;
    }
}

// Replaces the whole profile, material included, by a library section with the default material.
// With a null profile or name nothing changes.
void Set_Gelenkanschl_Library_Profile(SteelProfile *profile, const char *name, int type)
{
    if (!profile || !name)
        return;
    // Comes first because it would otherwise clear the source, type and material set below.
    Reset_Profile(profile);
    profile->source = PROFILE_SOURCE_LIBRARY;
    profile->type = type;
    Init_Material_Defaults(&profile->material);
    ProfileLookup lookup;
    (void)Init_Profile_Library(&lookup);
    Find_Profile_In_Library(&lookup, name);
    Fill_Profile_From_Library(&lookup, profile);
    // The name is taken over only when a record was found; the values are calculated either way.
    if (lookup.record)
        std::snprintf(profile->name, sizeof profile->name, "%s", lookup.name);
    (void)Calc_Profile_Values(profile, nullptr, 0, nullptr);
}

// Fills a record with a complete example connection and returns the verdict of the data check on
// it. The record must not be null, and the condition of Init_Gelenkanschl_Record on the results
// applies.
CheckResult Set_Gelenkanschl_Defaults(GelenkanschlRecord *record)
{
    GelenkanschlRecord &r = *record;
    Init_Gelenkanschl_Record(&r);
    GelenkanschlModel &m = r.model;
    m.gamma_M = 1.1;
    m.partial_factors.from_annex = 1;
    Refresh_Partial_Factors(&m.partial_factors);
    m.common_material_flag = 1;
    Init_Material_Defaults(&m.common_material);
    (void)Check_Material(&m.common_material, 0.0, nullptr, 0, nullptr);
    m.common_fastener_flag = 1;
    (void)Init_Fastener_Defaults(&m.common_fastener);
    Set_Bolt_Class(&m.common_fastener, BoltClass::Bc_4_6);
    m.common_fastener.large_width = 0;
    (void)Check_Fastener(&m.common_fastener, nullptr, 0);
    Set_Gelenkanschl_Library_Profile(&m.ht_profile, "IPE400", PROFILE_H);
    m.kind = GELENKANSCHL_CLEATS_BOLTED;

    GelenkanschlSide &s = m.side[0];
    s.present = 1;
    Set_Gelenkanschl_Library_Profile(&s.nt_profile, "IPE300", PROFILE_H);
    Set_Gelenkanschl_Library_Profile(&s.cleat_profile, "L100X10", PROFILE_ANGLE);
    s.b_a = 150.0;
    // The end plate and the fin plate are filled as well, although the kind is bolted cleats, so
    // changing the kind finds usable dimensions.
    Init_Material_Defaults(&s.end_plate.mat);
    s.end_plate.t = 20.0;
    s.end_plate.b = 100.0;
    s.end_plate.l = 150.0;
    (void)Check_Plate(&s.end_plate, nullptr, 0, 112, nullptr);
    Init_Material_Defaults(&s.fin_plate.mat);
    s.fin_plate.t = 12.0;
    s.fin_plate.b = 150.0;
    s.fin_plate.l = 100.0;
    (void)Check_Plate(&s.fin_plate, nullptr, 0, 112, nullptr);
    s.notch_top = 1;
    s.notch_bottom = 0;
    s.notch_bore = 1;
    s.e_o = 40.0;
    s.a_o = 90.0;
    s.e_u = 40.0;
    s.a_u = 40.0;
    s.r_notch = 8.5;
    s.h_o = 0.0;
    s.ue_o = 60.0;
    s.s = 10.0;
    // The bolts fit the cleat height of 150: edge distance 40, pitch 70, and 40 left to the other
    // edge. Changing b_a or one of these calls for changing the others. The bolts at the main beam
    // follow the same numbers.
    s.nt_n_z = 2;
    s.nt_e_z0 = 40.0;
    s.nt_p_z[0] = 70.0;
    s.nt_n_x = 1;
    s.nt_e_x0 = 40.0;
    s.ht_n_z = 2;
    s.ht_e_z0 = 40.0;
    s.ht_p_z[0] = 70.0;
    s.ht_n_x = 2;
    s.ht_e_x0 = 40.0;
    s.ht_p_x = 40.0;
    s.a_w = 4.0;
    // The second side receives the same values and is then switched off. The order matters, as the
    // copy brings present = 1 with it.
    Copy_Gelenkanschl_Side(&m.side[0], &m.side[1]);
    m.side[1].present = 0;

    m.check_bolt_spacing = 1;
    m.check_model_safety = 1;
    m.ignore_eccs_conditions = 0;
    m.no_contact_pressure = 0;
    m.no_bearing_limit_one_row = 0;
    m.contact_height = 0.0;
    m.slot_bearing_percent = 0.0;
    m.required_thickness_mode = 0;
    m.connection_plate = 0;
    m.typed_gauge = 0;
    r.print_options.sketch_scale = 7.5;
    return Check_Gelenkanschl_Data(r.design_code, &m, nullptr, 0, 0);
}
