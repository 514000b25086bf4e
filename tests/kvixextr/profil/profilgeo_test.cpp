// Section values from dimensions: against hand calculations and against the
// published values of the section tables.
#include "kvixextr/profil/profilgeo.h"
#include "host/consts.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profilgeo_test { namespace {

namespace {

TEST(ProfilGeo, AngleWithoutRadiiByHand)
{
    // L 100 x 50 x 10 with sharp corners: vertical leg 10 x 100, horizontal leg 40 x 10.
    ProfilShape s = {PROFIL_SHAPE_L, 100, 50, 10, 10, 0, 0, 0};
    ProfilGeoValues g;
    ASSERT_EQ(Calc_Profil_Geo_Values(&s, &g), 0);
    const double A1 = 1000, A2 = 400;
    const double A = A1 + A2, ez = (A1 * 50 + A2 * 5) / A, ey = (A1 * 5 + A2 * 30) / A;
    EXPECT_NEAR(g.A, A, 1e-9);
    EXPECT_NEAR(g.e_z, 260.0 / 7, 1e-9);
    EXPECT_NEAR(g.e_y, 85.0 / 7, 1e-9);
    const double Iy = 10 * 1e6 / 12 + A1 * (50 - ez) * (50 - ez) + 40 * 1000.0 / 12 + A2 * (5 - ez) * (5 - ez);
    const double Iz = 100 * 1000.0 / 12 + A1 * (5 - ey) * (5 - ey) + 10 * 64000.0 / 12 + A2 * (30 - ey) * (30 - ey);
    const double Iyz = A1 * (5 - ey) * (50 - ez) + A2 * (30 - ey) * (5 - ez);
    EXPECT_NEAR(g.I_y, Iy, 1e-6 * Iy);
    EXPECT_NEAR(g.I_z, Iz, 1e-6 * Iz);
    EXPECT_NEAR(g.I_yz, Iyz, 1e-6 * Iz);
    EXPECT_LT(g.I_yz, 0);
    // Principal moments by their invariants; the major axis turned by a > 0.
    EXPECT_NEAR(g.I_xi + g.I_eta, Iy + Iz, 1e-6 * Iy);
    EXPECT_NEAR(g.I_xi * g.I_eta, Iy * Iz - Iyz * Iyz, 1e-6 * Iy * Iz);
    EXPECT_NEAR(std::tan(2 * g.alpha), -2 * Iyz / (Iy - Iz), 1e-9);
    EXPECT_GT(g.alpha, 0);
    // Plastic neutral axis about y at v = 30: 500 + 10 (v - 10) = 700, half the area.
    EXPECT_NEAR(g.W_pl_y, 400 * 25 + 300 * 15 + 700 * 35, 1e-6 * 39000);
    // About z: the vertical leg (1000) already holds more than half; u_pl = 7.
    EXPECT_NEAR(g.W_pl_z, 700 * 3.5 + 300 * 1.5 + 400 * 23, 1e-6 * 12100);
    // Torsion and warping by their thin-walled forms.
    EXPECT_NEAR(g.I_T, 140 * 1000.0 / 3 - 0.21 * 1e4, 1e-9);
    EXPECT_NEAR(g.I_w, 1000.0 / 36 * (95.0 * 95 * 95 + 45.0 * 45 * 45), 1e-6);
}

TEST(ProfilGeo, ISectionWithoutRadiiByHand)
{
    ProfilShape s = {PROFIL_SHAPE_I, 300, 150, 7, 11, 0, 0, 0};
    ProfilGeoValues g;
    ASSERT_EQ(Calc_Profil_Geo_Values(&s, &g), 0);
    const double hw = 300 - 22;
    EXPECT_NEAR(g.A, 2 * 150 * 11 + 7 * hw, 1e-9);
    EXPECT_NEAR(g.I_y, (150 * 27e6 - 143 * hw * hw * hw) / 12, 1e-3);
    EXPECT_NEAR(g.W_pl_y, 150 * 11 * 289 + 7 * hw * hw / 4, 1e-6 * 6e5);
    EXPECT_NEAR(g.W_pl_z, 2 * 11 * 150.0 * 150 / 4 + hw * 49 / 4, 1e-6 * 1e5);
    EXPECT_NEAR(g.I_w, 11 * 150.0 * 150 * 150 * 289 * 289 / 24, 1e-3);
    EXPECT_DOUBLE_EQ(g.alpha, 0);
    EXPECT_DOUBLE_EQ(g.I_xi, g.I_y);
    EXPECT_NEAR(g.eta_max, 150, 1e-9);
    EXPECT_NEAR(g.eta_min, -150, 1e-9);
}

TEST(ProfilGeo, TeeWithoutRadiiByHand)
{
    // Flange 100 x 10 on top of a stem 10 x 90.
    ProfilShape s = {PROFIL_SHAPE_T, 100, 100, 10, 10, 0, 0, 0};
    ProfilGeoValues g;
    ASSERT_EQ(Calc_Profil_Geo_Values(&s, &g), 0);
    const double e = (1000 * 95.0 + 900 * 45.0) / 1900;
    EXPECT_NEAR(g.A, 1900, 1e-9);
    EXPECT_NEAR(g.e_z, e, 1e-9);
    EXPECT_NEAR(g.e_y, 50, 1e-9);
    const double Iy = 100 * 1000.0 / 12 + 1000 * (95 - e) * (95 - e) + 10 * 729000.0 / 12 + 900 * (45 - e) * (45 - e);
    EXPECT_NEAR(g.I_y, Iy, 1e-6 * Iy);
    EXPECT_NEAR(g.I_z, (10 * 1e6 + 90 * 1000.0) / 12, 1e-3);
    EXPECT_NEAR(g.I_yz, 0, 1e-6);
    // Flange top at eta = -(100 - e), stem tip at eta = e.
    EXPECT_NEAR(g.eta_min, -(100 - e), 1e-9);
    EXPECT_NEAR(g.eta_max, e, 1e-9);
    // Plastic neutral axis 9.5 below the flange's top: 950 above, 950 below.
    EXPECT_NEAR(g.W_pl_y, 950 * 4.75 + 50 * 0.25 + 900 * 45.5, 1e-6 * 45475);
    EXPECT_NEAR(g.I_T, (100 * 1000.0 + 90 * 1000.0) / 3 - 0.105 * 3e4, 1e-6);
}

TEST(ProfilGeo, RejectsImpossibleDimensions)
{
    const ProfilShape bad[] = {
        {PROFIL_SHAPE_I, 100, 50, 5, 50, 5, 0, 0},      // flanges fill the height
        {PROFIL_SHAPE_L, 50, 50, 5, 5, 50, 2, 0},       // root radius beyond the leg
        {PROFIL_SHAPE_L, 50, 50, 5, 5, 5, 6, 0},        // toe radius above the thickness
        {PROFIL_SHAPE_RHS, 50, 50, 30, 30, 45, 30, 0},  // walls meet
        {PROFIL_SHAPE_CHS, 50, 50, -1, -1, 0, 0, 0},
        {PROFIL_SHAPE_T, 50, 50, 5, 5, 5, 2, 3},     // tip radius above half the stem
        {99, 50, 50, 5, 5, 0, 0, 0},
    };
    for (const ProfilShape &s : bad) {
        ProfilGeoValues g;
        g.A = 7;
        EXPECT_EQ(Calc_Profil_Geo_Values(&s, &g), 1) << s.kind;
        EXPECT_EQ(g.A, 0);
    }
    EXPECT_EQ(Calc_Profil_Geo_Values(nullptr, nullptr), 1);
}

// Published values of every section of the shipped table that has fillets or
// rounded corners of known radii: the computed ones agree within the tables'
// rounding and the small shape differences (a few tenths of a percent).
TEST(ProfilGeo, AgreesWithThePublishedSectionTables)
{
    std::string path = std::string(STAHL_SOURCE_DIR) + "/data/rolled-profiles.csv";
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[512];
    int checked = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == '#' || std::strncmp(line, "series,", 7) == 0)
            continue;
        std::vector<std::string> fld;
        std::string s(line);
        size_t start = 0, comma;
        while ((comma = s.find(',', start)) != std::string::npos) {
            fld.push_back(s.substr(start, comma - start));
            start = comma + 1;
        }
        fld.push_back(s.substr(start));
        ASSERT_EQ(fld.size(), 18u) << line;
        auto num = [&](int i) { return fld[i].empty() ? NAN : std::atof(fld[i].c_str()); };
        const std::string &series = fld[0];
        ProfilShape shape = {0, num(2), num(3), num(4), num(5), num(6), 0, 0};
        double tol_a = 0.005, tol_i = 0.01, tol_pl = 0.01;
        if (series == "IPE" || series == "IPEA" || series == "IPEO" || series.compare(0, 2, "HE") == 0) {
            shape.kind = PROFIL_SHAPE_I;
        } else if (series == "L") {
            shape.kind = PROFIL_SHAPE_L;
            shape.r2 = num(7);
            tol_a = 0.02;   // areas rounded to 0.01 cm² on sections from 1 cm²
            tol_i = 0.03;
        } else if (series == "RHS" || series == "SHS") {
            shape.kind = PROFIL_SHAPE_RHS;
            shape.r1 = 1.5 * shape.tw;
            shape.r2 = shape.tw;
        } else if (series == "CHS") {
            shape.kind = PROFIL_SHAPE_CHS;
            shape.r1 = 0;
        } else {
            continue;   // tapered flanges: no shape of ours
        }
        ProfilGeoValues g;
        ASSERT_EQ(Calc_Profil_Geo_Values(&shape, &g), 0) << line;
        const char *what = line;
        if (shape.kind == PROFIL_SHAPE_I) {
            // The tee cut at the middle of the web holds half of the section.
            ProfilShape half = {PROFIL_SHAPE_T, shape.h / 2, shape.b, shape.tw, shape.tf, shape.r1, 0, 0};
            ProfilGeoValues t;
            ASSERT_EQ(Calc_Profil_Geo_Values(&half, &t), 0) << line;
            EXPECT_NEAR(t.A / 50, num(8), tol_a * num(8)) << what;
            EXPECT_NEAR(t.I_z / 5e3, num(10), tol_i * num(10)) << what;
            EXPECT_NEAR(t.W_pl_z / 5e2, num(14), tol_pl * num(14)) << what;
            // Parallel axes: the I's I_y from the two halves about its middle.
            EXPECT_NEAR(2 * (t.I_y + t.A * t.e_z * t.e_z), g.I_y, 1e-9 * g.I_y) << what;
        }
        EXPECT_NEAR(g.A / 100, num(8), tol_a * num(8)) << what;
        EXPECT_NEAR(g.I_y / 1e4, num(9), tol_i * num(9)) << what;
        EXPECT_NEAR(g.I_z / 1e4, num(10), tol_i * num(10)) << what;
        if (shape.kind == PROFIL_SHAPE_RHS || shape.kind == PROFIL_SHAPE_CHS) {
            EXPECT_NEAR(g.I_T / 1e4, num(15), 0.005 * num(15)) << what;
        }
        if (!std::isnan(num(13))) {
            EXPECT_NEAR(g.W_pl_y / 1e3, num(13), tol_pl * num(13)) << what;
            EXPECT_NEAR(g.W_pl_z / 1e3, num(14), tol_pl * num(14)) << what;
        }
        checked++;
    }
    std::fclose(f);
    EXPECT_GT(checked, 600);
}

TEST(ProfilGeo, TubeValuesAreExactClosedForms)
{
    ProfilShape s = {PROFIL_SHAPE_CHS, 168.3, 168.3, 8, 8, 0, 0, 0};
    ProfilGeoValues g;
    ASSERT_EQ(Calc_Profil_Geo_Values(&s, &g), 0);
    const double D = 168.3, d = 152.3;
    EXPECT_NEAR(g.A, PI / 4 * (D * D - d * d), 1e-9);
    EXPECT_NEAR(g.I_y, PI / 64 * (D * D * D * D - d * d * d * d), 1e-3);
    EXPECT_NEAR(g.I_T, 2 * g.I_y, 1e-6);
    // The polygon of 360 sides gives the plastic modulus (D³ - d³)/6 to 1e-4.
    EXPECT_NEAR(g.W_pl_y, (D * D * D - d * d * d) / 6, 1e-4 * g.W_pl_y);
}

} // namespace

} } // namespace profilgeo_test
