// General cross-section: stress-strain laws. A law is ten parameters and a
// flag word; before an analysis the section turns it into a table of up to ten
// strain intervals with one closed formula each. Twenty-five laws of concrete
// and reinforcing steel are built in and can be used by name.
//
// Units of the built-in laws: stresses kN/m², strains per mille, compression
// negative.
#pragma once
#include "kvixextr/xmasque/xmqelem.h"

// Flag word of a law.
enum : unsigned {
    XMASQUE_LAW_TYP_MASK = 0x7fff,     // law class: 1 concrete-like, 2 steel-like, else by the sign of epsu
    XMASQUE_LAW_BUILTIN = 0x8000,      // stands for the built-in law of its name ("extern")
    XMASQUE_LAW_REFERENCED = 0x800000, // text records only: a reference follows
    XMASQUE_LAW_FKT_SHIFT = 24         // bits 24 to 31: curve family
};

// Law class as Get_Xmasque_Law_Limits answers it.
enum { XMASQUE_LAW_CONCRETE = 1, XMASQUE_LAW_STEEL = 2 };

// The largest float value: the open end of a table and of a concrete-like
// law's tension side.
constexpr double XMASQUE_FLT_MAX = 3.4028234663852886e38;

// Indices of the ten parameters (the names are those of the dump).
enum {
    XMASQUE_P_BETA_D = 0,    // compressive strength, a positive number
    XMASQUE_P_BETA_Z = 1,    // tensile strength
    XMASQUE_P_EPS_D = 2,     // strain at the compressive strength (negative)
    XMASQUE_P_EPS_Z = 3,     // strain at the tensile strength
    XMASQUE_P_EPS_U = 4,     // limit strain; its sign decides the class when typ is neither 1 nor 2
    XMASQUE_P_EPS_V = 5,     // pre-strain: eps0 of the law's pre-strain plane
    XMASQUE_P_EXPONENT = 6,  // exponent of the ascending branch; >= 10000 rigid-plastic
    XMASQUE_P_STEIGUNG = 7,  // slope beyond the strengths; families 5 and 6: elastic modulus
    XMASQUE_P_PRE_KAPPA = 8, // curvature of the pre-strain plane
    XMASQUE_P_PRE_ANGLE = 9, // direction (rad) of the pre-strain plane
    XMASQUE_PARAM_COUNT = 10
};

struct XmasqueLawParams {
    double v[XMASQUE_PARAM_COUNT];
};

// One strain interval of a law table: it covers the strains above the
// previous segment's upper bound up to its own. Stress at strain e with
// x = (e - x0) b: kind < 0 gives 0, otherwise offset + a f(x) with f by kind
// (0 constant, 1 x, 2 x (2 - x), 3 and above 6 power curve, 4 rational curve,
// 5 3x/(2 + x^3), 6 circular arc).
struct XmasqueLawSegment {
    double x0;
    double upper;
    double value_jump; // stress of the next segment at the bound minus this one's
    double slope_jump; // slope of the next segment at the bound minus this one's
    double offset;
    double a;
    double b;
    double n;
    int kind;
};

enum { XMASQUE_MAX_SEGMENTS = 10 };

// Evaluation block: the tail of every law; the integration keeps static
// instances of its own.
struct XmasqueLawBlock {
    XmasqueStrainPlane work;      // written by the integration before each group
    XmasqueStrainPlane prestrain; // polar: angle = parameter 10, eps0 = epsV, kappa = parameter 9
    int segment_count;
    XmasqueLawSegment segments[XMASQUE_MAX_SEGMENTS];
};

struct XmasqueLaw {
    XmasqueElement header; // type "M"
    unsigned flags;
    char *name; // heap copy, may be null ("???")
    XmasqueLawParams params;
    XmasqueLaw *referenced; // raises its use count
    double reference_value; // -1.0 when created
    int referenced_internal_number;
    XmasqueLawBlock block;
};

// Options of a section for building its law tables.
struct XmasqueLawOptions {
    int flags;
    double value; // factor of the residual slope
};
enum {
    XMASQUE_LO_RESIDUAL = 0x1,        // residual slope beyond the limit strains
    XMASQUE_LO_NOT_CONCRETE = 0x2,    // ... not for concrete-like laws
    XMASQUE_LO_NOT_STEEL = 0x4,       // ... not for steel-like laws
    XMASQUE_LO_NO_PRESTRAIN = 0x1000, // the laws' pre-strain planes become zero
    XMASQUE_LO_INITIAL_STRAINS = 0x2000
};

// Answer of Check_Xmasque_Law_Params: why a parameter set cannot make a law.
enum [[nodiscard]] XmasqueLawCheck : int{
    XMASQUE_LAW_OK = 0,
    XMASQUE_LAW_MISSING = 1,      // no parameters
    XMASQUE_LAW_NOT_FINITE = 2,   // a parameter is NaN or infinite
    XMASQUE_LAW_LIMIT_STRAIN = 3, // limit strain 0 (families 5 and 6: not positive)
    XMASQUE_LAW_MODULUS = 4,      // families 5 and 6: elastic modulus not positive
    XMASQUE_LAW_STRAIN_ORDER = 5, // epsD above 0 or epsZ below 0, or the strain bounds descend
    XMASQUE_LAW_EXPONENT = 6,     // exponent below 0, or below 1 for the rational curve
    XMASQUE_LAW_DIVISION = 7      // the table would hold an infinite or undefined factor
};

// Whether the parameters make a law whose table has only finite factors and
// ascending strain bounds. Refused: non-finite values, epsu = 0; below the
// rigid-plastic exponent 10000 also, in families 0 to 4, epsD > 0, epsZ < 0,
// a negative exponent, an exponent below 1 in families 1 and 3, and in
// families 5 and 6 a modulus (steigung) or epsu not above 0; and every set
// whose table would divide by zero or place a bound below the one before.
XmasqueLawCheck Check_Xmasque_Law_Params(unsigned flags, const XmasqueLawParams *params);

// A new law (no reference, reference value -1.0, empty table); the name is
// copied (null allowed). Null without parameters and, unlike the plain rule,
// also when Check_Xmasque_Law_Params refuses them.
XmasqueLaw *Create_Xmasque_Law(int number, unsigned flags, const char *name, const XmasqueLawParams *params);
// Frees the name, releases the referenced law and frees the law. Does nothing
// for a built-in law and for a law that stands in a section's list (the
// section frees it; remove it first to free it alone).
void Free_Xmasque_Law(XmasqueLaw *law);

// Copies the ten parameters and clears the section's flag 0x4 when a section
// is given. 0 for a missing law or parameters, for a built-in law and for
// parameters that Check_Xmasque_Law_Params refuses (the law then keeps its
// old ones).
[[nodiscard]] int Set_Xmasque_Law_Params(XmasqueSection *section, XmasqueLaw *law, const XmasqueLawParams *params);
// The target takes the source's flags, a copy of its name, its parameters and
// its reference; header and table stay. 0 for a built-in target.
int Copy_Xmasque_Law_Data(XmasqueLaw *target, const XmasqueLaw *source);
// Releases the old reference and stores the value; with a referenced law
// stores it, its internal number and raises its use count. 0 for a built-in
// law on either side (a built-in law belongs to no section, so a reference to
// it could not be saved) and for a value that is not finite.
int Set_Xmasque_Law_Reference(XmasqueLaw *law, XmasqueLaw *referenced, double value);
// A complete copy with header (number, internal number, use count) and table;
// the copy stands in no section. The referenced law's use count rises.
XmasqueLaw *Copy_Xmasque_Law(const XmasqueLaw *law);

// The built-in law of that name (exact, case-sensitive), null when none.
XmasqueLaw *Find_Xmasque_Builtin_Law(const char *name);
XmasqueLaw *Get_Xmasque_Builtin_Law(const char *name);
int Get_Xmasque_Builtin_Law_Count(void);
XmasqueLaw *Get_Xmasque_Builtin_Law_At(int index);
// 1 when the law is one of the built-in records.
int Is_Xmasque_Builtin_Law(const XmasqueLaw *law);

// Parameters of a bilinear steel law (E and f in MN/m², strains per mille):
// elastic up to the yield strain, then the slope m up to f at eu (eu <= 0
// means 150). 1, or 0 without out and, unlike the plain rule, when E or f is
// not positive, a value is not finite, or m is so steep that no positive
// yield strain exists (out is then left as it was).
[[nodiscard]] int Calc_Xmasque_Bilinear_Law_Params(double E, double f, double eu, double m, XmasqueLawParams *out);

// Options of a section. Null options mean {0, 0.0}. When they differ from the
// section's, they are stored and flag 0x4 cleared. 0 for a missing section
// and for a value that is not finite (nothing stored).
int Set_Xmasque_Law_Options(XmasqueSection *section, const XmasqueLawOptions *options);
int Get_Xmasque_Law_Options(const XmasqueSection *section, XmasqueLawOptions *out);

// Builds the pre-strain plane and the segment table with the options (null
// means {0, 0.0}). Answers 0 and leaves an empty table when the parameters
// fail Check_Xmasque_Law_Params or the table would hold a non-finite factor;
// 0 for a built-in law, whose record never changes.
[[nodiscard]] int Update_Xmasque_Law_Segments(XmasqueLaw *law, const XmasqueLawOptions *options);
[[nodiscard]] int Prepare_Xmasque_Law(XmasqueLaw *law, const XmasqueLawOptions *options);

// lower = -|epsu|; upper = |epsu| for a steel-like law (answer 2), the largest
// float value for a concrete-like one (answer 1). 0 without a law.
int Get_Xmasque_Law_Limits(const XmasqueLaw *law, double *lower, double *upper);
// XMASQUE_LAW_CONCRETE or XMASQUE_LAW_STEEL by the flag word and the sign of
// epsu; 0 without a law.
int Get_Xmasque_Law_Class(const XmasqueLaw *law);
