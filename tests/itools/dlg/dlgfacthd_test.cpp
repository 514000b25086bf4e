// Factor table headers, the legend and the program-hints panel.
#include "itools/dlg/dlgfact.h"

#include <gtest/gtest.h>

#include <string>

#include "host/px/hostpx.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgtext.h"
#include "itools/ubro/ubrotext.h"
#include "tests/itools/dlg/dlgrecport.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgfacthd_test { namespace {

namespace {

// Draws factor table headers, the legend and the program-hints panel into a recording port and
// checks the recorded items instead of pixels. The fixtures look items up by their text or by a
// kind letter, such as 'l' for lines and 'B' for buttons. FactorDrawTest begins the dialog area
// first, since the header and legend calls take no area themselves, and frees the column table at
// the end. The hints tests pass their area to the panel directly and read the button's enable
// value and click target from the recorded item.
struct FactorDrawTest : ::testing::Test {
    dlgtest::PortGuard port;
    int area = -1;
    FactorColumnTable t{};
    void SetUp() override
    {
        area = Dlg_Add_View_Area(0, 0, 600, 400, 0, 0);
        Begin_Dialog_Area(area);
        Init_Factor_Column_Table(&t, 2);
    }
    void TearDown() override { Free_Factor_Column_Table(&t); }
    // Gives the newest recorded line, or null when none was drawn, so a later header's rule is not
    // mistaken for an earlier one.
    const dlgtest::Item *Line() const
    {
        auto lines = port.rec.Of('l');
        return lines.empty() ? nullptr : lines.back();
    }
};

TEST_F(FactorDrawTest, HeaderRowsAndRule)
{
    ASSERT_EQ(Add_Factor_Column(&t, "Beiwert", "k", "", "kN", 6, 60, 5), 1);
    ASSERT_EQ(Add_Factor_Column(&t, "Faktor", "n", "", "", 6, 40, 5), 1);
    // Font and colour are set to known values first; the last two checks of this pass show that
    // the header puts them back.
    Set_Dialog_Font(0x1002);
    Set_Dialog_Text_Colour(7);
    Add_Factor_Table_Header(10, 100, &t);
    const dlgtest::Item *k = port.rec.FindText("k");
    const dlgtest::Item *kn = port.rec.FindText("kN");
    ASSERT_NE(k, nullptr);
    ASSERT_NE(kn, nullptr);
    // For y = 100 the symbols stand at 100 - 31, the units at 100 - 15 and the rule at 100 - 9.
    EXPECT_EQ(k->y1, 69);
    EXPECT_EQ(kn->y1, 85);
    EXPECT_EQ(k->font, 0x11000);
    EXPECT_EQ(kn->colour, Nearest_Color_Index(160, 160, 164));
    const dlgtest::Item *rule = Line();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y1, 91);
    // Start 10, then 8 before the first column, then (60 + 5) and (40 + 5) give 128.
    EXPECT_EQ(rule->x2, 10 + 8 + 65 + 45);
    EXPECT_EQ(Get_Dialog_Font(), 0x1002);
    EXPECT_EQ(Get_Dialog_Text_Colour(), 7);

    // Without any unit the symbols move down and no unit row is drawn.
    t.columns[0].unit[0] = '\0';
    // A rule_end of 400 replaces the end computed from the columns.
    t.rule_end = 400;
    // Old items have to go, or FindText could return the symbol of the first header.
    port.rec.items.clear();
    Add_Factor_Table_Header(10, 100, &t);
    EXPECT_EQ(port.rec.FindText("k")->y1, 84);
    // Just the symbols k and n are left: the titles are no part of the header.
    EXPECT_EQ(port.rec.Texts().size(), 2u);
    EXPECT_EQ(Line()->x2, 400);
}

TEST_F(FactorDrawTest, LegendListsTitledColumns)
{
    ASSERT_EQ(Add_Factor_Column(&t, "Teilsicherheitsbeiwert", "gamma", "M0", "-", 6, 60, 5), 1);
    ASSERT_EQ(Add_Factor_Column(&t, "", "x", "", "-", 6, 60, 5), 1);
    Add_Factor_Legend(20, 200, t.count, t.columns);
    const dlgtest::Item *title = port.rec.FindText("Teilsicherheitsbeiwert");
    ASSERT_NE(title, nullptr);
    // 8 * 5 + 6 * 2 + 5 = 57 beyond the symbols' start.
    EXPECT_EQ(title->x1, 20 + 57);
    EXPECT_EQ(title->y1, 200);
    EXPECT_EQ(port.rec.FindText("x"), nullptr);
}

struct HintsPanelTest : ::testing::Test {
    dlgtest::PortGuard port;
    int area = -1;
    void SetUp() override { area = Dlg_Add_View_Area(0, 0, 500, 300, 0, 0); }
    // Puts a bar after each recorded text, so a search for a word between two bars finds it as a
    // text of its own.
    std::string AllTexts() const
    {
        std::string s;
        for (const auto *t : port.rec.Texts())
            s += t->text + "|";
        return s;
    }
    const dlgtest::Item *Button() const
    {
        auto b = port.rec.Of('B');
        return b.empty() ? nullptr : b.back();
    }
};

TEST_F(HintsPanelTest, CountsTheSwitchedOffHints)
{
    // Verb and noun turn plural from two hints on, so none switched off reads like one: "ist" and
    // "Hinweis".
    struct Case {
        int flags[4];
        const char *verb;
        int off;
        const char *tooltip;
    } cases[] = {
        {{1, 0, 0, 1}, "sind", 2, "2 Hinweise wieder aktivieren"},
        {{1, 1, 0, 1}, "ist", 1, "1 Hinweis wieder aktivieren"},
        {{1, 1, 1, 1}, "ist", 0, "0 Hinweis wieder aktivieren"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.off);
        port.rec.items.clear();
        // The panel takes a writable array, so each case passes a copy of its constant flags.
        int flags[4] = {c.flags[0], c.flags[1], c.flags[2], c.flags[3]};
        Add_Program_Hints_Panel(area, flags, 500);
        std::string texts = AllTexts();
        EXPECT_NE(texts.find(std::string("Von insgesamt ") + Get_Count_Word(4) + " möglichen Programmhinweisen " +
                             c.verb + "|"),
                  std::string::npos)
            << texts;
        std::string count = Get_Count_Word(c.off);
        EXPECT_NE(texts.find("|" + count + "|"), std::string::npos) << texts;
        EXPECT_NE(texts.find("deaktiviert."), std::string::npos);
        const dlgtest::Item *b = Button();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text, std::string("but_hinweise_reaktivieren.bmp|") + c.tooltip);
        EXPECT_EQ(b->font, c.off >= 1 ? 1 : 0); // the enable value at the build
        EXPECT_EQ(b->x1, 144);                  // (500 - 212) / 2
    }
}

TEST_F(HintsPanelTest, ButtonRequestSwitchesAllHintsOnAtTheNextBuild)
{
    int flags[4] = {0, 1, 0, 0};
    Add_Program_Hints_Panel(area, flags, 500);
    const dlgtest::Item *b = Button();
    ASSERT_NE(b, nullptr);
    *static_cast<int *>(b->ptr) = 1; // the click
    // The click alone changes no flag; the request is answered while the next panel is built.
    EXPECT_EQ(flags[0], 0);
    Add_Program_Hints_Panel(area, flags, 500);
    for (int f : flags)
        EXPECT_EQ(f, 1);
    // The request is used up, otherwise a later build would switch the hints on once more.
    EXPECT_EQ(*Get_Program_Hints_Request(), 0);
    EXPECT_EQ(Button()->font, 0);

    Host_Reset_Screen();
    dlgtest::Render(port.rec, area, Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Host_Save_PNG(dlgtest::Gallery_Path("program_hints").c_str()), 1);
}

} // namespace

} } // namespace dlgfacthd_test
