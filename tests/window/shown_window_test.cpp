// What the window shows is what was checked, in a real window driven by the
// pointer and the keys: every force the calculation takes from the load
// table stands on the load page and can be changed there, a verdict that is
// not complete is said under the result table and never drawn as a plain
// pass, and a PDF beside a saved print list is that list's. Needs a display
// (ctest runs this program on a display of its own, scripts/xdisplay.sh); without one every test skips and
// says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/pdf/hostpdf.h"
#include "host/hostwin.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

namespace shown_window_test { namespace {

using winsteps::gallery;
using winsteps::sample_entry;
using winsteps::Session;

// A sample's input with lines replaced (each the first of its kind).
std::string sample_with(const char *sample, const std::vector<std::pair<const char *, const char *>> &lines)
{
    std::string input = sample_entry(sample);
    for (const auto &[line, replaced] : lines) {
        const size_t at = input.find(line);
        EXPECT_NE(at, std::string::npos) << sample << ": " << line;
        if (at != std::string::npos)
            input.replace(at, std::strlen(line), replaced);
    }
    return input;
}

// The hinge rows of IS-123 (N1, V1z, N2, V2z, V1y, V2y in N).
const char *const ROW_40 = " 0.000000 40000.000000 0.000000 0.000000 0.000000 0.000000";
const char *const ROW_80 = " 0.000000 80000.000000 0.000000 0.000000 0.000000 0.000000";
const char *const ROW_120 = " 0.000000 120000.000000 0.000000 0.000000 0.000000 0.000000";

// The shear resistance of entry 123 by hand: the HE 300 A's web (t_w =
// 8.5 mm, S235) over the plate's 180 mm, 180 * 8.5 * 235 / sqrt(3) N.
const double V_RD = 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001;

// The number field bound to the value, or none.
const ViewAreaItem *field_of(const double *value)
{
    return typsession::find_item([&](const ViewAreaItem *it) { return it->kind == VA_NUMBER_FIELD && it->number == value; });
}

// The U shown beside row i of the load list (its left end 30 pixels left of
// the heading "U"), or none.
const ViewAreaItem *u_of_row(int i)
{
    const ViewAreaItem *head = typsession::find_item(
        [](const ViewAreaItem *it) { return it->kind == VA_TEXT && it->text && !std::strcmp(it->text, "U"); });
    GelenklastenListRow *r = typsession::load_row(i);
    const ViewAreaItem *v = r ? field_of(&r->V1z) : nullptr;
    if (!head || !v)
        return nullptr;
    return typsession::find_item([&](const ViewAreaItem *it) {
        return it->kind == VA_NUMBER_FIELD && it->x1 == head->x1 - 30 && it->y1 == v->y1;
    });
}

// The window's pixels around an item: how many are green (a plain pass),
// and how many violet (a verdict that is not complete).
struct Inks {
    int green = 0, violet = 0;
};
Inks inks_at(const ViewAreaItem *it, int width)
{
    int sx = 0, sy = 0;
    typsession::item_screen(it, &sx, &sy);
    const int x1 = sx, y1 = sy - 13, x2 = sx + width, y2 = sy + 4;
    std::vector<unsigned char> rgb((size_t)(x2 - x1 + 1) * (y2 - y1 + 1) * 3);
    Inks k;
    EXPECT_EQ(Host_Window_Read_Screen_Rect(x1, y1, x2, y2, rgb.data()), 1);
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const int r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
        k.green += g > r + 60 && g > b + 40;
        k.violet += r > g + 50 && b > g + 50;
    }
    return k;
}

// The page's texts in the order they stand, top down.
std::vector<std::string> page_texts()
{
    std::vector<std::string> texts;
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
        if (it->kind == VA_TEXT && it->text)
            texts.push_back(it->text);
    return texts;
}
bool page_shows(const std::string &text)
{
    for (const std::string &t : page_texts())
        if (t == text)
            return true;
    return false;
}

// The batch refresh of what the window saved writes the same print list.
void expect_batch_agrees(Session &s, const std::string &list)
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    std::string err;
    ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(s.File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
}

// IS-123 with N = 80 kN beside V = 100 kN in Lk 1 and V_y = 15 kN in Lk 3:
// the load page shows N and V_y, each editable; N typed as 0 leaves the
// shear alone (U = V / V_Rd by hand), a force beyond the file's limit is
// refused with the file reader's bound, and what was typed is saved.
TEST_F(Session, EveryForceOfTheTableStandsOnTheLoadPageAndCanBeChanged)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    std::string input = sample_with("IS-123.INP", {{ROW_40, " 80000.000000 100000.000000 0.000000 0.000000 0.000000 0.000000"},
                                                   {ROW_120, " 0.000000 120000.000000 0.000000 0.000000 15000.000000 0.000000"}});
    Write_File("B001_01.INP", input);
    double u_with_n = 0.0;
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([&u_with_n] {
        gallery("shown-load-page-n-and-vy.png");
        GelenklastenListRow *r1 = typsession::load_row(0);
        GelenklastenListRow *r3 = typsession::load_row(2);
        ASSERT_TRUE(r1 && r3);
        const ViewAreaItem *n1 = field_of(&r1->N1), *v1 = field_of(&r1->V1z), *vy3 = field_of(&r3->V1y);
        ASSERT_NE(n1, nullptr) << "the normal force stands on the page";
        ASSERT_NE(v1, nullptr);
        ASSERT_NE(vy3, nullptr) << "a row holds a V_y: its column stands on the page";
        EXPECT_EQ(*n1->number, 80.0);
        EXPECT_EQ(*vy3->number, 15.0);
        EXPECT_TRUE(View_Area_Item_Enabled(n1)) << "editable like V";
        EXPECT_TRUE(View_Area_Item_Enabled(vy3));
        EXPECT_LT(n1->x1, v1->x1) << "N before V_z, V_y after it";
        EXPECT_GT(vy3->x1, v1->x1);
        const ViewAreaItem *u1 = u_of_row(0);
        ASSERT_NE(u1, nullptr);
        u_with_n = *u1->number;
        EXPECT_GT(u_with_n, 100.0 / V_RD + 0.01) << "the normal force counts";
        typsession::type_number(&r1->N1, "0");
    });
    winsteps::steps.push_back([this] {
        GelenklastenListRow *r1 = typsession::load_row(0);
        ASSERT_NE(r1, nullptr);
        EXPECT_EQ(r1->N1, 0.0);
        const ViewAreaItem *u1 = u_of_row(0);
        ASSERT_NE(u1, nullptr);
        char shown[16], hand[16];
        std::snprintf(shown, sizeof shown, "%.3f", *u1->number);
        std::snprintf(hand, sizeof hand, "%.3f", 100.0 / V_RD);
        EXPECT_STREQ(shown, hand) << "without N, U of Lk 1 is V / V_Rd";
        // Beyond the input file's limit: refused, the value before stays.
        typsession::type_number(&r1->N1, "20000000");
        Act({{1500, [] { wintest::Push_Key(SDLK_RETURN); }}});
    });
    winsteps::steps.push_back([] {
        GelenklastenListRow *r1 = typsession::load_row(0);
        ASSERT_NE(r1, nullptr);
        EXPECT_EQ(r1->N1, 0.0);
        winsteps::end_saving();
    });
    ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Message_Holds("10000000 kN")) << "the refusal names the file's bound";
    const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
    EXPECT_NE(saved.find(" 0.000000 100000.000000 0.000000 0.000000 0.000000 0.000000"), std::string::npos)
        << "N of Lk 1 saved as typed";
    EXPECT_NE(saved.find(" 0.000000 120000.000000 0.000000 0.000000 15000.000000 0.000000"), std::string::npos)
        << "V_y of Lk 3 kept";
    expect_batch_agrees(*this, list);
    EXPECT_EQ(File("B001_01.INP"), saved);
}

// A table without V_y keeps its page narrow: N and V_z only.
TEST_F(Session, WithoutAVyTheLoadPageShowsNAndVz)
{
    Write_File("B001_01.INP", sample_entry("IS-123.INP"));
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([] {
        GelenklastenListRow *r1 = typsession::load_row(0);
        ASSERT_NE(r1, nullptr);
        EXPECT_NE(field_of(&r1->N1), nullptr);
        EXPECT_NE(field_of(&r1->V1z), nullptr);
        EXPECT_EQ(field_of(&r1->V1y), nullptr);
        const ViewAreaItem *head = typsession::find_item([](const ViewAreaItem *it) {
            return it->kind == VA_BITMAP && it->text && !std::strcmp(it->text, "EC3_gelenkiglasten_1.bmp");
        });
        EXPECT_NE(head, nullptr) << "the head of N and V_z";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Under the result table: the open checks and the demands of the print
// list's final result, headed "Nachweis nicht vollständig erbracht:" while
// a check stays open; the governing U on the load page is then violet, never
// the green of a plain pass.
struct Verdict {
    const char *sample;
    bool incomplete;
    std::vector<const char *> lines; // on the page as the print list has them
    const char *screenshot;
};

TEST_F(Session, AVerdictThatIsNotCompleteIsSaidAndNeverLooksLikeAPass)
{
    const std::vector<Verdict> cases = {
        {"IG-242.INP",
         true,
         {"Lk 1, 2, 3: Das Beulen des Winkelschenkels (z_F > t_F/0.15) ist nicht nachgewiesen !",
          "erforderliche Stegdicke des Hauptträgers erf t_w,HT = 3.0 mm (nachzuweisen)  !!"},
         "shown-incomplete-IG-242"},
        {"IS-123.INP", false, {}, nullptr},
    };
    for (const Verdict &c : cases) {
        SCOPED_TRACE(c.sample);
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        winsteps::steps.clear();
        winsteps::next = 0;
        // Online, as a user sees the results.
        std::string input = sample_entry(c.sample);
        Write_File("B001_01.INP", input);
        winsteps::steps.push_back([] {
            if (!Get_Typverb_Record()->online)
                winsteps::toolbar_click(TYPSHEET_ONLINE);
            else
                winsteps::move(400, 600); // an event all the same: the next step follows it
        });
        winsteps::steps.push_back([&c] {
            if (c.screenshot)
                gallery((std::string(c.screenshot) + "-typ.png").c_str());
            EXPECT_EQ(page_shows(TYPVERB_INCOMPLETE_TEXT ":"), c.incomplete);
            const TypverbNotes notes = Get_Typverb_Notes(Get_Typverb_Record());
            EXPECT_EQ(notes.incomplete != 0, c.incomplete);
            for (const char *line : c.lines) {
                bool found = false;
                for (const std::string &n : notes.lines)
                    found |= n == line;
                EXPECT_TRUE(found) << line;
                // Short lines stand whole on the page.
                if (std::strlen(line) < 80) {
                    EXPECT_TRUE(page_shows(line)) << line;
                }
            }
            typsession::Register_Click(TYPSHEET_PAGE_LOADS);
        });
        winsteps::steps.push_back([&c] {
            if (c.screenshot)
                gallery((std::string(c.screenshot) + "-loads.png").c_str());
            const TypverbRecord *rec = Get_Typverb_Record();
            ASSERT_GE(rec->governing_index, 1);
            const ViewAreaItem *u = u_of_row(rec->governing_index - 1);
            ASSERT_NE(u, nullptr);
            ASSERT_LT(rec->governing, 1.0);
            const Inks k = inks_at(u, 70);
            if (c.incomplete) {
                EXPECT_EQ(k.green, 0) << "not the green of a plain pass";
                EXPECT_GT(k.violet, 0);
                EXPECT_TRUE(page_shows(TYPVERB_INCOMPLETE_TEXT " (s. Seite Typ)"));
            } else {
                EXPECT_GT(k.green, 0);
                EXPECT_EQ(k.violet, 0);
            }
            winsteps::end_saving();
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        // The lines are the print list's own.
        const std::string list = File("B001_01.OLI");
        EXPECT_EQ(list.find("Nachweis nicht vollständig erbracht") != std::string::npos, c.incomplete);
        for (const char *line : c.lines) {
            std::string marked = line; // the screen's "_x" is the list's lowered x
            for (const char *pair : {"z_F", "t_F", "t_w,HT"}) {
                const std::string from = pair, to = std::string(1, pair[0]) + "╬\\" + (pair + 2) + "╬r";
                for (size_t at = marked.find(from); at != std::string::npos; at = marked.find(from, at + to.size()))
                    marked.replace(at, from.size(), to);
            }
            marked = marked.substr(0, marked.rfind(" !"));
            EXPECT_NE(list.find(marked), std::string::npos) << marked;
        }
    }
}

// How the PDF beside the print list came there before the session saves.
enum PdfBefore {
    PREVIEW_IN_SESSION, // a preview of this session (no viewer set: written, a box says where)
    EARLIER_SESSION,    // left by an earlier session
    CANNOT_BE_WRITTEN,  // in the way of a new one (an empty folder of its name)
};
struct PdfCase {
    const char *what;
    PdfBefore before;
    bool pdf_after; // a PDF stands beside the saved list
    const char *box; // what a box says about it, or none
};

// Row 2 of the sample typed as 300 kN and saved: the PDF beside the saved
// print list is made from that list (U = 300 / V_Rd > 1, no "Nachweis
// erbracht" left), or, when it cannot be made, the old one is gone and a box
// says so.
TEST_F(Session, APdfBesideTheSavedPrintListIsThatLists)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const std::vector<PdfCase> cases = {
        {"a preview of the session", PREVIEW_IN_SESSION, true, nullptr},
        {"a PDF of an earlier session", EARLIER_SESSION, true, nullptr},
        {"a PDF that cannot be written", CANNOT_BE_WRITTEN, false,
         "Die Ausgabeliste B001_01.OLI wurde neu geschrieben.\nIhr PDF ließ sich nicht neu erstellen"},
    };
    for (const PdfCase &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        winsteps::steps.clear();
        winsteps::next = 0;
        Write_File("B001_01.INP", sample_entry("IS-123.INP"));
        std::string old_pdf;
        if (c.before == EARLIER_SESSION) {
            // The earlier session's list and its PDF, as its preview left them.
            ASSERT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
            ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), project.File("B001_01.pdf").c_str(),
                                          nullptr),
                      WRITE_OK);
            old_pdf = File("B001_01.pdf");
            Reset_All_State();
            Host_Set_Message_Echo(0);
            ASSERT_EQ(wintest::Open_Test_Window(), "");
        } else if (c.before == CANNOT_BE_WRITTEN) {
            std::filesystem::create_directory(project.File("B001_01.pdf"));
        }
        if (c.before == PREVIEW_IN_SESSION)
            winsteps::steps.push_back([this] {
                winsteps::toolbar_click(TYPSHEET_PREVIEW);
                Act({{1500, [] { wintest::Push_Key(SDLK_RETURN); }}}); // the box saying where the PDF is
            });
        winsteps::steps.push_back([this, &old_pdf, &c] {
            if (c.before == PREVIEW_IN_SESSION)
                old_pdf = File("B001_01.pdf");
            typsession::Register_Click(TYPSHEET_PAGE_LOADS);
        });
        winsteps::steps.push_back([] {
            GelenklastenListRow *r2 = typsession::load_row(1);
            ASSERT_NE(r2, nullptr);
            typsession::type_number(&r2->V1z, "300");
        });
        winsteps::steps.push_back([this, &c] {
            winsteps::end_saving();
            if (c.box)
                Act({{1500, [] { wintest::Push_Key(SDLK_RETURN); }}});
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        const std::string list = File("B001_01.OLI");
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << "300 kN: U = " << 300.0 / V_RD;
        if (c.box) {
            EXPECT_TRUE(Message_Holds(c.box));
            // the box carries a title, as every box of the window does
            for (int i = 0; i < Host_Message_Count(); i++) {
                const HostMessage *m = Host_Get_Message(i);
                EXPECT_TRUE(!std::strstr(m->text, "wurde neu geschrieben") || !std::strcmp(m->title, "Ausgabeliste"))
                    << m->text << " «" << m->title << "»";
            }
        } else
            EXPECT_FALSE(Message_Holds("Ihr PDF")) << "a PDF made anew is no news";
        const std::string pdf_path = project.File("B001_01.pdf");
        EXPECT_EQ(std::filesystem::is_regular_file(pdf_path), c.pdf_after);
        EXPECT_EQ(std::filesystem::exists(pdf_path), c.pdf_after) << "no PDF of another list is left";
        if (c.pdf_after) {
            ASSERT_FALSE(old_pdf.empty());
            const std::string pdf = File("B001_01.pdf");
            EXPECT_FALSE(pdf == old_pdf);
            ASSERT_EQ(Host_Render_OLI_PDF(project.File("B001_01.OLI").c_str(), temp.File("list.pdf").c_str(), nullptr),
                      WRITE_OK);
            EXPECT_TRUE(pdf == testutil::File_Text(temp.File("list.pdf"))) << "the PDF shows the saved list";
        }
        expect_batch_agrees(*this, list);
    }
}

} } // namespace shown_window_test
