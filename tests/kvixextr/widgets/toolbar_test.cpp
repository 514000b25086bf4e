// The toolbar widget driven through the script queue: clicks reaching their
// action, tooltips after a pause of the mouse, sub-bars, and the screen put
// back after tracking.
#include "kvixextr/widgets/toolbar.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "tests/testutil.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace toolbar_test { namespace {

namespace {

// Sprites of the application's bitmap: column x, rows for the four states.
ToolbarButton sprite_button(int column, int x, int width, int action, const char *tip)
{
    ToolbarButton b{};
    b.width = width;
    b.height = 37;
    b.normal_x = b.hover_x = b.disabled_x = b.pressed_x = column;
    b.normal_y = 51;
    b.hover_y = 89;
    b.disabled_y = 127;
    b.pressed_y = 165;
    b.x = x;
    b.y = 6;
    b.enabled = 1;
    b.action = action;
    b.tooltip = tip;
    return b;
}

struct ToolbarTest : ::testing::Test {
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", STAHL_SOURCE_DIR "/data"};
    std::vector<ToolbarButton> buttons, sub_buttons;
    Toolbar bar{}, sub{};

    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        const int w = NPIXEL_X;
        buttons = {sprite_button(259, 45, 45, 11, "Druckeinstellung"), sprite_button(216, 100, 42, 12, "Vorschau"),
                   sprite_button(1, 155, 42, 13, "drucken\nauf dem Drucker"), sprite_button(44, 200, 42, 14, nullptr)};
        buttons[1].enabled = 0;
        bar = {(int)buttons.size(), w - 428, 3, w - 6, 42, "Buttons.bmp", buttons.data()};
        // The sub-bar drops below the third button.
        const int bx = bar.left + buttons[2].x;
        sub_buttons = {sprite_button(130, 0, 42, 21, "Hilfe"), sprite_button(173, 0, 42, 22, "Ende")};
        sub_buttons[0].y = 2;
        sub_buttons[1].y = 42;
        sub = {2, bx, 48, bx + 41, 48 + 81, "Buttons.bmp", sub_buttons.data()};
        buttons[2].child = &sub;
        Draw_Toolbar(&bar);
    }
    // Screen centre of a button of a bar.
    static int cx(const Toolbar &t, int i) { return t.left + t.buttons[i].x + t.buttons[i].width / 2; }
    static int cy(const Toolbar &t, int i) { return t.top + t.buttons[i].y + t.buttons[i].height / 2; }
    // Tracking starts where the escape area saw the mouse enter.
    int Track_From(int x, int y)
    {
        msStCu(x, y);
        return Track_Toolbar(&bar);
    }
    static std::vector<int> Pixels(int x1, int y1, int x2, int y2)
    {
        std::vector<int> p;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) {
                int r, g, b;
                Host_Get_Pixel(x, y, &r, &g, &b);
                p.push_back(r << 16 | g << 8 | b);
            }
        return p;
    }
};

TEST_F(ToolbarTest, ClicksEndTheTrackingWithTheirAction)
{
    const int ax = cx(bar, 0), ay = cy(bar, 0);
    struct Case {
        const char *what;
        std::function<void()> script;
        int expected;
    };
    const Case cases[] = {
        {"hover, then press and release", [&] { Host_Script_Move(ax + 2, ay); Host_Script_Click(ax + 2, ay); }, 11},
        {"pressed at once on entering", [&] { Host_Script_Click(ax, ay); }, 11},
        {"held down over a tick", [&] {
             Host_Script_Move(ax + 1, ay);
             Host_Script_Press(ax + 1, ay, 1);
             Host_Script_Timer();
             Host_Script_Release(ax + 1, ay, 1);
         }, 11},
        {"click on the disabled button", [&] { Host_Script_Click(cx(bar, 1), cy(bar, 1)); }, 0},
        {"click between two buttons", [&] { Host_Script_Click(bar.left + 93, ay); }, 0},
        {"click on a button's edge", [&] { Host_Script_Click(bar.left + 45, ay); }, 0},
        {"leaving the bar without a click", [&] { Host_Script_Move(ax, 200); Host_Script_Click(ax, ay); }, 0},
        {"on to the fourth button, without a tooltip", [&] {
             Host_Script_Timer();
             Host_Script_Move(cx(bar, 3), ay);
             Host_Script_Timer();
             Host_Script_Click(cx(bar, 3), ay);
         }, 14},
    };
    for (const Case &c : cases) {
        Host_Clear_Script();
        c.script();
        EXPECT_EQ(Track_From(ax, ay), c.expected) << c.what;
        EXPECT_EQ(M_LEFT, 0) << c.what << ": the button was released";
    }
    // A click on the bar between buttons leaves the rest of the script.
    Host_Clear_Script();
    Host_Script_Click(bar.left + 93, ay);
    Host_Script_Key('x');
    EXPECT_EQ(Track_From(bar.left + 93, ay), 0);
    EXPECT_EQ(getkey(), 'x');
}

TEST_F(ToolbarTest, TooltipShowsOnlyWhenTheMouseRests)
{
    const int ax = cx(bar, 0), ay = cy(bar, 0);
    const std::vector<int> before = Pixels(ax, ay + 20, ax + 80, ay + 40);
    // Moving over the button and away: no pause, no tooltip.
    Host_Script_Move(ax + 1, ay);
    Host_Script_Move(ax + 2, ay);
    Host_Script_Move(ax, 300);
    EXPECT_EQ(Track_From(ax, ay), 0);
    EXPECT_EQ(Get_Toolbar_Tooltip_Count(nullptr, nullptr, nullptr, nullptr), 0);

    // A tick of the timer while the mouse rests on it shows the tooltip below
    // the mouse; it is gone again when the mouse leaves.
    Host_Script_Move(ax + 3, ay);
    Host_Script_Timer();
    Host_Script_Timer(); // shown once per hover
    Host_Script_Move(ax, 300);
    EXPECT_EQ(Track_From(ax, ay), 0);
    int x1, y1, x2, y2;
    EXPECT_EQ(Get_Toolbar_Tooltip_Count(&x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, ax + 3);
    EXPECT_EQ(y1, ay + 20);
    Pop_RFont(0x1000);
    const int h = RFONT_HEIGHT;
    Push_RFont();
    EXPECT_EQ(y2, y1 + h + 5);
    EXPECT_EQ(Pixels(ax, ay + 20, ax + 80, ay + 40), before);

    // Two lines make the box two lines high.
    Host_Script_Move(cx(bar, 2) + 1, ay);
    Host_Script_Move(cx(bar, 2) + 1, 5); // up out of the bar: the sub-bar closes
    Track_From(cx(bar, 2), ay);
    Host_Clear_Script();
    msStCu(100, 100);
    Show_Toolbar_Tooltip(buttons[2].tooltip);
    EXPECT_EQ(Get_Toolbar_Tooltip_Count(&x1, &y1, &x2, &y2), 2);
    EXPECT_EQ(y2 - y1, 2 * h + 5);
    int r, g, b;
    Host_Get_Pixel(x1 + 2, y1 + 2, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255) << "white inside";
    Host_Get_Pixel(x1, y1 + 2, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "black frame";
    Remove_Toolbar_Tooltip();
}

TEST_F(ToolbarTest, TooltipNearTheScreenEdgeIsMovedInside)
{
    const struct {
        int x, y;
    } places[] = {{NPIXEL_X - 10, 100}, {100, NPIXEL_Y - 10}, {NPIXEL_X - 2, NPIXEL_Y - 2}};
    for (const auto &p : places) {
        msStCu(p.x, p.y);
        Show_Toolbar_Tooltip("Online-Berechnung an/aus");
        int x1, y1, x2, y2;
        Get_Toolbar_Tooltip_Count(&x1, &y1, &x2, &y2);
        Remove_Toolbar_Tooltip();
        EXPECT_LE(x2, NPIXEL_X - 5) << p.x << "," << p.y;
        EXPECT_LE(y2, NPIXEL_Y - 5) << p.x << "," << p.y;
        if (p.x > NPIXEL_X / 2)
            EXPECT_EQ(x2, NPIXEL_X - 5);
        else
            EXPECT_EQ(x1, p.x);
        if (p.y > NPIXEL_Y / 2)
            EXPECT_EQ(y2, NPIXEL_Y - 5);
        else
            EXPECT_EQ(y1, p.y + 20);
    }
}

TEST_F(ToolbarTest, SubBarDropsDownAndItsButtonsAnswer)
{
    const int px = cx(bar, 2), py = cy(bar, 2);
    const std::vector<int> under = Pixels(sub.left - 7, sub.top - 2, sub.right + 7, sub.bottom + 2);
    // Down into the sub-bar and a click on its second button.
    Host_Script_Move(px, py + 10);
    Host_Script_Move(px, sub.top + 10);
    Host_Script_Move(cx(sub, 1), cy(sub, 1));
    Host_Script_Click(cx(sub, 1), cy(sub, 1));
    EXPECT_EQ(Track_From(px, py), 22);
    EXPECT_EQ(Pixels(sub.left - 7, sub.top - 2, sub.right + 7, sub.bottom + 2), under) << "sub-bar restored";

    // Moving up off the button closes the sub-bar at once; nothing is taken.
    Host_Script_Move(px, py);
    Host_Script_Move(px, bar.top + 1);
    Host_Script_Click(cx(sub, 0), cy(sub, 0));
    EXPECT_EQ(Track_From(px, py), 0);

    // Sideways far from the sub-bar: closed as well.
    Host_Script_Move(px, py);
    Host_Script_Move(px + 60, py + 25);
    Host_Script_Click(cx(sub, 0), cy(sub, 0));
    EXPECT_EQ(Track_From(px, py), 0);
    EXPECT_EQ(Pixels(sub.left - 7, sub.top - 2, sub.right + 7, sub.bottom + 2), under);
}

TEST_F(ToolbarTest, ClickedParentHoldsTheSubBarOpenUntilASecondClickOutside)
{
    const int px = cx(bar, 2), py = cy(bar, 2);
    // Clicked first, the sub-bar stays open while the mouse wanders off
    // sideways and even off the bar; a click there closes it with 0.
    Host_Script_Click(px, py);
    Host_Script_Move(px + 100, py + 30);
    Host_Script_Move(px + 100, 400);
    Host_Script_Timer();
    Host_Script_Click(px + 100, 400);
    EXPECT_EQ(Track_From(px, py), 0);
    EXPECT_EQ(Host_Script_Pending(), 0);

    // Clicked first, then wandering and coming back down into the sub-bar.
    Host_Script_Click(px, py);
    Host_Script_Move(px + 100, py + 30);
    Host_Script_Move(cx(sub, 0), cy(sub, 0));
    Host_Script_Move(cx(sub, 0) + 1, cy(sub, 0));
    Host_Script_Click(cx(sub, 0) + 1, cy(sub, 0));
    EXPECT_EQ(Track_From(px, py), 21);

    // Nobody at the mouse any more: the held sub-bar ends with 0.
    Host_Script_Click(px, py);
    EXPECT_EQ(Track_From(px, py), 0);
}

TEST_F(ToolbarTest, DisabledButtonIsDrawnDisabledInEveryState)
{
    const ToolbarButton &b = buttons[1];
    const int x1 = bar.left + b.x, y1 = bar.top + b.y, x2 = x1 + b.width - 1, y2 = y1 + b.height - 1;
    Draw_Toolbar_Button(bar.left, bar.top, &b, bar.bitmap, TOOLBAR_DISABLED);
    const std::vector<int> disabled = Pixels(x1, y1, x2, y2);
    for (int state : {TOOLBAR_NORMAL, TOOLBAR_HOVER, TOOLBAR_PRESSED}) {
        Draw_Toolbar_Button(bar.left, bar.top, &b, bar.bitmap, state);
        EXPECT_EQ(Pixels(x1, y1, x2, y2), disabled) << state;
    }
    // An enabled button looks different under the mouse.
    const ToolbarButton &a = buttons[0];
    const int ax1 = bar.left + a.x, ay1 = bar.top + a.y;
    Draw_Toolbar_Button(bar.left, bar.top, &a, bar.bitmap, TOOLBAR_NORMAL);
    const std::vector<int> normal = Pixels(ax1, ay1, ax1 + a.width - 1, ay1 + a.height - 1);
    Draw_Toolbar_Button(bar.left, bar.top, &a, bar.bitmap, TOOLBAR_HOVER);
    EXPECT_NE(Pixels(ax1, ay1, ax1 + a.width - 1, ay1 + a.height - 1), normal);
    EXPECT_EQ(Draw_Toolbar(&bar), 4);
    EXPECT_EQ(Draw_Toolbar(nullptr), 0);
}

TEST_F(ToolbarTest, GalleryPicture)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    Set_Toolbar_Background(1);
    Draw_Toolbar(&bar);
    Draw_Toolbar_Button(bar.left, bar.top, &buttons[0], bar.bitmap, TOOLBAR_HOVER);
    Draw_Toolbar(&sub);
    msStCu(cx(bar, 0), cy(bar, 0));
    Show_Toolbar_Tooltip("Druckeinstellung\nAusdrucksteuerung");
    ASSERT_EQ(Host_Save_PNG((dir + "/toolbar.png").c_str()), 1);
    Remove_Toolbar_Tooltip();
}

} // namespace

} } // namespace toolbar_test
