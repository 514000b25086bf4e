// Input data check of the hinged connection: its findings with their
// print-list lines and box texts, the normalisation and the derived values.
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "material/bolt/fasttab.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/testutil.h"

#include <cmath>
#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelenkchk_test { namespace {

namespace {

using Record = Test_Gelenkanschl_Record;

class GelenkanschlCheck : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    Record a;
    GelenkanschlModel &m = a.r.model;
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        ASSERT_EQ(Set_Gelenkanschl_Defaults(&a.r), CHECK_PASSED);
        (void)Copy_Common_Material_And_Bolts(&m);
    }
    // The print list of a reporting check at print level 1.
    std::string run(CheckResult expected, int interactive = 0)
    {
        testutil::Capture c;
        EXPECT_EQ(Check_Gelenkanschl_Data(a.r.design_code, &m, c.f, 1, interactive), expected);
        return c.text();
    }
    std::string all_boxes()
    {
        std::string t;
        for (int i = 0; i < Host_Message_Count(); ++i)
            t += std::string(Host_Get_Message(i)->text) + "\n";
        return t;
    }
};

std::string alert_line(const std::string &label, const std::string &text)
{
    return label + text + " " + Get_OLI_Alert();
}

TEST_F(GelenkanschlCheck, DefaultConnectionPassesWithHeadingAndOk)
{
    const std::string out = run(CHECK_PASSED);
    EXPECT_NE(out.find("╬HDatencheck"), std::string::npos);
    EXPECT_NE(out.find(Get_OLI_Ok()), std::string::npos);
    // The table of bolt spacings: the main-beam gauge of 127.1 mm lies above
    // min(14 t, 200 mm) = 120.4 mm for the 8.6 mm web of the IPE 400.
    EXPECT_NE(out.find("╬uSchraubenabstände am Hauptträger (rechts)╬r"), std::string::npos);
    EXPECT_NE(out.find("╬uSchraubenabstände am Nebenträger (rechts)╬r"), std::string::npos);
    EXPECT_NE(out.find("╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                       "Verhinderung lokalen Beulens eingehalten werden."),
              std::string::npos);
}

struct Finding {
    const char *what;
    std::function<void(GelenkanschlModel &)> change;
    const char *line;     // print-list line after the side label, without the alert
    const char *box;      // message-box text
};

TEST_F(GelenkanschlCheck, FindingsOfTheSideWithTheirLinesAndBoxTexts)
{
    const Finding findings[] = {
        {"notch with a bore",
         [](GelenkanschlModel &m) {
             m.side[0].e_o = 45.0;
             m.side[0].ue_o = 50.0;
         },
         "Fehler Anschlussblech: ü╬\\o╬r = 50.0 mm < e╬\\o╬r+r╬\\b╬r = 53.5 mm",
         "Fehler in den Abmessungen des Aschlussblechs (üo) !!"},
        {"top notch too shallow", [](GelenkanschlModel &m) { m.side[0].e_o = 20.0; },
         "Fehler Ausklinkung: e╬\\o╬r = 20.0 mm < t╬\\fo╬r+r╬\\o╬r = 25.7 mm",
         "Fehler in den Abmessungen der Ausklinkung (eo) !!"},
        {"main-beam pitch", [](GelenkanschlModel &m) { m.side[0].ht_p_z[0] = 0.0; },
         "Fehler Schraubenabstand am Hauptträger: p╬\\z,1-2╬r = 0.0 mm ¾ 0 mm",
         "Fehler beim Schraubenabstand am Hauptträger !!"},
        {"secondary-beam rows beyond the cleat", [](GelenkanschlModel &m) { m.side[0].nt_p_z[0] = 120.0; },
         "Fehler Schraubenrandabstand am Nebenträger: e╬\\z,1╬r = -10.0 mm ¾ 0 mm",
         "Fehler beim Schraubenrandabstand am Nebenträger !!"},
        {"overhang below without a notch",
         [](GelenkanschlModel &m) {
             m.side[0].ue_o = 140.0;
         },
         "Fehler Anschlussblech: ü╬\\u╬r = 10.0 mm < t╬\\fu╬r+r╬\\u╬r = 25.7 mm",
         "Fehler in den Abmessungen des Aschlussblechs (ba) !!"},
        {"gauge at the main beam", [](GelenkanschlModel &m) { m.side[0].ht_e_x0 = 80.0; },
         "Fehler Schraubenabstand am Hauptträger: p╬\\x,HT╬r = 47.1 mm ¾ 88.1 mm",
         "Fehler beim Schraubenabstand am Hauptträger !!"},
        {"fin plate with one bolt",
         [](GelenkanschlModel &m) {
             m.kind = GELENKANSCHL_FIN_PLATE;
             m.side[0].nt_n_z = 1;
         },
         "Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet sein",
         "Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet sein !!"},
        {"no notch: the connecting part reaches into the main beam's flange",
         [](GelenkanschlModel &m) {
             m.side[0].notch_top = 0;
             m.side[0].h_o = -30.0;
         },
         "Fehler NT an HT: h╬\\o╬r+e╬\\o╬r = 10.0 mm < t╬\\fo╬r = 13.5 mm",
         "Fehler in den Abmessungen von NT an HT (ho+eo) !!"},
        {"no notch: the corner of the part outside the fillet of the IPE 400 (r 21 mm)",
         [](GelenkanschlModel &m) {
             m.side[0].notch_top = 0;
             m.side[0].h_o = -30.0;
         },
         // sqrt((21 - 10)² + (-30 - 13.5 - 21)²) = 65.4
         "Fehler NT an HT: úl╬\\o╬r = 65.4 mm ‗ r╬\\o╬r = 21.0 mm", "Fehler in den Abmessungen von NT an HT (ho,s) !!"},
        {"end plate at a hollow beam",
         [](GelenkanschlModel &m) {
             m.kind = GELENKANSCHL_END_PLATE;
             m.side[0].nt_profile.type = PROFILE_RHS;
             m.side[0].nt_profile.source = PROFILE_SOURCE_PARAMETRIC;
             m.side[0].nt_profile.b_fo = 150.0;
         },
         "Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein Doppel-T-Profil erfolgen",
         "Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein Doppel-T-Profil erfolgen !!"},
    };
    for (const Finding &f : findings) {
        SCOPED_TRACE(f.what);
        Record b;
        Copy_Gelenkanschl(&a.r, &b.r);
        f.change(b.r.model);
        Host_Clear_Messages();
        testutil::Capture c;
        EXPECT_EQ(Check_Gelenkanschl_Data(0, &b.r.model, c.f, 1, 1), CHECK_FAILED);
        const std::string out = c.text();
        // One side: its findings carry no side's label.
        EXPECT_NE(out.find(alert_line("", f.line)), std::string::npos) << out;
        EXPECT_EQ(out.find("Träger rechts: "), std::string::npos) << out;
        EXPECT_NE(all_boxes().find(f.box), std::string::npos) << all_boxes();
        EXPECT_EQ(out.find(Get_OLI_Ok()), std::string::npos); // no "ok" after a finding
    }
}

TEST_F(GelenkanschlCheck, BottomNotchBelowTheOverhangShowsTheLongestCleat)
{
    GelenkanschlSide &s = m.side[0];
    s.notch_bottom = 1;
    s.ue_o = 120.0; // ü_u = 300 - 120 - 150 = 30 mm against e_u + r_b = 48.5 mm
    const std::string out = run(CHECK_FAILED);
    const std::string line = std::string("Fehler Anschlussblech: ü╬\\u╬r = 30.0 mm < e╬\\u╬r+r╬\\b╬r = "
                                         "48.5 mm ") +
                             Get_OLI_Alert() + "╬r  ê  b╬\\a╬r ¾ 131.5 mm " + Get_OLI_Alert();
    EXPECT_NE(out.find(line), std::string::npos) << out;
}

// A part centred on the beam between the notch and the flange lies on a
// tenth of a millimetre, so that the echo, the checks and the sketch's chain
// show the same ü_o and ü_u, adding up to the beam's height. IPE 300 with a
// bored top notch e_o = 40.1 (r_b 8.5: 48.6 mm) and no bottom notch (t_fu +
// r = 10.7 + 15 = 25.7 mm), a part 150 long: (300 + 48.6 - 25.7 - 150) / 2
// = 86.45 gives ü_o = 86.5 and ü_u = 300 - 86.5 - 150 = 63.5 mm.
TEST_F(GelenkanschlCheck, CentredPartLiesOnATenthOfAMillimetre)
{
    GelenkanschlSide &s = m.side[0];
    s.centre_connector = 1;
    s.e_o = 40.1;
    testutil::Capture c;
    (void)Check_Gelenkanschl_Data(a.r.design_code, &m, c.f, 1, 0); // the derived values are what is checked
    ASSERT_NEAR(s.nt_profile.h, 300.0, 1e-9);
    ASSERT_NEAR(s.nt_profile.h - s.ue_o - s.ue_u, 150.0, 1e-9); // the part's length
    EXPECT_DOUBLE_EQ(s.ue_o, 86.5);
    EXPECT_NEAR(s.ue_u, 63.5, 1e-9);
}

TEST_F(GelenkanschlCheck, PartReachingIntoTheFilletIsANote)
{
    GelenkanschlSide &s = m.side[0];
    s.notch_top = 0;
    s.s = 25.0;     // beyond the fillet: no corner test
    s.h_o = -20.0;  // h_o + e_o = 20 mm between t_fo = 13.5 and t_fo + r_o/2 = 24
    const std::string out = run(CHECK_PASSED);
    EXPECT_NE(out.find(std::string("Das Anschlussblech ragt oben in die Ausrundung des "
                                   "Hauptträgers ") +
                       Get_OLI_Alert_Blue()),
              std::string::npos)
        << out;
}

TEST_F(GelenkanschlCheck, WebReinforcementTakesTheShorterNotch)
{
    m.kind = GELENKANSCHL_CLEATS_WELDED;
    GelenkanschlSide &s = m.side[0];
    s.web_reinforcement = 1;
    s.a_w_h = 5.0;
    s.notch_bottom = 1;
    s.s = 35.0;
    s.a_o = 60.0;
    s.a_u = 60.0;
    // l_1 = 100 mm of the L 100 x 10 against s + a + r_b = 35 + 60 + 8.5.
    const std::string d10 = "Fehler Stegverstärkung (Schenkellänge 1 des Winkels): l╬\\1╬r = 100.0 mm < "
                            "s+a+r╬\\b╬r = 103.5 mm";
    EXPECT_NE(run(CHECK_FAILED).find(d10), std::string::npos);
    s.a_o = 40.0; // 35 + 40 + 8.5 = 83.5 fits
    EXPECT_EQ(run(CHECK_FAILED).find("Schenkellänge 1"), std::string::npos);
}

TEST_F(GelenkanschlCheck, WebReinforcementWithoutFrontWeldIsDropped)
{
    m.kind = GELENKANSCHL_CLEATS_WELDED;
    m.side[0].web_reinforcement = 1;
    m.side[0].a_w_h = 0.0;
    // Silent: kept as entered.
    (void)Check_Gelenkanschl_Data(0, &m, nullptr, 0, 0);
    EXPECT_EQ(m.side[0].web_reinforcement, 1);
    Host_Clear_Messages();
    (void)Check_Gelenkanschl_Data(0, &m, nullptr, 0, 1);
    EXPECT_EQ(m.side[0].web_reinforcement, 0);
    EXPECT_NE(all_boxes().find("Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt !!"),
              std::string::npos);
}

TEST_F(GelenkanschlCheck, OneSidedOnTheLeftReportsOnlyTheLeftSide)
{
    Copy_Gelenkanschl_Side(&m.side[0], &m.side[1]);
    m.side[1].present = 1;
    m.side[0].present = 0;
    m.side[0].ecc[0] = 123.0;
    m.side[1].e_o = 20.0;
    const std::string out = run(CHECK_FAILED);
    // Only one side is there: no side is named.
    EXPECT_NE(out.find("Fehler Ausklinkung"), std::string::npos);
    EXPECT_EQ(out.find("Träger rechts: "), std::string::npos);
    EXPECT_EQ(out.find("Träger links: "), std::string::npos);
    EXPECT_EQ(m.side[0].ecc[0], 123.0);
    EXPECT_NEAR(m.side[1].ecc[0], 4.3, 1e-6);
}

TEST_F(GelenkanschlCheck, NoSideMeansNoCalculation)
{
    m.side[0].present = 0;
    const std::string out = run(CHECK_FAILED);
    EXPECT_NE(out.find(std::string("keine Nebenträger vorhanden  ê  Berechnung wird nicht durchgeführt ") +
                       Get_OLI_Alert()),
              std::string::npos);
}

TEST_F(GelenkanschlCheck, FinPlateWithOneBoltColumnGetsWashersOnBothSides)
{
    m.kind = GELENKANSCHL_FIN_PLATE;
    m.side[0].nt_fastener.washers = 1;
    ASSERT_EQ(m.side[0].nt_n_x, 1);
    ASSERT_EQ(m.side[0].nt_n_z, 2);
    const std::string out = run(CHECK_PASSED);
    EXPECT_EQ(m.side[0].nt_fastener.washers, 2);
    EXPECT_EQ(out.find("Unterlegscheiben beidseitig"), std::string::npos);
    // One row with two columns: the washers stay and the note is printed.
    m.side[0].nt_n_z = 1;
    m.side[0].nt_n_x = 2;
    m.side[0].fin_plate.l = 150.0;
    m.side[0].nt_p_x[0] = 55.0;
    m.side[0].nt_e_x0 = 30.0;
    m.side[0].nt_fastener.washers = 1;
    const std::string out2 = run(CHECK_PASSED);
    EXPECT_NE(out2.find(std::string("Einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung: "
                                    "Unterlegscheiben beidseitig ") +
                        Get_OLI_Alert_Blue()),
              std::string::npos)
        << out2;
}

TEST_F(GelenkanschlCheck, FinPlateHingeAtTheBoltGroupMovesTheEccentricity)
{
    m.kind = GELENKANSCHL_FIN_PLATE;
    m.fin_hinge_at_face = 1;
    ASSERT_EQ(Check_Gelenkanschl_Data(0, &m, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(m.side[0].ecc[0], 4.3, 1e-6);
    // Fin plate 150 mm high from 60 mm below the top of the IPE 300: its
    // middle lies 135 mm below the top, 15 mm above the centroid.
    EXPECT_NEAR(m.side[0].ecc[1], -15.0, 1e-4);
    m.fin_hinge_at_face = 0;
    ASSERT_EQ(Check_Gelenkanschl_Data(0, &m, nullptr, 0, 0), CHECK_PASSED);
    // The bolt 40 mm from the end of the 100 mm fin plate: 4.3 - 40 + 100.
    EXPECT_NEAR(m.side[0].ecc[0], 64.3, 1e-6);
    EXPECT_NEAR(m.side[0].ecc[1], 60.0 + 75.0 - 150.0, 1e-9);
    EXPECT_EQ(m.side[0].ecc[2], m.side[0].ecc[0]);
}

TEST_F(GelenkanschlCheck, NormalisationOfBoltsAndTheEccsMethod)
{
    m.side[0].ht_n_x = 5;
    m.side[1].ht_n_x = 1;
    m.eccs_design = 1;
    m.fin_hinge_at_face = 0;
    (void)Check_Gelenkanschl_Data(0, &m, nullptr, 0, 0); // four bolts a row no longer fit the cleat
    EXPECT_EQ(m.side[0].ht_n_x, 4);
    EXPECT_EQ(m.side[1].ht_n_x, 2);
    EXPECT_EQ(m.eccs_design, 1);
    EXPECT_EQ(m.fin_hinge_at_face, 1);
    // Stainless common bolts (class 70) exclude the ECCS method, silently.
    Set_Bolt_Class(&m.common_fastener, BoltClass::Bc_70);
    testutil::Capture c;
    (void)Check_Gelenkanschl_Data(0, &m, c.f, 0, 0);
    EXPECT_EQ(m.eccs_design, 0);
    EXPECT_EQ(c.text().find("ECCS"), std::string::npos);
    // DIN 18800 takes plain bolts and normal holes.
    m.common_fastener.hole_type = HOLE_OVERSIZE;
    (void)Check_Gelenkanschl_Data(1, &m, nullptr, 0, 0);
    EXPECT_EQ(m.common_fastener.bolt_class, 0);
    EXPECT_EQ(m.common_fastener.hole_type, 0);
    EXPECT_EQ(m.common_material.kind, 1);
}

TEST_F(GelenkanschlCheck, ValuesItCannotJudgeFailAndNeverReadOk)
{
    struct Case {
        const char *what;
        std::function<void(GelenkanschlModel &)> change;
        const char *text;
    } cases[] = {
        {"NaN gap", [](GelenkanschlModel &m) { m.side[0].s = NAN; }, "kein endlicher Zahlenwert"},
        {"infinite pitch", [](GelenkanschlModel &m) { m.side[0].nt_p_z[0] = INFINITY; }, "kein endlicher Zahlenwert"},
        {"negative throat", [](GelenkanschlModel &m) { m.side[0].a_w = -4.0; }, "unzulässiger Wert"},
        {"rows beyond the pitch array", [](GelenkanschlModel &m) { m.side[0].nt_n_z = 21; },
         "Fehler Schraubenanzahl am Nebenträger: n╬\\z╬r = 21 außerhalb 0 bis 20"},
        {"bolt group above 100 bolts",
         [](GelenkanschlModel &m) {
             m.side[0].nt_n_z = 11;
             m.side[0].nt_n_x = 10;
         },
         "n╬\\x╬r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record b;
        Copy_Gelenkanschl(&a.r, &b.r);
        c.change(b.r.model);
        testutil::Capture cap;
        EXPECT_EQ(Check_Gelenkanschl_Data(0, &b.r.model, cap.f, 1, 0), CHECK_FAILED);
        const std::string out = cap.text();
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
        EXPECT_EQ(out.find(Get_OLI_Ok()), std::string::npos);
    }
}

TEST_F(GelenkanschlCheck, BoltSpacingBelowTheMinimumFails)
{
    m.side[0].ht_e_z0 = 20.0; // below 1.2 d0 = 26.4 mm
    Host_Clear_Messages();
    const std::string out = run(CHECK_FAILED, 1);
    EXPECT_NE(out.find(std::string("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden ") +
                       Get_OLI_Alert()),
              std::string::npos);
    EXPECT_NE(out.find(std::string("Schraubenabstände überprüfen ") + Get_OLI_Alert()), std::string::npos);
    EXPECT_NE(all_boxes().find("Fehler bei den Schraubenabständen !!"), std::string::npos);
}

TEST_F(GelenkanschlCheck, RefreshModeShowsNoBoxButWritesTheFindingsToStandardError)
{
    m.side[0].e_o = 20.0;
    Host_Set_Refresh_Mode(1);
    Host_Clear_Messages();
    testutil::TempDir dir;
    const std::string err = dir.File("stderr.txt");
    fflush(stderr);
    int saved = dup(fileno(stderr));
    ASSERT_NE(freopen(err.c_str(), "w", stderr), nullptr);
    const std::string out = run(CHECK_FAILED, 1);
    fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_NE(out.find("Fehler Ausklinkung"), std::string::npos);
    EXPECT_NE(testutil::File_Text(err).find("Fehler in den Abmessungen der Ausklinkung (eo) !!"),
              std::string::npos);
}

// The trial mode of a search: the main beam's raised web gets its plain
// section values (the area by hand for the IPE400 of the defaults, h = 400,
// b = 180, t_f = 13.5, r = 21 mm, with t_w = 11 mm: 2 b t_f + (h - 2 t_f)
// t_w + (4 - pi) r² = 9341.56 mm²), the thin-walled model's values stay as
// they were, and the check's verdict and derived values are those of a check
// outside the trial mode.
TEST_F(GelenkanschlCheck, TrialModeKeepsTheMainBeamsModelValuesOnly)
{
    ASSERT_EQ(Check_Gelenkanschl_Data(a.r.design_code, &m, nullptr, 0, 0), CHECK_PASSED);
    const SteelProfile before = m.ht_profile;
    GelenkanschlModel full = m;
    m.ht_profile.t_w = full.ht_profile.t_w = 11.0;
    Set_Gelenkanschl_Data_Trial_Mode(1);
    EXPECT_EQ(Check_Gelenkanschl_Data(a.r.design_code, &m, nullptr, 0, 0), CHECK_PASSED);
    Set_Gelenkanschl_Data_Trial_Mode(0);
    EXPECT_EQ(Check_Gelenkanschl_Data(a.r.design_code, &full, nullptr, 0, 0), CHECK_PASSED);

    EXPECT_NEAR(m.ht_profile.A, 9341.56, 0.05);
    EXPECT_FLOAT_EQ(m.face_distance, 5.5f);
    EXPECT_EQ(m.ht_profile.I_T, before.I_T);
    EXPECT_EQ(m.ht_profile.y_M, before.y_M);
    EXPECT_GT(full.ht_profile.I_T, before.I_T); // the model of the thicker web
    EXPECT_EQ(m.ht_profile.A, full.ht_profile.A);
    EXPECT_EQ(m.face_distance, full.face_distance);
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(m.side[k].ecc[j], full.side[k].ecc[j]) << k << " " << j;
}

} // namespace

} } // namespace gelenkchk_test
