// Shared by the dialog-kit tests: a small view-area port that records every
// item the kit adds and edits number, text, toggle and option items from the
// host's script queue, so that the kit's own behaviour is tested apart from
// the real view areas.
#pragma once
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgkit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Stands in for the view areas of the dialog kit: the port's functions append what the kit adds to
// one global list, so tests read back positions, fonts, colours and bound pointers rather than
// pixels. Installing the port wipes that list and must come before an area or item is added;
// DialogKitTest does both in its SetUp. Edits take the other direction: the mouse position is
// matched against the recorded boxes, and the hit item is changed through the pointers stored with
// it. Those pointers belong to the kit or the test, so their targets must outlive the edit.
enum RecKind {
    REC_TEXT,
    REC_LINE,
    REC_RECT,
    REC_BITMAP,
    REC_BOX,
    REC_TOGGLE,
    REC_OPTION,
    REC_FLOAT,
    REC_FIELD,
    REC_CHOICE,
    REC_ZONE,
    REC_BUTTON
};

// One flat record serves every kind. A kind fills only the fields it needs and rec_add zeroes the
// rest, so a text item, for example, has x2 and y2 equal to 0. Coordinates are content coordinates
// of the area, not screen ones.
struct RecItem {
    int area;
    RecKind kind;
    int x1, y1, x2, y2;
    std::string text; // text, label, format, file
    int font, colour;
    int value;   // option and hot-zone value, text length limit, choice width
    int *ivalue; // toggle value, option selection, hot-zone target, choice selection
    double *dvalue;
    char *buffer;
    // Null counts as enabled. The pointer is read at the time of the edit, so a switch flipped
    // after the item was added still takes effect.
    int *enable;
    int cursor;
    int count;
    const DialogChoiceEntry *entries;
    DialogFloatChangeFct callback;
};

// Filled by position in add_view_area, so a new or moved field has to be matched there.
struct RecArea {
    int used;
    int x1, y1, x2, y2;
    int active;
    int builds;    // Clear_View_Area calls
    int ox, oy;    // scroll origin
    double fx, fy; // last scroll fractions asked for
    int extent_w, extent_h;
};

struct Recorder {
    std::vector<RecItem> items;
    RecArea areas[20];
    int row_tables = 0;
    int edits = 0;
    // An index into items, -1 before the first edit. Clearing or deleting an area closes the gaps
    // in the list, after which an old index may name another item.
    int focus = -1;                 // item index of the field edited last
    std::vector<std::string> boxes; // texts of Draw_Text_Box
};

// The static of an inline function exists once per program, so test files that include this header
// share the same recorder. The port's functions capture no recorder and reach it through here.
inline Recorder &Rec()
{
    static Recorder r;
    return r;
}

// The pointers lead into the vector itself. Adding an item may move the storage and clearing
// shifts it, so fetch the list again after either.
inline std::vector<RecItem *> Rec_Items(int area, RecKind kind)
{
    std::vector<RecItem *> v;
    for (RecItem &i : Rec().items)
        if (i.area == area && i.kind == kind)
            v.push_back(&i);
    return v;
}

// Like Rec_Items but across areas, with the same limit on how long the pointers hold.
inline std::vector<RecItem *> Rec_Kind(RecKind kind)
{
    std::vector<RecItem *> v;
    for (RecItem &i : Rec().items)
        if (i.kind == kind)
            v.push_back(&i);
    return v;
}

// The caller fills in the returned reference at once; the next added item may invalidate it.
inline RecItem &rec_add(int area, RecKind kind)
{
    RecItem it{};
    it.area = area;
    it.kind = kind;
    Rec().items.push_back(it);
    RecArea &a = Rec().areas[area >= 0 && area < 20 ? area : 0];
    (void)a;
    return Rec().items.back();
}

// Edits the item: number fields and text fields from the keys that follow,
// toggles flip, options take their value. Returns 1 when the edit ended with
// Tab (go on to the next field).
inline int rec_edit_item(RecItem &it, int sx, int sy)
{
    if (it.enable && *it.enable == 0)
        return 0;
    switch (it.kind) {
    case REC_FLOAT:
        // For number items text holds the format, such as "%8.1f". The result is passed on because
        // 1 tells rec_edit_view_area to go to the next field.
        return Short_Edit_Float(sx, sy, it.text.c_str(), it.dvalue);
    case REC_FIELD:
        return Short_Edit_Text(sx, sy, it.buffer, it.value, 0); // the edit length
    case REC_TOGGLE:
        *it.ivalue = !*it.ivalue;
        return 0;
    // Both kinds store their own value in a shared target, so editing an option that is already
    // selected changes nothing.
    case REC_OPTION:
    case REC_ZONE:
        *it.ivalue = it.value;
        return 0;
    default:
        return 0;
    }
}

// Must name the same kinds as the cases in rec_edit_item. Choice lists and buttons also carry a
// target pointer, but a click does not reach them.
inline int rec_editable(const RecItem &it)
{
    return it.kind == REC_FLOAT || it.kind == REC_FIELD || it.kind == REC_TOGGLE || it.kind == REC_OPTION ||
           it.kind == REC_ZONE;
}

// Returns 1 as soon as the mouse lies on an editable item, even if that item is disabled and stays
// unchanged; 0 means a miss or an area that is not in use.
inline int rec_edit_view_area(int area)
{
    Recorder &r = Rec();
    if (area < 0 || area >= 20 || !r.areas[area].used)
        return 0;
    // Counted before the hit test, so a click that misses also adds to edits.
    r.edits++;
    const RecArea &a = r.areas[area];
    // Screen to content: with the area at y 100 and a scroll origin of 30, a mouse at y 120 gives
    // 120 - 100 + 30 = 50.
    int cx = M_XPOS - a.x1 + a.ox, cy = M_YPOS - a.y1 + a.oy;
    int hit = -1;
    // The search runs to the end without stopping, so where boxes overlap the item added last
    // wins.
    for (int i = 0; i < (int)r.items.size(); i++) {
        const RecItem &it = r.items[i];
        if (it.area == area && rec_editable(it) && it.x1 <= cx && cx <= it.x2 && it.y1 <= cy && cy <= it.y2)
            hit = i;
    }
    if (hit < 0)
        return 0;
    // Tab goes on to the next editable field of the area, in the order the
    // items were added.
    for (int guard = 0; hit >= 0 && guard < 100; guard++) {
        r.focus = hit;
        RecItem &it = r.items[hit];
        int tab = rec_edit_item(it, a.x1 + it.x1, a.y1 + it.y2);
        // Runs before the Tab check, so a range callback has corrected this number before the next
        // field is edited.
        if (it.kind == REC_FLOAT && it.callback)
            it.callback(it.dvalue);
        if (tab != 1)
            break;
        // Searches forward only and takes just number and text fields. Tab in the last field
        // leaves next at -1, which ends the loop instead of wrapping round.
        int next = -1;
        for (int i = hit + 1; i < (int)r.items.size(); i++)
            if (r.items[i].area == area && (r.items[i].kind == REC_FLOAT || r.items[i].kind == REC_FIELD)) {
                next = i;
                break;
            }
        hit = next;
    }
    return 1;
}

inline void Install_Recorder_Port(void)
{
    // Starting from an empty recorder makes the next area handle 0 again.
    Rec() = Recorder{};
    DialogViewAreaPort p{};
    // Takes the lowest free slot, so the handle of a deleted area is given out again. With all 20
    // in use it returns -1.
    p.add_view_area = [](int x1, int y1, int x2, int y2, int, int) {
        for (int i = 0; i < 20; i++)
            if (!Rec().areas[i].used) {
                // The scroll fractions start at -1, which tells "not asked for yet" apart from a
                // request for 0.
                Rec().areas[i] = RecArea{1, x1, y1, x2, y2, 0, 0, 0, 0, -1, -1, 0, 0};
                return i;
            }
        return -1;
    };
    // Drops the items but keeps the slot, its corners and its scroll origin; builds tells a test
    // how often the area was built anew.
    p.clear_view_area = [](int area) {
        auto &v = Rec().items;
        std::erase_if(v, [area](const RecItem &i) { return i.area == area; });
        Rec().areas[area].builds++;
    };
    p.delete_view_area = [](int area) {
        auto &v = Rec().items;
        std::erase_if(v, [area](const RecItem &i) { return i.area == area; });
        Rec().areas[area].used = 0;
    };
    p.set_activity = [](int area, int flag) { Rec().areas[area].active = flag; };
    p.update_view_area = [](int) { return 1; };
    p.edit_view_area = rec_edit_view_area;
    p.set_scroll_fraction = [](int area, double fx, double fy) {
        Rec().areas[area].fx = fx;
        Rec().areas[area].fy = fy;
    };
    p.get_origin = [](int area, int *x, int *y) {
        *x = Rec().areas[area].ox;
        *y = Rec().areas[area].oy;
    };
    // The content size is whatever a test put into extent_w and extent_h, 0 until then. The
    // visible size follows from the corners: 100 to 500 gives 400.
    p.get_extent = [](int area, int *cw, int *ch, int *vw, int *vh) {
        const RecArea &a = Rec().areas[area];
        *cw = a.extent_w;
        *ch = a.extent_h;
        *vw = a.x2 - a.x1;
        *vh = a.y2 - a.y1;
    };
    p.add_text = [](int area, int x, int y, const char *text, int font, int colour, int) {
        RecItem &i = rec_add(area, REC_TEXT);
        i.x1 = x;
        i.y1 = y;
        // A std::string must not be built from a null pointer, so null is kept as empty text.
        i.text = text ? text : "";
        i.font = font;
        i.colour = colour;
    };
    p.add_line = [](int area, int x1, int y1, int x2, int y2, int colour) {
        RecItem &i = rec_add(area, REC_LINE);
        i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2, i.colour = colour;
    };
    p.add_filled_rect = [](int area, int x1, int y1, int x2, int y2, int colour) {
        RecItem &i = rec_add(area, REC_RECT);
        i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2, i.colour = colour;
    };
    p.add_bitmap = [](int area, const char *file, int x1, int y1, int x2, int y2, int colour) {
        RecItem &i = rec_add(area, REC_BITMAP);
        i.text = file;
        i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2, i.colour = colour;
    };
    // The drawing function and its data are not kept, so a drawn box is recorded but not painted.
    p.add_drawn_box = [](int area, int x1, int y1, int x2, int y2, void *, DialogDrawBoxFct) {
        RecItem &i = rec_add(area, REC_BOX);
        i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2;
    };
    p.add_toggle = [](int area, int x, int y, const char *label, int font, int colour, int *value, int *enable) {
        RecItem &i = rec_add(area, REC_TOGGLE);
        // A fixed click box whatever the label: an item at (20, 20) covers x 0 to 80 and y 7 to
        // 25. Tests that compare x1 have to allow for the 20 to the left.
        i.x1 = x - 20, i.y1 = y - 13, i.x2 = x + 60, i.y2 = y + 5;
        i.text = label ? label : "";
        i.font = font, i.colour = colour, i.ivalue = value, i.enable = enable;
    };
    p.add_option = [](int area, int x, int y, const char *label, int font, int colour, int value, int *selected,
                      int *enable) {
        RecItem &i = rec_add(area, REC_OPTION);
        i.x1 = x - 20, i.y1 = y - 13, i.x2 = x + 60, i.y2 = y + 5;
        i.text = label ? label : "";
        i.font = font, i.colour = colour, i.value = value, i.ivalue = selected, i.enable = enable;
    };
    p.add_float = [](int area, int x, int y, double *value, const char *format, int font, int colour, int *enable) {
        RecItem &i = rec_add(area, REC_FLOAT);
        i.x1 = x, i.y1 = y - 13, i.x2 = x + 80, i.y2 = y + 5;
        i.text = format, i.font = font, i.colour = colour, i.dvalue = value, i.enable = enable;
    };
    p.add_text_field = [](int area, int x, int y, char *buffer, int font, int colour, int *enable) {
        RecItem &i = rec_add(area, REC_FIELD);
        i.x1 = x, i.y1 = y - 13, i.x2 = x + 80, i.y2 = y + 5;
        i.font = font, i.colour = colour, i.buffer = buffer, i.enable = enable;
        // The edit limit starts as the length of the text at this moment, so a buffer padded to 10
        // characters gets 10.
        i.value = (int)std::strlen(buffer);
    };
    p.set_last_text_length = [](int, int n) {
        // Can only lower the limit: from 10, a call with 4 gives 4 and a call with 20 leaves 10.
        if (!Rec().items.empty() && Rec().items.back().kind == REC_FIELD && n < Rec().items.back().value)
            Rec().items.back().value = n;
    };
    p.add_choice_list = [](int area, int x, int y, const DialogChoiceEntry *entries, int font, int width, int count,
                           int *selected, int *enable) {
        RecItem &i = rec_add(area, REC_CHOICE);
        i.x1 = x, i.y1 = y;
        i.entries = entries, i.font = font, i.value = width, i.count = count, i.ivalue = selected;
        i.enable = enable;
    };
    p.add_hot_zone = [](int area, int x1, int y1, int x2, int y2, int value, int *target) {
        RecItem &i = rec_add(area, REC_ZONE);
        i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2, i.value = value, i.ivalue = target;
    };
    // Goes to the item added last, of whatever kind, so the kit has to call it straight after
    // adding.
    p.set_last_cursor = [](int, int shape) {
        if (!Rec().items.empty())
            Rec().items.back().cursor = shape;
    };
    p.add_bitmap_button = [](int area, int x, int y, int w, int h, const char *strip, int offset, int background,
                             int cursor, const char *tooltip, int value, int *target, int *enable) {
        RecItem &i = rec_add(area, REC_BUTTON);
        i.x1 = x, i.y1 = y, i.x2 = x + w, i.y2 = y + h;
        // Three arguments share the text field: strip "a.bmp", offset 2 and no tooltip give
        // "a.bmp|2|".
        i.text = std::string(strip) + "|" + std::to_string(offset) + "|" + (tooltip ? tooltip : "");
        i.colour = background, i.cursor = cursor, i.value = value, i.ivalue = target, i.enable = enable;
    };
    p.set_last_float_callback = [](int, DialogFloatChangeFct fct) {
        if (!Rec().items.empty())
            Rec().items.back().callback = fct;
    };
    // Hands out 0, 1, 2 and so on, so row_tables is also the number of tables created. Deleting
    // does not lower it.
    p.create_row_table = [](int, int, int, int, int, int, DialogCellFct) { return Rec().row_tables++; };
    p.show_row_table = [](int) {};
    p.edit_row_table = [](int) { return 0; };
    p.delete_row_tables = [](int) {};
    p.draw_text_box = [](int, int, int, int, const char *text, int, int, int, int, int) {
        Rec().boxes.push_back(text ? text : "");
    };
    Set_Dialog_View_Area_Port(&p);
}

// A test with the recorder installed and a fresh area begun (handle 0, no
// dialog open).
struct DialogKitTest : ::testing::Test {
    int area = -1;
    void SetUp() override
    {
        // The port has to be in place first, because the area added next gets its handle from it.
        Install_Recorder_Port();
        area = Dlg_Add_View_Area(100, 100, 500, 400, 0, 0);
        Begin_Dialog_Area(area);
    }
    std::vector<RecItem *> Items(RecKind kind)
    {
        return Rec_Items(area, kind);
    }
};

// Screen position of a content point of the page area of the innermost dialog.
inline void Content_To_Screen(int area, int cx, int cy, int *sx, int *sy)
{
    // The inverse of the mapping in rec_edit_view_area, so a mouse set to the result hits the
    // content point (cx, cy) again.
    const RecArea &a = Rec().areas[area];
    *sx = a.x1 + cx - a.ox;
    *sy = a.y1 + cy - a.oy;
}
