// Drawing of a view area's display list with the host's pixel functions.
#include "kvixextr/widgets/vadraw.h"

#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vatext.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrtext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// clang-format off
const unsigned char VA_MASK_CHECK_ON[28] = {
    0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x58, 0xc0, 0xd8, 0xd1, 0xd8, 0xdb, 0x98,
    0xdf, 0x18, 0xce, 0x18, 0xc4, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8, 0x00, 0x00};
const unsigned char VA_MASK_CHECK_OFF[28] = {
    0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18,
    0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8, 0x00, 0x00};
const unsigned char VA_MASK_RADIO_ON[24] = {
    0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60, 0xc6, 0x30, 0xcf, 0x30,
    0xcf, 0x30, 0xc6, 0x30, 0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00};
const unsigned char VA_MASK_RADIO_OFF[24] = {
    0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60, 0xc0, 0x30, 0xc0, 0x30,
    0xc0, 0x30, 0xc0, 0x30, 0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00};
const unsigned char VA_MASK_DROP_ARROW[26] = {
    0xff, 0xf8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xbf, 0xe8, 0x9f, 0xc8,
    0x8f, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xff, 0xf8};
// clang-format on

static int grey_ci = -1, black_ci = -1, white_ci = -1, dim_text_ci = -1;

// grey_ci alone tells whether the indices are known: once it is 0 or more, later calls return at
// once. Draw_View_Area calls this before it draws an item, so the item functions can use the four
// indices unchecked.
static void look_up_colours(void)
{
    if (grey_ci >= 0)
        return;
    grey_ci = Nearest_Color_Index(190, 190, 190);
    dim_text_ci = Nearest_Color_Index(112, 112, 112); // readable, yet plainly not black
    black_ci = Nearest_Color_Index(0, 0, 0);
    white_ci = Nearest_Color_Index(255, 255, 255);
}

// Sets grey_ci back to -1 with the others, so the next Draw_View_Area looks the colours up again.
void Reset_View_Area_Draw_State(void) { grey_ci = black_ci = white_ci = dim_text_ci = -1; }

static int round_up_even(int v) { return v + (v & 1); }

// Copies at most n characters (and at most 511) of text into buf.
static int cut_copy(char *buf, const char *text, int n)
{
    int len = text ? (int)std::strlen(text) : 0;
    // A null text and a negative n both end as an empty string. The length is limited before the
    // terminator is written, so 512 bytes in buf are enough.
    len = std::clamp(std::min(len, n), 0, 511);
    if (len > 0)
        std::memcpy(buf, text, (size_t)len);
    buf[len] = 0;
    return len;
}

// Formats the bound number with the item's text as the format, or "%g" without one; a missing
// number counts as 0. With param 5, 12.5 is shown as it is, while 123.45 has six characters and
// becomes five stars.
int View_Area_Number_Text(const ViewAreaItem *item, char *buf)
{
    char full[512];
    int n = std::snprintf(full, sizeof full, item->text ? item->text : "%g", item->number ? *item->number : 0.0);
    // After a formatting error the content of full cannot be relied on, so it is emptied before
    // strlen reads it.
    if (n < 0)
        full[0] = 0;
    const int width = std::clamp(item->param, 0, 511);
    if ((int)std::strlen(full) > width) {
        // A value that does not fit shows that it does not: cut, it would
        // look like another number.
        std::memset(buf, '*', (size_t)width);
        buf[width] = 0;
    } else {
        cut_copy(buf, full, width);
    }
    // Measured on buf, not on full, so the width fits what is really shown, stars included.
    return round_up_even(View_Area_Text_Width_In_Font(buf, item->font));
}

int View_Area_Field_Text(const ViewAreaItem *item, char *buf)
{
    // For a text field y2 is the visible width in characters, not a coordinate.
    cut_copy(buf, item->text, item->y2);
    return round_up_even(View_Area_Text_Width_In_Font(buf, item->font));
}

// Text at (x, y) in the current colour, again one pixel right when bold.
static void styled_text(int x, int y, const char *text, int style)
{
    pxText(x, y, text, -1);
    if (style == VA_STYLE_BOLD)
        pxText(x + 1, y, text, -1);
}

// Leaves its line pattern in force: the caller has to switch back to solid lines.
static void dotted_line(int x1, int y1, int x2, int y2)
{
    pxSULn(0xaaaaaaaa);
    pxLine(x1, y1, x2, y2);
}

void Draw_Dotted_Frame(int x1, int y1, int x2, int y2)
{
    dotted_line(x1, y1, x2, y1);
    dotted_line(x1, y2, x2, y2);
    dotted_line(x1, y1, x1, y2);
    dotted_line(x2, y1, x2, y2);
    // One reset after the four sides is enough; without it the next VA_LINE item would come out
    // dotted.
    pxSLn(0);
}

// Whether two boxes share at least one pixel, edges included: a box ending at x 10 is visible in
// an area starting at 10, one ending at 9 is not. The corners are put in order first because a
// line item may run right to left or upwards.
static int box_visible(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return y1 <= Y2 && y2 >= Y1 && x1 <= X2 && x2 >= X1;
}

// One colour component mixed from background and foreground by weight: background 255 and text 0
// with 0.65 and 0.35 give 165.75, rounded to 166.
static int blend(int bg, int fg, double a, double b) { return (int)std::lround(bg * a + fg * b); }

static void draw_text_item(const ViewAreaItem *it, int sx, int sy, int background, int X2, int Y1, int Y2)
{
    // Text stands mostly above sy, so a line up to 12 pixels below the area can still reach into
    // it. There is no test at the left edge, because a long text starting there may run into view.
    if (sy < Y1 || sy > Y2 + 12 || sx > X2)
        return;
    // Pop_RFont comes before the text and Push_RFont after it, contrary to what the names suggest.
    // The early return above lies before the pair, so the two stay balanced.
    Pop_RFont(it->font);
    if (it->x2 == VA_STYLE_DARK_SHADOW || it->x2 == VA_STYLE_LIGHT_SHADOW) {
        // Share of the background in the shadow colour; b is the share of the text colour, and the
        // two add up to 1. The light shadow therefore stays closer to the background.
        double a = it->x2 == VA_STYLE_DARK_SHADOW ? 0.65 : 0.9;
        double b = it->x2 == VA_STYLE_DARK_SHADOW ? 0.35 : 0.1;
        int br, bgc, bb, tr, tg, tb;
        pxQCR(background, &br, &bgc, &bb);
        pxQCR(it->colour, &tr, &tg, &tb);
        pxFgc(Nearest_RGB_Color(blend(br, tr, a, b), blend(bgc, tg, a, b), blend(bb, tb, a, b)));
        // The shadow goes first, one pixel to the right, so that the text itself covers it where
        // they overlap.
        pxText(sx + 1, sy, it->text, -1);
    }
    pxFgc(it->colour);
    styled_text(sx, sy, it->text, it->x2);
    Push_RFont();
}

// Here y2 is no coordinate but the alignment value handed to pxBTxt, and the box is the single
// point (sx, sy). Nothing is tested for visibility; the viewport set by Draw_View_Area cuts off
// what lies outside.
static void draw_rotated(const ViewAreaItem *it, int sx, int sy)
{
    Pop_RFont(it->font);
    pxFgc(it->colour);
    int len = (int)std::strlen(it->text);
    pxBTxt(sx, sy, sx, sy, it->text, len, it->y2);
    // The second copy that makes the text bold is shifted according to y2: one pixel left for 512,
    // down for 1024, up for 256, otherwise right.
    if (it->x2 == VA_STYLE_BOLD) {
        int bx = sx, by = sy;
        if (it->y2 == 512)
            bx--;
        else if (it->y2 == 1024)
            by++;
        else if (it->y2 == 256)
            by--;
        else
            bx++;
        pxBTxt(bx, by, bx, by, it->text, len, it->y2);
    }
    Push_RFont();
}

static void draw_mark_item(const ViewAreaItem *it, int sx, int sy)
{
    int enabled = View_Area_Item_Enabled(it);
    int colour = enabled ? it->colour : grey_ci;
    // A toggle is on for any value but 0. Options can share one value, and each compares it with
    // its own param: at value 2 the option with param 2 is on, those with 1 and 3 are off. Without
    // a bound value the mark is off.
    int on = it->value && (it->kind == VA_TOGGLE ? *it->value != 0 : *it->value == it->param);
    pxFgc(colour);
    if (it->text) {
        Pop_RFont(it->font);
        styled_text(sx, sy, it->text, it->x2);
        Push_RFont();
    }
    int image = on ? it->image_on : it->image_off;
    // The choice is made for the current state: with image_on 5 and image_off -1 the item shows
    // image 5 when on and the built-in mask when off. The mask is drawn in the colour set above,
    // thus grey when disabled.
    if (image >= 0 && (it->image_on >= 0 || it->image_off >= 0)) {
        Draw_TreeViewImage(image, sx - 13, sy - 3, it->colour);
    } else if (it->kind == VA_TOGGLE) {
        pxMask(sx - 20, sy - 10, sx - 8, sy + 2, on ? VA_MASK_CHECK_ON : VA_MASK_CHECK_OFF, 2);
    } else {
        pxMask(sx - 20, sy - 10, sx - 9, sy + 1, on ? VA_MASK_RADIO_ON : VA_MASK_RADIO_OFF, 2);
    }
}

static void draw_label(const ViewAreaItem *it, int sx, int sy)
{
    Pop_RFont(it->font);
    // The label whose data_value equals the bound variable gets a bar in the colour aux. The bar
    // has to come before the text, which it would otherwise cover.
    if (it->data_target && *it->data_target == it->data_value) {
        int w = View_Area_Text_Width_In_Font(it->text, it->font);
        pxFgc(it->aux);
        pxRect(sx - 2, sy - 10, sx + w + 4, sy + 2);
    }
    pxFgc(it->colour);
    styled_text(sx, sy, it->text, it->x2);
    Push_RFont();
}

// Number and text fields.
static void draw_field(const ViewAreaItem *it, int sx, int sy)
{
    int enabled = View_Area_Item_Enabled(it);
    char buf[512];
    // Width and text come from the field's own value. The width is kept even if text2 replaces the
    // text below, so the frame does not change its size with the replacement.
    int w = it->kind == VA_NUMBER_FIELD ? View_Area_Number_Text(it, buf) : View_Area_Field_Text(it, buf);
    Pop_RFont(it->font);
    // Only an enabled field gets a white ground; behind a disabled one the area's background stays
    // visible.
    if (enabled) {
        pxFgc(white_ci);
        pxRect(sx - 6, sy - 13, sx + w + 6, sy + 5);
    } else if (it->text2) {
        Set_RFont(4096);
        cut_copy(buf, it->text2, 511);
    }
    // A field that cannot be edited shows its digits grey, unless it has a
    // colour of its own (a verdict's red or green).
    pxFgc(!enabled && it->colour == black_ci ? dim_text_ci : it->colour);
    styled_text(sx, sy, buf, it->x2);
    Push_RFont();
    pxFgc(enabled ? black_ci : grey_ci);
    // One pixel outside the white ground at the left and right, so the dots are not lost in it
    // there.
    Draw_Dotted_Frame(sx - 7, sy - 13, sx + w + 7, sy + 5);
}

static void draw_choice(const ViewAreaItem *it, int sx, int sy, int X1, int Y1, int X2, int Y2)
{
    int enabled = View_Area_Item_Enabled(it);
    int index = it->value ? *it->value : 0;
    // An index outside the aux entries gives no entry: the field then shows its frame and arrow
    // but no text.
    const ChoiceListEntry *e = index >= 0 && index < it->aux ? &it->entries[index] : nullptr;
    int w = round_up_even(it->param);
    if (enabled) {
        pxFgc(white_ci);
        pxRect(sx - 6, sy - 13, sx + w + 24, sy + 5);
    }
    if (e) {
        char buf[512];
        cut_copy(buf, e->text, 511);
        // The text is cut 6 pixels after the field's width, before the arrow: with sx 100 and w 60
        // at x 166. If that edge is not left of X2, the viewport stays as it is, since setting it
        // would let the text run out of the area.
        int clip = sx + w + 6 < X2;
        if (clip)
            pxView(X1, Y1, sx + w + 6, Y2);
        Pop_RFont(it->font);
        pxFgc(e->colour);
        styled_text(sx, sy, buf, it->x2);
        Push_RFont();
        if (clip)
            pxView(X1, Y1, X2, Y2);
    }
    // Disabling greys the frame and arrow; the entry's text keeps its own colour.
    int frame = enabled ? black_ci : grey_ci;
    pxFgc(frame);
    Draw_Dotted_Frame(sx - 7, sy - 13, sx + w + 25, sy + 5);
    pxMask(sx + w + 10, sy - 10, sx + w + 22, sy + 2, VA_MASK_DROP_ARROW, 2);
}

static void draw_picture_list(const ViewAreaItem *it, int sx, int sy, int X1, int Y1, int X2, int Y2)
{
    // For this kind x2 and y2 are the size of one picture, not a corner, so the box is worked out
    // from them here.
    int pw = it->x2, ph = it->y2;
    int bw = round_up_even(pw + 20), bh = round_up_even(ph + 5);
    if (!box_visible(sx, sy, sx + bw, sy + bh, X1, Y1, X2, Y2))
        return;
    int enabled = View_Area_Item_Enabled(it);
    if (enabled) {
        pxFgc(white_ci);
        pxRect(sx, sy, sx + bw, sy + bh);
    }
    pxFgc(enabled ? black_ci : grey_ci);
    Draw_Dotted_Frame(sx, sy, sx + bw, sy + bh);
    pxMask(sx + bw - 15, sy + 3, sx + bw - 3, sy + 15, VA_MASK_DROP_ARROW, 2);
    int index = it->value ? *it->value : 0;
    // The bitmap holds the pictures one below the other, the enabled ones in the left column and
    // the disabled ones pw further right. Picture 2 of height 16 starts at row 32.
    int src_x = enabled ? 0 : pw;
    (void)pxDrawPartialTransparentDIB(it->text, src_x, index * ph, src_x + pw, index * ph + ph, sx + 3, sy + 3,
                                      sx + pw + 2, sy + ph + 2, 201, -1, 255, 255, 255);
}

void Draw_Sprite_Button_Frame(const ViewAreaItem *it, int frame, int sx1, int sy1, int sx2, int sy2)
{
    // The frames lie side by side in the bitmap, each as wide as the button, with their top at row
    // param. For a button 24 wide, frame 2 takes the columns 48 to 71.
    int w = it->x2 - it->x1, h = it->y2 - it->y1;
    int r, g, b;
    pxQCR(it->aux, &r, &g, &b);
    (void)pxDrawPartialTransparentDIB(it->text, frame * w, it->param, frame * w + w - 1, it->param + h - 1, sx1, sy1,
                                      sx2 - 1, sy2 - 1, 201, -1, r, g, b);
}

static void draw_item(const ViewAreaItem *it, int background, int ox, int oy, int X1, int Y1, int X2, int Y2)
{
    // From area to screen coordinates: with X1 100, x1 30 and a scroll origin ox of 10 the item
    // starts at 120.
    int sx = X1 + it->x1 - ox, sy = Y1 + it->y1 - oy;
    // Meaningful only for kinds that keep a corner in x2 and y2. Others store a style, a size or a
    // character count there, and their functions read the item directly.
    int sx2 = X1 + it->x2 - ox, sy2 = Y1 + it->y2 - oy;
    switch (it->kind) {
    case VA_TEXT:
        draw_text_item(it, sx, sy, background, X2, Y1, Y2);
        break;
    case VA_LINE:
        if (box_visible(sx, sy, sx2, sy2, X1, Y1, X2, Y2)) {
            pxFgc(it->colour);
            pxLine(sx, sy, sx2, sy2);
        }
        break;
    case VA_BITMAP: {
        int r, g, b;
        pxQCR(it->colour, &r, &g, &b);
        if (it->param) // fixed: does not scroll
            (void)pxDrawTransparentDIB(it->text, X1 + it->x1, Y1 + it->y1, X1 + it->x2, Y1 + it->y2, 201, -1, r, g,
                                       b);
        else
            (void)pxDrawTransparentDIB(it->text, sx, sy, sx2, sy2, 201, -1, r, g, b);
        break;
    }
    case VA_DRAWN_BOX:
        // Called with screen coordinates even when the box is scrolled out of view.
        if (it->draw)
            it->draw(sx, sy, sx2, sy2, it->user);
        break;
    case VA_MASK_ICON:
        if (it->mask && box_visible(sx, sy, sx2, sy2, X1, Y1, X2, Y2)) {
            pxFgc(it->colour);
            pxMask(sx, sy, sx2, sy2, it->mask->bits, it->mask->bytes_per_row);
        }
        break;
    case VA_ROTATED_TEXT:
        draw_rotated(it, sx, sy);
        break;
    case VA_TOGGLE:
    case VA_OPTION:
        draw_mark_item(it, sx, sy);
        break;
    case VA_SELECTABLE_LABEL:
        draw_label(it, sx, sy);
        break;
    case VA_NUMBER_FIELD:
    case VA_TEXT_FIELD:
        draw_field(it, sx, sy);
        break;
    case VA_FILLED_RECT:
        if (box_visible(sx, sy, sx2, sy2, X1, Y1, X2, Y2)) {
            pxFgc(it->colour);
            pxRect(sx, sy, sx2, sy2);
        }
        break;
    case VA_IMAGE:
        // The image is placed by the middle of the item's box: x1 10 and x2 30 give 20 before
        // scrolling.
        if (box_visible(sx, sy, sx2, sy2, X1, Y1, X2, Y2))
            Draw_TreeViewImage(it->image_on, X1 - ox + (it->x1 + it->x2) / 2, Y1 - oy + (it->y1 + it->y2) / 2,
                               it->colour);
        break;
    case VA_CHOICE_LIST:
        draw_choice(it, sx, sy, X1, Y1, X2, Y2);
        break;
    case VA_PICTURE_LIST:
        draw_picture_list(it, sx, sy, X1, Y1, X2, Y2);
        break;
    case VA_SPRITE_BUTTON:
        Draw_Sprite_Button_Frame(it, View_Area_Item_Enabled(it) ? 1 : 0, sx, sy, sx2, sy2);
        break;
    case VA_TEXT_AREA:
        if (it->param) {
            pxFgc(View_Area_Item_Enabled(it) ? black_ci : grey_ci);
            Draw_Dotted_Frame(sx, sy, sx2, sy2);
        }
        // The text area's drawing takes a non-const item, hence the cast.
        Draw_Text_Area_Text(const_cast<ViewAreaItem *>(it), sx, sy, sx2, sy2);
        break;
    default: // hot zones and marks are not drawn
        break;
    }
}

// Draws the background and then the items in list order, so a later item covers an earlier one.
// Colour, viewport and buffering mode are saved first and put back at the end, as the item
// functions leave their own colour behind.
void Draw_View_Area(int ox, int oy, int X1, int Y1, int X2, int Y2, int slot)
{
    const ScrollableViewArea *s = View_Area_Slot(slot);
    if (!s || s->handle < 0)
        return;
    look_up_colours();
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The frame lies 2 pixels outside the area, so it must be drawn before the viewport is
    // narrowed to the area.
    if (s->frame)
        Draw_Funny_Area_to_PS(4, X1 - 2, Y1 - 2, X2 + 2, Y2 + 2, 0);
    pxView(X1, Y1, X2, Y2);
    int buffering = pxBuff(-1);
    pxFgc(s->background);
    pxRect(X1, Y1, X2, Y2);
    for (const ViewAreaItem *it = s->head; it; it = it->next)
        draw_item(it, s->background, ox, oy, X1, Y1, X2, Y2);
    (void)pxBuff(buffering);
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void View_Area_Draw_Callback(int, int ox, int oy, int x1, int y1, int x2, int y2, int slot)
{
    const ScrollableViewArea *s = View_Area_Slot(slot);
    // The active flag is tested here because Draw_View_Area does not look at it.
    if (s && s->handle >= 0 && s->active == 1)
        Draw_View_Area(ox, oy, x1, y1, x2, y2, slot);
}

void Redraw_View_Area(int area)
{
    const ScrollableViewArea *s = View_Area_Slot(area);
    // A reserved slot is left out too, since its handle would go to the host in the question for
    // the scroll origin.
    if (!s || s->handle < 0 || s->handle == VIEW_AREA_RESERVED || s->active != 1)
        return;
    int X1, Y1, X2, Y2, ox = 0, oy = 0;
    View_Area_Screen_Rect(area, &X1, &Y1, &X2, &Y2);
    Inquire_Scrollable_Area_PS(s->handle, &ox, &oy);
    Draw_View_Area(ox, oy, X1, Y1, X2, Y2, area);
}

void Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int align, int frame, int font, int text_colour,
                   int fill_colour)
{
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int i = 0;
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x1, y1, x2, y2, 0);
        // Thickness of the frame: 1 pixel for frames 1 and 2, 2 pixels above that. Viewport, fill
        // and text all keep inside it; with frame 3 and x1 10 the text starts at 15.
        i = frame <= 2 ? 1 : 2;
        pxView(x1 + i, y1 + i, x2 - i, y2 - i);
    }
    if (fill_colour != DRAW_TEXT_BOX_NONE) {
        pxFgc(fill_colour);
        pxRect(x1 + i, y1 + i, x2 - i, y2 - i);
    }
    if (text && text_colour != DRAW_TEXT_BOX_NONE) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        if (frame > 0)
            pxBTxt(x1 + i + 3, y1 + i, x2 - i - 1, y2 - i, text, (int)std::strlen(text), align);
        else
            pxBTxt(x1, y1, x2, y2, text, (int)std::strlen(text), align);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}
