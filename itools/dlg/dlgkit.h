// Dialog kit: the whole kit in one include, and its reset.
#pragma once

#include "itools/dlg/dlgbutton.h"
#include "itools/dlg/dlgdraw.h"
#include "itools/dlg/dlgfield.h"
#include "itools/dlg/dlghover.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgrun.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgtext.h"

// Every module of the kit back to its start (the view-area port removed).
void Reset_Dialog_Kit(void);
