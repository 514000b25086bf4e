// Options words from the kind and the int values of a check-data record.
#include "kvixextr/seccheck/secchkflag.h"

#include <gtest/gtest.h>

#include "kvixextr/dwqb/dwqbnchw.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secchkflag_test { namespace {

namespace {

// One row of the table: the record to build and the words expected from it. A nonzero value at
// index i adds bit 16 + i, so {5, 0, 7} under kind 211 gives 0x1 + 0x10000 + 0x40000 = 0x50001.
struct KindCase {
    int kind;
    // Count of values the record holds; entries of v from this index on are never copied into it.
    int n;
    int v[3];
    int flags;
    // Expected upper 32 bits of the 64-bit result, nonzero here only for kind 214.
    uint64_t second;
};

TEST(CheckKindFlags, KindsAndIntValues)
{
    const KindCase cases[] = {
        {211, 0, {0, 0, 0}, 0x1, 0},          {211, 1, {0, 0, 0}, 0x1, 0},
        {211, 3, {5, 0, 7}, 0x50001, 0},      {211, 2, {1, 1, 1}, 0x30001, 0},  // the third value is not there
        {212, 0, {0, 0, 0}, 0x10001, 0},      {213, 3, {0, 2, 0}, 0x30001, 0},
        {214, 0, {0, 0, 0}, 0x10001, 0x10000}, {214, 3, {0, 0, 1}, 0x50001, 0x10000},
        {261, 0, {0, 0, 0}, 0x2, 0},          {261, 1, {-1, 0, 0}, 0x10002, 0},
        {262, 0, {0, 0, 0}, 0x10002, 0},      {264, 3, {0, 1, 1}, 0x70002, 0},
        {263, 3, {1, 1, 1}, 0, 0},            {210, 0, {0, 0, 0}, 0, 0},
        {215, 3, {1, 1, 1}, 0, 0},
    };
    for (const KindCase &c : cases) {
        NchwdataRecord *r = New_Nchwdata(c.kind, 3, c.n, nullptr);
        ASSERT_NE(r, nullptr);
        for (int i = 0; i < c.n; i++)
            r->ints[i] = c.v[i];
        NchwdataHolder object{r};
        EXPECT_EQ(Get_Nchw_Check_Kind_Flags(r), c.flags) << c.kind;
        EXPECT_EQ(Get_Object_Nchw_Check_Kind_Flags(&object), c.flags) << c.kind;
        // The cast through uint32_t keeps a negative int from sign-extending into the upper half.
        // Kind 214 without values gives 0x0001000000010001.
        const uint64_t both = (uint64_t)(uint32_t)c.flags | (c.second << 32);
        EXPECT_EQ(Get_Nchw_Check_Kind_Flags_214(r), both) << c.kind;
        EXPECT_EQ(Get_Object_Nchw_Check_Kind_Flags_214(&object), both) << c.kind;
        // The checks above are EXPECT, so a mismatch still reaches this release.
        Free_Nchwdata(r);
    }
}

TEST(CheckKindFlags, NoRecordOrObject)
{
    // A holder without a record is a separate case from a null holder.
    NchwdataHolder empty{nullptr};
    EXPECT_EQ(Get_Nchw_Check_Kind_Flags(nullptr), 0);
    EXPECT_EQ(Get_Object_Nchw_Check_Kind_Flags(nullptr), 0);
    EXPECT_EQ(Get_Object_Nchw_Check_Kind_Flags(&empty), 0);
    EXPECT_EQ(Get_Nchw_Check_Kind_Flags_214(nullptr), 0u);
    EXPECT_EQ(Get_Object_Nchw_Check_Kind_Flags_214(&empty), 0u);
}

} // namespace

} } // namespace secchkflag_test
