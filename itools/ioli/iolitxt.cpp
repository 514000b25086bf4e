// Text blocks and framed blocks.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolitxt.h"

#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"

#include <cstdarg>
#include <cstring>

// Collects formatted lines in fixed slots and writes them later as a column list, as plain text in
// one of five styles, or inside a drawn frame. Opening a slot resets its counts, adding stores a
// line and tracks the width, and writing prints the lines and closes the slot. The frame is
// measured before the writing, because writing a column block sets its kind back to plain. The
// kinds 2 and 3 are also the number of column stops.
enum { KIND_PLAIN = 1, KIND_TWO = 2, KIND_THREE = 3, BLANK_PATTERN = 99 };

struct OliTextBlock {
    int open;
    int kind;
    // lines + blanks is both the number of stored lines and the index of the next free one. They
    // are counted apart because a blank line takes no column.
    int lines;  // non-blank lines
    int blanks; // blank lines
    int width;
    char text[OLI_TEXT_BLOCK_LINES][OLI_TEXT_BLOCK_LINE_SIZE];
    char blank[OLI_TEXT_BLOCK_LINES]; // counted as a blank line when it was added
};

static OliTextBlock Block[OLI_TEXT_BLOCK_SLOTS];
static bool Blocks_Ready = false;
// Column stops of the last two- or three-column block, shared by all slots.
static double Stops[3] = {0.0, 0.0, 0.0};

static OliTextBlock *block_slot(unsigned slot)
{
    if (slot >= OLI_TEXT_BLOCK_SLOTS)
        return nullptr;
    // Static storage starts with kind 0, so the first access sets plain in each slot.
    // Reset_OLI_Text_Block_State clears the flag, and the next access does this again.
    if (!Blocks_Ready) {
        for (OliTextBlock &b : Block)
            b.kind = KIND_PLAIN;
        Blocks_Ready = true;
    }
    return &Block[slot];
}

static bool is_blank(const char *text, size_t limit)
{
    for (size_t i = 0; i < limit && text[i]; ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

void Reset_OLI_Text_Block_State(void)
{
    memset(Block, 0, sizeof Block);
    Blocks_Ready = false;
    for (double &stop : Stops)
        stop = 0.0;
}

void Open_OLI_Text_Block(unsigned slot)
{
    OliTextBlock *b = block_slot(slot);
    if (!b)
        return;
    b->open = 1;
    b->lines = b->blanks = b->width = 0;
}

static void open_columns(unsigned slot, int kind, const double *stops)
{
    OliTextBlock *b = block_slot(slot);
    if (!b)
        return;
    Open_OLI_Text_Block(slot);
    b->kind = kind;
    memcpy(Stops, stops, (size_t)kind * sizeof(double));
}

void Open_OLI_Text_Block2(unsigned slot, double stop1, double stop2)
{
    const double stops[2] = {stop1, stop2};
    open_columns(slot, KIND_TWO, stops);
}

void Open_OLI_Text_Block3(unsigned slot, double stop1, double stop2, double stop3)
{
    const double stops[3] = {stop1, stop2, stop3};
    open_columns(slot, KIND_THREE, stops);
}

int Is_OLI_Text_Block_Open(unsigned slot)
{
    OliTextBlock *b = block_slot(slot);
    return b ? b->open : 0;
}

void Add_OLI_Text_Block_Line(unsigned slot, const char *format, ...)
{
    OliTextBlock *b = block_slot(slot);
    if (!b || !b->open || b->lines + b->blanks >= OLI_TEXT_BLOCK_LINES || !format)
        return;
    char *line = b->text[b->lines + b->blanks];
    va_list ap;
    va_start(ap, format);
    if (Host_Vsnprintf(line, OLI_TEXT_BLOCK_LINE_SIZE, format, ap) < 0)
        line[0] = '\0';
    va_end(ap);
    // The format decides, not the finished text: "%s" with an empty string is still a text line
    // and takes a column. At most 99 characters of the format are looked at.
    b->blank[b->lines + b->blanks] = is_blank(format, BLANK_PATTERN);
    if (b->blank[b->lines + b->blanks]) {
        ++b->blanks;
        return;
    }
    ++b->lines;
    int len = MT_String_Length(line);
    int width = b->width;
    if (b->kind == KIND_TWO) {
        // The line is already counted, so an even number means the second column. Just that one
        // sets the width: 7 characters behind a stop at 20 give 27.
        if (b->lines % 2 == 0)
            width = (int)(len + Stops[1]);
    } else if (b->kind == KIND_THREE) {
        if (b->lines % 3 == 0)
            width = (int)(len + Stops[2]);
    } else {
        width = len;
    }
    if (width > b->width)
        b->width = width;
}

const char *Get_OLI_Text_Block_Line(unsigned slot, int n)
{
    OliTextBlock *b = block_slot(slot);
    if (!b || !b->open || n < 0 || n >= OLI_TEXT_BLOCK_LINES)
        return "?????";
    return b->text[n];
}

int Get_OLI_Text_Block_Line_Count(unsigned slot)
{
    OliTextBlock *b = block_slot(slot);
    return b ? b->lines + b->blanks : 0;
}

int Get_OLI_Text_Block_Width(unsigned slot)
{
    OliTextBlock *b = block_slot(slot);
    return b ? b->width : 0;
}

int Get_OLI_Text_Block_Kind(unsigned slot)
{
    OliTextBlock *b = block_slot(slot);
    return b ? b->kind : 0;
}

static void write_columns(OliTextBlock *b, FILE *file)
{
    if (b->kind == KIND_TWO)
        Begin_OLI_List2(Stops[0], Stops[1]);
    else
        Begin_OLI_List3(Stops[0], Stops[1], Stops[2]);
    for (int i = 0; i < b->lines + b->blanks; ++i) {
        if (b->blank[i])
            Add_OLI_Space_Before(0.19);
        else
            Print_OLI_List_Cell(file, "%s", b->text[i]);
    }
    End_OLI_List(file);
    // Open_OLI_Text_Block leaves the kind alone, so it is set back here for the slot's next use as
    // plain text.
    b->kind = KIND_PLAIN;
}

static void write_plain_line(FILE *file, int style, int index, const char *line, bool blank)
{
    // A leading + is not printed; in styles 1 to 3 the line gets an indent in place of the bullet,
    // number or arrows. A + with just blanks behind it makes a blank line.
    bool plus = line[0] == '+';
    const char *text = plus ? line + 1 : line;
    if (blank || (plus && is_blank(text, OLI_TEXT_BLOCK_LINE_SIZE))) {
        if (style == 4)
            Print_OLI_Line(file, "%s", " "); // small print stays inside its own paragraphs
        else
            Print_To_File(file, " \n");
        return;
    }
    switch (style) {
    case 1:
        Print_To_File(file, plus ? "   %s\n" : " ╬/o╬r %s\n", text);
        break;
    case 2:
        if (plus)
            Print_To_File(file, "    %s\n", text);
        else
            Print_To_File(file, " %2d %s\n", index, text);
        break;
    case 3:
        Print_To_File(file, plus ? "     %s !\n" : " >>> %s !\n", text);
        break;
    case 4:
        if (!plus)
            Print_OLI_Line(file, "%s", text);
        break;
    default:
        Print_To_File(file, " %s\n", text);
        break;
    }
}

void Write_OLI_Text_Block(unsigned slot, int style, FILE *file)
{
    OliTextBlock *b = block_slot(slot);
    if (!b || !b->open)
        return;
    if (file) {
        if (b->kind == KIND_TWO || b->kind == KIND_THREE) {
            write_columns(b, file);
        } else {
            if (style < 0 || style > 4)
                style = 0;
            // Styles 0 to 3 print raw lines and need the table records around them; style 4 prints
            // through Print_OLI_Line instead.
            if (style <= 3)
                Print_To_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
            for (int i = 0; i < b->lines + b->blanks; ++i)
                write_plain_line(file, style, i, b->text[i], b->blank[i]);
            if (style <= 3)
                Print_To_File(file, "#END_OF_TEXT\n");
        }
    }
    b->open = 0;
}

double Get_OLI_Framed_Block_Height(int slot, int small)
{
    OliTextBlock *b = slot >= 0 ? block_slot((unsigned)slot) : nullptr;
    if (!b)
        return 0.0;
    double line = small ? OLI_Small_Line_CM : OLI_Line_CM;
    // In two columns 6 lines and 1 blank give 3.8 line heights plus 0.19; as plain text in normal
    // size they give 7.8 line heights.
    double lines = b->lines, blanks = b->blanks;
    if (b->kind == KIND_TWO)
        return (lines / 2.0 + 0.8) * line + blanks * 0.19;
    if (b->kind == KIND_THREE)
        return (lines * 0.3333333333333333 + 0.8) * line + blanks * 0.19;
    return (lines + 0.8) * line + blanks * OLI_Line_CM;
}

// The frame as a drawing of its own: a graphic block over the box 0, 0,
// width, h at scale 1 with the rectangle; without a file only an open plot
// file gets it.
static void draw_frame(FILE *file, double width, double h)
{
    Begin_OLI_Graphic_Uniform(file, 0.0, 0.0, width, h, 1.0, 0.0, nullptr);
    Plot_Rectangle(0.0, 0.0, width, h);
    Print_To_File(Get_Graphic_File(), " -1\n");
}

static void write_framed(FILE *file, int slot, double width, int small)
{
    OliTextBlock *b = slot >= 0 ? block_slot((unsigned)slot) : nullptr;
    if (!b || !b->open)
        return;
    double h = Get_OLI_Framed_Block_Height(slot, small);
    // A negative width asks for one taken from the widest line: 50 characters give 9.0.
    if (width < 0.0)
        width = b->width * 0.18;
    OLI_reserveSpaceCM(file, (float)(h + 0.5));
    if (file) {
        // The position is stored before the frame and restored after it, so that the text starts
        // at the frame's top and lies inside it.
        int stored = Store_OLI_Y_Position(file);
        draw_frame(file, width, h);
        if (stored >= 0)
            Restore_OLI_Y_Position(file, (unsigned)stored);
        Move_OLI_Y_CM(file, 0.19);
    } else {
        draw_frame(nullptr, width, h);
    }
    // The margin is moved by 0.3 for the text and then set back, so that later output is not
    // indented.
    double left = Get_OLI_Left_Margin();
    Set_OLI_Left_Margin(file, left + 0.3);
    Write_OLI_Text_Block((unsigned)slot, small ? 4 : 0, file);
    Set_OLI_Left_Margin(file, left);
}

void Write_OLI_Framed_Block(FILE *file, int slot, double width)
{
    write_framed(file, slot, width, 0);
}

void Write_OLI_Framed_Block_Small(FILE *file, int slot, double width)
{
    write_framed(file, slot, width, 1);
}
