// Typed-connection calculation, capacity search and the typed connection's
// sections of the print list.
#include "stahl_ec3/typverb/typcalc.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/consts.h"
#include "host/hostenv.h"
#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "host/pdf/hostpdf.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrap.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosafe.h"
#include "kvixextr/profil/profil.h"
#include "material/bolt/fasttab.h"
#include "material/material.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "stahl_ec3/gelenkanschl/gelprint.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typconv.h"

// The calculation record: lives for the run, initialised again by every
// calculation through the conversion.
static GelenkanschlRecord calc_record;
// The record of the capacity search that a calculation with loads makes
// beside its own (the capacity its result table and rows show).
static GelenkanschlRecord search_record;
static char calc_error[300];

void Reset_Typverb_Calc_State(void)
{
    Free_Gelenkanschl(&calc_record);
    std::memset(&calc_record, 0, sizeof calc_record);
    Free_Gelenkanschl(&search_record);
    std::memset(&search_record, 0, sizeof search_record);
    calc_error[0] = '\0';
}

int Typverb_Has_No_Loads(const TypverbRecord *record)
{
    return record && record->loads.mode != GELENKLASTEN_MODE_NO_LOADS &&
           Count_Loaded_Gelenklasten_Rows(&record->loads) == 0;
}

const char *Get_Typverb_Calc_Error(void)
{
    return calc_error;
}

__attribute__((format(printf, 1, 2))) static void set_calc_error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(calc_error, sizeof calc_error, format, ap);
    va_end(ap);
}

// --- capacity search -----------------------------------------------------------

// The stepping search itself, from the accepted force s.force and the step
// size step on: every trial in turn.
static TypverbSearch step_search(TypverbSearch s, double step, TypverbTrialFct trial, void *user)
{
    for (;;) {
        const double t = s.force + step;
        if (t > TYPVERB_SEARCH_MAX_FORCE) {
            s.outcome = TYPVERB_SEARCH_FORCE_LIMIT;
            return s;
        }
        double u = 0.0;
        ++s.trials;
        s.last = t;
        if (trial(t, user, &u) != 0 || !std::isfinite(u)) {
            s.outcome = TYPVERB_SEARCH_CALC_ERROR;
            return s;
        }
        if (u <= -0.1) {
            s.outcome = TYPVERB_SEARCH_NO_RESULT;
            return s;
        }
        if (u < 1.0 - TOL_GOVERNING) {
            s.force = t;
            continue;
        }
        if (u <= 1.0) {
            s.force = t;
            s.outcome = TYPVERB_SEARCH_IN_BAND;
            return s;
        }
        if (step <= 10.0 + 1e-9) {
            s.outcome = TYPVERB_SEARCH_STEP_LIMIT;
            return s;
        }
        step *= 0.1;
    }
}

namespace {

// The trials of a search that skips ahead: the forces and utilisations
// computed so far, to predict the next force and to see whether the
// utilisation fell anywhere as the force rose.
struct SkipSearch {
    TypverbTrialFct trial;
    void *user;
    int trials = 0;
    double last_force = -1.0; // the force of the last trial made
    double force[64];
    double util[64];
    int count = 0;
    bool falling = false; // a larger force gave a smaller utilisation
};

// One trial at force t into *u: TYPVERB_SEARCH_CALC_ERROR or _NO_RESULT
// where the stepping search would have ended at it (the calculation failed,
// no finite utilisation, or -0.1 or less), -1 when the utilisation fell
// somewhere as the force rose, else 0.
int skip_trial(SkipSearch &k, double t, double *u)
{
    ++k.trials;
    k.last_force = t;
    if (k.trial(t, k.user, u) != 0 || !std::isfinite(*u))
        return TYPVERB_SEARCH_CALC_ERROR;
    if (*u <= -0.1)
        return TYPVERB_SEARCH_NO_RESULT;
    for (int i = 0; i < k.count; ++i)
        if ((k.force[i] < t && k.util[i] > *u) || (k.force[i] > t && k.util[i] < *u))
            k.falling = true;
    if (k.count < 64) {
        k.force[k.count] = t;
        k.util[k.count] = *u;
        ++k.count;
    }
    return k.falling ? -1 : 0;
}

// The step number (from base, in steps of step) at which the utilisation is
// expected to reach 1 - 0.0001, from the two known points (f0, u0) and
// (f1, u1): between them (bracket) along the power of the force through both
// where both are positive (a check proportional to the force, or to its
// square, is met exactly), beyond them along the line through them (a
// utilisation with a part that does not depend on the force is met
// exactly); through the origin when only the second is known (u0 < 0); at
// the far end when nothing rises.
long predict_step(double base, double step, double f0, double u0, double f1, double u1, bool bracket, long far)
{
    const double target = 1.0 - TOL_GOVERNING;
    double f = -1.0;
    if (u0 < 0.0) {
        if (u1 > 0.0)
            f = f1 * target / u1;
    } else if (u1 > u0 && f1 > f0) {
        if (bracket && u0 > 0.0 && f0 > 0.0)
            f = f0 * std::pow(target / u0, std::log(f1 / f0) / std::log(u1 / u0));
        else
            f = f0 + (target - u0) * (f1 - f0) / (u1 - u0);
    }
    if (!std::isfinite(f) || f < 0.0)
        return far;
    if (f <= base)
        return 1;
    const double j = std::ceil((f - base) / step);
    return j > (double)far ? far : (long)j;
}

} // namespace

// The utilisation of the trial at n (in units of the smallest step) when
// one was made there, else -1.
static double known_util(const SkipSearch &k, long n)
{
    for (int i = 0; i < k.count; ++i)
        if (k.force[i] == (double)n * 10.0)
            return k.util[i];
    return -1.0;
}

// The band 0.9999 to 1 spans a part of the force: from 1000 kN up, 0.1 kN
// or more, and a force that lands in it may lie that much below the force
// where 1 is crossed (0.4 kN at 4000 kN). There the search goes on from the
// force in the band as the stepping search goes on after an overshoot: in
// steps of 0.1 kN while the utilisation stays at 1 or below, then of
// 0.01 kN, up to the 10 N step that goes above 1. The capacity is then the
// force where 1 is crossed, rounded down to 10 N. A trial that fails there
// ends it at the force found so far (made again, so that the caller keeps
// that trial's working state).
static TypverbSearch close_in(TypverbSearch s, TypverbTrialFct trial, void *user)
{
    if (s.outcome != TYPVERB_SEARCH_IN_BAND || s.force * TOL_GOVERNING < TYPVERB_SEARCH_CLOSE_IN)
        return s;
    for (double step : {100.0, 10.0}) {
        for (;;) {
            const double t = s.force + step;
            double u = 0.0;
            bool fails = t > TYPVERB_SEARCH_MAX_FORCE;
            if (!fails) {
                ++s.trials;
                s.last = t;
                fails = trial(t, user, &u) != 0 || !std::isfinite(u) || u <= -0.1;
            }
            if (fails) {
                if (s.last != s.force) {
                    ++s.trials;
                    s.last = s.force;
                    (void)trial(s.force, user, &u);
                }
                return s;
            }
            if (u > 1.0)
                break;
            s.force = t;
        }
    }
    s.outcome = TYPVERB_SEARCH_STEP_LIMIT;
    return s;
}

static TypverbSearch search_band(TypverbTrialFct trial, void *user);

// Kept a function of its own in the program (not folded into its one caller
// in this file): it is where a reader, and the build's test of what the
// program reaches, finds the search.
[[gnu::noinline]] TypverbSearch Search_Typverb_Capacity(TypverbTrialFct trial, void *user)
{
    return close_in(search_band(trial, user), trial, user);
}

// The search up to the band.
static TypverbSearch search_band(TypverbTrialFct trial, void *user)
{
    TypverbSearch s{0.0, 0, TYPVERB_SEARCH_CALC_ERROR};
    if (!trial)
        return s;
    SkipSearch k;
    k.trial = trial;
    k.user = user;
    // Forces in units of the smallest step (10 N), on whose grid every trial
    // of the stepping search lies. The bracket: the largest force known below
    // 0.9999 (0 at the start, its utilisation unknown) and the smallest known
    // to reach it (none yet: -1).
    const long unit_max = (long)(TYPVERB_SEARCH_MAX_FORCE / 10.0);
    const double target = 1.0 - TOL_GOVERNING;
    long n_lo = 0, n_hi = -1;
    double u_lo = -1.0, u_hi = -1.0;
    long n = 1000; // the stepping search's first trial, 10 kN
    bool expect_below = false, missed = false;
    long size_found = 0; // the step size whose first step to reach 0.9999 is known to land in the band
    for (int round = 1;; ++round) {
        double u = 0.0;
        const int ended = skip_trial(k, (double)n * 10.0, &u);
        if (ended != 0) {
            s.trials = k.trials;
            // At the stepping search's first trial it ends there too.
            if (ended > 0 && n == 1000) {
                s.outcome = ended;
                s.last = 10000.0;
                return s;
            }
            // Otherwise it takes every step: from the last 10 kN step known
            // to stay below 0.9999 where the utilisation rose everywhere (the
            // forces in between are below it too), else from the start.
            s.force = ended > 0 ? (double)(n_lo / 1000 * 1000) * 10.0 : 0.0;
            return step_search(s, 10000.0, trial, user);
        }
        missed = expect_below && u >= target;
        if (u < target) {
            n_lo = n;
            u_lo = u;
        } else {
            n_hi = n;
            u_hi = u;
        }
        if (n_hi < 0 && n_lo >= unit_max) { // nothing reaches 0.9999 up to the largest force
            s.trials = k.trials;
            s.force = s.last = TYPVERB_SEARCH_MAX_FORCE;
            s.outcome = TYPVERB_SEARCH_FORCE_LIMIT;
            return s;
        }
        // The largest step size whose first step to reach 0.9999 is n_hi
        // (n_hi is its multiple, and the one below is known to stay below):
        // when n_hi lands in the band the stepping search ends at that size
        // or a larger one; when the bracket is closed the smallest size
        // decides.
        if (n_hi >= 0 && u_hi <= 1.0)
            for (long size = 1000; size >= 1 && !size_found; size /= 10)
                if (n_hi % size == 0 && n_hi - size <= n_lo)
                    size_found = size;
        if (size_found || (n_hi >= 0 && n_hi - n_lo <= 1))
            break;
        // The next trial: the step below the predicted first step that
        // reaches 0.9999, so that this step itself comes next when the
        // prediction holds. Where a prediction missed, and every third
        // round, a step of the largest size that divides the bracket, as the
        // stepping search would take it: its first one above the lower end
        // from the start, else the one nearest the middle.
        long j = -1;
        expect_below = false;
        if (n_hi >= 0 && (missed || round % 3 == 0)) {
            for (long size = 1000; size >= 1 && j < 0; size /= 10) {
                const long c = n_lo == 0 ? size : (n_lo + n_hi + size) / (2 * size) * size;
                if (c > n_lo && c < n_hi)
                    j = c;
                else if (n_lo / size * size + size < n_hi)
                    j = n_lo / size * size + size;
            }
        }
        if (j < 0) {
            if (n_hi >= 0)
                j = predict_step(0.0, 10.0, (double)n_lo * 10.0, n_lo > 0 ? u_lo : -1.0, (double)n_hi * 10.0, u_hi,
                                 true, unit_max);
            else if (k.count >= 2)
                j = predict_step(0.0, 10.0, k.force[k.count - 2], k.util[k.count - 2], k.force[k.count - 1],
                                 k.util[k.count - 1], false, unit_max);
            else
                j = predict_step(0.0, 10.0, 0.0, -1.0, k.force[0], k.util[0], false, unit_max);
            if (j - 1 > n_lo && j < unit_max) {
                --j;
                expect_below = true;
            }
        }
        const long top = n_hi >= 0 ? n_hi - 1 : unit_max;
        n = j <= n_lo ? n_lo + 1 : j > top ? top : j;
    }
    // The first step of each size that reaches 0.9999 is the multiple of
    // that size at or above n_hi, as the utilisation rises with the force;
    // the stepping search ends at the largest size whose step lands within
    // 0.9999 to 1. Those steps rise with the size, and so do their
    // utilisations: from the smallest size up, the first above 1 ends the
    // steps that land in the band.
    long answer = -1;
    for (long size = size_found ? size_found : 1; size <= 1000; size *= 10) {
        const long c = (n_hi + size - 1) / size * size;
        double u = c == n_hi ? u_hi : known_util(k, c);
        if (u < 0.0) {
            const int ended = skip_trial(k, (double)c * 10.0, &u);
            if (ended != 0) { // a failure or a fall the rising steps did not show: every step
                s.trials = k.trials;
                s.force = 0.0;
                return step_search(s, 10000.0, trial, user);
            }
        }
        if (u > 1.0)
            break;
        answer = c;
    }
    double last;
    if (answer >= 0) {
        s.force = last = (double)answer * 10.0;
        s.outcome = TYPVERB_SEARCH_IN_BAND;
    } else {
        s.force = (double)n_lo * 10.0;
        last = (double)n_hi * 10.0;
        s.outcome = TYPVERB_SEARCH_STEP_LIMIT;
    }
    // The stepping search's last trial was there: the trial made last
    // leaves its working state to the caller, so it is made again where it
    // was another.
    if (k.last_force != last) {
        double u = 0.0;
        ++k.trials;
        (void)trial(last, user, &u);
    }
    s.trials = k.trials;
    s.last = last;
    return s;
}

// --- the calculation -------------------------------------------------------------

// The largest main-beam web thickness that the combinations require (the
// left side's too when it is present); 0 when none.
static double required_web_thickness(const GelenkanschlRecord &r)
{
    double t = 0.0;
    const int n = r.loads.count < 1 ? 1 : r.loads.count;
    for (int i = 0; i < n && r.results; ++i) {
        if (r.results[i].t_req[0] > t)
            t = r.results[i].t_req[0];
        if (r.model.side[1].present && r.results[i].t_req[1] > t)
            t = r.results[i].t_req[1];
    }
    return t;
}

// Raises the main beam's web to the thickness the combinations require.
static void raise_web(GelenkanschlRecord &r)
{
    const double t = required_web_thickness(r);
    if (t > r.model.ht_profile.t_w)
        r.model.ht_profile.t_w = t;
}

// The active row array of a table with loads: mode 1 the second, modes 0 and
// 4 the first; none for other modes.
static GelenklastenRow *active_rows(const GelenklastenTable &t)
{
    if (t.mode == GELENKLASTEN_MODE_HINGE)
        return t.rows_b;
    if (t.mode == GELENKLASTEN_MODE_REFERENCE || t.mode == 4)
        return t.rows_a;
    return nullptr;
}

struct SearchContext {
    GelenkanschlRecord *r;
    double tw0;
    int typed_type;
    double last_trial = -1.0; // the force of the trial made last (N), -1 before the first
};

static int capacity_trial(double force, void *user, double *util)
{
    SearchContext &c = *(SearchContext *)user;
    GelenkanschlRecord &r = *c.r;
    c.last_trial = force;
    GelenklastenRow *rows = active_rows(r.loads);
    for (int i = 0; rows && i < r.loads.count; ++i)
        rows[i].V1z = force;
    r.model.ht_profile.t_w = c.tw0;
    Calc_Gelenkanschl(&r, nullptr);
    if (r.input_error)
        return 1;
    if (c.typed_type != TYPVERB_IK && required_web_thickness(r) > r.model.ht_profile.t_w) {
        raise_web(r);
        Calc_Gelenkanschl(&r, nullptr);
        if (r.input_error)
            return 1;
    }
    *util = r.max_util;
    return 0;
}

// --- print-list sections ---------------------------------------------------------

static void set_tabs(const double *positions, int n)
{
    Set_OLI_Tab_Stops(2, nullptr, positions, n);
}

// The name of a load combination as the preface shows it: its first 41
// characters, trimmed.
static void row_name(const GelenklastenRow &row, char out[48])
{
    Host_Snprintf(out, 42, "%.41s", row.name);
    char *p = out;
    while (*p == ' ')
        ++p;
    std::memmove(out, p, std::strlen(p) + 1);
    for (size_t n = std::strlen(out); n > 0 && out[n - 1] == ' '; --n)
        out[n - 1] = '\0';
}

// The forces of a load combination that page 1 lists: N, V_z and V_y at the
// hinge (every force the engineer gave, also the V_y that the design
// ignores).
enum { FORCE_V, FORCE_N, FORCE_VY, FORCE_COUNT }; // in the order of the table's columns

static double row_force(const GelenklastenRow &row, int force)
{
    return force == FORCE_N ? row.N1 : force == FORCE_V ? row.V1z : row.V1y;
}

// A force counts on page 1 beyond the no-load limit, and shows with the
// digits that show it.
static bool force_shown(double n)
{
    return Gelenkanschl_Force_Or_None(n) != 0.0;
}

static void print_listed_force(FILE *file, const char *lead, const char *symbol, double n)
{
    const double kn = n * 0.001;
    Print_OLI_Text(file, "%s%s = %.*lf kN", lead, symbol, Gelenkanschl_Load_Decimals(kn, 2), kn);
}

// Rows of up to four combinations: "Lk n: V_Ed = ... kN  N_Ed = ... kN" by
// the user's numbers; a combination without forces says so.
static void print_force_lines(FILE *file, const TypverbRecord &rec, const GelenklastenRow *rows)
{
    const GelenklastenTable &t = rec.loads;
    static const double tabs[] = {5.0, 14.0, 23.0};
    set_tabs(tabs, 3);
    char name[48];
    for (int i = 0; i < t.count; ++i) {
        Print_OLI_Text(file, "%sLk %d", OLI_Line_Prefix, i + 1);
        row_name(rows[i], name);
        if (rec.props.results_mode != OLI_RESULTS_TABULAR && name[0])
            Print_OLI_Text(file, ": ╬t%s\n%s", Format_OLI_Grey(name), OLI_Line_Prefix);
        else
            Print_OLI_Text(file, ":");
        const GelenklastenRow &r = rows[i];
        if (!Check_Gelenklasten_Row(&t, i)) {
            Print_OLI_Text(file, " ╬tkeine Schnittgrößen\n");
            continue;
        }
        // The forces at one tab, separated by a comma and two blanks.
        const bool vy = force_shown(r.V1y);
        const char *lead = " ╬t";
        if (force_shown(r.V1z)) {
            print_listed_force(file, lead, vy ? "V╬\\z,Ed╬r" : "V╬\\Ed╬r", r.V1z);
            lead = ",  ";
        }
        if (force_shown(r.N1)) {
            print_listed_force(file, lead, "N╬\\Ed╬r", r.N1);
            lead = ",  ";
        }
        if (vy)
            print_listed_force(file, lead, "V╬\\y,Ed╬r", r.V1y);
        Print_OLI_Text(file, "\n");
    }
}

static void print_section_forces(FILE *file, const TypverbRecord &rec)
{
    const GelenklastenTable &t = rec.loads;
    GelenklastenRow *rows = active_rows(t);
    if (!rows || t.count < 1)
        return;
    if (t.count == 1 && !Check_Gelenklasten_Row(&t, 0))
        return;
    const int hinge = t.mode == GELENKLASTEN_MODE_HINGE;
    Print_OLI_Text(file, "%sSchnittgrößen:\n", OLI_Line_Prefix);
    char name[48];
    if (t.count <= 4) {
        print_force_lines(file, rec, rows);
        return;
    }
    End_OLI_Para(file);
    OLI_storeYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 14.0f, 0.0f);
    Print_OLI_Sketch(file, "typverb_is", 3.5, 3.5);
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setFlags(file, 640);
    // The columns of the forces some combination carries: V (its cells
    // "---" where none), N and V_y.
    bool used[FORCE_COUNT] = {};
    for (int i = 0; i < t.count; ++i)
        for (int f = 0; f < FORCE_COUNT; ++f)
            used[f] = used[f] || force_shown(row_force(rows[i], f));
    int columns = 0;
    for (bool u : used)
        columns += u;
    Print_To_File(file, "#SHOWTABLE\n0 0 0\n");
    Print_To_File(file, "1 1 -1 -1 %d\n4.4 4.6", columns > 1 ? columns + 2 : 3);
    for (int c = 1; c <= (columns > 1 ? columns : 1); ++c)
        Print_To_File(file, " %.1lf", columns ? 4.5 + 10.0 * c : 4.5);
    Print_To_File(file, "\n Lk  ");
    static const char *const heads[2][FORCE_COUNT] = {{"     V╬\\Ed╬r  ", "     N╬\\Ed╬r  ", "   V╬\\y,Ed╬r  "},
                                                      {"    V╬\\j,Ed╬r ", "     N╬\\Ed╬r  ", "   V╬\\y,Ed╬r  "}};
    for (int f = 0; f < FORCE_COUNT; ++f)
        if (used[f])
            Print_To_File(file, "%s", heads[hinge][f]);
    Print_To_File(file, "  Bezeichnung\n --  ");
    for (int c = 0; c < columns; ++c)
        Print_To_File(file, "     kN   ");
    Print_To_File(file, "\n");
    for (int i = 0; i < t.count; ++i) {
        Print_To_File(file, " %-4d", i + 1);
        for (int f = 0; f < FORCE_COUNT; ++f) {
            if (!used[f])
                continue;
            const double v = row_force(rows[i], f) * 0.001;
            if (force_shown(v * 1000.0))
                Print_To_File(file, "%9.*lf ", Gelenkanschl_Load_Decimals(v, 2), v);
            else
                Print_To_File(file, "     ---  ");
        }
        row_name(rows[i], name);
        if (name[0])
            Print_To_File(file, "  %s", name);
        else if (!Check_Gelenklasten_Row(&t, i))
            Print_To_File(file, "  keine Schnittgrößen");
        Print_To_File(file, "\n");
    }
    Print_To_File(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5f);
    if (columns) {
        static const char *const labels[2][FORCE_COUNT] = {{"V╬\\Ed╬r", "N╬\\Ed╬r", "V╬\\y,Ed╬r"},
                                                           {"V╬\\j,Ed╬r", "N╬\\Ed╬r", "V╬\\y,Ed╬r"}};
        std::string label;
        for (int f = 0; f < FORCE_COUNT; ++f)
            if (used[f])
                label += (label.empty() ? "" : ", ") + std::string(labels[hinge][f]);
        Set_OLI_Para_Style(3);
        Print_OLI_Text(file, "%s%s: Schnittgrößen im Gelenk\n", OLI_Line_Prefix, label.c_str());
        Set_OLI_Para_Style(4);
        End_OLI_Para(file);
    }
    OLI_setFlags(file, 896);
}

// The height (cm) of a paragraph line of the print list's body (9 pt, 1.2
// times its size) and of a table line (8.5 pt, 1.25 times), as the renderer
// sets them, each taken a little larger.
static const double BODY_LINE_CM = 0.39, TABLE_LINE_CM = 0.38;

// The height (cm) the head's section forces take (print_section_forces): a
// lead line and up to four combinations of one line each, two with the
// name above; more in a table of two head rows with the sketch of the
// forces beside it (3.5 cm) and the legend below.
static double section_forces_height(const TypverbRecord &rec)
{
    const GelenklastenTable &t = rec.loads;
    const GelenklastenRow *rows = active_rows(t);
    if (rec.loads.mode == GELENKLASTEN_MODE_NO_LOADS || !rows || t.count < 1 ||
        (t.count == 1 && !Check_Gelenklasten_Row(&t, 0)))
        return 0.0;
    if (t.count > 4) {
        const double table = (t.count + 2) * TABLE_LINE_CM + 0.3;
        return BODY_LINE_CM + std::max(table, 3.5 + 0.5) + 0.1 + BODY_LINE_CM;
    }
    int lines = 1;
    char name[48];
    for (int i = 0; i < t.count; ++i) {
        row_name(rows[i], name);
        lines += rec.props.results_mode != OLI_RESULTS_TABULAR && name[0] ? 2 : 1;
    }
    return lines * BODY_LINE_CM;
}

// The height (cm) of the preface ("Vorbemerkungen" and its lines as the
// head writes them) as the renderer lays it out, its lines broken where they
// are wider than the body; where the renderer has no fonts, its lines at
// about 80 characters each.
static double preface_height(const char *text)
{
    const std::vector<std::string> wrapped = Get_Wrapped_Text_Lines(text);
    std::vector<std::string> lines = {" ╬HVorbemerkungen"};
    for (const std::string &l : wrapped)
        lines.push_back(" " + l);
    std::vector<const char *> texts;
    for (const std::string &l : lines)
        texts.push_back(l.c_str());
    const double measured = Host_OLI_Paragraph_Height_CM(texts.data(), (int)texts.size());
    if (measured > 0.0)
        return measured;
    int count = 1; // the heading
    for (const char *p = text; *p;) {
        const char *end = std::strchr(p, '\n');
        const size_t n = end ? (size_t)(end - p) : std::strlen(p);
        count += n > 80 ? (int)((n + 79) / 80) : 1;
        p += n + (end ? 1 : 0);
    }
    return count * BODY_LINE_CM;
}

// The height (cm) of the head's lines beyond those of a capacity list of a
// catalogue entry: the line on the mirrored connection, the section forces
// and the preface with the room below it.
static double head_extra_height(const TypverbRecord &rec)
{
    double h = rec.mirrored ? BODY_LINE_CM : 0.0;
    h += section_forces_height(rec);
    const char *text = rec.props.preface;
    if (text && *text)
        h += preface_height(text) + 0.3 + 0.1;
    return h;
}

// The limit of the elevation's frame in a list whose head holds more than a
// capacity list's: what page 1 leaves below the head; where that is little,
// the elevation goes whole to the next page, and it keeps to what a page
// leaves below the heading of the input echo.
static double sketch_room(const TypverbRecord &rec, double page_one)
{
    const double left = page_one - head_extra_height(rec);
    return left >= 10.0 ? left : 24.0;
}

// The steel grade's name as the grade table spells it ("S460 N/NL", as the
// sketch's legend gives it), without the blanks that pad it at its end.
static void steel_name(int grade, char out[32])
{
    const char *name = Get_Steel_Grade_Name(0, grade);
    int n = 0;
    for (const char *p = name ? name : ""; *p && n < 31; ++p)
        out[n++] = *p;
    while (n > 0 && out[n - 1] == ' ')
        --n;
    out[n] = '\0';
}

static void print_entry_parameters(FILE *file, const TypverbRecord &rec, TypverbProfiles &profiles)
{
    const TypverbEntry &e = rec.entry;
    const int detailed = rec.props.results_mode > 1;
    const int code = Get_Typverb_Type_Code(&e);
    char steel[32];
    steel_name(rec.steel_grade, steel);
    static const double tabs[] = {4.0, 13.0};
    const char *p = OLI_Line_Prefix;
    if (code == TYPVERB_IK) {
        Print_OLI_Text(file, "%sCode %s,  Stahlgüte %s", p, e.type_code, steel);
        Print_OLI_Text(file, "\n");
        set_tabs(tabs, 2);
        Print_OLI_Text(file, "%s%3d: ╬tTrägerprofil %s", p, e.catalog_number, e.profile);
        Print_OLI_Text(file, ",  Anschlusstyp %d", e.subtype);
        Print_OLI_Text(file, "\n%s ╬tAusklinkung:  a = %.0lf mm,  e = %.0lf mm,  h╬\\a╬r = %.0lf mm", p, e.chosen,
                       e.dim1, e.dim2);
        if (detailed)
            // the bore's diameter named as what it is: twice the bore radius
            // r_b the input echo gives
            Print_OLI_Text(file, e.subtype == 1 || e.subtype == 2 ? ",  Bohrung d = 2%sr╬\\b╬r = 17 mm" : ",  r = 8.5 mm",
                           OLI_Mult_Dot);
        Print_OLI_Text(file, "\n");
    } else {
        Print_OLI_Text(file, "%sCode %s,  Stahlgüte %s", p, e.type_code, steel);
        Print_OLI_Text(file, ",  Festigkeitsklasse der Schrauben %.1lf", Get_Bolt_Class_Value(rec.bolt_class, 0.0));
        Print_OLI_Text(file, "\n");
        set_tabs(tabs, 2);
        const double *l = e.layout;
        if (code == TYPVERB_IS) {
            Print_OLI_Text(file, "%s%3d: ╬tTrägerprofil %s", p, e.catalog_number, e.profile);
            Print_OLI_Text(file, ",  Schraubengröße %s", Typverb_Bolt_Size_Name(e.bolt_size));
            const int rows = e.bolt_rows / 2;
            Print_OLI_Text(file, rows == 1 ? ",  %d Schraubenreihe" : ",  %d Schraubenreihen", rows);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file,
                           "%s ╬tStirnplatte:  t╬\\p╬r = %.0lf mm,  h╬\\p╬r = %.0lf mm,  b╬\\p╬r = %.0lf mm,  w = %.0lf mm",
                           p, e.plate_t, e.dim2, e.chosen + 2.0 * l[TV_EX_HT], e.chosen);
            // One row has no pitch.
            if (detailed && rows == 1)
                Print_OLI_Text(file, ",  e╬\\z╬r = %.0lf mm,  e╬\\x╬r = %.0lf mm", l[TV_EZ_HT], l[TV_EX_HT]);
            else if (detailed)
                Print_OLI_Text(file, ",  e╬\\z╬r = %.0lf mm,  p╬\\z╬r = %.0lf mm,  e╬\\x╬r = %.0lf mm", l[TV_EZ_HT],
                               l[TV_PZ_HT], l[TV_EX_HT]);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "\n");
        } else {
            Print_OLI_Text(file, "%s%3d: ╬tTrägerprofil %s", p, e.catalog_number, e.profile);
            Print_OLI_Text(file, ",  Anschlusstyp %d", e.subtype);
            Print_OLI_Text(file, ",  Schraubengröße %s", Typverb_Bolt_Size_Name(e.bolt_size));
            Print_OLI_Text(file, e.bolt_rows == 1 ? ",  %d Schraubenreihe" : ",  %d Schraubenreihen", e.bolt_rows);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%s ╬tWinkelprofil:  %s,  h╬\\wi╬r = %.0lf mm", p, e.cleat, e.dim2);
            if (code == TYPVERB_IW) {
                Print_OLI_Text(file, ",  w╬\\t╬r = %.0lf mm", e.dim1);
                // the catalogue's w_t is the gauge rounded; the sketches and
                // the checks take the gauge itself
                const double exact = Calc_Typverb_Exact_Gauge(&e, code, &profiles);
                if (exact > 0.0 && std::fabs(exact - e.dim1) > 0.05)
                    Print_OLI_Text(file, " (gerundet aus %.1lf mm)", exact);
            }
            // One row has no pitch, at either beam.
            if (detailed && e.bolt_rows == 1) {
                Print_OLI_Text(file, "\n%s ╬te╬\\z,HT╬r = %.0lf mm,  e╬\\x,HT╬r = %.0lf mm", p, l[TV_EZ_HT],
                               l[TV_EX_HT]);
                Print_OLI_Text(file, ",  e╬\\z,NT╬r = %.0lf mm,  e╬\\x,NT╬r = %.0lf mm", l[TV_EZ_NT], l[TV_EX_NT]);
            } else if (detailed) {
                Print_OLI_Text(file, "\n%s ╬te╬\\z,HT╬r = %.0lf mm,  p╬\\z,HT╬r = %.0lf mm,  e╬\\x,HT╬r = %.0lf mm", p,
                               l[TV_EZ_HT], l[TV_PZ_HT], l[TV_EX_HT]);
                Print_OLI_Text(file, ",  e╬\\z,NT╬r = %.0lf mm,  p╬\\z,NT╬r = %.0lf mm,  e╬\\x,NT╬r = %.0lf mm",
                               l[TV_EZ_NT], l[TV_PZ_NT], l[TV_EX_NT]);
            }
            if (detailed && l[TV_PX_NT] > 0.1)
                Print_OLI_Text(file, ",  p╬\\x,NT╬r = %.0lf mm", l[TV_PX_NT]);
            Print_OLI_Text(file, "\n");
        }
    }
    Print_OLI_Text(file, "\n");
}

// Whether the list prints resistances, which it gives rounded down (the
// totals and governing lines of the checks, the capacity of a search, the
// result table's V_j,Rd): every end plate and cleat run that calculates, a
// notched beam's only with its capacity (a search, or the tabular results).
static bool prints_rounded_resistances(const TypverbRecord &rec)
{
    const bool search = rec.loads.mode == GELENKLASTEN_MODE_NO_LOADS;
    if (!search && Typverb_Has_No_Loads(&rec))
        return false;
    if (Get_Typverb_Type_Code(&rec.entry) != TYPVERB_IK)
        return true;
    return search || rec.props.results_mode == OLI_RESULTS_TABULAR;
}

static void print_preface(FILE *file, const TypverbRecord &rec, TypverbProfiles &profiles)
{
    const TypverbEntry &e = rec.entry;
    const char *p = OLI_Line_Prefix;
    OLI_setFlags(file, 896);
    if (e.type_code[0])
        Print_OLI_Text(file, "╬HTypisierter %s-Anschluss\n", e.type_code);
    else
        Print_OLI_Text(file, "%s", "╬HTypisierter Anschluss\n"); // none chosen
    Print_OLI_Text(file, "╬SGelenkiger Trägeranschluss");
    Print_OLI_Text(file, "  ╬S%s, NA: %s", Get_Norm_Name(13, 1, 1), Get_NAD_Display_Name());
    Print_OLI_Text(file, "\n");
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(file, "%sDer Anschlusstyp sowie die Abmessungen des Trägers, der Schrauben, der Stirnplatte bzw. Winkel\n",
                   p);
    Print_OLI_Text(file, "%sund das Material sind der folgenden Literatur entnommen:\n", p);
    Print_OLI_Text(file, "%s'Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8', Fachverlag, 'Ausgabe 2013'\n",
                   p);
    if (e.number > 0)
        Print_OLI_Text(file, "%sHierzu sind die laufende Nr. sowie die zugehörigen Parameter protokolliert.\n", p);
    if (rec.mirrored)
        Print_OLI_Text(file, "%sDer Anschluss ist gegenüber der Literaturvorlage gespiegelt.\n", p);
    Print_OLI_Text(file, "%sDas Nachweisverfahren ist 'Elastisch-Elastisch'.", p);
    if (Get_Typverb_Type_Code(&e) != TYPVERB_IK)
        Print_OLI_Text(file, " Die Schrauben sind nicht vorgespannt.");
    Print_OLI_Text(file, "\n");
    if (prints_rounded_resistances(rec))
        Print_OLI_Text(file, "%sGesamt- und maßgebende Tragfähigkeiten sind abgerundet angegeben.\n", p);
    Add_OLI_Space_Before(0.3);
    if (e.number > 0)
        print_entry_parameters(file, rec, profiles);
    if (rec.loads.mode != GELENKLASTEN_MODE_NO_LOADS)
        print_section_forces(file, rec);
    Add_OLI_Space_Before(0.3);
    Print_Oliprops_Remarks(file, rec.props.preface);
    End_OLI_Para(file);
}

// The one final result of a capacity search, before the closing sections:
// the capacity and the weld it requires, then the utilisation the
// connection reaches at that force with every open check, the demands left
// to the engineer (the main-beam web erf t_w,HT, the rotation capacity) and
// the overall verdict, as the final result of a run with loads gives them.
static void print_final_result(FILE *file, const TypverbRecord &rec)
{
    const char *p = OLI_Line_Prefix;
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading_Bookmark(file, 1, 0, "Endergebnis");
    Add_OLI_Space_Before(0.3);
    static const double tabs[] = {24.0, 28.0};
    set_tabs(tabs, 2);
    if (rec.capacity > 0.001) {
        Print_OLI_Text(file, "%s%sQuerkrafttragfähigkeit:╬r ╬t", p, "");
        // Printed on its safe side: run back as a load, the printed
        // capacity is carried, as the calculation above shows at that force.
        Print_OLI_Text(file, "V╬\\j,Rd╬r ╬t= %.1lf kN", Round_Down_To_Decimals(rec.capacity, 1));
        Print_OLI_Text(file, "\n");
    }
    if (rec.weld_a > 0.001) {
        Print_OLI_Text(file, "%s%serforderliche Schweißnahtdicke:╬r ╬t", p, "");
        int d = 1;
        const double a = Get_OLI_Requirement(rec.weld_a, 1, 2, &d); // rounded up
        Print_OLI_Text(file, "erf a ╬t= %.*lf mm", d, a);
        // more than the plates take: named here, and the verdict below is
        // not complete (the open checks say why)
        double a_max = 0.0, t_min = 0.0;
        if (Gelenkanschl_Weld_Over_Limit(&calc_record.model, 0, &a_max, &t_min))
            Print_OLI_Text(file, "  >  a╬\\max╬r = 0.7%st╬\\min╬r = %.*lf mm  %s", OLI_Mult_Dot,
                           Get_OLI_Value_Decimals(a_max, 1, 2), a_max, Get_OLI_Alert_Violet());
        Print_OLI_Text(file, "\n");
    }
    if (rec.error == TYPVERB_CALC_NO_CAPACITY || rec.error == TYPVERB_CALC_FAILED)
        (void)Print_OLI_Red_Note(file, calc_error);
    Add_OLI_Space_Before(0.3);
    // At the capacity force the calculation's working record holds the
    // search's last calculation.
    Print_Max_Utilisation(file, calc_record.print_options.results_mode, 0);
    Add_OLI_Space_Before(0.3);
    End_OLI_Para(file);
}

// The connection could not be converted: the reason into the print list.
// The type of an entry as the catalogue names it ("IW").
static const char *type_code_text(const TypverbEntry &e)
{
    static const char *const codes[] = {"IS", "IW", "IG", "IK"};
    const int type = Get_Typverb_Type_Code(&e);
    return type >= 0 && type < 4 ? codes[type] : "";
}

static void print_conversion_failure(FILE *file, int converted, GelenkanschlRecord &r)
{
    if (converted == TYPVERB_CONVERT_DATA_ERROR) {
        (void)Check_Gelenkanschl_Data(r.design_code, &r.model, file, 1, 0);
        (void)Print_OLI_Red_Note(file, "Fehler in den Eingabedaten");
    } else {
        (void)Print_OLI_Red_Note(file, calc_error);
    }
    End_OLI_Para(file);
}

static double capacity_beside_loads(TypverbRecord &rec, TypverbProfiles &profiles, double *web);

static void calc_with_loads(TypverbRecord &rec, FILE *file, TypverbProfiles &profiles)
{
    GelenkanschlRecord &r = calc_record;
    // What the connection takes without a normal force, as a capacity run
    // finds it: the result table and the rows of the page give it as V_j,Rd,
    // one value for every combination. A resistance worked out as V_Ed/U at
    // a combination's own load is none where U grows faster than V (the
    // contact block of cleats grows with the force), and the search runs
    // once, not for every combination.
    double web = 0.0; // the main beam's web that capacity needs
    const double capacity = Typverb_Has_No_Loads(&rec) ? 0.0 : capacity_beside_loads(rec, profiles, &web);
    r.model.capacity_searched = 1;
    r.model.capacity_v0 = capacity;
    r.model.capacity_t_req = web;
    // The calculation reads the entry's own table, lent to it for the run
    // and given back after it: a copy would hold every combination twice. A
    // table of no rows is copied (the copy has its one empty row).
    const bool lent = rec.loads.count >= 1;
    if (lent)
        std::swap(rec.loads, r.loads);
    else
        Copy_Gelenklasten(&rec.loads, &r.loads);
    r.check_loads = 1;
    // The printed checks read the main beam's web at the thickness the list
    // requires: the one the capacity beside the rows needs, or without a
    // capacity the one all combinations together require, which takes a
    // pass of its own first. A notched beam keeps its web: one pass.
    if (rec.type != TYPVERB_IK) {
        Calc_Gelenkanschl(&r, nullptr);
        if (web > 0.0)
            r.model.ht_profile.t_w = std::max(r.model.ht_profile.t_w, web);
        else
            raise_web(r);
    }
    Calc_Gelenkanschl(&r, file);
    if (lent)
        std::swap(rec.loads, r.loads);
    const GelenklastenTable &loads = lent ? rec.loads : r.loads; // the table calculated
    rec.weld_a = r.model.side[0].a_w;
    rec.governing = r.max_util;
    rec.governing_index = r.governing_lc;
    rec.error = r.input_error ? TYPVERB_CALC_FAILED : TYPVERB_CALC_OK;
    if (Typverb_Has_No_Loads(&rec)) {
        rec.error = TYPVERB_CALC_NO_LOADS; // the list says so in its final result
        set_calc_error("%s", TYPVERB_NO_LOADS_TEXT);
    } else if (r.input_error) {
        set_calc_error("%s", "Fehler bei der Berechnung der Anschlusstragfähigkeit");
    }
    // The results by the user's combination numbers: the calculation keeps
    // every row in its place. When nothing could be verified (bad input),
    // every loaded row failed.
    const bool nothing_verified = r.input_error && r.governing_lc < 1;
    const int n = loads.count < rec.result_count ? loads.count : rec.result_count;
    for (int i = 0; i < n && r.results; ++i) {
        const GelenkanschlResult &g = r.results[i];
        TypverbResult &t = rec.results[i];
        // the web that the capacity beside the row needs, where known
        t.web_t = web > 0.0 ? web : g.t_req[0];
        t.section_util = g.u_section[0];
        t.util = g.u_side[0];
        t.unloaded = !Check_Gelenklasten_Row(&loads, i);
        t.failed = !t.unloaded && (nothing_verified ||
                                   (g.result_flags & (GELENKANSCHL_RESULT_FAILED | GELENKANSCHL_RESULT_REFUSED)) != 0);
        t.capacity = capacity;
    }
}

// Why the converted connection cannot take a shear force at all, as its
// calculation prints it, for the error of a search whose first trial failed;
// empty when it is none of the known reasons.
static const char *first_trial_reason(const GelenkanschlRecord &r)
{
    const GelenkanschlSide &s = r.model.side[0];
    const bool cleats = r.model.kind == GELENKANSCHL_CLEATS_BOLTED;
    if (cleats && s.nt_n_x * s.nt_n_z < 2)
        return ": I_p' = 0, das Exzentrizitätsmoment kann nicht aufgenommen werden (n_x·n_z < 2)";
    return "";
}

// A capacity search on the converted record r: the force of its one
// combination at the hinge (N = 0) at which the connection is just fully
// used. The trials run in the data check's trial mode with the bolt
// resistances kept (both left on for the caller to end) and see the
// utilisation unbanded. The last trial made is at `force`, so that r holds
// the calculation of that force.
struct CapacityRun {
    TypverbSearch s;
    double force; // the force of the last trial: the capacity rounded down to 0.1 kN, or the trial that failed
    double found; // the force the search found
    bool failed;  // the calculation failed or gave no result at a trial
    bool at_force; // the trial made last was at `force`: r holds its calculation
};

static CapacityRun run_capacity_search(GelenkanschlRecord &r, int type)
{
    SearchContext c{&r, r.model.ht_profile.t_w, type};
    Alloc_Gelenklasten(&r.loads, 1, GELENKLASTEN_MODE_HINGE);
    // The trials read only the utilisation, and nothing of the main beam but
    // its dimensions and material: its web, raised to a thickness that
    // differs from trial to trial, needs no thin-walled model there. The
    // final calculation of a capacity run checks the data outside the trial
    // mode. The resistances of the bolts at the main beam do not depend on
    // the force: the trials work each out once for its inputs.
    // The trials see the utilisation unbanded: a value a little above 1
    // that the printed verdict counts as 1 is an overshoot for the search,
    // which so ends at the force where 1 is crossed.
    Set_Gelenkanschl_Data_Trial_Mode(1);
    Keep_HT_Bolt_Resistances(1);
    CapacityRun run{};
    Utilisation_Band_Suspension unbanded;
    run.s = Search_Typverb_Capacity(capacity_trial, &c);
    // The capacity is worked out at the capacity force; where the search
    // failed before it accepted a force, at the trial that failed, so that a
    // print list shows why. Its web is the one that force requires: the
    // trial is made again where the search ended on another.
    run.failed = run.s.outcome == TYPVERB_SEARCH_CALC_ERROR || run.s.outcome == TYPVERB_SEARCH_NO_RESULT;
    run.force = run.failed && run.s.force <= 0.0 ? run.s.last : run.s.force;
    run.found = run.force;
    // The connection is verified at its capacity as printed, rounded down
    // to whole 0.1 kN: the force of the print list's calculation is the
    // printed V_j,Rd, and its demands (web, weld) are those of it.
    if (!run.failed && run.force >= 100.0)
        run.force = std::floor(run.force * 0.01 * (1.0 + 1e-12)) * 100.0;
    if (run.force > 0.0 && run.force != run.s.last) {
        double u = 0.0;
        (void)capacity_trial(run.force, &c, &u);
    }
    run.at_force = run.force > 0.0 && c.last_trial == run.force;
    return run;
}

// The capacity V_j,Rd (N) that a capacity run states, from r as the run
// left it: the shear resistance of the connection at the capacity force
// (for a notched beam, whose section check gives no resistance of its own,
// the force itself).
static double run_capacity(const GelenkanschlRecord &r, const CapacityRun &run, int type)
{
    if (type == TYPVERB_IK)
        return r.loads.rows_b ? run.found : 0.0;
    return r.results ? r.results[0].min_v_rd[0] : 0.0;
}

// The capacity of the connection without a normal force (N), searched on a
// record of its own beside a calculation with loads: 0 when none is found
// (the search fails or finds no force that uses the connection fully).
// *web: the main beam's web that capacity needs (the required thickness at
// it, mm), 0 with no capacity and for a notched beam, which needs none.
static double capacity_beside_loads(TypverbRecord &rec, TypverbProfiles &profiles, double *web)
{
    GelenkanschlRecord &r = search_record;
    double capacity = 0.0;
    if (Convert_Typverb_To_Gelenkanschl(&rec, &r, &profiles) == TYPVERB_CONVERT_OK) {
        const CapacityRun run = run_capacity_search(r, rec.type);
        const bool none = (run.failed && run.s.force <= 0.0) || run.s.outcome == TYPVERB_SEARCH_FORCE_LIMIT;
        capacity = none ? 0.0 : run_capacity(r, run, rec.type);
        if (capacity > 0.0 && rec.type != TYPVERB_IK && r.results && std::isfinite(r.results[0].t_req[0]))
            *web = r.results[0].t_req[0];
    }
    Keep_HT_Bolt_Resistances(0);
    Set_Gelenkanschl_Data_Trial_Mode(0);
    return capacity;
}

static void calc_capacity(TypverbRecord &rec, FILE *file)
{
    GelenkanschlRecord &r = calc_record;
    // Without a print list the final calculation gives only the capacity,
    // the web and the weld, which read nothing more than a trial does: it
    // stays in the trial mode.
    const CapacityRun run = run_capacity_search(r, rec.type);
    const TypverbSearch &s = run.s;
    const double force = run.force; // the force of the final calculation
    if (file) {
        Keep_HT_Bolt_Resistances(0);
        Set_Gelenkanschl_Data_Trial_Mode(0);
    }
    GelenklastenRow *rows = active_rows(r.loads);
    for (int i = 0; rows && i < r.loads.count; ++i)
        rows[i].V1z = force;
    if (rec.props.results_mode == OLI_RESULTS_TABULAR)
        r.print_options.results_mode = OLI_RESULTS_MINIMAL;
    // The final calculation verifies the connection at that force: its
    // checks print their utilisations, the governing one at most 1.
    // Without a print list the trial made last at that force is that
    // calculation already (in the trial mode, at the same level): it is not
    // made twice.
    const bool made = !file && run.at_force && r.check_loads == 1 && rec.props.results_mode != OLI_RESULTS_TABULAR;
    r.check_loads = 1;
    // one final result, the search's own below, before the closing sections
    Set_Gelenkanschl_Own_Final_Result(file != nullptr);
    if (!made)
        Calc_Gelenkanschl(&r, file);
    Set_Gelenkanschl_Own_Final_Result(0);
    Keep_HT_Bolt_Resistances(0);
    Set_Gelenkanschl_Data_Trial_Mode(0);
    rec.weld_a = r.model.side[0].a_w;
    rec.web_t = r.results ? r.results[0].t_req[0] : 0.0;
    rec.capacity = 0.001 * run_capacity(r, run, rec.type);
    switch (s.outcome) {
    case TYPVERB_SEARCH_FORCE_LIMIT:
        rec.error = TYPVERB_CALC_NO_CAPACITY;
        rec.capacity = 0.0;
        set_calc_error("Die Ausnutzung erreicht bis V = %.0lf kN nicht 1: keine Querkrafttragfähigkeit ermittelt",
                       TYPVERB_SEARCH_MAX_FORCE * 0.001);
        break;
    case TYPVERB_SEARCH_CALC_ERROR:
    case TYPVERB_SEARCH_NO_RESULT:
        rec.error = TYPVERB_CALC_FAILED;
        set_calc_error("Fehler bei der Berechnung der Querkrafttragfähigkeit (V = %.2lf kN)%s", s.last * 0.001,
                       s.force <= 0.0 ? first_trial_reason(r) : "");
        break;
    default:
        // A capacity is found when the final calculation gives one.
        if (rec.capacity <= 0.001) {
            rec.error = TYPVERB_CALC_NO_CAPACITY;
            set_calc_error("%s", "Keine Querkrafttragfähigkeit ermittelt");
        }
        break;
    }
    if (file) {
        print_final_result(file, rec);
        Print_Gelenkanschl_Closing(&r, file);
    }
}

// Why the profile library cannot serve, into out: DATA unset or without the
// library file; false when the library is there (the profile itself is
// missing from it).
static bool library_missing(char *out, size_t size)
{
    const char *data = VYRGetEnv("DATA");
    if (!data || !*data) {
        std::snprintf(out, size, "%s",
                      "Die Umgebungsvariable DATA ist nicht gesetzt: ohne sie ist die Profilbibliothek PROFIL nicht "
                      "zu finden");
        return true;
    }
    FILE *library = Open_Profil_Data_File("PROFIL");
    if (!library) {
        std::snprintf(out, size, "Die Profilbibliothek PROFIL fehlt im Datenordner DATA (%.200s)", data);
        return true;
    }
    std::fclose(library);
    return false;
}

// The data check of the entry against the catalogue: the input file's entry
// must be the catalogue's entry of its running number (type, profile, bolts,
// subtype, rows, dimensions and catalogue number). 0 when it is, or when there is no catalogue
// to compare with (then a note says so); 1 with the reason in calc_error
// when they disagree.
static int check_entry_against_catalogue(const TypverbRecord &rec, TypverbProfiles &profiles, FILE *file)
{
    const int number = rec.entry.number;
    if (number <= 0)
        return 0;
    const TypverbEntry *c = Get_Typverb_Catalog_Entry(number);
    if (!c) {
        if (file)
            (void)Print_OLI_Violet_Note(file, Get_Typverb_Catalog_Count() > 0
                                                  ? "Der Katalog hat keinen Eintrag dieser Nummer: der Eintrag wird "
                                                    "nicht mit ihm verglichen"
                                                  : "Der Katalog ist nicht gelesen: der Eintrag wird nicht mit ihm "
                                                    "verglichen");
        return 0;
    }
    TypverbEntry cat = rec.entry; // the catalogue's entry in the form of the input
    if (Fill_Typverb_Entry(&cat) != 0)
        return 0; // it was found above
    // Dimensions the calculation derives (the gauge from the chosen dimension
    // or from the cleat) are compared as derived on both sides, so that a
    // chosen gauge is not taken for a disagreement.
    TypverbEntry e = rec.entry;
    cat.chosen = e.chosen;
    (void)Calc_Typverb_Entry_Gauge(&e, rec.type, &profiles);
    (void)Calc_Typverb_Entry_Gauge(&cat, rec.type, &profiles);
    auto differs = [](double a, double b) { return !(std::fabs(a - b) <= 0.05); };
    char what[160] = "";
    if (std::strcmp(cat.type_code, e.type_code) != 0)
        std::snprintf(what, sizeof what, "Typ %s statt %s", e.type_code, cat.type_code);
    else if (std::strcmp(cat.profile, e.profile) != 0)
        std::snprintf(what, sizeof what, "Profil %s statt %s", e.profile, cat.profile);
    else if (!Same_Typverb_Bolt_Size(cat.bolt_size, e.bolt_size) || std::strcmp(cat.bolt_grade, e.bolt_grade) != 0)
        std::snprintf(what, sizeof what, "Schrauben %s %s statt %s %s", e.bolt_size, e.bolt_grade, cat.bolt_size,
                      cat.bolt_grade);
    else if (cat.subtype != e.subtype || cat.bolt_rows != e.bolt_rows)
        std::snprintf(what, sizeof what, "Anschlusstyp %d mit %d Schraubenreihen statt %d mit %d", e.subtype,
                      e.bolt_rows, cat.subtype, cat.bolt_rows);
    else if (differs(cat.dim1, e.dim1) || differs(cat.dim2, e.dim2))
        std::snprintf(what, sizeof what, "Maße %.1lf und %.1lf mm statt %.1lf und %.1lf mm", e.dim1, e.dim2,
                      cat.dim1, cat.dim2);
    else if (cat.catalog_number != e.catalog_number) // the print list names the entry by it
        std::snprintf(what, sizeof what, "Katalognummer %d statt %d", e.catalog_number, cat.catalog_number);
    if (!what[0])
        return 0;
    set_calc_error("Datencheck: der Eintrag %d der Eingabe und der Katalog stimmen nicht überein (%s)", e.number,
                   what);
    if (file) {
        Print_OLI_Text(file, "%s╬HDatencheck\n", OLI_Line_Prefix);
        (void)Print_OLI_Red_Note(file, calc_error);
        End_OLI_Para(file);
    }
    return 1;
}

// The data check of the bolt class the bolts are computed with (line 2 of
// the input) against the entry's bolt grade: another class is not the
// catalogue's connection (an M16 4.6 on a 10 mm plate is not even ductile).
// 0 when they agree or the entry has no bolts (IK); 1 with both named in
// calc_error (and in the print list) when they differ.
static int check_bolt_class(const TypverbRecord &rec, FILE *file)
{
    const TypverbEntry &e = rec.entry;
    const char *cls = Get_Bolt_Class_Name(rec.bolt_class);
    const std::optional<BoltClass> bolt_class = Bolt_Class_From_Number(rec.bolt_class);
    if (!e.bolt_grade[0] || (bolt_class && bolt_class == Bolt_Class_From_Name(e.bolt_grade)))
        return 0;
    set_calc_error("Datencheck: die Festigkeitsklasse der Schrauben %s der Eingabe ist nicht die des Eintrags %d "
                   "(%s %s)",
                   cls[0] ? cls : "?", e.number, e.bolt_size, e.bolt_grade);
    if (file) {
        Print_OLI_Text(file, "%s╬HDatencheck\n", OLI_Line_Prefix);
        (void)Print_OLI_Red_Note(file, calc_error);
        End_OLI_Para(file);
    }
    return 1;
}

// The data check of the dimension chosen on the selection page (IS gauge w,
// IK notch length a) against its range: 0 within it; 1 with the reason in
// calc_error (and in the print list) outside it.
static int check_chosen_dimension(const TypverbRecord &rec, FILE *file)
{
    char reason[160];
    if (!Check_Typverb_Chosen_Dimension(rec.type, rec.entry.chosen, reason, sizeof reason))
        return 0;
    set_calc_error("Datencheck: %s", reason);
    if (file) {
        Print_OLI_Text(file, "%s╬HDatencheck\n", OLI_Line_Prefix);
        (void)Print_OLI_Red_Note(file, calc_error);
        End_OLI_Para(file);
    }
    return 1;
}

int Check_Typverb_Entry_Data(const TypverbRecord *record, char *why, int size)
{
    if (!record || !why || size < 1)
        return 0;
    char kept[sizeof calc_error];
    std::memcpy(kept, calc_error, sizeof kept);
    TypverbProfiles profiles;
    const int refused = check_entry_against_catalogue(*record, profiles, nullptr);
    std::snprintf(why, (size_t)size, "%s", refused ? calc_error : "");
    std::memcpy(calc_error, kept, sizeof kept);
    return refused;
}

void Calc_Typverb(TypverbRecord *record, FILE *file)
{
    if (!record)
        return;
    TypverbRecord &rec = *record;
    calc_error[0] = '\0';
    Alloc_Typverb_Results(&rec, rec.loads.count);
    rec.governing_index = -1;
    rec.error = TYPVERB_CALC_OK;
    rec.reserve = 0;
    rec.governing = rec.capacity = rec.web_t = rec.weld_a = 0.0;
    // Until the calculation gives them, every loaded combination's result is
    // a failure: a run that stops at the data check or the conversion shows
    // "Fehler" on its rows, never a U of 0.
    for (int i = 0; i < rec.result_count; ++i) {
        rec.results[i].unloaded =
            rec.loads.mode == GELENKLASTEN_MODE_NO_LOADS || !Check_Gelenklasten_Row(&rec.loads, i);
        rec.results[i].failed = !rec.results[i].unloaded;
    }
    TypverbProfiles profiles; // the entry's library profiles, each looked up once
    if (file)
        print_preface(file, rec, profiles);
    if (check_entry_against_catalogue(rec, profiles, file) || check_bolt_class(rec, file) ||
        check_chosen_dimension(rec, file)) {
        rec.error = TYPVERB_CALC_DATA_ERROR;
        return;
    }
    const int converted = Convert_Typverb_To_Gelenkanschl(&rec, &calc_record, &profiles);
    if (converted != TYPVERB_CONVERT_OK) {
        if (converted == TYPVERB_CONVERT_DATA_ERROR) {
            rec.error = TYPVERB_CALC_DATA_ERROR;
            set_calc_error("Fehler beim Datencheck des Anschlusses %s", rec.entry.profile);
        } else {
            rec.error = TYPVERB_CALC_NO_PROFILE;
            char library[300];
            if (converted == TYPVERB_CONVERT_NO_CONNECTION || !rec.entry.profile[0])
                set_calc_error("%s", "Kein typisierter Anschluss gewählt");
            else if (rec.entry.number == 0) // a choice the catalogue holds no entry for
                set_calc_error("Kein Katalogeintrag für diese Auswahl: %s %s", type_code_text(rec.entry),
                               rec.entry.profile);
            else if (library_missing(library, sizeof library))
                set_calc_error("%s", library);
            else
                set_calc_error("Profil nicht verfügbar: %s%s%s", rec.entry.profile, rec.entry.cleat[0] ? " / " : "",
                               rec.entry.cleat);
        }
        if (file)
            print_conversion_failure(file, converted, calc_record);
        return;
    }
    calc_record.sketch_max_height = sketch_room(rec, calc_record.sketch_max_height);
    if (rec.loads.mode != GELENKLASTEN_MODE_NO_LOADS)
        calc_with_loads(rec, file, profiles);
    else
        calc_capacity(rec, file);
}
