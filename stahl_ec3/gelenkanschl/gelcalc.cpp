// Calculation driver of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelcalc.h"

#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelforce.h"
#include "stahl_ec3/gelenkanschl/gelhead.h"
#include "stahl_ec3/gelenkanschl/gelnotch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelplot.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/gelenkanschl/gelside.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelweld.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include <cmath>
#include <cstring>

// Bookmark codes of a load combination's group.
enum { BOOKMARK_COMBINATION_START = 19, BOOKMARK_COMBINATION_END = 20 };

// A utilisation below this is a failure mark (the value cannot be determined).
static const double FAILURE_MARK = -0.001;

static GelenkanschlRecord work; // zeroed until the first calculation
// work.results is the caller's array of the last calculation, not work's own
static bool results_lent = false;
static int hide_vy = 1;
static int transverse_loads = -1; // the answer for the running calculation, -1 outside one

GelenkanschlRecord *Get_Gelenkanschl_Work(void)
{
    return &work;
}

// The working record reads the caller's results no more (it has none).
static void end_results_loan(void)
{
    if (!results_lent)
        return;
    work.results = nullptr;
    work.results_capacity = 0;
    results_lent = false;
}

void Release_Gelenkanschl_Work_Results(const GelenkanschlResult *results)
{
    if (results_lent && results && work.results == results)
        end_results_loan();
}

static unsigned calc_number = 0; // counts on across resets: no number is ever reused for another record
static bool calc_running = false;

unsigned Get_Gelenkanschl_Calc_Number(void)
{
    return calc_running ? calc_number : 0;
}

int Get_Gelenkanschl_Transverse_Loads(void)
{
    return transverse_loads >= 0 ? transverse_loads : Check_Transverse_Loads(&work);
}

void Set_Gelenklasten_Hide_Vy(int on)
{
    hide_vy = on ? 1 : 0;
}

int Get_Gelenklasten_Hide_Vy(void)
{
    return hide_vy;
}

static int caller_final_result = 0; // Set_Gelenkanschl_Own_Final_Result

void Set_Gelenkanschl_Own_Final_Result(int on)
{
    caller_final_result = on ? 1 : 0;
}

void Reset_Gelenkanschl_Calc_State(void)
{
    end_results_loan();
    Free_Gelenkanschl(&work);
    std::memset(static_cast<void *>(&work), 0, sizeof work);
    hide_vy = 1;
    transverse_loads = -1;
    caller_final_result = 0;
}

// A message box of the corrections, never in refresh mode.
#define CORRECTION_MESSAGE(...)                                                                                        \
    do {                                                                                                               \
        if (!Host_Get_Refresh_Mode())                                                                                  \
            PrintMessage(__VA_ARGS__);                                                                                 \
    } while (0)

static const char *const SIDE_LABELS[2] = {"Träger rechts: ", "Träger links: "};

static GelenklastenRow *active_rows(GelenklastenTable &t)
{
    if (t.mode == GELENKLASTEN_MODE_REFERENCE)
        return t.rows_a;
    if (t.mode == GELENKLASTEN_MODE_HINGE)
        return t.rows_b;
    return nullptr;
}

// The first row (1-based) of the active array with a force that is not a
// number or infinite; 0 when every force is finite.
static int first_bad_row(GelenklastenTable &t)
{
    const GelenklastenRow *rows = active_rows(t);
    if (!rows)
        return 0;
    for (int i = 0; i < t.count; ++i) {
        const GelenklastenRow &r = rows[i];
        const double v[] = {r.N1, r.V1z, r.V1y, r.N2, r.V2z, r.V2y};
        for (double x : v)
            if (!std::isfinite(x))
                return i + 1;
    }
    return 0;
}

// Applies f to every row of both arrays of the table.
template <class F> static void for_each_row(GelenklastenTable &t, F f)
{
    GelenklastenRow *arrays[2] = {t.rows_a, t.rows_b};
    for (GelenklastenRow *rows : arrays)
        if (rows)
            for (int i = 0; i < t.count; ++i)
                f(rows[i]);
}

// Transverse forces count for a fin plate to EN 1993-1-8 without the ECCS
// rules, and there only together with a shear force of at least 10 N. Under
// the ECCS rules they stay in the rows: the design-force step states that it
// ignores them (the combination is then verified for V_z and N only) and
// clears them there. The load editor's switch that hides the transverse
// columns is a matter of the page alone: a V_y that a file holds is never
// dropped here unseen.
static void clean_transverse_forces(GelenkanschlRecord &w)
{
    const GelenkanschlModel &m = w.model;
    const bool en = w.design_code == GELENKANSCHL_DESIGN_EC3;
    const bool stated = en && m.eccs_design;
    const bool allowed = en && !m.eccs_design && m.kind == GELENKANSCHL_FIN_PLATE;
    if (stated)
        return;
    for_each_row(w.loads, [allowed](GelenklastenRow &r) {
        if (!allowed || std::fabs(r.V1z) * 0.001 < 0.01)
            r.V1y = 0.0;
        if (!allowed || std::fabs(r.V2z) * 0.001 < 0.01)
            r.V2y = 0.0;
    });
}

// DIN 18800 verifies one side (the right one) at the web of a main beam.
static void apply_din_restrictions(GelenkanschlRecord &w)
{
    GelenkanschlModel &m = w.model;
    if (m.side[0].present && m.side[1].present) {
        CORRECTION_MESSAGE("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen.");
        m.side[1].present = 0;
    } else if (m.side[1].present) {
        // The left side takes the right side's place, with its forces.
        const double ecc0 = m.side[1].ecc[0];
        Copy_Gelenkanschl_Side(&m.side[1], &m.side[0]);
        m.side[0].ecc[0] = ecc0;
        m.side[1].present = 0;
        for_each_row(w.loads, [](GelenklastenRow &r) {
            r.N1 = r.N2;
            r.V1z = r.V2z;
            r.V1y = r.V2y;
            r.N2 = r.V2z = r.V2y = 0.0;
        });
    }
    if (m.ht_support != GELENKANSCHL_HT_WEB) {
        CORRECTION_MESSAGE("DIN 18800: Es wird nur der Anschluss an einen Trägersteg nachgewiesen.");
        m.ht_support = GELENKANSCHL_HT_WEB;
    }
    GelenkanschlSide &r = m.side[0];
    if (m.kind != GELENKANSCHL_END_PLATE && (r.notch_top_print || r.notch_bottom_print) &&
        std::fabs(r.r_notch - 8.5) > 0.1) {
        CORRECTION_MESSAGE("DIN 18800: Bohrung bzw. Ausrundung werden mit î 17 mm angenommen.");
        r.r_notch = 8.5;
    }
}

static void clear_notches(GelenkanschlSide &s)
{
    s.e_o = s.a_o = s.e_u = s.a_u = 0.0;
}

// Incomplete notches are dropped; DIN 18800 takes only equal notches at the
// top and the bottom, and none at a fin plate.
static void apply_notch_restrictions(GelenkanschlRecord &w)
{
    GelenkanschlModel &m = w.model;
    const bool din = w.design_code == GELENKANSCHL_DESIGN_DIN18800;
    const bool din_fin = din && m.kind == GELENKANSCHL_FIN_PLATE;
    for (int k = 0; k < 2; ++k) {
        GelenkanschlSide &s = m.side[k];
        if (!s.present)
            continue;
        const char *label = m.side[0].present && m.side[1].present ? SIDE_LABELS[k] : "";
        const bool top = s.e_o >= 0.01 && s.a_o >= 0.01;
        const bool bottom = s.e_u >= 0.01 && s.a_u >= 0.01;
        if (!top) {
            if (!bottom) {
                clear_notches(s);
            } else if (din_fin) {
                CORRECTION_MESSAGE("%sDIN 18800: Ausklinkungen können nicht berücksichtigt werden.", label);
                clear_notches(s);
            } else {
                s.e_o = s.a_o = 0.0;
                if (din) {
                    CORRECTION_MESSAGE("%sDIN 18800: Eine untere Ausklinkung kann nicht berücksichtigt werden.",
                                       label);
                    s.e_u = s.a_u = 0.0;
                }
            }
        } else if (din_fin) {
            CORRECTION_MESSAGE("%sDIN 18800: Ausklinkungen können nicht berücksichtigt werden.", label);
            clear_notches(s);
        } else if (!bottom) {
            s.e_u = s.a_u = 0.0;
        } else if (din && (std::fabs(s.e_o - s.e_u) > 0.01 || std::fabs(s.a_o - s.a_u) > 0.01)) {
            s.e_u = s.e_o;
            s.a_u = s.a_o;
            CORRECTION_MESSAGE("%sDIN 18800: Die obere und untere Ausklinkung müssen gleich sein.", label);
        }
        if (din && m.kind == GELENKANSCHL_CLEATS_WELDED && s.s > 10.0)
            CORRECTION_MESSAGE(
                "%sDIN 18800: Der Abstand zwischen Nebenträger und Hauptträger sollte s = 10 mm nicht überschreiten.",
                label);
    }
}

static void end_print(FILE *file)
{
    if (!file)
        return;
    End_OLI_Para(file);
    Reset_OLI_Para_Format();
}

// Model safety at the main and the secondary beam, left side first.
static bool check_model_safety(FILE *target)
{
    GelenkanschlModel &m = work.model;
    const int kind = m.kind;
    if (kind == GELENKANSCHL_FIN_PLATE && !m.fin_hinge_at_face)
        return true;
    const bool both = m.side[0].present && m.side[1].present;
    const bool headers =
        target && both && (m.eccs_design || (kind == GELENKANSCHL_END_PLATE && m.check_model_safety));
    const int details = work.print_options.intermediate_results;
    bool ok = true;
    for (int s = 1; s >= 0; --s) {
        if (headers)
            Print_Gelenkanschl_Side_Header(target, s, work.print_options.results_mode > 1);
        if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED ||
            kind == GELENKANSCHL_END_PLATE)
        {
            const ModelSafetyHTCheck k = Calc_Side_Model_Safety_HT(&m, s);
            Print_Model_Safety_HT(target, details, k);
            ok = k.result == CHECK_PASSED && ok;
        }
        if (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE)
        {
            const ModelSafetyNTCheck k = Calc_Side_Model_Safety_NT(&m, s);
            Print_Model_Safety_NT(target, details, k);
            ok = k.result == CHECK_PASSED && ok;
        }
    }
    return ok;
}

// No row of the active array carries a normal force on a present side.
static int without_normal_force(void)
{
    const GelenklastenRow *rows = active_rows(work.loads);
    if (!rows)
        return 1;
    const GelenkanschlModel &m = work.model;
    for (int i = 0; i < work.loads.count; ++i) {
        if ((m.side[0].present && std::fabs(rows[i].N1) > 0.001) ||
            (m.side[1].present && std::fabs(rows[i].N2) > 0.001))
            return 0;
    }
    return 1;
}

// A row of the active array carries a tension and a shear force on side s.
static int normal_with_shear(int s)
{
    const GelenklastenRow *rows = active_rows(work.loads);
    if (!rows || !work.model.side[s].present)
        return 0;
    for (int i = 0; i < work.loads.count; ++i) {
        const double n = s == 0 ? rows[i].N1 : rows[i].N2, v = s == 0 ? rows[i].V1z : rows[i].V2z;
        if (n > 0.01 && std::fabs(v) > 0.01)
            return 1;
    }
    return 0;
}

// The capacities of the sides of an ECCS end plate.
static bool calc_side_capacities(FILE *target)
{
    GelenkanschlModel &m = work.model;
    const OliProps &o = work.print_options;
    const int no_normal = without_normal_force();
    const bool heading = target && o.results_mode > 0;
    if (heading) {
        End_OLI_Para(target);
        OLI_reserveSpaceCM(target, 3.0f);
        Write_OLI_Heading(target, Gelenkanschl_Heading_Level, "Tragfähigkeit der Verbindung");
        ++Gelenkanschl_Heading_Level;
    }
    bool ok = true;
    for (int s = 1; s >= 0; --s)
        ok = Calc_Gelenkanschl_Side_Capacity(&m, s, no_normal, normal_with_shear(s), target, o.results_mode,
                                             o.intermediate_results) == CHECK_PASSED &&
             ok;
    if (heading)
        --Gelenkanschl_Heading_Level;
    return ok;
}

// The red line that names the part whose calculation failed, with space
// before and after it as the caller asks.
static void print_calc_error(FILE *target, const char *what, bool space_before)
{
    if (!target)
        return;
    if (space_before)
        Add_OLI_Space_Before(0.3);
    Print_OLI_Calc_Error(target, what);
    Add_OLI_Space_Before(0.3);
}

// The level-1 heading of combination i ("Lk n", the name in grey, or the
// mark of the governing combination).
static void print_combination_heading(FILE *file, int i, const char *suffix)
{
    Gelenkanschl_Heading_Level = 1;
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    OLI_setBookmark(file, BOOKMARK_COMBINATION_START, nullptr);
    if (suffix) {
        Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_OPEN, "Lk %d%s", i + 1, suffix);
    } else {
        const GelenklastenRow *rows = active_rows(work.loads);
        char name[GELENKLASTEN_NAME_SIZE] = "";
        if (rows) {
            const char *b = rows[i].name;
            size_t n = strnlen(b, GELENKLASTEN_NAME_SIZE - 1);
            while (n > 0 && *b == ' ')
                ++b, --n;
            while (n > 0 && b[n - 1] == ' ')
                --n;
            std::memcpy(name, b, n);
            name[n] = '\0';
        }
        if (name[0])
            Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_OPEN, "Lk %d: %s", i + 1, Format_OLI_Grey(name));
        else
            Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_OPEN, "Lk %d", i + 1);
    }
    Gelenkanschl_Heading_Level = 2;
    Add_OLI_Space_Before(0.3);
}

// Closes the section print_combination_heading opened.
static void close_combination_section(FILE *file)
{
    End_OLI_Para(file);
    OLI_setBookmark(file, OLI_BOOKMARK_CLOSE, nullptr);
    --Gelenkanschl_Heading_Level;
    OLI_setBookmark(file, BOOKMARK_COMBINATION_END, nullptr);
}

// A combination without forces: a section of its own under its heading
// ("Lk n" and its name) that says so, never a line inside the section of
// the combination before it.
static void print_unloaded_combination(FILE *file, int i)
{
    print_combination_heading(file, i, nullptr);
    Print_OLI_Text(file, "%skeine Schnittgrößen\n", OLI_Line_Prefix);
    Add_OLI_Space_Before(0.3);
    close_combination_section(file);
}

static CheckResult check_welds(GelenkanschlResult *r, FILE *target, int level, int calc_section, int details)
{
    const GelenkanschlModel &m = work.model;
    switch (m.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
        return Check_Angle_Welds(r, target, level, calc_section, details);
    case GELENKANSCHL_CLEATS_BOLTED:
        if (Has_Hollow_Secondary_Beam(&m))
            return Check_Angle_Welds(r, target, level, calc_section, details);
        return CHECK_PASSED;
    case GELENKANSCHL_END_PLATE:
        return Check_End_Plate_Welds(r, target, level, calc_section, details);
    case GELENKANSCHL_FIN_PLATE:
        return Check_Fin_Plate_Welds(r, target, level, calc_section, details);
    default:
        return CHECK_PASSED;
    }
}

// The checks of combination i; true when all of them could be made and
// passed their own failure conditions.
static bool check_combination(int i, FILE *target)
{
    GelenkanschlResult *r = &work.results[i];
    const OliProps &o = work.print_options;
    const int level = o.results_mode;
    const int sketch = level < 1 ? 0 : o.explanatory_sketches;
    const int intermediate = level < 1 ? 0 : o.intermediate_results;
    if (Calc_Design_Forces(r, i, target, level) != CHECK_PASSED)
        return false;
    if (work.design_code == GELENKANSCHL_DESIGN_DIN18800)
        return Check_DIN18800_Stub(&work, r, target) == CHECK_PASSED;
    // A seated beam has no connection or weld check of its own.
    const bool seated = work.model.kind == GELENKANSCHL_SEATED;
    if ((work.check_connection && !seated) || (work.check_welds && work.check_loads && !seated) ||
        work.check_nt_section)
        r->result_flags |= GELENKANSCHL_RESULT_CHECKED;
    bool ok = true;
    if (work.check_connection && Check_Connection_Resistance(r, target, level) != CHECK_PASSED) {
        ok = false;
        print_calc_error(target, "der Anschlusstragfähigkeit", true);
    }
    if (work.check_welds && work.check_loads &&
        check_welds(r, target, level, intermediate && sketch, intermediate) != CHECK_PASSED) {
        ok = false;
        print_calc_error(target, "der Schweißnähte", true);
    }
    if (work.check_nt_section && Check_Notched_Beam(r, target, level, sketch) != CHECK_PASSED) {
        ok = false;
        print_calc_error(target, "der Querschnittstragfähigkeit", true);
    }
    return ok;
}

// Notes, the checks that do not depend on the loads, and the combinations
// from start on. With detail set only the one combination is run (and printed
// under the heading the caller wrote).
static void run_pass(FILE *file, FILE *target, int start, bool detail)
{
    if (target)
        Print_Gelenkanschl_Notes(&work, target);
    bool ok = true;
    const GelenkanschlModel &m = work.model;
    if (work.check_connection) {
        ok = check_model_safety(target) && ok;
        if (m.kind == GELENKANSCHL_END_PLATE && m.eccs_design)
            ok = calc_side_capacities(target) && ok;
    }
    if (!ok) {
        if (!target && file && !work.input_error) {
            run_pass(file, file, start, detail); // again, so that the failing check is printed
            return;
        }
        print_calc_error(target, "der Anschlusstragfähigkeit", false);
        work.input_error = 1;
        return;
    }

    const int n = work.loads.count;
    for (int i = start; i < n; ++i) {
        // A combination without forces keeps its number and is skipped, with
        // a line that says so; a table of no loads at all computes its first
        // row (the caller has said that nothing is verified).
        if (!Check_Gelenklasten_Row(&work.loads, i) && (work.loaded_count > 0 || i > start)) {
            work.results[i].result_flags |= GELENKANSCHL_RESULT_UNLOADED;
            if (target && !detail)
                print_unloaded_combination(target, i);
            continue;
        }
        if (target && !detail)
            print_combination_heading(target, i, nullptr);
        if (!check_combination(i, target)) {
            work.input_error = 1;
            work.results[i].result_flags |= GELENKANSCHL_RESULT_FAILED;
        }
        if (work.loads_verified && target && work.print_options.results_mode > 0 &&
            !m.required_thickness_mode && !m.connection_plate)
            Print_Gelenkanschl_Combination_Result(&work, &work.results[i], target);
        if (target)
            close_combination_section(target);
        if (detail)
            return;
    }
}

// The governing value of one side of a combination: the first failure mark
// among the cross-section, the side and the two-sided main-beam values, else
// the largest of them.
static double side_value(const GelenkanschlResult &r, int s)
{
    double section = r.u_section[s];
    if (section > FAILURE_MARK && section < 0.0)
        section = 0.0;
    const double v[] = {section, r.u_side[s], r.u_ht_extra};
    double largest = 0.0;
    for (double x : v) {
        if (!(x >= FAILURE_MARK))
            return std::isnan(x) ? -1.0 : x;
        largest = std::fmax(largest, x);
    }
    return largest;
}

// A running maximum that keeps the largest value that could be determined; a
// failure mark stands only while no combination has given a value above 0
// (an absent or unloaded side gives 0, which neither governs nor hides a
// failure).
struct Governing {
    double value = 0.0;
    int lc = -1;
    bool have_value = false;
};

static void take(Governing &g, double v, int k)
{
    const bool failure = v < FAILURE_MARK;
    if (failure ? g.have_value : !(v > (g.have_value ? g.value : 0.0)))
        return;
    g.value = v;
    g.lc = k;
    g.have_value = !failure;
}

// The summary over all combinations: the governing utilisation and
// combination, the sides' running maxima and the governing c/t utilisation.
// A combination flagged by a check (refused under compression, no plastic
// redistribution, weld stronger than plate) stops the scan and becomes the
// governing one with the utilisation 0.
void Calc_Gelenkanschl_Summary(GelenkanschlRecord *record)
{
    if (!record || !record->results)
        return;
    GelenkanschlRecord &w = *record;
    Governing total, side[2];
    w.max_ct_util = 0.0;
    bool ct_stopped = false;
    int first_verified = -1; // a verified combination whose forces reach no check still governs, with U = 0
    for (int k = 1; k <= w.loads.count; ++k) {
        GelenkanschlResult &r = w.results[k - 1];
        if (r.result_flags & GELENKANSCHL_RESULT_UNLOADED)
            continue;
        for (int s = 0; s < 2; ++s)
            if (!(side_value(r, s) >= FAILURE_MARK))
                r.result_flags |= GELENKANSCHL_RESULT_FAILED;
        if (first_verified < 0 && (r.result_flags & GELENKANSCHL_RESULT_CHECKED) &&
            !(r.result_flags & GELENKANSCHL_RESULT_FAILED) && Check_Gelenklasten_Row(&w.loads, k - 1))
            first_verified = k;
        if (r.result_flags & GELENKANSCHL_RESULT_REFUSED) {
            total.value = 0.0;
            total.lc = k;
            w.input_error = 1; // a flagged combination never reads as passed
            break;
        }
        for (int s = 1; s >= 0; --s) {
            const double v = side_value(r, s);
            take(side[s], v, k);
            take(total, v, k);
        }
        for (int s = 1; s >= 0 && !ct_stopped; --s) {
            const double ct = r.u_ct[s];
            if (!(ct >= FAILURE_MARK)) {
                w.max_ct_util = std::isnan(ct) ? -1.0 : ct;
                ct_stopped = true;
            } else if (ct > w.max_ct_util) {
                w.max_ct_util = ct;
            }
        }
    }
    if (total.lc < 0 && first_verified > 0 && !w.input_error)
        total.lc = first_verified;
    w.max_util = total.value;
    w.governing_lc = total.lc;
    for (int s = 0; s < 2; ++s)
        w.model.side[s].side_max_util = side[s].value;
}

// The open checks of all combinations of the working record: what the final
// result must name besides the utilisation.
static int collect_open_checks(void)
{
    int open = 0;
    for (int i = 0; work.results && i < work.loads.count; ++i)
        open |= work.results[i].result_flags & GELENKANSCHL_RESULT_OPEN_CHECKS;
    for (int k = 0; k < 2; ++k)
        if (Gelenkanschl_Weld_Over_Limit(&work.model, k, nullptr, nullptr))
            open |= GELENKANSCHL_RESULT_WELD_OVER_LIMIT;
    return open;
}

// Nothing could be verified: the summary must not read as passed.
static void mark_nothing_verified(GelenkanschlRecord *r)
{
    r->input_error = 1;
    r->governing_lc = -1;
    r->max_util = -1.0;
}

static void copy_back(GelenkanschlRecord *record)
{
    GelenkanschlRecord &r = *record;
    r.max_util = work.max_util;
    r.max_ct_util = work.max_ct_util;
    r.governing_lc = work.governing_lc;
    r.input_error = work.input_error;
    r.loaded_count = work.loaded_count;
    r.loads_verified = work.loads_verified;
    const bool thickness = work.model.required_thickness_mode != 0;
    for (int s = 0; s < 2; ++s) {
        GelenkanschlSide &d = r.model.side[s];
        const GelenkanschlSide &w = work.model.side[s];
        d.side_max_util = w.side_max_util;
        if (thickness) {
            d.t_req = w.t_req;
            d.a_w = w.a_w;
            d.v_rd_ht = w.v_rd_ht;
        }
    }
    // The results of the combinations were written in place: the caller's
    // array is the working record's.
    r.open_checks = work.open_checks;
}

// The input data check of the working copy with its print; false when it
// failed (the red line is then printed). Also refuses forces that are not
// numbers and tables beyond the limit.
static bool check_input(FILE *file, int caller_mode, int bad_row, int rows)
{
    GelenkanschlModel &m = work.model;
    const int interactive = !Host_Get_Refresh_Mode();
    CheckResult c;
    if (m.required_thickness_mode && caller_mode == OLI_RESULTS_GOVERNING)
        c = Check_Gelenkanschl_Data(work.design_code, &m, nullptr, 1, interactive);
    else
        c = Check_Gelenkanschl_Data(work.design_code, &m, file,
                                    (caller_mode == OLI_RESULTS_TABULAR || caller_mode == OLI_RESULTS_GOVERNING)
                                        ? 1
                                        : work.print_options.results_mode,
                                    interactive);
    bool ok = c == CHECK_PASSED;
    if (bad_row > 0) {
        ok = false;
        if (file)
            Print_OLI_Text(file, "%sLastkombination %d: ungültiger Zahlenwert der Schnittgrößen\n", OLI_Line_Prefix,
                           bad_row);
    }
    if (rows > GELENKANSCHL_MAX_COMBINATIONS) {
        ok = false;
        if (file)
            Print_OLI_Text(file, "%s%d Lastkombinationen: höchstens %d können berechnet werden\n", OLI_Line_Prefix,
                           rows, (int)GELENKANSCHL_MAX_COMBINATIONS);
    }
    if (!ok && file) {
        Print_OLI_Text(file, "%s╬H%sFehler in den Eingabedaten !!%s\n", OLI_Line_Prefix, Get_OLI_Red(),
                       Get_OLI_Color_Reset());
        Add_OLI_Space_Before(0.3);
    }
    return ok;
}

// The combination that the tabular or governing results mode prints in
// detail (0-based), or -1 for none.
static int detail_combination(int caller_mode, int selection)
{
    const bool governing = caller_mode == OLI_RESULTS_GOVERNING || (caller_mode == OLI_RESULTS_TABULAR &&
                                                                    selection > 0);
    int index = -1;
    if (governing)
        index = work.governing_lc >= 1 ? work.governing_lc - 1 : -1;
    else if (caller_mode == OLI_RESULTS_TABULAR && selection < 0)
        index = -selection - 1;
    return index < work.loads.count ? index : -1;
}

static void print_detail(FILE *file, int caller_mode, int selection)
{
    const int i = detail_combination(caller_mode, selection);
    if (i < 0)
        return;
    if (!Check_Gelenklasten_Row(&work.loads, i)) { // a chosen combination without forces
        print_unloaded_combination(file, i);
        return;
    }
    const bool governing = caller_mode == OLI_RESULTS_GOVERNING || selection > 0;
    print_combination_heading(file, i, governing ? " (maßgebend)" : "");
    work.print_options.results_mode = OLI_RESULTS_STANDARD;
    work.results[i] = GelenkanschlResult{};
    run_pass(file, file, i, true);
}

static void calc_record(GelenkanschlRecord *record, FILE *file)
{
    // The echo states the web a typed connection requires only where a
    // combination gives one, as the final result does: the caller's results
    // of the same data (its pass before the print) tell, else a pass
    // without a print first. Results of fewer combinations than the table
    // holds are not this data's (and cannot be read for every row).
    bool web_stated = false;
    if (file && record->model.required_thickness_mode && !record->model.connection_plate) {
        const bool results_fit = record->results && record->results_capacity >= record->loads.count;
        if (!results_fit || !(Gelenkanschl_Required_Web(record) > 0.0))
            calc_record(record, nullptr);
        web_stated = Gelenkanschl_Required_Web(record) > 0.0;
    }
    // The caller's record: the common grade and bolts in every part (a
    // record filled by hand may not have them there yet, and the checks read
    // the parts' own), derived values up to date, the results reset. A trial of a search without a print list leaves the
    // caller's derived values as they are: the working copy is checked below,
    // and the trial reads only its results.
    (void)Copy_Common_Material_And_Bolts(&record->model);
    const CheckResult caller_check = !file && Get_Gelenkanschl_Data_Trial_Mode()
                                         ? CHECK_PASSED
                                         : Check_Gelenkanschl_Data(record->design_code, &record->model, nullptr, 0, 0);
    // The rows keep their places: every section names a combination by the
    // user's number, and one without forces is skipped where it stands.
    const int bad_row = first_bad_row(record->loads);
    Reset_Gelenkanschl_Results(record);
    const int caller_mode = record->print_options.results_mode;
    const int selection = record->print_options.tabular_detail;

    // The working copy and its corrections: the record's data, the active
    // rows of its table (the corrections change them in the copy alone) and
    // the caller's results, written in place.
    end_results_loan();
    Copy_Gelenkanschl_Data(record, &work);
    work.echo_required_web = web_stated ? 1 : 0;
    Copy_Gelenklasten_Active(&record->loads, &work.loads);
    if (record != &work) {
        work.results = record->results;
        work.results_capacity = 0;
        results_lent = true;
    }
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < 4; ++j)
            work.model.side[s].ecc[j] = record->model.side[s].ecc[j];
    clean_transverse_forces(work);
    if (work.design_code == GELENKANSCHL_DESIGN_DIN18800) {
        apply_din_restrictions(work);
    } else if (work.model.eccs_design && work.model.kind == GELENKANSCHL_CLEATS_WELDED) {
        CORRECTION_MESSAGE("Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet "
                           "werden.\nEs wird das konventionelle Verfahren verwendet.");
        work.model.eccs_design = 0;
    }
    apply_notch_restrictions(work);
    work.loaded_count = Count_Loaded_Gelenklasten_Rows(&work.loads);
    work.loads_verified =
        (work.check_connection || work.check_nt_section || work.check_welds) ? work.check_loads : 0;
    const bool nothing_to_verify = work.model.connection_plate && !work.loads_verified;
    transverse_loads = Check_Transverse_Loads(&work);

    if (!file && nothing_to_verify) {
        mark_nothing_verified(record);
        return;
    }
    if (file) {
        Print_Gelenkanschl_Header(&work, file);
        const OliProps &o = work.print_options;
        if (o.graphics) {
            const int plot_files = caller_check == CHECK_PASSED;
            const double mm_per_cm = Plot_Gelenkanschl_Sketch(&work, file, plot_files);
            Plot_Section_AA(file, plot_files, mm_per_cm);
            if (!(work.model.side[0].present && work.model.side[1].present)) {
                OLI_restoreYPosition(file, 2);
                Gelenkanschl_Plot_Style.section_x_offset = Gelenkanschl_Plot_Style.sketch_width + 0.5;
            }
            Plot_Sections_BB_CC(file, plot_files, mm_per_cm);
            OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(file, 4, 0.0f);
            OLI_setYPositionCM(file, 1, -0.5f);
        }
        Print_Gelenkanschl_Echo(&work, file);
        if (nothing_to_verify) {
            mark_nothing_verified(record);
            end_print(file);
            return;
        }
    }

    const bool input_ok = check_input(file, caller_mode, bad_row, record->loads.count);
    if (!input_ok) {
        work.input_error = 1;
    } else if (work.loaded_count == 0 && file) {
        Print_OLI_Text(file, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n", OLI_Line_Prefix,
                       Get_OLI_Alert_Blue());
        Add_OLI_Space_Before(0.3);
        mark_nothing_verified(record);
        record->loaded_count = 0;
        Print_Gelenkanschl_No_Loads_Result(file);
        end_print(file);
        return;
    } else {
        const bool deferred = caller_mode == OLI_RESULTS_TABULAR || caller_mode == OLI_RESULTS_GOVERNING;
        run_pass(file, deferred ? nullptr : file, 0, false);
        if (work.loads_verified)
            Calc_Gelenkanschl_Summary(&work);
        work.open_checks = collect_open_checks();
    }
    if (work.governing_lc < 1)
        mark_nothing_verified(&work);

    copy_back(record);
    if (!file)
        return;
    // The list ends with the result table, the combination printed in
    // detail, the one final result and the references, in this order: a
    // checker signs the final result, and nothing of the calculation follows
    // the references. The detail pass prints at the standard level; the
    // final result keeps the caller's.
    if (input_ok && !caller_final_result)
        Print_Gelenkanschl_Result_Tables(&work, file);
    if (input_ok && ((caller_mode == OLI_RESULTS_TABULAR && selection != 0) || caller_mode == OLI_RESULTS_GOVERNING)) {
        const int level = work.print_options.results_mode;
        print_detail(file, caller_mode, selection);
        work.print_options.results_mode = level;
    }
    if (input_ok && !caller_final_result)
        Print_Gelenkanschl_Final_Result(&work, file);
    if (!caller_final_result)
        Print_Gelenkanschl_Closing(&work, file);
    end_print(file);
}

void Calc_Gelenkanschl(GelenkanschlRecord *record, FILE *file)
{
    if (!record)
        return;
    if (++calc_number == 0)
        ++calc_number; // 0 stands for no calculation
    calc_running = true;
    // Every line of the list that judges a utilisation does so with the
    // tolerance the user declared for the final result.
    const double outer_tolerance = Set_OLI_Verdict_Tolerance(record->print_options.tolerance);
    calc_record(record, file);
    (void)Set_OLI_Verdict_Tolerance(outer_tolerance); // the caller's again
    calc_running = false;
    transverse_loads = -1;
}
