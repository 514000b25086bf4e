// A view-area port for the dialog tests: it records the display items the
// kit adds and hands out area handles, and lets a test act when a page area
// is clicked (the edit of the area).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "itools/dlg/dlgport.h"

namespace dlgtest {

// Replaces the dialog kit's drawing layer with a recorder, so that tests can inspect what was
// drawn. PortGuard fills a port with callbacks that turn the calls adding display items into Item
// entries of the current Recorder; tests search these, and Render can paint those of one area onto
// the host screen. The callbacks reach the recorder through current(), so a guard must be alive
// while the kit draws. Item fields change meaning with the kind: a choice list keeps its width in
// x2 and its entry count in y2.
struct Item {
    char kind; // 't' text, 'l' line, 'r' filled rect, 'b' bitmap, 'g' toggle, 'c' choice, 'f' float, 'z' hot zone,
               // 'B' bitmap button
    int area;
    int x1, y1, x2, y2;
    std::string text;
    int font;
    int colour;
    void *ptr;
};

// The index in areas is the handle, so entries stay in place after deletion and only live changes.
struct Area {
    int x1, y1, x2, y2, hslider, vslider;
    bool live;
};

struct Recorder {
    std::vector<Item> items;
    std::vector<Area> areas;
    // Its result becomes the result of the edit call; when unset, the edit returns 0.
    std::function<int(int area)> on_edit;
    int edits = 0;

    // A negative area means every area. The pointers lead into items and fail once an item is
    // added or cleared.
    std::vector<const Item *> Texts(int area = -1) const
    {
        std::vector<const Item *> r;
        for (const Item &i : items)
            if (i.kind == 't' && (area < 0 || i.area == area))
                r.push_back(&i);
        return r;
    }
    // Searches from the newest item back, so a text drawn twice yields its latest drawing.
    const Item *FindText(const std::string &text) const
    {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->kind == 't' && it->text == text)
                return &*it;
        return nullptr;
    }
    std::vector<const Item *> Of(char kind) const
    {
        std::vector<const Item *> r;
        for (const Item &i : items)
            if (i.kind == kind)
                r.push_back(&i);
        return r;
    }
};

// The port callbacks capture no recorder and find it here. A static in an inline function is one
// object for the whole program.
inline Recorder *&current()
{
    static Recorder *r = nullptr;
    return r;
}

inline void push(char kind, int area, int x1, int y1, int x2, int y2, const char *text, int font, int colour,
                 void *ptr = nullptr)
{
    current()->items.push_back(Item{kind, area, x1, y1, x2, y2, text ? text : "", font, colour, ptr});
}

// Installs the recorder as the kit's port for the life of the guard.
struct PortGuard {
    Recorder rec;
    PortGuard()
    {
        // Points into this guard, which must therefore not be copied or moved. Guards must not
        // overlap either: the destructor clears the pointer instead of restoring an earlier one.
        current() = &rec;
        DialogViewAreaPort p{};
        p.add_view_area = [](int x1, int y1, int x2, int y2, int h, int v) {
            current()->areas.push_back(Area{x1, y1, x2, y2, h, v, true});
            return (int)current()->areas.size() - 1;
        };
        p.clear_view_area = [](int area) {
            auto &it = current()->items;
            // Items of other areas keep their order, which Render needs to paint later ones on
            // top.
            std::erase_if(it, [area](const Item &i) { return i.area == area; });
        };
        p.delete_view_area = [](int area) {
            if (area >= 0 && area < (int)current()->areas.size())
                current()->areas[area].live = false;
        };
        p.set_activity = [](int, int) {};
        p.update_view_area = [](int) { return 1; };
        p.edit_view_area = [](int area) {
            current()->edits++;
            return current()->on_edit ? current()->on_edit(area) : 0;
        };
        p.set_scroll_fraction = [](int, double, double) {};
        p.get_origin = [](int, int *x, int *y) {
            *x = 0;
            *y = 0;
        };
        p.add_text = [](int area, int x, int y, const char *text, int font, int colour, int right) {
            push('t', area, x, y, right, 0, text, font, colour);
        };
        p.add_line = [](int area, int x1, int y1, int x2, int y2, int colour) {
            push('l', area, x1, y1, x2, y2, nullptr, 0, colour);
        };
        p.add_filled_rect = [](int area, int x1, int y1, int x2, int y2, int colour) {
            push('r', area, x1, y1, x2, y2, nullptr, 0, colour);
        };
        p.add_bitmap = [](int area, const char *file, int x1, int y1, int x2, int y2, int colour) {
            push('b', area, x1, y1, x2, y2, file, 0, colour);
        };
        p.add_toggle = [](int area, int x, int y, const char *label, int font, int colour, int *value, int *) {
            // The pointer is kept, not the value: Render shows what the variable holds when the
            // picture is made, so it must still exist then.
            push('g', area, x, y, 0, 0, label, font, colour, value);
        };
        p.add_float = [](int area, int x, int y, double *value, const char *format, int font, int colour, int *) {
            push('f', area, x, y, 0, 0, format, font, colour, value);
        };
        p.add_choice_list = [](int area, int x, int y, const DialogChoiceEntry *entries, int font, int width,
                               int count, int *selected, int *) {
            // Entries A and B become "A|B|"; the closing bar lets Render find the end of the last
            // one too.
            std::string all;
            for (int i = 0; i < count; ++i)
                all += std::string(entries[i].text) + "|";
            push('c', area, x, y, width, count, all.c_str(), font, 0, selected);
        };
        p.add_hot_zone = [](int area, int x1, int y1, int x2, int y2, int, int *target) {
            push('z', area, x1, y1, x2, y2, nullptr, 0, 0, target);
        };
        p.add_bitmap_button = [](int area, int x, int y, int w, int h, const char *strip, int, int, int,
                                 const char *tooltip, int, int *target, int *enable) {
            push('B', area, x, y, w, h, tooltip, enable ? *enable : -1, 0, target);
            current()->items.back().text = std::string(strip) + "|" + (tooltip ? tooltip : "");
        };
        Set_Dialog_View_Area_Port(&p);
    }
    ~PortGuard()
    {
        Set_Dialog_View_Area_Port(nullptr);
        current() = nullptr;
    }
};

} // namespace dlgtest

#include <sys/stat.h>

#include <cstdio>

#include "host/px/hostpx.h"

namespace dlgtest {

// Draws the recorded items of an area onto the host screen at its place, a
// plain stand-in for the widget layer, so that a test can save a picture.
inline void Render(const Recorder &r, int area, int background)
{
    const Area &a = r.areas[area];
    pxFgc(background);
    pxRect(a.x1, a.y1, a.x2, a.y2);
    pxView(a.x1, a.y1, a.x2, a.y2);
    for (const Item &i : r.items) {
        if (i.area != area)
            continue;
        int x = a.x1 + i.x1, y = a.y1 + i.y1;
        switch (i.kind) {
        case 'r':
            pxFgc(i.colour);
            pxRect(x, y, a.x1 + i.x2, a.y1 + i.y2);
            break;
        case 'l':
            pxFgc(i.colour);
            pxLine(x, y, a.x1 + i.x2, a.y1 + i.y2);
            break;
        case 't':
            pxFgc(i.colour);
            pxSFnt(i.font & 0xFFFF);
            pxText(x, y, i.text.c_str(), -1);
            // Style bits make the text bold by a second drawing one pixel to the right.
            if (i.font & 0x70000)
                pxText(x + 1, y, i.text.c_str(), -1);
            break;
        case 'g': {
            pxFgc(BLACK_CI);
            pxLine(x, y - 10, x + 10, y - 10);
            pxLine(x + 10, y - 10, x + 10, y);
            pxLine(x + 10, y, x, y);
            pxLine(x, y, x, y - 10);
            if (i.ptr && *static_cast<int *>(i.ptr))
                pxRect(x + 3, y - 7, x + 7, y - 3);
            pxFgc(i.colour);
            pxSFnt(i.font & 0xFFFF);
            pxText(x + 16, y, i.text.c_str(), -1);
            break;
        }
        case 'f': {
            char buf[64];
            std::snprintf(buf, sizeof buf, i.text.c_str(), *static_cast<double *>(i.ptr));
            pxFgc(i.colour);
            pxSFnt(0);
            pxText(x, y, buf, -1);
            break;
        }
        case 'c': {
            // The chosen entry in a box of the list's width.
            int sel = i.ptr ? *static_cast<int *>(i.ptr) : 0;
            std::string text;
            size_t from = 0;
            // Cuts out one entry per turn. With "A|B|" and sel 1 the first turn takes A and sets
            // from to 2, the second takes B. sel must stay below the entry count; a negative sel
            // leaves the text empty.
            for (int k = 0; k <= sel; ++k) {
                size_t to = i.text.find('|', from);
                text = i.text.substr(from, to - from);
                from = to + 1;
            }
            int w = 8 * i.x2 + 26;
            pxFgc(WHITE_CI);
            pxRect(x, y - 12, x + w, y + 4);
            pxFgc(BLACK_CI);
            pxLine(x, y - 12, x + w, y - 12);
            pxLine(x, y + 4, x + w, y + 4);
            pxSFnt(i.font & 0xFFFF);
            pxText(x + 3, y, text.c_str(), -1);
            break;
        }
        // Bitmaps, hot zones and bitmap buttons are recorded but not painted.
        default:
            break;
        }
    }
    // Opens the view to the whole screen again, so that later drawing is not held to the area.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// Saves a part of the screen as gallery/<name>.png under the build folder.
inline std::string Gallery_Path(const char *name)
{
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // Makes one level only, so the build folder must exist. The result is ignored because the call
    // also fails when the gallery folder is already there, as on a second run.
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name + ".png";
}

} // namespace dlgtest
