// Scrollable view areas and their display list.
//
// Every page, dialog and table is drawn into a view area: a rectangle of the
// current property sheet in which the host gives a scroll area with optional
// sliders, and for which this module keeps a display list of typed items. A
// page builds its content with Set_View_Area_Activity (area, 1),
// Clear_View_Area, the Add_..._to_View_Area calls (coordinates in content
// pixels, origin at the content's top left, independent of scrolling) and
// Update_View_Area; the host then draws the area through the callback
// (vadraw.h), and on an edit event the caller hands the area to
// Edit_View_Area (vaedit.h).
//
// 20 slots, addressed by their index 0 to 19. Every operation ignores an index
// outside 0 to 19 and a free slot (a getter then leaves its outputs as they
// are). A slot is free while its host handle is negative, reserved while it
// holds VIEW_AREA_RESERVED; items may be appended to a reserved slot.
//
// Items point to the caller's ints, doubles, text buffers, entry tables,
// masks and callbacks: those must live as long as the item (until the list is
// cleared, cut at a mark or the area deleted). Labels and other owned texts
// are copied when the item is appended.
//
// The item calls return 1 when the item was appended and 0 when not (bad or
// free area, or no memory for the item or its texts: the list then stays as
// it was, and the slot counts the dropped item, Get_View_Area_Dropped_Items).
#pragma once

#include <cstddef>

enum {
    VIEW_AREA_SLOTS = 20,
    VIEW_AREA_RESERVED = 9999,
    // Reduction of the visible rectangle by a slider.
    VIEW_AREA_SLIDER_WIDTH = 17,
};

// Kinds of the display-list items.
enum {
    VA_TEXT = 1,
    VA_LINE = 2,
    VA_BITMAP = 3,
    VA_DRAWN_BOX = 4,
    VA_MASK_ICON = 5,
    VA_ROTATED_TEXT = 6,
    VA_TOGGLE = 7,
    VA_OPTION = 8,
    VA_SELECTABLE_LABEL = 9,
    VA_NUMBER_FIELD = 10,
    VA_FILLED_RECT = 11,
    VA_HOT_ZONE = 12,
    VA_MARK = 13,
    VA_IMAGE = 14,
    VA_TEXT_FIELD = 15,
    VA_CHOICE_LIST = 16,
    VA_PICTURE_LIST = 17,
    VA_SPRITE_BUTTON = 18,
    VA_TEXT_AREA = 19,
};

// Style bits above the font id of the font arguments.
enum {
    VA_FONT_BOLD = 0x10000,
    VA_FONT_DARK_SHADOW = 0x20000,  // texts (kind 1) only
    VA_FONT_LIGHT_SHADOW = 0x40000, // texts (kind 1) only
    VA_FONT_FIELD_BIT = 0x1000,     // cleared by number and text fields
};

// Text styles of an item (the x2 field of texts).
enum { VA_STYLE_PLAIN = 0, VA_STYLE_BOLD = 1, VA_STYLE_DARK_SHADOW = 2, VA_STYLE_LIGHT_SHADOW = 3 };

struct TextAreaState; // vatext.h

// Owner-drawn box: called with the box's screen rectangle and the user data.
typedef void (*ViewAreaDrawFct)(int x1, int y1, int x2, int y2, void *user);
// Change callback of an item, called after the user changed its value:
// toggles and options get the value now in their int, choice and picture
// lists the chosen index (number null); number fields get value 0 and the
// pointer to their double.
typedef void (*ViewAreaChangeFct)(int value, double *number);

// One entry of a choice list: palette colour and text.
struct ChoiceListEntry {
    int colour;
    const char *text;
};

// Mask of a mask icon: width x height pixels, bytes_per_row bytes a row,
// highest bit leftmost.
struct ViewAreaMask {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char *bits;
};

// One display-list node. Which fields mean what depends on the kind (see the
// Add_ calls); fields a kind does not use are left as they are.
struct ViewAreaItem {
    int kind;
    int colour; // text, line or fill colour; kind 16 its width in characters; kind 18 the cursor shape
    int font;   // host font id without style bits; kind 18 the result value
    int param;  // kind-specific value
    int x1, y1; // position (texts: left end of the baseline)
    int x2;     // right edge of box kinds; style of texts and fields
    int y2;     // bottom of box kinds; second parameter
    int aux;    // kind-specific colour or count
    int *value;     // the caller's int shown or changed
    int *enable;    // the caller's enable flag (0: disabled), or null
    double *number; // the caller's double (number fields)
    char *text;     // owned copy, or the caller's buffer (kinds 15 and 19)
    char *text2;    // owned: disabled text or tooltip
    ViewAreaDrawFct draw;
    ViewAreaChangeFct callback;
    void *user;                     // kind 4: user data
    const ViewAreaMask *mask;       // kind 5
    int image_on, image_off;        // kinds 7 and 8: tree-view images (-1 none); kind 14: image_on
    int data_value;                 // kinds 9 and 12: value stored on a hit
    int *data_target;               // kinds 9 and 12: int receiving it
    const ChoiceListEntry *entries; // kind 16
    TextAreaState *text_area;       // kind 19
    ViewAreaItem *next;
};

// A key binding of an area: the value stored into *target when the key fires.
struct ViewAreaKeyBinding {
    int value;
    int *target;
};

// The limit of a number field in words, for the box that refuses a text
// that is no number or lies beyond what any field takes: writes it into
// text (size bytes) and returns 1, or 0 to say the fields' common limit.
typedef int (*ViewAreaNumberLimitFct)(const ViewAreaItem *item, char *text, int size);
// The title of that box (and of every box refusing what a number field was given).
#define VIEW_AREA_REFUSED_TITLE "Eingabe nicht übernommen"

struct ScrollableViewArea {
    int x1, y1, x2, y2; // visible rectangle in sheet coordinates, sliders excluded
    int background;
    int frame;
    int extent_x, extent_y;
    int origin_x, origin_y;
    int handle; // -1 free, VIEW_AREA_RESERVED reserved, else the host's scroll area
    int vslider, hslider; // 0 when none
    int active;
    int key_breaks_hover, right_breaks_hover;
    int *hover_stop;
    int hover_zone;
    int zone_x1, zone_y1, zone_x2, zone_y2;
    ViewAreaKeyBinding break_key, ok_key, help_key;
    ViewAreaItem *head, *last;
    int dropped; // items that could not be appended since the last clear
    ViewAreaNumberLimitFct number_limit; // null: the common limit; cleared with the items
};

// The slot (null for an index outside 0 to 19). For the drawing and editing
// modules and for tests; pages use the calls below.
ScrollableViewArea *View_Area_Slot(int area);
// 1 when the index names a slot in use or reserved.
int View_Area_Valid(int area);
// The host user settings of the short keys (read at the first creation).
int View_Area_Break_Setting(void);
int View_Area_Ok_Setting(void);
int View_Area_Help_Setting(void);
int View_Area_Jump_Setting(void);
// 1 when any of the four settings is on.
int View_Area_Any_Short_Key(void);
// The area's screen rectangle: its rectangle plus the sheet displacement.
void View_Area_Screen_Rect(int area, int *x1, int *y1, int *x2, int *y2);
// The default background (255, 251, 240) as a palette index.
int View_Area_Default_Background(void);
// Width of the item's text in its font, or of text in font.
int View_Area_Text_Width_In_Font(const char *text, int font);
// 1 when the item's enable reference is missing or non-zero.
int View_Area_Item_Enabled(const ViewAreaItem *item);

// --- areas ---
// The new area's index, or -1 when all slots are in use (a message on
// standard output).
int Add_View_Area_to_PS(int x1, int y1, int x2, int y2, int hslider, int vslider);
int Reserve_View_Area(void);
void Place_Reserved_View_Area(int area, int x1, int y1, int x2, int y2, int hslider, int vslider);
void Set_View_Area_Background(int area, int colour);
int Get_View_Area_Background(int area); // -1 for a bad or free area
void Set_View_Area_Frameflag(int area, int flag);
void Set_View_Area_Activity(int area, int flag);
void Update_View_Area(int area);
void Clear_View_Area(int area);
void Delete_View_Area(int area);
void Delete_All_View_Areas(void);
// Screen coordinates.
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2);
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy);
void Scroll_View_Area_By(int area, int *dx, int *dy);
// Content coordinates; scrolls smoothly in 10 steps of 30 ms when the
// rectangle is not visible.
void Scroll_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2);
void Get_View_Area_Origin(int area, int *x, int *y);
void Save_View_Area_Origin(int area);
void Get_View_Area_Position(int area, int *x, int *y);
void Get_View_Area_Size(int area, int *w, int *h);
void Get_View_Area_Extent(int area, int *w, int *h);
// Items dropped since the last clear for want of memory (0 for a bad area).
int Get_View_Area_Dropped_Items(int area);
// The limit its number fields name when they refuse a text, until the area
// is cleared (the page that fills it sets it again).
void Set_View_Area_Number_Limit(int area, ViewAreaNumberLimitFct fct);

// --- hover and keys (vaedit.h) ---
void Set_View_Area_Key_Breaks_Hover(int area, int flag);
void Set_View_Area_Right_Breaks_Hover(int area, int flag);
void Set_View_Area_Hover_Stop_Flag(int area, int *flag);
void Set_View_Area_Hover_Zone(int area, int x1, int y1, int x2, int y2);
void Set_View_Area_Break_Key(int area, int value, int *target);
void Set_View_Area_Ok_Key(int area, int value, int *target);
void Set_View_Area_Help_Key(int area, int value, int *target);

// --- items ---
// align 1: x is the right end of the text.
int Add_Text_to_View_Area(int area, int x, int y, const char *text, int font, int colour, int align);
int Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
// The bitmap into the box, colour keyed out as transparent.
int Add_Bitmap_to_View_Area(int area, const char *file, int x1, int y1, int x2, int y2, int colour);
int Add_Drawn_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, void *user, ViewAreaDrawFct draw);
int Add_Mask_Icon_to_View_Area(int area, int x, int y, const ViewAreaMask *mask, int colour);
// angle 90, 180 or 270 degrees; any other draws horizontally.
int Add_Rotated_Text_to_View_Area(int area, int x, int y, const char *text, int font, int colour, int angle);
int Add_Toggle_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int *value,
                            int *enable);
int Add_Option_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int value,
                            int *target, int *enable);
int Add_Selectable_Label_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int align,
                                      int highlight, int value, int *target);
int Add_Float_to_View_Area(int area, int x, int y, double *value, const char *format, int font, int colour,
                           int *enable);
// A "%W.Df" format that shows v whole, into buf: width W and D decimals
// while they fit, fewer decimals (down to none) where they do not, and a
// width of its own where even the whole number is wider, so that a number
// field never shows stars in place of a value. buf holds 16 bytes or more.
const char *Fit_Float_Format(char *buf, size_t size, double v, int width, int decimals);
int Add_Filled_Rect_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
int Add_Hot_Zone_to_View_Area(int area, int x1, int y1, int x2, int y2, int value, int *target);
int Add_Mark_to_View_Area(int area, int id);
int Add_Image_to_View_Area(int area, int image, int x1, int y1, int x2, int y2, int colour);
// The buffer is edited in place; its maximum length and visible width are the
// length of its text now.
int Add_Text_Field_to_View_Area(int area, int x, int y, char *buffer, int font, int colour, int *enable);
// An index outside 0 to count - 1 is set to 0.
int Add_Choice_List_to_View_Area(int area, int x, int y, const ChoiceListEntry *entries, int font, int width,
                                 int count, int *index, int *enable);
int Add_Picture_List_to_View_Area(int area, int x, int y, const char *strip, int width, int height, int count,
                                  int spare, int *index, int *enable);
int Add_Bitmap_Button_to_View_Area(int area, int x, int y, int width, int height, const char *strip, int offset,
                                   int transparent, int cursor, const char *tooltip, int result, int *target,
                                   int *enable);
// A multi-line text editor over the caller's buffer of size + 1 bytes
// (vatext.h).
int Add_Text_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer, int size, int text_colour,
                               int background, int frame, int *enable);

// --- changes to the last item (nothing unless it has the kind named) ---
void Set_Last_Item_Bitmap_Fixed(int area);
void Set_Last_Item_Images(int area, int on_image, int off_image);
void Set_Last_Item_Cursor(int area, int cursor);
void Set_Last_Item_Tooltip(int area, const char *text, int font, int colour, int flag);
void Set_Last_Item_Text_Length(int area, int n);
void Set_Last_Item_Disabled_Text(int area, const char *text);
void Set_Last_Item_Callback(int area, ViewAreaChangeFct callback);
void Set_Last_Text_Area_Font(int area, int font);
// Removes the first mark with this id and every item after it.
void Cut_View_Area_at_Mark(int area, int id);

// The start of a run: all slots free, settings and colours not yet read; also
// resets the drawing, editing, drop-down, text-area and comment-sheet state.
void Reset_View_Area_State(void);
