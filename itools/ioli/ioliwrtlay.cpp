// Print-list margins, vertical positions and line units.
#include "itools/ioli/ioliwrtlay.h"

#include "host/hostoli.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"

#include <cmath>

// Keeps the module's own copy of the margins, text width and position slots in one static state
// and turns line counts into cm for the host calls. A margin setter changes its own value and
// hands both margins to the host, and the characters per line follow from the same stored left
// margin and width. A position slot is taken when a position is stored and stays taken until it is
// restored, freed or reset.
const double OLI_Line_CM = 0.38;
const double OLI_Small_Line_CM = 0.286;

static const OliwrtLayoutState Initial_L = {0.0f, 0.0f, 17.0, {0}};
static OliwrtLayoutState L = Initial_L;

// Characters per line of each paragraph style over the full text width.
static const int Style_Chars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

const OliwrtLayoutState *Get_OLI_Layout_State(void)
{
    return &L;
}

void Set_OLI_Left_Margin(FILE *file, double cm)
{
    L.left_margin = (float)cm;
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, L.left_margin, L.right_margin);
}

void Set_OLI_Right_Margin(FILE *file, double cm)
{
    L.right_margin = (float)cm;
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, L.left_margin, L.right_margin);
}

double Get_OLI_Left_Margin(void)
{
    return L.left_margin;
}

double Get_OLI_Right_Margin(void)
{
    return L.right_margin;
}

void Set_OLI_Text_Width(double cm)
{
    L.text_width = cm;
}

double Get_OLI_Text_Width(void)
{
    return L.text_width;
}

int Get_OLI_Chars_Per_Line(unsigned style)
{
    // A negative style arrives as a huge unsigned value and gets 96 like every other style outside
    // the table.
    int chars = style < sizeof Style_Chars / sizeof Style_Chars[0] ? Style_Chars[style] : 96;
    // Guards the division below. With a left margin of 2 cm, a width of 17 cm and style 0, 106 *
    // 15 / 17 = 93.5 is rounded to 94.
    if (L.text_width == 0.0)
        return chars;
    return (int)lround(chars * (L.text_width - L.left_margin) / L.text_width);
}

int Get_OLI_Free_Text_Chars_Per_Line(void)
{
    return Get_OLI_Chars_Per_Line((unsigned)Get_OLI_Free_Text_Style());
}

void Move_OLI_Y_CM(FILE *file, double cm)
{
    if (file)
        OLI_setYPositionCM(file, OLI_YPOS_RELATIVE, (float)cm);
}

void Move_OLI_Lines(FILE *file, double lines)
{
    if (file)
        OLI_setYPositionCM(file, OLI_YPOS_RELATIVE, (float)(lines * OLI_Line_CM));
}

void Reserve_OLI_Lines(FILE *file, double lines)
{
    if (file)
        OLI_reserveSpaceCM(file, (float)(lines * OLI_Line_CM));
}

void Reserve_OLI_Small_Lines(FILE *file, double lines)
{
    if (file)
        OLI_reserveSpaceCM(file, (float)(lines * OLI_Small_Line_CM));
}

void Set_OLI_Y_Mode4(FILE *file)
{
    if (file)
        OLI_setYPositionCM(file, OLI_YPOS_BELOW_BLOCKS, 0.0f);
}

int Store_OLI_Y_Position(FILE *file)
{
    if (!file)
        return -1;
    for (int slot = 0; slot < OLI_Y_SLOTS; ++slot) {
        if (!L.slot_used[slot]) {
            L.slot_used[slot] = 1;
            OLI_storeYPosition(file, slot);
            return slot;
        }
    }
    Print_Console("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    // Flushes every open output stream, not just the console.
    fflush(nullptr);
    return -1;
}

void Restore_OLI_Y_Position(FILE *file, unsigned slot)
{
    // A -1 from Store_OLI_Y_Position becomes a huge unsigned number here and is turned away with
    // the other bad slots.
    if (!file || slot >= OLI_Y_SLOTS)
        return;
    if (L.slot_used[slot])
        OLI_restoreYPosition(file, (int)slot);
    L.slot_used[slot] = 0;
}

void Return_To_OLI_Y_Position(FILE *file, unsigned slot)
{
    if (file && slot < OLI_Y_SLOTS && L.slot_used[slot])
        OLI_restoreYPosition(file, (int)slot);
}

void Free_OLI_Y_Slot(int slot)
{
    if (slot >= 0 && slot < OLI_Y_SLOTS)
        L.slot_used[slot] = 0;
}

void Reset_OLI_Layout_State(void)
{
    L = Initial_L;
}

// Unlike Reset_OLI_Layout_State, this keeps the margins and the text width.
void Free_All_OLI_Y_Slots(void)
{
    for (int &used : L.slot_used)
        used = 0;
}
