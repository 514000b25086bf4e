// Plate and bolt-group basics of the hinged-connection checks: the shear
// resistance of a plate section that carries a bending and a torsional moment
// proportional to its shear force (von Mises), the elastic bending resistance
// of a plate section at a lever arm, and the bolt forces of a group turning
// about a contact point. All values in N, mm and Nmm; the print lines show
// kN, kNm, cm² and cm³ and go into the paragraph the caller has opened.
#pragma once
#include "stahl_ec3/numeric.h" // GroupBoltForce

#include <cstdio>
#include <cstring>
#include <string>

enum { BOLT_GROUP_SIZE = 100 };

// A few results of one kind kept under the inputs they come from: the key is
// built on zeroed bytes (no stray padding) and compared byte for byte; once
// all N places are taken the oldest entry makes room.
template <typename Key, typename Value, int N>
struct KeptResults {
    struct Entry {
        Key key;
        Value value;
    };
    int count = 0, next = 0;
    Entry entry[N];

    // The value kept under key (the earliest of equal keys), null for none.
    const Value *Find(const Key &key) const
    {
        for (int i = 0; i < count; ++i)
            if (std::memcmp(&entry[i].key, &key, sizeof key) == 0)
                return &entry[i].value;
        return nullptr;
    }
    // Keeps value under key in the next place.
    void Keep(const Key &key, const Value &value)
    {
        Entry &e = entry[next];
        std::memcpy(static_cast<void *>(&e.key), &key, sizeof key);
        e.value = value;
        next = (next + 1) % N;
        if (count < N)
            ++count;
    }
    // Everything kept forgotten.
    void Clear()
    {
        count = next = 0;
    }
};

// The current heading level of the hinged-connection print sections: the
// calculation sets it to 1 before each level-1 heading and raises it by one
// after it; a section that writes sub-sections raises it before them and
// lowers it again before it returns. 1 at the start of a run.
extern int Gelenkanschl_Heading_Level;

// Coordinates (mm) of the bolt group that Calc_Contact_Bolt_Group works on,
// element i for bolt i. The caller fills the first n elements and keeps n at
// most BOLT_GROUP_SIZE.
extern double Bolt_Group_Y[BOLT_GROUP_SIZE];
extern double Bolt_Group_Z[BOLT_GROUP_SIZE];

// The shear resistance V_Rd (N) of a section with the elastic modulus w_el
// (mm³) for the bending moment V·b', the shear area a_v (mm²) and the
// torsional modulus w_t (mm³) for the moment V·h':
//   V_Rd = f_y/γM0 / ((b'/W_el)² + 3·(1/A' + h'/W_t)²)^1/2,
// a section value counting when it exceeds 0.001. Returns 0, printing nothing,
// when γM0 is below 0.001 or no section value counts, and also when f_y is
// not above 0 or any value is not a finite number (such input gives no
// resistance rather than a meaningless one). subscript follows "Rd" in the
// printed symbol (", σ" style texts). level 0 prints the result, 1 the
// formula, above 1 also the section values; explain adds two lines of
// explanation.
// What the eccentric shear check works out: V_Rd (N, 0 for none) and the
// section values that count (resolved false: nothing to print).
struct EccentricShearCheck {
    bool resolved = false, bend = false, shear = false, tors = false;
    double v_rd = 0.0, w_el = 0.0, b_arm = 0.0, a_v = 0.0, w_t = 0.0, h_arm = 0.0;
};
// Worked out without print; Print_Eccentric_Shear prints it.
EccentricShearCheck Calc_Eccentric_Shear_Resistance(double w_el, double b_arm, double a_v, double w_t, double h_arm,
                                                    double fy, double gamma_M0);
// The lines of a worked-out check (none unresolved), by level and explain.
void Print_Eccentric_Shear(FILE *file, int level, int explain, const EccentricShearCheck &r, const char *subscript);

// The shear force V_Rd = M_el,Rd / b' (N) that the elastic bending resistance
// M_el,Rd = W_el·f_y/γM0 of a plate section allows at the lever arm b'.
// Returns 0, printing nothing, when b' or γM0 is not above 0.001 or a value
// is not a finite number (the callers pass positive values). Above level 0
// the line gives b', after arm_rule (its formula with values, or nullptr).
// What the bending check works out: M_el,Rd (Nmm), V_Rd (N) and the section
// values (resolved false: 0 and nothing to print).
struct PlateBendingCheck {
    bool resolved = false;
    double m_rd = 0.0, v_rd = 0.0, w_el = 0.0, b_arm = 0.0;
};
// Worked out without print; Print_Plate_Bending prints it.
PlateBendingCheck Calc_Plate_Bending_Resistance(double w_el, double b_arm, double fy, double gamma_M0);
void Print_Plate_Bending(FILE *file, int level, const PlateBendingCheck &r, const char *arm_rule = nullptr);

// The forces of the first n bolts of Bolt_Group_Y/Bolt_Group_Z under vy and
// vz acting at (yf, zf), the group turning about the reference point
// (y0, z0): T_y,i = V_y/A' - M_x'/I_p'·(z_i - z0), T_z,i = V_z/A' +
// M_x'/I_p'·(y_i - y0) with M_x' = V_z·(yf - y0) - V_y·(zf - z0) and I_p'
// taken about the reference point. A moment the group cannot carry (I_p' not
// above 0.001) is kept negated as the rest. n is limited to BOLT_GROUP_SIZE.
// What the group works out, the same for every bolt: resolved false where
// the forces give no bolt force (not finite, both below 0.001 N, no bolt),
// then every bolt's force is 0 and nothing is printed.
struct ContactBoltGroup {
    bool resolved = false, carried = true;
    int n = 0;
    double y0 = 0.0, z0 = 0.0, ys = 0.0, zs = 0.0, a = 0.0, ip = 0.0;
    double vy = 0.0, vz = 0.0, yf = 0.0, zf = 0.0, m = 0.0, uy = 0.0, uz = 0.0, rest = 0.0;
};
ContactBoltGroup Calc_Contact_Bolt_Group(int n, double vy, double vz, double yf, double zf, double y0, double z0);
// Bolt `bolt` of the group (an index outside the group counts as -1), its
// coordinates y_i', z_i' taken from the reference point.
GroupBoltForce Calc_Contact_Group_Bolt(const ContactBoltGroup &g, int bolt);
// The lines of one bolt: above level 0 first the group's (the contact point
// and every coordinate, centroid and bolt alike, taken from it: y_i' = y_i -
// y0, z_i' = z_i - z0, two decimals, and M_x' with three decimals, so that
// I_p' and the bolt forces follow from the printed numbers), then the bolt's
// line (or the largest force's) and the note of a moment not carried.
void Print_Contact_Bolt_Force(FILE *file, int level, const ContactBoltGroup &g, const GroupBoltForce &b);
// Calc_Contact_Group_Bolt for every bolt at once, without print: the
// resultant of bolt i in t[i] and its y component in ty[i] (both 0 where the
// forces give no bolt force), the moment the group cannot carry in *m_rest
// (none allowed). t and ty hold min(n, BOLT_GROUP_SIZE) elements.
void Calc_Contact_Bolt_Forces(int n, double vy, double vz, double yf, double zf, double y0, double z0, double *t,
                              double *ty, double *m_rest);

// A resistance in N as a total or governing line prints it in kN: rounded
// down at its one decimal, so that the printed capacity is carried (207.59 kN
// prints 207.5). The calculation keeps the value as it is.
double Gelenkanschl_Capacity_kN(double n);

// " = a / b": the two numbers of a resistance worked out as a force over a
// utilisation (load in N, u the utilisation, resistance = load / u), each
// with the decimals (two, or the more the load has, and four at least) with
// which their quotient, rounded down as Gelenkanschl_Capacity_kN prints it,
// gives the printed resistance. Nothing without a file or for u not above 0.
// With decimals the result is printed with that many decimals, rounded down
// (a quotient V_Ed/U: Gelenkanschl_Quotient_Decimals).
void Print_Gelenkanschl_Quotient(FILE *file, double load, double u, int decimals = 1);
// The same "a / b" as a text (empty for u not above 0), in a buffer of its
// own that the next call overwrites.
const char *Format_Gelenkanschl_Quotient(double load, double u, int decimals = 1);

// The decimals (1 to 6) of the quotient V_Ed/U (q in N) of a combination
// whose shear force is v_ed (in N, as its ratio line "V_Ed / min (V_Ed/U) =
// a/b = u" takes it): those with which that line, the quotient rounded down,
// gives its U (60.0/76.979 = 0.779, where 76.9 gives 0.780). Every line that
// prints the quotient prints it so, rounded down: one value, one text.
// With a share (N/mm, the main beam's bearing per mm of its web,
// GelenkanschlResult::t_req_share) the quotient is also the dividend of the
// requirement "erf t_u = min (V_Ed/U) / ((V_Ed/U)/t)", rounded up: the
// fewest decimals (from those of the ratio line up to 6) with which both
// lines give their printed results (32.674 / 15.86 = 2.0601, 2.07 mm, where
// 32.67 would give 2.06).
// With the side's least quotient `least` known (above 0) a quotient q above
// it is no divisor of a ratio line: it takes the fewest decimals (1 up to
// those of the least) with which it prints, rounded down, not below the
// least as that prints ("501.40 / 0.7235 = 693.0 kN" beside a least of
// 80.09 kN), and only the least the digits above.
int Gelenkanschl_Quotient_Decimals(double v_ed, double q, double share = 0.0, double least = 0.0);
// The same for the combination r's side (its shear force, t_req_share and
// v_quotient_min).
int Gelenkanschl_Quotient_Decimals(const struct GelenkanschlResult *r, int side, double q);
// The decimals of a resistance v (one that does not depend on the load) of
// the combination r's side: where it is
// the side's least (v_quotient_min, the same number that a later line prints
// as min (V_Ed/U)) the digits of that line, else 1, so that one value prints
// one way.
int Gelenkanschl_Resistance_Decimals(const struct GelenkanschlResult *r, int side, double v);
// q in kN rounded down at those decimals.
double Gelenkanschl_Quotient_kN(double v_ed, double q, double share = 0.0, double least = 0.0);
// Whether "erf t = m / s", m rounded down at dm decimals and s (kN/mm) to
// the nearest at 2 to 6, rounded up at the requirement's decimals dc, gives
// the printed requirement of the exact quotient; the decimals of s in *ds
// (may be none).
bool Gelenkanschl_Requirement_Holds(double m_kn, int dm, double s_kn, int dc, double shown, int *ds);

// The name of a shear force worked out as V_Ed over a utilisation. Where the
// forces that give U grow in proportion to V (the bolt group's forces about
// a fixed point, a plate's resistance), V_Ed/U is the same at every load: a
// resistance, "V_Rd,<index>" ("V_Rd" for an empty index). Where they do not
// (the contact block of cleats at the main beam grows with V and moves the
// point the group turns about; a normal force that acts with V), V_Ed/U holds
// only at the combination's own load and is no capacity: "(V_Ed/U)_<index>"
// ("(V_Ed/U)"). The text stays valid until the fourth call after.
const char *Gelenkanschl_V_Symbol(bool quotient, const char *index);
// The same for any force symbol ("N" gives "N_Rd,<index>"; the quotient form
// "(N_Ed/U)_<index>" is asked for by no check).
const char *Gelenkanschl_Force_Symbol(const char *force, bool quotient, const char *index);
// The same for a numbered check k ("V_Rd,k", "(V_Ed/U)_k").
const char *Gelenkanschl_V_Symbol(bool quotient, int k);
// The result flag of side s whose min_v_rd is V_Ed/U at this load
// (GELENKANSCHL_RESULT_V_QUOTIENT_SIDE0/1), and its setting.
int Gelenkanschl_V_Quotient_Flag(int side);
void Set_Gelenkanschl_V_Quotient(struct GelenkanschlResult *result, int side, bool quotient);
// A symbol for a bold line: bold again after each end of a subscript.
std::string Gelenkanschl_Bold_Symbol(const char *symbol);
// The label of a total line: "Querkrafttragfähigkeit gesamt" for a
// resistance, "Querkraft durch Ausnutzung bei dieser Last" for the quotient.
const char *Gelenkanschl_V_Total_Label(bool quotient);
// The bold governing line of a part whose least V is V_Ed/U at this load:
// "Querkraft durch Ausnutzung bei dieser Last: min (V_Ed/U)_<part> = <the
// symbol of check k> = v kN" (v in N, printed rounded down); check k's
// symbol is "(V_Ed/U)_k" where check_quotient (v then printed as the
// quotient of the combination's shear force v_ed in N,
// Gelenkanschl_Quotient_kN), else "V_Rd,k".
void Print_Gelenkanschl_Quotient_Governing(FILE *file, const char *part, bool check_quotient, int k, double v,
                                           double v_ed, double share = 0.0, double least = 0.0);

// The governing bolt of a bolt-by-bolt check (bolt from 0, -1 for none): its
// forces in N, its resistances (F_v,Rd of one shear plane, or F_b,Rd along z
// and across y), the factor of the legs that carry together, its
// utilisations and how they combine (root: (U_z² + U_y²)^1/2, else the
// larger); shown when the check's bolt lines printed them already.
enum { GELENKANSCHL_TRACE_BOLTS = 16 };
struct GelenkanschlBoltTrace {
    int bolt = -1;
    bool shear = false, shown = false, root = false;
    double factor = 1.0, t = 0.0, ty = 0.0, tz = 0.0, f_v = 0.0, fb_y = 0.0, fb_z = 0.0;
    double u = 0.0, uy = 0.0, uz = 0.0;
    // V_Ed/U of the check is no resistance (Gelenkanschl_V_Symbol)
    bool quotient = false;
    // The bolts' mean under the ECCS rules (mean set): each counted bolt's
    // number (from 0), force and U, F_v,Rd of one bolt (f_v), k_b and the
    // mean U (u); up to GELENKANSCHL_TRACE_BOLTS bolts are kept, n counts all.
    bool mean = false;
    int n = 0;
    double k_b = 1.0;
    int bolts[GELENKANSCHL_TRACE_BOLTS] = {};
    double forces[GELENKANSCHL_TRACE_BOLTS] = {}, utils[GELENKANSCHL_TRACE_BOLTS] = {};
};

// Below a part's governing line "min V_Rd,.. = V_Rd,k": the governing bolt of
// check k with the numbers its utilisation is worked out from ("V_Rd,8:
// maßgebende Schraube 2:  U_z,2 = T_z,2 / F_b,z,2 = 148.57 / 108.00 = 1.376"),
// so that the total line's max U_i can be worked out again where the
// intermediate results are off. Nothing without a file, a bolt or a U, or
// where the bolt lines were shown.
void Print_Gelenkanschl_Bolt_Trace(FILE *file, const char *symbol, int k, const GelenkanschlBoltTrace &t);

// The decimals (3 to 6) with which the two terms x and y of a combined
// utilisation, printed, give by its rule the result u as the line prints it
// (Get_OLI_Utilisation_Decimals): "0.6296 + 0.1113/1.4 = 0.709", where
// 0.630 + 0.111/1.4 would give 0.7093. 6 when none does.
int Get_Gelenkanschl_Term_Decimals(double x, double y, double u, double (*rule)(double x, double y));
// The same for two terms of a value v printed with v_decimals (a stress
// "(σ² + 3·τ²)^1/2 = 122.0" from σ and τ): the decimals from least to most,
// most when none before it does.
int Get_Gelenkanschl_Value_Term_Decimals(double x, double y, double v, int v_decimals, int least, int most,
                                         double (*rule)(double x, double y));
// The decimals (least to most) of the n terms of a sum printed with
// total_decimals, with which the printed terms add up to the printed total
// ("10.00 + 5.774 + 5.066 - 10.00 = 10.84", where 5.77 and 5.07 give 10.85);
// most when none before it does.
int Get_Gelenkanschl_Sum_Decimals(const double *terms, int n, double total, int total_decimals, int least, int most);

// The start of a run: the bolt-group coordinates cleared, the heading level 1.
void Reset_Gelenkanschl_Basic_State(void);
