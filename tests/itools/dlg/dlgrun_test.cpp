// Modal dialog runner: scripted sessions through the host's sheet editor,
// with the recorder port standing in for the view areas.
#include "host/hostmsg.h"
#include "tests/itools/dlg/dlgtest.h"

#include <algorithm>
#include <functional>
#include <iterator>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgrun_test { namespace {

namespace {

// The values a test page shows and what its callbacks saw.
struct Session {
    double force = 25000; // N, shown in kN
    int count = 7;
    char name[20] = "Platte";
    int flag = 0;
    int choice = 1;
    int fills = 0;
    int checks = 0;
    int refuse = 0;         // confirm checks still to refuse
    double shown_force = 0; // the value as the page showed it last
    std::function<int(int)> on_code;
};

Session *S = nullptr;

void fill_page(int, int)
{
    S->fills++;
    Add_Scaled_Number_Item(10, 20, &S->force, 0.001, 8, 3, &Get_Dialog_Kit_State()->always_enabled);
    S->shown_force = S->force;
    Add_Int_Item(10, 50, &S->count, 5, &Get_Dialog_Kit_State()->always_enabled);
    Add_Fixed_Text_Field_Item(10, 80, S->name, 8, &Get_Dialog_Kit_State()->always_enabled);
    Add_Check_Box_Item(10, 110, "mit Steife", &S->flag, &Get_Dialog_Kit_State()->always_enabled);
    Add_Option_Item(150, 110, "B", 2, &S->choice, nullptr);
}

int confirm_check(void)
{
    S->checks++;
    if (S->refuse > 0) {
        S->refuse--;
        PrintMessage("Die Kraft ist zu groß");
        return 1;
    }
    return 0;
}

int code_callback(int code)
{
    return S->on_code ? S->on_code(code) : 0;
}

struct DialogRunTest : ::testing::Test {
    Session session;
    DialogFrame frame;
    DialogPage page;
    void SetUp() override
    {
        S = &session;
        Install_Recorder_Port();
        Host_Set_Message_Echo(0);
        page.fill = fill_page;
        frame.confirm_check = confirm_check;
        frame.code_callback = code_callback;
    }
    void TearDown() override
    {
        S = nullptr;
    }
    // Geometry of the default dialog (200 x 150 content, margins 8) on the
    // 1280 x 1024 screen: sheet (532, 399)-(747, 624), page area from
    // (540, 440), buttons on the line 595.
    static void Click_Content(int cx, int cy)
    {
        Host_Script_Click(540 + cx, 440 + cy);
    }
    static void Type(const char *text)
    {
        Host_Script_Text(text);
        Host_Script_Key(HOST_KEY_ENTER);
    }
};

TEST_F(DialogRunTest, ConfirmStoresScaledAndRoundedValuesInTheCallersUnits)
{
    Click_Content(20, 15); // the force field, shown in kN
    Type("25.5");
    Click_Content(20, 45); // the int field
    Type("7.6");
    Host_Script_Key(HOST_KEY_ENTER); // confirm
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_DOUBLE_EQ(session.shown_force, 25.5); // the last build showed kN
    EXPECT_DOUBLE_EQ(session.force, 25500);      // stored in N
    EXPECT_EQ(session.count, 8);                 // 7.6 rounded half away from zero
    EXPECT_EQ(Get_Dialog_Depth(), 0);
    EXPECT_EQ(Get_Dialog_Kit_State()->scale.count, 0);
    EXPECT_EQ(Get_Dialog_Kit_State()->ints.count, 0);
    EXPECT_EQ(Get_Dialog_Kit_State()->saved_count, 0);
}

TEST_F(DialogRunTest, ScaledValueIsShownScaledOnceOnEveryBuild)
{
    // Three builds of the page (three passes), then leave: the value was
    // shown as 25.000 each time, never scaled twice.
    Click_Content(150, 140);
    Click_Content(150, 140);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_EQ(session.fills, 3);
    EXPECT_DOUBLE_EQ(session.shown_force, 25.0);
    EXPECT_DOUBLE_EQ(session.force, 25000);
}

TEST_F(DialogRunTest, CancelLeavesEveryBoundValueAsItWas)
{
    Click_Content(20, 15);
    Type("40");
    Click_Content(20, 45);
    Type("-3.5");
    Click_Content(20, 75);
    Type("Steg");
    Click_Content(15, 110);  // the check box
    Click_Content(155, 110); // option B
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_DOUBLE_EQ(session.shown_force, 40); // the edits reached the page
    EXPECT_DOUBLE_EQ(session.force, 25000);
    EXPECT_EQ(session.count, 7);
    EXPECT_STREQ(session.name, "Platte");
    EXPECT_EQ(session.flag, 0);
    EXPECT_EQ(session.choice, 1);
    EXPECT_EQ(session.checks, 0); // leaving asks no confirm check
}

TEST_F(DialogRunTest, RefusedConfirmKeepsTheDialogOpenWithItsMessage)
{
    session.refuse = 1;
    Host_Script_Key(HOST_KEY_ENTER); // refused
    Click_Content(20, 15);
    Type("30");
    Host_Script_Key(HOST_KEY_ENTER); // accepted
    Host_Clear_Messages();
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_EQ(session.checks, 2);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Die Kraft ist zu groß");
    // The refused confirmation divided the value back; the next build showed
    // it in kN again, so the edit and the result are in the right units.
    EXPECT_DOUBLE_EQ(session.force, 30000);
}

TEST_F(DialogRunTest, TabGoesThroughTheFieldsInTheOrderOfThePage)
{
    Click_Content(20, 15);
    Host_Script_Text("30");
    Host_Script_Key(HOST_KEY_TAB);
    Host_Script_Text("9");
    Host_Script_Key(HOST_KEY_TAB);
    Host_Script_Text("Steg");
    Host_Script_Key(HOST_KEY_ENTER);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_DOUBLE_EQ(session.force, 30000);
    EXPECT_EQ(session.count, 9);
    EXPECT_STREQ(session.name, "Steg    ");
}

TEST_F(DialogRunTest, NonFiniteAndUnreadableInputIsRefused)
{
    for (const char *typed : {"nan", "inf", "-inf", "1e400", "abc"}) {
        session = Session{};
        Click_Content(20, 15);
        Type(typed);
        Click_Content(20, 45);
        Type(typed);
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Run_Dialog(&frame, &page), 1) << typed;
        EXPECT_DOUBLE_EQ(session.force, 25000) << typed;
        EXPECT_EQ(session.count, 7) << typed;
    }
}

TEST_F(DialogRunTest, IntShadowsRoundHalfAwayFromZero)
{
    const struct {
        const char *typed;
        int expected;
    } cases[] = {{"7.5", 8}, {"7.49", 7}, {"-7.5", -8}, {"-0.4", 0}, {"3e12", 2147483647}};
    for (const auto &c : cases) {
        session = Session{};
        Click_Content(20, 45);
        Type(c.typed);
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Run_Dialog(&frame, &page), 1) << c.typed;
        EXPECT_EQ(session.count, c.expected) << c.typed;
    }
}

TEST_F(DialogRunTest, EmptyScriptLeavesTheDialog)
{
    // Nobody is there to click: the dialog leaves instead of waiting.
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_EQ(session.fills, 1);
    EXPECT_EQ(Get_Dialog_Depth(), 0);
}

TEST_F(DialogRunTest, ButtonsOfTheTypesLeaveOrConfirm)
{
    // "Weiter      " at centre - 50 on the button line: leaves in type 1,
    // confirms in type 3; the cancel symbol at the left, the confirm symbol
    // at the right of type 0.
    const struct {
        int type;
        int x, y;
        int result;
    } cases[] = {{1, 639 - 50 + 5, 595 + 5, 0},
                 {3, 639 - 50 + 5, 595 + 5, 1},
                 {0, 537 + 5, 595 + 5, 0},
                 {0, 716 + 5, 595 + 5, 1},
                 {6, 716 + 5, 595 + 5, 1}};
    for (const auto &c : cases) {
        frame = DialogFrame{};
        frame.type = c.type;
        Host_Clear_Script();
        Host_Script_Click(c.x, c.y);
        Host_Script_Key(HOST_KEY_F12); // a click beside the button would run into this
        EXPECT_EQ(Run_Dialog(&frame, &page), c.result) << "type " << c.type;
        EXPECT_EQ(Host_Script_Pending(), 2) << "type " << c.type; // the release and the F12
    }
}

TEST_F(DialogRunTest, NestedDialogSeesItsOwnBindingsAndReturnsToItsParent)
{
    static Session inner_session;
    inner_session = Session{};
    inner_session.force = 1000;
    static DialogFrame inner_frame;
    static DialogPage inner_page;
    inner_frame = DialogFrame{};
    inner_page = DialogPage{};
    inner_page.fill = [](int, int) {
        Session *outer = S;
        S = &inner_session;
        fill_page(0, 0);
        S = outer;
    };
    int inner_result = -1, depth_inside = -1, outer_scale_entries = -1;
    session.on_code = [&](int code) {
        if (code != 2000 || inner_result != -1)
            return 0;
        outer_scale_entries = Get_Dialog_Kit_State()->scale.count;
        // The inner dialog opens from the outer one's code callback; its page
        // shows its own force, its confirmation writes only its own values.
        inner_frame.preset_code = 200;
        inner_result = Run_Dialog(&inner_frame, &inner_page);
        depth_inside = Get_Dialog_Depth();
        return 1;
    };
    Click_Content(150, 140); // opens the inner dialog
    Click_Content(20, 15);   // back in the outer one
    Type("12");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_EQ(inner_result, 1);
    EXPECT_EQ(depth_inside, 1); // the parent was open again afterwards
    EXPECT_EQ(outer_scale_entries, 1);
    EXPECT_DOUBLE_EQ(inner_session.force, 1000); // divided back by its own level
    EXPECT_DOUBLE_EQ(session.force, 12000);      // the outer binding survived the inner dialog
    EXPECT_EQ(Get_Dialog_Depth(), 0);
}

int nested_runs = 0;
int deepest = 0;
int fills_of[8];

int open_nested(int code)
{
    if (code != 2000)
        return 0;
    static DialogFrame f[8];
    static DialogPage p[8];
    int i = nested_runs++;
    f[i] = DialogFrame{};
    f[i].code_callback = open_nested;
    f[i].preset_code = 2000; // open the next one at once
    p[i] = DialogPage{};
    p[i].fill = [](int, int) {
        fills_of[Get_Dialog_Depth() - 1]++;
        if (Get_Dialog_Depth() > deepest)
            deepest = Get_Dialog_Depth();
    };
    (void)Run_Dialog(&f[i], &p[i]); // every level leaves when the queue is empty
    return 1;
}

TEST_F(DialogRunTest, SixthNestedDialogIsRefused)
{
    nested_runs = deepest = 0;
    std::fill(std::begin(fills_of), std::end(fills_of), 0);
    Host_Clear_Messages();
    frame.code_callback = open_nested;
    frame.preset_code = 2000;
    // The queue is empty: every open dialog leaves once the nesting stops.
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_EQ(deepest, 5);
    EXPECT_EQ(nested_runs, 5); // four more opened, the fifth asked for refused
    EXPECT_EQ(fills_of[4], 2); // the fifth level: built, then left (its opening refused)
    EXPECT_EQ(fills_of[5], 0);
    EXPECT_EQ(Get_Dialog_Depth(), 0);
    bool said = false;
    for (int i = 0; i < Host_Message_Count(); i++)
        said = said || std::string(Host_Get_Message(i)->text).find("5 Dialoge") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(DialogRunTest, DraggedDialogOpensAtTheDraggedPlace)
{
    int placed_x1 = 0, placed_y1 = 0;
    static int *px, *py;
    px = &placed_x1;
    py = &placed_y1;
    frame.placed = [](int x1, int y1, int, int) {
        *px = x1;
        *py = y1;
    };
    Host_Script_Sheet_Move(30, -20);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_EQ(placed_x1, 532);
    EXPECT_EQ(placed_y1, 399);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_EQ(placed_x1, 562);
    EXPECT_EQ(placed_y1, 379);
}

TEST_F(DialogRunTest, StatusLineIsFilledOnEveryPass)
{
    frame.status = [](char buffer[200]) { std::snprintf(buffer, 200, "Seite %d", 1); };
    std::snprintf(frame.help_topic, sizeof frame.help_topic, "%s", "Stirnplatte");
    Click_Content(150, 140);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    ASSERT_EQ(Rec().boxes.size(), 2u);
    EXPECT_EQ(Rec().boxes[1], "Seite 1");
}

TEST_F(DialogRunTest, LeaveCheckAndRequestsFromTheCodeCallback)
{
    static int leave_asked = 0;
    leave_asked = 0;
    frame.leave_check = [] { return leave_asked++ == 0 ? 1 : 0; };
    session.on_code = [](int code) {
        if (code == 2000)
            Get_Dialog_Runner_State()->confirm_request = 1;
        return 1;
    };
    Host_Script_Key(HOST_KEY_ESC); // refused by the leave check
    Click_Content(150, 140);       // asks to confirm
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_EQ(leave_asked, 1);
    EXPECT_EQ(session.checks, 1);
}

TEST_F(DialogRunTest, ScrollPositionIsKeptForTheNextOpening)
{
    page.vslider = 1;
    session.on_code = [](int) {
        Rec().areas[0].ox = 0;
        Rec().areas[0].oy = 120;
        Rec().areas[0].extent_h = 150 + 240; // scroll range 240 + the view's own height
        return 1;
    };
    Click_Content(150, 140);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_EQ(page.scroll_y, 120);
    session.on_code = nullptr;
    frame.pass = [](int) { Rec().areas[0].extent_h = 149 + 240; };
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_DOUBLE_EQ(Rec().areas[0].fy, 0.5);
    EXPECT_EQ(page.scroll_y, 0); // the closing saved the origin of the new opening
}

TEST_F(DialogRunTest, ApplyBindingsAsksEachPagesCheck)
{
    static int seen_table = -99;
    page.check = [](int table) {
        seen_table = table;
        return 7;
    };
    Host_Script_Key(HOST_KEY_ENTER);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0); // the refusing page check keeps the dialog open
    EXPECT_EQ(seen_table, 0);
    EXPECT_EQ(session.checks, 0); // the frame's check comes only after the pages agree
    EXPECT_DOUBLE_EQ(session.force, 25000);
    EXPECT_EQ(Apply_Dialog_Bindings(0), 0); // no level open
}

} // namespace

} } // namespace dlgrun_test
