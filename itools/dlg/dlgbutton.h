// Dialog kit: picture buttons, text buttons, picture options and toggles,
// tooltips of items and the ready-made load-case buttons.
//
// Hover pictures and tooltips are kept in the kit's own lists and shown by
// the hover handler (dlghover.h); their makers add nothing while no dialog
// area is registered. Alignment codes: horizontal 1 = x is the right end,
// 4 = x is the centre, other = x is the left end; vertical 2 = y is the
// bottom, 4 = y is the middle, other = y is the top.
#pragma once

void Add_Picture_Hot_Zone(int area, double x, double y, double h, double w, int valign, int halign, const char *picture,
                          const char *inactive_picture, int colour, int value, int *target, int enabled);
int Add_Picture_Option(int area, double x, double y, int value, int *target, const char *pic_selected,
                       const char *pic_unselected, const char *pic_selected_off, const char *pic_unselected_off,
                       int *enable);
int Add_Picture_Toggle(int area, double x, double y, int *value, const char *pic_on, const char *pic_off,
                       const char *pic_on_off, const char *pic_off_off, int *enable);
// Returns the hover picture of the entry (null when none was given or no
// area is registered).
const char *Add_Hover_Picture_Button(int area, double x, double y, double h, double w, int valign, int halign,
                                     const char *picture, const char *inactive_picture, const char *hover_picture,
                                     const char *inactive_hover_picture, int colour, int value, int *target,
                                     int enabled);
void Add_Framed_Text_Button(int area, double x, double y, double w, int valign, int halign, int text_colour,
                            int frame_colour, int unused, const char *label, int value, int *target, int enabled);
void Add_Picture_Text_Button(int area, double x, double y, double w, int valign, int halign, const char *label,
                             int value, int *target, int enabled);
// Newlines part the lines; at most five of at most 99 characters.
void Add_Last_Item_Tooltip(const char *lines, int placement, int alignment);
int Add_Delete_Loads_Button(int x, int y, const char *tooltip, int value, int *target, int *enable);
int Add_Component_Import_Button(int x, int y, const char *label, int value, int *target, int *enable);
int Add_File_Import_Button(int x, int y, const char *label, int value, int *target, int *enable);
int Add_Find_File_Button(int x, int y, int value, int *target, int *enable);

void Reset_Dialog_Button_State(void);
