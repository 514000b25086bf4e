// Gallery of the screen views of the hinged connection: for every kind of
// connection, at a beam's web (placement 0) and at a column's flange
// (placement 1), the front view and the two side views saved as PNG files
// under the build folder (gallery/gelscreen_*.png) for a reviewer to look at.
#include "stahl_ec3/gelenkanschl/gelscreen.h"

#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "tests/stahl_ec3/gelenkanschl/sketchcheck.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelscreen_gallery_test { namespace {

TEST(GelScreenGallery, FrontAndSideViewsOfEveryKind)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    struct Sheet {
        const char *name;
        int kind, variant;
    } sheets[] = {
        {"cleats_welded", GELENKANSCHL_CLEATS_WELDED, SKETCH_PLAIN},
        {"cleats_bolted", GELENKANSCHL_CLEATS_BOLTED, SKETCH_NOTCHES_BORED},
        {"end_plate", GELENKANSCHL_END_PLATE, SKETCH_NOTCHES},
        {"fin_plate", GELENKANSCHL_FIN_PLATE, SKETCH_PLAIN},
        {"notched_beam", GELENKANSCHL_SEATED, SKETCH_NOTCHES},
    };
    for (const Sheet &s : sheets)
        for (int placement = 0; placement < 2; ++placement) {
            std::string name = std::string("gelscreen_") + s.name + "_p" + std::to_string(placement);
            SCOPED_TRACE(name);
            Host_Reset_Px_State();
            Host_Set_Screen_Size(1000, 360);
            ASSERT_TRUE(Init_Grafik_Mode());
            Init_Screen_Palette();
            Sketch_Record rec;
            Make_Sketch_Record(&rec.r, s.kind, true, placement ? SKETCH_COLUMN : s.variant);
            GelenkanschlModel &m = rec.r.model;
            if (s.kind == GELENKANSCHL_CLEATS_WELDED)
                m.side[0].web_reinforcement = 1, m.side[0].a_w_h = 5;
            if (placement == 0)
                m.side[1].h_o = 30; // the left beam lower than the right one
            EXPECT_EQ(Draw_Gelenkanschl_View(10, 40, 410, 340, &m), 1);
            EXPECT_GT(Get_Gelenkanschl_View_State()->scale, 0.0);
            EXPECT_EQ(Draw_Gelenkanschl_Right_View(430, 40, 700, 340, &m), 1);
            EXPECT_EQ(Draw_Gelenkanschl_Left_View(720, 40, 990, 340, &m), 1);
            EXPECT_EQ(Host_Save_PNG((dir + "/" + name + ".png").c_str()), 1);
            // the beams' webs are on the screen in the front view
            int r, g, b, pr, pg, pb, web = 0;
            pxQCR(Screen_Palette.pale_lavender, &r, &g, &b);
            for (int y = 40; y <= 340; y += 2)
                for (int x = 10; x <= 410; x += 2) {
                    Host_Get_Pixel(x, y, &pr, &pg, &pb);
                    web += pr == r && pg == g && pb == b;
                }
            EXPECT_GT(web, 2000);
        }
}

} } // namespace gelscreen_gallery_test
