// The user comment sheet and word-wrapped texts in view areas.
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "kvixextr/widgets/vacomment.h"
#include "tests/kvixextr/widgets/vafix.h"
#include "vyrlib/vyrtxb.h"

#include <cstring>
#include <vector>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vacomment_test { namespace {

namespace {

struct Comment : ViewAreaFixture {
    void SetUp() override
    {
        ViewAreaFixture::SetUp();
        Exit_Prop_Sheets(); // the comment sheet is the only one
        ASSERT_EQ(Init_Prop_Sheets(), 1);
    }
    // The 640 x 480 screen gives a sheet 430 wide from (105, 40) to (534,
    // 439); its view area starts at (110, 74) and is 419 x 360.
    static int button_x(int i) { return 110 + 419 - 120 + 40 * i + 18; }
    static constexpr int BUTTON_Y = 74 + 15 + 18;
};

TEST_F(Comment, CloseButtonKeepsTheText)
{
    char *text = Alloc_Text_Copy("Alt\n", 4);
    char *result = Edit_User_Comment(text, "Anmerkungen"); // the script is empty: the window closes
    EXPECT_EQ(result, text);
    EXPECT_STREQ(result, "Alt\n");
    Free_Text(result);
}

TEST_F(Comment, ConfirmReturnsTheEditedCopy)
{
    char *text = Alloc_Text_Copy("Alt\n", 4);
    Host_Script_Click(130, 150); // into the text
    Host_Script_Key(HOST_KEY_CTRL_HOME);
    Host_Script_Text("Hallo ");
    Host_Script_Click(button_x(1), BUTTON_Y); // help, leaving the text with the one click
    Host_Script_Click(button_x(2), BUTTON_Y); // confirm
    char *result = Edit_User_Comment(text, "Anmerkungen");
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, text); // the old text was freed
    EXPECT_STREQ(result, "Hallo Alt\n");
    EXPECT_STREQ(Host_Get_Help_Topic(), "USER_COMMENT");
    Free_Text(result);
    // Cancel: the text passed in.
    char *again = Alloc_Text_Copy("x\n", 2);
    Host_Script_Click(130, 150);
    Host_Script_Text("yz");
    Host_Script_Click(button_x(0), BUTTON_Y); // one click cancels, from within the text
    EXPECT_EQ(Edit_User_Comment(again, nullptr), again);
    EXPECT_STREQ(again, "x\n");
    Free_Text(again);
    // Without a text the sheet starts from an empty line.
    Host_Script_Click(130, 150);
    Host_Script_Text("neu");
    Host_Script_Click(button_x(2), BUTTON_Y); // one click confirms, from within the text
    char *fresh = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(fresh, nullptr);
    EXPECT_STREQ(fresh, "neu\n");
    Free_Text(fresh);
    EXPECT_EQ(Host_Script_Pending(), 0) << "every click was taken";
}

// The keys are a way out: Esc asks before changed text is dropped ("Nein":
// the editing goes on), Ctrl+Enter confirms, from within the text or not.
TEST_F(Comment, EscAsksBeforeDroppingAndCtrlEnterConfirms)
{
    const int ctrl_enter = 10;
    struct Case {
        const char *what;
        std::vector<int> answers; // to the questions, in turn
        bool confirm;             // Ctrl+Enter after the Esc
        const char *result;       // null: the text passed in
        int asked;
    };
    const Case cases[] = {
        {"Esc, Nein, Ctrl+Enter", {0}, true, "Alt ab\n", 1},
        {"Esc, Ja", {1}, false, nullptr, 1},
    };
    for (const Case &c : cases) {
        Host_Clear_Messages();
        char *text = Alloc_Text_Copy("Alt\n", 4);
        Host_Script_Click(130, 150);
        Host_Script_Key(HOST_KEY_END);
        Host_Script_Text(" ab");
        Host_Script_Key(HOST_KEY_ESC);
        for (int a : c.answers)
            Host_Script_Answer(a);
        if (c.confirm)
            Host_Script_Key(ctrl_enter);
        char *result = Edit_User_Comment(text, "Anmerkungen");
        if (c.result) {
            EXPECT_STREQ(result, c.result) << c.what;
        } else {
            EXPECT_EQ(result, text) << c.what;
            EXPECT_STREQ(result, "Alt\n") << c.what;
        }
        Free_Text(result);
        EXPECT_EQ(Host_Message_Count(), c.asked) << c.what;
        if (Host_Message_Count() > 0) {
            EXPECT_STREQ(Host_Get_Message(0)->text, "Aktuelle Bearbeitung abbrechen?") << c.what;
            EXPECT_STREQ(Host_Get_Message(0)->title, "Anmerkungen") << c.what << ": the editor's title";
        }
        EXPECT_EQ(Host_Script_Pending(), 0) << c.what << ": every event was taken";
        Host_Clear_Script();
        Host_Clear_Answers();
    }
    // Unchanged, Esc leaves at once, without a question: a comment as it
    // came, or none at all (the editor opens it as one empty line), with Esc
    // in the text or on the sheet.
    for (const char *start : {"Alt\n", static_cast<const char *>(nullptr)})
        for (const bool in_text : {true, false}) {
            Host_Clear_Messages();
            char *text = start ? Alloc_Text_Copy(start, (int)std::strlen(start)) : nullptr;
            if (in_text)
                Host_Script_Click(130, 150);
            Host_Script_Key(HOST_KEY_ESC);
            EXPECT_EQ(Edit_User_Comment(text, "Anmerkungen"), text);
            EXPECT_EQ(Host_Message_Count(), 0) << (start ? "a comment" : "none") << (in_text ? ", in the text" : "");
            EXPECT_EQ(Host_Script_Pending(), 0);
            Free_Text(text);
        }
}

int width(const char *text)
{
    Pop_RFont(0x1000);
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

TEST_F(Comment, WrappedTextAddsOneItemALine)
{
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "", 10, 1), 0);
    int a = Add_View_Area_to_PS(10, 10, 600, 400, 0, 0);
    int y = 20;
    EXPECT_EQ(Add_Wrapped_Text_to_View_Area(a, 10, 500, &y, "eins zwei\n\ndrei", 0x1000, BLACK_CI, 15), 3);
    EXPECT_EQ(y, 20 + 3 * 15);
    const ViewAreaItem *it = View_Area_Slot(a)->head;
    ASSERT_NE(it, nullptr);
    EXPECT_STREQ(it->text, "eins zwei");
    ASSERT_NE(it->next, nullptr);
    EXPECT_STREQ(it->next->text, "drei");
    EXPECT_EQ(it->next->y1, 20 + 2 * 15); // the empty line takes its room
    EXPECT_EQ(it->next->next, nullptr);
    // Narrow: broken behind the blank before the word that does not fit.
    Clear_View_Area(a);
    y = 0;
    EXPECT_EQ(Add_Wrapped_Text_to_View_Area(a, 10, width("eins zwei") + 1, &y, "eins zwei drei", 0x1000, BLACK_CI, 15),
              2);
    it = View_Area_Slot(a)->head;
    EXPECT_STREQ(it->text, "eins zwei ");
    EXPECT_STREQ(it->next->text, "drei");
    // A word wider than the line is cut after the first character too many.
    Clear_View_Area(a);
    y = 0;
    std::string word(40, 'w');
    int w = width("wwww");
    EXPECT_EQ(Add_Wrapped_Text_to_View_Area(a, 10, w, &y, word.c_str(), 0x1000, BLACK_CI, 15), 8);
    EXPECT_STREQ(View_Area_Slot(a)->head->text, "wwwww");
}

} // namespace

} } // namespace vacomment_test
