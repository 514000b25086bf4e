// The button "maßgeb. Lk anzeigen" of the result table (online on, view "U")
// stays clear of the connection's picture for every connection type: its
// pale-yellow box, its button picture, its caption at the caption's real
// width and its click zone lie left of the picture box. The pictures go to
// build/gallery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typpage.h"
#include "tests/stahl_ec3/fullsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_quickview_test { namespace {

namespace {

using namespace typsession;

struct Rect {
    int x1, y1, x2, y2;
};

Rect unite(Rect a, Rect b)
{
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

bool intersect(Rect a, Rect b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

std::string shown(Rect r)
{
    return "(" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) + "," +
           std::to_string(r.y2) + ")";
}

const char *const caption = "maßgeb. Lk anzeigen";

const ViewAreaItem *caption_item()
{
    return find_item(
        [](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && !std::strcmp(i->text, caption); });
}

int button_caption_width()
{
    const ViewAreaItem *text = caption_item();
    return text ? View_Area_Text_Width_In_Font(text->text, text->font) : 0;
}

// The extent of the button on the page: the caption from its baseline's left
// end at its width in its font (12 above, 4 below the baseline), and the
// items of the button that touch it: the pale-yellow box behind it, the
// button picture left of the caption and the click zone. Empty (x2 < x1)
// when there is no such button.
Rect quick_view_box(int *caption_x, int *caption_y)
{
    const ViewAreaItem *text = caption_item();
    if (!text)
        return {0, 0, -1, -1};
    item_screen(text, caption_x, caption_y);
    const Rect own = {text->x1, text->y1 - 12, text->x1 + button_caption_width(), text->y1 + 4};
    // The button picture stands 20 left of the caption: look that far.
    const Rect reach = {own.x1 - 25, own.y1, own.x2, own.y2};
    Rect box = own;
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    for (const ViewAreaItem *it = s->head; it; it = it->next) {
        if (it->kind != VA_FILLED_RECT && it->kind != VA_BITMAP && it->kind != VA_HOT_ZONE)
            continue;
        const Rect r = {it->x1, it->y1, it->x2, it->y2};
        if (intersect(r, reach))
            box = unite(box, r);
    }
    return box;
}

// The picture box of the page, empty when there is none.
Rect picture_box()
{
    const ViewAreaItem *it =
        find_item([](const ViewAreaItem *i) { return i->kind == VA_DRAWN_BOX && i->draw == Draw_Typverb_Picture; });
    return it ? Rect{it->x1, it->y1, it->x2, it->y2} : Rect{0, 0, -1, -1};
}

// The first catalogue entry of the type, 0 when none.
int entry_of_type(const char *code)
{
    EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    int found = 0;
    const int n = Get_Typverb_Catalog_Count();
    for (int i = 1; i <= n && !found; ++i) {
        const TypverbEntry *e = Get_Typverb_Catalog_Entry(i);
        if (e && !std::strcmp(e->type_code, code))
            found = e->number;
    }
    Reset_Typverb_Catalog();
    return found;
}

TEST_F(Session, TheGoverningCombinationButtonStaysLeftOfThePicture)
{
    const struct {
        const char *code;
        int type;
    } types[] = {{"IS", TYPVERB_IS}, {"IW", TYPVERB_IW}, {"IG", TYPVERB_IG}, {"IK", TYPVERB_IK}};
    for (const auto &t : types) {
        SCOPED_TRACE(t.code);
        const int entry = entry_of_type(t.code);
        ASSERT_GT(entry, 0) << "the sample catalogue has a " << t.code << " entry";
        Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}}, OLI_RESULTS_GOVERNING, 1, entry);
        static int type;
        static const char *code;
        type = t.type;
        code = t.code;
        steps.clear();
        next_step = 0;
        steps.push_back([] {
            const TypverbRecord *rec = Get_Typverb_Record();
            EXPECT_EQ(Get_Typverb_Type_Code(&rec->entry), type) << "the page shows the type asked for";
            EXPECT_EQ(rec->online, 1);
            EXPECT_EQ(rec->result_view, 1) << "the view by utilisation, where the button is";
            int cx = 0, cy = 0;
            const Rect button = quick_view_box(&cx, &cy);
            const Rect picture = picture_box();
            ASSERT_GE(button.x2, button.x1) << "the button \"maßgeb. Lk anzeigen\" is shown";
            ASSERT_GE(picture.x2, picture.x1) << "the picture is shown";
            EXPECT_FALSE(intersect(button, picture))
                << "button " << shown(button) << " overlaps picture " << shown(picture);
            EXPECT_LT(button.x2, picture.x1) << "the button lies left of the picture";
            // The caption is on the screen, not painted over.
            const int w = button_caption_width();
            EXPECT_GT(dark_pixels(cx, cy - 10, cx + w, cy + 3), 3 * w / 2) << "the caption is drawn";
            Save_Gallery_Screen((std::string("typsheet_quick_view_") + code + ".png").c_str());
            End_Without_Saving();
        });
        EXPECT_EQ(Run_Steps(*this), STAHL_EXIT_NOT_SAVED) << err;
        Reset_All_For_Next_Run();
    }
}

} // namespace

} } // namespace typsheet_quickview_test
