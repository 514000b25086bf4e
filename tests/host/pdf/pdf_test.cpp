// The print-list renderer: PDFs of print lists written by the print-list
// writers, checked with poppler's tools (text, outline, pages, pixels), and
// damaged print lists.
#include "host/pdf/hostpdf.h"
#include "host/pdf/hostpdfint.h"

#include "host/hostcairoapi.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtver.h"
#include "itools/ioli/verdict.h"
#include "tests/testutil.h"

#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

extern char **environ;

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace pdf_test { namespace {

namespace {

// A UTF-8 text of the test source (plain literals are code page 850 bytes here).
std::string U(const char8_t *s)
{
    return reinterpret_cast<const char *>(s);
}

bool have_poppler()
{
    return access("/usr/bin/pdftotext", X_OK) == 0 && access("/usr/bin/pdftoppm", X_OK) == 0 &&
           access("/usr/bin/pdftohtml", X_OK) == 0 && access("/usr/bin/pdfinfo", X_OK) == 0;
}

#define NEED_POPPLER()                                                                                                 \
    if (!have_poppler())                                                                                               \
    GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)"

// Runs a tool with its standard output into out_file, within 60 s; its exit
// code, -1 when it could not run or was stopped.
int run_tool(const std::vector<std::string> &args, const std::string &out_file)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int err = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (err)
        return -1;
    int status = -1;
    return Host_Wait_Tool((int)pid, 60000, &status) == HOST_WAIT_ENDED ? status : -1;
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The text of a PDF (pages from first to last, 0 all) in drawing order, UTF-8.
std::string pdf_text(const std::string &pdf, int first = 0, int last = 0)
{
    std::string out = pdf + ".txt";
    std::vector<std::string> args = {"/usr/bin/pdftotext", "-raw", "-enc", "UTF-8"};
    if (first > 0)
        args.insert(args.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    args.insert(args.end(), {pdf, "-"});
    EXPECT_EQ(run_tool(args, out), 0) << pdf;
    return read_file(out);
}

int pdf_pages(const std::string &pdf)
{
    std::string out = pdf + ".info";
    if (run_tool({"/usr/bin/pdfinfo", pdf}, out) != 0)
        return -1;
    std::smatch m;
    std::string info = read_file(out);
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The outline of a PDF: titles in order, each prefixed by its depth in blanks.
std::vector<std::string> pdf_outline(const std::string &pdf)
{
    std::string out = pdf + ".xml";
    EXPECT_EQ(run_tool({"/usr/bin/pdftohtml", "-xml", "-i", "-q", "-stdout", pdf}, out), 0);
    std::string xml = read_file(out);
    std::vector<std::string> items;
    int depth = -1;
    std::regex tag("<outline>|</outline>|<item[^>]*>([^<]*)</item>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator(); ++it) {
        std::string t = it->str();
        if (t == "<outline>")
            depth++;
        else if (t == "</outline>")
            depth--;
        else
            items.push_back(std::string((size_t)std::max(depth, 0), ' ') + (*it)[1].str());
    }
    return items;
}

// Pixels of page 1 of a PDF (rendered by poppler at 30 dpi) that match.
int pdf_pixels(const std::string &pdf, bool (*match)(int r, int g, int b))
{
    std::string base = pdf + "-page";
    EXPECT_EQ(run_tool({"/usr/bin/pdftoppm", "-r", "30", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, base},
                       "/dev/null"),
              0);
    cairo_surface_t *s = cairo_image_surface_create_from_png((base + ".png").c_str());
    int n = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        const unsigned char *d = cairo_image_surface_get_data(s);
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t p = *(const uint32_t *)(d + y * stride + 4 * x);
                n += match((p >> 16) & 255, (p >> 8) & 255, p & 255);
            }
    } else {
        ADD_FAILURE() << "no page picture of " << pdf;
    }
    cairo_surface_destroy(s);
    return n;
}

bool is_red(int r, int g, int b)
{
    return r > 180 && g < 90 && b < 90;
}
bool is_blue(int r, int g, int b)
{
    return b > 200 && r < 120 && g > 90 && g < 190;
}
bool is_sketch_blue(int r, int g, int b)
{
    return abs(r - 40) < 30 && abs(g - 60) < 30 && abs(b - 200) < 30;
}

// Positions of the needles in the text, one after the other; the first
// needle not found after the one before is returned, empty when all are.
std::string missing_in_order(const std::string &text, const std::vector<std::string> &needles)
{
    size_t at = 0;
    for (const std::string &n : needles) {
        size_t p = text.find(n, at);
        if (p == std::string::npos)
            return n;
        at = p + n.size();
    }
    return "";
}

// A print list as the program writes it: the head, numbered headings with
// formula lines and verdicts, a table and a sketch.
void write_report(FILE *f, bool failing)
{
    Init_OLI_Headings(0, 0, 1);
    Set_OLI_Bookmark_Level(6);
    Set_OLI_Bookmark_Group_Level(1);
    fputs("#CONTENTS\n POS. 7: Trägeranschluss\n", f);
    Write_OLI_Heading(f, 1, "Anschluss IS");
    Write_OLI_Heading(f, 2, "Schrauben M20");
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(f, "Teilsicherheitsbeiwert └╬\\M2╬r = 1.25,  A╬\\s╬r = 2.45 cm╬/2╬r\n");
    Print_OLI_Text(f, "Nachweis: V╬\\Ed╬r/V╬\\Rd╬r = 0.512  ¾  1  %s\n", Get_OLI_Ok());
    End_OLI_Para(f);
    Write_OLI_Heading(f, 2, "Schweißnähte");
    Print_OLI_Text(f, "Nachweis: ▓╠╬\\w╬r/f╬\\vw,d╬r = %s  %s  1  %s\n", failing ? "1.234" : "0.875",
                   failing ? ">" : "¾", failing ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    End_OLI_Para(f);
    fputs("#OLI_FLAGS 0x280\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n"
          " ╬r  Nr ╬r    N  ╬r Typ   \n ╬r     ╬r   kN  ╬r      \n"
          "    1   1.50  IPE \n    2 ╬u-12.25╬r  HEA \n#END_OF_TEXT\n#OLI_FLAGS 0x380\n#OLI_YPOS 1 -0.400\n",
          f);
    Write_OLI_Heading(f, 1, "Skizze");
    Begin_OLI_Graphic_Uniform(f, 0, 0, 8, 6, 1, 0, nullptr);
    Set_Plot_Colour_Mode(1);
    PlotRGB blue = {40, 60, 200};
    (void)Set_Plot_Colour_RGB(blue); // the sketch's colour: what was written does not matter here
    Set_Plot_Fill_Colour(64);
    Plot_Filled_Rectangle(1, 1, 5, 4);
    Plot_Line(0, 0, 8, 6);
    fputs(" -1\n", f);
}

struct Pdf : ::testing::Test {
    testutil::TempDir dir{"oli_pdf"};
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
    }

    std::string report_list(bool failing)
    {
        std::string path = dir.File(failing ? "fail.oli" : "pass.oli");
        FILE *f = fopen(path.c_str(), "w");
        write_report(f, failing);
        fclose(f);
        return path;
    }
    std::string render(const std::string &oli, OliPdfReport *report)
    {
        std::string pdf = oli + ".pdf";
        EXPECT_EQ(Host_Render_OLI_PDF(oli.c_str(), pdf.c_str(), report), WRITE_OK) << report->error;
        return pdf;
    }
};

} // namespace

TEST_F(Pdf, ReportHoldsHeadingsValuesAndVerdictsInOrderWithOneOutlineEntryEach)
{
    NEED_POPPLER();
    OliPdfReport report;
    std::string pdf = render(report_list(true), &report);
    EXPECT_EQ(report.damaged, 0);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(pdf_pages(pdf), 1);
    std::string text = pdf_text(pdf);
    std::string missing = missing_in_order(text, {U(u8"POS. 7: Trägeranschluss"),
                                                  "1.",
                                                  "Anschluss IS",
                                                  "1.1.",
                                                  "Schrauben M20",
                                                  U(u8"γ"),
                                                  "M2",
                                                  "= 1.25",
                                                  "2.45 cm",
                                                  "0.512",
                                                  U(u8"≤"),
                                                  "ok",
                                                  "1.2.",
                                                  U(u8"Schweißnähte"),
                                                  U(u8"Σσ"),
                                                  "1.234",
                                                  ">",
                                                  "nicht ok !!",
                                                  "Nr",
                                                  "Typ",
                                                  "-12.25",
                                                  "HEA",
                                                  "2.",
                                                  "Skizze",
                                                  "Seite 1 von 1"});
    EXPECT_EQ(missing, "") << text;
    // one entry for each heading, the second level inside the first
    EXPECT_EQ(pdf_outline(pdf), (std::vector<std::string>{"1. Anschluss IS", " 1.1. Schrauben M20",
                                                          U(u8" 1.2. Schweißnähte"), "2. Skizze"}));
    EXPECT_EQ(report.outline, 4);
}

TEST_F(Pdf, VerdictsAndSketchInTheirColours)
{
    NEED_POPPLER();
    OliPdfReport report;
    std::string failing = render(report_list(true), &report);
    std::string passing = render(report_list(false), &report);
    EXPECT_GT(pdf_pixels(failing, is_red), 0);          // "nicht ok !!" in red
    EXPECT_EQ(pdf_pixels(passing, is_red), 0);          // nothing red when all checks pass
    EXPECT_GT(pdf_pixels(passing, is_blue), 0);         // "ok" in blue
    EXPECT_GT(pdf_pixels(passing, is_sketch_blue), 20); // the filled rectangle of the sketch

    // the test renderer's page picture shows the sketch as well
    std::string png = dir.File("page.png");
    ASSERT_EQ(Host_Render_OLI_Page_PNG(dir.File("pass.oli").c_str(), 1, png.c_str(), 20.0, &report), WRITE_OK);
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 420); // 21 cm at 20 px/cm
    const unsigned char *d = cairo_image_surface_get_data(s);
    int n = 0;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < 420; ++x) {
            uint32_t p = *(const uint32_t *)(d + y * cairo_image_surface_get_stride(s) + 4 * x);
            n += is_sketch_blue((p >> 16) & 255, (p >> 8) & 255, p & 255);
        }
    cairo_surface_destroy(s);
    EXPECT_GT(n, 100);
    EXPECT_EQ(Host_Render_OLI_Page_PNG(dir.File("pass.oli").c_str(), 2, png.c_str(), 20.0, &report), WRITE_FAILED);
}

TEST_F(Pdf, LongListBreaksIntoNumberedPagesWithoutLosingALine)
{
    NEED_POPPLER();
    std::string oli = dir.File("long.oli");
    FILE *f = fopen(oli.c_str(), "w");
    Write_OLI_Heading(f, 1, "Lange Liste");
    for (int i = 1; i <= 200; ++i)
        Print_OLI_Text(f, "Zeile %03d  V╬\\Ed╬r = %d.00 kN\n", i, i);
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    ASSERT_GE(report.pages, 3);
    EXPECT_EQ(pdf_pages(pdf), report.pages);
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) {
        char b[32];
        snprintf(b, sizeof b, "Zeile %03d", i);
        lines.push_back(b);
    }
    EXPECT_EQ(missing_in_order(pdf_text(pdf), lines), "");
    for (int p = 1; p <= report.pages; ++p) {
        std::string footer = "Seite " + std::to_string(p) + " von " + std::to_string(report.pages);
        EXPECT_NE(pdf_text(pdf, p, p).find(footer), std::string::npos) << footer;
    }
}

TEST_F(Pdf, CodePageAndPrintFontBytesBecomeTheirCharacters)
{
    NEED_POPPLER();
    struct Case {
        const char *bytes;    // a line of the print list (CP850)
        const char8_t *shown; // UTF-8 in the PDF
    } cases[] = {
        {"Tragf\x84higkeit", u8"Tragfähigkeit"}, {"a \xC0 b", u8"a γ b"}, // the print font's gamma
        {"c \xF3 d \xF2 e", u8"c ≤ d ≥ e"},      {"f \xB2 g \xEC", u8"f Σ g ∞"}, {"h \xBA\xBB\xC9 i", u8"h αβπ i"},
        {"j \x01 k", u8"j \xEF\xBF\xBD k"}, // a control byte: the replacement character
        {"l \x7F m", u8"l \xEF\xBF\xBD m"},
    };
    std::string list = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (const Case &c : cases)
        list += std::string(" ") + c.bytes + "\n";
    list += "#END_OF_TEXT\n0x0\n-1\n";
    // a table taken as it stands keeps the code page's own character
    list += "#OLI_CONVERT 1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n n \xF3 o\n#END_OF_TEXT\n#OLI_CONVERT 0\n";
    std::string oli = dir.File("cp.oli");
    write_file(oli, list);
    OliPdfReport report;
    std::string text = pdf_text(render(oli, &report));
    EXPECT_EQ(report.damaged, 0);
    for (const Case &c : cases)
        EXPECT_NE(text.find(U(c.shown)), std::string::npos) << U(c.shown) << "\n" << text;
    EXPECT_NE(text.find(U(u8"n ¾ o")), std::string::npos) << text;
}

TEST_F(Pdf, DamagedListRendersUpToTheDamageAndMarksIt)
{
    NEED_POPPLER();
    const std::string before = "\n#SHOWPARA\n0x0\n4\n-1\n Vorher\n#END_OF_TEXT\n0x0\n-1\n";
    struct Case {
        const char *name;
        std::string rest;
        bool damaged;
    } cases[] = {
        {"paragraph cut short", "\n#SHOWPARA\n0x0\n4\n-1\n Abgeschnitten\n", true},
        {"paragraph head unreadable", "\n#SHOWPARA\nzz\n4\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n", true},
        {"tab count beyond reason", "\n#SHOWPARA\n0x40\n4\n0x0 100000\n", true},
        {"end record missing", "\n#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n", true},
        {"text outside a block", "irgendwas\n", true},
        {"binary bytes", std::string("#OLI_FLAGS 0x380\n\x00\x01\x02\xFF\n", 22), true},
        {"table cut short", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5 12\n a\n", true},
        {"table head unreadable", "#SHOWTABLE\n x\n", true},
        {"table head lines beyond reason", "#SHOWTABLE\n 1000000 0 0\n", true},
        {"table head rows beyond an int", "#SHOWTABLE\n 0 0 0\n 1e300 1 -1 -1 2\n 5 12\n a\n#END_OF_TEXT\n", true},
        {"table head rows at the int's end",
         "#SHOWTABLE\n 0 0 0\n 2147483647 2147483647 -1 -1 2\n 5 12\n a\n#END_OF_TEXT\n", true},
        {"table columns beyond an int", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1e300\n 5 12\n a\n#END_OF_TEXT\n", true},
        {"table columns below an int", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 -1e300\n 5 12\n a\n#END_OF_TEXT\n", true},
        {"graphic cut short", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 3\n 1 0 0 1 1\n", true},
        {"graphic frame not finite", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\nnan 4 0 inf\n -1\n", true},
        {"graphic records not finite",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 3\n 1 nan 0 1 1\n 13 inf\n 6 1e300\n 38 2 -1 0\n"
         " 18 1000000000 0 0 1 1\n 9 0 0 0 0 1e9 «x»\n 2 1e300 -1e300 «y»\n -1\n",
         false},
        {"moves beyond the page",
         "#OLI_YPOS 1 1e30\n#OLI_RESERVE 1e300\n#OLI_MARGINS 1 -5 1e9\n"
         "#OLI_RESTOREY 12\n#OLI_YPOS 4 nan\n#OLI_POPMARGINS 0x100000\n#OLI_BOOKMARK 17\n",
         false},
        {"unknown records", "#OLI_SOMETHING 1 2\n#SETYPOS\n\n", false},
        {"dangling mark-up", "\n#SHOWPARA\n0x0\n4\n-1\n a \xCE{C 1 255 0\n b \xCE\n#END_OF_TEXT\n0x0\n-1\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string oli = dir.File("damaged.oli");
        write_file(oli, before + c.rest);
        OliPdfReport report;
        std::string pdf = oli + ".pdf";
        ASSERT_EQ(Host_Render_OLI_PDF(oli.c_str(), pdf.c_str(), &report), WRITE_OK) << report.error;
        EXPECT_EQ(report.damaged, c.damaged ? 1 : 0) << report.damage;
        EXPECT_EQ(report.damage_line > 0, c.damaged);
        EXPECT_GE(pdf_pages(pdf), 1); // a readable PDF
        std::string text = pdf_text(pdf);
        EXPECT_NE(text.find("Vorher"), std::string::npos) << text;
        EXPECT_EQ(text.find(U(u8"beschädigt")) != std::string::npos, c.damaged) << text;
    }
    // an empty file, like any other without a single block, holds no print
    // list: refused, and no PDF is written
    for (const char *text : {"", "1 2 3\n  \n", "#CONTENTS\nKopf\n#OLI_FLAGS 0x280\n"}) {
        SCOPED_TRACE(text);
        std::string empty = dir.File("empty.oli");
        write_file(empty, text);
        OliPdfReport report;
        EXPECT_EQ(Host_Render_OLI_PDF(empty.c_str(), (empty + ".pdf").c_str(), &report), WRITE_FAILED);
        EXPECT_EQ(report.not_a_list, 1);
        EXPECT_FALSE(std::filesystem::exists(empty + ".pdf"));
    }
}

TEST_F(Pdf, PrintWritesBesideTheListAndViewOpensTheConfiguredViewerWithAnArgumentVector)
{
    testutil::TempDir proj{"oli pdf; $(x)"}; // blanks and shell characters stay one argument
    std::string oli = proj.File("TR01_01.OLI"), pdf = proj.File("TR01_01.pdf");
    FILE *f = fopen(oli.c_str(), "w");
    write_report(f, false);
    fclose(f);

    Host_Clear_Messages();
    EXPECT_EQ(Quick_OLI_Print("TR01", oli.c_str()), 0);
    struct stat st;
    EXPECT_EQ(stat(pdf.c_str(), &st), 0);
    unlink(pdf.c_str());
    // the box saying where the print went carries the action's title
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("Der Ausdruck ist als PDF geschrieben"), std::string::npos);
    EXPECT_STREQ(Host_Get_Message(0)->title, "Drucken");

    // without a viewer the PDF is only written, and a box says where
    {
        testutil::EnvGuard none("STAHL_EC3_PDF_VIEWER", nullptr);
        int spawns = Host_Spawn_Count();
        Host_Clear_Messages();
        EXPECT_EQ(Quick_OLI_View("TR01", oli.c_str()), 0);
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_STREQ(Host_Get_Message(0)->title, "Vorschau");
        EXPECT_EQ(stat(pdf.c_str(), &st), 0);
        EXPECT_EQ(Host_Spawn_Count(), spawns);
    }
    // a stand-in viewer notes its arguments
    std::string viewer = dir.File("viewer"), seen = dir.File("seen");
    write_file(viewer, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + seen + "'\n");
    chmod(viewer.c_str(), 0755);
    // named without a folder, it is looked for in PATH
    const char *old_path = getenv("PATH");
    testutil::EnvGuard path("PATH", (dir.path + ":" + (old_path ? old_path : "/usr/bin:/bin")).c_str());
    testutil::EnvGuard configured("STAHL_EC3_PDF_VIEWER", "viewer");
    EXPECT_EQ(Quick_OLI_View("TR01", oli.c_str()), 0);
    Host_Wait_All_Tools();
    EXPECT_EQ(read_file(seen), pdf + "\n");
    // refresh mode never starts it
    unlink(seen.c_str());
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Quick_OLI_View("TR01", oli.c_str()), 0);
    Host_Wait_All_Tools();
    EXPECT_NE(access(seen.c_str(), F_OK), 0);
    Host_Set_Refresh_Mode(0);
    ASSERT_EQ(Host_View_Count(), 4); // every call is recorded
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PRINT);
    EXPECT_EQ(Host_Get_View(3)->kind, HOST_VIEW_PREVIEW);
}

TEST_F(Pdf, AListThatCannotBeReadLosesNothingAndSaysWhy)
{
    std::string pdf = dir.File("X_01.pdf");
    write_file(pdf, "old");
    Host_Clear_Messages();
    EXPECT_EQ(Quick_OLI_Print("X", dir.File("X_01.OLI").c_str()), -1); // no such print list
    EXPECT_EQ(read_file(pdf), "old");
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("nicht lesbar"), std::string::npos);
    EXPECT_STREQ(Host_Get_Message(0)->title, "Drucken");
    OliPdfReport report;
    EXPECT_EQ(Host_Render_OLI_PDF(dir.File("X_01.OLI").c_str(), pdf.c_str(), &report), WRITE_FAILED);
    EXPECT_STRNE(report.error, "");
    // a PDF that cannot be written: a folder that does not exist
    std::string oli = dir.File("ok.oli");
    write_file(oli, "");
    EXPECT_EQ(Host_Render_OLI_PDF(oli.c_str(), dir.File("no/such/dir/x.pdf").c_str(), &report), WRITE_FAILED);
    // a print list named like its PDF is not written over
    std::string same = dir.File("Y_01.pdf");
    write_file(same, "#OLI_FLAGS 0x380\n");
    EXPECT_EQ(Quick_OLI_Print("Y", same.c_str()), -1);
    EXPECT_EQ(read_file(same), "#OLI_FLAGS 0x380\n");

    char name[64];
    EXPECT_EQ(Host_OLI_PDF_Name("C:\\proj.d\\TR01_01.OLI", name, sizeof name), 1);
    EXPECT_STREQ(name, "C:\\proj.d\\TR01_01.pdf");
    EXPECT_EQ(Host_OLI_PDF_Name("proj.d/liste", name, sizeof name), 1);
    EXPECT_STREQ(name, "proj.d/liste.pdf");
    EXPECT_EQ(Host_OLI_PDF_Name("liste.oli", name, 8), 0);
}

namespace {

struct Word {
    double x0, y0, x1, y1; // pt, y down
    int page;              // from 1
};

// The boxes of the words of a PDF (poppler's word boxes), by word; a word
// found more than once in the order of the pages and the text.
std::multimap<std::string, Word> pdf_words(const std::string &pdf)
{
    std::string out = pdf + ".bbox";
    EXPECT_EQ(run_tool({"/usr/bin/pdftotext", "-bbox", "-enc", "UTF-8", pdf, "-"}, out), 0);
    std::string html = read_file(out);
    std::multimap<std::string, Word> words;
    int page = 0;
    std::regex word(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        if (it->str() == "<page ")
            page++;
        else
            words.emplace((*it)[5].str(), Word{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                                               std::stod((*it)[4]), page});
    }
    return words;
}

} // namespace

TEST_F(Pdf, TabStopsAlignColumnsAndIndicesSitLowerAndHigher)
{
    NEED_POPPLER();
    // one stop at 10 columns of 0.3 cm; the text area starts 2.5 cm from the edge
    std::string oli = dir.File("tabs.oli");
    write_file(oli, "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 10\n-1\n a\xCEtErste\n bbbbbbbb\xCEtZweite\n"
                    " V\xCE\\Ed\xCEr = A\xCE/2\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    OliPdfReport report;
    auto words = pdf_words(render(oli, &report));
    ASSERT_EQ(words.count("Erste"), 1u);
    ASSERT_EQ(words.count("Zweite"), 1u);
    const double stop = (2.5 + 3.0) * 72.0 / 2.54;
    EXPECT_NEAR(words.find("Erste")->second.x0, stop, 0.5);
    EXPECT_NEAR(words.find("Zweite")->second.x0, stop, 0.5);
    // the index Ed stands lower than V, the raised 2 higher than A (the middles of their boxes)
    ASSERT_EQ(words.count("V"), 1u);
    ASSERT_EQ(words.count("Ed"), 1u);
    ASSERT_EQ(words.count("2"), 1u);
    ASSERT_EQ(words.count("A"), 1u);
    auto middle = [&](const char *w) { return (words.find(w)->second.y0 + words.find(w)->second.y1) / 2; };
    EXPECT_GT(middle("Ed"), middle("V") + 1.0);
    EXPECT_LT(middle("2"), middle("A") - 1.0);
    EXPECT_LT(words.find("Ed")->second.y1 - words.find("Ed")->second.y0,
              words.find("V")->second.y1 - words.find("V")->second.y0); // and smaller
}

TEST_F(Pdf, FixturePrintListsRenderWholeWithTheirTablesAndTexts)
{
    NEED_POPPLER();
    struct Case {
        const char *file;
        std::vector<std::string> texts; // in order
    } cases[] = {
        {"tables/basic.oli", {"Nr", "Typ", "kN", "1.50", "IPE", "-12.25", "HEA", "XY", "-7.75"}},
        {"tables/combinations.oli", {"LK", "Bezeichnung", "Grundkombination", U(u8"außergewöhnlich"), "Lf1+Lf2+Lf3"}},
        {"tables/markers.oli", {"Kraft", "Lk1", U(u8"∞"), "auto", "n.e.", "0.50", U(u8"Erklärung a"), "Text b"}},
        {"tables/record.oli", {"As", "cm2", "12.25", "Stab", U(u8"⌀"), "16"}},
        {"oli/heading_para.oli", {"1.", "Anschluss IS", "1.1.", "Schrauben M20", "2.", "Zweite Seite"}},
        {"oli/boltgroup.oli", {"Schwerpunktskoordinaten", U(u8"Querschnittsfläche"), "100.00", "44.72 kN"}},
        {"graf/plate.oli", {"200", "100", "Schnitt A-A:", "Bl 10"}}, // texts in the order drawn
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        OliPdfReport report;
        std::string pdf = dir.File("fixture.pdf");
        ASSERT_EQ(Host_Render_OLI_PDF((std::string(STAHL_FIXTURES) + "/" + c.file).c_str(), pdf.c_str(), &report),
                  WRITE_OK);
        EXPECT_EQ(report.damaged, 0) << report.damage_line << " " << report.damage;
        std::string text = pdf_text(pdf);
        std::string missing = missing_in_order(text, c.texts);
        EXPECT_EQ(missing, "") << text;
    }
}

TEST_F(Pdf, LongTableGoesOnOnTheNextPageUnderItsHeadRows)
{
    NEED_POPPLER();
    std::string list =
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 6.000000\n \xCEr  Nummer \xCEr  Wert\n \xCEr        \xCEr    kN\n";
    std::vector<std::string> rows;
    for (int i = 1; i <= 150; ++i) {
        char b[64];
        snprintf(b, sizeof b, "   Z%03d    %5.2f", i, i * 0.5);
        list += std::string(" ") + b + "\n";
        rows.push_back(b + 3);
    }
    list += "#END_OF_TEXT\n";
    std::string oli = dir.File("table.oli");
    write_file(oli, list);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    ASSERT_GE(report.pages, 2);
    std::vector<std::string> first_words;
    for (const std::string &r : rows)
        first_words.push_back(r.substr(0, 4));
    EXPECT_EQ(missing_in_order(pdf_text(pdf), first_words), "");
    for (int p = 1; p <= report.pages; ++p)
        EXPECT_NE(pdf_text(pdf, p, p).find("Nummer"), std::string::npos) << "page " << p;
}

namespace {

// The first box of a word, null when it is not there.
const Word *find_word(const std::multimap<std::string, Word> &words, const std::string &text)
{
    auto it = words.find(text);
    return it == words.end() ? nullptr : &it->second;
}

// The pages the outline's entries point at, in order.
std::vector<int> pdf_outline_pages(const std::string &pdf)
{
    std::string out = pdf + ".xml";
    EXPECT_EQ(run_tool({"/usr/bin/pdftohtml", "-xml", "-i", "-q", "-stdout", pdf}, out), 0);
    std::string xml = read_file(out);
    std::vector<int> pages;
    std::regex item("<item page=\"(\\d+)\"");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), item); it != std::sregex_iterator(); ++it)
        pages.push_back(std::stoi((*it)[1]));
    return pages;
}

// A new print list with the headings of the print-list header and the
// bookmark level given.
FILE *open_list(const std::string &path, int bookmark_level)
{
    FILE *f = fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr) << path;
    Init_OLI_Headings(0, 0, 1);
    Set_OLI_Bookmark_Level(bookmark_level);
    Set_OLI_Bookmark_Group_Level(1);
    return f;
}

// A new print list that starts with `lines` lines "Zeile k".
FILE *open_with_lines(const std::string &path, int lines)
{
    FILE *f = fopen(path.c_str(), "w");
    for (int k = 0; k < lines; ++k)
        Print_OLI_Text(f, "Zeile %d\n", k);
    return f;
}

// Lines of text that fill page 1 down to about cm_left cm above its foot.
void fill_page(FILE *f, double cm_left)
{
    int lines = (int)((27.6 - 2.2 - cm_left) / 0.38);
    for (int i = 0; i < lines; ++i)
        Print_OLI_Text(f, "Füllzeile %d\n", i);
    End_OLI_Para(f);
}

// A drawing of w x h cm: a filled rectangle in the sketch's blue.
void sketch(FILE *f, double w, double h, const char *const *captions)
{
    Begin_OLI_Graphic_Uniform(f, 0, 0, w, h, 1, 0, captions);
    Set_Plot_Colour_Mode(1);
    (void)Set_Plot_Colour_RGB(PlotRGB{40, 60, 200});
    Set_Plot_Fill_Colour(64);
    Plot_Filled_Rectangle(0, 0, w, h);
    fputs(" -1\n", f);
}

} // namespace

TEST_F(Pdf, CaptionsStandAboveAndBelowTheirDrawingAndMoveWithIt)
{
    NEED_POPPLER();
    const char *const captions[6] = {"Schnitt A-A:", "", "", "Bild 1: Stirnplatte t╬\\p╬r = 10 mm", "", ""};
    for (bool at_foot : {false, true}) {
        SCOPED_TRACE(at_foot ? "at the foot of a page" : "on a page with room");
        std::string oli = dir.File("caption.oli");
        FILE *f = fopen(oli.c_str(), "w");
        fill_page(f, at_foot ? 5.0 : 20.0); // 5 cm: the drawing fits, with its captions it does not
        sketch(f, 6, 4.9, captions);
        Print_OLI_Text(f, "Danach\n");
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        std::string pdf = render(oli, &report);
        EXPECT_EQ(report.damaged, 0);
        EXPECT_EQ(missing_in_order(pdf_text(pdf), {"Schnitt A-A:", "Bild 1:", "Stirnplatte", "10 mm", "Danach"}), "");
        auto words = pdf_words(pdf);
        const Word *above = find_word(words, "Schnitt"), *below = find_word(words, "Bild");
        ASSERT_TRUE(above && below);
        int page = at_foot ? 2 : 1;
        EXPECT_EQ(above->page, page);
        EXPECT_EQ(below->page, page);
        // the 4.9 cm of the drawing lie between the two captions
        EXPECT_GT(below->y0 - above->y1, 4.9 * 72 / 2.54);
        EXPECT_LT(below->y0 - above->y1, 6.4 * 72 / 2.54);
    }
}

// A print list of two load combinations between an input and a result
// heading, each combination a bookmark group with a section.
void write_load_combination_list(const std::string &oli)
{
    FILE *f = open_list(oli, 4); // the bookmark level of the hinged connection
    Write_OLI_Heading(f, 1, "Eingabedaten"); // opens a group that it leaves open
    Write_OLI_Heading(f, 2, "Profile");
    End_OLI_Para(f);
    for (int lc = 1; lc <= 2; ++lc) {
        OLI_setBookmark(f, 19, nullptr);
        Write_OLI_Heading_Bookmark(f, 1, 16, "Lk %d", lc);
        Write_OLI_Heading(f, 2, "Schrauben");
        Print_OLI_Text(f, "Nachweis  %s\n", Get_OLI_Ok());
        End_OLI_Para(f);
        OLI_setBookmark(f, 17, nullptr);
        OLI_setBookmark(f, 20, nullptr);
    }
    Write_OLI_Heading_Bookmark(f, 1, 0, "Endergebnis");
    End_OLI_Para(f);
    fclose(f);
}

TEST_F(Pdf, LoadCombinationsStandAtTheOutlinesRootWithTheirSections)
{
    NEED_POPPLER();
    std::string oli = dir.File("lk.oli");
    write_load_combination_list(oli);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    EXPECT_EQ(pdf_outline(pdf), (std::vector<std::string>{"1. Eingabedaten", " 1.1. Profile", "2. Lk 1",
                                                          " 2.1. Schrauben", "3. Lk 2", " 3.1. Schrauben",
                                                          "4. Endergebnis"}));
    EXPECT_EQ(report.outline, 7);
}

// The host's writer and cairo's PDF surface get the same pages and the same
// outline, pointing at the same pages.
TEST_F(Pdf, BothWritersGiveTheSameOutlineOnTheSamePages)
{
    NEED_POPPLER();
    std::string oli = dir.File("lk.oli");
    write_load_combination_list(oli);
    const std::vector<std::string> outline{"1. Eingabedaten", " 1.1. Profile", "2. Lk 1", " 2.1. Schrauben",
                                           "3. Lk 2",         " 3.1. Schrauben", "4. Endergebnis"};
    std::vector<int> pages[2];
    const char *writers[2] = {nullptr, "cairo"};
    for (int k = 0; k < 2; ++k) {
        testutil::EnvGuard writer("STAHL_EC3_PDF_WRITER", writers[k]);
        OliPdfReport report;
        std::string pdf = render(oli, &report);
        EXPECT_EQ(pdf_outline(pdf), outline) << (writers[k] ? writers[k] : "host");
        pages[k] = pdf_outline_pages(pdf);
        EXPECT_EQ(pages[k].size(), outline.size()) << (writers[k] ? writers[k] : "host");
    }
    EXPECT_EQ(pages[0], pages[1]);
}

TEST_F(Pdf, HeadingDrawnAsAGraphicKeepsItsBookmark)
{
    NEED_POPPLER();
    std::string oli = dir.File("drawn.oli");
    FILE *f = open_list(oli, 6);
    fill_page(f, 3.5); // the heading reserves 3 cm
    Set_OLI_Format_Version(334); // the heading is a graphic block, its bookmark follows it
    Write_OLI_Heading(f, 1, "Skizze");
    Set_OLI_Format_Version(OLI_FORMAT_VERSION);
    sketch(f, 6, 10, nullptr); // too high for the rest of page 1
    fclose(f);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    ASSERT_EQ(report.pages, 2);
    EXPECT_EQ(pdf_outline(pdf), (std::vector<std::string>{"1. Skizze"}));
    // the entry leads to the heading on page 1, not to the drawing after it
    EXPECT_EQ(pdf_outline_pages(pdf), (std::vector<int>{1}));
    auto words = pdf_words(pdf);
    const Word *heading = find_word(words, "Skizze");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->page, 1);
}

TEST_F(Pdf, LandscapeLayoutTurnsThePagesFromWhereItIsSet)
{
    NEED_POPPLER();
    std::string oli = dir.File("landscape.oli");
    FILE *f = fopen(oli.c_str(), "w");
    fputs("#NEWPAGE\n", f);
    OLI_setLayout(f, OLI_LAYOUT_PORTRAIT_A4 | OLI_LAYOUT_LANDSCAPE);
    fputs("#CONTENTS\n POS. 3: Quer\n", f);
    std::string wide = "Breit";
    for (int i = 1; i <= 10; ++i)
        wide += " Wort" + std::to_string(i) + "xxxx";
    Print_OLI_Text(f, "%s Ende\n", wide.c_str()); // about 21 cm: one line across a turned page
    End_OLI_Para(f);
    fputs("#NEWPAGE\n", f);
    OLI_setLayout(f, OLI_LAYOUT_PORTRAIT_A4);
    Print_OLI_Text(f, "%s Ende\n", wide.c_str()); // two lines on an upright one
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    ASSERT_EQ(report.pages, 2);
    std::string info = dir.File("info.txt");
    ASSERT_EQ(run_tool({"/usr/bin/pdfinfo", "-f", "1", "-l", "2", pdf}, info), 0);
    std::string sizes = read_file(info);
    EXPECT_TRUE(std::regex_search(sizes, std::regex("Page +1 size: +841.89 x 595.276"))) << sizes;
    EXPECT_TRUE(std::regex_search(sizes, std::regex("Page +2 size: +595.276 x 841.89"))) << sizes;
    auto words = pdf_words(pdf);
    auto all = [&](const char *text) {
        std::vector<const Word *> found;
        for (auto r = words.equal_range(text); r.first != r.second; ++r.first)
            found.push_back(&r.first->second);
        return found;
    };
    std::vector<const Word *> first = all("Breit"), last = all("Ende"), footer = all("Seite");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_NEAR(last[0]->y0, first[0]->y0, 1.0); // one line
    EXPECT_GT(last[1]->y0, first[1]->y0 + 5.0);  // broken
    // the footer stands in the middle of the turned page, above its foot
    ASSERT_EQ(footer.size(), 2u);
    EXPECT_GT(footer[0]->x0, 841.89 / 2 - 60);
    EXPECT_LT(footer[0]->y1, 595.276 - 20);
    EXPECT_NE(pdf_text(pdf, 1, 1).find("POS. 3: Quer"), std::string::npos);
}

// A spacing record written between two lines of an open paragraph (checks
// that add space in the middle of their text) moves the next line down and
// never shows as text.
TEST_F(Pdf, SpacingRecordInsideAParagraphMovesTheTextAndIsNotPrinted)
{
    NEED_POPPLER();
    std::string oli = dir.File("ypos.oli");
    FILE *f = fopen(oli.c_str(), "w");
    Print_OLI_Text(f, "Erste Zeile\n");
    Print_OLI_Text(f, "Zweite Zeile\n");
    OLI_setYPositionCM(f, 1, 2.0f);
    Print_OLI_Text(f, "Dritte Zeile\n");
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    std::string pdf = render(oli, &report);
    EXPECT_FALSE(report.damaged);
    std::string text = pdf_text(pdf);
    EXPECT_EQ(text.find("#OLI"), std::string::npos) << text;
    EXPECT_EQ(missing_in_order(text, {"Erste", "Zweite", "Dritte"}), "");
    auto words = pdf_words(pdf);
    double y1 = words.find("Erste")->second.y0, y2 = words.find("Zweite")->second.y0,
           y3 = words.find("Dritte")->second.y0;
    // 2 cm = 56.7 pt more than the ordinary line step
    EXPECT_NEAR((y3 - y2) - (y2 - y1), 2.0 / 2.54 * 72.0, 1.0);
}

// A heading that would stand at the foot of a page goes to the next one with
// the first lines of its text, wherever the page ends.
TEST_F(Pdf, AHeadingKeepsTheFirstLinesOfItsTextOnItsPage)
{
    NEED_POPPLER();
    for (int filler = 61; filler <= 67; ++filler) { // the page ends after some 64 lines
        SCOPED_TRACE(filler);
        std::string oli = dir.File("keep.oli");
        FILE *f = open_with_lines(oli, filler);
        Print_OLI_Text(f, "\xCEHKopfzeile\xCEr\n");
        Print_OLI_Text(f, "Erste\nZweite\nDritte\n");
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *head = find_word(words, "Kopfzeile"), *one = find_word(words, "Erste"),
                   *two = find_word(words, "Zweite");
        ASSERT_TRUE(head && one && two);
        EXPECT_EQ(head->page, one->page);
        EXPECT_EQ(head->page, two->page);
        EXPECT_LT(head->y1, one->y0);
    }
}

// An entry of a list (a line and the lines indented under it, as the
// literature list writes them) is not split over two pages.
TEST_F(Pdf, AnEntryWithItsIndentedLinesStaysOnOnePage)
{
    NEED_POPPLER();
    for (int filler = 61; filler <= 66; ++filler) { // the page ends after some 64 lines
        SCOPED_TRACE(filler);
        std::string oli = dir.File("entry.oli");
        FILE *f = open_with_lines(oli, filler);
        Print_OLI_Text(f, "Eintrag der Liste\n  zweite Zeile\n  dritte Zeile\n  Schluss\n");
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *first = find_word(words, "Eintrag"), *last = find_word(words, "Schluss");
        ASSERT_TRUE(first && last);
        EXPECT_EQ(first->page, last->page);
    }
}

// A line too long for the page breaks between its parts, never between a
// value and its symbol or unit, and goes on indented under its text.
TEST_F(Pdf, AValueStaysWithItsSymbolAndUnitWhenTheLineBreaks)
{
    NEED_POPPLER();
    for (int pad = 0; pad < 24; pad += 3) {
        SCOPED_TRACE(pad);
        std::string oli = dir.File("wrap.oli");
        FILE *f = fopen(oli.c_str(), "w");
        Print_OLI_Text(f, "Lochleibung:  F = 96.00 kN,  f = 360.0 N/mm\xFD,  t = 9.0 mm,  %s dd = 16.75 kNm\n",
                       std::string((size_t)pad + 20, 'x').c_str());
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *lead = find_word(words, "Lochleibung:"), *symbol = find_word(words, "dd"),
                   *value = find_word(words, "16.75"), *unit = find_word(words, "kNm");
        ASSERT_TRUE(lead && symbol && value && unit);
        EXPECT_NEAR(symbol->y0, value->y0, 1.0);
        EXPECT_NEAR(value->y0, unit->y0, 1.0);
        // a wrapped line does not start again at the left margin
        for (const auto &w : words) {
            if (w.second.y0 > lead->y0 + 1.0) {
                EXPECT_GT(w.second.x0, lead->x0 + 0.4 * 72 / 2.54) << w.first;
            }
        }
    }
}

// The bytes that the print font draws as symbols, each as its symbol in a
// paragraph and in a table: the Greek letters of the annex tables and the
// checks, the comparison signs and the tolerant "less than" of a comparison
// (below the limit within the tolerance).
TEST_F(Pdf, PrintFontSymbolBytesPrintAsTheirSymbols)
{
    NEED_POPPLER();
    struct Case {
        unsigned char byte;
        const char8_t *shown;
    } cases[] = {
        {0xC0, u8"γ"}, {0xBC, u8"χ"}, {0xC5, u8"λ"}, {0xBB, u8"β"}, {0xC1, u8"η"}, {0xB8, u8"ψ"},
        {0xE0, u8"α"}, {0xC7, u8"ν"}, {0xC6, u8"μ"}, {0xCB, u8"ρ"}, {0xBE, u8"ε"}, {0xA3, u8"Δ"},
        {0xB0, u8"θ"}, {0xF2, u8"≥"}, {0xF3, u8"≤"}, {0xF7, u8"≈"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((int)c.byte);
        const std::string line = std::string("vor ") + (char)c.byte + "\xCE\\x\xCEr nach";
        std::string list = "\n#SHOWPARA\n0x0\n4\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
        list += "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Tabelle " + line + "\n#END_OF_TEXT\n";
        const std::string oli = dir.File("symbol.oli");
        write_file(oli, list);
        OliPdfReport report;
        const std::string text = pdf_text(render(oli, &report));
        EXPECT_EQ(report.damaged, 0);
        const std::string shown = U(c.shown);
        EXPECT_EQ(missing_in_order(text, {"vor " + shown, "Tabelle", "vor " + shown}), "") << text;
    }
}

// A check (the lines of a paragraph up to the verdict that ends it) stands
// on one page: the verdict is never alone at the top of the next page,
// wherever the page ends, and what stands before the check stays.
// A final verdict that follows its notes stays with them too, and a title
// line of bold text that is a verdict keeps nothing with it.
TEST_F(Pdf, ACheckStaysOnOnePageWithItsVerdict)
{
    NEED_POPPLER();
    for (int filler = 58; filler <= 67; ++filler) { // the page ends after some 64 lines
        SCOPED_TRACE(filler);
        std::string oli = dir.File("check.oli");
        FILE *f = open_with_lines(oli, filler);
        End_OLI_Para(f);
        Print_OLI_Text(f, "Schrauben: F = 5.0 kN,  U = 0.058\n");
        Print_OLI_Text(f, "Zugkraft F = 2.0 kN,  U = 0.020\n");
        Print_OLI_Text(f, "Abscheren: U = 0.072  <  1  %s\n", Get_OLI_Ok());
        Print_OLI_Text(f, "Schlusszeile ohne Urteil\n");
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *first = find_word(words, "Schrauben:"), *verdict = find_word(words, "Abscheren:");
        ASSERT_TRUE(first && verdict);
        EXPECT_EQ(first->page, verdict->page);
        // the lines before the check are not moved: the last filler line
        // stands on the page it takes without the check
        std::string alone = dir.File("alone.oli");
        FILE *g = open_with_lines(alone, filler);
        End_OLI_Para(g);
        fclose(g);
        auto alone_words = pdf_words(render(alone, &report));
        const Word *last = find_word(words, std::to_string(filler - 1)),
                   *last_alone = find_word(alone_words, std::to_string(filler - 1));
        ASSERT_TRUE(last && last_alone);
        EXPECT_EQ(last->page, last_alone->page);
    }
    for (int filler = 58; filler <= 67; ++filler) {
        SCOPED_TRACE("final " + std::to_string(filler));
        std::string oli = dir.File("final.oli");
        FILE *f = open_with_lines(oli, filler);
        End_OLI_Para(f);
        Write_OLI_Heading(f, 1, "Endergebnis");
        Print_OLI_Text(f, "╬HMaximale Ausnutzung:╬r  U = 0.103  <  1  %s\n", Get_OLI_Ok());
        End_OLI_Para(f);
        Print_OLI_Text(
            f, "Lk 3: Die Schnittgrößen werden ignoriert (ECCS): der Anschluss ist nur teilweise nachgewiesen !\n");
        End_OLI_Para(f);
        Print_OLI_Text(f, "╬BNachweis erbracht╬r  (nur für V╬\\z╬r und N)\n");
        End_OLI_Para(f);
        Write_OLI_Heading(f, 1, "Vorschriften");
        Print_OLI_Text(f, "DIN EN 1990\n");
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *head = find_word(words, "Endergebnis"), *max = find_word(words, "Maximale"),
                   *note = find_word(words, "ignoriert"), *done = find_word(words, "erbracht");
        ASSERT_TRUE(head && max && note && done);
        EXPECT_EQ(head->page, done->page);
        EXPECT_EQ(max->page, done->page);
        EXPECT_EQ(note->page, done->page);
    }
}

// A short section that fits stays where it is: the room that the next
// heading reserves below it takes that heading to the next page alone.
TEST_F(Pdf, ASectionThatFitsStaysWhenTheNextHeadingMovesOn)
{
    NEED_POPPLER();
    std::string oli = dir.File("fits.oli");
    FILE *f = fopen(oli.c_str(), "w");
    fill_page(f, 4.0);
    Write_OLI_Heading(f, 1, "Endergebnis");
    Print_OLI_Text(f, "Maximale Ausnutzung: U = 0.578  <  1  %s\n", Get_OLI_Ok());
    Print_OLI_Text(f, "╬BNachweis erbracht╬r\n");
    End_OLI_Para(f);
    OLI_reserveSpaceCM(f, 3.0f);
    Write_OLI_Heading(f, 1, "Vorschriften");
    Print_OLI_Text(f, "DIN EN 1990\nDIN EN 1993-1-8\n");
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    auto words = pdf_words(render(oli, &report));
    const Word *result = find_word(words, "Endergebnis"), *done = find_word(words, "erbracht"),
               *next = find_word(words, "Vorschriften");
    ASSERT_TRUE(result && done && next);
    EXPECT_EQ(result->page, 1);
    EXPECT_EQ(done->page, 1);
    EXPECT_EQ(next->page, 2);
}

// A section that does not fit below the place where it begins is laid again
// from the next page, with the heading and the line that lead it in: nothing
// of what was laid the first time stays behind on the page before, and the
// outline points where the section stands.
TEST_F(Pdf, ASectionLaidAgainOnTheNextPageLeavesNothingBehind)
{
    NEED_POPPLER();
    std::string oli = dir.File("again.oli");
    FILE *f = fopen(oli.c_str(), "w");
    Set_OLI_Bookmark_Level(4);
    fill_page(f, 2.0);
    Write_OLI_Heading_Bookmark(f, 1, 0, "Tragwerk");
    Print_OLI_Text(f, "Bemessung nach Regelwerk\n");
    End_OLI_Para(f);
    Write_OLI_Heading_Bookmark(f, 2, 0, "Querschnittsnachweis");
    for (int i = 1; i <= 6; ++i)
        Print_OLI_Text(f, "Nachweiszeile%d: U = 0.%d  <  1  %s\n", i, i, Get_OLI_Ok());
    End_OLI_Para(f);
    Write_OLI_Heading(f, 2, "Schluss");
    Print_OLI_Text(f, "Ende\n");
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    const std::string pdf = render(oli, &report);
    auto words = pdf_words(pdf);
    for (const char *w : {"Tragwerk", "Regelwerk", "Querschnittsnachweis", "Nachweiszeile1:", "Nachweiszeile6:"})
        EXPECT_EQ(words.count(w), 1u) << w;
    const Word *heading = find_word(words, "Querschnittsnachweis"), *last = find_word(words, "Nachweiszeile6:"),
               *lead = find_word(words, "Regelwerk");
    ASSERT_TRUE(heading && last && lead);
    EXPECT_EQ(heading->page, 2);
    EXPECT_EQ(last->page, 2);
    EXPECT_EQ(lead->page, 2); // the line that leads in the section goes along
    // (the entries of the two headings and of the one after)
    EXPECT_EQ(pdf_outline_pages(pdf), (std::vector<int>{2, 2, 2}));
}

// Two sections of one paragraph that each fit on a page but not below where
// they begin, each beginning in the last quarter of its page: each is laid
// again from a new page, the first staying there when the second goes back
// to the paragraph's start.
TEST_F(Pdf, TwoSectionsOfOneParagraphEachStandWholeOnTheirPage)
{
    NEED_POPPLER();
    std::string oli = dir.File("two.oli");
    FILE *f = fopen(oli.c_str(), "w");
    fill_page(f, 3.0);
    Print_OLI_Text(f, "╬BAbschnittA╬r\n");
    for (int i = 1; i <= 52; ++i)
        Print_OLI_Text(f, "ZeileA%d\n", i);
    Print_OLI_Text(f, "╬BAbschnittB╬r\n");
    for (int i = 1; i <= 50; ++i)
        Print_OLI_Text(f, "ZeileB%d\n", i);
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    auto words = pdf_words(render(oli, &report));
    const struct {
        const char *first, *last;
        int page;
    } sections[] = {{"AbschnittA", "ZeileA52", 2}, {"AbschnittB", "ZeileB50", 3}};
    for (const auto &c : sections) {
        SCOPED_TRACE(c.first);
        const Word *first = find_word(words, c.first), *last = find_word(words, c.last);
        ASSERT_TRUE(first && last);
        EXPECT_EQ(words.count(c.first), 1u);
        EXPECT_EQ(first->page, c.page);
        EXPECT_EQ(last->page, c.page);
    }
    EXPECT_EQ(report.pages, 3);
}

// A section that does not fit below the place where it begins but leaves
// more than a quarter of the page below it is not carried whole to the next
// page (which would leave that room empty): it begins where it stands, its
// heading with its first lines, and goes on to the next page. One that
// begins lower still goes whole to the next page.
TEST_F(Pdf, ASectionGoesWholeToTheNextPageOnlyFromTheLastQuarterOfItsPage)
{
    NEED_POPPLER();
    const struct {
        double room_cm; // left on the first page where the section begins
        int heading_page;
    } cases[] = {{12.0, 1}, {7.5, 1}, {5.0, 2}, {2.0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room_cm);
        std::string oli = dir.File("quarter.oli");
        FILE *f = fopen(oli.c_str(), "w");
        fill_page(f, c.room_cm);
        Write_OLI_Heading(f, 2, "Abschnitt");
        for (int i = 1; i <= 40; ++i)
            Print_OLI_Text(f, "Zeile%d: U = 0.%02d  <  1  %s\n", i, i, Get_OLI_Ok());
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *heading = find_word(words, "Abschnitt"), *first = find_word(words, "Zeile1:"),
                   *second = find_word(words, "Zeile2:"), *last = find_word(words, "Zeile40:");
        ASSERT_TRUE(heading && first && second && last);
        EXPECT_EQ(words.count("Abschnitt"), 1u);
        EXPECT_EQ(heading->page, c.heading_page);
        EXPECT_EQ(first->page, c.heading_page); // the heading keeps its first lines
        EXPECT_EQ(second->page, c.heading_page);
        EXPECT_EQ(last->page, 2);
        EXPECT_EQ(report.pages, 2);
    }
}

// A heading with a line that leads in what follows (it ends with a colon)
// among its first lines, as a check's writer puts them: the heading a
// paragraph of its own, a small line, the lead-in over two lines. Wherever
// the page ends, the heading, the lead-in and the first line it leads in
// stand on one page; the next heading, after them, is not drawn into that
// group.
TEST_F(Pdf, AHeadingAndItsLeadInLineStayWithTheLinesTheyLeadIn)
{
    NEED_POPPLER();
    for (double room = 0.3; room < 3.0; room += 0.1) {
        SCOPED_TRACE(room);
        std::string oli = dir.File("leadin.oli");
        FILE *f = fopen(oli.c_str(), "w");
        fill_page(f, room);
        std::fputs("#SHOWPARA\n0x0\n4\n-1\n ╬HAbschnitt mit Biegung╬r\n#END_OF_TEXT\n0x0\n-1\n\n"
                   "#SHOWPARA\n0x0\n4\n-1\n ╬sNachweis hier╬r\n"
                   " Vorweg gesagt, b = 200.0 mm > 2.73╬/.╬rz = 136.5 mm,  z = 50.0 mm (Abstand des "
                   "Schraubenschwerpunkts vom Rand):\n"
                   " Zeile1 steht hier\n#END_OF_TEXT\n0x0\n-1\n#OLI_YPOS 1 0.114\n\n"
                   "#SHOWPARA\n0x0\n4\n-1\n ╬HFolgeabschnitt╬r\n#END_OF_TEXT\n0x0\n-1\n\n",
                   f);
        Print_OLI_Text(f, "Wieder gesagt:\n");
        for (int i = 1; i <= 30; ++i)
            Print_OLI_Text(f, "Text%d steht hier\n", i);
        End_OLI_Para(f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *heading = find_word(words, "Abschnitt"), *small = find_word(words, "Nachweis"),
                   *lead = find_word(words, "Vorweg"), *lead_end = find_word(words, "Rand):"),
                   *first = find_word(words, "Zeile1"), *next = find_word(words, "Folgeabschnitt"),
                   *next_lead = find_word(words, "Wieder"), *text1 = find_word(words, "Text1"),
                   *text2 = find_word(words, "Text2");
        ASSERT_TRUE(heading && small && lead && lead_end && first && next && next_lead && text1 && text2);
        int k = 0;
        for (const Word *w : {small, lead, lead_end, first})
            EXPECT_EQ(w->page, heading->page) << "word " << k++;
        for (const Word *w : {next_lead, text1, text2})
            EXPECT_EQ(w->page, next->page) << "word " << k++;
    }
}

// A drawing that goes on to the next page takes the place stored before it
// along: the text set beside it (back at that place, with a left margin)
// stands beside it on its page, not on the page before.
TEST_F(Pdf, TextBesideADrawingFollowsItToTheNextPage)
{
    NEED_POPPLER();
    std::string oli = dir.File("beside.oli");
    FILE *f = fopen(oli.c_str(), "w");
    fill_page(f, 1.5); // the drawing of 2.5 cm does not fit
    OLI_storeYPosition(f, 1);
    OLI_setMarginsCM(f, 1, 14.0f, 0.0f);
    sketch(f, 3.0, 2.5, nullptr);
    OLI_restoreYPosition(f, 1);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    Print_OLI_Text(f, "╬HSchnittgrößen im Gelenk╬r (in der Achse)\n");
    Print_OLI_Text(f, "Lk 1: V = 44.58 kN\n");
    End_OLI_Para(f);
    fclose(f);
    OliPdfReport report;
    const std::string pdf = render(oli, &report);
    auto words = pdf_words(pdf);
    const Word *text = find_word(words, "Lk");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->page, 2);
    EXPECT_EQ(pdf_pages(pdf), 2);
}

// A table of title lines alone (the annex tables write the name of each
// standard so) keeps the room of a table below it: the table after it, which
// moves up by the writers' 0.5 cm, stands clear of the title, and a title at
// the foot of a page goes on with the table.
TEST_F(Pdf, TheTitleOfATableStandsClearOfItAndWithIt)
{
    NEED_POPPLER();
    for (int filler = 58; filler <= 66; ++filler) {
        SCOPED_TRACE(filler);
        std::string oli = dir.File("title.oli");
        FILE *f = open_with_lines(oli, filler);
        End_OLI_Para(f);
        fputs("#SHOWTABLE\n0 0 1\n DIN EN 1993-1-1 Titel\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.500\n"
              "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
              " 6.1(1)                                     Teilsicherheitsbeiwerte\n"
              "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen\n"
              "              \xC0\xCE\\M,fi\xCEr   = 1.00                Brand\n#END_OF_TEXT\n",
              f);
        fclose(f);
        OliPdfReport report;
        auto words = pdf_words(render(oli, &report));
        const Word *title = find_word(words, "Titel"), *head = find_word(words, "Kapitel"),
                   *a = find_word(words, "Teilsicherheitsbeiwerte"), *b = find_word(words, "Querschnittsversagen"),
                   *c = find_word(words, "Brand");
        ASSERT_TRUE(title && head && a && b && c);
        EXPECT_EQ(title->page, head->page);
        EXPECT_LT(title->y1, head->y0 + 0.5); // word boxes may touch, never overlap
        // the meanings begin at one column, subscripts or not
        EXPECT_NEAR(b->x0, a->x0, 0.3);
        EXPECT_NEAR(c->x0, a->x0, 0.3);
    }
}

// The numbers of the layout records read the same in every spelling of the
// writers and of lists made by hand, whatever the locale of the process: a
// drawing 2.5 cm below the top of the body (2.2 cm) and 1.5 cm in from the
// left edge of the text (2.5 cm) stands at 4.7 cm and 4.0 cm, also with a
// decimal comma in LC_NUMERIC (the drawing's frame is written in whole
// numbers, which read alike in every locale).
TEST_F(Pdf, LayoutRecordsReadTheirNumbersInEverySpelling)
{
    const struct {
        const char *down, *in;
    } spellings[] = {
        {"2.5", "1.5"},   {"2.500000", "1.500000"}, {"+2.50", "+1.5"},
        {"25e-1", "15E-1"}, {".25e1", "0001.5"},  {"\t2.5", "  1.50"},
    };
    std::vector<std::string> lists;
    for (const auto &s : spellings) {
        lists.push_back(dir.File("numbers" + std::to_string(lists.size()) + ".oli"));
        FILE *f = fopen(lists.back().c_str(), "w");
        fprintf(f, "#OLI_YPOS 1 %s\n#OLI_MARGINS 1 %s 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 2\n -1\n", s.down, s.in);
        fclose(f);
    }
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::unique_ptr<testutil::EnvGuard> locpath;
    for (bool comma : {false, true}) {
        if (comma && !testutil::Use_Comma_Locale(dir, locpath)) {
            std::setlocale(LC_NUMERIC, saved.c_str());
            GTEST_SKIP() << "no locale with a decimal comma can be made here";
        }
        for (size_t k = 0; k < lists.size(); ++k) {
            SCOPED_TRACE(std::string(comma ? "decimal comma, " : "") + spellings[k].down + " / " + spellings[k].in);
            OliPictureArea area{};
            EXPECT_EQ(Host_OLI_Picture_Areas(lists[k].c_str(), &area, 1), 1);
            EXPECT_NEAR(area.top, 4.7, 1e-9);
            EXPECT_NEAR(area.left, 4.0, 1e-9);
            EXPECT_NEAR(area.bottom, 6.7, 1e-9);
            EXPECT_NEAR(area.right, 7.0, 1e-9);
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// A number of the print list reads as strtod reads it in the "C" locale, to
// the last bit and the last character read: the writers' spellings, the
// edges (a lone sign or point, an exponent without digits, hexadecimal,
// infinity, values beyond a double's range) and random decimals.
TEST_F(Pdf, ANumberReadsAsStrtodReadsItInTheCLocale)
{
    std::vector<std::string> texts = {"0",       "-0",      "12",        "-3.25",    "+4.5",     "5.",
                                      ".5",      "1e3",     "1E+3",      "2.5e-1x",  " \t7",     "1-2",
                                      "",        ".",       "-",         "+-1",      "-+1",      "1e",
                                      "1e+",     "e5",      "0x1A",      "-0X1p3",   "inf",      "-Infinity",
                                      "nan",     "1e400",   "-1e400",    "1e-400",   "4e-320",   "0.1",
                                      "1,5",     "9007199254740993", "0.30000000000000004", "1.7976931348623157e308"};
    std::mt19937 random(1797379200u);
    for (int k = 0; k < 2000; ++k) {
        char buf[64];
        const double mantissa = std::uniform_real_distribution<double>(-1000.0, 1000.0)(random);
        const int digits = (int)(random() % 18);
        snprintf(buf, sizeof buf, k % 2 ? "%.*f" : "%.*e", digits, mantissa * std::pow(10.0, (int)(random() % 40) - 20));
        texts.push_back(buf);
    }
    for (const std::string &text : texts) {
        SCOPED_TRACE("«" + text + "»");
        char *strtod_end;
        const double expected = strtod(text.c_str(), &strtod_end);
        const char *end;
        const double got = oli_pdf::read_number(text.c_str(), &end);
        EXPECT_EQ(end - text.c_str(), strtod_end - text.c_str());
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " against " << expected;
    }
}


// The fragments of a line in short: W(b) word (b: bold), B<n> blanks, T tab,
// L/R rule or fill with its four values.
std::string fragments_of(const std::vector<oli_pdf::Frag> &frags)
{
    std::string s;
    char buf[96];
    for (const oli_pdf::Frag &f : frags) {
        switch (f.kind) {
        case oli_pdf::Frag::WORD:
            s += (f.span.font & oli_pdf::FONT_BOLD) ? "Wb'" : "W'";
            s += f.text + "'";
            break;
        case oli_pdf::Frag::BLANK:
            s += 'B';
            s += std::to_string(f.blanks);
            break;
        case oli_pdf::Frag::TAB:
            s += "T";
            break;
        default:
            snprintf(buf, sizeof buf, "%c(%g %g %g %g %u)", f.kind == oli_pdf::Frag::RULE ? 'L' : 'R', f.v[0], f.v[1],
                     f.v[2], f.v[3], f.fill);
            s += buf;
        }
        s += ' ';
    }
    return s;
}

// Lines split into words, blanks, tabs and rules, each into a list of its
// own and all into one list that still holds the fragments of the line
// before (a longer line first): the same fragments either way.
TEST(PdfMarkup, LinesSplitTheSameIntoAFreshOrAUsedList)
{
    const std::string long_group = std::string("\xCE{L").append(140, ' ').append("0 0.5 0.75 0.1 0.2}");
    const struct {
        std::string line, frags;
    } cases[] = {
        {"ab  cd", "W'ab' B2 W'cd' "},
        {" \t x", "B3 W'x' "},
        {"a\xCE" "bb c", "W'a' Wb'b' B1 Wb'c' "},
        {"a\xCE" "bb\xCEr" "c", "W'a' Wb'b' W'c' "},
        {"x\xCEty", "W'x' T W'y' "},
        {"\xCE{L 0 0.1 0.9 0 1}x", "L(0.1 0.9 0 1 0) W'x' "},
        {long_group + "y", "L(0.5 0.75 0.1 0.2 0) W'y' "},
        {std::string(300, 'q'), std::string("W'").append(300, 'q').append("' ")},
        {"", ""},
    };
    std::vector<oli_pdf::Frag> used;
    unsigned colour = oli_pdf::BLACK;
    const std::string longest = std::string("a b c d e f g h i j k l m n o p q r s t \xCE{L 0 0.2 0.3 0.4 0.6}").append(40, 'z');
    for (const auto &c : cases) {
        std::vector<oli_pdf::Frag> fresh;
        oli_pdf::parse_markup(c.line.data(), c.line.size(), false, colour, fresh);
        EXPECT_EQ(fragments_of(fresh), c.frags) << c.line;
        oli_pdf::parse_markup(longest.data(), longest.size(), false, colour, used);
        oli_pdf::parse_markup(c.line.data(), c.line.size(), false, colour, used);
        EXPECT_EQ(fragments_of(used), c.frags) << c.line;
    }
}

// A paragraph's height as the renderer lays it out: a line as wide as the
// body breaks by the widths of its font, not by its count of characters
// (80 characters of words of "i" stay on one line, of "W" take two); two
// lines take twice one.
TEST(ParagraphHeight, LinesBreakByTheWidthsOfTheFont)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    std::string narrow = " ", wide = " ";
    for (int i = 0; i < 16; ++i) {
        narrow += "iiii ";
        wide += "WWWW ";
    }
    const char *one[] = {" Vorbemerkungen"}, *two[] = {" Vorbemerkungen", " kurz"};
    const char *with_narrow[] = {" Vorbemerkungen", narrow.c_str()}, *with_wide[] = {" Vorbemerkungen", wide.c_str()};
    const double h1 = Host_OLI_Paragraph_Height_CM(one, 1), h2 = Host_OLI_Paragraph_Height_CM(two, 2);
    ASSERT_GT(h1, 0.3);
    const double line = h2 - h1;
    EXPECT_NEAR(line, 0.38, 0.03);  // 9 pt at 1.2 times
    EXPECT_NEAR(Host_OLI_Paragraph_Height_CM(with_narrow, 2), h2, 1e-9);
    EXPECT_NEAR(Host_OLI_Paragraph_Height_CM(with_wide, 2), h2 + line, 1e-9);
    // what cannot be a paragraph's line is refused
    const char *broken[] = {" zwei\nZeilen"};
    EXPECT_LT(Host_OLI_Paragraph_Height_CM(broken, 1), 0.0);
    EXPECT_LT(Host_OLI_Paragraph_Height_CM(nullptr, 1), 0.0);
}

} } // namespace pdf_test
