// Rolled library tees: the tapered flange and web of the section tables in
// the section values, against the polygon of the outline.
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofval.h"

#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stproftee_test { namespace {

namespace {

struct Point {
    double y, z;
};

// Area, centroid depth and second moments about the centroid (I_y about the
// horizontal axis, I_z about the vertical one) of a closed polygon.
struct PolygonValues {
    double A, z_s, I_y, I_z;
};

PolygonValues Polygon_Values(const std::vector<Point> &pts)
{
    double a = 0.0, sy = 0.0, sz = 0.0, syy = 0.0, szz = 0.0;
    for (size_t i = 0; i < pts.size(); i++) {
        const Point &p = pts[i], &q = pts[(i + 1) % pts.size()];
        const double c = p.y * q.z - q.y * p.z;
        a += c / 2.0;
        sy += (p.y + q.y) * c / 6.0;
        sz += (p.z + q.z) * c / 6.0;
        syy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12.0;
        szz += (p.z * p.z + p.z * q.z + q.z * q.z) * c / 12.0;
    }
    const double ys = sy / a, zs = sz / a;
    return {std::fabs(a), zs, std::fabs(szz - a * zs * zs), std::fabs(syy - a * ys * ys)};
}

// The tee's outline as the section tables taper it: the flange's mid-line
// inclined by half of atan(2 %), t_f as the flange's depth at b/4 from the
// tip; the web's faces 2 % each, t_w at the middle of the web's line from the
// flange's mid-line to the stem's tip. The corner of web and flange is found
// by halving along the web's face.
std::vector<Point> Tapered_Tee_Outline(double h, double b, double tw, double tf)
{
    const double phi = std::atan(0.02) / 2.0, l = b / 2.0;
    const double z_tip = tf / 2.0 - 0.5 * l * std::tan(phi), z_root = tf / 2.0 + 0.5 * l * std::tan(phi);
    const double delta = (h - z_root) * 0.02;
    // Mid-lines: flange from (l, z_tip) to (0, z_root); web from z_root
    // (thickness tw + delta) to h (tw - delta).
    auto flange_face = [&](double y) { return 2.0 * (z_root + (z_tip - z_root) * y / l); };
    auto web_half = [&](double z) { return (tw + delta - 2.0 * delta * (z - z_root) / (h - z_root)) / 2.0; };
    double lo = z_root, hi = h; // web face below (lo) and above (hi) the flange face
    for (int i = 0; i < 200; i++) {
        const double mid = (lo + hi) / 2.0;
        (flange_face(web_half(mid)) > mid ? lo : hi) = mid;
    }
    const double zc = (lo + hi) / 2.0, yc = web_half(zc);
    return {{-l, 0.0},        {l, 0.0},          {l, 2.0 * z_tip}, {yc, zc},
            {web_half(h), h}, {-web_half(h), h}, {-yc, zc},        {-l, 2.0 * z_tip}};
}

class LibraryTee : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(LibraryTee, SectionValuesAreThoseOfTheTaperedOutline)
{
    SteelProfile p;
    Init_Profile_T100(&p);
    ASSERT_EQ(p.type, PROFILE_T);
    // Without fillets the section is the polygon alone.
    p.r = 0.0;
    p.r2 = 0.0;
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, ""), CHECK_PASSED);
    const PolygonValues v = Polygon_Values(Tapered_Tee_Outline(100, 100, 11, 11));
    EXPECT_NEAR(p.A, v.A, 1e-6 * v.A);
    EXPECT_NEAR(p.z_s, v.z_s, 1e-6 * v.z_s);
    EXPECT_NEAR(p.I_y, v.I_y, 1e-6 * v.I_y);
    EXPECT_NEAR(p.I_z, v.I_z, 1e-6 * v.I_z);
    // The tapers take area away from the parallel faces' 1100 + 11 x 89.
    EXPECT_LT(p.A, 2079.0 - 10.0);
}

TEST_F(LibraryTee, T100HasTheTablesArea)
{
    SteelProfile p;
    Init_Profile_T100(&p);
    // Section table: A = 20.9 cm²; the parallel faces gave 21.18 cm².
    EXPECT_NEAR(p.A / 100.0, 20.9, 0.01 * 20.9);
    EXPECT_LT(p.A / 100.0, 21.1);
    // With the fillets (r = 11, toes r2 = 5.5) the area lies between the
    // polygon plus the two root spandrels and the polygon less the toes'.
    const PolygonValues v = Polygon_Values(Tapered_Tee_Outline(100, 100, 11, 11));
    const double k = 1.0 - M_PI / 4.0;
    EXPECT_NEAR(p.A, v.A + 2.0 * k * (11.0 * 11.0 - 5.5 * 5.5), 0.01 * v.A);
}

} // namespace

} } // namespace stproftee_test
