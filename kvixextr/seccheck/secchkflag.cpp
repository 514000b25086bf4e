// Options words of a section check from a check-data record.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secchkflag.h"

#include "kvixextr/dwqb/dwqbnchw.h"

int Get_Nchw_Check_Kind_Flags(const NchwdataRecord *record)
{
    if (!record)
        return 0;
    const int n = record->ints ? record->n_ints : 0;
    const int *v = record->ints;
    int word;
    switch (record->id) {
    case 211:
    case 261:
        word = record->id == 211 ? 1 : 2;
        if (n >= 1 && v[0] != 0)
            word |= 0x10000;
        break;
    case 212:
    case 213:
    case 214:
        word = 0x10001;
        break;
    case 262:
    case 264:
        word = 0x10002;
        break;
    default:
        return 0;
    }
    if (n >= 2 && v[1] != 0)
        word |= 0x20000;
    if (n >= 3 && v[2] != 0)
        word |= 0x40000;
    return word;
}

int Get_Object_Nchw_Check_Kind_Flags(const NchwdataHolder *object)
{
    return object ? Get_Nchw_Check_Kind_Flags(Get_Nchwdata(object)) : 0;
}

uint64_t Get_Nchw_Check_Kind_Flags_214(const NchwdataRecord *record)
{
    const uint64_t first = static_cast<uint32_t>(Get_Nchw_Check_Kind_Flags(record));
    const uint64_t second = record && record->id == 214 ? 0x10000u : 0u;
    return first | (second << 32);
}

uint64_t Get_Object_Nchw_Check_Kind_Flags_214(const NchwdataHolder *object)
{
    return object ? Get_Nchw_Check_Kind_Flags_214(Get_Nchwdata(object)) : 0;
}
