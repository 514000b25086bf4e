// Dialog kit: input fields (check boxes, choice lists, number fields in
// other units, with a range, integer fields) and framed labels.
//
// Every maker takes the position x, y (the row's text base line) in pixels of
// the current area and a state int of the caller, read at each build:
//   1            editable, in the kit's text colour;
//  -1            shown but fixed, softened colour on a light grey box;
//  other values  grey and fixed.
// It leaves the kit's last-item box at (x, y - 13)-(x + width, y + 5) and
// returns the width it used; without a current area it adds nothing and
// returns 0.
//
// Doubles shown in other units are multiplied by the factor the first time
// the current dialog level shows them and divided back when the level
// confirms; integers are edited through a double shadow that is written back,
// rounded half away from zero, when the level confirms. A cancel puts every
// value back as it was (dlgrun.h).
#pragma once

int Add_Check_Box_Item(int x, int y, const char *label, int *value, int *state);
int Add_Choice_List_Item(int x, int y, const char *texts, const int *colours, int stride, int count, int *selected,
                         int *state);
int Add_Scaled_Number_Item(int x, int y, double *value, double factor, int width, int decimals, int *state);
int Add_Number_Item(int x, int y, double *value, int width, int decimals, int *state);
int Add_Coloured_Number_Item(int x, int y, double *value, int width, int decimals, int colour, int *state);
int Add_Labelled_Number_Item(int x, int y, const char *label, double *value, int width, int decimals, const char *unit,
                             int *state);
int Add_Indexed_Number_Item(int x, int y, const char *symbol, const char *index, double *value, double factor,
                            int width, int decimals, const char *unit, int *state);
// min and max in display units; name (or null) for the hint when the value
// is outside. The value is clamped either way.
int Add_Ranged_Number_Item(int x, int y, double *value, double factor, int width, int decimals, double min, double max,
                           const char *name, int *state);
int Add_Int_Item(int x, int y, int *value, int width, int *state);
int Add_Bounded_Int_Item(int x, int y, int *value, int width, int min, int max, int *state);
int Add_Underlined_Label_Item(int x, int y, const char *label, int *enable);
int Add_Boxed_Label_Item(int x, int y, const char *label, int *enable);
int Add_Boxed_Bold_Label_Item(int x, int y, const char *label, int *enable);

void Reset_Dialog_Field_State(void);
