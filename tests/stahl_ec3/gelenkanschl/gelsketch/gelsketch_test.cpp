// Sketch of the hinged connection and its section plots A-A, B-B and C-C:
// the graphic blocks of the print list and the plot files for every kind of
// connection, positions of plates and bolts against hand-worked dimensions,
// the page layout of the views, and the drawings refused.
#include "stahl_ec3/gelenkanschl/gelsketch/gelplot.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"

#include "host/hostmsg.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplspf.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "tests/stahl_ec3/gelenkanschl/sketchcheck.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelsketch_test { namespace {

namespace {

struct GelSketch : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::TempDir dir{"gelsketch"};
    Sketch_Record rec;
    GelenkanschlRecord &r = rec.r;
    testutil::Capture out;

    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        ASSERT_FALSE(dir.path.empty());
        Set_Position_Plot_File_Names((dir.path + "/EC3").c_str(), 7);
    }
    void Make(int kind, bool both, int variant = SKETCH_PLAIN) { Make_Sketch_Record(&r, kind, both, variant); }
    std::vector<OliBlock> Views(int plot_files = 1)
    {
        out.clear();
        (void)Draw_Sketch_Views(&r, out.f, plot_files); // the blocks are what is checked
        return Blocks_Of(out.text());
    }
    std::string Plot(const char *name) { return testutil::File_Text(dir.File(name)); }
    // The sketch alone at the print options' scale 1:n.
    double Sketch_At(double n)
    {
        r.print_options.sketch_scale = n;
        return Plot_Gelenkanschl_Sketch(&r, out.f, 0);
    }
};

} // namespace

// Every kind of connection, on one side and on both: the sketch and the
// section views as sound graphic blocks, and a sound plot file for each.
TEST_F(GelSketch, EveryKindGivesSoundBlocksAndPlotFiles)
{
    struct Case {
        int kind;
        int variant;
        const char *name;
    } cases[] = {
        {GELENKANSCHL_CLEATS_WELDED, SKETCH_PLAIN, "cleats welded"},
        {GELENKANSCHL_CLEATS_BOLTED, SKETCH_PLAIN, "cleats bolted"},
        {GELENKANSCHL_END_PLATE, SKETCH_PLAIN, "end plate"},
        {GELENKANSCHL_FIN_PLATE, SKETCH_PLAIN, "fin plate"},
        {GELENKANSCHL_SEATED, SKETCH_PLAIN, "seated"},
        {GELENKANSCHL_END_PLATE, SKETCH_NOTCHES, "end plate, notched"},
        {GELENKANSCHL_CLEATS_BOLTED, SKETCH_NOTCHES_BORED, "cleats, bored notches"},
        {GELENKANSCHL_FIN_PLATE, SKETCH_HOLLOW, "fin plate at a tube"},
        {GELENKANSCHL_CLEATS_WELDED, SKETCH_HOLLOW, "tee at a tube"},
        {GELENKANSCHL_END_PLATE, SKETCH_COLUMN, "end plate at a column"},
        {GELENKANSCHL_CLEATS_BOLTED, SKETCH_PLATE, "cleats at a plate"},
    };
    for (const Case &c : cases)
        for (bool both : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (both ? ", both sides" : ", right side"));
            Make(c.kind, both, c.variant);
            std::vector<OliBlock> blocks = Views();
            ASSERT_EQ(blocks.size(), both ? 4u : 3u);
            for (const OliBlock &b : blocks)
                Expect_Sound_Block(b);
            EXPECT_TRUE(blocks[0].Has_Text("Hauptträger:") || c.kind == GELENKANSCHL_SEATED);
            EXPECT_TRUE(blocks[1].Has_Text("Schnitt A-A:"));
            if (both) {
                EXPECT_TRUE(blocks[2].Has_Text("Schnitt C-C:"));
                EXPECT_TRUE(blocks[3].Has_Text("Schnitt B-B:"));
            } else {
                EXPECT_TRUE(blocks[2].Has_Text("Schnitt B-B:"));
            }
            Expect_Sound_Plot_File(Plot("EC30007.SPF"), "(HT)");
            Expect_Sound_Plot_File(Plot("EC3007a.SPF"), "(A-A)");
            Expect_Sound_Plot_File(Plot("EC3007b.SPF"), "(B-B)");
            if (both)
                Expect_Sound_Plot_File(Plot("EC3007c.SPF"), "(C-C)");
            for (const char *name : {"EC30007.SPF", "EC3007a.SPF", "EC3007b.SPF", "EC3007c.SPF"})
                remove(dir.File(name).c_str());
        }
}

// Section A-A of end plates on both sides of an IPE 400 web (t_w 8.6) with
// IPE 300 beams (b 150), plates 160 wide and 10 thick (the input check gives
// them the cleat's thickness), gap 10 (the plate), at 40 mm per cm (the
// 14.85 cm wide view fits the page):
// W = 2 (150 + 75) = 450, H = 225, x_c = 225, y_c = 112.5, faces at
// 225 -+ 4.3; bolts at y_c -+ (80 - 40) through both plates.
TEST_F(GelSketch, SectionAAPlatesAndBoltsWhereTheDimensionsPutThem)
{
    Make(GELENKANSCHL_END_PLATE, true);
    ASSERT_EQ(r.model.side[0].end_plate.t, 10.0);
    out.clear();
    Plot_Section_AA_Of_Record(&r, out.f, 0, 40.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 1u);
    const OliBlock &b = blocks[0];
    EXPECT_NEAR(b.frame[2], (225.0 + 24.0) / 40.0, 1e-6); // y1 = H + 0.6 x
    // the frame leaves 0.6 + 0.6 k cm, k = 2 for end plates
    EXPECT_NEAR(b.frame[0], -1.8, 1e-6);
    EXPECT_NEAR(b.frame[1], 450.0 / 40.0 + 1.8, 1e-6);
    const double s = 1.0 / 40.0;
    EXPECT_TRUE(b.Has_Box(229.3 * s, 32.5 * s, 239.3 * s, 192.5 * s)) << "right end plate";
    EXPECT_TRUE(b.Has_Box(210.7 * s, 32.5 * s, 220.7 * s, 192.5 * s)) << "left end plate";
    for (double y : {72.5, 152.5}) {
        Box shank;
        ASSERT_TRUE(b.Find_Bar(y * s, 20.0 * s, &shank)) << y;
        EXPECT_LE(shank.x1, 210.7 * s + 1e-6);
        EXPECT_GE(shank.x2, 239.3 * s - 1e-6);
    }
    EXPECT_EQ(b.Count_Text("Schnitt A-A:"), 1);
}

// Section B-B of the same connection (view X = 600, Z = 400): at 100 mm per
// cm the view keeps that scale; at 10 mm per cm it takes the page's fitted
// scale 1/46.16 cm per mm. At 100 mm per cm the plate's label "150x160x10"
// (2.25 cm) 0.2 cm beside the plate and 0.1 cm inside the main member's edge
// widens the view to X = 2 (80 + 30 + 225) = 670 (x_m = 335); the plate stands
// at x_m -+ 80 from 60 to 210, the bolts at x_m -+ 40 in the rows 100 and 170,
// numbered across each row. Between a washer (M20: 37 across) and the plate's
// edge 21.5 mm stay, too little for a number 10 mm off the washer and 22.5
// wide: each number stands 0.1 cm beyond the plate's edge on its bolt's side
// at its bolt's height (x_m -+ 90), and the plate's label, whose upper row
// "Blech" (rows 165 and 205) the number 3 would cut, moves right past that
// number: to x_m + 90 + 22.5 + 15 = 462.5.
TEST_F(GelSketch, SectionBBScaleAndBoltNumbers)
{
    Make(GELENKANSCHL_END_PLATE, true);
    out.clear();
    Plot_Sections_BB_CC_Of_Record(&r, out.f, 0, 100.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 2u);
    const OliBlock &bb = blocks[1];
    ASSERT_TRUE(bb.Has_Text("Schnitt B-B:"));
    const double s = 0.01;
    EXPECT_TRUE(bb.Has_Box(255 * s, 60 * s, 415 * s, 210 * s)) << "end plate face-on";
    ASSERT_DOUBLE_EQ(r.model.side[0].ht_fastener.dp, 37.0);
    struct Number {
        const char *text;
        double x, y;
    } numbers[] = {{"1", 425, 100}, {"2", 245, 100}, {"3", 425, 170}, {"4", 245, 170}};
    for (const Number &n : numbers) {
        OliText t;
        ASSERT_TRUE(bb.Find_Text(n.text, &t)) << n.text;
        EXPECT_NEAR(t.x, n.x * s, 1e-5) << n.text;
        EXPECT_NEAR(t.y, n.y * s, 1e-5) << n.text;
    }
    OliText label;
    ASSERT_TRUE(bb.Find_Text("Blech", &label));
    EXPECT_NEAR(label.x, 462.5 * s, 1e-5);
    EXPECT_NEAR(label.y, 165.0 * s, 1e-5);
    // the page's scale: the frame's height is Z / u + 1.2 + 1.2 cm
    out.clear();
    Plot_Sections_BB_CC_Of_Record(&r, out.f, 0, 10.0);
    blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[1].frame[2], 400.0 / 46.16 + 1.2, 1e-4);
    EXPECT_NEAR(blocks[1].frame[3], -1.2, 1e-6);
    // each view 3.0 + 600 / 46.16 cm wide: the second starts a new line
    std::string text = out.text();
    size_t second = text.find("#SHOWGRAFIC", text.find("#SHOWGRAFIC") + 1);
    ASSERT_NE(second, std::string::npos);
    std::string between = text.substr(text.find(" -1\n"), second - text.find(" -1\n"));
    EXPECT_NE(between.find("#OLI_YPOS 4 0.000"), std::string::npos);
    EXPECT_NE(between.find("#OLI_MARGINS 1 0.000 0.000"), std::string::npos);
}

// The bolts' numbers of a plate too small to hold them beside the bolts (rows
// 70 apart, e_x 40, M20 washers 37 across, at 75 mm per cm) go where each
// stands clear of the plate's edges, the web, the washers and the numbers
// before it: no two of them on one another.
TEST_F(GelSketch, BoltNumbersOfACrowdedPlateStandApart)
{
    Make(GELENKANSCHL_END_PLATE, true);
    out.clear();
    Plot_Sections_BB_CC_Of_Record(&r, out.f, 0, 75.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 2u);
    for (const OliBlock &b : blocks) {
        // each number's box (0.2 cm wide, 0.25 cm high) from its point and
        // alignment: 200 + 1 left, 2 centred, 4 right + 0 above, 8 about, 24
        // below the point (y runs down the page)
        std::vector<Box> boxes;
        for (const std::string &rec : b.records) {
            double x = 0, y = 0, x2 = 0, y2 = 0;
            int align = 0;
            size_t a = rec.find('\xAE'), e = rec.rfind('\xAF');
            if (a == std::string::npos || e != a + 2 || rec[a + 1] < '1' || rec[a + 1] > '4' ||
                sscanf(rec.c_str(), " 9 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &align) != 5)
                continue; // the bolts' numbers only
            int h = (align - 200) & 7, v = (align - 200) & ~7;
            double left = h == 1 ? x : h == 2 ? x - 0.1 : x - 0.2, top = v == 0 ? y - 0.25 : v == 8 ? y - 0.125 : y;
            boxes.push_back({left, top, left + 0.2, top + 0.25});
        }
        ASSERT_EQ(boxes.size(), 4u) << "the four bolts' numbers";
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].x1 < boxes[j].x2 && boxes[j].x1 < boxes[i].x2 && boxes[i].y1 < boxes[j].y2 &&
                             boxes[j].y1 < boxes[i].y2)
                    << "numbers " << i + 1 << " and " << j + 1;
    }
}

// A narrow connection puts C-C and B-B side by side on the stored line, the
// second 0.5 cm right of the first; one side alone stands beside the sketch.
TEST_F(GelSketch, NarrowViewsStandSideBySide)
{
    Make(GELENKANSCHL_END_PLATE, true);
    out.clear();
    // each view 3.0 + 5.5 cm wide: X = 2 (80 + 0.3 u + 10 0.225 u) = 2200 mm
    // at u = 400 mm per cm holds the plate's label "150x160x10" inside
    Plot_Sections_BB_CC_Of_Record(&r, out.f, 0, 400.0);
    std::string text = out.text();
    EXPECT_NE(text.find("#OLI_MARGINS 1 0.000 0.000"), std::string::npos);
    EXPECT_NE(text.find("#OLI_MARGINS 1 9.000 0.000"), std::string::npos);
    EXPECT_EQ(text.find("#OLI_YPOS 4"), std::string::npos);

    Make(GELENKANSCHL_END_PLATE, false);
    r.print_options.sketch_scale = 10.0;
    std::vector<OliBlock> blocks = Views(0);
    ASSERT_EQ(blocks.size(), 3u);
    double offset = Gelenkanschl_Plot_Style.section_x_offset;
    EXPECT_NEAR(offset, Gelenkanschl_Plot_Style.sketch_width + 0.5, 1e-9);
    // the sketch: 90 + 229.3 + ... wide at 1:10 with margins 1.2 and 1.8
    char margins[64];
    snprintf(margins, sizeof margins, "#OLI_MARGINS 1 %.3f 0.000", offset);
    EXPECT_NE(out.text().find(margins), std::string::npos) << margins;
}

// The sketch: the print options' scale, its text, bolt positions at the
// secondary beam, the fin plate's label and the row labels of the bolts
// through the main beam.
TEST_F(GelSketch, SketchScaleLabelsAndBolts)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, false);
    r.print_options.sketch_scale = 20.0;
    out.clear();
    EXPECT_DOUBLE_EQ(Sketch_At(20.0), 200.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 1u);
    const OliBlock &b = blocks[0];
    EXPECT_TRUE(b.Has_Text("Maßstab 1:20.0"));
    // one bolt column 40 from the cleat's end (100 long) at the face 4.3
    // right of the axis at 90 (half the IPE 400's flange): x = 154.3; rows at
    // 60 + 40 and + 70
    double dp = r.model.side[0].nt_fastener.dp, s = 0.005, u = 200.0;
    OliText one, two;
    ASSERT_TRUE(b.Find_Text("1", &one));
    ASSERT_TRUE(b.Find_Text("2", &two));
    EXPECT_NEAR(one.x, (154.3 + dp / 2.0 + 0.1 * u) * s, 1e-5);
    EXPECT_NEAR(one.y, 100.0 * s, 1e-5);
    // the beam's axis (150) would cross the number at its row's height: it
    // stands below the axis line, 0.04 cm clear of it
    EXPECT_NEAR(two.y, (150.0 + 0.04 * u) * s, 1e-5);
    EXPECT_EQ(b.Count_Text("R1"), 1);
    EXPECT_EQ(b.Count_Text("R2"), 1);

    // without a given scale there is no scale text
    out.clear();
    EXPECT_GT(Sketch_At(0.0), 0.0);
    EXPECT_FALSE(Blocks_Of(out.text())[0].Has_Text_Starting("Maßstab"));

    // three rows through the web on both sides: R1 to R3 at both ends
    Make(GELENKANSCHL_END_PLATE, true);
    for (GelenkanschlSide &side : r.model.side) {
        side.ht_n_z = 3;
        side.ht_p_z[0] = side.ht_p_z[1] = 40;
    }
    out.clear();
    (void)Sketch_At(10.0);
    blocks = Blocks_Of(out.text());
    for (const char *label : {"R1", "R2", "R3"})
        EXPECT_EQ(blocks[0].Count_Text(label), 2) << label;

    Make(GELENKANSCHL_FIN_PLATE, false);
    r.model.side[0].fin_plate.b = 200;
    r.model.side[0].fin_plate.l = 90;
    r.model.side[0].fin_plate.t = 10;
    out.clear();
    (void)Sketch_At(10.0);
    blocks = Blocks_Of(out.text());
    EXPECT_TRUE(blocks[0].Has_Text("Blech"));
    EXPECT_TRUE(blocks[0].Has_Text("200x90x10"));
}

// A height limit for the frame: at a fixed scale whose frame is taller the
// sketch takes the smallest scale in steps of 1:0.1 that keeps to it and
// prints it; a frame within the limit (or no limit) keeps the given scale.
TEST_F(GelSketch, AHeightLimitShrinksTheFixedScaleToTheNextThatFits)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, true);
    auto frame_height = [&](double n, double limit, double *u) {
        r.sketch_max_height = limit;
        out.clear();
        *u = Sketch_At(n);
        std::vector<OliBlock> b = Blocks_Of(out.text());
        return b.empty() ? 0.0 : std::fabs(b[0].frame[3] - b[0].frame[2]);
    };
    double u = 0.0;
    const double full = frame_height(5.0, 0.0, &u);
    EXPECT_DOUBLE_EQ(u, 50.0);
    ASSERT_GT(full, 8.0);
    EXPECT_DOUBLE_EQ(frame_height(5.0, full + 0.01, &u), full); // within the limit: as it was
    EXPECT_DOUBLE_EQ(u, 50.0);

    const double limit = full - 3.0;
    const double fitted = frame_height(5.0, limit, &u);
    EXPECT_LE(fitted, limit);
    const double n = u / 10.0;
    EXPECT_GT(n, 5.0);
    EXPECT_NEAR(n * 10.0, std::round(n * 10.0), 1e-9); // a scale of 1:0.1 steps
    char text[32];
    snprintf(text, sizeof text, "Maßstab 1:%.1lf", n);
    EXPECT_TRUE(Blocks_Of(out.text())[0].Has_Text(text)) << text;
    // the next larger scale would not keep to the limit
    EXPECT_GT(frame_height(n - 0.1, 0.0, &u), limit);
    r.sketch_max_height = 0.0;
}

// What is not drawn: a connection plate draws no B-B and C-C and no hinge
// marks; a scale below 0.001 mm per cm draws no section; counts beyond the
// record's arrays and missing dimensions leave a note and no drawing.
TEST_F(GelSketch, RefusedDrawings)
{
    Make(GELENKANSCHL_FIN_PLATE, false);
    r.model.connection_plate = 1;
    std::vector<OliBlock> blocks = Views();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_FALSE(blocks[0].Has_Text("Hauptträger:"));
    EXPECT_FALSE(blocks[0].Has_Text("Gelenk"));
    EXPECT_TRUE(blocks[1].Has_Text("Schnitt A-A:"));
    for (const char *name : {"EC30007.SPF", "EC3007a.SPF"})
        EXPECT_EQ(remove(dir.File(name).c_str()), 0) << name;

    Make(GELENKANSCHL_END_PLATE, true);
    out.clear();
    Plot_Section_AA_Of_Record(&r, out.f, 1, 0.0009);
    Plot_Sections_BB_CC_Of_Record(&r, out.f, 1, std::nan(""));
    EXPECT_EQ(out.text(), "");

    const char *note = "Die Skizze des Anschlusses kann nicht gezeichnet werden";
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        Make(GELENKANSCHL_CLEATS_BOLTED, true);
        GelenkanschlSide &s = r.model.side[c % 2];
        if (c == 0)
            s.ht_n_z = GELENKANSCHL_MAX_PITCHES + 2;
        else if (c == 1)
            s.nt_n_x = -1;
        else if (c == 2)
            s.ht_n_x = 5;
        else if (c == 3)
            s.nt_profile.h = 0.0; // a profile missing
        else if (c == 4)
            r.model.ht_profile.h = std::nan("");
        else
            r.model.reference_height = std::nan("");
        blocks = Views();
        EXPECT_TRUE(blocks.empty());
        EXPECT_NE(out.text().find(note), std::string::npos);
        EXPECT_TRUE(Plot("EC30007.SPF").empty());
        out.clear();
        Plot_Section_AA_Of_Record(&r, out.f, 1, 10.0);
        Plot_Sections_BB_CC_Of_Record(&r, out.f, 1, 10.0);
        if (c < 5) {
            EXPECT_EQ(out.text(), "");
        }
    }
}

// A plot file that cannot be opened: the views still go into the print list.
TEST_F(GelSketch, UnwritablePlotFilesLeaveThePrintList)
{
    Set_Position_Plot_File_Names((dir.path + "/missing/EC3").c_str(), 7);
    Make(GELENKANSCHL_CLEATS_WELDED, true);
    std::vector<OliBlock> blocks = Views(1);
    EXPECT_EQ(blocks.size(), 4u);
    EXPECT_EQ(Get_SPF_File(), nullptr);
}

TEST(GelSketchNames, PlotFileNamesFromPrefixAndPosition)
{
    Set_Position_Plot_File_Names("EC3", 12);
    EXPECT_STREQ(Position_Plot_File_Names.sketch, "EC30012.SPF");
    EXPECT_STREQ(Position_Plot_File_Names.section_a, "EC3012a.SPF");
    EXPECT_STREQ(Position_Plot_File_Names.section_b, "EC3012b.SPF");
    EXPECT_STREQ(Position_Plot_File_Names.section_c, "EC3012c.SPF");
    std::string long_prefix(300, 'p');
    Set_Position_Plot_File_Names(long_prefix.c_str(), 1);
    EXPECT_STREQ(Position_Plot_File_Names.sketch, "");
}

// Section A-A, further cases: a seated beam leaves 2.4 cm beside each side
// and draws no bolts; four bolts across add the inner rows; a fin plate in a
// tube's slot stands centred on the tube's axis.
TEST_F(GelSketch, SectionAAOtherKinds)
{
    Make(GELENKANSCHL_SEATED, true);
    out.clear();
    Plot_Section_AA_Of_Record(&r, out.f, 0, 40.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(blocks[0].frame[0], -2.4, 1e-6);
    Box bar;
    EXPECT_FALSE(blocks[0].Find_Bar(112.5 / 40.0, 20.0 / 40.0, &bar));

    Make(GELENKANSCHL_END_PLATE, true);
    for (GelenkanschlSide &s : r.model.side) {
        s.ht_n_x = 4;
        s.ht_p_x = 30;
    }
    out.clear();
    Plot_Section_AA_Of_Record(&r, out.f, 0, 40.0);
    blocks = Blocks_Of(out.text());
    for (double y : {72.5, 102.5, 122.5, 152.5})
        EXPECT_TRUE(blocks[0].Find_Bar(y / 40.0, 0.5, &bar)) << y;

    // RHS 200 x 100 x 8 (b 100): W = 2 (100 + max(4.3 + 10, 50, 4.3 + 100)), y_c = W / 4
    Make(GELENKANSCHL_FIN_PLATE, true, SKETCH_HOLLOW);
    const PlateRecord &fp = r.model.side[0].fin_plate;
    double W = 2.0 * (100.0 + 4.3 + fp.l), yc = W / 4.0, F1 = W / 2.0 + 4.3, s = 1.0 / 40.0;
    out.clear();
    Plot_Section_AA_Of_Record(&r, out.f, 0, 40.0);
    blocks = Blocks_Of(out.text());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(blocks[0].Has_Box(F1 * s, (yc - fp.t / 2.0) * s, (F1 + fp.l) * s, (yc + fp.t / 2.0) * s));
}

// Section B-B of a notched IPE 300 (h 300, b 150, t_w 7.1) with notches 30
// deep and 80 long, cut in the middle of the notch: the section the cut passes
// has no flange at a notch and its web ends 30 below the top (above the
// bottom); at 100 mm per cm in the view X = 600 (axis x_m = 300). The chain
// beside it gives the notches' depths and the web between them, no plate's
// distances (a seated beam has no plate).
TEST_F(GelSketch, SectionBBOfANotchedBeamShowsTheSectionTheCutPasses)
{
    struct Case {
        int top, bottom;
        double x1, y1, x2, y2; // the section's extent in mm of the view
        const char *chain[3];  // the chain's texts from the top
    } cases[] = {
        {1, 0, 225, 30, 375, 300, {"30", "270", nullptr}},
        {0, 1, 225, 0, 375, 270, {"270", "30", nullptr}},
        {1, 1, 296.45, 30, 303.55, 270, {"30", "240", "30"}},
    };
    const double s = 0.01;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + std::to_string(c.bottom));
        Make(GELENKANSCHL_SEATED, false, SKETCH_NOTCHES);
        GelenkanschlSide &side = r.model.side[0];
        side.notch_top = c.top;
        side.notch_bottom = c.bottom;
        side.h_o = 0.0;
        (void)Check_Gelenkanschl_Data(r.design_code, &r.model, nullptr, 0, 0); // the notch flags anew
        out.clear();
        Plot_Sections_BB_CC_Of_Record(&r, out.f, 0, 100.0);
        std::vector<OliBlock> blocks = Blocks_Of(out.text());
        ASSERT_EQ(blocks.size(), 1u);
        const OliBlock &bb = blocks[0];
        EXPECT_TRUE(bb.Has_Box(c.x1 * s, c.y1 * s, c.x2 * s, c.y2 * s, 1e-3)) << "the section the cut passes";
        EXPECT_FALSE(bb.Has_Box(225 * s, 0, 375 * s, 300 * s, 1e-3)) << "the whole section";
        std::vector<std::string> dims;
        for (const std::string &rec : bb.records) {
            size_t a = rec.find('\xAE'), b = rec.rfind('\xAF');
            int code = atoi(rec.c_str());
            if ((code == 9 || code == 10) && a != std::string::npos && b > a + 1) {
                std::string t = rec.substr(a + 1, b - a - 1);
                if (t.find_first_not_of("0123456789") == std::string::npos)
                    dims.push_back(t);
            }
        }
        // the chain and nothing else: no distances of a part from the edges
        std::vector<std::string> chain;
        for (const char *t : c.chain)
            if (t)
                chain.push_back(t);
        std::sort(dims.begin(), dims.end());
        std::sort(chain.begin(), chain.end());
        EXPECT_EQ(dims, chain);
    }
}

// Section A-A of one end plate on an IPE 400 web with an IPE 300 beam: the
// view is W = 90 + 225 = 315 mm wide with 3.0 cm of margins (0.6 + 0.6 k, k 2
// and 1) and H high, the largest of 225 and the plate's width b across the
// cut. It keeps the sketch's scale where it fits 16 cm by 12 cm, else it
// takes the larger of W / 13.0 and H / 10.8 mm per cm. The plate's box is then
// b / x high, and the view's frame H / x + 1.2 cm.
TEST_F(GelSketch, SectionAAHoldsAWidePlateWholeInsideItsFrame)
{
    struct Case {
        double b;       // plate width across the cut, mm
        double x;       // sketch scale, mm per cm
        double H;       // the view's height, mm
        double drawn_x; // the view's mm per cm
    } cases[] = {
        {160.0, 10.0, 225.0, 315.0 / 13.0}, // 31.5 cm wide at 1:100: the width decides
        {500.0, 70.0, 500.0, 70.0},         // 500 / 70 + 1.2 = 8.3 cm: the sketch's scale
        {500.0, 10.0, 500.0, 500.0 / 10.8}, // 50 cm high at 1:100: the height decides
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b);
        Make(GELENKANSCHL_END_PLATE, false);
        r.model.side[0].end_plate.b = c.b;
        out.clear();
        Plot_Section_AA_Of_Record(&r, out.f, 0, c.x);
        std::vector<OliBlock> blocks = Blocks_Of(out.text());
        ASSERT_EQ(blocks.size(), 1u);
        const OliBlock &v = blocks[0];
        // the fitted scale is rounded down a little: within 0.01 cm, never larger
        const double height = v.frame[2] - v.frame[3];
        EXPECT_LE(height, c.H / c.drawn_x + 1.2 + 1e-6);
        EXPECT_GE(height, c.H / c.drawn_x + 1.2 - 0.01);
        const double left = std::min(v.frame[0], v.frame[1]), right = std::max(v.frame[0], v.frame[1]);
        const double top = std::min(v.frame[2], v.frame[3]), bottom = std::max(v.frame[2], v.frame[3]);
        bool plate = false;
        for (const Box &f : v.Fills()) {
            EXPECT_TRUE(f.x1 >= left - 1e-6 && f.x2 <= right + 1e-6 && f.y1 >= top - 1e-6 && f.y2 <= bottom + 1e-6)
                << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
            plate = plate || std::fabs(f.y2 - f.y1 - c.b / c.drawn_x) < 0.01;
        }
        EXPECT_TRUE(plate) << "the plate, " << c.b / c.drawn_x << " cm high";
    }
}

// The style the sketch leaves for the notch check and the section plots.
TEST_F(GelSketch, StyleAfterTheSketch)
{
    Make(GELENKANSCHL_FIN_PLATE, false);
    out.clear();
    (void)Sketch_At(10.0); // the style is what is checked
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    EXPECT_EQ(st.cut_lines_bc, 1);
    EXPECT_EQ(st.cut_line_a, 1);
    EXPECT_EQ(st.section_x_offset, 0.0);
    int values[][2] = {{st.bolt_fill_index, 59}, {st.bolt_slot, 10},        {st.weld_fill_index, 64},
                       {st.weld_slot, 2},        {st.plate_fill_index, 43}, {st.plate_slot, 16},
                       {st.flange_fill_index, 26}, {st.flange_slot, 6},     {st.web_fill_index, 43},
                       {st.column_fill_index, 34}, {st.web_slot, 5}};
    for (auto &v : values)
        EXPECT_EQ(v[0], v[1]);
}

// The calculation draws the sketch and the three sections of its working
// record into the print list and the plot files when the graphics option is
// on, and none without it.
TEST_F(GelSketch, CalculationDrawsTheViews)
{
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED); // cleats with a notch, right side
    r.print_options.graphics = 1;
    out.clear();
    Calc_Gelenkanschl(&r, out.f);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    int sections = 0;
    for (const OliBlock &b : blocks)
        for (const char *caption : {"Schnitt A-A:", "Schnitt B-B:", "Schnitt C-C:"})
            sections += b.Has_Text(caption);
    EXPECT_EQ(sections, 2);
    for (const char *name : {"EC30007.SPF", "EC3007a.SPF", "EC3007b.SPF"}) {
        EXPECT_FALSE(Plot(name).empty()) << name;
        remove(dir.File(name).c_str());
    }
    EXPECT_TRUE(Plot("EC3007c.SPF").empty());

    r.print_options.graphics = 0;
    out.clear();
    Calc_Gelenkanschl(&r, out.f);
    EXPECT_TRUE(Blocks_Of(out.text()).empty() || out.text().find("Schnitt A-A:") == std::string::npos);
    EXPECT_TRUE(Plot("EC30007.SPF").empty());
}


// The hinge marks of a connection on both sides (red circles of radius
// 0.1 cm, the legend's among them) keep clear of each other: the two hinges
// of end plates on a thin web (IPE 400, t_w 8.6) lie 0.09 cm apart at the
// sketch's scale, and the second mark moves along its hinge's line.
TEST_F(GelSketch, TheHingeMarksOfBothSidesStandApart)
{
    for (int kind : {GELENKANSCHL_END_PLATE, GELENKANSCHL_CLEATS_BOLTED, GELENKANSCHL_CLEATS_WELDED,
                     GELENKANSCHL_FIN_PLATE}) {
        SCOPED_TRACE(kind);
        Make(kind, true);
        const std::vector<OliBlock> blocks = Views(0);
        ASSERT_FALSE(blocks.empty());
        // each red outline: the middle of its points
        std::vector<std::pair<double, double>> marks;
        const std::vector<std::string> &recs = blocks[0].records;
        for (size_t a = 0; a < recs.size(); ++a) {
            if (recs[a] != "50 255 50 50")
                continue;
            double sx = 0, sy = 0;
            int n = 0;
            for (size_t b = a + 1; b < recs.size() && recs[b].rfind(" 1 ", 0) == 0; ++b, ++n) {
                double x1, y1, x2, y2;
                ASSERT_EQ(sscanf(recs[b].c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
                sx += x1;
                sy += y1;
            }
            if (n > 8)
                marks.push_back({sx / n, sy / n});
        }
        ASSERT_EQ(marks.size(), 3u); // two hinges and the legend's
        for (size_t a = 0; a < marks.size(); ++a)
            for (size_t b = a + 1; b < marks.size(); ++b)
                EXPECT_GE(std::hypot(marks[a].first - marks[b].first, marks[a].second - marks[b].second), 0.2)
                    << "marks at " << marks[a].first << ", " << marks[a].second << " and " << marks[b].first << ", "
                    << marks[b].second;
    }
}

// The hinge mark of an end plate with three rows through the main beam's web
// stays near the secondary beam's axis: IPE 300 (axis 150 below its top),
// plate from 15 below the top, rows 30 + 70 apart (at 45, 115, 185), M20
// washers 37 across, at 1:10 (the mark 0.1 cm round, kept 0.05 cm clear: 15
// mm). The rows' labels stand under the bolts, ending 0.1 cm before the web's
// far face (t_w 8.6), off the hinge's line at the near face, so the gap
// between the rows from 115 + 18.5 + 15 = 148.5 to 185 - 18.5 - 15 = 151.5
// holds the axis: the mark stands on it, not below the last row's label.
TEST_F(GelSketch, TheHingeMarkOfAnEndPlateStaysAtTheAxisBetweenTheRows)
{
    Make(GELENKANSCHL_END_PLATE, false);
    GelenkanschlSide &s = r.model.side[0];
    ASSERT_DOUBLE_EQ(s.nt_profile.h, 300.0);
    ASSERT_DOUBLE_EQ(s.ht_fastener.dp, 37.0);
    s.ue_o = 15.0;
    s.end_plate.l = 200.0;
    s.ht_n_z = 3;
    s.ht_e_z0 = 30.0;
    s.ht_p_z[0] = s.ht_p_z[1] = 70.0;
    out.clear();
    (void)Sketch_At(10.0);
    std::vector<OliBlock> blocks = Blocks_Of(out.text());
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0].Count_Text("R3"), 1);
    // the red outlines' middles; the hinge's is the upper one (the legend's
    // stands below the drawing)
    double hinge = 1e300;
    const std::vector<std::string> &recs = blocks[0].records;
    for (size_t a = 0; a < recs.size(); ++a) {
        if (recs[a] != "50 255 50 50")
            continue;
        double sy = 0;
        int n = 0;
        for (size_t b = a + 1; b < recs.size() && recs[b].rfind(" 1 ", 0) == 0; ++b, ++n) {
            double x1, y1, x2, y2;
            ASSERT_EQ(sscanf(recs[b].c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
            sy += y1;
        }
        if (n > 8)
            hinge = std::min(hinge, sy / n);
    }
    ASSERT_LT(hinge, 1e300);
    const double top = std::max(s.h_o, 0.0); // the beam's top edge, mm from the drawing's top
    EXPECT_NEAR(hinge * 100.0, top + 150.0, 0.5) << "mm below the drawing's top";
}

} } // namespace gelsketch_test
