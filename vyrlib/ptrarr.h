// PtrArr: a growable array of pointers.
// The array owns its slot table, never the items: clearing or freeing an array
// leaves the items to the caller. Slots between count and capacity hold null.
#pragma once

struct PtrArr {
    void **items;  // slot table, null while the capacity is 0
    int count;     // slots in use (0 .. count - 1)
    int capacity;  // slots allocated
};

// Compare function of Sort_PtrArr: receives the two items themselves.
typedef int (*PtrArrItemCompare)(const void *a, const void *b);
// Compare function of the linear and the binary search: receives a pointer to
// the slot of the item and the key pointer (as bsearch does).
typedef int (*PtrArrKeyCompare)(const void *item_slot, const void *key);
// Match function of Find_PtrArr_Item: the item itself and the context; non-zero on a match.
typedef int (*PtrArrMatch)(const void *item, const void *context);

PtrArr *Create_PtrArr(int capacity);
int Init_PtrArr(PtrArr *arr, int capacity);
void Clear_PtrArr(PtrArr *arr);
void Free_PtrArr(PtrArr *arr);
int Set_PtrArr_Capacity(PtrArr *arr, int capacity);
int Get_PtrArr_Count(const PtrArr *arr);
int Get_PtrArr_Capacity(const PtrArr *arr);
void *Get_PtrArr_Item(const PtrArr *arr, int index);
void *Set_PtrArr_Item(PtrArr *arr, int index, void *item);
void *Insert_PtrArr_Item(PtrArr *arr, int index, void *item);
void *Remove_PtrArr_Item(PtrArr *arr, int index);
void Sort_PtrArr(PtrArr *arr, PtrArrItemCompare compare);
void *Search_PtrArr_Linear(const PtrArr *arr, const void *key, PtrArrKeyCompare compare, int *index);
void *Search_PtrArr_Binary(const PtrArr *arr, const void *key, PtrArrKeyCompare compare, int *index);
void *Find_PtrArr_Item(const PtrArr *arr, const void *context, PtrArrMatch match, int *index);
