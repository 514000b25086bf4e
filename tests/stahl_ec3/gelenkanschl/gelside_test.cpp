// The verification of one side: which part checks run, the minima the side
// leaves in the result, the side headings of a two-sided connection, the
// required thickness from bearing and the capacity without loads.
#include "stahl_ec3/gelenkanschl/gelside.h"
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "tests/stahl_ec3/gelenkanschl/gelfix.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelside_test { namespace {

namespace {

using SideFixture = GelenkSideFixture;

// F_b,Rd of one M20 bolt on the IPE 400 web (t_w = 8.6, f_u = 360, γM2 = 1.25)
// with e_1 = e_2 = 0, p_1 = 60, p_2 = 80: α_b = 60/66 - 1/4, k_1 = 2.5.
const double FB_WEB = 2.5 * (60.0 / 66 - 0.25) * 360 * 20 * 8.6 / 1.25;

} // namespace

TEST_F(SideFixture, AbsentOrUnloadedSidesAreLeftAlone)
{
    r.min_v_rd[1] = r.min_v_rd[0] = 7;
    EXPECT_EQ(Check_Gelenkanschl_Side(&m, &r, 1, out.f, 2, 1, 1), CHECK_PASSED); // absent
    Load(0, 0.0009, -0.0009, 0.0005);
    r.my_ed[0] = 0.001;
    EXPECT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 2, 1, 1), CHECK_PASSED); // all within ±0.001
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(r.min_v_rd[0], 7.0);
    EXPECT_EQ(r.min_v_rd[1], 7.0);
}

TEST_F(SideFixture, EndPlateTakesItsMinimaFromTheMainBeam)
{
    Load(0, 50000, 200000);
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    EXPECT_NEAR(r.min_v_rd[0], 235 * 7.1 * 200 / std::sqrt(3.0), 1e-6); // the secondary beam's web governs
    EXPECT_EQ(r.min_v_rd[0], m.side[0].v_rd_ht);
    EXPECT_EQ(r.min_n_rd[0], m.side[0].n_rd_ht);
    EXPECT_GT(r.min_n_rd[0], 0.0);
    // One side: no side heading, no minimum section.
    EXPECT_FALSE(Has(lines, "Anschluss rechts")) << Joined(lines);
    EXPECT_FALSE(Has(lines, "Minimale Tragfähigkeit")) << Joined(lines);
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1);
}

TEST_F(SideFixture, BothSidesGetTheirHeadings)
{
    m.side[1] = m.side[0];
    Load(1, 0, -150000);
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 1, out.f, 1, 0, 0), CHECK_PASSED);
    End_OLI_Para(out.f);
    const std::string text = out.text();
    EXPECT_NE(text.find("Anschluss links"), std::string::npos) << text;
    // The side's group of bookmarks is opened and closed again.
    EXPECT_NE(text.find("#OLI_BOOKMARK"), std::string::npos) << text;
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1);
    EXPECT_GT(r.min_v_rd[1], 0.0);
    EXPECT_EQ(r.min_v_rd[0], 0.0);
}

TEST_F(SideFixture, CleatsWeldedToTheSecondaryBeamPointToTheWeldCheck)
{
    Cleats();
    Load(0, 0, 100000);
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Winkelschenkel am Nebenträger")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "s. Schweißnahtnachweis für den Anschluss des Nebenträgers an die Winkelschenkel"))
        << Joined(lines);
    EXPECT_EQ(r.min_v_rd[0], m.side[0].v_rd_ht);
}

TEST_F(SideFixture, AFailedPartCheckLeavesTheMinima)
{
    m.partial_factors.gamma_M2 = 0;
    m.side[1] = m.side[0];
    r.min_v_rd[0] = 7;
    Load(0, 0, 100000);
    EXPECT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_FAILED);
    EXPECT_EQ(r.min_v_rd[0], 7.0);
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1); // the side's group closed
}

TEST_F(SideFixture, OtherKindsTakeTheSmallerOfBothParts)
{
    // A seated beam runs no part check here: both parts are 0, nothing to print.
    m.kind = GELENKANSCHL_SEATED;
    m.side[0].v_rd_ht = 5;
    Load(0, 0, 100000);
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_EQ(r.min_v_rd[0], 0.0);
    EXPECT_FALSE(Has(Lines(), "Minimale Tragfähigkeit"));
}

// The text with each '*' as the print list's multiplication dot.
std::string dotted(const char *text)
{
    std::string s;
    for (const char *c = text; *c; ++c)
        s += *c == '*' ? std::string(OLI_Mult_Dot) : std::string(1, *c);
    return s;
}

TEST_F(SideFixture, RequiredThicknessFromBearing)
{
    // t_req = V·t_w/(n·F_b,Rd) with n = 6 bolts; below 3 mm it is 3 mm. The
    // requirement is printed rounded up (200·8.6/(6·81.62) = 3.5122 mm reads
    // 3.52), with its terms, which give it again.
    struct Case {
        double v, stored;
        const char *printed;
        bool continued;
    } cases[] = {
        {200000, 200000 * 8.6 / (6 * FB_WEB), "200.0*8.6/(6*81.62) = 3.52 mm", false},
        {100000, 3.0, "100.0*8.6/(6*81.62) = 1.76 mm", true},
        {0, 3.0, "0.0*8.6/(6*81.62) = 0.0 mm", false}, // with the decimals the value needs
    };
    for (const Case &c : cases) {
        m.side[0].t_req = 0;
        Calc_Required_Bearing_Thickness(&m, 0, c.v, out.f, 1);
        const std::vector<std::string> lines = Lines();
        EXPECT_NEAR(m.side[0].t_req, c.stored, 1e-9) << c.v;
        const std::string formula = "erf t\xCE\\u\xCEr = min V\xCE\\Rd,p\xCEr" + std::string(OLI_Mult_Dot) + "t/(6" +
                                    OLI_Mult_Dot + "F\xCE\\b,Rd\xCEr) = " + dotted(c.printed);
        EXPECT_TRUE(Has(lines, formula)) << Joined(lines);
        EXPECT_EQ(Has(lines, "  < 3.0 mm  \x88  erf t\xCE\\u\xCEr = 3.0 mm"), c.continued) << Joined(lines);
        EXPECT_TRUE(Has(lines, "\xCE_Erforderliche Blechdicke\xCEr aus Trägersteg (HT) mit Lochleibung:"))
            << Joined(lines);
    }
    // At a column flange the subscript names the flange of the side.
    m.ht_support = GELENKANSCHL_HT_FLANGE;
    Calc_Required_Bearing_Thickness(&m, 0, 200000, out.f, 1);
    EXPECT_TRUE(Has(Lines(), "erf t\xCE\\fu\xCEr"));
    // No bolts: no bearing resistance, t_req stays and the print says so.
    m.ht_support = GELENKANSCHL_HT_WEB;
    m.side[0].t_req = 4.5;
    m.side[0].ht_n_z = 0;
    Calc_Required_Bearing_Thickness(&m, 0, 200000, out.f, 1);
    EXPECT_EQ(m.side[0].t_req, 4.5);
    EXPECT_TRUE(Has(Lines(), "Fehler bei der Berechnung der erforderlichen Blechdicke"));
}

TEST_F(SideFixture, RequiredThicknessAHairAboveAStepFollowsFromItsTerms)
{
    // A web of 5.5 mm: F_b,Rd = 2.5·(60/66 - 0.25)·360·20·5.5/1.25 = 52.2 kN. V chosen so that
    // V·5.5/(6·52.2) lies a hair above 3.52: the requirement reads 3.53, and its printed terms,
    // worked out and rounded up at two decimals, must give 3.53 again (V rounded down at three
    // decimals gives 3.5200, which reads 3.52).
    m.ht_profile.t_w = 5.5;
    const double hairs[] = {3e-5, 3e-6, 1e-6};
    for (const double hair : hairs) {
        SCOPED_TRACE(hair);
        const double v = (3.52 + hair) * 6 * 52200 / 5.5;
        Calc_Required_Bearing_Thickness(&m, 0, v, out.f, 1);
        const std::vector<std::string> lines = Lines();
        const std::string head = "F\xCE\\b,Rd\xCEr) = ";
        int checked = 0;
        for (const std::string &l : lines) {
            const size_t at = l.find(head);
            if (at == std::string::npos || l.find("erf t") == std::string::npos)
                continue;
            const std::string terms = l.substr(at + head.size());
            const std::string format = "%lf" + std::string(OLI_Mult_Dot) + "%lf/(6" + OLI_Mult_Dot + "%lf) = %lf mm";
            double vp = 0, tp = 0, fp = 0, shown = 0;
            ASSERT_EQ(std::sscanf(terms.c_str(), format.c_str(), &vp, &tp, &fp, &shown), 4) << l;
            EXPECT_DOUBLE_EQ(shown, 3.53) << l;
            EXPECT_LE(vp, v * 0.001) << l; // V rounded down
            EXPECT_NEAR(std::ceil(vp * tp / (6 * fp) * 100 - 1e-9) / 100, 3.53, 1e-12) << l;
            ++checked;
        }
        EXPECT_EQ(checked, 1) << Joined(lines);
    }
}

TEST_F(SideFixture, RequiredThicknessInTheSideCheck)
{
    m.required_thickness_mode = 1;
    Load(0, 0, 200000);
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED);
    // The main beam's bearing is not a candidate; t_req comes from min V_Rd = V_Rd of the side.
    EXPECT_NEAR(m.side[0].t_req, std::fmax(3.0, m.side[0].v_rd_ht * 8.6 / (6 * FB_WEB)), 1e-9);
    EXPECT_FALSE(Has(Lines(), "Trägersteg (HT) mit Lochleibung╬r"));
}

TEST_F(SideFixture, CapacityWithoutLoads)
{
    // ECCS end plate: the main-beam check gives V_Rd and N_Rd without a load combination.
    m.eccs_design = 1;
    ASSERT_EQ(Calc_Gelenkanschl_Side_Capacity(&m, 0, 1, 0, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_GT(m.side[0].v_rd_ht, 0.0);
    EXPECT_GT(m.side[0].n_rd_ht, 0.0);
    // The required thickness is computed even when the main-beam check fails.
    m.required_thickness_mode = 1;
    m.side[0].ht_fastener.size = 99;
    m.side[0].t_req = 0;
    EXPECT_EQ(Calc_Gelenkanschl_Side_Capacity(&m, 0, 1, 0, out.f, 1, 0), CHECK_FAILED);
    EXPECT_TRUE(Has(Lines(), "Erforderliche Blechdicke"));
    // An absent side: nothing.
    EXPECT_EQ(Calc_Gelenkanschl_Side_Capacity(&m, 1, 1, 0, out.f, 1, 0), CHECK_PASSED);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SideFixture, KindsBoltedAtTheSecondaryBeam)
{
    // The bolts at the secondary beam: two rows at 40 + 70 mm, one column 40 mm from the plate's end.
    GelenkanschlSide &s = m.side[0];
    Copy_Fastener(&s.ht_fastener, &s.nt_fastener);
    s.nt_n_z = 2;
    s.nt_e_z0 = 40;
    s.nt_p_z[0] = 70;
    s.nt_n_x = 1;
    s.nt_e_x0 = 40;
    s.ecc[2] = 60;
    Load(0, 0, 50000);

    // A fin plate takes both minima from the secondary beam alone.
    m.kind = GELENKANSCHL_FIN_PLATE;
    Init_Plate(&s.fin_plate);
    Init_Material_Defaults(&s.fin_plate.mat);
    s.fin_plate.t = 10;
    s.fin_plate.b = 150;
    s.fin_plate.l = 100;
    s.v_rd_ht = 12345;
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED) << Joined(Lines());
    EXPECT_GT(s.v_rd_nt, 0.0);
    EXPECT_EQ(r.min_v_rd[0], s.v_rd_nt);
    EXPECT_EQ(r.min_n_rd[0], s.n_rd_nt);
    EXPECT_FALSE(Has(Lines(), "Minimale Tragfähigkeit"));

    // Angle cleats bolted on both legs: the smaller of both parts, printed as the minimum.
    Cleats();
    m.kind = GELENKANSCHL_CLEATS_BOLTED;
    ASSERT_EQ(Check_Gelenkanschl_Side(&m, &r, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    EXPECT_GT(s.v_rd_ht, 0.0);
    EXPECT_GT(s.v_rd_nt, 0.0);
    EXPECT_EQ(r.min_v_rd[0], std::fmin(s.v_rd_ht, s.v_rd_nt));
    EXPECT_TRUE(Has(lines, "Minimale Tragfähigkeit")) << Joined(lines);
    // Without a normal force only min V_Rd stands on the line, without the comma.
    char expected[64];
    std::snprintf(expected, sizeof expected, "min V\xCE\\Rd\xCEr = %.1lf kN", r.min_v_rd[0] * 0.001);
    bool alone = false;
    for (const auto &l : lines)
        alone = alone || l == expected;
    EXPECT_TRUE(alone) << Joined(lines);
}

} } // namespace gelside_test
