// Text blocks of the print list: lines are collected first and written
// later, so that the writer knows their number and width before it writes:
// it can reserve the space, draw a frame around the block or lay the lines
// out as a list of two or three columns. Eleven independent slots 0..10.
#pragma once
#include <cstdio>

enum {
    OLI_TEXT_BLOCK_SLOTS = 11,
    OLI_TEXT_BLOCK_LINES = 100,
    OLI_TEXT_BLOCK_LINE_SIZE = 300, // lines hold 299 characters
};

// The start of a run: every slot empty and closed, no column stops.
void Reset_OLI_Text_Block_State(void);
void Open_OLI_Text_Block(unsigned slot);
void Open_OLI_Text_Block2(unsigned slot, double stop1, double stop2);
void Open_OLI_Text_Block3(unsigned slot, double stop1, double stop2, double stop3);
int Is_OLI_Text_Block_Open(unsigned slot);
// Adds a line; a format of blanks (or empty) makes a blank line.
void Add_OLI_Text_Block_Line(unsigned slot, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Line n, or "?????" when the slot is not open or has no such line.
const char *Get_OLI_Text_Block_Line(unsigned slot, int n);
int Get_OLI_Text_Block_Line_Count(unsigned slot);
// Widest line in characters (column blocks: with the column's stop).
int Get_OLI_Text_Block_Width(unsigned slot);
int Get_OLI_Text_Block_Kind(unsigned slot);
// Writes the block in one of the styles 0..4 and closes the slot; without a
// file it only closes the slot.
void Write_OLI_Text_Block(unsigned slot, int style, FILE *file);
// Height in cm of the framed block (normal or small lines).
double Get_OLI_Framed_Block_Height(int slot, int small);
void Write_OLI_Framed_Block(FILE *file, int slot, double width);
void Write_OLI_Framed_Block_Small(FILE *file, int slot, double width);
