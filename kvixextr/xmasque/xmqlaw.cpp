// General cross-section: stress-strain laws, the built-in laws and the
// segment table builder.
#include "kvixextr/xmasque/xmqlaw.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "kvixextr/xmasque/xmasque.h"
#include "vyrlib/vyrmem.h"

// Turns the parameters of a stress-strain law into a table of strain segments, and creates,
// copies, changes and frees the laws. Checking and building share one path: check_param_rules
// tests the raw values, one builder chosen by exponent and family lists candidate segments,
// check_candidates tests those, and Update_Xmasque_Law_Segments alone merges them into the law's
// block. Built-in laws lie in one static array filled at first use; functions that change or free
// a law refuse them by address, so a caller works on a copy. New parameters or options leave
// existing tables as they are until the next update.
#define XMQLAW_SRC "kvixextr/xmqlaw"

namespace {

const double FMAX = XMASQUE_FLT_MAX;

// ---------------------------------------------------------------- built-in laws

struct BuiltinRow {
    const char *name;
    int number;
    unsigned typ;
    double beta_d, beta_z, eps_d, eps_z, eps_u, exponent;
};

// Strength over strain gives the elastic slope: 500000 / 2.381 is about 210000 for BSt 500 S. The
// concrete rows have eps_z 0, so build_tension adds no tension branch and their beta_z produces no
// tensile stress. No row holds a slope beyond the strength; that parameter stays 0 from the memset
// in make_builtin_laws, which makes the plateaus flat.
const BuiltinRow BUILTIN_ROWS[] = {
    {"B15", -15, 1, 10500, 10500, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 17500, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 23000, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 27000, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 30000, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 10500, 10500, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 10500, 10500, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 17500, 17500, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 17500, 17500, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 17500, 17500, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 23000, 23000, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 23000, 23000, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 23000, 23000, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 27000, 27000, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 27000, 27000, -2.03, 0, -3.1, 2},
    {"C60/75", -6075, 1, 30000, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 1, 30000, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 1, 30000, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 1, 30000, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 1, 30000, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};
constexpr int BUILTIN_COUNT = (int)(sizeof BUILTIN_ROWS / sizeof BUILTIN_ROWS[0]);

XmasqueLaw g_builtin[BUILTIN_COUNT];

// The records are made from the rows at their first use and never change.
bool make_builtin_laws()
{
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        const BuiltinRow &r = BUILTIN_ROWS[i];
        XmasqueLaw &law = g_builtin[i];
        std::memset(&law, 0, sizeof law);
        law.header.type = &Xmasque_Law_Type;
        law.header.number = r.number;
        law.header.internal_number = 0;
        law.header.use_count = 1;
        law.flags = r.typ | XMASQUE_LAW_BUILTIN;
        // Points at the row's string literal, not at a heap copy as in a created law. It must be
        // neither freed nor written; Free_Xmasque_Law and Copy_Xmasque_Law_Data keep to this by
        // turning built-in laws away.
        law.name = const_cast<char *>(r.name);
        law.params.v[XMASQUE_P_BETA_D] = r.beta_d;
        law.params.v[XMASQUE_P_BETA_Z] = r.beta_z;
        law.params.v[XMASQUE_P_EPS_D] = r.eps_d;
        law.params.v[XMASQUE_P_EPS_Z] = r.eps_z;
        law.params.v[XMASQUE_P_EPS_U] = r.eps_u;
        law.params.v[XMASQUE_P_EXPONENT] = r.exponent;
        law.reference_value = -1.0;
    }
    return true;
}
XmasqueLaw *builtin_laws()
{
    // A static local is initialised once even when several threads arrive together, so the records
    // are complete before a pointer to them leaves this function.
    static const bool made = make_builtin_laws();
    (void)made;
    return g_builtin;
}

// ---------------------------------------------------------------- table builder

int family_of(unsigned flags)
{
    int fkt = (int)(flags >> XMASQUE_LAW_FKT_SHIFT);
    return fkt >= 0 && fkt <= 6 ? fkt : 0;
}

// Types 1 and 2 decide by themselves; for other types the sign of the limit strain does, negative
// meaning concrete. The answer selects the tension branch, whether tension has a limit strain, and
// which residual option flag applies.
bool is_concrete_like(unsigned flags, double eu)
{
    unsigned typ = flags & XMASQUE_LAW_TYP_MASK;
    if (typ == 1)
        return true;
    if (typ == 2)
        return false;
    return eu < 0.0;
}

// The candidate segments in the order of building; "previous" is the one
// appended just before the current.
struct Candidates {
    XmasqueLawSegment seg[2 * XMASQUE_MAX_SEGMENTS];
    int count = 0;
    XmasqueLawSegment scratch; // stands in for a missing previous segment

    // Does not test the capacity. The builders append at most 10 candidates (a symmetric law with
    // knee, plateau and limit strain) and at most 6 for families 0 to 4; a builder that adds more
    // must be checked against the array size.
    XmasqueLawSegment &add()
    {
        XmasqueLawSegment &s = seg[count++];
        s = XmasqueLawSegment{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};
        return s;
    }
    // The segment before the last one appended (a scratch one when none).
    XmasqueLawSegment &previous()
    {
        // Call this after add(): a jump belongs to the upper bound of its segment, so the slope
        // with which a new segment starts is added to the one before it. For the first candidate
        // there is no such bound and the addition is lost in scratch.
        if (count >= 2)
            return seg[count - 2];
        scratch = XmasqueLawSegment{};
        return scratch;
    }
};

// For families 0 to 4, fc and ft are the strengths reached at ec (not positive) and et (not
// negative), and k is the slope beyond them. Families 5 and 6 read the same fields differently: k
// is the elastic modulus, ft the proportional limit, fc the plateau, ec the positive end of the
// knee, and a negative n lowers the compression plateau.
struct LawInputs {
    double fc, ft, ec, et, eu, n, k;
    int family;
    bool concrete;
    bool has_r;
    double r;
};

// Residual slope beyond the limit strains (option 0x1).
void set_residual(LawInputs &in, const XmasqueLawOptions &opt)
{
    in.has_r = false;
    in.r = 0.0;
    if (!(opt.flags & XMASQUE_LO_RESIDUAL) || !(opt.value > 0.0))
        return;
    if (in.concrete && (opt.flags & XMASQUE_LO_NOT_CONCRETE))
        return;
    if (!in.concrete && (opt.flags & XMASQUE_LO_NOT_STEEL))
        return;
    double s = std::fabs(in.et) + std::fabs(in.ec);
    if (!(s > 0.0))
        return;
    in.has_r = true;
    // The option value is a fraction of the mean elastic slope. With strengths of 500000, strains
    // of 2.381 on both sides and a value of 0.01, r = 1000000 * 0.01 / 4.762, about 2100.
    in.r = (std::fabs(in.ft) + std::fabs(in.fc)) * opt.value / s;
}

// A straight segment of slope a from x0; its own slope jump is -a.
void make_straight(XmasqueLawSegment &s, double a)
{
    s.kind = 1;
    s.a = a;
    s.n = 1.0;
    s.slope_jump = -a;
}

// Only the strengths count here: the stress steps from -fc to ft at strain 0, hence the value jump
// of fc + ft. A side without strength keeps kind -1.
void build_rigid_plastic(const LawInputs &in, Candidates &c)
{
    XmasqueLawSegment &a = c.add();
    a.upper = 0.0;
    a.value_jump = in.fc + in.ft;
    if (in.fc > 0.0) {
        a.kind = 0;
        a.offset = -in.fc;
    }
    XmasqueLawSegment &b = c.add();
    b.upper = FMAX;
    if (in.ft > 0.0) {
        b.kind = 0;
        b.offset = in.ft;
    }
}

// Compression side of families 0 to 4: failure, beyond the strength, branch.
void build_compression(const LawInputs &in, double tc, Candidates &c)
{
    const int fam = in.family;
    if (tc > -FMAX) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = tc;
        // The stress reached at tc along the slope k, so the line continues without a step: fc
        // 1000, ec -2, tc -5 and k 100 give -3 * 100 - 1000 = -1300. Family 4 has already fallen
        // to zero there.
        s.offset = fam == 4 ? 0.0 : (tc - in.ec) * in.k - in.fc;
        if (in.has_r)
            make_straight(s, in.r);
        else if (s.offset != 0.0)
            s.kind = 0;
    }
    if (in.ec > tc) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = in.ec;
        s.offset = -in.fc;
        if (fam != 3 && fam != 4) {
            if (in.k == 0.0) {
                if (in.fc != 0.0)
                    s.kind = 0;
            } else {
                make_straight(s, in.k);
                c.previous().slope_jump += in.k;
            }
        } else if (in.n != 0.0) {
            if (fam == 4) {
                // Falls in a straight line from -fc at ec to zero at tc. With fc 17500, ec -2 and
                // tc -3.5 the slope is -11666.7, and -17500 + 11666.7 * 1.5 = 0.
                make_straight(s, in.fc / (tc - in.ec));
                c.previous().slope_jump += s.a;
            } else {
                // The curve of the branch between ec and 0 simply runs on past its peak, so it
                // takes the same factors and is measured from strain 0 without an offset.
                s.kind = 4;
                s.x0 = 0.0;
                s.offset = 0.0;
                s.a = -in.fc;
                s.b = 1.0 / in.ec;
                s.n = in.n;
                double q = tc / in.ec;
                double x = q * (in.n - 2.0);
                c.previous().slope_jump += s.a * s.b * ((x + 2.0) * q - in.n) / ((x + 1.0) * (x + 1.0));
            }
        }
    }
    if (in.ec < 0.0) {
        XmasqueLawSegment &s = c.add();
        if (in.n != 0.0) {
            s.a = -in.fc;
            s.b = 1.0 / in.ec;
            s.n = in.n;
            // The secant slope fc / |ec|. The branch ends at strain 0 with n times this slope, or
            // 1.5 times for kind 5, and that is what drops out in the slope jump. For C25/30, ab =
            // 8750 and the jump is -17500.
            double ab = s.a * s.b;
            if (fam == 2 || fam == 4) {
                s.kind = 5;
                s.slope_jump = -1.5 * ab;
            } else if (fam == 1 || fam == 3) {
                s.kind = 4;
                s.slope_jump = -in.n * ab;
            } else {
                if (in.n == 2.0) {
                    s.kind = 2;
                } else if (in.n == 1.0) {
                    s.kind = 1;
                    // With exponent 1 the branch is a straight line and starts at ec with its full
                    // slope, so the bound at ec gets a slope jump too.
                    c.previous().slope_jump += ab;
                } else {
                    s.kind = 3;
                }
                s.slope_jump = -in.n * ab;
            }
        }
    }
}

// Tension side of families 0 to 4: branch, beyond the strength, failure.
void build_tension(const LawInputs &in, double te, Candidates &c)
{
    const int fam = in.family;
    if (in.et > 0.0) {
        XmasqueLawSegment &s = c.add();
        s.upper = in.et;
        s.b = 1.0 / in.et;
        if (in.concrete) {
            if (in.ft != 0.0) {
                // Here a is the strength and b is 1 / et, so the slope is ft / et and the jump set
                // by make_straight has to be replaced below. With ft 2000 and et 0.1 the slope is
                // 20000, and at et the stress drops by 2000 to zero.
                make_straight(s, in.ft);
                s.b = 1.0 / in.et;
                s.value_jump = -in.ft;
                s.slope_jump = -in.ft / in.et;
                c.previous().slope_jump += in.ft / in.et;
            }
        } else if (in.n != 0.0) {
            s.a = in.ft;
            s.n = in.n;
            double ab = s.a * s.b;
            if (fam == 2 || fam == 4) {
                s.kind = 5;
                c.previous().slope_jump += 1.5 * ab;
            } else if (fam == 1 || fam == 3) {
                s.kind = 4;
                c.previous().slope_jump += in.n * ab;
            } else {
                if (in.n == 2.0) {
                    s.kind = 2;
                } else if (in.n == 1.0) {
                    s.kind = 1;
                    s.slope_jump = -ab;
                } else {
                    s.kind = 3;
                }
                c.previous().slope_jump += in.n * ab;
            }
        }
    }
    // Past et concrete has cracked and starts again from zero, while steel goes on from its
    // strength.
    const double u0 = in.concrete ? 0.0 : in.ft;
    if (te > in.et) {
        XmasqueLawSegment &s = c.add();
        s.x0 = in.et;
        s.offset = u0;
        s.upper = te < FMAX ? te : FMAX;
        if (in.k != 0.0) {
            make_straight(s, in.k);
            c.previous().slope_jump += in.k;
        } else if (u0 != 0.0) {
            s.kind = 0;
        }
    }
    if (te < FMAX) {
        XmasqueLawSegment &s = c.add();
        s.x0 = te;
        // The stress reached at te along the slope k, held beyond te unless a residual slope is
        // set.
        s.offset = in.k * (te - in.et) + u0;
        s.upper = FMAX;
        if (in.has_r) {
            make_straight(s, in.r);
            c.previous().slope_jump += in.r;
        } else if (s.offset != 0.0) {
            s.kind = 0;
        }
    }
}

// Shape of a symmetric law (families 5 and 6): proportional limit Q, end of
// the knee V, plateau S, knee exponent W, compression plateau A with its
// proportional limit p and modulus Ep.
struct SymmetricShape {
    double Q, V, S, W, A, p, Ep, W1, R6;
};

// Needs a modulus above 0, which check_param_rules ensures. Without a plateau above fy, or with ec
// not beyond Q, V equals Q and no knee is built; W then only has to stay above 2, because the knee
// formulas divide by W - 2.
SymmetricShape symmetric_shape(const LawInputs &in)
{
    const double E = in.k, fy = in.ft, fc = in.fc, ec = in.ec, n = in.n;
    SymmetricShape h;
    h.Q = E > 0.0 ? fy / E : 0.0;
    if (fc <= fy) {
        h.V = h.Q;
        h.S = fy;
        h.W = 2.01;
    } else if (ec > h.Q) {
        h.V = ec;
        h.S = fc;
        // Example: E 200000, fy 300000, fc 360000 and ec 3 give Q = 1.5 and W = 200000 * 1.5 /
        // 60000 = 5.
        h.W = E * (ec - h.Q) / (fc - fy);
        if (!(h.W >= 2.01))
            h.W = 2.01;
    } else {
        h.V = h.Q;
        h.S = fc;
        h.W = 2.01;
    }
    if (n < 0.0) {
        // A negative exponent parameter is a stress taken off the compression side: S 360000 and n
        // -60000 leave a plateau of 300000. The proportional limit drops by the same amount but
        // not below zero, while the strain Q stays, so the compression modulus Ep becomes smaller.
        h.A = n + h.S;
        if (h.A <= 0.0) {
            h.A = 0.0;
            h.p = 0.0;
            h.Ep = 0.0;
        } else {
            h.p = fy + n > 0.0 ? fy + n : 0.0;
            h.Ep = h.p / h.Q;
        }
    } else {
        h.A = h.S;
        h.p = fy;
        h.Ep = E;
    }
    h.W1 = h.W - 1.0;
    h.R6 = std::sqrt(h.W * (h.W - 2.0));
    return h;
}

// Families 5 and 6: a symmetric elastic law with a rounded knee (6 with linear
// softening to zero at the limit strain).
void build_symmetric(const LawInputs &in, Candidates &c)
{
    const bool soft = in.family == 6;
    const double E = in.k, fy = in.ft, et = in.et, eu = in.eu;
    const SymmetricShape h = symmetric_shape(in);
    const double Q = h.Q, V = h.V, S = h.S, W = h.W, A = h.A, p = h.p, Ep = h.Ep, W1 = h.W1, R6 = h.R6;

    if (eu < FMAX) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = -eu;
        s.offset = soft ? 0.0 : -A;
        if (in.has_r)
            make_straight(s, in.r);
        else if (s.offset != 0.0)
            s.kind = 0;
    }
    if (eu > et) {
        XmasqueLawSegment &s = c.add();
        s.x0 = -eu;
        s.upper = -et;
        if (soft) {
            // Measured from -eu, where the stress is zero. With A 300, et 5 and eu 10 the slope is
            // -60, which gives -300 at strain -5.
            make_straight(s, A / (et - eu));
            c.previous().slope_jump += s.a;
        } else {
            s.kind = 0;
            s.offset = -A;
        }
    }
    if (et > V) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = -V;
        s.kind = 0;
        s.offset = -A;
    }
    if (Q < V) {
        XmasqueLawSegment &s = c.add();
        s.x0 = -V;
        s.upper = -Q;
        s.kind = 6;
        s.offset = -A;
        s.a = W1 * (A - p) / (W - 2.0);
        s.b = R6 / (W1 * (V - Q));
        s.n = W;
        s.slope_jump = -Ep;
    }
    if (Q > 0.0) {
        XmasqueLawSegment &s1 = c.add();
        s1.upper = 0.0;
        make_straight(s1, Ep);
        c.previous().slope_jump += Ep;
        XmasqueLawSegment &s2 = c.add();
        s2.upper = Q;
        make_straight(s2, E);
        c.previous().slope_jump += E;
    }
    if (Q < V) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = V;
        s.kind = 6;
        s.offset = S;
        s.a = W1 * (fy - S) / (W - 2.0);
        s.b = R6 / (W1 * (Q - V));
        s.n = W;
        c.previous().slope_jump += E;
    }
    if (et > V) {
        XmasqueLawSegment &s = c.add();
        s.x0 = V;
        s.upper = et;
        s.kind = 0;
        s.offset = S;
    }
    if (eu > et) {
        XmasqueLawSegment &s = c.add();
        s.x0 = s.upper = eu;
        if (soft) {
            make_straight(s, S / (et - eu));
            c.previous().slope_jump += s.a;
        } else {
            s.kind = 0;
            s.offset = S;
        }
    }
    if (eu < FMAX) {
        XmasqueLawSegment &s = c.add();
        s.x0 = eu;
        s.upper = FMAX;
        s.offset = soft ? 0.0 : S;
        if (in.has_r) {
            make_straight(s, in.r);
            c.previous().slope_jump += in.r;
        } else if (s.offset != 0.0) {
            s.kind = 0;
        }
    }
}

bool segment_finite(const XmasqueLawSegment &s)
{
    return std::isfinite(s.x0) && std::isfinite(s.upper) && std::isfinite(s.value_jump) &&
           std::isfinite(s.slope_jump) && std::isfinite(s.offset) && std::isfinite(s.a) && std::isfinite(s.b) &&
           std::isfinite(s.n);
}

// Every factor finite and the bounds strictly ascending.
XmasqueLawCheck check_candidates(const Candidates &c)
{
    for (int i = 0; i < c.count; i++) {
        if (!segment_finite(c.seg[i]))
            return XMASQUE_LAW_DIVISION;
        if (i > 0 && !(c.seg[i].upper > c.seg[i - 1].upper))
            return XMASQUE_LAW_STRAIN_ORDER;
    }
    return XMASQUE_LAW_OK;
}

void fill_inputs(LawInputs &in, unsigned flags, const XmasqueLawParams &p, const XmasqueLawOptions &opt)
{
    in.fc = p.v[XMASQUE_P_BETA_D];
    in.ft = p.v[XMASQUE_P_BETA_Z];
    in.ec = p.v[XMASQUE_P_EPS_D];
    in.et = p.v[XMASQUE_P_EPS_Z];
    in.eu = p.v[XMASQUE_P_EPS_U];
    in.n = p.v[XMASQUE_P_EXPONENT];
    in.k = p.v[XMASQUE_P_STEIGUNG];
    in.family = family_of(flags);
    in.concrete = is_concrete_like(flags, in.eu);
    set_residual(in, opt);
}

// The candidate segments of a law (steps 2 to 6 of the builder).
void build_candidates(unsigned flags, const XmasqueLawParams &p, const XmasqueLawOptions &opt, Candidates &c)
{
    LawInputs in;
    fill_inputs(in, flags, p, opt);
    c.count = 0;
    if (in.n >= 10000.0) {
        build_rigid_plastic(in, c);
        return;
    }
    if (in.family == 5 || in.family == 6) {
        build_symmetric(in, c);
        return;
    }
    // Just the size of the limit strain matters here, not its sign. Concrete has no limit strain
    // in tension, so its last segment is open.
    const double tc = -std::fabs(in.eu);
    const double te = in.concrete ? FMAX : std::fabs(in.eu);
    build_compression(in, tc, c);
    build_tension(in, te, c);
}

// Merges neighbours that continue one another and writes the table.
void merge_candidates(const Candidates &c, const XmasqueLawParams &p, XmasqueLawBlock &block)
{
    // Ten orders below the strengths. Multiplied by sigma, a slope jump becomes a stress and can
    // be compared with it. If both strengths are zero, nothing is below the tolerance and nothing
    // merges.
    const double tol = (std::fabs(p.v[XMASQUE_P_BETA_D]) + std::fabs(p.v[XMASQUE_P_BETA_Z])) * 1e-10;
    const double sigma = std::fabs(p.v[XMASQUE_P_EPS_D]) + std::fabs(p.v[XMASQUE_P_EPS_Z]);
    int kept = 0;
    for (int i = 0; i < c.count; i++) {
        const XmasqueLawSegment &s = c.seg[i];
        if (kept > 0) {
            XmasqueLawSegment &last = block.segments[kept - 1];
            bool merge = last.kind == s.kind && sigma * std::fabs(last.slope_jump) + std::fabs(last.value_jump) < tol &&
                         (s.kind == 0 || (s.kind == 1 && tol > sigma * std::fabs(last.a * last.b - s.a * s.b)));
            if (merge) {
                // The later segment replaces the kept one, because its upper bound and the jumps
                // there are the ones still valid; the lower end follows from the segment before.
                last = s;
                continue;
            }
        }
        if (kept >= XMASQUE_MAX_SEGMENTS)
            break;
        block.segments[kept++] = s;
    }
    block.segment_count = kept;
}

// Rules on the parameters themselves, before any table is built.
XmasqueLawCheck check_param_rules(unsigned flags, const XmasqueLawParams &p)
{
    for (double v : p.v)
        if (!std::isfinite(v))
            return XMASQUE_LAW_NOT_FINITE;
    const double eu = p.v[XMASQUE_P_EPS_U];
    if (eu == 0.0)
        return XMASQUE_LAW_LIMIT_STRAIN;
    const double n = p.v[XMASQUE_P_EXPONENT];
    if (n >= 10000.0)
        return XMASQUE_LAW_OK;
    const int fam = family_of(flags);
    // Returns before the sign rules below, since in these families ec is positive and the exponent
    // may be negative.
    if (fam == 5 || fam == 6) {
        if (!(p.v[XMASQUE_P_STEIGUNG] > 0.0))
            return XMASQUE_LAW_MODULUS;
        if (!(eu > 0.0))
            return XMASQUE_LAW_LIMIT_STRAIN;
        return XMASQUE_LAW_OK;
    }
    if (p.v[XMASQUE_P_EPS_D] > 0.0 || p.v[XMASQUE_P_EPS_Z] < 0.0)
        return XMASQUE_LAW_STRAIN_ORDER;
    // Families 1 and 3 divide by q * (n - 2) + 1, where q is the strain over the peak strain. For
    // n below 1 this becomes zero before the peak: n = 0.5 at q = 0.667. Exponent 0 is allowed
    // because no curve is built for it.
    if (n < 0.0 || ((fam == 1 || fam == 3) && n != 0.0 && n < 1.0))
        return XMASQUE_LAW_EXPONENT;
    return XMASQUE_LAW_OK;
}

// Leaves the candidates in c for the caller, so what is checked is exactly what gets merged. After
// a failed parameter rule c has not been filled.
XmasqueLawCheck check_law(unsigned flags, const XmasqueLawParams &p, const XmasqueLawOptions &opt, Candidates &c)
{
    XmasqueLawCheck rules = check_param_rules(flags, p);
    if (rules != XMASQUE_LAW_OK)
        return rules;
    build_candidates(flags, p, opt, c);
    return check_candidates(c);
}

const XmasqueLawOptions NO_OPTIONS = {0, 0.0};

bool options_finite(const XmasqueLawOptions *o)
{
    return !o || std::isfinite(o->value);
}

} // namespace

// ---------------------------------------------------------------- checks

XmasqueLawCheck Check_Xmasque_Law_Params(unsigned flags, const XmasqueLawParams *params)
{
    if (!params)
        return XMASQUE_LAW_MISSING;
    Candidates c;
    return check_law(flags, *params, NO_OPTIONS, c);
}

// ---------------------------------------------------------------- life of a law

XmasqueLaw *Create_Xmasque_Law(int number, unsigned flags, const char *name, const XmasqueLawParams *params)
{
    // The flags take part in the check: the same parameters can pass for one family and fail for
    // another.
    if (!params || Check_Xmasque_Law_Params(flags, params) != XMASQUE_LAW_OK)
        return nullptr;
    XmasqueLaw *law =
        static_cast<XmasqueLaw *>(Alloc_Zeroed_Block(XMQLAW_SRC, __LINE__, "XmasqueLaw", 1, sizeof(XmasqueLaw)));
    if (!law)
        return nullptr;
    Init_Xmasque_Element(&law->header, &Xmasque_Law_Type, number, 0);
    law->flags = flags;
    law->name = name ? Strdup_Block(XMQLAW_SRC, __LINE__, "law name", name) : nullptr;
    law->params = *params;
    law->reference_value = -1.0;
    return law;
}

// Does nothing for a law that still has an owner, so it must be detached first. The law's hold on
// its referenced law is given back here.
void Free_Xmasque_Law(XmasqueLaw *law)
{
    if (!law || Is_Xmasque_Builtin_Law(law) || law->header.owner)
        return;
    Free_Block(XMQLAW_SRC, __LINE__, "law name", law->name);
    if (law->referenced)
        Dec_Xmasque_Element_Use(&law->referenced->header);
    Free_Block(XMQLAW_SRC, __LINE__, "XmasqueLaw", law);
}

// Checks before it writes, so refused parameters leave the law unchanged. The table still belongs
// to the old parameters afterwards; without a section to mark, the caller has to update the law
// itself.
int Set_Xmasque_Law_Params(XmasqueSection *section, XmasqueLaw *law, const XmasqueLawParams *params)
{
    if (!law || !params || Is_Xmasque_Builtin_Law(law))
        return 0;
    if (Check_Xmasque_Law_Params(law->flags, params) != XMASQUE_LAW_OK)
        return 0;
    law->params = *params;
    if (section)
        section->flags &= ~XMASQUE_SF_LAWS;
    return 1;
}

// The target keeps its header and its segment table; the table has to be updated afterwards to
// match the new parameters.
int Copy_Xmasque_Law_Data(XmasqueLaw *target, const XmasqueLaw *source)
{
    if (!target || !source || Is_Xmasque_Builtin_Law(target))
        return 0;
    // Duplicated before the old name is freed, so a law can be copied onto itself.
    char *name = source->name ? Strdup_Block(XMQLAW_SRC, __LINE__, "law name", source->name) : nullptr;
    Free_Block(XMQLAW_SRC, __LINE__, "law name", target->name);
    target->name = name;
    target->flags = source->flags;
    target->params = source->params;
    XmasqueLaw *old = target->referenced;
    target->referenced = source->referenced;
    // The new reference is counted before the old one is released, so the count does not dip when
    // both are the same law.
    if (target->referenced)
        Inc_Xmasque_Element_Use(&target->referenced->header);
    if (old)
        Dec_Xmasque_Element_Use(&old->header);
    target->reference_value = source->reference_value;
    target->referenced_internal_number = source->referenced_internal_number;
    return 1;
}

// A null referenced law clears the reference but still stores the value. Built-in laws can be on
// neither side, as their use counts would change.
int Set_Xmasque_Law_Reference(XmasqueLaw *law, XmasqueLaw *referenced, double value)
{
    if (!law || Is_Xmasque_Builtin_Law(law) || Is_Xmasque_Builtin_Law(referenced) || !std::isfinite(value))
        return 0;
    if (law->referenced)
        Dec_Xmasque_Element_Use(&law->referenced->header);
    law->referenced = nullptr;
    law->referenced_internal_number = 0;
    law->reference_value = value;
    if (referenced) {
        law->referenced = referenced;
        law->referenced_internal_number = referenced->header.internal_number;
        Inc_Xmasque_Element_Use(&referenced->header);
    }
    return 1;
}

// Copies everything, the table included, then separates what two laws cannot share: the owner, the
// name and the counted reference. A copy of a built-in law keeps the built-in bit in its flags but
// lies outside the static array, so it can be changed and freed.
XmasqueLaw *Copy_Xmasque_Law(const XmasqueLaw *law)
{
    if (!law)
        return nullptr;
    XmasqueLaw *copy = static_cast<XmasqueLaw *>(Alloc_Block(XMQLAW_SRC, __LINE__, "XmasqueLaw", sizeof(XmasqueLaw)));
    if (!copy)
        return nullptr;
    *copy = *law;
    copy->header.owner = nullptr;
    copy->flags = law->flags;
    copy->name = law->name ? Strdup_Block(XMQLAW_SRC, __LINE__, "law name", law->name) : nullptr;
    if (copy->referenced)
        Inc_Xmasque_Element_Use(&copy->referenced->header);
    return copy;
}

// ---------------------------------------------------------------- built-in laws

XmasqueLaw *Find_Xmasque_Builtin_Law(const char *name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < BUILTIN_COUNT; i++)
        if (std::strcmp(BUILTIN_ROWS[i].name, name) == 0)
            return &builtin_laws()[i];
    return nullptr;
}

XmasqueLaw *Get_Xmasque_Builtin_Law(const char *name)
{
    return Find_Xmasque_Builtin_Law(name);
}

int Get_Xmasque_Builtin_Law_Count(void)
{
    return BUILTIN_COUNT;
}

XmasqueLaw *Get_Xmasque_Builtin_Law_At(int index)
{
    if (index < 0 || index >= BUILTIN_COUNT)
        return nullptr;
    return &builtin_laws()[index];
}

// Goes by address and ignores the built-in bit in the flags, which copies carry as well. It works
// before the records are filled, since the array's address is fixed.
int Is_Xmasque_Builtin_Law(const XmasqueLaw *law)
{
    if (!law)
        return 0;
    // Compare as addresses: the law lies in the table or it does not.
    auto p = reinterpret_cast<std::uintptr_t>(law);
    auto lo = reinterpret_cast<std::uintptr_t>(&g_builtin[0]);
    auto hi = reinterpret_cast<std::uintptr_t>(&g_builtin[BUILTIN_COUNT]);
    return p >= lo && p < hi;
}

// ---------------------------------------------------------------- bilinear law

int Calc_Xmasque_Bilinear_Law_Params(double E, double f, double eu, double m, XmasqueLawParams *out)
{
    if (!out)
        return 0;
    if (!std::isfinite(E) || !std::isfinite(f) || !std::isfinite(eu) || !std::isfinite(m))
        return 0;
    if (!(E > 0.0) || !(f > 0.0))
        return 0;
    if (eu <= 0.0)
        eu = 150.0;
    const double g = 1000.0 * f;
    // If the strength cannot be reached within eu, E is raised until it is reached exactly at eu.
    if (g > E * eu)
        E = g / eu;
    // Keeps E - m above zero for the division below. An m that is too steep for the strength still
    // gives a yield strain of zero or less, which is refused.
    if (m >= 0.9999 * E)
        m = 0.9999 * E;
    else if (!(m >= 0.0))
        m = 0.0;
    const double ey = (g - eu * m) / (E - m);
    if (!(ey > 0.0) || !std::isfinite(ey))
        return 0;
    XmasqueLawParams p = {};
    p.v[XMASQUE_P_BETA_D] = p.v[XMASQUE_P_BETA_Z] = E * ey;
    p.v[XMASQUE_P_EPS_D] = -ey;
    p.v[XMASQUE_P_EPS_Z] = ey;
    p.v[XMASQUE_P_EPS_U] = eu;
    p.v[XMASQUE_P_EXPONENT] = 1.0;
    p.v[XMASQUE_P_STEIGUNG] = m;
    *out = p;
    return 1;
}

// ---------------------------------------------------------------- options

int Set_Xmasque_Law_Options(XmasqueSection *section, const XmasqueLawOptions *options)
{
    if (!section || !options_finite(options))
        return 0;
    const XmasqueLawOptions o = options ? *options : NO_OPTIONS;
    // The laws are marked for rebuilding only when something differs, so setting the same options
    // again costs nothing.
    if (o.flags != section->law_options.flags || o.value != section->law_options.value) {
        section->law_options = o;
        section->flags &= ~XMASQUE_SF_LAWS;
    }
    return 1;
}

int Get_Xmasque_Law_Options(const XmasqueSection *section, XmasqueLawOptions *out)
{
    if (!section || !out)
        return 0;
    *out = section->law_options;
    return 1;
}

// ---------------------------------------------------------------- table

int Update_Xmasque_Law_Segments(XmasqueLaw *law, const XmasqueLawOptions *options)
{
    if (!law || Is_Xmasque_Builtin_Law(law))
        return 0;
    const XmasqueLawOptions opt = options ? *options : NO_OPTIONS;
    XmasqueLawBlock &block = law->block;
    if (opt.flags & XMASQUE_LO_NO_PRESTRAIN) {
        block.prestrain = XmasqueStrainPlane{};
    } else {
        block.prestrain.v[XMASQUE_POLAR_ANGLE] = law->params.v[XMASQUE_P_PRE_ANGLE];
        block.prestrain.v[XMASQUE_POLAR_EPS0] = law->params.v[XMASQUE_P_EPS_V];
        block.prestrain.v[XMASQUE_POLAR_KAPPA] = law->params.v[XMASQUE_P_PRE_KAPPA];
    }
    Candidates c;
    // Emptied before the check, so a refused law is left with no segments instead of those of its
    // former parameters.
    block.segment_count = 0;
    if (!options_finite(&opt) || check_law(law->flags, law->params, opt, c) != XMASQUE_LAW_OK)
        return 0;
    merge_candidates(c, law->params, block);
    return 1;
}

int Prepare_Xmasque_Law(XmasqueLaw *law, const XmasqueLawOptions *options)
{
    return Update_Xmasque_Law_Segments(law, options);
}

int Get_Xmasque_Law_Class(const XmasqueLaw *law)
{
    if (!law)
        return 0;
    return is_concrete_like(law->flags, law->params.v[XMASQUE_P_EPS_U]) ? XMASQUE_LAW_CONCRETE : XMASQUE_LAW_STEEL;
}

// For a null law the outputs stay untouched; either output may be null. The lower limit is
// negative whatever the sign of the parameter: a concrete law with -3.5 gives -3.5 and FMAX, a
// steel law with 5 gives -5 and 5.
int Get_Xmasque_Law_Limits(const XmasqueLaw *law, double *lower, double *upper)
{
    if (!law)
        return 0;
    const double eu = std::fabs(law->params.v[XMASQUE_P_EPS_U]);
    const int cls = Get_Xmasque_Law_Class(law);
    if (lower)
        *lower = -eu;
    if (upper)
        *upper = cls == XMASQUE_LAW_STEEL ? eu : FMAX;
    return cls;
}
