// Fixture of the input-row tests: a page with a view area over the whole
// screen (a vertical slider for long masks), the screen palette, and helpers
// that read the display list and edit a field through the script queue.
#pragma once
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/vaedit.h"
#include "tests/kvixextr/widgets/vafix.h"

#include <string>
#include <vector>

struct RowFixture : ViewAreaFixture {
    enum { ESCAPE_CODE = 7 };
    int a = -1;
    void SetUp() override
    {
        ViewAreaFixture::SetUp();
        Init_Screen_Palette();
        Reset_Field_Id_Ring();
        (void)Add_Escape_Area_to_PS(0, 0, 639, 479, 1, ESCAPE_CODE);
        a = Add_View_Area_to_PS(0, 0, 639, 479, 0, 1);
        ASSERT_GE(a, 0);
        Host_Set_Message_Echo(0);
    }
    std::vector<const ViewAreaItem *> Items() const
    {
        std::vector<const ViewAreaItem *> v;
        for (const ViewAreaItem *it = View_Area_Slot(a)->head; it; it = it->next)
            v.push_back(it);
        return v;
    }
    // The first text item with exactly this text (null when none).
    const ViewAreaItem *Text(const std::string &text) const
    {
        for (const ViewAreaItem *it : Items())
            if ((it->kind == VA_TEXT || it->kind == VA_TOGGLE || it->kind == VA_OPTION) && it->text && text == it->text)
                return it;
        return nullptr;
    }
    int Kinds(int kind) const
    {
        int n = 0;
        for (const ViewAreaItem *it : Items())
            n += it->kind == kind;
        return n;
    }
    // The field (or list, toggle, option) bound to the variable.
    const ViewAreaItem *Bound(const void *p) const
    {
        for (const ViewAreaItem *it : Items())
            if (it->number == p || (it->value == p && it->kind != VA_TEXT) ||
                (it->kind == VA_TEXT_FIELD && it->text == p))
                return it;
        return nullptr;
    }
    static bool Enabled(const ViewAreaItem *it)
    {
        return it && (!it->enable || *it->enable != 0);
    }
    void Clear()
    {
        Clear_View_Area(a);
        Reset_Field_Id_Ring();
    }
    // Types text into the number field bound to the double, as the user does:
    // a click on the field, the text, Enter; 1 when the area reported a change.
    int Type_Into(const double *field, const char *typed)
    {
        const ViewAreaItem *it = Bound(field);
        EXPECT_NE(it, nullptr);
        if (!it)
            return 0;
        Update_View_Area(a);
        Scroll_View_Area_to_Rect(a, it->x1, it->y1 - 14, it->x1 + 60, it->y1 + 6);
        int ox = 0, oy = 0;
        Get_View_Area_Origin(a, &ox, &oy);
        Host_Script_Click(it->x1 + 5 - ox, it->y1 - oy);
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(typed);
        Host_Script_Key(HOST_KEY_ENTER);
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        return Edit_View_Area(a);
    }
};
