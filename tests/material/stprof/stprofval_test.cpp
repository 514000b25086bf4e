// Section values of steel profiles: closed forms of flats and rounds, the
// dimension repairs and their errors, weld throats, and rolled profiles of
// the library against the published section tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/consts.h"
#include "host/hostmsg.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofval.h"
#include "vyrlib/names.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofval_test { namespace {

namespace {

TEST(ProfileValues, RoundBarClosedForms)
{
    SteelProfile p = Parametric_Profile(PROFILE_ROUND, 20, 5, 9, 9);
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_NEAR(p.A, 100 * PI, 1e-9);
    EXPECT_NEAR(p.U, 20 * PI, 1e-9);
    EXPECT_NEAR(p.A_vz, p.A, 1e-9);
    EXPECT_NEAR(p.A_vy, p.A, 1e-9);
    EXPECT_NEAR(p.I_y, 2500 * PI, 1e-9);
    EXPECT_NEAR(p.I_z, 2500 * PI, 1e-9);
    EXPECT_NEAR(p.I_T, 5000 * PI, 1e-9);  // polar moment of a solid circle
    EXPECT_EQ(p.z_s, 10.0);
    EXPECT_EQ(p.y_s, -10.0);
    EXPECT_EQ(p.t_w, 0.0);  // cleared: a round bar has one dimension
    EXPECT_EQ(p.rolled, 1);
    EXPECT_EQ(p.I_w, 0.0);
}

TEST(ProfileValues, FlatBarClosedForms)
{
    SteelProfile p = Parametric_Profile(PROFILE_FLAT, 100, 10, 50, 5);
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(p.A, 1000.0);
    EXPECT_DOUBLE_EQ(p.U, 220.0);
    EXPECT_DOUBLE_EQ(p.I_y, 1e7 / 12);
    EXPECT_DOUBLE_EQ(p.I_z, 1e5 / 12);
    EXPECT_DOUBLE_EQ(p.z_s, 50.0);
    EXPECT_DOUBLE_EQ(p.y_s, -5.0);
    EXPECT_DOUBLE_EQ(p.A_vz, 1000.0);
    EXPECT_DOUBLE_EQ(p.d_w, 100.0);
    EXPECT_NEAR(p.I_T, 31300.0, 1e-9);  // b t³/3 of the thin strip with the table's factor for n = 10
    EXPECT_EQ(p.b_fo, 0.0);
    EXPECT_EQ(Get_Profile_Max_Thickness(&p), 10.0);
    EXPECT_EQ(p.I_w, 0.0);
}

TEST(ProfileValues, WeldedIClosedForms)
{
    // A doubly symmetric welded I 400 x 200, plates 10 and 20: no weld area
    // enters, the values are those of three rectangles.
    SteelProfile p = Parametric_Profile(PROFILE_I, 400, 10, 200, 20, 200, 20);
    p.a_o = p.a_u = 5;
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(p.A, 2 * 200 * 20 + 10 * 360);
    EXPECT_DOUBLE_EQ(p.z_s, 200.0);
    double I_y = 2 * (200.0 * 20 * 20 * 20 / 12 + 200.0 * 20 * 190 * 190) + 10.0 * 360 * 360 * 360 / 12;
    EXPECT_NEAR(p.I_y, I_y, 1e-6 * I_y);
    EXPECT_NEAR(p.I_z, 2 * 20.0 * 200 * 200 * 200 / 12 + 360.0 * 1000 / 12, 1e-6);
    EXPECT_DOUBLE_EQ(p.A_vz, 10.0 * 360);
    EXPECT_DOUBLE_EQ(p.A_vy, 2 * 200.0 * 20);
    EXPECT_DOUBLE_EQ(p.d_w, 360 - 2 * 5 * SQRT2);
    EXPECT_DOUBLE_EQ(p.c_fo, 95 - 5 * SQRT2);
    EXPECT_EQ(p.doubly_symmetric, 1);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.I_w, 0.0);
}

TEST(ProfileValues, RepairsOfTheDimensions)
{
    // An I with no bottom flange thickness takes the top one; a flange
    // narrower than the web becomes as wide as the web.
    SteelProfile p = Parametric_Profile(PROFILE_I, 300, 10, 5, 12, 150, 0);
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(p.t_fu, 12.0);
    EXPECT_EQ(p.b_fo, 10.0);
    EXPECT_EQ(p.doubly_symmetric, 0);

    // A tee, an angle and a channel take the top throat for the bottom.
    for (int type : {PROFILE_T, PROFILE_ANGLE, PROFILE_U}) {
        SteelProfile q = Parametric_Profile(type, 200, 10, 100, 12);
        q.a_o = 4;
        q.a_u = 9;
        ASSERT_EQ(Calc_Profile_Values(&q, nullptr, 0, nullptr), CHECK_PASSED) << type;
        EXPECT_EQ(q.a_u, 4.0) << type;
    }

    // The trapezoid's top plate is widened until both webs fit under it.
    SteelProfile t = Parametric_Profile(PROFILE_TRAPEZOID, 100, 8, 10, 6, 150);
    ASSERT_EQ(Calc_Profile_Values(&t, nullptr, 0, nullptr), CHECK_PASSED);
    double a = std::atan2((t.b_fu - t.b_fo) / 2, t.h);
    EXPECT_GE(t.b_fo, 2 * (t.t_w / std::cos(a) - std::tan(a) * t.t_fo) - 0.001);
    EXPECT_GT(t.b_fo, 10.0);

    // Repeated, the calculation gives the same values.
    SteelProfile again = p;
    ASSERT_EQ(Calc_Profile_Values(&again, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(again.A, p.A);
    EXPECT_EQ(again.I_y, p.I_y);
}

TEST(ProfileValues, ThinWeldsAreRaisedWithAWarning)
{
    SteelProfile p = Parametric_Profile(PROFILE_I, 300, 10, 150, 12, 150, 12);
    p.a_o = 2;
    p.a_u = 2;
    testutil::Capture out;
    ASSERT_EQ(Calc_Profile_Values(&p, out.f, 0, "Träger: "), CHECK_PASSED);
    EXPECT_EQ(p.a_o, 3.0);
    EXPECT_EQ(p.a_u, 3.0);
    std::string text = out.text();
    EXPECT_NE(text.find("Träger: wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt."), std::string::npos)
        << text;
    EXPECT_NE(text.find("wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt"), std::string::npos);
    EXPECT_EQ(Host_Message_Count(), 0);

    // A throat of 0.01 mm or less is no weld; full penetration is half the web.
    p = Parametric_Profile(PROFILE_I, 300, 10, 150, 12, 150, 12);
    p.a_o = 0.005;
    p.full_pen_u = 2;
    p.a_u = 1;
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(p.a_o, 0.005);
    EXPECT_EQ(p.a_u, 5.0);
}

TEST(ProfileValues, ErrorsAreReportedAndRefused)
{
    struct Case {
        const char *what;
        SteelProfile p;
        const char *text;
    } cases[] = {
        {"both flange thicknesses 0", Parametric_Profile(PROFILE_I, 300, 10, 150, 0, 150, 0),
         "Fehler bei der Querschnittsbeschreibung"},
        {"flanges thicker than the height", Parametric_Profile(PROFILE_I, 30, 10, 150, 20, 150, 20),
         "Fehler bei der Querschnittsbeschreibung"},
        {"tube wall thicker than the radius", Parametric_Profile(PROFILE_TUBE, 30, 16),
         "Fehler bei der Querschnittsbeschreibung"},
        {"type outside the table", Parametric_Profile(18, 300, 10, 150, 10), "Fehler bei der Querschnittsbeschreibung"},
        {"negative type", Parametric_Profile(-1, 300, 10, 150, 10), "Fehler bei der Querschnittsbeschreibung"},
        {"height not a number", Parametric_Profile(PROFILE_FLAT, NAN, 10), "kein endlicher Zahlenwert"},
        {"infinite web", Parametric_Profile(PROFILE_I, 300, INFINITY, 150, 10, 150, 10), "kein endlicher Zahlenwert"},
        {"negative flange", Parametric_Profile(PROFILE_I, 300, 10, 150, -10, 150, 10), "unzulässiger Wert"},
        {"box too steep", Parametric_Profile(PROFILE_BOX, 100, 10, 100, 10, 200, 10), "Fehler bei der Querschnittsbeschreibung"},
    };
    for (Case &c : cases) {
        Host_Reset_Message_State();
        c.p.A = 1234;
        testutil::Capture out;
        EXPECT_EQ(Calc_Profile_Values(&c.p, out.f, 1, "NT: "), CHECK_FAILED) << c.what;
        EXPECT_NE(out.text().find(c.text), std::string::npos) << c.what << ": " << out.text();
        EXPECT_NE(out.text().find("Fehler bei der Querschnittsbeschreibung"), std::string::npos) << c.what;
        EXPECT_EQ(c.p.A, 1234.0) << c.what << ": derived values keep their contents";
        ASSERT_GE(Host_Message_Count(), 1) << c.what;
        EXPECT_STREQ(Host_Get_Message(Host_Message_Count() - 1)->text, "NT: Fehler bei der Querschnittsbeschreibung");
    }

    SteelProfile lib = Parametric_Profile(PROFILE_I, 300, 10, 150, 10);
    lib.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(lib.name, sizeof lib.name, " I P ");
    testutil::Capture out;
    EXPECT_EQ(Calc_Profile_Values(&lib, out.f, 0, nullptr), CHECK_FAILED);
    EXPECT_NE(out.text().find("Fehler bei der Profilauswahl"), std::string::npos);

    // Nothing to compute: null, imported, type 0.
    EXPECT_EQ(Calc_Profile_Values(nullptr, nullptr, 0, nullptr), CHECK_PASSED);
    SteelProfile imported = Parametric_Profile(PROFILE_I, -5, 10);
    imported.source = PROFILE_SOURCE_IMPORTED;
    EXPECT_EQ(Calc_Profile_Values(&imported, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(imported.h, -5.0);
}

// A trapezoid 300 high with 10 mm webs narrowing from 300 to its bottom
// width: each web is t_w / cos α wide across, α = atan(((300 - b_fu) / 2) /
// 300), so both fit into the bottom only from b_fu = 2 t_w / cos α on
// (15: 22.14 mm; 22: 22.04 mm; 23: 22.03 mm). Below it the plates would
// overlap and the closed forms give the solid outline's values; the check
// refuses it, naming both widths (the bottom one rounded down, the limit up).
TEST(ProfileValues, TrapezoidWhoseWebsOverlapIsRefused)
{
    struct Case {
        double b_fu;
        const char *line; // none: passes
    } cases[] = {
        {15.0, "NT: die Stege überschneiden sich: b╬\\fu╬r = 15.0 mm < 2╬/.╬rt╬\\w╬r / cos(║) = 22.2 mm"},
        {22.0, "NT: die Stege überschneiden sich: b╬\\fu╬r = 22.0 mm < 2╬/.╬rt╬\\w╬r / cos(║) = 22.1 mm"},
        {22.05, nullptr},
        {23.0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b_fu);
        Host_Reset_Message_State();
        SteelProfile p = Parametric_Profile(PROFILE_TRAPEZOID, 300, 10, 300, 10, c.b_fu);
        p.A = 1234;
        testutil::Capture out;
        const CheckResult r = Calc_Profile_Values(&p, out.f, 1, "NT: ");
        if (!c.line) {
            EXPECT_EQ(r, CHECK_PASSED) << out.text();
            EXPECT_EQ(out.text().find("Stege"), std::string::npos);
            continue;
        }
        EXPECT_EQ(r, CHECK_FAILED);
        EXPECT_NE(out.text().find("NT: Fehler bei der Querschnittsbeschreibung"), std::string::npos) << out.text();
        EXPECT_NE(out.text().find(c.line), std::string::npos) << out.text();
        EXPECT_EQ(p.A, 1234.0) << "no values of the solid outline";
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_NE(std::string(Host_Get_Message(0)->text).find("NT: Fehler bei der Querschnittsbeschreibung: die Stege "
                                                              "überschneiden sich, b_fu = "),
                  std::string::npos)
            << Host_Get_Message(0)->text;
    }
}

TEST(ProfileValues, HotFinishedFromTheLibraryName)
{
    struct Case {
        const char *name;
        int hot;
    } cases[] = {{"R 88.9 x 5.0(k)", 0}, {"R 88.9 x 5.0(w)", 1}, {"R88.9X5.0", 1}};
    for (const Case &c : cases) {
        SteelProfile p = Parametric_Profile(PROFILE_TUBE, 88.9, 5);
        p.source = PROFILE_SOURCE_LIBRARY;
        std::snprintf(p.name, sizeof p.name, "%s", c.name);
        Pad_String(p.name, PROFILE_NAME_SIZE);
        ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << c.name;
        EXPECT_EQ(p.hot_finished, c.hot) << c.name;
    }
    SteelProfile own = Parametric_Profile(PROFILE_RHS, 100, 5, 60, 5);
    own.hot_finished = 1;
    ASSERT_EQ(Calc_Profile_Values(&own, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(own.hot_finished, 1);
    SteelProfile flat = Parametric_Profile(PROFILE_FLAT, 100, 5);
    flat.hot_finished = 1;
    ASSERT_EQ(Calc_Profile_Values(&flat, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(flat.hot_finished, 0);
}

TEST(ProfileValues, NarrowFlangeDropsItsFillets)
{
    // Flange 20 wide, web 10, root radius 8: t_w + 2 r > b, no fillets at all.
    SteelProfile p = Parametric_Profile(PROFILE_I, 200, 10, 20, 10, 20, 10);
    p.rolled = 1;
    p.r = 8;
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(p.A, 2 * 20 * 10 + 10 * 180);
    EXPECT_DOUBLE_EQ(p.U, 2 * (200 + 20 + 20 - 10));
    EXPECT_DOUBLE_EQ(p.d_w, 180.0);
}

// Rolled profiles of the library against the published section tables.
class LibraryProfileValues : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};

    SteelProfile Load(const char *name, int type)
    {
        SteelProfile p;
        EXPECT_EQ(Load_Library_Profile(&p, name, type), 1) << name;
        EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << name;
        return p;
    }
};

// Published values in cm units: A cm², I cm⁴, W cm³.
struct Published {
    const char *name;
    int type;
    double A, I_y, I_z, W_y, W_z, I_t;
};

void Expect_Within(double actual, double published, double tolerance, const char *what, const char *name)
{
    EXPECT_NEAR(actual / published, 1.0, tolerance) << name << " " << what << ": " << actual << " vs " << published;
}

TEST_F(LibraryProfileValues, AreaAndSecondMomentsAgreeWithThePublishedTables)
{
    const Published table[] = {
        {"IPE300", PROFILE_I, 53.81, 8356, 603.8, 557.1, 80.5, 20.12},
        {"HE200B", PROFILE_H, 78.1, 5696, 2003, 569.6, 200.3, 59.28},
        {"HE280A", PROFILE_H, 97.3, 13670, 4763, 1013, 340.2, 62.10},
        {"L100X10", PROFILE_ANGLE, 19.2, 176.7, 176.7, 24.62, 24.62, 0},
    };
    for (const Published &t : table) {
        SteelProfile p = Load(t.name, t.type);
        Expect_Within(p.A / 100, t.A, 0.005, "A", t.name);
        Expect_Within(p.I_y / 1e4, t.I_y, 0.005, "I_y", t.name);
        Expect_Within(p.I_z / 1e4, t.I_z, 0.005, "I_z", t.name);
        double e_z = std::max(p.z_s, p.h - p.z_s), e_y = std::max(-p.y_s, p.b_fo + p.y_s);
        Expect_Within(p.I_y / e_z / 1e3, t.W_y, 0.005, "W_el,y", t.name);
        Expect_Within(p.I_z / e_y / 1e3, t.W_z, 0.005, "W_el,z", t.name);
    }
}

// Plastic mode: the plastic moduli of the thin-walled model (with its root
// fillets) against the tables' W_pl (cm³), within 1 %.
TEST_F(LibraryProfileValues, PlasticModuliAgreeWithThePublishedTables)
{
    const struct {
        const char *name;
        int type;
        double W_pl_y, W_pl_z;
    } table[] = {{"IPE300", PROFILE_I, 628.4, 125.2}, {"HE200B", PROFILE_H, 642.5, 305.8}};
    Set_Profile_DWQB_Plastic_Mode(1);
    for (const auto &t : table) {
        SteelProfile p = Load(t.name, t.type);
        Expect_Within(p.W_pl_y / 1e3, t.W_pl_y, 0.01, "W_pl,y", t.name);
        Expect_Within(p.W_pl_z / 1e3, t.W_pl_z, 0.01, "W_pl,z", t.name);
        EXPECT_EQ(PROFILE_DWQB_OK, Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr)) << t.name;
    }
    Set_Profile_DWQB_Plastic_Mode(0);
    SteelProfile p = Load("IPE300", PROFILE_I);
    EXPECT_EQ(0.0, p.W_pl_y);
}

TEST_F(LibraryProfileValues, TorsionConstantsOfRolledAndWeldedI)
{
    // HE 200 B by the tables' formula, written out: flanges 2/3 (b - 0.63 t_f)
    // t_f³, web 1/3 (h - 2 t_f) t_w³, two root fillets through the inscribed
    // circle D = ((r + t_w/2)² + (r + t_f)² - r²)/(2r + t_f):
    // 2 (t_w/t_f)(0.145 + 0.1 r/t_f) D⁴. The tables give 59.28 cm⁴.
    const double b = 200, h = 200, tw = 9, tf = 15, r = 18;
    const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    const double I_t = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
                       2 * tw / tf * (0.145 + 0.1 * r / tf) * D * D * D * D;
    SteelProfile p = Load("HE200B", PROFILE_H);
    EXPECT_NEAR(p.I_T, I_t, 1e-6 * I_t);
    Expect_Within(p.I_T / 1e4, 59.28, 0.001, "I_t", "HE200B");
    // UPN 200 by the channels' formula: 2/3 b t³ + 1/3 (h - 2t) t_w³ + 2 a D⁴
    // - 0.42 t⁴, D = 2 (3r + t_w + t - sqrt(2 (2r + t_w)(2r + t))) = 15.7584
    // and a = -0.0908 + 0.2621 x + 0.1231 - 0.0752 x - 0.0945 x² = 0.118817
    // with x = 8.5/11.5 and r = t. The tables give 11.9 cm⁴.
    {
        const double x = 8.5 / 11.5, a = -0.0908 + 0.2621 * x + 0.1231 - 0.0752 * x - 0.0945 * x * x;
        const double D = 2 * (3 * 11.5 + 8.5 + 11.5 - std::sqrt(2 * (23 + 8.5) * (23 + 11.5)));
        EXPECT_NEAR(a, 0.118817, 1e-6);
        EXPECT_NEAR(D, 15.7584, 1e-4);
        const double J = 2.0 / 3 * 75 * std::pow(11.5, 3) + 177 * std::pow(8.5, 3) / 3 + 2 * a * std::pow(D, 4) -
                         0.42 * std::pow(11.5, 4);
        SteelProfile u = Load("UPN200", PROFILE_U);
        EXPECT_NEAR(u.I_T, J, 1e-6 * J);
        Expect_Within(u.I_T / 1e4, 11.9, 0.01, "I_t", "UPN200");
    }
    // A welded I takes the model's plain strips (flange halves to the web's
    // axis, the web between the flanges' centre lines), no fillets.
    SteelProfile w = Parametric_Profile(PROFILE_I, 400, 10, 200, 20, 200, 20);
    ASSERT_EQ(Calc_Profile_Values(&w, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_NEAR(w.I_T, 2 * 200 * 8000 / 3.0 + 380 * 1000 / 3.0, 1e-3);
}

// Rolled profiles of the library against the section tables the library is
// generated from (data/rolled-profiles.csv): A, I_y, I_z and W_el within
// 0.5 %, W_pl (plastic mode) within 0.5 % and I_t within 3 % (IPN 4 %).
// Two rows of the tables stray from their own outline (see the rounded
// outlines above): UPN 400's I_z lies 0.6 % below it, and UPN 80's W_pl,y
// 1.2 % above it and its W_pl,z 1.4 % below the thin-walled model's.
TEST_F(LibraryProfileValues, RolledSectionsAgreeWithTheSectionTables)
{
    struct Case {
        const char *series, *size, *name;
        int type;
        double tolerance_z, tolerance_t, tolerance_pl;
    } cases[] = {
        {"IPE", "300", "IPE300", PROFILE_I, 0.005, 0.03, 0.005},
        {"IPE", "500", "IPE500", PROFILE_I, 0.005, 0.03, 0.005},
        {"HEA", "280", "HE280A", PROFILE_H, 0.005, 0.03, 0.005},
        {"HEAA", "300", "HE300AA", PROFILE_H, 0.005, 0.03, 0.005},
        {"HEB", "200", "HE200B", PROFILE_H, 0.005, 0.03, 0.005},
        {"HEB", "600", "HE600B", PROFILE_H, 0.005, 0.03, 0.005},
        {"HEM", "400", "HE400M", PROFILE_H, 0.005, 0.03, 0.005},
        {"UPN", "80", "UPN80", PROFILE_U, 0.005, 0.03, 0.015},
        {"UPN", "200", "UPN200", PROFILE_U, 0.005, 0.03, 0.005},
        {"UPN", "300", "UPN300", PROFILE_U, 0.005, 0.03, 0.005},
        {"UPN", "400", "UPN400", PROFILE_U, 0.007, 0.03, 0.015},
        {"IPN", "200", "IPN200", PROFILE_I, 0.005, 0.04, 0.006},
        {"IPN", "400", "IPN400", PROFILE_I, 0.005, 0.04, 0.005},
        {"L", "100x100x10", "L100X10", PROFILE_ANGLE, 0.005, 0.03, 0.005},
        {"L", "60x60x6", "L60X6", PROFILE_ANGLE, 0.005, 0.03, 0.005},
    };
    std::map<std::string, std::vector<double>> rows;
    std::ifstream in(STAHL_SOURCE_DIR "/data/rolled-profiles.csv");
    ASSERT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');)
            f.push_back(v);
        f.resize(18);
        std::vector<double> v;
        for (int i = 8; i < 16; i++)  // A Iy Iz Wel_y Wel_z Wpl_y Wpl_z It
            v.push_back(f[i].empty() ? NAN : std::atof(f[i].c_str()));
        rows[f[0] + "," + f[1]] = v;
    }
    Set_Profile_DWQB_Plastic_Mode(1);
    for (const Case &c : cases) {
        const auto row = rows.find(std::string(c.series) + "," + c.size);
        ASSERT_NE(row, rows.end()) << c.name;
        const std::vector<double> &t = row->second;
        SteelProfile p = Load(c.name, c.type);
        const double e_z = std::max(p.z_s, p.h - p.z_s), e_y = std::max(-p.y_s, p.b_fo + p.y_s);
        Expect_Within(p.A / 100, t[0], 0.005, "A", c.name);
        Expect_Within(p.I_y / 1e4, t[1], 0.005, "I_y", c.name);
        Expect_Within(p.I_z / 1e4, t[2], c.tolerance_z, "I_z", c.name);
        Expect_Within(p.I_y / e_z / 1e3, t[3], 0.005, "W_el,y", c.name);
        Expect_Within(p.I_z / e_y / 1e3, t[4], c.tolerance_z, "W_el,z", c.name);
        if (!std::isnan(t[7]))  // the angles' rows give no I_t
            Expect_Within(p.I_T / 1e4, t[7], c.tolerance_t, "I_t", c.name);
        if (!std::isnan(t[5])) {
            Expect_Within(p.W_pl_y / 1e3, t[5], c.tolerance_pl, "W_pl,y", c.name);
            Expect_Within(p.W_pl_z / 1e3, t[6], c.tolerance_pl, "W_pl,z", c.name);
        }
    }
    Set_Profile_DWQB_Plastic_Mode(0);
}

// A closed outline of straight edges whose corners are rounded by arcs
// tangent to both edges (radius 0: a sharp corner), integrated along its
// boundary by Green's theorem with each arc as a polygon of 2000 chords:
// area, centroid (u across, z down) and the second moments about it.
struct OutlineValues {
    double A, u_s, z_s, I_y, I_z;
};

OutlineValues Integrate_Rounded_Outline(const std::vector<std::array<double, 3>> &corners)
{
    std::vector<std::array<double, 2>> path;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; i++) {
        const auto &p = corners[i], &a = corners[(i + n - 1) % n], &c = corners[(i + 1) % n];
        const double r = p[2];
        if (r <= 0) {
            path.push_back({p[0], p[1]});
            continue;
        }
        double ua = a[0] - p[0], za = a[1] - p[1], uc = c[0] - p[0], zc = c[1] - p[1];
        const double la = std::hypot(ua, za), lc = std::hypot(uc, zc);
        ua /= la, za /= la, uc /= lc, zc /= lc;
        const double phi = std::acos(ua * uc + za * zc);
        const double lb = std::hypot(ua + uc, za + zc), d = r / std::sin(phi / 2);
        const double cu = p[0] + (ua + uc) / lb * d, cz = p[1] + (za + zc) / lb * d;
        const double tan_len = r / std::tan(phi / 2);
        double a1 = std::atan2(p[1] + za * tan_len - cz, p[0] + ua * tan_len - cu);
        double a2 = std::atan2(p[1] + zc * tan_len - cz, p[0] + uc * tan_len - cu);
        double sweep = a2 - a1;
        while (sweep > PI)
            sweep -= 2 * PI;
        while (sweep < -PI)
            sweep += 2 * PI;
        for (int k = 0; k <= 2000; k++)
            path.push_back({cu + r * std::cos(a1 + sweep * k / 2000), cz + r * std::sin(a1 + sweep * k / 2000)});
    }
    double A = 0, Su = 0, Sz = 0, Iuu = 0, Izz = 0;
    for (size_t i = 0; i < path.size(); i++) {
        const auto &p = path[i], &q = path[(i + 1) % path.size()];
        const double cross = p[0] * q[1] - q[0] * p[1];
        A += cross / 2;
        Su += (p[0] + q[0]) * cross / 6;
        Sz += (p[1] + q[1]) * cross / 6;
        Iuu += (p[0] * p[0] + p[0] * q[0] + q[0] * q[0]) * cross / 12;
        Izz += (p[1] * p[1] + p[1] * q[1] + q[1] * q[1]) * cross / 12;
    }
    const double sign = A < 0 ? -1 : 1;
    A *= sign, Su *= sign, Sz *= sign, Iuu *= sign, Izz *= sign;
    const double u_s = Su / A, z_s = Sz / A;
    return {A, u_s, z_s, Izz - A * z_s * z_s, Iuu - A * u_s * u_s};
}

// Library channels and IPN against their true outline: the inner faces of
// the flanges slope (UPN up to 300 mm 8 % with t at b/2, above 5 % with t at
// (b - t_w)/2 from the tip; IPN 14 % with t at b/4 from the tip), the root
// fillets r round the obtuse corners at the web, the toe roundings r2 the
// obtuse corners at the flanges' tips.
TEST_F(LibraryProfileValues, TaperedFlangesAgreeWithTheirRoundedOutline)
{
    struct Case {
        const char *name;
        int type;
        double h, b, tw, t, r, r2, slope, from_tip;
    } cases[] = {
        {"UPN80", PROFILE_U, 80, 45, 6, 8, 8, 4, 0.08, 22.5},
        {"UPN200", PROFILE_U, 200, 75, 8.5, 11.5, 11.5, 6, 0.08, 37.5},
        {"UPN300", PROFILE_U, 300, 100, 10, 16, 16, 8, 0.08, 50},
        {"UPN400", PROFILE_U, 400, 110, 14, 18, 18, 9, 0.05, 48},
        {"IPN200", PROFILE_I, 200, 90, 7.5, 11.3, 7.5, 4.5, 0.14, 22.5},
    };
    for (const Case &c : cases) {
        SteelProfile p = Load(c.name, c.type);
        EXPECT_DOUBLE_EQ(p.r2, c.r2) << c.name;
        // Flange thickness at a distance d from the tip.
        auto t = [&c](double d) { return c.t + c.slope * (d - c.from_tip); };
        std::vector<std::array<double, 3>> outline;
        double u_axis = 0;
        if (c.type == PROFILE_U) {
            // u from the back of the web.
            const double t_tip = t(0), t_web = t(c.b - c.tw);
            outline = {{0, 0, 0},           {c.b, 0, 0},           {c.b, t_tip, c.r2}, {c.tw, t_web, c.r},
                       {c.tw, c.h - t_web, c.r}, {c.b, c.h - t_tip, c.r2}, {c.b, c.h, 0}, {0, c.h, 0}};
        } else {
            // u from the left flange tips; the web in the middle.
            const double t_tip = t(0), t_web = t((c.b - c.tw) / 2), w1 = (c.b - c.tw) / 2, w2 = (c.b + c.tw) / 2;
            outline = {{0, 0, 0},        {c.b, 0, 0},         {c.b, t_tip, c.r2},       {w2, t_web, c.r},
                       {w2, c.h - t_web, c.r}, {c.b, c.h - t_tip, c.r2}, {c.b, c.h, 0},   {0, c.h, 0},
                       {0, c.h - t_tip, c.r2}, {w1, c.h - t_web, c.r}, {w1, t_web, c.r}, {0, t_tip, c.r2}};
            u_axis = c.b / 2;
        }
        const OutlineValues o = Integrate_Rounded_Outline(outline);
        EXPECT_NEAR(p.A / o.A, 1, 1e-6) << c.name;
        EXPECT_NEAR(-p.y_s, c.type == PROFILE_U ? o.u_s : u_axis, 1e-4) << c.name;
        EXPECT_NEAR(p.z_s, c.h / 2, 1e-9) << c.name;
        // The closed forms neglect the spandrels' own second moments.
        EXPECT_NEAR(p.I_y / o.I_y, 1, 1e-4) << c.name;
        EXPECT_NEAR(p.I_z / o.I_z, 1, 5e-4) << c.name;
    }
}

TEST(ProfileValues, ParallelFlangedChannelByParts)
{
    const double h = 200, b = 75, tw = 8.5, t = 11.5, r = 11.5, r2 = 6, e = 0.22337;
    // The same dimensions given by the user are a channel with parallel
    // flanges (parts web, flanges, root fillets and toe roundings).
    SteelProfile q = Parametric_Profile(PROFILE_U, h, tw, b, t);
    q.rolled = 1, q.r = r, q.r2 = r2;
    ASSERT_EQ(Calc_Profile_Values(&q, nullptr, 0, nullptr), CHECK_PASSED);
    const double k = 1 - PI / 4;
    double Ap = 2 * 75 * 11.5 + 8.5 * 177 + 2 * k * (11.5 * 11.5 - 36);
    double Sp = 8.5 * 177 * 4.25 + 2 * 75 * 11.5 * 37.5 + 2 * k * 11.5 * 11.5 * (8.5 + e * 11.5) -
                2 * k * 36 * (75 - e * 6);
    EXPECT_NEAR(q.A, Ap, 1e-9);
    EXPECT_NEAR(q.y_s, -Sp / Ap, 1e-9);
}

} // namespace

namespace {

// The closed formulas against the solver's values over the true outline of
// the same section (an independent integration): area, centroid, second
// moments and product moment.
TEST(ProfileValues, ClosedFormulasAgreeWithTheThinWalledModel)
{
    struct Case {
        const char *what;
        int type, rolled;
        double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu, r, r2;
        double tolerance;
    } cases[] = {
        {"welded I", PROFILE_I, 0, 500, 10, 200, 16, 300, 20, 0, 0, 0, 0, 0.005},
        {"rolled tee", PROFILE_T, 1, 100, 11, 100, 11, 0, 0, 0, 0, 11, 5.5, 0.01},
        {"welded tee", PROFILE_T, 0, 100, 11, 100, 11, 0, 0, 0, 0, 0, 0, 0.005},
        {"rolled angle", PROFILE_ANGLE, 1, 150, 10, 100, 10, 0, 0, 0, 0, 12, 6, 0.01},
        {"rolled channel", PROFILE_U, 1, 200, 8.5, 75, 11.5, 0, 0, 0, 0, 11.5, 6, 0.01},
        {"welded Z", PROFILE_Z, 0, 200, 10, 150, 12, 0, 0, 0, 0, 0, 0, 0.005},
        {"rolled RHS", PROFILE_RHS, 1, 200, 8, 100, 8, 0, 0, 0, 0, 12, 8, 0.01},
        {"box with overhangs", PROFILE_BOX, 0, 600, 10, 300, 20, 300, 25, 40, 20, 0, 0, 0.005},
        {"trapezoid", PROFILE_TRAPEZOID, 0, 150, 6, 120, 8, 200, 0, 0, 0, 0, 0, 0.01},
    };
    for (const Case &c : cases) {
        SteelProfile p = Parametric_Profile(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu);
        p.rolled = c.rolled;
        p.b_uo = c.b_uo;
        p.b_uu = c.b_uu;
        p.r = c.r;
        p.r2 = c.r2;
        ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << c.what;
        SteelProfile s = p;
        ASSERT_EQ(Calc_Profile_DWQB_Values(&s, nullptr, nullptr, 0, 0, nullptr), 0) << c.what;
        auto near = [&](double closed, double solver, double scale, const char *value) {
            EXPECT_NEAR(closed, solver, c.tolerance * scale) << c.what << " " << value;
        };
        near(p.A, s.A, s.A, "A");
        near(p.z_s, s.z_s, c.h, "z_s");
        if (c.type != PROFILE_TRAPEZOID)  // the model keeps its own axis there, the values the left edge
            near(p.y_s, s.y_s, std::max(c.b_fo, c.b_fu), "y_s");
        near(p.I_y, s.I_y, s.I_y, "I_y");
        near(p.I_z, s.I_z, s.I_z, "I_z");
        near(p.I_yz, s.I_yz, std::max(s.I_y, s.I_z), "I_yz");
    }
}

} // namespace

} } // namespace stprofval_test
