// Check-data container.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/dwqb/dwqbnchw.h"

#include <cstring>

#include "vyrlib/vyrmem.h"

static int item_count(const void *source)
{
    if (!source) return 0;
    int n;
    std::memcpy(&n, static_cast<const char *>(source) + 2 * sizeof(int), sizeof n);
    return n > 0 ? n : 0;
}

NchwdataRecord *New_Nchwdata(int id, int n_doubles, int n_ints, NchwdataSourceFunction source)
{
    const void *src = source ? source(id) : nullptr;
    const int items = item_count(src);
    if (n_doubles < 0) n_doubles = 0;
    if (n_ints < 0) n_ints = 0;
    NchwdataRecord *r = static_cast<NchwdataRecord *>(Alloc_Block(__FILE__, __LINE__, "null", sizeof(NchwdataRecord)));
    if (!r) return nullptr;
    std::memset(r, 0, sizeof *r);
    const size_t bytes = static_cast<size_t>(n_doubles) * sizeof(double) +
                         (static_cast<size_t>(n_ints) + static_cast<size_t>(items)) * sizeof(int);
    // An empty container still gets a block of its own (one byte), so that
    // "no block" always means a failed allocation.
    void *block = Alloc_Block(__FILE__, __LINE__, "null", bytes ? bytes : 1);
    if (!block) {
        Free_Block(__FILE__, __LINE__, "null", r);
        return nullptr;
    }
    std::memset(block, 0, bytes);
    r->id = id;
    r->n_doubles = n_doubles;
    r->doubles = static_cast<double *>(block);
    r->n_ints = n_ints;
    r->ints = reinterpret_cast<int *>(r->doubles + n_doubles);
    r->item_ints = r->ints + n_ints;
    r->source = src;
    return r;
}

void Free_Nchwdata(NchwdataRecord *record)
{
    if (!record) return;
    Free_Block(__FILE__, __LINE__, "null", record->doubles);
    Free_Block(__FILE__, __LINE__, "null", record);
}

NchwdataRecord *Get_Nchwdata(const NchwdataHolder *object)
{
    return object ? object->nchwdata : nullptr;
}

const void *Get_Nchwdata_Source(const NchwdataHolder *object)
{
    return object && object->nchwdata ? object->nchwdata->source : nullptr;
}

int Get_Nchwdata_Id(const NchwdataHolder *object)
{
    return object && object->nchwdata ? object->nchwdata->id : 0;
}

int Get_Nchwdata_Item_Count(const NchwdataRecord *record)
{
    return record ? item_count(record->source) : 0;
}
