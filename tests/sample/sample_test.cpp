// The sample run of scripts/run-sample.sh: the program refreshes a copy of
// the sample project in batch mode as the script does, and the print list
// (and, where pdftotext is installed, its PDF) holds the typed connection's
// headings and verdicts in order. The samples of the other connection types
// (scripts/sample/entries) are rendered with their drawings clear of the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/stat.h>

#include "host/pdf/hostpdf.h"
#include "host/hosttext.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sample_test { namespace {

namespace {

// Runs a shell command line with a time limit; its exit code, -1 when it
// did not end normally.
int run(const std::string &command) { return testutil::Run_Limited(command, 300); }

// The positions of the texts in order; fails at the first one missing.
void expect_in_order(const std::string &text, const std::vector<std::string> &parts)
{
    size_t at = 0;
    for (const std::string &p : parts) {
        size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "\"" << p << "\" missing after position " << at << " in:\n" << text;
        at = found + p.size();
    }
}

TEST(SampleRun, RefreshWritesTheVerdictsOfTheSampleProject)
{
    testutil::TempDir project{"sample"};
    ASSERT_FALSE(project.path.empty());
    for (const char *name : {"TYP1_01.INP", "TYP1_01.TXT"})
        std::filesystem::copy_file(std::string(STAHL_SOURCE_DIR "/scripts/sample/") + name, project.File(name));
    const std::string build = STAHL_BINARY_DIR;
    const std::string env = "EXEC='" + build + "' DATA='" + build + "/data' DRAM='" + project.path + "' TEMP='" +
                            project.path + "' STAHL_EC3_PRIVATE= ";
    ASSERT_EQ(run("sh -c \"cd '" + project.path + "' && " + env + "'" + build +
                  "/stahl_ec3' TYP1 1 1 1 -refresh\""),
              1);
    const std::string list = testutil::File_Text(project.File("TYP1_01.OLI"));
    // Head, preface with the catalogue entry and the loads, then each load
    // combination's checks with its verdict.
    expect_in_order(list, {"#CONTENTS", " POS. 1:", "Typisierter Stirnplattenanschluss", "Typisierter IS-Anschluss",
                           "123: ", "HE300A", "Lk 1", "Lk 2", "Lk 3", "Datencheck", "Lk 1", "╬Hok", "Lk 2", "╬Hok",
                           "Lk 3", "╬Hok"});
    EXPECT_EQ(list.find("nicht ok"), std::string::npos);
    EXPECT_EQ(list.find("nicht gew"), std::string::npos);
    EXPECT_EQ(list.find("Fehler"), std::string::npos);

    if (run("sh -c 'command -v pdftotext >/dev/null'") != 0)
        return; // without poppler's pdftotext the PDF is not read back
    const std::string pdf = project.File("TYP1_01.pdf");
    ASSERT_EQ(run("'" + build + "/olipdf' '" + project.File("TYP1_01.OLI") + "' '" + pdf + "' >/dev/null"), 0);
    const std::string text_file = project.File("TYP1_01.txt");
    ASSERT_EQ(run("pdftotext -layout '" + pdf + "' '" + text_file + "'"), 0);
    expect_in_order(testutil::File_Text(text_file),
                    {"Typisierter IS-Anschluss", "HE300A", "Datencheck", "Lk 1", "ok", "Lk 2", "ok", "Lk 3", "ok"});
}

// A project folder with the sample's position text (or the bytes of title
// as its position text) and the given input file, refreshed in batch mode;
// the program's exit code.
int refresh_project(const testutil::TempDir &project, const std::string &input, const std::string &title = "")
{
    std::filesystem::copy_file(input, project.File("TYP1_01.INP"));
    if (title.empty())
        std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    else
        std::ofstream(project.File("TYP1_01.TXT"), std::ios::binary) << title;
    const std::string build = STAHL_BINARY_DIR;
    const std::string env = "EXEC='" + build + "' DATA='" + build + "/data' DRAM='" + project.path + "' TEMP='" +
                            project.path + "' STAHL_EC3_PRIVATE= ";
    return run("sh -c \"cd '" + project.path + "' && " + env + "'" + build + "/stahl_ec3' TYP1 1 1 1 -refresh\"");
}

// A position text written with Windows line ends: neither the print list's
// head nor the plot file's title keeps the carriage return, and the plot
// file states the sketch's own scale, as the print list labels it (the
// sample's sketches at 1:7).
TEST(SampleRun, WindowsLineEndsOfThePositionTextAndThePlotFilesScale)
{
    testutil::TempDir project{"crlf"};
    ASSERT_FALSE(project.path.empty());
    ASSERT_EQ(refresh_project(project, STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP",
                              "1: Typisierter Stirnplattenanschluss\r\n"),
              1);
    const std::string list = testutil::File_Text(project.File("TYP1_01.OLI"));
    EXPECT_NE(list.find("Typisierter Stirnplattenanschluss\n"), std::string::npos);
    EXPECT_EQ(list.find('\r'), std::string::npos);
    EXPECT_NE(list.find("Ma\xE1stab 1:7.0"), std::string::npos);
    const std::string plot = testutil::File_Text(project.File("TYP10001.SPF"));
    EXPECT_NE(plot.find("\n1:  Typisierter Stirnplattenanschluss (HT)\n"), std::string::npos) << plot.substr(0, 80);
    EXPECT_EQ(plot.find('\r'), std::string::npos);
    EXPECT_NE(plot.find("\n 0 \xAE" "1:7\xAF 7000 0 "), std::string::npos);
}

// The print list without the texts of its drawings (graphic records that
// hold a text between « and », and the prepared sketches): laid out the
// same, its PDF holds the page's own text alone.
std::string without_drawing_texts(const std::string &list)
{
    std::string out;
    bool in_drawing = false;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        end = end == std::string::npos ? list.size() : end + 1;
        const std::string line = list.substr(at, end - at);
        at = end;
        if (line.rfind("#SHOWGRAFIC", 0) == 0)
            in_drawing = true;
        else if (in_drawing && line.rfind(" -1", 0) == 0 && line.find_first_not_of(" -1\r\n") == std::string::npos)
            in_drawing = false;
        if (in_drawing && (line.find('\xAE') != std::string::npos || line.rfind("27 ", 0) == 0))
            continue;
        out += line;
    }
    return out;
}

struct WordBox {
    int page;
    double left, top, right, bottom; // cm from the page's top left
    std::string text;
};

// The words of a PDF with their boxes (pdftotext -bbox-layout).
std::vector<WordBox> pdf_words(const std::string &pdf)
{
    const std::string html = pdf + ".html";
    EXPECT_EQ(run("pdftotext -bbox-layout '" + pdf + "' '" + html + "'"), 0);
    const std::string text = testutil::File_Text(html);
    std::vector<WordBox> words;
    const double cm_per_pt = 2.54 / 72.0;
    int page = 0;
    std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].length() == 0) {
            page++;
            continue;
        }
        words.push_back(WordBox{page, std::stod((*it)[1]) * cm_per_pt, std::stod((*it)[2]) * cm_per_pt,
                                std::stod((*it)[3]) * cm_per_pt, std::stod((*it)[4]) * cm_per_pt, (*it)[5]});
    }
    return words;
}

struct TypedSample {
    const char *name;  // the input file under scripts/sample/
    const char *title; // the print list's heading of the type
};

// Every typed connection's print list keeps its text off its drawings: the
// drawings take the room the print list gives them and the text goes on
// below or beside them. Page 1 of each goes into the gallery.
TEST(SampleRun, TextOfEveryTypeStandsClearOfItsDrawings)
{
    if (run("sh -c 'command -v pdftotext >/dev/null'") != 0)
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)";
    const TypedSample samples[] = {{"entries/IS-123.INP", "Typisierter IS-Anschluss"},
                                   {"entries/IW-155.INP", "Typisierter IW-Anschluss"},
                                   {"entries/IG-242.INP", "Typisierter IG-Anschluss"},
                                   {"entries/IK-302.INP", "Typisierter IK-Anschluss"}};
    const std::string gallery = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(gallery.c_str(), 0755);
    for (const TypedSample &sample : samples) {
        SCOPED_TRACE(sample.name);
        testutil::TempDir project{"typed"};
        ASSERT_FALSE(project.path.empty());
        ASSERT_EQ(refresh_project(project, std::string(STAHL_SOURCE_DIR "/scripts/sample/") + sample.name), 1);
        const std::string list = project.File("TYP1_01.OLI");
        const std::string text = testutil::File_Text(list);
        EXPECT_NE(text.find(sample.title), std::string::npos);
        EXPECT_EQ(text.find("nicht ok"), std::string::npos);

        // the drawings as the renderer places them: the sketch and its sections
        // stand on page 1
        OliPictureArea areas[64];
        const int n = Host_OLI_Picture_Areas(list.c_str(), areas, 64);
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 64);
        EXPECT_EQ(areas[0].page, 1);

        // the page's own text, without the drawings' labels, laid out the same
        const std::string bare = project.File("bare.OLI");
        std::ofstream(bare, std::ios::binary) << without_drawing_texts(text);
        OliPictureArea bare_areas[64];
        ASSERT_EQ(Host_OLI_Picture_Areas(bare.c_str(), bare_areas, 64), n);
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(bare_areas[k].top, areas[k].top) << "drawing " << k;
        const std::string pdf = project.File("bare.pdf");
        ASSERT_EQ(Host_Render_OLI_PDF(bare.c_str(), pdf.c_str(), nullptr), WRITE_OK);
        const std::vector<WordBox> words = pdf_words(pdf);
        ASSERT_GT(words.size(), 100u);
        // a word box is the font's full height: it may reach 0.05 cm into
        // the gap that a drawing leaves above and below itself
        const double slack = 0.05;
        int overlaps = 0;
        for (const WordBox &w : words)
            for (int k = 0; k < n; ++k) {
                const OliPictureArea &a = areas[k];
                if (w.page == a.page && w.left < a.right - slack && w.right > a.left + slack &&
                    w.top < a.bottom - slack && w.bottom > a.top + slack) {
                    ADD_FAILURE() << "\"" << w.text << "\" on page " << w.page << " at " << w.left << ", " << w.top
                                  << " cm lies on drawing " << k << " (" << a.left << ", " << a.top << " to "
                                  << a.right << ", " << a.bottom << ")";
                    overlaps++;
                }
            }
        EXPECT_EQ(overlaps, 0);

        std::string name = sample.name;
        name = name.substr(name.find('/') + 1, name.size() - name.find('/') - 5);
        const std::string png = gallery + "/typed-" + name + "-page1.png";
        std::remove(png.c_str());
        ASSERT_EQ(Host_Render_OLI_Page_PNG(list.c_str(), 1, png.c_str(), 40.0, nullptr), WRITE_OK);
        struct stat st;
        EXPECT_EQ(stat(png.c_str(), &st), 0);
    }
}

// The input of a sample in another results mode (the print options' fifth
// field), or, with capacity set, with no loads: the program then searches the
// connection's capacity.
std::string sample_variant(const std::string &input, int results_mode, bool capacity)
{
    std::string text = testutil::File_Text(input);
    const std::string options = " 1 0 1 1 1 7.000000";
    const size_t at = text.find(options);
    EXPECT_NE(at, std::string::npos) << input;
    if (at != std::string::npos)
        text.replace(at, options.size(), " 1 0 1 1 " + std::to_string(results_mode) + " 7.000000");
    if (capacity) {
        // the load table: " 1" (version), " mode n 0", then 2 n rows of a name and its forces
        const size_t head = text.find("\n 1\n 1 ");
        EXPECT_NE(head, std::string::npos) << input;
        if (head != std::string::npos) {
            const size_t line = head + 4, line_end = text.find('\n', line);
            const int n = std::stoi(text.substr(line + 3, line_end - line - 3));
            size_t end = line_end;
            for (int i = 0; i < 4 * n; ++i)
                end = text.find('\n', end + 1);
            text.replace(line, end - line, " 3 0 0");
        }
    }
    return text;
}

// The drawings of every typed connection in the standard and the detailed
// mode and in a capacity search: each label (a word of the PDF on a drawing)
// lies wholly inside its drawing's frame, and no two labels of a drawing
// overlap. The texts of dimensions, cut lines, parts and the legend are
// placed by the sketch writers; the renderer draws them where they say.
TEST(SampleRun, SketchLabelsStandInsideTheirFramesAndClearOfEachOther)
{
    if (run("sh -c 'command -v pdftotext >/dev/null'") != 0)
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)";
    struct Variant {
        const char *name;
        int mode;
        bool capacity;
    } variants[] = {
        {"IS-123", 1, false}, {"IS-123", 2, false}, {"IS-123", 1, true}, {"IW-155", 1, false},
        {"IW-155", 2, false}, {"IW-155", 1, true},  {"IG-242", 1, false}, {"IG-242", 2, false},
        {"IG-242", 1, true},  {"IK-302", 1, false}, {"IK-302", 2, false}, {"IK-302", 1, true},
        // one-row end plates and a large one with a normal force (tests/fixtures/typed)
        {"IS-344", 1, false}, {"IS-345", 1, false}, {"IS-350", 2, false}, {"IS-72-NV", 1, false},
        {"IS-72-NV", 2, false},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(std::string(v.name) + " mode " + std::to_string(v.mode) + (v.capacity ? " capacity" : ""));
        testutil::TempDir project{"labels"};
        ASSERT_FALSE(project.path.empty());
        const std::string input = project.File("variant.INP");
        std::string source = std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + v.name + ".INP";
        if (!std::filesystem::exists(source))
            source = std::string(STAHL_FIXTURES "/typed/") + v.name + ".INP";
        std::ofstream(input, std::ios::binary) << sample_variant(source, v.mode, v.capacity);
        ASSERT_EQ(refresh_project(project, input), 1);
        const std::string list = project.File("TYP1_01.OLI");
        OliPictureArea areas[64];
        const int n = Host_OLI_Picture_Areas(list.c_str(), areas, 64);
        ASSERT_GE(n, 3); // the sketch, A-A and B-B at least
        ASSERT_LE(n, 64);
        const std::string pdf = project.File("TYP1_01.pdf");
        ASSERT_EQ(Host_Render_OLI_PDF(list.c_str(), pdf.c_str(), nullptr), WRITE_OK);
        const std::vector<WordBox> words = pdf_words(pdf);
        // the labels of each drawing: the words whose middle lies on it
        std::vector<std::vector<WordBox>> labels(n);
        for (const WordBox &w : words)
            for (int k = 0; k < n; ++k) {
                const OliPictureArea &a = areas[k];
                const double mx = (w.left + w.right) / 2, my = (w.top + w.bottom) / 2;
                if (w.page == a.page && mx > a.left && mx < a.right && my > a.top && my < a.bottom)
                    labels[k].push_back(w);
            }
        int labelled = 0;
        // word boxes are the font's advance and its full height, ascent and
        // descent beyond the letters: a little slack along, more across
        const double slack = 0.03, rise = 0.1;
        for (int k = 0; k < n; ++k) {
            const OliPictureArea &a = areas[k];
            labelled += labels[k].empty() ? 0 : 1;
            for (size_t i = 0; i < labels[k].size(); ++i) {
                const WordBox &w = labels[k][i];
                EXPECT_TRUE(w.left >= a.left - slack && w.right <= a.right + slack && w.top >= a.top - rise &&
                            w.bottom <= a.bottom + rise)
                    << "\"" << w.text << "\" (" << w.left << ", " << w.top << " to " << w.right << ", " << w.bottom
                    << ") runs out of drawing " << k << " (" << a.left << ", " << a.top << " to " << a.right << ", "
                    << a.bottom << ") on page " << a.page;
                for (size_t j = i + 1; j < labels[k].size(); ++j) {
                    const WordBox &o = labels[k][j];
                    const double dx = std::min(w.right, o.right) - std::max(w.left, o.left);
                    const double dy = std::min(w.bottom, o.bottom) - std::max(w.top, o.top);
                    EXPECT_FALSE(dx > slack && dy > rise)
                        << "\"" << w.text << "\" and \"" << o.text << "\" overlap on drawing " << k << " of page "
                        << a.page << " at " << w.left << ", " << w.top << " cm";
                }
            }
        }
        EXPECT_GE(labelled, 3); // the check looked at labelled drawings
    }
}

// A UTF-8 text of the test source (plain literals are code page 850 bytes here).
std::string U(const char8_t *s)
{
    return reinterpret_cast<const char *>(s);
}

// The input file of a sample with the print options' results mode set (the
// fifth field of the line after the options' version 7).
std::string with_results_mode(const std::string &input, int mode)
{
    std::string text = testutil::File_Text(input);
    const size_t at = text.find("\n 7\n");
    EXPECT_NE(at, std::string::npos) << input;
    if (at == std::string::npos)
        return text;
    size_t field = at + 4;
    for (int k = 0; k < 4; ++k)
        field = text.find(' ', field + 1);
    text[field + 1] = (char)('0' + mode);
    return text;
}

// A line of a PDF page: its words left to right.
struct PdfLine {
    int page;
    double top, bottom;
    std::vector<WordBox> words;
    std::string joined; // the words without blanks
};

// The lines of the words, each line of the page's body (not the head or the
// foot) once, top to bottom.
std::vector<PdfLine> pdf_lines(const std::vector<WordBox> &words)
{
    std::vector<PdfLine> lines;
    for (const WordBox &w : words) {
        if (w.top < 2.0 || w.top > 27.2)
            continue; // the page's head and foot
        PdfLine *line = nullptr;
        for (PdfLine &l : lines)
            if (l.page == w.page && w.top < l.bottom - 0.1 && w.bottom > l.top + 0.1)
                line = &l;
        if (!line) {
            lines.push_back(PdfLine{w.page, w.top, w.bottom, {}, {}});
            line = &lines.back();
        }
        line->words.push_back(w);
    }
    for (PdfLine &l : lines) {
        std::sort(l.words.begin(), l.words.end(), [](const WordBox &a, const WordBox &b) { return a.left < b.left; });
        for (const WordBox &w : l.words)
            l.joined += w.text;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PdfLine &a, const PdfLine &b) {
        return a.page != b.page ? a.page < b.page : a.top < b.top;
    });
    return lines;
}

// The headings of a print list in UTF-8 without blanks: its lines that begin
// bold or with a heading number and are neither a result nor a verdict.
// With titles, the titles of blocks instead: lines underlined as a whole
// ("Sicherheit der Modellbildung (NT)").
std::vector<std::string> list_headings(const std::string &list, bool titles = false)
{
    std::vector<std::string> headings;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        end = end == std::string::npos ? list.size() : end;
        std::string line = list.substr(at, end - at);
        at = end + 1;
        const bool title = (line.rfind(" \xCEu", 0) == 0 || line.rfind(" \xCE_", 0) == 0) &&
                           line.find("\xCEr") + 2 >= line.find_last_not_of(' ');
        if ((titles ? !title
                    : line.rfind(" \xCEH", 0) != 0 && line.rfind(" \xCE@", 0) != 0) ||
            line.find('=') != std::string::npos || line.find("ok") != std::string::npos)
            continue;
        std::string plain;
        for (size_t i = 3; i < line.size(); ++i) {
            if ((unsigned char)line[i] == 0xCE) {
                if (i + 1 < line.size() && line[i + 1] == 'r')
                    break;
                if (i + 1 < line.size() && line[i + 1] == '{')
                    i = std::min(line.find('}', i), line.size());
                else
                    ++i;
                continue;
            }
            if (line[i] != ' ')
                plain += line[i];
        }
        char utf8[512];
        Host_Print_Font_To_UTF8(plain.c_str(), (int)plain.size(), utf8, sizeof utf8);
        // a legend's mark ("*) maximale Ausnutzung") is no heading
        if (strlen(utf8) >= 6 && ((unsigned char)utf8[0] >= 0x80 || isalnum((unsigned char)utf8[0])))
            headings.push_back(utf8);
    }
    return headings;
}

bool is_unit(const std::string &word)
{
    for (const char8_t *unit : {u8"mm", u8"cm", u8"kN", u8"kNm", u8"N/mm²", u8"cm²", u8"cm³", u8"MN/m²"})
        if (word == U(unit) || word == U(unit) + ",")
            return true;
    return false;
}

// The input of a sample at the highest print level: every print option on
// (the national-annex table and the literature list among them) and the
// detailed results.
std::string at_highest_level(const std::string &text)
{
    const std::string standard = " 1 0 1 1 1 7.000000 0 1 1 0 1 1 0 0 0.000000";
    std::string out = text;
    const size_t at = out.find(standard);
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? out
                                   : out.replace(at, standard.size(), " 1 1 1 1 2 7.000000 1 1 1 1 1 1 0 0 0.000000");
}

// The end plate sample turned into a one-row end plate of the catalogue
// (its entry lines as the catalogue has them); the loads stay.
std::string one_row_end_plate(const std::string &text, const std::string &entry_lines)
{
    std::string out = text;
    const size_t from = out.find(" 0 0 0 1\n"), to = out.find("\n 0.000000 0.000000 0.000000 0.000000\n");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos);
    return from == std::string::npos || to == std::string::npos ? out : out.replace(from, to - from, entry_lines);
}

// The sample with n load combinations at the hinge ("LK i", some without a
// name), shear of both signs throughout, tension in every fourth and a
// transverse force in some, so that shear with tension is checked too and
// some forces are ignored.
std::string with_combinations(const std::string &text, int n)
{
    std::string out = text;
    const size_t from = out.find("\n 1\n 1 3 0\n"), to = out.find("\n 7\n");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos);
    if (from == std::string::npos || to == std::string::npos)
        return out;
    std::string loads = "\n 1\n 1 " + std::to_string(n) + " 0\n";
    for (int i = 0; i < n; ++i)
        loads += " " + std::string(40, '~') + "\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    for (int i = 0; i < n; ++i) {
        char name[48] = "";
        if (i % 7 != 3)
            std::snprintf(name, sizeof name, "LK %d", i + 1);
        const double v = (i % 13 == 5 ? -1 : 1) * (20000.0 + 10.0 * i + 0.37 * (i % 11));
        char row[160];
        std::snprintf(row, sizeof row, " %-40s\n %.6f %.6f 0.000000 0.000000 %.6f 0.000000\n", name,
                      i % 4 == 1 ? 1500.0 * (i % 9) : 0.0, v, i % 6 == 2 ? 250.0 * (i % 5) : 0.0);
        std::string line = row;
        std::replace(line.begin() + 1, line.begin() + 41, ' ', '~');
        loads += line;
    }
    return out.replace(from, to - from, loads);
}

// The reports a checking engineer files, of the four kinds: the standard and
// detailed ones, those at the highest print level, capacity searches,
// one-row end plates and one of 25 combinations. As a reader files them: no
// two words of the text on one another, no heading at the foot of a page
// without two lines of its text, no value apart from its symbol or its unit
// (a line that begins with a unit or ends with an equals or a relation sign),
// no verdict at the top of a page away from the lines of its check, the
// final result, the partial factors and the literature list each on one
// page with their heading.
TEST(SampleRun, ReportsOfEveryTypeAreMadeUpForFiling)
{
    if (run("sh -c 'command -v pdftotext >/dev/null'") != 0)
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)";
    const std::string entries = STAHL_SOURCE_DIR "/scripts/sample/entries/";
    const std::string is123 = testutil::File_Text(entries + "IS-123.INP");
    std::vector<std::pair<std::string, std::string>> reports;
    for (const int mode : {1, 2})
        for (const char *name : {"IS-123", "IW-155", "IG-242", "IK-302"})
            reports.emplace_back(std::string(name) + (mode == 2 ? " detailed" : " standard"),
                                 with_results_mode(entries + name + ".INP", mode));
    for (const char *name : {"IS-123", "IW-155", "IG-242", "IK-302"})
        reports.emplace_back(std::string(name) + " highest print level",
                             at_highest_level(testutil::File_Text(entries + name + ".INP")));
    for (const char *name : {"IS-123", "IK-302"})
        reports.emplace_back(std::string(name) + " capacity",
                             at_highest_level(sample_variant(entries + name + ".INP", 1, true)));
    const char *const one_row[] = {
        " 0 0 0 1\n 344\n IS~~ IPE160~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M24~ 4.6~\n 344 1 2 100.000000\n"
        " 0.000000 100.000000 50.000000 80.000000 50.000000",
        " 0 6 0 1\n 345\n IS~~ IPE160~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M16~ 10.9\n 345 1 2 100.000000\n"
        " 0.000000 100.000000 50.000000 100.000000 30.000000",
        " 0 6 0 1\n 350\n IS~~ IPE220~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M24~ 10.9\n 350 1 2 100.000000\n"
        " 0.000000 150.000000 75.000000 150.000000 50.000000",
    };
    for (const char *lines : one_row)
        reports.emplace_back("one-row end plate " + std::string(lines + 10, 3), one_row_end_plate(is123, lines));
    reports.emplace_back("25 combinations", with_combinations(is123, 25));
    reports.emplace_back("25 combinations highest print level", at_highest_level(with_combinations(is123, 25)));
    reports.emplace_back("8 combinations", with_combinations(is123, 8));
    reports.emplace_back("IG-242 capacity highest print level",
                         at_highest_level(sample_variant(entries + "IG-242.INP", 1, true)));
    for (const auto &[what, input_text] : reports) {
        {
            SCOPED_TRACE(what);
            testutil::TempDir project{"detailed"};
            ASSERT_FALSE(project.path.empty());
            const std::string input = project.File("detailed.INP");
            std::ofstream(input, std::ios::binary) << input_text;
            ASSERT_EQ(refresh_project(project, input), 1);
            const std::string text = testutil::File_Text(project.File("TYP1_01.OLI"));
            // the annex table explains the factors of the checks: gamma_Mu of
            // the tying rule with its use, nothing that a joint does not use
            // (a notched beam names the lateral restraint its limits assume,
            // but takes no factor of lateral-torsional buckling)
            if (input_text.find(" 1 1 1 1 2 7.000000 1 ") != std::string::npos) {
                EXPECT_NE(text.find(" ECCS 126     └╬\\Mu╬r     = 1.10"), std::string::npos);
                for (const char *unused :
                     {"Faktor f zur Modifizierung    Biegedrillknicken", "Brandfall", "außergewöhnliche Situation"})
                    EXPECT_EQ(text.find(unused), std::string::npos) << unused;
            }
            // no empty line under a run-in heading (a heading text with a line end of its own)
            EXPECT_EQ(text.find("\n \xCEr\n"), std::string::npos);
            const std::string bare = project.File("bare.OLI");
            std::ofstream(bare, std::ios::binary) << without_drawing_texts(text);
            const std::string pdf = project.File("bare.pdf");
            ASSERT_EQ(Host_Render_OLI_PDF(bare.c_str(), pdf.c_str(), nullptr), WRITE_OK);
            const std::vector<WordBox> words = pdf_words(pdf);
            ASSERT_GT(words.size(), 300u);
            const std::vector<PdfLine> lines = pdf_lines(words);
            const std::vector<std::string> headings = list_headings(text);
            ASSERT_GT(headings.size(), 10u);

            // words on one another (a raised or lowered part of a word may touch
            // its neighbours' boxes)
            for (size_t a = 0; a < words.size(); ++a)
                for (size_t b = a + 1; b < words.size() && words[b].page == words[a].page; ++b) {
                    const WordBox &p = words[a], &q = words[b];
                    const double across = fmin(p.right, q.right) - fmax(p.left, q.left);
                    const double down = fmin(p.bottom, q.bottom) - fmax(p.top, q.top);
                    EXPECT_FALSE(across > 0.1 && down > 0.15)
                        << "\"" << p.text << "\" and \"" << q.text << "\" on page " << p.page << " at " << p.left
                        << ", " << p.top << " cm";
                }

            auto verdict = [](const PdfLine &l) {
                const std::string &last = l.words.back().text;
                return last == "ok" || last == "!!" || l.joined.find("erbracht") != std::string::npos;
            };
            // A line that begins with a heading's text, not with a longer word
            // ("Schrauben am Nebenträger (NT): …" is no heading "Schrauben";
            // the words of a line are joined without blanks).
            auto heading = [&](const PdfLine &l) {
                for (const std::string &h : headings)
                    if (l.joined.rfind(h, 0) == 0 &&
                        (l.joined.size() == h.size() || !std::islower((unsigned char)l.joined[h.size()])))
                        return true;
                return false;
            };
            const int pages = lines.empty() ? 0 : lines.back().page;
            for (size_t k = 0; k < lines.size(); ++k) {
                const PdfLine &l = lines[k];
                const std::string &first = l.words.front().text, &last = l.words.back().text;
                // (a table's line of units holds units alone)
                const bool units =
                    std::all_of(l.words.begin(), l.words.end(), [](const WordBox &w) { return is_unit(w.text); });
                EXPECT_FALSE(is_unit(first) && !units)
                    << "page " << l.page << ": a line begins with its unit: " << l.joined;
                EXPECT_TRUE(last != "=" && last != "<" && last != "\xE2\x89\xA4")
                    << "page " << l.page << ": a line ends before its value: " << l.joined;
                // a heading has two lines of its text after it on its page (or
                // all of it: a section of one line before the next heading)
                const bool foot = k + 2 >= lines.size() || (lines[k + 2].page != l.page && !heading(lines[k + 2]));
                EXPECT_FALSE(heading(l) && foot && l.page < pages && !(k + 1 < lines.size() && heading(lines[k + 1])))
                    << "page " << l.page << ": heading at the foot of the page: " << l.joined;
                EXPECT_FALSE(heading(l) && k + 1 < lines.size() && lines[k + 1].page != l.page)
                    << "page " << l.page << ": heading at the foot of the page: " << l.joined;
                // a verdict at the top of a page follows a verdict or a
                // heading on the page before, never the lines of its check
                if (k > 0 && lines[k - 1].page != l.page && verdict(l) && !heading(lines[k - 1])) {
                    EXPECT_TRUE(verdict(lines[k - 1]))
                        << "page " << l.page << ": a verdict apart from its check: " << l.joined;
                }
            }
            // A section (from a heading or a block's title to the next one:
            // a check from its heading, through its drawings, to its verdict;
            // a table with its title) that fits on one page and begins in
            // the last quarter of its page stands on one: none of those runs
            // from one page onto the next when its parts on the two pages,
            // drawings included, would fit on one page's body. One that
            // begins higher goes on where it breaks (moved whole, it would
            // leave more than a quarter of its page empty), its heading with
            // its first lines (above).
            {
                const std::vector<std::string> titles = list_headings(text, true);
                struct Part {
                    int page;
                    double top, bottom;
                    bool starts; // a heading or a title
                    std::string text;
                };
                std::vector<Part> parts;
                // (a chapter's heading, "1. Eingabeprotokoll", ends a section
                // without opening one: a chapter may go on to the next page)
                const std::regex chapter("^[0-9]+\\.[^0-9].*");
                for (const PdfLine &l : lines) {
                    bool starts = heading(l);
                    for (const std::string &t : titles)
                        starts = starts || l.joined == t;
                    parts.push_back(Part{l.page, l.top, l.bottom, starts, l.joined});
                }
                OliPictureArea areas[64];
                const int drawings = std::min(Host_OLI_Picture_Areas(bare.c_str(), areas, 64), 64);
                for (int d = 0; d < drawings; ++d)
                    parts.push_back(Part{areas[d].page, areas[d].top, areas[d].bottom, false, "(drawing)"});
                std::stable_sort(parts.begin(), parts.end(), [](const Part &a, const Part &b) {
                    return a.page != b.page ? a.page < b.page : a.top < b.top;
                });
                const double body = 27.6 - 2.2;
                for (size_t k = 0; k < parts.size(); ++k) {
                    if (!parts[k].starts || std::regex_match(parts[k].text, chapter))
                        continue;
                    size_t end = k + 1;
                    while (end < parts.size() && !parts[end].starts)
                        ++end;
                    const int first = parts[k].page;
                    if (parts[end - 1].page != first + 1)
                        continue; // on one page, or longer than one
                    if (27.6 - parts[k].top > 0.25 * body - 0.5)
                        continue; // begins above the last quarter of its page
                    double foot = 0, top = 1e9, bottom = 0;
                    for (size_t i = k; i < end; ++i)
                        if (parts[i].page == first) {
                            foot = std::max(foot, parts[i].bottom);
                        } else {
                            top = std::min(top, parts[i].top);
                            bottom = std::max(bottom, parts[i].bottom);
                        }
                    EXPECT_GT((foot - parts[k].top) + (bottom - top), body - 1.0)
                        << "page " << first << ": \"" << parts[k].text << "\" goes on to the next page though it fits on one";
                }
            }
            // sections that stand whole on one page with their heading
            for (const char8_t *title : {u8"Endergebnis", u8"Vorschriften", u8"Materialsicherheitsbeiwerte"}) {
                size_t k = 0;
                while (k < lines.size() && lines[k].joined.find(U(title)) == std::string::npos)
                    ++k;
                if (k == lines.size())
                    continue;
                size_t last = k;
                while (last + 1 < lines.size() && !heading(lines[last + 1]))
                    ++last;
                EXPECT_EQ(lines[last].page, lines[k].page)
                    << U(title) << " on page " << lines[k].page << ", its last line: " << lines[last].joined;
            }
            // the print font's symbols print as such, never as the code
            // page's characters of their bytes (alpha, nu, mu, theta, psi,
            // the tolerant "less than")
            const std::string shown = testutil::File_Text(pdf + ".html");
            for (const char8_t *cp850 : {u8"Ó", u8"Ã", u8"ã", u8"░", u8"©", u8"¸", u8"╦"})
                EXPECT_EQ(shown.find(U(cp850)), std::string::npos) << U(cp850);
        }
    }
}

// The sample input with one text replaced.
std::string sample_input_with(const std::string &from, const std::string &to)
{
    std::string text = testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP");
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// What a newcomer gets wrong says so in a sentence on standard error, and
// the exit code is the one of the README's table.
TEST(SampleRun, SetUpFaultsAreNamedInASentence)
{
    const std::string build = STAHL_BINARY_DIR;
    const std::string sample = testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP");
    struct Case {
        const char *name;
        std::string input;       // the input file TYP1_01.INP; empty: none
        std::string env;         // settings after the good ones (P: the project folder)
        std::string args;        // the command line after the program
        int exit_code;
        std::string said;        // on standard error (UTF-8)
        const char *print_list;  // in the print list (CP850), nullptr: not looked at
    } cases[] = {
        {"input file missing", "", "", "TYP1 1 1 1 -refresh", 2,
         U(u8"Die Eingabedatei TYP1_01.INP fehlt im Projektordner"), "Die Eingabedatei TYP1_01.INP fehlt"},
        {"another file number", sample, "", "TYP1 1 2 1 -refresh", 2, U(u8"Die Eingabedatei TYP1_02.INP fehlt"),
         nullptr},
        {"a mistyped code", sample, "", "TPY1 1 1 1 -refresh", 2, U(u8"Die Eingabedatei TPY1_01.INP fehlt"), nullptr},
        {"DATA unset", sample, "DATA= ", "TYP1 1 1 1 -refresh", 3, U(u8"Die Umgebungsvariable DATA ist nicht gesetzt"),
         "DATA ist nicht gesetzt"},
        {"DATA without the profile library", sample, "DATA=P/tmp ", "TYP1 1 1 1 -refresh", 3,
         U(u8"Die Profilbibliothek PROFIL fehlt im Datenordner DATA"), "PROFIL fehlt"},
        {"DRAM unset", sample, "DRAM= ", "TYP1 1 1 1 -refresh", 1,
         U(u8"Die Umgebungsvariable DRAM (Ordner der Benutzerdaten) ist nicht gesetzt"), "╬Hok"},
        {"DRAM not writable", sample, "DRAM=P/no/such/folder ", "TYP1 1 1 1 -refresh", 1,
         U(u8"für die eigenen Sätze der nationalen Anhänge kann nicht angelegt werden: DRAM fehlt oder ist nicht "
         "beschreibbar"),
         "╬Hok"},
        {"EXEC a missing folder", sample, "EXEC=P/no/such/folder ", "TYP1 1 1 1 -refresh", 0,
         U(u8"Der Programmordner EXEC"), nullptr},
        {"private data folder missing", sample, "STAHL_EC3_PRIVATE=P/no/such/folder ", "TYP1 1 1 1 -refresh", 0,
         U(u8"Der private Datenordner der Komponente"), nullptr},
        {"entry and catalogue disagree", sample_input_with(" HE300A~", " HE300B~"), "", "TYP1 1 1 1 -refresh", 3,
         U(u8"Datencheck: der Eintrag 123 der Eingabe und der Katalog stimmen nicht überein (Profil HE300B statt "
         "HE300A)"),
         "╬HDatencheck"},
        {"catalogue number damaged", sample_input_with(" 123 1 4", " -1 1 4"), "", "TYP1 1 1 1 -refresh", 3,
         U(u8"Datencheck: der Eintrag 123 der Eingabe und der Katalog stimmen nicht überein (Katalognummer -1 statt "
         "123)"),
         "╬HDatencheck"},
        {"no connection chosen",
         sample_input_with(" 123\n IS~~ HE300A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M24~ 4.6~\n 123 1 4",
                           " 0\n ~~~~ ~~~~ ~~~~ ~~~~\n 0 0 0"),
         "", "TYP1 1 1 1 -refresh", 3, U(u8"Kein typisierter Anschluss gewählt"), "╬HTypisierter Anschluss\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TempDir project{"setup"};
        ASSERT_FALSE(project.path.empty());
        std::filesystem::create_directory(project.File("tmp"));
        if (!c.input.empty())
            std::ofstream(project.File("TYP1_01.INP"), std::ios::binary) << c.input;
        std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
        std::string env = c.env;
        for (size_t at; (at = env.find("=P/")) != std::string::npos;)
            env.replace(at + 1, 1, project.path);
        const std::string line = "cd '" + project.path + "' && EXEC='" + build + "' DATA='" + build + "/data' DRAM='" +
                                 project.path + "' TEMP='" + project.path + "/tmp' STAHL_EC3_PRIVATE= " + env + "'" +
                                 build + "/stahl_ec3' " + c.args + " 2>'" + project.File("stderr.txt") + "'";
        EXPECT_EQ(run("sh -c \"" + line + "\""), c.exit_code);
        const std::string said = testutil::File_Text(project.File("stderr.txt"));
        EXPECT_NE(said.find("stahl_ec3: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.print_list) {
            EXPECT_NE(testutil::File_Text(project.File("TYP1_01.OLI")).find(c.print_list), std::string::npos);
        }
    }
}

} // namespace

} } // namespace sample_test
