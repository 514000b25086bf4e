// Input rows of the material, plate and partial-factor records on a view area
// (kvixextr/widgets/viewarea.h): labels, choice lists, toggles and number fields
// bound directly to the record fields they edit, so that an edit on the sheet
// changes the record at once.
//
// Common arguments: the record, the view area, x (left edge of the rows), the
// current line y (in and out: the rows are added below it and y comes back
// past them), the line step, the editable flag, the text colour of editable
// rows (a palette index) and the selection bits of plate.h and material.h.
// Every input field takes the next cell of the field ring (itools/screen/scrpal.h)
// as its enabling int, and each function takes one more cell after its rows.
//
// Number fields of lengths, areas, strengths, E and alpha_T refuse a negative
// value: the field keeps the value it had when the rows were built (or last
// accepted) and a message box names the row (Accept_Mask_Value). Values that
// are not numbers are refused by the view area itself.
#pragma once
#include "material/gammam.h"
#include "material/plate.h"

// Label modes of the plate rows.
enum { PLATE_LABELS_LONG = 0, PLATE_LABELS_SHORT = 1, PLATE_LABELS_SYMBOLS = 2 };

// Stores the label mode of the plate rows (values other than 1 and 2 count
// as 0) and returns the column of their fields: 110, 80 or 30 pixels.
int Set_Plate_Row_Label_Mode(int mode);

// Thickness (0x40), width (0x20) and length (0x10) rows of the plate, in that
// order, then with 0x01 the rows of its material (Add_Material_Rows_To_Mask
// with the same arguments and flags). The index text is the subscript of the
// symbols t, b and l. With flags 0 nothing is added and y stays.
void Add_Plate_Rows_To_Mask(PlateRecord *plate, int area, int x, int *y, int step, int block_gap, int editable,
                            int colour, int flags, const char *index_text);

// Grade (or alloy) list, the toggle of user values, the designation and,
// with user values, the strength rows and the E (0x04), beta_w (0x02) and
// alpha_T (0x80) rows.
void Add_Material_Rows_To_Mask(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                               int colour, int flags);

// As Add_Material_Rows_To_Mask, with the user strengths of steel in three
// thickness bands (t <= 40, 40 < t <= 80, t > 80 mm).
void Add_Material_Rows_By_Thickness(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                                    int colour, int flags);

// Layouts of the partial-factor block: 0 compact; negative wide with short
// labels; positive wide with long labels and dot leaders.
enum { PSF_LAYOUT_COMPACT = 0, PSF_LAYOUT_WIDE_SHORT = -1, PSF_LAYOUT_WIDE_LONG = 1 };

// Heading "Materialsicherheit" with the toggle of the standard values and the
// factor rows the flags select (0: the standard set of ten rows; gamma_M5
// only with 0x1000).
void Add_Partial_Factor_Rows_To_Mask(PartialFactorRecord *p, int area, int x, int *y, int step, int editable, int flags,
                                     int layout);

// --- value checks of the rows' number fields (change callbacks) ---
// Registers a number field about to be added: the value it holds now counts
// as accepted, and the row's name is what the message of a refused value
// names. Call it just before Add_Float_to_View_Area and set
// Refuse_Negative_Value as the field's callback.
void Accept_Mask_Value(double *value, const char *row_name);
// Change callback: a negative value (or one that is not finite) is put back
// to the last accepted value of the field, with the message
// "<row>: negative Werte sind nicht zulässig.\nDer bisherige Wert bleibt.";
// any other value becomes the accepted one.
void Refuse_Negative_Value(int ignored, double *value);
// The next cell of the field ring holding the enabled (1) or disabled (0)
// value: the enabling int of one input field.
int *Take_Row_Field_Cell(int enabled);
// A number field in the standard font that refuses negative values
// (Accept_Mask_Value with the row's name, Refuse_Negative_Value).
void Add_Refusing_Float(int area, int x, int y, double *value, const char *format, int colour, int *enable,
                        const char *row_name);
// Change callbacks that clamp: into 0 .. 1 (not a number: 0), and the
// absolute value (not a number: 0).
void Clamp_Value_Zero_One(int ignored, double *value);
void Clamp_Value_Absolute(int ignored, double *value);

// The start of a run: long labels, field column 110, band mode off, no
// accepted values.
void Reset_Material_Rows_State(void);
