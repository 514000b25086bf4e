// PtrArr: a growable array of pointers.
#include "vyrlib/ptrarr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "vyrlib/vyrmem.h"

#define PTRARR_SRC "vyrlib/ptrarr"

namespace {

// Carries the caller's compare function to Sort_Wrapper, since qsort passes no context to its
// callback.
PtrArrItemCompare g_sort_compare = nullptr;

// Resizes the slot table to the capacity (> 0) and zeroes the new slots.
int Resize_Table(PtrArr *arr, int capacity)
{
    size_t bytes = (size_t)capacity * sizeof(void *);
    void **table;
    if (arr->items)
        table = static_cast<void **>(Realloc_Block(PTRARR_SRC, __LINE__, "null", arr->items, bytes));
    else
        table = static_cast<void **>(Alloc_Block(PTRARR_SRC, __LINE__, "null", bytes));
    // The fields of the array are written after this test, so a failed request leaves count and
    // capacity as they were.
    if (!table)
        return 0;
    // New slots must be null because Store_Beyond_Count can raise the count past slots that were
    // never written.
    if (capacity > arr->capacity)
        std::memset(table + arr->capacity, 0, (size_t)(capacity - arr->capacity) * sizeof(void *));
    arr->items = table;
    arr->capacity = capacity;
    // When the table shrinks, the items beyond the new capacity drop out of the array without
    // being freed; the caller must still hold them.
    if (arr->count > capacity)
        arr->count = capacity;
    return 1;
}

// Makes room for `needed` slots: the larger of needed and the old capacity + 10.
int Grow_For(PtrArr *arr, int needed)
{
    // Growing by at least 10 saves a reallocation on each append: with capacity 10, needing 11
    // gives 20, while needing 35 gives 35.
    if (needed <= arr->capacity)
        return 1;
    // Near INT_MAX the sum would overflow, so the capacity is capped there.
    int capacity = arr->capacity <= INT_MAX - 10 ? arr->capacity + 10 : INT_MAX;
    if (needed > capacity)
        capacity = needed;
    return Resize_Table(arr, capacity);
}

// Stores at an index at or beyond the count, which becomes index + 1.
int Store_Beyond_Count(PtrArr *arr, int index, void *item)
{
    // No slot table can reach the largest int index.
    if (index >= INT_MAX || !Grow_For(arr, index + 1))
        return 0;
    // Slots between the old count and the index stay null: with count 2, storing at 5 leaves 2 to
    // 4 null and makes the count 6.
    arr->items[index] = item;
    arr->count = index + 1;
    return 1;
}

// Null items sort behind all others, so the caller's compare function is not handed a null: {B,
// null, A} becomes {A, B, null}.
int Sort_Wrapper(const void *a, const void *b)
{
    const void *ia = *static_cast<void *const *>(a);
    const void *ib = *static_cast<void *const *>(b);
    if (!ia && !ib)
        return 0;
    if (!ia)
        return 1;
    if (!ib)
        return -1;
    return g_sort_compare(ia, ib);
}

} // namespace

// Overwrites the fields without freeing anything, so an array that already has a table must go
// through Clear_PtrArr first. A capacity below 1 gives a valid empty array whose table is
// allocated on the first store.
int Init_PtrArr(PtrArr *arr, int capacity)
{
    if (!arr)
        return 0;
    arr->items = nullptr;
    arr->count = 0;
    arr->capacity = 0;
    if (capacity < 1)
        return 1;
    void **table = static_cast<void **>(
        Alloc_Zeroed_Block(PTRARR_SRC, __LINE__, "null", (size_t)capacity, sizeof(void *)));
    if (!table)
        return 0;
    arr->items = table;
    arr->capacity = capacity;
    return 1;
}

PtrArr *Create_PtrArr(int capacity)
{
    PtrArr *arr = static_cast<PtrArr *>(Alloc_Block(PTRARR_SRC, __LINE__, "null", sizeof(PtrArr)));
    if (!arr)
        return nullptr;
    if (!Init_PtrArr(arr, capacity)) {
        Free_Block(PTRARR_SRC, __LINE__, "null", arr);
        return nullptr;
    }
    return arr;
}

// Leaves the same state as Init_PtrArr with capacity 0, so the array can be filled again
// afterwards.
void Clear_PtrArr(PtrArr *arr)
{
    if (!arr)
        return;
    Free_Block(PTRARR_SRC, __LINE__, "null", arr->items);
    arr->items = nullptr;
    arr->count = 0;
    arr->capacity = 0;
}

// Frees the PtrArr itself as well, so it belongs to arrays from Create_PtrArr; one embedded in
// another object takes Clear_PtrArr.
void Free_PtrArr(PtrArr *arr)
{
    if (!arr)
        return;
    Clear_PtrArr(arr);
    Free_Block(PTRARR_SRC, __LINE__, "null", arr);
}

int Set_PtrArr_Capacity(PtrArr *arr, int capacity)
{
    if (!arr)
        return 0;
    if (capacity <= 0) {
        Clear_PtrArr(arr);
        return 1;
    }
    return Resize_Table(arr, capacity);
}

int Get_PtrArr_Count(const PtrArr *arr)
{
    return arr ? arr->count : 0;
}

int Get_PtrArr_Capacity(const PtrArr *arr)
{
    return arr ? arr->capacity : 0;
}

void *Get_PtrArr_Item(const PtrArr *arr, int index)
{
    if (!arr || index < 0 || index >= arr->count)
        return nullptr;
    return arr->items[index];
}

// Returns the replaced item, for the caller to free. Null also comes back when the index lies at
// or beyond the count, whether or not the store succeeded; the count tells which.
void *Set_PtrArr_Item(PtrArr *arr, int index, void *item)
{
    if (!arr || index < 0)
        return nullptr;
    if (index >= arr->count) {
        Store_Beyond_Count(arr, index, item);
        return nullptr;
    }
    void *old = arr->items[index];
    arr->items[index] = item;
    return old;
}

// Returns the item on success and null on failure. An index beyond the count shifts nothing and
// leaves null slots in between.
void *Insert_PtrArr_Item(PtrArr *arr, int index, void *item)
{
    if (!arr || index < 0)
        return nullptr;
    if (index >= arr->count) {
        if (!Store_Beyond_Count(arr, index, item))
            return nullptr;
        return item;
    }
    if (!Grow_For(arr, arr->count + 1))
        return nullptr;
    // The regions overlap, hence memmove: with count 4 and index 1, three pointers move up one
    // slot.
    std::memmove(arr->items + index + 1, arr->items + index, (size_t)(arr->count - index) * sizeof(void *));
    arr->items[index] = item;
    arr->count++;
    return item;
}

void *Remove_PtrArr_Item(PtrArr *arr, int index)
{
    if (!arr || index < 0 || index >= arr->count)
        return nullptr;
    void *item = arr->items[index];
    // Lowering the count first makes count - index the number of items behind the removed one: 4
    // items, index 1, two pointers move down.
    arr->count--;
    std::memmove(arr->items + index, arr->items + index + 1, (size_t)(arr->count - index) * sizeof(void *));
    // Keeps the rule that slots beyond the count are null, on which later stores past the end
    // rely.
    arr->items[arr->count] = nullptr;
    return item;
}

void Sort_PtrArr(PtrArr *arr, PtrArrItemCompare compare)
{
    if (!arr || !compare || arr->count < 2)
        return;
    // The previous function is put back afterwards, so a compare function may itself sort another
    // array.
    PtrArrItemCompare outer = g_sort_compare;
    g_sort_compare = compare;
    std::qsort(arr->items, (size_t)arr->count, sizeof(void *), Sort_Wrapper);
    g_sort_compare = outer;
}

// Gives the first match; without one, *index becomes the count, which is also the place to append.
void *Search_PtrArr_Linear(const PtrArr *arr, const void *key, PtrArrKeyCompare compare, int *index)
{
    int n = arr ? arr->count : 0;
    if (compare) {
        for (int i = 0; i < n; ++i) {
            if (compare(&arr->items[i], key) == 0) {
                if (index)
                    *index = i;
                return arr->items[i];
            }
        }
    }
    if (index)
        *index = n;
    return nullptr;
}

// The items must already be in ascending order under this compare function. Without a match,
// *index is the insertion place that keeps the order: for 10, 20, 30 and key 25 it is 2. Among
// equal items the last one wins if it matches, then the first, otherwise whichever the halving
// meets.
void *Search_PtrArr_Binary(const PtrArr *arr, const void *key, PtrArrKeyCompare compare, int *index)
{
    int n = arr ? arr->count : 0;
    int at = 0;
    void *found = nullptr;
    if (n > 0 && compare) {
        // Testing the last item first settles keys beyond the end in one comparison, which suits
        // appending in sorted order.
        int c = compare(&arr->items[n - 1], key);
        if (c < 0) {
            at = n;
        } else if (c == 0) {
            at = n - 1;
            found = arr->items[n - 1];
        } else if ((c = compare(&arr->items[0], key)) >= 0) {
            at = 0;
            if (c == 0)
                found = arr->items[0];
        } else {
            int low = 0, high = n;
            while (low < high) {
                int middle = (low + high) / 2;
                c = compare(&arr->items[middle], key);
                if (c == 0) {
                    low = middle;
                    found = arr->items[middle];
                    break;
                }
                if (c > 0)
                    high = middle;
                else
                    low = middle + 1;
            }
            at = low;
        }
    }
    if (index)
        *index = at;
    return found;
}

// Unlike the two searches, the match function gets the item itself, which may be null, and reports
// a hit by non-zero.
void *Find_PtrArr_Item(const PtrArr *arr, const void *context, PtrArrMatch match, int *index)
{
    int n = arr ? arr->count : 0;
    if (match) {
        for (int i = 0; i < n; ++i) {
            if (match(arr->items[i], context)) {
                if (index)
                    *index = i;
                return arr->items[i];
            }
        }
    }
    if (index)
        *index = n;
    return nullptr;
}
