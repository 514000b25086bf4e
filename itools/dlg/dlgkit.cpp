// Dialog kit: reset of all its modules.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgkit.h"

void Reset_Dialog_Kit(void)
{
    Reset_Dialog_Runner_State();
    Reset_Dialog_Button_State();
    Reset_Dialog_Hover_State();
    Reset_Dialog_Draw_State();
    Reset_Dialog_Field_State();
    Reset_Dialog_Text_State();
    Reset_Dialog_Kit_State();
    Reset_Dialog_Port_State();
}
