// Dialog kit: the columns of a table of factors.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgfact.h"

#include <cstdio>
#include <cstring>

#include "itools/ubro/ubro.h"

namespace {

// A null source gives an empty string, and a longer text is cut but still terminated: a title
// keeps at most 100 characters.
void copy_cut(char *dst, size_t size, const char *src)
{
    std::snprintf(dst, size, "%s", src ? src : "");
}

void default_column(FactorColumn *c, int position)
{
    std::memset(c, 0, sizeof *c);
    copy_cut(c->title, sizeof c->title, "Welcher Faktor ?");
    copy_cut(c->symbol, sizeof c->symbol, "???");
    copy_cut(c->unit, sizeof c->unit, "???");
    // 68 is the default width 63 plus the gap 5, so default columns stand side by side at 0, 68,
    // 136.
    c->x = 68 * position;
    c->format = 6;
    c->width = 63;
    c->gap = 5;
}

// Leaves the first setting, the margin and the columns to the two initialisers, which treat them
// differently.
void reset_settings(FactorColumnTable *t)
{
    t->settings[0] = 0;
    t->settings[1] = 1;
    t->settings[2] = 1;
    t->settings[3] = 0;
    t->settings[4] = 0;
    t->count = 0;
    t->rule_end = -1;
}

// Every entry is set to the defaults, even those kept from the old block. The caller must store
// the result, since the old pointer may no longer be valid.
FactorColumn *new_columns(FactorColumn *old, int n)
{
    if (n <= 0) {
        if (old)
            Free_Mem(&old);
        return nullptr;
    }
    auto *c = static_cast<FactorColumn *>(Realloc_Mem(old, n * (int)sizeof(FactorColumn), 0));
    for (int i = 0; i < n; ++i)
        default_column(&c[i], i);
    return c;
}

} // namespace

void Init_Factor_Column_Table(FactorColumnTable *t, int n)
{
    if (!t)
        return;
    t->setting0 = 0;
    t->left_margin = 0;
    reset_settings(t);
    // Starts from null because the pointer of a fresh table may hold anything; a table in use must
    // be freed first or its columns are lost.
    t->columns = new_columns(nullptr, n);
    t->capacity = n > 0 ? n : 0;
}

void Init_Factor_Column_Array(FactorColumnTable *t, int n, FactorColumn **columns)
{
    if (!t)
        return;
    reset_settings(t);
    // With no columns and no capacity, Add_Factor_Column refuses this table.
    t->columns = nullptr;
    t->capacity = 0;
    if (columns)
        *columns = new_columns(*columns, n);
}

void Free_Factor_Column_Table(FactorColumnTable *t)
{
    if (!t)
        return;
    t->count = 0;
    t->capacity = 0;
    if (t->columns)
        Free_Mem(&t->columns);
    t->columns = nullptr;
}

int Get_Factor_Table_Width(const FactorColumnTable *t)
{
    if (!t)
        return 0;
    int w = t->left_margin + 8;
    for (int i = 0; i < t->count; ++i)
        w += t->columns[i].width + t->columns[i].gap;
    return w;
}

int Add_Factor_Column(FactorColumnTable *t, const char *title, const char *symbol, const char *index,
                      const char *unit, int format, int width, int gap)
{
    if (!t || !t->columns || t->count >= t->capacity)
        return 0;
    FactorColumn &c = t->columns[t->count];
    copy_cut(c.title, sizeof c.title, title);
    copy_cut(c.symbol, sizeof c.symbol, symbol);
    copy_cut(c.index, sizeof c.index, index);
    copy_cut(c.unit, sizeof c.unit, unit);
    // Must come before the count goes up, so that only earlier columns are added: without a margin
    // the first stands at 8, and after width 63 and gap 5 the second at 76.
    c.x = Get_Factor_Table_Width(t);
    c.format = format;
    c.width = width;
    c.gap = gap;
    t->count++;
    return 1;
}
