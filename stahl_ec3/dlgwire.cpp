// Wires the dialog kit to the view areas and their row tables.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "stahl_ec3/dlgwire.h"

#include <cstddef>

#include "itools/dlg/dlgport.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"

// Fills one table of function pointers through which the dialog kit reaches the view areas, and
// hands it over in a single call at the end. Entries whose signatures already match are assigned
// directly; the others go through small lambdas that drop a result, supply one or convert a type.
// The only state kept here is the number-field callback, which one entry stores and a static
// adapter calls later. The assertion guards the pointer cast in the choice-list entry: if size or
// offsets differed, the build stops instead of texts and colours being read from wrong places.
static_assert(sizeof(DialogChoiceEntry) == sizeof(ChoiceListEntry) &&
                  offsetof(DialogChoiceEntry, colour) == offsetof(ChoiceListEntry, colour) &&
                  offsetof(DialogChoiceEntry, text) == offsetof(ChoiceListEntry, text),
              "the dialog kit's choice entries are the view area's");

// The change callback of the last number field the kit gave one (the kit's
// only such callback keeps its own bindings).
static DialogFloatChangeFct float_callback = nullptr;

// Adapter between the two callback forms: the view area passes an int and the number, the kit's
// function takes only the number. The int is dropped, and the pointer is passed on as it is, so
// the kit's function works on the same double.
static void float_changed(int, double *number)
{
    // Null after an installation until a callback is set, and also when the kit passes null; a
    // change then calls nothing.
    if (float_callback)
        float_callback(number);
}

// Installing again also forgets the number-field callback, so a field still bound to the adapter
// calls nothing until a new one is set.
void Install_Dialog_View_Area_Port(void)
{
    float_callback = nullptr;
    // The empty braces zero the table, so an entry not assigned below is null rather than
    // indeterminate.
    DialogViewAreaPort p{};
    p.add_view_area = Add_View_Area_to_PS;
    p.clear_view_area = Clear_View_Area;
    p.delete_view_area = Delete_View_Area;
    p.set_activity = Set_View_Area_Activity;
    // The kit's entry returns an int, so this one reports a constant 1, whatever the update did.
    p.update_view_area = [](int area) {
        Update_View_Area(area);
        return 1;
    };
    p.edit_view_area = Edit_View_Area;
    p.set_scroll_fraction = Set_View_Area_Scroll_Fraction;
    p.get_origin = Get_View_Area_Origin;
    // One kit call is answered by two view area calls: the first fills cw and ch, the second vw
    // and vh.
    p.get_extent = [](int area, int *cw, int *ch, int *vw, int *vh) {
        Get_View_Area_Extent(area, cw, ch);
        Get_View_Area_Size(area, vw, vh);
    };
    p.add_text = [](int area, int x, int y, const char *text, int font, int colour, int right) {
        (void)Add_Text_to_View_Area(area, x, y, text, font, colour, right); // a dropped item is counted by the area
    };
    p.add_line = [](int area, int x1, int y1, int x2, int y2, int colour) {
        (void)Add_Line_to_View_Area(area, x1, y1, x2, y2, colour);
    };
    p.add_filled_rect = [](int area, int x1, int y1, int x2, int y2, int colour) {
        (void)Add_Filled_Rect_to_View_Area(area, x1, y1, x2, y2, colour);
    };
    p.add_bitmap = [](int area, const char *file, int x1, int y1, int x2, int y2, int colour) {
        (void)Add_Bitmap_to_View_Area(area, file, x1, y1, x2, y2, colour);
    };
    p.add_drawn_box = [](int area, int x1, int y1, int x2, int y2, void *user, DialogDrawBoxFct fct) {
        (void)Add_Drawn_Box_to_View_Area(area, x1, y1, x2, y2, user, fct);
    };
    p.add_toggle = [](int area, int x, int y, const char *label, int font, int colour, int *value, int *enable) {
        (void)Add_Toggle_to_View_Area(area, x, y, label, font, colour, value, enable);
    };
    p.add_option = [](int area, int x, int y, const char *label, int font, int colour, int value, int *selected,
                      int *enable) {
        (void)Add_Option_to_View_Area(area, x, y, label, font, colour, value, selected, enable);
    };
    p.add_float = [](int area, int x, int y, double *value, const char *format, int font, int colour, int *enable) {
        (void)Add_Float_to_View_Area(area, x, y, value, format, font, colour, enable);
    };
    p.add_text_field = [](int area, int x, int y, char *buffer, int font, int colour, int *enable) {
        (void)Add_Text_Field_to_View_Area(area, x, y, buffer, font, colour, enable);
    };
    p.set_last_text_length = Set_Last_Item_Text_Length;
    // The array is passed on without conversion or copying, which is valid only while both entry
    // types share the layout asserted above.
    p.add_choice_list = [](int area, int x, int y, const DialogChoiceEntry *entries, int font, int width, int count,
                           int *selected, int *enable) {
        (void)Add_Choice_List_to_View_Area(area, x, y, reinterpret_cast<const ChoiceListEntry *>(entries), font, width,
                                           count, selected, enable);
    };
    p.add_hot_zone = [](int area, int x1, int y1, int x2, int y2, int value, int *target) {
        (void)Add_Hot_Zone_to_View_Area(area, x1, y1, x2, y2, value, target);
    };
    p.set_last_cursor = Set_Last_Item_Cursor;
    p.add_bitmap_button = [](int area, int x, int y, int width, int height, const char *strip, int offset,
                             int background, int cursor, const char *tooltip, int value, int *target, int *enable) {
        (void)Add_Bitmap_Button_to_View_Area(area, x, y, width, height, strip, offset, background, cursor, tooltip,
                                             value, target, enable);
    };
    // The kit's function is stored before the adapter is attached, so the adapter never runs with
    // the previous one for this field. There is one slot for all areas: after setting A and then
    // B, a change in either field calls B.
    p.set_last_float_callback = [](int area, DialogFloatChangeFct fct) {
        float_callback = fct;
        Set_Last_Item_Callback(area, float_changed);
    };
    p.draw_text_box = Draw_Text_Box;
    p.create_row_table = Create_Row_Table;
    p.show_row_table = Show_Row_Table;
    p.edit_row_table = Edit_Row_Table;
    p.delete_row_tables = Delete_Row_Tables_of_View_Area;
    Set_Dialog_View_Area_Port(&p);
}
