// Safety of the model at the main and the secondary beam: plate lengths,
// ductility of the bolts, the required welds and the rotation capacity, with
// values worked out by hand.
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include "tests/stahl_ec3/gelenkanschl/checkout.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace modelsafe_test { namespace {

namespace {

// An end plate 15 mm of S235 with bolts M20 10.9 on the web (8.6 mm, S235) of
// a main beam, on an IPE 300 (d_w 248.6 mm, t_w 7.1 mm, β_w 0.8, f_u 360).
ModelSafetyHTValues end_plate()
{
    ModelSafetyHTValues v{};
    v.eccs_design = 1;
    v.l_p = 200.0;
    v.t_p = 15.0;
    v.f_y_p = 235.0;
    v.d_w = 248.6;
    v.d = 20.0;
    v.f_ub = 1000.0;
    v.t_ht = 8.6;
    v.f_y_ht = 235.0;
    v.beta_w = 0.8;
    v.f_y_w = 235.0;
    v.f_u_w = 360.0;
    v.t_w = 7.1;
    v.gamma_M0 = 1.0;
    v.gamma_M2 = 1.25;
    return v;
}

// A fin plate 150 x 100 x 10 mm (S235) with one bolt column 40 mm from its
// free end, gap 10 mm, ü_u 60 mm, on an IPE 300.
ModelSafetyNTValues fin_plate()
{
    ModelSafetyNTValues v{};
    v.eccs_design = 1;
    v.b_F = 150.0;
    v.l_F = 100.0;
    v.t_F = 10.0;
    v.f_y_F = 235.0;
    v.f_u_F = 360.0;
    v.d_w = 248.6;
    v.n_x = 1;
    v.e_x0 = 40.0;
    v.s = 10.0;
    v.ue_u = 60.0;
    v.beta_w = 0.8;
    v.gamma_M0 = 1.0;
    v.gamma_M2 = 1.25;
    return v;
}

CheckOutcome run_ht(const ModelSafetyHTValues &v, int details, double *a_w = nullptr)
{
    CheckOutcome out{CHECK_PASSED, ""};
    out.text = testutil::Written([&](FILE *f) {
        const ModelSafetyHTCheck k = Calc_Model_Safety_HT(&v);
        if (a_w && k.erf_known) // the required throat, in the required-thickness mode
            *a_w = k.a_w_required;
        Print_Model_Safety_HT(f, details, k);
        out.result = k.result;
        End_OLI_Para(f);
    });
    return out;
}

CheckOutcome run_nt(const ModelSafetyNTValues &v, int details)
{
    CheckOutcome out{CHECK_PASSED, ""};
    out.text = testutil::Written([&](FILE *f) {
        const ModelSafetyNTCheck k = Calc_Model_Safety_NT(&v);
        Print_Model_Safety_NT(f, details, k);
        out.result = k.result;
        End_OLI_Para(f);
    });
    return out;
}

} // namespace

TEST(ModelSafetyHT, PlateLengthAgainstWebDepth)
{
    // 0.1 mm of tolerance: 0.05 mm longer passes, 0.2 mm fails.
    ModelSafetyHTValues v = end_plate();
    v.t_p = 10.0; // ductile: d/t_p = 2.0 >= 1.357
    v.l_p = v.d_w + 0.05;
    EXPECT_EQ(run_ht(v, 0).result, CHECK_PASSED);
    v.l_p = v.d_w + 0.2;
    CheckOutcome out = run_ht(v, 0);
    EXPECT_EQ(out.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(out.text, "l╬\\p╬r = 248.8 mm > d╬\\w╬r = 248.6 mm")) << out.text;
    EXPECT_TRUE(Contains(out.text, "Sicherheit nicht gewährleistet !!"));
    // In the required-thickness mode the length fails nothing.
    v.required_thickness_mode = 1;
    EXPECT_EQ(run_ht(v, 0).result, CHECK_PASSED);
}

TEST(ModelSafetyHT, DuctilityOfPlateAndWeb)
{
    // L = 2.8·(235/1000)^1/2 = 1.357; d/t_p = 20/15 = 1.333 < L: the plate is
    // not ductile, the web is (d/t_w = 2.326), which serves one side only.
    ModelSafetyHTValues v = end_plate();
    CheckOutcome one = run_ht(v, 1);
    EXPECT_EQ(one.result, CHECK_PASSED) << one.text;
    EXPECT_TRUE(Contains(one.text, "d/t╬\\p╬r = 1.333 < ")) << one.text;
    EXPECT_TRUE(Contains(one.text, ")╬/1/2╬r = 1.357")) << one.text;
    EXPECT_TRUE(Contains(one.text, "d/t╬\\w╬r = 2.326 > ")) << one.text;

    v.both_sides = 1;
    CheckOutcome two = run_ht(v, 0);
    EXPECT_EQ(two.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(two.text, "Anschluss nur einseitig möglich"));
    EXPECT_TRUE(Contains(two.text, "keine Bedingung erfüllt"));

    v.both_sides = 0;
    v.flange_support = 1;
    EXPECT_EQ(run_ht(v, 0).result, CHECK_FAILED) << "a column flange needs a ductile plate";

    // A web that is not ductile either (20/16 = 1.25 < 1.357 - 0.1): min t =
    // 15 mm > max erf t = 20/1.357 = 14.73 mm.
    v.flange_support = 0;
    v.t_ht = 16.0;
    CheckOutcome none = run_ht(v, 0);
    EXPECT_EQ(none.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(none.text, "min t = 15.0 mm > max erf t = 14.73 mm")) << none.text;

    // Ignored conditions: the findings are printed, the side passes.
    v.ignore_eccs_conditions = 1;
    CheckOutcome ignored = run_ht(v, 0);
    EXPECT_EQ(ignored.result, CHECK_PASSED);
    EXPECT_TRUE(Contains(ignored.text, "keine Bedingung erfüllt"));
}

// A main beam that is not given: its web is the least the connection needs
// (t_ht), and the plate that is not ductile bounds it from above by
// d/L = 20/(2.8 (235/1000)^1/2) = 14.738 mm, printed 14.7 mm. A web needed
// above the bound fails the side even where condition B's tolerance of 0.1
// would pass it (20/14.8 = 1.351 >= 1.357 - 0.1).
TEST(ModelSafetyHT, RecordHoldsTheValuesOfTheLines)
{
    // L = 2.8·(235/1000)^1/2 = 1.357350; d/t_p = 20/15 = 1.333333, d/t_w =
    // 20/8.6 = 2.325581; the thickest ductile plate d/L = 14.734589 mm.
    ModelSafetyHTValues v = end_plate();
    ModelSafetyHTCheck k = Calc_Model_Safety_HT(&v);
    EXPECT_TRUE(k.applies);
    EXPECT_NEAR(k.ductility.L_p, 1.357350, 1e-6);
    EXPECT_NEAR(k.ductility.r_p, 1.333333, 1e-6);
    EXPECT_NEAR(k.ductility.r_ht, 2.325581, 1e-6);
    EXPECT_NEAR(k.ductility.max_erf_t, 14.734589, 1e-6);
    EXPECT_FALSE(k.ductility.a_ok);
    EXPECT_TRUE(k.ductility.b_ok);
    EXPECT_FALSE(k.ductility.fails);
    EXPECT_EQ(k.result, CHECK_PASSED);

    // Waived ECCS conditions pass the side but keep and print the finding.
    v.both_sides = 1;
    v.ignore_eccs_conditions = 1;
    k = Calc_Model_Safety_HT(&v);
    EXPECT_TRUE(k.failed);
    EXPECT_EQ(k.result, CHECK_PASSED);
    const std::string text = testutil::Written([&](FILE *f) {
        Print_Model_Safety_HT(f, 0, k);
        End_OLI_Para(f);
    });
    EXPECT_TRUE(Contains(text, "Sicherheit nicht gewährleistet !!")) << text;

    EXPECT_FALSE(Calc_Model_Safety_HT(nullptr).applies);
    EXPECT_EQ(Calc_Model_Safety_HT(nullptr).result, CHECK_FAILED);
    EXPECT_EQ(Calc_Model_Safety_NT(nullptr).result, CHECK_FAILED);
}

TEST(ModelSafetyHT, WebThatIsNotGivenIsBoundedFromAbove)
{
    const struct Case {
        const char *what;
        double t_p, t_ht;
        int both_sides;
        CheckResult result;
        const char *text;  // expected in the print, none
        bool bound_printed;
    } cases[] = {
        {"web below the bound", 15.0, 8.6, 0, CHECK_PASSED,
         "d/(2.8╬/.╬r(f╬\\y,w╬r/f╬\\ub╬r)╬/1/2╬r) = 14.7 mm (nachzuweisen)", true},
        {"web above the bound", 15.0, 14.8, 0, CHECK_FAILED,
         "keine Bedingung erfüllt", false},
        {"ductile plate", 10.0, 8.6, 0, CHECK_PASSED, nullptr, false},
        {"both sides", 15.0, 8.6, 1, CHECK_FAILED, "Anschluss nur einseitig möglich", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelSafetyHTValues v = end_plate();
        v.required_thickness_mode = 1;
        v.web_demand = 1;
        v.t_p = c.t_p;
        v.t_ht = c.t_ht;
        v.both_sides = c.both_sides;
        const CheckOutcome out = run_ht(v, 1);
        EXPECT_EQ(out.result, c.result) << out.text;
        if (c.text) {
            EXPECT_TRUE(Contains(out.text, c.text)) << out.text;
        }
        EXPECT_EQ(Contains(out.text, "max t╬\\w,HT╬r = d/"), c.bound_printed) << out.text;
    }
    // The failure names both thicknesses, each rounded to its safe side.
    ModelSafetyHTValues v = end_plate();
    v.required_thickness_mode = 1;
    v.web_demand = 1;
    v.t_ht = 14.8;
    EXPECT_TRUE(Contains(run_ht(v, 0).text, "erf t╬\\w,HT╬r = 14.80 mm > max t╬\\w,HT╬r = 14.73 mm"));
    EXPECT_NEAR(Calc_Model_Safety_Web_Bound(&v), 20.0 / (2.8 * std::sqrt(0.235)), 1e-9);
    v.web_demand = 0; // a given main beam keeps its condition
    EXPECT_EQ(Calc_Model_Safety_Web_Bound(&v), -1.0);
    EXPECT_EQ(run_ht(v, 0).result, CHECK_PASSED);
}

TEST(ModelSafetyHT, EndPlateWeld)
{
    // erf a_w = 0.8/√2 · 235/360 · 1.25/1.0 · 7.1 = 3.28 mm.
    ModelSafetyHTValues v = end_plate();
    v.eccs_design = 0;
    v.end_plate_weld = 1;
    v.a_w = 3.2; // within 0.1 mm
    CheckOutcome ok = run_ht(v, 1);
    EXPECT_EQ(ok.result, CHECK_PASSED);
    EXPECT_TRUE(Contains(ok.text, "= 3.28 mm")) << ok.text;
    EXPECT_TRUE(Contains(ok.text, "(s. EC 3-1-8, 4.9(6))"));
    v.a_w = 3.1;
    EXPECT_EQ(run_ht(v, 0).result, CHECK_FAILED);

    // Required-thickness mode: the throat is worked out, at least 3 mm.
    v.required_thickness_mode = 1;
    double a_w = 0.0;
    (void)run_ht(v, 0, &a_w);
    EXPECT_NEAR(a_w, 3.2772435, 1e-6);
    v.t_w = 5.0; // erf a_w = 2.31 mm
    CheckOutcome thin = run_ht(v, 0, &a_w);
    EXPECT_EQ(thin.result, CHECK_PASSED);
    EXPECT_DOUBLE_EQ(a_w, 3.0);
    EXPECT_TRUE(Contains(thin.text, "= 2.31 mm < 3 mm")) << thin.text;
}

TEST(ModelSafetyHT, ValuesThatCannotBeJudgedFail)
{
    struct Case {
        const char *name;
        void (*change)(ModelSafetyHTValues &);
    };
    const Case cases[] = {
        {"no bolt strength", [](ModelSafetyHTValues &v) { v.f_ub = 0.0; }},
        {"plate thickness NaN", [](ModelSafetyHTValues &v) { v.t_p = NAN; }},
        {"plate length infinite", [](ModelSafetyHTValues &v) { v.l_p = INFINITY; }},
        {"weld: no partial factor",
         [](ModelSafetyHTValues &v) {
             v.end_plate_weld = 1;
             v.a_w = 5.0;
             v.t_p = 10.0;
             v.gamma_M0 = 0.0;
         }},
    };
    for (const Case &c : cases) {
        ModelSafetyHTValues v = end_plate();
        c.change(v);
        CheckOutcome out = run_ht(v, 1);
        EXPECT_EQ(out.result, CHECK_FAILED) << c.name;
        EXPECT_TRUE(Contains(out.text, "nicht ermittelbar")) << c.name << ":\n" << out.text;
    }
}

TEST(ModelSafetyNT, RotationCapacityByHand)
{
    // z = 100 - 40 = 60 mm; c = 150/2 + 60 = 135 mm; z_lim = (50² + 135²)^1/2
    // = 143.96 mm; φ = arcsin(60/143.96) - arctan(50/135) = 0.0752.
    EXPECT_DOUBLE_EQ(Calc_Fin_Plate_Lever_Arm(100.0, 40.0, 1, nullptr), 60.0);
    double p_x[] = {60.0, 40.0};
    // Columns at 0, 60 and 100 mm from the first: mean offset 53.33 mm.
    EXPECT_NEAR(Calc_Fin_Plate_Lever_Arm(200.0, 40.0, 3, p_x), 200.0 - 40.0 - 160.0 / 3.0, 1e-12);
    double z_lim = 0.0;
    EXPECT_NEAR(Calc_Fin_Plate_Rotation(60.0, 10.0, 150.0, 60.0, 0.0, &z_lim), 0.0751914, 1e-6);
    EXPECT_NEAR(z_lim, 143.9618, 1e-4);
    // A short plate far from its lever arm turns freely.
    EXPECT_GE(Calc_Fin_Plate_Rotation(60.0, 10.0, 20.0, 0.0, 0.0, &z_lim), 1e20);

    ModelSafetyNTValues v = fin_plate();
    CheckOutcome out = run_nt(v, 1);
    EXPECT_EQ(out.result, CHECK_PASSED);
    EXPECT_TRUE(Contains(out.text, "Sicherheit der Modellbildung (NT)"));
    EXPECT_TRUE(Contains(out.text, "z╬\\lim╬r")) << out.text;
    EXPECT_TRUE(Contains(out.text, "= 0.075")) << out.text;
    EXPECT_TRUE(Contains(out.text, "Eine ausreichende Rotationskapazität ist zu gewährleisten"));
    v.b_F = 20.0;
    v.ue_u = 0.0;
    CheckOutcome free = run_nt(v, 1);
    EXPECT_TRUE(Contains(free.text, "Rotationskapazität Þ╬\\vorh╬r = ý")) << free.text;
}

TEST(ModelSafetyNT, PlateDepthAndWeld)
{
    ModelSafetyNTValues v = fin_plate();
    v.b_F = v.d_w + 0.05;
    EXPECT_EQ(run_nt(v, 0).result, CHECK_PASSED);
    v.b_F = v.d_w + 0.2;
    CheckOutcome deep = run_nt(v, 0);
    EXPECT_EQ(deep.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(deep.text, "b╬\\F╬r = 248.8 mm > d╬\\w╬r = 248.6 mm")) << deep.text;
    EXPECT_TRUE(Contains(deep.text, "Sicherheit nicht gewährleistet !!"));
    EXPECT_FALSE(Contains(deep.text, "Hebelarm")) << "without details only failing lines";

    // erf a_w = 0.8/√2 · 235/360 · 1.25 · 10 = 4.62 mm, also without the ECCS rules.
    v = fin_plate();
    v.eccs_design = 0;
    v.fin_plate_weld = 1;
    v.a_w = 4.0;
    CheckOutcome weld = run_nt(v, 0);
    EXPECT_EQ(weld.result, CHECK_FAILED);
    // Both throats with two decimals: the reader sees which is larger.
    EXPECT_TRUE(Contains(weld.text, "a╬\\w╬r = 4.00 mm < erf a╬\\w╬r")) << weld.text;
    EXPECT_TRUE(Contains(weld.text, "= 4.62 mm")) << weld.text;
    v.a_w = 5.0;
    EXPECT_EQ(run_nt(v, 0).result, CHECK_PASSED);
    // 4.55 mm passes within the 0.1 mm tolerance: the sign stays "<" and
    // the tolerance is named beside the verdict.
    v.a_w = 4.55;
    CheckOutcome near = run_nt(v, 1);
    EXPECT_EQ(near.result, CHECK_PASSED);
    EXPECT_TRUE(Contains(near.text, "a╬\\w╬r = 4.55 mm < erf a╬\\w╬r")) << near.text;
    EXPECT_TRUE(Contains(near.text, "= 4.62 mm (Toleranz 0.1 mm)  ")) << near.text;
    // A weld of a plate without strengths cannot be shown.
    v.f_u_F = 0.0;
    CheckOutcome unknown = run_nt(v, 0);
    EXPECT_EQ(unknown.result, CHECK_FAILED);
    EXPECT_TRUE(Contains(unknown.text, "nicht ermittelbar"));
}

TEST(ModelSafety, NothingToCheckPrintsNothing)
{
    ModelSafetyHTValues h = end_plate();
    h.eccs_design = 0;
    CheckOutcome a = run_ht(h, 1);
    EXPECT_EQ(a.result, CHECK_PASSED);
    EXPECT_FALSE(Contains(a.text, "Sicherheit"));
    ModelSafetyNTValues n = fin_plate();
    n.eccs_design = 0;
    CheckOutcome b = run_nt(n, 1);
    EXPECT_EQ(b.result, CHECK_PASSED);
    EXPECT_FALSE(Contains(b.text, "Sicherheit"));
}

namespace {

// A connection model with side 0 present: an IPE 300 (d_w 248.6, t_w 7.1) on
// the web (8.6 mm) of an IPE 400, S235 throughout, bolts M20 10.9 at the
// main beam, an end plate 200 x 15, a fin plate 150 x 100 x 10 and cleats
// L 100 x 10 of 150 mm.
struct ModelSide {
    GelenkanschlModel m{};
    ModelSide(int kind)
    {
        Init_Gelenkanschl_Model(&m);
        m.kind = kind;
        m.eccs_design = 1;
        m.check_model_safety = 1;
        m.partial_factors.gamma_M0 = 1.0;
        m.partial_factors.gamma_M2 = 1.25;
        m.ht_profile.t_w = 8.6;
        Init_Material_Defaults(&m.ht_profile.material);
        GelenkanschlSide &s = m.side[0];
        s.present = 1;
        s.nt_profile.d_w = 248.6;
        s.nt_profile.t_w = 7.1;
        Init_Material_Defaults(&s.nt_profile.material);
        s.end_plate.l = 200.0;
        s.end_plate.t = 15.0;
        Init_Material_Defaults(&s.end_plate.mat);
        s.fin_plate.b = 150.0;
        s.fin_plate.l = 100.0;
        s.fin_plate.t = 10.0;
        Init_Material_Defaults(&s.fin_plate.mat);
        s.cleat_profile.h = 100.0;
        s.cleat_profile.t_w = 10.0;
        s.cleat_profile.b_fo = 100.0;
        s.cleat_profile.t_fo = 10.0;
        Init_Material_Defaults(&s.cleat_profile.material);
        s.b_a = 150.0;
        Init_Fastener_Defaults(&s.ht_fastener); // M20 10.9
        s.nt_n_x = 1;
        s.nt_e_x0 = 40.0;
        s.s = 10.0;
        s.ue_u = 60.0;
    }
};

// One side's check worked out, then printed (nothing without a file).
CheckResult side_ht(GelenkanschlModel *m, FILE *f, int details)
{
    const ModelSafetyHTCheck k = Calc_Side_Model_Safety_HT(m, 0);
    Print_Model_Safety_HT(f, details, k);
    return k.result;
}

CheckResult side_nt(const GelenkanschlModel *m, FILE *f, int details)
{
    const ModelSafetyNTCheck k = Calc_Side_Model_Safety_NT(m, 0);
    Print_Model_Safety_NT(f, details, k);
    return k.result;
}

} // namespace

TEST(ModelSafetyOfASide, ReadsThePartsOfTheConnection)
{
    // End plate: d/t_p = 20/15 < 1.357, the web is ductile: one side passes.
    ModelSide ep(GELENKANSCHL_END_PLATE);
    CheckOutcome one{CHECK_PASSED, ""};
    one.text = testutil::Written([&](FILE *f) {
        one.result = side_ht(&ep.m, f, 1);
        End_OLI_Para(f);
    });
    EXPECT_EQ(one.result, CHECK_PASSED) << one.text;
    EXPECT_TRUE(Contains(one.text, "d/t╬\\p╬r = 1.333")) << one.text;
    // Both sides present: the web serves one side only.
    ep.m.side[1].present = 1;
    EXPECT_EQ(side_ht(&ep.m, nullptr, 0), CHECK_FAILED);
    // The required weld throat of the end plate (3.28 mm) goes into the side.
    ep.m.side[1].present = 0;
    ep.m.required_thickness_mode = 1;
    EXPECT_EQ(side_ht(&ep.m, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(ep.m.side[0].a_w, 3.277, 0.001);

    // Cleats: the legs at the main beam (t_f 10: d/t = 2.0) are ductile, and
    // at the secondary beam their length b_a = 150 keeps within d_w.
    ModelSide cl(GELENKANSCHL_CLEATS_BOLTED);
    CheckOutcome legs{CHECK_PASSED, ""};
    legs.text = testutil::Written([&](FILE *f) {
        legs.result = side_ht(&cl.m, f, 1) | side_nt(&cl.m, f, 1);
        End_OLI_Para(f);
    });
    EXPECT_EQ(legs.result, CHECK_PASSED) << legs.text;
    EXPECT_TRUE(Contains(legs.text, "l╬\\p╬r = 150.0 mm")) << legs.text;
    EXPECT_TRUE(Contains(legs.text, "d/t╬\\p╬r = 2.000")) << legs.text;
    EXPECT_TRUE(Contains(legs.text, "b╬\\F╬r = 150.0 mm")) << legs.text;

    // A fin plate with its hinge at the bolt group is not checked there; an
    // absent side never.
    ModelSide fp(GELENKANSCHL_FIN_PLATE);
    fp.m.side[0].fin_plate.b = 300.0; // deeper than the web
    EXPECT_EQ(side_nt(&fp.m, nullptr, 0), CHECK_FAILED);
    fp.m.fin_hinge_at_face = 0;
    EXPECT_EQ(side_nt(&fp.m, nullptr, 0), CHECK_PASSED);
    EXPECT_FALSE(Calc_Side_Model_Safety_NT(&fp.m, 0).applies);
    fp.m.fin_hinge_at_face = 1;
    fp.m.side[0].present = 0;
    CheckOutcome absent{CHECK_PASSED, ""};
    absent.text = testutil::Written([&](FILE *f) { absent.result = side_nt(&fp.m, f, 1); });
    EXPECT_EQ(absent.result, CHECK_PASSED);
    EXPECT_TRUE(absent.text.empty());
}

} } // namespace modelsafe_test
