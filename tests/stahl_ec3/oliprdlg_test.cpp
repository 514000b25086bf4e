// The print-options dialog: cancel and OK, the detail of the tabular mode,
// and the preface editor with its line wrapping.
#include "stahl_ec3/oliprdlg.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/shelldlg.h"
#include "vyrlib/vyrtxb.h"
#include "tests/testutil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace oliprdlg_test { namespace {

namespace {

// The wrapping works in place: it turns blanks into line breaks and so never changes the length of
// the text. Its result is the number of line breaks afterwards, which is why a last line without
// one is neither wrapped nor counted.
TEST(PrefaceWrap, LongLinesBreakAtTheLastBlankBeforeTheLimit)
{
    struct Case {
        std::string in, out;
        int lines;
    };
    const std::string w10 = "abcdefghi ";          // ten characters, a blank last
    const std::string line110 = std::string(110, 'x');
    std::string w150;
    for (int i = 0; i < 15; i++)
        w150 += w10;                                  // blanks at 10, 20, ... 150
    std::string w150_broken = w150;
    w150_broken[109] = '\n';                         // the blank at the 110th character
    // The only blank is at index 50. Breaking there leaves lines of 50 and 99 characters, although
    // the first could have been longer.
    std::string one_blank = std::string(50, 'y') + " " + std::string(99, 'z'); // 150
    std::string one_blank_broken = one_blank;
    one_blank_broken[50] = '\n';
    const Case cases[] = {
        {line110 + "\n", line110 + "\n", 1},
        {w150 + "\n", w150_broken + "\n", 2},
        {one_blank + "\nkurz\n", one_blank_broken + "\nkurz\n", 3},
        {std::string(150, 'q') + "\n", std::string(150, 'q') + "\n", 1}, // no blank: kept whole
        {"kurz\n" + w150, "kurz\n" + w150, 1},                           // no line break: not wrapped
        {w150 + w150 + "\n", "", 0},                                     // checked below
        {"", "", 0},
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        const int n = Wrap_Oliprops_Preface(text.data());
        // An empty expectation for a text that is not empty means that only the general check
        // below applies. The empty text itself is compared, with 0 lines.
        if (!c.out.empty() || c.in.empty()) {
            EXPECT_EQ(text, c.out);
            EXPECT_EQ(n, c.lines);
        }
        // Whatever the text, every line with a blank is at most 110 long.
        size_t start = 0, end;
        // Looks at lines ended by a line break only; the rest behind the last one is left alone by
        // the wrapping too.
        while ((end = text.find('\n', start)) != std::string::npos) {
            const std::string line = text.substr(start, end - start);
            if (line.find(' ') != std::string::npos) {
                EXPECT_LE(line.size(), 110u) << line;
            }
            start = end + 1;
        }
    }
    EXPECT_EQ(Wrap_Oliprops_Preface(nullptr), 0);
}

// One number carries both the mode and its count: a negative detail is mode 2 with the amount as
// number, so -5 becomes 2 and 5. For 0 and 1 the detail is the mode itself, and a number already
// there is kept if usable: 7.0 stays, while 0.0 and 0.05 become 1.0.
TEST(OlipropsDetail, SplitAndJoin)
{
    struct Case {
        int detail;
        double number_before;
        int mode;
        double number;
    };
    const Case cases[] = {
        {-5, 0.0, 2, 5.0}, {1, 0.0, 1, 1.0}, {0, 0.05, 0, 1.0}, {1, 7.0, 1, 7.0}, {-1, 3.0, 2, 1.0},
    };
    for (const Case &c : cases) {
        // No expected mode is -1, so a split that leaves the mode unset is noticed. The number is
        // both input and output.
        int mode = -1;
        double number = c.number_before;
        Split_Oliprops_Detail(c.detail, &mode, &number);
        EXPECT_EQ(mode, c.mode) << c.detail;
        EXPECT_EQ(number, c.number) << c.detail;
    }
    // The number is rounded to the nearest whole one, not cut off. Outside mode 2 it is dropped.
    EXPECT_EQ(Join_Oliprops_Detail(2, 5.95), -6);
    EXPECT_EQ(Join_Oliprops_Detail(2, 5.0), -5);
    EXPECT_EQ(Join_Oliprops_Detail(1, 5.0), 1);
    EXPECT_EQ(Join_Oliprops_Detail(0, 5.0), 0);
}

// The preface editor stands in for the comment sheet: it answers the text
// set here as a new copy (freeing the one given) or, without one, the text
// given.
const char *editor_answer = nullptr;
std::string editor_saw;
int editor_calls = 0;

char *fake_editor(char *text, const char *title)
{
    editor_calls++;
    // Copied into a string before the text may be freed below, so the tests can still look at it
    // after the editor has returned.
    editor_saw = text ? text : "(none)";
    EXPECT_STREQ(title, "Vorbemerkungen");
    if (!editor_answer)
        return text;
    // The given text is given up here, so the caller may go on only with the pointer returned.
    // Getting the same pointer back is what a cancelled editor looks like.
    Free_Text(text);
    return Alloc_Text_Copy(editor_answer, (int)std::strlen(editor_answer));
}

// The editor and its answer are global, so they are set anew before each test; a null answer,
// meaning cancelled, is the starting point.
struct PrefaceTest : ::testing::Test {
    OliProps props{};
    void SetUp() override
    {
        Init_Oliprops(&props);
        Set_Oliprops_Comment_Editor(fake_editor);
        editor_answer = nullptr;
        editor_calls = 0;
    }
    void TearDown() override { Free_Oliprops(&props); }
};

// A preface of a single letter counts, one made only of blanks and line breaks does not. Dropped
// means that the record holds a null pointer, not an empty string.
TEST_F(PrefaceTest, ShortPrefacesAreKeptBlankOnesDropped)
{
    struct Case {
        const char *start, *answer, *kept;
    };
    const Case cases[] = {
        {nullptr, "Abcd", "Abcd"},       {nullptr, "A", "A"},          {nullptr, "Hallo", "Hallo"},
        {"alt", "", nullptr},            {"alt", " \n \n", nullptr},    {"alt", nullptr, "alt"},
        {nullptr, nullptr, nullptr},     {"Zeile 1\nZeile 2\n", "neu\n", "neu\n"},
    };
    for (const Case &c : cases) {
        Set_Oliprops_Preface(&props, c.start);
        editor_answer = c.answer;
        // The result is 1 for a cancelled editor as well; only a missing record gives 0. Whether
        // anything changed has to be read from the record.
        EXPECT_EQ(Edit_Oliprops_Preface(&props), 1);
        EXPECT_EQ(editor_saw, c.start ? c.start : "(none)");
        if (c.kept)
            EXPECT_STREQ(props.preface, c.kept) << (c.answer ? c.answer : "cancelled");
        else
            EXPECT_EQ(props.preface, nullptr) << (c.answer ? c.answer : "cancelled");
    }
    EXPECT_EQ(Edit_Oliprops_Preface(nullptr), 0);
}

TEST_F(PrefaceTest, TildeAndBlanksSurviveTheFile)
{
    // The text mixes tildes, blanks and line breaks, so the stored form must keep a real tilde
    // apart from anything it writes in place of a blank.
    editor_answer = "a~b c\n~ ~\n";
    ASSERT_EQ(Edit_Oliprops_Preface(&props), 1);
    const std::string block = testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Oliprops(f, &props), IO_OK); });
    FILE *in = testutil::Stream_Of(block);
    ASSERT_NE(in, nullptr);
    // A second record with a preface of its own, so it needs its own set-up and release.
    OliProps back{};
    Init_Oliprops(&back);
    EXPECT_EQ(Read_Oliprops(in, &back), IO_OK);
    fclose(in);
    EXPECT_STREQ(back.preface, "a~b c\n~ ~\n");
    Free_Oliprops(&back);
}

// The dialog's sheet: 370 x 585 centred on the screen; cancel at left + 14,
// OK at right - 40, in the row 29 above the bottom.
struct OlipropsDialogTest : ::testing::Test {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    OliProps props{};
    void SetUp() override
    {
        // ASSERT ends the set-up at the first failure, so the sheet's corners are never worked out
        // from a screen that did not start.
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        // Both corners belong to the sheet: from -185 to +184 are 370 pixels, from -292 to +292
        // are 585.
        x1 = NPIXEL_X / 2 - 185;
        y1 = NPIXEL_Y / 2 - 292;
        x2 = NPIXEL_X / 2 + 184;
        y2 = NPIXEL_Y / 2 + 292;
        Init_Oliprops(&props);
        props.results_mode = 1;
        props.tabular_detail = -5;
        Set_Oliprops_Preface(&props, "Vorbemerkung");
    }
    void TearDown() override
    {
        Free_Oliprops(&props);
        // The function called while a dialog waits is global. Left active, it would run in the
        // dialogs of later tests and work on a record that is gone.
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
    }
    // Clicks 5 pixels inside the button's corner. The click is only queued here, so this has to be
    // called before the dialog is opened.
    void Ok() { Host_Script_Click(x2 - 40 + 5, y2 - 29 + 5); }
    void Cancel() { Host_Script_Click(x1 + 14 + 5, y2 - 29 + 5); }
};

// Stands in for the user's edits while the dialog is open.
OliProps *edited = nullptr;
// Called again and again while the dialog waits. Clearing the pointer at the end makes the edits
// happen once for each time a test sets it.
void edit_while_open(void)
{
    if (!edited)
        return;
    edited->results_mode = 3;
    edited->graphics = 0;
    edited->tolerance = 2.5;
    Set_Oliprops_Preface(edited, "geändert");
    edited = nullptr;
}

// The edits are made directly in the record, behind the dialog's back, so leaving without OK can
// only pass if the dialog restores what it found on opening, the preface text included.
TEST_F(OlipropsDialogTest, CancelPutsTheRecordBackOkKeepsTheEdits)
{
    Host_Set_Application_Number(153);
    Define_Call_Allways_Function(edit_while_open);
    Activate_Call_Allways_Function(1);
    struct Case {
        const char *what;
        int confirm; // 1 OK, 0 cancel, -1 Esc, -2 nobody there
        int kept;
    };
    const Case cases[] = {
        {"cancel", 0, 0}, {"Esc", -1, 0}, {"nobody there", -2, 0}, {"OK", 1, 1},
    };
    for (const Case &c : cases) {
        Init_Oliprops(&props);
        props.results_mode = 1;
        props.tabular_detail = -5;
        Set_Oliprops_Preface(&props, "Vorbemerkung");
        // Removes events a former case did not use up; with nothing scripted afterwards the dialog
        // meets the case of nobody being there.
        Host_Clear_Script();
        if (c.confirm == 1)
            Ok();
        else if (c.confirm == 0)
            Cancel();
        else if (c.confirm == -1)
            Host_Script_Key(HOST_KEY_ESC);
        // Has to be set for each case, because the edit function clears it after use.
        edited = &props;
        // OK and cancel both return 0, so the checks below tell them apart by the record alone.
        EXPECT_EQ(Edit_Oliprops(&props), 0) << c.what;
        EXPECT_EQ(props.tabular_detail, -5) << c.what << ": the detail goes back as it came";
        if (c.kept) {
            EXPECT_EQ(props.results_mode, 3) << c.what;
            EXPECT_EQ(props.graphics, 0) << c.what;
            EXPECT_EQ(props.tolerance, 2.5) << c.what;
            EXPECT_STREQ(props.preface, "geändert") << c.what;
        } else {
            EXPECT_EQ(props.results_mode, 1) << c.what;
            // The test never sets graphics and tolerance before opening: 1 and 0.0 are what
            // Init_Oliprops puts there.
            EXPECT_EQ(props.graphics, 1) << c.what;
            EXPECT_EQ(props.tolerance, 0.0) << c.what;
            EXPECT_STREQ(props.preface, "Vorbemerkung") << c.what;
        }
    }
}

TEST_F(OlipropsDialogTest, DialogKeepsItsPlace)
{
    // The sheet is moved by (-30, 20) first, so the click on OK has to be shifted by the same
    // amount.
    Host_Script_Sheet_Move(-30, 20);
    Host_Script_Click(x2 - 40 + 5 - 30, y2 - 29 + 5 + 20);
    EXPECT_EQ(Edit_Oliprops(&props), 0);
    // The next opening is where it was left: its OK answers there.
    Define_Call_Allways_Function(edit_while_open);
    Activate_Call_Allways_Function(1);
    edited = &props;
    // No move is scripted this time, so the shifted click reaches OK only if the dialog opens at
    // the remembered place. A miss would end in a cancel and bring results_mode back to 1.
    Host_Script_Click(x2 - 40 + 5 - 30, y2 - 29 + 5 + 20);
    EXPECT_EQ(Edit_Oliprops(&props), 0);
    EXPECT_EQ(props.results_mode, 3) << "confirmed at the new place";
    EXPECT_EQ(Edit_Oliprops(nullptr), 0);
}

} // namespace

namespace {

// The texts of every view area's display list.
std::vector<std::string> texts_shown;
// Runs many times during one dialog and only adds, so the list holds repeats as well as texts
// since replaced. Tests clear it first and then ask whether a text was ever shown.
void note_texts(void)
{
    for (int a = 0; a < VIEW_AREA_SLOTS; a++)
        if (View_Area_Valid(a))
            for (const ViewAreaItem *it = View_Area_Slot(a)->head; it; it = it->next)
                if ((it->kind == VA_TEXT || it->kind == VA_TOGGLE || it->kind == VA_OPTION) && it->text)
                    texts_shown.push_back(it->text);
}

TEST_F(OlipropsDialogTest, DetailNumberFieldAndThePrefaceButton)
{
    Host_Set_Application_Number(153);
    props.results_mode = OLI_RESULTS_TABULAR;
    Set_Oliprops_Comment_Editor(fake_editor);
    editor_answer = "Neue Vorbemerkung\nzweite Zeile\n";
    editor_calls = 0;
    texts_shown.clear();
    Define_Call_Allways_Function(note_texts);
    Activate_Call_Allways_Function(1);
    // Positions inside the view area are offset by 10 and 42 from the sheet's corner. The queued
    // events run in order: number field, preface button, then OK.
    const int ax = x1 + 10, ay = y1 + 42; // the view area
    // Detail -5: option 2 with the number field at (265, 328) showing 5.
    Host_Script_Click(ax + 265 + 5, ay + 328 - 4);
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("5.95");
    Host_Script_Key(HOST_KEY_ENTER);
    // The preface button's picture at (35 .. 48, 38 .. 51).
    Host_Script_Click(ax + 40, ay + 43);
    Ok();
    EXPECT_EQ(Edit_Oliprops(&props), 0);
    // The typed 5.95 is joined with mode 2 and rounded, which gives -6, as in
    // Join_Oliprops_Detail.
    EXPECT_EQ(props.tabular_detail, -6);
    EXPECT_EQ(editor_calls, 1);
    EXPECT_EQ(editor_saw, "Vorbemerkung");
    EXPECT_STREQ(props.preface, "Neue Vorbemerkung\nzweite Zeile\n");
    auto shown = [](const char *t) { return std::find(texts_shown.begin(), texts_shown.end(), t) != texts_shown.end(); };
    EXPECT_TRUE(shown("(0 Zeilen)")) << "no line break in the first preface";
    // The count follows the line breaks: the new preface has two. Both counts are found because
    // the texts drawn before and after the edit are collected.
    EXPECT_TRUE(shown("(2 Zeilen)"));
    EXPECT_TRUE(shown("Toleranz im Endergebnis"));
}

// A preface confirmed in its own editor is not thrown away by the dialog's
// cancel or Esc; one the editor cancelled leaves the old preface.
TEST_F(OlipropsDialogTest, AConfirmedPrefaceOutlivesTheDialogsCancel)
{
    Set_Oliprops_Comment_Editor(fake_editor);
    const int ax = x1 + 10, ay = y1 + 42; // the view area
    struct Case {
        const char *answer; // the editor's (null: cancelled there)
        int esc;            // the dialog left by Esc, else by its cancel button
        const char *kept;
    };
    const Case cases[] = {
        {"Zeile 1\nZeile 2\n", 1, "Zeile 1\nZeile 2\n"},
        {"Zeile 1\nZeile 2\n", 0, "Zeile 1\nZeile 2\n"},
        {nullptr, 1, "Vorbemerkung"},
    };
    for (const Case &c : cases) {
        // A confirmed preface stays in the record, so each case puts the old one back first.
        Set_Oliprops_Preface(&props, "Vorbemerkung");
        editor_answer = c.answer;
        Host_Clear_Script();
        Host_Script_Click(ax + 40, ay + 43); // the preface button
        if (c.esc)
            Host_Script_Key(HOST_KEY_ESC);
        else
            Cancel();
        // Differs from the cancel test above, where a preface changed directly in the record is
        // undone: one confirmed through the editor becomes part of what cancel returns to.
        EXPECT_EQ(Edit_Oliprops(&props), 0);
        EXPECT_STREQ(props.preface, c.kept) << (c.answer ? c.answer : "cancelled");
    }
}

// One line of preface reads "(1 Zeile)", not "(1 Zeilen)".
TEST_F(OlipropsDialogTest, OnePrefaceLineIsOneZeile)
{
    Set_Oliprops_Comment_Editor(fake_editor);
    editor_answer = "Nur eine Zeile\n";
    texts_shown.clear();
    Define_Call_Allways_Function(note_texts);
    Activate_Call_Allways_Function(1);
    const int ax = x1 + 10, ay = y1 + 42; // the view area
    Host_Script_Click(ax + 40, ay + 43); // the preface button
    Ok();
    (void)Edit_Oliprops(&props);
    auto shown = [](const char *t) { return std::find(texts_shown.begin(), texts_shown.end(), t) != texts_shown.end(); };
    EXPECT_TRUE(shown("(1 Zeile)"));
    // As the list keeps every text noted during the dialog, this also rules out that the wrong
    // form appeared for a moment.
    EXPECT_FALSE(shown("(1 Zeilen)"));
}

TEST_F(OlipropsDialogTest, RowsDependOnTheApplication)
{
    struct Case {
        int application;
        const char *present;
        const char *absent;
    };
    // Each application is checked for a row it must have and one it must not have. Applications
    // 166 and 161 swap the same two labels, so neither row can be shown for both.
    const Case cases[] = {
        {150, "Materialsicherheitsbeiwerte", "Toleranz im Endergebnis"},
        {152, "Bemessungskräfte", "Materialsicherheitsbeiwerte"},
        {166, "optimierte Tabelle (FEM-Ergebnisse)", "Bemessungsgrößen"},
        {161, "Bemessungsgrößen", "optimierte Tabelle (FEM-Ergebnisse)"},
        {162, "maßgebender Kerbpunkt", "tabellarisch"},
    };
    Define_Call_Allways_Function(note_texts);
    Activate_Call_Allways_Function(1);
    for (const Case &c : cases) {
        Host_Set_Application_Number(c.application);
        texts_shown.clear();
        // Without scripted events the dialog closes by itself, after its rows have been drawn and
        // noted.
        Host_Clear_Script();
        EXPECT_EQ(Edit_Oliprops(&props), 0);
        std::vector<std::string> labels = texts_shown;
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.present), labels.end()) << c.application;
        EXPECT_EQ(std::find(labels.begin(), labels.end(), c.absent), labels.end()) << c.application;
    }
}

// Saves the screen once while a dialog waits.
std::string gallery_name;
// An empty name means there is nothing to save. Clearing it after the picture limits each name to
// one file, though the function keeps being called while the dialog waits.
void save_gallery(void)
{
    if (gallery_name.empty())
        return;
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is not looked at, since the folder may be there from an earlier run; the check on
    // the saved picture shows whether it can be used.
    mkdir(dir.c_str(), 0755);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + gallery_name + ".png").c_str()), 1);
    gallery_name.clear();
}

// Draws the body of the question box. It moves y on by 20 for each bar, 80 in all, and then hands
// the same pointer to Draw_EXP_Info, so the information starts below the bars.
void bars_and_info(int area, int x, int *y, void *)
{
    for (double v : {0.0, 0.37, 1.0, 1.2}) {
        Draw_Utilisation_Bar(area, x, *y + 10, v);
        *y += 20;
    }
    Draw_EXP_Info(area, x, y, nullptr);
}

TEST_F(OlipropsDialogTest, GalleryPictures)
{
    testutil::EnvGuard bitmaps("STAHL_EC3_PRIVATE", STAHL_SOURCE_DIR "/data");
    Host_Set_Application_Number(153);
    props.results_mode = OLI_RESULTS_TABULAR;
    Define_Call_Allways_Function(save_gallery);
    Activate_Call_Allways_Function(1);
    gallery_name = "dialog-print-options";
    // No events are scripted, so the three dialogs end unanswered with 0, -1 and 0. A new name is
    // set before each one, because the save function clears it.
    EXPECT_EQ(Edit_Oliprops(&props), 0);
    gallery_name = "dialog-end";
    EXPECT_EQ(Show_End_Dialog(), -1);
    gallery_name = "dialog-question";
    EXPECT_EQ(Show_Question_Box(0, 420, 160, "HILFE", nullptr, bars_and_info), 0);
    EXPECT_TRUE(gallery_name.empty()) << "every dialog was shown";
}

} // namespace

} } // namespace oliprdlg_test
