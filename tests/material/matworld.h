// The state every material test starts from: no open paragraph and the
// default paragraph format, no messages and no echo of them, interactive
// mode, and the German national-annex set.
#pragma once
#include "host/hostmsg.h"
#include "itools/ioliwrt.h"
#include "nad/nadset.h"

inline void Reset_Material_World()
{
    End_OLI_Para(nullptr);
    Reset_OLI_Para_Format();
    Host_Clear_Messages();
    Host_Set_Message_Echo(0);
    Host_Set_Refresh_Mode(0);
    Set_NAD_By_Name(NAD_NAME_GERMAN);
}
