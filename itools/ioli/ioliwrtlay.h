// Layout of the print list as the writers steer it: the module's copy of the
// margins and the text width, vertical moves in cm and in line units, space
// reservations, and ten numbered slots for stored vertical positions.
#pragma once
#include <cstdio>

enum { OLI_Y_SLOTS = 10 };

struct OliwrtLayoutState {
    float left_margin;  // cm, last handed to the host
    float right_margin; // cm
    double text_width;  // cm of the printed text area
    int slot_used[OLI_Y_SLOTS];
};

extern const double OLI_Line_CM;       // a normal line: 0.38 cm
extern const double OLI_Small_Line_CM; // a small line: 0.286 cm

// The margin setters hand the stream on even when it is none.
void Set_OLI_Left_Margin(FILE *file, double cm);
void Set_OLI_Right_Margin(FILE *file, double cm);
double Get_OLI_Left_Margin(void);
double Get_OLI_Right_Margin(void);
void Set_OLI_Text_Width(double cm);
double Get_OLI_Text_Width(void);

// Characters a line of the paragraph style holds right of the left margin.
int Get_OLI_Chars_Per_Line(unsigned style);
int Get_OLI_Free_Text_Chars_Per_Line(void);

// Vertical moves (positive downwards) and reservations; nothing without a file.
void Move_OLI_Y_CM(FILE *file, double cm);
void Move_OLI_Lines(FILE *file, double lines);
void Reserve_OLI_Lines(FILE *file, double lines);
void Reserve_OLI_Small_Lines(FILE *file, double lines);
void Set_OLI_Y_Mode4(FILE *file);

// Stores the vertical position in the lowest free slot and returns it; -1
// without a file or when all ten slots are taken.
int Store_OLI_Y_Position(FILE *file);
// Goes back to a stored position and frees the slot.
void Restore_OLI_Y_Position(FILE *file, unsigned slot);
// Goes back to a stored position and keeps the slot.
void Return_To_OLI_Y_Position(FILE *file, unsigned slot);
void Free_OLI_Y_Slot(int slot);
void Free_All_OLI_Y_Slots(void);
// The start of a run: no margins, a text width of 17 cm, every slot free.
void Reset_OLI_Layout_State(void);

const OliwrtLayoutState *Get_OLI_Layout_State(void);
