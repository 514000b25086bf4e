// Weld checks of the hinged connection against hand calculations to
// EN 1993-1-8 4.5.3: the end plate's web welds, the fin plate's all-round
// weld and the angle cleats' leg welds, both methods, a failing weld, the
// weld weaker than the plate, a side without weld and input that cannot be
// judged.
#include "stahl_ec3/gelenkanschl/gelweld.h"
#include "tests/stahl_ec3/gelenkanschl/gelwork.h"

#include <cmath>
#include <limits>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelweld_test { namespace {

namespace {

// S235 on both sides of every weld: f_u = 360 N/mm², β_w = 0.8, γM2 = 1.25.
constexpr double FU = 360.0, BETA_W = 0.8, GAMMA_M2 = 1.25;
// Directional method: σ_1 = (σ⊥² + 3(τ⊥² + τ∥²))^1/2 ≤ f_u/(β_w·γM2).
constexpr double F_1WD = FU / (BETA_W * GAMMA_M2);
// Simplified method: f_vw,d = f_u/(√3·β_w·γM2).
const double F_VWD = FU / (std::sqrt(3.0) * BETA_W * GAMMA_M2);

double directional(double sigma_perp, double tau_perp, double tau_par)
{
    return std::sqrt(sigma_perp * sigma_perp + 3.0 * (tau_perp * tau_perp + tau_par * tau_par)) / F_1WD;
}

struct Welds : GelenkWorkFixture {
    void SetUp() override
    {
        GelenkWorkFixture::SetUp();
        rec.model.weld_method = 1;
        // Main beam IPE 400 web face 4.3 mm from its axis.
        rec.model.face_distance = 4.3;
    }

    // Side 0 on a fin plate 150 x 10 (height b, thickness t), 100 long,
    // welded all round with a = 5 mm, its centre level with the beam's.
    void Fin_Plate()
    {
        M().kind = GELENKANSCHL_FIN_PLATE;
        PlateRecord &f = S().fin_plate;
        Init_Plate(&f);
        Init_Material_Defaults(&f.mat);
        f.t = 10;
        f.b = 150;
        f.l = 100;
        S().ue_o = 75;
        S().a_w = 5;
    }
    // Side 0 on angle cleats L 100 x 10, 150 long, gap 10 mm: the welded
    // leg part is 90 mm; welds a = 4 mm; the bolt group level with the
    // beam's centroid.
    void Angles()
    {
        Set_Test_Cleats(&M());
        M().kind = GELENKANSCHL_CLEATS_WELDED;
        S().cleat_profile.h = 100;
        S().s = 10;
        S().a_w = 4;
        S().ecc[1] = 0;
    }
};

} // namespace

// End plate 200 x 10 on the IPE 300 (ü_o = ü_u = 50 mm, clear of the
// flanges): two welds a = 4 mm, L = 200 mm on the web faces. V_z,Ed = 100 kN
// acts e = 4.3 + 10 = 14.3 mm from the weld: M_y = 1.43 kNm.
// τ∥ = V/(2·a·L) = 62.5 N/mm²; σ_w = M·(L/2)/I_w with I_w = 2·a·L³/12, and
// σ⊥ = τ⊥ = σ_w/√2 on the 90° fillet.
TEST_F(Welds, EndPlateWebWeldsByHand)
{
    Load(0, 0, 100000);
    const double tau_par = 100000.0 / (2 * 4 * 200);
    const double sigma_w = 100000.0 * 14.3 * 100.0 / (2 * 4 * 200.0 * 200 * 200 / 12);
    const double expect_dir = directional(sigma_w / std::sqrt(2.0), sigma_w / std::sqrt(2.0), tau_par);
    EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], expect_dir, 0.0005);
    EXPECT_NEAR(expect_dir, 0.3186, 0.0005);
    EXPECT_EQ(r.u_side[0], r.u_weld[0]);

    // Simplified method: the resultant (σ_w² + τ∥²)^1/2 against f_vw,d.
    M().weld_method = 0;
    std::memset(&r, 0, sizeof r);
    Load(0, 0, 100000);
    EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], std::sqrt(sigma_w * sigma_w + tau_par * tau_par) / F_VWD, 0.0005);
}

TEST_F(Welds, EndPlateWeldLengthStopsAtFlangesAndNotches)
{
    // ü_o = 5 mm reaches 5.7 mm into the 10.7 mm flange: L = 200 - 5.7 mm.
    S().ue_o = 5;
    S().ue_u = 95;
    // V_z,Ed alone at e = 0 (face distance -t of the plate): pure shear
    // τ∥ = V/(2·a·L) shows L.
    M().face_distance = -10;
    const double L = 194.3;
    Load(0, 0, 100000);
    EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], 100000.0 / (2 * 4 * L) * std::sqrt(3.0) / F_1WD, 0.0005);

    // A top notch 40 deep (with its length) moves the weld's start down to 40 mm.
    S().notch_top = 1;
    S().e_o = 40;
    S().a_o = 100;
    std::memset(&r, 0, sizeof r);
    Load(0, 0, 100000);
    EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], 100000.0 / (2 * 4 * (200.0 - 35.0)) * std::sqrt(3.0) / F_1WD, 0.0005);
}

TEST_F(Welds, FinPlateAllRoundWeldByHand)
{
    // N_Ed = 100 kN acts e_y = (7.1 + 10)/2 = 8.55 mm beside the plate:
    // M_z = 0.855 kNm. Lines: two faces 150 long at y = ±5 from the
    // centroid, two ends 10 long; A_w = 1600 mm², I_w,z = 2·5·150·5² +
    // 2·5·10³/12. σ_w = N/A_w + M_z·5/I_w,z; σ⊥ = τ⊥ = σ_w/√2.
    Fin_Plate();
    Load(0, 100000, 0);
    const double A = 2 * 5 * 150 + 2 * 5 * 10, I = 2 * 5 * 150 * 25.0 + 2 * 5 * 1000 / 12.0;
    const double sigma_w = 100000.0 / A + 100000.0 * 8.55 * 5 / I;
    EXPECT_EQ(Check_Fin_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], directional(sigma_w / std::sqrt(2.0), sigma_w / std::sqrt(2.0), 0.0), 0.0005);
    EXPECT_NEAR(r.u_weld[0], 0.6835, 0.0005);
}

TEST_F(Welds, AngleLegWeldsByHand)
{
    // N_Ed = 100 kN becomes V_y' = -100 kN in the plane of the legs, 50 kN
    // per angle, carried by the two welds along the leg (90 mm, a = 4 mm):
    // τ∥ = 50000/(2·4·90); the group's torsion N·e_z is 0 (e_z = 0).
    Angles();
    Load(0, 100000, 0);
    const double tau = 50000.0 / (2 * 4 * 90);
    EXPECT_EQ(Check_Angle_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld[0], directional(0, 0, tau), 0.0005);
    EXPECT_EQ(r.u_weld_hollow[0], 0.0);

    // A hollow secondary beam: the tee's two welds a_w,h = 5 mm.
    Hollow_Beam();
    if (HasFatalFailure())
        return;
    S().a_w_h = 5;
    std::memset(&r, 0, sizeof r);
    Load(0, 100000, 0);
    EXPECT_EQ(Check_Angle_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(r.u_weld_hollow[0], directional(0, 0, 50000.0 / (2 * 5 * 90)), 0.0005);
    EXPECT_EQ(r.u_weld[0], 0.0);
}

TEST_F(Welds, AngleForcesPrintedBeforeSharing)
{
    // V_z,Ed = 100 kN in load mode 1: M_y,Ed = -V·4.3 mm; e = (10 + 90)/2 +
    // 4.3 mm, so M_x' = -0.43 + 100·0.0543 = 5.00 kNm (2.5 kNm per angle).
    Angles();
    S().cleat_profile.h = 90;
    S().s = 10;
    Load(0, 0, 100000);
    r.my_ed[0] = -100000 * 4.3;
    EXPECT_EQ(Check_Angle_Welds(&r, out.f, 2, 0, 1), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Querkraft V\xCE\\z,Ed\xCEr' = V\xCE\\z,Ed\xCEr = 100.00 kN")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Torsionsmoment M\xCE\\x,Ed\xCEr' = M\xCE\\y,Ed\xCEr + V\xCE\\z,Ed\xCEr" +
                               std::string(OLI_Mult_Dot) + "0.054 = 5.00 kNm"))
        << Joined(lines);
    EXPECT_FALSE(Has(lines, "Biegemoment")) << Joined(lines);
}

TEST_F(Welds, OverloadedWeldFails)
{
    // V_z,Ed = 400 kN on the end plate's welds: U_w ≈ 1.27.
    Load(0, 0, 400000);
    EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 0, 0, 0), CHECK_FAILED);
    EXPECT_GT(r.u_weld[0], 1.2);
    EXPECT_EQ(r.u_side[0], r.u_weld[0]);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "  >  1  " + std::string(Get_OLI_Not_Ok()))) << Joined(lines);
}

TEST_F(Welds, UtilisationLimitAtOne)
{
    // Pure shear on the end plate's welds (e = 0): U_w = √3·V/(2·a·L)/f_1w,d.
    // At 1 the weld passes; beyond the arithmetic's noise it fails, with the
    // digit that shows it.
    M().face_distance = -10;
    struct Case {
        double u;
        CheckResult answer;
        const char *line;
    } cases[] = {{1.0, CHECK_PASSED, "U\xCE\\w\xCEr = 1.000  \xF3  1  "},
                 {1.0005, CHECK_FAILED, "U\xCE\\w\xCEr = 1.0005  >  1  "},
                 {1.002, CHECK_FAILED, "U\xCE\\w\xCEr = 1.002  >  1  "}};
    for (const Case &c : cases) {
        r = GelenkanschlResult{};
        Load(0, 0, c.u * F_1WD * 2 * 4 * 200 / std::sqrt(3.0));
        EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 0, 0, 0), c.answer) << c.u;
        const std::string verdict = c.answer == CHECK_PASSED ? Get_OLI_Ok() : Get_OLI_Not_Ok();
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(Has(lines, c.line + verdict)) << Joined(lines);
    }
}

TEST_F(Welds, FinPlateOnHollowBeamChecksTheTeeFirst)
{
    // The tee's welds on the tube under their own heading, then the fin
    // plate's; the heading level comes back.
    Fin_Plate();
    Hollow_Beam();
    if (HasFatalFailure())
        return;
    S().cleat_profile.h = 100;
    S().b_a = 150;
    S().s = 10;
    S().a_w_h = 5;
    S().ue_o = 25; // the plate's centre level with the tube's
    Load(0, 100000, 0);
    r.u_side[0] = 0.75; // the plate's own utilisation
    const int level = Gelenkanschl_Heading_Level;
    EXPECT_EQ(Check_Fin_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_EQ(Gelenkanschl_Heading_Level, level);
    EXPECT_NEAR(r.u_weld_hollow[0], directional(0, 0, 50000.0 / (2 * 5 * 90)), 0.0005);
    // The plate beside the tube's wall: e_y = (8 + 10)/2 mm (see the fin plate by hand).
    const double A = 1600, I = 2 * 5 * 150 * 25.0 + 2 * 5 * 1000 / 12.0, sigma_w = 100000 / A + 100000 * 9.0 * 5 / I;
    EXPECT_NEAR(r.u_weld[0], directional(sigma_w / std::sqrt(2.0), sigma_w / std::sqrt(2.0), 0.0), 0.0005);
    EXPECT_EQ(r.u_side[0], 0.75);
    const std::string text = out.text();
    const size_t tube = text.find("1.1.\xCEtHohlprofil"), plate = text.find("1.2.\xCEtFahnenblech");
    ASSERT_NE(tube, std::string::npos) << text;
    ASSERT_NE(plate, std::string::npos) << text;
    EXPECT_LT(tube, plate);
}

TEST_F(Welds, WeldWeakerThanPlate)
{
    // End plate: U_w = 0.319 against U_a = 0.2 of the plate.
    Load(0, 0, 100000);
    r.u_side[0] = 0.2;
    EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_FAILED);
    EXPECT_EQ(r.result_flags & GELENKANSCHL_RESULT_WELD_OVER_PLATE, GELENKANSCHL_RESULT_WELD_OVER_PLATE);
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Kontrolle der Schweißnahttragfähigkeit:")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Stirnblechtragfähigkeit nicht unterschreiten (EC 3-1-8, 4.9(6))")) << Joined(lines);

    // The plate more used than the weld: passes, U_a stays governing.
    r = GelenkanschlResult{};
    Load(0, 0, 100000);
    r.u_side[0] = 0.5;
    EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_EQ(r.result_flags, 0);
    EXPECT_EQ(r.u_side[0], 0.5);
    out.clear();

    // With the model-safety check the throats are worked out there: no comparison.
    M().check_model_safety = 1;
    r = GelenkanschlResult{};
    Load(0, 0, 100000);
    r.u_side[0] = 0.2;
    EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_PASSED);
    M().check_model_safety = 0;

    // Fin plate (U_w = 0.684): within 0.001 of U_a prints "=" and passes;
    // clearly above fails with its own note.
    Fin_Plate();
    for (double u_a : {0.684, 0.55}) {
        r = GelenkanschlResult{};
        Load(0, 100000, 0);
        r.u_side[0] = u_a;
        const CheckResult answer = Check_Fin_Plate_Welds(&r, out.f, 1, 0, 0);
        lines = Lines();
        EXPECT_TRUE(Has(lines, "Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6)):")) << Joined(lines);
        if (u_a > 0.6) {
            EXPECT_EQ(answer, CHECK_PASSED);
            EXPECT_TRUE(Has(lines, "  =  U\xCE\\a\xCEr = 0.684  " + std::string(Get_OLI_Ok()))) << Joined(lines);
        } else {
            EXPECT_EQ(answer, CHECK_FAILED);
            EXPECT_EQ(r.result_flags, GELENKANSCHL_RESULT_WELD_OVER_PLATE);
            EXPECT_TRUE(Has(lines, "Fahnenblechtragfähigkeit nicht unterschreiten")) << Joined(lines);
        }
    }
}

TEST_F(Welds, SidesWithoutWeldOrLoad)
{
    // Throat below 0.1 mm: the violet note, no check, no failure.
    S().a_w = 0.05;
    Load(0, 0, 100000);
    EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_EQ(r.u_weld[0], 0.0);
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "keine Schweißnaht vorhanden  \x88  Nachweis wird nicht geführt")) << Joined(lines);

    // A side without N, M_y and V_z gets only the heading.
    S().a_w = 4;
    r = GelenkanschlResult{};
    EXPECT_EQ(Check_End_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_NE(out.text().find("Schweißnahtnachweis"), std::string::npos);
    lines = Lines();
    EXPECT_FALSE(Has(lines, "U\xCE\\w")) << Joined(lines);

    // Kinds without these welds answer 0 at once.
    Load(0, 0, 100000);
    out.clear();
    EXPECT_EQ(Check_Fin_Plate_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    M().kind = GELENKANSCHL_CLEATS_BOLTED;
    EXPECT_EQ(Check_Angle_Welds(&r, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_EQ(out.text(), "");
}

TEST_F(Welds, InputThatCannotBeJudgedFails)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        double *field;
        double value;
    };
    GelenkanschlResult clean{};
    clean.vz_ed[0] = 100000;
    for (const Case &c : {Case{"N_Ed NaN", &r.n_ed[0], nan}, Case{"V_z,Ed infinite", &r.vz_ed[0], inf},
                          Case{"throat NaN", &S().a_w, nan}, Case{"throat negative", &S().a_w, -4},
                          Case{"plate thickness NaN", &S().end_plate.t, nan},
                          Case{"face distance infinite", &M().face_distance, inf},
                          Case{"gamma_M2 zero", &M().partial_factors.gamma_M2, 0.0}}) {
        const GelenkanschlRecord saved = rec;
        r = clean;
        *c.field = c.value;
        EXPECT_EQ(Check_End_Plate_Welds(&r, nullptr, 1, 0, 0), CHECK_FAILED) << c.what;
        EXPECT_LT(r.u_side[0], 0.0) << c.what;
        rec = saved;
    }
}

} } // namespace gelweld_test
