// Texts and their alignment codes, framed labels, the fill-pattern legend.
#include "itools/ioli/iolipltext.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliplprim.h"
#include "vyrlib/vyrfile.h"
#include "tests/itools/ioli/ioliplottest.h"

#include <cmath>
#include <cstdlib>
#include <unistd.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolipltext_test { namespace {

// The graphic's code is 200 plus a vertical part (v 0, 4, 2 give 0, 8, 24) plus a horizontal part
// (h 3, 4, 1 give 1, 2, 4), so (4, 1) gives 200 + 8 + 4 = 212. The plot file's code counts 1 to 9
// like a numeric keypad, from bottom left to top right.
TEST(PlotTextCodes, AlignmentTable)
{
    struct Case {
        int v, h, code, keypad;
    } cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3},
        {4, 3, 209, 4}, {4, 4, 210, 5}, {4, 1, 212, 6},
        {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9},
        {5, 2, 225, 5}, // outside the table
        {0, 0, 201, 5},
    };
    // The two lookups fall back differently on values outside the table: (0, 0) keeps the vertical
    // part and gives 201 in the graphic, while the plot file takes the centre, 5.
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Plot_Text_Code(c.v, c.h), c.code) << c.v << " " << c.h;
        EXPECT_EQ(Get_SPF_Text_Alignment(c.v, c.h), c.keypad) << c.v << " " << c.h;
    }
}

// Each text goes out twice: into the graphic in page units (10 x 0.1 = 1) and into the plot file
// in world units. In the entity the second number is the text length plus one ("Bc" gives 3, the
// empty text 1), the third the font set here, the sixth the keypad alignment. The upright text
// adds 256 to the centred code: 210 + 256 = 466.
TEST_F(GrafTest, TextRecordsAndEntities)
{
    Begin_With_Plot(0, 0, 100, 100, 0.1);
    Set_SPF_Font(4);
    // The draw calls are lambdas without captures, since only those convert to a plain function
    // pointer; their arguments therefore stand in the table as constants.
    struct Case {
        void (*draw)(void);
        const char *record, *entity;
    } cases[] = {
        {[] { Plot_Text(10, 20, "A"); }, " 2 1.000000 2.000000 «A»", "-text / 1 2 4 2 1 7 10.000000 20.000000 0. 1.2 0. 0."},
        {[] { Plot_Centred_Text(10, 20, "Bc"); }, " 9 1.000000 2.000000 1.000000 2.000000 210 «Bc»",
         "-text / 1 3 4 2 1 5 10.000000 20.000000 0. 1.2 0. 0."},
        {[] { Plot_Right_Aligned_Text(10, 20, "A"); }, " 9 1.000000 2.000000 1.000000 2.000000 212 «A»",
         "-text / 1 2 4 2 1 6 10.000000 20.000000 0. 1.2 0. 0."},
        {[] { Plot_Text_Below(10, 20, "A"); }, " 9 1.000000 2.000000 1.000000 2.000000 226 «A»",
         "-text / 1 2 4 2 1 8 10.000000 20.000000 0. 1.2 0. 0."},
        {[] { Plot_Text_Above(10, 20, ""); }, " 9 1.000000 2.000000 1.000000 2.000000 202 «»",
         "-text / 1 1 4 2 1 2 10.000000 20.000000 0. 1.2 0. 0."},
        {[] { Plot_Vertical_Text(10, 20, "Schnitt C-C:"); },
         " 9 1.000000 2.000000 1.000000 2.000000 466 «Schnitt C-C:»",
         "-text / 1 13 4 2 1 5 10.000000 20.000000 90. 1.2 0. 0."},
        {[] { Plot_Aligned_Text(10, 20, 0, 3, "%s", "A"); }, " 9 1.000000 2.000000 1.000000 2.000000 201 «A»",
         "-text / 1 2 4 2 1 1 10.000000 20.000000 0.000000 1.2 0. 0."},
        {[] { Plot_Aligned_Text(10, 20, 5, 2, "%d%%", 50); }, " 9 1.000000 2.000000 1.000000 2.000000 225 «50%»",
         "-text / 1 4 4 2 1 5 10.000000 20.000000 0.000000 1.2 0. 0."},
    };
    for (const Case &c : cases) {
        // Both captures are emptied so that the comparison of the whole text sees one call's
        // output.
        out.clear();
        spf.clear();
        c.draw();
        EXPECT_EQ(out.text(), std::string(c.record) + "\n");
        std::vector<std::string> e = Lines_Of(spf.text());
        // An entity is two lines, its head and the text itself. The count is asserted because both
        // are indexed next.
        ASSERT_EQ(e.size(), 2u) << c.record;
        EXPECT_EQ(e[0], c.entity);
        EXPECT_EQ(e[1].substr(0, 5), "    \xAE");
    }
}

// The base rotation applies to anchors passed to the rotated calls, the text rotation to the
// lettering.
TEST_F(GrafTest, RotatedTextsAndAngles)
{
    // Base rotation 0.5 rad, text rotation 0.2 rad: the print list gets the
    // difference, the plot file the sum; the anchor is turned.
    Begin(-100, -100, 100, 100, 0.1, 0.1, 0.5);
    Open_Plot(-100, -100, 100, 100, 0.1);
    Set_Plot_Text_Rotation(0.2);
    Plot_Centred_Text_Rotated(10, 0, "X");
    Plot_Rotated_Text(10, 0, "Y");
    Plot_Aligned_Text_Rotated(10, 0, 2, 1, "%s", "Z");
    Plot_Aligned_Text(10, 0, 2, 1, "%s", "W"); // unturned, but the plot gets the angle
    // The point (10, 0) turned by 0.5 rad is about (8.776, -4.794). The graphic takes it times the
    // scale 0.1, the plot file as it is.
    double tx = 10 * cos(0.5), ty = -10 * sin(0.5);
    char anchor[80];
    snprintf(anchor, sizeof anchor, "%lf %lf", tx * 0.1, ty * 0.1);
    std::vector<std::string> r = Records();
    // Each of the three rotated calls writes an angle record before its text, and the unturned one
    // writes its text alone: 3 x 2 + 1 = 7.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], " 14 -17.188734 0"); // (0.2 - 0.5) * 180 / pi
    EXPECT_EQ(r[1], std::string(" 10 ") + anchor + " " + anchor + " 210 «X»");
    EXPECT_EQ(r[2], " 14 -17.188734 0");
    EXPECT_EQ(r[3], std::string(" 3 ") + anchor + " «Y»");
    EXPECT_EQ(r[5], std::string(" 10 ") + anchor + " " + anchor + " 228 «Z»");
    EXPECT_EQ(r[6], " 9 1.000000 0.000000 1.000000 0.000000 228 «W»");
    std::vector<std::string> e = Lines_Of(spf.text());
    // Four texts of two lines each, so the entity heads stand at the even indices.
    ASSERT_EQ(e.size(), 8u);
    char entity[160];
    // The sum 0.2 + 0.5 = 0.7 rad is 40.107046 degrees.
    snprintf(entity, sizeof entity, "-text / 1 2 0 2 1 5 %lf %lf 40.107046 1.2 0. 0.", tx, ty);
    EXPECT_EQ(e[0], entity);
    EXPECT_EQ(e[2].substr(0, 20), "-text / 1 2 0 2 1 7 ");
    EXPECT_EQ(e[6], "-text / 1 2 0 2 1 9 10.000000 0.000000 40.107046 1.2 0. 0.");
}

// With y running from 26 down to 0 the plot file gets 26 - 3 = 23, while the graphic record keeps
// the 3.
TEST_F(GrafTest, DownwardAxisMirrorsTextAnchors)
{
    Begin_With_Plot(0, 26, 15, 0, 1);
    Plot_Centred_Text(2, 3, "A");
    EXPECT_EQ(Lines_Of(spf.text())[0], "-text / 1 2 0 2 1 5 2.000000 23.000000 0. 1.2 0. 0.");
    EXPECT_EQ(out.text(), " 9 2.000000 3.000000 2.000000 3.000000 210 «A»\n");
}

// A formatted text ends after 255 characters, so 400 come out shortened and not rejected.
TEST_F(GrafTest, FormattedTextsAreCut)
{
    Begin(0, 0, 10, 10, 1, 1);
    std::string long_text(400, 'q');
    Plot_Aligned_Text(1, 1, 4, 4, "%s", long_text.c_str());
    EXPECT_EQ(Quoted_Of(out.text()), std::string(255, 'q'));
}

// The text height 0.3 at scale 0.1 is 3 world units. Half the box height is 0.8 x 3 = 2.4 for both
// labels; one character gets a square box, two widen it to a half width of 3.84.
TEST_F(GrafTest, BoxedLabels)
{
    struct Case {
        const char *text;
        double half_width; // world units
    } cases[] = {{"7", 2.4}, {"AB", 3.84}};
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.1, 0.1);
        Plot_Boxed_Text(50, 50, 0.3, c.text);
        std::vector<std::string> r = Records();
        ASSERT_EQ(r.size(), 11u);
        EXPECT_EQ(r[0], " 13 0.300000");
        EXPECT_EQ(r[1], " 30");
        EXPECT_EQ(r[2], " 20  0");
        // For "7" the left edge is (50 - 2.4) x 0.1 = 4.76, for "AB" 4.616.
        std::vector<double> box = Numbers_Of(r[3]); // x1, y2, x2, y1
        EXPECT_NEAR(box[0], (50 - c.half_width) * 0.1, 1e-6);
        EXPECT_NEAR(box[1], (50 + 2.4) * 0.1, 1e-6);
        EXPECT_NEAR(box[2], (50 + c.half_width) * 0.1, 1e-6);
        EXPECT_NEAR(box[3], (50 - 2.4) * 0.1, 1e-6);
        // The four sides follow the box as single line records, then come the angle and the text.
        for (int i = 4; i < 8; ++i)
            EXPECT_EQ(Code_Of(r[i]), 1);
        EXPECT_EQ(Code_Of(r[8]), 14);
        EXPECT_EQ(Quoted_Of(r[9]), c.text);
        EXPECT_EQ(r[10], " 31");
    }
    // The scaled box takes the given scale and starts with the line kind 2.
    Begin(0, 0, 100, 100, 0.1, 0.1);
    // The 0.2 is used for the size alone: the half width becomes 0.8 x 0.3 / 0.2 = 1.2, but the
    // position still goes through the drawing's 0.1, giving 4.88.
    Plot_Boxed_Text_Scaled(50, 50, 0.3, 0.2, "7");
    std::vector<std::string> r = Records();
    EXPECT_EQ(r[0], " 4 2");
    EXPECT_NEAR(Numbers_Of(r[3])[0], (50 - 0.8 * 0.3 / 0.2) * 0.1, 1e-6);
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Boxed_Number(50, 50, 0.3, -12);
    EXPECT_EQ(Quoted_Of(Records_With(10)[0]), "-12");
}

// The records 30 and 52 open the label and 31 and 53 close it, in that same order and not nested.
TEST_F(GrafTest, CircledNumber)
{
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Set_Plot_Colour_Mode(1);
    Plot_Circled_Number(40, 40, 0.25, 0.05, 7);
    std::vector<std::string> r = Records();
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(r[0], " 30");
    EXPECT_EQ(r[1], " 52");
    EXPECT_EQ(r[2], " 38 0   0");
    EXPECT_EQ(r[3], " 20  0");
    EXPECT_EQ(r[4], " 4 2");
    // diameter 1 x 5 x 1.52 x 1.5 = 11.4: the first circle point lies 5.7 right
    std::vector<double> circle = Numbers_Of(r[5]);
    // The first x is at index 1, as another number precedes it in the record; it is 45.7 x 0.05 =
    // 2.285.
    EXPECT_NEAR(circle[1], (40 + 5.7) * 0.05, 1e-6);
    EXPECT_EQ(Quoted_Of(r[r.size() - 3]), "7");
    EXPECT_EQ(r[r.size() - 2], " 31");
    EXPECT_EQ(r.back(), " 53");
    // A full turn holds 32 steps of pi/16; the expected count is one line record more.
    EXPECT_EQ(Records_With(1).size(), 33u); // the outline: a full circle of pi/16 steps
}

// The samples 0 to 64 stand six to a row, 2.5 apart across and 2 down. Sample 6 thus opens the
// second row at (1.25, 2 + 1), and 64 = 10 x 6 + 4 is the fifth of row 11.
TEST_F(GrafTest, FillPatternLegend)
{
    Write_Fill_Pattern_Legend(out.f);
    std::string text = out.text();
    size_t head = text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    // Without the head the position would be npos and the substr calls below could not cut the
    // text there.
    ASSERT_NE(head, std::string::npos);
    EXPECT_NE(text.substr(0, head).find("Auswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"),
              std::string::npos);
    std::vector<std::string> r = Lines_Of(text.substr(head));
    EXPECT_EQ(r.back(), " -1");
    std::vector<std::string> patterns, texts;
    int boxes = 0;
    for (const std::string &line : r) {
        // Pattern 0 is left out here, which is why 65 samples give 64 patterns, though 65 numbers
        // and two boxes each, 130.
        if (Code_Of(line) == 20 && line != " 20  0")
            patterns.push_back(line);
        boxes += Code_Of(line) == 24;
        if (Code_Of(line) == 9)
            texts.push_back(line);
    }
    EXPECT_EQ(boxes, 130);
    ASSERT_EQ(texts.size(), 65u);
    ASSERT_EQ(patterns.size(), 64u);
    EXPECT_EQ(patterns.back(), " 20  64");
    // the 65th sample: row 11, fifth place, the number at (10 + 1.25, 20 + 1)
    EXPECT_EQ(texts.back(), " 9 11.250000 21.000000 11.250000 21.000000 210 «64»");
    EXPECT_EQ(texts[6], " 9 1.250000 3.000000 1.250000 3.000000 210 «6»");

    // without the fill flag every sample is written with pattern 0
    out.clear();
    Set_Plot_Fill_Flag(0);
    Write_Fill_Pattern_Legend(out.f);
    EXPECT_EQ(out.text().find(" 20  64"), std::string::npos);
}

// The legend is drawn through the same global plot state as any drawing, so the state in use has
// to be back in place after the call.
TEST_F(GrafTest, LegendShownFromATemporaryPrintList)
{
    char dir[] = "/tmp/graflegXXXXXX";
    // mkdtemp replaces the X's in the array itself, so the name is built from it only afterwards.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string prefix = std::string(dir) + "/KOMP";
    Set_File_Prefix(prefix.c_str());
    Host_Clear_Views();
    // a drawing in progress with a plot file stays untouched
    Begin_With_Plot(0, 0, 10, 10, 0.5);
    Show_Fill_Pattern_Legend();
    EXPECT_EQ(Oliplot_State.graphic_file, out.f);
    EXPECT_EQ(Oliplot_State.x_scale, 0.5);
    EXPECT_EQ(spf.text(), "");
    ASSERT_EQ(Host_View_Count(), 1);
    const HostViewRecord *view = Host_Get_View(0);
    EXPECT_EQ(view->kind, HOST_VIEW_PREVIEW);
    EXPECT_EQ(std::string(view->file), prefix + ".TMP");
    EXPECT_EQ(std::string(view->code), prefix);
    std::ifstream in(prefix + ".TMP", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("#SHOWGRAFIC"), std::string::npos);
    // The list must be complete when it is shown: its last record is the closing -1.
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
    unlink((prefix + ".TMP").c_str());

    // a folder that does not exist: nothing is shown
    Host_Clear_Views();
    // The file cannot be created in a missing folder, and the views were emptied first so that the
    // earlier preview is not counted.
    Set_File_Prefix((std::string(dir) + "/missing/KOMP").c_str());
    Show_Fill_Pattern_Legend();
    EXPECT_EQ(Host_View_Count(), 0);
    // rmdir removes an empty folder only, hence the unlink of the print list above.
    rmdir(dir);
}

} } // namespace iolipltext_test
