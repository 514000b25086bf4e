// Input rows of materials, plates and partial factors.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/matrows.h"

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/alguete.h"
#include "kvixextr/widgets/viewarea.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Label mode and field column of the plate rows.
int plate_label_mode = PLATE_LABELS_LONG;
// Distance in pixels from the left edge of a plate row to its number field. It belongs to the
// label mode above: Set_Plate_Row_Label_Mode changes the two together and
// Reset_Material_Rows_State restores both, so neither may be set alone.
int plate_column = 110;

// Choice-list tables: the 26 table grades with the five stainless rows after
// them, the eleven catalogue entries, the 97 aluminium alloys.
enum { STEEL_LIST_ROWS = 31, CATALOGUE_LIST_ROWS = 11, ALLOY_LIST_ROWS = ALGUETE_ROW_COUNT };
// Text buffers the list entries point into. They are static because the entries keep pointers, not
// copies; fill_grade_list writes them again on each call for the kind, so two lists of one kind
// share the same texts and colours.
char steel_texts[STEEL_LIST_ROWS][17];
char catalogue_texts[CATALOGUE_LIST_ROWS][17];
char alloy_texts[ALLOY_LIST_ROWS][21];
// Entry i stands for row i of Steel_Grade_Table, so the index chosen in the list is the number
// stored in the record's grade.
ChoiceListEntry steel_list[STEEL_LIST_ROWS];
ChoiceListEntry catalogue_list[CATALOGUE_LIST_ROWS];
ChoiceListEntry alloy_list[ALLOY_LIST_ROWS];

// The last accepted value of every refusing number field and the name of its row.
struct AcceptedValue {
    // Finite and not negative: Accept_Mask_Value stores 0 for anything else and
    // Refuse_Negative_Value stores a value after the same test.
    double value;
    // Empty when the field was registered without a name; the message then says "Eingabe".
    std::string row;
};
// Keyed by the address of the record field, not by the view area item. An entry stays until
// Reset_Material_Rows_State clears the map, and building the mask again over the same record
// overwrites it.
std::map<const double *, AcceptedValue> accepted;

} // namespace

// --- value checks ---

void Accept_Mask_Value(double *value, const char *row_name)
{
    if (!value)
        return;
    // Creates the entry or takes the one of an earlier build, so registering a field twice is
    // harmless and the later value counts.
    AcceptedValue &a = accepted[value];
    // The record may already hold a negative or non-finite number when the mask is built. The
    // record is left as it is, but 0 counts as accepted: with -5 in the field, a refused entry
    // later gives 0, not -5.
    a.value = std::isfinite(*value) && *value >= 0.0 ? *value : 0.0;
    a.row = row_name ? row_name : "";
}

// Looks the field up by its address and either moves the accepted value forward or writes it back
// into the record. Example: the field was built with 235, the user types -10, the record holds 235
// again; after an accepted 355 the same entry would give 355.
void Refuse_Negative_Value(int, double *value)
{
    if (!value)
        return;
    auto it = accepted.find(value);
    // Zero passes. The test for finite is needed besides the comparison because plus infinity is
    // also >= 0.
    if (std::isfinite(*value) && *value >= 0.0) {
        // A field that was not registered keeps its good value, but nothing is remembered for it,
        // so a later refusal sets it to 0.
        if (it != accepted.end())
            it->second.value = *value;
        return;
    }
    *value = it != accepted.end() ? it->second.value : 0.0;
    // The record has its old value back before the message is shown, so it does not hold the
    // refused number meanwhile.
    PrintMessage("%s: negative Werte sind nicht zulässig.\nDer bisherige Wert bleibt.",
                 it != accepted.end() && !it->second.row.empty() ? it->second.row.c_str() : "Eingabe");
}

void Clamp_Value_Zero_One(int, double *value)
{
    if (!value)
        return;
    // Not-a-number needs a test of its own: both comparisons are false for it and it would stay in
    // the record. The infinities need none, they end at 0 or 1 through the comparisons.
    if (std::isnan(*value) || *value < 0.0)
        *value = 0.0;
    else if (*value > 1.0)
        *value = 1.0;
}

void Clamp_Value_Absolute(int, double *value)
{
    if (!value)
        return;
    // Infinities become 0 here too, unlike in Clamp_Value_Zero_One, since their absolute value
    // would still be no usable number. Otherwise just the sign is dropped: -3.5 becomes 3.5.
    if (!std::isfinite(*value))
        *value = 0.0;
    else if (*value < 0.0)
        *value = -*value;
}

// --- common pieces ---

int *Take_Row_Field_Cell(int enabled)
{
    return Take_Field_Id_Cell(enabled ? Screen_Palette.always_on : Screen_Palette.always_off);
}

// A symbol with its subscript two pixels lower in the small font.
static void add_symbol(int area, int x, int y, const char *symbol, int sub_x, const char *sub, int colour)
{
    (void)Add_Text_to_View_Area(area, x, y, symbol, Screen_Palette.font_normal, colour, 0);
    // A null or empty subscript leaves the plain symbol; sub_x is then not used, so a caller may
    // pass 0 for it.
    if (sub && *sub)
        (void)Add_Text_to_View_Area(area, sub_x, y + 2, sub, Screen_Palette.font_small, colour, 0);
}

// Ties a number field to its accepted value. The order matters: the value is registered first,
// then the field is added, then the callback is set on it.
void Add_Refusing_Float(int area, int x, int y, double *value, const char *format, int colour, int *enable,
                        const char *row_name)
{
    Accept_Mask_Value(value, row_name);
    (void)Add_Float_to_View_Area(area, x, y, value, format, Screen_Palette.font_normal, colour, enable);
    // Acts on the item added last to the area, so nothing may be added between the field and this
    // call.
    Set_Last_Item_Callback(area, Refuse_Negative_Value);
}

// The mode holds for the later calls of Add_Plate_Rows_To_Mask until it is set again or
// Reset_Material_Rows_State restores the long labels.
int Set_Plate_Row_Label_Mode(int mode)
{
    plate_label_mode = mode == PLATE_LABELS_SHORT || mode == PLATE_LABELS_SYMBOLS ? mode : PLATE_LABELS_LONG;
    // The symbol stands 30 pixels left of the field, so column 30 puts it right at the row's left
    // edge, where the other two modes have their label.
    plate_column = plate_label_mode == PLATE_LABELS_SHORT ? 80 : plate_label_mode == PLATE_LABELS_SYMBOLS ? 30 : 110;
    return plate_column;
}

// Goes through a table of the three dimensions and adds a line for those selected, moving y by
// step per line; a dimension not selected leaves no gap. The rows edit the record through pointers
// into it, so the plate must outlive the mask. After the null check, one ring cell is taken at the
// end even when no row was added.
void Add_Plate_Rows_To_Mask(PlateRecord *plate, int area, int x, int *y, int step, int block_gap, int editable,
                            int colour, int flags, const char *index_text)
{
    if (!plate || !y)
        return;
    const ScreenPalette &pal = Screen_Palette;
    struct Row {
        int bit;
        const char *long_label, *short_label, *symbol;
        // Pixels from the symbol to its subscript, by the width of the letter: 4 for the narrow l,
        // 8 for b.
        int sub_dx;
        double *value;
    };
    // The order of this table is the order of the rows on the sheet.
    const Row rows[3] = {
        {PLATE_SEL_T, "Blechdicke", "Dicke", "t", 6, &plate->t},
        {PLATE_SEL_B, "Blechbreite", "Breite", "b", 8, &plate->b},
        {PLATE_SEL_L, "Blechlänge", "Länge", "l", 4, &plate->l},
    };
    int c = plate_column;
    int label_colour = editable ? colour : pal.silver;
    int unit_colour = editable ? pal.grey_160 : pal.silver;
    for (const Row &r : rows) {
        if (!(flags & r.bit))
            continue;
        // With symbols alone neither branch draws a label.
        if (plate_label_mode == PLATE_LABELS_LONG)
            (void)Add_Text_to_View_Area(area, x, *y, r.long_label, pal.font_normal, label_colour, 0);
        else if (plate_label_mode == PLATE_LABELS_SHORT)
            (void)Add_Text_to_View_Area(area, x, *y, r.short_label, pal.font_normal, label_colour, 0);
        add_symbol(area, x + c - 30, *y, r.symbol, x + c - 30 + r.sub_dx, index_text, label_colour);
        // The message of a refused value names the long label in all three label modes, also where
        // the sheet shows just the symbol.
        Add_Refusing_Float(area, x + c, *y, r.value, "%6.1f", label_colour, Take_Row_Field_Cell(editable),
                           r.long_label);
        (void)Add_Text_to_View_Area(area, x + c + 65, *y, "mm", pal.font_normal, unit_colour, 0);
        *y += step;
    }
    // The whole flag word is handed on: the plate bits and the material bits do not overlap, so
    // one word selects both kinds of rows.
    if (flags & MATERIAL_SEL_MATERIAL)
        Add_Material_Rows_To_Mask(&plate->mat, area, x, y, step, block_gap, editable, colour, flags);
    (void)Take_Row_Field_Cell(editable);
}

// --- material rows ---

static int in_ranges(int i, const int (*ranges)[2], int n)
{
    // Both ends of a range belong to it, so {54, 54} marks a single row. n must be the number of
    // pairs in the table.
    for (int k = 0; k < n; k++)
        if (i >= ranges[k][0] && i <= ranges[k][1])
            return 1;
    return 0;
}

// Fills the list of the kind (texts and colours) and gives its entry count.
static const ChoiceListEntry *fill_grade_list(int kind, int editable, int *count)
{
    const ScreenPalette &pal = Screen_Palette;
    if (kind == MATERIAL_ALUMINIUM) {
        // First and last list index of the brown alloys. The count 12 in the in_ranges call below
        // has to follow the number of pairs.
        static const int brown[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50},
                                       {54, 54}, {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
        for (int i = 0; i < ALLOY_LIST_ROWS; i++) {
            // A name longer than 20 characters is cut to fit the buffer and stays terminated.
            std::snprintf(alloy_texts[i], sizeof alloy_texts[i], "%s", Get_Alguete_Name(i));
            alloy_list[i].text = alloy_texts[i];
            alloy_list[i].colour = !editable ? pal.silver : in_ranges(i, brown, 12) ? pal.brown : pal.green;
        }
        *count = ALLOY_LIST_ROWS;
        return alloy_list;
    }
    if (kind == MATERIAL_STEEL_CATALOGUE) {
        for (int i = 0; i < CATALOGUE_LIST_ROWS; i++) {
            std::snprintf(catalogue_texts[i], sizeof catalogue_texts[i], "%s", Get_Stguete_Name_List_Entry(i));
            catalogue_list[i].text = catalogue_texts[i];
            // The order of the tests decides the colour: index 7 lies in the range 4 to 7 but is
            // caught as red before it, so 4, 5 and 6 are brown, 3 and 7 red and the others green.
            // A read-only list is silver throughout.
            catalogue_list[i].colour = !editable            ? pal.silver
                                       : i == 3 || i == 7   ? pal.red
                                       : (i >= 4 && i <= 7) ? pal.brown
                                                            : pal.green;
        }
        *count = CATALOGUE_LIST_ROWS;
        return catalogue_list;
    }
    static const int brown[][2] = {{4, 7}, {12, 14}, {18, 21}, {STEEL_GRADE_STAINLESS, STEEL_LIST_ROWS - 1}};
    // The stainless rows are filled in as well although the count given back leaves them out;
    // add_material_rows raises the count when the record holds such a grade and relies on the
    // entries being there.
    for (int i = 0; i < STEEL_LIST_ROWS; i++) {
        Host_Copy_Text(steel_texts[i], Steel_Grade_Table[i].name, (int)sizeof steel_texts[i]);
        steel_list[i].text = steel_texts[i];
        steel_list[i].colour = !editable ? pal.silver : in_ranges(i, brown, 4) ? pal.brown : pal.green;
    }
    *count = STEEL_GRADE_COUNT;
    return steel_list;
}

// One strength row: label, "f" with its subscript, the field and the unit.
static void add_strength_row(int area, int x, int y, const char *label, const char *sub, double *value,
                             int field_colour, int label_colour, int unit_colour, int *enable)
{
    const ScreenPalette &pal = Screen_Palette;
    (void)Add_Text_to_View_Area(area, x + 20, y, label, pal.font_normal, label_colour, 0);
    add_symbol(area, x + 145, y, "f", x + 151, sub, label_colour);
    // The label doubles as the name in the refusal message. The field has a colour of its own so
    // that it can turn red while its label does not.
    Add_Refusing_Float(area, x + 180, y, value, "%6.1f", field_colour, enable, label);
    (void)Add_Text_to_View_Area(area, x + 245, y, "N/mm²", pal.font_normal, unit_colour, 0);
}

// Adds three pairs of yield and tensile strength, a pair per thickness band, each with a note
// under it. A band takes two steps plus the block gap plus 12 pixels for the note: with step 20
// and gap 10 that is 62, so y moves by 186 in total. Unlike the single pair in add_material_rows,
// nothing is copied between the bands.
static void add_band_rows(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                          int label_colour, int unit_colour)
{
    const ScreenPalette &pal = Screen_Palette;
    struct Band {
        const char *fy_sub, *fu_sub, *note;
        double *fy, *fu;
    };
    const Band bands[3] = {
        {"y,40", "u,40", "für Blechdicke max t ¾ 40 mm", &m->fy1, &m->fu1},
        {"y,80", "u,80", "für Blechdicke 40 mm < max t ¾ 80 mm", &m->fy2, &m->fu2},
        {"y,ý", "u,ý", "für Blechdicke max t > 80 mm", &m->fy3, &m->fu3},
    };
    for (const Band &b : bands) {
        add_strength_row(area, x, *y, "char. Streckgrenze", b.fy_sub, b.fy, label_colour, label_colour, unit_colour,
                         Take_Row_Field_Cell(editable));
        *y += step;
        // A yield strength above the tensile strength turns the tensile field red; nothing is
        // refused. The margin of 0.001 keeps equal values from being marked. The colour is worked
        // out when the rows are built, so it reflects the values of that moment.
        int fu_colour = *b.fy > *b.fu + 0.001 ? pal.red : label_colour;
        add_strength_row(area, x, *y, "char. Zugfestigkeit", b.fu_sub, b.fu, fu_colour, label_colour, unit_colour,
                         Take_Row_Field_Cell(editable));
        (void)Add_Text_to_View_Area(area, x + 20, *y + 12, b.note, pal.font_small, editable ? pal.blue : label_colour,
                                    0);
        *y += step;
        *y += block_gap + 12;
    }
}

// The material rows; by_thickness: a table grade shows its strengths per
// thickness band.
static void add_material_rows(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                              int colour, int flags, bool by_thickness)
{
    // Without a record or a line position nothing is drawn and no ring cell is taken.
    if (!m || !y)
        return;
    const ScreenPalette &pal = Screen_Palette;
    int aluminium = m->kind == MATERIAL_ALUMINIUM;
    int count = 0;
    const ChoiceListEntry *list = fill_grade_list(m->kind, editable, &count);
    int label_colour = editable ? colour : pal.silver;

    (void)Add_Text_to_View_Area(area, x, *y, aluminium ? "Legierung" : "Stahlsorte", pal.font_normal, label_colour, 0);
    int width = aluminium ? 16 : 12;
    // A stainless grade is shown with the stainless rows after the table; an
    // index the list cannot show (a user alloy, a grade the list lacks) is
    // kept: the list then stands disabled over a cell of its own.
    if (m->kind == MATERIAL_STEEL_TABLE && m->grade >= STEEL_GRADE_STAINLESS && m->grade < STEEL_LIST_ROWS)
        count = STEEL_LIST_ROWS;
    // Normally the list writes straight into the record's grade; it is turned to a spare cell
    // below when the grade has no row in the list.
    int *index = &m->grade;
    // User values lock the list, while the toggle beside it depends on editable alone, so that the
    // user can switch back.
    int list_enabled = editable && !m->user_values;
    // Tested after the count was raised for stainless grades. Example: a table steel with grade 40
    // is beyond the 31 rows, so the list gets a cell from the ring and the record keeps its 40.
    if (m->grade < 0 || m->grade >= count) {
        index = Take_Row_Field_Cell(0);
        list_enabled = 0;
    }
    (void)Add_Choice_List_to_View_Area(area, x + 80, *y, list, pal.font_normal, width, count, index,
                                       Take_Row_Field_Cell(list_enabled));

    (void)Add_Toggle_to_View_Area(area, x + (aluminium ? 265 : 242), *y, "Vorgabe", pal.font_normal, label_colour,
                                  &m->user_values, Take_Row_Field_Cell(editable));
    if (m->kind == MATERIAL_STEEL_TABLE && m->grade >= STEEL_GRADE_COUNT)
        (void)Add_Text_to_View_Area(area, x + 312, *y, "Edelstahl", pal.font_small, pal.brown, 0);

    *y += step;
    (void)Add_Text_to_View_Area(area, x, *y, "Kennung", pal.font_normal, label_colour, 0);
    // The field edits as many characters as the name holds: keep it padded.
    m->name[sizeof m->name - 1] = '\0';
    // Bounded by the terminator set above, even if the record came with a full buffer. Building
    // the rows changes the record's name: "S235" gets blanks from index 4 up to
    // MATERIAL_NAME_WIDTH, also on a read-only mask.
    size_t n = std::strlen(m->name);
    if (n < MATERIAL_NAME_WIDTH) {
        std::memset(m->name + n, ' ', MATERIAL_NAME_WIDTH - n);
        m->name[MATERIAL_NAME_WIDTH] = '\0';
    }
    (void)Add_Text_Field_to_View_Area(area, x + 80, *y, m->name, pal.font_normal, label_colour,
                                      Take_Row_Field_Cell(editable));
    // Applies to the item added last, so it has to follow the text field directly.
    Set_Last_Item_Text_Length(area, MATERIAL_NAME_WIDTH);
    *y += step;

    // Without user values the rows end here: the bits for E, beta_w and alpha_T then have no
    // effect.
    if (m->user_values) {
        int row_colour = editable ? colour : pal.dark_grey;
        int unit_colour = editable ? pal.grey_160 : pal.silver;
        // Bands exist for grades of the steel table alone; aluminium, catalogue steels and
        // stainless grades get the single pair below even when bands are asked for.
        if (by_thickness && m->kind == MATERIAL_STEEL_TABLE && m->grade < STEEL_GRADE_COUNT) {
            add_band_rows(m, area, x, y, step, block_gap, editable, row_colour, unit_colour);
        } else {
            add_strength_row(area, x, *y, aluminium ? "0,2%-Dehngrenze" : "char. Streckgrenze", aluminium ? "o" : "y",
                             &m->fy1, row_colour, row_colour, unit_colour, Take_Row_Field_Cell(editable));
            *y += step;
            // The pair shown is the pair that comes in force (copied below).
            int fu_colour = m->fy1 > m->fu1 + 0.001 ? pal.red : row_colour;
            add_strength_row(area, x, *y, "char. Zugfestigkeit", "u", &m->fu1, fu_colour, row_colour, unit_colour,
                             Take_Row_Field_Cell(editable));
            *y += step;
            // The single pair stands for every thickness, so it is written over the three bands
            // and the strengths in force: fy1 = 355 with fy2 = 335 becomes 355 throughout. This
            // happens while the rows are built, on a read-only mask too; an edit in the field
            // changes fy1 alone until the rows are built again.
            m->fy2 = m->fy3 = m->fy = m->fy1;
            m->fu2 = m->fu3 = m->fu = m->fu1;
        }
        if (flags & MATERIAL_SEL_E) {
            (void)Add_Text_to_View_Area(area, x + 20, *y, "E-Modul", pal.font_normal, row_colour, 0);
            add_symbol(area, x + 145, *y, "E", 0, nullptr, row_colour);
            // The field starts 16 pixels further left than the strength fields because its format
            // is two characters wider.
            Add_Refusing_Float(area, x + 164, *y, &m->E, "%8.1f", row_colour, Take_Row_Field_Cell(editable), "E-Modul");
            (void)Add_Text_to_View_Area(area, x + 245, *y, "N/mm²", pal.font_normal, unit_colour, 0);
            *y += step;
        }
        if (flags & MATERIAL_SEL_BETA_W) {
            (void)Add_Text_to_View_Area(area, x + 20, *y, "Korrelationsbeiwert", pal.font_normal, row_colour, 0);
            add_symbol(area, x + 145, *y, "╗", x + 153, "w", row_colour);
            (void)Add_Float_to_View_Area(area, x + 180, *y, &m->beta_w, "%6.2f", pal.font_normal, row_colour,
                                         Take_Row_Field_Cell(editable));
            // This factor is clamped without a message instead of refused: 1.2 becomes 1.0. It
            // therefore needs no accepted value and is added without Add_Refusing_Float.
            Set_Last_Item_Callback(area, Clamp_Value_Zero_One);
            (void)Add_Text_to_View_Area(area, x + 245, *y, "", pal.font_normal, unit_colour, 0);
            *y += step;
        }
        if (flags & MATERIAL_SEL_ALPHA_T) {
            (void)Add_Text_to_View_Area(area, x + 20, *y, "Temperaturkoeffizient", pal.font_normal, row_colour, 0);
            add_symbol(area, x + 155, *y, "║", x + 163, "T", row_colour);
            // The record holds the coefficient in units of 10^-5 per kelvin, as the unit with its
            // raised exponent shows: 1.20 in the field means 0.000012 1/K.
            Add_Refusing_Float(area, x + 180, *y, &m->alpha_T, "%6.2f", row_colour, Take_Row_Field_Cell(editable),
                               "Temperaturkoeffizient");
            (void)Add_Text_to_View_Area(area, x + 245, *y, "10   1/K", pal.font_normal, unit_colour, 0);
            (void)Add_Text_to_View_Area(area, x + 258, *y - 6, "-5", pal.font_small, unit_colour, 0);
            *y += step;
        }
    }
    (void)Take_Row_Field_Cell(editable);
}

// With user values on, building these rows sets the strengths of all thickness bands to fy1 and
// fu1. A mask that must keep separate bands of a table steel uses Add_Material_Rows_By_Thickness.
void Add_Material_Rows_To_Mask(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                               int colour, int flags)
{
    add_material_rows(m, area, x, y, step, block_gap, editable, colour, flags, false);
}

void Add_Material_Rows_By_Thickness(MaterialRecord *m, int area, int x, int *y, int step, int block_gap, int editable,
                                    int colour, int flags)
{
    add_material_rows(m, area, x, y, step, block_gap, editable, colour, flags, true);
}

// --- partial factors ---

void Add_Partial_Factor_Rows_To_Mask(PartialFactorRecord *p, int area, int x, int *y, int step, int editable, int flags,
                                     int layout)
{
    if (!p || !y)
        return;
    const ScreenPalette &pal = Screen_Palette;
    // Pixel offsets from x of the factor symbol, the number field and the text after it.
    int s, f, u;
    if (layout == PSF_LAYOUT_COMPACT) {
        s = 165;
        f = 200;
        u = 265;
    } else if (flags == 0) {
        s = layout < 0 ? 350 : 335;
        f = 385;
        u = 450;
    } else {
        // The columns move right when the flags contain 0x100, 0x20 or 0x08, which select the rows
        // with long labels and no dots. Example with long labels: flags 0x88 give m = 350, s = 335
        // because of 0x80, f = 385 and u = 450, the same columns as for flags 0.
        int m = flags & 0x128 ? 350 : 325;
        s = layout > 0 && (flags & 0x480) ? m - 15 : m;
        f = m + 35;
        u = m + 100;
    }

    (void)Add_Text_to_View_Area(area, x, *y, "Materialsicherheit", pal.font_normal_styled, pal.black, 0);
    int shift = 0;
    if (CurOb_Application_Number() == 145) {
        (void)Add_Text_to_View_Area(area, x + 106, *y, "für Anschlüsse", pal.font_normal_styled, pal.black, 0);
        // Moves the bracket and the toggle right, clear of the words just added to the heading.
        shift = 92;
    }
    int toggle_colour = editable ? pal.black : pal.silver;
    (void)Add_Text_to_View_Area(area, x + 110 + shift, *y, "(", pal.font_normal, toggle_colour, 0);
    (void)Add_Toggle_to_View_Area(area, x + 137 + shift, *y, "genormt)", pal.font_normal, toggle_colour, &p->from_annex,
                                  Take_Row_Field_Cell(editable));
    *y += step + (layout == PSF_LAYOUT_COMPACT ? 5 : 0);

    // The toggle locks the factor fields but not itself, as its own cell follows editable. Locked
    // rows turn blue in the wide layouts and stay black in the compact one.
    int enabled = editable && !p->from_annex;
    int row_colour = enabled || layout == PSF_LAYOUT_COMPACT ? pal.black : pal.blue;
    int long_labels = layout > 0;
    struct Row {
        double *value;
        const char *sub, *short_label, *long_label, *dots;
        // 1 for a row of the standard set shown with flags 0; gamma_M5 alone has 0.
        int std_row;
        // One bit in common with the flags is enough to show the row. Flags 0x40, for example,
        // give the rows M0, M2 and M6,ser.
        int bits;
    };
    const Row rows[] = {
        {&p->gamma_M0, "M0", "Querschnitte", "Beanspruchbarkeit von Querschnitten", ". . . . . . . . . . . . .", 1,
         0x154},
        {&p->gamma_M1, "M1", "Stabilität", "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, 1, 0x08},
        {&p->gamma_M2, "M2", "Verbindungsmittel", "Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .", 1,
         0x73},
        {&p->gamma_M3, "M3", "Schrauben (Kat. C)", "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr,
         1, 0x100},
        {&p->gamma_M3_ser, "M3,ser", "Schrauben (Kat. B)", "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)",
         nullptr, 1, 0x80},
        {&p->gamma_M4, "M4", "Injektionsschrauben", "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr,
         1, 0x20},
        {&p->gamma_M6_ser, "M6,ser", "Bolzen", "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", 1,
         0x40},
        {&p->gamma_M5, "M5", "", "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", 0, 0x1000},
        {&p->gamma_M7, "M7", "Vorspannung", "Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", 1,
         0x200},
        {&p->gamma_M_ser, "M,ser", "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
         ". . . . . . . . . . . . . . . . . . . . . . . . . .", 1, 0x400},
        {&p->gamma_M_fi, "M,fi", "Brandfall", "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", 1,
         0x800},
    };
    for (const Row &r : rows) {
        if (flags == 0 ? !r.std_row : !(flags & r.bits))
            continue;
        const char *label = long_labels ? r.long_label : r.short_label;
        (void)Add_Text_to_View_Area(area, x, *y, label, pal.font_normal, row_colour, 0);
        if (long_labels && r.dots)
            (void)Add_Text_to_View_Area(area, x + s - 10, *y, r.dots, pal.font_normal, pal.dark_grey, 1);
        add_symbol(area, x + s, *y, "└", x + s + 8, r.sub, row_colour);
        char row_name[80];
        // The buffer lives for one pass of the loop; that is enough because Accept_Mask_Value
        // keeps the name as a string of its own.
        std::snprintf(row_name, sizeof row_name, "Teilsicherheitsbeiwert %s", r.sub);
        Add_Refusing_Float(area, x + f, *y, r.value, "%6.2f", row_colour, Take_Row_Field_Cell(enabled), row_name);
        (void)Add_Text_to_View_Area(area, x + u, *y, "", pal.font_normal, row_colour, 0);
        *y += step;
    }
    (void)Take_Row_Field_Cell(editable);
}

void Reset_Material_Rows_State(void)
{
    plate_label_mode = PLATE_LABELS_LONG;
    plate_column = 110;
    // A field still on a sheet counts as unregistered from here on: a refused entry then gives 0
    // until its rows are built again.
    accepted.clear();
}
