// The shell's dialogs, input clamps and the import information file.
#include "stahl_ec3/shelldlg.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrfile.h"
#include "tests/testutil.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace shelldlg_test { namespace {

namespace {

TEST(InputClamps, RulesOfTheFiveChecks)
{
    using Clamp = double *(*)(double *);
    struct Case {
        const char *name;
        Clamp fct;
        double in, out;
    };
    const Case cases[] = {
        {"min zero", Clamp_Min_Zero, -0.5, 0.0},   {"min zero", Clamp_Min_Zero, 7.5, 7.5},
        {"min zero", Clamp_Min_Zero, NAN, 0.0},    {"min one", Clamp_Min_One, 0.2, 1.0},
        {"min one", Clamp_Min_One, 5.95, 5.95},    {"min one", Clamp_Min_One, NAN, 1.0},
        {"zero one", Clamp_Zero_One, -1.0, 0.0},   {"zero one", Clamp_Zero_One, 1.5, 1.0},
        {"zero one", Clamp_Zero_One, 0.25, 0.25},  {"absolute", Clamp_Absolute, -3.0, 3.0},
        {"absolute", Clamp_Absolute, 2.0, 2.0},    {"absolute", Clamp_Absolute, NAN, 0.0},
        {"zero ten", Clamp_Zero_Ten, 12.0, 10.0},  {"zero ten", Clamp_Zero_Ten, -0.1, 0.0},
        {"zero ten", Clamp_Zero_Ten, INFINITY, 10.0}, {"zero ten", Clamp_Zero_Ten, 10.0, 10.0},
    };
    for (const Case &c : cases) {
        double v = c.in;
        EXPECT_EQ(c.fct(&v), &v) << c.name;
        EXPECT_EQ(v, c.out) << c.name << " of " << c.in;
    }
    EXPECT_EQ(Clamp_Zero_Ten(nullptr), nullptr);
}

// The sheets of the dialogs: screen centre, buttons in the bottom row.
struct DialogTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
    }
};

// The end dialog is 260 pixels wide (240 + 20) and 155 high, its top 77
// above the screen centre; cancel at left + 30 and OK at right - 50 in the
// row 28 above its bottom.
struct EndDialog {
    int x1, y1, x2, y2;
    EndDialog(int height = 155, int above = 77)
    {
        x1 = NPIXEL_X / 2 - 130;
        x2 = x1 + 259;
        y1 = NPIXEL_Y / 2 - above;
        y2 = y1 + height - 1;
    }
    void Ok() const { Host_Script_Click(x2 - 50 + 5, y2 - 28 + 5); }
    void Cancel() const { Host_Script_Click(x1 + 30 + 5, y2 - 28 + 5); }
};

TEST_F(DialogTest, EndDialogAnswersOkWithTheChoiceAndCancelWithMinusOne)
{
    const EndDialog d;
    d.Ok();
    EXPECT_EQ(Show_End_Dialog(), 1) << "the choice starts at 1";
    d.Cancel();
    EXPECT_EQ(Show_End_Dialog(), -1);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_End_Dialog(), -1);
    EXPECT_EQ(Show_End_Dialog(), -1) << "nobody there: cancelled";
    // The help key of the dialog shows its topic and the dialog goes on.
    Host_Script_Click((d.x1 + d.x2) / 2 - 10 + 5, d.y2 - 28 + 5);
    d.Ok();
    EXPECT_EQ(Show_End_Dialog(), 1);
    EXPECT_STREQ(Host_Get_Help_Topic(), "FINISH_BTN_000");
}

TEST_F(DialogTest, EndDialogOfApplication166IsTaller)
{
    Host_Set_Application_Number(166);
    const EndDialog d(195, 97);
    d.Ok();
    EXPECT_EQ(Show_End_Dialog(), 1);
    d.Cancel();
    EXPECT_EQ(Show_End_Dialog(), -1);
}

TEST_F(DialogTest, EndDialogRemembersWhereTheUserLeftIt)
{
    const EndDialog d;
    Host_Script_Sheet_Move(40, -30);
    Host_Script_Click(d.x2 - 50 + 5 + 40, d.y2 - 28 + 5 - 30);
    EXPECT_EQ(Show_End_Dialog(), 1);
    // Opened again at the new place: the old OK position is empty now.
    Host_Script_Click(d.x2 - 50 + 5 + 40, d.y2 - 28 + 5 - 30);
    EXPECT_EQ(Show_End_Dialog(), 1);
    d.Ok(); // nothing there any more, then nobody: cancelled
    EXPECT_EQ(Show_End_Dialog(), -1);
}

// The options are chosen by keys too, wherever the mouse is (it starts on
// OK): the arrows choose the next or the previous option, round; Tab and
// Shift+Tab move the keys' frame, Space chooses the option it stands on;
// Enter takes the choice as OK does.
TEST_F(DialogTest, EndDialogOptionsAreChosenByKeys)
{
    const int shift_tab = HOST_KEY_SHIFT_TAB;
    struct Case {
        int application;
        std::vector<int> keys; // before Enter
        int expected;
    };
    const Case cases[] = {
        {150, {}, 1},
        {150, {HOST_KEY_DOWN}, 0},
        {150, {HOST_KEY_DOWN, HOST_KEY_DOWN}, 1},
        {150, {HOST_KEY_UP}, 0},
        {150, {HOST_KEY_RIGHT}, 0},
        {150, {HOST_KEY_DOWN, HOST_KEY_LEFT}, 1},
        {150, {HOST_KEY_TAB}, 1},
        {150, {HOST_KEY_TAB, ' '}, 0},
        {150, {HOST_KEY_TAB, HOST_KEY_TAB, ' '}, 1},
        {150, {shift_tab, ' '}, 0},
        {150, {HOST_KEY_DOWN, ' '}, 0},
        {166, {HOST_KEY_DOWN}, 2},
        {166, {HOST_KEY_DOWN, HOST_KEY_DOWN}, 0},
        {166, {HOST_KEY_UP}, 0},
        {166, {HOST_KEY_TAB, HOST_KEY_TAB, ' '}, 0},
        {166, {shift_tab, shift_tab, ' '}, 2},
    };
    for (const Case &c : cases) {
        Host_Set_Application_Number(c.application);
        Host_Clear_Script();
        std::string keys;
        for (int k : c.keys) {
            Host_Script_Key(k);
            keys += std::to_string(k) + " ";
        }
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Show_End_Dialog(), c.expected) << c.application << ": " << keys;
        EXPECT_EQ(Host_Script_Pending(), 0) << "every key was taken";
    }
    // Esc still cancels, whatever the keys chose.
    Host_Set_Application_Number(150);
    Host_Script_Key(HOST_KEY_DOWN);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Show_End_Dialog(), -1);
}

TEST_F(DialogTest, EndDialogOptionsChooseTheEnding)
{
    struct Case {
        int application;
        int option_y; // of the option clicked, in the content
        int expected;
    };
    const Case cases[] = {{150, 56, 0}, {150, 38, 1}, {166, 68, 2}, {166, 98, 0}, {166, 38, 1}};
    for (const Case &c : cases) {
        Host_Set_Application_Number(c.application);
        const EndDialog d = c.application == 166 ? EndDialog(195, 97) : EndDialog();
        Host_Clear_Script();
        Host_Script_Click(d.x1 + 10 + 40 - 15, d.y1 + 40 + c.option_y - 4);
        d.Ok();
        EXPECT_EQ(Show_End_Dialog(), c.expected) << c.application << " " << c.option_y;
        // Cancelled, whatever option is marked.
        Host_Script_Click(d.x1 + 10 + 40 - 15, d.y1 + 40 + c.option_y - 4);
        d.Cancel();
        EXPECT_EQ(Show_End_Dialog(), -1);
    }
}

// A page with latched buttons in a view area at (50, 50) of a full sheet.
struct LatchTest : DialogTest {
    int area = -1;
    int first = 0, second = 0, updown = 0, zone = 0;
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "", 10, 1), 0);
        (void)Add_Escape_Area_to_PS(50, 50, 450, 350, 1, 100);
        area = Add_View_Area_to_PS(50, 50, 450, 350, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override { Exit_Prop_Sheets(); }
    void Build()
    {
        Clear_View_Area(area);
        Add_Action_Button(area, 40, 30, "erste", 0, &first);
        Add_Action_Button(area, 40, 60, "zweite", 0, &second);
        Add_UpDown_Button(area, 200, 30, &updown);
        Add_Hot_Zone_Button(area, 200, 100, 260, 130, "Zone", &zone);
        Update_View_Area(area);
    }
    void Click(int x, int y)
    {
        Host_Script_Click(50 + x, 50 + y);
        ASSERT_EQ(Edit_Prop_Sheet(), 100);
        EXPECT_EQ(Edit_View_Area(area), 1);
    }
};

TEST_F(LatchTest, AClickTakesEffectAtTheNextBuildOnItsOwnFlagOnly)
{
    Build();
    Click(40 - 15, 60 - 4); // the second button's picture
    EXPECT_EQ(second, 0) << "latched until the page is built";
    Build();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    second = 0; // the owner acts and clears it
    Build();
    EXPECT_EQ(second, 0) << "taken once";
    // The label widens the zone by 6 pixels a character.
    Click(40 - 7 + 6 * 5 - 1, 30);
    Build();
    EXPECT_EQ(first, 1);
    // Upper and lower half of the up-down button, the plain hot zone.
    Click(205, 30 - 8);
    Build();
    EXPECT_EQ(updown, 1);
    Click(205, 30 + 2);
    Build();
    EXPECT_EQ(updown, 2);
    Click(230, 115);
    Build();
    EXPECT_EQ(zone, 1);
}

struct BoxCall {
    int calls = 0;
    int mouse_x = 0, mouse_y = 0;
    int x = 0, y = 0;
};

void record_box(int, int x, int *y, void *user)
{
    BoxCall *c = (BoxCall *)user;
    if (c->calls++ == 0) {
        c->mouse_x = M_XPOS;
        c->mouse_y = M_YPOS;
    }
    c->x = x;
    c->y = *y;
    *y += 40;
}

TEST_F(DialogTest, QuestionBoxButtonsByKind)
{
    // 300 x 100 content: the sheet is 320 x 185, centred on the screen.
    const int x1 = NPIXEL_X / 2 - 160, x2 = x1 + 319, y1 = NPIXEL_Y / 2 - 92, y2 = y1 + 184;
    const int ok_x = x2 - 50 + 5, cancel_x = x1 + 30 + 5, row = y2 - 28 + 5;
    struct Case {
        int kind;
        int click_ok;
        int expected;
        int mouse_on_ok;
    };
    const Case cases[] = {
        {0, 1, 1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 0, 1}, {2, 1, 0, 0}, {-1, 1, 0, 0},
    };
    for (const Case &c : cases) {
        BoxCall call;
        Host_Clear_Script();
        Host_Script_Click(c.click_ok ? ok_x : cancel_x, row);
        EXPECT_EQ(Show_Question_Box(c.kind, 300, 100, nullptr, &call, record_box), c.expected) << c.kind;
        EXPECT_GE(call.calls, 1) << c.kind;
        EXPECT_EQ(call.x, 20);
        EXPECT_EQ(call.y, 20) << "the running y starts at 20";
        EXPECT_EQ(call.mouse_x, (c.mouse_on_ok ? x2 - 50 : x1 + 30) + 10) << c.kind;
        EXPECT_EQ(call.mouse_y, y2 - 28 + 10) << c.kind;
    }
}

// Enter answers the button the mouse went onto (OK for kind 1, cancel for
// kind 0), Esc cancels.
TEST_F(DialogTest, QuestionBoxKeysAnswerItsDefault)
{
    struct Case {
        int kind;
        int key;
        int expected;
    };
    const Case cases[] = {
        {1, HOST_KEY_ENTER, 1},
        {0, HOST_KEY_ENTER, 0},
        {1, HOST_KEY_ESC, 0},
        {0, HOST_KEY_ESC, 0},
    };
    for (const Case &c : cases) {
        BoxCall call;
        Host_Clear_Script();
        Host_Script_Key(c.key);
        Host_Script_Click(0, 0); // never reached when the key answers
        EXPECT_EQ(Show_Question_Box(c.kind, 300, 100, nullptr, &call, record_box), c.expected)
            << c.kind << " " << c.key;
        EXPECT_EQ(Host_Script_Pending(), 2) << "the key answered, the click stays: " << c.kind << " " << c.key;
    }
}

TEST_F(DialogTest, QuestionBoxOnATinyScreenGetsASlider)
{
    // A box higher than the screen allows is cut to the screen height - 105.
    // The sheet: the screen width - 40 (with the slider) + 20 wide, the
    // screen height - 20 high, centred.
    const int w = NPIXEL_X - 40 + 20, h = NPIXEL_Y - 20;
    const int x1 = NPIXEL_X / 2 - w / 2, x2 = x1 + w - 1, y1 = NPIXEL_Y / 2 - h / 2, y2 = y1 + h - 1;
    BoxCall call;
    Host_Script_Click(x2 - 50 + 5, y2 - 28 + 5);
    EXPECT_EQ(Show_Question_Box(1, 5000, 5000, "HELP", &call, record_box), 1);
    EXPECT_EQ(call.mouse_x, x2 - 50 + 10);
    EXPECT_EQ(call.mouse_y, y2 - 28 + 10);
}

TEST(ForceImportHelp, TextOfTheButton)
{
    EXPECT_STREQ(Get_Force_Import_Help(),
                 "Schnittgrößenimport aus\n7K-PELO² (2D-Rahmen)\n7K-TARV² (3D-Stabtragwerk)\n7K-BENTA (Durchlaufträger)");
    EXPECT_EQ((unsigned char)Get_Force_Import_Help()[9], 0x94) << "code page 850";
}

struct ExpFileTest : ::testing::Test {
    testutil::TempDir dir{"exp"};
    std::string file;
    void SetUp() override
    {
        ASSERT_FALSE(dir.path.empty());
        Set_File_Prefix((dir.path + "/EC3").c_str());
        file = dir.path + "/EC3" + Get_EXP_Prefix() + ".EXP";
    }
    std::string Text() { return testutil::File_Text(file); }
    void Write(const std::string &text)
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
};

TEST_F(ExpFileTest, ImportBlocksAreAppendedCountedAndDeleted)
{
    EXPECT_STREQ(Get_EXP_Prefix(), "_00");
    EXPECT_EQ(Open_EXP_File(), nullptr);
    EXPECT_EQ(Count_EXP_Lines(), 0);
    int y = 20;
    Draw_EXP_Info(0, 10, &y, nullptr);
    EXPECT_EQ(y, 20) << "no file: no text";

    struct tm when{};
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 9;
    when.tm_min = 7;
    when.tm_isdst = -1;
    const time_t t = mktime(&when);
    const char *one[] = {"x = 2,50 m"};
    ASSERT_EQ(Append_EXP_Import_Info("Pos. 12 Rahmen", "Berechnung", 1, nullptr, one, t), WRITE_OK);
    const char *labels[] = {"K1", "K2"};
    const char *texts[] = {"links", "rechts"};
    ASSERT_EQ(Append_EXP_Import_Info("Träger", "Eingabe", 2, labels, texts, t), WRITE_OK);
    EXPECT_EQ(Text(), "VYR-Export-Bauteil: Pos. 12 Rahmen (letzte Aktion: Berechnung)\n"
                      "Kontrollpunkt: x = 2,50 m\n"
                      "Import erfolgreich: 04.03.26 09:07\n"
                      "----------------------\n"
                      "VYR-Export-Bauteil: Tr\x84ger (letzte Aktion: Eingabe)\n"
                      "Kontrollpunkte:\n"
                      "K1: links\n"
                      "K2: rechts\n"
                      "Import erfolgreich: 04.03.26 09:07\n"
                      "----------------------\n");
    EXPECT_EQ(Count_EXP_Lines(), 10);
    y = 20;
    Draw_EXP_Info(0, 10, &y, nullptr);
    EXPECT_EQ(y, 20 + 22 + 10 * 18);

    FILE *f = Open_Or_Delete_EXP_File(0, 1);
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(Open_Or_Delete_EXP_File(1, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Count_EXP_Lines(), 0);
}

TEST_F(ExpFileTest, OutsideInputIsReadInBoundedPieces)
{
    // A line of 450 characters is read as three pieces of at most 199.
    std::string text(450, 'a');
    text += "\nkurz\n\nohne Zeilenende";
    Write(text);
    EXPECT_EQ(Count_EXP_Lines(), 6);
    int y = 0;
    Draw_EXP_Info(0, 10, &y, nullptr);
    EXPECT_EQ(y, 22 + 6 * 18);

    // A huge file lists its first lines and says that more follow.
    std::string many;
    for (int i = 0; i < EXP_INFO_MAX_LINES + 500; i++)
        many += "Zeile\n";
    Write(many);
    EXPECT_EQ(Count_EXP_Lines(), EXP_INFO_MAX_LINES + 500);
    y = 0;
    Draw_EXP_Info(0, 10, &y, nullptr);
    EXPECT_EQ(y, 22 + (EXP_INFO_MAX_LINES + 1) * 18);

    // A folder in the file's place cannot be read: named, nothing lost.
    std::remove(file.c_str());
    ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
    y = 0;
    Draw_EXP_Info(0, 10, &y, nullptr);
    EXPECT_EQ(Count_EXP_Lines(), 0);
    EXPECT_EQ(Append_EXP_Import_Info("B", "A", 0, nullptr, nullptr, 0), WRITE_FAILED);
}

// The program's own help, as shipped: every topic the program asks for is
// there, in the print list's code page; the Typ page names every toolbar
// button by its tooltip; and every key the description of the window
// (docs/window.md) names is in the help, so that the two are kept in step.
TEST(OwnHelp, TopicsOfTheProgramAndTheKeysOfTheReadme)
{
    const std::string file = STAHL_SOURCE_DIR "/data/KRVA_406.HLP";
    const int dropped = Host_Dropped_Character_Count();
    std::string all;
    for (const char *topic : {"mv415_register1", "mv415_register2", "mv407_ausdruck", "USER_COMMENT",
                              "FINISH_BTN_000", "NAD_SELECTION_SHEET"}) {
        const std::vector<std::string> lines = Read_Help_Topic(file.c_str(), topic);
        EXPECT_GE(lines.size(), 3u) << topic;
        for (const std::string &l : lines)
            all += l + "\n";
    }
    EXPECT_EQ(Host_Dropped_Character_Count(), dropped) << "nothing the code page lacks";
    EXPECT_TRUE(Read_Help_Topic(file.c_str(), "kein_thema").empty());
    EXPECT_TRUE(Read_Help_Topic("/nonexistent/KRVA_406.HLP", "mv415_register1").empty());

    std::string typ_page;
    for (const std::string &l : Read_Help_Topic(file.c_str(), "mv415_register1"))
        typ_page += l + "\n";
    for (const char *tooltip : {"Online-Berechnung an/aus", "nationaler Anhang zum EC", "Druckeinstellung", "Vorschau",
                                "drucken", "plotten", "Hilfe", "Ende"})
        EXPECT_NE(typ_page.find(tooltip), std::string::npos) << tooltip;

    // The load page's help is true to the page: its columns in the order of
    // the list's head (N, V_z, the name), the import buttons only with the
    // condition under which the page shows them (the host's force selection
    // tool); both pages say what violet means.
    std::string load_page;
    for (const std::string &l : Read_Help_Topic(file.c_str(), "mv415_register2"))
        load_page += l + "\n";
    const size_t n = load_page.find("N1,Ed"), v = load_page.find("V1z,Ed", n == std::string::npos ? 0 : n);
    EXPECT_TRUE(n != std::string::npos && v != std::string::npos &&
                load_page.find("Bezeichnung", v) != std::string::npos)
        << load_page;
    // the import buttons only with where they stand
    for (size_t at = load_page.find("mport"); at != std::string::npos; at = load_page.find("mport", at + 1)) {
        const size_t where = load_page.rfind("Nur wo", at);
        EXPECT_TRUE(where != std::string::npos && at - where < 80) << load_page;
    }
    for (const std::string *page : {&typ_page, &load_page}) {
        EXPECT_NE(page->find("iolett"), std::string::npos) << *page;
    }
    // The load page's column U names its blue, a U within the tolerance,
    // and the head the page then shows, with an open check too.
    EXPECT_NE(load_page.find("Blau ist eine Ausnutzung über 1 innerhalb der Toleranz"), std::string::npos) << load_page;
    EXPECT_NE(load_page.find("\"Nachweis erbracht  (1% Toleranz) (s. Seite Typ)\""), std::string::npos) << load_page;
    EXPECT_NE(load_page.find("\"Nachweis nicht vollständig erbracht  (1% Toleranz) (s. Seite Typ)\""),
              std::string::npos)
        << load_page;

    // The description of the window, and the keys it names as the help names them.
    const std::string window = testutil::File_Text(STAHL_SOURCE_DIR "/docs/window.md");
    ASSERT_NE(window.find("Ctrl+"), std::string::npos);
    const struct {
        const char *readme, *help;
    } keys[] = {
        {"Shift+Tab", "Umschalt+Tab"}, {"Tab", "Tab"},          {"Ctrl+A", "Strg+A"},       {"Ctrl+C", "Strg+C"},
        {"Ctrl+X", "Strg+X"},          {"Ctrl+V", "Strg+V"},    {"Ctrl+Home", "Strg+Pos1"}, {"Ctrl+Enter", "Strg+Enter"},
        {"Home", "Pos1"},              {"End", "Ende"},         {"Del", "Entf"},            {"Backspace", "Rücktaste"},
        {"Enter", "Enter"},            {"Esc", "Esc"},          {"Up and Down", "Pfeil auf und ab"},
        {"F1", "F1"},
        {"Ctrl+PgDn", "Strg+Bild ab"}, {"Ctrl+PgUp", "Strg+Bild auf"},
    };
    for (const auto &k : keys) {
        if (window.find(k.readme) != std::string::npos) {
            EXPECT_NE(all.find(k.help), std::string::npos) << "docs/window.md names " << k.readme;
        }
    }
    // A Ctrl key the description names that the list above does not know fails
    // here, until the help (and the list) follow.
    for (size_t at = window.find("Ctrl+"); at != std::string::npos; at = window.find("Ctrl+", at + 1)) {
        size_t end = at + 5;
        while (end < window.size() && std::isalnum((unsigned char)window[end]))
            end++;
        const std::string key = window.substr(at, end - at);
        bool known = false;
        for (const auto &k : keys)
            known |= key == k.readme;
        EXPECT_TRUE(known) << key << " is in docs/window.md but not in the help";
    }
}

} // namespace

} } // namespace shelldlg_test
