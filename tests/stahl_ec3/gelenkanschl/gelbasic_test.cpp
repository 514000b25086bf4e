// Plate and bolt-group basics of the hinged connection: the von Mises shear
// resistance of a plate section, its elastic bending resistance, and the
// bolt forces of a group turning about a contact point.
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelbasic_test { namespace {

namespace {

// A plate 10 mm thick and 200 mm long, S235, γM0 = 1.0:
// W_el = t·l²/6 = 66666.7 mm³, A' = (2/3)·l·t = 1333.3 mm², lever arm b' = 50 mm.
const double T = 10, L = 200, FY = 235;
const double W_EL = T * L * L / 6, A_V = 2.0 / 3.0 * L * T, B_ARM = 50;

// What a writer put into a fresh paragraph, the paragraph closed.
std::string Paragraph(const std::function<void(FILE *)> &write)
{
    return testutil::Written([&](FILE *f) {
        End_OLI_Para(nullptr);
        write(f);
        End_OLI_Para(f);
    });
}

bool Has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

void Put_Bolts(std::initializer_list<std::pair<double, double>> bolts)
{
    int i = 0;
    for (auto [y, z] : bolts) {
        Bolt_Group_Y[i] = y;
        Bolt_Group_Z[i] = z;
        ++i;
    }
}

// Bolt `bolt` (-1: the largest force) of the first n bolts turning about
// (y0, z0), and the moment the group cannot carry into *rest.
GroupBoltForce Contact_Bolt(int n, int bolt, double vy, double vz, double yf, double zf, double y0, double z0,
                            double *rest = nullptr)
{
    const ContactBoltGroup g = Calc_Contact_Bolt_Group(n, vy, vz, yf, zf, y0, z0);
    if (rest)
        *rest = g.rest;
    return Calc_Contact_Group_Bolt(g, bolt);
}

// The lines of bolt `bolt` at the print level.
void Print_Contact_Bolt(FILE *f, int level, int n, int bolt, double vy, double vz, double yf, double zf, double y0,
                        double z0)
{
    const ContactBoltGroup g = Calc_Contact_Bolt_Group(n, vy, vz, yf, zf, y0, z0);
    Print_Contact_Bolt_Force(f, level, g, Calc_Contact_Group_Bolt(g, bolt));
}

// A check worked out, then printed at the level (nothing without a file): V_Rd.
double eccentric_shear(FILE *f, int level, int explain, double w_el, double b_arm, double a_v, double w_t, double h_arm,
                       double fy, double gamma_M0, const char *subscript)
{
    const EccentricShearCheck r = Calc_Eccentric_Shear_Resistance(w_el, b_arm, a_v, w_t, h_arm, fy, gamma_M0);
    Print_Eccentric_Shear(f, level, explain, r, subscript);
    return r.v_rd;
}

double plate_bending(FILE *f, int level, double w_el, double b_arm, double fy, double gamma_M0)
{
    const PlateBendingCheck r = Calc_Plate_Bending_Resistance(w_el, b_arm, fy, gamma_M0);
    Print_Plate_Bending(f, level, r);
    return r.v_rd;
}

} // namespace

TEST(GelenkBasic, EccentricShearByVonMises)
{
    // f_y/γM0 / ((b'/W_el)² + 3·(1/A' + h'/W_t)²)^1/2, each term only where its section value is given.
    struct Case {
        double w_el, a_v, w_t, h_arm, expected;
    } cases[] = {
        // bending alone: V = f_y·W_el/b' = 235 · 66666.7 / 50
        {W_EL, 0, 0, 0, 313333.333},
        // shear alone: V = f_y·A'/√3 = 235 · 1333.3 / 1.7321
        {0, A_V, 0, 0, 180903.084},
        // both: (7.5e-4)² + 3·(7.5e-4)² = (1.5e-3)² → V = 235 / 1.5e-3
        {W_EL, A_V, 0, 0, 156666.667},
        // with torsion W_t = 5000 mm³ at h' = 10 mm: τ term 7.5e-4 + 2e-3 = 2.75e-3
        {W_EL, A_V, 5000, 10, 48736.730},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(eccentric_shear(nullptr, 0, 0, c.w_el, B_ARM, c.a_v, c.w_t, c.h_arm, FY, 1.0, ""), c.expected,
                    0.001)
            << c.w_el << " " << c.a_v << " " << c.w_t;
    // γM0 = 1.1 divides the resistance
    EXPECT_NEAR(eccentric_shear(nullptr, 0, 0, W_EL, B_ARM, 0, 0, 0, FY, 1.1, ""), 313333.333 / 1.1, 0.001);
}

TEST(GelenkBasic, EccentricShearRefusesWhatItCannotJudge)
{
    struct Case {
        double w_el, a_v, w_t, fy, gamma;
    } cases[] = {
        {W_EL, A_V, 0, FY, 0.0009},     // no partial factor
        {0.0009, 0.0005, 0, FY, 1.0},   // no section value counts
        {W_EL, A_V, 0, NAN, 1.0},       // no strength
        {W_EL, A_V, 0, -235, 1.0},      // negative strength
        {INFINITY, A_V, 0, FY, 1.0},    // not a finite section
        {W_EL, A_V, 0, FY, NAN},        // no partial factor
    };
    for (const Case &c : cases) {
        std::string out = Paragraph([&](FILE *f) {
            EXPECT_EQ(eccentric_shear(f, 2, 1, c.w_el, B_ARM, c.a_v, c.w_t, 0, c.fy, c.gamma, ",╠"), 0.0)
                << c.w_el << " " << c.fy << " " << c.gamma;
        });
        EXPECT_FALSE(Has(out, "Querkrafttragfähigkeit")) << out;
    }
}

TEST(GelenkBasic, EccentricShearPrintsTheTermsPresent)
{
    // level 0: the result only
    std::string out = Paragraph([](FILE *f) { (void)eccentric_shear(f, 0, 0, W_EL, B_ARM, 0, 0, 0, FY, 1.0, ",╠"); });
    EXPECT_TRUE(Has(out, " Querkrafttragfähigkeit V╬\\Rd,╠╬r = 313.33 kN\n")) << out;

    // level 1: only the bending term of the formula
    out = Paragraph([](FILE *f) { (void)eccentric_shear(f, 1, 0, W_EL, B_ARM, 0, 0, 0, FY, 1.0, ",╠"); });
    EXPECT_TRUE(Has(out, " Querkrafttragfähigkeit V╬\\Rd,╠╬r = f╬\\y╬r/└╬\\M0╬r / ((b'/W╬\\el╬r)²)╬/1/2╬r = 313.33 kN\n"))
        << out;
    EXPECT_FALSE(Has(out, "mit  ")) << out;

    // level 2 with all three terms, the section values and the explanation
    out = Paragraph([](FILE *f) {
        double indent = Get_OLI_Indent();
        (void)eccentric_shear(f, 2, 1, W_EL, B_ARM, A_V, 5000, 10, FY, 1.0, ",Í");
        EXPECT_EQ(Get_OLI_Indent(), indent); // both indents undone
    });
    const std::string dot = OLI_Mult_Dot;
    EXPECT_TRUE(Has(out, " Querkrafttragfähigkeit V╬\\Rd,Í╬r = f╬\\y╬r/└╬\\M0╬r / ((b'/W╬\\el╬r)² + 3" + dot +
                             "(1/A' + h'/W╬\\t╬r)²)╬/1/2╬r = 48.74 kN\n"))
        << out;
    EXPECT_TRUE(Has(out, " mit  W╬\\el╬r = 66.67 cm·,  b' = 50.0 mm,  A' = 13.33 cm²,  W╬\\t╬r = 5.00 cm·,  h' = 10.0 mm\n"))
        << out;
    EXPECT_TRUE(Has(out, " Erläuterung:  ╠╬\\v╬r = (╠╬\\x╬r² + 3" + dot +
                             "Í²)╬/1/2╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,  ╠╬\\x╬r = M╬\\y╬r/W╬\\el╬r,  Í = V╬\\z╬r/A' + "
                             "M╬\\x╬r/W╬\\t╬r\n"))
        << out;
    EXPECT_TRUE(Has(out, " M╬\\y╬r = V╬\\Rd╬r" + dot + "b',  V╬\\z╬r = V╬\\Rd╬r,  M╬\\x╬r = V╬\\Rd╬r" + dot +
                             "h'  ê  f╬\\y╬r/└╬\\M0╬r = V╬\\Rd╬r" + dot + "((b'/W╬\\el╬r)² + 3" + dot +
                             "(1/A' + h'/W╬\\t╬r)²)╬/1/2╬r  ê  V╬\\Rd╬r\n"))
        << out;
}

TEST(GelenkBasic, PlateBendingAtALeverArm)
{
    // M_el,Rd = W_el·f_y/γM0 = 66666.7 · 235 / 1.1 Nmm = 14.24 kNm; V = M/b' = 284.85 kN.
    EXPECT_NEAR(plate_bending(nullptr, 0, W_EL, B_ARM, FY, 1.1), W_EL * 235 / 1.1 / 50, 1e-6);
    EXPECT_NEAR(plate_bending(nullptr, 0, W_EL, B_ARM, FY, 1.1), 284848.485, 0.001);

    std::string out = Paragraph([](FILE *f) { (void)plate_bending(f, 2, W_EL, B_ARM, FY, 1.1); });
    const std::string dot = OLI_Mult_Dot;
    EXPECT_TRUE(Has(out, " Biegetragfähigkeit M╬\\el,Rd╬r = (W╬\\el╬r" + dot +
                             "f╬\\y╬r) / └╬\\M0╬r = 14.24 kNm,  W╬\\el╬r = 66.67 cm·\n"))
        << out;
    EXPECT_TRUE(Has(out, " Querkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = 284.85 kN,  b' = 50.0 mm\n")) << out;

    // level 0: only the shear line, without b'
    out = Paragraph([](FILE *f) { (void)plate_bending(f, 0, W_EL, B_ARM, FY, 1.1); });
    EXPECT_FALSE(Has(out, "Biegetragfähigkeit")) << out;
    EXPECT_TRUE(Has(out, " Querkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = 284.85 kN\n")) << out;

    // no lever arm, no partial factor, no number: no resistance
    EXPECT_EQ(plate_bending(nullptr, 1, W_EL, 0, FY, 1.1), 0.0);
    EXPECT_EQ(plate_bending(nullptr, 1, W_EL, B_ARM, FY, 0), 0.0);
    EXPECT_EQ(plate_bending(nullptr, 1, NAN, B_ARM, FY, 1.1), 0.0);
}

TEST(GelenkBasic, ContactBoltGroupTurnsAboutTheContactPoint)
{
    // Two rows at z = 40 and 110 mm, turning about the contact point (0, 10);
    // V_z = 100 kN acts at y_F = 60 mm: M_x' = V_z·(y_F - y_0) = 6000 kNmm,
    // I_p' = 30² + 100² = 10900 mm².
    Put_Bolts({{0, 40}, {0, 110}});
    const double M = 100000.0 * 60, IP = 30.0 * 30 + 100.0 * 100;
    struct Case {
        int bolt;
        double ty, tz;
    } cases[] = {
        {0, -M / IP * 30, 50000},
        {1, -M / IP * 100, 50000},
    };
    for (const Case &c : cases) {
        double rest = 9;
        const GroupBoltForce b = Contact_Bolt(2, c.bolt, 0, 100000, 60, 0, 0, 10, &rest);
        EXPECT_NEAR(b.ty, c.ty, 1e-6) << c.bolt;
        EXPECT_NEAR(b.tz, c.tz, 1e-6) << c.bolt;
        EXPECT_NEAR(b.t, std::hypot(c.ty, c.tz), 1e-6) << c.bolt;
        EXPECT_EQ(rest, 0.0) << c.bolt;
    }
    // All bolts: the largest resultant, components left at 0.
    const GroupBoltForce largest = Contact_Bolt(2, -1, 0, 100000, 60, 0, 0, 10);
    EXPECT_NEAR(largest.t, std::hypot(M / IP * 100, 50000), 1e-6);
    EXPECT_EQ(largest.ty, 0.0);
    EXPECT_EQ(largest.tz, 0.0);
    EXPECT_EQ(largest.largest, 1);
    // An index outside the group stands for the largest force too.
    EXPECT_EQ(Contact_Bolt(2, 2, 0, 100000, 60, 0, 0, 10).t, largest.t);

    // V_y also turns the group: at z_F = 60 it gives M_x' = -V_y·(z_F - z_0).
    const GroupBoltForce b1 = Contact_Bolt(2, 1, 20000, 0, 0, 60, 0, 10);
    const double M2 = -20000.0 * 50;
    EXPECT_NEAR(b1.ty, 10000 - M2 / IP * 100, 1e-6);
    EXPECT_NEAR(b1.tz, 0, 1e-9);
}

TEST(GelenkBasic, ContactBoltForcesOfAllBoltsAtOnce)
{
    // Three bolts in two columns about the contact point (10, 20), V_y and V_z
    // together: every bolt's force is exactly the one the single-bolt call
    // gives (the contact search sums them for thousands of contact heights).
    Put_Bolts({{0, 40}, {60, 40}, {0, 110}});
    double t[BOLT_GROUP_SIZE], ty[BOLT_GROUP_SIZE], rest = 9;
    Calc_Contact_Bolt_Forces(3, 15000, -80000, 30, 70, 10, 20, t, ty, &rest);
    for (int i = 0; i < 3; ++i) {
        double rest1 = 9;
        const GroupBoltForce b = Contact_Bolt(3, i, 15000, -80000, 30, 70, 10, 20, &rest1);
        EXPECT_EQ(t[i], b.t) << i;
        EXPECT_EQ(ty[i], b.ty) << i;
        EXPECT_EQ(rest, rest1) << i;
    }
    // By hand for bolt 3 (0, 110): A' = 3, I_p' about (10, 20) = 100 + 400 +
    // 2500 + 400 + 100 + 8100 = 11600 mm², M_x' = V_z·(30 - 10) - V_y·(70 - 20).
    const double M = -80000.0 * 20 - 15000.0 * 50, IP = 11600.0;
    const double cy = 5000.0 - M / IP * 90, cz = -80000.0 / 3 + M / IP * -10;
    EXPECT_NEAR(ty[2], cy, 1e-9);
    EXPECT_NEAR(t[2], std::hypot(cy, cz), 1e-9);
    // One bolt cannot carry the moment of a force beside it; nothing to
    // distribute or no bolts: all forces 0.
    Put_Bolts({{0, 0}});
    Calc_Contact_Bolt_Forces(1, 0, 10000, 50, 0, 0, 0, t, ty, &rest);
    EXPECT_EQ(t[0], 10000.0);
    EXPECT_EQ(rest, -500000.0);
    Calc_Contact_Bolt_Forces(1, 0.0005, -0.0009, 50, 0, 0, 0, t, ty, &rest);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(ty[0], 0.0);
    EXPECT_EQ(rest, 0.0);
    Calc_Contact_Bolt_Forces(1, 0, 10000, NAN, 0, 0, 0, t, ty, nullptr);
    EXPECT_EQ(t[0], 0.0);
}

TEST(GelenkBasic, ContactBoltGroupWithoutLeverArms)
{
    // One bolt at the contact point: the moment of a force beside it cannot be carried.
    Put_Bolts({{0, 0}});
    double rest = 9;
    GroupBoltForce b = Contact_Bolt(1, 0, 0, 10000, 50, 0, 0, 0, &rest);
    EXPECT_EQ(b.t, 10000.0);
    std::string out = Paragraph([&](FILE *f) { Print_Contact_Bolt(f, 0, 1, 0, 0, 10000, 50, 0, 0, 0); });
    EXPECT_EQ(rest, -500000.0);
    EXPECT_EQ(b.tz, 10000.0);
    EXPECT_TRUE(Has(out, "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = -0.50 kNm kann nicht aufgenommen werden (n╬\\x╬r" +
                             std::string(OLI_Mult_Dot) + "n╬\\z╬r < 2) !"))
        << out;
    // The force through the contact point: uniform share, no note; V_y = 0 and M_x' = 0 give T_k = T_z,k.
    b = Contact_Bolt(1, 0, 0, 10000, 0, 0, 0, 0, &rest);
    EXPECT_EQ(b.t, 10000.0);
    out = Paragraph([&](FILE *f) { Print_Contact_Bolt(f, 0, 1, 0, 0, 10000, 0, 0, 0, 0); });
    EXPECT_EQ(rest, 0.0);
    EXPECT_FALSE(Has(out, "Exzentrizitätsmoment")) << out;
    EXPECT_TRUE(Has(out, " Schraube 1: ╬ty╬\\1╬r' = 0.00 mm ╬tz╬\\1╬r' = 0.00 mm ╬tT╬\\1╬r = T╬\\z,1╬r = 10.00 kN\n"))
        << out;

    // Nothing to distribute, or no bolts: 0, nothing resolved and nothing printed.
    rest = 9;
    b = Contact_Bolt(1, 0, 0.0005, -0.0009, 50, 0, 0, 0, &rest);
    EXPECT_EQ(b.t, 0.0);
    EXPECT_EQ(rest, 0.0);
    EXPECT_EQ(b.tz, 0.0);
    EXPECT_EQ(Contact_Bolt(0, -1, 0, 10000, 50, 0, 0, 0).t, 0.0);
    EXPECT_EQ(Contact_Bolt(1, 0, NAN, 10000, 50, 0, 0, 0).t, 0.0);
    EXPECT_FALSE(Calc_Contact_Bolt_Group(1, NAN, 10000, 50, 0, 0, 0).resolved);
    EXPECT_EQ(Paragraph([](FILE *f) { Print_Contact_Bolt(f, 1, 0, -1, 0, 10000, 50, 0, 0, 0); }),
              Paragraph([](FILE *) {}));
}

TEST(GelenkBasic, ContactBoltGroupPrintLines)
{
    Put_Bolts({{0, 40}, {0, 110}});
    std::string out = Paragraph([](FILE *f) { Print_Contact_Bolt(f, 1, 2, 1, 0, 100000, 60, 0, 0, 10); });
    const std::string dot = OLI_Mult_Dot;
    // The contact point (0, 10) and the coordinates taken from it: z_i' =
    // 30 and 100 mm give I_p' = 30² + 100² = 10900 mm², the centroid (0, 75)
    // lies at z_s' = 65 mm.
    EXPECT_TRUE(Has(out, " Kontaktpunkt  y╬\\0╬r = 0.00 mm, z╬\\0╬r = 10.00 mm,  Koordinaten bzgl. Kontaktpunkt  "
                         "y╬\\i╬r' = y╬\\i╬r - y╬\\0╬r,  z╬\\i╬r' = z╬\\i╬r - z╬\\0╬r\n"))
        << out;
    EXPECT_TRUE(Has(out, " Querschnittsfläche bzgl. Kontaktpunkt  A' = n╬\\x╬r" + dot +
                             "n╬\\z╬r = 2,  polares Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = 109.00 cm²\n"))
        << out;
    EXPECT_TRUE(Has(out, " Schwerpunktskoordinaten bzgl. Kontaktpunkt  y╬\\s╬r' = 0.00 mm, z╬\\s╬r' = 65.00 mm\n"))
        << out;
    // The moment with its lever: 100 kN at y_F = 60 mm from the contact point.
    EXPECT_TRUE(Has(out, " Schnittgrößen bzgl. Kontaktpunkt  V╬\\y╬r' = 0.00 kN, V╬\\z╬r' = 100.00 kN, M╬\\x╬r' = "
                         "V╬\\z╬r'" + dot + "(y╬\\F╬r - y╬\\0╬r) = 100.00 kN" + dot +
                         "(60.00 - 0.00) mm = 6.000 kNm  (F: Lastangriffspunkt)\n"))
        << out;
    EXPECT_TRUE(Has(out, " Beanspruchung  T╬\\y,i╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'" + dot + "z╬\\i╬r',  T╬\\z,i╬r = "
                             "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'" + dot + "y╬\\i╬r',  T╬\\i╬r = (T╬\\y,i╬r² + "
                             "T╬\\z,i╬r²)╬/1/2╬r\n"))
        << out;
    // Without the components on the requested bolt's line the three forces stand side by side
    // (bolt 2 at z_2' = 100 mm: T_y = -6e6·100/10900 N = -55.05 kN, T_z = 50 kN).
    EXPECT_TRUE(Has(out, " Schraube 2: ╬ty╬\\2╬r' = 0.00 mm ╬tz╬\\2╬r' = 100.00 mm ╬tT╬\\y,2╬r = -55.05 kN ╬tT╬\\z,2╬r = "
                             "50.00 kN ╬tT╬\\2╬r = 74.36 kN\n"))
        << out;
    // level 0 and all bolts: only the maximum line
    out = Paragraph([](FILE *f) { Print_Contact_Bolt(f, 0, 2, -1, 0, 100000, 60, 0, 0, 10); });
    EXPECT_FALSE(Has(out, "Querschnittsfläche")) << out;
    EXPECT_TRUE(Has(out, " Maximale Beanspruchung  T╬\\max╬r = 74.36 kN\n")) << out;
}

// A quotient V_Ed/U prints, rounded down, with the digits its ratio line
// V_Ed / min (V_Ed/U) needs to give U, and every line that prints it takes
// those: by hand 60/0.779433 = 76.979 kN, where 60.0/76.9 = 0.7802 would
// read 0.780 beside U = 0.779; 37.5/0.47127 = 79.57 (79.5 gives 0.4717);
// 75.68/1.0099352 = 74.935 beside 1 % tolerance (74.93 gives 1.01001, at the
// limit); 60/0.58 = 103.44, where 103.4 gives 0.58027 = 0.580.
TEST(GelenkBasic, QuotientPrintsWithTheDigitsOfItsRatioLine)
{
    const double outer = Set_OLI_Verdict_Tolerance(1.0);
    const struct {
        double v_ed, u; // kN, the utilisation V_Ed/U is worked out with
        int decimals;
        const char *shown; // the quotient with a rule of its own that gives it
    } cases[] = {
        {60.0, 0.779433, 3, "60.00 / 0.77943"},
        {37.5, 0.47127, 2, "37.50 / 0.47127"},
        {75.68, 1.0099352, 3, "75.68 / 1.00994"},
        {60.0, 0.58, 1, "60.00 / 0.5800"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v_ed);
        const double q = c.v_ed * 1000.0 / c.u;
        EXPECT_EQ(Gelenkanschl_Quotient_Decimals(c.v_ed * 1000.0, q), c.decimals);
        const double scale = std::pow(10.0, c.decimals);
        EXPECT_DOUBLE_EQ(Gelenkanschl_Quotient_kN(c.v_ed * 1000.0, q), std::floor(q * 0.001 * scale) / scale);
        EXPECT_STREQ(Format_Gelenkanschl_Quotient(c.v_ed * 1000.0, c.u, c.decimals), c.shown);
    }
    // a sign of the force is no matter, and no quotient takes one decimal
    EXPECT_EQ(Gelenkanschl_Quotient_Decimals(-60000.0, 60000.0 / 0.779433), 3);
    EXPECT_EQ(Gelenkanschl_Quotient_Decimals(60000.0, 0.0), 1);
    (void)Set_OLI_Verdict_Tolerance(outer);
}

// A quotient that the required web divides keeps, in every line, the digits
// with which both that line and the ratio line give their printed results.
// By hand: V_Ed = 32.6 kN, min (V_Ed/U) = 32.6749 kN, bearing per mm of the
// web 15.86 kN/mm: erf t_u = 32.6749/15.86 = 2.06021 mm, 2.07 rounded up;
// 32.67/15.86 = 2.05990 would print 2.06, 32.674/15.86 = 2.06015 gives 2.07;
// 32.6/32.674 = 0.99773 reads 0.998 as 32.6/32.6749 = 0.99771 does. At
// 10 kN/mm 32.67/10 = 3.267 gives 3.27 as 3.26749 does: two decimals stay.
TEST(GelenkBasic, QuotientKeepsTheDigitsItsRequirementNeeds)
{
    const double v_ed = 32600.0, q = 32674.9;
    const struct {
        double share; // N/mm
        int decimals;
        double kn;
    } cases[] = {
        {0.0, 2, 32.67},
        {15860.0, 3, 32.674},
        {10000.0, 2, 32.67},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(Gelenkanschl_Quotient_Decimals(v_ed, q, c.share), c.decimals);
        EXPECT_DOUBLE_EQ(Gelenkanschl_Quotient_kN(v_ed, q, c.share), c.kn);
        GelenkanschlResult r{};
        r.vz_ed[1] = -v_ed;
        r.t_req_share[1] = c.share;
        EXPECT_EQ(Gelenkanschl_Quotient_Decimals(&r, 1, q), c.decimals);
    }
    int ds = 0;
    EXPECT_TRUE(Gelenkanschl_Requirement_Holds(32.6749, 3, 15.86, 2, 2.07, &ds));
    EXPECT_EQ(ds, 2);
    EXPECT_FALSE(Gelenkanschl_Requirement_Holds(32.6749, 2, 15.86, 2, 2.07, &ds));
}

// A quotient above the side's least is divided by no ratio line: it prints,
// rounded down, with the fewest decimals that keep it not below the least as
// that prints. By hand, beside V_Ed = 32.6 kN and a least of 32.6749 kN
// (32.67, or 32.674 where the web's 15.86 kN/mm divides it): 80.098 prints
// 80.0; 32.679 prints 32.67 (32.6 would read below 32.67), beside 32.674
// 32.679; the least itself keeps its own digits. The total's terms then take
// the fewest digits of U that give it: 501.40 / 0.7235 = 693.020, 693.0 kN
// (where 693.02009 took 0.72349994).
TEST(GelenkBasic, QuotientAboveTheLeastTakesTheDigitsItNeeds)
{
    const double v_ed = 32600.0, least = 32674.9;
    const struct {
        double q, share; // N, N/mm
        int decimals;
    } cases[] = {
        {80098.0, 0.0, 1}, {32679.0, 0.0, 2}, {32679.0, 15860.0, 3}, {least, 0.0, 2}, {least, 15860.0, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << " " << c.share);
        EXPECT_EQ(Gelenkanschl_Quotient_Decimals(v_ed, c.q, c.share, least), c.decimals);
    }
    EXPECT_DOUBLE_EQ(Gelenkanschl_Quotient_kN(v_ed, 80098.0, 0.0, least), 80.0);
    GelenkanschlResult r{};
    r.vz_ed[0] = 501400.0;
    r.v_quotient_min[0] = 510000.0; // U = 501.4 / 510.0 = 0.983
    const double q = 501400.0 / 0.72349994;
    EXPECT_EQ(Gelenkanschl_Quotient_Decimals(&r, 0, q), 1);
    EXPECT_EQ(Format_OLI_Quotient_Terms(501.4, 2, 0.72349994, Gelenkanschl_Quotient_kN(501400.0, q, 0.0, 510000.0), 1),
              "501.40 / 0.7235");
}

} } // namespace gelbasic_test
