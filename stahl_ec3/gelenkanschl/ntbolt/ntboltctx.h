// What the checks at the secondary beam share within one call of
// Calc_NT_Bolted_Resistance: the side's check record (connecting part,
// secondary beam, bolt layout, factors and the print options), the forces on
// the bolt group, the resistance lists of the shear and the normal-force part,
// the print helpers of the checks and the entries of each part. Internal to
// ntbolt*.cpp.
#pragma once
#include "material/bolt/boltres.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/numeric.h"

#include <cstdio>

struct MaterialRecord;

namespace ntbolt {

constexpr double NOT_LIMITED = 1e20;
constexpr double NO_LOAD = 0.01; // N
constexpr double PRESENT = 0.001;
constexpr int V_SLOTS = 12;
// Up to eight normal-force checks can be made (a flat bar without the ECCS
// rules); two slots to spare.
constexpr int N_SLOTS = 10;

// Forces on the bolt group: horizontal, vertical and the moment at the load
// reference point.
struct GroupLoad {
    double vy, vz, mx;
};

// One resistance of a bolt or bearing check with its horizontal and vertical
// parts (ECCS); -1 when it could not be determined, 0 when not computed.
struct BoltResistance {
    double value = 0.0, h = 0.0, v = 0.0;
};

// The governing bolt of a bolt-by-bolt check, for the part's governing line.
using BoltTrace = GelenkanschlBoltTrace;

// The governing bolts of the bolt-by-bolt checks by their numbers, of the
// shear part [0] and the normal-force part [1].
struct BoltTraces {
    BoltTrace t[2][V_SLOTS + 1];
};

// The side's check: the model, the result and the side, the print options,
// the connecting part, the secondary beam and the bolt layout with their
// factors, and what the checks found so far.
struct NtCheck {
    GelenkanschlModel *model;
    GelenkanschlResult *result;
    GelenkanschlSide *s;
    int side, digit;
    FILE *file;
    int level, explain;
    bool head, det, brief;
    bool eccs, hollow, fin;
    // the bolt checks' V_Ed/U holds at this load only: a normal force acts
    // with V on the bolts (not under the ECCS rules, which take N apart)
    bool quotient;
    const char *part, *letter, *web;
    int n;
    double f_red, gamma_mu, gM0, gM2;
    // connecting part
    double Lx, hp, t, fy, fu;
    const MaterialRecord *mat;
    // secondary beam
    double tw, h, Av, fyw, fuw, zs;
    int ptype;
    // bolts
    double d, d0;
    int hole;
    double hole_extra;
    int nz, nx;
    double ez0, ex0, sum_pz, sum_px;
    const double *pz, *px;
    int count;
    double yref, zref;
    bool failed = false;
    int slot_mode = BOLT_GROUP_POLAR;
    // The net sections and blocks of the normal part under tension with
    // their numbers N_Rd,k (0: not checked), for the check under N and V
    // together.
    double n_net_part = 0.0, n_block_part = 0.0, n_net_web = 0.0, n_block_web = 0.0;
    int k_net_part = 0, k_block_part = 0, k_net_web = 0, k_block_web = 0;
    // The governing bolts of the bolt-by-bolt checks (BoltTraces), kept for
    // the print alone: none without it.
    BoltTraces *traces = nullptr;
    bool bolt_slot[V_SLOTS + 1] = {}; // V_Rd,k is a bolt-by-bolt check
};

static_assert(N_SLOTS <= V_SLOTS, "the normal part's numbers index the traces");

// The forces on one bolt of the pattern: resultant, horizontal and vertical
// part, and the moment the group cannot take.
struct BoltForce {
    double t = 0.0, ty = 0.0, tz = 0.0, rest = 0.0;
};

// The shear part's resistances V_Rd,k by their number k (0 unused), with the
// horizontal and vertical parts of the bolts in shear, of the bearing of the
// connecting part and of that of the web.
// The governing one: its number k (0: none), V_Rd,k (1e20 for none),
// whether it is a bolt-by-bolt check and the decimals its line prints it with.
struct ShearList {
    double v[V_SLOTS + 1] = {};
    BoltResistance b1, b2, b8;
    int last = 0;
    int k = 0;
    double min = NOT_LIMITED;
    bool bolt_check = false;
    int decimals = 1;
};

// The normal-force part's resistances N_Rd,k by their number k (0 unused),
// and the governing one: its number k (0: none) and N_Rd,k (1e20 for none).
struct NormalList {
    double v[N_SLOTS + 1] = {};
    int last = 0;
    int k = 0;
    double min = NOT_LIMITED;
};

inline double kn(double n)
{
    return n * 0.001;
}

// ntbolted.cpp: the print helpers of the checks, the bolt pattern and the
// forces on its bolts.
void raise_util(double &stored, double u);
bool tension_with_shear(const NtCheck &c);
void print_datacheck(const NtCheck &c);
void begin_check(const NtCheck &c, const char *format, const char *arg1, const char *arg2 = "");
void print_total(const NtCheck &c, bool normal, int k, const char *expr, double value);
const char *times_n(const NtCheck &c);
void print_bolt_total(const NtCheck &c, bool normal, int k, const BoltResistance &r, double load, double u_max);
void keep_trace(NtCheck &c, bool normal, int k, const BoltTrace &t);
// The symbol of a bolt check's resistance with its index: "N_Rd,i", "V_Rd,i"
// or, where V_Ed/U holds at this load only, "(V_Ed/U)_i".
const char *bolt_symbol(const NtCheck &c, bool normal, const char *index);
void print_governing_bolt(const NtCheck &c, bool normal, int k);
BoltForce bolt_force(const NtCheck &c, const GroupLoad &g, int i, int mode);
bool first_pass(NtCheck &c, const GroupLoad &g);

// ntboltbear.cpp: bearing of the connecting part and of the web.
unsigned bearing_sources_number(const NtCheck &c, bool web);
double bearing_resistance(NtCheck &c, bool web, bool vertical, int row, int col, unsigned sources);
double bearing_util(double force, double factor, double fb);
BoltResistance bearing(NtCheck &c, bool web, const GroupLoad &g, double load, bool normal, int k, double &util);

// ntboltshear.cpp: the bolts in shear, block tearing and the shear part.
double bolt_shear_resistance(NtCheck &c, bool &refused);
BoltResistance bolts_in_shear(NtCheck &c, const GroupLoad &g, double load, bool normal, double &util);
// What a block tearing check works out: the block's net lengths, the areas in
// tension and in shear it is checked with and V_eff,Rd (0 when no block
// forms; block holds its work where one forms); checked false for a web
// where none can form. tsym is the symbol of the thickness (a literal).
struct BlockTearingCheck {
    bool checked = false, normal = false, centric = false, formed = false;
    int planes = 1;
    double t = 0.0, b_net = 0.0, h_net = 0.0, fy = 0.0, fu = 0.0, gM2 = 0.0, tension = 0.0, shear = 0.0, v = 0.0;
    const char *tsym = "";
    BlockTearingResistanceCheck block;
};
BlockTearingCheck check_block_tearing(const NtCheck &c, bool centric, double t, double b_net, double h_net, double fy,
                                      double fu, double gM2, const char *tsym, bool normal);
// Its area lines and the component's lines from the values it holds.
void print_block_tearing(const NtCheck &c, const BlockTearingCheck &r);
BlockTearingCheck check_web_block(const NtCheck &c, bool normal);
// Its heading and lines (none where no block can form).
void print_web_block(const NtCheck &c, const BlockTearingCheck &r);
void shear_part(NtCheck &c, ShearList &L);

// ntboltnorm.cpp: the normal-force part.
void normal_part(NtCheck &c, const ShearList &S, NormalList &L);

// ntboltnv.cpp: the bolts, net sections and blocks under N and V together.
void bolts_under_n_and_v(NtCheck &c);
void sections_under_n_and_v(NtCheck &c, const ShearList &S);

} // namespace ntbolt
