// Sheets, scripted events and the field editors of the host.
#include "host/host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sheet_test { namespace {

namespace {

struct SheetTest : ::testing::Test {
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Init_Prop_Sheets();
    }
};

int centre_x(int h)
{
    int x1, y1, x2, y2;
    EXPECT_TRUE(Host_Element_Rect(h, &x1, &y1, &x2, &y2));
    return (x1 + x2) / 2;
}

int centre_y(int h)
{
    int x1, y1, x2, y2;
    EXPECT_TRUE(Host_Element_Rect(h, &x1, &y1, &x2, &y2));
    return (y1 + y2) / 2;
}

TEST_F(SheetTest, ClicksReturnTheCodeOfWhatTheyHit)
{
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 120, 1), 0);
    int reg = Add_Register_to_PS(4, 6, 794, 594, 50);
    int m1 = Add_Member_to_Register(reg, 4, 74, 1, 10001);
    int m2 = Add_Member_to_Register(reg, 75, 145, 1, 10004);
    Set_Selected_Register_Member(reg, 10001);
    int ok = Add_Single_Button_to_PS(700, 560, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    int cancel = Add_Single_Button_to_PS(20, 560, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int esc = Add_Escape_Area_to_PS(9, 60, 600, 500, 1, 100);
    ASSERT_GT(m1, 0);
    ASSERT_GT(ok, 0);
    Activate_Prop_Sheet();

    struct Case {
        int x, y, code;
    } cases[] = {
        {centre_x(m2), centre_y(m2), 10004}, {centre_x(m1), centre_y(m1), 10001},
        {centre_x(ok), centre_y(ok), 2},     {centre_x(cancel), centre_y(cancel), 3},
        {300, 300, 100},
    };
    for (const Case &c : cases)
        Host_Script_Click(c.x, c.y);
    for (const Case &c : cases) {
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << "click at " << c.x << ", " << c.y;
        EXPECT_EQ(M_XPOS, c.x);
        EXPECT_EQ(M_YPOS, c.y);
    }
    // The click on the second member selected it, the later one the first again.
    EXPECT_EQ(Host_Selected_Register_Member(reg), 10001);
    (void)esc;
}

TEST_F(SheetTest, SelectingAMemberIsRemembered)
{
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 1, 1);
    int reg = Add_Register_to_PS(0, 0, 399, 299, 30);
    Add_Member_to_Register(reg, 0, 50, 1, 7);
    int m = Add_Member_to_Register(reg, 51, 100, 1, 8);
    Host_Script_Click(centre_x(m), centre_y(m));
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Host_Selected_Register_Member(reg), 8);
}

TEST_F(SheetTest, InactiveAndMissedElementsDoNotAnswer)
{
    Define_Prop_Sheet(100, 100, 499, 399, 1, 0, "Titel", 10, 1);
    int a = Add_Single_Button_to_PS(120, 120, 1, 5, "A", nullptr, 0);
    int b = Add_Escape_Area_to_PS(200, 200, 300, 300, 1, 6);
    Set_Windows_Break_Button(9);
    Change_Activity_PS(a, 0);
    EXPECT_EQ(ActivState_of_Button_PS(a), 0);
    Host_Script_Click(centre_x(a), centre_y(a)); // inactive
    Host_Script_Click(450, 120);                 // empty part of the sheet
    Host_Script_Click(10, 10);                   // outside, no outside code
    Host_Script_Click(250, 250);                 // the escape area
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    Change_Activity_PS(a, 1);
    Host_Script_Click(centre_x(a), centre_y(a));
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    // Empty queue without a close handler: the break code.
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    (void)b;
}

TEST_F(SheetTest, KeysGoToTheSheetOrToGetkey)
{
    Define_Prop_Sheet(0, 0, 399, 299, 1, 0, "", 1, 1);
    int area = Add_Escape_Area_to_PS(10, 10, 200, 200, 1, 100);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    Set_Windows_OK_Button(2);
    Set_Windows_Break_Button(3);
    Host_Script_Key(HOST_KEY_ENTER);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);

    // A move into an area that reacts to movement returns its code.
    Host_Script_Move(50, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // A key over the area returns its code and stays for getkey.
    Host_Script_Key('x');
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 'x');
    EXPECT_EQ(hitkey(), 'x');
    EXPECT_EQ(getkey(), 'x');
    EXPECT_EQ(getkey(), -1);

    // A scripted key reaches getkey directly.
    Host_Script_Key(HOST_KEY_F1);
    EXPECT_EQ(hitkey(), HOST_KEY_F1);
    EXPECT_EQ(getkey(), HOST_KEY_F1);
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(SheetTest, HelpKeysShowTheirTopicAndGoOn)
{
    Define_Prop_Sheet(0, 0, 399, 299, 1, 0, "", 1, 1);
    int help = Add_Help_to_PS(100, 100, 1, 0, 0, "NAD_SELECTION_SHEET");
    int ok = Add_Single_Button_to_PS(200, 200, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Host_Script_Click(centre_x(help), centre_y(help));
    Host_Script_Click(centre_x(ok), centre_y(ok));
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_STREQ(Host_Get_Help_Topic(), "NAD_SELECTION_SHEET");
    Helpview("anderes");
    Host_Script_Key(HOST_KEY_F1);
    Host_Script_Click(centre_x(ok), centre_y(ok));
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_STREQ(Host_Get_Help_Topic(), "NAD_SELECTION_SHEET");
    EXPECT_EQ(hitkey(), -1); // the help took the key
}

TEST_F(SheetTest, NestedSheetsTakeEventsInTurn)
{
    Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 1, 1);
    int outer = Add_Escape_Area_to_PS(0, 0, 799, 599, 1, 1);
    Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "inner", 2, 1);
    Set_ClickOutsideEvent_to_PS(99);
    Host_Script_Click(50, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Undefine_Prop_Sheet();
    Host_Script_Click(50, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_TRUE(Host_Element_Rect(outer, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(SheetTest, FieldsAreEditedFromTheKeysThatFollow)
{
    Define_Prop_Sheet(0, 0, 599, 299, 1, 0, "", 1, 1);
    char path[261] = "alt";
    double count = 5;
    int text = Add_Text_to_PS(10, 50, path, (int)sizeof path, 45, 14);
    int num = Add_Float_to_PS(10, 100, "%2.0f", &count, 4);
    Add_SingleStep_to_Float(num, 0, 99, 1);

    struct Case {
        int field;
        const char *keys;
        int end_key;
        int code;
        const char *text;
        double value;
    } cases[] = {
        {text, "C:\\daten\\neu.dat", HOST_KEY_ENTER, 14, "C:\\daten\\neu.dat", 5},
        {text, "wird verworfen", HOST_KEY_ESC, 14, "C:\\daten\\neu.dat", 5},
        {num, "12", HOST_KEY_ENTER, 4, "C:\\daten\\neu.dat", 12},
        {num, "150", HOST_KEY_ENTER, 4, "C:\\daten\\neu.dat", 99}, // clamped to the step range
        {num, "1x", HOST_KEY_ENTER, 4, "C:\\daten\\neu.dat", 99},  // does not scan: unchanged
        {num, "2,5", 9, 4, "C:\\daten\\neu.dat", 2.5},
    };
    for (const Case &c : cases) {
        Host_Script_Click(centre_x(c.field), centre_y(c.field));
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(c.keys);
        Host_Script_Key(c.end_key);
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.keys;
        EXPECT_STREQ(path, c.text) << c.keys;
        EXPECT_DOUBLE_EQ(count, c.value) << c.keys;
    }
}

TEST_F(SheetTest, TextFieldsKeepToTheirLength)
{
    Define_Prop_Sheet(0, 0, 599, 299, 1, 0, "", 1, 1);
    char small[8] = "";
    int text = Add_Text_to_PS(10, 50, small, (int)sizeof small, 5, 1);
    Host_Script_Click(centre_x(text), centre_y(text));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("ABCDEFGHIJKL");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_STREQ(small, "ABCDEFG");
    Set_Text_Button_to_ScrollMode(text, 3);
    Host_Script_Click(centre_x(text), centre_y(text));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("xyzw");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_STREQ(small, "xyz");
}

TEST_F(SheetTest, DraggedSheetsCarryTheirElementsAndReportTheDisplacement)
{
    Define_Prop_Sheet(100, 100, 399, 299, 1, 0, "", 1, 1);
    int ok = Add_Single_Button_to_PS(300, 250, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    int bx = centre_x(ok), by = centre_y(ok);
    Host_Script_Sheet_Move(40, -30);
    Host_Script_Click(bx, by);           // where the button was: now empty
    Host_Script_Click(bx + 40, by - 30); // where it is now
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(dx, 40);
    EXPECT_EQ(dy, -30);
    int ix, iy;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 40);
    EXPECT_EQ(iy, -30);
}

TEST_F(SheetTest, ShortEditorsKeepToTheBuffer)
{
    char buf[6] = "abc";
    Host_Script_Text("0123456789");
    Host_Script_Key(9);
    EXPECT_EQ(Short_Edit_Text(0, 0, buf, 5, 0), 1); // Tab: on to the next field
    EXPECT_STREQ(buf, "01234");
    char wide[12] = "";
    Set_Short_Edit_Text_Scrollmode(8);
    Host_Script_Text("0123456789");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Short_Edit_Text(0, 0, wide, 4, 0), 0);
    EXPECT_STREQ(wide, "01234567");
    double v = 1.5;
    Host_Script_Text("-2.25");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
    EXPECT_DOUBLE_EQ(v, -2.25);
    Host_Script_Text("7");
    Host_Script_Key(HOST_KEY_BACKSPACE);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
    EXPECT_DOUBLE_EQ(v, -2.25); // nothing left to scan
    // No number a check could not judge, nor one too large to write back
    // short, is taken; the largest allowed is.
    for (const char *typed : {"nan", "inf", "-INF", "1e72", "-2e15"}) {
        Host_Script_Text(typed);
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
        EXPECT_DOUBLE_EQ(v, -2.25) << typed;
    }
    Host_Script_Text("1e15");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
    EXPECT_DOUBLE_EQ(v, 1e15);
}

// A number field takes a number as a person writes one: decimal digits with
// one decimal point or comma and at most an exponent. Everything else leaves
// the value and says whether it was no number or a number beyond the limit.
TEST_F(SheetTest, NumberFieldsTakeDecimalSpellingsOnly)
{
    const struct {
        const char *typed;
        double taken; // NAN: refused
        int refused;  // Host_Short_Edit_Float_Refused
    } cases[] = {
        {"12", 12.0, HOST_FLOAT_TAKEN},         {"-12.5", -12.5, HOST_FLOAT_TAKEN},
        {"+3", 3.0, HOST_FLOAT_TAKEN},          {"45,5", 45.5, HOST_FLOAT_TAKEN},
        {".5", 0.5, HOST_FLOAT_TAKEN},          {"5.", 5.0, HOST_FLOAT_TAKEN},
        {",25", 0.25, HOST_FLOAT_TAKEN},        {"1e3", 1000.0, HOST_FLOAT_TAKEN},
        {"1,5E-2", 0.015, HOST_FLOAT_TAKEN},    {"2.5e+2", 250.0, HOST_FLOAT_TAKEN},
        {"  7  ", 7.0, HOST_FLOAT_TAKEN},       {"-0", 0.0, HOST_FLOAT_TAKEN},
        {"0x10", NAN, HOST_FLOAT_NO_NUMBER},    {"0x1p4", NAN, HOST_FLOAT_NO_NUMBER},
        {"0X1A", NAN, HOST_FLOAT_NO_NUMBER},    {"1.234,5", NAN, HOST_FLOAT_NO_NUMBER},
        {"1,2,3", NAN, HOST_FLOAT_NO_NUMBER},   {"1..2", NAN, HOST_FLOAT_NO_NUMBER},
        {"1 000", NAN, HOST_FLOAT_NO_NUMBER},   {"1e", NAN, HOST_FLOAT_NO_NUMBER},
        {"e3", NAN, HOST_FLOAT_NO_NUMBER},      {"1e3.5", NAN, HOST_FLOAT_NO_NUMBER},
        {"1e3e4", NAN, HOST_FLOAT_NO_NUMBER},   {"--1", NAN, HOST_FLOAT_NO_NUMBER},
        {".", NAN, HOST_FLOAT_NO_NUMBER},       {"-", NAN, HOST_FLOAT_NO_NUMBER},
        {"inf", NAN, HOST_FLOAT_NO_NUMBER},     {"nan", NAN, HOST_FLOAT_NO_NUMBER},
        {"infinity", NAN, HOST_FLOAT_NO_NUMBER},{"   ", NAN, HOST_FLOAT_NO_NUMBER},
        {"1e16", NAN, HOST_FLOAT_OUT_OF_RANGE}, {"-2e15", NAN, HOST_FLOAT_OUT_OF_RANGE},
        {"1e400", NAN, HOST_FLOAT_OUT_OF_RANGE}, {"1e309", NAN, HOST_FLOAT_OUT_OF_RANGE},
        {"-0,00012e315", NAN, HOST_FLOAT_OUT_OF_RANGE},
        // nearer to 0 than a double holds: a number, refused as too small
        {"1e-400", NAN, HOST_FLOAT_TOO_SMALL},  {"-1,5e-330", NAN, HOST_FLOAT_TOO_SMALL},
        {"123e-400", NAN, HOST_FLOAT_TOO_SMALL},
        // a subnormal double, which the run flushes to 0, too
        {"5e-324", NAN, HOST_FLOAT_TOO_SMALL},  {"-1e-310", NAN, HOST_FLOAT_TOO_SMALL},
        // zeros in every spelling, and the smallest normal double, are taken
        {"0e999", 0.0, HOST_FLOAT_TAKEN},       {"-0,000e-999", 0.0, HOST_FLOAT_TAKEN},
        {"2,2250738585072014e-308", 2.2250738585072014e-308, HOST_FLOAT_TAKEN},
    };
    for (const auto &c : cases) {
        double v = 99.0;
        Host_Script_Key(1); // Ctrl+A
        Host_Script_Text(c.typed);
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0) << c.typed;
        EXPECT_EQ(Host_Short_Edit_Float_Refused(), c.refused) << c.typed;
        if (std::isnan(c.taken)) {
            EXPECT_EQ(v, 99.0) << c.typed;
            EXPECT_STREQ(Host_Short_Edit_Float_Refused_Text(), c.typed);
        } else {
            EXPECT_DOUBLE_EQ(v, c.taken) << c.typed;
            if (c.taken == 0.0) {
                EXPECT_FALSE(std::signbit(v)) << c.typed << ": zero is never shown as -0";
            }
        }
    }
    // The word test alone, as the input file's force reader uses it: a
    // comma is no separator there.
    EXPECT_TRUE(Is_Decimal_Number_Word("-1.5e3", 0));
    EXPECT_FALSE(Is_Decimal_Number_Word("1,5", 0));
    EXPECT_TRUE(Is_Decimal_Number_Word("1,5", 1));
    EXPECT_FALSE(Is_Decimal_Number_Word(nullptr, 1));
}

// Ctrl+PgDn and Ctrl+PgUp choose the next and the previous tab of the
// register, as a click on it does, round from the last to the first; a
// sheet without a register lets the keys go on to whatever is under the
// mouse.
TEST_F(SheetTest, CtrlPageKeysSwitchTheRegistersTabs)
{
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 1, 1);
    const int reg = Add_Register_to_PS(0, 0, 399, 299, 30);
    // Added out of their order on the screen: the keys follow the screen.
    Add_Member_to_Register(reg, 101, 150, 1, 30);
    Add_Member_to_Register(reg, 0, 50, 1, 10);
    Add_Member_to_Register(reg, 51, 100, 1, 20);
    Set_Selected_Register_Member(reg, 10);
    const struct {
        int key, code;
    } steps[] = {{HOST_KEY_CTRL_PGDN, 20}, {HOST_KEY_CTRL_PGDN, 30}, {HOST_KEY_CTRL_PGDN, 10},
                 {HOST_KEY_CTRL_PGUP, 30}, {HOST_KEY_CTRL_PGUP, 20}};
    for (const auto &st : steps) {
        Host_Script_Key(st.key);
        EXPECT_EQ(Edit_Prop_Sheet(), st.code);
        EXPECT_EQ(Host_Selected_Register_Member(reg), st.code);
        EXPECT_EQ(hitkey(), -1) << "the key was the register's";
    }
    Undefine_Prop_Sheet();

    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 1, 1);
    const int area = Add_Escape_Area_to_PS(10, 10, 200, 200, 1, 100);
    Host_Script_Move(50, 50);
    Host_Script_Key(HOST_KEY_CTRL_PGDN);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(getkey(), HOST_KEY_CTRL_PGDN) << "left for the area";
    (void)area;
}

// A field open when Ctrl+PgDn or Ctrl+PgUp comes ends as a click elsewhere
// ends it, its text taken; the key stays for the sheet, whose register then
// turns the page. The key that ended a field's edit is told, Enter, Tab and
// Esc as well.
TEST_F(SheetTest, APageKeyTakesTheOpenFieldsTextAndTurnsThePage)
{
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 1, 1);
    const int reg = Add_Register_to_PS(0, 0, 399, 299, 30);
    Add_Member_to_Register(reg, 0, 50, 1, 10);
    Add_Member_to_Register(reg, 51, 100, 1, 20);
    Set_Selected_Register_Member(reg, 10);
    char text[16] = "alt";
    const int field = Add_Text_to_PS(10, 50, text, (int)sizeof text, 10, 14);
    const struct {
        int key;
        const char *kept; // the field's text afterwards
        int next;         // the code of the sheet's next answer, 0: none
    } cases[] = {{HOST_KEY_CTRL_PGDN, "neu", 20},
                 {HOST_KEY_CTRL_PGUP, "neu", 10},
                 {HOST_KEY_ENTER, "neu", 0},
                 {HOST_KEY_TAB, "neu", 0},
                 {HOST_KEY_ESC, "alt", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        std::snprintf(text, sizeof text, "alt");
        Host_Script_Click(centre_x(field), centre_y(field));
        Host_Script_Key(1); // Ctrl+A
        Host_Script_Text("neu");
        Host_Script_Key(c.key);
        EXPECT_EQ(Edit_Prop_Sheet(), 14);
        EXPECT_STREQ(text, c.kept);
        EXPECT_EQ(Host_Field_Exit_Key(), c.key);
        if (c.next) {
            EXPECT_EQ(Edit_Prop_Sheet(), c.next) << "the page turned";
            EXPECT_EQ(Host_Selected_Register_Member(reg), c.next);
        }
        EXPECT_EQ(Host_Script_Pending(), 0);
        Host_Clear_Script();
    }
    // Opened by a key: the whole text selected, typing replaces it.
    std::snprintf(text, sizeof text, "alt");
    Host_Script_Text("x");
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Host_Open_Text_Field(field), 14);
    EXPECT_STREQ(text, "x");
    EXPECT_EQ(Host_Open_Text_Field(reg), -1) << "no text field";
    Undefine_Prop_Sheet();
}

TEST_F(SheetTest, ToggleButtonsFlipTheirState)
{
    Define_Prop_Sheet(0, 0, 399, 299, 1, 0, "", 1, 1);
    int on = 0;
    int b = Add_Alternativ_Button_to_PS(50, 50, 1, 9, "Online", nullptr, &on);
    Host_Script_Click(centre_x(b), centre_y(b));
    Host_Script_Click(centre_x(b), centre_y(b));
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(on, 0);
}

struct DrawLog {
    int calls, ox, oy, x1, y1, user;
};
DrawLog draw_log;

void record_draw(int, int ox, int oy, int x1, int y1, int, int, int user)
{
    draw_log.calls++;
    draw_log.ox = ox;
    draw_log.oy = oy;
    draw_log.x1 = x1;
    draw_log.y1 = y1;
    draw_log.user = user;
}

// A sheet with one scrollable area of 400 x 200 pixels over 1000 x 1000 of
// content, drawn through record_draw, with a vertical slider of a tenth of
// the height a step. Returns the area; the slider into *slider when asked.
static int area_with_slider(int *slider = nullptr)
{
    draw_log = DrawLog{};
    Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 1, 1);
    int a = Add_Scrollable_Area_to_PS(10, 50, 409, 249, 1, 0, 10, 10, record_draw, 7, 1);
    int v = Add_VSlider_to_Scrollable_Area(a, 5, 10, -1, 0);
    Set_VSlider_Speed(v, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(a, 1000, 1000);
    if (slider)
        *slider = v;
    return a;
}

TEST_F(SheetTest, ScrollableAreasDrawThroughTheirCallbackAndScroll)
{
    int a = area_with_slider();

    // The origin stays within the extent.
    Set_Scrollable_Area_PS(a, -5, 5000);
    int ox, oy;
    Inquire_Scrollable_Area_PS(a, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 1000 - 199);
    Set_Scrollable_Area_PS(a, 30, 100);

    Change_Activity_PS(a, 1);
    EXPECT_EQ(draw_log.calls, 1);
    EXPECT_EQ(draw_log.ox, 30);
    EXPECT_EQ(draw_log.oy, 100);
    EXPECT_EQ(draw_log.x1, 10);
    EXPECT_EQ(draw_log.y1, 50);
    EXPECT_EQ(draw_log.user, 7);

    // Two notches down scroll by two steps of a tenth of the height and
    // redraw; then the queue is empty and the editor gives up.
    Host_Script_Wheel(100, 100, -2);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(a, &ox, &oy);
    EXPECT_EQ(oy, 100 + 2 * 19);
    EXPECT_EQ(draw_log.calls, 2);
    EXPECT_EQ(draw_log.oy, oy);
}

// Ctrl+Home brings a scrolled area of the sheet back to its top (and the
// window to the sheet's top): the page is at its start, wherever the
// pointer rests; an area at its top is not drawn again.
TEST_F(SheetTest, CtrlHomeScrollsTheSheetsAreasToTheirTop)
{
    const int a = area_with_slider();
    Set_Scrollable_Area_PS(a, 30, 400);
    Change_Activity_PS(a, 1);
    const int drawn = draw_log.calls;
    Host_Script_Move(600, 500); // over no area
    Host_Script_Key(HOST_KEY_CTRL_HOME);
    (void)Edit_Prop_Sheet(); // the queue runs dry: the editor gives up
    int ox = -1, oy = -1;
    Inquire_Scrollable_Area_PS(a, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
    EXPECT_EQ(draw_log.calls, drawn + 1) << "drawn at its top";
    EXPECT_EQ(draw_log.oy, 0);
    Host_Script_Key(HOST_KEY_CTRL_HOME);
    (void)Edit_Prop_Sheet();
    EXPECT_EQ(draw_log.calls, drawn + 1) << "already at the top: not drawn again";
}

// The vertical slider of an area of 200 pixels over 1000 of content lies in
// the 17 pixels right of it (x 412 to 426, y 48 to 251 with the frame):
// arrows of 15 pixels at its ends, a track of 174 pixels between them and a
// thumb of 174 * 199 / 1000 = 34 pixels. It is drawn, and answers clicks
// and a drag.
TEST_F(SheetTest, SlidersAreDrawnAndServed)
{
    int v = 0;
    int a = area_with_slider(&v);
    Change_Activity_PS(a, 1);
    auto pixel = [](int x, int y) {
        int r, g, b;
        Host_Get_Pixel(x, y, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    EXPECT_EQ(pixel(419, 63 + 17), (std::vector<int>{212, 208, 200})) << "the thumb at the top of the track";
    EXPECT_EQ(pixel(419, 200), (std::vector<int>{236, 233, 216})) << "the track below it";
    int ox, oy;
    struct Step {
        const char *what;
        int press_y, release_y, oy;
    } steps[] = {
        {"down arrow: one step of a tenth", 245, 245, 19},
        {"track below the thumb: a page", 200, 200, 19 + 199},
        // The thumb lies at 63 + 140 * 218 / 801 = 101; dragged by 70 of the
        // 140 free pixels: half the 801 of room more.
        {"thumb dragged", 110, 180, 218 + 70 * 801 / 140},
        {"up arrow", 55, 55, 618 - 19},
    };
    for (const Step &st : steps) {
        Host_Script_Press(419, st.press_y, 1);
        Host_Script_Move(419, st.release_y);
        Host_Script_Release(419, st.release_y, 1);
        Edit_Prop_Sheet();
        Inquire_Scrollable_Area_PS(a, &ox, &oy);
        EXPECT_EQ(oy, st.oy) << st.what;
        EXPECT_EQ(draw_log.oy, oy) << st.what << ": drawn again";
    }
    // A slider that is not active (the content fits) is not there.
    Change_Activity_PS(v, -1);
    Change_Activity_PS(a, 1);
    EXPECT_EQ(pixel(419, 63 + 17), pixel(600, 400)) << "its strip is the sheet's background";
    Host_Script_Click(419, 245);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(a, &ox, &oy);
    EXPECT_EQ(oy, 618 - 19);
}

// A framed sheet is dragged by its title band: it and its elements move, the
// displacement follows, and the screen under its old place comes back.
TEST_F(SheetTest, FramedSheetsAreDraggedByTheirTitle)
{
    pxFgc(12);
    pxRect(0, 0, 799, 599); // the screen under the sheet: red
    int dx = 0, dy = 0;
    Define_Prop_Sheet(100, 100, 299, 249, 1, 0, "Titel", 1, 1);
    const int button = Add_Single_Button_to_PS(120, 200, 0, 5, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    Host_Script_Press(150, 110, 1);
    Host_Script_Move(200, 150);
    Host_Script_Release(250, 170, 1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Host_Element_Rect(button, &x1, &y1, &x2, &y2));
    Host_Script_Click(x1 + 100 + 5, y1 + 60 + 5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5) << "the button clicked at its new place";
    EXPECT_EQ(dx, 100);
    EXPECT_EQ(dy, 60);
    int r, g, b;
    Host_Get_Pixel(110, 110, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0})) << "the old place shows what was under it";
    Host_Get_Pixel(200 + 3, 160 + 3, &r, &g, &b);
    EXPECT_NE((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0})) << "the sheet at its new place";
}

// A closed framed sheet gives back the screen as it was before the sheet was
// defined: also where its parts drew before it was activated (a view area
// filled first), and also when it was moved after that.
TEST_F(SheetTest, AClosedSheetLeavesNothingOfItsParts)
{
    for (int moved : {0, 1}) {
        SCOPED_TRACE(moved ? "moved" : "in place");
        Init_Prop_Sheets();
        pxFgc(12);
        pxRect(0, 0, 799, 599); // the page: red
        Define_Prop_Sheet(100, 100, 299, 249, 1, 0, "Titel", 1, 1);
        Set_Windows_Break_Button(7);
        pxFgc(9);
        pxRect(120, 140, 279, 229); // a part drawn before the sheet shows: blue
        (void)Add_Single_Button_to_PS(120, 200, 0, 5, "OK", nullptr, 0);
        Activate_Prop_Sheet();
        if (moved) {
            Host_Script_Press(150, 110, 1);
            Host_Script_Release(250, 170, 1);
        }
        Host_Script_Key(HOST_KEY_ESC);
        (void)Edit_Prop_Sheet();
        Undefine_Prop_Sheet();
        for (const auto &[x, y] : {std::pair{125, 145}, std::pair{275, 225}, std::pair{102, 102}, std::pair{390, 300}}) {
            int r, g, b;
            ASSERT_TRUE(Host_Get_Pixel(x, y, &r, &g, &b));
            EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0})) << x << ", " << y;
        }
    }
}

TEST_F(SheetTest, EmptyQueueClosesTheWindowThroughTheCloseHandler)
{
    // The close handler says no: the editor returns the break code.
    VYRSetCloseFct([]() { return 0; });
    Define_Prop_Sheet(0, 0, 399, 299, 1, 0, "", 1, 1);
    Set_Windows_Break_Button(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    // The handler agrees: the process ends with 0.
    EXPECT_EXIT(
        {
            VYRSetCloseFct([]() { return 0x8000; });
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SheetTest, ScreenshotsAreSavedWhereTheEnvironmentSays)
{
    char tmpl[] = "/tmp/hostshotXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    setenv("STAHL_EC3_SCREENSHOTS", tmpl, 1);
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "", 1, 1);
    Set_Windows_Break_Button(1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    unsetenv("STAHL_EC3_SCREENSHOTS");
    std::string png = std::string(tmpl) + "/screen-0001.png";
    FILE *f = fopen(png.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[4] = {0};
    EXPECT_EQ(fread(sig, 1, 4, f), 4u);
    fclose(f);
    EXPECT_EQ(sig[1], 'P');
    EXPECT_EQ(sig[2], 'N');
    EXPECT_EQ(sig[3], 'G');
    remove(png.c_str());
    remove(tmpl);
}

TEST_F(SheetTest, FramesAreMovedOntoTheScreen)
{
    struct Case {
        int x1, y1, x2, y2, ex1, ey1, ex2, ey2;
    } cases[] = {
        {10, 10, 109, 59, 10, 10, 109, 59},
        {-20, -5, 79, 44, 0, 0, 99, 49},
        {NPIXEL_X - 50, NPIXEL_Y - 10, NPIXEL_X + 49, NPIXEL_Y + 39, NPIXEL_X - 100, NPIXEL_Y - 50, NPIXEL_X - 1,
         NPIXEL_Y - 1},
    };
    for (const Case &c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.ex1);
        EXPECT_EQ(y1, c.ey1);
        EXPECT_EQ(x2, c.ex2);
        EXPECT_EQ(y2, c.ey2);
    }
}

TEST_F(SheetTest, MouseEventsUpdateTheState)
{
    Host_Script_Press(10, 20, 1);
    Host_Script_Move(15, 25);
    Host_Script_Release(15, 25, 1);
    Host_Script_Key('a');
    EXPECT_EQ(GetVYRMessage(VYR_EV_LEFT_DOWN, nullptr), VYR_EV_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 15);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 0);
    // A key is not a mouse event: the loop waiting for the release ends.
    EXPECT_EQ(Get_Mouse_Event(), 0);
    VYRMessage rec;
    InitVYRMessage(&rec);
    EXPECT_EQ(GetVYRMessage(VYR_EV_KEY | VYR_EV_LEFT_DOWN, &rec), VYR_EV_KEY);
    EXPECT_EQ(rec.key, 'a');
    EXPECT_EQ(getkey(), 'a');
    // Nothing left: the mouse leaves the screen, so a loop that tracks it
    // ends; a wait with a time-out times out.
    EXPECT_EQ(GetVYRMessage(VYR_EV_TIMEOUT | VYR_EV_MOVE, nullptr), VYR_EV_TIMEOUT);
    EXPECT_EQ(M_XPOS, -1);
    EXPECT_EQ(M_YPOS, -1);
    EXPECT_EQ(GetVYRMessage(VYR_EV_MOVE, nullptr), 0);
    // An editor waiting for keys or clicks gets a click off the screen and
    // then its release, which ends it.
    EXPECT_EQ(GetVYRMessage(VYR_EV_KEY | VYR_EV_WHEEL | VYR_EV_LEFT_DOWN, nullptr), VYR_EV_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, -1);
    EXPECT_EQ(GetVYRMessage(VYR_EV_LEFT_UP | VYR_EV_MOVE, nullptr), VYR_EV_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    Host_Script_Press(7, 8, 1);
    EXPECT_EQ(GetVYRMessage(VYR_EV_LEFT_DOWN, nullptr), VYR_EV_LEFT_DOWN);
    EXPECT_EQ(GetVYRMessage(VYR_EV_LEFT_UP | VYR_EV_TIMEOUT, nullptr), VYR_EV_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(SheetTest, WheelTurnsAreAddedUp)
{
    Host_Script_Wheel(5, 5, -1);
    Host_Script_Wheel(5, 5, -1);
    EXPECT_EQ(GetVYRMessage(VYR_EV_WHEEL, nullptr), VYR_EV_WHEEL);
    EXPECT_EQ(GetVYRMessage(VYR_EV_WHEEL, nullptr), VYR_EV_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
}

int menu_hits[3];
void sort_up(void) { menu_hits[0]++; }
void sort_down(void) { menu_hits[1]++; }
void fill_column(void) { menu_hits[2]++; }

TEST_F(SheetTest, MenuRunsTheHandlerOfTheScriptedChoice)
{
    memset(menu_hits, 0, sizeof menu_hits);
    HostMenuEntry sub[2] = {{"aufsteigend", 1, sort_up, nullptr, 0}, {"absteigend", 1, sort_down, nullptr, 0}};
    HostMenuEntry entries[2] = {{"Spalte sortieren", 1, nullptr, sub, 2}, {"Spalte belegen", 0, fill_column, nullptr, 0}};
    HostMenu menu = {2, entries};
    Host_Script_Menu_Choice(0, 1);
    Host_Script_Menu_Choice(1, -1); // disabled
    Host_Script_Menu_Choice(5, 0);  // no such entry
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(Menue_Manager(&menu), 0); // nothing scripted
    EXPECT_EQ(menu_hits[0], 0);
    EXPECT_EQ(menu_hits[1], 1);
    EXPECT_EQ(menu_hits[2], 0);
}

} // namespace

} } // namespace sheet_test
