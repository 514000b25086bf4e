// Pointer arrays: growth, insertion, removal, sorting and the three searches.
#include <gtest/gtest.h>

#include <climits>

#include "vyrlib/ptrarr.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ptrarr_test { namespace {

namespace {

// Checks the pointer array through its own calls: how capacity and count move on storing,
// inserting, removing and cutting, then sorting and the searches. The array holds bare pointers,
// here into the fixture's ints, and the callbacks see them in two forms. Sort and find hand over
// the item itself, while the binary and linear searches hand over the address of its slot.
int Compare_Ints(const void *a, const void *b)
{
    // The values sorted here are small, so the difference can't overflow.
    return *static_cast<const int *>(a) - *static_cast<const int *>(b);
}

// Key compare of the searches: a pointer to the slot and the key.
int Compare_Slot_Key(const void *slot, const void *key)
{
    // One extra dereference leads from the slot to the item; a callback written for items would
    // read pointer bytes as an int.
    const int *item = *static_cast<const int *const *>(slot);
    return *item - *static_cast<const int *>(key);
}

// Nonzero means a match; there is no ordering, so this can't serve as a compare function.
int Match_Value(const void *item, const void *context)
{
    return *static_cast<const int *>(item) == *static_cast<const int *>(context);
}

// v[i] is 10 * i, so a pointer shows which index it came from. The ints belong to the fixture and
// outlive arr, which TearDown frees even when an ASSERT ends the test early.
struct PtrArrTest : ::testing::Test {
    int v[10] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    PtrArr *arr = nullptr;
    void TearDown() override { Free_PtrArr(arr); }
};

} // namespace

TEST_F(PtrArrTest, StoreBeyondCapacityGrowsToNeededOrPlusTen)
{
    arr = Create_PtrArr(0);
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 0);
    // Index 25 needs 26 slots, more than 0 + 10, so the capacity becomes exactly 26. The null
    // result means that the slot held nothing before.
    EXPECT_EQ(Set_PtrArr_Item(arr, 25, &v[1]), nullptr);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 26);
    EXPECT_EQ(Get_PtrArr_Count(arr), 26);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(Get_PtrArr_Item(arr, i), nullptr) << i;
    EXPECT_EQ(Get_PtrArr_Item(arr, 25), &v[1]);
    // Replacing returns the old item.
    EXPECT_EQ(Set_PtrArr_Item(arr, 25, &v[2]), &v[1]);

    // Here the other side wins: index 5 needs 6 slots, 5 + 10 is more, so the capacity becomes 15
    // while the count is only 6.
    PtrArr *five = Create_PtrArr(5);
    Set_PtrArr_Item(five, 5, &v[3]);
    EXPECT_EQ(Get_PtrArr_Capacity(five), 15);
    EXPECT_EQ(Get_PtrArr_Count(five), 6);
    EXPECT_EQ(Set_PtrArr_Item(five, -1, &v[3]), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(five), 6);
    Free_PtrArr(five);
}

TEST_F(PtrArrTest, StoreWithinCapacityBeyondCount)
{
    arr = Create_PtrArr(30);
    Set_PtrArr_Item(arr, 0, &v[0]);
    Set_PtrArr_Item(arr, 1, &v[1]);
    // The count jumps from 2 to 4, and the skipped slot 2 must read as null.
    EXPECT_EQ(Set_PtrArr_Item(arr, 3, &v[3]), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(arr), 4);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 30);
    EXPECT_EQ(Get_PtrArr_Item(arr, 2), nullptr);
    EXPECT_EQ(Get_PtrArr_Item(arr, 4), nullptr);
}

TEST_F(PtrArrTest, InsertShiftsAndGrowsByTen)
{
    arr = Create_PtrArr(4);
    for (int i = 0; i < 4; ++i)
        Set_PtrArr_Item(arr, i, &v[i + 1]);
    // Insertion returns the new item, unlike Set_PtrArr_Item, which returns the old one. The array
    // is full, so 4 slots become 14.
    EXPECT_EQ(Insert_PtrArr_Item(arr, 0, &v[0]), &v[0]);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 14);
    ASSERT_EQ(Get_PtrArr_Count(arr), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Get_PtrArr_Item(arr, i), &v[i]) << i;
    // An index beyond the count stores like Set_PtrArr_Item.
    EXPECT_EQ(Insert_PtrArr_Item(arr, 7, &v[7]), &v[7]);
    // Count 5 and index 7 give count 8, with slots 5 and 6 empty.
    EXPECT_EQ(Get_PtrArr_Count(arr), 8);
    EXPECT_EQ(Get_PtrArr_Item(arr, 6), nullptr);
    EXPECT_EQ(Insert_PtrArr_Item(arr, -1, &v[7]), nullptr);
}

TEST_F(PtrArrTest, RemoveShiftsDownAndClearsLastSlot)
{
    arr = Create_PtrArr(0);
    for (int i = 0; i < 3; ++i)
        Set_PtrArr_Item(arr, i, &v[i]);
    // Valid indexes end at count - 1, so 3 of 3 removes nothing.
    EXPECT_EQ(Remove_PtrArr_Item(arr, 3), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(arr), 3);
    EXPECT_EQ(Remove_PtrArr_Item(arr, 0), &v[0]);
    EXPECT_EQ(Get_PtrArr_Count(arr), 2);
    EXPECT_EQ(Get_PtrArr_Item(arr, 0), &v[1]);
    EXPECT_EQ(Remove_PtrArr_Item(arr, 1), &v[2]);
    // Read from the table directly: Get_PtrArr_Item gives null beyond the count and would hide a
    // stale pointer.
    EXPECT_EQ(arr->items[1], nullptr);
    EXPECT_EQ(arr->items[2], nullptr);
}

TEST_F(PtrArrTest, SortPutsEmptyItemsLast)
{
    arr = Create_PtrArr(0);
    void *items[5] = {&v[3], nullptr, &v[1], nullptr, &v[2]};
    for (int i = 0; i < 5; ++i)
        Set_PtrArr_Item(arr, i, items[i]);
    // Compare_Ints dereferences both arguments unchecked, so the sort must keep the null items
    // away from it.
    Sort_PtrArr(arr, Compare_Ints);
    EXPECT_EQ(Get_PtrArr_Item(arr, 0), &v[1]);
    EXPECT_EQ(Get_PtrArr_Item(arr, 1), &v[2]);
    EXPECT_EQ(Get_PtrArr_Item(arr, 2), &v[3]);
    EXPECT_EQ(Get_PtrArr_Item(arr, 3), nullptr);
    EXPECT_EQ(Get_PtrArr_Item(arr, 4), nullptr);
}

TEST_F(PtrArrTest, BinarySearchFindsOrGivesInsertionIndex)
{
    arr = Create_PtrArr(0);
    for (int i = 1; i <= 5; ++i) // 10 .. 50
        Set_PtrArr_Item(arr, i - 1, &v[i]);
    // For a missing key the index is where it would keep the order: 25 goes after 10 and 20, so 2;
    // 55 goes behind all five, so 5, the count.
    struct {
        int key;
        bool found;
        int index;
    } cases[] = {{5, false, 0}, {10, true, 0}, {25, false, 2}, {30, true, 2},
                 {40, true, 3}, {50, true, 4}, {55, false, 5}, {11, false, 1}};
    for (const auto &c : cases) {
        // -7 is no possible result, so an index left unwritten shows up.
        int index = -7;
        void *item = Search_PtrArr_Binary(arr, &c.key, Compare_Slot_Key, &index);
        EXPECT_EQ(item != nullptr, c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
        if (item) {
            EXPECT_EQ(*static_cast<int *>(item), c.key);
        }
    }
    // A zeroed record has no table at all; the search must still report insertion index 0.
    PtrArr empty{};
    int index = -7;
    EXPECT_EQ(Search_PtrArr_Binary(&empty, &v[1], Compare_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(PtrArrTest, LinearSearchAndFindReportCountWhenMissing)
{
    arr = Create_PtrArr(0);
    for (int i = 0; i < 4; ++i)
        Set_PtrArr_Item(arr, i, &v[i]);
    int index = -1;
    int key = 20;
    EXPECT_EQ(Search_PtrArr_Linear(arr, &key, Compare_Slot_Key, &index), &v[2]);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Find_PtrArr_Item(arr, &key, Match_Value, &index), &v[2]);
    EXPECT_EQ(index, 2);
    // No item is 99; both searches then set the index to the count, 4, which is no valid item
    // index.
    key = 99;
    EXPECT_EQ(Search_PtrArr_Linear(arr, &key, Compare_Slot_Key, &index), nullptr);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Find_PtrArr_Item(arr, &key, Match_Value, &index), nullptr);
    EXPECT_EQ(index, 4);
}

TEST_F(PtrArrTest, CapacityCutDropsItemsAndFailedGrowthKeepsArray)
{
    arr = Create_PtrArr(0);
    for (int i = 0; i < 7; ++i)
        Set_PtrArr_Item(arr, i, &v[i]);
    EXPECT_EQ(Set_PtrArr_Capacity(arr, 3), 1);
    EXPECT_EQ(Get_PtrArr_Count(arr), 3);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 3);
    EXPECT_EQ(Get_PtrArr_Item(arr, 2), &v[2]);

    // The next allocation fails. Index 3 at capacity 3 has to grow, so the store is lost. Null is
    // also the normal result for an empty slot, so only count and capacity reveal the failure.
    Vyr_Set_Alloc_Failure(0);
    EXPECT_EQ(Set_PtrArr_Item(arr, 3, &v[3]), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(arr), 3);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 3);
    EXPECT_EQ(Get_PtrArr_Item(arr, 0), &v[0]);

    Vyr_Set_Alloc_Failure(1); // the record succeeds, the table fails
    EXPECT_EQ(Create_PtrArr(5), nullptr);
    Vyr_Set_Alloc_Failure(-1);

    // The largest int index has no slot: refused, the array unchanged.
    EXPECT_EQ(Set_PtrArr_Item(arr, INT_MAX, &v[3]), nullptr);
    EXPECT_EQ(Insert_PtrArr_Item(arr, INT_MAX, &v[3]), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(arr), 3);
    EXPECT_EQ(Get_PtrArr_Capacity(arr), 3);

    // Capacity 0 gives up the table itself, not just the items.
    EXPECT_EQ(Set_PtrArr_Capacity(arr, 0), 1);
    EXPECT_EQ(arr->items, nullptr);
    EXPECT_EQ(Get_PtrArr_Count(arr), 0);
}

} } // namespace ptrarr_test
