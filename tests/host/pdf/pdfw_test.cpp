// The host's PDF writer: drawings against cairo's pixels of the same calls,
// texts read back with poppler's tools (words, places, embedded subsets),
// advances against the font's own metrics, and write failures.
#include "host/pdf/hostpdfw.h"

#include "host/pdf/hostpdf.h"
#include "host/hostproc.h"

#include "tests/testutil.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <csignal>
#include <dirent.h>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace pdfw_test { namespace {

namespace {

// A UTF-8 text of the test source (plain literals are code page 850 bytes here).
std::string U(const char8_t *s)
{
    return reinterpret_cast<const char *>(s);
}

bool have_poppler()
{
    return access("/usr/bin/pdftotext", X_OK) == 0 && access("/usr/bin/pdftoppm", X_OK) == 0 &&
           access("/usr/bin/pdffonts", X_OK) == 0;
}

#define NEED_POPPLER()                                                                                                 \
    if (!have_poppler())                                                                                               \
    GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)"

// Runs a shell command line with a time limit; its exit code, -1 when it
// did not end normally.
int run(const std::string &command) { return testutil::Run_Limited(command, 60); }

// One page of width x height points drawn by draw, written to path.
bool write_page(const std::string &path, double width, double height, const std::function<void(HostDraw &)> &draw)
{
    PdfWriter pdf;
    if (!pdf.open(path.c_str()))
        return false;
    pdf.set_info(U(u8"Prüfung").c_str(), "test");
    pdf.begin_page(width, height);
    draw(pdf);
    pdf.end_page();
    return pdf.finish();
}

struct Word {
    std::string text;
    double x1, y1, x2, y2;
};

// The words of page 1 with their boxes, as poppler finds them.
std::vector<Word> words_of(const std::string &pdf)
{
    EXPECT_EQ(run("pdftotext -bbox -enc UTF-8 '" + pdf + "' '" + pdf + ".html'"), 0);
    std::string html = testutil::File_Text(pdf + ".html");
    std::vector<Word> out;
    std::regex word("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back(Word{(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return out;
}

// Pixels of an image surface as 0xRRGGBB, row by row.
std::vector<uint32_t> pixels_of(cairo_surface_t *s, int *width, int *height)
{
    std::vector<uint32_t> px;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        return px;
    cairo_surface_flush(s);
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const unsigned char *d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x)
            px.push_back(*(const uint32_t *)(d + y * stride + 4 * x) & 0xFFFFFF);
    return px;
}

// Page 1 of a PDF as poppler draws it at dpi.
std::vector<uint32_t> poppler_pixels(const std::string &pdf, int dpi, int *width, int *height)
{
    EXPECT_EQ(run("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f 1 -l 1 '" + pdf + "' '" + pdf + "-p'"),
              0);
    cairo_surface_t *s = cairo_image_surface_create_from_png((pdf + "-p.png").c_str());
    std::vector<uint32_t> px = pixels_of(s, width, height);
    cairo_surface_destroy(s);
    return px;
}

// The same calls drawn by cairo on a white image of width x height.
std::vector<uint32_t> cairo_pixels(int width, int height, const std::function<void(HostDraw &)> &draw)
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
        HostCairoDraw d(cr);
        draw(d);
    }
    cairo_destroy(cr);
    int w = 0, h = 0;
    std::vector<uint32_t> px = pixels_of(s, &w, &h);
    cairo_surface_destroy(s);
    return px;
}

int channel_gap(uint32_t a, uint32_t b)
{
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(gap, abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)));
    return gap;
}

struct PdfWriterTest : ::testing::Test {
    testutil::TempDir dir{"pdfw"};
};

} // namespace

// Fills, strokes with caps and dashes, arcs, an even-odd hole, a clip and a
// turned line: poppler's picture of the PDF is cairo's picture of the same
// calls, up to the shading of edges.
TEST_F(PdfWriterTest, DrawingsLookAsCairoDrawsTheSameCalls)
{
    NEED_POPPLER();
    auto scene = [](HostDraw &d) {
        d.set_rgb(0.9, 0, 0);
        d.rectangle(10, 10, 60, 30);
        d.fill();
        d.set_rgb(0, 0, 0.8);
        d.set_line_width(4);
        d.set_line_cap(HOST_CAP_ROUND);
        d.move_to(90, 20);
        d.line_to(180, 20);
        d.line_to(180, 60);
        d.stroke();
        d.save();
        const double dash[2] = {10, 6};
        d.set_dash(dash, 2, 0);
        d.set_line_cap(HOST_CAP_BUTT);
        d.set_line_width(3);
        d.move_to(10, 80);
        d.line_to(190, 80);
        d.stroke();
        d.restore();
        // a ring: even-odd leaves the hole white
        d.set_rgb(0, 0.5, 0);
        d.set_even_odd(true);
        d.rectangle(10, 100, 80, 80);
        d.rectangle(30, 120, 40, 40);
        d.fill();
        d.set_even_odd(false);
        // a quarter pie and a whole circle
        d.set_rgb(0.5, 0, 0.5);
        d.move_to(140, 140);
        d.arc(140, 140, 40, 0, M_PI / 2);
        d.close_path();
        d.fill();
        d.set_line_width(2);
        d.new_sub_path();
        d.arc(140, 140, 25, 0, 2 * M_PI);
        d.stroke();
        // a clip cuts a large fill down to its rectangle
        d.save();
        d.rectangle(100, 95, 30, 10);
        d.clip();
        d.set_rgb(0, 0, 0);
        d.rectangle(0, 0, 200, 200);
        d.fill();
        d.restore();
        // a line turned by 30 degrees around (20, 190)
        d.save();
        d.translate(20, 190);
        d.rotate(-M_PI / 6);
        d.set_line_width(2);
        d.move_to(0, 0);
        d.line_to(60, 0);
        d.stroke();
        d.restore();
    };
    const std::string pdf = dir.File("scene.pdf");
    ASSERT_TRUE(write_page(pdf, 200, 200, scene));
    int w = 0, h = 0;
    std::vector<uint32_t> got = poppler_pixels(pdf, 72, &w, &h);
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 200);
    std::vector<uint32_t> want = cairo_pixels(200, 200, scene);
    int inked = 0, wrong = 0;
    for (size_t k = 0; k < want.size(); ++k) {
        inked += want[k] != 0xFFFFFF;
        wrong += channel_gap(got[k], want[k]) > 128;
    }
    EXPECT_GT(inked, 8000); // the scene covers a good part of the page
    EXPECT_LT(wrong, 40) << "of " << inked << " inked pixels";
}

// Words in several faces come back whole, at the place they were set: the
// start where it was asked for, the end at the sum of the font's advances
// (DejaVu Sans: P 1235, O 1612, S 1300, '.' 651 units of 2048).
TEST_F(PdfWriterTest, WordsComeBackWithTheirTextAndPlaces)
{
    NEED_POPPLER();
    struct Case {
        std::string text;
        int face;
        double x, y, size;
    } cases[] = {
        {"POS.", 0, 72.0, 100.0, 8.0},
        {U(u8"Trägeranschluss"), HOST_FACE_BOLD, 72.5, 130.25, 12.0},
        {U(u8"Schweißnähte"), HOST_FACE_ITALIC, 300.125, 130.25, 9.0},
        {U(u8"└≤Σ½"), HOST_FACE_MONO, 72.0, 200.0, 10.0},
        {U(u8"Nachweis:"), HOST_FACE_MONO | HOST_FACE_BOLD | HOST_FACE_ITALIC, 200.0, 260.0, 8.5},
    };
    const std::string pdf = dir.File("words.pdf");
    PdfWriter measure;
    ASSERT_TRUE(write_page(pdf, 595, 842, [&](HostDraw &d) {
        for (const Case &c : cases)
            d.text_run(c.x, c.y, c.face, c.size, 0x000000, c.text.data(), c.text.size());
        d.flush_text();
    }));
    std::vector<Word> words = words_of(pdf);
    ASSERT_EQ(words.size(), std::size(cases));
    for (size_t k = 0; k < words.size(); ++k) {
        const Case &c = cases[k];
        EXPECT_EQ(words[k].text, c.text);
        EXPECT_NEAR(words[k].x1, c.x, 0.01) << c.text;
        EXPECT_NEAR(words[k].x2, c.x + measure.advance(c.face, c.text.data(), c.text.size()) * c.size, 0.01)
            << c.text;
        EXPECT_LT(words[k].y1, c.y);
        EXPECT_GT(words[k].y2, c.y);
    }
    EXPECT_NEAR(words[0].x2 - words[0].x1, (1235 + 1612 + 1300 + 651) * 8.0 / 2048, 0.01);
    // every face used is embedded once, as a subset with its map to Unicode
    ASSERT_EQ(run("pdffonts '" + pdf + "' > '" + pdf + ".fonts'"), 0);
    std::vector<std::string> lines = testutil::Lines_Of(testutil::File_Text(pdf + ".fonts"));
    int faces = 0;
    for (const std::string &line : lines)
        if (std::regex_search(line, std::regex("^[A-Z]{6}\\+DejaVuSans"))) {
            ++faces;
            EXPECT_TRUE(std::regex_search(line, std::regex("CID TrueType +Identity-H +yes yes yes"))) << line;
        }
    EXPECT_EQ(faces, 5);
    if (access("/usr/bin/qpdf", X_OK) == 0) {
        EXPECT_EQ(run("qpdf --check '" + pdf + "' >/dev/null"), 0);
    }
}

// A composite glyph (Ä is A and a diaeresis) keeps its parts in the subset:
// it has the ink of the A and more.
TEST_F(PdfWriterTest, CompositeGlyphsKeepTheirParts)
{
    NEED_POPPLER();
    auto ink = [&](const std::string &text) {
        const std::string pdf = dir.File("glyph.pdf");
        EXPECT_TRUE(write_page(pdf, 100, 100, [&](HostDraw &d) {
            d.text_run(10, 80, 0, 60, 0x000000, text.data(), text.size());
            d.flush_text();
        }));
        int w = 0, h = 0, n = 0;
        for (uint32_t p : poppler_pixels(pdf, 72, &w, &h))
            n += (p & 255) < 128;
        return n;
    };
    const int plain = ink("A");
    EXPECT_GT(plain, 200);
    for (const char8_t *text : {u8"Ä", u8"Å"})
        EXPECT_GT(ink(U(text)), plain + 20) << U(text);
}

// A text wholly outside the clip is left out; one that reaches into it stays.
// Turned upwards, a text's ascent lies to its left: "away" would reach into
// the clip unturned.
TEST_F(PdfWriterTest, TextOutsideTheClipIsLeftOut)
{
    NEED_POPPLER();
    const std::string pdf = dir.File("clip.pdf");
    ASSERT_TRUE(write_page(pdf, 300, 300, [&](HostDraw &d) {
        d.save();
        d.rectangle(100, 100, 100, 100);
        d.clip();
        d.set_font(0, 10);
        const struct {
            const char *text;
            double x, y, angle;
        } texts[] = {{"inside", 120, 150, 0}, {"left", 20, 150, 0},     {"below", 120, 250, 0},
                     {"edge", 190, 150, 0},   {"turned", 105, 150, -M_PI / 2}, {"away", 90, 150, -M_PI / 2}};
        for (const auto &t : texts) {
            d.save();
            d.translate(t.x, t.y);
            d.rotate(t.angle);
            d.move_to(0, 0);
            d.show_text(t.text);
            d.restore();
        }
        d.restore();
    }));
    std::string found;
    for (const Word &w : words_of(pdf))
        found += w.text + " ";
    for (const char *kept : {"inside", "edge", "turned"})
        EXPECT_NE(found.find(kept), std::string::npos) << kept << " in " << found;
    for (const char *left_out : {"left", "below", "away"})
        EXPECT_EQ(found.find(left_out), std::string::npos) << left_out << " in " << found;
}

// The advance of a text is the sum of the font's advances scaled by the size:
// what cairo measures with unhinted metrics, which the layout uses.
TEST(PdfWriterAdvance, IsCairosUnhintedAdvance)
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    cairo_t *cr = cairo_create(s);
    cairo_font_options_t *o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    PdfWriter pdf;
    const std::string texts[] = {"POS. 1:  Typisierter", U(u8"Schweißnähte ≤ 1,0"), U(u8"└M2 = 1.25 ▓ Σ"), "Lk 10000"};
    for (int face = 0; face < HOST_FACES; ++face)
        for (double size : {7.65, 8.0, 9.0, 12.5})
            for (const std::string &t : texts) {
                cairo_select_font_face(cr, face & HOST_FACE_MONO ? "DejaVu Sans Mono" : "DejaVu Sans",
                                       face & HOST_FACE_ITALIC ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                       face & HOST_FACE_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, size);
                cairo_text_extents_t e;
                cairo_text_extents(cr, t.c_str(), &e);
                EXPECT_NEAR(pdf.advance(face, t.data(), t.size()) * size, e.x_advance, 1e-9)
                    << "face " << face << " size " << size << " " << t;
            }
    cairo_font_options_destroy(o);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// A file that cannot be created or written (a full disk) is reported.
TEST_F(PdfWriterTest, FailedWritesAreReported)
{
    PdfWriter missing;
    EXPECT_FALSE(missing.open(dir.File("no/such/folder.pdf").c_str()));
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    PdfWriter full;
    ASSERT_TRUE(full.open("/dev/full"));
    full.begin_page(100, 100);
    full.text_run(10, 50, 0, 10, 0, "full", 4);
    full.end_page();
    EXPECT_FALSE(full.finish());
}

// The renderer on a disk that fills up while it writes (a file size limit
// in a child process): the rendering fails with its reason, the PDF that was
// there is left as it was and no temporary file stays behind.
TEST_F(PdfWriterTest, FullDiskLeavesTheOldPdfAndNoTemporaryFile)
{
    const std::string pdf = dir.File("list.pdf");
    const std::string old = "%PDF-1.4 an older rendering\n";
    {
        FILE *f = fopen(pdf.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(old.c_str(), f);
        fclose(f);
    }
    const std::string list = testutil::Fixture_Path("oli/boltgroup.oli");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead
        struct rlimit limit = {8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        OliPdfReport report{};
        WriteResult r = Host_Render_OLI_PDF(list.c_str(), pdf.c_str(), &report);
        _exit(r == WRITE_FAILED && std::string(report.error) == "PDF kann nicht geschrieben werden" ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(Host_Wait_Tool((int)pid, 60000, &status), HOST_WAIT_ENDED);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testutil::File_Text(pdf), old);
    int files = 0;
    if (DIR *d = opendir(dir.path.c_str())) {
        while (dirent *e = readdir(d))
            files += e->d_name[0] != '.';
        closedir(d);
    }
    EXPECT_EQ(files, 1);
    // without the limit the same list is written
    OliPdfReport report{};
    EXPECT_EQ(Host_Render_OLI_PDF(list.c_str(), pdf.c_str(), &report), WRITE_OK) << report.error;
    EXPECT_GT(testutil::File_Text(pdf).size(), 8192u);
}

} } // namespace pdfw_test
