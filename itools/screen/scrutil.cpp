// Screen utilities: zoom animation, pop-up pickers, visual-check button,
// coloured bars and texts, colour shading.
#include "itools/screen/scrutil.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"

#include <cmath>
#include <cstdlib>
#include <vector>

// The mouse offsets from the corner of the last row and column pop-up.
static int row_offset_x, row_offset_y, list_offset_x, list_offset_y;

// An offset of 0 stands for "nothing remembered", so the next pop-up of each kind puts the mouse
// at its layout's own default place in run_popup.
void Reset_Screen_Utilities(void) { row_offset_x = row_offset_y = list_offset_x = list_offset_y = 0; }

// The four edges of a rectangle: top, right, bottom, left.
static void rectangle_edges(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Each corner coordinate moves on its own from start to end in sixths, truncated toward zero: from
// 0 to 100 the steps are 0, 16, 33, 50, 66, 83 and 100.
void Animate_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2)
{
    const int steps = 6;
    const float sixth = 1.0f / 6.0f;
    int saved = pxQFgc();
    pxFgc(1);
    // In exclusive-or mode a second identical drawing restores the pixels below, so the animation
    // needs no saved background.
    pxSBop(3);
    const int s[4] = {sx1, sy1, sx2, sy2}, e[4] = {ex1, ey1, ex2, ey2};
    for (int k = 0; k <= steps; k++) {
        int c[4];
        for (int i = 0; i < 4; i++)
            // The last step is the end itself, whatever the single-precision
            // factor makes of it.
            c[i] = k == steps ? e[i] : (int)(s[i] + k * (e[i] - s[i]) * sixth);
        rectangle_edges(c[0], c[1], c[2], c[3]);
        pxFlsh();
        VYRSleep(10);
        // Must repeat exactly the coordinates drawn before the pause, otherwise traces of the
        // rectangle stay on the screen.
        rectangle_edges(c[0], c[1], c[2], c[3]);
    }
    pxFgc(saved);
    // The earlier raster mode is not queried, so mode 0 is in force afterwards whatever the caller
    // had set.
    pxSBop(0);
}

// A raster already held by the record is overwritten and not released, so a record in use has to
// go through Free_Blank_Symbol first.
int Init_Blank_Symbol(ButtonSymbol *symbol, int width, int height)
{
    if (!symbol)
        return 1;
    // Cleared before the sizes are checked, so that a refused record can still be handed to
    // Free_Blank_Symbol.
    symbol->width = symbol->height = symbol->bytes_per_row = 0;
    symbol->raster = nullptr;
    if (width < 0 || height < 0)
        return 1;
    symbol->width = width;
    symbol->height = height;
    // The extra byte keeps the request above zero for width 0; width 35 gives 42 / 8 + 1 = 6
    // bytes.
    symbol->raster = static_cast<unsigned char *>(calloc((size_t)(width + 7) / 8 + 1, 1));
    return 0;
}

// The raster must come from calloc as in Init_Blank_Symbol, never from a static table. The pointer
// is cleared, so a second call does no harm; width and height keep their values.
void Free_Blank_Symbol(ButtonSymbol *symbol)
{
    if (!symbol)
        return;
    free(symbol->raster);
    symbol->raster = nullptr;
}

// The rectangle of a colour bar.
static void colour_bar(int x, int y, double length) { pxRect(x - 1, y + 3, x + (int)(8.0 * length), y - 10); }

void Draw_Colour_Bar(int x, int y, double length, int colour)
{
    // An infinite or NaN length has no defined conversion to int, so it draws nothing. A length of
    // 2.5 ends the bar at x + 20.
    if (!std::isfinite(length))
        return;
    int saved = pxQFgc();
    pxFgc(colour);
    colour_bar(x, y, length);
    pxFgc(saved);
}

// Removes a bar completely only when called with the same position and length, because the
// rectangle is computed anew from them.
void Erase_Colour_Bar(int x, int y, double length) { Draw_Colour_Bar(x, y, length, GetVYRColor(-1)); }

void Draw_Coloured_Screen_Text(int x, int y, const char *text, int font, int colour)
{
    if (!text)
        return;
    int saved = pxQFgc();
    pxFgc(colour);
    // Pop_RFont selects the font and Push_RFont ends that selection, in this order; every
    // Pop_RFont needs its Push_RFont on the way out.
    Pop_RFont(font);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(saved);
}

void Draw_Screen_State_Text(int x, int y, const char *text, int font, int state)
{
    int code = state == -1 ? -6 : state == 0 ? -1 : -9;
    Draw_Coloured_Screen_Text(x, y, text, font, GetVYRColor(code));
}

// Measures in the font in force, so the pickers call it only after start_picker has selected font
// 0; a null title counts as width 0.
static int title_width(const char *title)
{
    if (!title)
        return 0;
    int x1, y1, x2, y2;
    pxQTxX(title, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// What the two pickers share once their layout is known: the pop-up at
// (x, y) of W x H, the title, the buttons at their places and the picture,
// the escape area, the mouse, the editing; returns the code of the sheet.
struct PopupLayout {
    int w, h;
    int title_x;       // offset of the title from the corner
    int title_dx;      // the second stroke of the title: -1 or +1 pixel
    int button_x0, button_y0, step_x, step_y; // offset of button 1, step to the next
    // Size of the area on the pop-up that the one bitmap with all faces covers, gaps between the
    // buttons included.
    int picture_w, picture_h;
    int mouse_x, mouse_y; // default mouse offset
};

// Enters with font 0 selected by start_picker and gives it back exactly once on each path: on
// failure, after the title for the row, or at the end for the list. The two offsets are read for
// the starting mouse position and overwritten with the final one.
static int run_popup(const PickerDescription &p, const PopupLayout &lay, int *offset_x, int *offset_y,
                     bool list_texts)
{
    const int fh = RFONT_HEIGHT, n = p.count;
    int x1 = p.x, y1 = p.y, x2 = p.x + lay.w, y2 = p.y + lay.h;
    // May change the corners through the pointers, so everything below is placed from x1 and y1
    // and not from p.x and p.y.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The zoom starts at the anchor with half the wanted size and ends on the adjusted frame.
    Animate_Zoom_Rectangle(p.anchor_x, p.anchor_y, p.anchor_x + lay.w / 2, p.anchor_y + lay.h / 2, x1, y1, x2, y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0) < 0) {
        Push_RFont();
        return PICKER_CANCELLED;
    }
    int saved = pxQFgc();
    pxFgc(BLACK_CI);
    // The title is drawn twice, one pixel apart, which makes it look bold.
    if (p.title) {
        pxText(x1 + lay.title_x, y1 + fh + 6, p.title, -1);
        pxText(x1 + lay.title_x + lay.title_dx, y1 + fh + 6, p.title, -1);
    }
    // The baseline lies half a font height below the middle of the button, plus one pixel. With
    // font height 16 and button height 20 the first text is at y1 + 16 + 12 + 1 + 18 = y1 + 47,
    // beside a button that starts at y1 + 28.
    if (list_texts && p.comments)
        for (int k = 0; k < n; k++)
            if (p.comments[k])
                pxText(x1 + 8, y1 + fh + 12 + k * lay.step_y + 1 + (p.button_height + fh) / 2, p.comments[k], -1);
    pxFgc(saved);
    if (!list_texts)
        Push_RFont();

    // The escape area over the whole pop-up goes first: the host gives a
    // click to the element added last, and the buttons must win over it.
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, PICKER_CLICK_OUTSIDE);
    ButtonSymbol blank;
    (void)Init_Blank_Symbol(&blank, p.button_width, p.button_height); // the size is not negative here
    std::vector<int> handles((size_t)(n > 0 ? n : 0));
    // The codes run from 1 to n, which leaves n + 1 free as the cancel answer tested at the end.
    for (int k = 1; k <= n; k++) {
        int h = Add_Single_Button_to_PS(x1 + lay.button_x0 + (k - 1) * lay.step_x,
                                        y1 + fh + 12 + (k - 1) * lay.step_y, 1, k, nullptr, &blank, 0);
        handles[(size_t)k - 1] = h;
        Change_Action_State_PS(h, 0);
        Reset_Button_Frame(h);
        if (p.comments && p.comments[k - 1])
            Set_Comment_to_Button_PS(h, p.comments[k - 1]);
    }
    // The buttons carry only a blank symbol, so their faces come from this bitmap; it has to be on
    // the screen before the loop below snaps the buttons.
    if (p.picture)
        pxDrawTransparentDIB(p.picture, x1 + lay.button_x0 + 1, y1 + fh + 13, x1 + lay.button_x0 + 1 + lay.picture_w,
                             y1 + fh + 13 + lay.picture_h, 201, -1, 192, 192, 192);
    for (int h : handles)
        Snap_Colored_Layout_of_Single_Button(h);
    Set_ClickOutsideEvent_to_PS(PICKER_CLICK_OUTSIDE);

    // Each axis is tested by itself, so a remembered offset of exactly 0 is also replaced by the
    // default.
    if (*offset_x == 0)
        *offset_x = lay.mouse_x;
    if (*offset_y == 0)
        *offset_y = lay.mouse_y;
    msStCu(x1 + *offset_x, y1 + *offset_y);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int code = Edit_Prop_Sheet();
    (void)GetVYRMessage(VYR_EV_LEFT_UP, nullptr); // the release of the click that chose
    // The position is kept relative to the corner, whatever the answer was: a mouse at 140 over a
    // corner at 100 stores 40, and a next pop-up at 300 starts it at 340.
    int mx, my;
    msStat(&mx, &my);
    *offset_x = mx - x1;
    *offset_y = my - y1;
    Undefine_Prop_Sheet();
    // Released only after the sheet is gone, because its buttons were created with this symbol.
    Free_Blank_Symbol(&blank);
    if (list_texts)
        Push_RFont();
    // With four buttons code 5 becomes PICKER_CANCELLED, while 1 to 4 and PICKER_CLICK_OUTSIDE
    // pass unchanged.
    return code == n + 1 ? PICKER_CANCELLED : code;
}

// Checks the sizes, selects font 0 and measures the title; false for a
// negative size.
static bool start_picker(const PickerDescription &p, int *tw)
{
    if (p.count < 0 || p.button_width < 0 || p.button_height < 0)
        return false;
    // From here on the caller owes a Push_RFont, which run_popup does; a refused description
    // returns before any font is selected.
    Pop_RFont(0);
    *tw = title_width(p.title);
    return true;
}

int Run_Picture_Row_Popup(PickerDescription p)
{
    int tw;
    if (!start_picker(p, &tw))
        return PICKER_CANCELLED;
    const int fh = RFONT_HEIGHT, n = p.count, bw = p.button_width, bh = p.button_height;
    PopupLayout lay{};
    // Buttons, gaps of 5 and a margin of 8 on both sides: four buttons of 30 give 120 + 15 + 16 =
    // 151.
    lay.w = n * bw + 5 * (n - 1) + 16;
    int mouse_base;
    // A title wider than the row sets the width and the buttons are centred below it: a title of
    // 200 over four buttons of 30 gives width 216 and button_x0 = 81 / 2 - 1 = 39.
    if (tw > lay.w) {
        lay.w = tw + 16;
        lay.button_x0 = (lay.w - n * bw - 5 * (n - 1)) / 2 - 1;
        mouse_base = lay.button_x0 + 1;
        lay.title_x = 8;
    } else {
        lay.button_x0 = 7;
        mouse_base = 8;
        lay.title_x = (lay.w - tw) / 2;
    }
    // The buttons start at fh + 12, so 8 pixels remain below them.
    lay.h = fh + bh + 20;
    lay.title_dx = -1;
    lay.step_x = bw + 5;
    lay.step_y = 0;
    // Equals n times step_x, so the faces in the bitmap must have the same spacing as the buttons.
    lay.picture_w = n * (bw + 5);
    lay.picture_h = bh;
    lay.mouse_x = bw / 2 + mouse_base;
    lay.mouse_y = bh / 2 + fh + 12;
    return run_popup(p, lay, &row_offset_x, &row_offset_y, false);
}

int Run_Picture_List_Popup(PickerDescription p)
{
    int tw;
    if (!start_picker(p, &tw))
        return PICKER_CANCELLED;
    const int fh = RFONT_HEIGHT, n = p.count, bw = p.button_width, bh = p.button_height;
    PopupLayout lay{};
    lay.w = tw > bw + 16 ? tw + 16 : bw + 16;
    // A row needs its text, its button and 21 pixels: a text of 100 beside a button of 40 asks for
    // 161. The button then starts at 161 - 40 - 8 = 113 and the text, from 8 to 108, ends 5 pixels
    // before it.
    for (int k = 0; k < n && p.comments; k++) {
        int need = bw + title_width(p.comments[k]) + 21;
        if (need > lay.w)
            lay.w = need;
    }
    lay.h = fh + n * (bh + 5) + 15;
    lay.title_x = 8;
    lay.title_dx = 1;
    lay.button_x0 = lay.w - bw - 8;
    lay.step_x = 0;
    lay.step_y = bh + 5;
    lay.picture_w = bw;
    lay.picture_h = n * (bh + 5);
    lay.mouse_x = bw / 2 + 8;
    lay.mouse_y = bh / 2 + fh + 12;
    return run_popup(p, lay, &list_offset_x, &list_offset_y, true);
}

// The visual-check symbol: an eye, 35 x 20 pixels, 5 bytes a row.
static unsigned char visual_check_raster[100] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF0, 0x00, 0x00, 0x00, 0x1F, 0xFF, 0x00, 0x00, 0x00, 0x7E,
    0x0F, 0xC0, 0x00, 0x01, 0xE0, 0x00, 0xF0, 0x00, 0x03, 0x81, 0xF0, 0x38, 0x00, 0x0E, 0x03, 0x18, 0x0E,
    0x00, 0x1C, 0x06, 0x0C, 0x07, 0x00, 0x30, 0x04, 0xE4, 0x01, 0x80, 0x60, 0x0C, 0xE6, 0x00, 0xC0, 0x60,
    0x0C, 0xE6, 0x00, 0xC0, 0x30, 0x04, 0xE4, 0x01, 0x80, 0x1C, 0x06, 0x0C, 0x07, 0x00, 0x0E, 0x03, 0x18,
    0x0E, 0x00, 0x03, 0x81, 0xF0, 0x38, 0x00, 0x01, 0xE0, 0x00, 0xF0, 0x00, 0x00, 0x7E, 0x0F, 0xC0, 0x00,
    0x00, 0x1F, 0xFF, 0x00, 0x00, 0x00, 0x01, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// All visual-check buttons share this static record; width, height and bytes per row must keep
// matching the table, 20 rows of 5 bytes.
static ButtonSymbol visual_check_symbol = {35, 20, 5, visual_check_raster};

int Add_Visual_Check_Button(int x, int y, int code)
{
    int h = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &visual_check_symbol, 0);
    Reset_Button_Frame(h);
    Set_Comment_to_Button_PS(h, "optische Kontrolle");
    return h;
}

// Half away from zero.
static int round_channel(double v) { return (int)(v < 0.0 ? v - 0.5 : v + 0.5); }

// Goes from RGB to hue, saturation and lightness, scales the lightness and goes back. (200, 100,
// 50) at 20 percent has l = 0.490, s = 0.6 and a hue in the first sextant; l becomes 0.588 and the
// result is (213, 129, 87). Null pointers or a percentage that is not finite leave the channels as
// they are.
void Shade_RGB_Values(int *red, int *green, int *blue, double percent)
{
    if (!red || !green || !blue || !std::isfinite(percent))
        return;
    const double k = 1.0 / 255.0;
    double r = *red * k, g = *green * k, b = *blue * k;
    double v = std::fmax(r, std::fmax(g, b)), m = std::fmin(r, std::fmin(g, b));
    double l = (v + m) / 2.0, h = 0.0, s = 0.0;
    if (l > 0.0) {
        double d = v - m;
        if (d > 0.0) {
            s = l <= 0.5 ? d / (v + m) : d / (2.0 - v - m);
            double r2 = (v - r) / d, g2 = (v - g) / d, b2 = (v - b) / d;
            // The comparisons are exact because v and m are copies of channels. The largest and
            // smallest channel select the sextant, and the distance of the middle one gives the
            // place within it.
            if (r == v)
                h = g == m ? 5.0 + b2 : 1.0 - g2;
            else if (g == v)
                h = b == m ? 1.0 + r2 : 3.0 - b2;
            else
                h = r == m ? 3.0 + g2 : 5.0 - r2;
            h /= 6.0;
        }
    }
    // At -100 percent or less w is not positive and the colour becomes black. Grey 200 at 50
    // percent gives 300, as nothing is cut off.
    l *= 1.0 + percent * 0.01;
    double w = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    double out[3] = {0.0, 0.0, 0.0};
    if (w > 0.0) {
        double mm = 2.0 * l - w, sv = (w - mm) / w;
        h *= 6.0;
        int sextant = (int)h;
        double f = h - sextant;
        // Pure red gets hue 5 + 1 = 6, which is the same as 0; its fraction is already 0, so row 0
        // of the table fits.
        if (sextant >= 6)
            sextant = 0;
        double vsf = w * sv * f, mid1 = mm + vsf, mid2 = w - vsf;
        const double table[6][3] = {{w, mid1, mm}, {mid2, w, mm}, {mm, w, mid1},
                                    {mm, mid2, w}, {mid1, mm, w}, {w, mm, mid2}};
        for (int i = 0; i < 3; i++)
            out[i] = table[sextant < 0 ? 0 : sextant][i];
    }
    *red = round_channel(out[0] * 255.0);
    *green = round_channel(out[1] * 255.0);
    *blue = round_channel(out[2] * 255.0);
}

// The result is rounded to an available host colour, so shading an earlier result again adds up
// the rounding; start from the original index instead.
int Shade_Colour_Index(int index, double percent)
{
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    Shade_RGB_Values(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
