// The options word of a check from the kind and the first three int values
// of a check-data record.
#pragma once
#include <cstdint>

struct NchwdataRecord;
struct NchwdataHolder;

int Get_Nchw_Check_Kind_Flags(const NchwdataRecord *record);
int Get_Object_Nchw_Check_Kind_Flags(const NchwdataHolder *object);
// Low 32 bits the flag word, high 32 bits the second options word.
std::uint64_t Get_Nchw_Check_Kind_Flags_214(const NchwdataRecord *record);
std::uint64_t Get_Object_Nchw_Check_Kind_Flags_214(const NchwdataHolder *object);
