// Gallery of the screen profile sections: every profile type fitted into a
// box, and the variants (welds, stiffeners, web plates, marks, turns,
// mirrors, wide lines, hollows) drawn at a scale, saved as PNG files under
// the build folder (gallery/screen_profiles*.png) for a reviewer to look at.
#include "stahl_ec3/sketch/scrprof.h"

#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "material/stprof/stprofval.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrprof_gallery_test { namespace {

namespace {

// One row of a section table, filled by position: a field added or moved here shifts the meaning
// of the brace lists below. Lengths are in millimetres, and 0 stands for a measure the row does
// not give.
struct Dim {
    int type;
    double h, b_fo, t_w, t_fo, b_fu, t_fu;
    int rolled;
    double r, r2, a;
};

// Turns a row into a profile ready for drawing: neutral record first, then the row's measures,
// then the derived values. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value; after a failure the profile is still returned and the test goes on.
SteelProfile Make(const Dim &d)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = d.type;
    p.h = d.h;
    p.b_fo = d.b_fo;
    p.t_w = d.t_w;
    p.t_fo = d.t_fo;
    p.b_fu = d.b_fu;
    p.t_fu = d.t_fu;
    p.rolled = d.rolled;
    p.r = d.r;
    p.r2 = d.r2;
    // One throat serves both the upper and the lower welds.
    p.a_o = p.a_u = d.a;
    // The overhangs have no column in Dim. With the table's box girder the flanges become 300 + 2
    // x 30 = 360 and 200 + 2 x 40 = 280 wide.
    if (d.type == PROFILE_BOX) {
        p.b_uo = 30;
        p.b_uu = 40;
    }
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << d.type;
    return p;
}

// The order counts: the variants test takes rows 2, 8 and 10 as angle, tube and tee. The length 17
// is repeated in the loop of the first test, so a new row needs both changed.
const Dim every_type[17] = {
    {PROFILE_FLAT, 100, 0, 20, 0, 0, 0, 1, 0, 0, 0},
    {PROFILE_ROUND, 100, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {PROFILE_ANGLE, 100, 60, 10, 10, 0, 0, 1, 12, 6, 0},
    {PROFILE_I, 300, 150, 7.1, 10.7, 150, 10.7, 1, 15, 0, 0},
    {PROFILE_H, 300, 300, 11, 19, 300, 19, 1, 27, 0, 0},
    {PROFILE_C, 200, 75, 8.5, 11.5, 75, 11.5, 1, 11.5, 6, 0},
    {PROFILE_DIL, 300, 200, 8, 14, 200, 14, 0, 0, 0, 5},
    {PROFILE_RHS, 200, 100, 8, 8, 100, 8, 1, 16, 8, 0},
    {PROFILE_TUBE, 168.3, 0, 8, 0, 0, 0, 1, 0, 0, 0},
    {PROFILE_S, 400, 200, 10, 16, 250, 20, 0, 0, 0, 6},
    {PROFILE_T, 100, 100, 11, 11, 0, 0, 1, 11, 5.5, 0},
    {PROFILE_U, 200, 75, 8.5, 11.5, 75, 11.5, 0, 0, 0, 0},
    {PROFILE_W, 250, 250, 9, 14, 250, 14, 1, 13, 0, 0},
    {PROFILE_Z, 200, 160, 10, 13, 160, 13, 1, 10, 5, 0},
    {PROFILE_HALF_I, 150, 150, 7, 10.7, 0, 0, 1, 15, 0, 0},
    {PROFILE_BOX, 400, 300, 10, 20, 200, 25, 0, 0, 0, 5},
    {PROFILE_TRAPEZOID, 200, 300, 10, 12, 200, 0, 0, 0, 0, 0},
};

// Share of the screen's pixels in the colour of the index.
double Share_Of(int colour)
{
    int r, g, b, n = 0;
    // The palette index is resolved to its components once, since pixels are read back as red,
    // green and blue.
    pxQCR(colour, &r, &g, &b);
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) {
            int pr, pg, pb;
            Host_Get_Pixel(x, y, &pr, &pg, &pb);
            // Adds 1 only when all three components match exactly; a slightly different shade does
            // not count.
            n += pr == r && pg == g && pb == b;
        }
    // The cast comes before the division, as whole numbers would give 0 for any share below 1.
    return (double)n / ((double)NPIXEL_X * NPIXEL_Y);
}

std::string Gallery(const char *name)
{
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is ignored because the folder usually exists from an earlier run. Only the last
    // level is created, so the build folder itself must be there.
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name;
}

} // namespace

TEST(ScreenProfileGallery, EveryTypeFittedIntoItsBox)
{
    // The size is set before the graphics mode starts, and the palette is filled before its
    // colours are read below.
    Host_Set_Screen_Size(1200, 620);
    ASSERT_TRUE(Init_Grafik_Mode());
    Init_Screen_Palette();
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(every_type[i].type);
        SteelProfile p = Make(every_type[i]);
        ScreenProfileSketch s;
        // Clearing leaves the scale at 0, which asks for the fit into the box.
        Clear_Screen_Profile_Sketch(&s);
        // Six columns 198 apart with boxes 188 wide leave gaps of 10. The last column ends at 1000
        // + 188 = 1188 and the third row at 410 + 190 = 600, inside 1200 x 620.
        s.x1 = 10 + (i % 6) * 198;
        s.y1 = 10 + (i / 6) * 200;
        s.x2 = s.x1 + 188;
        s.y2 = s.y1 + 190;
        s.fill_colour = Screen_Palette.pale_lavender;
        s.line_width = 1;
        s.line_colour = Screen_Palette.black;
        s.marks = 1;
        s.profile = &p;
        EXPECT_EQ(Draw_Screen_Profile_Sketch(&s, SCREEN_PROFILE_LEG_NUMBERS), 1);
    }
    EXPECT_EQ(Host_Save_PNG(Gallery("screen_profiles.png").c_str()), 1);
    // Guards against an empty picture, not a wrong shape: 5 % of 1200 x 620 is 37200 pixels.
    EXPECT_GT(Share_Of(Screen_Palette.pale_lavender), 0.05);
}

TEST(ScreenProfileGallery, VariantsAtAScale)
{
    Host_Set_Screen_Size(1200, 500);
    ASSERT_TRUE(Init_Grafik_Mode());
    Init_Screen_Palette();
    // Same plates as the rolled section below, so the two differ at the root: weld throats of 5
    // here, a fillet of 18 there.
    SteelProfile welded = Make({PROFILE_I, 300, 200, 10, 15, 200, 15, 0, 0, 0, 5});
    SteelProfile rolled = Make({PROFILE_I, 300, 200, 10, 15, 200, 15, 1, 18, 0, 0});
    SteelProfile angle = Make(every_type[2]);
    SteelProfile tee = Make(every_type[10]);
    SteelProfile tube = Make(every_type[8]);
    SteelProfile rhs = Make({PROFILE_RHS, 200, 100, 8, 8, 100, 8, 0, 0, 0, 0});
    // Zeroed plates matter: web.b stays 0, and a web plate without a width takes the depth of the
    // web.
    PlateRecord stiff{}, web{};
    stiff.t = 10;
    stiff.b = 80;
    stiff.l = 150;
    web.t = 8;
    struct Variant {
        const SteelProfile *p;
        int x, y, mode;
        // A plain function pointer, so the lambdas cannot capture; the plates are therefore handed
        // in as arguments. Null keeps the common settings.
        void (*set)(ScreenProfileSketch *, const PlateRecord *, const PlateRecord *);
    } variants[] = {
        {&welded, 110, 20, 0,
         [](ScreenProfileSketch *s, const PlateRecord *st, const PlateRecord *w) {
             s->stiffeners = 1;
             s->stiffener_plate = st;
             s->web_plate_count = 1;
             s->web_plate = w;
             s->web_plate_throat = 4;
         }},
        {&rolled, 340, 20, 0,
         [](ScreenProfileSketch *s, const PlateRecord *st, const PlateRecord *) {
             s->stiffeners = 1;
             s->stiffener_plate = st;
             // Side 1 hangs the 150 long stiffener from the top flange instead of standing it on
             // the bottom one.
             s->stiffener_side = 1;
             // Snipe 0 means the default of 1.5 r, here 27, not an uncut corner; that takes a
             // negative value.
             s->snipe = 0;
         }},
        {&rolled, 570, 20, 0,
         [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *w) {
             s->web_plate_count = 2;
             s->web_plate = w;
             s->web_plate_throat = 10;
             // From a width of 3 the coloured line is moved outside the section and the exact
             // outline follows in thin black.
             s->line_width = 3;
             s->line_colour = Screen_Palette.red;
         }},
        {&rolled, 850, 120, 0, [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) {
             s->rotation = 30;
             s->marks = 1;
         }},
        {&angle, 1000, 200, SCREEN_PROFILE_LEG_NUMBERS,
         [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) { s->rotation = 90; }},
        {&angle, 60, 360, SCREEN_PROFILE_LEG_NUMBERS,
         [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) { s->mirror_top_bottom = 1; }},
        {&tee, 300, 450, 0,
         [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) { s->mirror_top_bottom = 1; }},
        {&tube, 450, 320, 0,
         [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) {
             s->line_width = 4;
             s->hollow_colour = Screen_Palette.pale_yellow;
         }},
        {&tube, 650, 320, SCREEN_PROFILE_NO_HOLLOW, nullptr},
        {&rhs, 900, 300, 0, [](ScreenProfileSketch *s, const PlateRecord *, const PlateRecord *) { s->marks = 1; }},
    };
    for (const Variant &v : variants) {
        ScreenProfileSketch s;
        Clear_Screen_Profile_Sketch(&s);
        s.x1 = v.x;
        s.y1 = v.y;
        s.scale = 0.7;
        s.fill_colour = Screen_Palette.lavender;
        s.line_width = 1;
        s.line_colour = Screen_Palette.black;
        s.profile = v.p;
        // Runs after the common settings so that a variant can override them, such as the line
        // width and colour.
        if (v.set)
            v.set(&s, &stiff, &web);
        EXPECT_EQ(Draw_Screen_Profile_Sketch(&s, v.mode), 1);
    }
    EXPECT_EQ(Host_Save_PNG(Gallery("screen_profiles_variants.png").c_str()), 1);
    EXPECT_GT(Share_Of(Screen_Palette.lavender), 0.03);
}

} } // namespace scrprof_gallery_test
