// Plot file: head and tables, setters, ids, mirrored y, begin and end.
#include "itools/ioli/ioliplspf.h"
#include "itools/ubro/ubro.h"
#include "itools/ioli/ioliplprim.h"
#include "tests/itools/ioli/ioliplottest.h"
#include "host/consts.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliplspf_test { namespace {

// An empty plot file of a 300 x 200 frame at 1:2000 against the file layout
// written out by hand.
TEST_F(GrafTest, EmptyPlotFileByteForByte)
{
    ASSERT_NE(spf.f, nullptr);
    EXPECT_EQ(Begin_SPF_Plot(spf.f, 0, 0, 300, 200, 0.05, 0.0, "%s: %s (HT)", "Pos 1", "Titel"), 1);
    EXPECT_EQ(Get_SPF_File(), spf.f);
    // the file's end as End_SPF_Plot writes it, without closing the capture's stream
    Print_To_File(spf.f, "*EOI\n\n");
    EXPECT_GOLDEN("graf/empty.spf", spf.text());
    // the settings after the begin
    EXPECT_EQ(Oliplot_State.pen, 0);
    EXPECT_EQ(Oliplot_State.filling, 0);
    EXPECT_EQ(Oliplot_State.point_id, 1);
    EXPECT_EQ(Oliplot_State.element_id, 1);
}

TEST_F(GrafTest, EndClosesOnce)
{
    char name[] = "/tmp/grafspfXXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    FILE *f = fopen(name, "w");
    ASSERT_NE(f, nullptr);
    Begin_SPF_Plot(f, 0, 0, 10, 10, 1.0, 0.0, "%s", "T");
    Set_SPF_Pen(3);
    EXPECT_EQ(End_SPF_Plot(), 0);
    EXPECT_EQ(Get_SPF_File(), nullptr);
    EXPECT_EQ(End_SPF_Plot(), 0); // nothing open: nothing done
    EXPECT_EQ(Oliplot_State.pen, 3);  // settings stay after the end
    std::ifstream in(name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string tail = "-setcoorsys 0\n-setlayer 0\n*EOI\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    unlink(name);
}

TEST_F(GrafTest, TurnedFrameAndLongTitle)
{
    // A quarter turn: x' = y, y' = -x; the plot is 10 x 15 cm and its origin
    // lies 300 world units (15 cm) up.
    std::string title(300, 't');
    Begin_SPF_Plot(spf.f, 0, 0, 300, 200, 0.05, PI / 2, "%s", title.c_str());
    std::vector<std::string> lines = Lines_Of(spf.text());
    EXPECT_EQ(lines[1], std::string(255, 't'));
    EXPECT_EQ(lines[2], "10.000000 15.000000");
    bool found = false;
    for (const std::string &line : lines)
        if (line.find("1:2000") != std::string::npos) {
            EXPECT_EQ(line, " 0 «1:2000» 2000 0 0.000000 15.000000 0 0.0 0.0 0 0.0 0.0");
            found = true;
        }
    EXPECT_TRUE(found);
}

// A drawing in mm at 1:7 (0.1/7 page cm per mm): the scale line's label
// gives its own ratio, the number beside it the ratio in metres that places
// the entities; the end sets the unit back to metres. A title's line end
// would end the header's title line: the title is cut there.
TEST_F(GrafTest, ScaleLineGivesTheDrawingsOwnRatioAndTheTitleStaysOneLine)
{
    // the scale line of the last header written
    auto scale_line = [](const std::string &text) {
        std::vector<std::string> lines = Lines_Of(text);
        std::string last;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == "-coordinates 1")
                last = lines[i + 1];
        return last;
    };
    Set_SPF_World_Unit(0.001);
    Begin_SPF_Plot(spf.f, 0, 0, 300, 200, 0.1 / 7.0, 0.0, "%s", "1: Pfette\r\n(HT)");
    EXPECT_EQ(Lines_Of(spf.text())[1], "1: Pfette");
    EXPECT_EQ(scale_line(spf.text()).rfind(" 0 «1:7» 7000 0 ", 0), 0u) << scale_line(spf.text());
    // a plot file that ends sets the unit back to metres
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Begin_SPF_Plot(f, 0, 0, 300, 200, 0.1 / 7.0, 0.0, "%s", "T");
    EXPECT_EQ(End_SPF_Plot(), 0);
    Begin_SPF_Plot(spf.f, 0, 0, 300, 200, 0.1 / 7.0, 0.0, "%s", "T");
    EXPECT_EQ(scale_line(spf.text()).rfind(" 0 «1:7000» 7000 0 ", 0), 0u) << scale_line(spf.text());
}

TEST_F(GrafTest, WithoutStreamOnlyTheScaleIsKept)
{
    EXPECT_EQ(Begin_SPF_Plot(nullptr, 0, 0, 10, 10, 0.25, 0.0, "%s", "T"), 0);
    EXPECT_EQ(Oliplot_State.plot_scale, 0.25);
    EXPECT_EQ(Get_SPF_File(), nullptr);
    Set_SPF_Layer(2); // nothing to write into
    Set_SPF_Font(4);
    EXPECT_EQ(Oliplot_State.font, 4);
}

TEST_F(GrafTest, SettersClampToTheirTables)
{
    struct Case {
        int (*set)(int);
        int *field;
        int value, stored, result;
    } cases[] = {
        {Set_SPF_Pen, &Oliplot_State.pen, 50, 41, 42},
        {Set_SPF_Pen, &Oliplot_State.pen, -3, 0, 42},
        {Set_SPF_Pen, &Oliplot_State.pen, 7, 7, 42},
        {Set_SPF_Filling, &Oliplot_State.filling, 20, 17, 18},
        {Set_SPF_Filling, &Oliplot_State.filling, -5, -1, 18},
        {Set_SPF_Linetype, &Oliplot_State.line_type, 7, 3, 4},
        {Set_SPF_Linetype, &Oliplot_State.line_type, -1, 0, 4},
        {Set_SPF_Font, &Oliplot_State.font, 15, 11, 12},
        {Set_SPF_Font, &Oliplot_State.font, -2, 0, 12},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.set(c.value), c.result) << c.value;
        EXPECT_EQ(*c.field, c.stored) << c.value;
    }
    Oliplot_State.plot_file = spf.f;
    Set_SPF_Layer(9);
    Set_SPF_Layer(-2);
    Set_SPF_Layer(3);
    EXPECT_EQ(spf.text(), "-setlayer 4\n-setlayer 0\n-setlayer 3\n");
}

TEST_F(GrafTest, LineAndTriangleTakeTheirIds)
{
    Begin_With_Plot(0, 0, 100, 100, 0.1);
    Set_SPF_Pen(8);
    Set_SPF_Linetype(3);
    Plot_Line(0, 0, 10, 5);
    double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    Plot_Filled_Triangle(x, y);
    EXPECT_EQ(spf.text(), "-line @1 ( @1 0.000000 0.000000 ) #2 8 3 1 0.0\n"
                          "-point @2 10.000000 5.000000\n"
                          "-area / 0 0\n"
                          " 3 0 ( @2 ( @3 0.000000 0.000000 ) #4 8 0 1 0.0 )\n"
                          " 0 ( @3 ( @4 4.000000 0.000000 ) #5 8 0 1 0.0 )\n"
                          " 0 ( @4 ( @5 0.000000 3.000000 ) #3 8 0 1 0.0 )\n");
    EXPECT_EQ(Oliplot_State.point_id, 6);
    EXPECT_EQ(Oliplot_State.element_id, 5);

    // With no filling the area is left out, the line is not.
    spf.clear();
    Set_SPF_Filling(-1);
    Plot_Filled_Triangle(x, y);
    Plot_Filled_Circle(0, 0, 1);
    EXPECT_EQ(spf.text(), "");
    Plot_Line(0, 0, 1, 1);
    EXPECT_EQ(Code_Of(spf.text()), 0);
    EXPECT_EQ(spf.text().substr(0, 8), "-line @5");
}

// The line records are written as the C library writes "%lf": negative
// values, ties and values too long for a built line (far, infinite, NaN).
TEST_F(GrafTest, LineRecordsWriteTheirNumbersAsPrintfDoes)
{
    const double cases[][4] = {{-0.0, -1e-9, 0.0000005, -0.0000005},
                               {123456.7890125, -999999999.9999994, 1.0000005, 2.5e-7},
                               {1e9, -3e12, 1e300, 0.1},
                               {INFINITY, -INFINITY, NAN, 7}};
    for (const auto &c : cases) {
        spf.clear();
        Begin_With_Plot(0, 0, 100, 100, 1);
        const int element = Oliplot_State.element_id, point = Oliplot_State.point_id;
        Write_SPF_Line(c[0], c[1], c[2], c[3]);
        char want[2048];
        std::snprintf(want, sizeof want, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n-point @%d %lf %lf\n", element,
                      point, c[0], c[1], point + 1, Oliplot_State.pen, Oliplot_State.line_type, point + 1, c[2], c[3]);
        EXPECT_EQ(spf.text(), want);
    }
}

// Every record built in place (lines of the graphic, points of a filled
// polygon, the half circles of a filled circle) writes its numbers as the C
// library writes "%lf", also around numbers too long to be built.
TEST_F(GrafTest, BuiltRecordsWriteTheirNumbersAsPrintfDoes)
{
    const double cases[][4] = {{-0.0, -1e-9, 0.0000005, -0.0000005},
                               {123456.7890125, -999999999.9999994, 1.0000005, 2.5e-7},
                               {1e9, -3e12, 1e300, 0.1},
                               {INFINITY, -INFINITY, NAN, 7}};
    char want[4096];
    for (const auto &c : cases) {
        Begin_With_Plot(0, 0, 100, 100, 1);
        Plot_Line(c[0], c[1], c[2], c[3]);
        double t[4]; // the points turned by the block's rotation (none): infinities give NaN
        Turn_Plot_Point(c[0], c[1], &t[0], &t[1]);
        Turn_Plot_Point(c[2], c[3], &t[2], &t[3]);
        std::snprintf(want, sizeof want, " 1  %lf %lf %lf %lf\n", t[0], t[1], t[2], t[3]);
        EXPECT_EQ(out.text(), want);

        spf.clear();
        const int element = Oliplot_State.element_id, point = Oliplot_State.point_id;
        Write_SPF_Circle_Boundary(c[0], c[1], c[3]);
        const char *half = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n";
        std::string both;
        std::snprintf(want, sizeof want, half, element, point, c[0], c[1] + c[3], point + 1, Oliplot_State.pen, c[3]);
        both = want;
        std::snprintf(want, sizeof want, half, element + 1, point + 1, c[0], c[1] - c[3], point, Oliplot_State.pen,
                      c[3]);
        both += want;
        EXPECT_EQ(spf.text(), both);
        EXPECT_EQ(Oliplot_State.element_id, element + 2);
        EXPECT_EQ(Oliplot_State.point_id, point + 2);
    }
    // A polygon of 40 points, longer than one built piece, with numbers too
    // long to be built among them.
    double x[40], y[40];
    for (int i = 0; i < 40; ++i) {
        x[i] = std::isfinite(cases[i % 4][i % 3]) ? cases[i % 4][i % 3] * (i + 1) : 5.5 * i;
        y[i] = -123.4567891 * i + 0.0000005;
    }
    x[17] = -1e300;
    y[23] = 2e15;
    Begin(0, 0, 100, 100, 1, 1);
    std::string record = " 18 40";
    for (int i = 0; i < 40; ++i) { // the points as given, turned (the polygon turns them back after)
        double tx, ty;
        Turn_Plot_Point(x[i], y[i], &tx, &ty);
        std::snprintf(want, sizeof want, " %lf %lf", tx, ty);
        record += want;
    }
    Plot_Filled_Polygon(40, x, y);
    EXPECT_EQ(out.text(), record + " \n");
}

TEST_F(GrafTest, DownwardAxisMirrorsPlotY)
{
    Begin_With_Plot(0, 26, 15, 0, 1);
    Plot_Line(1, 6, 2, 26);
    EXPECT_EQ(spf.text(), "-line @1 ( @1 1.000000 20.000000 ) #2 0 0 1 0.0\n-point @2 2.000000 0.000000\n");
    // the graphic record keeps the world y
    EXPECT_EQ(out.text(), " 1  1.000000 6.000000 2.000000 26.000000\n");
}

TEST_F(GrafTest, GreyHeadVariant)
{
    Oliplot_State.colour_count = 7;
    Begin_SPF_Plot_Grey(spf.f, 0, 0, 100, 100, 0.1, 0.0, "%s", "G");
    std::string text = spf.text();
    EXPECT_EQ(Oliplot_State.colour_count, 5);
    for (const char *part : {"-colors 5\n 1 100 100 100\n", "-pens 43\n", " 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n",
                             "4 1 0 0.1 20.0\n-fonts 12\n  0 « 0.18  normal  » 0 0  1.800000",
                             " 11 « 1.00  kursiv  » 0 1 10.000000", "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n",
                             " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // A header writer of the caller's own
    spf.clear();
    Begin_SPF_Plot_With_Header(spf.f, 0, 0, 10, 10, 1.0, 0.0, "%d",
                               [](FILE *f, const char *title, double, double, double w, double h) {
                                   fprintf(f, "[%s %g %g]\n", title, w, h);
                               });
    EXPECT_EQ(spf.text(), "[%d 10 10]\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
}

// A plot file opened by Open_SPF_Plot_File goes through a temporary file: a
// write that fails part-way (the file-size limit stands in for a full disk)
// leaves the old plot file whole with nothing beside it; a whole one
// replaces it at the end.
TEST_F(GrafTest, PlotFileReplacesTheOldOneOnlyWhenWrittenWhole)
{
    testutil::TempDir dir("spfreplace");
    const std::string name = dir.path + "/B0010001.SPF";
    {
        std::ofstream(name, std::ios::binary) << "ALT\n";
    }
    auto draw = [&] {
        FILE *f = Open_SPF_Plot_File(name.c_str());
        if (!f)
            return -2;
        Begin(0, 0, 300, 200, 0.05, 0.05);
        Begin_SPF_Plot(f, 0, 0, 300, 200, 0.05, 0.0, "%s", "Pos 1");
        for (int i = 0; i < 50; ++i)
            Plot_Line(0, 0, 6.0 * i, 100);
        return End_SPF_Plot();
    };
    auto text = [&] {
        std::ifstream in(name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto files = [&] {
        int n = 0;
        for (const auto &e : std::filesystem::directory_iterator(dir.path))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    };
    int cut;
    {
        testutil::FileSizeLimit full(300);
        ASSERT_TRUE(full.set);
        cut = draw();
    }
    EXPECT_NE(cut, 0) << "the failed write is reported";
    EXPECT_EQ(text(), "ALT\n");
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(draw(), 0);
    EXPECT_NE(text().find("*EOI"), std::string::npos);
    EXPECT_EQ(files(), 1);
}

} } // namespace ioliplspf_test
