// Partial safety factor record.
#include "material/gammam.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstring>

namespace {

// The red line of a refused factor.
void note_refusal(InputCheckReport *report, const char *subscript, double gamma)
{
    if (std::isinf(gamma))
        Note_Input_Line(report, "%s%sTeilsicherheitsbeiwert └╬\\%s╬r = %g: kein endlicher Zahlenwert, Nachweis nicht möglich !!%s\n",
                        OLI_Line_Prefix, Get_OLI_Red(), subscript ? subscript : "M", gamma, Get_OLI_Color_Reset());
    else
        Note_Input_Line(report, "%s%sTeilsicherheitsbeiwert └╬\\%s╬r = %.3lf ¾ 0.001: Nachweis nicht möglich !!%s\n",
                        OLI_Line_Prefix, Get_OLI_Red(), subscript ? subscript : "M", gamma, Get_OLI_Color_Reset());
}

// The nine joint factors of a record, in their array order.
double *Joint_Factor(PartialFactorRecord *p, int i)
{
    // The order is not numeric: M6,ser stands before M7 and M3,ser comes last.
    // Get_NAD_Partial_Factors fills its array in this order and the file block holds its first
    // nine values in it, so a change here must be made there too.
    double *f[PSF_JOINT_FACTORS] = {&p->gamma_M0, &p->gamma_M1, &p->gamma_M2,     &p->gamma_M3,    &p->gamma_M4,
                                    &p->gamma_M5, &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
    // The address points into the record, not into the local table, so it outlives the call. i
    // must lie in 0 to 8; nothing checks it.
    return f[i];
}

void Get_Joint_Factors(const PartialFactorRecord *p, double *a)
{
    for (int i = 0; i < PSF_JOINT_FACTORS; ++i)
        a[i] = *Joint_Factor(const_cast<PartialFactorRecord *>(p), i);
}

void Set_Joint_Factors(PartialFactorRecord *p, const double *a)
{
    for (int i = 0; i < PSF_JOINT_FACTORS; ++i)
        *Joint_Factor(p, i) = a[i];
}

} // namespace

// The return value tells whether a set was found; with null factors the call only asks that. If
// the parameters are missing, the steel and aluminium branches return null and leave factors as
// they were.
const void *Get_NAD_Partial_Factors(int set_kind, double *factors)
{
    if (set_kind == PSF_SET_STEEL) {
        const NadEC3Params *p = Get_NAD_EC3_Params();
        if (p && factors) {
            factors[0] = p->ec3_1.gamma_M0;
            factors[1] = p->ec3_1.gamma_M1;
            factors[2] = p->ec3_1.gamma_M2;
            factors[3] = p->ec3_8.gamma_M3;
            factors[4] = p->ec3_8.gamma_M4;
            factors[5] = p->ec3_8.gamma_M5;
            factors[6] = p->ec3_8.gamma_M6_ser;
            factors[7] = p->ec3_8.gamma_M7;
            factors[8] = p->ec3_8.gamma_M3_ser;
        }
        return p;
    }
    // Only entries 0 and 1 are written for aluminium; the other seven keep what the caller had put
    // into the array.
    if (set_kind == PSF_SET_ALUMINIUM) {
        const NadEC9Params *p = Get_NAD_EC9_Params();
        if (p && factors) {
            factors[0] = p->gamma_M0;
            factors[1] = p->gamma_M1;
        }
        return p;
    }
    // An unknown kind clears all nine entries, and Is_Usable_Partial_Factor refuses a factor of 0.
    if (factors)
        for (int i = 0; i < PSF_JOINT_FACTORS; ++i)
            factors[i] = 0.0;
    return nullptr;
}

double Get_NAD_Gamma_M_Ser(void)
{
    // Read from the EC3 parameters whatever the set kind of a record; 0.0 without them, which no
    // check accepts as a factor.
    const NadEC3Params *p = Get_NAD_EC3_Params();
    return p ? p->ec3_8.gamma_M_ser : 0.0;
}

double Get_NAD_Gamma_M_Fi(void)
{
    const NadEC3Params *p = Get_NAD_EC3_Params();
    return p ? p->ec3_1.gamma_M_fi : 0.0;
}

void Refresh_Partial_Factors(PartialFactorRecord *p)
{
    // Values the user entered (from_annex 0) are never overwritten.
    if (!p || !p->from_annex)
        return;
    double a[PSF_JOINT_FACTORS];
    // The array is loaded from the record first because the lookup may leave entries untouched.
    // Without this step an aluminium record would get seven uninitialised factors back.
    Get_Joint_Factors(p, a);
    Get_NAD_Partial_Factors(p->set_kind, a);
    Set_Joint_Factors(p, a);
    p->gamma_M_ser = Get_NAD_Gamma_M_Ser();
    p->gamma_M_fi = Get_NAD_Gamma_M_Fi();
}

void Init_Partial_Factors(PartialFactorRecord *p)
{
    if (p)
        std::memset(p, 0, sizeof *p);
}

void Copy_Partial_Factors(const PartialFactorRecord *src, PartialFactorRecord *dst)
{
    if (!dst)
        return;
    // Clearing first means that a null source still leaves a defined record, with all factors 0
    // and from_annex 0.
    Init_Partial_Factors(dst);
    if (src)
        *dst = *src;
}

SameResult Compare_Partial_Factors(const PartialFactorRecord *a, const PartialFactorRecord *b)
{
    if (!a || !b || a->from_annex != b->from_annex)
        return COMPARE_DIFFERENT;
    double fa[PSF_JOINT_FACTORS], fb[PSF_JOINT_FACTORS];
    Get_Joint_Factors(a, fa);
    Get_Joint_Factors(b, fb);
    // Differences up to 0.01 count as equal: 1.100 and 1.105 match, 1.10 and 1.25 do not.
    for (int i = 0; i < PSF_JOINT_FACTORS; ++i)
        if (std::fabs(fa[i] - fb[i]) > 0.01)
            return COMPARE_DIFFERENT;
    return Same_If(std::fabs(a->gamma_M_ser - b->gamma_M_ser) <= 0.01
                   && std::fabs(a->gamma_M_fi - b->gamma_M_fi) <= 0.01);
}

IoResult Write_Partial_Factors(FILE *f, const PartialFactorRecord *p)
{
    if (!f || !p)
        return IO_FAILED;
    // The version goes first because the reader decides by it how many factors follow.
    if (std::fprintf(f, " %d\n", PSF_BLOCK_VERSION) < 0 || std::fprintf(f, " %d\n", p->from_annex) < 0)
        return IO_FAILED;
    // The first nine values keep the order of Joint_Factor, since the reader hands them to
    // Set_Joint_Factors; gamma_M_ser and gamma_M_fi must stay behind them.
    if (Host_Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->gamma_M0, p->gamma_M1, p->gamma_M2,
                     p->gamma_M3, p->gamma_M4, p->gamma_M5, p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser,
                     p->gamma_M_ser, p->gamma_M_fi)
        < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Partial_Factors(FILE *f, PartialFactorRecord *p)
{
    if (!f || !p)
        return IO_FAILED;
    // Starting from the caller's record also keeps what the block does not supply: set_kind, and
    // the factors an older block lacks.
    PartialFactorRecord s = *p;   // committed only when the block was read whole
    int version;
    if (!Read_Block_Version(f, PSF_BLOCK_VERSION, &version) || !Read_Int(f, &s.from_annex))
        return IO_FAILED;
    double a[PSF_JOINT_FACTORS];
    for (double &v : a)
        if (!Read_Double(f, &v))
            return IO_FAILED;
    Set_Joint_Factors(&s, a);
    // Version 0 ends after the nine joint factors, version 1 adds gamma_M_ser and version 2
    // gamma_M_fi. After a version 1 block gamma_M_fi is therefore still the value the record had
    // before.
    if (version >= 1 && !Read_Double(f, &s.gamma_M_ser))
        return IO_FAILED;
    if (version >= 2 && !Read_Double(f, &s.gamma_M_fi))
        return IO_FAILED;
    *p = s;
    return IO_OK;
}

void Print_Partial_Factors(const PartialFactorRecord *p, FILE *file, int flags)
{
    if (!p || !file)
        return;
    if (!p->from_annex)
        Print_OLI_Text(file, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n", OLI_Line_Prefix);
    struct Line {
        const char *format;
        double value;
        bool by_default;
        int bits;
    };
    // The bits name uses, and one use can need several factors: flags 0x010 prints M0 and M2,
    // 0x020 prints M2 and M4. The row order is the print order and is independent of Joint_Factor.
    const Line lines[] = {
        {"%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.*lf\n", p->gamma_M0, true, 0x004 | 0x010 | 0x040 | 0x100},
        {"%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.*lf\n", p->gamma_M1, true, 0x008},
        {"%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.*lf\n", p->gamma_M2,
         true, 0x001 | 0x002 | 0x010 | 0x020 | 0x040},
        {"%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.*lf\n", p->gamma_M3, true, 0x100},
        {"%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.*lf\n", p->gamma_M3_ser, true, 0x080},
        {"%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.*lf\n", p->gamma_M4, true, 0x020},
        {"%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.*lf\n", p->gamma_M6_ser, true, 0x040},
        {"%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.*lf\n", p->gamma_M5, false, 0x1000},
        {"%sVorspannung hochfester Schrauben └╬\\M7╬r = %.*lf\n", p->gamma_M7, true, 0x200},
        {"%sGebrauchstauglichkeit └╬\\M,ser╬r = %.*lf\n", p->gamma_M_ser, true, 0x400},
        {"%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.*lf\n", p->gamma_M_fi, true, 0x800},
    };
    // With flags 0 the defaults are printed, which is every row but M5; that one needs bit 0x1000.
    for (const Line &l : lines)
        if (flags == 0 ? l.by_default : (flags & l.bits) != 0)
            Print_OLI_Text(file, l.format, OLI_Line_Prefix, NAD_Factor_Decimals(l.value), l.value);
}

int Is_Usable_Partial_Factor(double gamma)
{
    // The finite test is there for +infinity, which would pass the lower limit and turn a
    // resistance divided by it into 0. The limit itself is already refused.
    return std::isfinite(gamma) && gamma > TOL_PRESENT;
}

CheckResult Check_Partial_Factor(FILE *file, const char *subscript, double gamma)
{
    if (Is_Usable_Partial_Factor(gamma))
        return CHECK_PASSED;
    Print_Partial_Factor_Refusal(file, subscript, gamma);
    return CHECK_FAILED;
}

void Print_Partial_Factor_Refusal(FILE *file, const char *subscript, double gamma)
{
    if (!file)
        return;
    // The line takes the way through a local report so that its wording comes from note_refusal,
    // as in Note_Partial_Factor.
    InputCheckReport report;
    note_refusal(&report, subscript, gamma);
    Print_Input_Check_Report(file, report);
}

CheckResult Note_Partial_Factor(InputCheckReport *report, const char *subscript, double gamma)
{
    if (Is_Usable_Partial_Factor(gamma))
        return CHECK_PASSED;
    // A null report is allowed: Note_Input_Line then drops the line and the factor is only judged.
    note_refusal(report, subscript, gamma);
    if (report)
        report->result = CHECK_FAILED;
    return CHECK_FAILED;
}
