// Screen palette and field-cell ring.
#include "itools/screen/scrpal.h"

#include "host/px/hostpx.h"

#include <cstring>

// Fills one global record with font ids and host colour indices, and lends int cells from a fixed
// ring. Init_Screen_Palette has to run before anything draws with the palette, and again after
// Reset_Screen_Palette, which zeroes every field.
ScreenPalette Screen_Palette;
// Position -1 makes the first cell taken cell 0.
FieldEnableRing Field_Id_Ring = {{0}, -1};

void Init_Screen_Palette(void)
{
    ScreenPalette &p = Screen_Palette;
    p.always_on = 1;
    p.always_off = 0;
    p.font_normal = 4096;
    p.font_small = 4098;
    p.font_normal_styled = 0x11000;
    p.font_large_styled = 0x11001;
    // The host hands out new indices in the order of the requests: keep it.
    p.black = Nearest_RGB_Color(0, 0, 0);
    p.white = Nearest_RGB_Color(255, 255, 255);
    p.dark_grey = Nearest_RGB_Color(130, 130, 130);
    p.host_background = GetVYRColor(-21);
    p.silver = Nearest_RGB_Color(192, 192, 192);
    p.brown = Nearest_RGB_Color(128, 64, 0);
    p.blue = Nearest_RGB_Color(4, 2, 252);
    // The same RGB value as brown, yet a request and a field of its own; it belongs to the fixed
    // order like the others.
    p.brown_2 = Nearest_RGB_Color(128, 64, 0);
    p.red = Nearest_RGB_Color(255, 0, 0);
    p.green = Nearest_RGB_Color(0, 128, 0);
    p.orange = Nearest_RGB_Color(255, 128, 0);
    p.dusky_red = Nearest_RGB_Color(177, 99, 99);
    p.pale_lavender = Nearest_RGB_Color(213, 213, 255);
    p.lavender = Nearest_RGB_Color(196, 196, 255);
    p.pale_sage = Nearest_RGB_Color(196, 217, 196);
    p.sage = Nearest_RGB_Color(125, 172, 125);
    p.mint_grey = Nearest_RGB_Color(219, 232, 219);
    p.pale_mint = Nearest_RGB_Color(230, 238, 230);
    p.peach = Nearest_RGB_Color(255, 231, 206);
    p.pink = Nearest_RGB_Color(255, 196, 196);
    p.pale_pink = Nearest_RGB_Color(255, 231, 231);
    p.salmon = Nearest_RGB_Color(255, 100, 100);
    p.pale_yellow = Nearest_RGB_Color(255, 255, 196);
    p.khaki = Nearest_RGB_Color(228, 228, 196);
    p.light_grey = Nearest_RGB_Color(224, 224, 224);
    p.mid_grey = Nearest_RGB_Color(180, 180, 180);
    p.pale_grey = Nearest_RGB_Color(233, 233, 233);
    p.blue_grey = Nearest_RGB_Color(192, 192, 214);
    p.apricot = Nearest_RGB_Color(255, 219, 183);
    p.grey_160 = Nearest_RGB_Color(160, 160, 160);
}

void Set_Screen_Host_Colour(int index) { Screen_Palette.host_background = index; }

void Reset_Field_Id_Ring(void)
{
    // Cells handed out earlier keep their addresses but now read 0, and will be handed out again.
    memset(Field_Id_Ring.cells, 0, sizeof Field_Id_Ring.cells);
    Field_Id_Ring.position = -1;
}

int *Take_Field_Id_Cell(int value)
{
    FieldEnableRing &r = Field_Id_Ring;
    r.position = r.position + 1;
    // After cell 999 the position becomes 1000 and returns to 0. The cell then overwritten was
    // handed out 1000 calls earlier, and an item still holding its address sees the new value.
    if (r.position >= FIELD_ID_RING_SIZE || r.position < 0)
        r.position = 0;
    r.cells[r.position] = value;
    return &r.cells[r.position];
}

void Reset_Screen_Palette(void)
{
    // This clears always_on as well, so an item that keeps its address reads 0 until the next
    // Init_Screen_Palette.
    memset(&Screen_Palette, 0, sizeof Screen_Palette);
    Reset_Field_Id_Ring();
}
