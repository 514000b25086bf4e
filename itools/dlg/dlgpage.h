// Dialog kit: the initialisers of the dialog records, the operations a
// page's callbacks use on the innermost open dialog (page kinds, the current
// page, requests to leave, confirm or rebuild, the sheet corner, the
// mouse-to-button flag), the application of the bindings of all open levels,
// and the two runners of dialogs with several pages shown as a register.
//
// The page operations act on the innermost open dialog; without one they do
// nothing (readers return -1).
#pragma once
#include "itools/dlg/dlgrun.h"

// Page kinds beyond the normal one (any other value).
enum {
    DIALOG_PAGE_ABSENT = -2, // no tab, no area
    DIALOG_PAGE_GREYED = 0,  // a greyed tab that cannot become current
};

enum {
    DIALOG_CODE_REGISTER = 1000, // + page: the page's register member
    SIMPLE_DIALOG_LEAVE = 1,
    SIMPLE_DIALOG_CONFIRM = 2,
    SIMPLE_DIALOG_SHEET = 140,
};

DialogFrame *Init_Dialog_Frame(DialogFrame *f);
void Init_Dialog_Pages(int n, DialogPage *pages);
void Set_Dialog_Page_Kind(int page, int kind);
int Get_Dialog_Page_Kind(int page);
void Select_Dialog_Page(int page);
int Get_Dialog_Page(void);
void Set_Dialog_Page_Table_Shown(int page, int flag);
int Apply_All_Dialog_Bindings(void);
void Get_Dialog_Sheet_Corner(int *x, int *y);
void Request_Dialog_Leave(void);
void Request_Dialog_Confirm(void);
void Request_Dialog_Refill(void);
void Set_Dialog_Mouse_To_Button(int flag);
void Enable_Dialog_Mouse_To_Button(void);
void Disable_Dialog_Mouse_To_Button(void);
// 1 confirmed, 0 left; 0 at once when n < 1.
int Run_Dialog_Pages(DialogFrame *f, int n, DialogPage *pages);
int Run_Simple_Dialog_Pages(int content_height, int content_width, const char *title, int n, DialogPage *pages,
                            DialogStatusFct status, const char *help_topic);

// The register of the innermost dialog (-1 without one), for tests and
// front ends.
int Get_Dialog_Register(void);
void Reset_Dialog_Page_State(void);
