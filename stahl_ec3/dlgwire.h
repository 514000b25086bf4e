// Wires the dialog kit of the tools library to the view areas of the sheet
// widgets (the two sit side by side on one layer and do not include each
// other; this layer sees both).
#pragma once

// Installs the view areas as the dialog kit's port (dlgport.h), with no
// change callback kept from before. Reset_All_State calls it after the kit's
// reset.
void Install_Dialog_View_Area_Port(void);
