// The parts bolted to the secondary beam: a fin plate and a pair of cleats
// on an IPE 300, checked against hand calculations to EN 1993-1-8, the ECCS
// rules with the plastic redistribution of the fin plate, the normal force,
// and the input the checks refuse.
#include "stahl_ec3/gelenkanschl/ntbolt/ntbolted.h"
#include "material/bolt/fasttab.h"

#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include "tests/stahl_ec3/gelenkanschl/checkout.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ntbolted_test { namespace {

namespace {

// Hand calculation shared by the cases (N, mm): S235 (f_y 235, f_u 360),
// γM0 1.0, γM2 1.25; IPE 300: t_w 7.1, h 300, A_v 2568 mm², z_s 150; bolts
// M20 8.8 with the thread in the shear plane, d_0 = 22, F_v,Rd =
// 0.6·800·245/1.25 = 94.08 kN; two rows e_z,0 40, p_z 70 and one column
// e_x,0 40 in a part 150 mm deep and 100 mm long, ü_o 75 (the part centred on
// the beam), gap s 10, the main-beam face 4.3 mm from its axis.
//
// Bolt forces under V_z,Ed = 100 kN at y = 100 + 4.3: the group's centroid
// lies at (40, 75), M' = 64.3 mm · 100 kN = 6.43 kNm, I_p = 2·35² = 2450 mm²,
// T_z = 50 kN, T_y = 6.43e6·35/2450 = 91.857 kN, T = 104.584 kN per bolt.
struct Side {
    GelenkanschlModel model;
    GelenkanschlResult result;
};

void fill_side(Side &t, int kind)
{
    ASSERT_EQ(Set_Test_NT_Side(&t.model, &t.result, kind), CHECK_PASSED);
}

CheckOutcome run(Side &t, int level = 2, int intermediate = 1, int explanation = 0)
{
    CheckOutcome out{CHECK_PASSED, ""};
    out.text = testutil::Written([&](FILE *f) {
        out.result = Calc_NT_Bolted_Resistance(&t.model, &t.result, 0, f, level, intermediate, explanation);
        End_OLI_Para(f);
    });
    return out;
}

// The value in kN of the total line of resistance k ("V" or "N"); NaN when
// the print holds none.
double total(const std::string &text, const char *sym, int k)
{
    std::string key = std::string("gesamt:  ") + sym + "╬\\Rd," + std::to_string(k) + "╬r";
    size_t at = text.find(key);
    if (at == std::string::npos && std::string(sym) == "V") // V_Ed/U at this load
        at = text.find("Querkraft durch Ausnutzung bei dieser Last:  (V╬\\Ed╬r/U)╬\\" + std::to_string(k) + "╬r");
    if (at == std::string::npos)
        return NAN;
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    // The first value in kN (the parts of an ECCS resistance follow it).
    size_t kn = line.find(" kN");
    size_t eq = kn == std::string::npos ? kn : line.rfind(" = ", kn);
    if (eq == std::string::npos)
        return NAN;
    return std::atof(line.c_str() + eq + 3);
}

} // namespace

TEST(NtBoltedResistance, FinPlateByHand)
{
    // V_Rd,1 bolts: 100 / (104.584/94.08) = 89.96 kN
    // V_Rd,2 bearing of the plate (t 10): F_b,z = 2.5·(40/66)·360·20·10/1.25 =
    //   87.27 kN (top bolt: e_1 40, p_1 70); horizontally one bolt in the
    //   direction of the force of a single-lap joint: F_b,y = 1.5·360·20·10/1.25
    //   = 86.40 kN (EN 1993-1-8, 3.6.1(10)); max(50/87.27, 91.857/86.40) =
    //   1.0632 ⇒ 94.06 kN
    // V_Rd,3 gross shear: 235·10·150/√3 = 203.52 kN
    // V_Rd,4 block tearing: b_net = 40 - 11 = 29, h_net = 40 - 11 + 70 - 22 =
    //   77: 0.5·290·360/1.25 + 770·235/√3 = 146.23 kN
    // V_Rd,5 bending and shear: at b' = s = 10 with the torsion of e_y =
    //   (10 + 7.1)/2 = 8.55 mm on W_t = 10²·150/3 = 5000 mm³: 79.02 kN; shear
    //   alone 2/3·1500·235/√3 = 135.68 kN; at the bolt column (b' = 60) with
    //   the lower hole deducted: W_el,net = 30707.7 mm³ ⇒ 66.23 kN, A_net 1280
    //   mm² ⇒ 115.78 kN; the minimum 66.23 kN governs
    // V_Rd,6 bearing of the web (t_w 7.1): vertical inner (α 70/66 - 1/4):
    //   82.88 kN, horizontal the single-lap limit 1.5·360·20·7.1/1.25 = 61.34 kN;
    //   91.857/61.34 = 1.4974 ⇒ 66.78 kN
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    CheckOutcome out = run(t);
    ASSERT_EQ(out.result, CHECK_PASSED) << out.text;
    EXPECT_DOUBLE_EQ(total(out.text, "V", 1), 89.9) << out.text;
    EXPECT_DOUBLE_EQ(total(out.text, "V", 2), 94.0);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 3), 203.5);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 4), 146.2);
    EXPECT_TRUE(Contains(out.text, "V╬\\Rd,4╬r = V╬\\eff,Rd╬r = 146.2 kN\n")) << "one plate: no factor";
    EXPECT_DOUBLE_EQ(total(out.text, "V", 5), 66.2);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 6), 66.7);
    EXPECT_NEAR(t.model.side[0].v_rd_nt, 66229.9, 1.0);
    EXPECT_TRUE(Contains(out.text, "min V╬\\Rd,F╬r╬B = V╬\\Rd,5╬r")) << out.text;
    // The largest bolt utilisation: the web in horizontal bearing.
    EXPECT_NEAR(t.result.u_shear[0], 91857.14 / 61344.0, 1e-4);
    EXPECT_EQ(t.model.side[0].n_rd_nt, 0.0);
}

TEST(NtBoltedResistance, CleatsByHand)
{
    // Two legs L 100 x 10 (n = 2): every resistance of the cleats doubles.
    // V_Rd,1 = 2·89.96 = 179.91 kN; V_Rd,2 = 2·95.01 = 190.02 kN; V_Rd,3 =
    // 2·203.52 = 407.03 kN; V_Rd,4 = 2·146.23 = 292.46 kN; V_Rd,5: the gap s =
    // 10 < t + r = 22 drops the torsion, at the bolt column 120.27 kN and the
    // shear of the net section 115.78 kN: 2·115.78 = 231.56 kN; V_Rd,6 the web
    // in bearing (e_1 = 100 - 10 - 40 = 50: F_b,y = 2.5·(50/66)·360·20·7.1/1.25
    // = 77.45 kN; 91.857/77.45 = 1.186) 84.32 kN governs.
    Side t;
    fill_side(t, GELENKANSCHL_CLEATS_BOLTED);
    CheckOutcome out = run(t);
    ASSERT_EQ(out.result, CHECK_PASSED) << out.text;
    EXPECT_TRUE(Contains(out.text, "Winkelschenkel am Nebenträger"));
    EXPECT_DOUBLE_EQ(total(out.text, "V", 1), 179.9) << out.text;
    EXPECT_DOUBLE_EQ(total(out.text, "V", 2), 190.0);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 3), 407.0);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 4), 292.4);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 5), 231.5);
    EXPECT_DOUBLE_EQ(total(out.text, "V", 6), 84.3);
    EXPECT_NEAR(t.model.side[0].v_rd_nt, 84320.7, 1.0);
    EXPECT_TRUE(Contains(out.text, "min V╬\\Rd,a1╬r╬B = V╬\\Rd,6╬r"));
    EXPECT_TRUE(Contains(out.text, "= 2╬/.╬rV╬\\Rd╬r = 407.0 kN")) << "the print shows the factor of two legs";
    EXPECT_TRUE(Contains(out.text, "V╬\\Rd,4╬r = 2╬/.╬rV╬\\eff,Rd╬r = 292.4 kN"));
    // The net section at the bolt column, cm³ as the print font's raised 3 (byte 0xFA).
    EXPECT_TRUE(Contains(out.text, "Querschnittswerte bei Lochabzug:  W╬\\el╬r = 30.71 cm\xFA,  A = 12.80 cm²"))
        << out.text;
}

TEST(NtBoltedResistance, EccsCleatBearingIsTheResultant)
{
    // Under ECCS a bolt's bearing utilisation is (U_z² + U_y²)^1/2 for cleats as for a fin plate
    // (the forces of the fin plate case): the legs 100/(0.5729²/4 + 1.0525²/4)^1/2 = 2·83.448 =
    // 166.896 kN (printed 166.8), the web 100/(0.6033² + 1.186²)^1/2 = 75.15 kN. Both are resistances: twice
    // the load gives the same values.
    for (double v : {100e3, 200e3}) {
        SCOPED_TRACE(v);
        Side t;
        fill_side(t, GELENKANSCHL_CLEATS_BOLTED);
        t.model.eccs_design = 1;
        t.result.vz_ed[0] = v;
        CheckOutcome out = run(t);
        EXPECT_DOUBLE_EQ(total(out.text, "V", 2), 166.8) << out.text;
        EXPECT_DOUBLE_EQ(total(out.text, "V", 8), 75.1) << out.text;
        EXPECT_TRUE(Contains(out.text, "max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²)╬/1/2╬r,")) << out.text;
        EXPECT_FALSE(Contains(out.text, "max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²),")) << out.text;
        EXPECT_NEAR(t.result.u_shear[0], v / 75150.0, 0.001 * v / 75150.0);
    }
}

// v rounded at the decimals of the printed c reads c.
bool reads_as(double v, const std::string &c)
{
    const size_t dot = c.find('.');
    const int d = dot == std::string::npos ? 0 : (int)(c.size() - dot - 1);
    return !c.empty() && std::fabs(v - std::atof(c.c_str())) <= 0.5 * std::pow(10.0, -d) * (1 + 1e-9);
}

TEST(NtBoltedResistance, EccsBearingRootFollowsFromItsPrintedTerms)
{
    // A bolt's U_i = (U_z,i² + U_y,i²)^1/2 and the total max U_i, each as its printed U_z,i and U_y,i give
    // it (0.476 and 0.357 give 0.5950, never a printed 0.594). The legs at 100 kN by hand:
    // (0.5729²/4 + 1.0525²/4)^1/2 = 0.5992.
    const std::regex brief("U\xCE\\\\z,\\d+\xCEr = ([0-9.]+),.*U\xCE\\\\y,\\d+\xCEr = ([0-9.]+),  \xCEtU\xCE\\\\\\d+\xCEr = "
                           "([0-9.]+)");
    const std::regex part("(vertikal|horizontal): .*F\xCE\\\\b,Rd\xCEr\\) = ([0-9.]+),");
    const std::regex total("max \\(U\xCE\\\\y,i\xCEr\xFD \\+ U\xCE\\\\z,i\xCEr\xFD\\)\xCE/1/2\xCEr = ([0-9.]+)");
    int roots = 0, totals = 0, longer = 0;
    for (double v : {100e3, 61.7e3, 137.3e3, 181.9e3}) {
        for (int level : {1, 2}) {
            SCOPED_TRACE(testing::Message() << v << " N, level " << level);
            Side t;
            fill_side(t, GELENKANSCHL_CLEATS_BOLTED);
            t.model.eccs_design = 1;
            t.result.vz_ed[0] = v;
            const CheckOutcome out = run(t, level, 1);
            double uz = 0.0, largest = 0.0;
            std::smatch m;
            for (const std::string &l : testutil::Lines_Of(out.text)) {
                if (std::regex_search(l, m, brief)) {
                    EXPECT_TRUE(reads_as(std::hypot(std::stod(m[1]), std::stod(m[2])), m[3])) << l;
                    ++roots;
                } else if (std::regex_search(l, m, part)) {
                    longer += m[2].length() > 5; // more than three decimals
                    if (m[1] == "vertikal")
                        uz = std::stod(m[2]);
                    else
                        largest = std::max(largest, std::hypot(uz, std::stod(m[2])));
                } else if (std::regex_search(l, m, total)) {
                    EXPECT_TRUE(reads_as(largest, m[1])) << l << "\n" << out.text;
                    ++totals;
                    largest = 0.0;
                }
            }
            if (v == 100e3 && level == 1) {
                EXPECT_TRUE(Contains(out.text, "\xCEtU\xCE\\1\xCEr = 0.599")) << out.text;
            }
        }
    }
    EXPECT_GE(roots, 8);
    EXPECT_GE(totals, 4);
    // some terms need a fourth decimal: three would not give their printed root
    EXPECT_GT(longer, 0);
}

TEST(NtBoltedResistance, EccsFinPlateRedistribution)
{
    // ECCS: V_Rd,2 = 100/(0.5729² + 1.0525²)^1/2 = 83.45 kN (no single-lap
    // limit); V_Rd,3 = 203.52/1.27 = 160.25 kN; z = 60 mm, b_F = 150 < 2.73·z
    // = 163.8 mm: V_Rd,6 = 10·150²/6·235/60 = 146.88 kN, z_F = 60 <= 10/0.15:
    // V_Rd,7 = V_Rd,6; the web in bearing V_Rd,8 = 100/(0.6033² + 1.186²)^1/2 =
    // 75.15 kN governs, a ductile mode.
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.eccs_design = 1;
    CheckOutcome ok = run(t);
    ASSERT_EQ(ok.result, CHECK_PASSED) << ok.text;
    EXPECT_DOUBLE_EQ(total(ok.text, "V", 2), 83.4) << ok.text;
    EXPECT_DOUBLE_EQ(total(ok.text, "V", 3), 160.2);
    EXPECT_DOUBLE_EQ(total(ok.text, "V", 6), 146.8);
    EXPECT_DOUBLE_EQ(total(ok.text, "V", 7), 146.8);
    EXPECT_DOUBLE_EQ(total(ok.text, "V", 8), 75.1);
    EXPECT_NEAR(t.model.side[0].v_rd_nt, 75150.0, 20.0);
    EXPECT_TRUE(Contains(ok.text, "Sicherstellung der plastischen Umlagerungsfähigkeit"));

    // Bolts 4.6: F_v,Rd = 47.04 kN, V_Rd,1 = 44.98 kN governs, a brittle mode.
    Set_Bolt_Class(&t.model.side[0].nt_fastener, BoltClass::Bc_4_6);
    ASSERT_EQ(Check_Fastener(&t.model.side[0].nt_fastener, nullptr, 0), CHECK_PASSED);
    t.result = GelenkanschlResult{};
    t.result.vz_ed[0] = 100e3;
    CheckOutcome bad = run(t);
    EXPECT_EQ(bad.result, CHECK_FAILED);
    EXPECT_EQ(t.model.side[0].v_rd_nt, -1.0);
    EXPECT_EQ(t.result.u_shear[0], 0.0);
    EXPECT_TRUE(t.result.result_flags & GELENKANSCHL_RESULT_NO_REDISTRIBUTION);
    EXPECT_TRUE(Contains(bad.text, "V╬\\Rd,F╬r = V╬\\Rd,1╬r = 45.0 kN")) << bad.text;

    // Ignored ECCS conditions: reported, the resistance stays as computed.
    t.model.ignore_eccs_conditions = 1;
    t.result = GelenkanschlResult{};
    t.result.vz_ed[0] = 100e3;
    CheckOutcome ignored = run(t);
    EXPECT_EQ(ignored.result, CHECK_PASSED) << ignored.text;
    EXPECT_NEAR(t.model.side[0].v_rd_nt, 44980.0, 10.0);
    EXPECT_TRUE(Contains(ignored.text, "Plastische Umlagerungsfähigkeit nicht gewährleistet !!"));
    EXPECT_FALSE(t.result.result_flags & GELENKANSCHL_RESULT_NO_REDISTRIBUTION);

    // A plate deeper than 2.73·z is not limited in bending, nor in buckling.
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.eccs_design = 1;
    t.model.side[0].fin_plate.b = 170.0;
    CheckOutcome deep = run(t);
    EXPECT_TRUE(Contains(deep.text, "V╬\\Rd,6╬r = ý")) << deep.text;
    EXPECT_TRUE(Contains(deep.text, "V╬\\Rd,7╬r = V╬\\Rd,6╬r = ý")) << deep.text;
}

TEST(NtBoltedResistance, NormalForce)
{
    // Without the ECCS rules the bolts carry both forces: N_Ed = 50 kN adds
    // T_y = -25 kN to each bolt, the lower one takes T = ((25 + 91.857)² +
    // 50²)^1/2 = 127.10 kN, U = 127.10/94.08 = 1.3510: V_Rd,1 = 74.02 kN and,
    // with the same utilisation, N_Rd,1 = 50/1.3510 = 37.01 kN.
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.result.n_ed[0] = 50e3;
    CheckOutcome tension = run(t, 2, 1, 1);
    EXPECT_DOUBLE_EQ(total(tension.text, "V", 1), 74.0) << tension.text;
    // N adds to the bolts' forces, so that U does not grow in proportion to
    // V: V_Ed/U holds at this load only and is named so, as is the minimum
    // whose member it is; the plate's shear stays a resistance.
    EXPECT_TRUE(Contains(tension.text,
                         "Querkraft durch Ausnutzung bei dieser Last:  (V╬\\Ed╬r/U)╬\\1╬r = V╬\\1,Ed╬r / max "
                         "U╬\\i╬r = "))
        << tension.text;
    EXPECT_FALSE(Contains(tension.text, "gesamt:  V╬\\Rd,1╬r"));
    EXPECT_TRUE(Contains(tension.text, "Querkraft durch Ausnutzung bei dieser Last: min (V╬\\Ed╬r╬B/U)╬\\"));
    EXPECT_TRUE(t.model.side[0].v_rd_nt_quotient);
    EXPECT_TRUE(Contains(tension.text, "Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r"));
    EXPECT_DOUBLE_EQ(total(tension.text, "N", 1), 37.0);
    // N_Rd,3 net section: 0.9·10·(150 - 2·22)·360/1.25 = 274.75 kN.
    EXPECT_DOUBLE_EQ(total(tension.text, "N", 3), 274.7);
    // N_Rd,4 block torn out towards the free end, rows symmetric (centric):
    // tension across the rows 10·(70 - 22)·360/1.25 = 138.24 kN, shear along
    // the two planes beside the outer rows 2·10·(40 - 11)·235/√3 = 78.70 kN:
    // 216.94 kN.
    EXPECT_DOUBLE_EQ(total(tension.text, "N", 4), 216.9);
    EXPECT_TRUE(Contains(tension.text, "A╬\\nv╬r = 2╬/.╬rt╬\\p╬r╬/.╬rb╬\\net╬r = 5.80 cm²")) << tension.text;
    // N_Rd,5 bending by e_y = 8.55 mm: 235 / (1/1500 + 8.55/2500) = 57.50 kN.
    EXPECT_DOUBLE_EQ(total(tension.text, "N", 5), 57.5);
    EXPECT_TRUE(Contains(tension.text, "Erläuterung:")) << "the explanation option";
    EXPECT_TRUE(Contains(tension.text, "Berechnung der Abschertragfähigkeit s. Querkrafttragfähigkeit"));
    EXPECT_TRUE(Contains(tension.text, "Fahnenblech mit Zug (Netto)"));
    EXPECT_GT(t.model.side[0].n_rd_nt, 0.0);
    EXPECT_LE(t.model.side[0].n_rd_nt, 37008.9 + 1.0);
    EXPECT_TRUE(Contains(tension.text, "Normalkrafttragfähigkeit: min N"));

    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.result.n_ed[0] = -5e3;
    CheckOutcome compression = run(t);
    EXPECT_TRUE(Contains(compression.text, "Normalkrafttragfähigkeit")) << compression.text;
    EXPECT_TRUE(Contains(compression.text, "Fahnenblech mit Druck"));
    EXPECT_TRUE(Contains(compression.text, "Drucktragfähigkeit: min N"));

    // ECCS: the shear force only adds its moment V_z,Ed·e (e = 60 mm) to the
    // bolt group under N: T_y = 25 + 6.0e6·35/2450 = 110.71 kN, U =
    // 110.71/94.08 = 1.1768, N_Rd,1 = 50/1.1768 = 42.49 kN; the net section
    // with γMu = 1.1: 0.9·10·106·360/1.1 = 312.22 kN.
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.eccs_design = 1;
    t.model.side[0].ecc[0] = 60.0;
    t.result.n_ed[0] = 50e3;
    CheckOutcome eccs = run(t);
    EXPECT_TRUE(Contains(eccs.text, "Sicherheitsbeiwerte: Schrauben und Lochleibung └╬\\M2╬r = 1.25,  "
                                    "Nettoquerschnitte └╬\\Mu╬r = 1.10"))
        << eccs.text;
    EXPECT_DOUBLE_EQ(total(eccs.text, "N", 1), 42.4);
    EXPECT_DOUBLE_EQ(total(eccs.text, "N", 3), 312.2);

    // A normal force below 0.01 N is none.
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.result.n_ed[0] = 0.005;
    (void)run(t);
    EXPECT_EQ(t.model.side[0].n_rd_nt, 0.0);
}

TEST(NtBoltedResistance, SidesAndKindsNotChecked)
{
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.side[0].present = 0;
    t.model.side[0].v_rd_nt = 123.0;
    CheckOutcome absent = run(t);
    EXPECT_EQ(absent.result, CHECK_PASSED);
    EXPECT_EQ(t.model.side[0].v_rd_nt, 123.0);
    EXPECT_EQ(absent.text.find("Querkraft"), std::string::npos);

    fill_side(t, GELENKANSCHL_END_PLATE);
    CheckOutcome end_plate = run(t);
    EXPECT_EQ(end_plate.result, CHECK_PASSED);
    EXPECT_EQ(end_plate.text.find("Querkraft"), std::string::npos);

    // Cleats welded to a hollow beam: checked as bolted cleats (a tee stem
    // without bolts that limits nothing), the kind given back.
    fill_side(t, GELENKANSCHL_CLEATS_WELDED);
    t.model.side[0].nt_profile.type = PROFILE_RHS;
    CheckOutcome hollow = run(t);
    EXPECT_EQ(hollow.result, CHECK_PASSED) << hollow.text;
    EXPECT_EQ(t.model.kind, GELENKANSCHL_CLEATS_WELDED);
    EXPECT_EQ(t.model.side[0].v_rd_nt, 1e20);
    EXPECT_TRUE(Contains(hollow.text, "T-Steg am Nebenträger"));
    EXPECT_TRUE(Contains(hollow.text, "Anschluss des Hohlprofils"));

    // Shear of 0.005 N is none: the shear part is skipped.
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.result.vz_ed[0] = 0.005;
    CheckOutcome none = run(t);
    EXPECT_EQ(none.result, CHECK_PASSED);
    EXPECT_EQ(none.text.find("Querkrafttragfähigkeit"), std::string::npos);
}

TEST(NtBoltedResistance, EccentricShearOnOneBoltFails)
{
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.side[0].nt_n_z = 1;
    CheckOutcome out = run(t);
    EXPECT_EQ(out.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(out.text, "kann nicht aufgenommen werden")) << out.text;
}

TEST(NtBoltedResistance, HorizontalSlotsInOneColumnCannotTakeTheMoment)
{
    // Slots along the beam: the moment is carried by the vertical parts
    // alone, which one column of bolts cannot do.
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    t.model.side[0].nt_fastener.hole_type = HOLE_SHORT_SLOT_PERP;
    t.model.side[0].nt_fastener.hole_extra = 10.0;
    CheckOutcome out = run(t);
    EXPECT_EQ(out.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(out.text, "Punktequerschnitt (Langloch in y-Richtung)")) << out.text;
    EXPECT_TRUE(Contains(out.text, "kann nicht aufgenommen werden"));
}

TEST(NtBoltedResistance, InputThatCannotBeJudgedFails)
{
    struct Case {
        const char *name;
        void (*change)(Side &);
    };
    const Case cases[] = {
        {"no gamma_M2", [](Side &t) { t.model.partial_factors.gamma_M2 = 0.0; }},
        {"plate thickness NaN", [](Side &t) { t.model.side[0].fin_plate.t = NAN; }},
        {"negative plate depth", [](Side &t) { t.model.side[0].fin_plate.b = -150.0; }},
        {"shear force infinite", [](Side &t) { t.result.vz_ed[0] = INFINITY; }},
        {"no web thickness", [](Side &t) { t.model.side[0].nt_profile.t_w = 0.0; }},
        {"pattern beyond the bolt limit",
         [](Side &t) {
             t.model.side[0].nt_n_z = 21;
             t.model.side[0].nt_n_x = 5;
         }},
    };
    for (const Case &c : cases) {
        Side t;
        fill_side(t, GELENKANSCHL_FIN_PLATE);
        c.change(t);
        CheckOutcome out = run(t);
        EXPECT_EQ(out.result, CHECK_FAILED) << c.name;
        EXPECT_TRUE(Contains(out.text, "Fehler bei der Berechnung")) << c.name << ":\n" << out.text;
        EXPECT_EQ(t.model.side[0].v_rd_nt, 0.0) << c.name;
    }
}

TEST(NtBoltedResistance, FlatBarWebTearsAndEightNormalForceChecks)
{
    // A flat bar 300 x 10 as the secondary beam: its web edges lie at
    // e_top = e_bot = 75 + 40 = 115 mm.
    // Shear: the web block (V_Rd,7) with b_net = 100 - 10 - 40 - 11 = 39 and
    // h_net = 115 - 11 + 70 - 22 = 152: 0.5·390·360/1.25 + 1520·235/√3 =
    // 262.39 kN.
    // Normal force 50 kN: N_Rd,7 the net web 0.9·10·(300 - 44)·360/1.25 =
    // 663.55 kN; N_Rd,8 the web block, symmetric (centric): tension across
    // the rows 10·48·360/1.25, shear along two planes 2·10·39·235/√3:
    // 244.06 kN.
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    SteelProfile &nt = t.model.side[0].nt_profile;
    nt.type = PROFILE_FLAT;
    nt.t_w = 10.0;
    nt.A_vz = 3000.0;
    t.result.n_ed[0] = 50e3;
    CheckOutcome out = run(t);
    ASSERT_EQ(out.result, CHECK_PASSED) << out.text;
    EXPECT_DOUBLE_EQ(total(out.text, "V", 7), 262.3) << out.text;
    EXPECT_DOUBLE_EQ(total(out.text, "N", 7), 663.5);
    EXPECT_DOUBLE_EQ(total(out.text, "N", 8), 244.0);
}

TEST(NtBoltedResistance, ThePrintDoesNotChangeTheResult)
{
    for (int eccs = 0; eccs <= 1; eccs++)
        for (int level = 0; level <= 3; level++)
            for (int intermediate = 0; intermediate <= 1; intermediate++) {
                Side quiet, loud;
                fill_side(quiet, GELENKANSCHL_FIN_PLATE);
                fill_side(loud, GELENKANSCHL_FIN_PLATE);
                quiet.model.eccs_design = loud.model.eccs_design = eccs;
                quiet.result.n_ed[0] = loud.result.n_ed[0] = 20e3;
                CheckResult a = Calc_NT_Bolted_Resistance(&quiet.model, &quiet.result, 0, nullptr, 0, 0, 0);
                CheckOutcome b = run(loud, level, intermediate, 1);
                EXPECT_EQ(a, b.result) << eccs << level << intermediate;
                EXPECT_EQ(quiet.model.side[0].v_rd_nt, loud.model.side[0].v_rd_nt) << eccs << level << intermediate;
                EXPECT_EQ(quiet.model.side[0].n_rd_nt, loud.model.side[0].n_rd_nt) << eccs << level << intermediate;
                EXPECT_EQ(quiet.result.u_shear[0], loud.result.u_shear[0]) << eccs << level << intermediate;
                EXPECT_EQ(quiet.result.u_normal[0], loud.result.u_normal[0]) << eccs << level << intermediate;
                EXPECT_EQ(level > 0, Contains(b.text, "Querkrafttragfähigkeit")) << eccs << level << intermediate;
            }
}

// A web notched at the top and the bottom keeps only h - e_o - e_u in
// compression, as in tension: IPE 300 with e_o = e_u = 30 mm, S235:
// N_c,Rd = 7.1 · 240 · 235 = 400.4 kN (the full height would give 500.6).
TEST(NtBoltedResistance, WebNotchedTopAndBottomInCompression)
{
    Side t;
    fill_side(t, GELENKANSCHL_FIN_PLATE);
    GelenkanschlSide &s = t.model.side[0];
    s.e_o = s.e_u = 30.0;
    s.a_o = s.a_u = 120.0;
    s.notch_top_print = s.notch_bottom_print = 1;
    t.result.n_ed[0] = -50e3;
    CheckOutcome out = run(t);
    const size_t at = out.text.find("Trägersteg (NT) mit Druck");
    ASSERT_NE(at, std::string::npos) << out.text;
    const std::string web = out.text.substr(at);
    const size_t key = web.find("gesamt:  N╬\\Rd,");
    ASSERT_NE(key, std::string::npos) << web;
    const int k = std::atoi(web.c_str() + key + std::strlen("gesamt:  N╬\\Rd,"));
    EXPECT_DOUBLE_EQ(total(out.text, "N", k), 400.4) << out.text;
}

} } // namespace ntbolted_test
