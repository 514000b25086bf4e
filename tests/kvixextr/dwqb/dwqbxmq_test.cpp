// Strain-analysis sections of the thin-walled model and the plastic
// capacities against closed forms and section tables.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbxmq.h"
#include "kvixextr/stguete.h"
#include "kvixextr/xmasque/xmasque.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbxmq_test { namespace {

using namespace dwqbfix;

namespace {

void calculate(void)
{
    DWQB_Force_Outline = 1;
    ASSERT_EQ(Update_DWQB_Results(), 0);
}

// M_pl of a rectangle b × h is f_yd b h²/4 about y and f_yd h b²/4 about z.
// The law reaches f_yd only at 150 ‰ (yield at 0.999 f_yd, then a slight
// hardening), so by hand, with u = z/(h/2), u_y = ε_y/ε_u and σ_u = f_yd:
//   M = (b h²/4) · 2 ∫ σ(u) u du = (b h²/4) · σ_u · k,
//   k = 2/σ_u [β u_y²/3 + β (1 − u_y²)/2 + m ε_u (1 − u_y³)/3 − m ε_y (1 − u_y²)/2].
TEST(DwqbCapacity, RectangleHasTheClosedFormPlasticMoment)
{
    const double b = 2.0, h = 10.0; // cm
    build_centred_plate(b, h);
    calculate();
    DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
    ASSERT_EQ(1, Calc_DWQB_Plastic_Capacities(r));
    // Grade 5 at the plate's 20 mm, f_y/1.1, in kN/m² (strains in ‰).
    const double f_y = Get_Stguete_Fy(5, 20.0), E = Get_Stguete_Row(5)->E;
    ASSERT_GT(f_y, 200.0);
    const double su = f_y / 1.1 * 1000.0, eu = 150.0, m = su / 1000.0 / eu;
    const double ey = (su - eu * m) / (E - m), beta = E * ey, uy = ey / eu;
    const double k = 2.0 / su *
                     (beta * uy * uy / 3 + beta * (1 - uy * uy) / 2 + m * eu * (1 - uy * uy * uy) / 3 -
                      m * ey * (1 - uy * uy) / 2);
    EXPECT_GT(k, 0.999);
    EXPECT_LT(k, 1.0);
    EXPECT_NEAR(su, r[0].sigma_ref, 1e-9 * su);
    const double Wy = b * h * h / 4, Wz = h * b * b / 4;
    EXPECT_NEAR(k * Wy, r[0].W, 1e-6 * Wy);
    EXPECT_NEAR(k * Wz, r[1].W, 1e-6 * Wz);
    EXPECT_NEAR(-k * Wy, r[4].W, 1e-6 * Wy);
    EXPECT_NEAR(-k * Wz, r[5].W, 1e-6 * Wz);
    // The moment itself in kNm: f_yd b h²/4 within the law's 0.1 %.
    const double M = su * (b / 100) * (h / 100) * (h / 100) / 4;
    EXPECT_NEAR(M, r[0].W * r[0].sigma_ref / 1e6, 1e-3 * M);
    EXPECT_NEAR(0.0, r[0].W_cross, 1e-6);
    // The plastic neutral axis runs through the centroid along the y axis.
    EXPECT_NEAR(0.0, r[0].na_z, 1e-6);
}

// IPE 300 and HE 200 B with their root fillets against the section tables:
// W_pl,y 628 and 643 cm³, W_pl,z 125 and 306 cm³.
TEST(DwqbCapacity, RolledISectionsAgreeWithTheTables)
{
    const struct {
        double h, b, tw, tf, r, Wy, Wz;
    } cases[] = {{30, 15, 0.71, 1.07, 1.5, 628.4, 125.2}, {20, 20, 0.9, 1.5, 1.8, 642.5, 305.8}};
    for (const auto &c : cases) {
        build_i(c.h, c.b, c.tw, c.tf, c.r);
        calculate();
        DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
        ASSERT_EQ(1, Calc_DWQB_Plastic_Capacities(r)) << c.h;
        EXPECT_NEAR(c.Wy, r[0].W, 0.01 * c.Wy) << c.h;
        EXPECT_NEAR(c.Wz, r[1].W, 0.01 * c.Wz) << c.h;
        // Doubly symmetric: the principal directions give the same, and the
        // negative moment the same in magnitude.
        EXPECT_NEAR(r[0].W, r[2].W, 1e-3 * c.Wy);
        EXPECT_NEAR(-r[0].W, r[4].W, 1e-3 * c.Wy);
        EXPECT_NEAR(-r[1].W, r[5].W, 1e-3 * c.Wz);
        // The section values take the modulus from the outline, fillets
        // included: it is the table's, and the capacity's within its
        // strain-limited factor (0.1 %).
        EXPECT_NEAR(c.Wy, DWQB_Values.v[SV_PL34], 0.001 * c.Wy) << c.h;
        EXPECT_NEAR(c.Wz, DWQB_Values.v[SV_PL35], 0.002 * c.Wz) << c.h;
        EXPECT_NEAR(r[0].W, DWQB_Values.v[SV_PL34], 0.001 * c.Wy) << c.h;
    }
}

// A model calculated again (here turned by 90°) gets a new section: its
// capacities are never those of the earlier geometry.
TEST(DwqbCapacity, RecalculationRebuildsTheSection)
{
    build_centred_plate(2, 10);
    calculate();
    DwqbCapacityResult before[DWQB_CAPACITY_RESULTS], after[DWQB_CAPACITY_RESULTS];
    ASSERT_EQ(1, Calc_DWQB_Plastic_Capacities(before));
    const double turn[3] = {0, 0, HALF_PI};
    Transform_DWQB_Model(turn);
    calculate();
    ASSERT_EQ(1, Calc_DWQB_Plastic_Capacities(after));
    EXPECT_NEAR(before[1].W, after[0].W, 1e-6 * before[1].W);
    EXPECT_NEAR(before[0].W, after[1].W, 1e-6 * before[0].W);
}

TEST(DwqbCapacity, LineModeAndNoCalculationGiveNothing)
{
    build_centred_plate(2, 10);
    DWQB_Force_Outline = 0;
    ASSERT_EQ(Update_DWQB_Results(), 0);
    DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
    EXPECT_EQ(0, Calc_DWQB_Plastic_Capacities(r));
    for (const DwqbCapacityResult &x : r) EXPECT_EQ(-1.0, x.W);
    const DwqbPloMaterial m = {23.5, 21000, 0, 0, 0};
    EXPECT_EQ(nullptr, Make_DWQB_PLO_Section(&m));
    EXPECT_EQ(nullptr, Get_DWQB_PLO_Section());
    EXPECT_EQ(0, Calc_DWQB_Plastic_Capacities(nullptr));

    // Outline mode but a model that was never calculated.
    build_centred_plate(2, 10);
    DWQB_Force_Outline = 1;
    EXPECT_EQ(0, Calc_DWQB_Plastic_Capacities(r));
    EXPECT_EQ(-1.0, r[0].W);
    EXPECT_EQ(nullptr, Make_DWQB_PLO_Section(&m));
}

// The section of a material is kept while the material stays within 1e-8;
// a change beyond it rebuilds it, and bad material gives none.
TEST(DwqbCapacity, MaterialSectionIsKeptPerMaterial)
{
    build_i(30, 15, 0.71, 1.07, 1.5);
    calculate();
    DwqbPloMaterial m = {23.5, 21000, 0, 0, 0};
    XmasqueSection *s = Make_DWQB_PLO_Section(&m);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(s, Get_DWQB_PLO_Section());
    EXPECT_EQ(5, Get_Xmasque_Group_Count(s));
    XmasqueGroup *g = Find_DWQB_PLO_Section_Line(s, 5);
    ASSERT_NE(nullptr, g);
    EXPECT_GT(Get_Xmasque_Polygon_Edge_Count(g), 3);
    EXPECT_EQ(nullptr, Find_DWQB_PLO_Section_Line(nullptr, 5));
    // Mark the kept section through its options: a rebuilt one has lost it.
    XmasqueLawOptions mark = {0, 0.125};
    ASSERT_EQ(1, Set_Xmasque_Law_Options(s, &mark));
    auto marked = [](XmasqueSection *x) {
        XmasqueLawOptions o = {};
        return x && Get_Xmasque_Law_Options(x, &o) && o.value == 0.125;
    };
    EXPECT_TRUE(marked(Make_DWQB_PLO_Section(&m)));
    m.f_y += 1e-9;
    EXPECT_TRUE(marked(Make_DWQB_PLO_Section(&m)));
    m.f_y += 1e-6;
    XmasqueSection *s2 = Make_DWQB_PLO_Section(&m);
    ASSERT_NE(nullptr, s2);
    EXPECT_FALSE(marked(s2));
    // The option value and its bit follow the material.
    m.option = 0.01;
    XmasqueLawOptions o = {};
    ASSERT_EQ(1, Get_Xmasque_Law_Options(Make_DWQB_PLO_Section(&m), &o));
    EXPECT_EQ(0.01, o.value);
    EXPECT_TRUE(o.flags & XMASQUE_LO_RESIDUAL);
    // A material that cannot make a law: none, and none is kept.
    const DwqbPloMaterial bad[] = {{0, 21000, 0, 0, 0}, {23.5, -1, 0, 0, 0}, {NAN, 21000, 0, 0, 0}};
    for (const DwqbPloMaterial &x : bad) {
        EXPECT_EQ(nullptr, Make_DWQB_PLO_Section(&x));
        EXPECT_EQ(nullptr, Get_DWQB_PLO_Section());
    }
    EXPECT_EQ(nullptr, Make_DWQB_PLO_Section(nullptr));
    // A new model drops the kept sections.
    EXPECT_NE(nullptr, Make_DWQB_PLO_Section(&m));
    Reset_DWQB_Model();
    EXPECT_EQ(nullptr, Get_DWQB_PLO_Section());
}

// A line of type 1 (no area) adds its law and an empty group.
TEST(DwqbCapacity, LineWithoutAreaGetsAnEmptyGroup)
{
    build_centred_plate(2, 10);
    Add_DWQB_Node(3, 5, 5);
    const DwqbLineGeometry geo = geometry(0.5);
    Add_DWQB_Line(2, 1, 2, 3, &geo);
    calculate();
    const DwqbPloMaterial m = {23.5, 21000, 0, 0, 0};
    XmasqueSection *s = Make_DWQB_PLO_Section(&m);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(2, Get_Xmasque_Law_Count(s));
    XmasqueGroup *g = Find_DWQB_PLO_Section_Line(s, 2);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(0, Get_Xmasque_Polygon_Edge_Count(g));
    EXPECT_GE(Get_Xmasque_Polygon_Edge_Count(Find_DWQB_PLO_Section_Line(s, 1)), 4);
}

} // namespace

} } // namespace dwqbxmq_test
