// Callback table for outside results, the section-input cache key, and the
// check-data container.
#include <gtest/gtest.h>

#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbnchw.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbops_test { namespace {

namespace {

// Exercises three pieces of shared plumbing through fakes that count or fail on demand. In the
// first test the log travels as the table's user pointer, so computed and released results can be
// counted while one cached result changes. The key tests compare and deep-copy input keys, then
// invalidate the stored one, and the last test checks how a container divides its data block. The
// model, its header, the installed table and the allocation failure setting are global, so tests
// put them back before they end.
struct OpsLog {
    // next starts at 5 because 0 is the answer for a failure, and no compute here returns the 0
    // that last_released starts with.
    int computes = 0, releases = 0, last_released = 0, next = 5;
};

// Ignores the key, so the returned number shows only when a compute ran, not for which key.
static int ops_compute(const double *, void *u)
{
    OpsLog *l = static_cast<OpsLog *>(u);
    l->computes++;
    return l->next;
}

static void ops_release(int r, void *u)
{
    OpsLog *l = static_cast<OpsLog *>(u);
    l->releases++;
    l->last_released = r;
}

// The cache holds one key with its result, and a failure is held just like a success. k1 therefore
// stays 0 after the table arrives and is computed only once k2 has taken its place.
TEST(DwqbOps, ResultsAreCachedByKey)
{
    Reset_DWQB_Model();
    DWQB_Header.settings = 0x1000;
    // k1b lies 1e-9 from k1, inside the 1e-8 tolerance; k2 lies 1e-5 away, outside it.
    const double k1 = 1.0, k1b = 1.000000001, k2 = 1.00001;
    // Without a table every request answers 0, at once for the same key.
    ASSERT_EQ(Get_DWQB_Ops(), nullptr);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k1), 0);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k1), 0);
    EXPECT_EQ(Call_DWQB_Ops_Evaluate(1, nullptr, nullptr, nullptr, nullptr, nullptr), 0);

    OpsLog log;
    DwqbOps ops = {ops_compute, nullptr, ops_release, &log};
    EXPECT_EQ(Set_DWQB_Ops(&ops), nullptr);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k1), 0);  // the failure for this key stays
    EXPECT_EQ(log.computes, 0);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k2), 5);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k2), 5);
    EXPECT_EQ(log.computes, 1);
    EXPECT_EQ(Get_DWQB_Ops_Result(), 5);
    log.next = 6;
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k1), 6);  // new key: old result released
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(log.last_released, 5);
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k1b), 6);  // within 1e-8: the same key
    EXPECT_EQ(log.computes, 2);
    EXPECT_EQ(Calc_DWQB_Ops_Result(nullptr), 0);
    DWQB_Header.settings = 0;
    EXPECT_EQ(Calc_DWQB_Ops_Result(&k2), 0);  // line mode
    EXPECT_EQ(Get_DWQB_Ops_Result(), 0);
    DWQB_Header.settings = 0x1000;
    Reset_DWQB_Model();  // releases the result
    EXPECT_EQ(log.releases, 2);
    EXPECT_EQ(log.last_released, 6);
    // Set again so that the 0 below comes from the dropped result and not from line mode.
    DWQB_Header.settings = 0x1000;
    EXPECT_EQ(Get_DWQB_Ops_Result(), 0);
    // Setting a table returns the previous one. ops and log are locals, so the table must be taken
    // out before they go out of scope.
    EXPECT_EQ(Set_DWQB_Ops(nullptr), &ops);
    DWQB_Header.settings = 0;
}

static DwqbInputKey key_with(int kind, const char *name)
{
    DwqbInputKey k;
    Init_DWQB_Input(&k);
    k.kind = kind;
    // strncpy pads short names with zeros; a name filling the array would depend on
    // Init_DWQB_Input for its last byte.
    std::strncpy(k.name, name, sizeof k.name - 1);
    return k;
}

TEST(DwqbOps, KeysCompareFieldByField)
{
    DwqbInputKey a = key_with(3, "HEB 200"), b = key_with(3, "HEB 200");
    // Different bytes in the padding between fields do not matter.
    std::memset(&b, 0xAB, sizeof b);
    // data_capacity keeps the 0xAB pattern, so equality also shows that it is not compared. b must
    // not be copied into or freed in this state.
    b.kind = 3;
    b.profile_record = 0;
    b.placement_flag = 0;
    std::memset(b.params, 0, sizeof b.params);
    std::memset(b.placement, 0, sizeof b.placement);
    std::memset(b.name, 0, sizeof b.name);
    std::strcpy(b.name, "HEB 200");
    b.turn_mark = ' ';
    b.data_length = 0;
    b.data = reinterpret_cast<unsigned char *>(&a);  // differs, but length 0
    EXPECT_EQ(Compare_DWQB_Input(&a, &b), 0);

    struct Case {
        void (*change)(DwqbInputKey *);
    } changes[] = {
        {[](DwqbInputKey *k) { k->kind = 4; }},
        {[](DwqbInputKey *k) { k->profile_record = 12; }},
        {[](DwqbInputKey *k) { k->params[35] = 0.5f; }},
        {[](DwqbInputKey *k) { k->placement[2] = 0.1; }},
        {[](DwqbInputKey *k) { k->name[6] = '1'; }},
        {[](DwqbInputKey *k) { k->turn_mark = '-'; }},
        {[](DwqbInputKey *k) { k->data_length = 1; }},
    };
    // Each case alters one field, so a comparison that skipped it would return 0 here.
    for (const Case &c : changes) {
        DwqbInputKey x = key_with(3, "HEB 200");
        c.change(&x);
        EXPECT_NE(Compare_DWQB_Input(&a, &x), 0);
        EXPECT_EQ(Compare_DWQB_Input(&a, &x), -Compare_DWQB_Input(&x, &a));
    }
    EXPECT_EQ(Compare_DWQB_Input(&a, nullptr), 1);
    EXPECT_EQ(Compare_DWQB_Input(nullptr, &a), -1);
    EXPECT_EQ(Compare_DWQB_Input(nullptr, nullptr), 0);
}

TEST(DwqbOps, CopiesGrowTheDataBlock)
{
    unsigned char big[500], small[100];
    // Values wrap at 256: big[499] is 243, so writing 0 there later is a real change.
    for (int i = 0; i < 500; i++) big[i] = static_cast<unsigned char>(i);
    std::memset(small, 7, sizeof small);
    DwqbInputKey src = key_with(99, "import"), dst = key_with(1, "x");
    src.data = big;
    src.data_length = 500;
    // A target that already holds a copy of 100 bytes.
    DwqbInputKey hundred = key_with(1, "x");
    // Borrows a stack array, as src does; only dst owns its block and may be passed to
    // Free_DWQB_Input.
    hundred.data = small;
    hundred.data_length = 100;
    ASSERT_EQ(Copy_DWQB_Input(&dst, &hundred), 1);
    EXPECT_EQ(dst.data_capacity, 100);
    ASSERT_EQ(Copy_DWQB_Input(&dst, &src), 1);
    EXPECT_EQ(dst.data_capacity, 500);
    EXPECT_EQ(Compare_DWQB_Input(&dst, &src), 0);
    // Changing the source after the copy proves that dst holds its own bytes.
    big[499] = 0;
    EXPECT_NE(Compare_DWQB_Input(&dst, &src), 0);

    // 0 fails the very next allocation and -1 turns failures off. The checks between are EXPECT,
    // so a failed one still reaches the reset.
    Vyr_Set_Alloc_Failure(0);
    DwqbInputKey fresh = key_with(0, "");
    EXPECT_EQ(Copy_DWQB_Input(&fresh, &src), 0);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(fresh.data_length, 0);
    EXPECT_EQ(Copy_DWQB_Input(nullptr, &src), 0);

    Free_DWQB_Input(&dst);
    EXPECT_EQ(dst.data, nullptr);
    EXPECT_EQ(dst.data_capacity, 0);

    DwqbInputKey *stored = Get_DWQB_Stored_Input();
    // A valid kind first, so the invalid one below can only come from the invalidation.
    stored->kind = 3;
    Invalidate_Section_Values_Cache();
    EXPECT_EQ(stored->kind, DWQB_KEY_INVALID);
}

// The third int is the item count that New_Nchwdata picks up through source_of.
static int source_record[3] = {0, 0, 4};

static const void *source_of(int id)
{
    return id == 7 ? source_record : nullptr;
}

TEST(DwqbNchw, ContainerLayout)
{
    NchwdataRecord *r = New_Nchwdata(7, 2, 3, source_of);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->source, source_record);
    EXPECT_EQ(Get_Nchwdata_Item_Count(r), 4);
    // One block holds the doubles, then the ints, then one int per item. With 8-byte doubles and
    // 4-byte ints, ints starts at byte 16 and item_ints at 28.
    EXPECT_EQ(reinterpret_cast<char *>(r->ints), reinterpret_cast<char *>(r->doubles) + 2 * sizeof(double));
    EXPECT_EQ(r->item_ints, r->ints + 3);
    for (int i = 0; i < 2; i++) EXPECT_EQ(r->doubles[i], 0);
    for (int i = 0; i < 3 + 4; i++) EXPECT_EQ(r->ints[i], 0);
    NchwdataHolder holder = {r};
    EXPECT_EQ(Get_Nchwdata(&holder), r);
    EXPECT_EQ(Get_Nchwdata_Source(&holder), source_record);
    EXPECT_EQ(Get_Nchwdata_Id(&holder), 7);
    Free_Nchwdata(r);

    // A negative count is taken as 0, so the ints begin where the doubles would; without a lookup
    // function there is no source and no items.
    r = New_Nchwdata(8, -3, 2, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->n_doubles, 0);
    EXPECT_EQ(reinterpret_cast<void *>(r->ints), reinterpret_cast<void *>(r->doubles));
    EXPECT_EQ(r->source, nullptr);
    EXPECT_EQ(Get_Nchwdata_Item_Count(r), 0);
    Free_Nchwdata(r);
    Free_Nchwdata(nullptr);

    // No doubles, no ints, no items: still a container, its block untouched.
    r = New_Nchwdata(9, 0, -1, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->doubles, nullptr);
    EXPECT_EQ(r->n_doubles, 0);
    EXPECT_EQ(r->n_ints, 0);
    Free_Nchwdata(r);

    NchwdataHolder empty = {nullptr};
    EXPECT_EQ(Get_Nchwdata(nullptr), nullptr);
    EXPECT_EQ(Get_Nchwdata_Source(&empty), nullptr);
    EXPECT_EQ(Get_Nchwdata_Id(&empty), 0);

    Vyr_Set_Alloc_Failure(1);  // the record succeeds, its data block fails
    EXPECT_EQ(New_Nchwdata(1, 4, 4, nullptr), nullptr);
    Vyr_Set_Alloc_Failure(-1);
}

}  // namespace

} } // namespace dwqbops_test
