// Gallery of the hinged-connection sketches: the sketch and the section
// views of every kind of connection written into print-list files and
// rendered by the test renderer into PNG sheets under the build folder
// (gallery/gelenk_*.png) for a reviewer to look at.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"

#include "host/hostgraf.h"
#include "host/hostmsg.h"
#include "tests/itools/drawtest.h"
#include "tests/stahl_ec3/gelenkanschl/sketchcheck.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelsketch_gallery_test { namespace {

TEST(GelSketchGallery, EveryKind)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    Host_Set_Message_Echo(0);
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    struct Sheet {
        const char *name;
        int kind, variant;
        bool both;
    } sheets[] = {
        {"gelenk_cleats_welded", GELENKANSCHL_CLEATS_WELDED, SKETCH_PLAIN, true},
        {"gelenk_cleats_bolted", GELENKANSCHL_CLEATS_BOLTED, SKETCH_NOTCHES_BORED, true},
        {"gelenk_end_plate", GELENKANSCHL_END_PLATE, SKETCH_NOTCHES, true},
        {"gelenk_fin_plate", GELENKANSCHL_FIN_PLATE, SKETCH_PLAIN, false},
        {"gelenk_seated", GELENKANSCHL_SEATED, SKETCH_NOTCHES, false},
        {"gelenk_tube_tee", GELENKANSCHL_CLEATS_WELDED, SKETCH_HOLLOW, true},
        {"gelenk_column", GELENKANSCHL_END_PLATE, SKETCH_COLUMN, true},
    };
    for (const Sheet &s : sheets) {
        SCOPED_TRACE(s.name);
        Sketch_Record rec;
        Make_Sketch_Record(&rec.r, s.kind, s.both, s.variant);
        std::string oli = dir + "/" + s.name + ".oli", png = dir + "/" + s.name + ".png";
        FILE *f = fopen(oli.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_GT(Draw_Sketch_Views(&rec.r, f, 0), 0.0);
        fclose(f);
        remove(png.c_str());
        EXPECT_EQ(Render_OLI_Graphics_PNG(oli.c_str(), png.c_str(), 40.0), s.both ? 4 : 3);
        EXPECT_GT(Ink_Share(png), 0.01);
    }
}

} } // namespace gelsketch_gallery_test
