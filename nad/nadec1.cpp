// The EN 1991 part of a national-annex set: the wind and snow tables, their
// definitions and values read, the user values written, compared, copied.
#include "nad/nadec1.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "host/hostenv.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

// Keeps up to ten tables of wind and snow values whose shapes and values come from separate text
// files. Read_NAD_EC1_Table_Defs has to run first, since it allocates the tables and values are
// taken only for tables that exist. Read_NAD_EC1_By_Name picks the file, Find_NAD_EC1_Set looks
// for the entries and read_values takes in their contents, in scratch memory until an entry has
// proved readable to its end. Write_NAD_EC1_Values produces the same format, and
// Write_NAD_EC1_User_Set puts an entry header before it. The loaded flag decides which tables are
// written, compared and copied.
#define EC1_ALLOC(name, count, size) Alloc_Zeroed_Block(__FILE__, __LINE__, name, count, size)
// These are macros and not functions so that __FILE__ and __LINE__ give the place of the call.
#define EC1_STRDUP(name, text) Strdup_Block(__FILE__, __LINE__, name, text)
#define EC1_FREE(name, block) Free_Block(__FILE__, __LINE__, name, block)

// Title given to each table that Copy_NAD_EC1 fills, in place of the title the source has.
static const char *const NAD_EC1_USER_TITLE = "benutzerdefiniert, editierbar";

namespace {

// Also takes a half-built table: EC1_ALLOC zeroes the record, so fields not yet filled are null.
// The caller has to clear its own pointer afterwards.
void free_table(NadEC1Table *tab)
{
    if (!tab)
        return;
    EC1_FREE("EC1 title", tab->title);
    EC1_FREE("EC1 unit", tab->unit);
    EC1_FREE("EC1 values title", tab->values_title);
    EC1_FREE("EC1 name", tab->name);
    EC1_FREE("EC1 values", tab->values);
    EC1_FREE("EC1 table", tab);
}

// Fails when the variable is not set or the path does not fit.
int data_path(char *buf, size_t size, const char *variable, const char *file)
{
    const char *dir = VYRGetEnv(variable);
    if (!dir)
        return 0;
    int n = std::snprintf(buf, size, "%s\\%s", dir, file);
    // The result of snprintf is the length the whole text needs. With a buffer of 1024 a path of
    // 1023 characters passes; one of 1024 is refused, as its terminator no longer fits.
    return n > 0 && (size_t)n < size;
}

// Reads one table definition after its "#TAB" line into a new record; null
// when the definition is damaged, out of limits or memory runs out.
NadEC1Table *read_table_def(FILE *f)
{
    NadEC1Table *tab = (NadEC1Table *)EC1_ALLOC("EC1 table", 1, sizeof(NadEC1Table));
    if (!tab)
        return nullptr;
    char line[199];
    if (!Nad_Read_Line(f, line, sizeof line) || !(tab->title = EC1_STRDUP("EC1 title", line)) ||
        !Nad_Read_Line(f, line, sizeof line) || !(tab->unit = EC1_STRDUP("EC1 unit", line))) {
        free_table(tab);
        return nullptr;
    }
    // From here on each step runs only while ok still holds, so one failure skips the rest and a
    // single exit releases whatever was allocated.
    int ok = 1;
    for (int i = 0; i < 8 && ok; i++)
        ok = Nad_Scan_Int(f, &tab->layout[i]) == NAD_SCAN_OK;
    char name[100];
    // The file gives the columns before the rows. The product is limited as well as each side:
    // 1000 by 100 is just allowed, 1000 by 1000 is not.
    ok = ok && Nad_Scan_Int(f, &tab->columns) == NAD_SCAN_OK &&
         Nad_Scan_Int(f, &tab->rows) == NAD_SCAN_OK &&
         Nad_Scan_Word(f, name, sizeof name) == NAD_SCAN_OK;
    // The shape is checked before anything is allocated for it.
    ok = ok && tab->columns > 0 && tab->rows > 0 && tab->columns <= NAD_EC1_MAX_DIM &&
         tab->rows <= NAD_EC1_MAX_DIM && (long)tab->columns * tab->rows <= NAD_EC1_MAX_CELLS;
    ok = ok && (tab->name = EC1_STRDUP("EC1 name", name)) != nullptr;
    ok = ok && (tab->values = (double *)EC1_ALLOC("EC1 values", (size_t)tab->rows * tab->columns,
                                                  sizeof(double))) != nullptr;
    if (!ok) {
        free_table(tab);
        return nullptr;
    }
    // The file gives absolute numbers here. With 10 as the first and 50 as the fifth, the fifth
    // becomes 40.
    tab->layout[4] -= tab->layout[0];
    tab->layout[5] -= tab->layout[1];
    return tab;
}

// The number after a keyword at the start of a line, or -1.
int number_after(const char *line, const char *keyword)
{
    // The line "~TAB12" with the keyword "~TAB" gives 12. Callers accept only numbers from 1 up,
    // so -1 falls out together with all other lines that do not concern them.
    size_t n = std::strlen(keyword);
    int v;
    if (std::strncmp(line, keyword, n) != 0 || !Nad_Parse_Int(line + n, &v))
        return -1;
    return v;
}

// Reads an entry's values; stopped_at_entry tells whether a "#NAD" line ended it.
NadReadResult read_values(FILE *f, NadEC1Tables *t, int *stopped_at_entry)
{
    // Everything an entry brings is collected here, and t is not touched before the loop has ended
    // well. The arrays use the same index as the tables, number less one.
    struct Scratch {
        double *values[NAD_EC1_TABLE_COUNT];
        char *title[NAD_EC1_TABLE_COUNT];
        int flags[NAD_EC1_TABLE_COUNT];
        int have_flags;
        int data_info[2];
        int have_data;
    } s;
    std::memset(&s, 0, sizeof s);
    // The flags start from the present ones because an entry may list fewer than ten; those it
    // does not list keep their value.
    std::memcpy(s.flags, t->table_flags, sizeof s.flags);
    *stopped_at_entry = 0;
    NadReadResult result = NAD_READ_OK;
    char line[299];
    while (result == NAD_READ_OK && Nad_Read_Line(f, line, sizeof line)) {
        // This line already belongs to the next entry and is consumed. The caller must be told, or
        // it would look for a further "#NAD" and miss that entry.
        if (std::strncmp(line, "#NAD", 4) == 0) {
            *stopped_at_entry = 1;
            break;
        }
        if (std::strncmp(line, "~DATA", 5) == 0) {
            // The first of the three numbers is read only to get past it; Write_NAD_EC1_Values
            // puts a fixed 1 there.
            int first;
            if (Nad_Scan_Int(f, &first) != NAD_SCAN_OK ||
                Nad_Scan_Int(f, &s.data_info[0]) != NAD_SCAN_OK ||
                Nad_Scan_Int(f, &s.data_info[1]) != NAD_SCAN_OK)
                result = NAD_READ_FAILED;
            s.have_data = 1;
            if (nad_verbose)
                std::printf(" EC1: reading ... ");
            continue;
        }
        // Number 99 is no table but the list of flags: a count, a number that is not used, then
        // the flags themselves.
        int n = number_after(line, "~TAB");
        if (n == 99) {
            int count, zero;
            if (Nad_Scan_Int(f, &count) != NAD_SCAN_OK || Nad_Scan_Int(f, &zero) != NAD_SCAN_OK) {
                result = NAD_READ_FAILED;
                continue;
            }
            // At most ten flags are taken; further numbers stay on the line,
            // which the line-based reading then skips.
            if (count > NAD_EC1_TABLE_COUNT)
                count = NAD_EC1_TABLE_COUNT;
            for (int i = 0; i < count && result == NAD_READ_OK; i++)
                if (Nad_Scan_Int(f, &s.flags[i]) != NAD_SCAN_OK)
                    result = NAD_READ_FAILED;
            s.have_flags = 1;
            if (nad_verbose)
                std::printf("99");
            continue;
        }
        if (n < 1 || n > NAD_EC1_TABLE_COUNT || !t->tables[n - 1])
            continue; // a table that is not defined: its lines are skipped
        const NadEC1Table *tab = t->tables[n - 1];
        char title[299];
        if (!Nad_Read_Line(f, title, sizeof title)) {
            result = NAD_READ_FAILED;
            break;
        }
        size_t cells = (size_t)tab->rows * tab->columns;
        double *values = (double *)EC1_ALLOC("EC1 scratch values", cells, sizeof(double));
        char *title_copy = EC1_STRDUP("EC1 values title", title);
        // The two blocks are not yet in the scratch record, so the cleanup at the end would not
        // find them and they are released here.
        if (!values || !title_copy) {
            EC1_FREE("EC1 scratch values", values);
            EC1_FREE("EC1 values title", title_copy);
            result = NAD_READ_FAILED;
            break;
        }
        // A number that cannot be read ends this loop, yet the blocks are still stored below, so
        // that the common cleanup releases them.
        for (size_t i = 0; i < cells && result == NAD_READ_OK; i++)
            if (Nad_Scan_Double(f, &values[i]) != NAD_SCAN_OK)
                result = NAD_READ_FAILED;
        // A table that occurs twice in one entry replaces its first occurrence. For a first
        // occurrence both pointers are null.
        EC1_FREE("EC1 scratch values", s.values[n - 1]);
        EC1_FREE("EC1 values title", s.title[n - 1]);
        s.values[n - 1] = values;
        s.title[n - 1] = title_copy;
        if (nad_verbose)
            std::printf("%d.", n);
    }
    if (nad_verbose)
        std::printf("\n");

    // Tables the entry does not mention keep their values and their loaded flag, so a set can be
    // read over another one.
    if (result == NAD_READ_OK) {
        for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
            NadEC1Table *tab = t->tables[i];
            if (!s.values[i] || !tab)
                continue;
            std::memcpy(tab->values, s.values[i],
                        (size_t)tab->rows * tab->columns * sizeof(double));
            EC1_FREE("EC1 values title", tab->values_title);
            // The title changes owner. Its scratch pointer is cleared because the loop below would
            // otherwise release a title the table now uses.
            tab->values_title = s.title[i];
            s.title[i] = nullptr;
            tab->loaded = 1;
        }
        if (s.have_flags)
            std::memcpy(t->table_flags, s.flags, sizeof s.flags);
        if (s.have_data) {
            t->data_info[0] = s.data_info[0];
            t->data_info[1] = s.data_info[1];
        }
    }
    // Runs after success and failure alike: the values were copied, so their scratch blocks are
    // released in both cases.
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        EC1_FREE("EC1 scratch values", s.values[i]);
        EC1_FREE("EC1 values title", s.title[i]);
    }
    return result;
}

// The values array stays allocated with its old numbers; only the flag makes it count as empty. A
// later read can fill the table again without new definitions.
void unload(NadEC1Table *tab)
{
    if (!tab)
        return;
    EC1_FREE("EC1 values title", tab->values_title);
    tab->values_title = nullptr;
    tab->loaded = 0;
}

} // namespace

int Read_NAD_EC1_Table_Defs(NadEC1Tables *t)
{
    char path[1024];
    if (!t || !data_path(path, sizeof path, "DATA", "NAD\\WUSL-Tabs.def"))
        return 0;
    FILE *f = Stdio_Fopen(path, "r");
    if (!f)
        return 0;
    // The new tables are gathered apart from the record, so that a damaged definition further down
    // the file leaves the old ones in use.
    NadEC1Table *defs[NAD_EC1_TABLE_COUNT] = {};
    int count = 0, ok = 1;
    char line[199];
    while (ok && Nad_Read_Line(f, line, sizeof line)) {
        int n = number_after(line, "#TAB");
        if (n < 1 || n > NAD_EC1_TABLE_COUNT)
            continue;
        NadEC1Table *tab = read_table_def(f);
        if (!tab) {
            ok = 0;
            break;
        }
        // With table 3 defined twice the count goes from 1 to 0 and back to 1, so it stays the
        // number of different tables.
        if (defs[n - 1])
            count--; // a later definition of the same number replaces the earlier one
        free_table(defs[n - 1]);
        defs[n - 1] = tab;
        count++;
    }
    std::fclose(f);
    if (!ok) {
        for (NadEC1Table *tab : defs)
            free_table(tab);
        return 0;
    }
    // The new tables start unloaded, and the values held before are gone with the old ones. A set
    // has to be read again after this call.
    Free_NAD_EC1_Tables(t);
    std::memcpy(t->tables, defs, sizeof defs);
    std::memset(t->table_flags, 0, sizeof t->table_flags);
    return count;
}

void Init_NAD_EC1(NadEC1Tables *t)
{
    if (!t)
        return;
    // Set before the read, since a "~DATA" line in the entry may replace them.
    t->data_info[0] = 2;
    t->data_info[1] = 2;
    (void)Read_NAD_EC1_By_Name(0, "EC-Standardparameter", t);   // without the entry the tables stay as they are
}

ReadResult Read_NAD_EC1_By_Name(int user_flag, const char *name, NadEC1Tables *t)
{
    char path[1024];
    int have = user_flag ? data_path(path, sizeof path, "DRAM", "WUSL-NADs.def")
                         : data_path(path, sizeof path, "DATA", "NAD\\WUSL-Tabs.val");
    if (!have || !t || !name)
        return READ_FAILED;
    return Find_NAD_EC1_Set(path, name, t);
}

ReadResult Find_NAD_EC1_Set(const char *path, const char *name, NadEC1Tables *t)
{
    if (!path || !name || !t)
        return READ_FAILED;
    FILE *f = Stdio_Fopen(path, "r");
    if (!f)
        return READ_FAILED;
    if (nad_verbose)
        std::printf(" EC1: searching %s\n", name);
    ReadResult found = READ_FAILED;
    char line[299];
    int at_entry = 0; // the line "#NAD" of the next entry has been read
    // When read_values has already consumed the next "#NAD", no line is read here and the name is
    // expected at once. The loop goes on after a match, which is how a later entry of the same
    // name comes to be read.
    while (at_entry || Nad_Read_Line(f, line, sizeof line)) {
        if (!at_entry && std::strncmp(line, "#NAD", 4) != 0)
            continue;
        at_entry = 0;
        if (!Nad_Read_Line(f, line, sizeof line))
            break;
        // The set's name stands alone on its line and must match exactly.
        if (std::strcmp(line, name) != 0)
            continue;
        int variant;
        if (Nad_Scan_Int(f, &variant) != NAD_SCAN_OK)
            continue;
        // The variant belongs to the entry, so it is put back when the entry's values cannot be
        // read. An earlier entry of that name that was read well still counts as found.
        int saved_variant = t->variant;
        t->variant = variant;
        if (read_values(f, t, &at_entry) == NAD_READ_OK)
            found = READ_OK;
        else
            t->variant = saved_variant;
    }
    std::fclose(f);
    return found;
}

NadReadResult Read_NAD_EC1_Values(FILE *f, NadEC1Tables *t)
{
    if (!f || !t)
        return NAD_READ_FAILED;
    // Whether an entry or the file ended the values does not matter to this caller. The variant is
    // left alone, as it stands in the entry header and not among the values.
    int stopped;
    return read_values(f, t, &stopped);
}

WriteResult Write_NAD_EC1_Values(FILE *f, const NadEC1Tables *t)
{
    if (!f || !t)
        return WRITE_FAILED;
    if (std::fprintf(f, "~DATA\n%d %d %d\n\n", 1, t->data_info[0], t->data_info[1]) < 0)
        return WRITE_FAILED;
    // Unloaded tables are left out altogether, so reading the block back does not touch them in
    // the receiving record.
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        const NadEC1Table *tab = t->tables[i];
        if (!tab || !tab->loaded)
            continue;
        if (std::fprintf(f, "~TAB%d\n%s\n", i + 1, tab->values_title ? tab->values_title : "") < 0)
            return WRITE_FAILED;
        // Three decimals are kept: 0.1234 goes out as 0.123, which Compare_NAD_EC1 then finds
        // different from the original. Values are taken row by row; with 4 columns, row 2 and
        // column 1 is index 2 * 4 + 1 = 9.
        for (int r = 0; r < tab->rows; r++) {
            for (int c = 0; c < tab->columns; c++)
                if (std::fprintf(f, " %6.3f", tab->values[r * tab->columns + c]) < 0)
                    return WRITE_FAILED;
            if (std::fputs("\n", f) < 0)
                return WRITE_FAILED;
        }
        if (std::fputs("\n", f) < 0)
            return WRITE_FAILED;
    }
    // The count and the 0 fill the two places that read_values expects before the flags.
    if (std::fprintf(f, "~TAB99\n %d 0", NAD_EC1_TABLE_COUNT) < 0)
        return WRITE_FAILED;
    for (int flag : t->table_flags)
        if (std::fprintf(f, " %d", flag) < 0)
            return WRITE_FAILED;
    if (std::fputs("\n\n", f) < 0)
        return WRITE_FAILED;
    return Write_Ok_If(!std::ferror(f));
}

// Appending does not look for an entry of the same name. Both then stand in the file, and
// Find_NAD_EC1_Set lets the later one win.
WriteResult Write_NAD_EC1_User_Set(int append, const char *name, const NadEC1Tables *t)
{
    char path[1024];
    if (!name || !t || !data_path(path, sizeof path, "DRAM", "WUSL-NADs.def"))
        return WRITE_FAILED;
    // The file is written beside the old one and renamed over it, so that a
    // failed write loses nothing.
    NadReplace r;
    FILE *out = Nad_Replace_Open(&r, path);
    if (!out)
        return WRITE_FAILED;
    int ok = 1;
    if (append) {
        FILE *old = std::fopen(r.real, "rb");
        // If the old file is merely absent, the new one starts empty. If it exists but cannot be
        // opened, going on would replace all its sets by this single one.
        if (!old && access(r.real, F_OK) == 0)
            ok = 0; // an old file that cannot be read is not lost
        char buf[4096];
        size_t n;
        while (old && ok && (n = std::fread(buf, 1, sizeof buf, old)) > 0)
            ok = std::fwrite(buf, 1, n, out) == n;
        if (old) {
            ok = ok && !std::ferror(old);
            std::fclose(old);
        }
    }
    // Name and variant on lines of their own, in the order in which Find_NAD_EC1_Set reads them.
    ok = ok && std::fprintf(out, "#NAD\n%s\n%d\n\n", name, t->variant) >= 0;
    ok = ok && Write_NAD_EC1_Values(out, t);
    // Reached after a failure as well, with ok telling the outcome, so that every opened
    // replacement is also ended.
    return Nad_Replace_Commit(&r, ok);
}

// Only takes a table out and never loads its counterpart. After a change of the code the other
// table has values only if it was still loaded or a set is read again.
void Set_NAD_EC1_Code(NadEC1Tables *t, int national_code)
{
    if (!t)
        return;
    // Tables 8 and 9 are alternatives.
    if (national_code == 0) {
        t->variant = 1;
        unload(t->tables[7]);
    } else {
        t->variant = 2;
        unload(t->tables[8]);
    }
}

DiffResult Compare_NAD_EC1(const NadEC1Tables *a, const NadEC1Tables *b)
{
    if (!a || !b)
        return DIFF_FOUND;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        const NadEC1Table *ta = a->tables[i], *tb = b->tables[i];
        // A table that only one side has defined is passed over and does not count as a
        // difference.
        if (!ta || !tb)
            continue;
        // The double negation compares loaded or not loaded, whatever nonzero number stands for
        // loaded.
        if (!ta->loaded != !tb->loaded)
            return DIFF_FOUND;
        if (!ta->loaded)
            continue;
        if (ta->rows != tb->rows || ta->columns != tb->columns)
            return DIFF_FOUND;
        for (int k = 0; k < ta->rows * ta->columns; k++)
            if (Nad_Differs(ta->values[k], tb->values[k]))
                return DIFF_FOUND;
    }
    if (std::memcmp(a->table_flags, b->table_flags, sizeof a->table_flags) != 0)
        return DIFF_FOUND;
    return Diff_If(a->data_info[0] != b->data_info[0] || a->data_info[1] != b->data_info[1]);
}

void Copy_NAD_EC1(NadEC1Tables *dst, const NadEC1Tables *src)
{
    // Copying a record onto itself would change no value but would give its loaded tables the user
    // title, hence the early return.
    if (!dst || !src || dst == src)
        return;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        NadEC1Table *td = dst->tables[i];
        const NadEC1Table *ts = src->tables[i];
        if (!td)
            continue;
        char *title = nullptr;
        // The shapes must agree because the values are copied as one block. The title is
        // duplicated last, only when all else fits, and before the old one is released.
        if (ts && ts->loaded && ts->rows == td->rows && ts->columns == td->columns &&
            (title = EC1_STRDUP("EC1 values title", NAD_EC1_USER_TITLE)) != nullptr) {
            EC1_FREE("EC1 values title", td->values_title);
            td->values_title = title;
            std::memcpy(td->values, ts->values, (size_t)td->rows * td->columns * sizeof(double));
            td->loaded = 1;
        } else {
            // No usable source means the destination's table counts as empty too, so that old
            // values do not mix with the copied set.
            td->loaded = 0;
        }
    }
    std::memcpy(dst->table_flags, src->table_flags, sizeof dst->table_flags);
    dst->data_info[0] = src->data_info[0];
    dst->data_info[1] = src->data_info[1];
}

void Free_NAD_EC1_Tables(NadEC1Tables *t)
{
    if (!t)
        return;
    // The reference reaches the array's own entry, so it is really cleared. A second call then
    // finds only null pointers, which free_table passes over.
    for (NadEC1Table *&tab : t->tables) {
        free_table(tab);
        tab = nullptr;
    }
}
