// The state every material test starts from: a fresh run (Reset_All_State)
// with the echo of messages off and the German national-annex set in force.
#pragma once
#include "host/hostmsg.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"

inline void Reset_Material_World()
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Set_NAD_By_Name(NAD_NAME_GERMAN);
}
