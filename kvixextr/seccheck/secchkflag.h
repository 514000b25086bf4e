// Options words of a section check from the check-data record of a member
// or a check object: its kind tells steel (211 to 214, EN 1993) from
// aluminium (261, 262, 264, EN 1999), its first three int values switch the
// bits 16 to 18 of the first options word (secmethod.h), and kind 214 allows
// the fire situation (bit 16 of the second options word).
#pragma once
#include <cstdint>

struct NchwdataRecord;
struct NchwdataHolder;

// The first options word: code set 1 or 2 in the low 16 bits; bit 16 for the
// kinds 212 to 214, 262 and 264, and for 211 and 261 when the first int
// value is nonzero; bit 17 when the second, bit 18 when the third int value
// is nonzero. 0 without record and for any other kind.
int Get_Nchw_Check_Kind_Flags(const NchwdataRecord *record);
// The same for the record attached to the object; 0 without object or record.
int Get_Object_Nchw_Check_Kind_Flags(const NchwdataHolder *object);
// Both options words: the first in the low 32 bits, the second (0x10000 for
// kind 214, else 0) in the high 32 bits.
uint64_t Get_Nchw_Check_Kind_Flags_214(const NchwdataRecord *record);
uint64_t Get_Object_Nchw_Check_Kind_Flags_214(const NchwdataHolder *object);
