// Section values of steel profiles: closed forms of flats and rounds, the
// dimension repairs and their errors, weld throats, and rolled profiles of
// the library against the published section tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/consts.h"
#include "host/hostmsg.h"
#include "material/proflib.h"
#include "material/stprofdef.h"
#include "material/stprofdwqb.h"
#include "material/stprofval.h"
#include "vyrlib/names.h"
#include "tests/testutil.h"

namespace {

SteelProfile Parametric(int type, double h, double t_w, double b_fo = 0, double t_fo = 0, double b_fu = 0,
                        double t_fu = 0)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = b_fo;
    p.t_fo = t_fo;
    p.b_fu = b_fu;
    p.t_fu = t_fu;
    return p;
}

TEST(ProfileValues, RoundBarClosedForms)
{
    SteelProfile p = Parametric(PROFILE_ROUND, 20, 5, 9, 9);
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
    SteelProfile p = Parametric(PROFILE_FLAT, 100, 10, 50, 5);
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
    SteelProfile p = Parametric(PROFILE_I, 400, 10, 200, 20, 200, 20);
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
    SteelProfile p = Parametric(PROFILE_I, 300, 10, 5, 12, 150, 0);
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(p.t_fu, 12.0);
    EXPECT_EQ(p.b_fo, 10.0);
    EXPECT_EQ(p.doubly_symmetric, 0);

    // A tee, an angle and a channel take the top throat for the bottom.
    for (int type : {PROFILE_T, PROFILE_ANGLE, PROFILE_U}) {
        SteelProfile q = Parametric(type, 200, 10, 100, 12);
        q.a_o = 4;
        q.a_u = 9;
        ASSERT_EQ(Calc_Profile_Values(&q, nullptr, 0, nullptr), CHECK_PASSED) << type;
        EXPECT_EQ(q.a_u, 4.0) << type;
    }

    // The trapezoid's top plate is widened until both webs fit under it.
    SteelProfile t = Parametric(PROFILE_TRAPEZOID, 100, 8, 10, 6, 150);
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
    SteelProfile p = Parametric(PROFILE_I, 300, 10, 150, 12, 150, 12);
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
    p = Parametric(PROFILE_I, 300, 10, 150, 12, 150, 12);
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
        {"both flange thicknesses 0", Parametric(PROFILE_I, 300, 10, 150, 0, 150, 0),
         "Fehler bei der Querschnittsbeschreibung"},
        {"flanges thicker than the height", Parametric(PROFILE_I, 30, 10, 150, 20, 150, 20),
         "Fehler bei der Querschnittsbeschreibung"},
        {"tube wall thicker than the radius", Parametric(PROFILE_TUBE, 30, 16),
         "Fehler bei der Querschnittsbeschreibung"},
        {"type outside the table", Parametric(18, 300, 10, 150, 10), "Fehler bei der Querschnittsbeschreibung"},
        {"negative type", Parametric(-1, 300, 10, 150, 10), "Fehler bei der Querschnittsbeschreibung"},
        {"height not a number", Parametric(PROFILE_FLAT, NAN, 10), "kein endlicher Zahlenwert"},
        {"infinite web", Parametric(PROFILE_I, 300, INFINITY, 150, 10, 150, 10), "kein endlicher Zahlenwert"},
        {"negative flange", Parametric(PROFILE_I, 300, 10, 150, -10, 150, 10), "unzulässiger Wert"},
        {"box too steep", Parametric(PROFILE_BOX, 100, 10, 100, 10, 200, 10), "Fehler bei der Querschnittsbeschreibung"},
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

    SteelProfile lib = Parametric(PROFILE_I, 300, 10, 150, 10);
    lib.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(lib.name, sizeof lib.name, " I P ");
    testutil::Capture out;
    EXPECT_EQ(Calc_Profile_Values(&lib, out.f, 0, nullptr), CHECK_FAILED);
    EXPECT_NE(out.text().find("Fehler bei der Profilauswahl"), std::string::npos);

    // Nothing to compute: null, imported, type 0.
    EXPECT_EQ(Calc_Profile_Values(nullptr, nullptr, 0, nullptr), CHECK_PASSED);
    SteelProfile imported = Parametric(PROFILE_I, -5, 10);
    imported.source = PROFILE_SOURCE_IMPORTED;
    EXPECT_EQ(Calc_Profile_Values(&imported, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(imported.h, -5.0);
}

TEST(ProfileValues, HotFinishedFromTheLibraryName)
{
    struct Case {
        const char *name;
        int hot;
    } cases[] = {{"R 88.9 x 5.0(k)", 0}, {"R 88.9 x 5.0(w)", 1}, {"R88.9X5.0", 1}};
    for (const Case &c : cases) {
        SteelProfile p = Parametric(PROFILE_TUBE, 88.9, 5);
        p.source = PROFILE_SOURCE_LIBRARY;
        std::snprintf(p.name, sizeof p.name, "%s", c.name);
        Pad_String(p.name, PROFILE_NAME_SIZE);
        ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << c.name;
        EXPECT_EQ(p.hot_finished, c.hot) << c.name;
    }
    SteelProfile own = Parametric(PROFILE_RHS, 100, 5, 60, 5);
    own.hot_finished = 1;
    ASSERT_EQ(Calc_Profile_Values(&own, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(own.hot_finished, 1);
    SteelProfile flat = Parametric(PROFILE_FLAT, 100, 5);
    flat.hot_finished = 1;
    ASSERT_EQ(Calc_Profile_Values(&flat, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(flat.hot_finished, 0);
}

TEST(ProfileValues, NarrowFlangeDropsItsFillets)
{
    // Flange 20 wide, web 10, root radius 8: t_w + 2 r > b, no fillets at all.
    SteelProfile p = Parametric(PROFILE_I, 200, 10, 20, 10, 20, 10);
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

TEST_F(LibraryProfileValues, TorsionConstantsAgainstThePublishedTables)
{
    // The fillet-corrected St Venant share of the solver against the tables'
    // I_t (cm⁴). Slender rolled I-sections agree within 3 %; the thick
    // flanges of HE-B sections come out about 5 % high; channels are
    // modelled with parallel flanges of the mean thickness, so the tapered
    // flanges of a UPN are not met (about 17 % high).
    struct Case {
        const char *name;
        int type;
        double I_t, tolerance;
    } cases[] = {
        {"IPE300", PROFILE_I, 20.12, 0.03},
        {"HE280A", PROFILE_H, 62.10, 0.03},
        {"IPE500", PROFILE_I, 89.29, 0.04},
        {"HE200B", PROFILE_H, 59.28, 0.06},
        {"UPN200", PROFILE_U, 11.9, 0.20},
    };
    for (const Case &c : cases) {
        SteelProfile p = Load(c.name, c.type);
        Expect_Within(p.I_T / 1e4, c.I_t, c.tolerance, "I_t", c.name);
    }
}

TEST_F(LibraryProfileValues, ChannelsWithParallelFlanges)
{
    // UPN 200 of the tables has tapered flanges; the closed formulas take
    // parallel flanges of the mean thickness, which puts A and I_y a few
    // per cent and I_z about 13 % above the tables.
    SteelProfile p = Load("UPN200", PROFILE_U);
    Expect_Within(p.A / 100, 32.2, 0.02, "A", "UPN200");
    Expect_Within(p.I_y / 1e4, 1910, 0.03, "I_y", "UPN200");
    Expect_Within(p.I_z / 1e4, 148, 0.15, "I_z", "UPN200");
    // The centroid of the parallel-flange model, by hand: parts web, flanges,
    // root fillets and toe roundings.
    const double k = 1 - PI / 4, e = 0.22337;
    double A = 2 * 75 * 11.5 + 8.5 * 177 + 2 * k * (11.5 * 11.5 - 36);
    double Su = 8.5 * 177 * 4.25 + 2 * 75 * 11.5 * 37.5 + 2 * k * 11.5 * 11.5 * (8.5 + e * 11.5) -
                2 * k * 36 * (75 - e * 6);
    EXPECT_NEAR(p.A, A, 1e-4);  // the library's dimensions are single precision
    EXPECT_NEAR(p.y_s, -Su / A, 1e-5);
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
        SteelProfile p = Parametric(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu);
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
