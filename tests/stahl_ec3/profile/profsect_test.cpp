// The general stress check of a profile section works its numbers out into
// its record: the stresses of a rolled I (as plates without fillets) under
// N and M_y against the hand's N/A + M·(h/2)/I, the c/t found whether it is
// reported or not, and the print from the record, whose account of the
// section check's steps needs no file of its own (none can be opened).
#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "material/stprof/stprofsec.h"
#include "stahl_ec3/profile/profelast.h"
#include "stahl_ec3/profile/profsect.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profsect_test { namespace {

// HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24) as a parametric rolled I.
SteelProfile he280a()
{
    return Rolled_I(PROFILE_H, 270, 280, 8, 13, 24);
}

SectionStressInput input_of(const SteelProfile &p, double N, double M_y, double V_z)
{
    SectionStressInput in{};
    in.definition = Calc_Profile_Section_Definition(&p, SECTION_FLAT_MODE_ELASTIC);
    in.ct_code = 1;
    in.check = 1;
    in.gamma = 1.0;
    in.forces[0] = N;
    in.forces[1] = M_y;
    in.forces[4] = V_z;
    in.report_u_sigma = 1;
    return in;
}

// Plates without fillets: A = 2·280·13 + 244·8 = 9232 mm²,
// I = (280·270³ - 272·244³)/12 = 129,996,229 mm⁴; N = -200 kN, M_y = 100 kNm:
// sigma = -21.66 ∓ 103.85 N/mm² at the outer fibres (z = ±135 mm), and
// without shear sigma_v = |sigma| at the compressed one: 125.51 N/mm²,
// U = 125.51/235 = 0.534.
TEST(SectionStress, RecordOfARolledIByHand)
{
    SteelProfile p = he280a();
    const double A = 2 * 280.0 * 13 + 244.0 * 8, I = (280.0 * 270 * 270 * 270 - 272.0 * 244 * 244 * 244) / 12.0;
    const double s_n = -200e3 / A, s_m = 100e6 * 135 / I;
    SectionStressInput in = input_of(p, -200.0, 100.0, 0.0);
    ASSERT_NE(in.definition, nullptr);
    const SectionStressResult r = Check_Section_Stress(in);
    EXPECT_EQ(r.answer & (SECTION_CHECK_MADE | SECTION_CHECK_NOT_VERIFIABLE), SECTION_CHECK_MADE);
    EXPECT_NEAR(r.sigma_max, s_n + s_m, 1e-3);
    EXPECT_NEAR(r.sigma_min, s_n - s_m, 1e-3);
    EXPECT_NEAR(r.sigma_v, 125.51, 0.01);
    EXPECT_NEAR(r.sigma_v, s_m - s_n, 1e-3);
    EXPECT_NEAR(std::fabs(r.v_max.z), 135.0, 1e-3); // at the compressed outer fibre
    EXPECT_NEAR(r.sv_rd, 235.0, 1e-9);
    EXPECT_NEAR(r.u_sigma, (s_m - s_n) / 235.0, 1e-6);
    EXPECT_TRUE(r.account.empty()); // not asked for

    // Shear in the web adds its tau where it is largest: sigma_v of the
    // governing point is (sigma² + 3·tau²)^1/2 of that point.
    const SectionStressResult v = Check_Section_Stress(input_of(p, -200.0, 100.0, 300.0));
    EXPECT_NEAR(v.v_max.sigma_v, std::sqrt(v.v_max.sigma * v.v_max.sigma + 3 * v.v_max.tau * v.v_max.tau), 1e-6);
    EXPECT_GE(v.sigma_v, r.sigma_v - 1e-9);

    // The c/t is found for the caller whether or not the check reports it.
    SectionStressInput compressed = input_of(p, -800.0, 0.0, 0.0);
    const SectionStressResult unreported = Check_Section_Stress(compressed);
    compressed.report_u_ct = 1;
    const SectionStressResult reported = Check_Section_Stress(compressed);
    EXPECT_EQ(unreported.u_ct, 0.0);
    EXPECT_GT(reported.u_ct, 0.1);
    EXPECT_EQ(unreported.u_ct_found, reported.u_ct);
    EXPECT_GT(reported.ct_eps, 0.0);
    EXPECT_EQ(unreported.ct_eps, reported.ct_eps);
    // Stresses only: no utilisation.
    compressed.check = 0;
    const SectionStressResult stresses = Check_Section_Stress(compressed);
    EXPECT_EQ(stresses.u, 0.0);
    EXPECT_EQ(stresses.u_ct_found, 0.0);
}

// Each check has its own working context: a check after another (a plastic
// one by partial internal forces of another section, with its account)
// finds what it finds alone, and prints the same.
TEST(SectionStress, TwoChecksInARowShareNothing)
{
    const SteelProfile p = he280a(), other = Rolled_I(PROFILE_I, 300, 150, 7.1, 10.7, 15);
    const SectionStressInput b = input_of(p, -200.0, 100.0, 300.0);
    const auto print = [](const SectionStressInput &in, const SectionStressResult &r) {
        return testutil::Written([&](FILE *f) { Print_Section_Stress(f, 1, in, r); });
    };
    const SectionStressResult alone = Check_Section_Stress(b);
    (void)print(b, alone);  // the list's paragraph open, as for the print compared with it
    const std::string alone_text = print(b, alone);

    SectionStressInput a = input_of(other, 150.0, 60.0, 200.0);
    a.definition = Calc_Profile_Section_Definition(&other, SECTION_FLAT_MODE_PLASTIC);
    ASSERT_NE(a.definition, nullptr);
    a.method = 1;
    a.report_u_ct = 1;
    a.account = 1;
    const SectionStressResult first = Check_Section_Stress(a);
    ASSERT_TRUE(first.answer & SECTION_CHECK_MADE);
    ASSERT_TRUE(first.methods & SECTION_CHECK_PARTIAL_FORCES);
    const SectionStressInput b_again = input_of(p, -200.0, 100.0, 300.0);
    const SectionStressResult after = Check_Section_Stress(b_again);
    EXPECT_EQ(after.answer, alone.answer);
    EXPECT_EQ(after.methods, alone.methods);
    EXPECT_EQ(after.class_index, alone.class_index);
    EXPECT_EQ(after.u_sigma, alone.u_sigma);
    EXPECT_EQ(after.sigma_v, alone.sigma_v);
    EXPECT_EQ(after.tsv.u, 0.0);  // nothing of the plastic check before
    EXPECT_TRUE(after.account.empty());
    EXPECT_EQ(print(b_again, after), alone_text);
}

// The profile's check under N, M_y and V_z with its print at level 2, the
// section check's account of its steps among its lines.
void print_check(const SteelProfile &p, FILE *file)
{
    ProfileStressInput in{};
    in.profile = &p;
    in.gamma = 1.0;
    in.check = 1;
    const double forces[8] = {-200.0, 100.0, 0.0, 0.0, 150.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 8; i++)
        in.forces[i] = forces[i];
    in.report_u_sigma = in.report_u_ct = 1;
    Print_Profile_Elastic_Stress(file, 2, Check_Profile_Elastic_Stress(in, true));
}

// Every descriptor below a lowered limit taken: no file can be opened (as
// when the temporary folder is full or none is left).
struct NoDescriptorLeft {
    rlimit old{};
    std::vector<int> taken;
    NoDescriptorLeft()
    {
        (void)getrlimit(RLIMIT_NOFILE, &old);
        rlimit low = old;
        low.rlim_cur = 256;
        if (setrlimit(RLIMIT_NOFILE, &low) != 0)
            return;
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
            taken.push_back(fd);
    }
    ~NoDescriptorLeft()
    {
        for (int fd : taken)
            close(fd);
        (void)setrlimit(RLIMIT_NOFILE, &old);
    }
};

TEST(SectionStress, ThePrintNeedsNoFileOfItsOwn)
{
    SteelProfile p = he280a();
    testutil::Capture first, plain, starved; // opened while descriptors are left
    // each of the two compared after a print of the same (the list's
    // paragraph open, the axes named)
    print_check(p, first.f);
    print_check(p, plain.f);
    {
        NoDescriptorLeft none;
        const int fd = open("/dev/null", O_RDONLY);
        EXPECT_LT(fd, 0) << "a descriptor is still left";
        if (fd >= 0)
            close(fd);
        print_check(p, starved.f);
    }
    const std::string text = plain.text();
    // the account of the section check's steps is there
    EXPECT_NE(text.find("Normalspannungen (elast.)"), std::string::npos) << text;
    EXPECT_NE(text.find("╠╬\\v╬r/╠╬\\vR,d╬r = "), std::string::npos) << text;
    EXPECT_EQ(starved.text(), text);
    // the design value of the comparison stress reads one way: as in its
    // relations (235.00), never 235.0 beside them
    EXPECT_NE(text.find("zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.00 N/mm²\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("235.0 N"), std::string::npos) << text;
}

} } // namespace profsect_test
