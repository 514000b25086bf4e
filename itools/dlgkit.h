// Dialog kit: the whole kit in one include, and its reset.
#pragma once

#include "itools/dlgbutton.h"
#include "itools/dlgdraw.h"
#include "itools/dlgfield.h"
#include "itools/dlghover.h"
#include "itools/dlgport.h"
#include "itools/dlgrun.h"
#include "itools/dlgstate.h"
#include "itools/dlgtext.h"

// Every module of the kit back to its start (the view-area port removed).
void Reset_Dialog_Kit(void);
