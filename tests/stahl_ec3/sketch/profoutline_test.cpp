// Outline polygon of a steel profile: placing, mirroring, turning, the
// caller's buffer and the points it can follow.
#include "stahl_ec3/sketch/profoutline.h"

#include "host/consts.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profoutline_test { namespace {

namespace {

struct Outline {
    int n = -1;
    double x[64], y[64];
};

#define EXPECT_AT(o, i, ex, ey)                                                                                \
    do {                                                                                                      \
        EXPECT_NEAR((o).x[i], ex, 1e-9) << "point " << (i);                                                   \
        EXPECT_NEAR((o).y[i], ey, 1e-9) << "point " << (i);                                                   \
    } while (0)

} // namespace

TEST(ProfileOutline, FlatBarPlacedTurnedAndFollowed)
{
    SteelProfile p = Sketch_Profile(PROFILE_FLAT, 300, 10, 0, 0, 0, 0, 1);
    Outline o;
    double px = 1000, py = 2000;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 0, &o.n, o.x, o.y, 64, nullptr, nullptr), OUTLINE_OK);
    ASSERT_EQ(o.n, 4);
    EXPECT_AT(o, 0, 1000, 2000);
    EXPECT_AT(o, 1, 1000, 2300);
    EXPECT_AT(o, 2, 1010, 2300);
    EXPECT_AT(o, 3, 1010, 2000);
    double qx = 1005, qy = 2150;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 90, &o.n, o.x, o.y, 4, &qx, &qy), OUTLINE_OK);
    EXPECT_AT(o, 0, 1000, 2000);
    EXPECT_AT(o, 1, 1300, 2000);
    EXPECT_AT(o, 2, 1300, 1990);
    EXPECT_AT(o, 3, 1000, 1990);
    EXPECT_NEAR(qx, 1150, 1e-9);
    EXPECT_NEAR(qy, 1995, 1e-9);
    EXPECT_NEAR(px, 1000, 1e-9); // the reference itself
    // Mirror 2: the reference moves by t_w and the bar is mirrored onto its old place.
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 1, 0, nullptr, nullptr, 0, &o.n, o.x, o.y, 4, nullptr, nullptr),
              OUTLINE_OK);
    EXPECT_AT(o, 0, 10, 0);
    EXPECT_AT(o, 2, 0, 300);
}

TEST(ProfileOutline, RolledICornerPointsByHand)
{
    // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15, no toe radius; placed at
    // the top left corner of its box.
    SteelProfile p = Sketch_Profile(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    Outline o;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 1, nullptr, nullptr, 0, &o.n, o.x, o.y, 44, nullptr, nullptr),
              OUTLINE_OK);
    ASSERT_EQ(o.n, 44); // inner is not a hollow: the outer contour
    EXPECT_AT(o, 0, 0, 0);
    for (int i = 1; i <= 5; ++i) // r2 = 0: the toe arc on the corner
        EXPECT_AT(o, i, 0, 10.7);
    EXPECT_AT(o, 6, 75 - 3.55 - 15, 10.7);
    EXPECT_AT(o, 8, 75 - 3.55 - 15 + 15 * std::sqrt(0.5), 10.7 + 15 - 15 * std::sqrt(0.5)); // root arc at 45°
    EXPECT_AT(o, 10, 75 - 3.55, 25.7);
    EXPECT_AT(o, 11, 75 - 3.55, 300 - 25.7);
    EXPECT_AT(o, 21, 0, 300);
    EXPECT_AT(o, 22, 150, 300);
    EXPECT_AT(o, 33, 75 + 3.55, 25.7);
    EXPECT_AT(o, 43, 150, 0);
}

TEST(ProfileOutline, UnequalFlangesTurnAboutTheMiddleOfTheTop)
{
    SteelProfile p = Sketch_Profile(PROFILE_I, 400, 10, 150, 12, 170, 14, 0);
    Outline o;
    double px = 1000, py = 2000;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 90, &o.n, o.x, o.y, 44, nullptr, nullptr), OUTLINE_OK);
    EXPECT_NEAR(px, 1085, 1e-9);
    EXPECT_NEAR(py, 2085, 1e-9);
    EXPECT_AT(o, 0, 1085, 2075); // (-75, 0) from the internal reference (1085, 2000)
}

TEST(ProfileOutline, HollowsTubesAnglesAndRoundBars)
{
    Outline o;
    // Tube: a 32-gon about the middle of its box.
    SteelProfile t = Sketch_Profile(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 1);
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&t, 0, 0, 0, nullptr, nullptr, 0, &o.n, o.x, o.y, 32, nullptr, nullptr),
              OUTLINE_OK);
    ASSERT_EQ(o.n, 32);
    EXPECT_AT(o, 0, 100, 50);
    EXPECT_AT(o, 8, 50, 100);
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&t, 0, 0, 1, nullptr, nullptr, 0, &o.n, o.x, o.y, 32, nullptr, nullptr),
              OUTLINE_OK);
    EXPECT_AT(o, 16, 5, 50);

    // Rectangular hollow section: the hollow runs the same way as the outside.
    SteelProfile r = Sketch_Profile(PROFILE_RHS, 200, 6, 100, 8, 0, 0, 1, 12, 6);
    Outline in;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&r, 0, 0, 0, nullptr, nullptr, 0, &o.n, o.x, o.y, 20, nullptr, nullptr),
              OUTLINE_OK);
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&r, 0, 0, 1, nullptr, nullptr, 0, &in.n, in.x, in.y, 20, nullptr, nullptr),
              OUTLINE_OK);
    ASSERT_EQ(in.n, 20);
    EXPECT_AT(o, 0, 100 - 12, 0);
    EXPECT_AT(in, 0, 50 + 44 - 6, 8);
    EXPECT_AT(in, 4, 50 + 44, 8 + 6);
    auto area = [](const Outline &q) {
        double a = 0;
        for (int i = 0; i < q.n; ++i)
            a += q.x[i] * q.y[(i + 1) % q.n] - q.x[(i + 1) % q.n] * q.y[i];
        return a / 2;
    };
    EXPECT_GT(area(o) * area(in), 0);

    // Box girder hollow: top left, bottom left, bottom right, top right.
    SteelProfile b = Sketch_Profile(PROFILE_BOX, 500, 10, 300, 20, 300, 20, 0);
    b.b_uo = b.b_uu = 25;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&b, 0, 0, 1, nullptr, nullptr, 0, &o.n, o.x, o.y, 4, nullptr, nullptr),
              OUTLINE_OK);
    ASSERT_EQ(o.n, 4);
    EXPECT_AT(o, 0, 25 + 10, 20);
    EXPECT_AT(o, 1, 25 + 10, 480);
    EXPECT_AT(o, 3, 325 - 10, 20);

    // Angle upright at its heel; mirror 1 mirrors it left-right, mirror 2 top-bottom.
    SteelProfile a = Sketch_Profile(PROFILE_ANGLE, 100, 10, 60, 8, 0, 0, 1, 12, 6);
    double px = 5, py = 5;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&a, 1, 1, 0, &px, &py, 0, &o.n, o.x, o.y, 44, nullptr, nullptr), OUTLINE_OK);
    ASSERT_EQ(o.n, 18);
    EXPECT_AT(o, 0, 5 - 60, 5);
    EXPECT_AT(o, 2, 5, 5 + 100);
    EXPECT_AT(o, 12, 5 - 10 - 12, 5 + 8);

    // Round bar: no points, and nothing turned.
    SteelProfile rb = Sketch_Profile(PROFILE_ROUND, 40, 0, 0, 0, 0, 0, 1);
    px = 3;
    py = 4;
    ASSERT_EQ(Calc_Profile_Sketch_Outline(&rb, 0, 0, 0, &px, &py, 30, &o.n, o.x, o.y, 44, nullptr, nullptr),
              OUTLINE_OK);
    EXPECT_EQ(o.n, 0);
    EXPECT_EQ(px, 3);
    EXPECT_EQ(py, 4);
}

TEST(ProfileOutline, RefusesWhatItCannotWriteOrTurn)
{
    SteelProfile p = Sketch_Profile(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    Outline o;
    for (double &v : o.x)
        v = -1;
    double px = 1, py = 2, qx = 3, qy = 4;
    // A buffer one point too small: nothing written, nothing turned.
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 30, &o.n, o.x, o.y, 43, &qx, &qy), OUTLINE_FAILED);
    EXPECT_EQ(o.n, 0);
    EXPECT_EQ(o.x[0], -1);
    EXPECT_EQ(px, 1);
    EXPECT_EQ(qy, 4);
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 30, &o.n, nullptr, o.y, 44, &qx, &qy),
              OUTLINE_FAILED);
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, NAN, &o.n, o.x, o.y, 44, &qx, &qy), OUTLINE_FAILED);
    EXPECT_EQ(Calc_Profile_Sketch_Outline(nullptr, 0, 0, 0, &px, &py, 0, &o.n, o.x, o.y, 44, &qx, &qy),
              OUTLINE_FAILED);
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 0, nullptr, o.x, o.y, 44, &qx, &qy), OUTLINE_FAILED);
    qx = INFINITY;
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 0, &o.n, o.x, o.y, 44, &qx, &qy), OUTLINE_FAILED);
    p.t_fo = -1;
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 0, &o.n, o.x, o.y, 44, nullptr, nullptr),
              OUTLINE_FAILED);
    p.t_fo = 10.7;
    p.type = 0;
    EXPECT_EQ(Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 0, &o.n, o.x, o.y, 44, nullptr, nullptr),
              OUTLINE_FAILED);
    EXPECT_EQ(o.x[0], -1);
    EXPECT_EQ(px, 1);
}

} } // namespace profoutline_test
