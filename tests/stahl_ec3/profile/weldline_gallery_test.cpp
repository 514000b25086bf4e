// Gallery of calculation sections of weld line sections: the profile sketch
// with the weld lines, their numbers and end points, and the table of lines
// beside it, written into a print-list file and rendered by the test renderer
// into build/gallery/weldline_sections.png for a reviewer to look at.
#include "stahl_ec3/profile/weldline.h"

#include "host/hostgraf.h"
#include "material/stprof/stprofval.h"
#include "material/weld/weld.h"
#include "tests/itools/drawtest.h"
#include "tests/stahl_ec3/sketchtest.h"
#include "tests/stahl_ec3/profile/weldlinetest.h"
#include "tests/material/matworld.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weldline_gallery_test { namespace {

namespace {

// A rolled profile of the sketch tests with its section values.
SteelProfile Gallery_Profile(int type, double h, double t_w, double b, double t_f, double r = 0, double r2 = 0)
{
    SteelProfile p = Sketch_Profile(type, h, t_w, b, t_f, b, t_f, 1, r, r2);
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << type;
    return p;
}

} // namespace

TEST(WeldLineGallery, CalculationSections)
{
    Reset_Material_World();
    const SteelProfile profiles[] = {
        Gallery_Profile(PROFILE_FLAT, 200, 10, 0, 0),
        Gallery_Profile(PROFILE_H, 390, 11, 300, 19, 27),
        Gallery_Profile(PROFILE_ANGLE, 100, 10, 100, 10, 12, 6),
        Gallery_Profile(PROFILE_U, 160, 7.5, 65, 10.5, 10.5, 5.5),
        Gallery_Profile(PROFILE_RHS, 200, 8, 100, 8, 16, 8),
        Gallery_Profile(PROFILE_TUBE, 168.3, 8, 0, 0),
        Gallery_Profile(PROFILE_T, 100, 11, 100, 11, 11, 3),
    };
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    const std::string oli = dir + "/weldline_sections.oli", png = dir + "/weldline_sections.png";
    FILE *f = std::fopen(oli.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    int checked = 0;
    for (const SteelProfile &p : profiles) {
        WeldLineSection s;
        Init_Test_Weld_Line_Section(&s);
        s.profile = p;
        s.all_round = 1;
        for (int i = 0; i < 4; ++i)
            s.throat[i] = 4;
        ASSERT_GT(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 0);
        s.N_Ed = 50000;
        s.My_Ed = 2e6;
        s.Vz_Ed = 20000;
        checked += Check_Weld_Line_Section(&s, f, 2, 1, 1, 1) == CHECK_PASSED;
    }
    std::fclose(f);
    EXPECT_EQ(checked, 7);
    const std::string text = testutil::File_Text(oli);
    // Every section gives its profile sketch and the drawing of its lines.
    size_t blocks = 0;
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 14u);
    EXPECT_NE(text.find("╬HBerechnungsquerschnitt:"), std::string::npos);
    EXPECT_NE(text.find("╬tNaht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm"), std::string::npos);
    EXPECT_NE(text.find(" 7 10\n"), std::string::npos);
    // Welds of a = 4 mm drawn at several millimetres per centimetre: the thickest line kind.
    EXPECT_NE(text.find(" 4 5\n"), std::string::npos);
    std::remove(png.c_str());
    EXPECT_EQ(Render_OLI_Graphics_PNG(oli.c_str(), png.c_str(), 60.0), 14);
    EXPECT_GT(Ink_Share(png), 0.005);
}

} } // namespace weldline_gallery_test
