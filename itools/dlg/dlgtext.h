// Dialog kit: text items, labels with indices, links, text fields, options,
// the density field, value colours and the bound-int accessors.
//
// Every item goes into the kit's current view area (Begin_Dialog_Area) and
// the operation returns the room it took in pixels. Without a current area
// the operations add nothing and return 0, except the label and link makers
// (Add_Label_Item, Add_Link_Item, Add_Indexed_Label_Item,
// Add_Aligned_Indexed_Label_Item), which still return their width.
//
// Texts may carry the print list's mark-up: the byte 0xCE opens and closes a
// run; "\xCE" "C<colour> text" "\xCE" "x" is a coloured run, "\xCE" "Btext"
// "\xCE" "x" a bold one.
#pragma once

// --- settings ---
int Get_Dialog_Area(void);
int Get_Dialog_Font(void);
int Get_Dialog_Text_Colour(void);
int Get_Dialog_Fill_Colour(void);
void Set_Dialog_Font(int font);
int Set_Dialog_Text_Colour(int colour); // returns the colour
void Set_Dialog_Fill_Colour(int colour);
// The grey of disabled items, RGB(198, 195, 198).
int Get_Dialog_Disabled_Colour(void);

// --- widths ---
// Pixel width of the text with mark-up in the host's current font (0 for null).
int Get_Markup_Text_Width(const char *text);
// Measured in the font code without its style flags, + 3 when not empty,
// + 2 when the code has a style flag.
int Get_Item_Text_Width(const char *text, int font);
// Largest item width of count texts stride bytes apart, down to a multiple of
// 8, + 33 (33 for none).
int Get_Choice_List_Width(const char *first, int stride, int count, int font);

// --- texts ---
int Add_Text_Item(int x, int y, const char *text, int *enable);
int Add_Label_Item(int x, int y, const char *text, int *enable);
int Add_Text_Item_Format(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Add_Bold_Text_Item(int x, int y, const char *text, int *enable);
int Add_Bold_Text_Item_Format(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Add_Small_Text_Item(int x, int y, const char *text, int *enable);
int Add_Small_Bold_Text_Item(int x, int y, const char *text, int *enable);
// Horizontal code 1: ends at x, 4: centred on x, else starts at x; vertical
// code 0: 9 pixels lower, 4: 5 pixels lower, else at y.
int Add_Aligned_Text_Item(int x, int y, const char *text, int valign, int halign, int *enable);
int Add_Aligned_Styled_Label_Item(int x, int y, const char *text, const char *index, int valign, int halign,
                                  int *enable);
int Add_Aligned_Indexed_Label_Item(int x, int y, const char *text, const char *index, int valign, int halign,
                                   int *enable);
int Add_Indexed_Label_Item(int x, int y, const char *text, const char *index, int *enable);
int Add_Indexed_Label_Item_If_Area(int x, int y, const char *text, const char *index, int *enable);
int Add_Bold_Indexed_Label_Item(int x, int y, const char *text, const char *index, int *enable);
int Add_Indexed_Power_Label_Item(int x, int y, const char *text, const char *index, const char *exponent, int *enable);
// Centred on the visible width of the current area.
int Add_Centred_Text_Item(int y, const char *text, int *enable);
int Add_Link_Item(int x, int y, const char *text, int value, int *target, int *enable);
int Add_Link_Item_If_Area(int x, int y, const char *text, int value, int *target, int *enable);

// --- fields and options ---
// mode 1 editable, -1 shown but fixed, other values grey and fixed.
int Add_Text_Field_Item(int x, int y, char *buffer, int *mode);
// Pads or cuts the buffer to exactly n characters first (n at most 266; the
// buffer holds n + 1 bytes).
int Add_Fixed_Text_Field_Item(int x, int y, char *buffer, int n, int *mode);
int Add_Limited_Text_Field_Item(int x, int y, char *buffer, int length, int limit, int *mode);
int Add_Option_Item(int x, int y, const char *label, int value, int *selected, int *enable);
// Number field "%8.1f" kept between 500 and 2200; result 79.
int Add_Density_Item(int x, int y, double *value, int *enable);
void Clamp_Density_Value(double *value);

// --- value colours ---
void Reset_Value_Colour_Scale(void);
void Set_Value_Colour_Base(double base);
void Set_Value_Colour_Step(double step);
int Get_Value_Colour_Bound(int n);
void Init_Value_Colours(void);
int Set_Value_Colour_A(int index, int colour);
int Set_Value_Colour_B(int index, int colour);
int Get_Value_Colour_A(int value);
int Get_Value_Colour_B(int value);

// --- ints bound through the dialog's int bindings ---
void Set_Bound_Int(int *value, int v);
int Get_Bound_Int(const int *value); // -99999999 when not bound

// --- the kit's stored polygon ---
// Keeps a copy of the pixel points (relative to the top-left corner of the
// box that draws them).
void Set_Dialog_Stored_Polygon(int n, const int *x, const int *y);
int Get_Dialog_Stored_Polygon(const int **x, const int **y); // the count
// Draw callback of the owner-drawn polygon box: fills the stored polygon
// moved by (x1, y1) in the fill colour, then a line from (x1, y1) to (x2, y2).
void Draw_Stored_Polygon_Box(int x1, int y1, int x2, int y2);

void Reset_Dialog_Text_State(void);
