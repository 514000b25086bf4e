// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"

// Answers view area calls with fixed values and keeps no variables at file level. The slot lookup
// gives null, creating or reserving an area gives -1 and adding an item gives 0, while setters,
// scrolling and deletion return at once. A caller can run through the whole sequence of creating
// an area, adding items and setting properties of the last item, but has to test the results and
// preset its output variables, because pointers passed in are neither read nor written.
ScrollableViewArea * View_Area_Slot([[maybe_unused]] int area)
{
    return nullptr;
}

// Agrees with View_Area_Slot: a number without a slot is not valid, and that includes the -1 of
// Add_View_Area_to_PS.
int View_Area_Valid([[maybe_unused]] int area)
{
    return 0;
}

int View_Area_Break_Setting()
{
    // The key setters further down have no influence on this or on the other three settings.
    return 0;
}

int View_Area_Ok_Setting()
{
    return 0;
}

int View_Area_Help_Setting()
{
    return 0;
}

int View_Area_Jump_Setting()
{
    return 0;
}

int View_Area_Any_Short_Key()
{
    return 0;
}

// The corners are not written, so a caller that clips or hit-tests with them must preset them, for
// example to an empty rectangle.
void View_Area_Screen_Rect([[maybe_unused]] int area, [[maybe_unused]] int *x1, [[maybe_unused]] int *y1, [[maybe_unused]] int *x2, [[maybe_unused]] int *y2)
{
    
}

int View_Area_Default_Background()
{
    // 0 here, but -1 from Get_View_Area_Background: comparing the two does not show whether a
    // background was changed.
    return 0;
}

int View_Area_Text_Width_In_Font([[maybe_unused]] const char *text, [[maybe_unused]] int font)
{
    // The text is not measured, so a long string gives 0 like an empty one; guard any division by
    // this width.
    return 0;
}

int View_Area_Item_Enabled([[maybe_unused]] const ViewAreaItem *item)
{
    // The item is not read, so null gives 0 as well.
    return 0;
}

int Add_View_Area_to_PS([[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int hslider, [[maybe_unused]] int vslider)
{
    // Test for a negative number: a plain truth test would take -1 for a usable area.
    return -1;
}

int Reserve_View_Area()
{
    // The same answer as from Add_View_Area_to_PS, so both ways to get an area can share one test.
    return -1;
}

// Uses the number as no index, so the -1 from Reserve_View_Area can be passed on without effect.
void Place_Reserved_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int hslider, [[maybe_unused]] int vslider)
{
    
}

void Set_View_Area_Background([[maybe_unused]] int area, [[maybe_unused]] int colour)
{
    
}

int Get_View_Area_Background([[maybe_unused]] int area)
{
    // The answer is -1 whatever was given to Set_View_Area_Background before.
    return -1;
}

void Set_View_Area_Frameflag([[maybe_unused]] int area, [[maybe_unused]] int flag)
{
    
}

void Set_View_Area_Activity([[maybe_unused]] int area, [[maybe_unused]] int flag)
{
    
}

void Update_View_Area([[maybe_unused]] int area)
{
    
}

void Clear_View_Area([[maybe_unused]] int area)
{
    
}

// Nothing is released: buffers and variables handed to the Add functions stay with the caller.
void Delete_View_Area([[maybe_unused]] int area)
{
    
}

void Delete_All_View_Areas()
{
    
}

void Reshape_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2)
{
    
}

void Set_View_Area_Scroll_Fraction([[maybe_unused]] int area, [[maybe_unused]] double fx, [[maybe_unused]] double fy)
{
    
}

// fx and fy keep their contents, so code that saves a scroll position here and restores it later
// needs initialised variables.
void Get_View_Area_Scroll_Fraction([[maybe_unused]] int area, [[maybe_unused]] double *fx, [[maybe_unused]] double *fy)
{
    
}

// The distances are passed by pointer, yet both still hold the requested values on return.
void Scroll_View_Area_By([[maybe_unused]] int area, [[maybe_unused]] int *dx, [[maybe_unused]] int *dy)
{
    
}

void Scroll_View_Area_to_Rect([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2)
{
    
}

void Get_View_Area_Origin([[maybe_unused]] int area, [[maybe_unused]] int *x, [[maybe_unused]] int *y)
{
    
}

void Save_View_Area_Origin([[maybe_unused]] int area)
{
    
}

void Get_View_Area_Position([[maybe_unused]] int area, [[maybe_unused]] int *x, [[maybe_unused]] int *y)
{
    
}

// With w and h preset to 0, the caller sees an empty area.
void Get_View_Area_Size([[maybe_unused]] int area, [[maybe_unused]] int *w, [[maybe_unused]] int *h)
{
    
}

void Get_View_Area_Extent([[maybe_unused]] int area, [[maybe_unused]] int *w, [[maybe_unused]] int *h)
{
    
}

int Get_View_Area_Dropped_Items([[maybe_unused]] int area)
{
    // Not a way to find out whether an item was taken; the results of the Add functions tell that.
    return 0;
}

void Set_View_Area_Key_Breaks_Hover([[maybe_unused]] int area, [[maybe_unused]] int flag)
{
    
}

void Set_View_Area_Right_Breaks_Hover([[maybe_unused]] int area, [[maybe_unused]] int flag)
{
    
}

// The address is not kept and the variable behind it does not change.
void Set_View_Area_Hover_Stop_Flag([[maybe_unused]] int area, [[maybe_unused]] int *flag)
{
    
}

void Set_View_Area_Hover_Zone([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2)
{
    
}

// target keeps its value, because neither the pointer nor the value to store is remembered.
void Set_View_Area_Break_Key([[maybe_unused]] int area, [[maybe_unused]] int value, [[maybe_unused]] int *target)
{
    
}

void Set_View_Area_Ok_Key([[maybe_unused]] int area, [[maybe_unused]] int value, [[maybe_unused]] int *target)
{
    
}

void Set_View_Area_Help_Key([[maybe_unused]] int area, [[maybe_unused]] int value, [[maybe_unused]] int *target)
{
    
}

int Add_Text_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *text, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int align)
{
    // 0 means the text was not taken. The pointer is not kept, so the string is not needed after
    // the call.
    return 0;
}

int Add_Line_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int colour)
{
    return 0;
}

int Add_Bitmap_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] const char *file, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int colour)
{
    return 0;
}

int Add_Drawn_Box_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] void *user, [[maybe_unused]] ViewAreaDrawFct draw)
{
    // draw is not called and user is not kept, so the data behind it remains the caller's to
    // release.
    return 0;
}

int Add_Mask_Icon_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const ViewAreaMask *mask, [[maybe_unused]] int colour)
{
    return 0;
}

int Add_Rotated_Text_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *text, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int angle)
{
    return 0;
}

int Add_Toggle_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *label, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int *value, [[maybe_unused]] int *enable)
{
    // *value is neither read nor brought to 0 or 1; it stays exactly as the caller set it.
    return 0;
}

int Add_Option_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *label, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int value, [[maybe_unused]] int *target, [[maybe_unused]] int *enable)
{
    // *target is not preset to value, so the caller has to choose the starting option itself.
    return 0;
}

int Add_Selectable_Label_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *label, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int align, [[maybe_unused]] int highlight, [[maybe_unused]] int value, [[maybe_unused]] int *target)
{
    return 0;
}

int Add_Float_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] double *value, [[maybe_unused]] const char *format, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int *enable)
{
    // No number is formatted, hence format is not checked against the type of value.
    return 0;
}

int Add_Filled_Rect_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int colour)
{
    return 0;
}

int Add_Hot_Zone_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int value, [[maybe_unused]] int *target)
{
    return 0;
}

int Add_Mark_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int id)
{
    // No mark is recorded, so cutting at the same id later removes nothing.
    return 0;
}

int Add_Image_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int image, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int colour)
{
    return 0;
}

int Add_Text_Field_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] char *buffer, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int *enable)
{
    return 0;
}

int Add_Choice_List_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const ChoiceListEntry *entries, [[maybe_unused]] int font, [[maybe_unused]] int width, [[maybe_unused]] int count, [[maybe_unused]] int *index, [[maybe_unused]] int *enable)
{
    // *index is not limited to count: with 3 entries and an index of 7, it is still 7 afterwards.
    return 0;
}

int Add_Picture_List_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] const char *strip, [[maybe_unused]] int width, [[maybe_unused]] int height, [[maybe_unused]] int count, [[maybe_unused]] int spare, [[maybe_unused]] int *index, [[maybe_unused]] int *enable)
{
    return 0;
}

int Add_Bitmap_Button_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int y, [[maybe_unused]] int width, [[maybe_unused]] int height, [[maybe_unused]] const char *strip, [[maybe_unused]] int offset, [[maybe_unused]] int transparent, [[maybe_unused]] int cursor, [[maybe_unused]] const char *tooltip, [[maybe_unused]] int result, [[maybe_unused]] int *target, [[maybe_unused]] int *enable)
{
    // Most parameters are plain ints, so the compiler does not notice when two are swapped;
    // compare each call with this order.
    return 0;
}

int Add_Text_Area_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] char *buffer, [[maybe_unused]] int size, [[maybe_unused]] int text_colour, [[maybe_unused]] int background, [[maybe_unused]] int frame, [[maybe_unused]] int *enable)
{
    // Neither the contents nor the terminator of buffer is touched, whatever size says.
    return 0;
}

// Like its neighbours, this takes an area but no item number, so the order of calls is what ties
// it to an item.
void Set_Last_Item_Bitmap_Fixed([[maybe_unused]] int area)
{
    
}

void Set_Last_Item_Images([[maybe_unused]] int area, [[maybe_unused]] int on_image, [[maybe_unused]] int off_image)
{
    
}

void Set_Last_Item_Cursor([[maybe_unused]] int area, [[maybe_unused]] int cursor)
{
    
}

void Set_Last_Item_Tooltip([[maybe_unused]] int area, [[maybe_unused]] const char *text, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int flag)
{
    
}

void Set_Last_Item_Text_Length([[maybe_unused]] int area, [[maybe_unused]] int n)
{
    
}

void Set_Last_Item_Disabled_Text([[maybe_unused]] int area, [[maybe_unused]] const char *text)
{
    
}

// The callback is not stored or called, so code in it must not be relied on to run.
void Set_Last_Item_Callback([[maybe_unused]] int area, [[maybe_unused]] ViewAreaChangeFct callback)
{
    
}

void Set_Last_Text_Area_Font([[maybe_unused]] int area, [[maybe_unused]] int font)
{
    
}

void Cut_View_Area_at_Mark([[maybe_unused]] int area, [[maybe_unused]] int id)
{
    
}

// With no variables at file level to clear, this can be called at any time and repeatedly.
void Reset_View_Area_State()
{
    
}
