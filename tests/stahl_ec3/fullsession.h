// The whole interactive session an engineer goes through, driven step by
// step like a person at the screen: each step looks at the page as it is
// drawn now and clicks and types on what it finds there. Shared by the
// headless session and the one in a window.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/vadrop.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/typverb/typsession.h"

namespace typsession {

// The steps of the person at the screen: the next one runs whenever the
// sheet waits and nothing of the previous one is left in the queue.
inline std::vector<std::function<void()>> steps;
inline size_t next_step = 0;

inline void drive(void)
{
    if (User().pending() == 0 && next_step < steps.size())
        steps[next_step++]();
}

// Screen position of an item of any open view area (texts and fields: their
// baseline's left end).
inline void item_screen(int area, const ViewAreaItem *it, int *x, int *y)
{
    const ScrollableViewArea *s = View_Area_Slot(area);
    int ox = 0, oy = 0;
    Get_View_Area_Origin(area, &ox, &oy);
    *x = s->x1 + it->x1 - ox;
    *y = s->y1 + it->y1 - oy;
}

// Screen position of an item of the page.
inline void item_screen(const ViewAreaItem *it, int *x, int *y)
{
    item_screen(Get_Typverb_Sheet_Area(), it, x, y);
}

// The first item of any open view area that matches, and its area.
inline const ViewAreaItem *find_in_areas(const std::function<bool(const ViewAreaItem *)> &match, int *area)
{
    for (int a = 0; a < VIEW_AREA_SLOTS; a++) {
        if (!View_Area_Valid(a))
            continue;
        for (const ViewAreaItem *it = View_Area_Slot(a)->head; it; it = it->next)
            if (match(it)) {
                *area = a;
                return it;
            }
    }
    return nullptr;
}

inline const ViewAreaItem *find_item(const std::function<bool(const ViewAreaItem *)> &match)
{
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    for (const ViewAreaItem *it = s ? s->head : nullptr; it; it = it->next)
        if (match(it))
            return it;
    return nullptr;
}

// A choice list whose first entry is the text.
inline const ViewAreaItem *choice_list(const char *first)
{
    return find_item([&](const ViewAreaItem *it) {
        return it->kind == VA_CHOICE_LIST && it->entries && std::strcmp(it->entries[0].text, first) == 0;
    });
}

// Opens the choice list and clicks its entry.
inline void choose(const char *first, int entry)
{
    const ViewAreaItem *it = choice_list(first);
    if (!it) {
        ADD_FAILURE() << "no choice list starting with " << first;
        return;
    }
    int sx, sy;
    item_screen(it, &sx, &sy);
    DropDownState st{};
    Place_Choice_List_Popup(&st, sx, sy, it);
    User().click(sx + 2, sy - 4);
    User().click(st.left + 8, st.top + (entry - st.first) * 13 + 6);
}

inline void click_option(const char *label)
{
    const ViewAreaItem *it =
        find_item([&](const ViewAreaItem *i) { return i->kind == VA_OPTION && i->text && !std::strcmp(i->text, label); });
    if (!it) {
        ADD_FAILURE() << "no option " << label;
        return;
    }
    int x, y;
    item_screen(it, &x, &y);
    User().click(x + 5, y - 4);
}

// Types a value into the number field bound to the double.
inline void type_number(const double *value, const char *text)
{
    const ViewAreaItem *it = find_item([&](const ViewAreaItem *i) { return i->kind == VA_NUMBER_FIELD && i->number == value; });
    if (!it) {
        ADD_FAILURE() << "no field for the value";
        return;
    }
    int x, y;
    item_screen(it, &x, &y);
    User().click(x + 4, y - 4);
    User().key(1); // Ctrl+A: the typed value replaces the old one
    User().text(text);
    User().key(HOST_KEY_ENTER);
}

// The load list's row (list rows are the editor's records).
inline GelenklastenListRow *load_row(int index)
{
    RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    if (!t) {
        ADD_FAILURE() << "no load list";
        return nullptr;
    }
    int i = 0;
    for (RowTableRow *r = t->first; r; r = r->next, ++i)
        if (i == index)
            return (GelenklastenListRow *)r->record;
    ADD_FAILURE() << "no load row " << index;
    return nullptr;
}

inline void append_load_row(void)
{
    RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    const ViewAreaItem *it = t ? find_item([&](const ViewAreaItem *i) {
        return i->kind == VA_HOT_ZONE && i->data_target == &t->append_request;
    })
                               : nullptr;
    if (!it) {
        ADD_FAILURE() << "no append button";
        return;
    }
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    int ox = 0, oy = 0;
    Inquire_Scrollable_Area_PS(s->handle, &ox, &oy);
    User().click(s->x1 + (it->x1 + it->x2) / 2 - ox, s->y1 + (it->y1 + it->y2) / 2 - oy);
}

// Pixels in the rectangle whose colour is within 90 of black in every channel.
inline int dark_pixels(int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int r, g, b;
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r < 90 && g < 90 && b < 90)
                n++;
        }
    return n;
}

// The screen as it stands, for a reviewer: build/gallery/<name>.
inline void Save_Gallery_Screen(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

// The steps of the session: online off (a new component starts with it
// on), series IPEa and height 1000 on the selection page (they become IPE
// and 600), the load page with three combinations of V_z (40, 80 and 120
// kN), online on with the utilisations shown, a preview, and saving.
inline void Add_Full_Session_Steps()
{
    steps.clear();
    next_step = 0;
    // 0. A new component starts with the online calculation on: off first.
    steps.push_back([] { Toolbar_Click(TYPSHEET_ONLINE); });
    // 1. Series "IPEa" (not in the catalogue as such) becomes IPE.
    steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->online, 0);
        choose("IPE", 1);
    });
    steps.push_back([] {
        const ViewAreaItem *series = choice_list("IPE");
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(*series->value, 0) << "IPEa became IPE";
        // 2. Height 1000: IPE goes no higher than 600.
        choose(" 100", 25);
    });
    // 3. The load page: loads at the hinge instead of capacities only.
    steps.push_back([] { Register_Click(TYPSHEET_PAGE_LOADS); });
    steps.push_back([] { click_option("Schnittgrößen im Gelenk"); });
    // 4. Three load combinations of V_z on side 1 (kN).
    steps.push_back([] {
        if (GelenklastenListRow *r = load_row(0))
            type_number(&r->V1z, "40");
    });
    steps.push_back([] { append_load_row(); });
    steps.push_back([] {
        if (GelenklastenListRow *r = load_row(1))
            type_number(&r->V1z, "80");
    });
    steps.push_back([] { append_load_row(); });
    steps.push_back([] {
        if (GelenklastenListRow *r = load_row(2))
            type_number(&r->V1z, "120");
    });
    // 5. Online on: the page shows the utilisations at once.
    steps.push_back([] { Toolbar_Click(TYPSHEET_ONLINE); });
    steps.push_back([] {
        const TypverbRecord *rec = Get_Typverb_Record();
        EXPECT_EQ(rec->online, 1);
        EXPECT_EQ(rec->governing_index, 3) << Get_Typverb_Calc_Error();
        EXPECT_TRUE(find_item([](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "U"); }))
            << "the column of the utilisations";
        Save_Gallery_Screen("session_loads_online.png");
        // 6. The preview, then save and end. Without a PDF viewer a box says
        // where the PDF is: Enter closes it (headless it does not wait, and
        // the key goes to the page, which has no use for it).
        Toolbar_Click(TYPSHEET_PREVIEW);
        User().key(HOST_KEY_ENTER);
    });
    steps.push_back([] {
        Register_Click(TYPSHEET_PAGE_TYPVERB);
    });
    steps.push_back([] {
        EXPECT_TRUE(find_item([](const ViewAreaItem *i) {
            return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, "Tragfähigkeit:");
        })) << "online, page 10001 shows the capacities";
        Save_Gallery_Screen("session_typverb_online.png");
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
    });
}

// Runs the program with the steps, driven only while it runs, and expects
// every step taken: its exit code.
inline int Run_Steps(Session &s)
{
    Set_CallSometimesFunc_to_PS(drive);
    const int rc = s.Run_Interactive();
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(next_step, steps.size()) << "every step was taken";
    return rc;
}

// Runs the program with the steps, a close the script did not expect
// refused: its exit code.
inline int Run_Full_Session(Session &s)
{
    Refuse_Close();
    return Run_Steps(s);
}

// What the session leaves: the record, the preview and the saved input.
inline void Check_Full_Session(Session &s)
{

    const TypverbRecord *rec = Get_Typverb_Record();
    EXPECT_STREQ(rec->entry.profile, "IPE600");
    ASSERT_EQ(rec->loads.count, 3);
    EXPECT_EQ(rec->loads.mode, GELENKLASTEN_MODE_HINGE);
    EXPECT_DOUBLE_EQ(rec->loads.rows_b[0].V1z, 40000.0);
    EXPECT_DOUBLE_EQ(rec->loads.rows_b[1].V1z, 80000.0);
    EXPECT_DOUBLE_EQ(rec->loads.rows_b[2].V1z, 120000.0);
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    EXPECT_STREQ(Host_Get_View(0)->file, "B001_01.OLI");
    EXPECT_TRUE(std::filesystem::exists(s.project.File("B001_01.pdf")));
    const std::string saved = s.File("B001_01.INP");
    EXPECT_EQ(saved, Session::Record_Text());

}

} // namespace typsession
