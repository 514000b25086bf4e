// Screen drawing and print-list records of section models: the sections of
// every letter drawn and saved as PNG, fills and joins, rulers, colours,
// database names, round bars, and the drawing records.
#include "host/px/hostpx.h"
#include "kvixextr/seccheck/secdraw.h"
#include "kvixextr/seccheck/secolidraw.h"
#include "kvixextr/seccheck/secparmod.h"
#include "secmodelfix.h"

#include <gtest/gtest.h>
#include <cstring>
#include <fstream>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secdraw_test { namespace {

using secfix::ModelGuard;
using secfix::Record;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

Rgb Pixel(int x, int y)
{
    Rgb c{-1, -1, -1};
    Host_Get_Pixel(x, y, &c.r, &c.g, &c.b);
    return c;
}

Rgb Colour_Of(int index)
{
    Rgb c;
    pxQCR(index, &c.r, &c.g, &c.b);
    return c;
}

ProfilDataRecord Shape(int letter)
{
    switch (letter) {
    case 'D': return Record('D', 1, {{PDV_H, 20.0f}, {PDV_B, 10.0f}, {PDV_TW, 0.56f}, {PDV_TF, 0.85f}, {PDV_R, 1.2f}});
    case 'U':
        return Record('U', 15, {{PDV_H, 20.0f}, {PDV_B, 7.5f}, {PDV_TW, 0.85f}, {PDV_TF, 1.15f}, {PDV_R, 1.15f},
                                {PDV_R2, 0.6f}, {PDV_FLANGE_SLOPE, 8.0f}});
    case 'T':
        return Record('T', 19, {{PDV_H, 10.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.1f}, {PDV_TF, 1.1f}, {PDV_R, 1.1f},
                                {PDV_R2, 0.55f}, {PDV_R3, 0.3f}, {PDV_FLANGE_SLOPE, 2.0f}, {PDV_WEB_TAPER, 2.0f}});
    case 'L': return Record('L', 60, {{PDV_H, 10.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.0f}, {PDV_R, 1.2f}, {PDV_R2, 0.6f}, {PDV_R3, 0.3f}});
    case 'R': return Record('R', 26, {{PDV_H, 20.0f}, {PDV_B, 10.0f}, {PDV_TW, 0.8f}, {PDV_R, 1.2f}, {PDV_R2, 0.8f}});
    case 'K': return Record('K', 24, {{PDV_H, 16.83f}, {PDV_TW, 0.8f}});
    case 'E': return Record('E', 1, {{PDV_H, 20.0f}, {PDV_B, 10.0f}, {PDV_TF, 0.8f}});
    case 'F': return Record('F', 1, {{PDV_H, 1.0f}, {PDV_B, 10.0f}});
    case 'Z': return Record('Z', 1, {{PDV_H, 16.0f}, {PDV_B, 10.0f}, {PDV_TW, 0.7f}, {PDV_TF, 0.9f}, {PDV_R, 0.7f}, {PDV_R2, 0.4f}});
    default: return Record('O', 1, {{PDV_H, 6.0f}});
    }
}

TEST(SecDraw, SectionsOfEveryLetterAreDrawnAndSavedAsPng)
{
    Host_Set_Screen_Size(1000, 420);
    ASSERT_TRUE(Init_Grafik_Mode());
    const Rgb background = Pixel(0, 0);
    const char letters[] = "DUTLRKEFZO";
    for (int i = 0; i < 10; i++) {
        const int x0 = 40 + (i % 5) * 190, y0 = 30 + (i / 5) * 200;
        const ProfilDataRecord rec = Shape(letters[i]);
        if (letters[i] == 'O') {
            Draw_Round_Bar_Section(&rec, x0, y0, x0 + 140, y0 + 140);
        } else {
            ModelGuard m(Build_ProfilData_Model(&rec));
            ASSERT_NE(m.m, nullptr) << letters[i];
            Draw_Profil_Model(m.m, x0, y0, x0 + 140, y0 + 140);
            // The box's corner that the section reaches is drawn (the extent's
            // y_max, z_min at the box's top left), the ruler frame beyond it.
            EXPECT_EQ(Map_Ruler_Y_To_Pixel(m->y_max), x0);
            EXPECT_EQ(Map_Ruler_Z_To_Pixel(m->z_min), y0);
        }
    }
    const std::string png = std::string(STAHL_BINARY_DIR) + "/secdraw-sections.png";
    ASSERT_EQ(Host_Save_PNG(png.c_str()), 1);
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8), 0);
    // The I-section (first box, 140 px for 20 cm: 7 px per cm): the web's
    // middle is filled, beside the web at mid-depth lies the background.
    int fill;
    Get_Profil_Draw_Colours(&fill, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Pixel(40 + 35, 30 + 70), Colour_Of(fill));
    EXPECT_EQ(Pixel(40 + 12, 30 + 70), background);
    // Where the flange meets the web no line is drawn: the fill runs through.
    EXPECT_EQ(Pixel(40 + 35, 30 + 3), Colour_Of(fill));
    EXPECT_EQ(Pixel(40 + 35, 30 + 137), Colour_Of(fill));
}

TEST(SecDraw, RulersFollowTheSwitch)
{
    Host_Set_Screen_Size(300, 300);
    ASSERT_TRUE(Init_Grafik_Mode());
    const Rgb background = Pixel(0, 0);
    const ProfilDataRecord rec = Shape('F');
    ModelGuard m(Build_ProfilData_Model(&rec));
    // With rulers the band below the drawing takes the first ruler colour.
    Draw_Profil_Model(m.m, 50, 50, 250, 250);
    int ruler1;
    Get_Profil_Draw_Colours(nullptr, nullptr, nullptr, &ruler1, nullptr);
    EXPECT_EQ(Colour_Of(ruler1), (Rgb{237, 228, 203}));
    const int bottom = Map_Ruler_Z_To_Pixel(m->z_max) + 20;
    const auto band = [&](Rgb c) {
        int n = 0;
        for (int x = 30; x <= 270; x++)
            n += Pixel(x, bottom - 2) == c;
        return n;
    };
    EXPECT_GT(band(Colour_Of(ruler1)), 150);
    // Switched off: nothing there.
    Host_Reset_Screen();
    Set_Profil_Draw_Colours(PROFIL_DRAW_DEFAULT_COLOUR, PROFIL_DRAW_DEFAULT_COLOUR, 0, PROFIL_DRAW_DEFAULT_COLOUR,
                            PROFIL_DRAW_DEFAULT_COLOUR);
    Draw_Profil_Model(m.m, 50, 50, 250, 250);
    EXPECT_EQ(band(Colour_Of(ruler1)), 0);
    EXPECT_EQ(Pixel(100, bottom - 2), background);
    int fill, line, rulers, r2;
    Get_Profil_Draw_Colours(&fill, &line, &rulers, &ruler1, &r2);
    EXPECT_EQ(rulers, 0);
    EXPECT_EQ(Colour_Of(fill), (Rgb{129, 157, 186}));
    EXPECT_EQ(Colour_Of(line), (Rgb{0, 0, 0}));
    EXPECT_EQ(Colour_Of(ruler1), (Rgb{237, 228, 203}));
    EXPECT_EQ(Colour_Of(r2), (Rgb{168, 137, 57}));
    // A flat bar is drawn with its full outline in the line colour.
    EXPECT_EQ(Pixel(Map_Ruler_Y_To_Pixel(5.0), Map_Ruler_Z_To_Pixel(0.0)), Colour_Of(line));
    // The ruler maps invert each other.
    EXPECT_NEAR(Map_Pixel_X_To_Ruler(Map_Ruler_Y_To_Pixel(4.0)), 4.0, 0.05);
    EXPECT_NEAR(Map_Pixel_Y_To_Ruler(Map_Ruler_Z_To_Pixel(0.5)), 0.5, 0.05);
}

TEST(SecDraw, EmptyOutlinesAndMissingNamesDrawNothing)
{
    Host_Set_Screen_Size(200, 200);
    ASSERT_TRUE(Init_Grafik_Mode());
    const long serial = Host_Screen_Serial();
    ModelGuard flat(Create_Profil_Model(2, 1)); // zero length: no outline
    ASSERT_TRUE(Set_Profil_Model_Line(flat.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    Draw_Profil_Model(flat.m, 10, 10, 190, 190);
    Draw_Profil_Model(nullptr, 10, 10, 190, 190);
    const ProfilDataRecord zero = Record('O', 1, {});
    Draw_Round_Bar_Section(&zero, 10, 10, 190, 190);
    proftest::TempDir dir;
    secfix::Write_Shape_Database(dir.File("ProfilData.bin"));
    testutil::EnvGuard data("DATA", dir.path.c_str());
    Draw_ProfilData_Section("nothing", 10, 10, 190, 190);
    Draw_ProfilData_Section(nullptr, 10, 10, 190, 190);
    EXPECT_EQ(Host_Screen_Serial(), serial);
    // A flat bar and a round bar of the database are drawn.
    Draw_ProfilData_Section("fl 100x10", 10, 10, 190, 190);
    EXPECT_GT(Host_Screen_Serial(), serial);
    const long after_flat = Host_Screen_Serial();
    Draw_ProfilData_Section("RD 20", 10, 10, 190, 190);
    EXPECT_GT(Host_Screen_Serial(), after_flat);
    EXPECT_EQ(Map_Ruler_Y_To_Pixel(1.0), 10); // y_max = r
}

// --- print-list records ---

TEST(SecOliDraw, FlatBarRecordsAreThePolygonAndAllItsEdges)
{
    ModelGuard m(Build_Flat_Model(10, 1)); // 1 wide, 10 deep
    const std::string text = testutil::Written([&](FILE *f) { Plot_Profil_Model(f, m.m, 0, 0, 2, 10); });
    const std::vector<std::string> lines = testutil::Lines_Of(text);
    ASSERT_GE(lines.size(), 12u);
    const char *head[] = {"  4 2", " 20 0", " 61", " 50 79 133 162", " 59", " 20 33", " 60"};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(lines[i], head[i]);
    int n = 0;
    ASSERT_EQ(std::sscanf(lines[7].c_str(), " 18 %d", &n), 1);
    ASSERT_EQ(lines.size(), 8u + n + 3 + n); // every edge of a free strip
    EXPECT_EQ(lines[8 + n + 1], " 50 0 0 0");
    // Scale 1 (10 deep into 10): all points within the box, y upwards.
    for (int k = 0; k < n; k++) {
        double x, y;
        ASSERT_EQ(std::sscanf(lines[8 + k].c_str(), " %lf %lf", &x, &y), 2);
        EXPECT_GE(x, -1e-9);
        EXPECT_LE(x, 1 + 1e-9);
        EXPECT_GE(y, -1e-9);
        EXPECT_LE(y, 10 + 1e-9);
    }
    EXPECT_EQ(testutil::Written([&](FILE *f) { Plot_Profil_Model(f, nullptr, 0, 0, 2, 10); }), "");
    Plot_Profil_Model(nullptr, m.m, 0, 0, 2, 10);
}

TEST(SecOliDraw, HollowSectionLeavesOutTheEdgesAtItsCorners)
{
    ModelGuard m(Build_Rectangular_Tube_Model(20, 10, 1, 1));
    const std::string text = testutil::Written([&](FILE *f) { Plot_Profil_Model(f, m.m, 0, 0, 10, 20); });
    const std::vector<std::string> lines = testutil::Lines_Of(text);
    int polygons = 0, edges = 0, points = 0;
    for (const std::string &l : lines) {
        int n;
        if (std::sscanf(l.c_str(), " 18 %d", &n) == 1) {
            polygons++;
            points += n;
        }
        edges += l.rfind("1 ", 0) == 0;
    }
    EXPECT_EQ(polygons, 4);
    EXPECT_GT(edges, 0);
    EXPECT_LT(edges, points);
}

TEST(SecOliDraw, AttributesChangeModelPicturesButNotRoundBars)
{
    Set_Profil_Plot_Attributes(200, 0, 0, 1, 2, 3, 5, 7);
    ModelGuard m(Build_Flat_Model(10, 1));
    const std::string text = testutil::Written([&](FILE *f) { Plot_Profil_Model(f, m.m, 0, 0, 2, 10); });
    EXPECT_EQ(text.rfind("  4 5\n 20 7\n 61\n 50 200 0 0\n", 0), 0u);
    EXPECT_NE(text.find(" 50 1 2 3\n"), std::string::npos);
    const ProfilDataRecord bar = Record('O', 1, {{PDV_H, 2.0f}});
    const std::string round = testutil::Written([&](FILE *f) { Plot_Round_Bar_Section(f, &bar, 0, 0, 4, 2); });
    const std::vector<std::string> lines = testutil::Lines_Of(round);
    ASSERT_EQ(lines.size(), 6u + 1 + 60 + 3 + 60);
    EXPECT_EQ(round.rfind(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n", 0), 0u);
    // Point 0 (r, 0) at x = s (r - r) = 0, y = s (r - 0) = 1.
    EXPECT_EQ(lines[7], " 0.000000 1.000000");
    EXPECT_EQ(lines[67], " 61");
    EXPECT_EQ(lines[68], " 50 0 0 0");
    EXPECT_EQ(lines.back().rfind("1 ", 0), 0u);
}

TEST(SecOliDraw, DatabaseNamesByTheirLetter)
{
    proftest::TempDir dir;
    secfix::Write_Shape_Database(dir.File("ProfilData.bin"));
    testutil::EnvGuard data("DATA", dir.path.c_str());
    const std::string flat = testutil::Written([](FILE *f) { Plot_ProfilData_Section(f, "FL 100x10", 0, 0, 10, 1); });
    EXPECT_EQ(flat.rfind("  4 2\n", 0), 0u);
    const std::string bar = testutil::Written([](FILE *f) { Plot_ProfilData_Section(f, "rd 20", 0, 0, 10, 10); });
    EXPECT_NE(bar.find(" 18 60\n"), std::string::npos);
    const std::string z = testutil::Written([](FILE *f) { Plot_ProfilData_Section(f, "Z 100", 0, 0, 10, 10); });
    EXPECT_NE(z.find(" 18 "), std::string::npos);
    EXPECT_EQ(testutil::Written([](FILE *f) { Plot_ProfilData_Section(f, "nothing", 0, 0, 10, 10); }), "");
}

} // namespace

} } // namespace secdraw_test
