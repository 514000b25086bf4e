// The EN 1993 part of a national-annex set: defaults, the German values,
// and its block written, read, compared and copied.
#include "nad/nadec3.h"

#include "nad/nadio.h"
#include "nad/nadsect.h"

// Newest block version this program writes and reads.
static const int NAD_EC3_VERSION = 4;

// Fills the recommended values. The German variant starts from them, and so does read_ec3_1, so a
// value set here is also what an older block gets for a field it does not hold.
void Init_NAD_EC3_1(NadEC3_1Params *p)
{
    if (!p)
        return;
    p->version = NAD_EC3_VERSION;
    p->gamma_M0 = 1.00;
    p->gamma_M1 = 1.00;
    p->gamma_M2 = 1.25;
    p->gamma_M0_acc = 1.00;
    p->gamma_M1_acc = 1.00;
    p->gamma_M2_acc = 1.25;
    p->use_f_general_case = 0;
    p->gamma_M_fi = 1.00;
    p->lambda_LT0 = 0.40;
    p->beta_LT = 0.75;
    // With f_given 0 and kc_from_table 1, neither f_value nor kc is the source of its factor. They
    // still need a defined value, because both are written to the file and compared.
    p->f_given = 0;
    p->f_value = 1.0;
    p->kc_from_table = 1;
    p->kc = 1.0;
}

// Sets only what differs from the recommended values; gamma_M0 1.00 and gamma_M2 1.25, for
// example, come through unchanged.
void Init_NAD_EC3_1_DE(NadEC3_1Params *p)
{
    if (!p)
        return;
    // Has to come first: it sets every field and would undo the German values below.
    Init_NAD_EC3_1(p);
    p->gamma_M1 = 1.10;
    p->gamma_M2_acc = 1.15;
    p->use_f_general_case = 1;
}

// Recommended values of the second sub-record. It shares the version constant with EC3-1, although
// each sub-record carries its own version number in the file.
void Init_NAD_EC3_8(NadEC3_8Params *p)
{
    if (!p)
        return;
    p->version = NAD_EC3_VERSION;
    p->gamma_M3 = 1.25;
    p->gamma_M4 = 1.00;
    p->gamma_M5 = 1.00;
    p->gamma_M6_ser = 1.00;
    p->gamma_M7 = 1.10;
    p->gamma_M3_ser = 1.10;
    p->shear_lag_note = 3;
    p->eta = 1.20;
    p->gamma_Mf_dt_low = 1.00;
    p->gamma_Mf_sl_low = 1.15;
    p->gamma_Mf_dt_high = 1.15;
    p->gamma_Mf_sl_high = 1.35;
    p->gamma_M_ser = 1.00;
}

// The German annex keeps the recommended values of this sub-record.
void Init_NAD_EC3_8_DE(NadEC3_8Params *p) { Init_NAD_EC3_8(p); }

// The sub-records get their versions from their own initialisers; only the national code belongs
// to the outer record.
void Init_NAD_EC3(NadEC3Params *p)
{
    if (!p)
        return;
    p->national_code = 0;
    Init_NAD_EC3_1(&p->ec3_1);
    Init_NAD_EC3_8(&p->ec3_8);
}

void Init_NAD_EC3_DE(NadEC3Params *p)
{
    if (!p)
        return;
    p->national_code = 1;
    Init_NAD_EC3_1_DE(&p->ec3_1);
    Init_NAD_EC3_8_DE(&p->ec3_8);
}

// Changes the code alone and leaves the factors as they are. To get the German values as well,
// call Init_NAD_EC3_DE.
void Set_NAD_EC3_Code(NadEC3Params *p, int national_code)
{
    if (p)
        p->national_code = national_code;
}

// ---------------------------------------------------------------- writing

WriteResult Write_NAD_EC3_1(FILE *f, const NadEC3_1Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    // Writes the program's version, not p->version: a record read from a version 2 block goes out
    // as a full version 4 block, with recommended values where the old one had none. The order of
    // the fields must stay that of read_ec3_1.
    if (std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", NAD_EC3_VERSION, p->gamma_M0,
                     p->gamma_M1, p->gamma_M2, p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc,
                     p->use_f_general_case, p->gamma_M_fi) < 0)
        return WRITE_FAILED;
    if (std::fprintf(f, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta_LT, p->f_given,
                     p->f_value, p->kc_from_table, p->kc) < 0)
        return WRITE_FAILED;
    // The stream's error flag stays set once raised, so an earlier failed write on the same stream
    // also fails here.
    return Write_Ok_If(!std::ferror(f));
}

// Writes six joint factors, the shear values, four fatigue factors and the crane factor, in the
// order in which read_ec3_8 takes them by version.
WriteResult Write_NAD_EC3_8(FILE *f, const NadEC3_8Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    if (std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", NAD_EC3_VERSION, p->gamma_M3, p->gamma_M4,
                     p->gamma_M5, p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser) < 0)
        return WRITE_FAILED;
    if (std::fprintf(f, " %d %lf\n", p->shear_lag_note, p->eta) < 0)
        return WRITE_FAILED;
    if (std::fprintf(f, " %lf %lf %lf %lf\n", p->gamma_Mf_dt_low, p->gamma_Mf_sl_low,
                     p->gamma_Mf_dt_high, p->gamma_Mf_sl_high) < 0)
        return WRITE_FAILED;
    if (std::fprintf(f, " %lf\n", p->gamma_M_ser) < 0)
        return WRITE_FAILED;
    return Write_Ok_If(!std::ferror(f));
}

// The two title lines are the ones Read_NAD_EC3 searches for, leading blank included, so a change
// here must be made there too. Writing stops at the first failure, which can leave a partial block
// in the file.
WriteResult Write_NAD_EC3(FILE *f, const NadEC3Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    if (std::fputs(" EC3-1 Parameter\n", f) < 0 || !Write_NAD_EC3_1(f, &p->ec3_1))
        return WRITE_FAILED;
    if (std::fputs(" EC3-8 Parameter\n", f) < 0 || !Write_NAD_EC3_8(f, &p->ec3_8))
        return WRITE_FAILED;
    return WRITE_OK;
}

// ---------------------------------------------------------------- reading

namespace {

// Stops at the first value that cannot be read; the fields before it are already overwritten.
// Callers therefore pass fields of a scratch record.
int read_doubles(FILE *f, double *const *fields, int n)
{
    for (int i = 0; i < n; i++)
        if (Nad_Scan_Double(f, fields[i]) != NAD_SCAN_OK)
            return 0;
    return 1;
}

// The six joint factors of an EC3-8 sub-record, in their written order.
int read_joint_factors(FILE *f, NadEC3_8Params *e)
{
    double *const joints[] = {&e->gamma_M3, &e->gamma_M4, &e->gamma_M5,
                              &e->gamma_M6_ser, &e->gamma_M7, &e->gamma_M3_ser};
    return read_doubles(f, joints, 6);
}

// The sub-record readers work on a scratch copy and report the outcome; they
// do not trace.
NadReadResult read_ec3_1(FILE *f, NadEC3_1Params *s)
{
    // Recommended values go in first, so that fields newer than the block keep them.
    Init_NAD_EC3_1(s);
    s->version = 0;
    int v;
    if (Nad_Scan_Int(f, &v) != NAD_SCAN_OK)
        return NAD_READ_FAILED;
    // A newer block may hold fields of unknown number and order, so nothing after its version is
    // read.
    if (v > NAD_EC3_VERSION)
        return NAD_READ_NEWER;
    s->version = v;
    // Each version appended its fields to those before, so the tests below add up. A version 2
    // block holds 3 + 3 factors and the switch; gamma_M_fi then stays 1.00 and lambda_LT0 0.40.
    double *const persistent[] = {&s->gamma_M0, &s->gamma_M1, &s->gamma_M2};
    if (!read_doubles(f, persistent, 3))
        return NAD_READ_FAILED;
    if (v >= 1) {
        double *const accidental[] = {&s->gamma_M0_acc, &s->gamma_M1_acc, &s->gamma_M2_acc};
        if (!read_doubles(f, accidental, 3))
            return NAD_READ_FAILED;
    }
    if (v >= 2 && Nad_Scan_Int(f, &s->use_f_general_case) != NAD_SCAN_OK)
        return NAD_READ_FAILED;
    if (v >= 3 && Nad_Scan_Double(f, &s->gamma_M_fi) != NAD_SCAN_OK)
        return NAD_READ_FAILED;
    if (v >= 4) {
        // The lateral-torsional buckling values were read by one conversion:
        // only an input that ends before the first of them fails; values that
        // cannot be read keep their recommended values.
        int r = Nad_Scan_Double(f, &s->lambda_LT0);
        if (r == NAD_SCAN_EOF)
            return NAD_READ_FAILED;
        // The chain ends at the first value that cannot be read. A block ending after beta_LT thus
        // reads as good, with f_given 0, f_value 1.0, kc_from_table 1 and kc 1.0.
        if (r == NAD_SCAN_OK && Nad_Scan_Double(f, &s->beta_LT) == NAD_SCAN_OK &&
            Nad_Scan_Int(f, &s->f_given) == NAD_SCAN_OK &&
            Nad_Scan_Double(f, &s->f_value) == NAD_SCAN_OK &&
            Nad_Scan_Int(f, &s->kc_from_table) == NAD_SCAN_OK)
            (void)Nad_Scan_Double(f, &s->kc);   // the optional values end where the block ends
    }
    return NAD_READ_OK;
}

// Works like read_ec3_1, with other steps: versions 0 and 1 hold just the six joint factors, 2
// adds the shear values, 3 the fatigue factors and 4 gamma_M_ser. Here a missing value fails the
// block at every step.
NadReadResult read_ec3_8(FILE *f, NadEC3_8Params *s)
{
    Init_NAD_EC3_8(s);
    s->version = 0;
    int v;
    if (Nad_Scan_Int(f, &v) != NAD_SCAN_OK)
        return NAD_READ_FAILED;
    if (v > NAD_EC3_VERSION)
        return NAD_READ_NEWER;
    if (!read_joint_factors(f, s))
        return NAD_READ_FAILED;
    if (v >= 2 && (Nad_Scan_Int(f, &s->shear_lag_note) != NAD_SCAN_OK ||
                   Nad_Scan_Double(f, &s->eta) != NAD_SCAN_OK))
        return NAD_READ_FAILED;
    if (v >= 3) {
        double *const fatigue[] = {&s->gamma_Mf_dt_low, &s->gamma_Mf_sl_low,
                                   &s->gamma_Mf_dt_high, &s->gamma_Mf_sl_high};
        if (!read_doubles(f, fatigue, 4))
            return NAD_READ_FAILED;
    }
    if (v >= 4 && Nad_Scan_Double(f, &s->gamma_M_ser) != NAD_SCAN_OK)
        return NAD_READ_FAILED;
    // Set last, so a scratch record given up halfway still has version 0.
    s->version = v;
    return NAD_READ_OK;
}

// Prints the version only for a block read whole; a newer version is reported as failed, like a
// damaged one.
void trace(const char *which, int result, int version)
{
    if (!nad_verbose)
        return;
    if (result == NAD_READ_OK)
        std::printf(" %s: version=%2d  (ok)\n", which, version);
    else
        std::printf(" %s:              (failed)\n", which);
}

// Reads a sub-record into a scratch copy with reader, traces the outcome
// under which and takes the copy only when it was read whole.
template <typename Params>
NadReadResult read_traced(FILE *f, Params *p, const char *which, NadReadResult (*reader)(FILE *, Params *))
{
    if (!f || !p)
        return NAD_READ_FAILED;
    // Not initialised here: a reader must set every field, the version included, before it can
    // return, since trace is handed s.version after a failure too.
    Params s;
    NadReadResult r = reader(f, &s);
    trace(which, r, s.version);
    // All or nothing: after any other result the caller's record is untouched.
    if (r == NAD_READ_OK)
        *p = s;
    return r;
}

// Every search result other than found counts as missing, so callers cannot tell why a title was
// not reached.
int find(FILE *f, const char *title)
{
    return Find_NAD_Section(f, title, "#NAD", nullptr) == NAD_SECTION_FOUND;
}

} // namespace

NadReadResult Read_NAD_EC3_1(FILE *f, NadEC3_1Params *p)
{
    return read_traced(f, p, "EC3_1", read_ec3_1);
}

NadReadResult Read_NAD_EC3_8(FILE *f, NadEC3_8Params *p)
{
    return read_traced(f, p, "EC3_8", read_ec3_8);
}

// Tells three layouts apart by their titles and gathers everything in s, which reaches *p only at
// the end. A failure in the second sub-record therefore also discards the first one, already read.
NadReadResult Read_NAD_EC3(FILE *f, NadEC3Params *p, int in_section)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    NadEC3Params s;
    Init_NAD_EC3(&s);
    // Version 0 marks a sub-record that was not read. The comparison functions take it as no
    // difference, so recommended values filled in here do not count as a deviation.
    s.ec3_1.version = 0;
    s.ec3_8.version = 0;

    NadReadResult r = NAD_READ_OK;
    int titled = in_section != 0; // the " EC3-1 Parameter" / " EC3-8 Parameter" layout
    if (!in_section) {
        // This title must be tried first. The titled layout also contains " EC3-8 Parameter", so
        // with the tests swapped such an entry would be taken for the oldest layout.
        if (find(f, " EC3 Parameter")) {
            titled = 1;
            if (Nad_Scan_Int(f, &s.national_code) != NAD_SCAN_OK)
                return NAD_READ_FAILED;
        } else if (find(f, " EC3-8 Parameter")) {
            // Oldest layout: national code, an untitled EC3-1 sub-record and
            // the six joint factors without a version.
            if (Nad_Scan_Int(f, &s.national_code) != NAD_SCAN_OK)
                return NAD_READ_FAILED;
            r = Read_NAD_EC3_1(f, &s.ec3_1);
            if (r != NAD_READ_OK)
                return r;
            // ec3_8.version stays 0 here, as these factors come without one; Compare_NAD_EC3_8
            // will therefore not compare them.
            if (!read_joint_factors(f, &s.ec3_8))
                return NAD_READ_FAILED;
        } else {
            // No EC3 part in this entry: it gets the recommended values.
            r = NAD_READ_ABSENT;
        }
    }
    if (titled) {
        // Without an EC3-1 title the EC3-8 title is not looked for, and the part counts as absent.
        // If only EC3-8 is missing, the result stays NAD_READ_OK and that sub-record keeps its
        // recommended values with version 0.
        if (find(f, " EC3-1 Parameter")) {
            r = Read_NAD_EC3_1(f, &s.ec3_1);
            if (r != NAD_READ_OK)
                return r;
            if (find(f, " EC3-8 Parameter")) {
                r = Read_NAD_EC3_8(f, &s.ec3_8);
                if (r != NAD_READ_OK)
                    return r;
            }
        } else {
            r = NAD_READ_ABSENT;
        }
    }
    *p = s;
    // NAD_READ_ABSENT also arrives here with *p overwritten by recommended values. Inside a
    // section no national code is read, so the record comes out with code 0 until Set_NAD_EC3_Code
    // is called.
    return r;
}

// ---------------------------------------------------------------- compare and copy

// 1 when a and b differ in one of the n double fields.
template <typename Params>
static int any_field_differs(const Params *a, const Params *b, double Params::*const *fields, unsigned n)
{
    // Each entry is a pointer to member, applied to both records, so one table serves both sides.
    // A new double field needs an entry in its table, or a change in it goes unnoticed.
    for (unsigned i = 0; i < n; i++)
        if (Nad_Differs(a->*fields[i], b->*fields[i]))
            return 1;
    return 0;
}

DiffResult Compare_NAD_EC3_1(const NadEC3_1Params *a, const NadEC3_1Params *b)
{
    // A missing record counts as different, even when both are null.
    if (!a || !b)
        return DIFF_FOUND;
    // Sub-records of versions 0 and 1 carry too little to tell sets apart.
    if (a->version < 2 || b->version < 2)
        return DIFF_NONE;
    using P = NadEC3_1Params;
    // f_value and kc are compared even when the switches make them idle: with f_given 0 on both
    // sides, 1.0 against 0.9 is still a difference.
    static double P::*const compared[] = {&P::gamma_M0,     &P::gamma_M1,     &P::gamma_M2,   &P::gamma_M0_acc,
                                          &P::gamma_M1_acc, &P::gamma_M2_acc, &P::gamma_M_fi, &P::lambda_LT0,
                                          &P::beta_LT,      &P::f_value,      &P::kc};
    if (any_field_differs(a, b, compared, sizeof compared / sizeof compared[0]))
        return DIFF_FOUND;
    return Diff_If(a->use_f_general_case != b->use_f_general_case || a->f_given != b->f_given ||
                   a->kc_from_table != b->kc_from_table);
}

DiffResult Compare_NAD_EC3_8(const NadEC3_8Params *a, const NadEC3_8Params *b)
{
    if (!a || !b)
        return DIFF_FOUND;
    // The limit is lower than for EC3-1: version 1 already holds the six joint factors and is
    // compared. Fields it lacks take part with their recommended values.
    if (a->version <= 0 || b->version <= 0)
        return DIFF_NONE;
    using P = NadEC3_8Params;
    static double P::*const compared[] = {&P::gamma_M3,        &P::gamma_M4,         &P::gamma_M5,
                                          &P::gamma_M6_ser,    &P::gamma_M7,         &P::gamma_M3_ser,
                                          &P::eta,             &P::gamma_Mf_dt_low,  &P::gamma_Mf_sl_low,
                                          &P::gamma_Mf_dt_high, &P::gamma_Mf_sl_high, &P::gamma_M_ser};
    if (any_field_differs(a, b, compared, sizeof compared / sizeof compared[0]))
        return DIFF_FOUND;
    return Diff_If(a->shear_lag_note != b->shear_lag_note);
}

DiffResult Compare_NAD_EC3(const NadEC3Params *a, const NadEC3Params *b)
{
    if (!a || !b)
        return DIFF_FOUND;
    const DiffResult d1 = Compare_NAD_EC3_1(&a->ec3_1, &b->ec3_1);
    const DiffResult d8 = Compare_NAD_EC3_8(&a->ec3_8, &b->ec3_8);
    // The national code counts by itself: two records with version 0 sub-records and equal factors
    // still differ if one has code 0 and the other 1.
    return Diff_If(d1 == DIFF_FOUND || d8 == DIFF_FOUND || a->national_code != b->national_code);
}

void Copy_NAD_EC3_1(NadEC3_1Params *dst, const NadEC3_1Params *src)
{
    Nad_Copy_Keeping_Version(dst, src);
}

void Copy_NAD_EC3_8(NadEC3_8Params *dst, const NadEC3_8Params *src)
{
    Nad_Copy_Keeping_Version(dst, src);
}

// Copies by sub-record instead of assigning the whole structure, which would also replace the
// national code and both versions of the destination.
void Copy_NAD_EC3(NadEC3Params *dst, const NadEC3Params *src)
{
    if (!dst || !src)
        return;
    Copy_NAD_EC3_1(&dst->ec3_1, &src->ec3_1);
    Copy_NAD_EC3_8(&dst->ec3_8, &src->ec3_8);
}
