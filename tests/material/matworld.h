// The state every material test starts from: a fresh run (Reset_All_State)
// with the echo of messages off and the German national-annex set in force.
#pragma once
#include "host/hostmsg.h"
#include "material/gammam.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"

inline void Reset_Material_World()
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Set_NAD_By_Name(NAD_NAME_GERMAN);
}

// A partial-factor record of its own, not following the annex:
// gamma_M0 = 1.0, gamma_M2 = 1.25, gamma_M7 = 1.1, the others 0.
inline void Init_Basic_Partial_Factors(PartialFactorRecord *psf)
{
    Init_Partial_Factors(psf);
    psf->from_annex = 0;
    psf->gamma_M0 = 1.0;
    psf->gamma_M2 = 1.25;
    psf->gamma_M7 = 1.1;
}
