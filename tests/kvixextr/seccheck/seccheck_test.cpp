// The section check driver: the path without section model by hand, a
// rolled I against N/A + M/W and EN 1993-1-1 6.3.1 buckling, the print
// texts, input that cannot be judged, sections without values, and the
// elastic fallback of plastic methods that give no result.
#include "kvixextr/seccheck/seccheck.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/secbuck.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/tsvparts.h"
#include "tests/kvixextr/seccheck/secchktest.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace seccheck_test { namespace {

namespace {

using secchktest::Format;

struct Check : ::testing::Test {
    testutil::EnvGuard data_dir{"DATA", STAHL_BINARY_DIR "/data"};
    SectionRequest request{};
    SectionCheckData data{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    double r[9];
    double *outs[9];
    SectionCheckContext context;
    double u_b = -1.0;
    const int options[2] = {1, 0};
    void SetUp() override
    {
        for (int i = 0; i < 9; i++) {
            r[i] = -7.0;
            outs[i] = &r[i];
        }
    }
    // IPE 300 (S235) of the library through its section definition.
    void Ipe300()
    {
        SectionDefinition def;
        (void)Init_Section_Definition(&def);
        (void)Set_Section_Definition_Profile(&def, 5, 100, "IPE300");
        ASSERT_EQ(Make_Section_Request(&def, &request, &data.dims, 0.5, name), 1);
        ASSERT_GT(request.record_number, 0);
        (void)Release_Section_Definition(&def);
    }
    // The EN option values: plastic method, c/t, elastic bits, elements.
    void En(int plastic, int ct, int elastic, int elements)
    {
        data.options[SECCHK_OPT_PLASTIC] = plastic << 16;
        data.options[SECCHK_OPT_CT] = ct << 16;
        data.options[SECCHK_OPT_ELASTIC] = elastic << 16;
        data.options[SECCHK_OPT_ELEMENTS] = elements << 16;
    }
    int Run(double N, double Vz, double My, int three_d = 0, double gamma = 1.1, double Vy = 0, double Mz = 0,
            double Tt = 0, double Tw = 0, double B = 0)
    {
        return Check_Section(options, N, Vy, Vz, Tt, My, Mz, Tw, B, &request, name, &data, gamma, outs, gamma, &u_b,
                             0, three_d, nullptr, nullptr, &context);
    }
};

// Area and moduli only: sigma = N/A -/+ M/W; sigma check against f_y/gamma_M.
TEST_F(Check, SectionWithoutModelByHand)
{
    request.kind = -1;
    request.grade_id = 5;
    data.dims.k[0] = 0.005f;   // A = 50 cm²
    data.dims.k[2] = -0.0005f; // W_o = 500 cm³ (sign ignored)
    data.dims.k[3] = 0.0005f;
    En(2, 0, 1, 0);
    std::string account;
    data.account = &account;
    EXPECT_EQ(Run(-100.0, 0.0, 50.0), 0x2900);
    // sigma_N = -20, M/W = 100 MN/m²; f_y,d = 235/1.1.
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_O], -120.0, 1e-3);
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_U], 80.0, 1e-3);
    EXPECT_NEAR(r[SECCHK_OUT_GOVERNING], 120.0, 1e-3);
    EXPECT_NEAR(r[SECCHK_OUT_U], 120.0 / (235.0 / 1.1), 1e-5);
    EXPECT_EQ(r[SECCHK_OUT_TAU_MAX], 0.0);
    EXPECT_EQ(account, "   Schnittgrößen:  N = -100.00 kN,  V = 0.00 kN,  M = 50.00 kNm\n"
                          "   Spannungen (elast.):  ╠╬\\o╬r = -120.00 N/mm²,  ╠╬\\u╬r = 80.00 N/mm²,  "
                          "╠/╠╬\\R,d╬r = 120.0/213.6 = 0.562\n");
    // A = 0 leaves the bending terms; without elastic bit only 0x100.
    data.dims.k[0] = 0.0f;
    En(2, 0, 0, 0);
    data.account = nullptr;
    EXPECT_EQ(Run(-100.0, 0.0, 50.0), 0x100);
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_O], -100.0, 1e-3);
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_U], 100.0, 1e-3);
    EXPECT_EQ(r[SECCHK_OUT_U], 0.0);
}

TEST_F(Check, RolledIUnderBendingAgainstTheModulus)
{
    Ipe300();
    En(2, 0, 7, 0);
    const int result = Run(0.0, 0.0, 100.0);
    EXPECT_EQ(result, 0x700 | 0x800 | 0x2000);
    // W_el,y of IPE 300: 557 cm³ (section tables).
    const double sigma = 100e3 / 557.0;
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_O], -sigma, 0.02 * sigma);  // M_y > 0: the smaller stress first
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_U], sigma, 0.02 * sigma);
    EXPECT_NEAR(r[SECCHK_OUT_U], r[SECCHK_OUT_SIGMA_V_MAX] / (235.0 / 1.1), 1e-9);
    EXPECT_NEAR(r[SECCHK_OUT_GOVERNING], r[SECCHK_OUT_U] * 235.0 / 1.1, 1e-9);
    EXPECT_EQ(r[SECCHK_OUT_M_GR], 0.0);
    EXPECT_EQ(u_b, 0.0);
    // The context: strengths in kN/cm², the extreme points and the utilisations.
    EXPECT_EQ(context.result, result);
    EXPECT_EQ(context.class_position, -1);
    EXPECT_NEAR(context.f_y_d, 23.5 / 1.1, 1e-12);
    EXPECT_NEAR(context.tau_r_d, 23.5 / 1.1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(10.0 * context.points[SECCHK_POINT_SIGMA_MAX].sigma, r[SECCHK_OUT_SIGMA_U], 1e-9);
    EXPECT_GT(context.points[SECCHK_POINT_SIGMA_MAX].z, 14.0);  // the lower flange (z downward)
    EXPECT_LT(context.points[SECCHK_POINT_SIGMA_MIN].z, -14.0);
    EXPECT_EQ(context.u_overall, context.u);

    // M_y = 0 in the plane path puts sigma_max first.
    EXPECT_EQ(Run(0.0, 0.0, -100.0) & 0x800, 0x800);
    EXPECT_NEAR(r[SECCHK_OUT_SIGMA_O], sigma, 0.02 * sigma);
}

TEST_F(Check, ForcesInSpaceArePrinted)
{
    Ipe300();
    En(2, 0, 4, 0);
    std::string account;
    data.account = &account;
    EXPECT_EQ(Run(-10.0, 20.0, 30.0, 1, 1.0, 5.0, 4.0, 0.5, 0.25, 0.125) & 0x800, 0x800);
    const std::string text = account;
    const std::string head = "   Schnittkräfte:  N = -10.00 kN,  V╬\\┴╬r = 5.00 kN,  V╬\\Ë╬r = 20.00 kN\n"
                             "   Momente:  T = 0.750 kNm,  M╬\\┴╬r = 30.00 kNm,  M╬\\Ë╬r = 4.00 kNm\n"
                             "   ┴ = y, Ë = z (Achsen des Querschnitts)\n"
                             "   Wölbkrafttorsion:  T╬\\t╬r = 0.500 kNm,  T╬\\w╬r = 0.250 kNm,  B = 0.125 kNm╬/2╬r\n";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_EQ(Get_Section_Check_Axes_Named(), 1);
    EXPECT_NE(text.find(Format("   ╠╬\\v╬r/╠╬\\vR,d╬r = %.2f/235.00 = %.3f\n", r[SECCHK_OUT_SIGMA_V_MAX],
                               r[SECCHK_OUT_U])),
              std::string::npos)
        << text;
    data.account = nullptr;
}

// The axes η and ζ are named once in a print list, below its first force
// lines in space: not again in the same list, not in a plane check nor in a
// check without print (which would leave the list's first force lines
// without them), and again in the next list.
TEST_F(Check, AxesAreNamedOncePerList)
{
    Ipe300();
    En(2, 0, 4, 0);
    const std::string axes = "   ┴ = y, Ë = z (Achsen des Querschnitts)\n";
    const auto count = [&](const std::string &text) {
        int n = 0;
        for (size_t at = text.find(axes); at != std::string::npos; at = text.find(axes, at + 1))
            ++n;
        return n;
    };
    (void)Run(0.0, 20.0, 30.0, 1, 1.0, 5.0, 4.0); // no account: nothing named
    EXPECT_EQ(Get_Section_Check_Axes_Named(), 0);
    std::string plane;
    data.account = &plane;
    (void)Run(0.0, 20.0, 30.0); // a plane check has no η and ζ
    EXPECT_EQ(count(plane), 0);
    EXPECT_EQ(Get_Section_Check_Axes_Named(), 0);
    for (int list = 0; list < 2; ++list) {
        SCOPED_TRACE(list);
        Begin_Section_Check_Print_List();
        std::string account;
        data.account = &account;
        for (int check = 0; check < 3; ++check)
            (void)Run(0.0, 20.0, 30.0 + check, 1, 1.0, 5.0, 4.0);
        const std::string text = account;
        EXPECT_EQ(count(text), 1) << text;
        const size_t moments = text.find("   Momente:");
        ASSERT_NE(moments, std::string::npos);
        EXPECT_EQ(text.find(axes), text.find('\n', moments) + 1) << text;
    }
    data.account = nullptr;
}

// A stress at f_y,d: the ratio's two stresses take the digits that give the
// printed utilisation in its last digit, and stand on its side of 1
// (235.0003/235.00 = 1.000001, never 235.00/235.00 = 1.000001).
TEST_F(Check, StressRatioAtTheStrengthPrintsTheDigitsOfItsSide)
{
    Ipe300();
    En(2, 0, 4, 0);
    (void)Run(0.0, 0.0, 100.0, 0, 1.0);
    const double sigma_100 = r[SECCHK_OUT_SIGMA_V_MAX]; // linear in M_y
    ASSERT_GT(sigma_100, 100.0);
    const std::string lead = "╠╬\\v╬r/╠╬\\vR,d╬r = ";
    for (double sigma : {235.0003, 234.9996, 235.0, 117.5}) {
        std::string account;
        data.account = &account;
        (void)Run(0.0, 0.0, 100.0 * sigma / sigma_100, 0, 1.0);
        data.account = nullptr;
        const std::string text = account;
        const size_t at = text.find(lead);
        ASSERT_NE(at, std::string::npos) << text;
        char a_text[32], b_text[32], u_text[32];
        ASSERT_EQ(std::sscanf(text.c_str() + at + lead.size(), "%31[0-9.]/%31[0-9.] = %31[0-9.]", a_text, b_text,
                              u_text),
                  3)
            << text;
        const double a = std::atof(a_text), b = std::atof(b_text), u = std::atof(u_text);
        const char *dot = std::strchr(u_text, '.');
        const int u_decimals = dot ? (int)std::strlen(dot + 1) : 0;
        const double scale = std::pow(10.0, u_decimals);
        // the printed quotient gives the printed U in its last digit
        EXPECT_EQ(std::round(a / b * scale), std::round(u * scale)) << text;
        // and the printed U lies on the side of 1 the stress does
        const int side = sigma > 235.0 ? 1 : sigma < 235.0 ? -1 : 0;
        EXPECT_EQ((u > 1.0) - (u < 1.0), side) << text;
        EXPECT_EQ((a > b) - (a < b), side) << text;
    }
}

// lambda = L/(i·lambda_1), chi of curve a (y) and b (z) for the rolled I with
// h/b = 2 and t_f = 10.7 mm, N_b,Rd = chi·A·f_y/gamma_M1.
TEST_F(Check, BucklingOfARolledIByHand)
{
    Ipe300();
    En(2, 0, 4, 0x300);
    data.beta_y = 1.0f, data.l_y = 6.0f, data.beta_z = 1.0f, data.l_z = 3.0f;
    const int result = Run(-500.0, 0.0, 0.0);
    EXPECT_EQ(result & 0x30000, 0x30000);
    const double A = DWQB_Values.v[SV_A], I_y = DWQB_Values.v[SV_IY], I_z = DWQB_Values.v[SV_IZ];
    EXPECT_NEAR(A, 53.8, 0.5);
    const double lambda_1 = M_PI * std::sqrt(21000.0 / 23.5);
    auto chi = [](double l, double a) {
        const double p = 0.5 * (1 + a * (l - 0.2) + l * l);
        return std::min(1.0, 1.0 / (p + std::sqrt(p * p - l * l)));
    };
    const double n_pl = A * 23.5 / 1.1;
    const double u_y = 500.0 / (chi(600.0 / (std::sqrt(I_y / A) * lambda_1), 0.21) * n_pl);
    const double u_z = 500.0 / (chi(300.0 / (std::sqrt(I_z / A) * lambda_1), 0.34) * n_pl);
    EXPECT_NEAR(u_b, std::max(u_y, u_z), 1e-9);
    EXPECT_NEAR(context.u_b, u_b, 0.0);
    EXPECT_NEAR(context.u_overall, std::max(context.u, u_b), 0.0);
    // Tension needs no check.
    (void)Run(100.0, 0.0, 0.0);
    EXPECT_EQ(u_b, 0.0);
}

TEST_F(Check, InputThatCannotBeJudgedIsNotChecked)
{
    Ipe300();
    En(2, 0, 7, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string account;
    data.account = &account;
    EXPECT_EQ(Run(nan, 0.0, 10.0), SECCHK_REFUSED);
    EXPECT_EQ(Run(0.0, 0.0, INFINITY), SECCHK_REFUSED);
    EXPECT_EQ(Run(0.0, 0.0, 10.0, 0, 0.0), SECCHK_REFUSED);
    EXPECT_EQ(Run(0.0, 0.0, 10.0, 0, -1.1), SECCHK_REFUSED);
    for (double v : r)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(context.result, SECCHK_REFUSED);
    EXPECT_NE(account.find("nicht auswertbar !!!"), std::string::npos);
    // A profile the library lacks: no section values, nothing else done.
    std::snprintf(name, sizeof name, "    %-35s", "XYZ999");
    request.record_number = 0;
    EXPECT_EQ(Run(0.0, 0.0, 10.0), static_cast<int>(SECCHK_NO_VALUES));
    EXPECT_EQ(r[SECCHK_OUT_U], 0.0);
}

// Plastic methods that give no result in this system (the strain iteration
// without outline mode, the general method without an evaluator): the
// elastic fallback set takes over and the result word says so.
TEST_F(Check, FailedPlasticMethodsFallBackToTheElasticCheck)
{
    Ipe300();
    data.part_code = PART_CODE_GIVEN;
    for (int method : {4, 5}) {
        En(method, 0, 4, 0);
        std::string account;
        data.account = &account;
        const int result = Run(0.0, 0.0, 100.0);
        EXPECT_EQ(result & static_cast<int>(SECCHK_FALLBACK), static_cast<int>(SECCHK_FALLBACK)) << method;
        EXPECT_EQ(result & 0x800, 0x800);
        EXPECT_EQ(context.method_selected & (method == 4 ? 0x400000 : 0x1000000), method == 4 ? 0x400000 : 0x1000000);
        EXPECT_EQ(context.method & 0x1500001, 0) << method;
        EXPECT_EQ(context.method & 0x10, 0x10) << method;
        EXPECT_NEAR(r[SECCHK_OUT_U], r[SECCHK_OUT_SIGMA_V_MAX] / (235.0 / 1.1), 1e-9);
        EXPECT_NE(account.find(method == 4 ? "Unbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"
                                              : "Unbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"),
                  std::string::npos)
            << account;
    }
}

// The call of the steel profiles: options {1, 0}, forces in space, sigma_v,
// c/t and the partial-internal-forces method in both halves, no limitation
// by element 755, no buckling bits. IPE 300 under M_y = 100 kNm: the plate
// model (plates on the mid-planes) has the limit moment
// f_y,d·(A_f·(h - t_f) + t_w·(h - t_f)²/4).
TEST_F(Check, CallOfTheSteelProfilesForARolledI)
{
    Ipe300();
    ASSERT_EQ(Set_TSV_Section_Parts_Checked(1, &request, &data, name), 3);
    auto both = [](int v) { return v * 65536 + v; };
    data.options[SECCHK_OPT_PLASTIC] = both(3);
    data.options[SECCHK_OPT_CT] = both(1);
    data.options[SECCHK_OPT_ELASTIC] = both(4);
    data.options[SECCHK_OPT_ELEMENTS] = both(4096);
    std::string account;
    data.account = &account;
    const int result = Check_Section_With_Context(options, 0.0, 0.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, &request, name,
                                                  &data, 1.0, outs, 0, 1, nullptr, nullptr, &context);
    EXPECT_EQ(result, 0x700 | 0x4800 | 0x1000);
    EXPECT_EQ(context.method, 0x300000 | 0x1000);
    const double m_pl = 23.5 * (15.0 * 1.07 * (30.0 - 1.07) + 0.71 * (30.0 - 1.07) * (30.0 - 1.07) / 4.0) * 0.01;
    EXPECT_NEAR(r[SECCHK_OUT_M_GR], m_pl, 1e-3 * m_pl);
    EXPECT_NEAR(r[SECCHK_OUT_U], 100.0 / r[SECCHK_OUT_M_GR], 2e-3);
    EXPECT_EQ(context.tsv.state & TSV_STATE_VALID, TSV_STATE_VALID);
    EXPECT_NEAR(context.tsv.u, r[SECCHK_OUT_U], 0.0);
    EXPECT_EQ(r[SECCHK_OUT_GOVERNING], 0.0);  // a plastic method: no governing stress
    // U below 1 and elastic stresses below f_y: class 3 suffices.
    EXPECT_EQ(context.class_position, 2);
    EXPECT_GT(r[SECCHK_OUT_CT_INTERNAL] + r[SECCHK_OUT_CT_OUTSTAND], 0.0);
    EXPECT_NEAR(context.u_overall,
                std::max(r[SECCHK_OUT_U], std::max(r[SECCHK_OUT_CT_INTERNAL], r[SECCHK_OUT_CT_OUTSTAND])), 0.0);
    const std::string text = account;
    EXPECT_NE(text.find("Ausnutzung aus Laststeigerung der Teilschnittgrößen"), std::string::npos) << text;
    EXPECT_NE(text.find("   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, ¥ = "), std::string::npos) << text;

    // Twice the moment exceeds the limit: U above 1, class 2 demanded.
    (void)Check_Section_With_Context(options, 0.0, 0.0, 0.0, 0.0, 200.0, 0.0, 0.0, 0.0, &request, name, &data, 1.0,
                                     outs, 0, 1, nullptr, nullptr, &context);
    EXPECT_NEAR(r[SECCHK_OUT_U], 200.0 / m_pl, 5e-3);  // from the load increase
    EXPECT_EQ(context.class_position, 1);
}

TEST_F(Check, SymbolSetsByCodeSet)
{
    EXPECT_STREQ(Select_Section_Check_Symbols(1)->ct, "c/t");
    EXPECT_STREQ(Select_Section_Check_Symbols(0)->shear, "Q");
    EXPECT_STREQ(Get_Section_Check_Symbols()->bimoment, "M╬\\ð╬r");
    (void)Set_Section_Check_EN_Symbols(1);
    EXPECT_STREQ(Select_Section_Check_Symbols(0)->torsion, "T╬\\t╬r");
    EXPECT_STREQ(Select_Section_Check_Symbols(2)->warping, "T╬\\w╬r");
}

} // namespace

} } // namespace seccheck_test
