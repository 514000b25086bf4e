// Property sheets: the drawing of framed areas, lines and texts, the frame
// of a default button and each element of a sheet as it is shown.
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/px/hostpx.h"
#include "host/hosttext.h"

#include <algorithm>
#include <cstdio>

using namespace hostsheet;

// --- drawing helpers ---

static void frame_rect(int x1, int y1, int x2, int y2, int light, int dark)
{
    // The foreground is left at dark here, so whoever calls this must save and restore the colour.
    pxFgc(light);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(dark);
    pxLine(x2, y1, x2, y2);
    pxLine(x1, y2, x2, y2);
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int)
{
    int fg = pxQFgc();
    int light = WHITE_CI, dark = GetVYRColor(-15), darker = GetVYRColor(-2);
    switch (style) {
    case 1:
        frame_rect(x1, y1, x2, y2, light, dark);
        break;
    case 2:
        // Same frame with the colours swapped, which makes the area look sunken; draw_element uses
        // it for a toggle that is on and for fields.
        frame_rect(x1, y1, x2, y2, dark, light);
        break;
    case 3:
        frame_rect(x1, y1, x2, y2, light, darker);
        // The second frame lies one pixel further in, giving an edge two pixels thick.
        frame_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, light, dark);
        break;
    case 4:
        frame_rect(x1, y1, x2, y2, dark, light);
        frame_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, darker, GetVYRColor(-1));
        break;
    default:
        frame_rect(x1, y1, x2, y2, dark, dark);
        break;
    }
    pxFgc(fg);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(BUTTON_CI);
    // The fill covers the edge pixels too, so it has to come before the frame.
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(3, x1, y1, x2, y2, 0);
    pxFgc(fg);
}

void Draw_Funny_Line_to_PS(int, int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(GetVYRColor(-15));
    pxLine(x1, y1, x2, y2);
    pxFgc(WHITE_CI);
    // The white line runs beside the dark one: a horizontal line at y 40 gets it at y 41, any
    // other line one pixel to the right.
    if (y1 == y2)
        pxLine(x1, y1 + 1, x2, y2 + 1);
    else
        pxLine(x1 + 1, y1, x2 + 1, y2);
    pxFgc(fg);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int)
{
    if (!text)
        return;
    int fg = pxQFgc();
    // Pop_RFont selects the font and Push_RFont ends its use, so the two must stay paired in this
    // order.
    Pop_RFont(font);
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

static void draw_symbol(const ButtonSymbol *s, int x, int y)
{
    if (!s || !s->raster || s->bytes_per_row <= 0)
        return;
    // The far corner is inclusive, hence the - 1: 16 pixels from x 10 end at 25.
    pxMask(x, y, x + s->width - 1, y + s->height - 1, s->raster, s->bytes_per_row);
}

int hostsheet::text_width(const char *text, int font)
{
    int x1, y1, x2, y2;
    Pop_RFont(font);
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

// The button Enter answers with: its sheet's ok code.
static int is_default_button(const Element &e)
{
    const std::vector<Sheet> &sheets = sheet_state().sheets;
    // The depth is tested before it indexes the sheets, so the order of these conditions matters.
    return e.kind == EL_BUTTON && e.active == 1 && e.depth >= 0 && e.depth < (int)sheets.size() &&
           sheets[(size_t)e.depth].has_ok && sheets[(size_t)e.depth].ok_code == e.code;
}

void Host_Mark_Default_Button(int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(BLACK_CI);
    // Two rings outside the button, with one pixel left free: for x1 = 100 they run at 98 and 97.
    // The mark needs three pixels of room on each side.
    for (int d = 2; d <= 3; d++) {
        pxLine(x1 - d, y1 - d, x2 + d, y1 - d);
        pxLine(x1 - d, y2 + d, x2 + d, y2 + d);
        pxLine(x1 - d, y1 - d, x1 - d, y2 + d);
        pxLine(x2 + d, y1 - d, x2 + d, y2 + d);
    }
    pxFgc(fg);
}

void hostsheet::draw_element(const Element &e)
{
    // A negative active hides the element, 0 shows it (buttons and fields greyed) and 1 makes it
    // answer.
    if (e.active < 0)
        return;
    int fg = pxQFgc();
    switch (e.kind) {
    case EL_BUTTON:
    case EL_TOGGLE:
        pxFgc(BUTTON_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(e.kind == EL_TOGGLE && e.state && *e.state ? 2 : 1, e.x1, e.y1, e.x2, e.y2, 0);
        if (is_default_button(e))
            Host_Mark_Default_Button(e.x1, e.y1, e.x2, e.y2);
        pxFgc(e.active ? BLACK_CI : GetVYRColor(-15));
        // Centred on the inclusive span: a button from 10 to 49 with a symbol 16 wide gives (10 +
        // 49 + 1 - 16) / 2 = 22, 12 pixels free on both sides. A symbol takes precedence over the
        // text, even one that draw_symbol skips.
        if (e.symbol)
            draw_symbol(e.symbol, (e.x1 + e.x2 + 1 - e.symbol->width) / 2, (e.y1 + e.y2 + 1 - e.symbol->height) / 2);
        else if (!e.text.empty()) {
            Pop_RFont(0x1000);
            pxBTxt(e.x1, e.y1, e.x2, e.y2, e.text.c_str(), -1, HOST_TEXT_CENTRED);
            Push_RFont();
        }
        break;
    case EL_HELP:
        pxFgc(BUTTON_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(1, e.x1, e.y1, e.x2, e.y2, 0);
        pxFgc(BLACK_CI);
        Pop_RFont(0x1000);
        pxBTxt(e.x1, e.y1, e.x2, e.y2, "?", 1, HOST_TEXT_CENTRED);
        Push_RFont();
        break;
    case EL_MEMBER: {
        // The tab's caption and picture are the program's (drawn before the
        // register, as the sheet's bitmap): the tab draws only its edge and
        // is not filled. The chosen tab stands raised with a coloured band
        // along its top; the others have a flat grey edge.
        const Element *reg = find(e.reg);
        // A tab's reg is the handle of its register, while the register's reg is the code of the
        // chosen tab.
        const int selected = reg && reg->reg == e.code;
        const int bg = GetVYRColor(-1), grey = GetVYRColor(-15);
        if (selected) {
            frame_rect(e.x1, e.y1, e.x2, e.y2, WHITE_CI, GetVYRColor(-2));
            frame_rect(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1, WHITE_CI, grey);
            pxFgc(Nearest_RGB_Color(255, 160, 0));
        } else {
            frame_rect(e.x1, e.y1, e.x2, e.y2, grey, grey);
            // The tab is not filled, so the inner edge and the band are painted in the background
            // colour to wipe out what an earlier choice left there.
            frame_rect(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1, bg, bg);
            pxFgc(bg);
        }
        pxRect(e.x1 + 2, e.y1 + 2, e.x2 - 2, e.y1 + 4);
        break;
    }
    case EL_TEXT:
    case EL_FLOAT: {
        pxFgc(WHITE_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(2, e.x1, e.y1, e.x2, e.y2, 0);
        char shown[512];
        if (e.kind == EL_TEXT) {
            // With visible 10 the size passed is 11, the end of the string included, and never
            // more than shown holds.
            Host_Copy_Text(shown, e.buffer, std::min((int)sizeof shown, e.visible + 1));
        } else if (e.value) {
            snprintf(shown, sizeof shown, e.format.c_str(), *e.value);
        } else {
            shown[0] = 0;
        }
        pxFgc(e.active ? BLACK_CI : GetVYRColor(-15));
        Pop_RFont(0);
        // The field editors start their text at the same offsets, so it does not jump when an edit
        // opens.
        pxText(e.x1 + 3, e.y2 - 4, shown, -1);
        Push_RFont();
        break;
    }
    case EL_SCROLL:
        // The frame lies in the two pixels outside the area, so the contents keep all of x1 to x2.
        if (e.frame)
            Draw_Funny_Area_to_PS(4, e.x1 - 2, e.y1 - 2, e.x2 + 2, e.y2 + 2, 0);
        if (e.active == 1 && e.fct)
            e.fct(e.handle, e.ox, e.oy, e.x1, e.y1, e.x2, e.y2, e.user);
        // The sliders come after the program's drawing, so that it cannot paint over them.
        draw_slider(e, 1);
        draw_slider(e, 0);
        break;
    default:
        break;
    }
    pxFgc(fg);
}
