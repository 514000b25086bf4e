// Helpers of the tests of the national-annex editor pages: a screen with one
// sheet and a view area over the national-annex world of nadtest.h, and
// look-ups in the area's display list.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "nadtest.h"

class NadPageTest : public NadWorldTest {
protected:
    enum { ESCAPE_CODE = 7, AX = 20, AY = 40 };
    int area = -1;
    // The screen (the view area fills it but for a margin of 20 px).
    int screen_w = 640, screen_h = 720;

    void SetUp() override
    {
        NadWorldTest::SetUp();
        Host_Set_Screen_Size(screen_w, screen_h);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, screen_w - 1, screen_h - 1, 1, 0, "NAD", 10, 1), 0);
        Add_Escape_Area_to_PS(AX, AY, screen_w - 20, screen_h - 20, 1, ESCAPE_CODE);
        area = Add_View_Area_to_PS(AX, AY, screen_w - 20, screen_h - 20, 0, 1);
        ASSERT_GE(area, 0);
    }
    // Draws the area and saves the screen as gallery/<name>.png; the page
    // must fit on the screen.
    void Save_Gallery(const char *name)
    {
        int w = 0, h = 0;
        Get_View_Area_Extent(area, &w, &h);
        EXPECT_LE(h, screen_h - 20 - AY) << "the page does not fit on the gallery screen";
        Redraw_View_Area(area);
        std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(Host_Save_PNG((dir + "/" + name + ".png").c_str()), 1);
    }
    void TearDown() override { Exit_Prop_Sheets(); }

    std::vector<const ViewAreaItem *> Items() const
    {
        std::vector<const ViewAreaItem *> v;
        for (const ViewAreaItem *i = View_Area_Slot(area)->head; i; i = i->next)
            v.push_back(i);
        return v;
    }
    // The number field bound to the double, or none.
    const ViewAreaItem *Field(const double *value) const
    {
        for (const ViewAreaItem *i : Items())
            if (i->kind == VA_NUMBER_FIELD && i->number == value)
                return i;
        return nullptr;
    }
    // The toggle or option (of that value) bound to the int, or none.
    const ViewAreaItem *Switch(const int *value, int option_value = -1) const
    {
        for (const ViewAreaItem *i : Items())
            if ((i->kind == VA_TOGGLE && option_value < 0 && i->value == value) ||
                (i->kind == VA_OPTION && i->value == value && (option_value < 0 || i->param == option_value)))
                return i;
        return nullptr;
    }
    const ViewAreaItem *Text(const std::string &text) const
    {
        for (const ViewAreaItem *i : Items())
            if ((i->kind == VA_TEXT || i->kind == VA_TOGGLE || i->kind == VA_OPTION) && i->text && text == i->text)
                return i;
        return nullptr;
    }
    int Count(int kind) const
    {
        int n = 0;
        for (const ViewAreaItem *i : Items())
            n += i->kind == kind;
        return n;
    }
    // 1 when present and enabled, 0 when present and disabled, -1 absent.
    static int State(const ViewAreaItem *i) { return i ? View_Area_Item_Enabled(i) : -1; }

    // Screen position of a content point.
    int Sx(int x) const { return AX + x - View_Area_Slot(area)->origin_x; }
    int Sy(int y) const { return AY + y - View_Area_Slot(area)->origin_y; }
    // Scrolls the item into view, queues a click on it (a field: 5 px into
    // it; a toggle or option: on its mark) and the keys, and hands the event
    // to the area: Edit_View_Area's result.
    int Click(const ViewAreaItem *i, const char *typed = nullptr)
    {
        if (!i)
            return -1;
        int x = i->x1, y = i->y1;
        Scroll_View_Area_to_Rect(area, x - 20, y - 20, x + 60, y + 20);
        if (i->kind == VA_NUMBER_FIELD)
            Host_Script_Click(Sx(x + 5), Sy(y));
        else
            Host_Script_Click(Sx(x - 15), Sy(y - 4));
        if (typed) {
            Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
            Host_Script_Text(typed);
            Host_Script_Key(HOST_KEY_ENTER);
        }
        if (Edit_Prop_Sheet() != ESCAPE_CODE)
            return -2;
        return Edit_View_Area(area);
    }
};
