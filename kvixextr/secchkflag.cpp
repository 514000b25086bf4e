// Check-data kind flags (not yet built: no options word).
#include "kvixextr/secchkflag.h"

int Get_Nchw_Check_Kind_Flags(const NchwdataRecord *)
{
    return 0;
}

int Get_Object_Nchw_Check_Kind_Flags(const NchwdataHolder *)
{
    return 0;
}

std::uint64_t Get_Nchw_Check_Kind_Flags_214(const NchwdataRecord *)
{
    return 0;
}

std::uint64_t Get_Object_Nchw_Check_Kind_Flags_214(const NchwdataHolder *)
{
    return 0;
}
