// The program's screen palette and the ring of field cells.
//
// Every screen drawing names its colours and fonts through the one record
// Screen_Palette, filled once at start-up by Init_Screen_Palette (each colour
// the host's index nearest to its RGB value). Sheet items that need an int
// cell (an enabling flag, a choice) take it from the field-cell ring: the
// page builders clear the ring with Reset_Field_Id_Ring before each page and
// take one cell per item; a cell stays valid until the ring wraps after 1000
// cells or is cleared again.
#pragma once

struct ScreenPalette {
    // Constant flag cells whose addresses sheet items may keep (1 and 0).
    int always_on, always_off;
    // Screen font ids: 4096, 4098, 4096 | 0x10000 and 4097 | 0x10000.
    int font_normal, font_small, font_normal_styled, font_large_styled;
    // Colour indices, filled in this order by Init_Screen_Palette.
    int black, white, dark_grey, host_background, silver, brown, blue, brown_2, red, green, orange, dusky_red,
        pale_lavender, lavender, pale_sage, sage, mint_grey, pale_mint, peach, pink, pale_pink, salmon, pale_yellow,
        khaki, light_grey, mid_grey, pale_grey, blue_grey, apricot, grey_160;
};

// The one palette of the run (all fields 0 until Init_Screen_Palette).
extern ScreenPalette Screen_Palette;

enum { FIELD_ID_RING_SIZE = 1000 };

struct FieldEnableRing {
    int cells[FIELD_ID_RING_SIZE];
    int position; // the cell handed out last; -1 after a reset
};

// The one ring of the run.
extern FieldEnableRing Field_Id_Ring;

// Sets the flag cells and the fonts, then asks the host for the colours.
void Init_Screen_Palette(void);
// Replaces the host background colour of the palette by an index.
void Set_Screen_Host_Colour(int index);
// Position -1 and all cells 0.
void Reset_Field_Id_Ring(void);
// The next cell of the ring (after cell 999 comes cell 0 again), holding the
// initial value; its address stays valid for the whole run.
int *Take_Field_Id_Cell(int value);
// The start of a run: palette all 0, ring reset.
void Reset_Screen_Palette(void);
