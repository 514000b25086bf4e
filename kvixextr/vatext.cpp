// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"
#include "kvixextr/vatext.h"

// Offers no editing state: creating one and asking for the edited one both give null, and the
// functions that take a state do not dereference it. That lets a null from here travel through
// drawing, key handling and freeing without effect.
TextAreaState * New_Text_Area_State([[maybe_unused]] char *buffer, [[maybe_unused]] int size)
{
    return nullptr;
}

// Nothing is released, so the text buffer stays with the caller.
void Free_Text_Area_State([[maybe_unused]] TextAreaState *st)
{
    
}

void Draw_Text_Area_Text([[maybe_unused]] ViewAreaItem *item, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2)
{
    
}

int Edit_Text_Area([[maybe_unused]] int area, [[maybe_unused]] ViewAreaItem *item)
{
    // The item and its text are unchanged when this returns.
    return 0;
}

TextAreaState * Edited_Text_Area()
{
    return nullptr;
}

void Erase_Text_Area_Caret([[maybe_unused]] TextAreaState *st)
{
    
}

void Draw_Text_Area_Caret([[maybe_unused]] TextAreaState *st)
{
    
}

void Scroll_Text_Area_to_Caret([[maybe_unused]] TextAreaState *st)
{
    
}

void Place_Text_Area_Caret_at_Mouse([[maybe_unused]] TextAreaState *st)
{
    
}

void Move_Text_Area_Caret([[maybe_unused]] TextAreaState *st, [[maybe_unused]] int chars, [[maybe_unused]] int lines)
{
    
}

void Clear_Text_Area_Selection([[maybe_unused]] TextAreaState *st)
{
    
}

// The selected text stays in the buffer, so a following insert does not replace it.
void Delete_Text_Area_Selection([[maybe_unused]] TextAreaState *st)
{
    
}

void Insert_Text_Area_Char([[maybe_unused]] int c, [[maybe_unused]] TextAreaState *st)
{
    
}

// The range from start to end is not read, so null pointers are accepted.
void Copy_Text_Area_Selection([[maybe_unused]] const char *start, [[maybe_unused]] const char *end)
{
    
}

void Insert_Special_Character()
{
    
}

void Draw_Text_Area_Bars([[maybe_unused]] TextAreaState *st)
{
    
}

int Text_Area_Caret_Line([[maybe_unused]] const TextAreaState *st)
{
    // The same 0 comes back for a null state.
    return 0;
}

void Text_Area_Key([[maybe_unused]] TextAreaState *st, [[maybe_unused]] int key)
{
    
}

void Reset_View_Area_Text_State()
{
    
}
