// Drop-down lists of the choice lists (kind 16) and picture lists (kind 17) of
// a view area: modal pop-ups over the screen with a highlighted row that
// follows the mouse and the Up and Down keys, and a scroll bar when not all
// rows fit. They change nothing but the item's bound index (on Enter, or on a
// click on a row).
#pragma once

struct ViewAreaItem;

// State of an open drop-down.
struct DropDownState {
    const ViewAreaItem *item;
    int count;    // entries
    int pitch;    // row pitch
    int sel;      // highlighted row (absolute), -1 none
    int first;    // first visible row
    int rows;     // visible rows
    int left, top, right, bottom; // list rectangle (right = left + LW, bottom = top + LH)
    int sx, sy;   // the field's screen position
    int scroll;   // 1 when a scroll bar is shown
    int track;    // track length
    int thumb;    // thumb length
    int thumb_pos;
    double step;  // pixels per row
};

// 1 when the list was closed with Enter, else 0; sx, sy is the field's text
// position on the screen. *chosen (when given) is 1 when the user chose an
// entry (Enter on it, or a click on a row), also the one the field held
// already, and 0 when the list closed without a choice (Esc, another key, a
// click outside).
int Run_Choice_List_Popup(int sx, int sy, ViewAreaItem *item, int *chosen = nullptr);
// area_top and area_bottom are the view area's screen y1 and y2.
int Run_Picture_List_Popup(int area_top, int area_bottom, int sx, int sy, ViewAreaItem *item,
                           int *chosen = nullptr);
// Placement alone (for the drawing and for tests): fills the geometry of st.
void Place_Choice_List_Popup(DropDownState *st, int sx, int sy, const ViewAreaItem *item);
void Place_Picture_List_Popup(DropDownState *st, int area_top, int area_bottom, int sx, int sy,
                              const ViewAreaItem *item);
void Draw_Choice_List_Popup(const DropDownState *st);
void Draw_Picture_List_Popup(const DropDownState *st);

void Reset_View_Area_Drop_State(void);
