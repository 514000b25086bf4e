// The main beam's web in bearing from both sides: the end plate's sum of the
// two sides' utilisations, the angle cleats' per-bolt sums, what does not
// apply, and the print.
#include "stahl_ec3/gelenkanschl/geltwoside.h"
#include "tests/stahl_ec3/gelenkanschl/gelfix.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geltwoside_test { namespace {

namespace {

struct TwoSided : GelenkSideFixture {
    GelenkanschlRecord rec;
    void SetUp() override
    {
        GelenkSideFixture::SetUp();
        std::memset(&rec, 0, sizeof rec);
        m.side[1] = m.side[0];
        rec.model = m;
    }
    GelenkanschlModel &M() { return rec.model; }
    // Works the check out into r and prints it at the level.
    TwoSidedHtBearing Run(int level)
    {
        const TwoSidedHtBearing k = Check_Two_Sided_HT_Bearing(&rec, &r);
        Print_Two_Sided_HT_Bearing(out.f, level, k);
        return k;
    }
};

} // namespace

TEST_F(TwoSided, EndPlateAddsBothSides)
{
    // V_z,Ed = 100 kN on both sides against 250 and 200 kN: 0.400 + 0.500 = 0.900, ok.
    M().side[0].side_extra_results[3] = 250000;
    M().side[1].side_extra_results[3] = 200000;
    M().side[0].ht_bearing_number = M().side[1].ht_bearing_number = 3;
    Load(0, 0, 100000);
    Load(1, 0, -100000);
    EXPECT_TRUE(Run(1).applies);
    EXPECT_NEAR(r.u_ht_extra, 0.9, 1e-12);
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> expected = {
        "\xCE_beidseitiger Anschluss am Hauptträger\xCEr:",
        "Trägersteg (HT) mit Lochleibung:",
        "U\xCE\\b\xCEr = V\xCE\\Ed\xCEr/V\xCE\\Rd,3,links\xCEr + V\xCE\\Ed\xCEr/V\xCE\\Rd,3,rechts\xCEr = 0.500 + 0.400 = "
        "0.900",
        "Nachweis: \xCEtmax U\xCE\\b\xCEr = 0.900  <  1  " + std::string(Get_OLI_Ok()),
    };
    EXPECT_EQ(lines, expected) << Joined(lines);

    // A sum of 1 passes; 0.04 % above it fails and shows its fourth digit.
    M().side[1].side_extra_results[3] = 100000 / 0.6;
    EXPECT_TRUE(Run(1).applies);
    EXPECT_EQ(r.u_ht_extra, 1.0);
    EXPECT_TRUE(Has(Lines(), "max U\xCE\\b\xCEr = 1.000  \xF3  1  " + std::string(Get_OLI_Ok())));
    M().side[1].side_extra_results[3] = 100000 / 0.6004;
    EXPECT_TRUE(Run(1).applies);
    EXPECT_NEAR(r.u_ht_extra, 1.0004, 1e-12);
    const std::vector<std::string> over = Lines();
    EXPECT_TRUE(Has(over, "max U\xCE\\b\xCEr = 1.0004  >  1  " + std::string(Get_OLI_Not_Ok()))) << Joined(over);

    // A loaded side without a bearing resistance cannot be judged.
    M().side[1].side_extra_results[3] = 0;
    EXPECT_TRUE(Run(1).applies);
    EXPECT_EQ(r.u_ht_extra, -1.0);
    EXPECT_TRUE(Has(Lines(), Get_OLI_Not_Ok()));
}

TEST_F(TwoSided, CleatsAddBoltByBolt)
{
    // Two rows of four bolts: two bolts per row and side, four bolts in the loop.
    M().kind = GELENKANSCHL_CLEATS_BOLTED;
    M().side[0].ht_n_z = 2;
    M().side[0].ht_n_x = 4;
    const double z0[] = {0.3, 0.2, 0.1, 0.45}, z1[] = {0.3, 0.2, 0.1, 0.55};
    for (int i = 0; i < 4; ++i) {
        M().side[0].bolt_bearing_z[i] = z0[i];
        M().side[1].bolt_bearing_z[i] = z1[i];
        M().side[0].bolt_bearing_y[i] = M().side[1].bolt_bearing_y[i] = 0.1;
    }
    M().side[0].bolt_bearing_z[4] = 5; // beyond the connection's bolts: not read
    const TwoSidedHtBearing k = Run(2);
    EXPECT_TRUE(k.applies);
    EXPECT_EQ(r.u_ht_extra, 1.0); // 0.45 + 0.55: at the limit, passes
    ASSERT_EQ(k.bolts.size(), 4u);
    EXPECT_EQ(k.bolts[3].number, 4);
    EXPECT_EQ(k.bolts[3].uz_side[1], 0.55);
    EXPECT_NEAR(k.bolts[3].uz, 1.0, 1e-12);
    EXPECT_NEAR(k.bolts[3].u, 1.0, 1e-12); // the larger direction without the ECCS rules
    EXPECT_NEAR(k.bolts[0].uy, 0.2, 1e-12);
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "vertikal: \xCEtU\xCE\\b,z,1\xCEr = 0.300 + 0.300 = 0.600")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "horizontal: \xCEtU\xCE\\b,y,4\xCEr = 0.100 + 0.100 = 0.200")) << Joined(lines);
    EXPECT_FALSE(Has(lines, "Schraube 5")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "\xCE" "B\xCE_beidseitiger Anschluss am Hauptträger\xCEr:")) << Joined(lines);

    // One bolt that cannot be judged from one side makes the whole check fail.
    M().side[1].bolt_bearing_y[2] = -1;
    EXPECT_TRUE(Run(1).applies);
    EXPECT_EQ(r.u_ht_extra, -1.0);
    lines = Lines();
    EXPECT_TRUE(Has(lines, "Schraube 3: \xCEtU\xCE\\b,z,3\xCEr = 0.200\xCEt" + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
    EXPECT_TRUE(Has(lines, "max U\xCE\\b\xCEr = -1.000  <  1  " + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
}

TEST_F(TwoSided, BoltsBeyondTheStoredOnesCannotBeJudged)
{
    // 16 rows of two bolts per side: 32 bolts, of which each side stores 30.
    M().kind = GELENKANSCHL_CLEATS_BOLTED;
    M().side[0].ht_n_z = 16;
    M().side[0].ht_n_x = 4;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < GELENKANSCHL_BEARING_BOLTS; ++i)
            M().side[s].bolt_bearing_z[i] = M().side[s].bolt_bearing_y[i] = 0.1;
    const TwoSidedHtBearing k = Run(1);
    ASSERT_EQ(k.bolts.size(), 32u);
    EXPECT_TRUE(k.bolts[29].determined);
    EXPECT_NEAR(k.bolts[29].u, 0.2, 1e-12);
    EXPECT_FALSE(k.bolts[30].determined);
    EXPECT_FALSE(k.bolts[31].determined);
    EXPECT_EQ(r.u_ht_extra, -1.0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Schraube 31: \xCEt" + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
    EXPECT_TRUE(Has(lines, "max U\xCE\\b\xCEr = -1.000  <  1  " + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
}

TEST_F(TwoSided, DoesNotApply)
{
    struct Case {
        const char *what;
        void (*set)(GelenkanschlRecord *);
    } cases[] = {
        {"one side", [](GelenkanschlRecord *g) { g->model.side[1].present = 0; }},
        {"column flange", [](GelenkanschlRecord *g) { g->model.ht_support = GELENKANSCHL_HT_FLANGE; }},
        {"fin plate", [](GelenkanschlRecord *g) { g->model.kind = GELENKANSCHL_FIN_PLATE; }},
        {"seated", [](GelenkanschlRecord *g) { g->model.kind = GELENKANSCHL_SEATED; }},
    };
    for (const Case &c : cases) {
        SetUp();
        c.set(&rec);
        r.u_ht_extra = 0.25;
        Load(0, 0, 100000);
        EXPECT_FALSE(Run(2).applies) << c.what;
        EXPECT_EQ(r.u_ht_extra, 0.25) << c.what;
        EXPECT_TRUE(Lines().empty()) << c.what;
    }
    EXPECT_FALSE(Check_Two_Sided_HT_Bearing(&rec, nullptr).applies);
}

TEST_F(TwoSided, EccsCleatsCombineBothDirectionsPerBolt)
{
    // One bolt per side in one row, each side leaving U_z = U_y = 0.45 at it.
    M().kind = GELENKANSCHL_CLEATS_BOLTED;
    M().side[0].ht_n_z = 1;
    M().side[0].ht_n_x = 2;
    for (int s = 0; s < 2; ++s)
        M().side[s].bolt_bearing_z[0] = M().side[s].bolt_bearing_y[0] = 0.45;
    // Under the ECCS rules as in the one-sided check: ((0.45 + 0.45)² + (0.45 + 0.45)²)^1/2 = 1.273.
    M().eccs_design = 1;
    EXPECT_TRUE(Run(2).applies);
    EXPECT_NEAR(r.u_ht_extra, 0.9 * std::sqrt(2.0), 1e-12);
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "vertikal: \xCEtU\xCE\\b,z,1\xCEr = 0.450 + 0.450 = 0.900")) << Joined(lines);
    EXPECT_TRUE(
        Has(lines,
            "gesamt: \xCEtU\xCE\\b,1\xCEr = (U\xCE\\b,z,1\xCEr\xFD + U\xCE\\b,y,1\xCEr\xFD)\xCE/1/2\xCEr = 1.273"))
        << Joined(lines);
    EXPECT_TRUE(Has(lines, "max U\xCE\\b\xCEr = 1.273  >  1  " + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
    // At level 1 the bolt's line ends with its combined value.
    EXPECT_TRUE(Run(1).applies);
    lines = Lines();
    EXPECT_TRUE(
        Has(lines,
            "Schraube 1: \xCEtU\xCE\\b,z,1\xCEr = 0.900\xCEtU\xCE\\b,y,1\xCEr = 0.900\xCEtU\xCE\\b,1\xCEr = 1.273"))
        << Joined(lines);

    // Without the ECCS rules each direction is judged alone: 0.900, ok.
    M().eccs_design = 0;
    EXPECT_TRUE(Run(2).applies);
    EXPECT_NEAR(r.u_ht_extra, 0.9, 1e-12);
    lines = Lines();
    EXPECT_FALSE(Has(lines, "gesamt:")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "max U\xCE\\b\xCEr = 0.900  <  1  " + std::string(Get_OLI_Ok()))) << Joined(lines);
}

} } // namespace geltwoside_test
