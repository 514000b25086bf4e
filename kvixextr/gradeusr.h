// The growable list of user grades shared by the steel and the aluminium
// grade tables: rows with an int id as their first field, found by the stored
// id (the remembered position first, then a scan), grown by 10 rows with the
// memory wrappers and never shrunk. Freeing the rows' texts is the table's.
#pragma once
#include "vyrlib/vyrmem.h"

#include <cstddef>

template <class Row>
struct GradeUserList {
    Row *rows = nullptr;
    int count = 0;
    int capacity = 0;
    int last = -1;   // remembered position of the last row found

    // Position of the row with the stored id, -1 when there is none.
    int Find(int key)
    {
        if (count <= 0)
            return -1;
        if (last >= 0 && last < count && rows[last].id == key)
            return last;
        for (int i = 0; i < count; ++i) {
            if (rows[i].id == key) {
                last = i;
                return i;
            }
        }
        return -1;
    }

    // Room for one more row; false (the list unchanged) when it cannot grow.
    bool Make_Room(const char *src)
    {
        if (count < capacity)
            return true;
        int cap = count + 10;
        void *p = Realloc_Block(src, __LINE__, "user grades", rows, static_cast<size_t>(cap) * sizeof(Row));
        if (!p)
            return false;
        rows = static_cast<Row *>(p);
        capacity = cap;
        return true;
    }

    // Removes the row at i (its texts already freed).
    void Remove(int i)
    {
        for (int k = i + 1; k < count; ++k)
            rows[k - 1] = rows[k];
        --count;
    }

    // Frees the texts of the row with the stored id and removes it; false
    // when there is none.
    bool Delete(int key, void (*free_texts)(Row *))
    {
        int i = Find(key);
        if (i < 0)
            return false;
        free_texts(&rows[i]);
        Remove(i);
        return true;
    }

    // Frees the texts of every row and empties the list (its memory stays).
    void Clear(void (*free_texts)(Row *))
    {
        for (int i = 0; i < count; ++i)
            free_texts(&rows[i]);
        count = 0;
    }

    const Row *At(int index) const
    {
        return index >= 0 && index < count ? &rows[index] : nullptr;
    }
};
